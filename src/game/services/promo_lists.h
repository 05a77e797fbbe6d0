#pragma once

#include "game/services/remote_config.h"

namespace game {

// The three promotion lists of one configuration update, as the SDK gave them.
struct PromoLists {
    ConfigText moreApps;  // "MoreAppsData": the main screen's four tiles
    ConfigText universe;  // "UniverseData": the series overlay's ten tiles
    ConfigText levelEnd;  // "LevelEndData": the between-levels screen's tile
    bool operator==(const PromoLists&) const = default;
};

// Where the promotion lists go on every configuration update: the link store.
class PromoListsReceiver {
  public:
    virtual ~PromoListsReceiver() = default;
    virtual void updateCrossPromoFromGameConfig(const ConfigText& moreApps,
                                                const ConfigText& universe,
                                                const ConfigText& levelEnd) = 0;
};

}  // namespace game
