#include "runtime/frame_registry.h"

#include <algorithm>

namespace rt {

void FrameRegistry::add(EventDispatcher* target, std::shared_ptr<Listener> listener) {
    entries_.push_back(Entry{target, std::move(listener)});
}

void FrameRegistry::remove(EventDispatcher* target, const HandlerId& id) {
    auto it = std::find_if(entries_.begin(), entries_.end(), [&](const Entry& entry) {
        return entry.target == target && entry.listener->id == id;
    });
    if (it == entries_.end()) return;
    it->listener->removed = true;
    entries_.erase(it);
}

void FrameRegistry::removeOwner(EventDispatcher* target, const void* owner) {
    for (auto& entry : entries_)
        if (entry.target == target && entry.listener->id.owner == owner)
            entry.listener->removed = true;
    std::erase_if(entries_, [&](const Entry& entry) {
        return entry.target == target && entry.listener->id.owner == owner;
    });
}

void FrameRegistry::removeTarget(EventDispatcher* target) {
    for (auto& entry : entries_)
        if (entry.target == target) entry.listener->removed = true;
    std::erase_if(entries_, [&](const Entry& entry) { return entry.target == target; });
}

bool FrameRegistry::has(const EventDispatcher* target, const HandlerId& id) const {
    return std::any_of(entries_.begin(), entries_.end(), [&](const Entry& entry) {
        return entry.target == target && entry.listener->id == id;
    });
}

bool FrameRegistry::hasAny(const EventDispatcher* target) const {
    return std::any_of(entries_.begin(), entries_.end(),
                       [&](const Entry& entry) { return entry.target == target; });
}

int FrameRegistry::count(const EventDispatcher* target) const {
    return static_cast<int>(
        std::count_if(entries_.begin(), entries_.end(),
                      [&](const Entry& entry) { return entry.target == target; }));
}

void FrameRegistry::broadcast() {
    // Snapshot first: listeners added now start with the next frame, removed ones are skipped.
    std::vector<Entry> snapshot = entries_;
    for (const Entry& entry : snapshot) {
        if (entry.listener->removed) continue;
        auto keep = entry.target->weak_from_this().lock();
        Event event(Event::FRAME);
        event.target_ = event.currentTarget_ = entry.target;
        event.phase_ = EventPhase::AtTarget;
        callListeners({entry.listener}, event);
    }
}

}  // namespace rt
