/*
 * Loads a picture through SDL_image, converts it to 32-bit ARGB and copies it into a tightly
 * packed array handed to the returned bitmap.
 */
#include "app/media/pictures.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstring>

#include "app/media/sdl_handles.h"

namespace app {

std::shared_ptr<rt::BitmapData> decodePictureFile(const std::filesystem::path& file,
                                                  std::string& error) {
    // With ec, a failed lookup yields false instead of throwing, so it is reported as a missing
    // file.
    std::error_code ec;
    if (!std::filesystem::is_regular_file(file, ec)) {
        error = "no file " + file.string();
        return nullptr;
    }
    SurfaceHandle loaded(IMG_Load(file.c_str()));
    if (!loaded) {
        error = file.string() + " is no picture: " + IMG_GetError();
        return nullptr;
    }
    SurfaceHandle argb(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_ARGB8888, 0));
    if (!argb) {
        error = file.string() + " cannot be converted: " + SDL_GetError();
        return nullptr;
    }
    std::vector<std::uint32_t> pixels(static_cast<std::size_t>(argb->w) *
                                      static_cast<std::size_t>(argb->h));
    SDL_LockSurface(argb.get());
    // Rows are copied one at a time because pitch may include padding: at width 3 with a pitch of
    // 16, each row copies 12 bytes and the next starts 4 bytes further on.
    for (int row = 0; row < argb->h; ++row) {
        const auto* from = static_cast<const unsigned char*>(argb->pixels) +
                           static_cast<std::ptrdiff_t>(row) * argb->pitch;
        std::memcpy(pixels.data() + static_cast<std::size_t>(row) * argb->w, from,
                    static_cast<std::size_t>(argb->w) * sizeof(std::uint32_t));
    }
    SDL_UnlockSurface(argb.get());
    auto data =
        std::make_shared<rt::BitmapData>(argb->w, argb->h, std::move(pixels), file.string());
    return data;
}

}  // namespace app
