#!/usr/bin/env python3
"""Draws the 16x16 icons of the RAW import options dialog into 16x16/: the
window icon, the nine image types and the confirm button.

Uses the drawing helpers of make_icons.py and make_sr_icons.py. Run it again
after changing a drawing and commit the PNGs."""
import math
import os

from make_icons import continue_icon, disc, layered, render, write_png
from make_sr_icons import DARK, architecture, flower, landscape, mountain, portrait, rect


def night():
    sky = rect(1, 1, 15, 15, (0.1, 0.12, 0.3), DARK)
    moon = layered(disc(10, 6, 3.5, (1.0, 0.95, 0.7)), disc(11.5, 5, 3, (0.1, 0.12, 0.3)))
    stars = lambda x, y: (1, 1, 1, 1.0) if (int(x), int(y)) in ((4, 4), (6, 9), (3, 12), (12, 12)) else None
    return layered(sky, moon, stars)


def vault():
    def f(x, y):
        d = math.hypot(x - 8, y - 14)
        if 4.5 < d < 7.2 and y <= 14:
            return (0.7, 0.6, 0.45, 1.0) if d < 6.4 else DARK + (1.0,)
        if 14 <= y <= 15 and 1 <= x <= 15:
            return DARK + (1.0,)
        return None
    return f


def interior():
    room = rect(1, 2, 15, 15, (0.93, 0.9, 0.82), DARK)
    window = rect(4, 4, 9, 9, (0.6, 0.8, 1.0), DARK)
    table = rect(9, 11, 14, 12.5, (0.5, 0.33, 0.2))
    return layered(room, window, table)


def water():
    def f(x, y):
        wave = 7 + 1.2 * math.sin(x * 0.9 + (y // 3) * 1.3)
        if y > wave:
            return (0.2, 0.45, 0.8, 1.0) if int(y) % 3 else (0.7, 0.85, 1.0, 1.0)
        return None
    return f


def macro():
    lens = disc(6.5, 6.5, 5, (0.85, 0.93, 1.0), DARK, 1.4)
    handle = lambda x, y: DARK + (1.0,) if abs((x - 10) - (y - 10)) < 1.5 and 9.5 < x < 15 and 9.5 < y < 15 else None
    return layered(lens, disc(6.5, 6.5, 1.6, (0.9, 0.3, 0.5)), handle)


def raw_development():
    film = rect(1, 3, 15, 13, (0.25, 0.25, 0.28), DARK)
    holes = lambda x, y: (0.95, 0.95, 0.95, 1.0) if (3.5 < y < 4.8 or 11.2 < y < 12.5) and int(x) % 3 == 1 else None
    frame = rect(4, 6, 12, 10, (0.95, 0.75, 0.3))
    return layered(film, holes, frame)


ICONS = {
    "rawdevelopment": raw_development(),
    "ImageType_01_Landschaft": landscape(),
    "ImageType_02_Architektur": architecture(),
    "ImageType_03_Nachtaufnahme": night(),
    "ImageType_04_Portrait": portrait(),
    "ImageType_05_Gewoelbe": vault(),
    "ImageType_06_Innenraum": interior(),
    "ImageType_07_Botanik": flower(),
    "ImageType_08_Gewaesser": water(),
    "ImageType_09_Makroaufnahme": macro(),
    "Continue": continue_icon(),
}

if __name__ == "__main__":
    out = os.path.join(os.path.dirname(os.path.abspath(__file__)), "16x16")
    os.makedirs(out, exist_ok=True)
    for name, shade in ICONS.items():
        write_png(os.path.join(out, name + ".png"), render(shade))
