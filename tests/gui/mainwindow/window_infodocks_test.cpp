// The histogram and information docks as the main window builds them, with a
// real photo open: the switches change the picture the window renders, the
// close buttons uncheck the window's actions.
#include <gtest/gtest.h>

#include <QAction>
#include <QCheckBox>
#include <QDir>
#include <QSignalSpy>
#include <QTest>

#include <memory>

#include "document/exposureseries.h"
#include "engine/dispatch/mp_startup.h"
#include "gui/widgets/clicklabel.h"
#include "gui/batch/info/infodocks.h"
#include "gui/foundation/hdrslider.h"
#include "gui/foundation/helper.h"
#include "gui/mainwindow/hdrmainwindow.h"
#include "gui/views/hdrimagepreview.h"
#include "tests/common/gui_test_util.h"
#include "tests/common/mouse_test_util.h"
#include "tests/common/test_util.h"
#include "tests/gui/mainwindow/window_flow_test_util.h"

namespace window_infodocks_test {

namespace {

const QString kBin = QStringLiteral(BRIVEX_BIN_DIR);

class InfoDocksWindowTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        MP_UI_Init("", 2, 1920, 1080);
        m_oldCurrent = QDir::currentPath();
        QDir::setCurrent(kBin);
        QDir().mkpath(Helper::GetUserFolder());
        m_pWindow = std::make_unique<HDRMainWindow>(-1, QString(), QStringLiteral("Linux (x64 Client)"));
        m_pWindow->resize(1600, 1000);
        m_pWindow->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(m_pWindow.get(), testutil::kPatienceMs));
    }
    void TearDown() override
    {
        if (m_pWindow) {
            delete m_pWindow->m_pExposureSeries;
            m_pWindow->m_pExposureSeries = nullptr;
            m_pWindow.reset();
        }
        QDir::setCurrent(m_oldCurrent);
        MP_UI_Exit();
    }
    void OpenPhoto()
    {
        m_pWindow->m_pExposureSeries = flowtest::OpenPhoto();
        ASSERT_EQ(m_pWindow->m_pExposureSeries->m_vecExposures.size(), 1);
        m_pWindow->m_pImagePreview->show();
        m_pWindow->updateExposureDisplay(false, true, false);
        m_pWindow->SetWorkflowStep(1);
    }
    std::unique_ptr<HDRMainWindow> m_pWindow;
    QString m_oldCurrent;
};

TEST_F(InfoDocksWindowTest, HistogramSwitchesChangeTheRenderedPicture)
{
    OpenPhoto();
    HDRHistogramDockWidget* dock = m_pWindow->m_pHistogramDock;
    dock->show();
    QApplication::processEvents();
    m_pWindow->updateHistogram();
    const QImage all = dock->m_pHistogramLabel->pixmap().toImage();
    ASSERT_FALSE(all.isNull());
    // Drawn at most at the picture's size (the photo is smaller).
    EXPECT_LE(all.width(), 298);
    EXPECT_LE(all.height(), 187);
    testutil::SaveScreen(dock, QStringLiteral("histogram_dock"));

    QCheckBox* red = dock->m_pChannelCheckBoxes[1];
    testutil::ClickAsUser(red);
    ASSERT_FALSE(red->isChecked());
    const QImage noRed = dock->m_pHistogramLabel->pixmap().toImage();
    ASSERT_FALSE(noRed.isNull());
    EXPECT_NE(noRed, all);

    testutil::ClickAsUser(red);
    EXPECT_EQ(dock->m_pHistogramLabel->pixmap().toImage(), all);
}

TEST_F(InfoDocksWindowTest, ClosingTheDocksUnchecksTheirActions)
{
    ASSERT_NE(m_pWindow->infoAct, nullptr);
    m_pWindow->infoAct->setEnabled(true);
    m_pWindow->infoAct->setChecked(true);
    m_pWindow->m_pInfoDockWidget->show();
    m_pWindow->m_pInfoDockWidget->close();
    EXPECT_FALSE(m_pWindow->infoAct->isChecked());

    for (QAction* a : {m_pWindow->showHistogramAct, m_pWindow->showHistogramMenuAct}) {
        ASSERT_NE(a, nullptr);
        a->setEnabled(true);
        a->setChecked(true);
    }
    m_pWindow->m_pHistogramDock->show();
    m_pWindow->m_pHistogramDock->close();
    EXPECT_FALSE(m_pWindow->showHistogramAct->isChecked());
    EXPECT_FALSE(m_pWindow->showHistogramMenuAct->isChecked());
}

TEST_F(InfoDocksWindowTest, StartDockIsCentredWithoutTitleBarAndTheInfoDockAnswersTheHook)
{
    HDRInfoDockWidget* start = m_pWindow->m_pInfoDockWidgetStart;
    EXPECT_TRUE(start->IsCenteredContent());
    EXPECT_FALSE(start->IsFixedSizeMode());
    ASSERT_NE(start->titleBarWidget(), nullptr);
    EXPECT_EQ(start->titleBarWidget()->height(), 0);
    EXPECT_EQ(g_pInfoDock, m_pWindow->m_pInfoDockWidget);

    // A dock made active shows its help in the information dock.
    m_pWindow->m_pHistogramDock->SetActive(true);
    QString help;
    m_pWindow->m_pHistogramDock->GetHelpText(help);
    EXPECT_EQ(g_pInfoDock->GetHtml(), help);
}

TEST_F(InfoDocksWindowTest, InfoDockAtTheBottomIsFixedInHeightWithADocument)
{
    OpenPhoto();
    HDRInfoDockWidget* dock = m_pWindow->m_pInfoDockWidget;
    ASSERT_EQ(m_pWindow->dockWidgetArea(dock), Qt::BottomDockWidgetArea);
    dock->SetInfoText(m_pWindow->m_strStartPageText);
    dock->show();
    dock->SetFixedSizeMode(true);
    QApplication::processEvents();
    EXPECT_EQ(dock->height(), 188);
    EXPECT_EQ(dock->minimumWidth(), 1);
    EXPECT_EQ(dock->maximumWidth(), QWIDGETSIZE_MAX);
    testutil::SaveScreen(dock, QStringLiteral("info_dock"));
}

TEST_F(InfoDocksWindowTest, ExposureBoxSignalsReachTheWindow)
{
    OpenPhoto();
    HDRExposureDockWidget* dock = m_pWindow->m_pExposureSeriesDock;
    m_pWindow->SetWorkflowStep(1);
    dock->UpdateFromSeries(m_pWindow->m_pExposureSeries, false);
    EXPECT_EQ(dock->windowTitle().remove(QStringLiteral(">> ")).remove(QStringLiteral(" <<")),
              QStringLiteral("Belichtungsreihe mit 1 Bild(ern)"));
    CExposure* e = m_pWindow->m_pExposureSeries->m_vecExposures.first();
    ASSERT_EQ(dock->m_pGroupBox->m_pExposure, e);

    // A weight set by the user goes into the image and drops the preset.
    dock->ResetPresetToIndex(2);
    dock->m_pGroupBox->m_pWeightSlider->SetValueRelative(0.2f);
    emit dock->m_pGroupBox->m_pWeightSlider->valueUpdated();
    EXPECT_NEAR(e->m_fGlobalWeight, 0.2f, 0.011f);
    EXPECT_EQ(dock->PresetIndex(), 0);
    testutil::SaveScreen(dock, QStringLiteral("exposure_dock_window"));
}

}  // namespace

}  // namespace window_infodocks_test
