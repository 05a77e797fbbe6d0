/*
 * Thin calls into the game; only the assembly of the root and the language note do work of their
 * own.
 */
#include "app/game_host.h"

#include <utility>

#include "game/screens/screens_plug.h"
#include "game/services/services_plugs.h"
#include "game/services/ssylki.h"
#include "game/shell/game67.h"
#include "game/state/phisic_constants.h"
#include "runtime/context.h"

namespace app {

std::shared_ptr<rt::DisplayObject> createGameRoot() {
    game::ShellPlugs plugs;
    // Both plug calls must fill plugs before it is moved into the root. The frame actions come
    // from the current context, so that must be set up first.
    game::plugScreens(plugs, rt::Context::current().frameActions());
    game::plugServices(plugs);
    return std::make_shared<game::game67>(std::move(plugs));
}

nlohmann::json gameState() {
    return game::PhisicConstants::state();
}

std::optional<std::string> unknownLanguageNote(const std::string& asked, const std::string& code) {
    using PC = game::PhisicConstants;
    if (PC::languageIndex(code)) return std::nullopt;
    std::string known;
    // Joins the codes in index order, with no comma before the first: codes a and b give "a, b".
    for (int i = 0; i < PC::LANGUAGES; ++i) {
        if (i > 0) known += ", ";
        known += PC::languageCode(i);
    }
    return "--lang " + asked + ": the game has no such language (it has " + known +
           "); it is shown in " + PC::languageCode(PC::LANGUAGE_GAME);
}

void resetGameStatics() {
    game::resetShellStatics();
    game::SSYLKI::resetStatics();
}

}  // namespace app
