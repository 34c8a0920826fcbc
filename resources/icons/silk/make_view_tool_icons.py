#!/usr/bin/env python3
"""Draws the 16x16 icons of the compare dock and the crop window into 16x16/.

Uses the drawing helpers of make_icons.py. Run it again after changing a
drawing and commit the PNGs."""
import math
import os

from make_icons import render, write_png

DARK = (0.15, 0.15, 0.2)
A = (0.35, 0.55, 0.85)
B = (0.85, 0.55, 0.25)
WHITE = (1.0, 1.0, 1.0)


def split(mode, flipped):
    """A framed picture split into two halves along one of four lines."""
    first, second = (B, A) if flipped else (A, B)

    def side(x, y):
        u, v = x - 8.0, y - 8.0
        if mode == 0:
            return u
        if mode == 1:
            return -v
        if mode == 2:
            return u + v
        return u - v

    def f(x, y):
        if not (0.5 <= x <= 15.5 and 1.5 <= y <= 14.5):
            return None
        if x < 1.5 or x > 14.5 or y < 2.5 or y > 13.5:
            return DARK + (1.0,)
        d = side(x, y)
        scale = 1.0 if mode < 2 else math.sqrt(2.0)
        if abs(d) / scale < 0.7:
            return WHITE + (1.0,)
        return (first if d < 0 else second) + (1.0,)
    return f


def flip():
    # two arrows pointing at each other's side
    def f(x, y):
        if 7.3 <= x <= 8.7 and 1.5 <= y <= 14.5:
            return DARK + (1.0,)
        for y0, c, right in ((5.0, A, True), (11.0, B, False)):
            dy = abs(y - y0)
            if right and 1.5 <= x <= 13.5 and dy <= 2.5 - max(0.0, x - 11.0):
                if x <= 11.0 and dy > 1.0:
                    continue
                return c + (1.0,)
            if not right and 2.5 <= x <= 14.5 and dy <= 2.5 - max(0.0, 5.0 - x):
                if x >= 5.0 and dy > 1.0:
                    continue
                return c + (1.0,)
        return None
    return f


def ramp(mode):
    """A grey ramp with the highlighted part of a luminance selection."""
    def f(x, y):
        if not (0.5 <= x <= 15.5 and 3.5 <= y <= 12.5):
            return None
        if x < 1.5 or x > 14.5 or y < 4.5 or y > 11.5:
            return DARK + (1.0,)
        t = (x - 1.5) / 13.0
        g = 0.1 + 0.8 * t
        hit = {0: None, 1: abs(t - 0.15) < 0.1 or abs(t - 0.85) < 0.1, 2: 0.3 < t < 0.7,
               3: t < 0.3 or t > 0.7}[mode]
        if hit is None:
            on = x < 8
            return ((0.9, 0.2, 0.2) if on and (int(x) + int(y)) % 2 == 0 else (g, g, g)) + (1.0,)
        if hit and (int(x) + int(y)) % 2 == 0:
            return (0.9, 0.2, 0.2, 1.0)
        return (g, g, g, 1.0)
    return f


def letters(size, top=None, box=False):
    """A picture with a caption bar: its height shows the size, its place the position."""
    def f(x, y):
        if not (0.5 <= x <= 15.5 and 1.5 <= y <= 14.5):
            return None
        if x < 1.5 or x > 14.5 or y < 2.5 or y > 13.5:
            return DARK + (1.0,)
        h = {0: 1.5, 1: 2.5, 2: 3.5}[size]
        y0 = 4.0 if top else 12.0 - h
        if y0 <= y <= y0 + h and 3.5 <= x <= 12.5:
            if box:
                return (0.35, 0.35, 0.35, 1.0)
            return (1.0, 1.0, 1.0, 1.0) if (int(x) % 2 == 0) else A + (1.0,)
        if box and y0 - 1.5 <= y <= y0 + h + 1.5 and 2.5 <= x <= 13.5:
            return (0.55, 0.55, 0.55, 1.0)
        return (0.75, 0.82, 0.9, 1.0)
    return f


def main():
    out = os.path.join(os.path.dirname(os.path.abspath(__file__)), "16x16")
    icons = {}
    names = ["CompareVertikal", "CompareHorizontal", "CompareDiagonal1", "CompareDiagonal2"]
    for i, n in enumerate(names):
        icons[n] = split(i, False)
        icons[n + "Flipped"] = split(i, True)
    icons["CompareBufferFlip"] = flip()
    icons["CompareLuminanceSelectOnOff"] = ramp(0)
    for i in range(1, 4):
        icons["CompareLuminanceSelect%d" % i] = ramp(i)
    icons["CropTextSmall"] = letters(0)
    icons["CropTextMedium"] = letters(1)
    icons["CropTextLarge"] = letters(2)
    icons["CropTextBottom"] = letters(1, top=False)
    icons["CropTextTop"] = letters(1, top=True)
    icons["CropTextBackground"] = letters(1, box=True)
    for name, shade in icons.items():
        write_png(os.path.join(out, name + ".png"), render(shade))


if __name__ == "__main__":
    main()
