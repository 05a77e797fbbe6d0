/*
 * Scans a table in order and runs the first row that fits, by count and guard in Cues, by guard
 * alone in Rows.
 */
#include "game/levels/cues.h"

namespace game::levels {

bool Cues::tick(int& otchet) const {
    if (otchet <= 0) return false;
    otchet += 1;
    return run(otchet);
}

bool Cues::run(int value) const {
    for (const Cue& row : rows_) {
        // The guard is called only once the count matches.
        if (row.at != value || (row.when && !row.when())) continue;
        row.act();
        return true;
    }
    return false;
}

bool Rows::run() const {
    for (const Row& row : rows_) {
        if (row.when && !row.when()) continue;
        row.act();
        return true;
    }
    return false;
}

}  // namespace game::levels
