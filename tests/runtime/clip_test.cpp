#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "runtime/clip.h"
#include "runtime/context.h"
#include "support/runtime_fixture.h"

namespace {

using testing_support::RuntimeFixture;

class ClipTest : public RuntimeFixture {
  protected:
    ClipTest() {
        addAssets(R"({"symbols": {
            "dot": {"frames": 1},
            "anim": {"frames": 5, "stop": [3], "actions": {"1": ["mark"], "4": ["mark"]},
                     "children": [
                        {"name": "kept", "symbol": "dot", "frames": [[1, 3]], "at": {"1": [0, 0], "2": [5, 7]}},
                        {"name": "late", "symbol": "dot", "frames": [4, 5]}
                     ]},
            "looping": {"frames": 3, "loop": true},
            "still": {"frames": 4, "stop": "all"}
        }})");
        context().frameActions().set(
            "mark", [this](rt::Clip& clip) { marks.push_back(clip.currentFrame()); });
    }

    std::shared_ptr<rt::Clip> onStage(const std::string& symbol) {
        auto clip = rt::Clip::create(symbol);
        stage().addChild(clip);
        return clip;
    }

    std::vector<int> marks;
};

TEST_F(ClipTest, EntersFrameOneAtOnceAndStopsOnItsStopFrame) {
    auto clip = onStage("anim");
    EXPECT_EQ(marks, (std::vector<int>{1}));
    EXPECT_EQ(clip->currentFrame(), 1);
    slots(5);
    EXPECT_EQ(clip->currentFrame(), 3);
    EXPECT_FALSE(clip->isPlaying());
    clip->play();
    slots(5);
    EXPECT_EQ(clip->currentFrame(), 5);  // stops at its end: the symbol does not loop
    EXPECT_EQ(marks, (std::vector<int>{1, 4}));
}

TEST_F(ClipTest, GoingToTheFrameThatShowsRunsNothing) {
    auto clip = onStage("anim");
    clip->gotoAndStop(1);
    clip->gotoAndStop(4);
    clip->gotoAndStop(4);
    EXPECT_EQ(marks, (std::vector<int>{1, 4}));
    clip->gotoAndStop(99);  // clamped to the last frame
    EXPECT_EQ(clip->currentFrame(), 5);
}

TEST_F(ClipTest, AChildKeepsItsInstanceAcrossItsFramesAndIsMadeAnewWhenItReturns) {
    auto clip = onStage("anim");
    auto* first = clip->childByName("kept");
    ASSERT_NE(first, nullptr);
    int owner = 0;
    first->listen("poke", &owner, [](rt::Event&) {});
    first->visible = false;  // state the player changed
    clip->gotoAndStop(2);
    EXPECT_EQ(clip->childByName("kept"), first);
    EXPECT_EQ(first->x, 5);
    EXPECT_EQ(first->y, 7);
    EXPECT_FALSE(first->visible);
    EXPECT_TRUE(first->hasListener("poke"));
    EXPECT_EQ(clip->childByName("late"), nullptr);
    clip->gotoAndStop(4);
    EXPECT_EQ(clip->childByName("kept"), nullptr);
    EXPECT_NE(clip->childByName("late"), nullptr);
    clip->gotoAndStop(1);
    auto* again = clip->childByName("kept");
    ASSERT_NE(again, nullptr);
    EXPECT_TRUE(again->visible);
    EXPECT_FALSE(again->hasListener("poke"));
}

TEST_F(ClipTest, LoopsOnlyWhenItsSymbolSaysSo) {
    auto looping = onStage("looping");
    auto still = onStage("still");
    slots(3);
    EXPECT_EQ(looping->currentFrame(), 1);
    EXPECT_TRUE(looping->isPlaying());
    EXPECT_EQ(still->currentFrame(), 1);
    still->gotoAndPlay(2);  // its stop frame holds even when asked to play
    slots(1);
    EXPECT_EQ(still->currentFrame(), 2);
    EXPECT_FALSE(still->isPlaying());
}

TEST_F(ClipTest, ClipsOffStageOrAtFrameRateZeroDoNotAdvance) {
    auto off = rt::Clip::create("looping");
    auto on = onStage("looping");
    stage().frameRate = 0;
    slots(1);
    EXPECT_EQ(on->currentFrame(), 1);
    stage().frameRate = 50;
    slots(1);
    EXPECT_EQ(on->currentFrame(), 2);
    EXPECT_EQ(off->currentFrame(), 1);
}

TEST_F(ClipTest, AnUnknownFrameActionIsReportedOnce) {
    addAssets(
        R"({"symbols": {"odd": {"frames": 2, "loop": true, "actions": {"1": ["nothing"]}}}})");
    auto clip = onStage("odd");
    slots(4);
    auto lines = takeTrace();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("unknown frame action \"nothing\""), std::string::npos);
}

TEST_F(ClipTest, AnUnknownSymbolIsAnAssetError) {
    EXPECT_THROW(rt::Clip::create("missing"), rt::AssetError);
}

}  // namespace
