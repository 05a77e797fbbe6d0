/*
 * Holds the current platform packages and gives them a way to send events later. Each slot is
 * filled from construction on, because the setters swap a null package for a default object, so
 * users of the getters need no null check. The constructor and clear() both go through those
 * setters, which keeps this rule in one place.
 */
#include "runtime/packages.h"

#include "runtime/ad_packages.h"
#include "runtime/context.h"
#include "runtime/game_services.h"

namespace rt {

// The event must not be null. It is shared, not cloned, so a change the caller makes before
// delivery is seen by the listeners. The weak reference lets the package be replaced meanwhile;
// the event is then dropped.
void PlatformPackage::notifyLater(std::shared_ptr<Event> event) {
    std::weak_ptr<EventDispatcher> self = weak_from_this();
    Context::current().post([self, event = std::move(event)] {
        if (auto package = self.lock()) package->dispatch(*event);
    });
}

const char* gameServiceName(GameService service) {
    switch (service) {
        case GameService::GameCenter:
            return "GameCenter";
        case GameService::GooglePlayGames:
            return "GooglePlayGames";
    }
    // Reached only by a value outside the enumerators; with no default case, the compiler can warn
    // when a new service is left out of the switch.
    return "GameCenter";
}

std::string GameServicesEvent::toString() const {
    return formatToString("GameServicesEvent", {{"message", rt::quoted(message)}});
}

std::string AdMobEvent::toString() const {
    // Only the number of adapters is printed, not their contents.
    return formatToString("AdMobEvent", {{"message", rt::quoted(message)},
                                         {"adapters", std::to_string(adapters.size())}});
}

std::string AdEvent::toString() const {
    return formatToString("AdEvent", {{"errorCode", std::to_string(errorCode)},
                                      {"message", rt::quoted(message)},
                                      {"rewardAmount", std::to_string(rewardAmount)},
                                      {"rewardType", rt::quoted(rewardType)}});
}

std::string IronSourceEvent::toString() const {
    // Absent data prints as a bare null, which keeps it apart from a quoted text.
    return formatToString("IronSourceEvent",
                          {{"data", data ? rt::quoted(*data) : std::string("null")}});
}

Packages::Packages() {
    clear();
}

Packages::~Packages() = default;

// The caller shares ownership, so a package it holds stays alive after the slot is given another
// one.
std::shared_ptr<GameServicesPackage> Packages::gameServices() const {
    return gameServices_;
}
std::shared_ptr<AdMobPackage> Packages::admob() const {
    return admob_;
}
std::shared_ptr<IronSourcePackage> Packages::ironSource() const {
    return ironSource_;
}

void Packages::setGameServices(std::shared_ptr<GameServicesPackage> package) {
    gameServices_ = package ? std::move(package) : std::make_shared<NoGameServices>();
}

void Packages::setAdmob(std::shared_ptr<AdMobPackage> package) {
    admob_ = package ? std::move(package) : std::make_shared<NoAdMob>();
}

void Packages::setIronSource(std::shared_ptr<IronSourcePackage> package) {
    ironSource_ = package ? std::move(package) : std::make_shared<NoIronSource>();
}

void Packages::clear() {
    setGameServices(nullptr);
    setAdmob(nullptr);
    setIronSource(nullptr);
}

}  // namespace rt
