/*
 * Exercises the level selection through a real MainMenu placed on the fixture's layer. A test sets
 * the static game state, opens the selection at a position, lets the arrival fade run out where it
 * needs live controls, then presses nodes and advances frames. Results are read from the view's
 * counters and clips, from the order of symbols on the layer, and from the event types gathered in
 * a shared list. Opening clears that list and the trace, so state must be set before the opening
 * and events counted after it. The last tests overlap page slides with departures and removals.
 */
#include "game/screens/level_select.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "game/screens/main_menu.h"
#include "game/state/all_events.h"
#include "game/state/phisic_constants.h"
#include "runtime/context.h"
#include "screens_fixture.h"

namespace {

using game::AllEvents;
using game::LevelSelect;
using game::MainMenu;
using PC = game::PhisicConstants;

// Supplies the services the menu needs for construction. It returns fixed identifiers and empty
// tile entries, because no test here looks at the main screen's tiles or settings.
class QuietServices : public game::MainMenuServices {
  public:
    void Privacy_Main_Menu_Function() override {}
    std::string RETURN_USERID() override { return "user"; }
    std::string RETURN_DEVICEID() override { return "device"; }
    game::PromoEntry moreApps(int) override { return {}; }
    void openMoreAppsLink(int) override {}
};

class LevelSelectTest : public screens_test::ScreensFixture {
  protected:
    LevelSelectTest() {
        menu = std::make_shared<MainMenu>(*layer, std::make_shared<QuietServices>());
        for (const char* type :
             {AllEvents::VYBOR_UROVNIA, AllEvents::CLEAR, AllEvents::SUBMIT_SCORE,
              AllEvents::SHOW_ACHIEVEMENTS, AllEvents::GOTOCOMICS})
            menu->listen(type, this, [this](rt::Event& event) { sent.push_back(event.type()); });
    }

    const LevelSelect& view() const { return menu->levelSelect(); }
    // Leaves the screen at the start of its arrival fade. The trace and the event list are emptied
    // after the build, so later counts cover only what the test itself causes.
    void open(int position) {
        menu->SELECT_LEVEL_MENU(position);
        takeTrace();
        sent.clear();
    }
    // Runs the arrival to its end, after which the arrows, the return button and the level buttons
    // listen. Tests that press those need this rather than open().
    void openAndArrive(int position) {
        open(position);
        slots(PC::FADES_TIME);
    }
    rt::DisplayObject* node(const std::string& path) const {
        return view().select() != nullptr ? view().select()->lookup(path) : nullptr;
    }
    // Gives -1 for a missing node or one that is not a clip, so a wrong path fails a comparison
    // instead of dereferencing null.
    int frame(const std::string& path) const {
        auto* clip = dynamic_cast<rt::Clip*>(node(path));
        return clip != nullptr ? clip->currentFrame() : -1;
    }
    // Tells only that a press is listened for, not that it has an effect: after the arrival locked
    // level buttons are wired too, and buttonLive() tells them apart.
    bool wired(rt::DisplayObject* n) const {
        return n != nullptr && n->hasListener(rt::PointerEvent::DOWN);
    }
    bool wired(const std::string& path) const { return wired(node(path)); }
    // Looks in the current page only. While a slide runs, the buttons of the incoming page have to
    // be reached through levels2().
    rt::DisplayObject* level(int i) const {
        return view().levels() != nullptr ? view().levels()->lookup("lev" + std::to_string(i))
                                          : nullptr;
    }
    // The page clips that lie on the layer.
    std::vector<rt::DisplayObject*> pages() const {
        std::vector<rt::DisplayObject*> found;
        for (const auto& child : layer->children())
            if (child->symbolName() == "levels1") found.push_back(child.get());
        return found;
    }
    std::vector<std::string> layerSymbols() const {
        std::vector<std::string> names;
        for (const auto& child : layer->children())
            names.push_back(child->symbolName());
        return names;
    }

    std::shared_ptr<MainMenu> menu;
    std::vector<std::string> sent;
};

// In these rows a page holds eight positions and nine frames: the frame is 9 * (page - 1) plus the
// number of live buttons. With 9 opened, position 9 gives page 2 and frame 9 + 1 = 10; with 12
// opened, position 20 gives page 3, no live button and frame 18. Position 0 falls on page 1, and
// 33 and 35 on page 4.
struct PageCase {
    int opened;
    int position;
    int page;
    int frame;
    int live;  // the first `live` buttons take a choice
};

TEST_F(LevelSelectTest, OpensOnThePageOfThePositionWithItsFrameAndLiveButtons) {
    const PageCase cases[] = {
        {1, 1, 1, 1, 1},    {9, 9, 2, 10, 1},   {32, 32, 4, 35, 8}, {32, 1, 1, 8, 8},
        {12, 20, 3, 18, 0}, {20, 33, 4, 27, 0}, {20, 35, 4, 27, 0}, {5, 0, 1, 5, 5},
        {16, 16, 2, 17, 8}, {17, 17, 3, 19, 1}, {24, 25, 4, 27, 0}, {25, 25, 4, 28, 1},
    };
    for (const PageCase& c : cases) {
        SCOPED_TRACE("opened " + std::to_string(c.opened) + " at " + std::to_string(c.position));
        PC::OPENED_LEVELS = c.opened;
        openAndArrive(c.position);
        EXPECT_EQ(view().SNOS(), c.page);
        EXPECT_EQ(menu->SNOS(), c.page);
        ASSERT_NE(view().levels(), nullptr);
        EXPECT_EQ(view().levels()->currentFrame(), c.frame);
        EXPECT_EQ(view().levels()->x, LevelSelect::X_LEV);
        EXPECT_EQ(view().levels()->y, LevelSelect::Y_LEV);
        for (int i = 1; i <= 8; ++i) {
            EXPECT_EQ(view().buttonLive(i), i <= c.live) << "button " << i;
            EXPECT_EQ(level(i)->buttonMode, i <= c.live) << "hand cursor " << i;
            EXPECT_TRUE(wired(level(i))) << "every button listens " << i;
        }
        // An arrow shows frame 2 at the end of the row of pages it points to and frame 1
        // elsewhere, so on pages 2 and 3 both show 1.
        EXPECT_EQ(frame("nav_left"), c.page == 1 ? 2 : 1);
        EXPECT_EQ(frame("nav_right"), c.page == 4 ? 2 : 1);
        EXPECT_EQ(pages().size(), 1u);
    }
}

// The comparisons are strict, so boxes that merely share an edge do not overlap: one from 0 to 10
// and one from 10 to 20 pass.
bool overlap(const rt::Rect& a, const rt::Rect& b) {
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height &&
           b.y < a.y + a.height;
}

// On every stage shape the page keeps its place and grows with the stage; the controls lie on
// the stage, apart from each other and from the page, and together fill most of it.
TEST_F(LevelSelectTest, EveryStageShapeShowsThePageAtItsPlaceAndTheControlsAroundIt) {
    const std::pair<double, double> stages[] = {{1024, 768}, {960, 640},  {1280, 800},
                                                {800, 480},  {1280, 720}, {1136, 800}};
    const char* controls[] = {"returnmain", "nav_left",  "nav_right", "level_ex3",
                              "level_ex2",  "level_ex4", "sound2",    "kubok",
                              "show_ach",   "zqvuests",  "clear",     "totalscore"};
    PC::OPENED_LEVELS = 12;
    for (auto [width, height] : stages) {
        rt::StageSpace space = rt::stageSpaceFor(width, height);
        SCOPED_TRACE(std::to_string(space.aspectClass));
        // The aspect class is set before each opening, so that the screen is built for the stage
        // shape under test.
        PC::RAZRESHENIE_EKRANA = space.aspectClass;
        openAndArrive(12);
        rt::Clip* page = view().levels();
        ASSERT_NE(page, nullptr);
        EXPECT_EQ(page->x, LevelSelect::X_LEV);
        EXPECT_EQ(page->y, LevelSelect::Y_LEV);
        EXPECT_EQ(page->scaleX, page->scaleY);
        if (width == 800) {
            EXPECT_EQ(page->scaleX, 1.0) << "the smallest stage: as drawn";
        } else {
            EXPECT_GT(page->scaleX, 1.15) << "a larger stage: a larger page";
        }

        std::vector<std::pair<std::string, rt::Rect>> boxes;
        auto pageBox = page->stageBounds();
        ASSERT_TRUE(pageBox);
        boxes.emplace_back("levels1", *pageBox);
        for (const char* name : controls) {
            rt::DisplayObject* control = node(name);
            ASSERT_NE(control, nullptr) << name;
            auto box = control->stageBounds();
            ASSERT_TRUE(box) << name;
            boxes.emplace_back(name, *box);
        }
        // Grows into the smallest rectangle around all the boxes. It starts as the page's box, so
        // the first pass of the loop leaves it unchanged.
        rt::Rect all = boxes.front().second;
        for (std::size_t i = 0; i < boxes.size(); ++i) {
            const auto& [name, box] = boxes[i];
            EXPECT_GE(box.x, 0) << name;
            EXPECT_GE(box.y, 0) << name;
            EXPECT_LE(box.x + box.width, width) << name;
            EXPECT_LE(box.y + box.height, height) << name;
            for (std::size_t j = i + 1; j < boxes.size(); ++j)
                EXPECT_FALSE(overlap(box, boxes[j].second)) << name << " " << boxes[j].first;
            // The right and bottom edges are taken before x and y move. Computed afterwards, they
            // would mix the new origin with the old size and come out too small.
            double right = std::max(all.x + all.width, box.x + box.width);
            double bottom = std::max(all.y + all.height, box.y + box.height);
            all.x = std::min(all.x, box.x);
            all.y = std::min(all.y, box.y);
            all.width = right - all.x;
            all.height = bottom - all.y;
        }
        EXPECT_GE(all.width, 0.9 * width);
        EXPECT_GE(all.height, 0.8 * height);

        // A page sliding in shows as large as the one it replaces.
        const double scale = page->scaleX;
        press(node("nav_right"));
        ASSERT_NE(view().levels2(), nullptr);
        EXPECT_EQ(view().levels2()->scaleX, scale);
        slots(10);
        // After ten frames the incoming clip has become levels(), so this checks that the handover
        // keeps its scale as well.
        EXPECT_EQ(view().levels()->scaleX, scale);
    }
}

TEST_F(LevelSelectTest, ThePageLiesAboveTheArrivalFadeAndTheRestWaitsForIt) {
    PC::CURRENT_LEVEL = 0;
    // A value the arrival has to replace. It still stands one frame before the fade ends and
    // becomes 1 on the last frame, which dates the change exactly.
    PC::ANDROID_BACK = -1;
    open(1);
    EXPECT_EQ(PC::CURRENT_LEVEL, 1);
    // The list runs from the bottom to the top of the layer: the page is added after the fade and
    // so is not covered by it.
    EXPECT_EQ(layerSymbols(),
              (std::vector<std::string>{"menu_selectlevel", "fade_out", "levels1"}));
    for (const char* path : {"sound2", "kubok", "show_ach", "zqvuests"})
        EXPECT_TRUE(wired(path)) << path;
    for (const char* path : {"returnmain", "clear", "nav_left", "nav_right"})
        EXPECT_FALSE(wired(path)) << path;
    EXPECT_FALSE(wired(level(1)));
    menu->clickRetMain();
    EXPECT_EQ(view().otchet(), PC::FADES_TIME) << "the back key waits for the arrival";
    slots(PC::FADES_TIME - 1);
    EXPECT_EQ(PC::ANDROID_BACK, -1);
    slots(1);
    EXPECT_EQ(layerSymbols(), (std::vector<std::string>{"menu_selectlevel", "levels1"}));
    for (const char* path : {"returnmain", "clear", "nav_left", "nav_right"})
        EXPECT_TRUE(wired(path)) << path;
    EXPECT_TRUE(wired(level(1)));
    EXPECT_EQ(PC::ANDROID_BACK, 1);
}

// Holds the state before the build and the frames expected from it. Ten keys open level_ex3, a sum
// of 300000 opens level_ex4 (299999 does not), and losing every level opens level_ex2. An open
// button shows frame 2; a closed one shows 1, or 3 for level_ex2.
struct ExtraCase {
    int keys;
    int sum;
    bool lostAll;
    int ex3;
    const char* medals;
    int ex4;
    int ex2;
};

TEST_F(LevelSelectTest, ExtraPositionsOpenByKeysLossesAndScoreSum) {
    const ExtraCase cases[] = {
        {0, 0, false, 1, "0/10", 1, 3},       {7, 299999, false, 1, "7/10", 1, 3},
        {10, 300000, true, 2, "10/10", 2, 2}, {10, 0, false, 2, "10/10", 1, 3},
        {9, 400000, true, 1, "9/10", 2, 2},
    };
    for (const ExtraCase& c : cases) {
        SCOPED_TRACE("keys " + std::to_string(c.keys) + " sum " + std::to_string(c.sum));
        PC::KEYS_SUMMA = c.keys;
        PC::SUM_SCORES = c.sum;
        PC::LOOSE_EVERY_LEVEL = c.lostAll;
        open(1);
        EXPECT_EQ(frame("level_ex3"), c.ex3);
        EXPECT_EQ(view().select()->find<rt::TextField>("level_ex3.medals")->text, c.medals);
        // Unlike the eight level buttons, a closed extra button has no listener. An open one has
        // it from the build, before the arrival ends.
        EXPECT_EQ(wired("level_ex3"), c.ex3 == 2);
        EXPECT_EQ(frame("level_ex4"), c.ex4);
        EXPECT_EQ(wired("level_ex4"), c.ex4 == 2);
        EXPECT_EQ(frame("level_ex2"), c.ex2);
        EXPECT_EQ(wired("level_ex2"), c.ex2 == 2);
        EXPECT_EQ(view().select()->find<rt::TextField>("totalscore")->text, std::to_string(c.sum));
        EXPECT_EQ(view().select()->find<rt::TextField>("totalscore2")->text, std::to_string(c.sum));
    }
}

TEST_F(LevelSelectTest, AChoiceLeavesForItsPositionExactlyTenTicksLater) {
    PC::OPENED_LEVELS = 12;
    openAndArrive(12);
    // Position 12 lies on page 2, whose buttons stand for 9 to 16. Button 5 means 13, beyond the
    // 12 opened; button 3 means 11 and is accepted.
    press(level(5));
    EXPECT_EQ(view().otchet(), 0) << "a locked button does nothing";
    press(level(3));
    EXPECT_EQ(PC::CURRENT_LEVEL, 11);
    EXPECT_EQ(PC::ANDROID_BACK, -1);
    // The departure counts from 810 to 800, the ten frames of the fade. The event goes out on the
    // frame that reaches the lower number.
    EXPECT_EQ(view().otchet(), 810);
    // The count covers both presses, so the single click also shows that the locked button made no
    // sound.
    EXPECT_EQ(countTrace("sound click fx"), 1);
    ASSERT_NE(view().fade(), nullptr);
    EXPECT_EQ(view().fade()->symbolName(), "fade_in");
    for (const char* path : {"returnmain", "clear", "nav_right", "sound2", "kubok", "zqvuests"})
        EXPECT_FALSE(wired(path)) << path;
    press(level(1));
    EXPECT_EQ(PC::CURRENT_LEVEL, 11) << "nothing is live while leaving";
    slots(PC::FADES_TIME - 1);
    EXPECT_TRUE(sent.empty());
    slots(1);
    EXPECT_EQ(sent, (std::vector<std::string>{AllEvents::VYBOR_UROVNIA}));
    EXPECT_TRUE(menu->IS_SELECT_MENU()) << "the view stays until the shell removes it";
    slots(30);
    EXPECT_EQ(sent.size(), 1u);
}

// All three conditions are met before each opening so that every extra button is wired. The
// presses come during the arrival, so a choice made then must replace the arrival's countdown with
// the departure's.
TEST_F(LevelSelectTest, ExtraPositionsLeaveWithTheirNumbers) {
    struct Case {
        const char* button;
        int position;
        int pressFrame;
    };
    for (Case c : {Case{"level_ex3", 33, 3}, Case{"level_ex2", 34, 4}, Case{"level_ex4", 35, 3}}) {
        SCOPED_TRACE(c.button);
        PC::KEYS_SUMMA = 10;
        PC::SUM_SCORES = 300000;
        PC::LOOSE_EVERY_LEVEL = true;
        open(1);
        sent.clear();
        press(node(c.button));
        EXPECT_EQ(PC::CURRENT_LEVEL, c.position);
        EXPECT_EQ(frame(c.button), c.pressFrame);
        slots(PC::FADES_TIME);
        EXPECT_EQ(sent, (std::vector<std::string>{AllEvents::VYBOR_UROVNIA}));
    }
}

TEST_F(LevelSelectTest, PositionThirtyFourActsOnlyWhileEveryLevelStaysLost) {
    PC::LOOSE_EVERY_LEVEL = true;
    openAndArrive(1);
    // The button was wired while the flag was true. Clearing the flag afterwards leaves the
    // listener in place, so the press itself has to test it again.
    PC::LOOSE_EVERY_LEVEL = false;
    press(node("level_ex2"));
    EXPECT_EQ(PC::CURRENT_LEVEL, 1);
    EXPECT_EQ(view().otchet(), 0);
}

TEST_F(LevelSelectTest, SlidingRightFromPageThreeMovesBothClipsForTenTicks) {
    PC::OPENED_LEVELS = 32;
    openAndArrive(20);
    // Kept because levels() names the incoming page once the slide ends. The outgoing clip leaves
    // the layer on the tenth tick, so this pointer is read only up to the ninth.
    rt::DisplayObject* old = view().levels();
    press(node("nav_right"));
    EXPECT_EQ(view().SNOS(), 4);
    EXPECT_EQ(view().perenos(), 1);
    EXPECT_EQ(view().napr(), -1);
    EXPECT_EQ(frame("nav_right"), 2) << "the new page is the last";
    EXPECT_EQ(frame("nav_left"), 1);
    EXPECT_EQ(countTrace("sound click fx"), 1);
    ASSERT_NE(view().levels2(), nullptr);
    // The new page starts 1000 to the right of its place at 150, and both clips move by 100 a
    // tick. After three ticks the old one is at -150 and the new one at 850.
    EXPECT_EQ(view().levels2()->x, 1150);
    EXPECT_EQ(view().levels2()->currentFrame(), 35);
    EXPECT_EQ(pages().size(), 2u);
    for (int tick = 1; tick <= 9; ++tick) {
        slots(1);
        EXPECT_EQ(old->x, 150 - 100 * tick);
        EXPECT_EQ(view().levels2()->x, 1150 - 100 * tick);
    }
    slots(1);
    EXPECT_EQ(view().perenos(), 0);
    EXPECT_EQ(view().levels2(), nullptr);
    EXPECT_EQ(pages().size(), 1u);
    EXPECT_EQ(view().levels()->x, 150);
    EXPECT_EQ(view().levels()->currentFrame(), 35);
    EXPECT_EQ(frame("nav_left"), 1);
    EXPECT_EQ(frame("nav_right"), 2);
    // Page 4 starts after position 24, so its second button chooses 26. This shows that the new
    // page's buttons work once the slide is over.
    press(level(2));
    EXPECT_EQ(PC::CURRENT_LEVEL, 26);
}

TEST_F(LevelSelectTest, SlidingLeftToPageOneStartsAtMinusEightFiftyAndGreysTheLeftArrow) {
    PC::OPENED_LEVELS = 32;
    openAndArrive(9);
    press(node("nav_left"));
    EXPECT_EQ(view().SNOS(), 1);
    EXPECT_EQ(view().napr(), 1);
    EXPECT_EQ(frame("nav_right"), 1);
    // The mirror of a slide to the right: 150 - 1000 = -850, and ten steps of +100 bring the page
    // to 150.
    EXPECT_EQ(view().levels2()->x, -850);
    EXPECT_EQ(frame("nav_left"), 2);
    slots(10);
    EXPECT_EQ(view().levels()->x, 150);
    EXPECT_EQ(view().levels()->currentFrame(), 8);
    EXPECT_EQ(frame("nav_right"), 1);
}

TEST_F(LevelSelectTest, DuringASlideLevelButtonsAndArrowsDoNothingButTheRestStaysLive) {
    PC::OPENED_LEVELS = 32;
    PC::KEYS_SUMMA = 10;
    openAndArrive(9);
    press(node("nav_right"));
    EXPECT_EQ(frame("nav_right"), 3) << "its press animation; no arrow returns to frame 1";
    slots(3);
    press(node("nav_right"));
    press(node("nav_left"));
    EXPECT_EQ(view().SNOS(), 3) << "arrows wait for the slide";
    // Both clips are tried, since the outgoing page is still current and the incoming one already
    // lies on the layer. Neither may start a departure.
    for (rt::Clip* page : {view().levels(), view().levels2()})
        for (int i = 1; i <= 8; ++i)
            press(page->lookup("lev" + std::to_string(i)));
    EXPECT_EQ(view().otchet(), 0) << "level buttons are dead during the slide";
    press(node("kubok"));
    press(node("zqvuests"));
    press(node("clear"));
    press(node("show_ach"));
    // The events follow the order of the presses, each sent once, while the slide still has seven
    // ticks to run.
    EXPECT_EQ(sent, (std::vector<std::string>{AllEvents::SUBMIT_SCORE, AllEvents::GOTOCOMICS,
                                              AllEvents::CLEAR, AllEvents::SHOW_ACHIEVEMENTS}));
    bool sound = PC::SOUND;
    press(node("sound2"));
    EXPECT_NE(PC::SOUND, sound);
    EXPECT_EQ(frame("sound2"), PC::SOUND ? 1 : 2);
    press(node("level_ex3"));
    EXPECT_EQ(PC::CURRENT_LEVEL, 33) << "the extra positions stay live";
}

TEST_F(LevelSelectTest, TheAchievementsButtonSendsOnceUntilRearmed) {
    openAndArrive(1);
    press(node("show_ach"));
    press(node("show_ach"));
    EXPECT_EQ(sent, (std::vector<std::string>{AllEvents::SHOW_ACHIEVEMENTS}));
    // The first press used up the permission and the second was dropped. This call grants it again
    // for one more press.
    menu->CHANGE_ACH_CAN();
    press(node("show_ach"));
    EXPECT_EQ(sent.size(), 2u);
    press(node("show_ach"));
    open(1);
    EXPECT_TRUE(view().ACH_CAN()) << "each build arms it";
}

TEST_F(LevelSelectTest, PlatformFramesOfTheScoreAndAchievementButtons) {
    // The two buttons mirror each other: kubok rests on 1 and plays from 3 on iOS, but rests on 2
    // and plays from 33 on Android; show_ach has these the other way round. The flag is set before
    // each opening because the frames are chosen in the build.
    for (bool ios : {false, true}) {
        SCOPED_TRACE(ios ? "ios" : "android");
        PC::IS_IOS = ios;
        open(1);
        EXPECT_EQ(frame("kubok"), ios ? 1 : 2);
        EXPECT_EQ(frame("show_ach"), ios ? 2 : 1);
        press(node("kubok"));
        EXPECT_EQ(frame("kubok"), ios ? 3 : 33);
        press(node("show_ach"));
        EXPECT_EQ(frame("show_ach"), ios ? 33 : 3);
    }
}

TEST_F(LevelSelectTest, ReturnLeavesForTheMainScreenAtFourHundred) {
    openAndArrive(1);
    press(node("returnmain"));
    EXPECT_EQ(PC::ANDROID_BACK, -1);
    // Ten frames above the mark at 400, where the menu removes the selection and builds the main
    // screen itself. No event to the shell is involved, unlike a level choice.
    EXPECT_EQ(view().otchet(), 410);
    slots(PC::FADES_TIME - 1);
    EXPECT_TRUE(menu->IS_SELECT_MENU());
    slots(1);
    EXPECT_FALSE(menu->IS_SELECT_MENU());
    EXPECT_NE(menu->table(), nullptr);
    EXPECT_EQ(menu->SNOS(), 0);
    EXPECT_EQ(layerSymbols(), (std::vector<std::string>{"menu_main", "fade_out"}));
}

TEST_F(LevelSelectTest, ClearingRefreshesThePageTheScoresAndTheScoreLevel) {
    PC::OPENED_LEVELS = 20;
    PC::SUM_SCORES = 300000;
    PC::KEYS_SUMMA = 10;
    openAndArrive(20);
    EXPECT_EQ(view().levels()->currentFrame(), 22);
    // The test zeroes the sum itself before the call; the clearing then has to bring the shown
    // texts and level_ex4 into line with it.
    PC::SUM_SCORES = 0;
    menu->REAL_CLEAR_DATA(1);
    EXPECT_EQ(PC::OPENED_LEVELS, 1);
    // The view stays on page 3. Its frame drops from 18 + 4, for positions 17 to 20, to 18 with no
    // button live.
    EXPECT_EQ(view().levels()->currentFrame(), 18);
    for (int i = 1; i <= 8; ++i)
        EXPECT_FALSE(view().buttonLive(i));
    EXPECT_EQ(view().select()->find<rt::TextField>("totalscore")->text, "0");
    EXPECT_EQ(view().select()->find<rt::TextField>("totalscore2")->text, "0");
    EXPECT_EQ(frame("level_ex4"), 1);
    EXPECT_FALSE(wired("level_ex4"));
    EXPECT_EQ(frame("level_ex3"), 2) << "the keys survive a clearing";
    EXPECT_TRUE(wired("level_ex3"));
}

// A slide and a departure in the same few ticks.

TEST_F(LevelSelectTest, ASlideAndAReturnInOneTickEndOnTheMainScreenWithNoPageLeft) {
    PC::OPENED_LEVELS = 32;
    openAndArrive(1);
    press(node("nav_right"));
    // Slide and departure start together and both need ten frames, so they end on the same one.
    // Whichever handler runs first, no page may be left on the layer beside the main screen.
    press(node("returnmain"));
    slots(PC::FADES_TIME);
    EXPECT_FALSE(menu->IS_SELECT_MENU());
    EXPECT_EQ(layerSymbols(), (std::vector<std::string>{"menu_main", "fade_out"}));
    slots(30);
    EXPECT_TRUE(pages().empty());
}

TEST_F(LevelSelectTest, ADepartureDuringASlideKeepsTheNewPageDeadAndUnderTheFade) {
    PC::OPENED_LEVELS = 32;
    openAndArrive(1);
    press(node("nav_right"));
    slots(3);
    press(node("returnmain"));
    // Three ticks and these seven complete the slide, while the departure has used seven of its
    // ten. The finished page must then stay below fade_in and get no listeners.
    slots(7);
    EXPECT_EQ(view().perenos(), 0) << "the slide has ended during the departure";
    EXPECT_EQ(layerSymbols(), (std::vector<std::string>{"menu_selectlevel", "levels1", "fade_in"}));
    for (int i = 1; i <= 8; ++i)
        EXPECT_FALSE(wired(level(i))) << i;
    press(level(1));
    EXPECT_EQ(PC::CURRENT_LEVEL, 1);
    slots(3);
    EXPECT_EQ(layerSymbols(), (std::vector<std::string>{"menu_main", "fade_out"}));
}

TEST_F(LevelSelectTest, AChoiceDuringASlideLeavesNothingBehindOnceTheShellRemovesTheMenu) {
    PC::OPENED_LEVELS = 32;
    PC::KEYS_SUMMA = 10;
    openAndArrive(1);
    // The shell removes the menus as soon as the choice is announced.
    menu->listen(AllEvents::VYBOR_UROVNIA, this, [this](rt::Event&) { menu->destroy(); });
    // With 0 the slide and the departure end on the same frame; with 4 the slide ends first, four
    // frames before the menu is removed.
    for (int delay : {0, 4}) {
        SCOPED_TRACE(delay);
        if (!menu->IS_SELECT_MENU()) openAndArrive(1);
        press(node("nav_right"));
        slots(delay);
        press(node("level_ex3"));
        slots(PC::FADES_TIME);
        EXPECT_FALSE(menu->IS_SELECT_MENU());
        EXPECT_TRUE(layer->children().empty());
        slots(30);
        EXPECT_TRUE(layer->children().empty());
    }
}

TEST_F(LevelSelectTest, RemovalDuringASlideStopsItAndARebuildShowsOnePage) {
    PC::OPENED_LEVELS = 32;
    openAndArrive(1);
    press(node("nav_right"));
    slots(2);
    menu->destroy();
    EXPECT_TRUE(layer->children().empty());
    EXPECT_EQ(PC::ANDROID_BACK, -1);
    slots(20);
    EXPECT_TRUE(layer->children().empty());
    openAndArrive(1);
    press(node("nav_right"));
    // Opens again over a running slide without a destroy() in between. The build has to drop both
    // old pages and stop the slide, or a second levels1 would remain.
    open(20);
    slots(30);
    EXPECT_EQ(layerSymbols(), (std::vector<std::string>{"menu_selectlevel", "levels1"}));
    EXPECT_EQ(view().SNOS(), 3);
}

}  // namespace
