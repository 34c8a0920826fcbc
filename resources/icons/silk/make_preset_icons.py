#!/usr/bin/env python3
"""Draws the pictures of the grain preset chooser into 16x16/:
graindefault_01, graindefault_02 (372 x 282), each a small sky-and-field
scene with the grain applied, and the 16 x 16 ExposureDelete. The gradient
chooser shows the gradient masks themselves (Gradient01..Gradient56, made by
tools/make_textures).
Run it again after changing a drawing and commit the PNGs."""
import math
import os
import random
import struct
import zlib

HERE = os.path.dirname(os.path.abspath(__file__))


def write_png(path, width, height, rows):
    raw = b"".join(b"\0" + bytes(v for px in row for v in px) for row in rows)

    def chunk(kind, data):
        c = kind + data
        return struct.pack(">I", len(data)) + c + struct.pack(">I", zlib.crc32(c) & 0xFFFFFFFF)

    png = b"\x89PNG\r\n\x1a\n"
    png += chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 2, 0, 0, 0))
    png += chunk(b"IDAT", zlib.compress(raw, 9))
    png += chunk(b"IEND", b"")
    with open(path, "wb") as f:
        f.write(png)


def scene(u, v):
    """Sky above a horizon at 55 %, a green field below; u, v in 0..1."""
    if v < 0.55:
        t = v / 0.55
        return (0.35 + 0.35 * t, 0.55 + 0.3 * t, 0.95 - 0.1 * t)
    t = (v - 0.55) / 0.45
    return (0.3 - 0.15 * t, 0.55 - 0.2 * t, 0.2 - 0.1 * t)


def grain_icon(coarse):
    width, height = 372, 282
    rng = random.Random(7 if coarse else 3)
    cell = 3 if coarse else 1
    amount = 0.16 if coarse else 0.06
    noise = {}
    rows = []
    for y in range(height):
        row = []
        for x in range(width):
            key = (x // cell, y // cell)
            if key not in noise:
                noise[key] = rng.gauss(0.0, amount)
            n = noise[key]
            base = scene((x + 0.5) / width, (y + 0.5) / height)
            row.append(tuple(int(255 * min(max(c + n, 0.0), 1.0)) for c in base))
        rows.append(row)
    return width, height, rows


def delete_icon():
    """A red cross on a light disc: remove an image from the series."""
    size = 16
    rows = []
    for y in range(size):
        row = []
        for x in range(size):
            u, v = x + 0.5 - 8, y + 0.5 - 8
            r = math.hypot(u, v)
            c = (0.94, 0.94, 0.94)
            if r > 7.5:
                c = (0.94, 0.94, 0.94)
            elif min(abs(u - v), abs(u + v)) < 2.0 and r < 5.5:
                c = (0.8, 0.1, 0.1)
            elif r > 6.5:
                c = (0.55, 0.1, 0.1)
            else:
                c = (1.0, 0.9, 0.9)
            row.append(tuple(int(255 * t) for t in c))
        rows.append(row)
    return size, size, rows


def main():
    out = os.path.join(HERE, "16x16")
    w, h, rows = delete_icon()
    write_png(os.path.join(out, "ExposureDelete.png"), w, h, rows)
    for i, coarse in enumerate((False, True)):
        w, h, rows = grain_icon(coarse)
        write_png(os.path.join(out, "graindefault_%02d.png" % (i + 1)), w, h, rows)


if __name__ == "__main__":
    main()
