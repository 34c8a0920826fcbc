// The first photo on screen: a fresh main window opens a 4 MP photo and shows
// it while the system textures of the program folder are still loading. The
// peer is the same start without a photo, measured in the same run; the
// program prints each case's ratio to it. "all textures in" waits for the
// texture loads as well, the cost of the first photo when they held it up.
// Run from the build folder: the program folder with its textures is bin/.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QTemporaryDir>

#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>
#include <string>

#include "engine/dispatch/mp_startup.h"
#include "engine/mp_buffers.h"
#include "engine/mp_values.h"
#include "gui/mainwindow/hdrmainwindow.h"
#include "gui/views/hdrimagepreview.h"

namespace {

QString g_strPhoto;

std::unique_ptr<HDRMainWindow> StartWindow()
{
    auto w = std::make_unique<HDRMainWindow>(-1, QString(), QStringLiteral("Linux (x64 Client)"));
    w->show();
    QCoreApplication::processEvents();
    return w;
}

void CloseWindow(std::unique_ptr<HDRMainWindow>& w)
{
    w.reset();
    MP_FreeAllTextureSlots();
}

void BM_StartWithoutPhoto(benchmark::State& state)
{
    for (auto _ : state) {
        auto w = StartWindow();
        state.PauseTiming();
        CloseWindow(w);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_StartWithoutPhoto)->Unit(benchmark::kMillisecond)->Iterations(3);

// arg 1: wait for all texture loads as well
void BM_FirstPhoto(benchmark::State& state)
{
    for (auto _ : state) {
        auto w = StartWindow();
        MP_UI_SetAskDiscardWork(0);
        w->loadImage(g_strPhoto, false);
        QCoreApplication::processEvents();
        if (w->m_pImagePreview->GetImage().isNull()) state.SkipWithError("no photo shown");
        if (state.range(0)) w->FinishTextureLoads();
        state.PauseTiming();
        CloseWindow(w);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_FirstPhoto)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(3);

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
    setenv("HOME", home.path().toUtf8().constData(), 1);
    QApplication app(argc, argv);
    const QString bin = QDir::currentPath() + QStringLiteral("/bin");
    if (!QDir(bin + QStringLiteral("/textures")).exists()) {
        std::fprintf(stderr, "run from the build folder: %s/textures is missing\n", bin.toUtf8().constData());
        return 1;
    }
    QDir::setCurrent(bin);
    g_strPhoto = home.filePath(QStringLiteral("photo.jpg"));
    QImage(QStringLiteral("/usr/share/backgrounds/mate/abstract/Elephants_3840x2160.jpg"))
        .scaled(2560, 1600, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
        .save(g_strPhoto, "JPEG", 92);
    MP_UI_Init("", 4, 1920, 1080);
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    const double peer = reporter.m_Times["BM_StartWithoutPhoto/iterations:3"];
    for (const auto& [name, t] : reporter.m_Times)
        if (peer > 0 && name.rfind("BM_FirstPhoto", 0) == 0)
            std::printf("%s / start without photo: %.2f\n", name.c_str(), t / peer);
    MP_UI_Exit();
    return 0;
}
