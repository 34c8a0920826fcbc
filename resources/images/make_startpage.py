#!/usr/bin/env python3
"""Draws the start page's background picture brivexbackkavo.png: soft
concentric rings of light on a transparent ground. Plain Python (zlib +
struct); run it again after changing the drawing."""
import math
import os
import struct
import zlib

W, H = 480, 270


def write_png(path, rows):
    raw = b"".join(b"\0" + bytes(v for px in row for v in px) for row in rows)

    def chunk(kind, data):
        c = kind + data
        return struct.pack(">I", len(data)) + c + struct.pack(">I", zlib.crc32(c) & 0xFFFFFFFF)

    png = b"\x89PNG\r\n\x1a\n"
    png += chunk(b"IHDR", struct.pack(">IIBBBBB", W, H, 8, 6, 0, 0, 0))
    png += chunk(b"IDAT", zlib.compress(raw, 9))
    png += chunk(b"IEND", b"")
    with open(path, "wb") as f:
        f.write(png)


def pixel(x, y):
    cx, cy = W / 2, H / 2
    d = math.hypot((x - cx) / 1.6, y - cy)
    ring = 0.5 + 0.5 * math.cos(d / 9.0)
    fade = max(0.0, 1.0 - d / (H * 0.55))
    a = fade * (0.25 + 0.55 * ring)
    r = 0.55 + 0.35 * ring
    g = 0.65 + 0.25 * ring
    b = 0.85
    return (int(r * 255), int(g * 255), int(b * 255), int(min(1.0, a) * 255))


if __name__ == "__main__":
    rows = [[pixel(x, y) for x in range(W)] for y in range(H)]
    write_png(os.path.join(os.path.dirname(os.path.abspath(__file__)), "brivexbackkavo.png"), rows)
