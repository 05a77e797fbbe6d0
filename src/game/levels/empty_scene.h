#pragma once

#include <memory>

#include "game/levels/all_levels.h"

namespace game {

// Stands where a scene class is not part of the game yet: a picture that says so, no moves,
// no ending. The bar's menu button leaves it.
class EmptyScene : public AllLevels {
  public:
    static constexpr const char* SYMBOL = "lvl_empty";
    EmptyScene(rt::Container& container, int classNumber);
};

// The scene of a play position, or the empty scene where that scene is not built.
std::shared_ptr<AllLevels> makeSceneOrEmpty(int position, rt::Container& container);

}  // namespace game
