#include <gtest/gtest.h>

#include <QImage>

#include <algorithm>
#include <cmath>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "document/exposureseries.h"
#include "engine/imaging/mp_luminance.h"
#include "engine/kernels/mp_hdr_deghost.h"
#include "engine/dispatch/mp_startup.h"
#include "engine/mp_values.h"
#include "tests/common/gui_test_util.h"
#include "tests/document/doc_test_util.h"
#include "tests/document/photo_series.h"

namespace analysis_test {

namespace {

constexpr int kW = 192, kH = 128;

alignphoto::Picture Photo() { return alignphoto::Cut(photoseries::Photo(kW + 16, kH + 16), 8, 8, kW, kH); }

float PreviewLum(const CExposure& e)
{
    return MP_GetAverageLuminanceExact(float(e.m_iPreviewWidth), float(e.m_iPreviewHeight), e.m_pPreviewBuffer);
}
float FullLum(const CExposure& e) { return MP_GetAverageLuminanceExact(float(e.m_iWidth), float(e.m_iHeight), e.m_pBuffer); }

// A uniformly grey exposure of the given luminance.
CExposure* Grey(float luminance, const QString& name)
{
    auto* e = new CExposure();
    doctest::SetUpExposure(*e, 64, 48, 32, 24);
    const auto v = uint16_t(std::lround(luminance * 65535.0f));
    doctest::Fill(e->m_pBuffer, 64 * 48, v, v, v);
    doctest::Fill(e->m_pPreviewBuffer, 32 * 24, v, v, v);
    e->m_strFileName = name;
    e->m_fAvgLuminance = luminance;
    return e;
}

std::vector<float> Weights(const CExposureSeries& s)
{
    std::vector<float> out;
    for (const CExposure* e : s.m_vecExposures) out.push_back(e->m_fGlobalWeight);
    return out;
}

class SeriesAnalyses : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { MP_UI_Init("", 4, 1920, 1080); }
    void SetUp() override { m_iOldLog = MP_UI_GetLogOutput(); }
    void TearDown() override { MP_UI_SetLogOutput(m_iOldLog); }
    int m_iOldLog = 1;
};

}  // namespace

// ---------------------------------------------------------------- latitude

TEST_F(SeriesAnalyses, LatitudeWidensANarrowRangeAndMatchesTheTargets)
{
    CExposureSeries series(true);
    for (const float l : {0.30f, 0.35f, 0.38f})
        ASSERT_TRUE(series.AddBatchExposure(
            photoseries::MakeExposure(photoseries::WithLuminance(Photo(), l), QString("l%1.jpg").arg(l))));
    std::vector<float> L;
    for (const CExposure* e : series.m_vecExposures) L.push_back(PreviewLum(*e));
    ASSERT_NEAR(L[0], 0.30f, 0.005f);
    ASSERT_NEAR(L[2], 0.38f, 0.005f);

    const float e = MP_UI_GetOptimizeLatitudeExponent();
    ASSERT_FLOAT_EQ(e, 1.7f);
    const float lo = std::pow(L[0], 1.6666666f), hi = std::pow(L[2], 0.6f);
    const float targets[3] = {lo, lo + std::pow(0.5f, e) * (hi - lo), hi};

    MP_UI_SetLogOutput(0);
    {
        doctest::ProgressCapture capture;
        series.OptimizeLatitude();
        EXPECT_TRUE(capture.Texts().contains("Belichtungsreihen Optimierung abgeschlossen"));
    }
    EXPECT_EQ(MP_UI_GetLogOutput(), 0);
    for (int i = 0; i < 3; ++i) {
        const CExposure& x = *series.m_vecExposures[i];
        EXPECT_NEAR(PreviewLum(x), targets[i], 0.01f) << i;
        EXPECT_NEAR(FullLum(x), targets[i], 0.015f) << i;
    }
}

TEST_F(SeriesAnalyses, LatitudeMeasuresButNeverMatchesFewerThanThree)
{
    struct Case
    {
        const char* what;
        int exposures;
        int synthetic;  // position of a synthetic exposure, or -1
        int logFlag;
    };
    for (const Case c : {Case{"one exposure", 1, -1, 1}, Case{"one of three synthetic", 3, 1, 0}}) {
        CExposureSeries series(true);
        for (int i = 0; i < c.exposures; ++i) {
            CExposure* x = photoseries::MakeExposure(photoseries::WithLuminance(Photo(), 0.2f + 0.2f * float(i)),
                                                     QString("e%1.jpg").arg(i));
            x->m_bSynthetic = i == c.synthetic;
            ASSERT_TRUE(series.AddBatchExposure(x));
        }
        std::vector<std::vector<uint16_t>> before;
        for (const CExposure* x : series.m_vecExposures) {
            before.emplace_back(x->m_pBuffer, x->m_pBuffer + size_t(kW) * kH * 3);
            before.emplace_back(x->m_pPreviewBuffer, x->m_pPreviewBuffer + size_t(kW / 2) * (kH / 2) * 3);
        }
        MP_UI_SetLogOutput(c.logFlag);
        doctest::ProgressCapture capture;
        series.OptimizeLatitude();
        EXPECT_EQ(MP_UI_GetLogOutput(), c.logFlag) << c.what;
        EXPECT_TRUE(capture.Texts().contains("Belichtungsreihen Optimierung abgeschlossen")) << c.what;
        size_t k = 0;
        for (const CExposure* x : series.m_vecExposures) {
            EXPECT_TRUE(std::equal(before[k].begin(), before[k].end(), x->m_pBuffer)) << c.what;
            EXPECT_TRUE(std::equal(before[k + 1].begin(), before[k + 1].end(), x->m_pPreviewBuffer)) << c.what;
            k += 2;
        }
    }
}

// ---------------------------------------------------------------- de-ghosting

TEST_F(SeriesAnalyses, DeGhostingMarksAMovedSquareOnly)
{
    // Full size twice the preview, as the engine's scaling factor says.
    constexpr int W = 384, H = 256;
    const float oldFactor = MP_UI_GetPreviewScalingFactor();
    MP_UI_SetPreviewScalingFactor(0.5f);
    const alignphoto::Picture photo = alignphoto::Cut(photoseries::Photo(W + 16, H + 16), 8, 8, W, H);
    auto withSquare = [&](int x0, int y0) {
        alignphoto::Picture p = photo;
        photoseries::Square(p, x0, y0, 48, 65535);
        return p;
    };
    CExposureSeries series(true);
    CExposure* master = photoseries::MakeExposure(withSquare(40, 40), "master.jpg");
    master->m_bMaster = true;
    CExposure* moved = photoseries::MakeExposure(withSquare(40, 120), "bewegt.jpg");
    CExposure* synthetic = photoseries::MakeExposure(withSquare(40, 120), "synthetisch");
    synthetic->m_bSynthetic = true;
    master->m_fAvgLuminance = 0.5f;
    moved->m_fAvgLuminance = 0.4f;
    synthetic->m_fAvgLuminance = 0.6f;
    for (CExposure* e : {moved, master, synthetic}) ASSERT_TRUE(series.AddBatchExposure(e));

    // Noise in every map first: ClearMWMaps zeroes both sizes.
    std::mt19937 rng(3);
    for (CExposure* e : series.m_vecExposures) {
        for (int i = 0; i < W * H; ++i) e->m_pMWMap[i] = int16_t(rng());
        for (int i = 0; i < W * H / 4; ++i) e->m_pMWMapPreview[i] = int16_t(rng());
    }
    series.ClearMWMaps();
    for (const CExposure* e : series.m_vecExposures) {
        EXPECT_TRUE(std::all_of(e->m_pMWMap, e->m_pMWMap + W * H, [](int16_t v) { return v == 0; }));
        EXPECT_TRUE(std::all_of(e->m_pMWMapPreview, e->m_pMWMapPreview + W * H / 4, [](int16_t v) { return v == 0; }));
    }

    const int oldMtb = MP_UI_GetAlignMTBSize();
    {
        doctest::ProgressCapture capture;
        testing::internal::CaptureStdout();
        series.AutoDeGhost(0.5f);
        testing::internal::GetCapturedStdout();
        EXPECT_TRUE(capture.Texts().contains("Glätte Geisterbildbereiche"));
    }
    EXPECT_EQ(MP_UI_GetAlignMTBSize(), oldMtb);

    auto zero = [](const int16_t* m, int n) { return std::all_of(m, m + n, [](int16_t v) { return v == 0; }); };
    EXPECT_TRUE(zero(master->m_pMWMap, W * H));
    EXPECT_TRUE(zero(master->m_pMWMapPreview, W * H / 4));
    EXPECT_TRUE(zero(synthetic->m_pMWMap, W * H));
    EXPECT_TRUE(zero(synthetic->m_pMWMapPreview, W * H / 4));

    // Negative over both places of the square, nothing far from them.
    auto at = [](const int16_t* m, int w, int x, int y) { return m[size_t(y) * size_t(w) + size_t(x)]; };
    EXPECT_LT(at(moved->m_pMWMap, W, 64, 64), 0);
    EXPECT_LT(at(moved->m_pMWMap, W, 64, 144), 0);
    EXPECT_LT(at(moved->m_pMWMapPreview, W / 2, 32, 72), 0);
    for (int y = 0; y < H; ++y)
        for (int x = W - 64; x < W; ++x) ASSERT_EQ(at(moved->m_pMWMap, W, x, y), 0) << x << "," << y;
    for (int y = 0; y < H / 2; ++y)
        for (int x = (W - 64) / 2; x < W / 2; ++x) ASSERT_EQ(at(moved->m_pMWMapPreview, W / 2, x, y), 0);

    // The same strokes without the smoothing: about the same mass, spread
    // over more pixels.
    std::vector<int16_t> rawFull(size_t(W) * H, 0), rawPreview(size_t(W) * H / 4, 0);
    std::vector<uint8_t> reference(size_t(W) * H / 4);
    if (MP_UI_GetDeGhostLocalMTB())
        MP_DeGhostBuildLocalBitmap(master->m_pPreviewBuffer, reference.data(), W / 2, H / 2, nullptr, nullptr);
    else
        MP_DeGhostBuildBitmap(master->m_pPreviewBuffer, reference.data(), W / 2, H / 2, nullptr, nullptr);
    testing::internal::CaptureStdout();
    ASSERT_EQ(MP_DeGhost(W / 2, H / 2, W, H, moved->m_pPreviewBuffer, reference.data(), rawPreview.data(),
                         rawFull.data(), 0.5f),
              1);
    testing::internal::GetCapturedStdout();
    auto sum = [](const int16_t* m, size_t n) {
        double s = 0.0;
        for (size_t i = 0; i < n; ++i) s += m[i];
        return s;
    };
    for (const bool preview : {false, true}) {
        const size_t n = preview ? size_t(W) * H / 4 : size_t(W) * H;
        const int16_t* smooth = preview ? moved->m_pMWMapPreview : moved->m_pMWMap;
        const int16_t* raw = preview ? rawPreview.data() : rawFull.data();
        EXPECT_FALSE(std::equal(raw, raw + n, smooth)) << preview;
        EXPECT_NEAR(sum(smooth, n), sum(raw, n), std::fabs(sum(raw, n)) * 0.1) << preview;
        auto marked = [n](const int16_t* m) { return std::count_if(m, m + n, [](int16_t v) { return v != 0; }); };
        EXPECT_GT(marked(smooth), marked(raw)) << preview;
    }

    QImage map(W, H, QImage::Format_Grayscale8);
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x)
            map.scanLine(y)[x] = uchar(std::clamp(255 + at(moved->m_pMWMap, W, x, y) / 128, 0, 255));
    EXPECT_FALSE(testutil::SaveScreen(map, "series_deghost_mwmap").isEmpty());
    MP_UI_SetPreviewScalingFactor(oldFactor);
}

// ---------------------------------------------------------------- weights

TEST_F(SeriesAnalyses, WeightsByLuminance)
{
    struct Case
    {
        int method;
        std::vector<float> luminances, weights;
    };
    const float m5 = 1.0f - std::pow(1.0f / 3.0f, 0.75f);
    const Case cases[] = {
        {1, {0.2f, 0.4f, 0.6f}, {0.5f, 0.5f, 0.5f}},
        {2, {0.2f, 0.4f, 0.6f}, {1.0f - std::sqrt(0.2f), 1.0f, 1.0f - std::sqrt(0.2f)}},
        {5, {0.2f, 0.4f, 0.6f}, {m5, 1.0f, m5}},  // no master: the middle one
        {6, {0.2f, 0.4f, 0.6f}, {1.0f, 0.6f, 0.2f}},
        {7, {0.2f, 0.4f, 0.6f}, {std::sqrt(0.4f), std::sqrt(0.8f), std::sqrt(0.8f)}},
        {8, {0.2f, 0.4f, 0.6f}, {std::pow(0.001f, 0.25f), std::pow(0.5005f, 0.25f), 1.0f}},
        {8, {0.4f, 0.4f, 0.4f}, {std::pow(0.001f, 0.25f), std::pow(0.001f, 0.25f), std::pow(0.001f, 0.25f)}},
        {6, {0.4f, 0.4f, 0.4f}, {1.0f, 1.0f, 1.0f}},
    };
    for (const Case& c : cases) {
        CExposureSeries series(true);
        for (size_t i = 0; i < c.luminances.size(); ++i)
            ASSERT_TRUE(series.AddBatchExposure(Grey(c.luminances[i], QString::number(i))));
        series.CalcGlobalHDRWeights(c.method);
        const std::vector<float> w = Weights(series);
        for (size_t i = 0; i < w.size(); ++i) EXPECT_NEAR(w[i], c.weights[i], 0.005f) << c.method << " #" << i;
    }
}

TEST_F(SeriesAnalyses, WeightsByPositionFollowTheMaster)
{
    CExposureSeries series(true);
    for (const float l : {0.2f, 0.4f, 0.6f}) ASSERT_TRUE(series.AddBatchExposure(Grey(l, "g")));
    series.m_vecExposures[0]->m_bMaster = true;
    series.CalcGlobalHDRWeights(5);
    const std::vector<float> w = Weights(series);
    EXPECT_FLOAT_EQ(w[0], 1.0f);
    EXPECT_NEAR(w[1], 1.0f - std::pow(1.0f / 3.0f, 0.75f), 1e-6f);
    EXPECT_NEAR(w[2], 1.0f - std::pow(2.0f / 3.0f, 0.75f), 1e-6f);
}

TEST_F(SeriesAnalyses, WeightsBySimilarityWithTheMaster)
{
    auto build = [](CExposureSeries& series, bool withMaster) {
        CExposure* master = photoseries::MakeExposure(Photo(), "master.jpg");
        master->m_bMaster = withMaster;
        CExposure* same = photoseries::MakeExposure(photoseries::WithLuminance(Photo(), 0.2f), "gleich.jpg");
        CExposure* other = photoseries::MakeExposure(
            alignphoto::Cut(photoseries::Photo(kW + 16, kH + 16), 0, 16, kW, kH), "anders.jpg");
        master->m_fAvgLuminance = 0.5f;
        same->m_fAvgLuminance = 0.2f;
        other->m_fAvgLuminance = 0.7f;
        for (CExposure* e : {same, master, other}) series.AddBatchExposure(e);
    };
    const int oldMtb = MP_UI_GetAlignMTBSize();
    {
        CExposureSeries series(true);
        build(series, true);
        series.CalcGlobalHDRWeights(3);
        const std::vector<float> w = Weights(series);
        // A darker copy of the master has the master's bitmap.
        EXPECT_FLOAT_EQ(w[0], 1.0f);
        EXPECT_FLOAT_EQ(w[1], 1.0f);
        EXPECT_LT(w[2], 0.9f);
        EXPECT_GT(w[2], 0.0f);
        series.CalcGlobalHDRWeights(4);
        const float L = MP_MT_GetAverageLuminance(float(kW / 2), float(kH / 2),
                                                  series.m_vecExposures[0]->m_pPreviewBuffer);
        EXPECT_NEAR(Weights(series)[0], 0.5f + 0.5f * std::pow(2.0f * std::fabs(0.5f - L), 0.25f), 1e-5f);
        EXPECT_FLOAT_EQ(Weights(series)[1], 1.0f);
        EXPECT_LT(Weights(series)[2], w[2]);
    }
    EXPECT_EQ(MP_UI_GetAlignMTBSize(), oldMtb);
    for (const int method : {3, 4}) {
        CExposureSeries series(true);
        build(series, false);
        for (CExposure* e : series.m_vecExposures) e->m_fGlobalWeight = 0.25f;
        series.CalcGlobalHDRWeights(method);
        EXPECT_EQ(Weights(series), std::vector<float>(3, 1.0f)) << method;
    }
    for (const int method : {0, 9, -1}) {
        CExposureSeries series(true);
        build(series, true);
        for (CExposure* e : series.m_vecExposures) e->m_fGlobalWeight = 0.25f;
        series.CalcGlobalHDRWeights(method);
        EXPECT_EQ(Weights(series), std::vector<float>(3, 0.25f)) << method;
    }
}

}  // namespace analysis_test
