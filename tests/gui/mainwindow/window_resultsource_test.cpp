// What the exports and the other windows take as the result of the
// post-processing step, in both size modes: a real photo opened as from the
// command line, a greyscale preset clicked in the presets dock, then the web
// animation and the movie written through the dock's export, the undo
// snapshot's thumbnail and the compare window.
#include <gtest/gtest.h>

#include <QAction>
#include <QDateTime>
#include <QDir>
#include <QDirIterator>
#include <QHash>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <iostream>
#include <memory>
#include <sstream>

#include "document/docservices.h"
#include "document/exposureseries.h"
#include "engine/chain/mp_postprocessing.h"
#include "engine/dispatch/mp_startup.h"
#include "engine/mp_values.h"
#include "gui/foundation/helper.h"
#include "gui/foundation/modalseam.h"
#include "gui/foundation/runtimestate.h"
#include "gui/mainwindow/hdrmainwindow.h"
#include "gui/postprocessing/postprocessingdocks.h"
#include "gui/postprocessing/presetsdock.h"
#include "gui/widgets/exposurelabel.h"
#include "gui/views/comparedock.h"
#include "tests/common/gui_test_util.h"
#include "tests/common/test_util.h"
#include "tests/gui/mainwindow/window_flow_test_util.h"
#include "tests/common/quiet_stdout.h"

namespace window_resultsource_test {

namespace {

const char* const kFlower = "/usr/share/backgrounds/mate/nature/FreshFlower.jpg";

using Quiet = testutil::QuietStdout;

using flowtest::Chroma;

constexpr double kColoured = 60.0;
constexpr double kGrey = 12.0;

// The part of a frame left (or right) of column x, with a margin kept from
// the split and from the frame's border.
QRect LeftOf(const QImage& f, int x) { return QRect(f.width() / 20, f.height() / 5, x - f.width() / 10, f.height() / 2); }
QRect RightOf(const QImage& f, int x)
{
    return QRect(x + f.width() / 20, f.height() / 5, f.width() - x - f.width() / 10, f.height() / 2);
}
QRect Middle(const QImage& f) { return QRect(f.width() / 10, f.height() / 5, f.width() * 8 / 10, f.height() / 2); }

class ResultSourceTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        MP_UI_Init("", 2, 1920, 1080);
        m_strOldCurrent = QDir::currentPath();
        QDir::setCurrent(QStringLiteral(BRIVEX_BIN_DIR));
        QDir().mkpath(Helper::GetUserFolder());
        m_pKeeper = std::make_unique<flowtest::CUserFolderKeeper>();
        m_bPreview = Doc::PreviewSizeMode();
        CRuntimeState::instance()->m_bRealTimeMode = true;
        MP_UI_SetAskDiscardWork(0);
        {
            Quiet quiet;
            m_pWindow = std::make_unique<HDRMainWindow>(-1, QString(), QStringLiteral("Linux (x64 Client)"));
        }
        m_pWindow->resize(1600, 1000);
        m_pWindow->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(m_pWindow.get(), testutil::kPatienceMs));
    }
    void TearDown() override
    {
        {
            Quiet quiet;
            if (m_pWindow) m_pWindow->m_pCurrentPostProcessing = nullptr;
            m_pWindow.reset();
        }
        m_pKeeper.reset();
        Doc::SetPreviewSizeMode(m_bPreview);
        CPostProcessing::FreeImages();
        QDir::setCurrent(m_strOldCurrent);
        MP_UI_Exit();
    }
    // The photo opened in the size mode as the command line opens it, and the
    // greyscale preset clicked in the presets dock.
    void OpenGreyResult(bool bPreviewSize)
    {
        Doc::SetPreviewSizeMode(bPreviewSize);
        {
            Quiet quiet;
            m_pWindow->loadImage(QString::fromLatin1(kFlower), true);
        }
        ASSERT_NE(m_pWindow->m_pExposureSeries, nullptr);
        ASSERT_TRUE(m_pWindow->IsPostProcessingStepShown());
        HDRPresetsDockWidget* dock = m_pWindow->m_pPresetsDockWidget;
        HDRPresetGroupBox* tile = nullptr;
        for (HDRPresetGroupBox* p : dock->m_PresetGroupBoxes)
            if (!tile && p->m_pPostProcessing->getCategory() == "monochrome") tile = p;
        ASSERT_NE(tile, nullptr);
        {
            Quiet quiet;
            QTest::mouseClick(tile->m_pImageLabel, Qt::LeftButton);
        }
        ASSERT_EQ(m_pWindow->m_pCurrentPostProcessing, tile->m_pPostProcessing);
        // The preset tiles keep computing their pictures into the preview
        // slot; the first of them is there.
        const CExposureSeries* series = m_pWindow->m_pExposureSeries;
        const QSize current(series->CurrentWidth(), series->CurrentHeight());
        const auto previewSlot = [] {
            int w = 0, h = 0;
            CPostProcessing::GetImageSize(&w, &h, true);
            return QSize(w, h);
        };
        {
            Quiet quiet;
            dock->RecalculatePreviews(true);
            ASSERT_TRUE(QTest::qWaitFor([&] { return previewSlot() != current; }, testutil::kPatienceMs))
                << "the preview slot holds a tile's picture";
        }
    }
    HDRPostProcessingDockWidget* Dock() { return m_pWindow->m_pPostProcessingDockWidget; }

    std::unique_ptr<flowtest::CUserFolderKeeper> m_pKeeper;
    std::unique_ptr<HDRMainWindow> m_pWindow;
    QString m_strOldCurrent;
    QTemporaryDir m_Dir;
    bool m_bPreview = true;
};

// Frames 0 and 13 show the photo, 5 to 9 the result, frame 2 is split at two
// fifths of the width: result on the left, photo on the right.
void ExpectWipe(const std::vector<QImage>& frames, double splitAt)
{
    ASSERT_EQ(frames.size(), 14u);
    for (int k : {0, 13}) EXPECT_GT(Chroma(frames[k], Middle(frames[k])), kColoured) << "frame " << k;
    for (int k = 5; k <= 9; ++k) EXPECT_LT(Chroma(frames[k], Middle(frames[k])), kGrey) << "frame " << k;
    const QImage& f = frames[2];
    const int x = int(splitAt * f.width());
    EXPECT_LT(Chroma(f, LeftOf(f, x)), kGrey);
    EXPECT_GT(Chroma(f, RightOf(f, x)), kColoured);
}

TEST_F(ResultSourceTest, WebAnimationAndMovieShowTheResultInBothSizeModes)
{
    for (bool bPreviewSize : {true, false}) {
        SCOPED_TRACE(bPreviewSize ? "preview size" : "full size");
        OpenGreyResult(bPreviewSize);
        if (HasFatalFailure()) return;

        // The web animation, started by the dock's save button.
        const QString target = m_Dir.filePath(bPreviewSize ? "web_preview" : "web_full");
        QDir().mkpath(target);
        GUI::PushModalAnswer([&](GUI::SModalRequest& r) {
            EXPECT_EQ(r.m_eKind, GUI::SModalRequest::eEXISTING_DIRECTORY);
            r.m_strResult = target;
        });
        GUI::PushModalAnswer([](GUI::SModalRequest& r) {
            EXPECT_EQ(r.m_eKind, GUI::SModalRequest::eOPEN_URL);
            r.m_bOpened = true;
        });
        {
            Quiet quiet;
            Dock()->m_pWebAnimSaveButton->click();
        }
        EXPECT_EQ(GUI::PendingModalAnswers(), 0);
        const QString folder = QDir(target).entryList({"*_html_*"}, QDir::Dirs).value(0);
        ASSERT_FALSE(folder.isEmpty());
        std::vector<QImage> web;
        for (int k = 0; k < 14; ++k)
            web.push_back(QImage(target + "/" + folder + QString::asprintf("/ImageSequence/%04d.jpg", k)));
        ASSERT_FALSE(web[0].isNull());
        ExpectWipe(web, 0.4);
        testutil::SaveScreen(web[2], bPreviewSize ? "webanim_preview_frame2" : "webanim_full_frame2");

        // The movie, the dock's second export; its frames decoded by ffmpeg.
        const QString movie = m_Dir.filePath(bPreviewSize ? "preview.mov" : "full.mov");
        GUI::PushModalAnswer([&](GUI::SModalRequest& r) {
            EXPECT_EQ(r.m_eKind, GUI::SModalRequest::eSAVE_FILE_NAME);
            r.m_strResult = movie;
        });
        GUI::PushModalAnswer([](GUI::SModalRequest& r) { r.m_bOpened = true; });
        {
            Quiet quiet;
            Dock()->webAnimVideoSaveButtonClicked();
        }
        EXPECT_EQ(GUI::PendingModalAnswers(), 0);
        const QString frameDir = m_Dir.filePath(bPreviewSize ? "mov_preview" : "mov_full");
        QDir().mkpath(frameDir);
        QProcess ffmpeg;
        ffmpeg.start("ffmpeg", {"-nostdin", "-v", "error", "-i", movie, "-vsync", "0", frameDir + "/%02d.png"});
        ASSERT_TRUE(ffmpeg.waitForFinished(testutil::kPatienceMs));
        ASSERT_EQ(ffmpeg.exitCode(), 0) << ffmpeg.readAllStandardError().toStdString();
        std::vector<QImage> mov;
        for (int k = 1; k <= 14; ++k) mov.push_back(QImage(frameDir + QString::asprintf("/%02d.png", k)));
        ASSERT_FALSE(mov[13].isNull());
        // The movie shows the middle 94 % of the picture across its 800
        // columns: the split of frame 2 lies at (0.4 - 0.03) / 0.94.
        ExpectWipe(mov, (0.4 - 0.03) / 0.94);
        testutil::SaveScreen(mov[2], bPreviewSize ? "movie_preview_frame2" : "movie_full_frame2");
    }
}

// The undo snapshot's thumbnail and the compare window take the result from
// where it lies in preview size: the full-size slot, not a preset tile's.
TEST_F(ResultSourceTest, UndoThumbnailAndCompareWindowShowTheResultInPreviewSize)
{
    m_pWindow->compareWindowAct->trigger();
    OpenGreyResult(true);
    if (HasFatalFailure()) return;
    int w = 0, h = 0;
    const quint16* p = m_pWindow->GetPostProcessedImage(&w, &h);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(QSize(w, h), QSize(m_pWindow->m_pExposureSeries->CurrentWidth(),
                                 m_pWindow->m_pExposureSeries->CurrentHeight()));
    EXPECT_EQ(p, CPostProcessing::GetImage(false));

    // The compare window: the photo on one side of its split, the result on
    // the other.
    {
        Quiet quiet;
        m_pWindow->RefreshCompareDock();
    }
    CCompareLabel* compare = m_pWindow->m_pCompareDock->CompareLabel();
    ASSERT_FALSE(compare->pixmap().isNull()) << "nothing compared";
    const QImage shown = compare->pixmap().toImage();
    testutil::SaveScreen(m_pWindow->m_pCompareDock, "compare_preview_size_grey");
    const double left = Chroma(shown, QRect(shown.width() / 8, shown.height() / 3, shown.width() / 4, shown.height() / 3));
    const double right =
        Chroma(shown, QRect(shown.width() * 5 / 8, shown.height() / 3, shown.width() / 4, shown.height() / 3));
    EXPECT_GT(std::max(left, right), kColoured);
    EXPECT_LT(std::min(left, right), kGrey);

    // The snapshot's thumbnail shows the greyscale result.
    // Earlier tests of the process may have left snapshots, of the very level
    // this one writes: the new thumbnail is the one that was not there before
    // or was written anew.
    const auto thumbnails = [] {
        QHash<QString, QDateTime> found;
        QDirIterator it(Helper::GetUserFolder(), {"undo.png"}, QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString f = it.next();
            found.insert(f, QFileInfo(f).lastModified());
        }
        return found;
    };
    const QHash<QString, QDateTime> before = thumbnails();
    {
        Quiet quiet;
        m_pWindow->setUndo();
    }
    QString thumbnail;
    const QHash<QString, QDateTime> after = thumbnails();
    for (auto it = after.cbegin(); it != after.cend(); ++it)
        if (!before.contains(it.key()) || before.value(it.key()) != it.value()) thumbnail = it.key();
    ASSERT_FALSE(thumbnail.isEmpty()) << "no new undo snapshot";
    const QImage thumb(thumbnail);
    ASSERT_FALSE(thumb.isNull());
    // The picture sits in the middle of the background canvas.
    const QRect centre(thumb.width() * 2 / 5, thumb.height() * 2 / 5, thumb.width() / 5, thumb.height() / 5);
    EXPECT_LT(Chroma(thumb, centre), kGrey);
    m_pWindow->compareWindowAct->trigger();
}

}  // namespace

}  // namespace window_resultsource_test
