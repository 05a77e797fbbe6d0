#include "runtime/context.h"

#include <cmath>
#include <cstdlib>
#include <stdexcept>

namespace rt {

Context* Context::current_ = nullptr;

int aspectClassFor(double width, double height) {
    if (width <= 0 || height <= 0) return 1;
    double longer = std::max(width, height), shorter = std::min(width, height);
    int r = static_cast<int>(std::floor(100 * longer / shorter));
    if (r == 142) return 6;
    if (r >= 148 && r <= 158) return 2;
    if (r >= 159 && r <= 164) return 3;
    if (r >= 165 && r <= 174) return 4;
    if (r >= 175 && r <= 205) return 5;
    return 1;
}

StageSpace stageSpaceFor(double width, double height) {
    static constexpr double sizes[6][2] = {{1024, 768}, {960, 640},  {1280, 800},
                                           {800, 480},  {1280, 720}, {1136, 800}};
    int cls = aspectClassFor(width, height);
    return {cls, sizes[cls - 1][0], sizes[cls - 1][1]};
}

namespace {

std::filesystem::path makeTempDir() {
    std::string pattern = (std::filesystem::temp_directory_path() / "pxm2-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr)
        throw std::runtime_error("cannot make a temporary directory");
    return pattern;
}

}  // namespace

Context::Context(ContextOptions options) : previous_(current_), options_(std::move(options)) {
    current_ = this;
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
    current_ = previous_;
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
    // Only what was queued before this slot; what these raise waits for the next one.
    std::deque<std::function<void()>> due;
    due.swap(queue_);
    for (auto& happening : due) {
        try {
            happening();
        } catch (const std::exception& error) {
            reportUncaught(error.what());
        }
    }
    if (stage_->frameRate <= 0) return;
    ++framesRun_;
    advanceClips();
    frames_.broadcast();
    sound_->advance(1.0 / 50);
}

void Context::advanceClips() {
    std::vector<std::shared_ptr<Clip>> clips;
    std::function<void(const Container&)> collect = [&](const Container& container) {
        for (const auto& child : container.children()) {
            if (child->kind() == NodeKind::Clip)
                clips.push_back(std::static_pointer_cast<Clip>(child));
            if (auto* inner = dynamic_cast<const Container*>(child.get())) collect(*inner);
        }
    };
    collect(*stage_);
    for (const auto& clip : clips) {
        // A clip that an earlier one's frame took off the stage no longer plays.
        if (clip->isPlaying() && clip->onStage()) {
            try {
                clip->advance();
            } catch (const std::exception& error) {
                reportUncaught(error.what());
            }
        }
    }
}

double Context::random() {
    return std::uniform_real_distribution<double>(0.0, 1.0)(random_);
}

std::string Context::nextInstanceName() {
    return "instance" + std::to_string(++names_);
}

}  // namespace rt
