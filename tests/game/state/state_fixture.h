#pragma once

#include <cstdlib>
#include <string>

#include "game/shell/shell_statics.h"
#include "support/runtime_fixture.h"

namespace shell_test {

// The game's asset library, so every sound and symbol the shell names exists.
inline rt::ContextOptions shellOptions() {
    rt::ContextOptions options = testing_support::defaultOptions();
    const char* assets = std::getenv("PXM2_ASSETS");
    options.assetsDir = assets != nullptr && *assets != '\0'
                            ? std::string(assets)
                            : std::string(PXM2_BINARY_DIR) + "/assets";
    return options;
}

// A fresh runtime and fresh shell statics for each test.
class ShellFixture : public testing_support::RuntimeFixture {
  protected:
    explicit ShellFixture(rt::ContextOptions options = shellOptions())
        : RuntimeFixture(std::move(options)) {
        game::resetShellStatics();
    }
    ~ShellFixture() override { game::resetShellStatics(); }
};

}  // namespace shell_test
