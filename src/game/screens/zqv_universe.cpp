/*
 * Runs the series overlay as steps on one countdown: the constructor lays the first fade, shown()
 * reveals the clip under the second, live() wires the controls, and a press on the return control
 * leads to closing() and closed(). That last step just sends SMENA_GRAFIKI, and the teardown
 * itself is in DESTROY. While the controls are wired, a frame listener refills the tiles until
 * every icon has been placed once.
 */
#include "game/screens/zqv_universe.h"

#include <algorithm>
#include <string>

#include "game/screens/screen_controls.h"
#include "game/services/ssylki.h"
#include "game/state/all_events.h"
#include "game/state/phisic_constants.h"
#include "runtime/context.h"

namespace game {

namespace {

using PC = PhisicConstants;

constexpr int RETURN_PRESS = 2;

class StandardServices : public UniverseServices {
  public:
    PromoEntry universe(int tile) override { return promoEntry(SSYLKI::universe(tile)); }
    void openUniverseLink(int tile) override { SSYLKI::openUniverseLink(tile); }
    bool dateFlag() override { return SSYLKI::PLONDRIK_BOO; }
};

std::string tilePath(int n) {
    return "zqv_all.bt_zqv_" + std::to_string(n);
}

}  // namespace

std::shared_ptr<UniverseServices> UniverseServices::standard() {
    return std::make_shared<StandardServices>();
}

// A null `services` falls back to the standard one, so the rest of the class uses services_
// without a check.
ZQV_Universe::ZQV_Universe(rt::Container& topLayer, std::shared_ptr<UniverseServices> services)
    : layer_(topLayer), services_(services ? std::move(services) : UniverseServices::standard()) {
    countdown_.mark(MARK_SHOWN, [this] { shown(); });
    countdown_.mark(MARK_LIVE, [this] { live(); });
    countdown_.mark(MARK_CLOSING, [this] { closing(); });
    countdown_.mark(MARK_CLOSED, [this] { closed(); });

    // From the first tick of the opening to the last of the closing the screen beneath takes no
    // press, also while the overlay itself is hidden behind a fade.
    rt::Stage& stage = rt::Context::current().stage();
    block_ = std::make_shared<rt::Zone>(rt::Rect{0, 0, stage.width(), stage.height()}, BLOCK);
    // Added before the clip, so it lies beneath it and the overlay's own tiles can still take
    // presses.
    layer_.addChild(block_);
    _mc = rt::Clip::create(rt::Context::current().clips(), "zqv_universe");
    layer_.addChild(_mc);
    _mc->gotoAndStop(PC::RAZRESHENIE_EKRANA);
    _mc->visible = false;
    if (rt::Clip* all = clipAt(_mc.get(), "zqv_all")) {
        if (PC::IS_IOS)
            all->gotoAndStop(services_->dateFlag() ? TILES_IOS_DATED : TILES_IOS);
        else
            all->gotoAndStop(TILES_ANDROID);
    }
    fade_.lay(layer_, ScreenFade::DEPARTURE);
    countdown_.start(MARK_SHOWN + PC::FADES_TIME);
    fillTiles();
}

ZQV_Universe::~ZQV_Universe() {
    DESTROY();
}

void ZQV_Universe::shown() {
    fade_.remove();
    fade_.lay(layer_, ScreenFade::ARRIVAL);
    _mc->visible = true;
    countdown_.start(MARK_LIVE + PC::FADES_TIME);
}

void ZQV_Universe::live() {
    fade_.remove();
    // Entries may have gained a label or an icon during the fades, so the tiles are filled again
    // before they can be pressed.
    fillTiles();
    wire(true);
}

void ZQV_Universe::closing() {
    _mc->visible = false;
    fade_.remove();
    fade_.lay(layer_, ScreenFade::ARRIVAL);
    countdown_.start(MARK_CLOSED + PC::FADES_TIME);
}

void ZQV_Universe::closed() {
    // The last fade goes with DESTROY.
    AllEvents::send(*this, AllEvents::SMENA_GRAFIKI);
}

void ZQV_Universe::wire(bool on) {
    if (!_mc) return;
    for (int n = 1; n <= TILES; ++n) {
        if (on)
            wirePress(tile(n), this, &ZQV_Universe::clickTile);
        else
            unwirePress(tile(n), this, &ZQV_Universe::clickTile);
    }
    rt::DisplayObject* back = nodeAt(_mc.get(), "returnmain");
    if (on) {
        wirePress(back, this, &ZQV_Universe::clickReturn);
        listen(rt::Event::FRAME, this, &ZQV_Universe::renderTiles);
    } else {
        unwirePress(back, this, &ZQV_Universe::clickReturn);
        unlisten(rt::Event::FRAME, this, &ZQV_Universe::renderTiles);
    }
}

// _mc marks whether the teardown is still to be done: the destructor's call after an explicit
// DESTROY stops at the null check. Unwiring comes before the reset because the controls are looked
// up through _mc.
void ZQV_Universe::DESTROY() {
    fade_.remove();
    if (block_) block_->removeFromParent();
    block_.reset();
    if (!_mc) return;
    // shown() and closing() use _mc without a check, so no step may run once it is reset.
    countdown_.stop();
    wire(false);
    _mc->removeFromParent();
    _mc.reset();
}

rt::Container* ZQV_Universe::tile(int n) const {
    return dynamic_cast<rt::Container*>(nodeAt(_mc.get(), tilePath(n)));
}

// A flag in iconPlaced_ is set and not cleared, because false from fillPromoTile can also mean
// that the icon was there already. Tile n has index n - 1.
void ZQV_Universe::fillTiles() {
    if (!_mc) return;
    for (int n = 1; n <= TILES; ++n)
        if (fillPromoTile(tile(n), services_->universe(n))) iconPlaced_[n - 1] = true;
}

void ZQV_Universe::renderTiles(rt::Event&) {
    if (std::all_of(iconPlaced_.begin(), iconPlaced_.end(), [](bool placed) { return placed; }))
        return;
    if (refresh_.tick()) fillTiles();
}

// The tiles share one handler, and comparing currentTarget() with each of them turns the pressed
// tile back into its number.
void ZQV_Universe::clickTile(rt::Event& event) {
    for (int n = 1; n <= TILES; ++n)
        if (tile(n) == event.currentTarget()) return services_->openUniverseLink(n);
}

void ZQV_Universe::clickReturn(rt::Event&) {
    clickSound();
    playPress(clipAt(_mc.get(), "returnmain"), RETURN_PRESS);
    // Unwired at once, so a second press cannot start the closing countdown again.
    wire(false);
    fade_.remove();
    fade_.lay(layer_, ScreenFade::DEPARTURE);
    countdown_.start(MARK_CLOSING + PC::FADES_TIME);
}

}  // namespace game
