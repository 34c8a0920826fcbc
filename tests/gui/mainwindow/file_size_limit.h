#pragma once
// A nearly full disk for the writer tests, without privileges.
#include <sys/resource.h>

#include <csignal>
#include <cstdio>
#include <iostream>

namespace flowtest {

// While it lives, no file of this process grows beyond `bytes`, as on a
// nearly full disk; writes past it fail with EFBIG instead of a signal.
// That holds for standard output too when it is a file (a long run logged
// to disk): what is written meanwhile is lost, and the streams' error
// state is cleared afterwards, or std::cout would stay silent for every
// later test of the program.
class CFileSizeLimit
{
public:
    explicit CFileSizeLimit(rlim_t bytes)
    {
        std::cout.flush();
        std::cerr.flush();
        std::fflush(stdout);
        std::fflush(stderr);
        getrlimit(RLIMIT_FSIZE, &m_old);
        m_oldHandler = std::signal(SIGXFSZ, SIG_IGN);
        const rlimit r{bytes, m_old.rlim_max};
        setrlimit(RLIMIT_FSIZE, &r);
    }
    ~CFileSizeLimit()
    {
        setrlimit(RLIMIT_FSIZE, &m_old);
        std::signal(SIGXFSZ, m_oldHandler);
        std::clearerr(stdout);
        std::clearerr(stderr);
        std::cout.clear();
        std::cerr.clear();
    }
    CFileSizeLimit(const CFileSizeLimit&) = delete;
    CFileSizeLimit& operator=(const CFileSizeLimit&) = delete;

private:
    rlimit m_old{};
    void (*m_oldHandler)(int) = nullptr;
};

}  // namespace flowtest
