#pragma once

#include <memory>
#include <span>
#include <string>

#include <nlohmann/json.hpp>

#include "game/state/plugs.h"
#include "runtime/clip.h"
#include "runtime/display.h"
#include "runtime/store.h"

namespace game {

class AllLevels;

// The game's root: start-up, the splash, the menus, activation, the back key and the save
// file. It alone creates, shows and removes screens and writes the save file.
class game67 : public rt::Container {
  public:
    static constexpr const char* SAVE_NAME = "ZQV_PXM2_002";
    // How long the splash stays at least, in ticks.
    static constexpr int SPLASH_TICKS = 100;
    // The confirmation dialog's question: 6 clears the progress, 7 starts a new game.
    static constexpr int CLEAR_FRAME = 6;
    static constexpr int NEW_GAME_FRAME = 7;

    // The whole start-up, in order, with the parts plugged in from outside.
    explicit game67(ShellPlugs plugs = {});
    ~game67() override;

    // The black curtain over the whole stage (shown by the level road on Android).
    static inline std::shared_ptr<rt::Shape> rectangle;
    static void resetStatics();

    // What tests and the driver look at.
    bool firstTime() const { return FIRST_TIME; }
    bool iosBoo() const { return IOS_BOO; }
    bool menusUp() const { return _main_BOO_for_submit; }
    rt::Clip* splash() const { return ORBO_LOGO.get(); }
    int splashCountdown() const { return ORBO_INT; }
    GameService* gameService() const { return _allScores.get(); }
    MainMenuScreen* mainMenu() const { return MainMenu_.get(); }
    rt::Container& bottomLayer() { return *_camera; }
    rt::Container& middleLayer() { return *_camera2; }
    rt::Container& topLayer() { return *_camera3; }
    AllLevels* level() const { return _LEVEL.get(); }
    LevelBar* levelBar() const { return _gameMenu.get(); }
    BetweenLevelsScreen* betweenLevels() const { return _promezMenu.get(); }
    rt::Clip* dialog() const { return NAGA.get(); }
    SeriesOverlay* universe() const { return _zqvUniverse.get(); }

    // The new file's "info" list.
    static nlohmann::json newInfo();

  private:
    using Handler = void (game67::*)(rt::Event&);
    // An event type that a screen or a scene sends and the handler that answers it.
    struct Route {
        const char* type;
        Handler handler;
    };
    // Adds (or removes) the handler of every route on the dispatcher.
    void wire(rt::EventDispatcher& on, std::span<const Route> routes, bool add);

    // Start-up pieces.
    void LOAD();
    void LOGO_SHILIA();
    void renderOrbo(rt::Event& event);
    void renderAcceptStatus(rt::Event& event);
    void renderZAPROS(rt::Event& event);
    void REG_IN_GOOGLE_STATS();

    // The menus.
    void Menu();
    void UDALENIE_MENU();
    void wireMenu(bool on);

    // The save file.
    void SOHRANENIE();
    void SAVING(rt::Event& event);
    void singOUT(rt::Event& event);
    void sohrVyhod(rt::Event& event);

    // The app going to the background and back.
    void activateALL(rt::Event& event);
    void deactivateAll(rt::Event& event);

    // The back key (Android only).
    void keydown(rt::Event& event);

    // Answers to the main screen object that belong to the level road, the dialog, the
    // service requests and the series overlay.
    void VyborUrovnia(rt::Event& event);
    void ClearData(rt::Event& event);
    void submitScore(rt::Event& event);
    void ShowAchiev(rt::Event& event);
    void gotoUniverse(rt::Event& event);
    void newAfterPromez(rt::Event& event);

    void OBNULENIE_SCREEN(int frame);
    void clickNO(rt::Event& event);
    void clickNO();
    void clickYES(rt::Event& event);
    void wireDialog(bool on);
    void renderNagaEnd(rt::Event& event);
    void DEL_NAGA();
    bool betweenLevelsShown() const;

    // Answers of the game service to the player's requests.
    void ADD_ALLSCORES_LISTENERS();
    void REMOVE_ALLSOCRES_LISTENERS();
    void SUCCESS_ANIMATION(rt::Event& event);
    void FAIL_ANIMATION(rt::Event& event);

    // The series overlay.
    void START_UNIVERSE();
    void endUniverse(rt::Event& event);
    void endUniverse();

    // The level road: one attempt at a level, its result and the leaving.
    void START_LEVEL();
    void renderTime(rt::Event& event);
    void clickerCount(rt::Event& event);
    void takeKey(rt::Event& event);
    void takeAchInLevel(rt::Event& event);
    void startHint(rt::Event& event);
    void winLevel(rt::Event& event);
    void looseLevel(rt::Event& event);
    void startPromez(bool win);
    void ADD_PROMEZ_LISTENERS();
    void DEL_PROMEZ_LISTENERS();
    void DEL_LEVEL_LISTENERS();
    void nextInProm(rt::Event& event);
    void restInProm(rt::Event& event);
    void gotoMenuProm(rt::Event& event);
    // On Android the curtain goes over the stage first; the next step runs once it is there.
    void showCurtain(void (game67::*next)());
    void curtainAdded(rt::Event& event);
    void gotoMenu(rt::Event& event);
    void _gotoMenu();
    void PEREHOD();
    void restartingAll(rt::Event& event);
    void OCHISTKA();
    void wireLevel(bool on);
    void wirePromez(bool on);

    ShellPlugs plugs_;
    std::shared_ptr<rt::Container> _camera;
    std::shared_ptr<rt::Container> _camera2;
    std::shared_ptr<rt::Container> _camera3;
    std::shared_ptr<MainMenuScreen> MainMenu_;
    std::shared_ptr<GameService> _allScores;
    std::shared_ptr<AllLevels> _LEVEL;
    std::shared_ptr<LevelBar> _gameMenu;
    std::shared_ptr<BetweenLevelsScreen> _promezMenu;
    std::shared_ptr<rt::Clip> NAGA;
    int naga_int = 0;
    std::shared_ptr<SeriesOverlay> _zqvUniverse;
    bool IOS_BOO = false;
    bool FIRST_TIME = false;
    bool _main_BOO_for_submit = false;
    bool ZUMM_TEST = false;
    bool menusOpened_ = false;
    std::shared_ptr<rt::Clip> ORBO_LOGO;
    int ORBO_INT = SPLASH_TICKS;
    std::shared_ptr<rt::LocalStore> polschetchik;
    void (game67::*curtainNext_)() = nullptr;
    nlohmann::json _info;
    nlohmann::json _friends;
    nlohmann::json _scores;
};

// Every static of the game back to its start-of-run value: the game's state and the curtain.
void resetShellStatics();

}  // namespace game
