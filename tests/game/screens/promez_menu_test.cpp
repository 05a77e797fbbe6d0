/*
 * Checks the screen between levels: which table and panel frame the position, result and platform
 * select, which controls are wired, what they send, and how the promo tile is filled over time.
 * show() sets CURRENT_LEVEL and then builds the screen, or rebuilds the same object if there is
 * one, so what the screen remembers carries over from one call to the next within a test. The fake
 * services are shared with the screen, so a test can change the promo entry while a table is
 * showing.
 */
#include "game/screens/promez_menu.h"

#include "game/state/all_events.h"
#include "game/state/phisic_constants.h"
#include "screens_fixture.h"

namespace {

using game::AllEvents;
using game::PromezMenu;
using PC = game::PhisicConstants;

// The link store's level-end entry as the test sets it.
class FakeServices : public game::PromezServices {
  public:
    // Hands out a copy of the current entry, so a change made by a test reaches the screen at its
    // next request, not before.
    game::PromoEntry levelEnd() override { return entry; }
    void openLevelEndLink() override { ++opened; }
    game::PromoEntry entry;
    int opened = 0;
};

class PromezTest : public screens_test::ScreensFixture {
  protected:
    PromezTest() { services = std::make_shared<FakeServices>(); }

    // One level end at a position, as the shell shows it.
    PromezMenu& show(int position, bool win) {
        PC::CURRENT_LEVEL = position;
        // The object is made once and then reused, which the alternation of the tile depends on.
        // Its listeners are also added once, since a second set could record a press twice.
        if (!screen) {
            screen = std::make_unique<PromezMenu>(*layer, win, services);
            for (const char* type :
                 {AllEvents::NEXT_LEVEL, AllEvents::RESTART_LEVEL, AllEvents::GO_TO_MENU,
                  AllEvents::START_NEW_AFTER_END, AllEvents::SUBMIT_SCORE, AllEvents::GOTOCOMICS})
                screen->listen(type, this, [this](rt::Event& e) { events.push_back(e.type()); });
        } else {
            // The old table has to go before the next one is built, or two would lie on the layer.
            screen->destroy();
            screen->vosstanovleniePROMEZ(win);
        }
        return *screen;
    }

    rt::DisplayObject* part(const std::string& path) { return screen->table()->lookup(path); }
    bool wired(const std::string& path) {
        rt::DisplayObject* node = part(path);
        // A missing node counts as not wired, so false covers both a table without the control and
        // a control without a listener.
        return node != nullptr && node->hasListener(rt::PointerEvent::DOWN);
    }

    std::shared_ptr<FakeServices> services;
    std::unique_ptr<PromezMenu> screen;
    std::vector<std::string> events;
};

TEST_F(PromezTest, EverySecondMainWinShowsTheTileAndLossesDoNotTurnIt) {
    struct Step {
        int position;
        bool win;
        const char* table;
        int panelFrame;
        bool tile;
    };
    // The order matters. Wins at 1, 2, 3 and 4 count as first to fourth, and the even ones show
    // the tile on frame 7. If the loss at 3 counted, the win at 3 would be the fourth and show it;
    // if the win at 32 counted, the win at 4 would be the fifth and lose it.
    const Step steps[] = {
        {1, true, "between_win", 5, false},       {2, true, "between_win", 7, true},
        {3, false, "between_fail", 5, false},     {3, true, "between_win", 5, false},
        {32, true, "between_complete", 2, false}, {4, true, "between_win", 7, true},
    };
    for (const Step& step : steps) {
        show(step.position, step.win);
        SCOPED_TRACE(std::to_string(step.position));
        EXPECT_EQ(screen->table()->symbolName(), step.table);
        EXPECT_EQ(screen->panel()->currentFrame(), step.panelFrame);
        EXPECT_EQ(wired("between_fly.crosspromo"), step.tile);
        EXPECT_TRUE(wired("between_fly.restart"));
        EXPECT_TRUE(wired("between_fly.mainmenu"));
        // Next needs a win and a position below 32, the last main level.
        EXPECT_EQ(wired("between_fly.next"), step.win && step.position < 32);
    }
}

TEST_F(PromezTest, TheLastAndTheExtraLevelsShowTheTileTheRatingButtonAndNoNext) {
    struct Case {
        int position;
        bool ios;
        const char* table;
        int panelFrame;
        bool startOver;
    };
    const Case cases[] = {
        {32, false, "between_complete", 2, true},
        {32, true, "between_complete", 1, true},
        {34, false, "between_win_extra", 2, false},
    };
    for (const Case& c : cases) {
        // Set before show(), because the platform selects the panel frame during the build: for
        // position 32, frame 1 on iOS and 2 otherwise.
        PC::IS_IOS = c.ios;
        show(c.position, true);
        SCOPED_TRACE(std::to_string(c.position) + (c.ios ? " ios" : " android"));
        EXPECT_EQ(screen->table()->symbolName(), c.table);
        EXPECT_EQ(screen->panel()->currentFrame(), c.panelFrame);
        EXPECT_TRUE(wired("crosspromo"));
        EXPECT_EQ(wired("between_fly.startgame"), c.startOver);
        // Stricter than an unwired check: these tables have no such node at all.
        EXPECT_EQ(part("between_fly.next"), nullptr);
        EXPECT_EQ(wired("between_fly.but_rate"), !c.ios);
        EXPECT_EQ(screen->table()->find<rt::Clip>("between_fly.submitscore.logo1")->currentFrame(),
                  c.ios ? 1 : 2);
    }
    // A loss on the last level gets the ordinary fail table; only a win there brings up the
    // complete one.
    show(32, false);
    EXPECT_EQ(screen->table()->symbolName(), "between_fail");
    EXPECT_EQ(screen->panel()->currentFrame(), 5);
}

TEST_F(PromezTest, TheLevelScoreBeginsWithPlusAndTheSubmitButtonShowsItsAnswer) {
    PC::LEVEL_SCORE = 5432;
    PC::SUM_SCORES = 123456;
    show(5, true).LEVEL_SCORE();
    auto* icon = screen->table()->find<rt::Clip>("between_fly.kubok_icon");
    EXPECT_EQ(icon->currentFrame(), 4);
    EXPECT_EQ(icon->find<rt::TextField>("levelscore")->text, "+5432");
    EXPECT_EQ(screen->table()->find<rt::TextField>("between_fly.totalscore")->text, "123456");

    auto* submit = screen->table()->find<rt::Clip>("between_fly.submitscore");
    // The frame follows the state of the request: 2 after a press, 3 after an error, 1 after a
    // success. The button takes a press again from frame 3, hence two events below.
    press(submit);
    EXPECT_EQ(submit->currentFrame(), 2);
    screen->SUBMIT_ERROR();
    EXPECT_EQ(submit->currentFrame(), 3);
    press(submit);
    screen->SUBMIT_SUCCESS();
    EXPECT_EQ(submit->currentFrame(), 1);
    EXPECT_EQ(events, (std::vector<std::string>{"SubmitScore", "SubmitScore"}));
}

TEST_F(PromezTest, ButtonsSendTheirEventsAndClickOnlyWhileTheShellListens) {
    show(5, true);
    // The flag mutes only the click. The press on next still sends its event, which is why
    // NextLevel heads the list below.
    PC::ZVUK_KLIKA = false;
    takeTrace();
    press(part("between_fly.next"));
    EXPECT_EQ(countTrace("sound click fx"), 0);
    PC::ZVUK_KLIKA = true;
    press(part("between_fly.restart"));
    press(part("between_fly.mainmenu"));
    press(part("between_fly.zqvuests"));
    // The earlier countTrace emptied the trace, so this counts just the three presses made since.
    EXPECT_EQ(countTrace("sound click fx"), 3);
    EXPECT_EQ(events,
              (std::vector<std::string>{"NextLevel", "RestartLevel", "GoTomenu", "GoToComics"}));

    show(32, true);
    // The same listeners keep recording across the rebuild, so the four earlier events are dropped
    // first.
    events.clear();
    press(part("between_fly.startgame"));
    EXPECT_EQ(events, std::vector<std::string>{"StartNewAfterEnd"});
}

TEST_F(PromezTest, TheTileIsFilledAtOnceThenEveryFiftyOneTicksWhileAWinShows) {
    // Set before show(), so the label can be checked straight after the build with no tick in
    // between.
    services->entry.label = "Another game";
    show(32, true);
    auto* label = screen->table()->find<rt::TextField>("crosspromo.morezqv_txt.lbl_name");
    EXPECT_EQ(label->text, "Another game");

    // The icon joins the entry after the build has filled the tile, so only a timed refresh can
    // place it: not by tick 50, but on tick 51.
    auto icon = std::make_shared<rt::Picture>(rt::Rect{-64, -64, 128, 128}, 0xff0000, "", "icon");
    services->entry.icon = icon;
    slots(50);
    EXPECT_EQ(icon->parent(), nullptr);
    slots(1);
    EXPECT_EQ(icon->parent(), screen->table()->lookup("crosspromo.img_container"));

    press(part("crosspromo"));
    EXPECT_EQ(services->opened, 1);

    // Closed, it refreshes nothing; a loss table has no tile to fill.
    screen->destroy();
    EXPECT_FALSE(screen->VIS());
    // Detaches the icon by hand, so a parent found after the next 60 ticks, more than one refresh
    // period, could only come from a refresh that was still running.
    icon->removeFromParent();
    slots(60);
    EXPECT_EQ(icon->parent(), nullptr);
}

TEST_F(PromezTest, WithoutAnEntryTheTileSaysItIsLoading) {
    // The first win has no tile; it is shown only to make the next one the second, which has.
    show(1, true);
    show(2, true);
    // One full refresh period passes, and an entry without a label must leave the loading text in
    // place.
    slots(51);
    EXPECT_EQ(
        screen->table()->find<rt::TextField>("between_fly.crosspromo.morezqv_txt.lbl_name")->text,
        "Loading...");
}

TEST_F(PromezTest, DestroyUnwiresTheControlsAndRemovesTheTable) {
    show(5, true).LEVEL_SCORE();
    // Holds the table past destroy(), so that its nodes can still be asked for their listeners.
    auto table = std::static_pointer_cast<rt::Clip>(screen->table()->shared());
    screen->destroy();
    EXPECT_EQ(screen->table(), nullptr);
    EXPECT_EQ(layer->numChildren(), 0);
    for (const char* path : {"between_fly.next", "between_fly.restart", "between_fly.mainmenu",
                             "between_fly.submitscore", "between_fly.zqvuests"})
        EXPECT_FALSE(table->lookup(path)->hasListener(rt::PointerEvent::DOWN)) << path;
}

}  // namespace
