#pragma once

#include <SDL.h>

#include <memory>

namespace app {

// SDL objects owned by unique_ptr: each handle frees its object with SDL's own function.
template <auto Free>
struct SdlFree {
    template <class T>
    void operator()(T* object) const {
        Free(object);
    }
};

using WindowHandle = std::unique_ptr<SDL_Window, SdlFree<SDL_DestroyWindow>>;
using RendererHandle = std::unique_ptr<SDL_Renderer, SdlFree<SDL_DestroyRenderer>>;
using TextureHandle = std::unique_ptr<SDL_Texture, SdlFree<SDL_DestroyTexture>>;
using SurfaceHandle = std::unique_ptr<SDL_Surface, SdlFree<SDL_FreeSurface>>;
using CursorHandle = std::unique_ptr<SDL_Cursor, SdlFree<SDL_FreeCursor>>;

}  // namespace app
