#pragma once
// Keeps std::cout's log lines out of a test's output while alive; Text()
// gives what was written meanwhile.
#include <iostream>
#include <sstream>
#include <string>

namespace testutil {

class QuietStdout
{
public:
    QuietStdout() : m_pOld(std::cout.rdbuf(m_Stream.rdbuf())) {}
    ~QuietStdout() { std::cout.rdbuf(m_pOld); }
    QuietStdout(const QuietStdout&) = delete;
    QuietStdout& operator=(const QuietStdout&) = delete;
    std::string Text() const { return m_Stream.str(); }

private:
    std::ostringstream m_Stream;
    std::streambuf* m_pOld;
};

}  // namespace testutil
