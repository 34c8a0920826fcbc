// Enlarge and save: a real photo is opened, its destination width typed into
// the super-resolution panel, the save button clicked; the compare window and
// the save dialog are answered the way a user would.
#include <gtest/gtest.h>

#include <QAction>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QPushButton>
#include <QSettings>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <FreeImage.h>
#include <cmath>
#include <memory>

#include "document/exposureseries.h"
#include "engine/dispatch/mp_startup.h"
#include "engine/mp_values.h"
#include "engine/superres/sr_memory.h"
#include "gui/foundation/gui_slider.h"
#include "gui/foundation/helper.h"
#include "gui/foundation/hdrslider.h"
#include "gui/foundation/modalseam.h"
#include "gui/foundation/progressthread.h"
#include "gui/foundation/progresswindow.h"
#include "gui/foundation/runtimestate.h"
#include "gui/mainwindow/hdrmainwindow.h"
#include "gui/postprocessing/postprocessingdocks.h"
#include "gui/superres/srcomparewindow.h"
#include "gui/views/hdrimagepreview.h"
#include "tests/common/gui_test_util.h"
#include "tests/common/modal_test_util.h"
#include "tests/common/test_util.h"
#include "tests/gui/mainwindow/window_flow_test_util.h"
#include "tests/gui/mainwindow/window_wait_util.h"

namespace window_enlarge_test {

namespace {

const char* const kBin = BRIVEX_BIN_DIR;
const QString kPhoto = QStringLiteral("/usr/share/matplotlib/mpl-data/sample_data/grace_hopper.jpg");

CExposureSeries* OpenFullPhoto(const QString& path)
{
    auto* series = new CExposureSeries();
    VecSExp files;
    SExp e;
    e.m_strFilePath = path;
    files.append(e);
    series->LoadImages(files);
    return series;
}

struct SReadBack
{
    FREE_IMAGE_TYPE type = FIT_UNKNOWN;
    int w = 0, h = 0;
};
SReadBack ReadBack(const QString& path)
{
    SReadBack r;
    FIBITMAP* b = FreeImage_Load(FIF_TIFF, QFile::encodeName(path).constData(), 0);
    if (!b) return r;
    r.type = FreeImage_GetImageType(b);
    r.w = int(FreeImage_GetWidth(b));
    r.h = int(FreeImage_GetHeight(b));
    FreeImage_Unload(b);
    return r;
}

class EnlargeTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        MP_UI_Init("", 2, 1920, 1080);
        m_oldCurrent = QDir::currentPath();
        QDir::setCurrent(kBin);
        QDir().mkpath(Helper::GetUserFolder());
        CRuntimeState::instance()->m_bPreviewMode = m_bPreviewSize;
        // Every test starts without saved pictures and remembered formats.
        QFile::remove(Helper::GetUserFolder() + "lastsaveformat.ini");
        for (const QString& f : QDir::home().entryList({"*.tif*", "*.jpg", "*.png"}, QDir::Files))
            QFile::remove(QDir::home().filePath(f));
        m_previousModalMode = GUI::SetModalAnswerMode([this](const GUI::SModalRequest& r) { m_unanswered << r.m_strCaption; });
        m_pWindow = std::make_unique<HDRMainWindow>(-1, QString(), QStringLiteral("Linux (x64 Client)"));
        m_pWindow->resize(1600, 1000);
        m_pWindow->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(m_pWindow.get(), testutil::kPatienceMs));
        m_pWindow->m_pExposureSeries = OpenFullPhoto(m_strPhoto);
        ASSERT_EQ(m_pWindow->m_pExposureSeries->m_vecExposures.size(), 1);
        m_pWindow->m_pImagePreview->show();
        m_pWindow->updateExposureDisplay(false, true, false);
        m_pWindow->SetWorkflowStep(1);
        m_w = m_pWindow->m_pExposureSeries->CurrentWidth();
        m_h = m_pWindow->m_pExposureSeries->CurrentHeight();
        ASSERT_GT(m_w, 0);
        m_pDock = m_pWindow->m_pPostProcessingDockWidget;
        m_pDock->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(m_pDock, testutil::kPatienceMs));
        m_pDock->SRZoomSliderChanged();
        // The user's "continue" under an error of the progress display.
        QObject::connect(&m_continue, &QTimer::timeout, [this] {
            for (QWidget* w : QApplication::topLevelWidgets()) {
                auto* progress = qobject_cast<HDRProgressWindow*>(w);
                if (progress && progress->isVisible() && progress->m_pContinueButton->isVisible()) {
                    // One click per error; the window may linger a moment.
                    if (!progress->property("continued").toBool()) ++m_iContinued;
                    progress->setProperty("continued", true);
                    QTest::mouseClick(progress->m_pContinueButton, Qt::LeftButton);
                }
            }
        });
        m_continue.start(50);
    }
    void TearDown() override
    {
        m_continue.stop();
        GUI::ClearModalAnswers();
        GUI::SetModalAnswerMode(std::move(m_previousModalMode));
        if (m_pWindow) {
            delete m_pWindow->m_pExposureSeries;
            m_pWindow->m_pExposureSeries = nullptr;
            m_pWindow.reset();
        }
        CRuntimeState::instance()->m_bPreviewMode = true;
        QDir::setCurrent(m_oldCurrent);
        MP_UI_Exit();
    }
    QString Home(const QString& name) const { return QDir::homePath() + "/" + name; }
    QVariant LastFormatKey(const QString& key) const
    {
        return QSettings(Helper::GetUserFolder() + "lastsaveformat.ini", QSettings::IniFormat).value(key);
    }
    void TypeDestinationWidth(int iWidth)
    {
        QSpinBox* box = m_pDock->m_pSRDestWidthSpinBox;
        box->setFocus();
        box->selectAll();
        QTest::keyClicks(box, QString::number(iWidth));
        QTest::keyClick(box, Qt::Key_Return);
        ASSERT_EQ(box->value(), iWidth);
    }
    void TypeTwiceTheWidth()
    {
        TypeDestinationWidth(2 * m_w);
        ASSERT_EQ(m_pDock->m_pSRDestHeightSpinBox->value(), 2 * m_h);
    }
    // The compare window: fn looks at it, then close (discard) or accept.
    void AnswerCompare(std::function<void(CSRCompareWindow*)> fn, bool accept)
    {
        GUI::PushModalAnswer([fn, accept](GUI::SModalRequest& r) {
            auto* w = qobject_cast<CSRCompareWindow*>(r.m_pDialog);
            ASSERT_NE(w, nullptr);
            EXPECT_TRUE(QTest::qWaitForWindowExposed(w, testutil::kPatienceMs));
            if (fn) fn(w);
            if (accept)
                QTest::mouseClick(w->m_pPageControls->m_pAcceptButton, Qt::LeftButton);
            else
                w->close();
        });
    }
    void AnswerSaveDialog(const QString& path)
    {
        GUI::PushModalAnswer([this, path](GUI::SModalRequest& r) {
            m_dialogCaption = r.m_strCaption;
            m_dialogFilter = r.m_pSelectedFilter ? *r.m_pSelectedFilter : QString();
            r.m_strResult = path;
        });
    }
    // Set by a derived fixture before SetUp: the photo and the preview-size mode.
    QString m_strPhoto = kPhoto;
    bool m_bPreviewSize = false;
    std::unique_ptr<HDRMainWindow> m_pWindow;
    HDRPostProcessingDockWidget* m_pDock = nullptr;
    int m_w = 0, m_h = 0;
    QTimer m_continue;
    int m_iContinued = 0;
    QString m_oldCurrent;
    QStringList m_unanswered;
    GUI::UnansweredHandler m_previousModalMode;
    QString m_dialogCaption, m_dialogFilter;
};

TEST_F(EnlargeTest, MainRoadComparesAndSavesTwiceTheSize)
{
    TypeTwiceTheWidth();
    bool compared = false;
    AnswerCompare(
        [&](CSRCompareWindow* w) {
            compared = true;
            EXPECT_EQ(w->m_Data.m_iOriginalWidth, m_w);
            EXPECT_EQ(w->m_Data.m_iProcessedWidth, 2 * m_w);
            EXPECT_EQ(w->m_Data.m_iProcessedHeight, 2 * m_h);
            EXPECT_EQ(w->m_pTopControls->m_iDisplayMode, 1);
            EXPECT_TRUE(w->windowTitle().contains(QStringLiteral("%1 x %2").arg(2 * m_w).arg(2 * m_h)));
            // Mode 1: the original left of the centre line, the result right.
            EXPECT_FALSE(w->m_pImage->m_View.isNull());
            EXPECT_FALSE(testutil::SaveScreen(w, "compare_window").isEmpty());
        },
        true);
    const QString out = Home("out.tiff");
    AnswerSaveDialog(out);
    QTest::mouseClick(m_pDock->m_pSRSaveButton, Qt::LeftButton);

    EXPECT_TRUE(compared);
    EXPECT_EQ(m_dialogCaption, HDRMainWindow::tr("Ergebnisbild speichern"));
    EXPECT_EQ(m_dialogFilter, "Jpeg 8-Bit (*.jpg)");  // nothing stored yet: index 1
    const SReadBack r = ReadBack(out);
    EXPECT_EQ(r.type, FIT_RGB16);
    EXPECT_EQ(r.w, 2 * m_w);
    EXPECT_EQ(r.h, 2 * m_h);
    EXPECT_EQ(LastFormatKey("lastSavedFormat").toUInt(), 2u);
    EXPECT_EQ(MP_SR_GetResultImage(nullptr, nullptr), nullptr);
    EXPECT_EQ(MP_UI_GetAbort(), 0);
    EXPECT_EQ(GUI::PendingModalAnswers(), 0);
    EXPECT_TRUE(m_unanswered.isEmpty()) << m_unanswered.join(", ").toStdString();
    EXPECT_FALSE(testutil::SaveScreen(m_pDock->m_pSRGroupBox, "sr_panel_after_run").isEmpty());

    // The next dialog offers the format saved last.
    AnswerCompare(nullptr, true);
    AnswerSaveDialog(QString());
    QTest::mouseClick(m_pDock->m_pSRSaveButton, Qt::LeftButton);
    EXPECT_EQ(m_dialogFilter, "TIFF 16-Bit (*.tiff)");
}

TEST_F(EnlargeTest, DiscardOrCancelWritesNothing)
{
    TypeTwiceTheWidth();
    // Close box: no dialog follows.
    AnswerCompare(nullptr, false);
    QTest::mouseClick(m_pDock->m_pSRSaveButton, Qt::LeftButton);
    EXPECT_EQ(GUI::PendingModalAnswers(), 0);
    EXPECT_TRUE(m_unanswered.isEmpty());
    // Cancelled dialog.
    AnswerCompare(nullptr, true);
    AnswerSaveDialog(QString());
    QTest::mouseClick(m_pDock->m_pSRSaveButton, Qt::LeftButton);
    EXPECT_EQ(GUI::PendingModalAnswers(), 0);

    EXPECT_TRUE(QDir::home().entryList({"*.tif*", "*.jpg", "*.png"}, QDir::Files).isEmpty());
    EXPECT_FALSE(LastFormatKey("lastSavedFormat").isValid());
    EXPECT_FALSE(LastFormatKey("lastDialogPath").isValid());
    EXPECT_EQ(MP_SR_GetResultImage(nullptr, nullptr), nullptr);
    EXPECT_EQ(MP_UI_GetAbort(), 0);
}

TEST_F(EnlargeTest, AGivenNameSkipsTheWindowsAndKeepsTheKeys)
{
    TypeTwiceTheWidth();
    const QString out = Home("given");
    m_pWindow->saveResultImage(out + ".tiff", true);
    EXPECT_TRUE(m_unanswered.isEmpty());
    const SReadBack r = ReadBack(out + ".tiff");
    EXPECT_EQ(r.w, 2 * m_w);
    EXPECT_FALSE(LastFormatKey("lastSavedFormat").isValid());
    EXPECT_FALSE(LastFormatKey("lastDialogPath").isValid());

    // A chosen name without an ending gets the selected filter's ending.
    AnswerCompare(nullptr, true);
    AnswerSaveDialog(Home("noending"));
    QTest::mouseClick(m_pDock->m_pSRSaveButton, Qt::LeftButton);
    EXPECT_TRUE(QFile::exists(Home("noending.jpg")));
    EXPECT_EQ(LastFormatKey("lastSavedFormat").toUInt(), 1u);
    EXPECT_EQ(LastFormatKey("lastDialogPath").toString(), QDir::homePath());
}

TEST_F(EnlargeTest, BatchResultWithoutImageWritesNothing)
{
    const QString out = Home("batch.tiff");
    int errors = 0;
    {
        flowtest::ProgressCapture capture({ePS_SUPERRESOLUTION});
        m_pWindow->SaveBatchResult(out, nullptr, 100, false, 100, 100, nullptr);
        errors = capture.Errors();
    }
    EXPECT_EQ(errors, 1);
    EXPECT_FALSE(QFile::exists(out));

    // A real item from another thread: the panel is read on the GUI thread.
    std::vector<quint16> item(size_t(64) * 48 * 3, 30000);
    for (size_t i = 0; i < item.size(); i += 7) item[i] = 1000;
    m_pDock->m_pSRZoomSlider->SetValueRelative(float((2.0 - 0.01) / 29.99));
    std::unique_ptr<QThread> t(
        QThread::create([&] { m_pWindow->SaveBatchResult(out, item.data(), 100, false, 64, 48, nullptr); }));
    windowtest::RunToEnd(t.get());
    const SReadBack r = ReadBack(out);
    EXPECT_EQ(r.type, FIT_RGB16);
    EXPECT_EQ(r.w, 128);
    EXPECT_EQ(r.h, 96);
    EXPECT_EQ(MP_SR_GetResultImage(nullptr, nullptr), nullptr);
}

TEST_F(EnlargeTest, AFailedWriteAsksAgainWithTheResultKept)
{
    TypeTwiceTheWidth();
    int compared = 0;
    AnswerCompare([&](CSRCompareWindow*) { ++compared; }, true);
    QTemporaryDir dir;
    const QString failed = dir.filePath("no such folder/out.tiff");
    AnswerSaveDialog(failed);
    QString again;
    GUI::PushModalAnswer([&](GUI::SModalRequest& r) {
        again = r.m_strDirectory;
        r.m_strResult = dir.filePath("out.tiff");
    });
    QTest::mouseClick(m_pDock->m_pSRSaveButton, Qt::LeftButton);

    EXPECT_EQ(m_iContinued, 1) << "the failed write is shown as an error";
    EXPECT_EQ(again, failed) << "the dialog comes again at the failed name";
    EXPECT_EQ(compared, 1) << "the result is not computed again";
    const SReadBack r = ReadBack(dir.filePath("out.tiff"));
    EXPECT_EQ(r.w, 2 * m_w);
    EXPECT_EQ(r.h, 2 * m_h);
    EXPECT_EQ(GUI::PendingModalAnswers(), 0);
    EXPECT_EQ(MP_SR_GetResultImage(nullptr, nullptr), nullptr);

    // Cancelling the repeated dialog gives the result up.
    AnswerCompare(nullptr, true);
    AnswerSaveDialog(failed);
    AnswerSaveDialog(QString());
    QTest::mouseClick(m_pDock->m_pSRSaveButton, Qt::LeftButton);
    EXPECT_EQ(m_iContinued, 2);
    EXPECT_EQ(GUI::PendingModalAnswers(), 0);
    EXPECT_EQ(MP_SR_GetResultImage(nullptr, nullptr), nullptr);
    EXPECT_EQ(MP_UI_GetAbort(), 0);
}

// A photo whose name holds a dot, in a folder of its own.
class EnlargeDottedNameTest : public EnlargeTest
{
protected:
    EnlargeDottedNameTest()
    {
        m_strPhoto = m_folder.filePath("2023.05.jpg");
        QFile::copy(kPhoto, m_strPhoto);
    }
    QTemporaryDir m_folder;
};

TEST_F(EnlargeDottedNameTest, TheProposedNameGetsTheEndingAndTheFirstDialogStartsBesideThePhoto)
{
    TypeTwiceTheWidth();
    AnswerCompare(nullptr, true);
    QString proposed;
    // The user takes the proposed name as it stands.
    GUI::PushModalAnswer([&](GUI::SModalRequest& r) {
        proposed = r.m_strDirectory;
        r.m_strResult = r.m_strDirectory;
    });
    QTest::mouseClick(m_pDock->m_pSRSaveButton, Qt::LeftButton);
    EXPECT_EQ(proposed, m_folder.filePath("2023.05_BRIVEX"));
    const QString written = m_folder.filePath("2023.05_BRIVEX.jpg");
    EXPECT_EQ(QImage(written).size(), QSize(2 * m_w, 2 * m_h)) << written.toStdString();
    EXPECT_EQ(m_iContinued, 0) << "the write failed";
    EXPECT_EQ(GUI::PendingModalAnswers(), 0);

    // Afterwards the dialog starts in the folder used last.
    QTemporaryDir other;
    AnswerCompare(nullptr, true);
    AnswerSaveDialog(other.filePath("b.jpg"));
    QTest::mouseClick(m_pDock->m_pSRSaveButton, Qt::LeftButton);
    EXPECT_TRUE(QFile::exists(other.filePath("b.jpg")));
    AnswerCompare(nullptr, true);
    GUI::PushModalAnswer([&](GUI::SModalRequest& r) { proposed = r.m_strDirectory; });
    QTest::mouseClick(m_pDock->m_pSRSaveButton, Qt::LeftButton);
    EXPECT_EQ(proposed, other.filePath("2023.05_BRIVEX"));
}

// A photo above the preview budget (1 megapixel), opened in preview-size mode.
class EnlargePreviewSizeTest : public EnlargeTest
{
protected:
    EnlargePreviewSizeTest()
    {
        m_strPhoto = m_folder.filePath("big.jpg");
        QImage(kPhoto).scaled(1280, 960, Qt::IgnoreAspectRatio, Qt::SmoothTransformation).save(m_strPhoto, "JPEG");
        m_bPreviewSize = true;
    }
    QTemporaryDir m_folder;
};

TEST_F(EnlargePreviewSizeTest, YesToThePreviewQuestionWritesTheFullSizeEnlargement)
{
    const CExposureSeries* series = m_pWindow->m_pExposureSeries;
    ASSERT_LT(m_w, series->m_iWidth) << "the photo is shown at preview size";
    ASSERT_LT(MP_UI_GetPreviewScalingFactor(), 1.0f);
    const double factor = 1.5;
    TypeDestinationWidth(int(factor * m_w));

    AnswerCompare(nullptr, true);
    const QString out = QDir(m_folder.path()).filePath("full.tiff");
    AnswerSaveDialog(out);
    QString question;
    GUI::PushModalAnswer(testutil::ClickButton(HDRMainWindow::tr("Ja"), &question));
    QTest::mouseClick(m_pDock->m_pSRSaveButton, Qt::LeftButton);

    EXPECT_EQ(question, HDRMainWindow::tr("Warnung"));
    EXPECT_EQ(GUI::PendingModalAnswers(), 0);
    const SReadBack r = ReadBack(out);
    // The full size enlarged by the factor the preview-size run had.
    EXPECT_NEAR(r.w, factor * series->m_iWidth, 2.0);
    EXPECT_NEAR(r.h, factor * series->m_iHeight, 2.0);
    EXPECT_TRUE(CRuntimeState::instance()->m_bPreviewMode.load()) << "preview-size mode is back after the save";
    EXPECT_EQ(MP_SR_GetResultImage(nullptr, nullptr), nullptr);

    // "Nein" keeps the preview-size result. (The mode change reset the
    // destination width.)
    TypeDestinationWidth(int(factor * m_w));
    AnswerCompare(nullptr, true);
    const QString small = QDir(m_folder.path()).filePath("small.tiff");
    AnswerSaveDialog(small);
    GUI::PushModalAnswer(testutil::ClickButton(HDRMainWindow::tr("Nein")));
    QTest::mouseClick(m_pDock->m_pSRSaveButton, Qt::LeftButton);
    EXPECT_NEAR(ReadBack(small).w, factor * m_w, 2.0);
}

// A photo that says it was scanned at 300 dpi.
class EnlargeDpiTest : public EnlargeTest
{
protected:
    EnlargeDpiTest()
    {
        m_strPhoto = m_folder.filePath("scan300.jpg");
        QImage photo(kPhoto);
        photo.setDotsPerMeterX(int(std::lround(300 / 0.0254)));
        photo.setDotsPerMeterY(int(std::lround(300 / 0.0254)));
        photo.save(m_strPhoto, "JPEG");
    }
    QTemporaryDir m_folder;
};

TEST_F(EnlargeDpiTest, TheWrittenEnlargementKeepsTheSourceResolution)
{
    TypeTwiceTheWidth();
    // Every writer road: the 8-bit bitmap, the 16-bit bitmap and the direct TIFF.
    for (const char* ending : {".jpg", ".png", ".tif", ".tiff"}) {
        SCOPED_TRACE(ending);
        const QString out = m_folder.filePath(QStringLiteral("big") + ending);
        AnswerCompare(nullptr, true);
        AnswerSaveDialog(out);
        QTest::mouseClick(m_pDock->m_pSRSaveButton, Qt::LeftButton);
        const QByteArray name = QFile::encodeName(out);
        const FREE_IMAGE_FORMAT fif = FreeImage_GetFileType(name.constData(), 0);
        FIBITMAP* b = FreeImage_Load(fif, name.constData(), 0);
        ASSERT_NE(b, nullptr);
        EXPECT_EQ(int(FreeImage_GetWidth(b)), 2 * m_w);
        EXPECT_EQ(std::lround(FreeImage_GetDotsPerMeterX(b) * 0.0254), 300);
        EXPECT_EQ(std::lround(FreeImage_GetDotsPerMeterY(b) * 0.0254), 300);
        FreeImage_Unload(b);
    }
    EXPECT_EQ(m_iContinued, 0) << "a write failed";
    EXPECT_EQ(GUI::PendingModalAnswers(), 0);
}

TEST(EnlargeNames, FormatIndexFilterEndingAndTitle)
{
    const struct
    {
        const char* name;
        int index;
    } cases[] = {{"a.hdr", 3}, {"a.TIFF", 2}, {"a.tif32", 5}, {"a.tif", 0}, {"a.jpg", 1},
                 {"a.png", 7}, {"a.jp2", 8},  {"a.ppm", 9},   {"a.bmp", -1}, {"a", -1}};
    for (const auto& c : cases) EXPECT_EQ(HDRMainWindow::SavedFormatIndexForName(c.name), c.index) << c.name;
    EXPECT_EQ(HDRMainWindow::SavedFormatFilter(3), "Radiance RGBE (*.hdr)");
    EXPECT_EQ(HDRMainWindow::SavedFormatFilter(10), "");

    const struct
    {
        const char* name;
        const char* filter;
        const char* expected;
    } endings[] = {
        {"/x/bild", "TIFF 16-Bit (*.tiff)", "/x/bild.tiff"},
        {"/x/bild.png", "TIFF 16-Bit (*.tiff)", "/x/bild.png"},
        {"/x/bild.JPG", "TIFF 16-Bit (*.tiff)", "/x/bild.JPG"},
        {"", "TIFF 16-Bit (*.tiff)", ""},
        // A dot that starts no format ending is part of the name.
        {"/x/2023.05_BRIVEX", "Jpeg 8-Bit (*.jpg)", "/x/2023.05_BRIVEX.jpg"},
        {"/x.y/bild", "PNG 16-Bit (*.png)", "/x.y/bild.png"},
        {"/x/bild.jpeg", "Jpeg 8-Bit (*.jpg)", "/x/bild.jpeg.jpg"},
        {"/x/v1.2", "TIFF 32-Bit (*.tif32 *.tif)", "/x/v1.2.tif32"},
    };
    for (const auto& e : endings)
        EXPECT_EQ(HDRMainWindow::AddFilterEnding(e.name, e.filter), QString(e.expected)) << e.name;

    const QString title = HDRMainWindow::SRCompareTitle("Hoch", 1.5, 200, 7680, 4320);
    EXPECT_TRUE(title.contains("94.9 MB - 33.18")) << title.toStdString();
    EXPECT_TRUE(title.contains(": 1.500")) << title.toStdString();
    EXPECT_TRUE(title.contains(": 200%")) << title.toStdString();
}

}  // namespace

}  // namespace window_enlarge_test
