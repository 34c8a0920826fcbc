#include "engine/mp_log.h"

#include <cstdarg>
#include <cstdio>
#include <mutex>

#include "engine/mp_values.h"

void MP_Log(const char* fmt, ...)
{
    if (!MP_UI_GetLogOutput()) return;
    // Lines from several threads must not interleave mid-line.
    static std::mutex s_mutex;
    std::lock_guard<std::mutex> lock(s_mutex);
    va_list ap;
    va_start(ap, fmt);
    std::vfprintf(stdout, fmt, ap);
    va_end(ap);
    std::fflush(stdout);
}
