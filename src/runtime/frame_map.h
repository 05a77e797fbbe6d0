#pragma once

#include <algorithm>
#include <initializer_list>
#include <utility>
#include <vector>

namespace rt {

// Values keyed by frame number, kept sorted in one array: a symbol holds thousands of these
// small tables, read far more often than written, where a tree would cost a node per entry.
template <class T>
class FrameMap {
  public:
    using value_type = std::pair<int, T>;
    using const_iterator = typename std::vector<value_type>::const_iterator;

    FrameMap() = default;
    FrameMap(std::initializer_list<value_type> items) {
        for (const auto& [frame, value] : items)
            (*this)[frame] = value;
    }

    // The value of the frame, added (default) when there is none.
    T& operator[](int frame) {
        auto it = std::lower_bound(items_.begin(), items_.end(), frame, before);
        if (it == items_.end() || it->first != frame) it = items_.insert(it, {frame, T{}});
        return it->second;
    }
    const_iterator find(int frame) const {
        auto it = std::lower_bound(items_.begin(), items_.end(), frame, before);
        return it != items_.end() && it->first == frame ? it : items_.end();
    }
    // The first entry after the frame.
    const_iterator upper_bound(int frame) const {
        return std::upper_bound(items_.begin(), items_.end(), frame,
                                [](int f, const value_type& item) { return f < item.first; });
    }
    const_iterator begin() const { return items_.begin(); }
    const_iterator end() const { return items_.end(); }
    bool empty() const { return items_.empty(); }
    std::size_t size() const { return items_.size(); }
    // Gives back the room a growing table left over.
    void shrinkToFit() { items_.shrink_to_fit(); }

    bool operator==(const FrameMap&) const = default;

  private:
    static bool before(const value_type& item, int frame) { return item.first < frame; }
    std::vector<value_type> items_;
};

}  // namespace rt
