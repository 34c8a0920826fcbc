#include "engine/mp_progress.h"

#include <atomic>

#include "engine/mp_values.h"

int32_t g_kernelProgressStep = -1;
float g_kernelProgressOffset = 0.0f;
float g_kernelProgressScale = 1.0f;

namespace {
std::atomic<const MP_ProgressSink*> g_sink{nullptr};
MP_ProgressSink g_sinkCopy;
}

void MP_SetProgressSink(const MP_ProgressSink* sink)
{
    if (sink) {
        g_sinkCopy = *sink;
        g_sink.store(&g_sinkCopy, std::memory_order_release);
    } else {
        g_sink.store(nullptr, std::memory_order_release);
    }
}

void SendProgressValue(int32_t stepID, float fraction)
{
    const MP_ProgressSink* s = g_sink.load(std::memory_order_acquire);
    if (s && s->sendValue) s->sendValue(stepID, fraction);
}

void SendProgressMessage(int32_t stepID, const char* text, int32_t kind, float fraction)
{
    const MP_ProgressSink* s = g_sink.load(std::memory_order_acquire);
    if (s && s->sendMessage) s->sendMessage(stepID, text ? text : "", kind, fraction);
}

void ReportProgress(int32_t stepID, float fraction)
{
    MP_UI_SetProgress(fraction);
    if (stepID >= 0) SendProgressValue(stepID, fraction);
}

void MP_ReportKernelProgress(float done)
{
    ReportProgress(g_kernelProgressStep, done * g_kernelProgressScale + g_kernelProgressOffset);
}
