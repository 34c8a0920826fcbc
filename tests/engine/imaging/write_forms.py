#!/usr/bin/python3
"""Writes the fixtures of forms no encoder here writes, byte by byte, from
the pictures and files in data/ beside this script:

    write_forms.py [FOLDER]      (default: data/)

BMP bit fields behind a 40-byte header (BI_BITFIELDS and BI_ALPHABITFIELDS)
with masks other than the usual ones, from garden.png or garden_alpha.png,
each channel stored at its mask's bits (round(v * max / 255)); beside each
its decode by the format's rule (every channel scaled to 0..255, or to
0..65535 where a mask has more than 8 bits, opaque without an alpha mask)
as NAME_bmp.png, but where the masks keep garden's bytes whole.
  bf_top32.bmp     32 bits, R, G, B in the top three bytes, the low one unused
  bf_bgrx.bmp      32 bits, B, G, R bytes and no alpha mask
  bf_231.bmp       16 bits, 2-3-1
  bf_111110.bmp    32 bits, 11-11-10 (16 bits a sample)
  abf_4444.bmp     16 bits, 4-4-4-4 with alpha
  abf_1010102.bmp  32 bits, 10-10-10-2 with alpha (16 bits a sample)
OS/2 2.x headers (16 to 64 bytes, the fields behind the first four left out
as the header's size says) in front of the 4-byte palette and rows of a
Windows BMP that ImageMagick wrote: convert garden.png -colors 200 -type
Palette -compress None BMP3: (its decode by ImageMagick: os2_pal8_bmp.png),
and rle8.bmp (whose decode is rle8.png):
  os2_pal8.bmp     the 64-byte header
  os2_pal8_16.bmp  the 16-byte header (no compression field: uncompressed)
  os2_rle8.bmp     the 24-byte header, RLE8
planes_raw.pcx: planes.pcx (four bit planes, RLE) with its lines
uncompressed, as no encoder here writes them.
JPEG warnings that cost no picture data, around the scan of cjpeg -quality
90 of garden.png (its decode by djpeg -dct fast -nosmooth, as FreeImage
decodes by default: garden_jpg.png):
  jpeg_extraneous.jpg  3 bytes of zeros between two marker segments
  jpeg_icc_late.jpg    an ICC profile in two APP2 markers, the second
                       behind the scan (libjpeg cannot join them)
Needs ImageMagick 6 (/usr/bin/convert), libjpeg-turbo-progs and Pillow.
"""
import os
import struct
import subprocess
import sys
import tempfile
import zlib

from PIL import Image

HERE = os.path.join(os.path.dirname(os.path.abspath(__file__)), "data")
OUT = sys.argv[1] if len(sys.argv) > 1 else HERE


def path(name):
    return os.path.join(OUT, name)


def shift(mask):
    return (mask & -mask).bit_length() - 1 if mask else 0


def stored(v, mask):
    top = mask >> shift(mask)
    return (v * top + 127) // 255


def scaled(q, mask, full):
    top = mask >> shift(mask)
    return (q * full + top // 2) // top


def png16(name, width, height, rows, channels):
    """A PNG of 16 bits a sample (Pillow writes none of colour)."""
    raw = b"".join(b"\0" + b"".join(struct.pack(">" + "H" * channels, *p) for p in row) for row in rows)
    kind = {3: 2, 4: 6}[channels]

    def chunk(tag, data):
        return struct.pack(">I", len(data)) + tag + data + struct.pack(">I", zlib.crc32(tag + data))

    ihdr = struct.pack(">IIBBBBB", width, height, 16, kind, 0, 0, 0)
    with open(path(name), "wb") as f:
        f.write(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", ihdr) + chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b""))


def bitfields(name, source, bpp, masks, reference):
    img = Image.open(os.path.join(HERE, source)).convert("RGBA")
    width, height = img.size
    pixels = list(img.getdata())
    r, g, b, a = masks
    alpha = a != 0
    compression = 6 if alpha else 3
    rows = []
    decoded = []
    deep = max(bin(m).count("1") for m in masks) > 8
    full = 65535 if deep else 255
    for y in range(height):
        row = bytearray()
        out = []
        for x in range(width):
            R, G, B, A = pixels[y * width + x]
            q = [stored(v, m) for v, m in ((R, r), (G, g), (B, b), (A, a))]
            p = (q[0] << shift(r)) | (q[1] << shift(g)) | (q[2] << shift(b)) | ((q[3] << shift(a)) if alpha else 0)
            row += struct.pack("<H" if bpp == 16 else "<I", p)
            out.append(tuple(scaled(v, m, full) for v, m in zip(q, masks) if m))
        while len(row) % 4:
            row.append(0)
        rows.append(bytes(row))
        decoded.append(out)
    data = b"".join(reversed(rows))
    fields = struct.pack("<III", r, g, b) + (struct.pack("<I", a) if alpha else b"")
    info = struct.pack("<IiiHHIIiiII", 40, width, height, 1, bpp, compression, len(data), 2835, 2835, 0, 0)
    offset = 14 + 40 + len(fields)
    with open(path(name + ".bmp"), "wb") as f:
        f.write(b"BM" + struct.pack("<IHHI", offset + len(data), 0, 0, offset) + info + fields + data)
    if not reference:
        return
    if deep:
        png16(name + "_bmp.png", width, height, decoded, 4 if alpha else 3)
    else:
        ref = Image.new("RGBA" if alpha else "RGB", (width, height))
        ref.putdata([p for row in decoded for p in row])
        ref.save(path(name + "_bmp.png"))


def run(*args):
    return subprocess.run(args, check=True, stdout=subprocess.PIPE).stdout


def os2(name, b, size):
    assert struct.unpack_from("<I", b, 14)[0] == 40
    info = struct.pack("<I", size) + (b[18:54] + bytes(24))[: size - 4]
    offset = struct.unpack_from("<I", b, 10)[0] - 40 + size
    with open(path(name), "wb") as f:
        f.write(b"BM" + struct.pack("<IHHI", len(b) - 40 + size, 0, 0, offset) + info + b[54:])


def pcx_raw(name, source):
    b = open(os.path.join(HERE, source), "rb").read()
    head = bytearray(b[:128])
    line = (head[66] | head[67] << 8) * head[65]
    height = (head[10] | head[11] << 8) - (head[6] | head[7] << 8) + 1
    out = bytearray()
    at = 128
    for _ in range(height):
        got = bytearray()
        while len(got) < line:
            c = b[at]
            at += 1
            if c & 0xC0 == 0xC0:
                got += bytes([b[at]]) * (c & 0x3F)
                at += 1
            else:
                got.append(c)
        out += got[:line]
    head[2] = 0
    with open(path(name), "wb") as f:
        f.write(bytes(head) + bytes(out) + b[at:])


def segments(b):
    """(marker, start, length) of each segment up to the scan's."""
    at, out = 2, []
    while True:
        marker = b[at + 1]
        length = struct.unpack_from(">H", b, at + 2)[0] + 2
        out.append((marker, at, length))
        if marker == 0xDA:
            return out
        at += length


def jpegs(b):
    segs = segments(b)
    dht = next(s for s in segs if s[0] == 0xC4)
    with open(path("jpeg_extraneous.jpg"), "wb") as f:
        f.write(b[: dht[1]] + bytes(3) + b[dht[1]:])
    # A profile of its own: a header and an empty tag table, padded.
    profile = struct.pack(">I", 512) + b"none" + struct.pack(">I", 0x02100000) + b"mntrRGB XYZ "
    profile = (profile + bytes(128 - len(profile)) + struct.pack(">I", 0)).ljust(512, b"\0")
    half = len(profile) // 2

    def app2(seq, data):
        body = b"ICC_PROFILE\0" + bytes([seq, 2]) + data
        return b"\xff\xe2" + struct.pack(">H", len(body) + 2) + body

    app0 = segs[0]
    assert app0[0] == 0xE0
    head = b[: app0[1] + app0[2]] + app2(1, profile[:half]) + b[app0[1] + app0[2]: -2]
    with open(path("jpeg_icc_late.jpg"), "wb") as f:
        f.write(head + app2(2, profile[half:]) + b"\xff\xd9")


bitfields("bf_top32", "garden.png", 32, (0xFF000000, 0x00FF0000, 0x0000FF00, 0), False)
bitfields("bf_bgrx", "garden.png", 32, (0x00FF0000, 0x0000FF00, 0x000000FF, 0), False)
bitfields("bf_231", "garden.png", 16, (0x0030, 0x000E, 0x0001, 0), True)
bitfields("bf_111110", "garden.png", 32, (0xFFE00000, 0x001FFC00, 0x000003FF, 0), True)
bitfields("abf_4444", "garden_alpha.png", 16, (0x0F00, 0x00F0, 0x000F, 0xF000), True)
bitfields("abf_1010102", "garden_alpha.png", 32, (0x3FF00000, 0x000FFC00, 0x000003FF, 0xC0000000), True)
garden = os.path.join(HERE, "garden.png")
with tempfile.TemporaryDirectory() as tmp:
    bmp3 = os.path.join(tmp, "pal8.bmp")
    run("/usr/bin/convert", garden, "-colors", "200", "-type", "Palette", "-compress", "None", "BMP3:" + bmp3)
    run("/usr/bin/convert", bmp3, "-define", "png:exclude-chunks=date,time", "png24:" + path("os2_pal8_bmp.png"))
    pal8 = open(bmp3, "rb").read()
    ppm = os.path.join(tmp, "garden.ppm")
    run("/usr/bin/convert", garden, ppm)
    jpeg = run("cjpeg", "-quality", "90", ppm)
    jpg = os.path.join(tmp, "garden.jpg")
    open(jpg, "wb").write(jpeg)
    open(os.path.join(tmp, "garden_jpg.ppm"), "wb").write(run("djpeg", "-dct", "fast", "-nosmooth", jpg))
    Image.open(os.path.join(tmp, "garden_jpg.ppm")).save(path("garden_jpg.png"))
os2("os2_pal8.bmp", pal8, 64)
os2("os2_pal8_16.bmp", pal8, 16)
os2("os2_rle8.bmp", open(os.path.join(HERE, "rle8.bmp"), "rb").read(), 24)
pcx_raw("planes_raw.pcx", "planes.pcx")
jpegs(jpeg)
