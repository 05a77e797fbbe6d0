#pragma once

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "game/screens/localised_clips.h"
#include "game/state/state_fixture.h"
#include "runtime/input.h"

namespace screens_test {

// The game's asset library, fresh shell statics, the screens' frame actions and a bottom
// layer on stage.
class ScreensFixture : public state_test::StateFixture {
  protected:
    ScreensFixture() {
        game::registerScreenFrameActions(context().frameActions());
        layer = std::make_shared<rt::Container>("_camera");
        stage().addChild(layer);
    }

    // A press on the node, bubbling up from it, as the runtime delivers one.
    static void press(rt::DisplayObject* node) {
        ASSERT_NE(node, nullptr);
        rt::PointerEvent event(rt::PointerEvent::DOWN, 0, 0);
        node->dispatch(event);
    }

    // How many trace lines since the last take equal the line.
    int countTrace(const std::string& line) {
        auto lines = takeTrace();
        return static_cast<int>(std::count(lines.begin(), lines.end(), line));
    }

    std::shared_ptr<rt::Container> layer;
};

}  // namespace screens_test
