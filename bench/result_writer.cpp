// The main window's result writer on a 12 MP picture as .tiff and .jpg,
// against FreeImage saving an already converted bitmap of the same format
// (the peer, measured in the same run). Prints writer / peer per format.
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

#include "bench/bench_util.h"
#include "engine/dispatch/mp_startup.h"
#include "gui/foundation/helper.h"
#include "gui/mainwindow/hdrmainwindow.h"

namespace {

constexpr int kW = 4000, kH = 3000;
HDRMainWindow* g_pWindow = nullptr;
QTemporaryDir* g_pDir = nullptr;

void Writer(benchmark::State& state, const char* pszEnding)
{
    const auto& picture = bench::rampPicture<kW, kH>();
    const QString path = g_pDir->path() + "/writer" + pszEnding;
    for (auto _ : state)
        benchmark::DoNotOptimize(g_pWindow->SaveImageBuffer(path, picture.data(), 90, false, nullptr, kW, kH, nullptr));
}

void Peer(benchmark::State& state, FREE_IMAGE_TYPE type, int bpp, FREE_IMAGE_FORMAT fif, int flags,
          const char* pszEnding)
{
    // The same picture, already converted: the peer only encodes and writes.
    const auto& picture = bench::rampPicture<kW, kH>();
    FIBITMAP* bitmap = FreeImage_AllocateT(type, kW, kH, bpp, 0, 0, 0);
    for (int r = 0; r < kH; ++r) {
        BYTE* line = FreeImage_GetScanLine(bitmap, r);
        const uint16_t* src = picture.data() + size_t(kH - 1 - r) * kW * 3;
        for (int x = 0; x < kW * 3; x += 3) {
            if (type == FIT_RGB16) {
                auto* p = reinterpret_cast<FIRGB16*>(line) + x / 3;
                p->red = src[x];
                p->green = src[x + 1];
                p->blue = src[x + 2];
            } else {
                line[x + FI_RGBA_RED] = BYTE(src[x] >> 8);
                line[x + FI_RGBA_GREEN] = BYTE(src[x + 1] >> 8);
                line[x + FI_RGBA_BLUE] = BYTE(src[x + 2] >> 8);
            }
        }
    }
    const QByteArray path = QFile::encodeName(g_pDir->path() + "/peer" + pszEnding);
    for (auto _ : state) benchmark::DoNotOptimize(FreeImage_Save(fif, bitmap, path.constData(), flags));
    FreeImage_Unload(bitmap);
}

void BM_WriterTiff(benchmark::State& s) { Writer(s, ".tiff"); }
void BM_PeerTiff(benchmark::State& s) { Peer(s, FIT_RGB16, 48, FIF_TIFF, TIFF_NONE, ".tiff"); }
void BM_WriterJpg(benchmark::State& s) { Writer(s, ".jpg"); }
void BM_PeerJpg(benchmark::State& s) { Peer(s, FIT_BITMAP, 24, FIF_JPEG, 90, ".jpg"); }
BENCHMARK(BM_WriterTiff)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_PeerTiff)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_WriterJpg)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_PeerJpg)->Unit(benchmark::kMillisecond)->Iterations(5);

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
    QTemporaryDir dir;
    g_pDir = &dir;
    auto window = std::make_unique<HDRMainWindow>(-1, QString(), QStringLiteral("Linux (x64 Client)"));
    g_pWindow = window.get();
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    for (const char* f : {"Tiff", "Jpg"}) {
        const double a = reporter.m_Times[std::string("BM_Writer") + f + "/iterations:5"];
        const double b = reporter.m_Times[std::string("BM_Peer") + f + "/iterations:5"];
        if (a > 0 && b > 0) std::printf("%s: writer / FreeImage save of a ready bitmap: %.2f\n", f, a / b);
    }
    window.reset();
    MP_UI_Exit();
    return 0;
}
