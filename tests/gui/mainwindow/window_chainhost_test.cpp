// The operator chain calling into the main window: a real chain run on a real
// photo through the window, from the GUI thread and from a worker thread.
#include <gtest/gtest.h>

#include <QAction>
#include <QDir>
#include <QSettings>
#include <QTest>
#include <QThread>

#include <atomic>
#include <chrono>
#include <memory>
#include <thread>

#include "document/exposureseries.h"
#include "engine/chain/mp_postprocessing.h"
#include "engine/chain/pp_host.h"
#include "engine/dispatch/mp_startup.h"
#include "engine/mp_values.h"
#include "engine/opencl/mp_opencl.h"
#include "gui/foundation/gui_slider.h"
#include "gui/foundation/helper.h"
#include "gui/foundation/runtimestate.h"
#include "gui/mainwindow/hdrmainwindow.h"
#include "gui/mainwindow/hdrstatistic.h"
#include "gui/options/hdroptionswindow.h"
#include "gui/foundation/hdrslider.h"
#include "gui/views/hdrimagepreview.h"
#include "gui/views/previewzoom.h"
#include "tests/common/test_util.h"
#include "tests/gui/mainwindow/window_flow_test_util.h"
#include "tests/gui/mainwindow/window_wait_util.h"

namespace window_chainhost_test {

namespace {

const QString kBin = QStringLiteral(BRIVEX_BIN_DIR);
constexpr int kKernelSleepMs = 30;

// Every kernel runs for real; a run lasts at least kKernelSleepMs, and a test
// may raise the user's abort flag from inside the run.
std::atomic<bool> g_bAbortInKernel{false};

int32_t SlowRealExecutor(const char* name, uint32_t width, uint32_t height, uint16_t* source, uint16_t* destination,
                         uint32_t srcBpp, uint32_t dstBpp, Params* params, int32_t step, float offset, float scale,
                         bool upload, bool readBack)
{
    const int32_t result = OpenCLManager::instance()->executeKernel(name, width, height, source, destination, srcBpp,
                                                                    dstBpp, params, step, offset, scale, upload,
                                                                    readBack);
    std::this_thread::sleep_for(std::chrono::milliseconds(kKernelSleepMs));
    if (g_bAbortInKernel) MP_UI_SetAbort(1);
    return result;
}

int StoredCalcTime()
{
    QSettings stored(Helper::GetUserFolder() + QStringLiteral("statistic.ini"), QSettings::IniFormat);
    return stored.value(QStringLiteral("m_iHighestPPCalcTime"), -1).toInt();
}

// The preview zoomed far in so that its view scrolls both ways.
void ZoomIn(HDRImagePreview* p)
{
    p->GetZoomSlider()->SetValueSilent(20 * PreviewZoom::kOne);
    p->sliderValueUpdated();
}

QPointF Centre(const HDRImagePreview* p)
{
    float x = 0.0f, y = 0.0f;
    p->GetViewCenterRel(&x, &y);
    return QPointF(x, y);
}

void ExpectCentre(const HDRImagePreview* p, QPointF want)
{
    const QPointF got = Centre(p);
    EXPECT_NEAR(got.x(), want.x(), 0.01);
    EXPECT_NEAR(got.y(), want.y(), 0.01);
}

class ChainHostTest : public ::testing::Test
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
        g_bAbortInKernel = false;
        CPostProcessing::SetKernelExecutor(SlowRealExecutor);
        m_pWindow = std::make_unique<HDRMainWindow>(-1, QString(), QStringLiteral("Linux (x64 Client)"));
        m_pWindow->resize(1600, 1000);
        m_pWindow->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(m_pWindow.get(), testutil::kPatienceMs));
        m_pWindow->m_pExposureSeries = flowtest::OpenPhoto();
        ASSERT_EQ(m_pWindow->m_pExposureSeries->m_vecExposures.size(), 1);
        m_pWindow->m_pImagePreview->show();
        m_pWindow->updateExposureDisplay(false, true, false);
        m_pWindow->SetWorkflowStep(1);
        m_pStack = flowtest::MakeStack();
        m_pWindow->m_pCurrentPostProcessing = m_pStack.get();
        m_pWindow->saveProjectAct->setEnabled(false);
    }
    void TearDown() override
    {
        MP_UI_SetBatchMode(0);
        MP_UI_SetAbort(0);
        g_bAbortInKernel = false;
        CPostProcessing::SetKernelExecutor(nullptr);
        if (m_pWindow) {
            m_pWindow->m_pCurrentPostProcessing = nullptr;
            delete m_pWindow->m_pExposureSeries;
            m_pWindow->m_pExposureSeries = nullptr;
            m_pWindow->saveProjectAct->setEnabled(false);
            m_pWindow.reset();
        }
        m_pStack.reset();
        CPostProcessing::FreeImages();
        QDir::setCurrent(m_oldCurrent);
        MP_UI_Exit();
    }
    // A full-size run, the way the window's refresh starts one.
    void RunThroughWindow()
    {
        m_pWindow->SetWorkflowStep(3);
        m_pWindow->refreshClicked();
    }
    HDRMainWindow* W() { return m_pWindow.get(); }
    std::unique_ptr<HDRMainWindow> m_pWindow;
    std::unique_ptr<CPostProcessing> m_pStack;
    QString m_oldCurrent;
};

TEST_F(ChainHostTest, ARunEnablesSavingAndCentresThePreviewOnlyOnTheFirstRunOutsideBatchMode)
{
    struct Case {
        const char* name;
        int batchMode;
        bool firstRunCentres;
    };
    const Case cases[] = {{"interactive", 0, true}, {"batch", 1, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        HDRMainWindow* w = W();
        w->m_bFirstPostProcessing = true;
        w->saveProjectAct->setEnabled(false);
        MP_UI_SetBatchMode(c.batchMode);
        const int results = w->m_pImagePreview->ChangedResults();

        ZoomIn(w->m_pImagePreview);
        w->m_pImagePreview->SetViewCenterRel(0.2f, 0.3f);
        ExpectCentre(w->m_pImagePreview, QPointF(0.2, 0.3));
        RunThroughWindow();
        EXPECT_TRUE(w->saveProjectAct->isEnabled());
        EXPECT_EQ(w->m_pImagePreview->ChangedResults(), results + 1);
        ExpectCentre(w->m_pImagePreview, c.firstRunCentres ? QPointF(0.5, 0.5) : QPointF(0.2, 0.3));
        EXPECT_EQ(w->m_bFirstPostProcessing, !c.firstRunCentres);

        // The user scrolls away; later runs leave the view where it is.
        w->m_pImagePreview->SetViewCenterRel(0.7f, 0.25f);
        w->saveProjectAct->setEnabled(false);
        RunThroughWindow();
        EXPECT_TRUE(w->saveProjectAct->isEnabled());
        EXPECT_EQ(w->m_pImagePreview->ChangedResults(), results + 2);
        ExpectCentre(w->m_pImagePreview, QPointF(0.7, 0.25));
        EXPECT_FALSE(w->m_pImagePreview->IsCalculationAborted());
    }
}

TEST_F(ChainHostTest, TheLongestRunTimeIsKeptInTheStatistics)
{
    HDRMainWindow* w = W();
    HDRStatistic* stat = w->m_pHDRStatistic;
    ASSERT_NE(stat, nullptr);

    stat->m_iHighestPPCalcTime = 1;
    stat->Save();
    RunThroughWindow();
    const int measured = stat->m_iHighestPPCalcTime;
    EXPECT_GE(measured, kKernelSleepMs);
    EXPECT_EQ(StoredCalcTime(), measured);

    // A shorter run than the stored maximum changes nothing.
    constexpr int kLong = 100000000;
    stat->m_iHighestPPCalcTime = kLong;
    stat->Save();
    RunThroughWindow();
    EXPECT_EQ(stat->m_iHighestPPCalcTime, kLong);
    EXPECT_EQ(StoredCalcTime(), kLong);
}

TEST_F(ChainHostTest, AnAbortedRunLeavesThePreviewMarkedAborted)
{
    HDRMainWindow* w = W();
    g_bAbortInKernel = true;
    int width = 0;
    int height = 0;
    quint16* image = w->GetHDRImage(&width, &height);
    ASSERT_NE(image, nullptr);
    ASSERT_EQ(CPostProcessing::SetImage(image, width, height, width, height, false), MP_SUCCESS);
    w->saveProjectAct->setEnabled(false);
    EXPECT_EQ(m_pStack->Process(width, height, false), MP_SUCCESS);
    EXPECT_TRUE(w->m_pImagePreview->IsCalculationAborted());
    EXPECT_TRUE(w->saveProjectAct->isEnabled());
    EXPECT_EQ(MP_UI_GetAbort(), 0);
}

TEST_F(ChainHostTest, ARunOnAWorkerThreadReachesTheWindowOnTheGuiThread)
{
    HDRMainWindow* w = W();
    int width = 0;
    int height = 0;
    quint16* image = w->GetHDRImage(&width, &height);
    ASSERT_NE(image, nullptr);
    ASSERT_EQ(CPostProcessing::SetImage(image, width, height, width, height, false), MP_SUCCESS);
    w->m_bFirstPostProcessing = true;
    ZoomIn(w->m_pImagePreview);
    w->m_pImagePreview->SetViewCenterRel(0.2f, 0.3f);
    ExpectCentre(w->m_pImagePreview, QPointF(0.2, 0.3));
    w->m_pHDRStatistic->m_iHighestPPCalcTime = 0;
    w->m_pOptionsWindow->m_pGammaSpinBox->setValue(1.7);
    MP_UI_SetGamma(1.0f);

    QThread* resultThread = nullptr;
    QObject::connect(w->m_pImagePreview, &HDRImagePreview::resultChanged, w->m_pImagePreview,
                     [&resultThread]() { resultThread = QThread::currentThread(); }, Qt::DirectConnection);

    std::atomic<int32_t> status{-999};
    g_bAbortInKernel = true;
    std::unique_ptr<QThread> worker(
        QThread::create([&]() { status = m_pStack->Process(width, height, false); }));
    windowtest::RunToEnd(worker.get());

    EXPECT_EQ(status.load(), MP_SUCCESS);
    EXPECT_EQ(resultThread, w->thread());
    EXPECT_TRUE(w->saveProjectAct->isEnabled());
    ExpectCentre(w->m_pImagePreview, QPointF(0.5, 0.5));
    EXPECT_FALSE(w->m_bFirstPostProcessing);
    EXPECT_TRUE(w->m_pImagePreview->IsCalculationAborted());
    EXPECT_FLOAT_EQ(MP_UI_GetGamma(), 1.7f);
    EXPECT_GE(w->m_pHDRStatistic->m_iHighestPPCalcTime, kKernelSleepMs);
}

TEST_F(ChainHostTest, TheWindowAnswersTheChainOnlyWhileItLives)
{
    HDRMainWindow* w = W();
    EXPECT_TRUE(PP_Host().HasPostProcessingDock());
    // A batch row's series becomes current only when the chain says so.
    auto series = std::make_unique<CExposureSeries>(true);
    ASSERT_NE(g_pCurrentExposureSeries, series.get());
    m_pStack->SetExposureSeries(series.get());
    EXPECT_EQ(g_pCurrentExposureSeries, series.get());
    int32_t dw = 0;
    int32_t dh = 0;
    const uint16_t* pixels = nullptr;
    EXPECT_FALSE(PP_Host().GetDepthMap(series.get(), &dw, &dh, &pixels));
    uint16_t depth[6] = {1, 2, 3, 4, 5, 6};
    series->m_pDepthMap = depth;
    series->m_iDepthMapWidth = 3;
    series->m_iDepthMapHeight = 2;
    EXPECT_TRUE(PP_Host().GetDepthMap(series.get(), &dw, &dh, &pixels));
    EXPECT_EQ(dw, 3);
    EXPECT_EQ(dh, 2);
    EXPECT_EQ(pixels, depth);
    series->m_pDepthMap = nullptr;
    m_pStack->SetExposureSeries(nullptr);

    // The dock's film-type controls: its first entry, full intensity.
    int32_t type = -1;
    float strength = -1.0f;
    float graining = -1.0f;
    EXPECT_TRUE(PP_Host().ReadFilmTypeControls(&type, &strength, &graining));
    EXPECT_EQ(type, 0);
    EXPECT_FLOAT_EQ(strength, 1.0f);
    float record[PP_FILMTYPE_VALUES];
    EXPECT_TRUE(PP_Host().GetFilmTypeRecord(511, record));
    EXPECT_FALSE(PP_Host().GetFilmTypeRecord(512, record));

    delete w->m_pExposureSeries;
    w->m_pExposureSeries = nullptr;
    w->m_pCurrentPostProcessing = nullptr;
    m_pWindow.reset();
    EXPECT_FALSE(PP_Host().HasPostProcessingDock());

    // A run after the window is gone goes to the null host and still works.
    std::vector<uint16_t> picture(size_t(40) * 40 * 3, 20000);
    ASSERT_EQ(CPostProcessing::SetImage(picture.data(), 40, 40, 40, 40, false), MP_SUCCESS);
    EXPECT_EQ(m_pStack->Process(40, 40, false), MP_SUCCESS);
}

}  // namespace

}  // namespace window_chainhost_test
