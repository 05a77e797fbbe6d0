#pragma once

#include <memory>
#include <string>

#include "runtime/event.h"
#include "runtime/event_dispatcher.h"

namespace game {

// The game's one event: it carries only its type. Screens, scenes and the game service report
// to the shell with it; the data that goes with it is read from the global state.
class AllEvents : public rt::Event {
  public:
    static constexpr const char* WIN = "Win";
    static constexpr const char* LOOSE = "Loose";
    static constexpr const char* TAKE_KEY = "TakeKey";
    static constexpr const char* ACH_IN_LEVEL = "AchInLevel";
    static constexpr const char* START_HINT = "StartHint";
    static constexpr const char* GO_TO_MENU = "GoTomenu";
    static constexpr const char* RESTART_LEVEL = "RestartLevel";
    static constexpr const char* NEXT_LEVEL = "NextLevel";
    static constexpr const char* START_NEW_AFTER_END = "StartNewAfterEnd";
    static constexpr const char* VYBOR_UROVNIA = "VyborUrovnia";
    static constexpr const char* CLEAR = "Clear";
    static constexpr const char* SAVING_FUNCTION = "SavingFunction";
    static constexpr const char* SUBMIT_SCORE = "SubmitScore";
    static constexpr const char* SHOW_ACHIEVEMENTS = "ShowAchievements";
    static constexpr const char* GOTOCOMICS = "GoToComics";
    static constexpr const char* SMENA_GRAFIKI = "SmenaGrafiki";
    static constexpr const char* START_SUCCESS_ANIMATION = "StartSuccessAnimation";
    static constexpr const char* START_FAIL_ANIMATION = "StartFailAnimation";
    static constexpr const char* SIGN_OUT_GOOGLE_STATS = "SignOutGoogleStats";
    static constexpr const char* BEZ_PROMEZ = "BezPromez";

    explicit AllEvents(std::string type, bool bubbles = false, bool cancelable = false)
        : rt::Event(std::move(type), bubbles, cancelable) {}

    std::unique_ptr<rt::Event> clone() const override {
        return std::make_unique<AllEvents>(type(), bubbles(), cancelable());
    }
    std::string toString() const override { return formatToString("AllEvents"); }
    bool traced() const override { return true; }

    // Sends a fresh event of that type from the sender.
    static void send(rt::EventDispatcher& from, std::string type) {
        AllEvents event(std::move(type));
        from.dispatch(event);
    }
};

}  // namespace game
