#include "app/media/window_sound.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <functional>
#include <numbers>

#include "runtime/assets.h"

namespace app {

namespace {

constexpr int SAMPLE_RATE = 22050;
constexpr int CHANNEL_BLOCK = 32;
constexpr double BEEP_SECONDS = 0.15;
// One beep per loop of a sound, so music beeps rarely; still longer sounds beep again after this
// long (the game ends every sound on time either way).
constexpr double LONGEST_TONE = 30.0;
constexpr int NOTES = 24;  // two octaves up from A3

}  // namespace

double tonePitch(std::string_view name) {
    // The last run of digits: "snd_12" and "fx12" are the same note.
    auto end = std::find_if(name.rbegin(), name.rend(),
                            [](char c) { return std::isdigit(static_cast<unsigned char>(c)); });
    long note = 0;
    if (end != name.rend()) {
        auto begin = std::find_if_not(
            end, name.rend(), [](char c) { return std::isdigit(static_cast<unsigned char>(c)); });
        std::string digits(begin.base(), end.base());
        if (digits.size() > 6) digits = digits.substr(digits.size() - 6);
        note = std::stol(digits);
    } else {
        note = static_cast<long>(std::hash<std::string_view>{}(name) % NOTES);
    }
    return 220.0 * std::pow(2.0, static_cast<double>(note % NOTES) / 12.0);
}

std::vector<std::int16_t> toneSamples(double pitch, double seconds, int sampleRate) {
    auto total = static_cast<std::size_t>(
        std::lround(std::clamp(seconds, BEEP_SECONDS, LONGEST_TONE) * sampleRate));
    auto beep = std::min(total, static_cast<std::size_t>(BEEP_SECONDS * sampleRate));
    std::vector<std::int16_t> samples(total, 0);
    const double fade = 0.01 * sampleRate;  // soft edges, no clicks
    for (std::size_t i = 0; i < beep; ++i) {
        double edge =
            std::min({1.0, static_cast<double>(i) / fade, static_cast<double>(beep - i) / fade});
        double wave = std::sin(2 * std::numbers::pi * pitch * static_cast<double>(i) / sampleRate);
        samples[i] = static_cast<std::int16_t>(std::lround(wave * edge * 8000));
    }
    return samples;
}

std::unique_ptr<MixerSound> MixerSound::open(std::string& why) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        why = SDL_GetError();
        return nullptr;
    }
    // No changes allowed: SDL converts to the device, so our samples keep this format.
    if (Mix_OpenAudioDevice(SAMPLE_RATE, AUDIO_S16SYS, 1, 1024, nullptr, 0) != 0) {
        why = Mix_GetError();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    Mix_AllocateChannels(CHANNEL_BLOCK);
    return std::unique_ptr<MixerSound>(new MixerSound(SAMPLE_RATE));
}

MixerSound::MixerSound(int sampleRate) : sampleRate_(sampleRate) {}

MixerSound::~MixerSound() {
    Mix_HaltChannel(-1);
    for (auto& [name, tone] : tones_)
        Mix_FreeChunk(tone.chunk);
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

const MixerSound::Tone* MixerSound::toneFor(const rt::SoundAsset& sound) {
    if (auto it = tones_.find(sound.name); it != tones_.end()) return &it->second;
    Tone tone;
    tone.samples = toneSamples(tonePitch(sound.name), sound.duration, sampleRate_);
    tone.seconds = static_cast<double>(tone.samples.size()) / sampleRate_;
    auto& held = tones_.emplace(sound.name, std::move(tone)).first->second;
    // The chunk points into the samples, which the map keeps in place from now on.
    held.chunk = Mix_QuickLoad_RAW(reinterpret_cast<Uint8*>(held.samples.data()),
                                   static_cast<Uint32>(held.samples.size() * sizeof(std::int16_t)));
    return &held;
}

void MixerSound::applyVolume(const Playing& playing) const {
    Mix_Volume(playing.mixChannel,
               static_cast<int>(std::lround(std::clamp(playing.volume * globalVolume_, 0.0, 1.0) *
                                            MIX_MAX_VOLUME)));
}

void MixerSound::start(int channel, const rt::SoundAsset& sound, int loops, double volume,
                       const std::string&) {
    const Tone* tone = toneFor(sound);
    if (tone == nullptr || tone->chunk == nullptr) return;
    double total = sound.duration * std::max(loops, 1);
    int repeats = std::max(0, static_cast<int>(std::ceil(total / tone->seconds - 1e-6)) - 1);
    int mixChannel = Mix_PlayChannel(-1, tone->chunk, repeats);
    if (mixChannel < 0) {
        // Every mixer channel busy: make room rather than lose the sound.
        Mix_AllocateChannels(Mix_AllocateChannels(-1) + CHANNEL_BLOCK);
        mixChannel = Mix_PlayChannel(-1, tone->chunk, repeats);
        if (mixChannel < 0) return;
    }
    // A mixer channel whose sound finished may have been taken again; it is no longer theirs.
    std::erase_if(playing_,
                  [&](const auto& entry) { return entry.second.mixChannel == mixChannel; });
    Playing& playing = playing_[channel];
    playing = {mixChannel, volume};
    applyVolume(playing);
}

void MixerSound::halt(int channel) {
    auto it = playing_.find(channel);
    if (it == playing_.end()) return;
    Mix_HaltChannel(it->second.mixChannel);
    playing_.erase(it);
}

void MixerSound::stop(int channel, const std::string&) {
    halt(channel);
}

void MixerSound::ended(int channel) {
    halt(channel);
}

void MixerSound::setVolume(int channel, double volume) {
    auto it = playing_.find(channel);
    if (it == playing_.end()) return;
    it->second.volume = volume;
    applyVolume(it->second);
}

void MixerSound::setGlobalVolume(double volume) {
    globalVolume_ = volume;
    for (const auto& [channel, playing] : playing_)
        applyVolume(playing);
}

}  // namespace app
