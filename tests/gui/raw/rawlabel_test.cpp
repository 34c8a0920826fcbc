// RAW labels: calculation jobs, one calculation at a time under the input
// lock, the busy indicator and the developed picture.
#include <gtest/gtest.h>

#include <QApplication>
#include <QPainter>
#include <QTest>

#include <cmath>
#include <memory>
#include <vector>

#include "engine/dispatch/mp_startup.h"
#include "engine/mp_values.h"
#include "gui/raw/crawmodule.h"
#include "tests/gui/raw/raw_label_util.h"

namespace rawlabel_test {

namespace {

using rawtest::Label;

// The engine's values and thread count, as the program sets them at start.
class EngineEnvironment : public testing::Environment
{
public:
    void SetUp() override { MP_UI_Init("", 4, 1920, 1080); }
};
[[maybe_unused]] testing::Environment* const g_pEngine = testing::AddGlobalTestEnvironment(new EngineEnvironment);

double Mean(const unsigned short* p, size_t n)
{
    double s = 0;
    for (size_t i = 0; i < n; ++i) s += p[i];
    return n ? s / double(n) : 0.0;
}

TEST(RawCalculation, ThumbnailJobsKeepTheAspectWithinTheirBounds)
{
    const struct
    {
        int pw, ph, w, h;
    } cases[] = {{4000, 3000, 160, 120}, {3000, 3000, 160, 160}, {4000, 2000, 240, 120},
                 {6000, 4000, 180, 120}, {150, 1000, 150, 1000}};
    CRawModule module(nullptr);
    for (const auto& c : cases) {
        CExposureSeries series;
        rawtest::AddExposure(series, rawtest::BareExposure(64, 48, c.pw, c.ph));
        Label thumb(nullptr, true);
        thumb.RequestRecalculation();
        CRawModuleLabel::StartCalculation(&thumb, 0, module.m_sCurrentData);
        ASSERT_TRUE(thumb.m_bCalculating) << c.pw << "x" << c.ph;
        EXPECT_EQ(thumb.m_Result.iWidth, c.w) << c.pw << "x" << c.ph;
        EXPECT_EQ(thumb.m_Result.iHeight, c.h) << c.pw << "x" << c.ph;
        // Thumbnails develop in place on their small copy.
        EXPECT_EQ(thumb.m_Source.pPixels, thumb.m_Result.pPixels);
        ASSERT_TRUE(rawtest::WaitFinished(thumb));
        EXPECT_FALSE(thumb.m_bBusy);
        EXPECT_EQ(thumb.m_iShownImage, 2);
        EXPECT_EQ(thumb.imagesSet, 1);
        EXPECT_EQ(thumb.pixmap().size(), QSize(c.w, c.h));
    }
}

TEST(RawCalculation, RefusedStartsLeaveTheLabelBusy)
{
    CRawModule module(nullptr);
    Label view(nullptr, false);
    view.RequestRecalculation();

    // No series, then a bad index, then a missing exposure.
    CRawModuleLabel::StartCalculation(&view, 0, module.m_sCurrentData);
    EXPECT_FALSE(view.m_bCalculating);
    CExposureSeries series;
    rawtest::AddExposure(series, rawtest::BareExposure(32, 24, 16, 12));
    for (int bad : {1, -1}) {
        CRawModuleLabel::StartCalculation(&view, bad, module.m_sCurrentData);
        EXPECT_FALSE(view.m_bCalculating) << bad;
    }
    EXPECT_EQ(g_RawModuleCalcThread, nullptr);

    // A picker holding the lock blocks every start; the label waits.
    QWidget picker;
    ASSERT_TRUE(module.LockInput(&picker));
    CRawModuleLabel::StartCalculation(&view, 0, module.m_sCurrentData);
    EXPECT_FALSE(view.m_bCalculating);
    EXPECT_TRUE(view.m_bBusy);
    EXPECT_EQ(g_RawModuleCalcThread, nullptr);
    module.UnlockInput();

    // Afterwards it starts; the exposure without pixels completes without
    // computing and shows the cleared buffer.
    CRawModuleLabel::StartCalculation(&view, 0, module.m_sCurrentData);
    ASSERT_TRUE(view.m_bCalculating);
    EXPECT_TRUE(module.m_bInputLocked);
    ASSERT_TRUE(rawtest::WaitFinished(view));
    EXPECT_FALSE(module.m_bInputLocked);
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    EXPECT_EQ(view.pixmap().toImage().pixel(5, 5), qRgb(0, 0, 0));
}

// The view and the thumbnails each share one calculation buffer: an
// exposure without pixels shows black, not the last picture developed in it.
TEST(RawCalculation, AnExposureWithoutPixelsShowsBlackAfterAPhoto)
{
    CRawModule module(nullptr);
    CExposureSeries series;
    rawtest::AddExposure(series, rawtest::PhotoExposure(64, 48));
    rawtest::AddExposure(series, rawtest::BareExposure(64, 48, 32, 24));
    for (const bool bSmall : {false, true}) {
        Label label(nullptr, bSmall);
        for (const int exposure : {0, 1}) {
            label.RequestRecalculation();
            CRawModuleLabel::StartCalculation(&label, exposure, module.m_sCurrentData);
            ASSERT_TRUE(rawtest::WaitFinished(label)) << bSmall << " " << exposure;
            const QImage shown = label.pixmap().toImage();
            const QRgb centre = shown.pixel(shown.width() / 2, shown.height() / 2);
            if (exposure == 0)
                EXPECT_NE(centre, qRgb(0, 0, 0)) << "small " << bSmall;
            else
                EXPECT_EQ(centre, qRgb(0, 0, 0)) << "small " << bSmall;
        }
    }
}

// The window's update order: the view first, then the thumbnails in strip
// order; each finish refreshes and the first busy label wins.
TEST(RawCalculation, OneCalculationAtATimeViewFirst)
{
    CRawModule module(nullptr);
    CExposureSeries series;
    for (int i = 0; i < 3; ++i) rawtest::AddExposure(series, rawtest::PhotoExposure(320, 240));
    Label view(nullptr, false);
    std::vector<std::unique_ptr<Label>> thumbs;
    for (int i = 0; i < 3; ++i) thumbs.push_back(std::make_unique<Label>(nullptr, true));
    std::vector<CRawModuleLabel*> order{&view};
    for (auto& t : thumbs) order.push_back(t.get());
    std::vector<CRawModuleLabel*> started;

    auto update = [&] {
        for (size_t i = 0; i < order.size(); ++i) {
            CRawModuleLabel* l = order[i];
            if (!l->m_bBusy || l->m_bCalculating) continue;
            const bool running = g_RawModuleCalcThread != nullptr;
            CRawModuleLabel::StartCalculation(l, i == 0 ? 0 : int(i) - 1, module.m_sCurrentData);
            if (l->m_bCalculating) {
                EXPECT_FALSE(running);
                started.push_back(l);
            }
        }
    };
    for (CRawModuleLabel* l : order) {
        l->RequestRecalculation();
        QObject::connect(l, &CRawModuleLabel::SigUpdate, l, [&](quint32 f) {
            EXPECT_EQ(f, 4u);
            update();
        });
    }
    update();
    ASSERT_EQ(started.size(), 1u);
    QTRY_VERIFY_WITH_TIMEOUT(started.size() == 4 && g_RawModuleCalcThread == nullptr, 60000);
    EXPECT_EQ(started, order);
    for (CRawModuleLabel* l : order) {
        EXPECT_FALSE(l->m_bBusy);
        EXPECT_EQ(l->m_iShownImage, 2);
    }
    EXPECT_EQ(thumbs[2]->m_iExposureIndex, 2);
    EXPECT_FALSE(module.m_bInputLocked);
}

TEST(RawCalculation, ExposureUpDevelopsABrighterPictureOfARealPhoto)
{
    CRawModule module(nullptr);
    CExposureSeries series;
    rawtest::AddExposure(series, rawtest::PhotoExposure(640, 480));
    SRawModuleData values = module.m_sDefaultData;
    *values.GetFloatValuePtr(SRawModuleData::eEXPOSE_EV) = 0.55f;
    Label view(nullptr, false);
    view.resize(640, 480);
    view.RequestRecalculation();
    CRawModuleLabel::StartCalculation(&view, 0, values);
    ASSERT_TRUE(rawtest::WaitFinished(view));
    ASSERT_FALSE(view.m_Result.IsEmpty());
    EXPECT_NE(view.m_Source.pPixels, view.m_Result.pPixels);
    const size_t n = size_t(640) * 480 * 3;
    EXPECT_GT(Mean(view.m_Result.pPixels, n), Mean(view.m_Source.pPixels, n) * 1.2);
    EXPECT_EQ(view.lastSet.pPixels, view.m_Result.pPixels);
    EXPECT_EQ(view.pixmap().size(), QSize(640, 480));
}

TEST(RawCalculation, DeletingALabelMidCalculationWaitsAndUnlocks)
{
    CRawModule module(nullptr);
    CExposureSeries series;
    rawtest::AddExposure(series, rawtest::PhotoExposure(640, 480));
    {
        Label view(nullptr, false);
        view.RequestRecalculation();
        CRawModuleLabel::StartCalculation(&view, 0, module.m_sDefaultData);
        ASSERT_TRUE(view.m_bCalculating);
    }
    EXPECT_EQ(g_RawModuleCalcThread, nullptr);
    EXPECT_FALSE(module.m_bInputLocked);
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

TEST(RawCalculation, UnallocatableBufferLeavesTheLabelIdle)
{
    CRawModule module(nullptr);
    CExposureSeries series;
    // Sizes whose sample count does not fit the buffer's count.
    rawtest::AddExposure(series, rawtest::BareExposure(60000, 60000, 100, 100));
    Label view(nullptr, false);
    view.RequestRecalculation();
    CRawModuleLabel::StartCalculation(&view, 0, module.m_sDefaultData);
    EXPECT_FALSE(view.m_bBusy);
    EXPECT_FALSE(view.m_bCalculating);
    EXPECT_FALSE(module.m_bInputLocked);
}

// Busy indicator: delay, clockwise steps, ring and the size limit.
TEST(RawLabel, BusyIndicatorAppearsAfterTheDelayAndStepsClockwise)
{
    Label view(nullptr, false);
    view.resize(300, 200);
    view.RequestRecalculation();
    view.OnProgressTimeout();
    EXPECT_FALSE(view.m_bSpinnerShown);
    EXPECT_EQ(view.m_iHighlightedDot, 0);
    view.m_pDelayTimer->stop();
    const int expected[] = {15, 14, 13};
    for (int e : expected) {
        view.OnProgressTimeout();
        EXPECT_TRUE(view.m_bSpinnerShown);
        EXPECT_EQ(view.m_iHighlightedDot, e);
    }
    // The timers keep it moving on their own.
    QTRY_VERIFY_WITH_TIMEOUT(view.m_iHighlightedDot < 13, 5000);
    view.m_bBusy = false;
    const int stopped = view.m_iHighlightedDot;
    view.OnProgressTimeout();
    EXPECT_EQ(view.m_iHighlightedDot, stopped);
}

TEST(RawLabel, IndicatorPaintingFollowsLabelKindProgressAndSize)
{
    const QRgb black = qRgb(0, 0, 0), white = qRgb(255, 255, 255), grey = qRgb(128, 128, 128);
    const struct
    {
        bool small;
        QSize size;
        bool calculating;
        float progress;
        bool dots;
        QRgb at45;   // ring middle, 45 degrees clockwise from 12 o'clock
        QRgb at315;  // ring middle, 315 degrees
    } cases[] = {
        {false, {300, 200}, true, 0.5f, true, white, black},
        {false, {300, 200}, true, 0.9f, true, white, white},
        {false, {300, 200}, true, 0.002f, true, black, black},  // under two degrees: no sector
        {false, {300, 200}, false, 0.5f, true, grey, grey},     // not calculating: no ring
        {true, {300, 200}, true, 0.5f, true, grey, grey},       // thumbnails have no ring
        {false, {89, 200}, true, 0.5f, false, grey, grey},      // 44.5 < R + r = 45
        {false, {90, 200}, true, 0.5f, true, white, black},     // 45: just fits
        {true, {53, 53}, true, 0.5f, false, grey, grey},        // 26.5 < 27
    };
    int n = 0;
    for (const auto& c : cases) {
        ++n;
        Label l(nullptr, c.small);
        l.setStyleSheet("background: rgb(128,128,128)");
        l.resize(c.size);
        l.RequestRecalculation();
        l.m_pDelayTimer->stop();
        l.OnProgressTimeout();  // dot 15 becomes the white one
        l.m_bCalculating = c.calculating;
        MP_UI_ResetProgress();
        MP_UI_SetProgress(c.progress);
        const QImage img = l.grab().toImage();
        const QPointF centre = QRectF(l.contentsRect()).center();
        auto at = [&](double radius, double degreesCcw) {
            const double a = degreesCcw * M_PI / 180.0;
            return img.pixel(QPointF(centre.x() + radius * std::cos(a), centre.y() - radius * std::sin(a)).toPoint());
        };
        const int R = l.IndicatorRadius();
        EXPECT_EQ(at(R, 0.0), c.dots ? black : grey) << n;
        EXPECT_EQ(at(R, 15 * 22.5), c.dots ? white : grey) << n;
        // Clockwise from 12 o'clock by t is 90 - t counter-clockwise.
        const double rm = R - 13;
        EXPECT_EQ(at(rm, 90.0 - 45.0), c.at45) << n;
        EXPECT_EQ(at(rm, 90.0 - 315.0), c.at315) << n;
    }
    MP_UI_ResetProgress();
}

}  // namespace

}  // namespace rawlabel_test
