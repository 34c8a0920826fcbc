// The readability test of a file list: the image loader's threads against a
// serial run of the same test on the calling thread, over 32 real JPEGs.
// Prints the ratio serial / parallel, measured in the same run.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QImage>
#include <QTemporaryDir>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>

#include "document/imageloader.h"
#include "engine/dispatch/mp_startup.h"
#include "gui/foundation/hdrmainwindowbase.h"

namespace {

QStringList g_Files;

void MakeFiles(const QString& folder)
{
    QImage photo("/usr/share/matplotlib/mpl-data/sample_data/grace_hopper.jpg");
    if (photo.isNull()) photo = QImage(512, 600, QImage::Format_RGB32);
    for (int i = 0; i < 32; ++i) {
        const QString path = QString("%1/photo_%2.jpg").arg(folder).arg(i);
        photo.save(path, "JPEG", 60 + i);
        g_Files << path;
    }
}

void BM_ReadabilitySerial(benchmark::State& state)
{
    for (auto _ : state) {
        int readable = 0;
        for (const QString& f : g_Files) {
            FREE_IMAGE_FORMAT fif = HDRMainWindowBase::FiGetFileTypeU(f, 0);
            if (fif == FIF_UNKNOWN) fif = HDRMainWindowBase::FiGetFIFFromFilenameU(f);
            readable += fif != FIF_UNKNOWN && FreeImage_FIFSupportsReading(fif) ? 1 : 0;
        }
        benchmark::DoNotOptimize(readable);
    }
}
BENCHMARK(BM_ReadabilitySerial)->UseRealTime();

void BM_ReadabilityLoader(benchmark::State& state)
{
    for (auto _ : state) {
        CImageLoader loader;
        for (const QString& f : g_Files) loader.AddFile(f, false);
        loader.Run();
        benchmark::DoNotOptimize(loader.m_vecReadable.size());
    }
}
BENCHMARK(BM_ReadabilityLoader)->UseRealTime();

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
    QApplication app(argc, argv);
    MP_UI_Init("", 4, 1920, 1080);
    QTemporaryDir dir;
    MakeFiles(dir.path());
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    const double serial = reporter.m_Times["BM_ReadabilitySerial/real_time"];
    const double loader = reporter.m_Times["BM_ReadabilityLoader/real_time"];
    if (serial > 0 && loader > 0) std::printf("loader / serial: %.2f\n", loader / serial);
    MP_UI_Exit();
    return 0;
}
