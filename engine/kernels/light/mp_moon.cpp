// Moon: a disc textured with the moon picture of texture slot 1, shaded like
// a lit ball for the chosen phase and tinted, with a halo lit from the same
// side; the moon image is added to the source.
#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/kernels/light/mp_light.h"
#include "engine/kernels/light/mp_lightjob.h"
#include "engine/kernels/mp_effectframe.h"
#include "engine/kernels/mp_filterunit.h"
#include "engine/kernels/structure/mp_textureframe.h"
#include "engine/mp_buffers.h"
#include "engine/mp_geometry.h"
#include "engine/mp_params.h"
#include "engine/mp_samplers.h"
#include "engine/mp_types.h"
#include "engine/mp_values.h"

namespace {

constexpr float kUnit = 1.5259022e-5f;
constexpr const char* kKey = "MP_calcPixelMoon";

// Rows offsets -box .. box - 1 cut into the packs and tasks of the band
// pass (packs from the picture height); no progress.
void offsetPass(MP_TaskFunc worker, TaskFuncParams tmpl, int32_t box, int32_t height)
{
    const int64_t rows = 2 * int64_t(box);
    if (rows <= 0) return;
    const int32_t tasks = mp_effectframe::TaskCount();
    const int32_t packs = std::max(1, int32_t(float(height) / float(std::max(1, MP_UI_GetThreadCount()) * 64)));
    const int64_t all = int64_t(tasks) * packs;
    int64_t counter = 0;
    for (int32_t p = 0; p < packs; ++p) {
        for (int32_t t = 1; t <= tasks; ++t) {
            const int64_t end = std::min<int64_t>((int64_t(p) * tasks + t) * rows / all, rows);
            if (end <= counter) continue;
            MP_SetRows(tmpl, int32_t(counter - box), int32_t(end - box));
            MP_AddTask(worker, &tmpl);
            counter = end;
        }
        MP_WaitAll();
    }
}

// Columns of the box around cx that land in the picture: all of them
// (wrapped) in panorama mode, else the clipped range.
template <typename Fn>
void forBoxColumns(const MP_LightJob& j, bool panorama, Fn&& fn)
{
    int32_t d0 = -j.box, d1 = j.box;
    if (!panorama) {
        d0 = std::max(d0, -j.cx);
        d1 = std::min(d1, j.width - j.cx);
    }
    for (int32_t dx = d0; dx < d1; ++dx) {
        int32_t x = j.cx + dx;
        if (panorama) {
            x %= j.width;
            if (x < 0) x += j.width;
        }
        fn(dx, x);
    }
}

// Lit side of a ball of radius r at offset (dx, dy): false where unlit.
bool ballShade(const MP_LightJob& j, int32_t dx, int32_t dy, float* t, float* shade)
{
    const float r = j.radius;
    *t = std::sqrt(float(int64_t(dx) * dx + int64_t(dy) * dy)) / r;
    if (!(*t < 1.0f)) return false;
    const float nz = std::sqrt(1.0f - *t);
    const float n[3] = {float(dx) / r, float(dy) / r, nz};
    const float* l = j.lightVec;
    const float dot = n[0] * l[0] + n[1] * l[1] + n[2] * l[2];
    if (!(dot < 0.0f)) return false;
    const float nn = n[0] * n[0] + n[1] * n[1] + n[2] * n[2];
    const float ll = l[0] * l[0] + l[1] * l[1] + l[2] * l[2];
    *shade = (-dot / std::sqrt(nn * ll)) * nz * 0.99f + 0.01f;
    return true;
}

}  // namespace

void MP_MT_DrawMoonDisc(TaskFuncParams task)
{
    const MP_LightJob& j = MP_LightJobOf(task);
    const bool panorama = MP_UI_GetPanoramaMode() != 0;
    const float box = float(j.box);
    const int32_t end = MP_EndRow(task);
    for (int32_t dy = MP_FirstRow(task); dy < end; ++dy) {
        const int32_t y = j.cy + dy;
        if (y < 0 || y >= j.height) continue;
        uint16_t* row = j.destination + int64_t(y) * j.width * 3;
        forBoxColumns(j, panorama, [&](int32_t dx, int32_t x) {
            float t = 0.0f, shade = 0.0f;
            if (!ballShade(j, dx, dy, &t, &shade)) return;
            const MP_Color tex =
                MP_getPixelBilinear8Float(float(j.texW) * (float(dx) / box * 0.5f + 0.5f),
                                          float(j.texH) * (float(dy) / box * 0.5f + 0.5f), j.texW, j.texH, j.texture);
            const float c[3] = {tex.r, tex.g, tex.b};
            uint16_t* px = row + int64_t(x) * 3;
            for (int ch = 0; ch < 3; ++ch) {
                const float v = c[ch] * j.tint[ch] * 65535.0f * shade;
                px[ch] = uint16_t(v < 65535.0f ? int32_t(v) : 65535);
            }
        });
    }
}

void MP_MT_DrawMoonHalo(TaskFuncParams task)
{
    const MP_LightJob& j = MP_LightJobOf(task);
    const bool panorama = MP_UI_GetPanoramaMode() != 0;
    const float fullness = (1.0f - 2.0f * std::fabs(j.phase - 0.5f)) * 1.5f;
    const int32_t end = MP_EndRow(task);
    for (int32_t dy = MP_FirstRow(task); dy < end; ++dy) {
        const int32_t y = j.cy + dy;
        if (y < 0 || y >= j.height) continue;
        uint16_t* row = j.destination + int64_t(y) * j.width * 3;
        forBoxColumns(j, panorama, [&](int32_t dx, int32_t x) {
            float t = 0.0f, shade = 0.0f;
            if (!ballShade(j, dx, dy, &t, &shade)) return;
            const float a = fullness * (1.0f - t) * shade;
            uint16_t* px = row + int64_t(x) * 3;
            for (int ch = 0; ch < 3; ++ch) {
                const float add = a * j.tint[ch] * 65535.0f * 0.75f * j.halo;
                const int64_t v = int64_t(px[ch]) + (add > -1.0e9f && add < 1.0e9f ? int64_t(add) : 0);
                px[ch] = uint16_t(std::clamp<int64_t>(v, 0, 65535));
            }
        });
    }
}

void MP_MT_Moon(TaskFuncParams task)
{
    const MP_LightJob& j = MP_LightJobOf(task);
    const int64_t k16 = int64_t(j.k * 16384.0f);
    const int64_t n = int64_t(j.width) * 3;
    const int32_t end = MP_EndRow(task);
    for (int32_t y = MP_FirstRow(task); y < end; ++y) {
        const uint16_t* s = j.source + y * n;
        const uint16_t* m = j.overlay + y * n;
        uint16_t* d = j.destination + y * n;
        for (int64_t i = 0; i < n; ++i) {
            const int64_t v = ((int64_t(m[i]) + s[i]) * k16 + (16384 - k16) * s[i]) >> 14;
            d[i] = uint16_t(std::clamp<int64_t>(v, 0, 65535));
        }
    }
}

void MP_MT_MoonBlend(TaskFuncParams task)
{
    const Params& p = *MP_GetPtr<const Params>(task, 5);
    const MP_LightJob& j = MP_LightJobOf(task);
    const float k = j.k;
    mp_colorunit::ForEachBandPixel(task, j, [&](const uint16_t* s, uint16_t* d, int32_t x, int32_t y) {
        const uint16_t* m = j.overlay + (int64_t(y) * j.width + x) * 3;
        mp_effectframe::BlendPixel(p, j, 7, x, y, s, d, [&](MP_Color c) {
            const float sc[3] = {c.r, c.g, c.b};
            float out[3];
            for (int ch = 0; ch < 3; ++ch)
                out[ch] = std::min(1.0f, (1.0f - k) * sc[ch] + k * (m[ch] * kUnit + sc[ch]));
            return MP_Color{out[0], out[1], out[2]};
        });
    });
}

int32_t MP_calcPixelMoon(int32_t width, int32_t height, uint16_t* src, uint16_t* dst, int32_t, int32_t,
                         Params* params)
{
    if (src == nullptr || dst == nullptr || params == nullptr) return MP_ZEROPOINTER;
    if (width < 1 || height < 1) return MP_SUCCESS;
    if (mp_filterunit::IsScratchBuffer(src) || mp_filterunit::IsScratchBuffer(dst)) return MP_INVALIDPARAMETER;
    Params& p = *params;
    MP_LightJob& j = MP_LightKernelJob;
    mp_effectframe::ReadLayerRow(p, 6, &j.method, &j.opacity);

    const MP_TextureSlotSet* set = MP_FindTextureSet(kKey);
    MP_SlotTexture tex;
    if (set == nullptr || !MP_ReadTextureSlot(set->base, set->bytesPerTexel, &tex) ||
        set->bytesPerTexel != MP_TEXEL_RGB8)
        return MP_OUTOFMEMORY;
    const size_t bytes = mp_filterunit::PictureBytes(width, height);
    auto* image = static_cast<uint16_t*>(MP_GetScratchBuffer(int64_t(bytes)));
    if (image == nullptr) return MP_OUTOFMEMORY;
    if (MP_PrepareGeometryMasks(width, height, 7, params) == MP_OUTOFMEMORY) return MP_OUTOFMEMORY;
    std::memset(image, 0, bytes);

    const float s = p.previewscalingfactor;
    const float shortSide = float(std::min(width, height));
    const float r = (s > 0.0f ? shortSide * (p.p[0][0] * s) / s : shortSide * p.p[0][0]) * 0.5f + 1.0f;
    const double theta = 2.0 * 3.14159265358979323846 * double(p.p[1][0]);
    j.lightVec[0] = float(2.0 * std::sin(theta));
    j.lightVec[1] = float(-0.4 * std::sin(theta));
    j.lightVec[2] = float(2.0 * std::cos(theta));
    const float c = 2.0f * p.p[3][0];
    if (c < 1.0f) {
        j.tint[0] = 1.0f;
        j.tint[1] = (240.0f * c + 255.0f * (1.0f - c)) / 255.0f;
        j.tint[2] = (96.0f * c + 255.0f * (1.0f - c)) / 255.0f;
    } else {
        const float c1 = c - 1.0f;
        j.tint[0] = 1.0f;
        j.tint[1] = (240.0f * (1.0f - c1) + 96.0f * c1) / 255.0f;
        j.tint[2] = (96.0f * (1.0f - c1) + 32.0f * c1) / 255.0f;
    }
    j.width = width;
    j.height = height;
    j.texture = static_cast<const uint8_t*>(tex.data);
    j.texW = tex.width;
    j.texH = tex.height;
    j.cx = int32_t(float(width) * p.p[5][0]);
    j.cy = int32_t(float(height) * p.p[5][1]);
    j.halo = p.p[4][0];
    j.phase = p.p[1][0];
    j.destination = image;
    const TaskFuncParams tmpl = MP_LightTemplate(params);

    // A box beyond any picture size could not be cut into rows.
    auto boxOf = [](float radius) { return int32_t(std::min(radius + 1.0f, 1.0e9f)); };
    if (r > 0.0f) {
        j.radius = r;
        j.box = boxOf(r);
        offsetPass(MP_MT_DrawMoonDisc, tmpl, j.box, height);
        const float rh = r * (6.0f * p.p[4][0] + 1.0f);
        if (rh > 0.0f) {
            j.radius = rh;
            j.box = boxOf(rh);
            offsetPass(MP_MT_DrawMoonHalo, tmpl, j.box, height);
        }
    }

    j.k = p.p[2][0];
    j.source = src;
    j.destination = dst;
    j.overlay = image;
    const bool blend = mp_effectframe::UseBlendWorker(params, j.method, j.opacity);
    mp_effectframe::BandPass(blend ? MP_MT_MoonBlend : MP_MT_Moon, tmpl, height, mp_colorunit::Progress::Mod8);
    return MP_SUCCESS;
}
