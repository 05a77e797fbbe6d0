#pragma once

#include "game/levels/all_levels.h"
#include "game/levels/cues.h"
#include "game/levels/recipes.h"

namespace game {

// Play position 19: the pocket and the television. A tap on the pocket (`z_karman`) makes the
// television (`z_tv`) live; five taps on it, each taken only once the animation of the one before
// has ended, win. A tap on the figure (`z_her`) before the first television tap loses; that first
// tap switches the figure off.
class Level434 : public AllLevels {
  public:
    explicit Level434(rt::Container& container);

  protected:
    void cleanUpBeforeRemoving() override;

  private:
    void clickKarman();
    void clickTV();
    void clickHer();

    levels::Tap clickKarman_{pieces_, zone("z_karman"), [this] { clickKarman(); }};
    levels::Tap clickTV_{pieces_, zone("z_tv"), [this] { clickTV(); }, [this] { return isIdle(); }};
    levels::Tap clickHer_{pieces_, zone("z_her"), [this] { clickHer(); },
                          [this] { return isIdle(); }};

    levels::Cues cues_{{
        // 120 (+20 from 100): idle; the television takes its first tap.
        {120, [this] { idle(); }},
        // 500 (+200 from 300): end Loose.
        {500, [this] { endLoose(); }},
        // 720 (+120 from 600), 1020 (+120 from 900), 1320 (+120 from 1200): idle after the
        // television steps 2, 3 and 4.
        {720, [this] { idle(); }},
        {1020, [this] { idle(); }},
        {1320, [this] { idle(); }},
        // 1670 (+170 from 1500): idle after step 5.
        {1670, [this] { idle(); }},
        // 2075 (+275 from 1800): end Win (step 6).
        {2075, [this] { endWin(); }},
    }};
};

}  // namespace game
