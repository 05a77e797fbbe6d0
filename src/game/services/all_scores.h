#pragma once

#include <array>
#include <string>

#include "game/shell/plugs.h"
#include "runtime/event_dispatcher.h"

namespace game {

// The bridge to the platform game service: achievements and the recording of losses. It answers
// the shell only by AllEvents types dispatched on itself.
class ALLScores : public rt::EventDispatcher, public GameService {
  public:
    static constexpr int ACHIEVEMENTS = 18;
    // Achievement indexes that this service asks for itself.
    static constexpr int ACH_TEN_LOSSES = 5;
    static constexpr int ACH_EVERY_LEVEL_LOST = 6;

    // The achievement keys by index; the identifiers are built from them per platform.
    static const std::array<std::string, ACHIEVEMENTS> ACH_KEYS;
    static const std::array<std::string, ACHIEVEMENTS> ACH_STRING_IOS;
    static const std::array<std::string, ACHIEVEMENTS> ACH_STRING_AND;

    rt::EventDispatcher& events() override { return *this; }
    void START_SCORES(bool ios) override;
    void PREGAME_LOGIN() override;

    // Unlocks achievement i (0 to 17) on the platform's service; asked again on every call.
    void TAKE_ACHIVKA(int i) override;
    // Achievements 0 to 4 for a win at positions 1, 8, 16, 24 and 32.
    void ACH_LEVEL_COMPLETE() override;
    // Records a loss at CURRENT_LEVEL: its loss flag, every-level-lost, the loss count.
    void ACH_LOOSER() override;

    int IS_SUBMIT = 0;

  private:
    bool IOS_BOO = false;
};

}  // namespace game
