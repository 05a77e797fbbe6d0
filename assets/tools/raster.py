"""Rasterises a drawing into a PNG through SDL_image, the library that draws the game's SVG, so
the picture is the one the game would draw. Used where a picture must be a bitmap: the SDK
stand-in serves the link store's icons as PNG files.

The PNG is written here rather than by SDL_image: rows without a filter, packed at zlib's best
level, are smaller for these flat drawings and decode in about half the time, and the game
decodes every icon while it starts."""

import ctypes
import struct
import zlib

SDL_PIXELFORMAT_RGBA32 = 0x16762004 if struct.pack("=I", 1)[0] == 1 else 0x16462004


class _Surface(ctypes.Structure):
    _fields_ = [("flags", ctypes.c_uint32), ("format", ctypes.c_void_p), ("w", ctypes.c_int),
                ("h", ctypes.c_int), ("pitch", ctypes.c_int), ("pixels", ctypes.c_void_p)]


def _libraries():
    sdl = ctypes.CDLL("libSDL2-2.0.so.0")
    image = ctypes.CDLL("libSDL2_image-2.0.so.0")
    sdl.SDL_RWFromFile.restype = ctypes.c_void_p
    sdl.SDL_RWFromFile.argtypes = [ctypes.c_char_p, ctypes.c_char_p]
    sdl.SDL_RWclose.argtypes = [ctypes.c_void_p]
    sdl.SDL_FreeSurface.argtypes = [ctypes.c_void_p]
    sdl.SDL_GetError.restype = ctypes.c_char_p
    sdl.SDL_ConvertSurfaceFormat.restype = ctypes.POINTER(_Surface)
    sdl.SDL_ConvertSurfaceFormat.argtypes = [ctypes.c_void_p, ctypes.c_uint32, ctypes.c_uint32]
    image.IMG_LoadSizedSVG_RW.restype = ctypes.c_void_p
    image.IMG_LoadSizedSVG_RW.argtypes = [ctypes.c_void_p, ctypes.c_int, ctypes.c_int]
    return sdl, image


def _chunk(kind, data):
    return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))


def png_bytes(width, height, rgba_rows):
    """An 8-bit RGBA PNG of the rows given (each width * 4 bytes), every row unfiltered."""
    raw = b"".join(b"\0" + row for row in rgba_rows)
    header = struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0)
    return (b"\x89PNG\r\n\x1a\n" + _chunk(b"IHDR", header) +
            _chunk(b"IDAT", zlib.compress(raw, 9)) + _chunk(b"IEND", b""))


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
        rgba = sdl.SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0)
        if not rgba:
            raise OSError(f"cannot convert {svg_path}: {sdl.SDL_GetError().decode()}")
        try:
            s = rgba.contents
            rows = [ctypes.string_at(s.pixels + y * s.pitch, s.w * 4) for y in range(s.h)]
            picture = png_bytes(s.w, s.h, rows)
        finally:
            sdl.SDL_FreeSurface(rgba)
    finally:
        sdl.SDL_FreeSurface(surface)
    with open(png_path, "wb") as out:
        out.write(picture)
