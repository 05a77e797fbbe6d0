#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>

#include "game/services/promo_lists.h"
#include "game/state/plugs.h"
#include "runtime/display.h"
#include "runtime/event_dispatcher.h"

namespace sdk::events::imageloading {
class ImageLoadSuccessEvent;
}
namespace sdk::events::client {
class ImageLoadEvent;
}

namespace game {

// The store of the promotion links that remote configuration delivers: four more-games
// entries for the main screen, ten series entries for the series overlay and one level-end
// entry for the between-levels screen. It loads their icons one after another through the
// SDK and opens an entry's store link for the platform. Static for the run; nothing is saved.
class SSYLKI : public LinkService, public PromoListsReceiver, public rt::EventDispatcher {
  public:
    // One entry's slot; every field is absent until a configuration update fills it.
    struct Slot {
        ConfigText LinkAndroid;
        ConfigText LinkiOS;
        ConfigText IconUrl;
        ConfigText Label;
        std::shared_ptr<rt::Bitmap> Bitmap;
    };

    static constexpr int MORE_APPS_COUNT = 4;
    static constexpr int UNIVERSE_COUNT = 10;
    // The icon chain's numbering of the slots: 1-4 more games, 5-14 series, 15 level end.
    static constexpr int FIRST_UNIVERSE_IMAGE = 5;
    static constexpr int LEVEL_END_IMAGE = 15;
    static constexpr double ICON_SIZE = 128;
    static constexpr const char* CLIENT_LOAD_FAILED =
        "onClientImageLoadEvent CLIENT_IMAGE_LOAD_FAILED: ";

    static inline std::array<Slot, MORE_APPS_COUNT> MoreApps{};
    static inline std::array<Slot, UNIVERSE_COUNT> Universe{};
    static inline Slot LevelEnd{};
    static inline bool hasMoreApps = false;
    static inline bool hasUniverse = false;
    static inline bool hasLevelEnd = false;
    static inline int imgIndex = 0;
    static inline bool PLONDRIK_BOO = false;

    // Back to the launch state.
    static void resetStatics();

    void attachListeners() override;
    void KOSTRY_RIABIN() override;
    void updateCrossPromoFromGameConfig(const ConfigText& moreApps, const ConfigText& universe,
                                        const ConfigText& levelEnd) override;

    // A tile pressed: the click milestone, then the entry's link. Tiles count from 1.
    static void openMoreAppsLink(int tile);
    static void openUniverseLink(int tile);
    static void openLevelEndLink();

    // The slot of a tile, or null outside its group.
    static const Slot* moreApps(int tile);
    static const Slot* universe(int tile);

    // The SDK's answers to the icon loads.
    void onImageLoadSuccessEvent(sdk::events::imageloading::ImageLoadSuccessEvent& event);
    void onImageLoadFailedEvent(rt::Event& event);
    void onClientImageLoadEvent(sdk::events::client::ImageLoadEvent& event);

    // Whether the device counts as iOS (the runtime's manufacturer text says so).
    static bool isiOS();

  private:
    static void loadImages();
    static void next();
    static Slot* imageSlot(int index);
    static void ALL_LINKS(const Slot& slot);
    static void open(const char* milestone, const Slot* slot);
};

}  // namespace game
