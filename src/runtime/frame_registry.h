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
    int size() const;

    // Sends one frame event to every listener registered before this call. Listeners added
    // meanwhile start with the next frame; removed ones are not called.
    void broadcast();

  private:
    struct Entry {
        EventDispatcher* target;
        std::shared_ptr<Listener> listener;
    };
    // Marks the entries removed; they leave the list at once, or after a broadcast that runs.
    template <class Match>
    void removeWhere(Match match);

    std::vector<Entry> entries_;
    bool broadcasting_ = false;
    int marked_ = 0;  // entries marked removed that are still in the list
};

}  // namespace rt
