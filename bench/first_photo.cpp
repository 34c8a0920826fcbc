// The first photo on screen: the program's own start-up (BrivexMain) with a
// 4 MP photo on its command line, each run a fresh process. Timed from the
// spawn to the first paint of the central preview holding the photo, and on
// to the end of the system texture loads that began with it. The peer is the
// same start without a photo (timed to the main window's first paint),
// interleaved with it in the same run. Prints the medians, the ratio to the
// peer, and the machine load before and after.
//
//   bench_first_photo [--repetitions=N]
//
// The program finds its data folders beside itself: the benchmark lives in a
// folder that links them from the program folder.
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QApplication>
#include <QCoreApplication>
#include <QImage>
#include <QTimer>
#include <QWidget>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "bench/bench_util.h"
#include "app/startup.h"
#include "gui/foundation/modalseam.h"
#include "gui/mainwindow/hdrmainwindow.h"
#include "gui/views/hdrimagepreview.h"

extern char** environ;

namespace {

constexpr const char* kSource = "/usr/share/backgrounds/mate/abstract/Elephants_3840x2160.jpg";
constexpr int kReportFd = 3;

// ---- child: the program itself ---------------------------------------------------

bool g_bChild = false;
bool g_bExpectPhoto = false;

void Report(const char* szLine)
{
    const ssize_t n = write(kReportFd, szLine, std::strlen(szLine));
    (void)n;
}

class FirstPaintProbe : public QObject
{
public:
    using QObject::QObject;
    bool eventFilter(QObject* pObject, QEvent* pEvent) override
    {
        if (m_bSeen || pEvent->type() != QEvent::Paint || !pObject->isWidgetType()) return false;
        auto* pWidget = static_cast<QWidget*>(pObject);
        auto* pWindow = qobject_cast<HDRMainWindow*>(pWidget->window());
        if (!pWindow || !pWindow->isVisible()) return false;
        if (g_bExpectPhoto) {
            HDRImagePreview* pPreview = pWindow->m_pImagePreview;
            if (!pPreview || !(pWidget == pPreview || pPreview->isAncestorOf(pWidget))) return false;
            if (pPreview->GetImage().isNull()) return false;
        }
        m_bSeen = true;
        // After this paint has reached the window's backing store.
        QTimer::singleShot(0, pWindow, [pWindow] {
            Report("shown\n");
            if (g_bExpectPhoto) {
                pWindow->FinishTextureLoads();
                Report("textures\n");
            }
            QCoreApplication::exit(0);
        });
        return false;
    }

private:
    bool m_bSeen = false;
};

void OnApplicationCreated()
{
    if (!g_bChild) return;
    qApp->installEventFilter(new FirstPaintProbe(qApp));
}

int RunChild(int argc, char** argv)
{
    g_bChild = true;
    std::vector<char*> args = {argv[0]};
    if (argc > 2) {
        args.push_back(argv[2]);
        g_bExpectPhoto = true;
    }
    args.push_back(nullptr);
    // A box on the way (none is expected) is cancelled, never waited for.
    GUI::SetModalAnswerMode([](const GUI::SModalRequest&) {});
    return BrivexMain(int(args.size()) - 1, args.data());
}

// ---- parent: spawn, time, compare ------------------------------------------------

struct SRun {
    double shownMs = -1.0, texturesMs = -1.0;
    int code = -1;
};

double msSince(std::chrono::steady_clock::time_point t0)
{
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
}

SRun RunOnce(const std::string& self, const std::string& photo)
{
    SRun r;
    int fds[2];
    if (pipe(fds) != 0) return r;
    std::vector<std::string> args = {self, "--child"};
    if (!photo.empty()) args.push_back(photo);
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_adddup2(&actions, fds[1], kReportFd);
    posix_spawn_file_actions_addclose(&actions, fds[0]);
    pid_t pid = 0;
    const auto t0 = std::chrono::steady_clock::now();
    const int spawned = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    close(fds[1]);
    if (spawned != 0) {
        close(fds[0]);
        return r;
    }
    std::string line;
    char c = 0;
    while (read(fds[0], &c, 1) == 1) {
        if (c != '\n') {
            line += c;
            continue;
        }
        if (line == "shown") r.shownMs = msSince(t0);
        if (line == "textures") r.texturesMs = msSince(t0);
        line.clear();
    }
    close(fds[0]);
    int status = 0;
    if (waitpid(pid, &status, 0) == pid) r.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return r;
}

int RunParent(int argc, char** argv)
{
    int repetitions = 7;
    for (int i = 1; i < argc; ++i) {
        if (std::strncmp(argv[i], "--repetitions=", 14) == 0) {
            repetitions = std::max(1, std::atoi(argv[i] + 14));
        } else {
            std::fprintf(stderr, "usage: %s [--repetitions=N]\n", argv[0]);
            return 2;
        }
    }
    std::string tmpl = (std::filesystem::temp_directory_path() / "brivex-bench-home-XXXXXX").string();
    if (!mkdtemp(tmpl.data())) return 1;
    const std::string home = tmpl;
    setenv("HOME", home.c_str(), 1);
    unsetenv("XDG_DATA_HOME");
    unsetenv("XDG_CONFIG_HOME");
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    const std::string photo = home + "/photo.jpg";
    {
        int qargc = 1;
        QApplication app(qargc, argv);
        const QImage big(QString::fromLatin1(kSource));
        if (big.isNull() || !big.scaled(2560, 1600, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                                 .save(QString::fromStdString(photo), "JPEG", 92)) {
            std::fprintf(stderr, "cannot make the photo from %s\n", kSource);
            return 1;
        }
    }
    const std::string self = std::filesystem::read_symlink("/proc/self/exe").string();
    std::printf("photo 2560 x 1600 (4.1 MP); %d interleaved runs after one warm-up of each\n", repetitions);
    std::printf("load before: %s\n", bench::loadAverage().c_str());

    // The first start in a fresh home writes its settings; not timed.
    RunOnce(self, "");
    RunOnce(self, photo);
    std::vector<double> peer, shown, textures;
    int failures = 0;
    for (int i = 0; i < repetitions; ++i) {
        const SRun a = RunOnce(self, "");
        const SRun b = RunOnce(self, photo);
        if (a.code != 0 || a.shownMs < 0 || b.code != 0 || b.shownMs < 0 || b.texturesMs < 0) {
            ++failures;
            continue;
        }
        peer.push_back(a.shownMs);
        shown.push_back(b.shownMs);
        textures.push_back(b.texturesMs);
    }
    std::printf("load after:  %s\n", bench::loadAverage().c_str());
    std::error_code ec;
    std::filesystem::remove_all(home, ec);
    if (peer.empty()) {
        std::printf("no run ended well (%d failed)\n", failures);
        return 1;
    }
    const double p = bench::median(peer), s = bench::median(shown), t = bench::median(textures);
    std::printf("start without photo, window painted  %8.0f ms (peer)\n", p);
    std::printf("first photo on screen                %8.0f ms  ratio to peer %.2f\n", s, s / p);
    std::printf("all system textures loaded           %8.0f ms  ratio to peer %.2f\n", t, t / p);
    if (failures) std::printf("%d runs failed and were left out\n", failures);
    return 0;
}

}  // namespace

Q_COREAPP_STARTUP_FUNCTION(OnApplicationCreated)

int main(int argc, char** argv)
{
    if (argc > 1 && std::strcmp(argv[1], "--child") == 0) return RunChild(argc, argv);
    return RunParent(argc, argv);
}
