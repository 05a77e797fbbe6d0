/*
 * Fills the shell's plugs with factories that hand each concrete screen back as the interface the
 * shell works with. The frame actions are registered at once, whereas a screen is built when its
 * factory is called with the layer it goes on, and the caller receives it as a shared pointer.
 */
#include "game/screens/screens_plug.h"

#include "game/screens/localised_clips.h"
#include "game/screens/main_menu.h"
#include "game/screens/nadpisi_na_urovne.h"
#include "game/screens/promez_menu.h"
#include "game/screens/zqv_universe.h"

namespace game {

void plugScreens(ShellPlugs& plugs, rt::FrameActions& actions) {
    registerScreenFrameActions(actions);
    plugs.mainMenu = [](rt::Container& bottomLayer) -> std::shared_ptr<MainMenuScreen> {
        return std::make_shared<MainMenu>(bottomLayer);
    };
    plugs.levelBar = [](rt::Container& middleLayer) -> std::shared_ptr<LevelBar> {
        return std::make_shared<NadpisiNaUrovne>(middleLayer);
    };
    plugs.betweenLevels = [](rt::Container& middleLayer,
                             bool win) -> std::shared_ptr<BetweenLevelsScreen> {
        return std::make_shared<PromezMenu>(middleLayer, win);
    };
    plugs.universe = [](rt::Container& topLayer) -> std::shared_ptr<SeriesOverlay> {
        return std::make_shared<ZQV_Universe>(topLayer);
    };
}

}  // namespace game
