#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>

#include "engine/mp_buffers.h"
#include "engine/mp_values.h"
#include "engine/superres/sr_memory.h"
#include "engine/superres/sr_state.h"
#include "tests/common/test_util.h"

namespace memory_test {

namespace {

#if defined(__SANITIZE_ADDRESS__)
constexpr bool kHugeAllocationsFail = false;
#else
constexpr bool kHugeAllocationsFail = true;
#endif

constexpr double MiB = 1048576.0;

class SRMemory : public ::testing::Test {
protected:
    void SetUp() override
    {
        MP_InitValues(4);
        MP_UI_SetBufferLock(0);
        MP_SR_ReleaseBuffers();
        MP_SR_FreeScaledTrainImages();
        MP_SR_FreePatchCacheMemory();
        MP_SR_Init();
        PatchSlotLength = 1000;  // small slots keep the tests light
        PatchMemoryEntries = 0;
    }
    void TearDown() override
    {
        MP_UI_SetAbort(0);
        MP_SR_ReleaseBuffers();
        MP_SR_FreeScaledTrainImages();
        MP_SR_FreePatchCacheMemory();
        PatchSlotLength = 1048576;
        PatchMemoryEntries = 0;
        MP_InitValues(4);
    }
};

TEST_F(SRMemory, ResultImageBeforeAnyZoomAndAfterRelease)
{
    int32_t w = -1, h = -1;
    EXPECT_EQ(MP_SR_GetResultImage(&w, &h), nullptr);
    EXPECT_EQ(w, 0);
    EXPECT_EQ(h, 0);

    ASSERT_EQ(MP_SR_ClearImageMemory(8, 5, 1), 1);
    uint16_t* image = MP_SR_GetResultImage(&w, &h);
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(w, 16);
    EXPECT_EQ(h, 10);
    EXPECT_EQ(MP_SR_GetResultImage(nullptr, nullptr), image);
    EXPECT_EQ(MP_SR_GetResultImage(&w, nullptr), image);

    MP_SR_ReleaseBuffers();
    EXPECT_EQ(MP_SR_GetResultImage(&w, &h), nullptr);
    EXPECT_EQ(w, 0);
    EXPECT_EQ(h, 0);
}

TEST_F(SRMemory, WorkBufferGrowsOnly)
{
    ASSERT_EQ(MP_SR_EnsureWorkBuffer(10, 10), 1);
    uint16_t* first = SRinput;
    EXPECT_EQ(SRinputCapacity, 600u);
    std::memset(SRinput, 0, 600);

    EXPECT_EQ(MP_SR_EnsureWorkBuffer(5, 5), 1);
    EXPECT_EQ(SRinput, first);
    EXPECT_EQ(SRinputCapacity, 600u);
    EXPECT_EQ(MP_SR_EnsureWorkBuffer(10, 10), 1);
    EXPECT_EQ(SRinput, first);

    ASSERT_EQ(MP_SR_EnsureWorkBuffer(30, 10), 1);
    EXPECT_EQ(SRinputCapacity, 1800u);
    std::memset(SRinput, 0, 1800);
}

TEST_F(SRMemory, FailedGrowthLeavesNoBlockAndRetries)
{
    if (!kHugeAllocationsFail) GTEST_SKIP() << "sanitizer build";
    ASSERT_EQ(MP_SR_EnsureWorkBuffer(4, 4), 1);
    EXPECT_EQ(MP_SR_EnsureWorkBuffer(1 << 24, 1 << 24), 0);
    EXPECT_EQ(SRinput, nullptr);
    EXPECT_EQ(SRinputCapacity, 0u);
    EXPECT_EQ(MP_SR_EnsureWorkBuffer(4, 4), 1);
    EXPECT_EQ(SRinputCapacity, 96u);

    ASSERT_EQ(MP_SR_ClearImageMemory(4, 4, 1), 1);
    EXPECT_EQ(MP_SR_ClearImageMemory(1 << 24, 1 << 24, 1), 0);
    EXPECT_EQ(SRimage, nullptr);
    EXPECT_EQ(SRimageCapacity, 0u);
    EXPECT_EQ(MP_SR_ClearImageMemory(0x7fffffff, 0x7fffffff, 0), 0);
    EXPECT_EQ(MP_SR_ClearImageMemory(4, 4, 1), 1);
}

TEST_F(SRMemory, ClearImageMemoryDoublesAndZeroes)
{
    // Odd sizes with more rows than threads exercise uneven bands.
    ASSERT_EQ(MP_SR_ClearImageMemory(37, 23, 0), 1);
    const size_t samples = size_t(74) * 46 * 3;
    EXPECT_EQ(SRwidth, 74);
    EXPECT_EQ(SRheight, 46);
    EXPECT_EQ(SRimageCapacity, samples * 2);
    for (size_t i = 0; i < samples; ++i) SRimage[i] = uint16_t(i | 1);

    ASSERT_EQ(MP_SR_ClearImageMemory(37, 23, 0), 1);  // no clear: content stays
    EXPECT_EQ(SRimage[samples - 1], uint16_t((samples - 1) | 1));

    ASSERT_EQ(MP_SR_ClearImageMemory(37, 23, 1), 1);
    for (size_t i = 0; i < samples; ++i) ASSERT_EQ(SRimage[i], 0) << i;

    // A smaller step keeps the block and clears only its own pixels.
    for (size_t i = 0; i < samples; ++i) SRimage[i] = 7;
    uint16_t* block = SRimage;
    ASSERT_EQ(MP_SR_ClearImageMemory(10, 3, 1), 1);
    EXPECT_EQ(SRimage, block);
    for (size_t i = 0; i < size_t(20) * 6 * 3; ++i) ASSERT_EQ(SRimage[i], 0) << i;
    EXPECT_EQ(SRimage[size_t(20) * 6 * 3], 7);
}

TEST_F(SRMemory, PictureBlocksAndPatchCountsAskForHugePages)
{
    ASSERT_EQ(MP_SR_ClearImageMemory(2048, 1536, 0), 1);
    ASSERT_EQ(MP_SR_EnsureWorkBuffer(4096, 3072), 1);
    ASSERT_EQ(MP_SR_EnsureScaledBase(uint64_t(64) << 20), MP_SUCCESS);
    PatchSlotLength = 1 << 20;  // four slots of counts, cleared whole by every zoom
    ASSERT_EQ(MP_SR_AllocThreadedPatchMemory(), MP_SUCCESS);
    if (testutil::HugePageAdvised(SRimage) < 0) GTEST_SKIP() << "no transparent huge pages";
    // The middle of each block: its first page may share a mapping with
    // other allocations.
    const struct {
        const char* name;
        const void* middle;
    } blocks[] = {{"result", SRimage + SRimageCapacity / 4},
                  {"work image", SRinput + SRinputCapacity / 4},
                  {"scaled base", ScaledBase.level[0] + (uint64_t(16) << 20)},
                  {"threaded patch counts", ThreadedPatchMemory.PatchCount[2]}};
    for (const auto& b : blocks) EXPECT_EQ(testutil::HugePageAdvised(b.middle), 1) << b.name;
}

TEST_F(SRMemory, ClearImageMemorySkipsBandsWhenAborted)
{
    ASSERT_EQ(MP_SR_ClearImageMemory(16, 16, 0), 1);
    for (size_t i = 0; i < size_t(32) * 32 * 3; ++i) SRimage[i] = 9;
    MP_UI_SetAbort(1);
    EXPECT_EQ(MP_SR_ClearImageMemory(16, 16, 1), 1);
    EXPECT_EQ(SRimage[0], 9);
}

TEST_F(SRMemory, ThreeLevelSetsGrowOnlyAndFreeTogether)
{
    struct Case {
        MP_Result (*ensure)(uint64_t);
        SRImageLevels* set;
    };
    for (const Case& c : {Case{MP_SR_EnsureScaledBase, &ScaledBase}, Case{MP_SR_EnsureBaseAsTrain, &BaseAsTrain},
                          Case{MP_SR_EnsureMaterialImages, &MaterialImage}}) {
        ASSERT_EQ(c.ensure(1600), MP_SUCCESS);
        EXPECT_EQ(c.set->capacity, 1600u);
        for (int k = 0; k < 3; ++k) ASSERT_NE(c.set->level[k], nullptr);
        std::memset(c.set->level[0], 0, 1600);
        std::memset(c.set->level[1], 0, 400);
        std::memset(c.set->level[2], 0, 100);
        uint16_t* level0 = c.set->level[0];
        EXPECT_EQ(c.ensure(800), MP_SUCCESS);
        EXPECT_EQ(c.set->level[0], level0);
        EXPECT_EQ(c.set->capacity, 1600u);
        ASSERT_EQ(c.ensure(3200), MP_SUCCESS);
        EXPECT_EQ(c.set->capacity, 3200u);
        std::memset(c.set->level[2], 0, 200);
        if (kHugeAllocationsFail) {
            EXPECT_EQ(c.ensure(uint64_t(1) << 52), MP_OUTOFMEMORY);
            for (int k = 0; k < 3; ++k) EXPECT_EQ(c.set->level[k], nullptr);
            EXPECT_EQ(c.set->capacity, 0u);  // the next request tries again
            ASSERT_EQ(c.ensure(64), MP_SUCCESS);
        }
    }
    MP_SR_ReleaseBuffers();
    for (SRImageLevels* set : {&ScaledBase, &BaseAsTrain, &MaterialImage}) {
        EXPECT_EQ(set->capacity, 0u);
        for (int k = 0; k < 3; ++k) EXPECT_EQ(set->level[k], nullptr);
    }
}

TEST_F(SRMemory, ThreadedPatchMemoryNeedsTwoThreads)
{
    MP_InitValues(1);
    ThreadedPatchMemoryValid = 0;
    EXPECT_EQ(MP_SR_AllocThreadedPatchMemory(), MP_SUCCESS);
    EXPECT_EQ(PatchThreads, 1);
    EXPECT_EQ(ThreadedPatchMemoryValid, 0);
    EXPECT_EQ(ThreadedPatchMemory.countBlock, nullptr);
    EXPECT_EQ(ThreadedPatchMemory.PatchCount[0], nullptr);
}

TEST_F(SRMemory, ThreadedPatchMemorySlotsAndRelease)
{
    for (int threads : {4, 64}) {
        MP_InitValues(threads);
        ASSERT_EQ(MP_SR_AllocThreadedPatchMemory(), MP_SUCCESS);
        const int32_t T = std::min(threads, 32);
        EXPECT_EQ(PatchThreads, T);
        EXPECT_EQ(ThreadedPatchMemory.slotCount, T);
        EXPECT_EQ(ThreadedPatchMemoryValid, 1);
        const SRThreadedPatchMemory& m = ThreadedPatchMemory;
        for (int t = 0; t < T; ++t) {
            EXPECT_EQ(m.PatchKey[t], m.keyBlock + t * 1000);
            EXPECT_EQ(m.PatchQuota[t], m.quotaBlock + t * 1000);
            EXPECT_EQ(m.PatchData[t], m.dataBlock + t * 1000);
            EXPECT_EQ(m.PatchCount[t], m.countBlock + t * 1000);
            EXPECT_EQ(m.PatchClassValue[t], m.classValueBlock + t * 1000);
        }
        EXPECT_EQ(m.PatchCount[T], nullptr);
        // The last slot ends at the end of its blocks.
        std::memset(m.PatchKey[T - 1], 0, 1000 * 8);
        std::memset(m.PatchQuota[T - 1], 0, 1000 * 2);
        std::memset(m.PatchClassValue[T - 1], 0, 1000 * 4);

        // Allocating again without a free in between does not leak.
        ASSERT_EQ(MP_SR_AllocThreadedPatchMemory(), MP_SUCCESS);

        // The driver lowers the slot count for a small image; freeing must
        // still forget every slot pointer.
        PatchThreads = 2;
        MP_SR_FreeThreadedPatchMemory();
        EXPECT_EQ(ThreadedPatchMemoryValid, 0);
        EXPECT_EQ(ThreadedPatchMemory.keyBlock, nullptr);
        for (int t = 0; t < SR_PATCH_SLOT_TABLE; ++t) ASSERT_EQ(ThreadedPatchMemory.PatchCount[t], nullptr);
        MP_SR_FreeThreadedPatchMemory();
    }
}

TEST_F(SRMemory, ClearAndPreparePerThreadSlots)
{
    MP_InitValues(3);  // 1000 entries do not split evenly over 3 tasks
    ASSERT_EQ(MP_SR_AllocThreadedPatchMemory(), MP_SUCCESS);
    ASSERT_EQ(PatchThreads, 3);
    for (int t = 0; t < 3; ++t)
        for (int e = 0; e < 1000; ++e) ThreadedPatchMemory.PatchCount[t][e] = 99;
    PatchThreads = 2;  // only the slots in use are cleared
    MP_SR_MT_ClearThreadedPatchMemory();
    for (int e = 0; e < 1000; ++e) {
        ASSERT_EQ(ThreadedPatchMemory.PatchCount[0][e], 0);
        ASSERT_EQ(ThreadedPatchMemory.PatchCount[1][e], 0);
    }
    EXPECT_EQ(ThreadedPatchMemory.PatchCount[2][0], 99);

    for (int i = 0; i < SR_PATCH_COUNT_LIMITS; ++i) PatchCountLimit[i] = 0x50000u + uint32_t(i) * 3u;
    for (int t = 0; t < 3; ++t)
        for (int e = 0; e < 1000; ++e) ThreadedPatchMemory.PatchQuota[t][e] = 0xBEEF;
    int32_t* counts = ThreadedPatchMemory.PatchCount[1];
    for (int e = 0; e < 1000; ++e) counts[e] = e % 256;
    counts[10] = -1;    // counts outside the table use its ends
    counts[11] = 256;
    counts[12] = 1 << 30;
    MP_SR_MT_PreparePatchlist();

    for (int e = 0; e < 1000; ++e) {
        ASSERT_EQ(ThreadedPatchMemory.PatchQuota[0][e], 0);  // count 0: low half of 0x50000
        if (e >= 10 && e <= 12) continue;
        ASSERT_EQ(ThreadedPatchMemory.PatchQuota[1][e], uint16_t(3 * (e % 256))) << e;
    }
    EXPECT_EQ(ThreadedPatchMemory.PatchQuota[1][10], 0);
    EXPECT_EQ(ThreadedPatchMemory.PatchQuota[1][11], uint16_t(3 * 255));
    EXPECT_EQ(ThreadedPatchMemory.PatchQuota[1][12], uint16_t(3 * 255));
    EXPECT_EQ(ThreadedPatchMemory.PatchQuota[2][0], 0xBEEF);  // slot not in use
    EXPECT_GE(SRStageTime[SR_STAGE_PREPARE_PATCHLIST], 0.0);

    MP_SR_FreeThreadedPatchMemory();
    MP_SR_MT_ClearThreadedPatchMemory();  // nothing allocated: no task
    MP_SR_MT_PreparePatchlist();
}

TEST_F(SRMemory, ReleaseKeepsTrainImagesCacheAndLockedScratch)
{
    ASSERT_EQ(MP_SR_EnsureWorkBuffer(4, 4), 1);
    ASSERT_EQ(MP_SR_ClearImageMemory(4, 4, 1), 1);
    ASSERT_EQ(MP_SR_EnsureScaledBase(96), MP_SUCCESS);
    TrainImage[0][3] = static_cast<uint16_t*>(std::malloc(32));
    TrainImage[2][9] = static_cast<uint16_t*>(std::malloc(32));
    PatchKey = static_cast<SRPatchQuad*>(std::malloc(64));
    PatchClassFirst = static_cast<uint32_t*>(std::malloc(65536));
    scaledtrain[2] = static_cast<uint16_t*>(std::malloc(6 * 4));
    scaledtrainWidth[2] = 2;
    scaledtrainHeight[2] = 2;
    PatchCacheStamp = static_cast<int32_t*>(std::malloc(16));
    PatchCacheDelta = static_cast<SRPatchQuad*>(std::malloc(32));
    MP_InitValues(2);
    ASSERT_EQ(MP_SR_AllocThreadedPatchMemory(), MP_SUCCESS);
    void* scratch = MP_GetScratchBuffer(32);
    MP_UI_SetBufferLock(1);

    MP_SR_ReleaseBuffers();
    EXPECT_EQ(SRinput, nullptr);
    EXPECT_EQ(SRinputCapacity, 0u);
    EXPECT_EQ(SRimage, nullptr);
    EXPECT_EQ(SRimageCapacity, 0u);
    EXPECT_EQ(ScaledBase.level[0], nullptr);
    EXPECT_EQ(TrainImage[0][3], nullptr);
    EXPECT_EQ(TrainImage[2][9], nullptr);
    EXPECT_EQ(PatchKey, nullptr);
    EXPECT_EQ(PatchClassFirst, nullptr);
    EXPECT_EQ(ThreadedPatchMemory.countBlock, nullptr);
    EXPECT_EQ(ThreadedPatchMemoryValid, 0);
    EXPECT_EQ(MP_GetScratchBuffer(0), scratch);  // the lock keeps it
    EXPECT_NE(scaledtrain[2], nullptr);
    EXPECT_NE(MP_SR_GetPatchCacheTable(), nullptr);
    EXPECT_NE(MP_SR_GetPatchCacheData(), nullptr);

    MP_SR_ReleaseBuffers();  // a second release is harmless
    MP_UI_SetBufferLock(0);
    MP_SR_ReleaseBuffers();
    EXPECT_EQ(MP_GetScratchBuffer(0), nullptr);

    MP_SR_FreeScaledTrainImages();
    EXPECT_EQ(scaledtrain[2], nullptr);
    EXPECT_EQ(scaledtrainWidth[2], 0);
    EXPECT_EQ(scaledtrainHeight[2], 0);
    MP_SR_FreeScaledTrainImages();
}

TEST_F(SRMemory, PatchCacheFreeForgetsItsKey)
{
    PatchCacheStamp = static_cast<int32_t*>(std::malloc(16));
    PatchCacheDelta = static_cast<SRPatchQuad*>(std::malloc(32));
    PatchCacheKeyBits = 7;
    PatchCacheKeyShifts = 4;
    PatchCacheKeyGammaPs = 99;
    EXPECT_EQ(MP_SR_GetPatchCacheTable(), reinterpret_cast<uint32_t*>(PatchCacheStamp));
    EXPECT_EQ(MP_SR_GetPatchCacheData(), static_cast<void*>(PatchCacheDelta));

    MP_SR_FreePatchCacheMemory();
    EXPECT_EQ(MP_SR_GetPatchCacheTable(), nullptr);
    EXPECT_EQ(MP_SR_GetPatchCacheData(), nullptr);
    EXPECT_EQ(PatchCacheKeyBits, 0);
    EXPECT_EQ(PatchCacheKeyShifts, 0);
    EXPECT_EQ(PatchCacheKeyGammaPs, -1);
    MP_SR_FreePatchCacheMemory();

    const int32_t saved = SRpcbit;
    EXPECT_EQ(saved, 6);  // nothing has zoomed in this test program
    SRpcbit = 7;
    EXPECT_EQ(MP_SR_GetPatchCacheBits(), 7);
    SRpcbit = saved;
}

TEST_F(SRMemory, InitClearsTrainingImageTables)
{
    scaledtrainWidth[4] = 12;
    scaledtrainHeight[4] = 3;
    MP_SR_Init();
    for (int i = 0; i < SR_TRAIN_IMAGES; ++i) {
        EXPECT_EQ(scaledtrain[i], nullptr);
        EXPECT_EQ(scaledtrainWidth[i], 0);
        EXPECT_EQ(scaledtrainHeight[i], 0);
        for (int k = 0; k < 3; ++k) EXPECT_EQ(TrainImage[k][i], nullptr);
    }
}

// ---- Memory estimate --------------------------------------------------------

struct EstimateCase {
    const char* name;
    float zoom;
    int32_t w, h, SRpr, subpixel;
    float sharpen;
    int32_t sharpenodrv, mode, SRpmal, denoisealias, qualityalias, gammaalias, symalias, multiexp;
    int64_t patchEntries;
    double expected;  // MiB
};

constexpr double L20 = 1048576.0;
constexpr double L24 = 16777216.0;
constexpr double px = 1000.0 * 800.0;  // the source picture of most cases

const EstimateCase kEstimates[] = {
    // zoom 1: the picture twice, the image part and the fixed part.
    {"zoom1", 1.0f, 1000, 800, 0xF800, 0, 0.0f, 0, 0, 0, 0, 0, 1, 0, 0, 0,
     (12 * px + 1.28 * 6 * px + 1248 * L20) / MiB + 200},
    {"zoom1_24bit", 1.0f, 1000, 800, 0xFC00, 0, 0.0f, 0, 0, 0, 0, 0, 1, 0, 0, 0,
     (12 * px + 1.28 * 6 * px + 1248 * L24) / MiB + 200},
    // The previous patch memory counts in whole class blocks of 16384.
    {"previous_patch_memory", 1.0f, 1000, 800, 0xF800, 0, 0.0f, 0, 0, 0, 0, 0, 1, 0, 0, 16 * 1048576 + 5000,
     (12 * px + 1.28 * 6 * px + 1248 * L20 + 4.0 * 16 * 1048576) / MiB + 200},
    // Each step multiplies the image part by 4; zoom 2 is one step and ends
    // at the requested size.
    {"zoom2", 2.0f, 1000, 800, 0xF800, 0, 0.0f, 0, 0, 0, 0, 0, 1, 0, 0, 0,
     (12 * px + 1.28 * 6 * px * 4 + 1248 * L20) / MiB + 200},
    // zoom 3: two steps to 4000 x 3200, then the final 3000 x 2400 image.
    {"zoom3_final_image", 3.0f, 1000, 800, 0xF800, 0, 0.0f, 0, 0, 0, 0, 0, 1, 0, 0, 0,
     (12 * px + 1.28 * 6 * px * 16 + 6.0 * 3000 * 2400 + 1248 * L20) / MiB + 200},
    // Sub-pixel steps come on top of the doublings.
    {"zoom2_subpixel1", 2.0f, 1000, 800, 0xF800, 1, 0.0f, 0, 0, 0, 0, 0, 1, 0, 0, 0,
     (12 * px + 1.28 * 6 * px * 16 + 6.0 * 2000 * 1600 + 1248 * L20) / MiB + 200},
    // Exactly 256 runs: no stack; 512: 12 bytes per pixel of the last step.
    {"256_runs", 2.0f, 1000, 800, 0xF800, 0, 0.0f, 0, 0, 3, 5, 0, 1, 0, 0, 0,
     (12 * px + 1.28 * 6 * px * 4 + 1248 * L20) / MiB + 200},
    {"512_runs", 2.0f, 1000, 800, 0xF800, 0, 0.0f, 0, 0, 3, 5, 0, 1, 1, 0, 0,
     (12 * px + 1.28 * 6 * px * 4 + 12.0 * 2000 * 1600 + 1248 * L20) / MiB + 200},
    {"gamma_multiexp_512", 2.0f, 1000, 800, 0xF800, 0, 0.0f, 0, 0, 0, 0, 0, 128, 0, 2, 0,
     (12 * px + 1.28 * 6 * px * 4 + 12.0 * 2000 * 1600 + 1248 * L20) / MiB + 200},
    // Mono mode doubles gamma counts up to 16 only.
    {"mono_gamma16_doubled", 2.0f, 1000, 800, 0xF800, 0, 0.0f, 0, 1, 0, 0, 4, 16, 0, 0, 0,
     (12 * px + 1.28 * 6 * px * 4 + 12.0 * 2000 * 1600 + 1248 * L20) / MiB + 200},
    {"colour_gamma16", 2.0f, 1000, 800, 0xF800, 0, 0.0f, 0, 0, 0, 0, 4, 16, 0, 0, 0,
     (12 * px + 1.28 * 6 * px * 4 + 1248 * L20) / MiB + 200},
    {"mono_gamma32_not_doubled", 2.0f, 1000, 800, 0xF800, 0, 0.0f, 0, 1, 0, 0, 3, 32, 0, 0, 0,
     (12 * px + 1.28 * 6 * px * 4 + 1248 * L20) / MiB + 200},
    // Sharpening keeps the size of the last step it ran before.
    {"sharpen_two_steps", 2.0f, 1000, 800, 0xF800, 1, 0.5f, 0, 0, 0, 0, 0, 1, 0, 0, 0,
     (12 * px + 1.28 * 6 * px * 16 + 6.0 * 2000 * 1600 + 10.0 * 2000 * 1600 + 1248 * L20) / MiB + 200},
    {"sharpen_below_threshold", 2.0f, 1000, 800, 0xF800, 0, 0.0009f, 1, 0, 0, 0, 0, 1, 0, 0, 0,
     (12 * px + 1.28 * 6 * px * 4 + 1248 * L20) / MiB + 200},
    // Overdrive at zoom 1 on a wide picture: 0.4 x Wt x Wt x 10.
    {"overdrive_wide", 1.0f, 1000, 100, 0xF800, 0, 0.5f, 1, 0, 0, 0, 0, 1, 0, 0, 0,
     (12 * 1e5 + 1.28 * 6 * 1e5 + 0.4 * 1000 * 1000 * 10 + 1248 * L20) / MiB + 200},
    // Zoom 1.5 on 1001 x 1000: Wt 1502, Ht 1500, one step to 2002 x 2000.
    {"zoom1_5", 1.5f, 1001, 1000, 0xF800, 0, 0.0f, 0, 0, 0, 0, 0, 1, 0, 0, 0,
     (12 * 1001000.0 + 1.28 * 6 * 1001000.0 * 4 + 6.0 * 1502 * 1500 + 1248 * L20) / MiB + 200},
    // Zoom below 1: no step, the smaller final image.
    {"zoom0_5", 0.5f, 1000, 800, 0xF800, 0, 0.0f, 0, 0, 0, 0, 0, 1, 0, 0, 0,
     (12 * px + 1.28 * 6 * px + 6.0 * 500 * 400 + 1248 * L20) / MiB + 200},
};

TEST_F(SRMemory, EstimateFollowsTheSizeRules)
{
    for (const EstimateCase& c : kEstimates) {
        SCOPED_TRACE(c.name);
        PatchMemoryEntries = c.patchEntries;
        const double got = MP_SR_EstimateMemory(c.zoom, c.w, c.h, c.SRpr, c.subpixel, c.sharpen, c.sharpenodrv,
                                                c.mode, c.SRpmal, c.denoisealias, c.qualityalias, c.gammaalias,
                                                c.symalias, c.multiexp);
        EXPECT_NEAR(got, c.expected, 1e-9 * c.expected);
    }
}

TEST_F(SRMemory, EstimateOfAnEmptyPictureIsFinite)
{
    for (auto [w, h] : {std::pair{0, 0}, std::pair{0, 10}, std::pair{10, 0}}) {
        const double got = MP_SR_EstimateMemory(2.0f, w, h, 0xF800, 1, 0.5f, 1, 0, 0, 0, 0, 1, 0, 0);
        EXPECT_TRUE(std::isfinite(got)) << w << "x" << h;
        EXPECT_GE(got, 1248.0 + 200.0);
    }
}

}  // namespace

}  // namespace memory_test
