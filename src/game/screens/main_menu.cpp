/*
 * Runs the main screen and owns the level selection, showing one of them at a time. MAIN_SCREEN
 * builds the screen under a fade, and the countdown's arrival mark wires most controls. Play and
 * level selection both unwire everything, lay a departure fade and count down to a mark that sends
 * the level event or builds the selection. The language and credits panels open over the screen,
 * and ANDROID_BACK is kept in step with what is open so that the back key acts on it.
 */
#include "game/screens/main_menu.h"

#include <algorithm>
#include <string>

#include "game/screens/localised_clips.h"
#include "game/screens/screen_controls.h"
#include "game/state/all_constants.h"
#include "game/state/all_events.h"
#include "game/state/phisic_constants.h"
#include "runtime/context.h"

namespace game {

namespace {

using PC = PhisicConstants;

// The text clips that a language pick shows in the new language.
constexpr const char* LOCALISED_CLIPS[] = {
    "btn_setngs.credits.credits_txt",
    "title_mm2",
    "selectlevel.selectlevel_txt",
    "startgame.loc_text",
    "startgame.loc_text2",
    "mgpanel.more_txt",
    "btn_setngs.privacypolicy",
    "btn_setngs.termsofuse",
};

// The panels open by playing from frame 2 and close by playing from frame 16.
constexpr int PANEL_OPEN = 2;
constexpr int PANEL_CLOSE = 16;
// Buttons play their press animation from frame 2, the social buttons from frame 5.
constexpr int PRESS = 2;
constexpr int SOCIAL_PRESS = 5;

// A link may be absent or present but empty; both hide its button.
bool linkSet(const std::optional<std::string>& link) {
    return link.has_value() && !link->empty();
}

// The social pages come from the remote configuration: only web pages are opened.
bool webLinkOrLog(const std::optional<std::string>& link) {
    return link && acceptWebLink(*link);
}

std::string tilePath(int n) {
    return "mgpanel.but_moreapps" + std::to_string(n);
}

}  // namespace

// The language button and startgame are not in this table: the first is wired at the build, the
// second at the end of arrived(), and unwireControls names both separately.
std::span<const MainMenu::Control> MainMenu::controlsAfterArrival() {
    static const Control controls[] = {
        {"btn_setngs.sound1", &MainMenu::clickSoundSwitch},
        {"btn_setngs.credits", &MainMenu::clickCredits},
        {"btn_setngs.btn_activate", &MainMenu::clickActivate},
        {"but_fb", &MainMenu::clickFacebook},
        {"but_tw", &MainMenu::clickTwitter},
        {"selectlevel", &MainMenu::clickSelectLevel},
        {"btn_setngs.privacypolicy", &MainMenu::clickPrivacy},
        {"btn_setngs.termsofuse", &MainMenu::clickTerms},
        {"mgpanel.but_moreapps1", &MainMenu::clickMoreApps},
        {"mgpanel.but_moreapps2", &MainMenu::clickMoreApps},
        {"mgpanel.but_moreapps3", &MainMenu::clickMoreApps},
        {"mgpanel.but_moreapps4", &MainMenu::clickMoreApps},
    };
    return controls;
}

// Null services are replaced by the standard ones, so services_ can be used without a test.
// Construction ends with the main screen already built and its arrival fade running.
MainMenu::MainMenu(rt::Container& layer, std::shared_ptr<MainMenuServices> services)
    : layer_(layer), services_(services ? std::move(services) : MainMenuServices::standard()) {
    countdown_.mark(MARK_ARRIVED, [this] { arrived(); });
    countdown_.mark(MARK_PLAY, [this] { leaveForLevel(); });
    countdown_.mark(MARK_SELECT_LEVEL, [this] { leaveForLevelSelection(); });
    MAIN_SCREEN();
}

MainMenu::~MainMenu() {
    countdown_.stop();
    removeMainScreen();
}

void MainMenu::MAIN_SCREEN() {
    // Both removals reset ANDROID_BACK when they find a view, so they must come before SYSTEM is
    // set below.
    if (select_.IS_SELECT_MENU()) select_.destroy();
    removeMainScreen();
    table_ = rt::Clip::create(rt::Context::current().clips(), "menu_main");
    layer_.addChild(table_);
    // As a frame change remakes the children, this comes before the first lookup in table_.
    table_->gotoAndStop(PC::RAZRESHENIE_EKRANA);
    if (auto* start = clipAt(table_.get(), "startgame"))
        start->gotoAndStop(PC::OPENED_LEVELS > 1 ? 2 : 1);
    PC::ANDROID_BACK = BackKeyCode::SYSTEM;
    PC::CURRENT_LEVEL = 0;
    // REAL_START_NEW_GAME refuses to run unless this is 0.
    snos_ = 0;
    if (auto* sound = clipAt(table_.get(), "btn_setngs.sound1"))
        sound->gotoAndStop(PC::SOUND ? 1 : 2);
    fade_.lay(layer_, ScreenFade::ARRIVAL);
    countdown_.start(PC::FADES_TIME);
    rt::Clip* lang = clipAt(table_.get(), "btn_setngs.lang");
    showLanguageFrame(lang);
    // The language can be changed while the arrival fade still runs; the other controls wait for
    // arrived().
    wirePress(lang, this, &MainMenu::clickLang);
    // The new clip has new, empty tiles, so each icon must be placed again.
    iconPlaced_.fill(false);
    fillSocialAndTiles();
}

// The tiles are filled a second time because links and icons may have come in during the fade;
// what is still absent is left to renderTiles.
void MainMenu::arrived() {
    fade_.remove();
    for (const Control& control : controlsAfterArrival())
        wirePress(nodeAt(table_.get(), control.path), this, control.handler);
    fillSocialAndTiles();
    listen(rt::Event::FRAME, this, &MainMenu::renderTiles);
    wirePress(nodeAt(table_.get(), "startgame"), this, &MainMenu::clickStart);
}

// Covers the open panels too, so a departure leaves no backdrop or language button that still
// answers. The back key is switched off with them.
void MainMenu::unwireControls() {
    for (const Control& control : controlsAfterArrival())
        unwirePress(nodeAt(table_.get(), control.path), this, control.handler);
    unwirePress(nodeAt(table_.get(), "startgame"), this, &MainMenu::clickStart);
    unwirePress(nodeAt(table_.get(), "btn_setngs.lang"), this, &MainMenu::clickLang);
    unwirePress(nodeAt(table_.get(), "langpanel.black"), this,
                static_cast<Handler>(&MainMenu::clickEndLang));
    unwirePress(nodeAt(table_.get(), "credpanel.black"), this,
                static_cast<Handler>(&MainMenu::clickCredits));
    for (const auto& button : languageButtons_)
        if (auto node = button.lock()) unwirePress(node.get(), this, &MainMenu::clickLangPick);
    unlisten(rt::Event::FRAME, this, &MainMenu::renderTiles);
    PC::ANDROID_BACK = BackKeyCode::NONE;
}

void MainMenu::removeMainScreen() {
    // Without a screen nothing is touched, ANDROID_BACK included. With one, the unwiring needs
    // table_ for its lookups and so precedes the reset.
    if (!table_) return;
    unwireControls();
    languageButtons_.clear();
    table_->removeFromParent();
    table_.reset();
}

// Takes down whichever view shows, along with the fade and the countdown of the main screen.
void MainMenu::destroy() {
    fade_.remove();
    countdown_.stop();
    removeMainScreen();
    select_.destroy();
    snos_ = 0;
    creditsOpen_ = false;
    languageButtons_.clear();
    PC::ANDROID_BACK = BackKeyCode::NONE;
}

void MainMenu::SELECT_LEVEL_MENU(int position) {
    // One view at a time: a main screen that still shows goes first.
    removeMainScreen();
    fade_.remove();
    // Otherwise a count begun for the main screen would still reach its mark and act on a screen
    // that is gone.
    countdown_.stop();
    select_.SELECT_LEVEL_MENU(position);
}

void MainMenu::clickRetMain(rt::Event&) {
    select_.clickRetMain();
}

void MainMenu::clickRetMain() {
    select_.clickRetMain();
}

void MainMenu::REAL_CLEAR_DATA(int opened) {
    select_.REAL_CLEAR_DATA(opened);
}

void MainMenu::CHANGE_ACH_CAN() {
    select_.CHANGE_ACH_CAN();
}

bool MainMenu::IS_SELECT_MENU() const {
    return select_.IS_SELECT_MENU();
}

// Gives null when the screen is down, the tile is absent or the node is not a container.
rt::Container* MainMenu::tile(int n) const {
    return dynamic_cast<rt::Container*>(nodeAt(table_.get(), tilePath(n)));
}

void MainMenu::fillSocialAndTiles() {
    if (!table_) return;
    if (auto* fb = nodeAt(table_.get(), "but_fb"))
        fb->visible = linkSet(All_Constants::FACEBOOK_LINK);
    if (auto* tw = nodeAt(table_.get(), "but_tw"))
        tw->visible = linkSet(All_Constants::TWITTER_LINK);
    // A tile's flag is set once its icon is in place and is cleared by the next MAIN_SCREEN, so a
    // tile that fails now is tried again on a later pass.
    for (int n = 1; n <= TILES; ++n)
        if (fillPromoTile(tile(n), services_->moreApps(n))) iconPlaced_[n - 1] = true;
}

// Retries whenever refresh_ ticks until all icons are placed. From then on it returns early, and
// the visibility of the two social buttons is settled as well.
void MainMenu::renderTiles(rt::Event&) {
    if (std::all_of(iconPlaced_.begin(), iconPlaced_.end(), [](bool placed) { return placed; }))
        return;
    if (refresh_.tick()) fillSocialAndTiles();
}

// Play.

void MainMenu::clickStart(rt::Event&) {
    PC::ANDROID_BACK = BackKeyCode::NONE;
    playPressChild(clipAt(table_.get(), "startgame"), PRESS);
    REAL_START_NEW_GAME();
}

// May be called without a press, hence the test for a screen. Unwiring comes first so that neither
// a second press nor another control can start a rival departure during the fade.
void MainMenu::REAL_START_NEW_GAME() {
    if (!table_ || snos_ != 0) return;
    unwireControls();
    clickSound();
    // Chosen before the fade, because the event sent at its end carries no level number.
    PC::CURRENT_LEVEL = PC::PRESTART_TEST_IN_MAIN();
    countdown_.start(MARK_PLAY + PC::FADES_TIME);
    fade_.lay(layer_, ScreenFade::DEPARTURE);
}

void MainMenu::leaveForLevel() {
    AllEvents::send(*this, AllEvents::VYBOR_UROVNIA);
}

// Level selection.

void MainMenu::clickSelectLevel(rt::Event&) {
    // Once this has run, startgame can no longer restart the countdown towards the other mark.
    unwireControls();
    clickSound();
    playPress(clipAt(table_.get(), "selectlevel"), PRESS);
    fade_.lay(layer_, ScreenFade::DEPARTURE);
    countdown_.start(MARK_SELECT_LEVEL + PC::FADES_TIME);
}

// The main screen is removed completely before the selection is built. It opens on the page of the
// furthest opened position: 12 opens page 2.
void MainMenu::leaveForLevelSelection() {
    destroy();
    SELECT_LEVEL_MENU(PC::OPENED_LEVELS);
}

// Settings panel.

void MainMenu::clickActivate(rt::Event&) {
    rt::Clip* panel = clipAt(table_.get(), "btn_setngs");
    if (panel == nullptr) return;
    // The panel's frame is the switch itself: 1 is closed, 2 shows the identifiers. The text
    // fields are looked up after the change because the new frame makes its own children.
    if (panel->currentFrame() == 1) {
        panel->gotoAndStop(2);
        if (auto* user = panel->find<rt::TextField>("userid"))
            user->text = services_->RETURN_USERID();
        if (auto* device = panel->find<rt::TextField>("deviceid"))
            device->text = services_->RETURN_DEVICEID();
    } else {
        panel->gotoAndStop(1);
    }
    clickSound();
    playPress(clipAt(panel, "btn_activate"), PRESS);
}

void MainMenu::clickSoundSwitch(rt::Event&) {
    switchSound(clipAt(table_.get(), "btn_setngs.sound1"), PRESS);
}

void MainMenu::clickPrivacy(rt::Event&) {
    services_->Privacy_Main_Menu_Function();
}

void MainMenu::clickTerms(rt::Event&) {
    playPressChild(clipAt(table_.get(), "btn_setngs.termsofuse"), PRESS);
    openWebLink(All_Constants::RETURN_TERM_OF_USE());
}

void MainMenu::clickFacebook(rt::Event&) {
    playPress(clipAt(table_.get(), "but_fb"), SOCIAL_PRESS);
    // The press animation plays either way, but the page opens only for a link that is present and
    // accepted.
    if (webLinkOrLog(All_Constants::FACEBOOK_LINK)) PC::CLICK_FACEBOOK();
}

void MainMenu::clickTwitter(rt::Event&) {
    playPress(clipAt(table_.get(), "but_tw"), SOCIAL_PRESS);
    if (webLinkOrLog(All_Constants::TWITTER_LINK)) PC::CLICK_TWITTER();
}

void MainMenu::clickMoreApps(rt::Event& event) {
    // One handler serves all the tiles, so the number is found by comparing each tile with the
    // pressed node.
    for (int n = 1; n <= TILES; ++n)
        if (tile(n) == event.currentTarget()) return services_->openMoreAppsLink(n);
}

// Language panel.

void MainMenu::clickLang(rt::Event&) {
    rt::Clip* panel = clipAt(table_.get(), "langpanel");
    if (panel == nullptr) return;
    PC::ANDROID_BACK = BackKeyCode::LANGUAGE;
    panel->gotoAndPlay(PANEL_OPEN);
    clickSound();
    showLanguageFrame(clipAt(panel, "lang_table"));
    // A non-empty list is what marks the panel as open; closeLanguagePanel relies on it.
    languageButtons_.clear();
    for (int k = 1; k <= LANGUAGE_BUTTONS; ++k) {
        rt::DisplayObject* button = nodeAt(panel, "lang" + std::to_string(k));
        // A missing button still gets an entry, an empty one, so that index k - 1 keeps standing
        // for lang k in clickLangPick.
        languageButtons_.push_back(button != nullptr ? button->shared() : nullptr);
        wirePress(button, this, &MainMenu::clickLangPick);
    }
    // clickEndLang has two overloads; the cast picks the one that takes an event.
    wirePress(nodeAt(panel, "black"), this, static_cast<Handler>(&MainMenu::clickEndLang));
    playPressChild(clipAt(table_.get(), "btn_setngs.lang"), PRESS);
}

void MainMenu::clickLangPick(rt::Event& event) {
    auto pressed =
        std::find_if(languageButtons_.begin(), languageButtons_.end(),
                     [&](const auto& b) { return b.lock().get() == event.currentTarget(); });
    if (pressed == languageButtons_.end()) return;
    int k = static_cast<int>(pressed - languageButtons_.begin()) + 1;
    // Frames count from 1 and languages from 0: lang3 gives k = 3, language 2 and frame 3. This
    // must be set before the clips are refreshed, since their frame action reads it.
    PC::LANGUAGE_GAME = k - 1;
    if (auto* table = clipAt(table_.get(), "langpanel.lang_table")) table->gotoAndStop(k);
    if (auto* lang = clipAt(table_.get(), "btn_setngs.lang")) lang->gotoAndStop(k);
    for (const char* path : LOCALISED_CLIPS)
        relocalise(clipAt(table_.get(), path));
    // The screen's own words (settings, sound, identifiers, social pages) follow too.
    relocaliseAll(table_.get());
    // Sent after the language has changed, so that a listener finds the new value.
    AllEvents::send(*this, AllEvents::SAVING_FUNCTION);
    closeLanguagePanel();
}

void MainMenu::clickEndLang(rt::Event&) {
    closeLanguagePanel();
}

void MainMenu::clickEndLang() {
    closeLanguagePanel();
}

void MainMenu::closeLanguagePanel() {
    // Only an open panel closes: the back key may come after a pick has closed it.
    if (languageButtons_.empty() || !table_) return;
    rt::Clip* panel = clipAt(table_.get(), "langpanel");
    unwirePress(nodeAt(panel, "black"), this, static_cast<Handler>(&MainMenu::clickEndLang));
    for (const auto& button : languageButtons_)
        if (auto node = button.lock()) unwirePress(node.get(), this, &MainMenu::clickLangPick);
    // Marks the panel as closed, so a second call returns at the top without sound or animation.
    languageButtons_.clear();
    clickSound();
    PC::ANDROID_BACK = BackKeyCode::SYSTEM;
    if (panel != nullptr) panel->gotoAndPlay(PANEL_CLOSE);
}

// Credits.

void MainMenu::clickCredits(rt::Event&) {
    clickCredits();
}

// Serves the credits button, the dark backdrop and callers without an event, and switches between
// open and closed.
void MainMenu::clickCredits() {
    rt::Clip* panel = clipAt(table_.get(), "credpanel");
    if (panel == nullptr) return;
    auto handler = static_cast<Handler>(&MainMenu::clickCredits);
    // The state is kept in a flag because the panel plays its animation, so its current frame does
    // not tell whether it is open. The backdrop is wired only while the panel is open.
    if (!creditsOpen_) {
        PC::ANDROID_BACK = BackKeyCode::CREDITS;
        panel->gotoAndPlay(PANEL_OPEN);
        wirePress(nodeAt(panel, "black"), this, handler);
    } else {
        panel->gotoAndPlay(PANEL_CLOSE);
        unwirePress(nodeAt(panel, "black"), this, handler);
        PC::ANDROID_BACK = BackKeyCode::SYSTEM;
    }
    creditsOpen_ = !creditsOpen_;
    clickSound();
    playPress(clipAt(table_.get(), "btn_setngs.credits"), PRESS);
}

}  // namespace game
