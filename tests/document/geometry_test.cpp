#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <random>
#include <vector>

#include "document/alignmentthread.h"
#include "document/exposureseries.h"
#include "engine/imaging/mp_whitevalue.h"
#include "engine/mp_values.h"
#include "tests/document/doc_test_util.h"

namespace geometry_test {

namespace {

// Exposure of w x h with a preview of pw x ph; pixels and correction maps
// filled with noise so any misplaced sample shows.
CExposure* NoisyExposure(int w, int h, int pw, int ph, unsigned seed = 1)
{
    auto* e = new CExposure();
    doctest::SetUpExposure(*e, w, h, pw, ph);
    std::mt19937 rng(seed);
    for (int64_t i = 0; i < int64_t(w) * h * 3; ++i) e->m_pBuffer[i] = uint16_t(rng());
    for (int64_t i = 0; i < int64_t(w) * h; ++i) e->m_pMWMap[i] = int16_t(rng());
    for (int64_t i = 0; i < int64_t(pw) * ph * 3; ++i) e->m_pPreviewBuffer[i] = uint16_t(rng());
    for (int64_t i = 0; i < int64_t(pw) * ph; ++i) e->m_pMWMapPreview[i] = int16_t(rng());
    return e;
}

struct Snapshot
{
    int w, h, pw, ph;
    std::vector<uint16_t> px, prev;
    std::vector<int16_t> mw, mwPrev;
    explicit Snapshot(const CExposure& e)
        : w(e.m_iWidth), h(e.m_iHeight), pw(e.m_iPreviewWidth), ph(e.m_iPreviewHeight),
          px(e.m_pBuffer, e.m_pBuffer + int64_t(w) * h * 3),
          prev(e.m_pPreviewBuffer, e.m_pPreviewBuffer + int64_t(pw) * ph * 3), mw(e.m_pMWMap, e.m_pMWMap + int64_t(w) * h),
          mwPrev(e.m_pMWMapPreview, e.m_pMWMapPreview + int64_t(pw) * ph)
    {
    }
    bool operator==(const Snapshot& o) const
    {
        return w == o.w && h == o.h && pw == o.pw && ph == o.ph && px == o.px && prev == o.prev && mw == o.mw &&
               mwPrev == o.mwPrev;
    }
};

const uint16_t* Pixel(const CExposure& e, int x, int y) { return e.m_pBuffer + (int64_t(y) * e.m_iWidth + x) * 3; }

}  // namespace

TEST(ExposureGeometry, PairsOfOperationsRestoreEverything)
{
    struct Case
    {
        const char* what;
        bool (CExposure::*first)();
        bool (CExposure::*second)();
    };
    for (const Case c : {Case{"mirror", &CExposure::Mirror, &CExposure::Mirror},
                         Case{"flip", &CExposure::Flip, &CExposure::Flip},
                         Case{"left-right", &CExposure::RotateLeft, &CExposure::RotateRight},
                         Case{"right-left", &CExposure::RotateRight, &CExposure::RotateLeft}}) {
        std::unique_ptr<CExposure> e(NoisyExposure(37, 23, 19, 12));
        const Snapshot before(*e);
        ASSERT_TRUE(((*e).*c.first)());
        EXPECT_FALSE(Snapshot(*e) == before) << c.what;
        ASSERT_TRUE(((*e).*c.second)());
        EXPECT_TRUE(Snapshot(*e) == before) << c.what;
    }
}

TEST(ExposureGeometry, SinglePixelDestinations)
{
    std::unique_ptr<CExposure> e(NoisyExposure(5, 3, 4, 2));
    const std::vector<uint16_t> px(e->m_pBuffer, e->m_pBuffer + 45);
    const std::vector<int16_t> mw(e->m_pMWMap, e->m_pMWMap + 15);
    auto src = [&](int x, int y) { return px[size_t(y * 5 + x) * 3]; };
    e->Mirror();
    EXPECT_EQ(Pixel(*e, 4, 1)[0], src(0, 1));
    e->Mirror();
    e->Flip();
    EXPECT_EQ(Pixel(*e, 1, 2)[0], src(1, 0));
    EXPECT_EQ(e->m_pMWMap[2 * 5 + 1], mw[1]);
    e->Flip();
    e->RotateLeft();  // (x, y) -> (y, w-1-x) in a 3 x 5 plane
    ASSERT_EQ(e->m_iWidth, 3);
    EXPECT_EQ(Pixel(*e, 1, 4 - 2)[0], src(2, 1));
    EXPECT_EQ(e->m_pMWMap[(4 - 2) * 3 + 1], mw[1 * 5 + 2]);
}

TEST(ExposureGeometry, RotatingALargeExposureSwapsSizesAndMovesCorners)
{
    for (bool left : {true, false}) {
        std::unique_ptr<CExposure> e(NoisyExposure(4000, 3000, 400, 300, 7));
        const std::vector<uint16_t> origin(Pixel(*e, 0, 0), Pixel(*e, 0, 0) + 3);
        left ? e->RotateLeft() : e->RotateRight();
        EXPECT_EQ(e->m_iWidth, 3000);
        EXPECT_EQ(e->m_iHeight, 4000);
        EXPECT_EQ(e->m_iPreviewWidth, 300);
        EXPECT_EQ(e->m_iPreviewHeight, 400);
        const uint16_t* moved = left ? Pixel(*e, 0, 3999) : Pixel(*e, 2999, 0);
        EXPECT_EQ(std::vector<uint16_t>(moved, moved + 3), origin) << left;
    }
}

TEST(ExposureGeometry, CropKeepsTheRectangleAndClearsThePreviewMap)
{
    {
        float pw = 0, ph = 0;
        MP_UI_CalcPreviewSize(64, 48, MP_UI_GetPreviewMegapixels(), &pw, &ph, nullptr);
        std::unique_ptr<CExposure> e(NoisyExposure(64, 48, int(pw), int(ph)));
        Snapshot before(*e);
        ASSERT_TRUE(e->Crop(0, 0, 64, 48, false));
        const Snapshot after(*e);
        EXPECT_EQ(after.px, before.px);
        EXPECT_EQ(after.mw, before.mw);
        EXPECT_EQ(after.prev, before.prev);
    }
    std::unique_ptr<CExposure> e(NoisyExposure(64, 48, 32, 24));
    const Snapshot before(*e);
    ASSERT_TRUE(e->Crop(10, 5, 50, 45, false));
    EXPECT_EQ(e->m_iWidth, 40);
    EXPECT_EQ(e->m_iHeight, 40);
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 40; ++x) {
            ASSERT_EQ(Pixel(*e, x, y)[2], before.px[(size_t(y + 5) * 64 + size_t(x + 10)) * 3 + 2]) << x << "," << y;
            ASSERT_EQ(e->m_pMWMap[y * 40 + x], before.mw[size_t(y + 5) * 64 + size_t(x + 10)]);
        }
    for (int i = 0; i < e->m_iPreviewWidth * e->m_iPreviewHeight; ++i) ASSERT_EQ(e->m_pMWMapPreview[i], 0) << i;
}

TEST(ExposureGeometry, BadCropRectanglesChangeNothing)
{
    std::unique_ptr<CExposure> e(NoisyExposure(64, 48, 32, 24));
    const Snapshot before(*e);
    struct Rect
    {
        int l, t, r, b;
    };
    for (const Rect r : {Rect{-1, 0, 10, 10}, Rect{0, 0, 65, 48}, Rect{0, 0, 64, 49}, Rect{10, 0, 10, 48},
                         Rect{0, 30, 64, 20}}) {
        EXPECT_FALSE(e->Crop(r.l, r.t, r.r, r.b, true)) << r.l << "," << r.t << "," << r.r << "," << r.b;
        EXPECT_TRUE(Snapshot(*e) == before);
    }
    CAlignmentThreadPool pool(1);
    CAlignmentThread* t = pool.AddJob(CAlignmentThread::eJOB_RESIZE);
    t->m_pExposure = e.get();
    t->m_iRight = 100;
    t->m_iBottom = 10;
    pool.RunAll();
    EXPECT_NE(t->m_iResult, 0);
    EXPECT_TRUE(Snapshot(*e) == before);
}

TEST(SeriesGeometry, ResizeCutsEveryExposureAndRebuildsThePreview)
{
    CExposureSeries series(true);
    for (unsigned s = 1; s <= 2; ++s) {
        CExposure* e = NoisyExposure(4000, 3000, 400, 300, s);
        doctest::Fill(e->m_pBuffer, 4000LL * 3000, 1000 * s, 2000, 3000);
        series.AddBatchExposure(e);
    }
    ASSERT_EQ(series.Resize(10, 20, 3990, 2980, true), 0);
    float pw = 0, ph = 0;
    MP_UI_CalcPreviewSize(3980, 2960, MP_UI_GetPreviewMegapixels(), &pw, &ph, nullptr);
    EXPECT_EQ(series.m_iWidth, 3980);
    EXPECT_EQ(series.m_iHeight, 2960);
    EXPECT_EQ(series.m_iPreviewWidth, int(pw));
    EXPECT_EQ(series.m_iPreviewHeight, int(ph));
    for (CExposure* e : series.m_vecExposures) {
        EXPECT_EQ(e->m_iWidth, 3980);
        EXPECT_EQ(e->m_iPreviewWidth, int(pw));
        // The rebuilt preview shows the (uniform) full-size pixels.
        const uint16_t red = e->m_pBuffer[0];
        for (int64_t i = 0; i < int64_t(pw) * int64_t(ph); ++i) ASSERT_NEAR(e->m_pPreviewBuffer[i * 3], red, 1) << i;
    }
    EXPECT_NE(series.Resize(0, 0, 4000, 3000, false), 0);  // outside the new size
    EXPECT_EQ(series.m_iWidth, 3980);
}

// Cut pixels cannot come back: a rectangle the second exposure cannot take
// leaves the first uncut and the series at its size.
TEST(SeriesGeometry, AResizeAnExposureCannotTakeChangesNothing)
{
    struct Case
    {
        const char* what;
        int w, h;
    };
    for (const Case c : {Case{"narrower", 40, 48}, Case{"lower", 64, 30}}) {
        SCOPED_TRACE(c.what);
        CExposureSeries series(true);
        series.AddBatchExposure(NoisyExposure(64, 48, 32, 24, 5));
        series.m_vecExposures.append(NoisyExposure(c.w, c.h, c.w / 2, c.h / 2, 6));
        const Snapshot first(*series.m_vecExposures[0]), second(*series.m_vecExposures[1]);
        const int pw = series.m_iPreviewWidth, ph = series.m_iPreviewHeight;
        EXPECT_NE(series.Resize(10, 5, 50, 45, true), 0);
        EXPECT_EQ(series.m_iWidth, 64);
        EXPECT_EQ(series.m_iHeight, 48);
        EXPECT_EQ(series.m_iPreviewWidth, pw);
        EXPECT_EQ(series.m_iPreviewHeight, ph);
        EXPECT_TRUE(Snapshot(*series.m_vecExposures[0]) == first);
        EXPECT_TRUE(Snapshot(*series.m_vecExposures[1]) == second);
        // A rectangle both can take cuts both.
        ASSERT_EQ(series.Resize(2, 3, 38, 27, false), 0);
        EXPECT_EQ(series.m_iWidth, 36);
        for (CExposure* e : series.m_vecExposures) {
            EXPECT_EQ(e->m_iWidth, 36);
            EXPECT_EQ(e->m_iHeight, 24);
        }
    }
}

// A worker without its work buffer leaves its exposure as it was; the ones
// done turn back, and the series keeps its size.
TEST(SeriesGeometry, ATransformAnExposureHasNoMemoryForChangesNothing)
{
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "the sanitizer aborts on an impossible allocation instead of failing it";
#endif
    struct Case
    {
        const char* what;
        int (CExposureSeries::*op)();
    };
    for (const Case c : {Case{"mirror", &CExposureSeries::Mirror}, Case{"flip", &CExposureSeries::Flip},
                         Case{"left", &CExposureSeries::RotateLeft}, Case{"right", &CExposureSeries::RotateRight}}) {
        SCOPED_TRACE(c.what);
        CExposureSeries series(true);
        series.AddBatchExposure(NoisyExposure(30, 20, 15, 10, 7));
        CExposure* huge = NoisyExposure(30, 20, 15, 10, 8);
        // Its work buffer would be larger than any address space.
        huge->m_iWidth = huge->m_iHeight = 1 << 28;
        series.m_vecExposures.append(huge);
        const Snapshot first(*series.m_vecExposures[0]);
        EXPECT_NE((series.*c.op)(), 0);
        EXPECT_EQ(series.m_iWidth, 30);
        EXPECT_EQ(series.m_iHeight, 20);
        EXPECT_EQ(series.m_iPreviewWidth, 15);
        EXPECT_TRUE(Snapshot(*series.m_vecExposures[0]) == first);
        EXPECT_EQ(huge->m_iWidth, 1 << 28);
        huge->m_iWidth = 30;
        huge->m_iHeight = 20;
    }
}

TEST(SeriesGeometry, EmptySeriesStillResizesAndRotates)
{
    CExposureSeries series(true);
    series.m_iWidth = 4000;
    series.m_iHeight = 3000;
    series.m_iPreviewWidth = 400;
    series.m_iPreviewHeight = 300;
    series.RotateLeft();
    EXPECT_EQ(series.m_iWidth, 3000);
    EXPECT_EQ(series.m_iPreviewWidth, 300);
    series.RotateRight();
    EXPECT_EQ(series.m_iWidth, 4000);
    EXPECT_EQ(series.m_iPreviewHeight, 300);
    EXPECT_EQ(series.Resize(10, 20, 3990, 2980, false), 0);
    EXPECT_EQ(series.m_iWidth, 3980);
    EXPECT_EQ(series.m_iHeight, 2960);
}

TEST(SeriesGeometry, MirrorAndFlipReachEveryExposure)
{
    CExposureSeries series(true);
    series.AddBatchExposure(NoisyExposure(30, 20, 15, 10, 3));
    series.AddBatchExposure(NoisyExposure(30, 20, 15, 10, 4));
    std::vector<Snapshot> before;
    for (CExposure* e : series.m_vecExposures) before.emplace_back(*e);
    series.Mirror();
    series.Flip();
    for (CExposure* e : series.m_vecExposures) {
        EXPECT_FALSE(Snapshot(*e) == before[size_t(e == series.m_vecExposures[0] ? 0 : 1)]);
    }
    series.Flip();
    series.Mirror();
    for (size_t i = 0; i < 2; ++i) EXPECT_TRUE(Snapshot(*series.m_vecExposures[qsizetype(i)]) == before[i]);
}

}  // namespace geometry_test
