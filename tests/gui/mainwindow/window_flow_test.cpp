// The main window's calculation flow with a real photo: workflow steps,
// Escape, real-time recalculation, refresh, the preset-preview pause and the
// preview refresh during a video job.
#include <gtest/gtest.h>

#include <QAction>
#include <QDialog>
#include <QDir>
#include <QDockWidget>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <memory>
#include <stdexcept>

#include "document/exposureseries.h"
#include "engine/chain/mp_postprocessing.h"
#include "engine/dispatch/mp_startup.h"
#include "engine/mp_values.h"
#include "gui/batch/info/infodocks.h"
#include "gui/foundation/helper.h"
#include "gui/foundation/presetpreviewpause.h"
#include "gui/foundation/runtimestate.h"
#include "gui/hdr/hdroperatordockwidget.h"
#include "gui/mainwindow/hdrmainwindow.h"
#include "gui/mainwindow/hdrstatistic.h"
#include "gui/postprocessing/postprocessingdocks.h"
#include "gui/views/hdrimagepreview.h"
#include "gui/views/previewlabel.h"
#include "gui/views/previewzoom.h"
#include "gui/foundation/hdrslider.h"
#include "tests/common/gui_test_util.h"
#include "tests/common/modal_test_util.h"
#include "tests/common/test_util.h"
#include "tests/gui/mainwindow/window_flow_test_util.h"

namespace window_flow_test {

namespace {

const QString kBin = QStringLiteral(BRIVEX_BIN_DIR);

// Kernel calls of the post-processing chain; a test may act inside one.
int g_iKernelCalls = 0;
std::function<void()> g_onKernel;

int32_t RecordingExecutor(const char*, uint32_t, uint32_t, uint16_t*, uint16_t*, uint32_t, uint32_t, Params*, int32_t,
                          float, float, bool, bool)
{
    ++g_iKernelCalls;
    if (g_onKernel) {
        auto f = g_onKernel;
        f();
    }
    return 0;
}

bool IsActive(const QDockWidget* p) { return p->windowTitle().startsWith(QStringLiteral(">> ")); }

int CountLines(const QString& text, const QString& start)
{
    int n = 0;
    for (const QString& line : text.split('\n'))
        if (line.startsWith(start)) ++n;
    return n;
}

class FlowTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        MP_UI_Init("", 2, 1920, 1080);
        m_oldCurrent = QDir::currentPath();
        QDir::setCurrent(kBin);
        QDir().mkpath(Helper::GetUserFolder());
        CRuntimeState::instance()->m_bPreviewMode = true;
        CRuntimeState::instance()->m_bRealTimeMode = true;
        g_iKernelCalls = 0;
        g_onKernel = nullptr;
        CPostProcessing::SetKernelExecutor(RecordingExecutor);
        m_pWindow = std::make_unique<HDRMainWindow>(-1, QString(), QStringLiteral("Linux (x64 Client)"));
        m_pWindow->resize(1600, 1000);
        m_pWindow->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(m_pWindow.get(), testutil::kPatienceMs));
        // The loading road is not built yet: the photo is opened through the
        // document model and handed to the window.
        m_pWindow->m_pExposureSeries = flowtest::OpenPhoto();
        ASSERT_EQ(m_pWindow->m_pExposureSeries->m_vecExposures.size(), 1);
        m_pWindow->m_pImagePreview->show();
        m_pWindow->updateExposureDisplay(false, true, false);
        m_pWindow->SetWorkflowStep(1);
    }
    void TearDown() override
    {
        MP_UI_SetBufferLock(0);
        CPostProcessing::SetKernelExecutor(nullptr);
        g_onKernel = nullptr;
        if (m_pWindow) {
            m_pWindow->m_pCurrentPostProcessing = nullptr;
            delete m_pWindow->m_pExposureSeries;
            m_pWindow->m_pExposureSeries = nullptr;
            if (m_pWindow->saveProjectAct) m_pWindow->saveProjectAct->setEnabled(false);
            m_pWindow.reset();
        }
        CRuntimeState::instance()->m_bRealTimeMode = true;
        QDir::setCurrent(m_oldCurrent);
        MP_UI_Exit();
    }
    HDRMainWindow* W() { return m_pWindow.get(); }
    std::unique_ptr<HDRMainWindow> m_pWindow;
    QString m_oldCurrent;
};

TEST_F(FlowTest, WorkflowStepsShowRaiseAndActivateTheirDocks)
{
    struct SRow
    {
        int m_iStep;
        bool m_bHDRDocks, m_bPostDocks, m_bPresetsActive, m_bPostActive, m_bChecked;
    };
    const SRow rows[] = {
        {1, true, false, false, false, false}, {2, true, false, false, false, false},
        {3, false, true, true, false, true},   {4, false, true, false, true, true},
        {0, false, false, false, false, false},
    };
    HDRMainWindow* w = W();
    for (const SRow& r : rows) {
        SCOPED_TRACE(r.m_iStep);
        w->SetWorkflowStep(r.m_iStep);
        EXPECT_EQ(w->m_pExposureSeriesDock->isVisible(), r.m_bHDRDocks);
        EXPECT_EQ(w->m_pHDROperatorDock->isVisible(), r.m_bHDRDocks);
        EXPECT_EQ(w->m_pPresetsDockWidget->isVisible(), r.m_bPostDocks);
        EXPECT_EQ(w->m_pPostProcessingDockWidget->isVisible(), r.m_bPostDocks);
        EXPECT_EQ(IsActive(w->m_pPresetsDockWidget), r.m_bPresetsActive);
        EXPECT_EQ(IsActive(w->m_pPostProcessingDockWidget), r.m_bPostActive);
        EXPECT_EQ(w->postProcessingAct->isChecked(), r.m_bChecked);
    }
}

TEST_F(FlowTest, ThePostProcessingActionWalksTheStepsAndStaysChecked)
{
    HDRMainWindow* w = W();
    ASSERT_TRUE(w->postProcessingAct->isEnabled());
    // The action lives in the edit menu; the user picks it there.
    w->editMenu->popup(QPoint(10, 10));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(w->editMenu, testutil::kPatienceMs));
    QTest::mouseClick(w->editMenu, Qt::LeftButton, {}, w->editMenu->actionGeometry(w->postProcessingAct).center());
    EXPECT_TRUE(w->postProcessingAct->isChecked());
    EXPECT_TRUE(w->m_pPresetsDockWidget->isVisible());
    EXPECT_FALSE(w->m_pExposureSeriesDock->isVisible());
    EXPECT_TRUE(IsActive(w->m_pPresetsDockWidget));

    // A second click in the post-processing step keeps the step and the check.
    w->editMenu->popup(QPoint(10, 10));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(w->editMenu, testutil::kPatienceMs));
    QTest::mouseClick(w->editMenu, Qt::LeftButton, {}, w->editMenu->actionGeometry(w->postProcessingAct).center());
    EXPECT_TRUE(w->postProcessingAct->isChecked());
    EXPECT_TRUE(w->m_pPresetsDockWidget->isVisible());
    EXPECT_TRUE(IsActive(w->m_pPresetsDockWidget));

    // Back to the exposures.
    w->editExposureLatitude();
    EXPECT_FALSE(w->postProcessingAct->isChecked());
    EXPECT_TRUE(w->m_pExposureSeriesDock->isVisible());
    EXPECT_EQ(w->m_pCurrentPostProcessing, nullptr);

    w->SetWorkflowStep(3);
    testutil::SaveScreen(w, QStringLiteral("main_postprocessing"));
}

TEST_F(FlowTest, EscapeLeavesTheHiddenInterfaceAndIsSwallowedOnlyThen)
{
    HDRMainWindow* w = W();
    for (bool bHidden : {true, false}) {
        SCOPED_TRACE(bHidden);
        QDialog dialog(w);
        dialog.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog, testutil::kPatienceMs));
        w->showFullscreenAct->setEnabled(true);
        w->showFullscreenAct->setChecked(bHidden);
        QTest::keyClick(&dialog, Qt::Key_Escape);
        EXPECT_FALSE(w->showFullscreenAct->isChecked());
        // Swallowed: the dialog never saw its Escape and stays open.
        EXPECT_EQ(dialog.isVisible(), bHidden);
    }
}

TEST_F(FlowTest, AnExposureChangeMergesOnlyInRealTime)
{
    HDRMainWindow* w = W();
    CExposure* e = w->m_pExposureSeries->m_vecExposures[0];
    for (bool bRealTime : {false, true}) {
        SCOPED_TRACE(bRealTime);
        CRuntimeState::instance()->m_bRealTimeMode = bRealTime;
        const int changed = w->m_pImagePreview->ChangedResults();
        QString log;
        {
            flowtest::StdoutCapture capture;
            w->activateExposure(e, !e->m_bActive);
            log = capture.Text();
        }
        // One line per merge pass; the preview-size mode has one pass.
        EXPECT_EQ(CountLines(log, QStringLiteral("Resolution (")), bRealTime ? 1 : 0) << log.toStdString();
        EXPECT_EQ(w->m_pImagePreview->ChangedResults(), changed + (bRealTime ? 0 : 1));
        EXPECT_TRUE(w->m_pExposureSeriesDock->isVisible());
    }
}

TEST_F(FlowTest, RefreshRecalculatesOnlyInThePostProcessingStep)
{
    HDRMainWindow* w = W();
    auto stack = flowtest::MakeStack();
    w->m_pCurrentPostProcessing = stack.get();
    CRuntimeState::instance()->m_bRealTimeMode = false;

    w->SetWorkflowStep(1);
    w->m_pImagePreview->SetCalculationAborted(true);
    QString log;
    {
        flowtest::StdoutCapture capture;
        w->refreshClicked();
        log = capture.Text();
    }
    EXPECT_EQ(g_iKernelCalls, 0);
    EXPECT_EQ(CountLines(log, QStringLiteral("Resolution (")), 0);
    EXPECT_FALSE(w->m_pImagePreview->IsCalculationAborted());

    w->SetWorkflowStep(3);
    w->refreshClicked();
    EXPECT_GT(g_iKernelCalls, 0);
    // The flags it borrowed go back.
    EXPECT_FALSE(CRuntimeState::instance()->m_bRealTimeMode.load());
    EXPECT_FALSE(stack->m_bForceRecalculation);
    EXPECT_TRUE(w->m_pPostProcessingDockWidget->isVisible());
    w->m_pCurrentPostProcessing = nullptr;
}

TEST_F(FlowTest, NestedRecalculationsRestartThePresetTimerOnceAtTheOutermostExit)
{
    HDRMainWindow* w = W();
    auto stack = flowtest::MakeStack();
    w->m_pCurrentPostProcessing = stack.get();
    w->SetWorkflowStep(4);
    QTimer* timer = &w->m_pPresetsDockWidget->m_PreviewTimer;
    timer->start(500);
    stack->m_bModified = true;

    int depth = 0;
    bool bInnerThrew = false, bStoppedAfterInner = false;
    g_onKernel = [&]() {
        ++depth;
        if (depth == 1) {
            // The first kernel of the outer call starts an inner one, which throws.
            try {
                w->updateCurrentPostProcessing();
            } catch (const std::runtime_error&) {
                bInnerThrew = true;
            }
            bStoppedAfterInner = !timer->isActive() && g_iPresetPreviewPauseCount == 1;
        } else if (depth == 2) {
            throw std::runtime_error("kernel failed");
        }
    };
    w->updateCurrentPostProcessing();
    g_onKernel = nullptr;
    EXPECT_TRUE(bInnerThrew);
    EXPECT_TRUE(bStoppedAfterInner);
    EXPECT_EQ(g_iPresetPreviewPauseCount, 0u);
    EXPECT_TRUE(timer->isActive());
    EXPECT_EQ(timer->interval(), 20);
    w->m_pCurrentPostProcessing = nullptr;
}

TEST_F(FlowTest, UnderTheBufferLockThePreviewFollowsAfterMoreThan1000Frames)
{
    HDRMainWindow* w = W();
    auto stack = flowtest::MakeStack();
    w->m_pCurrentPostProcessing = stack.get();
    w->SetWorkflowStep(4);
    MP_UI_SetBufferLock(1);
    struct SRow
    {
        int m_iFrames;
        bool m_bRefreshed;
    };
    for (const SRow& r : {SRow{1000, false}, SRow{1001, true}}) {
        SCOPED_TRACE(r.m_iFrames);
        w->m_pImagePreview->SetImage(QPixmap(4, 4));
        const qint64 before = w->m_pImagePreview->GetImage().cacheKey();
        w->m_iLastDisplayedVideoFrame = 5000;
        w->m_iVideoFrameCounter = 5000 + r.m_iFrames;
        w->m_dLastVideoDisplayTime = MP_TimerStart();
        stack->m_bModified = true;
        g_iKernelCalls = 0;
        w->updateCurrentPostProcessing();
        EXPECT_GT(g_iKernelCalls, 0);
        EXPECT_EQ(w->m_pImagePreview->GetImage().cacheKey() != before, r.m_bRefreshed);
        EXPECT_EQ(w->m_iLastDisplayedVideoFrame, r.m_bRefreshed ? 5000 + r.m_iFrames : 5000);
    }
    MP_UI_SetBufferLock(0);
    w->m_pCurrentPostProcessing = nullptr;
}

TEST_F(FlowTest, ASecondClickOnTheShownExposureShowsTheResultAgain)
{
    HDRMainWindow* w = W();
    CExposure* e = w->m_pExposureSeries->m_vecExposures[0];
    const qint64 result = w->m_pImagePreview->GetImage().cacheKey();
    w->displayExposureColour(e);
    EXPECT_EQ(w->m_pDisplayedExposure, e);
    EXPECT_TRUE(w->m_bDisplayedColour);
    EXPECT_NE(w->m_pImagePreview->GetImage().cacheKey(), result);
    // The other kind of the same exposure is a new display, not a toggle.
    w->displayExposureWeightmap(e);
    EXPECT_EQ(w->m_pDisplayedExposure, e);
    EXPECT_FALSE(w->m_bDisplayedColour);
    w->displayExposureWeightmap(e);
    EXPECT_EQ(w->m_pDisplayedExposure, nullptr);
    EXPECT_EQ(w->m_pImagePreview->GetImage().size(), w->m_pExposureSeries->GetPixmap(-1, -1).size());
    EXPECT_TRUE(w->m_pExposureSeriesDock->isVisible());
}

TEST_F(FlowTest, AnOperatorChangeWithoutASeriesOnlyGoesToTheOperatorStep)
{
    HDRMainWindow* w = W();
    delete w->m_pExposureSeries;
    w->m_pExposureSeries = nullptr;
    w->SetWorkflowStep(3);
    w->operatorUpdated();
    EXPECT_EQ(w->m_pExposureSeries, nullptr);
    EXPECT_TRUE(w->m_pHDROperatorDock->isVisible());
    EXPECT_TRUE(w->m_pExposureSeriesDock->isVisible());
    EXPECT_FALSE(w->postProcessingAct->isChecked());
    // With nothing loaded the result actions are off.
    w->updateExposureDisplay(false, true, false);
    EXPECT_FALSE(w->saveResultImageAct->isEnabled());
    EXPECT_FALSE(w->postProcessingAct->isEnabled());
}

}  // namespace

TEST_F(FlowTest, PreviewSwapsToTheSourceAndCountsThroughTheWindow)
{
    CExposureSeries* pSeries = W()->m_pExposureSeries;
    QWidget* pLabel = W()->m_pImagePreview->GetLabel();
    const QImage result = W()->GetResultPixmap().toImage();
    ASSERT_FALSE(result.isNull());

    // Held right button: the window's source picture; released: its result.
    QTest::mousePress(pLabel, Qt::RightButton, Qt::NoModifier, QPoint(10, 10));
    const QImage shown = W()->m_pImagePreview->GetImage().toImage();
    EXPECT_EQ(shown.size(), QSize(pSeries->CurrentWidth(), pSeries->CurrentHeight()));
    EXPECT_EQ(shown, W()->GetOriginalPixmap().toImage());
    QTest::mouseRelease(pLabel, Qt::RightButton, Qt::NoModifier, QPoint(10, 10));
    EXPECT_EQ(W()->m_pImagePreview->GetImage().toImage(), result);

    const int32_t* pViewed = W()->m_pHDRStatistic->Counter(QStringLiteral("m_iBorderPixelViewed"));
    ASSERT_NE(pViewed, nullptr);
    const int32_t before = *pViewed;
    QPushButton* pLimits = W()->m_pImagePreview->m_pShowLimitsButton;
    W()->m_pImagePreview->ShowShowLimitsButton();
    ASSERT_FALSE(pLimits->isChecked());
    QTest::mouseClick(pLimits, Qt::LeftButton);
    ASSERT_TRUE(pLimits->isChecked());
    EXPECT_EQ(*pViewed, before + 1);
    QTest::mouseClick(pLimits, Qt::LeftButton);
    EXPECT_EQ(*pViewed, before + 1);
}

TEST_F(FlowTest, PreviewZoomAndEnlargementFollowEachOther)
{
    HDRPostProcessingDockWidget* pDock = W()->m_pPostProcessingDockWidget;
    HDRImagePreview* pPreview = W()->m_pImagePreview;
    const int iWidth = W()->m_pExposureSeries->CurrentWidth();

    // The preview at 200 % asks the panel for twice the width.
    pPreview->GetZoomSlider()->SetValueSilent(2 * PreviewZoom::kOne);
    pPreview->sliderValueUpdated();
    EXPECT_NEAR(pDock->GetSRZoomFactor(), 2.0f, 0.01f);
    EXPECT_NEAR(pDock->m_pSRDestWidthSpinBox->value(), 2 * iWidth, 2);

    // A typed target width of three times moves the preview to 300 %.
    pDock->m_pSRDestWidthSpinBox->setFocus();
    pDock->m_pSRDestWidthSpinBox->selectAll();
    QTest::keyClicks(pDock->m_pSRDestWidthSpinBox, QString::number(3 * iWidth));
    QTest::keyClick(pDock->m_pSRDestWidthSpinBox, Qt::Key_Return);
    EXPECT_NEAR(double(pPreview->GetZoomSlider()->GetValue()), 3.0 * PreviewZoom::kOne, 0.01 * PreviewZoom::kOne);
    EXPECT_NEAR(pDock->GetSRZoomFactor(), 3.0f, 0.01f);
}

}  // namespace window_flow_test
