#!/usr/bin/env bash
# Writes the TIFF fixtures of the loader's TIFF tests from ../garden.png and
# ../garden_alpha.png (53 x 40), each by the encoder that writes that form,
# and beside each the picture an independent reader makes of it (.png):
# ImageMagick 6, vips or libtiff's tiff2rgba, whichever reads that form as
# the format has it. Needs imagemagick, graphicsmagick, libvips-tools,
# libtiff-tools and python3 (Debian's, for the two files laid out by hand).
#
#   tests/engine/imaging/data/tiff/make_tiffs.sh
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")"
G=../garden.png
A=../garden_alpha.png
IM=/usr/bin/convert
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

# ImageMagick's reading as 16-bit sRGB (colour) or grey, alpha dropped.
im_rgb16() { "$IM" "$1[0]" -colorspace sRGB -alpha off -depth 16 "png48:$2"; }
im_rgb8() { "$IM" "$1[0]" -colorspace sRGB -alpha off -depth 8 "png24:$2"; }
im_grey16() { "$IM" "$1[0]" -alpha off -depth 16 -define png:bit-depth=16 "png:$2"; }
# vips reading as 16-bit sRGB.
vips_rgb16() { vips colourspace "$1" "$tmp/v.v" rgb16 && vips pngsave "$tmp/v.v" "$2"; }
# libtiff's RGBA reader (8 bits), alpha dropped.
rgba8() { tiff2rgba -n "$1" "$tmp/rgba.tif" && "$IM" "$tmp/rgba.tif" -alpha off "png24:$2"; }

# CIE L*a*b*: 8 and 16 bits (ImageMagick), 16 bits marked signed and
# 32-bit float (vips); a white patch (libtiff's RGBA reader gives it a
# yellow cast). ImageMagick reads its 8-bit files as the others do not;
# its 16-bit ones vips reads as the format has them.
"$IM" $G -colorspace Lab -compress zip lab8.tif && im_rgb8 lab8.tif lab8.png
"$IM" $G -colorspace Lab -depth 16 -compress zip lab16.tif && vips_rgb16 lab16.tif lab16.png
vips colourspace $G "$tmp/labs.v" labs && vips tiffsave "$tmp/labs.v" lab16_signed.tif --compression deflate
vips_rgb16 lab16_signed.tif lab16_signed.png
vips colourspace $G "$tmp/lab.v" lab && vips tiffsave "$tmp/lab.v" labf32.tif --compression deflate
vips_rgb16 labf32.tif labf32.png
"$IM" -size 6x4 xc:white -colorspace Lab -compress zip lab_white.tif && "$IM" -size 6x4 xc:white png24:lab_white.png

# Signed samples (vips casts the grey picture): 16-bit grey, which
# ImageMagick reads with the signed range laid onto the unsigned one; 8 and
# 32 bits and 16-bit RGB, which the test reads with libtiff itself.
vips colourspace $G "$tmp/g.v" b-w
vips linear "$tmp/g.v" "$tmp/s16b.v" -- 200 -20000
vips cast "$tmp/s16b.v" "$tmp/s16c.v" short && vips tiffsave "$tmp/s16c.v" signed16.tif --compression deflate
im_grey16 signed16.tif signed16.png
vips linear "$tmp/g.v" "$tmp/s8.v" -- 1 -128 && vips cast "$tmp/s8.v" "$tmp/s8b.v" char
vips tiffsave "$tmp/s8b.v" signed8.tif --compression deflate
vips linear "$tmp/g.v" "$tmp/s32.v" -- 16000000 -2000000000 && vips cast "$tmp/s32.v" "$tmp/s32b.v" int
vips tiffsave "$tmp/s32b.v" signed32.tif --compression deflate
vips linear $G "$tmp/srgb.v" -- 200 -20000 && vips cast "$tmp/srgb.v" "$tmp/srgbb.v" short
vips tiffsave "$tmp/srgbb.v" signed16_rgb.tif --compression deflate

# Unsigned depths FreeImage refuses or misreads: 32-bit grey, 2-, 10- and
# 12-bit grey, 12-bit RGB, a palette of 2 bits.
"$IM" $G -colorspace Gray -depth 32 -compress zip uint32.tif && im_grey16 uint32.tif uint32.png
"$IM" $G -colorspace Gray -depth 2 -compress zip grey2.tif && im_grey16 grey2.tif grey2.png
gm convert $G -colorspace Gray -define tiff:bits-per-sample=10 -compress zip grey10.tif && im_grey16 grey10.tif grey10.png
"$IM" $G -colorspace Gray -depth 12 -compress zip grey12.tif && im_grey16 grey12.tif grey12.png
"$IM" $G -depth 12 -compress zip rgb12.tif && im_rgb16 rgb12.tif rgb12.png
"$IM" $G -colors 4 -type Palette -compress zip pal2.tif && im_rgb8 pal2.tif pal2.png

# Separate planes in tiles (8 and 16 bits, and RGBA with associated alpha).
tiles=(-interlace plane -define tiff:tile-geometry=16x16 -compress zip)
"$IM" $G "${tiles[@]}" rgb8_tiled_planes.tif && im_rgb8 rgb8_tiled_planes.tif rgb8_tiled_planes.png
"$IM" $G -depth 16 -evaluate multiply 1.003 "${tiles[@]}" rgb16_tiled_planes.tif
im_rgb16 rgb16_tiled_planes.tif rgb16_tiled_planes.png
"$IM" $A -depth 16 -define tiff:alpha=associated "${tiles[@]}" rgba16_assoc_tiled_planes.tif
im_rgb16 rgba16_assoc_tiled_planes.tif rgba16_assoc_tiled_planes.png

# Associated (premultiplied) alpha in strips, 8 and 16 bits; 16-bit grey
# with alpha (FreeImage takes it for one 32-bit sample).
"$IM" $A -define tiff:alpha=associated -compress zip rgba8_assoc.tif && im_rgb8 rgba8_assoc.tif rgba8_assoc.png
"$IM" $A -depth 16 -define tiff:alpha=associated -compress zip rgba16_assoc.tif
im_rgb16 rgba16_assoc.tif rgba16_assoc.png
"$IM" $A -colorspace Gray -depth 16 -compress zip greya16.tif && im_grey16 greya16.tif greya16.png

# CMYK in tiles, plain and JPEG (ImageMagick reads neither), and in strips.
"$IM" $G -colorspace CMYK -compress none "$tmp/cmyk.tif"
tiffcp -c zip "$tmp/cmyk.tif" cmyk_strips.tif && rgba8 cmyk_strips.tif cmyk_strips.png
tiffcp -t -w 16 -l 16 -c zip "$tmp/cmyk.tif" cmyk_tiled.tif && rgba8 cmyk_tiled.tif cmyk_tiled.png
tiffcp -t -w 16 -l 16 -c jpeg:95 "$tmp/cmyk.tif" cmyk_tiled_jpeg.tif && rgba8 cmyk_tiled_jpeg.tif cmyk_tiled_jpeg.png

# Floats: 32-bit grey (FreeImage reads it), 16-bit and 64-bit grey.
"$IM" $G -colorspace Gray -define quantum:format=floating-point -depth 32 -compress zip grey_float.tif 2>/dev/null
"$IM" $G -colorspace Gray -define quantum:format=floating-point -depth 16 -compress zip grey_half.tif 2>/dev/null
"$IM" $G -colorspace Gray -define quantum:format=floating-point -depth 64 -compress zip grey_double.tif 2>/dev/null

# 16-bit grey with a thermal camera's maker and model, uncompressed: a plain
# TIFF that the camera raw decoder takes for raw data.
"$IM" $G -colorspace Gray -depth 16 -evaluate multiply 1.003 -compress none thermal.tif
tiffset -s 271 "FLIR Systems" thermal.tif && tiffset -s 272 "A320" thermal.tif && im_grey16 thermal.tif thermal.png

# Laid out by hand: an old-style JPEG without SamplesPerPixel (libtiff
# supplies the 3), and an RGB picture whose child directory (SubIFD) is a
# JPEG thumbnail given only by JPEGInterchangeFormat, no strips.
"$IM" $G -quality 92 -sampling-factor 2x2 "$tmp/g.jpg"
"$IM" $G -resize 20x15 -quality 90 "$tmp/thumb.jpg"
"$IM" $G -compress none "$tmp/main.tif"
/usr/bin/python3 - "$tmp" <<'PY'
import struct, sys
tmp = sys.argv[1]

def ifd(tags, next_offset=0):
    out = struct.pack('<H', len(tags))
    for tag, kind, count, value in sorted(tags):
        if kind == 3:
            out += struct.pack('<HHIHH', tag, kind, count, value, 0)
        else:
            out += struct.pack('<HHII', tag, kind, count, value)
    return out + struct.pack('<I', next_offset)

def pad(b):
    if len(b) % 2:
        b += b'\0'

jpg = open(tmp + '/g.jpg', 'rb').read()
out = bytearray(b'II*\0\0\0\0\0')
at = len(out)
out += jpg
pad(out)
tags = [(256, 3, 1, 53), (257, 3, 1, 40), (258, 3, 1, 8), (259, 3, 1, 6), (262, 3, 1, 6), (273, 4, 1, at),
        (278, 3, 1, 40), (279, 4, 1, len(jpg)), (513, 4, 1, at), (514, 4, 1, len(jpg))]
where = len(out)
out += ifd(tags)
out[4:8] = struct.pack('<I', where)
open('ojpeg.tif', 'wb').write(out)

main = open(tmp + '/main.tif', 'rb').read()
first = struct.unpack('<I', main[4:8])[0]
entries = {}
for i in range(struct.unpack('<H', main[first:first + 2])[0]):
    e = main[first + 2 + 12 * i:first + 14 + 12 * i]
    tag, kind, count = struct.unpack('<HHI', e[:8])
    entries[tag] = struct.unpack('<H', e[8:10])[0] if kind == 3 else struct.unpack('<I', e[8:12])[0]
pixels = main[entries[273]:entries[273] + entries[279]]
thumb = open(tmp + '/thumb.jpg', 'rb').read()
out = bytearray(b'II*\0\0\0\0\0')
pixels_at = len(out)
out += pixels
pad(out)
thumb_at = len(out)
out += thumb
pad(out)
child = len(out)
out += ifd([(254, 4, 1, 1), (256, 3, 1, 20), (257, 3, 1, 15), (259, 3, 1, 7), (513, 4, 1, thumb_at),
            (514, 4, 1, len(thumb))])
bits = len(out)
out += struct.pack('<HHH', 8, 8, 8)
where = len(out)
out += ifd([(256, 3, 1, 53), (257, 3, 1, 40), (258, 3, 3, bits), (259, 3, 1, 1), (262, 3, 1, 2),
            (273, 4, 1, pixels_at), (277, 3, 1, 3), (278, 3, 1, 40), (279, 4, 1, len(pixels)), (330, 4, 1, child)])
out[4:8] = struct.pack('<I', where)
open('child_jpeg.tif', 'wb').write(out)
PY
rgba8 ojpeg.tif ojpeg.png 2>/dev/null
cp $G child_jpeg.png
