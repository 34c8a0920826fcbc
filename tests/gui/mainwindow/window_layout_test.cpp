// The main window's layout: tool bars, the default layout on a real screen
// size, "window.ini" across windows, the hidden interface and the docks of
// an empty document.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QScreen>
#include <QSettings>
#include <QSignalSpy>
#include <QTest>
#include <QToolBar>
#include <QWidgetAction>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <memory>
#include <sstream>
#include <unistd.h>

#include "engine/dispatch/mp_startup.h"
#include "engine/mp_values.h"
#include "gui/batch/info/infodocks.h"
#include "gui/foundation/helper.h"
#include "gui/hdr/hdroperatordockwidget.h"
#include "gui/mainwindow/hdrmainwindow.h"
#include "gui/mainwindow/hdrstatistic.h"
#include "gui/postprocessing/postprocessingdocks.h"
#include "gui/views/hdrimagepreview.h"
#include "tests/common/gui_test_util.h"
#include "tests/common/modal_test_util.h"
#include "tests/common/quiet_stdout.h"
#include "tests/common/test_util.h"

namespace window_layout_test {

namespace {

// The windows of this program open on one 1920 x 1080 offscreen screen, as
// on a common desktop. Set before the application object exists.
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

using Quiet = testutil::QuietStdout;

QString WindowIni() { return Helper::GetUserFolder() + "window.ini"; }
// The usage counters carry a layout reset over to every later window.
QString StatisticIni() { return Helper::GetUserFolder() + "statistic.ini"; }

class LayoutTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        MP_UI_Init("", 2, 1920, 1080);
        m_oldCurrent = QDir::currentPath();
        QDir::setCurrent(QStringLiteral(BRIVEX_BIN_DIR));
        QDir().mkpath(Helper::GetUserFolder());
        QFile::remove(WindowIni());
        QFile::remove(StatisticIni());
    }
    void TearDown() override
    {
        QFile::remove(WindowIni());
        QFile::remove(StatisticIni());
        QDir::setCurrent(m_oldCurrent);
        MP_UI_Exit();
    }
    static std::unique_ptr<HDRMainWindow> Make()
    {
        Quiet quiet;
        return std::make_unique<HDRMainWindow>(-1, QString(), QStringLiteral("Linux (x64 Client)"));
    }
    static void ShowActive(HDRMainWindow* w)
    {
        w->show();
        QApplication::setActiveWindow(w);
        ASSERT_TRUE(QTest::qWaitForWindowActive(w, testutil::kPatienceMs));
    }
    static void WriteIni(const QList<QPair<QString, QVariant>>& values)
    {
        QSettings s(WindowIni(), QSettings::IniFormat);
        s.clear();
        for (const auto& v : values) s.setValue(v.first, v.second);
    }
    QString m_oldCurrent;
};

TEST_F(LayoutTest, FirstStartIsEightyPercentOfTheScreenAndCentred)
{
    ASSERT_TRUE(g_screen);
    ASSERT_EQ(QGuiApplication::primaryScreen()->geometry(), QRect(0, 0, 1920, 1080));
    auto w = Make();
    EXPECT_EQ(w->size(), QSize(1536, 864));
    EXPECT_EQ(w->frameGeometry().center(), QPoint(959, 539));
    EXPECT_EQ(w->toolBarArea(w->m_pToolBar), Qt::TopToolBarArea);
    EXPECT_EQ(w->toolBarArea(w->m_pToolBarImage), Qt::TopToolBarArea);
    EXPECT_EQ(w->dockWidgetArea(w->m_pHDROperatorDock), Qt::LeftDockWidgetArea);
    EXPECT_EQ(w->dockWidgetArea(w->m_pPostProcessingDockWidget), Qt::RightDockWidgetArea);
    EXPECT_EQ(w->dockWidgetArea(w->m_pInfoDockWidget), Qt::BottomDockWidgetArea);
    EXPECT_TRUE(w->m_pExifDock->isFloating());
    EXPECT_TRUE(w->m_pHistogramDock->isFloating());
    // The EXIF dock near the right edge, the histogram dock below it.
    EXPECT_EQ(w->m_pExifDock->x(), w->x() + w->width() - w->m_pExifDock->width() - 40);
    EXPECT_EQ(w->m_pHistogramDock->y(), w->y() + w->m_pExifDock->height() + 170);
    // The start needs no counting of a layout reset.
    EXPECT_EQ(w->m_pHDRStatistic->m_iWindowsResetted, 0);

    // Without a document the main tool bar offers the logo and the video.
    const QList<QAction*> actions = w->m_pToolBar->actions();
    ASSERT_EQ(actions.size(), 3);
    auto* logo = qobject_cast<QWidgetAction*>(actions[0]);
    ASSERT_NE(logo, nullptr);
    EXPECT_EQ(logo->defaultWidget(), static_cast<QWidget*>(w->m_pLogoButton));
    EXPECT_TRUE(actions[1]->isSeparator());
    EXPECT_EQ(actions[2], w->loadVideoAct);
    EXPECT_EQ(w->m_pToolBar->iconSize(), QSize(38, 38));
    EXPECT_FALSE(w->m_pToolBar->toggleViewAction()->isEnabled());

    w->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(w.get(), testutil::kPatienceMs));
    testutil::SaveScreen(w.get(), "mainwindow-layout");
    w->close();
}

TEST_F(LayoutTest, ToolBarWithADocumentAndBackWithoutKeepsTheLogo)
{
    auto w = Make();
    auto names = [&w]() {
        QStringList out;
        for (QAction* a : w->m_pToolBar->actions())
            out << (a->isSeparator() ? QString("-") : qobject_cast<QWidgetAction*>(a) ? QString("logo") : a->text());
        return out;
    };
    const struct
    {
        bool m_bVideoSavable;
        QStringList m_Expected;
    } cases[] = {
        {false, {"Startseite", "-", "Tonemapping/Post-Processing", "-", "Videoframe speichern...", "-",
                 "Ergebnisbild extern öffnen", "-", "Histogramm"}},
        {true, {"Startseite", "-", "Tonemapping/Post-Processing", "-", "Videoframe speichern...", "Video speichern...",
                "-", "Ergebnisbild extern öffnen", "-", "Histogramm"}},
    };
    for (const auto& c : cases) {
        w->saveResultVideoAct->setEnabled(c.m_bVideoSavable);
        w->RebuildToolBar(true);
        EXPECT_EQ(names(), c.m_Expected);
        w->RebuildToolBar(false);
        EXPECT_EQ(names(), QStringList({"logo", "-", "Video einladen..."}));
        EXPECT_EQ(w->m_pLogoButton->parentWidget(), static_cast<QWidget*>(w->m_pToolBar));
    }
}

TEST_F(LayoutTest, StoredKeysApplyOnlyWhereTheyArePresent)
{
    // Both histogram actions follow the one stored state.
    WriteIni({{"histogramact/checked", true}, {"exifact/checked", true}});
    {
        auto w = Make();
        EXPECT_TRUE(w->showHistogramAct->isChecked());
        EXPECT_TRUE(w->showHistogramMenuAct->isChecked());
        EXPECT_TRUE(w->showExifAct->isChecked());
        EXPECT_FALSE(w->compareWindowAct->isChecked());
    }

    auto w = Make();
    // The frame colour toggles only when the stored state differs.
    QSignalSpy toggled(w->frameColorAct, &QAction::toggled);
    const bool current = w->frameColorAct->isChecked();
    WriteIni({{"framecoloract/checked", current}});
    w->SaveRestoreWindowState(false);
    EXPECT_EQ(toggled.count(), 0);
    WriteIni({{"framecoloract/checked", !current}});
    w->SaveRestoreWindowState(false);
    ASSERT_EQ(toggled.count(), 1);
    EXPECT_EQ(w->frameColorAct->isChecked(), !current);

    // A size needs both of its keys (the dock keeps its own width).
    w->m_pPresetsDockWidget->setFloating(true);
    w->m_pPresetsDockWidget->resize(w->m_pPresetsDockWidget->width(), 400);
    const QSize start = w->m_pPresetsDockWidget->size();
    ASSERT_EQ(start.height(), 400);
    WriteIni({{"presetsdock/width", start.width()}});
    w->SaveRestoreWindowState(false);
    EXPECT_EQ(w->m_pPresetsDockWidget->size(), start);
    WriteIni({{"presetsdock/height", 350}});
    w->SaveRestoreWindowState(false);
    EXPECT_EQ(w->m_pPresetsDockWidget->size(), start);
    WriteIni({{"presetsdock/width", start.width()}, {"presetsdock/height", 350}});
    w->SaveRestoreWindowState(false);
    EXPECT_EQ(w->m_pPresetsDockWidget->size(), QSize(start.width(), 350));
}

TEST_F(LayoutTest, ClosingStoresTheLayoutAndTheNextWindowRestoresIt)
{
    QRect geometry;
    {
        auto w = Make();
        ShowActive(w.get());
        w->setGeometry(120, 90, 1400, 780);
        w->showExifAct->setChecked(true);
        w->compareWindowAct->setChecked(true);
        geometry = w->geometry();
        EXPECT_TRUE(w->close());
    }
    ASSERT_TRUE(QFile::exists(WindowIni()));
    QSettings stored(WindowIni(), QSettings::IniFormat);
    for (const char* key : {"window/geometry", "window/state", "presetsdock/width", "presetsdock/height",
                            "infoact/checked", "infodock/width", "infodock/height", "exifact/checked",
                            "histogramact/checked", "framecoloract/checked", "comparewindowact/checked",
                            "timelinewindowact/checked"})
        EXPECT_TRUE(stored.contains(key)) << key;

    auto w = Make();
    ShowActive(w.get());
    EXPECT_EQ(w->geometry(), geometry);
    EXPECT_TRUE(w->showExifAct->isChecked());
    EXPECT_TRUE(w->compareWindowAct->isChecked());
    // Reset window positions goes back to the default layout.
    w->restoreDefaultWindowStateAct->setEnabled(true);
    QTest::keyClick(w.get(), Qt::Key_R, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(w->size(), QSize(1536, 864));
    EXPECT_EQ(w->m_pHDRStatistic->m_iWindowsResetted, 1);
    w->close();
}

TEST_F(LayoutTest, HidingTheInterfaceHidesEightWidgetsAndSixActionsUntilUnchecked)
{
    auto w = Make();
    ShowActive(w.get());
    w->setGeometry(100, 80, 1400, 800);
    const QRect normal = w->geometry();
    // A document's layout: the HDR step with the histogram, the info dock off.
    w->m_pExposureSeriesDock->show();
    w->m_pHDROperatorDock->show();
    w->m_pHistogramDock->show();
    for (QAction* a : {w->postProcessingAct, w->infoAct, w->showExifAct, w->showHistogramAct,
                       w->showHistogramMenuAct, w->showFullscreenAct})
        a->setEnabled(true);

    QWidget* const eight[] = {w->m_pExposureSeriesDock, w->m_pHDROperatorDock, w->m_pPresetsDockWidget,
                              w->m_pPostProcessingDockWidget, w->m_pHistogramDock, w->m_pExifDock,
                              w->m_pInfoDockWidget, w->m_pToolBar};
    QList<bool> before;
    for (QWidget* p : eight) before << p->isVisible();
    QAction* const six[] = {w->postProcessingAct, w->infoAct, w->showExifAct, w->showHistogramAct,
                            w->showHistogramMenuAct, w->restoreDefaultWindowStateAct};

    QTest::keyClick(w.get(), Qt::Key_F11);
    ASSERT_TRUE(w->showFullscreenAct->isChecked());
    EXPECT_TRUE(w->isFullScreen());
    EXPECT_TRUE(w->m_pImagePreview->m_pFitToScreenButton->isChecked());
    for (QWidget* p : eight) EXPECT_FALSE(p->isVisible()) << p->objectName().toStdString();
    for (QAction* a : six) EXPECT_FALSE(a->isEnabled()) << a->text().toStdString();

    QTest::keyClick(w.get(), Qt::Key_F11);
    ASSERT_FALSE(w->showFullscreenAct->isChecked());
    EXPECT_FALSE(w->isFullScreen());
    EXPECT_EQ(w->geometry(), normal);
    EXPECT_FALSE(w->m_pImagePreview->m_pFitToScreenButton->isChecked());
    QList<bool> after;
    for (QWidget* p : eight) after << p->isVisible();
    EXPECT_EQ(after, before);
    for (QAction* a : six) EXPECT_TRUE(a->isEnabled()) << a->text().toStdString();

    // Closing while hidden stores the normal window, not the full screen.
    QTest::keyClick(w.get(), Qt::Key_F11);
    ASSERT_TRUE(w->isFullScreen());
    EXPECT_TRUE(w->close());
    EXPECT_FALSE(w->showFullscreenAct->isChecked());
    w.reset();
    auto next = Make();
    ShowActive(next.get());
    EXPECT_FALSE(next->isFullScreen());
    EXPECT_EQ(next->geometry(), normal);
    next->close();
}

TEST_F(LayoutTest, DocksOfAnEmptyDocumentHideAndAHidingDockChangesNoStep)
{
    auto w = Make();
    ShowActive(w.get());
    w->SetWorkflowStep(3);
    w->m_pImagePreview->show();
    w->m_pExifDock->show();
    ASSERT_TRUE(w->m_pPresetsDockWidget->isVisible());
    ASSERT_TRUE(w->postProcessingAct->isChecked());

    // A dock that goes away selects no step: the others stay as they are.
    w->m_pPresetsDockWidget->hide();
    EXPECT_TRUE(w->m_pPostProcessingDockWidget->isVisible());
    EXPECT_FALSE(w->m_pExposureSeriesDock->isVisible());
    EXPECT_FALSE(w->m_pHDROperatorDock->isVisible());
    EXPECT_TRUE(w->postProcessingAct->isChecked());

    w->hideAllSubWindows();
    for (QWidget* p : {static_cast<QWidget*>(w->m_pExposureSeriesDock), static_cast<QWidget*>(w->m_pHDROperatorDock),
                       static_cast<QWidget*>(w->m_pPresetsDockWidget),
                       static_cast<QWidget*>(w->m_pPostProcessingDockWidget), static_cast<QWidget*>(w->m_pExifDock),
                       static_cast<QWidget*>(w->m_pHistogramDock), static_cast<QWidget*>(w->m_pImagePreview),
                       static_cast<QWidget*>(w->m_pToolBarImage)})
        EXPECT_FALSE(p->isVisible()) << p->objectName().toStdString();
    EXPECT_EQ(w->m_pCurrentPostProcessing, nullptr);
}

TEST_F(LayoutTest, InfoActionStateFromADialogShowsTheDockOnlyWhenEnabled)
{
    auto w = Make();
    ShowActive(w.get());
    QSignalSpy triggered(w->infoAct, &QAction::toggled);
    const struct
    {
        bool m_bEnabled;
        bool m_bChecked;
        bool m_bDockShown;
    } cases[] = {{false, true, false}, {true, true, true}, {true, false, false}};
    for (const auto& c : cases) {
        w->infoAct->setEnabled(c.m_bEnabled);
        w->SetInfoActionChecked(c.m_bChecked);
        EXPECT_EQ(w->infoAct->isChecked(), c.m_bChecked);
        EXPECT_EQ(w->m_pInfoDockWidget->isVisible(), c.m_bDockShown);
    }
    EXPECT_EQ(triggered.count(), 0);
}

}  // namespace

}  // namespace window_layout_test
