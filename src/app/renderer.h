#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>

#include "app/renderer_fonts.h"
#include "app/window_layout.h"
#include "runtime/display.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace app {

// Draws the display tree through an SDL renderer (the window's, or a software one into a
// picture): every visible node in order, with its position, scale and alpha. Pictures and clip
// boxes show their SVG drawing where they have one, else a filled rectangle, with their words
// over it; zones draw nothing.
class Renderer {
  public:
    static constexpr std::uint32_t STAGE_COLOR = 0xffffff;

    Renderer(SDL_Renderer* target, FontBook& fonts);
    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    // The bars around the stage black, the stage white, then the tree.
    void draw(const rt::Stage& stage, const Letterbox& box);

  private:
    // Where a node's own coordinates land in the target: target = origin + scale * local.
    struct Transform {
        double x = 0;
        double y = 0;
        double sx = 1;
        double sy = 1;
        double alpha = 1;
    };
    struct TextStyle {
        double size = 24;
        std::uint32_t color = 0;
        rt::TextAlign align = rt::TextAlign::Left;
        bool bold = false;
        bool middle = false;  // centred vertically in its rectangle
    };
    struct CachedText {
        SDL_Texture* texture = nullptr;
        int width = 0;
        int height = 0;
        std::uint64_t usedAt = 0;
    };
    struct CachedBitmap {
        std::weak_ptr<const rt::BitmapData> data;
        SDL_Texture* texture = nullptr;
    };

    void drawNode(const rt::DisplayObject& node, const Transform& parent);
    void drawLabelledBox(const rt::Rect& rect, std::uint32_t color, const std::string* label,
                         const TextStyle& style, const Transform& t);
    void fillRect(const rt::Rect& rect, const Transform& t, std::uint32_t color, double alpha);
    void outlineRect(const rt::Rect& rect, const Transform& t, std::uint32_t color, double alpha);
    void drawText(const std::string& text, const rt::Rect& rect, const Transform& t,
                  const TextStyle& style);
    void drawBitmap(const rt::Bitmap& bitmap, const Transform& t);
    // False when the drawing cannot be read (the caller draws the rectangle instead).
    bool drawDrawing(const std::string& file, const rt::Rect& rect, const Transform& t);
    const CachedText* textTexture(const std::string& text, int pixelSize, const TextStyle& style,
                                  int wrapWidth);
    void sweepCaches();

    SDL_Renderer* target_;
    FontBook& fonts_;
    std::uint64_t frame_ = 0;
    int targetWidth_ = 0;
    int targetHeight_ = 0;
    std::unordered_map<std::string, CachedText> texts_;
    std::unordered_map<std::string, CachedText> drawings_;
    std::map<const rt::BitmapData*, CachedBitmap> bitmaps_;
};

// Renders the stage at its own size into a picture and writes it as PNG; false with a reason.
bool saveStagePicture(const rt::Stage& stage, FontBook& fonts, const std::filesystem::path& file,
                      std::string& error);

}  // namespace app
