#pragma once
// Shared pieces of the surface and relief kernel tests: the keys with their
// rows, middle-slider parameters and a run that checks the source stays.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/kernels/structure/mp_structure_surfaces.h"
#include "engine/mp_params.h"
#include "engine/mp_types.h"

namespace surfacetest {

constexpr float kUnit = 1.5259022e-5f;
using Kernel = int32_t (*)(int32_t, int32_t, uint16_t*, uint16_t*, int32_t, int32_t, Params*);

struct Key {
    const char* key;
    Kernel run;
    int layerRow;
    int geometryRow;
};

inline const Key kKeys[] = {
    {"MP_calcPixelStructureCloth", MP_calcPixelStructureCloth, 4, 5},
    {"MP_calcPixelStructureLinen", MP_calcPixelStructureLinen, 4, 5},
    {"MP_calcPixelStructureCrack", MP_calcPixelStructureCrack, 4, 5},
    {"MP_calcPixelStructureStone", MP_calcPixelStructureStone, 6, 7},
    {"MP_calcPixelStructurePaper", MP_calcPixelStructurePaper, 4, 5},
    {"MP_calcPixelStructureMetal", MP_calcPixelStructureMetal, 5, 6},
    {"MP_calcPixelStructureWave", MP_calcPixelStructureWave, 4, 5},
    {"MP_calcPixelStructurePuzzle", MP_calcPixelStructurePuzzle, 4, 5},
};

inline const Key& keyOf(Kernel k)
{
    for (const Key& e : kKeys)
        if (e.run == k) return e;
    return kKeys[0];
}

// Middle sliders, first texture, normal layer at full opacity, no shapes.
inline std::unique_ptr<Params> params(const Key& k)
{
    auto p = std::make_unique<Params>();
    p->lumr = 0.3333f;
    p->lumg = 0.3334f;
    p->lumb = 0.3333f;
    p->previewscalingfactor = 1.0f;
    for (int r = 0; r < k.layerRow; ++r) p->p[r][0] = p->p[r][1] = 0.5f;
    p->p[0][0] = 0.0f;
    if (k.run == MP_calcPixelStructurePaper) {
        p->p[3][2] = 1.0f;  // warm tint
        p->p[3][3] = 0.8f;
        p->p[3][4] = 0.6f;
    }
    p->p[k.layerRow][0] = 0.0f;
    p->p[k.layerRow][1] = 100.0f;
    return p;
}

// Runs into a fresh dst (filled with 7) and checks the source is kept.
inline std::vector<uint16_t> run(const Key& k, const std::vector<uint16_t>& src, int w, int h, Params& p,
                                 int32_t* result = nullptr)
{
    std::vector<uint16_t> in = src, out(src.size(), 7);
    const int32_t r = k.run(w, h, in.data(), out.data(), 6, 6, &p);
    if (result) *result = r;
    EXPECT_EQ(in, src) << k.key << " wrote its source";
    return out;
}

inline std::vector<uint16_t> flat(int w, int h, uint16_t r, uint16_t g, uint16_t b)
{
    std::vector<uint16_t> v(size_t(w) * h * 3);
    for (size_t i = 0; i < v.size(); i += 3) {
        v[i] = r;
        v[i + 1] = g;
        v[i + 2] = b;
    }
    return v;
}

inline const uint16_t* at(const std::vector<uint16_t>& v, int w, int x, int y) { return &v[(size_t(y) * w + x) * 3]; }

// How a float colour component is stored: scaled and truncated.
inline uint16_t stored(float c) { return uint16_t(int32_t(c * 65535.0f)); }

}  // namespace surfacetest

#include "engine/dispatch/mp_startup.h"
#include "engine/mp_values.h"
#include "tests/engine/kernels/texture_test_util.h"

namespace surfacetest {

// Smooth waves that differ per channel: slopes and heights everywhere.
inline texturetest::Pattern waves()
{
    return [](int x, int y, int c) {
        const double v = 0.5 + 0.45 * std::sin(x * 0.7 + c * 1.3) * std::cos(y * 0.5 + c * 0.4);
        return uint16_t(v * 65535.0);
    };
}

// Engine start and a small wavy texture in the first slot of every set.
class Fixture : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        MP_UI_Init("", 4, 1920, 1080);
        for (const Key& k : kKeys) texturetest::plantSet(k.key, 0, 64, 48, waves());
    }
    static void TearDownTestSuite()
    {
        for (const Key& k : kKeys) texturetest::clearSet(k.key);
    }
    void SetUp() override { MP_InitValues(4); }
    void TearDown() override
    {
        for (const Key& k : kKeys) texturetest::plantSet(k.key, 0, 64, 48, waves());
        MP_UI_SetFrameNr(0);
    }
};

}  // namespace surfacetest
