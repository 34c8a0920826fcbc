// Frames per second of a whole video job on 1080p frames (probes, decoder
// pipe, the host's frame work, encoder pipe, audio and metadata steps):
// - with an identity frame handler, next to one ffmpeg run that decodes and
//   encodes the same clip with the same encoder settings: the cost of the
//   pipeline itself;
// - with the super-resolution zoom x2 as the frame handler, next to the zoom
//   alone on the same decoded frames in the same run: the ratio is the
//   pipeline's overhead around the real frame work.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <QProcess>
#include <QTemporaryDir>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <memory>
#include <sstream>
#include <thread>
#include <vector>

#include "engine/dispatch/mp_startup.h"
#include "engine/mp_values.h"
#include "engine/superres/sr_memory.h"
#include "engine/superres/sr_zoom.h"
#include "gui/foundation/helper_buffers.h"
#include "tools/sr_defaults.h"
#include "video/moviehandling.h"
#include "video/moviehost.h"

namespace {

constexpr int kW = 1920, kH = 1080;
constexpr int kIdentityFrames = 25;
constexpr int kZoomFrames = 3;

QTemporaryDir& Folder()
{
    static QTemporaryDir dir;
    return dir;
}

bool RunFFmpeg(const QStringList& args, QByteArray* out = nullptr)
{
    QProcess p;
    p.start(QStringLiteral("ffmpeg"), QStringList{"-nostdin", "-y", "-v", "error"} + args);
    if (!p.waitForFinished(600000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0) return false;
    if (out) *out = p.readAllStandardOutput();
    return true;
}

// A 1080p clip of n frames at 25 fps with sound.
QString Clip(int frames)
{
    const QString path = Folder().path() + QStringLiteral("/clip%1.mp4").arg(frames);
    if (QFile::exists(path)) return path;
    const QString d = QString::number(frames / 25.0, 'f', 3);
    RunFFmpeg({"-f", "lavfi", "-i", QStringLiteral("testsrc2=size=%1x%2:rate=25:duration=%3").arg(kW).arg(kH).arg(d),
               "-f", "lavfi", "-i", "sine=duration=" + d, "-c:v", "libx264", "-pix_fmt", "yuv420p", "-c:a", "aac",
               "-shortest", path});
    return path;
}

void Zoom(const unsigned char* src, unsigned char* dst, std::vector<uint16_t>& rgb48)
{
    for (size_t i = 0; i < rgb48.size(); ++i) rgb48[i] = uint16_t(src[i] * 257);
    SRParams a = srtools::DefaultParams(2.0f);
    a.gammaalias = 1;
    a.image = rgb48.data();
    a.width = kW;
    a.height = kH;
    if (MP_SR_Zoom(a) != MP_SUCCESS) return;
    int32_t w = 0, h = 0;
    const uint16_t* out = MP_SR_GetResultImage(&w, &h);
    if (!out) return;
    for (size_t i = 0; i < size_t(w) * h * 3; ++i) dst[i] = uint8_t(out[i] >> 8);
}

class BenchHost : public IMovieHost
{
public:
    QString GetProgramID() const override { return QStringLiteral("bench"); }
    QSize NormalizeVideoResolution(const QSize& s) const override { return s; }
    void OnVideoFrame(Helper::CRGB24Buffer& src, Helper::CRGB24Buffer& dst) override
    {
        if (m_bZoom) {
            m_Work.resize(size_t(src.m_uiSize));
            Zoom(src.GetData(), dst.GetData(), m_Work);
        } else {
            std::memcpy(dst.GetData(), src.GetData(), std::min(src.m_uiSize, dst.m_uiSize));
        }
    }
    QWidget* QuestionParent() const override { return nullptr; }
    bool m_bZoom = false;
    std::vector<uint16_t> m_Work;
};

BenchHost g_host;
double g_zoomAloneFps = 0.0;

double Seconds(std::chrono::steady_clock::time_point t0)
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
}

// One job; its frames per second, 0 when it failed.
double RunJob(bool bZoom, int frames)
{
    g_host.m_bZoom = bZoom;
    CMovieHandling::SSrcDesc src;
    src.m_strPath = Clip(frames);
    CMovieHandling mh(nullptr);
    CMovieHandling::SDstDesc dst;
    dst.m_strPath = Folder().path() + (bZoom ? "/zoomed" : "/copied");
    dst.m_iResolution = bZoom ? QSize(2 * kW, 2 * kH) : QSize(kW, kH);
    dst.m_eQuality = CMovieHandling::SDstDesc::eLOWEST;
    // The job's log lines stay out of the report.
    std::stringstream quiet;
    std::streambuf* old = std::cout.rdbuf(quiet.rdbuf());
    CMovieHandling::SJob job = mh.OpenJob(src, dst);
    const auto t0 = std::chrono::steady_clock::now();
    const int r = mh.ProcessJob(job);
    const double s = Seconds(t0);
    mh.CloseJob(job);
    std::cout.rdbuf(old);
    return r == 0 ? frames / s : 0.0;
}

double g_ffmpegAloneFps = 0.0;

void BM_FFmpegAlone(benchmark::State& state)
{
    const QString clip = Clip(kIdentityFrames);
    for (auto _ : state) {
        const auto t0 = std::chrono::steady_clock::now();
        if (!RunFFmpeg({"-i", clip, "-c:v", "libx264", "-pix_fmt", "yuv420p", "-crf", "37", "-c:a", "copy",
                        Folder().path() + "/direct.mp4"}))
            state.SkipWithError("ffmpeg failed");
        g_ffmpegAloneFps = kIdentityFrames / Seconds(t0);
        state.counters["fps"] = g_ffmpegAloneFps;
    }
}

void BM_PipelineIdentity(benchmark::State& state)
{
    for (auto _ : state) {
        const double fps = RunJob(false, kIdentityFrames);
        if (fps <= 0.0) state.SkipWithError("job failed");
        state.counters["fps"] = fps;
        if (g_ffmpegAloneFps > 0.0 && fps > 0.0) state.counters["x_ffmpeg_alone"] = g_ffmpegAloneFps / fps;
    }
}

void BM_ZoomAlone(benchmark::State& state)
{
    // The same frames, decoded once beforehand.
    QByteArray frames;
    if (!RunFFmpeg({"-i", Clip(kZoomFrames), "-f", "rawvideo", "-pix_fmt", "rgb24", "-"}, &frames)) {
        state.SkipWithError("decode failed");
        return;
    }
    const size_t bytes = size_t(kW) * kH * 3;
    std::vector<uint16_t> work(bytes);
    std::vector<unsigned char> out(bytes * 4);
    for (auto _ : state) {
        const auto t0 = std::chrono::steady_clock::now();
        for (int i = 0; i < kZoomFrames; ++i)
            Zoom(reinterpret_cast<const unsigned char*>(frames.constData()) + bytes * size_t(i), out.data(), work);
        g_zoomAloneFps = kZoomFrames / Seconds(t0);
        state.counters["fps"] = g_zoomAloneFps;
    }
}

void BM_PipelineZoom(benchmark::State& state)
{
    for (auto _ : state) {
        const double fps = RunJob(true, kZoomFrames);
        if (fps <= 0.0) state.SkipWithError("job failed");
        state.counters["fps"] = fps;
        if (g_zoomAloneFps > 0.0 && fps > 0.0) state.counters["x_zoom_alone"] = g_zoomAloneFps / fps;
    }
}

BENCHMARK(BM_FFmpegAlone)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();
BENCHMARK(BM_PipelineIdentity)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();
BENCHMARK(BM_ZoomAlone)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();
BENCHMARK(BM_PipelineZoom)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();

}  // namespace

int main(int argc, char** argv)
{
    QTemporaryDir home;
    setenv("HOME", home.path().toLocal8Bit().constData(), 1);
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication app(argc, argv);
    const int32_t threads = int32_t(std::max(1u, std::thread::hardware_concurrency()));
    MP_UI_Init("", threads, 1920, 1080);
    MP_InitValues(threads);
    MP_UI_SetLogOutput(0);
    Video::SetMovieHost(&g_host);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    Video::SetMovieHost(nullptr);
    MP_SR_ReleaseBuffers();
    return 0;
}
