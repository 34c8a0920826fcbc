// Stencil matching: presets, circle masks, the best-match search and the soft
// copy, on small synthetic pictures whose right answer is known.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <vector>

#include "engine/kernels/mp_stencil.h"
#include "engine/dispatch/mp_startup.h"
#include "engine/mp_values.h"

namespace stencil_test {

namespace {

class Stencil : public ::testing::Test {
protected:
    static void SetUpTestSuite() { MP_UI_Init("", 4, 1920, 1080); }
    static void TearDownTestSuite() { MP_UI_Exit(); }
    void SetUp() override { MP_SetStencilMatchPreset(1); }
};

std::vector<uint16_t> Noise(int w, int h, unsigned seed)
{
    std::mt19937 rng(seed);
    std::vector<uint16_t> p(size_t(w) * size_t(h) * 3);
    for (auto& v : p) v = uint16_t(rng() & 0xFFFF);
    return p;
}

// Copies the square of half size `half` around (sx, sy) to around (dx, dy).
void CopyPatch(std::vector<uint16_t>& p, int w, int sx, int sy, int dx, int dy, int half)
{
    for (int y = -half; y <= half; ++y)
        for (int x = -half; x <= half; ++x)
            for (int c = 0; c < 3; ++c)
                p[(size_t(dy + y) * size_t(w) + size_t(dx + x)) * 3 + size_t(c)] =
                    p[(size_t(sy + y) * size_t(w) + size_t(sx + x)) * 3 + size_t(c)];
}

TEST_F(Stencil, PresetsSetTheMatcherAndUnknownLevelsKeepIt)
{
    struct Row {
        int level, samples;
        float inner, outer, density;
    } rows[] = {{1, 5, 0.75f, 1.0f, 0.25f}, {2, 7, 0.75f, 1.0f, 0.3f},  {3, 9, 0.75f, 1.1f, 0.35f},
                {4, 11, 0.75f, 1.2f, 0.4f}, {99, 2, 0.75f, 1.0f, 0.1f}, {100, 3, 0.75f, 1.0f, 0.2f},
                {0, 3, 0.75f, 1.0f, 0.2f},  {-7, 3, 0.75f, 1.0f, 0.2f}};
    for (const Row& r : rows) {
        MP_SetStencilMatchPreset(4);
        MP_SetStencilMatchPreset(99);
        MP_SetStencilMatchPreset(r.level);
        EXPECT_EQ(MP_StencilMatchSamples, r.samples) << r.level;
        EXPECT_FLOAT_EQ(MP_StencilMatchInner, r.inner) << r.level;
        EXPECT_FLOAT_EQ(MP_StencilMatchOuter, r.outer) << r.level;
        EXPECT_FLOAT_EQ(MP_StencilMatchDensity, r.density) << r.level;
    }
    for (int level : {5, 50, 98, 101}) {
        MP_SetStencilMatchPreset(3);
        MP_SetStencilMatchPreset(level);
        EXPECT_EQ(MP_StencilMatchSamples, 9) << level;
        EXPECT_FLOAT_EQ(MP_StencilMatchOuter, 1.1f) << level;
    }
}

TEST_F(Stencil, CircleMaskSetsOnlyStrictlyInsideAndNeverClears)
{
    const int w = 40, h = 20;
    std::vector<uint8_t> mask(size_t(w) * h, 0);
    mask[0] = 1;
    // Radius 0.25 of the smaller side: 5 pixels around column 20, row 10.
    ASSERT_EQ(MP_DrawCircleMask8(0.5f, 0.5f, 0.25f, w, h, mask.data()), 0);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            if (x == 0 && y == 0) continue;
            const int dx = x - 20, dy = y - 10;
            EXPECT_EQ(mask[size_t(y) * w + x], (dx * dx + dy * dy < 25) ? 1 : 0) << x << "," << y;
        }
    EXPECT_EQ(mask[0], 1);
    EXPECT_EQ(MP_DrawCircleMask8(0.5f, 0.5f, 0.25f, w, h, nullptr), -2);
    // A circle over the border is clipped, not written outside.
    std::vector<uint8_t> guard(size_t(w) * h + 64, 0);
    EXPECT_EQ(MP_DrawCircleMask8(1.0f, 1.0f, 0.5f, w, h, guard.data()), 0);
    for (size_t i = size_t(w) * h; i < guard.size(); ++i) EXPECT_EQ(guard[i], 0);
}

TEST_F(Stencil, FindsTheOnlyPlaceThatMatchesTheDestination)
{
    const int w = 96, h = 96;
    std::vector<uint16_t> pic = Noise(w, h, 7);
    // The surroundings of (24, 30) also appear around (70, 64).
    CopyPatch(pic, w, 70, 64, 24, 30, 8);
    const float dx[] = {24.0f / w}, dy[] = {30.0f / h}, rad[] = {6.0f / 96.0f};
    float ox = 0, oy = 0;
    ASSERT_EQ(MP_StencilFindBestMatch(1.0f, 1, 0, dx, dy, rad, w, h, pic.data(), &ox, &oy), 0);
    EXPECT_EQ(int(std::lround(ox * w)), 70);
    EXPECT_EQ(int(std::lround(oy * h)), 64);
}

TEST_F(Stencil, OtherStampsDestinationsAreNeverSources)
{
    const int w = 96, h = 96;
    std::vector<uint16_t> pic = Noise(w, h, 11);
    CopyPatch(pic, w, 70, 64, 24, 30, 8);
    // A second correction covers the perfect source: the search goes elsewhere.
    const float dx[] = {24.0f / w, 70.0f / w}, dy[] = {30.0f / h, 64.0f / h};
    const float rad[] = {6.0f / 96.0f, 6.0f / 96.0f};
    float ox = 0, oy = 0;
    ASSERT_EQ(MP_StencilFindBestMatch(1.0f, 2, 0, dx, dy, rad, w, h, pic.data(), &ox, &oy), 0);
    const float px = ox * w - 70.0f, py = oy * h - 64.0f;
    EXPECT_GE(std::sqrt(px * px + py * py), 12.0f);
    const float qx = ox * w - 24.0f, qy = oy * h - 30.0f;
    EXPECT_GE(std::sqrt(qx * qx + qy * qy), 12.0f);
}

TEST_F(Stencil, UniformPictureGivesTheFirstAdmissibleCandidate)
{
    const int w = 80, h = 60;
    std::vector<uint16_t> pic(size_t(w) * h * 3, 30000);
    const float dx[] = {0.5f}, dy[] = {0.5f}, rad[] = {0.1f};  // r = 6 pixels
    float ox = 0, oy = 0;
    ASSERT_EQ(MP_StencilFindBestMatch(1.0f, 1, 0, dx, dy, rad, w, h, pic.data(), &ox, &oy), 0);
    const int T = std::min(MP_UI_GetThreadCount(), 64);
    const int firstColumn = (6 + T - 1) / T * T;
    EXPECT_EQ(int(std::lround(oy * h)), 6);
    EXPECT_EQ(int(std::lround(ox * w)), firstColumn);
}

TEST_F(Stencil, SearchFailuresReportAndWriteAsDocumented)
{
    const int w = 40, h = 40;
    std::vector<uint16_t> pic = Noise(w, h, 3);
    struct Case {
        float x, y, r;
        int result;
    } cases[] = {
        {1.0001f, 0.5f, 0.05f, -3},  // destination outside the picture
        {0.5f, -0.01f, 0.05f, -3},
        {0.5f, 0.5f, 0.6f, -3},      // no centre leaves room for the circle
        {1.0f, 0.5f, 0.05f, 0},      // the far border is still inside
        {0.0f, 0.0f, 0.05f, 0},
    };
    for (const Case& c : cases) {
        const float dx[] = {c.x}, dy[] = {c.y}, rad[] = {c.r};
        float ox = 5, oy = 5;
        EXPECT_EQ(MP_StencilFindBestMatch(1.0f, 1, 0, dx, dy, rad, w, h, pic.data(), &ox, &oy), c.result) << c.x;
        if (c.result != 0) {
            EXPECT_LT(ox, 0.0f);
            EXPECT_LT(oy, 0.0f);
        } else {
            EXPECT_GE(ox, 0.0f);
            EXPECT_GE(oy, 0.0f);
        }
    }
    const float d[] = {0.5f};
    float ox = 5, oy = 5;
    EXPECT_EQ(MP_StencilFindBestMatch(1.0f, 1, 0, d, d, nullptr, w, h, pic.data(), &ox, &oy), -2);
    EXPECT_EQ(ox, 5.0f);
    EXPECT_EQ(oy, 5.0f);
}

TEST_F(Stencil, ScaledSearchStillFindsTheMatch)
{
    const int w = 120, h = 120;
    // Smooth picture so that the shrunk copy keeps the structure.
    std::vector<uint16_t> pic(size_t(w) * h * 3);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            uint16_t* p = &pic[(size_t(y) * w + x) * 3];
            p[0] = uint16_t(32767 + 32000 * std::sin(x * 0.11) * std::cos(y * 0.07));
            p[1] = uint16_t(32767 + 32000 * std::cos(x * 0.05 + y * 0.09));
            p[2] = uint16_t(x * 500 + y * 20);
        }
    const float dx[] = {0.25f}, dy[] = {0.25f}, rad[] = {0.05f};
    float ox = -5, oy = -5;
    ASSERT_EQ(MP_StencilFindBestMatch(0.5f, 1, 0, dx, dy, rad, w, h, pic.data(), &ox, &oy), 0);
    EXPECT_GE(ox, 0.0f);
    EXPECT_LE(ox, 1.0f);
    EXPECT_GE(oy, 0.0f);
    EXPECT_LE(oy, 1.0f);
}

TEST_F(Stencil, CopyTakesTheCentreFullyAndLeavesTheRimAlone)
{
    const int w = 64, h = 64;
    std::vector<uint16_t> src = Noise(w, h, 21);
    std::vector<uint16_t> dst = Noise(w, h, 22);
    const std::vector<uint16_t> before = dst;
    // R = 8 pixels; source centre (40, 48), destination centre (16, 20).
    ASSERT_EQ(MP_StencilCopyCircle(16.0f / w, 20.0f / h, 0.125f, 40.0f / w, 48.0f / h, w, h, dst.data(), src.data()),
              0);
    for (int c = 0; c < 3; ++c) EXPECT_EQ(dst[(20 * w + 16) * 3 + c], src[(48 * w + 40) * 3 + c]);
    int changed = 0;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const int ddx = x - 16, ddy = y - 20;
            const bool inside = ddx * ddx + ddy * ddy < 64;
            for (int c = 0; c < 3; ++c) {
                const size_t i = (size_t(y) * w + x) * 3 + c;
                if (!inside) {
                    EXPECT_EQ(dst[i], before[i]) << x << "," << y;
                }
                if (dst[i] != before[i]) ++changed;
            }
        }
    EXPECT_GT(changed, 100);
    EXPECT_EQ(MP_StencilCopyCircle(0.5f, 0.5f, 0.1f, 0.5f, 0.5f, w, h, nullptr, src.data()), -2);
}

TEST_F(Stencil, ApplySkipsStampsOutsideThePictureAndCopiesTheOthers)
{
    const int w = 64, h = 64;
    const std::vector<uint16_t> src = Noise(w, h, 31);
    std::vector<uint16_t> dst(size_t(w) * h * 3, 0);
    const float dX[] = {0.25f, 0.75f, 0.75f}, dY[] = {0.25f, 0.25f, 0.75f}, rad[] = {0.1f, 0.1f, 0.1f};
    const float sX[] = {0.5f, 0.5f, 0.25f}, sY[] = {0.5f, -0.1f, 0.75f};
    MP_StencilApply(3, dX, dY, rad, sX, sY, w, h, dst.data(), src.data());
    auto at = [&](const std::vector<uint16_t>& p, int x, int y) { return p[(size_t(y) * w + x) * 3]; };
    EXPECT_EQ(at(dst, 16, 16), at(src, 32, 32));
    EXPECT_EQ(at(dst, 48, 16), 0);
    EXPECT_EQ(at(dst, 48, 48), at(src, 16, 48));
    // Nothing at all happens without stamps or with a missing array.
    std::vector<uint16_t> untouched(size_t(w) * h * 3, 0);
    MP_StencilApply(0, dX, dY, rad, sX, sY, w, h, untouched.data(), src.data());
    MP_StencilApply(3, dX, dY, rad, nullptr, sY, w, h, untouched.data(), src.data());
    for (uint16_t v : untouched) ASSERT_EQ(v, 0);
}

TEST_F(Stencil, BadStampsAreRefusedBeforeAnythingIsRead)
{
    const int w = 40, h = 40;
    const std::vector<uint16_t> pic = Noise(w, h, 5);
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    struct Case {
        const char* what;
        int count, index;
        float x, y, r;       // stamp 0
        float x1, y1, r1;    // stamp 1, read when count is 2 or more
    } cases[] = {
        {"index past the end", 3, 5, 0.5f, 0.5f, 0.05f, 0.2f, 0.2f, 0.05f},
        {"negative index", 2, -1, 0.5f, 0.5f, 0.05f, 0.2f, 0.2f, 0.05f},
        {"no stamps", 0, 0, 0.5f, 0.5f, 0.05f, 0.2f, 0.2f, 0.05f},
        {"NaN radius", 1, 0, 0.5f, 0.5f, nan, 0, 0, 0},
        {"infinite radius", 1, 0, 0.5f, 0.5f, inf, 0, 0, 0},
        {"NaN destination x", 1, 0, nan, 0.5f, 0.05f, 0, 0, 0},
        {"NaN destination y", 1, 0, 0.5f, nan, 0.05f, 0, 0, 0},
        {"another stamp's NaN", 2, 0, 0.5f, 0.5f, 0.05f, nan, 0.2f, 0.05f},
        {"another stamp's radius", 2, 1, 0.5f, 0.5f, -inf, 0.2f, 0.2f, 0.05f},
    };
    for (const Case& c : cases) {
        // Exactly `count` entries (at least one so that the arrays exist), so
        // that any read past them shows under the address sanitizer.
        const size_t n = size_t(std::max(c.count, 1));
        std::vector<float> dx(n), dy(n), rad(n);
        dx[0] = c.x, dy[0] = c.y, rad[0] = c.r;
        if (n > 1) dx[1] = c.x1, dy[1] = c.y1, rad[1] = c.r1;
        for (size_t k = 2; k < n; ++k) dx[k] = dy[k] = 0.9f, rad[k] = 0.05f;
        float ox = 5, oy = 5;
        EXPECT_EQ(MP_StencilFindBestMatch(1.0f, c.count, c.index, dx.data(), dy.data(), rad.data(), w, h, pic.data(),
                                          &ox, &oy),
                  -3)
            << c.what;
        EXPECT_EQ(ox, -1.0f) << c.what;
        EXPECT_EQ(oy, -1.0f) << c.what;
    }
}

TEST_F(Stencil, FiniteOddRadiiAndScalesKeepTheirResults)
{
    const int w = 48, h = 40;
    const std::vector<uint16_t> pic = Noise(w, h, 9);  // exact size: reads outside show under ASan
    struct Case {
        const char* what;
        float scale, x, y, r;
        int result;
    } cases[] = {
        {"far corner", 1.0f, 1.0f, 1.0f, 0.1f, 0},
        {"negative radius", 1.0f, 0.5f, 0.5f, -0.05f, 0},
        {"zero radius", 1.0f, 0.5f, 0.5f, 0.0f, 0},
        {"huge radius", 1.0f, 0.5f, 0.5f, 1e30f, -3},
        {"negative scale", -5.0f, 0.5f, 0.5f, 0.05f, -3},  // shrinks to one pixel, no room
    };
    for (const Case& c : cases) {
        const float dx[] = {c.x}, dy[] = {c.y}, rad[] = {c.r};
        float ox = 5, oy = 5;
        EXPECT_EQ(MP_StencilFindBestMatch(c.scale, 1, 0, dx, dy, rad, w, h, pic.data(), &ox, &oy), c.result)
            << c.what;
        if (c.result == 0) {
            EXPECT_GE(ox, 0.0f) << c.what;
            EXPECT_LT(ox, 1.0f) << c.what;
            EXPECT_GE(oy, 0.0f) << c.what;
            EXPECT_LT(oy, 1.0f) << c.what;
        }
    }
}

TEST_F(Stencil, CopyIgnoresNonFiniteValuesAndCopiesWholeUnderAHugeCircle)
{
    const int w = 32, h = 24;
    const std::vector<uint16_t> src = Noise(w, h, 41);
    const std::vector<uint16_t> before = Noise(w, h, 42);
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float bad[][5] = {{nan, 0.5f, 0.1f, 0.5f, 0.5f},
                            {0.5f, 0.5f, nan, 0.5f, 0.5f},
                            {0.5f, 0.5f, std::numeric_limits<float>::infinity(), 0.5f, 0.5f},
                            {0.5f, 0.5f, 0.1f, 0.5f, -nan}};
    for (const auto& b : bad) {
        std::vector<uint16_t> dst = before;
        EXPECT_EQ(MP_StencilCopyCircle(b[0], b[1], b[2], b[3], b[4], w, h, dst.data(), src.data()), 0);
        EXPECT_EQ(dst, before);
    }
    // Same centres under a circle far larger than the picture: every pixel
    // lies at its heart and is taken over whole.
    std::vector<uint16_t> dst = before;
    EXPECT_EQ(MP_StencilCopyCircle(0.5f, 0.5f, 1e20f, 0.5f, 0.5f, w, h, dst.data(), src.data()), 0);
    EXPECT_EQ(dst, src);
    // Apply leaves a stamp with a non-finite coordinate out.
    dst = before;
    const float dX[] = {0.5f}, dY[] = {0.5f}, rad[] = {0.2f}, sX[] = {nan}, sY[] = {0.5f};
    MP_StencilApply(1, dX, dY, rad, sX, sY, w, h, dst.data(), src.data());
    EXPECT_EQ(dst, before);
}

TEST_F(Stencil, EdgeImageOfAUniformPictureIsFlat)
{
    const int w = 37, h = 23;
    for (const auto& [strength, expected] : {std::pair{0.0f, 1408}, std::pair{1.0f, 0}}) {
        // 32768 x (256 - 245) >> 8 = 1408: the edge value of a flat picture is 0
        // and a flat result cannot be stretched.
        std::vector<uint16_t> pic(size_t(w) * h * 3, 32768);
        MP_StencilCalcEdgeImage(strength, w, h, pic.data(), pic.data());
        for (uint16_t v : pic) ASSERT_EQ(v, expected) << strength;
    }
}

std::vector<uint16_t> StepPicture(int w, int h)
{
    // Dark left half, bright right half.
    std::vector<uint16_t> p(size_t(w) * h * 3);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            for (int c = 0; c < 3; ++c) p[(size_t(y) * w + x) * 3 + c] = x < w / 2 ? 8000 : 56000;
    return p;
}

TEST_F(Stencil, EdgeImageLightsTheStepAndDarkensFlatAreas)
{
    const int w = 64, h = 20;
    const std::vector<uint16_t> src = StepPicture(w, h);
    std::vector<uint16_t> dst(src.size(), 12345);
    MP_StencilCalcEdgeImage(1.0f, w, h, src.data(), dst.data());
    EXPECT_EQ(src, StepPicture(w, h));
    uint16_t brightest = 0;
    int brightestColumn = -1;
    for (int x = 0; x < w; ++x) {
        const uint16_t* px = &dst[(size_t(h / 2) * w + x) * 3];
        EXPECT_EQ(px[0], px[1]);
        EXPECT_EQ(px[1], px[2]);
        if (px[0] > brightest) brightest = px[0], brightestColumn = x;
    }
    EXPECT_GE(brightest, 65500);
    EXPECT_GE(brightestColumn, w / 2 - 4);
    EXPECT_LE(brightestColumn, w / 2 + 3);
    // Far from the step (beyond blur and neighbourhood) nothing is left.
    for (int y = 0; y < h; ++y)
        for (int x : {0, 5, 20, 44, 58, 63}) ASSERT_EQ(dst[(size_t(y) * w + x) * 3], 0) << x << "," << y;
    // Rows are alike, since the step is vertical.
    for (int y = 1; y < h; ++y)
        ASSERT_TRUE(std::equal(dst.begin(), dst.begin() + w * 3, dst.begin() + size_t(y) * w * 3)) << y;

    // In place gives the same picture. Below full strength the destination's
    // own picture shows through the edges.
    std::vector<uint16_t> inPlace = src;
    MP_StencilCalcEdgeImage(1.0f, w, h, inPlace.data(), inPlace.data());
    EXPECT_EQ(inPlace, dst);
    std::vector<uint16_t> soft = src;
    MP_StencilCalcEdgeImage(0.0f, w, h, src.data(), soft.data());
    EXPECT_EQ(soft[0], 0);                     // the darkest flat area becomes black
    EXPECT_GT(soft[size_t(w - 1) * 3], 5000);  // the bright half shows through
    EXPECT_GE(*std::max_element(soft.begin(), soft.end()), 65500);
}

TEST_F(Stencil, EdgeImageIgnoresMissingPictures)
{
    std::vector<uint16_t> pic(8 * 4 * 3, 777);
    MP_StencilCalcEdgeImage(1.0f, 8, 4, nullptr, pic.data());
    MP_StencilCalcEdgeImage(1.0f, 8, 4, pic.data(), nullptr);
    MP_StencilCalcEdgeImage(1.0f, 0, 4, pic.data(), pic.data());
    MP_StencilCalcEdgeImage(1.0f, 8, -1, pic.data(), pic.data());
    for (uint16_t v : pic) ASSERT_EQ(v, 777);
}

TEST_F(Stencil, EdgeImageIsTheSameOnAnyThreadCount)
{
    const int w = 90, h = 70;
    const std::vector<uint16_t> src = Noise(w, h, 77);
    std::vector<uint16_t> reference;
    for (int threads : {1, 3, 64}) {
        MP_InitValues(threads);
        std::vector<uint16_t> dst(src.size());
        MP_StencilCalcEdgeImage(0.6f, w, h, src.data(), dst.data());
        if (reference.empty())
            reference = dst;
        else
            EXPECT_EQ(dst, reference) << threads;
    }
    MP_InitValues(4);
}

}  // namespace

}  // namespace stencil_test
