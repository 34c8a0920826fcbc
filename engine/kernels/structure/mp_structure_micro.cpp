// Micro structure: fine texture detail added to the HSV value of a pixel,
// chosen by colour (a grey texture for unsaturated pixels, six textures for
// six hue ranges), each texture read at three scales and weighted by the
// pixel's brightness and the local contrast around it.
#include <algorithm>
#include <cmath>

#include "engine/kernels/mp_effectframe.h"
#include "engine/kernels/mp_filterunit.h"
#include "engine/kernels/structure/mp_structure_overlays.h"
#include "engine/kernels/structure/mp_textureframe.h"
#include "engine/mp_buffers.h"
#include "engine/mp_geometry.h"
#include "engine/mp_math.h"
#include "engine/mp_params.h"
#include "engine/mp_samplers.h"
#include "engine/mp_types.h"

namespace {

constexpr float kUnit = 1.5259022e-5f;
constexpr int32_t kChannels = 7;

struct Channel {
    float freq[3];
    float lo, hi;   // hue window, open at both ends (red: below lo or above hi)
    float centre;
};
// Grey first (all hues), then red, yellow, green, cyan, blue, purple.
const Channel kChannelTable[kChannels] = {
    {{1.01f, 0.43f, 2.71f}, 0.0f, 0.0f, 0.0f},     {{0.97f, 0.59f, 2.93f}, 55.0f, 305.0f, 0.0f},
    {{1.07f, 0.53f, 2.77f}, 5.0f, 115.0f, 60.0f},  {{1.03f, 0.47f, 2.63f}, 65.0f, 175.0f, 120.0f},
    {{0.89f, 0.37f, 3.13f}, 125.0f, 235.0f, 180.0f}, {{1.09f, 0.31f, 2.91f}, 185.0f, 295.0f, 240.0f},
    {{1.13f, 0.61f, 3.07f}, 245.0f, 355.0f, 300.0f},
};

struct MicroJob : MP_TextureJob {
    const uint8_t* textures[kChannels] = {};
    float sc = 0.0f;
    float str = 0.0f;
    float weights[kChannels] = {};
};
MicroJob g_job;

const MicroJob& jobOf(const TaskFuncParams& t)
{
    return *static_cast<const MicroJob*>(MP_GetPtr<const mp_colorunit::MP_JobContext>(t, 6));
}

struct Frame {
    float fx, fy, cx, cy;
};

Frame frameOf(const MicroJob& j)
{
    const float s = j.sc / MP_fmin(float(j.width), float(j.height));
    Frame f;
    f.fx = float(j.texW) * s;
    f.fy = float(j.texH) * s;
    f.cx = float(j.width) * 0.5f * f.fx;
    f.cy = float(j.height) * 0.5f * f.fy;
    return f;
}

// Sum of the three scales less three middle greys: 0 for a flat grey texture.
float signal(const MicroJob& j, const Frame& f, int32_t ch, int32_t x, int32_t y)
{
    int32_t n = 0;
    for (float phi : kChannelTable[ch].freq)
        n += MP_getPixelBilinear8GWrapped(float(x) * f.fx * phi - f.cx, float(y) * f.fy * phi - f.cy, j.texW,
                                          j.texH, j.textures[ch]);
    return float(n - 98304);
}

float windowWeight(int32_t ch, float H)
{
    const Channel& c = kChannelTable[ch];
    if (ch == 1) {
        if (H < c.lo) return 1.0f - H / 55.0f;
        if (H > c.hi) return 1.0f - (360.0f - H) / 55.0f;
        return 0.0f;
    }
    if (H > c.lo && H < c.hi) return 1.0f - std::fabs(c.centre - H) / 55.0f;
    return 0.0f;
}

MP_Color microPixel(const MicroJob& j, const Frame& f, const uint16_t* s, int32_t x, int32_t y)
{
    const float R = s[0] * kUnit, G = s[1] * kUnit, B = s[2] * kUnit;
    // Local contrast over the eight neighbours, held inside the picture.
    const float m0 = (R + G + B) * 0.333333f;
    float q = 0.0f;
    for (int32_t dy = -1; dy <= 1; ++dy)
        for (int32_t dx = -1; dx <= 1; ++dx) {
            if (dx == 0 && dy == 0) continue;
            const int32_t nx = std::clamp(x + dx, 0, j.width - 1), ny = std::clamp(y + dy, 0, j.height - 1);
            const uint16_t* n = j.source + (int64_t(ny) * j.width + nx) * 3;
            const float mi = float(int32_t(n[0]) + n[1] + n[2]) * 0.333333f * kUnit;
            q += (mi - m0) * (mi - m0);
        }
    const float sd = std::sqrt(q * 0.125f);
    const float wd = std::sqrt(std::max(0.0f, 1.0f - std::fabs(0.5f - sd) * 2.0f));

    float h = 0.0f, sat = 0.0f, v = 0.0f;
    MP_RGBtoHSV(R, G, B, &h, &sat, &v);
    const float H = h * 360.0f;
    float sum = 0.0f;
    if (wd > 0.0f && v > 0.0f) {
        const float greyWeight = 1.0f - std::sqrt(std::sqrt(std::sqrt(sat)));
        if (greyWeight != 0.0f && j.weights[0] != 0.0f)
            sum += signal(j, f, 0, x, y) * greyWeight * j.str * j.weights[0];
        const float rootSat = std::sqrt(sat);
        for (int32_t ch = 1; ch < kChannels; ++ch) {
            const float a = windowWeight(ch, H);
            // Red alone drops the faint ends of its window; the other hues
            // act up to their window edges.
            if (a <= 0.0f || (ch == 1 && a < 0.001f) || j.weights[ch] == 0.0f) continue;
            sum += signal(j, f, ch, x, y) * a * j.str * j.weights[ch] * rootSat;
        }
    }
    const float D = sum * std::sqrt(v) * wd * kUnit;
    const float v1 = v + D;
    const float k = std::sqrt(std::fabs(v1 - v));
    const float v3 = MP_fclamp((1.0f - k) * v1 + k * v, 0.0f, 1.0f);
    float r = R, g = G, b = B;  // h = 1 writes nothing: the source stays
    MP_HSVtoRGB(H / 360.0f, sat, v3, &r, &g, &b);
    return {std::clamp(r, 0.0f, 1.0f), std::clamp(g, 0.0f, 1.0f), std::clamp(b, 0.0f, 1.0f)};
}

}  // namespace

void MP_MT_AddMicroStructureBlend(TaskFuncParams task)
{
    const Params& p = *MP_GetPtr<const Params>(task, 5);
    const MicroJob& j = jobOf(task);
    const Frame f = frameOf(j);
    mp_colorunit::ForEachBandPixel(task, j, [&](const uint16_t* s, uint16_t* d, int32_t x, int32_t y) {
        mp_effectframe::BlendPixel(p, j, 10, x, y, s, d, [&](MP_Color) { return microPixel(j, f, s, x, y); });
    });
}

void MP_MT_AddMicroStructure(TaskFuncParams task)
{
    const MicroJob& j = jobOf(task);
    const Frame f = frameOf(j);
    mp_colorunit::ForEachBandPixel(task, j, [&](const uint16_t* s, uint16_t* d, int32_t x, int32_t y) {
        mp_effectframe::StorePlain(microPixel(j, f, s, x, y), d);
    });
}

int32_t MP_calcPixelAddMicroStructure(int32_t width, int32_t height, uint16_t* src, uint16_t* dst, int32_t, int32_t,
                                      Params* params)
{
    if (src == nullptr || dst == nullptr || params == nullptr) return MP_ZEROPOINTER;
    if (width < 1 || height < 1) return MP_SUCCESS;
    if (mp_filterunit::IsScratchBuffer(src) || mp_filterunit::IsScratchBuffer(dst)) return MP_INVALIDPARAMETER;
    const Params& p = *params;
    // t held to 0..55: the seven slots stay inside 1000..1061.
    const int32_t first = MP_ChooseTextureSlot(p.p[0][0], 1000, 55);
    MicroJob& j = g_job;
    MP_SlotTexture tex[kChannels];
    for (int32_t ch = 0; ch < kChannels; ++ch) {
        if (!MP_ReadTextureSlot(first + ch, MP_TEXEL_RGB8, &tex[ch])) return MP_OUTOFMEMORY;
        // All seven are read with the first one's size.
        if (tex[ch].width != tex[0].width || tex[ch].height != tex[0].height) return MP_OUTOFMEMORY;
    }
    auto* scratch = static_cast<uint16_t*>(MP_GetScratchBuffer(int64_t(mp_filterunit::PictureBytes(width, height))));
    if (scratch == nullptr) return MP_OUTOFMEMORY;
    if (MP_PrepareGeometryMasks(width, height, 10, params) == MP_OUTOFMEMORY) return MP_OUTOFMEMORY;

    for (int32_t ch = 0; ch < kChannels; ++ch) j.textures[ch] = static_cast<const uint8_t*>(tex[ch].data);
    j.texW = tex[0].width;
    j.texH = tex[0].height;
    j.width = width;
    j.height = height;
    j.source = src;
    j.destination = scratch;
    j.sc = float(MP_imax(width, height)) / 2000.0f;
    j.str = p.p[1][0] > 0.0f ? std::pow(p.p[1][0], 1.5f) * 3.0f : 0.0f;
    const float scale = std::sqrt(std::max(0.0f, p.previewscalingfactor));
    for (int32_t ch = 0; ch < kChannels; ++ch) j.weights[ch] = p.p[ch + 2][0] * 6.0f * scale;
    mp_effectframe::ReadLayerRow(p, 9, &j.method, &j.opacity);
    const bool blend = mp_effectframe::UseBlendWorker(params, j.method, j.opacity);
    mp_effectframe::BandPass(blend ? MP_MT_AddMicroStructureBlend : MP_MT_AddMicroStructure,
                             mp_effectframe::MakeTemplate(params, &j), height, mp_colorunit::Progress::Mod4);
    mp_effectframe::CopyScratch(scratch, dst, width, height, 6, mp_effectframe::CopyBack::Memory);
    return MP_SUCCESS;
}
