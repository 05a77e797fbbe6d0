#pragma once

#include <memory>

namespace rt {

// The platform packages the game calls beyond the native context. Their interfaces are
// shaped by what the game's services call; the stand-ins implement them.
class GameServicesPackage;
class AdMobPackage;
class IronSourcePackage;

struct Packages {
    std::shared_ptr<GameServicesPackage> gameServices;
    std::shared_ptr<AdMobPackage> admob;
    std::shared_ptr<IronSourcePackage> ironSource;
};

}  // namespace rt
