/*
 * Returns the shell to its start-of-run state by asking five owners in turn to reset their own
 * statics.
 */
#include "game/shell/shell_statics.h"

#include "game/shell/game67.h"
#include "game/state/all_constants.h"
#include "game/state/phisic_constants.h"
#include "game/state/plugs.h"
#include "game/state/zvuki.h"

namespace game {

void resetShellStatics() {
    PhisicConstants::reset();
    Zvuki::reset();
    All_Constants::reset();
    ShellPlugs::reset();
    game67::resetStatics();
}

}  // namespace game
