/*
 * Builds the strip of controls shown during a level and counts the frames of its opening and
 * closing fades. Each build drops the old clip, fills a new one from PhisicConstants, wires its
 * buttons and lays the opening fade. Presses change that shared state, and the hint and return
 * buttons also send an event on this object. Both fades share one counter and one ScreenFade, so
 * the opening must be ended before the closing starts.
 */
#include "game/screens/nadpisi_na_urovne.h"

#include <string>

#include "game/screens/screen_controls.h"
#include "game/state/all_events.h"
#include "game/state/phisic_constants.h"
#include "game/state/zvuki.h"
#include "runtime/context.h"

namespace game {

namespace {

using PC = PhisicConstants;

constexpr int HINT_SOUND = 379;
constexpr int HINT_FRAME = 4;

}  // namespace

// The build reads the level, the key count, the sound switch and the frame at once, so these must
// be set before the object is made.
NadpisiNaUrovne::NadpisiNaUrovne(rt::Container& layer) : layer_(&layer) {
    VOSSTANOVLENIE_MENU();
}

NadpisiNaUrovne::~NadpisiNaUrovne() {
    destroy();
}

void NadpisiNaUrovne::VOSSTANOVLENIE_MENU() {
    // A bar still up from the last attempt goes first.
    destroy();
    closing_ = false;

    menu = rt::Clip::create(rt::Context::current().clips(), SYMBOL);
    layer_->addChild(menu);
    menu->gotoAndStop(PC::RAZRESHENIE_EKRANA);

    showSound();

    if (auto* level = menu->find<rt::TextField>("lvl_show.level"))
        level->text = std::to_string(PC::CURRENT_LEVEL);

    if (rt::Clip* hint = control("hint")) hint->gotoAndStop(HINT_FRAME);

    // The opening fade is only a picture: the bar is live from its build.
    _fades.lay(*layer_, ScreenFade::ARRIVAL);
    _fade_int = OPEN_TICKS;
    menu->listen(rt::Event::FRAME, this, &NadpisiNaUrovne::renderOpen);

    wire(true);
    showKeys();
}

void NadpisiNaUrovne::SMENA_KADRA(int frame) {
    if (menu) menu->gotoAndStop(frame);
}

void NadpisiNaUrovne::CHANGE_KEYS_SUMMA() {
    showKeys();
}

void NadpisiNaUrovne::CHANGE_KEY_SUMMA_V_PROMEZ() {
    showKeys();
}

void NadpisiNaUrovne::ZATEM_IN_PROMEZ() {
    // A second call during the fade stops here, so the count does not start again and the event
    // goes out once.
    if (!menu || closing_) return;
    closing_ = true;
    // With both listeners on, each frame would take two off the shared counter, and the 15 ticks
    // would run out on the eighth frame. The call also removes the fade, so it has to come before
    // the new one is laid.
    endOpening();
    _fade_int = CLOSE_TICKS;
    _fades.lay(*layer_, ScreenFade::DEPARTURE);
    menu->listen(rt::Event::FRAME, this, &NadpisiNaUrovne::renderClose);
}

void NadpisiNaUrovne::destroy() {
    // The fades lie on the layer, not in the bar clip, so removing the clip would leave them up.
    _fades.remove();
    if (!menu) return;
    menu->unlisten(rt::Event::FRAME, this, &NadpisiNaUrovne::renderOpen);
    menu->unlisten(rt::Event::FRAME, this, &NadpisiNaUrovne::renderClose);
    wire(false);
    menu->removeFromParent();
    menu.reset();
}

void NadpisiNaUrovne::renderOpen(rt::Event&) {
    _fade_int -= 1;
    if (_fade_int <= 0) endOpening();
}

void NadpisiNaUrovne::renderClose(rt::Event&) {
    _fade_int -= 1;
    if (_fade_int > 0) return;
    _fades.remove();
    menu->unlisten(rt::Event::FRAME, this, &NadpisiNaUrovne::renderClose);
    // The shell tears the bar down and may build the next one in answer; nothing of this
    // attempt's bar is touched after it.
    AllEvents::send(*this, AllEvents::RESTART_LEVEL);
}

void NadpisiNaUrovne::endOpening() {
    // The listener itself marks that the opening still runs.
    if (!menu || !menu->isListening(rt::Event::FRAME, this, &NadpisiNaUrovne::renderOpen)) return;
    menu->unlisten(rt::Event::FRAME, this, &NadpisiNaUrovne::renderOpen);
    _fades.remove();
}

void NadpisiNaUrovne::clickHint(rt::Event&) {
    if (closing_ || PC::HINTS_BOO) return;
    playPressChild(control("hint"), 2);
    PC::HINTS_BOO = true;
    AllEvents::send(*this, AllEvents::START_HINT);
    Zvuki::PLAY_PROMO(HINT_SOUND);
}

void NadpisiNaUrovne::clickReturn(rt::Event&) {
    if (closing_) return;
    playPress(control("returnmain"), 2);
    // The member clickSound hides the free function of that name, hence the qualified call.
    game::clickSound();
    PC::GOTOMAIN = true;
    AllEvents::send(*this, AllEvents::GO_TO_MENU);
}

void NadpisiNaUrovne::clickSound(rt::Event&) {
    if (closing_) return;
    playPressChild(control("sound"), 2);
    PC::SOUND = !PC::SOUND;
    showSound();
    Zvuki::CHANGE_SOUND();
}

void NadpisiNaUrovne::wire(bool on) {
    struct Route {
        const char* name;
        void (NadpisiNaUrovne::*handler)(rt::Event&);
    };
    static constexpr Route routes[] = {
        {"returnmain", &NadpisiNaUrovne::clickReturn},
        {"hint", &NadpisiNaUrovne::clickHint},
        {"sound", &NadpisiNaUrovne::clickSound},
    };
    // One table serves both directions, so each handler is taken off the same control it was put
    // on.
    for (const Route& route : routes) {
        if (on)
            wirePress(control(route.name), this, route.handler);
        else
            unwirePress(control(route.name), this, route.handler);
    }
}

void NadpisiNaUrovne::showKeys() {
    if (!menu) return;
    if (auto* medals = menu->find<rt::TextField>("medals"))
        medals->text = std::to_string(PC::KEYS_SUMMA) + "/10";
}

void NadpisiNaUrovne::showSound() {
    if (rt::Clip* sound = control("sound")) sound->gotoAndStop(PC::SOUND ? 1 : 2);
}

rt::Clip* NadpisiNaUrovne::control(const char* name) const {
    return menu ? menu->find<rt::Clip>(name) : nullptr;
}

}  // namespace game
