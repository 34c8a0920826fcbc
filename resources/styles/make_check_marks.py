#!/usr/bin/env python3
"""Draws the tick of checked check boxes and menu entries.

Two colours, a light tick for dark boxes and a dark tick for light ones; the
style preparation picks the one that stands out more from the box. Each at the
indicator's size (13 x 13) and at twice that for high-density screens. Run it
again after changing the drawing and commit the PNGs."""
import math
import os
import struct
import zlib

SIZE = 13
# The tick in the 13 x 13 box: short arm down, long arm up.
POINTS = [(2.6, 6.6), (5.4, 9.5), (10.6, 3.3)]
WIDTH = 2.1
COLOURS = {"light": (255, 255, 255), "dark": (24, 24, 24)}
SUBSAMPLES = 8


def write_png(path, size, pixels):
    def chunk(tag, data):
        return struct.pack(">I", len(data)) + tag + data + struct.pack(">I", zlib.crc32(tag + data) & 0xffffffff)

    raw = b"".join(b"\x00" + bytes(row) for row in pixels)
    png = b"\x89PNG\r\n\x1a\n"
    png += chunk(b"IHDR", struct.pack(">IIBBBBB", size, size, 8, 6, 0, 0, 0))
    png += chunk(b"IDAT", zlib.compress(raw, 9))
    png += chunk(b"IEND", b"")
    with open(path, "wb") as f:
        f.write(png)


def distance_to_segment(x, y, a, b):
    (ax, ay), (bx, by) = a, b
    dx, dy = bx - ax, by - ay
    t = max(0.0, min(1.0, ((x - ax) * dx + (y - ay) * dy) / (dx * dx + dy * dy)))
    return math.hypot(x - (ax + t * dx), y - (ay + t * dy))


def coverage(x, y, scale):
    """Share of the pixel (x, y) that the tick covers, by subsampling."""
    inside = 0
    for sy in range(SUBSAMPLES):
        for sx in range(SUBSAMPLES):
            px = (x + (sx + 0.5) / SUBSAMPLES) / scale
            py = (y + (sy + 0.5) / SUBSAMPLES) / scale
            d = min(distance_to_segment(px, py, POINTS[i], POINTS[i + 1]) for i in range(len(POINTS) - 1))
            if d <= WIDTH / 2:
                inside += 1
    return inside / (SUBSAMPLES * SUBSAMPLES)


def main():
    folder = os.path.dirname(os.path.abspath(__file__))
    for scale, suffix in ((1, ""), (2, "@2x")):
        size = SIZE * scale
        cover = [[coverage(x, y, scale) for x in range(size)] for y in range(size)]
        for name, (r, g, b) in COLOURS.items():
            rows = []
            for y in range(size):
                row = []
                for x in range(size):
                    row += [r, g, b, int(round(255 * cover[y][x]))]
                rows.append(row)
            write_png(os.path.join(folder, "checkmark_%s%s.png" % (name, suffix)), size, rows)


if __name__ == "__main__":
    main()
