#include "engine/superres/sr_stack.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <utility>

#include "engine/mp_log.h"
#include "engine/mp_taskpool.h"
#include "engine/mp_values.h"
#include "engine/superres/sr_state.h"

namespace {

struct Px16 {
    uint16_t v[3];
};
struct Px32 {
    uint32_t v[3];
};
static_assert(sizeof(Px16) == 6 && sizeof(Px32) == 12, "packed pixels");

struct StackJob {
    void* a;        // the buffer transformed, the image, or the copy source
    void* b;        // the stack, the copy destination or the rotation buffer
    int32_t w;
    int32_t h;
    uint32_t count;
};

StackJob job;

// Task k of `parts` ends at min(trunc(k * n / parts), n); empty bands add no task.
void runBands(MP_TaskFunc function, int32_t rows, int32_t parts)
{
    TaskFuncParams t{};
    MP_RunRangeParts(function, t, rows, std::max(1, parts));
}

int32_t threads() { return MP_UI_GetThreadCount(); }

void addStage(SRStage stage, double start) { SRStageTime[stage] += MP_TimerElapsedMs(start); }

// ---------------------------------------------------------------- stack

void addToStackRows(TaskFuncParams t)
{
    if (MP_UI_GetAbort()) return;
    auto* image = static_cast<uint16_t*>(job.a);
    auto* stack = static_cast<uint32_t*>(job.b);
    const size_t first = size_t(MP_FirstRow(t)) * size_t(job.w) * 3;
    const size_t end = size_t(MP_EndRow(t)) * size_t(job.w) * 3;
    for (size_t i = first; i < end; ++i) stack[i] += image[i];
    std::memset(image + first, 0, (end - first) * sizeof(uint16_t));
}

void stackToImageRows(TaskFuncParams t)
{
    if (MP_UI_GetAbort() || job.count < 1) return;
    auto* image = static_cast<uint16_t*>(job.a);
    const auto* stack = static_cast<const uint32_t*>(job.b);
    const size_t first = size_t(MP_FirstRow(t)) * size_t(job.w) * 3;
    const size_t end = size_t(MP_EndRow(t)) * size_t(job.w) * 3;
    for (size_t i = first; i < end; ++i) image[i] = uint16_t(std::min<uint32_t>(65535u, stack[i] / job.count));
}

void clearRows(TaskFuncParams t)
{
    if (MP_UI_GetAbort()) return;
    const size_t row = size_t(job.w) * 6;
    std::memset(static_cast<unsigned char*>(job.a) + size_t(MP_FirstRow(t)) * row, 0,
                size_t(MP_EndRow(t) - MP_FirstRow(t)) * row);
}

template <class Px>
void copyRows(TaskFuncParams t)
{
    if (MP_UI_GetAbort()) return;
    const size_t row = size_t(job.w) * sizeof(Px);
    const size_t offset = size_t(MP_FirstRow(t)) * row;
    std::memcpy(static_cast<unsigned char*>(job.b) + offset, static_cast<const unsigned char*>(job.a) + offset,
                size_t(MP_EndRow(t) - MP_FirstRow(t)) * row);
}

// ---------------------------------------------------------- swaps

template <class Px>
void mirrorRows(TaskFuncParams t)
{
    if (MP_UI_GetAbort()) return;
    const int32_t w = job.w;
    for (int32_t y = MP_FirstRow(t); y < MP_EndRow(t); ++y) {
        Px* row = static_cast<Px*>(job.a) + size_t(y) * size_t(w);
        for (int32_t x = 0; x < w / 2; ++x) std::swap(row[x], row[w - 1 - x]);
    }
}

template <class Px>
void flipRows(TaskFuncParams t)
{
    if (MP_UI_GetAbort()) return;
    const int32_t w = job.w;
    const int32_t h = job.h;
    Px* image = static_cast<Px*>(job.a);
    for (int32_t y = MP_FirstRow(t); y < MP_EndRow(t); ++y)
        std::swap_ranges(image + size_t(y) * size_t(w), image + size_t(y + 1) * size_t(w),
                         image + size_t(h - 1 - y) * size_t(w));
}

template <class Px>
void rotate180Rows(TaskFuncParams t)
{
    if (MP_UI_GetAbort()) return;
    const int32_t w = job.w;
    const int32_t h = job.h;
    Px* image = static_cast<Px*>(job.a);
    for (int32_t y = MP_FirstRow(t); y < MP_EndRow(t); ++y) {
        Px* row = image + size_t(y) * size_t(w);
        Px* mirror = image + size_t(h - 1 - y) * size_t(w);
        // The middle row of an odd height turns onto itself: swap only its halves.
        const int32_t count = (y == h - 1 - y) ? w / 2 : w;
        for (int32_t x = 0; x < count; ++x) std::swap(row[x], mirror[w - 1 - x]);
    }
}

template <class Px>
void swapTransform(Px* buffer, int32_t w, int32_t h, MP_TaskFunc worker, int32_t rows, SRStage stage,
                   SRStage secondStage)
{
    if (!buffer || MP_UI_GetAbort()) return;
    const double start = MP_TimerStart();
    job = StackJob{buffer, nullptr, w, h, 0};
    if (w > 0 && rows > 0) runBands(worker, rows, 2 * threads());
    const double ms = MP_TimerElapsedMs(start);
    if (stage == secondStage) {
        SRStageTime[stage] += ms;
    } else {
        SRStageTime[stage] += ms * 0.5;
        SRStageTime[secondStage] += ms * 0.5;
    }
}

// ---------------------------------------------------------- quarter turns

constexpr int32_t kTile = 16;

template <class Px, bool Left>
inline void place(const Px* src, Px* dst, int32_t w, int32_t h, int32_t x, int32_t y)
{
    const Px& p = src[size_t(y) * size_t(w) + size_t(x)];
    if (Left)
        dst[size_t(w - 1 - x) * size_t(h) + size_t(y)] = p;
    else
        dst[size_t(x) * size_t(h) + size_t(h - 1 - y)] = p;
}

// End of the whole-tile columns: tiles start at 0, 16, ... below w - 16.
inline int32_t tileColumnsEnd(int32_t w) { return w > kTile ? (w - kTile + kTile - 1) / kTile * kTile : 0; }

template <class Px, bool Left>
void rotateTileRows(TaskFuncParams t)
{
    if (MP_UI_GetAbort()) return;
    const int32_t w = job.w;
    const int32_t h = job.h;
    const Px* src = static_cast<const Px*>(job.a);
    Px* dst = static_cast<Px*>(job.b);
    const int32_t colEnd = tileColumnsEnd(w);
    for (int32_t ty = MP_FirstRow(t); ty < MP_EndRow(t); ty += kTile)
        for (int32_t tx = 0; tx < colEnd; tx += kTile)
            for (int32_t y = ty; y < ty + kTile; ++y)
                for (int32_t x = tx; x < tx + kTile; ++x) place<Px, Left>(src, dst, w, h, x, y);
}

template <class Px, bool Left>
int32_t rotateQuarter(Px* buffer, int32_t w, int32_t h, SRStage stage)
{
    if (!buffer) return 0;
    const double start = MP_TimerStart();
    const size_t count = size_t(std::max(w, 0)) * size_t(std::max(h, 0));
    Px* tmp = static_cast<Px*>(std::malloc(std::max<size_t>(count, 1) * sizeof(Px)));
    if (!tmp) {
        addStage(stage, start);
        return 0;
    }
    if (count > 0 && !MP_UI_GetAbort()) {
        job = StackJob{buffer, tmp, w, h, 0};
        // Whole tiles in parallel over rows 0 .. E - 1 (E a multiple of 16 not
        // above h - 16); band ends rounded down to tile rows.
        const int32_t T = threads();
        const int32_t tileRowsEnd = h >= kTile ? (h - kTile) / kTile * kTile : 0;
        int32_t bandStart = 0;
        for (int32_t k = 1; k <= T && tileRowsEnd > 0; ++k) {
            int32_t end = std::min(h - kTile, int32_t(int64_t(k) * h / T));
            end = std::max(0, end) / kTile * kTile;
            if (end <= bandStart) continue;
            TaskFuncParams p{};
            MP_SetRows(p, bandStart, end);
            MP_AddTask(rotateTileRows<Px, Left>, &p);
            bandStart = end;
        }
        MP_WaitAll();
        // The thin edges the tiles leave: right columns, then the bottom rows.
        const int32_t colEnd = tileColumnsEnd(w);
        for (int32_t y = 0; y < tileRowsEnd; ++y)
            for (int32_t x = colEnd; x < w; ++x) place<Px, Left>(buffer, tmp, w, h, x, y);
        for (int32_t y = tileRowsEnd; y < h; ++y)
            for (int32_t x = 0; x < w; ++x) place<Px, Left>(buffer, tmp, w, h, x, y);

        if (!MP_UI_GetAbort()) {
            job = StackJob{tmp, buffer, w, h, 0};
            runBands(copyRows<Px>, h, threads());
        }
    }
    std::free(tmp);
    addStage(stage, start);
    return 1;
}

}  // namespace

void AddToSRstack(uint16_t* image, uint32_t* stack, int32_t w, int32_t h)
{
    if (!image || !stack) return;
    const double start = MP_TimerStart();
    job = StackJob{image, stack, w, h, 0};
    if (w > 0) runBands(addToStackRows, h, threads());
    const double ms = MP_TimerElapsedMs(start);
    SRStageTime[SR_STAGE_STACKING] += ms;
    MP_Log("%11.4f ms AddToSRstack \r\n", ms);
}

void SRstackToFinalImage(uint16_t* image, const uint32_t* stack, int32_t count, int32_t w, int32_t h)
{
    if (!stack) return;
    const double start = MP_TimerStart();
    job = StackJob{image, const_cast<uint32_t*>(stack), w, h, count < 1 ? 0u : uint32_t(count)};
    if (image && w > 0) runBands(stackToImageRows, h, threads());
    const double ms = MP_TimerElapsedMs(start);
    SRStageTime[SR_STAGE_STACKING] += ms;
    MP_Log("%11.4f ms SRstackToFinalImage \r\n", ms);
}

void MP_SR_MT_ClearImage(uint16_t* image, int32_t w, int32_t h)
{
    if (!image || w <= 0) return;
    job = StackJob{image, nullptr, w, h, 0};
    runBands(clearRows, h, threads());
}

void MP_SR_MT_CopyImage(const uint16_t* src, uint16_t* dst, int32_t w, int32_t h)
{
    if (!src || !dst || w <= 0) return;
    job = StackJob{const_cast<uint16_t*>(src), dst, w, h, 0};
    runBands(copyRows<Px16>, h, threads());
}

void MP_SR_MT_CopyStack(const uint32_t* src, uint32_t* dst, int32_t w, int32_t h)
{
    if (!src || !dst || w <= 0) return;
    job = StackJob{const_cast<uint32_t*>(src), dst, w, h, 0};
    runBands(copyRows<Px32>, h, threads());
}

void MP_SR_MT_MirrorImage(uint16_t* image, int32_t w, int32_t h)
{
    swapTransform(reinterpret_cast<Px16*>(image), w, h, mirrorRows<Px16>, h, SR_STAGE_MIRROR_IMAGES,
                  SR_STAGE_MIRROR_IMAGES);
}

void MP_SR_MT_MirrorStack(uint32_t* stack, int32_t w, int32_t h)
{
    swapTransform(reinterpret_cast<Px32*>(stack), w, h, mirrorRows<Px32>, h, SR_STAGE_MIRROR_IMAGES,
                  SR_STAGE_MIRROR_IMAGES);
}

void MP_SR_MT_FlipImage(uint16_t* image, int32_t w, int32_t h)
{
    swapTransform(reinterpret_cast<Px16*>(image), w, h, flipRows<Px16>, h / 2, SR_STAGE_FLIP_IMAGES,
                  SR_STAGE_FLIP_IMAGES);
}

void MP_SR_MT_FlipStack(uint32_t* stack, int32_t w, int32_t h)
{
    swapTransform(reinterpret_cast<Px32*>(stack), w, h, flipRows<Px32>, h / 2, SR_STAGE_FLIP_IMAGES,
                  SR_STAGE_FLIP_IMAGES);
}

void MP_SR_MT_Rotate180Image(uint16_t* image, int32_t w, int32_t h)
{
    swapTransform(reinterpret_cast<Px16*>(image), w, h, rotate180Rows<Px16>, (h + 1) / 2, SR_STAGE_FLIP_IMAGES,
                  SR_STAGE_MIRROR_IMAGES);
}

void MP_SR_MT_Rotate180Stack(uint32_t* stack, int32_t w, int32_t h)
{
    swapTransform(reinterpret_cast<Px32*>(stack), w, h, rotate180Rows<Px32>, (h + 1) / 2, SR_STAGE_FLIP_IMAGES,
                  SR_STAGE_MIRROR_IMAGES);
}

int32_t MP_SR_RotateLeftImage(uint16_t* image, int32_t w, int32_t h)
{
    return rotateQuarter<Px16, true>(reinterpret_cast<Px16*>(image), w, h, SR_STAGE_ROTATELEFT_IMAGES);
}

int32_t MP_SR_RotateRightImage(uint16_t* image, int32_t w, int32_t h)
{
    return rotateQuarter<Px16, false>(reinterpret_cast<Px16*>(image), w, h, SR_STAGE_ROTATERIGHT_IMAGES);
}

int32_t MP_SR_RotateLeftStack(uint32_t* stack, int32_t w, int32_t h)
{
    return rotateQuarter<Px32, true>(reinterpret_cast<Px32*>(stack), w, h, SR_STAGE_ROTATELEFT_IMAGES);
}

int32_t MP_SR_RotateRightStack(uint32_t* stack, int32_t w, int32_t h)
{
    return rotateQuarter<Px32, false>(reinterpret_cast<Px32*>(stack), w, h, SR_STAGE_ROTATERIGHT_IMAGES);
}
