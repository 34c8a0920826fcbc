#!/usr/bin/env python3
"""Draws the undo level icons ("UndoLaden01".."UndoLaden10", "UndoLaden10p")
and the timeline entry buttons into 16x16/. Run again after a change and
commit the PNGs."""
import os

from make_icons import layered, render, write_png
from make_menu_icons import BLUE, DARK, GREEN, RED, WHITE, rect, ring, triangle, line

# 3 x 5 digit shapes, one string per row.
DIGITS = {
    "0": ["###", "#.#", "#.#", "#.#", "###"],
    "1": [".#.", "##.", ".#.", ".#.", "###"],
    "2": ["###", "..#", "###", "#..", "###"],
    "3": ["###", "..#", "###", "..#", "###"],
    "4": ["#.#", "#.#", "###", "..#", "..#"],
    "5": ["###", "#..", "###", "..#", "###"],
    "6": ["###", "#..", "###", "#.#", "###"],
    "7": ["###", "..#", ".#.", ".#.", ".#."],
    "8": ["###", "#.#", "###", "#.#", "###"],
    "9": ["###", "#.#", "###", "..#", "###"],
    "+": ["...", ".#.", "###", ".#.", "..."],
}


def glyph(ch, x0, y0, colour):
    rows = DIGITS[ch]

    def f(x, y):
        cx, cy = int(x - x0), int(y - y0)
        if x < x0 or y < y0 or cx > 2 or cy > 4:
            return None
        return colour + (1.0,) if rows[cy][cx] == "#" else None
    return f


def level_icon(text):
    # The undo arrow, small, with the level number on a plate below right.
    width = 4 * len(text) + 1
    x0 = 16 - width
    parts = [ring(6, 6, 3, 4.6, BLUE), triangle([(0.3, 6), (4.2, 6), (2.2, 9)], BLUE),
             rect(x0, 9, 15.5, 15.5, WHITE, DARK, 0.8)]
    for i, ch in enumerate(text):
        parts.append(glyph(ch, x0 + 1 + 4 * i, 10, DARK))
    return layered(*parts)


ICONS = {"UndoLaden%02d" % n: level_icon("%d" % n if n < 10 else "10") for n in range(1, 11)}
ICONS["UndoLaden10p"] = level_icon("10+")
ICONS["TimelineLoad"] = layered(rect(2, 11, 14, 14, GREEN, DARK, 0.8), rect(6.5, 2, 9.5, 7, GREEN),
                                triangle([(3, 7), (13, 7), (8, 11)], GREEN))
ICONS["TimelineDelete"] = layered(line(3, 3, 13, 13, 2.6, RED), line(13, 3, 3, 13, 2.6, RED))

if __name__ == "__main__":
    out = os.path.join(os.path.dirname(os.path.abspath(__file__)), "16x16")
    os.makedirs(out, exist_ok=True)
    for name, shade in ICONS.items():
        write_png(os.path.join(out, name + ".png"), render(shade))
