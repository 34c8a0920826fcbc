#!/usr/bin/env python3
"""Draws the icons of the sequence player and the panorama view into 16x16/,
and the five tone-mapping style pictures "TMStyle01".."TMStyle05" (360 x 240,
one synthetic landscape in five tonal looks). Run again after a change and
commit the PNGs."""
import math
import os
import struct
import zlib

from make_icons import layered, render, write_png
from make_menu_icons import BLUE, DARK, GREEN, ORANGE, WHITE, line, rect, triangle

ICONS = {
    "SequencePlay": layered(triangle([(4, 2.5), (4, 13.5), (13, 8)], GREEN)),
    "SequenceForward": layered(rect(1.5, 7, 9, 9, BLUE), triangle([(8.5, 3.5), (8.5, 12.5), (14.5, 8)], BLUE)),
    "SequenceBackward": layered(rect(7, 7, 14.5, 9, BLUE), triangle([(7.5, 3.5), (7.5, 12.5), (1.5, 8)], BLUE)),
    "SequenceFlipFlop": layered(rect(4, 7, 12, 9, BLUE), triangle([(5, 3.5), (5, 12.5), (0.5, 8)], BLUE),
                                triangle([(11, 3.5), (11, 12.5), (15.5, 8)], BLUE)),
    "SequenceEnableBlend": layered(rect(1.5, 2.5, 10, 11, ORANGE, DARK, 0.8), rect(6, 5, 14.5, 13.5, BLUE, DARK, 0.8),
                                   rect(6.5, 5.5, 9.5, 10.5, (0.6, 0.55, 0.55))),
    "MouseInvertVertikal": layered(rect(5, 4, 11, 12, WHITE, DARK, 0.8), line(8, 4.5, 8, 7.5, 0.8, DARK),
                                   triangle([(8, 0), (5.5, 3), (10.5, 3)], ORANGE),
                                   triangle([(8, 16), (5.5, 13), (10.5, 13)], ORANGE)),
    "MouseInvertHorizontal": layered(rect(5, 4, 11, 12, WHITE, DARK, 0.8), line(8, 4.5, 8, 7.5, 0.8, DARK),
                                     triangle([(0, 8), (3.5, 5.5), (3.5, 10.5)], ORANGE),
                                     triangle([(16, 8), (12.5, 5.5), (12.5, 10.5)], ORANGE)),
}


def write_rgb_png(path, width, height, rows):
    raw = b"".join(b"\0" + bytes(v for px in row for v in px) for row in rows)

    def chunk(kind, data):
        c = kind + data
        return struct.pack(">I", len(data)) + c + struct.pack(">I", zlib.crc32(c) & 0xFFFFFFFF)

    png = b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 2, 0, 0, 0))
    png += chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b"")
    with open(path, "wb") as f:
        f.write(png)


def scene(x, y):
    """Linear light of a sunset over hills and a lake, x and y in 0..1."""
    hill = 0.62 + 0.06 * math.sin(x * 7.0) + 0.04 * math.sin(x * 17.0 + 1.0)
    if y < hill:
        t = y / hill
        sun = math.exp(-((x - 0.68) ** 2 + (y - 0.45) ** 2) / 0.004) * 6.0
        glow = math.exp(-((x - 0.68) ** 2 + (y - 0.45) ** 2) / 0.05) * 1.2
        return (0.25 + 0.9 * t + sun + glow * 1.1, 0.35 + 0.5 * t + sun + glow * 0.7, 0.9 - 0.4 * t + sun * 0.8)
    if y < 0.8:
        shade = 0.04 + 0.05 * math.sin(x * 40.0 + y * 30.0) ** 2
        return (shade * 0.7, shade * 1.4, shade * 0.5)
    r, g, b = scene(x, 1.6 - y)
    return (r * 0.45, g * 0.5, b * 0.6)


def look(n):
    def reinhard(c):
        return c / (1.0 + c)

    def natural(rgb):
        return tuple(reinhard(c * 1.6) ** (1 / 2.2) for c in rgb)

    def vivid(rgb):
        r, g, b = natural(rgb)
        m = (r + g + b) / 3
        return tuple(min(1.0, max(0.0, m + (c - m) * 1.8)) for c in (r, g, b))

    def grunge(rgb):
        r, g, b = natural(tuple(c * 2.5 for c in rgb))
        m = (r + g + b) / 3
        return tuple(min(1.0, max(0.0, (m + (c - m) * 0.4 - 0.5) * 1.6 + 0.5)) for c in (r, g, b))

    def mono(rgb):
        m = sum(natural(rgb)) / 3
        return (m, m, m)

    def warm(rgb):
        r, g, b = natural(rgb)
        return (min(1.0, r * 1.1 + 0.05), g * 0.95 + 0.02, b * 0.75)

    return [natural, vivid, grunge, mono, warm][n]


def tm_picture(n, width=360, height=240):
    f = look(n)
    rows = []
    for py in range(height):
        row = []
        for px in range(width):
            rgb = f(scene((px + 0.5) / width, (py + 0.5) / height))
            row.append(tuple(int(round(min(1.0, max(0.0, c)) * 255)) for c in rgb))
        rows.append(row)
    return rows


if __name__ == "__main__":
    out = os.path.join(os.path.dirname(os.path.abspath(__file__)), "16x16")
    os.makedirs(out, exist_ok=True)
    for name, shade in ICONS.items():
        write_png(os.path.join(out, name + ".png"), render(shade))
    for n in range(5):
        write_rgb_png(os.path.join(out, "TMStyle%02d.png" % (n + 1)), 360, 240, tm_picture(n))
