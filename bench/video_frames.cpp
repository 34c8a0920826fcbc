// One video frame through the main window (into the master exposure, merge,
// enlargement at twice the width, back to 8 bits) against the
// super-resolution zoom alone on the same picture with the same arguments
// (the peer, measured in the same run). Prints frames per second of both.
#include <benchmark/benchmark.h>

// Before any Qt header: the engine header has a member named like a Qt macro.
#include "engine/superres/sr_patchmem.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "document/exposureseries.h"
#include "engine/dispatch/mp_startup.h"
#include "engine/mp_values.h"
#include "engine/superres/sr_memory.h"
#include "engine/superres/sr_zoom.h"
#include "gui/foundation/gui_slider.h"
#include "gui/foundation/helper.h"
#include "gui/foundation/runtimestate.h"
#include "gui/mainwindow/hdrmainwindow.h"
#include "gui/postprocessing/postprocessingdocks.h"

namespace {

constexpr int kW = 640, kH = 360;
HDRMainWindow* g_pWindow = nullptr;
std::vector<unsigned char> g_Src, g_Dst;

void BM_ProcessVideoFrame(benchmark::State& state)
{
    for (auto _ : state)
        g_pWindow->ProcessVideoFrame(g_Src.data(), kW, kH, g_Dst.data(), 2 * kW, 2 * kH);
}

void BM_ZoomAlone(benchmark::State& state)
{
    CExposureSeries* s = g_pWindow->m_pExposureSeries;
    const auto* pImage = reinterpret_cast<const uint16_t*>(s->CurrentBuffer());
    const SRParams args = g_pWindow->m_pPostProcessingDockWidget->GetSRParams(
        HDRPostProcessingDockWidget::ESRRun::VideoFrame, pImage, s->CurrentWidth(), s->CurrentHeight(), 25.0, false);
    for (auto _ : state) benchmark::DoNotOptimize(MP_SR_Zoom(args));
}
BENCHMARK(BM_ProcessVideoFrame)->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK(BM_ZoomAlone)->Unit(benchmark::kMillisecond)->Iterations(10);

class RatioReporter : public benchmark::ConsoleReporter
{
public:
    std::map<std::string, double> m_Times;
    void ReportRuns(const std::vector<Run>& runs) override
    {
        for (const Run& r : runs) m_Times[r.benchmark_name()] = r.GetAdjustedRealTime();
        ConsoleReporter::ReportRuns(runs);
    }
};

}  // namespace

int main(int argc, char** argv)
{
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QTemporaryDir home;
    setenv("HOME", QFile::encodeName(home.path()).constData(), 1);
    QApplication app(argc, argv);
    MP_UI_Init("", 4, 1920, 1080);
    QDir().mkpath(Helper::GetUserFolder());
    CRuntimeState::instance()->m_bPreviewMode = false;
    QTemporaryDir dir;
    const QImage photo = QImage("/usr/share/matplotlib/mpl-data/sample_data/grace_hopper.jpg")
                             .scaled(kW, kH)
                             .convertToFormat(QImage::Format_RGB888);
    const QString path = dir.path() + "/frame.png";
    photo.save(path);
    g_Src.resize(size_t(kW) * kH * 3);
    for (int y = 0; y < kH; ++y) std::memcpy(&g_Src[size_t(y) * kW * 3], photo.constScanLine(y), size_t(kW) * 3);
    g_Dst.resize(size_t(kW) * kH * 12);

    auto window = std::make_unique<HDRMainWindow>(-1, QString(), QStringLiteral("Linux (x64 Client)"));
    g_pWindow = window.get();
    auto* series = new CExposureSeries();
    VecSExp files;
    SExp e;
    e.m_strFilePath = path;
    files.append(e);
    series->LoadImages(files);
    window->m_pExposureSeries = series;
    window->SetWorkflowStep(1);
    window->m_pPostProcessingDockWidget->m_pSRDestWidthSpinBox->setValue(2 * kW);
    // As in a job: buffers kept, patch memory for the whole sequence.
    MP_UI_SetBufferLock(1);
    MP_UI_SetLogOutput(0);
    MP_SR_AllocThreadedPatchMemory();
    MP_SR_AllocPatchMemory();

    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    const double a = reporter.m_Times["BM_ProcessVideoFrame/iterations:10"];
    const double b = reporter.m_Times["BM_ZoomAlone/iterations:10"];
    if (a > 0 && b > 0)
        std::printf("frames per second: whole frame %.2f, zoom alone %.2f (ratio %.2f)\n", 1000.0 / a, 1000.0 / b,
                    a / b);
    MP_UI_SetBufferLock(0);
    MP_SR_ReleaseBuffers();
    window->m_pExposureSeries = nullptr;
    window.reset();
    delete series;
    MP_UI_Exit();
    return 0;
}
