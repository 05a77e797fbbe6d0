/*
 * Drives the runtime context slot by slot and checks the order in which things happen. The fixture
 * supplies the context and the stage, slots(n) lets n slots pass, and the tests log or count what
 * posted callbacks, clip actions and FRAME listeners do in them. The aspect tests stand apart:
 * they feed a table of screen sizes straight to stageSpaceFor() and need no context.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "runtime/context.h"
#include "runtime/event.h"
#include "support/runtime_fixture.h"

namespace {

using testing_support::RuntimeFixture;

class ContextTest : public RuntimeFixture {};

// Queued happenings run first, then clips advance, then the frame event goes out.
TEST_F(ContextTest, ASlotDeliversQueuedHappeningsBeforeTheFrame) {
    // The first slot takes the clip from frame 1 to frame 2, where the action fires; the second
    // takes it to frame 3, which has none, so "clip" is logged once.
    addAssets(R"({"symbols": {"a": {"frames": 3, "actions": {"2": ["seen"]}}}})");
    std::vector<std::string> log;
    context().frameActions().set("seen", [&](rt::Clip&) { log.push_back("clip"); });
    stage().addChild(rt::Clip::create(context().clips(), "a"));
    auto listener = std::make_shared<rt::EventDispatcher>();
    int owner = 0;
    listener->listen(rt::Event::FRAME, &owner, [&](rt::Event&) { log.push_back("frame"); });
    context().post([&] {
        log.push_back("queued");
        // Posted while the queue is being run, so it must wait: slot one logs three entries, and
        // this becomes log[3] in slot two.
        context().post([&] { log.push_back("next slot"); });
    });
    slots(1);
    EXPECT_EQ(log, (std::vector<std::string>{"queued", "clip", "frame"}));
    slots(1);
    EXPECT_EQ(log.back(), "frame");
    EXPECT_EQ(log[3], "next slot");
}

TEST_F(ContextTest, AtFrameRateZeroOnlyQueuedHappeningsRun) {
    int frames = 0, queued = 0;
    auto listener = std::make_shared<rt::EventDispatcher>();
    int owner = 0;
    listener->listen(rt::Event::FRAME, &owner, [&](rt::Event&) { ++frames; });
    stage().frameRate = 0;
    context().post([&] { ++queued; });
    slots(3);
    EXPECT_EQ(frames, 0);
    EXPECT_EQ(queued, 1);
}

TEST_F(ContextTest, FrameListenersAddedDuringTheFrameWaitForTheNext) {
    int first = 0, late = 0;
    auto a = std::make_shared<rt::EventDispatcher>();
    auto b = std::make_shared<rt::EventDispatcher>();
    int owner = 0;
    a->listen(rt::Event::FRAME, &owner, [&](rt::Event&) {
        // b is another dispatcher than a, so the wait holds across dispatchers and not just within
        // one listener list.
        if (++first == 1) b->listen(rt::Event::FRAME, &owner, [&](rt::Event&) { ++late; });
    });
    slots(1);
    EXPECT_EQ(late, 0);
    slots(1);
    EXPECT_EQ(late, 1);
}

struct AspectCase {
    double w, h;
    int aspectClass;
    double stageW, stageH;
};

class AspectClassTest : public ::testing::TestWithParam<AspectCase> {};

TEST_P(AspectClassTest, ScreenSizeGivesItsReferenceStage) {
    const AspectCase& c = GetParam();
    rt::StageSpace space = rt::stageSpaceFor(c.w, c.h);
    EXPECT_EQ(space.aspectClass, c.aspectClass);
    EXPECT_EQ(space.width, c.stageW);
    EXPECT_EQ(space.height, c.stageH);
}

// 1470 by 1000 gives 147 and stays in class 1, while 148 starts class 2. Above 205 the class falls
// back to 1, as it does for an empty screen. 800x1280 gives 160 just like 1280x800, so orientation
// does not matter.
INSTANTIATE_TEST_SUITE_P(
    Screens, AspectClassTest,
    ::testing::Values(AspectCase{1024, 768, 1, 1024, 768}, AspectCase{960, 640, 2, 960, 640},
                      AspectCase{1280, 800, 3, 1280, 800}, AspectCase{800, 480, 4, 800, 480},
                      AspectCase{1280, 720, 5, 1280, 720}, AspectCase{1920, 1080, 5, 1280, 720},
                      AspectCase{1136, 800, 6, 1136, 800}, AspectCase{800, 1280, 3, 1280, 800},
                      // the edges of the bands, in hundredths of the longer side over the other
                      AspectCase{1470, 1000, 1, 1024, 768}, AspectCase{1480, 1000, 2, 960, 640},
                      AspectCase{2050, 1000, 5, 1280, 720}, AspectCase{2060, 1000, 1, 1024, 768},
                      AspectCase{0, 0, 1, 1024, 768}),
    [](const auto& info) {
        return std::to_string(static_cast<int>(info.param.w)) + "x" +
               std::to_string(static_cast<int>(info.param.h));
    });

}  // namespace
