// The level road of game67: one attempt at a level, its result and the way out of it.

#include <array>
#include <string>
#include <utility>

#include "game/levels/all_levels.h"
#include "game/levels/empty_scene.h"
#include "game/shell/game67.h"
#include "game/state/all_constants.h"
#include "game/state/all_events.h"
#include "game/state/phisic_constants.h"
#include "game/state/zvuki.h"
#include "runtime/context.h"
#include "runtime/input.h"

namespace game {

namespace {

using PC = PhisicConstants;
using Back = BackKeyCode;

// The time of an attempt stops here (two minutes).
constexpr int MAX_LEVEL_TIME = 6000;

// Numbers passed to the service's TAKE_ACHIVKA. The in-level ones in the table below continue from
// 10.
constexpr int ACH_ALL_LEVELS = 7;
constexpr int ACH_SUPER_SCORE = 8;
constexpr int ACH_ALL_KEYS = 9;
constexpr const char* BEST_SCORE_UNLOCK = "BestScoreUnlock";
constexpr const char* ALL_LEVELS_COMPLETED = "AllLevelsCompleted";

// The in-level achievement of each scene class that has one.
struct SceneAchievement {
    int sceneClass;
    int achievement;
};
// Keyed by scene class, not by position on the road: a scene of class 25 earns achievement 13
// wherever LEVEL_ARRAY places it.
constexpr SceneAchievement SCENE_ACHIEVEMENTS[] = {
    {1, 10}, {20, 11}, {2, 12}, {25, 13}, {16, 14}, {18, 15}, {19, 16}, {28, 17},
};

std::string positionText() {
    return std::to_string(PC::CURRENT_LEVEL);
}

// The main positions open one after another, so a best score at the last one (32) stands for
// the whole main road; the extra positions (33 all keys, 34 every level lost, 35 the super
// score) each open apart. A best score at all four is "all levels completed".
bool allLevelsCompleted() {
    // Positions count from 1 and the score list from 0, so position 32 reads index 31. One missing
    // score is enough to answer no.
    for (int position = PC::MAIN_LEVELS; position <= PC::ALL_LEVELS; ++position)
        if (PC::HI_SCORES[position - 1] <= 0) return false;
    return true;
}

int sceneClassOfCurrent() {
    const int position = PC::CURRENT_LEVEL;
    // Positions outside the road give 0, a class that no entry of the achievement table has, so
    // nothing is awarded for them.
    if (position < 1 || position > PC::ALL_LEVELS) return 0;
    return PC::LEVEL_ARRAY[position - 1];
}

}  // namespace

// ---- Starting an attempt ----

void game67::VyborUrovnia(rt::Event&) {
    // The menus share _camera with the scene, so they are taken down before the scene is created
    // there.
    UDALENIE_MENU();
    START_LEVEL();
}

void game67::START_LEVEL() {
    PC::HINTS_BOO = false;
    PC::ANDROID_BACK = Back::IN_LEVEL;

    // The level is chosen through PC::CURRENT_LEVEL alone; whoever leads here must have set it
    // beforehand.
    _LEVEL = makeSceneOrEmpty(PC::CURRENT_LEVEL, *_camera);

    listen(rt::Event::FRAME, this, &game67::renderTime);
    _camera->listen(rt::PointerEvent::DOWN, this, &game67::clickerCount);
    // Every attempt starts from zero, restarts included, because they come through here as well.
    PC::LEVEL_TIME = 0;
    PC::LEVEL_CLICKS = 0;

    // Needs the new _LEVEL: wireLevel does nothing without a scene.
    wireLevel(true);

    // The bar is created for the first attempt and restored for later ones. Its handlers are added
    // again each time, since OCHISTKA takes them off at the end of an attempt.
    if (!_gameMenu) {
        if (plugs_.levelBar) _gameMenu = plugs_.levelBar(*_camera2);
    } else {
        _gameMenu->VOSSTANOVLENIE_MENU();
    }
    if (_gameMenu) {
        _gameMenu->listen(AllEvents::GO_TO_MENU, this, &game67::gotoMenu);
        _gameMenu->listen(AllEvents::START_HINT, this, &game67::startHint);
    }

    PC::getAllReklama().LEVEL_START(positionText());
    Zvuki::GAME_MUSIC();
}

void game67::renderTime(rt::Event&) {
    // One tick per frame: at 50 frames a second, 6000 ticks are 120 seconds. Past that the value
    // stands still while the attempt goes on.
    if (PC::LEVEL_TIME < MAX_LEVEL_TIME) PC::LEVEL_TIME += 1;
}

void game67::clickerCount(rt::Event&) {
    // Counts presses on the bottom layer, whether or not they hit anything useful. The bar sits in
    // _camera2, so pressing it does not count.
    PC::LEVEL_CLICKS += 1;
}

// ---- What the scene and the bar report ----

void game67::takeKey(rt::Event&) {
    if (_gameMenu) _gameMenu->CHANGE_KEYS_SUMMA();
    // An exact match, so the award goes out with the key that completes the set and not with the
    // ones before it. The analytics event is sent even without consent or a service.
    if (PC::KEYS_SUMMA != PC::KEYS) return;
    if (PC::STATUS_FOR_ALL_LIBRARIES && _allScores) _allScores->TAKE_ACHIVKA(ACH_ALL_KEYS);
    PC::getAllReklama().OTHER_EVENTS(All_Constants::KEYS_SBOR_EVENT);
}

void game67::takeAchInLevel(rt::Event&) {
    const int sceneClass = sceneClassOfCurrent();
    for (const SceneAchievement& entry : SCENE_ACHIEVEMENTS) {
        if (entry.sceneClass != sceneClass) continue;
        // Without consent or a service the achievement is passed over silently; the attempt itself
        // is not affected.
        if (PC::STATUS_FOR_ALL_LIBRARIES && _allScores) _allScores->TAKE_ACHIVKA(entry.achievement);
    }
}

void game67::startHint(rt::Event&) {
    SOHRANENIE();
    if (_LEVEL) _LEVEL->START_HINT();
}

// ---- The result ----

void game67::winLevel(rt::Event&) {
    PC::getAllReklama().LEVEL_COMPLETE(positionText());
    // Goes before the save below, because it works out the score and adds it to the sum.
    startPromez(true);
    if (PC::STATUS_FOR_ALL_LIBRARIES && _allScores) _allScores->ACH_LEVEL_COMPLETE();
    // Opens at most the next main position, and only when it is still closed. A win at 5 with 5
    // open gives 6; replaying 3 with 5 open changes nothing; a win at 32 opens nothing, as the
    // extra positions are not reached by counting up.
    if (PC::OPENED_LEVELS < PC::CURRENT_LEVEL + 1 && PC::CURRENT_LEVEL < PC::MAIN_LEVELS)
        PC::OPENED_LEVELS = PC::CURRENT_LEVEL + 1;
    PC::LOST10Times = 0;
    SOHRANENIE();
}

void game67::looseLevel(rt::Event&) {
    if (PC::STATUS_FOR_ALL_LIBRARIES && _allScores) _allScores->ACH_LOOSER();
    PC::getAllReklama().LEVEL_FAILED(positionText());
    startPromez(false);
    SOHRANENIE();
}

void game67::startPromez(bool win) {
    // The scene's handlers go first, so it cannot report a second result while the result screen
    // is up.
    DEL_LEVEL_LISTENERS();
    if (_gameMenu) {
        // Only the hint is taken off the bar. Its GO_TO_MENU handler stays, so the menu button
        // still works between levels.
        _gameMenu->unlisten(AllEvents::START_HINT, this, &game67::startHint);
        _gameMenu->SMENA_KADRA(LevelBar::PROMEZ_FRAMES + PC::RAZRESHENIE_EKRANA);
        _gameMenu->CHANGE_KEY_SUMMA_V_PROMEZ();
    }
    // Time and clicks stop here, before the score is calculated, so ticks on the result screen do
    // not add to the attempt.
    unlisten(rt::Event::FRAME, this, &game67::renderTime);
    _camera->unlisten(rt::PointerEvent::DOWN, this, &game67::clickerCount);

    if (win) {
        // The order matters: the level's score comes first, then the sum, and only then the checks
        // that read the updated totals.
        PC::CALCULATE_LEVEL_SCORE();
        PC::CHANGE_SUM_AFTER_LEVEL();
        const bool services = PC::STATUS_FOR_ALL_LIBRARIES && _allScores;
        // Tested after every win, not just at the first crossing. Analytics hears of it in any
        // case; the service only after consent.
        if (PC::SUM_SCORES >= PC::SUPER_SCORE) {
            if (services) _allScores->TAKE_ACHIVKA(ACH_SUPER_SCORE);
            PC::getAllReklama().OTHER_EVENTS(BEST_SCORE_UNLOCK);
        }
        if (allLevelsCompleted()) {
            PC::getAllReklama().OTHER_EVENTS(ALL_LEVELS_COMPLETED);
            if (services) _allScores->TAKE_ACHIVKA(ACH_ALL_LEVELS);
        }
    }

    // Off while the screen is being built or restored; ADD_PROMEZ_LISTENERS turns it on again
    // together with the buttons.
    PC::ZVUK_KLIKA = false;
    // The result reaches the screen by two ways: as an argument of the plug the first time,
    // through vosstanovleniePROMEZ when the existing screen is shown again.
    if (!_promezMenu) {
        if (plugs_.betweenLevels) _promezMenu = plugs_.betweenLevels(*_camera2, win);
    } else {
        _promezMenu->vosstanovleniePROMEZ(win);
    }
    if (win && _promezMenu) _promezMenu->LEVEL_SCORE();
    ADD_PROMEZ_LISTENERS();
}

void game67::ADD_PROMEZ_LISTENERS() {
    PC::ZVUK_KLIKA = true;
    wirePromez(true);
}

void game67::DEL_PROMEZ_LISTENERS() {
    // When a level is left midway this screen is not showing and its handlers are already off, so
    // there is nothing to remove.
    if (_promezMenu && _promezMenu->VIS()) wirePromez(false);
}

void game67::DEL_LEVEL_LISTENERS() {
    wireLevel(false);
}

void game67::wireLevel(bool on) {
    static constexpr Route routes[] = {
        {AllEvents::WIN, &game67::winLevel},
        {AllEvents::LOOSE, &game67::looseLevel},
        {AllEvents::TAKE_KEY, &game67::takeKey},
        {AllEvents::ACH_IN_LEVEL, &game67::takeAchInLevel},
    };
    if (_LEVEL) wire(*_LEVEL, routes, on);
}

void game67::wirePromez(bool on) {
    static constexpr Route routes[] = {
        {AllEvents::NEXT_LEVEL, &game67::nextInProm},
        {AllEvents::RESTART_LEVEL, &game67::restInProm},
        {AllEvents::GO_TO_MENU, &game67::gotoMenuProm},
        {AllEvents::SUBMIT_SCORE, &game67::submitScore},
        {AllEvents::START_NEW_AFTER_END, &game67::newAfterPromez},
        {AllEvents::GOTOCOMICS, &game67::gotoUniverse},
    };
    if (_promezMenu) wire(*_promezMenu, routes, on);
}

// ---- Leaving ----

void game67::nextInProm(rt::Event&) {
    // 31 becomes 32, but from 32 on the number stays, so the same level starts again.
    if (PC::CURRENT_LEVEL < PC::MAIN_LEVELS) PC::CURRENT_LEVEL += 1;
    if (IOS_BOO)
        PEREHOD();
    else
        showCurtain(&game67::PEREHOD);
}

// CURRENT_LEVEL is left alone, which is all that makes this a restart: PEREHOD leads back to
// START_LEVEL with the same number.
void game67::restInProm(rt::Event&) {
    if (IOS_BOO)
        PEREHOD();
    else
        showCurtain(&game67::PEREHOD);
}

void game67::gotoMenuProm(rt::Event&) {
    if (IOS_BOO)
        _gotoMenu();
    else
        showCurtain(&game67::_gotoMenu);
}

// On Android the 15 ticks of the leaving are black: the curtain goes over the whole stage and
// the leaving (PEREHOD, or _gotoMenu) starts once it is there.
void game67::showCurtain(void (game67::*next)()) {
    curtainNext_ = next;
    // Subscribes before adding, because the event may be sent from within addChild.
    rectangle->listen(rt::Event::ADDED_TO_STAGE, this, &game67::curtainAdded);
    rt::Context::current().stage().addChild(rectangle);
}

void game67::curtainAdded(rt::Event&) {
    rectangle->unlisten(rt::Event::ADDED_TO_STAGE, this, &game67::curtainAdded);
    // Clears the stored step before running it, so one curtain leads to one leaving.
    if (auto next = std::exchange(curtainNext_, nullptr)) (this->*next)();
}

void game67::gotoMenu(rt::Event&) {
    _gotoMenu();
}

void game67::_gotoMenu() {
    // An extra position such as 34 falls back to 1, since Menu() passes this number to the level
    // choice.
    if (PC::CURRENT_LEVEL > PC::MAIN_LEVELS) PC::CURRENT_LEVEL = 1;
    // Tells restartingAll, which runs at the end of the leaving, to open the menus instead of
    // another attempt.
    PC::GOTOMAIN = true;
    if (_LEVEL) {
        // The scene is still alive during the leaving; without this a late win or loss would open
        // the result screen on the way to the menus.
        _LEVEL->unlisten(AllEvents::WIN, this, &game67::winLevel);
        _LEVEL->unlisten(AllEvents::LOOSE, this, &game67::looseLevel);
    }
    if (_gameMenu) {
        _gameMenu->unlisten(AllEvents::GO_TO_MENU, this, &game67::gotoMenu);
        _gameMenu->unlisten(AllEvents::START_HINT, this, &game67::startHint);
    }
    PEREHOD();
}

void game67::PEREHOD() {
    PC::ANDROID_BACK = Back::NONE;
    if (!_gameMenu) return;
    // The leaving ends when the bar sends RESTART_LEVEL; until then the old scene stays in place.
    // The menu button and the result buttons are taken off meanwhile, so a second leaving cannot
    // start over the first.
    _gameMenu->ZATEM_IN_PROMEZ();
    _gameMenu->unlisten(AllEvents::GO_TO_MENU, this, &game67::gotoMenu);
    DEL_PROMEZ_LISTENERS();
    _gameMenu->listen(AllEvents::RESTART_LEVEL, this, &game67::restartingAll);
}

void game67::restartingAll(rt::Event&) {
    // The curtain is on the stage only after showCurtain, so on iOS, or after leaving by the bar
    // or the back key, there is nothing to remove.
    if (rectangle && rectangle->parent() != nullptr) rectangle->removeFromParent();
    OCHISTKA();
    if (PC::GOTOMAIN) {
        // Reset before the menus open; left set, it would send the next restart to the menus too.
        PC::GOTOMAIN = false;
        Menu();
    } else {
        START_LEVEL();
    }
}

void game67::OCHISTKA() {
    // Has to run before destroy(), because it removes the handlers only while the screen still
    // counts as visible.
    DEL_PROMEZ_LISTENERS();
    if (_promezMenu && _promezMenu->VIS()) _promezMenu->destroy();
    if (_gameMenu) {
        _gameMenu->unlisten(AllEvents::RESTART_LEVEL, this, &game67::restartingAll);
        _gameMenu->unlisten(AllEvents::GO_TO_MENU, this, &game67::gotoMenu);
        _gameMenu->unlisten(AllEvents::START_HINT, this, &game67::startHint);
        // The bar and the result screen keep their pointers and are restored for the next attempt;
        // only the scene is released and made anew.
        _gameMenu->destroy();
    }
    unlisten(rt::Event::FRAME, this, &game67::renderTime);
    _camera->unlisten(rt::PointerEvent::DOWN, this, &game67::clickerCount);
    // Finds the scene through _LEVEL, so it must come before the reset below. After a result or a
    // leaving some of these handlers are already off, and this covers the rest.
    DEL_LEVEL_LISTENERS();
    if (_LEVEL) {
        _LEVEL->destroy();
        _LEVEL.reset();
    }
}

}  // namespace game
