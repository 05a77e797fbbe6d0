/*
 * Tests the sound mixer and its channels against a backend that records the calls it gets. A
 * sound's length comes from the asset list and is counted in game time, that is, in slots at the
 * stage's frame rate, so a channel ends without any real playback. Playing, stopping and volume
 * changes go from the mixer or the channel to the backend, and the tests compare the trace, the
 * spy's list and the channel's own state.
 */
#include "runtime/sound.h"

#include "support/runtime_fixture.h"

namespace {

// Writes down what reaches the backend besides the trace lines.
struct BackendCalls {
    std::vector<std::string> calls;
};

// Adds a list of calls to the recording backend. Stopping is not overridden, so it shows up in the
// trace but not in the list.
class SpyBackend : public rt::RecordingSoundBackend {
  public:
    explicit SpyBackend(BackendCalls& log) : log_(log) {}
    void start(int channel, const rt::SoundAsset& sound, int loops, double volume,
               const std::string& label) override {
        // The base class writes the "sound" trace line; without this call the trace comparisons
        // below would lose it.
        RecordingSoundBackend::start(channel, sound, loops, volume, label);
        log_.calls.push_back("start " + sound.name + " loops=" + std::to_string(loops) +
                             " volume=" + rt::formatNumber(volume));
    }
    void ended(int) override { log_.calls.push_back("ended"); }
    void setVolume(int, double volume) override {
        log_.calls.push_back("volume " + rt::formatNumber(volume));
    }
    void setGlobalVolume(double volume) override {
        log_.calls.push_back("global " + rt::formatNumber(volume));
    }

  private:
    // The mixer owns the backend, so the list lives outside it, in the fixture, where the tests
    // can read and clear it.
    BackendCalls& log_;
};

class SoundTest : public testing_support::RuntimeFixture {
  protected:
    SoundTest() {
        // Lengths are in seconds. At the 50 frames a second set below, "click" lasts 0.1 * 50 = 5
        // frames, "track" 100 and "s401_jump1" 25.
        addAssets(R"({"sounds": {"click": 0.1, "track": 2, "s401_jump1": 0.5}})");
        context().sound().setBackend(std::make_unique<SpyBackend>(backend_));
        stage().frameRate = 50;
    }
    rt::SoundMixer& mixer() { return context().sound(); }

    BackendCalls backend_;
};

TEST_F(SoundTest, AChannelEndsByItselfInGameTimeAfterItsLoops) {
    struct Case {
        const char* sound;
        int loops;
        int frames;  // 50 a second
    };
    // Frames are length times loops times 50: three clicks take 15, and two jumps 2 * 0.5 * 50 =
    // 50. A loop count of 0 still plays once, and a sound missing from the list counts as one
    // second.
    const Case cases[] = {
        {"click", 1, 5},       {"click", 3, 15},    {"click", 0, 5},  // at least once
        {"s401_jump1", 2, 50}, {"unlisted", 1, 50},                   // one second when not listed
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.sound) + " x" + std::to_string(c.loops));
        auto channel = mixer().play(c.sound, c.loops, "once");
        ASSERT_TRUE(channel);
        // One frame before its end the channel must still play, and the next slot must end it,
        // which pins the length to the exact frame.
        slots(c.frames - 1);
        EXPECT_TRUE(channel->playing());
        slots(1);
        EXPECT_FALSE(channel->playing());
        EXPECT_TRUE(mixer().active().empty());
    }
}

TEST_F(SoundTest, GameTimeStandsStillWhileTheFrameRateIsZero) {
    auto channel = mixer().play("click", 1, "once");
    stage().frameRate = 0;
    // A hundred slots would be enough to end the sound twenty times over, but at frame rate zero
    // none of them counts. Once the rate is back, its full 5 frames are still to run.
    slots(100);
    EXPECT_TRUE(channel->playing());
    stage().frameRate = 50;
    slots(5);
    EXPECT_FALSE(channel->playing());
}

TEST_F(SoundTest, PlayAndStopAreTracedWithTheCallersLabel) {
    auto music = mixer().play("track", 1000, "music");
    auto fx = mixer().play("click", 1, "fx");
    music->stop();
    // Starting traces the sound and the label, stopping the label alone. The volume is 1 when the
    // caller gives none, as the last check shows.
    EXPECT_EQ(takeTrace(),
              (std::vector<std::string>{"sound track music", "sound click fx", "stopsound music"}));
    EXPECT_FALSE(music->playing());
    EXPECT_TRUE(fx->playing());
    EXPECT_EQ(backend_.calls[0], "start track loops=1000 volume=1");
}

TEST_F(SoundTest, StoppingAChannelThatEndedOrIsIdleOrWasStoppedDoesNothing) {
    auto ended = mixer().play("click", 1, "once");
    auto stopped = mixer().play("track", 1, "loop");
    stopped->stop();
    slots(5);
    // Makes sure the first channel really ended by itself; otherwise the stop below would be an
    // ordinary one and the test would prove nothing.
    ASSERT_FALSE(ended->playing());
    takeTrace();
    backend_.calls.clear();

    // A channel made without the mixer was never started and has nothing to stop.
    rt::SoundChannel idle;
    idle.stop();
    ended->stop();
    stopped->stop();
    // A channel that has ended must not pass on its volume either, as its number may mean nothing
    // to the backend by now.
    ended->setVolume(0);
    EXPECT_TRUE(takeTrace().empty());
    EXPECT_TRUE(backend_.calls.empty());
}

TEST_F(SoundTest, StopAllStopsWhatPlaysAndOnlyThat) {
    auto a = mixer().play("click", 1, "fx");
    auto b = mixer().play("track", 1000, "music");
    auto c = mixer().play("s401_jump1", 1000, "loop");
    slots(5);  // a has ended
    takeTrace();
    mixer().stopAll();
    // The channel that ended gets no line, and the others are stopped in the order they were
    // started. A second stopAll finds nothing to stop and traces nothing.
    EXPECT_EQ(takeTrace(), (std::vector<std::string>{"stopsound music", "stopsound loop"}));
    EXPECT_FALSE(b->playing());
    EXPECT_FALSE(c->playing());
    EXPECT_TRUE(mixer().active().empty());
    mixer().stopAll();
    EXPECT_TRUE(takeTrace().empty());
}

TEST_F(SoundTest, VolumesReachTheBackendWhileTheChannelPlays) {
    // The fourth argument is the starting volume. Channel volume and global volume reach the
    // backend as separate calls, and neither is multiplied into the other: the channel's 1 arrives
    // as 1 even while the global volume is 0.
    auto channel = mixer().play("track", 1, "music", 0);
    mixer().setGlobalVolume(0);
    channel->setVolume(1);
    mixer().setGlobalVolume(1);
    EXPECT_EQ(backend_.calls, (std::vector<std::string>{"start track loops=1 volume=0", "global 0",
                                                        "volume 1", "global 1"}));
    EXPECT_EQ(channel->volume(), 1);
    EXPECT_EQ(mixer().globalVolume(), 1);
}

TEST_F(SoundTest, TheBackendHearsOfANaturalEnd) {
    // The returned channel is not kept, yet the sound runs to its end, so playing does not depend
    // on the caller holding on to it.
    mixer().play("click", 1, "fx");
    backend_.calls.clear();
    slots(5);
    EXPECT_EQ(backend_.calls, std::vector<std::string>{"ended"});
}

TEST_F(SoundTest, AChannelOutlivingItsMixerIsSafeToStop) {
    auto channel = mixer().play("track", 1000, "music");
    // Destroys the context and with it the mixer, while the test still holds the channel. From
    // then on the channel counts as not playing, and its calls have nothing left to reach.
    context_.reset();
    channel->stop();
    channel->setVolume(0);
    EXPECT_FALSE(channel->playing());
}

}  // namespace
