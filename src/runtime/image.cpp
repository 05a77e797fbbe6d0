#include "runtime/image.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cctype>
#include <cstring>

#include "runtime/context.h"

namespace rt {

std::string ProgressEvent::toString() const {
    return formatToString("ProgressEvent", {{"bytesLoaded", formatNumber(bytesLoaded)},
                                            {"bytesTotal", formatNumber(bytesTotal)}});
}

std::string IOErrorEvent::toString() const {
    return formatToString("IOErrorEvent", {{"text", rt::quoted(text)}});
}

std::shared_ptr<BitmapData> decodeImageFile(const std::filesystem::path& file, std::string* error) {
    auto fail = [&](std::string why) -> std::shared_ptr<BitmapData> {
        if (error != nullptr) *error = std::move(why);
        return nullptr;
    };
    std::error_code ec;
    if (!std::filesystem::is_regular_file(file, ec)) return fail("no file " + file.string());
    SDL_Surface* loaded = IMG_Load(file.c_str());
    if (loaded == nullptr) return fail(file.string() + " is no picture: " + IMG_GetError());
    SDL_Surface* argb = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(loaded);
    if (argb == nullptr) return fail(file.string() + " cannot be converted: " + SDL_GetError());
    auto data = std::make_shared<BitmapData>();
    data->width = argb->w;
    data->height = argb->h;
    data->source = file.string();
    data->pixels.resize(static_cast<std::size_t>(argb->w) * static_cast<std::size_t>(argb->h));
    SDL_LockSurface(argb);
    for (int row = 0; row < argb->h; ++row) {
        const auto* from = static_cast<const unsigned char*>(argb->pixels) +
                           static_cast<std::ptrdiff_t>(row) * argb->pitch;
        std::memcpy(data->pixels.data() + static_cast<std::size_t>(row) * argb->w, from,
                    static_cast<std::size_t>(argb->w) * sizeof(std::uint32_t));
    }
    SDL_UnlockSurface(argb);
    SDL_FreeSurface(argb);
    return data;
}

std::optional<std::filesystem::path> localFileOf(std::string_view address) {
    if (address.empty()) return std::nullopt;
    std::size_t colon = address.find(':');
    std::size_t slash = address.find('/');
    // No scheme before the first slash: a plain path.
    if (colon == std::string_view::npos || (slash != std::string_view::npos && slash < colon))
        return std::filesystem::path(address);
    std::string scheme;
    for (char c : address.substr(0, colon))
        scheme += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (scheme != "file") return std::nullopt;
    // A file address names an absolute path, however many slashes come before it.
    std::string_view rest = address.substr(colon + 1);
    rest.remove_prefix(std::min(rest.find_first_not_of('/'), rest.size()));
    if (rest.empty()) return std::nullopt;
    return std::filesystem::path("/") / std::filesystem::path(rest);
}

std::shared_ptr<ImageLoader> ImageLoader::create() {
    return std::make_shared<ImageLoader>();
}

void ImageLoader::load(std::string address) {
    url_ = std::move(address);
    content_.reset();
    std::uint64_t serial = ++loads_;
    // The queue holds the loader until its load has ended; a later load supersedes this one.
    auto self = std::static_pointer_cast<ImageLoader>(shared_from_this());
    Context::current().post([self, serial] { self->finish(serial); });
}

void ImageLoader::finish(std::uint64_t serial) {
    if (serial != loads_) return;
    auto file = localFileOf(url_);
    if (!file) {
        IOErrorEvent failed("cannot load " + url_ + ": only local files can be loaded here");
        dispatch(failed);
        return;
    }
    std::error_code ec;
    auto size = std::filesystem::file_size(*file, ec);
    if (ec) {
        IOErrorEvent failed("cannot load " + url_ + ": " + ec.message());
        dispatch(failed);
        return;
    }
    ProgressEvent progress(static_cast<double>(size), static_cast<double>(size));
    dispatch(progress);
    if (serial != loads_) return;
    std::string why;
    auto data = decodeImageFile(*file, &why);
    if (!data) {
        IOErrorEvent failed("cannot load " + url_ + ": " + why);
        dispatch(failed);
        return;
    }
    content_ = std::make_shared<Bitmap>(std::move(data));
    Event complete(Event::COMPLETE);
    dispatch(complete);
}

}  // namespace rt
