#include "game/services/services_plugs.h"

#include <memory>

#include "game/services/all_reklama_base.h"
#include "game/services/all_scores.h"

namespace game {

void plugServices(ShellPlugs& plugs) {
    plugs.reklama = [] { return std::make_shared<AllReklamaBase>(); };
    plugs.gameService = [] { return std::make_shared<ALLScores>(); };
}

}  // namespace game
