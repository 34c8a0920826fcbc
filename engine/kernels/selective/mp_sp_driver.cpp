#include "engine/kernels/selective/mp_sp_driver.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>

#include "engine/imaging/mp_blur.h"
#include "engine/kernels/selective/mp_sp_blends.h"
#include "engine/kernels/selective/mp_sp_effects.h"
#include "engine/kernels/selective/mp_sp_lumeffects.h"
#include "engine/kernels/selective/mp_sp_maps.h"
#include "engine/mp_log.h"
#include "engine/mp_values.h"

namespace {

struct Buffers {
    int32_t* cmap = nullptr;
    uint32_t* rmap = nullptr;
    uint16_t* S = nullptr;
    ~Buffers()
    {
        std::free(cmap);
        std::free(rmap);
        std::free(S);
    }
};

// Kernels of pass 4, in the order they run.
constexpr int32_t kLastPassOrder[] = {0, 12, 13, 1, 2, 8, 9, 5, 3, 4, 10, 11, 6};

const char* kernelName(int32_t id)
{
    switch (id) {
    case 0: return "MP_CalcSPEffects_OriginalBlend";
    case 1: return "MP_CalcSPEffects_Expose_Neg";
    case 2: return "MP_CalcSPEffects_Expose";
    case 3: return "MP_CalcSPEffects_ColorIntensity";
    case 4: return "MP_CalcSPEffects_ColorIntensity_Neg";
    case 5: return "MP_CalcSPEffects_ColorShift";
    case 6: return "MP_CalcSPEffects_Sharpen";
    case 8: return "MP_CalcSPEffects_Details";
    case 9: return "MP_CalcSPEffects_Details_Neg";
    case 10: return "MP_CalcSPEffects_Contrast";
    case 11: return "MP_CalcSPEffects_Contrast_Neg";
    case 12: return "MP_CalcSPEffects_Redeyes";
    case 13: return "MP_CalcSPEffects_Beauty";
    default: return "";
    }
}

}  // namespace

MP_Result MP_UI_CalcSPEffects(MP_SPEffectParams* rec, uint32_t passes)
{
    using Tag = MP_SPScratchTag;
    const double total = MP_TimerStart();
    if (!rec || !rec->reference || !rec->source || !rec->result) return MP_ZEROPOINTER;
    // Empty sizes would read mask index -1 and divide by 0 in the window.
    if (int32_t(rec->width) < 1 || int32_t(rec->height) < 1 || int32_t(rec->mask_width) < 1 ||
        int32_t(rec->mask_height) < 1)
        return MP_NORESOLUTION;
    const int32_t W = int32_t(rec->width), H = int32_t(rec->height);
    const int32_t MW = int32_t(rec->mask_width), MH = int32_t(rec->mask_height);

    int32_t active = 0;
    for (int32_t i = 0; i < MP_SP_EFFECT_SLOTS; ++i) active += rec->effect_active[i] == 1;
    for (int32_t i = 0; i < MP_SP_COMPOSITE_SLOTS; ++i) active += rec->composite_active[i] == 1;
    for (int32_t i = 0; i < MP_SP_TEXTURE_SLOTS; ++i) active += rec->texture_active[i] == 1;

    Buffers buf;
    const int64_t plane = int64_t(W) * int64_t(H);
    buf.cmap = static_cast<int32_t*>(std::malloc(size_t(W) * sizeof(int32_t)));
    buf.rmap = static_cast<uint32_t*>(std::malloc(size_t(H) * sizeof(uint32_t)));
    // Cleared: the blurs and the gradient read past the part a map computes.
    buf.S = static_cast<uint16_t*>(std::calloc(size_t(plane) * 3, sizeof(uint16_t)));
    if (!buf.cmap || !buf.rmap || !buf.S) return MP_OUTOFMEMORY;
    int32_t* cmap = buf.cmap;
    uint32_t* rmap = buf.rmap;
    uint16_t* S = buf.S;

    MP_CalcSPColumnMap(W, MW, cmap);
    MP_CalcSPRowMap(H, MH, rmap);
    const MP_SPWorkWindow win = MP_CalcSPWorkWindow(*rec);
    const int32_t x0 = win.x0, y0 = win.y0, x1 = win.x1, y1 = win.y1;

    if (rec->result != rec->source && x1 > x0) {
        const size_t bytes = size_t(x1 - x0) * 3 * sizeof(uint16_t);
        for (int32_t y = y0; y < y1; ++y) {
            const int64_t at = (int64_t(y) * W + x0) * 3;
            std::memmove(rec->result + at, rec->source + at, bytes);
        }
    }

    Tag tag = Tag::None;
    const int32_t longer = std::max(W, H);
    double t = 0.0;

    if (passes & MP_SP_PASS_EFFECTS) {
        if (MP_SPEffectLive(*rec, 7)) {
            t = MP_TimerStart();
            if (tag != Tag::BlurredSource) {
                MP_MT_BlurRGB48BufferKernelSize(longer / 10, 2, W, H, rec->source, S, 6, 6);
                tag = Tag::BlurredSource;
            }
            MP_CalcSPEffects_Blur(rec, 7, x0, y0, x1, y1, cmap, rmap, S);
            MP_Log("%6.2f ms - MP_CalcSPEffects_Blur \r\n", MP_TimerElapsedMs(t));
        }
        if (MP_SPEffectLive(*rec, 14)) {
            t = MP_TimerStart();
            MP_CalcSPEffects_EffectBlend(rec, 14, x0, y0, x1, y1, cmap, rmap);
            MP_Log("%6.2f ms - MP_CalcSPEffects_EffectBlend \r\n", MP_TimerElapsedMs(t));
        }
    }

    if (passes & MP_SP_PASS_COMPOSITES) {
        for (int32_t i = 0; i < MP_SP_COMPOSITE_SLOTS; ++i) {
            if (!MP_SPCompositeLive(*rec, i)) continue;
            t = MP_TimerStart();
            MP_CalcSPCompositeTable(rec, i);
            MP_Log("%6.2f ms - Composite create table \r\n", MP_TimerElapsedMs(t));
            t = MP_TimerStart();
            MP_CalcSPCompositeMask(rec, i, x0, y0, x1, y1, cmap, rmap);
            MP_Log("%6.2f ms - Compositemask: %d - Active: %d - Scale:%f - Scroll H:%f V:%f \r\n",
                   MP_TimerElapsedMs(t), i, rec->composite_active[i], double(rec->composite_zoom[i]),
                   double(rec->composite_scroll_h[i]), double(rec->composite_scroll_v[i]));
        }
    }

    if (passes & MP_SP_PASS_TEXTURES) {
        for (int32_t i = 0; i < MP_SP_TEXTURE_SLOTS; ++i) {
            if (!MP_SPTextureLive(*rec, i)) continue;
            if (tag != Tag::Relief) {
                const int32_t r = longer < 50 ? 0 : int32_t(0.02f * float(longer));
                t = MP_TimerStart();
                MP_CalcSPLuminanceMap(rec, S, x0, y0, x1, y1, r);
                MP_Log("%6.2f ms - MP_CalcSPLuminanceMap \r\n", MP_TimerElapsedMs(t));
                t = MP_TimerStart();
                MP_MT_BlurUnsignedShortBufferKernelSize(r, 2, W, H, S, S, 2, 2);
                MP_Log("%6.2f ms - MP_MT_BlurUnsignedShortBufferKernelSize \r\n", MP_TimerElapsedMs(t));
                const float g = std::clamp(
                    std::pow(float(longer) / float(std::max(MW, MH)), 0.9f), 0.001f, 1.0f);
                t = MP_TimerStart();
                MP_CalcGradientFromLuminanceMap(rec, S, x0, y0, x1, y1, 1, g);
                MP_Log("%6.2f ms - MP_CalcGradientFromLuminanceMap \r\n", MP_TimerElapsedMs(t));
                tag = Tag::Relief;
            }
            t = MP_TimerStart();
            MP_CalcSPPhongTable(rec, i);
            MP_Log("%6.2f ms - Phongtable \r\n", MP_TimerElapsedMs(t));
            t = MP_TimerStart();
            const uint8_t* uv = MP_CalcSPUVMap(rec, i);
            MP_Log("%6.2f ms - Create UV-Map \r\n", MP_TimerElapsedMs(t));
            t = MP_TimerStart();
            MP_CalcSPTextureMask(rec, i, x0, y0, x1, y1, W, H, cmap, rmap, S, uv);
            MP_Log("%6.2f ms - Texturemask: %d - Index:%d - Scale:%f - Phong:%f \r\n", MP_TimerElapsedMs(t), i,
                   rec->texture_slot[i], double(rec->texture_scale[i]), double(rec->texture_specularity[i]));
        }
    }

    if (passes & MP_SP_PASS_EFFECTS) {
        for (const int32_t id : kLastPassOrder) {
            if (!MP_SPEffectLive(*rec, id)) continue;
            t = MP_TimerStart();
            if (id == 6 && tag != Tag::SharpenMap) {
                MP_CalcSPLuminanceMap(rec, S, x0, y0, x1, y1, 1);
                tag = Tag::SharpenMap;
            }
            if (id == 8 || id == 9 || id == 13) {
                const Tag own = id == 8 ? Tag::DetailsMap : id == 9 ? Tag::DetailsNegMap : Tag::BeautyMap;
                if (tag != own) {
                    const int32_t r = std::max(3, int32_t(0.02f * float(longer)));
                    MP_CalcSPLuminanceMap(rec, S, x0, y0, x1, y1, r);
                    MP_MT_BlurUnsignedShortBufferKernelSize(r, 3, W, H, S, S, 2, 2);
                    tag = own;
                }
            }
            switch (id) {
            case 0: MP_CalcSPEffects_OriginalBlend(rec, id, x0, y0, x1, y1, cmap, rmap); break;
            case 12: MP_CalcSPEffects_Redeyes(rec, id, x0, y0, x1, y1, cmap, rmap); break;
            case 5: MP_CalcSPEffects_ColorShift(rec, id, x0, y0, x1, y1, cmap, rmap); break;
            case 1: MP_CalcSPEffects_Expose_Neg(rec, id, x0, y0, x1, y1, cmap, rmap, 0); break;
            case 2: MP_CalcSPEffects_Expose(rec, id, x0, y0, x1, y1, cmap, rmap, 0); break;
            case 3: MP_CalcSPEffects_ColorIntensity(rec, id, x0, y0, x1, y1, cmap, rmap, 0); break;
            case 4: MP_CalcSPEffects_ColorIntensity_Neg(rec, id, x0, y0, x1, y1, cmap, rmap, 0); break;
            case 10: MP_CalcSPEffects_Contrast(rec, id, x0, y0, x1, y1, cmap, rmap, 0); break;
            case 11: MP_CalcSPEffects_Contrast_Neg(rec, id, x0, y0, x1, y1, cmap, rmap, 0); break;
            case 6: MP_CalcSPEffects_Sharpen(rec, id, x0, y0, x1, y1, cmap, rmap, S, 0); break;
            case 8: MP_CalcSPEffects_Details(rec, id, x0, y0, x1, y1, cmap, rmap, S, 0); break;
            case 9: MP_CalcSPEffects_Details_Neg(rec, id, x0, y0, x1, y1, cmap, rmap, S, 0); break;
            case 13: MP_CalcSPEffects_Beauty(rec, id, x0, y0, x1, y1, cmap, rmap, S, 0); break;
            default: break;
            }
            MP_Log("%6.2f ms - %s \r\n", MP_TimerElapsedMs(t), kernelName(id));
        }
    }

    MP_Log("%6.2f ms - MP_UI_CalcSPEffects Full (Active: %d) \r\n", MP_TimerElapsedMs(total), active);
    return MP_SUCCESS;
}
