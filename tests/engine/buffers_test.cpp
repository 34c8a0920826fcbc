#include <gtest/gtest.h>

#include <climits>
#include <cstdlib>
#include <cstring>
#include <thread>
#include <vector>

#include "engine/mp_buffers.h"
#include "engine/mp_values.h"
#include "tests/common/test_util.h"

namespace buffers_test {

namespace {

// AddressSanitizer aborts on impossible allocation sizes instead of
// returning null, so the out-of-memory paths run only without it.
#if defined(__SANITIZE_ADDRESS__)
constexpr bool kHugeAllocationsFail = false;
#else
constexpr bool kHugeAllocationsFail = true;
#endif

class Buffers : public ::testing::Test {
protected:
    void SetUp() override
    {
        MP_UI_SetBufferLock(0);
        MP_ClearBufferForced();
        MP_FreeMaskBuffers();
        MP_FreeAllTextureSlots();
        MP_ClearTextureSlots();
    }
    void TearDown() override
    {
        MP_UI_SetBufferLock(0);
        MP_ClearBufferForced();
        MP_FreeMaskBuffers();
        MP_FreeAllTextureSlots();
        MP_ClearTextureSlots();
    }
};

TEST_F(Buffers, ScratchBufferGrowsOnlyForLargerRequests)
{
    EXPECT_EQ(MP_GetScratchBuffer(0), nullptr);
    void* a = MP_GetScratchBuffer(100);
    ASSERT_NE(a, nullptr);
    std::memset(a, 1, 100);
    EXPECT_EQ(MP_GetScratchBuffer(50), a);
    EXPECT_EQ(MP_GetScratchBuffer(100), a);
    EXPECT_EQ(MP_GetScratchBuffer(0), a);
    EXPECT_EQ(MP_GetScratchBuffer(-5), a);

    void* b = MP_GetScratchBuffer(200);
    ASSERT_NE(b, nullptr);
    std::memset(b, 2, 200);  // the whole new block is usable
    EXPECT_EQ(MP_GetScratchBuffer(200), b);
}

TEST_F(Buffers, PictureSizedScratchBlockAsksForHugePages)
{
    // Small pages make the first touch of a fresh picture-sized block one
    // fault per 4 KiB, and the band tasks queue on those faults.
    constexpr int64_t bytes = int64_t(64) << 20;
    auto* block = static_cast<char*>(MP_GetScratchBuffer(bytes));
    ASSERT_NE(block, nullptr);
    const int advised = testutil::HugePageAdvised(block + bytes / 2);
    if (advised < 0) GTEST_SKIP() << "no transparent huge pages";
    EXPECT_EQ(advised, 1);
}

TEST_F(Buffers, BufferLockKeepsScratchUntilForced)
{
    void* a = MP_GetScratchBuffer(64);
    ASSERT_NE(a, nullptr);

    MP_UI_SetBufferLock(1);
    MP_ClearBuffer();
    EXPECT_EQ(MP_GetScratchBuffer(0), a);
    MP_ClearBufferForced();
    EXPECT_EQ(MP_GetScratchBuffer(0), nullptr);

    MP_UI_SetBufferLock(0);
    ASSERT_NE(MP_GetScratchBuffer(64), nullptr);
    MP_ClearBuffer();
    EXPECT_EQ(MP_GetScratchBuffer(0), nullptr);
    MP_ClearBuffer();  // nothing left to free
    MP_ClearAutoAdaptBuffer();
}

TEST_F(Buffers, FailedScratchAllocationLeavesNoBlock)
{
    if (!kHugeAllocationsFail) GTEST_SKIP() << "sanitizer build";
    ASSERT_NE(MP_GetScratchBuffer(128), nullptr);
    EXPECT_EQ(MP_GetScratchBuffer(int64_t(1) << 50), nullptr);
    EXPECT_EQ(MP_GetScratchBuffer(0), nullptr);
    EXPECT_NE(MP_GetScratchBuffer(16), nullptr);  // the next request allocates anew
}

TEST_F(Buffers, MaskBuffersAllocateFillAndFree)
{
    ASSERT_EQ(MP_AllocMaskBuffers(100, 100), MP_SUCCESS);
    EXPECT_EQ(MP_GetMaskBufferWidth(), 100);
    EXPECT_EQ(MP_GetMaskBufferHeight(), 100);
    ASSERT_NE(MP_GetMaskSourceBuffer(), nullptr);
    ASSERT_NE(MP_GetMaskWorkBuffer(), nullptr);
    const uint16_t* mask = MP_GetMaskBuffer();
    ASSERT_NE(mask, nullptr);
    for (int i = 0; i < 100 * 100; ++i) ASSERT_EQ(mask[i], 65535) << i;
    std::memset(MP_GetMaskSourceBuffer(), 0, 100 * 100 * 6);
    std::memset(MP_GetMaskWorkBuffer(), 0, 100 * 100 * 2);

    MP_FreeMaskBuffers();
    EXPECT_EQ(MP_GetMaskSourceBuffer(), nullptr);
    EXPECT_EQ(MP_GetMaskBuffer(), nullptr);
    EXPECT_EQ(MP_GetMaskWorkBuffer(), nullptr);
    EXPECT_EQ(MP_GetMaskBufferWidth(), 0);
    EXPECT_EQ(MP_GetMaskBufferHeight(), 0);
    MP_FreeMaskBuffers();  // repeated release is harmless

    ASSERT_EQ(MP_AllocMaskBuffers(100, 100), MP_SUCCESS);
    EXPECT_EQ(MP_GetMaskBufferWidth(), 100);
    EXPECT_EQ(MP_GetMaskBufferHeight(), 100);
}

TEST_F(Buffers, MaskBuffersKeptForSameSizeReplacedForAnother)
{
    ASSERT_EQ(MP_AllocMaskBuffers(40, 30), MP_SUCCESS);
    uint16_t* source = MP_GetMaskSourceBuffer();
    uint16_t* mask = MP_GetMaskBuffer();
    mask[7] = 123;  // a mask operator already combined into it

    // Same size: the chain's accumulated mask survives.
    ASSERT_EQ(MP_AllocMaskBuffers(40, 30), MP_SUCCESS);
    EXPECT_EQ(MP_GetMaskSourceBuffer(), source);
    EXPECT_EQ(MP_GetMaskBuffer(), mask);
    EXPECT_EQ(MP_GetMaskBuffer()[7], 123);

    // Another size: fresh buffers of that size with a full blend mask.
    for (auto [w, h] : {std::pair{80, 60}, std::pair{10, 5}, std::pair{1, 1}}) {
        ASSERT_EQ(MP_AllocMaskBuffers(w, h), MP_SUCCESS) << w << "x" << h;
        EXPECT_EQ(MP_GetMaskBufferWidth(), w);
        EXPECT_EQ(MP_GetMaskBufferHeight(), h);
        std::memset(MP_GetMaskSourceBuffer(), 0, size_t(w) * h * 6);
        std::memset(MP_GetMaskWorkBuffer(), 0, size_t(w) * h * 2);
        for (int i = 0; i < w * h; ++i) ASSERT_EQ(MP_GetMaskBuffer()[i], 65535);
    }
}

TEST_F(Buffers, MaskBuffersRefuseEmptySizes)
{
    ASSERT_EQ(MP_AllocMaskBuffers(20, 20), MP_SUCCESS);
    for (auto [w, h] : {std::pair{0, 10}, std::pair{10, 0}, std::pair{-3, 10}, std::pair{0, 0}}) {
        EXPECT_EQ(MP_AllocMaskBuffers(w, h), MP_INVALIDPARAMETER) << w << "x" << h;
        EXPECT_EQ(MP_GetMaskBuffer(), nullptr);
        EXPECT_EQ(MP_GetMaskSourceBuffer(), nullptr);
        EXPECT_EQ(MP_GetMaskBufferWidth(), 0);
    }
}

TEST_F(Buffers, FailedMaskAllocationLeavesNoBuffers)
{
    if (!kHugeAllocationsFail) GTEST_SKIP() << "sanitizer build";
    ASSERT_EQ(MP_AllocMaskBuffers(20, 20), MP_SUCCESS);
    EXPECT_EQ(MP_AllocMaskBuffers(1 << 23, 1 << 23), MP_OUTOFMEMORY);
    EXPECT_EQ(MP_GetMaskSourceBuffer(), nullptr);
    EXPECT_EQ(MP_GetMaskBuffer(), nullptr);
    EXPECT_EQ(MP_GetMaskWorkBuffer(), nullptr);
    EXPECT_EQ(MP_GetMaskBufferWidth(), 0);
    EXPECT_EQ(MP_GetMaskBufferHeight(), 0);
    EXPECT_EQ(MP_AllocMaskBuffers(INT_MAX, INT_MAX), MP_OUTOFMEMORY);
}

TEST_F(Buffers, TextureSlotNumbersOutsideRangeAreRefused)
{
    ASSERT_EQ(MP_AllocTextureSlot(0, 2, 2, 6, 1), MP_SUCCESS);
    ASSERT_EQ(MP_AllocTextureSlot(1279, 2, 2, 6, 1), MP_SUCCESS);
    for (int32_t slot : {-1, 1280, 5000, INT_MIN, INT_MAX}) {
        SCOPED_TRACE(slot);
        EXPECT_EQ(MP_AllocTextureSlot(slot, 4, 4, 6, 0), MP_INVALIDPARAMETER);
        void* mine = std::malloc(16);
        EXPECT_EQ(MP_SetTextureSlot(slot, 2, 2, mine, 4), MP_INVALIDPARAMETER);
        std::free(mine);  // refused: still the caller's
        MP_SetTextureSlotRequired(slot, 1);
        EXPECT_EQ(MP_GetTextureSlotRequired(slot), 0);
        EXPECT_EQ(MP_GetTextureSlotData(slot), nullptr);
        EXPECT_EQ(MP_GetTextureSlotWidth(slot), -1);
        EXPECT_EQ(MP_GetTextureSlotHeight(slot), -1);
        EXPECT_EQ(MP_GetTextureSlot(slot), nullptr);
        MP_FreeTextureSlot(slot);
    }
    // The neighbours at the ends of the range were not touched.
    EXPECT_NE(MP_GetTextureSlotData(0), nullptr);
    EXPECT_NE(MP_GetTextureSlotData(1279), nullptr);
    EXPECT_EQ(MP_GetTextureSlotsMemory(), 48.0);
}

TEST_F(Buffers, TextureSlotAllocFreeAndMemory)
{
    EXPECT_EQ(MP_GetTextureSlotsMemory(), 0.0);
    EXPECT_EQ(MP_GetTextureSlotData(990), nullptr);
    EXPECT_EQ(MP_GetTextureSlotWidth(990), -1);

    MP_SetTextureSlotRequired(990, 1);
    ASSERT_EQ(MP_AllocTextureSlot(990, 100, 50, 6, 2), MP_SUCCESS);
    ASSERT_NE(MP_GetTextureSlotData(990), nullptr);
    std::memset(MP_GetTextureSlotData(990), 0, 100 * 50 * 6);
    EXPECT_EQ(MP_GetTextureSlotWidth(990), 100);
    EXPECT_EQ(MP_GetTextureSlotHeight(990), 50);
    EXPECT_EQ(MP_GetTextureSlot(990)->bytesPerPixel, 6);
    EXPECT_EQ(MP_GetTextureSlot(990)->kind, 2);
    EXPECT_EQ(MP_GetTextureSlotsMemory(), 30000.0);

    // Allocating again replaces (and frees) the old buffer.
    ASSERT_EQ(MP_AllocTextureSlot(990, 10, 10, 3, 1), MP_SUCCESS);
    ASSERT_EQ(MP_AllocTextureSlot(5, 20, 10, 6, 0), MP_SUCCESS);
    EXPECT_EQ(MP_GetTextureSlotsMemory(), 300.0 + 1200.0);

    MP_FreeTextureSlot(990);
    const MP_TextureSlot* s = MP_GetTextureSlot(990);
    EXPECT_EQ(s->data, nullptr);
    EXPECT_EQ(s->width, -1);
    EXPECT_EQ(s->height, -1);
    EXPECT_EQ(s->bytesPerPixel, 0);
    EXPECT_EQ(s->kind, -1);
    EXPECT_EQ(MP_GetTextureSlotRequired(990), 1);  // the loader's choice stays
    MP_FreeTextureSlot(990);                        // empty slot: nothing happens
    EXPECT_EQ(MP_GetTextureSlotsMemory(), 1200.0);

    MP_FreeAllTextureSlots();
    EXPECT_EQ(MP_GetTextureSlotData(5), nullptr);
    EXPECT_EQ(MP_GetTextureSlotWidth(5), -1);
    EXPECT_EQ(MP_GetTextureSlotsMemory(), 0.0);
}

TEST_F(Buffers, TextureSlotWithUnusableSizeStaysEmpty)
{
    ASSERT_EQ(MP_AllocTextureSlot(12, 8, 8, 6, 3), MP_SUCCESS);
    for (auto [w, h, bpp] : {std::tuple{0, 8, 6}, std::tuple{8, -1, 6}, std::tuple{8, 8, 0}}) {
        EXPECT_EQ(MP_AllocTextureSlot(12, w, h, bpp, 3), MP_INVALIDPARAMETER);
        EXPECT_EQ(MP_GetTextureSlotData(12), nullptr);
        EXPECT_EQ(MP_GetTextureSlotWidth(12), -1);
    }
    if (kHugeAllocationsFail) {
        ASSERT_EQ(MP_AllocTextureSlot(12, 8, 8, 6, 3), MP_SUCCESS);
        EXPECT_EQ(MP_AllocTextureSlot(12, INT_MAX, INT_MAX, INT_MAX, 3), MP_OUTOFMEMORY);
        EXPECT_EQ(MP_AllocTextureSlot(12, 1 << 24, 1 << 24, 6, 3), MP_OUTOFMEMORY);
        EXPECT_EQ(MP_GetTextureSlotData(12), nullptr);
        EXPECT_EQ(MP_GetTextureSlot(12)->kind, -1);
    }
    EXPECT_EQ(MP_GetTextureSlotsMemory(), 0.0);
}

TEST_F(Buffers, SetTextureSlotTakesOwnershipWithoutFreeingThePrevious)
{
    ASSERT_EQ(MP_AllocTextureSlot(70, 4, 4, 6, 2), MP_SUCCESS);
    void* previous = MP_GetTextureSlotData(70);

    void* loaded = std::malloc(8 * 2 * 3);
    ASSERT_EQ(MP_SetTextureSlot(70, 8, 2, loaded, 3), MP_SUCCESS);
    std::free(previous);  // the caller frees the buffer it replaced

    EXPECT_EQ(MP_GetTextureSlotData(70), loaded);
    EXPECT_EQ(MP_GetTextureSlotWidth(70), 8);
    EXPECT_EQ(MP_GetTextureSlotHeight(70), 2);
    EXPECT_EQ(MP_GetTextureSlot(70)->kind, 2);  // kind stays
    EXPECT_EQ(MP_GetTextureSlotsMemory(), 48.0);
    MP_FreeTextureSlot(70);  // the registry frees what it owns
    EXPECT_EQ(MP_GetTextureSlotData(70), nullptr);
}

// A loader on another thread: while the slot is pending every reader waits,
// then sees the whole buffer the loader published, never a part of it.
TEST_F(Buffers, PendingTextureSlotReadersWaitForTheWholeBuffer)
{
    constexpr int kW = 256, kH = 128;
    MP_SetTextureSlotRequired(900, 1);
    ASSERT_EQ(MP_AllocTextureSlot(900, 4, 4, 6, 1), MP_SUCCESS);  // an older buffer to replace
    MP_BeginTextureSlotLoad(900);
    EXPECT_EQ(MP_GetTextureSlotPending(900), 1);
    EXPECT_EQ(MP_GetTextureSlotPending(901), 0);
    int32_t required = 0, filled = 0;
    MP_CountTextureSlots(&required, &filled);
    EXPECT_EQ(required, 1);
    EXPECT_EQ(filled, 0);  // pending does not count as held

    struct Seen {
        std::vector<uint16_t> pixels;
        int32_t width = 0, bytesPerPixel = 0, kind = 0;
    };
    std::vector<Seen> seen(4);
    std::vector<std::thread> readers;
    for (size_t r = 0; r < seen.size(); ++r)
        readers.emplace_back([r, &seen] {
            Seen& s = seen[r];
            // Alternate the accessors: each of them waits.
            const auto* data = static_cast<const uint16_t*>(r % 2 ? MP_GetTextureSlotData(900)
                                                                  : MP_GetTextureSlot(900)->data);
            s.width = MP_GetTextureSlotWidth(900);
            s.bytesPerPixel = MP_GetTextureSlot(900)->bytesPerPixel;
            s.kind = MP_GetTextureSlot(900)->kind;
            if (data) s.pixels.assign(data, data + size_t(kW) * kH * 3);
        });
    std::thread loader([] {
        auto* p = static_cast<uint16_t*>(std::malloc(size_t(kW) * kH * 6));
        for (size_t i = 0; i < size_t(kW) * kH * 3; ++i) p[i] = uint16_t(i * 7);
        MP_PublishTextureSlot(900, p, kW, kH, 6, 3);
    });
    loader.join();
    for (std::thread& t : readers) t.join();
    for (const Seen& s : seen) {
        ASSERT_EQ(s.pixels.size(), size_t(kW) * kH * 3);
        EXPECT_EQ(s.width, kW);
        EXPECT_EQ(s.bytesPerPixel, 6);
        EXPECT_EQ(s.kind, 3);
        for (size_t i = 0; i < s.pixels.size(); ++i) ASSERT_EQ(s.pixels[i], uint16_t(i * 7)) << i;
    }
    EXPECT_EQ(MP_GetTextureSlotPending(900), 0);
    EXPECT_EQ(MP_GetTextureSlotsMemory(), double(kW) * kH * 6);  // the older buffer is gone
    MP_CountTextureSlots(&required, &filled);
    EXPECT_EQ(filled, 1);

    // A cancelled load publishes nothing: the slot ends empty, no one hangs.
    MP_BeginTextureSlotLoad(900);
    std::thread cancel([] { MP_PublishTextureSlot(900, nullptr, kW, kH, 6, 3); });
    EXPECT_EQ(MP_GetTextureSlotData(900), nullptr);
    EXPECT_EQ(MP_GetTextureSlot(900)->kind, -1);
    cancel.join();
    MP_BeginTextureSlotLoad(901);
    std::thread late([] { MP_PublishTextureSlot(901, std::malloc(6), 1, 1, 6, 0); });
    MP_FreeAllTextureSlots();  // waits for the load, then frees it
    late.join();
    EXPECT_EQ(MP_GetTextureSlotData(901), nullptr);
}

TEST_F(Buffers, ClearTextureSlotsForgetsWithoutFreeing)
{
    MP_SetTextureSlotRequired(3, 1);
    ASSERT_EQ(MP_AllocTextureSlot(3, 2, 2, 6, 0), MP_SUCCESS);
    void* held = MP_GetTextureSlotData(3);
    MP_ClearTextureSlots();
    EXPECT_EQ(MP_GetTextureSlotData(3), nullptr);
    EXPECT_EQ(MP_GetTextureSlotWidth(3), -1);
    EXPECT_EQ(MP_GetTextureSlotHeight(3), -1);
    EXPECT_EQ(MP_GetTextureSlotRequired(3), 0);
    EXPECT_EQ(MP_GetTextureSlotsMemory(), 0.0);
    std::free(held);  // not freed by the clear
}

}  // namespace

}  // namespace buffers_test
