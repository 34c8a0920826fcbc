#!/usr/bin/env python3
"""Draws the program's 14 cursor pictures (32 x 32, black shapes with a
white rim on a transparent ground). Plain Python (zlib + struct); run it
again after changing a drawing."""
import math
import os
import struct
import zlib

S = 32


def write_png(path, rows):
    raw = b"".join(b"\0" + bytes(v for px in row for v in px) for row in rows)

    def chunk(kind, data):
        c = kind + data
        return struct.pack(">I", len(data)) + c + struct.pack(">I", zlib.crc32(c) & 0xFFFFFFFF)

    png = b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", S, S, 8, 6, 0, 0, 0))
    png += chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b"")
    with open(path, "wb") as f:
        f.write(png)


def polygon(pts):
    def inside(x, y):
        c = False
        for i in range(len(pts)):
            (x1, y1), (x2, y2) = pts[i], pts[i - 1]
            if (y1 > y) != (y2 > y) and x < (x2 - x1) * (y - y1) / (y2 - y1) + x1:
                c = not c
        return c
    return inside


def line(a, b, w):
    def inside(x, y):
        ax, ay = a
        bx, by = b
        dx, dy = bx - ax, by - ay
        t = max(0.0, min(1.0, ((x - ax) * dx + (y - ay) * dy) / (dx * dx + dy * dy)))
        return math.hypot(x - ax - t * dx, y - ay - t * dy) <= w / 2
    return inside


def disc(c, r):
    return lambda x, y: math.hypot(x - c[0], y - c[1]) <= r


def ring(c, r, w):
    return lambda x, y: abs(math.hypot(x - c[0], y - c[1]) - r) <= w / 2


def rect(x0, y0, x1, y1):
    return lambda x, y: x0 <= x <= x1 and y0 <= y <= y1


def union(*fs):
    return lambda x, y: any(f(x, y) for f in fs)


STAMP = union(rect(23, 1, 30, 2), rect(23, 7, 30, 8), rect(23, 1, 24, 8), rect(29, 1, 30, 8))

ARROW = polygon([(1, 0), (1, 18), (5.5, 13.5), (8.5, 20.5), (11, 19.5), (8, 12.5), (13.5, 12.5)])
PIPETTE = union(line((1, 29), (17, 13), 2.5), line((15, 9), (21, 15), 3), disc((23, 7), 5))
CLOSEDHAND = union(disc((9, 11), 6.5), rect(3, 5, 15, 9))
OPENHAND = union(disc((9, 13), 5.5), line((4, 12), (3, 5), 2.2), line((7, 10), (7, 2), 2.2),
                 line((10, 10), (11, 2), 2.2), line((13, 11), (15, 4), 2.2), line((14, 15), (18, 11), 2.2))
CROSS = union(rect(15.5, 3, 16.5, 12), rect(15.5, 18, 16.5, 27), rect(4, 14.5, 13, 15.5), rect(19, 14.5, 28, 15.5))
PAINT = union(line((2, 2), (18, 18), 2.5), disc((21, 21), 4.5))
SMOOTH = union(line((6, 3), (10, 16), 3), disc((11, 20), 5))
DEGHOST = union(line((3, 3), (9, 9), 2), ring((16, 16), 8, 2), disc((13, 14), 1.2), disc((19, 14), 1.2))
CLEAR = union(polygon([(6, 5), (16, 5), (26, 15), (16, 15)]), polygon([(16, 15), (26, 15), (26, 21), (16, 21)]))
DRAG = union(rect(11.5, 2, 12.5, 22), rect(2, 11.5, 22, 12.5), polygon([(12, 0), (8, 5), (16, 5)]),
             polygon([(12, 24), (8, 19), (16, 19)]), polygon([(0, 12), (5, 8), (5, 16)]),
             polygon([(24, 12), (19, 8), (19, 16)]))
FILL = union(polygon([(12, 8), (22, 14), (16, 24), (6, 18)]), line((10, 21), (10, 28), 2), disc((24, 19), 2))

CURSORS = {
    "Cursor_Arrow.png": ARROW, "Cursor_Pipette.png": PIPETTE, "Cursor_ClosedHand.png": CLOSEDHAND,
    "Cursor_OpenHand.png": OPENHAND, "Cursor_Cross.png": CROSS, "Cursor_Paint.png": PAINT,
    "Cursor_PaintStamp.png": union(PAINT, STAMP), "Cursor_Smooth.png": SMOOTH,
    "Cursor_SmoothStamp.png": union(SMOOTH, STAMP), "Cursor_DeGhost.png": DEGHOST, "Cursor_Clear.png": CLEAR,
    "Cursor_ClearStamp.png": union(CLEAR, STAMP), "Cursor_DragDirection.png": DRAG, "Cursor_Fill.png": FILL,
}


def draw(shape):
    inside = [[shape(x + 0.5, y + 0.5) for x in range(S)] for y in range(S)]
    rows = []
    for y in range(S):
        row = []
        for x in range(S):
            if inside[y][x]:
                row.append((0, 0, 0, 255))
            elif any(inside[yy][xx] for yy in range(max(0, y - 1), min(S, y + 2))
                     for xx in range(max(0, x - 1), min(S, x + 2))):
                row.append((255, 255, 255, 255))
            else:
                row.append((0, 0, 0, 0))
        rows.append(row)
    return rows


if __name__ == "__main__":
    here = os.path.dirname(os.path.abspath(__file__))
    for name, shape in CURSORS.items():
        write_png(os.path.join(here, name), draw(shape))
