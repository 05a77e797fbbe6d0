/*
 * Checks the game's sound on its three static channels: soundCh for music, soundCh2 for loops and
 * soundCh3 for sounds that play once. Numbers are turned into sound names by lookup tables, and
 * starts and stops are read from the trace, where the last word tells the kind of sound. Volumes
 * are read from the channels themselves. Muting takes two steps in order: PhisicConstants::SOUND
 * is set, then CHANGE_SOUND carries it to the channels.
 */
#include "game/state/zvuki.h"

#include "game/state/phisic_constants.h"
#include "game/state/state_fixture.h"
#include "runtime/context.h"

namespace {

using game::PhisicConstants;
using game::Zvuki;
using state_test::StateFixture;

class ZvukiTest : public StateFixture {
  protected:
    // Drops the lines left by set-up, so a test sees only the sounds it caused.
    ZvukiTest() { takeTrace(); }
    using Lines = std::vector<std::string>;
};

TEST_F(ZvukiTest, EverySoundOfTheTablesIsInTheLibrary) {
    int named = 0;
    // The sweep goes below zero and far up to meet numbers that have no entry; those give an empty
    // name and are skipped.
    for (int n = -5; n < 1000; ++n) {
        for (const std::string& name :
             {Zvuki::promoName(n), Zvuki::effectName(n), Zvuki::loopName(n), Zvuki::onceName(n),
              Zvuki::musicName(n)}) {
            if (name.empty()) continue;
            ++named;
            EXPECT_NE(context().assets().sound(name), nullptr) << n << " " << name;
        }
    }
    // A lost table entry would give an empty name and be skipped without complaint, so the total
    // of 231 is checked too.
    EXPECT_EQ(named, 5 + 155 + 6 + 40 + 25);
}

TEST_F(ZvukiTest, MenuMusicDoesNotRestartItself) {
    Zvuki::MAIN_MENU_MUSIC();
    Zvuki::MAIN_MENU_MUSIC();
    EXPECT_EQ(takeTrace(), Lines{"sound menu_track music"});
}

TEST_F(ZvukiTest, StoppedMusicStartsAgainWithTheSameNumber) {
    Zvuki::CHANGE_FON_MUSIC(402);
    Zvuki::STOP_MUSIC();
    // Stopping replaces the remembered number, so the next request for 402 is not taken for music
    // that already plays.
    EXPECT_EQ(Zvuki::nomer, -2);
    Zvuki::CHANGE_FON_MUSIC(402);
    EXPECT_EQ(takeTrace(),
              (Lines{"sound s405_fon music", "stopsound music", "sound s405_fon music"}));
}

TEST_F(ZvukiTest, NewMusicReplacesTheOldAndNegativeNumbersStartNothing) {
    Zvuki::CHANGE_FON_MUSIC(1);
    // This stops track 1 and starts nothing. Track 2 then finds no music to stop, which is why the
    // trace has one stop line and not two.
    Zvuki::CHANGE_FON_MUSIC(-1);
    Zvuki::CHANGE_FON_MUSIC(2);
    EXPECT_EQ(takeTrace(),
              (Lines{"sound track_game01 music", "stopsound music", "sound track_game02 music"}));
}

TEST_F(ZvukiTest, GameMusicFollowsThePlayPosition) {
    PhisicConstants::CURRENT_LEVEL = 1;  // scene 31
    Zvuki::GAME_MUSIC();
    PhisicConstants::CURRENT_LEVEL = 5;  // scene 35, the same track plays on
    Zvuki::GAME_MUSIC();
    PhisicConstants::CURRENT_LEVEL = 2;  // scene 7
    Zvuki::GAME_MUSIC();
    // Position 0 has no scene, and the music of the last one is left playing: no stop line
    // follows.
    PhisicConstants::CURRENT_LEVEL = 0;
    Zvuki::GAME_MUSIC();
    EXPECT_EQ(takeTrace(),
              (Lines{"sound track_game03 music", "stopsound music", "sound s407_fon music"}));
}

TEST_F(ZvukiTest, InterfaceSoundsAndEffectsOnlyWhileTheSwitchIsOn) {
    Zvuki::PLAY_PROMO(1);
    Zvuki::PLAY_PXM2(155);
    // 155 still names an effect, while 156 and interface sound 2 name none and leave no line.
    Zvuki::PLAY_PXM2(156);
    Zvuki::PLAY_PROMO(2);
    PhisicConstants::SOUND = false;
    Zvuki::PLAY_PROMO(1);
    Zvuki::PLAY_PXM2(1);
    EXPECT_EQ(takeTrace(), (Lines{"sound click fx", "sound s418_hrap2 fx"}));
}

TEST_F(ZvukiTest, OnceSoundReplacesTheOneThatPlays) {
    Zvuki::DOP_CH_3(439);
    Zvuki::DOP_CH_3(401);
    Zvuki::STOP_3();
    // The channel is already silent, so this second stop adds no line.
    Zvuki::STOP_3();
    EXPECT_EQ(takeTrace(), (Lines{"sound s435_final once", "stopsound once",
                                  "sound s404_holod once", "stopsound once"}));
}

TEST_F(ZvukiTest, StoppingAnEndedChannelDoesNothing) {
    Zvuki::DOP_CH_3(401);
    slots(60);  // it lasts one second
    takeTrace();
    // The once channel ran out by itself and the other two were never started, so none of the
    // stops has anything to report.
    Zvuki::STOP_3();
    Zvuki::STOP_GAME_DOP_CH();
    Zvuki::STOP_MUSIC();
    EXPECT_TRUE(takeTrace().empty());
}

TEST_F(ZvukiTest, LoopStartedWhileMutedIsHeardWhenTheSwitchComesOn) {
    PhisicConstants::SOUND = false;
    Zvuki::CHANGE_SOUND();
    // While muted a loop is started at volume 0, unlike the short effects, which are dropped. A
    // loop goes on, so it has to be there when the sound returns.
    Zvuki::GAME_DOP_CH(401);
    ASSERT_TRUE(Zvuki::soundCh2);
    EXPECT_EQ(takeTrace(), Lines{"sound s412_moyka loop"});
    EXPECT_EQ(Zvuki::soundCh2->volume(), 0);
    slots(10);
    PhisicConstants::SOUND = true;
    Zvuki::CHANGE_SOUND();
    EXPECT_EQ(Zvuki::soundCh2->volume(), 1);
    EXPECT_TRUE(Zvuki::soundCh2->playing());
    EXPECT_TRUE(takeTrace().empty());  // the same loop, not a fresh one
}

TEST_F(ZvukiTest, TheSwitchMutesEveryChannel) {
    Zvuki::MAIN_MENU_MUSIC();
    Zvuki::GAME_DOP_CH(402);
    Zvuki::DOP_CH_3(410);
    PhisicConstants::SOUND = false;
    Zvuki::CHANGE_SOUND();
    for (const auto& channel : {Zvuki::soundCh, Zvuki::soundCh2, Zvuki::soundCh3}) {
        ASSERT_TRUE(channel);
        // Muting changes the volume alone; the sounds run on and keep their place.
        EXPECT_TRUE(channel->playing());
        EXPECT_EQ(channel->volume(), 0) << channel->label();
    }
    Zvuki::STOP_M();
    PhisicConstants::SOUND = true;
    // Setting SOUND touches no channel until CHANGE_SOUND runs. That call then also lifts the
    // music volume that STOP_M took to 0.
    EXPECT_EQ(Zvuki::soundCh->volume(), 0);
    Zvuki::CHANGE_SOUND();
    for (const auto& channel : {Zvuki::soundCh, Zvuki::soundCh2, Zvuki::soundCh3})
        EXPECT_EQ(channel->volume(), 1) << channel->label();
}

TEST_F(ZvukiTest, BackgroundVolumeReachesMusicStartedMeanwhile) {
    // No music plays yet. The zero volume is remembered and given to the track that starts next.
    Zvuki::STOP_M();
    Zvuki::CHANGE_FON_MUSIC(3);
    ASSERT_TRUE(Zvuki::soundCh);
    EXPECT_EQ(Zvuki::soundCh->volume(), 0);
}

}  // namespace
