#include "app/media/renderer_fonts.h"

#include <SDL_ttf.h>

#include <array>
#include <cstdlib>
#include <vector>

namespace app {

namespace {

std::vector<std::filesystem::path> fontDirs() {
    std::vector<std::filesystem::path> dirs;
    if (const char* home = std::getenv("HOME"); home != nullptr && *home != '\0') {
        dirs.emplace_back(std::filesystem::path(home) / ".local/share/fonts");
        dirs.emplace_back(std::filesystem::path(home) / ".fonts");
    }
    for (const char* dir :
         {"/usr/share/fonts/truetype/dejavu", "/usr/share/fonts/TTF", "/usr/share/fonts/dejavu",
          "/usr/share/fonts/dejavu-sans-fonts", "/usr/share/fonts", "/usr/local/share/fonts"})
        dirs.emplace_back(dir);
    return dirs;
}

}  // namespace

std::filesystem::path FontBook::locate(const std::string& fileName) {
    std::error_code ec;
    for (const auto& dir : fontDirs()) {
        auto candidate = dir / fileName;
        if (std::filesystem::is_regular_file(candidate, ec)) return candidate;
    }
    // Some systems sort the faces one folder deeper.
    for (const char* root : {"/usr/share/fonts", "/usr/local/share/fonts"}) {
        std::filesystem::recursive_directory_iterator it(root, ec), end;
        for (; !ec && it != end; it.increment(ec))
            if (it->path().filename() == fileName) return it->path();
    }
    throw FontError("font " + fileName +
                    " not found in /usr/share/fonts (install fonts-dejavu-core)");
}

FontBook::FontBook() : FontBook(locate(REGULAR), locate(BOLD)) {}

FontBook::FontBook(std::filesystem::path regular, std::filesystem::path bold)
    : regular_(std::move(regular)), bold_(std::move(bold)) {
    if (TTF_Init() != 0)
        throw FontError(std::string("cannot start the font library: ") + TTF_GetError());
    try {
        // Open both now so that a broken file shows at start, not in the middle of a game.
        font(24, false);
        font(24, true);
    } catch (...) {
        for (auto& [key, font] : open_)
            TTF_CloseFont(font);
        TTF_Quit();
        throw;
    }
}

FontBook::~FontBook() {
    for (auto& [key, font] : open_)
        TTF_CloseFont(font);
    TTF_Quit();
}

TTF_Font* FontBook::open(const std::filesystem::path& file, int pixelSize) {
    TTF_Font* font = TTF_OpenFont(file.c_str(), pixelSize);
    if (font == nullptr)
        throw FontError("cannot open the font " + file.string() + ": " + TTF_GetError());
    return font;
}

TTF_Font* FontBook::font(int pixelSize, bool bold) {
    auto key = std::make_pair(pixelSize, bold);
    if (auto it = open_.find(key); it != open_.end()) return it->second;
    // A window resized by dragging asks for many sizes; the faces are cheap to open again.
    if (open_.size() >= MAX_OPEN) {
        for (auto& [held, face] : open_)
            TTF_CloseFont(face);
        open_.clear();
    }
    TTF_Font* font = open(bold ? bold_ : regular_, pixelSize);
    open_.emplace(key, font);
    return font;
}

}  // namespace app
