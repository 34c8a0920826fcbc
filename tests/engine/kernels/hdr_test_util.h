#pragma once
// Real photographs and screenshot output for the HDR merge tests.
#include <FreeImage.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/imaging/mp_freeimage.h"

namespace hdrtest {

struct Photo {
    int w = 0, h = 0;
    std::vector<uint16_t> rgb;  // RGB48, top row first
};

// Loads a photo scaled to the given width (height keeps the aspect).
inline Photo LoadPhoto(const std::string& path, int width)
{
    Photo p;
    FIBITMAP* src = FreeImage_Load(FreeImage_GetFileType(path.c_str(), 0), path.c_str(), 0);
    if (!src) return p;
    const int h = int(int64_t(FreeImage_GetHeight(src)) * width / FreeImage_GetWidth(src));
    FIBITMAP* scaled = FreeImage_Rescale(src, width, h, FILTER_BILINEAR);
    FreeImage_Unload(src);
    if (!scaled) return p;
    p.w = width;
    p.h = h;
    p.rgb.resize(size_t(width) * h * 3);
    if (MP_MT_ConvertFIBitmap8ToRGB48(width, h, scaled, 0, p.rgb.data()) != 0) p.w = p.h = 0;
    FreeImage_Unload(scaled);
    return p;
}

inline const char* kGrace = "/usr/share/matplotlib/mpl-data/sample_data/grace_hopper.jpg";
inline const char* kMeadow = "/usr/share/backgrounds/mate/nature/GreenMeadow.jpg";

// build/screens of the build tree that holds this test program.
inline std::string ScreensDir()
{
    std::error_code ec;
    std::filesystem::path p = std::filesystem::read_symlink("/proc/self/exe", ec).parent_path();
    while (!p.empty() && p != p.root_path() && !std::filesystem::exists(p / "CMakeCache.txt")) p = p.parent_path();
    if (p.empty() || p == p.root_path()) p = std::filesystem::temp_directory_path();
    p /= "screens";
    std::filesystem::create_directories(p, ec);
    return p.string();
}

// Saves w x h ARGB32 words (rows `stride` apart) as a PNG.
inline bool SaveArgbPng(const uint32_t* px, int w, int h, int stride, const std::string& path)
{
    FIBITMAP* bmp = FreeImage_Allocate(w, h, 32, FI_RGBA_RED_MASK, FI_RGBA_GREEN_MASK, FI_RGBA_BLUE_MASK);
    if (!bmp) return false;
    for (int y = 0; y < h; ++y) {
        BYTE* line = FreeImage_GetScanLine(bmp, h - 1 - y);
        for (int x = 0; x < w; ++x) {
            const uint32_t v = px[size_t(y) * stride + x];
            line[x * 4 + FI_RGBA_RED] = BYTE(v >> 16);
            line[x * 4 + FI_RGBA_GREEN] = BYTE(v >> 8);
            line[x * 4 + FI_RGBA_BLUE] = BYTE(v);
            line[x * 4 + FI_RGBA_ALPHA] = BYTE(v >> 24);
        }
    }
    const bool ok = FreeImage_Save(FIF_PNG, bmp, path.c_str(), 0);
    FreeImage_Unload(bmp);
    return ok;
}

// Saves an RGB48 picture as an 8-bit PNG.
inline bool SaveRgb48Png(const uint16_t* px, int w, int h, const std::string& path)
{
    std::vector<uint32_t> argb(size_t(w) * h);
    for (size_t i = 0; i < argb.size(); ++i)
        argb[i] = 0xFF000000u | (uint32_t(px[i * 3] >> 8) << 16) | (uint32_t(px[i * 3 + 1] >> 8) << 8) |
                  uint32_t(px[i * 3 + 2] >> 8);
    return SaveArgbPng(argb.data(), w, h, w, path);
}

}  // namespace hdrtest
