/*
 * Finds font files on disk and keeps them open by pixel size, weight and face for the code that
 * measures and draws text. The constructor opens one probe font per file, and faceFor() asks these
 * which face has a character. The caller passes that face to font(), which opens the font on first
 * use and keeps it in a bounded map. The probes stay outside that map, so asking about a glyph
 * never closes a font a caller holds.
 */
#include "app/media/renderer_fonts.h"

#include <SDL_ttf.h>

#include <cstdlib>
#include <iostream>
#include <vector>

namespace app {

namespace {

// The order is the search order: the user's own directories come first, so a copy there wins over
// the system's. They are left out when HOME is unset or empty.
std::vector<std::filesystem::path> fontDirs() {
    std::vector<std::filesystem::path> dirs;
    if (const char* home = std::getenv("HOME"); home != nullptr && *home != '\0') {
        dirs.emplace_back(std::filesystem::path(home) / ".local/share/fonts");
        dirs.emplace_back(std::filesystem::path(home) / ".fonts");
    }
    for (const char* dir :
         {"/usr/share/fonts/truetype/dejavu", "/usr/share/fonts/truetype/wqy",
          "/usr/share/fonts/opentype/noto", "/usr/share/fonts/TTF", "/usr/share/fonts/dejavu",
          "/usr/share/fonts/dejavu-sans-fonts", "/usr/share/fonts", "/usr/local/share/fonts"})
        dirs.emplace_back(dir);
    return dirs;
}

std::optional<std::filesystem::path> find(const std::string& fileName) {
    std::error_code ec;
    for (const auto& dir : fontDirs()) {
        auto candidate = dir / fileName;
        if (std::filesystem::is_regular_file(candidate, ec)) return candidate;
    }
    // Some systems sort the faces one folder deeper.
    for (const char* root : {"/usr/share/fonts", "/usr/local/share/fonts"}) {
        // A root that cannot be opened sets ec, which skips its loop; an error further in ends the
        // walk of that root only.
        std::filesystem::recursive_directory_iterator it(root, ec), end;
        for (; !ec && it != end; it.increment(ec))
            if (it->path().filename() == fileName) return it->path();
    }
    return std::nullopt;
}

std::optional<std::filesystem::path> wideOrSay() {
    auto wide = FontBook::locateWide();
    if (!wide)
        std::cerr << "pxm2: no font for Chinese, Japanese and Korean characters (install "
                  << FontBook::WIDE_FACES[0].package << "); they are drawn as boxes\n";
    return wide;
}

}  // namespace

std::filesystem::path FontBook::locate(const std::string& fileName) {
    if (auto found = find(fileName)) return *found;
    throw FontError("font " + fileName +
                    " not found in /usr/share/fonts (install fonts-dejavu-core)");
}

std::optional<std::filesystem::path> FontBook::locateWide() {
    for (const WideFace& face : WIDE_FACES)
        if (auto found = find(face.file)) return found;
    return std::nullopt;
}

// The files are located before the other constructor starts the font library, so a FontError from
// locate() leaves nothing to undo.
FontBook::FontBook() : FontBook(locate(REGULAR), locate(BOLD), wideOrSay()) {}

FontBook::FontBook(std::filesystem::path regular, std::filesystem::path bold,
                   std::optional<std::filesystem::path> wide)
    : regular_(std::move(regular)), bold_(std::move(bold)), wide_(std::move(wide)) {
    if (TTF_Init() != 0)
        throw FontError(std::string("cannot start the font library: ") + TTF_GetError());
    try {
        // Open them all now so that a broken file shows at start, not in the middle of a game.
        probeRegular_ = open(regular_, PROBE_PIXELS);
        probeBold_ = open(bold_, PROBE_PIXELS);
        if (wide_) probeWide_ = open(*wide_, PROBE_PIXELS);
    } catch (...) {
        // The destructor does not run when a constructor throws, so the probes opened so far are
        // closed here; the others are still null.
        for (TTF_Font* probe : {probeRegular_, probeBold_, probeWide_})
            if (probe != nullptr) TTF_CloseFont(probe);
        TTF_Quit();
        throw;
    }
}

FontBook::~FontBook() {
    // Fonts have to be closed while the library is still running, so TTF_Quit comes last.
    for (auto& [key, font] : open_)
        TTF_CloseFont(font);
    for (TTF_Font* probe : {probeRegular_, probeBold_, probeWide_})
        if (probe != nullptr) TTF_CloseFont(probe);
    TTF_Quit();
}

TTF_Font* FontBook::open(const std::filesystem::path& file, int pixelSize) {
    TTF_Font* font = TTF_OpenFont(file.c_str(), pixelSize);
    if (font == nullptr)
        throw FontError("cannot open the font " + file.string() + ": " + TTF_GetError());
    // Light hinting keeps the widths of words in step with their size, so that words laid out
    // at one size fit their box at any other.
    TTF_SetFontHinting(font, TTF_HINTING_LIGHT);
    return font;
}

TTF_Font* FontBook::font(int pixelSize, bool bold, Face face) {
    // Done before the key is made, so both faces share one entry when there is no wide file, and
    // wide_ is not dereferenced empty below.
    if (!wide_) face = Face::Main;
    auto key = std::make_tuple(pixelSize, bold, face);
    if (auto it = open_.find(key); it != open_.end()) return it->second;
    // A window resized by dragging asks for many sizes; the faces are cheap to open again.
    if (open_.size() >= MAX_OPEN) {
        for (auto& [held, opened] : open_)
            TTF_CloseFont(opened);
        open_.clear();
    }
    TTF_Font* font = open(face == Face::Wide ? *wide_ : bold ? bold_ : regular_, pixelSize);
    // The style stays with the opened font; bold is part of the key, so the plain wide font is a
    // separate one.
    if (face == Face::Wide && bold) TTF_SetFontStyle(font, TTF_STYLE_BOLD);
    open_.emplace(key, font);
    return font;
}

Face FontBook::faceFor(char32_t character, bool bold) {
    if (TTF_GlyphIsProvided32(bold ? probeBold_ : probeRegular_, character) != 0) return Face::Main;
    if (probeWide_ != nullptr && TTF_GlyphIsProvided32(probeWide_, character) != 0)
        return Face::Wide;
    return Face::Main;
}

}  // namespace app
