#pragma once

#include "game/shell/game67.h"
#include "game/state/state_fixture.h"

namespace shell_test {

// A fresh runtime, game state and shell statics for each test.
class ShellFixture : public state_test::StateFixture {
  protected:
    explicit ShellFixture(rt::ContextOptions options = state_test::stateOptions())
        : StateFixture(std::move(options)) {
        game::resetShellStatics();
    }
    ~ShellFixture() override { game::resetShellStatics(); }
};

}  // namespace shell_test
