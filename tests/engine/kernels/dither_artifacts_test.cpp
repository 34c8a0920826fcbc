// Floyd-Steinberg dither and artifact removal against plain sequential
// re-implementations written from the arithmetic alone (no shared code with
// the kernels), plus the cases that show each rule on its own.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "engine/kernels/mp_ditherfs.h"
#include "engine/kernels/mp_removeartifacts.h"
#include "engine/mp_geometry.h"
#include "engine/mp_params.h"
#include "engine/mp_progress.h"
#include "engine/dispatch/mp_startup.h"
#include "engine/mp_types.h"
#include "engine/mp_values.h"
#include "tests/common/test_util.h"

namespace dither_artifacts_test {

namespace {

using Image = std::vector<uint16_t>;
constexpr float kUnit = 1.5259022e-5f;

uint16_t throughFloat(uint16_t v) { return uint16_t(int32_t(float(v) * kUnit * 65535.0f)); }

std::unique_ptr<Params> ditherParams(float coarse)
{
    auto p = std::make_unique<Params>();
    *p = Params{};
    p->p[0][0] = coarse;
    p->p[1][1] = 100.0f;
    return p;
}

std::unique_ptr<Params> artifactParams(float weighting, float scales, float levels)
{
    auto p = std::make_unique<Params>();
    *p = Params{};
    p->p[0][0] = weighting;
    p->p[1][0] = scales;
    p->p[2][0] = levels;
    p->p[3][1] = 100.0f;
    return p;
}

// The scan done by hand: `mod(x, y, c)` is the receiving pixel's weight,
// `g(x, y)` its geometry opacity (layer method 0 and full opacity).
template <class Mod, class G>
Image referenceScan(int w, int h, Image work, const Image& pic, float lq, float errScale, Mod mod, G g)
{
    Image out(pic.size());
    const float inv = 1.0f / lq;
    auto idx = [w](int x, int y, int c) { return (size_t(y) * w + x) * 3 + c; };
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const float a = g(x, y);
            for (int c = 0; c < 3; ++c) {
                const float o = float(pic[idx(x, y, c)]) * kUnit;
                if (a <= 0.0f) {
                    out[idx(x, y, c)] = uint16_t(int32_t(o * 65535.0f));
                    continue;
                }
                const float s = float(work[idx(x, y, c)]) * kUnit;
                const float q = float(int32_t(s * lq)) * inv;
                const int32_t err = int32_t((s - q) * errScale);
                const int nb[4][3] = {{1, 0, 7}, {-1, 1, 3}, {0, 1, 5}, {1, 1, 1}};
                for (const auto& n : nb) {
                    const int nx = x + n[0], ny = y + n[1];
                    if (nx < 0 || nx >= w || ny >= h) continue;
                    const int32_t v = work[idx(nx, ny, c)] + ((mod(nx, ny, c) * err * n[2]) >> 11);
                    work[idx(nx, ny, c)] = uint16_t(std::min(v, 65535));
                }
                float e = std::clamp(q, 0.0f, 1.0f);
                if (a < 1.0f) e = (1.0f - a) * o + a * e;
                out[idx(x, y, c)] = uint16_t(int32_t(e * 65535.0f));
            }
        }
    return out;
}

// Stage one done by hand: smoothed picture and flatness plane.
void referenceSmooth(int w, int h, const Image& pic, float p0, int n, Image& smooth, std::vector<uint16_t>& flat)
{
    smooth.assign(pic.size(), 0);
    flat.assign(size_t(w) * h, 0);
    const float ew = (1.0f - p0) * 8.0f + 1.0f;
    auto px = [&](int x, int y, int c) {
        x = std::clamp(x, 0, w - 1);
        y = std::clamp(y, 0, h - 1);
        return int32_t(pic[(size_t(y) * w + x) * 3 + c]);
    };
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const float m0 = float(px(x, y, 1) + px(x, y, 0) + px(x, y, 2)) * 5.085832e-06f;
            float A[3] = {0, 0, 0}, W = 0, D = 0;
            long N = 0;
            int k = 0;
            for (long r = 0; r < w && r <= (1L << n); r = 2 * r + 1, ++k) {
                const int sk = r < 4 ? 1 : r < 8 ? 2 : r < 16 ? 4 : r < 32 ? 8 : r < 64 ? 16 : r < 128 ? 32
                             : r < 256 ? 64 : r < 512 ? 128 : 256;
                long S[3] = {0, 0, 0};
                for (long dy = -r; dy <= r; dy += sk)
                    for (long dx = -r; dx <= r; dx += sk) {
                        for (int c = 0; c < 3; ++c) S[c] += px(int(x + dx), int(y + dy), c);
                        const float l = float(px(int(x + dx), int(y + dy), 0) + px(int(x + dx), int(y + dy), 1) +
                                              px(int(x + dx), int(y + dy), 2)) * 5.085832e-06f;
                        D += (l - m0) * (l - m0);
                    }
                const float wt = std::pow(1.0f - float(k) / float(2 * n + 1), ew);
                const int nk = int(2 * r / sk + 1);
                for (int c = 0; c < 3; ++c) A[c] += float(S[c]) * (wt / float(nk * nk));
                W += wt;
                N += nk * nk;
            }
            const float msd = D / float(N);
            flat[size_t(y) * w + x] = uint16_t(int32_t((1.0f - msd) * 65535.0f));
            const float a = std::min(1.5f * std::sqrt(msd), 1.0f);
            for (int c = 0; c < 3; ++c)
                smooth[(size_t(y) * w + x) * 3 + c] =
                    uint16_t(int32_t((1.0f - a) * (A[c] * (1.0f / W)) + a * float(px(x, y, c))));
        }
}

Image referenceArtifacts(int w, int h, const Image& pic, float p0, float p1, float p2)
{
    const int n = std::max(int(p1 * 8.0f + 1.0f), 1);
    Image smooth;
    std::vector<uint16_t> flat;
    referenceSmooth(w, h, pic, p0, n, smooth, flat);
    const float lq = (1.0f - std::pow(p2, 0.001f)) * 65521.0f + 14.0f;
    return referenceScan(
        w, h, smooth, pic, lq, 128.0f, [&](int x, int y, int) { return int32_t(flat[size_t(y) * w + x]); },
        [](int, int) { return 1.0f; });
}

class DitherArtifacts : public ::testing::Test {
protected:
    static void SetUpTestSuite() { MP_UI_Init("", 4, 1920, 1080); }
    void SetUp() override { MP_InitValues(4); }
    void TearDown() override
    {
        MP_SetProgressSink(nullptr);
        MP_UI_SetAbort(0);
        g_kernelProgressStep = -1;
        g_kernelProgressOffset = 0.0f;
        g_kernelProgressScale = 1.0f;
    }
};

TEST_F(DitherArtifacts, DitherMatchesTheSequentialScan)
{
    struct Case {
        float coarse;
        float lq;  // the levels the slider gives
        int w, h;
    };
    const Case cases[] = {
        {1.0f, 32.0f, 37, 23}, {0.5f, 77.39f, 37, 23}, {1.0f, 32.0f, 1, 9}, {0.5f, 77.39f, 9, 1}, {1.0f, 32.0f, 1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.coarse << " " << c.w << "x" << c.h);
        const Image pic = testutil::MakeRGB48(c.w, c.h, 21);
        const float lq = (1.0f - std::pow(c.coarse, 0.001f)) * 65503.0f + 32.0f;
        EXPECT_NEAR(lq, c.lq, 0.01f);
        auto p = ditherParams(c.coarse);
        Image dst = pic, src(pic.size(), 9);
        ASSERT_EQ(MP_calcPixelDitherFS(c.w, c.h, src.data(), dst.data(), 6, 6, p.get()), MP_SUCCESS);
        const Image want = referenceScan(
            c.w, c.h, pic, pic, lq, 512.0f, [&](int x, int y, int ch) { return int32_t(pic[(size_t(y) * c.w + x) * 3 + ch]); },
            [](int, int) { return 1.0f; });
        ASSERT_EQ(dst, want);
    }
}

TEST_F(DitherArtifacts, DitherOutsideTheShapesPassesNoErrorOn)
{
    const int w = 40, h = 30;
    const Image pic = testutil::MakeRGB48(w, h, 4);
    auto p = ditherParams(1.0f);
    const float set[MP_GEOMETRY_VALUES] = {1.0f, 0.3f, 0.3f, 0.5f, 0.5f, 1.0f, 0.5f, 0.5f};
    std::copy(set, set + MP_GEOMETRY_VALUES, p->p[2]);
    Image dst = pic;
    ASSERT_EQ(MP_calcPixelDitherFS(w, h, dst.data(), dst.data(), 6, 6, p.get()), MP_SUCCESS);
    ASSERT_NE(p->geometry_needed, 0);
    const Image want = referenceScan(
        w, h, pic, pic, 32.0f, 512.0f, [&](int x, int y, int c) { return int32_t(pic[(size_t(y) * w + x) * 3 + c]); },
        [&](int x, int y) { return MP_calcGeometryMethodOpacity(x, y, w, h, 2, p.get()); });
    EXPECT_EQ(dst, want);
}

TEST_F(DitherArtifacts, DitherLimits)
{
    const int w = 21, h = 13;
    const Image pic = testutil::MakeRGB48(w, h, 5);
    // Coarseness 0: 65535 levels, nothing to diffuse.
    auto p = ditherParams(0.0f);
    Image dst = pic;
    ASSERT_EQ(MP_calcPixelDitherFS(w, h, dst.data(), dst.data(), 6, 6, p.get()), MP_SUCCESS);
    for (size_t i = 0; i < pic.size(); ++i) ASSERT_EQ(dst[i], throughFloat(pic[i])) << i;
    // Black stays black; a black pixel receives nothing from a lit one.
    Image black(pic.size(), 0);
    for (size_t i = 0; i < black.size(); i += 6) black[i] = 1000;
    const Image before = black;
    p = ditherParams(1.0f);
    ASSERT_EQ(MP_calcPixelDitherFS(w, h, black.data(), black.data(), 6, 6, p.get()), MP_SUCCESS);
    for (size_t i = 0; i < black.size(); ++i)
        if (before[i] == 0) {
            ASSERT_EQ(black[i], 0) << i;
        }
    // 32 levels: every output is a level.
    p = ditherParams(1.0f);
    dst = pic;
    ASSERT_EQ(MP_calcPixelDitherFS(w, h, dst.data(), dst.data(), 6, 6, p.get()), MP_SUCCESS);
    for (uint16_t v : dst) {
        const float k = float(v) / 65535.0f * 32.0f;
        ASSERT_NEAR(k, std::round(k), 0.01f) << v;
    }
}

TEST_F(DitherArtifacts, ArtifactRemovalMatchesTheSequentialReference)
{
    struct Case {
        float p0, p1, p2;
        int w, h;
    };
    const Case cases[] = {
        {0.5f, 0.0f, 0.5f, 41, 29},   // n = 1: the pixel and its 3 x 3
        {0.0f, 1.0f, 0.5f, 41, 29},   // n = 9, stopped by the width
        {1.0f, 1.0f, 0.8f, 600, 7},   // radii up to 511
        {0.5f, 0.5f, 0.0f, 30, 20},   // 65535 levels: the smoothed picture alone
        {0.3f, 0.5f, 0.5f, 1, 17},    // one column: level 0 only
        {0.5f, -0.5f, 0.5f, 20, 12},  // a negative scale count still uses n = 1
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.p0 << " " << c.p1 << " " << c.p2 << " " << c.w << "x" << c.h);
        const Image pic = testutil::MakeRGB48(c.w, c.h, 13);
        auto p = artifactParams(c.p0, c.p1, c.p2);
        Image dst = pic, src(pic.size(), 5);
        ASSERT_EQ(MP_calcPixelRemoveArtifacts(c.w, c.h, src.data(), dst.data(), 6, 6, p.get()), MP_SUCCESS);
        ASSERT_EQ(dst, referenceArtifacts(c.w, c.h, pic, c.p0, c.p1, c.p2));
        EXPECT_NE(dst, pic);
    }
    // A negative count is treated as the smallest one.
    const Image pic = testutil::MakeRGB48(20, 12, 3);
    auto a = artifactParams(0.5f, -0.5f, 0.5f), b = artifactParams(0.5f, 0.0f, 0.5f);
    Image da = pic, db = pic;
    MP_calcPixelRemoveArtifacts(20, 12, da.data(), da.data(), 6, 6, a.get());
    MP_calcPixelRemoveArtifacts(20, 12, db.data(), db.data(), 6, 6, b.get());
    EXPECT_EQ(da, db);
}

TEST_F(DitherArtifacts, ArtifactRemovalOnAFlatAreaDithersWithTheFullShare)
{
    // Flatness 65535 everywhere: stage two is the classic Floyd-Steinberg
    // share (1/16 steps) of a flat grey.
    const int w = 16, h = 8;
    const Image pic(size_t(w) * h * 3, 30000);
    auto p = artifactParams(0.5f, 0.5f, 1.0f);  // 14 levels
    Image dst = pic;
    ASSERT_EQ(MP_calcPixelRemoveArtifacts(w, h, dst.data(), dst.data(), 6, 6, p.get()), MP_SUCCESS);
    Image smooth;
    std::vector<uint16_t> flat;
    referenceSmooth(w, h, pic, 0.5f, 5, smooth, flat);
    for (uint16_t f : flat) ASSERT_EQ(f, 65535);
    const Image want = referenceScan(
        w, h, smooth, pic, 14.0f, 128.0f, [](int, int, int) { return 65535; }, [](int, int) { return 1.0f; });
    EXPECT_EQ(dst, want);
    // Dithered: both neighbouring levels occur.
    std::vector<uint16_t> seen(dst.begin(), dst.end());
    std::sort(seen.begin(), seen.end());
    seen.erase(std::unique(seen.begin(), seen.end()), seen.end());
    EXPECT_EQ(seen.size(), 2u);
}

TEST_F(DitherArtifacts, ArtifactRemovalProgressSplitsSeventyThirty)
{
    static std::vector<float> reports;
    static const MP_ProgressSink sink{[](int32_t, float f) { reports.push_back(f); }, nullptr};
    MP_InitValues(1);
    const int w = 16, h = 300;  // four stage-one passes
    const Image pic = testutil::MakeRGB48(w, h, 6);
    reports.clear();
    MP_SetProgressSink(&sink);
    g_kernelProgressStep = 2;
    g_kernelProgressOffset = 0.2f;
    g_kernelProgressScale = 0.5f;
    auto p = artifactParams(0.5f, 0.5f, 0.5f);
    Image dst = pic;
    ASSERT_EQ(MP_calcPixelRemoveArtifacts(w, h, dst.data(), dst.data(), 6, 6, p.get()), MP_SUCCESS);
    MP_SetProgressSink(nullptr);
    ASSERT_EQ(reports.size(), 5u);  // four passes, then row 0 of the scan
    EXPECT_FLOAT_EQ(reports[3], 0.2f + 0.7f * 0.5f);
    EXPECT_FLOAT_EQ(reports[4], 0.2f + 0.7f * 0.5f);
    EXPECT_TRUE(std::is_sorted(reports.begin(), reports.end()));
    EXPECT_FLOAT_EQ(g_kernelProgressScale, 0.5f);
}

}  // namespace

}  // namespace dither_artifacts_test
