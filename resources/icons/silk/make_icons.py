#!/usr/bin/env python3
"""Draws the small 16x16 icons of the "silk" theme into 16x16/.

Plain Python (zlib + struct), so no image library is needed. Each icon is a
function of (x, y) -> RGBA evaluated with 4x4 supersampling for soft edges.
Run it again after changing a drawing and commit the PNGs."""
import math
import os
import struct
import zlib

SIZE = 16
SS = 4


def write_png(path, pixels):
    raw = b"".join(b"\0" + bytes(v for px in row for v in px) for row in pixels)

    def chunk(kind, data):
        c = kind + data
        return struct.pack(">I", len(data)) + c + struct.pack(">I", zlib.crc32(c) & 0xFFFFFFFF)

    png = b"\x89PNG\r\n\x1a\n"
    png += chunk(b"IHDR", struct.pack(">IIBBBBB", SIZE, SIZE, 8, 6, 0, 0, 0))
    png += chunk(b"IDAT", zlib.compress(raw, 9))
    png += chunk(b"IEND", b"")
    with open(path, "wb") as f:
        f.write(png)


def render(shade):
    """shade(x, y) gives (r, g, b, a) in 0..1 or None for transparent."""
    rows = []
    for py in range(SIZE):
        row = []
        for px in range(SIZE):
            acc = [0.0, 0.0, 0.0, 0.0]
            for sy in range(SS):
                for sx in range(SS):
                    x = px + (sx + 0.5) / SS
                    y = py + (sy + 0.5) / SS
                    c = shade(x, y)
                    if c is None:
                        continue
                    r, g, b, a = c
                    acc[0] += r * a
                    acc[1] += g * a
                    acc[2] += b * a
                    acc[3] += a
            n = SS * SS
            a = acc[3] / n
            if a <= 0:
                row.append((0, 0, 0, 0))
            else:
                row.append(tuple(int(round(min(1, v / acc[3]) * 255)) for v in acc[:3])
                           + (int(round(a * 255)),))
        rows.append(row)
    return rows


def disc(cx, cy, r, fill, border=None, bw=1.0):
    def f(x, y):
        d = math.hypot(x - cx, y - cy)
        if d > r:
            return None
        if border and d > r - bw:
            return border + (1.0,)
        return fill + (1.0,)
    return f


def layered(*layers):
    def f(x, y):
        out = None
        for layer in layers:
            c = layer(x, y)
            if c is not None:
                out = c
        return out
    return f


def help_icon():
    base = disc(8, 8, 7.5, (0.25, 0.45, 0.85), (0.12, 0.25, 0.55))

    def mark(x, y):
        # question mark: upper arc, stem and dot
        d = math.hypot(x - 8, y - 6)
        if 1.6 < d < 3.2 and not (y > 6 and x < 8):
            return (1, 1, 1, 1.0)
        if 7.2 <= x <= 8.8 and 7.5 <= y <= 10:
            return (1, 1, 1, 1.0)
        if math.hypot(x - 8, y - 12.3) < 1.1:
            return (1, 1, 1, 1.0)
        return None
    return layered(base, mark)


def wait_icon():
    # hourglass
    def f(x, y):
        if 2 <= y < 3.2 or 12.8 <= y < 14:
            return (0.35, 0.25, 0.15, 1.0) if 3 <= x <= 13 else None
        if 3.2 <= y < 12.8:
            t = abs(y - 8) / 4.8
            half = 0.6 + 4.4 * t
            if abs(x - 8) <= half:
                if abs(x - 8) > half - 0.9:
                    return (0.35, 0.25, 0.15, 1.0)
                sand = (y > 10.5) or (5.0 < y < 8)
                return (0.95, 0.8, 0.35, 1.0) if sand else (0.85, 0.92, 1.0, 1.0)
        return None
    return f


def continue_icon():
    base = disc(8, 8, 7.5, (0.25, 0.7, 0.3), (0.1, 0.4, 0.15))

    def arrow(x, y):
        # right-pointing triangle
        if 5.5 <= x <= 11.5:
            half = (11.5 - x) * 0.75
            if abs(y - 8) <= half:
                return (1, 1, 1, 1.0)
        return None
    return layered(base, arrow)


def stop_icon():
    base = disc(8, 8, 7.5, (0.85, 0.2, 0.2), (0.5, 0.08, 0.08))

    def square(x, y):
        if 5 <= x <= 11 and 5 <= y <= 11:
            return (1, 1, 1, 1.0)
        return None
    return layered(base, square)


def clear_icon():
    base = disc(8, 8, 7.0, (0.6, 0.6, 0.6), (0.45, 0.45, 0.45))

    def cross(x, y):
        u, v = x - 8, y - 8
        if abs(u) <= 3.5 and abs(v) <= 3.5 and (abs(u - v) < 1.2 or abs(u + v) < 1.2):
            return (1, 1, 1, 1.0)
        return None
    return layered(base, cross)


ICONS = {
    "help": help_icon(),
    "ProgressWait": wait_icon(),
    "ProgressContinue": continue_icon(),
    "ProgressStop": stop_icon(),
    "LineeditClear": clear_icon(),
}

if __name__ == "__main__":
    out = os.path.join(os.path.dirname(os.path.abspath(__file__)), "16x16")
    os.makedirs(out, exist_ok=True)
    for name, shade in ICONS.items():
        write_png(os.path.join(out, name + ".png"), render(shade))
