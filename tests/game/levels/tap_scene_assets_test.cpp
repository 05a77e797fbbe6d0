// The editor objects that the tap, hold, timed and swipe scenes name, laid out so that a player can
// press them.

#include <gtest/gtest.h>

#include "game/levels/scene_factory.h"
#include "level_fixture.h"

namespace {

// A clip below the scene clip. The name may be a dotted path, as her.karman is for a clip inside
// another, and the clip need only be found on the frames listed.
struct Child {
    const char* name;
    std::vector<int> frames;  // the scene frames on which the code drives it
};

// What one scene's symbol must offer. The frame counts are compared exactly, so a frame added to a
// scene or its hint needs its row changed too. Zones must be present on every scene frame,
// children only on their own frames.
struct Scene {
    int classNumber;
    const char* symbol;
    int frames;
    int hintFrames;
    std::vector<const char*> zones;
    std::vector<Child> children;
    // Zones and hints lie inside the usual window, below the in-level bar.
    bool inWindow = false;
};

// In the row of scene 34, for example, the three zones are tried on all 8 frames, her and
// her.karman are looked up on frame 3 alone, and the hint is shown on frames 2 and 3. Rows without
// a closing true skip the window check.
const Scene SCENES[] = {
    {8,
     "lvl_408",
     1,
     7,
     {"z_frog1", "z_frog2", "z_frog3", "z_frog4"},
     {{"frog1", {1}}, {"frog2", {1}}, {"frog3", {1}}, {"frog4", {1}}},
     true},
    {20,
     "lvl_420",
     8,
     2,
     {"z_yes", "z_no", "z_akin"},
     {{"anim_yes", {2, 3, 4}}, {"anim_no", {2, 3, 4}}},
     true},
    {22, "lvl_422", 5, 2, {"z_all", "z_atm"}, {{"kingsmeh", {1}}}, true},
    {27, "lvl_427", 7, 2, {"z_lop", "z_kast", "z_skovor", "z_her"}, {}, true},
    {33, "lvl_433", 5, 3, {"z_povar", "z_her"}, {}, true},
    {34, "lvl_434", 8, 3, {"z_karman", "z_her", "z_tv"}, {{"her", {3}}, {"her.karman", {3}}}, true},
    {10, "lvl_410", 10, 5, {"z_all"}, {}, true},
    {4,
     "lvl_404",
     6,
     2,
     {"z_her", "z_baba", "z_holod", "z_wc", "z_skov"},
     {{"her", {1, 2}}, {"baba", {1, 3}}, {"skov", {1, 6}}},
     true},
    {12, "lvl_412", 6, 3, {"z_all", "z_skov"}, {{"skov", {1, 6}}}, true},
    {14,
     "lvl_414",
     40,
     4,
     {"z_all"},
     {{"her_toi", {3}}, {"her_toi.wasted", {3}}, {"her_fin", {5, 40}}, {"her_fin.her", {5, 40}}},
     true},
    {15, "lvl_415", 3, 3, {"z_her", "z_baba"}, {{"her", {1}}}, true},
    {30, "lvl_430", 6, 4, {"z_kast", "z_utug"}, {}, true},
    {1, "lvl_401", 8, 3, {"z_baba", "z_pelko"}, {}},
    {21, "lvl_421", 9, 3, {"z_her", "z_pelko"}, {}},
    {28, "lvl_428", 9, 5, {"z_room1", "z_room2", "z_room3", "z_room4"}, {}},
    {29, "lvl_429", 5, 4, {"z_all", "z_skov"}, {{"skov", {1, 5}}}},
    {35, "lvl_435", 6, 3, {"z_her", "z_baba", "z_skov"}, {{"skov", {1, 6}}}},
    {3, "lvl_403", 8, 5, {"z_her", "z_kick", "z_skov"}, {{"shkala", {1, 5}}, {"skov", {1}}}, true},
    {6, "lvl_406", 4, 3, {"z_all"}, {{"gamplay", {1}}}, true},
    {16, "lvl_416", 5, 2, {"z_all"}, {}, true},
    {19,
     "lvl_419",
     9,
     3,
     {"z_inst1", "z_inst2", "z_inst3", "z_her", "z_skov"},
     {{"skov", {1}}},
     true},
    {32, "lvl_432", 5, 4, {"z_her", "z_crow"}, {{"voron", {1, 3}}, {"voron.voron_m", {3}}}, true},
    {7, "lvl_407", 5, 4, {"z_gorka", "z_bas"}, {}, true},
    {11, "lvl_411", 9, 5, {"z_her", "z_polic", "z_vorot"}, {}, true},
    {13,
     "lvl_413",
     4,
     3,
     {"z_snake", "z_og1", "z_og2", "z_og3", "z_og4", "z_og5", "z_skov"},
     {{"og1", {1, 2}},
      {"og2", {1, 2}},
      {"og3", {1, 2}},
      {"og4", {1, 2}},
      {"og5", {1, 2}},
      {"skov", {1, 4}}},
     true},
    {18, "lvl_418", 7, 5, {"z_all", "z_ded"}, {{"oret", {3}}}, true},
    {24, "lvl_424", 7, 4, {"z_her"}, {}, true},
    {2,
     "lvl_402",
     6,
     8,
     {"z_it1", "z_it2", "z_it3", "z_it4", "z_it5", "z_fish1", "z_fish2", "z_fish3", "z_final",
      "z_skov"},
     {{"plaha.it5", {1, 6}},
      {"statak.akula.it5", {1, 6}},
      {"anim1.akula.it1", {1, 2}},
      {"anim2.akula.it1", {1, 3}},
      {"anim3.akula.it5", {1, 4}},
      {"skov", {1, 6}}},
     true},
    {9, "lvl_409", 9, 3, {"z_all"}, {{"her_gas", {1, 2, 9}}}, true},
    {23,
     "lvl_423",
     5,
     3,
     {"z_but", "z_lop1", "z_lop2"},
     {{"pole1.lop1", {1, 2, 5}}, {"pole2.lop2", {1, 4, 5}}},
     true},
    {26, "lvl_426", 11, 6, {"z_wc", "z_her"}, {}, true},
    {5, "lvl_405", 7, 4, {"z_her", "z_pauk", "z_skov"}, {{"skov", {1, 7}}}, true},
    {17, "lvl_417", 6, 3, {"z_her"}, {}, true},
    {25, "lvl_425", 5, 4, {"z_her"}, {{"her", {1, 4, 5}}}, true},
};

class TapSceneAssetsTest : public levels_test::LevelFixture {
  protected:
    // Inside the stage of the usual window and below the in-level bar.
    bool playable(rt::Rect r) {
        // The edges count as inside: with the bar 70 high, a rectangle whose top is at 70 passes
        // and one at 69 fails.
        return r.x >= 0 && r.y >= BAR_HEIGHT && r.x + r.width <= stage().width() &&
               r.y + r.height <= stage().height();
    }
    static constexpr double BAR_HEIGHT = 70;
};

TEST_F(TapSceneAssetsTest, EveryFrameHoldsItsZonesChildrenAndAHintThatLetsPressesThrough) {
    for (const Scene& s : SCENES) {
        SCOPED_TRACE(s.symbol);
        auto scene = game::makeLevel(s.classNumber, *layer);
        ASSERT_NE(scene, nullptr);
        rt::Clip* sprite = clip(s.symbol);
        ASSERT_NE(sprite, nullptr);
        // Checked before the loop, which steps through the frames by the row's count.
        ASSERT_EQ(sprite->totalFrames(), s.frames);
        for (int f = 1; f <= s.frames; ++f) {
            sprite->gotoAndStop(f);
            ASSERT_NE(sprite->lookup("hint"), nullptr) << "frame " << f;
            // The background takes presses over the whole stage.
            for (rt::Point corner :
                 {rt::Point{1, 1}, rt::Point{stage().width() - 1, stage().height() - 1}})
                EXPECT_NE(rt::hitTarget(stage(), corner), nullptr) << "frame " << f;
            // Each zone is there and takes the press at its centre, whatever the picture shows.
            for (const char* name : s.zones) {
                rt::DisplayObject* zone = sprite->lookup(name);
                ASSERT_NE(zone, nullptr) << name << " on frame " << f;
                rt::Rect r = *zone->stageBounds();
                // Asks for the zone itself, not just for any target, so a picture, the hint or
                // another zone lying over its centre fails the test. A zone at x 100 that is 60
                // wide is pressed at x 130.
                EXPECT_EQ(rt::hitTarget(stage(), {r.x + r.width / 2, r.y + r.height / 2}), zone)
                    << name << " on frame " << f;
                // A zone as wide as the stage is let off, since it may take presses over the whole
                // picture, the strip under the bar included.
                if (s.inWindow && r.width < stage().width()) {
                    EXPECT_TRUE(playable(r)) << name;
                }
            }
        }
        for (const Child& c : s.children)
            for (int f : c.frames) {
                // Each listed frame is shown before the lookup, because a child may be missing
                // from the others. For her_toi in scene 14 only frame 3 is tried.
                sprite->gotoAndStop(f);
                EXPECT_NE(sprite->find<rt::Clip>(c.name), nullptr) << c.name << " on frame " << f;
            }
        // The hint is fetched after the return to frame 1, and the scene stays on that frame while
        // the hint's own frames are stepped through.
        sprite->gotoAndStop(1);

        auto* hint = sprite->find<rt::Clip>("hint");
        ASSERT_EQ(hint->totalFrames(), s.hintFrames);
        // Starts at 2 because the hint is off on its first frame.
        for (int f = 2; f <= s.hintFrames; ++f) {
            hint->gotoAndStop(f);
            EXPECT_NE(hint->symbol().labelAt(f), nullptr) << "hint frame " << f;
            rt::Rect h = *hint->stageBounds();
            if (s.inWindow) {
                EXPECT_TRUE(playable(h)) << "hint frame " << f;
            }
            // Presses a point 5 px in from the hint's top left corner. The target found must be
            // neither the hint nor anything inside it, so a shown hint never blocks the scene at
            // that point.
            EXPECT_FALSE(hint->contains(rt::hitTarget(stage(), {h.x + 5, h.y + 5})));
        }
        scene->destroy();
    }
}

// A frog keeps both figures through its colour changes, so a pose set on one stays.
TEST_F(TapSceneAssetsTest, EveryFrameOfAFrogHoldsBothFigures) {
    auto scene = game::makeLevel(8, *layer);
    ASSERT_NE(scene, nullptr);
    rt::Clip* frog = clip("lvl_408.frog1");
    rt::Clip* fr1 = frog->find<rt::Clip>("fr1");
    rt::Clip* fr2 = frog->find<rt::Clip>("fr2");
    ASSERT_NE(fr1, nullptr);
    ASSERT_NE(fr2, nullptr);
    // Poses one figure before the frog plays. The pose must still be 3 at the end, which would
    // fail if a colour change made the figure anew.
    fr1->gotoAndStop(3);
    // Played through both of its colour changes, frame by frame.
    frog->gotoAndPlay(2);
    // From frame 2 the frog reaches 20 after 18 steps and must stop there. After the 31st step it
    // is sent on from 21, and the 29 steps left are more than the 18 it needs to reach 39, where
    // it must stop again.
    for (int i = 0; i < 60; ++i) {
        // Compares addresses, so a new figure under the same name would fail as a missing one
        // does.
        EXPECT_EQ(frog->find<rt::Clip>("fr1"), fr1) << "frame " << frog->currentFrame();
        EXPECT_EQ(frog->find<rt::Clip>("fr2"), fr2) << "frame " << frog->currentFrame();
        frog->advance();
        if (i == 30) {
            EXPECT_EQ(frog->currentFrame(), 20);
            EXPECT_FALSE(frog->isPlaying());
            frog->gotoAndPlay(21);
        }
    }
    EXPECT_EQ(frog->currentFrame(), 39);
    EXPECT_FALSE(frog->isPlaying());
    EXPECT_EQ(fr1->currentFrame(), 3);
    // Both figures need at least four frames, so poses up to 4 can be set on either.
    EXPECT_GE(fr1->totalFrames(), 4);
    EXPECT_GE(fr2->totalFrames(), 4);
    scene->destroy();
}

}  // namespace
