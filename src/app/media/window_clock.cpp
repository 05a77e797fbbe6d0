#include "app/media/window_clock.h"

#include <algorithm>
#include <cmath>

namespace app {

int TickClock::advance(double elapsedSeconds) {
    // A clock that steps back or a nonsense value adds nothing.
    if (!(elapsedSeconds > 0) || !std::isfinite(elapsedSeconds)) return 0;
    pending_ += elapsedSeconds;
    // The small epsilon keeps 0.02 + 0.02 + ... from falling just short of a slot.
    auto due = static_cast<long long>(std::floor(pending_ / SLOT_SECONDS + 1e-9));
    if (due > maxCatchUp_) {
        pending_ = 0;
        return maxCatchUp_;
    }
    pending_ = std::max(0.0, pending_ - static_cast<double>(due) * SLOT_SECONDS);
    return static_cast<int>(due);
}

}  // namespace app
