/*
 * Brings the game up step by step, holds the splash until consent is settled, and moves between
 * the splash, the menus and the background state. The constructor starts two frame watchers that
 * wait on the same flag, PC::STATUS_FOR_ALL_LIBRARIES: one ends the splash and opens the menus,
 * the other fetches the game service. Either may come first, so code that uses the service checks
 * for null. Progress lives in the statics of PhisicConstants, which the level road and the dialog
 * change too. A screen's handlers come off before the screen is destroyed.
 */
#include "game/shell/game67.h"

#include <utility>

#include "game/state/all_events.h"
#include "game/state/phisic_constants.h"
#include "game/state/state_statics.h"
#include "game/state/zvuki.h"
#include "runtime/ad_packages.h"
#include "runtime/context.h"
#include "runtime/input.h"

namespace game {

namespace {

// For code that runs while a context exists. The destructor can run without one and asks
// tryCurrent instead.
rt::Context& runtime() {
    return rt::Context::current();
}

using PC = PhisicConstants;

}  // namespace

game67::game67(ShellPlugs plugs) : rt::Container("game67"), plugs_(std::move(plugs)) {
    rt::Context& context = runtime();
    rt::Stage& stage = context.stage();

    // 1. The save file; created empty when absent, moved aside when it is not readable.
    polschetchik = context.storage().open(SAVE_NAME);
    // Start values, in place before step 8 decides whether to load: _friends is the list [0] and
    // _scores holds 45 zeros.
    _info = newInfo();
    _friends = nlohmann::json::array({0});
    _scores = nlohmann::json(std::vector<int>(45, 0));

    // 2. Production leaderboards.
    ZUMM_TEST = false;
    PC::TEST_OR_FINAL(ZUMM_TEST);

    // 3. Stage settings.
    stage.showDefaultContextMenu = false;
    stage.frameRate = 50;
    stage.quality = "high";
    stage.tabFocus = false;

    // 4. Platform.
    IOS_BOO = context.system().version().substr(0, 3) != "AND";

    // 5. The curtain, not yet shown.
    rectangle =
        std::make_shared<rt::Shape>(rt::Rect{-2000, 0, 4000, 1000}, 0x000000, 1, "rectangle");

    // 6. The three layers, bottom first.
    _camera = std::make_shared<rt::Container>("_camera");
    _camera2 = std::make_shared<rt::Container>("_camera2");
    _camera3 = std::make_shared<rt::Container>("_camera3");
    // The order of adding is the drawing order. The menus and the scene go into _camera, the level
    // bar and the between-levels screen into _camera2, the dialog and the series overlay into
    // _camera3, so a dialog covers whatever is open.
    addChild(_camera);
    addChild(_camera2);
    addChild(_camera3);

    // 7. Aspect class from the full-screen size.
    PC::CHANGE_DIMENSIONS_IN_GAME(stage.fullScreenWidth, stage.fullScreenHeight);

    // 8. Progress, or the language of a first launch.
    if (polschetchik->has("info")) {
        LOAD();
    } else {
        // Only a missing "info" entry makes this a first launch. On Android the flag later makes
        // Menu() queue the service login.
        FIRST_TIME = true;
        PC::LANG_PRESTART(context.system().language());
    }

    // 9. The debug build starts with everything open.
    if (PC::DEBUG_MODE) {
        // Runs after step 8, so these values replace whatever was loaded.
        PC::OPENED_LEVELS = 32;
        PC::CURRENT_LEVEL = 32;
        PC::LOOSE_EVERY_LEVEL = true;
        PC::KEYS_SUMMA = 10;
        PC::SUM_SCORES = 300000;
    }

    // 10. Background and foreground.
    stage.listen(rt::Event::DEACTIVATE, this, &game67::deactivateAll);
    stage.listen(rt::Event::ACTIVATE, this, &game67::activateALL);

    // 11., 12.
    PC::IS_IOS = IOS_BOO;
    PC::TEST_LOOSE_PRESTART();

    // 13. to 15. The link store subscribes before the consent service starts the SDK.
    if (plugs_.links) plugs_.links->attachListeners();
    PC::getAllReklama().INITIALISATION();
    if (plugs_.links) plugs_.links->KOSTRY_RIABIN();

    // 16. The consent watcher.
    listen(rt::Event::FRAME, this, &game67::renderAcceptStatus);

    // 17. The back key.
    if (!IOS_BOO) context.application().listen(rt::KeyEvent::KEY_DOWN, this, &game67::keydown);

    // 18. The splash.
    LOGO_SHILIA();
}

game67::~game67() {
    // The context may already be gone when the shell dies; then there is no stage or application
    // left to unsubscribe from.
    if (rt::Context* context = rt::Context::tryCurrent()) {
        context->stage().unlistenAll(this);
        context->application().unlistenAll(this);
    }
    // Handlers are registered with the shell as owner. These objects are held by shared pointers
    // and may outlive it, so they must drop the handlers that point here.
    if (ORBO_LOGO) ORBO_LOGO->unlistenAll(this);
    if (_allScores) _allScores->events().unlistenAll(this);
    if (MainMenu_) MainMenu_->events().unlistenAll(this);
    if (_zqvUniverse) _zqvUniverse->events().unlistenAll(this);
}

void game67::resetStatics() {
    // The pointer stays null until the next constructor makes a new curtain.
    rectangle.reset();
}

void resetShellStatics() {
    resetStateStatics();
    game67::resetStatics();
}

// ---- The splash and the consent wait ----

void game67::LOGO_SHILIA() {
    const rt::Symbol* symbol = runtime().assets().symbol("splash_android");
    if (symbol != nullptr) {
        ORBO_LOGO = rt::Clip::create(runtime().clips(), *symbol);
    } else {
        // A library without the splash still waits for consent, over an empty clip.
        static const rt::Symbol blank = [] {
            // Built once and kept for the rest of the run, so the symbol outlives a clip made from
            // it.
            rt::Symbol s;
            s.name = "splash_android";
            s.file = "(built in)";
            s.stops = {1};
            return s;
        }();
        runtime().trace().error("no symbol \"splash_android\" in the asset library");
        ORBO_LOGO = rt::Clip::create(runtime().clips(), blank);
    }
    _camera->addChild(ORBO_LOGO);
    ORBO_LOGO->listen(rt::Event::FRAME, this, &game67::renderOrbo);
}

void game67::renderOrbo(rt::Event&) {
    // Two conditions end the splash: the countdown and the consent flag. From 100 the counter
    // reaches 0 on the 100th tick, about two seconds at 50 frames a second; if consent is still
    // open it runs on below zero and the splash ends on the first tick that finds the flag set.
    ORBO_INT -= 1;
    if (ORBO_INT > 0 || !PC::STATUS_FOR_ALL_LIBRARIES) return;
    ORBO_LOGO->unlisten(rt::Event::FRAME, this, &game67::renderOrbo);
    _camera->removeChild(ORBO_LOGO.get());
    ORBO_LOGO.reset();
    Menu();
}

void game67::renderAcceptStatus(rt::Event&) {
    if (!PC::STATUS_FOR_ALL_LIBRARIES) return;
    // Unsubscribing first makes this a single run, even when no service comes back.
    unlisten(rt::Event::FRAME, this, &game67::renderAcceptStatus);
    if (plugs_.gameService) _allScores = plugs_.gameService();
    if (!_allScores) return;
    _allScores->START_SCORES(IOS_BOO);
    _allScores->events().listen(AllEvents::SIGN_OUT_GOOGLE_STATS, this, &game67::singOUT);
}

void game67::renderZAPROS(rt::Event&) {
    if (!PC::STATUS_FOR_ALL_LIBRARIES) return;
    unlisten(rt::Event::FRAME, this, &game67::renderZAPROS);
    REG_IN_GOOGLE_STATS();
}

void game67::REG_IN_GOOGLE_STATS() {
    if (!PC::GOOGLE_START_GAME_POKAZ || !_allScores) return;
    // The handler goes on before the login starts, so an answer sent during the call is heard too.
    _allScores->events().listen(AllEvents::BEZ_PROMEZ, this, &game67::sohrVyhod);
    _allScores->PREGAME_LOGIN();
}

// ---- The menus ----

void game67::Menu() {
    runtime().sound().stopAll();
    Zvuki::MAIN_MENU_MUSIC();
    SOHRANENIE();
    // The main screen object is created on the first visit only. Later visits, after a level,
    // reuse it and open the level choice at the current level. The flag is set before the plug is
    // asked, so the login wait is queued once at most.
    if (!menusOpened_) {
        menusOpened_ = true;
        if (plugs_.mainMenu) MainMenu_ = plugs_.mainMenu(*_camera);
        if (!IOS_BOO && FIRST_TIME) listen(rt::Event::FRAME, this, &game67::renderZAPROS);
    } else if (MainMenu_) {
        MainMenu_->SELECT_LEVEL_MENU(PC::CURRENT_LEVEL);
    }
    // Must follow the creation above: with no MainMenu_ there is nothing to subscribe to.
    wireMenu(true);
    _main_BOO_for_submit = true;
    PC::LOST10Times = 0;
}

void game67::UDALENIE_MENU() {
    wireMenu(false);
    if (MainMenu_) MainMenu_->destroy();
    // MainMenu_ itself is kept for the next Menu(), so the pointer does not tell whether the menus
    // are up; this flag does, and the service's answers check it.
    _main_BOO_for_submit = false;
}

void game67::wire(rt::EventDispatcher& on, std::span<const Route> routes, bool add) {
    // Removal needs the same type, owner and handler as adding, which is why both directions walk
    // one table.
    for (const Route& route : routes) {
        if (add)
            on.listen(route.type, this, route.handler);
        else
            on.unlisten(route.type, this, route.handler);
    }
}

// The events of the main screen object that the shell answers while the menus are up.
void game67::wireMenu(bool on) {
    static constexpr Route routes[] = {
        {AllEvents::VYBOR_UROVNIA, &game67::VyborUrovnia},
        {AllEvents::CLEAR, &game67::ClearData},
        {AllEvents::SUBMIT_SCORE, &game67::submitScore},
        {AllEvents::SAVING_FUNCTION, &game67::SAVING},
        {AllEvents::SHOW_ACHIEVEMENTS, &game67::ShowAchiev},
        {AllEvents::GOTOCOMICS, &game67::gotoUniverse},
    };
    if (MainMenu_) wire(MainMenu_->events(), routes, on);
}

// ---- Background and foreground ----

void game67::activateALL(rt::Event&) {
    rt::Context& context = runtime();
    context.stage().frameRate = 50;
    context.sound().setGlobalVolume(1);
    Zvuki::CHANGE_SOUND();
    // Quality changes on Android only; on iOS it stays at the "high" set during start-up.
    if (!IOS_BOO) context.stage().quality = "high";
    context.packages().ironSource()->onResume();
}

void game67::deactivateAll(rt::Event&) {
    rt::Context& context = runtime();
    // The frame rate drops to 0 and the volume to 0 while the app is in the background;
    // activateALL puts back 50 and 1.
    context.stage().frameRate = 0;
    context.sound().setGlobalVolume(0);
    Zvuki::STOP_M();
    if (!IOS_BOO) context.stage().quality = "low";
    context.packages().ironSource()->onPause();
}

}  // namespace game
