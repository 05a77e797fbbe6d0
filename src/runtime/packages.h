#pragma once

#include <memory>

#include "runtime/event_dispatcher.h"

namespace rt {

// The platform packages the game calls beyond the native context: the game-services package
// and the two ad packages. Each is an event dispatcher: the calls return at once and the
// package's notices (answers, errors, status changes) come later as events on it.
class PlatformPackage : public EventDispatcher {
  protected:
    // Sends the event at the start of the next slot, never inside the call that asked for it.
    // Nothing is sent when the package is gone by then.
    void notifyLater(std::shared_ptr<Event> event);
};

class GameServicesPackage;
class AdMobPackage;
class IronSourcePackage;

// The packages installed in this runtime. Where none is installed the game gets an inert one
// that says it is not supported and does nothing, so a call never needs a null test.
class Packages {
  public:
    Packages();
    ~Packages();

    std::shared_ptr<GameServicesPackage> gameServices() const;
    std::shared_ptr<AdMobPackage> admob() const;
    std::shared_ptr<IronSourcePackage> ironSource() const;

    // Null puts the inert package back.
    void setGameServices(std::shared_ptr<GameServicesPackage> package);
    void setAdmob(std::shared_ptr<AdMobPackage> package);
    void setIronSource(std::shared_ptr<IronSourcePackage> package);
    // Back to the inert packages.
    void clear();

  private:
    std::shared_ptr<GameServicesPackage> gameServices_;
    std::shared_ptr<AdMobPackage> admob_;
    std::shared_ptr<IronSourcePackage> ironSource_;
};

}  // namespace rt
