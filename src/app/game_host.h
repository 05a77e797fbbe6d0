#pragma once

#include <memory>

#include <nlohmann/json.hpp>

#include "runtime/display.h"

namespace app {

// The seam between the program and the game: the game's root object, its global state for
// the driver's "state", and the reset of its statics between runs in one process.
std::shared_ptr<rt::DisplayObject> createGameRoot();
nlohmann::json gameState();
void resetGameStatics();

}  // namespace app
