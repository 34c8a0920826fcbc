#!/usr/bin/env python3
"""Draws the layer-mode icons of the post-processing stack rows and the
texture and blend browser buttons into 16x16/. Uses the drawing helpers of
make_icons.py. Run it again after changing a drawing and commit the PNGs."""
import os

from make_icons import disc, layered, render, write_png

DARK = (0.15, 0.15, 0.2)
GREY = (0.6, 0.6, 0.62)
RED = (0.85, 0.2, 0.2)
GREEN = (0.25, 0.7, 0.3)
BLUE = (0.25, 0.45, 0.9)
WHITE = (0.95, 0.95, 0.95)


def sheet(x0, y0, fill, border=DARK):
    """A 9x9 layer sheet with its top-left corner at (x0, y0)."""
    def f(x, y):
        if not (x0 <= x <= x0 + 9 and y0 <= y <= y0 + 9):
            return None
        edge = x - x0 < 1 or x0 + 9 - x < 1 or y - y0 < 1 or y0 + 9 - y < 1
        return (border if edge else fill) + (1.0,)
    return f


def slash(fill):
    def f(x, y):
        return fill + (1.0,) if abs((x - 8) + (y - 8)) < 1.3 and 2 <= x <= 14 else None
    return f


ICONS = {
    "Layer_xx_impossible": layered(sheet(5, 5, GREY, GREY), sheet(2, 2, WHITE, GREY), slash(RED)),
    "Layer_00_normal": layered(sheet(5, 5, GREY), sheet(2, 2, WHITE)),
    "Layer_01_lighten": layered(sheet(5, 5, GREY), sheet(2, 2, (0.95, 0.85, 0.4))),
    "Layer_02_lighten": layered(sheet(5, 5, GREY), sheet(2, 2, RED)),
    "Layer_03_lighten": layered(sheet(5, 5, GREY), sheet(2, 2, GREEN)),
    "Layer_04_lighten": layered(sheet(5, 5, GREY), sheet(2, 2, BLUE)),
}

if __name__ == "__main__":
    out = os.path.join(os.path.dirname(os.path.abspath(__file__)), "16x16")
    for name, shade in ICONS.items():
        write_png(os.path.join(out, name + ".png"), render(shade))
    print(len(ICONS), "icons")
