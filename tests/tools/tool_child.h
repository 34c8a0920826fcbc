#pragma once
// Runs a command-line tool as a child process the way a script does: standard
// input from /dev/null, standard output and error kept apart, optional limits
// on file size (a nearly full disk) and address space (a memory limit), set in
// the child before exec. A child that does not end within the guard is killed
// and reported as such: a test never waits for ever.
#include <dirent.h>
#include <errno.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/syscall.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "tests/common/test_util.h"

namespace toolchild {

struct SLimits
{
    rlim_t m_FileBytes = RLIM_INFINITY;
    rlim_t m_AddressBytes = RLIM_INFINITY;
    // Extra "NAME=value" entries of the child's environment.
    std::vector<std::string> m_Env;
    int m_iGuardSeconds = 180;
};

struct SRun
{
    bool m_bTimedOut = false;
    bool m_bExited = false;
    int m_iCode = -1;
    int m_iSignal = 0;
    std::string m_strOut;
    std::string m_strErr;
    // The child's peak resident memory (getrusage's maximum resident set).
    long m_lMaxRssKB = 0;
};

inline std::string ReadAll(const std::string& path)
{
    std::ifstream f(path, std::ios::binary);
    std::stringstream s;
    s << f.rdbuf();
    return s.str();
}

// The names in a folder, sorted (what a tool left behind).
inline std::vector<std::string> Entries(const std::string& dir)
{
    std::vector<std::string> names;
    if (DIR* d = opendir(dir.c_str())) {
        while (dirent* e = readdir(d))
            if (std::string(e->d_name) != "." && std::string(e->d_name) != "..") names.push_back(e->d_name);
        closedir(d);
    }
    std::sort(names.begin(), names.end());
    return names;
}

inline SRun Run(const std::string& program, const std::vector<std::string>& args, const SLimits& limits = {})
{
    const std::string dir = testutil::MakeTempDir("tool_child");
    const std::string outPath = dir + "/stdout.txt", errPath = dir + "/stderr.txt";
    std::vector<char*> argv{const_cast<char*>(program.c_str())};
    for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    // A variable of m_Env replaces the inherited one: getenv finds the first.
    const auto named = [](const std::string& entry, const std::string& other) {
        const size_t eq = other.find('=');
        return eq != std::string::npos && entry.compare(0, eq + 1, other, 0, eq + 1) == 0;
    };
    std::vector<std::string> envStrings;
    for (char** e = environ; *e; ++e)
        if (std::none_of(limits.m_Env.begin(), limits.m_Env.end(),
                         [&](const std::string& o) { return named(*e, o); }))
            envStrings.emplace_back(*e);
    for (const std::string& e : limits.m_Env) envStrings.push_back(e);
    std::vector<char*> envp;
    for (std::string& e : envStrings) envp.push_back(e.data());
    envp.push_back(nullptr);

    const pid_t pid = fork();
    if (pid == 0) {
        // Only async-signal-safe calls between fork and exec.
        const int in = open("/dev/null", O_RDONLY);
        const int out = open(outPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        const int err = open(errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        if (in < 0 || out < 0 || err < 0) _exit(126);
        dup2(in, STDIN_FILENO);
        dup2(out, STDOUT_FILENO);
        dup2(err, STDERR_FILENO);
        if (limits.m_FileBytes != RLIM_INFINITY) {
            // Writes past the limit then fail with EFBIG instead of a signal.
            signal(SIGXFSZ, SIG_IGN);
            const rlimit r{limits.m_FileBytes, limits.m_FileBytes};
            setrlimit(RLIMIT_FSIZE, &r);
        }
        if (limits.m_AddressBytes != RLIM_INFINITY) {
            const rlimit r{limits.m_AddressBytes, limits.m_AddressBytes};
            setrlimit(RLIMIT_AS, &r);
        }
        execve(program.c_str(), argv.data(), envp.data());
        _exit(127);
    }
    SRun r;
    if (pid < 0) return r;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(limits.m_iGuardSeconds);
    int status = 0;
    rusage usage{};
    // The child's end wakes the wait: its process descriptor turns readable
    // when it exits. The guard only bounds the wait.
    const int fd = int(syscall(SYS_pidfd_open, pid, 0));
    bool bEnded = false;
    if (fd >= 0) {
        pollfd p{fd, POLLIN, 0};
        for (;;) {
            const auto left =
                std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
            if (left.count() <= 0) break;
            const int n = poll(&p, 1, int(left.count()));
            if (n > 0) {
                bEnded = true;
                break;
            }
            if (n < 0 && errno != EINTR) break;
        }
        close(fd);
    }
    // A child that cannot be watched is ended and reported as not run.
    if (!bEnded) {
        kill(pid, SIGKILL);
        r.m_bTimedOut = fd >= 0;
    }
    if (wait4(pid, &status, 0, &usage) != pid || fd < 0) return r;
    r.m_bExited = !r.m_bTimedOut && WIFEXITED(status);
    r.m_iCode = r.m_bExited ? WEXITSTATUS(status) : -1;
    r.m_iSignal = WIFSIGNALED(status) ? WTERMSIG(status) : 0;
    r.m_lMaxRssKB = usage.ru_maxrss;
    r.m_strOut = ReadAll(outPath);
    r.m_strErr = ReadAll(errPath);
    return r;
}

}  // namespace toolchild
