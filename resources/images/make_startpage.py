#!/usr/bin/env python3
"""Draws the start page's background picture brivexbackkavo.png: soft
concentric rings of light on a transparent ground with the product name
below them (light letters with a dark rim, readable on light and dark
styles). Plain Python (zlib + struct); run it again after changing the
drawing."""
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


# 5 x 7 letters of the product name.
GLYPHS = {
    "B": ["11110", "10001", "10001", "11110", "10001", "10001", "11110"],
    "R": ["11110", "10001", "10001", "11110", "10100", "10010", "10001"],
    "I": ["01110", "00100", "00100", "00100", "00100", "00100", "01110"],
    "V": ["10001", "10001", "10001", "10001", "01010", "01010", "00100"],
    "E": ["11111", "10000", "10000", "11110", "10000", "10000", "11111"],
    "X": ["10001", "10001", "01010", "00100", "01010", "10001", "10001"],
    "K": ["10001", "10010", "10100", "11000", "10100", "10010", "10001"],
    "A": ["01110", "10001", "10001", "11111", "10001", "10001", "10001"],
    "O": ["01110", "10001", "10001", "10001", "10001", "10001", "01110"],
    " ": ["00000"] * 7,
}
TEXT = "BRIVEX KAVO"
CELL = 4          # pixels per glyph dot
ADVANCE = 6       # dots per letter including the gap
TEXT_TOP = H - 7 * CELL - 14


def text_mask():
    width = (len(TEXT) * ADVANCE - 1) * CELL
    left = (W - width) // 2
    mask = [[False] * W for _ in range(H)]
    for i, ch in enumerate(TEXT):
        for gy, row in enumerate(GLYPHS[ch]):
            for gx, bit in enumerate(row):
                if bit != "1":
                    continue
                x0 = left + (i * ADVANCE + gx) * CELL
                y0 = TEXT_TOP + gy * CELL
                for y in range(y0, y0 + CELL):
                    for x in range(x0, x0 + CELL):
                        mask[y][x] = True
    return mask


def draw_text(rows):
    mask = text_mask()
    for y in range(H):
        for x in range(W):
            if mask[y][x]:
                rows[y][x] = (240, 244, 252, 255)
            elif any(mask[yy][xx] for yy in range(max(0, y - 2), min(H, y + 3))
                     for xx in range(max(0, x - 2), min(W, x + 3))):
                rows[y][x] = (20, 24, 32, 230)


if __name__ == "__main__":
    rows = [[pixel(x, y) for x in range(W)] for y in range(H)]
    draw_text(rows)
    write_png(os.path.join(os.path.dirname(os.path.abspath(__file__)), "brivexbackkavo.png"), rows)
