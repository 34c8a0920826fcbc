#!/usr/bin/env python3
"""Draws the 16x16 icons of the post-processing dock's lists, pages and title
bar into 16x16/. Uses the drawing helpers of make_icons.py. Run it again
after changing a drawing and commit the PNGs."""
import math
import os

from make_icons import disc, layered, render, write_png

DARK = (0.15, 0.15, 0.2)
GREEN = (0.25, 0.65, 0.3)
GREY = (0.6, 0.6, 0.62)
RED = (0.8, 0.2, 0.2)
BLUE = (0.25, 0.45, 0.85)


def rect(x0, y0, x1, y1, fill):
    return lambda x, y: fill + (1.0,) if x0 <= x <= x1 and y0 <= y <= y1 else None


def plus(cx, cy, r, fill, w=1.2):
    return lambda x, y: fill + (1.0,) if (abs(x - cx) <= w and abs(y - cy) <= r) or (abs(y - cy) <= w and abs(x - cx) <= r) else None


def cross(cx, cy, r, fill, w=1.0):
    def f(x, y):
        dx, dy = x - cx, y - cy
        if max(abs(dx), abs(dy)) > r:
            return None
        return fill + (1.0,) if abs(dx - dy) < w * 1.4 or abs(dx + dy) < w * 1.4 else None
    return f


def rows(n, fill, mark=None):
    """A list of n rows; mark = (row index, colour) highlights one row."""
    def f(x, y):
        for i in range(n):
            y0 = 2 + i * (12.0 / n)
            if 2 <= x <= 14 and y0 <= y <= y0 + 12.0 / n - 1.2:
                return (mark[1] if mark and mark[0] == i else fill) + (1.0,)
        return None
    return f


def tri(up, fill):
    def f(x, y):
        yy = y if up else 16 - y
        return fill + (1.0,) if 1.5 <= yy <= 7.5 and abs(x - 8) <= (yy - 1.5) * 0.9 else None
    return f


def check(fill):
    def f(x, y):
        if 3 <= x <= 7 and abs((y - 9) - (x - 3)) < 1.4:
            return fill + (1.0,)
        if 7 <= x <= 13 and abs((y - 13) + (x - 7) * 1.3) < 1.6:
            return fill + (1.0,)
        return None
    return f


def ring(cx, cy, r, w, fill):
    return lambda x, y: fill + (1.0,) if abs(math.hypot(x - cx, y - cy) - r) <= w / 2 else None


CATEGORY = {"Mask": (0.5, 0.5, 0.5), "Enhance": (0.95, 0.95, 0.3), "Geometry": (0.45, 0.9, 0.3),
            "Luminance": (0.3, 0.9, 0.8), "Color": (0.3, 0.45, 0.95), "Smooth": (0.7, 0.3, 0.95),
            "Artistic": (0.95, 0.3, 0.7), "All": (0.85, 0.85, 0.85)}

ICONS = {
    "KontextMenuTMadd": layered(rows(3, GREY), disc(11.5, 11.5, 4, GREEN), plus(11.5, 11.5, 2.6, (1, 1, 1), 0.8)),
    "KontextMenuActive": layered(rect(2, 2, 14, 14, (0.95, 0.95, 0.95)), check(GREEN)),
    "KontextMenuInactive": layered(rect(2, 2, 14, 14, (0.95, 0.95, 0.95)), rect(3, 3, 13, 13, (0.85, 0.85, 0.85))),
    "StacklistAllActive": rows(4, GREEN),
    "StacklistAllInActive": rows(4, GREY),
    "StacklistUptothis": lambda x, y: rows(4, GREEN)(x, y) if y < 10 else rows(4, GREY)(x, y),
    "StacklistOnlythis": rows(4, GREY, (2, GREEN)),
    "KontextMenuDuplicate": layered(rect(2, 2, 10, 10, GREY), rect(6, 6, 14, 14, BLUE)),
    "KontextMenuToDefault": layered(ring(8, 8, 5, 2, GREEN), disc(8, 8, 1.6, DARK)),
    "KontextMenuTop": layered(rect(2, 1, 14, 2.5, DARK), tri(True, BLUE), rect(6.5, 7, 9.5, 14, BLUE)),
    "KontextMenuBottom": layered(rect(2, 13.5, 14, 15, DARK), tri(False, BLUE), rect(6.5, 2, 9.5, 9, BLUE)),
    "KontextMenuDelete": cross(8, 8, 6, RED, 1.2),
    "KontextMenuDeleteAll": layered(rows(3, GREY), cross(11, 11, 4, RED, 1.0)),
    "HDRBrowser": layered(rect(1, 3, 15, 13, DARK), rect(2, 4, 7.5, 8, BLUE), rect(8.5, 4, 14, 8, GREEN),
                          rect(2, 9, 7.5, 12, (0.9, 0.6, 0.2)), rect(8.5, 9, 14, 12, GREY)),
    "GeometryEdit": layered(rect(2, 2, 14, 14, (0.9, 0.9, 0.95)), ring(8, 8, 4, 1.2, BLUE)),
    "GeometryCopy": layered(ring(6, 6, 4, 1.2, GREY), ring(10, 10, 4, 1.2, BLUE)),
    "GeometryPaste": layered(rect(3, 2, 13, 15, (0.75, 0.6, 0.4)), ring(8, 9, 3.5, 1.2, BLUE)),
    "GeometryDelete": layered(ring(8, 8, 5, 1.2, GREY), cross(8, 8, 4, RED, 1.0)),
    "TextureSelect_050": rows(2, (0.7, 0.6, 0.45)),
    "TextureSelect_100": rows(3, (0.7, 0.6, 0.45)),
    "TextureSelect_150": rows(4, (0.7, 0.6, 0.45)),
    "PluginSendTo": layered(rect(1, 6.5, 10, 9.5, GREEN), lambda x, y: GREEN + (1.0,) if 9 <= x <= 15 and abs(y - 8) <= (15 - x) * 0.9 else None),
    "PluginCancel": layered(disc(8, 8, 7, RED), cross(8, 8, 3.5, (1, 1, 1), 0.9)),
    "RadiusDisplay": layered(ring(8, 8, 6, 1.2, BLUE), disc(8, 8, 1.4, DARK), rect(8, 7.5, 14, 8.5, DARK)),
}
for name, colour in CATEGORY.items():
    ICONS["FilterList%sActive" % name] = layered(disc(8, 8, 6.5, colour, DARK, 1.0))
    if name != "All":
        ICONS["FilterList%sInActive" % name] = layered(ring(8, 8, 6, 1.0, GREY), disc(8, 8, 2.5, colour))
ICONS["FilterListAllInActive"] = ring(8, 8, 6, 1.2, GREY)

if __name__ == "__main__":
    out = os.path.join(os.path.dirname(os.path.abspath(__file__)), "16x16")
    for name, shade in ICONS.items():
        write_png(os.path.join(out, name + ".png"), render(shade))
    print(len(ICONS), "icons")
