// Frame pipes to and from a tool, without a shell, and the text helpers of
// the tools' command lines.
#include <QFile>
#include <QHash>
#include <QMutex>
#include <QStringList>
#include <cerrno>
#include <cmath>
#include <csignal>
#include <fcntl.h>
#include <iostream>
#include <limits>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

#include "imageio/helper.h"
#include "video/moviehandling.h"

extern char** environ;

namespace {

QMutex g_PipeMutex;
QHash<FILE*, pid_t> g_PipeChildren;

}  // namespace

FILE* CMovieHandling::OpenPipe(const QStringList& command, const QString& strMode)
{
    QStringList shown;
    for (const QString& part : command) shown << Helper::Quoted(part);
    std::cout << "CMovieHandling::OpenPipe() -> " << shown.join(QLatin1Char(' ')).toStdString() << std::endl;
    const bool bRead = strMode.startsWith(QLatin1Char('r'));
    const bool bWrite = strMode.startsWith(QLatin1Char('w'));
    if (command.isEmpty() || command.first().isEmpty() || (!bRead && !bWrite)) return nullptr;

    // A tool that dies must not take the program with it: writing to its
    // closed input gives a short write instead of the signal.
    std::signal(SIGPIPE, SIG_IGN);

    int fds[2];
    if (::pipe2(fds, O_CLOEXEC) != 0) return nullptr;
    const int childEnd = bRead ? fds[1] : fds[0];
    const int ourEnd = bRead ? fds[0] : fds[1];

    std::vector<QByteArray> argData;
    for (const QString& part : command) argData.push_back(QFile::encodeName(part));
    std::vector<char*> argv;
    for (QByteArray& a : argData) argv.push_back(a.data());
    argv.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // The pipe becomes the child's output (read mode) or input (write mode);
    // the other one of the two is /dev/null, so the tool never waits on a terminal.
    posix_spawn_file_actions_adddup2(&actions, childEnd, bRead ? STDOUT_FILENO : STDIN_FILENO);
    posix_spawn_file_actions_addopen(&actions, bRead ? STDIN_FILENO : STDOUT_FILENO, "/dev/null",
                                     bRead ? O_RDONLY : O_WRONLY, 0);
    pid_t pid = -1;
    const int rc = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    ::close(childEnd);
    if (rc != 0) {
        ::close(ourEnd);
        std::cout << "CMovieHandling::OpenPipe() -> Unable to start the tool." << std::endl;
        return nullptr;
    }
    FILE* pPipe = ::fdopen(ourEnd, bRead ? "rb" : "wb");
    if (!pPipe) {
        ::close(ourEnd);
        int status = 0;
        ::waitpid(pid, &status, 0);
        return nullptr;
    }
    {
        QMutexLocker lock(&g_PipeMutex);
        g_PipeChildren.insert(pPipe, pid);
    }
    HideConsoleWindow();
    std::cout << "CMovieHandling::OpenPipe() -> File position: " << std::ftell(pPipe) << std::endl;
    return pPipe;
}

int CMovieHandling::ClosePipe(FILE* pPipe)
{
    if (!pPipe) return -1;
    pid_t pid = -1;
    {
        QMutexLocker lock(&g_PipeMutex);
        pid = g_PipeChildren.take(pPipe);
    }
    std::fclose(pPipe);
    if (pid <= 0) return -1;
    int status = 0;
    while (::waitpid(pid, &status, 0) < 0) {
        if (errno != EINTR) return -1;
    }
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

void CMovieHandling::KillPipe(FILE* pPipe)
{
    if (!pPipe) return;
    QMutexLocker lock(&g_PipeMutex);
    const pid_t pid = g_PipeChildren.value(pPipe, -1);
    // Not yet waited for, so the number is still the child's.
    if (pid > 0) ::kill(pid, SIGKILL);
}

size_t CMovieHandling::WriteFrame(const unsigned char* pData, size_t count, FILE* pPipe)
{
    if (!pData || !pPipe) return 0;
    if (std::fflush(pPipe) != 0) return 0;
    return std::fwrite(pData, 1, count, pPipe);
}

QString CMovieHandling::NumberToText(int n) { return QString::number(n); }

QString CMovieHandling::SizeToText(const QSize& size)
{
    return QStringLiteral("%1x%2").arg(size.width()).arg(size.height());
}

QString CMovieHandling::FrameRateToText(float fRate)
{
    if (!(fRate >= 0.0f)) return QString();
    const float f = fRate * 100.0f;
    if (!std::isfinite(f) || f >= float(std::numeric_limits<int>::max())) return QString();
    return QStringLiteral("%1/100").arg(int(f));
}
