// Metadata as FreeImage's readers parse it while the program reads a file,
// and as the program turns it into text (the Exif panel, capture time, GPS).
// The first byte of an input picks where the rest goes (its low 3 bits):
//   0  an Exif block, from its TIFF header on, in a JPEG's APP1 segment
//   1  IPTC datasets in a JPEG's APP13 segment
//   2  an Exif block in a PSD's image resource 1058
//   3  an Exif block in a WebP's EXIF chunk
//   4  segments spliced into a JPEG behind its JFIF segment
//   5  the whole input as a TIFF file
// In 0 to 3 the picture is a fixed small one: whatever the block holds, it
// loads as it does without it (no damage, the same pixels), whole and
// header-only, and a mend of the block leaves nothing for a second one.
// tests/hostile/hostile_meta.py --fuzz-seeds writes the seeds; with
// BRIVEX_FUZZ_PLAIN=STEM an input is written as the file it stands for
// (STEM and its ending) instead of being read.
#include <FreeImage.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "document/exposure.h"
#include "engine/imaging/mp_imagefile.h"
#include "engine/imaging/mp_imagemeta.h"
#include "engine/mp_values.h"
#include "fuzz/fuzz_util.h"
#include "imageio/imagefiles.h"
#include "imageio/metatext.h"

namespace {

using Bytes = std::vector<uint8_t>;

enum EPlace : uint8_t { eJpegExif, eJpegIptc, ePsdExif, eWebpExif, eJpegSegments, eTiff, ePlaces };
constexpr const char* kEndings[ePlaces] = {"jpg", "jpg", "psd", "webp", "jpg", "tif"};

void PutBE16(Bytes& b, size_t at, uint32_t v)
{
    b[at] = uint8_t(v >> 8);
    b[at + 1] = uint8_t(v);
}
uint32_t BE32(const Bytes& b, size_t at)
{
    return uint32_t(b[at]) << 24 | uint32_t(b[at + 1]) << 16 | uint32_t(b[at + 2]) << 8 | b[at + 3];
}
uint32_t LE32(const Bytes& b, size_t at)
{
    return uint32_t(b[at]) | uint32_t(b[at + 1]) << 8 | uint32_t(b[at + 2]) << 16 | uint32_t(b[at + 3]) << 24;
}
void PutLE32(Bytes& b, uint32_t v)
{
    for (int i = 0; i < 4; ++i) b.push_back(uint8_t(v >> (8 * i)));
}

// A raw 8-bit RGB PSD of 16 x 12 pixels without image resources (FreeImage's
// PSD writer leaks).
Bytes RawPsd()
{
    Bytes out{'8', 'B', 'P', 'S', 0, 1, 0, 0, 0, 0, 0, 0, 0, 3, 0, 0, 0, 12, 0, 0, 0, 16, 0, 8, 0, 3};
    out.resize(out.size() + 4 + 4 + 4 + 2, 0);
    for (unsigned i = 0; i < 3 * 16 * 12; ++i) out.push_back(uint8_t(i * 23));
    return out;
}

// A small picture FreeImage writes in each container.
Bytes Saved(FREE_IMAGE_FORMAT fif, int flags)
{
    FIBITMAP* dib = FreeImage_Allocate(16, 12, 24);
    for (unsigned y = 0; y < 12; ++y) {
        BYTE* line = FreeImage_GetScanLine(dib, int(y));
        for (unsigned x = 0; x < 16 * 3; ++x) line[x] = BYTE(x * 11 + y * 17);
    }
    FIMEMORY* memory = FreeImage_OpenMemory();
    FreeImage_SaveToMemory(fif, dib, memory, flags);
    BYTE* data = nullptr;
    DWORD size = 0;
    FreeImage_AcquireMemory(memory, &data, &size);
    Bytes out(data, data + size);
    FreeImage_CloseMemory(memory);
    FreeImage_Unload(dib);
    return out;
}

// Behind the JFIF segment FreeImage's writer puts first.
Bytes JpegWith(const Bytes& jpeg, const Bytes& segments)
{
    const size_t at = 4 + (size_t(jpeg[4]) << 8 | jpeg[5]);
    Bytes out(jpeg.begin(), jpeg.begin() + long(at));
    out.insert(out.end(), segments.begin(), segments.end());
    out.insert(out.end(), jpeg.begin() + long(at), jpeg.end());
    return out;
}

Bytes Segment(uint8_t marker, const Bytes& prefix, const uint8_t* data, size_t size)
{
    size = std::min(size, size_t(65533) - prefix.size());
    Bytes s{0xFF, marker, 0, 0};
    s.insert(s.end(), prefix.begin(), prefix.end());
    s.insert(s.end(), data, data + size);
    PutBE16(s, 2, uint32_t(s.size() - 2));
    return s;
}

// An image resource 1058 first in the PSD's resource section.
Bytes PsdWith(const Bytes& psd, const uint8_t* data, size_t size)
{
    const size_t section = 30 + BE32(psd, 26);
    Bytes resource{'8', 'B', 'I', 'M', 0x04, 0x22, 0, 0};
    for (int shift = 24; shift >= 0; shift -= 8) resource.push_back(uint8_t(size >> shift));
    resource.insert(resource.end(), data, data + size);
    if (size % 2) resource.push_back(0);
    Bytes out(psd.begin(), psd.begin() + long(section + 4));
    out.insert(out.end(), resource.begin(), resource.end());
    out.insert(out.end(), psd.begin() + long(section + 4), psd.end());
    const uint32_t length = BE32(psd, section) + uint32_t(resource.size());
    for (int i = 0; i < 4; ++i) out[section + size_t(i)] = uint8_t(length >> (24 - 8 * i));
    return out;
}

// The WebP's picture chunk behind a VP8X chunk that announces an EXIF one.
Bytes WebpWith(const Bytes& webp, const uint8_t* data, size_t size)
{
    Bytes picture;
    for (size_t at = 12; at + 8 <= webp.size();) {
        const uint32_t length = LE32(webp, at + 4);
        if (std::memcmp(&webp[at], "VP8", 3) == 0 && at + 8 + length <= webp.size()) {
            picture.assign(webp.begin() + long(at), webp.begin() + long(at + 8 + length + (length & 1)));
            break;
        }
        at += 8 + length + (length & 1);
    }
    Bytes out{'R', 'I', 'F', 'F', 0, 0, 0, 0, 'W', 'E', 'B', 'P', 'V', 'P', '8', 'X'};
    PutLE32(out, 10);
    const uint8_t vp8x[10] = {0x08, 0, 0, 0, 15, 0, 0, 11, 0, 0};
    out.insert(out.end(), vp8x, vp8x + 10);
    out.insert(out.end(), picture.begin(), picture.end());
    out.insert(out.end(), {'E', 'X', 'I', 'F'});
    PutLE32(out, uint32_t(size));
    out.insert(out.end(), data, data + size);
    if (size % 2) out.push_back(0);
    const uint32_t riff = uint32_t(out.size() - 8);
    for (int i = 0; i < 4; ++i) out[4 + size_t(i)] = uint8_t(riff >> (8 * i));
    return out;
}

struct SBase
{
    Bytes file;
    std::vector<uint8_t> pixels;
};

std::vector<uint8_t> Pixels(FIBITMAP* dib)
{
    std::vector<uint8_t> out;
    for (unsigned y = 0; y < FreeImage_GetHeight(dib); ++y) {
        const BYTE* line = FreeImage_GetScanLine(dib, int(y));
        out.insert(out.end(), line, line + FreeImage_GetLine(dib));
    }
    return out;
}

// Every tag of every model as the panel turns it into text.
void WalkTags(FIBITMAP* dib)
{
    for (int model = FIMD_COMMENTS; model <= FIMD_EXIF_RAW; ++model) {
        const auto m = FREE_IMAGE_MDMODEL(model);
        if (FreeImage_GetMetadataCount(m, dib) == 0) continue;
        FITAG* tag = nullptr;
        FIMETADATA* handle = FreeImage_FindFirstMetadata(m, dib, &tag);
        if (!handle) continue;
        do {
            std::string text;
            ImageIO::MetaTagText(m, tag, text);
        } while (FreeImage_FindNextMetadata(handle, &tag));
        FreeImage_FindCloseMetadata(handle);
    }
}

// Loads the file whole and header-only as the program does, with the Exif
// panel's walk; with a base, the picture must be the base's.
void Load(FREE_IMAGE_FORMAT fif, const QString& path, const SBase* base)
{
    // The pixels as stored, then turned by the orientation the block may
    // give, then the header alone.
    for (const int flags : {0, JPEG_EXIFROTATE, FIF_LOAD_NOPIXELS}) {
        if (flags == JPEG_EXIFROTATE && fif != FIF_JPEG) continue;
        MP_LoadReport report;
        FIBITMAP* dib = ImageIO::FiLoadU(fif, path, flags, &report);
        if (base && (!dib || report.status != MP_LOAD_OK)) __builtin_trap();
        if (!dib) continue;
        if (base && flags == 0 && Pixels(dib) != base->pixels) __builtin_trap();
        static CExposure exposure;
        exposure.ReadMetadata(dib);
        exposure.LoadCaptureTime(dib);
        WalkTags(dib);
        FreeImage_Unload(dib);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static SBase bases[ePlaces];
    static const bool init = [] {
        MP_ImageLoadSetMemory(uint64_t(1) << 30);
        MP_InitValues(2);
        MP_UI_SetLogOutput(0);
        bases[eJpegExif].file = Saved(FIF_JPEG, JPEG_QUALITYGOOD);
        bases[ePsdExif].file = RawPsd();
        bases[eWebpExif].file = Saved(FIF_WEBP, WEBP_LOSSLESS);
        const FREE_IMAGE_FORMAT formats[] = {FIF_JPEG, FIF_PSD, FIF_WEBP};
        const EPlace places[] = {eJpegExif, ePsdExif, eWebpExif};
        for (int i = 0; i < 3; ++i) {
            SBase& b = bases[places[i]];
            const fuzzutil::UniqueFile file(kEndings[places[i]], b.file.data(), b.file.size());
            FIBITMAP* dib = ImageIO::FiLoadU(formats[i], file.Path(), 0, nullptr);
            if (!dib) __builtin_trap();
            b.pixels = Pixels(dib);
            FreeImage_Unload(dib);
        }
        bases[eJpegIptc] = bases[eJpegSegments] = bases[eJpegExif];
        return true;
    }();
    (void)init;
    if (size == 0) return 0;
    const auto place = EPlace((data[0] & 7) % ePlaces);
    const uint8_t* block = data + 1;
    const size_t n = size - 1;
    Bytes file;
    FREE_IMAGE_FORMAT fif = FIF_JPEG;
    switch (place) {
    case eJpegExif: file = JpegWith(bases[place].file, Segment(0xE1, {'E', 'x', 'i', 'f', 0, 0}, block, n)); break;
    case eJpegIptc: file = JpegWith(bases[place].file, Segment(0xED, {}, block, n)); break;
    case ePsdExif:
        file = PsdWith(bases[place].file, block, n);
        fif = FIF_PSD;
        break;
    case eWebpExif:
        file = WebpWith(bases[place].file, block, n);
        fif = FIF_WEBP;
        break;
    case eJpegSegments: file = JpegWith(bases[place].file, Bytes(block, block + n)); break;
    default:
        file.assign(block, block + n);
        fif = FIF_TIFF;
        break;
    }
    // scripts/fuzz.sh keeps a find as the plain file it stands for.
    if (const char* plain = std::getenv("BRIVEX_FUZZ_PLAIN")) {
        const std::string path = std::string(plain) + "." + kEndings[place];
        if (std::FILE* out = std::fopen(path.c_str(), "wb")) {
            std::fwrite(file.data(), 1, file.size(), out);
            std::fclose(out);
        }
        return 0;
    }
    // A mend leaves nothing for a second one.
    if (place == eJpegExif || place == ePsdExif || place == eWebpExif) {
        Bytes once(block, block + n);
        MP_MetaMendExif(once);
        if (!once.empty() && MP_MetaMendExif(once)) __builtin_trap();
    } else if (place == eJpegIptc) {
        Bytes once(block, block + n);
        MP_MetaMendIptc(once);
        if (MP_MetaMendIptc(once)) __builtin_trap();
    }
    const fuzzutil::UniqueFile f(kEndings[place], file.data(), file.size());
    // Spliced segments and whole files may break the picture itself.
    const bool fixed = place != eJpegSegments && place != eTiff;
    Load(fif, f.Path(), fixed ? &bases[place] : nullptr);
    return 0;
}
