#include "engine/mp_values.h"

#include <algorithm>

namespace {
int32_t g_threadCount = 64;
int32_t g_logOutput = 1;
int32_t g_abort = 0;
float g_progress = 0.0f;
}

void MP_InitValues(int32_t idealThreadCount)
{
    g_threadCount = std::clamp(idealThreadCount, 1, 64);
    g_logOutput = 1;
    g_abort = 0;
    g_progress = 0.0f;
}

int32_t MP_UI_GetThreadCount() { return g_threadCount; }
void MP_UI_SetLogOutput(int32_t on) { g_logOutput = on; }
int32_t MP_UI_GetLogOutput() { return g_logOutput; }
void MP_UI_SetAbort(int32_t on) { g_abort = on; }
int32_t MP_UI_GetAbort() { return g_abort; }
void MP_UI_ResetProgress() { g_progress = 0.0f; }
void MP_UI_SetProgress(float f)
{
    f = std::clamp(f, 0.0f, 1.0f);
    if (g_progress < f) g_progress = f;
}
float MP_UI_GetProgress() { return std::clamp(g_progress, 0.0f, 1.0f); }
