#include "game/screens/screens_plug.h"

#include "game/screens/localised_clips.h"
#include "game/screens/main_menu.h"

namespace game {

void plugScreens(ShellPlugs& plugs, rt::FrameActions& actions) {
    registerScreenFrameActions(actions);
    plugs.mainMenu = [](rt::Container& bottomLayer) -> std::shared_ptr<MainMenuScreen> {
        return std::make_shared<MainMenu>(bottomLayer);
    };
}

}  // namespace game
