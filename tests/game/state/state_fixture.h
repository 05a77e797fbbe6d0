#pragma once

#include <cstdlib>
#include <string>

#include "game/state/state_statics.h"
#include "support/runtime_fixture.h"

namespace state_test {

// The game's asset library, so every sound and symbol the game names exists.
inline rt::ContextOptions stateOptions() {
    rt::ContextOptions options = testing_support::defaultOptions();
    const char* assets = std::getenv("PXM2_ASSETS");
    options.assetsDir = assets != nullptr && *assets != '\0'
                            ? std::string(assets)
                            : std::string(PXM2_BINARY_DIR) + "/assets";
    return options;
}

// A fresh runtime and fresh game state for each test.
class StateFixture : public testing_support::RuntimeFixture {
  protected:
    explicit StateFixture(rt::ContextOptions options = stateOptions())
        : RuntimeFixture(std::move(options)) {
        game::resetStateStatics();
    }
    ~StateFixture() override { game::resetStateStatics(); }
};

}  // namespace state_test
