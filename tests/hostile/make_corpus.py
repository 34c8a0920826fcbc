#!/usr/bin/env python3
"""Writes the hostile-input corpus: for each reader a folder with the valid
file it accepts (names starting with "valid") and broken ones.

    make_corpus.py OUTPUT_FOLDER [PHOTO.jpg]

The build runs it into the build folder; nothing here is downloaded. The
real photo, when given, is the valid JPEG and the source of the truncated
ones. Small crash regressions found by the fuzzers live next to this script
under regressions/<reader>/ and are copied in as they are.

The image fuzzer's inputs start with a byte that picks the file's ending
(the table in fuzz/fuzz_image.cpp); scripts/fuzz.sh converts between them
and the plain files of the corpus:

    make_corpus.py --image-seeds IMAGE_FOLDER SEED_FOLDER [PHOTO.jpg]
        each plain file of IMAGE_FOLDER with the byte of its ending in front,
        once for the whole load and once for the header-only one; with the
        photo also a valid file for every ending of the table (ImageMagick,
        the JPEG-XR encoder, or written here)
    make_corpus.py --plain-image INPUT OUTPUT_STEM
        an input as the file it stands for: OUTPUT_STEM plus its ending,
        "_header_only" before the ending for the header-only load
    make_corpus.py --image-kind INPUT
        the ending and kind of load an input stands for
"""
import gzip
import hashlib
import os
import random
import re
import shutil
import struct
import subprocess
import sys
import tempfile
import zlib

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import hostile_meta  # noqa: E402

HERE = os.path.dirname(os.path.abspath(__file__))
MODE = sys.argv[1] if len(sys.argv) > 1 and sys.argv[1].startswith("--") else ""
OUT = sys.argv[1] if len(sys.argv) > 1 and not MODE else ""
PHOTO = sys.argv[2] if len(sys.argv) > 2 and not MODE else ""

# Longest file name the usual Linux file systems take (bytes).
LONG_STEM = "l" * 240


def put(reader, name, data):
    folder = os.path.join(OUT, reader)
    os.makedirs(folder, exist_ok=True)
    path = os.path.join(folder, name)
    with open(path, "wb") as f:
        f.write(data if isinstance(data, bytes) else data.encode("utf-8"))
    return path


def folder_case(reader, name):
    os.makedirs(os.path.join(OUT, reader, name), exist_ok=True)


def link_case(reader, name, target):
    path = os.path.join(OUT, reader, name)
    os.symlink(target, path)


def truncations(reader, stem, ext, data, cuts):
    for n in cuts:
        if 0 < n < len(data):
            put(reader, f"{stem}_cut{n}{ext}", data[:n])


def common_text_cases(reader, ext, valid_text):
    """Cases every text reader gets: empty, binary noise, a folder, links,
    odd names, and the valid file cut at several lengths."""
    put(reader, "empty" + ext, b"")
    put(reader, "binary" + ext, bytes((i * 97 + 13) & 0xFF for i in range(4096)))
    put(reader, "nul_bytes" + ext, b"\0" * 300)
    folder_case(reader, "folder" + ext)
    link_case(reader, "dangling_link" + ext, "does_not_exist" + ext)
    link_case(reader, "link_to_folder" + ext, "folder" + ext)
    put(reader, "valid_utf8_Bild_äöü_日本" + ext, valid_text)
    put(reader, "valid_" + LONG_STEM + ext, valid_text)
    link_case(reader, "valid_link" + ext, "valid" + ext)
    data = valid_text.encode("utf-8")
    truncations(reader, "trunc", ext, data, [1, 7, len(data) // 3, len(data) // 2, len(data) - 3])


# ---------------------------------------------------------------- images

# Serialised values that would make Qt build objects from a file the user
# opens: a byte array of 2 GB, an image, a byte array literal, and a text
# "hi" in its serialised form (which a plain reader leaves out as well).
SERIALISED = [("variant_bytearray", "@Variant(\\0\\0\\0\\f\\x7f\\xff\\xff\\xf0\\0\\0)"),
              ("variant_image", "@Variant(\\0\\0\\0\\x46\\0\\0\\0\\x1\\x89PNG\\r\\n\\x1a\\n)"),
              ("variant_image_qt6", "@Variant(\\0\\0\\x10\\x6\\0\\x7f\\xff\\xff\\xff)"),
              ("variant_bytes", "@ByteArray(abc)"),
              ("variant_string", "@Variant(\\0\\0\\0\\n\\0\\0\\0\\x4\\0h\\0i)")]


def png(width, height, rows=None, color_type=2, depth=8, idat=None):
    def chunk(kind, body):
        return struct.pack(">I", len(body)) + kind + body + struct.pack(">I", zlib.crc32(kind + body) & 0xFFFFFFFF)

    if idat is None:
        raw = b"".join(b"\0" + bytes(((x * 40 + y * 20 + c * 70) & 0xFF) for x in range(width) for c in range(3))
                       for y in range(height)) if rows is None else rows
        idat = zlib.compress(raw)
    ihdr = struct.pack(">IIBBBBB", width, height, depth, color_type, 0, 0, 0)
    return b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", ihdr) + chunk(b"IDAT", idat) + chunk(b"IEND", b"")


def bmp(width, height, pixels=None, bits=24):
    stride = ((width * bits // 8) + 3) & ~3 if width > 0 else 0
    if pixels is None:
        pixels = bytes(((i * 31) & 0xFF) for i in range(stride * abs(height)))
    header = struct.pack("<2sIHHI", b"BM", 54 + len(pixels), 0, 0, 54)
    info = struct.pack("<IiiHHIIiiII", 40, width, height, 1, bits, 0, len(pixels), 2835, 2835, 0, 0)
    return header + info + pixels


def tiff(width, height, pixels=None):
    """Uncompressed RGB, one strip, little-endian."""
    if pixels is None:
        pixels = bytes(((i * 53) & 0xFF) for i in range(width * height * 3))
    entries = [
        (256, 4, 1, width), (257, 4, 1, height), (258, 3, 1, 8), (259, 3, 1, 1), (262, 3, 1, 2),
        (273, 4, 1, 0), (277, 3, 1, 3), (278, 4, 1, height), (279, 4, 1, len(pixels)),
    ]
    ifd_offset = 8
    data_offset = ifd_offset + 2 + 12 * len(entries) + 4
    out = b"II*\0" + struct.pack("<I", ifd_offset) + struct.pack("<H", len(entries))
    for tag, kind, count, value in entries:
        if tag == 273:
            value = data_offset
        if kind == 3:
            out += struct.pack("<HHIHH", tag, kind, count, value, 0)
        else:
            out += struct.pack("<HHII", tag, kind, count, value)
    return out + struct.pack("<I", 0) + pixels


def tiff_strips(width, height, rows_per_strip, cut=None, stated_strips=None):
    """Uncompressed 8-bit grey in strips of rows_per_strip rows; the file may
    be cut at `cut` bytes, the strip tables may state another count."""
    n = (height + rows_per_strip - 1) // rows_per_strip
    strip_bytes = [width * min(rows_per_strip, height - i * rows_per_strip) for i in range(n)]
    count = n if stated_strips is None else stated_strips
    entries = 10
    ifd_offset = 8
    tables = ifd_offset + 2 + 12 * entries + 4
    data = tables + 8 * n
    offsets, at = [], data
    for b in strip_bytes:
        offsets.append(at)
        at += b
    out = b"II*\0" + struct.pack("<I", ifd_offset) + struct.pack("<H", entries)
    for tag, kind, cnt, value in [(256, 4, 1, width), (257, 4, 1, height), (258, 3, 1, 8), (259, 3, 1, 1),
                                  (262, 3, 1, 1), (273, 4, count, tables), (277, 3, 1, 1),
                                  (278, 4, 1, rows_per_strip), (279, 4, count, tables + 4 * n),
                                  (284, 3, 1, 1)]:
        if kind == 3:
            out += struct.pack("<HHIHH", tag, kind, cnt, value, 0)
        else:
            out += struct.pack("<HHII", tag, kind, cnt, value)
    out += struct.pack("<I", 0)
    out += b"".join(struct.pack("<I", o) for o in offsets) + b"".join(struct.pack("<I", b) for b in strip_bytes)
    out += bytes(((i * 7) & 0xFF) | 0x80 for i in range(sum(strip_bytes)))
    return out if cut is None else out[:cut]


def psd_header(width, height, depth, channels=3, size=90):
    """A Photoshop header and empty sections, padded with zeros: no pixels."""
    out = b"8BPS" + struct.pack(">H", 1) + bytes(6) + struct.pack(">HIIHH", channels, height, width, depth, 3)
    out += struct.pack(">III", 0, 0, 0) + struct.pack(">H", 0)
    return out + bytes(max(0, size - len(out)))


def sgi_rle(width, height, channels, tail=4096):
    """An RLE SGI header of one byte a sample and `tail` bytes behind it, too
    few for the tables of row offsets and lengths its sizes call for."""
    out = struct.pack(">HBBHHHH", 474, 1, 1, 3, width, height, channels) + struct.pack(">II", 0, 255)
    out += bytes(512 - len(out))
    return out + bytes(((i * 37) & 0x7F) | 0x01 for i in range(tail))


def psd_resource_name_past_section(name_length):
    """A raw 10 x 10 RGB PSD whose 28-byte image resource section holds one
    resource of an id the decoder skips, whose name runs on past the
    section into the pixels; the length behind the name is a small even one."""
    header = b"8BPS" + struct.pack(">H", 1) + bytes(6) + struct.pack(">HIIHH", 3, 10, 10, 8, 3)
    section = b"8BIM" + struct.pack(">HB", 1100, name_length) + bytes(28 - 7)
    out = bytearray(header + struct.pack(">I", 0) + struct.pack(">I", len(section)) + section +
                    struct.pack(">I", 0) + struct.pack(">H", 0) +
                    bytes(((i * 23) & 0xFF) for i in range(3 * 10 * 10)))
    # The length field behind the name and its padding, wherever it falls.
    at = 34 + 7 + name_length + (1 if name_length % 2 == 0 else 0)
    out[at:at + 4] = struct.pack(">I", 4)
    return bytes(out)


def psd_jpeg_thumbnail(jpeg):
    """A raw 10 x 10 RGB PSD whose one image resource is a thumbnail (1036)
    in JPEG of the bytes given."""
    header = b"8BPS" + struct.pack(">H", 1) + bytes(6) + struct.pack(">HIIHH", 3, 10, 10, 8, 3)
    data = struct.pack(">IIIIIIHH", 1, 160, 120, 480, 480 * 120, len(jpeg), 24, 1) + jpeg
    data += bytes(len(data) % 2)
    section = b"8BIM" + struct.pack(">HBB", 1036, 0, 0) + struct.pack(">I", len(data)) + data
    return (header + struct.pack(">I", 0) + struct.pack(">I", len(section)) + section + struct.pack(">I", 0) +
            struct.pack(">H", 0) + bytes(((i * 23) & 0xFF) for i in range(3 * 10 * 10)))


def gif_frame(width, height, data_bytes):
    """A GIF whose one frame of width x height has `data_bytes` of LZW data
    in sub-blocks of 255 bytes (at most 2731 pixels a byte)."""
    out = b"GIF89a" + struct.pack("<HHBBB", width, height, 0x80, 0, 0) + b"\0\0\0\xff\xff\xff"
    out += b"," + struct.pack("<HHHHB", 0, 0, width, height, 0) + b"\x08"
    while data_bytes > 0:
        n = min(255, data_bytes)
        out += bytes([n]) + b"\x55" * n
        data_bytes -= n
    return out + b"\0;"


def iff_bitmap_header(width, height, planes):
    """An ILBM of its bitmap header alone, no body."""
    bmhd = struct.pack(">HHhhBBBBHBBhh", width, height, 0, 0, planes, 0, 0, 0, 0, 1, 1, width, height)
    form = b"ILBM" + b"BMHD" + struct.pack(">I", len(bmhd)) + bmhd
    return b"FORM" + struct.pack(">I", len(form)) + form


def field_file(name):
    with open(os.path.join(HERE, "..", "engine", "imaging", "data", "fields", name), "rb") as f:
        return f.read()


def progressive_jpeg(width, height, first=0):
    """The field tables' progressive JPEG of 16 x 8 pixels in 647 bytes, its
    frame header set to width x height, its first scan starting at the
    coefficient `first`."""
    out = bytearray(field_file("prog.jpg"))
    out[163:167] = struct.pack(">HH", height, width)
    out[234] = first
    return bytes(out)


def flat_progressive_jpeg(width, height, components):
    """A valid progressive JPEG of a flat grey picture, as small as Huffman
    codes make it: one DC scan of all components, each block's difference 0
    in a code of one bit."""
    def segment(marker, body):
        return b"\xff" + bytes([marker]) + struct.pack(">H", len(body) + 2) + body
    frame = struct.pack(">BHHB", 8, height, width, components)
    scan = bytes([components])
    for i in range(components):
        frame += bytes([i + 1, 0x11, 0])
        scan += bytes([i + 1, 0x00])
    blocks = components * ((width + 7) // 8) * ((height + 7) // 8)
    return (b"\xff\xd8" + segment(0xDB, b"\x00" + b"\x01" * 64) + segment(0xC2, frame) +
            segment(0xC4, b"\x00" + bytes([1] + [0] * 15) + b"\x00") + segment(0xDA, scan + b"\x00\x00\x00") +
            bytes((blocks + 7) // 8) + b"\xff\xd9")


def jng(width, height, jdat, alpha=None):
    """A JNG of a header of width x height over JDAT of the bytes given, with
    an 8-bit alpha channel of the deflated bytes `alpha` (IDAT) if given."""
    def chunk(kind, body):
        return struct.pack(">I", len(body)) + kind + body + struct.pack(">I", zlib.crc32(kind + body) & 0xFFFFFFFF)
    header = struct.pack(">IIBBBBBBBB", width, height, 10, 8, 8, 0, 8 if alpha else 0, 0, 0, 0)
    out = b"\x8bJNG\r\n\x1a\n" + chunk(b"JHDR", header)
    if alpha:
        out += chunk(b"IDAT", zlib.compress(alpha))
    return out + chunk(b"JDAT", jdat) + chunk(b"IEND", b"")


def tga(width, height, pixels=None):
    """Uncompressed true colour, bottom-up, no footer."""
    if pixels is None:
        pixels = bytes(((i * 29) & 0xFF) for i in range(width * height * 3))
    return struct.pack("<BBBHHBHHHHBB", 0, 0, 2, 0, 0, 0, 0, 0, width, height, 24, 0) + pixels


def ppm(width, height):
    pixels = bytes(((i * 41) & 0xFF) for i in range(width * height * 3))
    return b"P6\n# corpus\n%d %d\n255\n" % (width, height) + pixels


def png_chunk_past_the_file(kind, body, before_picture):
    """An 8 x 8 PNG cut 4000 bytes into a chunk that declares 2^31 - 1 bytes
    (its body's first bytes as given), before the picture data or behind it."""
    whole = png(8, 8)
    idat = whole.index(b"IDAT") - 4
    iend = whole.index(b"IEND") - 4
    cut = struct.pack(">I", 0x7FFFFFFF) + kind + (body + bytes(4000))[:4000]
    return whole[:idat] + cut if before_picture else whole[:iend] + cut


def psd_raw(width, height):
    """8-bit RGB with raw pixel data, one plane after the other."""
    return psd_header(width, height, 8, size=40) + bytes(((i * 23) & 0xFF) for i in range(3 * width * height))


def ico(width, height, bits=24, stated_width=None, stated_height=None):
    """One true-colour icon: directory, info header of twice the height (or
    the sizes stated), rows bottom-up padded to 4 bytes, an opaque mask."""
    pitch = (width * bits // 8 + 3) & ~3
    mask = (width + 31) // 32 * 4
    pixels = bytes(((i * 37) & 0xFF) for i in range(pitch * height)) + bytes(mask * height)
    entry = struct.pack("<BBBBHHII", width & 0xFF, height & 0xFF, 0, 0, 1, bits, 40 + len(pixels), 22)
    info = struct.pack("<IiiHHIIiiII", 40, width if stated_width is None else stated_width,
                       2 * height if stated_height is None else stated_height, 1, bits, 0, 0, 0, 0, 0, 0)
    return struct.pack("<HHH", 0, 1, 1) + entry + info + pixels


def pict_run_past_row(width, height):
    """A version 2 PICT of 8-bit rows whose first row is a run of 128 bytes."""
    frame = struct.pack(">HHHH", 0, 0, height, width)
    out = bytes(512) + struct.pack(">H", 0) + frame + struct.pack(">HHHH", 0x0011, 0x02FF, 0x0C00, 0xFFFE)
    out += struct.pack(">HII", 0, 0x00480000, 0x00480000) + frame + struct.pack(">I", 0)
    out += struct.pack(">HH", 0x0098, 0x8000 | width) + frame + struct.pack(">HHI", 0, 0, 0)
    out += struct.pack(">IIHHHHIII", 0x00480000, 0x00480000, 0, 8, 1, 8, 0, 0, 0)
    out += struct.pack(">IHH", 0, 0, 255)
    out += b"".join(struct.pack(">HHHH", i, i * 257, i * 257, i * 257) for i in range(256))
    out += frame + frame + struct.pack(">H", 0)
    out += bytes([2, 0x81, 7])
    for y in range(1, height):
        out += bytes([width + 1, width - 1]) + bytes((y * 16 + x) & 0xFF for x in range(width))
    if len(out) % 2:
        out += b"\0"
    return out + struct.pack(">H", 0x00FF)


def sun_raster(width, height, rle=False):
    """24 bits, rows padded to 16 bits; RLE with 0x80 as the escape byte."""
    row = width * 3 + (width * 3) % 2
    data = bytes(((i * 59) & 0x7F) for i in range(row * height))
    if rle:
        data = b"".join(b"\x80\x03" + bytes([v]) for v in data[::4])[:len(data)]
    return struct.pack(">8I", 0x59A66A95, width, height, 24, len(data), 2 if rle else 1, 0, 0) + data


def dds_dxt1(width, height):
    """DXT1 blocks of two colours each behind the 128-byte header."""
    header = bytearray(128)
    header[0:4] = b"DDS "
    struct.pack_into("<IIIIII", header, 4, 124, 0x81007, height, width, width * height // 2, 0)
    struct.pack_into("<II4s", header, 76, 32, 0x4, b"DXT1")
    struct.pack_into("<I", header, 108, 0x1000)
    blocks = b"".join(struct.pack("<HHI", 0xF800 ^ i, 0x001F, 0x1B1B1B1B * (i & 3)) for i in range(width * height // 16))
    return bytes(header) + blocks


def tga_rle(width, height):
    """24-bit RLE, each row one literal packet."""
    header = struct.pack("<BBBHHBHHHHBB", 0, 0, 10, 0, 0, 0, 0, 0, width, height, 24, 0)
    rows = b"".join(bytes([width - 1]) + bytes(((x * 41 + y * 7) & 0xFF) for x in range(width * 3))
                    for y in range(height))
    return header + rows


def iff_pbm(width, height):
    """Chunky 8 bits with a grey palette, rows padded to even bytes."""
    def chunk(kind, body):
        return kind + struct.pack(">I", len(body)) + body + (b"\0" if len(body) % 2 else b"")
    line = (width + 1) & ~1
    bmhd = struct.pack(">HHhhBBBBHBBhh", width, height, 0, 0, 8, 0, 0, 0, 0, 1, 1, width, height)
    body = bytes(((i * 13) & 0xFF) for i in range(line * height))
    form = b"PBM " + chunk(b"BMHD", bmhd) + chunk(b"CMAP", bytes(c for i in range(256) for c in (i, i, i))) + \
        chunk(b"BODY", body)
    return b"FORM" + struct.pack(">I", len(form)) + form


def xbm(width, height):
    values = ", ".join("0x%02x" % ((i * 29) & 0xFF) for i in range((width + 7) // 8 * height))
    return ("#define corpus_width %d\n#define corpus_height %d\nstatic char corpus_bits[] = {\n%s};\n"
            % (width, height, values)).encode()


def images():
    r = "image"
    good_png = png(8, 8)
    put(r, "valid.png", good_png)
    put(r, "valid_1x1.png", png(1, 1))
    put(r, "valid.bmp", bmp(8, 8))
    put(r, "valid_topdown.bmp", bmp(8, -8))
    put(r, "valid.tif", tiff(4, 4))
    put(r, "valid_utf8_Bild_äöü_日本.png", good_png)
    put(r, "valid_" + LONG_STEM + ".png", good_png)
    link_case(r, "valid_link.png", "valid.png")
    truncations(r, "trunc", ".png", good_png, [4, 8, 16, 33, 40, len(good_png) - 12, len(good_png) - 1])
    good_bmp = bmp(8, 8)
    truncations(r, "trunc", ".bmp", good_bmp, [2, 14, 30, 54, 100])
    good_tif = tiff(4, 4)
    truncations(r, "trunc", ".tif", good_tif, [4, 8, 20, 60, len(good_tif) - 10])
    if PHOTO and os.path.isfile(PHOTO):
        with open(PHOTO, "rb") as f:
            jpg = f.read()
        put(r, "valid.jpg", jpg)
        truncations(r, "trunc", ".jpg", jpg, [2, 3, 20, 200, 2000])
        # Start-of-frame with 60000 x 60000 (under the decoder's own 65500
        # limit) pasted into the real photo.
        sof = jpg.find(b"\xff\xc0")
        if sof > 0:
            huge = bytearray(jpg)
            huge[sof + 5:sof + 9] = struct.pack(">HH", 60000, 60000)
            put(r, "huge_header.jpg", bytes(huge[:sof + 4000]))
            # The largest size the decoder takes, behind a 200 KB file.
            widest = bytearray(jpg)
            widest[sof + 5:sof + 9] = struct.pack(">HH", 65500, 65500)
            widest += bytes((i * 31) & 0x7F for i in range(max(0, 200_000 - len(widest))))
            put(r, "huge_header_65500.jpg", bytes(widest))
            # Cut in the middle of the scan: libjpeg complains and fills the rest.
            put(r, "damaged_cut_half.jpg", jpg[:len(jpg) // 2])
            # The photo's first 2 KB as a PSD thumbnail that says 20,000 x
            # 20,000 (its decoder took 2.3 GB in a header-only read).
            thumb = bytearray(jpg[:sof + 2000])
            thumb[sof + 5:sof + 9] = struct.pack(">HH", 20000, 20000)
            put(r, "damaged_header_psd_jpeg_thumbnail_20000_square.psd", psd_jpeg_thumbnail(bytes(thumb)))
            zero = bytearray(jpg)
            zero[sof + 5:sof + 9] = struct.pack(">HH", 0, 0)
            put(r, "zero_size.jpg", bytes(zero))
    # Headers that claim 100000 x 100000 with a few bytes of pixels behind.
    put(r, "huge_header.png", png(100000, 100000, idat=zlib.compress(b"\0" * 3000)))
    put(r, "huge_header.bmp", bmp(100000, 100000, pixels=bytes(4096)))
    put(r, "huge_header.tif", tiff(100000, 100000, pixels=bytes(4096)))
    put(r, "huge_header_16bit.png", png(100000, 100000, color_type=2, depth=16, idat=zlib.compress(b"\0" * 3000)))
    # 90 bytes that declare 30000 x 30000 at 16 bits per channel.
    put(r, "huge_header_16bit.psd", psd_header(30000, 30000, 16))
    put(r, "valid_strips.tif", tiff_strips(64, 64, 4))
    # A cut file: the last strips lie beyond its end.
    good_strips = tiff_strips(64, 64, 4)
    put(r, "damaged_cut_strips.tif", good_strips[:len(good_strips) - 1500])
    # Strip tables that state 2^30 entries in a file of a few kilobytes: once
    # beside a picture whose strips are all there (libtiff reads the ones the
    # picture has), once as 2^30 rows of one strip each.
    put(r, "overstated_strip_count.tif", tiff_strips(64, 64, 4, stated_strips=1 << 30))
    tall = bytearray(tiff_strips(1, 4, 1))
    tall[8 + 2 + 12 + 8:8 + 2 + 12 + 12] = struct.pack("<I", 1 << 30)  # ImageLength
    put(r, "damaged_many_strips_tall.tif", bytes(tall) + bytes(4096))
    # Headers that declare more pixels than the file holds; the decoders
    # would fill the rest with black. A BMP of the photo's shape cut at 40 %,
    # 90 bytes that declare a raw 2000 x 2000 picture, and files a few bytes
    # short of their last row.
    photo_bmp = bmp(80, 60)
    put(r, "damaged_short_40pct.bmp", photo_bmp[:len(photo_bmp) * 2 // 5])
    put(r, "damaged_short_raw_2000.psd", psd_header(2000, 2000, 8))
    put(r, "valid_raw.psd", psd_raw(8, 8))
    put(r, "damaged_short_raw.psd", psd_raw(8, 8)[:-10])
    put(r, "valid.tga", tga(8, 8))
    put(r, "damaged_short.tga", tga(8, 8)[:-10])
    put(r, "valid.ppm", ppm(8, 8))
    put(r, "damaged_short.ppm", ppm(8, 8)[:-10])
    # Formats the loader reads though the program's list does not name
    # them, and RLE streams: cut, their decoders fill the rest from memory
    # nobody wrote (a row buffer, a block buffer, a read cache of 0 bytes
    # behind a tiny RLE TGA) or never stop (IFF, XBM).
    put(r, "valid.ico", ico(16, 16))
    put(r, "damaged_short.ico", ico(16, 16)[:400])
    # Headers whose sizes and counts the decoders take on trust: a Photoshop
    # file of 66 channels and 4,294,965,295 columns in 55 bytes, one of no
    # channels; a 96 x 64 icon whose bitmap header says -1 columns, -129
    # rows, or -1 columns and 151,587,081 rows. A PICT whose first row
    # unpacks past its width (also read header-only).
    put(r, "damaged_header_channels_66.psd", psd_header(0xFFFFF82F, 2000, 1, channels=66, size=55))
    put(r, "damaged_header_channels_0.psd", psd_header(8, 8, 8, channels=0, size=40 + 192))
    put(r, "damaged_header_width.ico", ico(96, 64, 32, stated_width=-1))
    put(r, "damaged_header_height.ico", ico(96, 64, 32, stated_height=-129))
    put(r, "damaged_header_tall.ico", ico(96, 64, 32, stated_width=-1, stated_height=0x09090909))
    put(r, "valid_32bit.ico", ico(96, 64, 32))
    # Sizes the decoders multiply or add before they allocate or seek: an
    # RLE SGI of 12,000 rows and 40,000 channels in 4.6 KB (its decoder
    # reserved 1.92 GB for the row table first), one of 46,341 rows and
    # channels (the table's entry count overflowed its int), one of four
    # channels whose row table runs past the file; a PSD whose image
    # resource name runs past its 28-byte section (its decoder went on
    # from a length it never read).
    put(r, "damaged_header_sgi_40000_channels.sgi", sgi_rle(64, 12000, 40000))
    put(r, "damaged_header_sgi_46341_rows_and_channels.sgi", sgi_rle(64, 46341, 46341))
    put(r, "damaged_header_sgi_row_table_past_the_file.sgi", sgi_rle(64, 12000, 4))
    put(r, "damaged_header_psd_resource_name_past_its_section.psd", psd_resource_name_past_section(249))
    # A PSD thumbnail in JPEG without its frame header (the JPEG reader reads
    # on into the file for one); a BMP of 40,000 x 40,000 24-bit rows from
    # the bottom up, more bytes than the decoder's one read counts (4 GiB).
    put(r, "damaged_header_psd_jpeg_thumbnail_without_frame.psd",
        psd_jpeg_thumbnail(b"\xff\xd8\xff\xfe\x00\x04hi"))
    put(r, "damaged_header_bmp_rows_past_the_decoders_count.bmp", bmp(40000, 40000, pixels=bytes(64)))
    # Decoders that allocate the picture before they read it: a GIF frame of
    # 8000 x 8000 in 24 KB of LZW data, an ILBM bitmap header of 16,000 x
    # 16,000 in 24 planes with no body behind it (its decoder took 750 MB).
    put(r, "huge_header_gif_frame_8000_square.gif", gif_frame(8000, 8000, 8000 * 8000 // 2731 + 1))
    put(r, "huge_header_iff_bitmap_header_without_body.iff", iff_bitmap_header(16000, 16000, 24))
    # JPEG scans that cannot hold their picture: a progressive file of 647
    # bytes that says 2000 x 2000 (FreeImage decodes every scan of such a
    # file for its header, into the coefficients of the whole picture), one
    # whose first scan skips the DC coefficients; JNG files whose JDAT holds
    # an SGI (its reader hands it to the SGI decoder), a JPEG of another
    # size than the header's (the alpha channel is decoded at the header's:
    # 20,000 x 20,000 took 400 MB) or such a progressive one.
    jpeg4x2 = field_file("meta.jng")[0x6A:0x6A + 0x13F]
    put(r, "damaged_header_jpeg_progressive_2000_square.jpg", progressive_jpeg(2000, 2000))
    put(r, "damaged_header_jpeg_progressive_ac_first.jpg", progressive_jpeg(16, 8, first=1))
    put(r, "damaged_header_jng_jdat_of_an_sgi.jng", jng(64, 12000, sgi_rle(64, 12000, 40000)))
    put(r, "damaged_header_jng_alpha_of_20000_square_over_4x2.jng", jng(20000, 20000, jpeg4x2, alpha=bytes(1000)))
    put(r, "damaged_header_jng_progressive_2000_square.jng", jng(2000, 2000, progressive_jpeg(2000, 2000)))
    # A valid progressive JPEG of 24,000 x 24,000 grey pixels in 1.1 MB:
    # FreeImage's header read decodes its scan into the coefficients of the
    # whole picture (1.15 GB, beyond the replay's budget) before the size
    # is known.
    put(r, "huge_header_jpeg_progressive_24000_square.jpg", flat_progressive_jpeg(24000, 24000, 1))

    # PNG chunks that libpng reads into a buffer of their declared length,
    # which it allocates and clears before it reads: 4 KB files that declare
    # 2^31 - 1 bytes (each took 2.1 GB). Text and Exif anywhere, the suggested
    # palette and the calibrations before the picture data (libpng skips them
    # behind it); also in an icon's PNG.
    chunks = [(b"tEXt", b"Comment\0", False), (b"zTXt", b"Comment\0\0", False), (b"iTXt", b"Comment\0\0\0", True),
              (b"eXIf", b"MM\0*", False), (b"sPLT", b"Palette\0\x08", True), (b"pCAL", b"Calibration\0", True),
              (b"sCAL", b"\x011.0\0", True)]
    for kind, body, before in chunks:
        where = "damaged_header_png_%s_before_the_picture" if before else "damaged_short_png_%s_behind_the_picture"
        put(r, (where % kind.decode().lower()) + "_past_the_file.png", png_chunk_past_the_file(kind, body, before))
    icon = png_chunk_past_the_file(b"tEXt", b"Comment\0", True)
    put(r, "damaged_header_ico_png_text_past_the_file.ico",
        struct.pack("<HHH", 0, 1, 1) + struct.pack("<BBBBHHII", 8, 8, 0, 0, 1, 32, len(icon), 22) + icon)

    put(r, "damaged_rows_run.pct", pict_run_past_row(16, 10))
    put(r, "valid.ras", sun_raster(16, 16))
    put(r, "damaged_short.ras", sun_raster(16, 16)[:32 + 20])
    put(r, "valid_rle.ras", sun_raster(16, 16, rle=True))
    put(r, "damaged_short_rle.ras", sun_raster(16, 16, rle=True)[:60])
    put(r, "valid.dds", dds_dxt1(16, 16))
    put(r, "damaged_short.dds", dds_dxt1(16, 16)[:128 + 10])
    put(r, "valid_rle.tga", tga_rle(8, 8))
    put(r, "damaged_short_rle_tiny.tga", tga_rle(8, 8)[:19])
    put(r, "damaged_short_rle_1k.tga", tga_rle(40, 40)[:1000])
    put(r, "valid.iff", iff_pbm(16, 16))
    put(r, "damaged_short.iff", iff_pbm(16, 16)[:40])
    put(r, "valid.xbm", xbm(16, 16))
    put(r, "damaged_short.xbm", xbm(16, 16)[:100])
    # Files with no mark of their format, which FreeImage takes by their
    # ending: PICT, read byte by byte (a lone byte, noise, all ones, all
    # zeros), a Koala picture of one byte, DDS headers without "DDS ".
    noise = random.Random(7).randbytes(520)
    for ext in [".pct", ".pict", ".pic"]:
        put(r, "ending_only_1byte" + ext, b"\x11")
        put(r, "ending_only_random_520" + ext, noise)
        put(r, "ending_only_ff_520" + ext, b"\xFF" * 520)
        put(r, "ending_only_zero_1000" + ext, bytes(1000))
        put(r, "ending_only_zero_5000" + ext, bytes(5000))
    # Valid files in layouts FreeImage itself refuses or misreads, which the
    # loader hands it in a form it reads, puts right or reads itself (see
    # engine/imaging/mp_imagerewrite.h and the image rewrite test).
    fixtures = os.path.join(HERE, "..", "engine", "imaging", "data")
    for name in sorted(os.listdir(fixtures)):
        # The PNGs are the others' decodes, but those with a gamma of their own.
        picture = not name.endswith(".png") or (name.startswith("gama_") and not name.endswith("_png.png"))
        if picture and not name.endswith(".gz") and os.path.isfile(os.path.join(fixtures, name)):
            with open(os.path.join(fixtures, name), "rb") as f:
                put(r, "valid_layout_" + name, f.read())
    damaged_forms(r, fixtures)
    # The TIFF forms the loader reads through libtiff (mp_tiffread.h).
    tiffs = os.path.join(fixtures, "tiff")
    for name in sorted(os.listdir(tiffs)):
        if name.endswith(".tif"):
            with open(os.path.join(tiffs, name), "rb") as f:
                put(r, "valid_tiff_" + name, f.read())
    put(r, "ending_only_1byte.koa", b"\x11")
    put(r, "ending_only_ff_300.dds", b"\xFF" * 300)
    put(r, "ending_only_ff_5000.dds", b"\xFF" * 5000)
    put(r, "zero_width.png", png(0, 8, idat=zlib.compress(b"\0" * 8)))
    put(r, "zero_height.bmp", bmp(8, 0, pixels=b""))
    put(r, "negative_width.bmp", bmp(-8, 8, pixels=bytes(256)))
    put(r, "max_width.bmp", bmp(0x7FFFFFFF, 1, pixels=bytes(64)))
    put(r, "wrong_magic.png", b"\x89PNX\r\n\x1a\n" + good_png[8:])
    put(r, "text_named.png", b"[General]\nnot=an image\n")
    put(r, "empty.png", b"")
    # Hostile metadata in every container FreeImage reads it from: each must
    # open as it would without it (hostile_meta.py).
    for name, data in hostile_meta.cases():
        put(r, name, data)
    folder_case(r, "folder.png")
    link_case(r, "dangling_link.png", "does_not_exist.png")


def damaged_forms(r, fixtures):
    """The loader's own readings of BMP, PCX, SGI, Photo CD and JPEG fixtures
    with the fields they depend on broken."""

    def fixture(name):
        with open(os.path.join(fixtures, name), "rb") as f:
            return bytearray(f.read())

    pcd = bytearray(gzip.decompress(bytes(fixture("blocks.pcd.gz"))))
    put(r, "valid_layout_blocks.pcd", bytes(pcd))
    for turn in (1, 2, 3):
        pcd[0xE02] = turn
        put(r, "valid_layout_blocks_turn%d.pcd" % turn, bytes(pcd))
    put(r, "pcd_cut_in_base.pcd", bytes(pcd[: 0x30000 + 1000]))
    # Bit fields: masks sharing bits, a mask of bits apart, masks wider than
    # 16 bits, all masks of nothing; OS/2 2.x Huffman and RLE24; a header
    # of an odd size.
    for name, at, value in [("shared", 54, 0xFFFF), ("apart", 54, 0x0101), ("wide", 54, 0xFFFF0000), ("none", 54, 0)]:
        b = fixture("bf_231.bmp")
        struct.pack_into("<I", b, at, value)
        if name == "none":
            struct.pack_into("<II", b, 58, 0, 0)
        put(r, "bitfields_%s.bmp" % name, bytes(b))
    for name, value in [("huffman", 3), ("rle24", 4), ("unknown", 9)]:
        b = fixture("os2_pal8.bmp")
        struct.pack_into("<I", b, 30, value)
        put(r, "os2_%s.bmp" % name, bytes(b))
    b = fixture("os2_pal8.bmp")
    struct.pack_into("<I", b, 14, 62)
    put(r, "os2_62_bytes.bmp", bytes(b))
    b = fixture("abf_1010102.bmp")
    put(r, "deep_bitfields_cut.bmp", bytes(b[: len(b) // 2]))
    # PCX lines shorter than the width, of one plane and of four; raw lines cut.
    for name in ("raw8.pcx", "planes_raw.pcx"):
        b = fixture(name)
        struct.pack_into("<H", b, 66, 3)
        put(r, "short_lines_" + name, bytes(b))
        put(r, "cut_" + name, bytes(fixture(name)[:700]))
    # SGI: row offsets into the header, the tables, past the end, mid-run.
    sgi = fixture("fields/rle.sgi")
    first = struct.unpack_from(">I", sgi, 512)[0]
    for name, value in [("header", 0), ("tables", 520), ("past", 0x7FFFFFF0), ("mid_run", first + 1)]:
        b = bytearray(sgi)
        struct.pack_into(">I", b, 512 + 4 * 3, value)
        put(r, "sgi_row_offset_%s.sgi" % name, bytes(b))
    # JPEG: a warning that costs nothing, then one that costs data.
    b = fixture("jpeg_extraneous.jpg")
    put(r, "jpeg_extraneous_then_cut.jpg", bytes(b[: len(b) * 2 // 3]))
    scan = b.rfind(b"\xff\xda")
    put(r, "jpeg_extraneous_then_marker_in_scan.jpg", bytes(b[: scan + 200] + b"\xff\xd9" + b[scan + 200 :]))


# ---------------------------------------------------------------- presets

PRESET = """[General]
TimeStamp=1700000000
DisplayName=Hostile
Category=natural
SearchTag=detail
VersionMajor=1
VersionMinor=16
VersionBuild=3734
VersionFamily=16

[Operator_000000]
Kernel=MP_calcPixelHDSharpen
eType=1
bActive=true
iprecalcSmooth=0
bReadBWPoint=false
bCalcBW=false
bCalcGradation=false
Parameter_0\\eType=0
Parameter_0\\pfValues\\1\\uiValue=350
Parameter_0\\pfValues\\size=1
Parameter_1\\eType=6
Parameter_1\\pfValues\\1\\uiValue=5000
Parameter_1\\pfValues\\2\\uiValue=1500
Parameter_1\\pfValues\\size=2
"""


def presets():
    r = "preset"
    put(r, "valid.ini", PRESET)
    common_text_cases(r, ".ini", PRESET)
    put(r, "array_size_huge.ini", PRESET.replace("pfValues\\size=2", "pfValues\\size=2147483647"))
    put(r, "array_size_negative.ini", PRESET.replace("pfValues\\size=2", "pfValues\\size=-5"))
    put(r, "values_nan.ini", PRESET.replace("uiValue=5000", "uiValue=nan").replace("uiValue=350", "uiValue=-inf"))
    put(r, "values_huge.ini", PRESET.replace("uiValue=5000", "uiValue=1e308").replace("uiValue=350",
                                                                                     "uiValue=-99999999999999999999"))
    put(r, "etype_huge.ini", PRESET.replace("Parameter_1\\eType=6", "Parameter_1\\eType=2147483647")
        .replace("eType=1\n", "eType=-2147483648\n"))
    put(r, "timestamp_nan.ini", PRESET.replace("TimeStamp=1700000000", "TimeStamp=nan"))
    put(r, "kernel_unknown.ini", PRESET.replace("MP_calcPixelHDSharpen", "MP_doesNotExist"))
    put(r, "kernel_empty.ini", PRESET.replace("Kernel=MP_calcPixelHDSharpen", "Kernel="))
    put(r, "group_gap.ini", PRESET.replace("[Operator_000000]", "[Operator_000007]"))
    put(r, "groups_nested.ini", PRESET.replace("Parameter_0\\eType=0",
                                               "Parameter_0\\Parameter_0\\Parameter_0\\eType=0"))
    put(r, "group_unclosed.ini", PRESET.replace("[Operator_000000]", "[Operator_000000"))
    put(r, "many_operators.ini", PRESET + "".join(
        f"\n[Operator_{i:06d}]\nKernel=MP_calcPixelHDSharpen\nParameter_0\\eType=0\n"
        f"Parameter_0\\pfValues\\size=1\nParameter_0\\pfValues\\1\\uiValue=1\n" for i in range(1, 300)))
    put(r, "long_line.ini", PRESET.replace("DisplayName=Hostile", "DisplayName=" + "x" * 200000))
    put(r, "crlf.ini", PRESET.replace("\n", "\r\n"))
    put(r, "bom.ini", "\ufeff" + PRESET)
    for name, value in SERIALISED:
        put(r, name + ".ini", PRESET.replace("DisplayName=Hostile", "DisplayName=" + value)
            .replace("Parameter_0\\pfValues\\1\\uiValue=350", "Parameter_0\\pfValues\\1\\uiValue=" + value))


# ---------------------------------------------------------------- kernel.ini

KERNELINI = """[General]
Counter=3
forceCPU_MP_calcPixelHDSharpen=1
forceCPU_MP_calcBlur=0
"""


def kernelini():
    r = "kernelini"
    put(r, "valid.ini", KERNELINI)
    common_text_cases(r, ".ini", KERNELINI)
    put(r, "counter_negative.ini", KERNELINI.replace("Counter=3", "Counter=-1"))
    put(r, "counter_huge.ini", KERNELINI.replace("Counter=3", "Counter=4294967295"))
    put(r, "counter_nan.ini", KERNELINI.replace("Counter=3", "Counter=nan"))
    put(r, "flags_huge.ini", KERNELINI.replace("=1\n", "=99999999999999999999\n").replace("=0\n", "=-7\n"))


# ---------------------------------------------------------------- project

W, H, PW, PH = 16, 16, 8, 8
PIXELS = bytes((i * 37) & 0xFF for i in range(W * H * 6))
MAP = bytes(W * H * 2)


def piece(data, stated=None):
    return struct.pack(">I", len(data) if stated is None else stated) + zlib.compress(data)


def project_ini(size="1", width=W, height=H, wprev=PW, hprev=PH, scaling="0.5", extra=""):
    return (
        "[ExposureSeries]\n"
        f"Size={size}\nWidth={width}\nHeight={height}\nWidthPrev={wprev}\nHeightPrev={hprev}\n"
        f"ScalingFactor={scaling}\n{extra}\n"
        "[Exposure0000]\n"
        "FileName=photo.jpg\nFilePath=/bilder/photo.jpg\nActive=true\nMaster=true\nDark=false\nFlat=false\n"
        "Synthetic=false\nGlobalWeight=0.5\nExposureValue=0.5\nAvgLuminance=0.4\n"
    )


def project_case(name, settings, files=None, data_is_file=False):
    root = os.path.join(OUT, "project", name)
    os.makedirs(root)
    with open(os.path.join(root, "project.ini"), "w", encoding="utf-8") as f:
        f.write(settings)
    data = os.path.join(root, "data")
    if data_is_file:
        with open(data, "wb") as f:
            f.write(b"not a folder")
        return
    os.makedirs(data)
    for fname, content in (files if files is not None else {
            "CMap0000.dat": piece(PIXELS), "MWMap0000.dat": piece(MAP)}).items():
        with open(os.path.join(data, fname), "wb") as f:
            f.write(content)


def projects():
    good = project_ini()
    project_case("valid", good)
    project_case("valid_size_huge", project_ini(size="4294967295"))
    data = good.encode()
    for n in [10, len(data) // 2, len(data) - 20]:
        project_case(f"trunc_ini_{n}", data[:n].decode("utf-8", "ignore"))
    project_case("scaling_nan", project_ini(scaling="nan"))
    project_case("scaling_negative", project_ini(scaling="-4"))
    project_case("width_nan", project_ini(width="nan"))
    project_case("width_text", project_ini(width="sixteen"))
    project_case("width_negative", project_ini(width=-16))
    project_case("height_zero", project_ini(height=0))
    project_case("product_overflow", project_ini(width=65536, height=65536, wprev=64, hprev=64))
    project_case("width_beyond_int", project_ini(width=4294967312, wprev=8))
    project_case("size_negative", project_ini(size="-1"))
    project_case("size_nan", project_ini(size="nan"))
    project_case("groups_nested", good.replace("[Exposure0000]", "[Exposure0000\\Exposure0000\\x]"))
    project_case("group_missing", good.split("[Exposure0000]")[0])
    project_case("data_is_file", good, data_is_file=True)
    project_case("piece_empty", good, {"CMap0000.dat": b"", "MWMap0000.dat": piece(MAP)})
    project_case("piece_4gb", good, {"CMap0000.dat": piece(PIXELS, 0xFFFFFFFF), "MWMap0000.dat": piece(MAP)})
    full = piece(PIXELS)
    for n in [3, 4, 9, len(full) // 2]:
        project_case(f"piece_cut_{n}", good, {"CMap0000.dat": full[:n], "MWMap0000.dat": piece(MAP)})
    project_case("piece_is_folder", good, {"MWMap0000.dat": piece(MAP)})
    os.makedirs(os.path.join(OUT, "project", "piece_is_folder", "data", "CMap0000.dat"))
    for name, value in SERIALISED:
        project_case(name, project_ini().replace("FileName=photo.jpg", "FileName=" + value)
                     .replace("GlobalWeight=0.5", "GlobalWeight=" + value))
    project_case("binary_ini", bytes((i * 97 + 13) & 0xFF for i in range(2048)).decode("latin-1"))


# ---------------------------------------------------------------- RAW module data

RAWDATA = """[Header]
iVersionMajor=1
iVersionMinor=0
strName=Profil
strHash=abc
iType=1

[Param]
eWHITEBALANCE_TEMPERATURE=0.5
eDENOISE_QUALITY=0.25
eCOLORFILTER_RED=0.75
eDISTORTION_AUTOFIT=true
"""


def rawdata():
    r = "rawdata"
    put(r, "valid.ini", RAWDATA)
    common_text_cases(r, ".ini", RAWDATA)
    put(r, "values_nan.ini", RAWDATA.replace("0.5", "nan").replace("0.25", "inf").replace("0.75", "-inf"))
    put(r, "values_huge.ini", RAWDATA.replace("0.5", "1e300").replace("0.25", "-1e300").replace("0.75", "3e38"))
    put(r, "values_text.ini", RAWDATA.replace("0.5", "hello").replace("true", "maybe"))
    put(r, "header_huge.ini", RAWDATA.replace("iVersionMajor=1", "iVersionMajor=99999999999")
        .replace("iType=1", "iType=-2147483649"))
    put(r, "group_missing.ini", "eWHITEBALANCE_TEMPERATURE=0.5\n")


# A user profile of the RAW window, placed as "UserProfile0.prf": its hash is
# that of this file name.
PROFILE_HASH = hashlib.md5(b"UserProfile0.prf" + b"5c3e91ab").hexdigest()
PROFILE = """[Header]
iVersionMajor=1
iVersionMinor=0
strName=Hostile Profil
strHash=%s
iType=1

[Param]
eEXPOSE_EV=0.25
eCOLORFILTER_RED=0.75
eDISTORTION_AUTOFIT=true
""" % PROFILE_HASH


def rawprofiles():
    r = "rawprofile"
    put(r, "valid.prf", PROFILE)
    common_text_cases(r, ".prf", PROFILE)
    put(r, "values_nan.prf", PROFILE.replace("0.25", "nan").replace("0.75", "-inf"))
    put(r, "values_huge.prf", PROFILE.replace("0.25", "1e300").replace("0.75", "-3e38"))
    put(r, "hash_other.prf", PROFILE.replace(PROFILE_HASH, hashlib.md5(b"UserProfile1.prf5c3e91ab").hexdigest()))
    put(r, "type_camera.prf", PROFILE.replace("iType=1", "iType=0"))
    for name, value in SERIALISED:
        # In a value: that value is missing, the profile stands.
        put(r, name + ".prf", PROFILE.replace("eEXPOSE_EV=0.25", "eEXPOSE_EV=" + value))
        # As the name: a profile without a name is no profile.
        put(r, "name_" + name + ".prf", PROFILE.replace("strName=Hostile Profil", "strName=" + value))


# ---------------------------------------------------------------- history entries

HISTORY = """[General]
Date=2026-12-16
Time=04:15:00
NumberOfDay=3
Images=2
ImagePath_00000=/photos/a.jpg
ImagePath_00001=/photos/b.jpg
CameraData=Kavo K1
Width=640
Height=480
ProjectPath=/photos/a.hdrx
"""


def history():
    r = "history"
    put(r, "valid.ini", HISTORY)
    common_text_cases(r, ".ini", HISTORY)
    put(r, "count_huge.ini", HISTORY.replace("Images=2", "Images=2147483647"))
    put(r, "count_negative.ini", HISTORY.replace("Images=2", "Images=-5"))
    put(r, "count_text.ini", HISTORY.replace("Images=2", "Images=zwei"))
    put(r, "count_beyond_paths.ini", HISTORY.replace("Images=2", "Images=4"))
    for name, value in SERIALISED:
        put(r, name + ".ini", HISTORY.replace("ImagePath_00000=/photos/a.jpg", "ImagePath_00000=" + value)
            .replace("CameraData=Kavo K1", "CameraData=" + value).replace("Width=640", "Width=" + value))


ADDON = """[Addon]
name=Hostile Addon
textures_2d=true
ppxml=hostile.xml
settings=hostile
textures=hostile
xml=hostile_ops.xml
presets=brivexpp_va_hostile_
hash=12345
addonversion=1
family=16
majorversion=1
minorversion=16
buildversion=3734
"""


def addons():
    r = "addon"
    put(r, "valid.ini", ADDON)
    common_text_cases(r, ".ini", ADDON)
    put(r, "paths_escape.ini", ADDON.replace("ppxml=hostile.xml", "ppxml=../../../../etc/passwd")
        .replace("settings=hostile", "settings=/etc").replace("presets=brivexpp_va_hostile_", "presets=../../*"))
    put(r, "numbers_huge.ini", ADDON.replace("hash=12345", "hash=99999999999999999999")
        .replace("family=16", "family=-2147483649").replace("buildversion=3734", "buildversion=nan"))
    put(r, "group_missing.ini", ADDON.replace("[Addon]\n", ""))
    for name, value in SERIALISED:
        put(r, name + ".ini", ADDON.replace("name=Hostile Addon", "name=" + value).replace("hash=12345", "hash=" + value))


# ---------------------------------------------------------------- settings INI files

SHORTCUTS = """[General]
Version=1

[Shortcuts]
Open=Ctrl+O
Save=Ctrl+S
"""

STYLE = "[General]\nstylecode=2\n"


def settings_files():
    r = "shortcuts"
    put(r, "valid.ini", SHORTCUTS)
    common_text_cases(r, ".ini", SHORTCUTS)
    put(r, "keys_odd.ini", SHORTCUTS.replace("Ctrl+O", "Ctrl+Ctrl+Ctrl+Alt+Ä+" + "Q" * 5000))
    r = "stylecode"
    put(r, "valid.ini", STYLE)
    common_text_cases(r, ".ini", STYLE)
    for name, value in [("negative", "-1"), ("huge", "99999999999"), ("nan", "nan"), ("text", "blue")]:
        put(r, f"code_{name}.ini", f"[General]\nstylecode={value}\n")
    # No settings text at all (a user's file held 50 MB of random bytes): the
    # reader moves it aside and starts from the defaults.
    noise = random.Random(5).randbytes(300000)
    put(r, "damaged_random.ini", noise)
    put(r, "damaged_random_without_nul.ini", bytes(b or 1 for b in noise))


# ---------------------------------------------------------------- ffprobe replies

PROBE = """[streams.stream.0]
index=0
codec_name=h264
codec_type=video
width=320
height=240
r_frame_rate=25/1
avg_frame_rate=25/1
nb_frames=50
duration=2.000000

[streams.stream.1]
index=1
codec_name=aac
codec_type=audio

[format]
filename=/tmp/in.mp4
nb_streams=2
duration=2.000000
"""


def probes():
    r = "probe"
    put(r, "valid.ini", PROBE)
    common_text_cases(r, ".ini", PROBE)
    data = PROBE.encode()
    # Cut mid-line: inside a key, inside a value, inside a section name.
    for key in [b"codec_na", b"width=32", b"[streams.str", b"nb_streams="]:
        put(r, f"midline_{key.decode().strip('[=').replace('.', '_')}.ini", data[:data.find(key) + len(key)])
    put(r, "counts_huge.ini", PROBE.replace("nb_streams=2", "nb_streams=2147483648")
        .replace("nb_frames=50", "nb_frames=99999999999999999999").replace("width=320", "width=-320"))
    put(r, "rates_zero.ini", PROBE.replace("25/1", "0/0").replace("duration=2.000000", "duration=nan"))
    put(r, "rates_odd.ini", PROBE.replace("25/1", "25/").replace("r_frame_rate", "r_frame_rate=1/0\nx"))
    put(r, "sections_nested.ini", PROBE.replace("[format]", "[[format]]\n[format\n[]"))
    put(r, "no_sections.ini", "width=320\nheight=240\n")
    put(r, "too_large.ini", PROBE + ("; filler " + "x" * 1000 + "\n") * 9000)


# ---------------------------------------------------------------- texture databases

TDB_ENTRY = 1024 * 1024 * 3


def tdb(count, flags, entries=0, fill=0x5A):
    return struct.pack("<i", count) + bytes(flags) + bytes([fill]) * (TDB_ENTRY * entries)


def texture_databases():
    r = "texturedb"
    # What the program writes: always 64 presence bytes.
    empty = tdb(64, [0] * 64)
    one = tdb(64, [0, 0, 1] + [0] * 61, 1)
    put(r, "valid_empty.tdb", empty)
    put(r, "valid_one.tdb", one)
    put(r, "valid_utf8_Textur_äöü_日本.tdb", empty)
    put(r, "valid_" + LONG_STEM + ".tdb", empty)
    link_case(r, "valid_link.tdb", "valid_one.tdb")
    # A non-zero byte other than 1 still marks a slot; fewer slots are read.
    put(r, "valid_flag_7_count_3.tdb", tdb(3, [7, 0, 0], 1))
    truncations(r, "trunc", ".tdb", one, [1, 3, 4, 5, 30, 67, 68, 68 + 4096, len(one) - 1])
    put(r, "one_byte_more.tdb", one + b"\0")
    put(r, "entry_missing.tdb", tdb(64, [1] * 64, 1))
    put(r, "count_65.tdb", tdb(65, [0] * 65))
    put(r, "count_negative.tdb", tdb(-1, []))
    put(r, "count_huge.tdb", tdb(0x7FFFFFFF, [0] * 64))
    put(r, "count_min.tdb", tdb(-0x80000000, [0] * 64))
    put(r, "flags_short.tdb", tdb(64, [0] * 10))
    put(r, "text_named.tdb", b"[General]\nnot=a database\n")
    put(r, "empty.tdb", b"")
    folder_case(r, "folder.tdb")
    link_case(r, "dangling_link.tdb", "does_not_exist.tdb")
    link_case(r, "link_to_folder.tdb", "folder.tdb")


# ---------------------------------------------------------------- raw texture files (.dat)
# The replay loads them as 64 x 64 RGB48; the size comes from the caller,
# never from the file.
DAT_BYTES = 64 * 64 * 6


def texture_dats():
    r = "texturedat"
    valid = bytes((i * 31 + 7) & 0xFF for i in range(DAT_BYTES))
    put(r, "valid.dat", valid)
    link_case(r, "valid_link.dat", "valid.dat")
    truncations(r, "trunc", ".dat", valid, [1, 5, 6, 100, DAT_BYTES // 2, DAT_BYTES - 1])
    put(r, "one_byte_more.dat", valid + b"\xFF")
    put(r, "long_1MiB_more.dat", valid + b"\xEE" * (1 << 20))
    put(r, "empty.dat", b"")
    folder_case(r, "folder.dat")
    link_case(r, "dangling_link.dat", "does_not_exist.dat")
    link_case(r, "link_to_folder.dat", "folder.dat")


# ---------------------------------------------------------------- undo snapshots of a project
# Each case is a project's data folder: "timeline.ini" and the level folders
# "temp%d" with their raw preview "undo.dat" (160 x 120 RGB48).
UNDO_PREVIEW = 160 * 120 * 6


def undo_case(name, level, previews):
    folder = os.path.join(OUT, "undo", name)
    os.makedirs(folder, exist_ok=True)
    if level is not None:
        with open(os.path.join(folder, "timeline.ini"), "w") as f:
            f.write(f"[General]\nundolevel={level}\n")
    for i, dat in enumerate(previews):
        if dat is None:
            continue
        lv = os.path.join(folder, f"temp{i}")
        os.makedirs(lv, exist_ok=True)
        with open(os.path.join(lv, "datetime.ini"), "w") as f:
            f.write(f"[General]\ndatetime=level {i}\n")
        if dat == "folder":
            os.makedirs(os.path.join(lv, "undo.dat"))
        elif dat != "missing":
            with open(os.path.join(lv, "undo.dat"), "wb") as f:
                f.write(dat)


def undo_snapshots():
    full = bytes([0x40]) * UNDO_PREVIEW
    undo_case("valid_two", "1", [full, full])
    undo_case("level_huge", "2147483647", [full, full])
    undo_case("level_negative", "-5", [full, full])
    undo_case("level_text", "zwei", [full, full])
    undo_case("level_nan", "nan", [full, full])
    undo_case("no_timeline", None, [full])
    undo_case("gap_in_levels", "3", [full, None, full, full])
    undo_case("no_levels", "2", [])
    undo_case("preview_empty", "1", [full, b""])
    undo_case("preview_short", "1", [full, full[:1001]])
    undo_case("preview_long", "1", [full, full + b"\xEE" * (1 << 20)])
    undo_case("preview_missing", "1", ["missing", full])
    undo_case("preview_folder", "1", [full, "folder"])


# ---------------------------------------------------------------- stencil corrections (.sec)

# 0.25 and 0.75 as QSettings writes a QPointF.
POINT_DST = "@Variant(\\0\\0\\0\\x1a?\\xd0\\0\\0\\0\\0\\0\\0?\\xe8\\0\\0\\0\\0\\0\\0)"
POINT_SRC = "@Variant(\\0\\0\\0\\x1a?\\xe8\\0\\0\\0\\0\\0\\0?\\xd0\\0\\0\\0\\0\\0\\0)"


def stencil_record(i, radius="0.03", opacity="0.5", dst=POINT_DST, src=POINT_SRC):
    return (f"Stencil{i}\\m_bInUse=true\nStencil{i}\\bFindBestMatch=false\nStencil{i}\\fRadiusRel={radius}\n"
            f"Stencil{i}\\fOpacity={opacity}\nStencil{i}\\fPntDstPosRel={dst}\nStencil{i}\\fPntSrcPosRel={src}\n")


def stencil_file(records, count="500", major="1"):
    return (f"[General]\nVersionMajor={major}\nVersionMinor=0\n\n[Stencils]\neMAX_STENCILS={count}\n"
            + "".join(records))


def stencils():
    r = "stencil"
    good = stencil_file([stencil_record(0), stencil_record(4)])
    put(r, "valid.sec", good)
    common_text_cases(r, ".sec", good)
    put(r, "valid_all_slots.sec", stencil_file([stencil_record(i) for i in range(500)]))
    put(r, "beyond_last_slot.sec", stencil_file([stencil_record(i) for i in range(495, 520)]))
    put(r, "count_zero.sec", stencil_file([stencil_record(0)], count="0"))
    put(r, "count_huge.sec", stencil_file([stencil_record(0)], count="2147483648"))
    put(r, "count_negative.sec", stencil_file([stencil_record(0)], count="-500"))
    put(r, "count_nan.sec", stencil_file([stencil_record(0)], count="nan"))
    put(r, "major_2.sec", stencil_file([stencil_record(0)], major="2"))
    put(r, "values_nan.sec", stencil_file([stencil_record(0, radius="nan"), stencil_record(1, opacity="inf"),
                                           stencil_record(2, radius="1e300"), stencil_record(3, radius="-1e39")]))
    put(r, "points_text.sec", stencil_file([stencil_record(0, dst="hello"), stencil_record(1, src="@Point(1 2")]))
    put(r, "points_cut_variant.sec", stencil_file([stencil_record(0, dst=POINT_DST[:20] + ")")]))
    put(r, "points_nan.sec", stencil_file([stencil_record(
        0, dst="@Variant(\\0\\0\\0\\x1a\\x7f\\xf8\\0\\0\\0\\0\\0\\0?\\xe8\\0\\0\\0\\0\\0\\0)")]))
    put(r, "group_missing.sec", "[General]\nVersionMajor=1\n" + stencil_record(0))
    put(r, "groups_nested.sec", good.replace("Stencil0\\", "Stencil0\\Stencil0\\Stencil0\\"))
    put(r, "too_large.sec", good + ("; filler " + "x" * 1000 + "\n") * 1100)
    for name, value in SERIALISED:
        put(r, name + ".sec", stencil_file([stencil_record(0, radius=value), stencil_record(1, src=value),
                                            stencil_record(2)]))


# ---------------------------------------------------------------- colour module layers (.cml)

def cml_layer(i, hue="0.25", point="@Variant(\\0\\0\\0\\x1a?\\xd0\\0\\0\\0\\0\\0\\0?\\xe8\\0\\0\\0\\0\\0\\0)"):
    names = ["m_fSrcHue", "m_fSrcHueMin", "m_fSrcHueMax", "m_fSrcHueReset", "m_fSrcSat", "m_fSrcSatMin",
             "m_fSrcSatMax", "m_fSrcSatReset", "m_fSrcVal", "m_fSrcValReset", "m_fSrcSoftness", "m_fDstHue",
             "m_fDstHueReset", "m_fDstSat", "m_fDstSatReset", "m_fDstVal", "m_fDstValReset",
             "m_fDstSatContrast", "m_fDstValContrast"]
    out = [f"[Layer{i}]", "m_bActive=true", "m_bSrcFirstSet=false", "m_bDstFirstSet=true",
           "m_bShowModifiedMask=false", "m_bShowSrcBaseCtrls=false", f"m_pntSrcImagePosRel={point}",
           f"m_pntDstImagePosRel={point}", "m_bInverted=true"]
    out += [f"{n}={hue if n == 'm_fSrcHue' else '0.5'}" for n in names]
    return "\n".join(out) + "\n"


def cml_file(layers, count=None, major="1"):
    n = len(layers) if count is None else count
    return f"[General]\nVersionMajor={major}\nVersionMinor=0\nLayer={n}\n\n" + "\n".join(layers)


def color_layers():
    r = "colorlayer"
    good = cml_file([cml_layer(0), cml_layer(1, hue="0.75")])
    put(r, "valid.cml", good)
    common_text_cases(r, ".cml", good)
    put(r, "valid_ten.cml", cml_file([cml_layer(i) for i in range(10)]))
    put(r, "count_huge.cml", cml_file([cml_layer(0)], count="2147483647"))
    put(r, "count_beyond_int.cml", cml_file([cml_layer(0)], count="99999999999999999999"))
    put(r, "count_negative.cml", cml_file([cml_layer(0)], count="-3"))
    put(r, "count_nan.cml", cml_file([cml_layer(0)], count="nan"))
    put(r, "more_layers_than_room.cml", cml_file([cml_layer(i) for i in range(40)]))
    put(r, "major_2.cml", cml_file([cml_layer(0)], major="2"))
    put(r, "values_nan.cml", cml_file([cml_layer(0, hue="nan"), cml_layer(1, hue="-inf"), cml_layer(2, hue="1e300"),
                                       cml_layer(3, hue="-7.25")]))
    put(r, "values_text.cml", cml_file([cml_layer(0, hue="red", point="here")]).replace("true", "maybe"))
    put(r, "points_nan.cml", cml_file([cml_layer(
        0, point="@Variant(\\0\\0\\0\\x1a\\x7f\\xf8\\0\\0\\0\\0\\0\\0?\\xe8\\0\\0\\0\\0\\0\\0)")]))
    put(r, "group_missing.cml", "[General]\nVersionMajor=1\nLayer=2\n")
    put(r, "groups_nested.cml", good.replace("[Layer0]", "[Layer0\\Layer0\\x]"))
    put(r, "too_large.cml", good + ("; filler " + "x" * 1000 + "\n") * 1100)
    for name, value in SERIALISED:
        put(r, name + ".cml", cml_file([cml_layer(0, point=value)]))


# ---------------------------------------------------------------- operator definitions (XML)

def operator_documents():
    r = "operatorxml"
    with open(os.path.join(HERE, "..", "..", "resources", "operators", "PPOperators.xml"), "rb") as f:
        pp = f.read()
    small = (b'<?xml version="1.0" encoding="UTF-8"?>\n<operators>\n'
             b'  <operator visible="1" version="1" name="Hostile" kernel="MP_calcPixelHDSharpen">\n'
             b'    <slider visible="1" version="1" name="Radius" low="0" high="100" default="0.5"/>\n'
             b'  </operator>\n</operators>\n')
    put(r, "valid_program.xml", pp)
    put(r, "valid_small.xml", small)
    put(r, "valid_utf8_Operatoren_äöü_日本.xml", small)
    put(r, "valid_" + LONG_STEM + ".xml", small)
    link_case(r, "valid_link.xml", "valid_small.xml")
    truncations(r, "trunc", ".xml", pp, [1, 5, 38, 200, len(pp) // 2, len(pp) - 3])
    put(r, "empty.xml", b"")
    put(r, "binary.xml", bytes((i * 97 + 13) & 0xFF for i in range(4096)))
    put(r, "nul_bytes.xml", b"\0" * 300)
    folder_case(r, "folder.xml")
    link_case(r, "dangling_link.xml", "does_not_exist.xml")
    put(r, "unclosed.xml", small.replace(b"</operators>\n", b""))
    put(r, "mismatched.xml", small.replace(b"</operator>", b"</operatr>"))
    put(r, "nested_deep.xml", b"<operators>" + b"<operator>" * 20000 + b"</operator>" * 20000 + b"</operators>")
    put(r, "entity_bomb.xml", b'<?xml version="1.0"?>\n<!DOCTYPE o [\n<!ENTITY a "aaaaaaaaaa">\n'
        + b"".join(b'<!ENTITY %c "%s">\n' % (ord("b") + i, (b"&%c;" % (ord("a") + i)) * 10) for i in range(9))
        + b']>\n<operators><operator name="&j;"/></operators>\n')
    put(r, "external_entity.xml", b'<?xml version="1.0"?>\n<!DOCTYPE o [<!ENTITY x SYSTEM "file:///etc/passwd">]>\n'
        b'<operators><operator name="&x;"/></operators>\n')
    put(r, "many_elements.xml", b"<operators><operator>" + b'<slider name="s"/>' * 150000
        + b"</operator></operators>")
    put(r, "attributes_odd.xml", small.replace(b'low="0"', b'low="nan" high="1e999" default="-inf" order="99999999999"')
        .replace(b'version="1"', b'version="-2147483649"'))
    put(r, "utf16.xml", small.decode().replace("UTF-8", "UTF-16").encode("utf-16"))
    put(r, "too_large.xml", small.replace(b"<operators>", b"<operators><!-- " + b"x" * (4 * 1024 * 1024) + b" -->"))


# ---------------------------------------------------------------- batch save format

BATCHFORMAT = "[General]\nsaveformat_pp=3\nsaveformat_fusion=2\n"


def batch_formats():
    r = "batchformat"
    put(r, "valid.ini", BATCHFORMAT)
    common_text_cases(r, ".ini", BATCHFORMAT)
    for name, value in [("negative", "-1"), ("huge", "2147483648"), ("nan", "nan"), ("text", "png"),
                        ("float", "2.5"), ("beyond_list", "40")]:
        put(r, f"index_{name}.ini", f"[General]\nsaveformat_pp={value}\nsaveformat_fusion={value}\n")
    put(r, "group_other.ini", "[Batch]\nsaveformat_pp=3\n")


def regressions():
    """Crashing inputs the fuzzers found, replayed in the reader's folder.
    Project inputs are split as the harness splits them."""
    src = os.path.join(HERE, "regressions")
    if not os.path.isdir(src):
        return
    for reader in sorted(os.listdir(src)):
        for name in sorted(os.listdir(os.path.join(src, reader))):
            with open(os.path.join(src, reader, name), "rb") as f:
                data = f.read()
            if reader == "project":
                if len(data) < 2:
                    continue
                split = min(len(data) - 2, data[0] << 4 | data[1])
                body = data[2:]
                project_case("crash_" + name, body[:split].decode("latin-1"),
                             {"CMap0000.dat": body[split:], "MWMap0000.dat": body[split:]})
            elif reader == "mapfile":
                project_case("crash_" + name, project_ini(),
                             {"CMap0000.dat": data[1:], "MWMap0000.dat": piece(MAP)})
            else:
                put(reader, "crash_" + name, data)


def image_endings():
    """The endings the image fuzzer's first byte picks from, in its order."""
    with open(os.path.join(HERE, "..", "..", "fuzz", "fuzz_image.cpp"), encoding="utf-8") as f:
        table = re.search(r"kEndings\[\] = \{(.*?)\};", f.read(), re.S).group(1)
    return re.findall(r'"(\.[^"]+)"', table)


# The byte's top bit: the header-only load instead of the whole one.
HEADER_ONLY_BIT = 0x80
HEADER_ONLY_STEM = "_header_only"


def image_seed_bytes(name, data, endings):
    stem, ending = os.path.splitext(name)
    ending = ending.lower()
    if ending not in endings:
        sys.exit(f"make_corpus.py: {name}: the image fuzzer's table lacks the ending {ending!r}")
    kind = HEADER_ONLY_BIT if stem.endswith(HEADER_ONLY_STEM) else 0
    return bytes([endings.index(ending) | kind]) + data


# ---------------------------------------------------------------- a valid file for every ending

SEED_W, SEED_H = 48, 40
# The endings of camera files (LibRaw's).
RAW_ENDINGS = [".cr2", ".crw", ".raf", ".fff", ".3fr", ".dng", ".kdc", ".dcr", ".mrw", ".nef", ".nrw", ".nrf", ".orf",
               ".rw2", ".raw", ".rwl", ".pef", ".srw", ".sr2", ".srf", ".arw", ".iiq", ".x3f", ".cr3", ".bay", ".bmq",
               ".cap", ".cine", ".cs1", ".dc2", ".drf", ".dsc", ".erf", ".ia", ".k25", ".kc2", ".mdc", ".mef", ".mos",
               ".ptx", ".pxn", ".qtk", ".rdc", ".rwz", ".sti"]
# Written by ImageMagick: ending -> [(name, ImageMagick's output, its options)].
MAGICK = {
    ".ppm": [("rgb.ppm", "ppm:", []), ("ascii.ppm", "ppm:", ["-compress", "none"])],
    ".pbm": [("mono.pbm", "pbm:", []), ("ascii.pbm", "pbm:", ["-compress", "none"])],
    ".pgm": [("grey.pgm", "pgm:", []), ("grey16.pgm", "pgm:", ["-depth", "16"])],
    ".pfm": [("float.pfm", "pfm:", [])],
    ".jpg": [("progressive.jpg", "jpg:", ["-interlace", "JPEG"]), ("grey.jpg", "jpg:", ["-colorspace", "gray"]),
             ("cmyk.jpg", "jpg:", ["-colorspace", "cmyk"])],
    ".jpe": [("rgb.jpe", "jpg:", [])], ".jpeg": [("rgb.jpeg", "jpg:", [])], ".jif": [("rgb.jif", "jpg:", [])],
    ".tiff": [("rgb16.tiff", "tiff:", ["-depth", "16"])],
    ".tif": [("lzw.tif", "tiff:", ["-compress", "lzw"]), ("jpeg.tif", "tiff:", ["-compress", "jpeg"]),
             ("zip_planar.tif", "tiff:", ["-compress", "zip", "-interlace", "plane"])],
    ".tif32": [("float.tif32", "tiff:", ["-depth", "32", "-define", "quantum:format=floating-point",
                                         "-compress", "none"])],
    ".bmp": [("palette.bmp", "bmp3:", ["-colors", "16"]), ("rle8.bmp", "bmp3:", ["-colors", "200", "-compress", "rle"])],
    ".png": [("palette.png", "png8:", []), ("rgb16.png", "png48:", []), ("interlaced.png", "png:", ["-interlace", "PNG"])],
    ".psd": [("rle.psd", "psd:", [])],
    ".psb": [("large.psb", "psb:", [])],
    ".pcx": [("rgb.pcx", "pcx:", [])],
    ".tga": [("rle.tga", "tga:", ["-compress", "rle"])], ".targa": [("rgb.targa", "tga:", [])],
    ".exr": [("half.exr", "exr:", [])],
    ".hdr": [("rgbe.hdr", "hdr:", [])],
    ".sgi": [("rle.sgi", "sgi:", ["-compress", "rle"])], ".rgb": [("rgb.rgb", "sgi:", [])],
    ".rgba": [("rgba.rgba", "sgi:", ["-alpha", "set"])], ".bw": [("grey.bw", "sgi:", ["-colorspace", "gray"])],
    ".jp2": [("rgb.jp2", "jp2:", [])], ".j2k": [("rgb.j2k", "j2k:", [])], ".j2c": [("rgb.j2c", "j2k:", [])],
    ".ico": [("rgb.ico", "ico:", [])],
    ".jng": [("rgb.jng", "jng:", [])], ".mng": [("rgb.mng", "mng:", [])],
    ".ras": [("rgb.ras", "sun:", [])],
    ".wap": [("mono.wap", "wbmp:", [])], ".wbmp": [("mono.wbmp", "wbmp:", [])], ".wbm": [("mono.wbm", "wbmp:", [])],
    ".xbm": [("mono.xbm", "xbm:", [])], ".xpm": [("palette.xpm", "xpm:", [])],
    ".dds": [("dxt5.dds", "dds:", []), ("rgb.dds", "dds:", ["-define", "dds:compression=none"])],
    ".gif": [("palette.gif", "gif:", []), ("interlaced.gif", "gif:", ["-interlace", "GIF"])],
    ".g3": [("fax.g3", "g3:", [])],
    ".webp": [("lossy.webp", "webp:", []), ("lossless.webp", "webp:", ["-define", "webp:lossless=true"])],
    ".pict": [("rgb.pict", "pict:", [])], ".pct": [("rgb.pct", "pict:", [])], ".pic": [("rgb.pic", "pict:", [])],
    ".pcd": [("photo.pcd", "pcd:", [])],
}


def magick_bytes(photo, out, options, size=(SEED_W, SEED_H)):
    """The photo at the seed size through ImageMagick; None without it."""
    convert = shutil.which("convert")
    if not convert:
        return None
    with tempfile.TemporaryDirectory() as tmp:
        path = os.path.join(tmp, "out")
        subprocess.run([convert, photo, "-resize", "%dx%d!" % size] + options + [out + path],
                       stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, check=False)
        # A libtiff complaint about a tag it writes anyway fails the call
        # (a float TIFF's predictor): what was written counts.
        if not os.path.isfile(path) or os.path.getsize(path) == 0:
            return None
        with open(path, "rb") as f:
            return f.read()


def koala(grey):
    """C64 Koala: a load address, 160 x 200 double-wide pixels in 8 x 8
    cells, four levels of grey (background, the two screen colours, the
    colour RAM)."""
    bitmap = bytearray(8000)
    for y in range(200):
        for x in range(160):
            level = min(3, grey[y * 160 + x] * 4 // 256)
            at = (y // 8) * 320 + (x // 4) * 8 + y % 8
            bitmap[at] |= level << (6 - 2 * (x % 4))
    return b"\x00\x60" + bytes(bitmap) + b"\xBF" * 1000 + b"\x01" * 1000 + b"\0"


def halo(grey, width, height):
    """Dr. Halo CUT: width, height, a reserved word, then each row as its
    byte count, runs of one value and literals, and a closing zero."""
    out = struct.pack("<HHH", width, height, 0)
    for y in range(height):
        row = grey[y * width:(y + 1) * width]
        body, x = b"", 0
        while x < width:
            run = 1
            while x + run < width and run < 127 and row[x + run] == row[x]:
                run += 1
            if run >= 3:
                body += bytes([0x80 | run, row[x]])
            else:
                run = min(run, width - x)
                body += bytes([run]) + bytes(row[x:x + run])
            x += run
        body += b"\0"
        out += struct.pack("<H", len(body)) + body
    return out


def dng(rgb, width, height, magic=b"II*\0"):
    """A camera file as a DNG lays it out: a 16-bit RGGB mosaic of the
    photo in one strip, the directory right behind the header. Under the
    Olympus mark ("IIRO") FreeImage hands it to LibRaw, which reads the
    same directory."""
    mosaic = b"".join(struct.pack("<H", rgb[(y * width + x) * 3 + (0, 1, 1, 2)[(y % 2) * 2 + x % 2]] * 257)
                      for y in range(height) for x in range(width))
    ascii_tags = {271: b"Kavo\0", 272: b"K1\0", 50708: b"Kavo K1\0"}
    entries = [(254, 4, [0]), (256, 4, [width]), (257, 4, [height]), (258, 3, [16]), (259, 3, [1]),
               (262, 3, [32803]), (271, 2, None), (272, 2, None), (273, 4, [0]), (274, 3, [1]), (277, 3, [1]),
               (278, 4, [height]), (279, 4, [len(mosaic)]), (284, 3, [1]), (33421, 3, [2, 2]),
               (33422, 1, [0, 1, 1, 2]), (50706, 1, [1, 4, 0, 0]), (50707, 1, [1, 1, 0, 0]), (50708, 2, None),
               (50717, 4, [65535]), (50721, 10, [1, 1, 0, 1, 0, 1, 0, 1, 1, 1, 0, 1, 0, 1, 0, 1, 1, 1]),
               (50728, 5, [1, 1, 1, 1, 1, 1]), (50778, 3, [21])]
    formats = {1: "B", 3: "H", 4: "I", 5: "I", 10: "i"}
    extra_at = 8 + 2 + 12 * len(entries) + 4
    extra, table = b"", b""
    strip_entry = None
    for tag, kind, values in entries:
        if kind == 2:
            data = ascii_tags[tag]
            count = len(data)
        else:
            data = struct.pack("<%d%s" % (len(values), formats[kind]), *values)
            count = len(values) // 2 if kind in (5, 10) else len(values)
        if len(data) <= 4:
            field = data + bytes(4 - len(data))
        else:
            field = struct.pack("<I", extra_at + len(extra))
            extra += data + (b"\0" if len(data) % 2 else b"")
        if tag == 273:
            strip_entry = len(table)
        table += struct.pack("<HHI", tag, kind, count) + field
    strips = extra_at + len(extra)
    table = table[:strip_entry + 8] + struct.pack("<I", strips) + table[strip_entry + 12:]
    return magic + struct.pack("<I", 8) + struct.pack("<H", len(entries)) + table + b"\0\0\0\0" + extra + mosaic


def ending_seeds(photo, endings):
    """name -> bytes: at least one valid file for every ending of the table
    that something here can write."""
    out = {}
    for ending, cases in MAGICK.items():
        for name, kind, options in cases:
            data = magick_bytes(photo, kind, options)
            if data:
                out["seed_" + name] = data
    grey = magick_bytes(photo, "gray:", ["-depth", "8"], (160, 200))
    if grey:
        out["seed_picture.koa"] = koala(grey)
    grey = magick_bytes(photo, "gray:", ["-depth", "8"])
    if grey:
        out["seed_grey.cut"] = halo(grey, SEED_W, SEED_H)
    rgb = magick_bytes(photo, "rgb:", ["-depth", "8"])
    if rgb:
        out["seed_mosaic_tiff.dng"] = dng(rgb, SEED_W, SEED_H)
        for ending in RAW_ENDINGS:
            out["seed_mosaic" + ending] = dng(rgb, SEED_W, SEED_H, b"IIRO")
    # The chunky IFF of the corpus, under its other ending too.
    out["seed_chunky.lbm"] = iff_pbm(SEED_W, SEED_H)
    out["seed_chunky.iff"] = iff_pbm(SEED_W, SEED_H)
    encoder = shutil.which("JxrEncApp")
    bmp24 = magick_bytes(photo, "bmp3:", ["-type", "truecolor"])
    if encoder and bmp24:
        with tempfile.TemporaryDirectory() as tmp:
            with open(os.path.join(tmp, "in.bmp"), "wb") as f:
                f.write(bmp24)
            run = subprocess.run([encoder, "-i", os.path.join(tmp, "in.bmp"), "-o", os.path.join(tmp, "out.jxr")],
                                 stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
            if run.returncode == 0 and os.path.isfile(os.path.join(tmp, "out.jxr")):
                with open(os.path.join(tmp, "out.jxr"), "rb") as f:
                    jxr = f.read()
                for ending in (".jxr", ".hdp", ".wdp"):
                    out["seed_rgb" + ending] = jxr
    missing = [e for e in endings if not any(n.lower().endswith(e) for n in out)]
    if missing:
        print("make_corpus.py: no seed written for " + " ".join(missing), file=sys.stderr)
    return out


def image_seeds(folder, seeds, photo=None):
    endings = image_endings()
    os.makedirs(seeds, exist_ok=True)
    files = {}
    for name in sorted(os.listdir(folder)):
        path = os.path.join(folder, name)
        if os.path.islink(path) or not os.path.isfile(path):
            continue
        with open(path, "rb") as f:
            files[name] = f.read()
    if photo:
        files.update(ending_seeds(photo, endings))
    for name, data in files.items():
        stem, ending = os.path.splitext(name)
        whole = image_seed_bytes(name, data, endings)
        with open(os.path.join(seeds, name), "wb") as f:
            f.write(whole)
        if not stem.endswith(HEADER_ONLY_STEM):
            # Within the longest file name (the corpus has one).
            with open(os.path.join(seeds, stem[:200] + HEADER_ONLY_STEM + ending), "wb") as f:
                f.write(bytes([whole[0] | HEADER_ONLY_BIT]) + data)


def image_kind(source):
    endings = image_endings()
    with open(source, "rb") as f:
        first = f.read(1)
    if not first:
        return "empty"
    return endings[(first[0] & ~HEADER_ONLY_BIT) % len(endings)] + (
        ", header only" if first[0] & HEADER_ONLY_BIT else "")


def plain_image(source, stem):
    endings = image_endings()
    with open(source, "rb") as f:
        data = f.read()
    if data and data[0] & HEADER_ONLY_BIT:
        stem += HEADER_ONLY_STEM
    path = stem + (endings[(data[0] & ~HEADER_ONLY_BIT) % len(endings)] if data else "")
    with open(path, "wb") as f:
        f.write(data[1:])
    print(path)


def main():
    if MODE == "--image-seeds" and len(sys.argv) in (4, 5):
        image_seeds(sys.argv[2], sys.argv[3], sys.argv[4] if len(sys.argv) == 5 else None)
        return
    if MODE == "--image-kind" and len(sys.argv) == 3:
        print(image_kind(sys.argv[2]))
        return
    if MODE == "--plain-image" and len(sys.argv) == 4:
        plain_image(sys.argv[2], sys.argv[3])
        return
    if MODE or not OUT:
        sys.exit(__doc__)
    if os.path.isdir(OUT):
        shutil.rmtree(OUT)
    os.makedirs(OUT)
    images()
    presets()
    kernelini()
    projects()
    rawdata()
    rawprofiles()
    history()
    addons()
    settings_files()
    probes()
    texture_databases()
    texture_dats()
    undo_snapshots()
    stencils()
    color_layers()
    operator_documents()
    batch_formats()
    regressions()
    with open(os.path.join(OUT, "stamp"), "w") as f:
        f.write("done\n")


main()
