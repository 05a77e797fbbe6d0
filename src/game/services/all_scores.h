#pragma once

#include <array>
#include <memory>
#include <string>

#include "game/state/plugs.h"
#include "runtime/display.h"
#include "runtime/event_dispatcher.h"

namespace rt {
class GameServicesPackage;
}

namespace game {

// The bridge to the platform game service: the leaderboard, the achievements, the sign-in and
// the recording of losses. It answers the shell only by AllEvents types dispatched on itself.
class ALLScores : public rt::EventDispatcher, public GameService {
  public:
    static constexpr int ACHIEVEMENTS = 18;
    // Achievement indexes that this service asks for itself.
    static constexpr int ACH_TEN_LOSSES = 5;
    static constexpr int ACH_EVERY_LEVEL_LOST = 6;
    // Request kinds of IS_SUBMIT.
    static constexpr int SUBMIT = 1;
    static constexpr int ACHIEVEMENTS_REQUEST = 2;
    // Game Center shows the new score only after a while; this is how long we wait, in ticks.
    static constexpr int APPLE_WAIT = 150;

    // The achievement keys by index; the identifiers are built from them per platform.
    static const std::array<std::string, ACHIEVEMENTS> ACH_KEYS;
    static const std::array<std::string, ACHIEVEMENTS> ACH_STRING_IOS;
    static const std::array<std::string, ACHIEVEMENTS> ACH_STRING_AND;

    ALLScores();
    ~ALLScores() override;

    rt::EventDispatcher& events() override { return *this; }
    // Starts the platform's service; no sign-in is asked here.
    void START_SCORES(bool ios) override;
    // The sign-in the shell offers at the first launch on Android.
    void PREGAME_LOGIN() override;
    // Submits the score sum and shows the leaderboard.
    void START_SUBMIT() override;
    // Loads and shows the achievements.
    void START_POKAZ_ACH() override;
    int requestKind() const override { return IS_SUBMIT; }

    // Unlocks achievement i (0 to 17) on the platform's service; asked again on every call.
    void TAKE_ACHIVKA(int i) override;
    // Achievements 0 to 4 for a win at positions 1, 8, 16, 24 and 32.
    void ACH_LEVEL_COMPLETE() override;
    // Records a loss at CURRENT_LEVEL: its loss flag, every-level-lost, the loss count.
    void ACH_LOOSER() override;

    int IS_SUBMIT = 0;

    // What tests look at.
    bool usable() const { return MOZNO_RECORDS; }
    bool startUpAttempt() const { return PREGAME_BOO; }
    bool signOutSubscribed() const { return _S_Out; }
    int appleTime() const { return _apple_time; }

  private:
    // "ZQV_Scores: " lines in the SDK's native log, in the debug build only.
    static void log(const std::string& text);
    rt::GameServicesPackage& games();

    void NASTROYKA_STATISTIC();
    void request(int kind);
    void act();
    void SHOW_ACHIEVEMENTS();
    void send(const char* type);

    void ADD_GOOGLE_HI_SCORES_LISTENRES();
    void DEL_GOOGLE_HI_LISTENERS();
    void ADD_APPLE_HI_SCORES_LISTENERS();
    void DEL_APPLE_HI_SCORES_LISTENERS();
    void subscribeSet(bool on);
    void subscribeSignIn(bool on);
    void unsubscribePlatformSet();

    void initialisedHandler(rt::Event& event);
    void signInSuccessHandler(rt::Event& event);
    void signInFailedHandler(rt::Event& event);
    void gameServices_signOutSuccessHandler(rt::Event& event);
    void leaderboardsLoadedHandler(rt::Event& event);
    void leaderboardsLoadErrorHandler(rt::Event& event);
    void playerScoreLoadedHandler(rt::Event& event);
    void playerScoreErrorHandler(rt::Event& event);
    void achievementsLoaded(rt::Event& event);
    void achievementsError(rt::Event& event);
    void renderAPPLESubmit(rt::Event& event);
    void stopAppleWait();

    std::shared_ptr<rt::GameServicesPackage> package_;
    bool IOS_BOO = false;
    bool MOZNO_RECORDS = false;
    bool PREGAME_BOO = false;
    bool MOZNO_POKAZYVAT = false;
    std::string G_HI;
    std::string A_HI;
    int points = 0;
    bool _S_Out = false;
    int _apple_time = 0;
    // Gives the ticks of the leaderboard wait; never shown.
    std::shared_ptr<rt::Container> ticks_;
};

}  // namespace game
