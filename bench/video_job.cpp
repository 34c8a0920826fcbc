// Frames per second of a whole video job through the main window (decoder,
// enlargement x2 with the post-processing of the window, encoder) on a
// 640x360 clip, next to ffmpeg scaling the same clip to 1280x720 with its
// lanczos filter and the same encoder. Runs alternate; medians are printed
// with the machine load before and after.
//   BRIVEX_BENCH_FRAMES  frames of the clip (250)
//   BRIVEX_BENCH_ROUNDS  alternating rounds (3)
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
#include "gui/foundation/gui_slider.h"
#include "gui/foundation/helper.h"
#include "gui/foundation/modalseam.h"
#include "gui/foundation/runtimestate.h"
#include "gui/mainwindow/hdrmainwindow.h"
#include "gui/postprocessing/postprocessingdocks.h"
#include "gui/video/videodockwidget.h"
#include "video/moviehandling.h"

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

std::string Load()
{
    QFile f(QStringLiteral("/proc/loadavg"));
    if (!f.open(QIODevice::ReadOnly)) return "?";
    return f.readAll().trimmed().toStdString();
}

double Seconds(std::chrono::steady_clock::time_point t0)
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
}

double Median(std::vector<double> v)
{
    if (v.empty()) return 0.0;
    std::sort(v.begin(), v.end());
    return v.size() % 2 ? v[v.size() / 2] : 0.5 * (v[v.size() / 2 - 1] + v[v.size() / 2]);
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
    std::printf("load before: %s\n", Load().c_str());
    std::fflush(stdout);
    std::vector<double> program, peer;
    for (int r = 0; r < rounds; ++r) {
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
        std::printf("round %d: program %.2f fps, ffmpeg lanczos %.2f fps\n", r + 1, program.back(), peer.back());
        std::fflush(stdout);
    }
    std::printf("load after: %s\n", Load().c_str());
    const double a = Median(program), b = Median(peer);
    std::printf("median: program %.2f fps, ffmpeg lanczos %.2f fps, ffmpeg / program %.2f\n", a, b, a > 0 ? b / a : 0.0);
    {
        std::stringstream quiet;
        std::streambuf* old = std::cout.rdbuf(quiet.rdbuf());
        window.reset();
        std::cout.rdbuf(old);
    }
    MP_UI_Exit();
    return 0;
}
