#include "app/media/text_layout.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <utility>

namespace app {

namespace {

constexpr double MIN_SIZE = 6;  // words are not shrunk below this
constexpr double SHRINK_STEP = 0.92;

struct Span {
    char32_t first;
    char32_t last;
};
// Kana, ideographs and their punctuation and full-width forms.
constexpr Span ANYWHERE[] = {{0x2E80, 0x2FDF}, {0x3000, 0x30FF},  {0x31F0, 0x31FF},
                             {0x3400, 0x4DBF}, {0x4E00, 0x9FFF},  {0xF900, 0xFAFF},
                             {0xFF00, 0xFFEF}, {0x20000, 0x2FFFF}};
// What may not begin a line (closing punctuation, small kana, the long vowel mark) or end one
// (opening punctuation).
constexpr std::u32string_view NO_LINE_START =
    U"、。，．・：；？！ー…‥）〕］｝〉》」』】〙〗〟’”"
    U"ぁぃぅぇぉっゃゅょゎァィゥェォッャュョヮヵヶ々"
    U")]},.:;!?%";
constexpr std::u32string_view NO_LINE_END = U"（〔［｛〈《「『【〘〖〝‘“([{";
// Marks after which a line of Chinese or Japanese reads best ending.
constexpr std::u32string_view PHRASE_END = U"、。，．：；？！）」』】・";
// A line ends at a strong break rather than a later one between characters, unless that
// leaves it shorter than this part of the box.
constexpr double STRONG_BREAK_ROOM = 0.5;

bool isSpace(char32_t c) {
    return c == ' ' || c == '\t';
}

// Whether a line may end between two characters that no space parts.
bool mayBreakBetween(char32_t before, char32_t after) {
    return (breaksAnywhere(before) || breaksAnywhere(after)) &&
           NO_LINE_START.find(after) == std::u32string_view::npos &&
           NO_LINE_END.find(before) == std::u32string_view::npos;
}

// Where a line may end, and where the next one then begins (past the spaces). A break at a
// space or after a mark that ends a phrase is a strong one, where a line reads best ending.
struct Break {
    std::size_t end;
    std::size_t next;
    bool strong = true;
};

// A line that fits, ending at a break.
struct Fitting {
    Break at{0, 0};
    double width = 0;
    bool found = false;
};

std::vector<Break> breaksOf(std::string_view paragraph) {
    std::vector<Break> breaks;
    char32_t before = 0;
    std::size_t lastInk = 0;  // the end of the last character that is no space
    for (std::size_t at = 0; at < paragraph.size();) {
        std::size_t start = at;
        char32_t c = nextCharacter(paragraph, at);
        if (isSpace(c)) {
            while (at < paragraph.size()) {
                std::size_t probe = at;
                if (!isSpace(nextCharacter(paragraph, probe))) break;
                at = probe;
            }
            breaks.push_back({start, at});
            before = ' ';
            continue;
        }
        if (before != 0 && !isSpace(before) && mayBreakBetween(before, c))
            breaks.push_back({start, start, PHRASE_END.find(before) != std::u32string_view::npos});
        before = c;
        lastInk = at;
    }
    breaks.push_back({lastInk, paragraph.size()});
    return breaks;
}

// Lines at one size; `fits` false when a word alone is too wide or the lines too high.
TextLayout breakLines(FontBook& fonts, std::string_view text, double size, bool bold, double width,
                      double height, double margin) {
    TextLayout layout;
    layout.size = size;
    layout.margin = margin;
    int pixels = std::max(1, static_cast<int>(std::lround(size)));
    double unit = size / pixels;  // the box's units per pixel measured
    double room = width > 0 ? width - 2 * margin : 0;
    for (const TextRun& run : splitRuns(fonts, text, bold))
        if (run.face == Face::Wide) layout.wide = true;
    auto emit = [&](std::string_view line, double lineWidth) {
        layout.lines.emplace_back(line);
        layout.widths.push_back(lineWidth);
    };
    auto measure = [&](std::string_view line) {
        return lineWidth(fonts, line, pixels, bold) * unit;
    };
    std::size_t from = 0;
    while (from <= text.size()) {
        std::size_t newline = std::min(text.find('\n', from), text.size());
        std::string_view paragraph = text.substr(from, newline - from);
        from = newline + 1;
        std::size_t before = layout.lines.size();
        std::vector<Break> breaks = breaksOf(paragraph);
        std::size_t start = 0;
        // The longest line that fits so far, and the longest that ends at a strong break.
        Fitting best, strong;
        for (std::size_t k = 0; k < breaks.size();) {
            const Break& at = breaks[k];
            if (at.end <= start) {
                ++k;
                continue;
            }
            std::string_view line = paragraph.substr(start, at.end - start);
            double w = measure(line);
            if (room <= 0 || w <= room) {
                best = {at, w, true};
                if (at.strong) strong = best;
                ++k;
            } else if (best.found) {
                if (!best.at.strong && strong.found && strong.width >= room * STRONG_BREAK_ROOM)
                    best = strong;
                // The candidates after it are tried again on the next line.
                emit(paragraph.substr(start, best.at.end - start), best.width);
                start = best.at.next;
                while (k > 0 && breaks[k - 1].end > start)
                    --k;
                best = strong = {};
            } else {
                layout.fits = false;  // one word, wider than the box
                emit(line, w);
                start = at.next;
                ++k;
            }
        }
        if (best.found) emit(paragraph.substr(start, best.at.end - start), best.width);
        if (layout.lines.size() == before) emit({}, 0);  // an empty line keeps its place
    }
    LineMetrics metrics = lineMetrics(fonts, pixels, bold, layout.wide);
    layout.lineSkip = metrics.skip * unit;
    layout.height = (static_cast<double>(layout.lines.size() - 1) * metrics.skip + metrics.ascent -
                     metrics.descent) *
                    unit;
    if (height > 0 && layout.height > height) layout.fits = false;
    return layout;
}

}  // namespace

char32_t nextCharacter(std::string_view text, std::size_t& at) {
    auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    unsigned char lead = byte(at);
    int more = lead < 0x80         ? 0
               : (lead >> 5) == 6  ? 1
               : (lead >> 4) == 14 ? 2
               : (lead >> 3) == 30 ? 3
                                   : -1;
    if (more < 0 || at + static_cast<std::size_t>(more) >= text.size()) {
        ++at;
        return more == 0 ? lead : 0xFFFD;
    }
    char32_t c = more == 0 ? lead : lead & (0x3F >> more);
    for (int k = 1; k <= more; ++k) {
        unsigned char next = byte(at + static_cast<std::size_t>(k));
        if ((next & 0xC0) != 0x80) {
            ++at;
            return 0xFFFD;
        }
        c = (c << 6) | (next & 0x3F);
    }
    at += static_cast<std::size_t>(more) + 1;
    return c;
}

bool breaksAnywhere(char32_t character) {
    return std::any_of(std::begin(ANYWHERE), std::end(ANYWHERE), [&](const Span& span) {
        return character >= span.first && character <= span.last;
    });
}

std::vector<TextRun> splitRuns(FontBook& fonts, std::string_view text, bool bold) {
    std::vector<TextRun> runs;
    for (std::size_t at = 0; at < text.size();) {
        std::size_t start = at;
        char32_t c = nextCharacter(text, at);
        // DejaVu has every ASCII character.
        Face face = c < 0x80 ? Face::Main : fonts.faceFor(c, bold);
        if (!runs.empty() && runs.back().face == face)
            runs.back().end = at;
        else
            runs.push_back({face, start, at});
    }
    return runs;
}

int lineWidth(FontBook& fonts, std::string_view line, int pixels, bool bold) {
    int total = 0;
    std::string part;
    for (const TextRun& run : splitRuns(fonts, line, bold)) {
        part.assign(line.substr(run.begin, run.end - run.begin));
        int w = 0;
        if (TTF_SizeUTF8(fonts.font(pixels, bold, run.face), part.c_str(), &w, nullptr) == 0)
            total += w;
    }
    return total;
}

LineMetrics lineMetrics(FontBook& fonts, int pixels, bool bold, bool wide) {
    TTF_Font* main = fonts.font(pixels, bold, Face::Main);
    LineMetrics metrics{TTF_FontAscent(main), TTF_FontDescent(main), TTF_FontLineSkip(main)};
    if (wide && fonts.hasWide()) {
        TTF_Font* other = fonts.font(pixels, bold, Face::Wide);
        metrics.ascent = std::max(metrics.ascent, TTF_FontAscent(other));
        metrics.descent = std::min(metrics.descent, TTF_FontDescent(other));
        metrics.skip = std::max(metrics.skip, TTF_FontLineSkip(other));
    }
    return metrics;
}

double textMargin(double size, double boxWidth) {
    // More than half a letter's height clears the drawn edge of a button.
    return std::min(std::clamp(size * 0.6, 3.0, 14.0), boxWidth * 0.12);
}

TextLayout layoutText(FontBook& fonts, std::string_view text, double size, bool bold, double width,
                      double height) {
    double margin = width > 0 ? textMargin(size, width) : 0;
    TextLayout layout = breakLines(fonts, text, size, bold, width, height, margin);
    while (!layout.fits && layout.size > MIN_SIZE) {
        double smaller =
            std::max(MIN_SIZE, std::floor(std::min(layout.size - 1, layout.size * SHRINK_STEP)));
        layout = breakLines(fonts, text, smaller, bold, width, height, margin);
    }
    return layout;
}

double pictureTextSize(const rt::Rect& rect) {
    return std::clamp(rect.height * 0.3, 12.0, 28.0);
}

std::optional<rt::Rect> symbolTextBox(const rt::Symbol& symbol) {
    if (symbol.box) return *symbol.box;
    rt::Rect area{0, 0, symbol.width, symbol.height};
    if (area.empty()) return std::nullopt;
    return area;
}

}  // namespace app
