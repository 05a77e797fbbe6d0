/*
 * Checks the two helpers behind the promo tiles: fillPromoTile, which writes an entry's label and
 * icon into a tile and returns true only when it has placed an icon, and PromoRefresh, which
 * counts frames and tells when the next fill is due.
 */
#include "game/screens/promo_tiles.h"

#include <gtest/gtest.h>

#include "runtime/clip.h"
#include "screens_fixture.h"

namespace {

class PromoTilesTest : public screens_test::ScreensFixture {
  protected:
    static std::string label(rt::Clip& tile) {
        return tile.find<rt::TextField>("morezqv_txt.lbl_name")->text;
    }
    static int icons(rt::Clip& tile) {
        return tile.find<rt::Container>("img_container")->numChildren();
    }
};

TEST_F(PromoTilesTest, ShowsLoadingUntilTheEntryHasALabel) {
    auto tile = rt::Clip::create(context().clips(), "tile_promo");
    EXPECT_FALSE(game::fillPromoTile(tile.get(), {}));
    EXPECT_EQ(label(*tile), "Loading...");
    // The label changes and the result is still false, because the result reports the icon and not
    // the text.
    EXPECT_FALSE(game::fillPromoTile(tile.get(), {std::string("Puzzle Park"), nullptr}));
    EXPECT_EQ(label(*tile), "Puzzle Park");
    EXPECT_EQ(icons(*tile), 0);
}

TEST_F(PromoTilesTest, PlacesAnIconOnceAndTakesItFromTheTileThatHeldIt) {
    auto icon = std::make_shared<rt::Container>("MoreAppsBitmap1");
    auto oldTile = rt::Clip::create(context().clips(), "tile_promo");
    auto newTile = rt::Clip::create(context().clips(), "tile_promo");
    game::PromoEntry entry{std::string("Puzzle Park"), icon};

    EXPECT_TRUE(game::fillPromoTile(oldTile.get(), entry));
    EXPECT_FALSE(game::fillPromoTile(oldTile.get(), entry)) << "already there";
    EXPECT_EQ(icons(*oldTile), 1);

    // A node has one parent at a time, so placing the icon here takes it out of the old tile.
    EXPECT_TRUE(game::fillPromoTile(newTile.get(), entry));
    EXPECT_EQ(icons(*newTile), 1);
    EXPECT_EQ(icons(*oldTile), 0);
    // A null tile is accepted and reported as nothing placed.
    EXPECT_FALSE(game::fillPromoTile(nullptr, entry));
}

TEST(PromoRefresh, IsDueEveryFiftyOneFrames) {
    game::PromoRefresh refresh;
    std::vector<int> due;
    for (int frame = 1; frame <= 153; ++frame)
        if (refresh.tick()) due.push_back(frame);
    // The count starts afresh after each due frame: 51, 102 and 153 are one, two and three full
    // periods.
    EXPECT_EQ(due, (std::vector<int>{51, 102, 153}));
}

}  // namespace
