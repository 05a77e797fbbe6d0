/*
 * Keeps listeners by event type and delivers events to them, first on the target and then, for
 * bubbling events, up its chain of parents. Per-frame listeners take another path: they live in
 * the frame registry found through the installed hooks, while other types stay in the dispatcher's
 * own entries. Delivery works on snapshots, so handlers may add and remove listeners freely; a
 * removed mark on the shared listener stops calls that a snapshot would still make.
 */
#include "runtime/event_dispatcher.h"

#include <algorithm>
#include <iostream>

#include "runtime/frame_registry.h"
#include "runtime/trace.h"

namespace rt {

bool HandlerId::operator==(const HandlerId& other) const {
    if (owner != other.owner || serial != other.serial) return false;
    // Nulls are sorted out first so that the dereference below is valid. The types are compared by
    // value, not by address.
    if ((fnType == nullptr) != (other.fnType == nullptr)) return false;
    if (fnType != nullptr && *fnType != *other.fnType) return false;
    return fnBytes == other.fnBytes;
}

namespace {

// One set for the whole process, shared by every dispatcher.
DispatchHooks hooks_;

bool isFrame(std::string_view type) {
    return type == Event::FRAME;
}

FrameRegistry* frameRegistry() {
    return hooks_.frames;
}

// Only adding a per-frame listener insists on a registry; removing and querying treat a null one
// as holding nothing.
FrameRegistry& requireFrameRegistry() {
    FrameRegistry* registry = frameRegistry();
    if (registry == nullptr) throw std::logic_error("per-frame listeners need a frame registry");
    return *registry;
}

}  // namespace

// Hands back the hooks it replaces, so a caller can reinstall them when its own use ends.
DispatchHooks EventDispatcher::installHooks(DispatchHooks hooks) {
    DispatchHooks previous = hooks_;
    hooks_ = hooks;
    return previous;
}

const DispatchHooks& EventDispatcher::hooks() {
    return hooks_;
}

EventDispatcher::EventDispatcher() : alive_(std::make_shared<int>(0)) {}

EventDispatcher::~EventDispatcher() {
    // The registry is keyed by this object's address, so the entry must go before the address
    // becomes invalid.
    if (!inFrameRegistry_) return;
    if (FrameRegistry* registry = frameRegistry()) registry->removeTarget(this);
}

std::uint64_t EventDispatcher::nextSerial() {
    static std::uint64_t serial = 0;
    return ++serial;
}

// The fresh serial makes each call a distinct listener: the same owner and function given twice
// are called twice. Without the serial at hand, unlistenAll with that owner takes them off.
void EventDispatcher::listen(std::string_view type, const void* owner,
                             std::function<void(Event&)> fn) {
    auto listener = std::make_shared<Listener>();
    listener->id.owner = owner;
    listener->id.serial = nextSerial();
    listener->call = std::move(fn);
    add(type, std::move(listener));
}

void EventDispatcher::add(std::string_view type, std::shared_ptr<Listener> listener) {
    if (isFrame(type)) {
        FrameRegistry& registry = requireFrameRegistry();
        if (registry.has(this, listener->id)) return;
        registry.add(this, std::move(listener));
        // Set only once the registry has accepted the listener. Removal leaves it set, so true
        // means the registry may hold something for this object, and the registry itself is still
        // asked.
        inFrameRegistry_ = true;
        return;
    }
    // A duplicate is dropped and the first one keeps its place in the calling order.
    if (has(type, listener->id)) return;
    entries_.push_back(Entry{std::string(type), std::move(listener)});
}

void EventDispatcher::remove(std::string_view type, const HandlerId& id) {
    if (isFrame(type)) {
        FrameRegistry* registry = frameRegistry();
        if (registry != nullptr && inFrameRegistry_) registry->remove(this, id);
        return;
    }
    auto it = std::find_if(entries_.begin(), entries_.end(), [&](const Entry& entry) {
        return entry.type == type && entry.listener->id == id;
    });
    if (it == entries_.end()) return;
    // A delivery under way may hold this listener in its snapshot; erasing the entry alone would
    // not stop that call.
    it->listener->removed = true;
    entries_.erase(it);
}

bool EventDispatcher::has(std::string_view type, const HandlerId& id) const {
    if (isFrame(type)) {
        FrameRegistry* registry = frameRegistry();
        return registry != nullptr && inFrameRegistry_ && registry->has(this, id);
    }
    return std::any_of(entries_.begin(), entries_.end(), [&](const Entry& entry) {
        return entry.type == type && entry.listener->id == id;
    });
}

// Marks before erasing, for the same reason as remove, and covers every event type, per-frame ones
// included.
void EventDispatcher::unlistenAll(const void* owner) {
    for (auto& entry : entries_)
        if (entry.listener->id.owner == owner) entry.listener->removed = true;
    std::erase_if(entries_, [&](const Entry& entry) { return entry.listener->id.owner == owner; });
    FrameRegistry* registry = frameRegistry();
    if (registry != nullptr && inFrameRegistry_) registry->removeOwner(this, owner);
}

bool EventDispatcher::hasListener(std::string_view type) const {
    if (isFrame(type)) {
        FrameRegistry* registry = frameRegistry();
        return registry != nullptr && inFrameRegistry_ && registry->hasAny(this);
    }
    return std::any_of(entries_.begin(), entries_.end(),
                       [&](const Entry& entry) { return entry.type == type; });
}

int EventDispatcher::listenerCount() const {
    FrameRegistry* registry = frameRegistry();
    bool frames = registry != nullptr && inFrameRegistry_;
    return static_cast<int>(entries_.size()) + (frames ? registry->count(this) : 0);
}

void EventDispatcher::deliver(Event& event) {
    // Shared pointers keep each listener alive even if its handler removes it. One added during
    // delivery is not in the snapshot and waits for the next event.
    std::vector<std::shared_ptr<Listener>> snapshot;
    for (const auto& entry : entries_)
        if (entry.type == event.type()) snapshot.push_back(entry.listener);
    if (snapshot.empty()) return;
    event.currentTarget_ = this;
    callListeners(snapshot, event);
}

bool EventDispatcher::dispatch(Event& event) {
    if (event.traced() && hooks_.trace != nullptr) hooks_.trace->line("event " + event.type());
    event.stopped_ = event.stoppedNow_ = false;
    event.target_ = this;

    // Every object on the way stays alive until the dispatch is over, even one that a
    // handler removes from the tree or drops.
    std::vector<std::shared_ptr<EventDispatcher>> keep;
    // The route is fixed before any handler runs, so moving a node meanwhile does not change who
    // hears the event. For a child in a panel on a stage it is child, panel, stage, with phases 2,
    // 3, 3.
    std::vector<EventDispatcher*> path{this};
    // The lock yields nothing for an object not held by a shared_ptr; it still gets the event, but
    // its owner must keep it alive.
    if (auto self = weak_from_this().lock()) keep.push_back(std::move(self));
    if (event.bubbles()) {
        for (EventDispatcher* up = bubbleParent(); up != nullptr; up = up->bubbleParent()) {
            if (auto strong = up->weak_from_this().lock()) keep.push_back(std::move(strong));
            path.push_back(up);
        }
    }
    for (std::size_t i = 0; i < path.size(); ++i) {
        event.phase_ = i == 0 ? EventPhase::AtTarget : EventPhase::Bubbling;
        path[i]->deliver(event);
        // Tested after the whole node is served: stopPropagation lets the node's remaining
        // listeners run, and only the nodes above miss the event.
        if (event.stopped_) break;
    }
    event.phase_ = EventPhase::None;
    event.currentTarget_ = nullptr;
    return !event.prevented_;
}

void callListener(Listener& listener, Event& event) {
    if (listener.removed) return;
    // A guarded listener is tied to another object's lifetime and is skipped once that object's
    // token has expired.
    if (listener.guarded && listener.alive.expired()) return;
    // An exception ends only the handler that threw it; the listeners after it and the rest of the
    // route still run.
    try {
        listener.call(event);
    } catch (const std::exception& error) {
        reportUncaught(error.what());
    } catch (...) {
        reportUncaught("unknown exception");
    }
}

void callListeners(const std::vector<std::shared_ptr<Listener>>& listeners, Event& event) {
    for (const auto& listener : listeners) {
        callListener(*listener, event);
        if (event.isImmediatePropagationStopped()) break;
    }
}

void reportUncaught(const std::string& what) {
    if (hooks_.trace != nullptr) {
        hooks_.trace->error("uncaught " + what);
    } else {
        std::cerr << "error uncaught " << what << '\n';
    }
}

}  // namespace rt
