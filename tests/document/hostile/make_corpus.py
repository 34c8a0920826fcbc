#!/usr/bin/env python3
"""Writes the damaged projects that the document tests replay.

Each case is a folder with project.ini and a data folder. The pieces use the
program's format: 4-byte big-endian length, then a zlib stream. "intact" is
the control case that must load. Run from this folder; the output is checked
in, so the script is only needed to change the corpus.
"""
import os
import shutil
import struct
import zlib

W, H, PW, PH = 16, 16, 8, 8
PIXELS = bytes((i * 37) & 0xFF for i in range(W * H * 6))
MAP = bytes(W * H * 2)


def piece(data, stated=None):
    return struct.pack(">I", len(data) if stated is None else stated) + zlib.compress(data)


def ini(size=1, width=W, height=H, wprev=PW, hprev=PH):
    return (
        "[ExposureSeries]\n"
        f"Size={size}\nWidth={width}\nHeight={height}\nWidthPrev={wprev}\nHeightPrev={hprev}\nScalingFactor=0.5\n\n"
        "[Exposure0000]\n"
        "FileName=photo.jpg\nFilePath=/bilder/photo.jpg\nActive=true\nMaster=true\nDark=false\nFlat=false\n"
        "Synthetic=false\nGlobalWeight=0.5\nExposureValue=0.5\nAvgLuminance=0.4\n"
    )


def case(name, files, settings=None):
    os.makedirs(os.path.join(name, "data"))
    with open(os.path.join(name, "project.ini"), "w") as f:
        f.write(settings if settings is not None else ini())
    for fname, content in files.items():
        with open(os.path.join(name, "data", fname), "wb") as f:
            f.write(content)


good = {"CMap0000.dat": piece(PIXELS), "MWMap0000.dat": piece(MAP)}


def with_(**changes):
    files = dict(good)
    for k, v in changes.items():
        k = k.replace("_dat", ".dat")
        if v is None:
            files.pop(k)
        else:
            files[k] = v
    return files


for d in os.listdir("."):
    if os.path.isdir(d):
        shutil.rmtree(d)

case("intact", good)
full = piece(PIXELS)
case("truncated_piece", with_(CMap0000_dat=full[: len(full) // 2]))
case("empty_piece", with_(CMap0000_dat=b""))
case("corrupt_zlib", with_(CMap0000_dat=struct.pack(">I", len(PIXELS)) + b"\x78\x9c" + bytes(range(7, 250))))
case("prefix_4gb", with_(CMap0000_dat=piece(PIXELS, 0xFFFFFFFF)))
case("prefix_zero", with_(MWMap0000_dat=piece(MAP, 0)))
case("prefix_smaller_than_stream", with_(CMap0000_dat=piece(PIXELS, 100)))
case("piece_longer_than_buffer", with_(CMap0000_dat=piece(PIXELS + PIXELS)))
case("missing_piece", with_(CMap0000_dat=None))
case("missing_second_piece", with_(CMap0000_dat=piece(PIXELS[:1000])))
case("missing_weight_map", with_(MWMap0000_dat=None))
case("header_only", with_(MWMap0000_dat=b"\x00\x00\x02"))
case("width_negative", good, ini(width=-16))
case("height_zero", good, ini(height=0))
case("preview_zero", good, ini(wprev=0))
case("preview_larger", good, ini(wprev=32))
case("product_overflow", good, ini(width=65536, height=65536, wprev=64, hprev=64))
case("width_beyond_int", good, ini(width=4294967312, wprev=8))
case("size_huge", good, ini(size=4294967295))
