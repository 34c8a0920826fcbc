#!/usr/bin/env python3
"""Draws the position picker's buttons into 16x16/: the position pick and the
curve tools (clipboard, mirrors, curve files). Run again after a change and
commit the PNGs."""
import os

from make_icons import disc, layered, render, write_png
from make_menu_icons import BLUE, DARK, GREEN, ORANGE, PAPER, arrow_down, arrow_right, line, rect, ring, triangle


def curve(colour=DARK):
    # A rising S-shaped curve over a small frame.
    return layered(line(2, 13, 6, 11, 1.4, colour), line(6, 11, 10, 5, 1.4, colour), line(10, 5, 14, 3, 1.4, colour))


def clipboard(*extra):
    return layered(rect(5, 2, 15, 15, PAPER, (0.45, 0.45, 0.5)), rect(8, 1, 12, 3.5, ORANGE), *extra)


ICONS = {
    "PositionPicker": layered(ring(8, 8, 4.2, 5.6, BLUE), line(8, 1, 8, 15, 1.2, DARK), line(1, 8, 15, 8, 1.2, DARK),
                              disc(8, 8, 1.4, BLUE)),
    "Spline_toClipboard": layered(clipboard(line(7, 12, 13, 6, 1.2, DARK)), arrow_right(8, 0.5, 7.5, GREEN)),
    "Spline_fromClipboard": layered(rect(1, 2, 11, 15, PAPER, (0.45, 0.45, 0.5)), rect(4, 1, 8, 3.5, ORANGE),
                                    line(3, 12, 9, 6, 1.2, DARK), arrow_right(8, 8.5, 15.5, BLUE)),
    "Spline_MirrorHir": layered(triangle([(1, 8), (6.5, 3), (6.5, 13)], BLUE), triangle([(15, 8), (9.5, 3), (9.5, 13)], BLUE),
                                rect(7.5, 1, 8.5, 15, DARK)),
    "Spline_MirrorVer": layered(triangle([(8, 1), (3, 6.5), (13, 6.5)], BLUE), triangle([(8, 15), (3, 9.5), (13, 9.5)], BLUE),
                                rect(1, 7.5, 15, 8.5, DARK)),
    "Spline_save": layered(curve(), rect(1, 13.5, 15, 15, DARK), arrow_down(8, 2, 12, GREEN)),
    "Spline_load": layered(curve(), rect(1, 13.5, 15, 15, DARK), rect(7, 5, 9, 12, BLUE),
                           triangle([(5, 5.5), (8, 2), (11, 5.5)], BLUE)),
}

if __name__ == "__main__":
    out = os.path.join(os.path.dirname(os.path.abspath(__file__)), "16x16")
    os.makedirs(out, exist_ok=True)
    for name, shade in ICONS.items():
        write_png(os.path.join(out, name + ".png"), render(shade))
