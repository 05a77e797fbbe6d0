#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include <SDL_mixer.h>

#include "app/media/window_sound.h"
#include "runtime/assets.h"

namespace {

TEST(ToneTest, PitchFollowsTheNumberInTheName) {
    EXPECT_DOUBLE_EQ(app::tonePitch("snd_12"), app::tonePitch("12"));
    EXPECT_DOUBLE_EQ(app::tonePitch("fx12"), app::tonePitch("music12"));
    EXPECT_NE(app::tonePitch("snd_12"), app::tonePitch("snd_13"));
    EXPECT_DOUBLE_EQ(app::tonePitch("s0"), 220);
    EXPECT_NEAR(app::tonePitch("s12"), 440, 1e-9);
    // A name without a number still has an audible note, the same every time.
    double plain = app::tonePitch("click");
    EXPECT_DOUBLE_EQ(plain, app::tonePitch("click"));
    EXPECT_GE(plain, 220);
    EXPECT_LT(plain, 880);
    // A long number does not overflow.
    EXPECT_GE(app::tonePitch("s99999999999999999999"), 220);
}

TEST(ToneTest, ABeepThenSilenceUpToTheSoundsLength) {
    auto samples = app::toneSamples(440, 1.0, 1000);
    ASSERT_EQ(samples.size(), 1000u);
    EXPECT_TRUE(std::any_of(samples.begin(), samples.begin() + 150,
                            [](auto s) { return std::abs(s) > 1000; }));
    EXPECT_TRUE(std::all_of(samples.begin() + 150, samples.end(), [](auto s) { return s == 0; }));
    // Starts and ends softly.
    EXPECT_EQ(samples.front(), 0);
    EXPECT_LT(std::abs(samples[149]), 1000);
    // Very short and very long sounds are held to playable lengths.
    EXPECT_EQ(app::toneSamples(440, 0.01, 1000).size(), 150u);
    EXPECT_EQ(app::toneSamples(440, 600, 1000).size(), 30000u);
}

TEST(MixerSoundTest, PlaysStopsAndEndsOnTheDummyDevice) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    std::string why;
    auto mixer = app::MixerSound::open(why);
    ASSERT_TRUE(mixer) << why;
    rt::SoundAsset sound{"snd_3", 0.5};
    mixer->start(1, sound, 3, 0.5, "loop");
    mixer->start(2, sound, 1, 1, "fx");
    EXPECT_EQ(Mix_Playing(-1), 2);
    mixer->setVolume(1, 0.2);
    mixer->setGlobalVolume(0.5);
    mixer->stop(1, "loop");
    EXPECT_EQ(Mix_Playing(-1), 1);
    mixer->stop(1, "loop");  // stopping twice is harmless
    mixer->ended(7);         // a channel it never played
    mixer->setVolume(7, 1);
    EXPECT_EQ(Mix_Playing(-1), 1);
    // Game time ended it: the device stops it too.
    mixer->ended(2);
    EXPECT_EQ(Mix_Playing(-1), 0);
}

}  // namespace

namespace {

TEST(MixerSoundTest, NoAudioDeviceGivesNoBackendAndAReason) {
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    std::string why;
    EXPECT_EQ(app::MixerSound::open(why), nullptr);
    EXPECT_FALSE(why.empty());
    setenv("SDL_AUDIODRIVER", "dummy", 1);
}

}  // namespace
