#pragma once

#include <string>

#include "level_fixture.h"

namespace levels_test {

// Pointer input at stage points, for the scenes that judge where a press went and how far the
// pointer moved from it.
class DragFixture : public LevelFixture {
  protected:
    void pointer(const char* type, const std::string& path, double x, double y) {
        rt::DisplayObject* target = node(path);
        ASSERT_NE(target, nullptr) << path;
        rt::PointerEvent event(type, x, y);
        target->dispatch(event);
    }
    void pressAt(const std::string& path, double x, double y) {
        pointer(rt::PointerEvent::DOWN, path, x, y);
    }
    // Moves and releases go over the scene's background and bubble to the level container.
    void moveTo(const std::string& path, double x, double y) {
        pointer(rt::PointerEvent::MOVE, path, x, y);
    }
    void releaseAt(const std::string& path, double x, double y) {
        pointer(rt::PointerEvent::UP, path, x, y);
    }
};

}  // namespace levels_test
