#pragma once
// Exposures cut from a real photo for the series analyses and the alignment:
// shifted windows, darkened copies and moved squares, each with a preview of
// half size built as the worker pool builds it.
#include <QString>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <map>
#include <utility>

#include "document/exposure.h"
#include "engine/imaging/mp_luminance.h"
#include "engine/imaging/mp_resize.h"
#include "tests/document/doc_test_util.h"
#include "tests/engine/kernels/align_photo.h"

namespace photoseries {

// The photo scaled to w x h, loaded once per size.
inline const alignphoto::Picture& Photo(int w, int h)
{
    static std::map<std::pair<int, int>, alignphoto::Picture> cache;
    auto it = cache.find({w, h});
    if (it == cache.end()) it = cache.emplace(std::make_pair(w, h), alignphoto::Load(alignphoto::kMeadow, w, h)).first;
    return it->second;
}

inline void BuildPreview(CExposure& e)
{
    MP_ResizeRGB48Simple(float(e.m_iPreviewWidth), float(e.m_iPreviewHeight), float(e.m_iPreviewWidth),
                         float(e.m_iWidth), float(e.m_iHeight), 0.0f, 0.0f, float(e.m_iWidth), float(e.m_iHeight),
                         e.m_pBuffer, e.m_pPreviewBuffer);
}

// An exposure holding the picture, named, with a half-size preview and its
// average luminance.
inline CExposure* MakeExposure(const alignphoto::Picture& pic, const QString& name)
{
    auto* e = new CExposure();
    doctest::SetUpExposure(*e, pic.w, pic.h, pic.w / 2, pic.h / 2);
    std::memcpy(e->m_pBuffer, pic.data(), pic.px.size() * sizeof(uint16_t));
    BuildPreview(*e);
    e->m_strFileName = name;
    e->m_strFilePath = "/serie/" + name;
    e->m_fAvgLuminance = MP_GetAverageLuminanceExact(float(pic.w), float(pic.h), e->m_pBuffer);
    return e;
}

// Every sample times the factor, clipped.
inline alignphoto::Picture Scaled(alignphoto::Picture pic, float factor)
{
    for (uint16_t& v : pic.px) v = uint16_t(std::min(65535.0f, std::round(float(v) * factor)));
    return pic;
}

// A copy whose average luminance is close to `target` (linear gain, clipped).
inline alignphoto::Picture WithLuminance(const alignphoto::Picture& pic, float target)
{
    alignphoto::Picture out = pic;
    for (int i = 0; i < 6; ++i) {
        const float l = MP_GetAverageLuminanceExact(float(out.w), float(out.h), out.data());
        if (l <= 0.0f || std::fabs(l - target) < 0.0005f) break;
        out = Scaled(out, target / l);
    }
    return out;
}

// A filled square of side s at (x0, y0).
inline void Square(alignphoto::Picture& pic, int x0, int y0, int s, uint16_t value)
{
    for (int y = y0; y < y0 + s; ++y)
        for (int x = x0; x < x0 + s; ++x)
            for (int c = 0; c < 3; ++c) pic.px[(size_t(y) * size_t(pic.w) + size_t(x)) * 3 + size_t(c)] = value;
}

// Mean absolute sample difference of two buffers of n samples.
inline double MeanDifference(const uint16_t* a, const uint16_t* b, size_t n)
{
    double s = 0.0;
    for (size_t i = 0; i < n; ++i) s += std::abs(int(a[i]) - int(b[i]));
    return n ? s / double(n) : 0.0;
}

}  // namespace photoseries
