/*
 * Turns a play position into a scene, with a placeholder when the class is not built or its
 * factory returns null.
 */
#include "game/levels/empty_scene.h"

#include "game/levels/scene_factory.h"
#include "game/state/phisic_constants.h"

namespace game {

EmptyScene::EmptyScene(rt::Container& container, int classNumber) : AllLevels(container, SYMBOL) {
    if (auto* text = _sprite->find<rt::TextField>("what"))
        text->text = (classNumber > 0 ? levelClassName(classNumber) : std::string("This scene")) +
                     " is not built yet";
}

std::shared_ptr<AllLevels> makeSceneOrEmpty(int position, rt::Container& container) {
    const auto& order = PhisicConstants::LEVEL_ARRAY;
    const bool known = position >= 1 && position <= static_cast<int>(order.size());
    // Positions count from 1, so position 1 reads order[0]. Out of range gives class 0, which the
    // placeholder words as "This scene".
    const int classNumber = known ? order[position - 1] : 0;
    if (levelBuilt(classNumber))
        if (auto scene = makeLevel(classNumber, container)) return scene;
    return std::make_shared<EmptyScene>(container, classNumber);
}

}  // namespace game
