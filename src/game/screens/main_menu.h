#pragma once

#include <array>
#include <memory>
#include <span>
#include <vector>

#include "game/screens/countdown.h"
#include "game/screens/level_select.h"
#include "game/screens/main_menu_services.h"
#include "game/screens/promo_tiles.h"
#include "game/screens/screen_fade.h"
#include "game/state/plugs.h"
#include "runtime/clip.h"
#include "runtime/event_dispatcher.h"

namespace game {

// The menus on the bottom layer: the main screen and the level selection, one shown at a time.
// Made once by the shell and kept; it reports by AllEvents types dispatched on itself.
class MainMenu : public rt::EventDispatcher, public MainMenuScreen {
  public:
    // Marks of the one countdown: where it stops names what happens next.
    static constexpr int MARK_ARRIVED = 0;
    static constexpr int MARK_PLAY = 200;
    static constexpr int MARK_SELECT_LEVEL = 400;
    static constexpr int TILES = 4;
    static constexpr int LANGUAGE_BUTTONS = 16;

    // Keeps the layer and builds the main screen at once.
    explicit MainMenu(rt::Container& layer, std::shared_ptr<MainMenuServices> services = nullptr);
    ~MainMenu() override;

    rt::EventDispatcher& events() override { return *this; }

    // Builds and shows the main screen; it arrives through its fade.
    void MAIN_SCREEN();
    // Leaves the main screen for the furthest opened position (at most 32); only while it shows.
    void REAL_START_NEW_GAME() override;
    // Closes the language panel (also the back key while it is open).
    void clickEndLang(rt::Event& event);
    void clickEndLang() override;
    // Opens the credits when closed, closes them when open (also the back key while open).
    void clickCredits(rt::Event& event);
    void clickCredits() override;
    // Removes the view that shows, with its fade and all its listeners.
    void destroy() override;
    // The level selection at the page of a position.
    void SELECT_LEVEL_MENU(int position) override;
    // The level selection's way back to the main screen; nothing while it is not live.
    void clickRetMain(rt::Event& event);
    void clickRetMain() override;
    // After the progress was cleared: the opened position, the page and the score texts.
    void REAL_CLEAR_DATA(int opened) override;
    // The game service has answered: the achievements button works again.
    void CHANGE_ACH_CAN() override;
    // The level selection shows.
    bool IS_SELECT_MENU() const override;

    // What shows, for the shell and for tests.
    rt::Clip* table() const { return table_.get(); }
    rt::Clip* fade() const { return select_.IS_SELECT_MENU() ? select_.fade() : fade_.clip(); }
    int otchet() const { return select_.IS_SELECT_MENU() ? select_.otchet() : countdown_.value(); }
    int SNOS() const { return select_.IS_SELECT_MENU() ? select_.SNOS() : snos_; }
    const LevelSelect& levelSelect() const { return select_; }
    bool creditsOpen() const { return creditsOpen_; }
    bool languagePanelOpen() const { return !languageButtons_.empty(); }
    const std::array<bool, TILES>& iconsPlaced() const { return iconPlaced_; }
    int tileRefreshCounter() const { return refresh_.counter(); }

  private:
    using Handler = void (MainMenu::*)(rt::Event&);
    struct Control {
        const char* path;
        Handler handler;
    };
    // The controls that wait for the arrival fade, wired and unwired together.
    static std::span<const Control> controlsAfterArrival();

    void arrived();
    void leaveForLevel();
    void leaveForLevelSelection();
    void unwireControls();
    void removeMainScreen();
    void fillSocialAndTiles();
    void renderTiles(rt::Event& event);
    void closeLanguagePanel();
    rt::Container* tile(int n) const;

    void clickStart(rt::Event& event);
    void clickSelectLevel(rt::Event& event);
    void clickActivate(rt::Event& event);
    void clickLang(rt::Event& event);
    void clickLangPick(rt::Event& event);
    void clickSoundSwitch(rt::Event& event);
    void clickPrivacy(rt::Event& event);
    void clickTerms(rt::Event& event);
    void clickFacebook(rt::Event& event);
    void clickTwitter(rt::Event& event);
    void clickMoreApps(rt::Event& event);

    rt::Container& layer_;
    std::shared_ptr<MainMenuServices> services_;
    std::shared_ptr<rt::Clip> table_;
    ScreenFade fade_;
    Countdown countdown_{*this};
    int snos_ = 0;
    bool creditsOpen_ = false;
    std::array<bool, TILES> iconPlaced_{};
    PromoRefresh refresh_;
    std::vector<std::weak_ptr<rt::DisplayObject>> languageButtons_;
    // The second view: its own fade and countdown, since its marks differ from these.
    LevelSelect select_{layer_, *this, [this] {
                            destroy();
                            MAIN_SCREEN();
                        }};
};

}  // namespace game
