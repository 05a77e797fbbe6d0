#include "app/program.h"

#include <unistd.h>

#include <cstdlib>
#include <iostream>
#include <random>

#include "app/game_host.h"
#include "app/media_loader.h"
#include "sdk/nativeextensions/sdk/hexarind.h"
#include "standins/ads/ads_standin.h"
#include "standins/gameservice/gameservice_standin.h"
#include "standins/sdk/sdk_standin.h"

namespace app {

std::filesystem::path executableDir() {
    std::error_code ec;
    // On Linux this link leads to the running binary; when it cannot be read, the current
    // directory is used.
    auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (ec) return std::filesystem::current_path();
    return exe.parent_path();
}

std::filesystem::path assetsDir() {
    const char* override = std::getenv("PXM2_ASSETS");
    // A variable set to an empty text counts as unset.
    if (override != nullptr && *override != '\0') return override;
    return executableDir() / "assets";
}

namespace {

rt::ContextOptions contextOptions(const Options& options, std::ostream* traceOut) {
    rt::ContextOptions c;
    c.assetsDir = assetsDir();
    c.dataDir = options.dataDir ? *options.dataDir : rt::Storage::defaultDataDir();
    c.system.persona = options.platform;
    c.system.language = options.lang.value_or("");
    c.system.date = options.date;
    c.system.launchLinks = !options.headless;
    // The media module is loaded when a picture is decoded, not when the context is made; a failed
    // load gives null with the reason in error.
    c.system.decodePicture = [](const std::filesystem::path& file, std::string& error) {
        const MediaModule* media = loadMediaModule(error);
        return media != nullptr ? media->decodePicture(file, error) : nullptr;
    };
    c.screenWidth = options.screenWidth;
    c.screenHeight = options.screenHeight;
    c.seed = options.seedGiven ? options.seed : std::random_device{}();
    c.traceOut = traceOut;
    return c;
}

standins::sdk::SdkStandInOptions sdkOptions(const Options& options) {
    standins::sdk::SdkStandInOptions s;
    s.age = options.age;
    s.privacy = options.privacy;
    s.remoteConfig = options.remoteConfig;
    s.dataFiles = assetsDir() / "native" / "sdk";
    if (options.seedGiven) s.seed = options.seed;
    s.askPlayer = !options.headless;
    return s;
}

}  // namespace

Program::Program(const Options& options, std::ostream* traceOut) {
    resetGameStatics();
    sdk::Hexarind::ResetStatics();
    context_ = std::make_unique<rt::Context>(contextOptions(options, traceOut));
    standins::sdk::installSdkStandIn(context_->native(), sdkOptions(options));
    standins::gameservice::installGameServiceStandIn(
        {options.signin.value_or("accept") != "refuse"});
    standins::ads::installAdStandIns();
    root_ = createGameRoot();
    context_->stage().addChildAt(root_, 0);
    if (options.lang) {
        // An unknown language leads to a note on the error stream, and the program goes on.
        if (auto note = unknownLanguageNote(*options.lang, context_->system().language()))
            std::cerr << "pxm2: " << *note << '\n';
    }
}

Program::~Program() {
    // The game's statics may hold nodes and channels; they go while the runtime still stands.
    root_.reset();
    resetGameStatics();
    sdk::Hexarind::ResetStatics();
    context_.reset();
}

nlohmann::json Program::state() const {
    return gameState();
}

}  // namespace app
