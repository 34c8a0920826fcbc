#!/usr/bin/env python3
"""Draws the 16x16 icons of the RAW adjust panel into 16x16/: the group
selector, the group-default button and the picker buttons.

Uses the drawing helpers of make_icons.py and make_sr_icons.py. Run it again
after changing a drawing and commit the PNGs."""
import math
import os

from make_icons import disc, layered, render, write_png
from make_sr_icons import DARK, defaults_icon, rect


def line(x0, y0, x1, y1, width, colour):
    def f(x, y):
        dx, dy = x1 - x0, y1 - y0
        t = max(0.0, min(1.0, ((x - x0) * dx + (y - y0) * dy) / (dx * dx + dy * dy)))
        if math.hypot(x - (x0 + t * dx), y - (y0 + t * dy)) <= width / 2:
            return colour + (1.0,)
        return None
    return f


def grid_icon(n, colour):
    def f(x, y):
        if not (1 <= x <= 15 and 1 <= y <= 15):
            return None
        step = 14.0 / n
        if (x - 1) % step < 1.0 or (y - 1) % step < 1.0:
            return colour + (1.0,)
        return None
    return f


def sector(cx, cy, r, a0, a1, colour):
    def f(x, y):
        a = math.degrees(math.atan2(cy - y, x - cx))
        if math.hypot(x - cx, y - cy) <= r and a0 <= a <= a1:
            return colour + (1.0,)
        return None
    return f


def wave(colour):
    def f(x, y):
        if abs(y - (8 + 3 * math.sin(x * 0.8))) < 1.2 and 1 <= x <= 15:
            return colour + (1.0,)
        return None
    return f


ICONS = {
    "Raw_Cat00_All": grid_icon(2, DARK),
    "Raw_Cat01_WhiteBalance": layered(disc(8, 8, 6.5, (1.0, 1.0, 1.0), DARK), disc(8, 8, 3, (0.95, 0.6, 0.2))),
    "Raw_Cat02_DeNoise": lambda x, y: (0.3, 0.3, 0.35, 1.0) if (int(x) * 7 + int(y) * 13) % 5 < 2 else None,
    "Raw_Cat03_ColorBalance": layered(rect(1, 3, 5, 13, (0.2, 0.8, 0.8), DARK), rect(6, 3, 10, 13, (0.8, 0.2, 0.8), DARK),
                                      rect(11, 3, 15, 13, (0.9, 0.85, 0.2), DARK)),
    "Raw_Cat04_Luminance": layered(disc(8, 8, 6.5, (0.15, 0.15, 0.15), DARK),
                                   lambda x, y: (1.0, 1.0, 1.0, 1.0) if x < 8 and math.hypot(x - 8, y - 8) < 5.5 else None),
    "Raw_Cat05_Detail": layered(disc(6.5, 6.5, 4.5, (0.85, 0.92, 1.0), DARK), line(10, 10, 14.5, 14.5, 2.2, DARK)),
    "Raw_Cat11_Colorfilter": layered(disc(8, 8, 6.5, (0.9, 0.3, 0.3), DARK), disc(8, 8, 3.5, (1.0, 0.7, 0.7))),
    "Raw_Cat06_Color": layered(disc(5.5, 6, 4, (0.9, 0.2, 0.2)), disc(10.5, 6, 4, (0.2, 0.75, 0.25)),
                               disc(8, 10.5, 4, (0.2, 0.35, 0.9))),
    "Raw_Cat07_Palette": layered(disc(8, 8, 7, (0.85, 0.7, 0.5), DARK), disc(5, 6, 1.5, (0.9, 0.2, 0.2)),
                                 disc(9, 4.5, 1.5, (0.2, 0.7, 0.2)), disc(11.5, 8, 1.5, (0.2, 0.3, 0.9))),
    "Raw_Cat08_Verzeichnung": layered(rect(1, 1, 15, 15, (0.9, 0.93, 1.0), DARK), wave(DARK)),
    "Raw_Cat10_FX": layered(line(8, 1, 8, 15, 1.6, (0.95, 0.75, 0.1)), line(1, 8, 15, 8, 1.6, (0.95, 0.75, 0.1)),
                            line(3, 3, 13, 13, 1.2, (0.95, 0.75, 0.1)), line(13, 3, 3, 13, 1.2, (0.95, 0.75, 0.1))),
    "Raw_Cat09_General": layered(disc(8, 8, 6.5, (0.7, 0.7, 0.75), DARK), disc(8, 8, 2.5, (1.0, 1.0, 1.0), DARK)),
    "RAWToDefault": defaults_icon(),
    "Pipette": layered(line(3, 13, 10, 6, 2.2, DARK), disc(11.5, 4.5, 3, (0.3, 0.3, 0.35))),
    "Reset": layered(line(3, 3, 13, 13, 2.4, (0.75, 0.15, 0.15)), line(13, 3, 3, 13, 2.4, (0.75, 0.15, 0.15))),
    "RAWadjust_grid": grid_icon(3, DARK),
    "RAWhorizon": layered(rect(1, 9, 15, 15, (0.3, 0.55, 0.3)), rect(1, 1, 15, 9, (0.6, 0.78, 0.95)),
                          line(1, 11, 15, 7, 1.4, (0.9, 0.1, 0.1))),
    "RAWShowAngle": layered(sector(2, 14, 13, 0, 40, (0.95, 0.8, 0.3)), line(2, 14, 15, 14, 1.4, DARK),
                            line(2, 14, 12, 5.6, 1.4, DARK)),
}

if __name__ == "__main__":
    out = os.path.join(os.path.dirname(os.path.abspath(__file__)), "16x16")
    os.makedirs(out, exist_ok=True)
    for name, shade in ICONS.items():
        write_png(os.path.join(out, name + ".png"), render(shade))
