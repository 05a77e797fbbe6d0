/*
 * Presses on yes and no meet in CLICK_VYBOR, which counts answers in SOST, while taps on the
 * character feed a separate burst. Each path sets a band, and the cues past it show the next
 * question or end the level.
 */
#include "game/levels/level420.h"

#include <array>
#include <utility>

#include "game/state/all_events.h"

namespace game {

namespace {

constexpr int OPENING_BAND = 30;
constexpr int ANSWERS_TO_LOSE = 3;
constexpr int NO_PRESSES_FOR_ACHIEVEMENT = 3;

// The win picture that follows the question on screen.
constexpr std::array<std::pair<int, int>, 3> WIN_FRAME_AFTER_QUESTION = {{{2, 8}, {3, 6}, {4, 7}}};

int winFrameAfter(int question) {
    for (const auto& [shown, win] : WIN_FRAME_AFTER_QUESTION)
        if (shown == question) return win;
    // A frame that is not in the table gets the first entry's win frame, 8.
    return WIN_FRAME_AFTER_QUESTION.front().second;
}

}  // namespace

Level420::Level420(rt::Container& container) : AllLevels(container, "lvl_420") {
    clickYes_.on();
    clickNo_.on();
    clickAkin_.on();
    render(cues_);
    band(OPENING_BAND);
}

void Level420::clickYes() {
    CLICK_VYBOR("anim_yes");
}

// Every press counts toward the achievement, also one that is not taken as an answer.
void Level420::clickNo() {
    _noACH += 1;
    // Compared for equality, so a fourth press does not send it again.
    if (_noACH == NO_PRESSES_FOR_ACHIEVEMENT) send(AllEvents::ACH_IN_LEVEL);
    CLICK_VYBOR("anim_no");
}

void Level420::CLICK_VYBOR(const char* answerClip) {
    if (!isIdle()) return;
    play(answerClip, 2);
    effect(81);
    // Raised before the band because cue 320 reads it: after the first answer SOST is 1, giving
    // frame 3 and effect 79.
    SOST += 1;
    if (SOST < ANSWERS_TO_LOSE) {
        band(300);
        return;
    }
    DEL_LIS();
    hintEnding();
    band(500);
}

void Level420::clickAkin() {
    if (!burst_.tap()) return;
    DEL_LIS();
    frame(winFrameAfter(_sprite->currentFrame()));
    effect(82);
    band(1000);
    hintEnding();
}

void Level420::cleanUpBeforeRemoving() {
    stopOnce();
    AllLevels::cleanUpBeforeRemoving();
}

}  // namespace game
