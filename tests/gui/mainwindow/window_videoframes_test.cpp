// Single video frames in the document: the dock's position shows its frame
// in the master exposure, mirrored as the flips say at every artefact level,
// and exposed like the master.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QTest>
#include <cmath>
#include <iostream>
#include <memory>
#include <sstream>
#include <vector>

#include "document/exposureseries.h"
#include "engine/dispatch/mp_startup.h"
#include "engine/mp_values.h"
#include "gui/foundation/gui_pushbutton.h"
#include "gui/foundation/helper.h"
#include "gui/mainwindow/hdrmainwindow.h"
#include "gui/video/timelinelabel.h"
#include "gui/video/videodockwidget.h"
#include "tests/common/test_util.h"
#include "tests/common/quiet_stdout.h"

namespace window_videoframes_test {

namespace {

using Quiet = testutil::QuietStdout;

bool RunFFmpeg(const QStringList& args)
{
    QProcess p;
    p.start(QStringLiteral("ffmpeg"), QStringList{"-nostdin", "-y", "-v", "error"} + args);
    return p.waitForFinished(testutil::kPatienceMs) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
}

// Mean 8-bit difference between the RGB48 picture and the image.
double MeanDifference(const quint16* p, const QImage& image)
{
    double sum = 0.0;
    const QImage rgb = image.convertToFormat(QImage::Format_RGB888);
    for (int y = 0; y < rgb.height(); ++y)
        for (int x = 0; x < rgb.width(); ++x) {
            const QRgb c = rgb.pixel(x, y);
            const quint16* q = p + (size_t(y) * rgb.width() + x) * 3;
            sum += std::abs(qRed(c) - (q[0] >> 8)) + std::abs(qGreen(c) - (q[1] >> 8)) +
                   std::abs(qBlue(c) - (q[2] >> 8));
        }
    return sum / (3.0 * rgb.width() * rgb.height());
}

// Mean 8-bit value of a quadrant (0 top left, 1 top right, 2 bottom left, 3 bottom right).
double Quadrant(const quint16* p, int w, int h, int q)
{
    const int x0 = (q % 2) * w / 2, y0 = (q / 2) * h / 2;
    double sum = 0.0;
    for (int y = y0 + 2; y < y0 + h / 2 - 2; ++y)
        for (int x = x0 + 2; x < x0 + w / 2 - 2; ++x) sum += p[(size_t(y) * w + x) * 3 + 1] >> 8;
    return sum / double((w / 2 - 4) * (h / 2 - 4));
}

class VideoFrameTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        MP_UI_Init("", 2, 1920, 1080);
        m_strOldCurrent = QDir::currentPath();
        QDir::setCurrent(QStringLiteral(BRIVEX_BIN_DIR));
        QDir().mkpath(Helper::GetUserFolder());
        MP_UI_SetAskDiscardWork(0);
        m_strDir = QString::fromStdString(testutil::MakeTempDir("videoframes"));
        m_strClip = m_strDir + "/clip.mp4";
        ASSERT_TRUE(RunFFmpeg({"-f", "lavfi", "-i", "testsrc=size=128x96:rate=10:duration=2", "-pix_fmt",
                               "yuv420p", m_strClip}));
        {
            Quiet quiet;
            m_pWindow = std::make_unique<HDRMainWindow>(-1, QString(), QStringLiteral("Linux (x64 Client)"));
        }
        m_pWindow->resize(1400, 800);
        m_pWindow->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(m_pWindow.get(), testutil::kPatienceMs));
        {
            Quiet quiet;
            m_pWindow->loadVideo(m_strClip, false);
        }
        ASSERT_NE(m_pWindow->m_pExposureSeries, nullptr);
        ASSERT_NE(m_pWindow->m_pExposureSeries->m_pMaster, nullptr);
    }
    void TearDown() override
    {
        {
            Quiet quiet;
            m_pWindow.reset();
        }
        QDir::setCurrent(m_strOldCurrent);
        MP_UI_Exit();
    }
    CExposure* Master() const { return m_pWindow->m_pExposureSeries->m_pMaster; }

    std::unique_ptr<HDRMainWindow> m_pWindow;
    QString m_strOldCurrent;
    QString m_strDir;
    QString m_strClip;
};

TEST_F(VideoFrameTest, DockPositionShowsItsFrameInTheMaster)
{
    CVideoDockWidget* dock = m_pWindow->m_pVideoDock;
    ASSERT_TRUE(dock->isVisible());
    const QString ref = m_strDir + "/ref.png";
    ASSERT_TRUE(RunFFmpeg({"-i", m_strClip, "-ss", "1", "-frames:v", "1", ref}));
    const QImage frame(ref);
    ASSERT_EQ(frame.size(), QSize(128, 96));
    const double before = MeanDifference(Master()->m_pBuffer, frame);
    {
        Quiet quiet;
        QTest::mouseClick(dock->m_pPosCenterButton, Qt::LeftButton);
    }
    EXPECT_FLOAT_EQ(dock->m_pTimeline->m_fXPosRel, 0.5f);
    // The dock's frame is a JPEG: close to the reference, far from the first frame.
    const double after = MeanDifference(Master()->m_pBuffer, frame);
    EXPECT_LT(after, 8.0);
    EXPECT_LT(after * 2.0, before) << "before " << before << ", after " << after;
    EXPECT_TRUE(m_pWindow->isEnabled());
    EXPECT_EQ(MP_UI_GetFrameNr(), 10);
}

TEST_F(VideoFrameTest, FlipsMirrorAtEveryArtefactLevel)
{
    const int w = m_pWindow->m_pExposureSeries->m_iWidth, h = m_pWindow->m_pExposureSeries->m_iHeight;
    QImage picture(w, h, QImage::Format_RGB888);
    picture.fill(QColor(40, 40, 40));
    for (int y = 0; y < h / 2; ++y)
        for (int x = 0; x < w / 2; ++x) picture.setPixelColor(x, y, QColor(230, 230, 230));
    const QString png = m_strDir + "/corner.png";
    ASSERT_TRUE(picture.save(png));
    struct SCase
    {
        bool m_bFlipX, m_bFlipY;
        int m_iBright;
    };
    const SCase flips[] = {{false, false, 0}, {true, false, 1}, {false, true, 2}, {true, true, 3}};
    for (int level : {0, 2}) {
        for (const SCase& c : flips) {
            SCOPED_TRACE(testing::Message() << "level " << level << " flips " << c.m_bFlipX << c.m_bFlipY);
            {
                Quiet quiet;
                m_pWindow->LoadVideoFrameAsImage(png, c.m_bFlipX, c.m_bFlipY, level);
            }
            for (int q = 0; q < 4; ++q) {
                const double v = Quadrant(Master()->m_pBuffer, w, h, q);
                if (q == c.m_iBright)
                    EXPECT_GT(v, 200.0) << "quadrant " << q;
                else
                    EXPECT_LT(v, 70.0) << "quadrant " << q;
            }
        }
    }
}

TEST_F(VideoFrameTest, MasterExposureReexposesNewFrames)
{
    const int w = 32, h = 24;
    const std::vector<uint16_t> original = testutil::MakeRGB48(w, h, 7);
    auto mean = [](const std::vector<uint16_t>& v) {
        double s = 0.0;
        for (uint16_t x : v) s += x;
        return s / double(v.size());
    };
    struct SCase
    {
        float m_fValue;
        int m_iDirection;  // 0 unchanged, 1 brighter
    };
    for (const SCase& c : {SCase{0.5f, 0}, SCase{0.5009f, 0}, SCase{0.4992f, 0}, SCase{0.7f, 1}}) {
        SCOPED_TRACE(c.m_fValue);
        Master()->m_fExposureValue = c.m_fValue;
        std::vector<uint16_t> frame = original;
        m_pWindow->ApplyMasterExposureToFrame(w, h, frame.data());
        if (c.m_iDirection == 0)
            EXPECT_EQ(frame, original);
        else
            EXPECT_GT(mean(frame), mean(original) * 1.05);
    }
    // No picture or no size: nothing happens.
    Master()->m_fExposureValue = 0.7f;
    std::vector<uint16_t> frame = original;
    m_pWindow->ApplyMasterExposureToFrame(0, h, frame.data());
    m_pWindow->ApplyMasterExposureToFrame(w, h, nullptr);
    EXPECT_EQ(frame, original);
    Master()->m_fExposureValue = 0.5f;
}

}  // namespace

}  // namespace window_videoframes_test
