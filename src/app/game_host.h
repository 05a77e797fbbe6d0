#pragma once

#include <memory>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "runtime/display.h"

namespace app {

// The seam between the program and the game: the game's root object, its global state for
// the driver's "state", and the reset of its statics between runs in one process.
std::shared_ptr<rt::DisplayObject> createGameRoot();
nlohmann::json gameState();
void resetGameStatics();
// What to tell the player whose --lang (as the system normalised it) names no language of the
// game: the languages it has and the one it shows now; none for a language it has.
std::optional<std::string> unknownLanguageNote(const std::string& asked, const std::string& code);

}  // namespace app
