#pragma once

#include <string>
#include <vector>

#include "game/levels/all_levels.h"
#include "game/levels/cues.h"
#include "game/levels/recipes.h"

namespace game {

// Play position 17: four frogs of two colours (frogs 1 and 3 show colour 0, frogs 2 and 4 colour
// 1). A short series of one to four taps on one frog turns it to the other colour once the
// series is over (a 15-tick window); if all four then show one colour, the loss plays. A burst of
// five taps on one frog picks it: it strikes its winning pose and the others can no longer be
// tapped; a tap on the picked frog from 175 ticks after the burst sends the others to their
// losers' pose and plays the win, and a last tap anywhere sends "Win".
class Level408 : public AllLevels {
  public:
    explicit Level408(rt::Container& container);

  protected:
    void cleanUpBeforeRemoving() override;

  private:
    static constexpr int FROGS = 4;

    void click1() { CLICK_FROGS_FUNCTION(0); }
    void click2() { CLICK_FROGS_FUNCTION(1); }
    void click3() { CLICK_FROGS_FUNCTION(2); }
    void click4() { CLICK_FROGS_FUNCTION(3); }
    void CLICK_FROGS_FUNCTION(int frog);
    // The figure of that frog in the losers' pose.
    void BLEV_ALL_FROGS(int frog);
    // The zones of the three frogs that were not picked off.
    void DEL_FROGS();
    bool TEST_FROGS_SAME_COLOR() const;

    // The figure clip of a frog in its present colour: `fr1` for colour 0, `fr2` for colour 1.
    rt::Clip* figure(int frog) const;
    void pose(int frog, int pose);

    // The frog of the series now running, 0 to 3.
    int _frNumber = 0;
    // The colour of each frog, 0 or 1.
    std::vector<int> _arrFrogs{0, 1, 0, 1};
    std::vector<rt::Clip*> _arrAnimColor{child("frog1"), child("frog2"), child("frog3"),
                                         child("frog4")};

    levels::Tap click1_{pieces_, zone("z_frog1"), [this] { click1(); }};
    levels::Tap click2_{pieces_, zone("z_frog2"), [this] { click2(); }};
    levels::Tap click3_{pieces_, zone("z_frog3"), [this] { click3(); }};
    levels::Tap click4_{pieces_, zone("z_frog4"), [this] { click4(); }};
    // A series is a burst with a 15-tick window; its fifth tap picks the frog.
    levels::Burst series_{otchet, r1, 100, 15};

    levels::Cues cues_{{
        // 115 (+15): the series is over and its frog changes colour.
        {115,
         [this] {
             rt::Clip* frog = _arrAnimColor[_frNumber];
             if (frog) frog->gotoAndPlay(2 + 19 * _arrFrogs[_frNumber]);
             effect(30);
             _arrFrogs[_frNumber] = 1 - _arrFrogs[_frNumber];
         }},
        // 120 (+20): the colours compared; all alike is the loss.
        {120, [this] { return !TEST_FROGS_SAME_COLOR(); }, [this] { idle(); }},
        {120,
         [this] {
             DEL_LIS();
             hintEnding();
             band(200);
         }},
        // 215 (+15 from 200): effect 31; every frog in the all-alike pose.
        {215,
         [this] {
             effect(31);
             for (int frog = 0; frog < FROGS; ++frog)
                 pose(frog, 2);
         }},
        // 310 (+110): end Loose.
        {310, [this] { endLoose(); }},
        // 630 (+130 from 500): effect 144.
        {630, [this] { effect(144); }},
        // 675 (+175): idle: the picked frog takes its last tap.
        {675, [this] { idle(); }},
        // 1000 (+100 from 900): tap to finish.
        {1000, [this] { tapToFinish(); }},
    }};
};

}  // namespace game
