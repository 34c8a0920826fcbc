#pragma once
// Helpers of the de-noise kernel tests: parameter records, noisy pictures and
// the error against a clean picture.
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <random>
#include <vector>

#include "engine/mp_params.h"

namespace denoisetest {

using Kernel = int32_t (*)(int32_t, int32_t, uint16_t*, uint16_t*, int32_t, int32_t, Params*);

// A cleared record with the luminance weights, p[0][0] = strength, a flat
// gradation curve at `curve` in `splineRow`, layer method 0 at 100 % in
// `layerRow`.
inline std::unique_ptr<Params> makeParams(float strength, int splineRow, int layerRow, float curve = 1.0f,
                                          float lr = 0.3333f, float lg = 0.3334f, float lb = 0.3333f)
{
    auto p = std::make_unique<Params>();
    *p = Params{};
    p->lumr = lr;
    p->lumg = lg;
    p->lumb = lb;
    p->previewscalingfactor = 1.0f;
    p->p[0][0] = strength;
    if (splineRow >= 0)
        for (int i = 0; i < 6; ++i) {
            p->p[splineRow][2 * i] = 0.2f * float(i);
            p->p[splineRow][2 * i + 1] = curve;
        }
    p->p[layerRow][0] = 0.0f;
    p->p[layerRow][1] = 100.0f;
    return p;
}

// One soft ellipse in the middle of the picture in geometry row `row`.
inline void addEllipse(Params& p, int row)
{
    const float ellipse[8] = {1.0f, 0.25f, 0.25f, 0.5f, 0.5f, 1.0f, 0.5f, 0.5f};
    for (int i = 0; i < 8; ++i) p.p[row][i] = ellipse[i];
}

inline std::vector<uint16_t> flat(int w, int h, uint16_t r, uint16_t g, uint16_t b)
{
    std::vector<uint16_t> img(size_t(w) * h * 3);
    for (size_t i = 0; i < img.size(); i += 3) {
        img[i] = r;
        img[i + 1] = g;
        img[i + 2] = b;
    }
    return img;
}

inline uint16_t* px(std::vector<uint16_t>& img, int w, int x, int y) { return &img[(size_t(y) * w + x) * 3]; }

// Adds Gaussian noise of the given sigma (in 16-bit levels), clamped.
inline std::vector<uint16_t> addNoise(const std::vector<uint16_t>& clean, double sigma, uint32_t seed)
{
    std::mt19937 rng(seed);
    std::normal_distribution<double> n(0.0, sigma);
    std::vector<uint16_t> out(clean.size());
    for (size_t i = 0; i < clean.size(); ++i)
        out[i] = uint16_t(std::clamp(std::lround(double(clean[i]) + n(rng)), 0L, 65535L));
    return out;
}

inline double psnr(const std::vector<uint16_t>& a, const std::vector<uint16_t>& b)
{
    double se = 0.0;
    for (size_t i = 0; i < a.size(); ++i) {
        const double d = double(a[i]) - double(b[i]);
        se += d * d;
    }
    const double mse = se / double(a.size());
    return mse <= 0.0 ? 200.0 : 10.0 * std::log10(65535.0 * 65535.0 / mse);
}

}  // namespace denoisetest
