#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "document/docservices.h"
#include "document/exposureseries.h"
#include "engine/imaging/mp_luminance.h"
#include "engine/kernels/mp_exposure_synth.h"
#include "engine/dispatch/mp_startup.h"
#include "engine/mp_values.h"
#include "tests/common/gui_test_util.h"
#include "tests/document/doc_test_util.h"
#include "tests/document/photo_series.h"

namespace align_test {

namespace {

constexpr int kW = 192, kH = 128, kMargin = 8;

// The window of the scaled photo at (x0, y0).
alignphoto::Picture Window(int x0, int y0)
{
    return alignphoto::Cut(photoseries::Photo(kW + 2 * kMargin, kH + 2 * kMargin), x0, y0, kW, kH);
}

alignphoto::Picture Reference() { return Window(kMargin, kMargin); }

std::vector<uint16_t> Pixels(const uint16_t* p, int w, int h) { return {p, p + size_t(w) * size_t(h) * 3}; }

// Mean difference over the inner part (the frame a shift fills from the
// border is left out).
double InnerDifference(const CExposure& a, const CExposure& b)
{
    double s = 0.0;
    int64_t n = 0;
    for (int y = kMargin; y < a.m_iHeight - kMargin; ++y)
        for (int x = kMargin * 3; x < (a.m_iWidth - kMargin) * 3; ++x) {
            const size_t i = size_t(y) * size_t(a.m_iWidth) * 3 + size_t(x);
            s += std::abs(int(a.m_pBuffer[i]) - int(b.m_pBuffer[i]));
            ++n;
        }
    return s / double(n);
}

int MaxDifference(const std::vector<uint16_t>& a, const uint16_t* b)
{
    int d = 0;
    for (size_t i = 0; i < a.size(); ++i) d = std::max(d, std::abs(int(a[i]) - int(b[i])));
    return d;
}

const QString kReExposed = "wird temporär umbelichtet";

// The search results about one file ("NAME text"), in order.
QStringList LinesOf(const doctest::ProgressCapture& capture, const QString& name)
{
    QStringList out;
    for (const QString& t : capture.Texts())
        if (t.startsWith(name + " ") && t.mid(name.size() + 1) != kReExposed) out << t.mid(name.size() + 1);
    return out;
}

int CountOf(const QStringList& texts, const QString& text) { return int(texts.count(text)); }

int g_iQuality = 1;
void QualityOptions(SRawImportOptions* o) { o->m_iAlignmentQuality = g_iQuality; }

struct AlignArgs
{
    int firstDetailCycle = 2;
    bool displacement = true, rotate = false, zoom = false, detail = false, micro = false;
    bool autoCrop = false;
    bool multiPass = false;
    CExposure* only = nullptr;
};

class Alignment : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { MP_UI_Init("", 4, 1920, 1080); }

    void SetUp() override
    {
        // The real re-exposure kernel, each call recorded.
        m_Kernels.action = [](const doctest::KernelCall& c, uint16_t* src, uint16_t* dst, Params* p) {
            return MP_calcPixelReExposePicture(c.width, c.height, src, dst, 6, 6, p);
        };
        m_iOldLog = MP_UI_GetLogOutput();
    }
    void TearDown() override
    {
        Doc::SetRawImportOptionsQuery(nullptr);
        MP_UI_SetLogOutput(m_iOldLog);
    }

    // Runs the alignment under a progress guard and returns what it printed.
    std::string Align(CExposureSeries& series, const AlignArgs& a)
    {
        testing::internal::CaptureStdout();
        series.AlignExposures(a.firstDetailCycle, a.displacement, a.rotate, a.zoom, a.detail, a.micro, 0.5f, 0.5f,
                              a.autoCrop, 1, a.multiPass, a.only);
        return testing::internal::GetCapturedStdout();
    }

    // Re-exposure calls on one destination buffer.
    std::vector<doctest::KernelCall> CallsInto(const uint16_t* dst) const
    {
        std::vector<doctest::KernelCall> out;
        for (const doctest::KernelCall& c : m_Kernels.calls)
            if (c.destination == dst) out.push_back(c);
        return out;
    }

    doctest::KernelRecorder m_Kernels;
    int m_iOldLog = 1;
};

QImage ToImage(const CExposure& e) { return IExposure::BufferToPixmap(e.m_pBuffer, e.m_iWidth, e.m_iHeight, e.m_iWidth, e.m_iHeight).toImage(); }

}  // namespace

TEST_F(Alignment, ShiftedExposureIsAlignedAndTheMasterRestored)
{
    CExposureSeries series(true);
    CExposure* master = photoseries::MakeExposure(Reference(), "master.jpg");
    master->m_bMaster = true;
    CExposure* shifted = photoseries::MakeExposure(Window(kMargin - 3, kMargin + 2), "verschoben.jpg");
    CExposure* other = photoseries::MakeExposure(Window(kMargin + 2, kMargin), "andere.jpg");
    for (CExposure* e : {master, shifted, other}) ASSERT_TRUE(series.AddBatchExposure(e));
    const std::unique_ptr<CExposure> unaligned(photoseries::MakeExposure(Window(kMargin - 3, kMargin + 2), "x"));
    const std::vector<uint16_t> masterBefore = Pixels(master->m_pBuffer, kW, kH);
    const std::vector<uint16_t> otherBefore = Pixels(other->m_pBuffer, kW, kH);
    const double before = InnerDifference(*shifted, *master);
    for (CExposure* e : {master, shifted, other})
        std::fill(e->m_pPreviewBuffer, e->m_pPreviewBuffer + size_t(kW / 2) * (kH / 2) * 3, uint16_t(0));

    MP_UI_SetLogOutput(0);
    doctest::ProgressCapture capture;
    AlignArgs a;
    a.only = shifted;
    const std::string log = Align(series, a);

    EXPECT_EQ(MP_UI_GetLogOutput(), 0);
    EXPECT_EQ(LinesOf(capture, "verschoben.jpg"), QStringList{"wurde erfolgreich ausgerichtet"});
    EXPECT_TRUE(LinesOf(capture, "andere.jpg").isEmpty());
    EXPECT_EQ(MaxDifference(otherBefore, other->m_pBuffer), 0);
    EXPECT_LT(InnerDifference(*shifted, *master), before / 4) << before;
    EXPECT_NE(log.find("1 Pictures found for alignment"), std::string::npos);

    // The master went to 1 - L and came back within the 16-bit steps.
    const std::vector<doctest::KernelCall> masterCalls = CallsInto(master->m_pBuffer);
    ASSERT_EQ(masterCalls.size(), 2u);
    const float L = MP_UI_GetAverageLuminance(float(kW), float(kH), masterBefore.data());
    EXPECT_FLOAT_EQ(masterCalls[0].params->p[0][0], 0.5f);
    EXPECT_FLOAT_EQ(masterCalls[0].params->p[1][0], 1.0f - L);
    EXPECT_FLOAT_EQ(masterCalls[1].params->p[0][0], 1.0f - L);
    EXPECT_FLOAT_EQ(masterCalls[1].params->p[1][0], 0.5f);
    EXPECT_LE(MaxDifference(masterBefore, master->m_pBuffer), 2);

    // Every preview was rebuilt from its (aligned) full picture.
    for (CExposure* e : {master, shifted, other}) {
        const std::vector<uint16_t> preview = Pixels(e->m_pPreviewBuffer, kW / 2, kH / 2);
        photoseries::BuildPreview(*e);
        EXPECT_EQ(MaxDifference(preview, e->m_pPreviewBuffer), 0) << qPrintable(e->m_strFileName);
    }

    // Master, exposure before and after, side by side.
    QImage sheet(kW * 3, kH, QImage::Format_RGB32);
    QPainter painter(&sheet);
    painter.drawImage(0, 0, ToImage(*master));
    painter.drawImage(kW, 0, ToImage(*unaligned));
    painter.drawImage(2 * kW, 0, ToImage(*shifted));
    painter.end();
    EXPECT_FALSE(testutil::SaveScreen(sheet, "series_aligned_exposure").isEmpty());
}

TEST_F(Alignment, OnlyTheMasterAndASyntheticExposure)
{
    CExposureSeries series(true);
    CExposure* master = photoseries::MakeExposure(Reference(), "master.jpg");
    master->m_bMaster = true;
    CExposure* synthetic = photoseries::MakeExposure(Reference(), "synthetisch");
    synthetic->m_bSynthetic = true;
    synthetic->m_fExposureValue = 0.8f;
    for (CExposure* e : {master, synthetic}) ASSERT_TRUE(series.AddBatchExposure(e));
    const std::vector<uint16_t> masterBefore = Pixels(master->m_pBuffer, kW, kH);
    std::fill(master->m_pPreviewBuffer, master->m_pPreviewBuffer + size_t(kW / 2) * (kH / 2) * 3, uint16_t(0));

    MP_UI_SetLogOutput(1);
    doctest::ProgressCapture capture;
    AlignArgs a;
    a.rotate = a.zoom = a.detail = a.micro = true;
    a.firstDetailCycle = 1;
    const std::string log = Align(series, a);

    EXPECT_EQ(MP_UI_GetLogOutput(), 1);
    EXPECT_NE(log.find("0 Pictures found for alignment"), std::string::npos);
    EXPECT_TRUE(LinesOf(capture, "synthetisch").isEmpty());
    EXPECT_TRUE(LinesOf(capture, "master.jpg").isEmpty());
    ASSERT_EQ(CallsInto(master->m_pBuffer).size(), 2u);
    EXPECT_LE(MaxDifference(masterBefore, master->m_pBuffer), 2);
    // The synthetic exposure is made anew from the restored master.
    const std::vector<doctest::KernelCall> synth = CallsInto(synthetic->m_pBuffer);
    ASSERT_EQ(synth.size(), 1u);
    EXPECT_EQ(synth[0].source, master->m_pBuffer);
    EXPECT_FLOAT_EQ(synth[0].params->p[0][0], 0.5f);
    EXPECT_FLOAT_EQ(synth[0].params->p[1][0], 0.8f);
    EXPECT_EQ(m_Kernels.calls.back().destination, synthetic->m_pBuffer);
    const std::vector<uint16_t> preview = Pixels(master->m_pPreviewBuffer, kW / 2, kH / 2);
    photoseries::BuildPreview(*master);
    EXPECT_EQ(MaxDifference(preview, master->m_pPreviewBuffer), 0);
}

TEST_F(Alignment, VeryDarkExposureIsReExposedForTheSearchAndBack)
{
    CExposureSeries series(true);
    CExposure* master = photoseries::MakeExposure(photoseries::WithLuminance(Reference(), 0.3f), "master.jpg");
    master->m_bMaster = true;
    CExposure* dark =
        photoseries::MakeExposure(photoseries::WithLuminance(Window(kMargin - 2, kMargin), 0.01f), "dunkel.jpg");
    CExposure* mid =
        photoseries::MakeExposure(photoseries::WithLuminance(Window(kMargin + 2, kMargin), 0.5f), "mittel.jpg");
    for (CExposure* e : {master, dark, mid}) ASSERT_TRUE(series.AddBatchExposure(e));
    const float Le = MP_UI_GetAverageLuminance(float(kW), float(kH), dark->m_pBuffer);
    ASSERT_NEAR(Le, 0.01f, 0.002f);
    ASSERT_GT(MP_UI_GetAverageLuminance(float(kW), float(kH), mid->m_pBuffer), 0.1f);

    doctest::ProgressCapture capture;
    Align(series, AlignArgs{});

    const std::vector<doctest::KernelCall> calls = CallsInto(dark->m_pBuffer);
    ASSERT_EQ(calls.size(), 2u);
    const float v = (1.0f - Le) * (1.0f - Le);
    EXPECT_NEAR(v, 0.9801f, 0.004f);
    EXPECT_FLOAT_EQ(calls[0].params->p[0][0], 0.5f);
    EXPECT_FLOAT_EQ(calls[0].params->p[1][0], v);
    EXPECT_FLOAT_EQ(calls[1].params->p[0][0], v);
    EXPECT_FLOAT_EQ(calls[1].params->p[1][0], 0.5f);
    EXPECT_TRUE(CallsInto(mid->m_pBuffer).empty());
    EXPECT_TRUE(capture.Texts().contains("dunkel.jpg wird temporär umbelichtet"));
    EXPECT_FALSE(capture.Texts().contains("mittel.jpg wird temporär umbelichtet"));
    // Back at its own brightness after the search.
    EXPECT_NEAR(MP_UI_GetAverageLuminance(float(kW), float(kH), dark->m_pBuffer), Le, 0.002f);
}

TEST_F(Alignment, ResultsExcludeExposuresFromLaterPasses)
{
    CExposureSeries series(true);
    CExposure* master = photoseries::MakeExposure(Reference(), "master.jpg");
    master->m_bMaster = true;
    CExposure* same = photoseries::MakeExposure(Reference(), "gleich.jpg");
    CExposure* black = photoseries::MakeExposure(photoseries::Scaled(Reference(), 0.0f), "schwarz.jpg");
    for (CExposure* e : {master, same, black}) ASSERT_TRUE(series.AddBatchExposure(e));

    doctest::ProgressCapture capture;
    AlignArgs a;
    a.rotate = a.zoom = a.detail = a.micro = true;
    a.firstDetailCycle = 1;
    Align(series, a);

    // -3 from the rotation: no later pass sees the exposure.
    EXPECT_EQ(LinesOf(capture, "schwarz.jpg"), QStringList{"enthält zu wenig Information"});
    // -4 from rotation, displacement and zoom only warns; from the detail
    // pass it keeps the exposure out of the micro-detail pass, which ran.
    EXPECT_EQ(LinesOf(capture, "gleich.jpg"), QStringList(4, "benötigt keine Ausrichtung"));
    EXPECT_TRUE(capture.Texts().contains("Berechne Mikrodetail-Bildausrichtung"));
    for (const SMessage& m : capture.Messages()) {
        if ((m.m_strText.startsWith("gleich.jpg") || m.m_strText.startsWith("schwarz.jpg")) &&
            !m.m_strText.endsWith(kReExposed)) {
            EXPECT_EQ(m.m_uiType, 1u) << qPrintable(m.m_strText);
        }
    }
}

TEST_F(Alignment, DetailPassesWaitForTheirFirstCycle)
{
    struct Case
    {
        int firstDetailCycle;
        bool expectDetail;
    };
    for (const Case c : {Case{2, false}, Case{1, true}}) {
        CExposureSeries series(true);
        CExposure* master = photoseries::MakeExposure(Reference(), "master.jpg");
        master->m_bMaster = true;
        ASSERT_TRUE(series.AddBatchExposure(master));
        ASSERT_TRUE(series.AddBatchExposure(photoseries::MakeExposure(Window(kMargin - 2, kMargin + 1), "b.jpg")));
        doctest::ProgressCapture capture;
        AlignArgs a;
        a.rotate = a.zoom = a.detail = a.micro = true;
        a.firstDetailCycle = c.firstDetailCycle;
        Align(series, a);
        EXPECT_EQ(capture.Texts().contains("Berechne Detail-Bildausrichtung"), c.expectDetail) << c.firstDetailCycle;
        EXPECT_TRUE(capture.Texts().contains("Berechne Rotate-Bildausrichtung"));
    }
}

TEST_F(Alignment, MultiPassAtQualityZeroStopsAfterTwoCyclesWithoutImprovement)
{
    g_iQuality = 0;
    Doc::SetRawImportOptionsQuery(QualityOptions);
    CExposureSeries series(true);
    CExposure* master = photoseries::MakeExposure(Reference(), "master.jpg");
    master->m_bMaster = true;
    ASSERT_TRUE(series.AddBatchExposure(master));
    ASSERT_TRUE(series.AddBatchExposure(photoseries::MakeExposure(Reference(), "gleich.jpg")));

    doctest::ProgressCapture capture;
    AlignArgs a;
    a.multiPass = true;
    const std::string log = Align(series, a);

    EXPECT_EQ(MP_align_max_passes, 4);
    EXPECT_EQ(CountOf(capture.Texts(), "Berechne Verschiebungs-Bildausrichtung"), 2);
    EXPECT_NE(log.find("Alignment Pass 2 "), std::string::npos);
    EXPECT_EQ(log.find("Alignment Pass 3 "), std::string::npos);
}

TEST(AlignmentCrop, NarrowRectanglesAreWidenedTo32)
{
    struct Case
    {
        int l, t, r, b, w, h;
        int el, et, er, eb, steps;
    };
    const Case cases[] = {
        {90, 10, 110, 110, 200, 120, 84, 10, 116, 110, 6},   // 20 wide: both sides
        {0, 10, 20, 110, 200, 120, 0, 10, 32, 110, 12},      // at the left border
        {180, 10, 200, 110, 200, 120, 168, 10, 200, 110, 12}, // at the right border
        {10, 50, 110, 70, 200, 120, 10, 44, 110, 76, 6},      // 20 high
        {5, 5, 50, 50, 200, 120, 5, 5, 50, 50, 0},            // wide enough
        {0, 0, 20, 20, 20, 20, 0, 0, 20, 20, 1000},           // image too small: gives up
    };
    for (const Case& c : cases) {
        int l = c.l, t = c.t, r = c.r, b = c.b;
        const int steps = CExposureSeries::WidenCropRectangle(l, t, r, b, c.w, c.h);
        EXPECT_EQ(steps, c.steps) << c.l << "," << c.t;
        EXPECT_EQ((std::vector<int>{l, t, r, b}), (std::vector<int>{c.el, c.et, c.er, c.eb})) << c.l << "," << c.t;
    }
}

TEST_F(Alignment, AutoCropKeepsTheCommonArea)
{
    CExposureSeries series(true);
    CExposure* master = photoseries::MakeExposure(Reference(), "master.jpg");
    master->m_bMaster = true;
    CExposure* shifted = photoseries::MakeExposure(Window(kMargin - 4, kMargin + 3), "verschoben.jpg");
    for (CExposure* e : {master, shifted}) ASSERT_TRUE(series.AddBatchExposure(e));

    doctest::ProgressCapture capture;
    AlignArgs a;
    a.autoCrop = true;
    Align(series, a);

    ASSERT_TRUE(capture.Texts().contains("verschoben.jpg wurde erfolgreich ausgerichtet"));
    EXPECT_TRUE(capture.Texts().contains("Unnötige Bereiche werden entfernt"));
    EXPECT_LT(series.m_iWidth, kW);
    EXPECT_GE(series.m_iWidth, kW - 8);
    EXPECT_LT(series.m_iHeight, kH);
    EXPECT_GE(series.m_iHeight, kH - 8);
    for (const CExposure* e : series.m_vecExposures) {
        EXPECT_EQ(e->m_iWidth, series.m_iWidth);
        EXPECT_EQ(e->m_iHeight, series.m_iHeight);
        EXPECT_EQ(e->m_iPreviewWidth, series.m_iPreviewWidth);
    }
    // The master was restored at its new size.
    const std::unique_ptr<CExposure> reference(photoseries::MakeExposure(Reference(), "r"));
    EXPECT_LT(std::fabs(MP_UI_GetAverageLuminance(float(series.m_iWidth), float(series.m_iHeight), master->m_pBuffer) -
                        MP_UI_GetAverageLuminance(float(kW), float(kH), reference->m_pBuffer)),
              0.02f);
}

}  // namespace align_test
