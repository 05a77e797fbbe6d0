#pragma once

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "game/levels/all_levels.h"
#include "game/state/state_fixture.h"
#include "runtime/input.h"

namespace levels_test {

// A scene on a bare level container, run tick by tick: tick() is one slot, and input sent
// between ticks arrives as the runtime delivers it, before the next frame.
class LevelFixture : public state_test::StateFixture {
  protected:
    LevelFixture() {
        layer = std::make_shared<rt::Container>("_camera");
        stage().addChild(layer);
    }

    // Notes the tick of every report the scene sends.
    void watch(game::AllLevels& scene) {
        for (const char* type : {"Win", "Loose", "TakeKey", "AchInLevel"}) {
            scene.listen(type, this, [this, type](rt::Event&) { reports.push_back({type, now}); });
        }
    }

    void tick(int n = 1) {
        for (int i = 0; i < n; ++i) {
            ++now;  // what happens in this slot happens at tick `now`
            slots(1);
        }
    }

    rt::DisplayObject* node(const std::string& path) const { return layer->lookup(path); }
    rt::Clip* clip(const std::string& path) const { return layer->find<rt::Clip>(path); }
    int frameOf(const std::string& path) const {
        rt::Clip* c = clip(path);
        return c != nullptr ? c->currentFrame() : -1;
    }

    void press(const std::string& path) {
        rt::DisplayObject* target = node(path);
        ASSERT_NE(target, nullptr) << path;
        rt::PointerEvent event(rt::PointerEvent::DOWN, 10, 10);
        target->dispatch(event);
    }

    // A release over the node; it bubbles up through the scene clip to the level container.
    void release(const std::string& path) {
        rt::DisplayObject* target = node(path);
        ASSERT_NE(target, nullptr) << path;
        rt::PointerEvent event(rt::PointerEvent::UP, 10, 10);
        target->dispatch(event);
    }

    // A zoom gesture over the node; like a release it bubbles up through the scene clip.
    void zoom(const std::string& path, double scaleX, double scaleY) {
        rt::DisplayObject* target = node(path);
        ASSERT_NE(target, nullptr) << path;
        rt::ZoomEvent event(scaleX, scaleY, 10, 10);
        target->dispatch(event);
    }

    // Ticks at which a report of this type came.
    std::vector<int> ticksOf(const std::string& type) const {
        std::vector<int> ticks;
        for (const auto& report : reports)
            if (report.type == type) ticks.push_back(report.tick);
        return ticks;
    }

    // The sound lines of the trace since the last look.
    std::vector<std::string> sounds() {
        std::vector<std::string> lines;
        for (const std::string& line : takeTrace())
            if (line.rfind("sound ", 0) == 0 || line.rfind("stopsound ", 0) == 0)
                lines.push_back(line);
        return lines;
    }

    struct Report {
        std::string type;
        int tick;
    };

    std::shared_ptr<rt::Container> layer;
    std::vector<Report> reports;
    int now = 0;
};

}  // namespace levels_test
