#include "app/game_host.h"

namespace app {

std::shared_ptr<rt::DisplayObject> createGameRoot() { return std::make_shared<rt::Container>("root"); }

nlohmann::json gameState() { return nlohmann::json::object(); }

void resetGameStatics() {}

}  // namespace app
