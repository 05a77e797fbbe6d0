#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "game/levels/all_levels.h"

namespace game {

// Makes the scene of a scene class number, 1 to 35 for Level401 to Level435, on the level
// container. A number outside that, or a scene not built yet, makes nothing (null).
std::shared_ptr<AllLevels> makeLevel(int classNumber, rt::Container& container);
// The scene of a play position 1 to 35, through LEVEL_ARRAY.
std::shared_ptr<AllLevels> makeLevelAt(int position, rt::Container& container);
// "Level431" for 31; the class number of such a name, or 0.
std::string levelClassName(int classNumber);
int levelClassNumber(std::string_view className);
// Whether a scene of that class number can be made.
bool levelBuilt(int classNumber);

}  // namespace game
