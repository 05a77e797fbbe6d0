"""Rasterises a drawing into a PNG through SDL_image, the library that draws the game's SVG, so
the picture is the one the game would draw. Used where a picture must be a bitmap: the SDK
stand-in serves the link store's icons as PNG files."""

import ctypes


def _libraries():
    sdl = ctypes.CDLL("libSDL2-2.0.so.0")
    image = ctypes.CDLL("libSDL2_image-2.0.so.0")
    sdl.SDL_RWFromFile.restype = ctypes.c_void_p
    sdl.SDL_RWFromFile.argtypes = [ctypes.c_char_p, ctypes.c_char_p]
    sdl.SDL_RWclose.argtypes = [ctypes.c_void_p]
    sdl.SDL_FreeSurface.argtypes = [ctypes.c_void_p]
    sdl.SDL_GetError.restype = ctypes.c_char_p
    image.IMG_LoadSizedSVG_RW.restype = ctypes.c_void_p
    image.IMG_LoadSizedSVG_RW.argtypes = [ctypes.c_void_p, ctypes.c_int, ctypes.c_int]
    image.IMG_SavePNG.argtypes = [ctypes.c_void_p, ctypes.c_char_p]
    return sdl, image


def svg_to_png(svg_path, png_path, width, height):
    sdl, image = _libraries()
    source = sdl.SDL_RWFromFile(svg_path.encode(), b"rb")
    if not source:
        raise OSError(f"cannot open {svg_path}: {sdl.SDL_GetError().decode()}")
    surface = image.IMG_LoadSizedSVG_RW(source, width, height)
    sdl.SDL_RWclose(source)
    if not surface:
        raise OSError(f"cannot read {svg_path}: {sdl.SDL_GetError().decode()}")
    try:
        if image.IMG_SavePNG(surface, png_path.encode()) != 0:
            raise OSError(f"cannot write {png_path}: {sdl.SDL_GetError().decode()}")
    finally:
        sdl.SDL_FreeSurface(surface)
