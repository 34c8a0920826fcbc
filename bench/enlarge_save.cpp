// The whole enlarge-and-save of the main window (panel values, the zoom, the
// writer, buffer release) on a 12 MP photo, against the super-resolution zoom
// alone with the same arguments (the peer, measured in the same run). Prints
// whole run / zoom alone.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <FreeImage.h>

#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>
#include <string>

#include "document/exposureseries.h"
#include "engine/dispatch/mp_startup.h"
#include "engine/superres/sr_memory.h"
#include "engine/superres/sr_zoom.h"
#include "gui/foundation/gui_slider.h"
#include "gui/foundation/helper.h"
#include "gui/foundation/runtimestate.h"
#include "gui/mainwindow/hdrmainwindow.h"
#include "gui/postprocessing/postprocessingdocks.h"

namespace {

constexpr int kW = 4000, kH = 3000;
HDRMainWindow* g_pWindow = nullptr;
QTemporaryDir* g_pDir = nullptr;

// A real photo scaled to 12 MP.
QString Photo12MP()
{
    const char* src = "/usr/share/backgrounds/mate/nature/Storm.jpg";
    FIBITMAP* photo = FreeImage_Load(FIF_JPEG, src, 0);
    if (!photo) photo = FreeImage_Load(FIF_JPEG, "/usr/share/matplotlib/mpl-data/sample_data/grace_hopper.jpg", 0);
    if (!photo) return {};
    FIBITMAP* big = FreeImage_Rescale(photo, kW, kH, FILTER_BILINEAR);
    FreeImage_Unload(photo);
    const QString path = g_pDir->path() + "/photo.jpg";
    FreeImage_Save(FIF_JPEG, big, QFile::encodeName(path).constData(), JPEG_QUALITYSUPERB);
    FreeImage_Unload(big);
    return path;
}

void BM_EnlargeAndSave(benchmark::State& state)
{
    const QString out = g_pDir->path() + "/out.tiff";
    for (auto _ : state) g_pWindow->saveResultImage(out, true);
}

void BM_ZoomAlone(benchmark::State& state)
{
    CExposureSeries* s = g_pWindow->m_pExposureSeries;
    const auto* pImage = reinterpret_cast<const uint16_t*>(s->CurrentBuffer());
    const SRParams args = g_pWindow->m_pPostProcessingDockWidget->GetSRParams(
        HDRPostProcessingDockWidget::ESRRun::Picture, pImage, s->CurrentWidth(), s->CurrentHeight());
    for (auto _ : state) {
        benchmark::DoNotOptimize(MP_SR_Zoom(args));
        MP_SR_ReleaseBuffers();
    }
}
BENCHMARK(BM_EnlargeAndSave)->Unit(benchmark::kMillisecond)->Iterations(2);
BENCHMARK(BM_ZoomAlone)->Unit(benchmark::kMillisecond)->Iterations(2);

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
    g_pDir = &dir;
    auto window = std::make_unique<HDRMainWindow>(-1, QString(), QStringLiteral("Linux (x64 Client)"));
    g_pWindow = window.get();
    auto* series = new CExposureSeries();
    VecSExp files;
    SExp e;
    e.m_strFilePath = Photo12MP();
    files.append(e);
    series->LoadImages(files);
    window->m_pExposureSeries = series;
    window->SetWorkflowStep(1);
    // Twice the width is beyond the limits; the panel pulls it to 6827 x 5120.
    window->m_pPostProcessingDockWidget->m_pSRDestWidthSpinBox->setValue(2 * kW);

    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    const double a = reporter.m_Times["BM_EnlargeAndSave/iterations:2"];
    const double b = reporter.m_Times["BM_ZoomAlone/iterations:2"];
    if (a > 0 && b > 0) std::printf("enlarge and save / zoom alone: %.2f\n", a / b);
    window->m_pExposureSeries = nullptr;
    window.reset();
    delete series;
    MP_UI_Exit();
    return 0;
}
