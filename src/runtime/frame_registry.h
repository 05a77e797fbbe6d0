#pragma once

#include <memory>
#include <string>
#include <vector>

#include "runtime/event_dispatcher.h"

namespace rt {

// Per-frame listeners of every object, on stage or not, in one registration order.
class FrameRegistry {
  public:
    void add(EventDispatcher* target, std::shared_ptr<Listener> listener);
    void remove(EventDispatcher* target, const HandlerId& id);
    void removeOwner(EventDispatcher* target, const void* owner);
    void removeTarget(EventDispatcher* target);
    bool has(const EventDispatcher* target, const HandlerId& id) const;
    bool hasAny(const EventDispatcher* target) const;
    int count(const EventDispatcher* target) const;
    int size() const { return static_cast<int>(entries_.size()); }

    // Sends one frame event to every listener registered before this call.
    void broadcast();

  private:
    struct Entry {
        EventDispatcher* target;
        std::shared_ptr<Listener> listener;
    };
    std::vector<Entry> entries_;
};

}  // namespace rt
