"""Hostile metadata for the image corpus: Exif blocks with every tag type at
the ends of its range, counts and offsets past the block, directories that
lead to themselves, into each other or out, nested sub-directories, maker
notes and thumbnails; IPTC datasets; JPEG APP segments too short for their
signature or running past the file; oversize XMP and ICC profiles. Each
block goes into the containers FreeImage reads metadata from: JPEG (APP1,
APP13, APP0, APP2), WebP (EXIF, XMP, ICCP chunks), PSD (image resources),
TIFF (the Exif directory, IPTC, XMP, ICC and Photoshop tags) and PNG
(eXIf, iTXt, zTXt, iCCP).

The base pictures come from real encoders (cjpeg, cwebp) where a tool
makes them; the containers around the blocks are written here.

    hostile_meta.py --fixtures DIR     the three small JPEGs the loader tests read
    hostile_meta.py --fuzz-seeds DIR   the blocks as inputs of fuzz/fuzz_metadata.cpp
"""
import os
import struct
import subprocess
import sys
import tempfile
import zlib

MASK = 0xFFFFFFFF
INT_MIN = -(1 << 31)
INT_MAX = (1 << 31) - 1

# Exif tag types: width in bytes (13 is the TIFF IFD type FreeImage's reader does not know).
WIDTHS = {1: 1, 2: 1, 3: 2, 4: 4, 5: 8, 6: 1, 7: 1, 8: 2, 9: 4, 10: 8, 11: 4, 12: 8, 13: 4}


class Exif:
    """A TIFF-structured block laid out in the order it is written: IFDs are
    written child first, their offsets returned for the parent's links."""

    def __init__(self, msb=False):
        self.e = ">" if msb else "<"
        self.buf = bytearray((b"MM\0*" if msb else b"II*\0") + struct.pack(self.e + "I", 8))

    def u16(self, v):
        return struct.pack(self.e + "H", v & 0xFFFF)

    def u32(self, v):
        return struct.pack(self.e + "I", v & MASK)

    def rat(self, *pairs):
        return b"".join(self.u32(n) + self.u32(d) for n, d in pairs)

    def shorts(self, *values):
        return b"".join(self.u16(v) for v in values)

    def longs(self, *values):
        return b"".join(self.u32(v) for v in values)

    def data(self, raw):
        """Bytes placed in the block; their offset."""
        at = len(self.buf)
        self.buf += raw
        if len(self.buf) % 2:
            self.buf += b"\0"
        return at

    def ifd(self, entries, next_ifd=0, stated=None):
        """entries: (tag, type, count, value); value is bytes (in the entry up
        to 4 bytes, else behind the directory) or an int, the raw 4-byte field."""
        at = len(self.buf)
        n = len(entries) if stated is None else stated
        data_at = at + 2 + 12 * len(entries) + 4
        body, data = bytearray(self.u16(n)), bytearray()
        for tag, kind, count, value in entries:
            if isinstance(value, int):
                field = self.u32(value)
            elif len(value) <= 4:
                field = bytes(value).ljust(4, b"\0")
            else:
                field = self.u32(data_at + len(data))
                data += value
                if len(data) % 2:
                    data += b"\0"
            body += self.u16(tag) + self.u16(kind) + self.u32(count) + field
        body += self.u32(next_ifd)
        self.buf += body + data
        return at

    def first(self, at):
        self.buf[4:8] = self.u32(at)
        return self

    def bytes(self):
        return bytes(self.buf)


def camera_entries(x, make=b"Brivextest\0", model=b"Kamera 1\0"):
    return [(0x010F, 2, len(make), make), (0x0110, 2, len(model), model),
            (0x0112, 3, 1, x.shorts(1)), (0x011A, 5, 1, x.rat((72, 1))), (0x011B, 5, 1, x.rat((72, 1))),
            (0x0128, 3, 1, x.shorts(2)), (0x0132, 2, 20, b"2024:05:06 07:08:09\0")]


def exif_with(ifd0_extra=(), exif_entries=None, gps_entries=None, msb=False, make=b"Brivextest\0", next_ifd=0):
    """IFD0 with the camera tags and `ifd0_extra`, links to an Exif and a GPS
    directory when their entries are given."""
    x = Exif(msb)
    extra = list(ifd0_extra)
    if exif_entries is not None:
        extra.append((0x8769, 4, 1, x.ifd(exif_entries)))
    if gps_entries is not None:
        extra.append((0x8825, 4, 1, x.ifd(gps_entries)))
    entries = sorted(camera_entries(x, make) + extra, key=lambda e: e[0])
    return x.first(x.ifd(entries, next_ifd)).bytes()


def extreme_rationals(msb=False):
    """The first kind of the report: rationals of numbers of the order of
    2^31 (ExposureBiasValue near -1), counts and rationals of 0xFFFFFFFF,
    GPS positions and times of them."""
    x = Exif(msb)
    exif = x.ifd([
        (0x829A, 5, 1, x.rat((MASK, MASK))),                 # ExposureTime
        (0x829D, 5, 1, x.rat((0x80000000, MASK))),           # FNumber
        (0x8827, 3, 1, x.shorts(0xFFFF)),                    # ISO
        (0x9201, 10, 1, x.rat((INT_MIN, 1))),                # ShutterSpeedValue
        (0x9202, 5, 1, x.rat((MASK, 1))),                    # ApertureValue
        (0x9203, 10, 1, x.rat((INT_MIN, -1))),               # BrightnessValue
        (0x9204, 10, 1, x.rat((INT_MIN, INT_MAX))),          # ExposureBiasValue
        (0x9206, 5, 1, x.rat((MASK, 0))),                    # SubjectDistance
        (0x920A, 5, 1, x.rat((INT_MIN, -1))),                # FocalLength
        (0x9102, 5, 1, x.rat((INT_MIN, -1))),                # CompressedBitsPerPixel
        (0xA20E, 5, 1, x.rat((0, 0))),                       # FocalPlaneXResolution
        (0x9286, 7, 8, b"ASCII\0\0\0"),                      # UserComment of its code alone
        (0xA405, 3, 1, x.shorts(0xFFFF)),
    ])
    gps = x.ifd([
        (0x0001, 2, 2, b"N\0"),
        (0x0002, 5, 3, x.rat((MASK, 1), (MASK, 1), (MASK, 1))),
        (0x0003, 2, 2, b"W\0"),
        (0x0004, 5, 3, x.rat((INT_MIN, MASK), (MASK, 0), (0, 0))),
        (0x0006, 5, 1, x.rat((INT_MIN, -1))),
        (0x0007, 5, 3, x.rat((MASK, 1), (MASK, 1), (MASK, 1))),
        (0x001D, 2, 11, b"2024:05:06\0"),
    ])
    ifd0 = [e for e in camera_entries(x) if e[0] != 0x011A] + [
        (0x8769, 4, 1, exif), (0x8825, 4, 1, gps),
        (0x0214, 5, 6, x.rat(*[(MASK, 1)] * 6)),             # ReferenceBlackWhite
        (0x011A, 5, 1, x.rat((INT_MIN, -1)))]                # XResolution
    return x.first(x.ifd(sorted(ifd0, key=lambda e: e[0]))).bytes()


def cut_directory(msb=False):
    """The second kind: a first directory that says it holds more entries
    than the block, its resolution tags pointing past the segment."""
    x = Exif(msb)
    entries = [(0x010F, 2, 11, b"Brivextest\0"), (0x011A, 5, 1, 0x7FFFFFF0), (0x011B, 5, 1, 0xFFFFFFF8),
               (0x0128, 3, 1, x.shorts(2))]
    return x.first(x.ifd(entries, stated=0x7FFF)).bytes()


def broken_resolution(msb=False):
    """The third kind: resolution tags of the wrong type, count and length."""
    x = Exif(msb)
    entries = [(0x010F, 2, 11, b"Brivextest\0"), (0x0112, 1, 1, b"\x06"),
               (0x011A, 3, 1, x.shorts(300)), (0x011B, 5, 0, 0), (0x0128, 5, 1, x.rat((2, 1)))]
    return x.first(x.ifd(entries)).bytes()


def every_type(msb=False):
    """Each tag type (0 to 13 and 0xFFFF) with counts 0, 1, 2, 0xFFFF,
    0x7FFFFFFF and 0xFFFFFFFF, its value in the entry, at the end, past it."""
    x = Exif(msb)
    tail = x.data(bytes(range(256)) * 2)
    entries = []
    tag = 0x9000
    for kind in list(range(0, 14)) + [0xFFFF]:
        for count in (0, 1, 2, 0xFFFF, 0x7FFFFFFF, MASK):
            for value in (b"\xff\xff\xff\xff", tail, tail + 511, 0xFFFFFFF0):
                entries.append((tag, kind, count, value))
                tag += 1
    return x.first(x.ifd(entries)).bytes()


def linked_directories():
    """Blocks whose links lead back, into each other, into a directory's
    middle, past the end, and nest one inside the other."""
    cases = {}
    # The Exif directory is the first directory itself.
    x = Exif()
    x.first(8)
    x.ifd([(0x010F, 2, 11, b"Brivextest\0"), (0x8769, 4, 1, 8)])
    cases["self"] = x.bytes()
    # Exif -> GPS -> Exif, and interoperability -> the first directory.
    x = Exif()
    exif_at = x.ifd([(0x829A, 5, 1, x.rat((1, 100))), (0x8825, 4, 1, 0)])
    gps = x.ifd([(0x0001, 2, 2, b"N\0"), (0x8769, 4, 1, exif_at), (0xA005, 4, 1, 8)])
    x.buf[exif_at + 2 + 12 + 8:exif_at + 2 + 12 + 12] = x.u32(gps)
    first = x.ifd([(0x010F, 2, 11, b"Brivextest\0"), (0x8769, 4, 1, exif_at), (0x8825, 4, 1, gps)])
    cases["cycle"] = x.first(first).bytes()
    # A link into the middle of the first directory's entries.
    x = Exif()
    first = len(x.buf)
    x.ifd([(0x010F, 2, 11, b"Brivextest\0"), (0x0110, 2, 9, b"Kamera 1\0"), (0x8769, 4, 1, 8 + 2 + 12 - 2)])
    cases["middle"] = x.first(first).bytes()
    # Links past the end, at the last byte, and the first directory at the last bytes.
    for name, target in (("past", 0x7FFFFFFF), ("last_byte", None), ("two_short", None)):
        x = Exif()
        ifd = x.ifd([(0x010F, 2, 11, b"Brivextest\0"), (0x8769, 4, 1, 0), (0x8825, 4, 1, 0)])
        size = len(x.buf)
        t = target if target is not None else (size - 1 if name == "last_byte" else size - 5)
        x.buf[ifd + 2 + 12 + 8:ifd + 2 + 12 + 12] = x.u32(t)
        x.buf[ifd + 2 + 24 + 8:ifd + 2 + 24 + 12] = x.u32(t)
        cases["link_" + name] = x.first(ifd).bytes()
    for name, at in (("first_at_end", None), ("first_past", 0xFFFFFFF0)):
        x = Exif()
        x.ifd([(0x010F, 2, 11, b"Brivextest\0")])
        cases[name] = x.first(at if at is not None else len(x.buf) - 1).bytes()
    # Nested: interoperability inside GPS inside Exif inside the first, eight deep.
    x = Exif()
    inner = x.ifd([(0x0001, 2, 4, b"R98\0")])
    for level in range(12):
        inner = x.ifd([(0xA005 if level % 3 == 0 else 0x8825 if level % 3 == 1 else 0x8769, 4, 1, inner),
                       (0x9000 + level, 2, 2, b"x\0")])
    cases["nested"] = x.first(x.ifd([(0x010F, 2, 11, b"Brivextest\0"), (0x8769, 4, 1, inner)])).bytes()
    # Links of other types and counts.
    x = Exif()
    sub = x.ifd([(0x829A, 5, 1, x.rat((1, 60)))])
    cases["link_types"] = x.first(x.ifd([(0x8769, 3, 1, x.shorts(sub)), (0x8825, 4, 3, x.longs(sub, sub, sub)),
                                          (0xA005, 13, 1, sub)])).bytes()
    # Duplicate tags and an unsorted first directory: Make after the link.
    x = Exif()
    note = b"\0\0" + bytes(20)
    exif = x.ifd([(0x927C, 7, len(note), note)])
    cases["unsorted"] = x.first(x.ifd([(0x8769, 4, 1, exif), (0x010F, 2, 6, b"Canon\0"), (0x010F, 2, 6, b"Nikon\0"),
                                       (0x0112, 3, 1, x.shorts(3)), (0x0112, 3, 1, x.shorts(6))])).bytes()
    return cases


def maker_notes():
    """Maker notes of the kinds the reader walks, with directories of the
    wrong kind, past the end, or of tags read at the wrong width."""
    cases = {}

    def with_note(make, note, msb=False, model=b"Kamera 1\0", note_at_end=False):
        x = Exif(msb)
        if note_at_end:
            exif = x.ifd([(0x927C, 7, len(note), 0)])
            at = x.data(note)
            x.buf[exif + 2 + 8:exif + 2 + 12] = x.u32(at)
            x.buf = x.buf[:at + len(note)]
        else:
            exif = x.ifd([(0x927C, 7, len(note), note)])
        return x.first(x.ifd(sorted([(0x010F, 2, len(make), make), (0x0110, 2, len(model), model),
                                     (0x8769, 4, 1, exif)], key=lambda e: e[0]))).bytes()

    y = Exif()
    canon_ifd = y.shorts(3) + y.u16(0x0001) + y.u16(1) + y.u32(200) + y.u32(0) + \
        y.u16(0x0004) + y.u16(7) + y.u32(0xFFFF) + y.u32(0) + y.u16(0x0002) + y.u16(3) + y.u32(4) + y.u32(0) + y.u32(0)
    cases["canon_bytes"] = with_note(b"Canon\0", canon_ifd)
    cases["canon_cut"] = with_note(b"Canon\0", y.shorts(0x4000) + bytes(16))
    cases["nikon3_past"] = with_note(b"NIKON\0", b"Nikon\0\x02\x00\0\0MM\0*\0\0\0\x08" + bytes(4))
    cases["nikon1"] = with_note(b"NIKON\0", b"Nikon\0\x01\0" + y.shorts(0x7FFF) + bytes(12))
    cases["fuji_far"] = with_note(b"FUJIFILM\0", b"FUJIFILM" + y.u32(0x7FFFFFFF) + bytes(12))
    cases["fuji_back"] = with_note(b"FUJIFILM\0", b"FUJIFILM" + y.u32(2) + bytes(12))
    cases["sigma_short_model"] = with_note(b"SIGMA\0", b"SIGMA\0\0\0\0\0" + y.shorts(1) + bytes(16), model=b"SD\0")
    cases["olympus_at_end"] = with_note(b"OLYMPUS\0", b"OLYMP\0\x01\0" + y.shorts(3), note_at_end=True)
    cases["short_note_at_end"] = with_note(b"Canon\0", b"abc", note_at_end=True)
    cases["pentax_aoc"] = with_note(b"PENTAX\0", b"AOC\0MM" + y.shorts(0xFFFF) + bytes(14))
    cases["casio_qvc"] = with_note(b"CASIO\0", b"QVC\0\0\0" + y.shorts(2) + bytes(28))
    # A maker note whose directory links back to the first directory.
    x = Exif()
    note_ifd = x.shorts(1) + x.u16(0x8769) + x.u16(4) + x.u32(1) + x.u32(8) + x.u32(0)
    cases["note_links_back"] = with_note(b"Canon\0", note_ifd)
    return cases


def tiny_jpeg(width, height, seed=0):
    """A real JPEG (cjpeg) of a small picture, or None without cjpeg."""
    ppm = b"P6 %d %d 255\n" % (width, height) + bytes(((x * 37 + y * 11 + c * 80 + seed) & 0xFF)
                                                   for y in range(height) for x in range(width) for c in range(3))
    try:
        return subprocess.run(["cjpeg", "-quality", "90"], input=ppm, stdout=subprocess.PIPE,
                              stderr=subprocess.DEVNULL, check=True).stdout
    except (OSError, subprocess.CalledProcessError):
        return None


def segment(marker, body):
    return b"\xff" + bytes([marker]) + struct.pack(">H", len(body) + 2) + body


def with_segments(jpeg, segments):
    """The segments after the JFIF segment the encoder wrote."""
    at = 2
    if jpeg[2:4] == b"\xff\xe0":
        at = 4 + struct.unpack(">H", jpeg[4:6])[0]
    return jpeg[:at] + b"".join(segments) + jpeg[at:]


def exif_segment(block):
    return segment(0xE1, b"Exif\0\0" + block)


def thumbnail_blocks(thumb, big):
    """IFD1 thumbnails: the offset and length wrapping round, past the end,
    a thumbnail too large, one with a thumbnail of its own, one of garbage."""
    cases = {}

    def block(offset, length, data=b""):
        x = Exif()
        at = x.data(data) if data else 0
        ifd1 = x.ifd([(0x0103, 3, 1, x.shorts(6)), (0x0201, 4, 1, at if offset is None else offset),
                      (0x0202, 4, 1, len(data) if length is None else length)])
        return x.first(x.ifd([(0x010F, 2, 11, b"Brivextest\0")], next_ifd=ifd1)).bytes()

    cases["wrap"] = block(0xFFFFFFF0, 0x20)
    cases["past"] = block(8, 0x7FFFFFFF)
    if thumb:
        cases["good"] = block(None, None, thumb)
        cases["cut"] = block(None, len(thumb) + 4096, thumb)
        nested = with_segments(thumb, [exif_segment(block(None, None, thumb))])
        cases["nested"] = block(None, None, nested)
        cases["garbage"] = block(None, None, b"\xff\xd8\xff\xe1\x00\x02" + bytes(200))
    if big:
        cases["large"] = block(None, None, big)
    return cases


def iptc(datasets):
    return b"".join(b"\x1c" + bytes([r, t]) + struct.pack(">H", len(v)) + v for r, t, v in datasets)


def iptc_blocks():
    keywords = [(2, 25, b"k%d" % i) for i in range(3000)]
    return {
        "version_short_end": iptc([(2, 5, b"Titel"), (2, 0, b"\x04")]),
        "version_long": iptc([(2, 0, b"\x00\x04\x00"), (2, 5, b"Titel")]),
        "version_then_more": iptc([(2, 5, b"Titel"), (2, 0, b"\x02"), (2, 120, b"Text")]),
        "keywords": iptc(keywords)[:65000],
        "adobe_cm": b"Adobe_CM" + iptc([(2, 0, b"\x04")]),
        "one_byte": b"\x1c",
        "start_at_end": b"\0" * 10 + b"\x1c\x02",
    }


def icc_segments(count, size, sequence=None):
    chunk = bytes((i * 7) & 0xFF for i in range(size))
    return [segment(0xE2, b"ICC_PROFILE\0" + bytes([sequence[i] if sequence else i + 1, count]) + chunk)
            for i in range(count)]


def jpeg_cases(base, thumb, big):
    out = {}
    blocks = {"extreme_rationals": extreme_rationals(), "extreme_rationals_mm": extreme_rationals(True),
              "cut_directory": cut_directory(), "cut_directory_mm": cut_directory(True),
              "broken_resolution": broken_resolution(), "every_type": every_type(),
              "every_type_mm": every_type(True)}
    blocks.update({"link_" + k: v for k, v in linked_directories().items()})
    blocks.update({"maker_" + k: v for k, v in maker_notes().items()})
    blocks.update({"thumb_" + k: v for k, v in thumbnail_blocks(thumb, big).items()})
    for name, block in blocks.items():
        if len(block) <= 65533 - 6:
            out["exif_" + name] = with_segments(base, [exif_segment(block)])
    # Blocks cut at every place of interest: inside the header, the first
    # directory's count, its entries, its link.
    good = exif_with(exif_entries=[(0x829A, 5, 1, Exif().rat((1, 250)))])
    for cut in (0, 1, 3, 4, 7, 8, 9, 10, 20, 30, len(good) - 6, len(good) - 1):
        out["exif_good_cut%d" % cut] = with_segments(base, [exif_segment(good[:cut])])
    short = {"app1_empty": segment(0xE1, b""), "app1_exi": segment(0xE1, b"Exi"), "app1_exif_only": segment(0xE1, b"Exif\0"),
             "app0_empty": segment(0xE0, b""), "app0_jfx": segment(0xE0, b"JFX"),
             "app13_empty": segment(0xED, b""), "com_empty": segment(0xFE, b""),
             "jfxx_no_jfif": segment(0xE0, b"JFXX\0\x10" + (thumb or b"")),
             "jfxx_garbage": segment(0xE0, b"JFXX\0\x10" + b"\xff\xd8\xff\xc0\x00\x11\x08\xff\xff\xff\xff" + bytes(64))}
    for name, seg in short.items():
        out[name] = with_segments(base, [seg])
    for name, block in iptc_blocks().items():
        out["iptc_" + name] = with_segments(base, [segment(0xED, b"Photoshop 3.0\0" + block)])
        out["iptc_bare_" + name] = with_segments(base, [segment(0xED, block)])
    out["xmp_large"] = with_segments(base, [segment(0xE1, b"http://ns.adobe.com/xap/1.0/\0" + b"<x>" * 21800)])
    out["xmp_signature_only"] = with_segments(base, [segment(0xE1, b"http://ns.adobe.com/xap/1.0/\0")])
    out["icc_many"] = with_segments(base, icc_segments(20, 60000))
    out["icc_sequence"] = with_segments(base, icc_segments(3, 100, [1, 1, 7]))
    out["icc_zero_count"] = with_segments(base, [segment(0xE2, b"ICC_PROFILE\0\x01\x00" + bytes(20))])
    # Segments that run past the end of the file.
    for marker, name in ((0xE1, "exif"), (0xED, "iptc"), (0xE0, "app0"), (0xFE, "com")):
        body = (b"Exif\0\0" + good) if marker == 0xE1 else b"Photoshop 3.0\0" + iptc([(2, 0, b"\0\4")])
        seg = segment(marker, body + bytes(400))
        out["past_end_" + name] = (base[:2] + seg)[:len(body) + 10]
    out["two_exif"] = with_segments(base, [exif_segment(cut_directory()), exif_segment(extreme_rationals())])
    return out


def webp_cases(blocks):
    """EXIF, XMP and ICCP chunks set by webpmux into a WebP of cwebp's."""
    out = {}
    with tempfile.TemporaryDirectory() as tmp:
        src = os.path.join(tmp, "in.ppm")
        with open(src, "wb") as f:
            f.write(b"P6 8 8 255\n" + bytes((i * 29) & 0xFF for i in range(8 * 8 * 3)))
        webp = os.path.join(tmp, "base.webp")
        try:
            subprocess.run(["cwebp", "-quiet", "-lossless", src, "-o", webp], check=True,
                           stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        except (OSError, subprocess.CalledProcessError):
            return out
        chunks = dict(blocks)
        chunks.update({"short": b"Exi", "signature_only": b"Exif\0\0", "bare": extreme_rationals()})
        for name, data in chunks.items():
            meta = os.path.join(tmp, name + ".bin")
            with open(meta, "wb") as f:
                f.write(data)
            result = os.path.join(tmp, name + ".webp")
            for kind in ("exif", "xmp", "icc"):
                if kind != "exif" and name != "bare":
                    continue
                run = subprocess.run(["webpmux", "-set", kind, meta, webp, "-o", result],
                                     stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
                if run.returncode == 0:
                    with open(result, "rb") as f:
                        out[f"{kind}_{name}"] = f.read()
    return out


def psd(resources, width=4, height=4):
    """A raw 8-bit RGB PSD with these image resources (id, data)."""
    section = b""
    for rid, data in resources:
        section += b"8BIM" + struct.pack(">HBB", rid, 0, 0) + struct.pack(">I", len(data)) + data
        if len(data) % 2:
            section += b"\0"
    header = b"8BPS" + struct.pack(">H", 1) + bytes(6) + struct.pack(">HIIHH", 3, height, width, 8, 3)
    return (header + struct.pack(">I", 0) + struct.pack(">I", len(section)) + section + struct.pack(">I", 0) +
            struct.pack(">H", 0) + bytes(((i * 23) & 0xFF) for i in range(3 * width * height)))


def psd_cases(blocks):
    out = {}
    for name, block in blocks.items():
        out["exif_" + name] = psd([(1058, block)])
    out["exif3_alone"] = psd([(1059, exif_with())])
    out["exif3_and_short_exif1"] = psd([(1058, b"II*\0"), (1059, exif_with())])
    out["exif_short"] = psd([(1058, b"II*\0\x08")])
    for name, block in iptc_blocks().items():
        out["iptc_" + name] = psd([(1028, block)])
    out["icc_large"] = psd([(1039, bytes(1 << 20))])
    out["xmp_large"] = psd([(1060, b"<x>" * 100000)])
    return out


def tiff_with(tags, width=4, height=4, exif=None):
    """An uncompressed RGB TIFF with these extra tags (tag, type, count,
    bytes) and, when given, an Exif directory (entries with offsets from the
    file's start) behind the pixels."""
    x = Exif()
    pixels = bytes(((i * 53) & 0xFF) for i in range(width * height * 3))
    pix_at = x.data(pixels)
    extra = list(tags)
    if exif is not None:
        extra.append((34665, 4, 1, exif(x)))
    entries = [(256, 4, 1, width), (257, 4, 1, height), (258, 3, 3, x.shorts(8, 8, 8)), (259, 3, 1, x.shorts(1)),
               (262, 3, 1, x.shorts(2)), (273, 4, 1, pix_at), (277, 3, 1, x.shorts(3)), (278, 4, 1, height),
               (279, 4, 1, len(pixels))] + extra
    return x.first(x.ifd(sorted(entries, key=lambda e: e[0]))).bytes()


def tiff_cases(thumb):
    out = {}

    def rationals(x):
        return x.ifd([(0x829A, 5, 1, x.rat((MASK, MASK))), (0x9204, 10, 1, x.rat((INT_MIN, INT_MAX))),
                      (0x9201, 10, 1, x.rat((INT_MIN, -1))), (0x9202, 5, 1, x.rat((0, 0))),
                      (0x8827, 3, 1, x.shorts(0xFFFF)), (0x9286, 7, 4, b"ABCD")])

    out["exif_rationals"] = tiff_with([], exif=rationals)
    out["exif_cut"] = tiff_with([], exif=lambda x: x.ifd([(0x829A, 5, 1, 0x7FFFFFF0)], stated=0x7FFF))
    out["exif_self"] = tiff_with([], exif=lambda x: len(x.buf) + 0)
    out["exif_past"] = tiff_with([], exif=lambda x: 0x7FFFFFF0)
    out["exif_every_type"] = tiff_with([], exif=lambda x: x.ifd(
        [(0x9000 + k * 4 + i, k, c, 0xFFFFFFF0 if i == 3 else b"\xff\xff\xff\xff")
         for k in range(0, 14) for i, c in enumerate((0, 1, 0xFFFF, MASK))]))
    for kind, count in ((1, 5), (7, 3), (4, 1), (2, 9), (3, 0)):
        out["iptc_type%d_count%d" % (kind, count)] = tiff_with([(33723, kind, count, iptc([(2, 0, b"\4")])[:max(count * WIDTHS[kind], 5)].ljust(5, b"\0"))])
    out["iptc_version_short"] = tiff_with([(33723, 4, 2, iptc([(2, 5, b"Ti"), (2, 0, b"\4")]).ljust(8, b"\0"))])
    out["xmp_large"] = tiff_with([(700, 1, 200000, b"<x/>" * 50000)])
    out["xmp_ascii"] = tiff_with([(700, 2, 5, b"<x/>\0")])
    out["icc_short"] = tiff_with([(34675, 7, 3, b"abc")])
    out["photoshop_thumbnail"] = tiff_with([(34377, 1, 40, b"8BIM" + struct.pack(">HBBI", 1036, 0, 0, 28) + bytes(28))])
    if thumb:
        # A Photoshop JPEG thumbnail (format 1) whose header claims 60000 x 60000.
        resource = struct.pack(">IIIIIIHH", 1, 60000, 60000, 0, 0, len(thumb), 24, 1) + thumb
        out["photoshop_jpeg"] = tiff_with([(34377, 7, 12 + len(resource), b"8BIM" + struct.pack(
            ">HBBI", 1036, 0, 0, len(resource)) + resource)])
    return out


def png_chunk(kind, body):
    return struct.pack(">I", len(body)) + kind + body + struct.pack(">I", zlib.crc32(kind + body) & MASK)


def png_cases(blocks):
    rows = b"".join(b"\0" + bytes(((x * 40 + y * 20 + c * 70) & 0xFF) for x in range(4) for c in range(3))
                    for y in range(4))
    head = b"\x89PNG\r\n\x1a\n" + png_chunk(b"IHDR", struct.pack(">IIBBBBB", 4, 4, 8, 2, 0, 0, 0))
    tail = png_chunk(b"IDAT", zlib.compress(rows)) + png_chunk(b"IEND", b"")
    out = {}
    for name, block in blocks.items():
        out["exif_" + name] = head + png_chunk(b"eXIf", block) + tail
    out["itxt_xmp_large"] = head + png_chunk(b"iTXt", b"XML:com.adobe.xmp\0\0\0\0\0" + b"<x/>" * 100000) + tail
    out["ztxt_large"] = head + png_chunk(b"zTXt", b"Comment\0\0" + zlib.compress(b"A" * (1 << 22))) + tail
    out["text_no_value"] = head + png_chunk(b"tEXt", b"Comment") + tail
    out["iccp_garbage"] = head + png_chunk(b"iCCP", b"icc\0\0" + zlib.compress(b"\xff" * 100)) + tail
    out["iccp_large"] = head + png_chunk(b"iCCP", b"icc\0\0" + zlib.compress(bytes(1 << 22))) + tail
    out["time_extremes"] = head + png_chunk(b"tIME", struct.pack(">HBBBBB", 65535, 255, 255, 255, 255, 255)) + tail
    return out


def cases():
    """(file name, bytes) of every hostile metadata file."""
    base = tiny_jpeg(16, 12)
    thumb = tiny_jpeg(8, 8, 99)
    big = None
    if thumb:
        # A small JPEG whose frame says 60000 x 60000.
        at = thumb.find(b"\xff\xc0")
        big = thumb[:at + 5] + struct.pack(">HH", 60000, 60000) + thumb[at + 9:] if at >= 0 else None
    found = []
    blocks = {"extreme_rationals": extreme_rationals(), "cut_directory": cut_directory(),
              "broken_resolution": broken_resolution(), "every_type": every_type(),
              "maker_canon_bytes": maker_notes()["canon_bytes"], "link_cycle": linked_directories()["cycle"],
              "thumb_wrap": thumbnail_blocks(None, None)["wrap"]}
    if base:
        found += [("meta_jpeg_" + k + ".jpg", v) for k, v in jpeg_cases(base, thumb, big).items()]
    exif_blocks = {k: b"Exif\0\0" + v for k, v in blocks.items()}
    found += [("meta_webp_" + k + ".webp", v) for k, v in webp_cases(exif_blocks).items()]
    found += [("meta_psd_" + k + ".psd", v) for k, v in psd_cases(blocks).items()]
    found += [("meta_tiff_" + k + ".tif", v) for k, v in tiff_cases(thumb).items()]
    found += [("meta_png_" + k + ".png", v) for k, v in png_cases(blocks).items()]
    return found


# The fixtures of the three kinds of fault the loader tests read.
FIXTURES = {"exif_extreme_rationals.jpg": extreme_rationals, "exif_cut_directory.jpg": cut_directory,
            "exif_broken_resolution.jpg": broken_resolution}


def fixtures(folder):
    base = tiny_jpeg(16, 12)
    if not base:
        sys.exit("hostile_meta.py: cjpeg is needed for the fixtures")
    os.makedirs(folder, exist_ok=True)
    with open(os.path.join(folder, "plain.jpg"), "wb") as f:
        f.write(base)
    for name, block in FIXTURES.items():
        with open(os.path.join(folder, name), "wb") as f:
            f.write(with_segments(base, [exif_segment(block())]))


def fuzz_seeds(folder):
    """Inputs of fuzz/fuzz_metadata.cpp: the byte of the place, then the block."""
    os.makedirs(folder, exist_ok=True)
    thumb = tiny_jpeg(8, 8, 99)
    exif = {"extreme_rationals": extreme_rationals(), "extreme_rationals_mm": extreme_rationals(True),
            "cut_directory": cut_directory(), "broken_resolution": broken_resolution(), "every_type": every_type(),
            "camera": exif_with(exif_entries=[(0x829A, 5, 1, Exif().rat((1, 250)))],
                                gps_entries=[(0x0001, 2, 2, b"N\0")])}
    exif.update({"link_" + k: v for k, v in linked_directories().items()})
    exif.update({"maker_" + k: v for k, v in maker_notes().items()})
    exif.update({"thumb_" + k: v for k, v in thumbnail_blocks(thumb, None).items()})
    seeds = []
    for name, block in exif.items():
        seeds += [("jpeg_exif_" + name, 0, block), ("psd_exif_" + name, 2, block),
                  ("webp_exif_" + name, 3, b"Exif\0\0" + block)]
    seeds += [("jpeg_iptc_" + name, 1, block) for name, block in iptc_blocks().items()]
    segments = {"app1_exi": segment(0xE1, b"Exi"), "app0_jfx": segment(0xE0, b"JFX"),
                "jfxx": segment(0xE0, b"JFXX\0\x10" + (thumb or b"")),
                "icc": b"".join(icc_segments(3, 100, [1, 1, 7])), "iptc": segment(0xED, iptc([(2, 0, b"\4")]))}
    seeds += [("jpeg_segments_" + name, 4, seg) for name, seg in segments.items()]
    seeds += [("tiff_" + name, 5, data) for name, data in tiff_cases(thumb).items()]
    for name, place, block in seeds:
        with open(os.path.join(folder, name), "wb") as f:
            f.write(bytes([place]) + block)


if __name__ == "__main__":
    if len(sys.argv) == 3 and sys.argv[1] == "--fixtures":
        fixtures(sys.argv[2])
    elif len(sys.argv) == 3 and sys.argv[1] == "--fuzz-seeds":
        fuzz_seeds(sys.argv[2])
    else:
        sys.exit(__doc__)
