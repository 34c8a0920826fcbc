#pragma once
// Fixture pieces of the lens-effect kernel tests (focus, centre light,
// vignette, the tilt and bokeh kernels): textured pictures, a base record,
// synthetic aperture textures and a fixture that resets the engine state.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/mp_buffers.h"
#include "engine/mp_geometry.h"
#include "engine/mp_params.h"
#include "engine/mp_progress.h"
#include "engine/dispatch/mp_startup.h"
#include "engine/mp_values.h"

namespace lenstest {

using Image = std::vector<uint16_t>;
using Kernel = int32_t (*)(int32_t, int32_t, uint16_t*, uint16_t*, int32_t, int32_t, Params*);
constexpr float kC = 1.5259022e-05f;

// Soft waves, a hard vertical edge, colour differences and some noise.
inline Image textured(int w, int h, uint32_t seed)
{
    Image img(size_t(w) * h * 3);
    uint32_t state = seed;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            state = state * 1664525u + 1013904223u;
            const int noise = int(state >> 24) - 128;
            const double base = 26000 + 14000 * std::sin(x * 0.45) * std::cos(y * 0.31) + (x > w / 2 ? 9000 : 0);
            for (int c = 0; c < 3; ++c) {
                const double v = base * (0.7 + 0.2 * c) + noise * 30;
                img[(size_t(y) * w + x) * 3 + c] = uint16_t(std::clamp(v, 0.0, 65535.0));
            }
        }
    return img;
}

inline Image flat(int w, int h, uint16_t r, uint16_t g, uint16_t b)
{
    Image img(size_t(w) * h * 3);
    for (size_t i = 0; i < img.size(); i += 3) {
        img[i] = r;
        img[i + 1] = g;
        img[i + 2] = b;
    }
    return img;
}

inline const uint16_t* px(const Image& img, int w, int x, int y) { return &img[(size_t(y) * w + x) * 3]; }

// Record as the executor fills it: unit multipliers, loop step 1, layer
// method 0 at 100 % in `layerRow`, no geometry.
inline std::unique_ptr<Params> baseParams(int layerRow)
{
    auto p = std::make_unique<Params>();
    p->loopstep = 1;
    p->lumr = 0.299f;
    p->lumg = 0.587f;
    p->lumb = 0.114f;
    p->previewscalingfactor = 1.0f;
    p->unit_kernel_multiplier = 1.0f;
    p->cpu_loopstep_mulitplier = 1000.0f;
    p->gpu_loopstep_mulitplier = 1000.0f;
    p->kernel_exponent = 2.0f;
    for (int r = 0; r < MP_MAX_PARAMETER; ++r) p->p[r][0] = 0.5f;
    p->p[layerRow][0] = 0.0f;
    p->p[layerRow][1] = 100.0f;
    return p;
}

// One hard-edged ellipse of `size` (fractions) around (cx, cy) as the only
// geometry set of `row`.
inline void ellipse(Params& p, int row, float size, float cx, float cy)
{
    float* set = p.p[row];
    std::fill(set, set + MP_GEOMETRY_SETS * MP_GEOMETRY_VALUES, 0.0f);
    const float e[MP_GEOMETRY_VALUES] = {1.0f, size, size, 1.0f, 0.5f, 1.0f, cx, cy};
    std::copy(e, e + MP_GEOMETRY_VALUES, set);
}

// An n x n aperture texture: green high byte 255 inside `inside(c, r)`, 0
// outside, red and blue a little different so a swap would show.
template <typename Inside>
inline Image aperture(int n, Inside&& inside)
{
    Image tex(size_t(n) * n * 3, 0);
    for (int r = 0; r < n; ++r)
        for (int c = 0; c < n; ++c)
            if (inside(c, r)) {
                uint16_t* t = &tex[(size_t(r) * n + c) * 3];
                t[0] = 30000;
                t[1] = 65535;
                t[2] = 40000;
            }
    return tex;
}

inline Image disc(int n)
{
    const double c = (n - 1) / 2.0, r = n / 2.0 - 0.5;
    return aperture(n, [&](int x, int y) { return (x - c) * (x - c) + (y - c) * (y - c) <= r * r; });
}

inline Image hexagon(int n)
{
    const double c = (n - 1) / 2.0, r = n / 2.0 - 0.5;
    return aperture(n, [&](int x, int y) {
        const double dx = std::fabs(x - c), dy = std::fabs(y - c);
        return dy <= r * 0.866 && dx + dy * 0.57735 <= r;
    });
}

inline void plant(int32_t slot, const Image& tex, int w, int h)
{
    MP_FreeTextureSlot(slot);
    ASSERT_EQ(MP_AllocTextureSlot(slot, w, h, 6, 0), MP_SUCCESS);
    std::copy(tex.begin(), tex.end(), static_cast<uint16_t*>(MP_GetTextureSlotData(slot)));
}

class LensFixture : public ::testing::Test {
protected:
    static void SetUpTestSuite() { MP_UI_Init("", 4, 1920, 1080); }
    void SetUp() override
    {
        MP_InitValues(4);
        MP_UI_SetAbort(0);
        MP_UI_SetPanoramaMode(0);
    }
    void TearDown() override
    {
        MP_SetGeometryAllocFailure(false);
        MP_UI_SetAbort(0);
        g_kernelProgressStep = -1;
        g_kernelProgressOffset = 0.0f;
        g_kernelProgressScale = 1.0f;
        MP_InitValues(4);
    }
};

}  // namespace lenstest
