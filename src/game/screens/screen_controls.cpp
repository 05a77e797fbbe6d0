/*
 * Looks up a screen's nodes by dotted path, plays press animations and the button click, flips the
 * sound switch and decides which links may be opened. Lookups give null for a missing screen, and
 * the play helpers accept null, so the calls can be nested without checks.
 */
#include "game/screens/screen_controls.h"

#include "game/state/phisic_constants.h"
#include "game/state/zvuki.h"
#include "runtime/context.h"

namespace game {

namespace {

bool startsWith(std::string_view text, std::string_view prefix) {
    if (text.size() < prefix.size()) return false;
    for (std::size_t i = 0; i < prefix.size(); ++i) {
        char c = text[i];
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
        if (c != prefix[i]) return false;
    }
    return true;
}

}  // namespace

rt::DisplayObject* nodeAt(const rt::Container* screen, std::string_view path) {
    return screen != nullptr ? screen->lookup(path) : nullptr;
}

rt::Clip* clipAt(const rt::Container* screen, std::string_view path) {
    return dynamic_cast<rt::Clip*>(nodeAt(screen, path));
}

void playPress(rt::Clip* clip, int frame) {
    if (clip != nullptr) PhisicConstants::goTOOOO(*clip, frame);
}

void playPressChild(rt::Clip* control, int frame) {
    playPress(clipAt(control, "animgg"), frame);
}

void clickSound() {
    Zvuki::PLAY_PROMO(1);
}

void switchSound(rt::Clip* control, int pressFrame) {
    PhisicConstants::SOUND = !PhisicConstants::SOUND;
    // Read after the flip above, so the control shows the new state.
    if (control != nullptr) control->gotoAndStop(PhisicConstants::SOUND ? 1 : 2);
    Zvuki::CHANGE_SOUND();
    playPressChild(control, pressFrame);
}

bool isWebLink(std::string_view url) {
    for (std::string_view scheme : {"http://", "https://"})
        if (startsWith(url, scheme) && url.size() > scheme.size()) return true;
    return false;
}

bool acceptWebLink(const std::string& url) {
    if (isWebLink(url)) return true;
    if (PhisicConstants::DEBUG_MODE)
        rt::Context::current().system().debugTrace("not a web link, not opened: " + url);
    return false;
}

bool openWebLink(const std::string& url) {
    return acceptWebLink(url) && rt::Context::current().system().openLink(url);
}

}  // namespace game
