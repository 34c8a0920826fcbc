#include "engine/superres/sr_memory.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>

#include "engine/mp_buffers.h"
#include "engine/mp_log.h"
#include "engine/mp_taskpool.h"
#include "engine/mp_values.h"
#include "engine/superres/sr_state.h"
#include "platform/pl_memory.h"

namespace {

template <class T>
void freeBlock(T*& p)
{
    std::free(p);
    p = nullptr;
}

template <class T>
T* allocBlock(uint64_t bytes)
{
    return static_cast<T*>(std::malloc(size_t(bytes)));
}

uint64_t g_imageGrowthLimit = 0;

// Grow-only image block: free and allocate exactly `needed` bytes when the
// block is too small. On failure there is no block and the capacity is 0.
bool growImage(uint16_t*& image, uint64_t& capacity, int64_t w, int64_t h)
{
    int64_t pixels = 0, needed = 0;
    const bool tooBig = __builtin_mul_overflow(w, h, &pixels) || __builtin_mul_overflow(pixels, int64_t(6), &needed);
    if (tooBig || (needed > 0 && uint64_t(needed) > capacity)) {
        freeBlock(image);
        const bool refused = g_imageGrowthLimit > 0 && uint64_t(needed) > g_imageGrowthLimit;
        image = tooBig || refused ? nullptr : allocBlock<uint16_t>(uint64_t(needed));
        if (image) platform::AdviseHugePages(image, size_t(needed));
        capacity = image ? uint64_t(needed) : 0;
    }
    return image != nullptr;
}

void freeLevels(SRImageLevels& set)
{
    for (uint16_t*& p : set.level) freeBlock(p);
    set.capacity = 0;
}

MP_Result ensureLevels(SRImageLevels& set, uint64_t bytes)
{
    if (bytes <= set.capacity) return MP_SUCCESS;
    for (int k = 0; k < 3; ++k) {
        freeBlock(set.level[k]);
        set.level[k] = allocBlock<uint16_t>(bytes >> (2 * k));
        platform::AdviseHugePages(set.level[k], size_t(bytes >> (2 * k)));
    }
    if (!set.level[0] || !set.level[1] || !set.level[2]) {
        // A recorded capacity without blocks would make every later request
        // of the same size a silent no-op; start over on the next call.
        freeLevels(set);
        return MP_OUTOFMEMORY;
    }
    set.capacity = bytes;
    return MP_SUCCESS;
}

void clearImageRows(TaskFuncParams t)
{
    if (MP_UI_GetAbort()) return;
    const uint64_t rowBytes = t.v[0];
    const int32_t first = MP_FirstRow(t);
    const int32_t end = MP_EndRow(t);
    auto* bytes = reinterpret_cast<unsigned char*>(SRimage);
    std::memset(bytes + uint64_t(first) * rowBytes, 0, uint64_t(end - first) * rowBytes);
}

void clearSlotCounts(TaskFuncParams t)
{
    const int32_t slot = int32_t(t.v[1]);
    SRThreadedPatchMemory& m = ThreadedPatchMemory;
    int32_t* counts = m.PatchCount[slot];
    if (!counts) return;
    std::memset(counts, 0, size_t(PatchSlotLength) * sizeof(int32_t));
    if (MP_SR_SlotMarksUsable(slot)) {
        std::memset(m.PatchTouched[slot], 0, size_t(MP_SR_TouchedWords(PatchSlotLength)) * sizeof(uint64_t));
        m.touchedValid[slot] = 1;
    }
}

// Zeroes the counts of the marked keys only and gives them the quota every
// unmarked key holds.
void clearMarkedSlotCounts(TaskFuncParams t)
{
    const int32_t slot = int32_t(t.v[1]);
    SRThreadedPatchMemory& m = ThreadedPatchMemory;
    int32_t* counts = m.PatchCount[slot];
    uint16_t* quotas = m.PatchQuota[slot];
    uint64_t* marks = m.PatchTouched[slot];
    const int32_t fill = m.quotaFill[slot];
    const int32_t words = MP_SR_TouchedWords(PatchSlotLength);
    for (int32_t w = 0; w < words; ++w) {
        uint64_t bits = marks[w];
        if (!bits) continue;
        marks[w] = 0;
        while (bits) {
            const int64_t k = int64_t(w) * 64 + __builtin_ctzll(bits);
            bits &= bits - 1;
            counts[k] = 0;
            if (fill >= 0) quotas[k] = uint16_t(fill);
        }
    }
}

void prepareMarkedQuotas(TaskFuncParams t)
{
    const int32_t slot = int32_t(t.v[0]);
    const SRThreadedPatchMemory& m = ThreadedPatchMemory;
    const int32_t* counts = m.PatchCount[slot];
    uint16_t* quotas = m.PatchQuota[slot];
    const uint64_t* marks = m.PatchTouched[slot];
    const int32_t end = MP_EndRow(t);
    for (int32_t w = MP_FirstRow(t); w < end; ++w) {
        uint64_t bits = marks[w];
        while (bits) {
            const int64_t k = int64_t(w) * 64 + __builtin_ctzll(bits);
            bits &= bits - 1;
            quotas[k] = uint16_t(PatchCountLimit[std::clamp(counts[k], 0, SR_PATCH_COUNT_LIMITS - 1)]);
        }
    }
}

void prepareSlotQuotas(TaskFuncParams t)
{
    const int32_t slot = int32_t(t.v[0]);
    const int32_t* counts = ThreadedPatchMemory.PatchCount[slot];
    uint16_t* quotas = ThreadedPatchMemory.PatchQuota[slot];
    const int32_t end = MP_EndRow(t);
    for (int32_t e = MP_FirstRow(t); e < end; ++e) {
        const int32_t c = std::clamp(counts[e], 0, SR_PATCH_COUNT_LIMITS - 1);
        quotas[e] = uint16_t(PatchCountLimit[c]);
    }
}

}  // namespace

void MP_SR_Init()
{
    for (int i = 0; i < SR_TRAIN_IMAGES; ++i) {
        scaledtrain[i] = nullptr;
        scaledtrainWidth[i] = 0;
        scaledtrainHeight[i] = 0;
        for (int k = 0; k < 3; ++k) TrainImage[k][i] = nullptr;
    }
}

void MP_SR_FreeScaledTrainImages()
{
    for (int i = 0; i < SR_TRAIN_IMAGES; ++i) {
        freeBlock(scaledtrain[i]);
        scaledtrainWidth[i] = 0;
        scaledtrainHeight[i] = 0;
    }
}

void MP_SR_SetImageGrowthLimit(uint64_t bytes) { g_imageGrowthLimit = bytes; }

int32_t MP_SR_EnsureWorkBuffer(int32_t w, int32_t h)
{
    return growImage(SRinput, SRinputCapacity, w, h) ? 1 : 0;
}

int32_t MP_SR_ClearImageMemory(int32_t w, int32_t h, int32_t clear)
{
    const int64_t width = 2 * int64_t(w), height = 2 * int64_t(h);
    SRwidth = int32_t(width);
    SRheight = int32_t(height);
    if (!growImage(SRimage, SRimageCapacity, width, height)) return 0;
    if (clear && width > 0 && height > 0) {
        const double start = MP_TimerStart();
        TaskFuncParams tmpl{};
        tmpl.v[0] = uint64_t(width) * 6;
        MP_RunRangeParts(clearImageRows, tmpl, SRheight, MP_UI_GetThreadCount());
        MP_Log("%11.4f ms Clear Image Memory \r\n", MP_TimerElapsedMs(start));
    }
    return 1;
}

MP_Result MP_SR_EnsureScaledBase(uint64_t bytes) { return ensureLevels(ScaledBase, bytes); }
MP_Result MP_SR_EnsureBaseAsTrain(uint64_t bytes) { return ensureLevels(BaseAsTrain, bytes); }
MP_Result MP_SR_EnsureMaterialImages(uint64_t bytes) { return ensureLevels(MaterialImage, bytes); }

MP_Result MP_SR_AllocThreadedPatchMemory()
{
    MP_SR_FreeThreadedPatchMemory();
    const int32_t slots = std::min(SR_MAX_PATCH_THREADS, MP_UI_GetThreadCount());
    PatchThreads = slots;
    if (slots <= 1) return MP_SUCCESS;

    SRThreadedPatchMemory& m = ThreadedPatchMemory;
    const uint64_t L = uint64_t(std::max(PatchSlotLength, 0));
    const uint64_t n = uint64_t(slots) * L;
    m.keyBlock = allocBlock<SRPatchQuad>(n * sizeof(SRPatchQuad));
    m.quotaBlock = allocBlock<uint16_t>(n * sizeof(uint16_t));
    m.dataBlock = allocBlock<SRPatchQuad>(n * sizeof(SRPatchQuad));
    m.countBlock = allocBlock<int32_t>(n * sizeof(int32_t));
    m.classValueBlock = allocBlock<uint32_t>(n * sizeof(uint32_t));
    const int32_t words = MP_SR_TouchedWords(int64_t(L));
    m.touchedBlock = static_cast<uint64_t*>(std::calloc(size_t(slots) * size_t(std::max(words, 1)), sizeof(uint64_t)));
    if (!m.keyBlock || !m.quotaBlock || !m.dataBlock || !m.countBlock || !m.classValueBlock || !m.touchedBlock) {
        MP_SR_FreeThreadedPatchMemory();
        return MP_OUTOFMEMORY;
    }
    // Every zoom clears the counts whole; the other blocks fill only as far
    // as patches arrive.
    platform::AdviseHugePages(m.countBlock, size_t(n * sizeof(int32_t)));
    for (int32_t t = 0; t < slots; ++t) {
        const uint64_t first = uint64_t(t) * L;
        m.PatchKey[t] = m.keyBlock + first;
        m.PatchQuota[t] = m.quotaBlock + first;
        m.PatchData[t] = m.dataBlock + first;
        m.PatchCount[t] = m.countBlock + first;
        m.PatchClassValue[t] = m.classValueBlock + first;
        m.PatchTouched[t] = m.touchedBlock + size_t(t) * size_t(std::max(words, 1));
        m.touchedValid[t] = 0;
        m.quotaFill[t] = -1;
    }
    m.touchedWords = words;
    m.slotCount = slots;
    ThreadedPatchMemoryValid = 1;
    return MP_SUCCESS;
}

void MP_SR_FreeThreadedPatchMemory()
{
    SRThreadedPatchMemory& m = ThreadedPatchMemory;
    freeBlock(m.keyBlock);
    freeBlock(m.quotaBlock);
    freeBlock(m.dataBlock);
    freeBlock(m.countBlock);
    freeBlock(m.classValueBlock);
    freeBlock(m.touchedBlock);
    m.touchedWords = 0;
    // Every slot pointer points into the blocks just freed, whatever
    // PatchThreads was lowered to since the allocation.
    for (int32_t t = 0; t < SR_PATCH_SLOT_TABLE; ++t) {
        m.PatchKey[t] = nullptr;
        m.PatchQuota[t] = nullptr;
        m.PatchData[t] = nullptr;
        m.PatchCount[t] = nullptr;
        m.PatchClassValue[t] = nullptr;
        m.PatchTouched[t] = nullptr;
        m.touchedValid[t] = 0;
        m.quotaFill[t] = -1;
    }
    m.slotCount = 0;
    ThreadedPatchMemoryValid = 0;
}

void MP_SR_MT_ClearThreadedPatchMemory()
{
    const int32_t slots = std::clamp(PatchThreads, 0, SR_PATCH_SLOT_TABLE);
    for (int32_t t = 0; t < slots; ++t) {
        if (!ThreadedPatchMemory.PatchCount[t]) continue;
        // The quotas of keys used before are not the unmarked ones' any more.
        ThreadedPatchMemory.quotaFill[t] = -1;
        TaskFuncParams task{};
        task.v[1] = uint64_t(t);
        MP_AddTask(clearSlotCounts, &task);
    }
    MP_WaitAll();
}

void MP_SR_MT_ClearUsedPatchMemory()
{
    SRThreadedPatchMemory& m = ThreadedPatchMemory;
    const int32_t slots = std::clamp(PatchThreads, 0, SR_PATCH_SLOT_TABLE);
    for (int32_t t = 0; t < slots; ++t) {
        if (!m.PatchCount[t]) continue;
        const bool marked = MP_SR_SlotMarksUsable(t) && m.touchedValid[t] && m.PatchQuota[t];
        if (!marked) m.quotaFill[t] = -1;
        TaskFuncParams task{};
        task.v[1] = uint64_t(t);
        MP_AddTask(marked ? clearMarkedSlotCounts : clearSlotCounts, &task);
    }
    MP_WaitAll();
}

void MP_SR_FreePatchMemory()
{
    freeBlock(PatchKey);
    freeBlock(PatchQuota);
    freeBlock(PatchData);
    freeBlock(PatchCount);
    freeBlock(PatchClassValue);
    freeBlock(PatchClassList);
    freeBlock(PatchKeyScratch);
    freeBlock(PatchDataScratch);
    freeBlock(PatchNewIndex);
    freeBlock(SolidPatchIndex);
    freeBlock(PatchClassFirst);
    freeBlock(PatchTouchedMain);
    PatchTouchedMainWords = 0;
    PatchTouchedMainValid = 0;
}

void MP_SR_ReleaseBuffers()
{
    for (uint16_t*& p : ScaledBase.level) freeBlock(p);
    ScaledBase.capacity = 0;
    for (auto& level : TrainImage)
        for (uint16_t*& p : level) freeBlock(p);
    freeBlock(SRimage);
    SRimageCapacity = 0;
    SRwidth = 0;
    SRheight = 0;
    freeBlock(SRinput);
    SRinputCapacity = 0;
    freeLevels(BaseAsTrain);
    freeLevels(MaterialImage);
    MP_SR_FreePatchMemory();
    MP_SR_FreeThreadedPatchMemory();
    MP_ClearBuffer();
}

void MP_SR_FreePatchCacheMemory()
{
    PatchCacheKeyGammaPs = -1;
    PatchCacheKeyBits = 0;
    PatchCacheKeyShifts = 0;
    freeBlock(PatchCacheStamp);
    freeBlock(PatchCacheDelta);
}

uint32_t* MP_SR_GetPatchCacheTable() { return reinterpret_cast<uint32_t*>(PatchCacheStamp); }
void* MP_SR_GetPatchCacheData() { return PatchCacheDelta; }
int32_t MP_SR_GetPatchCacheBits() { return SRpcbit; }

uint16_t* MP_SR_GetResultImage(int32_t* width, int32_t* height)
{
    if (width) *width = SRzoomFailed ? 0 : SRwidth;
    if (height) *height = SRzoomFailed ? 0 : SRheight;
    return SRzoomFailed ? nullptr : SRimage;
}

namespace {

// Quotas of slot t from its counts: of every key, or of the marked keys only
// (`words` > 0: the bitmap's words are split instead of the keys).
void prepareSlot(int32_t t, int32_t threads, int32_t words)
{
    const int32_t L = words > 0 ? words : PatchSlotLength;
    TaskFuncParams task{};
    task.v[0] = uint64_t(t);
    for (int32_t i = 0; i < threads; ++i) {
        const int32_t first = int32_t(std::trunc(float(i) * float(L) / float(threads)));
        const int32_t end = std::min(int32_t(std::trunc(float(i + 1) * float(L) / float(threads))), L);
        if (end <= first) continue;
        MP_SetRows(task, first, end);
        MP_AddTask(words > 0 ? prepareMarkedQuotas : prepareSlotQuotas, &task);
    }
    MP_WaitAll();
}

void prepareDone(double start)
{
    const double ms = MP_TimerElapsedMs(start);
    SRStageTime[SR_STAGE_PREPARE_PATCHLIST] += ms;
    MP_Log("%11.4f ms Prepare Patchlist \r\n", ms);
}

}  // namespace

void MP_SR_MT_PreparePatchlist()
{
    const double start = MP_TimerStart();
    const int32_t threads = std::max(1, MP_UI_GetThreadCount());
    const int32_t slots = std::clamp(PatchThreads, 0, SR_PATCH_SLOT_TABLE);
    for (int32_t t = 0; t < slots; ++t) {
        if (!ThreadedPatchMemory.PatchCount[t] || !ThreadedPatchMemory.PatchQuota[t]) continue;
        ThreadedPatchMemory.quotaFill[t] = -1;
        prepareSlot(t, threads, 0);
    }
    prepareDone(start);
}

void MP_SR_MT_PrepareUsedPatchlist()
{
    const double start = MP_TimerStart();
    SRThreadedPatchMemory& m = ThreadedPatchMemory;
    const int32_t threads = std::max(1, MP_UI_GetThreadCount());
    const int32_t slots = std::clamp(PatchThreads, 0, SR_PATCH_SLOT_TABLE);
    const int32_t fill = int32_t(PatchCountLimit[0]);
    for (int32_t t = 0; t < slots; ++t) {
        if (!m.PatchCount[t] || !m.PatchQuota[t]) continue;
        const bool marked = MP_SR_SlotMarksUsable(t) && m.touchedValid[t];
        if (marked && m.quotaFill[t] == fill) {
            prepareSlot(t, threads, MP_SR_TouchedWords(PatchSlotLength));
            continue;
        }
        m.quotaFill[t] = -1;
        prepareSlot(t, threads, 0);
        // Every unmarked key has count 0 and so this quota, unless tasks
        // were skipped by an abort.
        if (marked && !MP_UI_GetAbort()) m.quotaFill[t] = fill;
    }
    prepareDone(start);
}

double MP_SR_EstimateMemory(float zoom, int32_t w, int32_t h, int32_t SRpr, int32_t subpixel, float sharpen,
                            int32_t sharpenodrv, int32_t mode, int32_t SRpmal, int32_t denoisealias,
                            int32_t qualityalias, int32_t gammaalias, int32_t symalias, int32_t multiexp)
{
    const double L = SRpr == 0xFC00 ? 16777216.0 : 1048576.0;
    const double F = 1248.0 * L + 4.0 * double((PatchMemoryEntries / 16384) * 16384);

    const int32_t Wt = int32_t(float(w) * zoom + 0.5f);
    const int32_t Ht = int32_t(float(h) * zoom + 0.5f);
    float z = 0.0f;
    if (Wt >= Ht) {
        if (w != 0) z = float(Wt) / float(w);
    } else {
        if (h != 0) z = float(Ht) / float(h);
    }

    int32_t n = 0;
    if (z > 1.0f)
        for (int32_t k = 1; k <= 16; ++k)
            if (float(1 << (k - 1)) < z && z <= float(1 << k)) n = k;
    const int32_t steps = n + subpixel;

    double W = w, H = h;
    double I = 6.0 * double(w) * double(h);
    double D = 0.0;
    for (int32_t s = 0; s < steps; ++s) {
        if (sharpen >= 0.001f && W * H < 715827881.0) D = 10.0 * W * H;
        W *= 2.0;
        H *= 2.0;
        I *= 4.0;
    }
    I *= 1.28;

    // Runs that meet in one result pixel; above 256 they accumulate in a
    // 32-bit stack. Powers of two in double cannot overflow for any level.
    auto runs = [](int32_t level) { return std::ldexp(1.0, std::clamp(level, 0, 64)); };
    double g = gammaalias;
    if (mode == 1 && (gammaalias == 1 || gammaalias == 2 || gammaalias == 4 || gammaalias == 8 || gammaalias == 16))
        g = 2.0 * gammaalias;
    const double A = runs(SRpmal) * runs(denoisealias) * runs(qualityalias) * runs(symalias) * runs(multiexp) * g;
    if (A > 256.0) I += 12.0 * W * H;

    if (std::fabs(W - double(Wt)) > 1.0 || std::fabs(H - double(Ht)) > 1.0) I += 6.0 * double(Wt) * double(Ht);
    if (sharpenodrv != 0 && sharpen >= 0.001f && double(Wt) * double(Ht) < 715827881.0)
        D = std::max(D, 0.4 * double(Wt) * double(Wt) * 10.0);

    return (2.0 * double(w) * double(h) * 6.0 + F + I + D) / 1048576.0 + 200.0;
}
