// Frames per second of whole video jobs on a 640x360 clip enlarged to
// 1280x720, next to ffmpeg scaling the same clip with its lanczos filter and
// the same encoder:
// - "library": the video library's job with the zoom's default settings x2
//   as the frame work, patch memory kept over the job as the window keeps it;
// - "window": the main window's job (its enlargement settings and
//   post-processing).
// Runs alternate; medians are printed with the machine load before and after.
//   BRIVEX_BENCH_FRAMES  frames of the clip (250)
//   BRIVEX_BENCH_ROUNDS  alternating rounds (3)
// Before any Qt header: the engine header has a member named like a Qt macro.
#include "bench/bench_util.h"
#include "engine/superres/sr_patchmem.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <memory>
#include <sstream>
#include <vector>

#include "engine/dispatch/mp_startup.h"
#include "engine/mp_values.h"
#include "engine/superres/sr_memory.h"
#include "engine/superres/sr_zoom.h"
#include "gui/foundation/helper_buffers.h"
#include "gui/foundation/gui_slider.h"
#include "gui/foundation/helper.h"
#include "gui/foundation/modalseam.h"
#include "gui/foundation/runtimestate.h"
#include "gui/mainwindow/hdrmainwindow.h"
#include "gui/postprocessing/postprocessingdocks.h"
#include "gui/video/videodockwidget.h"
#include "tools/sr_defaults.h"
#include "video/moviehandling.h"
#include "video/moviehost.h"

namespace {

constexpr int kW = 640, kH = 360;

int EnvInt(const char* name, int fallback)
{
    const char* s = std::getenv(name);
    const int v = s ? std::atoi(s) : 0;
    return v > 0 ? v : fallback;
}

bool RunFFmpeg(const QStringList& args)
{
    QProcess p;
    p.start(QStringLiteral("ffmpeg"), QStringList{"-nostdin", "-y", "-v", "error"} + args);
    return p.waitForFinished(-1) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
}

double Seconds(std::chrono::steady_clock::time_point t0)
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
}

// The zoom's defaults x2 on every frame, as a video sequence.
class ZoomHost : public IMovieHost
{
public:
    QString GetProgramID() const override { return QStringLiteral("bench"); }
    QSize NormalizeVideoResolution(const QSize& s) const override { return s; }
    void OnVideoFrame(Helper::CRGB24Buffer& src, Helper::CRGB24Buffer& dst) override
    {
        m_Work.resize(size_t(src.m_uiSize));
        for (size_t i = 0; i < m_Work.size(); ++i) m_Work[i] = uint16_t(src.GetData()[i] * 257);
        SRParams a = srtools::DefaultParams(2.0f);
        a.gammaalias = 1;
        a.image = m_Work.data();
        a.width = src.m_Size.width();
        a.height = src.m_Size.height();
        a.sequenceMem = 1;
        a.recalcTable = m_bFirst ? 1 : 0;
        m_bFirst = false;
        if (MP_SR_Zoom(a) != MP_SUCCESS) return;
        int32_t w = 0, h = 0;
        const uint16_t* out = MP_SR_GetResultImage(&w, &h);
        if (!out || qint64(w) * h * 3 > qint64(dst.m_uiSize)) return;
        for (size_t i = 0; i < size_t(w) * h * 3; ++i) dst.GetData()[i] = uint8_t(out[i] >> 8);
    }
    QWidget* QuestionParent() const override { return nullptr; }
    bool m_bFirst = true;
    std::vector<uint16_t> m_Work;
};

// One job of the video library with ZoomHost; seconds, 0 when it failed.
double LibraryJob(const QString& clip, const QString& base)
{
    ZoomHost host;
    IMovieHost* before = Video::MovieHost();
    Video::SetMovieHost(&host);
    MP_SR_SetParameters(srtools::DefaultParams(2.0f));
    MP_SR_AllocThreadedPatchMemory();
    MP_SR_AllocPatchMemory();
    CMovieHandling mh(nullptr);
    CMovieHandling::SSrcDesc src;
    src.m_strPath = clip;
    CMovieHandling::SDstDesc dst;
    dst.m_strPath = base;
    dst.m_iResolution = QSize(2 * kW, 2 * kH);
    std::stringstream quiet;
    std::streambuf* old = std::cout.rdbuf(quiet.rdbuf());
    MP_UI_SetBufferLock(1);
    CMovieHandling::SJob job = mh.OpenJob(src, dst);
    const auto t0 = std::chrono::steady_clock::now();
    const int r = mh.ProcessJob(job);
    const double s = Seconds(t0);
    mh.CloseJob(job);
    MP_UI_SetBufferLock(0);
    MP_SR_ReleaseBuffers();
    std::cout.rdbuf(old);
    Video::SetMovieHost(before);
    return r == 0 ? s : 0.0;
}

}  // namespace

int main(int argc, char** argv)
{
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QTemporaryDir home;
    setenv("HOME", QFile::encodeName(home.path()).constData(), 1);
    QApplication app(argc, argv);
    const int frames = EnvInt("BRIVEX_BENCH_FRAMES", 250);
    const int rounds = EnvInt("BRIVEX_BENCH_ROUNDS", 3);
    MP_UI_Init("", QThread::idealThreadCount(), 1920, 1080);
    // The window finds its resources in the program folder.
    QDir::setCurrent(QStringLiteral(BRIVEX_BIN_DIR));
    QDir().mkpath(Helper::GetUserFolder());
    MP_UI_SetAskDiscardWork(0);
    CRuntimeState::instance()->m_bPreviewMode = false;
    // The save dialog is answered; any other question would stop the run.
    GUI::SetModalAnswerMode([](const GUI::SModalRequest& r) {
        std::fprintf(stderr, "unanswered question: %s\n", r.m_strCaption.toUtf8().constData());
    });

    QTemporaryDir dir;
    const QString clip = dir.path() + "/clip.mp4";
    const QString duration = QString::number(frames / 25.0, 'f', 3);
    if (!RunFFmpeg({"-f", "lavfi", "-i",
                    QStringLiteral("testsrc2=size=%1x%2:rate=25:duration=%3").arg(kW).arg(kH).arg(duration), "-c:v",
                    "libx264", "-pix_fmt", "yuv420p", clip})) {
        std::fprintf(stderr, "ffmpeg could not make the clip\n");
        return 1;
    }

    std::unique_ptr<HDRMainWindow> window;
    {
        std::stringstream quiet;
        std::streambuf* old = std::cout.rdbuf(quiet.rdbuf());
        window = std::make_unique<HDRMainWindow>(-1, QString(), QStringLiteral("Linux (x64 Client)"));
        window->resize(1400, 800);
        window->show();
        QCoreApplication::processEvents();
        window->loadVideo(clip, false);
        std::cout.rdbuf(old);
    }
    if (!window->m_pVideoDock || !window->m_pPostProcessingDockWidget) {
        std::fprintf(stderr, "the video did not load\n");
        return 1;
    }
    window->m_pPostProcessingDockWidget->m_pSRDestWidthSpinBox->setValue(2 * kW);
    // The encoder settings of the job, for both sides.
    const CMovieHandling::SJob job(window->m_pVideoDock->m_SrcDesc, window->m_pVideoDock->m_DstDesc);
    const QString ext = CMovieHandling::GetDstFileExtension(job);
    QStringList encoder;
    if (!window->m_pMovieHandling || !window->m_pMovieHandling->SetWriteParam(encoder, job)) {
        std::fprintf(stderr, "no encoder settings\n");
        return 1;
    }

    std::printf("video job %dx%d -> %dx%d, %d frames, %d engine threads\n", kW, kH, 2 * kW, 2 * kH, frames,
                MP_UI_GetThreadCount());
    std::printf("load before: %s\n", bench::loadAverage().c_str());
    std::fflush(stdout);
    std::vector<double> library, program, peer;
    for (int r = 0; r < rounds; ++r) {
        const double ls = LibraryJob(clip, dir.path() + QStringLiteral("/library%1").arg(r));
        if (ls <= 0.0) {
            std::fprintf(stderr, "the library job failed\n");
            return 1;
        }
        library.push_back(frames / ls);

        const QString out = dir.path() + QStringLiteral("/job%1.").arg(r) + ext;
        auto t0 = std::chrono::steady_clock::now();
        {
            std::stringstream quiet;
            std::streambuf* old = std::cout.rdbuf(quiet.rdbuf());
            GUI::PushModalAnswer([out](GUI::SModalRequest& r) { r.m_strResult = out; });
            window->SaveVideoTo(QString());
            std::cout.rdbuf(old);
        }
        const double s = Seconds(t0);
        if (!QFile::exists(out)) {
            std::fprintf(stderr, "the job wrote no video\n");
            return 1;
        }
        program.push_back(frames / s);

        t0 = std::chrono::steady_clock::now();
        if (!RunFFmpeg(QStringList{"-i", clip, "-vf", QStringLiteral("scale=%1:%2:flags=lanczos").arg(2 * kW).arg(2 * kH)} +
                       encoder + QStringList{"-an", dir.path() + QStringLiteral("/peer%1.").arg(r) + ext})) {
            std::fprintf(stderr, "ffmpeg scaling failed\n");
            return 1;
        }
        peer.push_back(frames / Seconds(t0));
        std::printf("round %d: library %.2f fps, window %.2f fps, ffmpeg lanczos %.2f fps\n", r + 1, library.back(),
                    program.back(), peer.back());
        std::fflush(stdout);
    }
    std::printf("load after: %s\n", bench::loadAverage().c_str());
    const double l = bench::median(library), a = bench::median(program), b = bench::median(peer);
    std::printf("median: library %.2f fps, window %.2f fps, ffmpeg lanczos %.2f fps; ffmpeg / library %.2f, "
                "ffmpeg / window %.2f\n",
                l, a, b, l > 0 ? b / l : 0.0, a > 0 ? b / a : 0.0);
    {
        std::stringstream quiet;
        std::streambuf* old = std::cout.rdbuf(quiet.rdbuf());
        window.reset();
        std::cout.rdbuf(old);
    }
    MP_UI_Exit();
    return 0;
}
