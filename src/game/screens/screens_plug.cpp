#include "game/screens/screens_plug.h"

#include "game/screens/localised_clips.h"
#include "game/screens/main_menu.h"
#include "game/screens/zqv_universe.h"

namespace game {

void plugScreens(ShellPlugs& plugs, rt::FrameActions& actions) {
    registerScreenFrameActions(actions);
    plugs.mainMenu = [](rt::Container& bottomLayer) -> std::shared_ptr<MainMenuScreen> {
        return std::make_shared<MainMenu>(bottomLayer);
    };
    plugs.universe = [](rt::Container& topLayer) -> std::shared_ptr<SeriesOverlay> {
        return std::make_shared<ZQV_Universe>(topLayer);
    };
}

}  // namespace game
