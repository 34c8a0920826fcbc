#pragma once
// What the command-line tools do alike: they never read standard input, check
// the input and the place of the output before any work, and name the cause
// of a refusal on standard error.
#include <QMessageLogContext>
#include <QString>
#include <QtGlobal>

#include <fcntl.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <exception>
#include <new>
#include <string>

namespace toolrun {

// Standard input becomes /dev/null: nothing in the process (a library, a
// child) can wait on a terminal.
inline void DetachInput()
{
    const int null = open("/dev/null", O_RDONLY | O_CLOEXEC);
    if (null < 0) return;
    if (null != STDIN_FILENO) {
        dup2(null, STDIN_FILENO);
        close(null);
    }
}

inline std::string FolderOf(const std::string& path)
{
    const size_t slash = path.find_last_of('/');
    if (slash == std::string::npos) return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

// Why `path` cannot be read as a picture file; empty when it can be opened.
inline std::string InputProblem(const char* path)
{
    struct stat st {};
    if (stat(path, &st) != 0)
        return errno == ENOENT ? "no such file" : errno == EACCES ? "no permission to reach it" : std::strerror(errno);
    if (S_ISDIR(st.st_mode)) return "it is a folder, not a picture file";
    // A pipe or a device would be read until someone writes to it.
    if (!S_ISREG(st.st_mode)) return "it is not a plain file";
    const int fd = open(path, O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) return errno == EACCES ? "no permission to read it" : std::strerror(errno);
    close(fd);
    if (st.st_size == 0) return "the file is empty";
    return {};
}

inline bool Exists(const char* path)
{
    struct stat st {};
    return lstat(path, &st) == 0;
}

// Why nothing can be written to `path`; empty when its folder takes a new
// file (the write itself may still fail, and says why).
inline std::string OutputProblem(const char* path)
{
    struct stat st {};
    if (stat(path, &st) == 0) {
        if (S_ISDIR(st.st_mode)) return "it is a folder";
        // Replacing a device or a pipe by a new file would be no output at all.
        if (!S_ISREG(st.st_mode)) return "it is not a plain file";
    }
    const std::string folder = FolderOf(path);
    if (stat(folder.c_str(), &st) != 0)
        return errno == ENOENT ? "the folder " + folder + " does not exist"
                               : "the folder " + folder + ": " + std::strerror(errno);
    if (!S_ISDIR(st.st_mode)) return folder + " is not a folder";
    if (access(folder.c_str(), W_OK | X_OK) != 0)
        return errno == EACCES ? "no permission to write in the folder " + folder
                               : "the folder " + folder + ": " + std::strerror(errno);
    return {};
}

// The writers' reasons begin with the target's name; the messages name it
// once.
inline std::string WithoutPath(const std::string& why, const char* path)
{
    const std::string prefix = std::string(path) + ": ";
    return why.compare(0, prefix.size(), prefix) == 0 ? why.substr(prefix.size()) : why;
}

// A reason as a clause of the tool's one sentence: the full stop a window's
// text ends with goes (the sentence goes on with "; nothing written").
inline std::string AsClause(std::string why)
{
    const auto ellipsis = [&why] { return why.size() >= 3 && why.compare(why.size() - 3, 3, "...") == 0; };
    while (!why.empty() && (why.back() == ' ' || (why.back() == '.' && !ellipsis()))) why.pop_back();
    return why;
}

// What a failed write leaves, for its message.
inline const char* WhatIsLeft(bool existed)
{
    return existed ? "the existing file is left as it was" : "no file written";
}

namespace detail {
inline const char*& ToolName()
{
    static const char* name = "tool";
    return name;
}
[[noreturn]] inline void EndOnEscape()
{
    const char* what = "an unexpected error";
    std::string text;
    if (const std::exception_ptr e = std::current_exception()) {
        try {
            std::rethrow_exception(e);
        } catch (const std::bad_alloc&) {
            what = "not enough memory";
        } catch (const std::exception& x) {
            text = x.what();
            what = text.c_str();
        } catch (...) {
        }
    }
    std::fprintf(stderr, "%s: stopped: %s\n", ToolName(), what);
    std::fflush(stderr);
    _exit(1);
}

inline QtMessageHandler& PreviousHandler()
{
    static QtMessageHandler handler = nullptr;
    return handler;
}
// A thread that cannot be started (no memory for its stack) never runs what
// was handed to it: Qt's pool keeps the task on that thread and a caller
// waiting for it, or for the thread, would wait for ever.
// Without XDG_RUNTIME_DIR Qt warns once and takes a private folder of its own
// under the temporary folder; a tool's standard error holds the tool's
// messages, and every other Qt message still goes there.
inline void OnQtMessage(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (message.startsWith(QLatin1String("QStandardPaths: XDG_RUNTIME_DIR not set"))) return;
    if (message.contains(QLatin1String("Thread creation error"))) {
        std::fprintf(stderr, "%s: stopped: not enough memory to start a thread (%s)\n", ToolName(),
                     qPrintable(message));
        std::fflush(stderr);
        _exit(1);
    }
    if (QtMessageHandler previous = PreviousHandler()) previous(type, context, message);
}
}  // namespace detail

// An exception that leaves a thread of the tool (a decoder out of memory in a
// worker), or a thread that cannot be started, ends the tool with a message
// and exit code 1 instead of an abort or a wait for ever. Qt's note on a
// missing XDG_RUNTIME_DIR stays off standard error.
inline void EndWithMessageOnEscape(const char* tool)
{
    detail::ToolName() = tool;
    std::set_terminate(detail::EndOnEscape);
    detail::PreviousHandler() = qInstallMessageHandler(detail::OnQtMessage);
}

namespace detail {
// Before the output is written, after it, and while the input is read.
inline char g_FaultText[3][8400];
inline size_t g_FaultLength[3] = {0, 0, 0};
inline volatile sig_atomic_t g_bWritten = 0;
inline volatile sig_atomic_t g_bReading = 0;
inline void EndOnFault(int)
{
    const int i = g_bWritten ? 1 : g_bReading ? 2 : 0;
    [[maybe_unused]] const ssize_t n = write(STDERR_FILENO, g_FaultText[i], g_FaultLength[i]);
    _exit(1);
}
}  // namespace detail

// Under a tight memory limit a library may use memory it could not get (Qt's
// icon loader does while a window is built) and fault. The tool then still
// ends with a message and exit code 1 rather than a bare crash. A fault while
// the input is read is the reader's, on a damaged file, whatever the limit:
// the message names the file instead. The sanitizer builds keep their own
// fault reports.
inline void EndWithMessageOnFault(const char* tool, const char* in, const char* out)
{
#if defined(__SANITIZE_ADDRESS__)
    (void)tool;
    (void)in;
    (void)out;
#else
    using namespace detail;
    // Until the tool writes it, the output stays as it is now.
    const std::string before = Exists(out) ? std::string(out) + " is left as it was" : "nothing written";
    std::string limit;
    rlimit r{};
    if (getrlimit(RLIMIT_AS, &r) == 0 && r.rlim_cur != RLIM_INFINITY)
        limit = " under a memory limit of " + std::to_string(r.rlim_cur >> 20) + " MB";
    for (int i = 0; i < 3; ++i) {
        const int n = i == 0 ? std::snprintf(g_FaultText[i], sizeof g_FaultText[i],
                                             "%s: stopped: the process faulted, most likely for lack of memory; %s\n",
                                             tool, before.c_str())
                      : i == 1 ? std::snprintf(g_FaultText[i], sizeof g_FaultText[i],
                                               "%s: the process faulted after %s was written\n", tool, out)
                               : std::snprintf(g_FaultText[i], sizeof g_FaultText[i],
                                               "%s: stopped: the process faulted while reading %s%s; %s\n", tool, in,
                                               limit.c_str(), before.c_str());
        g_FaultLength[i] = n < 0 ? 0 : std::min(size_t(n), sizeof g_FaultText[i] - 1);
    }
    // Its own stack: the fault may be a stack that could not grow.
    static char stack[64 * 1024];
    stack_t ss{};
    ss.ss_sp = stack;
    ss.ss_size = sizeof stack;
    sigaltstack(&ss, nullptr);
    struct sigaction sa {};
    sa.sa_handler = EndOnFault;
    sa.sa_flags = SA_ONSTACK | SA_RESETHAND;
    sigemptyset(&sa.sa_mask);
    sigaction(SIGSEGV, &sa, nullptr);
    sigaction(SIGBUS, &sa, nullptr);
#endif
}

// The output is whole on disk: a later fault no longer leaves it as it was.
inline void MarkWritten() { detail::g_bWritten = 1; }

// The input is being read (true) or has been read (false).
inline void MarkReading(bool reading) { detail::g_bReading = reading ? 1 : 0; }

// Marks the input as being read for its lifetime.
struct CReading
{
    CReading() { MarkReading(true); }
    ~CReading() { MarkReading(false); }
    CReading(const CReading&) = delete;
    CReading& operator=(const CReading&) = delete;
};

}  // namespace toolrun
