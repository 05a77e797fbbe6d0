/*
 * Carries what level scenes share, from the scene clip's arrival on the container to its removal.
 * The constructor fits the clip to the stage; after that, frame events on the clip run the cue
 * table on otchet, presses take the hidden key or finish the attempt, and the hint methods move
 * the hint clip and its flag. An ending stops the frame handler and is sent once. destroy() takes
 * the listeners off before the clip is dropped, because removing them needs the clip.
 */
#include "game/levels/all_levels.h"

#include "game/levels/scene_fit.h"
#include "game/state/all_events.h"
#include "game/state/phisic_constants.h"
#include "game/state/zvuki.h"
#include "runtime/context.h"

namespace game {

namespace {

constexpr int KEY_TAKEN_FRAME = 101;

bool validKeyIndex(int index) {
    return index >= 0 && index < static_cast<int>(PhisicConstants::KEYS_ARRAY.size());
}

}  // namespace

AllLevels::AllLevels(rt::Container& container, std::string_view symbol)
    : _sprite(rt::Clip::create(rt::Context::current().clips(), symbol)),
      container_(std::static_pointer_cast<rt::Container>(container.shared())) {
    container.addChild(_sprite);
    fitToStage();
}

void AllLevels::fitToStage() {
    // The level container spans the stage from its corner, as the bottom layer does.
    rt::Stage& stage = rt::Context::current().stage();
    const rt::Symbol& symbol = _sprite->symbol();
    const levels::SceneFit fit = levels::fitScene(stage.width(), stage.height(), symbol.height);
    _sprite->scaleX = _sprite->scaleY = fit.scale;
    _sprite->x = fit.x;
    _sprite->y = fit.y;
    // Where the scene's drawing leaves part of the stage bare, a dark margin under everything
    // takes presses, moves and releases there as the scene's backdrop does elsewhere, so a
    // swipe that runs off the drawing still reaches the level container.
    const rt::Rect drawn = fit.toStage(rt::Rect{0, 0, symbol.width, symbol.height});
    const bool bare = drawn.x > 0 || drawn.y > 0 || drawn.x + drawn.width < stage.width() ||
                      drawn.y + drawn.height < stage.height();
    if (bare) {
        // The margin becomes a child of the scaled and shifted scene clip, so the stage's
        // rectangle is first converted back into scene coordinates.
        const rt::Rect all = fit.toScene(rt::Rect{0, 0, stage.width(), stage.height()});
        _sprite->addChildAt(std::make_shared<rt::Shape>(all, MARGIN_COLOR, 1, MARGIN), 0);
    }
}

AllLevels::~AllLevels() {
    // A level dropped without destroy() still leaves nothing on the stage.
    if (_sprite) _sprite->removeFromParent();
}

void AllLevels::destroy() {
    if (destroyed_) return;
    // Set before the work starts, so a call that arrives during the clean-up does nothing.
    destroyed_ = true;
    DEL_LIS();
    DESTROY_KEYS();
    cleanUpBeforeRemoving();
}

void AllLevels::cleanUpBeforeRemoving() {
    // Must come before the reset: the closure behind renderOff unlistens only while _sprite is
    // set.
    renderOff();
    if (_sprite) _sprite->removeFromParent();
    _sprite.reset();
}

void AllLevels::START_HINT() {
    // Shows the current step again: HINT is both the frame and the new value, and mode 1 leaves
    // the flag alone. With HINT = 3 and the flag set, the clip goes to frame 5.
    HINTS_FUNCITON(HINT, HINT, 1);
}

void AllLevels::HINTS_FUNCITON(int frame, int newHint, int mode) {
    if (PhisicConstants::HINTS_BOO) {
        // A frame of -1 gives clip frame 1, which hintShown() counts as hidden; step 0 is on frame
        // 2.
        if (rt::Clip* hint = child("hint")) hint->gotoAndStop(frame + 2);
    }
    HINT = newHint;
    // The flag changes only after the clip has moved. nextStep() relies on this: it hides the hint
    // with frame -1 and lowers the flag with mode 2, and in the other order the hint would stay
    // visible.
    HINTS_OVER(mode);
}

bool AllLevels::hintShown() const {
    rt::Clip* hint = child("hint");
    return hint != nullptr && hint->currentFrame() > 1;
}

void AllLevels::HINTS_OVER(int mode) {
    if (mode == 2) PhisicConstants::HINTS_BOO = false;
    if (mode == 3) PhisicConstants::HINTS_BOO = true;
}

// --- the hidden key --------------------------------------------------------------------------

bool AllLevels::keyTaken() const {
    // An index outside the array counts as not taken and is never used to read it.
    return validKeyIndex(_keyNumber) && PhisicConstants::KEYS_ARRAY[_keyNumber] != 0;
}

void AllLevels::KEYS_START(int index) {
    _keyNumber = index;
    if (!validKeyIndex(index)) {
        rt::Context::current().trace().error("key index " + std::to_string(index) +
                                             " out of range in " + _sprite->symbolName());
        return;
    }
    if (!keyTaken()) {
        // The key zone takes presses without showing the hand cursor.
        if (rt::DisplayObject* zone = this->zone("z_skov")) {
            // Held weakly, so disarming later is skipped if the zone is gone by then.
            keyZone_ = zone->shared();
            zone->listen(rt::PointerEvent::DOWN, this, &AllLevels::TakeKey);
        }
    } else if (rt::Clip* skov = child("skov")) {
        skov->gotoAndStop(KEY_TAKEN_FRAME);
    }
}

void AllLevels::TakeKey(rt::PointerEvent&) {
    // Disarmed before anything else, so a further press cannot take the key again.
    if (auto zone = keyZone_.lock())
        zone->unlisten(rt::PointerEvent::DOWN, this, &AllLevels::TakeKey);
    PhisicConstants::TAKE_KEY(_keyNumber);
    if (rt::Clip* skov = child("skov")) skov->gotoAndPlay(2);
    Zvuki::PLAY_PROMO(380);
    send(AllEvents::TAKE_KEY);
}

void AllLevels::DESTROY_KEYS() {
    // Nothing is left to disarm after TakeKey, or on a level that began with its key taken.
    if (keyTaken()) return;
    if (auto zone = keyZone_.lock())
        zone->unlisten(rt::PointerEvent::DOWN, this, &AllLevels::TakeKey);
}

// --- the words of the tables -----------------------------------------------------------------

void AllLevels::frame(int f) {
    if (_sprite) _sprite->gotoAndStop(f);
}

void AllLevels::play(std::string_view name, int f) {
    if (rt::Clip* clip = child(name)) clip->gotoAndPlay(f);
}

void AllLevels::at(std::string_view name, int f) {
    if (rt::Clip* clip = child(name)) clip->gotoAndStop(f);
}

void AllLevels::effect(int n) {
    Zvuki::PLAY_PXM2(n);
}
void AllLevels::once(int n) {
    Zvuki::DOP_CH_3(n);
}
void AllLevels::loop(int n) {
    Zvuki::GAME_DOP_CH(n);
}
void AllLevels::stopOnce() {
    Zvuki::STOP_3();
}
void AllLevels::stopLoop() {
    Zvuki::STOP_GAME_DOP_CH();
}
void AllLevels::music(int n) {
    Zvuki::CHANGE_FON_MUSIC(n);
}
void AllLevels::musicOff() {
    Zvuki::STOP_MUSIC();
}
void AllLevels::interfaceSound(int n) {
    Zvuki::PLAY_PROMO(n);
}

void AllLevels::DEL_LIS() {
    pieces_.allOff();
    finalOff();
}

void AllLevels::render1(rt::Event&) {
    // Stays null in a scene that registers its own handler. The table is borrowed from render(),
    // so it must live as long as the handler is on.
    if (renderCues_ != nullptr) renderCues_->tick(otchet);
}

void AllLevels::renderOff() {
    if (renderOff_) renderOff_();
}

void AllLevels::send(const char* type) {
    AllEvents::send(*this, type);
}

void AllLevels::end(const char* type) {
    renderOff();
    // Exactly one of "Win" and "Loose" per attempt, whatever a scene's cues say.
    if (ended_) return;
    // Set before sending, so a listener that triggers another ending cannot cause a second event.
    ended_ = true;
    send(type);
}

void AllLevels::endWin() {
    end(AllEvents::WIN);
}
void AllLevels::endLoose() {
    end(AllEvents::LOOSE);
}

void AllLevels::tapToFinish(bool win) {
    // The cues stop now, but no ending is sent until the press arrives.
    renderOff();
    if (!_sprite) return;
    if (win) {
        _sprite->listen(rt::PointerEvent::DOWN, this, &AllLevels::clickWin);
    } else {
        _sprite->listen(rt::PointerEvent::DOWN, this, &AllLevels::clickLoose);
    }
}

void AllLevels::finalOff() {
    if (!_sprite) return;
    // Which of the two was armed is not recorded, so both are taken off.
    _sprite->unlisten(rt::PointerEvent::DOWN, this, &AllLevels::clickWin);
    _sprite->unlisten(rt::PointerEvent::DOWN, this, &AllLevels::clickLoose);
}

void AllLevels::clickWin(rt::PointerEvent&) {
    finalOff();
    endWin();
    // Runs after "Win" has been sent. If a listener has called destroy() by then, child("hint")
    // answers null, and HINT and the flag are still updated.
    hintEnding();
}

void AllLevels::clickLoose(rt::PointerEvent&) {
    finalOff();
    endLoose();
}

// --- children --------------------------------------------------------------------------------

rt::DisplayObject* AllLevels::zone(std::string_view name) const {
    // After the clean-up, lookups answer null without an error report; only a name missing from a
    // live scene is reported.
    if (!_sprite) return nullptr;
    rt::DisplayObject* node = _sprite->lookup(name);
    if (node == nullptr) {
        rt::Context::current().trace().error("missing child " + std::string(name) + " in " +
                                             _sprite->symbolName());
    }
    return node;
}

rt::Clip* AllLevels::child(std::string_view name) const {
    // A child that exists but is no clip also gives null, without a report, so play() and at()
    // then do nothing.
    return dynamic_cast<rt::Clip*>(zone(name));
}

}  // namespace game
