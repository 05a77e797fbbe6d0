#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "runtime/display.h"
#include "runtime/game_services.h"
#include "runtime/input.h"
#include "runtime/store.h"

namespace standins::gameservice {

struct GameServiceOptions {
    bool signInAccepted = true;  // false: every sign-in is refused
};

// The platform's game service on the desktop. It keeps the player's best score of each
// leaderboard and the achievements in gameservice.json of the data directory, shows its
// leaderboard and achievement screens as an overlay of its own on the stage, under the names the
// service knows them by, and traces every operation as "gameservice WHAT". Every answer
// arrives in a later slot. While a screen shows it takes every key; the back key closes it.
class GameServiceStandIn final : public rt::GameServicesPackage {
  public:
    static constexpr const char* STORE_NAME = "gameservice";
    static constexpr const char* LEADERBOARD_SCREEN = "gameservice_leaderboard";
    static constexpr const char* ACHIEVEMENTS_SCREEN = "gameservice_achievements";
    static constexpr const char* NOT_SIGNED_IN = "not signed in";

    explicit GameServiceStandIn(GameServiceOptions options = {});
    ~GameServiceStandIn() override;

    bool isSupported() const override;
    bool supports(rt::GameService service) const override;
    void initialise(rt::GameService service) override;
    bool isSignedIn() const override { return signedIn_; }
    void signIn() override;
    void loadLeaderboards(bool forceReload) override;
    void submitScore(const std::string& leaderboardId, int score) override;
    void showLeaderboard(const std::string& leaderboardId) override;
    void loadAchievements(std::optional<bool> forceReload) override;
    void showAchievements() override;
    void setAchievementSteps(const std::string& achievementId, int steps) override;
    void unlockAchievement(const std::string& achievementId) override;

    // The service's screen now shown, or null.
    rt::Container* screen() const { return screen_.get(); }

  private:
    void trace(const std::string& what) const;
    // Sends a notice at the start of the next slot, traced when it is delivered.
    void answer(const char* type, std::string message = {});
    bool refusedSignedOut(const std::string& what) const;
    nlohmann::json section(const char* key) const;
    void store(const char* key, const std::string& id, nlohmann::json value);

    // A fresh screen with its title, its buttons and its back key, on top of the stage.
    rt::Container& openScreen(const char* name, const std::string& title);
    void closeScreen();
    void keyPressed(rt::KeyEvent& event);
    void closePressed(rt::Event& event);
    void signOutPressed(rt::Event& event);
    std::shared_ptr<rt::Container> button(const char* name, const char* label, double x, double y,
                                          void (GameServiceStandIn::*pressed)(rt::Event&));

    GameServiceOptions options_;
    std::shared_ptr<rt::LocalStore> store_;
    bool signedIn_ = false;
    std::shared_ptr<rt::Container> screen_;
    std::vector<std::shared_ptr<rt::Container>> buttons_;
};

// Installs the stand-in as the game-services package of the current context.
std::shared_ptr<GameServiceStandIn> installGameServiceStandIn(GameServiceOptions options = {});

}  // namespace standins::gameservice
