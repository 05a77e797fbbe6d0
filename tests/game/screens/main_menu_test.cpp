/*
 * Takes the main screen through its build, arrival fade, button presses, panels, tile refresh and
 * removal. The fixture supplies the layer and the trace of sounds and opened links, while a fake
 * service object counts calls and holds the tile entries. Most tests set static state, build the
 * menu, run the fade out and then press nodes found by path. Departures are announced as events or
 * lead to another view once the fade's countdown reaches its mark. Counting clicks empties the
 * trace, so each count covers only what happened since the previous one.
 */
#include "game/screens/main_menu.h"

#include <gtest/gtest.h>

#include "game/state/all_constants.h"
#include "game/state/all_events.h"
#include "game/state/phisic_constants.h"
#include "game/state/zvuki.h"
#include "screens_fixture.h"

namespace {

using game::All_Constants;
using game::AllEvents;
using game::MainMenu;
using PC = game::PhisicConstants;

class FakeServices : public game::MainMenuServices {
  public:
    void Privacy_Main_Menu_Function() override { ++privacy; }
    // Advances the number that the device identifier then repeats, so a pair such as user-2 and
    // device-2 shows one reading of both, with the user read first.
    std::string RETURN_USERID() override { return "user-" + std::to_string(++idReads); }
    std::string RETURN_DEVICEID() override { return "device-" + std::to_string(idReads); }
    game::PromoEntry moreApps(int tile) override {
        // Tiles are numbered from 1 and the array from 0, so tile 4 reads entry 3. A tile outside
        // 1 to 4 would index past the array.
        return entries[static_cast<std::size_t>(tile - 1)];
    }
    void openMoreAppsLink(int tile) override { opened.push_back(tile); }

    int privacy = 0;
    int idReads = 0;
    std::array<game::PromoEntry, 4> entries{};
    std::vector<int> opened;
};

class MainMenuTest : public screens_test::ScreensFixture {
  protected:
    // Replaces the menu and leaves the new one at the start of its arrival fade. The trace is
    // emptied so that nothing from the build is counted later.
    void build() {
        menu = std::make_shared<MainMenu>(*layer, services);
        for (const char* type : {AllEvents::VYBOR_UROVNIA, AllEvents::SAVING_FUNCTION})
            menu->listen(type, this, [this](rt::Event& event) { sent.push_back(event.type()); });
        takeTrace();
    }
    void buildAndArrive() {
        build();
        slots(PC::FADES_TIME);
    }
    rt::DisplayObject* node(const std::string& path) const {
        return menu->table() != nullptr ? menu->table()->lookup(path) : nullptr;
    }
    rt::Clip* clip(const std::string& path) const { return dynamic_cast<rt::Clip*>(node(path)); }
    int frame(const std::string& path) const {
        rt::Clip* c = clip(path);
        return c != nullptr ? c->currentFrame() : -1;
    }
    bool wired(const std::string& path) const {
        rt::DisplayObject* n = node(path);
        return n != nullptr && n->hasListener(rt::PointerEvent::DOWN);
    }

    std::shared_ptr<FakeServices> services = std::make_shared<FakeServices>();
    std::shared_ptr<MainMenu> menu;
    std::vector<std::string> sent;
};

// These controls get their listeners when the arrival ends and lose them when a departure begins.
// The language button is left out because it listens from the build on and is checked separately.
const char* const CONTROLS_AFTER_ARRIVAL[] = {
    "startgame",
    "selectlevel",
    "btn_setngs.btn_activate",
    "btn_setngs.sound1",
    "btn_setngs.credits",
    "btn_setngs.privacypolicy",
    "btn_setngs.termsofuse",
    "but_fb",
    "but_tw",
    "mgpanel.but_moreapps1",
    "mgpanel.but_moreapps4",
};

TEST_F(MainMenuTest, BuildsOnTheFrameOfTheAspectClassAndArrivesThroughItsFade) {
    for (int aspect = 1; aspect <= 6; ++aspect) {
        PC::RAZRESHENIE_EKRANA = aspect;
        // Stale values are planted before each build, so the zeros expected below can only come
        // from the build itself.
        PC::ANDROID_BACK = -1;
        PC::CURRENT_LEVEL = 7;
        build();
        SCOPED_TRACE(aspect);
        ASSERT_NE(menu->table(), nullptr);
        EXPECT_EQ(menu->table()->currentFrame(), aspect);
        EXPECT_EQ(PC::ANDROID_BACK, 0);
        EXPECT_EQ(PC::CURRENT_LEVEL, 0);
        ASSERT_NE(menu->fade(), nullptr);
        EXPECT_EQ(menu->fade()->symbolName(), "fade_out");
        // The last child is drawn on top, so the fade covers the whole screen while it runs.
        EXPECT_EQ(layer->childAt(layer->numChildren() - 1), menu->fade())
            << "the fade lies over it";
        for (const char* path : CONTROLS_AFTER_ARRIVAL)
            EXPECT_FALSE(wired(path)) << path;
        EXPECT_TRUE(wired("btn_setngs.lang")) << "the language button is live from the build";

        slots(PC::FADES_TIME - 1);
        EXPECT_NE(menu->fade(), nullptr);
        EXPECT_FALSE(wired("startgame"));
        slots(1);
        EXPECT_EQ(menu->fade(), nullptr);
        EXPECT_EQ(menu->otchet(), MainMenu::MARK_ARRIVED);
        for (const char* path : CONTROLS_AFTER_ARRIVAL)
            EXPECT_TRUE(wired(path)) << path;
        menu->destroy();
        EXPECT_EQ(layer->numChildren(), 0);
    }
    EXPECT_TRUE(takeTrace().empty());
}

TEST_F(MainMenuTest, PlayStartsTheFurthestOpenedPositionTenFramesAfterThePress) {
    struct Case {
        int opened, form, position;
    };
    // The form is 1 only while a single position is opened and 2 from then on. The position
    // started is the number of opened ones, so 17 opened starts 17.
    for (const Case& c : {Case{1, 1, 1}, Case{2, 2, 2}, Case{17, 2, 17}, Case{32, 2, 32}}) {
        SCOPED_TRACE(c.opened);
        PC::OPENED_LEVELS = c.opened;
        sent.clear();
        buildAndArrive();
        EXPECT_EQ(frame("startgame"), c.form);
        press(node("startgame"));
        EXPECT_EQ(PC::CURRENT_LEVEL, c.position);
        EXPECT_EQ(PC::ANDROID_BACK, -1);
        EXPECT_EQ(frame("startgame.animgg"), 2);
        EXPECT_EQ(menu->fade()->symbolName(), "fade_in");
        EXPECT_EQ(countTrace("sound click fx"), 1);
        for (const char* path : CONTROLS_AFTER_ARRIVAL)
            EXPECT_FALSE(wired(path)) << path;
        EXPECT_FALSE(wired("btn_setngs.lang"));

        slots(PC::FADES_TIME - 1);
        EXPECT_TRUE(sent.empty());
        slots(1);
        EXPECT_EQ(sent, std::vector<std::string>{AllEvents::VYBOR_UROVNIA});
        EXPECT_EQ(menu->otchet(), MainMenu::MARK_PLAY);
        // Further frames must not announce the choice again: the countdown rests at its mark, and
        // the screen waits under its fade for destroy().
        slots(20);
        EXPECT_EQ(sent.size(), 1u);
        ASSERT_NE(menu->table(), nullptr) << "the screen stays until the shell removes it";
        EXPECT_NE(menu->fade(), nullptr);
        menu->destroy();
        EXPECT_EQ(menu->table(), nullptr);
        EXPECT_EQ(menu->fade(), nullptr);
        EXPECT_EQ(layer->numChildren(), 0);
    }
}

TEST_F(MainMenuTest, PressAnimationsPlayFromTheirFrameToTheirEnd) {
    struct Case {
        const char* control;
        const char* animation;
        int from, end;
    };
    All_Constants::FACEBOOK_LINK = "https://social.example/a";
    // Both links are set before the builds so that the social buttons are shown and can be
    // pressed.
    All_Constants::TWITTER_LINK = "https://social.example/b";
    for (const Case& c :
         {Case{"btn_setngs.credits", "btn_setngs.credits", 2, 8},
          Case{"btn_setngs.btn_activate", "btn_setngs.btn_activate", 2, 8},
          Case{"btn_setngs.lang", "btn_setngs.lang.animgg", 2, 8},
          Case{"btn_setngs.sound1", "btn_setngs.sound1.animgg", 2, 8},
          Case{"btn_setngs.termsofuse", "btn_setngs.termsofuse.animgg", 2, 8},
          Case{"but_tw", "but_tw", 5, 12}, Case{"startgame", "startgame.animgg", 2, 8}}) {
        SCOPED_TRACE(c.control);
        buildAndArrive();
        press(node(c.control));
        ASSERT_EQ(frame(c.animation), c.from);
        EXPECT_TRUE(clip(c.animation)->isPlaying());
        // A press shows the first frame of the animation at once, so the rest takes end - from
        // frames: six from 2 to 8, seven from 5 to 12.
        slots(c.end - c.from);
        EXPECT_EQ(frame(c.animation), c.end);
        EXPECT_FALSE(clip(c.animation)->isPlaying());
        menu->destroy();
    }
}

TEST_F(MainMenuTest, PlayActsOnlyWhileTheMainScreenShows) {
    buildAndArrive();
    menu->destroy();
    // Calls the start directly, as no button is left to press. Without a main screen it must
    // neither choose a position nor begin a countdown.
    menu->REAL_START_NEW_GAME();
    slots(20);
    EXPECT_TRUE(sent.empty());
    EXPECT_EQ(PC::CURRENT_LEVEL, 0);
}

TEST_F(MainMenuTest, PickingALanguageRelocalisesSavesAndClosesThePanel) {
    buildAndArrive();
    press(node("btn_setngs.lang"));
    EXPECT_EQ(PC::ANDROID_BACK, 2);
    EXPECT_TRUE(menu->languagePanelOpen());
    EXPECT_EQ(frame("langpanel.lang_table"), 1);
    EXPECT_EQ(countTrace("sound click fx"), 1);
    slots(5);

    press(node("langpanel.lang9"));
    // The buttons count from 1 and the languages from 0: lang9 stores 8, and every localised clip
    // then shows frame 9.
    EXPECT_EQ(PC::LANGUAGE_GAME, 8);
    EXPECT_EQ(frame("btn_setngs.lang"), 9);
    EXPECT_EQ(frame("langpanel.lang_table"), 9);
    for (const char* path :
         {"btn_setngs.credits.credits_txt", "title_mm2", "selectlevel.selectlevel_txt",
          "startgame.loc_text", "startgame.loc_text2", "mgpanel.more_txt",
          "btn_setngs.privacypolicy", "btn_setngs.termsofuse"})
        EXPECT_EQ(frame(path), 9) << path;
    // The screen's own words follow the pick as well.
    for (const char* path :
         {"btn_setngs.btn_activate.word", "btn_setngs.sound1.word", "but_fb.word", "but_tw.word"})
        EXPECT_EQ(frame(path), 9) << path;
    EXPECT_EQ(sent, std::vector<std::string>{AllEvents::SAVING_FUNCTION});
    // The click of the opening was already taken by the earlier count, so this one belongs to the
    // pick, and the close it causes adds none.
    EXPECT_EQ(countTrace("sound click fx"), 1) << "one click for the pick and the close";
    EXPECT_EQ(PC::ANDROID_BACK, 0);
    EXPECT_FALSE(menu->languagePanelOpen());
    EXPECT_EQ(frame("langpanel"), 16);
    // The panel still plays its closing animation, but its listeners are gone at once, so a second
    // pick cannot slip in.
    EXPECT_FALSE(wired("langpanel.lang9"));
    EXPECT_FALSE(wired("langpanel.black"));

    menu->clickEndLang();  // the back key after the panel closed
    EXPECT_EQ(countTrace("sound click fx"), 0);
}

TEST_F(MainMenuTest, TheLanguagePanelOpensDuringTheArrivalAndClosesOnTheBackdrop) {
    build();
    // The panel is usable before the arrival ends, yet opening and closing it must not wire the
    // other controls early.
    press(node("btn_setngs.lang"));
    EXPECT_TRUE(wired("langpanel.lang1"));
    EXPECT_TRUE(wired("langpanel.lang16"));
    EXPECT_FALSE(wired("startgame"));
    press(node("langpanel.black"));
    EXPECT_EQ(PC::ANDROID_BACK, 0);
    EXPECT_FALSE(menu->languagePanelOpen());
    EXPECT_TRUE(sent.empty()) << "closing without a pick saves nothing";
    EXPECT_EQ(PC::LANGUAGE_GAME, 0);
}

TEST_F(MainMenuTest, TheSoundSwitchTurnsSoundOverWithoutAClick) {
    buildAndArrive();
    press(node("btn_setngs.sound1"));
    EXPECT_FALSE(PC::SOUND);
    EXPECT_EQ(frame("btn_setngs.sound1"), 2);
    EXPECT_EQ(game::Zvuki::MELTF_, 0);
    EXPECT_EQ(frame("btn_setngs.sound1.animgg"), 2);
    press(node("btn_setngs.credits"));  // a button with a click: silent now
    // The switch makes no click itself, and with sound off the credits button is silent as well,
    // so one count covers both.
    EXPECT_EQ(countTrace("sound click fx"), 0);
    press(node("btn_setngs.sound1"));
    EXPECT_TRUE(PC::SOUND);
    EXPECT_EQ(frame("btn_setngs.sound1"), 1);
    EXPECT_EQ(game::Zvuki::MELTF_, 1);

    menu->destroy();
    PC::SOUND = false;
    build();
    EXPECT_EQ(frame("btn_setngs.sound1"), 2) << "a new build shows the switch as it stands";
}

TEST_F(MainMenuTest, CreditsOpenAndCloseWithTheirBackKeyCodes) {
    buildAndArrive();
    press(node("btn_setngs.credits"));
    EXPECT_TRUE(menu->creditsOpen());
    EXPECT_EQ(PC::ANDROID_BACK, 3);
    EXPECT_EQ(frame("credpanel"), 2);
    EXPECT_EQ(frame("btn_setngs.credits"), 2);
    slots(20);
    press(node("credpanel.black"));
    EXPECT_FALSE(menu->creditsOpen());
    EXPECT_EQ(PC::ANDROID_BACK, 0);
    EXPECT_EQ(frame("credpanel"), 16);
    EXPECT_FALSE(wired("credpanel.black"));
    // Enters through the method instead of a press. The third click in the count below comes from
    // this call, so both ways in share the same handling.
    menu->clickCredits();  // the back key's way in
    EXPECT_TRUE(menu->creditsOpen());
    EXPECT_EQ(countTrace("sound click fx"), 3);
}

TEST_F(MainMenuTest, TheSettingsPanelReadsTheIdentifiersAtEachOpening) {
    buildAndArrive();
    // The two text fields exist only while the panel is on its open frame. On the closed frame the
    // lookups give null, which is reported as "closed".
    auto ids = [&] {
        auto* user = menu->table()->find<rt::TextField>("btn_setngs.userid");
        auto* device = menu->table()->find<rt::TextField>("btn_setngs.deviceid");
        return user && device ? user->text + " " + device->text : std::string("closed");
    };
    EXPECT_EQ(ids(), "closed");
    press(node("btn_setngs.btn_activate"));
    EXPECT_EQ(frame("btn_setngs"), 2);
    EXPECT_EQ(ids(), "user-1 device-1");
    press(node("btn_setngs.btn_activate"));
    EXPECT_EQ(frame("btn_setngs"), 1);
    EXPECT_EQ(ids(), "closed");
    press(node("btn_setngs.btn_activate"));
    // Reopening asks the services again rather than keeping the first answer, so the number moves
    // from 1 to 2.
    EXPECT_EQ(ids(), "user-2 device-2");
    EXPECT_EQ(PC::ANDROID_BACK, 0);
    EXPECT_TRUE(wired("btn_setngs.lang")) << "controls on the panel keep their wiring";
    EXPECT_EQ(countTrace("sound click fx"), 3);

    press(node("btn_setngs.privacypolicy"));
    EXPECT_EQ(services->privacy, 1);
    EXPECT_EQ(countTrace("sound click fx"), 0);
}

TEST_F(MainMenuTest, TermsOfUseOpenThePageOfTheLanguage) {
    PC::LANGUAGE_GAME = 7;
    buildAndArrive();
    press(node("btn_setngs.termsofuse"));
    // The whole trace is compared, so this also shows that the button opens exactly one page and
    // makes no click.
    EXPECT_EQ(takeTrace(), std::vector<std::string>{"url " + All_Constants::termsOfUseFor(7)});
    EXPECT_EQ(frame("btn_setngs.termsofuse.animgg"), 2);
}

TEST_F(MainMenuTest, SocialButtonsShowWhileSetAndOpenOnlyWebLinks) {
    buildAndArrive();
    EXPECT_FALSE(node("but_fb")->visible);
    EXPECT_FALSE(node("but_tw")->visible);
    menu->destroy();

    All_Constants::FACEBOOK_LINK = "https://social.example/pxm2";
    All_Constants::TWITTER_LINK = "javascript:alert(1)";
    buildAndArrive();
    EXPECT_TRUE(node("but_fb")->visible);
    press(node("but_fb"));
    EXPECT_EQ(frame("but_fb"), 5);
    press(node("but_tw"));
    // The press animation runs although the link is not a web address. Only the opening is
    // withheld, which is why the trace holds just the other button's link.
    EXPECT_EQ(frame("but_tw"), 5);
    EXPECT_EQ(takeTrace(), std::vector<std::string>{"url https://social.example/pxm2"});
}

TEST_F(MainMenuTest, ALinkThatArrivesLaterShowsAtTheNextRefresh) {
    buildAndArrive();
    All_Constants::FACEBOOK_LINK = "https://social.example/pxm2";
    // The refresh looks at the links on its 51st frame after the arrival. Fifty frames leave the
    // button hidden and one more shows it.
    slots(50);
    EXPECT_FALSE(node("but_fb")->visible);
    slots(1);
    EXPECT_TRUE(node("but_fb")->visible);
}

TEST_F(MainMenuTest, TilesShowTheirEntriesTakeTheIconsOverAndOpenTheirLinks) {
    for (int n = 0; n < 4; ++n) {
        services->entries[n].label = "Game " + std::to_string(n + 1);
        services->entries[n].icon =
            std::make_shared<rt::Container>("MoreAppsBitmap" + std::to_string(n + 1));
    }
    // A tile without a label shows a placeholder text, but its icon is still placed: label and
    // icon are handled independently.
    services->entries[2].label.reset();
    buildAndArrive();
    auto label = [&](int n) {
        return menu->table()
            ->find<rt::TextField>("mgpanel.but_moreapps" + std::to_string(n) +
                                  ".morezqv_txt.lbl_name")
            ->text;
    };
    EXPECT_EQ(label(1), "Game 1");
    EXPECT_EQ(label(3), "Loading...");
    EXPECT_EQ(menu->iconsPlaced(), (std::array<bool, 4>{true, true, true, true}));

    press(node("mgpanel.but_moreapps2"));
    EXPECT_EQ(services->opened, std::vector<int>{2});
    EXPECT_EQ(countTrace("sound click fx"), 0);

    // A new build (the way back from the level selection) takes the loaded icons at once.
    menu->destroy();
    menu->MAIN_SCREEN();
    // Placement has to start afresh for the new tiles; a flag kept from the removed screen would
    // leave them empty.
    EXPECT_EQ(menu->iconsPlaced(), (std::array<bool, 4>{true, true, true, true}));
    // The services own the icon, so it outlives the old tile and can be moved to the new one.
    EXPECT_EQ(services->entries[0].icon->parent(),
              menu->table()->lookup("mgpanel.but_moreapps1.img_container"));
}

TEST_F(MainMenuTest, TheRefreshStopsOnceEveryIconIsPlacedAndItsCounterCarriesOver) {
    buildAndArrive();
    slots(30);
    EXPECT_EQ(menu->tileRefreshCounter(), 30);
    menu->destroy();
    slots(10);
    EXPECT_EQ(menu->tileRefreshCounter(), 30) << "no refresh while the screen is gone";
    menu->MAIN_SCREEN();
    // The frames of the fade do not count towards the refresh. The 30 from before and 21 after the
    // arrival make 51, on which the counter returns to 0.
    slots(PC::FADES_TIME + 21);
    EXPECT_EQ(menu->tileRefreshCounter(), 0) << "51 frames in all";

    for (int n = 0; n < 4; ++n)
        services->entries[n].icon = std::make_shared<rt::Container>("icon" + std::to_string(n));
    slots(51);
    EXPECT_EQ(menu->iconsPlaced(), (std::array<bool, 4>{true, true, true, true}));
    // Sixty frames would carry a running counter past its wrap to 9, so a value of 0 shows that it
    // no longer counts.
    slots(60);
    EXPECT_EQ(menu->tileRefreshCounter(), 0) << "nothing more once all are placed";
}

TEST_F(MainMenuTest, TheLevelButtonLeavesAtMarkFourHundred) {
    PC::OPENED_LEVELS = 9;
    buildAndArrive();
    // Kept to show that the same screen stays up until the last frame. After the removal the
    // pointer must not be used.
    rt::Clip* first = menu->table();
    press(node("selectlevel"));
    EXPECT_EQ(PC::ANDROID_BACK, -1);
    EXPECT_EQ(frame("selectlevel"), 2);
    EXPECT_EQ(menu->otchet(), 410);
    EXPECT_EQ(countTrace("sound click fx"), 1);
    slots(PC::FADES_TIME - 1);
    EXPECT_EQ(menu->table(), first);
    slots(1);
    EXPECT_EQ(menu->table(), nullptr) << "the main screen is removed";
    EXPECT_TRUE(sent.empty()) << "choosing a view sends nothing";
    EXPECT_TRUE(menu->IS_SELECT_MENU());
    // Nine opened positions lie on the second page of eight, so the selection starts there.
    EXPECT_EQ(menu->SNOS(), 2) << "the level selection opens on the page of OPENED_LEVELS";
}

TEST_F(MainMenuTest, DestroyRemovesTheScreenAndItsListenersAtAnyPoint) {
    build();
    press(node("btn_setngs.lang"));
    // Removal comes with both the arrival countdown and the language panel active. Each has to be
    // ended, and the frame handler released, or a later frame would act on a screen that is gone.
    menu->destroy();
    EXPECT_EQ(layer->numChildren(), 0);
    EXPECT_EQ(PC::ANDROID_BACK, -1);
    EXPECT_FALSE(menu->languagePanelOpen());
    EXPECT_FALSE(menu->creditsOpen());
    EXPECT_EQ(context().frames().count(menu.get()), 0);
    slots(30);
    EXPECT_EQ(menu->table(), nullptr) << "the arrival does not finish on a removed screen";
}

}  // namespace
