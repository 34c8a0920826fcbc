#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "engine/kernels/mp_grain.h"
#include "engine/kernels/mp_grain_blend.h"
#include "engine/mp_buffers.h"
#include "engine/mp_geometry.h"
#include "engine/mp_params.h"
#include "engine/mp_values.h"

using namespace mp_colorunit;

namespace {

constexpr int32_t kLayerRow = 6;
constexpr int32_t kGeometryRow = 7;
constexpr int32_t kLayers = 7;
constexpr int32_t kZeroSum = 7 * 32639;

// State of the running call that the layer and blend workers read.
struct AnalogJob {
    float radius = 1.0f;
    float strength = 0.0f;  // I / 7
    int32_t texW = 0, texH = 0;
    const uint16_t* texture = nullptr;
    uint16_t* grain = nullptr;  // 7 layer values a pixel
    int32_t seeds[kLayers] = {};
    float colour[3] = {1.0f, 1.0f, 1.0f};
};
AnalogJob g_job;

enum class Space { RGB, HSV, HSL };

inline int32_t grainAt(const uint16_t* q, int64_t index)
{
    const uint16_t* v = q + index * kLayers;
    int32_t sum = 0;
    for (int32_t j = 0; j < kLayers; ++j) sum += v[j];
    return sum - kZeroSum;
}

void analogBlend(const TaskFuncParams& task, bool full, Space space)
{
    const auto& job = *MP_GetPtr<const MP_JobContext>(task, 6);
    const uint16_t* q = g_job.grain;
    const int64_t w = job.width;
    if (space == Space::RGB) {
        const int32_t ik[3] = {int32_t(g_job.colour[0] * 16384.0f), int32_t(g_job.colour[1] * 16384.0f),
                               int32_t(g_job.colour[2] * 16384.0f)};
        mp_grain::RGBGrainBand(task, full, kGeometryRow, [&](int32_t x, int32_t y, int32_t n[3]) {
            const int32_t g = grainAt(q, int64_t(y) * w + x);
            for (int c = 0; c < 3; ++c) n[c] = int32_t((int64_t(g) * ik[c]) >> 14);
        });
        return;
    }
    mp_grain::SpaceGrainBand(task, full, space == Space::HSL, kGeometryRow, g_job.colour,
                             [&](int32_t x, int32_t y, float v) {
                                 const float g = float(grainAt(q, int64_t(y) * w + x));
                                 return std::clamp((v + 1.0f) * 0.5f * 4.0f * g / 7.0f * 3.0518509e-05f + v, 0.0f,
                                                   1.0f);
                             });
}

inline int32_t wrapOnce(int32_t v, int32_t n)
{
    if (v < 0) v += n;
    if (v >= n) v -= n;
    return v;
}

int32_t analogGrain(int32_t width, int32_t height, uint16_t* src, uint16_t* dst, Params* params, MP_TaskFunc full,
                    MP_TaskFunc plain)
{
    if (src == nullptr || dst == nullptr || params == nullptr || width <= 0 || height <= 0) return MP_SUCCESS;
    const int32_t slot = MP_ANALOG_GRAIN_FIRST_SLOT + int32_t(params->p[0][0] * 17.0f + 0.05f);
    const float iso = std::min(std::pow(params->p[1][0], 0.5f), 32767.0f);
    const float radius = std::pow(params->p[2][0], 1.5f) * 10.0f * params->previewscalingfactor + 1.0f;
    const int32_t steps = int32_t(params->p[3][0] * 1000.0f) + int32_t(253.0f * iso);
    float colour[3] = {params->p[5][2], params->p[5][3], params->p[5][4]};
    const float largest = std::max({colour[0], colour[1], colour[2]});
    if (largest > 0.0f) {
        for (float& c : colour) c /= largest;
    } else {
        colour[0] = colour[1] = colour[2] = 1.0f;
    }
    const int32_t method = int32_t(params->p[kLayerRow][0]);
    const float opacity = params->p[kLayerRow][1] * 0.01f;

    // Only RGB48 grain pictures are read: 6-byte reads would overrun others.
    const MP_TextureSlot* tex = MP_GetTextureSlot(slot);
    if (tex == nullptr || tex->data == nullptr || tex->bytesPerPixel != 6 || tex->width < 1 || tex->height < 1)
        return MP_OUTOFMEMORY;
    const int32_t texW = tex->width, texH = tex->height;
    // The grain plane takes the scratch block, which must not be a picture.
    if (mp_filterunit::IsScratchBuffer(src) || mp_filterunit::IsScratchBuffer(dst)) return MP_OUTOFMEMORY;
    auto* x16 = static_cast<uint16_t*>(std::malloc(size_t(texW) * size_t(texH) * 2));
    auto* q = static_cast<uint16_t*>(MP_GetScratchBuffer(int64_t(width) * height * kLayers * 2));
    if (x16 == nullptr || q == nullptr ||
        MP_PrepareGeometryMasks(width, height, kGeometryRow, params) == MP_OUTOFMEMORY) {
        std::free(x16);
        return MP_OUTOFMEMORY;
    }
    const TaskFuncParams tmpl = MakeTemplate(params);
    mp_filterunit::TableStep(MP_MT_CalcGrainSplineLUTRow4, tmpl, mp_filterunit::TableTasks::PerThread);
    const auto* pixels = static_cast<const uint16_t*>(tex->data);
    for (int64_t i = 0; i < int64_t(texW) * texH; ++i) x16[i] = pixels[i * 3 + 1];

    MP_SeedGrainGenerator(0);
    for (int32_t j = 0; j < kLayers; ++j) {
        const int32_t hi = MP_Rand() & 0x7FFF;
        const int32_t lo = MP_Rand() & 0x7FFF;
        int32_t seed = (hi << 16) + lo;
        MP_SetRandomSeedIndexed(j, seed);
        for (int32_t k = 0; k < steps; ++k) {
            const int32_t h2 = MP_RandIndexed(j) & 0x7FFF;
            const int32_t l2 = MP_RandIndexed(j) & 0x7FFF;
            seed = (h2 << 16) + l2;
            MP_SetRandomSeedIndexed(j, seed);
        }
        g_job.seeds[j] = seed;
    }
    std::memset(q, 0x7F, size_t(width) * size_t(height) * kLayers * 2);

    g_job.radius = radius;
    g_job.strength = iso / 7.0f;
    g_job.texW = texW;
    g_job.texH = texH;
    g_job.texture = x16;
    g_job.grain = q;
    std::copy(colour, colour + 3, g_job.colour);
    MP_Job.width = width;
    MP_Job.height = height;
    TaskFuncParams t = tmpl;
    for (int32_t j = 0; j < kLayers; ++j) {
        MP_SetPart(t, j, kLayers);
        MP_AddTask(MP_MT_RenderAnalogGrainLayer, &t);
    }
    MP_WaitAll();

    MP_Job.source = src;
    MP_Job.destination = dst;
    MP_Job.method = method;
    MP_Job.opacity = opacity;
    RowPasses(IsEffect(params, method, opacity) ? full : plain, tmpl, height, Progress::Mod8);
    g_job.texture = nullptr;
    g_job.grain = nullptr;
    std::free(x16);
    return MP_SUCCESS;
}

}  // namespace

void MP_MT_RenderAnalogGrainLayer(TaskFuncParams task)
{
    const auto& job = *MP_GetPtr<const MP_JobContext>(task, 6);
    const int32_t layer = MP_PartIndex(task);
    if (layer < 0 || layer >= kLayers || g_job.grain == nullptr || g_job.texture == nullptr) return;
    const int32_t width = job.width, height = job.height;
    const int32_t texW = g_job.texW, texH = g_job.texH;
    const uint16_t* tex = g_job.texture;
    uint16_t* q = g_job.grain;
    float r = g_job.radius;
    for (int32_t j = 0; j <= layer; ++j) r = r * 0.9f + 0.1f;
    const float ks = g_job.strength * 1.5259022e-05f * 32639.0f;
    const float sx = float(texW) * 0.5f / r, sy = float(texH) * 0.5f / r;
    uint32_t s = uint32_t(g_job.seeds[layer]);
    auto draw = [&s] {
        s = s * 214013u + 2531011u;
        return int32_t((s >> 16) & 0x7FFFu) - 16383;
    };
    // Box columns: at most 2r + 2, sized from the radius of this layer.
    std::vector<int32_t> texCol(size_t(2.0f * r + 4.0f)), imgCol(texCol.size());
    for (float gy = -r; gy < float(height) + r; gy += 2.0f * r) {
        for (float gx = -r; gx < float(width) + r; gx += 2.0f * r) {
            const int32_t dx = draw(), dy = draw(), di = draw();
            const float cx = float(dx) * (r * 6.1035156e-05f) + gx;
            const float cy = float(dy) * (r * 6.1035156e-05f) + gy;
            const int32_t w = int32_t(float(di) * ks);
            const int32_t x0 = int32_t(cx - r), x1 = int32_t(cx + r);
            const int32_t y0 = int32_t(cy - r), y1 = int32_t(cy + r);
            const int32_t cols = std::min(int32_t(texCol.size()), x1 - x0 + 1);
            float ux = (cx - float(x0)) * sx + float(texW) * 0.5f;
            int32_t n = 0;
            for (int32_t x = x0; n < cols; ++x, ++n, ux -= sx) {
                texCol[size_t(n)] = std::clamp(int32_t(ux), 0, texW - 1);
                imgCol[size_t(n)] = wrapOnce(x, width);
            }
            float vy = (cy - float(y0)) * sy + float(texH) * 0.5f;
            for (int32_t y = y0; y <= y1; ++y, vy -= sy) {
                const int32_t v = std::clamp(int32_t(vy), 0, texH - 1);
                const int32_t iy = wrapOnce(y, height);
                if (iy < 0 || iy >= height) continue;
                const uint16_t* texRow = tex + int64_t(v) * texW;
                uint16_t* qRow = q + int64_t(iy) * width * kLayers + layer;
                for (int32_t k = 0; k < cols; ++k) {
                    const int32_t ix = imgCol[size_t(k)];
                    if (ix < 0 || ix >= width) continue;
                    const int32_t add = int32_t((int64_t(texRow[texCol[size_t(k)]]) * w) >> 14);
                    uint16_t& cell = qRow[int64_t(ix) * kLayers];
                    cell = uint16_t(uint32_t(cell) + uint32_t(add));
                }
            }
        }
    }
}

void MP_MT_AnalogGrainFull(TaskFuncParams task) { analogBlend(task, true, Space::RGB); }
void MP_MT_AnalogGrainPlain(TaskFuncParams task) { analogBlend(task, false, Space::RGB); }
void MP_MT_AnalogHSVGrainFull(TaskFuncParams task) { analogBlend(task, true, Space::HSV); }
void MP_MT_AnalogHSVGrainPlain(TaskFuncParams task) { analogBlend(task, false, Space::HSV); }
void MP_MT_AnalogHSLGrainFull(TaskFuncParams task) { analogBlend(task, true, Space::HSL); }
void MP_MT_AnalogHSLGrainPlain(TaskFuncParams task) { analogBlend(task, false, Space::HSL); }

int32_t MP_calcPixelAnalogGrain(int32_t width, int32_t height, uint16_t* src, uint16_t* dst, int32_t, int32_t,
                                Params* params)
{
    return analogGrain(width, height, src, dst, params, MP_MT_AnalogGrainFull, MP_MT_AnalogGrainPlain);
}

int32_t MP_calcPixelAnalogHSVGrain(int32_t width, int32_t height, uint16_t* src, uint16_t* dst, int32_t, int32_t,
                                   Params* params)
{
    return analogGrain(width, height, src, dst, params, MP_MT_AnalogHSVGrainFull, MP_MT_AnalogHSVGrainPlain);
}

int32_t MP_calcPixelAnalogHSLGrain(int32_t width, int32_t height, uint16_t* src, uint16_t* dst, int32_t, int32_t,
                                   Params* params)
{
    return analogGrain(width, height, src, dst, params, MP_MT_AnalogHSLGrainFull, MP_MT_AnalogHSLGrainPlain);
}
