#include "engine/kernels/selective/mp_sp_maps.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

#include "engine/mp_buffers.h"
#include "engine/mp_values.h"

using mp_selpaint::MP_JobContext;
using mp_selpaint::MP_SPJob;

namespace {

constexpr float kUnit = 1.5259022e-5f;

int32_t threads() { return std::max(1, MP_UI_GetThreadCount()); }

struct Widened {
    int32_t X0, Y0, X1, Y1;
};

Widened widen(const MP_SPEffectParams& rec, int32_t x0, int32_t y0, int32_t x1, int32_t y1, int32_t margin)
{
    const int32_t W = int32_t(rec.width), H = int32_t(rec.height);
    const int64_t m = std::max(margin, 0);
    return {int32_t(std::max<int64_t>(x0 - m, 0)), int32_t(std::max<int64_t>(y0 - m, 0)),
            int32_t(std::min<int64_t>(x1 + m, W)), int32_t(std::min<int64_t>(y1 + m, H))};
}

// Colour exponents of a texture slot: neutral 0.5 gives 1 for all three.
void colourExponents(const MP_SPEffectParams& rec, int32_t i, float e[3])
{
    const float g[3] = {(1.0f - rec.texture_gamma_r[i]) * 1.99f + 0.005f,
                        (1.0f - rec.texture_gamma_g[i]) * 1.99f + 0.005f,
                        (1.0f - rec.texture_gamma_b[i]) * 1.99f + 0.005f};
    for (int c = 0; c < 3; ++c) {
        const float others = std::fabs(1.0f - g[(c + 1) % 3]) + std::fabs(1.0f - g[(c + 2) % 3]);
        e[c] = std::clamp(g[c] - others * 0.5f, 0.0f, 4.0f);
    }
}

float phongExponent(const MP_SPEffectParams& rec, int32_t i)
{
    const float ratio = float(int64_t(rec.width) * int64_t(rec.height)) /
                        float(int64_t(rec.mask_width) * int64_t(rec.mask_height) + 1);
    const float spec = rec.texture_specularity[i];
    return (std::pow((spec - 1.0f) / 255.0f, 1.5f) * 255.0f + 1.0f) * ratio * 0.2f + 1.0f;
}

}  // namespace

const uint8_t* MP_SPTextureData(int32_t slot, int32_t* width, int32_t* height)
{
    *width = -1;
    *height = -1;
    const MP_TextureSlot* t = MP_GetTextureSlot(slot);
    // The blends read three bytes per texel; any other layout counts as empty.
    if (!t || !t->data || t->bytesPerPixel != 3 || t->width < 1 || t->height < 1) return nullptr;
    *width = t->width;
    *height = t->height;
    return static_cast<const uint8_t*>(t->data);
}

// ---------------------------------------------------------------- luminance

void MP_MT_CalcSPLuminanceMap(TaskFuncParams task)
{
    const MP_JobContext& job = *MP_GetPtr<const MP_JobContext>(task, 6);
    const int64_t W = job.width;
    for (int32_t y = MP_FirstRow(task); y < MP_EndRow(task); ++y) {
        const uint16_t* src = job.luminanceSource + int64_t(y) * W * 3;
        uint16_t* out = job.scratch + int64_t(y) * W;
        for (int32_t x = job.x0; x < job.x1; ++x) {
            const uint32_t sum = uint32_t(src[x * 3]) + src[x * 3 + 1] + src[x * 3 + 2];
            out[x] = uint16_t((sum * 5461u) >> 14);
        }
    }
}

void MP_CalcSPLuminanceMap(const MP_SPEffectParams* rec, uint16_t* map, int32_t x0, int32_t y0, int32_t x1,
                           int32_t y1, int32_t margin)
{
    if (!rec || !map || !rec->result) return;
    const Widened w = widen(*rec, x0, y0, x1, y1, margin);
    MP_JobContext& job = MP_SPJob;
    job.width = int32_t(rec->width);
    job.luminanceSource = rec->result;
    job.scratch = map;
    job.x0 = w.X0;
    job.x1 = w.X1;
    MP_RunSPBands(MP_MT_CalcSPLuminanceMap, MP_SPTemplate(), w.Y0, w.Y1, 3 * threads());
}

// ---------------------------------------------------------------- gradient

void MP_MT_CalcGradientFromLuminanceMap(TaskFuncParams task)
{
    const MP_JobContext& job = *MP_GetPtr<const MP_JobContext>(task, 6);
    const int32_t W = job.width, H = job.height;
    const uint16_t* L = job.scratch;
    uint16_t* grad = job.scratch + int64_t(W) * H;
    const float scale = job.gradientScale;
    auto at = [&](int32_t x, int32_t y) { return int32_t(L[int64_t(y) * W + x]); };
    auto store = [&](int32_t g) {
        // Arithmetic shift of the scaled slope, then the no-slope offset.
        return uint16_t(((int32_t(float(g) * scale)) >> 4) + 32768);
    };
    for (int32_t y = MP_FirstRow(task); y < MP_EndRow(task); ++y) {
        const int32_t ym = y == 0 ? H - 1 : y - 1;
        const int32_t yp = y == H - 1 ? 0 : y + 1;
        for (int32_t x = job.x0; x < job.x1; ++x) {
            const int32_t xm = x == 0 ? W - 1 : x - 1;
            const int32_t xp = x == W - 1 ? 0 : x + 1;
            const int32_t gx = (at(xp, ym) - at(xm, ym)) + (at(xp, y) - at(xm, y)) + (at(xp, yp) - at(xm, yp));
            const int32_t gy = (at(xm, yp) + at(x, yp) + at(xp, yp)) - (at(xm, ym) + at(x, ym) + at(xp, ym));
            uint16_t* out = grad + 2 * (int64_t(y) * W + x);
            out[0] = store(gx);
            out[1] = store(gy);
        }
    }
}

void MP_CalcGradientFromLuminanceMap(const MP_SPEffectParams* rec, uint16_t* map, int32_t x0, int32_t y0, int32_t x1,
                                     int32_t y1, int32_t margin, float scale)
{
    if (!rec || !map) return;
    const Widened w = widen(*rec, x0, y0, x1, y1, margin);
    MP_JobContext& job = MP_SPJob;
    job.width = int32_t(rec->width);
    job.height = int32_t(rec->height);
    job.scratch = map;
    job.gradientScale = std::isfinite(scale) ? scale : 0.0f;
    job.x0 = w.X0;
    job.x1 = w.X1;
    MP_RunSPBands(MP_MT_CalcGradientFromLuminanceMap, MP_SPTemplate(), w.Y0, w.Y1, threads());
}

// ---------------------------------------------------------------- Phong table

void MP_MT_CalcSPPhongTable(TaskFuncParams task)
{
    const MP_JobContext& job = *MP_GetPtr<const MP_JobContext>(task, 6);
    const float e = phongExponent(*job.record, job.slot);
    float ec[3];
    colourExponents(*job.record, job.slot, ec);
    for (int32_t j = MP_FirstRow(task); j < MP_EndRow(task); ++j) {
        const float b = float(j) * kUnit;
        MP_SharedLUT1[j] = std::pow(b, e) - 0.5f + 1.0f;
        MP_SharedLUT2[j] = std::pow(b, ec[0]);
        MP_SharedLUT3[j] = std::pow(b, ec[1]);
        MP_SharedLUT4[j] = std::pow(b, ec[2]);
    }
}

void MP_CalcSPPhongTable(const MP_SPEffectParams* rec, int32_t i)
{
    if (!rec || i < 0 || i >= MP_SP_TEXTURE_SLOTS) return;
    MP_JobContext& job = MP_SPJob;
    job.record = rec;
    job.slot = i;
    MP_RunSPRangesAll(MP_MT_CalcSPPhongTable, MP_SPTemplate(), 65536, threads());
}

// ---------------------------------------------------------------- UV map

void MP_MT_CalcSPUVMapGrey(TaskFuncParams task)
{
    const MP_JobContext& job = *MP_GetPtr<const MP_JobContext>(task, 6);
    const int64_t tw = job.textureWidth;
    for (int32_t y = MP_FirstRow(task); y < MP_EndRow(task); ++y) {
        const uint8_t* t = job.texture + int64_t(y) * tw * 3;
        uint8_t* uv = job.uvMap + int64_t(y) * tw * 3;
        for (int64_t x = 0; x < tw * 3; x += 3) uv[x + 1] = uint8_t((t[x] + t[x + 1] + t[x + 2]) / 3);
    }
}

namespace {
int32_t reliefRadius(int32_t tw) { return tw < 500 ? 3 : 4; }
}  // namespace

void MP_MT_CalcSPUVMapRelief(TaskFuncParams task)
{
    const MP_JobContext& job = *MP_GetPtr<const MP_JobContext>(task, 6);
    const int32_t tw = job.textureWidth, th = job.textureHeight;
    const int32_t R = reliefRadius(tw), s = tw < 500 ? 4 : 5;
    uint8_t* uv = job.uvMap;
    const int32_t* off = job.columnOffsets;  // entry R + x: wrapped column x, as a byte offset
    int64_t rowOff[9];
    for (int32_t y = MP_FirstRow(task); y < MP_EndRow(task); ++y) {
        uint8_t* out = uv + int64_t(y) * tw * 3;
        if (!off) {
            for (int32_t x = 0; x < tw; ++x) out[x * 3] = out[x * 3 + 2] = 128;
            continue;
        }
        for (int32_t dy = -R; dy <= R; ++dy) {
            const int32_t yy = ((y + dy) % th + th) % th;
            rowOff[dy + R] = int64_t(yy) * tw * 3 + 1;
        }
        for (int32_t x = 0; x < tw; ++x) {
            const int32_t* c = off + R + x;
            int32_t hx = 0, hy = 0;
            for (int32_t dy = -R; dy <= R; ++dy) {
                const uint8_t* row = uv + rowOff[dy + R];
                for (int32_t k = 1; k <= R; ++k) hx += int32_t(row[c[k]]) - int32_t(row[c[-k]]);
                if (dy == 0) continue;
                int32_t sum = 0;
                for (int32_t k = -R; k <= R; ++k) sum += row[c[k]];
                hy += dy > 0 ? sum : -sum;
            }
            out[x * 3] = uint8_t(std::clamp(hx >> s, -127, 127) + 128);
            out[x * 3 + 2] = uint8_t(std::clamp(hy >> s, -127, 127) + 128);
        }
    }
}

uint8_t* MP_CalcSPUVMap(const MP_SPEffectParams* rec, int32_t i)
{
    int32_t tw = -1, th = -1;
    const uint8_t* texture = nullptr;
    if (rec && i >= 0 && i < MP_SP_TEXTURE_SLOTS) texture = MP_SPTextureData(rec->texture_slot[i], &tw, &th);
    if (!texture) return static_cast<uint8_t*>(MP_GetScratchBuffer(0));
    auto* uv = static_cast<uint8_t*>(MP_GetScratchBuffer(int64_t(tw) * th * 3));
    if (!uv) return nullptr;

    MP_JobContext& job = MP_SPJob;
    job.record = rec;
    job.slot = i;
    job.uvMap = uv;
    job.texture = texture;
    job.textureWidth = tw;
    job.textureHeight = th;
    MP_RunSPBands(MP_MT_CalcSPUVMapGrey, MP_SPTemplate(), 0, th, threads());

    // One wrapped column table for all bands; without it the relief is flat.
    const int32_t R = reliefRadius(tw);
    std::vector<int32_t> offsets;
    try {
        offsets.resize(size_t(tw) + 2 * size_t(R));
        for (int32_t k = 0; k < int32_t(offsets.size()); ++k) offsets[k] = (((k - R) % tw + tw) % tw) * 3;
    } catch (const std::bad_alloc&) {
        offsets.clear();
    }
    job.columnOffsets = offsets.empty() ? nullptr : offsets.data();
    MP_RunSPBands(MP_MT_CalcSPUVMapRelief, MP_SPTemplate(), 0, th, threads());
    job.columnOffsets = nullptr;
    return uv;
}
