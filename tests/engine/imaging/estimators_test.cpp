#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <vector>

#include "engine/imaging/mp_estimators.h"
#include "engine/mp_types.h"
#include "engine/mp_values.h"

namespace estimators_test {

namespace {

class Estimators : public ::testing::Test {
protected:
    void SetUp() override { MP_InitValues(8); }
};

// Mid-grey picture with Gaussian noise of sigma (on the 0..1 scale), the same
// on all channels or drawn per channel.
std::vector<uint16_t> noisePicture(int w, int h, float sigma, bool perChannel, uint32_t seed)
{
    std::mt19937 rng(seed);
    std::normal_distribution<float> n(0.0f, sigma * 65535.0f);
    std::vector<uint16_t> v(size_t(w) * h * 3);
    for (size_t p = 0; p < size_t(w) * h; ++p) {
        const float shared = n(rng);
        for (int c = 0; c < 3; ++c) {
            const float s = 32768.0f + (perChannel ? n(rng) : shared);
            v[p * 3 + c] = uint16_t(std::lround(std::clamp(s, 0.0f, 65535.0f)));
        }
    }
    return v;
}

TEST_F(Estimators, UniformPicture)
{
    const int w = 64, h = 48;
    const std::vector<uint16_t> pic(size_t(w) * h * 3, 30000);
    EXPECT_EQ(MP_EstimateDeNoise(w, h, pic.data(), 1), 0.0f);
    EXPECT_EQ(MP_EstimateSharpenImageCompare(w, h, 2, pic.data(), 5), 0.0f);
    const std::vector<uint16_t> weights(size_t(w) * h, 65535);
    EXPECT_EQ(MP_UI_CalcWeightedDetailScore(pic.data(), weights.data(), w, h), 0.0);
    EXPECT_NEAR(MP_EstimateGamma(w, h, pic.data()), 30000.0f / 65535.0f, 1e-4f);
}

TEST_F(Estimators, NoiseOfKnownSigma)
{
    const int w = 640, h = 480;
    const float sigma = 0.02f;
    // Identical channels: the channel mean carries the full sigma.
    const auto same = noisePicture(w, h, sigma, false, 1);
    EXPECT_NEAR(MP_EstimateDeNoise(w, h, same.data(), 1), sigma * 10.0f, sigma * 10.0f * 0.03f);
    EXPECT_NEAR(MP_EstimateDeNoise(w, h, same.data(), 2), sigma * 10.0f, sigma * 10.0f * 0.03f);
    // Independent channels: the mean of three has sigma / sqrt(3).
    const auto indep = noisePicture(w, h, sigma, true, 2);
    const float expect = sigma / std::sqrt(3.0f) * 10.0f;
    EXPECT_NEAR(MP_EstimateDeNoise(w, h, indep.data(), 1), expect, expect * 0.03f);
}

TEST_F(Estimators, NoiseDivisorOfATenByTenPicture)
{
    // One bright pixel of v per channel: |L| sums to 48 v over its 3 x 3 neighbourhood.
    const int w = 10, h = 10, v = 30000;
    std::vector<uint16_t> pic(size_t(w) * h * 3, 0);
    for (int c = 0; c < 3; ++c) pic[(size_t(5) * w + 5) * 3 + c] = uint16_t(v);
    const float total = float(48 * v) * 0.33333f * 1.5259022e-5f;
    const float expect = 1.2533141f * total / 216.0f * 10.0f;
    for (int threads : {1, 4, 64}) {
        MP_InitValues(threads);
        EXPECT_NEAR(MP_EstimateDeNoise(w, h, pic.data(), 1), expect, expect * 1e-5f) << threads;
    }
}

TEST_F(Estimators, TinyPicturesGiveZero)
{
    const std::vector<uint16_t> pic(size_t(5) * 5 * 3, 1000);
    for (auto [w, h] : {std::pair{1, 1}, {2, 5}, {3, 3}, {4, 4}}) {
        EXPECT_EQ(MP_EstimateDeNoise(w, h, pic.data(), 1), 0.0f);
        EXPECT_EQ(MP_EstimateSharpenImageCompare(w, h, 1, pic.data(), 7), 0.0f);
        const std::vector<uint16_t> weights(size_t(w) * h, 100);
        EXPECT_TRUE(std::isfinite(MP_UI_CalcWeightedDetailScore(pic.data(), weights.data(), w, h)));
    }
    EXPECT_EQ(MP_EstimateGamma(1, 1, pic.data()), 0.0f);
    EXPECT_EQ(MP_EstimateDeNoise(100, 100, nullptr, 1), 0.0f);
    EXPECT_EQ(MP_EstimateSharpenImageCompare(5, 5, 1, pic.data(), 0), 0.0f);
}

TEST_F(Estimators, SharpnessComparesDisplacedSamples)
{
    const int w = 80, h = 60;
    const auto noisy = noisePicture(w, h, 0.1f, false, 4);
    EXPECT_EQ(MP_EstimateSharpenImageCompare(w, h, 1, noisy.data(), 1), 0.0f);  // only itself
    const float sharp = MP_EstimateSharpenImageCompare(w, h, 2, noisy.data(), 5);
    EXPECT_GT(sharp, 0.0f);
    // A smooth ramp compares closer than noise.
    std::vector<uint16_t> ramp(size_t(w) * h * 3);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            for (int c = 0; c < 3; ++c) ramp[(size_t(y) * w + x) * 3 + c] = uint16_t(x * 100 + 10000);
    EXPECT_LT(MP_EstimateSharpenImageCompare(w, h, 2, ramp.data(), 5), sharp);
}

TEST_F(Estimators, AddToStackAtAnyThreadCount)
{
    const int w = 33, h = 17;
    std::mt19937 rng(9);
    std::vector<uint16_t> pic(size_t(w) * h * 3);
    for (auto& s : pic) s = uint16_t(rng());
    for (int threads : {1, 5, 64}) {
        MP_InitValues(threads);
        std::vector<uint32_t> stack(pic.size(), 70000);
        ASSERT_EQ(MP_MT_AddToStack(w, h, stack.data(), pic.data()), MP_SUCCESS);
        ASSERT_EQ(MP_MT_AddToStack(w, h, stack.data(), pic.data()), MP_SUCCESS);
        for (size_t i = 0; i < pic.size(); ++i) ASSERT_EQ(stack[i], 70000u + 2u * pic[i]);
    }
    EXPECT_EQ(MP_MT_AddToStack(w, h, nullptr, pic.data()), MP_ZEROPOINTER);
}

TEST_F(Estimators, DetailScoreFollowsTheWeights)
{
    const int w = 120, h = 90;
    const auto noisy = noisePicture(w, h, 0.05f, true, 6);
    const std::vector<uint16_t> full(size_t(w) * h, 65535), none(size_t(w) * h, 0);
    const double score = MP_UI_CalcWeightedDetailScore(noisy.data(), full.data(), w, h);
    EXPECT_GT(score, 0.0);
    EXPECT_LE(score, 65535.0);
    EXPECT_EQ(MP_UI_CalcWeightedDetailScore(noisy.data(), none.data(), w, h), 0.0);
    // One task: the score is the mean of (D / Dmax)^(1/8) x weight.
    MP_InitValues(1);
    std::vector<uint16_t> half(size_t(w) * h, 32768);
    EXPECT_NEAR(MP_UI_CalcWeightedDetailScore(noisy.data(), half.data(), w, h),
                MP_UI_CalcWeightedDetailScore(noisy.data(), full.data(), w, h) * 32768.0 / 65535.0, 1e-6);
}

}  // namespace

}  // namespace estimators_test
