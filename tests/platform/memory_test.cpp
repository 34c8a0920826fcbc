#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>

#include "platform/pl_memory.h"
#include "tests/common/test_util.h"

namespace memory_test {

TEST(PlatformMemory, HugePageAdviceOnlyForLargeBlocks)
{
    const struct {
        size_t bytes;
        int advised;
    } cases[] = {{size_t(64) << 20, 1}, {size_t(1) << 20, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.bytes);
        auto* block = static_cast<char*>(std::malloc(c.bytes));
        ASSERT_NE(block, nullptr);
        platform::AdviseHugePages(block, c.bytes);
        const int advised = testutil::HugePageAdvised(block + c.bytes / 2);
        std::memset(block, 7, c.bytes);  // the whole block stays usable
        EXPECT_EQ(block[c.bytes - 1], 7);
        std::free(block);
        if (advised < 0) GTEST_SKIP() << "no transparent huge pages";
        EXPECT_EQ(advised, c.advised);
    }
    platform::AdviseHugePages(nullptr, size_t(64) << 20);  // nothing to advise
}

TEST(PlatformMemory, AllocationProbeAnswersWithoutKeepingTheBlock)
{
    EXPECT_TRUE(platform::CanAllocate(0));
    EXPECT_TRUE(platform::CanAllocate(size_t(1) << 20));
    // More than any address space: refused, not crashed.
    EXPECT_FALSE(platform::CanAllocate(size_t(1) << 62));
    EXPECT_FALSE(platform::CanAllocate(SIZE_MAX));
}

}  // namespace memory_test
