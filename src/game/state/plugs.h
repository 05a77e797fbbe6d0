#pragma once

#include <functional>
#include <memory>
#include <string>

#include "runtime/clip.h"
#include "runtime/display.h"
#include "runtime/event_dispatcher.h"

namespace game {

// What the shell asks of the one consent, analytics and ad service. The service itself is
// built elsewhere; it plugs in through PhisicConstants::plugAllReklama.
class ReklamaService {
  public:
    virtual ~ReklamaService() = default;
    // Starts the publisher's SDK with its age gate and privacy check; the outcome later sets
    // the consent flag.
    virtual void INITIALISATION() = 0;
    virtual void OTHER_EVENTS(const std::string& milestone) = 0;
    virtual void LEVEL_START(const std::string& position) = 0;
    virtual void LEVEL_COMPLETE(const std::string& position) = 0;
    virtual void LEVEL_FAILED(const std::string& position) = 0;
    // The main screen's privacy button: the SDK's privacy settings.
    virtual void Privacy_Main_Menu_Function() {}
    // The user and device identifiers that the settings panel shows; none without a service.
    virtual std::string RETURN_USERID() { return ""; }
    virtual std::string RETURN_DEVICEID() { return ""; }
};

// The shell's calls into the link store at start-up.
class LinkService {
  public:
    virtual ~LinkService() = default;
    virtual void attachListeners() = 0;
    virtual void KOSTRY_RIABIN() = 0;
};

// The game service (leaderboard, achievements, losses). It reports to the shell by
// AllEvents types dispatched on events().
class GameService {
  public:
    virtual ~GameService() = default;
    virtual rt::EventDispatcher& events() = 0;
    virtual void START_SCORES(bool ios) = 0;
    virtual void PREGAME_LOGIN() = 0;
    // The player's requests: submit the score sum and show the leaderboard; show the
    // achievements. The answer comes as "StartSuccessAnimation" or "StartFailAnimation".
    virtual void START_SUBMIT() {}
    virtual void START_POKAZ_ACH() {}
    // The kind of the last request (IS_SUBMIT): 1 submit, 2 achievements, 0 none yet.
    virtual int requestKind() const { return 0; }
    // The level road's calls: unlock an achievement by index, the achievements of a won
    // position, and the recording of a loss.
    virtual void TAKE_ACHIVKA(int /*index*/) {}
    virtual void ACH_LEVEL_COMPLETE() {}
    virtual void ACH_LOOSER() {}
};

// The main screen object: the main screen and the level selection on the bottom layer. It
// reports to the shell by AllEvents types dispatched on events().
class MainMenuScreen {
  public:
    virtual ~MainMenuScreen() = default;
    virtual rt::EventDispatcher& events() = 0;
    // Shows the level selection again at the page of a play position.
    virtual void SELECT_LEVEL_MENU(int position) = 0;
    // Removes whichever of its screens is shown; the object stays for later visits.
    virtual void destroy() = 0;
    // Back-key actions, as if the control had been pressed.
    virtual void clickRetMain() = 0;
    virtual void clickEndLang() = 0;
    virtual void clickCredits() = 0;
    // The confirmation dialog cleared the progress: the level selection shows it.
    virtual void REAL_CLEAR_DATA(int /*opened*/) {}
    // The game service has answered: the achievements button works again.
    virtual void CHANGE_ACH_CAN() {}
    virtual bool IS_SELECT_MENU() const { return false; }
    // Leaves the main screen for the play position; only while the main screen shows.
    virtual void REAL_START_NEW_GAME() {}
};

// The series overlay on the top layer. It reports "SmenaGrafiki" on events() when the player
// leaves it.
class SeriesOverlay {
  public:
    virtual ~SeriesOverlay() = default;
    virtual rt::EventDispatcher& events() = 0;
    // Removes its clip and fades at once, also in the middle of a fade.
    virtual void DESTROY() = 0;
};

// The in-level bar on the middle layer. It reports "GoTomenu" and "StartHint" when pressed,
// and "RestartLevel" when its closing ends.
class LevelBar : public rt::EventDispatcher {
  public:
    // Frames 1 to 6 are the play layouts; 6 + the aspect class the layouts beside the
    // between-levels screen.
    static constexpr int PROMEZ_FRAMES = 6;

    // Shows the bar again for the next attempt.
    virtual void VOSSTANOVLENIE_MENU() = 0;
    virtual void SMENA_KADRA(int frame) = 0;
    // The key count after a find, and its place on the between-levels frames.
    virtual void CHANGE_KEYS_SUMMA() = 0;
    virtual void CHANGE_KEY_SUMMA_V_PROMEZ() = 0;
    // Starts the closing that ends in "RestartLevel".
    virtual void ZATEM_IN_PROMEZ() = 0;
    virtual void destroy() = 0;
    // The bar's drawing.
    virtual rt::Clip* clip() const = 0;
};

// The between-levels screen on the middle layer. It reports the player's choice: "NextLevel",
// "RestartLevel", "GoTomenu", "SubmitScore", "StartNewAfterEnd" or "GoToComics".
class BetweenLevelsScreen : public rt::EventDispatcher {
  public:
    // Shows the screen again for the next result.
    virtual void vosstanovleniePROMEZ(bool win) = 0;
    virtual void LEVEL_SCORE() = 0;
    // The game service's answer to a submit.
    virtual void SUBMIT_SUCCESS() = 0;
    virtual void SUBMIT_ERROR() = 0;
    virtual bool VIS() const = 0;
    virtual void destroy() = 0;
    // The screen's drawing.
    virtual rt::Clip* table() const = 0;
};

// Where the parts built outside the shell plug in; the shell is given them when it is made.
// Each is optional: without one the shell leaves that call out (without the game service the
// achievements are never unlocked; without the screens nothing shows).
struct ShellPlugs {
    std::shared_ptr<LinkService> links;
    std::function<std::shared_ptr<GameService>()> gameService;
    std::function<std::shared_ptr<MainMenuScreen>(rt::Container& bottomLayer)> mainMenu;
    std::function<std::shared_ptr<LevelBar>(rt::Container& middleLayer)> levelBar;
    std::function<std::shared_ptr<BetweenLevelsScreen>(rt::Container& middleLayer, bool win)>
        betweenLevels;
    std::function<std::shared_ptr<SeriesOverlay>(rt::Container& topLayer)> universe;
};

}  // namespace game
