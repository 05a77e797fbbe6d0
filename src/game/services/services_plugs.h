#pragma once

#include "game/state/plugs.h"

namespace game {

// Plugs the platform services into the shell: the link store, the consent, analytics and ad service
// that getAllReklama makes on its first call, and the game service the shell makes once consent is
// given.
void plugServices(ShellPlugs& plugs);

}  // namespace game
