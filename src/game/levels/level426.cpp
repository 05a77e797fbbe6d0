/*
 * Handles the taps and zooms of a level whose handlers start bands, while the cue table raises
 * SOST to 1 and turns the listeners back on for the next move.
 */
#include "game/levels/level426.h"

namespace game {

Level426::Level426(rt::Container& container) : AllLevels(container, "lvl_426") {
    clickWC_.on();
    razdvig_.on();
    render(cues_);
}

void Level426::clickWC() {
    DEL_LIS();
    frame(2);
    effect(106);
    band(100);
    hintEnding();
}

void Level426::clickHer() {
    clickHerRows_.run();
}

// Step 0, any cue: a poke of the burst; the fifth completes it.
void Level426::poke() {
    if (!burst_.tap()) {
        // Restarting the burst leaves this count alone: a series broken after two pokes and
        // another after one make 3, which loses at cue 620.
        num_clicks += 1;
        rt::Clip* sprite = _sprite.get();
        // Frames 9 and 10 alternate, so every poke changes the picture.
        frame(sprite && sprite->currentFrame() == 9 ? 10 : 9);
        effect(134);
        return;
    }
    clickHer_.off();
    frame(4);
    effect(108);
    band(800);
    nextStep(2);
}

// A spread in step 0, a pinch in step 1.
void Level426::razdvig(rt::ZoomEvent& event) {
    bool spread = levels::isSpread(event.scaleX, event.scaleY);
    bool pinch = levels::isPinch(event.scaleX, event.scaleY);
    if ((SOST == 0 && spread) || (SOST == 1 && pinch)) RAZDVIGAEM();
}

void Level426::RAZDVIGAEM() {
    DEL_LIS();
    effect(107);
    if (SOST == 0) {
        nextStep(1);
        frame(3);
        band(400);
    } else {
        nextStep(3);
        frame(5);
        band(1000);
    }
}

void Level426::cleanUpBeforeRemoving() {
    stopOnce();
    stopLoop();
    AllLevels::cleanUpBeforeRemoving();
}

}  // namespace game
