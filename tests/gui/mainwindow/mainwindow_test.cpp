// The main window's construction and lifetime: its docks and windows, the
// start page, the file filters, the start time, the recovery project and
// closing.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QDockWidget>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolBar>
#include <QTranslator>
#include <QWheelEvent>

#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <memory>
#include <sstream>

#include "engine/dispatch/mp_startup.h"
#include "engine/mp_values.h"
#include "gui/batch/info/infodocks.h"
#include "gui/foundation/helper.h"
#include "gui/foundation/shortcutsettings.h"
#include "gui/foundation/progressthread.h"
#include "gui/mainwindow/hdrmainwindow.h"
#include "gui/shortcuts/hdrshortcutwindow.h"
#include "gui/widgets/customcursors.h"
#include "gui/views/hdrimagepreview.h"
#include "tests/common/gui_test_util.h"
#include "tests/common/modal_test_util.h"
#include "tests/common/test_util.h"

namespace mainwindow_test {

namespace {

const QString kBin = QStringLiteral(BRIVEX_BIN_DIR);
const bool g_modalMode = testutil::InstallModalAnswerMode();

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

TEST(CustomCursors, ArrowUntilLoadedThenTheirOwnPictures)
{
    // Tests before this one in the process may have opened a window, which
    // loads the cursors: the arrows are checked in a fresh process of this
    // program, which runs only this test.
    const std::string style = GTEST_FLAG_GET(death_test_style);
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            for (int i = 0; i < eCURSOR_COUNT; ++i)
                if (CustomCursor(ECustomCursor(i)).shape() != Qt::ArrowCursor) {
                    std::fprintf(stderr, "cursor %d is no arrow\n", i);
                    std::_Exit(1);
                }
            std::_Exit(0);
        },
        ::testing::ExitedWithCode(0), "");
    GTEST_FLAG_SET(death_test_style, style);
    LoadCustomCursors();
    for (int i = 0; i < eCURSOR_COUNT; ++i) {
        const auto e = ECustomCursor(i);
        SCOPED_TRACE(CustomCursorFile(e));
        const QCursor& c = CustomCursor(e);
        EXPECT_EQ(c.shape(), Qt::BitmapCursor);
        EXPECT_FALSE(c.pixmap().isNull());
        EXPECT_EQ(c.hotSpot(), CustomCursorHotSpot(e));
    }
}

class MainWindowTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        MP_UI_Init("", 2, 1920, 1080);
        m_oldCurrent = QDir::currentPath();
        // The program folder: the start page's pictures lie there.
        QDir::setCurrent(kBin);
        QDir().mkpath(Helper::GetUserFolder());
    }
    void TearDown() override
    {
        MP_UI_SetCalculationActive(0);
        MP_UI_SetAnimMode(0);
        QDir::setCurrent(m_oldCurrent);
        MP_UI_Exit();
    }
    std::unique_ptr<HDRMainWindow> Make(const QString& arguments = QString())
    {
        return std::make_unique<HDRMainWindow>(-1, arguments, QStringLiteral("Linux (x64 Client)"));
    }
    QString m_oldCurrent;
};

TEST_F(MainWindowTest, EveryDockAndWindowExistsAndOnlyTheStartPageShows)
{
    auto w = Make();
    EXPECT_EQ(g_MainWindow, w.get());
    EXPECT_EQ(g_pInfoDock, w->m_pInfoDockWidget);
    EXPECT_EQ(w->minimumSize(), QSize(1360, 750));
    EXPECT_EQ(w->centralWidget(), static_cast<QWidget*>(w->m_pImagePreview));

    const char* const names[] = {
        "m_pExposureSeriesDock", "m_pHDROperatorDock", "m_pExifDock", "m_pHistogramDock",
        "m_pPostProcessingDockWidget", "m_pPresetsDockWidget", "m_pInfoDockWidget", "m_pInfoDockWidgetStart",
        "compare_window", "timeline_window", "video_window", "options_window", "about_window", "shortcut_window",
        "tmstyle_window", "graindefault_window", "gradient_window", "styleseelect_window", "panorama_window",
        "HDRalgorithmbrowser", "geometry_painter_window", "stencil_painter_window", "sequence_player_window",
        "raw_adjust_window", "super_resolution_compare_window", "texture_selector_window", "benchmark_window",
        "crop_window", "batch_window", "preset_combine_window", "toolBar", "toolBarImage", "m_pWelcomeWindow",
        "statistic_window"};
    for (const char* name : names) {
        QWidget* pChild = w->findChild<QWidget*>(name);
        EXPECT_NE(pChild, nullptr) << name;
    }
    // Neither window opens at start.
    ASSERT_NE(w->m_pWelcomeWindow, nullptr);
    ASSERT_NE(w->m_pStatisticWindow, nullptr);
    EXPECT_FALSE(w->m_bWelcomeShown);
    EXPECT_NE(w->m_pHDRStatistic, nullptr);

    w->resize(1920, 1080);
    w->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(w.get(), testutil::kPatienceMs));
    QStringList visible;
    for (QDockWidget* d : w->findChildren<QDockWidget*>())
        if (d->isVisible()) visible << d->objectName();
    EXPECT_EQ(visible, QStringList{"m_pInfoDockWidgetStart"});
    EXPECT_EQ(w->dockWidgetArea(w->m_pInfoDockWidgetStart), Qt::TopDockWidgetArea);
    EXPECT_FALSE(w->m_pImagePreview->isVisible());
    for (QWidget* top : QApplication::topLevelWidgets())
        if (top != w.get() && top->parentWidget() == w.get()) {
            EXPECT_FALSE(top->isVisible()) << top->objectName().toStdString();
        }

    // Both information docks hold the start page with its picture.
    EXPECT_FALSE(w->m_strStartPageText.isEmpty());
    EXPECT_EQ(w->m_pInfoDockWidgetStart->GetInfoText(), w->m_strStartPageText);
    EXPECT_EQ(w->m_pInfoDockWidget->GetInfoText(), w->m_strStartPageText);
    EXPECT_TRUE(QFile::exists("images/brivexbackkavo.png"));
    testutil::SaveScreen(w.get(), "mainwindow-start");
    w->close();
}

TEST_F(MainWindowTest, FileFiltersAreThoseOfTheOpenAndSaveDialogs)
{
    auto w = Make();
    const struct
    {
        const QString* m_pFilter;
        const char* m_pText;
    } cases[] = {
        {&w->m_strVideoFileFilter,
         "Alle Dateien (*.*);;MPEG (*.mpg *.mpeg *.mp4 *.mp2 *.mpe);;WMV (*.wmv);;ASF (*.asf);;WebM (*.webm *.vp8 "
         "*.vp9);;AVI (*.avi);;FLV (*.flv);;DivX (*.divx);;Quicktime (*.mov);;Matroska (*.mkv);;MXF (*.mxf)"},
        {&w->m_strImageFileFilter,
         "Alle Dateien (*.*);;JPEG (*.jpeg *.jpg *.jp2 *.jif);;TIFF (*.tif *.tiff *.tif32);;Jpeg-XR (*.jxr *.hdp "
         "*.wdp);;BMP (*.bmp);;PNG (*.png);;PSD (*.psd);;PCX (*.pcx);;TARGA (*.tga);;Open EXR (*.exr);;Radiance RGBE "
         "(*.hdr);;Portable Floatmap (*.pfm);;Digital Negative (*.dng);;Canon RAW (*.cr2 *.crw);;Fuji RAW "
         "(*.raf);;Hasselblad RAW (*.fff *.3fr);;Leica RAW (*.rwl);;Kodak RAW (*.kdc *.dcr);;Mamiya Leaf RAW "
         "(*.iiq);;Minolta RAW (*.mrw);;Nikon RAW (*.nef *.nrw *.nrf);;Olympus RAW (*.orf);;Panasonic RAW (*.rw2 "
         "*.raw *.rwl);;Pentax RAW (*.pef);;Sigma RAW (*.x3f);;Samsung RAW (*.srw);;Sony RAW (*.sr2 *.srf "
         "*.arw);;Photo CD (*.pcd);;Portable Pixmap (*.ppm);;others (*.koa *.iff *.lbm *.pict *.pct *.pic *.sgi)"},
        {&w->m_strSaveFileFilter,
         "TIF 8-Bit (*.tif);;Jpeg 8-Bit (*.jpg);;TIFF 16-Bit (*.tiff);;PNG 16-Bit (*.png);;PPM 16-Bit "
         "(*.ppm);;Jpeg 16-Bit (*.jp2)"},
        {&w->m_strSaveFileFilter32,
         "Radiance RGBE (*.hdr);;Open EXR (*.exr);;TIFF 32-Bit (*.tif32 *.tif);;Portable Floatmap 32-Bit (*.pfm)"},
        {&w->m_strProjectFileFilter, "Brivex-Kelvara Projektdatei(*.brivexProject)"},
        {&w->m_strProjectSaveFileFilter, "Brivex-Kelvara Projektdatei(*.brivexProject)"},
    };
    for (const auto& c : cases) EXPECT_EQ(*c.m_pFilter, QString::fromUtf8(c.m_pText));
}

TEST_F(MainWindowTest, MarkerRadiusGrowsWithTheScreen)
{
    const int cases[][2] = {{1920, 5}, {2559, 5}, {2560, 6}, {3839, 6}, {3840, 7}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c[0]);
        MP_UI_Exit();
        MP_UI_Init("", 2, c[0], c[0] / 16 * 9);
        MP_UI_SetMarkerRadius(0);
        auto w = Make();
        EXPECT_EQ(MP_UI_GetMarkerRadius(), c[1]);
    }
}

TEST_F(MainWindowTest, StartTimeDifferenceCountsOnlyAnEarlierStart)
{
    const QString file = Helper::GetUserFolder() + "starttime.ini";
    const quint32 now = quint32(QDateTime::currentSecsSinceEpoch());
    struct Case
    {
        const char* m_pName;
        qint64 m_iStored;  // -1: no file
        bool m_bCounts;
    } cases[] = {{"missing", -1, false}, {"future", now + 3600, false}, {"earlier", now - 100, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.m_pName);
        QFile::remove(file);
        if (c.m_iStored >= 0) QSettings(file, QSettings::IniFormat).setValue("StartTime", quint32(c.m_iStored));
        CoutCapture capture;
        auto w = Make();
        const QString log = capture.Text();
        const quint32 start = w->m_uiStartTime;
        const quint32 last = c.m_iStored >= 0 ? quint32(c.m_iStored) : start;
        EXPECT_TRUE(log.contains(QString("Start at Current Time: %1\n").arg(start)));
        EXPECT_TRUE(log.contains(QString("Start at Last Time   : %1\n").arg(last)));
        EXPECT_TRUE(log.contains(QString("Start at Difference  : %1\n").arg(c.m_bCounts ? start - last : 0u)))
            << log.toStdString();
        EXPECT_EQ(QSettings(file, QSettings::IniFormat).value("StartTime").toUInt(), start);
    }
}

TEST_F(MainWindowTest, ConstructorLogsItsStepsInOrder)
{
    QString log;
    {
        CoutCapture capture;
        auto w = Make();
        log = capture.Text();
    }
    int at = 0;
    for (const char* label :
         {"Create MovieHandling", "Create m_pHDRStatistic", "createInfoDockStart", "createGeometyPainterWindow",
          "createRAWModule", "createStatisticWindow", "createVideoDock", "createShortCuts", "MainWindow Init"}) {
        const int i = log.indexOf(QString(" ms - ") + label + "\n", at);
        EXPECT_GE(i, 0) << label;
        if (i >= 0) at = i;
    }
    // No member answers as a placeholder any more.
    EXPECT_FALSE(log.contains("not available yet")) << log.toStdString();
    EXPECT_FALSE(log.contains("Stand-in", Qt::CaseInsensitive)) << log.toStdString();
}

TEST_F(MainWindowTest, RecoveryProjectIsAskedForOnlyWithoutArguments)
{
    struct Case
    {
        const char* m_pName;
        const char* m_pArguments;
        int m_iAnswer;  // 0 none expected, 1 "Ja", 2 "Nein", 3 closed without a button
        bool m_bKept;
    } cases[] = {
        {"declined", "", 2, false},
        {"with arguments", "bild.jpg", 0, true},
        {"accepted but not loadable", "", 1, true},
        {"closed", "", 3, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.m_pName);
        const QString folder = Helper::GetUserFolder();
        QFile f(folder + "Recover.brivexProject");
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("[General]\n");
        f.close();
        QDir().mkpath(folder + "Recover.brivexdata");
        QFile d(folder + "Recover.brivexdata/map.dat");
        ASSERT_TRUE(d.open(QIODevice::WriteOnly));
        d.write("x");
        d.close();

        QString title;
        if (c.m_iAnswer == 1) GUI::PushModalAnswer(testutil::ClickButton("Ja", &title));
        if (c.m_iAnswer == 2) GUI::PushModalAnswer(testutil::ClickButton("Nein", &title));
        if (c.m_iAnswer == 3)
            GUI::PushModalAnswer([&title](GUI::SModalRequest& r) {
                title = r.m_pDialog->windowTitle();
                r.m_pDialog->close();
            });
        // The argument is loaded; the missing file's error line waits for
        // the user's "continue", then a box tells why it was not read.
        if (!QString(c.m_pArguments).isEmpty()) GUI::PushModalAnswer(testutil::ClickButton("Ok"));
        QTimer carryOn;
        QObject::connect(&carryOn, &QTimer::timeout, [] {
            if (g_pCurrentProgressThread) g_pCurrentProgressThread->continueClicked();
        });
        carryOn.start(20);
        auto w = Make(c.m_pArguments);
        carryOn.stop();
        EXPECT_EQ(GUI::PendingModalAnswers(), 0);
        if (c.m_iAnswer) {
            EXPECT_EQ(title, QString("Automatisch gespeichertes Projekt"));
        }
        EXPECT_EQ(QFile::exists(folder + "Recover.brivexProject"), c.m_bKept);
        EXPECT_EQ(QFile::exists(folder + "Recover.brivexdata/map.dat"), c.m_bKept);
        EXPECT_TRUE(w->m_strProjectPath.isEmpty());
        w.reset();
        QFile::remove(folder + "Recover.brivexProject");
        QDir(folder + "Recover.brivexdata").removeRecursively();
    }
}

TEST_F(MainWindowTest, ClosingWaitsForCalculationsAndAnimations)
{
    struct Case
    {
        const char* m_pName;
        int m_iCalculation;
        int m_iAnimation;
        bool m_bCloses;
    } cases[] = {{"calculating", 1, 0, false}, {"animating", 0, 1, false}, {"idle", 0, 0, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.m_pName);
        auto w = Make();
        w->show();
        MP_UI_SetCalculationActive(c.m_iCalculation);
        MP_UI_SetAnimMode(c.m_iAnimation);
        CoutCapture capture;
        EXPECT_EQ(w->close(), c.m_bCloses);
        EXPECT_EQ(w->isVisible(), !c.m_bCloses);
        EXPECT_EQ(capture.Text().contains("Difference   : "), c.m_bCloses);
        MP_UI_SetCalculationActive(0);
        MP_UI_SetAnimMode(0);
    }
}

TEST_F(MainWindowTest, NoProjectIsSavedWithoutADocument)
{
    auto w = Make();
    const QString path = Helper::GetUserFolder() + "Recover.brivexProject";
    EXPECT_FALSE(w->SaveProjectToPath(path));
    EXPECT_FALSE(QFile::exists(path));
}

TEST_F(MainWindowTest, WheelOverAComboBoxIsSwallowed)
{
    auto w = Make();
    QComboBox box;
    box.addItems({"a", "b", "c"});
    box.setCurrentIndex(1);
    box.show();
    QWheelEvent wheel(QPointF(5, 5), box.mapToGlobal(QPointF(5, 5)), QPoint(), QPoint(0, -120), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(&box, &wheel);
    EXPECT_EQ(box.currentIndex(), 1);
    w.reset();
    QCoreApplication::sendEvent(&box, &wheel);
    EXPECT_NE(box.currentIndex(), 1);
}

TEST(Translations, ShortcutOverviewShowsTextsNotKeys)
{
    for (const char* locale : {"de_DE", "en_GB"}) {
        SCOPED_TRACE(locale);
        QTranslator translator;
        ASSERT_TRUE(translator.load(QString("translation_") + locale, kBin + "/translations"));
        QCoreApplication::installTranslator(&translator);
        EXPECT_EQ(QCoreApplication::translate("Program", "VERSION_NAME BRIVEX"), QString("Brivex Kavo"));
        EXPECT_FALSE(QCoreApplication::translate("Program", "VERSION_NAME_NEUTRAL BRIVEX").isEmpty());

        QTemporaryDir dir;
        const QString file = dir.filePath("shortcuts.ini");
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("[Menu]\nhelpAct=F1\nnewProjectAct=Ctrl+N\nexitAct=Ctrl+Q\n[Other]\nzoomIn=Ctrl+PgUp\n"
                "[HDRAlgorithmBrowser]\nmoveUp=Shift+Up\ndelete=Del\n");
        f.close();
        CShortcutSettings settings(file);
        const char* const groups[][3] = {{"Menu", "helpAct", "newProjectAct"}, {"Menu", "exitAct", "exitAct"},
                                         {"Other", "zoomIn", "zoomIn"},
                                         {"HDRAlgorithmBrowser", "moveUp", "delete"}};
        for (const auto& g : groups) {
            settings.SetGroup(g[0]);
            settings.GetKeySequence(g[1], 0);
            settings.GetKeySequence(g[2], 0);
        }
        HDRShortcutWindow window(nullptr);
        window.BuildShortcutHtml(&settings);
        const QString html = window.m_strHtml;
        for (const char* key : {"Shortcut Title", "Category [", "[Menu]", "[Other]", "[HDRAlgorithmBrowser]", "KEY_"})
            EXPECT_FALSE(html.contains(key)) << key;
        EXPECT_NE(window.windowTitle(), QString("Shortcut Window Title"));
        QCoreApplication::removeTranslator(&translator);
    }
}

}  // namespace

}  // namespace mainwindow_test
