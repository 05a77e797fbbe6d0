#pragma once

#include <memory>
#include <string>

#include "game/state/phisic_constants.h"
#include "level_fixture.h"

namespace levels_test {

// A scene of the swipe kind: presses, moves and releases at stage points, and one scene object
// of the class, made anew by start().
template <class Scene>
class SwipeFixture : public LevelFixture {
  protected:
    void start() {
        if (scene) scene->destroy();
        reports.clear();
        now = 0;
        scene = std::make_shared<Scene>(*layer);
        watch(*scene);
        takeTrace();
    }

    void pressAt(const std::string& path, double x, double y) {
        send(path, rt::PointerEvent::DOWN, x, y);
    }
    // A move or a release over the node bubbles up through the scene clip to the level container.
    void moveTo(const std::string& path, double x, double y) {
        send(path, rt::PointerEvent::MOVE, x, y);
    }
    void releaseAt(const std::string& path, double x, double y) {
        send(path, rt::PointerEvent::UP, x, y);
    }
    // A press and a release on the node, without a move.
    void tapOn(const std::string& path) {
        press(path);
        release(path);
    }
    bool live(const std::string& path) const {
        rt::DisplayObject* n = node(path);
        return n != nullptr && n->listenerCount() > 0;
    }
    void showHint() {
        game::PhisicConstants::HINTS_BOO = true;
        scene->START_HINT();
    }

    std::shared_ptr<Scene> scene;

  private:
    void send(const std::string& path, const char* type, double x, double y) {
        rt::DisplayObject* target = node(path);
        ASSERT_NE(target, nullptr) << path;
        rt::PointerEvent event(type, x, y);
        target->dispatch(event);
    }
};

}  // namespace levels_test
