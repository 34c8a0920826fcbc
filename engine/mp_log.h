#pragma once
// Engine log lines go to standard output, and only while the log output value
// is on. The program redirects standard output into its log file.

#if defined(__GNUC__)
#define MP_PRINTF_LIKE(a, b) __attribute__((format(printf, a, b)))
#else
#define MP_PRINTF_LIKE(a, b)
#endif

// printf-style line, written when MP_UI_GetLogOutput() is on.
void MP_Log(const char* fmt, ...) MP_PRINTF_LIKE(1, 2);
