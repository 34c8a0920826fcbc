#pragma once
// Progress reporting as the engine sees it. The engine only calls these
// functions; the progress display of the user interface installs itself
// through MP_SetProgressSink. Without a sink, reports only update the
// engine's own progress value.
#include <cstdint>

// Passes the fraction to MP_UI_SetProgress, then for step ids >= 0 to
// SendProgressValue.
void ReportProgress(int32_t stepID, float fraction);
void SendProgressValue(int32_t stepID, float fraction);
void SendProgressMessage(int32_t stepID, const char* text, int32_t kind, float fraction);

struct MP_ProgressSink {
    void (*sendValue)(int32_t stepID, float fraction);
    void (*sendMessage)(int32_t stepID, const char* text, int32_t kind, float fraction);
};
// Installs (or with null removes) the display that receives progress.
void MP_SetProgressSink(const MP_ProgressSink* sink);

// Kernel progress settings: the dispatcher stores them before a CPU kernel
// runs; kernels report done/total * scale + offset under the step.
extern int32_t g_kernelProgressStep;
extern float g_kernelProgressOffset;
extern float g_kernelProgressScale;

// ReportProgress(g_kernelProgressStep, done * scale + offset).
void MP_ReportKernelProgress(float done);
