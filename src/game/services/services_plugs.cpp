#include "game/services/services_plugs.h"

#include <memory>

#include "game/services/all_reklama_base.h"
#include "game/services/all_reklama_iron_source.h"
#include "game/services/all_scores.h"
#include "game/services/ssylki.h"
#include "game/state/phisic_constants.h"

namespace game {

void plugServices(ShellPlugs& plugs) {
    // One link store: the shell starts it, the consent service fills it.
    auto links = std::make_shared<SSYLKI>();
    plugs.links = links;
    PhisicConstants::plugAllReklama(
        [links] { return std::make_shared<AllReklamaBase>(adNetworkMakers(), links); });
    plugs.gameService = [] { return std::make_shared<ALLScores>(); };
}

}  // namespace game
