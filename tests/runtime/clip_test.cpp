/*
 * Tests how clips move through their frames, when their children are made and dropped, and in
 * which order a stage advances them. Each fixture writes small symbols as JSON and registers a
 * frame action that records when it runs, so a test adds clips to the stage, lets time pass with
 * slots, and compares the record. Hooks that run inside a frame action change the stage in the
 * middle of a frame. The last tests use a library and stage without a context.
 */
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "runtime/clip.h"
#include "runtime/context.h"
#include "support/runtime_fixture.h"

namespace {

using testing_support::RuntimeFixture;

class ClipTest : public RuntimeFixture {
  protected:
    ClipTest() {
        // In a frames list an inner pair is a range and a plain number a single frame: "kept" is
        // on 1 to 3 and "late" on 4 and 5. The action sits on 1 and 4, one on each side of the
        // stop at 3.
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
        // Noting the frame number shows both where the action ran and how often.
        context().frameActions().set(
            "mark", [this](rt::Clip& clip) { marks.push_back(clip.currentFrame()); });
    }

    std::shared_ptr<rt::Clip> onStage(const std::string& symbol) {
        auto clip = rt::Clip::create(context().clips(), symbol);
        stage().addChild(clip);
        return clip;
    }

    std::vector<int> marks;
};

TEST_F(ClipTest, EntersFrameOneAtOnceAndStopsOnItsStopFrame) {
    auto clip = onStage("anim");
    EXPECT_EQ(marks, (std::vector<int>{1}));
    EXPECT_EQ(clip->currentFrame(), 1);
    // Two steps reach frame 3; the three slots left over would show a clip that runs past its
    // stop.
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
    // The clip entered frame 1 when it was made, so this adds no second mark. The repeated 4 below
    // adds none either.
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
    // Entering frame 2 applies the position given for it and leaves alone what code has set on the
    // child, here its visibility and its listener.
    EXPECT_EQ(first->x, 5);
    EXPECT_EQ(first->y, 7);
    EXPECT_FALSE(first->visible);
    EXPECT_TRUE(first->hasListener("poke"));
    EXPECT_EQ(clip->childByName("late"), nullptr);
    // Frame 4 is outside the range of "kept", so the clip drops it. The raw pointer in first must
    // not be used from here on, which is why the new child is told apart by its state and not by
    // its address.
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
    // Three steps take the looping clip through 2 and 3 and back to 1.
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
    auto off = rt::Clip::create(context().clips(), "looping");
    auto on = onStage("looping");
    stage().frameRate = 0;
    slots(1);
    EXPECT_EQ(on->currentFrame(), 1);
    stage().frameRate = 50;
    slots(1);
    EXPECT_EQ(on->currentFrame(), 2);
    // This clip was never added to the stage, so no slot moves it, whatever the rate.
    EXPECT_EQ(off->currentFrame(), 1);
}

TEST_F(ClipTest, AnUnknownFrameActionIsReportedOnce) {
    addAssets(
        R"({"symbols": {"odd": {"frames": 2, "loop": true, "actions": {"1": ["nothing"]}}}})");
    auto clip = onStage("odd");
    // Four slots on two looping frames enter frame 1 twice more, yet the missing action may leave
    // only one line.
    slots(4);
    auto lines = takeTrace();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("unknown frame action \"nothing\""), std::string::npos);
}

TEST_F(ClipTest, AnUnknownSymbolIsAnAssetError) {
    EXPECT_THROW(rt::Clip::create(context().clips(), "missing"), rt::AssetError);
}

}  // namespace

// The frame's walk over the playing clips, which the stage keeps instead of searching the tree:
// the order, and what joins, leaves, starts or stops during the walk.
class ClipFrameTest : public RuntimeFixture {
  protected:
    ClipFrameTest() {
        // All three symbols log on frame 2, so a single slot from frame 1 records which clips had
        // their turn and in what order. The "waiting" one stands still on frame 1 until it is
        // played.
        addAssets(R"({"symbols": {
            "tick": {"frames": 3, "loop": true, "actions": {"2": ["log"]}},
            "holder": {"frames": 3, "loop": true, "actions": {"2": ["log"]}, "children": [
                {"name": "inner", "symbol": "tick"}]},
            "waiting": {"frames": 3, "stop": [1], "actions": {"2": ["log"]}}
        }})");
        context().frameActions().set("log", [this](rt::Clip& clip) {
            log.push_back(clip.name());
            // The hook runs while the stage is still walking its clips, after the clip has logged.
            // This lets a test start, stop, add or remove clips in the middle of a frame.
            auto it = onFrame.find(clip.name());
            if (it != onFrame.end()) it->second();
        });
    }

    // Makes a clip without placing it, for tests that choose the position or the moment
    // themselves.
    std::shared_ptr<rt::Clip> make(const std::string& symbol, const std::string& name) {
        return rt::Clip::create(context().clips(), symbol, name);
    }
    std::shared_ptr<rt::Clip> add(rt::Container& into, const std::string& symbol,
                                  const std::string& name) {
        auto clip = make(symbol, name);
        into.addChild(clip);
        return clip;
    }

    std::vector<std::string> log;
    std::map<std::string, std::function<void()>> onFrame;  // runs when that clip logs
};

TEST_F(ClipFrameTest, ClipsAdvanceInDisplayOrderWhateverOrderTheyStartedIn) {
    auto layer = std::make_shared<rt::Container>("layer");
    auto top = add(stage(), "tick", "top");
    // The layer goes below "top", which joined the stage earlier. The walk runs from the lowest
    // child up and takes a parent before its children, which gives first, holder, inner, top.
    stage().addChildAt(layer, 0);
    auto holder = add(*layer, "holder", "holder");
    auto first = make("waiting", "first");
    layer->addChildAt(first, 0);
    first->play();  // started last, but lowest in the layer
    slots(1);
    EXPECT_EQ(log, (std::vector<std::string>{"first", "holder", "inner", "top"}));
    log.clear();
    stage().addChild(layer);  // the layer moves above the top clip
    // Looping clips go from 2 through 3 and 1 back to 2, and so log once. "first" does not loop;
    // it stays on its last frame and is absent from the log.
    slots(3);
    EXPECT_EQ(log, (std::vector<std::string>{"top", "holder", "inner"}));
}

TEST_F(ClipFrameTest, AClipStartedDuringTheFrameAdvancesInItOnlyWhenItsTurnIsStillToCome) {
    auto early = add(stage(), "waiting", "early");
    auto starter = add(stage(), "tick", "starter");
    auto late = add(stage(), "waiting", "late");
    // When this hook runs, the walk has already passed the place of early but not that of late.
    onFrame["starter"] = [&] {
        early->play();
        late->play();
    };
    slots(1);
    EXPECT_EQ(log, (std::vector<std::string>{"starter", "late"}));
    log.clear();
    onFrame.clear();
    slots(1);  // the early one's first step: frame 2
    EXPECT_EQ(log, (std::vector<std::string>{"early"}));
}

// The clip whose turn it is sends its parent to a frame without it, and that frame starts a
// clip further up: the place the gone clip had still decides.
TEST_F(ClipFrameTest, AClipStartedAfterTheAdvancingOneLeftTheStageStillGetsItsTurn) {
    addAssets(R"({"symbols": {
        "parent": {"frames": 2, "stop": [1], "actions": {"2": ["log"]}, "children": [
            {"name": "kid", "symbol": "tick", "frames": [[1, 1]]}]}}})");
    auto early = add(stage(), "waiting", "early");
    auto parent = add(stage(), "parent", "parent");
    auto late = add(stage(), "waiting", "late");
    // The kid exists on frame 1 only, so this removes it during its own step. The parent is
    // stopped and has no step of its own: its log line comes from this jump to frame 2.
    onFrame["kid"] = [&] { parent->gotoAndStop(2); };
    onFrame["parent"] = [&] {
        early->play();
        late->play();
    };
    slots(1);
    EXPECT_EQ(log, (std::vector<std::string>{"kid", "parent", "late"}));
}

TEST_F(ClipFrameTest, ClipsAddedDuringTheFrameWaitForTheNextOne) {
    std::shared_ptr<rt::Clip> added;
    auto maker = add(stage(), "tick", "maker");
    onFrame["maker"] = [&] {
        // The new clip lies above its maker, where a clip already on the stage would still get its
        // turn in this frame. One that has only just been added does not.
        added = make("tick", "added");
        stage().addChild(added);
    };
    slots(1);
    EXPECT_EQ(added->currentFrame(), 1);
    onFrame.clear();
    slots(1);
    EXPECT_EQ(added->currentFrame(), 2);
}

TEST_F(ClipFrameTest, AClipStoppedOrTakenOffByAnEarlierOneHasNoTurn) {
    auto remover = add(stage(), "tick", "remover");
    auto removed = add(stage(), "tick", "removed");
    auto stopped = add(stage(), "tick", "stopped");
    onFrame["remover"] = [&] {
        // The test's own pointer keeps the clip alive off the stage, so its frame can be read at
        // the end.
        removed->removeFromParent();
        stopped->stop();
    };
    slots(1);
    EXPECT_EQ(log, (std::vector<std::string>{"remover"}));
    EXPECT_EQ(removed->currentFrame(), 1);
    EXPECT_EQ(stopped->currentFrame(), 1);
}

TEST_F(ClipFrameTest, TheStageCountsOnlyTheClipsThatPlayOnIt) {
    auto layer = std::make_shared<rt::Container>("layer");
    auto holder = add(*layer, "holder", "holder");
    auto waiting = add(*layer, "waiting", "waiting");
    EXPECT_EQ(stage().playingClips(), 0);
    stage().addChild(layer);
    EXPECT_EQ(stage().playingClips(), 2);  // the holder and its inner clip
    holder->stop();
    waiting->play();
    // Stopping the holder does not stop its inner clip, so that one still counts, together with
    // the waiting clip just played.
    EXPECT_EQ(stage().playingClips(), 2);
    layer->removeFromParent();
    EXPECT_EQ(stage().playingClips(), 0);
    // The waiting clip was playing when its layer left; off the stage it keeps its frame.
    slots(2);
    EXPECT_EQ(waiting->currentFrame(), 1);
}

// Clips need only their library: frame actions and child clips come from it, and a stage of
// their own plays them.
TEST(ClipLibraryTest, ClipsNeedNoContext) {
    rt::AssetLibrary assets;
    assets.addJson(nlohmann::json::parse(R"({"symbols": {
        "dot": {"frames": 2, "actions": {"2": ["seen"]}},
        "box": {"frames": 2, "stop": [2], "children": [{"name": "dot", "symbol": "dot"}]}}})"),
                   "a.json");
    rt::FrameActions actions;
    std::vector<int> seen;
    actions.set("seen", [&](rt::Clip& clip) { seen.push_back(clip.currentFrame()); });
    rt::Stage stage(100, 100);
    // The braces supply the library and actions that other tests get from context().clips(). The
    // action is registered before the clips are made.
    auto box = rt::Clip::create({assets, actions}, "box");
    stage.addChild(box);
    // Called by hand, as no runtime drives this stage. The one call moves the box to frame 2 and
    // also the dot inside it, whose action then runs once.
    stage.advanceClips();
    EXPECT_EQ(box->currentFrame(), 2);
    auto* dot = box->find<rt::Clip>("dot");
    ASSERT_NE(dot, nullptr);
    EXPECT_EQ(dot->currentFrame(), 2);
    EXPECT_EQ(seen, std::vector<int>{2});
    stage.removeChildren();
}

// Nodes kept after their stage is gone are off any stage, and starting them is harmless.
TEST(StageEndTest, NodesThatOutliveTheStageAreOffIt) {
    rt::AssetLibrary assets;
    assets.addJson(nlohmann::json::parse(R"({"symbols": {"a": {"frames": 2}}})"), "a.json");
    rt::FrameActions actions;
    std::shared_ptr<rt::Clip> clip = rt::Clip::create({assets, actions}, "a");
    {
        // The stage and layer live only in this block, while the clip is held outside and outlives
        // both.
        auto stage = std::make_shared<rt::Stage>(100, 100);
        auto layer = std::make_shared<rt::Container>("layer");
        stage->addChild(layer);
        layer->addChild(clip);
        EXPECT_EQ(clip->stage(), stage.get());
    }
    EXPECT_FALSE(clip->onStage());
    // The clip has two frames and so could really play. Starting and stopping it must work without
    // reaching for the stage that is gone.
    clip->gotoAndPlay(1);
    clip->stop();
}
