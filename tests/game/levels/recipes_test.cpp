/*
 * Tests the input building blocks that level scenes are made of: pieces that attach handlers to
 * nodes, and rules that decide whether a press, move or release counts. RecipeTest supplies real
 * nodes, so its tests send events and watch what bubbles where, while the plain tests call the
 * rules directly. The rules keep their state in variables handed in by the caller, such as the
 * tick counter, the pressed flag and the start coordinate, so the tests can read and set them.
 * Timed rules are paired with Cues, which move the counter on and run an action when it reaches a
 * chosen value.
 */
#include "game/levels/recipes.h"

#include <memory>

#include <gtest/gtest.h>

#include "game/levels/cues.h"
#include "support/runtime_fixture.h"

namespace {

using game::levels::Direction;

// A level container with one zone on it, and a node beside the container.
class RecipeTest : public testing_support::RuntimeFixture {
  protected:
    // The zone sits inside the container and `outside` sits next to it on the stage. An event on
    // the zone therefore bubbles through the container, and one on `outside` goes past it.
    RecipeTest() {
        container = std::make_shared<rt::Container>("level");
        zone = std::make_shared<rt::Zone>(rt::Rect{0, 0, 100, 100}, "z_all");
        outside = std::make_shared<rt::Zone>(rt::Rect{0, 0, 100, 100}, "elsewhere");
        container->addChild(zone);
        stage().addChild(container);
        stage().addChild(outside);
    }

    // Dispatches straight to the given node without any hit test, so the coordinates matter only
    // to handlers that read them.
    static void send(rt::DisplayObject& node, const char* type, double x = 0, double y = 0) {
        rt::PointerEvent event(type, x, y);
        node.dispatch(event);
    }
    // The position is fixed because the tests here depend on the two scale factors alone.
    static void zoom(rt::DisplayObject& node, double sx, double sy) {
        rt::ZoomEvent event(sx, sy, 10, 10);
        node.dispatch(event);
    }

    // Belongs to the fixture, so it outlives the pieces a test makes as local variables.
    game::levels::Pieces pieces;
    std::shared_ptr<rt::Container> container;
    std::shared_ptr<rt::Zone> zone;
    std::shared_ptr<rt::Zone> outside;
};

TEST_F(RecipeTest, TapActsOnItsEdgeWhileItsGuardHolds) {
    struct Case {
        game::levels::Tap::Edge edge;
        const char* sent;
        bool guard;
        bool fires;
    };
    // For each edge: the right event with the guard open, the right event with it closed, and the
    // other edge's event with it open. Only the first of the three may fire.
    const Case cases[] = {
        {game::levels::Tap::Edge::Press, rt::PointerEvent::DOWN, true, true},
        {game::levels::Tap::Edge::Press, rt::PointerEvent::DOWN, false, false},
        {game::levels::Tap::Edge::Press, rt::PointerEvent::UP, true, false},
        {game::levels::Tap::Edge::Release, rt::PointerEvent::UP, true, true},
        {game::levels::Tap::Edge::Release, rt::PointerEvent::UP, false, false},
        {game::levels::Tap::Edge::Release, rt::PointerEvent::DOWN, true, false},
    };
    for (const Case& c : cases) {
        int fired = 0;
        bool guard = c.guard;
        // A new Tap for every case. It leaves the zone when it goes out of scope, so no handler is
        // carried over to add to the next count.
        game::levels::Tap tap(
            pieces, zone.get(), [&] { ++fired; }, [&] { return guard; }, c.edge);
        tap.on();
        send(*zone, c.sent);
        EXPECT_EQ(fired, c.fires ? 1 : 0) << c.sent << " guard " << c.guard;
    }
}

TEST_F(RecipeTest, ZoneOnAndOffSwitchTheHandCursorAndTheHandler) {
    int fired = 0;
    game::levels::Tap tap(pieces, zone.get(), [&] { ++fired; });
    tap.on();
    tap.on();  // a second "zone on" keeps one handler
    EXPECT_TRUE(zone->buttonMode);
    EXPECT_EQ(zone->listenerCount(), 1);
    send(*zone, rt::PointerEvent::DOWN);
    EXPECT_EQ(fired, 1);

    tap.off();
    tap.off();  // harmless twice
    EXPECT_FALSE(zone->buttonMode);
    EXPECT_EQ(zone->listenerCount(), 0);
    send(*zone, rt::PointerEvent::DOWN);
    EXPECT_EQ(fired, 1);

    // After listen() the zone reacts just as after on(), but buttonMode stays false.
    tap.listen();  // the handler without the hand cursor
    EXPECT_FALSE(zone->buttonMode);
    send(*zone, rt::PointerEvent::DOWN);
    EXPECT_EQ(fired, 2);
}

TEST_F(RecipeTest, APieceGoesWithItsOwnerAndOutlivesNoNode) {
    {
        game::levels::Tap tap(pieces, zone.get(), [] {});
        tap.on();
        EXPECT_EQ(zone->listenerCount(), 1);
    }
    EXPECT_EQ(zone->listenerCount(), 0);

    game::levels::Tap orphan(pieces, zone.get(), [] {});
    // The container and the fixture both own the zone, so it has to be let go in both places
    // before it is really gone.
    container->removeChild(zone.get());
    zone.reset();
    orphan.on();  // the zone is gone: nothing to do, nothing to crash
    EXPECT_FALSE(orphan.isOn());

    // A piece made for a node that was not found has to take on() and off() quietly and report
    // itself as not on.
    game::levels::Tap missing(pieces, nullptr, [] {});
    missing.on();
    missing.off();
    EXPECT_FALSE(missing.isOn());
}

// However a piece is made (a member, or later as the gags of a scene), it is in the list, so one
// call turns all input off; a piece that goes leaves the list, and one may outlive its list.
TEST_F(RecipeTest, EveryPieceJoinsItsListAndOneCallTurnsThemAllOff) {
    game::levels::Release upping(pieces, container.get(), [] {});
    // Held by a unique_ptr so that it can be destroyed halfway through the test, while the list
    // and the other piece live on.
    auto gag = std::make_unique<game::levels::Tap>(pieces, zone.get(), [] {});
    upping.on();
    gag->on();
    EXPECT_EQ(pieces.size(), 2u);
    pieces.allOff();
    EXPECT_FALSE(zone->buttonMode);
    EXPECT_EQ(zone->listenerCount() + container->listenerCount(), 0);

    // allOff() only switches pieces off and keeps them in the list, so one can be switched on
    // again. Destroying it is what shrinks the list from 2 to 1.
    gag->on();
    gag.reset();
    EXPECT_EQ(pieces.size(), 1u);
    pieces.allOff();  // reaches no piece that is gone

    // The reverse order: the list goes first, and the piece must still switch on and later be
    // destroyed without reaching for it.
    auto list = std::make_unique<game::levels::Pieces>();
    game::levels::Tap late(*list, zone.get(), [] {});
    list.reset();
    late.on();
    EXPECT_TRUE(late.isOn());
}

TEST_F(RecipeTest, AReleaseCountsOverTheContainerButNotOutsideIt) {
    int released = 0;
    game::levels::Release upping(pieces, container.get(), [&] { ++released; });
    upping.on();
    send(*zone, rt::PointerEvent::UP);  // over the scene: bubbles to the container
    // Bubbles from `outside` directly to the stage and so never passes the container.
    send(*outside, rt::PointerEvent::UP);
    EXPECT_EQ(released, 1);
    pieces.allOff();
    send(*zone, rt::PointerEvent::UP);
    EXPECT_EQ(released, 1);
    EXPECT_EQ(container->listenerCount(), 0);
}

TEST_F(RecipeTest, AReleaseTapOutsideItsZoneDoesNothing) {
    int fired = 0;
    // The empty guard in fourth place means no condition, so the tap acts on each release over its
    // zone.
    game::levels::Tap tap(
        pieces, zone.get(), [&] { ++fired; }, {}, game::levels::Tap::Edge::Release);
    tap.on();
    send(*container, rt::PointerEvent::UP);  // over the scene, not over the zone
    send(*outside, rt::PointerEvent::UP);
    EXPECT_EQ(fired, 0);
    send(*zone, rt::PointerEvent::UP);
    EXPECT_EQ(fired, 1);
}

// The pieces wired as a scene wires them: the press on the start zone, the move and the release
// over the level container, the rule deciding.
TEST_F(RecipeTest, ASwipeWiredOnAZoneAndTheContainer) {
    // These variables are shared: the swipe works on the first two by reference, and the guard
    // reads otchet at the moment of the press, so changing it later in the test takes effect at
    // once.
    bool _down = false;
    double _startX = 0;
    int otchet = 0;
    std::vector<std::string> seen;
    game::levels::Swipe swipe(_down, _startX, Direction::Right);
    game::levels::Tap clickHer(
        pieces, zone.get(), [&](rt::PointerEvent& e) { swipe.press(e); },
        [&] { return otchet == 0; });
    // Listens on the container, not the zone, so a finger that has left the start zone is still
    // followed as long as it is over the scene.
    game::levels::Move moving(pieces, container.get(), [&](rt::PointerEvent& e) {
        if (swipe.move(e)) seen.push_back("swipe at " + std::to_string(int(e.stageX)));
    });
    game::levels::Release upping(pieces, container.get(), [&] {
        if (swipe.release()) seen.push_back("plain tap");
    });
    clickHer.on();
    moving.on();
    upping.on();

    // From 50 to 150 is exactly 100 px, which is not past the threshold, so the release ends it as
    // a plain tap.
    send(*zone, rt::PointerEvent::DOWN, 50, 50);
    send(*zone, rt::PointerEvent::MOVE, 150, 50);  // 100 px: not yet
    send(*zone, rt::PointerEvent::UP, 150, 50);
    send(*zone, rt::PointerEvent::DOWN, 20, 50);
    send(*outside, rt::PointerEvent::MOVE, 500, 50);  // not over the scene
    // From 20 to 121 is 101 px, so the swipe fires here. The move to 300 does not fire it again,
    // and the release is not reported as a plain tap.
    send(*container, rt::PointerEvent::MOVE, 121, 50);
    send(*container, rt::PointerEvent::MOVE, 300, 50);
    send(*zone, rt::PointerEvent::UP, 300, 50);
    // The guard refuses the press, so the swipe has no start point and the 280 px move that
    // follows counts for nothing.
    otchet = 100;  // busy: the press is not followed
    send(*zone, rt::PointerEvent::DOWN, 20, 50);
    send(*container, rt::PointerEvent::MOVE, 300, 50);
    EXPECT_EQ(seen, (std::vector<std::string>{"plain tap", "swipe at 121"}));
}

// A hold of band 100 and length N; the completion cue clears `down`, as the scenes do.
TEST(HoldRecipe, AReleaseIsEarlyOnlyBeforeTheHoldCompletes) {
    struct Case {
        int length;
        int releaseAfter;  // ticks after the press
        bool early;
    };
    // Each length is tried on both sides of its end. For 35 the cue stands at 135: after 34 ticks
    // the counter is at 134 and the release is early, after 35 the hold is complete.
    const Case cases[] = {{35, 34, true},  {35, 35, false}, {50, 1, true},     {50, 49, true},
                          {50, 50, false}, {100, 99, true}, {100, 100, false}, {100, 200, false}};
    for (const Case& c : cases) {
        int otchet = 0;
        bool down = false;
        bool completed = false;
        game::levels::Hold hold(otchet, down, 100, c.length);
        // The hold does not finish by itself: the cue at its end has to call complete(), which
        // clears `down`. Without that, a release after the full time would still look early.
        game::levels::Cues cues({{hold.completeCue(), [&] {
                                      hold.complete();
                                      completed = true;
                                  }}});
        hold.press();
        EXPECT_TRUE(down);
        EXPECT_EQ(otchet, 100);
        for (int t = 0; t < c.releaseAfter; ++t)
            cues.tick(otchet);
        // The result is true only for a release that cuts the hold short. In either case `down` is
        // false afterwards, ready for the next press.
        EXPECT_EQ(hold.release(), c.early) << "length " << c.length << " after " << c.releaseAfter;
        EXPECT_EQ(completed, !c.early);
        EXPECT_FALSE(down);
    }
}

TEST(HoldRecipe, AReleaseWithoutAHeldPressIsNothing) {
    int otchet = 0;
    bool down = false;
    game::levels::Hold hold(otchet, down, 600, 100);
    // With no press before it there is nothing to cancel, so the answer is false, the same as for
    // a release after a completed hold.
    EXPECT_FALSE(hold.release());
    EXPECT_EQ(hold.completeCue(), 700);
}

TEST(SwipeRecipe, FiresPastTheThresholdInItsDirectionOnly) {
    struct Case {
        Direction direction;
        double threshold;
        double dx, dy;
        bool fires;
    };
    // The distance must be greater than the threshold, so 100 does not fire and 101 does. The
    // 100.5 row shows that the distance is not cut down to whole pixels first.
    const Case cases[] = {
        {Direction::Right, 100, 100, 0, false},
        {Direction::Right, 100, 101, 0, true},
        {Direction::Right, 100, -150, 0, false},
        {Direction::Right, 100, 0, 300, false},
        {Direction::Left, 100, -100, 0, false},
        {Direction::Left, 100, -101, 0, true},
        {Direction::Up, 100, 0, -100, false},
        {Direction::Up, 100, 0, -101, true},
        {Direction::Up, 100, 0, 101, false},
        {Direction::Down, 100, 0, 101, true},
        {Direction::Down, 100, 0, 100.5, true},
        {Direction::Down, 50, 0, 50, false},
        {Direction::Down, 50, 0, 51, true},
        {Direction::Up, 50, 0, -51, true},
        // Either way along the axis; the other axis is ignored.
        {Direction::Horizontal, 100, 100, 0, false},
        {Direction::Horizontal, 100, -100, 0, false},
        {Direction::Horizontal, 100, 101, 0, true},
        {Direction::Horizontal, 100, -101, 0, true},
        {Direction::Horizontal, 100, 0, 300, false},
        {Direction::Horizontal, 100, -101, 300, true},
        {Direction::Vertical, 100, 0, -100, false},
        {Direction::Vertical, 100, 0, 101, true},
        {Direction::Vertical, 100, 0, -101, true},
        {Direction::Vertical, 100, 300, 100, false},
    };
    for (const Case& c : cases) {
        bool down = false;
        double start = 0;
        game::levels::Swipe swipe(down, start, c.direction, c.threshold);
        // Starts at (300, 400) rather than at the origin, so a rule that compared the position
        // itself instead of the distance moved would fail.
        swipe.press(rt::PointerEvent(rt::PointerEvent::DOWN, 300, 400));
        bool fired = swipe.move(rt::PointerEvent(rt::PointerEvent::MOVE, 300 + c.dx, 400 + c.dy));
        EXPECT_EQ(fired, c.fires) << c.dx << "," << c.dy << " threshold " << c.threshold;
        // Firing ends the swipe by clearing `down`; a move that falls short leaves it set, so a
        // later move can still fire.
        EXPECT_EQ(down, !c.fires);
    }
}

TEST(SwipeRecipe, FiresOnceAndNotWithoutAPress) {
    bool down = false;
    double start = 0;
    game::levels::Swipe swipe(down, start, Direction::Right);
    EXPECT_FALSE(swipe.move(rt::PointerEvent(rt::PointerEvent::MOVE, 500, 0)));
    swipe.press(rt::PointerEvent(rt::PointerEvent::DOWN, 10, 0));
    // The start is kept in the caller's variable. Measured from 10, the move to 60 covers 50 px
    // and the one to 120 covers 110, which is the first past the default threshold.
    EXPECT_EQ(start, 10);
    EXPECT_FALSE(swipe.move(rt::PointerEvent(rt::PointerEvent::MOVE, 60, 0)));
    EXPECT_TRUE(swipe.move(rt::PointerEvent(rt::PointerEvent::MOVE, 120, 0)));
    EXPECT_FALSE(swipe.move(rt::PointerEvent(rt::PointerEvent::MOVE, 400, 0)));
    EXPECT_FALSE(swipe.release());  // the fired swipe left nothing followed

    swipe.press(rt::PointerEvent(rt::PointerEvent::DOWN, 10, 0));
    // release() answers true when a press was followed and no swipe fired, which is how a scene
    // tells a plain tap from a swipe. It also stops the following, so the next move is ignored.
    EXPECT_TRUE(swipe.release());  // a plain tap: followed, released without the swipe
    EXPECT_FALSE(swipe.move(rt::PointerEvent(rt::PointerEvent::MOVE, 400, 0)));
}

TEST(SwipeRecipe, AnAxisChosenByStepKeepsOneStartField) {
    bool down = false;
    double startKoord = 0;
    game::levels::Swipe swipe(down, startKoord, Direction::Up);
    swipe.press(rt::PointerEvent(rt::PointerEvent::DOWN, 700, 500));
    EXPECT_EQ(startKoord, 500);
    EXPECT_TRUE(swipe.move(rt::PointerEvent(rt::PointerEvent::MOVE, 700, 398)));
    // The direction has to be set before the press, because the press stores only the coordinate
    // of the current axis: y 500 for Up, x 700 for Left. Both moves then cover 102 px.
    swipe.setDirection(Direction::Left);
    swipe.press(rt::PointerEvent(rt::PointerEvent::DOWN, 700, 500));
    EXPECT_EQ(startKoord, 700);
    EXPECT_TRUE(swipe.move(rt::PointerEvent(rt::PointerEvent::MOVE, 598, 500)));
}

TEST(DragRecipe, PullsDownwardsUnlessTold) {
    bool down = false;
    double startY = 0;
    // Built without a direction or a threshold. From y 200, going up to 50 does nothing, 300 is
    // exactly 100 px and not enough, and 301 fires.
    game::levels::Drag drag(down, startY);
    drag.press(rt::PointerEvent(rt::PointerEvent::DOWN, 0, 200));
    EXPECT_FALSE(drag.move(rt::PointerEvent(rt::PointerEvent::MOVE, 0, 50)));
    EXPECT_FALSE(drag.move(rt::PointerEvent(rt::PointerEvent::MOVE, 0, 300)));
    EXPECT_TRUE(drag.move(rt::PointerEvent(rt::PointerEvent::MOVE, 0, 301)));
}

// Taps of a burst with band 100 and a 20-tick window, the gaps in ticks between them.
TEST(BurstRecipe, EachTapMustComeBeforeTheWindowRunsOut) {
    struct Case {
        int window;
        std::vector<int> gaps;  // ticks before each tap after the first
        bool complete;
        int brokenAt;  // taps counted when the window ran out; -1: never broke
    };
    // A gap one tick shorter than the window keeps the burst alive, and a gap equal to it breaks
    // the burst. With window 15 and gaps 14 and 15, two taps are counted when the counter reaches
    // 115.
    const Case cases[] = {
        {20, {1, 1, 1, 1}, true, -1},     {20, {19, 19, 19, 19}, true, -1},
        {20, {19, 19, 19, 20}, false, 4}, {20, {20}, false, 1},
        {15, {14, 14, 14, 14}, true, -1}, {15, {14, 15}, false, 2},
        {20, {0, 0, 0, 0}, true, -1},  // taps between the same two ticks each count
    };
    for (const Case& c : cases) {
        int otchet = 0;
        int r1 = 0;
        int brokenWith = -1;
        game::levels::Burst burst(otchet, r1, 100, c.window);
        // The count is noted before restart(), which sets it back to 0. The counter is also
        // returned to 0 here, as restart() is not relied on for that.
        game::levels::Cues cues({{burst.brokenCue(), [&] {
                                      brokenWith = r1;
                                      burst.restart();
                                      otchet = 0;
                                  }}});
        bool complete = burst.tap();
        for (int gap : c.gaps) {
            for (int t = 0; t < gap; ++t)
                cues.tick(otchet);
            // Stops at the break, since another tap would start a new burst and spoil the count
            // checked below.
            if (brokenWith >= 0) break;
            complete = burst.tap();
        }
        // Gives an unfinished burst time to run out. In the failing cases above it has already
        // broken, and from 0 these ticks reach at most 20, short of the cue, so the noted count is
        // not overwritten.
        for (int t = 0; t < c.window && !complete; ++t)
            cues.tick(otchet);
        EXPECT_EQ(complete, c.complete) << "window " << c.window;
        if (c.complete) {
            EXPECT_EQ(r1, 5);
            EXPECT_EQ(brokenWith, -1);
        } else {
            EXPECT_EQ(brokenWith, c.brokenAt);
            EXPECT_EQ(r1, 0);
        }
    }
}

TEST(BurstRecipe, TheWindowRestartsAtTheBandStart) {
    int otchet = 0;
    int count = 0;
    game::levels::Burst burst(otchet, count, 800);
    EXPECT_EQ(burst.brokenCue(), 820);
    EXPECT_FALSE(burst.tap());
    // Sets the counter as if 11 ticks had gone by since the first tap. The second tap puts it back
    // to 800, so the full 20 ticks are available again.
    otchet = 811;
    EXPECT_FALSE(burst.tap());
    EXPECT_EQ(otchet, 800);
    EXPECT_EQ(burst.count(), 2);
}

TEST(SeriesRecipe, CountsOnlyWhileItsWindowIsOpen) {
    struct Case {
        int before, during;
        bool reachedAtTap;  // the target was reached by a tap
        bool reached;
    };
    // Taps made before open() are lost, however many: 3 early and 4 counted ones do not make 5.
    // Going past the target, as with 7 taps, still counts as reached.
    const Case cases[] = {
        {3, 4, false, false}, {0, 5, true, true}, {9, 0, false, false}, {0, 7, true, true}};
    for (const Case& c : cases) {
        int r1 = 0;
        game::levels::Series series(r1, 5);
        bool reachedAtTap = false;
        for (int i = 0; i < c.before; ++i)
            EXPECT_FALSE(series.tap());
        EXPECT_EQ(r1, 0);
        series.open();
        // tap() stands on the left of the || so that it is still called after the target has been
        // reached; the other way round the later taps would be skipped.
        for (int i = 0; i < c.during; ++i)
            reachedAtTap = series.tap() || reachedAtTap;
        EXPECT_EQ(reachedAtTap, c.reachedAtTap);
        // close() gives the final answer for the whole window and shuts it, so the tap tried
        // afterwards is refused.
        EXPECT_EQ(series.close(), c.reached);
        EXPECT_FALSE(series.isOpen());
        EXPECT_FALSE(series.tap());
    }
}

TEST(ZoomRecipes, PinchBelowAndSpreadAboveTheirBordersOnEitherAxis) {
    struct Case {
        double sx, sy;
        bool pinch, spread;
    };
    // The border values 0.93 and 1.2 belong to neither gesture. One axis past its border is
    // enough, so 0.5 by 1.5 is a pinch and a spread at once.
    const Case cases[] = {
        {0.93, 0.93, false, false}, {0.929, 1.0, true, false}, {1.0, 0.929, true, false},
        {1.2, 1.2, false, false},   {1.201, 1.0, false, true}, {1.0, 1.201, false, true},
        {0.5, 1.5, true, true},     {1.0, 1.0, false, false},  {0.93, 1.2, false, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(game::levels::isPinch(c.sx, c.sy), c.pinch) << c.sx << "," << c.sy;
        EXPECT_EQ(game::levels::isSpread(c.sx, c.sy), c.spread) << c.sx << "," << c.sy;
    }
}

TEST_F(RecipeTest, PinchAndSpreadPiecesTakeOnlyTheirGestures) {
    int pinches = 0;
    int spreads = 0;
    bool idle = true;
    game::levels::Pinch pinch(
        pieces, zone.get(), [&] { ++pinches; }, [&] { return idle; });
    game::levels::Spread spread(pieces, zone.get(), [&] { ++spreads; });
    pinch.on();
    spread.on();
    // Both pieces listen on the same zone and see each gesture, so these two border values must
    // leave both counters at 0.
    zoom(*zone, 0.93, 0.93);
    zoom(*zone, 1.2, 1.2);
    EXPECT_EQ(pinches + spreads, 0);
    zoom(*zone, 0.9, 1);
    zoom(*zone, 1, 1.3);
    EXPECT_EQ(pinches, 1);
    EXPECT_EQ(spreads, 1);
    // The guard is asked at each gesture, so a pinch that would have counted a moment ago is now
    // ignored without switching the piece off.
    idle = false;
    zoom(*zone, 0.5, 0.5);
    EXPECT_EQ(pinches, 1);

    int all = 0;
    // Takes the raw gesture without any border: a scale of 1 by 1 is neither pinch nor spread and
    // still adds one here, since its scaleX is above 0.
    game::levels::Zoom razdvig(pieces, container.get(),
                               [&](rt::ZoomEvent& e) { all += e.scaleX > 0; });
    razdvig.on();
    zoom(*zone, 1, 1);  // bubbles from the zone up to the scene
    EXPECT_EQ(all, 1);
    pieces.allOff();
    EXPECT_EQ(zone->listenerCount() + container->listenerCount(), 0);
}

}  // namespace
