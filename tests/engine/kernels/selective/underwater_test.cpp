#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/kernels/mp_artistic_pixel.h"
#include "engine/mp_geometry.h"
#include "engine/mp_params.h"
#include "engine/dispatch/mp_startup.h"
#include "engine/mp_values.h"

namespace underwater_test {

namespace {

class UnderWaterRows : public ::testing::Test {
protected:
    static void SetUpTestSuite() { MP_UI_Init("", 4, 1920, 1080); }
    void SetUp() override { MP_InitValues(4); }
};

std::unique_ptr<Params> record(float depth, float method, float opacity)
{
    auto p = std::make_unique<Params>();
    p->lumr = 0.3f;
    p->lumg = 0.59f;
    p->lumb = 0.11f;
    p->previewscalingfactor = 1.0f;
    p->unit_kernel_multiplier = 1.0f;
    p->loopstep = 1;
    p->p[0][0] = depth;
    p->p[1][0] = method;
    p->p[1][1] = opacity;
    return p;
}

TEST_F(UnderWaterRows, DeepWaterLeavesOnlyPartOfTheBlueInBothWorkers)
{
    const int w = 5, h = 40;
    const std::vector<uint16_t> white(size_t(w) * h * 3, 65535);
    // Opacity 100 takes the plain worker, 99.99 the layer worker.
    for (float opacity : {100.0f, 99.999f}) {
        auto p = record(1.0f, 0.0f, opacity);
        std::vector<uint16_t> out(white.size(), 1);
        ASSERT_EQ(MP_calcPixelUnderWater(w, h, const_cast<uint16_t*>(white.data()), out.data(), 6, 6, p.get()),
                  MP_SUCCESS);
        for (int x = 0; x < w; ++x) {
            EXPECT_EQ(out[size_t(x) * 3 + 0], 0) << opacity;
            EXPECT_EQ(out[size_t(x) * 3 + 1], 0) << opacity;
            EXPECT_NEAR(out[size_t(x) * 3 + 2], 16383, opacity < 100.0f ? 2 : 0) << opacity;
        }
        // Blue fades further down the picture.
        EXPECT_LT(out[size_t(h - 1) * w * 3 + 2], 16383 - 4000);
    }
}

TEST_F(UnderWaterRows, PixelsOutsideEveryGeometrySetKeepTheirColour)
{
    const int w = 120, h = 80, row = 2;
    std::vector<uint16_t> src(size_t(w) * h * 3);
    for (size_t i = 0; i < src.size(); ++i) src[i] = uint16_t(20000 + (i * 37) % 30000);
    auto p = record(0.4f, 0.0f, 100.0f);
    float* v = p->p[row];
    // One additive ellipse round the left quarter.
    const float set[8] = {1.0f, 0.1f, 0.1f, 0.5f, 0.5f, 1.0f, 0.25f, 0.5f};
    std::copy(set, set + 8, v);
    std::vector<uint16_t> out(src.size(), 0);
    ASSERT_EQ(MP_calcPixelUnderWater(w, h, src.data(), out.data(), 6, 6, p.get()), MP_SUCCESS);
    // Far right: outside the set, unchanged.
    for (int y : {0, h / 2, h - 1}) {
        const size_t i = (size_t(y) * w + w - 1) * 3;
        for (int k = 0; k < 3; ++k) EXPECT_EQ(out[i + k], src[i + k]) << y;
    }
    // Centre of the set: red absorbed.
    const size_t c = (size_t(h / 2) * w + w / 4) * 3;
    EXPECT_LT(out[c], src[c] / 2);
}

}  // namespace

}  // namespace underwater_test
