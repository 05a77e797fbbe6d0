#pragma once

// The cue table of a scene's `render1`, written as the rows of its level table, one row a line
// (a table is kept out of clang-format, as in Level431):
//
//     // clang-format off
//     levels::Cues cues_{{
//         {120, inStep(0), [this] { effect(122); frame(2); SOST = 1; band(400); }},
//         {120, inStep(1), [this] { effect(123); frame(3); DEL_LIS(); band(600); }},
//         {500, [this] { idle(); }},        // 500 (+100): taps are taken again
//         {735, [this] { endLoose(); }},    // 735 (+135)
//     }};
//     // clang-format on
//
// and the constructor puts it on the per-frame event with render(cues_).
//
// Each tick the cue counter, when above 0 (not idle), goes up by 1; then the first row whose
// value equals the new count exactly, and whose step test holds, acts. One row acts per tick, so
// a row that changes the step does not let a later row of the same value act too. A band start
// set by a row counts from that tick: its cue c fires c - B ticks later.
//
// Rows do the same for an input handler whose state table has several rows: the first row
// whose guard holds acts, the rest are skipped; input that no row takes is ignored.
//
//     levels::Rows clickTv_{{
//         {inStep(0), [this] { ... }},                                  // step 0: tap z_tv
//         {[this] { return SOST >= 1 && isIdle(); }, [this] { ... }},   // steps 1 to 5, idle
//     }};
//     levels::Tap tv_{pieces_, zone("z_tv"), [this] { clickTv_.run(); }};

#include <functional>
#include <vector>

namespace game::levels {

struct Cue {
    Cue(int at, std::function<void()> act) : at(at), act(std::move(act)) {}
    Cue(int at, std::function<bool()> when, std::function<void()> act)
        : at(at), when(std::move(when)), act(std::move(act)) {}

    int at;
    std::function<bool()> when;  // empty: always
    std::function<void()> act;
};

class Cues {
  public:
    Cues() = default;
    Cues(std::vector<Cue> rows) : rows_(std::move(rows)) {}

    // One tick of render1: advances a running counter, then acts at an exact match.
    // Answers whether a row acted.
    bool tick(int& otchet) const;
    // Acts on a value without advancing anything (a second counter outside `otchet`).
    bool run(int value) const;
    const std::vector<Cue>& rows() const { return rows_; }

  private:
    std::vector<Cue> rows_;
};

struct Row {
    std::function<bool()> when;  // empty: always
    std::function<void()> act;
};

class Rows {
  public:
    Rows() = default;
    Rows(std::vector<Row> rows) : rows_(std::move(rows)) {}

    // The first row whose guard holds acts; answers whether one did.
    bool run() const;

  private:
    std::vector<Row> rows_;
};

}  // namespace game::levels
