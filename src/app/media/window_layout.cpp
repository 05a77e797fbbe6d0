/*
 * Computes one scale and centring offsets for the stage, which the Letterbox methods then apply or
 * invert to convert points. A box holds only for the sizes it was fitted to.
 */
#include "app/media/window_layout.h"

#include <algorithm>

namespace app {

Letterbox fitStage(double stageWidth, double stageHeight, double windowWidth, double windowHeight) {
    Letterbox box;
    box.stageWidth = stageWidth;
    box.stageHeight = stageHeight;
    // An empty stage or window keeps scale 1, so toStage never divides by zero.
    if (stageWidth <= 0 || stageHeight <= 0 || windowWidth <= 0 || windowHeight <= 0) return box;
    // The tighter axis decides: a 1000x500 stage in an 800x500 window gets scale 0.8 and bars 50
    // high.
    box.scale = std::min(windowWidth / stageWidth, windowHeight / stageHeight);
    box.offsetX = (windowWidth - stageWidth * box.scale) / 2;
    box.offsetY = (windowHeight - stageHeight * box.scale) / 2;
    return box;
}

WindowSize fitWindow(WindowSize wanted, WindowSize usable) {
    if (usable.width <= 0 || usable.height <= 0 || wanted.width <= 0 || wanted.height <= 0)
        return wanted;
    double factor = std::min({1.0, static_cast<double>(usable.width) / wanted.width,
                              static_cast<double>(usable.height) / wanted.height});
    if (factor >= 1) return wanted;
    // Truncation keeps the result within the usable area; the floor of 1 stops a thin side
    // vanishing.
    return {std::max(1, static_cast<int>(wanted.width * factor)),
            std::max(1, static_cast<int>(wanted.height * factor))};
}

rt::Point Letterbox::toWindow(rt::Point p) const {
    return {offsetX + p.x * scale, offsetY + p.y * scale};
}

rt::Point Letterbox::toStage(double windowX, double windowY) const {
    return {(windowX - offsetX) / scale, (windowY - offsetY) / scale};
}

std::optional<rt::Point> Letterbox::stagePointInside(double windowX, double windowY) const {
    rt::Point p = toStage(windowX, windowY);
    // The right and bottom edges are already outside.
    if (p.x < 0 || p.y < 0 || p.x >= stageWidth || p.y >= stageHeight) return std::nullopt;
    return p;
}

rt::Point Letterbox::stagePointClamped(double windowX, double windowY) const {
    rt::Point p = toStage(windowX, windowY);
    // The inner max keeps the upper bound from dropping below 0, which std::clamp does not allow.
    return {std::clamp(p.x, 0.0, std::max(0.0, stageWidth - 1)),
            std::clamp(p.y, 0.0, std::max(0.0, stageHeight - 1))};
}

}  // namespace app
