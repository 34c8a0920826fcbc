#!/usr/bin/env python3
"""Draws the icons of the main window's actions and menus into 16x16/.

Uses the drawing helpers of make_icons.py and writes only the names listed
here. Run it again after changing a drawing and commit the PNGs."""
import math
import os

from make_icons import disc, layered, render, write_png

WHITE = (1.0, 1.0, 1.0)
DARK = (0.2, 0.22, 0.26)
BLUE = (0.25, 0.45, 0.85)
GREEN = (0.25, 0.65, 0.3)
RED = (0.85, 0.22, 0.2)
ORANGE = (0.95, 0.6, 0.15)
GREY = (0.7, 0.7, 0.72)
PAPER = (0.97, 0.97, 0.95)


def rect(x0, y0, x1, y1, fill, border=None, bw=1.0):
    def f(x, y):
        if not (x0 <= x <= x1 and y0 <= y <= y1):
            return None
        if border and (x < x0 + bw or x > x1 - bw or y < y0 + bw or y > y1 - bw):
            return border + (1.0,)
        return fill + (1.0,)
    return f


def line(ax, ay, bx, by, width, colour):
    def f(x, y):
        dx, dy = bx - ax, by - ay
        t = max(0.0, min(1.0, ((x - ax) * dx + (y - ay) * dy) / (dx * dx + dy * dy)))
        if math.hypot(x - (ax + t * dx), y - (ay + t * dy)) <= width / 2:
            return colour + (1.0,)
        return None
    return f


def ring(cx, cy, r0, r1, colour):
    def f(x, y):
        return colour + (1.0,) if r0 <= math.hypot(x - cx, y - cy) <= r1 else None
    return f


def triangle(points, colour):
    (ax, ay), (bx, by), (cx, cy) = points

    def side(px, py, qx, qy, x, y):
        return (qx - px) * (y - py) - (qy - py) * (x - px)

    def f(x, y):
        s1 = side(ax, ay, bx, by, x, y)
        s2 = side(bx, by, cx, cy, x, y)
        s3 = side(cx, cy, ax, ay, x, y)
        inside = (s1 >= 0 and s2 >= 0 and s3 >= 0) or (s1 <= 0 and s2 <= 0 and s3 <= 0)
        return colour + (1.0,) if inside else None
    return f


def page(*extra):
    return layered(rect(3, 1, 13, 15, PAPER, (0.45, 0.45, 0.5)), *extra)


def badge(colour, *marks):
    return layered(disc(11.5, 11.5, 4.3, colour, WHITE, 0.8), *marks)


def plus_mark(cx, cy, colour=WHITE):
    return layered(rect(cx - 2.4, cy - 0.7, cx + 2.4, cy + 0.7, colour), rect(cx - 0.7, cy - 2.4, cx + 0.7, cy + 2.4, colour))


def minus_mark(cx, cy, colour=WHITE):
    return rect(cx - 2.4, cy - 0.7, cx + 2.4, cy + 0.7, colour)


def text_lines(x0, x1, ys, colour=(0.55, 0.6, 0.7)):
    return layered(*[rect(x0, y, x1, y + 0.9, colour) for y in ys])


def film(*extra):
    strip = rect(1, 3, 15, 13, DARK)
    holes = layered(*[rect(2 + 3 * i, 4, 3.2 + 3 * i, 5, GREY) for i in range(5)],
                    *[rect(2 + 3 * i, 11, 3.2 + 3 * i, 12, GREY) for i in range(5)])
    frame = rect(3, 6, 13, 10, (0.45, 0.65, 0.9))
    return layered(strip, holes, frame, *extra)


def floppy(*extra):
    body = rect(2, 2, 14, 14, BLUE, (0.1, 0.2, 0.45))
    label = rect(4.5, 2, 11.5, 6.5, PAPER)
    shutter = rect(5, 10, 11, 14, GREY)
    return layered(body, label, shutter, *extra)


def picture(*extra):
    frame = rect(1, 3, 15, 13, (0.55, 0.8, 1.0), (0.3, 0.3, 0.35))
    hill = triangle([(2, 12), (7, 6), (12, 12)], GREEN)
    sun = disc(11.5, 6, 1.6, (1.0, 0.85, 0.2))
    return layered(frame, hill, sun, *extra)


def arrow_right(y, x0, x1, colour):
    return layered(rect(x0, y - 1, x1 - 3, y + 1, colour), triangle([(x1 - 3.5, y - 3), (x1, y), (x1 - 3.5, y + 3)], colour))


def arrow_down(x, y0, y1, colour):
    return layered(rect(x - 1, y0, x + 1, y1 - 3, colour), triangle([(x - 3, y1 - 3.5), (x, y1), (x + 3, y1 - 3.5)], colour))


def digit_bar(n, colour):
    # n small bars: tells the three examples apart
    return layered(*[rect(4 + 3 * i, 11, 5.6 + 3 * i, 13.5, colour) for i in range(n)])


def style_icon(colour, rounded=False):
    def f(x, y):
        if rounded:
            if math.hypot(max(abs(x - 8) - 4, 0), max(abs(y - 8) - 4, 0)) <= 3:
                inner = math.hypot(max(abs(x - 8) - 4, 0), max(abs(y - 8) - 4, 0)) <= 2
                return (colour + (1.0,)) if inner else (0.15, 0.15, 0.15, 1.0)
            return None
        if 1 <= x <= 15 and 1 <= y <= 15:
            edge = x < 2 or x > 14 or y < 2 or y > 14
            return (0.15, 0.15, 0.15, 1.0) if edge else colour + (1.0,)
        return None
    return layered(f, rect(3.5, 3.5, 12.5, 5, (0.92, 0.92, 0.92)))


def letter_a(colour):
    return layered(line(3, 14, 8, 2, 2.0, colour), line(8, 2, 13, 14, 2.0, colour), line(5.2, 10, 10.8, 10, 1.6, colour))


def bars(heights, colour):
    return layered(rect(1, 14, 15, 15, DARK),
                   *[rect(2 + 2.6 * i, 14 - h, 3.8 + 2.6 * i, 14, colour) for i, h in enumerate(heights)])


def gear(colour):
    def f(x, y):
        a = math.atan2(y - 8, x - 8)
        r = math.hypot(x - 8, y - 8)
        outer = 6.8 if math.cos(8 * a) > 0.2 else 5.3
        if 2.2 <= r <= outer:
            return colour + (1.0,)
        return None
    return f


def globe():
    base = disc(8, 8, 7, (0.3, 0.6, 0.9), (0.15, 0.3, 0.55))
    land = layered(disc(6, 6, 2.6, GREEN), disc(10.5, 10.5, 2.2, GREEN))
    meridian = ring(8, 8, 6.2, 7, (0.15, 0.3, 0.55))
    return layered(base, land, meridian)


def logo(news):
    # a bold "K" on a rounded plate; the news variant carries a red dot
    plate = lambda x, y: ((0.18, 0.2, 0.28, 1.0)
                          if math.hypot(max(abs(x - 8) - 5, 0), max(abs(y - 8) - 5, 0)) <= 2 else None)
    k = layered(rect(4.5, 3.5, 6.5, 12.5, ORANGE), line(6, 8, 11, 3.5, 2.0, ORANGE), line(6.5, 7.5, 11.5, 12.5, 2.0, ORANGE))
    if news:
        return layered(plate, k, disc(12.8, 3.2, 2.7, RED, WHITE, 0.7))
    return layered(plate, k)


ICONS = {
    "NeutralLogo": logo(False),
    "NeutralLogoNews": logo(True),
    "newProject": page(badge(GREEN, plus_mark(11.5, 11.5))),
    "openProject": layered(rect(1, 4, 15, 14, (0.95, 0.8, 0.35), (0.6, 0.45, 0.1)), rect(1, 2.5, 7, 4.5, (0.6, 0.45, 0.1))),
    "Example1": page(text_lines(5, 11, [3.5, 6, 8.5]), digit_bar(1, BLUE)),
    "Example2": page(text_lines(5, 11, [3.5, 6, 8.5]), digit_bar(2, BLUE)),
    "Example3": page(text_lines(5, 11, [3.5, 6, 8.5]), digit_bar(3, BLUE)),
    "saveProject": floppy(),
    "saveProjectAs": floppy(badge(ORANGE, line(9.5, 13.5, 13.5, 9.5, 1.3, WHITE))),
    "loadVideo": film(arrow_down(8, 0, 9.5, ORANGE)),
    "batchbrowser": layered(rect(1, 1, 10, 8, (0.55, 0.8, 1.0), DARK), rect(4, 4, 13, 11, (0.65, 0.85, 0.6), DARK),
                            rect(7, 7, 15, 15, (1.0, 0.85, 0.55), DARK)),
    "saveResultImage": picture(badge(BLUE, arrow_down(11.5, 8.5, 14.5, WHITE))),
    "saveVideo": film(badge(BLUE, arrow_down(11.5, 8.5, 14.5, WHITE))),
    "ErgebnisbildDrucken": layered(rect(4, 1, 12, 6, PAPER, GREY), rect(1, 6, 15, 12, GREY, DARK),
                                   rect(4, 10, 12, 15, PAPER, GREY), disc(13, 8, 0.8, GREEN)),
    "Clipboard": layered(rect(2.5, 2, 13.5, 15, (0.75, 0.55, 0.3), (0.45, 0.3, 0.15)), rect(4.5, 4, 11.5, 13.5, PAPER),
                         rect(5.5, 1, 10.5, 3.5, GREY, DARK), text_lines(6, 10, [6, 8.5, 11])),
    "sendResultImageToKelvara": picture(arrow_right(8, 4, 15, ORANGE)),
    "sendResultImageTo": picture(badge(GREEN, arrow_right(11.5, 8.5, 14.8, WHITE))),
    "UndoSpeichern": layered(ring(8, 8, 4.5, 6.5, BLUE), triangle([(0.5, 8), (5.5, 8), (3, 11.5)], BLUE), badge(GREEN, plus_mark(11.5, 11.5))),
    "UndoLaden": layered(ring(8, 8, 4.5, 6.5, BLUE), triangle([(0.5, 8), (5.5, 8), (3, 11.5)], BLUE)),
    "Timeline": layered(rect(1, 7, 15, 9, DARK), *[disc(3 + 5 * i, 8, 2, ORANGE, DARK, 0.7) for i in range(3)]),
    "SequencePlayer": film(triangle([(6.5, 6.3), (6.5, 9.7), (10, 8)], WHITE)),
    "panorama": layered(rect(0.5, 4.5, 15.5, 11.5, (0.55, 0.8, 1.0), DARK), triangle([(1, 11), (5, 7), (9, 11)], GREEN),
                        triangle([(6, 11), (11, 6.5), (15, 11)], (0.3, 0.55, 0.3))),
    "CompareWindow": layered(rect(1, 3, 7.5, 13, (0.55, 0.8, 1.0), DARK), rect(8.5, 3, 15, 13, (1.0, 0.8, 0.55), DARK)),
    "ProgramQuit": layered(disc(8, 8, 7.3, RED, (0.5, 0.08, 0.08)), ring(8, 8.8, 3.3, 4.6, WHITE), rect(7.3, 2.5, 8.7, 8, RED),
                           rect(7.6, 2.8, 8.4, 8.2, WHITE)),
    "postProcessing": layered(rect(1, 3, 15, 13, DARK), *[rect(3 + 4 * i, 4.5, 4 + 4 * i, 11.5, GREY) for i in range(3)],
                              *[rect(2 + 4 * i, 5 + 2.5 * i, 5 + 4 * i, 6.5 + 2.5 * i, ORANGE) for i in range(3)]),
    "ResetWindowPositions": layered(rect(1, 2, 15, 14, PAPER, DARK), rect(1, 2, 15, 4.5, BLUE),
                                    ring(8, 9.5, 2.2, 3.4, GREEN), triangle([(9.5, 5), (12.8, 8), (9.5, 8)], GREEN)),
    "Web": globe(),
    "Statistic": bars([4, 9, 6, 12, 8], BLUE),
    "Benchmark": layered(disc(8, 9, 6.8, PAPER, DARK), line(8, 9, 11.8, 5, 1.6, RED), disc(8, 9, 1.3, DARK),
                         *[disc(8 + 5 * math.cos(a), 9 - 5 * math.sin(a), 0.6, DARK) for a in (0.3, 1.57, 2.8)]),
    "UpdateCheck": layered(ring(8, 8, 4.3, 6.6, GREEN), triangle([(10, 1), (15, 4.5), (10, 7)], GREEN)),
    "About": layered(disc(8, 8, 7.5, BLUE, (0.12, 0.25, 0.55)), rect(7.1, 6.5, 8.9, 12.5, WHITE), disc(8, 4.2, 1.2, WHITE)),
    "ShortCutWindow": layered(rect(0.5, 4, 15.5, 13, GREY, DARK),
                              *[rect(2 + 3 * i, 6, 4 + 3 * i, 8, PAPER) for i in range(5)],
                              rect(4, 10, 12, 11.5, PAPER)),
    "showExifInfo": layered(rect(2, 4, 14, 13, DARK), disc(8, 8.5, 3.3, (0.4, 0.5, 0.6), GREY, 1.0), rect(3, 2.5, 6.5, 4, DARK),
                            rect(11, 5.2, 13, 6.2, ORANGE)),
    "histogramm": bars([3, 7, 12, 9, 5], (0.55, 0.55, 0.6)),
    "HideInterface": layered(rect(1, 2, 15, 14, PAPER, DARK), rect(1, 2, 15, 4.5, GREY), rect(1, 2, 4.5, 14, GREY),
                             line(2, 14, 14, 2, 1.6, RED)),
    "FrameColor": layered(rect(1, 1, 15, 15, (0.5, 0.5, 0.5)), rect(4, 4, 12, 12, (0.55, 0.8, 1.0))),
    "AddonImport": layered(rect(2, 5, 14, 15, (0.8, 0.65, 0.45), (0.45, 0.3, 0.15)), arrow_down(8, 0, 10, GREEN)),
    "AddonRemove": layered(rect(2, 5, 14, 15, (0.8, 0.65, 0.45), (0.45, 0.3, 0.15)), badge(RED, minus_mark(11.5, 11.5))),
    "AddonInfo": layered(rect(2, 5, 14, 15, (0.8, 0.65, 0.45), (0.45, 0.3, 0.15)),
                         badge(BLUE, rect(10.9, 10.5, 12.1, 14, WHITE), disc(11.5, 9.2, 0.7, WHITE))),
    "StyleMenu": layered(disc(8, 8, 7, (0.9, 0.85, 0.75), (0.5, 0.4, 0.3)), disc(5, 6, 1.5, RED), disc(8.5, 4.5, 1.5, BLUE),
                         disc(11.5, 7, 1.5, GREEN), disc(10.5, 11, 1.5, ORANGE)),
    "FontFamilyMenu": letter_a((0.85, 0.85, 0.88)),
    "FontFamilyMenu_Reset": layered(letter_a(GREY), badge(GREEN, ring(11.5, 11.5, 1.4, 2.5, WHITE))),
    "FontFamilyMenu_Entry": letter_a(BLUE),
    "FontMenu": layered(letter_a((0.85, 0.85, 0.88)), rect(11, 1, 15, 2.2, ORANGE), rect(12.4, 1, 13.6, 6, ORANGE)),
    "StyleSheetFree": style_icon((0.39, 0.39, 0.36), rounded=True),
}

# The seven fixed styles, each in its own base colour.
for i, rgb in enumerate([0x635F67, 0x67675F, 0x676767, 0xBFBFBF, 0x5F5F67, 0x6F5F5F, 0x6F675F]):
    ICONS["StyleSheet%d" % (i + 1)] = style_icon(((rgb >> 16) / 255.0, ((rgb >> 8) & 255) / 255.0, (rgb & 255) / 255.0))

if __name__ == "__main__":
    out = os.path.join(os.path.dirname(os.path.abspath(__file__)), "16x16")
    os.makedirs(out, exist_ok=True)
    for name, shade in ICONS.items():
        write_png(os.path.join(out, name + ".png"), render(shade))
