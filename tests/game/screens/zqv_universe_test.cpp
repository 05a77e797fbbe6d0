// The series overlay on its own: the tile frame for the platform and the date flag, the
// countdown through both fades, and a destroy in the middle of a fade.
#include <gtest/gtest.h>

#include "game/screens/screen_fade.h"
#include "game/screens/zqv_universe.h"
#include "game/state/all_events.h"
#include "game/state/phisic_constants.h"
#include "screens_fixture.h"

namespace {

using game::PhisicConstants;
using game::ZQV_Universe;

// Each title carries its tile number, so a test can tell that a label came from the right entry,
// and `opened` keeps the tile numbers in the order their links were asked for.
class FakeServices : public game::UniverseServices {
  public:
    game::PromoEntry universe(int tile) override { return {"title " + std::to_string(tile), {}}; }
    void openUniverseLink(int tile) override { opened.push_back(tile); }
    bool dateFlag() override { return flag; }
    bool flag = false;
    std::vector<int> opened;
};

class UniverseTest : public screens_test::ScreensFixture {
  protected:
    std::unique_ptr<ZQV_Universe> open() {
        return std::make_unique<ZQV_Universe>(*layer, services);
    }
    int tilesFrame(const ZQV_Universe& overlay) {
        return overlay.clip()->find<rt::Clip>("zqv_all")->currentFrame();
    }
    // The overlay and the test share this object, so flag must be set before open(), and opened
    // can be read while the overlay lives.
    std::shared_ptr<FakeServices> services = std::make_shared<FakeServices>();
};

TEST_F(UniverseTest, TheTileFrameFollowsThePlatformAndTheDateFlag) {
    struct Case {
        bool ios, flag;
        int frame;
    };
    // Off iOS the tiles stand on frame 1 even with the flag raised. On iOS the flag decides: frame
    // 2 when true, 3 when false.
    for (const Case& c : {Case{false, true, 1}, Case{true, true, 2}, Case{true, false, 3}}) {
        PhisicConstants::IS_IOS = c.ios;
        services->flag = c.flag;
        auto overlay = open();
        EXPECT_EQ(tilesFrame(*overlay), c.frame) << c.ios << c.flag;
    }
}

TEST_F(UniverseTest, OpensThroughTwoFadesThenTheTilesOpenTheirLinksAndReturnClosesIt) {
    auto overlay = open();
    // The clip exists from the start but stays hidden through the first fade. At tick 10 it
    // appears and the arrival fade is laid; at tick 20 that fade is gone too.
    EXPECT_FALSE(overlay->clip()->visible);
    slots(10);
    EXPECT_TRUE(overlay->clip()->visible);
    ASSERT_NE(layer->find<rt::Clip>(game::ScreenFade::ARRIVAL), nullptr);
    slots(10);
    EXPECT_EQ(layer->find<rt::Clip>(game::ScreenFade::ARRIVAL), nullptr);
    EXPECT_EQ(overlay->clip()->find<rt::TextField>("zqv_all.bt_zqv_3.morezqv_txt.lbl_name")->text,
              "title 3");

    press(overlay->clip()->find<rt::DisplayObject>("zqv_all.bt_zqv_7"));
    EXPECT_EQ(services->opened, std::vector<int>{7});

    bool closed = false;
    overlay->listen(game::AllEvents::SMENA_GRAFIKI, this, [&](rt::Event&) { closed = true; });
    press(overlay->clip()->find<rt::DisplayObject>("returnmain"));
    press(overlay->clip()->find<rt::DisplayObject>("zqv_all.bt_zqv_7"));
    EXPECT_EQ(services->opened, std::vector<int>{7});  // nothing is live while it closes
    // Closing also takes two fades of ten ticks, so SMENA_GRAFIKI comes on the twentieth tick and
    // not on the nineteenth.
    slots(19);
    EXPECT_FALSE(closed);
    slots(1);
    EXPECT_TRUE(closed);
}

TEST_F(UniverseTest, DestroyDuringAFadeRemovesTheFadeAndTheClip) {
    auto overlay = open();
    // Stops inside the first fade, when both the fade and the still hidden clip have to be cleared
    // from the layer.
    slots(3);
    overlay->DESTROY();
    EXPECT_EQ(overlay->clip(), nullptr);
    EXPECT_EQ(layer->numChildren(), 0);
    // Runs on past the time both fades would have taken. There is nothing left to compare; the
    // ticks must simply pass without a leftover countdown reaching for the removed clip.
    slots(30);
}

}  // namespace
