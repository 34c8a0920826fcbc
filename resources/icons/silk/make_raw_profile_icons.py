#!/usr/bin/env python3
"""Draws the 16x16 icons of the RAW adjust window's profile bar and its
context menu into 16x16/.

Uses the drawing helpers of make_icons.py, make_sr_icons.py and
make_raw_icons.py. Run it again after changing a drawing and commit the PNGs."""
import os

from make_icons import disc, layered, render, write_png
from make_raw_icons import line
from make_sr_icons import DARK, defaults_icon, rect

GREEN = (0.2, 0.65, 0.25)
RED = (0.8, 0.2, 0.2)
BLUE = (0.25, 0.45, 0.85)
PAPER = (0.95, 0.95, 0.9)


def plus(cx, cy, colour):
    return layered(line(cx - 3, cy, cx + 3, cy, 2.0, colour), line(cx, cy - 3, cx, cy + 3, 2.0, colour))


def page():
    return rect(2, 1, 12, 15, PAPER, DARK)


ICONS = {
    "AutoProfile": layered(rect(1, 4, 15, 13, (0.35, 0.35, 0.4), DARK), disc(8, 8.5, 3.2, (0.75, 0.85, 1.0), DARK),
                           rect(3, 2, 6, 4, (0.35, 0.35, 0.4))),
    "RAWunbearbeitet": defaults_icon(),
    "RAWreset": layered(disc(8, 8, 6, (1.0, 1.0, 1.0), DARK), line(8, 8, 8, 3.5, 1.6, DARK), line(8, 8, 11, 9.5, 1.6, DARK)),
    "RAWsave": layered(rect(1, 1, 15, 15, BLUE, DARK), rect(4, 1, 12, 6, PAPER), rect(4, 10, 12, 15, (0.85, 0.85, 0.85))),
    "RawProfileNew": layered(page(), plus(11, 11, GREEN)),
    "RawProfileNewExt": layered(page(), line(4, 5, 10, 5, 1.2, DARK), line(4, 8, 10, 8, 1.2, DARK), plus(11, 11, GREEN)),
    "RAWProfileActivate": layered(disc(8, 8, 6.5, GREEN, DARK), line(5, 8, 7.5, 10.5, 1.8, (1, 1, 1)),
                                  line(7.5, 10.5, 11.5, 5.5, 1.8, (1, 1, 1))),
    "RAWProfileRename": layered(rect(1, 5, 15, 11, PAPER, DARK), line(4, 6.5, 4, 9.5, 1.2, DARK),
                                line(6, 8, 12, 8, 1.2, (0.6, 0.6, 0.6))),
    "RAWProfileDelete": layered(line(3, 3, 13, 13, 2.4, RED), line(13, 3, 3, 13, 2.4, RED)),
}

if __name__ == "__main__":
    out = os.path.join(os.path.dirname(os.path.abspath(__file__)), "16x16")
    os.makedirs(out, exist_ok=True)
    for name, shade in ICONS.items():
        write_png(os.path.join(out, name + ".png"), render(shade))
