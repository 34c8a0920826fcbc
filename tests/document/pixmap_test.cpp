// Pixmaps, weight maps and histograms of exposures, rendered through the
// shared display buffer.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFile>
#include <QImage>
#include <QTest>

#include <atomic>
#include <cstring>
#include <thread>

#include "document/docservices.h"
#include "gui/foundation/runtimestate.h"
#include "document/exposure.h"
#include "engine/imaging/mp_luminance.h"
#include "engine/mp_powtables.h"
#include "engine/dispatch/mp_startup.h"
#include "tests/common/gui_test_util.h"
#include "tests/common/test_util.h"
#include "tests/document/doc_test_util.h"

namespace pixmap_test {

namespace {

class Pixmaps : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { MP_UI_Init("", 4, 1920, 1080); }
    void TearDown() override { CRuntimeState::instance()->m_bPreviewMode = false; }

    // Full buffer green, preview buffer red.
    static void TwoColours(CExposure& e, int w, int h, int pw, int ph)
    {
        doctest::SetUpExposure(e, w, h, pw, ph);
        doctest::Fill(e.m_pBuffer, int64_t(w) * h, 0, 0xFF00, 0);
        doctest::Fill(e.m_pPreviewBuffer, int64_t(pw) * ph, 0xFF00, 0, 0);
    }
};

TEST_F(Pixmaps, RequestsAreFittedToTheImage)
{
    struct Case
    {
        int iw, ih, w, h, ow, oh;
        bool requested;
    };
    const Case cases[] = {
        {4000, 3000, 100, 100, 100, 75, true}, {3000, 4000, 100, 100, 75, 100, true},
        {640, 480, 0, 0, 640, 480, false},     {640, 480, 800, 100, 640, 480, true},
        {640, 480, 320, 600, 640, 480, true},  {640, 480, 320, 240, 320, 240, true},
    };
    for (const Case& c : cases) {
        int w = c.w, h = c.h;
        EXPECT_EQ(FitSizeKeepAspect(w, h, c.iw, c.ih), c.requested);
        EXPECT_EQ(w, c.ow) << c.iw << "x" << c.ih << " " << c.w << "x" << c.h;
        EXPECT_EQ(h, c.oh) << c.iw << "x" << c.ih << " " << c.w << "x" << c.h;
    }
    for (const Case& c : {cases[0], cases[1]}) {
        CExposure e;
        TwoColours(e, c.iw, c.ih, c.iw / 10, c.ih / 10);
        const QPixmap p = e.GetPixmap(100, 100);
        EXPECT_EQ(p.width(), c.ow);
        EXPECT_EQ(p.height(), c.oh);
        EXPECT_EQ(p.toImage().pixel(10, 10), qRgb(0, 255, 0));
    }
}

TEST_F(Pixmaps, UnrequestedSizeMeasuresTheBorderColour)
{
    CExposure e;
    TwoColours(e, 120, 90, 40, 30);
    doctest::Fill(e.m_pBuffer, 120 * 90, 0x1000, 0x2000, 0x3000);
    IExposure::s_ucBorderRed = IExposure::s_ucBorderGreen = IExposure::s_ucBorderBlue = 0;
    const QPixmap p = e.GetPixmap(0, 0);
    EXPECT_EQ(p.size(), QSize(120, 90));
    EXPECT_EQ(IExposure::s_ucBorderRed, 0x10);
    EXPECT_EQ(IExposure::s_ucBorderGreen, 0x20);
    EXPECT_EQ(IExposure::s_ucBorderBlue, 0x30);

    // A requested size leaves it alone.
    IExposure::s_ucBorderRed = 1;
    e.GetPixmap(60, 45);
    EXPECT_EQ(IExposure::s_ucBorderRed, 1);
}

TEST_F(Pixmaps, SmallRequestsUseThePreviewBuffer)
{
    CExposure e;
    TwoColours(e, 400, 300, 40, 30);
    const QImage small = e.GetPixmap(20, 15).toImage();
    EXPECT_EQ(small.size(), QSize(20, 15));
    EXPECT_EQ(small.pixel(5, 5), qRgb(255, 0, 0));
    const QImage large = e.GetPixmap(200, 150).toImage();
    EXPECT_EQ(large.pixel(5, 5), qRgb(0, 255, 0));

    // In preview-size mode the image is the preview.
    CRuntimeState::instance()->m_bPreviewMode = true;
    const QImage mode = e.GetPixmap(0, 0).toImage();
    EXPECT_EQ(mode.size(), QSize(40, 30));
    EXPECT_EQ(mode.pixel(5, 5), qRgb(255, 0, 0));
}

TEST_F(Pixmaps, HistogramSizes)
{
    CExposure e;
    TwoColours(e, 300, 200, 60, 40);
    struct Case
    {
        int w, h;
        QSize size;
    };
    const Case cases[] = {{-1, -1, {300, 200}}, {16, 16, {16, 16}}, {500, 120, {300, 120}}, {64, 48, {64, 48}}};
    for (const Case& c : cases) {
        IExposure::s_ucBorderRed = 0;
        const QPixmap p = e.GetHistogramPixmap(c.w, c.h, true, true, true, true, false);
        EXPECT_EQ(p.size(), c.size) << c.w << "x" << c.h;
        EXPECT_EQ(IExposure::s_ucBorderRed, 46);
    }
    // 16 x 16 comes from the 60 x 40 preview: the same as rendering that buffer.
    const QImage fromPreview = e.GetHistogramPixmap(16, 16, true, true, true, true, false).toImage();
    const QImage direct =
        RenderHistogramPixmap(e.m_pPreviewBuffer, 60, 40, 16, 16, true, true, true, true, false).toImage();
    EXPECT_EQ(fromPreview, direct);
}

TEST_F(Pixmaps, LargerExposureRendersAfterASmallerOne)
{
    CExposure small;
    TwoColours(small, 32, 32, 16, 16);
    small.GetPixmap(0, 0);
    CExposure large;
    TwoColours(large, 900, 700, 90, 70);
    const QImage img = large.GetPixmap(0, 0).toImage();
    ASSERT_EQ(img.size(), QSize(900, 700));
    EXPECT_EQ(img.pixel(899, 699), qRgb(0, 255, 0));
    // Any buffer through the renderer, larger than every exposure.
    std::vector<uint16_t> big(size_t(1000) * 800 * 3, 0xFFFF);
    const QImage any = IExposure::BufferToPixmap(big.data(), 1000, 800, 1000, 800).toImage();
    EXPECT_EQ(any.pixel(999, 799), qRgb(255, 255, 255));
}

TEST_F(Pixmaps, RendersAreAlsoServedToWorkerThreads)
{
    CExposure e;
    TwoColours(e, 64, 48, 32, 24);
    QSize fromWorker;
    std::atomic<bool> done{false};
    std::thread worker([&] {
        fromWorker = e.GetPixmap(32, 24).size();
        done = true;
    });
    // The worker's render is made on this thread, in its event loop.
    ASSERT_TRUE(QTest::qWaitFor([&done] { return done.load(); }, testutil::kPatienceMs));
    worker.join();
    EXPECT_EQ(fromWorker, QSize(32, 24));
}

TEST_F(Pixmaps, PhotoPixmapHistogramAndWeightMap)
{
    FIBITMAP* photo = FreeImage_Load(FIF_JPEG, QFile::encodeName(doctest::PhotoPath()).constData(), 0);
    ASSERT_NE(photo, nullptr);
    CExposure e;
    ASSERT_TRUE(e.LoadFromFile(doctest::PhotoPath(), photo));
    ASSERT_TRUE(e.Prepare(photo, -1.0f));
    MP_MT_CalcSignedPowLUT(1.0f);  // the merge's correction curve
    // A weight ramp from left to right, with a painted correction band.
    for (int y = 0; y < e.m_iHeight; ++y)
        for (int x = 0; x < e.m_iWidth; ++x)
            e.m_pWeightMap[int64_t(y) * e.m_iWidth + x] = uint16_t(int64_t(x) * 40000 / e.m_iWidth);
    for (int y = e.m_iHeight / 3; y < e.m_iHeight / 2; ++y)
        for (int x = 0; x < e.m_iWidth; ++x) e.m_pMWMap[int64_t(y) * e.m_iWidth + x] = 20000;

    const QImage pixmap = e.GetPixmap(480, 480).toImage();
    const QImage histogram = e.GetHistogramPixmap(320, 200, true, true, true, true, false).toImage();
    const QImage weights = e.GetWeightMapPixmap(480, 480).toImage();
    EXPECT_EQ(pixmap.width(), 480);
    EXPECT_EQ(weights.size(), pixmap.size());
    EXPECT_EQ(histogram.size(), QSize(320, 200));
    EXPECT_FALSE(testutil::SaveScreen(pixmap, "exposure_pixmap").isEmpty());
    EXPECT_FALSE(testutil::SaveScreen(histogram, "exposure_histogram").isEmpty());
    EXPECT_FALSE(testutil::SaveScreen(weights, "exposure_weightmap").isEmpty());
    // The painted band shows brighter than the rows above it; the ramp rises.
    const int band = weights.height() * 5 / 12;
    const int above = weights.height() / 6;
    EXPECT_GT(qGray(weights.pixel(weights.width() / 2, band)), qGray(weights.pixel(weights.width() / 2, above)));
    EXPECT_GT(qGray(weights.pixel(weights.width() - 1, above)), qGray(weights.pixel(0, above)) + 100);
}

}  // namespace

}  // namespace pixmap_test
