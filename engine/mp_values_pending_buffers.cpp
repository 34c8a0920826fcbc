// Engine values the buffers and the super-resolution memory need before the
// engine values module provides them. To be folded into mp_values.cpp.
#include <chrono>
#include <cstdint>

int32_t MP_UI_GetBufferLock();
void MP_UI_SetBufferLock(int32_t on);
double MP_TimerStart();
double MP_TimerElapsedMs(double start);

namespace {
int32_t g_bufferLock = 0;

double counterNow()
{
    return double(std::chrono::duration_cast<std::chrono::nanoseconds>(
                      std::chrono::steady_clock::now().time_since_epoch())
                      .count());
}
}  // namespace

void MP_UI_SetBufferLock(int32_t on) { g_bufferLock = on; }
int32_t MP_UI_GetBufferLock() { return g_bufferLock; }

// Counter in nanoseconds; elapsed time in milliseconds.
double MP_TimerStart() { return counterNow(); }
double MP_TimerElapsedMs(double start) { return (counterNow() - start) / 1.0e6; }
