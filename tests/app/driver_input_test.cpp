/*
 * Feeds command scripts to the driver of a headless program and checks two records: the input
 * events that reach a test scene, and the replies the driver prints. The fixture lays its scene
 * over the game, and listeners on that scene write each event into seen with its slot number.
 * Commands run one after another against the same clock, so the slot numbers in an expectation
 * follow from every tick, tap, drag and wait run before it. Replies are collected separately and
 * emptied at each reading.
 */
#include <unistd.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>

#include "app/driver.h"
#include "app/program.h"
#include "runtime/input.h"

namespace {

// Deduces the constructor's arguments and hands back a shared pointer, the form in which addChild
// is given its nodes here.
template <class T, class... A>
std::shared_ptr<T> make(A&&... args) {
    return std::make_shared<T>(std::forward<A>(args)...);
}

// Expected coordinates go through the same formatting as the recorded ones, so fractions compare
// as equal text.
std::string number(double v) {
    return rt::formatNumber(v);
}

// The program with a test scene of the stage's own over the game: a level container with a
// backdrop and a scene clip of zones. Every pointer and zoom event that reaches the container
// is written down with the slot it came in.
class DriverInputTest : public ::testing::Test {
  protected:
    explicit DriverInputTest(rt::Persona persona = rt::Persona::Android) {
        // The process id keeps test processes running side by side apart, and the fixture's
        // address does so within one process. A directory left by an earlier process with the same
        // id is cleared next.
        dataDir = std::filesystem::path(::testing::TempDir()) /
                  ("driver-input-" + std::to_string(getpid()) + "-" +
                   std::to_string(reinterpret_cast<std::uintptr_t>(this)));
        std::filesystem::remove_all(dataDir);
        app::Options options;
        options.headless = true;
        options.dataDir = dataDir;
        options.platform = persona;
        options.lang = "en";
        options.seed = 1;
        options.seedGiven = true;
        // Program and driver write to the same stream, so the game's trace and the driver's
        // answers arrive mixed and replies() has to pick the answers out.
        program = std::make_unique<app::Program>(options, &out);
        driver = std::make_unique<app::Driver>(*program, out);
        buildScene();
    }
    ~DriverInputTest() override {
        // The driver goes first because it was built on a reference to the program. Both must be
        // gone before the directory is deleted, which is why this isn't left to the members' own
        // destruction.
        driver.reset();
        program.reset();
        std::filesystem::remove_all(dataDir);
    }

    // Later children lie on top: z_all fills the stage beneath the two small zones, so a press
    // that misses them is still recorded, with z_all as its target.
    void buildScene() {
        auto scene = make<rt::Container>("scene");
        scene->addChild(make<rt::Shape>(rt::Rect{0, 0, 1280, 720}, 0xffffff, 1, "bg"));
        auto lvl = make<rt::Container>("lvl");
        lvl->addChild(make<rt::Zone>(rt::Rect{0, 0, 1280, 720}, "z_all"));
        lvl->addChild(make<rt::Zone>(rt::Rect{100, 100, 100, 100}, "z_tap"));
        lvl->addChild(make<rt::Zone>(rt::Rect{400, 400, 100, 100}, "z_item"));
        auto hint = make<rt::Picture>(rt::Rect{0, 0, 400, 400}, 0x00ff00, "hint", "hint");
        // The picture covers z_tap completely. Ignoring the mouse lets presses through to the
        // zone, so the tests also show that such a node does not count as a cover.
        hint->mouseEnabled = false;
        lvl->addChild(hint);
        scene->addChild(lvl);
        stage().addChild(scene);
        for (const char* type :
             {rt::PointerEvent::DOWN, rt::PointerEvent::UP, rt::PointerEvent::MOVE}) {
            // Listening on the scene rather than on each zone catches events bubbling up from any
            // of them, while the event's target still names the zone that was hit.
            scene->listen(type, this, [this](rt::Event& e) {
                auto& p = static_cast<rt::PointerEvent&>(e);
                note(e, number(p.stageX) + "," + number(p.stageY));
            });
        }
        scene->listen(rt::ZoomEvent::ZOOM, this, [this](rt::Event& e) {
            auto& z = static_cast<rt::ZoomEvent&>(e);
            note(e, number(z.scaleX) + "x" + number(z.scaleY) + "@" + number(z.stageX) + "," +
                        number(z.stageY));
        });
    }

    // Builds one line of slot, event type, target name and details, such as "1 pointerDown z_tap
    // 150,150". The slot is read on delivery, not when the command was given.
    void note(rt::Event& e, const std::string& what) {
        auto* target = static_cast<rt::DisplayObject*>(e.target());
        seen.push_back(std::to_string(context().slots()) + " " + e.type() + " " + target->name() +
                       " " + what);
    }

    rt::Context& context() { return program->context(); }
    rt::Stage& stage() { return context().stage(); }
    rt::DisplayObject* node(const std::string& path) { return driver->resolve(path); }

    // Executes each line at once. A command that runs slots, such as tick, moves the clock on
    // before the next line is read, and a later run() carries on from that slot.
    void run(const std::string& script) {
        std::istringstream lines(script);
        for (std::string line; std::getline(lines, line);)
            driver->execute(line);
    }
    // What the driver printed that these commands answer; the game's own trace is left out.
    std::vector<std::string> replies() {
        std::vector<std::string> lines;
        std::istringstream in(out.str());
        for (std::string line; std::getline(in, line);)
            for (const char* prefix :
                 {"ok ", "timeout ", "error ", "system back", "trace mark", "echo "})
                if (line.starts_with(prefix)) lines.push_back(line);
        // Emptying the stream makes each call return only what was printed since the last one.
        out.str("");
        return lines;
    }
    // Nodes over the scene that take presses.
    void cover(rt::Rect rect, const std::string& name) {
        // Added to the stage and not to the scene, so the node lies above the zones and a press it
        // takes would not bubble to the scene's listeners.
        stage().addChild(make<rt::Shape>(rect, 0, 1, name));
    }

    std::filesystem::path dataDir;
    // Declared before the program and the driver, which write to it, so that it is destroyed after
    // them.
    std::ostringstream out;
    std::unique_ptr<app::Program> program;
    std::unique_ptr<app::Driver> driver;
    std::vector<std::string> seen;
};

TEST_F(DriverInputTest, InputIsDeliveredAtTheStartOfTheNextSlot) {
    // Press, move and release are only queued, so the first tick delivers all three in slot 1. The
    // tap runs slot 2 itself to deliver its press and leaves its release to the last tick, in slot
    // 3.
    run("press z_tap\nmove 10.5 20.25\nrelease\ntick\ntap 450 450\ntick");
    EXPECT_EQ(seen, (std::vector<std::string>{
                        "1 pointerDown z_tap 150,150",     // the centre, under the hint picture
                        "1 pointerMove z_all 10.5,20.25",  //
                        "1 pointerUp z_all 10.5,20.25",    // where the pointer is
                        "2 pointerDown z_item 450,450",    // tap: press, a slot,
                        "3 pointerUp z_item 450,450",      // then the release
                    }));
    EXPECT_TRUE(replies().empty());
}

TEST_F(DriverInputTest, PressFindsAnUncoveredPointOfItsNodeOrSaysItIsCovered) {
    cover({100, 100, 60, 100}, "left");  // covers z_tap's centre 150,150
    run("press z_tap\ntick");
    // Candidate points lie at (i + 0.5) / 32 of the node's width. Column 18 is at x = 157.8125,
    // still under the cover that ends at 160; column 19 is at 160.9375 and free.
    ASSERT_EQ(seen.size(), 1u);
    // The first grid point of the top row past the cover: 100 + 100 * (19 + 0.5) / 32.
    EXPECT_EQ(seen[0], "1 pointerDown z_tap " + number(100 + 100 * 19.5 / 32) + "," +
                           number(100 + 100 * 0.5 / 32));

    // The two covers span 100 to 160 and 150 to 200, so together they leave no point of z_tap
    // open.
    cover({150, 100, 50, 100}, "right");
    run("press z_tap\nrelease z_tap\ntap z_tap\ndrag z_tap 0 10\nzoom 1 1 z_tap\nlive z_tap "
        "2\npress nothing");
    EXPECT_EQ(replies(), (std::vector<std::string>{"error covered z_tap", "error covered z_tap",
                                                   "error covered z_tap", "error covered z_tap",
                                                   "error covered z_tap", "timeout z_tap",
                                                   "error no node at nothing"}));
    // The one entry is the press made before the second cover was added.
    EXPECT_EQ(seen.size(), 1u);  // nothing was sent
}

TEST_F(DriverInputTest, PressTapAndDragStartOnlyOnTheStage) {
    auto* lvl = dynamic_cast<rt::Container*>(node("lvl"));
    lvl->addChild(make<rt::Zone>(rt::Rect{1300, 100, 100, 100}, "z_off"));
    // Its centre 1280,620 lies just past the right edge; its left part is on the stage.
    lvl->addChild(make<rt::Zone>(rt::Rect{1200, 600, 160, 40}, "z_edge"));
    // The stage takes x from 0 up to but not including 1280, and y likewise up to 720: 1280 10 and
    // 10 720 are refused, 1279.5 719.5 is accepted.
    run("press z_off\ntap z_off\ndrag z_off 0 10\npress 1280 10\ntap -1 5\ndrag 10 720 0 -50\n"
        "press 1279.5 719.5\nrelease z_off\nzoom 1 1 z_off\ntick");
    EXPECT_EQ(replies(),
              (std::vector<std::string>{"error off-stage z_off", "error off-stage z_off",
                                        "error off-stage z_off", "error off-stage 1280 10",
                                        "error off-stage -1 5", "error off-stage 10 720"}));
    // A release and a zoom may still be aimed there: only the start of a touch is refused.
    EXPECT_EQ(seen, (std::vector<std::string>{"1 pointerDown z_all 1279.5,719.5",
                                              "1 pointerUp z_off 1350,150",
                                              "1 gestureZoom z_off 1x1@1350,150"}));

    // A wired control is live only once a press on the stage reaches it (a panel that flies in).
    rt::DisplayObject* off = node("z_off");
    // With a handler in place, being off the stage is the only thing that still keeps z_off from
    // being live.
    off->listen(rt::PointerEvent::DOWN, this, [](rt::Event&) {});
    run("live z_off 2");
    // Shifts the zone from x 1300..1400 to 1100..1200, wholly on the stage, so the wait ends
    // without running a slot.
    off->x = -200;
    run("live z_off 2");
    EXPECT_EQ(replies(), (std::vector<std::string>{"timeout z_off", "ok 0"}));
    off->x = 0;

    seen.clear();
    // The centre at x = 1280 can't be pressed, so the search falls back to the grid, whose first
    // point is 1200 + 160 * 0.5 / 32 = 1202.5 across and 600.625 down.
    run("press z_edge\nrelease\ntick");
    EXPECT_TRUE(replies().empty());
    // The first point of the grid, on the stage (slot 4: the timeout above ran two).
    EXPECT_EQ(seen,
              (std::vector<std::string>{"4 pointerDown z_edge " + number(1200 + 160 * 0.5 / 32) +
                                            "," + number(600 + 40 * 0.5 / 32),
                                        "4 pointerUp z_edge " + number(1200 + 160 * 0.5 / 32) +
                                            "," + number(600 + 40 * 0.5 / 32)}));
}

TEST_F(DriverInputTest, PressOnAnInvisibleNodeIsCovered) {
    // The node still exists, so the reply is "covered" and not "no node": no press could land on
    // it.
    node("z_item")->visible = false;
    run("press z_item");
    EXPECT_EQ(replies(), std::vector<std::string>{"error covered z_item"});
}

TEST_F(DriverInputTest, DragMovesLandExactlyOnTheirStepsOneASlot) {
    // A swipe upwards of more than 100 px, as a level watches it on its container.
    double startY = 0;
    int firedAt = 0;
    node("scene")->listen(rt::PointerEvent::DOWN, this,
                          [&](rt::Event& e) { startY = static_cast<rt::PointerEvent&>(e).stageY; });
    node("scene")->listen(rt::PointerEvent::MOVE, this, [&](rt::Event& e) {
        // Keeps only the first slot in which the pointer is more than 100 above its start. The
        // move to 360 is 90 up and doesn't count; the one to 330 is 120 up and does.
        if (firedAt == 0 && startY - static_cast<rt::PointerEvent&>(e).stageY > 100)
            firedAt = static_cast<int>(context().slots());
    });
    // With no step count the drag makes five moves, here of 2 and -30 each. The press takes slot
    // 1, the moves slots 2 to 6, and the tick delivers the release in slot 7. From y = 390 on the
    // pointer has left z_item, so the target becomes z_all.
    run("drag z_item 10 -150\ntick");
    EXPECT_EQ(seen, (std::vector<std::string>{
                        "1 pointerDown z_item 450,450", "2 pointerMove z_item 452,420",
                        "3 pointerMove z_all 454,390", "4 pointerMove z_all 456,360",
                        "5 pointerMove z_all 458,330", "6 pointerMove z_all 460,300",
                        "7 pointerUp z_all 460,300"}));
    EXPECT_EQ(firedAt, 5);  // the fourth move, 120 px up

    // Steps that do not divide the distance: each move is start + D*i/STEPS as computed.
    seen.clear();
    std::vector<double> ys;
    node("scene")->listen(rt::PointerEvent::MOVE, this, [&](rt::Event& e) {
        ys.push_back(static_cast<rt::PointerEvent&>(e).stageY);
    });
    run("drag 600.1 300.7 0 10 3");
    ASSERT_EQ(ys.size(), 3u);
    // Compared exactly, not within a tolerance: adding up a rounded step of 10 / 3 could drift
    // from these values, whereas working each one out from the start can't.
    for (int i = 1; i <= 3; ++i)
        EXPECT_EQ(ys[i - 1], 300.7 + 10.0 * i / 3) << i;
    EXPECT_EQ(seen.size(), 4u);  // the release waits for the next slot
}

TEST_F(DriverInputTest, ZoomGoesWhereItIsAimedWithoutMovingThePointer) {
    // The first zoom names z_item and lands at its centre. The second names nothing and uses the
    // pointer's place, still 150,150, as does the release; that shows the aimed zoom left the
    // pointer alone.
    run("press z_tap\nzoom 0.92 0.5 z_item\nzoom 1.21 1\nrelease\ntick");
    EXPECT_EQ(seen, (std::vector<std::string>{
                        "1 pointerDown z_tap 150,150",
                        "1 gestureZoom z_item 0.92x0.5@450,450",
                        "1 gestureZoom z_tap 1.21x1@150,150",
                        "1 pointerUp z_tap 150,150",
                    }));
}

TEST_F(DriverInputTest, EveryLevelInputCanBeScripted) {
    // tap, release tap, hold of 50 ticks, burst of five taps, swipe, pinch, spread
    run("tap z_tap\ntick\n"
        "press z_item\ntick 50\nrelease\ntick\n"
        "tap z_tap\ntick 2\ntap z_tap\ntick 2\ntap z_tap\ntick 2\ntap z_tap\ntick 2\ntap "
        "z_tap\ntick\n"
        "drag z_item 0 120 2\ntick\n"
        "zoom 0.9 0.9 z_item\nzoom 1.3 1.3 z_item\ntick");
    std::vector<std::string> expected = {"1 pointerDown z_tap 150,150", "2 pointerUp z_tap 150,150",
                                         "3 pointerDown z_item 450,450",
                                         "53 pointerUp z_item 450,450"};
    // Each round lasts three slots, one run by the tap and two by "tick 2", so the presses fall in
    // 54, 57, 60, 63 and 66, each with its release one slot later.
    for (int i = 0; i < 5; ++i) {
        expected.push_back(std::to_string(54 + 3 * i) + " pointerDown z_tap 150,150");
        expected.push_back(std::to_string(55 + 3 * i) + " pointerUp z_tap 150,150");
    }
    for (const char* line :
         {"68 pointerDown z_item 450,450", "69 pointerMove z_all 450,510",
          "70 pointerMove z_all 450,570", "71 pointerUp z_all 450,570",
          "72 gestureZoom z_item 0.9x0.9@450,450", "72 gestureZoom z_item 1.3x1.3@450,450"})
        expected.push_back(line);
    EXPECT_EQ(seen, expected);
}

TEST_F(DriverInputTest, LiveWaitsUntilAPressOnTheControlReachesAHandler) {
    int frames = 0;
    rt::DisplayObject* tapZone = node("z_tap");
    // Wired on the third frame; a handler on its parent never counts for it.
    node("lvl")->listen(rt::PointerEvent::DOWN, this, [](rt::Event&) {});
    // The zone is wired inside the third frame, so the first wait answers "ok 3" and the second
    // finds it live at once. z_item has only its parent's handler and times out.
    stage().listen(rt::Event::FRAME, this, [&, tapZone](rt::Event&) {
        if (++frames == 3) tapZone->listen(rt::PointerEvent::DOWN, this, [](rt::Event&) {});
    });
    run("live z_tap 10\nlive z_tap\nlive z_item 4");
    EXPECT_EQ(replies(), (std::vector<std::string>{"ok 3", "ok 0", "timeout z_item"}));

    // A control whose handler sits on the hit child counts; a cover over it keeps it dead.
    auto button = make<rt::Container>("btn");
    auto face = make<rt::Zone>(rt::Rect{700, 100, 50, 50}, "face");
    face->listen(rt::PointerEvent::DOWN, this, [](rt::Event&) {});
    button->addChild(face);
    stage().addChild(button);
    run("live btn 1");
    // Spans 650 to 850 across and 50 to 250 down, hiding the whole face while its handler stays in
    // place.
    cover({650, 50, 200, 200}, "curtain");
    run("live btn 2");
    EXPECT_EQ(replies(), (std::vector<std::string>{"ok 0", "timeout btn"}));
}

TEST_F(DriverInputTest, GoneWaitsUntilTheNodeHidesOrLeavesAndElseIsAnError) {
    int frames = 0;
    rt::DisplayObject* tapZone = node("z_tap");
    // z_tap hides on the third frame, the whole level leaves the stage on the sixth.
    stage().listen(rt::Event::FRAME, this, [&, tapZone](rt::Event&) {
        // The frame count runs on across commands: the first wait uses frames 1 to 3, the failed
        // one on z_item frames 4 and 5, and the level leaves in frame 6, one slot into the next
        // wait.
        ++frames;
        if (frames == 3) tapZone->visible = false;
        if (frames == 6) node("lvl")->removeFromParent();
    });
    run("gone z_tap 10\ngone z_tap\ngone z_item 2\ngone lvl.z_item 5\ngone nowhere 0\ngone\n"
        "gone z_item x");
    EXPECT_EQ(replies(),
              (std::vector<std::string>{"ok 3", "ok 0", "error still z_item", "ok 1", "ok 0",
                                        "error gone needs a PATH", "error bad count \"x\""}));
    // The three "error" replies above, including the wait that ran out, are counted by the trace
    // as errors.
    EXPECT_EQ(context().trace().errors(), 3);
}

// The waits work out what they look for again only when the display changed: every kind of
// change made between two slots must be seen in the next one.
struct WaitCase {
    const char* name;
    const char* command;  // waits on "target", which the change makes true on the third frame
    // Plain function pointers, so the lambdas in the table can't capture anything and work only on
    // the stage they are given.
    void (*setUp)(rt::Container& stage);
    void (*change)(rt::Container& stage);
};

// GoogleTest finds this overload through the type's namespace and prints the case's name in a
// failure instead of its raw bytes.
void PrintTo(const WaitCase& c, std::ostream* os) {
    *os << c.name;
}

rt::DisplayObject& at(rt::Container& stage, const char* path) {
    // The path must exist, since the result is dereferenced unchecked; each case looks up nodes
    // its own set-up has added.
    return *stage.lookup(path);
}

// A wired control under a cover, on its own layer.
void coveredControl(rt::Container& stage) {
    auto layer = make<rt::Container>("layer");
    auto target = make<rt::Zone>(rt::Rect{700, 400, 50, 50}, "target");
    // The control is wired from the start, so in the cases built on this the cover alone keeps it
    // from being live.
    target->listen(rt::PointerEvent::DOWN, &stage, [](rt::Event&) {});
    layer->addChild(target);
    layer->addChild(make<rt::Shape>(rt::Rect{650, 350, 200, 200}, 0, 1, "cover"));
    stage.addChild(layer);
}

// Most cases alter a single property, listener or parent link. A wait that reuses its last result
// must notice each of these, or it would run to its limit of 10 slots and time out.
const WaitCase WAIT_CASES[] = {
    {"UntilShown", "until target",
     [](rt::Container& stage) {
         auto layer = make<rt::Container>("layer");
         // The target itself stays visible; hiding its parent is what makes "until" hold out.
         layer->visible = false;
         layer->addChild(make<rt::Zone>(rt::Rect{0, 0, 5, 5}, "target"));
         stage.addChild(layer);
     },
     [](rt::Container& stage) { at(stage, "layer").visible = true; }},
    {"UntilAdded", "until target", [](rt::Container&) {},
     [](rt::Container& stage) {
         // Nothing exists under this name when the wait starts, so an earlier failed lookup must
         // not be kept once the node is added.
         stage.addChild(make<rt::Zone>(rt::Rect{0, 0, 5, 5}, "target"));
     }},
    {"UntilRenamed", "until target",
     [](rt::Container& stage) {
         stage.addChild(make<rt::Zone>(rt::Rect{0, 0, 5, 5}, "other"));
     },
     [](rt::Container& stage) { at(stage, "other").setName("target"); }},
    {"GoneRenamed", "gone target",
     [](rt::Container& stage) {
         stage.addChild(make<rt::Zone>(rt::Rect{0, 0, 5, 5}, "target"));
     },
     [](rt::Container& stage) { at(stage, "target").setName("other"); }},
    {"LiveCoverMoved", "live target", coveredControl,
     [](rt::Container& stage) { at(stage, "layer.cover").x = 500; }},
    {"LiveCoverShrunk", "live target", coveredControl,
     [](rt::Container& stage) { at(stage, "layer.cover").scaleX = 0.1; }},
    {"LiveCoverHidden", "live target", coveredControl,
     [](rt::Container& stage) { at(stage, "layer.cover").visible = false; }},
    {"LiveCoverLetsPressesThrough", "live target", coveredControl,
     [](rt::Container& stage) { at(stage, "layer.cover").mouseEnabled = false; }},
    {"LiveCoverRemoved", "live target", coveredControl,
     [](rt::Container& stage) { at(stage, "layer.cover").removeFromParent(); }},
    {"LiveControlRaised", "live target", coveredControl,
     [](rt::Container& stage) {
         auto* layer = stage.lookup("layer")->asContainer();
         // Adding a child to the parent it already has moves it to the top, above the cover.
         // shared() supplies the owning pointer addChild takes.
         layer->addChild(layer->childByName("target")->shared());
     }},
    {"LiveHandlerAdded", "live target",
     [](rt::Container& stage) {
         stage.addChild(make<rt::Zone>(rt::Rect{0, 0, 50, 50}, "target"));
     },
     [](rt::Container& stage) {
         // Nothing visible changes here: the node keeps its place, size and name and only gains a
         // listener, which must still make the wait look again.
         at(stage, "target").listen(rt::PointerEvent::DOWN, &stage, [](rt::Event&) {});
     }},
};

class DriverWaitTest : public DriverInputTest, public ::testing::WithParamInterface<WaitCase> {};

TEST_P(DriverWaitTest, SeesAChangeInTheSlotAfterIt) {
    const WaitCase& c = GetParam();
    c.setUp(stage());
    int frames = 0;
    stage().listen(rt::Event::FRAME, this, [&](rt::Event&) {
        // The change is made during the frame event of the third slot, so a reply of "ok 3" means
        // the wait saw it with no slot of delay.
        if (++frames == 3) c.change(stage());
    });
    run(std::string(c.command) + " 10");
    EXPECT_EQ(replies(), std::vector<std::string>{"ok 3"});
}

// The case's name becomes part of the test's name, so it must be unique and made of letters and
// digits.
INSTANTIATE_TEST_SUITE_P(Changes, DriverWaitTest, ::testing::ValuesIn(WAIT_CASES),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(DriverInputTest, WaitRunsUntilALineBeginningWithTheTextIsPrinted) {
    int frames = 0;
    stage().listen(rt::Event::FRAME, this, [&](rt::Event&) {
        if (++frames == 4) context().trace().line("trace mark 12");
    });
    // A number at the end is read as the limit and not as text: "trace mark 10" waits up to 10
    // slots for "trace mark", and matches "trace mark 12" in the fourth.
    run("wait trace mark 10\nwait trace mark 12 5\ntick 10\nwait trace mark 3");
    // The line of an earlier slot does not satisfy a later wait.
    EXPECT_EQ(replies(), (std::vector<std::string>{"trace mark 12", "ok 4", "timeout trace mark 12",
                                                   "timeout trace mark"}));
}

TEST_F(DriverInputTest, AppEventsReachTheGameAndBackIsTheSystemsWhenLeftAlone) {
    std::vector<std::string> app;
    auto& application = context().application();
    for (const char* type : {rt::Event::ACTIVATE, rt::Event::DEACTIVATE, rt::KeyEvent::KEY_DOWN})
        application.listen(type, this, [&](rt::Event& e) { app.push_back(e.type()); });
    application.listen(rt::InvokeEvent::INVOKE, this, [&](rt::Event& e) {
        auto& invoke = static_cast<rt::InvokeEvent&>(e);
        app.push_back("invoke " + invoke.reason + " " + std::to_string(invoke.arguments.size()));
    });
    // The bare text printed by "echo after" matches none of the prefixes in replies(), so "system
    // back" is the only reply expected.
    run("deactivate\nactivate\ninvoke openUrl a b\nback\ntick\necho after");
    EXPECT_EQ(app,
              (std::vector<std::string>{"deactivate", "activate", "invoke openUrl 2", "keyDown"}));
    EXPECT_EQ(replies(), (std::vector<std::string>{"system back"}));

    // Cancelling the key's default action claims it for the game, so the same command no longer
    // prints "system back".
    application.listen(rt::KeyEvent::KEY_DOWN, this, [](rt::Event& e) { e.preventDefault(); });
    run("back\ntick");
    EXPECT_TRUE(replies().empty());
}

class DriverInputIosTest : public DriverInputTest {
  protected:
    // Only the persona differs from the base fixture; scene, seed and language stay the same.
    DriverInputIosTest() : DriverInputTest(rt::Persona::Ios) {}
};

TEST_F(DriverInputIosTest, BackLeftAloneDoesNothing) {
    run("back\ntick");
    EXPECT_TRUE(replies().empty());
}

TEST_F(DriverInputTest, BadWordsAreReportedAndSendNothing) {
    // Each line has too few words, one too many, a word that isn't a number or a step count of
    // zero, and each gives exactly one error.
    run("press\nmove 1\nmove a 2\ndrag z_tap 1\ndrag z_tap 0 10 0\nzoom 1\nback "
        "now\ninvoke\nlive\nwait");
    EXPECT_EQ(replies(),
              (std::vector<std::string>{
                  "error usage: press PATH | press X Y", "error usage: move X Y",
                  "error bad number \"a\"",
                  "error usage: drag PATH DX DY [STEPS] | drag X Y DX DY [STEPS]",
                  "error a drag needs at least one step", "error usage: zoom SX SY [PATH | X Y]",
                  "error usage: back", "error usage: invoke REASON [ARG...]",
                  "error usage: live PATH [MAX]", "error usage: wait TEXT [MAX]"}));
    // Input is delivered a slot after it is queued, so only running one more slot proves that the
    // refused commands left nothing waiting.
    run("tick");
    EXPECT_TRUE(seen.empty());
}

}  // namespace
