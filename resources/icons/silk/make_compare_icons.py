#!/usr/bin/env python3
"""Draws the 16x16 icons of the super-resolution compare window into 16x16/.

Uses the drawing helpers of make_icons.py. Run it again after changing a
drawing and commit the PNGs."""
import math
import os

from make_icons import disc, layered, render, write_png

DARK = (0.15, 0.15, 0.2)
A = (0.35, 0.55, 0.85)   # original
B = (0.85, 0.55, 0.25)   # enlarged


def panes(side_by_side, original_left):
    """Split picture (one frame) or two pictures side by side."""
    left, right = (A, B) if original_left else (B, A)

    def f(x, y):
        if side_by_side:
            for x0, c in ((0.5, left), (8.5, right)):
                if x0 <= x <= x0 + 7 and 3.5 <= y <= 12.5:
                    edge = x < x0 + 1 or x > x0 + 6 or y < 4.5 or y > 11.5
                    return (DARK if edge else c) + (1.0,)
            return None
        if 0.5 <= x <= 15.5 and 2.5 <= y <= 13.5:
            if x < 1.5 or x > 14.5 or y < 3.5 or y > 12.5:
                return DARK + (1.0,)
            if 7.5 <= x <= 8.5:
                return (1.0, 1.0, 1.0, 1.0)
            return (left if x < 8 else right) + (1.0,)
        return None
    return f


def quality():
    # a smooth diagonal ramp: bilinear sampling
    def f(x, y):
        if 1.5 <= x <= 14.5 and 1.5 <= y <= 14.5:
            t = (x + y) / 30.0
            return (0.2 + 0.7 * t, 0.3 + 0.5 * t, 0.9 - 0.5 * t, 1.0)
        return None
    return f


def radar():
    # an overview frame with the visible part marked
    def f(x, y):
        if 4.5 <= x <= 10.5 and 4.5 <= y <= 9.5 and (x < 5.5 or x > 9.5 or y < 5.5 or y > 8.5):
            return (1.0, 1.0, 1.0, 1.0)
        if 0.5 <= x <= 15.5 and 1.5 <= y <= 13.5:
            edge = x < 1.5 or x > 14.5 or y < 2.5 or y > 12.5
            return (DARK if edge else (0.3, 0.45, 0.35)) + (1.0,)
        return None
    return f


def magnifier():
    def f(x, y):
        d = math.hypot(x - 6.5, y - 6.5)
        if 3.6 < d < 5.4:
            return DARK + (1.0,)
        if d <= 3.6:
            return (0.75, 0.88, 1.0, 1.0)
        if x > 9.5 and y > 9.5 and abs((x - 9.5) - (y - 9.5)) < 1.6 and x < 15:
            return (0.45, 0.3, 0.15, 1.0)
        return None
    return f


def zoom_mode(beside):
    # the box on the cursor (centred) or beside it
    def f(x, y):
        cx, cy = (4.5, 4.5) if beside else (8, 8)
        if abs(x - cx) < 0.7 and abs(y - cy) < 2.5 or abs(y - cy) < 0.7 and abs(x - cx) < 2.5:
            return DARK + (1.0,)
        x0, y0 = (7.5, 7.5) if beside else (2.5, 2.5)
        if x0 <= x <= x0 + 7 + (0 if beside else 4) and y0 <= y <= y0 + 7 + (0 if beside else 4):
            edge = x < x0 + 1 or y < y0 + 1 or x > x0 + 6 + (0 if beside else 4) or y > y0 + 6 + (0 if beside else 4)
            return ((0.2, 0.5, 0.8) if edge else (0.85, 0.92, 1.0)) + (1.0,)
        return None
    return f


ICONS = {
    "SRCompare_DisplayType_0": panes(False, False),
    "SRCompare_DisplayType_1": panes(False, True),
    "SRCompare_DisplayType_2": panes(True, False),
    "SRCompare_DisplayType_3": panes(True, True),
    "SRCompare_DisplayQuality": quality(),
    "SRCompare_Radar": radar(),
    "SRCompare_Zoom": magnifier(),
    "SRCompare_ZoomMode1": zoom_mode(False),
    "SRCompare_ZoomMode2": zoom_mode(True),
}

if __name__ == "__main__":
    out = os.path.join(os.path.dirname(os.path.abspath(__file__)), "16x16")
    os.makedirs(out, exist_ok=True)
    for name, shade in ICONS.items():
        write_png(os.path.join(out, name + ".png"), render(shade))
