/*
 * Checks how text is split into font runs and laid out in lines, on the asset library's own texts
 * and on small cases written by hand. libraryTexts gathers the library's non-empty texts with
 * their boxes, and two tests run over that list, adding each failure to one report so that a
 * single run shows them all. decode and tokens cut text into words apart from the layout code, and
 * wordsKept uses them to compare a text with its laid-out lines. The fixture loads the library
 * once for its tests, while the last test builds its own font book without a wide face.
 */
#include <SDL_ttf.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <sstream>

#include "app/media/text_layout.h"
#include "runtime/assets.h"

namespace {

// Kana and ideographs, where a line may break between two characters (the test's own list).
bool chineseOrJapanese(char32_t c) {
    // Hangul lies outside these ranges, so wordsKept reports a Korean word that is parted. The
    // full-width forms are inside, so a break beside a mark such as ？ is accepted.
    return (c >= 0x3000 && c <= 0x30ff) || (c >= 0x3400 && c <= 0x9fff) ||
           (c >= 0xff00 && c <= 0xffef);
}

// The loop has no step of its own: nextCharacter moves the offset on, and must do so for malformed
// bytes too, or the loop would not end.
std::u32string decode(std::string_view text) {
    std::u32string out;
    for (std::size_t at = 0; at < text.size();)
        out.push_back(app::nextCharacter(text, at));
    return out;
}

std::vector<std::u32string> tokens(std::string_view text) {
    std::vector<std::u32string> out;
    std::u32string current;
    for (char32_t c : decode(text)) {
        // Runs of blanks give no empty token, so spaces dropped at a line break make no difference
        // to the comparison. The ideographic space U+3000 is not a separator here and stays part
        // of its word.
        if (c == ' ' || c == '\t' || c == '\n') {
            if (!current.empty()) out.push_back(current);
            current.clear();
        } else {
            current.push_back(c);
        }
    }
    if (!current.empty()) out.push_back(current);
    return out;
}

// Empty when the lines hold the text's words in order and each word that they part is parted
// next to a Chinese or Japanese character; else what is wrong.
std::string wordsKept(std::string_view text, const std::vector<std::string>& lines) {
    std::vector<std::u32string> words = tokens(text);
    // The pieces of each line, with whether a piece ends its line.
    std::vector<std::pair<std::u32string, bool>> pieces;
    // An empty line, as between two line breaks, adds no pieces, so wordsKept does not notice
    // blank lines gained or lost.
    for (const auto& line : lines) {
        auto parts = tokens(line);
        for (std::size_t i = 0; i < parts.size(); ++i)
            pieces.emplace_back(parts[i], i + 1 == parts.size());
    }
    // This index runs on across the words and is not reset, which is what makes the order of the
    // words count.
    std::size_t p = 0;
    for (const auto& word : words) {
        std::u32string built;
        // Takes pieces until they are as long as the word. For "ああああ。" on the lines "あああ" and
        // "あ。", the first piece gives 3 of 5 characters and ends its line, and the second
        // completes the word.
        while (p < pieces.size() && built.size() < word.size()) {
            if (!built.empty()) {
                // Neither string can be empty here: built was just tested, and tokens returns no
                // empty pieces.
                char32_t before = built.back(), after = pieces[p].first.front();
                if (!chineseOrJapanese(before) && !chineseOrJapanese(after))
                    return "a word is split across lines";
            }
            built += pieces[p].first;
            bool endsLine = pieces[p].second;
            ++p;
            // A piece shorter than its word is allowed only at the end of a line; anywhere else a
            // blank was put inside the word.
            if (built.size() < word.size() && !endsLine) return "a word is split on its line";
        }
        // Also catches two words run together: for "a b" laid out as "ab", built is already longer
        // than the first word.
        if (built != word) return "the lines do not hold the text's words";
    }
    if (p != pieces.size()) return "the lines hold more than the text";
    return "";
}

// A text of the asset library and the box the renderer lays it out in.
struct LibraryText {
    std::string where;
    std::string text;
    std::optional<rt::Rect> box;
    double size = 24;
};

// The box of a label comes from symbolTextBox and may be absent, while a child's text always has
// the child's rectangle. A picture's text size is worked out from its rectangle, the other sizes
// are stored.
std::vector<LibraryText> libraryTexts(const rt::AssetLibrary& library) {
    std::vector<LibraryText> texts;
    for (const auto& name : library.symbolNames()) {
        const rt::Symbol& symbol = *library.symbol(name);
        for (const auto& [frame, label] : symbol.labels)
            if (!label.empty())
                texts.push_back({name + " frame " + std::to_string(frame), label,
                                 app::symbolTextBox(symbol), symbol.textSize});
        for (const auto& child : symbol.children) {
            std::string where = name + " child " + child.name;
            if (child.kind == rt::ChildKind::Picture && !child.label.empty())
                texts.push_back({where, child.label, child.rect, app::pictureTextSize(child.rect)});
            if (child.kind == rt::ChildKind::Text && !child.text.empty())
                texts.push_back({where, child.text, child.rect, child.textSize});
        }
    }
    return texts;
}

// The library is static and shared by the tests, which only read it. The font book is an ordinary
// member, so each test gets a new one.
class TextLayoutTest : public ::testing::Test {
  protected:
    static void SetUpTestSuite() {
        library_ = new rt::AssetLibrary;
        library_->loadDirectory(PXM2_SOURCE_DIR "/assets");
    }
    static void TearDownTestSuite() {
        delete library_;
        library_ = nullptr;
    }

    static rt::AssetLibrary* library_;
    app::FontBook fonts_;
};

rt::AssetLibrary* TextLayoutTest::library_ = nullptr;

TEST_F(TextLayoutTest, EveryCharacterOfTheLibraryHasAGlyphInTheFacePickedForIt) {
    // Stops here because without a wide face the glyph check below would list characters only for
    // want of an installed font.
    ASSERT_TRUE(fonts_.hasWide()) << "no face for Chinese, Japanese and Korean is installed";
    auto texts = libraryTexts(*library_);
    // An empty or barely loaded library would otherwise pass, as the loops would find nothing
    // missing.
    ASSERT_GT(texts.size(), 1000u);
    std::set<std::pair<char32_t, bool>> missing;
    std::ostringstream report;
    for (const auto& text : texts)
        for (bool bold : {false, true})
            for (const app::TextRun& run : app::splitRuns(fonts_, text.text, bold))
                for (char32_t c :
                     decode(std::string_view(text.text).substr(run.begin, run.end - run.begin))) {
                    if (c == '\n') continue;
                    // The glyph index is 0 when the face lacks the character. Line breaks are
                    // skipped above because they are not drawn.
                    if (TTF_GlyphIsProvided32(fonts_.font(24, bold, run.face), c) != 0) continue;
                    // The set keeps the report short: a character is listed once for each weight,
                    // with the first text that holds it.
                    if (missing.insert({c, bold}).second)
                        report << "U+" << std::hex << static_cast<std::uint32_t>(c) << std::dec
                               << (bold ? " bold" : "") << " in " << text.where << "\n";
                }
    EXPECT_TRUE(missing.empty()) << report.str();
}

TEST_F(TextLayoutTest, EveryTextOfTheLibraryFitsItsBoxWithItsWordsWhole) {
    std::ostringstream report;
    int checked = 0;
    for (const auto& text : libraryTexts(*library_)) {
        if (!text.box) continue;  // words on one line from the symbol's origin: no box to fit
        const rt::Rect& box = *text.box;
        app::TextLayout layout =
            app::layoutText(fonts_, text.text, text.size, false, box.width, box.height);
        ++checked;
        std::string where = text.where + " \"" + text.text + "\": ";
        // Fonts are measured at a whole pixel size while the layout's size may be fractional, so
        // the width is scaled afterwards: 100 measured at 17 pixels counts as about 102.4 at size
        // 17.4. The lower bound of 1 keeps the divisor from being 0.
        int pixels = std::max(1, static_cast<int>(std::lround(layout.size)));
        // The margin is taken off both sides for the width, but the height below is compared with
        // the whole box.
        double room = box.width - 2 * layout.margin;
        for (const auto& line : layout.lines) {
            double width = app::lineWidth(fonts_, line, pixels, false) * layout.size / pixels;
            if (width > room + 1e-9)
                report << where << "the line \"" << line << "\" is " << width << " wide in " << room
                       << "\n";
        }
        if (layout.height > box.height + 1e-9)
            report << where << layout.lines.size() << " lines are " << layout.height << " high in "
                   << box.height << "\n";
        if (!layout.fits) report << where << "does not fit\n";
        if (std::string why = wordsKept(text.text, layout.lines); !why.empty())
            report << where << why << "\n";
    }
    // Guards against a pass in which nearly all texts were skipped for having no box.
    EXPECT_GT(checked, 1000);
    EXPECT_EQ(report.str(), "");
}

TEST_F(TextLayoutTest, LinesBreakBetweenWordsAndAtLineBreaks) {
    int pixels = 24;
    auto width = [&](const char* line) { return app::lineWidth(fonts_, line, pixels, false); };
    // A box that holds "Social page" and its margins, not "Social page 1".
    double box = width("Social page") + 2 * app::textMargin(24, 200) + 2;
    // A boxWidth of 0 means no limit on the width, so only line breaks in the text part it. The
    // height passed below is 0 for the same reason.
    struct Case {
        const char* text;
        double boxWidth;
        std::vector<std::string> lines;
    };
    const Case cases[] = {
        {"Social page 1", box, {"Social page", "1"}},
        {"Social page 1", 0, {"Social page 1"}},
        {"one\ntwo", 0, {"one", "two"}},
        {"one\n\ntwo", 1000, {"one", "", "two"}},
        {"Social page   1", box, {"Social page", "1"}},  // the spaces at a break go
        {"", 100, {""}},
    };
    for (const Case& c : cases) {
        app::TextLayout layout = app::layoutText(fonts_, c.text, 24, false, c.boxWidth, 0);
        EXPECT_EQ(layout.lines, c.lines) << c.text;
        // Breaking at a space must be enough; the size may not shrink as well.
        EXPECT_EQ(layout.size, 24) << c.text;
    }
}

TEST_F(TextLayoutTest, AWordTooWideForItsBoxShrinksWhole) {
    // There is no place to break this word, so the size has to give way and the word stays on one
    // line.
    app::TextLayout layout = app::layoutText(fonts_, "Nutzungsbedingungen", 24, false, 120, 0);
    EXPECT_EQ(layout.lines, std::vector<std::string>{"Nutzungsbedingungen"});
    EXPECT_LT(layout.size, 24);
    EXPECT_TRUE(layout.fits);
    int pixels = static_cast<int>(std::lround(layout.size));
    EXPECT_LE(app::lineWidth(fonts_, "Nutzungsbedingungen", pixels, false) * layout.size / pixels,
              120 - 2 * layout.margin);

    // Lines higher than the box shrink too.
    app::TextLayout high = app::layoutText(fonts_, "one\ntwo\nthree", 24, false, 200, 40);
    // Three lines at 24 would take at least 72 of the 40 available.
    EXPECT_LT(high.size, 24);
    EXPECT_LE(high.height, 40);
    EXPECT_EQ(high.lines.size(), 3u);
}

TEST_F(TextLayoutTest, ChineseAndJapaneseBreakBetweenCharactersButNotBeforeClosingMarks) {
    // Room for four kana: the fifth character, a full stop, may not begin a line, so the
    // fourth kana goes with it.
    int four = app::lineWidth(fonts_, "ああああ", 24, false);
    // The extra 1 is slack for the four kana, far too little for a fifth character. The margins
    // are added after it, since they are not room for text.
    double box = four + 1;
    box += 2 * app::textMargin(24, box);
    app::TextLayout layout = app::layoutText(fonts_, "ああああ。", 24, false, box, 0);
    EXPECT_EQ(layout.lines, (std::vector<std::string>{"あああ", "あ。"}));
    EXPECT_TRUE(layout.wide);

    app::TextLayout long_ =
        app::layoutText(fonts_, "進行状況をすべて消しますか？", 24, false, box, 0);
    // Fourteen characters at about four a line need more than two lines.
    EXPECT_GT(long_.lines.size(), 2u);
    EXPECT_EQ(long_.size, 24) << "no need to shrink where any character may end a line";
    EXPECT_EQ(wordsKept("進行状況をすべて消しますか？", long_.lines), "");

    // Korean parts its words with spaces, and is broken only there.
    app::TextLayout korean =
        app::layoutText(fonts_, "모든 진행 상황을 지울까요?", 24, false, box, 0);
    EXPECT_GT(korean.lines.size(), 1u);
    // This is what proves the breaks fall at spaces, as wordsKept rejects a parted Hangul word.
    EXPECT_EQ(wordsKept("모든 진행 상황을 지울까요?", korean.lines), "");
}

TEST_F(TextLayoutTest, BrokenUtf8IsReadAsReplacementCharacters) {
    // A bad byte gives one U+FFFD each: the cut-off sequence after "a" has two bytes and yields
    // two. The third case is a complete sequence and must decode normally.
    const std::string cases[] = {"\xff", "a\xe3\x81", "\xe3\x81\x82", "\xc3"};
    const std::u32string expected[] = {U"\uFFFD", U"a\uFFFD\uFFFD", U"あ", U"\uFFFD"};
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        EXPECT_EQ(decode(cases[i]), expected[i]) << i;
        app::TextLayout layout = app::layoutText(fonts_, cases[i], 24, false, 100, 0);
        EXPECT_EQ(layout.lines.size(), 1u);
    }
}

TEST(WideFaceTest, WithoutAWideFaceEveryCharacterIsDrawnWithDejaVu) {
    app::FontBook fonts(app::FontBook::locate(app::FontBook::REGULAR),
                        app::FontBook::locate(app::FontBook::BOLD), std::nullopt);
    EXPECT_FALSE(fonts.hasWide());
    EXPECT_EQ(fonts.faceFor(U'設', false), app::Face::Main);
    auto runs = app::splitRuns(fonts, "設定 ok", false);
    // With a wide face the ideographs and "ok" could go to different faces; with only the main one
    // they must form a single run.
    ASSERT_EQ(runs.size(), 1u);
    app::TextLayout layout = app::layoutText(fonts, "設定 ok", 24, false, 300, 0);
    EXPECT_EQ(layout.lines, std::vector<std::string>{"設定 ok"});
    EXPECT_FALSE(layout.wide);
}

}  // namespace
