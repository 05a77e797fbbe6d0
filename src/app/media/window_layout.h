#pragma once

#include <optional>

#include "runtime/geometry.h"

namespace app {

// Where the stage lies in a window: scaled uniformly to fit, centred, black bars around.
struct Letterbox {
    double scale = 1;
    double offsetX = 0;
    double offsetY = 0;
    double stageWidth = 0;
    double stageHeight = 0;

    rt::Point toWindow(rt::Point stagePoint) const;
    rt::Point toStage(double windowX, double windowY) const;
    // The window point on the stage, or nothing when it lies in a bar.
    std::optional<rt::Point> stagePointInside(double windowX, double windowY) const;
    // The window point mapped to the stage and held to its edges.
    rt::Point stagePointClamped(double windowX, double windowY) const;
};

Letterbox fitStage(double stageWidth, double stageHeight, double windowWidth, double windowHeight);

struct WindowSize {
    int width = 0;
    int height = 0;
    bool operator==(const WindowSize&) const = default;
};
// The first size of the window: the one asked for, or, when it does not fit on the desktop,
// the largest of its shape that does.
WindowSize fitWindow(WindowSize wanted, WindowSize usable);

}  // namespace app
