#!/usr/bin/env python3
"""Draws the benchmark's pictures into resources/images: the scene
Benchmark1.png (3840 x 768, five 768 x 768 tiles with structure, edges,
fine detail, colours and shapes for the five kernels), the dial Tacho.png
(63 x 63) and the stars Star000/025/050/075/100.png (16 x 16, empty to
full). Plain Python (zlib + struct); run it again after changing a drawing."""
import math
import os
import struct
import zlib

OUT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "resources", "images")


def write_png(name, w, h, rows, alpha):
    channels = 4 if alpha else 3
    raw = b"".join(b"\0" + bytes(row) for row in rows)

    def chunk(kind, data):
        c = kind + data
        return struct.pack(">I", len(data)) + c + struct.pack(">I", zlib.crc32(c) & 0xFFFFFFFF)

    png = b"\x89PNG\r\n\x1a\n"
    png += chunk(b"IHDR", struct.pack(">IIBBBBB", w, h, 8, 6 if alpha else 2, 0, 0, 0))
    png += chunk(b"IDAT", zlib.compress(raw, 9))
    png += chunk(b"IEND", b"")
    with open(os.path.join(OUT, name), "wb") as f:
        f.write(png)
    assert len(rows) == h and all(len(r) == w * channels for r in rows)


def clamp(v):
    return max(0, min(255, int(v)))


def tile_pixel(k, x, y):
    """Colour of pixel (x, y) of tile k, each coordinate 0..767."""
    u, v = x / 767.0, y / 767.0
    if k == 0:  # relief: overlapping domes on a warm ramp
        d = 0.0
        for cx, cy, r in ((0.3, 0.35, 0.22), (0.68, 0.4, 0.18), (0.5, 0.72, 0.25)):
            q = ((u - cx) ** 2 + (v - cy) ** 2) / (r * r)
            d += max(0.0, 1.0 - q)
        return clamp(90 + 120 * u + 60 * d), clamp(60 + 90 * v + 50 * d), clamp(40 + 80 * d)
    if k == 1:  # geometry: a tilted grid of bars
        a = math.radians(18)
        gx = u * math.cos(a) - v * math.sin(a)
        gy = u * math.sin(a) + v * math.cos(a)
        on = (int(gx * 12) + int(gy * 12)) % 2
        rim = 1.0 if (gx * 12) % 1 < 0.08 or (gy * 12) % 1 < 0.08 else 0.0
        base = 200 if on else 70
        return clamp(base - 60 * rim), clamp(base * 0.9), clamp(110 + 100 * u)
    if k == 2:  # detail: rings and fine ripples
        r = math.hypot(u - 0.5, v - 0.5)
        s = 0.5 + 0.5 * math.sin(r * 90) * math.cos(u * 40) * math.sin(v * 37)
        g = 0.5 + 0.5 * math.sin(r * 14)
        return clamp(40 + 170 * s * g), clamp(60 + 150 * s), clamp(50 + 120 * g)
    if k == 3:  # colours: a hue wheel fading to grey at the rim
        dx, dy = u - 0.5, v - 0.5
        r = math.hypot(dx, dy) / 0.5
        h = (math.atan2(dy, dx) / (2 * math.pi)) % 1.0
        sat = max(0.0, 1.0 - r)
        out = []
        for off in (0.0, 1 / 3.0, 2 / 3.0):
            c = 0.5 + 0.5 * math.cos(2 * math.pi * (h - off))
            out.append(clamp(255 * ((1 - sat) * 0.55 + sat * c)))
        return tuple(out)
    # sketch: shapes with hard edges on a light ground
    c = (235, 230, 220)
    if (u - 0.3) ** 2 + (v - 0.3) ** 2 < 0.03:
        c = (70, 90, 160)
    if 0.55 < u < 0.85 and 0.2 < v < 0.5:
        c = (170, 60, 50)
    if abs((u - 0.5) - (v - 0.75) * 0.7) < 0.15 and v > 0.6:
        c = (60, 130, 70)
    shade = 0.85 + 0.15 * math.sin(u * 30 + v * 20)
    return tuple(clamp(ch * shade) for ch in c)


def scene():
    rows = []
    for y in range(768):
        row = bytearray()
        for k in range(5):
            for x in range(768):
                row.extend(tile_pixel(k, x, y))
        rows.append(row)
    write_png("Benchmark1.png", 3840, 768, rows, False)


def dial():
    n, c = 63, 31.0
    rows = []
    for y in range(n):
        row = bytearray()
        for x in range(n):
            dx, dy = x - c, y - c
            r = math.hypot(dx, dy)
            a = 0
            col = (20, 20, 20)
            if r <= 30.5:
                a = 200
                col = (30, 30, 34)
                ang = math.degrees(math.atan2(dx, -dy))  # 0 up, clockwise
                if 24 <= r <= 29 and -120 <= ang <= 120:
                    t = (ang + 120) / 240.0
                    col = (clamp(255 * min(1, 2 - 2 * t)), clamp(255 * min(1, 2 * t)), 0)
                    a = 255
                if r > 29.5:
                    col, a = (200, 200, 200), 255
            row.extend((*col, a))
        rows.append(row)
    write_png("Tacho.png", n, n, rows, True)


def star(fill, name):
    n = 16
    pts = []
    for i in range(10):
        ang = math.pi / 2 + i * math.pi / 5
        r = 7.5 if i % 2 == 0 else 3.2
        pts.append((7.5 + r * math.cos(ang), 8.0 - r * math.sin(ang)))

    def inside(px, py):
        hit = False
        for i in range(10):
            x1, y1 = pts[i]
            x2, y2 = pts[(i + 1) % 10]
            if (y1 > py) != (y2 > py) and px < (x2 - x1) * (py - y1) / (y2 - y1) + x1:
                hit = not hit
        return hit

    rows = []
    for y in range(n):
        row = bytearray()
        for x in range(n):
            if inside(x + 0.5, y + 0.5):
                gold = (x + 0.5) / n <= fill
                row.extend((250, 200, 40, 255) if gold else (110, 110, 110, 255))
            else:
                row.extend((0, 0, 0, 0))
        rows.append(row)
    write_png(name, n, n, rows, True)


if __name__ == "__main__":
    dial()
    for part in (0, 25, 50, 75, 100):
        star(part / 100.0, "Star%03d.png" % part)
    scene()
