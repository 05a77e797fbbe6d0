/*
 * Turns pointer and zoom events into answers a scene can act on. Wiring pieces wrap the scene's
 * outcome in a type check, and for taps, pinches and spreads also a guard, then listen on a node
 * with their own address as the key. The rules hold no listener: the scene's handlers feed them
 * input, and they write into the scene's counter, flags and counts through references, so those
 * fields must outlive them.
 */
#include "game/levels/recipes.h"

#include <cmath>

namespace game::levels {

namespace {

// A null node gives an empty weak pointer, so a later on() finds no target and does nothing.
std::weak_ptr<rt::DisplayObject> weakOf(rt::DisplayObject* node) {
    if (node == nullptr) return {};
    return node->shared();
}

// Pointer handlers take the typed event; anything else reaching them is not theirs.
std::function<void(rt::Event&)> pointerFn(std::function<void(rt::PointerEvent&)> fn) {
    return [fn = std::move(fn)](rt::Event& event) {
        if (auto* pointer = dynamic_cast<rt::PointerEvent*>(&event)) fn(*pointer);
    };
}

std::function<void(rt::Event&)> zoomFn(std::function<void(rt::ZoomEvent&)> fn) {
    return [fn = std::move(fn)](rt::Event& event) {
        if (auto* zoom = dynamic_cast<rt::ZoomEvent*>(&event)) fn(*zoom);
    };
}

// The guard is asked at each event, not when the piece is made. An empty std::function would throw
// if called, hence the test first.
Tap::Outcome guarded(Tap::Outcome outcome, Guard guard) {
    return [outcome = std::move(outcome), guard = std::move(guard)](rt::PointerEvent& event) {
        if (!guard || guard()) outcome(event);
    };
}

}  // namespace

// --- Handler ---------------------------------------------------------------------------------

// --- Pieces ----------------------------------------------------------------------------------

Pieces::~Pieces() {
    // A piece that outlives this list must not call leave() on it, so its back pointer is cleared.
    for (Handler* piece : pieces_)
        piece->pieces_ = nullptr;
}

// off() is virtual, so a Tap also gives up its hand cursor here.
void Pieces::allOff() {
    for (Handler* piece : pieces_)
        piece->off();
}

void Pieces::join(Handler* piece) {
    pieces_.push_back(piece);
}

void Pieces::leave(Handler* piece) {
    std::erase(pieces_, piece);
}

// --- Handler ---------------------------------------------------------------------------------

Handler::Handler(Pieces& pieces, rt::DisplayObject* target, std::string type,
                 std::function<void(rt::Event&)> fn)
    : pieces_(&pieces), target_(weakOf(target)), type_(std::move(type)), fn_(std::move(fn)) {
    pieces.join(this);
}

Handler::~Handler() {
    if (pieces_ != nullptr) pieces_->leave(this);
    // By now the derived part is gone, so this takes off the listener and leaves buttonMode as it
    // was.
    Handler::off();
}

void Handler::on() {
    auto target = target_.lock();
    // Without the on_ test a second call would register fn_ again under the same key, `this`,
    // which off() later removes by.
    if (!target || on_) return;
    target->listen(type_, this, fn_);
    on_ = true;
}

void Handler::off() {
    on_ = false;
    if (auto target = target_.lock()) target->unlistenAll(this);
}

// --- Tap -------------------------------------------------------------------------------------

Tap::Tap(Pieces& pieces, rt::DisplayObject* zone, Outcome outcome, Guard guard, Edge edge)
    : Handler(pieces, zone, edge == Edge::Press ? rt::PointerEvent::DOWN : rt::PointerEvent::UP,
              pointerFn(guarded(std::move(outcome), std::move(guard)))) {}

Tap::Tap(Pieces& pieces, rt::DisplayObject* zone, std::function<void()> outcome, Guard guard,
         Edge edge)
    : Tap(pieces, zone, Outcome([outcome = std::move(outcome)](rt::PointerEvent&) { outcome(); }),
          std::move(guard), edge) {}

void Tap::on() {
    setButtonMode(true);
    Handler::on();
}

void Tap::off() {
    setButtonMode(false);
    Handler::off();
}

void Tap::listen() {
    Handler::on();
}

void Tap::setButtonMode(bool on) {
    if (rt::DisplayObject* zone = target()) zone->buttonMode = on;
}

// --- Release, Move ---------------------------------------------------------------------------

Release::Release(Pieces& pieces, rt::DisplayObject* area,
                 std::function<void(rt::PointerEvent&)> outcome)
    : Handler(pieces, area, rt::PointerEvent::UP, pointerFn(std::move(outcome))) {}

Release::Release(Pieces& pieces, rt::DisplayObject* area, std::function<void()> outcome)
    : Release(pieces, area,
              std::function<void(rt::PointerEvent&)>(
                  [outcome = std::move(outcome)](rt::PointerEvent&) { outcome(); })) {}

Move::Move(Pieces& pieces, rt::DisplayObject* area, std::function<void(rt::PointerEvent&)> outcome)
    : Handler(pieces, area, rt::PointerEvent::MOVE, pointerFn(std::move(outcome))) {}

// --- Zoom gestures ---------------------------------------------------------------------------

bool isPinch(double scaleX, double scaleY, double limit) {
    return scaleX < limit || scaleY < limit;
}

bool isSpread(double scaleX, double scaleY, double limit) {
    return scaleX > limit || scaleY > limit;
}

Zoom::Zoom(Pieces& pieces, rt::DisplayObject* target, std::function<void(rt::ZoomEvent&)> outcome)
    : Handler(pieces, target, rt::ZoomEvent::ZOOM, zoomFn(std::move(outcome))) {}

Pinch::Pinch(Pieces& pieces, rt::DisplayObject* target, std::function<void()> outcome, Guard guard,
             double limit)
    : Handler(pieces, target, rt::ZoomEvent::ZOOM,
              zoomFn([outcome = std::move(outcome), guard = std::move(guard),
                      limit](rt::ZoomEvent& zoom) {
                  if (isPinch(zoom.scaleX, zoom.scaleY, limit) && (!guard || guard())) outcome();
              })) {}

Spread::Spread(Pieces& pieces, rt::DisplayObject* target, std::function<void()> outcome,
               Guard guard, double limit)
    : Handler(pieces, target, rt::ZoomEvent::ZOOM,
              zoomFn([outcome = std::move(outcome), guard = std::move(guard),
                      limit](rt::ZoomEvent& zoom) {
                  if (isSpread(zoom.scaleX, zoom.scaleY, limit) && (!guard || guard())) outcome();
              })) {}

// --- Hold ------------------------------------------------------------------------------------

Hold::Hold(int& otchet, bool& down, int band, int length)
    : otchet_(otchet), down_(down), band_(band), length_(length) {}

void Hold::press() {
    down_ = true;
    otchet_ = band_;
}

// Only the flag changes: the counter still runs towards completeCue(), so on an early release the
// scene must move it away, as Level435 does with idle(). After complete(), or on a second release,
// the answer is false.
bool Hold::release() {
    bool early = down_;
    down_ = false;
    return early;
}

void Hold::complete() {
    down_ = false;
}

// --- Swipe -----------------------------------------------------------------------------------

Swipe::Swipe(bool& down, double& start, Direction direction, double threshold)
    : down_(down), start_(start), direction_(direction), threshold_(threshold) {}

double Swipe::coordinate(const rt::PointerEvent& event) const {
    bool vertical = direction_ == Direction::Up || direction_ == Direction::Down ||
                    direction_ == Direction::Vertical;
    return vertical ? event.stageY : event.stageX;
}

// From 300 to 180, Up gives 120, Down gives -120 and Vertical gives 120.
double Swipe::distance(Direction direction, double start, double now) {
    switch (direction) {
        case Direction::Up:
        case Direction::Left:
            return start - now;
        case Direction::Down:
        case Direction::Right:
            return now - start;
        case Direction::Horizontal:
        case Direction::Vertical:
            return std::abs(now - start);
    }
    return 0;
}

void Swipe::press(const rt::PointerEvent& event) {
    down_ = true;
    start_ = coordinate(event);
}

bool Swipe::move(const rt::PointerEvent& event) {
    // Measured from the press point, not from the last move, so small moves add up. At a threshold
    // of 100, exactly 100 does not fire and leaves `down` set for a later move.
    if (!down_ || distance(direction_, start_, coordinate(event)) <= threshold_) return false;
    down_ = false;
    return true;
}

bool Swipe::release() {
    bool followed = down_;
    down_ = false;
    return followed;
}

// --- Burst -----------------------------------------------------------------------------------

Burst::Burst(int& otchet, int& count, int band, int window, int taps)
    : otchet_(otchet), count_(count), band_(band), window_(window), taps_(taps) {}

// With five taps wanted, counts 0 to 3 become 1 to 4 and restart the window; at 4 the next tap
// sets 5 and answers true. Until restart() each further tap answers true again, so the scene must
// leave the step, as Level433 does with SOST = 3.
bool Burst::tap() {
    if (count_ + 1 < taps_) {
        count_ += 1;
        otchet_ = band_;
        return false;
    }
    count_ = taps_;
    return true;
}

// --- Series ----------------------------------------------------------------------------------

Series::Series(int& count, int target) : count_(count), target_(target) {}

void Series::open() {
    count_ = 0;
    open_ = true;
}

// Equality makes the answer true once per window: with a target of 3, the third tap is true and
// the fourth false, though reached() still holds.
bool Series::tap() {
    if (!open_) return false;
    count_ += 1;
    return count_ == target_;
}

bool Series::close() {
    open_ = false;
    return reached();
}

}  // namespace game::levels
