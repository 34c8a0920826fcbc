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

constexpr uint32_t kBiRgb = 0, kBiRle8 = 1, kBiRle4 = 2, kBiBitFields = 3, kBiAlphaBitFields = 6;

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

struct SMasks
{
    uint32_t r = 0, g = 0, b = 0, a = 0;
};

// 16- and 32-bit pixels through masks the decoder cannot take (an alpha
// channel in 16 bits, colours in other places than B, G, R, A in 32, no
// alpha in 32 bits, where the decoder would take the fourth byte for one),
// as 32-bit B, G, R, A rows in the file's row order. Empty if the file does
// not hold the rows.
Bytes ExpandMasked(const CFile& f, uint64_t at, uint64_t width, uint64_t rows, uint32_t bpp, const SMasks& m)
{
    uint64_t pitch, need;
    if (__builtin_mul_overflow(width, uint64_t(bpp), &pitch)) return {};
    pitch = (pitch + 31) / 32 * 4;
    if (__builtin_mul_overflow(pitch, rows, &need) || at > f.Size() || need > f.Size() - at) return {};
    struct SChannel
    {
        uint32_t mask, shift, max;
    };
    const auto channel = [](uint32_t mask) {
        const uint32_t shift = mask ? uint32_t(__builtin_ctz(mask)) : 0;
        return SChannel{mask, shift, mask >> shift};
    };
    const SChannel ch[4] = {channel(m.b), channel(m.g), channel(m.r), channel(m.a)};
    Bytes out = Bytes(size_t(width * 4 * rows));
    Bytes row = Bytes(size_t(pitch));
    for (uint64_t y = 0; y < rows; ++y) {
        if (!f.Read(at + y * pitch, row.data(), pitch)) return {};
        uint8_t* o = out.data() + y * width * 4;
        for (uint64_t x = 0; x < width; ++x, o += 4) {
            const uint32_t p = bpp == 16 ? LE16(&row[size_t(x * 2)]) : LE32(&row[size_t(x * 4)]);
            for (int c = 0; c < 4; ++c) {
                if (ch[c].max == 0) {
                    o[c] = c == 3 ? 255 : 0;
                } else {
                    const uint64_t v = (p & ch[c].mask) >> ch[c].shift;
                    o[c] = uint8_t((v * 255 + ch[c].max / 2) / ch[c].max);
                }
            }
        }
    }
    return out;
}

// A BMP with a newer info header behind the 40-byte one the decoder reads
// (masks behind it where the decoder takes them, then the palette), an RLE8
// stream without the end-of-line that closes its last row.
bool ViewBmp(const CFile& f, int flags, CView& view)
{
    uint8_t h[14 + 124];
    if (!f.Read(0, h, 18) || h[0] != 'B' || h[1] != 'M') return false;
    const uint32_t infoSize = LE32(h + 14);
    const bool newer = infoSize == 52 || infoSize == 56 || infoSize == 108 || infoSize == 124;
    if ((infoSize != 40 && !newer) || !f.Read(0, h, 14 + infoSize)) return false;
    const uint64_t offBits = LE32(h + 10);
    const int32_t width = int32_t(LE32(h + 18)), height = int32_t(LE32(h + 22));
    const uint32_t bpp = LE16(h + 28), compression = LE32(h + 30);
    if (width <= 0 || height == 0 || offBits < 14 + infoSize || offBits > f.Size()) return false;
    const uint64_t rows = height < 0 ? uint64_t(-int64_t(height)) : uint64_t(height);
    const bool headerOnly = (flags & FIF_LOAD_NOPIXELS) != 0;

    const uint64_t rleEnd = compression == kBiRle8 && bpp == 8 && !headerOnly ? Rle8LastRowEnd(f, offBits, rows) : 0;
    if (!newer && rleEnd == 0) return false;
    const uint64_t dataEnd = rleEnd ? rleEnd : f.Size();
    if (!newer) {
        if (!view.AddRange(0, dataEnd)) return false;
        view.Add({0, 1});
        return true;
    }

    // The newer headers hold the masks behind the first 40 bytes.
    SMasks m;
    if (infoSize >= 52) m = {LE32(h + 54), LE32(h + 58), LE32(h + 62), infoSize >= 56 ? LE32(h + 66) : 0};
    uint32_t outBpp = bpp, outCompression = compression, colours = 0;
    bool masks = false, expand = false;
    switch (compression) {
    case kBiRgb:
        if (bpp != 1 && bpp != 4 && bpp != 8 && bpp != 16 && bpp != 24 && bpp != 32) return false;
        break;
    case kBiRle8:
    case kBiRle4:
        if (bpp != (compression == kBiRle8 ? 8u : 4u) || height < 0) return false;
        break;
    case kBiBitFields:
    case kBiAlphaBitFields:
        if (bpp == 16 && m.a == 0 &&
            ((m.r == 0xF800 && m.g == 0x07E0 && m.b == 0x001F) || (m.r == 0x7C00 && m.g == 0x03E0 && m.b == 0x001F))) {
            outCompression = kBiBitFields;
            masks = true;
        } else if (bpp == 32 && m.r == 0xFF0000 && m.g == 0xFF00 && m.b == 0xFF && m.a == 0xFF000000u) {
            outCompression = kBiBitFields;
            masks = true;
        } else if (bpp == 16 || bpp == 32) {
            outBpp = 32;
            outCompression = kBiRgb;
            expand = true;
        } else {
            return false;
        }
        break;
    default: return false;
    }
    Bytes palette;
    if (bpp <= 8) {
        colours = LE32(h + 46);
        if (colours == 0 || colours > (1u << bpp)) colours = 1u << bpp;
        palette.resize(size_t(colours) * 4);
        if (!f.Read(14 + infoSize, palette.data(), palette.size())) return false;
    }
    Bytes pixels;
    if (expand && !headerOnly) {
        pixels = ExpandMasked(f, offBits, uint64_t(width), rows, bpp, m);
        if (pixels.empty()) return false;
    }

    const uint32_t offset = 14 + 40 + (masks ? 12 : 0) + uint32_t(palette.size());
    const uint64_t dataBytes = expand ? pixels.size() : dataEnd - offBits;
    const uint64_t total = offset + dataBytes + (rleEnd ? 2 : 0);
    Bytes head;
    head.reserve(offset);
    head.push_back('B');
    head.push_back('M');
    PutLE32(head, uint32_t(std::min<uint64_t>(total, UINT32_MAX)));
    PutLE32(head, 0);
    PutLE32(head, offset);
    PutLE32(head, 40);
    PutLE32(head, uint32_t(width));
    PutLE32(head, uint32_t(height));
    PutLE16(head, LE16(h + 26));
    PutLE16(head, outBpp);
    PutLE32(head, outCompression);
    PutLE32(head, expand ? uint32_t(std::min<uint64_t>(dataBytes, UINT32_MAX)) : LE32(h + 34));
    PutLE32(head, LE32(h + 38));
    PutLE32(head, LE32(h + 42));
    PutLE32(head, colours);
    PutLE32(head, 0);
    if (masks) {
        PutLE32(head, m.r);
        PutLE32(head, m.g);
        PutLE32(head, m.b);
    }
    head.insert(head.end(), palette.begin(), palette.end());
    view.Add(std::move(head));
    if (expand) {
        view.Add(std::move(pixels));
        return true;
    }
    if (!view.AddRange(offBits, dataEnd - offBits)) return false;
    if (rleEnd) view.Add({0, 1});
    return true;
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

bool ViewPcx(const CFile& f, int flags, CView& view, SAfter& after)
{
    uint8_t h[128];
    if ((flags & FIF_LOAD_NOPIXELS) || !f.Read(0, h, sizeof h) || h[0] != 0x0A || h[3] != 1 || h[65] != 4)
        return false;
    const uint32_t left = LE16(h + 4), top = LE16(h + 6), right = LE16(h + 8), bottom = LE16(h + 10);
    if (left >= right || top >= bottom || right == 0xFFFF) return false;
    const uint32_t width = right - left + 1;
    if (width % 2 == 0 || uint32_t(LE16(h + 66)) * 8 < width + 1) return false;
    after.width = width;
    after.height = bottom - top + 1;
    Bytes head(h, h + sizeof h);
    head[8] = uint8_t(right + 1);
    head[9] = uint8_t((right + 1) >> 8);
    view.Add(std::move(head));
    return view.AddRange(sizeof h, f.Size() - sizeof h);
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

FIBITMAP* PutRight(FIBITMAP* dib, const SAfter& after)
{
    if (!dib) return nullptr;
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
        fif != FIF_SGI && fif != FIF_TARGA && fif != FIF_XPM)
        return false;
    const CFile f(path);
    if (!f.Open()) return false;
    // The forms read here, which FreeImage's decoders refuse.
    bool readHere = false;
    if (fif == FIF_SGI) dib = ReadSgi16(f, readHere);
    if (fif == FIF_TARGA) dib = ReadTgaGreyAlpha(f, flags, readHere);
    if (fif == FIF_PCX) dib = ReadPcxPacked(f, flags, readHere);
    if (readHere || fif == FIF_SGI || fif == FIF_TARGA) return readHere;
    CView view(f);
    SAfter after;
    bool rewritten = false;
    switch (fif) {
    case FIF_BMP: rewritten = ViewBmp(f, flags, view); break;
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
