#include "app/game_host.h"

#include "game/screens/screens_plug.h"
#include "game/services/services_plugs.h"
#include "game/services/ssylki.h"
#include "game/shell/game67.h"
#include "game/shell/shell_statics.h"
#include "game/state/phisic_constants.h"
#include "runtime/context.h"

namespace app {

std::shared_ptr<rt::DisplayObject> createGameRoot() {
    game::plugScreens(game::ShellPlugs::current(), rt::Context::current().frameActions());
    game::plugServices(game::ShellPlugs::current());
    return std::make_shared<game::game67>();
}

nlohmann::json gameState() {
    return game::PhisicConstants::state();
}

void resetGameStatics() {
    game::resetShellStatics();
    game::SSYLKI::resetStatics();
}

}  // namespace app
