/*
 * Plays named sounds for a length counted in game time, and can write their starts and explicit
 * stops to the trace. Playing looks the sound up, makes a channel that the mixer shares with the
 * caller, and starts it on the backend under the channel's id. A channel leaves the mixer's list
 * either by an explicit stop, which calls the backend's stop, or by running out of time, which
 * calls ended instead. Channels point back to their mixer without owning it, so the mixer cuts
 * that link when it is destroyed.
 */
#include "runtime/sound.h"

#include <algorithm>

#include "runtime/assets.h"
#include "runtime/context.h"

namespace rt {

void RecordingSoundBackend::start(int, const SoundAsset& sound, int, double,
                                  const std::string& label) {
    Context::current().trace().line("sound " + sound.name + " " + label);
}

void RecordingSoundBackend::stop(int, const std::string& label) {
    Context::current().trace().line("stopsound " + label);
}

namespace {

class SilentSoundBackend : public SoundBackend {
  public:
    void start(int, const SoundAsset&, int, double, const std::string&) override {}
    void stop(int, const std::string&) override {}
    void setVolume(int, double) override {}
    void setGlobalVolume(double) override {}
};

}  // namespace

SoundChannel::SoundChannel(SoundMixer* mixer, int id, std::string sound, std::string label,
                           double volume, double seconds)
    : mixer_(mixer),
      id_(id),
      sound_(std::move(sound)),
      label_(std::move(label)),
      volume_(volume),
      remaining_(seconds),
      playing_(true) {}

void SoundChannel::stop() {
    if (!playing_ || mixer_ == nullptr) return;
    mixer_->stopChannel(*this);
}

void SoundChannel::setVolume(double volume) {
    // The value is kept even on an idle or finished channel; the backend hears of it only while
    // the sound plays.
    volume_ = volume;
    if (playing_ && mixer_ != nullptr) mixer_->backend_->setVolume(id_, volume);
}

SoundMixer::SoundMixer(const AssetLibrary& library, std::unique_ptr<SoundBackend> backend)
    : library_(library) {
    setBackend(std::move(backend));
}

SoundMixer::~SoundMixer() {
    // Channels the game still holds go quiet and forget the mixer.
    for (auto& channel : channels_) {
        channel->mixer_ = nullptr;
        channel->playing_ = false;
    }
}

void SoundMixer::setBackend(std::unique_ptr<SoundBackend> backend) {
    backend_ = backend ? std::move(backend) : std::make_unique<SilentSoundBackend>();
}

std::shared_ptr<SoundChannel> SoundMixer::play(std::string_view name, int loops,
                                               const std::string& label, double volume) {
    // A sound the library does not list lasts one second.
    const SoundAsset* listed = library_.sound(name);
    SoundAsset sound = listed != nullptr ? *listed : SoundAsset{std::string(name), 1.0};
    // Zero or less counts as one loop: a 2.5 second sound lasts 2.5 seconds with loops 0 and 7.5
    // with loops 3.
    loops = std::max(loops, 1);
    auto channel = std::make_shared<SoundChannel>(this, nextId_++, sound.name, label, volume,
                                                  sound.duration * loops);
    channels_.push_back(channel);
    backend_->start(channel->id_, sound, loops, volume, label);
    return channel;
}

void SoundMixer::stopChannel(SoundChannel& channel) {
    channel.playing_ = false;
    backend_->stop(channel.id_, channel.label_);
    std::erase_if(channels_, [&](const auto& held) { return held.get() == &channel; });
}

void SoundMixer::setGlobalVolume(double volume) {
    globalVolume_ = volume;
    backend_->setGlobalVolume(volume);
}

void SoundMixer::stopAll() {
    // Each stop erases from channels_, which would invalidate a walk over that list itself.
    auto playing = channels_;
    for (auto& channel : playing)
        stopChannel(*channel);
}

void SoundMixer::advance(double seconds) {
    bool anyEnds = false;
    for (auto& channel : channels_) {
        channel->remaining_ -= seconds;
        // The small tolerance absorbs rounding: 1.0 less ten slots of 0.1 leaves about 1e-16, not
        // zero, and would otherwise last one slot too long.
        if (channel->remaining_ <= 1e-9) anyEnds = true;
    }
    // Most slots end nothing; ending calls out to the backend, so it walks a copy.
    if (!anyEnds) return;
    auto playing = channels_;
    for (auto& channel : playing) {
        if (channel->remaining_ > 1e-9) continue;
        // Cleared before the backend is told, so a stop() on this channel from then on does
        // nothing.
        channel->playing_ = false;
        backend_->ended(channel->id_);
        std::erase_if(channels_, [&](const auto& held) { return held == channel; });
    }
}

std::vector<std::shared_ptr<SoundChannel>> SoundMixer::active() const {
    return channels_;
}

}  // namespace rt
