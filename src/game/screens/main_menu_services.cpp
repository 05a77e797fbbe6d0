#include "game/screens/main_menu_services.h"

#include "game/services/ssylki.h"
#include "game/state/phisic_constants.h"

namespace game {

namespace {

// The consent service answers the privacy button and the identifiers, the link store the tiles.
class StandardServices : public MainMenuServices {
  public:
    void Privacy_Main_Menu_Function() override {
        PhisicConstants::getAllReklama().Privacy_Main_Menu_Function();
    }
    std::string RETURN_USERID() override {
        return PhisicConstants::getAllReklama().RETURN_USERID();
    }
    std::string RETURN_DEVICEID() override {
        return PhisicConstants::getAllReklama().RETURN_DEVICEID();
    }
    PromoEntry moreApps(int tile) override { return promoEntry(SSYLKI::moreApps(tile)); }
    void openMoreAppsLink(int tile) override { SSYLKI::openMoreAppsLink(tile); }
};

}  // namespace

std::shared_ptr<MainMenuServices> MainMenuServices::standard() {
    return std::make_shared<StandardServices>();
}

}  // namespace game
