// The main window around its document: image getters and pixmaps for other
// windows and threads, the title, the progress delay, the discard question,
// the filter-plug-in guard and the project reset.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <QToolBar>
#include <QToolButton>
#include <QWidgetAction>

#include <atomic>
#include <functional>
#include <iostream>
#include <memory>
#include <sstream>
#include <thread>
#include <vector>

#include "document/docservices.h"
#include "document/exposure.h"
#include "document/exposureseries.h"
#include "engine/chain/mp_postprocessing.h"
#include "engine/dispatch/mp_startup.h"
#include "engine/mp_values.h"
#include "gui/widgets/algorithmbrowser.h"
#include "gui/batch/info/infodocks.h"
#include "gui/batch/info/smallwindows.h"
#include "gui/foundation/helper.h"
#include "gui/foundation/threadsafepixmap.h"
#include "gui/mainwindow/hdrmainwindow.h"
#include "gui/mainwindow/hdrstatistic.h"
#include "gui/options/hdroptionswindow.h"
#include "gui/postprocessing/postprocessingdocks.h"
#include "gui/views/hdrimagepreview.h"
#include "gui/views/previewscrollarea.h"
#include "tests/common/modal_test_util.h"
#include "tests/common/test_util.h"

namespace window_document_test {

namespace {

class CoutCapture
{
public:
    CoutCapture() : m_pOld(std::cout.rdbuf(m_stream.rdbuf())) {}
    ~CoutCapture() { std::cout.rdbuf(m_pOld); }
    QString Text() const { return QString::fromStdString(m_stream.str()); }

private:
    std::ostringstream m_stream;
    std::streambuf* m_pOld;
};

// A real photo, scaled so that its preview is smaller than the image.
QString PhotoFile(const QTemporaryDir& dir)
{
    QImage photo("/usr/share/backgrounds/mate/nature/Aqua.jpg");
    if (photo.isNull()) photo.load("/usr/share/matplotlib/mpl-data/sample_data/grace_hopper.jpg");
    if (photo.isNull()) return QString();
    const QString path = dir.filePath("photo.png");
    photo.scaled(1600, 1200, Qt::IgnoreAspectRatio, Qt::SmoothTransformation).save(path);
    return path;
}

class DocumentTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        MP_UI_Init("", 2, 1920, 1080);
        m_oldCurrent = QDir::currentPath();
        QDir::setCurrent(QStringLiteral(BRIVEX_BIN_DIR));
        QDir().mkpath(Helper::GetUserFolder());
        QFile::remove(Helper::GetUserFolder() + "window.ini");
        m_bPreview = Doc::PreviewSizeMode();
        Doc::SetPreviewSizeMode(false);
    }
    void TearDown() override
    {
        Doc::SetPreviewSizeMode(m_bPreview);
        MP_UI_SetBatchMode(0);
        MP_UI_SetLogOutput(0);
        CPostProcessing::FreeImages();
        QDir::setCurrent(m_oldCurrent);
        MP_UI_Exit();
    }
    static std::unique_ptr<HDRMainWindow> Make()
    {
        CoutCapture quiet;
        return std::make_unique<HDRMainWindow>(-1, QString(), QStringLiteral("Linux (x64 Client)"));
    }
    static void ShowActive(HDRMainWindow* w)
    {
        w->resize(1400, 800);
        w->show();
        QApplication::setActiveWindow(w);
        ASSERT_TRUE(QTest::qWaitForWindowActive(w, testutil::kPatienceMs));
    }
    // The window's series: a loaded real photo.
    CExposureSeries* LoadPhoto(HDRMainWindow* w)
    {
        const QString path = PhotoFile(m_dir);
        if (path.isEmpty()) return nullptr;
        auto* s = new CExposureSeries(false);
        VecSExp files;
        SExp e;
        e.m_strFilePath = path;
        files << e;
        {
            CoutCapture quiet;
            s->LoadImages(files);
        }
        w->m_pExposureSeries = s;
        return s;
    }
    // A series of given sizes without pixels, enough for sizes and names.
    static CExposureSeries* SizedSeries(HDRMainWindow* w, int width, int height, int previewWidth, int previewHeight)
    {
        auto* s = new CExposureSeries(false);
        s->m_iWidth = width;
        s->m_iHeight = height;
        s->m_iPreviewWidth = previewWidth;
        s->m_iPreviewHeight = previewHeight;
        w->m_pExposureSeries = s;
        return s;
    }
    static void ClickToolBarButton(HDRMainWindow* w, QAction* a)
    {
        QWidget* button = w->m_pToolBar->widgetForAction(a);
        ASSERT_NE(button, nullptr) << a->text().toStdString();
        QTest::mouseClick(button, Qt::LeftButton);
    }
    // Turns the safety question on for the reset and the close.
    static void AskBeforeDiscarding(HDRMainWindow* w)
    {
        MP_UI_SetAskDiscardWork(1);
        w->m_pOptionsWindow->m_pAutoSafeBoxCheckBox->setChecked(true);
        w->saveProjectAct->setEnabled(true);
    }
    QTemporaryDir m_dir;
    QString m_oldCurrent;
    bool m_bPreview = true;
};

// ---- image getters ------------------------------------------------------------------
using Getter = quint16* (HDRMainWindow::*)(int*, int*);
const Getter kGetters[] = {&HDRMainWindow::GetCurrentImage, &HDRMainWindow::GetHDRImage,
                           &HDRMainWindow::GetMasterImage, &HDRMainWindow::GetPostProcessedImage};

TEST_F(DocumentTest, GettersWithoutASeriesGiveNothing)
{
    auto w = Make();
    for (Getter g : kGetters) {
        int width = -7, height = -7;
        EXPECT_EQ((w.get()->*g)(&width, &height), nullptr);
        EXPECT_EQ(width, 0);
        EXPECT_EQ(height, 0);
    }
    EXPECT_TRUE(w->GetOriginalPixmap().isNull());
    EXPECT_TRUE(w->GetResultPixmap().isNull());
    EXPECT_EQ(w->GetProgressDelay(), 0);
}

TEST_F(DocumentTest, GettersFollowTheSizeModeAndTheWorkflowStep)
{
    auto w = Make();
    ShowActive(w.get());
    CExposureSeries* s = LoadPhoto(w.get());
    ASSERT_NE(s, nullptr);
    ASSERT_NE(s->m_pMaster, nullptr);
    ASSERT_LT(s->m_iPreviewWidth, s->m_iWidth);
    // The loading reported its image size to the usage counters.
    EXPECT_EQ(w->m_pHDRStatistic->m_iLargestImageLoaded, s->m_iWidth * s->m_iHeight);
    w->m_pExposureSeriesDock->show();

    for (bool preview : {false, true}) {
        SCOPED_TRACE(preview ? "preview size" : "full size");
        Doc::SetPreviewSizeMode(preview);
        const QSize expected = preview ? QSize(s->m_iPreviewWidth, s->m_iPreviewHeight) : QSize(s->m_iWidth, s->m_iHeight);
        const struct
        {
            Getter m_Getter;
            const quint16* m_pBuffer;
        } rows[] = {
            {&HDRMainWindow::GetCurrentImage, preview ? s->m_pPreviewBuffer : s->m_pBuffer},
            {&HDRMainWindow::GetHDRImage, preview ? s->m_pPreviewBuffer : s->m_pBuffer},
            {&HDRMainWindow::GetMasterImage, preview ? s->m_pMaster->m_pPreviewBuffer : s->m_pMaster->m_pBuffer},
        };
        for (const auto& r : rows) {
            int width = 0, height = 0;
            const quint16* p = (w.get()->*r.m_Getter)(&width, &height);
            ASSERT_NE(p, nullptr);
            EXPECT_EQ(p, r.m_pBuffer);
            EXPECT_EQ(QSize(width, height), expected);
        }
        // The swap pixmaps: the master exposure, and the result of the HDR step.
        EXPECT_EQ(w->GetOriginalPixmap().size(), expected);
        EXPECT_EQ(w->GetResultPixmap().size(), expected);
    }

    // The post-processing step without a stack: the engine's full-size slot,
    // filled at the series' size, for the current image, nothing as
    // processed image.
    Doc::SetPreviewSizeMode(false);
    ASSERT_EQ(CPostProcessing::SetImage(reinterpret_cast<uint16_t*>(s->m_pBuffer), s->m_iWidth, s->m_iHeight,
                                        s->m_iWidth, s->m_iHeight, false),
              0);
    w->m_pExposureSeriesDock->hide();
    int width = 0, height = 0;
    const quint16* current = w->GetCurrentImage(&width, &height);
    EXPECT_EQ(current, reinterpret_cast<quint16*>(CPostProcessing::GetImage(false)));
    EXPECT_NE(current, nullptr);
    EXPECT_EQ(QSize(width, height), QSize(s->m_iWidth, s->m_iHeight));
    width = height = -1;
    EXPECT_EQ(w->GetPostProcessedImage(&width, &height), nullptr);
    EXPECT_EQ(QSize(width, height), QSize(0, 0));

    // The delay of a photo above the preview budget: the progress shows at once.
    EXPECT_EQ(w->GetProgressDelay(), 0);
}

TEST_F(DocumentTest, ResultAndHistogramReachThePreviewOnlyWithSomethingToShow)
{
    auto w = Make();
    ShowActive(w.get());
    // Nothing loaded: nothing to show.
    w->showResultImage();
    w->showHistogram();
    EXPECT_TRUE(w->m_pImagePreview->GetImage().isNull());

    CExposureSeries* s = LoadPhoto(w.get());
    ASSERT_NE(s, nullptr);
    w->m_pDisplayedExposure = s->m_pMaster;
    w->showResultImage();
    EXPECT_EQ(w->m_pImagePreview->GetImage().size(), QSize(s->m_iWidth, s->m_iHeight));
    EXPECT_EQ(w->m_pDisplayedExposure, nullptr);

    // The post-processing step without a stack leaves the preview alone.
    w->m_pExposureSeriesDock->hide();
    const qint64 shown = w->m_pImagePreview->GetImage().cacheKey();
    w->showHistogram();
    EXPECT_EQ(w->m_pImagePreview->GetImage().cacheKey(), shown);
    // In the HDR step the histogram replaces the picture.
    w->m_pExposureSeriesDock->show();
    w->showHistogram();
    EXPECT_NE(w->m_pImagePreview->GetImage().cacheKey(), shown);
    EXPECT_FALSE(w->m_pImagePreview->GetImage().isNull());
}

TEST_F(DocumentTest, ThirdOfTheScreenForTheTimelinePopUp)
{
    auto w = Make();
    int width = 0, height = 0;
    w->GetThirdScreenSize(&width, &height);
    const int screen = QGuiApplication::primaryScreen()->geometry().width();
    EXPECT_EQ(width, screen / 3);
    EXPECT_EQ(height, screen / 3 * 3 / 4);
    const int cases[][3] = {{1920, 640, 480}, {2560, 853, 639}, {3840, 1280, 960}};
    for (const auto& c : cases) {
        HDRMainWindow::ThirdScreenSize(c[0], &width, &height);
        EXPECT_EQ(width, c[1]) << c[0];
        EXPECT_EQ(height, c[2]) << c[0];
    }
}

TEST_F(DocumentTest, PreviewIsCentredOnlyOnTheFirstRunOutsideBatchMode)
{
    auto w = Make();
    w->resize(900, 700);
    w->show();
    HDRImagePreview* p = w->m_pImagePreview;
    p->show();
    QPixmap big(4000, 3000);
    big.fill(Qt::darkCyan);
    p->SetImage(big);
    QScrollBar* h = p->GetScrollArea()->horizontalScrollBar();
    QScrollBar* v = p->GetScrollArea()->verticalScrollBar();
    ASSERT_GT(h->maximum(), 0);
    ASSERT_GT(v->maximum(), 0);
    h->setValue(0);
    v->setValue(0);
    MP_UI_SetBatchMode(1);
    w->CentrePreviewOnFirstPostProcessing();
    EXPECT_EQ(h->value(), 0);
    EXPECT_EQ(v->value(), 0);
    EXPECT_TRUE(w->m_bFirstPostProcessing);
    MP_UI_SetBatchMode(0);
    w->CentrePreviewOnFirstPostProcessing();
    float x = 0, y = 0;
    p->GetViewCenterRel(&x, &y);
    EXPECT_NEAR(x, 0.5f, 0.001f);
    EXPECT_NEAR(y, 0.5f, 0.001f);
    h->setValue(h->maximum() / 10);
    v->setValue(v->maximum() / 4);
    w->CentrePreviewOnFirstPostProcessing();
    EXPECT_EQ(h->value(), h->maximum() / 10);
    EXPECT_EQ(v->value(), v->maximum() / 4);
}

// ---- pixmaps for any thread ------------------------------------------------------
QImage Pattern(int i)
{
    QImage image(9 + i, 5, QImage::Format_ARGB32);
    image.fill(QColor(20 * i, 255 - 20 * i, 7 * i));
    image.setPixelColor(i, 2, QColor(250, 5, 10 * i));
    return image;
}

TEST_F(DocumentTest, PixmapsAreBuiltOnTheGuiThreadForEveryRequester)
{
    auto w = Make();
    QSignalSpy signal(w.get(), &HDRMainWindow::CreatePixmapThreadSafeSignal);

    const QImage own = Pattern(0);
    const CThreadSafePixmap here(&own);
    EXPECT_EQ(here.m_Pixmap.toImage().convertToFormat(QImage::Format_ARGB32), own);
    EXPECT_EQ(signal.count(), 0);

    // Eight workers at once, each with its own picture; the GUI thread keeps
    // handling events meanwhile.
    constexpr int kWorkers = 8;
    std::vector<QImage> images;
    for (int i = 0; i < kWorkers; ++i) images.push_back(Pattern(i + 1));
    std::vector<QPixmap> results(kWorkers);
    QPixmap nullRequest(3, 3);
    std::atomic<int> finished{0};
    std::vector<std::thread> threads;
    for (int i = 0; i < kWorkers; ++i)
        threads.emplace_back([&, i]() {
            results[size_t(i)] = CThreadSafePixmap(&images[size_t(i)]).m_Pixmap;
            if (i == 0) {
                CThreadSafePixmap empty;
                w->CreatePixmapThreadSafe(&empty);
                nullRequest = empty.m_Pixmap;
            }
            ++finished;
        });
    EXPECT_TRUE(QTest::qWaitFor([&finished] { return finished == kWorkers; }, testutil::kPatienceMs));
    // The workers use what this test holds: joined in any case.
    for (std::thread& t : threads) t.join();
    for (int i = 0; i < kWorkers; ++i)
        EXPECT_EQ(results[size_t(i)].toImage().convertToFormat(QImage::Format_ARGB32), images[size_t(i)]) << i;
    EXPECT_EQ(signal.count(), kWorkers);
    EXPECT_TRUE(nullRequest.isNull());
    EXPECT_EQ(w->m_pPixmapRequest, nullptr);
}

// ---- title and progress delay ---------------------------------------------------
TEST_F(DocumentTest, TitleNamesTheDocument)
{
    auto w = Make();
    const QString version = "V1.16.03734";
    auto exposure = [](const QString& path) {
        auto* e = new CExposure;
        e->m_strFilePath = path;
        return e;
    };
    CExposureSeries* s = SizedSeries(w.get(), 10, 10, 10, 10);
    s->m_vecExposures << exposure("/bilder/a.jpg");
    s->m_pMaster = s->m_vecExposures[0];

    struct Case
    {
        const char* m_pName;
        std::function<void()> m_Set;
        QString m_strEnd;
    } cases[] = {
        {"one image", [] {}, version + " - /bilder/a.jpg"},
        {"three images",
         [&] {
             s->m_vecExposures << exposure("/bilder/b.jpg") << exposure("/bilder/c.jpg");
         },
         version + " - /bilder/a.jpg (+2)"},
        {"unsaved project",
         [&] {
             w->m_strProjectPath = "/p/reise.brivexProject";
             w->saveProjectAct->setEnabled(true);
         },
         version + " - */p/reise.brivexProject"},
        {"saved project", [&] { w->saveProjectAct->setEnabled(false); }, version + " - /p/reise.brivexProject"},
        {"video", [&] {
             w->m_bVideoLoaded = true;
             w->m_strVideoFilePath = "/v/film.mp4";
         },
         version + " - /v/film.mp4"},
        {"filter plug-in", [&] { w->m_strPluginMode = "FILTER"; }, version},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.m_pName);
        c.m_Set();
        w->UpdateWindowTitle();
        EXPECT_TRUE(w->windowTitle().endsWith(c.m_strEnd)) << w->windowTitle().toStdString();
        EXPECT_FALSE(w->windowTitle().contains("  "));
    }
    // Batch mode leaves the title alone.
    const QString before = w->windowTitle();
    MP_UI_SetBatchMode(1);
    w->m_strPluginMode.clear();
    w->UpdateWindowTitle();
    EXPECT_EQ(w->windowTitle(), before);
}

TEST_F(DocumentTest, ProgressDelayFollowsThePreviewBudgetInTheCurrentSizeMode)
{
    auto w = Make();
    const struct
    {
        bool m_bPreview;
        int m_iWidth, m_iHeight, m_iPreviewWidth, m_iPreviewHeight;
        int m_iDelay;
    } cases[] = {
        {false, 1000, 1000, 10, 10, 500},
        {false, 1001, 1000, 10, 10, 0},
        {true, 4000, 3000, 1000, 1000, 500},
        {true, 10, 10, 1001, 1000, 0},
    };
    for (const auto& c : cases) {
        Doc::SetPreviewSizeMode(c.m_bPreview);
        delete w->m_pExposureSeries;
        SizedSeries(w.get(), c.m_iWidth, c.m_iHeight, c.m_iPreviewWidth, c.m_iPreviewHeight);
        EXPECT_EQ(w->GetProgressDelay(), c.m_iDelay) << c.m_iWidth << " " << c.m_iPreviewWidth;
    }
}

// ---- discard question -------------------------------------------------------------
TEST_F(DocumentTest, DiscardQuestionAnswers)
{
    auto w = Make();
    QCheckBox* safety = w->m_pOptionsWindow->m_pAutoSafeBoxCheckBox;
    // Not asked: no box at all (an unanswered box fails the test).
    safety->setChecked(false);
    EXPECT_EQ(w->AskDiscardCurrentWork(1), 0);
    safety->setChecked(true);
    w->m_bExampleProject = true;
    EXPECT_EQ(w->AskDiscardCurrentWork(1), 0);
    w->m_bExampleProject = false;

    QString seenText;
    auto closeWithoutButton = [&seenText](GUI::SModalRequest& r) {
        auto* box = qobject_cast<QMessageBox*>(r.m_pDialog);
        ASSERT_NE(box, nullptr);
        seenText = box->informativeText();
        // Ended from outside, without a button (its close button is refused).
        r.m_pDialog->reject();
    };
    const struct
    {
        const char* m_pName;
        GUI::ModalAnswer m_Answer;
        int m_iResult;
    } cases[] = {
        {"Ja", testutil::ClickButton("Ja"), 1},
        {"Nein", testutil::ClickButton("Nein"), -1},
        {"closed", closeWithoutButton, -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.m_pName);
        GUI::PushModalAnswer(c.m_Answer);
        EXPECT_EQ(w->AskDiscardCurrentWork(1), c.m_iResult);
        EXPECT_EQ(GUI::PendingModalAnswers(), 0);
    }
    EXPECT_EQ(seenText, QString("Wollen Sie Ihre aktuellen Bearbeitungsstand verwerfen?"));
}

TEST_F(DocumentTest, ClosingWithUnsavedWorkAndNeinKeepsTheWindowOpen)
{
    auto w = Make();
    ShowActive(w.get());
    AskBeforeDiscarding(w.get());
    GUI::PushModalAnswer(testutil::ClickButton("Nein"));
    EXPECT_FALSE(w->close());
    EXPECT_TRUE(w->isVisible());
    GUI::PushModalAnswer(testutil::ClickButton("Ja"));
    EXPECT_TRUE(w->close());
    EXPECT_FALSE(w->isVisible());
}

// ---- filter-plug-in guard ----------------------------------------------------------
TEST_F(DocumentTest, PluginModeBoxesSayWhyACommandIsRefused)
{
    auto w = Make();
    const char* const texts[] = {
        "Veränderungen an der Bildgröße können im Filter-Plugin-Modus nicht ausgeführt werden.",
        "Neue Bilddaten können im Filter-Plugin-Modus nicht eingeladen werden.",
        "Die Stapelverarbeitung kann im Filter-Plugin-Modus nicht gestartet werden.",
        "Bildbrowser können im Filter-Plugin-Modus nicht verwendet werden.",
        "Bilddaten aus dem Filter-Plugin können nicht im Stand-Alone-Modus geladen werden. Bitte schließen Sie den "
        "Stand-Alone-Modus.",
        "Während des Filter-Plugin-Modus können Bilddaten nur exklusiv an das Filter-Plugin versandt werden.",
    };
    for (unsigned kind = 0; kind < 6; ++kind) {
        SCOPED_TRACE(kind);
        QString title, text;
        QStringList buttons;
        bool onTop = false;
        GUI::PushModalAnswer([&](GUI::SModalRequest& r) {
            auto* box = qobject_cast<QMessageBox*>(r.m_pDialog);
            ASSERT_NE(box, nullptr);
            title = box->windowTitle();
            text = box->text();
            onTop = box->windowFlags().testFlag(Qt::WindowStaysOnTopHint);
            for (QAbstractButton* b : box->buttons()) buttons << b->text();
            testutil::ClickButton("Ok")(r);
        });
        w->ShowPluginModeMessage(kind);
        EXPECT_EQ(GUI::PendingModalAnswers(), 0);
        EXPECT_EQ(title, QString("Info"));
        EXPECT_EQ(text, QString::fromUtf8(texts[kind]));
        EXPECT_EQ(buttons, QStringList{"Ok"});
        EXPECT_TRUE(onTop);
    }
    // Any other kind shows nothing (a box would be unanswered).
    w->ShowPluginModeMessage(6);
}

TEST_F(DocumentTest, PluginModeOkButtonGrowsWithTheScreen)
{
    const struct
    {
        int m_iScreen;
        QSize m_Minimum;
    } cases[] = {{1920, QSize(50, 20)}, {3840, QSize(80, 30)}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.m_iScreen);
        MP_UI_Exit();
        MP_UI_Init("", 2, c.m_iScreen, 1080);
        auto w = Make();
        QSize button;
        GUI::PushModalAnswer([&button](GUI::SModalRequest& r) {
            QAbstractButton* ok = testutil::FindButton(r.m_pDialog, "Ok");
            ASSERT_NE(ok, nullptr);
            button = ok->size();
            QTest::mouseClick(ok, Qt::LeftButton);
        });
        w->ShowPluginModeMessage(2);
        EXPECT_GE(button.width(), c.m_Minimum.width());
        EXPECT_GE(button.height(), c.m_Minimum.height());
        if (c.m_iScreen == 1920) {
            EXPECT_LT(button.height(), 30);
        }
    }
}

TEST_F(DocumentTest, InFilterModeStartPageAndVideoOnlyShowTheBox)
{
    auto w = Make();
    ShowActive(w.get());
    CExposureSeries* s = SizedSeries(w.get(), 10, 10, 10, 10);
    w->m_strPluginMode = "FILTER";
    w->m_strProjectPath = "/p/host.brivexProject";
    w->RebuildToolBar(true);

    QString text;
    auto readAndOk = [&text](GUI::SModalRequest& r) {
        text = static_cast<QMessageBox*>(r.m_pDialog)->text();
        testutil::ClickButton("Ok")(r);
    };
    GUI::PushModalAnswer(readAndOk);
    ClickToolBarButton(w.get(), w->newProjectAct);
    EXPECT_EQ(text, QString("Neue Bilddaten können im Filter-Plugin-Modus nicht eingeladen werden."));
    EXPECT_EQ(w->m_pExposureSeries, s);
    EXPECT_EQ(w->m_strProjectPath, QString("/p/host.brivexProject"));

    // "Video einladen..." opens no file dialog (it would be unanswered).
    w->RebuildToolBar(false);
    text.clear();
    GUI::PushModalAnswer(readAndOk);
    ClickToolBarButton(w.get(), w->loadVideoAct);
    EXPECT_EQ(text, QString("Neue Bilddaten können im Filter-Plugin-Modus nicht eingeladen werden."));
}

// ---- project reset ----------------------------------------------------------------
TEST_F(DocumentTest, ResetWithoutASeriesOnlyClosesToolWindows)
{
    auto w = Make();
    ShowActive(w.get());
    w->m_pAboutWindow->show();
    w->m_pAlgorithmBrowser->show();
    w->m_strProjectPath = "/p/alt.brivexProject";
    w->m_iUndoLevel = 3;
    w->saveProjectAct->setEnabled(true);
    EXPECT_TRUE(w->resetProject());
    EXPECT_FALSE(w->m_pAboutWindow->isVisible());
    EXPECT_EQ(w->m_strProjectPath, QString("/p/alt.brivexProject"));
    EXPECT_EQ(w->m_iUndoLevel, 3);
    EXPECT_TRUE(w->saveProjectAct->isEnabled());
}

TEST_F(DocumentTest, RefusedResetKeepsTheDocument)
{
    auto w = Make();
    ShowActive(w.get());
    CExposureSeries* s = SizedSeries(w.get(), 10, 10, 10, 10);
    w->m_bVideoLoaded = true;
    w->m_strVideoFilePath = "/v/film.mp4";
    w->m_bExampleProject = false;
    w->m_strProjectPath = "/p/reise.brivexProject";
    w->RebuildToolBar(true);
    AskBeforeDiscarding(w.get());

    GUI::PushModalAnswer(testutil::ClickButton("Nein"));
    ClickToolBarButton(w.get(), w->newProjectAct);
    EXPECT_EQ(GUI::PendingModalAnswers(), 0);
    EXPECT_EQ(w->m_pExposureSeries, s);
    EXPECT_TRUE(w->m_bVideoLoaded);
    EXPECT_EQ(w->m_strVideoFilePath, QString("/v/film.mp4"));
    EXPECT_EQ(w->m_strProjectPath, QString("/p/reise.brivexProject"));
    EXPECT_TRUE(w->saveProjectAct->isEnabled());
    EXPECT_EQ(w->m_pToolBar->actions().first(), w->newProjectAct);

    // An example project is discarded without a question.
    w->m_bExampleProject = true;
    EXPECT_TRUE(w->newProject());
    EXPECT_FALSE(w->m_bExampleProject);
    EXPECT_EQ(w->m_pExposureSeries, nullptr);
}

TEST_F(DocumentTest, FullResetLeavesTheWindowOfAFreshStart)
{
    auto w = Make();
    ShowActive(w.get());
    SizedSeries(w.get(), 10, 10, 10, 10);
    w->m_strProjectPath = "/p/reise.brivexProject";
    w->m_iUndoLevel = 4;
    w->m_bFirstPostProcessing = false;
    for (QAction* a : {w->saveProjectAct, w->saveProjectAsAct, w->setUndoAct, w->getUndoAct, w->timelineAct,
                       w->frameColorAct, w->infoAct, w->postProcessingAct})
        a->setEnabled(true);
    w->postProcessingAct->setChecked(true);
    w->m_pExposureSeriesDock->show();
    w->m_pPostProcessingDockWidget->show();
    w->m_pInfoDockWidgetStart->hide();
    w->m_pInfoDockWidget->show();
    w->RebuildToolBar(true);
    MP_UI_SetLogOutput(1);
    MP_UI_SetAskDiscardWork(0);

    CoutCapture log;
    ClickToolBarButton(w.get(), w->newProjectAct);
    const QString text = log.Text();
    MP_UI_SetLogOutput(0);

    EXPECT_EQ(w->m_pExposureSeries, nullptr);
    EXPECT_EQ(g_pCurrentExposureSeries, nullptr);
    EXPECT_TRUE(w->m_strProjectPath.isEmpty());
    EXPECT_EQ(w->m_iUndoLevel, -1);
    EXPECT_TRUE(w->m_bFirstPostProcessing);
    for (QAction* a : {w->saveProjectAct, w->saveProjectAsAct, w->setUndoAct, w->getUndoAct, w->timelineAct,
                       w->frameColorAct, w->infoAct})
        EXPECT_FALSE(a->isEnabled()) << a->text().toStdString();
    EXPECT_FALSE(w->postProcessingAct->isChecked());
    EXPECT_FALSE(w->m_pExposureSeriesDock->isVisible());
    EXPECT_FALSE(w->m_pPostProcessingDockWidget->isVisible());
    EXPECT_TRUE(w->m_pInfoDockWidgetStart->isVisible());
    EXPECT_FALSE(w->m_pInfoDockWidget->isVisible());
    EXPECT_EQ(w->m_pInfoDockWidgetStart->GetInfoText(), w->m_strStartPageText);
    const QList<QAction*> bar = w->m_pToolBar->actions();
    ASSERT_EQ(bar.size(), 3);
    EXPECT_NE(qobject_cast<QWidgetAction*>(bar[0]), nullptr);
    EXPECT_TRUE(bar[1]->isSeparator());
    EXPECT_EQ(bar[2], w->loadVideoAct);
    EXPECT_TRUE(w->windowTitle().endsWith("V1.16.03734"));

    // The stage lines, in order, between the dashes.
    // The compare dock is locked around the reset.
    EXPECT_TRUE(text.startsWith("CCompareDockWidget::SetUpdateLocked(): 1\n"
                                "--------------------------------------------------\r\n"
                                "----------------- newProject() -------------------\r\n"))
        << text.toStdString();
    int at = 0;
    for (const char* stage :
         {"CloseControlled()", "endPaintMode()", "SetDeGhostValuesFromRAWDevelopment()", "Reset Areas",
          "FreeAllTextures()", "ClearAllSelectedExposureDockStates()", "SAFE_DELETE(m_pExposureSeries)",
          "editExposureLatitude()", "hideAllSubWindows()", "MP_ClearBuffer()", "MP_ClearAutoAdaptBuffer()",
          "MP_free_TMcalcColmap()", "g_Options.init()", "ResetAllPresets()", "ClearAllPreviews()",
          "ResetRadar, POI, SelectivePainter", "m_pHDROperatorDock->ResetPreset()", "Reset DepthMap",
          "Reset SubWindows", "updateDockWidgets(eNONE)"}) {
        const QRegularExpression line(QString(" +\\d+\\.\\d{4} ms - %1 \\r\\n").arg(QRegularExpression::escape(stage)));
        const QRegularExpressionMatch m = line.match(text, at);
        EXPECT_TRUE(m.hasMatch()) << stage;
        if (m.hasMatch()) at = int(m.capturedEnd());
    }
    EXPECT_EQ(text.mid(at), QString("--------------------------------------------------\r\n"));
}

}  // namespace

}  // namespace window_document_test
