// The loading road of the main window: images and lists, the RAW step, the
// image browser, command-line and instance messages, exchange files, drops
// and videos, all over real files.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QDockWidget>
#include <QDropEvent>
#include <QFile>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QMimeData>
#include <QProcess>
#include <QRandomGenerator>
#include <QScopeGuard>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QUrl>

#include <FreeImage.h>

#include <iostream>
#include <memory>
#include <sstream>

#include "document/alignmentthread.h"
#include "document/docservices.h"
#include "document/exposure.h"
#include "document/exposureseries.h"
#include "engine/chain/mp_postprocessing.h"
#include "engine/dispatch/mp_startup.h"
#include "engine/mp_values.h"
#include "gui/widgets/algorithmbrowser.h"
#include "gui/batch/info/infodocks.h"
#include "gui/foundation/helper.h"
#include "gui/foundation/progressthread.h"
#include "gui/mainwindow/hdrmainwindow.h"
#include "gui/mainwindow/hdrstatistic.h"
#include "gui/options/hdroptionswindow.h"
#include "gui/postprocessing/postprocessingdocks.h"
#include "gui/raw/hdrrawdevelopmentwindow.h"
#include "gui/video/videodockwidget.h"
#include "gui/views/hdrimagepreview.h"
#include "tests/common/mouse_test_util.h"
#include "video/bin.h"
#include "tests/common/gui_test_util.h"
#include "tests/common/modal_test_util.h"
#include "tests/common/test_util.h"
#include "tests/gui/mainwindow/window_flow_test_util.h"

namespace window_load_test {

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

// A JPEG cut from a real photo under the given path.
QString WritePhoto(const QString& path, int width = 160, int height = 120)
{
    QImage photo("/usr/share/matplotlib/mpl-data/sample_data/grace_hopper.jpg");
    if (photo.isNull()) return QString();
    QDir().mkpath(QFileInfo(path).path());
    if (!photo.scaled(width, height, Qt::IgnoreAspectRatio, Qt::SmoothTransformation).save(path, "JPEG"))
        return QString();
    return path;
}

// The JPEG with an EXIF block that says "turn by 90 degrees" (orientation 6).
QString WriteTurnedPhoto(const QString& path)
{
    if (WritePhoto(path).isEmpty()) return QString();
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return QString();
    QByteArray jpeg = f.readAll();
    f.close();
    const char tiff[] = {'I', 'I', 42, 0, 8, 0, 0, 0,          // header, first IFD at 8
                         1,   0,                               // one entry
                         0x12, 0x01, 3, 0, 1, 0, 0, 0, 6, 0, 0, 0,  // orientation (short) = 6
                         0,   0,   0, 0};                      // no next IFD
    QByteArray app1 = QByteArray("Exif\0\0", 6) + QByteArray(tiff, sizeof(tiff));
    QByteArray seg;
    seg.append(char(0xFF)).append(char(0xE1));
    const int len = int(app1.size()) + 2;
    seg.append(char(len >> 8)).append(char(len & 0xFF)).append(app1);
    jpeg.insert(2, seg);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) return QString();
    f.write(jpeg);
    return path;
}

QString WriteText(const QString& path, const QByteArray& text)
{
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) return QString();
    f.write(text);
    return path;
}

// A video made by ffmpeg's test source; empty when ffmpeg is missing.
QString MakeVideo(const QString& path, double seconds, int rate)
{
    QProcess p;
    p.start("ffmpeg", {"-nostdin", "-y", "-loglevel", "error", "-f", "lavfi", "-i",
                       QString("testsrc=size=64x48:rate=%1:duration=%2").arg(rate).arg(seconds), "-pix_fmt",
                       "yuv420p", path});
    if (!p.waitForFinished(testutil::kPatienceMs) || p.exitCode() != 0) return QString();
    return path;
}

// A video whose index comes first, cut a little way into its frames: ffprobe
// reads the whole header, ffmpeg decodes no frame.
QString MakeVideoCutInItsFrames(const QString& path)
{
    const QString whole = path + ".whole.mp4";
    QProcess p;
    p.start("ffmpeg", {"-nostdin", "-y", "-loglevel", "error", "-f", "lavfi", "-i",
                       "testsrc=size=64x48:rate=10:duration=2", "-pix_fmt", "yuv420p", "-movflags", "+faststart",
                       whole});
    if (!p.waitForFinished(testutil::kPatienceMs) || p.exitCode() != 0) return QString();
    QFile in(whole);
    if (!in.open(QIODevice::ReadOnly)) return QString();
    const QByteArray bytes = in.readAll();
    const qsizetype mdat = bytes.indexOf("mdat");
    if (mdat < 0) return QString();
    QFile out(path);
    if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate)) return QString();
    out.write(bytes.left(mdat + 4 + 100));
    return path;
}

QString WriteBytes(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) return QString();
    f.write(bytes);
    return path;
}

// Opens the File menu by a click on its title and clicks one of its entries.
void ChooseFromFileMenu(HDRMainWindow* w, QAction* action)
{
    QMenuBar* bar = w->menuBar();
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(w->fileMenu->menuAction()).center());
    ASSERT_TRUE(QTest::qWaitFor([w] { return w->fileMenu->isVisible(); }, testutil::kPatienceMs));
    const QRect r = w->fileMenu->actionGeometry(action);
    ASSERT_FALSE(r.isEmpty());
    testutil::HoverTo(w->fileMenu, r.center());
    QTest::mouseClick(w->fileMenu, Qt::LeftButton, {}, r.center());
}

QString UnreadableText(const QString& name)
{
    return QStringLiteral("Die Datei %1 enthält kein Video, das gelesen werden kann.").arg(name);
}

QString SeriesFile(const HDRMainWindow* w)
{
    if (!w->m_pExposureSeries || w->m_pExposureSeries->m_vecExposures.isEmpty()) return QString();
    return w->m_pExposureSeries->m_vecExposures.first()->m_strFilePath;
}

int Counter(const HDRMainWindow* w, const char* key)
{
    const int32_t* p = w->m_pHDRStatistic->Counter(QString::fromLatin1(key));
    return p ? *p : -1;
}

// Answer: the message box's text is kept, then its button is clicked.
GUI::ModalAnswer ClickAndKeepText(const QString& button, QString* text)
{
    return [button, text](GUI::SModalRequest& r) {
        ASSERT_NE(r.m_pDialog, nullptr);
        if (auto* box = qobject_cast<QMessageBox*>(r.m_pDialog)) *text = box->text();
        QAbstractButton* b = testutil::FindButton(r.m_pDialog, button);
        ASSERT_NE(b, nullptr) << "no button " << button.toStdString();
        QTest::mouseClick(b, Qt::LeftButton);
    };
}

// Answer of a file dialog: the path (empty: cancelled).
GUI::ModalAnswer ChooseFile(const QString& path, QString* caption = nullptr)
{
    return [path, caption](GUI::SModalRequest& r) {
        if (caption) *caption = r.m_strCaption;
        r.m_strResult = path;
    };
}

bool HasMessage(const QVector<SMessage>& messages, const QString& text)
{
    for (const SMessage& m : messages)
        if (m.m_strText.contains(text)) return true;
    return false;
}

const QString kMaxMessage = QStringLiteral("Die maximale Anzahl ladbarer Bilddateien ist erreicht.");

class LoadTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        MP_UI_Init("", 2, 1920, 1080);
        m_oldCurrent = QDir::currentPath();
        QDir::setCurrent(QStringLiteral(BRIVEX_BIN_DIR));
        QDir().mkpath(Helper::GetUserFolder());
        QFile::remove(Helper::GetUserFolder() + "window.ini");
        QFile::remove(Helper::GetUserFolder() + "statistic.ini");
        m_bPreview = Doc::PreviewSizeMode();
        Doc::SetPreviewSizeMode(false);
        MP_UI_SetAskDiscardWork(0);
        MP_UI_SetRAWDevelopmentActive(0);
        OpenWindow();
        // The user's "continue" after an error line of the progress display.
        QObject::connect(&m_continue, &QTimer::timeout, [] {
            if (g_pCurrentProgressThread) g_pCurrentProgressThread->continueClicked();
        });
        m_continue.start(20);
    }
    void TearDown() override
    {
        m_continue.stop();
        {
            CoutCapture quiet;
            m_pWindow.reset();
        }
        Doc::SetPreviewSizeMode(m_bPreview);
        MP_UI_SetLogOutput(0);
        MP_UI_SetRAWDevelopmentActive(0);
        CPostProcessing::FreeImages();
        QDir::setCurrent(m_oldCurrent);
        MP_UI_Exit();
    }
    void OpenWindow()
    {
        {
            CoutCapture quiet;
            m_pWindow = std::make_unique<HDRMainWindow>(-1, QString(), QStringLiteral("Linux (x64 Client)"));
        }
        m_pWindow->resize(1400, 800);
        m_pWindow->show();
        QApplication::setActiveWindow(m_pWindow.get());
        ASSERT_TRUE(QTest::qWaitForWindowExposed(m_pWindow.get(), testutil::kPatienceMs));
        // "Fenster immer anzeigen" comes with the RAW window's own work; the
        // check box stands in its place here.
        HDRRAWDevelopmentWindow* raw = m_pWindow->m_pRAWDevelopmentWindow;
        if (!raw->m_pAlwaysShowCheckBox) raw->m_pAlwaysShowCheckBox = new QCheckBox(raw);
        raw->m_pAlwaysShowCheckBox->setChecked(false);
    }
    // The program ends and starts again with the settings files as they are.
    void RestartWindow()
    {
        {
            CoutCapture quiet;
            m_pWindow.reset();
        }
        OpenWindow();
    }
    HDRMainWindow* W() { return m_pWindow.get(); }
    // Runs the call quietly and returns its standard output.
    template <class F>
    QString Quiet(F f)
    {
        if (qEnvironmentVariableIsSet("LOADTEST_VERBOSE")) {
            f();
            return QString();
        }
        CoutCapture out;
        f();
        return out.Text();
    }
    QString Path(const QString& name) const { return m_dir.filePath(name); }

    std::unique_ptr<HDRMainWindow> m_pWindow;
    QTemporaryDir m_dir;
    QString m_oldCurrent;
    bool m_bPreview = true;
    QTimer m_continue;
};

// ---- images -----------------------------------------------------------------------

TEST_F(LoadTest, OnePhotoOpensInThePostProcessingStep)
{
    const QString photo = WritePhoto(Path("photo.jpg"), 640, 480);
    ASSERT_FALSE(photo.isEmpty());
    Quiet([&] { W()->loadImage(photo, true); });
    ASSERT_EQ(SeriesFile(W()), photo);
    EXPECT_EQ(W()->m_pExposureSeries->m_iWidth, 640);
    EXPECT_TRUE(W()->IsPostProcessingStepShown());
    EXPECT_TRUE(W()->m_pPostProcessingDockWidget->isVisible());
    EXPECT_FALSE(W()->m_pExposureSeriesDock->isVisible());
    EXPECT_TRUE(W()->saveProjectAsAct->isEnabled());
    EXPECT_TRUE(W()->infoAct->isEnabled());

    QSettings ini(Helper::GetUserFolder() + "statistic.ini", QSettings::IniFormat);
    EXPECT_EQ(Counter(W(), "m_iSingleImagesLoaded"), 1);
    EXPECT_EQ(Counter(W(), "m_iRawDevMotiv0"), 1);
    EXPECT_EQ(Counter(W(), "m_iExposureSeriesLoaded"), 0);
    QFile file(Helper::GetUserFolder() + "statistic.ini");
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(file.readAll());
    EXPECT_TRUE(text.contains("m_iSingleImagesLoaded=1")) << text.toStdString();
    EXPECT_TRUE(text.contains("m_iRawDevMotiv0=1"));

    // The picture after the layouts the opened photo asked for.
    QCoreApplication::sendPostedEvents();
    QDir().mkpath(QStringLiteral(BRIVEX_BIN_DIR "/../screens"));
    EXPECT_TRUE(W()->grab().save(QStringLiteral(BRIVEX_BIN_DIR "/../screens/mainwindow-photo.png")));
}

TEST_F(LoadTest, DamagedPhotoOpensWithWhatCouldBeReadAndAWarning)
{
    const QString whole = WritePhoto(Path("whole.jpg"), 640, 480);
    ASSERT_FALSE(whole.isEmpty());
    QFile in(whole);
    ASSERT_TRUE(in.open(QIODevice::ReadOnly));
    const QByteArray bytes = in.readAll();
    const QString cut = WriteText(Path("cut.jpg"), bytes.left(bytes.size() / 2));

    QString seen;
    GUI::PushModalAnswer([&seen](GUI::SModalRequest& r) {
        ASSERT_NE(r.m_pDialog, nullptr);
        testutil::SaveScreen(r.m_pDialog, QStringLiteral("mainwindow-damaged-photo"));
        ClickAndKeepText("Ok", &seen)(r);
    });
    Quiet([&] { W()->loadImage(cut, true); });
    EXPECT_EQ(GUI::PendingModalAnswers(), 0);
    EXPECT_TRUE(seen.contains("cut.jpg: Datei ist beschädigt")) << seen.toStdString();
    // What could be read is shown.
    ASSERT_EQ(SeriesFile(W()), cut);
    EXPECT_EQ(W()->m_pExposureSeries->m_iWidth, 640);
}

// A BMP that ends before the picture its header declares is refused whole:
// the warning must not claim that part of it was read, and nothing opens.
TEST_F(LoadTest, CutShortBmpIsRefusedWithAWarningThatNothingWasRead)
{
    QImage photo("/usr/share/matplotlib/mpl-data/sample_data/grace_hopper.jpg");
    ASSERT_FALSE(photo.isNull());
    const QString whole = Path("whole.bmp");
    ASSERT_TRUE(photo.scaled(200, 150).convertToFormat(QImage::Format_RGB888).save(whole, "BMP"));
    QFile in(whole);
    ASSERT_TRUE(in.open(QIODevice::ReadOnly));
    const QByteArray bytes = in.readAll();
    const QString cut = WriteText(Path("cut.bmp"), bytes.left(bytes.size() * 2 / 5));

    QString seen;
    GUI::PushModalAnswer(ClickAndKeepText("Ok", &seen));
    Quiet([&] { W()->loadImage(cut, true); });
    EXPECT_EQ(GUI::PendingModalAnswers(), 0);
    EXPECT_TRUE(seen.contains("cut.bmp: Datei ist beschädigt und kann nicht gelesen werden")) << seen.toStdString();
    EXPECT_FALSE(seen.contains("nur ein Teil")) << seen.toStdString();
    EXPECT_EQ(W()->m_pExposureSeries, nullptr);
}

TEST_F(LoadTest, ListsAreFilteredTestedAndReducedToOneImage)
{
    const QString a = WritePhoto(Path("a.jpg"));
    const QString b = WritePhoto(Path("b.JPG"));
    const QString xmp = WriteText(Path("a.xmp"), "<x:xmpmeta/>");
    const QString txt = WriteText(Path("notes.txt"), "text");
    const QString ini = WriteText(Path("setup.INI"), "[a]");
    const QString junk = WriteText(Path("junk.dat"), "no picture in here");
    ASSERT_FALSE(a.isEmpty());
    struct Case
    {
        const char* m_pName;
        QStringList m_Files;
        QString m_strLoaded;  // empty: no document
        bool m_bMaxMessage;
    } cases[] = {
        {"image with its side file", {a, xmp}, a, false},
        {"only ignored names", {txt, ini, xmp}, QString(), false},
        {"non-image first", {junk, b}, b, false},
        {"two images", {b, a}, b, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.m_pName);
        QVector<SMessage> messages;
        Quiet([&] {
            flowtest::ProgressCapture capture({ePS_GENERAL, ePS_LOAD_IMAGES, ePS_PREPARE_IMAGES});
            W()->loadExposureLatitude(c.m_Files, true);
            messages = capture.Messages();
        });
        EXPECT_EQ(SeriesFile(W()), c.m_strLoaded);
        // The series reports "full" once its one image is in, so only the
        // presence for a second image is the window's matter.
        if (c.m_bMaxMessage) {
            EXPECT_TRUE(HasMessage(messages, kMaxMessage));
        }
        // A caller's list is no series of the user's dialog.
        EXPECT_EQ(Counter(W(), "m_iExposureSeriesLoaded"), 0);
        EXPECT_EQ(Counter(W(), "m_iExposureSeriesImagesLoaded"), 0);
        Quiet([&] { W()->newProject(); });
    }
}

TEST_F(LoadTest, SeriesDialogCountsAndRemembersItsFolder)
{
    const QString a = WritePhoto(Path("pick/a.jpg"));
    const QString xmp = WriteText(Path("pick/a.xmp"), "<x:xmpmeta/>");
    const QString b = WritePhoto(Path("more/b.JPG"));
    const QString c = WritePhoto(Path("more/c.jpg"));
    ASSERT_FALSE(a.isEmpty());
    ASSERT_FALSE(b.isEmpty());
    struct Case
    {
        const char* m_pName;
        QStringList m_Chosen;
        QString m_strLoaded;
        bool m_bMaxMessage;                    // pictures were left over
        int m_iSeries, m_iImages, m_iHighest;  // counters after the case
        QString m_strFolder;                   // "lastDialogPath" after the case
    } cases[] = {
        // The side file is chosen and counted, but only the picture loads.
        {"picture with its side file", {a, xmp}, a, false, 1, 2, 2, Path("pick")},
        {"three pictures", {b, c, a}, b, true, 2, 5, 3, Path("more")},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.m_pName);
        GUI::SModalRequest seen;
        GUI::PushModalAnswer(testutil::ChooseFiles(k.m_Chosen, &seen));
        QVector<SMessage> messages;
        Quiet([&] {
            flowtest::ProgressCapture capture({ePS_GENERAL, ePS_LOAD_IMAGES, ePS_PREPARE_IMAGES});
            W()->loadExposureLatitude(QStringList(), true);
            messages = capture.Messages();
        });
        EXPECT_EQ(GUI::PendingModalAnswers(), 0);
        EXPECT_EQ(seen.m_strCaption, "Bildsequenz laden");
        EXPECT_EQ(SeriesFile(W()), k.m_strLoaded);
        // The series reports "full" once its one image is in, so only the
        // message for the pictures left over is the dialog's matter.
        if (k.m_bMaxMessage) {
            EXPECT_TRUE(HasMessage(messages, kMaxMessage));
        }
        EXPECT_FALSE(HasMessage(messages, "a.xmp"));  // side files are never tested
        EXPECT_EQ(Counter(W(), "m_iExposureSeriesLoaded"), k.m_iSeries);
        EXPECT_EQ(Counter(W(), "m_iExposureSeriesImagesLoaded"), k.m_iImages);
        EXPECT_EQ(Counter(W(), "m_iSeriesHighestImageAmount"), k.m_iHighest);
        EXPECT_EQ(W()->LoadLastPath("lastDialogPath"), k.m_strFolder);
    }
    // A cancelled dialog counts nothing and keeps the document.
    GUI::PushModalAnswer(testutil::ChooseFiles(QStringList()));
    Quiet([&] { W()->loadExposureLatitude(QStringList(), false); });
    EXPECT_EQ(SeriesFile(W()), b);
    EXPECT_EQ(Counter(W(), "m_iExposureSeriesLoaded"), 2);
}

TEST_F(LoadTest, ExifTurnedJpegAndUnusualNames)
{
    const QString turned = WriteTurnedPhoto(Path("turned.jpg"));
    ASSERT_FALSE(turned.isEmpty());
    float lum = 5.0f;
    FIBITMAP* dib = HDRMainWindow::LoadImageToFiBitmap(turned, &lum);
    ASSERT_NE(dib, nullptr);
    EXPECT_EQ(FreeImage_GetWidth(dib), 120u);
    EXPECT_EQ(FreeImage_GetHeight(dib), 160u);
    EXPECT_EQ(lum, -1.0f);
    FreeImage_Unload(dib);
    EXPECT_EQ(HDRMainWindow::LoadImageToFiBitmap(WriteText(Path("x.jpg"), "not a jpeg"), &lum), nullptr);
    EXPECT_EQ(lum, -1.0f);

    // The document's worker job reads through the same road.
    CAlignmentThreadPool pool(2);
    CAlignmentThread* job = pool.AddJob(CAlignmentThread::eJOB_LOAD_BITMAP);
    job->m_strPath = turned;
    pool.RunAll();
    ASSERT_NE(job->m_pBitmap, nullptr);
    EXPECT_EQ(FreeImage_GetWidth(job->m_pBitmap), 120u);
    FreeImage_Unload(job->m_pBitmap);
    job->m_pBitmap = nullptr;

    const QString umlaut = WritePhoto(Path("Bäume im Wind.jpg"));
    Quiet([&] { W()->loadImage(umlaut, true); });
    EXPECT_EQ(SeriesFile(W()), umlaut);
}

TEST_F(LoadTest, DeclinedRawStepLeavesNoDocument)
{
    const QString a = WritePhoto(Path("a.jpg"));
    MP_UI_SetRAWDevelopmentActive(1);
    W()->m_pRAWDevelopmentWindow->m_pAlwaysShowCheckBox->setChecked(true);
    W()->m_pRAWDevelopmentWindow->m_bConfirmed = false;
    Quiet([&] { W()->loadImage(a, true); });
    EXPECT_EQ(W()->m_pExposureSeries, nullptr);
    W()->m_pRAWDevelopmentWindow->m_bConfirmed = true;
    Quiet([&] { W()->loadImage(a, true); });
    EXPECT_EQ(SeriesFile(W()), a);
}

// The image type kept in the RAW window's settings is the one each load counts.
TEST_F(LoadTest, LoadCountsTheStoredRawImageType)
{
    const QString settings = HDRRAWDevelopmentWindow::SettingsPath();
    // What the window writes when it goes must not reach later tests.
    const auto forget = qScopeGuard([&] {
        if (W()) W()->m_pRAWDevelopmentWindow->Typ2Button->setChecked(false);
        QFile::remove(settings);
    });
    {
        QSettings ini(settings, QSettings::IniFormat);
        ini.setValue("Typ2Button", true);
    }
    RestartWindow();
    ASSERT_TRUE(W()->m_pRAWDevelopmentWindow->Typ2Button->isChecked());
    const QString a = WritePhoto(Path("a.jpg"));
    Quiet([&] { W()->loadImage(a, true); });
    ASSERT_EQ(SeriesFile(W()), a);
    EXPECT_EQ(Counter(W(), "m_iRawDevMotiv2"), 1);
    EXPECT_EQ(Counter(W(), "m_iRawDevMotiv0"), 0);
    Quiet([&] { W()->loadExposureLatitude(QStringList{a}, true); });
    EXPECT_EQ(Counter(W(), "m_iRawDevMotiv2"), 2);
}

TEST_F(LoadTest, BrowserClosedWithoutAChoiceLeavesAnEmptyProject)
{
    Quiet([&] { W()->loadImage(WritePhoto(Path("a.jpg")), true); });
    ASSERT_NE(W()->m_pExposureSeries, nullptr);
    W()->saveProjectAct->setEnabled(false);
    GUI::PushModalAnswer([](GUI::SModalRequest& r) {
        ASSERT_NE(r.m_pDialog, nullptr);
        r.m_pDialog->reject();
    });
    Quiet([&] { W()->exposureSeriesBrowseAct->trigger(); });
    EXPECT_EQ(W()->m_pExposureSeries, nullptr);
    EXPECT_FALSE(W()->saveProjectAct->isEnabled());
    EXPECT_EQ(Counter(W(), "m_iImageBrowserOpened"), 1);
}

// ---- messages ---------------------------------------------------------------------

TEST_F(LoadTest, MessagesNameImagesBySuffix)
{
    const QString blank = WritePhoto(Path("my holiday.jpg"));
    const QString a = WritePhoto(Path("a.jpg"));
    const QString b = WritePhoto(Path("b.jpg"));
    const QString caps = WritePhoto(Path("CAPS.JPG"));
    QString backslashed = blank;
    backslashed.replace('/', '\\');
    struct Case
    {
        const char* m_pName;
        QString m_strMessage;
        QString m_strLoaded;
    } cases[] = {
        {"backslashes and a blank", backslashed, blank},
        {"two images: the first", a + " " + b, a},
        {"capital suffix", caps, caps},
        {"exchange suffix in capitals", Path("x.LIF"), QString()},
        {"project suffix in other letters", Path("x.brivexproject"), QString()},
        {"switch at the end without its blank", a + " -rawdevelopment", QString()},
        {"nothing known", "hello world", QString()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.m_pName);
        QString text = c.m_strMessage;
        // What is not opened is named in a warning.
        QString warned;
        if (c.m_strLoaded.isEmpty()) GUI::PushModalAnswer(ClickAndKeepText("Ok", &warned));
        const QString out = Quiet([&] { W()->InterpretReceivedMessage(text, false); });
        EXPECT_EQ(GUI::PendingModalAnswers(), 0);
        EXPECT_EQ(SeriesFile(W()), c.m_strLoaded);
        EXPECT_FALSE(out.contains("Open .lif File")) << out.toStdString();
        EXPECT_FALSE(out.contains("OpenProject:"));
        if (!c.m_strLoaded.isEmpty()) {
            EXPECT_TRUE(text.isEmpty());
        } else {
            EXPECT_TRUE(warned.contains(c.m_strMessage + " wird nicht geöffnet")) << warned.toStdString();
        }
        Quiet([&] { W()->newProject(); });
    }
}

TEST_F(LoadTest, RawSwitchHoldsForTheLoadOnly)
{
    const QString a = WritePhoto(Path("a.jpg"));
    W()->m_pOptionsWindow->m_pAutoRawDevOnImportCheckBox->setChecked(false);
    HDRRAWDevelopmentWindow* raw = W()->m_pRAWDevelopmentWindow;
    raw->m_pAlwaysShowCheckBox->setChecked(true);
    raw->m_bConfirmed = false;
    raw->m_pDenoiseGroupBox->setChecked(true);
    raw->m_pOptimizeGroupBox->setChecked(false);
    MP_UI_SetAskDiscardWork(1);

    // With the switch RAW development takes part, so the declined window
    // keeps the image out; without it the image loads.
    QString text = "-rawdevelopment " + a;
    QString out = Quiet([&] { W()->InterpretReceivedMessage(text, false); });
    EXPECT_EQ(W()->m_pExposureSeries, nullptr);
    EXPECT_FALSE(out.contains("-rawdevelopment"));
    EXPECT_EQ(MP_UI_GetRAWDevelopmentActive(), 0);
    EXPECT_EQ(MP_UI_GetAskDiscardWork(), 1);
    EXPECT_TRUE(raw->m_pDenoiseGroupBox->isChecked());
    EXPECT_FALSE(raw->m_pOptimizeGroupBox->isChecked());

    text = a;
    Quiet([&] { W()->InterpretReceivedMessage(text, false); });
    EXPECT_EQ(SeriesFile(W()), a);
    EXPECT_TRUE(raw->m_pDenoiseGroupBox->isChecked());
    EXPECT_EQ(MP_UI_GetAskDiscardWork(), 1);
    MP_UI_SetAskDiscardWork(0);
}

TEST_F(LoadTest, PluginImagesAreCountedByTheirSuffix)
{
    const QString ppm = Path("from plugin.ppm");
    ASSERT_TRUE(QImage(WritePhoto(Path("src.jpg"))).save(ppm, "PPM"));
    QString text = ppm;
    Quiet([&] { W()->InterpretReceivedMessage(text, false); });
    EXPECT_EQ(SeriesFile(W()), ppm);
    EXPECT_EQ(Counter(W(), "m_iImagesFromPlugin"), 1);

    const QString png = Path("plain.png");
    ASSERT_TRUE(QImage(Path("src.jpg")).save(png, "PNG"));
    text = png;
    Quiet([&] { W()->InterpretReceivedMessage(text, false); });
    EXPECT_EQ(SeriesFile(W()), png);
    EXPECT_EQ(Counter(W(), "m_iImagesFromPlugin"), 1);
}

TEST_F(LoadTest, MessageDuringAProgressDisplayIsRefused)
{
    const QString a = WritePhoto(Path("a.jpg"));
    QString title;
    GUI::PushModalAnswer(testutil::ClickButton("Ok", &title));
    QString text = a;
    Quiet([&] {
        flowtest::ProgressCapture busy({ePS_GENERAL});
        W()->receiveMessage(text);
    });
    EXPECT_EQ(title, "Ladevorgang abgelehnt");
    EXPECT_EQ(W()->m_pExposureSeries, nullptr);
}

// ---- exchange files ---------------------------------------------------------------

TEST_F(LoadTest, ExchangeFileFields)
{
    QDir().mkpath(Path("in"));
    struct Case
    {
        const char* m_pName;
        QByteArray m_Body;
        QStringList m_Images;
    } cases[] = {
        {"count before the images",
         "<ImageCount>2</ImageCount><Image0000>a.jpg</Image0000><Image0001>b c.jpg</Image0001>",
         {"IMPORT/a.jpg", "IMPORT/b c.jpg"}},
        {"count after the images", "<Image0000>a.jpg</Image0000><Image0001>b.jpg</Image0001><ImageCount>2</ImageCount>",
         {"IMPORT/a.jpg"}},
        {"count that is no number", "<ImageCount>zwei</ImageCount><Image0000>a.jpg</Image0000>", {}},
        {"names leaving the folder",
         "<ImageCount>3</ImageCount><Image0000>../x.jpg</Image0000><Image0001>sub/y.jpg</Image0001>"
         "<Image0002>ok.jpg</Image0002>",
         {"IMPORT/ok.jpg"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.m_pName);
        const QByteArray xml = "<?xml version=\"1.0\"?><Root><ImportPath>" + Path("in").toUtf8() + "</ImportPath>" +
                               c.m_Body + "</Root>";
        HDRMainWindow::SExchangeFile lif;
        Quiet([&] { lif = HDRMainWindow::ReadExchangeFile(WriteText(Path("t.lif"), xml)); });
        QStringList expected;
        for (QString e : c.m_Images) expected << e.replace("IMPORT", Path("in"));
        EXPECT_EQ(lif.m_Images, expected);
    }

    const QByteArray xml = "<a><SourceApplication>Photoshop &amp; Co</SourceApplication><PluginType>FILTER"
                           "</PluginType><SourcePath>NA</SourcePath><ExportImage>../../evil.jpg</ExportImage>"
                           "<ExportPath>/no/such/folder</ExportPath></a>";
    HDRMainWindow::SExchangeFile lif;
    Quiet([&] { lif = HDRMainWindow::ReadExchangeFile(WriteText(Path("u.lif"), xml)); });
    EXPECT_EQ(lif.m_strSourceApplication, "Photoshop & Co");
    EXPECT_EQ(lif.m_strPluginType, "FILTER");
    EXPECT_EQ(lif.m_strSourcePath, "");
    EXPECT_EQ(lif.m_strExportImage, "");
    EXPECT_EQ(lif.m_strExportPath, "");

    const QByteArray good = "<a><SourcePath>/src</SourcePath><ExportImage>result.tif</ExportImage><ExportPath>" +
                            Path("in").toUtf8() + "</ExportPath></a>";
    Quiet([&] { lif = HDRMainWindow::ReadExchangeFile(WriteText(Path("v.lif"), good)); });
    EXPECT_EQ(lif.m_strSourcePath, "/src/");
    EXPECT_EQ(lif.m_strExportImage, "result.tif");
    EXPECT_EQ(lif.m_strExportPath, Path("in"));
}

TEST_F(LoadTest, FilterExchangeAtStartSetsPluginModeLaterItIsRefused)
{
    const QString a = WritePhoto(Path("in/a.jpg"));
    const QByteArray xml = "<r><SourceApplication>Photoshop</SourceApplication><ImportPath>" + Path("in").toUtf8() +
                           "</ImportPath><ImageCount>1</ImageCount><Image0000>a.jpg</Image0000>"
                           "<PluginType>FILTER</PluginType></r>";
    const QString lif = WriteText(Path("f.lif"), xml);

    // Arriving later: refused with the stand-alone text, nothing loaded.
    QString seen;
    GUI::PushModalAnswer(ClickAndKeepText("Ok", &seen));
    QString text = lif;
    Quiet([&] { W()->InterpretReceivedMessage(text, false); });
    EXPECT_TRUE(seen.startsWith("Bilddaten aus dem Filter-Plugin")) << seen.toStdString();
    EXPECT_EQ(W()->m_pExposureSeries, nullptr);
    EXPECT_FALSE(W()->IsFilterPluginMode());

    // At start: the image loads and the program is the host's filter.
    text = lif;
    Quiet([&] { W()->InterpretReceivedMessage(text, true); });
    EXPECT_EQ(SeriesFile(W()), a);
    EXPECT_TRUE(W()->IsFilterPluginMode());
    EXPECT_EQ(W()->m_strImportApplication, "Photoshop");
    EXPECT_EQ(W()->m_strImportPath, Path("in"));
    EXPECT_EQ(Counter(W(), "m_iLIFImports"), 1);
    EXPECT_EQ(Counter(W(), "m_iLIFImagesLoaded"), 1);
    // The visible dock offers the way back to the host, and only that.
    HDRPostProcessingDockWidget* dock = W()->m_pPostProcessingDockWidget;
    ASSERT_TRUE(dock->isVisible());
    EXPECT_TRUE(dock->m_pExportPSButton->isVisible());
    EXPECT_TRUE(dock->m_pExportCancelButton->isVisible());
    EXPECT_FALSE(dock->m_pExportLRButton->isVisible());
    EXPECT_FALSE(dock->m_pExportPSEButton->isVisible());

    GUI::PushModalAnswer(ClickAndKeepText("Ok", &seen));
    text = WritePhoto(Path("b.jpg"));
    Quiet([&] { W()->InterpretReceivedMessage(text, false); });
    EXPECT_EQ(seen, "Neue Bilddaten können im Filter-Plugin-Modus nicht eingeladen werden.");
    EXPECT_EQ(SeriesFile(W()), a);
}

TEST_F(LoadTest, UnreadableExchangeFileOpensTheSeriesDialog)
{
    QString caption;
    GUI::PushModalAnswer(ChooseFile(QString(), &caption));
    QString text = Path("missing.lif");
    Quiet([&] { W()->InterpretReceivedMessage(text, false); });
    EXPECT_EQ(caption, "Bildsequenz laden");
    EXPECT_EQ(Counter(W(), "m_iLIFImports"), 1);
    EXPECT_EQ(Counter(W(), "m_iLIFImagesLoaded"), 0);
    EXPECT_EQ(W()->m_pExposureSeries, nullptr);
    EXPECT_FALSE(W()->IsFilterPluginMode());
}

// ---- drops ------------------------------------------------------------------------

TEST_F(LoadTest, DropsTakeOnlyOneVideo)
{
    const QString a = WritePhoto(Path("a.jpg"));
    const QString b = WritePhoto(Path("b.jpg"));
    QDir().mkpath(Path("folder"));
    struct Case
    {
        const char* m_pName;
        QList<QUrl> m_Urls;
        QString m_strWarning;
        const char* m_pCounter;
    } cases[] = {
        {"two files", {QUrl::fromLocalFile(a), QUrl::fromLocalFile(b)}, "Bitte nur eine Video-Datei einladen.", nullptr},
        {"an image", {QUrl::fromLocalFile(a)}, "Bitte laden Sie nur Videodateien ein.", "m_iDragDropLoadImage"},
        {"a folder", {QUrl::fromLocalFile(Path("folder"))}, "Bitte laden Sie nur Videodateien ein.",
         "m_iDragDropLoadFolder"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.m_pName);
        QMimeData mime;
        mime.setUrls(c.m_Urls);
        QDragEnterEvent enter(QPoint(200, 200), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(W(), &enter);
        EXPECT_TRUE(enter.isAccepted());
        QString seen;
        GUI::PushModalAnswer(ClickAndKeepText("Ok", &seen));
        QDropEvent drop(QPointF(200, 200), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
        Quiet([&] { QApplication::sendEvent(W(), &drop); });
        EXPECT_EQ(seen, c.m_strWarning);
        EXPECT_EQ(W()->m_pExposureSeries, nullptr);
        if (c.m_pCounter) {
            EXPECT_EQ(Counter(W(), c.m_pCounter), 1);
        }
    }
    QMimeData text;
    text.setText("no urls");
    QDragEnterEvent enter(QPoint(200, 200), Qt::CopyAction, &text, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(W(), &enter);
    EXPECT_FALSE(enter.isAccepted());
}

// ---- videos -----------------------------------------------------------------------

TEST_F(LoadTest, VideoOpensAsItsFirstFrame)
{
    const QString video = MakeVideo(Path("clip two.mp4"), 2.0, 10);
    ASSERT_FALSE(video.isEmpty()) << "ffmpeg could not make the test video";
    QMimeData mime;
    mime.setUrls({QUrl::fromLocalFile(video)});
    QDragEnterEvent enter(QPoint(200, 200), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(W(), &enter);
    ASSERT_TRUE(enter.isAccepted());
    QDropEvent drop(QPointF(200, 200), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    Quiet([&] { QApplication::sendEvent(W(), &drop); });
    ASSERT_NE(W()->m_pExposureSeries, nullptr);
    EXPECT_EQ(W()->m_pExposureSeries->m_iWidth, 64);
    EXPECT_EQ(W()->m_pExposureSeries->m_iHeight, 48);
    EXPECT_TRUE(W()->m_bVideoLoaded);
    EXPECT_EQ(W()->m_strVideoFilePath, video);
    EXPECT_NEAR(MP_UI_GetVideoDurationInSeconds(), 2.0, 0.15);
    EXPECT_TRUE(W()->m_pVideoDock->isVisible());
    EXPECT_EQ(W()->m_pVideoDock->m_SrcDesc.m_strPath, video);
    EXPECT_NEAR(W()->m_pVideoDock->m_DstDesc.m_fFPS, 10.0, 0.01);
    EXPECT_TRUE(W()->isEnabled());
    EXPECT_EQ(Counter(W(), "m_iDragDropLoadVideo"), 1);
    EXPECT_EQ(Counter(W(), "m_iVideosLoaded"), 1);
    // The extracted frame file is gone.
    EXPECT_FALSE(QFile::exists(SeriesFile(W())));

    // A second video while the work is kept: the file is chosen first, the
    // refused reset then opens nothing.
    MP_UI_SetAskDiscardWork(1);
    W()->m_pOptionsWindow->m_pAutoSafeBoxCheckBox->setChecked(true);
    W()->saveProjectAct->setEnabled(true);
    const QString other = MakeVideo(Path("other.mp4"), 1.0, 10);
    ASSERT_FALSE(other.isEmpty());
    GUI::PushModalAnswer(ChooseFile(other));
    GUI::PushModalAnswer(testutil::ClickButton("Nein"));
    Quiet([&] { W()->loadVideo(QString(), true); });
    EXPECT_EQ(GUI::PendingModalAnswers(), 0);
    EXPECT_TRUE(W()->m_bVideoLoaded);
    EXPECT_EQ(W()->m_strVideoFilePath, video);
    MP_UI_SetAskDiscardWork(0);
}

TEST_F(LoadTest, BrokenVideoIsRefusedWithAMessage)
{
    const QString broken = WriteText(Path("broken.mp4"), "this is no video");
    QString shown;
    GUI::PushModalAnswer(ClickAndKeepText("Ok", &shown));
    Quiet([&] { W()->loadVideo(broken, true); });
    EXPECT_EQ(shown, UnreadableText("broken.mp4"));
    EXPECT_EQ(W()->m_pExposureSeries, nullptr);
    EXPECT_FALSE(W()->m_bVideoLoaded);
    EXPECT_TRUE(W()->m_strVideoFilePath.isEmpty());
    EXPECT_TRUE(W()->isEnabled());
}

// Without ffmpeg and ffprobe no video can be opened: the message names the
// missing tools, not the file, and the open photo stays.
TEST_F(LoadTest, LoadVideoWithoutTheToolsNamesThem)
{
    const QString good = MakeVideo(Path("good.mp4"), 1.0, 10);
    ASSERT_FALSE(good.isEmpty()) << "ffmpeg could not make the test video";
    const QString photo = WritePhoto(Path("photo.jpg"), 320, 240);
    ASSERT_FALSE(photo.isEmpty());
    Quiet([&] { W()->loadImage(photo, true); });
    ASSERT_EQ(SeriesFile(W()), photo);

    const QByteArray path = qgetenv("PATH");
    const QString folder = CBin::ProgramFolder();
    QDir().mkpath(Path("no tools"));
    qputenv("PATH", Path("no tools").toUtf8());
    CBin::SetProgramFolder(Path("no tools"));
    QString shown;
    GUI::PushModalAnswer(ClickAndKeepText("Ok", &shown));
    Quiet([&] { W()->loadVideo(good, true); });
    qputenv("PATH", path);
    CBin::SetProgramFolder(folder);
    EXPECT_EQ(GUI::PendingModalAnswers(), 0);
    EXPECT_TRUE(shown.startsWith("Videos können nicht geöffnet werden: ffmpeg und ffprobe")) << shown.toStdString();
    EXPECT_EQ(SeriesFile(W()), photo);
    EXPECT_FALSE(W()->m_bVideoLoaded);
}

// File > "Video einladen..." with a photo open and unsaved work: a file
// without a readable video is named in a message; when the probe can tell,
// before the work is given up.
TEST_F(LoadTest, LoadVideoTellsWhichFileHoldsNoReadableVideo)
{
    const QString photo = WritePhoto(Path("photo.jpg"), 320, 240);
    ASSERT_FALSE(photo.isEmpty());
    Quiet([&] { W()->loadImage(photo, true); });
    ASSERT_EQ(SeriesFile(W()), photo);
    MP_UI_SetAskDiscardWork(1);
    W()->m_pOptionsWindow->m_pAutoSafeBoxCheckBox->setChecked(true);
    W()->saveProjectAct->setEnabled(true);

    QFile jpeg("/usr/share/matplotlib/mpl-data/sample_data/grace_hopper.jpg");
    ASSERT_TRUE(jpeg.open(QIODevice::ReadOnly));
    QByteArray noise(200000, '\0');
    QRandomGenerator rng(7);
    for (char& c : noise) c = char(rng.bounded(256));
    const QString good = MakeVideo(Path("good.mp4"), 1.0, 10);
    ASSERT_FALSE(good.isEmpty()) << "ffmpeg could not make the test video";
    // Its index is written last: the first half holds frames only.
    const QString longer = MakeVideo(Path("longer.mp4"), 4.0, 25);
    ASSERT_FALSE(longer.isEmpty());
    QFile longerFile(longer);
    ASSERT_TRUE(longerFile.open(QIODevice::ReadOnly));
    const struct
    {
        const char* m_pName;
        QByteArray m_Bytes;
    } refused[] = {
        {"holiday.mp4", jpeg.readAll()},                // a photo renamed
        {"noise clip.mp4", noise},                      // random bytes
        {"no index.mp4", longerFile.read(longerFile.size() / 2)},  // cut before its index
    };
    bool bSeen = false;
    for (const auto& c : refused) {
        SCOPED_TRACE(c.m_pName);
        const QString file = WriteBytes(Path(c.m_pName), c.m_Bytes);
        ASSERT_FALSE(file.isEmpty());
        QString shown;
        GUI::PushModalAnswer(ChooseFile(file));
        // No discard question comes between: it has no "Ok".
        GUI::PushModalAnswer([&](GUI::SModalRequest& r) {
            auto* box = qobject_cast<QMessageBox*>(r.m_pDialog);
            ASSERT_NE(box, nullptr);
            shown = box->text();
            EXPECT_EQ(box->windowTitle(), QString("Warnung"));
            if (!bSeen) {
                bSeen = true;
                // What the user reads: the label shows the whole sentence.
                ASSERT_TRUE(QTest::qWaitForWindowExposed(box, testutil::kPatienceMs));
                const QString screen = testutil::SaveScreen(box, "video_unreadable_message");
                EXPECT_FALSE(screen.isEmpty());
                bool bLabel = false;
                for (QLabel* l : box->findChildren<QLabel*>())
                    if (l->isVisible() && l->text() == shown && !l->visibleRegion().isEmpty()) bLabel = true;
                EXPECT_TRUE(bLabel);
            }
            testutil::ClickButton("Ok")(r);
        });
        Quiet([&] { ChooseFromFileMenu(W(), W()->loadVideoAct); });
        EXPECT_EQ(GUI::PendingModalAnswers(), 0);
        EXPECT_EQ(shown, UnreadableText(c.m_pName));
        // The photo and its unsaved work are still there.
        EXPECT_EQ(SeriesFile(W()), photo);
        EXPECT_TRUE(W()->saveProjectAct->isEnabled());
        EXPECT_FALSE(W()->m_bVideoLoaded);
        EXPECT_TRUE(W()->isEnabled());
    }

    // The probe reads this header; only the missing frame tells. The user
    // gives up the photo, then learns why nothing opened.
    const QString cut = MakeVideoCutInItsFrames(Path("cut short.mp4"));
    ASSERT_FALSE(cut.isEmpty());
    QString question, shown;
    GUI::PushModalAnswer(ChooseFile(cut));
    GUI::PushModalAnswer([&question](GUI::SModalRequest& r) {
        auto* box = qobject_cast<QMessageBox*>(r.m_pDialog);
        ASSERT_NE(box, nullptr);
        question = box->informativeText();
        testutil::ClickButton("Ja")(r);
    });
    GUI::PushModalAnswer(ClickAndKeepText("Ok", &shown));
    Quiet([&] { ChooseFromFileMenu(W(), W()->loadVideoAct); });
    EXPECT_EQ(GUI::PendingModalAnswers(), 0);
    EXPECT_EQ(question, QString("Wollen Sie Ihre aktuellen Bearbeitungsstand verwerfen?"));
    EXPECT_EQ(shown, UnreadableText("cut short.mp4"));
    EXPECT_EQ(W()->m_pExposureSeries, nullptr);
    EXPECT_FALSE(W()->m_bVideoLoaded);
    EXPECT_TRUE(W()->m_pInfoDockWidgetStart->isVisible());
    EXPECT_TRUE(W()->isEnabled());

    // A good video still opens the same way.
    GUI::PushModalAnswer(ChooseFile(good));
    Quiet([&] { ChooseFromFileMenu(W(), W()->loadVideoAct); });
    EXPECT_EQ(GUI::PendingModalAnswers(), 0);
    ASSERT_NE(W()->m_pExposureSeries, nullptr);
    EXPECT_EQ(W()->m_pExposureSeries->m_iWidth, 64);
    EXPECT_TRUE(W()->m_bVideoLoaded);
    EXPECT_EQ(W()->m_strVideoFilePath, good);
    MP_UI_SetAskDiscardWork(0);
}

// A dropped file is probed before the reset as well.
TEST_F(LoadTest, DroppedFileWithoutAVideoKeepsThePhoto)
{
    const QString photo = WritePhoto(Path("photo.jpg"), 320, 240);
    ASSERT_FALSE(photo.isEmpty());
    Quiet([&] { W()->loadImage(photo, true); });
    ASSERT_EQ(SeriesFile(W()), photo);
    MP_UI_SetAskDiscardWork(1);
    W()->m_pOptionsWindow->m_pAutoSafeBoxCheckBox->setChecked(true);
    W()->saveProjectAct->setEnabled(true);
    const QString renamed = WritePhoto(Path("still.mov"), 64, 48);
    ASSERT_FALSE(renamed.isEmpty());
    QMimeData mime;
    mime.setUrls({QUrl::fromLocalFile(renamed)});
    QDragEnterEvent enter(QPoint(200, 200), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(W(), &enter);
    ASSERT_TRUE(enter.isAccepted());
    QString shown;
    GUI::PushModalAnswer(ClickAndKeepText("Ok", &shown));
    QDropEvent drop(QPointF(200, 200), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    Quiet([&] { QApplication::sendEvent(W(), &drop); });
    EXPECT_EQ(GUI::PendingModalAnswers(), 0);
    EXPECT_EQ(shown, UnreadableText("still.mov"));
    EXPECT_EQ(SeriesFile(W()), photo);
    EXPECT_FALSE(W()->m_bVideoLoaded);
    MP_UI_SetAskDiscardWork(0);
}

TEST_F(LoadTest, VideoConvertsIntoAFrameFolder)
{
    const QString video = MakeVideo(Path("a.b.mp4"), 2.0, 6);
    ASSERT_FALSE(video.isEmpty()) << "ffmpeg could not make the test video";
    GUI::PushModalAnswer(testutil::ClickButton("Akzeptieren"));
    GUI::PushModalAnswer(ChooseFile(video));
    GUI::PushModalAnswer(testutil::ClickButton("ohne Bildvorbereitung"));
    GUI::PushModalAnswer(testutil::ClickButton("PNG"));
    GUI::PushModalAnswer(testutil::ClickButton("Jedes 5-te Bild"));
    Quiet([&] { W()->loadVideoExposureLatitudeFromAction(true); });
    const QString folder = Path("a_b_mp4_png") + "/";
    const QStringList frames = QDir(folder).entryList({"*.png"}, QDir::Files, QDir::Name);
    ASSERT_EQ(frames.size(), 12);
    EXPECT_EQ(frames.first(), "frame_00001.png");
    // Frames 0, 5, 10 are handed in the order 10, 5, 0: the first loads.
    EXPECT_EQ(SeriesFile(W()), folder + "frame_00011.png");
    EXPECT_TRUE(W()->m_bVideoConvertWarningAccepted);

    QStringList twelve;
    for (const QString& f : frames) twelve << folder + f;
    EXPECT_EQ(HDRMainWindow::PickVideoFrames(twelve, 5),
              QStringList({folder + "frame_00011.png", folder + "frame_00006.png", folder + "frame_00001.png"}));
    EXPECT_EQ(HDRMainWindow::VideoFrameFolder("/clips/holiday.mp4", "jpg"), "/clips/holiday_mp4_jpg/");
}

TEST_F(LoadTest, ConvertingABrokenVideoEndsWithAnErrorLine)
{
    const QString broken = WriteText(Path("broken.mp4"), "this is no video");
    W()->m_bVideoConvertWarningAccepted = true;
    GUI::PushModalAnswer(ChooseFile(broken));
    GUI::PushModalAnswer(testutil::ClickButton("mit Bildvorbereitung"));
    GUI::PushModalAnswer(testutil::ClickButton("JPG"));
    int errors = 0;
    Quiet([&] {
        flowtest::ProgressCapture capture({ePS_GENERAL});
        W()->loadVideoExposureLatitudeFromAction(true);
        errors = capture.Errors();
    });
    EXPECT_GE(errors, 1);
    EXPECT_EQ(W()->m_pExposureSeries, nullptr);
    EXPECT_EQ(GUI::PendingModalAnswers(), 0);
}

}  // namespace

}  // namespace window_load_test
