#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace rt {

class AssetLibrary;
struct SoundAsset;

// Where sounds are really played (SDL_mixer in the window) or written down (tests, driver).
class SoundBackend {
  public:
    virtual ~SoundBackend() = default;
    virtual void start(int channel, const SoundAsset& sound, int loops, double volume,
                       const std::string& label) = 0;
    // Explicitly stopped (not a natural end).
    virtual void stop(int channel, const std::string& label) = 0;
    // The sound ended by itself when its loops were done.
    virtual void ended(int /*channel*/) {}
    virtual void setVolume(int channel, double volume) = 0;
    virtual void setGlobalVolume(double volume) = 0;
};

// Prints "sound NAME LABEL" and "stopsound LABEL" trace lines.
class RecordingSoundBackend : public SoundBackend {
  public:
    void start(int channel, const SoundAsset& sound, int loops, double volume,
               const std::string& label) override;
    void stop(int channel, const std::string& label) override;
    void setVolume(int, double) override {}
    void setGlobalVolume(double) override {}
};

class SoundMixer;

// One playing sound. Stopping an idle channel, or one whose sound has ended, does nothing.
class SoundChannel {
  public:
    // An idle channel: it has played nothing, and stopping it does nothing.
    SoundChannel() = default;
    SoundChannel(SoundMixer* mixer, int id, std::string sound, std::string label, double volume,
                 double seconds);
    void stop();
    void setVolume(double volume);
    double volume() const { return volume_; }
    bool playing() const { return playing_; }
    const std::string& label() const { return label_; }
    const std::string& sound() const { return sound_; }
    int id() const { return id_; }
    double remaining() const { return remaining_; }

  private:
    friend class SoundMixer;
    SoundMixer* mixer_ = nullptr;
    int id_ = 0;
    std::string sound_;
    std::string label_;
    double volume_ = 1;
    double remaining_ = 0;  // seconds of game time until it ends by itself
    bool playing_ = false;
};

// Plays named sounds from the asset library on channels; a global volume over all of them.
class SoundMixer {
  public:
    SoundMixer(const AssetLibrary& library, std::unique_ptr<SoundBackend> backend);
    ~SoundMixer();

    // Null gives a backend that plays nothing.
    void setBackend(std::unique_ptr<SoundBackend> backend);
    SoundBackend& backend() { return *backend_; }

    // Plays a sound `loops` times in a row (at least once) at the channel's volume; it ends
    // by itself in game time after loops x its duration (one second for a sound the library
    // does not list).
    std::shared_ptr<SoundChannel> play(std::string_view name, int loops, const std::string& label,
                                       double volume = 1);
    void setGlobalVolume(double volume);
    double globalVolume() const { return globalVolume_; }
    void stopAll();
    // Game time passes (the runtime calls it once a frame): channels whose loops are done end.
    void advance(double seconds);
    std::vector<std::shared_ptr<SoundChannel>> active() const;

  private:
    friend class SoundChannel;
    void stopChannel(SoundChannel& channel);

    const AssetLibrary& library_;
    std::unique_ptr<SoundBackend> backend_;
    std::vector<std::shared_ptr<SoundChannel>> channels_;
    double globalVolume_ = 1;
    int nextId_ = 1;
};

}  // namespace rt
