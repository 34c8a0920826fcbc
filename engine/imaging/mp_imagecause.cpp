#include "engine/imaging/mp_imagecause.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>

#include "engine/imaging/mp_filebytes.h"

namespace {

using namespace mp_filebytes;

std::string N(uint64_t v) { return std::to_string(v); }

// A chunk's or box's four-byte name as the file has it; bytes that are no
// printable characters show as '?'.
std::string Name(const uint8_t* p)
{
    std::string s = "'";
    for (int i = 0; i < 4; ++i) s += p[i] >= 0x20 && p[i] < 0x7f ? char(p[i]) : '?';
    return s + "'";
}

bool Is(const uint8_t* p, const char* name) { return std::memcmp(p, name, 4) == 0; }

std::string EndsInHeader(const char* format, uint64_t size)
{
    return std::string(format) + ": the file ends after " + N(size) + (size == 1 ? " byte" : " bytes") +
           ", inside its header";
}

// ---- causes the header shows ---------------------------------------------------
// Each reads the file as its decoder does, up to the point where the decoder
// gives up without a word; empty where nothing there explains it.

// IFF: the form, then the chunks as the decoder counts them down (padded to
// even lengths); it gives up at a colour map or body without a bitmap
// header before it, at a bitmap header of other than 1 to 8 or 24 planes
// (a mask counting as one), at a picture it cannot allocate, and when the
// form's length runs out before a body.
std::string IffCause(const CFile& f)
{
    uint8_t h[20];
    if (!f.Read(0, h, 12)) return EndsInHeader("IFF", f.Size());
    if (!Is(h, "FORM")) return "IFF: the file begins with " + Name(h) + ", not with a FORM chunk";
    if (!Is(h + 8, "ILBM") && !Is(h + 8, "PBM "))
        return "IFF: a form of type " + Name(h + 8) + ", neither an ILBM nor a PBM picture";
    uint32_t left = BE32(h + 4) - 4;
    bool header = false;
    uint64_t width = 0, height = 0;
    for (uint64_t pos = 12; left != 0;) {
        if (!f.Read(pos, h, 8)) return {};
        const uint32_t length = BE32(h + 4);
        const uint64_t data = pos + 8;
        if (Is(h, "BMHD")) {
            if (!f.Read(data, h, 20)) return {};
            width = BE16(h);
            height = BE16(h + 2);
            const uint32_t planes = h[8] + (h[9] & 1);
            if (planes > 8 && planes != 24)
                return "IFF: a bitmap header of " + N(planes) + " planes, where the decoder reads 1 to 8 or 24";
            header = true;
        } else if (Is(h, "CMAP") || Is(h, "BODY")) {
            if (!header) return "IFF: the file has no bitmap header";
            if (width == 0 || height == 0)
                return "IFF: a bitmap header of " + N(width) + " x " + N(height) + " pixels";
            // A body with its picture: the decoder stopped for another reason.
            if (Is(h, "BODY")) return {};
        }
        const uint32_t padded = length + (length & 1);
        const uint64_t next = uint32_t(data + padded);
        if (next <= pos) return {};
        pos = next;
        left -= padded + 8;
    }
    if (!header) return "IFF: the file has no bitmap header";
    return "IFF: the file has no picture body, no BODY chunk within the length its form gives";
}

// TGA: the decoder reads pixels of 8, 15, 16, 24 and 32 bits, each depth in
// its own image types only (8 bits: colour-mapped and grey, plain or RLE;
// the others: true colour, plain or RLE).
std::string TgaCause(const CFile& f)
{
    uint8_t h[18];
    if (!f.Read(0, h, sizeof h)) return EndsInHeader("TGA", f.Size());
    const uint32_t type = h[2], depth = h[16];
    const char* kinds[12] = {"no picture", "colour-mapped", "true colour", "grey", nullptr, nullptr,
                             nullptr, nullptr, nullptr, "RLE colour-mapped", "RLE true colour", "RLE grey"};
    const char* kind = type < 12 ? kinds[type] : nullptr;
    if (depth != 8 && depth != 15 && depth != 16 && depth != 24 && depth != 32)
        return "TGA: pixels of " + N(depth) + " bits, where the decoder reads 8, 15, 16, 24 or 32";
    const bool fits = depth == 8 ? (type == 1 || type == 3 || type == 9 || type == 11) : (type == 2 || type == 10);
    if (fits) return {};
    if (!kind) return "TGA: image type " + N(type) + ", which the format does not have";
    return "TGA: image type " + N(type) + ", " + kind + ", with pixels of " + N(depth) +
           " bits, which the decoder does not read";
}

// DDS: RGB rows (the RGB flag) or DXT1, DXT3 and DXT5 blocks (a four-letter
// code), of a width and a height.
std::string DdsCause(const CFile& f)
{
    uint8_t h[128];
    if (!f.Read(0, h, sizeof h)) return EndsInHeader("DDS", f.Size());
    const uint32_t flags = LE32(h + 80);
    const int32_t height = int32_t(LE32(h + 12)), width = int32_t(LE32(h + 16));
    if (flags & 0x40) {
        if (width <= 0 || height <= 0)
            return "DDS: a picture of " + std::to_string(width) + " x " + std::to_string(height) + " pixels";
        return {};
    }
    if (!(flags & 0x4)) return "DDS: a pixel format that is neither RGB nor compressed";
    if (!Is(h + 84, "DXT1") && !Is(h + 84, "DXT3") && !Is(h + 84, "DXT5"))
        return "DDS: compression " + Name(h + 84) + ", where the decoder reads DXT1, DXT3 or DXT5";
    if (width <= 0 || height <= 0)
        return "DDS: a compressed picture of " + std::to_string(width) + " x " + std::to_string(height) + " pixels";
    return {};
}

// PNM: the decoder names a wrong mark only when its second character is one
// of 1 to 6.
std::string PnmCause(const CFile& f)
{
    uint8_t m[2] = {0, 0};
    if (!f.Read(0, m, 2)) return EndsInHeader("PNM", f.Size());
    if (m[0] == 'P' && m[1] >= '1' && m[1] <= '6') return {};
    return "PNM: the file does not begin with the mark of a portable bitmap, grey map or pixmap, P1 to P6";
}

std::string SignatureCause(const CFile& f, const char* format, const uint8_t* signature, size_t bytes,
                           const char* what)
{
    uint8_t h[12];
    if (!f.Read(0, h, bytes)) return EndsInHeader(format, f.Size());
    if (std::memcmp(h, signature, bytes) != 0)
        return std::string(format) + ": the file does not begin with " + what;
    return {};
}

// MNG and JNG: the reader walks the chunks up to MEND, the first PNG
// picture's IEND or the JNG's; at an IEND without JPEG data before it, and
// at MEND, it ends without a picture.
std::string MngCause(const CFile& f, bool jng)
{
    static const uint8_t kMng[8] = {0x8A, 'M', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A};
    static const uint8_t kJng[8] = {0x8B, 'J', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A};
    const char* format = jng ? "JNG" : "MNG";
    const std::string signature =
        SignatureCause(f, format, jng ? kJng : kMng, 8, jng ? "the JNG signature" : "the MNG signature");
    if (!signature.empty()) return signature;
    bool jdat = false;
    for (uint64_t at = 8; at + 8 <= f.Size();) {
        uint8_t c[8];
        if (!f.Read(at, c, sizeof c)) return {};
        if (Is(c + 4, "IHDR")) return {};
        if (Is(c + 4, "JDAT")) jdat = true;
        if (Is(c + 4, "IEND") && !jdat && jng)
            return "JNG: the file holds no JDAT chunk, the JPEG picture, before its IEND chunk";
        if (Is(c + 4, "IEND") && !jdat)
            return "MNG: the file holds no picture, neither an IHDR nor a JDAT chunk, before its IEND chunk";
        if (Is(c + 4, "IEND")) return {};
        if (Is(c + 4, "MEND")) return std::string(format) + ": the file has no picture before its MEND chunk";
        at = Add(at, Add(12, BE32(c)));
    }
    return {};
}

// ---- the part of the file at an offset ------------------------------------------

std::string At(uint64_t offset) { return " at byte " + N(offset); }

// PNG, JNG and MNG: the signature, then chunks of a length, a name, the data
// and a CRC.
std::string ChunkPart(const CFile& f, uint64_t offset)
{
    if (offset < 8) return "the signature";
    for (uint64_t at = 8; at < f.Size();) {
        uint8_t c[8];
        if (!f.Read(at, c, sizeof c)) return "the chunk header" + At(at) + ", cut by the end of the file";
        const uint64_t end = Add(at, Add(12, BE32(c)));
        if (offset < end) return "the " + Name(c + 4).substr(1, 4) + " chunk" + At(at);
        at = end;
    }
    return {};
}

// IFF: the form header, then chunks of a name and a length, padded to even.
std::string IffPart(const CFile& f, uint64_t offset)
{
    if (offset < 12) return "the form header";
    for (uint64_t at = 12; at < f.Size();) {
        uint8_t c[8];
        if (!f.Read(at, c, sizeof c)) return "the chunk header" + At(at) + ", cut by the end of the file";
        const uint32_t length = BE32(c + 4);
        const uint64_t end = Add(at, Add(8, uint64_t(length) + (length & 1)));
        if (offset < end) return "the " + Name(c).substr(1, 4) + " chunk" + At(at);
        at = end;
    }
    return {};
}

const char* J2kMarkerName(uint8_t m)
{
    switch (m) {
    case 0x51: return "SIZ";
    case 0x52: return "COD";
    case 0x53: return "COC";
    case 0x55: return "TLM";
    case 0x57: return "PLM";
    case 0x58: return "PLT";
    case 0x5C: return "QCD";
    case 0x5D: return "QCC";
    case 0x5E: return "RGN";
    case 0x5F: return "POC";
    case 0x60: return "PPM";
    case 0x61: return "PPT";
    case 0x63: return "CRG";
    case 0x64: return "COM";
    case 0x90: return "SOT";
    default: return nullptr;
    }
}

// A JPEG 2000 code stream from `start` to `end`: the start marker, the
// marker segments of the main header, then tile parts (a SOT segment and
// the tile's data, as long as the segment says).
std::string CodestreamPart(const CFile& f, uint64_t start, uint64_t end, uint64_t offset)
{
    if (offset < start + 2) return "the code stream's start marker SOC" + At(start);
    uint64_t tile = 0;
    for (uint64_t at = start + 2; at < end;) {
        uint8_t m[12];
        if (!f.Read(at, m, 4)) return "the code stream" + At(at) + ", cut by the end of the file";
        if (m[0] != 0xFF) return "the code stream" + At(at) + ", where a marker should be";
        if (m[1] == 0xD9) return "the code stream's end marker EOC" + At(at);
        const uint64_t segment = Add(at, 2 + uint64_t(BE16(m + 2)));
        const char* name = J2kMarkerName(m[1]);
        char hex[8];
        std::snprintf(hex, sizeof hex, "0x%02X%02X", m[0], m[1]);
        const std::string marker =
            name ? std::string("the ") + name + " marker segment" : "the marker segment " + std::string(hex);
        if (m[1] == 0x90) {
            // A tile part: its length from the start of its SOT marker (0: up to the end).
            if (!f.Read(at, m, 12)) return marker + At(at) + ", cut by the end of the file";
            const uint64_t length = BE32(m + 6);
            const uint64_t partEnd = length == 0 ? end : Add(at, length);
            if (offset < segment) return marker + At(at);
            if (offset < partEnd || length == 0) return "the data of tile part " + N(tile) + At(segment);
            ++tile;
            at = partEnd;
            continue;
        }
        if (offset < segment) return marker + At(at);
        at = segment;
    }
    return {};
}

// JP2: boxes of a length (1: a 64-bit one behind the name, 0: up to the
// end) and a name; the header box holds boxes of its own, the code stream
// box the code stream.
std::string BoxPart(const CFile& f, uint64_t start, uint64_t end, uint64_t offset)
{
    for (uint64_t at = start; at < end;) {
        uint8_t b[16];
        if (!f.Read(at, b, 8)) return "the box header" + At(at) + ", cut by the end of the file";
        uint64_t length = BE32(b), head = 8;
        if (length == 1) {
            if (!f.Read(at, b, 16)) return "the box header" + At(at) + ", cut by the end of the file";
            length = BE64(b + 8);
            head = 16;
        } else if (length == 0) {
            length = end - at;
        }
        const uint64_t boxEnd = length < head ? end : Add(at, length);
        if (offset < boxEnd) {
            if (offset >= at + head && Is(b + 4, "jp2h")) return BoxPart(f, at + head, boxEnd, offset);
            if (offset >= at + head && Is(b + 4, "jp2c"))
                return CodestreamPart(f, at + head, std::min(boxEnd, f.Size()), offset);
            return "the " + Name(b + 4) + " box" + At(at);
        }
        at = boxEnd;
    }
    return {};
}

// Formats of one header of a fixed size before the picture data.
uint64_t FixedHeaderBytes(FREE_IMAGE_FORMAT fif)
{
    switch (fif) {
    case FIF_TARGA: return 18;
    case FIF_DDS: return 128;
    case FIF_PSD: return 26;
    case FIF_RAS: return 32;
    case FIF_SGI: return 512;
    case FIF_PCX: return 128;
    default: return 0;
    }
}

}  // namespace

std::string MP_ImageFilePart(FREE_IMAGE_FORMAT fif, const char* path, uint64_t offset)
{
    if (offset == MP_kUnknownOffset) return {};
    const CFile f(path);
    if (!f.Open()) return {};
    if (offset >= f.Size()) return "the end of the file, after " + N(f.Size()) + (f.Size() == 1 ? " byte" : " bytes");
    std::string part;
    switch (fif) {
    case FIF_PNG:
    case FIF_JNG:
    case FIF_MNG: part = ChunkPart(f, offset); break;
    case FIF_IFF: part = IffPart(f, offset); break;
    case FIF_JP2: part = BoxPart(f, 0, f.Size(), offset); break;
    case FIF_J2K: part = CodestreamPart(f, 0, f.Size(), offset); break;
    default: break;
    }
    if (!part.empty()) return part;
    uint8_t h[4];
    if (fif == FIF_BMP && offset < 14) return "the 14-byte file header";
    if (fif == FIF_BMP && f.Read(14, h, 4)) {
        if (offset < Add(14, LE32(h))) return "the " + N(LE32(h)) + "-byte info header" + At(14);
        return "the picture data" + At(offset) + " of " + N(f.Size());
    }
    if (const uint64_t header = FixedHeaderBytes(fif); header > 0)
        return offset < header ? "the " + N(header) + "-byte header"
                               : "the picture data" + At(offset) + " of " + N(f.Size());
    return "byte " + N(offset) + " of " + N(f.Size());
}

std::string MP_ImageRefusalCause(FREE_IMAGE_FORMAT fif, const char* path, uint64_t lastRead)
{
    std::string cause;
    {
        const CFile f(path);
        if (f.Open()) {
            static const uint8_t kPng[8] = {0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A};
            static const uint8_t kJp2[12] = {0, 0, 0, 0x0C, 'j', 'P', ' ', ' ', 0x0D, 0x0A, 0x87, 0x0A};
            static const uint8_t kJ2k[2] = {0xFF, 0x4F};
            switch (fif) {
            case FIF_IFF: cause = IffCause(f); break;
            case FIF_TARGA: cause = TgaCause(f); break;
            case FIF_DDS: cause = DdsCause(f); break;
            case FIF_PBM:
            case FIF_PBMRAW:
            case FIF_PGM:
            case FIF_PGMRAW:
            case FIF_PPM:
            case FIF_PPMRAW: cause = PnmCause(f); break;
            case FIF_PNG: cause = SignatureCause(f, "PNG", kPng, sizeof kPng, "the PNG signature"); break;
            case FIF_JNG:
            case FIF_MNG: cause = MngCause(f, fif == FIF_JNG); break;
            case FIF_JP2: cause = SignatureCause(f, "JP2", kJp2, sizeof kJp2, "the JPEG 2000 signature box"); break;
            case FIF_J2K:
                cause = SignatureCause(f, "J2K", kJ2k, sizeof kJ2k, "the start marker SOC of a JPEG 2000 code stream");
                break;
            case FIF_BMP:
                if (f.Size() < 18) cause = EndsInHeader("BMP", f.Size());
                break;
            default: break;
            }
        }
    }
    if (!cause.empty()) return cause;
    const char* format = FreeImage_GetFormatFromFIF(fif);
    cause = std::string(format ? format : "image") + ": the decoder gave no picture and no reason";
    const std::string part = MP_ImageFilePart(fif, path, lastRead);
    return part.empty() ? cause : cause + "; it last read " + part;
}

bool MP_ImageMessageNamesNoCause(const std::string& message)
{
    // FreeImage's own words for a decoder that gave up, behind the format's name.
    static const char* const kBare[] = {"Parsing error", "Invalid file format", "Image data corrupted",
                                        "Unsupported image format", "Failed to read the header",
                                        "Failed to decode image!", "Read error"};
    const size_t colon = message.find(": ");
    if (colon == std::string::npos) return false;
    const std::string text = message.substr(colon + 2);
    for (const char* bare : kBare)
        if (text == bare) return true;
    return false;
}
