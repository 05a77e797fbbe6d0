#pragma once

// The input recipes that every scene is written in. Two kinds of piece:
//
//  * wiring: `Handler`, `Tap`, `Release`, `Move`, `Zoom`, `Pinch`, `Spread` put one listener on one
//    node and take it off again ("zone on", "zone off"). Each is a member of its scene, configured
//    with its scene's `Pieces`, its node, its guard and its outcome, and switched with on() and
//    off(). It joins the scene's `Pieces` when it is made, so "input off" (the scene's DEL_LIS(),
//    that is pieces_.allOff()) reaches every piece without a list kept by hand.
//  * rules: `Hold`, `Swipe`, `Drag`, `Burst`, `Series` hold the arithmetic of a recipe (the band it
//    sets, its threshold, its count) over the scene's own fields (`otchet`, `r1`, `_down`,
//    `_startX`...), which they take by reference so the scene keeps its names.
//
// A scene's handler (`clickAll`, `upping`, `moving`) is the outcome of a wiring piece, and asks the
// rule what the input means. For example a swipe right that starts on `z_her`, taken while idle:
//
//     levels::Tap clickHer_{pieces_, zone("z_her"),
//                           [this](rt::PointerEvent& e) { swipe_.press(e); },
//                           [this] { return isIdle(); }};
//     levels::Move moving_{pieces_, container(), [this](rt::PointerEvent& e) { moving(e); }};
//     levels::Release upping_{pieces_, container(), [this] { upping(); }};
//     levels::Swipe swipe_{_down, _startX, levels::Direction::Right};
//
//     void moving(rt::PointerEvent& e) { if (swipe_.move(e)) { ...the swipe's effects... } }
//     void upping() { if (swipe_.release()) { ...a press released without the swipe... } }
//
// The constructor switches on what is live at start (clickHer_.on(), moving_.on(), ...).

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "runtime/display.h"
#include "runtime/input.h"

namespace game::levels {

using Guard = std::function<bool()>;

class Handler;

// The input pieces of one scene. A piece joins when it is made and leaves when it goes, so
// allOff() reaches every piece that exists, however the scene made it.
class Pieces {
  public:
    Pieces() = default;
    ~Pieces();
    Pieces(const Pieces&) = delete;
    Pieces& operator=(const Pieces&) = delete;

    // Turns every piece off, in the order they were made; harmless twice.
    void allOff();
    std::size_t size() const { return pieces_.size(); }

  private:
    friend class Handler;
    void join(Handler* piece);
    void leave(Handler* piece);

    std::vector<Handler*> pieces_;
};

// One listener of one event type on one node, switched on and off as a unit. It keeps the node
// weakly: a node that its clip has dropped is simply gone. A missing node (null) takes nothing.
class Handler {
  public:
    Handler(Pieces& pieces, rt::DisplayObject* target, std::string type,
            std::function<void(rt::Event&)> fn);
    virtual ~Handler();
    Handler(const Handler&) = delete;
    Handler& operator=(const Handler&) = delete;

    // Adds the listener; a second on() keeps one.
    virtual void on();
    // Removes it; harmless when it is not on.
    virtual void off();
    bool isOn() const { return on_ && !target_.expired(); }
    rt::DisplayObject* target() const { return target_.lock().get(); }

  private:
    friend class Pieces;

    Pieces* pieces_;
    std::weak_ptr<rt::DisplayObject> target_;
    std::string type_;
    std::function<void(rt::Event&)> fn_;
    bool on_ = false;
};

// tap / release tap: a press (or, for a release tap, a pointer up) on a zone while the guard
// holds (no guard: always). on() is "zone on": the hand cursor and the handler; off() is
// "zone off". listen() adds the handler without the hand cursor, for a zone whose button mode
// comes later (setButtonMode) or never.
class Tap : public Handler {
  public:
    enum class Edge { Press, Release };
    using Outcome = std::function<void(rt::PointerEvent&)>;

    Tap(Pieces& pieces, rt::DisplayObject* zone, Outcome outcome, Guard guard = {},
        Edge edge = Edge::Press);
    Tap(Pieces& pieces, rt::DisplayObject* zone, std::function<void()> outcome, Guard guard = {},
        Edge edge = Edge::Press);

    void on() override;
    void off() override;
    void listen();
    void setButtonMode(bool on);
};

// The release and move handlers (`upping`, `moving`) that hold, swipe and drag put on the level
// container, so a release or move anywhere over the scene counts.
class Release : public Handler {
  public:
    Release(Pieces& pieces, rt::DisplayObject* area,
            std::function<void(rt::PointerEvent&)> outcome);
    Release(Pieces& pieces, rt::DisplayObject* area, std::function<void()> outcome);
};

class Move : public Handler {
  public:
    Move(Pieces& pieces, rt::DisplayObject* area, std::function<void(rt::PointerEvent&)> outcome);
};

// pinch / spread: one zoom gesture, judged by itself on its two scale factors. A pinch has a
// factor below 0.93 on either axis, a spread one above 1.2; the borders themselves do neither.
constexpr double PINCH_BELOW = 0.93;
constexpr double SPREAD_ABOVE = 1.2;
bool isPinch(double scaleX, double scaleY, double limit = PINCH_BELOW);
bool isSpread(double scaleX, double scaleY, double limit = SPREAD_ABOVE);

// Every zoom gesture on the node (a level that judges each one itself, as `razdvig`).
class Zoom : public Handler {
  public:
    Zoom(Pieces& pieces, rt::DisplayObject* target, std::function<void(rt::ZoomEvent&)> outcome);
};

// Only the gestures that are a pinch (or a spread) and pass the guard reach the outcome.
class Pinch : public Handler {
  public:
    Pinch(Pieces& pieces, rt::DisplayObject* target, std::function<void()> outcome,
          Guard guard = {}, double limit = PINCH_BELOW);
};

class Spread : public Handler {
  public:
    Spread(Pieces& pieces, rt::DisplayObject* target, std::function<void()> outcome,
           Guard guard = {}, double limit = SPREAD_ABOVE);
};

// hold: a press sets band B and `down`; the hold is complete at cue B + N, where the scene calls
// complete() (so the release of that same press does nothing); a release while `down` before
// then is early: release() answers true and the scene plays its outcome. N is 35, 50 or 100.
class Hold {
  public:
    Hold(int& otchet, bool& down, int band, int length);

    void press();
    // Clears `down`; true when it was set (an early release).
    bool release();
    void complete();
    int completeCue() const { return band_ + length_; }
    bool down() const { return down_; }

  private:
    int& otchet_;
    bool& down_;
    int band_;
    int length_;
};

// Horizontal and Vertical take either way along their axis.
enum class Direction { Up, Down, Left, Right, Horizontal, Vertical };

// swipe: a press keeps the press point on the direction's axis and sets `down`; a move while
// `down` fires once the distance in the direction is greater than the threshold (100 px, 50 in
// the levels that say so). The stage's y grows downwards, so up is a smaller y. Firing clears
// `down`, so it fires once; release() clears it too and tells whether a press was followed.
class Swipe {
  public:
    Swipe(bool& down, double& start, Direction direction, double threshold = 100);

    void press(const rt::PointerEvent& event);
    // True when this move fires the swipe.
    bool move(const rt::PointerEvent& event);
    bool release();
    // For a level whose axis depends on its step (`_startKoord`); set before the press.
    void setDirection(Direction direction) { direction_ = direction; }
    Direction direction() const { return direction_; }
    bool down() const { return down_; }
    // How far `now` lies from `start` in the direction, in px (negative: the other way; never
    // negative on an either-way axis).
    static double distance(Direction direction, double start, double now);

  private:
    double coordinate(const rt::PointerEvent& event) const;

    bool& down_;
    double& start_;
    Direction direction_;
    double threshold_;
};

// drag: a swipe that starts on an object's zone and pulls it, downwards unless the level says
// otherwise; the same rule and threshold.
class Drag : public Swipe {
  public:
    Drag(bool& down, double& start, Direction direction = Direction::Down, double threshold = 100)
        : Swipe(down, start, direction, threshold) {}
};

// burst: taps on one zone, each restarting a window: an accepted tap adds 1 to the count and
// sets band B; the fifth completes the burst (tap() answers true, leaving the band to the
// scene's ending). When the counter reaches B + W before the next tap the burst is broken: the
// scene puts brokenCue() in its cue table with its outcome (often only restart()). W is 20
// ticks (15 in one level), so each tap must come before the W-th tick after the one before.
class Burst {
  public:
    Burst(int& otchet, int& count, int band, int window = 20, int taps = 5);

    bool tap();
    void restart() { count_ = 0; }
    int brokenCue() const { return band_ + window_; }
    int count() const { return count_; }

  private:
    int& otchet_;
    int& count_;
    int band_;
    int window_;
    int taps_;
};

// series: taps counted during one window of fixed length that a cue opens (open()) and a cue
// closes (close(), which answers whether the count was reached). tap() counts only while the
// window is open and answers true on the tap that reaches the count, for the levels where that
// ends the window at once.
class Series {
  public:
    Series(int& count, int target);

    void open();
    bool tap();
    bool close();
    bool isOpen() const { return open_; }
    bool reached() const { return count_ >= target_; }

  private:
    int& count_;
    int target_;
    bool open_ = false;
};

}  // namespace game::levels
