#pragma once

#include <memory>
#include <string>

#include "game/screens/promo_tiles.h"

namespace game {

// What the main screen asks of the platform services: the consent service's privacy settings
// and identifiers for the settings panel, and the link store's four more-games entries.
class MainMenuServices {
  public:
    virtual ~MainMenuServices() = default;

    virtual void Privacy_Main_Menu_Function() = 0;
    virtual std::string RETURN_USERID() = 0;
    virtual std::string RETURN_DEVICEID() = 0;
    // Tile 1 to 4.
    virtual PromoEntry moreApps(int tile) = 0;
    virtual void openMoreAppsLink(int tile) = 0;

    // The services of the running game.
    static std::shared_ptr<MainMenuServices> standard();
};

}  // namespace game
