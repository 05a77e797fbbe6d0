#include "game/services/fallback_id.h"

namespace game {

namespace {

// One of `count` characters from `first` on; a draw of exactly 1 cannot run past the end.
char draw(const std::function<double()>& random, char first, int count) {
    int index = static_cast<int>(random() * count);
    if (index >= count) index = count - 1;
    if (index < 0) index = 0;
    return static_cast<char>(first + index);
}

}  // namespace

std::string makeFallbackId(const std::function<double()>& random) {
    std::string id;
    for (int group = 0; group < 4; ++group) {
        if (group > 0) id += '-';
        id += draw(random, '1', 9);
        id += draw(random, '1', 9);
        id += draw(random, 'a', 26);
        id += draw(random, 'a', 26);
    }
    return id;
}

}  // namespace game
