// How long an image file must be for the picture its header declares.
// FreeImage reads the pixel data of uncompressed files without looking at
// what a read returned: a cut file comes back whole, its missing rows black
// or left over from the last row, and no message says so. Here the header
// tells: every count the file gives is taken in 64 bits and saturates, so a
// hostile header only ever asks for more bytes than the file holds. Where
// a compressed stream carries no length (PCX, TGA, Sun raster, IFF), its
// decoder runs past its row (PSD, TGA) or reads text for ever (XBM, XPM),
// the stream is walked as the decoder would walk it. Several readers also
// read their header without looking at what the read returned: a file that
// ends inside it is told apart, so that not even a header-only load sees it.
#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "engine/imaging/mp_filebytes.h"
#include "engine/imaging/mp_imagefile.h"
#include "engine/imaging/mp_imagelength.h"
#include "engine/imaging/mp_imagerewrite.h"

namespace {

using namespace mp_filebytes;

struct SNeed
{
    bool known = false;
    uint64_t bytes = 0;
    // Set when the data is wrong in another way than by its length.
    std::string why;
    // How far the decoder reads before it knows the picture's size (a
    // header-only load reads this far).
    uint64_t header = 0;
    // See MP_ImageLength::padding.
    uint64_t padding = 0;
    // See MP_ImageLength::width.
    uint32_t width = 0, height = 0, bpp = 0;
    // See MP_ImageLength::decoderBytes.
    uint64_t decoderBytes = 0;
};

// The picture the header declares, told to the memory check of formats
// FreeImage reads no header of alone.
SNeed Declaring(SNeed need, uint64_t width, uint64_t height, uint32_t bpp)
{
    if (width == 0 || height == 0 || width > UINT32_MAX || height > UINT32_MAX) return need;
    need.width = uint32_t(width);
    need.height = uint32_t(height);
    need.bpp = bpp;
    return need;
}

SNeed Known(uint64_t bytes, uint64_t header = 0) { return {true, bytes, {}, header, 0}; }
// The file ends inside the header at `bytes`.
SNeed HeaderCut(uint64_t bytes) { return Known(bytes, bytes); }
SNeed Wrong(std::string why) { return {true, 0, std::move(why), 0, 0}; }

bool OneOf(uint32_t v, std::initializer_list<uint32_t> set) { return std::find(set.begin(), set.end(), v) != set.end(); }

// BMP, uncompressed or with bit fields: the pixel rows (padded to 4 bytes,
// bottom-up or top-down) behind the file header, the info header, the masks
// and the palette. Windows and OS/2 2.x headers place the rows at
// bfOffBits, where the decoder (or the view of the file it reads, for all
// but the 40-byte one) seeks; the OS/2 1.x reader seeks there for palette
// pictures only and reads deeper rows on behind its header. RLE data ends
// where the decoder says so.
// The decoder takes the signature of an array ("BA") for a plain bitmap's,
// and reads the rows of 16 to 32 bits uncompressed whatever the compression
// says (but bit fields).
SNeed BmpNeed(const CFile& f)
{
    uint8_t h[54] = {};
    if (!f.Read(0, h, 18) || h[0] != 'B' || (h[1] != 'M' && h[1] != 'A')) return {};
    const uint32_t offBits = LE32(h + 10);
    const uint32_t infoSize = LE32(h + 14);
    uint64_t width, rows, bpp, colours = 0, masks = 0, entry = 4;
    bool windows = true, bottomUp = true;
    if (infoSize == 12) {
        if (!f.Read(0, h, 26)) return {};
        width = LE16(h + 18);
        rows = LE16(h + 20);
        bpp = LE16(h + 24);
        entry = 3;
        windows = false;
    } else if (OneOf(infoSize, {40, 52, 56, 108, 124}) || (infoSize >= 16 && infoSize <= 64 && infoSize % 2 == 0)) {
        // An OS/2 2.x header (16 to 64 bytes) may leave out any field
        // behind the first four: they are zero.
        if (!f.Read(0, h, std::min<uint64_t>(54, 14 + infoSize))) return {};
        const int32_t w = int32_t(LE32(h + 18));
        const int32_t ht = int32_t(LE32(h + 22));
        const uint32_t compression = LE32(h + 30);
        if (w <= 0 || ht == 0) return {};
        width = uint64_t(w);
        rows = ht < 0 ? uint64_t(-int64_t(ht)) : uint64_t(ht);
        bottomUp = ht > 0;
        bpp = LE16(h + 28);
        colours = LE32(h + 46);
        // OS/2 2.x's Huffman and RLE24 are refused before the decode.
        const bool os2 = !OneOf(infoSize, {40, 52, 56, 108, 124});
        if (os2 && (compression == 3 || compression == 4)) return {};
        if (compression == 3 || compression == 6) {
            if (bpp < 16) return {};
            if (infoSize == 40) masks = compression == 3 ? 12 : 16;
        } else if (compression == 2 && bpp == 4 && width * rows > uint64_t(INT32_MAX)) {
            // The RLE4 decoder unpacks into a buffer of width x height
            // bytes counted in an int: past that it reads beyond it.
            return Wrong("BMP: an RLE4 picture of " + std::to_string(width) + " x " + std::to_string(rows) +
                         " pixels, more than the decoder counts");
        } else if (compression != 0 && !((compression == 1 || compression == 2) && bpp >= 16)) {
            return {};
        }
    } else {
        return {};
    }
    if (width == 0 || rows == 0 || !OneOf(uint32_t(bpp), {1, 4, 8, 16, 24, 32})) return {};
    const uint64_t paletteMax = uint64_t(1) << std::min<uint64_t>(bpp, 8);
    if (bpp > 8) colours = 0;
    else if (colours == 0 || colours > paletteMax || infoSize == 12) colours = paletteMax;
    const uint64_t headerEnd = 14 + uint64_t(infoSize) + masks + colours * entry;
    const uint64_t pitch = (width * bpp + 31) / 32 * 4;
    // Bottom-up rows the decoder reads at once, their length counted in 32
    // bits: beyond that it reads what is left over and keeps the rest black.
    if (bottomUp && Mul(pitch, rows) > UINT32_MAX)
        return Wrong("BMP: " + std::to_string(rows) + " rows of " + std::to_string(pitch) +
                     " bytes, more than the decoder reads at once");
    uint64_t start = windows ? offBits : (offBits > 0 ? std::min<uint64_t>(offBits, headerEnd) : headerEnd);
    if (infoSize == 12) start = bpp > 8 ? headerEnd : offBits;
    return Known(std::max(headerEnd, Add(start, Mul(pitch, rows))));
}

// TGA RLE: packets of up to 128 pixels, a run (one pixel repeated) or
// literal pixels, which the decoder lets run on from one row into the next.
// It starts behind the colour map for 8 and 16 bits, behind the image id
// for 24 and 32 (where it skips no map). A packet that gives more pixels
// than the picture has left writes past the decoder's bitmap.
SNeed TgaRleNeed(const CFile& f, const uint8_t* h)
{
    const uint32_t mapType = h[1], mapEntries = LE16(h + 5), mapBits = h[7], depth = h[16];
    const uint64_t width = LE16(h + 12), height = LE16(h + 14);
    uint64_t start = 18 + uint64_t(h[0]);
    if (depth == 8 && mapType > 0) start += uint64_t(mapEntries) * mapBits / 8;
    if ((depth == 15 || depth == 16) && mapType != 0) start += uint64_t(mapEntries) * ((mapBits + 7) / 8);
    if (start > f.Size()) return HeaderCut(start);
    if (f.HeaderOnly()) return Known(start, start);
    const uint64_t pixelBytes = depth == 15 ? 2 : depth / 8;
    const uint64_t total = width * height;
    CReader data(f, start);
    for (uint64_t produced = 0; produced < total;) {
        uint8_t b;
        if (!data.Byte(b)) return Known(std::max(data.Pos(), Add(f.Size(), 1)), start);
        const uint64_t count = uint64_t(b & 0x7F) + 1;
        if (count > total - produced)
            return Wrong("TGA: an RLE packet of " + std::to_string(count) + " pixels runs past the end of the picture");
        data.Skip((b & 0x80) ? pixelBytes : count * pixelBytes);
        produced += count;
    }
    SNeed need = Known(data.Pos(), start);
    // FreeImage reads the data through a cache of (file size - start) /
    // height bytes, which must hold at least one pixel.
    const uint64_t available = f.Size() > start ? f.Size() - start : 0;
    if (available / height < pixelBytes) need.padding = height * pixelBytes - available;
    return need;
}

// TGA 2.0 (the signature in the last 18 bytes): before anything else the
// decoder reads the 495-byte extension area the footer points to and the
// postage stamp that area points to, whatever either read returned; it
// copies the stamp's rows (of the picture's depth) out of the bytes up to
// the footer.
SNeed TgaFooterNeed(const CFile& f, uint32_t depth)
{
    uint8_t s[18], b[4];
    if (f.Size() <= 18 || !f.Read(f.Size() - 18, s, sizeof s) || std::memcmp(s, "TRUEVISION-XFILE.", 18) != 0)
        return {};
    if (f.Size() < 26) return Wrong("TGA: a footer longer than the file");
    const uint64_t footer = f.Size() - 26;
    if (!f.Read(footer, b, 4) || LE32(b) == 0) return {};
    const uint64_t extension = LE32(b);
    if (extension + 495 > f.Size()) return HeaderCut(extension + 495);
    if (!f.Read(extension + 486, b, 4)) return {};
    const uint64_t stamp = LE32(b);
    if (stamp == 0 || stamp >= footer) return {};
    uint8_t size[2] = {};
    if (stamp + 2 > footer || !f.Read(stamp, size, 2))
        return Wrong("TGA: a postage stamp at " + std::to_string(stamp) + " without room for its size");
    if (uint64_t(depth) * size[0] / 8 * size[1] > footer - stamp - 2)
        return Wrong("TGA: a postage stamp of " + std::to_string(size[0]) + " x " + std::to_string(size[1]) +
                     " pixels in " + std::to_string(footer - stamp - 2) + " bytes");
    return {};
}

// TGA, uncompressed (colour-mapped, true colour, grey): the header, the
// image id and the colour map, then width x height pixels. RLE (types 9 to
// 11): the stream walked as the decoder walks it.
SNeed TgaNeed(const CFile& f)
{
    uint8_t h[18];
    if (!f.Read(0, h, sizeof h)) return HeaderCut(sizeof h);
    const SNeed footer = TgaFooterNeed(f, h[16]);
    if (footer.known) return footer;
    const uint32_t mapType = h[1], type = h[2], mapEntries = LE16(h + 5), mapBits = h[7];
    const uint64_t width = LE16(h + 12), height = LE16(h + 14);
    const uint32_t depth = h[16];
    // Only 0 and 1 are colour map types; the decoder takes any other as a
    // map for some depths and not for others, and on an RLE picture behind
    // a map past the end it hands back a bitmap it has freed.
    if (mapType > 1) return Wrong("TGA: colour map type " + std::to_string(mapType));
    if (!OneOf(type, {1, 2, 3, 9, 10, 11}) || width == 0 || height == 0 || !OneOf(depth, {8, 15, 16, 24, 32}))
        return {};
    if (type >= 9) return TgaRleNeed(f, h);
    if (type == 1 && mapType != 1) return {};
    const uint64_t map = mapType == 1 ? uint64_t(mapEntries) * ((mapBits + 7) / 8) : 0;
    return Known(18 + uint64_t(h[0]) + map + width * height * ((depth + 7) / 8), 18 + uint64_t(h[0]) + map);
}

// Binary PBM, PGM and PPM (P4, P5, P6): the numbers of the header read as
// the decoder reads them (comments up to the end of their line, one
// character after the last number), then the samples; two bytes a sample
// above a maximum of 255. The header may be of any length (comments and
// blanks). The text variants fail in the decoder when a number is missing.
SNeed PnmNeed(const CFile& f)
{
    uint8_t magic[2];
    if (!f.Read(0, magic, 2) || magic[0] != 'P' || !OneOf(magic[1], {'4', '5', '6'})) return {};
    CReader head(f, 2);
    bool ok = true;
    const auto next = [&]() -> int {
        uint8_t c = 0;
        ok = ok && head.Byte(c);
        return ok ? c : -1;
    };
    const auto number = [&]() -> uint64_t {
        int c = next();
        while (ok && !(c >= '0' && c <= '9')) {
            if (c == '#')
                while (ok && c != '\n') c = next();
            c = next();
        }
        uint64_t v = 0;
        while (ok && c >= '0' && c <= '9') {
            v = std::min<uint64_t>(v * 10 + uint64_t(c - '0'), uint64_t(1) << 40);
            c = next();
        }
        return v;
    };
    const uint64_t width = number();
    const uint64_t height = number();
    const uint64_t maxValue = magic[1] == '4' ? 1 : number();
    // A header cut inside: the decoder tells.
    if (!ok || width == 0 || height == 0 || maxValue == 0 || maxValue > 65535) return {};
    const uint64_t sampleBytes = maxValue > 255 ? 2 : 1;
    uint64_t data;
    if (magic[1] == '4') data = Mul((width + 7) / 8, height);
    else data = Mul(Mul(width, height), sampleBytes * (magic[1] == '6' ? 3 : 1));
    return Known(Add(head.Pos(), data));
}

// Whether each PackBits row of a PSD fills its row bytes exactly within its
// length: the decoder copies on past the end of its row buffer (and reads
// past the row's data) when a row gives more. Returns the first row that
// does not, or `lines` when all do.
uint64_t PsdFirstBadRow(const CFile& f, uint64_t tableAt, uint64_t lines, uint64_t entry, uint64_t rowBytes)
{
    CReader table(f, tableAt), data(f, tableAt + lines * entry);
    for (uint64_t line = 0; line < lines; ++line) {
        uint8_t b0 = 0, b1 = 0, b2 = 0, b3 = 0;
        if (!table.Byte(b0) || !table.Byte(b1) || (entry == 4 && (!table.Byte(b2) || !table.Byte(b3)))) return line;
        uint64_t left = entry == 2 ? uint64_t(b0) << 8 | b1 : uint64_t(b0) << 24 | uint64_t(b1) << 16 | b2 << 8 | b3;
        uint64_t produced = 0;
        while (left > 0) {
            uint8_t n;
            if (!data.Byte(n)) return line;
            --left;
            uint64_t length = 0, bytes = 0;
            if (n < 128) length = bytes = uint64_t(n) + 1;
            else if (n > 128) length = 257 - uint64_t(n), bytes = 1;
            if (bytes > left) return line;
            data.Skip(bytes);
            left -= bytes;
            produced += length;
            if (produced > rowBytes) return line;
        }
        if (produced != rowBytes) return line;
    }
    return lines;
}

// The bytes of pieces of a file (offset, length) one after another, as one
// stream: the JPEG stream of a JNG's JDAT chunks or of a PSD thumbnail.
class CPieces
{
public:
    CPieces(const CFile& f, std::vector<std::pair<uint64_t, uint64_t>> pieces) : m_file(f), m_pieces(std::move(pieces)) {}
    uint64_t Pos() const { return m_pos; }
    uint64_t Size() const
    {
        uint64_t size = 0;
        for (const auto& piece : m_pieces) size += piece.second;
        return size;
    }
    bool Byte(uint8_t& b)
    {
        while (m_piece < m_pieces.size() && m_at >= m_pieces[m_piece].second) ++m_piece, m_at = 0;
        if (m_piece == m_pieces.size()) return false;
        const uint64_t at = m_pieces[m_piece].first + m_at;
        if (at < m_bufferAt || at - m_bufferAt >= m_bufferBytes) {
            m_bufferAt = at;
            m_bufferBytes = std::min<uint64_t>(m_buffer.size(), m_pieces[m_piece].second - m_at);
            if (!m_file.Read(at, m_buffer.data(), m_bufferBytes)) {
                m_bufferBytes = 0;
                return false;
            }
        }
        b = m_buffer[size_t(at - m_bufferAt)];
        ++m_at;
        ++m_pos;
        return true;
    }

private:
    const CFile& m_file;
    std::vector<std::pair<uint64_t, uint64_t>> m_pieces;
    std::vector<uint8_t> m_buffer = std::vector<uint8_t>(size_t(1) << 16);
    size_t m_piece = 0;
    uint64_t m_at = 0, m_pos = 0, m_bufferAt = 0, m_bufferBytes = 0;
};

// A JPEG stream up to its first scan's header, as libjpeg reads it for
// FreeImage's header-only read too: `fault` is set where that read would
// cost what the data cannot be (see JpegNeed below).
struct SJpegStream
{
    bool frame = false;
    uint64_t width = 0, height = 0;
    uint32_t components = 0;
    std::string fault;
    // What libjpeg allocates for the coefficients of the whole picture
    // before it gives the first row (see JpegNeed).
    uint64_t coefficients = 0;
};

template <class Reader>
SJpegStream JpegFirstScan(Reader& r, uint64_t size)
{
    SJpegStream out;
    uint8_t a = 0, b = 0;
    if (!r.Byte(a) || !r.Byte(b) || a != 0xFF || b != 0xD8) return out;
    struct SComponent
    {
        uint32_t id, h, v;
    };
    std::vector<SComponent> components;
    uint32_t frame = 0;
    // libjpeg takes a frame header only at the length its components need.
    bool wholeFrame = false;
    for (;;) {
        uint8_t marker = 0;
        if (!r.Byte(marker) || marker != 0xFF) return out;
        while (marker == 0xFF)
            if (!r.Byte(marker)) return out;
        if (marker == 0x01 || (marker >= 0xD0 && marker <= 0xD7)) continue;
        if (marker == 0xD9) return out;
        uint8_t l[2];
        if (!r.Byte(l[0]) || !r.Byte(l[1]) || BE16(l) < 2) return out;
        std::vector<uint8_t> body(BE16(l) - 2);
        for (uint8_t& byte : body)
            if (!r.Byte(byte)) return out;
        const bool sof = marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
        if (sof && frame == 0 && body.size() >= 6) {
            frame = marker;
            out.frame = true;
            out.height = BE16(body.data() + 1);
            out.width = BE16(body.data() + 3);
            for (size_t i = 0; i < body[5] && 6 + 3 * i + 2 < body.size(); ++i)
                components.push_back({body[6 + 3 * i], uint32_t(body[7 + 3 * i] >> 4), uint32_t(body[7 + 3 * i] & 15)});
            wholeFrame = body.size() == 6 + 3 * size_t(body[5]);
            out.components = body[5];
        }
        if (marker != 0xDA) continue;
        if (frame == 0 || out.width == 0 || out.height == 0 || components.empty() || body.empty()) return out;
        const bool progressive = frame == 0xC2 || frame == 0xC6 || frame == 0xCA || frame == 0xCE;
        const bool arithmetic = frame >= 0xC9;
        const size_t inScan = body[0];
        // The frames libjpeg decodes (sequential and progressive, Huffman
        // or arithmetic): a progressive one, or one whose first scan leaves
        // components to later scans, into the coefficients of the whole
        // picture.
        const bool sequential = frame == 0xC0 || frame == 0xC1 || frame == 0xC9;
        if (wholeFrame && (frame == 0xC2 || frame == 0xCA || (sequential && inScan < components.size()))) {
            std::vector<MP_JpegSampling> sampling;
            for (const SComponent& c : components) sampling.push_back({c.h, c.v});
            out.coefficients = MP_JpegCoefficientBytes(out.width, out.height, sampling.data(), sampling.size());
        }
        if ((!progressive && inScan >= components.size()) || arithmetic) return out;
        uint32_t hMax = 1, vMax = 1;
        for (const SComponent& c : components) hMax = std::max(hMax, c.h), vMax = std::max(vMax, c.v);
        uint64_t blocks = 0;
        for (size_t i = 0; i < inScan && 1 + 2 * i < body.size(); ++i)
            for (const SComponent& c : components)
                if (c.id == body[1 + 2 * i] && c.h > 0 && c.v > 0)
                    blocks += ((out.width * c.h + hMax - 1) / hMax + 7) / 8 * (((out.height * c.v + vMax - 1) / vMax + 7) / 8);
        // Spectral selection's start, behind the components.
        const size_t ss = 1 + 2 * inScan;
        if (progressive && ss < body.size() && body[ss] != 0)
            out.fault = "a progressive picture whose first scan holds no DC coefficients";
        const uint64_t data = size > r.Pos() ? size - r.Pos() : 0;
        if (out.fault.empty() && Mul(data, 8) < blocks)
            out.fault = std::to_string(data) + " bytes of scan data cannot hold the " + std::to_string(blocks) +
                        " blocks of the first scan of a picture of " + std::to_string(out.width) + " x " +
                        std::to_string(out.height) + " pixels";
        return out;
    }
}

// The image resources of a PSD as its decoder walks them (lengths in 32-bit
// ints, odd ones made even): it reads the resources it knows at their own
// sizes whatever their length says, and skips the others by the length, cut
// to what it counts as left of the section. Wrong: a resource whose header
// (signature, id, name and its padding, length) or data runs past the
// section, whatever its id: the decoder counts on from there into the bytes
// behind the section (a name past it leaves less than nothing of the
// section, and the skip by that seeks past the end of the file, from where
// it reads the next section's length from a read that failed); a resource
// it keeps (IPTC, ICC profile, Exif, XMP, thumbnail) is allocated and read
// at its length. A thumbnail shorter than its 28-byte header (the walk goes
// back into the file, and may go round for ever); raw thumbnail rows that
// do not fit their stride or their resource (copied from past their line).
// A JPEG
// thumbnail is decoded whole, also for a header-only load of the file, at
// the size its frame header gives, which may not exceed the picture's
// (`pixels`; any thumbnail of up to 256 x 256 passes) and must lie within
// the resource (the JPEG reader would read on into the file for one), as
// must scan data that holds its first scan (see JpegNeed). The last
// resource's data may end at the section's end without the pad byte of an
// odd length: the decoder gets a view with it (mp_imagerewrite.cpp).
SNeed PsdResourcesNeed(const CFile& f, uint64_t start, uint32_t length, uint64_t pixels)
{
    const int64_t total = int32_t(length);
    int64_t n = 0;
    while (n < total) {
        uint8_t r[7];
        // The reader goes on from a short read of a resource's header with
        // whatever its buffers held (a thumbnail of any size).
        const std::string cut = "PSD: an image resource's header runs past the end of the file";
        if (n + 4 > total) return Wrong("PSD: an image resource's signature runs past the end of its section");
        if (!f.Read(start + uint64_t(n), r, 4)) return Wrong(cut);
        n += 4;
        if (n % 2 != 0) return {};
        if (std::memcmp(r, "8BIM", 4) != 0) continue;
        if (!f.Read(start + uint64_t(n), r + 4, 3)) return Wrong(cut);
        const uint32_t id = BE16(r + 4), nameLength = r[6];
        n += 3 + nameLength + (nameLength % 2 == 0 ? 1 : 0);
        if (n + 4 > total)
            return Wrong("PSD: the header of image resource " + std::to_string(id) + " (a name of " +
                         std::to_string(nameLength) + " bytes) runs past the end of its section");
        uint8_t s[4];
        if (!f.Read(start + uint64_t(n), s, 4)) return Wrong(cut);
        n += 4;
        const uint64_t declared = uint64_t(BE32(s)) + (BE32(s) & 1);
        const int64_t left = total - n;
        const std::string what =
            "PSD: image resource " + std::to_string(id) + " of " + std::to_string(declared) + " bytes";
        // The last resource may leave out the pad byte of an odd length: the
        // loader's view adds it (the decoder reads the padded length).
        const bool unpadded = (BE32(s) & 1) && declared == uint64_t(left) + 1;
        if (declared > uint64_t(left) && !unpadded) return Wrong(what + " runs past the end of its section");
        const int64_t size = int64_t(declared);
        if (size == 0) continue;
        const uint64_t data = start + uint64_t(n);
        switch (id) {
        case 1000: n += 10; break;
        case 1005: n += 16; break;
        case 1007: n += 14; break;
        case 1034:
        case 1046:
        case 1047: n += 2; break;
        case 1037: n += 4; break;
        case 1028:
        case 1039:
        case 1058:
        case 1059:
        case 1060:
            // Exif the reader cannot read is mended in the loader's view
            // (mp_imagemeta.cpp), not refused.
            n += size;
            break;
        case 1033:
        case 1036: {
            uint8_t t[28];
            if (size < 28) return Wrong(what + ", a thumbnail shorter than its header");
            if (!f.Read(data, t, sizeof t)) return {};
            if (BE32(t) == 1) {
                CPieces stream(f, {{data + 28, uint64_t(size) - 28}});
                const SJpegStream jpeg = JpegFirstScan(stream, stream.Size());
                if (!jpeg.frame) return Wrong(what + ", a JPEG thumbnail without its frame header");
                if (!jpeg.fault.empty()) return Wrong(what + ", a JPEG thumbnail: " + jpeg.fault);
                if (jpeg.width * jpeg.height > std::max<uint64_t>(pixels, 256 * 256))
                    return Wrong(what + ", a JPEG thumbnail of " + std::to_string(jpeg.width) + " x " +
                                 std::to_string(jpeg.height) + " pixels, more than the picture's");
                // The JPEG reader's end, as the decoder finds it.
                n += size - 28;
                break;
            }
            const int64_t width = int32_t(BE32(t + 4)), height = int32_t(BE32(t + 8));
            const int64_t stride = int32_t(BE32(t + 12)), bpp = int16_t(BE16(t + 24));
            if (width <= 0 || height <= 0 || stride <= 0 || !OneOf(uint32_t(bpp), {1, 4, 8, 16, 24, 32}) ||
                width * bpp >= INT32_MAX || width * bpp / 8 > stride || stride * height > size - 28)
                return Wrong(what + ", a thumbnail whose rows of " + std::to_string(width) + " pixels do not fit it");
            n += size;
            break;
        }
        default: n += size; break;
        }
    }
    return {};
}

// Photoshop (PSD and PSB): the header, the lengths of the colour mode data,
// the image resources and the layer and mask information, then the merged
// picture: raw, channels x rows x row bytes; RLE, the table of compressed row
// lengths and the rows it counts, each of which must decode to one row. A
// file cut before the picture is cut too.
SNeed PsdNeed(const CFile& f)
{
    uint8_t h[26];
    if (!f.Read(0, h, sizeof h) || std::memcmp(h, "8BPS", 4) != 0) return {};
    const uint32_t version = BE16(h + 4), channels = BE16(h + 12), depth = BE16(h + 22);
    const uint64_t rows = BE32(h + 14), columns = BE32(h + 18);
    if (!OneOf(version, {1, 2})) return {};
    // The decoder sizes its rows by a depth it does not check: any other
    // one writes past them.
    if (!OneOf(depth, {1, 8, 16, 32})) return Wrong("PSD: " + std::to_string(depth) + " bits per channel");
    // The decoder takes the channel count as it comes (none at all too) and
    // the size as signed numbers: a size beyond the format's reaches it as
    // a negative one, and its row buffers then hold less than it reads.
    if (channels < 1 || channels > 56) return Wrong("PSD: " + std::to_string(channels) + " channels");
    const uint64_t most = version == 1 ? 30000 : 300000;
    if (rows < 1 || rows > most || columns < 1 || columns > most)
        return Wrong("PSD: " + std::to_string(columns) + " x " + std::to_string(rows) + " pixels");
    uint64_t pos = 26;
    uint8_t b[8];
    for (int section = 0; section < 3; ++section) {
        const size_t field = section == 2 && version == 2 ? 8 : 4;
        // The header reader parses the sections (image resources and all).
        if (!f.Read(pos, b, field)) return HeaderCut(Add(pos, field));
        const uint64_t length = field == 8 ? BE64(b) : BE32(b);
        if (section == 1 && Add(pos + field, length) <= f.Size()) {
            const SNeed resources = PsdResourcesNeed(f, pos + field, uint32_t(length), rows * columns);
            if (resources.known) return resources;
        }
        pos = Add(Add(pos, field), length);
    }
    if (!f.Read(pos, b, 2)) return HeaderCut(Add(pos, 2));
    pos += 2;
    const uint32_t compression = BE16(b);
    const uint64_t rowBytes = depth == 1 ? (columns + 7) / 8 : columns * (depth / 8);
    const uint64_t lines = uint64_t(channels) * rows;
    if (compression == 0) return Known(Add(pos, Mul(lines, rowBytes)));
    if (compression != 1 || depth > 16) return {};
    const uint64_t entry = version == 1 ? 2 : 4;
    const uint64_t tableEnd = Add(pos, lines * entry);
    if (tableEnd > f.Size()) return Known(tableEnd);
    if (f.HeaderOnly()) return Known(tableEnd);
    uint64_t data = 0;
    std::vector<uint8_t> chunk(size_t(std::min<uint64_t>(lines * entry, 1 << 16)));
    for (uint64_t at = pos; at < tableEnd;) {
        const size_t n = size_t(std::min<uint64_t>(chunk.size(), tableEnd - at));
        if (!f.Read(at, chunk.data(), n)) return Known(tableEnd);
        for (size_t i = 0; i < n; i += entry) data += entry == 2 ? BE16(&chunk[i]) : BE32(&chunk[i]);
        at += n;
    }
    if (Add(tableEnd, data) > f.Size()) return Known(Add(tableEnd, data));
    const uint64_t bad = PsdFirstBadRow(f, pos, lines, entry, rowBytes);
    if (bad == lines) return Known(Add(tableEnd, data));
    SNeed wrong = Known(Add(tableEnd, data));
    wrong.why = "PSD: compressed row " + std::to_string(bad % rows) + " of channel " + std::to_string(bad / rows) +
                " does not give its " + std::to_string(rowBytes) + " bytes";
    return wrong;
}

// Dr. Halo CUT: width and height of 16 bits and a word, then runs of
// pixels; a zero byte closes a row (two more bytes follow it). The decoder
// goes up a row at every zero without counting them: a run after more row
// ends than the picture has rows is written above its bitmap.
SNeed CutNeed(const CFile& f)
{
    uint8_t h[8];
    if (!f.Read(0, h, sizeof h)) return HeaderCut(sizeof h);
    const uint64_t width = LE16(h), height = LE16(h + 2);
    if (width == 0 || height == 0 || f.HeaderOnly()) return Known(sizeof h, sizeof h);
    CReader data(f, sizeof h);
    const uint64_t pixels = width * height;
    uint64_t done = 0, rowEnds = 0;
    while (done < pixels) {
        uint8_t count;
        if (!data.Byte(count)) return Known(std::max(data.Pos(), Add(f.Size(), 1)), sizeof h);
        if (count == 0) {
            ++rowEnds;
            data.Skip(2);
            continue;
        }
        const uint64_t n = count & 0x7F;
        if (n > 0 && rowEnds >= height) return Wrong("CUT: a run after the last row");
        data.Skip(count & 0x80 ? 1 : n);
        done += n;
    }
    return Known(data.Pos(), sizeof h);
}

// SGI, verbatim (every storage but 1, RLE): the 512-byte header, then every
// channel's rows of one byte a sample (two in a picture of 16 bits, which
// the loader reads itself: FreeImage's decoder refuses it). RLE: the tables
// of row offsets and row lengths (4 bytes for each row of each channel),
// which the decoder allocates and reads whole before it looks at the
// channel count, then the rows it finds through them (it notices when one
// ends early).
SNeed SgiNeed(const CFile& f)
{
    uint8_t h[108];
    if (!f.Read(0, h, sizeof h) || BE16(h) != 474 || (h[3] != 1 && h[3] != 2) || BE32(h + 104) != 0) return {};
    const uint32_t dimension = BE16(h + 4);
    const uint64_t width = BE16(h + 6);
    const uint64_t height = dimension < 2 ? 1 : BE16(h + 8);
    const uint64_t channels = dimension < 3 ? 1 : BE16(h + 10);
    // Grey, grey and alpha, RGB, RGBA. The decoder counts the table's
    // entries (rows x channels) in an int and allocates them first: 40,000
    // channels cost gigabytes for a file of a few kilobytes, 46,341 rows and
    // channels a negative size.
    if (channels < 1 || channels > 4)
        return Wrong("SGI: " + std::to_string(channels) + " channels, the format has 1 to 4");
    if (width == 0 || height == 0) return {};
    const uint64_t sampleBytes = h[3];
    // Grey and alpha of 16 bits come out as RGBA.
    const uint32_t bpp = sampleBytes == 2 ? uint32_t(16 * (channels == 2 ? 4 : channels)) : uint32_t(8 * channels);
    if (h[2] == 1) {
        // RLE rows may describe a large picture in a few bytes.
        const uint64_t tables = 512 + height * channels * 2 * 4;
        return Declaring(Known(tables, tables), width, height, bpp);
    }
    return Declaring(Known(512 + width * height * channels * sampleBytes), width, height, bpp);
}

// Where the rows of an IFF BODY end as the decoder reads them: PBM rows of
// the bitmap's line rounded up to even bytes, ILBM rows of every plane's
// words; compressed, as ByteRun1 packets. The ILBM reader cuts a packet off
// at the end of its row; the PBM one writes it whole, past the row (and past
// the bitmap from the top row): `pastRow` is then set. 0 when the file ends
// first.
uint64_t IffBodyEnd(const CFile& f, uint64_t at, bool pbm, uint64_t width, uint64_t height, uint64_t planes,
                    uint32_t compression, bool& pastRow)
{
    const uint64_t depth = planes > 8 ? 24 : 8;
    const uint64_t rowBytes = pbm ? ((width * depth + 7) / 8 + 1) & ~uint64_t(1) : (width + 15) / 16 * 2 * planes;
    if (pbm ? compression != 1 : compression == 0) {
        const uint64_t end = Add(at, Mul(rowBytes, height));
        return end <= f.Size() ? end : 0;
    }
    CReader data(f, at);
    for (uint64_t row = 0; row < height; ++row) {
        for (uint64_t x = 0; x < rowBytes;) {
            uint8_t b;
            if (!data.Byte(b)) return 0;
            const uint64_t n = b < 128 ? uint64_t(b) + 1 : b > 128 ? 257 - uint64_t(b) : 0;
            if (pbm && n > rowBytes - x) {
                pastRow = true;
                return 0;
            }
            // A literal run: the ILBM reader reads no more than its row holds.
            if (b < 128) data.Skip(std::min(n, rowBytes - x));
            else if (b > 128) data.Skip(1);
            x += n;
        }
    }
    return data.Pos() <= f.Size() ? data.Pos() : 0;
}

// IFF (ILBM and PBM): the chunks as the decoder walks them (it counts down
// the FORM's length and seeks from chunk to chunk; past the end of the file
// it never stops), the bitmap header, the colours, then the BODY: its
// length and the rows read from it.
SNeed IffNeed(const CFile& f)
{
    // The decoder reads the form's 12 bytes without looking at what the
    // read returned, whatever they hold.
    uint8_t h[12];
    if (!f.Read(0, h, sizeof h)) return HeaderCut(sizeof h);
    if (std::memcmp(h, "FORM", 4) != 0 || (std::memcmp(h + 8, "ILBM", 4) != 0 && std::memcmp(h + 8, "PBM ", 4) != 0))
        return {};
    const bool pbm = std::memcmp(h + 8, "PBM ", 4) == 0;
    uint32_t left = BE32(h + 4) - 4;
    uint64_t width = 0, height = 0, planes = 0;
    uint32_t compression = 0;
    bool header = false;
    // The decoder allocates the picture at each bitmap header (freeing the
    // one before), ahead of any body: the memory check judges the largest.
    // Hold-and-modify pictures the loader turns into 24 bits afterwards.
    SNeed largest;
    bool ham = false;
    const auto declared = [&](SNeed need) {
        return Declaring(need, largest.width, largest.height, ham ? std::max(largest.bpp, 24u) : largest.bpp);
    };
    for (uint64_t pos = 12; left != 0;) {
        uint8_t c[20];
        if (!f.Read(pos, c, 8)) return HeaderCut(pos + 8);
        const uint32_t length = BE32(c + 4);
        const uint64_t data = pos + 8;
        if (std::memcmp(c, "BMHD", 4) == 0) {
            if (!f.Read(data, c, 20)) return HeaderCut(data + 20);
            width = BE16(c);
            height = BE16(c + 2);
            planes = c[8] + (c[9] & 1);
            compression = c[10];
            if (planes > 8 && planes != 24) return declared({});
            header = true;
            const uint32_t bpp = planes > 8 ? 24 : 8;
            if (double(width) * double(height) * bpp > double(largest.width) * double(largest.height) * largest.bpp)
                largest = Declaring({}, width, height, bpp);
        } else if (std::memcmp(c, "CAMG", 4) == 0 && length >= 4) {
            if (!f.Read(data, c, 4)) return HeaderCut(data + 4);
            ham = ham || (BE32(c) & 0x800) != 0;
        } else if (std::memcmp(c, "CMAP", 4) == 0) {
            if (!header) return {};
            const uint64_t colours = planes > 8 ? 0 : 256;
            const uint64_t end = data + 3 * std::min<uint64_t>(length / 3, colours);
            if (end > f.Size()) return HeaderCut(end);
        } else if (std::memcmp(c, "BODY", 4) == 0) {
            if (!header || width == 0 || height == 0) return declared({});
            if (f.HeaderOnly()) return declared(Known(data, data));
            bool pastRow = false;
            const uint64_t rows = IffBodyEnd(f, data, pbm, width, height, planes, compression, pastRow);
            if (pastRow) return Wrong("IFF: a compressed packet runs past the end of its row");
            return declared(
                Known(rows == 0 ? std::max(Add(f.Size(), 1), data + length) : std::max(rows, data + length), data));
        }
        // The decoder's end of the chunk, in 32 bits like its own.
        const uint32_t padded = length + (length & 1);
        const uint64_t next = uint32_t(data + padded);
        if (next <= pos) return Wrong("IFF: the chunk at " + std::to_string(pos) + " leads back into the file");
        pos = next;
        left -= padded + 8;
    }
    return declared({});
}

// Koala: 10001 bytes of picture behind a load address of 0x6000 (the
// decoder takes a file without it as the picture alone).
SNeed KoalaNeed(const CFile& f)
{
    uint8_t h[2];
    if (!f.Read(0, h, sizeof h)) return Known(10001);
    return Known(h[0] == 0x00 && h[1] == 0x60 ? 10003 : 10001);
}

// Photo CD: the picture of the size the flags choose, at its fixed place,
// in rows of luminance pairs and chrominance (12 bits a pixel).
SNeed PcdNeed(int flags)
{
    if (flags == PCD_BASEDIV4) return Known(0x2000 + 192 * 128 * 3 / 2);
    if (flags == PCD_BASEDIV16) return Known(0xB800 + 384 * 256 * 3 / 2);
    return Known(0x30000 + 768 * 512 * 3 / 2);
}

// PCX: rows of bytes-per-line times planes after the 128-byte header. The
// RLE stream carries no length, so it is walked as the decoder walks it
// (a byte with the two top bits set repeats the next one, a count of 0
// standing for 256) until it gives every row.
SNeed PcxNeed(const CFile& f)
{
    uint8_t h[128];
    if (!f.Read(0, h, sizeof h) || h[0] != 0x0A || h[1] > 5 || h[2] > 1 || (h[3] != 1 && h[3] != 8)) return {};
    const uint32_t left = LE16(h + 4), top = LE16(h + 6), right = LE16(h + 8), bottom = LE16(h + 10);
    if (left >= right || top >= bottom || !OneOf(uint32_t(h[3]) * h[65], {1, 4, 8, 24})) return {};
    // 8 bits a pixel, header-only too: in a file shorter than the palette
    // the reader's seek to it fails, and it takes the first byte behind
    // the header for the marker and the 768 behind that for the palette.
    uint8_t first = 0;
    if (h[3] * h[65] == 8 && f.Size() < 769 && f.Read(128, &first, 1) && first == 0x0C) return HeaderCut(128 + 769);
    // The readers of 3 and 4 planes take the width's pixels from each plane
    // of a line of bytes-per-line: a shorter line is read past its buffer.
    // That of one plane leaves the rest of the row black.
    const uint64_t width = uint64_t(right - left) + 1;
    if (uint64_t(LE16(h + 66)) * 8 < width * h[3])
        return Wrong("PCX: lines of " + std::to_string(LE16(h + 66)) + " bytes a plane hold no " +
                     std::to_string(width) + " pixels");
    const uint64_t rowBytes = uint64_t(LE16(h + 66)) * h[65];
    const uint64_t total = rowBytes * (bottom - top + 1);
    uint64_t end = 128 + total;
    if (h[2] != 0 && !f.HeaderOnly()) {
        // Every line starts with a new packet: a run past its line's end is cut.
        CReader data(f, 128);
        for (uint64_t row = 0; row <= uint64_t(bottom - top); ++row) {
            for (uint64_t produced = 0; produced < rowBytes;) {
                uint8_t b;
                if (!data.Byte(b)) return Known(Add(f.Size(), 1));
                if ((b & 0xC0) == 0xC0) {
                    const uint32_t count = b & 0x3F;
                    produced += count == 0 ? 256 : count;
                    data.Skip(1);  // the repeated byte
                } else {
                    ++produced;
                }
            }
        }
        end = data.Pos();
    }
    // 256 colours: the palette is a marker byte and 768 bytes at the very end.
    // The reader looks for it 769 bytes before the end, so a cut palette gives
    // a black picture. A missing one only counts where no grey scale is declared.
    if (h[3] == 8 && h[65] == 1 && end <= f.Size() && f.Size() - end < 769) {
        uint8_t marker = 0;
        const bool cut = f.Size() > end ? f.Read(end, &marker, 1) && marker == 0x0C : LE16(h + 68) != 2;
        if (cut) return Known(end + 769);
    }
    return Known(end);
}

// A chunk (of PNG, JNG or MNG) whose declared length runs past the file.
std::string ChunkPastTheEnd(const std::string& chunk, uint64_t at, uint64_t size)
{
    return chunk + " at byte " + std::to_string(at) + " runs past the end of the file, after " +
           std::to_string(size) + " bytes";
}

// PNG, from its signature at `start` (a file's or an icon's): libpng reads
// the chunks up to IEND, a header-only read up to the first IDAT. Most of
// them it reads in pieces or into buffers of their own, so one cut by the
// end of the file ends in libpng's read error, the picture data among
// them. But text (tEXt, zTXt, iTXt) and Exif (eXIf) it reads into a buffer
// of the chunk's declared length, and so it does sPLT, pCAL and sCAL before
// the picture data (behind it it skips them as out of place); the buffer is
// allocated, and cleared, before the read: 2 GB and seconds for a file of
// 4 KB. Such a chunk must lie within the file. Chunks before IHDR libpng
// refuses before it allocates.
SNeed PngChunksNeed(const CFile& f, uint64_t start, const std::string& format)
{
    bool header = false, picture = false;
    for (uint64_t at = Add(start, 8);;) {
        uint8_t c[8];
        if (!f.Read(at, c, sizeof c)) return {};
        const uint64_t length = BE32(c), end = Add(Add(at, 12), length);
        const std::string name(reinterpret_cast<const char*>(c + 4), 4);
        if (name == "IEND" || (name == "IDAT" && f.HeaderOnly())) return {};
        const bool buffered = name == "tEXt" || name == "zTXt" || name == "iTXt" || name == "eXIf" ||
                              (!picture && (name == "sPLT" || name == "pCAL" || name == "sCAL"));
        if (end > f.Size()) {
            if (!header || !buffered) return {};
            return Wrong(ChunkPastTheEnd(format + name + " chunk of " + std::to_string(length) + " bytes", at,
                                         f.Size()));
        }
        header = header || name == "IHDR";
        picture = picture || name == "IDAT";
        at = end;
    }
}

// The reader compares the eight-byte signature without looking at what
// its read returned.
SNeed PngNeed(const CFile& f)
{
    uint8_t h[8];
    if (!f.Read(0, h, sizeof h)) return HeaderCut(sizeof h);
    return PngChunksNeed(f, 0, "PNG: ");
}

// ICO: the directory, then the first icon (the one FreeImage loads): a PNG
// (read as a PNG file, see PngChunksNeed) or a bitmap info header, the palette of
// 2^bits colours up to 8 bits, the rows of the picture (its height is half
// the header's) and the rows of its transparency mask. The decoder sizes
// its bitmap by the header's width and height as if they were positive but
// reads rows as the signed numbers say, so they must be an icon's sizes.
// It reads the bitmap where the directory entry points and looks at nothing
// else in the entry (sizes, planes, byte count), nor at the header's own
// size and planes: neither is checked here.
SNeed IcoNeed(const CFile& f)
{
    uint8_t h[40];
    if (!f.Read(0, h, 6)) return HeaderCut(6);
    if (LE16(h) != 0 || LE16(h + 2) != 1 || LE16(h + 4) == 0) return {};
    const uint64_t directory = 6 + 16 * uint64_t(LE16(h + 4));
    if (!f.Read(6, h, 16) || directory > f.Size()) return HeaderCut(directory);
    const uint64_t at = LE32(h + 12);
    static const uint8_t png[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    if (!f.Read(at, h, 8)) return HeaderCut(at + 8);
    if (std::memcmp(h, png, 8) == 0) {
        const SNeed chunks = PngChunksNeed(f, at, "ICO: the PNG icon's ");
        return chunks.why.empty() ? Known(at + 8, at + 8) : chunks;
    }
    if (!f.Read(at, h, 40)) return HeaderCut(at + 40);
    const int32_t width = int32_t(LE32(h + 4)), height = int32_t(LE32(h + 8)) / 2;
    const uint64_t bits = LE16(h + 14);
    if (width < 1 || width > 256 || height < 1 || height > 256)
        return Wrong("ICO: an icon of " + std::to_string(width) + " x " + std::to_string(height) + " pixels");
    if (!OneOf(uint32_t(bits), {1, 4, 8, 16, 24, 32})) return Wrong("ICO: " + std::to_string(bits) + " bits per pixel");
    const uint64_t palette = bits >= 1 && bits <= 8 ? uint64_t(4) << bits : 0;
    const uint64_t header = at + 40 + palette;
    const uint64_t pitch = ((uint64_t(width) * bits + 7) / 8 + 3) & ~uint64_t(3);
    const uint64_t mask = (uint64_t(width) + 31) / 32 * 4;
    return Known(Add(header, Mul(uint64_t(height), pitch + mask)), header);
}

// Sun raster: the 32-byte header, the colour map as the decoder reads it,
// then the rows, each padded to 16 bits (the decoder pads by the width's
// oddness, whatever the depth: uncompressed rows of 32 bits, which need no
// pad, it reads through a view that adds it); RLE: the stream walked as the
// decoder walks it. The decoder counts rows and columns in 16 bits: beyond
// 65535 it never ends. It also keeps an unfinished run for the next file, so
// a run may not go past the end of the picture.
SNeed RasNeed(const CFile& f)
{
    uint8_t h[32];
    if (!f.Read(0, h, sizeof h)) return HeaderCut(sizeof h);
    if (BE32(h) != 0x59A66A95) return {};
    const uint64_t width = BE32(h + 4), height = BE32(h + 8), depth = BE32(h + 12);
    const uint32_t type = BE32(h + 20), mapType = BE32(h + 24), mapLength = BE32(h + 28);
    // The decoder allocates the picture before it looks at the type: one it
    // cannot read would cost the memory of any size the header claims.
    if (type > 5) return Wrong("RAS: unknown raster type " + std::to_string(type));
    if (!OneOf(uint32_t(depth), {1, 8, 24, 32}) || width == 0 || height == 0) return {};
    if (width > 65535 || height > 65535)
        return Wrong("RAS: " + std::to_string(width) + " x " + std::to_string(height) +
                     " pixels, more rows or columns than the decoder counts");
    uint64_t map = 0;
    if (mapType == 1) {
        // The decoder refuses a map of a true-colour picture or of more than
        // 2^depth colours (one of all 2^depth it reads through a view).
        // The decoder writes the map of a true-colour picture into a palette
        // the picture does not have.
        if (depth > 8 && mapLength >= 3)
            return Wrong("RAS: a colour map for a picture of " + std::to_string(depth) + " bits");
        if (depth > 8 || uint64_t(mapLength) > 3 * (uint64_t(1) << depth)) return {};
        map = mapLength / 3 * 3;
    } else if (mapType == 2) {
        map = mapLength;
    }
    const uint64_t header = 32 + map;
    const uint64_t bytes = depth == 1 ? (width + 7) / 8 : width * (depth / 8);
    const uint64_t fill = depth == 32 && type != 2 ? 0 : (depth == 1 ? (width + 7) / 8 : width) & 1;
    const uint64_t total = height * (bytes + fill);
    if (type != 2 || f.HeaderOnly()) return Known(Add(header, total), header);
    CReader data(f, header);
    uint64_t produced = 0;
    while (produced < total) {
        uint8_t b, n;
        if (!data.Byte(b)) return Known(std::max(data.Pos(), Add(f.Size(), 1)), header);
        if (b != 0x80) {
            ++produced;
            continue;
        }
        if (!data.Byte(n)) return Known(std::max(data.Pos(), Add(f.Size(), 1)), header);
        if (n != 0) data.Skip(1);
        produced += uint64_t(n) + 1;
    }
    if (data.Pos() > f.Size()) return Known(data.Pos(), header);
    if (produced > total) return Wrong("RAS: the last run goes past the end of the picture");
    return Known(data.Pos(), header);
}

// DirectDraw surface: the mark and the 124-byte header, then the first
// surface: rows of the declared pitch (or of the decoder's row) for RGB,
// 4 x 4 blocks of 8 bytes (DXT1) or 16 (DXT3, DXT5) for the compressed ones.
// The file holds whole blocks, which the block decoders read through a view
// of the size rounded up to them (mp_imagerewrite.cpp).
SNeed DdsNeed(const CFile& f)
{
    uint8_t h[128];
    if (!f.Read(0, h, sizeof h)) return HeaderCut(sizeof h);
    // The decoder takes any 128 bytes for a header.
    if (std::memcmp(h, "DDS ", 4) != 0 || LE32(h + 4) != 124) return Wrong("DDS: no DDS mark and header");
    const uint32_t flags = LE32(h + 8), formatFlags = LE32(h + 80);
    const uint64_t height = LE32(h + 12), width = LE32(h + 16), bits = LE32(h + 88);
    if (formatFlags & 0x40) {
        // The decoder allocates no picture of no pixels.
        if (width == 0 || height == 0) return {};
        // Other depths the decoder allocates as 8-bit and fills from rows
        // of no bytes at all: a picture the file never held.
        if (!OneOf(uint32_t(bits), {1, 4, 8, 16, 24, 32}))
            return Wrong("DDS: " + std::to_string(bits) + " bits per pixel");
        const uint64_t line = (width * bits + 7) / 8;
        // Without a pitch the decoder steps by a row of the picture it
        // allocates: 16-bit pixels it holds in 24 bits.
        const uint64_t read = (width * (bits == 16 ? 24 : bits) + 7) / 8;
        const uint64_t pitch = (flags & 0x8) ? LE32(h + 20) : read;
        if (pitch < line)
            return Wrong("DDS: rows of " + std::to_string(pitch) + " bytes are shorter than their " +
                         std::to_string(line) + " bytes of pixels");
        return Known(Add(128, Add(Mul(height - 1, pitch), line)), 128);
    }
    if (width == 0 || height == 0) return {};
    if (!(formatFlags & 0x4)) return {};
    uint64_t block;
    if (std::memcmp(h + 84, "DXT1", 4) == 0) block = 8;
    else if (std::memcmp(h + 84, "DXT3", 4) == 0 || std::memcmp(h + 84, "DXT5", 4) == 0) block = 16;
    else return {};
    return Known(Add(128, Mul(Mul((width + 3) / 4, (height + 3) / 4), block)), 128);
}

// WBMP: multi-byte numbers (seven bits a byte, the top bit for "more"),
// type 0, the header byte and its extension fields, width and height (the
// decoder keeps 16 bits of each), then rows of whole bytes.
SNeed WbmpNeed(const CFile& f)
{
    CReader head(f, 0);
    bool cut = false;
    const auto byte = [&]() -> uint8_t {
        uint8_t b = 0;
        if (!head.Byte(b)) cut = true;
        return b;
    };
    const auto number = [&]() -> uint64_t {
        uint64_t v = 0;
        for (;;) {
            const uint8_t b = byte();
            if (cut) return v;
            v = (v + (b & 0x7F)) & 0xFFFFFFFF;
            if (!(b & 0x80)) return v;
            v = (v << 7) & 0xFFFFFFFF;
        }
    };
    const uint64_t type = number();
    if (cut) return HeaderCut(Add(f.Size(), 1));
    // The decoder keeps 16 bits of the type too: 65536 passes for type 0.
    if (type != 0) return (type & 0xFFFF) == 0 ? Wrong("WBMP: type " + std::to_string(type)) : SNeed{};
    if (byte() & 0x80) {
        for (uint8_t field = 0x80; !cut && (field & 0x80);) {
            field = byte();
            if ((field & 0x60) == 0x00) number();
            else if ((field & 0x60) == 0x60) head.Skip(((field & 0x70) >> 4) + (field & 0x0F));
        }
    }
    const uint64_t width = number() & 0xFFFF;
    const uint64_t height = number() & 0xFFFF;
    if (cut || head.Pos() > f.Size()) return HeaderCut(Add(f.Size(), 1));
    if (width == 0 || height == 0) return {};
    return Known(head.Pos() + (width + 7) / 8 * height, head.Pos());
}

// X11 bitmap: C text. The decoder reads lines up to the array's
// declaration (taking the sizes from "#define ..._width" and "_height"),
// then the values one character at a time; at the end of the file it
// goes on reading, so every value (and the character after it) must be
// there.
SNeed XbmNeed(const CFile& f)
{
    std::vector<uint8_t> text(size_t(std::min<uint64_t>(f.Size(), uint64_t(64) << 20)));
    if (!f.Read(0, text.data(), text.size())) return {};
    size_t pos = 0;
    int width = -1, height = -1, version = 0;
    char line[512], name[512];
    while (version == 0) {
        // The decoder's line holds 511 characters and its end; a longer line,
        // or one the file ends in, it writes past.
        size_t n = 0;
        while (pos < text.size() && n < sizeof line - 1) {
            line[n++] = char(text[pos++]);
            if (line[n - 1] == '\n') break;
        }
        line[n] = '\0';
        if (n == 0 || line[n - 1] != '\n') {
            if (n == sizeof line - 1) return Wrong("XBM: a line of more than 510 characters");
            return HeaderCut(Add(f.Size(), 1));
        }
        int v = 0;
        if (std::sscanf(line, "#define %511s %d", name, &v) == 2) {
            const char* suffix = std::strrchr(name, '_');
            suffix = suffix ? suffix + 1 : name;
            if (std::strcmp(suffix, "width") == 0) width = v;
            else if (std::strcmp(suffix, "height") == 0) height = v;
        } else if (std::sscanf(line, "static short %511s = {", name) == 1) {
            version = 10;
        } else if (std::sscanf(line, "static char %511s = {", name) == 1 ||
                   std::sscanf(line, "static unsigned char %511s = {", name) == 1) {
            version = 11;
        }
    }
    // Of a negative size the decoder reads no values and gives a blank
    // picture of the size's magnitude.
    if (width <= 0 || height <= 0)
        return Wrong("XBM: " + std::to_string(width) + " x " + std::to_string(height) + " pixels");
    const uint64_t header = pos;
    if (f.HeaderOnly()) return Known(header, header);
    const uint64_t rowBytes = uint64_t(width + 7) / 8 + (version == 10 && width % 16 >= 1 && width % 16 <= 8 ? 1 : 0);
    const uint64_t bytes = rowBytes * uint64_t(height);
    const auto hex = [](uint8_t c) { return (c >= '0' && c <= '9') || ((c | 0x20) >= 'a' && (c | 0x20) <= 'f'); };
    const auto cutAt = [&]() { return Known(Add(f.Size(), 1), header); };
    if (version == 10) {
        // "0x" then four digits per pair of bytes.
        for (uint64_t done = 0; done < bytes; done += 2) {
            while (pos < text.size() && text[pos] != 'x') ++pos;
            if (pos + 5 > text.size()) return cutAt();
            pos += 5;
        }
        return Known(pos, header);
    }
    for (uint64_t done = 0; done < bytes; ++done) {
        while (pos < text.size() && !hex(text[pos])) ++pos;
        if (pos >= text.size()) return cutAt();
        // Digits, an "x" after a leading zero; the first other character ends the value.
        unsigned value = 0;
        for (;;) {
            const uint8_t c = text[pos++];
            if (hex(c)) {
                value = value << 4 | unsigned((c <= '9') ? c - '0' : (c | 0x20) - 'a' + 10);
                if (value >= 256) return {};  // the decoder stops with an error
            } else if (c == 'x' || c == 'X') {
                if (value != 0) return {};
            } else {
                break;
            }
            if (pos >= text.size()) return cutAt();
        }
    }
    return Known(pos, header);
}

// OpenEXR's own reader of an attribute's value: the bytes it reads
// whatever size the attribute gives (0: as many as the size says; -1: the
// list of channels, walked; -2: read past its size).
int64_t ExrValueBytes(const std::string& type)
{
    static const std::pair<const char*, int64_t> kTypes[] = {
        {"box2i", 16},   {"box2f", 16},    {"chromaticities", 32}, {"compression", 1},  {"deepImageState", 1},
        {"double", 8},   {"envmap", 1},    {"float", 4},           {"int", 4},          {"keycode", 28},
        {"lineOrder", 1}, {"m33d", 72},    {"m33f", 36},           {"m44d", 128},       {"m44f", 64},
        {"rational", 8}, {"tiledesc", 9},  {"timecode", 8},        {"v2d", 16},         {"v2f", 8},
        {"v2i", 8},      {"v3d", 24},      {"v3f", 12},            {"v3i", 12},         {"chlist", -1},
        {"idmanifest", -2},
    };
    for (const auto& [name, bytes] : kTypes)
        if (type == name) return bytes;
    return 0;
}

// OpenEXR, one part of scan lines or tiles: the header attributes, the
// table of chunk offsets (of every level of tiles), and each chunk of the
// picture (its line or tile numbers, its byte count and its bytes) within
// the file. OpenEXR reads
// the chunks a cut file no longer holds without a word. It reads an
// attribute's value as its type says, not as its size says: where the two
// part, the next attribute it reads is not the one walked here (and one of
// an unknown type gets the memory of any size it claims).
SNeed ExrNeed(const CFile& f)
{
    uint8_t h[8];
    if (!f.Read(0, h, sizeof h)) return HeaderCut(sizeof h);
    if (LE32(h) != 20000630) return {};
    const uint32_t version = LE32(h + 4);
    const bool tiled = (version & 0x200) != 0;
    CReader r(f, 8);
    const auto text = [&](std::string& out) {
        out.clear();
        for (uint8_t c; r.Byte(c);) {
            if (c == 0) return true;
            if (out.size() >= 255) return false;
            out.push_back(char(c));
        }
        return false;
    };
    // What OpenEXR's header holds before it reads the file's: a missing
    // attribute keeps it.
    int32_t box[4] = {0, 0, 63, 63};
    int32_t compression = 3, lineOrder = 0;
    uint32_t tileX = 0, tileY = 0, levelMode = 0, rounding = 0;
    // Of each channel: bytes a sample, x and y sampling.
    struct SChannel
    {
        uint32_t bytes;
        int32_t xs, ys;
    };
    std::vector<SChannel> channels;
    // A multi-part file holds headers up to an empty one.
    const bool multiPart = (version & 0x1000) != 0;
    for (bool more = true; more;) {
        for (std::string name, type;;) {
            if (!text(name)) return HeaderCut(Add(f.Size(), 1));
            if (name.empty()) break;
            uint8_t size[4];
            if (!text(type) || !r.Byte(size[0]) || !r.Byte(size[1]) || !r.Byte(size[2]) || !r.Byte(size[3]))
                return HeaderCut(Add(f.Size(), 1));
            const uint64_t length = LE32(size), at = r.Pos();
            if (at + length > f.Size()) return HeaderCut(at + length);
            const int64_t reads = ExrValueBytes(type);
            if (reads == -2 || (reads > 0 && uint64_t(reads) != length) ||
                (type == "floatvector" && length % 4 != 0))
                return Wrong("EXR: attribute \"" + name + "\" of type " + type + " holds " + std::to_string(length) +
                             " bytes, its reader reads otherwise");
            if (reads == -1) {
                // Channels: name, then type, linear, three reserved bytes and
                // the two samplings; an empty name ends the list.
                std::string channel;
                for (;;) {
                    if (!text(channel)) return HeaderCut(Add(f.Size(), 1));
                    if (channel.empty()) break;
                    uint8_t c[16];
                    if (!f.Read(r.Pos(), c, sizeof c)) return HeaderCut(Add(f.Size(), 1));
                    const uint32_t pixelType = LE32(c);
                    channels.push_back({pixelType == 1 ? 2u : pixelType <= 2 ? 4u : 0u, int32_t(LE32(c + 8)),
                                        int32_t(LE32(c + 12))});
                    r.Skip(16);
                }
                if (r.Pos() != at + length)
                    return Wrong("EXR: the channel list holds " + std::to_string(r.Pos() - at) + " bytes, its size says " +
                                 std::to_string(length));
            }
            uint8_t v[16] = {};
            if (!f.Read(at, v, size_t(std::min<uint64_t>(length, sizeof v)))) return HeaderCut(at + length);
            if (name == "dataWindow" && type == "box2i" && length == 16)
                for (int i = 0; i < 4; ++i) box[i] = int32_t(LE32(v + 4 * i));
            else if (name == "compression" && length == 1)
                compression = v[0];
            else if (name == "lineOrder" && length == 1)
                lineOrder = v[0];
            else if (name == "tiles" && type == "tiledesc" && length == 9)
                tileX = LE32(v), tileY = LE32(v + 4), levelMode = v[8] & 0x0F, rounding = v[8] >> 4;
            r.Seek(at + length);
        }
        // Behind the first header's end: another header or the empty one.
        uint8_t next = 0;
        if (multiPart) {
            if (!f.Read(r.Pos(), &next, 1)) return HeaderCut(Add(f.Size(), 1));
            if (next == 0) r.Skip(1);
        }
        more = multiPart && next != 0;
    }
    // Deep or multi-part files: their chunks are OpenEXR's alone.
    if (version & 0x1800) return {};
    static const uint64_t kLines[] = {1, 1, 1, 16, 32, 16, 32, 32, 32, 256};
    if (box[2] < box[0] || box[3] < box[1] || compression < 0 || compression > 9) return {};
    const uint64_t w = uint64_t(int64_t(box[2]) - box[0] + 1), ht = uint64_t(int64_t(box[3]) - box[1] + 1);
    // Uncompressed, a chunk holds its pixels' bytes: OpenEXR copies that
    // many from the bytes it read, whatever the chunk's byte count says.
    bool sized = compression == 0;
    for (const SChannel& c : channels)
        if (c.bytes == 0 || c.xs < 1 || c.ys < 1 || (tiled && (c.xs != 1 || c.ys != 1))) sized = false;
    const auto floorDiv = [](int64_t a, int64_t b) { return a >= 0 ? a / b : -((-a + b - 1) / b); };
    const auto lineBytes = [&](int64_t y) {
        uint64_t bytes = 0;
        for (const SChannel& c : channels)
            if (y - floorDiv(y, c.ys) * c.ys == 0)
                bytes += uint64_t(floorDiv(box[2], c.xs) - floorDiv(int64_t(box[0]) - 1, c.xs)) * c.bytes;
        return bytes;
    };
    uint64_t pixelBytes = 0;
    for (const SChannel& c : channels) pixelBytes += c.bytes;
    uint64_t chunks, levelZero;
    if (!tiled) {
        chunks = levelZero = (ht + kLines[compression] - 1) / kLines[compression];
    } else {
        if (tileX == 0 || tileY == 0 || levelMode > 2 || rounding > 1) return {};
        // The table holds the tiles of every level, the first level's
        // first; the picture is the first level.
        const auto levels = [&](uint64_t size) {
            int n = 0;
            while ((uint64_t(1) << n) < size && n < 32) ++n;  // rounded up
            if (rounding == 0 && (uint64_t(1) << n) > size) --n;
            return n + 1;
        };
        const auto levelSize = [&](uint64_t size, int l) {
            const uint64_t s = rounding ? (size + (uint64_t(1) << l) - 1) >> l : size >> l;
            return std::max<uint64_t>(s, 1);
        };
        const auto tiles = [&](int lx, int ly) {
            return Mul((levelSize(w, lx) + tileX - 1) / tileX, (levelSize(ht, ly) + tileY - 1) / tileY);
        };
        levelZero = tiles(0, 0);
        chunks = 0;
        if (levelMode == 0) chunks = levelZero;
        else if (levelMode == 1)
            for (int l = 0, n = levels(std::max(w, ht)); l < n; ++l) chunks = Add(chunks, tiles(l, l));
        else
            for (int ly = 0, ny = levels(ht); ly < ny; ++ly)
                for (int lx = 0, nx = levels(w); lx < nx; ++lx) chunks = Add(chunks, tiles(lx, ly));
    }
    const uint64_t table = r.Pos();
    const uint64_t header = Add(table, Mul(chunks, 8));
    if (header > f.Size()) return HeaderCut(header);
    // OpenEXR takes a table with an empty entry for one of a file still
    // being written, and looks for the chunks itself, from the table's end
    // through whatever the file holds; one inside the header is no chunk.
    // It reads the table also for the header alone.
    const auto entry = [](CReader& entries) {
        uint8_t o[8];
        for (uint8_t& b : o) entries.Byte(b);
        return LE32(o) | uint64_t(LE32(o + 4)) << 32;
    };
    uint64_t firstChunk = 0, lastChunk = 0;
    {
        CReader entries(f, table);
        for (uint64_t i = 0; i < chunks; ++i) {
            lastChunk = entry(entries);
            if (i == 0) firstChunk = lastChunk;
            if (lastChunk < header)
                return Wrong("EXR: chunk " + std::to_string(i) + " at " + std::to_string(lastChunk) +
                             ", inside the header");
        }
    }
    if (f.HeaderOnly()) return Known(header, header);
    uint64_t need = header;
    // Each chunk of the picture the table gives is within the file.
    const uint64_t chunkHead = tiled ? 20 : 8;
    CReader entries(f, table);
    for (uint64_t i = 0; i < levelZero; ++i) {
        const uint64_t at = entry(entries);
        uint8_t c[20];
        if (!f.Read(at, c, size_t(chunkHead))) return Known(std::max(need, Add(at, chunkHead)), header);
        const uint64_t bytes = LE32(c + chunkHead - 4);
        need = std::max(need, Add(Add(at, chunkHead), bytes));
        if (tiled) {
            const uint64_t across = (w + tileX - 1) / tileX, tx = i % across, ty = i / across;
            const uint64_t tw = std::min<uint64_t>(tileX, w - tx * tileX), th = std::min<uint64_t>(tileY, ht - ty * tileY);
            if (sized && bytes != tw * th * pixelBytes)
                return Wrong("EXR: tile " + std::to_string(i) + " holds " + std::to_string(bytes) + " bytes for " +
                             std::to_string(tw * th * pixelBytes) + " bytes of pixels");
        }
    }
    if (tiled) return Known(need, header);
    // Behind the first chunk it reads, OpenEXR reads the next where the
    // last one ended: the chunks follow each other in the line order
    // (from the bottom for any but increasing lines).
    const bool increasing = lineOrder == 0;
    uint64_t at = increasing ? firstChunk : lastChunk;
    for (uint64_t k = 0; k < chunks; ++k) {
        const uint64_t b = increasing ? k : chunks - 1 - k;
        const int64_t first = int64_t(box[1]) + int64_t(b * kLines[compression]);
        uint8_t c[8];
        if (!f.Read(at, c, sizeof c)) return Known(std::max(need, Add(at, sizeof c)), header);
        const int64_t y = int32_t(LE32(c));
        const uint64_t bytes = LE32(c + 4);
        if (y != first)
            return Wrong("EXR: the chunk at " + std::to_string(at) + " holds line " + std::to_string(y) +
                         " where the chunk of line " + std::to_string(first) + " follows");
        if (sized && bytes != lineBytes(first))
            return Wrong("EXR: line " + std::to_string(first) + " holds " + std::to_string(bytes) + " bytes for " +
                         std::to_string(lineBytes(first)) + " bytes of pixels");
        at = Add(Add(at, sizeof c), bytes);
        need = std::max(need, at);
    }
    return Known(need, header);
}

// What the XPM reader does wrong with a colour string (the C string it
// copies, up to its first zero byte), or "" where it reads it safely. Of a
// colour name it cuts off a last word of one or two letters by looking up
// to three characters behind each space, past the end of the string where
// the name ends in a space or a one-letter word; it then looks the name up
// by copying it without its white space, leaving holes it never set.
std::string XpmColourFault(std::string c, int cpp)
{
    // The reader refuses it, but leaks the line it read.
    if (c.size() < size_t(cpp)) return "a line shorter than its " + std::to_string(cpp) + " characters a pixel";
    std::string keys = c.substr(size_t(cpp));
    std::replace(keys.begin(), keys.end(), '\t', ' ');
    size_t at = keys.find(" c ");
    if (at == std::string::npos) return {};
    at += 3;
    while (at < keys.size() && keys[at] == ' ') ++at;
    std::string name = keys.substr(at);
    if (!name.empty() && name[0] == '#') return {};
    if (name.compare(0, 4, "None") == 0 || name.compare(0, 4, "none") == 0) return {};
    for (size_t space = name.find(' '); space != std::string::npos; space = name.find(' ', space + 1)) {
        // name[name.size()] is the string's end; the reader reads on from there.
        if (space + 1 < name.size() && name[space + 1] == ' ') continue;
        if (space + 2 > name.size()) return "a colour name that ends in a space";
        if (space + 2 < name.size() && name[space + 2] == ' ') {
            name.resize(space);
            break;
        }
        if (space + 3 > name.size()) return "a colour name that ends in a one-letter word";
        if (space + 3 < name.size() && name[space + 3] == ' ') {
            name.resize(space);
            break;
        }
    }
    while (!name.empty() && name.back() == ' ') name.pop_back();
    // A name it does not know is quoted with the line up to the name's end
    // into a message of 256 bytes on its stack.
    const size_t quoted = size_t(cpp) + at + name.size();
    if (quoted + sizeof("Unknown color name ''") > 256)
        return "a colour line of " + std::to_string(quoted) + " characters, longer than the reader's message holds";
    for (size_t i = 0; i < name.size() && i < 63; ++i)
        if (std::isspace(static_cast<unsigned char>(name[i]))) return "a colour name with white space in it";
    return {};
}

// GIF: the first picture's LZW data, in sub-blocks behind its descriptor.
// A code of at most 12 bits gives at most 4096 pixels, so each byte holds
// at most 2731 of them; a picture larger than that is made up by the
// decoder, which allocates and walks all of it (a GIF reads no header
// alone: the header-only read decodes too), seconds and gigabytes for a
// file of a few bytes.
SNeed GifNeed(const CFile& f)
{
    uint8_t h[13];
    if (!f.Read(0, h, sizeof h) || std::memcmp(h, "GIF", 3) != 0) return {};
    CReader r(f, 13);
    if (h[10] & 0x80) r.Skip(uint64_t(3) << ((h[10] & 7) + 1));
    const auto skipBlocks = [&](uint64_t* total) {
        for (uint8_t n; r.Byte(n);) {
            if (n == 0) return true;
            r.Skip(n);
            if (total) *total += n;
        }
        return false;
    };
    for (uint8_t kind; r.Byte(kind);) {
        if (kind == 0x21) {
            uint8_t label;
            if (!r.Byte(label) || !skipBlocks(nullptr)) return {};
            continue;
        }
        if (kind != 0x2C) return {};
        uint8_t d[9];
        for (uint8_t& b : d)
            if (!r.Byte(b)) return {};
        const uint64_t pixels = uint64_t(LE16(d + 4)) * LE16(d + 6);
        if (d[8] & 0x80) r.Skip(uint64_t(3) << ((d[8] & 7) + 1));
        uint8_t minCodeSize;
        if (!r.Byte(minCodeSize)) return {};
        uint64_t data = 0;
        skipBlocks(&data);
        if (pixels > Mul(data, 2731))
            return Wrong("GIF: " + std::to_string(data) + " bytes of LZW data cannot hold a picture of " +
                         std::to_string(LE16(d + 4)) + " x " + std::to_string(LE16(d + 6)) + " pixels");
        // The decoder allocates the frame (of at most 8 bits) before it
        // reads a code: the memory check judges it first.
        return Declaring({}, LE16(d + 4), LE16(d + 6), 8);
    }
    return {};
}

// X11 pixmap: C text of quoted strings behind the opening brace: the size,
// number of colours and characters a pixel, the colours, then a string per
// row. The reader's search for a quote takes its first character without
// looking at what the read returned, so every string must be there; it
// takes a row's pixels without looking at the row's length, so each row
// must hold them all.
SNeed XpmNeed(const CFile& f)
{
    std::vector<uint8_t> text(size_t(std::min<uint64_t>(f.Size(), uint64_t(256) << 20)));
    if (!f.Read(0, text.data(), text.size())) return {};
    size_t pos = 0;
    const auto find = [&](uint8_t c) {
        while (pos < text.size())
            if (text[pos++] == c) return true;
        return false;
    };
    // The string behind the next quote, as far as the reader's copy goes.
    const auto next = [&](std::string& out) {
        if (!find('"')) return false;
        const size_t start = pos;
        if (!find('"')) return false;
        const uint8_t* first = text.data() + start;
        const uint8_t* last = text.data() + pos - 1;
        out.assign(first, std::find(first, last, uint8_t(0)));
        return true;
    };
    const auto cutAt = [&](uint64_t header) { return Known(Add(f.Size(), 1), header); };
    if (!find('{')) return HeaderCut(Add(f.Size(), 1));
    std::string info;
    if (!find('"')) return HeaderCut(Add(f.Size(), 1));
    while (pos < text.size() && text[pos] != '"') info.push_back(char(text[pos++]));
    if (pos++ >= text.size()) return HeaderCut(Add(f.Size(), 1));
    int width = 0, height = 0, colours = 0, cpp = 0;
    if (std::sscanf(info.c_str(), "%d %d %d %d", &width, &height, &colours, &cpp) != 4 || width <= 0 ||
        height <= 0 || colours <= 0 || cpp <= 0)
        return {};
    const uint64_t rowChars = uint64_t(width) * uint64_t(cpp);
    uint64_t header = 0;
    std::string string;
    for (uint64_t i = 0; i < uint64_t(colours) + uint64_t(height); ++i) {
        if (i == uint64_t(colours)) header = pos;
        if (f.HeaderOnly() && i >= uint64_t(colours)) break;
        if (!next(string)) return i < uint64_t(colours) ? HeaderCut(Add(f.Size(), 1)) : cutAt(header);
        if (i < uint64_t(colours)) {
            // The decoder gets a colour name it knows without its white space.
            const std::string fault = XpmColourFault(MP_XpmColourAsRead(string, cpp), cpp);
            if (!fault.empty()) return Wrong("XPM: colour " + std::to_string(i) + ": " + fault);
        } else if (string.size() < rowChars) {
            return Wrong("XPM: row " + std::to_string(i - uint64_t(colours)) + " holds " +
                         std::to_string(string.size()) + " characters for " + std::to_string(width) + " pixels of " +
                         std::to_string(cpp));
        }
    }
    return Known(pos, header);
}

// Apple PICT as FreeImage's reader walks it: the 512-byte gap, the picture
// size and frame, zero bytes up to the version opcode, then the opcodes up
// to the first picture (a bitmap, a pixmap, direct bits or JPEG data), its
// header, colour table and PackBits rows. The reader takes the end of the
// file for zero bytes (a run of which it skips for ever), seeks wherever a
// length points, also back into the file (where it may never get out
// again), copies a colour table into 256 entries whatever its size and
// unpacks a row as far as its packets go, past the end of its bitmap.
class CPictWalk
{
public:
    explicit CPictWalk(const CFile& f) : m_file(f), m_data(f, 0) {}

    SNeed Run()
    {
        SNeed need;
        try {
            need = Walk();
        } catch (const SStop& stop) {
            need = stop.need;
        }
        return need.why.empty() ? Declaring(need, m_width, m_height, m_bpp) : need;
    }

private:
    struct SStop
    {
        SNeed need;
    };
    struct SRect
    {
        int32_t top = 0, left = 0, bottom = 0, right = 0;
        int32_t Width() const { return right - left; }
        int32_t Height() const { return bottom - top; }
    };
    enum class EType { eNone, eDirect, ePixmap, eBitmap };

    // The decoder gives up on its own (with a message of its own).
    [[noreturn]] static void GivesUp() { throw SStop{}; }
    // The read at Pos() found the end of the file.
    [[noreturn]] void Cut() const
    {
        const uint64_t need = std::max(Add(m_data.Pos(), 1), Add(m_file.Size(), 1));
        throw SStop{m_header > 0 ? Known(need, m_header) : HeaderCut(need)};
    }
    [[noreturn]] static void Refuse(const std::string& why) { throw SStop{Wrong("PICT: " + why)}; }

    uint32_t U8()
    {
        uint8_t b;
        if (!m_data.Byte(b)) Cut();
        return b;
    }
    uint32_t U16()
    {
        const uint32_t hi = U8();
        return hi << 8 | U8();
    }
    uint32_t U32()
    {
        const uint32_t hi = U16();
        return hi << 16 | U16();
    }
    // Bytes the decoder reads whole (a short read ends it).
    void Take(uint64_t bytes)
    {
        if (bytes == 0) return;
        m_data.Skip(bytes - 1);
        U8();
    }
    void Seek(int64_t by)
    {
        if (by < 0) Refuse("a length at " + std::to_string(m_data.Pos()) + " leads back into the file");
        m_data.Skip(uint64_t(by));
    }
    SRect Rect()
    {
        SRect r;
        r.top = int32_t(U16());
        r.left = int32_t(U16());
        r.bottom = int32_t(U16());
        r.right = int32_t(U16());
        return r;
    }
    // The pixmap fields behind the bounds: version, pack type and size,
    // resolutions, pixel type and size, components and their size, plane
    // bytes, table and reserved.
    void Pixmap(uint32_t& pixelSize, uint32_t& components)
    {
        Take(18);
        pixelSize = U16();
        components = U16();
        Take(14);
    }
    void ColourTable()
    {
        Take(4);
        const uint32_t flags = U16();
        const uint32_t colours = (U16() + 1) & 0xFFFF;
        if (colours > 256) Refuse(std::to_string(colours) + " colours, more than the 256 the reader holds");
        // The reader fills a table on its stack by the entries' indices and
        // copies all of it into the palette: an entry no index names would
        // colour the picture with whatever the stack held.
        std::vector<bool> set(colours);
        for (uint32_t i = 0; i < colours; ++i) {
            uint32_t index = U16();
            if (flags & 0x8000) index = i;
            if (index >= colours) GivesUp();
            set[index] = true;
            Take(6);
        }
        const auto gap = std::find(set.begin(), set.end(), false);
        if (gap != set.end())
            Refuse("no colour for entry " + std::to_string(gap - set.begin()) + " of the colour table");
    }

    SNeed Walk();
    void SkipPattern();
    void SkipBits(const SRect& bounds, uint32_t rowBytes, uint32_t pixelSize);
    void SkipRegion() { Seek(int64_t((U16() - 2) & 0xFFFF)); }
    // The rows of each decoder: each row's written bytes must fit its
    // bitmap row (or line buffer) and cover the pixels taken from it.
    void Rows32(const SRect& bounds, uint32_t rowBytes, uint32_t components);
    void Rows8(const SRect& bounds, uint32_t rowBytes);
    void RowsBits(const SRect& bounds, uint32_t rowBytes, uint32_t pixelSize);
    // One PackBits row of at most `limit` bytes; returns the bytes it gives.
    uint64_t PackedRow(uint64_t sourceBytes, uint64_t limit, uint64_t row);

    const CFile& m_file;
    CReader m_data;
    uint64_t m_header = 0;
    // The picture's bitmap, as the reader allocates it.
    uint64_t m_width = 0, m_height = 0;
    uint32_t m_bpp = 0;
};

SNeed CPictWalk::Walk()
{
    Take(512 + 2);
    Rect();  // the frame
    uint32_t b;
    while ((b = U8()) == 0) {
    }
    if (b != 0x11) GivesUp();
    const uint32_t version = U8();
    if (version == 2 && U8() != 0xFF) GivesUp();
    // Lengths of the opcodes below 0xA2 that carry no fields the reader
    // looks at; -1: a word of length first.
    static const int8_t kLength[0xA2] = {
        0, 0, 8, 2, 1, 2, 4, 4, 2, 8, 8, 4, 4, 2, 4, 4,
        8, 1, 0, 0, 0, 2, 2, 0, 0, 0, 6, 6, 0, 6, 0, 6,
        8, 4, 6, 2, -1, -1, -1, -1, 0, 0, 0, 0, -1, -1, -1, -1,
        8, 8, 8, 8, 8, 8, 8, 8, 0, 0, 0, 0, 0, 0, 0, 0,
        8, 8, 8, 8, 8, 8, 8, 8, 0, 0, 0, 0, 0, 0, 0, 0,
        8, 8, 8, 8, 8, 8, 8, 8, 0, 0, 0, 0, 0, 0, 0, 0,
        12, 12, 12, 12, 12, 12, 12, 12, 4, 4, 4, 4, 4, 4, 4, 4,
        0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
        0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
        0, 0, -1, -1, -1, -1, -1, -1, 0, 0, 0, -1, -1, -1, -1, -1,
        2, 0,
    };
    EType type = EType::eNone;
    SRect bounds;
    uint32_t rowBytes = 0, pixelSize = 0, components = 0;
    bool region = false;
    while (type == EType::eNone) {
        const uint64_t at = m_data.Pos();
        uint32_t op = 0;
        if (version == 1 || at % 2 != 0) op = U8();
        if (version == 2) op = U16();
        if (op == 0xFF || op == 0xFFFF) GivesUp();
        if (op < 0xA2) {
            switch (op) {
            case 0x01: {
                const uint32_t length = U16();
                if (length == 10) Take(8);
                else Seek(int64_t(length) - 2);
                break;
            }
            case 0x12:
            case 0x13:
            case 0x14: SkipPattern(); break;
            case 0x70:
            case 0x71:
            case 0x72:
            case 0x73:
            case 0x74:
            case 0x75:
            case 0x76:
            case 0x77: SkipRegion(); break;
            case 0x90:
            case 0x98:
            case 0x91:
            case 0x99:
                rowBytes = U16();
                region = (op & 1) != 0;
                type = (rowBytes & 0x8000) ? EType::ePixmap : EType::eBitmap;
                break;
            case 0x9A:
                Take(6);  // base address, row bytes
                bounds = Rect();
                Pixmap(pixelSize, components);
                Take(18);  // source, destination, mode
                type = EType::eDirect;
                break;
            case 0xA1:
                Take(2);
                Seek(U16());
                break;
            default:
                if (kLength[op] < 0) Seek(U16());
                else Seek(kLength[op]);
                break;
            }
        } else if (op == 0xC00) {
            Take(24);
        } else if (op == 0x8200) {
            // QuickTime: JPEG data within the opcode's length, which libjpeg reads.
            const uint64_t length = U32();
            for (uint64_t i = 0; i < length; ++i) {
                const uint32_t first = U8();
                const uint32_t second = U8();
                if (first == 0xFF && second == 0xD8) return {};
                m_data.Seek(m_data.Pos() - 1);
            }
            GivesUp();
        } else if (op >= 0xA2 && op <= 0xAF) {
            Seek(U16());
        } else if ((op >= 0xB0 && op <= 0xCF) || (op >= 0x8000 && op <= 0x80FF)) {
        } else if ((op >= 0xD0 && op <= 0xFE) || op >= 8100) {
            // (8100: the reader's own bound, in decimal.)
            Seek(int32_t(U32()));
        } else if (op >= 0x100 && op <= 0x7FFF) {
            Seek((op >> 7) & 0xFF);
        } else {
            GivesUp();
        }
        if (m_data.Pos() == at) GivesUp();
    }
    if (type == EType::ePixmap) {
        bounds = Rect();
        Pixmap(pixelSize, components);
    } else if (type == EType::eBitmap) {
        bounds = Rect();
        Take(16);  // source, destination
        pixelSize = 1;
    }
    if (bounds.Width() <= 0 || bounds.Height() <= 0)
        Refuse("bounds of " + std::to_string(bounds.Width()) + " x " + std::to_string(bounds.Height()) + " pixels");
    m_width = uint64_t(bounds.Width());
    m_height = uint64_t(bounds.Height());
    m_bpp = pixelSize > 8 ? 32 : 8;
    if (type == EType::ePixmap) {
        ColourTable();
        Take(16);
    }
    if (type != EType::eDirect) {
        Take(2);  // mode
        if (region) SkipRegion();
    }
    m_header = m_data.Pos();
    if (m_file.HeaderOnly()) return Known(m_header, m_header);
    if (type == EType::eDirect) rowBytes = 0;
    if (pixelSize == 32) Rows32(bounds, rowBytes, components);
    else if (pixelSize == 8 && type != EType::eBitmap) Rows8(bounds, rowBytes);
    else RowsBits(bounds, rowBytes, pixelSize);
    return Known(m_data.Pos(), m_header);
}

// A pattern: type 2 holds an RGB colour, type 1 a pixmap with its own
// colour table and rows.
void CPictWalk::SkipPattern()
{
    const uint32_t type = U16();
    if (type == 2) {
        Seek(13);
    } else if (type == 1) {
        Seek(8);
        const uint32_t rowBytes = U16();
        const SRect bounds = Rect();
        uint32_t pixelSize = 0, components = 0;
        Pixmap(pixelSize, components);
        ColourTable();
        SkipBits(bounds, rowBytes, pixelSize);
    } else {
        GivesUp();
    }
}

void CPictWalk::SkipBits(const SRect& bounds, uint32_t rowBytes, uint32_t pixelSize)
{
    const int64_t height = bounds.Height();
    if (pixelSize <= 8) rowBytes &= 0x7FFF;
    uint32_t pixWidth = uint32_t(bounds.Width()) & 0xFFFF;
    if (pixelSize == 16) pixWidth = (pixWidth * 2) & 0xFFFF;
    if (rowBytes == 0) rowBytes = pixWidth;
    if (rowBytes < 8) {
        Seek(int64_t(rowBytes) * height);
        return;
    }
    for (int64_t i = 0; i < height; ++i) Seek(rowBytes > 250 ? U16() : U8());
}

uint64_t CPictWalk::PackedRow(uint64_t sourceBytes, uint64_t limit, uint64_t row)
{
    uint64_t produced = 0;
    for (uint64_t j = 0; j < sourceBytes;) {
        const uint32_t flag = U8();
        if (flag == 0x80) {
            ++j;
            continue;
        }
        if (flag & 0x80) {
            U8();
            produced += (flag ^ 0xFF) + 2;
            j += 2;
        } else {
            Take(flag + 1);
            produced += flag + 1;
            j += flag + 2;
        }
        if (produced > limit)
            Refuse("row " + std::to_string(row) + " unpacks to more than its " + std::to_string(limit) + " bytes");
    }
    return produced;
}

// 32 bits: each row unpacked into a line buffer of the row bytes, then
// three (or four) planes of `width` bytes taken from it.
void CPictWalk::Rows32(const SRect& bounds, uint32_t rowBytes, uint32_t components)
{
    const uint64_t width = uint64_t(bounds.Width()), height = uint64_t(bounds.Height());
    if (rowBytes == 0) rowBytes = uint32_t(width * 4) & 0xFFFF;
    const uint64_t need = width * (components == 3 ? 3 : 4);
    if (need > rowBytes)
        Refuse("rows of " + std::to_string(rowBytes) + " bytes hold no " + std::to_string(width) + " pixels");
    for (uint64_t row = 0; row < height; ++row) {
        const uint64_t source = rowBytes > 250 ? U16() : U8();
        uint64_t produced = rowBytes;
        if (rowBytes < 8) Take(rowBytes);
        else produced = PackedRow(source, rowBytes, row);
        if (produced < need)
            Refuse("row " + std::to_string(row) + " gives " + std::to_string(produced) + " of its " +
                   std::to_string(need) + " bytes");
    }
}

// 8 bits: each row unpacked straight into the bitmap's row.
void CPictWalk::Rows8(const SRect& bounds, uint32_t rowBytes)
{
    const uint64_t width = uint64_t(bounds.Width()), height = uint64_t(bounds.Height());
    const uint64_t pitch = (width + 3) & ~uint64_t(3);
    rowBytes &= 0x7FFF;
    if (rowBytes == 0) rowBytes = uint32_t(width) & 0xFFFF;
    for (uint64_t row = 0; row < height; ++row) {
        const uint64_t source = rowBytes > 250 ? U16() : U8();
        uint64_t produced = rowBytes;
        if (rowBytes < 8) Take(rowBytes);
        else produced = PackedRow(source, pitch, row);
        if (produced > pitch || produced < width)
            Refuse("row " + std::to_string(row) + " gives " + std::to_string(produced) + " bytes for " +
                   std::to_string(width) + " pixels");
    }
}

// 1, 2, 4 and 16 bits: PackBits units of one byte (two for 16 bits)
// expanded to a byte (four for 16 bits) a pixel. The reader's expansion of
// a run of n bytes reads and writes a few pixels more where n is not a
// multiple of the pixels in a byte.
void CPictWalk::RowsBits(const SRect& bounds, uint32_t rowBytes, uint32_t pixelSize)
{
    const uint64_t width = uint64_t(bounds.Width()), height = uint64_t(bounds.Height());
    uint64_t perUnit;
    switch (pixelSize) {
    case 1: perUnit = 8; break;
    case 2: perUnit = 4; break;
    case 4: perUnit = 2; break;
    case 8:
    case 16: perUnit = 1; break;
    default: GivesUp();
    }
    const bool wide = pixelSize == 16;
    const uint64_t pixelBytes = wide ? 4 : 1;
    const uint64_t pitch = wide ? width * 4 : (width + 3) & ~uint64_t(3);
    if (pixelSize <= 8) rowBytes &= 0x7FFF;
    uint32_t pixWidth = uint32_t(width) & 0xFFFF;
    if (wide) pixWidth = (pixWidth * 2) & 0xFFFF;
    if (rowBytes == 0) rowBytes = pixWidth;
    // Bytes read and pixels written beyond n bytes' own by the expansion.
    const auto extra = [&](uint64_t n) -> uint64_t {
        if (pixelSize == 4) return n & 1;
        if (pixelSize == 2) return (n & 3) == 2 ? 1 : (n & 3) == 3 ? 2 : 0;
        if (pixelSize == 1) return (n & 7) ? (n & 7) - 1 : 0;
        return 0;
    };
    // Expands n units at `at` pixels into the row; returns the pixels it moves on.
    const auto expand = [&](uint64_t n, uint64_t at, uint64_t row) -> uint64_t {
        Take(wide ? 2 * n : n + extra(n));
        const uint64_t written = wide ? n * 4 : n * perUnit + extra(n);
        if (at + written > pitch)
            Refuse("row " + std::to_string(row) + " unpacks past its " + std::to_string(width) + " pixels");
        return wide ? n * 4 : n * perUnit;
    };
    for (uint64_t row = 0; row < height; ++row) {
        uint64_t at = 0;
        if (rowBytes < 8) {
            at = expand(width, 0, row);
        } else {
            const uint64_t source = rowBytes > 250 ? U16() : U8();
            for (uint64_t j = 0; j < source;) {
                const uint32_t flag = U8();
                if (flag == 0x80) {
                    ++j;
                } else if (flag & 0x80) {
                    const uint64_t length = (flag ^ 0xFF) + 2;
                    const uint64_t unit = expand(1, at, row);
                    if (at + length * unit > pitch)
                        Refuse("row " + std::to_string(row) + " unpacks past its " + std::to_string(width) +
                               " pixels");
                    at += length * unit;
                    j += (wide ? 2 : 1) + 1;
                } else {
                    const uint64_t length = flag + 1;
                    at += expand(length, at, row);
                    j += length * (wide ? 2 : 1) + 1;
                }
            }
        }
        if (at < width * pixelBytes)
            Refuse("row " + std::to_string(row) + " gives " + std::to_string(at / pixelBytes) + " of its " +
                   std::to_string(width) + " pixels");
    }
}

// JPEG: the frame header and the first scan's header. A progressive
// picture, or one of several scans, is decoded into the coefficients of the
// whole picture at once (every block of every component), and FreeImage
// starts the decode also for a header-only read: libjpeg allocates them and
// reads every scan there (a 647-byte progressive file of 32767 x 32767 took
// 3.1 GB and 3 s for its header). With Huffman codes each block of the
// first scan costs at least a bit (the code of its DC coefficient's
// difference; a progressive picture starts with its DC coefficients):
// scan data that cannot hold them is a file cut far short of the picture
// it claims. Arithmetic codes have no such bound. A real file of such a
// picture is judged by its coefficients before that read: they and the
// declared picture are told to the memory check.
SNeed JpegNeed(const CFile& f)
{
    CReader r(f, 0);
    const SJpegStream jpeg = JpegFirstScan(r, f.Size());
    if (!jpeg.fault.empty()) return Wrong("JPEG: " + jpeg.fault);
    if (jpeg.coefficients == 0) return {};
    // The bitmap FreeImage gives: grey in 8 bits, CMYK turned into RGB.
    const uint32_t bpp = jpeg.components == 4 ? 24 : 8 * jpeg.components;
    SNeed need = Declaring(SNeed{}, jpeg.width, jpeg.height, bpp);
    need.decoderBytes = jpeg.coefficients;
    return need;
}

// MNG and JNG: FreeImage's own reader walks the chunks (length, name,
// bytes, CRC) up to the one it ends on: MEND, the first PNG picture's IEND
// behind its IHDR, or the JNG's IEND. It allocates a chunk's declared
// length before it looks at the file's end, reads on at the end of the
// file as if a last chunk of no bytes came again and again, copies 8 bytes
// of any pHYs and 6 of any bKGD, and reads a tEXt chunk as C text, also
// when it holds no zero byte. The chunks of an MNG's PNG picture (behind
// its IHDR) it hands to libpng whole, which reads them at their lengths.
// A JNG's bKGD of a grey picture holds 2 bytes, and an MNG's own pHYs and
// bKGD may be empty: the loader hands the reader a view that widens the
// one and leaves out the others (mp_imagerewrite.cpp). The JPEG picture of JDAT
// chunks must be a JPEG (the reader hands them to whichever decoder takes
// them), within what its data can hold (see JpegNeed) and of the header's
// size. The walk is read for a header-only load too.
SNeed MngNeed(const CFile& f)
{
    uint8_t sig[8];
    if (!f.Read(0, sig, sizeof sig)) return HeaderCut(sizeof sig);
    static const uint8_t kMng[8] = {0x8A, 'M', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A};
    static const uint8_t kJng[8] = {0x8B, 'J', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A};
    const bool jng = std::memcmp(sig, kJng, sizeof sig) == 0;
    // Another signature the reader refuses itself.
    if (!jng && std::memcmp(sig, kMng, sizeof sig) != 0) return {};
    bool picture = false;
    // The JNG picture: its header's size and the JDAT chunks, which the
    // reader joins and hands to whichever of FreeImage's decoders takes
    // them at the first IEND behind them (also for a header-only read), and
    // whose size it takes for the picture; an alpha channel it decodes at
    // the header's size.
    uint64_t headerWidth = 0, headerHeight = 0;
    bool header = false;
    std::vector<std::pair<uint64_t, uint64_t>> jdat;
    // Behind a JHDR (the JNG's own, or one inside an MNG).
    bool inJng = jng;
    for (uint64_t at = 8;;) {
        uint8_t c[8];
        if (!f.Read(at, c, sizeof c)) return HeaderCut(Add(at, sizeof c));
        const uint64_t length = BE32(c), body = at + 8, end = Add(Add(body, length), 4);
        const std::string name(reinterpret_cast<const char*>(c + 4), 4);
        const std::string chunk = (jng ? "JNG" : "MNG") + std::string(": ") + name + " chunk of " +
                                  std::to_string(length) + " bytes";
        if (end > f.Size()) return Wrong(ChunkPastTheEnd(chunk, at, f.Size()));
        // libpng's chunks.
        if (picture && name != "IEND") {
            at = end;
            continue;
        }
        // An MNG's own pHYs or bKGD may be empty (it cancels an earlier
        // one): the view leaves it out.
        const bool cancels = !inJng && length == 0;
        if (name == "pHYs" && length < 8 && !cancels) return Wrong(chunk + ", its reader reads 8");
        if (name == "bKGD" && length < 6 && !(inJng && length == 2) && !cancels)
            return Wrong(chunk + ", its reader reads 6");
        if (name == "tEXt") {
            std::vector<uint8_t> text = std::vector<uint8_t>(size_t(length));
            if (!f.Read(body, text.data(), text.size())) return HeaderCut(end);
            if (std::find(text.begin(), text.end(), uint8_t(0)) == text.end())
                return Wrong(chunk + " without a zero byte");
        }
        if (name == "JHDR") inJng = true;
        if (name == "JHDR" && length == 16) {
            uint8_t h[8];
            if (!f.Read(body, h, sizeof h)) return HeaderCut(end);
            headerWidth = BE32(h);
            headerHeight = BE32(h + 4);
            header = true;
        }
        if (name == "JDAT") jdat.emplace_back(body, length);
        if (name == "IEND" && !jdat.empty()) {
            const std::string jpeg = (jng ? "JNG" : "MNG") + std::string(": the JPEG picture of its JDAT chunks");
            CPieces signature(f, jdat);
            uint8_t a = 0, b = 0;
            if (!signature.Byte(a) || !signature.Byte(b) || a != 0xFF || b != 0xD8)
                return Wrong((jng ? "JNG" : "MNG") + std::string(": JDAT chunks that hold no JPEG"));
            CPieces stream(f, jdat);
            const SJpegStream frame = JpegFirstScan(stream, stream.Size());
            if (!frame.fault.empty()) return Wrong(jpeg + ": " + frame.fault);
            if (frame.frame && header && (frame.width != headerWidth || frame.height != headerHeight))
                return Wrong(jpeg + " of " + std::to_string(frame.width) + " x " + std::to_string(frame.height) +
                             " pixels, under a header of " + std::to_string(headerWidth) + " x " +
                             std::to_string(headerHeight));
            return Known(end, end);
        }
        if (name == "IHDR" && !jng) picture = true;
        if (name == "MEND" || (name == "IEND" && (jng || picture))) return Known(end, end);
        at = end;
    }
}

// TIFF: libtiff reads the file; FreeImage then lays out its bitmap by the
// first directory's colour model and copies three samples a pixel for RGB
// and YCbCr, whatever the samples a pixel say. A picture of those models
// with fewer than three samples is not a TIFF any writer makes, and that
// copy reads past the rows libtiff gave, even where FreeImage then refuses
// the file. Everything else is libtiff's to judge.
SNeed TiffNeed(const CFile& f)
{
    uint8_t h[8];
    if (!f.Read(0, h, sizeof h)) return {};
    const bool le = h[0] == 'I' && h[1] == 'I';
    if (!le && !(h[0] == 'M' && h[1] == 'M')) return {};
    const auto u16 = [le](const uint8_t* p) { return le ? LE16(p) : BE16(p); };
    const auto u32 = [le](const uint8_t* p) { return le ? LE32(p) : BE32(p); };
    // BigTIFF (43) and anything else: libtiff tells.
    if (u16(h + 2) != 42) return {};
    const uint64_t directory = u32(h + 4);
    uint8_t n[2];
    if (!f.Read(directory, n, 2)) return {};
    uint32_t photometric = UINT32_MAX, samples = 1, compression = 1;
    bool samplesTagged = false;
    for (uint32_t i = 0, count = u16(n); i < count; ++i) {
        uint8_t e[12];
        if (!f.Read(directory + 2 + 12 * uint64_t(i), e, sizeof e)) return {};
        const uint32_t tag = u16(e), type = u16(e + 2);
        // A SHORT value sits in the entry's first two bytes, a LONG in all four.
        const uint32_t value = type == 3 ? u16(e + 8) : type == 4 ? u32(e + 8) : UINT32_MAX;
        if (tag == 262) photometric = value;
        if (tag == 277) samples = value, samplesTagged = true;
        if (tag == 259) compression = value;
    }
    // libtiff gives an old-style JPEG without the count its three samples.
    if (compression == 6 && !samplesTagged) return {};
    if ((photometric == 2 || photometric == 6) && samples < 3)
        return Wrong("TIFF: " + std::string(photometric == 2 ? "RGB" : "YCbCr") + " colour in " +
                     std::to_string(samples) + (samples == 1 ? " sample" : " samples") + " a pixel");
    return {};
}

}  // namespace

MP_ImageLength MP_CheckImageLength(FREE_IMAGE_FORMAT fif, const char* path, int flags, bool headerOnly)
{
    MP_ImageLength out;
    CFile f(path);
    if (!f.Open()) return out;
    // These decoders have no header-only read: they decode the whole
    // picture for one, so it is checked whole.
    const bool decodesAll = fif == FIF_SGI || fif == FIF_IFF || fif == FIF_KOALA;
    if (headerOnly && !decodesAll) f.SetHeaderOnly();
    SNeed need;
    switch (fif) {
    case FIF_BMP: need = BmpNeed(f); break;
    case FIF_TARGA: need = TgaNeed(f); break;
    case FIF_PBM:
    case FIF_PBMRAW:
    case FIF_PGM:
    case FIF_PGMRAW:
    case FIF_PPM:
    case FIF_PPMRAW: need = PnmNeed(f); break;
    case FIF_PSD: need = PsdNeed(f); break;
    case FIF_SGI: need = SgiNeed(f); break;
    case FIF_IFF: need = IffNeed(f); break;
    case FIF_KOALA: need = KoalaNeed(f); break;
    case FIF_PCD: need = PcdNeed(flags); break;
    case FIF_PCX: need = PcxNeed(f); break;
    case FIF_ICO: need = IcoNeed(f); break;
    case FIF_RAS: need = RasNeed(f); break;
    case FIF_DDS: need = DdsNeed(f); break;
    case FIF_CUT: need = CutNeed(f); break;
    case FIF_WBMP: need = WbmpNeed(f); break;
    case FIF_XBM: need = XbmNeed(f); break;
    case FIF_EXR: need = ExrNeed(f); break;
    case FIF_GIF: need = GifNeed(f); break;
    case FIF_XPM: need = XpmNeed(f); break;
    case FIF_PICT: need = CPictWalk(f).Run(); break;
    case FIF_PNG: need = PngNeed(f); break;
    case FIF_TIFF: need = TiffNeed(f); break;
    case FIF_JPEG: need = JpegNeed(f); break;
    case FIF_JNG:
    case FIF_MNG: need = MngNeed(f); break;
    default: break;
    }
    out.width = need.width;
    out.height = need.height;
    out.bpp = need.bpp;
    out.decoderBytes = need.decoderBytes;
    if (!need.known) return out;
    if (headerOnly && decodesAll) need.header = std::max(need.header, need.bytes);
    const char* format = FreeImage_GetFormatFromFIF(fif);
    const std::string cut = std::string(format ? format : "image") + ": the picture needs " +
                            std::to_string(need.bytes) + " bytes, the file ends after " + std::to_string(f.Size());
    if (need.header > f.Size()) {
        out.result = MP_ImageLength::eHeaderCut;
        out.why = std::string(format ? format : "image") + ": the header needs " + std::to_string(need.header) +
                  " bytes, the file ends after " + std::to_string(f.Size());
    } else if (!need.why.empty()) {
        // A header-only check walks no data: what it finds wrong is in the
        // header, which some decoders trip over even in a header-only read.
        out.result = MP_ImageLength::eWrong;
        out.why = need.why;
    } else if (headerOnly) {
        return out;
    } else if (need.bytes > f.Size()) {
        out.result = MP_ImageLength::eShort;
        out.why = cut;
    } else {
        out.padding = need.padding;
    }
    return out;
}

bool MP_ImageHoldsDeclaredPicture(FREE_IMAGE_FORMAT fif, const char* path, int flags, std::string* why)
{
    const MP_ImageLength length = MP_CheckImageLength(fif, path, flags);
    if (length.result == MP_ImageLength::eFits) return true;
    if (why) *why = length.why;
    return false;
}

uint64_t MP_JpegCoefficientBytes(uint64_t width, uint64_t height, const MP_JpegSampling* components, size_t count)
{
    // libjpeg's JPEG_MAX_DIMENSION, MAX_SAMP_FACTOR and MAX_COMPONENTS.
    constexpr uint64_t kMaxSide = 65500;
    constexpr uint32_t kMaxFactor = 4;
    constexpr size_t kMaxComponents = 10;
    if (!components || count == 0 || count > kMaxComponents || width == 0 || height == 0 || width > kMaxSide ||
        height > kMaxSide)
        return 0;
    uint64_t hMax = 1, vMax = 1;
    for (size_t i = 0; i < count; ++i) {
        const MP_JpegSampling& c = components[i];
        if (c.h < 1 || c.h > kMaxFactor || c.v < 1 || c.v > kMaxFactor) return 0;
        hMax = std::max<uint64_t>(hMax, c.h);
        vMax = std::max<uint64_t>(vMax, c.v);
    }
    uint64_t blocks = 0;
    for (size_t i = 0; i < count; ++i) {
        const uint64_t h = components[i].h, v = components[i].v;
        // The component's blocks at its sampling, then whole MCUs of them.
        const uint64_t across = (width * h + 8 * hMax - 1) / (8 * hMax);
        const uint64_t down = (height * v + 8 * vMax - 1) / (8 * vMax);
        blocks += (across + h - 1) / h * h * ((down + v - 1) / v * v);
    }
    return blocks * 64 * 2;
}
