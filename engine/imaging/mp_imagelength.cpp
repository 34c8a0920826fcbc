// How long an image file must be for the picture its header declares.
// FreeImage reads the pixel data of uncompressed files without looking at
// what a read returned: a cut file comes back whole, its missing rows black
// or left over from the last row, and no message says so. Here the header
// tells: every count the file gives is taken in 64 bits and saturates, so a
// hostile header only ever asks for more bytes than the file holds. Where
// a compressed stream carries no length (PCX) or its decoder runs past its
// row (PSD), the stream is walked as the decoder would walk it.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <string>
#include <vector>

#include "engine/imaging/mp_imagefile.h"

namespace {

uint64_t Add(uint64_t a, uint64_t b)
{
    uint64_t r;
    return __builtin_add_overflow(a, b, &r) ? UINT64_MAX : r;
}

uint64_t Mul(uint64_t a, uint64_t b)
{
    uint64_t r;
    return __builtin_mul_overflow(a, b, &r) ? UINT64_MAX : r;
}

uint16_t LE16(const uint8_t* p) { return uint16_t(p[0] | p[1] << 8); }
uint32_t LE32(const uint8_t* p) { return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24; }
uint16_t BE16(const uint8_t* p) { return uint16_t(p[0] << 8 | p[1]); }
uint32_t BE32(const uint8_t* p) { return uint32_t(p[0]) << 24 | uint32_t(p[1]) << 16 | uint32_t(p[2]) << 8 | uint32_t(p[3]); }
uint64_t BE64(const uint8_t* p) { return uint64_t(BE32(p)) << 32 | BE32(p + 4); }

// A regular file read at offsets; a read that does not get every byte fails.
class CFile
{
public:
    explicit CFile(const char* path) : m_fd(path ? ::open(path, O_RDONLY | O_CLOEXEC) : -1)
    {
        struct stat st;
        if (m_fd >= 0 && (::fstat(m_fd, &st) != 0 || !S_ISREG(st.st_mode))) {
            ::close(m_fd);
            m_fd = -1;
        }
        if (m_fd >= 0) m_size = uint64_t(st.st_size);
    }
    ~CFile()
    {
        if (m_fd >= 0) ::close(m_fd);
    }
    CFile(const CFile&) = delete;
    CFile& operator=(const CFile&) = delete;

    bool Open() const { return m_fd >= 0; }
    uint64_t Size() const { return m_size; }
    bool Read(uint64_t at, void* buffer, size_t bytes) const
    {
        if (at > m_size || bytes > m_size - at) return false;
        auto* p = static_cast<uint8_t*>(buffer);
        while (bytes > 0) {
            const ssize_t n = ::pread(m_fd, p, bytes, off_t(at));
            if (n < 0 && errno == EINTR) continue;
            if (n <= 0) return false;
            p += n;
            at += uint64_t(n);
            bytes -= size_t(n);
        }
        return true;
    }

private:
    int m_fd;
    uint64_t m_size = 0;
};

// Reads a file from an offset on, a buffer at a time.
class CReader
{
public:
    CReader(const CFile& f, uint64_t at) : m_file(f), m_pos(at) {}
    uint64_t Pos() const { return m_pos; }
    // False at the end of the file.
    bool Byte(uint8_t& b)
    {
        if (m_pos < m_at || m_pos >= m_at + m_bytes) {
            if (m_pos >= m_file.Size()) return false;
            m_at = m_pos;
            m_bytes = std::min<uint64_t>(m_buffer.size(), m_file.Size() - m_pos);
            if (!m_file.Read(m_at, m_buffer.data(), size_t(m_bytes))) {
                m_bytes = 0;
                return false;
            }
        }
        b = m_buffer[size_t(m_pos++ - m_at)];
        return true;
    }
    void Skip(uint64_t bytes) { m_pos = Add(m_pos, bytes); }

private:
    const CFile& m_file;
    std::vector<uint8_t> m_buffer = std::vector<uint8_t>(size_t(1) << 16);
    uint64_t m_pos, m_at = 0, m_bytes = 0;
};

struct SNeed
{
    bool known = false;
    uint64_t bytes = 0;
    // Set when the data is wrong in another way than by its length.
    std::string why;
};

SNeed Known(uint64_t bytes) { return {true, bytes, {}}; }

bool OneOf(uint32_t v, std::initializer_list<uint32_t> set) { return std::find(set.begin(), set.end(), v) != set.end(); }

// BMP, uncompressed or with bit fields: the pixel rows (padded to 4 bytes,
// bottom-up or top-down) behind the file header, the info header, the masks
// and the palette. Windows headers place the rows at bfOffBits, where the
// decoder seeks; the OS/2 readers may read on after the palette instead, so
// there the nearer of both counts. RLE data ends where the decoder says so.
SNeed BmpNeed(const CFile& f)
{
    uint8_t h[54] = {};
    if (!f.Read(0, h, 18) || h[0] != 'B' || h[1] != 'M') return {};
    const uint32_t offBits = LE32(h + 10);
    const uint32_t infoSize = LE32(h + 14);
    uint64_t width, rows, bpp, colours = 0, masks = 0, entry = 4;
    bool windows = true;
    if (infoSize == 12) {
        if (!f.Read(0, h, 26)) return {};
        width = LE16(h + 18);
        rows = LE16(h + 20);
        bpp = LE16(h + 24);
        entry = 3;
        windows = false;
    } else if (OneOf(infoSize, {40, 52, 56, 64, 108, 124})) {
        if (!f.Read(0, h, 54)) return {};
        const int32_t w = int32_t(LE32(h + 18));
        const int32_t ht = int32_t(LE32(h + 22));
        const uint32_t compression = LE32(h + 30);
        if (w <= 0 || ht == 0) return {};
        width = uint64_t(w);
        rows = ht < 0 ? uint64_t(-int64_t(ht)) : uint64_t(ht);
        bpp = LE16(h + 28);
        colours = LE32(h + 46);
        windows = infoSize != 64;
        if (!windows) entry = 3;
        if (compression == 3 || compression == 6) {
            if (!windows || bpp < 16) return {};
            if (infoSize == 40) masks = compression == 3 ? 12 : 16;
        } else if (compression != 0) {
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
    const uint64_t start = windows ? offBits : (offBits > 0 ? std::min<uint64_t>(offBits, headerEnd) : headerEnd);
    return Known(std::max(headerEnd, Add(start, Mul(pitch, rows))));
}

// TGA, uncompressed (colour-mapped, true colour, grey): the header, the
// image id and the colour map, then width x height pixels. RLE data ends
// where the decoder says so.
SNeed TgaNeed(const CFile& f)
{
    uint8_t h[18];
    if (!f.Read(0, h, sizeof h)) return {};
    const uint32_t mapType = h[1], type = h[2], mapEntries = LE16(h + 5), mapBits = h[7];
    const uint64_t width = LE16(h + 12), height = LE16(h + 14);
    const uint32_t depth = h[16];
    if (!OneOf(type, {1, 2, 3}) || mapType > 1 || (type == 1 && mapType != 1) || width == 0 || height == 0 ||
        !OneOf(depth, {8, 15, 16, 24, 32}))
        return {};
    const uint64_t map = mapType == 1 ? uint64_t(mapEntries) * ((mapBits + 7) / 8) : 0;
    return Known(18 + uint64_t(h[0]) + map + width * height * ((depth + 7) / 8));
}

// Binary PBM, PGM and PPM (P4, P5, P6): the numbers of the header read as
// the decoder reads them (comments up to the end of their line, one
// character after the last number), then the samples; two bytes a sample
// above a maximum of 255. The text variants fail in the decoder when a
// number is missing.
SNeed PnmNeed(const CFile& f)
{
    std::vector<uint8_t> head(size_t(std::min<uint64_t>(f.Size(), 65536)));
    if (head.size() < 3 || !f.Read(0, head.data(), head.size()) || head[0] != 'P' ||
        !OneOf(head[1], {'4', '5', '6'}))
        return {};
    size_t pos = 2;
    bool ok = true;
    const auto next = [&]() -> int {
        if (pos >= head.size()) {
            ok = false;
            return -1;
        }
        return head[pos++];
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
    const uint64_t maxValue = head[1] == '4' ? 1 : number();
    // A header longer than the part read, or cut inside: the decoder tells.
    if (!ok || width == 0 || height == 0 || maxValue == 0 || maxValue > 65535) return {};
    const uint64_t sampleBytes = maxValue > 255 ? 2 : 1;
    uint64_t data;
    if (head[1] == '4') data = Mul((width + 7) / 8, height);
    else data = Mul(Mul(width, height), sampleBytes * (head[1] == '6' ? 3 : 1));
    return Known(Add(pos, data));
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
    if (!OneOf(version, {1, 2}) || channels == 0 || channels > 56 || rows == 0 || columns == 0 ||
        !OneOf(depth, {1, 8, 16, 32}))
        return {};
    uint64_t pos = 26;
    uint8_t b[8];
    for (int section = 0; section < 3; ++section) {
        const size_t field = section == 2 && version == 2 ? 8 : 4;
        if (!f.Read(pos, b, field)) return Known(Add(pos, field));
        pos = Add(Add(pos, field), field == 8 ? BE64(b) : BE32(b));
    }
    if (!f.Read(pos, b, 2)) return Known(Add(pos, 2));
    pos += 2;
    const uint32_t compression = BE16(b);
    const uint64_t rowBytes = depth == 1 ? (columns + 7) / 8 : columns * (depth / 8);
    const uint64_t lines = uint64_t(channels) * rows;
    if (compression == 0) return Known(Add(pos, Mul(lines, rowBytes)));
    if (compression != 1 || depth > 16) return {};
    const uint64_t entry = version == 1 ? 2 : 4;
    const uint64_t tableEnd = Add(pos, lines * entry);
    if (tableEnd > f.Size()) return Known(tableEnd);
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

// SGI, verbatim: the 512-byte header, then every channel's rows of one
// byte a sample. RLE rows are found through their offset table, and the
// decoder notices when one ends early.
SNeed SgiNeed(const CFile& f)
{
    uint8_t h[108];
    if (!f.Read(0, h, sizeof h) || BE16(h) != 474 || h[2] != 0 || h[3] != 1 || BE32(h + 104) != 0) return {};
    const uint32_t dimension = BE16(h + 4);
    const uint64_t width = BE16(h + 6);
    const uint64_t height = dimension < 2 ? 1 : BE16(h + 8);
    const uint64_t channels = dimension < 3 ? 1 : BE16(h + 10);
    if (width == 0 || height == 0 || channels == 0 || channels > 4) return {};
    return Known(512 + width * height * channels);
}

// IFF (ILBM and PBM): the chunks up to BODY, whose length covers the
// picture, raw or ByteRun1.
SNeed IffNeed(const CFile& f)
{
    uint8_t h[12];
    if (!f.Read(0, h, sizeof h) || std::memcmp(h, "FORM", 4) != 0 ||
        (std::memcmp(h + 8, "ILBM", 4) != 0 && std::memcmp(h + 8, "PBM ", 4) != 0))
        return {};
    for (uint64_t pos = 12; pos + 8 <= f.Size();) {
        uint8_t chunk[8];
        if (!f.Read(pos, chunk, sizeof chunk)) return {};
        const uint64_t length = BE32(chunk + 4);
        if (std::memcmp(chunk, "BODY", 4) == 0) return Known(pos + 8 + length);
        pos += 8 + length + (length & 1);
    }
    return {};
}

// Koala: 10001 bytes of picture behind a load address of 0x6000 (the
// decoder takes a file without it as the picture alone).
SNeed KoalaNeed(const CFile& f)
{
    uint8_t h[2];
    if (!f.Read(0, h, sizeof h)) return {};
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
    const uint64_t rowBytes = uint64_t(LE16(h + 66)) * h[65];
    const uint64_t total = rowBytes * (bottom - top + 1);
    uint64_t end = 128 + total;
    if (h[2] != 0) {
        CReader data(f, 128);
        for (uint64_t produced = 0; produced < total;) {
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

}  // namespace

bool MP_ImageHoldsDeclaredPicture(FREE_IMAGE_FORMAT fif, const char* path, int flags, std::string* why)
{
    const CFile f(path);
    if (!f.Open()) return true;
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
    default: break;
    }
    if (!need.known || (need.bytes <= f.Size() && need.why.empty())) return true;
    if (why) {
        const char* format = FreeImage_GetFormatFromFIF(fif);
        *why = !need.why.empty() ? need.why
                                 : std::string(format ? format : "image") + ": the picture needs " +
                                       std::to_string(need.bytes) + " bytes, the file ends after " +
                                       std::to_string(f.Size());
    }
    return false;
}
