// Iterated box blur of 16-bit planes against a brute-force fixed-point
// window sum: clamped and wrapped rows, the radius limits, repetitions in
// place and apart, and the cases without a blur.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "engine/kernels/mp_hdrmerge.h"
#include "engine/dispatch/mp_dispatch.h"
#include "engine/mp_params.h"
#include "engine/mp_types.h"
#include "engine/mp_values.h"

namespace hdr_boxblur_test {

namespace {

using Plane = std::vector<uint16_t>;

Plane randomPlane(int w, int h, uint32_t seed)
{
    std::mt19937 rng(seed);
    std::uniform_int_distribution<int> d(0, 65535);
    Plane p(size_t(w) * h);
    for (uint16_t& v : p) v = uint16_t(d(rng));
    return p;
}

// One blur of radius r: output i averages positions i - r + 1 .. i + r,
// summed one by one.
Plane bruteForce(const Plane& in, int w, int h, int r, bool panorama)
{
    const uint32_t q = uint32_t(65536 / (2 * r));
    auto mean = [q](uint32_t sum) { return uint16_t(((sum >> 8) * q) >> 8); };
    Plane tmp(in.size()), out(in.size());
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            uint32_t sum = 0;
            for (int k = x - r + 1; k <= x + r; ++k) {
                const int c = panorama ? ((k % w) + w) % w : std::clamp(k, 0, w - 1);
                sum += in[size_t(y) * w + c];
            }
            tmp[size_t(y) * w + x] = mean(sum);
        }
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            uint32_t sum = 0;
            for (int k = y - r + 1; k <= y + r; ++k) sum += tmp[size_t(std::clamp(k, 0, h - 1)) * w + x];
            out[size_t(y) * w + x] = mean(sum);
        }
    return out;
}

std::unique_ptr<Params> blurParams(float radius, float repetitions)
{
    auto p = std::make_unique<Params>();
    *p = Params{};
    p->p[0][0] = radius;
    p->p[1][0] = repetitions;
    return p;
}

class BoxBlur : public ::testing::Test {
protected:
    void SetUp() override
    {
        MP_InitValues(4);
        MP_UI_SetPanoramaMode(0);
    }
    void TearDown() override { MP_UI_SetPanoramaMode(0); }

    static Plane run(const Plane& src, int w, int h, float radius, float repetitions)
    {
        Plane in = src, out(src.size(), 4321);
        auto p = blurParams(radius, repetitions);
        EXPECT_EQ(MP_calcPixelByName("MP_calcPixelHDRlinBlurHorVer", w, h, in.data(), out.data(), 2, 2, p.get(), -1,
                                     0.0f, 1.0f),
                  MP_SUCCESS);
        EXPECT_EQ(in, src);
        return out;
    }
};

TEST_F(BoxBlur, FullPlaneAtRadiusOneLosesTheFixedPointRemainder)
{
    const Plane white(12 * 7, 65535);
    for (uint16_t v : run(white, 12, 7, 1.0f, 1.0f)) ASSERT_EQ(v, 65408);
}

TEST_F(BoxBlur, EqualsABruteForceFixedPointSum)
{
    struct Case {
        int w, h;
        float radius, repetitions;
        bool panorama;
        int r;  // radius of one repetition after its limits
    };
    const Case cases[] = {
        {40, 30, 3.0f, 1.0f, false, 3},     {40, 30, 7.9f, 1.0f, false, 7},  // truncated
        {40, 30, 9.0f, 3.0f, false, 3},     // repetitions apart do not compound
        {40, 30, 5.0f, 1.0f, true, 5},      {13, 50, 6.0f, 1.0f, true, 6},   // w <= 2r, wrapped
        {13, 9, 6.0f, 1.0f, false, 6},      // w <= 2r, clamped
        {10, 6, 100.0f, 1.0f, false, 9},    {10, 6, 100.0f, 1.0f, true, 9},  // r limited to w - 1
        {2, 40, 5.0f, 1.0f, false, 1},      {64, 2, 20.0f, 1.0f, false, 20}, // more rows in the window than the plane has
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.w) + " x " + std::to_string(c.h) + " radius " + std::to_string(c.radius) +
                     " / " + std::to_string(c.repetitions) + (c.panorama ? " panorama" : ""));
        const Plane src = randomPlane(c.w, c.h, uint32_t(c.w * 100 + c.h));
        MP_UI_SetPanoramaMode(c.panorama ? 1 : 0);
        EXPECT_EQ(run(src, c.w, c.h, c.radius, c.repetitions), bruteForce(src, c.w, c.h, c.r, c.panorama));
    }
}

TEST_F(BoxBlur, InPlaceRepetitionsCompound)
{
    const int w = 33, h = 21;
    const Plane src = randomPlane(w, h, 8);
    Plane expected = src;
    for (int i = 0; i < 3; ++i) expected = bruteForce(expected, w, h, 2, false);
    Plane plane = src;
    auto p = blurParams(6.0f, 3.0f);
    ASSERT_EQ(MP_calcPixelHDRlinBlurHorVer(w, h, plane.data(), plane.data(), 2, 2, p.get()), MP_SUCCESS);
    EXPECT_EQ(plane, expected);
    EXPECT_NE(plane, run(src, w, h, 6.0f, 3.0f)) << "apart, the repetitions give one blur";
}

TEST_F(BoxBlur, PanoramaWrapsColumnsNeverRows)
{
    const int w = 30, h = 20;
    Plane src(size_t(w) * h, 1000);
    for (int y = 0; y < h; ++y) src[size_t(y) * w + w - 1] = 60000;  // bright right column
    for (int x = 0; x < w; ++x) src[size_t(h - 1) * w + x] = 60000;  // bright bottom row
    MP_UI_SetPanoramaMode(0);
    const Plane flat = run(src, w, h, 2.0f, 1.0f);
    MP_UI_SetPanoramaMode(1);
    const Plane wrapped = run(src, w, h, 2.0f, 1.0f);
    const size_t mid = size_t(h / 2) * w;
    EXPECT_EQ(flat[mid], flat[mid + 10]) << "column 0 saw the right edge";
    EXPECT_GT(wrapped[mid], flat[mid] + 1000) << "column 0 did not see the right edge";
    EXPECT_EQ(wrapped[5], flat[5]) << "the top row saw the bottom row";
}

TEST_F(BoxBlur, WithoutRepetitionOrRadiusTheSourceIsTheResult)
{
    struct Case {
        int w;
        float radius, repetitions;
    };
    const Case cases[] = {
        {20, 5.0f, 0.0f}, {20, 5.0f, 0.5f}, {20, 0.9f, 1.0f}, {20, 3.0f, 4.0f},  // r = 0
        {20, -4.0f, 1.0f}, {20, 5.0f, -2.0f}, {1, 5.0f, 1.0f},                    // one column: r = 0
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.w) + " radius " + std::to_string(c.radius) + " / " +
                     std::to_string(c.repetitions));
        const int h = 9;
        const Plane src = randomPlane(c.w, h, 2);
        EXPECT_EQ(run(src, c.w, h, c.radius, c.repetitions), src);
        Plane plane = src;
        auto p = blurParams(c.radius, c.repetitions);
        ASSERT_EQ(MP_calcPixelHDRlinBlurHorVer(c.w, h, plane.data(), plane.data(), 2, 2, p.get()), MP_SUCCESS);
        EXPECT_EQ(plane, src);
    }
}

}  // namespace

}  // namespace hdr_boxblur_test
