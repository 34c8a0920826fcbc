#pragma once
// A nearly full disk for the writer tests, without privileges.
#include <sys/resource.h>

#include <csignal>

namespace flowtest {

// While it lives, no file of this process grows beyond `bytes`, as on a
// nearly full disk; writes past it fail with EFBIG instead of a signal.
class CFileSizeLimit
{
public:
    explicit CFileSizeLimit(rlim_t bytes)
    {
        getrlimit(RLIMIT_FSIZE, &m_old);
        m_oldHandler = std::signal(SIGXFSZ, SIG_IGN);
        const rlimit r{bytes, m_old.rlim_max};
        setrlimit(RLIMIT_FSIZE, &r);
    }
    ~CFileSizeLimit()
    {
        setrlimit(RLIMIT_FSIZE, &m_old);
        std::signal(SIGXFSZ, m_oldHandler);
    }
    CFileSizeLimit(const CFileSizeLimit&) = delete;
    CFileSizeLimit& operator=(const CFileSizeLimit&) = delete;

private:
    rlimit m_old{};
    void (*m_oldHandler)(int) = nullptr;
};

}  // namespace flowtest
