#!/usr/bin/env python3
"""Draws the splash picture brivexstartuppro.png: a dark blue ground with a
lit band of rings; the splash screen writes its message in light grey at the
bottom, so the lower part stays dark. Plain Python (zlib + struct)."""
import math
import os
import struct
import zlib

W, H = 600, 340


def write_png(path, rows):
    raw = b"".join(b"\0" + bytes(v for px in row for v in px) for row in rows)

    def chunk(kind, data):
        c = kind + data
        return struct.pack(">I", len(data)) + c + struct.pack(">I", zlib.crc32(c) & 0xFFFFFFFF)

    png = b"\x89PNG\r\n\x1a\n"
    png += chunk(b"IHDR", struct.pack(">IIBBBBB", W, H, 8, 2, 0, 0, 0))
    png += chunk(b"IDAT", zlib.compress(raw, 9))
    png += chunk(b"IEND", b"")
    with open(path, "wb") as f:
        f.write(png)


def pixel(x, y):
    cx, cy = W * 0.5, H * 0.42
    d = math.hypot((x - cx) / 1.8, y - cy)
    ring = 0.5 + 0.5 * math.cos(d / 7.0)
    glow = max(0.0, 1.0 - d / (H * 0.45)) ** 1.5
    base = 0.10 + 0.08 * (1.0 - y / H)
    r = base + glow * (0.25 + 0.35 * ring)
    g = base + glow * (0.35 + 0.35 * ring)
    b = base + 0.08 + glow * (0.55 + 0.30 * ring)
    return tuple(int(min(1.0, v) * 255) for v in (r, g, b))


if __name__ == "__main__":
    rows = [[pixel(x, y) for x in range(W)] for y in range(H)]
    write_png(os.path.join(os.path.dirname(os.path.abspath(__file__)), "brivexstartuppro.png"), rows)
