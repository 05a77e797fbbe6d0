#pragma once

namespace game {

// Every static of the game's state back to its start-of-run value: the global state with its
// consent service, the sound service and the settings.
void resetStateStatics();

}  // namespace game
