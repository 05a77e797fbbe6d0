// game67's confirmation dialog, the back key, the game service's answers and the series
// overlay.

#include <utility>

#include "game/shell/game67.h"
#include "game/state/all_events.h"
#include "game/state/phisic_constants.h"
#include "game/state/zvuki.h"
#include "runtime/clip.h"
#include "runtime/context.h"
#include "runtime/input.h"

namespace game {

namespace {

using PC = PhisicConstants;
using Back = BackKeyCode;

// The frame numbers belong to this symbol's timeline: playing from 2 opens the dialog, playing
// from 17 closes it.
constexpr const char* DIALOG_SYMBOL = "nag_screen";
constexpr int DIALOG_OPEN_FRAME = 2;
constexpr int DIALOG_CLOSE_FRAME = 17;
constexpr int PRESS_FRAME = 2;
// The dialog's closing counter: gone on the tenth tick; after "yes" to a new game the
// counter starts at 100 so that its end also starts the new game.
constexpr int NAGA_GONE = 10;
// Starting at 100 keeps the counter past 10, so the plain ending cannot match. Ten ticks later it
// reaches 110, which makes both endings equally long.
constexpr int NAGA_NEW_GAME_START = 100;
constexpr int NAGA_NEW_GAME_GONE = 110;

// Passes null through, so lookups can be nested: a missing "between_fly" gives a missing button
// rather than a null access.
rt::Clip* child(rt::Clip* clip, const char* name) {
    return clip == nullptr ? nullptr : clip->find<rt::Clip>(name);
}

}  // namespace

// ---- The confirmation dialog ----

void game67::ClearData(rt::Event&) {
    OBNULENIE_SCREEN(CLEAR_FRAME);
}

void game67::newAfterPromez(rt::Event&) {
    OBNULENIE_SCREEN(NEW_GAME_FRAME);
}

void game67::OBNULENIE_SCREEN(int frame) {
    // NAGA stays set until the closing animation is over, so a request made while the dialog is
    // open or closing is ignored.
    if (NAGA) return;
    rt::Context& context = rt::Context::current();
    const rt::Symbol* symbol = context.assets().symbol(DIALOG_SYMBOL);
    if (symbol == nullptr) {
        context.trace().error(std::string("no symbol \"") + DIALOG_SYMBOL +
                              "\" in the asset library");
        // Nothing has been changed yet, so the screen beneath keeps its buttons and its back key.
        return;
    }
    NAGA = rt::Clip::create(context.clips(), *symbol);
    // The dialog is drawn for the smallest stage; it sits in the middle of the one we have.
    NAGA->x = (context.stage().width() - symbol->width) / 2;
    // Half of the spare room goes on each side: a symbol 800 wide on a stage 1000 wide starts at x
    // = 100.
    NAGA->y = (context.stage().height() - symbol->height) / 2;
    _camera3->addChild(NAGA);
    NAGA->gotoAndPlay(DIALOG_OPEN_FRAME);
    // The frame chooses the question, and it is also the only record of which one was asked:
    // clickYES reads it back.
    if (rt::Clip* text = child(NAGA.get(), "between_fly")) text->gotoAndStop(frame);
    wireDialog(true);
    Zvuki::PLAY_PROMO(1);
    PC::ANDROID_BACK = Back::DIALOG;
}

void game67::wireDialog(bool on) {
    // Looks the buttons up afresh each time, so it can be called again after they are unwired, as
    // DEL_NAGA does after an answer. A button that is not found is skipped.
    rt::Clip* fly = child(NAGA.get(), "between_fly");
    rt::Clip* yes = child(fly, "but_yes2");
    rt::Clip* no = child(fly, "but_no");
    // clickNO has two overloads; the cast picks the one that takes an event.
    const std::pair<rt::Clip*, Handler> buttons[] = {{yes, &game67::clickYES},
                                                     {no, static_cast<Handler>(&game67::clickNO)}};
    for (auto [button, handler] : buttons) {
        if (button == nullptr) continue;
        if (on)
            button->listen(rt::PointerEvent::DOWN, this, handler);
        else
            button->unlisten(rt::PointerEvent::DOWN, this, handler);
        button->buttonMode = on;
    }
}

void game67::clickNO(rt::Event&) {
    clickNO();
}

void game67::clickNO() {
    if (!NAGA) return;
    // From here a second answer cannot arrive: the buttons are off, and with the back code at NONE
    // the key is swallowed until DEL_NAGA restores a code.
    wireDialog(false);
    NAGA->gotoAndPlay(DIALOG_CLOSE_FRAME);
    PC::ANDROID_BACK = Back::NONE;
    // Counts from 0, so renderNagaEnd removes the dialog on its tenth tick, after the closing
    // frames have had time to play.
    naga_int = 0;
    Zvuki::PLAY_PROMO(1);
    listen(rt::Event::FRAME, this, &game67::renderNagaEnd);
    if (rt::Clip* no = child(child(NAGA.get(), "between_fly"), "but_no"))
        PC::goTOOOO(*no, PRESS_FRAME);
}

void game67::clickYES(rt::Event&) {
    if (!NAGA) return;
    // Keys and loss flags are the player's finds and stay.
    PC::OPENED_LEVELS = 1;
    // The reset is written to the save file at once, before the closing animation, so leaving the
    // app during those ticks does not bring the old progress back.
    PC::RESET_HI_SCORES();
    SOHRANENIE();
    wireDialog(false);
    PC::ANDROID_BACK = Back::NONE;
    rt::Clip* fly = child(NAGA.get(), "between_fly");
    // Frame 6 clears the progress and stays in the menus. Otherwise the answer was to the new game
    // question, and the start waits for the counter's end.
    if (fly != nullptr && fly->currentFrame() == CLEAR_FRAME) {
        if (MainMenu_) MainMenu_->REAL_CLEAR_DATA(1);
        naga_int = 0;
        Zvuki::PLAY_PROMO(1);
    } else {
        naga_int = NAGA_NEW_GAME_START;
    }
    listen(rt::Event::FRAME, this, &game67::renderNagaEnd);
    if (rt::Clip* yes = child(fly, "but_yes2")) PC::goTOOOO(*yes, PRESS_FRAME);
}

void game67::renderNagaEnd(rt::Event&) {
    // After "no" or a clear the count runs 1 to 10 and stops there, because DEL_NAGA removes this
    // handler. After "yes" to a new game it runs 101 to 110.
    naga_int += 1;
    if (naga_int == NAGA_GONE) {
        DEL_NAGA();
    } else if (naga_int == NAGA_NEW_GAME_GONE) {
        DEL_NAGA();
        // Replaces the code that DEL_NAGA has just written, so the back key does nothing while the
        // new game is being started.
        PC::ANDROID_BACK = Back::NONE;
        if (betweenLevelsShown()) {
            // Set before the leaving begins: GOTOMAIN is false on this path, so restartingAll goes
            // straight to START_LEVEL, which reads CURRENT_LEVEL.
            PC::CURRENT_LEVEL = 1;
            PEREHOD();
            Zvuki::PLAY_PROMO(1);
        } else if (MainMenu_) {
            MainMenu_->REAL_START_NEW_GAME();
        }
    }
}

void game67::DEL_NAGA() {
    if (NAGA) {
        // The buttons are found through NAGA, so they must be unwired before the pointer is
        // dropped.
        wireDialog(false);
        NAGA->removeFromParent();
        NAGA.reset();
    }
    unlisten(rt::Event::FRAME, this, &game67::renderNagaEnd);
    // The dialog opens over the menus or over the between-levels screen; the back key returns to
    // whichever is there. IN_LEVEL covers the between-levels screen as well.
    PC::ANDROID_BACK = betweenLevelsShown() ? Back::IN_LEVEL : Back::SELECT;
}

bool game67::betweenLevelsShown() const {
    // The object is kept and reused after its first showing, so a non-null pointer alone does not
    // mean that it is on screen.
    return _promezMenu && _promezMenu->VIS();
}

// ---- The back key (Android only) ----

void game67::keydown(rt::Event& event) {
    auto* key = dynamic_cast<rt::KeyEvent*>(&event);
    if (key == nullptr || key->keyCode != rt::KeyEvent::BACK) return;
    // With SYSTEM the event passes on untouched and the platform acts on it. For the other codes
    // it is consumed here, even when the switch then does nothing.
    if (PC::ANDROID_BACK == Back::SYSTEM) return;
    event.preventDefault();
    event.stopImmediatePropagation();
    // The overlay's own flag decides, whatever the screen beneath has written meanwhile.
    if (PC::ANDROID_BACK.overlayOpen()) {
        endUniverse();
        return;
    }
    switch (PC::ANDROID_BACK.beneath()) {
        case Back::SELECT:
            if (MainMenu_) MainMenu_->clickRetMain();
            return;
        case Back::LANGUAGE:
            if (MainMenu_) MainMenu_->clickEndLang();
            return;
        case Back::CREDITS:
            if (MainMenu_) MainMenu_->clickCredits();
            return;
        case Back::DIALOG:
            clickNO();
            return;
        case Back::IN_LEVEL:
            // Leaves the level or its result screen without the Android curtain. PEREHOD sets the
            // code to NONE, so a second press during the leaving has no effect.
            gotoMenu(event);
            Zvuki::PLAY_PROMO(1);
            return;
        default:
            return;
    }
}

// ---- The game service's answers ----

void game67::submitScore(rt::Event&) {
    if (!_allScores) return;
    _allScores->START_SUBMIT();
    ADD_ALLSCORES_LISTENERS();
}

void game67::ShowAchiev(rt::Event&) {
    if (!_allScores) return;
    _allScores->START_POKAZ_ACH();
    ADD_ALLSCORES_LISTENERS();
}

void game67::ADD_ALLSCORES_LISTENERS() {
    if (!_allScores) return;
    rt::EventDispatcher& events = _allScores->events();
    // Score and achievement requests share this pair of handlers; requestKind() tells the answers
    // apart when one arrives in the menus.
    events.listen(AllEvents::START_FAIL_ANIMATION, this, &game67::FAIL_ANIMATION);
    events.listen(AllEvents::START_SUCCESS_ANIMATION, this, &game67::SUCCESS_ANIMATION);
}

void game67::REMOVE_ALLSOCRES_LISTENERS() {
    if (!_allScores) return;
    rt::EventDispatcher& events = _allScores->events();
    events.unlisten(AllEvents::START_FAIL_ANIMATION, this, &game67::FAIL_ANIMATION);
    events.unlisten(AllEvents::START_SUCCESS_ANIMATION, this, &game67::SUCCESS_ANIMATION);
}

// An answer goes to the screen that shows when it arrives; a screen that has gone since the
// request is not touched, and the handlers wait for the next answer.
void game67::SUCCESS_ANIMATION(rt::Event&) {
    // The between-levels screen is asked first. If neither it nor the menus are up, the handlers
    // stay subscribed.
    if (betweenLevelsShown()) {
        _promezMenu->SUBMIT_SUCCESS();
        REMOVE_ALLSOCRES_LISTENERS();
    } else if (_main_BOO_for_submit && MainMenu_) {
        REMOVE_ALLSOCRES_LISTENERS();
        if (_allScores && _allScores->requestKind() == 2) MainMenu_->CHANGE_ACH_CAN();
    }
}

void game67::FAIL_ANIMATION(rt::Event&) {
    if (betweenLevelsShown()) {
        _promezMenu->SUBMIT_ERROR();
        // In the menus a failure is taken only while the level choice shows, a narrower condition
        // than for a success.
        REMOVE_ALLSOCRES_LISTENERS();
    } else if (_main_BOO_for_submit && MainMenu_ && MainMenu_->IS_SELECT_MENU()) {
        REMOVE_ALLSOCRES_LISTENERS();
        if (_allScores && _allScores->requestKind() == 2) MainMenu_->CHANGE_ACH_CAN();
    }
}

// ---- The series overlay ----

void game67::gotoUniverse(rt::Event&) {
    if (!_zqvUniverse) START_UNIVERSE();
}

void game67::START_UNIVERSE() {
    if (!plugs_.universe) return;
    _zqvUniverse = plugs_.universe(*_camera3);
    // The plug may return nothing. The back key is then left as it was, since openOverlay comes
    // last.
    if (!_zqvUniverse) return;
    _zqvUniverse->events().listen(AllEvents::SMENA_GRAFIKI, this,
                                  static_cast<Handler>(&game67::endUniverse));
    PC::ANDROID_BACK.openOverlay();
}

void game67::endUniverse(rt::Event&) {
    endUniverse();
}

void game67::endUniverse() {
    // Closed by its own button or by the back key; the same overlay is not closed twice.
    if (_zqvUniverse) {
        _zqvUniverse->events().unlisten(AllEvents::SMENA_GRAFIKI, this,
                                        static_cast<Handler>(&game67::endUniverse));
        // Moving the pointer out first means a nested call during DESTROY finds no overlay and
        // cannot destroy it again, while the local pointer keeps the object alive through the
        // call.
        std::shared_ptr<SeriesOverlay> overlay = std::move(_zqvUniverse);
        overlay->DESTROY();
    }
    // Clears only the overlay's flag; the code of the screen beneath takes effect again.
    PC::ANDROID_BACK.closeOverlay();
}

}  // namespace game
