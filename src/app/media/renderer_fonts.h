#pragma once

#include <filesystem>
#include <map>
#include <stdexcept>
#include <string>
#include <utility>

struct _TTF_Font;
typedef struct _TTF_Font TTF_Font;

namespace app {

// A font file that is missing or unreadable; the message names the file.
class FontError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// The DejaVu faces from the system's font directory, opened once per pixel size.
class FontBook {
  public:
    static constexpr const char* REGULAR = "DejaVuSans.ttf";
    static constexpr const char* BOLD = "DejaVuSans-Bold.ttf";

    // Finds a font file in the system's font directories; throws FontError naming it.
    static std::filesystem::path locate(const std::string& fileName);

    // Throws FontError when a face cannot be found or opened.
    FontBook();
    FontBook(std::filesystem::path regular, std::filesystem::path bold);
    ~FontBook();
    FontBook(const FontBook&) = delete;
    FontBook& operator=(const FontBook&) = delete;

    // Never null: a face that once opened opens again at any size. Valid until the next call.
    TTF_Font* font(int pixelSize, bool bold);

  private:
    static constexpr std::size_t MAX_OPEN = 32;
    TTF_Font* open(const std::filesystem::path& file, int pixelSize);

    std::filesystem::path regular_;
    std::filesystem::path bold_;
    std::map<std::pair<int, bool>, TTF_Font*> open_;
};

}  // namespace app
