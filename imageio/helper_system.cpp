// Logging, keep-awake, file removal and short waits.
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QThread>
#include <cstdio>
#include <fcntl.h>
#include <fstream>
#include <iostream>
#include <unistd.h>

#include "imageio/helper.h"
#include "platform/pl_keepawake.h"

namespace Helper {

namespace {

std::streambuf* g_pSavedCoutBuffer = nullptr;
std::ofstream g_LogFile;
std::ios_base::fmtflags g_SavedCoutFlags{};
// Descriptor 1 as it was before the redirection; -1 when not redirected.
int g_iSavedStdoutFd = -1;
bool g_bSleepDisabled = false;

void EndRedirection()
{
    if (g_pSavedCoutBuffer) {
        std::cout.flush();
        std::cout.rdbuf(g_pSavedCoutBuffer);
        std::cout.flags(g_SavedCoutFlags);
        std::cout.clear();
        g_pSavedCoutBuffer = nullptr;
    }
    if (g_iSavedStdoutFd >= 0) {
        std::fflush(stdout);
        ::dup2(g_iSavedStdoutFd, STDOUT_FILENO);
        ::close(g_iSavedStdoutFd);
        g_iSavedStdoutFd = -1;
    }
    if (g_LogFile.is_open()) g_LogFile.close();
}

}  // namespace

QString GetUserFolder() { return QDir::homePath() + QStringLiteral("/") + QStringLiteral("Brivex Kavo") + QStringLiteral("/"); }

void StartLogging(const QString& strName)
{
    std::fflush(stdout);  // pending stdio lines belong before ours
    std::cout << "Helper::StartLogging() -> " << strName.toLatin1().constData() << std::endl;
    EndRedirection();
    if (strName.isEmpty()) return;

    g_SavedCoutFlags = std::cout.flags();
    g_pSavedCoutBuffer = std::cout.rdbuf();
    const QString folder = GetUserFolder();
    QDir().mkpath(folder);
    const QByteArray path = (folder + strName + QStringLiteral(".log")).toUtf8();

    // The engine writes through C stdio: descriptor 1 goes into the file too.
    // Both writers append, so neither overwrites the other's lines.
    std::fflush(stdout);
    const int fd = ::open(path.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_APPEND | O_CLOEXEC, 0644);
    if (fd >= 0) {
        g_iSavedStdoutFd = ::fcntl(STDOUT_FILENO, F_DUPFD_CLOEXEC, 0);
        if (g_iSavedStdoutFd >= 0) ::dup2(fd, STDOUT_FILENO);
        ::close(fd);
    }
    g_LogFile.open(path.constData(), std::ios::out | std::ios::app);
    std::cout.rdbuf(g_LogFile.rdbuf());
    // Flush after every output so the two writers' lines keep their order.
    std::cout << std::unitbuf;
}

void StopLogging(bool bLog)
{
    std::fflush(stdout);
    if (bLog) std::cout << "Helper::StopLogging()" << std::endl;
    EndRedirection();
}

void DiableOSSleep()
{
    platform::InhibitSleep("Brivex Kavo", "Long calculation");
    g_bSleepDisabled = true;
    std::cout << "Helper::DiableOSSleep() -> Sleep disabled." << std::endl;
}

void RestoreOSSleepState()
{
    if (!g_bSleepDisabled) return;
    platform::ReleaseSleepInhibit();
    g_bSleepDisabled = false;
    std::cout << "Helper::RestoreOSSleepState() -> Sleep state restored." << std::endl;
}

int RemoveFileList(const QDir& dir, const QStringList& names)
{
    if (!dir.exists() || names.isEmpty()) return 0;
    int count = 0;
    const QString base = dir.absolutePath() + QStringLiteral("/");
    for (const QString& name : names) {
        const QString path = base + name;
        if (QFile::exists(path) && QFile::remove(path)) ++count;
    }
    if (count > 0) std::cout << "Helper::RemoveFileList() -> " << count << " File(s) deleted." << std::endl;
    return count;
}

int RemoveFiles(const QDir& dir, const QStringList& nameFilters)
{
    if (!dir.exists() || nameFilters.isEmpty()) return 0;
    return RemoveFileList(dir, dir.entryList(nameFilters, QDir::NoFilter, QDir::NoSort));
}

void Sleep(uint uiMSecs, bool bProcessEvents)
{
    QThread::msleep(uiMSecs);
    if (bProcessEvents) ProcessPendingEvents();
}

void ProcessPendingEvents()
{
    // Qt 6 cannot tell whether events are pending: one pass does nothing
    // when there are none.
    if (QCoreApplication::instance()) QCoreApplication::processEvents(QEventLoop::AllEvents);
}

}  // namespace Helper
