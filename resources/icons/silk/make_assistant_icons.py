#!/usr/bin/env python3
"""Draws the 16x16 icons of the post-processing dock's assistant areas (film
types, colour tones, grey filters, optimizer, structure types, web animation,
corrections) into 16x16/. Uses the drawing helpers of make_icons.py and
make_pp_icons.py. Run it again after changing a drawing and commit the PNGs."""
import colorsys
import math
import os

from make_icons import disc, layered, render, write_png
from make_pp_icons import DARK, GREEN, GREY, RED, BLUE, rect, ring, tri

WHITE = (1.0, 1.0, 1.0)


def reset_arrow(fill):
    """A circular arrow: three quarters of a ring with a head."""
    def f(x, y):
        dx, dy = x - 8, y - 8
        d = math.hypot(dx, dy)
        a = math.atan2(dy, dx)
        if abs(d - 5) <= 1.0 and not (-math.pi / 2 < a < 0):
            return fill + (1.0,)
        if 8 <= x <= 12.5 and 1 <= y <= 5.5 and (x - 8) + (y - 1) <= 5:
            return fill + (1.0,)
        return None
    return f


def film_strip(fill):
    def f(x, y):
        if 2 <= y <= 14 and 1 <= x <= 15:
            if (y < 4 or y > 12) and int(x) % 3 == 1:
                return (0.9, 0.9, 0.9, 1.0)
            return fill + (1.0,)
        return None
    return f


def arrow(right, fill):
    def f(x, y):
        xx = x if right else 16 - x
        if 3 <= xx <= 9 and 7 <= y <= 9:
            return fill + (1.0,)
        if 9 <= xx <= 14 and abs(y - 8) <= (14 - xx) * 0.9:
            return fill + (1.0,)
        return None
    return f


def hue(h):
    return colorsys.hsv_to_rgb(h, 0.75, 0.95)


def swatch(colour, second=None):
    """A rounded swatch, split diagonally when a second colour is given."""
    def f(x, y):
        if not (2 <= x <= 14 and 2 <= y <= 14):
            return None
        if x < 2.5 or x > 13.5 or y < 2.5 or y > 13.5:
            return DARK + (1.0,)
        if second and x + y > 16:
            return second + (1.0,)
        return colour + (1.0,)
    return f


def glyph(kind, fill):
    """Small symbols of the optimizer buttons."""
    if kind == "noise":
        return lambda x, y: fill + (1.0,) if 2 <= x <= 14 and 2 <= y <= 14 and (int(x * 7 + y * 13) % 5 == 0) else None
    if kind == "tone":
        return lambda x, y: fill + (1.0,) if 2 <= x <= 14 and y >= 14 - (x - 2) and y <= 14 else None
    if kind == "clarity":
        return layered(ring(8, 8, 5.5, 1.4, fill), disc(8, 8, 2, fill))
    if kind == "colour":
        return lambda x, y: hue((math.atan2(y - 8, x - 8) / (2 * math.pi)) % 1.0) + (1.0,) if math.hypot(x - 8, y - 8) <= 6.5 else None
    return lambda x, y: fill + (1.0,) if 2 <= x <= 14 and abs(y - (16 - x)) <= 1.2 or (abs(x - 8) <= 1 and 2 <= y <= 14) else None


STRUCTURE = {
    "StrukturTyp_01_Wiese": ((0.45, 0.75, 1.0), (0.3, 0.75, 0.3)),
    "StrukturTyp_02_Altstadt": ((0.45, 0.75, 1.0), (0.75, 0.55, 0.35)),
    "StrukturTyp_03_Strand": ((0.45, 0.75, 1.0), (0.9, 0.8, 0.5)),
    "StrukturTyp_04_Blume": ((0.3, 0.75, 0.3), (0.95, 0.35, 0.5)),
    "StrukturTyp_05_Wald": ((0.85, 0.55, 0.2), (0.2, 0.55, 0.2)),
    "StrukturTyp_06_Wuste": ((0.45, 0.75, 1.0), (0.9, 0.65, 0.3)),
    "StrukturTyp_07_Schneeberg": ((0.45, 0.75, 1.0), (0.95, 0.95, 0.97)),
    "StrukturTyp_08_Sharpness": ((0.9, 0.3, 0.3), (0.3, 0.3, 0.9)),
    "StrukturTyp_09_Luminanz": ((0.95, 0.95, 0.6), (0.2, 0.2, 0.35)),
    "StrukturTyp_10_Saturation": ((0.9, 0.2, 0.2), (0.65, 0.65, 0.65)),
}


def landscape(top, bottom):
    return lambda x, y: (top if y < 6 + 3 * math.sin(x / 3.0) else bottom) + (1.0,) if 1 <= x <= 15 and 2 <= y <= 14 else None


ICONS = {
    "FilmTypeToDefault": reset_arrow(GREEN),
    "FarbfilterToDefault": reset_arrow(BLUE),
    "ResetOptimizer": reset_arrow(GREY),
    "FilmTypPre": layered(film_strip(DARK), arrow(False, (0.95, 0.8, 0.2))),
    "FilmTypPost": layered(film_strip(DARK), arrow(True, (0.95, 0.8, 0.2))),
    "Farbfilter_weiss": swatch(WHITE),
    "Farbfilter_rot": swatch((0.9, 0.15, 0.15)),
    "Farbfilter_orange": swatch((0.95, 0.55, 0.1)),
    "Farbfilter_gelb": swatch((0.95, 0.9, 0.15)),
    "Farbfilter_grun": swatch((0.2, 0.75, 0.2)),
    "Farbfilter_cyan": swatch((0.15, 0.85, 0.9)),
    "Farbfilter_blau": swatch((0.2, 0.3, 0.9)),
    "Farbfilter_violett": swatch((0.6, 0.25, 0.85)),
    "OptimizerEntrauschen": glyph("noise", DARK),
    "OptimizerTonwert": glyph("tone", DARK),
    "OptimizerKlarheity": glyph("clarity", BLUE),
    "OptimizerColor": glyph("colour", DARK),
    "OptimizerScharf": glyph("sharp", DARK),
    "StructureShowDetection": layered(ring(8, 8, 6, 1.2, DARK), disc(8, 8, 2.5, GREEN)),
    "StrukturSetValue": layered(rect(2, 7, 14, 9, GREY), disc(8, 8, 2.5, BLUE)),
    "AnimWeb": layered(ring(8, 8, 6, 1.2, BLUE), rect(2, 7.5, 14, 8.5, BLUE), rect(7.5, 2, 8.5, 14, BLUE),
                       tri(True, GREEN)),
    "StencilView": layered(disc(8, 8, 6.5, (0.85, 0.85, 0.85), DARK, 1.0), ring(8, 8, 3, 1.0, RED),
                           rect(7.5, 4, 8.5, 12, DARK)),
}
# Eight tint presets: tone and its lighter companion.
for k, h in enumerate([24, 222, 90, 180, 144, 270, 57, 10]):
    ICONS["Farbtonung%d" % (k + 1)] = swatch(hue(h / 360.0), tuple(0.5 + 0.5 * c for c in hue(h / 360.0)))
for name, (top, bottom) in STRUCTURE.items():
    ICONS[name] = landscape(top, bottom)

if __name__ == "__main__":
    out = os.path.join(os.path.dirname(os.path.abspath(__file__)), "16x16")
    for name, shade in ICONS.items():
        write_png(os.path.join(out, name + ".png"), render(shade))
    print(len(ICONS), "icons")
