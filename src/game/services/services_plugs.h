#pragma once

#include "game/shell/plugs.h"

namespace game {

// Plugs the platform services into the shell: the consent, analytics and ad service that
// getAllReklama makes on its first call.
void plugServices(ShellPlugs& plugs);

}  // namespace game
