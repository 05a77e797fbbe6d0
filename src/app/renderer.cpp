/*
 * Draws the tree of display objects on an SDL renderer and can save one frame as a PNG file. draw
 * clears the target, then drawNode walks down from the stage, handing each child the position,
 * scale and alpha gathered so far; helpers turn local rectangles into target pixels and skip what
 * lies outside. Texts, drawings and bitmaps are kept as textures between frames, and sweepCaches
 * drops stale ones after a frame. The textures belong to the target, so a Renderer has to be
 * destroyed before its SDL_Renderer.
 */
#include "app/renderer.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>

#include "runtime/clip.h"

namespace app {

namespace {

constexpr int MIN_TEXT_PIXELS = 4;  // smaller text is not readable; it is left out
constexpr int MAX_TEXT_PIXELS = 400;
constexpr std::uint64_t TEXT_CACHE_FRAMES = 120;  // textures unused this long are freed

SDL_Color toSdl(std::uint32_t rgb, double alpha) {
    auto a = static_cast<Uint8>(std::lround(std::clamp(alpha, 0.0, 1.0) * 255));
    return {static_cast<Uint8>(rgb >> 16), static_cast<Uint8>(rgb >> 8), static_cast<Uint8>(rgb),
            a};
}

// Black words on light colours, white on dark ones.
std::uint32_t contrastingText(std::uint32_t rgb) {
    double r = (rgb >> 16) & 0xff, g = (rgb >> 8) & 0xff, b = rgb & 0xff;
    // The weights follow how bright each colour looks to the eye: yellow 0xffff00 comes to about
    // 226 and gets black, pure red to about 76 and gets white.
    return 0.299 * r + 0.587 * g + 0.114 * b > 140 ? 0x000000 : 0xffffff;
}

std::uint32_t darker(std::uint32_t rgb) {
    // Three fifths of a channel, multiplied before dividing so that whole numbers lose little:
    // 0xff gives 153, or 0x99.
    auto part = [&](int shift) { return ((rgb >> shift) & 0xff) * 3 / 5; };
    return (part(16) << 16) | (part(8) << 8) | part(0);
}

}  // namespace

Renderer::Renderer(SDL_Renderer* target, FontBook& fonts) : target_(target), fonts_(fonts) {}

Renderer::~Renderer() {
    for (auto* cache : {&texts_, &drawings_})
        for (auto& [key, entry] : *cache)
            if (entry.texture != nullptr) SDL_DestroyTexture(entry.texture);
    for (auto& [key, bitmap] : bitmaps_)
        SDL_DestroyTexture(bitmap.texture);
}

void Renderer::draw(const rt::Stage& stage, const Letterbox& box) {
    // Counted before anything is drawn, so that textures used in this frame carry its number and
    // outlive the sweep at the end.
    ++frame_;
    SDL_GetRendererOutputSize(target_, &targetWidth_, &targetHeight_);
    SDL_SetRenderDrawBlendMode(target_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(target_, 0, 0, 0, 255);
    SDL_RenderClear(target_);
    Transform t{box.offsetX, box.offsetY, box.scale, box.scale, 1};
    fillRect({0, 0, stage.width(), stage.height()}, t, STAGE_COLOR, 1);
    drawNode(stage, t);
    sweepCaches();
}

void Renderer::drawNode(const rt::DisplayObject& node, const Transform& parent) {
    // A hidden node hides its children too, since the walk ends here.
    if (!node.visible || node.alpha <= 0) return;
    // With parent x 100 and scale 2, a node at 10 with scale 0.5 gets x 120 and scale 1. A
    // negative scale mirrors and is passed on to the children. Alpha above 1 is capped, so a child
    // cannot be more opaque than its parent.
    Transform t{parent.x + parent.sx * node.x, parent.y + parent.sy * node.y,
                parent.sx * node.scaleX, parent.sy * node.scaleY,
                parent.alpha * std::min(node.alpha, 1.0)};
    switch (node.kind()) {
        case rt::NodeKind::Shape: {
            const auto& shape = static_cast<const rt::Shape&>(node);
            fillRect(shape.rect, t, shape.color, t.alpha * shape.fillAlpha);
            break;
        }
        case rt::NodeKind::Picture: {
            const auto& picture = static_cast<const rt::Picture&>(node);
            TextStyle style;
            // Three tenths of the height, held within 12 to 28: a height of 50 gives 15, a height
            // of 200 gives 28.
            style.size = std::clamp(picture.rect.height * 0.3, 12.0, 28.0);
            style.align = rt::TextAlign::Centre;
            style.middle = true;
            style.color = contrastingText(picture.color);
            // The box is the fallback when there is no drawing or it cannot be read. It gets a
            // null label because the label is drawn next, over drawing and box alike.
            if (picture.drawing.empty() || !drawDrawing(picture.drawing, picture.rect, t))
                drawLabelledBox(picture.rect, picture.color, nullptr, style, t);
            if (!picture.label.empty()) drawText(picture.label, picture.rect, t, style);
            break;
        }
        case rt::NodeKind::Text: {
            const auto& field = static_cast<const rt::TextField&>(node);
            TextStyle style{field.size, field.color, field.align, field.bold, false};
            drawText(field.text, field.rect, t, style);
            break;
        }
        case rt::NodeKind::Clip: {
            const auto& clip = static_cast<const rt::Clip&>(node);
            const rt::Symbol& symbol = clip.symbol();
            const std::string* label = clip.frameLabel();
            TextStyle style{symbol.textSize, symbol.textColor, rt::TextAlign::Centre, false, true};
            if (symbol.box) {
                const std::string* drawing = symbol.drawingAt(clip.currentFrame());
                if (drawing == nullptr || !drawDrawing(*drawing, *symbol.box, t))
                    drawLabelledBox(*symbol.box, symbol.color, nullptr, style, t);
                if (label != nullptr && !label->empty()) drawText(*label, *symbol.box, t, style);
            } else if (label != nullptr && !label->empty()) {
                // Words without a drawing of their own (hint words) take the symbol's area.
                rt::Rect area{0, 0, symbol.width, symbol.height};
                if (area.empty()) {
                    // A rectangle without size makes drawText start at the clip's origin, without
                    // wrapping and without the test for lying outside the target.
                    area = {0, 0, 0, 0};
                    style.align = rt::TextAlign::Left;
                    style.middle = false;
                }
                drawText(*label, area, t, style);
            }
            break;
        }
        case rt::NodeKind::Bitmap:
            drawBitmap(static_cast<const rt::Bitmap&>(node), t);
            break;
        case rt::NodeKind::Zone:  // takes presses, draws nothing
        case rt::NodeKind::Container:
        case rt::NodeKind::Stage:
            break;
    }
    // The cast asks for the type, not the kind, so a node of another kind that derives from
    // Container has its children drawn too. They come after the node and in list order, so later
    // ones lie on top.
    if (const auto* container = dynamic_cast<const rt::Container*>(&node))
        for (const auto& child : container->children())
            drawNode(*child, t);
}

void Renderer::drawLabelledBox(const rt::Rect& rect, std::uint32_t color, const std::string* label,
                               const TextStyle& style, const Transform& t) {
    fillRect(rect, t, color, t.alpha);
    outlineRect(rect, t, darker(color), t.alpha);
    if (label != nullptr && !label->empty()) drawText(*label, rect, t, style);
}

namespace {

// A local rectangle in target pixels, with its corners in order whatever the signs of the scale.
SDL_FRect toTarget(const rt::Rect& rect, double x, double y, double sx, double sy) {
    // A negative scale swaps the corners, and min and abs put them in order: x 100, scale -2 and a
    // rectangle from 10 to 30 give corners 80 and 40, so the result starts at 40 and is 40 wide.
    // The mirroring is lost here; drawDrawing and drawBitmap restore it with a flip.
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

void Renderer::fillRect(const rt::Rect& rect, const Transform& t, std::uint32_t color,
                        double alpha) {
    if (rect.empty() || alpha <= 0) return;
    SDL_FRect r = toTarget(rect, t.x, t.y, t.sx, t.sy);
    if (outside(r, targetWidth_, targetHeight_)) return;
    SDL_Color c = toSdl(color, alpha);
    SDL_SetRenderDrawBlendMode(target_, c.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(target_, c.r, c.g, c.b, c.a);
    SDL_RenderFillRectF(target_, &r);
}

void Renderer::outlineRect(const rt::Rect& rect, const Transform& t, std::uint32_t color,
                           double alpha) {
    if (rect.empty() || alpha <= 0) return;
    SDL_FRect r = toTarget(rect, t.x, t.y, t.sx, t.sy);
    // A box under 3 pixels wide or high would be all outline, so it keeps its plain fill.
    if (outside(r, targetWidth_, targetHeight_) || r.w < 3 || r.h < 3) return;
    SDL_Color c = toSdl(color, alpha);
    SDL_SetRenderDrawBlendMode(target_, c.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(target_, c.r, c.g, c.b, c.a);
    SDL_RenderDrawRectF(target_, &r);
}

// Finds or makes the texture of a text at full opacity; null when it cannot be rendered. The
// pointer leads into texts_, so it must not be kept past sweepCaches.
const Renderer::CachedText* Renderer::textTexture(const std::string& text, int pixelSize,
                                                  const TextStyle& style, int wrapWidth) {
    // Holds what changes the pixels. The text comes last, so a slash in it cannot be mistaken for
    // a separator. Alpha and vertical placing are left out because drawText applies them, so
    // fading words keep one texture.
    std::string key = std::to_string(pixelSize) + '/' + std::to_string(style.color) + '/' +
                      (style.bold ? "b" : "r") + '/' +
                      std::to_string(static_cast<int>(style.align)) + '/' +
                      std::to_string(wrapWidth) + '/' + text;
    if (auto it = texts_.find(key); it != texts_.end()) {
        it->second.usedAt = frame_;
        return &it->second;
    }
    TTF_Font* font = fonts_.font(pixelSize, style.bold);
    // Indexed by the value of rt::TextAlign, so the order here has to follow that enum.
    static constexpr int aligns[] = {TTF_WRAPPED_ALIGN_LEFT, TTF_WRAPPED_ALIGN_CENTER,
                                     TTF_WRAPPED_ALIGN_RIGHT};
    // The alignment is a state of the font, which other texts may share, so it is set before each
    // rendering.
    TTF_SetFontWrappedAlign(font, aligns[static_cast<int>(style.align)]);
    SDL_Surface* surface = TTF_RenderUTF8_Blended_Wrapped(font, text.c_str(), toSdl(style.color, 1),
                                                          static_cast<Uint32>(wrapWidth));
    if (surface == nullptr) return nullptr;
    SDL_Texture* texture = SDL_CreateTextureFromSurface(target_, surface);
    CachedText entry{texture, surface->w, surface->h, frame_};
    SDL_FreeSurface(surface);
    if (texture == nullptr) return nullptr;
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    return &texts_.emplace(std::move(key), entry).first->second;
}

void Renderer::drawText(const std::string& text, const rt::Rect& rect, const Transform& t,
                        const TextStyle& style) {
    if (text.empty() || t.alpha <= 0) return;
    // Letters are sized by the vertical scale and are not mirrored or stretched: size 20 at scale
    // 1.5 gives 30 pixels.
    double scale = std::abs(t.sy);
    int pixels = static_cast<int>(std::lround(style.size * scale));
    if (pixels < MIN_TEXT_PIXELS) return;
    pixels = std::min(pixels, MAX_TEXT_PIXELS);
    SDL_FRect box = toTarget(rect, t.x, t.y, t.sx, t.sy);
    if (rect.width > 0 && rect.height > 0 && outside(box, targetWidth_, targetHeight_)) return;
    // Zero tells SDL_ttf to break at newlines alone, so the width of a very narrow box is raised
    // to 1 to keep it wrapping.
    int wrap = rect.width > 0 ? std::max(1, static_cast<int>(box.w)) : 0;
    const CachedText* cached = textTexture(text, pixels, style, wrap);
    if (cached == nullptr) return;
    float w = static_cast<float>(cached->width), h = static_cast<float>(cached->height);
    float x = box.x;
    // In a box 200 wide at x 100, a text 80 wide starts at 160 when centred and at 220 when
    // aligned right.
    if (style.align == rt::TextAlign::Centre) x = box.x + (box.w - w) / 2;
    if (style.align == rt::TextAlign::Right) x = box.x + box.w - w;
    float y = style.middle ? box.y + (box.h - h) / 2 : box.y;
    SDL_FRect where{x, y, w, h};
    // Set at each draw, since nodes with the same words and style share the texture and may differ
    // in alpha.
    SDL_SetTextureAlphaMod(cached->texture,
                           static_cast<Uint8>(std::lround(std::clamp(t.alpha, 0.0, 1.0) * 255)));
    SDL_RenderCopyF(target_, cached->texture, nullptr, &where);
}

// Draws an SVG file fitted into the rectangle. False means that there is no texture for it and the
// caller draws its box instead; an empty rectangle or one off the target gives true, as there is
// nothing to replace.
bool Renderer::drawDrawing(const std::string& file, const rt::Rect& rect, const Transform& t) {
    if (rect.empty()) return true;
    SDL_FRect where = toTarget(rect, t.x, t.y, t.sx, t.sy);
    if (outside(where, targetWidth_, targetHeight_)) return true;
    // Rasterised once per size in target pixels, so it stays sharp at any window size.
    int width = std::max(1, static_cast<int>(std::lround(where.w)));
    int height = std::max(1, static_cast<int>(std::lround(where.h)));
    std::string key = std::to_string(width) + 'x' + std::to_string(height) + '/' + file;
    auto it = drawings_.find(key);
    if (it == drawings_.end()) {
        CachedText entry;
        if (SDL_RWops* source = SDL_RWFromFile(file.c_str(), "rb")) {
            SDL_Surface* surface = IMG_LoadSizedSVG_RW(source, width, height);
            SDL_RWclose(source);
            if (surface != nullptr) {
                entry.texture = SDL_CreateTextureFromSurface(target_, surface);
                entry.width = surface->w, entry.height = surface->h;
                SDL_FreeSurface(surface);
                if (entry.texture != nullptr) {
                    SDL_SetTextureBlendMode(entry.texture, SDL_BLENDMODE_BLEND);
                    SDL_SetTextureScaleMode(entry.texture, SDL_ScaleModeLinear);
                }
            }
        }
        // A drawing that cannot be read is remembered too, so it is not read again every frame.
        it = drawings_.emplace(std::move(key), entry).first;
    }
    // Failed entries are marked as used too, so they are remembered as long as the drawing is
    // asked for.
    it->second.usedAt = frame_;
    if (it->second.texture == nullptr) return false;
    // A drawing of another shape keeps its proportions, centred in the rectangle.
    float w = static_cast<float>(it->second.width), h = static_cast<float>(it->second.height);
    where = {where.x + (where.w - w) / 2, where.y + (where.h - h) / 2, w, h};
    SDL_SetTextureAlphaMod(it->second.texture,
                           static_cast<Uint8>(std::lround(std::clamp(t.alpha, 0.0, 1.0) * 255)));
    // toTarget dropped the sign of the scale, so the mirroring is put back here.
    int flip = (t.sx < 0 ? SDL_FLIP_HORIZONTAL : 0) | (t.sy < 0 ? SDL_FLIP_VERTICAL : 0);
    SDL_RenderCopyExF(target_, it->second.texture, nullptr, &where, 0, nullptr,
                      static_cast<SDL_RendererFlip>(flip));
    return true;
}

void Renderer::drawBitmap(const rt::Bitmap& bitmap, const Transform& t) {
    const auto& data = bitmap.data;
    // SDL_UpdateTexture reads width times height pixels, so a buffer that is too short is refused.
    // The factors are widened before multiplying, so that large sizes do not overflow an int.
    if (!data || data->width <= 0 || data->height <= 0 ||
        data->pixels.size() <
            static_cast<std::size_t>(data->width) * static_cast<std::size_t>(data->height))
        return;
    SDL_FRect where =
        toTarget({0, 0, static_cast<double>(data->width), static_cast<double>(data->height)}, t.x,
                 t.y, t.sx, t.sy);
    if (outside(where, targetWidth_, targetHeight_)) return;
    // Looked up by address, so bitmaps that share their data share one texture.
    auto it = bitmaps_.find(data.get());
    if (it != bitmaps_.end() && it->second.data.expired()) {
        // Another picture now lives at the same address.
        SDL_DestroyTexture(it->second.texture);
        bitmaps_.erase(it);
        it = bitmaps_.end();
    }
    if (it == bitmaps_.end()) {
        SDL_Texture* texture = SDL_CreateTexture(
            target_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, data->width, data->height);
        if (texture == nullptr) return;
        // The last argument is the length of a row in bytes, four per pixel: 400 for a width of
        // 100.
        SDL_UpdateTexture(texture, nullptr, data->pixels.data(), data->width * 4);
        SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
        it = bitmaps_.emplace(data.get(), CachedBitmap{data, texture}).first;
    }
    SDL_Texture* texture = it->second.texture;
    SDL_SetTextureScaleMode(texture, bitmap.smoothing ? SDL_ScaleModeLinear : SDL_ScaleModeNearest);
    SDL_SetTextureAlphaMod(texture,
                           static_cast<Uint8>(std::lround(std::clamp(t.alpha, 0.0, 1.0) * 255)));
    int flip = (t.sx < 0 ? SDL_FLIP_HORIZONTAL : 0) | (t.sy < 0 ? SDL_FLIP_VERTICAL : 0);
    SDL_RenderCopyExF(target_, texture, nullptr, &where, 0, nullptr,
                      static_cast<SDL_RendererFlip>(flip));
}

void Renderer::sweepCaches() {
    for (auto* cache : {&texts_, &drawings_}) {
        for (auto it = cache->begin(); it != cache->end();) {
            // A texture last used in frame 10 is freed at the end of frame 131, when the
            // difference reaches 121.
            if (frame_ - it->second.usedAt > TEXT_CACHE_FRAMES) {
                if (it->second.texture != nullptr) SDL_DestroyTexture(it->second.texture);
                it = cache->erase(it);
            } else {
                ++it;
            }
        }
    }
    for (auto it = bitmaps_.begin(); it != bitmaps_.end();) {
        // Age does not count for bitmaps: the texture stays while its data is alive, however long
        // it goes undrawn.
        if (it->second.data.expired()) {
            SDL_DestroyTexture(it->second.texture);
            it = bitmaps_.erase(it);
        } else {
            ++it;
        }
    }
}

bool saveStagePicture(const rt::Stage& stage, FontBook& fonts, const std::filesystem::path& file,
                      std::string& error) {
    int width = static_cast<int>(std::ceil(stage.width())),
        height = static_cast<int>(std::ceil(stage.height()));
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (surface == nullptr) {
        error = std::string("cannot make a picture: ") + SDL_GetError();
        return false;
    }
    bool written = false;
    if (SDL_Renderer* software = SDL_CreateSoftwareRenderer(surface)) {
        {
            // The inner block ends the Renderer, and with it its textures, before the SDL renderer
            // they belong to is destroyed.
            Renderer renderer(software, fonts);
            renderer.draw(stage, fitStage(stage.width(), stage.height(), width, height));
            SDL_RenderPresent(software);
        }
        SDL_DestroyRenderer(software);
        written = IMG_SavePNG(surface, file.c_str()) == 0;
        if (!written) error = "cannot write " + file.string() + ": " + IMG_GetError();
    } else {
        error = std::string("cannot render a picture: ") + SDL_GetError();
    }
    SDL_FreeSurface(surface);
    return written;
}

}  // namespace app
