#pragma once

#include <array>
#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "runtime/event.h"

namespace rt {

class FrameRegistry;
class Trace;

// What a dispatcher hands on to the runtime around it. Per-frame listeners go to the frame
// registry, because the loop calls them, not a dispatch; game events are traced and what a
// listener lets out is reported. The context installs these once; without a registry,
// per-frame listeners are refused, and without a trace errors go to standard error.
struct DispatchHooks {
    FrameRegistry* frames = nullptr;
    Trace* trace = nullptr;
};

// Who a listener is: its owner and, for member functions, the function itself.
// Handlers given as plain functions get a serial number instead and can only be removed
// together with the rest of their owner's handlers.
struct HandlerId {
    const void* owner = nullptr;
    const std::type_info* fnType = nullptr;
    std::array<unsigned char, 16> fnBytes{};
    std::uint64_t serial = 0;

    bool operator==(const HandlerId& other) const;
};

struct Listener {
    HandlerId id;
    std::function<void(Event&)> call;
    bool guarded = false;             // the owner is a dispatcher whose end we can see
    std::weak_ptr<const void> alive;  // expires when that owner is destroyed
    bool removed = false;             // removed while a dispatch holds it
};

// Holds listeners per event type and calls them in registration order.
// A listener removed during a dispatch is not called later in it; one added during a
// dispatch is first called by the next one. A throwing listener is reported and skipped.
class EventDispatcher : public std::enable_shared_from_this<EventDispatcher> {
  public:
    EventDispatcher();
    EventDispatcher(const EventDispatcher&) = delete;
    EventDispatcher& operator=(const EventDispatcher&) = delete;
    virtual ~EventDispatcher();

    template <class Owner, class E>
    void listen(std::string_view type, Owner* owner, void (Owner::*fn)(E&));
    template <class Owner, class E>
    void unlisten(std::string_view type, Owner* owner, void (Owner::*fn)(E&));
    template <class Owner, class E>
    bool isListening(std::string_view type, Owner* owner, void (Owner::*fn)(E&)) const;

    // A handler without an identity of its own; see unlistenAll.
    void listen(std::string_view type, const void* owner, std::function<void(Event&)> fn);
    // Removes every handler of this owner, of every type.
    void unlistenAll(const void* owner);

    bool hasListener(std::string_view type) const;
    int listenerCount() const;

    // Sends the event to this object's listeners and, when it bubbles, on up the parents.
    // Returns false when its default was prevented.
    bool dispatch(Event& event);

    // The next object up for bubbling; display objects answer their parent.
    virtual EventDispatcher* bubbleParent() const { return nullptr; }

    // Expires when this object is destroyed.
    std::weak_ptr<const void> aliveToken() const { return alive_; }

    // Installs the hooks every dispatcher uses and returns the ones they replace.
    static DispatchHooks installHooks(DispatchHooks hooks);
    static const DispatchHooks& hooks();

  private:
    struct Entry {
        std::string type;
        std::shared_ptr<Listener> listener;
    };

    static std::uint64_t nextSerial();
    void add(std::string_view type, std::shared_ptr<Listener> listener);
    void remove(std::string_view type, const HandlerId& id);
    bool has(std::string_view type, const HandlerId& id) const;
    void deliver(Event& event);

    template <class Owner, class E>
    static HandlerId makeId(Owner* owner, void (Owner::*fn)(E&));

    std::vector<Entry> entries_;
    std::shared_ptr<const void> alive_;
    bool inFrameRegistry_ = false;  // has had a per-frame listener, so its end must unregister
};

// Calls every listener with the event, in order; reports what they throw.
void callListeners(const std::vector<std::shared_ptr<Listener>>& listeners, Event& event);
// Calls one listener (unless it was removed or its owner is gone); reports what it throws.
void callListener(Listener& listener, Event& event);
// Reports an exception that a listener let out.
void reportUncaught(const std::string& what);

template <class Owner, class E>
HandlerId EventDispatcher::makeId(Owner* owner, void (Owner::*fn)(E&)) {
    using Fn = void (Owner::*)(E&);
    static_assert(sizeof(Fn) <= sizeof(HandlerId{}.fnBytes), "member function pointer too large");
    HandlerId id;
    id.owner = static_cast<const void*>(owner);
    id.fnType = &typeid(Fn);
    std::memcpy(id.fnBytes.data(), &fn, sizeof(Fn));
    return id;
}

template <class Owner, class E>
void EventDispatcher::listen(std::string_view type, Owner* owner, void (Owner::*fn)(E&)) {
    static_assert(std::is_base_of_v<Event, E>, "a handler takes an event");
    auto listener = std::make_shared<Listener>();
    listener->id = makeId(owner, fn);
    listener->call = [owner, fn](Event& event) {
        if constexpr (std::is_same_v<E, Event>) {
            (owner->*fn)(event);
        } else {
            auto* typed = dynamic_cast<E*>(&event);
            if (typed == nullptr)
                throw std::logic_error("a handler of \"" + event.type() +
                                       "\" expects another event class");
            (owner->*fn)(*typed);
        }
    };
    if constexpr (std::is_base_of_v<EventDispatcher, Owner>) {
        listener->guarded = true;
        listener->alive = static_cast<const EventDispatcher*>(owner)->aliveToken();
    }
    add(type, std::move(listener));
}

template <class Owner, class E>
void EventDispatcher::unlisten(std::string_view type, Owner* owner, void (Owner::*fn)(E&)) {
    remove(type, makeId(owner, fn));
}

template <class Owner, class E>
bool EventDispatcher::isListening(std::string_view type, Owner* owner,
                                  void (Owner::*fn)(E&)) const {
    return has(type, makeId(owner, fn));
}

}  // namespace rt
