// Thumbnail extraction of the video dock's timeline on a 10 s 1080p clip, per
// stage (3, 5, 9, 17, 33 and 65 thumbnails): the time of the timeline's
// rebuild from an empty strip, next to plain ffmpeg runs that cut the same
// number of frames at the same size with the same fast seeking in the same
// run. The ratio is the dock's cost around the tool.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <QProcess>
#include <QTemporaryDir>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>
#include <iostream>
#include <memory>
#include <sstream>

#include "engine/dispatch/mp_startup.h"
#include "gui/video/timelinelabel.h"
#include "gui/video/videodockwidget.h"
#include "video/moviehandling.h"

namespace {

double g_dTimeline[6] = {};
double g_dPeer[6] = {};

double Seconds(std::chrono::steady_clock::time_point t0)
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
}

QTemporaryDir& Folder()
{
    static QTemporaryDir dir;
    return dir;
}

bool RunFFmpeg(const QStringList& args)
{
    QProcess p;
    p.start(QStringLiteral("ffmpeg"), QStringList{"-nostdin", "-y", "-v", "error"} + args);
    return p.waitForFinished(600000) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
}

QString Clip()
{
    const QString path = Folder().path() + QStringLiteral("/clip.mp4");
    if (!QFile::exists(path))
        RunFFmpeg({"-f", "lavfi", "-i", "testsrc2=size=1920x1080:rate=25:duration=10", "-c:v", "libx264", "-preset",
                   "veryfast", "-pix_fmt", "yuv420p", path});
    return path;
}

class Quiet
{
public:
    Quiet() : m_pOld(std::cout.rdbuf(m_Stream.rdbuf())) {}
    ~Quiet() { std::cout.rdbuf(m_pOld); }

private:
    std::ostringstream m_Stream;
    std::streambuf* m_pOld;
};

struct SDock
{
    SDock()
    {
        Quiet quiet;
        movie = std::make_unique<CMovieHandling>(nullptr);
        dock = std::make_unique<CVideoDockWidget>(QStringLiteral("Videoeinstellungen"), nullptr, movie.get());
        dock->m_SrcDesc.m_strPath = Clip();
        // Wide enough for every stage.
        dock->resize(1920, 300);
        dock->show();
    }
    std::unique_ptr<CMovieHandling> movie;
    std::unique_ptr<CVideoDockWidget> dock;
};

// Made on first use and removed before the application object goes.
std::unique_ptr<SDock> g_pDock;

// Rebuilds the strip of a stage with every thumbnail extracted anew.
void BM_TimelineStage(benchmark::State& state)
{
    if (!g_pDock) g_pDock = std::make_unique<SDock>();
    CTimelineLabel* t = g_pDock->dock->m_pTimeline;
    const int stage = int(state.range(0));
    int count = 0;
    for (auto _ : state) {
        Quiet quiet;
        for (QImage& image : t->m_Images) image = QImage();
        t->SetImageActiveState(stage);
        const auto t0 = std::chrono::steady_clock::now();
        t->Update(false);
        g_dTimeline[stage] = Seconds(t0);
        count = 0;
        for (const QImage& image : t->m_Images) count += image.isNull() ? 0 : 1;
    }
    state.counters["thumbnails"] = count;
}
BENCHMARK(BM_TimelineStage)->DenseRange(0, 5)->Unit(benchmark::kMillisecond)->Iterations(1);

// The peer: one ffmpeg run per thumbnail, fast seeking, scaled to the size
// the timeline asks for (four times 94 x 53).
void BM_PlainFFmpeg(benchmark::State& state)
{
    const int stage = int(state.range(0));
    const int n = 64 / (32 >> stage) + 1;
    const QString clip = Clip();
    for (auto _ : state) {
        const auto t0 = std::chrono::steady_clock::now();
        for (int i = 0; i < n; ++i) {
            const double t = 10.0 * i / double(n - 1) * 0.99;
            RunFFmpeg({"-ss", QString::number(t, 'f', 3), "-i", clip, "-frames:v", "1", "-s", "376x212",
                       Folder().path() + "/peer.png"});
        }
        g_dPeer[stage] = Seconds(t0);
    }
    state.counters["thumbnails"] = n;
}
BENCHMARK(BM_PlainFFmpeg)->DenseRange(0, 5)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

int main(int argc, char** argv)
{
    // One 1920 x 1080 screen: the thumbnails get their 1080p size (94 x 53).
    const std::string screen =
        (std::filesystem::temp_directory_path() / ("brivex-bench-screen-" + std::to_string(getpid()) + ".json")).string();
    std::ofstream(screen) << R"({"screens":[{"name":"S","x":0,"y":0,"width":1920,"height":1080,)"
                          << R"("logicalDpi":96,"logicalBaseDpi":96,"dpr":1}]})";
    setenv("QT_QPA_PLATFORM", ("offscreen:configfile=" + screen).c_str(), 1);
    QApplication app(argc, argv);
    MP_UI_Init("", 2, 1920, 1080);
    ::benchmark::Initialize(&argc, argv);
    ::benchmark::RunSpecifiedBenchmarks();
    ::benchmark::Shutdown();
    g_pDock.reset();
    for (int s = 0; s < 6; ++s)
        if (g_dPeer[s] > 0.0)
            std::printf("stage %d: timeline %.3f s, plain ffmpeg %.3f s, ratio %.2f\n", s, g_dTimeline[s], g_dPeer[s],
                        g_dTimeline[s] / g_dPeer[s]);
    std::filesystem::remove(screen);
    return 0;
}
