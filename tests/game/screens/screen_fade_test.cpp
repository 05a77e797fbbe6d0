/*
 * Checks the fade clip that ScreenFade lays over a layer: its length, its stop on the last frame,
 * its place on top without catching presses, and its replacement by the next one.
 */
#include "game/screens/screen_fade.h"

#include <gtest/gtest.h>

#include "game/state/phisic_constants.h"
#include "screens_fixture.h"

namespace {

class ScreenFadeTest : public screens_test::ScreensFixture {};

TEST_F(ScreenFadeTest, BothFadesLastTheFadeTimeAndStopOnTheirLastFrame) {
    for (const char* symbol : {game::ScreenFade::ARRIVAL, game::ScreenFade::DEPARTURE}) {
        SCOPED_TRACE(symbol);
        game::ScreenFade fade;
        fade.lay(*layer, symbol);
        ASSERT_NE(fade.clip(), nullptr);
        EXPECT_EQ(fade.clip()->totalFrames(), game::PhisicConstants::FADES_TIME);
        // The clip starts on frame 1, so it needs one tick fewer than its frame count: a ten-frame
        // clip reaches frame 10 after nine.
        slots(game::PhisicConstants::FADES_TIME - 1);
        EXPECT_EQ(fade.clip()->currentFrame(), game::PhisicConstants::FADES_TIME);
        EXPECT_FALSE(fade.clip()->isPlaying());
    }
}

TEST_F(ScreenFadeTest, LiesOnTopLetsPressesThroughAndIsReplacedNotStacked) {
    // Gives the press at (500, 400) something to hit beneath the fade.
    auto below = std::make_shared<rt::Shape>(rt::Rect{0, 0, 1280, 800}, 0x000000, 1, "below");
    layer->addChild(below);
    game::ScreenFade fade;
    fade.lay(*layer, game::ScreenFade::ARRIVAL);
    EXPECT_EQ(layer->childAt(layer->numChildren() - 1), fade.clip());
    EXPECT_EQ(rt::hitTarget(stage(), {500, 400}), below.get());

    fade.lay(*layer, game::ScreenFade::DEPARTURE);
    // The shape and one fade make two; a stacked second fade would make three.
    EXPECT_EQ(layer->numChildren(), 2);
    EXPECT_EQ(fade.clip()->symbolName(), "fade_in");
    fade.remove();
    EXPECT_EQ(layer->numChildren(), 1);
    EXPECT_EQ(fade.clip(), nullptr);
}

}  // namespace
