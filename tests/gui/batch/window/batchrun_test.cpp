// The batch window's source scan, grouping and loading waves, the previews,
// the processing run with its names, progress texts and cancel, the 32-bit
// run, and the resort-only copy with its name mask; on real photos.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMessageBox>
#include <QMutex>
#include <QProgressBar>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTextEdit>
#include <QTimer>

#include <QRegularExpression>

#include <cmath>
#include <functional>

#include "document/exposure.h"
#include "gui/batch/window/batchrow.h"
#include "gui/batch/window/batchthreads.h"
#include "gui/batch/window/batchwindow.h"
#include "gui/foundation/gui_combobox.h"
#include "gui/foundation/gui_slider.h"
#include "gui/foundation/hdrslider.h"
#include "gui/foundation/hdrmainwindowbase.h"
#include "gui/foundation/lineedit.h"
#include "gui/foundation/progressthread.h"
#include "gui/mainwindow/hdrmainwindow.h"
#include "gui/postprocessing/postprocessingdocks.h"
#include "tests/common/gui_test_util.h"
#include "tests/common/mouse_test_util.h"
#include "tests/common/test_util.h"
#include "tests/gui/batch/window/batch_test_util.h"

namespace batchrun_test {

namespace {

using batchtest::WritePhoto;

const QString kNature = QStringLiteral("/usr/share/backgrounds/mate/nature/");

QString Nature(const char* pszName) { return kNature + QLatin1String(pszName); }

void WriteBytes(const QString& strPath, const QByteArray& bytes)
{
    QFile f(strPath);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

QByteArray ReadBytes(const QString& strPath)
{
    QFile f(strPath);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Messages of the window's progress guard while a run goes on; a hook may
// act on each (it runs on the sending thread).
class RunCapture
{
public:
    void Attach(HDRProgressThread* pGuard)
    {
        ASSERT_NE(pGuard, nullptr);
        QObject::connect(
            pGuard, &HDRProgressThread::sendMessage, pGuard,
            [this](SMessage m, float) {
                std::function<void(const SMessage&)> hook;
                {
                    QMutexLocker lock(&m_Mutex);
                    m_Messages.append(m);
                    hook = m_Hook;
                }
                if (hook) hook(m);
            },
            Qt::DirectConnection);
    }
    QStringList Texts() const
    {
        QMutexLocker lock(&m_Mutex);
        QStringList t;
        for (const SMessage& m : m_Messages)
            if (!m.m_strText.isEmpty()) t << m.m_strText;
        return t;
    }
    float LastValue() const
    {
        QMutexLocker lock(&m_Mutex);
        float v = -1.0f;
        for (const SMessage& m : m_Messages)
            if (m.m_uiStepID == ePS_BATCH && m.m_strText.isEmpty()) v = m.m_fProgress;
        return v;
    }
    std::function<void(const SMessage&)> m_Hook;

private:
    mutable QMutex m_Mutex;
    QVector<SMessage> m_Messages;
};

class BatchRunTest : public batchtest::WindowTest
{
protected:
    void Open(bool bHDR32 = false)
    {
        Batch()->SetBrowserMode(false);
        Batch()->SetHDR32Mode(bHDR32);
        Batch()->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(Batch(), testutil::kPatienceMs));
    }
    void SetMode(int iEntry) { Batch()->m_pMatchModeComboBox->setCurrentIndex(iEntry); }
    // Types the folder into the source field and waits for loading and previews.
    void Scan(const QString& strFolder)
    {
        Batch()->m_pSourceLineEdit->setText(strFolder);
        WaitReady();
    }
    void WaitReady()
    {
        ASSERT_TRUE(QTest::qWaitFor([this] { return !Batch()->m_bLoading && Batch()->m_bReady; }, testutil::kPatienceMs));
    }
    // First file of every shown row, top row first.
    QStringList RowsTopDown() const
    {
        QStringList out;
        for (int i = Batch()->m_Rows.size() - 1; i >= 0; --i) {
            HDRBatchExposureWidget* r = Batch()->m_Rows[i];
            if (!r || r->isHidden() || !r->m_pSeries) continue;
            QStringList names;
            for (const CExposure* e : r->m_pSeries->m_vecExposures) names << e->m_strFileName;
            names.sort();
            out << names.join(QLatin1Char('+'));
        }
        return out;
    }
    // Clicks start and follows the run to its end.
    void RunAndWait(RunCapture& capture, std::function<void()> afterStart = {})
    {
        QTest::mouseClick(Batch()->m_pStartButton, Qt::LeftButton);
        if (Batch()->m_pProgressThread) capture.Attach(Batch()->m_pProgressThread);
        if (afterStart) afterStart();
        ASSERT_TRUE(QTest::qWaitFor([this] { return !Batch()->IsProcessing() && !Batch()->m_bStartPending; }, 300000));
    }
    // n small scenes in a folder of the test, named s0.jpg ...
    void SmallScenes(const QString& strFolder, int n)
    {
        const char* photos[] = {"Dune.jpg", "Storm.jpg", "Garden.jpg", "LadyBird.jpg", "RainDrops.jpg", "TwoWings.jpg"};
        for (int i = 0; i < n; ++i)
            WritePhoto(Nature(photos[i % 6]), strFolder + QStringLiteral("/s%1.jpg").arg(i), 96 + 8 * (i / 6), 64);
    }
    void SetTwiceTheSize()
    {
        m_pWindow->m_pPostProcessingDockWidget->m_pSRZoomSlider->SetValueRelative(float((2.0 - 0.01) / 29.99));
    }
    void SelectFormat(const QString& strExtension)
    {
        GUI::CComboBox* c = Batch()->m_pFormatComboBox;
        c->setCurrentIndex(c->findData(strExtension));
        ASSERT_EQ(c->currentData().toString(), strExtension);
    }

    QTemporaryDir m_source;
    QTemporaryDir m_target;
};

// ------------------------------------------------------------------ scan and grouping

TEST_F(BatchRunTest, AutomaticModeGroupsTheBracketAndSingleModeListsEveryImage)
{
    const QString d = m_source.path();
    const char* time = "2024:05:01 10:00:0%1";
    for (int i = 0; i < 3; ++i)
        WritePhoto(Nature("Aqua.jpg"), d + QStringLiteral("/s%1.jpg").arg(i + 1), 640, 400, std::pow(2.0f, float(i - 1)),
                   QString::fromLatin1(time).arg(i + 1));
    WritePhoto(Nature("Dune.jpg"), d + "/a.jpg", 640, 400, 1.0f, "2024:05:01 11:00:00");
    WritePhoto(Nature("Storm.jpg"), d + "/b.JPG", 640, 400, 1.0f, "2024:05:01 12:00:00");
    QImage black(640, 400, QImage::Format_RGB32);
    black.fill(Qt::black);
    ASSERT_TRUE(black.save(d + "/black.jpg", "JPG"));
    WritePhoto(Nature("Garden.jpg"), d + "/tiny.jpg", 20, 20);
    WriteBytes(d + "/x.jpg", QByteArray("not a picture at all", 20));
    WriteBytes(d + "/c.txt", "text");
    WriteBytes(d + "/readme", "text");

    Open();
    Scan(d);
    // Automatic mode loads a whole wave at once and places each picture as
    // its load ends, so only the grouping is fixed, not the rows' order.
    QStringList rows = RowsTopDown();
    rows.sort();
    EXPECT_EQ(rows, QStringList({"a.jpg", "b.JPG", "s1.jpg+s2.jpg+s3.jpg"})) << rows.join(", ").toStdString();
    EXPECT_EQ(Batch()->m_pListGroupBox->title(), HDRBatchWindow::tr("Belichtungsreihen") + ": 3");
    EXPECT_EQ(Batch()->m_pStatusLabel->text(), HDRBatchWindow::tr("Belichtungsreihen anpassen oder Berechnung starten"));
    EXPECT_EQ(Batch()->m_pProgressBar->value(), 100);
    EXPECT_EQ(Batch()->m_uiLoadedCount, 8u);  // every accepted path, readable or not

    SetMode(1);
    WaitReady();
    EXPECT_EQ(g_BatchMatchMode, 1);
    EXPECT_EQ(RowsTopDown(), QStringList({"a.jpg", "b.JPG", "black.jpg", "s1.jpg", "s2.jpg", "s3.jpg"}))
        << RowsTopDown().join(", ").toStdString();

    // Nested folders join the list; a link back to a parent is not followed.
    ASSERT_TRUE(QDir(d).mkdir("deep"));
    WritePhoto(Nature("GreenMeadow.jpg"), d + "/deep/d.jpg", 320, 200);
    ASSERT_TRUE(QFile::link(d, d + "/deep/up"));
    testutil::ClickAsUser(Batch()->m_pRecursiveCheckBox);
    ASSERT_TRUE(Batch()->m_pRecursiveCheckBox->isChecked());
    WaitReady();
    EXPECT_EQ(RowsTopDown(), QStringList({"a.jpg", "b.JPG", "black.jpg", "d.jpg", "s1.jpg", "s2.jpg", "s3.jpg"}))
        << RowsTopDown().join(", ").toStdString();
}

TEST_F(BatchRunTest, InvalidAndEmptySourcesShowTheirStatus)
{
    Open();
    const struct
    {
        QString path;
        const char* status;
    } cases[] = {
        {QStringLiteral("relative/folder"), "Bitte gültigen Quell & Zielordner wählen..."},
        {m_source.path() + "/missing", "Bitte gültigen Quell & Zielordner wählen..."},
        {m_source.path(), "Der Quellordner enthält keine Bilddateien."},
    };
    WriteBytes(m_source.path() + "/notes.txt", "x");
    for (const auto& c : cases) {
        Batch()->m_pSourceLineEdit->setText(c.path);
        EXPECT_EQ(Batch()->m_pStatusLabel->text(), HDRBatchWindow::tr(c.status)) << c.path.toStdString();
        EXPECT_FALSE(Batch()->m_bLoading);
        EXPECT_TRUE(Batch()->m_Rows.isEmpty());
    }
}

class BatchWaveTest : public BatchRunTest
{
protected:
    int EngineThreads() const override { return 8; }
};

TEST_F(BatchWaveTest, TwelveFilesOnEightThreadsLoadAsEightThenFour)
{
    SmallScenes(m_source.path(), 12);
    Open();
    Batch()->m_pSourceLineEdit->setText(m_source.path());
    ASSERT_EQ(Batch()->m_LoadThreads.size(), 12);
    EXPECT_TRUE(Batch()->m_bLoading);
    EXPECT_EQ(Batch()->m_uiRunningCount, 8u);
    int started = 0;
    for (HDRBatchLoadThread* t : Batch()->m_LoadThreads) started += (t->isRunning() || t->isFinished()) ? 1 : 0;
    EXPECT_EQ(started, 8);
    // The first wave is in list order: the last four paths wait.
    for (int i = 8; i < 12; ++i) EXPECT_FALSE(Batch()->m_LoadThreads[i]->isRunning() || Batch()->m_LoadThreads[i]->isFinished());
    WaitReady();
    EXPECT_EQ(Batch()->m_uiLoadedCount, 12u);
    EXPECT_EQ(Batch()->m_uiRunningCount, 0u);
    for (HDRBatchLoadThread* t : Batch()->m_LoadThreads) EXPECT_EQ(t->m_pBitmap, nullptr);
}

TEST_F(BatchRunTest, ChangingTheSourceWhileLoadingOrPreviewingStartsClean)
{
    QTemporaryDir second;
    SmallScenes(m_source.path(), 6);
    SmallScenes(second.path(), 2);
    Open();
    SetMode(1);
    Batch()->m_pSourceLineEdit->setText(m_source.path());
    ASSERT_TRUE(Batch()->m_bLoading);
    Batch()->m_pSourceLineEdit->setText(second.path());
    WaitReady();
    EXPECT_EQ(RowsTopDown(), QStringList({"s0.jpg", "s1.jpg"}));

    // Again while the previews run; requests of the stopped run reach no row.
    Batch()->m_pSourceLineEdit->setText(m_source.path());
    ASSERT_TRUE(QTest::qWaitFor([this] { return !Batch()->m_bLoading; }, testutil::kPatienceMs));
    Batch()->m_pSourceLineEdit->setText(second.path());
    WaitReady();
    EXPECT_EQ(RowsTopDown(), QStringList({"s0.jpg", "s1.jpg"}));
    EXPECT_EQ(Batch()->m_Rows.size(), 2);
}

// Loading stopped half way: the rows loaded so far get their previews and
// the window becomes ready to start.
TEST_F(BatchRunTest, StopWhileLoadingPreviewsTheRowsLoadedSoFar)
{
    SmallScenes(m_source.path(), 4);
    Open();
    SetMode(1);
    Batch()->m_pSourceLineEdit->setText(m_source.path());
    ASSERT_TRUE(Batch()->m_bLoading);
    ASSERT_EQ(Batch()->m_LoadThreads.size(), 4);
    ASSERT_EQ(Batch()->m_uiRunningCount, 1u);  // single images load one at a time
    // The first load ends and is taken in; the second starts.
    Batch()->m_LoadThreads[0]->wait();
    QCoreApplication::sendPostedEvents(Batch(), QEvent::MetaCall);
    ASSERT_EQ(Batch()->m_uiLoadedCount, 1u);
    ASSERT_TRUE(Batch()->m_bLoading);
    ASSERT_EQ(Batch()->m_Rows.size(), 1);

    Batch()->stopClicked();
    EXPECT_FALSE(Batch()->m_bLoading);
    EXPECT_TRUE(Batch()->m_LoadThreads.isEmpty());
    ASSERT_TRUE(QTest::qWaitFor([this] { return Batch()->m_bReady; }, testutil::kPatienceMs));
    EXPECT_EQ(Batch()->m_pStatusLabel->text(), HDRBatchWindow::tr("Belichtungsreihen anpassen oder Berechnung starten"));
    EXPECT_EQ(RowsTopDown(), QStringList({"s3.jpg"}));
    HDRBatchExposureWidget* row = Batch()->m_Rows[0];
    EXPECT_TRUE(row->m_bConnected);
    EXPECT_FALSE(row->m_pPreviewLabel->pixmap().isNull());
    testutil::SaveScreen(Batch(), QStringLiteral("batch_stopped_loading"));
}

// ------------------------------------------------------------------ processing

TEST(BatchRunTexts, RemainingTimeAndFreeNames)
{
    const struct
    {
        int processed, total;
        double ms;
        const char* text;
    } cases[] = {
        {1, 3, 65000.0, "1/3 abgeschlossen - geschätze Restzeit: 1 Minute 5 Sekunden"},
        {1, 3, 120000.0, "1/3 abgeschlossen - geschätze Restzeit: 2 Minuten "},
        {2, 3, 999.0, "2/3 abgeschlossen"},
        {3, 3, 0.0, "3/3 abgeschlossen"},
        {1, 2, 1000.0, "1/2 abgeschlossen - geschätze Restzeit: 1 Sekunde"},
        {1, 9, 61500.0, "1/9 abgeschlossen - geschätze Restzeit: 1 Minute 1 Sekunde"},
        {1, 9, 3723000.0, "1/9 abgeschlossen - geschätze Restzeit: 62 Minuten 3 Sekunden"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(HDRBatchProcessThread::ProgressText(c.processed, c.total, c.ms), QString::fromUtf8(c.text)) << c.ms;

    QTemporaryDir dir;
    EXPECT_EQ(HDRBatchProcessThread::FreeResultName(dir.path(), "Title", ".png"), "Title.png");
    WriteBytes(dir.path() + "/Title.png", "a");
    WriteBytes(dir.path() + "/Title_0.png", "b");
    EXPECT_EQ(HDRBatchProcessThread::FreeResultName(dir.path(), "Title", ".png"), "Title_1.png");
    EXPECT_EQ(HDRBatchProcessThread::FreeResultName(dir.path(), "Title", ".jpg"), "Title.jpg");
}

TEST_F(BatchRunTest, RunSavesEachActiveRowEnlargedWithoutOverwriting)
{
    SmallScenes(m_source.path(), 3);
    Open();
    SetMode(1);
    Scan(m_source.path());
    ASSERT_EQ(Batch()->m_Rows.size(), 3);
    const QString top = Batch()->m_Rows[2]->title();
    const QString bottom = Batch()->m_Rows[0]->title();
    const QString t = m_target.path();
    WriteBytes(t + "/" + top + ".png", "first");
    WriteBytes(t + "/" + top + "_0.png", "second");
    Batch()->m_pTargetLineEdit->setText(t);
    SelectFormat(".png");
    SetTwiceTheSize();
    Batch()->m_Rows[1]->setChecked(false);

    RunCapture capture;
    QVector<quint32> removed;
    RunAndWait(capture, [&] {
        ASSERT_NE(Batch()->m_pProcessThread, nullptr);
        EXPECT_FALSE(Batch()->m_pSourceButton->isEnabled());
        EXPECT_FALSE(Batch()->m_pStartButton->isEnabled());
        QObject::connect(Batch()->m_pProcessThread, &HDRBatchProcessThread::removeBatchExposure, Batch(),
                         [&](quint32 i) { removed << i; });
        // The window stays while the run goes on.
        Batch()->close();
        EXPECT_TRUE(Batch()->isVisible());
    });
    EXPECT_EQ(ReadBytes(t + "/" + top + ".png"), QByteArray("first"));
    EXPECT_EQ(ReadBytes(t + "/" + top + "_0.png"), QByteArray("second"));
    EXPECT_EQ(QDir(t).entryList(QDir::Files).size(), 4);
    for (const QString& name : {top + "_1.png", bottom + ".png"}) {
        FIBITMAP* b = HDRMainWindowBase::FiLoadU(FIF_PNG, t + "/" + name, 0);
        ASSERT_NE(b, nullptr) << name.toStdString();
        EXPECT_EQ(FreeImage_GetImageType(b), FIT_RGB16);
        EXPECT_EQ(FreeImage_GetWidth(b), 2u * 96u);
        EXPECT_EQ(FreeImage_GetHeight(b), 2u * 64u);
        FreeImage_Unload(b);
    }
    const QStringList texts = capture.Texts();
    EXPECT_TRUE(texts.filter(QRegularExpression("^1/2 abgeschlossen")).size() == 1) << texts.join("\n").toStdString();
    EXPECT_TRUE(texts.contains("2/2 abgeschlossen")) << texts.join("\n").toStdString();
    // Every row is handed back, the unchecked one too, top row first.
    EXPECT_EQ(removed, QVector<quint32>({2, 1, 0}));
    EXPECT_FLOAT_EQ(capture.LastValue(), 1.0f);
    // The window is reset.
    EXPECT_TRUE(Batch()->m_pSourceLineEdit->text().isEmpty());
    EXPECT_TRUE(Batch()->m_Rows.isEmpty());
    EXPECT_TRUE(Batch()->m_pStartButton->isEnabled());
    EXPECT_EQ(Batch()->m_pStartButton->text(), HDRBatchWindow::tr("Starten"));
    EXPECT_EQ(Batch()->m_pProgressThread, nullptr);
}

// Mean of 0.299 R + 0.587 G + 0.114 B over the picture, 0..1.
double MeanLuminance(const QImage& image)
{
    const QImage rgb = image.convertToFormat(QImage::Format_RGB32);
    double sum = 0.0;
    for (int y = 0; y < rgb.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(rgb.constScanLine(y));
        for (int x = 0; x < rgb.width(); ++x)
            sum += 0.299 * qRed(line[x]) + 0.587 * qGreen(line[x]) + 0.114 * qBlue(line[x]);
    }
    return rgb.isNull() ? -1.0 : sum / (255.0 * double(rgb.width()) * double(rgb.height()));
}

TEST_F(BatchRunTest, SavedFileIsTheMergeOfTheWholeRowAsItsPreviewShowed)
{
    // Two of the three are darker than middle grey: the merge is based on the
    // brighter of those, the row's second file, not on its first.
    const QString d = m_source.path();
    const char* time = "2024:05:01 10:00:0%1";
    for (int i = 0; i < 3; ++i)
        WritePhoto(Nature("Aqua.jpg"), d + QStringLiteral("/s%1.jpg").arg(i + 1), 240, 160, std::pow(2.0f, float(i - 2)),
                   QString::fromLatin1(time).arg(i + 1));
    Open();
    Scan(d);
    ASSERT_EQ(Batch()->m_Rows.size(), 1);
    HDRBatchExposureWidget* row = Batch()->m_Rows[0];
    ASSERT_EQ(row->ImageCount(), 3);
    ASSERT_TRUE(row->m_pSeries->m_vecExposures[0]->m_strFilePath.endsWith("/s1.jpg"));
    const QString title = row->title();
    const double preview = MeanLuminance(row->m_pPreviewLabel->pixmap().toImage());
    const double first = MeanLuminance(QImage(d + "/s1.jpg"));
    // The row's first file alone would be told apart.
    ASSERT_GT(std::fabs(preview - first), 0.1) << preview << " " << first;

    Batch()->m_pTargetLineEdit->setText(m_target.path());
    SelectFormat(".png");
    RunCapture capture;
    RunAndWait(capture);
    const QImage saved(m_target.path() + "/" + title + ".png");
    ASSERT_FALSE(saved.isNull()) << QDir(m_target.path()).entryList(QDir::Files).join(", ").toStdString();
    EXPECT_NEAR(MeanLuminance(saved), preview, 0.04);
}

TEST_F(BatchRunTest, ARowThatNoLongerLoadsIsReportedAndTheRunGoesOn)
{
    SmallScenes(m_source.path(), 3);
    Open();
    SetMode(1);
    Scan(m_source.path());
    ASSERT_EQ(Batch()->m_Rows.size(), 3);
    const QString bottom = Batch()->m_Rows[0]->title();
    WriteBytes(Batch()->m_Rows[1]->m_pSeries->m_vecExposures[0]->m_strFilePath, QByteArray(5000, 'z'));
    Batch()->m_pTargetLineEdit->setText(m_target.path());
    SelectFormat(".png");
    RunCapture capture;
    RunAndWait(capture);
    EXPECT_TRUE(capture.Texts().contains(HDRBatchExposureWidget::tr("Belichtungsreihe konnte nicht geladen werden.")))
        << capture.Texts().join("\n").toStdString();
    EXPECT_TRUE(QFile::exists(m_target.path() + "/" + bottom + ".png"));
    EXPECT_EQ(QDir(m_target.path()).entryList(QDir::Files).size(), 2);
}

TEST_F(BatchRunTest, CancelFinishesTheRowUnderWayAndStartsNoOther)
{
    SmallScenes(m_source.path(), 5);
    Open();
    SetMode(1);
    Scan(m_source.path());
    ASSERT_EQ(Batch()->m_Rows.size(), 5);
    QStringList titles;  // in processing order
    for (int i = 4; i >= 0; --i) titles << Batch()->m_Rows[i]->title();
    Batch()->m_pTargetLineEdit->setText(m_target.path());
    SelectFormat(".png");
    RunCapture capture;
    RunAndWait(capture, [&] {
        QPushButton* pStop = Batch()->m_pProgressThread->m_pWindow->m_pStopButton;
        ASSERT_NE(pStop, nullptr);
        const QString third = titles[2];
        capture.m_Hook = [pStop, third](const SMessage& m) {
            if (!m.m_strText.endsWith(": " + third) || !m.m_strText.startsWith("Post Processing")) return;
            // Queued before the row's writer asks the GUI thread for anything.
            QMetaObject::invokeMethod(pStop, [pStop] {
                QTest::mouseClick(pStop, Qt::LeftButton);
                QTest::mouseClick(pStop, Qt::LeftButton);
            }, Qt::QueuedConnection);
        };
    });
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(QFile::exists(m_target.path() + "/" + titles[i] + ".png"), i < 3) << titles[i].toStdString();
    EXPECT_EQ(capture.Texts().filter(HDRBatchWindow::tr("Wird abgebrochen")).size(), 1);
}

TEST_F(BatchRunTest, StartWhileLoadingWaitsForThePreviews)
{
    SmallScenes(m_source.path(), 3);
    Open();
    SetMode(1);
    Batch()->m_pTargetLineEdit->setText(m_target.path());
    SelectFormat(".png");
    // No rows yet: start asks for the source first, and the scan begins.
    GUI::PushModalAnswer([&](GUI::SModalRequest& r) { r.m_strResult = m_source.path(); });
    QTest::mouseClick(Batch()->m_pStartButton, Qt::LeftButton);
    EXPECT_EQ(GUI::PendingModalAnswers(), 0);
    EXPECT_TRUE(Batch()->m_bLoading);
    EXPECT_FALSE(Batch()->m_pStartButton->isEnabled());
    EXPECT_EQ(Batch()->m_pStartButton->text(), HDRBatchWindow::tr("starte..."));
    ASSERT_TRUE(QTest::qWaitFor([this] { return Batch()->IsProcessing(); }, testutil::kPatienceMs));
    ASSERT_TRUE(QTest::qWaitFor([this] { return !Batch()->IsProcessing(); }, 300000));
    EXPECT_EQ(QDir(m_target.path()).entryList(QDir::Files).size(), 3);
}

TEST_F(BatchRunTest, ThirtyTwoBitRunsWriteTheirFormatsAndReplaceOnRerun)
{
    SmallScenes(m_source.path(), 2);
    Open(true);
    const struct
    {
        const char* extension;
        QByteArray magic;
    } cases[] = {{".hdr", "#?RADIANCE"}, {".pfm", "PF"}, {".hdr", "#?RADIANCE"}};
    for (const auto& c : cases) {
        SetMode(1);
        Scan(m_source.path());
        ASSERT_EQ(Batch()->m_Rows.size(), 2);
        const QString title = Batch()->m_Rows[1]->title();
        Batch()->m_pTargetLineEdit->setText(m_target.path());
        SelectFormat(c.extension);
        RunCapture capture;
        RunAndWait(capture);
        EXPECT_TRUE(ReadBytes(m_target.path() + "/" + title + c.extension).startsWith(c.magic)) << c.extension;
    }
    // Two rows, two formats; the rerun replaced its files.
    EXPECT_EQ(QDir(m_target.path()).entryList(QDir::Files).size(), 4);
}

// ------------------------------------------------------------------ mask and resort

TEST(BatchMask, FormatsAndNames)
{
    const struct
    {
        const char* mask;
        const char* format;
    } cases[] = {
        {"Name_###_##", "Name_%03d_%02d"}, {"A#B", "A%01dB_%02d"}, {"", "_%03d_%02d"},
        {"Foto-###", "Foto-%03d_%02d"},    {"#_#_#", "%01d_%01d_#"}, {"x##y###z####", "x%02dy%03dz####"},
    };
    for (const auto& c : cases) EXPECT_EQ(HDRBatchWindow::MaskToFormat(c.mask), c.format) << c.mask;

    EXPECT_EQ(HDRBatchWindow::FormatMaskName("Name_%03d_%02d", 1, 2), "Name_001_02");
    EXPECT_EQ(HDRBatchWindow::FormatMaskName("%01d_%01d_#", 12, 3), "12_3_#");
    EXPECT_EQ(HDRBatchWindow::FormatMaskName("a%b%0xd", 1, 2), "a%b%0xd");

    EXPECT_EQ(HDRBatchWindow::CleanMask("Bild%1"), "Bild_1");
    EXPECT_EQ(HDRBatchWindow::CleanMask("../a\\b"), "___a_b");
    EXPECT_EQ(HDRBatchWindow::ResortFolderName("a/b\\c"), "a_b_c");
    EXPECT_EQ(HDRBatchWindow::ResortFolderName(".."), "");
    EXPECT_EQ(HDRBatchWindow::ResortFolderName("."), "");
}

TEST_F(BatchRunTest, TypedMaskIsCleanedAndTheDefaultButtonSetsIt)
{
    Open();
    Batch()->m_pResortCheckBox->show();
    GUI::PushModalAnswer([](GUI::SModalRequest& r) {
        auto* box = qobject_cast<QMessageBox*>(r.m_pDialog);
        ASSERT_NE(box, nullptr);
        QTest::mouseClick(box->buttons().first(), Qt::LeftButton);
    });
    testutil::ClickAsUser(Batch()->m_pResortCheckBox);
    ASSERT_TRUE(Batch()->m_pMaskLineEdit->isVisible());
    GUI::CLineEdit* mask = Batch()->m_pMaskLineEdit;
    mask->setFocus();
    QTest::keyClicks(mask, "Bild%1");
    QTest::keyClick(mask, Qt::Key_Return);
    EXPECT_EQ(mask->text(), "Bild_1");
    QTest::mouseClick(Batch()->m_pMaskDefaultButton, Qt::LeftButton);
    EXPECT_EQ(mask->text(), "Name_###_##");
}

TEST_F(BatchRunTest, ResortCopiesIntoTitleFoldersAndKeepsExistingFiles)
{
    const auto& p = batchtest::Photos();
    Open();
    HDRBatchWindow* w = Batch();
    // Both path fields rescan the source; the target comes first here.
    const QString t = m_target.path();
    w->m_pTargetLineEdit->setText(t);
    HDRBatchExposureWidget* bottom = w->AddSeriesRow(batchtest::LoadBatchExposure(p.other));
    HDRBatchExposureWidget* top = w->AddSeriesRow(batchtest::LoadBatchExposure(p.bracket[0]));
    ASSERT_TRUE(top->AddExposure(batchtest::LoadBatchExposure(p.bracket[1])));
    top->UpdateLabels(true);
    bottom->UpdateLabels(true);
    w->m_strCurrentSourcePath = QFileInfo(p.other).absolutePath();
    w->StartPreviews(-1, -1, true);
    WaitReady();
    const QString topTitle = top->title();
    const QString bottomTitle = bottom->title();
    top->UpdateFileList();
    const VecSExp topFiles = top->GetFileList();
    ASSERT_EQ(topFiles.size(), 2);

    ASSERT_TRUE(QDir(t).mkdir(topTitle));
    WriteBytes(t + "/" + topTitle + "/Name_001_01.JPG", "keep");
    w->m_pResortCheckBox->setChecked(true);
    w->UpdateResortControls();
    QTest::mouseClick(w->m_pMaskDefaultButton, Qt::LeftButton);

    // The refused copy is an error line: the progress window waits for "continue".
    QString log;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        HDRProgressThread* g = g_pCurrentProgressThread;
        if (!g || !g->m_pWindow || !g->m_pWindow->m_pContinueButton || !g->m_pWindow->m_pContinueButton->isVisible())
            return;
        log = g->m_pWindow->m_pLog->toPlainText();
        QTest::mouseClick(g->m_pWindow->m_pContinueButton, Qt::LeftButton);
    });
    poll.start(20);
    QTest::mouseClick(w->m_pStartButton, Qt::LeftButton);
    poll.stop();

    EXPECT_EQ(ReadBytes(t + "/" + topTitle + "/Name_001_01.JPG"), QByteArray("keep"));
    EXPECT_EQ(ReadBytes(t + "/" + topTitle + "/Name_001_02.JPG"), ReadBytes(topFiles[1].m_strFilePath));
    const QString bottomExt = p.other.mid(p.other.lastIndexOf('.'));
    EXPECT_TRUE(QFile::exists(t + "/" + bottomTitle + "/Name_002_01" + bottomExt));
    EXPECT_TRUE(log.contains("Name_001_01.JPG")) << log.toStdString();
    EXPECT_TRUE(QFile::exists(topFiles[0].m_strFilePath));
    for (HDRBatchExposureWidget* r : w->m_Rows) EXPECT_EQ(r, nullptr);
    EXPECT_EQ(w->m_pProgressThread, nullptr);
}

}  // namespace

}  // namespace batchrun_test
