#include "engine/imaging/mp_tiffread.h"

#include <tiffio.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <new>
#include <vector>

#include "engine/imaging/mp_fiheader.h"
#include "engine/imaging/mp_imagefile.h"

namespace {

// The tags of a directory that choose its road.
struct STiffForm
{
    uint32_t width = 0, height = 0;
    uint16_t bits = 1, spp = 1, format = SAMPLEFORMAT_UINT, photometric = 0xFFFF;
    uint16_t planar = PLANARCONFIG_CONTIG, compression = COMPRESSION_NONE, orientation = ORIENTATION_TOPLEFT;
    uint16_t extraCount = 0, firstExtra = EXTRASAMPLE_UNSPECIFIED;
    bool tiled = false;

    bool Grey() const { return photometric == PHOTOMETRIC_MINISBLACK || photometric == PHOTOMETRIC_MINISWHITE; }
    bool Lab() const { return photometric == PHOTOMETRIC_CIELAB || photometric == PHOTOMETRIC_ICCLAB; }
    // Colour samples a pixel: grey 1, RGB and L*a*b* 3.
    uint16_t Colours() const { return Grey() ? 1 : 3; }
    bool Associated() const { return extraCount > 0 && firstExtra == EXTRASAMPLE_ASSOCALPHA; }
    // An alpha right behind the colours (a sample libtiff's readers take for alpha).
    bool Alpha() const
    {
        return spp > Colours() && extraCount > 0 &&
               (firstExtra == EXTRASAMPLE_ASSOCALPHA || firstExtra == EXTRASAMPLE_UNASSALPHA);
    }
};

STiffForm ReadForm(TIFF* tif)
{
    STiffForm f;
    TIFFGetField(tif, TIFFTAG_IMAGEWIDTH, &f.width);
    TIFFGetField(tif, TIFFTAG_IMAGELENGTH, &f.height);
    TIFFGetFieldDefaulted(tif, TIFFTAG_BITSPERSAMPLE, &f.bits);
    TIFFGetFieldDefaulted(tif, TIFFTAG_SAMPLESPERPIXEL, &f.spp);
    TIFFGetFieldDefaulted(tif, TIFFTAG_SAMPLEFORMAT, &f.format);
    TIFFGetField(tif, TIFFTAG_PHOTOMETRIC, &f.photometric);
    TIFFGetFieldDefaulted(tif, TIFFTAG_PLANARCONFIG, &f.planar);
    TIFFGetFieldDefaulted(tif, TIFFTAG_COMPRESSION, &f.compression);
    TIFFGetFieldDefaulted(tif, TIFFTAG_ORIENTATION, &f.orientation);
    uint16_t* extra = nullptr;
    if (TIFFGetField(tif, TIFFTAG_EXTRASAMPLES, &f.extraCount, &extra) && f.extraCount > 0 && extra)
        f.firstExtra = extra[0];
    f.tiled = TIFFIsTiled(tif) != 0;
    // An untyped sample reads as an unsigned one, as FreeImage reads it.
    if (f.format == SAMPLEFORMAT_VOID) f.format = SAMPLEFORMAT_UINT;
    return f;
}

enum class ERoad { eFreeImage, eUnpremultiply, eSamples, eRGBA, eRefused };

std::string Depth(const STiffForm& f)
{
    const char* kind = f.format == SAMPLEFORMAT_INT      ? "signed "
                       : f.format == SAMPLEFORMAT_IEEEFP ? "floating-point "
                                                         : "";
    return std::string(kind) + std::to_string(f.bits) + "-bit samples";
}

// The road of a directory, by its tags; `why` says what is refused.
ERoad ChooseRoad(const STiffForm& f, std::string& why)
{
    if (f.format == SAMPLEFORMAT_COMPLEXINT || f.format == SAMPLEFORMAT_COMPLEXIEEEFP) {
        why = "TIFF: complex samples (two numbers each) hold no picture";
        return ERoad::eRefused;
    }
    if (f.format != SAMPLEFORMAT_UINT && f.format != SAMPLEFORMAT_INT && f.format != SAMPLEFORMAT_IEEEFP) {
        why = "TIFF: sample format " + std::to_string(f.format) + " is unknown";
        return ERoad::eRefused;
    }
    const bool uint = f.format == SAMPLEFORMAT_UINT, sint = f.format == SAMPLEFORMAT_INT;
    const bool fp = f.format == SAMPLEFORMAT_IEEEFP;
    const bool tiledPlanes = f.tiled && f.planar == PLANARCONFIG_SEPARATE && f.spp > 1;
    // Old-style JPEG is libtiff's to unpack, whatever the file says of itself.
    if (f.compression == COMPRESSION_OJPEG) return ERoad::eRGBA;
    if (f.photometric == PHOTOMETRIC_ITULAB) {
        why = "TIFF: ITU L*a*b* colours are not read";
        return ERoad::eRefused;
    }
    if (f.Lab()) {
        if (f.spp >= 3 && ((uint && (f.bits == 8 || f.bits == 16)) ||
                           (sint && f.bits == 16 && f.photometric == PHOTOMETRIC_CIELAB) || (fp && f.bits == 32)))
            return ERoad::eSamples;
        why = "TIFF: L*a*b* colours of " + Depth(f) + " are not read";
        return ERoad::eRefused;
    }
    if (f.Grey() || f.photometric == PHOTOMETRIC_RGB) {
        if (f.spp < f.Colours()) {
            why = "TIFF: " + std::to_string(f.spp) + " samples a pixel are too few for its colours";
            return ERoad::eRefused;
        }
        if (sint) {
            if (f.bits == 8 || f.bits == 16 || f.bits == 32) return ERoad::eSamples;
            why = "TIFF: " + Depth(f) + " are not read";
            return ERoad::eRefused;
        }
        if (fp) {
            if (f.bits == 64) return ERoad::eSamples;
            if (f.bits != 16 && f.bits != 32) {
                why = "TIFF: " + Depth(f) + " are not read";
                return ERoad::eRefused;
            }
            // FreeImage reads 32-bit grey, 32-bit RGB(A) and 16-bit RGB;
            // it takes other layouts for other types.
            if (tiledPlanes || (f.Grey() && (f.spp > 1 || f.bits == 16))) return ERoad::eSamples;
            if (f.Grey()) return ERoad::eFreeImage;
            if (f.bits == 16) return f.spp == 3 ? ERoad::eFreeImage : ERoad::eSamples;
            return f.spp <= 4 ? ERoad::eFreeImage : ERoad::eSamples;
        }
        if (f.bits == 32) return ERoad::eSamples;
        if (f.bits == 8 || f.bits == 16) {
            if (tiledPlanes) return ERoad::eSamples;
            if (f.Grey()) {
                if (f.spp == 1 || (f.spp == 2 && f.bits == 8 && !f.Associated())) return ERoad::eFreeImage;
                return ERoad::eSamples;
            }
            if (f.spp == 3 || (f.spp == 4 && !f.Associated())) return ERoad::eFreeImage;
            if (f.spp == 4) return ERoad::eUnpremultiply;
            return ERoad::eSamples;
        }
        if (f.Grey() && f.spp == 1 && (f.bits == 1 || f.bits == 4)) return ERoad::eFreeImage;
        // 2 to 15 bits (12-bit scans, 10-bit video frames): on 16 bits.
        if (f.bits > 1 && f.bits < 16) return ERoad::eSamples;
        return ERoad::eRGBA;
    }
    if (f.photometric == PHOTOMETRIC_PALETTE) {
        if (uint && f.spp == 1 && (f.bits == 1 || f.bits == 4 || f.bits == 8)) return ERoad::eFreeImage;
        return ERoad::eRGBA;
    }
    if (f.photometric == PHOTOMETRIC_SEPARATED) {
        if (uint && !f.tiled && (f.bits == 8 || f.bits == 16)) return ERoad::eFreeImage;
        return ERoad::eRGBA;
    }
    // YCbCr (FreeImage takes libtiff's RGBA reader itself), LogLuv and LogL.
    if (f.photometric == PHOTOMETRIC_YCBCR || f.photometric == PHOTOMETRIC_LOGLUV ||
        f.photometric == PHOTOMETRIC_LOGL)
        return ERoad::eFreeImage;
    return ERoad::eRGBA;
}

// FreeImage reads the directory below the first (its first SubIFD, or the
// next one beside an EXIF directory) as the thumbnail, and its complaints
// about that directory as if the picture were damaged. Whether libtiff reads
// that directory without a word.
bool ThumbnailTrips(TIFF* tif)
{
    toff_t exif = 0;
    uint16_t count = 0;
    toff_t* offsets = nullptr;
    const bool byExif = TIFFGetField(tif, TIFFTAG_EXIFIFD, &exif) && !TIFFLastDirectory(tif);
    const bool bySub = !byExif && TIFFGetField(tif, TIFFTAG_SUBIFD, &count, &offsets) && count > 0 && offsets;
    if (!byExif && !bySub) return false;
    const toff_t first = bySub ? offsets[0] : 0;
    MP_DecoderMessages words;
    const bool read = byExif ? TIFFReadDirectory(tif) != 0 : TIFFSetSubDirectory(tif, first) != 0;
    return !read || words.Count() > 0;
}

// The road of the first directory, also for a file whose thumbnail FreeImage
// would trip over: the picture is then read by libtiff.
ERoad RoadOf(TIFF* tif, const STiffForm& f, std::string& why)
{
    const ERoad road = ChooseRoad(f, why);
    if (road != ERoad::eFreeImage || !ThumbnailTrips(tif)) return road;
    const bool samples = (f.Grey() || f.photometric == PHOTOMETRIC_RGB) &&
                         ((f.format == SAMPLEFORMAT_UINT && (f.bits == 8 || f.bits == 16)) ||
                          (f.format == SAMPLEFORMAT_IEEEFP && f.bits == 32));
    return samples ? ERoad::eSamples : ERoad::eRGBA;
}

// ---- the samples road ---------------------------------------------------------

float HalfToFloat(uint16_t h)
{
    const uint32_t sign = uint32_t(h >> 15) << 31;
    const int exponent = (h >> 10) & 0x1f;
    const uint32_t mantissa = h & 0x3ffu;
    float v;
    if (exponent == 0) {
        v = std::ldexp(float(mantissa), -24);
    } else if (exponent == 31) {
        v = mantissa ? std::nanf("") : INFINITY;
    } else {
        v = std::ldexp(float(mantissa | 0x400u), exponent - 25);
    }
    return sign ? -v : v;
}

// The sample at `i` of a decoded row (libtiff hands them in host order;
// depths of other than whole bytes packed from the highest bit).
double Sample(const uint8_t* block, size_t i, const STiffForm& f)
{
    if (f.bits < 16 && f.bits != 8) {
        uint32_t v = 0;
        for (size_t bit = i * f.bits, end = bit + f.bits; bit < end; ++bit)
            v = (v << 1) | ((block[bit >> 3] >> (7 - (bit & 7))) & 1u);
        return double(v);
    }
    switch (f.bits) {
    case 8: return f.format == SAMPLEFORMAT_INT ? double(int8_t(block[i])) : double(block[i]);
    case 16: {
        uint16_t v;
        std::memcpy(&v, block + i * 2, 2);
        if (f.format == SAMPLEFORMAT_IEEEFP) return double(HalfToFloat(v));
        return f.format == SAMPLEFORMAT_INT ? double(int16_t(v)) : double(v);
    }
    case 32: {
        uint32_t v;
        std::memcpy(&v, block + i * 4, 4);
        if (f.format == SAMPLEFORMAT_IEEEFP) {
            float x;
            std::memcpy(&x, &v, 4);
            return double(x);
        }
        return f.format == SAMPLEFORMAT_INT ? double(int32_t(v)) : double(v);
    }
    default: {
        double x;
        std::memcpy(&x, block + i * 8, 8);
        return x;
    }
    }
}

// An integer sample on 16 bits: the signed range laid onto the unsigned one.
uint16_t To16(double v, const STiffForm& f)
{
    const double offset = f.format == SAMPLEFORMAT_INT ? std::ldexp(1.0, f.bits - 1) : 0.0;
    const uint64_t u = uint64_t(v + offset);
    switch (f.bits) {
    // As the 8-bit pictures FreeImage reads reach 16 bits.
    case 8: return uint16_t(u << 8);
    case 16: return uint16_t(u);
    case 32: return uint16_t((u + 32768) / 65537);
    default: {
        // 2 to 15 bits: the range widened to 16, rounded.
        const uint64_t top = (uint64_t(1) << f.bits) - 1;
        return uint16_t((std::min(u, top) * 65535 + top / 2) / top);
    }
    }
}

// A L*a*b* sample (channel 0 L, 1 a, 2 b) of its encoding, as 16 bits: L
// from 0 to 100, a and b from -128 in steps of 1/256.
uint16_t LabTo16(double v, int channel, const STiffForm& f)
{
    double x = v;
    // vips marks its 16-bit L*a*b* signed, but writes L unsigned as the
    // format has it (ImageMagick reads it so too): the same fields.
    if (f.format == SAMPLEFORMAT_INT && v < 0) x = v + 65536.0;
    if (f.format == SAMPLEFORMAT_IEEEFP) {
        // As it stands.
    } else if (channel == 0) {
        x = x * 100.0 / (f.bits == 8 ? 255.0 : 65535.0);
    } else if (f.photometric == PHOTOMETRIC_CIELAB) {
        // Signed, in an unsigned field.
        const double top = std::ldexp(1.0, f.bits);
        x = x >= top / 2 ? x - top : x;
        if (f.bits == 16) x /= 256.0;
    } else {
        x = f.bits == 8 ? v - 128.0 : v / 256.0 - 128.0;
    }
    const double scaled = channel == 0 ? x / 100.0 * 65535.0 : (x + 128.0) * 256.0;
    return uint16_t(std::clamp(std::lround(scaled), 0L, 65535L));
}

// L*a*b* (D65 white) to sRGB, as ImageMagick and vips take the L*a*b* of a TIFF.
void LabToSrgb(uint16_t* px)
{
    const double L = px[0] * 100.0 / 65535.0, a = px[1] / 256.0 - 128.0, b = px[2] / 256.0 - 128.0;
    const double fy = (L + 16.0) / 116.0, fx = fy + a / 500.0, fz = fy - b / 200.0;
    const auto inverse = [](double t) {
        return t > 6.0 / 29.0 ? t * t * t : 3.0 * (6.0 / 29.0) * (6.0 / 29.0) * (t - 4.0 / 29.0);
    };
    const double X = 0.950456 * inverse(fx), Y = inverse(fy), Z = 1.088754 * inverse(fz);
    const double rgb[3] = {3.2404542 * X - 1.5371385 * Y - 0.4985314 * Z,
                           -0.9692660 * X + 1.8760108 * Y + 0.0415560 * Z,
                           0.0556434 * X - 0.2040259 * Y + 1.0572252 * Z};
    for (int c = 0; c < 3; ++c) {
        const double l = rgb[c];
        const double e = l <= 0.0031308 ? 12.92 * l : 1.055 * std::pow(l, 1.0 / 2.4) - 0.055;
        px[c] = uint16_t(std::clamp(std::lround(e * 65535.0), 0L, 65535L));
    }
}

FREE_IMAGE_TYPE SamplesType(const STiffForm& f)
{
    if (f.format == SAMPLEFORMAT_IEEEFP && !f.Lab()) return f.Colours() == 1 ? FIT_FLOAT : FIT_RGBF;
    return f.Colours() == 1 ? FIT_UINT16 : FIT_RGB16;
}

unsigned SamplesBpp(FREE_IMAGE_TYPE type)
{
    switch (type) {
    case FIT_FLOAT: return 32;
    case FIT_RGBF: return 96;
    case FIT_UINT16: return 16;
    default: return 48;
    }
}

// Every strip or tile of every plane decoded by libtiff, each sample put in
// its place: 16-bit integers, floats, or L*a*b* turned to sRGB. With an
// associated alpha the colours are divided by it (the alpha is dropped).
FIBITMAP* ReadSamples(TIFF* tif, const STiffForm& f)
{
    const FREE_IMAGE_TYPE type = SamplesType(f);
    FIBITMAP* dib = FreeImage_AllocateT(type, int(f.width), int(f.height), int(SamplesBpp(type)));
    if (!dib) throw std::bad_alloc();
    const size_t w = f.width, h = f.height, nc = f.Colours();
    const bool fp = type == FIT_FLOAT || type == FIT_RGBF;
    const bool alpha = f.Associated() && f.Alpha() && !f.Lab();
    std::vector<float> alphaPlane(alpha ? w * h : 0, 1.0f);
    const bool separate = f.planar == PLANARCONFIG_SEPARATE && f.spp > 1;
    uint32_t bw = f.width, bh = f.height;
    if (f.tiled) {
        TIFFGetField(tif, TIFFTAG_TILEWIDTH, &bw);
        TIFFGetField(tif, TIFFTAG_TILELENGTH, &bh);
    } else {
        TIFFGetFieldDefaulted(tif, TIFFTAG_ROWSPERSTRIP, &bh);
    }
    // A tile may reach past the picture; a strip's rows end with it.
    bw = std::max<uint32_t>(bw, 1);
    bh = f.tiled ? std::max<uint32_t>(bh, 1) : std::clamp<uint32_t>(bh, 1, f.height);
    const tmsize_t blockBytes = f.tiled ? TIFFTileSize(tif) : TIFFStripSize(tif);
    const size_t inBlock = separate ? 1 : f.spp;
    const size_t blockRowBytes = (size_t(bw) * inBlock * f.bits + 7) / 8;
    if (blockBytes <= 0 || uint64_t(blockRowBytes) * bh > uint64_t(blockBytes)) {
        FreeImage_Unload(dib);
        MP_DecoderMessagesAdd("TIFF: the strips or tiles do not hold the rows their tags declare");
        return nullptr;
    }
    std::vector<uint8_t> block(static_cast<size_t>(blockBytes), 0);
    const bool inverted = f.photometric == PHOTOMETRIC_MINISWHITE && f.format == SAMPLEFORMAT_UINT;
    const size_t planes = separate ? f.spp : 1;
    for (size_t plane = 0; plane < planes; ++plane) {
        if (separate && plane >= nc && !(alpha && plane == nc)) continue;
        for (uint32_t by = 0; by < f.height; by += bh) {
            for (uint32_t bx = 0; bx < f.width; bx += bw) {
                const uint32_t rows = std::min<uint32_t>(bh, f.height - by);
                const uint32_t cols = std::min<uint32_t>(bw, f.width - bx);
                std::fill(block.begin(), block.end(), uint8_t(0));
                const tmsize_t want = f.tiled ? blockBytes : tmsize_t(rows * blockRowBytes);
                const tmsize_t got =
                    f.tiled ? TIFFReadEncodedTile(tif, TIFFComputeTile(tif, bx, by, 0, uint16_t(plane)),
                                                  block.data(), blockBytes)
                            : TIFFReadEncodedStrip(tif, TIFFComputeStrip(tif, by, uint16_t(plane)), block.data(),
                                                   blockBytes);
                // libtiff has said what is wrong; the samples stay black.
                if (got < 0) continue;
                if (got < want)
                    MP_DecoderMessagesAdd(("TIFF: a " + std::string(f.tiled ? "tile" : "strip") +
                                           " holds fewer samples than its rows")
                                              .c_str());
                for (uint32_t r = 0; r < rows; ++r) {
                    const size_t y = by + r;
                    BYTE* line = FreeImage_GetScanLine(dib, int(h - 1 - y));
                    for (uint32_t c = 0; c < cols; ++c) {
                        const size_t x = bx + c;
                        for (size_t s = 0; s < inBlock; ++s) {
                            const size_t channel = separate ? plane : s;
                            double v = Sample(block.data() + r * blockRowBytes, size_t(c) * inBlock + s, f);
                            if (inverted && channel < nc) v = std::ldexp(1.0, f.bits) - 1.0 - v;
                            if (channel == nc && alpha) {
                                const double top = fp ? 1.0 : 65535.0;
                                alphaPlane[y * w + x] = fp ? float(v) : float(To16(v, f) / top);
                            } else if (channel >= nc) {
                                continue;
                            } else if (fp) {
                                reinterpret_cast<float*>(line)[x * nc + channel] = float(v);
                            } else {
                                reinterpret_cast<uint16_t*>(line)[x * nc + channel] =
                                    f.Lab() ? LabTo16(v, int(channel), f) : To16(v, f);
                            }
                        }
                    }
                }
            }
        }
    }
    for (size_t y = 0; y < h; ++y) {
        BYTE* line = FreeImage_GetScanLine(dib, int(h - 1 - y));
        for (size_t x = 0; x < w; ++x) {
            const float a = alpha ? alphaPlane[y * w + x] : 1.0f;
            for (size_t c = 0; c < nc; ++c) {
                if (fp) {
                    float& v = reinterpret_cast<float*>(line)[x * nc + c];
                    if (a > 0.0f && a != 1.0f) v /= a;
                    continue;
                }
                uint16_t& v = reinterpret_cast<uint16_t*>(line)[x * nc + c];
                if (a > 0.0f && a < 1.0f) v = uint16_t(std::min(65535L, std::lround(v / double(a))));
            }
            if (f.Lab()) LabToSrgb(reinterpret_cast<uint16_t*>(line) + x * 3);
        }
    }
    return dib;
}

// ---- the RGBA road ----------------------------------------------------------------

// libtiff's RGBA reader into a 32-bit bitmap, rows as stored (the loader
// turns them by the orientation tag as it turns FreeImage's), the colours
// divided by the alpha the reader multiplied them with.
FIBITMAP* ReadRgba(TIFF* tif, const STiffForm& f)
{
    char emsg[1024] = "";
    TIFFRGBAImage img;
    if (!TIFFRGBAImageBegin(&img, tif, 1, emsg)) {
        MP_DecoderMessagesAdd((std::string("TIFF: ") + emsg).c_str());
        return nullptr;
    }
    img.req_orientation = ORIENTATION_BOTLEFT;
    img.orientation = ORIENTATION_TOPLEFT;
    FIBITMAP* dib = FreeImage_Allocate(int(f.width), int(f.height), 32, FI_RGBA_RED_MASK, FI_RGBA_GREEN_MASK,
                                       FI_RGBA_BLUE_MASK);
    if (!dib) {
        TIFFRGBAImageEnd(&img);
        throw std::bad_alloc();
    }
    // A 32-bit bitmap's rows lie one behind the other, bottom row first, as
    // the reader lays them out for this orientation.
    auto* raster = reinterpret_cast<uint32_t*>(FreeImage_GetBits(dib));
    const bool whole = FreeImage_GetPitch(dib) == f.width * 4 && TIFFRGBAImageGet(&img, raster, f.width, f.height);
    const bool alpha = img.alpha != 0;
    TIFFRGBAImageEnd(&img);
    if (!whole) MP_DecoderMessagesAdd("TIFF: the RGBA reader did not read the whole picture");
    const size_t n = size_t(f.width) * f.height;
    for (size_t i = 0; i < n; ++i) {
        const uint32_t p = raster[i];
        const unsigned a = TIFFGetA(p);
        unsigned rgb[3] = {TIFFGetR(p), TIFFGetG(p), TIFFGetB(p)};
        if (alpha && a > 0 && a < 255)
            for (unsigned& c : rgb) c = std::min(255u, (c * 255 + a / 2) / a);
        BYTE* px = reinterpret_cast<BYTE*>(raster + i);
        px[FI_RGBA_RED] = BYTE(rgb[0]);
        px[FI_RGBA_GREEN] = BYTE(rgb[1]);
        px[FI_RGBA_BLUE] = BYTE(rgb[2]);
        px[FI_RGBA_ALPHA] = BYTE(a);
    }
    return dib;
}

// FreeImage's bitmap of an RGBA TIFF with associated alpha: the colours
// divided by the alpha, as the other readers take such a file.
void Unpremultiply(FIBITMAP* dib)
{
    const unsigned w = FreeImage_GetWidth(dib), h = FreeImage_GetHeight(dib);
    if (FreeImage_GetImageType(dib) == FIT_RGBA16) {
        for (unsigned y = 0; y < h; ++y) {
            auto* px = reinterpret_cast<FIRGBA16*>(FreeImage_GetScanLine(dib, int(y)));
            for (unsigned x = 0; x < w; ++x, ++px) {
                const unsigned a = px->alpha;
                if (a == 0 || a == 65535) continue;
                for (WORD* c : {&px->red, &px->green, &px->blue})
                    *c = WORD(std::min<uint64_t>(65535, (uint64_t(*c) * 65535 + a / 2) / a));
            }
        }
        return;
    }
    if (FreeImage_GetImageType(dib) != FIT_BITMAP || FreeImage_GetBPP(dib) != 32) return;
    for (unsigned y = 0; y < h; ++y) {
        BYTE* px = FreeImage_GetScanLine(dib, int(y));
        for (unsigned x = 0; x < w; ++x, px += 4) {
            const unsigned a = px[FI_RGBA_ALPHA];
            if (a == 0 || a == 255) continue;
            for (const int c : {FI_RGBA_RED, FI_RGBA_GREEN, FI_RGBA_BLUE})
                px[c] = BYTE(std::min(255u, (px[c] * 255u + a / 2) / a));
        }
    }
}

// libtiff's own handlers report into the loader's catcher; a file it
// cannot open goes to FreeImage, which says why.
struct SOpenTiff
{
    TIFF* tif;
    explicit SOpenTiff(const char* path) : tif(path ? TIFFOpen(path, "rm") : nullptr) {}
    ~SOpenTiff()
    {
        if (tif) TIFFClose(tif);
    }
    SOpenTiff(const SOpenTiff&) = delete;
    SOpenTiff& operator=(const SOpenTiff&) = delete;
};

bool RawMarks(TIFF* tif)
{
    uint16_t photometric = 0, compression = COMPRESSION_NONE;
    void* value = nullptr;
    uint16_t count = 0;
    if (TIFFGetField(tif, TIFFTAG_DNGVERSION, &value) || TIFFGetField(tif, TIFFTAG_CFAPATTERN, &count, &value) ||
        TIFFGetField(tif, TIFFTAG_CFAREPEATPATTERNDIM, &value))
        return true;
    TIFFGetFieldDefaulted(tif, TIFFTAG_COMPRESSION, &compression);
    if (!TIFFIsCODECConfigured(compression)) return true;
    if (!TIFFGetField(tif, TIFFTAG_PHOTOMETRIC, &photometric)) return false;
    // 34892: linear raw data (DNG).
    return photometric == PHOTOMETRIC_CFA || photometric == 34892;
}

}  // namespace

bool MP_LoadTiffElsewhere(const char* path, int flags, FIBITMAP*& dib)
{
    STiffForm f;
    ERoad road;
    std::string why;
    {
        MP_DecoderMessages quiet;
        const SOpenTiff open(path);
        if (!open.tif) return false;
        f = ReadForm(open.tif);
        road = RoadOf(open.tif, f, why);
    }
    if (road == ERoad::eFreeImage) return false;
    dib = nullptr;
    if (road == ERoad::eRefused) {
        MP_DecoderMessagesAdd(why.c_str());
        return true;
    }
    if (road == ERoad::eUnpremultiply) {
        dib = FreeImage_Load(FIF_TIFF, path, flags);
        if (dib && FreeImage_HasPixels(dib)) Unpremultiply(dib);
        return true;
    }
    if (f.width == 0 || f.height == 0 || f.width > uint32_t(INT32_MAX) || f.height > uint32_t(INT32_MAX)) {
        MP_DecoderMessagesAdd("TIFF: the picture has no size");
        return true;
    }
    if (flags & FIF_LOAD_NOPIXELS) {
        const FREE_IMAGE_TYPE type = road == ERoad::eSamples ? SamplesType(f) : FIT_BITMAP;
        dib = FreeImage_AllocateHeaderT(TRUE, type, int(f.width), int(f.height),
                                        int(road == ERoad::eSamples ? SamplesBpp(type) : 32), FI_RGBA_RED_MASK,
                                        FI_RGBA_GREEN_MASK, FI_RGBA_BLUE_MASK);
        return true;
    }
    const SOpenTiff open(path);
    if (!open.tif) return true;
    if (road == ERoad::eRGBA) {
        char emsg[1024] = "";
        if (!TIFFRGBAImageOK(open.tif, emsg)) {
            MP_DecoderMessagesAdd((std::string("TIFF: ") + emsg).c_str());
            return true;
        }
        dib = ReadRgba(open.tif, f);
    } else {
        dib = ReadSamples(open.tif, f);
    }
    return true;
}

int MP_TiffOrientationLeft(const char* path)
{
    MP_DecoderMessages quiet;
    const SOpenTiff open(path);
    if (!open.tif) return 1;
    const STiffForm f = ReadForm(open.tif);
    std::string why;
    const ERoad road = RoadOf(open.tif, f, why);
    const int orientation = f.orientation >= 1 && f.orientation <= 8 ? f.orientation : 1;
    // FreeImage reads YCbCr through libtiff's RGBA reader, which undoes the
    // flips and takes 5 to 8 for 1 to 4, leaving a swap of rows and columns.
    if (road != ERoad::eFreeImage || f.photometric != PHOTOMETRIC_YCBCR) return orientation;
    if (orientation <= 4) return 1;
    return orientation == 5 || orientation == 7 ? 5 : 7;
}

bool MP_TiffHoldsPlainPicture(const char* path)
{
    MP_DecoderMessages quiet;
    const SOpenTiff open(path);
    if (!open.tif || RawMarks(open.tif)) return false;
    uint16_t count = 0;
    toff_t* offsets = nullptr;
    if (!TIFFGetField(open.tif, TIFFTAG_SUBIFD, &count, &offsets) || !offsets) return true;
    const std::vector<toff_t> below(offsets, offsets + std::min<uint16_t>(count, 16));
    for (const toff_t at : below)
        if (TIFFSetSubDirectory(open.tif, at) && RawMarks(open.tif)) return false;
    return true;
}
