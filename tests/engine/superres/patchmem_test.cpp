#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

#include "engine/mp_values.h"
#include "engine/superres/sr_args.h"
#include "engine/superres/sr_memory.h"
#include "engine/superres/sr_patchmem.h"
#include "engine/superres/sr_state.h"

namespace patchmem_test {

namespace {

#if defined(__SANITIZE_ADDRESS__)
constexpr bool kHugeAllocationsFail = false;
#else
constexpr bool kHugeAllocationsFail = true;
#endif

constexpr uint64_t kEntries6 = uint64_t(1) << 24;

class SRPatchMemory : public ::testing::Test {
protected:
    void SetUp() override
    {
        MP_InitValues(4);
        MP_SR_FreePatchMemory();
        MP_SR_FreePatchCacheMemory();
        PatchSlotLength = 2048;  // small slots keep the tests light
    }
    void TearDown() override
    {
        MP_UI_SetLogOutput(0);
        MP_SR_FreePatchMemory();
        MP_SR_FreePatchCacheMemory();
        MP_SR_SetParameters(SRParams{});
        PatchMemoryEntries = 0;
        PatchCacheGeneration = 0;
    }

    // One call's cache set-up as the driver does it.
    static void zoomCall(int32_t shifts)
    {
        MP_SR_AllocPatchCacheMemory(shifts);
        if (SRpclen >= 0) ++PatchCacheGeneration;
    }
};

TEST_F(SRPatchMemory, AllocatesElevenArraysOfTheirSizes)
{
    ASSERT_EQ(MP_SR_AllocPatchMemory(), MP_SUCCESS);
    const int64_t P = 16 * 2048;
    EXPECT_EQ(PatchMemoryEntries, P);
    // The last element of each array is writable (sizes checked under ASan).
    PatchKey[P - 1] = SRPatchQuad{{1, 2, 3, 4}};
    PatchQuota[P - 1] = 1;
    PatchData[P - 1] = SRPatchQuad{{1, 2, 3, 4}};
    PatchCount[P - 1] = 1;
    PatchClassValue[P - 1] = 1;
    PatchClassList[(P / 16384) * 16384 - 1] = 1;
    PatchKeyScratch[2047] = SRPatchQuad{};
    PatchDataScratch[2047] = SRPatchQuad{};
    PatchNewIndex[2047] = 1;
    SolidPatchIndex[2047] = 1;
    PatchClassFirst[16383] = 1;

    // A second allocation replaces the first; a smaller slot length with
    // fewer than 16,384 entries still gives every array a block.
    PatchSlotLength = 100;
    ASSERT_EQ(MP_SR_AllocPatchMemory(), MP_SUCCESS);
    EXPECT_EQ(PatchMemoryEntries, 1600);
    EXPECT_NE(PatchClassList, nullptr);
    PatchCount[1599] = 3;
    PatchClassFirst[16383] = 1;

    MP_SR_FreePatchMemory();
    EXPECT_EQ(PatchKey, nullptr);
    EXPECT_EQ(PatchClassFirst, nullptr);
}

TEST_F(SRPatchMemory, FailedAllocationLeavesNothing)
{
    if (!kHugeAllocationsFail) GTEST_SKIP() << "sanitizer build";
    // 2^31 slots ask for hundreds of GiB; skip where the system would grant it.
    void* probe = std::malloc(size_t(1) << 38);
    if (probe) {
        std::free(probe);
        GTEST_SKIP() << "this system grants 256 GiB";
    }
    PatchSlotLength = 0x7fffffff;
    EXPECT_EQ(MP_SR_AllocPatchMemory(), MP_OUTOFMEMORY);
    EXPECT_EQ(PatchKey, nullptr);
    EXPECT_EQ(PatchQuota, nullptr);
    EXPECT_EQ(PatchData, nullptr);
    EXPECT_EQ(PatchCount, nullptr);
    EXPECT_EQ(PatchClassList, nullptr);
    EXPECT_EQ(PatchClassFirst, nullptr);

    PatchSlotLength = 2048;
    EXPECT_EQ(MP_SR_AllocPatchMemory(), MP_SUCCESS);
    EXPECT_NE(PatchClassFirst, nullptr);
}

TEST_F(SRPatchMemory, CacheIndexPacksTheTopBits)
{
    EXPECT_EQ(MP_SR_PatchCacheIndex(0x4000, 0x8000, 0x0000, 0xFFFF, 6), 16517136u);
    EXPECT_EQ(MP_SR_PatchCacheIndex(0x4000, 0x8000, 0x0000, 0xFFFF, 7), (127u << 21) | (64u << 7) | 32u);
    EXPECT_EQ(MP_SR_PatchCacheIndex(0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF, 6), uint32_t(kEntries6 - 1));
    EXPECT_EQ(MP_SR_PatchCacheIndex(0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF, 7), (1u << 28) - 1);
    EXPECT_EQ(MP_SR_PatchCacheIndex(0x03FF, 0x03FF, 0x03FF, 0x03FF, 6), 0u);  // below the kept bits
    EXPECT_EQ(MP_SR_PatchCacheIndex(0x0400, 0, 0, 0, 6), 1u);
    EXPECT_EQ(MP_SR_PatchCacheIndex(0, 0x0400, 0, 0, 6), 1u << 6);
    EXPECT_EQ(MP_SR_PatchCacheIndex(0, 0, 0x0400, 0, 6), 1u << 12);
    EXPECT_EQ(MP_SR_PatchCacheIndex(0, 0, 0, 0x0400, 6), 1u << 18);
}

TEST_F(SRPatchMemory, CacheLivesWhileItsIdentityHolds)
{
    SRpclen = 10;
    SRpcbit = 6;
    gammaaliasps = 99;
    MP_UI_SetLogOutput(1);
    testing::internal::CaptureStdout();
    zoomCall(1);
    const std::string log = testing::internal::GetCapturedStdout();
    EXPECT_EQ(log, "MP_SR_AllocPatchCacheMemory - SRpcbit: 6 - Shifts: 1 \r\n");
    MP_UI_SetLogOutput(0);

    // Fresh tables: 64 MiB of stamps, 128 MiB of deltas, every stamp empty.
    ASSERT_NE(PatchCacheStamp, nullptr);
    ASSERT_NE(PatchCacheDelta, nullptr);
    EXPECT_TRUE(std::all_of(PatchCacheStamp, PatchCacheStamp + kEntries6,
                            [](int32_t s) { return s == SR_PATCH_CACHE_EMPTY; }));
    EXPECT_EQ(PatchCacheGeneration, 1);
    EXPECT_FALSE(MP_SR_PatchCacheValid(SR_PATCH_CACHE_EMPTY));
    EXPECT_EQ(PatchCacheKeyBits, 6);
    EXPECT_EQ(PatchCacheKeyShifts, 1);
    EXPECT_EQ(PatchCacheKeyGammaPs, 99);
    EXPECT_EQ(MP_SR_GetPatchCacheTable(), reinterpret_cast<uint32_t*>(PatchCacheStamp));

    // An entry stored in call 1 holds for the next SRpclen calls.
    const uint32_t index = MP_SR_PatchCacheIndex(0x4000, 0x8000, 0, 0xFFFF, 6);
    PatchCacheStamp[index] = PatchCacheGeneration;
    PatchCacheDelta[index] = SRPatchQuad{{1, 2, 3, 0xFFFF}};
    int32_t* const stamps = PatchCacheStamp;
    SRPatchQuad* const deltas = PatchCacheDelta;
    zoomCall(1);
    EXPECT_EQ(PatchCacheStamp, stamps);
    EXPECT_EQ(PatchCacheDelta, deltas);
    EXPECT_EQ(PatchCacheGeneration, 2);
    EXPECT_TRUE(MP_SR_PatchCacheValid(PatchCacheStamp[index]));
    EXPECT_EQ(PatchCacheDelta[index].v[3], 0xFFFF);
    for (int call = 3; call <= 11; ++call) zoomCall(1);
    EXPECT_EQ(PatchCacheGeneration, 11);
    EXPECT_TRUE(MP_SR_PatchCacheValid(PatchCacheStamp[index]));  // 10 + 1 >= 11
    zoomCall(1);
    EXPECT_FALSE(MP_SR_PatchCacheValid(PatchCacheStamp[index]));

    // Cache off with an unchanged identity: tables and counter stay.
    SRpclen = -1;
    zoomCall(1);
    EXPECT_EQ(PatchCacheStamp, stamps);
    EXPECT_EQ(PatchCacheGeneration, 12);
    SRpclen = 10;

    // One more symmetry level doubles the run count: a new cache.
    PatchCacheStamp[index] = PatchCacheGeneration;
    zoomCall(MP_SR_RunCount(0, 0, 0, 1, 0, 1));
    ASSERT_NE(PatchCacheStamp, nullptr);
    EXPECT_EQ(PatchCacheStamp[index], SR_PATCH_CACHE_EMPTY);
    EXPECT_EQ(PatchCacheGeneration, 1);
    EXPECT_EQ(PatchCacheKeyShifts, 2);

    // Another gamma stepping with the cache off drops it and forgets it.
    SRpclen = -1;
    gammaaliasps = 2;
    zoomCall(2);
    EXPECT_EQ(PatchCacheStamp, nullptr);
    EXPECT_EQ(PatchCacheDelta, nullptr);
    EXPECT_EQ(PatchCacheKeyGammaPs, -1);
}

TEST_F(SRPatchMemory, ZeroLifetimeServesOnlyTheStoringCall)
{
    SRpclen = 0;
    zoomCall(4);
    ASSERT_NE(PatchCacheStamp, nullptr);
    PatchCacheStamp[5] = PatchCacheGeneration;
    EXPECT_TRUE(MP_SR_PatchCacheValid(PatchCacheStamp[5]));
    zoomCall(4);
    EXPECT_FALSE(MP_SR_PatchCacheValid(PatchCacheStamp[5]));
}

TEST_F(SRPatchMemory, OnlySixOrSevenBitsMakeACache)
{
    SRpclen = 3;
    SRpcbit = 6;
    zoomCall(1);
    ASSERT_NE(PatchCacheStamp, nullptr);
    for (int32_t bits : {0, 5, 8, 16, -1}) {
        SRpcbit = bits;
        zoomCall(1);
        EXPECT_EQ(PatchCacheStamp, nullptr) << bits;
        EXPECT_EQ(PatchCacheDelta, nullptr) << bits;
        EXPECT_EQ(PatchCacheKeyBits, 0) << bits;
    }
}

}  // namespace

}  // namespace patchmem_test
