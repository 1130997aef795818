#!/usr/bin/env python3
"""Writes the small tiled textures that the example arenas name, as 32 x 32 RGB PNG files.

Run it from anywhere; it writes next to itself. The patterns are computed, so the images are
the same every time.
"""
import math
import os
import struct
import zlib

SIZE = 32


def write_png(path, pixel):
    """Writes a SIZE x SIZE image whose colour at (x, y) is pixel(x, y) = (r, g, b)."""
    rows = b"".join(
        b"\x00" + bytes(c for x in range(SIZE) for c in pixel(x, y)) for y in range(SIZE))

    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body))

    header = struct.pack(">IIBBBBB", SIZE, SIZE, 8, 2, 0, 0, 0)  # 8-bit RGB
    with open(path, "wb") as png:
        png.write(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) +
                  chunk(b"IDAT", zlib.compress(rows, 9)) + chunk(b"IEND", b""))


def clamp(v):
    return max(0, min(255, int(v)))


def wood(x, y):
    grain = math.sin((x + 3 * math.sin(y / 5.0)) * 0.9) * 18
    return clamp(150 + grain), clamp(100 + grain * 0.7), clamp(55 + grain * 0.4)


def carpet(x, y):
    fleck = 12 if (x * 7 + y * 13) % 5 == 0 else 0
    return clamp(140 + fleck), clamp(130 + fleck), clamp(110 + fleck)


def tiles(x, y):
    joint = x % 16 == 0 or y % 16 == 0
    return (150, 150, 150) if joint else (215, 215, 210)


def wallpaper(x, y):
    stripe = (x // 4) % 2 == 0
    return (232, 226, 205) if stripe else (220, 212, 188)


if __name__ == "__main__":
    here = os.path.dirname(os.path.abspath(__file__))
    for name, pattern in [("wood", wood), ("carpet", carpet), ("tiles", tiles),
                          ("wallpaper", wallpaper)]:
        write_png(os.path.join(here, name + ".png"), pattern)
