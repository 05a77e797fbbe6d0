/*
 * Computes where the stage sits in a window, at one scale for both axes and centred, and converts
 * points between the two.
 */
#include "app/window_layout.h"

#include <algorithm>

namespace app {

Letterbox fitStage(double stageWidth, double stageHeight, double windowWidth, double windowHeight) {
    Letterbox box;
    box.stageWidth = stageWidth;
    box.stageHeight = stageHeight;
    if (stageWidth <= 0 || stageHeight <= 0 || windowWidth <= 0 || windowHeight <= 0) return box;
    // The smaller ratio makes the whole stage fit. A 1280x720 stage in a 1000x720 window gets
    // scale 0.78125, so it is 562.5 high with offsetY 78.75.
    box.scale = std::min(windowWidth / stageWidth, windowHeight / stageHeight);
    box.offsetX = (windowWidth - stageWidth * box.scale) / 2;
    box.offsetY = (windowHeight - stageHeight * box.scale) / 2;
    return box;
}

rt::Point Letterbox::toWindow(rt::Point p) const {
    return {offsetX + p.x * scale, offsetY + p.y * scale};
}

rt::Point Letterbox::toStage(double windowX, double windowY) const {
    return {(windowX - offsetX) / scale, (windowY - offsetY) / scale};
}

std::optional<rt::Point> Letterbox::stagePointInside(double windowX, double windowY) const {
    rt::Point p = toStage(windowX, windowY);
    // The far edges are exclusive: on a stage 1280 wide, x = 1280 is already outside.
    if (p.x < 0 || p.y < 0 || p.x >= stageWidth || p.y >= stageHeight) return std::nullopt;
    return p;
}

rt::Point Letterbox::stagePointClamped(double windowX, double windowY) const {
    rt::Point p = toStage(windowX, windowY);
    // The inner max keeps the upper bound from falling below 0, which std::clamp does not allow.
    return {std::clamp(p.x, 0.0, std::max(0.0, stageWidth - 1)),
            std::clamp(p.y, 0.0, std::max(0.0, stageHeight - 1))};
}

}  // namespace app
