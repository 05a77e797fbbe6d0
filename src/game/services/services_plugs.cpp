#include "game/services/services_plugs.h"

#include <memory>

#include "game/services/all_reklama_base.h"

namespace game {

void plugServices(ShellPlugs& plugs) {
    plugs.reklama = [] { return std::make_shared<AllReklamaBase>(); };
}

}  // namespace game
