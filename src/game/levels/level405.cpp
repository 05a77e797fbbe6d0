#include "game/levels/level405.h"

#include <array>

namespace game {

namespace {

// The band of a release tap on the spider, by the step it comes in: two losses, then the win.
constexpr std::array<int, 3> PAUK_BAND = {800, 1200, 1700};

}  // namespace

Level405::Level405(rt::Container& container) : AllLevels(container, "lvl_405") {
    clickHer_.on();
    clickPauk_.on();
    moving_.on();
    upping_.on();
    render(cues_);
    KEYS_START(3);
}

void Level405::clickHer(rt::PointerEvent& event) {
    drag_.press(event);
}

void Level405::moving(rt::PointerEvent& event) {
    if (!drag_.move(event)) return;
    clickHer_.off();
    upping_.off();
    moving_.off();
    frame(4);
    effect(24);
    SOST = 1;
    band(400);
    nextStep(1);
}

void Level405::upping() {
    if (!drag_.release()) return;
    DEL_LIS();
    hintEnding();
    frame(2);
    effect(23);
    band(100);
}

void Level405::RAZDVIGAEV() {
    razdvig_.off();
    SOST = 2;
    frame(6);
    effect(25);
    band(600);
    nextStep(2);
}

// Taken before the container's release handler, which input off takes away for this release.
void Level405::clickPauk() {
    DEL_LIS();
    hintEnding();
    frame(2 * SOST + 3);
    once(403 + SOST);
    band(PAUK_BAND[SOST]);
}

void Level405::cleanUpBeforeRemoving() {
    stopOnce();
    AllLevels::cleanUpBeforeRemoving();
}

}  // namespace game
