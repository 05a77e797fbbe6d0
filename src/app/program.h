#pragma once

#include <filesystem>
#include <memory>
#include <ostream>

#include <nlohmann/json.hpp>

#include "app/options.h"
#include "runtime/context.h"

namespace app {

// The folder of the running executable; the asset library lies beside it.
std::filesystem::path executableDir();
// $PXM2_ASSETS when set, else <executable dir>/assets.
std::filesystem::path assetsDir();

// The whole program but its front end: the runtime, the stand-ins and the game, wired.
// Throws rt::AssetError when the asset library is missing or invalid.
class Program {
  public:
    Program(const Options& options, std::ostream* traceOut);
    ~Program();

    rt::Context& context() { return *context_; }
    rt::DisplayObject& root() { return *root_; }
    nlohmann::json state() const;

  private:
    std::unique_ptr<rt::Context> context_;
    std::shared_ptr<rt::DisplayObject> root_;
};

}  // namespace app
