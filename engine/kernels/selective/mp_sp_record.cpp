#include "engine/kernels/selective/mp_sp_record.h"

#include <algorithm>

namespace mp_selpaint {
MP_JobContext MP_SPJob;
}

bool MP_SPEffectLive(const MP_SPEffectParams& rec, int32_t slot)
{
    if (slot < 0 || slot >= MP_SP_EFFECT_SLOTS) return false;
    return rec.effect_mask[slot] && rec.effect_active[slot] == 1 && rec.effect_strength[slot] > 0.0f;
}

bool MP_SPCompositeLive(const MP_SPEffectParams& rec, int32_t slot)
{
    if (slot < 0 || slot >= MP_SP_COMPOSITE_SLOTS) return false;
    return rec.composite_mask[slot] && rec.composite_image[slot] && rec.composite_active[slot] == 1 &&
           rec.composite_strength[slot] > 0.0f;
}

bool MP_SPTextureLive(const MP_SPEffectParams& rec, int32_t slot)
{
    if (slot < 0 || slot >= MP_SP_TEXTURE_SLOTS) return false;
    return rec.texture_mask[slot] && rec.texture_active[slot] == 1 && rec.texture_strength[slot] > 0.0f &&
           rec.texture_slot[slot] >= 0 && rec.texture_slot[slot] <= 1279;
}

void MP_CalcSPColumnMap(int32_t width, int32_t maskWidth, int32_t* map)
{
    if (!map || width < 1 || maskWidth < 1) return;
    for (int32_t x = 0; x < width; ++x) {
        const int32_t m = int32_t(float(maskWidth) * float(x) / float(width));
        map[x] = std::clamp(m, 0, maskWidth - 1);
    }
}

void MP_CalcSPRowMap(int32_t height, int32_t maskHeight, uint32_t* map)
{
    if (!map || height < 1 || maskHeight < 1) return;
    for (int32_t y = 0; y < height; ++y) {
        const int32_t m = int32_t(float(maskHeight) * float(y) / float(height));
        map[y] = uint32_t(std::clamp(m, 0, maskHeight - 1));
    }
}

namespace {
int32_t clampTo(float v, int32_t m)
{
    // NaN and negatives go to 0; huge values to m.
    if (!(v > 0.0f)) return 0;
    if (v >= float(m)) return m;
    return std::min(int32_t(v), m);
}
}  // namespace

MP_SPWorkWindow MP_CalcSPWorkWindow(const MP_SPEffectParams& rec)
{
    const int32_t MW = int32_t(rec.mask_width), MH = int32_t(rec.mask_height);
    const int32_t W = int32_t(rec.width), H = int32_t(rec.height);
    int32_t x0m = 0, x1m = MW, y0m = 0, y1m = MH;
    if (rec.x >= 0 && rec.y >= 0) {
        const float rf = rec.brush_size * 707.0f;
        const int32_t r = (rf > 0.0f && rf < 1.0e9f) ? int32_t(rf) : 0;
        // 64-bit sums: a far-off centre plus the radius must not wrap.
        auto c = [](int64_t v, int32_t m) { return int32_t(v < 0 ? 0 : std::min<int64_t>(v, m)); };
        x0m = c(int64_t(rec.x) - r, MW);
        x1m = c(int64_t(rec.x) + r, MW);
        y0m = c(int64_t(rec.y) - r, MH);
        y1m = c(int64_t(rec.y) + r, MH);
    }
    if (MW < 1 || MH < 1) return {0, 0, 0, 0};
    return {clampTo(float(x0m) / float(MW) * float(W), W), clampTo(float(y0m) / float(MH) * float(H), H),
            clampTo(float(x1m) / float(MW) * float(W), W), clampTo(float(y1m) / float(MH) * float(H), H)};
}

int32_t MP_RunSPBands(MP_TaskFunc worker, TaskFuncParams tmpl, int32_t y0, int32_t y1, int32_t n)
{
    int32_t queued = 0;
    if (y1 > y0 && n > 0) {
        int32_t start = y0;
        for (int32_t b = 1; b <= n; ++b) {
            const int32_t end = std::min(int32_t(float(b) * float(y1 - y0) / float(n) + float(y0)), y1);
            if (end > start) {
                MP_SetRows(tmpl, start, end);
                MP_AddTask(worker, &tmpl);
                ++queued;
                start = end;
            }
        }
    }
    MP_WaitAll();
    return queued;
}

void MP_RunSPRangesAll(MP_TaskFunc worker, TaskFuncParams tmpl, int32_t count, int32_t parts)
{
    int32_t start = 0;
    for (int32_t k = 1; k <= parts; ++k) {
        const int32_t end = std::min(count, int32_t(float(k) * float(count) / float(parts)));
        MP_SetRows(tmpl, start, std::max(start, end));
        MP_AddTask(worker, &tmpl);
        start = std::max(start, end);
    }
    MP_WaitAll();
}

TaskFuncParams MP_SPTemplate()
{
    TaskFuncParams t{};
    MP_SetPtr(t, 6, &mp_selpaint::MP_SPJob);
    return t;
}
