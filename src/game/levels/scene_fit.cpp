#include "game/levels/scene_fit.h"

#include <algorithm>

namespace game::levels {

SceneFit fitScene(double stageWidth, double stageHeight, double sceneHeight) {
    const double below = stageHeight - BAR_HEIGHT;
    SceneFit fit;
    fit.scale = std::min({1.0, stageWidth / PLAY_AREA.width, below / PLAY_AREA.height});
    if (!(fit.scale > 0)) return {};  // no room at all: leave the scene as drawn
    fit.x = (stageWidth - PLAY_AREA.width * fit.scale) / 2 - PLAY_AREA.x * fit.scale;
    // Highest and lowest places that keep the play area between the bar and the stage's foot.
    const double top = BAR_HEIGHT - PLAY_AREA.y * fit.scale;
    const double bottom = stageHeight - (PLAY_AREA.y + PLAY_AREA.height) * fit.scale;
    fit.y = std::max(top, std::min((stageHeight - sceneHeight * fit.scale) / 2, bottom));
    return fit;
}

}  // namespace game::levels
