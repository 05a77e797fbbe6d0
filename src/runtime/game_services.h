#pragma once

#include <memory>
#include <optional>
#include <string>

#include "runtime/packages.h"

namespace rt {

// The platform's game service: leaderboards and achievements behind a sign-in.
enum class GameService { GameCenter, GooglePlayGames };
const char* gameServiceName(GameService service);

// A notice of the game-services package. Its type says what happened.
class GameServicesEvent : public Event {
  public:
    static constexpr const char* INITIALISED = "gameServicesInitialised";
    static constexpr const char* SIGN_IN_SUCCESS = "gameServicesSignInSuccess";
    static constexpr const char* SIGN_IN_FAILED = "gameServicesSignInFailed";
    // The player signed out (on the service's own screens, for example).
    static constexpr const char* SIGN_OUT_SUCCESS = "gameServicesSignOutSuccess";
    static constexpr const char* LEADERBOARDS_LOADED = "gameServicesLeaderboardsLoaded";
    static constexpr const char* LEADERBOARDS_ERROR = "gameServicesLeaderboardsError";
    static constexpr const char* PLAYER_SCORE_LOADED = "gameServicesPlayerScoreLoaded";
    static constexpr const char* PLAYER_SCORE_ERROR = "gameServicesPlayerScoreError";
    static constexpr const char* ACHIEVEMENTS_LOADED = "gameServicesAchievementsLoaded";
    static constexpr const char* ACHIEVEMENTS_ERROR = "gameServicesAchievementsError";

    explicit GameServicesEvent(std::string type, std::string message = {})
        : Event(std::move(type)), message(std::move(message)) {}
    std::unique_ptr<Event> clone() const override {
        return std::make_unique<GameServicesEvent>(*this);
    }
    std::string toString() const override;

    std::string message;  // an error's text; empty otherwise
};

// What the game calls of the game-services package. Every answer is a GameServicesEvent
// sent later; which notices follow which call is the package's.
class GameServicesPackage : public PlatformPackage {
  public:
    virtual bool isSupported() const = 0;
    virtual bool supports(GameService service) const = 0;
    // Answered by INITIALISED.
    virtual void initialise(GameService service) = 0;
    virtual bool isSignedIn() const = 0;
    // Answered by SIGN_IN_SUCCESS or SIGN_IN_FAILED.
    virtual void signIn() = 0;
    // Answered by LEADERBOARDS_LOADED or LEADERBOARDS_ERROR.
    virtual void loadLeaderboards(bool forceReload) = 0;
    virtual void submitScore(const std::string& leaderboardId, int score) = 0;
    virtual void showLeaderboard(const std::string& leaderboardId) = 0;
    // Answered by ACHIEVEMENTS_LOADED or ACHIEVEMENTS_ERROR. One platform takes a flag, the
    // other none.
    virtual void loadAchievements(std::optional<bool> forceReload) = 0;
    virtual void showAchievements() = 0;
    // Progress of an achievement, 100 being complete.
    virtual void setAchievementSteps(const std::string& achievementId, int steps) = 0;
    virtual void unlockAchievement(const std::string& achievementId) = 0;
};

// Where no game-services package is installed: not supported, does nothing, sends nothing.
class NoGameServices final : public GameServicesPackage {
  public:
    bool isSupported() const override { return false; }
    bool supports(GameService) const override { return false; }
    void initialise(GameService) override {}
    bool isSignedIn() const override { return false; }
    void signIn() override {}
    void loadLeaderboards(bool) override {}
    void submitScore(const std::string&, int) override {}
    void showLeaderboard(const std::string&) override {}
    void loadAchievements(std::optional<bool>) override {}
    void showAchievements() override {}
    void setAchievementSteps(const std::string&, int) override {}
    void unlockAchievement(const std::string&) override {}
};

}  // namespace rt
