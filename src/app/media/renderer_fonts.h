#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <tuple>

struct _TTF_Font;
typedef struct _TTF_Font TTF_Font;

namespace app {

// A font file that is missing or unreadable; the message names the file.
class FontError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// Which face draws a character: DejaVu, or the face for the Chinese, Japanese and Korean
// characters that DejaVu lacks.
enum class Face : std::uint8_t { Main, Wide };

// The DejaVu faces and a face for Chinese, Japanese and Korean from the system's font
// directories, opened once per pixel size.
class FontBook {
  public:
    static constexpr const char* REGULAR = "DejaVuSans.ttf";
    static constexpr const char* BOLD = "DejaVuSans-Bold.ttf";
    // The faces with the Chinese, Japanese and Korean characters, the first found is used: the
    // smallest Debian package that has them all (fonts-wqy-microhei), then a larger one.
    struct WideFace {
        const char* file;
        const char* package;
    };
    static constexpr WideFace WIDE_FACES[] = {{"wqy-microhei.ttc", "fonts-wqy-microhei"},
                                              {"NotoSansCJK-Regular.ttc", "fonts-noto-cjk"}};

    // Finds a font file in the system's font directories; throws FontError naming it.
    static std::filesystem::path locate(const std::string& fileName);
    // The first of WIDE_FACES that is installed; none when there is none.
    static std::optional<std::filesystem::path> locateWide();

    // Throws FontError when a DejaVu face cannot be found or opened. Without a wide face it
    // says so on standard error and draws every character with DejaVu.
    FontBook();
    // wide: none draws every character with DejaVu.
    FontBook(std::filesystem::path regular, std::filesystem::path bold,
             std::optional<std::filesystem::path> wide = std::nullopt);
    ~FontBook();
    FontBook(const FontBook&) = delete;
    FontBook& operator=(const FontBook&) = delete;

    // Never null: a face that once opened opens again at any size. Valid until the next call.
    // The wide face has no bold form of its own: it is emboldened.
    TTF_Font* font(int pixelSize, bool bold, Face face = Face::Main);
    // The face that draws a character: DejaVu where it has the glyph, else the wide face where
    // that has it, else DejaVu (which draws a box).
    Face faceFor(char32_t character, bool bold);
    bool hasWide() const { return wide_.has_value(); }

  private:
    static constexpr std::size_t MAX_OPEN = 32;
    static constexpr int PROBE_PIXELS = 24;
    TTF_Font* open(const std::filesystem::path& file, int pixelSize);

    std::filesystem::path regular_;
    std::filesystem::path bold_;
    std::optional<std::filesystem::path> wide_;
    std::map<std::tuple<int, bool, Face>, TTF_Font*> open_;
    // Asked whether they have a glyph; opened for good, apart from the faces that draw.
    TTF_Font* probeRegular_ = nullptr;
    TTF_Font* probeBold_ = nullptr;
    TTF_Font* probeWide_ = nullptr;
};

}  // namespace app
