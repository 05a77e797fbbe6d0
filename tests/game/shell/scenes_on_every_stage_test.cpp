// Every scene on every screen shape: on each frame of its clip, each figure and each zone lies
// wholly on the stage and below the in-level bar (a part that spans the whole scene covers the
// whole play area instead), and each hint picture does too. On 1280x720 the scenes stay where
// they are drawn.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "game/levels/all_levels.h"
#include "game/levels/scene_factory.h"
#include "game/levels/scene_fit.h"
#include "game/screens/localised_clips.h"
#include "game/state/phisic_constants.h"
#include "game/state/state_fixture.h"
#include "runtime/clip.h"

namespace {

using game::PhisicConstants;
using game::levels::PLAY_AREA;

constexpr double kSlack = 1e-6;  // scaled positions are not always whole numbers

struct StageSize {
    int width, height;
};

rt::ContextOptions optionsFor(StageSize size) {
    rt::ContextOptions options = state_test::stateOptions();
    options.screenWidth = size.width;
    options.screenHeight = size.height;
    return options;
}

bool within(const rt::Rect& inner, const rt::Rect& outer) {
    return inner.x >= outer.x - kSlack && inner.y >= outer.y - kSlack &&
           inner.x + inner.width <= outer.x + outer.width + kSlack &&
           inner.y + inner.height <= outer.y + outer.height + kSlack;
}

std::string text(const rt::Rect& r) {
    return rt::formatNumber(r.x) + "," + rt::formatNumber(r.y) + " " + rt::formatNumber(r.width) +
           "x" + rt::formatNumber(r.height);
}

class ScenesOnEveryStage : public state_test::StateFixture,
                           public ::testing::WithParamInterface<StageSize> {
  protected:
    ScenesOnEveryStage() : StateFixture(optionsFor(GetParam())) {
        game::registerScreenFrameActions(context().frameActions());
        PhisicConstants::CHANGE_DIMENSIONS_IN_GAME(stage().fullScreenWidth,
                                                   stage().fullScreenHeight);
        layer = std::make_shared<rt::Container>("_camera");
        stage().addChild(layer);
        free = rt::Rect{0, barBottom(), stage().width(), stage().height() - barBottom()};
    }

    // The foot of the in-level bar, during play and beside the between-levels screen.
    double barBottom() {
        auto bar = rt::Clip::create(context().clips(), "menu_game");
        stage().addChild(bar);
        double bottom = 0;
        for (int frame :
             {PhisicConstants::RAZRESHENIE_EKRANA, 6 + PhisicConstants::RAZRESHENIE_EKRANA}) {
            bar->gotoAndStop(frame);
            auto bounds = bar->stageBounds();
            EXPECT_TRUE(bounds) << frame;
            if (bounds) bottom = std::max(bottom, bounds->y + bounds->height);
        }
        bar->removeFromParent();
        return bottom;
    }

    // Each figure and zone of the clip's current frame, and for the hint each of its pictures.
    void expectOnStage(rt::Clip& scene, const std::string& where) {
        area = areaOf(scene);
        drawing = {scene.x, scene.y, scene.symbol().width * scene.scaleX,
                   scene.symbol().height * scene.scaleY};
        for (const auto& child : scene.children()) {
            const std::string& name = child->name();
            if (name == game::AllLevels::MARGIN) continue;
            auto* hint = dynamic_cast<rt::Clip*>(child.get());
            if (name == "hint" && hint != nullptr) {
                for (int frame = 2; frame <= hint->totalFrames(); ++frame) {
                    hint->gotoAndStop(frame);
                    expectWithin(*hint, where + " hint frame " + std::to_string(frame));
                }
                hint->gotoAndStop(1);
                continue;
            }
            expectWithin(*child, where);
        }
    }

    // Every part that the node draws, one by one. A part as large as the scene (its backdrop,
    // a picture of the whole scene's moment, the zone of the whole scene) reaches under the bar
    // and past the stage's foot: it must cover the whole play area instead. A part parked
    // wholly outside the scene's drawing (as the scene of the frogs hides the other-coloured
    // frog far to the left) is out of sight and not part of the scene's picture.
    void expectWithin(const rt::DisplayObject& node, const std::string& where) {
        if (!node.visible) return;
        if (auto own = node.contentRect()) {
            rt::Point a = node.localToGlobal({own->x, own->y});
            rt::Point b = node.localToGlobal({own->x + own->width, own->y + own->height});
            rt::Rect part{std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x),
                          std::abs(b.y - a.y)};
            if (part.width >= area.width - kSlack && part.height >= area.height - kSlack) {
                EXPECT_TRUE(within(area, part)) << where << ": " << node.name() << " " << text(part)
                                                << " misses part of " << text(area);
            } else if (meets(part, drawing)) {
                EXPECT_TRUE(within(part, free)) << where << ": " << node.name() << " lies at "
                                                << text(part) << ", outside " << text(free);
            }
        }
        if (auto* container = dynamic_cast<const rt::Container*>(&node))
            for (const auto& child : container->children())
                expectWithin(*child, where);
    }

    static bool meets(const rt::Rect& a, const rt::Rect& b) {
        return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height &&
               b.y < a.y + a.height;
    }

    // The scene's play area on the stage.
    rt::Rect areaOf(const rt::Clip& scene) const {
        return {scene.x + PLAY_AREA.x * scene.scaleX, scene.y + PLAY_AREA.y * scene.scaleY,
                PLAY_AREA.width * scene.scaleX, PLAY_AREA.height * scene.scaleY};
    }

    std::shared_ptr<rt::Container> layer;
    rt::Rect free;     // the stage below the bar
    rt::Rect area;     // the scene's play area on the stage
    rt::Rect drawing;  // the scene's own drawing on the stage
};

TEST_P(ScenesOnEveryStage, EveryFigureAndZoneLiesOnTheStageBelowTheBar) {
    for (int number = 1; number <= 35; ++number) {
        const std::string symbol =
            "lvl_4" + std::string(number < 10 ? "0" : "") + std::to_string(number);
        auto scene = game::makeLevel(number, *layer);
        ASSERT_NE(scene, nullptr) << symbol;
        auto* clip = layer->find<rt::Clip>(symbol);
        ASSERT_NE(clip, nullptr) << symbol;
        for (int frame = 1; frame <= clip->totalFrames(); ++frame) {
            clip->gotoAndStop(frame);
            expectOnStage(*clip, symbol + " frame " + std::to_string(frame));
        }
        // Where the drawing leaves the stage bare, the margin under it still fills the stage.
        if (auto* margin = clip->lookup(game::AllLevels::MARGIN)) {
            EXPECT_EQ(clip->childAt(0), margin) << symbol;
            auto bounds = margin->stageBounds();
            ASSERT_TRUE(bounds) << symbol;
            EXPECT_TRUE(within(rt::Rect{0, 0, stage().width(), stage().height()}, *bounds))
                << symbol;
        } else {
            auto drawn = clip->lookup("back")->stageBounds();
            ASSERT_TRUE(drawn) << symbol;
            EXPECT_TRUE(within(rt::Rect{0, 0, stage().width(), stage().height()}, *drawn))
                << symbol << " leaves the stage bare without a margin";
        }
        scene->destroy();
        EXPECT_EQ(layer->numChildren(), 0) << symbol;
    }
}

// The default stage is 1280x720.
class ScenesAsDrawn : public state_test::StateFixture {
  protected:
    ScenesAsDrawn() {
        layer = std::make_shared<rt::Container>("_camera");
        stage().addChild(layer);
    }
    std::shared_ptr<rt::Container> layer;
};

TEST_F(ScenesAsDrawn, On1280x720EveryScenePositionIsAsDrawn) {
    ASSERT_EQ(stage().width(), 1280);
    ASSERT_EQ(stage().height(), 720);
    for (int number = 1; number <= 35; ++number) {
        auto scene = game::makeLevel(number, *layer);
        ASSERT_NE(scene, nullptr) << number;
        auto* clip = dynamic_cast<rt::Clip*>(layer->childAt(0));
        ASSERT_NE(clip, nullptr) << number;
        EXPECT_EQ(clip->x, 0) << number;
        EXPECT_EQ(clip->y, 0) << number;
        EXPECT_EQ(clip->scaleX, 1) << number;
        EXPECT_EQ(clip->scaleY, 1) << number;
        EXPECT_EQ(clip->lookup(game::AllLevels::MARGIN), nullptr) << number;
        scene->destroy();
    }
}

INSTANTIATE_TEST_SUITE_P(EveryScreenShape, ScenesOnEveryStage,
                         ::testing::Values(StageSize{1024, 768}, StageSize{960, 640},
                                           StageSize{1280, 800}, StageSize{800, 480},
                                           StageSize{1280, 720}, StageSize{1136, 800}),
                         [](const ::testing::TestParamInfo<StageSize>& info) {
                             return "Screen" + std::to_string(info.param.width) + "_" +
                                    std::to_string(info.param.height);
                         });

}  // namespace
