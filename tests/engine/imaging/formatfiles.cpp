#include "tests/engine/imaging/formatfiles.h"

#include <tiffio.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>

namespace formatfiles {

namespace {

void PutLE16(Bytes& b, size_t at, uint32_t v)
{
    b[at] = char(v);
    b[at + 1] = char(v >> 8);
}
void PutLE32(Bytes& b, size_t at, uint32_t v)
{
    PutLE16(b, at, v & 0xFFFF);
    PutLE16(b, at + 2, v >> 16);
}
void AddBE32(Bytes& b, uint32_t v)
{
    b.resize(b.size() + 4);
    PutBE32(b, b.size() - 4, v);
}
void Add(Bytes& b, const char* text) { b.insert(b.end(), text, text + std::strlen(text)); }

// FreeImage's writer, through a file in `dir` (not every writer writes to memory).
Bytes Saved(const std::string& dir, FREE_IMAGE_FORMAT fif, FIBITMAP* dib, int flags)
{
    const std::string path = dir + "/written." + std::to_string(int(fif));
    if (!dib || !FreeImage_Save(fif, dib, path.c_str(), flags)) return {};
    Bytes out = ReadAll(path);
    std::remove(path.c_str());
    return out;
}

// The 24-bit source, addressed from the top.
class CSource
{
public:
    explicit CSource(FIBITMAP* rgb) : m_dib(rgb), m_w(FreeImage_GetWidth(rgb)), m_h(FreeImage_GetHeight(rgb)) {}
    unsigned W() const { return m_w; }
    unsigned H() const { return m_h; }
    // Channel c (0 red, 1 green, 2 blue) at column x of row y from the top.
    uint8_t At(unsigned x, unsigned y, int c) const
    {
        const BYTE* p = FreeImage_GetScanLine(m_dib, int(m_h - 1 - y)) + 3 * x;
        return p[c == 0 ? FI_RGBA_RED : c == 1 ? FI_RGBA_GREEN : FI_RGBA_BLUE];
    }
    uint8_t Grey(unsigned x, unsigned y) const
    {
        return uint8_t((299 * At(x, y, 0) + 587 * At(x, y, 1) + 114 * At(x, y, 2) + 500) / 1000);
    }
    // The source's pixel nearest to (x, y) of a picture of w x h.
    uint8_t Scaled(unsigned x, unsigned y, unsigned w, unsigned h, int c) const
    {
        return At(std::min(m_w - 1, x * m_w / w), std::min(m_h - 1, y * m_h / h), c);
    }

private:
    FIBITMAP* m_dib;
    unsigned m_w, m_h;
};

// ---- formats FreeImage does not write ---------------------------------------

// Sun raster: 32-byte header, rows top-down padded to 16 bits; 24 bits as
// blue, green, red; RLE with 0x80 as the escape byte.
Bytes SunRaster(const CSource& s, int depth, bool rle)
{
    const unsigned w = s.W(), h = s.H();
    Bytes b(32, 0);
    PutBE32(b, 0, 0x59a66a95);
    PutBE32(b, 4, w);
    PutBE32(b, 8, h);
    PutBE32(b, 12, uint32_t(depth));
    PutBE32(b, 20, rle ? 2 : 1);
    Bytes map;
    if (depth == 8) {
        // A grey ramp of 255 colours as the colour map, in red, green and
        // blue planes (FreeImage refuses a map of all 256).
        for (int plane = 0; plane < 3; ++plane)
            for (int i = 0; i < 255; ++i) map.push_back(char(i));
        PutBE32(b, 24, 1);
        PutBE32(b, 28, uint32_t(map.size()));
    }
    b.insert(b.end(), map.begin(), map.end());
    Bytes data;
    for (unsigned y = 0; y < h; ++y) {
        for (unsigned x = 0; x < w; ++x) {
            if (depth == 8) data.push_back(char(std::min<uint8_t>(s.Grey(x, y), 254)));
            else
                for (int c : {2, 1, 0}) data.push_back(char(s.At(x, y, c)));
        }
        if ((w * unsigned(depth) / 8) % 2) data.push_back(0);
    }
    if (!rle) {
        PutBE32(b, 16, uint32_t(data.size()));
        b.insert(b.end(), data.begin(), data.end());
        return b;
    }
    Bytes packed;
    for (size_t i = 0; i < data.size();) {
        size_t run = 1;
        while (i + run < data.size() && run < 256 && data[i + run] == data[i]) ++run;
        if (run >= 3 || uint8_t(data[i]) == 0x80) {
            packed.push_back(char(0x80));
            packed.push_back(char(run - 1));
            // 0x80 0x00 stands for one escape byte on its own.
            if (run > 1 || uint8_t(data[i]) != 0x80) packed.push_back(data[i]);
            i += run;
        } else {
            packed.push_back(data[i]);
            ++i;
        }
    }
    PutBE32(b, 16, uint32_t(packed.size()));
    b.insert(b.end(), packed.begin(), packed.end());
    return b;
}

// Windows icon: the directory of one icon, its bitmap info header (of twice
// the height), the palette, the rows bottom-up padded to 4 bytes and the
// transparency mask (all opaque). 24 bits, or 8 through `palette`.
Bytes Icon(const CSource& s, FIBITMAP* palette, size_t& header)
{
    const unsigned w = s.W(), h = s.H(), bits = palette ? 8 : 24;
    const unsigned pitch = (w * bits / 8 + 3) & ~3u, mask = (w + 31) / 32 * 4;
    const unsigned colours = palette ? 256 : 0;
    const uint32_t bytes = 40 + 4 * colours + (pitch + mask) * h;
    Bytes b(6 + 16 + 40, 0);
    PutLE16(b, 2, 1);
    PutLE16(b, 4, 1);
    b[6] = char(w);
    b[7] = char(h);
    PutLE16(b, 10, 1);
    PutLE16(b, 12, bits);
    PutLE32(b, 14, bytes);
    PutLE32(b, 18, 22);
    PutLE32(b, 22, 40);
    PutLE32(b, 26, w);
    PutLE32(b, 30, 2 * h);
    PutLE16(b, 34, 1);
    PutLE16(b, 36, bits);
    for (unsigned i = 0; i < colours; ++i) {
        const RGBQUAD& q = FreeImage_GetPalette(palette)[i];
        b.insert(b.end(), {char(q.rgbBlue), char(q.rgbGreen), char(q.rgbRed), 0});
    }
    header = b.size();
    for (unsigned row = 0; row < h; ++row) {
        const size_t start = b.size();
        for (unsigned x = 0; x < w; ++x) {
            if (palette) b.push_back(char(FreeImage_GetScanLine(palette, int(row))[x]));
            else
                for (int c : {2, 1, 0}) b.push_back(char(s.At(x, h - 1 - row, c)));
        }
        b.resize(start + pitch, 0);
    }
    b.insert(b.end(), size_t(mask) * h, 0);
    return b;
}

// DirectDraw surface: the 128-byte header, rows top-down. 24-bit RGB
// without padding, or DXT1 / DXT5 blocks of one colour each (the 4 x 4
// average), so the size must be a multiple of 4.
Bytes DirectDraw(const CSource& s, int kind)
{
    const unsigned w = s.W() & ~3u, h = s.H() & ~3u;
    Bytes b(128, 0);
    std::memcpy(b.data(), "DDS ", 4);
    PutLE32(b, 4, 124);
    PutLE32(b, 12, h);
    PutLE32(b, 16, w);
    PutLE32(b, 28, 1);  // mipmaps
    PutLE32(b, 76, 32);
    PutLE32(b, 108, 0x1000);  // texture
    if (kind == 0) {
        PutLE32(b, 8, 0x1 | 0x2 | 0x4 | 0x8 | 0x1000);
        PutLE32(b, 20, w * 3);
        PutLE32(b, 80, 0x40);  // RGB
        PutLE32(b, 88, 24);
        PutLE32(b, 92, 0xFF0000);
        PutLE32(b, 96, 0x00FF00);
        PutLE32(b, 100, 0x0000FF);
        for (unsigned y = 0; y < h; ++y)
            for (unsigned x = 0; x < w; ++x)
                for (int c : {2, 1, 0}) b.push_back(char(s.At(x, y, c)));
        return b;
    }
    const bool dxt1 = kind == 1;
    PutLE32(b, 8, 0x1 | 0x2 | 0x4 | 0x1000 | 0x80000);
    PutLE32(b, 20, (w / 4) * (h / 4) * (dxt1 ? 8 : 16));
    PutLE32(b, 80, 0x4);  // four-cc
    std::memcpy(&b[84], dxt1 ? "DXT1" : "DXT5", 4);
    for (unsigned by = 0; by < h; by += 4) {
        for (unsigned bx = 0; bx < w; bx += 4) {
            unsigned sum[3] = {0, 0, 0};
            for (unsigned y = by; y < by + 4; ++y)
                for (unsigned x = bx; x < bx + 4; ++x)
                    for (int c = 0; c < 3; ++c) sum[c] += s.At(x, y, c);
            const uint32_t c565 = (sum[0] / 16 >> 3) << 11 | (sum[1] / 16 >> 2) << 5 | (sum[2] / 16 >> 3);
            if (!dxt1) {
                // Alpha block: both ends opaque, every index 0.
                b.push_back(char(0xFF));
                b.push_back(char(0xFF));
                b.insert(b.end(), 6, 0);
            }
            // Both colours the same, every index 0.
            for (int i = 0; i < 2; ++i) {
                b.push_back(char(c565 & 0xFF));
                b.push_back(char(c565 >> 8));
            }
            b.insert(b.end(), 4, 0);
        }
    }
    return b;
}

// Dr. Halo: width, height and a reserved word, then each row top-down as
// its byte count, runs and literals, and a closing zero. Grey only (the
// colours would be in a file of their own).
Bytes Halo(const CSource& s)
{
    const unsigned w = s.W(), h = s.H();
    Bytes b(6, 0);
    PutLE16(b, 0, w);
    PutLE16(b, 2, h);
    for (unsigned y = 0; y < h; ++y) {
        Bytes row;
        for (unsigned x = 0; x < w;) {
            unsigned run = 1;
            while (x + run < w && run < 127 && s.Grey(x + run, y) == s.Grey(x, y)) ++run;
            if (run >= 3) {
                row.push_back(char(0x80 | run));
                row.push_back(char(s.Grey(x, y)));
                x += run;
                continue;
            }
            unsigned literal = 0;
            while (x + literal < w && literal < 127 &&
                   !(x + literal + 2 < w && s.Grey(x + literal, y) == s.Grey(x + literal + 1, y) &&
                     s.Grey(x + literal, y) == s.Grey(x + literal + 2, y)))
                ++literal;
            row.push_back(char(literal));
            for (unsigned i = 0; i < literal; ++i) row.push_back(char(s.Grey(x + i, y)));
            x += literal;
        }
        row.push_back(0);
        b.resize(b.size() + 2);
        PutLE16(b, b.size() - 2, uint32_t(row.size()));
        b.insert(b.end(), row.begin(), row.end());
    }
    return b;
}

// X11 bitmap: C source text, bits of each row from the left in the low bit
// first, a set bit for a dark pixel.
Bytes X11Bitmap(const CSource& s)
{
    const unsigned w = s.W(), h = s.H();
    char line[128];
    Bytes b;
    std::snprintf(line, sizeof line, "#define picture_width %u\n#define picture_height %u\n", w, h);
    Add(b, line);
    Add(b, "static char picture_bits[] = {\n");
    const unsigned rowBytes = (w + 7) / 8;
    for (unsigned y = 0; y < h; ++y) {
        for (unsigned i = 0; i < rowBytes; ++i) {
            unsigned v = 0;
            for (unsigned bit = 0; bit < 8 && i * 8 + bit < w; ++bit)
                if (s.Grey(i * 8 + bit, y) < 128) v |= 1u << bit;
            std::snprintf(line, sizeof line, "0x%02x%s", v, y + 1 == h && i + 1 == rowBytes ? "};\n" : ", ");
            Add(b, line);
        }
        Add(b, "\n");
    }
    return b;
}

// Portable float map: "PF", size, a negative scale for little-endian
// samples, then the rows from the bottom up.
Bytes FloatMap(const CSource& s, size_t& header)
{
    char text[64];
    const int n = std::snprintf(text, sizeof text, "PF\n%u %u\n-1.0\n", s.W(), s.H());
    Bytes b(text, text + n);
    header = b.size();
    for (unsigned row = 0; row < s.H(); ++row) {
        const unsigned y = s.H() - 1 - row;
        for (unsigned x = 0; x < s.W(); ++x)
            for (int c = 0; c < 3; ++c) {
                const float v = float(s.At(x, y, c)) / 255.0f;
                char raw[4];
                std::memcpy(raw, &v, 4);
                b.insert(b.end(), raw, raw + 4);
            }
    }
    return b;
}

// SGI, three channels of one byte a sample, rows from the bottom up;
// verbatim, or RLE through the tables of row offsets and lengths.
Bytes Sgi(const CSource& s, bool rle, size_t& header)
{
    const unsigned w = s.W(), h = s.H();
    Bytes b(512, 0);
    PutBE16(b, 0, 474);
    b[2] = rle ? 1 : 0;
    b[3] = 1;
    PutBE16(b, 4, 3);
    PutBE16(b, 6, w);
    PutBE16(b, 8, h);
    PutBE16(b, 10, 3);
    PutBE32(b, 16, 255);
    if (!rle) {
        header = b.size();
        for (int c = 0; c < 3; ++c)
            for (unsigned row = 0; row < h; ++row)
                for (unsigned x = 0; x < w; ++x) b.push_back(char(s.At(x, h - 1 - row, c)));
        return b;
    }
    const size_t tables = b.size();
    b.resize(tables + size_t(8) * h * 3);
    header = b.size();
    for (int c = 0; c < 3; ++c) {
        for (unsigned row = 0; row < h; ++row) {
            const size_t start = b.size();
            // Literal packets of at most 127 samples, then the closing zero.
            for (unsigned x = 0; x < w;) {
                const unsigned n = std::min(127u, w - x);
                b.push_back(char(0x80 | n));
                for (unsigned i = 0; i < n; ++i) b.push_back(char(s.At(x + i, h - 1 - row, c)));
                x += n;
            }
            b.push_back(0);
            const size_t index = size_t(c) * h + row;
            PutBE32(b, tables + 4 * index, uint32_t(start));
            PutBE32(b, tables + 4 * size_t(h) * 3 + 4 * index, uint32_t(b.size() - start));
        }
    }
    return b;
}

// PCX, 24 bits in three planes of RLE runs of one byte each; or 8 bits
// through a palette of 256 colours behind the picture.
Bytes Pcx(const CSource& s, FIBITMAP* palette, size_t& header)
{
    const unsigned w = s.W(), h = s.H(), line = (w + 1) & ~1u;
    Bytes b(128, 0);
    b[0] = 0x0A;
    b[1] = 5;
    b[2] = 1;
    b[3] = 8;
    PutLE16(b, 8, w - 1);
    PutLE16(b, 10, h - 1);
    b[65] = char(palette ? 1 : 3);
    PutLE16(b, 66, line);
    header = b.size();
    for (unsigned y = 0; y < h; ++y) {
        for (int c = 0; c < (palette ? 1 : 3); ++c) {
            const BYTE* indices = palette ? FreeImage_GetScanLine(palette, int(h - 1 - y)) : nullptr;
            for (unsigned x = 0; x < line; ++x) {
                b.push_back(char(0xC1));
                b.push_back(char(x >= w ? 0 : indices ? indices[x] : s.At(x, y, c)));
            }
        }
    }
    if (palette) {
        b.push_back(0x0C);
        for (unsigned i = 0; i < 256; ++i) {
            const RGBQUAD& q = FreeImage_GetPalette(palette)[i];
            b.insert(b.end(), {char(q.rgbRed), char(q.rgbGreen), char(q.rgbBlue)});
        }
    }
    return b;
}

// IFF, chunky 8 bits (PBM) through a palette, rows top-down padded to even.
Bytes Iff(FIBITMAP* palette, size_t& header)
{
    const unsigned w = FreeImage_GetWidth(palette), h = FreeImage_GetHeight(palette);
    Bytes bmhd(20, 0), cmap, body;
    PutBE16(bmhd, 0, w);
    PutBE16(bmhd, 2, h);
    bmhd[8] = 8;
    for (unsigned i = 0; i < 256; ++i) {
        const RGBQUAD& q = FreeImage_GetPalette(palette)[i];
        cmap.insert(cmap.end(), {char(q.rgbRed), char(q.rgbGreen), char(q.rgbBlue)});
    }
    const unsigned line = (w + 1) & ~1u;
    for (unsigned row = 0; row < h; ++row) {
        const BYTE* p = FreeImage_GetScanLine(palette, int(h - 1 - row));
        for (unsigned x = 0; x < line; ++x) body.push_back(x < w ? char(p[x]) : 0);
    }
    Bytes b = {'F', 'O', 'R', 'M', 0, 0, 0, 0, 'P', 'B', 'M', ' '};
    for (const auto& [id, data] : {std::pair<const char*, const Bytes&>{"BMHD", bmhd}, {"CMAP", cmap}, {"BODY", body}}) {
        b.insert(b.end(), id, id + 4);
        AddBE32(b, uint32_t(data.size()));
        if (data.data() == body.data()) header = b.size();
        b.insert(b.end(), data.begin(), data.end());
    }
    PutBE32(b, 4, uint32_t(b.size() - 8));
    return b;
}

// C64 Koala: 160 x 200 double-wide pixels behind a load address; four
// levels of grey through the background (black), the cell's two screen
// colours (dark and light grey) and its colour RAM (white).
Bytes Koala(const CSource& s)
{
    Bytes b = {0x00, 0x60};
    Bytes bitmap(8000, 0), screen(1000, char(0xBF)), colour(1000, 1);
    for (unsigned y = 0; y < 200; ++y)
        for (unsigned x = 0; x < 160; ++x) {
            unsigned sum = 0;
            for (int c = 0; c < 3; ++c) sum += s.Scaled(x, y, 160, 200, c);
            const unsigned level = std::min(3u, sum * 4 / (3 * 256));
            const size_t at = size_t(y / 8) * 320 + size_t(x / 4) * 8 + y % 8;
            bitmap[at] = char(uint8_t(bitmap[at]) | level << (6 - 2 * (x % 4)));
        }
    b.insert(b.end(), bitmap.begin(), bitmap.end());
    b.insert(b.end(), screen.begin(), screen.end());
    b.insert(b.end(), colour.begin(), colour.end());
    b.push_back(0);
    return b;
}

// Portable bitmap, as text (P1) or packed (P4): a set bit for a dark pixel.
// (FreeImage's writer sets it for the palette's second colour.)
Bytes Pbm(const CSource& s, bool packed, size_t& header)
{
    char text[64];
    const int n = std::snprintf(text, sizeof text, "%s\n%u %u\n", packed ? "P4" : "P1", s.W(), s.H());
    Bytes b(text, text + n);
    header = b.size();
    for (unsigned y = 0; y < s.H(); ++y) {
        unsigned byte = 0;
        for (unsigned x = 0; x < s.W(); ++x) {
            const bool dark = s.Grey(x, y) < 128;
            if (!packed) {
                b.push_back(dark ? '1' : '0');
                b.push_back(x + 1 == s.W() ? '\n' : ' ');
                continue;
            }
            byte = byte << 1 | (dark ? 1 : 0);
            if (x % 8 == 7 || x + 1 == s.W()) {
                b.push_back(char(byte << (7 - x % 8)));
                byte = 0;
            }
        }
    }
    return b;
}

// Photo CD: the base picture (768 x 512) at its fixed place, pairs of
// luminance rows with their two chrominance rows at the neutral values; it
// goes on behind the base picture as real files do.
Bytes PhotoCd(const CSource& s)
{
    Bytes b(0x30000, 0);
    // Rows from the top, as FreeImage reads the mark.
    b[72] = 8;
    std::memcpy(&b[0x800], "PCD_IPI", 7);
    for (unsigned y = 0; y < 512; y += 2) {
        for (unsigned row = y; row < y + 2; ++row)
            for (unsigned x = 0; x < 768; ++x) {
                unsigned sum = 0;
                for (int c = 0; c < 3; ++c) sum += s.Scaled(x, row, 768, 512, c);
                b.push_back(char(sum / 3));
            }
        b.insert(b.end(), 384, char(156));
        b.insert(b.end(), 384, char(137));
    }
    b.insert(b.end(), 65536, 0x11);
    return b;
}

// MNG: the signature, the movie header, one PNG's chunks and the end.
Bytes Mng(FIBITMAP* rgb, const std::string& dir, size_t& header)
{
    const Bytes png = Saved(dir, FIF_PNG, rgb, PNG_DEFAULT);
    Bytes b = {char(0x8A), 'M', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    Bytes mhdr(28, 0);
    PutBE32(mhdr, 0, FreeImage_GetWidth(rgb));
    PutBE32(mhdr, 4, FreeImage_GetHeight(rgb));
    PutBE32(mhdr, 8, 1);
    PutBE32(mhdr, 24, 1);
    const auto chunk = [&](const char* type, const Bytes& data) {
        AddBE32(b, uint32_t(data.size()));
        Bytes typed(type, type + 4);
        typed.insert(typed.end(), data.begin(), data.end());
        b.insert(b.end(), typed.begin(), typed.end());
        uint32_t crc = 0xFFFFFFFF;
        for (const char c : typed) {
            crc ^= uint8_t(c);
            for (int k = 0; k < 8; ++k) crc = crc & 1 ? 0xEDB88320 ^ (crc >> 1) : crc >> 1;
        }
        AddBE32(b, crc ^ 0xFFFFFFFF);
    };
    chunk("MHDR", mhdr);
    header = b.size() + 33;
    if (png.size() > 8) b.insert(b.end(), png.begin() + 8, png.end());
    chunk("MEND", {});
    return b;
}

// A DNG (a TIFF that LibRaw reads): an RGGB mosaic of the source, 16 bits,
// one strip.
Bytes Dng(const CSource& s, const std::string& dir, size_t& header)
{
    const std::string path = dir + "/mosaic.dng";
    TIFF* tif = TIFFOpen(path.c_str(), "w");
    if (!tif) return {};
    const uint8_t dngVersion[4] = {1, 4, 0, 0}, backward[4] = {1, 1, 0, 0};
    const uint16_t cfaDim[2] = {2, 2};
    const uint8_t cfa[4] = {0, 1, 1, 2};
    const uint32_t white = 65535;
    const float matrix[9] = {1.0f, 0.0f, 0.0f, 0.0f, 1.0f, 0.0f, 0.0f, 0.0f, 1.0f};
    const float neutral[3] = {1.0f, 1.0f, 1.0f};
    const unsigned w = s.W(), h = s.H();
    bool ok = TIFFSetField(tif, TIFFTAG_SUBFILETYPE, 0) && TIFFSetField(tif, TIFFTAG_IMAGEWIDTH, w) &&
              TIFFSetField(tif, TIFFTAG_IMAGELENGTH, h) && TIFFSetField(tif, TIFFTAG_BITSPERSAMPLE, 16) &&
              TIFFSetField(tif, TIFFTAG_SAMPLESPERPIXEL, 1) &&
              TIFFSetField(tif, TIFFTAG_COMPRESSION, COMPRESSION_NONE) &&
              TIFFSetField(tif, TIFFTAG_PHOTOMETRIC, PHOTOMETRIC_CFA) &&
              TIFFSetField(tif, TIFFTAG_PLANARCONFIG, PLANARCONFIG_CONTIG) &&
              TIFFSetField(tif, TIFFTAG_ORIENTATION, ORIENTATION_TOPLEFT) &&
              TIFFSetField(tif, TIFFTAG_ROWSPERSTRIP, h) && TIFFSetField(tif, TIFFTAG_MAKE, "Kavo") &&
              TIFFSetField(tif, TIFFTAG_MODEL, "K1") && TIFFSetField(tif, TIFFTAG_UNIQUECAMERAMODEL, "Kavo K1") &&
              TIFFSetField(tif, TIFFTAG_DNGVERSION, dngVersion) &&
              TIFFSetField(tif, TIFFTAG_DNGBACKWARDVERSION, backward) &&
              TIFFSetField(tif, TIFFTAG_CFAREPEATPATTERNDIM, cfaDim) &&
              TIFFSetField(tif, TIFFTAG_CFAPATTERN, uint16_t(4), cfa) &&
              TIFFSetField(tif, TIFFTAG_WHITELEVEL, uint16_t(1), &white) &&
              TIFFSetField(tif, TIFFTAG_COLORMATRIX1, uint16_t(9), matrix) &&
              TIFFSetField(tif, TIFFTAG_CALIBRATIONILLUMINANT1, 21) &&
              TIFFSetField(tif, TIFFTAG_ASSHOTNEUTRAL, uint16_t(3), neutral);
    std::vector<uint16_t> row(w);
    for (unsigned y = 0; ok && y < h; ++y) {
        for (unsigned x = 0; x < w; ++x) row[x] = uint16_t(s.At(x, y, cfa[(y % 2) * 2 + (x % 2)]) * 257);
        ok = TIFFWriteScanline(tif, row.data(), y, 0) == 1;
    }
    uint64_t* offsets = nullptr;
    if (ok && TIFFWriteDirectory(tif)) {
        TIFFSetDirectory(tif, 0);
        if (TIFFGetField(tif, TIFFTAG_STRIPOFFSETS, &offsets) && offsets) header = size_t(offsets[0]);
    }
    TIFFClose(tif);
    return ok ? ReadAll(path) : Bytes();
}

// Apple PICT version 2: the 512-byte gap, the picture frame, the version
// and header opcodes, then one DirectBitsRect of 32-bit pixels whose rows
// are PackBits-coded by component (red, green, blue planes of a row), each
// row behind its byte count, and the end opcode.
Bytes Pict(const CSource& s, size_t& header)
{
    const unsigned w = s.W(), h = s.H();
    Bytes b(512, 0);
    const auto u16 = [&](uint32_t v) {
        b.resize(b.size() + 2);
        PutBE16(b, b.size() - 2, v);
    };
    const auto u32 = [&](uint32_t v) { AddBE32(b, v); };
    const auto rect = [&]() {
        u16(0);
        u16(0);
        u16(h);
        u16(w);
    };
    u16(0);  // size, unused in version 2
    rect();
    u16(0x0011);
    u16(0x02FF);
    u16(0x0C00);  // header: version -2, resolution, source rectangle
    u16(0xFFFE);
    u16(0);
    u32(0x00480000);
    u32(0x00480000);
    rect();
    u32(0);
    u16(0x001E);  // default highlight
    u16(0x0001);  // clip region
    u16(10);
    rect();
    u16(0x009A);  // DirectBitsRect
    u32(0x000000FF);  // base address
    const uint32_t rowBytes = w * 4;
    u16(0x8000 | rowBytes);
    rect();
    u16(0);        // version
    u16(4);        // pack type: by component
    u32(0);        // pack size
    u32(0x00480000);
    u32(0x00480000);
    u16(16);       // pixel type: direct
    u16(32);       // bits per pixel
    u16(3);        // components
    u16(8);        // bits per component
    u32(0);
    u32(0);
    u32(0);
    rect();        // source
    rect();        // destination
    u16(0);        // transfer mode
    header = b.size();
    for (unsigned y = 0; y < h; ++y) {
        Bytes row;
        for (int c = 0; c < 3; ++c) {
            for (unsigned x = 0; x < w;) {
                const unsigned n = std::min(128u, w - x);
                row.push_back(char(n - 1));
                for (unsigned i = 0; i < n; ++i) row.push_back(char(s.At(x + i, y, c)));
                x += n;
            }
        }
        if (rowBytes > 250) u16(uint32_t(row.size()));
        else b.push_back(char(row.size()));
        b.insert(b.end(), row.begin(), row.end());
    }
    if (b.size() % 2) b.push_back(0);
    u16(0x00FF);
    return b;
}

size_t After(const Bytes& b, const char* marker, size_t extra)
{
    const size_t n = std::strlen(marker);
    const auto at = std::search(b.begin(), b.end(), marker, marker + n);
    return at == b.end() ? 0 : size_t(at - b.begin()) + n + extra;
}

// Where the numbers of a text header end: after `lines` line ends.
size_t AfterLines(const Bytes& b, int lines)
{
    size_t i = 0;
    for (int seen = 0; i < b.size() && seen < lines; ++i)
        if (b[i] == '\n') ++seen;
    return i;
}

}  // namespace

std::vector<FREE_IMAGE_FORMAT> ReadableFormats()
{
    std::vector<FREE_IMAGE_FORMAT> out;
    for (int i = 0; i < FreeImage_GetFIFCount(); ++i)
        if (FreeImage_FIFSupportsReading(FREE_IMAGE_FORMAT(i))) out.push_back(FREE_IMAGE_FORMAT(i));
    return out;
}

std::vector<SFile> AllFormats(FIBITMAP* rgb, const std::string& dir)
{
    const CSource s(rgb);
    FIBITMAP* grey = FreeImage_ConvertToGreyscale(rgb);
    FIBITMAP* mono = FreeImage_Threshold(rgb, 128);
    FIBITMAP* palette = FreeImage_ColorQuantize(rgb, FIQ_WUQUANT);
    FIBITMAP* rgbf = FreeImage_ConvertToRGBF(rgb);
    std::vector<SFile> out;
    const auto add = [&](const char* name, FREE_IMAGE_FORMAT fif, Bytes bytes, size_t header, bool trailing = true) {
        out.push_back({name, fif, std::move(bytes), header, trailing});
    };
    // JPEG-like streams: the picture starts behind the start-of-scan header.
    const auto afterScanHeader = [](const Bytes& b) {
        for (size_t i = 0; i + 3 < b.size(); ++i)
            if (uint8_t(b[i]) == 0xFF && uint8_t(b[i + 1]) == 0xDA)
                return i + 2 + size_t(uint8_t(b[i + 2]) << 8 | uint8_t(b[i + 3]));
        return size_t(0);
    };
    {
        Bytes b = Saved(dir, FIF_BMP, rgb, 0);
        add("rgb.bmp", FIF_BMP, b, 54);
    }
    {
        size_t header = 0;
        Bytes b = Icon(s, nullptr, header);
        add("rgb.ico", FIF_ICO, std::move(b), header);
        b = Icon(s, palette, header);
        add("palette.ico", FIF_ICO, std::move(b), header);
    }
    {
        Bytes b = Saved(dir, FIF_JPEG, rgb, JPEG_QUALITYSUPERB);
        add("rgb.jpg", FIF_JPEG, b, afterScanHeader(b));
    }
    {
        Bytes b = Saved(dir, FIF_JNG, rgb, 0);
        add("rgb.jng", FIF_JNG, b, afterScanHeader(b));
    }
    add("picture.koa", FIF_KOALA, Koala(s), 2);
    {
        size_t header = 0;
        Bytes b = Iff(palette, header);
        add("chunky.iff", FIF_IFF, std::move(b), header);
    }
    {
        size_t header = 0;
        Bytes b = Mng(rgb, dir, header);
        add("movie.mng", FIF_MNG, std::move(b), header);
    }
    {
        size_t header = 0;
        Bytes b = Pbm(s, false, header);
        add("mono.pbm", FIF_PBM, b, header);
        b = Pbm(s, true, header);
        add("mono_raw.pbm", FIF_PBMRAW, b, header);
        b = Saved(dir, FIF_PGM, grey, 0);
        add("grey.pgm", FIF_PGM, b, AfterLines(b, 3));
        b = Saved(dir, FIF_PGMRAW, grey, 0);
        add("grey_raw.pgm", FIF_PGMRAW, b, AfterLines(b, 3));
        b = Saved(dir, FIF_PPM, rgb, 0);
        add("rgb.ppm", FIF_PPM, b, AfterLines(b, 3));
        b = Saved(dir, FIF_PPMRAW, rgb, 0);
        add("rgb_raw.ppm", FIF_PPMRAW, b, AfterLines(b, 3));
    }
    add("photo.pcd", FIF_PCD, PhotoCd(s), 0x30000);
    {
        size_t header = 0;
        Bytes b = Pcx(s, nullptr, header);
        add("rle.pcx", FIF_PCX, std::move(b), header);
        b = Pcx(s, palette, header);
        // The palette is found counting back from the end of the file.
        add("palette.pcx", FIF_PCX, std::move(b), header, false);
    }
    add("rgb.png", FIF_PNG, Saved(dir, FIF_PNG, rgb, 0), 33);
    add("rgb.ras", FIF_RAS, SunRaster(s, 24, false), 32);
    add("rle.ras", FIF_RAS, SunRaster(s, 24, true), 32);
    add("grey.ras", FIF_RAS, SunRaster(s, 8, false), 32 + 768);
    add("rgb.tga", FIF_TARGA, Saved(dir, FIF_TARGA, rgb, 0), 18);
    add("rle.tga", FIF_TARGA, Saved(dir, FIF_TARGA, rgb, TARGA_SAVE_RLE), 18);
    {
        Bytes b = Saved(dir, FIF_TIFF, rgb, 0);
        add("rgb.tif", FIF_TIFF, b, 8);
    }
    add("mono.wbmp", FIF_WBMP, Saved(dir, FIF_WBMP, mono, 0), 4);
    {
        // The header, then the sections of colour data, resources and layers.
        // Uncompressed: FreeImage's default Photoshop writer leaks a block
        // with every file it writes.
        Bytes b = Saved(dir, FIF_PSD, rgb, PSD_NONE);
        size_t header = 26;
        for (int section = 0; section < 3 && header + 4 <= b.size(); ++section)
            header += 4 + (size_t(uint8_t(b[header])) << 24 | size_t(uint8_t(b[header + 1])) << 16 |
                           size_t(uint8_t(b[header + 2])) << 8 | uint8_t(b[header + 3]));
        add("rgb.psd", FIF_PSD, std::move(b), header + 2);
    }
    add("grey.cut", FIF_CUT, Halo(s), 6);
    {
        Bytes b = X11Bitmap(s);
        add("mono.xbm", FIF_XBM, b, After(b, "{\n", 0));
    }
    {
        Bytes b = Saved(dir, FIF_XPM, palette, 0);
        add("palette.xpm", FIF_XPM, b, After(b, "/* pixels */\n", 0));
    }
    add("rgb.dds", FIF_DDS, DirectDraw(s, 0), 128);
    add("dxt1.dds", FIF_DDS, DirectDraw(s, 1), 128);
    add("dxt5.dds", FIF_DDS, DirectDraw(s, 2), 128);
    {
        Bytes b = Saved(dir, FIF_GIF, palette, 0);
        add("palette.gif", FIF_GIF, b, 13 + 768 + 10);
    }
    {
        Bytes b = Saved(dir, FIF_HDR, rgbf, 0);
        add("radiance.hdr", FIF_HDR, b, After(b, "\n+X ", 0));
    }
    {
        size_t header = 0;
        Bytes b = Sgi(s, false, header);
        add("verbatim.sgi", FIF_SGI, std::move(b), header);
        b = Sgi(s, true, header);
        add("rle.sgi", FIF_SGI, std::move(b), header);
    }
    {
        Bytes b = Saved(dir, FIF_EXR, rgbf, 0);
        // The header ends with an empty attribute name.
        add("float.exr", FIF_EXR, b, After(b, "lineOrder", 0));
    }
    {
        Bytes b = Saved(dir, FIF_J2K, rgb, 0);
        add("rgb.j2k", FIF_J2K, b, After(b, "\xFF\x90", 10));
        b = Saved(dir, FIF_JP2, rgb, 0);
        add("rgb.jp2", FIF_JP2, b, After(b, "jp2c", 0));
    }
    {
        size_t header = 0;
        Bytes b = FloatMap(s, header);
        add("float.pfm", FIF_PFM, std::move(b), header);
    }
    {
        size_t header = 0;
        Bytes b = Pict(s, header);
        add("direct.pct", FIF_PICT, std::move(b), header);
    }
    {
        size_t header = 0;
        Bytes b = Dng(s, dir, header);
        add("mosaic.dng", FIF_RAW, std::move(b), header);
    }
    {
        Bytes b = Saved(dir, FIF_WEBP, rgb, WEBP_LOSSLESS);
        add("lossless.webp", FIF_WEBP, b, 20 + 5);
    }
    for (FIBITMAP* dib : {grey, mono, palette, rgbf})
        if (dib) FreeImage_Unload(dib);
    return out;
}

double Brightness(FIBITMAP* dib, unsigned x, unsigned y)
{
    const unsigned h = FreeImage_GetHeight(dib);
    const BYTE* line = FreeImage_GetScanLine(dib, int(h - 1 - y));
    switch (FreeImage_GetImageType(dib)) {
    case FIT_BITMAP: {
        RGBQUAD q;
        if (!FreeImage_GetPixelColor(dib, x, h - 1 - y, &q)) {
            BYTE index = 0;
            if (!FreeImage_GetPixelIndex(dib, x, h - 1 - y, &index)) return -1.0;
            const RGBQUAD* pal = FreeImage_GetPalette(dib);
            if (!pal) return index / 255.0;
            q = pal[index];
        }
        return (q.rgbRed + q.rgbGreen + q.rgbBlue) / (3.0 * 255.0);
    }
    case FIT_UINT16: return reinterpret_cast<const uint16_t*>(line)[x] / 65535.0;
    case FIT_FLOAT: return reinterpret_cast<const float*>(line)[x];
    case FIT_RGB16: {
        const FIRGB16& p = reinterpret_cast<const FIRGB16*>(line)[x];
        return (p.red + p.green + p.blue) / (3.0 * 65535.0);
    }
    case FIT_RGBA16: {
        const FIRGBA16& p = reinterpret_cast<const FIRGBA16*>(line)[x];
        return (p.red + p.green + p.blue) / (3.0 * 65535.0);
    }
    case FIT_RGBF: {
        const FIRGBF& p = reinterpret_cast<const FIRGBF*>(line)[x];
        return (p.red + p.green + p.blue) / 3.0;
    }
    case FIT_RGBAF: {
        const FIRGBAF& p = reinterpret_cast<const FIRGBAF*>(line)[x];
        return (p.red + p.green + p.blue) / 3.0;
    }
    default: return -1.0;
    }
}

void PutBE16(Bytes& b, size_t at, uint32_t v)
{
    b[at] = char(v >> 8);
    b[at + 1] = char(v);
}

void PutBE32(Bytes& b, size_t at, uint32_t v)
{
    PutBE16(b, at, v >> 16);
    PutBE16(b, at + 2, v & 0xFFFF);
}

Bytes ReadAll(const std::string& path)
{
    std::ifstream f(path, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>());
}

std::string WriteFile(const std::string& path, const Bytes& bytes)
{
    std::ofstream(path, std::ios::binary).write(bytes.data(), std::streamsize(bytes.size()));
    return path;
}

void ResetPeakMemory() { std::ofstream("/proc/self/clear_refs") << "5"; }

uint64_t PeakMemory()
{
    std::ifstream status("/proc/self/status");
    std::string key;
    uint64_t kb = 0;
    while (status >> key) {
        if (key == "VmHWM:" && status >> kb) return kb * 1024;
        status.ignore(1 << 12, '\n');
    }
    return 0;
}

}  // namespace formatfiles
