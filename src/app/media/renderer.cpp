#include "app/media/renderer.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <functional>

#include "runtime/clip.h"

namespace app {

namespace {

constexpr int MIN_TEXT_PIXELS = 4;  // smaller text is not readable; it is left out
constexpr int MAX_TEXT_PIXELS = 400;
constexpr std::uint64_t TEXT_CACHE_FRAMES = 120;  // textures unused this long are freed
// How far SDL may round a rectangle's edges when it fills it, in pixels: what is this far
// inside a rectangle is surely covered, what is this far outside surely is not.
constexpr float EDGE_SLACK = 2;

Uint8 alphaByte(double alpha) {
    return static_cast<Uint8>(std::lround(std::clamp(alpha, 0.0, 1.0) * 255));
}

SDL_Color toSdl(std::uint32_t rgb, double alpha) {
    return {static_cast<Uint8>(rgb >> 16), static_cast<Uint8>(rgb >> 8), static_cast<Uint8>(rgb),
            alphaByte(alpha)};
}

// A negative scale shows a picture mirrored.
std::uint8_t flipOf(double sx, double sy) {
    return static_cast<std::uint8_t>((sx < 0 ? SDL_FLIP_HORIZONTAL : 0) |
                                     (sy < 0 ? SDL_FLIP_VERTICAL : 0));
}

// Black words on light colours, white on dark ones.
std::uint32_t contrastingText(std::uint32_t rgb) {
    double r = (rgb >> 16) & 0xff, g = (rgb >> 8) & 0xff, b = rgb & 0xff;
    return 0.299 * r + 0.587 * g + 0.114 * b > 140 ? 0x000000 : 0xffffff;
}

std::uint32_t darker(std::uint32_t rgb) {
    auto part = [&](int shift) { return ((rgb >> shift) & 0xff) * 3 / 5; };
    return (part(16) << 16) | (part(8) << 8) | part(0);
}

// A local rectangle in target pixels, with its corners in order whatever the signs of the scale.
SDL_FRect toTarget(const rt::Rect& rect, double x, double y, double sx, double sy) {
    double x0 = x + sx * rect.x, x1 = x + sx * (rect.x + rect.width);
    double y0 = y + sy * rect.y, y1 = y + sy * (rect.y + rect.height);
    return {static_cast<float>(std::min(x0, x1)), static_cast<float>(std::min(y0, y1)),
            static_cast<float>(std::abs(x1 - x0)), static_cast<float>(std::abs(y1 - y0))};
}

bool outside(const SDL_FRect& r, int width, int height) {
    return r.x + r.w < 0 || r.y + r.h < 0 || r.x > static_cast<float>(width) ||
           r.y > static_cast<float>(height);
}

}  // namespace

std::size_t Renderer::hashKey(std::string_view text, std::initializer_list<std::size_t> parts) {
    std::size_t h = std::hash<std::string_view>{}(text);
    for (std::size_t part : parts)
        h = h * 1000003u ^ part;
    return h;
}

Renderer::Renderer(SDL_Renderer* target, FontBook& fonts, SDL_Surface* pixels)
    : target_(target), fonts_(fonts), pixels_(pixels) {}

void Renderer::draw(const rt::Stage& stage, const Letterbox& box) {
    prepare(stage, box);
    drawPrepared();
}

bool Renderer::prepare(const rt::Stage& stage, const Letterbox& box) {
    ++frame_;
    SDL_GetRendererOutputSize(target_, &targetWidth_, &targetHeight_);
    steps_.clear();
    Transform t{box.offsetX, box.offsetY, box.scale, box.scale, 1};
    SDL_FRect area = toTarget({0, 0, stage.width(), stage.height()}, t.x, t.y, t.sx, t.sy);
    stageArea_ = {area.x, area.y, area.w, area.h};
    addRect(Step::Kind::Fill, {0, 0, stage.width(), stage.height()}, t, STAGE_COLOR, 1);
    addNode(stage, t);
    sweepCaches();
    return steps_ != shown_ || stageArea_ != shownStage_ || targetWidth_ != shownWidth_ ||
           targetHeight_ != shownHeight_;
}

void Renderer::addNode(const rt::DisplayObject& node, const Transform& parent) {
    if (!node.visible || node.alpha <= 0) return;
    Transform t{parent.x + parent.sx * node.x, parent.y + parent.sy * node.y,
                parent.sx * node.scaleX, parent.sy * node.scaleY,
                parent.alpha * std::min(node.alpha, 1.0)};
    switch (node.kind()) {
        case rt::NodeKind::Shape: {
            const auto& shape = static_cast<const rt::Shape&>(node);
            addRect(Step::Kind::Fill, shape.rect, t, shape.color, t.alpha * shape.fillAlpha);
            break;
        }
        case rt::NodeKind::Picture: {
            const auto& picture = static_cast<const rt::Picture&>(node);
            TextStyle style;
            style.size = pictureTextSize(picture.rect);
            style.align = rt::TextAlign::Centre;
            style.middle = true;
            style.color = contrastingText(picture.color);
            if (picture.drawing.empty() || !addDrawing(picture.drawing, picture.rect, t))
                addLabelledBox(picture.rect, picture.color, nullptr, style, t);
            if (!picture.label.empty()) addText(picture.label, picture.rect, t, style);
            break;
        }
        case rt::NodeKind::Text: {
            const auto& field = static_cast<const rt::TextField&>(node);
            TextStyle style{field.size, field.color, field.align, field.bold, false};
            addText(field.text, field.rect, t, style);
            break;
        }
        case rt::NodeKind::Clip: {
            const auto& clip = static_cast<const rt::Clip&>(node);
            const rt::Symbol& symbol = clip.symbol();
            const std::string* label = clip.frameLabel();
            TextStyle style{symbol.textSize, symbol.textColor, rt::TextAlign::Centre, false, true};
            if (symbol.box) {
                const std::string* drawing = symbol.drawingAt(clip.currentFrame());
                if (drawing == nullptr || !addDrawing(*drawing, *symbol.box, t))
                    addLabelledBox(*symbol.box, symbol.color, nullptr, style, t);
            }
            if (label != nullptr && !label->empty()) {
                // Words without a drawing of their own (hint words) take the symbol's area;
                // without one they run from its origin.
                std::optional<rt::Rect> box = symbolTextBox(symbol);
                if (!box) {
                    style.align = rt::TextAlign::Left;
                    style.middle = false;
                }
                addText(*label, box.value_or(rt::Rect{}), t, style);
            }
            break;
        }
        case rt::NodeKind::Bitmap:
            addBitmap(static_cast<const rt::Bitmap&>(node), t);
            break;
        case rt::NodeKind::Zone:  // takes presses, draws nothing
        case rt::NodeKind::Container:
        case rt::NodeKind::Stage:
            break;
    }
    if (const rt::Container* container = node.asContainer())
        for (const auto& child : container->children())
            addNode(*child, t);
}

void Renderer::addLabelledBox(const rt::Rect& rect, std::uint32_t color, const std::string* label,
                              const TextStyle& style, const Transform& t) {
    addRect(Step::Kind::Fill, rect, t, color, t.alpha);
    addRect(Step::Kind::Outline, rect, t, darker(color), t.alpha);
    if (label != nullptr && !label->empty()) addText(*label, rect, t, style);
}

void Renderer::addRect(Step::Kind kind, const rt::Rect& rect, const Transform& t,
                       std::uint32_t color, double alpha) {
    if (rect.empty() || alpha <= 0) return;
    SDL_FRect r = toTarget(rect, t.x, t.y, t.sx, t.sy);
    if (outside(r, targetWidth_, targetHeight_)) return;
    if (kind == Step::Kind::Outline && (r.w < 3 || r.h < 3)) return;
    SDL_Color c = toSdl(color, alpha);
    Step step;
    step.kind = kind;
    step.r = c.r;
    step.g = c.g;
    step.b = c.b;
    step.a = c.a;
    step.area = {r.x, r.y, r.w, r.h};
    steps_.push_back(step);
}

const Renderer::CachedText* Renderer::textTexture(const TextKeyView& key) {
    if (auto it = texts_.find(key); it != texts_.end()) {
        it->second.usedAt = frame_;
        return &it->second;
    }
    auto units = [](std::int64_t sixtyfourths) { return static_cast<double>(sixtyfourths) / 64; };
    double size = units(key.size);
    TextLayout layout =
        layoutText(fonts_, key.text, size, key.bold, units(key.width), units(key.height));
    // Words shrunk to fit are drawn smaller by as much.
    int pixels = std::max(1, static_cast<int>(std::floor(key.pixels * layout.size / size + 1e-3)));
    SurfaceHandle surface = drawLines(layout, pixels, key.bold, key.color, key.align);
    if (!surface) return nullptr;
    TextureHandle texture(SDL_CreateTextureFromSurface(target_, surface.get()));
    if (!texture) return nullptr;
    SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_BLEND);
    CachedText entry{std::move(texture), surface->w, surface->h, ++serials_, frame_, layout.margin};
    TextKey owned{std::string(key.text),
                  key.pixels,
                  key.color,
                  key.bold,
                  key.align,
                  key.size,
                  key.width,
                  key.height};
    return &texts_.emplace(std::move(owned), std::move(entry)).first->second;
}

SurfaceHandle Renderer::drawLines(const TextLayout& layout, int pixels, bool bold,
                                  std::uint32_t color, rt::TextAlign align) {
    struct Piece {
        SurfaceHandle surface;
        int ascent = 0;
    };
    std::vector<std::vector<Piece>> lines(layout.lines.size());
    std::vector<int> widths(layout.lines.size(), 0);
    std::string part;
    for (std::size_t i = 0; i < layout.lines.size(); ++i) {
        const std::string& line = layout.lines[i];
        for (const TextRun& run : splitRuns(fonts_, line, bold)) {
            part.assign(line, run.begin, run.end - run.begin);
            TTF_Font* font = fonts_.font(pixels, bold, run.face);
            SurfaceHandle drawn(TTF_RenderUTF8_Blended(font, part.c_str(), toSdl(color, 1)));
            if (!drawn) continue;
            widths[i] += drawn->w;
            lines[i].push_back({std::move(drawn), TTF_FontAscent(font)});
        }
    }
    // One run on one line is the picture itself.
    if (lines.size() == 1 && lines[0].size() == 1) return std::move(lines[0][0].surface);
    LineMetrics metrics = lineMetrics(fonts_, pixels, bold, layout.wide);
    int width = std::max(1, *std::max_element(widths.begin(), widths.end()));
    int height =
        static_cast<int>(lines.size() - 1) * metrics.skip + metrics.ascent - metrics.descent;
    SurfaceHandle block(SDL_CreateRGBSurfaceWithFormat(0, width, std::max(1, height), 32,
                                                       SDL_PIXELFORMAT_ARGB8888));
    if (!block) return nullptr;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        int x = 0;
        if (align == rt::TextAlign::Centre) x = (width - widths[i]) / 2;
        if (align == rt::TextAlign::Right) x = width - widths[i];
        int baseline = static_cast<int>(i) * metrics.skip + metrics.ascent;
        for (Piece& piece : lines[i]) {
            // Copied as they are: the block is clear, and blending would darken the edges.
            SDL_SetSurfaceBlendMode(piece.surface.get(), SDL_BLENDMODE_NONE);
            SDL_Rect at{x, baseline - piece.ascent, 0, 0};
            SDL_BlitSurface(piece.surface.get(), nullptr, block.get(), &at);
            x += piece.surface->w;
        }
    }
    return block;
}

void Renderer::addText(const std::string& text, const rt::Rect& rect, const Transform& t,
                       const TextStyle& style) {
    if (text.empty() || t.alpha <= 0) return;
    double scale = std::abs(t.sy);
    // Rounded down: words laid out at their size still fit at this one (a size rounded up
    // draws them wider than their box was measured for).
    double size = std::min(style.size, MAX_TEXT_PIXELS / scale);
    double drawn = std::floor(size * scale + 1e-3);
    if (!(drawn >= MIN_TEXT_PIXELS)) return;  // too small to read, or no number
    int pixels = static_cast<int>(drawn);
    SDL_FRect box = toTarget(rect, t.x, t.y, t.sx, t.sy);
    if (rect.width > 0 && rect.height > 0 && outside(box, targetWidth_, targetHeight_)) return;
    // Sizes past any screen's (or not numbers at all) are cut to one.
    auto sixtyfourths = [](double units) {
        return static_cast<std::int64_t>(units > 0 ? std::llround(std::min(units, 1e6) * 64) : 0);
    };
    const CachedText* cached =
        textTexture({text, pixels, style.color, style.bold, style.align, sixtyfourths(size),
                     sixtyfourths(rect.width), sixtyfourths(rect.height)});
    if (cached == nullptr) return;
    float w = static_cast<float>(cached->width), h = static_cast<float>(cached->height);
    float margin = static_cast<float>(cached->margin * std::abs(t.sx));
    float room = box.w - 2 * margin;
    // The lines were laid out in the node's own units; drawn at another size they may come out
    // a little wider. Into the margin is fine, past the box they are fitted.
    bool fitted = rect.width > 0 && room > 0 && w > box.w;
    if (fitted) {
        h *= room / w;
        w = room;
    }
    float x = box.x + margin;
    if (style.align == rt::TextAlign::Centre) x = box.x + (box.w - w) / 2;
    if (style.align == rt::TextAlign::Right) x = box.x + box.w - margin - w;
    // Words that reach into the margin stay inside the box all the same.
    if (rect.width > 0) x = std::clamp(x, box.x, std::max(box.x, box.x + box.w - w));
    float y = style.middle ? box.y + (box.h - h) / 2 : box.y;
    addCopy({x, y, w, h}, t.alpha, fitted, 0, cached->serial, cached->texture.get());
}

bool Renderer::addDrawing(const std::string& file, const rt::Rect& rect, const Transform& t) {
    if (rect.empty()) return true;
    SDL_FRect where = toTarget(rect, t.x, t.y, t.sx, t.sy);
    if (outside(where, targetWidth_, targetHeight_)) return true;
    // Rasterised once per size in target pixels, so it stays sharp at any window size.
    int width = std::max(1, static_cast<int>(std::lround(where.w)));
    int height = std::max(1, static_cast<int>(std::lround(where.h)));
    auto it = drawings_.find(DrawingKeyView{file, width, height});
    if (it == drawings_.end()) {
        CachedText entry;
        entry.serial = ++serials_;
        if (SDL_RWops* source = SDL_RWFromFile(file.c_str(), "rb")) {
            SurfaceHandle surface(IMG_LoadSizedSVG_RW(source, width, height));
            SDL_RWclose(source);
            if (surface) {
                entry.texture.reset(SDL_CreateTextureFromSurface(target_, surface.get()));
                entry.width = surface->w;
                entry.height = surface->h;
                if (entry.texture)
                    SDL_SetTextureBlendMode(entry.texture.get(), SDL_BLENDMODE_BLEND);
            }
        }
        // A drawing that cannot be read is remembered too, so it is not read again every frame.
        it = drawings_.emplace(DrawingKey{file, width, height}, std::move(entry)).first;
    }
    it->second.usedAt = frame_;
    if (!it->second.texture) return false;
    // A drawing of another shape keeps its proportions, centred in the rectangle.
    float w = static_cast<float>(it->second.width), h = static_cast<float>(it->second.height);
    addCopy({where.x + (where.w - w) / 2, where.y + (where.h - h) / 2, w, h}, t.alpha, true,
            flipOf(t.sx, t.sy), it->second.serial, it->second.texture.get());
    return true;
}

void Renderer::addBitmap(const rt::Bitmap& bitmap, const Transform& t) {
    const auto& data = bitmap.data;
    if (!data || data->width <= 0 || data->height <= 0) return;
    SDL_FRect where =
        toTarget({0, 0, static_cast<double>(data->width), static_cast<double>(data->height)}, t.x,
                 t.y, t.sx, t.sy);
    // Off the target a picture is not drawn, so its pixels need not be decoded.
    if (outside(where, targetWidth_, targetHeight_)) return;
    if (data->pixels().size() <
        static_cast<std::size_t>(data->width) * static_cast<std::size_t>(data->height))
        return;
    auto it = bitmaps_.find(data.get());
    if (it != bitmaps_.end() && it->second.data.expired()) {
        // Another picture now lives at the same address.
        bitmaps_.erase(it);
        it = bitmaps_.end();
    }
    if (it == bitmaps_.end()) {
        TextureHandle texture(SDL_CreateTexture(target_, SDL_PIXELFORMAT_ARGB8888,
                                                SDL_TEXTUREACCESS_STATIC, data->width,
                                                data->height));
        if (!texture) return;
        SDL_UpdateTexture(texture.get(), nullptr, data->pixels().data(), data->width * 4);
        SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_BLEND);
        it = bitmaps_.emplace(data.get(), CachedBitmap{data, std::move(texture), ++serials_}).first;
    }
    addCopy({where.x, where.y, where.w, where.h}, t.alpha, bitmap.smoothing, flipOf(t.sx, t.sy),
            it->second.serial, it->second.texture.get());
}

void Renderer::addCopy(const Area& area, double alpha, bool linear, std::uint8_t flip,
                       std::uint64_t texture, SDL_Texture* source) {
    Step step;
    step.kind = Step::Kind::Copy;
    step.a = alphaByte(alpha);
    step.linear = linear;
    step.flip = flip;
    step.area = area;
    step.texture = texture;
    step.source = source;
    steps_.push_back(step);
}

void Renderer::sweepCaches() {
    auto unused = [&](const auto& entry) {
        return frame_ - entry.second.usedAt > TEXT_CACHE_FRAMES;
    };
    std::erase_if(texts_, unused);
    std::erase_if(drawings_, unused);
    std::erase_if(bitmaps_, [](const auto& entry) { return entry.second.data.expired(); });
}

namespace {

struct Bounds {
    float left, top, right, bottom;
};

bool whole(float value) {
    return value == std::floor(value);
}

// The pixels a rectangle's fill covers for sure (inward) or may touch (outward). A rectangle on
// whole pixels covers exactly itself; another one may be rounded either way at each edge.
Bounds covered(float x, float y, float w, float h, bool outward) {
    float by = whole(x) && whole(y) && whole(w) && whole(h) ? 0 : EDGE_SLACK;
    if (!outward) by = -by;
    return {x - by, y - by, x + w + by, y + h + by};
}

bool within(const Bounds& inner, const Bounds& outer) {
    return inner.left >= outer.left && inner.top >= outer.top && inner.right <= outer.right &&
           inner.bottom <= outer.bottom;
}

}  // namespace

void Renderer::fillBars() {
    // Black wherever the stage does not surely reach; what the stage covers of it is drawn
    // over again right after.
    Bounds stage = covered(stageArea_.x, stageArea_.y, stageArea_.w, stageArea_.h, false);
    int left = static_cast<int>(std::ceil(stage.left));
    int top = static_cast<int>(std::ceil(stage.top));
    int right = static_cast<int>(std::floor(stage.right));
    int bottom = static_cast<int>(std::floor(stage.bottom));
    left = std::clamp(left, 0, targetWidth_);
    right = std::clamp(right, left, targetWidth_);
    top = std::clamp(top, 0, targetHeight_);
    bottom = std::clamp(bottom, top, targetHeight_);
    const SDL_Rect bars[] = {{0, 0, targetWidth_, top},
                             {0, bottom, targetWidth_, targetHeight_ - bottom},
                             {0, top, left, bottom - top},
                             {right, top, targetWidth_ - right, bottom - top}};
    for (const SDL_Rect& bar : bars) {
        if (bar.w <= 0 || bar.h <= 0) continue;
        Step black;
        black.area = {static_cast<float>(bar.x), static_cast<float>(bar.y),
                      static_cast<float>(bar.w), static_cast<float>(bar.h)};
        drawStep(black);
    }
}

SDL_Surface* Renderer::directPixels() const {
    if (pixels_ != nullptr) return pixels_;
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(target_, &info) != 0 || info.name == nullptr ||
        std::string_view(info.name) != "software")
        return nullptr;
    // SDL's software renderer for a window draws into the window's surface.
    SDL_Window* window = SDL_RenderGetWindow(target_);
    return window != nullptr ? SDL_GetWindowSurface(window) : nullptr;
}

bool Renderer::fillDirectly(const Step& step) {
    // SDL fills with stores that bypass the cache, which makes the many small boxes of a screen
    // cost many times what their pixels are worth; an opaque fill goes straight into the
    // pixels instead, on exactly the pixels SDL's software renderer would cover.
    SDL_Surface* surface = direct_;
    if (surface == nullptr || step.a != 255 || surface->format->BytesPerPixel != 4) return false;
    SDL_Rect wanted{static_cast<int>(step.area.x), static_cast<int>(step.area.y),
                    std::max(static_cast<int>(step.area.w), 1),
                    std::max(static_cast<int>(step.area.h), 1)};
    SDL_Rect all{0, 0, surface->w, surface->h}, rect;
    if (SDL_IntersectRect(&wanted, &all, &rect) == SDL_FALSE) return true;
    // What is queued before it lands first.
    SDL_RenderFlush(target_);
    if (SDL_MUSTLOCK(surface) && SDL_LockSurface(surface) != 0) return false;
    Uint32 colour = SDL_MapRGBA(surface->format, step.r, step.g, step.b, 255);
    auto* row = static_cast<std::uint8_t*>(surface->pixels) +
                static_cast<std::ptrdiff_t>(rect.y) * surface->pitch;
    for (int y = 0; y < rect.h; ++y, row += surface->pitch)
        std::fill_n(reinterpret_cast<Uint32*>(row) + rect.x, rect.w, colour);
    if (SDL_MUSTLOCK(surface)) SDL_UnlockSurface(surface);
    return true;
}

void Renderer::drawStep(const Step& step) {
    SDL_FRect r{step.area.x, step.area.y, step.area.w, step.area.h};
    switch (step.kind) {
        case Step::Kind::Fill:
            if (fillDirectly(step)) break;
            [[fallthrough]];
        case Step::Kind::Outline:
            SDL_SetRenderDrawBlendMode(target_,
                                       step.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
            SDL_SetRenderDrawColor(target_, step.r, step.g, step.b, step.a);
            if (step.kind == Step::Kind::Fill)
                SDL_RenderFillRectF(target_, &r);
            else
                SDL_RenderDrawRectF(target_, &r);
            break;
        case Step::Kind::Copy:
            SDL_SetTextureScaleMode(step.source,
                                    step.linear ? SDL_ScaleModeLinear : SDL_ScaleModeNearest);
            SDL_SetTextureAlphaMod(step.source, step.a);
            if (step.flip == 0)
                SDL_RenderCopyF(target_, step.source, nullptr, &r);
            else
                SDL_RenderCopyExF(target_, step.source, nullptr, &r, 0, nullptr,
                                  static_cast<SDL_RendererFlip>(step.flip));
            break;
    }
}

void Renderer::drawPrepared() {
    direct_ = directPixels();
    fillBars();
    // An opaque rectangle over the whole stage (a scene's backdrop) hides everything under it:
    // what lies wholly inside it need not be drawn.
    Bounds stage = covered(stageArea_.x, stageArea_.y, stageArea_.w, stageArea_.h, true);
    std::size_t cover = 0;
    for (std::size_t i = steps_.size(); i-- > 0;) {
        const Step& step = steps_[i];
        if (step.kind != Step::Kind::Fill || step.a != 255) continue;
        const Area& a = step.area;
        if (within(stage, covered(a.x, a.y, a.w, a.h, false))) {
            cover = i;
            break;
        }
    }
    Area c = steps_.empty() ? Area{} : steps_[cover].area;
    Bounds hidden = covered(c.x, c.y, c.w, c.h, false);
    for (std::size_t i = 0; i < steps_.size(); ++i) {
        const Step& step = steps_[i];
        const Area& a = step.area;
        if (i < cover && within(covered(a.x, a.y, a.w, a.h, true), hidden)) continue;
        drawStep(step);
    }
    // The picture is whole when this returns, whatever SDL still had queued.
    if (direct_ != nullptr) SDL_RenderFlush(target_);
    direct_ = nullptr;
    shown_ = steps_;
    shownStage_ = stageArea_;
    shownWidth_ = targetWidth_;
    shownHeight_ = targetHeight_;
    ++drawn_;
}

bool saveStagePicture(const rt::Stage& stage, FontBook& fonts, const std::filesystem::path& file,
                      std::string& error) {
    int width = static_cast<int>(std::ceil(stage.width())),
        height = static_cast<int>(std::ceil(stage.height()));
    SurfaceHandle surface(
        SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888));
    if (!surface) {
        error = std::string("cannot make a picture: ") + SDL_GetError();
        return false;
    }
    RendererHandle software(SDL_CreateSoftwareRenderer(surface.get()));
    if (!software) {
        error = std::string("cannot render a picture: ") + SDL_GetError();
        return false;
    }
    {
        Renderer renderer(software.get(), fonts, surface.get());
        renderer.draw(stage, fitStage(stage.width(), stage.height(), width, height));
        SDL_RenderPresent(software.get());
    }
    software.reset();
    if (IMG_SavePNG(surface.get(), file.c_str()) != 0) {
        error = "cannot write " + file.string() + ": " + IMG_GetError();
        return false;
    }
    return true;
}

}  // namespace app
