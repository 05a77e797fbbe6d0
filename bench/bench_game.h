// A headless run of the whole game for the benchmarks: a fresh data directory (holding a save
// file when one is given), the trace lines thrown away, the driver's answers kept.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "app/driver.h"
#include "app/program.h"

namespace bench {

class BenchGame {
  public:
    explicit BenchGame(const std::string& name, const std::string& save = {})
        : dataDir_(std::filesystem::temp_directory_path() / ("pxm2-bench-" + name)) {
        setenv("PXM2_ASSETS", (app::executableDir().parent_path() / "assets").c_str(), 0);
        setenv("SDL_AUDIODRIVER", "dummy", 0);
        std::filesystem::remove_all(dataDir_);
        std::filesystem::create_directories(dataDir_);
        if (!save.empty()) std::ofstream(dataDir_ / "ZQV_PXM2_002.json") << save;
        app::Options options;
        options.headless = true;
        options.dataDir = dataDir_;
        options.seedGiven = true;
        options.seed = 1;
        options.age = 30;
        options.privacy = "accept";
        program_ = std::make_unique<app::Program>(options, &discard_);
        driver_ = std::make_unique<app::Driver>(*program_, answers_);
    }
    ~BenchGame() {
        driver_.reset();
        program_.reset();
        std::error_code ec;
        std::filesystem::remove_all(dataDir_, ec);
    }
    BenchGame(const BenchGame&) = delete;
    BenchGame& operator=(const BenchGame&) = delete;

    app::Driver& driver() { return *driver_; }
    app::Program& program() { return *program_; }
    rt::Context& context() { return program_->context(); }

    // Runs one command; for a wait, whether it ended in "ok".
    bool run(const std::string& line) {
        answers_.str("");
        driver_->execute(line);
        return answers_.str().rfind("ok", 0) == 0;
    }

  private:
    std::filesystem::path dataDir_;
    std::ostream discard_{nullptr};
    std::ostringstream answers_;
    std::unique_ptr<app::Program> program_;
    std::unique_ptr<app::Driver> driver_;
};

}  // namespace bench
