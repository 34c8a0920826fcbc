#include "engine/kernels/light/mp_strokemarks.h"

#include <atomic>
#include <cstring>

#include "engine/kernels/mp_colorworkers.h"
#include "engine/kernels/mp_effectframe.h"
#include "engine/kernels/mp_filterunit.h"
#include "engine/mp_buffers.h"

namespace {

std::atomic<bool> g_allocFailure{false};

// The blend pass's own record: the mark kernels keep theirs for drawing.
mp_effectframe::MP_KernelJob g_blendJob;

}  // namespace

void MP_SetWeatherAllocFailure(bool fail) { g_allocFailure = fail; }
bool MP_WeatherAllocFails() { return g_allocFailure; }

MP_Result MP_OpenMarkCanvas(int32_t width, int32_t height, const uint16_t* src, uint16_t* dst, bool blend,
                            MP_MarkCanvas* out)
{
    const size_t bytes = mp_filterunit::PictureBytes(width, height);
    out->canvas = dst;
    out->original = nullptr;
    if (src != dst) {
        std::memcpy(dst, src, bytes);
        if (blend) out->original = src;
        return MP_SUCCESS;
    }
    if (!blend) return MP_SUCCESS;
    auto* copy = MP_WeatherAllocFails() ? nullptr : static_cast<uint16_t*>(MP_GetScratchBuffer(int64_t(bytes)));
    if (copy == nullptr) return MP_OUTOFMEMORY;
    std::memcpy(copy, src, bytes);
    out->original = copy;
    return MP_SUCCESS;
}

void MP_BlendStrokeCanvas(const MP_MarkCanvas& canvas, int32_t width, int32_t height, int32_t method, float opacity,
                          Params* params)
{
    if (canvas.original == nullptr) return;
    mp_effectframe::MP_KernelJob& j = g_blendJob;
    j.width = width;
    j.height = height;
    j.source = canvas.original;
    j.effect = canvas.canvas;
    j.destination = canvas.canvas;
    j.method = method;
    j.opacity = opacity;
    mp_effectframe::BandPass(MP_MT_BlendEffectGeometry5, mp_effectframe::MakeTemplate(params, &j), height,
                             mp_effectframe::Progress::Mod8);
}
