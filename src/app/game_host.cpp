#include "app/game_host.h"

#include "game/shell/game67.h"
#include "game/shell/phisic_constants.h"
#include "game/shell/shell_statics.h"

namespace app {

std::shared_ptr<rt::DisplayObject> createGameRoot() {
    return std::make_shared<game::game67>();
}

nlohmann::json gameState() {
    return game::PhisicConstants::state();
}

void resetGameStatics() {
    game::resetShellStatics();
}

}  // namespace app
