// Stacking of 12 MP light frames (16-bit TIFFs: brightness matching,
// 180-degree test, alignment and the sum) through the main window, against a
// plain stack of the same files: FreeImage load, 16-bit conversion and the
// sum only (the peer, measured in the same run). Prints frames per second of
// both and their ratio.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <FreeImage.h>

#include <cstdio>
#include <algorithm>
#include <cstdlib>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "bench/bench_util.h"
#include "document/bitmapconvert.h"
#include "engine/imaging/mp_estimators.h"
#include "engine/dispatch/mp_startup.h"
#include "gui/foundation/helper.h"
#include "gui/foundation/modalseam.h"
#include "gui/mainwindow/hdrmainwindow.h"

namespace {

constexpr int kW = 4000, kH = 3000, kFrames = 4;
HDRMainWindow* g_pWindow = nullptr;
QStringList g_Frames;

void WriteFrames(const QString& folder)
{
    const auto& picture = bench::rampPicture<kW, kH>();
    for (int i = 0; i < kFrames; ++i) {
        FIBITMAP* dib = FreeImage_AllocateT(FIT_RGB16, kW, kH);
        for (int y = 0; y < kH; ++y) {
            auto* row = reinterpret_cast<FIRGB16*>(FreeImage_GetScanLine(dib, kH - 1 - y));
            // Each frame a few pixels further right and a little darker.
            const uint16_t* src = picture.data() + size_t(y) * kW * 3;
            for (int x = 0; x < kW; ++x) {
                const int sx = std::min(kW - 1, x + 3 * i);
                row[x].red = uint16_t(src[sx * 3] * (1.0f - 0.05f * i));
                row[x].green = uint16_t(src[sx * 3 + 1] * (1.0f - 0.05f * i));
                row[x].blue = uint16_t(src[sx * 3 + 2] * (1.0f - 0.05f * i));
            }
        }
        const QString path = folder + QStringLiteral("/frame%1.tif").arg(i);
        FreeImage_Save(FIF_TIFF, dib, QFile::encodeName(path).constData(), TIFF_NONE);
        FreeImage_Unload(dib);
        g_Frames << path;
    }
}

void BM_StackLightFrames(benchmark::State& state)
{
    for (auto _ : state) {
        // The save dialog and the closing question go unanswered: nothing is written.
        benchmark::DoNotOptimize(g_pWindow->StackFrames(4, g_Frames));
    }
}

void BM_PlainSum(benchmark::State& state)
{
    std::vector<uint16_t> buffer(size_t(kW) * kH * 3);
    std::vector<uint32_t> sums(size_t(kW) * kH * 3);
    for (auto _ : state) {
        std::fill(sums.begin(), sums.end(), 0u);
        for (const QString& f : g_Frames) {
            FIBITMAP* dib = FreeImage_Load(FIF_TIFF, QFile::encodeName(f).constData(), 0);
            (void)ConvertFiBitmapToRGB48(dib, buffer.data(), true);
            FreeImage_Unload(dib);
            MP_MT_AddToStack(kW, kH, sums.data(), buffer.data());
        }
        benchmark::DoNotOptimize(sums.data());
    }
}

BENCHMARK(BM_StackLightFrames)->Unit(benchmark::kMillisecond)->Iterations(2);
BENCHMARK(BM_PlainSum)->Unit(benchmark::kMillisecond)->Iterations(2);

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
    GUI::SetModalAnswerMode([](const GUI::SModalRequest&) {});
    QTemporaryDir dir;
    WriteFrames(dir.path());
    auto window = std::make_unique<HDRMainWindow>(-1, QString(), QStringLiteral("Linux (x64 Client)"));
    g_pWindow = window.get();
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    const double a = reporter.m_Times["BM_StackLightFrames/iterations:2"];
    const double b = reporter.m_Times["BM_PlainSum/iterations:2"];
    if (a > 0 && b > 0)
        std::printf("stacking: %.2f frames/s, plain load and sum: %.2f frames/s, stacking / plain: %.2f\n",
                    kFrames * 1000.0 / a, kFrames * 1000.0 / b, a / b);
    window.reset();
    MP_UI_Exit();
    return 0;
}
