#pragma once

namespace app {

// Turns wall-clock time into whole 20 ms slots of game time. After a slow frame it catches up
// at most a few slots and lets the rest of the time go, so game time never races ahead.
class TickClock {
  public:
    static constexpr double SLOT_SECONDS = 0.02;

    explicit TickClock(int maxCatchUp = 5) : maxCatchUp_(maxCatchUp) {}

    // Time has passed; answers how many slots to run now.
    int advance(double elapsedSeconds);
    // Time gathered towards the next slot.
    double pending() const { return pending_; }
    // Seconds until the next slot is due.
    double untilNextSlot() const { return SLOT_SECONDS - pending_; }

  private:
    int maxCatchUp_;
    double pending_ = 0;
};

}  // namespace app
