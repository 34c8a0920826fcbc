// Polygonize: region counts of the corner grid, fixed seed and thread-count
// independence, the picture taken from dst only, outlines and detail restore
// against the plain polygon picture, tiny pictures, and a photo.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "engine/kernels/mp_polygonize.h"
#include "engine/dispatch/mp_dispatch.h"
#include "engine/mp_params.h"
#include "engine/mp_progress.h"
#include "engine/dispatch/mp_startup.h"
#include "engine/mp_types.h"
#include "engine/mp_values.h"
#include "tests/common/test_util.h"
#include "tests/engine/kernels/kernel_test_util.h"

namespace polygonize_test {

namespace {

struct Rows {
    float s0 = 0.0f, s1 = 0.0f, s2 = 0.0f, s3 = 0.0f, s4 = 0.0f, s5 = 0.0f, s6 = 0.0f;
};

std::unique_ptr<Params> record(const Rows& r, float preview = 1.0f)
{
    auto p = std::make_unique<Params>();
    *p = Params{};
    p->lumr = 0.299f;
    p->lumg = 0.587f;
    p->lumb = 0.114f;
    p->previewscalingfactor = preview;
    p->unit_kernel_multiplier = 1.0f;
    p->kernel_exponent = 2.0f;
    const float s[7] = {r.s0, r.s1, r.s2, r.s3, r.s4, r.s5, r.s6};
    for (int i = 0; i < 7; ++i) p->p[i][0] = s[i];
    p->p[7][2] = 1.0f;  // red outlines
    p->p[8][0] = 0.0f;
    p->p[8][1] = 100.0f;
    MP_calcKernelWidths(int32_t(r.s0 * 50.0f * preview), p.get());
    return p;
}

std::vector<uint16_t> photo(int w, int h, const char* file = "/usr/share/backgrounds/mate/nature/Storm.jpg")
{
    int fw = 0, fh = 0;
    const auto full = kerneltest::loadPhoto(file, &fw, &fh);
    std::vector<uint16_t> out(size_t(w) * h * 3);
    if (full.empty() || w > fw || h > fh) return {};
    for (int y = 0; y < h; ++y)
        std::copy_n(&full[(size_t(y + 200) * fw + 300) * 3], size_t(w) * 3, &out[size_t(y) * w * 3]);
    return out;
}

std::vector<uint16_t> polygonize(std::vector<uint16_t> pic, int w, int h, const Rows& r, float preview = 1.0f)
{
    auto p = record(r, preview);
    EXPECT_EQ(MP_calcPixelPolygonize(w, h, pic.data(), pic.data(), 6, 6, p.get()), 0);
    return pic;
}

size_t colours(const std::vector<uint16_t>& pic)
{
    std::set<std::tuple<uint16_t, uint16_t, uint16_t>> seen;
    for (size_t i = 0; i < pic.size(); i += 3) seen.insert({pic[i], pic[i + 1], pic[i + 2]});
    return seen.size();
}

class Polygonize : public ::testing::Test {
protected:
    static void SetUpTestSuite() { MP_UI_Init("", 4, 1920, 1080); }
    void SetUp() override
    {
        MP_InitValues(4);
        MP_UI_SetAbort(0);
        g_kernelProgressStep = -1;
        g_kernelProgressOffset = 0.0f;
        g_kernelProgressScale = 1.0f;
    }
    void TearDown() override
    {
        MP_UI_SetAbort(0);
        MP_InitValues(4);
    }
};

TEST_F(Polygonize, TheCoarsestGridGivesAtMostFiftyTrianglesOrTwentyFiveQuadrilaterals)
{
    const int n = 120;
    const auto src = photo(n, n);
    ASSERT_FALSE(src.empty());
    struct Case {
        float shape;
        size_t most;
    };
    for (const Case& c : {Case{0.0f, 50}, Case{1.0f, 25}}) {
        SCOPED_TRACE(c.shape);
        const auto out = polygonize(src, n, n, Rows{0.1f, 0.0f, 0.0f, c.shape});
        const size_t k = colours(out);
        EXPECT_LE(k, c.most);
        EXPECT_GT(k, c.most / 2);
    }
    // Denser grids give more regions; merging with the widest tolerance fewer.
    EXPECT_GT(colours(polygonize(src, n, n, Rows{0.1f, 0.5f})), 50u);
    EXPECT_LT(colours(polygonize(src, n, n, Rows{0.1f, 0.5f, 0, 0, 0, 0, 1.0f})),
              colours(polygonize(src, n, n, Rows{0.1f, 0.5f})));
}

TEST_F(Polygonize, SameBytesOnEveryRunAndForOneAndEightThreads)
{
    const int w = 150, h = 100;
    const auto src = photo(w, h);
    ASSERT_FALSE(src.empty());
    const Rows all{0.3f, 0.4f, 0.5f, 0.0f, 0.6f, 0.3f, 0.1f};
    MP_InitValues(1);
    const auto one = polygonize(src, w, h, all);
    MP_InitValues(8);
    const auto eight = polygonize(src, w, h, all);
    const auto again = polygonize(src, w, h, all);
    EXPECT_EQ(one, eight);
    EXPECT_EQ(eight, again);
    EXPECT_NE(one, src);
}

TEST_F(Polygonize, ThePictureComesFromDstAndSrcIsNeverRead)
{
    const int w = 80, h = 60;
    const auto pic = photo(w, h);
    ASSERT_FALSE(pic.empty());
    const Rows rows{0.2f, 0.3f, 0.4f, 0.0f, 0.5f, 0.2f};
    const auto inPlace = polygonize(pic, w, h, rows);

    std::vector<uint16_t> other = testutil::MakeRGB48(w, h, 4);
    const auto otherBefore = other;
    std::vector<uint16_t> dst = pic;
    ASSERT_EQ(MP_calcPixelPolygonize(w, h, other.data(), dst.data(), 6, 6, record(rows).get()), 0);
    EXPECT_EQ(dst, inPlace);
    EXPECT_EQ(other, otherBefore);

    dst = pic;
    ASSERT_EQ(MP_calcPixelPolygonize(w, h, nullptr, dst.data(), 6, 6, record(rows).get()), 0);
    EXPECT_EQ(dst, inPlace);

    dst = pic;
    ASSERT_EQ(MP_calcPixelByName("MP_calcPixelPolygonize", w, h, dst.data(), dst.data(), 6, 6, record(rows).get(), -1,
                                 0.0f, 1.0f),
              0);
    EXPECT_EQ(dst, inPlace);
}

TEST_F(Polygonize, OutlinesMixTheColourInAtThePreviewScaledOpacity)
{
    const int w = 90, h = 70;
    const auto src = photo(w, h);
    ASSERT_FALSE(src.empty());
    // Edge radius 1 whatever the preview scale, so the corners stay put.
    for (float preview : {1.0f, 0.25f}) {
        SCOPED_TRACE(preview);
        const auto plain = polygonize(src, w, h, Rows{0.0f, 0.0f}, preview);
        const auto lined = polygonize(src, w, h, Rows{0.0f, 0.0f, 0, 0, 1.0f}, preview);
        const uint32_t a = uint32_t((1.0f - preview) * 16384.0f), b = 16384 - a;
        const uint32_t colour[3] = {65535, 0, 0};
        size_t onLine = 0;
        for (size_t i = 0; i < src.size(); i += 3) {
            if (std::equal(&plain[i], &plain[i] + 3, &lined[i])) continue;
            ++onLine;
            for (int c = 0; c < 3; ++c)
                ASSERT_EQ(lined[i + c], uint16_t((uint32_t(plain[i + c]) * a + colour[c] * b) >> 14)) << i;
        }
        EXPECT_GT(onLine, size_t(w + h));
        EXPECT_LT(onLine, size_t(w) * h / 3);
    }
}

TEST_F(Polygonize, FullDetailRestoresThePicturesLuminance)
{
    const int w = 90, h = 70;
    const auto src = photo(w, h);
    ASSERT_FALSE(src.empty());
    const auto plain = polygonize(src, w, h, Rows{0.1f, 0.3f});
    const auto detail = polygonize(src, w, h, Rows{0.1f, 0.3f, 0, 0, 0, 1.0f});
    auto lum = [](const std::vector<uint16_t>& v, size_t i) {
        return 0.299f * float(v[i]) + 0.587f * float(v[i + 1]) + 0.114f * float(v[i + 2]);
    };
    int checked = 0;
    for (size_t i = 0; i < src.size(); i += 3) {
        // Channels that would pass full scale are cut there.
        const float k = lum(src, i) / std::max(lum(plain, i), 0.001f);
        if (lum(plain, i) < 500.0f || std::max({plain[i], plain[i + 1], plain[i + 2]}) * k > 65000.0f) continue;
        EXPECT_NEAR(lum(detail, i), lum(src, i), 2.0f) << i;
        ++checked;
    }
    EXPECT_GT(checked, w * h / 2);
}

TEST_F(Polygonize, TheReliefStepAddsLightAndShadow)
{
    const int w = 90, h = 70;
    const auto src = photo(w, h);
    ASSERT_FALSE(src.empty());
    const auto plain = polygonize(src, w, h, Rows{0.1f, 0.3f});
    const auto relief = polygonize(src, w, h, Rows{0.1f, 0.3f, 0.8f});
    EXPECT_NE(plain, relief);
    EXPECT_GT(colours(relief), colours(plain));
}

TEST_F(Polygonize, PicturesOfOneOrTwoPixelsAcross)
{
    struct Size {
        int w, h;
        bool changes;
    };
    const Size sizes[] = {{1, 1, false}, {1, 57, false}, {57, 1, false}, {2, 2, true},
                          {2, 300, true}, {300, 2, true}, {3, 500, true}};
    for (const Size& s : sizes) {
        SCOPED_TRACE(std::to_string(s.w) + "x" + std::to_string(s.h));
        const auto src = testutil::MakeRGB48(s.w, s.h, 6);
        for (float density : {0.0f, 1.0f}) {
            const auto out = polygonize(src, s.w, s.h, Rows{0.5f, density, 0.3f, 0.0f, 0.5f, 0.5f, 0.2f});
            if (!s.changes) {
                EXPECT_EQ(out, src);
            }
        }
    }
}

TEST_F(Polygonize, AnAbortLeavesTheDestination)
{
    const auto src = testutil::MakeRGB48(40, 30, 8);
    std::vector<uint16_t> dst = src;
    MP_UI_SetAbort(1);
    EXPECT_EQ(MP_calcPixelPolygonize(40, 30, dst.data(), dst.data(), 6, 6, record(Rows{0.2f, 0.3f}).get()), 0);
    MP_UI_SetAbort(0);
    EXPECT_EQ(dst, src);
}

TEST_F(Polygonize, Photo)
{
    int w = 0, h = 0;
    const auto full = kerneltest::loadPhoto("/usr/share/backgrounds/mate/nature/FreshFlower.jpg", &w, &h);
    ASSERT_FALSE(full.empty());
    const std::string dir = testutil::SourceDir() + "/build/screens";
    std::filesystem::create_directories(dir);
    struct Shot {
        const char* name;
        Rows rows;
    };
    for (const Shot& s : {Shot{"triangles", Rows{0.3f, 0.5f, 0.0f, 0.0f, 0.0f, 0.0f}},
                          Shot{"quads_outline_relief", Rows{0.3f, 0.4f, 0.6f, 1.0f, 0.7f, 0.3f, 0.05f}}}) {
        auto out = full;
        auto p = record(s.rows, 0.5f);
        ASSERT_EQ(MP_calcPixelPolygonize(w, h, out.data(), out.data(), 6, 6, p.get()), 0);
        EXPECT_NE(out, full);
        EXPECT_TRUE(kerneltest::savePNG(dir + "/polygonize_" + s.name + ".png", out, w, h));
    }
}

}  // namespace

}  // namespace polygonize_test
