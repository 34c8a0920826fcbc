// Median de-noise: the exact per-channel median of the clamped or wrapped
// window, impulses and thin lines removed, the neutral settings and the
// effect workers.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "engine/kernels/mp_denoise_median.h"
#include "engine/mp_params.h"
#include "engine/dispatch/mp_startup.h"
#include "engine/mp_values.h"
#include "tests/common/test_util.h"
#include "tests/engine/kernels/denoise_test_util.h"
#include "tests/engine/kernels/kernel_test_util.h"

namespace denoise_median_test {

namespace {

using namespace denoisetest;

class DeNoiseMedian : public ::testing::Test {
protected:
    static void SetUpTestSuite() { MP_UI_Init("", 4, 1920, 1080); }
    void SetUp() override
    {
        MP_InitValues(4);
        MP_UI_SetAbort(0);
    }
    void TearDown() override { MP_UI_SetPanoramaMode(0); }

    static std::vector<uint16_t> run(std::vector<uint16_t> src, int w, int h, Params& p)
    {
        std::vector<uint16_t> dst(src.size(), 7);
        EXPECT_EQ(MP_calcPixelDeNoiseMedian(w, h, src.data(), dst.data(), 6, 6, &p), MP_SUCCESS);
        return dst;
    }
};

std::vector<uint16_t> medianReference(const std::vector<uint16_t>& src, int w, int h, bool panorama)
{
    std::vector<uint16_t> out(src.size());
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            for (int ch = 0; ch < 3; ++ch) {
                std::vector<uint16_t> v;
                for (int dy = -1; dy <= 1; ++dy)
                    for (int dx = -1; dx <= 1; ++dx) {
                        const int yy = std::clamp(y + dy, 0, h - 1);
                        const int xx = panorama ? (x + dx + w) % w : std::clamp(x + dx, 0, w - 1);
                        v.push_back(src[(size_t(yy) * w + xx) * 3 + ch]);
                    }
                std::nth_element(v.begin(), v.begin() + 4, v.end());
                out[(size_t(y) * w + x) * 3 + ch] = v[4];
            }
    return out;
}

// Random samples over the whole range, so that the network meets every order.
std::vector<uint16_t> randomPicture(int w, int h, uint32_t seed)
{
    std::vector<uint16_t> img(size_t(w) * h * 3);
    for (uint16_t& v : img) {
        seed = seed * 1664525u + 1013904223u;
        v = uint16_t(seed >> 16);
    }
    return img;
}

TEST_F(DeNoiseMedian, FullStrengthIsTheChannelMedianOfTheWindow)
{
    struct Size {
        int w, h;
    };
    for (const Size sz : {Size{41, 29}, Size{1, 5}, Size{6, 1}, Size{2, 2}, Size{130, 70}})
        for (int panorama : {0, 1}) {
            SCOPED_TRACE(testing::Message() << sz.w << "x" << sz.h << " panorama " << panorama);
            MP_UI_SetPanoramaMode(panorama);
            const std::vector<uint16_t> src = randomPicture(sz.w, sz.h, uint32_t(sz.w * 100 + sz.h));
            auto p = makeParams(1.0f, 1, 2);
            const std::vector<uint16_t> out = run(src, sz.w, sz.h, *p);
            EXPECT_EQ(out, medianReference(src, sz.w, sz.h, panorama != 0));
            std::vector<uint16_t> inPlace = src;
            auto q = makeParams(1.0f, 1, 2);
            ASSERT_EQ(MP_calcPixelDeNoiseMedian(sz.w, sz.h, inPlace.data(), inPlace.data(), 6, 6, q.get()), MP_SUCCESS);
            EXPECT_EQ(inPlace, out);
        }
}

TEST_F(DeNoiseMedian, ImpulsesAndThinLinesDisappear)
{
    const int w = 9, h = 7;
    struct Case {
        const char* what;
        uint16_t background;
        uint16_t mark;
        std::vector<std::pair<int, int>> pixels;
    };
    std::vector<std::pair<int, int>> row, column, corner;
    for (int x = 0; x < w; ++x) row.push_back({x, 3});
    for (int y = 0; y < h; ++y) column.push_back({4, y});
    const Case cases[] = {
        {"hot pixel", 0, 65535, {{4, 3}}},
        {"dead pixel", 40000, 0, {{4, 3}}},
        {"hot corner pixel", 1000, 65535, {{0, 0}}},
        {"line across", 20000, 65535, row},
        {"line down", 20000, 3, column},
    };
    for (int panorama : {0, 1})
        for (const Case& c : cases) {
            MP_UI_SetPanoramaMode(panorama);
            std::vector<uint16_t> src = flat(w, h, c.background, c.background, c.background);
            for (auto [x, y] : c.pixels) std::fill_n(px(src, w, x, y), 3, c.mark);
            auto p = makeParams(1.0f, 1, 2);
            EXPECT_EQ(run(src, w, h, *p), flat(w, h, c.background, c.background, c.background))
                << c.what << ", panorama " << panorama;
        }
}

TEST_F(DeNoiseMedian, NeutralSettingsAndHalfStrength)
{
    const int w = 33, h = 21;
    const std::vector<uint16_t> src = randomPicture(w, h, 77);
    const std::vector<uint16_t> median = medianReference(src, w, h, false);

    auto s0 = makeParams(0.0f, 1, 2);
    EXPECT_EQ(run(src, w, h, *s0), src);
    auto curve0 = makeParams(1.0f, 1, 2, 0.0f);
    EXPECT_EQ(run(src, w, h, *curve0), src);

    auto half = makeParams(0.5f, 1, 2);
    const std::vector<uint16_t> out = run(src, w, h, *half);
    for (size_t i = 0; i < src.size(); ++i) ASSERT_NEAR(out[i], (int(src[i]) + int(median[i])) / 2.0, 1.0) << i;
}

TEST_F(DeNoiseMedian, EffectWorkersHonourMaskAndOpacity)
{
    const int w = 48, h = 40;
    const std::vector<uint16_t> src = randomPicture(w, h, 5);
    for (int panorama : {0, 1}) {
        MP_UI_SetPanoramaMode(panorama);
        const std::vector<uint16_t> median = medianReference(src, w, h, panorama != 0);
        auto half = makeParams(1.0f, 1, 2);
        half->p[2][1] = 50.0f;
        const std::vector<uint16_t> mixed = run(src, w, h, *half);
        for (size_t i = 0; i < src.size(); ++i)
            ASSERT_NEAR(mixed[i], (int(src[i]) + int(median[i])) / 2.0, 1.0) << i << " panorama " << panorama;

        auto masked = makeParams(1.0f, 1, 2);
        addEllipse(*masked, 3);
        const std::vector<uint16_t> out = run(src, w, h, *masked);
        for (int x : {0, w - 1})
            for (int y : {0, h - 1})
                for (int ch = 0; ch < 3; ++ch)
                    EXPECT_EQ(out[(size_t(y) * w + x) * 3 + ch], src[(size_t(y) * w + x) * 3 + ch]);
        const size_t mid = (size_t(h / 2) * w + w / 2) * 3;
        EXPECT_NEAR(out[mid], median[mid], 1.0);
    }
}

}  // namespace

}  // namespace denoise_median_test
