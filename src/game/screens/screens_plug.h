#pragma once

#include "game/state/plugs.h"
#include "runtime/clip.h"

namespace game {

// Plugs the screens into the shell (the main screen object the shell makes when the menus
// first open, the in-level bar, the between-levels screen and the series overlay) and binds
// the frame actions that the screens' clips carry.
void plugScreens(ShellPlugs& plugs, rt::FrameActions& actions);

}  // namespace game
