// Saving a loaded video: every frame is enlarged through the document and
// written by the movie handler; afterwards the document and the engine's
// job state are as before. Also the frame-level rules: the modulo, the
// mirrors at both artefact paths and buffers too short for their frame.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QScrollArea>
#include <QSpinBox>
#include <QTest>
#include <cstring>
#include <iostream>
#include <memory>
#include <sstream>
#include <vector>

#include "document/exposureseries.h"
#include "engine/dispatch/mp_startup.h"
#include "engine/mp_values.h"
#include "gui/foundation/gui_pushbutton.h"
#include "gui/foundation/gui_slider.h"
#include "gui/foundation/hdrslider.h"
#include "gui/foundation/helper.h"
#include "gui/foundation/helper_buffers.h"
#include "gui/foundation/modalseam.h"
#include "gui/foundation/runtimestate.h"
#include "gui/mainwindow/hdrmainwindow.h"
#include "gui/postprocessing/postprocessingdocks.h"
#include "gui/video/timelinelabel.h"
#include "gui/video/videodockwidget.h"
#include "tests/common/gui_test_util.h"
#include "tests/common/test_util.h"
#include "video/moviehandling.h"
#include "video/moviehost.h"
#include "tests/common/quiet_stdout.h"

namespace window_videojob_test {

namespace {

using Quiet = testutil::QuietStdout;

bool RunFFmpeg(const QStringList& args)
{
    QProcess p;
    p.start(QStringLiteral("ffmpeg"), QStringList{"-nostdin", "-y", "-v", "error"} + args);
    return p.waitForFinished(testutil::kPatienceMs) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
}

// "width,height,frames" of the first video stream, empty when ffprobe fails.
QString ProbeVideo(const QString& path)
{
    QProcess p;
    p.start(QStringLiteral("ffprobe"), {"-v", "error", "-count_frames", "-select_streams", "v:0", "-show_entries",
                                        "stream=width,height,nb_read_frames", "-of", "csv=p=0", path});
    if (!p.waitForFinished(testutil::kPatienceMs) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0)
        return QString();
    return QString::fromUtf8(p.readAllStandardOutput()).trimmed();
}

// What keeps the enlargement panel from being usable, empty when nothing
// does: the dock's area fills the dock, and the zoom field, both size fields
// and the start button lie inside it at a usable size (scrolled to, as a
// user would).
QString PanelFault(HDRPostProcessingDockWidget* dock)
{
    if (!dock->isVisible()) return QStringLiteral("the dock is hidden");
    const QWidget* area = dock->widget();
    if (area->width() < dock->width() - 20 || area->height() < 300)
        return QStringLiteral("the panel's area is %1 x %2 in a dock %3 wide")
            .arg(area->width())
            .arg(area->height())
            .arg(dock->width());
    const struct
    {
        QWidget* w;
        const char* name;
        int minWidth, minHeight;
    } controls[] = {
        {dock->m_pSRZoomSlider->GetSpinBox(), "zoom field", 30, 14},
        {dock->m_pSRDestWidthSpinBox, "width field", 60, 18},
        {dock->m_pSRDestHeightSpinBox, "height field", 60, 18},
        {dock->m_pSRSaveButton, "start button", 60, 18},
    };
    for (const auto& c : controls) {
        dock->m_pScrollArea->ensureWidgetVisible(c.w);
        const QString name = QString::fromLatin1(c.name);
        if (!c.w->isVisible()) return name + QStringLiteral(" hidden");
        if (c.w->width() < c.minWidth || c.w->height() < c.minHeight)
            return name + QStringLiteral(" is %1 x %2").arg(c.w->width()).arg(c.w->height());
        const QRect seen = c.w->visibleRegion().boundingRect();
        if (seen.size() != c.w->size())
            return name + QStringLiteral(" is %1 x %2, seen %3 x %4")
                              .arg(c.w->width())
                              .arg(c.w->height())
                              .arg(seen.width())
                              .arg(seen.height());
    }
    return QString();
}

// The panel as the user sees it once the window has laid out what the last
// step changed (the layouts and the wrapping rows take several passes).
void ExpectPanelShown(HDRPostProcessingDockWidget* dock, const char* step)
{
    SCOPED_TRACE(step);
    QString fault;
    const bool bUsable = QTest::qWaitFor(
        [&] {
            fault = PanelFault(dock);
            return fault.isEmpty();
        },
        testutil::kPatienceMs);
    EXPECT_TRUE(bUsable) << fault.toStdString();
}

// What the video dock shows of the loaded clip: name, size, length, rate.
void ExpectDockDescribes(CVideoDockWidget* dock, const QString& name, int w, int h, int ms, int fps)
{
    auto dockText = [](const char* key) { return QCoreApplication::translate("CVideoDockWidget", key); };
    EXPECT_EQ(dock->windowTitle(), HDRMainWindow::tr("Videoeinstellungen") + " - " + name);
    EXPECT_EQ(dock->m_pResolutionLabel->text(), dockText("Auflösung: %1 x %2 px").arg(w).arg(h));
    EXPECT_EQ(dock->m_pLengthLabel->text(), dockText("Länge: %1").arg(Helper::MSecsToTimeText(ms)));
    EXPECT_EQ(dock->m_pRangeMaxLabel->text(), dockText("Ende: %1").arg(Helper::MSecsToTimeText(ms)));
    EXPECT_DOUBLE_EQ(dock->m_pFPSSpinBox->value(), double(fps));
    EXPECT_EQ(dock->m_iFPS, fps);
}

class VideoJobTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        MP_UI_Init("", 2, 1920, 1080);
        m_strOldCurrent = QDir::currentPath();
        QDir::setCurrent(QStringLiteral(BRIVEX_BIN_DIR));
        QDir().mkpath(Helper::GetUserFolder());
        MP_UI_SetAskDiscardWork(0);
        CRuntimeState::instance()->m_bPreviewMode = false;
        m_previousModalMode =
            GUI::SetModalAnswerMode([this](const GUI::SModalRequest& r) { m_unanswered << r.m_strCaption; });
        m_strDir = QString::fromStdString(testutil::MakeTempDir("videojob"));
        m_strClip = m_strDir + "/clip.mp4";
        ASSERT_TRUE(RunFFmpeg({"-f", "lavfi", "-i", "testsrc=size=160x120:rate=10:duration=2", "-pix_fmt",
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
        ASSERT_NE(Master(), nullptr);
        m_pDock = m_pWindow->m_pVideoDock;
        ASSERT_NE(m_pDock, nullptr);
    }
    void TearDown() override
    {
        GUI::ClearModalAnswers();
        GUI::SetModalAnswerMode(std::move(m_previousModalMode));
        {
            Quiet quiet;
            m_pWindow.reset();
        }
        CRuntimeState::instance()->m_bPreviewMode = true;
        QDir::setCurrent(m_strOldCurrent);
        MP_UI_Exit();
    }
    CExposure* Master() const { return m_pWindow->m_pExposureSeries->m_pMaster; }
    void TypeDestinationWidth(int iWidth)
    {
        HDRPostProcessingDockWidget* pp = m_pWindow->m_pPostProcessingDockWidget;
        ASSERT_NE(pp, nullptr);
        auto* box = pp->m_pSRDestWidthSpinBox;
        box->setFocus();
        box->selectAll();
        QTest::keyClicks(box, QString::number(iWidth));
        QTest::keyClick(box, Qt::Key_Return);
        ASSERT_EQ(box->value(), iWidth);
    }
    void AnswerSaveDialog(const QString& path)
    {
        GUI::PushModalAnswer([this, path](GUI::SModalRequest& r) {
            m_strCaption = r.m_strCaption;
            r.m_strResult = path;
        });
    }
    void ClickSave()
    {
        ASSERT_TRUE(m_pDock->m_pSaveButton->isEnabled());
        Quiet quiet;
        QTest::mouseClick(m_pDock->m_pSaveButton, Qt::LeftButton);
    }
    QString Extension() const
    {
        return CMovieHandling::GetDstFileExtension(CMovieHandling::SJob(m_pDock->m_SrcDesc, m_pDock->m_DstDesc));
    }

    std::unique_ptr<HDRMainWindow> m_pWindow;
    CVideoDockWidget* m_pDock = nullptr;
    QString m_strOldCurrent, m_strDir, m_strClip, m_strCaption;
    QStringList m_unanswered;
    GUI::UnansweredHandler m_previousModalMode;
};

TEST_F(VideoJobTest, SavedVideoIsEnlargedAndTheDocumentComesBack)
{
    TypeDestinationWidth(320);
    const int w = Master()->m_iWidth, h = Master()->m_iHeight;
    ASSERT_EQ(w, 160);
    ASSERT_NE(Master()->m_pBuffer, nullptr);
    // An edited frame: 16-bit values that an 8-bit copy could not give back.
    for (int i = 0; i < w * h * 3; ++i) Master()->m_pBuffer[i] = quint16(1000 + (i * 37) % 60000);
    const std::vector<quint16> before(Master()->m_pBuffer, Master()->m_pBuffer + w * h * 3);
    MP_UI_SetLogOutput(1);
    MP_UI_SetFrameNr(7);
    const int lockBefore = MP_UI_GetBufferLock();

    AnswerSaveDialog(m_strDir + "/out." + Extension());
    ClickSave();

    EXPECT_EQ(m_strCaption, HDRMainWindow::tr("Video speichern"));
    EXPECT_TRUE(m_unanswered.isEmpty()) << m_unanswered.join(", ").toStdString();
    EXPECT_EQ(ProbeVideo(m_strDir + "/out." + Extension()), QStringLiteral("320,240,20"));
    EXPECT_EQ(m_pWindow->m_iVideoFrameCounter, 20);
    ASSERT_EQ(Master()->m_iWidth, w);
    EXPECT_EQ(std::vector<quint16>(Master()->m_pBuffer, Master()->m_pBuffer + w * h * 3), before);
    EXPECT_EQ(MP_UI_GetBufferLock(), lockBefore);
    EXPECT_EQ(MP_UI_GetLogOutput(), 1);
    EXPECT_EQ(MP_UI_GetFrameNr(), 7);
    EXPECT_TRUE(m_pWindow->isEnabled());
    MP_UI_SetLogOutput(0);
}

TEST_F(VideoJobTest, SourceAsDestinationGetsANumberAndCancelWritesNothing)
{
    TypeDestinationWidth(160);
    // Cancelled: nothing written, the pressed button is released.
    const QStringList filesBefore = QDir(m_strDir).entryList(QDir::Files);
    AnswerSaveDialog(QString());
    m_pDock->m_pSaveButton->setDown(true);
    {
        Quiet quiet;
        m_pWindow->saveVideo();
    }
    EXPECT_FALSE(m_pDock->m_pSaveButton->isDown());
    EXPECT_EQ(QDir(m_strDir).entryList(QDir::Files), filesBefore);

    // The source itself is never overwritten.
    const QByteArray source = [this] {
        QFile f(m_strClip);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }();
    const QString ext = Extension();
    const QString strSource = m_strDir + "/clip." + ext;
    if (strSource != m_strClip) QFile::copy(m_strClip, strSource);
    m_pDock->m_SrcDesc.m_strPath = strSource;
    m_pWindow->m_strVideoFilePath = strSource;
    AnswerSaveDialog(strSource);
    ClickSave();
    EXPECT_EQ(ProbeVideo(m_strDir + "/clip 2." + ext), QStringLiteral("160,120,20"));
    QFile f(m_strClip);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), source);
}

TEST_F(VideoJobTest, TheEnlargementPanelStaysUsableAfterLoadingAndSavingAVideo)
{
    HDRPostProcessingDockWidget* panel = m_pWindow->m_pPostProcessingDockWidget;
    ExpectPanelShown(panel, "first video loaded");
    // Another video the way a user opens one: the menu entry and its dialog.
    QString caption;
    GUI::PushModalAnswer([&](GUI::SModalRequest& r) {
        caption = r.m_strCaption;
        r.m_strResult = m_strClip;
    });
    {
        Quiet quiet;
        m_pWindow->loadVideoAct->trigger();
    }
    EXPECT_EQ(caption, HDRMainWindow::tr("Video laden"));
    EXPECT_EQ(GUI::PendingModalAnswers(), 0);
    ExpectPanelShown(panel, "video loaded from the menu");
    testutil::SaveScreen(m_pWindow.get(), "video_panel_loaded");
    ExpectDockDescribes(m_pDock, "clip.mp4", 160, 120, 2000, 10);

    TypeDestinationWidth(320);
    AnswerSaveDialog(m_strDir + "/panel." + Extension());
    ClickSave();
    EXPECT_EQ(ProbeVideo(m_strDir + "/panel." + Extension()), QStringLiteral("320,240,20"));
    ExpectPanelShown(panel, "video saved");
    testutil::SaveScreen(m_pWindow.get(), "video_panel_saved");
    EXPECT_TRUE(m_unanswered.isEmpty()) << m_unanswered.join(", ").toStdString();
}

// The dock may already be on screen when a video is opened (a restored
// layout shows it with no video); opening one through the menu must still
// fill it with that video's name, size, length and rate.
TEST_F(VideoJobTest, ADockAlreadyShownDescribesTheVideoOpenedFromTheMenu)
{
    {
        Quiet quiet;
        ASSERT_TRUE(m_pWindow->newProject());
    }
    ASSERT_EQ(m_pWindow->m_pExposureSeries, nullptr);
    ASSERT_FALSE(m_pDock->isVisible());
    m_pWindow->ShowVideoDock(true);
    ASSERT_TRUE(m_pDock->isVisible());

    const QString other = m_strDir + "/other clip.mp4";
    ASSERT_TRUE(RunFFmpeg({"-f", "lavfi", "-i", "testsrc=size=192x108:rate=25:duration=3", "-pix_fmt", "yuv420p",
                           other}));
    GUI::PushModalAnswer([&](GUI::SModalRequest& r) { r.m_strResult = other; });
    {
        Quiet quiet;
        m_pWindow->loadVideoAct->trigger();
    }
    EXPECT_EQ(GUI::PendingModalAnswers(), 0);
    // The load fills the dock before it returns.
    ASSERT_TRUE(m_pDock->isVisible());
    ExpectDockDescribes(m_pDock, "other clip.mp4", 192, 108, 3000, 25);
    EXPECT_TRUE(m_pDock->m_pTimeline->AreActiveImagesLoaded());
    // The picture after the layouts the load asked for.
    QCoreApplication::sendPostedEvents();
    testutil::SaveScreen(m_pWindow.get(), "video_dock_shown_before_loading");
}

// Forwards everything to the window's host and keeps a checksum of every
// finished frame as it goes to the encoder.
class ChecksumHost : public IMovieHost
{
public:
    explicit ChecksumHost(IMovieHost* pInner) : m_pInner(pInner) {}
    QString GetProgramID() const override { return m_pInner->GetProgramID(); }
    QSize NormalizeVideoResolution(const QSize& s) const override { return m_pInner->NormalizeVideoResolution(s); }
    void OnVideoFrame(Helper::CRGB24Buffer& src, Helper::CRGB24Buffer& dst) override
    {
        m_pInner->OnVideoFrame(src, dst);
        quint64 h = 1469598103934665603ull;  // FNV-1a
        for (quint64 i = 0; i < dst.m_uiSize; ++i) h = (h ^ dst.GetData()[i]) * 1099511628211ull;
        m_Sums.push_back(h);
    }
    QWidget* QuestionParent() const override { return m_pInner->QuestionParent(); }
    QWidget* LockedWindow() const override { return m_pInner->LockedWindow(); }
    IMovieHost* m_pInner;
    std::vector<quint64> m_Sums;
};

// Frame for frame the bytes the window's frame work handed to the encoder
// before patch memory was kept across frames and the frame loop overlapped
// decoding and encoding; each frame depends on the ones before it (the
// patch cache, the first-frame tables).
TEST_F(VideoJobTest, EnlargedFramesStayAsTheyWere)
{
    TypeDestinationWidth(320);
    ChecksumHost host(Video::MovieHost());
    Video::SetMovieHost(&host);
    AnswerSaveDialog(m_strDir + "/out." + Extension());
    ClickSave();
    Video::SetMovieHost(host.m_pInner);
    EXPECT_EQ(ProbeVideo(m_strDir + "/out." + Extension()), QStringLiteral("320,240,20"));
    const std::vector<quint64> sums = {
        0xd650a9cfde2b2c82, 0x3faa44f08c2833cc, 0x42ac088865f09888, 0x83a5c11dfbd9050f, 0xab24a1f5c8fcb192,
        0x2f05ea20e261c412, 0xecdb5119a0697165, 0x237107879b6c5700, 0x8ec84d0fc004b24b, 0x48d1ee4fcd44eb33,
        0xafe071d4f4708d68, 0x7ab57d19a928c765, 0xe34248e927e2fd73, 0x4a5f782caece88fe, 0x2fec6ee2c4869907,
        0xb9dd5ae8adbbf5b0, 0xf0f68f8952c7c918, 0xf332618e23f4c941, 0x68afdebe2291739f, 0xbc5a319be8469c4a};
    ASSERT_EQ(host.m_Sums.size(), sums.size());
    for (size_t i = 0; i < sums.size(); ++i) EXPECT_EQ(host.m_Sums[i], sums[i]) << "frame " << i;
}

// Bright top-left quadrant in, mirrored as the flips say.
TEST_F(VideoJobTest, FrameRules)
{
    // The modulo.
    struct SSize
    {
        QSize m_In, m_Out;
    };
    ASSERT_EQ(MP_UI_GetVideoResolutionModulo(), 2);
    for (const SSize& c : {SSize{{321, 241}, {320, 240}}, SSize{{320, 240}, {320, 240}}, SSize{{1, 3}, {2, 2}}})
        EXPECT_EQ(HDRMainWindow::NormalizeVideoResolution(c.m_In), c.m_Out) << c.m_In.width() << "x" << c.m_In.height();

    // The mirrors: during the conversion at level 0, after the de-noise at
    // level 2; the same orientation either way.
    const int w = Master()->m_iWidth, h = Master()->m_iHeight;
    std::vector<quint8> frame(size_t(w) * h * 3, 40);
    for (int y = 0; y < h / 2; ++y)
        for (int x = 0; x < w / 2; ++x) std::memset(&frame[(size_t(y) * w + x) * 3], 230, 3);
    auto quadrant = [&](int q) {
        const int x0 = (q % 2) * w / 2, y0 = (q / 2) * h / 2;
        double sum = 0.0;
        for (int y = y0 + 2; y < y0 + h / 2 - 2; ++y)
            for (int x = x0 + 2; x < x0 + w / 2 - 2; ++x) sum += Master()->CurrentBuffer()[(size_t(y) * w + x) * 3 + 1] >> 8;
        return sum / double((w / 2 - 4) * (h / 2 - 4));
    };
    struct SCase
    {
        bool m_bFlipX, m_bFlipY;
        int m_iBright;
    };
    for (int level : {0, 2}) {
        for (const SCase& c : {SCase{false, false, 0}, SCase{true, false, 1}, SCase{false, true, 2}, SCase{true, true, 3}}) {
            SCOPED_TRACE(testing::Message() << "level " << level << " flips " << c.m_bFlipX << c.m_bFlipY);
            m_pDock->m_DstDesc.m_eArtefact = CMovieHandling::SDstDesc::EArtefact(level);
            m_pDock->m_DstDesc.m_bFlipX = c.m_bFlipX;
            m_pDock->m_DstDesc.m_bFlipY = c.m_bFlipY;
            {
                Quiet quiet;
                m_pWindow->ProcessVideoFrame(frame.data(), w, h, nullptr, 0, 0);
            }
            for (int q = 0; q < 4; ++q) {
                if (q == c.m_iBright)
                    EXPECT_GT(quadrant(q), 200.0) << "quadrant " << q;
                else
                    EXPECT_LT(quadrant(q), 70.0) << "quadrant " << q;
            }
        }
    }

    // A buffer shorter than its frame is not processed.
    const std::vector<quint16> kept(Master()->m_pBuffer, Master()->m_pBuffer + size_t(w) * h * 3);
    const int counter = m_pWindow->m_iVideoFrameCounter;
    Helper::CRGB24Buffer src, dst;
    src.Create(QSize(w, h / 2), Helper::eCP_ON_CREATE);
    dst.Create(QSize(w, h), Helper::eCP_ON_CREATE);
    src.m_Size = QSize(w, h);
    m_pWindow->OnVideoFrame(src, dst);
    EXPECT_EQ(m_pWindow->m_iVideoFrameCounter, counter);
    EXPECT_EQ(std::vector<quint16>(Master()->m_pBuffer, Master()->m_pBuffer + size_t(w) * h * 3), kept);
}

}  // namespace

}  // namespace window_videojob_test
