#pragma once

#include <string>
#include <string_view>

#include "runtime/clip.h"
#include "runtime/display.h"
#include "runtime/input.h"

namespace game {

// The clip at a dotted path below a screen clip, or null when the screen or a name is missing.
rt::Clip* clipAt(const rt::Container* screen, std::string_view path);
rt::DisplayObject* nodeAt(const rt::Container* screen, std::string_view path);

// Controls act on a press (pointer down), never on a release, and show the hand cursor while
// wired. A missing control is left alone, so a screen frame that lacks it does not fail.
template <class Owner, class E>
void wirePress(rt::DisplayObject* control, Owner* owner, void (Owner::*handler)(E&)) {
    if (control == nullptr) return;
    control->listen(rt::PointerEvent::DOWN, owner, handler);
    control->buttonMode = true;
}

template <class Owner, class E>
void unwirePress(rt::DisplayObject* control, Owner* owner, void (Owner::*handler)(E&)) {
    if (control == nullptr) return;
    control->unlisten(rt::PointerEvent::DOWN, owner, handler);
    control->buttonMode = false;
}

// The press animation: the clip plays from the frame that the control names and stops where
// its own animation ends.
void playPress(rt::Clip* clip, int frame);
// The same on the control's press-animation child `animgg`.
void playPressChild(rt::Clip* control, int frame);
// The click of a button (interface sound 1, only while the sound switch is on).
void clickSound();
// The sound switch pressed: the sound goes on or off, the control shows which (frame 1 on,
// 2 off) and plays its press animation from pressFrame.
void switchSound(rt::Clip* control, int pressFrame);

// Links that the settings and the remote configuration give are web pages: only http and
// https links are opened; anything else is ignored and, in the debug build, logged.
bool isWebLink(std::string_view url);
// isWebLink, and a log line in the debug build when it is not.
bool acceptWebLink(const std::string& url);
bool openWebLink(const std::string& url);

}  // namespace game
