// The video dock on a real clip: controls, steps, enabling, settings that
// invalidate a result, project round trips, the timeline with its
// thumbnails, drags and typed times, and a running job left alone.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMetaType>
#include <QProcess>
#include <QUrl>
#include <QSettings>
#include <QSignalSpy>
#include <QTest>
#include <algorithm>
#include <cmath>
#include <iterator>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <memory>
#include <sstream>
#include <string>
#include <unistd.h>

#include "engine/dispatch/mp_startup.h"
#include "gui/foundation/gui_combobox.h"
#include "gui/foundation/gui_pushbutton.h"
#include "gui/foundation/gui_slider.h"
#include "gui/foundation/helper_buffers.h"
#include "gui/options/hdroptionswindow.h"
#include "gui/video/timelinelabel.h"
#include "gui/video/videodockwidget.h"
#include "tests/common/gui_test_util.h"
#include "tests/common/modal_test_util.h"
#include "tests/common/mouse_test_util.h"
#include "tests/common/test_util.h"
#include "video/moviehost.h"
#include "tests/common/quiet_stdout.h"

namespace videodock_test {

namespace {

// One 1920 x 1080 offscreen screen, set before the application exists.
const bool g_screen = [] {
    const char* current = std::getenv("QT_QPA_PLATFORM");
    if (current && std::string(current) != "offscreen") return false;
    static const std::string file =
        (std::filesystem::temp_directory_path() / ("brivex-screen-" + std::to_string(getpid()) + ".json")).string();
    std::ofstream(file) << R"({"screens":[{"name":"Screen1920","x":0,"y":0,"width":1920,"height":1080,)"
                        << R"("logicalDpi":96,"logicalBaseDpi":96,"dpr":1}]})";
    std::atexit([] { std::filesystem::remove(file); });
    setenv("QT_QPA_PLATFORM", ("offscreen:configfile=" + file).c_str(), 1);
    return true;
}();

const bool g_modal = testutil::InstallModalAnswerMode();

using Quiet = testutil::QuietStdout;

bool RunFFmpeg(const QStringList& args)
{
    QProcess p;
    p.start(QStringLiteral("ffmpeg"), QStringList{"-nostdin", "-y", "-v", "error"} + args);
    return p.waitForFinished(300000) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
}

// A clip of ffmpeg's test source without audio.
QString MakeClip(const QString& path, const QString& size, int rate, double seconds)
{
    if (QFile::exists(path)) return path;
    const bool ok = RunFFmpeg({"-f", "lavfi", "-i",
                               QStringLiteral("testsrc=size=%1:rate=%2:duration=%3").arg(size).arg(rate).arg(seconds),
                               "-c:v", "libx264", "-preset", "ultrafast", "-pix_fmt", "yuv420p", path});
    return ok ? path : QString();
}

QString Folder()
{
    static const QString dir = QString::fromStdString(testutil::MakeTempDir("videodock"));
    return dir;
}

struct SFrameCall
{
    QString m_strPath;
    bool m_bFlipX = false;
    bool m_bFlipY = false;
    int m_iLevel = -1;
    bool m_bWindowEnabled = true;
};

// What the main window would do, recorded.
class Host : public IMovieHost
{
public:
    QString GetProgramID() const override { return QStringLiteral("016 010 300"); }
    QSize NormalizeVideoResolution(const QSize& s) const override { return s; }
    void OnVideoFrame(Helper::CRGB24Buffer& src, Helper::CRGB24Buffer& dst) override
    {
        if (src.m_pData && dst.m_pData && src.m_uiSize == dst.m_uiSize) std::copy_n(src.m_pData, src.m_uiSize, dst.m_pData);
        if (m_OnFrame) m_OnFrame();
    }
    QWidget* QuestionParent() const override { return nullptr; }
    QWidget* LockedWindow() const override { return const_cast<QWidget*>(&m_Window); }
    void LoadVideoFrameAsImage(const QString& path, bool bFlipX, bool bFlipY, int iLevel) override
    {
        m_Calls.push_back({path, bFlipX, bFlipY, iLevel, m_Window.isEnabled()});
    }

    QWidget m_Window;
    std::vector<SFrameCall> m_Calls;
    std::function<void()> m_OnFrame;
};

class VideoDockTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        MP_UI_Init("", 2, 1920, 1080);
        s_strClip = MakeClip(Folder() + "/clip.mp4", "1920x1080", 25, 10.0);
    }

    void SetUp() override
    {
        ASSERT_FALSE(s_strClip.isEmpty()) << "ffmpeg could not make the test clip";
        Video::SetMovieHost(&m_Host);
        Quiet quiet;
        m_pMovie = std::make_unique<CMovieHandling>(nullptr);
        m_pDock = std::make_unique<CVideoDockWidget>(QStringLiteral("Videoeinstellungen"), nullptr, m_pMovie.get());
    }
    void TearDown() override
    {
        Quiet quiet;
        m_pDock.reset();
        m_pMovie.reset();
        Video::SetMovieHost(nullptr);
    }

    // Loads the clip as the main window does and shows the dock.
    void Load(const QString& clip, int width = 1200)
    {
        Quiet quiet;
        m_pDock->Reset(true);
        m_pDock->m_SrcDesc.m_strPath = clip;
        m_pDock->m_DstDesc.m_fFPS = 25.0f;
        m_pDock->m_DstDesc.m_bSrcFPS = true;
        m_pDock->resize(width, 300);
        m_pDock->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(m_pDock.get(), testutil::kPatienceMs));
    }

    CTimelineLabel* T() const { return m_pDock->m_pTimeline; }
    float Pos() const { return T()->m_fXPosRel; }
    void Click(QWidget* w)
    {
        Quiet quiet;
        QTest::mouseClick(w, Qt::LeftButton);
    }
    int Loaded() const
    {
        int n = 0;
        for (const QImage& i : T()->m_Images) n += i.isNull() ? 0 : 1;
        return n;
    }
    QPoint At(float rel) const { return QPoint(int(std::lround(rel * T()->width())), T()->height() / 2); }

    static QString s_strClip;
    Host m_Host;
    std::unique_ptr<CMovieHandling> m_pMovie;
    std::unique_ptr<CVideoDockWidget> m_pDock;
};

QString VideoDockTest::s_strClip;

QStringList Texts(QComboBox* box)
{
    QStringList t;
    for (int i = 0; i < box->count(); ++i) t << box->itemText(i);
    return t;
}

// ---- what a loaded clip shows -----------------------------------------------------

TEST_F(VideoDockTest, LoadedClipShowsItsNameSizeLengthAndChoices)
{
    Load(s_strClip);
    EXPECT_EQ(m_pDock->windowTitle(), QStringLiteral("Videoeinstellungen - clip.mp4"));
    EXPECT_EQ(m_pDock->m_pResolutionLabel->text(), QStringLiteral("Auflösung: 1920 x 1080 px"));
    EXPECT_EQ(m_pDock->m_pLengthLabel->text(), QStringLiteral("Länge: 00:00:10.000"));
    EXPECT_EQ(m_pDock->m_iFPS, 25);
    EXPECT_EQ(Texts(m_pDock->m_pCodecComboBox), QStringList({"Video Codec 0", "Video Codec 1"}));
    EXPECT_EQ(Texts(m_pDock->m_pQualityComboBox),
              QStringList({"Video Quality Best", "Video Quality Better", "Video Quality Normal", "Video Quality Low",
                           "Video Quality Lowest"}));
    EXPECT_EQ(Texts(m_pDock->m_pArtefactComboBox),
              QStringList({"Video Artefact Unchanged", "Video Artefact Slight", "Video Artefact Strong",
                           "Video Artefact Intensive", "Video Artefact Maximal"}));
    // Item data are the enum values under their registered names.
    const QVariant codec1 = m_pDock->m_pCodecComboBox->itemData(1);
    EXPECT_EQ(codec1.metaType(), QMetaType::fromName("CMovieHandling::SDstDesc::ECodec"));
    EXPECT_EQ(codec1.value<CMovieHandling::SDstDesc::ECodec>(), CMovieHandling::SDstDesc::eCODEC1);
    EXPECT_EQ(m_pDock->m_pQualityComboBox->itemData(0).metaType(),
              QMetaType::fromName("CMovieHandling::SDstDesc::EQuality"));
    EXPECT_EQ(m_pDock->m_pQualityComboBox->itemData(0).value<CMovieHandling::SDstDesc::EQuality>(),
              CMovieHandling::SDstDesc::eBEST);
    EXPECT_TRUE(QMetaType::fromName("CMovieHandling::SDstDesc::EArtefact").isValid());
    // Defaults selected: normal quality, unchanged artefacts; nothing to reset.
    EXPECT_EQ(m_pDock->m_pQualityComboBox->currentIndex(), 2);
    EXPECT_EQ(m_pDock->m_pArtefactComboBox->currentIndex(), 0);
    EXPECT_FALSE(m_pDock->m_pResetButton->isEnabled());
    // Showing put the first frame into the main window, with the window locked meanwhile.
    ASSERT_EQ(m_Host.m_Calls.size(), 1u);
    EXPECT_FALSE(m_Host.m_Calls[0].m_bWindowEnabled);
    EXPECT_TRUE(m_Host.m_Window.isEnabled());
    EXPECT_EQ(m_Host.m_Calls[0].m_iLevel, 0);
    // The frame-rate box shows the rate with two decimals.
    EXPECT_EQ(m_pDock->m_pFPSSpinBox->text(), QStringLiteral("25.00"));
}

// ---- steps and enabling -------------------------------------------------------------

TEST_F(VideoDockTest, StepsMoveByOneFrameOrOneSecond)
{
    Load(s_strClip);
    Click(m_pDock->m_pPosCenterButton);
    EXPECT_FLOAT_EQ(Pos(), 0.5f);
    EXPECT_FALSE(m_pDock->m_pPosCenterButton->isEnabled());
    Click(m_pDock->m_pPosStepRightButton);
    EXPECT_NEAR(Pos(), 0.504f, 1e-5);
    Click(m_pDock->m_pPosCenterButton);
    Click(m_pDock->m_pPosRightButton);
    EXPECT_NEAR(Pos(), 0.6f, 1e-5);
    Click(m_pDock->m_pPosLeftButton);
    Click(m_pDock->m_pPosStepLeftButton);
    EXPECT_NEAR(Pos(), 0.496f, 1e-5);
    // Each position button showed its frame in the main window.
    EXPECT_EQ(m_Host.m_Calls.size(), 7u);

    // The range moves the same way and its labels follow.
    Click(m_pDock->m_pRangeMinRightButton);
    Click(m_pDock->m_pRangeMinStepRightButton);
    EXPECT_NEAR(m_pDock->m_SrcDesc.m_fPosRangeMinRel, 0.104f, 1e-5);
    EXPECT_EQ(m_pDock->m_pRangeMinLabel->text(), QStringLiteral("Start: 00:00:01.040"));
    Click(m_pDock->m_pRangeMaxLeftButton);
    EXPECT_NEAR(m_pDock->m_SrcDesc.m_fPosRangeMaxRel, 0.9f, 1e-5);
    EXPECT_EQ(m_pDock->m_pRangeMaxLabel->text(), QStringLiteral("Ende: 00:00:09.000"));
}

TEST_F(VideoDockTest, WithoutAUsableRateAFrameIsOneOver2997)
{
    // 400 frames per second is above what the dock takes for a rate.
    const QString fast = MakeClip(Folder() + "/fast.mp4", "64x48", 400, 1.0);
    ASSERT_FALSE(fast.isEmpty());
    Load(fast);
    EXPECT_EQ(m_pDock->m_iFPS, 0);
    Click(m_pDock->m_pPosCenterButton);
    Click(m_pDock->m_pPosStepRightButton);
    EXPECT_NEAR(Pos(), 0.5f + 1.0f / 29.97f, 1e-4);
}

TEST_F(VideoDockTest, ButtonsAreEnabledByPositionAndRange)
{
    Load(s_strClip);
    CVideoDockWidget* d = m_pDock.get();
    struct SCase
    {
        const char* m_pName;
        float m_fPos, m_fMin, m_fMax;
        std::vector<GUI::CPushButton*> m_Off;
    };
    const std::vector<GUI::CPushButton*> all = {
        d->m_pPosStartButton,        d->m_pPosLeftButton,          d->m_pPosStepLeftButton,
        d->m_pPosCenterButton,       d->m_pPosStepRightButton,     d->m_pPosRightButton,
        d->m_pPosEndButton,          d->m_pRangeMinStartButton,    d->m_pRangeMinLeftButton,
        d->m_pRangeMinStepLeftButton, d->m_pRangeMinStepRightButton, d->m_pRangeMinRightButton,
        d->m_pRangeMaxLeftButton,    d->m_pRangeMaxStepLeftButton, d->m_pRangeMaxStepRightButton,
        d->m_pRangeMaxRightButton,   d->m_pRangeMaxEndButton};
    const SCase cases[] = {
        {"start", 0.0f, 0.0f, 1.0f,
         {d->m_pPosStartButton, d->m_pPosLeftButton, d->m_pPosStepLeftButton, d->m_pRangeMinStartButton,
          d->m_pRangeMinLeftButton, d->m_pRangeMinStepLeftButton, d->m_pRangeMaxStepRightButton,
          d->m_pRangeMaxRightButton, d->m_pRangeMaxEndButton}},
        {"centre", 0.5f, 0.3f, 0.7f, {d->m_pPosCenterButton}},
        {"end", 1.0f, 0.3f, 0.7f, {d->m_pPosStepRightButton, d->m_pPosRightButton, d->m_pPosEndButton}},
        {"range start at 0.98", 0.3f, 0.98f, 1.0f,
         {d->m_pRangeMinStepRightButton, d->m_pRangeMinRightButton, d->m_pRangeMaxStepRightButton,
          d->m_pRangeMaxRightButton, d->m_pRangeMaxEndButton}},
        {"range end at 0.02", 0.3f, 0.0f, 0.02f,
         {d->m_pRangeMaxLeftButton, d->m_pRangeMaxStepLeftButton, d->m_pRangeMinStartButton,
          d->m_pRangeMinLeftButton, d->m_pRangeMinStepLeftButton}},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.m_pName);
        {
            Quiet quiet;
            d->m_SrcDesc.m_fPosRangeMinRel = c.m_fMin;
            d->m_SrcDesc.m_fPosRangeMaxRel = c.m_fMax;
            T()->m_fXPosRel = c.m_fPos;
            d->Update();
        }
        for (size_t i = 0; i < all.size(); ++i) {
            const bool bOff = std::find(c.m_Off.begin(), c.m_Off.end(), all[i]) != c.m_Off.end();
            EXPECT_EQ(all[i]->isEnabled(), !bOff) << "button " << i;
        }
    }
}

// ---- settings that make a saved result stale -------------------------------------

TEST_F(VideoDockTest, EncodingChoicesEmptyTheDestinationButTheRateDoesNot)
{
    Load(s_strClip);
    const QString base = Folder() + "/result";
    // Results of the codecs offered (mp4 and avi containers).
    for (const char* ext : {".mp4", ".avi"}) {
        QFile result(base + ext);
        ASSERT_TRUE(result.open(QIODevice::WriteOnly));
        result.write("x");
    }
    CVideoDockWidget* d = m_pDock.get();
    struct SCase
    {
        const char* m_pName;
        std::function<void()> m_Act;
        bool m_bEmptied;
    };
    auto keyDown = [](QWidget* w) {
        w->setFocus();
        QTest::keyClick(w, Qt::Key_Down);
    };
    const SCase cases[] = {
        {"quality", [&] { keyDown(d->m_pQualityComboBox); }, true},
        {"codec", [&] { keyDown(d->m_pCodecComboBox); }, true},
        {"artefact", [&] { keyDown(d->m_pArtefactComboBox); }, true},
        {"flip x", [&] { QTest::mouseClick(d->m_pFlipXButton, Qt::LeftButton); }, true},
        {"flip y", [&] { QTest::mouseClick(d->m_pFlipYButton, Qt::LeftButton); }, true},
        {"audio", [&] { QTest::mouseClick(d->m_pCopyAudioButton, Qt::LeftButton); }, true},
        {"metadata", [&] { QTest::mouseClick(d->m_pCopyMetadataButton, Qt::LeftButton); }, true},
        {"frame rate",
         [&] {
             QLineEdit* edit = d->m_pFPSSpinBox->findChild<QLineEdit*>();
             edit->setFocus();
             edit->selectAll();
             QTest::keyClicks(edit, "30");
         },
         false},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.m_pName);
        {
            Quiet quiet;
            d->m_DstDesc.m_strPath = base;
            d->Update();
        }
        ASSERT_TRUE(d->m_pDstPlayButton->isEnabled());
        {
            Quiet quiet;
            c.m_Act();
        }
        EXPECT_EQ(d->m_DstDesc.m_strPath.isEmpty(), c.m_bEmptied);
        EXPECT_EQ(d->m_pDstPlayButton->isEnabled(), !c.m_bEmptied);
    }
    EXPECT_FLOAT_EQ(d->m_DstDesc.m_fFPS, 30.0f);
    EXPECT_FALSE(d->m_DstDesc.m_bSrcFPS);
    EXPECT_EQ(d->m_DstDesc.m_eQuality, CMovieHandling::SDstDesc::eLOW);
    EXPECT_EQ(d->m_DstDesc.m_eArtefact, CMovieHandling::SDstDesc::eSLIGHT);
    EXPECT_TRUE(d->m_DstDesc.m_bFlipX);
    EXPECT_TRUE(d->m_DstDesc.m_bFlipY);
    EXPECT_FALSE(d->m_DstDesc.m_bCopyAudio);
    EXPECT_FALSE(d->m_DstDesc.m_bCopyMetadata);
    // The flips and the artefact level reached the main window's frame.
    ASSERT_FALSE(m_Host.m_Calls.empty());
    EXPECT_TRUE(m_Host.m_Calls.back().m_bFlipX);
    EXPECT_TRUE(m_Host.m_Calls.back().m_bFlipY);
    EXPECT_EQ(m_Host.m_Calls.back().m_iLevel, 1);
    // Changed settings can be reset after the question.
    EXPECT_TRUE(d->m_pResetButton->isEnabled());
    GUI::PushModalAnswer(testutil::ClickButton("Ja"));
    Click(d->m_pResetButton);
    EXPECT_EQ(d->m_DstDesc.m_eArtefact, CMovieHandling::SDstDesc::eUNCHANGED);
    EXPECT_TRUE(d->m_DstDesc.m_bCopyAudio);
    EXPECT_TRUE(d->m_DstDesc.m_bFlipX) << "flips are no encoding setting";
    EXPECT_FALSE(d->m_pResetButton->isEnabled());
}

TEST_F(VideoDockTest, SaveButtonEmitsOnce)
{
    Load(s_strClip);
    QSignalSpy spy(m_pDock.get(), &CVideoDockWidget::SigSave);
    QTest::mousePress(m_pDock->m_pSaveButton, Qt::LeftButton);
    EXPECT_EQ(spy.count(), 1);
    EXPECT_TRUE(m_pDock->m_pSaveButton->isDown());
    m_pDock->ResetSaveButton();
    EXPECT_FALSE(m_pDock->m_pSaveButton->isDown());
    QTest::mouseRelease(m_pDock->m_pSaveButton, Qt::LeftButton);
    EXPECT_EQ(spy.count(), 1);
}

TEST_F(VideoDockTest, PlayButtonsOpenExistingFilesThroughTheSeam)
{
    Load(s_strClip);
    QUrl opened;
    GUI::PushModalAnswer([&opened](GUI::SModalRequest& r) {
        ASSERT_EQ(r.m_eKind, GUI::SModalRequest::eOPEN_URL);
        opened = r.m_Url;
        r.m_bOpened = true;
    });
    Click(m_pDock->m_pSrcPlayButton);
    EXPECT_EQ(opened, QUrl::fromLocalFile(s_strClip));
    // No result yet: the result button is off and opens nothing.
    EXPECT_FALSE(m_pDock->m_pDstPlayButton->isEnabled());
    Click(m_pDock->m_pDstPlayButton);
}

// ---- project files ------------------------------------------------------------------

TEST_F(VideoDockTest, ProjectRoundTripRestoresEveryKey)
{
    Load(s_strClip);
    CVideoDockWidget* d = m_pDock.get();
    {
        Quiet quiet;
        d->m_SrcDesc.m_fPosRangeMinRel = 0.25f;
        d->m_SrcDesc.m_fPosRangeMaxRel = 0.75f;
        d->m_DstDesc.m_strPath = QStringLiteral("/tmp/out");
        d->m_DstDesc.m_iResolution = QSize(640, 360);
        d->m_DstDesc.m_bFlipX = true;
        d->m_DstDesc.m_bSrcFPS = false;
        d->m_DstDesc.m_fFPS = 30.0f;
        d->m_DstDesc.m_eCodec = CMovieHandling::SDstDesc::eCODEC1;
        d->m_DstDesc.m_eQuality = CMovieHandling::SDstDesc::eBEST;
        d->m_DstDesc.m_eArtefact = CMovieHandling::SDstDesc::eSTRONG;
        d->m_DstDesc.m_bCopyAudio = false;
        T()->m_fXPosRel = 0.4f;
        T()->m_bRangeEnabled = false;
    }
    const QString file = Folder() + "/round.ini";
    QFile::remove(file);
    {
        QSettings s(file, QSettings::IniFormat);
        d->SaveProject(s, QString());
    }
    QSettings s(file, QSettings::IniFormat);
    for (const char* key :
         {"SrcDesc/m_strPath", "SrcDesc/m_fPosRangeMinRel", "SrcDesc/m_fPosRangeMaxRel", "DstDesc/m_strPath",
          "DstDesc/m_iResolution", "DstDesc/m_bFlipX", "DstDesc/m_bFlipY", "DstDesc/m_bSrcFPS", "DstDesc/m_fFPS",
          "DstDesc/PersistentSettings/eCodec", "DstDesc/PersistentSettings/eQuality",
          "DstDesc/PersistentSettings/eArtefact", "DstDesc/PersistentSettings/bCopyAudio",
          "DstDesc/PersistentSettings/bCopyMetadata", "Timeline/m_fXPosRel", "Timeline/m_bRangeEnabled"})
        EXPECT_TRUE(s.contains(QStringLiteral("CVideoDockWidget/") + key)) << key;

    Quiet quiet;
    CMovieHandling movie(nullptr);
    CVideoDockWidget other(QStringLiteral("Videoeinstellungen"), nullptr, &movie);
    other.LoadProject(s, QString());
    EXPECT_EQ(other.m_SrcDesc.m_strPath, s_strClip);
    EXPECT_FLOAT_EQ(other.m_SrcDesc.m_fPosRangeMinRel, 0.25f);
    EXPECT_FLOAT_EQ(other.m_SrcDesc.m_fPosRangeMaxRel, 0.75f);
    EXPECT_EQ(other.m_DstDesc.m_strPath, QStringLiteral("/tmp/out"));
    EXPECT_EQ(other.m_DstDesc.m_iResolution, QSize(640, 360));
    EXPECT_TRUE(other.m_DstDesc.m_bFlipX);
    EXPECT_FALSE(other.m_DstDesc.m_bFlipY);
    EXPECT_FALSE(other.m_DstDesc.m_bSrcFPS);
    EXPECT_FLOAT_EQ(other.m_DstDesc.m_fFPS, 30.0f);
    EXPECT_EQ(other.m_DstDesc.m_eCodec, CMovieHandling::SDstDesc::eCODEC1);
    EXPECT_EQ(other.m_DstDesc.m_eQuality, CMovieHandling::SDstDesc::eBEST);
    EXPECT_EQ(other.m_DstDesc.m_eArtefact, CMovieHandling::SDstDesc::eSTRONG);
    EXPECT_FALSE(other.m_DstDesc.m_bCopyAudio);
    EXPECT_TRUE(other.m_DstDesc.m_bCopyMetadata);
    EXPECT_FLOAT_EQ(other.m_pTimeline->m_fXPosRel, 0.4f);
    EXPECT_FALSE(other.m_pTimeline->m_bRangeEnabled);
}

TEST_F(VideoDockTest, ProjectKeysAreCheckedOnLoad)
{
    const QString file = Folder() + "/hostile.ini";
    struct SCase
    {
        const char* m_pName;
        QString m_strPos;
        float m_fPos;
    };
    const SCase cases[] = {{"too large", "5", 1.0f}, {"negative", "-2", 0.0f}, {"nan", "nan", 0.0f},
                           {"infinite", "inf", 0.0f}, {"inside", "0.25", 0.25f}};
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.m_pName);
        QFile::remove(file);
        {
            QSettings s(file, QSettings::IniFormat);
            s.setValue("CVideoDockWidget/Timeline/m_fXPosRel", c.m_strPos);
            // A codec the dock does not offer: the destination starts over.
            s.setValue("CVideoDockWidget/DstDesc/PersistentSettings/eCodec", "eCODEC3");
            s.setValue("CVideoDockWidget/DstDesc/PersistentSettings/eQuality", "eBEST");
            s.setValue("CVideoDockWidget/DstDesc/PersistentSettings/eArtefact", "eSTRONG");
            s.setValue("CVideoDockWidget/DstDesc/PersistentSettings/bCopyAudio", false);
            s.setValue("CVideoDockWidget/DstDesc/m_bFlipX", true);
            s.setValue("CVideoDockWidget/DstDesc/m_bSrcFPS", false);
        }
        QSettings s(file, QSettings::IniFormat);
        Quiet quiet;
        m_pDock->LoadProject(s, QString());
        EXPECT_FLOAT_EQ(T()->m_fXPosRel, c.m_fPos);
        const CMovieHandling::SDstDesc& dst = m_pDock->m_DstDesc;
        EXPECT_EQ(dst.m_eCodec, CMovieHandling::SDstDesc::eCODEC0);
        EXPECT_EQ(dst.m_eQuality, CMovieHandling::SDstDesc::eNORMAL);
        EXPECT_EQ(dst.m_eArtefact, CMovieHandling::SDstDesc::eUNCHANGED);
        EXPECT_TRUE(dst.m_bCopyAudio);
        EXPECT_TRUE(dst.m_bCopyMetadata);
        EXPECT_FALSE(dst.m_bFlipX);
        EXPECT_FALSE(dst.m_bFlipY);
        EXPECT_TRUE(dst.m_bSrcFPS);
    }
}

// ---- sizes --------------------------------------------------------------------------

TEST_F(VideoDockTest, ButtonSizes)
{
    CVideoDockWidget* d = m_pDock.get();
    struct SCase
    {
        GUI::CPushButton* m_pButton;
        int m_iWidth;
        int m_iHeight;
    };
    const SCase cases[] = {
        {d->m_pRangeMinStartButton, 42, 34},     {d->m_pRangeMinLeftButton, 34, 34},
        {d->m_pRangeMinStepLeftButton, 32, 34},  {d->m_pRangeMinStepRightButton, 32, 34},
        {d->m_pRangeMinRightButton, 32, 34},     {d->m_pPosStartButton, 42, 34},
        {d->m_pPosLeftButton, 32, 34},           {d->m_pPosStepLeftButton, 32, 34},
        {d->m_pPosCenterButton, 42, 34},         {d->m_pPosStepRightButton, 32, 34},
        {d->m_pPosRightButton, 32, 34},          {d->m_pPosEndButton, 42, 34},
        {d->m_pRangeMaxLeftButton, 32, 34},      {d->m_pRangeMaxStepLeftButton, 32, 34},
        {d->m_pRangeMaxStepRightButton, 32, 34}, {d->m_pRangeMaxRightButton, 32, 34},
        {d->m_pRangeMaxEndButton, 42, 34},       {d->m_pSaveButton, 4 * 76, 34},
        {d->m_pSrcPlayButton, 32, 32},           {d->m_pResetButton, 26, 26},
    };
    for (size_t i = 0; i < std::size(cases); ++i) {
        EXPECT_EQ(cases[i].m_pButton->minimumSize(), QSize(cases[i].m_iWidth, cases[i].m_iHeight)) << i;
        EXPECT_EQ(cases[i].m_pButton->maximumSize(), QSize(cases[i].m_iWidth, cases[i].m_iHeight)) << i;
    }
    EXPECT_EQ(d->m_pFPSSpinBox->minimumSize(), QSize(68, 32));
    EXPECT_EQ(d->m_pFPSSpinBox->minimum(), 1.0);
    EXPECT_EQ(d->m_pFPSSpinBox->maximum(), 120.0);
}

// ---- timeline -----------------------------------------------------------------------

TEST_F(VideoDockTest, TimelineSizesStagesAndThumbnails)
{
    Load(s_strClip);
    EXPECT_EQ(T()->height(), 77);
    EXPECT_EQ(T()->m_ImageSize, QSize(94, 53));
    {
        Quiet quiet;
        EXPECT_EQ(T()->CalcHighestActiveStage(1000), 2);
        EXPECT_EQ(T()->CalcHighestActiveStage(882), 1);
    }
    // Stage 0: three thumbnails, the strip complete.
    EXPECT_EQ(Loaded(), 3);
    EXPECT_FALSE(T()->m_Images[0].isNull());
    EXPECT_FALSE(T()->m_Images[32].isNull());
    EXPECT_FALSE(T()->m_Images[64].isNull());
    EXPECT_FALSE(T()->m_bImagesDirty);
    // Extracted at four times the thumbnail size.
    EXPECT_EQ(T()->m_Images[0].size(), QSize(376, 212));
    ASSERT_GT(T()->width(), 882);
    ASSERT_LT(T()->width(), 1666);
    EXPECT_TRUE(m_pDock->m_pExpandTimelineButton->isEnabled());
    Click(m_pDock->m_pExpandTimelineButton);
    EXPECT_EQ(T()->m_iActiveStage, 1);
    EXPECT_EQ(Loaded(), 5);
    EXPECT_TRUE(m_pDock->m_pExpandTimelineButton->isEnabled());
    Click(m_pDock->m_pExpandTimelineButton);
    EXPECT_EQ(T()->m_iActiveStage, 2);
    EXPECT_EQ(Loaded(), 9);
    EXPECT_FALSE(m_pDock->m_pExpandTimelineButton->isEnabled());
    // A range shades the strip outside it; the screenshot shows it with the marker.
    Click(m_pDock->m_pRangeMinRightButton);
    Click(m_pDock->m_pRangeMaxLeftButton);
    Click(m_pDock->m_pPosCenterButton);
    const QImage strip = T()->pixmap().toImage();
    const QRgb outside = strip.pixel(T()->width() / 40, 40);
    EXPECT_EQ(qRed(outside), qGreen(outside));
    EXPECT_EQ(qGreen(outside), qBlue(outside));
    testutil::SaveScreen(m_pDock.get(), QStringLiteral("video_dock"));
}

TEST_F(VideoDockTest, ReducedTimelineStartsWithTheFirstThumbnail)
{
    Quiet quiet;
    HDROptionsWindow options(nullptr);
    ASSERT_EQ(g_OptionsWindow, &options);
    options.m_pVideoTimelineReducedCheckBox->setChecked(true);
    Load(s_strClip);
    EXPECT_EQ(Loaded(), 1);
    EXPECT_FALSE(T()->m_Images[0].isNull());
    options.m_pVideoTimelineReducedCheckBox->setChecked(false);
}

TEST_F(VideoDockTest, DraggedHandlesSnapAndKeepTheRangeWide)
{
    Load(s_strClip);
    Click(m_pDock->m_pPosCenterButton);
    {
        Quiet quiet;
        T()->SetRangeMinRel(0.3f);
    }
    const int w = T()->width();
    auto drag = [&](float from, int toX) {
        Quiet quiet;
        testutil::HoverTo(T(), At(from));
        QTest::mousePress(T(), Qt::LeftButton, {}, At(from));
        QTest::mouseMove(T(), QPoint(toX, At(from).y()));
        QTest::mouseRelease(T(), Qt::LeftButton, {}, QPoint(toX, At(from).y()));
    };
    drag(0.3f, 3);
    EXPECT_EQ(m_pDock->m_SrcDesc.m_fPosRangeMinRel, 0.0f);
    drag(0.0f, int(0.99f * w));
    EXPECT_NEAR(m_pDock->m_SrcDesc.m_fPosRangeMinRel, 0.98f, 1e-5);
    EXPECT_FLOAT_EQ(m_pDock->m_SrcDesc.m_fPosRangeMaxRel, 1.0f);
    // The end within five pixels of the right edge becomes exactly 1.
    {
        Quiet quiet;
        T()->SetRangeMinRel(0.1f);
        T()->SetRangeMaxRel(0.6f);
    }
    drag(0.6f, w - 3);
    EXPECT_EQ(m_pDock->m_SrcDesc.m_fPosRangeMaxRel, 1.0f);
    // The position follows a drag and shows its frame once, at the release.
    const size_t before = m_Host.m_Calls.size();
    drag(0.0f, w / 2);
    EXPECT_NEAR(Pos(), float(w / 2) / float(w), 1e-5);
    EXPECT_EQ(m_Host.m_Calls.size(), before + 1);
}

TEST_F(VideoDockTest, HandlesCloseToTheMarkerCannotBeGrabbed)
{
    Load(s_strClip);
    Click(m_pDock->m_pPosCenterButton);
    struct SCase
    {
        const char* m_pName;
        float m_fMin, m_fMax, m_fHover;
        CTimelineLabel::EHandle m_eExpected;
    };
    const SCase cases[] = {
        {"start 1.5 % left of the marker", 0.485f, 1.0f, 0.485f, CTimelineLabel::eHANDLE_NONE},
        {"start 2.5 % left of the marker", 0.475f, 1.0f, 0.475f, CTimelineLabel::eHANDLE_RANGE_MIN},
        {"end 1.5 % right of the marker", 0.0f, 0.515f, 0.515f, CTimelineLabel::eHANDLE_NONE},
        {"end 2.5 % right of the marker", 0.0f, 0.525f, 0.525f, CTimelineLabel::eHANDLE_RANGE_MAX},
        {"marker before a free start", 0.3f, 1.0f, 0.5f, CTimelineLabel::eHANDLE_POSITION},
        {"empty strip", 0.3f, 0.7f, 0.6f, CTimelineLabel::eHANDLE_NONE},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.m_pName);
        {
            Quiet quiet;
            m_pDock->m_SrcDesc.m_fPosRangeMinRel = c.m_fMin;
            m_pDock->m_SrcDesc.m_fPosRangeMaxRel = c.m_fMax;
            m_pDock->Update();
            testutil::HoverTo(T(), At(c.m_fHover));
        }
        EXPECT_EQ(T()->m_eHandle, c.m_eExpected);
    }
}

TEST_F(VideoDockTest, RightClickTypesATime)
{
    Load(s_strClip);
    QString title;
    GUI::PushModalAnswer([&title](GUI::SModalRequest& r) {
        ASSERT_NE(r.m_pDialog, nullptr);
        title = r.m_pDialog->windowTitle();
        QLineEdit* edit = r.m_pDialog->findChild<QLineEdit*>();
        ASSERT_NE(edit, nullptr);
        edit->setText(QStringLiteral("00:00:05.000"));
        QAbstractButton* ok = testutil::FindButton(r.m_pDialog, QStringLiteral("OK"));
        ASSERT_NE(ok, nullptr);
        QTest::mouseClick(ok, Qt::LeftButton);
    });
    const size_t before = m_Host.m_Calls.size();
    {
        Quiet quiet;
        testutil::HoverTo(T(), At(0.0f) + QPoint(2, 0));
        QTest::mouseClick(T(), Qt::RightButton, {}, At(0.0f) + QPoint(2, 0));
    }
    EXPECT_EQ(title, QStringLiteral("Zeitindex"));
    EXPECT_FLOAT_EQ(Pos(), 0.5f);
    EXPECT_GT(m_Host.m_Calls.size(), before);

    // Empty strip: no handle under the mouse, no dialog (an unanswered one fails).
    {
        Quiet quiet;
        testutil::HoverTo(T(), At(0.25f));
        QTest::mouseClick(T(), Qt::RightButton, {}, At(0.25f));
    }
    EXPECT_FLOAT_EQ(Pos(), 0.5f);
}

// ---- a running job ------------------------------------------------------------------

TEST_F(VideoDockTest, PositionClickDuringAJobLeavesItAlone)
{
    const QString small = MakeClip(Folder() + "/small.mp4", "320x180", 25, 2.0);
    ASSERT_FALSE(small.isEmpty());
    Load(small, 1000);
    m_Host.m_Calls.clear();
    bool bClicked = false, bOpenAfter = false, bFolderAfter = false;
    m_Host.m_OnFrame = [&] {
        if (bClicked) return;
        bClicked = true;
        QTest::mouseClick(m_pDock->m_pPosCenterButton, Qt::LeftButton);
        bOpenAfter = m_pMovie->IsJobOpen();
        bFolderAfter = !m_pMovie->GetWorkFolder().isEmpty() && QDir(m_pMovie->GetWorkFolder()).exists();
    };
    m_pDock->m_DstDesc.m_strPath = Folder() + "/during";
    m_pDock->m_DstDesc.m_iResolution = QSize(320, 180);
    m_pDock->m_DstDesc.m_bCopyAudio = false;
    m_pDock->m_DstDesc.m_bCopyMetadata = false;
    int rc = -1;
    {
        Quiet quiet;
        const CMovieHandling::SJob job = m_pMovie->OpenJob(m_pDock->m_SrcDesc, m_pDock->m_DstDesc);
        rc = m_pMovie->ProcessJob(job);
        m_pMovie->CloseJob(job);
    }
    m_Host.m_OnFrame = nullptr;
    EXPECT_TRUE(bClicked);
    EXPECT_TRUE(bOpenAfter);
    EXPECT_TRUE(bFolderAfter);
    EXPECT_EQ(rc, 0);
    EXPECT_TRUE(QFile::exists(Folder() + "/during.mp4"));
    EXPECT_TRUE(m_Host.m_Calls.empty()) << "no frame was extracted during the job";
}

}  // namespace

}  // namespace videodock_test
