#pragma once
// Cuts of real photos as RGB48 pictures for the alignment tests.
#include <FreeImage.h>

#include <cstdint>
#include <string>
#include <vector>

namespace alignphoto {

struct Picture {
    int w = 0;
    int h = 0;
    std::vector<uint16_t> px;  // RGB48, rows packed
    uint16_t* data() { return px.data(); }
    const uint16_t* data() const { return px.data(); }
};

inline const char* kMeadow = "/usr/share/backgrounds/mate/nature/GreenMeadow.jpg";
inline const char* kLadyBird = "/usr/share/backgrounds/mate/nature/LadyBird.jpg";
inline const char* kHopper = "/usr/share/matplotlib/mpl-data/sample_data/grace_hopper.jpg";

// The whole photo, optionally scaled to `scaleW` x `scaleH` first.
inline Picture Load(const std::string& path, int scaleW = 0, int scaleH = 0)
{
    Picture p;
    FIBITMAP* raw = FreeImage_Load(FreeImage_GetFileType(path.c_str(), 0), path.c_str(), 0);
    if (!raw) return p;
    if (scaleW > 0 && scaleH > 0) {
        FIBITMAP* scaled = FreeImage_Rescale(raw, scaleW, scaleH, FILTER_BILINEAR);
        FreeImage_Unload(raw);
        raw = scaled;
    }
    FIBITMAP* rgb16 = FreeImage_ConvertToRGB16(raw);
    FreeImage_Unload(raw);
    if (!rgb16) return p;
    p.w = int(FreeImage_GetWidth(rgb16));
    p.h = int(FreeImage_GetHeight(rgb16));
    p.px.resize(size_t(p.w) * size_t(p.h) * 3);
    for (int y = 0; y < p.h; ++y) {
        const auto* row = reinterpret_cast<const FIRGB16*>(FreeImage_GetScanLine(rgb16, p.h - 1 - y));
        uint16_t* d = p.px.data() + size_t(y) * size_t(p.w) * 3;
        for (int x = 0; x < p.w; ++x) {
            d[3 * x] = row[x].red;
            d[3 * x + 1] = row[x].green;
            d[3 * x + 2] = row[x].blue;
        }
    }
    FreeImage_Unload(rgb16);
    return p;
}

// The w x h window at (x0, y0) of `src`.
inline Picture Cut(const Picture& src, int x0, int y0, int w, int h)
{
    Picture p;
    p.w = w;
    p.h = h;
    p.px.resize(size_t(w) * size_t(h) * 3);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w * 3; ++x)
            p.px[(size_t(y) * size_t(w)) * 3 + size_t(x)] =
                src.px[(size_t(y0 + y) * size_t(src.w) + size_t(x0)) * 3 + size_t(x)];
    return p;
}

}  // namespace alignphoto
