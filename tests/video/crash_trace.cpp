// A crash of this program prints the faulting thread and its call stack to
// standard error before the process dies as it would have, so a rare crash
// in a long parallel run leaves more than its last log line. Addresses are
// printed as module+offset; `addr2line -f -C -e <module> <offset>` names them.
#include <cerrno>
#include <csignal>
#include <cstring>
#include <execinfo.h>
#include <initializer_list>
#include <sys/syscall.h>
#include <unistd.h>

namespace {

void WriteText(const char* s) { (void)!::write(STDERR_FILENO, s, std::strlen(s)); }

void WriteNumber(unsigned long long v, unsigned base)
{
    char buf[32];
    int i = int(sizeof(buf));
    buf[--i] = '\0';
    do {
        const unsigned d = unsigned(v % base);
        buf[--i] = char(d < 10 ? '0' + d : 'a' + d - 10);
        v /= base;
    } while (v && i > 0);
    WriteText(buf + i);
}

void OnFatalSignal(int sig, siginfo_t* info, void*)
{
    const int saved = errno;
    WriteText("\n*** fatal signal ");
    WriteNumber(unsigned(sig), 10);
    WriteText(" at address 0x");
    WriteNumber(reinterpret_cast<unsigned long long>(info ? info->si_addr : nullptr), 16);
    WriteText(" in thread ");
    WriteNumber(static_cast<unsigned long long>(::syscall(SYS_gettid)), 10);
    WriteText(" (main thread ");
    WriteNumber(static_cast<unsigned long long>(::getpid()), 10);
    WriteText(")\n");
    void* frames[64];
    const int n = ::backtrace(frames, 64);
    ::backtrace_symbols_fd(frames, n, STDERR_FILENO);
    WriteText("*** end of stack\n");
    errno = saved;
    // The handler was reset on entry: the signal, pending until we return,
    // ends the process with its usual status.
    ::raise(sig);
}

bool Install()
{
    // The first call loads the unwinder, which must not happen inside the handler.
    void* warm[1];
    ::backtrace(warm, 1);
    // Own stack, so an overflow of the main thread's stack still reports.
    static char s_AltStack[1 << 16];
    stack_t ss{};
    ss.ss_sp = s_AltStack;
    ss.ss_size = sizeof(s_AltStack);
    ::sigaltstack(&ss, nullptr);
    struct sigaction sa{};
    sa.sa_sigaction = &OnFatalSignal;
    sa.sa_flags = SA_SIGINFO | SA_RESETHAND | SA_ONSTACK;
    sigemptyset(&sa.sa_mask);
    for (int sig : {SIGSEGV, SIGBUS, SIGILL, SIGFPE}) ::sigaction(sig, &sa, nullptr);
    return true;
}

[[maybe_unused]] const bool g_bInstalled = Install();

}  // namespace
