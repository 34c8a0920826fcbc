// The vector path switch: AVX2 only where the processor has it, and the
// plain path on demand.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "engine/mp_simd.h"

namespace simd_test {

namespace {

// Whether the kernel lists the avx2 flag for the first processor.
bool cpuinfoHasAVX2(bool& known)
{
    std::ifstream in("/proc/cpuinfo");
    std::string line;
    while (std::getline(in, line)) {
        if (line.rfind("flags", 0) != 0) continue;
        known = true;
        std::istringstream words(line.substr(line.find(':') + 1));
        std::string w;
        while (words >> w)
            if (w == "avx2") return true;
        return false;
    }
    known = false;
    return false;
}

TEST(VectorPaths, AVX2OnlyWhereTheProcessorHasItAndOffOnDemand)
{
    bool known = false;
    const bool listed = cpuinfoHasAVX2(known);
    if (known) {
        EXPECT_EQ(MP_CPUHasAVX2(), listed);
    }

    MP_SetUseAVX2(true);
    EXPECT_EQ(MP_UseAVX2(), MP_CPUHasAVX2());
    MP_SetUseAVX2(false);
    EXPECT_FALSE(MP_UseAVX2());
    MP_SetUseAVX2(true);
    EXPECT_EQ(MP_UseAVX2(), MP_CPUHasAVX2());
}

}  // namespace

}  // namespace simd_test
