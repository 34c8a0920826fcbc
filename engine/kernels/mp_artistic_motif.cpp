// Flag and motif overlays: an 8-bit texture stretched over the picture and
// mixed in (flags), or fitted with its aspect ratio kept and multiplied in
// (motifs).
#include <algorithm>

#include "engine/kernels/mp_artistic_texture.h"
#include "engine/kernels/mp_artisticunit.h"
#include "engine/kernels/structure/mp_textureframe.h"
#include "engine/mp_params.h"
#include "engine/mp_samplers.h"

using namespace mp_colorunit;

namespace {

enum class Overlay { Flag, Motif };

// Values of the running overlay (MP_ArtisticJob.own).
struct OverlayJob {
    const uint8_t* texture = nullptr;
    int32_t tw = 1;
    int32_t th = 1;
    float scale = 1.0f;
    float amount = 0.0f;
    float sx = 1.0f;
    float sy = 1.0f;
};
OverlayJob g_overlay;

template <Overlay Kind>
MP_Color overlayEffect(const MP_KernelJob& job, const OverlayJob& o, MP_Color c, int32_t x, int32_t y)
{
    const float fx = float(x) / float(job.width), fy = float(y) / float(job.height);
    float u, v;
    if (Kind == Overlay::Flag) {
        u = float(x) * (1.0f / float(job.width)) * o.scale * float(o.tw);
        v = float(y) * (1.0f / float(job.height)) * o.scale * float(o.th);
    } else {
        u = ((fx - 0.5f) * o.sx + 0.5f) * float(o.tw);
        v = ((fy - 0.5f) * o.sy + 0.5f) * float(o.th);
    }
    const MP_Color s = MP_getPixelBilinear8FloatWrapped(u, v, o.tw, o.th, o.texture);
    const float a = o.amount, k = 1.0f - a;
    if (Kind == Overlay::Flag) return {k * c.r + a * s.r, k * c.g + a * s.g, k * c.b + a * s.b};
    return {k * c.r + a * (c.r * s.r), k * c.g + a * (c.g * s.g), k * c.b + a * (c.b * s.b)};
}

template <Overlay Kind, bool Finished>
void overlayRows(TaskFuncParams task)
{
    const Params& p = *MP_GetPtr<const Params>(task, 5);
    const MP_KernelJob& job = *MP_GetPtr<const MP_KernelJob>(task, 6);
    const OverlayJob& o = *static_cast<const OverlayJob*>(job.own);
    ForEachBandPixel(task, job, [&](const uint16_t* s, uint16_t* d, int32_t x, int32_t y) {
        const MP_Color c0 = MP_SampleColor(s);
        if (!Finished) {
            MP_StoreColor(d, overlayEffect<Kind>(job, o, c0, x, y));
            return;
        }
        const float g = MaskOpacity(p, x, y, job.width, job.height, 3);
        MP_StoreColor(d, g > 0.0f ? ApplyEffect(c0, overlayEffect<Kind>(job, o, c0, x, y), job.method, job.opacity, g)
                                  : c0);
    });
}

template <Overlay Kind>
int32_t overlay(int32_t width, int32_t height, uint16_t* src, uint16_t* dst, Params* params, int32_t base,
                int32_t count)
{
    if (width <= 0 || height <= 0) return MP_SUCCESS;
    const int32_t slot = MP_ChooseTextureSlot(params->p[0][0], base, count);
    MP_SlotTexture tex;
    if (!MP_ReadTextureSlot(slot, MP_TEXEL_RGB8, &tex)) return -1;
    uint16_t* out = MP_ScratchOutput(width, height);
    if (out == nullptr) return -1;
    MP_FrameCall call;
    if (!MP_BeginFrameCall(MP_ArtisticJob, width, height, src, out, params, 3, call)) return MP_OUTOFMEMORY;

    OverlayJob& o = g_overlay;
    o.texture = static_cast<const uint8_t*>(tex.data);
    o.tw = tex.width;
    o.th = tex.height;
    o.scale = 1.0f;
    o.amount = params->p[1][0];
    const float ia = float(width) / float(height), ta = float(tex.width) / float(tex.height);
    o.sx = ia >= ta ? 1.0f : ia / ta;
    o.sy = ia >= ta ? ta / ia : 1.0f;
    MP_ArtisticJob.own = &o;
    RowPasses(call.effect ? overlayRows<Kind, true> : overlayRows<Kind, false>, call.tmpl, height, Progress::Mod4);
    MP_CopyBackScratch(out, dst, width, height, false);
    return MP_SUCCESS;
}

}  // namespace

int32_t MP_calcPixelFlags(int32_t width, int32_t height, uint16_t* src, uint16_t* dst, int32_t, int32_t,
                          Params* params)
{
    return overlay<Overlay::Flag>(width, height, src, dst, params, MP_FLAG_FIRST_SLOT, 31);
}

int32_t MP_calcPixelMotiv(int32_t width, int32_t height, uint16_t* src, uint16_t* dst, int32_t, int32_t,
                          Params* params)
{
    return overlay<Overlay::Motif>(width, height, src, dst, params, MP_MOTIV_FIRST_SLOT, 9);
}

int32_t MP_calcPixelHWMotiv(int32_t width, int32_t height, uint16_t* src, uint16_t* dst, int32_t, int32_t,
                            Params* params)
{
    return overlay<Overlay::Motif>(width, height, src, dst, params, MP_HWMOTIV_FIRST_SLOT, 17);
}
