#include "runtime/frame_registry.h"

#include <algorithm>

namespace rt {

void FrameRegistry::add(EventDispatcher* target, std::shared_ptr<Listener> listener) {
    entries_.push_back(Entry{target, std::move(listener)});
}

template <class Match>
void FrameRegistry::removeWhere(Match match) {
    for (auto& entry : entries_) {
        if (entry.listener->removed || !match(entry)) continue;
        entry.listener->removed = true;
        ++marked_;
    }
    // A broadcast walks the list by position, so it shrinks only once the broadcast is over.
    if (broadcasting_ || marked_ == 0) return;
    std::erase_if(entries_, [](const Entry& entry) { return entry.listener->removed; });
    marked_ = 0;
}

void FrameRegistry::remove(EventDispatcher* target, const HandlerId& id) {
    bool first = true;  // an identity is registered once; only the first match goes
    removeWhere([&](const Entry& entry) {
        if (!first || entry.target != target || !(entry.listener->id == id)) return false;
        first = false;
        return true;
    });
}

void FrameRegistry::removeOwner(EventDispatcher* target, const void* owner) {
    removeWhere([&](const Entry& entry) {
        return entry.target == target && entry.listener->id.owner == owner;
    });
}

void FrameRegistry::removeTarget(EventDispatcher* target) {
    removeWhere([&](const Entry& entry) { return entry.target == target; });
}

bool FrameRegistry::has(const EventDispatcher* target, const HandlerId& id) const {
    return std::any_of(entries_.begin(), entries_.end(), [&](const Entry& entry) {
        return !entry.listener->removed && entry.target == target && entry.listener->id == id;
    });
}

bool FrameRegistry::hasAny(const EventDispatcher* target) const {
    return std::any_of(entries_.begin(), entries_.end(), [&](const Entry& entry) {
        return !entry.listener->removed && entry.target == target;
    });
}

int FrameRegistry::count(const EventDispatcher* target) const {
    return static_cast<int>(std::count_if(
        entries_.begin(), entries_.end(),
        [&](const Entry& entry) { return !entry.listener->removed && entry.target == target; }));
}

int FrameRegistry::size() const {
    return static_cast<int>(entries_.size()) - marked_;
}

void FrameRegistry::broadcast() {
    if (broadcasting_) return;
    broadcasting_ = true;
    // Entries stay where they are during the walk (removals only mark them), and additions go
    // after the ones counted here.
    const std::size_t count = entries_.size();
    for (std::size_t i = 0; i < count; ++i) {
        Listener* listener = entries_[i].listener.get();
        if (listener->removed) continue;
        EventDispatcher* target = entries_[i].target;
        // A listener may drop the last hold on its own target.
        auto keep = target->weak_from_this().lock();
        Event event(Event::FRAME);
        event.target_ = event.currentTarget_ = target;
        event.phase_ = EventPhase::AtTarget;
        callListener(*listener, event);
    }
    broadcasting_ = false;
    if (marked_ > 0) {
        std::erase_if(entries_, [](const Entry& entry) { return entry.listener->removed; });
        marked_ = 0;
    }
}

}  // namespace rt
