#!/usr/bin/env python3
"""Draws the 16x16 icons of the video dock into 16x16/.

Uses the drawing helpers of make_icons.py. The position-row icons also get a
"_disabled" variant in grey. Run it again after changing a drawing and commit
the PNGs."""
import math
import os

from make_icons import layered, render, write_png

DARK = (0.15, 0.15, 0.2)
BLUE = (0.25, 0.5, 0.85)
GREEN = (0.2, 0.65, 0.3)
ORANGE = (0.9, 0.55, 0.2)


def tri(x0, y0, x1, y1, x2, y2, colour):
    """Filled triangle."""
    def f(x, y):
        d1 = (x - x1) * (y0 - y1) - (x0 - x1) * (y - y1)
        d2 = (x - x2) * (y1 - y2) - (x1 - x2) * (y - y2)
        d3 = (x - x0) * (y2 - y0) - (x2 - x0) * (y - y0)
        neg = d1 < 0 or d2 < 0 or d3 < 0
        pos = d1 > 0 or d2 > 0 or d3 > 0
        return None if (neg and pos) else colour + (1.0,)
    return f


def rect(x0, y0, x1, y1, colour):
    def f(x, y):
        return colour + (1.0,) if x0 <= x <= x1 and y0 <= y <= y1 else None
    return f


def arrow(right, x0, colour):
    """A small arrow head pointing left or right, 6 wide, starting at x0."""
    return tri(x0, 4, x0, 12, x0 + 6, 8, colour) if right else tri(x0 + 6, 4, x0 + 6, 12, x0, 8, colour)


def handle(left, colour):
    """A range handle: a bar with a triangle pointing into the range."""
    if left:
        return layered(rect(1, 2, 2.5, 14, colour), tri(2.5, 3, 2.5, 13, 7, 8, colour))
    return layered(rect(13.5, 2, 15, 14, colour), tri(13.5, 3, 13.5, 13, 9, 8, colour))


def film():
    def f(x, y):
        if 1 <= x <= 15 and 3 <= y <= 13:
            if (y < 5 or y > 11) and int(x) % 3 == 1:
                return (0.9, 0.9, 0.9, 1.0)
            return DARK + (1.0,)
        return None
    return f


def play(result):
    body = tri(4, 2, 4, 14, 14, 8, GREEN if not result else ORANGE)
    if not result:
        return body
    return layered(body, rect(1, 12, 6, 15, BLUE))


def mirror(vertical):
    def f(x, y):
        a, b = (y, x) if vertical else (x, y)
        if 7.5 <= a <= 8.5:
            return DARK + (1.0,)
        if 4 <= b <= 12 and (1 <= a <= 6 and abs(b - 8) <= (a - 1) * 0.8 or 10 <= a <= 15 and
                              abs(b - 8) <= (15 - a) * 0.8):
            return BLUE + (1.0,)
        return None
    return f


def reset():
    def f(x, y):
        d = math.hypot(x - 8, y - 8)
        ang = math.degrees(math.atan2(8 - y, x - 8)) % 360
        if 4 <= d <= 6 and not (20 < ang < 80):
            return BLUE + (1.0,)
        return None
    return layered(f, tri(11, 1, 15, 5, 10, 7, BLUE))


def audio():
    return layered(rect(2, 6, 5, 10, DARK), tri(5, 6, 9, 2, 9, 14, DARK), tri(5, 10, 9, 2, 9, 14, DARK),
                   lambda x, y: BLUE + (1.0,) if 3.5 <= math.hypot(x - 9, y - 8) <= 4.6 and x > 11 else None)


def meta():
    def f(x, y):
        if 2 <= x <= 14 and 2 <= y <= 14:
            if x < 3 or x > 13 or y < 3 or y > 13:
                return DARK + (1.0,)
            if y in (5.5,) or (4.5 <= y <= 5.5 or 7.5 <= y <= 8.5 or 10.5 <= y <= 11.5) and 4 <= x <= 12:
                return BLUE + (1.0,)
            return (1.0, 1.0, 1.0, 1.0)
        return None
    return f


def expand():
    return layered(film(), tri(0, 8, 4, 5, 4, 11, ORANGE), tri(16, 8, 12, 5, 12, 11, ORANGE))


def save():
    return layered(rect(2, 2, 14, 14, BLUE), rect(4, 2, 12, 6, (0.9, 0.9, 0.95)), rect(5, 9, 11, 14, DARK))


def step(right, seconds, to_end=False):
    """Position steps: one arrow for a frame, two for a second, an arrow to a bar for start and end."""
    layers = []
    if to_end:
        layers.append(rect(13, 3, 14.5, 13, DARK) if right else rect(1.5, 3, 3, 13, DARK))
        layers.append(arrow(right, 6 if right else 4, DARK))
    elif seconds:
        layers += [arrow(right, 2, DARK), arrow(right, 8, DARK)]
    else:
        layers.append(arrow(right, 5, DARK))
    return layered(*layers)


def centre():
    return layered(rect(7.25, 2, 8.75, 14, DARK), arrow(True, 0.5, DARK), arrow(False, 9.5, DARK))


def range_button(left_handle, right, seconds, to_edge=False):
    layers = [handle(left_handle, GREEN)]
    if to_edge:
        layers.append(arrow(right, 8 if right else 2, DARK))
    elif seconds:
        layers += [arrow(right, 4, DARK), arrow(right, 9, DARK)] if left_handle else \
                  [arrow(right, 1, DARK), arrow(right, 6, DARK)]
    else:
        layers.append(arrow(right, 7 if left_handle else 3, DARK))
    return layered(*layers)


def greyed(shade):
    def f(x, y):
        c = shade(x, y)
        if c is None:
            return None
        g = 0.55 + 0.2 * (0.3 * c[0] + 0.59 * c[1] + 0.11 * c[2])
        return (g, g, g, c[3] * 0.6)
    return f


PLAIN = {
    "VideoUI_Play": play(False),
    "VideoUI_PlayResult": play(True),
    "VideoUI_Mirror": mirror(False),
    "VideoUI_Flip": mirror(True),
    "VideoUI_Reset": reset(),
    "VideoUI_Audio": audio(),
    "VideoUI_Meta": meta(),
    "VideoExpandTimeline": expand(),
    "VideoUI_Save": save(),
}

WITH_DISABLED = {
    "VideoUI_toStart": step(False, False, True),
    "VideoUI_toLeft1sec": step(False, True),
    "VideoUI_toLeft1fps": step(False, False),
    "VideoUI_toCenter": centre(),
    "VideoUI_toRight1fps": step(True, False),
    "VideoUI_toRight1sec": step(True, True),
    "VideoUI_toEnd": step(True, False, True),
    "VideoUI_LeftHandleToStart": range_button(True, False, False, True),
    "VideoUI_LeftHandleToLeft1sec": range_button(True, False, True),
    "VideoUI_LeftHandleToLeft1fps": range_button(True, False, False),
    "VideoUI_RightHandleToRight1fps": range_button(False, True, False),
    "VideoUI_RightHandleToRight1sec": range_button(False, True, True),
    "VideoUI_RightHandleToEnd": range_button(False, True, False, True),
}

if __name__ == "__main__":
    out = os.path.join(os.path.dirname(os.path.abspath(__file__)), "16x16")
    os.makedirs(out, exist_ok=True)
    for name, shade in PLAIN.items():
        write_png(os.path.join(out, name + ".png"), render(shade))
    for name, shade in WITH_DISABLED.items():
        write_png(os.path.join(out, name + ".png"), render(shade))
        write_png(os.path.join(out, name + "_disabled.png"), render(greyed(shade)))
