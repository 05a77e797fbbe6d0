/*
 * Drives pointer, zoom, key and application events through an InputFeed and checks which node or
 * listener receives them. A feed call only queues its input; the dispatch happens in the next
 * slot, so tests feed first, run a slot and then look at what the listeners recorded. Hit tests
 * that need no event ask pressTarget directly, and keyScreen is asked in the same way. The fixture
 * builds one layered scene whose coordinates the cases rely on, so moving or resizing a node there
 * changes expected targets in many tests.
 */
#include "runtime/input.h"

#include <gtest/gtest.h>

#include "support/runtime_fixture.h"

namespace {

using testing_support::RuntimeFixture;

template <class T, class... A>
std::shared_ptr<T> make(A&&... args) {
    return std::make_shared<T>(std::forward<A>(args)...);
}

// A scene as the game builds one: a level container with a backdrop and a scene clip of zones,
// a hint picture over them, a button under a fade, and a curtain of the stage's own on top.
class InputTest : public RuntimeFixture {
  protected:
    // Children added later lie above earlier ones, so the order of the addChild calls below
    // decides which node wins a press.
    InputTest() : feed(context()) {
        auto root = make<rt::Container>("root");
        auto scene = make<rt::Container>("scene");
        scene->addChild(make<rt::Shape>(rt::Rect{0, 0, 1024, 768}, 0xffffff, 1, "backdrop"));
        auto lvl = make<rt::Container>("lvl");
        // Ends at 800 by 600 and thus leaves a strip of the backdrop uncovered on the right and at
        // the bottom, which several cases aim at.
        lvl->addChild(make<rt::Zone>(rt::Rect{0, 0, 800, 600}, "z_all"));
        lvl->addChild(make<rt::Zone>(rt::Rect{100, 100, 50, 50}, "z_key"));
        auto hidden = make<rt::Zone>(rt::Rect{300, 300, 50, 50}, "z_hidden");
        hidden->visible = false;
        lvl->addChild(hidden);
        auto off = make<rt::Zone>(rt::Rect{400, 300, 50, 50}, "z_off");
        off->mouseEnabled = false;
        lvl->addChild(off);
        // Stretches the scene clip's overall bounds past the zones.
        lvl->addChild(make<rt::Zone>(rt::Rect{880, 700, 10, 10}, "z_far"));
        // Covers z_key and part of z_all, but takes no presses itself, so those zones stay
        // reachable through it.
        auto hint = make<rt::Picture>(rt::Rect{0, 0, 200, 200}, 0x00ff00, "hint", "hint");
        hint->mouseEnabled = false;
        lvl->addChild(hint);
        scene->addChild(lvl);

        auto button = make<rt::Container>("btn");
        button->x = 600;
        button->y = 400;
        // A press on the face or the label is reported as the button, since its children may not
        // be targets themselves.
        button->mouseChildren = false;
        button->addChild(make<rt::Picture>(rt::Rect{0, 0, 100, 50}, 0xff0000, "go", "face"));
        button->addChild(make<rt::TextField>(rt::Rect{0, 0, 100, 50}, "label"));
        scene->addChild(button);
        auto fade = make<rt::Container>("fade");
        // Both switches are needed: this one stops the container from taking presses, the next
        // stops the box inside it. With either left on, the fade would catch what is meant for the
        // button below.
        fade->mouseEnabled = false;
        fade->mouseChildren = false;
        fade->addChild(make<rt::Shape>(rt::Rect{500, 300, 300, 300}, 0x000000, 0.5, "fadeBox"));
        scene->addChild(fade);

        // A scaled panel: its zone is 40x40 in its own space, 80x80 on stage.
        auto panel = make<rt::Container>("panel");
        // A stage point maps into the panel by taking off its position and halving. So (859, 59)
        // becomes (19.5, 19.5), inside the zone, while (901, 59) becomes (40.5, 19.5), just past
        // its right edge at 40.
        panel->x = 820;
        panel->y = 20;
        panel->scaleX = panel->scaleY = 2;
        panel->addChild(make<rt::Zone>(rt::Rect{0, 0, 40, 40}, "z_panel"));
        scene->addChild(panel);

        root->addChild(scene);
        stage().addChild(root);
        // A child of the stage itself, added after root, so it lies above the whole game from x =
        // 950 on.
        stage().addChild(make<rt::Shape>(rt::Rect{950, 0, 74, 768}, 0x000000, 1, "curtain"));
    }

    // The path gives the names from below the stage down, joined by dots. The result is null when
    // no such node exists, and it is a plain pointer that does not keep the node alive.
    rt::DisplayObject* node(const std::string& path) { return stage().lookup(path); }

    rt::InputFeed feed;
};

struct HitCase {
    rt::Point at;
    std::string expected;
};

TEST_F(InputTest, PressGoesToTheTopmostNodeThatTakesIt) {
    // The point (650, 420) is (50, 20) inside the button and also under the fade box, which lets
    // it pass. At (850, 650) the level clip's bounds reach out to z_far, but bounds alone take no
    // press, so the backdrop gets it.
    const HitCase cases[] = {
        {{120, 120}, "z_key"},     // a key zone above z_all, under a hint picture
        {{50, 50}, "z_all"},       // under the hint picture
        {{310, 310}, "z_all"},     // an invisible zone lets it through
        {{410, 310}, "z_all"},     // so does one that is not mouse-enabled
        {{650, 420}, "btn"},       // under a fade; the button takes it for its children
        {{850, 650}, "backdrop"},  // inside the clip's bounds but on none of its children
        {{885, 705}, "z_far"},    {{859, 59}, "z_panel"},  // inside the scaled zone
        {{901, 59}, "backdrop"},                           // past it
        {{960, 100}, "curtain"},                           // the stage's own node above the game
        {{2000, 2000}, "stage"},                           // nothing there: the stage takes it
    };
    for (const auto& c : cases) {
        EXPECT_EQ(rt::pressTarget(stage(), c.at).name(), c.expected) << c.at.x << "," << c.at.y;
    }
}

TEST_F(InputTest, NestedMouseChildrenTakesThePressAtTheOutermostSwitch) {
    auto outer = make<rt::Container>("outer");
    auto inner = make<rt::Container>("inner");
    inner->addChild(make<rt::Zone>(rt::Rect{0, 0, 10, 10}, "deep"));
    outer->addChild(inner);
    // Added last, so it lies above everything else at this point, the game included.
    stage().addChild(outer);
    EXPECT_EQ(rt::pressTarget(stage(), {5, 5}).name(), "deep");
    inner->mouseChildren = false;
    EXPECT_EQ(rt::pressTarget(stage(), {5, 5}).name(), "inner");
    // Both containers are closed now, and the outer one wins: the inner switch no longer matters
    // once an ancestor is closed.
    outer->mouseChildren = false;
    EXPECT_EQ(rt::pressTarget(stage(), {5, 5}).name(), "outer");
    // Not mouse-enabled and closed to its children: the press falls through to the game.
    outer->mouseEnabled = false;
    EXPECT_EQ(rt::pressTarget(stage(), {5, 5}).name(), "z_all");
}

TEST_F(InputTest, PressBubblesFromTheHitNodeAtTheStartOfTheNextSlot) {
    std::vector<std::string> seen;
    // Returns a listener that logs where it sits, the node that was hit and the stage position.
    // The name is copied into it because the listener outlives the call, while the log is shared
    // by reference.
    auto record = [&](const std::string& name) {
        return [&seen, name](rt::Event& event) {
            auto& pointer = static_cast<rt::PointerEvent&>(event);
            auto* target = dynamic_cast<rt::DisplayObject*>(event.target());
            seen.push_back(name + "<" + target->name() + "@" + rt::formatNumber(pointer.stageX) +
                           "," + rt::formatNumber(pointer.stageY));
        };
    };
    // The listeners sit on the hit node and every container above it, so the log shows the whole
    // way up; the stage has no path of its own and is added separately.
    for (const char* path : {"root.scene.lvl.z_key", "root.scene.lvl", "root.scene", "root"})
        node(path)->listen(rt::PointerEvent::DOWN, this, record(path));
    stage().listen(rt::PointerEvent::DOWN, this, record("stage"));

    feed.press({120.25, 130.5});
    // The press is only queued so far.
    EXPECT_TRUE(seen.empty());
    slots(1);
    EXPECT_EQ(seen, (std::vector<std::string>{
                        "root.scene.lvl.z_key<z_key@120.25,130.5",
                        "root.scene.lvl<z_key@120.25,130.5", "root.scene<z_key@120.25,130.5",
                        "root<z_key@120.25,130.5", "stage<z_key@120.25,130.5"}));

    // Stopped on the scene clip: its container and above hear nothing.
    seen.clear();
    // This joins the logging listener already on that node. Stopping propagation ends the way up
    // but not the calls on the same node, so z_key and lvl still log, which makes two entries.
    node("root.scene.lvl")->listen(rt::PointerEvent::DOWN, this, [](rt::Event& e) {
        e.stopPropagation();
    });
    feed.press({120, 120});
    slots(1);
    EXPECT_EQ(seen.size(), 2u);
    // The first 15 characters are the path and the "<" that follows it.
    EXPECT_EQ(seen.back().substr(0, 15), "root.scene.lvl<");
}

TEST_F(InputTest, ReleaseAndMoveOverTheSceneReachItsContainer) {
    std::vector<std::string> seen;
    node("root.scene")->listen(rt::PointerEvent::UP, this, [&](rt::Event& e) {
        seen.push_back("up " + static_cast<rt::DisplayObject*>(e.target())->name());
    });
    node("root.scene")->listen(rt::PointerEvent::MOVE, this, [&](rt::Event& e) {
        seen.push_back("move " + static_cast<rt::DisplayObject*>(e.target())->name());
    });
    // The point (700, 700) lies below the bottom of z_all at 600 and outside the fade box, which
    // leaves the backdrop as the target. The listener sits on the scene, so target() names the
    // node that was hit and not the one listening.
    feed.move({700, 700});
    feed.release({120, 120});
    slots(1);
    EXPECT_EQ(seen, (std::vector<std::string>{"move backdrop", "up z_key"}));
}

TEST_F(InputTest, NodeRemovedInItsOwnPressHandlerLivesUntilTheDispatchEnds) {
    std::vector<std::string> seen;
    // A plain pointer on purpose: a shared one would keep the node alive and hide what is tested
    // here.
    auto* key = node("root.scene.lvl.z_key");
    key->listen(rt::PointerEvent::DOWN, this, [&seen, key](rt::Event&) {
        // Drops the only owner of the node whose handler runs.
        key->parent()->removeChild(key);
        // Reading the name after the removal is valid only because the dispatch holds the node
        // until it has ended.
        seen.push_back("removed " + key->name() + (key->onStage() ? " on" : " off"));
    });
    // Still called although the node has already left the stage, and it uses the node again.
    key->listen(rt::PointerEvent::DOWN, this,
                [&seen, key](rt::Event&) { seen.push_back("second " + key->name()); });
    node("root.scene.lvl")->listen(rt::PointerEvent::DOWN, this, [&](rt::Event&) {
        seen.push_back("lvl");
    });
    feed.press({120, 120});
    slots(1);
    // The level clip hears the press too: the way up is the one the node had before it was
    // removed.
    EXPECT_EQ(seen, (std::vector<std::string>{"removed z_key off", "second z_key", "lvl"}));
    // From here on key may point to a destroyed node, so the check goes through the path.
    EXPECT_EQ(node("root.scene.lvl.z_key"), nullptr);
    // The next press finds the zone beneath.
    EXPECT_EQ(rt::pressTarget(stage(), {120, 120}).name(), "z_all");
}

TEST_F(InputTest, ZoomReachesTheNodeUnderItsPointWithBothFactors) {
    std::vector<std::string> seen;
    // The factors arrive as they were fed. The panel's own scale of 2 does not enter into the 1
    // and 1.25 seen for z_panel.
    node("root.scene")->listen(rt::ZoomEvent::ZOOM, this, [&](rt::Event& e) {
        auto& zoom = static_cast<rt::ZoomEvent&>(e);
        seen.push_back(static_cast<rt::DisplayObject*>(e.target())->name() + " " +
                       rt::formatNumber(zoom.scaleX) + " " + rt::formatNumber(zoom.scaleY));
    });
    bool pressed = false;
    // A zoom must not be taken for a press at the same point, so this stays unset.
    stage().listen(rt::PointerEvent::DOWN, this, [&](rt::Event&) { pressed = true; });
    feed.zoom(0.92, 1, {120, 120});
    feed.zoom(1, 1.25, {859, 59});
    slots(1);
    EXPECT_EQ(seen, (std::vector<std::string>{"z_key 0.92 1", "z_panel 1 1.25"}));
    EXPECT_FALSE(pressed);
}

// One row: the platform, whether a listener prevents the key, and whether the application is then
// expected to be left.
struct BackCase {
    rt::Persona persona;
    bool prevented;
    bool leaves;
};

// Each row builds its own context, because the persona is part of the options a context is created
// with.
TEST(InputBackKey, UnpreventedBackLeavesTheAppOnAndroidOnly) {
    const BackCase cases[] = {
        {rt::Persona::Android, false, true}, {rt::Persona::Android, true, false},
        {rt::Persona::Ios, false, false},    {rt::Persona::Ios, true, false},
        {rt::Persona::Other, false, false},
    };
    for (const auto& c : cases) {
        std::ostringstream trace;
        rt::ContextOptions options = testing_support::defaultOptions();
        options.system.persona = c.persona;
        options.traceOut = &trace;
        rt::Context context(options);
        int left = 0, later = 0;
        // Only its address matters, as the identity under which the listeners are registered.
        int owner = 0;
        // Has to be registered before the counting listener. Listeners run in order, and stopping
        // immediately skips those after it on the same target, which is why later stays 0 in the
        // prevented rows.
        context.application().listen(rt::KeyEvent::KEY_DOWN, &owner, [&](rt::Event& e) {
            if (!c.prevented) return;
            e.preventDefault();
            e.stopImmediatePropagation();
        });
        context.application().listen(rt::KeyEvent::KEY_DOWN, &owner, [&](rt::Event&) { ++later; });
        {
            rt::InputFeed feed(context);
            // The handler must still run after the feed is gone: the key is delivered by runSlot
            // below, outside this block.
            feed.setLeaveHandler([&] { ++left; });
            feed.keyDown(rt::KeyEvent::BACK);
        }  // the feed may go before its key arrives
        context.runSlot();
        std::string where =
            rt::personaName(c.persona) + std::string(c.prevented ? " prevented" : " open");
        EXPECT_EQ(left, c.leaves ? 1 : 0) << where;
        // Leaving writes one trace line as well as calling the handler; where the application
        // stays, the trace is empty.
        EXPECT_EQ(trace.str(), c.leaves ? "system back\n" : "") << where;
        EXPECT_EQ(later, c.prevented ? 0 : 1) << where;
    }
}

// A native screen over the game (as a stand-in puts one on the stage) sees keys before the app.
TEST_F(InputTest, AScreenOnTopTakesTheKeyBeforeTheApp) {
    struct Case {
        const char* what;
        bool visible;
        bool prevents;
        bool closes;  // takes itself off the stage in its own handler
        bool screenSees, appSees, systemBack;
    };
    // A visible screen that prevents the key ends its journey: neither the application nor the
    // system's back sees it. If the screen lets it through, both do. A hidden screen is passed
    // over, so its wish to prevent has no effect.
    const Case cases[] = {
        {"taken", true, true, false, true, false, false},
        {"taken and closed", true, true, true, true, false, false},
        {"let through", true, false, false, true, true, true},
        {"hidden", false, true, false, false, true, true},
    };
    for (const Case& c : cases) {
        auto screen = make<rt::Container>("native_screen");
        screen->visible = c.visible;
        int screenSaw = 0, appSaw = 0, left = 0;
        // Captured as a plain pointer, because a listener holding the shared one would make the
        // screen own itself and the expiry check below would fail.
        rt::DisplayObject* self = screen.get();
        screen->listen(rt::KeyEvent::KEY_DOWN, this, [&c, &screenSaw, self](rt::Event& e) {
            ++screenSaw;
            if (c.prevents) e.preventDefault();
            // With no other owner left, this drops the last lasting hold on the screen from within
            // its own handler.
            if (c.closes) self->removeFromParent();
        });
        stage().addChild(screen);
        // Game nodes above it that listen for no key do not hide it.
        stage().addChild(make<rt::Shape>(rt::Rect{0, 0, 10, 10}, 0, 1, "curtain_above"));
        context().application().listen(rt::KeyEvent::KEY_DOWN, this, [&](rt::Event&) { ++appSaw; });
        feed.setLeaveHandler([&] { ++left; });

        // Watches the screen without holding it, so its end can be observed and a remaining one
        // can still be found for the clean-up.
        std::weak_ptr<rt::DisplayObject> watch = screen;
        if (c.closes) screen.reset();  // only the stage holds it now
        feed.keyDown(rt::KeyEvent::BACK);
        slots(1);
        EXPECT_EQ(screenSaw, c.screenSees ? 1 : 0) << c.what;
        EXPECT_EQ(appSaw, c.appSees ? 1 : 0) << c.what;
        EXPECT_EQ(left, c.systemBack ? 1 : 0) << c.what;
        if (c.closes) {
            EXPECT_TRUE(watch.expired()) << c.what;
        }

        // The rows share one stage and one application. The listener refers to appSaw, which ends
        // with this row, so it has to go before the next row sends a key.
        context().application().unlistenAll(this);
        // Does nothing for a screen that closed itself, as there is nothing left to lock.
        if (auto kept = watch.lock()) kept->removeFromParent();
        stage().removeChild(stage().childByName("curtain_above"));
        takeTrace();
    }
}

TEST_F(InputTest, OnlyTheTopmostKeyScreenIsOffered) {
    auto lower = make<rt::Container>("lower");
    auto upper = make<rt::Container>("upper");
    std::vector<std::string> seen;
    lower->listen(rt::KeyEvent::KEY_DOWN, this, [&](rt::Event& e) {
        seen.push_back("lower");
        e.preventDefault();
    });
    upper->listen(rt::KeyEvent::KEY_DOWN, this, [&](rt::Event& e) {
        seen.push_back("upper");
        e.preventDefault();
    });
    stage().addChild(lower);
    stage().addChild(upper);
    // The screen is chosen by its place on the stage among those that listen for keys, before any
    // key is sent.
    EXPECT_EQ(rt::keyScreen(stage()), upper.get());
    feed.keyDown(rt::KeyEvent::BACK);
    slots(1);
    EXPECT_EQ(seen, std::vector<std::string>{"upper"});
    upper->removeFromParent();
    // With the upper screen gone, the next one below takes its place at once, with no slot in
    // between.
    EXPECT_EQ(rt::keyScreen(stage()), lower.get());
}

TEST_F(InputTest, OtherKeysAreNeverTheSystemsBack) {
    int left = 0;
    feed.setLeaveHandler([&] { ++left; });
    // Nobody prevents this key, yet it must neither call the leave handler nor leave a trace line.
    feed.keyDown(27);
    slots(1);
    EXPECT_EQ(left, 0);
    EXPECT_TRUE(takeTrace().empty());
}

TEST_F(InputTest, DeactivateAndActivateArriveWhileTheFrameRateIsZero) {
    std::vector<std::string> seen;
    stage().listen(rt::Event::DEACTIVATE, this, [&](rt::Event&) {
        seen.push_back("stage deactivate");
        // A rate of 0 stops the frames but not the slots, so later input can still arrive.
        stage().frameRate = 0;
    });
    stage().listen(rt::Event::ACTIVATE, this, [&](rt::Event&) {
        seen.push_back("stage activate");
        // Setting the rate back here is early enough for a frame in this same slot, which is why
        // exactly one is counted below.
        stage().frameRate = 50;
    });
    context().application().listen(rt::Event::ACTIVATE, this,
                                   [&](rt::Event&) { seen.push_back("app activate"); });
    int frames = 0;
    stage().listen(rt::Event::FRAME, this, [&](rt::Event&) { ++frames; });

    feed.deactivate();
    // Three slots pass without a frame. The first already has none, so the deactivation is
    // delivered before the slot would send its frame.
    slots(3);
    EXPECT_EQ(frames, 0);
    feed.activate();
    slots(1);
    // The application hears the activation before the stage does, although its listener was
    // registered last.
    EXPECT_EQ(seen,
              (std::vector<std::string>{"stage deactivate", "app activate", "stage activate"}));
    EXPECT_EQ(frames, 1);
}

TEST_F(InputTest, InvokeCarriesItsReasonAndArguments) {
    std::string seen;
    context().application().listen(rt::InvokeEvent::INVOKE, this, [&](rt::Event& e) {
        auto& invoke = static_cast<rt::InvokeEvent&>(e);
        // The reason comes first and the arguments follow in their given order, each after a
        // space, so one comparison covers both the content and the order.
        seen = invoke.reason;
        for (const auto& arg : invoke.arguments)
            seen += " " + arg;
    });
    feed.invoke("openUrl", {"pxm2://level/3", "x"});
    slots(1);
    EXPECT_EQ(seen, "openUrl pxm2://level/3 x");
}

}  // namespace
