#pragma once

#include <functional>

#include "runtime/context.h"

namespace app::input {

// How the window's input reaches the game. Each call queues its happening; it is delivered at
// the start of the next slot, in arrival order, like every input of the runtime.
void press(rt::Context& context, rt::Point stagePoint);
void move(rt::Context& context, rt::Point stagePoint);
void release(rt::Context& context, rt::Point stagePoint);
// A zoom gesture; it does not move the pointer.
void zoom(rt::Context& context, double scaleX, double scaleY, rt::Point stagePoint);
// The back key. When the game leaves its default alone and the platform leaves apps on it,
// onLeave runs (inside the slot that delivers the key).
void back(rt::Context& context, std::function<void()> onLeave);
void activate(rt::Context& context);
void deactivate(rt::Context& context);

}  // namespace app::input
