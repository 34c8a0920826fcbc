#include "engine/mp_simd.h"

#include <atomic>
#include <cstdlib>

namespace {

bool detect()
{
#if defined(__x86_64__) || defined(__i386__)
    __builtin_cpu_init();
    return __builtin_cpu_supports("avx2");
#else
    return false;
#endif
}

std::atomic<bool>& flag()
{
    static std::atomic<bool> on{MP_CPUHasAVX2() && !std::getenv("BRIVEX_NO_AVX2")};
    return on;
}

}  // namespace

bool MP_CPUHasAVX2()
{
    static const bool has = detect();
    return has;
}

bool MP_UseAVX2() { return flag().load(std::memory_order_relaxed); }

void MP_SetUseAVX2(bool on) { flag().store(on && MP_CPUHasAVX2(), std::memory_order_relaxed); }
