/*
 * Turns the front end's input into events and runs them through the context's queue. Each
 * InputFeed method only posts a closure; the event is built and its target chosen when that
 * closure runs, so the stage is searched as it stands then. Pointer and zoom input share
 * dispatchAt, activation goes through broadcast, and a key passes up to three stages, any of which
 * may end its journey.
 */
#include "runtime/input.h"

#include "runtime/context.h"

namespace rt {

std::string PointerEvent::toString() const {
    return formatToString("PointerEvent",
                          {{"stageX", formatNumber(stageX)}, {"stageY", formatNumber(stageY)}});
}

std::string ZoomEvent::toString() const {
    return formatToString("ZoomEvent", {{"scaleX", formatNumber(scaleX)},
                                        {"scaleY", formatNumber(scaleY)},
                                        {"stageX", formatNumber(stageX)},
                                        {"stageY", formatNumber(stageY)}});
}

std::string KeyEvent::toString() const {
    return formatToString("KeyEvent", {{"keyCode", std::to_string(keyCode)}});
}

std::string InvokeEvent::toString() const {
    // Commas go only between items, so an empty list gives [] and three arguments give two commas.
    std::string args = "[";
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        if (i > 0) args += ',';
        args += rt::quoted(arguments[i]);
    }
    args += "]";
    return formatToString("InvokeEvent", {{"reason", rt::quoted(reason)}, {"arguments", args}});
}

}  // namespace rt

namespace rt {

// The fallback to the stage means a caller has a node to dispatch to even where nothing is hit.
// The reference carries no ownership.
DisplayObject& pressTarget(Stage& stage, Point stagePoint) {
    DisplayObject* hit = hitTarget(stage, stagePoint);
    return hit != nullptr ? *hit : stage;
}

DisplayObject* keyScreen(Stage& stage) {
    // Later children lie on top, so the walk runs from the last index down and the first match
    // wins. With no children it starts at -1 and falls through to null. Only the stage's direct
    // children are looked at.
    for (int i = stage.numChildren() - 1; i >= 0; --i) {
        DisplayObject* node = stage.childAt(i);
        if (node->visible && node->hasListener(KeyEvent::KEY_DOWN)) return node;
    }
    return nullptr;
}

namespace {

void dispatchAt(Stage& stage, Point at, Event& event) {
    // The hit node is held for the whole dispatch: a handler may take it off the stage.
    std::shared_ptr<DisplayObject> target = pressTarget(stage, at).shared();
    target->dispatch(event);
}

// Each dispatch gets an event of its own, so nothing the application's handlers leave on the first
// one carries over to the stage.
void broadcast(Context& context, const char* type) {
    Event onApplication(type);
    context.application().dispatch(onApplication);
    Event onStage(type);
    context.stage().dispatch(onStage);
}

}  // namespace

void InputFeed::pointer(const char* type, Point at) {
    // The closure captures the context itself, not this feed, so the feed may be destroyed before
    // delivery; the context must outlive its queue.
    Context& context = context_;
    // Copied into a string so that the closure owns the type's text rather than a bare pointer.
    std::string kind = type;
    context.post([&context, kind, at] {
        PointerEvent event(kind, at.x, at.y);
        dispatchAt(context.stage(), at, event);
    });
}

void InputFeed::press(Point at) {
    pointer(PointerEvent::DOWN, at);
}
void InputFeed::release(Point at) {
    pointer(PointerEvent::UP, at);
}
void InputFeed::move(Point at) {
    pointer(PointerEvent::MOVE, at);
}

void InputFeed::zoom(double scaleX, double scaleY, Point at) {
    Context& context = context_;
    context.post([&context, scaleX, scaleY, at] {
        ZoomEvent event(scaleX, scaleY, at.x, at.y);
        dispatchAt(context.stage(), at, event);
    });
}

void InputFeed::keyDown(unsigned keyCode) {
    Context& context = context_;
    // The handler as it is now: the feed may be gone by the time the key arrives.
    std::function<void()> leave = leave_;
    context.post([&context, keyCode, leave] {
        if (DisplayObject* screen = keyScreen(context.stage())) {
            // Held for the dispatch: the screen may close itself on the key.
            std::shared_ptr<DisplayObject> held = screen->shared();
            KeyEvent offered(keyCode);
            // False means that a handler prevented the default: the key is used up here.
            if (!held->dispatch(offered)) return;
        }
        // A fresh event, so the application doesn't receive the one already offered to the screen.
        KeyEvent event(keyCode);
        if (!context.application().dispatch(event)) return;
        if (keyCode == KeyEvent::BACK && context.system().persona() == Persona::Android) {
            context.trace().line("system back");
            // The trace line is written even with no handler set; calling an empty std::function
            // would throw.
            if (leave) leave();
        }
    });
}

void InputFeed::activate() {
    Context& context = context_;
    context.post([&context] { broadcast(context, Event::ACTIVATE); });
}

void InputFeed::deactivate() {
    Context& context = context_;
    context.post([&context] { broadcast(context, Event::DEACTIVATE); });
}

void InputFeed::invoke(std::string reason, std::vector<std::string> arguments) {
    Context& context = context_;
    // Both values move into the closure, which owns them until delivery; the event then takes
    // copies.
    context.post([&context, reason = std::move(reason), arguments = std::move(arguments)] {
        InvokeEvent event(reason, arguments);
        context.application().dispatch(event);
    });
}

}  // namespace rt
