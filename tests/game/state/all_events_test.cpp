/*
 * Checks the event type texts, event copying and dispatch, the terms-of-use path for each
 * language, and the rating page. The language and platform are static fields that the tests write
 * directly, and StateFixture resets the statics around each test so that no value carries over.
 * What the game does outwardly is read from the trace: takeTrace hands over the lines gathered so
 * far and empties it, so a test calls it once before the act to drop earlier lines.
 */
#include "game/state/all_events.h"

#include "game/state/all_constants.h"
#include "game/state/phisic_constants.h"
#include "game/state/state_fixture.h"
#include "runtime/display.h"

namespace {

using game::AllEvents;
using state_test::StateFixture;

class AllEventsTest : public StateFixture {};

TEST_F(AllEventsTest, TypeTextsAreKeptAsTheyAre) {
    EXPECT_STREQ(AllEvents::GO_TO_MENU, "GoTomenu");
    EXPECT_STREQ(AllEvents::LOOSE, "Loose");
    EXPECT_STREQ(AllEvents::GOTOCOMICS, "GoToComics");
    EXPECT_STREQ(AllEvents::BEZ_PROMEZ, "BezPromez");
}

TEST_F(AllEventsTest, CopyKeepsTypeAndFlags) {
    AllEvents win(AllEvents::WIN);
    auto copy = win.clone();
    // The cast shows that the clone is a whole AllEvents and not just its base event.
    EXPECT_NE(dynamic_cast<AllEvents*>(copy.get()), nullptr);
    EXPECT_EQ(copy->type(), "Win");
    EXPECT_FALSE(copy->bubbles());
    EXPECT_FALSE(copy->cancelable());
    EXPECT_EQ(win.toString(),
              R"([AllEvents type="Win" bubbles=false cancelable=false eventPhase=0])");
}

TEST_F(AllEventsTest, EachDispatchIsTracedAndReachesOnlyListenersOfThatObject) {
    auto scene = std::make_shared<rt::Container>("scene");
    auto parent = std::make_shared<rt::Container>("parent");
    parent->addChild(scene);
    int heard = 0;
    parent->listen(AllEvents::WIN, this, [&](rt::Event&) { ++heard; });
    takeTrace();
    AllEvents win(AllEvents::WIN);
    scene->dispatch(win);
    EXPECT_EQ(heard, 0);  // the game's events do not bubble
    // The line is there although no listener ran: the trace records the dispatch, not the
    // delivery.
    EXPECT_EQ(takeTrace(), std::vector<std::string>{"event Win"});
}

TEST_F(AllEventsTest, TermsOfUseByLanguage) {
    // Of these numbers only 7, 11, 14 and 15 leave the plain path, and 14 and 15 share one page.
    const std::pair<int, const char*> cases[] = {
        {0, "/terms-of-use/"},    {7, "/terms-of-use-se/"}, {11, "/terms-of-use-ru/"},
        {12, "/terms-of-use/"},   {13, "/terms-of-use/"},   {14, "/terms-of-use-zh/"},
        {15, "/terms-of-use-zh/"}};
    for (const auto& [language, path] : cases) {
        game::PhisicConstants::LANGUAGE_GAME = language;
        EXPECT_EQ(game::All_Constants::RETURN_TERM_OF_USE(),
                  game::All_Constants::TERMS_HOST + path);
    }
    EXPECT_FALSE(game::All_Constants::FACEBOOK_LINK.has_value());
    EXPECT_FALSE(game::All_Constants::TWITTER_LINK.has_value());
}

TEST_F(AllEventsTest, RatingPageOnlyOnAndroid) {
    takeTrace();
    game::PhisicConstants::IS_IOS = true;
    game::SocialThings::MAKE_RAITING();
    EXPECT_TRUE(takeTrace().empty());
    // Only the flag differs between the two calls, so IS_IOS alone decides between no trace and
    // one url line.
    game::PhisicConstants::IS_IOS = false;
    game::SocialThings::MAKE_RAITING();
    EXPECT_EQ(takeTrace(), std::vector<std::string>{"url market://details?id=com.zqv.pxm2"});
    EXPECT_FALSE(game::SocialThings::RET_DID_RATING());
}

}  // namespace
