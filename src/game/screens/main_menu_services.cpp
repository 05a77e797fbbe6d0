#include "game/screens/main_menu_services.h"

namespace game {

namespace {

// Reaches the game's services. Until the consent service and the link store are built, the
// panel shows no identifiers and the tiles stay loading.
class StandardServices : public MainMenuServices {
  public:
    void Privacy_Main_Menu_Function() override {}
    std::string RETURN_USERID() override { return {}; }
    std::string RETURN_DEVICEID() override { return {}; }
    PromoEntry moreApps(int) override { return {}; }
    void openMoreAppsLink(int) override {}
};

}  // namespace

std::shared_ptr<MainMenuServices> MainMenuServices::standard() {
    return std::make_shared<StandardServices>();
}

}  // namespace game
