// The decoder reads a view: pieces of memory (a header written here) and
// ranges of the file, one after another, never a byte the file does not
// hold. Every offset and count a header gives is checked against the file
// before a piece is made of it; a file whose fields do not add up is left
// to the decoder, which refuses it as before. The readers here check every
// read and every run against the picture and name what is wrong.
#include "engine/imaging/mp_imagerewrite.h"

#include <strings.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "engine/imaging/mp_filebytes.h"
#include "engine/imaging/mp_fiheader.h"
#include "engine/imaging/mp_imagefile.h"
#include "engine/imaging/mp_imagemeta.h"

namespace {

using namespace mp_filebytes;
using Bytes = std::vector<uint8_t>;

void PutLE16(Bytes& b, uint32_t v)
{
    b.push_back(uint8_t(v));
    b.push_back(uint8_t(v >> 8));
}
void PutLE32(Bytes& b, uint32_t v)
{
    PutLE16(b, v & 0xFFFF);
    PutLE16(b, v >> 16);
}
void PutBE32(Bytes& b, uint32_t v)
{
    for (int shift = 24; shift >= 0; shift -= 8) b.push_back(uint8_t(v >> shift));
}

// What the decoder reads in place of the file.
class CView
{
public:
    explicit CView(const CFile& f) : m_file(f) {}

    void Add(Bytes bytes)
    {
        const uint64_t n = bytes.size();
        m_pieces.push_back({m_size, 0, n, std::move(bytes)});
        m_size += n;
    }
    // Zero bytes that no file holds (the decoder's padding).
    void AddZeros(uint64_t bytes)
    {
        m_pieces.push_back({m_size, kZeros, bytes, {}});
        m_size += bytes;
    }
    // Only ranges inside the file.
    bool AddRange(uint64_t at, uint64_t bytes)
    {
        if (at > m_file.Size() || bytes > m_file.Size() - at) return false;
        m_pieces.push_back({m_size, at, bytes, {}});
        m_size += bytes;
        return true;
    }
    uint64_t Size() const { return m_size; }
    // Bytes of the file read in place of its own, as many, wherever a range
    // of the view holds them.
    void Overwrite(const std::vector<MP_MetaEdit>& edits)
    {
        if (edits.empty()) return;
        std::vector<SPiece> out;
        for (SPiece& p : m_pieces) {
            if (!p.data.empty() || p.fileAt == kZeros) {
                out.push_back(std::move(p));
                continue;
            }
            uint64_t at = p.fileAt, start = p.start;
            const uint64_t end = p.fileAt + p.bytes;
            for (const MP_MetaEdit& e : edits) {
                const uint64_t editEnd = e.at + e.bytes.size();
                if (editEnd <= at || e.at >= end) continue;
                const uint64_t from = std::max(e.at, at), to = std::min(editEnd, end);
                if (from > at) out.push_back({start, at, from - at, {}});
                start += from - at;
                out.push_back({start, 0, to - from,
                               Bytes(e.bytes.begin() + int64_t(from - e.at), e.bytes.begin() + int64_t(to - e.at))});
                start += to - from;
                at = to;
            }
            if (at < end) out.push_back({start, at, end - at, {}});
        }
        m_pieces = std::move(out);
    }

    FIBITMAP* Load(FREE_IMAGE_FORMAT fif, int flags)
    {
        m_pos = 0;
        FreeImageIO io{ReadProc, WriteProc, SeekProc, TellProc};
        return FreeImage_LoadFromHandle(fif, &io, this, flags);
    }

private:
    static constexpr uint64_t kZeros = UINT64_MAX;
    struct SPiece
    {
        uint64_t start, fileAt, bytes;
        Bytes data;  // empty for a range of the file or zeros
    };

    uint64_t Read(uint8_t* out, uint64_t want)
    {
        uint64_t got = 0;
        // The pieces lie in order: the first that ends behind the position.
        auto p = std::upper_bound(m_pieces.begin(), m_pieces.end(), m_pos,
                                  [](uint64_t pos, const SPiece& piece) { return pos < piece.start + piece.bytes; });
        for (; p != m_pieces.end() && got < want; ++p) {
            if (m_pos < p->start || m_pos - p->start >= p->bytes) continue;
            const uint64_t from = m_pos - p->start;
            const uint64_t n = std::min(p->bytes - from, want - got);
            if (!p->data.empty())
                std::memcpy(out + got, p->data.data() + from, size_t(n));
            else if (p->fileAt == kZeros)
                std::memset(out + got, 0, size_t(n));
            else if (!m_file.Read(p->fileAt + from, out + got, n))
                break;
            got += n;
            m_pos += n;
        }
        return got;
    }

    static unsigned DLL_CALLCONV ReadProc(void* buffer, unsigned size, unsigned count, fi_handle handle)
    {
        if (size == 0 || count == 0) return 0;
        const uint64_t got = static_cast<CView*>(handle)->Read(static_cast<uint8_t*>(buffer), uint64_t(size) * count);
        return unsigned(got / size);
    }
    static unsigned DLL_CALLCONV WriteProc(void*, unsigned, unsigned, fi_handle) { return 0; }
    static int DLL_CALLCONV SeekProc(fi_handle handle, long offset, int origin)
    {
        auto* v = static_cast<CView*>(handle);
        int64_t to = offset;
        if (origin == SEEK_CUR)
            to += int64_t(v->m_pos);
        else if (origin == SEEK_END)
            to += int64_t(v->m_size);
        else if (origin != SEEK_SET)
            return -1;
        if (to < 0) return -1;
        v->m_pos = uint64_t(to);
        return 0;
    }
    static long DLL_CALLCONV TellProc(fi_handle handle) { return long(static_cast<CView*>(handle)->m_pos); }

    const CFile& m_file;
    std::vector<SPiece> m_pieces;
    uint64_t m_size = 0, m_pos = 0;
};

// What is put right in the decoder's bitmap afterwards.
struct SAfter
{
    // Cut to this size (0: as it is).
    unsigned width = 0, height = 0;
    // A palette entry the decoder could not be given.
    unsigned lastIndex = 0;
    RGBQUAD last{};
    // Two colours, white for 0 and black for 1.
    bool blackOnWhite = false;
    // ILBM: the bitplanes behind the index bits of the decoder's bitmap, a
    // mask plane read as one more, and hold-and-modify (6 or 8 planes).
    unsigned planes = 0;
    bool mask = false;
    unsigned ham = 0;
    // JPEG 2000 of grey and alpha.
    bool greyWithAlpha = false;
    // Photo CD: rows turned upside down, a quarter turn (90: counter-
    // clockwise, 270: clockwise).
    bool flip = false;
    int turn = 0;
};

// ---- Sun raster ---------------------------------------------------------------
// The decoder takes a colour map of fewer than 2^depth colours only. It gets
// all but the last one, which goes into the bitmap's palette afterwards.
// It pads rows of 32 bits by the width's oddness as it does those of a byte
// a pixel, where the format pads none (four bytes a pixel are even): it
// gets a zero behind each row of an odd width (RLE data keeps its rows).
bool ViewRas(const CFile& f, CView& view, SAfter& after)
{
    uint8_t h[32];
    if (!f.Read(0, h, sizeof h) || BE32(h) != 0x59A66A95) return false;
    const uint32_t depth = BE32(h + 12), mapType = BE32(h + 24), mapLength = BE32(h + 28);
    const uint64_t width = BE32(h + 4), height = BE32(h + 8);
    if (depth == 32 && width % 2 == 1 && width <= 65535 && height <= 65535 && BE32(h + 20) != 2 &&
        (mapType == 0 || mapType == 2)) {
        const uint64_t start = sizeof h + (mapType == 2 ? mapLength : 0), row = 4 * width;
        if (!view.AddRange(0, start)) return false;
        for (uint64_t y = 0; y < height; ++y) {
            if (!view.AddRange(start + y * row, row)) return false;
            view.AddZeros(1);
        }
        return true;
    }
    if ((depth != 1 && depth != 8) || mapType != 1 || mapLength != 3u << depth) return false;
    const uint32_t n = 1u << depth;
    Bytes map(mapLength);
    if (!f.Read(sizeof h, map.data(), map.size())) return false;
    Bytes head(h, h + 28);
    PutBE32(head, 3 * (n - 1));
    for (uint32_t plane = 0; plane < 3; ++plane)
        head.insert(head.end(), map.begin() + plane * n, map.begin() + plane * n + (n - 1));
    after.last = RGBQUAD{map[3 * n - 1], map[2 * n - 1], map[n - 1], 0};
    after.lastIndex = n - 1;
    view.Add(std::move(head));
    return view.AddRange(sizeof h + mapLength, f.Size() - (sizeof h + mapLength));
}

// A picture of 1 bit without a colour map is black where a bit is set; the
// decoder gives it the grey ramp of deeper ones, white there.
bool RasMonoWithoutMap(const CFile& f)
{
    uint8_t h[32];
    return f.Read(0, h, sizeof h) && BE32(h) == 0x59A66A95 && BE32(h + 12) == 1 && BE32(h + 24) == 0;
}

// ---- BMP ----------------------------------------------------------------------

struct SMasks
{
    uint32_t r = 0, g = 0, b = 0, a = 0;
};

// A channel of a bit-field pixel: its mask, where it starts and its largest
// value. Every value is scaled to the whole range of the output's samples.
struct SChannel
{
    uint32_t mask = 0, shift = 0, max = 0;

    explicit SChannel(uint32_t m) : mask(m), shift(m ? uint32_t(__builtin_ctz(m)) : 0), max(m >> shift) {}
    uint32_t Scaled(uint32_t pixel, uint32_t top) const
    {
        return uint32_t((uint64_t((pixel & mask) >> shift) * top + max / 2) / max);
    }
};

uint32_t MaskBits(uint32_t mask) { return uint32_t(__builtin_popcount(mask)); }

// Why a set of masks is no picture (empty if it is one): each a run of
// bits within the pixel, none sharing a bit with another.
std::string MasksFault(const SMasks& m, uint32_t bpp)
{
    uint32_t seen = 0;
    for (const uint32_t mask : {m.r, m.g, m.b, m.a}) {
        const uint32_t run = mask ? mask >> __builtin_ctz(mask) : 0;
        if ((run & (run + 1)) != 0) return "a bit-field mask of bits apart";
        if (bpp == 16 && mask > 0xFFFF) return "a bit-field mask wider than its 16-bit pixel";
        if (seen & mask) return "bit-field masks that share bits";
        seen |= mask;
    }
    return {};
}

// A BMP's info header as the 40-byte one holds it, from whichever version
// the file has: the Windows headers (40 bytes, 52 and 56, version 4 and 5)
// and OS/2 2.x's (16 to 64 bytes, each field after the first four may be
// left out; its palette has entries of 4 bytes as Windows' does). Fields a
// header leaves out are zero. The masks of bit fields lie behind a 40-byte
// header, in the longer ones.
struct SBmpInfo
{
    uint32_t infoSize = 0;
    bool os2 = false;
    int32_t width = 0, height = 0;
    uint32_t planes = 0, bpp = 0, compression = 0, sizeImage = 0, xPerMetre = 0, yPerMetre = 0, colours = 0;
    uint64_t offBits = 0;
    // Bit fields (compression 3 or 6) and their masks.
    bool fields = false;
    SMasks m;
    // Behind the header (and the masks behind a 40-byte one).
    uint64_t paletteAt = 0;
};

constexpr uint32_t kBiRgb = 0, kBiRle8 = 1, kBiRle4 = 2, kBiBitFields = 3, kBiAlphaBitFields = 6;
// OS/2 2.x's own compressions.
constexpr uint32_t kOs2Huffman = 3, kOs2Rle24 = 4;

bool ReadBmpInfo(const CFile& f, SBmpInfo& b)
{
    uint8_t h[14 + 124] = {};
    if (!f.Read(0, h, 18) || h[0] != 'B' || h[1] != 'M') return false;
    b.infoSize = LE32(h + 14);
    const bool windows = b.infoSize == 40 || b.infoSize == 52 || b.infoSize == 56 || b.infoSize == 108 ||
                         b.infoSize == 124;
    b.os2 = !windows && b.infoSize >= 16 && b.infoSize <= 64 && b.infoSize % 2 == 0;
    if ((!windows && !b.os2) || !f.Read(0, h, 14 + b.infoSize)) return false;
    b.offBits = LE32(h + 10);
    b.width = int32_t(LE32(h + 18));
    b.height = int32_t(LE32(h + 22));
    b.planes = LE16(h + 26);
    b.bpp = LE16(h + 28);
    b.compression = LE32(h + 30);
    b.sizeImage = LE32(h + 34);
    b.xPerMetre = LE32(h + 38);
    b.yPerMetre = LE32(h + 42);
    b.colours = LE32(h + 46);
    b.paletteAt = 14 + b.infoSize;
    b.fields = !b.os2 && (b.compression == kBiBitFields || b.compression == kBiAlphaBitFields);
    if (b.fields && b.infoSize == 40) {
        uint8_t masks[16];
        const uint64_t bytes = b.compression == kBiAlphaBitFields ? 16 : 12;
        if (!f.Read(54, masks, bytes)) return false;
        b.m = {LE32(masks), LE32(masks + 4), LE32(masks + 8), bytes == 16 ? LE32(masks + 12) : 0};
        b.paletteAt += bytes;
    } else if (b.fields) {
        b.m = {LE32(h + 54), LE32(h + 58), LE32(h + 62), b.infoSize >= 56 ? LE32(h + 66) : 0};
    }
    // Masks of nothing are the defaults of the depth.
    if (b.fields && (b.m.r | b.m.g | b.m.b) == 0) b.m = {};
    if (b.m.r == 0 && b.m.g == 0 && b.m.b == 0) {
        if (b.bpp == 16) b.m = {0x7C00, 0x03E0, 0x001F, b.m.a};
        if (b.bpp == 32) b.m = {0xFF0000, 0xFF00, 0xFF, b.m.a};
    }
    return b.width > 0 && b.height != 0 && b.offBits >= b.paletteAt && b.offBits <= f.Size();
}

// Where the end-of-line that closes the last row of an RLE8 stream lies, or
// 0. The decoder takes one there for an error; it reads the stream without
// it up to the end-of-bitmap. The stream is walked as the decoder walks it.
uint64_t Rle8LastRowEnd(const CFile& f, uint64_t at, uint64_t rows)
{
    CReader r(f, at);
    uint64_t row = 0;
    for (;;) {
        uint8_t count, code;
        if (!r.Byte(count) || !r.Byte(code)) return 0;
        if (count != 0) continue;
        if (code == 0) {
            if (++row == rows) return r.Pos() - 2;
        } else if (code == 1) {
            return 0;
        } else if (code == 2) {
            uint8_t dx, dy;
            if (!r.Byte(dx) || !r.Byte(dy)) return 0;
            row += dy;
            if (row >= rows) return 0;
        } else {
            r.Skip(code + (code & 1u));
        }
    }
}

// The bytes of a row of bit-field pixels, and of all rows; 0 where the
// file does not hold them behind its offset.
uint64_t BmpPitch(const SBmpInfo& b) { return (uint64_t(b.width) * b.bpp + 31) / 32 * 4; }
uint64_t BmpRows(const SBmpInfo& b) { return b.height < 0 ? uint64_t(-int64_t(b.height)) : uint64_t(b.height); }
bool BmpHoldsRows(const CFile& f, const SBmpInfo& b)
{
    const uint64_t need = Mul(BmpPitch(b), BmpRows(b));
    return need <= f.Size() - b.offBits;
}

uint32_t BmpPixel(const uint8_t* row, uint64_t x, uint32_t bpp)
{
    return bpp == 16 ? LE16(row + x * 2) : LE32(row + x * 4);
}

// 16- and 32-bit pixels through masks the decoder cannot take (other than
// 5-6-5 and 5-5-5 in 16 bits, B, G, R, A bytes in 32) of 8 bits a channel
// or fewer, as 32-bit B, G, R, A rows in the file's row order: a picture
// without an alpha mask opaque, where the decoder would take the fourth
// byte for alpha. Empty if the file does not hold the rows.
Bytes ExpandMasked(const CFile& f, const SBmpInfo& b)
{
    if (!BmpHoldsRows(f, b)) return {};
    const uint64_t width = uint64_t(b.width), rows = BmpRows(b), pitch = BmpPitch(b);
    const SChannel ch[4] = {SChannel(b.m.b), SChannel(b.m.g), SChannel(b.m.r), SChannel(b.m.a)};
    Bytes out = Bytes(size_t(width * 4 * rows));
    Bytes row = Bytes(size_t(pitch));
    for (uint64_t y = 0; y < rows; ++y) {
        if (!f.Read(b.offBits + y * pitch, row.data(), pitch)) return {};
        uint8_t* o = out.data() + y * width * 4;
        for (uint64_t x = 0; x < width; ++x, o += 4) {
            const uint32_t p = BmpPixel(row.data(), x, b.bpp);
            for (int c = 0; c < 4; ++c) o[c] = ch[c].max == 0 ? (c == 3 ? 255 : 0) : uint8_t(ch[c].Scaled(p, 255));
        }
    }
    return out;
}

// Masks of more than 8 bits a channel (10-10-10-2, 11-11-10) keep them: the
// picture is read here into 16 bits a sample, RGB or RGBA where it has an
// alpha mask, each channel scaled to 0..65535.
FIBITMAP* ReadBmpDeep(const CFile& f, const SBmpInfo& b, int flags)
{
    const FREE_IMAGE_TYPE type = b.m.a ? FIT_RGBA16 : FIT_RGB16;
    const unsigned samples = b.m.a ? 4 : 3;
    const uint64_t rows = BmpRows(b), pitch = BmpPitch(b);
    if (rows > uint64_t(INT32_MAX)) return nullptr;
    if (flags & FIF_LOAD_NOPIXELS) return FreeImage_AllocateHeaderT(TRUE, type, b.width, int(rows), 8, 0, 0, 0);
    if (!BmpHoldsRows(f, b)) {
        MP_DecoderMessagesAdd("BMP: the rows run past the end of the file");
        return nullptr;
    }
    FIBITMAP* dib = FreeImage_AllocateT(type, b.width, int(rows));
    if (!dib) return nullptr;
    FreeImage_SetDotsPerMeterX(dib, b.xPerMetre);
    FreeImage_SetDotsPerMeterY(dib, b.yPerMetre);
    const SChannel ch[4] = {SChannel(b.m.r), SChannel(b.m.g), SChannel(b.m.b), SChannel(b.m.a)};
    Bytes row = Bytes(size_t(pitch));
    for (uint64_t y = 0; y < rows; ++y) {
        if (!f.Read(b.offBits + y * pitch, row.data(), pitch)) {
            FreeImage_Unload(dib);
            return nullptr;
        }
        // The bitmap's rows count from the bottom, as a BMP's do unless its
        // height is negative.
        auto* o = reinterpret_cast<uint16_t*>(FreeImage_GetScanLine(dib, int(b.height > 0 ? y : rows - 1 - y)));
        for (uint64_t x = 0; x < uint64_t(b.width); ++x, o += samples) {
            const uint32_t p = BmpPixel(row.data(), x, b.bpp);
            for (unsigned c = 0; c < samples; ++c) o[c] = ch[c].max == 0 ? 0 : uint16_t(ch[c].Scaled(p, 65535));
        }
    }
    return dib;
}

// How a BMP reaches the decoder: as it is, through a view, or read here
// (and `dib` is what was read).
enum class EBmp { eAsItIs, eView, eReadHere };

// A BMP with another info header than the 40-byte one the decoder reads
// (masks behind it where the decoder takes them, then the palette), an RLE8
// stream without the end-of-line that closes its last row, bit fields the
// decoder misreads. OS/2 2.x's Huffman and RLE24 compressions are refused
// with their names.
EBmp ViewBmp(const CFile& f, int flags, CView& view, FIBITMAP*& dib)
{
    SBmpInfo b;
    if (!ReadBmpInfo(f, b)) return EBmp::eAsItIs;
    const uint64_t rows = BmpRows(b);
    const bool headerOnly = (flags & FIF_LOAD_NOPIXELS) != 0;
    const auto refuse = [&](const std::string& why) {
        MP_DecoderMessagesAdd(("BMP: " + why).c_str());
        dib = nullptr;
        return EBmp::eReadHere;
    };
    if (b.os2 && (b.compression == kOs2Huffman || b.compression == kOs2Rle24))
        return refuse(std::string("OS/2 ") + (b.compression == kOs2Huffman ? "Huffman 1D" : "RLE24") +
                      " compression, which is not read");

    uint32_t outBpp = b.bpp, outCompression = b.compression;
    bool masks = false, expand = false;
    switch (b.compression) {
    case kBiRgb:
        if (b.bpp != 1 && b.bpp != 4 && b.bpp != 8 && b.bpp != 16 && b.bpp != 24 && b.bpp != 32)
            return EBmp::eAsItIs;
        break;
    case kBiRle8:
    case kBiRle4:
        if (b.bpp != (b.compression == kBiRle8 ? 8u : 4u) || b.height < 0) return EBmp::eAsItIs;
        break;
    case kBiBitFields:
    case kBiAlphaBitFields: {
        if (b.os2 || (b.bpp != 16 && b.bpp != 32)) return EBmp::eAsItIs;
        if (const std::string fault = MasksFault(b.m, b.bpp); !fault.empty()) return refuse(fault);
        const SMasks& m = b.m;
        if (std::max({MaskBits(m.r), MaskBits(m.g), MaskBits(m.b), MaskBits(m.a)}) > 8) {
            dib = ReadBmpDeep(f, b, flags);
            return EBmp::eReadHere;
        }
        const bool rgb565 = m.r == 0xF800 && m.g == 0x07E0 && m.b == 0x001F;
        const bool rgb555 = m.r == 0x7C00 && m.g == 0x03E0 && m.b == 0x001F;
        if ((b.bpp == 16 && m.a == 0 && (rgb565 || rgb555)) ||
            (b.bpp == 32 && m.r == 0xFF0000 && m.g == 0xFF00 && m.b == 0xFF && m.a == 0xFF000000u)) {
            outCompression = kBiBitFields;
            masks = true;
        } else {
            outBpp = 32;
            outCompression = kBiRgb;
            expand = true;
        }
        break;
    }
    default: return EBmp::eAsItIs;
    }

    const uint64_t rleEnd =
        b.compression == kBiRle8 && b.bpp == 8 && !headerOnly ? Rle8LastRowEnd(f, b.offBits, rows) : 0;
    // A 40-byte header the decoder reads as it is, but for the forms above
    // (and alpha bit fields, whose compression it does not know).
    const bool asWritten = b.infoSize == 40 && !expand && b.compression != kBiAlphaBitFields;
    if (asWritten && rleEnd == 0) return EBmp::eAsItIs;
    const uint64_t dataEnd = rleEnd ? rleEnd : f.Size();
    if (asWritten) {
        if (!view.AddRange(0, dataEnd)) return EBmp::eAsItIs;
        view.Add({0, 1});
        return EBmp::eView;
    }

    Bytes palette;
    uint32_t colours = 0;
    if (b.bpp <= 8) {
        colours = b.colours;
        if (colours == 0 || colours > (1u << b.bpp)) colours = 1u << b.bpp;
        palette.resize(size_t(colours) * 4);
        if (!f.Read(b.paletteAt, palette.data(), palette.size())) return EBmp::eAsItIs;
    }
    Bytes pixels;
    if (expand && !headerOnly) {
        pixels = ExpandMasked(f, b);
        if (pixels.empty()) return EBmp::eAsItIs;
    }

    const uint32_t offset = 14 + 40 + (masks ? 12 : 0) + uint32_t(palette.size());
    const uint64_t dataBytes = expand ? pixels.size() : dataEnd - b.offBits;
    const uint64_t total = offset + dataBytes + (rleEnd ? 2 : 0);
    Bytes head;
    head.reserve(offset);
    head.push_back('B');
    head.push_back('M');
    PutLE32(head, uint32_t(std::min<uint64_t>(total, UINT32_MAX)));
    PutLE32(head, 0);
    PutLE32(head, offset);
    PutLE32(head, 40);
    PutLE32(head, uint32_t(b.width));
    PutLE32(head, uint32_t(b.height));
    PutLE16(head, b.planes);
    PutLE16(head, outBpp);
    PutLE32(head, outCompression);
    PutLE32(head, expand ? uint32_t(std::min<uint64_t>(dataBytes, UINT32_MAX)) : b.sizeImage);
    PutLE32(head, b.xPerMetre);
    PutLE32(head, b.yPerMetre);
    PutLE32(head, colours);
    PutLE32(head, 0);
    if (masks) {
        PutLE32(head, b.m.r);
        PutLE32(head, b.m.g);
        PutLE32(head, b.m.b);
    }
    head.insert(head.end(), palette.begin(), palette.end());
    view.Add(std::move(head));
    if (expand) {
        view.Add(std::move(pixels));
        return EBmp::eView;
    }
    if (!view.AddRange(b.offBits, dataEnd - b.offBits)) return EBmp::eAsItIs;
    if (rleEnd) view.Add({0, 1});
    return EBmp::eView;
}

// ---- JNG and MNG -----------------------------------------------------------------
// The reader copies 6 bytes of every bKGD chunk it walks, the colour form,
// and 8 of every pHYs. A grey JNG's bKGD holds 2 bytes, its grey level: the
// reader gets it widened to that level as red, green and blue (the chunk
// only names a background colour). An MNG's own (not a JNG's inside it)
// may be empty, as may its pHYs, to cancel an earlier one: the reader gets
// them left out (it would read the bytes of the chunk before). A chunk
// whose CRC is wrong stays: the reader stops at it before it reads it.

void PutChunk(Bytes& b, const char* name, const uint8_t* data, uint32_t length)
{
    PutBE32(b, length);
    const size_t at = b.size();
    b.insert(b.end(), name, name + 4);
    b.insert(b.end(), data, data + length);
    PutBE32(b, FreeImage_ZLibCRC32(0, b.data() + at, length + 4));
}

bool ViewMng(const CFile& f, CView& view)
{
    static const uint8_t kMng[8] = {0x8A, 'M', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A};
    static const uint8_t kJng[8] = {0x8B, 'J', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A};
    uint8_t sig[8];
    if (!f.Read(0, sig, sizeof sig)) return false;
    const bool jng = std::memcmp(sig, kJng, sizeof sig) == 0;
    if (!jng && std::memcmp(sig, kMng, sizeof sig) != 0) return false;
    bool inJng = jng, changed = false;
    uint64_t copied = 0;
    for (uint64_t at = sizeof sig;;) {
        uint8_t c[8];
        if (!f.Read(at, c, sizeof c)) break;
        const uint64_t length = BE32(c), end = at + 12 + length;
        if (end > f.Size()) break;
        if (std::memcmp(c + 4, "JHDR", 4) == 0) inJng = true;
        // Name and CRC of an empty chunk.
        uint8_t e[8];
        if (!inJng && length == 0 && (std::memcmp(c + 4, "pHYs", 4) == 0 || std::memcmp(c + 4, "bKGD", 4) == 0) &&
            f.Read(at + 4, e, sizeof e) && FreeImage_ZLibCRC32(0, e, 4) == BE32(e + 4)) {
            if (!view.AddRange(copied, at - copied)) return false;
            copied = end;
            changed = true;
        }
        // Name, grey level and CRC.
        uint8_t b[10];
        if (inJng && length == 2 && std::memcmp(c + 4, "bKGD", 4) == 0 && f.Read(at + 4, b, sizeof b) &&
            FreeImage_ZLibCRC32(0, b, 6) == BE32(b + 6)) {
            const uint8_t rgb[6] = {b[4], b[5], b[4], b[5], b[4], b[5]};
            Bytes widenedChunk;
            PutChunk(widenedChunk, "bKGD", rgb, sizeof rgb);
            if (!view.AddRange(copied, at - copied)) return false;
            view.Add(std::move(widenedChunk));
            copied = end;
            changed = true;
        }
        // The reader ends at the picture: an MNG's PNG goes to libpng whole.
        if (std::memcmp(c + 4, "IHDR", 4) == 0 || std::memcmp(c + 4, "IEND", 4) == 0 ||
            std::memcmp(c + 4, "MEND", 4) == 0)
            break;
        at = end;
    }
    if (!changed) return false;
    return view.AddRange(copied, f.Size() - copied);
}

// ---- PSD ------------------------------------------------------------------------
// The decoder reads an image resource's data at its length made even, the
// last one's too: where the section ends without the pad byte of that
// one's odd length, it gets the section one byte longer, with the pad. It
// takes the colour table of an indexed picture only beside the count of
// its colours (resource 1046, which not every writer adds; the format's
// table holds 256): without it it gives a grey ramp and says so. Such a
// picture gets the count appended to its resources.

bool ViewPsd(const CFile& f, CView& view)
{
    uint8_t h[30];
    if (!f.Read(0, h, sizeof h) || std::memcmp(h, "8BPS", 4) != 0) return false;
    const uint64_t lengthAt = sizeof h + uint64_t(BE32(h + 26));
    uint8_t b[7];
    if (!f.Read(lengthAt, b, 4)) return false;
    const uint64_t start = lengthAt + 4, total = BE32(b);
    if (total > uint64_t(INT32_MAX) || start + total > f.Size()) return false;
    bool pad = false, count = false;
    for (uint64_t n = 0; n + 4 <= total;) {
        if (!f.Read(start + n, b, 4)) return false;
        n += 4;
        if (std::memcmp(b, "8BIM", 4) != 0) continue;
        if (!f.Read(start + n, b, 3)) return false;
        count = count || BE16(b) == 1046;
        n += 3 + b[2] + (b[2] % 2 == 0 ? 1 : 0);
        if (n + 4 > total || !f.Read(start + n, b, 4)) return false;
        n += 4;
        const uint64_t length = BE32(b);
        pad = (length & 1) && n + length == total;
        n += length + (length & 1);
    }
    // Indexed, with the format's table of 256 colours.
    const bool addCount = BE16(h + 24) == 2 && BE32(h + 26) == 768 && !count;
    if (!pad && !addCount) return false;
    static const uint8_t kCount[14] = {'8', 'B', 'I', 'M', 0x04, 0x16, 0, 0, 0, 0, 0, 2, 1, 0};
    Bytes longer, behind;
    if (pad) behind.push_back(0);
    if (addCount) behind.insert(behind.end(), kCount, kCount + sizeof kCount);
    PutBE32(longer, uint32_t(total + behind.size()));
    if (!view.AddRange(0, lengthAt)) return false;
    view.Add(std::move(longer));
    if (!view.AddRange(start, total)) return false;
    view.Add(std::move(behind));
    return view.AddRange(start + total, f.Size() - (start + total));
}

// ---- DDS ------------------------------------------------------------------------
// The block decoders (DXT1, DXT3, DXT5) cut the picture to whole blocks of 4
// x 4 pixels and read each row of blocks at that width, so that a width cut
// short reads every row but the first from the wrong place. The format
// stores whole blocks: they get the size rounded up to them, and the
// picture is cut to its own size afterwards.

bool ViewDds(const CFile& f, int flags, CView& view, SAfter& after)
{
    uint8_t h[128];
    if ((flags & FIF_LOAD_NOPIXELS) || !f.Read(0, h, sizeof h) || std::memcmp(h, "DDS ", 4) != 0 ||
        LE32(h + 4) != 124)
        return false;
    const uint32_t formatFlags = LE32(h + 80);
    if ((formatFlags & 0x40) || !(formatFlags & 0x4)) return false;
    if (std::memcmp(h + 84, "DXT1", 4) != 0 && std::memcmp(h + 84, "DXT3", 4) != 0 &&
        std::memcmp(h + 84, "DXT5", 4) != 0)
        return false;
    const uint32_t height = LE32(h + 12), width = LE32(h + 16);
    if (width == 0 || height == 0 || width > 65536 || height > 65536 || (width % 4 == 0 && height % 4 == 0))
        return false;
    after.width = width;
    after.height = height;
    Bytes head(h, h + sizeof h);
    head[12] = head[13] = head[14] = head[15] = 0;
    head[16] = head[17] = head[18] = head[19] = 0;
    const uint32_t rounded[2] = {(height + 3) & ~3u, (width + 3) & ~3u};
    for (int i = 0; i < 2; ++i)
        for (int b = 0; b < 4; ++b) head[size_t(12 + 4 * i + b)] = uint8_t(rounded[i] >> (8 * b));
    view.Add(std::move(head));
    return view.AddRange(sizeof h, f.Size() - sizeof h);
}

// ---- PCX ------------------------------------------------------------------------
// The reader of four bit planes packs two pixels a byte and leaves out the
// last pixel of an odd width. The planes' lines hold it (and one more):
// the reader gets the width one pixel wider, the picture is cut back.
// Uncompressed lines of one plane or four the readers take for one byte
// read and skip the line's length less one byte behind each (the reader of
// three planes does not): they get those bytes as zeros behind each line.

bool ViewPcx(const CFile& f, int flags, CView& view, SAfter& after)
{
    uint8_t h[128];
    if ((flags & FIF_LOAD_NOPIXELS) || !f.Read(0, h, sizeof h) || h[0] != 0x0A || h[1] > 5) return false;
    const uint32_t left = LE16(h + 4), top = LE16(h + 6), right = LE16(h + 8), bottom = LE16(h + 10);
    if (left >= right || top >= bottom || right == 0xFFFF) return false;
    const uint32_t width = right - left + 1, height = bottom - top + 1, lineBytes = uint32_t(LE16(h + 66)) * h[65];
    const bool planes = h[3] == 1 && h[65] == 4;
    const bool odd = planes && width % 2 == 1 && uint32_t(LE16(h + 66)) * 8 >= width + 1;
    const bool raw = h[2] == 0 && lineBytes > 0 && (planes || (h[65] == 1 && (h[3] == 1 || h[3] == 8)));
    if (!odd && !raw) return false;
    Bytes head(h, h + sizeof h);
    if (odd) {
        after.width = width;
        after.height = height;
        head[8] = uint8_t(right + 1);
        head[9] = uint8_t((right + 1) >> 8);
    }
    view.Add(std::move(head));
    if (!raw) return view.AddRange(sizeof h, f.Size() - sizeof h);
    uint64_t at = sizeof h;
    for (uint32_t y = 0; y < height; ++y, at += lineBytes) {
        if (!view.AddRange(at, lineBytes)) return false;
        view.AddZeros(lineBytes - 1);
    }
    // The palette of 256 colours lies at the end, where the reader seeks.
    return view.AddRange(at, f.Size() - at);
}

// FreeImage's decoder takes 1 or 8 bits a plane only: a plane of 4 bits,
// two pixels a byte in the 16 colours of the header, it refuses. It is read
// here into 4 bits. Each line is a run-length stream of its own: a byte
// with the two top bits set repeats the next (a count of 0 as the
// decoder's 256), cut at the end of the line. The header alone the decoder
// reads as that of four planes of a bit (4 bits a pixel too, the same
// colours).
FIBITMAP* ReadPcxPacked(const CFile& f, int flags, bool& packed)
{
    uint8_t h[128];
    packed = f.Read(0, h, sizeof h) && h[0] == 0x0A && h[2] <= 1 && h[3] == 4 && h[65] == 1;
    if (!packed) return nullptr;
    if (flags & FIF_LOAD_NOPIXELS) {
        CView view(f);
        Bytes head(h, h + sizeof h);
        head[3] = 1;
        head[65] = 4;
        view.Add(std::move(head));
        return view.AddRange(sizeof h, f.Size() - sizeof h) ? view.Load(FIF_PCX, flags) : nullptr;
    }
    const uint32_t left = LE16(h + 4), top = LE16(h + 6), right = LE16(h + 8), bottom = LE16(h + 10);
    const uint32_t lineBytes = LE16(h + 66);
    if (left >= right || top >= bottom) return nullptr;
    const unsigned width = right - left + 1, height = bottom - top + 1;
    if (uint64_t(lineBytes) * 2 < width) {
        MP_DecoderMessagesAdd(("PCX: lines of " + std::to_string(lineBytes) + " bytes hold no " +
                               std::to_string(width) + " pixels").c_str());
        return nullptr;
    }
    FIBITMAP* dib = FreeImage_Allocate(int(width), int(height), 4);
    if (!dib) return nullptr;
    RGBQUAD* palette = FreeImage_GetPalette(dib);
    for (unsigned i = 0; i < 16; ++i) palette[i] = RGBQUAD{h[16 + 3 * i + 2], h[16 + 3 * i + 1], h[16 + 3 * i], 0};
    CReader r(f, sizeof h);
    std::vector<uint8_t> line(lineBytes);
    for (unsigned y = 0; y < height; ++y) {
        for (uint32_t x = 0; x < lineBytes;) {
            uint8_t b = 0, value = 0;
            bool ok = r.Byte(b);
            uint32_t count = 1;
            if (ok && h[2] == 1 && (b & 0xC0) == 0xC0) {
                count = (b & 0x3F) == 0 ? 256 : b & 0x3F;
                ok = r.Byte(value);
            } else {
                value = b;
            }
            if (!ok) {
                MP_DecoderMessagesAdd(("PCX: line " + std::to_string(y) + " runs past the end of the file").c_str());
                FreeImage_Unload(dib);
                return nullptr;
            }
            for (; count > 0 && x < lineBytes; --count) line[x++] = value;
        }
        std::memcpy(FreeImage_GetScanLine(dib, int(height - 1 - y)), line.data(), (width + 1) / 2);
    }
    return dib;
}

// ---- Plain PBM --------------------------------------------------------------------
// The pixels of a plain PBM (P1) are the digits 0 and 1, white space
// between them allowed but not needed (netpbm writes them without). The
// reader takes every run of digits for one number: it gets such a file as
// the raw bitmap (P4) of the same pixels.

bool ViewPlainPbm(const CFile& f, int flags, CView& view)
{
    uint8_t magic[2];
    if ((flags & FIF_LOAD_NOPIXELS) || !f.Read(0, magic, 2) || magic[0] != 'P' || magic[1] != '1') return false;
    CReader r(f, 2);
    uint8_t c = 0;
    // The next character that is no comment (up to its line's end).
    const auto next = [&]() {
        if (!r.Byte(c)) return false;
        if (c == '#')
            while (c != '\n' && c != '\r')
                if (!r.Byte(c)) return false;
        return true;
    };
    const auto blank = [](uint8_t b) {
        return b == ' ' || b == '\t' || b == '\n' || b == '\r' || b == '\v' || b == '\f';
    };
    uint64_t size[2] = {0, 0};
    for (uint64_t& v : size) {
        do {
            if (!next()) return false;
        } while (blank(c));
        if (c < '0' || c > '9') return false;
        while (c >= '0' && c <= '9') {
            v = v * 10 + uint64_t(c - '0');
            if (v > 1000000 || !next()) return false;
        }
    }
    const uint64_t width = size[0], height = size[1], rowBytes = (width + 7) / 8;
    // Each pixel takes a character of the file.
    if (width == 0 || height == 0 || width * height > f.Size()) return false;
    Bytes bits(size_t(rowBytes * height), 0);
    bool joined = false, digit = false;
    for (uint64_t i = 0; i < width * height;) {
        if (!next()) return false;
        if (blank(c)) {
            digit = false;
            continue;
        }
        if (c != '0' && c != '1') return false;
        joined = joined || digit;
        digit = true;
        if (c == '1') bits[size_t(i / width * rowBytes + i % width / 8)] |= uint8_t(0x80 >> (i % width % 8));
        ++i;
    }
    // Digits with white space between them the reader reads itself.
    if (!joined) return false;
    const std::string head = "P4\n" + std::to_string(width) + " " + std::to_string(height) + "\n";
    view.Add(Bytes(head.begin(), head.end()));
    view.Add(std::move(bits));
    return true;
}

// ---- XPM ------------------------------------------------------------------------
// X11 colour names are matched without regard to case and white space:
// "light gray" is LightGray. The reader takes a colour name up to the next
// key and looks it up with its white space left as holes in its copy
// (refused beforehand for that): each such name it gets without its white
// space, where that is a name it knows.

// Whether FreeImage's lookup knows the name. Past its table it takes any
// name that begins with grey or gray for a level of grey, black where no
// number follows; X11 has gray0 to gray100.
bool KnownX11Name(const std::string& name)
{
    BYTE r, g, b;
    if (name.size() >= 63 || !FreeImage_LookupX11Color(name.c_str(), &r, &g, &b)) return false;
    if (name.size() < 4 || (strncasecmp(name.c_str(), "gray", 4) != 0 && strncasecmp(name.c_str(), "grey", 4) != 0))
        return true;
    const std::string level = name.substr(4);
    if (level.empty()) return true;
    if (level.size() > 3 || !std::all_of(level.begin(), level.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return false;
    return std::stoi(level) <= 100;
}

bool XpmKey(const std::string& word)
{
    return word == "c" || word == "m" || word == "s" || word == "g4" || word == "g";
}

// The strings of the info and of the colour table, as the reader finds
// them (from one quote to the next): those whose colour name changes get
// it without its white space, the rest of the file follows as it stands.
bool ViewXpm(const CFile& f, CView& view)
{
    CReader r(f, 0);
    uint8_t c = 0;
    const auto find = [&](uint8_t want) {
        while (r.Byte(c))
            if (c == want) return true;
        return false;
    };
    // The string behind the next quote; `start` is its first character.
    const auto next = [&](std::string& out, uint64_t& start) {
        out.clear();
        if (!find('"')) return false;
        start = r.Pos();
        while (r.Byte(c)) {
            if (c == '"') return true;
            out.push_back(char(c));
        }
        return false;
    };
    std::string info;
    uint64_t start = 0;
    if (!find('{') || !next(info, start)) return false;
    int width = 0, height = 0, colours = 0, cpp = 0;
    if (std::sscanf(info.c_str(), "%d %d %d %d", &width, &height, &colours, &cpp) != 4 || width <= 0 ||
        height <= 0 || colours <= 0 || cpp <= 0)
        return false;
    uint64_t copied = 0;
    std::string colour;
    for (int i = 0; i < colours; ++i) {
        if (!next(colour, start)) return false;
        // The reader's copy ends at a zero byte; such a string stays.
        if (colour.find('\0') != std::string::npos) continue;
        const std::string read = MP_XpmColourAsRead(colour, cpp);
        if (read == colour) continue;
        if (!view.AddRange(copied, start - copied)) return false;
        view.Add(Bytes(read.begin(), read.end()));
        copied = start + colour.size();
    }
    return copied > 0 && view.AddRange(copied, f.Size() - copied);
}

// ---- SGI of 16 bits -----------------------------------------------------------
// FreeImage's decoder refuses samples of 16 bits; they are read here, into
// a bitmap of 16 bits a sample as the decoder's of 8 bits: grey, grey and
// alpha as RGBA, RGB, RGBA. Verbatim rows lie channel after channel, bottom
// row first; RLE rows where the tables of offsets and lengths put them, as
// words: a count in the low 7 bits, copied words behind it if the 8th bit
// is set, else one word repeated, up to a count of 0 or the row's end. A
// row that does not give its width, or gives more, is a damaged file.

FIBITMAP* ReadSgi16(const CFile& f, bool& sgi16)
{
    uint8_t h[108];
    sgi16 = f.Read(0, h, sizeof h) && BE16(h) == 474 && h[3] == 2 && BE32(h + 104) == 0;
    if (!sgi16) return nullptr;
    const bool rle = h[2] == 1;
    const uint32_t dimension = BE16(h + 4);
    const unsigned width = BE16(h + 6), height = dimension < 2 ? 1 : BE16(h + 8);
    const unsigned channels = dimension < 3 ? 1 : BE16(h + 10);
    if (width == 0 || height == 0 || channels < 1 || channels > 4) {
        MP_DecoderMessagesAdd("SGI: a picture of 16 bits without its size or channels");
        return nullptr;
    }
    const FREE_IMAGE_TYPE type = channels == 1 ? FIT_UINT16 : channels == 3 ? FIT_RGB16 : FIT_RGBA16;
    // Decoded whole for the header too, as FreeImage decodes its SGI files.
    FIBITMAP* dib = FreeImage_AllocateT(type, int(width), int(height));
    if (!dib) return nullptr;
    // Grey and alpha go to red and alpha, the grey copied afterwards.
    static const unsigned kPlace[4][4] = {{0}, {0, 3}, {0, 1, 2}, {0, 1, 2, 3}};
    const unsigned stride = channels == 1 ? 1 : channels == 3 ? 3 : 4;
    const uint64_t rows = uint64_t(height) * channels;
    std::vector<uint8_t> tables;
    if (rle) {
        tables.resize(size_t(rows * 8));
        if (!f.Read(512, tables.data(), tables.size())) {
            MP_DecoderMessagesAdd("SGI: the RLE row tables run past the end of the file");
            FreeImage_Unload(dib);
            return nullptr;
        }
    }
    std::vector<uint16_t> row(width);
    std::vector<uint8_t> raw(size_t(width) * 2);
    for (unsigned z = 0; z < channels; ++z) {
        for (unsigned y = 0; y < height; ++y) {
            const uint64_t index = uint64_t(z) * height + y;
            std::string fault;
            if (!rle) {
                if (!f.Read(512 + index * width * 2, raw.data(), raw.size())) fault = "runs past the end of the file";
                for (unsigned x = 0; x < width && fault.empty(); ++x) row[x] = BE16(&raw[size_t(2 * x)]);
            } else {
                CReader r(f, BE32(&tables[size_t(index * 4)]));
                unsigned x = 0;
                const auto word = [&](uint16_t& w) {
                    uint8_t a, b;
                    if (!r.Byte(a) || !r.Byte(b)) return false;
                    w = uint16_t(a << 8 | b);
                    return true;
                };
                // The closing count of 0 is not needed behind a whole row.
                for (uint16_t w = 0; fault.empty() && x < width;) {
                    if (!word(w)) {
                        fault = "runs past the end of the file";
                        break;
                    }
                    const unsigned count = w & 0x7F;
                    if (count == 0) break;
                    if (count > width - x) {
                        fault = "gives more than its " + std::to_string(width) + " samples";
                        break;
                    }
                    uint16_t repeated = 0;
                    if (!(w & 0x80) && !word(repeated)) fault = "runs past the end of the file";
                    for (unsigned i = 0; i < count && fault.empty(); ++i) {
                        if (!(w & 0x80)) row[x + i] = repeated;
                        else if (!word(row[x + i])) fault = "runs past the end of the file";
                    }
                    x += count;
                }
                if (fault.empty() && x < width)
                    fault = "gives " + std::to_string(x) + " of its " + std::to_string(width) + " samples";
            }
            if (!fault.empty()) {
                const std::string where = "SGI: row " + std::to_string(y) + " of channel " + std::to_string(z);
                MP_DecoderMessagesAdd((where + " " + fault).c_str());
                FreeImage_Unload(dib);
                return nullptr;
            }
            auto* line = reinterpret_cast<uint16_t*>(FreeImage_GetScanLine(dib, int(y)));
            for (unsigned x = 0; x < width; ++x) line[x * stride + kPlace[channels - 1][z]] = row[x];
        }
    }
    if (channels == 2)
        for (unsigned y = 0; y < height; ++y) {
            auto* line = reinterpret_cast<uint16_t*>(FreeImage_GetScanLine(dib, int(y)));
            for (unsigned x = 0; x < width; ++x) line[x * 4 + 1] = line[x * 4 + 2] = line[x * 4];
        }
    return dib;
}

// ---- SGI of 8 bits ----------------------------------------------------------------
// The RLE rows of bytes where the offset table puts them: each gives the
// width's samples, packets of a count in the low 7 bits (copied bytes
// behind it if the 8th bit is set, else one byte repeated) up to a count
// of 0 or the row's end. The decoder reads on past a count of 0 and cuts a
// packet at the row's end, so that a damaged table makes a picture of
// whatever the offsets point at (the header, the tables): such a row, as
// one that runs past the end of the file, is named among the decoder
// messages. FreeImage's decoder reads the rest.
bool SgiRowsDamaged(const CFile& f)
{
    uint8_t h[108];
    if (!f.Read(0, h, sizeof h) || BE16(h) != 474 || h[2] != 1 || h[3] != 1) return false;
    const uint32_t dimension = BE16(h + 4);
    const uint64_t width = BE16(h + 6), height = dimension < 2 ? 1 : BE16(h + 8);
    const uint64_t channels = dimension < 3 ? 1 : BE16(h + 10), rows = height * channels;
    if (width == 0 || rows == 0 || channels > 4 || rows * 4 > f.Size()) return false;
    std::vector<uint8_t> offsets(size_t(rows * 4));
    if (!f.Read(512, offsets.data(), offsets.size())) return false;
    for (uint64_t i = 0; i < rows; ++i) {
        CReader r(f, BE32(&offsets[size_t(i * 4)]));
        uint64_t x = 0;
        std::string fault;
        while (x < width) {
            uint8_t c;
            if (!r.Byte(c)) {
                fault = "runs past the end of the file";
                break;
            }
            const uint64_t count = c & 0x7F;
            if (count == 0) break;
            if (count > width - x) {
                fault = "gives more than its " + std::to_string(width) + " samples";
                break;
            }
            r.Skip((c & 0x80) ? count : 1);
            if (r.Pos() > f.Size()) {
                fault = "runs past the end of the file";
                break;
            }
            x += count;
        }
        if (fault.empty() && x < width)
            fault = "gives " + std::to_string(x) + " of its " + std::to_string(width) + " samples";
        if (!fault.empty()) {
            const std::string row = std::to_string(i % height), channel = std::to_string(i / height);
            MP_DecoderMessagesAdd(("SGI: row " + row + " of channel " + channel + " " + fault).c_str());
            return true;
        }
    }
    return false;
}

// ---- TGA of grey and alpha ------------------------------------------------------
// FreeImage's decoder reads pixels of 16 bits as colour (5 bits a
// component) only: a grey picture of 16 bits (type 3, RLE 11), a byte of
// grey and one of alpha a pixel, it refuses whole. It is read here into 32
// bits, the grey as red, green and blue, as the decoder's other grey and
// alpha pictures come out; the header alone the decoder reads as that of
// 32-bit colour. RLE packets may run on from one row into the next; one
// past the end of the picture is a damaged file.

FIBITMAP* ReadTgaGreyAlpha(const CFile& f, int flags, bool& greyAlpha)
{
    uint8_t h[18];
    greyAlpha = f.Read(0, h, sizeof h) && (h[2] == 3 || h[2] == 11) && h[16] == 16 && h[1] <= 1;
    if (!greyAlpha) return nullptr;
    if (flags & FIF_LOAD_NOPIXELS) {
        CView view(f);
        Bytes head(h, h + sizeof h);
        head[2] = 2;
        head[16] = 32;
        view.Add(std::move(head));
        return view.AddRange(sizeof h, f.Size() - sizeof h) ? view.Load(FIF_TARGA, flags) : nullptr;
    }
    const unsigned width = LE16(h + 12), height = LE16(h + 14);
    const uint64_t start = 18 + uint64_t(h[0]) + (h[1] == 1 ? uint64_t(LE16(h + 5)) * ((h[7] + 7) / 8) : 0);
    const uint64_t pixels = uint64_t(width) * height;
    if (pixels == 0) return nullptr;
    FIBITMAP* dib = FreeImage_Allocate(int(width), int(height), 32, FI_RGBA_RED_MASK, FI_RGBA_GREEN_MASK,
                                       FI_RGBA_BLUE_MASK);
    if (!dib) return nullptr;
    // Rows from the bottom unless the descriptor says the top, pixels from
    // the left unless it says the right.
    const bool topDown = (h[17] & 0x20) != 0, rightToLeft = (h[17] & 0x10) != 0;
    const auto put = [&](uint64_t i, const uint8_t* p) {
        const unsigned y = unsigned(i / width), x = unsigned(i % width);
        BYTE* o = FreeImage_GetScanLine(dib, int(topDown ? height - 1 - y : y)) +
                  4 * size_t(rightToLeft ? width - 1 - x : x);
        o[FI_RGBA_RED] = o[FI_RGBA_GREEN] = o[FI_RGBA_BLUE] = p[0];
        o[FI_RGBA_ALPHA] = p[1];
    };
    std::string fault;
    CReader r(f, start);
    for (uint64_t done = 0; done < pixels && fault.empty();) {
        uint8_t b = 0, p[2] = {0, 0};
        uint64_t count = 1;
        bool run = false;
        if (h[2] == 11) {
            if (!r.Byte(b)) {
                fault = "the picture runs past the end of the file";
                break;
            }
            count = uint64_t(b & 0x7F) + 1;
            run = (b & 0x80) != 0;
            if (count > pixels - done) {
                fault = "an RLE packet of " + std::to_string(count) + " pixels runs past the end of the picture";
                break;
            }
        }
        for (uint64_t i = 0; i < count; ++i, ++done) {
            if ((i == 0 || !run) && (!r.Byte(p[0]) || !r.Byte(p[1]))) {
                fault = "the picture runs past the end of the file";
                break;
            }
            put(done, p);
        }
    }
    if (!fault.empty()) {
        MP_DecoderMessagesAdd(("TARGA: " + fault).c_str());
        FreeImage_Unload(dib);
        return nullptr;
    }
    return dib;
}

// ---- ILBM -----------------------------------------------------------------------
// The decoder reads a mask plane (a stencil behind the bitplanes of each
// row) as one more bitplane: every pixel the mask keeps gets an index past
// the colour map, black. It knows nothing of hold-and-modify (CAMG), whose
// pixels either take a colour of the map or change one component of the
// pixel on their left; it gives their codes as indices. Both are put right
// in its bitmap: the map repeated for the mask's bit, the codes turned into
// colours.

bool IlbmMisread(const CFile& f, SAfter& after)
{
    uint8_t h[20];
    if (!f.Read(0, h, 12) || std::memcmp(h, "FORM", 4) != 0 || std::memcmp(h + 8, "ILBM", 4) != 0) return false;
    for (uint64_t at = 12; f.Read(at, h, 8);) {
        const uint64_t length = BE32(h + 4), data = at + 8;
        if (std::memcmp(h, "BMHD", 4) == 0 && length >= 20 && f.Read(data, h, 20)) {
            after.planes = h[8];
            after.mask = h[9] == 1;
        } else if (std::memcmp(h, "CAMG", 4) == 0 && length >= 4 && f.Read(data, h, 4)) {
            after.ham = (BE32(h) & 0x800) != 0 ? 1 : 0;
        } else if (std::memcmp(h, "BODY", 4) == 0) {
            break;
        }
        at = data + length + (length & 1);
    }
    if (after.ham) after.ham = after.planes == 6 || after.planes == 8 ? after.planes : 0;
    // The decoder's bitmap holds 8 bits of index.
    if (after.planes + (after.mask ? 1 : 0) > 8) after.mask = false;
    return after.mask || after.ham;
}

// The colours of hold-and-modify codes of `planes` bits: the top two say
// whether the rest names a colour of the map or the new blue, red or green.
FIBITMAP* HoldAndModify(FIBITMAP* dib, unsigned planes)
{
    const RGBQUAD* palette = FreeImage_GetPalette(dib);
    if (FreeImage_GetBPP(dib) != 8 || !palette) return dib;
    const unsigned width = FreeImage_GetWidth(dib), height = FreeImage_GetHeight(dib);
    FIBITMAP* out = FreeImage_Allocate(int(width), int(height), 24, FI_RGBA_RED_MASK, FI_RGBA_GREEN_MASK,
                                       FI_RGBA_BLUE_MASK);
    if (!out) {
        FreeImage_Unload(dib);
        return nullptr;
    }
    const unsigned valueBits = planes - 2, codeMask = (1u << planes) - 1;
    const auto widen = [valueBits](unsigned v) {
        return BYTE(valueBits == 4 ? v * 17 : (v << 2) | (v >> 4));
    };
    for (unsigned y = 0; y < height; ++y) {
        const BYTE* in = FreeImage_GetScanLine(dib, int(y));
        BYTE* o = FreeImage_GetScanLine(out, int(y));
        // Each row starts from the map's first colour.
        RGBQUAD c = palette[0];
        for (unsigned x = 0; x < width; ++x, o += 3) {
            const unsigned code = in[x] & codeMask, value = code & ((1u << valueBits) - 1);
            switch (code >> valueBits) {
            case 0: c = palette[value]; break;
            case 1: c.rgbBlue = widen(value); break;
            case 2: c.rgbRed = widen(value); break;
            default: c.rgbGreen = widen(value); break;
            }
            o[FI_RGBA_RED] = c.rgbRed;
            o[FI_RGBA_GREEN] = c.rgbGreen;
            o[FI_RGBA_BLUE] = c.rgbBlue;
        }
    }
    FreeImage_CloneMetadata(out, dib);
    FreeImage_Unload(dib);
    return out;
}

// ---- Photo CD ---------------------------------------------------------------------
// The picture's rows lie top row first. The decoder puts the first at the
// bottom unless byte 72 of the file (which names no orientation in the
// format) has 8 in its low six bits. The attributes of the image pack
// (byte 0xE02) say whether the picture is to be turned a quarter either
// way, as ImageMagick turns it (half a turn it leaves, as it does).

bool PcdMisread(const CFile& f, SAfter& after)
{
    uint8_t b72 = 0, attributes = 0;
    if (!f.Read(72, &b72, 1) || !f.Read(0xE02, &attributes, 1)) return false;
    after.flip = (b72 & 63) != 8;
    after.turn = (attributes & 3) == 1 ? 90 : (attributes & 3) == 3 ? 270 : 0;
    return after.flip || after.turn;
}

FIBITMAP* TurnPcd(FIBITMAP* dib, const SAfter& after)
{
    if (FreeImage_HasPixels(dib) && after.flip) FreeImage_FlipVertical(dib);
    if (after.turn == 0) return dib;
    FIBITMAP* turned =
        FreeImage_HasPixels(dib)
            ? FreeImage_Rotate(dib, after.turn, nullptr)
            : FreeImage_AllocateHeaderT(TRUE, FIT_BITMAP, int(FreeImage_GetHeight(dib)), int(FreeImage_GetWidth(dib)),
                                        24, FI_RGBA_RED_MASK, FI_RGBA_GREEN_MASK, FI_RGBA_BLUE_MASK);
    FreeImage_Unload(dib);
    return turned;
}

FIBITMAP* PutRight(FIBITMAP* dib, const SAfter& after)
{
    if (!dib) return nullptr;
    if (after.flip || after.turn) return TurnPcd(dib, after);
    if (after.width > 0) {
        FIBITMAP* cut = FreeImage_GetWidth(dib) >= after.width && FreeImage_GetHeight(dib) >= after.height
                            ? FreeImage_Copy(dib, 0, 0, int(after.width), int(after.height))
                            : nullptr;
        FreeImage_Unload(dib);
        return cut;
    }
    RGBQUAD* palette = FreeImage_GetPalette(dib);
    const unsigned colours = palette ? FreeImage_GetColorsUsed(dib) : 0;
    if (after.lastIndex > 0 && colours > after.lastIndex) palette[after.lastIndex] = after.last;
    if (after.blackOnWhite && colours == 2) {
        palette[0] = RGBQUAD{255, 255, 255, 0};
        palette[1] = RGBQUAD{0, 0, 0, 0};
    }
    if (after.mask && colours == 256)
        for (unsigned i = 0; i < (1u << after.planes); ++i) palette[i | 1u << after.planes] = palette[i];
    if (after.ham && FreeImage_HasPixels(dib)) return HoldAndModify(dib, after.ham);
    return dib;
}

// ---- WebP and JPEG 2000 ---------------------------------------------------------
// Both decoders read what follows the picture's container as part of it:
// they get the file up to the end of its RIFF chunk, of its last box.

bool ViewWebp(const CFile& f, CView& view)
{
    uint8_t h[12];
    if (!f.Read(0, h, sizeof h) || std::memcmp(h, "RIFF", 4) != 0 || std::memcmp(h + 8, "WEBP", 4) != 0) return false;
    const uint64_t end = 8 + uint64_t(LE32(h + 4));
    return end > sizeof h && end < f.Size() && view.AddRange(0, end);
}

bool ViewJp2(const CFile& f, CView& view)
{
    static const uint8_t kSignature[12] = {0, 0, 0, 12, 'j', 'P', ' ', ' ', 0x0D, 0x0A, 0x87, 0x0A};
    uint8_t h[16];
    if (!f.Read(0, h, sizeof kSignature) || std::memcmp(h, kSignature, sizeof kSignature) != 0) return false;
    uint64_t at = 0;
    bool codestream = false;
    while (f.Size() - at >= 8) {
        if (!f.Read(at, h, 8)) return false;
        uint64_t length = BE32(h);
        // A box that runs to the end of the file leaves nothing behind it.
        if (length == 0) return false;
        if (length == 1) {
            if (!f.Read(at, h, 16)) break;
            length = uint64_t(BE32(h + 8)) << 32 | BE32(h + 12);
            if (length < 16) break;
        } else if (length < 8) {
            break;
        }
        if (length > f.Size() - at) break;
        if (std::memcmp(h + 4, "jp2c", 4) == 0) codestream = true;
        at += length;
    }
    return codestream && at < f.Size() && view.AddRange(0, at);
}

// A grey picture with alpha: two components of one sampling and precision.
// The reader keeps the first, the grey one, and says that it left the
// other out; the picture itself is whole.
bool GreyWithAlpha(const CFile& f)
{
    static const uint8_t kSignature[12] = {0, 0, 0, 12, 'j', 'P', ' ', ' ', 0x0D, 0x0A, 0x87, 0x0A};
    uint8_t h[16];
    if (!f.Read(0, h, sizeof kSignature)) return false;
    uint64_t codestream = 0;
    if (std::memcmp(h, kSignature, sizeof kSignature) == 0) {
        for (uint64_t at = 0; codestream == 0 && f.Read(at, h, 16);) {
            uint64_t length = BE32(h), header = 8;
            if (length == 1) length = uint64_t(BE32(h + 8)) << 32 | BE32(h + 12), header = 16;
            if (std::memcmp(h + 4, "jp2c", 4) == 0) codestream = at + header;
            if (length < header) break;
            at += length;
        }
        if (codestream == 0) return false;
    }
    // The start of the codestream, its size marker, then the components.
    uint8_t siz[48];
    if (!f.Read(codestream, siz, sizeof siz) || BE16(siz) != 0xFF4F || BE16(siz + 2) != 0xFF51) return false;
    // Precision and sampling across and down, of each component.
    return BE16(siz + 40) == 2 && std::memcmp(siz + 42, siz + 45, 3) == 0;
}

// ---- Metadata -------------------------------------------------------------------
// A file whose metadata FreeImage's readers would read past or trip over is
// read through a view with it mended (mp_imagemeta.h).
bool LoadMended(FREE_IMAGE_FORMAT fif, const char* path, int flags, const std::vector<MP_MetaEdit>& meta,
                FIBITMAP*& dib)
{
    if (meta.empty()) return false;
    const CFile f(path);
    CView view(f);
    if (!f.Open() || !view.AddRange(0, f.Size())) return false;
    view.Overwrite(meta);
    dib = view.Load(fif, flags);
    return true;
}

}  // namespace

bool MP_LoadRewritten(FREE_IMAGE_FORMAT fif, const char* path, int flags, FIBITMAP*& dib)
{
    const std::vector<MP_MetaEdit> meta = MP_MetaEdits(fif, path);
    if (fif == FIF_JPEG || fif == FIF_TIFF || fif == FIF_RAW) return LoadMended(fif, path, flags, meta, dib);
    if (fif != FIF_BMP && fif != FIF_RAS && fif != FIF_WEBP && fif != FIF_JP2 && fif != FIF_JNG && fif != FIF_MNG &&
        fif != FIF_PSD && fif != FIF_DDS && fif != FIF_IFF && fif != FIF_PCX && fif != FIF_PBM && fif != FIF_J2K &&
        fif != FIF_SGI && fif != FIF_TARGA && fif != FIF_XPM && fif != FIF_PCD)
        return false;
    const CFile f(path);
    if (!f.Open()) return false;
    // The forms read here, which FreeImage's decoders refuse.
    bool readHere = false;
    if (fif == FIF_SGI) dib = ReadSgi16(f, readHere);
    if (fif == FIF_TARGA) dib = ReadTgaGreyAlpha(f, flags, readHere);
    if (fif == FIF_PCX) dib = ReadPcxPacked(f, flags, readHere);
    if (fif == FIF_SGI && !readHere && SgiRowsDamaged(f)) {
        dib = nullptr;
        return true;
    }
    if (readHere || fif == FIF_SGI || fif == FIF_TARGA) return readHere;
    CView view(f);
    SAfter after;
    bool rewritten = false;
    switch (fif) {
    case FIF_BMP: {
        FIBITMAP* read = nullptr;
        const EBmp how = ViewBmp(f, flags, view, read);
        if (how == EBmp::eReadHere) {
            dib = read;
            return true;
        }
        rewritten = how == EBmp::eView;
        break;
    }
    case FIF_RAS:
        rewritten = ViewRas(f, view, after);
        after.blackOnWhite = RasMonoWithoutMap(f);
        if (!rewritten && after.blackOnWhite) rewritten = view.AddRange(0, f.Size());
        break;
    case FIF_WEBP: rewritten = ViewWebp(f, view); break;
    case FIF_JNG:
    case FIF_MNG: rewritten = ViewMng(f, view); break;
    case FIF_PSD: rewritten = ViewPsd(f, view); break;
    case FIF_DDS: rewritten = ViewDds(f, flags, view, after); break;
    case FIF_IFF: rewritten = IlbmMisread(f, after) && view.AddRange(0, f.Size()); break;
    case FIF_PCX: rewritten = ViewPcx(f, flags, view, after); break;
    case FIF_PBM: rewritten = ViewPlainPbm(f, flags, view); break;
    case FIF_XPM: rewritten = ViewXpm(f, view); break;
    case FIF_PCD: rewritten = PcdMisread(f, after) && view.AddRange(0, f.Size()); break;
    default:
        rewritten = fif == FIF_JP2 && ViewJp2(f, view);
        after.greyWithAlpha = GreyWithAlpha(f);
        if (!rewritten && after.greyWithAlpha) rewritten = view.AddRange(0, f.Size());
        break;
    }
    if (!rewritten) return LoadMended(fif, path, flags, meta, dib);
    view.Overwrite(meta);
    if (!after.greyWithAlpha) {
        dib = PutRight(view.Load(fif, flags), after);
        return true;
    }
    // The reader's note that it left the alpha out is no fault of the file.
    std::string message;
    int32_t messages = 0;
    {
        MP_DecoderMessages inner;
        dib = view.Load(fif, flags);
        messages = inner.Count();
        message = inner.First();
    }
    if (messages > 1 || (messages == 1 && message.find("greyscale components. Only the first") == std::string::npos))
        MP_DecoderMessagesAdd(message.c_str());
    return true;
}

std::string MP_XpmColourAsRead(const std::string& colour, int cpp)
{
    if (cpp <= 0 || colour.size() < size_t(cpp)) return colour;
    // The reader takes tabs for spaces and the first " c " for the colour.
    std::string keys = colour.substr(size_t(cpp));
    std::replace(keys.begin(), keys.end(), '\t', ' ');
    const size_t key = keys.find(" c ");
    if (key == std::string::npos) return colour;
    // Its value: the words up to the next key.
    size_t at = key + 3, first = std::string::npos, end = at;
    std::string name;
    int words = 0;
    while (at < keys.size()) {
        if (keys[at] == ' ') {
            ++at;
            continue;
        }
        const size_t stop = std::min(keys.find(' ', at), keys.size());
        const std::string word = keys.substr(at, stop - at);
        if (XpmKey(word)) break;
        if (first == std::string::npos) first = at;
        name += word;
        ++words;
        end = stop;
        at = stop;
    }
    if (words < 2 || name[0] == '#' || !KnownX11Name(name)) return colour;
    return colour.substr(0, size_t(cpp) + first) + name + colour.substr(size_t(cpp) + end);
}
