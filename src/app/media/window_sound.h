#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/sound.h"

struct Mix_Chunk;

namespace app {

// The pitch in hertz of the stand-in tone of a sound: the number in its name picks a note, so a
// number that two sound tables share sounds alike; a name without a number is hashed.
double tonePitch(std::string_view soundName);

// Samples of a stand-in tone: a short beep at the pitch, then silence up to the sound's length,
// so a looping sound repeats at its own pace. Mono, signed 16 bit.
std::vector<std::int16_t> toneSamples(double pitch, double seconds, int sampleRate);

// Plays the runtime's channels through SDL_mixer.
class MixerSound : public rt::SoundBackend {
  public:
    // Opens the audio device; null, with the reason, when there is none.
    static std::unique_ptr<MixerSound> open(std::string& why);
    ~MixerSound() override;
    MixerSound(const MixerSound&) = delete;
    MixerSound& operator=(const MixerSound&) = delete;

    void start(int channel, const rt::SoundAsset& sound, int loops, double volume,
               const std::string& label) override;
    void stop(int channel, const std::string& label) override;
    void ended(int channel) override;
    void setVolume(int channel, double volume) override;
    void setGlobalVolume(double volume) override;

  private:
    struct Tone {
        std::vector<std::int16_t> samples;
        Mix_Chunk* chunk = nullptr;
        double seconds = 0;
    };
    struct Playing {
        int mixChannel = -1;
        double volume = 1;
    };

    MixerSound(int sampleRate);
    const Tone* toneFor(const rt::SoundAsset& sound);
    void halt(int channel);
    void applyVolume(const Playing& playing) const;

    int sampleRate_;
    double globalVolume_ = 1;
    std::map<std::string, Tone, std::less<>> tones_;
    std::map<int, Playing> playing_;  // runtime channel -> mixer channel
};

// Plays nothing: the window's sound when no audio device can be opened.
class SilentSound : public rt::SoundBackend {
  public:
    void start(int, const rt::SoundAsset&, int, double, const std::string&) override {}
    void stop(int, const std::string&) override {}
    void setVolume(int, double) override {}
    void setGlobalVolume(double) override {}
};

}  // namespace app
