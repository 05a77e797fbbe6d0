#pragma once

namespace game {

// Every static of the shell back to its start-of-run value: the global state, the sound
// service, the settings, the plug-ins and the curtain.
void resetShellStatics();

}  // namespace game
