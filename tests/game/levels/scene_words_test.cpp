// The words the scenes show, the hints' and the captions', are localised text clips that show
// the game's language when their picture comes up.

#include <gtest/gtest.h>

#include "game/levels/scene_factory.h"
#include "game/screens/localised_clips.h"
#include "game/state/phisic_constants.h"
#include "level_fixture.h"

namespace {

using game::PhisicConstants;

class SceneWordsTest : public levels_test::LevelFixture {
  protected:
    // A word clip names an action on its first frame, so the actions are registered before a test
    // makes a scene.
    SceneWordsTest() { game::registerScreenFrameActions(context().frameActions()); }

    // Pads the class number to two digits: 5 gives lvl_405 and 31 gives lvl_431.
    static std::string sceneSymbol(int classNumber) {
        return "lvl_4" + std::string(classNumber < 10 ? "0" : "") + std::to_string(classNumber);
    }

    // The word clip `words` of a parent on the frame it shows, in the language of the game.
    void expectWords(rt::Clip* parent, const std::string& symbol, int language) {
        // A failed ASSERT here leaves only this helper, and the calling test runs on. A caller
        // that uses the words clip afterwards must check it again for itself.
        ASSERT_NE(parent, nullptr) << symbol;
        auto* words = parent->find<rt::Clip>("words");
        ASSERT_NE(words, nullptr) << symbol;
        EXPECT_EQ(words->symbolName(), symbol);
        // Languages count from 0 and frames from 1, so language 3 must show frame 4. The clip must
        // also stand still there, or it would run on into the next language.
        EXPECT_EQ(words->currentFrame(), language + 1) << symbol;
        EXPECT_FALSE(words->isPlaying()) << symbol;
        ASSERT_NE(words->frameLabel(), nullptr) << symbol;
        EXPECT_FALSE(words->frameLabel()->empty()) << symbol;
    }
};

// Knows a word clip by the language action on its frame 1, whatever the symbol is called. A symbol
// with no actions on that frame is not localised.
bool localised(const rt::Symbol& symbol) {
    auto first = symbol.actions.find(1);
    return first != symbol.actions.end() &&
           std::find(first->second.begin(), first->second.end(), game::LANGUAGE_FRAME_ACTION) !=
               first->second.end();
}

// Language numbers from 0; the last, 15, asks for frame 16 of each word clip.
const int LANGUAGES[] = {0, 3, 11, 15};

TEST_F(SceneWordsTest, EachHintFrameShowsItsWordsInTheGamesLanguageInsideTheStrip) {
    for (int language : LANGUAGES) {
        // Set before the scene is made, because a word clip picks its frame when it comes up. The
        // value is static and outlives the scene, so each pass sets its own.
        PhisicConstants::LANGUAGE_GAME = language;
        for (int n = 1; n <= 35; ++n) {
            SCOPED_TRACE(sceneSymbol(n) + " in language " + std::to_string(language));
            auto scene = game::makeLevel(n, *layer);
            ASSERT_NE(scene, nullptr);
            auto* hint = clip(sceneSymbol(n) + ".hint");
            ASSERT_NE(hint, nullptr);
            EXPECT_EQ(hint->find<rt::Clip>("words"), nullptr) << "no words while the hint is off";
            // Frame 1 is the hint switched off, so words are looked for from frame 2 on.
            for (int f = 2; f <= hint->totalFrames(); ++f) {
                hint->gotoAndStop(f);
                // The symbol is numbered by the hint's frame, not by a count of hints: the first
                // hint of scene 5, on frame 2, is lvl_405_hint_w2.
                std::string symbol = sceneSymbol(n) + "_hint_w" + std::to_string(f);
                expectWords(hint, symbol, language);
                // The hint's own label is kept for the frame but says nothing.
                ASSERT_NE(hint->frameLabel(), nullptr);
                EXPECT_TRUE(hint->frameLabel()->empty());
                auto* words = hint->find<rt::Clip>("words");
                ASSERT_NE(words, nullptr);
                // Position and size are in the hint's own coordinates, so the strip runs from 0 to
                // the hint symbol's width and height wherever the hint stands on the stage.
                EXPECT_GE(words->x, 0);
                EXPECT_GE(words->y, 0);
                EXPECT_LE(words->x + words->symbol().width, hint->symbol().width) << symbol;
                EXPECT_LE(words->y + words->symbol().height, hint->symbol().height) << symbol;
            }
            scene->destroy();
        }
    }
    EXPECT_EQ(context().trace().errors(), 0);
}

TEST_F(SceneWordsTest, CaptionsShowTheirWordsInTheGamesLanguage) {
    struct Case {
        int classNumber;
        int sceneFrame;  // the scene frame that holds the caption
        const char* path;
        int frame;  // the caption clip's frame
        const char* symbol;
    };
    // The first two rows reach one word symbol from two frames of the same caption. In scene 20
    // the scene clip itself is the caption, so its scene frame and caption frame are equal and
    // each frame has its own words.
    const Case cases[] = {
        {14, 3, "lvl_414.her_toi.wasted", 2, "lvl_414_wasted_w"},
        {14, 3, "lvl_414.her_toi.wasted", 20, "lvl_414_wasted_w"},
        {18, 1, "lvl_418.oret", 2, "lvl_418_oret_w"},
        {20, 2, "lvl_420", 2, "lvl_420_w2"},
        {20, 3, "lvl_420", 3, "lvl_420_w3"},
        {20, 4, "lvl_420", 4, "lvl_420_w4"},
        {22, 1, "lvl_422.kingsmeh", 2, "lvl_422_kingsmeh_w"},
    };
    for (int language : LANGUAGES) {
        PhisicConstants::LANGUAGE_GAME = language;
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.symbol) + " in language " + std::to_string(language));
            auto scene = game::makeLevel(c.classNumber, *layer);
            ASSERT_NE(scene, nullptr);
            // The scene frame comes first: the caption is looked up among the children of the
            // frame shown, and its own frame can be set only once it is there.
            clip(sceneSymbol(c.classNumber))->gotoAndStop(c.sceneFrame);
            rt::Clip* caption = clip(c.path);
            ASSERT_NE(caption, nullptr);
            caption->gotoAndStop(c.frame);
            expectWords(caption, c.symbol, language);
            scene->destroy();
        }
    }
    EXPECT_EQ(context().trace().errors(), 0);
}

// A word left on a scene's picture or frame would show in English whatever the language.
TEST_F(SceneWordsTest, NoSceneSymbolDrawsWordsOfItsOwn) {
    const rt::AssetLibrary& assets = context().assets();
    int scenes = 0;
    for (const std::string& name : assets.symbolNames()) {
        if (name.rfind("lvl_4", 0) != 0) continue;
        const rt::Symbol& symbol = *assets.symbol(name);
        // A localised clip carries its words as frame labels by design, so only the other symbols
        // must have empty ones.
        if (localised(symbol)) continue;
        ++scenes;
        for (const auto& [frame, label] : symbol.labels)
            EXPECT_TRUE(label.empty()) << name << " frame " << frame << ": " << label;
        for (const rt::ChildDecl& child : symbol.children) {
            if (child.kind == rt::ChildKind::Picture) {
                EXPECT_TRUE(child.label.empty()) << name << ": " << child.label;
            }
        }
    }
    // Guards against a loop that matched nothing and so passed. The 35 scenes have a hint symbol
    // each besides their own, so the count must go beyond 35.
    EXPECT_GT(scenes, 35);
}

// On the desktop a pinch or a spread is the mouse wheel or Ctrl+drag: the hints that ask for
// two fingers say so on a second line, the same for every pinch and for every spread.
TEST_F(SceneWordsTest, TwoFingerHintsNameTheDesktopGestureInEveryLanguage) {
    const std::vector<std::vector<const char*>> gestures = {
        {"lvl_402_hint_w7", "lvl_409_hint_w2", "lvl_423_hint_w2", "lvl_426_hint_w4"},  // pinch
        {"lvl_405_hint_w3", "lvl_417_hint_w2", "lvl_425_hint_w2", "lvl_426_hint_w2"},  // spread
    };
    // Returns what follows the first line break of a label. A missing symbol, a missing label or a
    // label of one line gives an empty string, which then fails the search for the key name below.
    auto desktopLine = [&](const char* name, int frame) -> std::string {
        const rt::Symbol* symbol = context().assets().symbol(name);
        if (symbol == nullptr || symbol->labelAt(frame) == nullptr) return {};
        const std::string& label = *symbol->labelAt(frame);
        auto cut = label.find('\n');
        return cut == std::string::npos ? std::string() : label.substr(cut + 1);
    };
    // Reads the labels straight from the symbols, one frame per language, so no scene is made and
    // the language setting plays no part.
    for (int frame = 1; frame <= PhisicConstants::LANGUAGES; ++frame) {
        std::vector<std::string> lines;
        for (const auto& group : gestures) {
            std::string first = desktopLine(group.front(), frame);
            // The key is called Strg on German keyboards; either name is accepted on any frame.
            // The first symbol of a group sets the line that the rest of the group must repeat
            // exactly.
            EXPECT_TRUE(first.find("Ctrl") != std::string::npos ||
                        first.find("Strg") != std::string::npos)
                << group.front() << " frame " << frame << ": " << first;
            for (const char* name : group)
                EXPECT_EQ(desktopLine(name, frame), first) << name << " frame " << frame;
            lines.push_back(first);
        }
        // Entry 0 is the pinch line and entry 1 the spread line, in the order of the groups above.
        // They must differ, or the player could not tell the two gestures apart.
        EXPECT_NE(lines[0], lines[1]) << "frame " << frame;
    }
}

}  // namespace
