/*
 * Checks the two ways to ask for a scene, by position and by class number, and the helpers that
 * turn a class number into a name and back. Position 1 plays class number 31, so the two
 * numberings must not be mixed. A number with no scene gives null, leaves the layer empty and logs
 * an error.
 */
#include "game/levels/scene_factory.h"

#include <gtest/gtest.h>

#include "game/state/phisic_constants.h"
#include "level_fixture.h"

namespace {

class SceneFactoryTest : public levels_test::LevelFixture {};

TEST_F(SceneFactoryTest, PositionOnePlaysLevel431) {
    auto scene = game::makeLevelAt(1, *layer);
    ASSERT_NE(scene, nullptr);
    EXPECT_NE(layer->lookup("lvl_431"), nullptr);
    scene->destroy();
    EXPECT_EQ(layer->numChildren(), 0);
    ASSERT_NE(game::makeLevel(31, *layer), nullptr);
}

TEST_F(SceneFactoryTest, NumbersWithoutASceneMakeNothingWithAMessage) {
    for (int number : {0, -1, 36, 1000}) {
        EXPECT_EQ(game::makeLevel(number, *layer), nullptr) << number;
        EXPECT_EQ(game::makeLevelAt(number, *layer), nullptr) << number;
    }
    EXPECT_EQ(layer->numChildren(), 0);
    EXPECT_GT(context().trace().errors(), 0);
}

TEST_F(SceneFactoryTest, ClassNamesAndNumbers) {
    EXPECT_EQ(game::levelClassName(1), "Level401");
    EXPECT_EQ(game::levelClassName(31), "Level431");
    EXPECT_EQ(game::levelClassNumber("Level431"), 31);
    EXPECT_EQ(game::levelClassNumber("Level405"), 5);
    // A bad name gives 0: 400 and 436 lie outside the range, others have the wrong length, case or
    // digits.
    for (const char* bad :
         {"Level400", "Level436", "Level4", "Level4311", "level431", "Level4x1", ""})
        EXPECT_EQ(game::levelClassNumber(bad), 0) << bad;
    EXPECT_TRUE(game::levelBuilt(31));
}

}  // namespace
