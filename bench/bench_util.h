// Shared setup for the benchmark programs: 12 MP RGB48 test pictures, the
// picture-copy peer and the thread count of a run. Header-only, since every
// .cpp in bench/ is its own program.
#pragma once

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

namespace bench {

// Middle value of the runs (the mean of the two middle ones for an even count);
// 0 when there are none.
inline double median(std::vector<double> v)
{
    if (v.empty()) return 0.0;
    std::sort(v.begin(), v.end());
    return v.size() % 2 ? v[v.size() / 2] : 0.5 * (v[v.size() / 2 - 1] + v[v.size() / 2]);
}

// The machine's load averages as /proc/loadavg gives them ("?" when unreadable).
inline std::string loadAverage()
{
    char buf[128] = {0};
    if (std::FILE* f = std::fopen("/proc/loadavg", "r")) {
        if (!std::fgets(buf, sizeof(buf), f)) buf[0] = 0;
        std::fclose(f);
    }
    std::string s = buf;
    while (!s.empty() && s.back() == '\n') s.pop_back();
    return s.empty() ? "?" : s;
}

inline double msSince(std::chrono::steady_clock::time_point t0)
{
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
}

// A smooth ramp with hashed fine detail (0..4095 added per sample), built once per program.
template <int W, int H>
const std::vector<uint16_t>& rampPicture()
{
    static const std::vector<uint16_t> p = [] {
        std::vector<uint16_t> v(static_cast<size_t>(W) * H * 3);
        for (int y = 0; y < H; ++y)
            for (int x = 0; x < W; ++x)
                for (int c = 0; c < 3; ++c) {
                    const uint32_t n = uint32_t((y * W + x) * 3 + c) * 2654435761u >> 20;  // 0..4095
                    v[(size_t(y) * W + x) * 3 + c] = uint16_t(x * 12 + y * 3 + n + c * 2000);
                }
        return v;
    }();
    return p;
}

// Full-range noise from a fixed linear congruential sequence, built once per program.
template <int W, int H>
const std::vector<uint16_t>& noisePicture()
{
    static const std::vector<uint16_t> p = [] {
        std::vector<uint16_t> v(static_cast<size_t>(W) * H * 3);
        uint32_t s = 1;
        for (uint16_t& x : v) {
            s = s * 1664525u + 1013904223u;
            x = uint16_t(s >> 16);
        }
        return v;
    }();
    return p;
}

// The fastest of three copies of the picture: the peer every kernel time is set against.
inline double copyMs(const std::vector<uint16_t>& src, std::vector<uint16_t>& dst)
{
    double best = 0.0;
    for (int i = 0; i < 3; ++i) {
        const auto t0 = std::chrono::steady_clock::now();
        std::memcpy(dst.data(), src.data(), src.size() * 2);
        benchmark::DoNotOptimize(dst.data());
        const double ms = msSince(t0);
        if (i == 0 || ms < best) best = ms;
    }
    return best;
}

// Argument 0 means the machine's thread count.
inline int threadsOf(const benchmark::State& state)
{
    return state.range(0) == 0 ? int(std::thread::hardware_concurrency()) : int(state.range(0));
}

}  // namespace bench
