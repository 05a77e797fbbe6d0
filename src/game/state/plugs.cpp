/*
 * Holds the one shared set of shell plugs and empties it.
 */
#include "game/state/plugs.h"

namespace game {

namespace {
ShellPlugs plugs;
}

ShellPlugs& ShellPlugs::current() {
    return plugs;
}

void ShellPlugs::reset() {
    plugs = ShellPlugs{};
}

}  // namespace game
