#!/usr/bin/env python3
"""Draws the 16x16 icons of the super-resolution panel into 16x16/.

Uses the drawing helpers of make_icons.py. Run it again after changing a
drawing and commit the PNGs."""
import math
import os

from make_icons import disc, layered, render, write_png

DARK = (0.15, 0.15, 0.2)
WHITE = (1.0, 1.0, 1.0)


def rect(x0, y0, x1, y1, fill, border=None, bw=1.0):
    def f(x, y):
        if not (x0 <= x <= x1 and y0 <= y <= y1):
            return None
        if border and (x < x0 + bw or x > x1 - bw or y < y0 + bw or y > y1 - bw):
            return border + (1.0,)
        return fill + (1.0,)
    return f


def bars(n, fill):
    """n rising bars from the left: a level or a size."""
    def f(x, y):
        for i in range(n):
            x0 = 1.5 + i * (13.0 / n)
            top = 14 - (i + 1) * (12.0 / n)
            if x0 <= x <= x0 + 13.0 / n - 1.0 and top <= y <= 14.5:
                return fill + (1.0,)
        return None
    return f


def defaults_icon():
    # a circular arrow around a dot: back to the defaults
    def f(x, y):
        d = math.hypot(x - 8, y - 8)
        a = math.atan2(y - 8, x - 8)
        if 4.5 < d < 6.5 and a > -2.2:
            return (0.2, 0.55, 0.25, 1.0)
        if x < 6.5 and 1.0 < y < 6 and (x - 2) + (y - 1.5) < 6 and x > 1.5:
            return (0.2, 0.55, 0.25, 1.0)
        if d < 1.6:
            return DARK + (1.0,)
        return None
    return f


def screen_icon(lines, fill):
    """A monitor frame with 1..4 stripes telling the size class."""
    frame = rect(0.5, 2.5, 15.5, 13.5, (0.9, 0.93, 1.0), DARK, 1.2)

    def stripes(x, y):
        if not (2.5 <= x <= 13.5 and 4.5 <= y <= 11.5):
            return None
        band = int((x - 2.5) / (11.0 / lines)) if lines else 0
        return fill + (1.0,) if band % 2 == 0 else None
    return layered(frame, stripes)


def mode_icon(colour):
    if colour:
        return layered(disc(5.5, 6, 4, (0.9, 0.2, 0.2)), disc(10.5, 6, 4, (0.2, 0.75, 0.25)),
                       disc(8, 10.5, 4, (0.2, 0.35, 0.9)))
    return layered(disc(8, 8, 7, (0.85, 0.85, 0.85), DARK),
                   lambda x, y: (0.1, 0.1, 0.1, 1.0) if x > 8 and math.hypot(x - 8, y - 8) < 6 else None)


def cache_icon(big):
    h = 12 if big else 7
    return rect(2, 15 - h, 14, 14.5, (0.95, 0.8, 0.3), (0.45, 0.3, 0.05))


def precision_icon(level):
    # level 1 coarse .. 5 fine: a finer grid
    n = 1 + level

    def f(x, y):
        if not (1 <= x <= 15 and 1 <= y <= 15):
            return None
        step = 14.0 / n
        if (x - 1) % step < 0.9 or (y - 1) % step < 0.9:
            return DARK + (1.0,)
        return (0.85, 0.92, 1.0, 1.0)
    return f


def kernel_icon(size):
    if size == 0:
        return layered(disc(8, 8, 6, (0.9, 0.9, 0.9), DARK),
                       lambda x, y: (0.75, 0.1, 0.1, 1.0) if abs((x - 8) - (y - 8)) < 1.1 and abs(x - 8) < 5 else None)
    return layered(disc(8, 8, 7, (0.9, 0.9, 0.9), DARK), disc(8, 8, 1.5 + 1.7 * size, (0.2, 0.4, 0.8)))


def space_icon(kind):
    cols = {"RGB": [(0.9, 0.2, 0.2), (0.2, 0.75, 0.25), (0.2, 0.35, 0.9)],
            "HSV": [(0.95, 0.6, 0.1), (0.6, 0.6, 0.6), (1.0, 1.0, 1.0)],
            "HSL": [(0.7, 0.2, 0.8), (0.6, 0.6, 0.6), (0.3, 0.3, 0.3)]}[kind]
    return layered(rect(1, 2, 5, 14, cols[0], DARK), rect(6, 2, 10, 14, cols[1], DARK),
                   rect(11, 2, 15, 14, cols[2], DARK))


def portrait():
    return layered(disc(8, 5.5, 3.5, (0.95, 0.8, 0.65), DARK),
                   lambda x, y: (0.3, 0.45, 0.7, 1.0) if y > 10 and abs(x - 8) < (y - 8) * 1.3 else None)


def landscape():
    def f(x, y):
        if y > 10 + math.sin(x * 0.6):
            return (0.3, 0.65, 0.25, 1.0)
        return (0.55, 0.75, 0.95, 1.0)
    return layered(f, disc(11.5, 4.5, 2, (1.0, 0.9, 0.3)))


def technic():
    def f(x, y):
        d = math.hypot(x - 8, y - 8)
        a = math.atan2(y - 8, x - 8)
        r = 6 + (1.3 if math.cos(8 * a) > 0 else 0)
        if d < 2.2:
            return None
        if d < r:
            return (0.55, 0.58, 0.62, 1.0) if d < r - 0.8 else DARK + (1.0,)
        return None
    return f


def animal():
    pad = (0.45, 0.3, 0.2)
    return layered(disc(8, 10.5, 3.5, pad), disc(3.5, 6.5, 1.8, pad), disc(6.5, 3.5, 1.8, pad),
                   disc(9.5, 3.5, 1.8, pad), disc(12.5, 6.5, 1.8, pad))


def architecture():
    roof = lambda x, y: (0.7, 0.25, 0.2, 1.0) if 1.5 <= y <= 6 and abs(x - 8) <= (y - 1.5) * 1.4 else None
    body = rect(3, 6, 13, 15, (0.9, 0.85, 0.75), DARK)
    door = rect(7, 10, 9, 15, (0.45, 0.3, 0.2))
    return layered(roof, body, door)


def flower():
    petal = (0.95, 0.45, 0.7)
    layers = [disc(8 + 3.5 * math.cos(k * math.pi / 2.5), 8 + 3.5 * math.sin(k * math.pi / 2.5), 2.6, petal)
              for k in range(5)]
    return layered(*layers, disc(8, 8, 2, (1.0, 0.85, 0.2)))


def mountain():
    def f(x, y):
        top = 3 + abs(x - 8) * 1.4
        if y >= top:
            return (0.95, 0.95, 1.0, 1.0) if y < 6 else (0.45, 0.45, 0.5, 1.0)
        return None
    return f


def document():
    page = rect(3, 1, 13, 15, (1.0, 1.0, 1.0), DARK)
    lines = lambda x, y: DARK + (1.0,) if 5 <= x <= 11 and int(y) in (4, 7, 10, 13) and y - int(y) < 0.8 else None
    return layered(page, lines)


ICONS = {
    "SR_Defaults": defaults_icon(),
    "ZOOM_HD": screen_icon(1, (0.3, 0.6, 0.3)),
    "ZOOM_uHD": screen_icon(2, (0.3, 0.5, 0.8)),
    "ZOOM_uHD2": screen_icon(3, (0.75, 0.5, 0.2)),
    "ZOOM_uHD3": screen_icon(4, (0.75, 0.25, 0.25)),
    "SRModeColor": mode_icon(True),
    "SRModeMono": mode_icon(False),
    "SR_PatchCache_Small": cache_icon(False),
    "SR_PatchCache_Big": cache_icon(True),
    "Space_RGB": space_icon("RGB"),
    "Space_HSV": space_icon("HSV"),
    "Space_HSL": space_icon("HSL"),
    "SR_mat01_Portrait": portrait(),
    "SR_mat02_landscape": landscape(),
    "SR_mat03_technic": technic(),
    "SR_mat04_animal": animal(),
    "SR_mat05_architecture": architecture(),
    "SR_mat06_flower": flower(),
    "SR_mat07_mountain": mountain(),
    "SR_mat08_document": document(),
}
for level in range(1, 6):
    ICONS["SR_PatchCache_Precision%d" % level] = precision_icon(level)
for size in range(4):
    ICONS["SharpenLocalSize%d" % size] = kernel_icon(size)

if __name__ == "__main__":
    out = os.path.join(os.path.dirname(os.path.abspath(__file__)), "16x16")
    os.makedirs(out, exist_ok=True)
    for name, shade in ICONS.items():
        write_png(os.path.join(out, name + ".png"), render(shade))
