/*
 * Builds the level selection and takes it through arrival, live use, page slides and departure. A
 * build puts up the view and one page clip, lays a fade and starts the countdown; its mark 0 wires
 * the remaining controls and makes the view live. Leaving unwires everything, lays a second fade
 * and counts down to the mark whose action reports the choice or returns to the main screen.
 * During a slide levels_ holds the outgoing page and levels2_ the incoming one, and the frame
 * handler moves both until a fresh page replaces them.
 */
#include "game/screens/level_select.h"

#include <algorithm>
#include <string>

#include "game/screens/screen_controls.h"
#include "game/state/all_events.h"
#include "game/state/phisic_constants.h"
#include "runtime/context.h"

namespace game {

namespace {

using PC = PhisicConstants;

// Press animations.
constexpr int PRESS = 2;
constexpr int ARROW_PRESS = 3;
constexpr int EX_PRESS = 3;
constexpr int EX2_PRESS = 4;
constexpr int PLATFORM_PRESS_FIRST_FORM = 3;
constexpr int PLATFORM_PRESS_SECOND_FORM = 33;
// Frames of the arrows and the extra-position buttons.
constexpr int ACTIVE = 1;
constexpr int INACTIVE = 2;
constexpr int EX_LOCKED = 1;
constexpr int EX_OPEN = 2;
// level_ex2 has its locked state on frame 3, where level_ex3 and level_ex4 have it on frame 1, so
// the two sets of constants cannot be merged.
constexpr int EX2_OPEN = 2;
constexpr int EX2_LOCKED = 3;

// The marker whose scale the page clip takes.
constexpr const char* PAGE_PLACE = "levels_place";

// The buttons carry the same names, lev1 to lev8, on every page; clickLevel adds the page's offset
// to get the play position.
std::string levelName(int i) {
    return "lev" + std::to_string(i);
}

}  // namespace

// Wired by the build, so these four already work during the arrival fade. unwireAll walks the same
// table, so a control added here is unwired as well.
const std::array<LevelSelect::Control, 4>& LevelSelect::controlsFromBuild() {
    static const std::array<Control, 4> controls{{
        {"sound2", &LevelSelect::clickSoundSwitch},
        {"kubok", &LevelSelect::clickKubok},
        {"show_ach", &LevelSelect::clickAch},
        {"zqvuests", &LevelSelect::clickComics},
    }};
    return controls;
}

const std::array<LevelSelect::Control, 4>& LevelSelect::controlsAfterArrival() {
    static const std::array<Control, 4> controls{{
        {"returnmain", static_cast<Handler>(&LevelSelect::clickRetMain)},
        {"clear", &LevelSelect::clickClear},
        {"nav_left", &LevelSelect::clickLeft},
        {"nav_right", &LevelSelect::clickRight},
    }};
    return controls;
}

LevelSelect::LevelSelect(rt::Container& layer, rt::EventDispatcher& menu,
                         std::function<void()> toMainScreen)
    : layer_(layer), menu_(menu), toMainScreen_(std::move(toMainScreen)), countdown_(menu) {
    // A departure counts from its mark + FADES_TIME, so FADES_TIME must not exceed the 400 between
    // marks: a longer fade would make a departure for 400 meet mark 800 first and report a level
    // choice.
    countdown_.mark(MARK_ARRIVED, [this] { arrived(); });
    countdown_.mark(MARK_MAIN_SCREEN, [this] {
        // destroy() resets ANDROID_BACK, so it has to come before the callback, or it would wipe
        // the code that a new main screen sets.
        destroy();
        if (toMainScreen_) toMainScreen_();
    });
    // The view stays up here; it goes with destroy() or the next build.
    countdown_.mark(MARK_LEVEL, [this] { dispatch(AllEvents::VYBOR_UROVNIA); });
}

LevelSelect::~LevelSelect() {
    // Not destroy(): without a built view, ANDROID_BACK keeps the code that another screen may
    // have set.
    removeView();
}

int LevelSelect::pageOf(int position) {
    if (position < 9) return 1;
    if (position < 17) return 2;
    if (position < 25) return 3;
    return PAGES;
}

// Page p owns frames 9(p - 1) to 9p - 1, one for each count of open buttons from none to eight.
// For page 2 (9 to 17), opened 12 gives 12 + 1 = 13, opened 3 is raised to 9 and opened 20 is cut
// to 17.
int LevelSelect::pageFrame(int page, int opened) {
    return std::min(std::max(9 * (page - 1), opened + page - 1), 9 * page - 1);
}

rt::Clip* LevelSelect::child(const char* path) const {
    return clipAt(select_.get(), path);
}

void LevelSelect::dispatch(const char* type) {
    AllEvents::send(menu_, type);
}

// The range test comes first because i indexes the arrays. A button that the page lacks, or whose
// clip is gone, leaves an expired pointer and counts as dead.
bool LevelSelect::buttonLive(int i) const {
    return i >= 1 && i <= PER_PAGE && levelLive_[i - 1] && !levelButtons_[i - 1].expired();
}

// Building.

void LevelSelect::SELECT_LEVEL_MENU(int position) {
    // A view that still shows goes first, so that one build never leaves two.
    removeView();
    select_ = rt::Clip::create(rt::Context::current().clips(), "menu_selectlevel");
    layer_.addChild(select_);
    // The frame is chosen before any child is looked up or wired, because a clip that changes
    // frame remakes its children.
    select_->gotoAndStop(PC::RAZRESHENIE_EKRANA);
    showScore();
    // The main screen leaves 0 here, which is no play position.
    if (PC::CURRENT_LEVEL == 0) PC::CURRENT_LEVEL = 1;
    setExtraPositions();
    if (auto* sound = child("sound2")) sound->gotoAndStop(PC::SOUND ? 1 : 2);
    fade_.lay(layer_, ScreenFade::ARRIVAL);
    countdown_.start(PC::FADES_TIME);
    for (const Control& control : controlsFromBuild())
        wirePress(child(control.path), this, control.handler);
    // A request left unanswered by an earlier view must not keep the button dead in this one.
    ACH_CAN_ = true;
    if (auto* ach = child("show_ach")) ach->gotoAndStop(PC::IS_IOS ? 2 : 1);
    // Set before the arrows are shown, since showArrows reads it.
    snos_ = pageOf(position);
    showArrows();
    levels_ = makePage(snos_, X_LEV);
    layer_.addChild(levels_);
}

void LevelSelect::showScore() {
    for (const char* name : {"totalscore", "totalscore2"})
        if (auto* text = select_ ? select_->find<rt::TextField>(name) : nullptr)
            text->text = std::to_string(PC::SUM_SCORES);
}

// Runs at the build and again after a clearing. Each handler is taken off before the condition is
// tested, so a repeat does not wire it twice and a position that has closed loses its handler.
void LevelSelect::setExtraPositions() {
    if (auto* ex3 = child("level_ex3")) {
        unwirePress(ex3, this, &LevelSelect::clickEx3);
        bool open = PC::KEYS_SUMMA >= PC::KEYS;
        ex3->gotoAndStop(open ? EX_OPEN : EX_LOCKED);
        // An open position reads 10/10 however far the sum exceeds KEYS; a closed one shows the
        // sum, 7 as 7/10. The 10 is written into both texts and does not follow KEYS.
        if (auto* medals = ex3->find<rt::TextField>("medals"))
            medals->text = open ? "10/10" : std::to_string(PC::KEYS_SUMMA) + "/10";
        if (open) wirePress(ex3, this, &LevelSelect::clickEx3);
    }
    if (auto* ex4 = child("level_ex4")) {
        unwirePress(ex4, this, &LevelSelect::clickEx4);
        bool open = PC::SUM_SCORES >= PC::SUPER_SCORE;
        ex4->gotoAndStop(open ? EX_OPEN : EX_LOCKED);
        if (open) wirePress(ex4, this, &LevelSelect::clickEx4);
    }
    if (auto* ex2 = child("level_ex2")) {
        unwirePress(ex2, this, &LevelSelect::clickEx2);
        ex2->gotoAndStop(PC::LOOSE_EVERY_LEVEL ? EX2_OPEN : EX2_LOCKED);
        if (PC::LOOSE_EVERY_LEVEL) wirePress(ex2, this, &LevelSelect::clickEx2);
    }
}

// The frames only show the state. What stops a slide past either end is the page test in clickLeft
// and clickRight.
void LevelSelect::showArrows() {
    if (auto* left = child("nav_left")) left->gotoAndStop(snos_ > 1 ? ACTIVE : INACTIVE);
    if (auto* right = child("nav_right")) right->gotoAndStop(snos_ < PAGES ? ACTIVE : INACTIVE);
}

double LevelSelect::pageScale() const {
    const rt::DisplayObject* place = select_ ? select_->lookup(PAGE_PLACE) : nullptr;
    return place != nullptr && place->scaleX > 0 ? place->scaleX : 1.0;
}

std::shared_ptr<rt::Clip> LevelSelect::makePage(int page, double x) {
    auto clip = rt::Clip::create(rt::Context::current().clips(), "levels1");
    clip->x = x;
    clip->y = Y_LEV;
    // The page keeps its place on every stage and grows with the larger ones.
    clip->scaleX = clip->scaleY = pageScale();
    configure(*clip, page);
    return clip;
}

void LevelSelect::configure(rt::Clip& page, int number) {
    // Must precede the lookups below, which would otherwise find buttons that the frame change
    // replaces.
    page.gotoAndStop(pageFrame(number, PC::OPENED_LEVELS));
    // Zero-based index of the last open button on this page. Opened 12 on page 2 gives 12 - 1 - 8
    // = 3, so buttons 1 to 4 (positions 9 to 12) are live; on page 3 it gives -5 and none is.
    int k = PC::OPENED_LEVELS - 1 - PER_PAGE * (number - 1);
    for (int i = 1; i <= PER_PAGE; ++i) {
        rt::DisplayObject* button = page.lookup(levelName(i));
        bool live = i - 1 <= k;
        if (button != nullptr) button->buttonMode = live;
        // The list follows the clip configured last, as the slide configures the incoming one.
        levelButtons_[i - 1] = button != nullptr ? button->shared() : nullptr;
        levelLive_[i - 1] = live;
    }
}

void LevelSelect::arrived() {
    fade_.remove();
    for (const Control& control : controlsAfterArrival())
        wirePress(child(control.path), this, control.handler);
    // The arrows are wired in this same step, so no slide can start before its frame handler
    // listens.
    menu_.listen(rt::Event::FRAME, this, &LevelSelect::renderSlide);
    wireLevelButtons();
    live_ = true;
    PC::ANDROID_BACK = BackKeyCode::SELECT;
}

void LevelSelect::wireLevelButtons() {
    for (const auto& button : levelButtons_)
        if (auto node = button.lock())
            node->listen(rt::PointerEvent::DOWN, this, &LevelSelect::clickLevel);
}

void LevelSelect::unwireLevelButtons() {
    for (const auto& button : levelButtons_)
        if (auto node = button.lock())
            node->unlisten(rt::PointerEvent::DOWN, this, &LevelSelect::clickLevel);
    // The page clip that shows may not be the one configured last while a slide runs.
    if (levels_)
        for (int i = 1; i <= PER_PAGE; ++i)
            if (auto* node = levels_->lookup(levelName(i)))
                node->unlisten(rt::PointerEvent::DOWN, this, &LevelSelect::clickLevel);
}

// Also covers controls that were not wired yet, as when an extra position is chosen during the
// arrival. Clearing live_ and the back code keeps the back key from starting a second departure.
void LevelSelect::unwireAll() {
    unwireLevelButtons();
    for (const Control& control : controlsFromBuild())
        unwirePress(child(control.path), this, control.handler);
    for (const Control& control : controlsAfterArrival())
        unwirePress(child(control.path), this, control.handler);
    unwirePress(child("level_ex3"), this, &LevelSelect::clickEx3);
    unwirePress(child("level_ex2"), this, &LevelSelect::clickEx2);
    unwirePress(child("level_ex4"), this, &LevelSelect::clickEx4);
    live_ = false;
    PC::ANDROID_BACK = BackKeyCode::NONE;
}

// Leaving.

void LevelSelect::leave(int mark) {
    // The frame handler of the slide is left listening, so a slide under way still finishes
    // beneath the fade. Restarting the countdown also replaces an arrival that is still counting,
    // so arrived() does not run later and revive the view.
    unwireAll();
    leaving_ = true;
    fade_.lay(layer_, ScreenFade::DEPARTURE);
    countdown_.start(mark + PC::FADES_TIME);
}

// The position is stored now because the event sent at the end of the fade carries a type and no
// number.
void LevelSelect::choose(int position) {
    PC::CURRENT_LEVEL = position;
    clickSound();
    leave(MARK_LEVEL);
}

void LevelSelect::clickRetMain(rt::Event&) {
    clickRetMain();
}

void LevelSelect::clickRetMain() {
    // This overload is also called from outside, at times when no view is built or a departure
    // already runs.
    if (!live_) return;
    clickSound();
    playPress(child("returnmain"), PRESS);
    leave(MARK_MAIN_SCREEN);
}

void LevelSelect::removeView() {
    // The countdown goes first so that no mark acts on a half-removed view. Unwiring follows while
    // select_ and the pages still exist, since it finds its targets through them.
    countdown_.stop();
    menu_.unlisten(rt::Event::FRAME, this, &LevelSelect::renderSlide);
    if (select_) unwireAll();
    fade_.remove();
    for (auto* page : {&levels_, &levels2_}) {
        if (*page) (*page)->removeFromParent();
        page->reset();
    }
    if (select_) select_->removeFromParent();
    select_.reset();
    levelButtons_ = {};
    levelLive_ = {};
    snos_ = 0;
    perenos_ = 0;
    napr_ = 0;
    live_ = false;
    leaving_ = false;
}

void LevelSelect::destroy() {
    removeView();
    PC::ANDROID_BACK = BackKeyCode::NONE;
}

// Choosing.

void LevelSelect::clickLevel(rt::Event& event) {
    // During a slide snos_ already names the incoming page, so a press would be counted on the
    // wrong one.
    if (perenos_ != 0 || !live_) return;
    for (int i = 1; i <= PER_PAGE; ++i) {
        auto node = levelButtons_[i - 1].lock();
        if (!node || node.get() != event.currentTarget()) continue;
        // Button 3 on page 2 gives 3 + 8 * 1 = position 11. A press on a locked button ends here
        // without effect.
        if (levelLive_[i - 1]) choose(i + PER_PAGE * (snos_ - 1));
        return;
    }
}

// Needs no test of its own: setExtraPositions wires it only while the position is open.
void LevelSelect::clickEx3(rt::Event&) {
    playPress(child("level_ex3"), EX_PRESS);
    choose(KEYS_LEVEL);
}

void LevelSelect::clickEx4(rt::Event&) {
    playPress(child("level_ex4"), EX_PRESS);
    choose(SCORE_LEVEL);
}

void LevelSelect::clickEx2(rt::Event&) {
    if (!PC::LOOSE_EVERY_LEVEL) return;
    playPress(child("level_ex2"), EX2_PRESS);
    choose(LOSSES_LEVEL);
}

// The other controls.

void LevelSelect::clickSoundSwitch(rt::Event&) {
    switchSound(child("sound2"), PRESS);
}

void LevelSelect::clickKubok(rt::Event&) {
    playPress(child("kubok"), PC::IS_IOS ? PLATFORM_PRESS_FIRST_FORM : PLATFORM_PRESS_SECOND_FORM);
    dispatch(AllEvents::SUBMIT_SCORE);
}

// One request at a time: further presses are ignored until CHANGE_ACH_CAN() or a new build.
void LevelSelect::clickAch(rt::Event&) {
    if (!ACH_CAN_) return;
    ACH_CAN_ = false;
    playPress(child("show_ach"),
              PC::IS_IOS ? PLATFORM_PRESS_SECOND_FORM : PLATFORM_PRESS_FIRST_FORM);
    dispatch(AllEvents::SHOW_ACHIEVEMENTS);
}

void LevelSelect::clickComics(rt::Event&) {
    clickSound();
    playPress(child("zqvuests"), PRESS);
    dispatch(AllEvents::GOTOCOMICS);
}

// Erases nothing itself; the view changes when REAL_CLEAR_DATA comes back with the new opened
// position.
void LevelSelect::clickClear(rt::Event&) {
    clickSound();
    playPress(child("clear"), PRESS);
    dispatch(AllEvents::CLEAR);
}

// The opened position is stored even when no view shows. During a slide the outgoing page is snos_
// + napr_: going from page 2 to 3, snos_ is 3 and napr_ is -1, which gives 2.
void LevelSelect::REAL_CLEAR_DATA(int opened) {
    PC::OPENED_LEVELS = opened;
    if (!select_) return;
    // The page that shows first, then a page sliding in, so that the button list names the
    // clip configured last, as a slide leaves it.
    if (levels_) configure(*levels_, levels2_ ? snos_ + napr_ : snos_);
    if (levels2_) configure(*levels2_, snos_);
    showScore();
    // Keys and loss flags survive a clearing but the score sum does not: the extra positions
    // show what the state now opens, on both platforms.
    if (!leaving_) setExtraPositions();
}

// Sliding.

void LevelSelect::clickLeft(rt::Event&) {
    if (snos_ > 1 && perenos_ == 0) {
        playPress(child("nav_left"), ARROW_PRESS);
        slide(+1);
    }
}

void LevelSelect::clickRight(rt::Event&) {
    if (snos_ < PAGES && perenos_ == 0) {
        playPress(child("nav_right"), ARROW_PRESS);
        slide(-1);
    }
}

void LevelSelect::slide(int direction) {
    // Has to happen before makePage, which points levelButtons_ at the incoming page.
    unwireLevelButtons();
    napr_ = direction;
    perenos_ = 1;
    snos_ -= direction;
    if (snos_ == 1)
        if (auto* left = child("nav_left")) left->gotoAndStop(INACTIVE);
    if (snos_ == PAGES)
        if (auto* right = child("nav_right")) right->gotoAndStop(INACTIVE);
    clickSound();
    // The right arrow passes -1, so the new page starts at 150 + 1000 = 1150 and ten steps of -100
    // bring it to 150; the left arrow mirrors this from -850.
    levels2_ = makePage(snos_, X_LEV - SLIDE_SPAN * direction);
    layer_.addChild(levels2_);
}

void LevelSelect::renderSlide(rt::Event&) {
    if (perenos_ == 0 || !levels_ || !levels2_) return;
    levels_->x += SLIDE_STEP * napr_;
    levels2_->x += SLIDE_STEP * napr_;
    // The exact comparison holds because all values are whole numbers and SLIDE_SPAN is a multiple
    // of SLIDE_STEP. With other figures the page would run past X_LEV and the slide would not end.
    if (levels2_->x == X_LEV) endSlide();
}

void LevelSelect::endSlide() {
    perenos_ = 0;
    // The fresh page takes the old one's place in the stack, so a departure fade laid during
    // the slide stays over it.
    int index = layer_.childIndex(levels_.get());
    levels_->removeFromParent();
    // Making the page moves the button list from levels2_ to this clip, so the wiring below must
    // come after it.
    levels_ = makePage(snos_, X_LEV);
    if (index >= 0)
        layer_.addChildAt(levels_, index);
    else
        layer_.addChild(levels_);
    // A departure started during the slide has unwired everything: the new buttons stay dead.
    if (live_) wireLevelButtons();
    levels2_->removeFromParent();
    levels2_.reset();
    showArrows();
}

}  // namespace game
