#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <ostream>
#include <random>
#include <string>
#include <vector>

#include "runtime/assets.h"
#include "runtime/clip.h"
#include "runtime/display.h"
#include "runtime/frame_registry.h"
#include "runtime/image.h"
#include "runtime/native.h"
#include "runtime/packages.h"
#include "runtime/sound.h"
#include "runtime/store.h"
#include "runtime/system.h"
#include "runtime/trace.h"

namespace rt {

// The logical stage of an aspect class: the reference size of the class that a full-screen
// size falls in (1024x768, 960x640, 1280x800, 800x480, 1280x720, 1136x800 for 1 to 6).
struct StageSpace {
    int aspectClass = 1;
    double width = 1024;
    double height = 768;
};
int aspectClassFor(double width, double height);
StageSpace stageSpaceFor(double width, double height);

struct ContextOptions {
    std::filesystem::path assetsDir;  // empty: start with an empty library
    std::filesystem::path dataDir;    // empty: a fresh temporary directory
    SystemOptions system;
    int screenWidth = 1280;
    int screenHeight = 720;
    std::uint64_t seed = 1;
    std::ostream* traceOut = nullptr;
};

// Everything the game reaches of the phone runtime, set up once at start. There is one at a
// time; statics of the game reach it through current(). The runtime's own classes do not: the
// context hands them what they need (dispatch hooks, a clip library).
class Context {
  public:
    explicit Context(ContextOptions options = {});
    ~Context();
    Context(const Context&) = delete;
    Context& operator=(const Context&) = delete;

    static Context& current();
    static Context* tryCurrent();

    Stage& stage() { return *stage_; }
    AssetLibrary& assets() { return assets_; }
    FrameActions& frameActions() { return frameActions_; }
    // What clips are made from here.
    ClipLibrary clips() { return {assets_, frameActions_}; }
    FrameRegistry& frames() { return frames_; }
    Trace& trace() { return trace_; }
    // Application-level events: key-down, activate, deactivate, invoke.
    EventDispatcher& application() { return *application_; }
    System& system() { return *system_; }
    SoundMixer& sound() { return *sound_; }
    Storage& storage() { return *storage_; }
    NativeHost& native() { return native_; }
    Packages& packages() { return packages_; }
    PictureCache& pictures() { return pictures_; }
    const StageSpace& stageSpace() const { return space_; }

    // Queues something to happen at the start of the next slot, in arrival order.
    void post(std::function<void()> happening);
    // One slot: queued happenings first (also at frame rate 0); then, when the frame rate is
    // above 0, every playing clip on stage advances a frame and the per-frame event goes out.
    void runSlot();
    std::uint64_t slots() const { return slots_; }
    std::uint64_t frames_run() const { return framesRun_; }

    // A uniform random number in [0, 1) from the seeded source.
    double random();

  private:
    // Makes the context the current one and installs what the runtime's classes reach for,
    // for as long as it lives (also when the rest of the start-up throws); then puts back what
    // was there before.
    class Installed {
      public:
        Installed(Context* context, FrameRegistry* frames, Trace* trace);
        ~Installed();
        Installed(const Installed&) = delete;
        Installed& operator=(const Installed&) = delete;

      private:
        Context* previous_;
        DispatchHooks previousHooks_;
        std::uint64_t previousNames_;
    };

    static Context* current_;
    Installed installed_;
    ContextOptions options_;
    std::optional<std::filesystem::path> tempDir_;
    StageSpace space_;
    Trace trace_;
    AssetLibrary assets_;
    FrameActions frameActions_{&trace_};
    FrameRegistry frames_;
    NativeHost native_;
    Packages packages_;
    PictureCache pictures_;
    std::unique_ptr<System> system_;
    std::unique_ptr<Storage> storage_;
    std::unique_ptr<SoundMixer> sound_;
    std::shared_ptr<EventDispatcher> application_;
    std::shared_ptr<Stage> stage_;
    std::vector<std::function<void()>> queue_;
    std::vector<std::function<void()>> due_;  // the slot's share of the queue
    std::mt19937_64 random_;
    std::uint64_t slots_ = 0;
    std::uint64_t framesRun_ = 0;
};

}  // namespace rt
