#pragma once
// The modulated Floyd-Steinberg scan shared by the dither and the artifact
// removal kernels: one pass over the picture in scan order on the calling
// thread. The error a pixel loses to quantisation goes to its right, lower
// left, lower and lower right neighbours in the working copy, each share
// scaled by a modulator of the receiving pixel. The result depends on that
// order, so the scan never runs in parallel and the abort flag does not
// stop it.
#include <algorithm>
#include <cstdint>

#include "engine/mp_geometry.h"
#include "engine/mp_layers.h"
#include "engine/mp_params.h"
#include "engine/mp_progress.h"

namespace mp_fsdiffusion {

struct Scan {
    int32_t width = 0;
    int32_t height = 0;
    uint16_t* work = nullptr;      // values to quantise, receives the errors
    uint16_t* picture = nullptr;   // read as each pixel's own colour, then written
    float levels = 65535.0f;       // Lq
    float errorScale = 512.0f;     // error in units of 1 / errorScale
    int32_t geometryRow = 0;
    int32_t method = 0;
    float opacity = 1.0f;
    float progressBase = 0.7f;     // rows report base + share x y / height
    float progressShare = 0.3f;
};

// modulator(pixelIndex, channel) -> 0..65535: the receiving pixel's weight
// for its share (error x W x modulator >> 11, W = 7, 3, 5, 1).
template <class Modulator>
void Run(const Scan& s, const Params& params, Modulator modulator)
{
    constexpr float kUnit = 1.5259022e-5f;
    const int32_t w = s.width, h = s.height;
    const float lq = s.levels;
    const float inv = 1.0f / lq;
    auto give = [&](int64_t n, int32_t c, int32_t err, int32_t weight) {
        uint16_t& v = s.work[n * 3 + c];
        const int32_t share = (modulator(n, c) * err * weight) >> 11;
        v = uint16_t(std::min(int32_t(v) + share, 65535));
    };
    for (int32_t y = 0; y < h; ++y) {
        for (int32_t x = 0; x < w; ++x) {
            const int64_t i = int64_t(y) * w + x;
            uint16_t* d = s.picture + i * 3;
            const uint16_t* ws = s.work + i * 3;
            const MP_Color o{float(d[0]) * kUnit, float(d[1]) * kUnit, float(d[2]) * kUnit};
            float g = 1.0f;
            if (params.geometry_needed != 0) g = MP_calcGeometryMethodOpacity(x, y, w, h, s.geometryRow, &params);
            MP_Color e = o;
            if (g > 0.0f) {
                float q[3];
                for (int32_t c = 0; c < 3; ++c) {
                    const float sc = float(ws[c]) * kUnit;
                    q[c] = float(int32_t(sc * lq)) * inv;
                    const int32_t err = int32_t((sc - q[c]) * s.errorScale);
                    if (err <= 0) continue;
                    if (x < w - 1) give(i + 1, c, err, 7);
                    if (y < h - 1) {
                        if (x >= 1) give(i + w - 1, c, err, 3);
                        give(i + w, c, err, 5);
                        if (x < w - 1) give(i + w + 1, c, err, 1);
                    }
                }
                e = {q[0], q[1], q[2]};
                if (s.method > 0) e = MP_calcLayerMethod(o, e, s.method);
                if (s.opacity < 1.0f) e = MP_mixColor(o, e, s.opacity);
                e = {std::clamp(e.r, 0.0f, 1.0f), std::clamp(e.g, 0.0f, 1.0f), std::clamp(e.b, 0.0f, 1.0f)};
                if (g < 1.0f) e = MP_mixColor(o, e, g);
            }
            d[0] = uint16_t(int32_t(e.r * 65535.0f));
            d[1] = uint16_t(int32_t(e.g * 65535.0f));
            d[2] = uint16_t(int32_t(e.b * 65535.0f));
        }
        if ((y & 1023) == 0) MP_ReportKernelProgress(float(y) / float(h) * s.progressShare + s.progressBase);
    }
}

}  // namespace mp_fsdiffusion
