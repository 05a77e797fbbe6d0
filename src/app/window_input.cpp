/*
 * Turns touches, zooms, the back key and activation into events for the game. Each function posts
 * a closure on the context, and the hit test is made when that closure runs, so it sees the tree
 * as it stands then and not as it was when the input came. Pointer and zoom events go to the node
 * hit, or to the stage if there is none; the back key and activation go to the application.
 */
#include "app/window_input.h"

#include "runtime/input.h"

namespace app::input {

namespace {

void pointer(rt::Context& context, const char* type, rt::Point p) {
    // The closure keeps the context by reference and type as a bare pointer, so both must outlive
    // the queue; callers here pass the event classes' constants.
    context.post([&context, type, p] {
        rt::Stage& stage = context.stage();
        rt::DisplayObject* hit = rt::hitTarget(stage, p);
        // Held so that a node removed by its own handler lives until the dispatch is done.
        std::shared_ptr<rt::DisplayObject> target = hit != nullptr ? hit->shared() : stage.shared();
        rt::PointerEvent event(type, p.x, p.y);
        target->dispatch(event);
    });
}

void application(rt::Context& context, const char* type) {
    context.post([&context, type] {
        rt::Event event(type);
        context.application().dispatch(event);
    });
}

}  // namespace

void press(rt::Context& context, rt::Point p) {
    pointer(context, rt::PointerEvent::DOWN, p);
}
void move(rt::Context& context, rt::Point p) {
    pointer(context, rt::PointerEvent::MOVE, p);
}
void release(rt::Context& context, rt::Point p) {
    pointer(context, rt::PointerEvent::UP, p);
}

void zoom(rt::Context& context, double scaleX, double scaleY, rt::Point p) {
    context.post([&context, scaleX, scaleY, p] {
        rt::Stage& stage = context.stage();
        rt::DisplayObject* hit = rt::hitTarget(stage, p);
        std::shared_ptr<rt::DisplayObject> target = hit != nullptr ? hit->shared() : stage.shared();
        rt::ZoomEvent event(scaleX, scaleY, p.x, p.y);
        target->dispatch(event);
    });
}

void back(rt::Context& context, std::function<void()> onLeave) {
    context.post([&context, onLeave = std::move(onLeave)] {
        rt::KeyEvent event(rt::KeyEvent::BACK);
        bool unprevented = context.application().dispatch(event);
        // Calling an empty std::function would throw, hence the last test.
        if (unprevented && context.system().persona() == rt::Persona::Android && onLeave) onLeave();
    });
}

void activate(rt::Context& context) {
    application(context, rt::Event::ACTIVATE);
}
void deactivate(rt::Context& context) {
    application(context, rt::Event::DEACTIVATE);
}

}  // namespace app::input
