#include "game/shell/shell_statics.h"

#include "game/shell/all_constants.h"
#include "game/shell/game67.h"
#include "game/shell/phisic_constants.h"
#include "game/shell/plugs.h"
#include "game/shell/zvuki.h"

namespace game {

void resetShellStatics() {
    PhisicConstants::reset();
    Zvuki::reset();
    All_Constants::reset();
    ShellPlugs::reset();
    game67::resetStatics();
}

}  // namespace game
