/*
 * Runs the resets of three static holders in one call, one after another.
 */
#include "game/state/state_statics.h"

#include "game/state/all_constants.h"
#include "game/state/phisic_constants.h"
#include "game/state/zvuki.h"

namespace game {

void resetStateStatics() {
    PhisicConstants::reset();
    Zvuki::reset();
    All_Constants::reset();
}

}  // namespace game
