#include "runtime/context.h"

#include <cmath>
#include <cstdlib>
#include <stdexcept>

namespace rt {

Context* Context::current_ = nullptr;

namespace {

// Each aspect class takes the screens whose longer side over their shorter one, in whole
// hundredths rounded down, lies in its band; the bands gather the devices around each
// reference size, and a screen in none of them (4:3 among them) is class 1.
struct AspectClass {
    int number;
    double width, height;  // the reference size, the stage's logical size
    int lowest, highest;   // the band of ratios, in hundredths
};

constexpr AspectClass kDefaultClass{1, 1024, 768, 133, 133};  // 4:3
constexpr AspectClass kAspectClasses[] = {
    {2, 960, 640, 148, 158},   // about 3:2
    {3, 1280, 800, 159, 164},  // about 16:10
    {4, 800, 480, 165, 174},   // about 5:3
    {5, 1280, 720, 175, 205},  // 16:9, and the longer phones up to about 2:1
    {6, 1136, 800, 142, 142},  // that one size alone
};

const AspectClass& aspectClassOf(double width, double height) {
    if (width <= 0 || height <= 0) return kDefaultClass;
    double longer = std::max(width, height), shorter = std::min(width, height);
    int ratio = static_cast<int>(std::floor(100 * longer / shorter));
    for (const AspectClass& c : kAspectClasses)
        if (ratio >= c.lowest && ratio <= c.highest) return c;
    return kDefaultClass;
}

}  // namespace

int aspectClassFor(double width, double height) {
    return aspectClassOf(width, height).number;
}

StageSpace stageSpaceFor(double width, double height) {
    const AspectClass& c = aspectClassOf(width, height);
    return {c.number, c.width, c.height};
}

namespace {

std::filesystem::path makeTempDir() {
    std::string pattern = (std::filesystem::temp_directory_path() / "pxm2-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr)
        throw std::runtime_error("cannot make a temporary directory");
    return pattern;
}

}  // namespace

Context::Installed::Installed(Context* context, FrameRegistry* frames, Trace* trace)
    : previous_(current_),
      previousHooks_(EventDispatcher::installHooks({frames, trace})),
      previousNames_(DisplayObject::generatedNames()) {
    current_ = context;
    DisplayObject::restartGeneratedNames();
}

Context::Installed::~Installed() {
    DisplayObject::restartGeneratedNames(previousNames_);
    EventDispatcher::installHooks(previousHooks_);
    current_ = previous_;
}

Context::Context(ContextOptions options)
    : installed_(this, &frames_, &trace_), options_(std::move(options)) {
    trace_.setOutput(options_.traceOut);
    random_.seed(options_.seed);
    space_ = stageSpaceFor(options_.screenWidth, options_.screenHeight);
    if (!options_.assetsDir.empty()) assets_.loadDirectory(options_.assetsDir);
    std::filesystem::path dataDir = options_.dataDir;
    if (dataDir.empty()) {
        tempDir_ = makeTempDir();
        dataDir = *tempDir_;
    }
    system_ = std::make_unique<System>(options_.system);
    storage_ = std::make_unique<Storage>(dataDir);
    sound_ = std::make_unique<SoundMixer>(assets_, std::make_unique<RecordingSoundBackend>());
    application_ = std::make_shared<EventDispatcher>();
    stage_ = std::make_shared<Stage>(space_.width, space_.height);
    stage_->fullScreenWidth = options_.screenWidth;
    stage_->fullScreenHeight = options_.screenHeight;
}

Context::~Context() {
    // The tree goes first: its nodes unregister from the frame registry as they go.
    queue_.clear();
    stage_->removeChildren();
    stage_.reset();
    application_.reset();
    sound_.reset();
    packages_.clear();
    if (tempDir_) {
        std::error_code ec;
        std::filesystem::remove_all(*tempDir_, ec);
    }
}

Context& Context::current() {
    if (current_ == nullptr) throw std::logic_error("no runtime context");
    return *current_;
}

Context* Context::tryCurrent() {
    return current_;
}

void Context::post(std::function<void()> happening) {
    queue_.push_back(std::move(happening));
}

void Context::runSlot() {
    ++slots_;
    // However many save points fall in one slot, each store is written once, at its end.
    const Storage::WriteHold saves = storage_->holdWrites();
    // Only what was queued before this slot; what these raise waits for the next one. (The
    // two lists trade places, so neither is made anew.)
    due_.clear();
    due_.swap(queue_);
    for (auto& happening : due_) {
        try {
            happening();
        } catch (const std::exception& error) {
            reportUncaught(error.what());
        }
    }
    due_.clear();
    if (stage_->frameRate <= 0) return;
    ++framesRun_;
    stage_->advanceClips();
    frames_.broadcast();
    sound_->advance(1.0 / 50);
}

double Context::random() {
    return std::uniform_real_distribution<double>(0.0, 1.0)(random_);
}

}  // namespace rt
