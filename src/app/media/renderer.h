#pragma once

#include <cstdint>
#include <filesystem>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "app/media/renderer_fonts.h"
#include "app/media/sdl_handles.h"
#include "app/media/text_layout.h"
#include "app/media/window_layout.h"
#include "runtime/display.h"

namespace app {

// Draws the display tree through an SDL renderer (the window's, or a software one into a
// picture): every visible node in order, with its position, scale and alpha. Pictures and clip
// boxes show their SVG drawing where they have one, else a filled rectangle, with their words
// over it; zones draw nothing.
//
// A picture is made in two steps: prepare() works out what to draw, as a list of rectangles and
// textures, and tells whether it differs from the last picture drawn; drawPrepared() draws it.
// So a window can leave a picture that has not changed as it is.
class Renderer {
  public:
    static constexpr std::uint32_t STAGE_COLOR = 0xffffff;

    // pixels: the picture a software renderer draws into, when it is not a window's; opaque
    // fills are then written into it directly.
    Renderer(SDL_Renderer* target, FontBook& fonts, SDL_Surface* pixels = nullptr);
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    // Works out the picture of the stage in the box; true when it differs from the last one
    // drawn, or none has been drawn yet.
    bool prepare(const rt::Stage& stage, const Letterbox& box);
    // Draws the picture prepared last: the bars around the stage black, the stage white, the
    // tree over it. It does not present it.
    void drawPrepared();
    // Both.
    void draw(const rt::Stage& stage, const Letterbox& box);

    std::uint64_t picturesDrawn() const { return drawn_; }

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
    // A rectangle in target pixels.
    struct Area {
        float x = 0;
        float y = 0;
        float w = 0;
        float h = 0;
        bool operator==(const Area&) const = default;
    };
    // One thing to draw: a filled or outlined rectangle, or a texture copied into a rectangle.
    struct Step {
        enum class Kind : std::uint8_t { Fill, Outline, Copy };
        Kind kind = Kind::Fill;
        std::uint8_t r = 0, g = 0, b = 0;
        std::uint8_t a = 255;  // for a copy, the texture's alpha
        bool linear = false;   // a copy scaled smoothly
        std::uint8_t flip = 0;
        Area area;
        std::uint64_t texture = 0;  // the serial of the texture; no two textures share one
        SDL_Texture* source = nullptr;
        bool operator==(const Step&) const = default;
    };
    // Hashes and compares a cache key through a view of it, so a lookup makes no key.
    template <class View>
    struct ByView {
        using is_transparent = void;
        static const View& viewOf(const View& key) { return key; }
        template <class Key>
        static View viewOf(const Key& key) {
            return key.view();
        }
        template <class Key>
        std::size_t operator()(const Key& key) const {
            return viewOf(key).hash();
        }
        template <class A, class B>
        bool operator()(const A& a, const B& b) const {
            return viewOf(a) == viewOf(b);
        }
    };
    static std::size_t hashKey(std::string_view text, std::initializer_list<std::size_t> parts);
    // The words of a text texture and what shapes them: the box and size they are laid out
    // in, in the node's own units (a 64th), and the pixel size the size is drawn at. Text is a
    // string to keep, a string view to look up.
    template <class Text>
    struct TextKeyOf {
        Text text;
        int pixels = 0;
        std::uint32_t color = 0;
        bool bold = false;
        rt::TextAlign align = rt::TextAlign::Left;
        std::int64_t size = 0;
        std::int64_t width = 0;
        std::int64_t height = 0;
        TextKeyOf<std::string_view> view() const {
            return {text, pixels, color, bold, align, size, width, height};
        }
        bool operator==(const TextKeyOf&) const = default;
        std::size_t hash() const {
            return hashKey(text,
                           {static_cast<std::size_t>(pixels), color, bold,
                            static_cast<std::size_t>(align), static_cast<std::size_t>(size),
                            static_cast<std::size_t>(width), static_cast<std::size_t>(height)});
        }
    };
    using TextKeyView = TextKeyOf<std::string_view>;
    using TextKey = TextKeyOf<std::string>;
    // A drawing rasterised at a size in target pixels.
    template <class Text>
    struct DrawingKeyOf {
        Text file;
        int width = 0;
        int height = 0;
        DrawingKeyOf<std::string_view> view() const { return {file, width, height}; }
        bool operator==(const DrawingKeyOf&) const = default;
        std::size_t hash() const {
            return hashKey(file,
                           {static_cast<std::size_t>(width), static_cast<std::size_t>(height)});
        }
    };
    using DrawingKeyView = DrawingKeyOf<std::string_view>;
    using DrawingKey = DrawingKeyOf<std::string>;
    // A texture of words or of a drawing; a drawing that cannot be read has none.
    struct CachedText {
        TextureHandle texture;
        int width = 0;
        int height = 0;
        std::uint64_t serial = 0;
        std::uint64_t usedAt = 0;
        double margin = 0;  // words: kept free on either side, in the node's units
    };
    struct CachedBitmap {
        std::weak_ptr<const rt::BitmapData> data;
        TextureHandle texture;
        std::uint64_t serial = 0;
    };

    void addNode(const rt::DisplayObject& node, const Transform& parent);
    void addLabelledBox(const rt::Rect& rect, std::uint32_t color, const std::string* label,
                        const TextStyle& style, const Transform& t);
    void addRect(Step::Kind kind, const rt::Rect& rect, const Transform& t, std::uint32_t color,
                 double alpha);
    void addText(const std::string& text, const rt::Rect& rect, const Transform& t,
                 const TextStyle& style);
    void addBitmap(const rt::Bitmap& bitmap, const Transform& t);
    // False when the drawing cannot be read (the caller adds the rectangle instead).
    bool addDrawing(const std::string& file, const rt::Rect& rect, const Transform& t);
    // A texture (its serial and itself) copied into the area.
    void addCopy(const Area& area, double alpha, bool linear, std::uint8_t flip,
                 std::uint64_t texture, SDL_Texture* source);
    const CachedText* textTexture(const TextKeyView& key);
    // The lines of a layout drawn at a pixel size, each aligned in the widest.
    SurfaceHandle drawLines(const TextLayout& layout, int pixels, bool bold, std::uint32_t color,
                            rt::TextAlign align);
    void drawStep(const Step& step);
    void fillBars();
    // The pixels the target draws into, where they can be reached (SDL's software renderer).
    SDL_Surface* directPixels() const;
    bool fillDirectly(const Step& step);
    void sweepCaches();

    SDL_Renderer* target_;
    FontBook& fonts_;
    SDL_Surface* pixels_;
    SDL_Surface* direct_ = nullptr;  // while a picture is drawn
    std::uint64_t frame_ = 0;
    std::uint64_t serials_ = 0;
    std::uint64_t drawn_ = 0;
    int targetWidth_ = 0;
    int targetHeight_ = 0;
    Area stageArea_;
    std::vector<Step> steps_;
    // What the last drawn picture was made of, to tell whether the next one differs.
    std::vector<Step> shown_;
    Area shownStage_;
    int shownWidth_ = -1;
    int shownHeight_ = -1;
    std::unordered_map<TextKey, CachedText, ByView<TextKeyView>, ByView<TextKeyView>> texts_;
    std::unordered_map<DrawingKey, CachedText, ByView<DrawingKeyView>, ByView<DrawingKeyView>>
        drawings_;
    std::unordered_map<const rt::BitmapData*, CachedBitmap> bitmaps_;
};

// Renders the stage at its own size into a picture and writes it as PNG; false with a reason.
bool saveStagePicture(const rt::Stage& stage, FontBook& fonts, const std::filesystem::path& file,
                      std::string& error);

}  // namespace app
