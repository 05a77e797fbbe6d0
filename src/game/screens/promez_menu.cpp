/*
 * Shows the result of an attempt as a table clip and turns presses on it into events for the
 * shell. The outcome and the current level choose the clip symbol and the panel frame, and these
 * decide which controls are wired. The scores come in a separate step through LEVEL_SCORE, which
 * also brings the submit button to life. After a win a frame listener keeps refilling the
 * promotion tile, and destroy takes down the listeners, the table and the flags of that showing.
 */
#include "game/screens/promez_menu.h"

#include <string>

#include "game/screens/screen_controls.h"
#include "game/state/all_constants.h"
#include "game/state/all_events.h"
#include "game/state/phisic_constants.h"
#include "game/state/zvuki.h"
#include "runtime/context.h"

namespace game {

namespace {

using PC = PhisicConstants;
using Handler = void (PromezMenu::*)(rt::Event&);

constexpr int WIN_SOUND = 3;
constexpr int LOSS_SOUND = 4;
constexpr const char* PANEL = "between_fly";

// The controls of a table, by their path from the table; each is wired where the showing
// says and unwired, as far as the table has it, when the screen closes.
struct Control {
    const char* path;
    Handler handler;
};

// Gives null for a null node as well as for one that is no container, so a failed path lookup can
// be passed straight in.
rt::Container* asContainer(rt::DisplayObject* node) {
    return dynamic_cast<rt::Container*>(node);
}

// The link store's level-end entry.
class StandardServices : public PromezServices {
  public:
    PromoEntry levelEnd() override { return promoEntry(&SSYLKI::LevelEnd); }
    void openLevelEndLink() override { SSYLKI::openLevelEndLink(); }
};

}  // namespace

std::shared_ptr<PromezServices> PromezServices::standard() {
    return std::make_shared<StandardServices>();
}

// The table comes before the tile, because fillTile needs both table_ and _WIN.
PromezMenu::PromezMenu(rt::Container& layer, bool win, std::shared_ptr<PromezServices> services)
    : layer_(&layer), services_(std::move(services)) {
    vosstanovleniePROMEZ(win);
    fillTile();
}

PromezMenu::~PromezMenu() {
    destroy();
}

rt::Clip* PromezMenu::panel() const {
    return table_ ? table_->find<rt::Clip>(PANEL) : nullptr;
}

void PromezMenu::vosstanovleniePROMEZ(bool win) {
    // A table still up from an earlier showing goes first.
    if (table_) destroy();

    _WIN = win;
    const int position = PC::CURRENT_LEVEL;
    int panelFrame = PANEL_PLAIN;
    bool showTile = false;
    const char* symbol = "between_fail";
    if (win) {
        Zvuki::PLAY_PROMO(WIN_SOUND);
        if (position < PC::MAIN_LEVELS) {
            symbol = "between_win";
            // Plain wins alternate between a panel without a tile and one with it. The flag starts
            // true, so the first such win flips it to false and keeps frame 5, and the second
            // flips it back and takes frame 7. Losses and wins from MAIN_LEVELS upwards leave it
            // alone, and destroy does not reset it, so the alternation carries on across showings.
            CROSS_FOR_SIMPLE_BETWEEN = !CROSS_FOR_SIMPLE_BETWEEN;
            if (CROSS_FOR_SIMPLE_BETWEEN) {
                panelFrame = PANEL_TILE;
                showTile = true;
            }
        } else {
            // The win at exactly MAIN_LEVELS gets the completion table and the start button; a
            // position past it gets the extra table without that button. Both count as
            // _superLevels.
            symbol = position == PC::MAIN_LEVELS ? "between_complete" : "between_win_extra";
            _last = position == PC::MAIN_LEVELS;
            _superLevels = true;
            panelFrame = PC::IS_IOS ? PANEL_LAST_IOS : PANEL_LAST_ANDROID;
        }
        tileRefresh_ = true;
    } else {
        Zvuki::PLAY_PROMO(LOSS_SOUND);
    }

    table_ = rt::Clip::create(rt::Context::current().clips(), symbol);
    // Half of the spare width goes to the left: a stage 1600 wide puts the table at x = 160, one
    // 1280 wide at 0.
    table_->x = (rt::Context::current().stage().width() - TABLE_WIDTH) / 2;
    table_->y = BAR_HEIGHT;
    // The panel takes its frame before its controls are wired, so that each control wired
    // is the one that stays on that frame.
    rt::Clip* fly = panel();
    if (fly != nullptr) fly->gotoAndStop(panelFrame);

    if (win) {
        if (position < PC::MAIN_LEVELS) {
            wire("between_fly.next", &PromezMenu::clickNext);
            if (showTile) wire("between_fly.crosspromo", &PromezMenu::clickTile);
        } else {
            if (_last) wire("between_fly.startgame", &PromezMenu::clickStartGame);
            wire("crosspromo", &PromezMenu::clickTile);
        }
        if (auto* logo = table_->find<rt::Clip>("between_fly.submitscore.logo1"))
            logo->gotoAndStop(PC::IS_IOS ? 1 : 2);
        wire("between_fly.zqvuests", &PromezMenu::clickSeries);
    }

    wire("between_fly.mainmenu", &PromezMenu::clickMain);
    wire("between_fly.restart", &PromezMenu::clickRestart);
    _VIS = true;
    layer_->addChild(table_);
    table_->gotoAndPlay(1);

    if (_superLevels) wire("between_fly.but_rate", &PromezMenu::clickRate);
    if (tileRefresh_) table_->listen(rt::Event::FRAME, this, &PromezMenu::renderTile);
}

// Runs after the table is built, since it writes into that table. A level score of 150 is shown as
// "+150", while the total has no sign.
void PromezMenu::LEVEL_SCORE() {
    if (!table_) return;
    if (auto* icon = table_->find<rt::Clip>("between_fly.kubok_icon")) {
        icon->gotoAndStop(PC::IS_IOS ? 3 : 4);
        // The score field is looked up inside the icon, and only after the icon has taken its
        // platform frame.
        if (auto* score = icon->find<rt::TextField>("levelscore")) {
            std::string gained = "+";
            gained += std::to_string(PC::LEVEL_SCORE);
            score->text = std::move(gained);
        }
    }
    if (auto* total = table_->find<rt::TextField>("between_fly.totalscore"))
        total->text = std::to_string(PC::SUM_SCORES);
    if (auto* submit = table_->find<rt::Clip>("between_fly.submitscore")) {
        // Submit is wired here and not at the build, so a press sends nothing before the scores
        // have been filled in.
        wire("between_fly.submitscore", &PromezMenu::clickSubmit);
        submit->gotoAndStop(1);
    }
}

void PromezMenu::SUBMIT_SUCCESS() {
    if (!table_) return;
    if (auto* submit = table_->find<rt::Clip>("between_fly.submitscore")) submit->gotoAndStop(1);
}

// The answer to a submit can come when the table is already gone; it is then dropped. Frame 3
// shows the failure, frame 1 the ready button and frame 2 a submit under way.
void PromezMenu::SUBMIT_ERROR() {
    if (!table_) return;
    if (auto* submit = table_->find<rt::Clip>("between_fly.submitscore")) submit->gotoAndStop(3);
}

void PromezMenu::destroy() {
    if (table_) {
        // The controls are found by their paths from table_, so they must be unwired while it
        // still exists.
        unwireAll();
        table_->unlisten(rt::Event::FRAME, this, &PromezMenu::renderTile);
        table_->removeFromParent();
        table_.reset();
    }
    // The flags are cleared even when no table is up, so a repeated call does no harm.
    tileRefresh_ = false;
    _VIS = false;
    _last = false;
    _superLevels = false;
}

void PromezMenu::wire(const char* path, Handler handler) {
    wirePress(nodeAt(table_.get(), path), this, handler);
}

void PromezMenu::unwireAll() {
    // Every path and handler given to wire must have a row here, because no record is kept of what
    // a showing wired. A control wired elsewhere without a row would keep its listener after
    // destroy.
    static constexpr Control controls[] = {
        {"between_fly.next", &PromezMenu::clickNext},
        {"between_fly.submitscore", &PromezMenu::clickSubmit},
        {"between_fly.zqvuests", &PromezMenu::clickSeries},
        {"between_fly.crosspromo", &PromezMenu::clickTile},
        {"between_fly.but_crg", &PromezMenu::clickTile},
        {"crosspromo", &PromezMenu::clickTile},
        {"between_fly.startgame", &PromezMenu::clickStartGame},
        {"between_fly.but_rate", &PromezMenu::clickRate},
        {"between_fly.mainmenu", &PromezMenu::clickMain},
        {"between_fly.restart", &PromezMenu::clickRestart},
    };
    for (const Control& control : controls)
        unwirePress(nodeAt(table_.get(), control.path), this, control.handler);
}

void PromezMenu::pressed(const char* name) {
    // The name is relative to the panel: "next" becomes "between_fly.next".
    playPress(clipAt(table_.get(), std::string(PANEL) + "." + name), 2);
    if (PC::ZVUK_KLIKA) clickSound();
}

// The press look and the click come before the event: the shell's answer may take the table
// away.
void PromezMenu::clickNext(rt::Event&) {
    pressed("next");
    AllEvents::send(*this, AllEvents::NEXT_LEVEL);
}

void PromezMenu::clickRestart(rt::Event&) {
    pressed("restart");
    AllEvents::send(*this, AllEvents::RESTART_LEVEL);
}

void PromezMenu::clickMain(rt::Event&) {
    pressed("mainmenu");
    AllEvents::send(*this, AllEvents::GO_TO_MENU);
}

void PromezMenu::clickStartGame(rt::Event&) {
    AllEvents::send(*this, AllEvents::START_NEW_AFTER_END);
}

void PromezMenu::clickSeries(rt::Event&) {
    playPress(clipAt(table_.get(), "between_fly.zqvuests"), 2);
    clickSound();
    AllEvents::send(*this, AllEvents::GOTOCOMICS);
}

void PromezMenu::clickSubmit(rt::Event&) {
    if (table_)
        if (auto* submit = table_->find<rt::Clip>("between_fly.submitscore"))
            submit->gotoAndStop(2);
    AllEvents::send(*this, AllEvents::SUBMIT_SCORE);
}

void PromezMenu::clickRate(rt::Event&) {
    if (PC::ZVUK_KLIKA) clickSound();
    SocialThings::MAKE_RAITING();
}

void PromezMenu::clickTile(rt::Event&) {
    services_->openLevelEndLink();
}

void PromezMenu::renderTile(rt::Event&) {
    // The entry is asked for again on each due tick, so a label or icon that was not there at the
    // build can still get in.
    if (refresh_.tick()) fillTile();
}

void PromezMenu::fillTile() {
    if (!table_ || !_WIN) return;
    const PromoEntry entry = services_->levelEnd();
    rt::Clip* fly = panel();
    auto* crg = asContainer(nodeAt(fly, "but_crg"));
    auto* panelTile = asContainer(nodeAt(fly, "crosspromo"));
    if (crg != nullptr) {
        // True means the icon has just been placed in but_crg, and the other places are then left
        // as they are.
        if (fillPromoTile(crg, entry)) return;
        // A hidden panel tile ends the filling here, before the table's own crosspromo is reached.
        if (panelTile != nullptr && !panelTile->visible) return;
    }
    // Either place may be missing from this table; fillPromoTile returns at once on null.
    fillPromoTile(panelTile, entry);
    fillPromoTile(asContainer(nodeAt(table_.get(), "crosspromo")), entry);
}

}  // namespace game
