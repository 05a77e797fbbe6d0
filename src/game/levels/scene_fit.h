#pragma once

// Where a scene lies on the stage. Scenes are drawn for the 1280x720 stage: their figures and
// zones lie in PLAY_AREA, the part of it below the in-level bar's band. On any other stage the
// scene clip is scaled and centred so that this area lies wholly on the stage and below the
// bar; on 1280x720 the scene stays exactly where it is drawn. Pointer positions stay in stage
// pixels, so the swipe and drag thresholds of the recipes do not shrink with the scene.

#include "runtime/geometry.h"

namespace game::levels {

// The in-level bar's band at the top of every stage.
constexpr double BAR_HEIGHT = 70;
// Where a scene's figures and zones lie, in the scene's own coordinates.
constexpr rt::Rect PLAY_AREA{0, BAR_HEIGHT, 1280, 720 - BAR_HEIGHT};

struct SceneFit {
    double scale = 1;
    double x = 0;
    double y = 0;

    rt::Point toStage(rt::Point scene) const { return {x + scene.x * scale, y + scene.y * scale}; }
    rt::Rect toStage(const rt::Rect& scene) const {
        return {x + scene.x * scale, y + scene.y * scale, scene.width * scale,
                scene.height * scale};
    }
    rt::Rect toScene(const rt::Rect& stage) const {
        return {(stage.x - x) / scale, (stage.y - y) / scale, stage.width / scale,
                stage.height / scale};
    }
};

// The scale (never above 1) that fits PLAY_AREA into the stage below the bar, the scene centred
// across the stage, and its drawing (sceneHeight tall) centred down the stage as far as that
// keeps PLAY_AREA on the stage and below the bar.
SceneFit fitScene(double stageWidth, double stageHeight, double sceneHeight);

}  // namespace game::levels
