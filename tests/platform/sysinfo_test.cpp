#include <gtest/gtest.h>

#include "platform/pl_sysinfo.h"

namespace sysinfo_test {

TEST(PlatformSysinfo, MemoryAndDiskAnswerInBytes)
{
    uint64_t total = 0, avail = 0;
    ASSERT_TRUE(platform::GetPhysicalMemory(&total, &avail));
    EXPECT_GT(total, 64ULL << 20);
    EXPECT_LE(avail, total);

    uint64_t dtotal = 0, dfree = 0;
    ASSERT_TRUE(platform::GetDiskSpace("/", &dtotal, &dfree));
    EXPECT_GT(dtotal, 0u);
    EXPECT_LE(dfree, dtotal);
    EXPECT_FALSE(platform::GetDiskSpace("/no/such/folder/anywhere", &dtotal, &dfree));
}

TEST(PlatformSysinfo, CounterIsMonotonic)
{
    const int64_t a = platform::PerformanceCounter();
    const int64_t b = platform::PerformanceCounter();
    EXPECT_LE(a, b);
    EXPECT_GT(platform::PerformanceFrequency(), 0);
    EXPECT_GE(platform::IdealThreadCount(), 1);
}

}  // namespace sysinfo_test
