// The region and stroke painting kernels through their entries: Painting and
// Oelbild against a plain recursive segmentation, the brush kernels and
// ChalkPaint on synthetic textures planted into their slots.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/kernels/mask/mp_masklib.h"
#include "engine/kernels/mp_relieflight.h"
#include "engine/kernels/painting/mp_painting.h"
#include "engine/kernels/structure/mp_textureframe.h"
#include "engine/mp_buffers.h"
#include "engine/mp_params.h"
#include "engine/dispatch/mp_startup.h"
#include "engine/mp_taskpool.h"
#include "engine/mp_types.h"
#include "engine/mp_values.h"
#include "tests/common/test_util.h"
#include "tests/engine/kernels/kernel_test_util.h"
#include "tests/engine/kernels/texture_test_util.h"

namespace painting_kernels_test {

namespace {

using Kernel = int32_t (*)(int32_t, int32_t, uint16_t*, uint16_t*, int32_t, int32_t, Params*);
using Picture = std::vector<uint16_t>;

constexpr char kBrushKey[] = "MP_calcPixelPaintbrush";
constexpr char kAquaKey[] = "MP_calcPixelAquaPaintbrush";
constexpr char kChalkKey[] = "MP_calcPixelChalkPaint";

std::unique_ptr<Params> baseParams()
{
    auto p = std::make_unique<Params>();
    p->lumr = 0.3333f;
    p->lumg = 0.3334f;
    p->lumb = 0.3333f;
    p->previewscalingfactor = 1.0f;
    p->unit_kernel_multiplier = 1.0f;
    return p;
}

// Sliders of each kernel at values that make it visibly work, normal layer
// at full opacity, no shapes.
std::unique_ptr<Params> paintingParams()
{
    auto p = baseParams();
    p->p[0][0] = 0.15f;
    p->p[1][0] = 0.15f;
    p->p[2][1] = 100.0f;
    return p;
}
std::unique_ptr<Params> oelbildParams()
{
    auto p = baseParams();
    p->p[0][0] = 0.1f;
    p->p[1][0] = 0.2f;
    p->p[2][0] = 0.6f;
    p->p[3][0] = p->p[3][1] = 0.3f;
    p->p[4][1] = 100.0f;
    return p;
}
std::unique_ptr<Params> brushParams()
{
    auto p = baseParams();
    p->p[1][0] = 0.05f;
    p->p[2][0] = 0.05f;
    p->p[3][0] = 0.8f;
    p->p[4][0] = 0.3f;
    p->p[5][0] = 0.5f;
    p->p[6][0] = p->p[6][1] = 0.3f;
    p->p[7][1] = 100.0f;
    return p;
}
std::unique_ptr<Params> aquaParams()
{
    auto p = baseParams();
    p->p[1][0] = 0.3f;
    p->p[2][0] = 0.7f;
    p->p[3][0] = 0.5f;
    p->p[4][0] = 0.5f;
    p->p[5][0] = 0.5f;
    p->p[6][0] = 0.2f;
    p->p[7][1] = 100.0f;
    return p;
}
std::unique_ptr<Params> chalkParams()
{
    auto p = baseParams();
    p->p[1][0] = 1.0f;
    p->p[2][0] = 0.0f;
    p->p[3][0] = 0.2f;
    p->p[4][0] = 0.3f;
    p->p[5][2] = 0.95f;
    p->p[5][3] = 0.9f;
    p->p[5][4] = 0.8f;
    p->p[6][1] = 100.0f;
    return p;
}

struct PaintKernel {
    const char* key;
    Kernel run;
    std::unique_ptr<Params> (*params)();
};

const PaintKernel kKernels[] = {
    {"MP_calcPixelPainting", MP_calcPixelPainting, paintingParams},
    {"MP_calcPixelOelbild", MP_calcPixelOelbild, oelbildParams},
    {kBrushKey, MP_calcPixelPaintbrush, brushParams},
    {kAquaKey, MP_calcPixelAquaPaintbrush, aquaParams},
    {kChalkKey, MP_calcPixelChalkPaint, chalkParams},
};

// A brush: bristle streaks inside a soft round tip, coverage in green.
texturetest::Pattern brushTip(int w, int h)
{
    return [w, h](int x, int y, int) {
        const float dx = (x + 0.5f) / w - 0.5f, dy = (y + 0.5f) / h - 0.5f;
        const float r2 = (dx * dx + dy * dy) * 4.0f;
        const float streak = 0.6f + 0.4f * float((x * 7 + (y / 5) * 3) % 5) / 4.0f;
        return uint16_t(r2 < 1.0f ? (1.0f - r2) * streak * 65535.0f : 0.0f);
    };
}
// Chalk grain: hashed noise.
texturetest::Pattern grain()
{
    return [](int x, int y, int) {
        const uint32_t n = uint32_t(x * 73856093u ^ y * 19349663u) * 2654435761u;
        return uint16_t(0x4000 + (n >> 18));
    };
}

void plantTextures(int brushSize, int chalkSize)
{
    texturetest::plantSet(kBrushKey, 0, brushSize, brushSize, brushTip(brushSize, brushSize));
    texturetest::plantSet(kAquaKey, 0, brushSize, brushSize, brushTip(brushSize, brushSize));
    texturetest::plantSet(kChalkKey, 0, chalkSize, chalkSize, grain());
}

class PaintingKernels : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        MP_UI_Init("", 4, 1920, 1080);
        plantTextures(16, 64);
    }
    static void TearDownTestSuite()
    {
        texturetest::clearSet(kBrushKey);
        texturetest::clearSet(kAquaKey);
        texturetest::clearSet(kChalkKey);
    }
    void SetUp() override
    {
        MP_InitValues(4);
        MP_UI_SetPanoramaMode(0);
    }
    void TearDown() override
    {
        MP_UI_SetPanoramaMode(0);
        MP_SetChalkSmoothingFailure(false);
    }
};

Picture run(Kernel k, const Picture& src, int w, int h, Params& p, int32_t* result = nullptr)
{
    Picture in = src, out(src.size(), 7);
    const int32_t r = k(w, h, in.data(), out.data(), 6, 6, &p);
    if (result) *result = r;
    EXPECT_EQ(in, src) << "the kernel wrote its source";
    return out;
}

Picture uniform(int w, int h, uint16_t r, uint16_t g, uint16_t b)
{
    Picture v(size_t(w) * h * 3);
    for (size_t i = 0; i < v.size(); i += 3) {
        v[i] = r;
        v[i + 1] = g;
        v[i + 2] = b;
    }
    return v;
}

// Few colour levels and light and dark blocks with a little noise: regions
// form, the tolerance matters and the blocks have edges.
Picture patches(int w, int h, uint32_t seed)
{
    Picture v = testutil::MakeRGB48(w, h, seed);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            for (int c = 0; c < 3; ++c) {
                uint16_t& s = v[(size_t(y) * w + x) * 3 + c];
                s = uint16_t(((x / 4 + y / 3 + c) % 3) * 20000 + ((x / 6 + y / 5) % 2) * 12000 + (s % 4000));
            }
    return v;
}

// ---- Plain recursive segmentation, straight from the growth rules ------------

struct RefSeg {
    int w, h;
    const uint16_t* src;
    std::vector<uint16_t> grey;
    std::vector<int> labels;
    int seed[3];
    int tol, maxDepth, region;

    void paint(int x, int y, int region, int depth, int maxDepth, float tol)
    {
        if (depth >= maxDepth) return;
        for (;;) {
            const uint16_t* s = src + (size_t(y) * w + x) * 3;
            for (int c = 0; c < 3; ++c)
                if (std::abs(s[c] - seed[c]) > int(tol)) return;
            depth += 1;
            tol *= 0.998f;
            labels[size_t(y) * w + x] = region;
            if (y - 1 >= 0 && labels[size_t(y - 1) * w + x] == -1) paint(x, y - 1, region, depth, maxDepth, tol);
            if (x - 1 >= 0 && labels[size_t(y) * w + x - 1] == -1) paint(x - 1, y, region, depth, maxDepth, tol);
            if (x + 1 < w && labels[size_t(y) * w + x + 1] == -1) paint(x + 1, y, region, depth, maxDepth, tol);
            if (y + 1 >= h || labels[size_t(y + 1) * w + x] != -1 || depth >= maxDepth) return;
            ++y;
        }
    }
    void paintWrap(int x, int y, int region, int depth, int maxDepth, float tol)
    {
        for (;;) {
            if (x < 0) x += w;
            if (x >= w) x -= w;
            if (y < 0 || y >= h || depth >= maxDepth || labels[size_t(y) * w + x] != -1) return;
            const uint16_t* s = src + (size_t(y) * w + x) * 3;
            for (int c = 0; c < 3; ++c)
                if (std::abs(s[c] - seed[c]) > int(tol)) return;
            depth += 1;
            tol *= 0.998f;
            labels[size_t(y) * w + x] = region;
            paintWrap(x, y - 1, region, depth, maxDepth, tol);
            paintWrap(x - 1, y, region, depth, maxDepth, tol);
            paintWrap(x + 1, y, region, depth, maxDepth, tol);
            ++y;
        }
    }
    void oel(int x, int y, int depth, int ref, bool wrap)
    {
        if (wrap) {
            if (x < 0) x += w;
            if (x >= w) x -= w;
        }
        if (x < 0 || x >= w || y < 0 || y >= h || depth >= maxDepth) return;
        if (labels[size_t(y) * w + x] != -1 || std::abs(ref - int(grey[size_t(y) * w + x])) > tol - depth) return;
        labels[size_t(y) * w + x] = region;
        int nx[8], ny[8], ng[8], n = 0;
        const int dx[8] = {-1, 0, 1, -1, 1, -1, 0, 1}, dy[8] = {-1, -1, -1, 0, 0, 1, 1, 1};
        for (int d = 0; d < 8; ++d) {
            int xx = x + dx[d];
            const int yy = y + dy[d];
            if (wrap) xx = (xx + w) % w;
            if (xx < 0 || xx >= w || yy < 0 || yy >= h || labels[size_t(yy) * w + xx] != -1) continue;
            nx[n] = xx;
            ny[n] = yy;
            ng[n] = grey[size_t(yy) * w + xx];
            ++n;
        }
        for (int pass = 0; pass < n; ++pass)  // bubble sort: equal values keep their order
            for (int i = 0; i + 1 < n; ++i)
                if (ng[i] > ng[i + 1]) {
                    std::swap(ng[i], ng[i + 1]);
                    std::swap(nx[i], nx[i + 1]);
                    std::swap(ny[i], ny[i + 1]);
                }
        for (int i = 0; i < n; ++i) oel(nx[i], ny[i], depth + 1, grey[size_t(y) * w + x], wrap);
    }

    // Seeds in rings around the centre.
    template <typename Grow>
    int segment(Grow&& grow)
    {
        labels.assign(size_t(w) * h, -1);
        const int cx = w >> 1, cy = h >> 1, K = std::max(w, h) >> 1;
        int regions = 0;
        for (int k = 0; k <= K; ++k)
            for (int y = 0; y < h; ++y)
                for (int x = 0; x < w; ++x)
                    if (std::max(std::abs(x - cx), std::abs(y - cy)) == k && labels[size_t(y) * w + x] == -1)
                        grow(x, y, regions++);
        return regions;
    }

    Picture means(int regions) const
    {
        std::vector<int64_t> sum(size_t(regions) * 3, 0), count(size_t(regions), 0);
        for (size_t i = 0; i < labels.size(); ++i) {
            for (int c = 0; c < 3; ++c) sum[size_t(labels[i]) * 3 + c] += src[i * 3 + c];
            ++count[size_t(labels[i])];
        }
        Picture out(labels.size() * 3);
        for (size_t i = 0; i < labels.size(); ++i)
            for (int c = 0; c < 3; ++c) out[i * 3 + c] = uint16_t(sum[size_t(labels[i]) * 3 + c] / count[size_t(labels[i])]);
        return out;
    }
};

int32_t maxDepthOf(float p) { return std::clamp(int32_t(std::pow(p, 1.2f) * 1000.0f + 1.0f), 1, 1001); }

Picture refPainting(const Picture& src, int w, int h, float p0, float p1, bool wrap)
{
    RefSeg s{w, h, src.data(), {}, {}, {0, 0, 0}, 0, 0, 0};
    const int maxDepth = maxDepthOf(p0);
    const float tol = p1 * 0.6f * 65535.0f;
    const int regions = s.segment([&](int x, int y, int region) {
        for (int c = 0; c < 3; ++c) s.seed[c] = src[(size_t(y) * w + x) * 3 + c];
        if (wrap)
            s.paintWrap(x, y, region, 0, maxDepth, tol);
        else
            s.paint(x, y, region, 0, maxDepth, tol);
    });
    return s.means(regions);
}

Picture refOelbildRegions(const Picture& src, int w, int h, float p1, float p2, bool wrap)
{
    RefSeg s{w, h, src.data(), {}, {}, {0, 0, 0}, 0, 0, 0};
    s.grey.resize(size_t(w) * h);
    for (size_t i = 0; i < s.grey.size(); ++i)
        s.grey[i] = uint16_t((src[i * 3] + 2 * src[i * 3 + 1] + src[i * 3 + 2]) >> 2);
    s.maxDepth = maxDepthOf(p1);
    s.tol = int(p2 * 0.04f * 3.0f * 65535.0f);
    const int regions = s.segment([&](int x, int y, int region) {
        s.region = region;
        s.oel(x, y, 0, s.grey[size_t(y) * w + x], wrap);
    });
    return s.means(regions);
}

// The relief Oelbild lays over its region picture, run on its own.
Picture reliefOf(const Picture& regions, int w, int h, const Params& oel)
{
    auto q = std::make_unique<Params>(oel);
    q->p[1][0] = 0.5f;
    q->p[2][0] = oel.p[3][0] * 0.3f + 0.35f;
    q->p[2][1] = oel.p[3][1] * 0.3f + 0.35f;
    q->p[3][0] = oel.p[4][0];
    q->p[3][1] = oel.p[4][1];
    std::memcpy(q->p[4], oel.p[5], sizeof(q->p[4]));
    Picture out = regions;
    EXPECT_EQ(MP_calcPixelWaxPaint(w, h, out.data(), out.data(), 6, 6, q.get()), MP_SUCCESS);
    return out;
}

TEST_F(PaintingKernels, PaintingMatchesTheRecursiveGrowth)
{
    constexpr int W = 29, H = 21;
    const Picture src = patches(W, H, 5);
    const float sliders[][2] = {{0.0f, 0.2f}, {0.02f, 0.0f}, {0.05f, 0.05f}, {0.2f, 0.3f}, {1.0f, 0.5f}};
    for (int wrap = 0; wrap <= 1; ++wrap)
        for (const auto& s : sliders) {
            MP_UI_SetPanoramaMode(wrap);
            auto p = paintingParams();
            p->p[0][0] = s[0];
            p->p[1][0] = s[1];
            int32_t r = 1;
            const Picture out = run(MP_calcPixelPainting, src, W, H, *p, &r);
            ASSERT_EQ(r, MP_SUCCESS);
            EXPECT_EQ(out, refPainting(src, W, H, s[0], s[1], wrap != 0))
                << "p0 " << s[0] << " p1 " << s[1] << " panorama " << wrap;
        }
}

TEST_F(PaintingKernels, OelbildMatchesTheRecursiveGrowthUnderItsRelief)
{
    constexpr int W = 27, H = 19;
    const Picture src = patches(W, H, 9);
    const float sliders[][2] = {{0.0f, 0.6f}, {0.3f, 0.0f}, {0.05f, 0.3f}, {0.2f, 1.0f}};
    for (int wrap = 0; wrap <= 1; ++wrap)
        for (const auto& s : sliders) {
            MP_UI_SetPanoramaMode(wrap);
            auto p = oelbildParams();
            p->p[1][0] = s[0];
            p->p[2][0] = s[1];
            const auto untouched = std::make_unique<Params>(*p);
            int32_t r = 1;
            const Picture out = run(MP_calcPixelOelbild, src, W, H, *p, &r);
            ASSERT_EQ(r, MP_SUCCESS);
            const Picture regions = refOelbildRegions(src, W, H, s[0], s[1], wrap != 0);
            if (s[0] == 0.0f || s[1] == 0.0f) {
                EXPECT_EQ(regions, src) << "every pixel should be its own region";
            }
            EXPECT_EQ(out, reliefOf(regions, W, H, *untouched))
                << "p1 " << s[0] << " p2 " << s[1] << " panorama " << wrap;
        }
}

TEST_F(PaintingKernels, RegionSumsStayExactOnLargeUniformPictures)
{
    // Single-precision sums drift on a region of a million pixels.
    constexpr int W = 2000, H = 2000;
    const Picture src = uniform(W, H, 30000, 30000, 30000);
    for (float patch : {0.5f, 1.0f}) {
        auto p = paintingParams();
        p->p[0][0] = patch;
        p->p[1][0] = 0.3f;
        Picture out = src;
        ASSERT_EQ(MP_calcPixelPainting(W, H, out.data(), out.data(), 6, 6, p.get()), MP_SUCCESS);
        EXPECT_EQ(out, src) << "patch size " << patch;
    }
}

TEST_F(PaintingKernels, GrowthRunsFromAPoolThreadOnALargePicture)
{
    // The deepest growth on a 24 MP picture, inside a pool task whose stack
    // is the pool's, not the main thread's.
    constexpr int W = 6000, H = 4000;
    static Picture pic;
    pic = uniform(W, H, 30000, 20000, 10000);
    static int32_t result;
    result = 1;
    TaskFuncParams t{};
    MP_AddTask(
        [](TaskFuncParams) {
            auto p = paintingParams();
            p->p[0][0] = 1.0f;
            p->p[1][0] = 0.2f;
            result = MP_calcPixelPainting(W, H, pic.data(), pic.data(), 6, 6, p.get());
        },
        &t);
    MP_WaitAll();
    EXPECT_EQ(result, MP_SUCCESS);
    for (size_t i = 0; i < pic.size(); i += 3)
        ASSERT_TRUE(pic[i] == 30000 && pic[i + 1] == 20000 && pic[i + 2] == 10000) << "pixel " << i / 3;
    pic = Picture();
}

// A grey row: the centre seeds; its left neighbour differs by exactly the
// tolerance at depth 1, the right one by one grey step more.
TEST_F(PaintingKernels, OelbildToleranceShrinksWithTheDepth)
{
    auto p = oelbildParams();
    p->p[2][0] = 1.0f;
    Picture one = uniform(5, 3, 1000, 1000, 1000);
    ASSERT_EQ(MP_calcPixelOelbild(5, 3, one.data(), one.data(), 6, 6, p.get()), MP_SUCCESS);
    ASSERT_EQ(MP_PaintingJob.tol, 7864);

    const int W = 5, H = 1;
    std::vector<uint16_t> grey = {0, 20000 - 7863, 20000, 20000 + 7864, 0};
    std::vector<int32_t> labels(W, -1);
    std::vector<MP_GrowFrame> frames(1003);
    MP_PaintJob& j = MP_PaintingJob;
    j.width = W;
    j.height = H;
    j.grey = grey.data();
    j.labels = labels.data();
    j.frames = frames.data();
    j.tol = 7864;
    j.maxDepth = 1001;
    j.region = 3;
    MP_GrowOelbildRegion(2, 0, 0, 20000);
    EXPECT_EQ(labels, (std::vector<int32_t>{-1, 3, 3, -1, -1}));

    // Panorama: a region started at column 0 continues at the last column.
    grey = {500, 40000, 40000, 65000, 520};
    labels.assign(W, -1);
    j.region = 0;
    MP_GrowOelbildRegionWrap(0, 0, 0, 500);
    EXPECT_EQ(labels, (std::vector<int32_t>{0, -1, -1, -1, 0}));
}

TEST_F(PaintingKernels, PaintingRegionCrossesColumnZeroInPanoramaMode)
{
    constexpr int W = 6, H = 2;
    Picture src = uniform(W, H, 0, 0, 0);
    for (int y = 0; y < H; ++y)  // columns 0 and 5 grey, the rest black
        for (int x : {0, 5})
            for (int c = 0; c < 3; ++c) src[(size_t(y) * W + x) * 3 + c] = 40000;
    std::vector<int32_t> labels(size_t(W) * H, -1);
    std::vector<MP_GrowFrame> frames(64);
    MP_PaintJob& j = MP_PaintingJob;
    j.width = W;
    j.height = H;
    j.source = src.data();
    j.labels = labels.data();
    j.frames = frames.data();
    j.seed[0] = j.seed[1] = j.seed[2] = 40000;
    MP_GrowPaintRegionWrap(0, 0, 4, 0, 50, 100.0f);
    EXPECT_EQ(labels, (std::vector<int32_t>{4, -1, -1, -1, -1, 4, 4, -1, -1, -1, -1, 4}));
    labels.assign(labels.size(), -1);
    MP_GrowPaintRegion(0, 0, 4, 0, 50, 100.0f);
    EXPECT_EQ(labels, (std::vector<int32_t>{4, -1, -1, -1, -1, -1, 4, -1, -1, -1, -1, -1}));
}

TEST_F(PaintingKernels, PaintbrushWithoutColourWeightOrReliefKeepsTheSource)
{
    constexpr int W = 45, H = 33;
    const Picture src = testutil::MakeRGB48(W, H, 4);
    auto p = brushParams();
    p->p[3][0] = 0.0f;
    p->p[5][0] = 0.01f;
    int32_t r = 1;
    EXPECT_EQ(run(MP_calcPixelPaintbrush, src, W, H, *p, &r), src);
    EXPECT_EQ(r, MP_SUCCESS);
}

// Black left, white right, full colour weight, no relief: a stroke reaches
// at most its size across the border.
TEST_F(PaintingKernels, PaintbrushStrokeSizeFollowsTheSlider)
{
    constexpr int W = 60, H = 30, border = 30;
    Picture src = uniform(W, H, 0, 0, 0);
    for (int y = 0; y < H; ++y)
        for (int x = border; x < W; ++x)
            for (int c = 0; c < 3; ++c) src[(size_t(y) * W + x) * 3 + c] = 65535;
    struct Case {
        float size;
        int reach;  // columns left of the border that strokes may touch
    };
    // p[2][0] = 0 gives 2 x 2 strokes with a shift of at most one pixel;
    // 0.2 gives half size 9 in the first pass (texture 16 texels wide).
    for (const Case c : {Case{0.0f, 2}, Case{0.2f, 18}}) {
        auto p = brushParams();
        p->p[2][0] = c.size;
        p->p[3][0] = 1.0f;
        p->p[5][0] = 0.0f;
        const Picture out = run(MP_calcPixelPaintbrush, src, W, H, *p);
        int farthest = 0;
        for (int y = 0; y < H; ++y)
            for (int x = 0; x < border; ++x)
                if (out[(size_t(y) * W + x) * 3] != 0) farthest = std::max(farthest, border - x);
        EXPECT_GT(farthest, 0) << "no stroke crossed the border at size " << c.size;
        EXPECT_LE(farthest, c.reach) << "size " << c.size;
        if (c.size > 0.0f) {
            EXPECT_GT(farthest, 2) << "large strokes stay small";
        }
    }
}

TEST_F(PaintingKernels, AquaPaintbrushWithoutCoverageLeavesWhiteCanvas)
{
    constexpr int W = 40, H = 30;
    // Strokes whose texels all lie below the coverage threshold paint nothing.
    texturetest::plantSet(kAquaKey, 1, 16, 16, texturetest::flat(65535, 3 * 256, 65535));
    auto p = aquaParams();
    p->p[0][0] = 1.0f / 15.0f;
    const Picture src = testutil::MakeRGB48(W, H, 2);
    EXPECT_EQ(run(MP_calcPixelAquaPaintbrush, src, W, H, *p), Picture(src.size(), 65535));
    MP_FreeTextureSlot(771);
}

// A stamp pass over a constant mask paints only when its band [lo, hi)
// holds the mask value; the grid point decides, whatever the stroke.
TEST_F(PaintingKernels, AquaStampPassPaintsOnlyWhenItsBandHoldsTheMask)
{
    constexpr int W = 24, H = 20;
    constexpr uint16_t v = 6203;
    const Picture src = testutil::MakeRGB48(W, H, 4);
    const std::vector<uint16_t> mask(size_t(W) * H, v);
    const int tw = 16;
    std::vector<uint16_t> tex(size_t(tw) * tw * 3, 65535);
    std::vector<int32_t> jitter(65536, 0), index(W + H);
    auto p = aquaParams();
    struct Band {
        int lo, hi;
        bool paints;
    };
    const Band bands[] = {{v, v + 1, true}, {v - 5, v + 5, true}, {v + 1, 65535, false}, {0, v, false}, {-3000, 0, false}};
    for (const Band& b : bands) {
        Picture canvas(src.size(), 65535);
        MP_PaintJob& j = MP_PaintingJob;
        j.width = W;
        j.height = H;
        j.source = src.data();
        j.canvas = canvas.data();
        j.texture = tex.data();
        j.texW = j.texH = tw;
        j.half = 4;
        j.weight = 16384;
        j.jitter = jitter.data();
        j.strokeMask = mask.data();
        j.lo = b.lo;
        j.hi = b.hi;
        j.indexBuffer = index.data();
        j.indexStride = W + H;
        TaskFuncParams t{};
        MP_SetPtr(t, 5, p.get());
        MP_SetPtr(t, 6, static_cast<mp_colorunit::MP_JobContext*>(&j));
        MP_SetRows(t, 0, H);
        MP_SetPart(t, 0, 1);
        MP_AquaPaintbrushStampTask(t);
        j.indexBuffer = nullptr;
        if (b.paints) {
            EXPECT_TRUE(std::none_of(canvas.begin(), canvas.end(), [](uint16_t s) { return s == 65535; }))
                << "band " << b.lo << ".." << b.hi << " left white pixels";
        } else {
            EXPECT_EQ(canvas, Picture(src.size(), 65535)) << "band " << b.lo << ".." << b.hi << " painted";
        }
    }
}

TEST_F(PaintingKernels, EmptyTextureSlotIsAnErrorAndLeavesTheDestination)
{
    constexpr int W = 20, H = 14;
    const Picture src = testutil::MakeRGB48(W, H, 6);
    for (const PaintKernel& k : kKernels) {
        if (k.run == MP_calcPixelPainting || k.run == MP_calcPixelOelbild) continue;
        texturetest::clearSet(k.key);
        auto p = k.params();
        int32_t r = 0;
        EXPECT_EQ(run(k.run, src, W, H, *p, &r), Picture(src.size(), 7)) << k.key;
        EXPECT_EQ(r, MP_OUTOFMEMORY) << k.key;
    }
    plantTextures(16, 64);
}

TEST_F(PaintingKernels, ChalkOnOneColourIsThePaper)
{
    constexpr int W = 24, H = 18;
    const Picture src = uniform(W, H, 50000, 30000, 12000);
    for (float k : {0.0f, 0.3f, 1.0f}) {
        auto p = chalkParams();
        p->p[4][0] = k;
        const Picture out = run(MP_calcPixelChalkPaint, src, W, H, *p);
        for (int c = 0; c < 3; ++c) {
            const float paper = float(src[c]) * k + (1.0f - k) * p->p[5][2 + c] * 65535.0f;
            EXPECT_EQ(out[c], uint16_t(int32_t(paper))) << "k " << k << " channel " << c;
        }
        for (size_t i = 3; i < out.size(); ++i) ASSERT_EQ(out[i], out[i % 3]) << "k " << k;
    }
}

TEST_F(PaintingKernels, ChalkStrokesReachFullStrengthInWhite)
{
    // White chalk on black paper: the picture is the stroke plane.
    constexpr int W = 48, H = 40;
    const Picture src = patches(W, H, 8);
    auto p = chalkParams();
    p->p[3][0] = 1.0f;
    p->p[4][0] = 0.0f;
    p->p[5][2] = p->p[5][3] = p->p[5][4] = 0.0f;
    const Picture out = run(MP_calcPixelChalkPaint, src, W, H, *p);
    uint16_t top = 0;
    for (size_t i = 0; i < out.size(); i += 3) {
        ASSERT_LE(std::abs(out[i] - out[i + 1]), 1) << "chalk is not white at " << i / 3;
        ASSERT_LE(std::abs(out[i] - out[i + 2]), 1) << "chalk is not white at " << i / 3;
        top = std::max(top, out[i]);
    }
    EXPECT_GE(top, 65532);
}

TEST_F(PaintingKernels, FailedChalkSmoothingIsAnErrorAndLeavesTheDestination)
{
    constexpr int W = 20, H = 16;
    const Picture src = testutil::MakeRGB48(W, H, 3);
    auto p = chalkParams();
    MP_SetChalkSmoothingFailure(true);
    int32_t r = 0;
    EXPECT_EQ(run(MP_calcPixelChalkPaint, src, W, H, *p, &r), Picture(src.size(), 7));
    EXPECT_EQ(r, MP_OUTOFMEMORY);
    MP_SetChalkSmoothingFailure(false);
    p = chalkParams();
    EXPECT_NE(run(MP_calcPixelChalkPaint, src, W, H, *p, &r), Picture(src.size(), 7));
    EXPECT_EQ(r, MP_SUCCESS);
}

TEST_F(PaintingKernels, ThreadCountsAndInPlaceAgree)
{
    // Large cones that reach across the tasks' rows.
    constexpr int W = 97, H = 131;
    const Picture src = patches(W, H, 3);
    for (const PaintKernel& k : kKernels) {
        MP_InitValues(1);
        auto p = k.params();
        int32_t r = 1;
        const Picture one = run(k.run, src, W, H, *p, &r);
        ASSERT_EQ(r, MP_SUCCESS) << k.key;
        EXPECT_NE(one, src) << k.key << " left the picture unchanged";
        for (int threads : {2, 8}) {
            MP_InitValues(threads);
            p = k.params();
            EXPECT_EQ(run(k.run, src, W, H, *p), one) << k.key << ": " << threads << " threads differ from 1";
        }
        p = k.params();
        Picture inPlace = src;
        ASSERT_EQ(k.run(W, H, inPlace.data(), inPlace.data(), 6, 6, p.get()), MP_SUCCESS) << k.key;
        EXPECT_EQ(inPlace, one) << k.key << ": in place differs from separate buffers";
    }
}

TEST_F(PaintingKernels, ThinPicturesRun)
{
    const int sizes[][2] = {{1, 1}, {1, 23}, {23, 1}, {2, 3}};
    for (const PaintKernel& k : kKernels)
        for (const auto& s : sizes) {
            const Picture src = testutil::MakeRGB48(s[0], s[1], 5);
            auto p = k.params();
            int32_t r = 1;
            run(k.run, src, s[0], s[1], *p, &r);
            EXPECT_EQ(r, MP_SUCCESS) << k.key << " " << s[0] << " x " << s[1];
        }
    // A 1 x 1 picture is one region: only Oelbild's relief changes it.
    const Picture dot = testutil::MakeRGB48(1, 1, 9);
    auto p = oelbildParams();
    const auto untouched = std::make_unique<Params>(*p);
    EXPECT_EQ(run(MP_calcPixelOelbild, dot, 1, 1, *p), reliefOf(dot, 1, 1, *untouched));
}

TEST_F(PaintingKernels, RealPhotoScreens)
{
    int pw = 0, ph = 0;
    const Picture photo = kerneltest::loadPhoto("/usr/share/backgrounds/mate/nature/LadyBird.jpg", &pw, &ph);
    ASSERT_FALSE(photo.empty());
    // Every fourth pixel keeps the run short.
    const int W = pw / 4, H = ph / 4;
    Picture src(size_t(W) * H * 3);
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x)
            for (int c = 0; c < 3; ++c) src[(size_t(y) * W + x) * 3 + c] = photo[(size_t(y * 4) * pw + x * 4) * 3 + c];
    const std::string dir = testutil::SourceDir() + "/build/screens";
    std::filesystem::create_directories(dir);
    plantTextures(64, 512);
    for (const PaintKernel& k : kKernels) {
        auto p = k.params();
        if (k.run == MP_calcPixelPaintbrush) p->p[2][0] = 0.1f;
        int32_t r = 1;
        const Picture out = run(k.run, src, W, H, *p, &r);
        EXPECT_EQ(r, MP_SUCCESS) << k.key;
        EXPECT_NE(out, src) << k.key;
        const std::string name = std::string(k.key).substr(std::strlen("MP_calcPixel"));
        EXPECT_TRUE(kerneltest::savePNG(dir + "/painting_" + name + ".png", out, W, H));
    }
    plantTextures(16, 64);
}

}  // namespace

}  // namespace painting_kernels_test
