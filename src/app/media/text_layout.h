#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/media/renderer_fonts.h"
#include "runtime/assets.h"
#include "runtime/geometry.h"

namespace app {

// The next character of UTF-8 text from byte `at`, which it moves past it; a byte that starts
// no character reads as U+FFFD.
char32_t nextCharacter(std::string_view text, std::size_t& at);

// Chinese and Japanese text has no spaces: a line may end between any two of its characters.
bool breaksAnywhere(char32_t character);

// Bytes [begin, end) of a text that one face draws.
struct TextRun {
    Face face = Face::Main;
    std::size_t begin = 0;
    std::size_t end = 0;
};
std::vector<TextRun> splitRuns(FontBook& fonts, std::string_view text, bool bold);

// How wide a line of words is at a pixel size, each run in its face.
int lineWidth(FontBook& fonts, std::string_view line, int pixels, bool bold);

// Where lines sit, in pixels, for the faces a text uses: the ascent above and descent (zero or
// less) below the baseline, and the distance from one baseline to the next.
struct LineMetrics {
    int ascent = 0;
    int descent = 0;
    int skip = 0;
};
LineMetrics lineMetrics(FontBook& fonts, int pixels, bool bold, bool wide);

// Words laid out in a box, in the box's own units. The same words in the same box always make
// the same lines, whatever size they are drawn at: the picture at another scale is this one
// scaled.
struct TextLayout {
    double size = 0;    // the size asked for, or smaller where a word or the lines did not fit
    double margin = 0;  // kept free inside the box on the left and the right
    bool wide = false;  // some characters are drawn with the wide face
    bool fits = true;   // false when even the smallest size overruns the box
    std::vector<std::string> lines;
    std::vector<double> widths;
    double lineSkip = 0;  // from one line's top to the next
    double height = 0;    // of all the lines
};

// The room kept free inside a box on either side of its words.
double textMargin(double size, double boxWidth);

// Lays out words in a box of width x height (0: no limit either way). Lines break at "\n",
// between words, and between the characters of Chinese and Japanese text (not before closing
// or after opening punctuation); a word is never split. Where a word is wider than the box
// less its margins, or the lines are higher than the box, the size shrinks until they fit.
TextLayout layoutText(FontBook& fonts, std::string_view text, double size, bool bold, double width,
                      double height);

// The size of a picture's words.
double pictureTextSize(const rt::Rect& rect);
// The box a symbol's words are laid out in: its drawing's box, else its area; none when it has
// neither (the words then run on one line from its origin).
std::optional<rt::Rect> symbolTextBox(const rt::Symbol& symbol);

}  // namespace app
