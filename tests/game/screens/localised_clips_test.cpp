/*
 * Checks clips whose frame follows the chosen language or the platform. The first test inspects
 * the symbols of the asset library directly; the others create clips after setting the static
 * language or platform flag and read the frame they stop on. Creation picks the frame, so a flag
 * changed later has no effect on a shown clip until relocalise() is called.
 */
#include "game/screens/localised_clips.h"

#include <gtest/gtest.h>

#include "game/state/phisic_constants.h"
#include "screens_fixture.h"

namespace {

using game::PhisicConstants;

class LocalisedClipsTest : public screens_test::ScreensFixture {};

// Every symbol whose frame 1 runs the language action is a text clip of the library.
std::vector<const rt::Symbol*> languageSymbols(const rt::AssetLibrary& assets) {
    std::vector<const rt::Symbol*> found;
    for (const auto& name : assets.symbolNames()) {
        const rt::Symbol* symbol = assets.symbol(name);
        // The action map is keyed by frame number, and a symbol without actions on frame 1 has no
        // entry for it.
        auto first = symbol->actions.find(1);
        if (first == symbol->actions.end()) continue;
        for (const auto& action : first->second)
            if (action == game::LANGUAGE_FRAME_ACTION) found.push_back(symbol);
    }
    return found;
}

TEST_F(LocalisedClipsTest, TextClipsHaveSeventeenStoppingFramesWithALabelPerLanguage) {
    auto symbols = languageSymbols(context().assets());
    ASSERT_FALSE(symbols.empty());
    for (const rt::Symbol* symbol : symbols) {
        SCOPED_TRACE(symbol->name);
        // The spare frame is the last one, after those of the languages, so its number is also the
        // frame count. It has to stop too, but needs no label.
        ASSERT_EQ(symbol->frames, game::TEXT_CLIP_SPARE_FRAME);
        for (int frame = 1; frame <= symbol->frames; ++frame)
            EXPECT_EQ(symbol->stops.count(frame), 1u) << "frame " << frame;
        // The tile label's words come from the link store; every other clip draws its own.
        if (symbol->name == "morezqv_txt") continue;
        for (int frame = 1; frame <= PhisicConstants::LANGUAGES; ++frame) {
            const std::string* label = symbol->labelAt(frame);
            ASSERT_NE(label, nullptr) << "frame " << frame;
            EXPECT_FALSE(label->empty()) << "frame " << frame;
        }
    }
}

TEST_F(LocalisedClipsTest, ANewTextClipShowsTheCurrentLanguage) {
    for (int language : {0, 1, 8, 11, 15}) {
        PhisicConstants::LANGUAGE_GAME = language;
        for (const rt::Symbol* symbol : languageSymbols(context().assets())) {
            auto clip = rt::Clip::create(context().clips(), *symbol);
            // Languages count from 0 and frames from 1, so language 8 shows frame 9 and 15 shows
            // frame 16.
            EXPECT_EQ(clip->currentFrame(), language + 1) << symbol->name;
            EXPECT_FALSE(clip->isPlaying());
        }
    }
    EXPECT_TRUE(takeTrace().empty()) << "no frame action is unknown";
}

TEST_F(LocalisedClipsTest, RelocalisingAShownClipFollowsTheLanguage) {
    auto clip = rt::Clip::create(context().clips(), "termsofuse_txt");
    ASSERT_EQ(clip->currentFrame(), 1);
    PhisicConstants::LANGUAGE_GAME = 7;
    EXPECT_EQ(clip->currentFrame(), 1) << "a shown clip keeps its frame until re-localised";
    game::relocalise(clip.get());
    EXPECT_EQ(clip->currentFrame(), 8);
    PhisicConstants::LANGUAGE_GAME = 0;
    game::relocalise(clip.get());
    EXPECT_EQ(clip->currentFrame(), 1);
    // A null clip is accepted, so callers may pass on a lookup that found nothing.
    game::relocalise(nullptr);
}

TEST_F(LocalisedClipsTest, LanguagePicturesGoStraightToTheirFrame) {
    auto lang = rt::Clip::create(context().clips(), "lang_btn");
    PhisicConstants::LANGUAGE_GAME = 15;
    game::showLanguageFrame(lang.get());
    EXPECT_EQ(lang->currentFrame(), 16);
    EXPECT_FALSE(lang->isPlaying());
}

TEST_F(LocalisedClipsTest, PlatformIconsShowTheAndroidFormOnAndroidOnly) {
    PhisicConstants::IS_IOS = false;
    // A fresh clip is created for each platform, because the form is chosen as the clip is built.
    EXPECT_EQ(rt::Clip::create(context().clips(), "btn_main_scores_icon3_21")->currentFrame(), 2);
    PhisicConstants::IS_IOS = true;
    EXPECT_EQ(rt::Clip::create(context().clips(), "btn_main_scores_icon3_21")->currentFrame(), 1);
}

}  // namespace
