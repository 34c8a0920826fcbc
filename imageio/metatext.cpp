// FreeImage 3.18's TagConversion.cpp, value by value, with its arithmetic in
// 64 bits and every read within the tag.
#include "imageio/metatext.h"

#include <algorithm>
#include <cmath>
#include <cstdarg>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <initializer_list>
#include <limits>

namespace {

// Values shown of one tag; the rest is left out.
constexpr uint32_t kMostValues = 1024;
// FreeImage shows text up to 511 bytes.
constexpr uint32_t kMostText = 511;

unsigned Width(unsigned type)
{
    static constexpr unsigned kWidths[] = {0, 1, 1, 2, 4, 8, 1, 1, 2, 4, 8, 4, 8, 4, 4, 0, 8, 8, 8};
    return type < sizeof kWidths / sizeof kWidths[0] ? kWidths[type] : 0;
}

std::string Format(const char* format, ...) __attribute__((format(printf, 1, 2)));
std::string Format(const char* format, ...)
{
    char text[512];
    va_list ap;
    va_start(ap, format);
    std::vsnprintf(text, sizeof text, format, ap);
    va_end(ap);
    return text;
}

// A readable tag: its value holds count values of its type.
struct SValue
{
    unsigned type = 0, id = 0;
    uint32_t count = 0, length = 0;
    const uint8_t* p = nullptr;

    template <typename T>
    T At(uint32_t i) const
    {
        T v;
        std::memcpy(&v, p + uint64_t(i) * sizeof(T), sizeof(T));
        return v;
    }
    // The first bytes, as FreeImage reads a 16-bit or 8-bit tag whatever its type.
    bool First16(unsigned& v) const
    {
        if (length < 2) return false;
        v = At<uint16_t>(0);
        return true;
    }
    bool First8(unsigned& v) const
    {
        if (length < 1) return false;
        v = p[0];
        return true;
    }
};

// FIRational: the first fraction of a rational tag, numerator and
// denominator taken as signed 32-bit numbers and reduced by their greatest
// common divisor (negative where theirs is); nothing without a denominator.
struct SRational
{
    int64_t num = 0, den = 0;

    static bool Of(const SValue& v, SRational& r)
    {
        if ((v.type != FIDT_RATIONAL && v.type != FIDT_SRATIONAL) || v.length < 8) return false;
        const int64_t n = int32_t(v.At<uint32_t>(0)), d = int32_t(v.At<uint32_t>(1));
        r = SRational();
        if (d == 0) return true;
        r.num = n;
        r.den = d;
        if (n != 1 && d != 1) {
            int64_t a = n, b = d;
            while (b != 0) {
                const int64_t t = b;
                b = a % b;
                a = t;
            }
            if (a != 1 && a != 0) {
                r.num /= a;
                r.den /= a;
            }
        }
        if (r.den < 0) {
            r.num = -r.num;
            r.den = -r.den;
        }
        return true;
    }
    int64_t Truncated() const { return den ? num / den : 0; }
    double Value() const { return den ? double(num) / double(den) : 0; }
    std::string Text() const
    {
        if (den == 1 || (den != 0 && num % den == 0) || (den == 0 && num == 0)) return std::to_string(Truncated());
        return std::to_string(num) + "/" + std::to_string(den);
    }
};

// ConvertAnyTag: the values one after another, text as it stands.
std::string AnyText(const SValue& v)
{
    std::string out;
    const uint32_t n = std::min(v.count, kMostValues);
    const auto list = [&](auto one) {
        for (uint32_t i = 0; i < n; ++i) {
            if (i > 0) out += ' ';
            out += one(i);
        }
        if (v.count > n) out += " ...";
    };
    switch (v.type) {
    case FIDT_BYTE: list([&](uint32_t i) { return std::to_string(v.p[i]); }); break;
    case FIDT_SBYTE: list([&](uint32_t i) { return std::to_string(int8_t(v.p[i])); }); break;
    case FIDT_SHORT: list([&](uint32_t i) { return std::to_string(v.At<uint16_t>(i)); }); break;
    case FIDT_SSHORT: list([&](uint32_t i) { return std::to_string(v.At<int16_t>(i)); }); break;
    case FIDT_LONG: list([&](uint32_t i) { return std::to_string(v.At<uint32_t>(i)); }); break;
    case FIDT_SLONG: list([&](uint32_t i) { return std::to_string(v.At<int32_t>(i)); }); break;
    case FIDT_RATIONAL:
        list([&](uint32_t i) {
            return std::to_string(v.At<uint32_t>(2 * i)) + "/" + std::to_string(v.At<uint32_t>(2 * i + 1));
        });
        break;
    case FIDT_SRATIONAL:
        list([&](uint32_t i) {
            return std::to_string(v.At<int32_t>(2 * i)) + "/" + std::to_string(v.At<int32_t>(2 * i + 1));
        });
        break;
    case FIDT_FLOAT: list([&](uint32_t i) { return Format("%f", double(v.At<float>(i))); }); break;
    case FIDT_DOUBLE: list([&](uint32_t i) { return Format("%f", v.At<double>(i)); }); break;
    case FIDT_IFD: list([&](uint32_t i) { return Format("%X", v.At<uint32_t>(i)); }); break;
    case FIDT_PALETTE:
        list([&](uint32_t i) {
            const RGBQUAD c = v.At<RGBQUAD>(i);
            return Format("(%d,%d,%d,%d)", c.rgbRed, c.rgbGreen, c.rgbBlue, c.rgbReserved);
        });
        break;
    case FIDT_LONG8: list([&](uint32_t i) { return std::to_string(v.At<uint64_t>(i)); }); break;
    case FIDT_SLONG8: list([&](uint32_t i) { return std::to_string(v.At<int64_t>(i)); }); break;
    case FIDT_IFD8:
        list([&](uint32_t i) { return Format("%llX", static_cast<unsigned long long>(v.At<uint64_t>(i))); });
        break;
    default: {
        const char* text = reinterpret_cast<const char*>(v.p);
        out.assign(text, strnlen(text, std::min(v.length, kMostText)));
        break;
    }
    }
    return out;
}

const char* Named(unsigned value, std::initializer_list<std::pair<unsigned, const char*>> names)
{
    for (const auto& n : names)
        if (n.first == value) return n.second;
    return nullptr;
}

// ConvertExifTag; false where FreeImage goes on to ConvertAnyTag.
bool ExifText(const SValue& v, std::string& out)
{
    unsigned u = 0;
    SRational r;
    // A value out of every table: "Unknown (N)" or the label FreeImage gives.
    const auto named = [&](std::initializer_list<std::pair<unsigned, const char*>> names, const char* unknown) {
        if (!v.First16(u)) return false;
        const char* name = Named(u, names);
        out = name ? name : unknown ? Format(unknown, u) : "";
        return true;
    };
    switch (v.id) {
    case 0x0112:
        if (!v.First16(u) || u < 1 || u > 8) return false;
        out = Named(u, {{1, "top, left side"}, {2, "top, right side"}, {3, "bottom, right side"},
                        {4, "bottom, left side"}, {5, "left side, top"}, {6, "right side, top"},
                        {7, "right side, bottom"}, {8, "left side, bottom"}});
        return true;
    case 0x0214: {
        if (v.length != 48) return false;
        int values[6];
        for (uint32_t i = 0; i < 6; ++i) {
            const uint32_t n = v.At<uint32_t>(2 * i), d = v.At<uint32_t>(2 * i + 1);
            values[i] = d ? int(n / d) : 0;
        }
        // Black red, white red, black green, ...: shown as the blacks, then the whites.
        out = Format("[%d,%d,%d] [%d,%d,%d]", values[0], values[2], values[4], values[1], values[3], values[5]);
        return true;
    }
    case 0xA001:
        if (!v.First16(u)) return false;
        out = u == 1 ? "sRGB" : u == 65535 ? "Undefined" : "Unknown";
        return true;
    case 0x9101: {
        static const char* const kComponents[7] = {"", "Y", "Cb", "Cr", "R", "G", "B"};
        out.clear();
        for (uint32_t i = 0; i < std::min<uint32_t>(4, v.length); ++i)
            if (v.p[i] > 0 && v.p[i] < 7) out += kComponents[v.p[i]];
        return true;
    }
    case 0x9102:
        if (!SRational::Of(v, r)) return false;
        out = r.Text();
        out += out == "1" ? " bit/pixel" : " bits/pixel";
        return true;
    case 0x011A:
    case 0x011B:
    case 0xA20E:
    case 0xA20F:
    case 0x9203:
    case 0x9204:
        if (!SRational::Of(v, r)) return false;
        out = r.Text();
        return true;
    case 0x0128:
    case 0xA210:
        if (!v.First16(u) || u < 1 || u > 3) return false;
        out = Named(u, {{1, "(No unit)"}, {2, "inches"}, {3, "cm"}});
        return true;
    case 0x0213:
        if (!v.First16(u) || u < 1 || u > 2) return false;
        out = u == 1 ? "Center of pixel array" : "Datum point";
        return true;
    case 0x829A:
        if (!SRational::Of(v, r)) return false;
        out = r.Text() + " sec";
        return true;
    case 0x9201: {
        if (!SRational::Of(v, r)) return false;
        // 1 << apex, the shift taken modulo 32 as the processor does.
        const uint32_t power = uint32_t(1) << (uint64_t(r.Truncated()) & 31);
        out = Format("1/%d sec", int32_t(power));
        return true;
    }
    case 0x9202:
    case 0x9205:
        if (!SRational::Of(v, r)) return false;
        out = Format("F%.1f", std::pow(std::sqrt(2.0), r.Value()));
        return true;
    case 0x829D:
        if (!SRational::Of(v, r)) return false;
        out = Format("F%.1f", r.Value());
        return true;
    case 0x920A:
        if (!SRational::Of(v, r)) return false;
        out = Format("%.1f mm", r.Value());
        return true;
    case 0xA405:
        if (!v.First16(u)) return false;
        out = Format("%u mm", u);
        return true;
    case 0x9209:
        return named({{0x00, "Flash did not fire"},
                      {0x01, "Flash fired"},
                      {0x05, "Strobe return light not detected"},
                      {0x07, "Strobe return light detected"},
                      {0x09, "Flash fired, compulsory flash mode"},
                      {0x0D, "Flash fired, compulsory flash mode, return light not detected"},
                      {0x0F, "Flash fired, compulsory flash mode, return light detected"},
                      {0x10, "Flash did not fire, compulsory flash mode"},
                      {0x18, "Flash did not fire, auto mode"},
                      {0x19, "Flash fired, auto mode"},
                      {0x1D, "Flash fired, auto mode, return light not detected"},
                      {0x1F, "Flash fired, auto mode, return light detected"},
                      {0x20, "No flash function"},
                      {0x41, "Flash fired, red-eye reduction mode"},
                      {0x45, "Flash fired, red-eye reduction mode, return light not detected"},
                      {0x47, "Flash fired, red-eye reduction mode, return light detected"},
                      {0x49, "Flash fired, compulsory flash mode, red-eye reduction mode"},
                      {0x4D, "Flash fired, compulsory flash mode, red-eye reduction mode, return light not detected"},
                      {0x4F, "Flash fired, compulsory flash mode, red-eye reduction mode, return light detected"},
                      {0x59, "Flash fired, auto mode, red-eye reduction mode"},
                      {0x5D, "Flash fired, auto mode, return light not detected, red-eye reduction mode"},
                      {0x5F, "Flash fired, auto mode, return light detected, red-eye reduction mode"}},
                     "Unknown (%u)");
    case 0xA301:
        if (!v.First8(u)) return false;
        out = u == 1 ? "Directly photographed image" : Format("Unknown (%u)", u);
        return true;
    case 0x9206:
        if (!SRational::Of(v, r)) return false;
        if (uint32_t(r.num) == 0xFFFFFFFFu)
            out = "Infinity";
        else if (r.num == 0)
            out = "Distance unknown";
        else
            out = Format("%.3f meters", r.Value());
        return true;
    case 0x9207:
        return named({{0, "Unknown"},
                      {1, "Average"},
                      {2, "Center weighted average"},
                      {3, "Spot"},
                      {4, "Multi-spot"},
                      {5, "Multi-segment"},
                      {6, "Partial"},
                      {255, "(Other)"}},
                     nullptr);
    case 0x9208:
        return named({{0, "Unknown"},
                      {1, "Daylight"},
                      {2, "Fluorescent"},
                      {3, "Tungsten (incandescent light)"},
                      {4, "Flash"},
                      {9, "Fine weather"},
                      {10, "Cloudy weather"},
                      {11, "Shade"},
                      {12, "Daylight fluorescent (D 5700 - 7100K)"},
                      {13, "Day white fluorescent (N 4600 - 5400K)"},
                      {14, "Cool white fluorescent (W 3900 - 4500K)"},
                      {15, "White fluorescent (WW 3200 - 3700K)"},
                      {17, "Standard light A"},
                      {18, "Standard light B"},
                      {19, "Standard light C"},
                      {20, "D55"},
                      {21, "D65"},
                      {22, "D75"},
                      {23, "D50"},
                      {24, "ISO studio tungsten"},
                      {255, "(Other)"}},
                     nullptr);
    case 0xA217:
        return named({{1, "(Not defined)"},
                      {2, "One-chip color area sensor"},
                      {3, "Two-chip color area sensor"},
                      {4, "Three-chip color area sensor"},
                      {5, "Color sequential area sensor"},
                      {7, "Trilinear sensor"},
                      {8, "Color sequential linear sensor"}},
                     nullptr);
    case 0xA300:
        if (!v.First8(u)) return false;
        out = u == 3 ? "Digital Still Camera (DSC)" : Format("Unknown (%u)", u);
        return true;
    case 0x8822:
        return named({{1, "Manual control"},
                      {2, "Program normal"},
                      {3, "Aperture priority"},
                      {4, "Shutter priority"},
                      {5, "Program creative (slow program)"},
                      {6, "Program action (high-speed program)"},
                      {7, "Portrait mode"},
                      {8, "Landscape mode"}},
                     "Unknown program (%u)");
    case 0xA401: return named({{0, "Normal process"}, {1, "Custom process"}}, "Unknown rendering (%u)");
    case 0xA402:
        return named({{0, "Auto exposure"}, {1, "Manual exposure"}, {2, "Auto bracket"}}, "Unknown mode (%u)");
    case 0xA403: return named({{0, "Auto white balance"}, {1, "Manual white balance"}}, "Unknown (%u)");
    case 0xA406:
        return named({{0, "Standard"}, {1, "Landscape"}, {2, "Portrait"}, {3, "Night scene"}}, "Unknown (%u)");
    case 0xA407:
        return named({{0, "None"}, {1, "Low gain up"}, {2, "High gain up"}, {3, "Low gain down"}, {4, "High gain down"}},
                     "Unknown (%u)");
    case 0xA408:
    case 0xA40A: return named({{0, "Normal"}, {1, "Soft"}, {2, "Hard"}}, "Unknown (%u)");
    case 0xA409: return named({{0, "Normal"}, {1, "Low saturation"}, {2, "High saturation"}}, "Unknown (%u)");
    case 0xA40C:
        return named({{0, "unknown"}, {1, "Macro"}, {2, "Close view"}, {3, "Distant view"}}, "Unknown (%u)");
    case 0x8827:
        if (!v.First16(u)) return false;
        out = std::to_string(u < 50 ? u * 200 : u);
        return true;
    case 0x9286: {
        // An 8-byte code of its character set, then the comment.
        out.clear();
        if (v.length > 8) {
            const char* text = reinterpret_cast<const char*>(v.p) + 8;
            out.assign(text, strnlen(text, std::min<uint32_t>(v.length - 8, kMostText)));
        }
        return true;
    }
    case 0x0103: {
        if (!v.First16(u)) return false;
        const char* name = Named(u, {{1, "dump mode"},
                                     {2, "CCITT modified Huffman RLE"},
                                     {3, "CCITT Group 3 fax encoding"},
                                     {4, "CCITT Group 4 fax encoding"},
                                     {5, "LZW"},
                                     {6, "!6.0 JPEG"},
                                     {7, "JPEG"},
                                     {32766, "NeXT 2-bit RLE"},
                                     {32771, "CCITTRLEW"},
                                     {32773, "PackBits Macintosh RLE"},
                                     {32809, "ThunderScan RLE"},
                                     {32908, "Pixar companded 10bit LZW"},
                                     {32909, "Pixar companded 11bit ZIP"},
                                     {32946, "Deflate compression"},
                                     {8, "Adobe Deflate compression"},
                                     {32947, "Kodak DCS encoding"},
                                     {34661, "ISO JBIG"},
                                     {34676, "SGI Log Luminance RLE"},
                                     {34677, "SGI Log 24-bit packed"},
                                     {34712, "Leadtools JPEG2000"},
                                     {34925, "LZMA2"}});
        out = Format("%s (%u)", name ? name : "Unknown type", u);
        return true;
    }
    default: return false;
    }
}

// ConvertExifGPSTag: a position or time of three fractions as d:m:s.
bool GpsText(const SValue& v, std::string& out)
{
    if ((v.id != 0x0002 && v.id != 0x0004 && v.id != 0x0007) || v.length != 24) return false;
    double ss = 0;
    const double scale[3] = {3600, 60, 1};
    for (uint32_t i = 0; i < 3; ++i) {
        const uint32_t n = v.At<uint32_t>(2 * i), d = v.At<uint32_t>(2 * i + 1);
        if (d) ss += double(n) / double(d) * scale[i];
    }
    // Beyond what the whole degrees and minutes hold as numbers: shown raw.
    if (!(ss < double(std::numeric_limits<int32_t>::max()) * 60)) return false;
    const int64_t dd = int64_t(ss / 3600);
    const int64_t mm = int64_t(ss / 60) - dd * 60;
    ss = ss - double(dd) * 3600 - double(mm) * 60;
    out = Format("%lld:%lld:%.2f", static_cast<long long>(dd), static_cast<long long>(mm), ss);
    return true;
}

}  // namespace

namespace ImageIO {

bool MetaTagText(FREE_IMAGE_MDMODEL model, FITAG* tag, std::string& text)
{
    text.clear();
    if (!tag) return false;
    SValue v;
    v.type = unsigned(FreeImage_GetTagType(tag));
    v.id = FreeImage_GetTagID(tag);
    v.count = FreeImage_GetTagCount(tag);
    v.length = FreeImage_GetTagLength(tag);
    v.p = static_cast<const uint8_t*>(FreeImage_GetTagValue(tag));
    // FreeImage keeps a value only when its length is its count of its
    // type: any other tag holds a stale value or none.
    const unsigned width = Width(v.type);
    if (!v.p || width == 0 || uint64_t(v.count) * width != v.length) return false;
    if ((model == FIMD_EXIF_MAIN || model == FIMD_EXIF_EXIF) && ExifText(v, text)) return true;
    if (model == FIMD_EXIF_GPS && GpsText(v, text)) return true;
    text = AnyText(v);
    return true;
}

}  // namespace ImageIO
