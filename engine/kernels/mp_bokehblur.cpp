#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <memory>

#include "engine/kernels/mp_bokeh.h"
#include "engine/kernels/mp_filterunit.h"
#include "engine/kernels/mp_lensframe.h"
#include "engine/imaging/mp_polar.h"
#include "engine/imaging/mp_resize.h"
#include "engine/mp_buffers.h"
#include "engine/mp_geometry.h"
#include "engine/mp_math.h"
#include "engine/mp_params.h"
#include "engine/mp_progress.h"
#include "engine/mp_samplers.h"
#include "engine/mp_values.h"

using mp_bokeh::Job;
using mp_lens::kUnit;

namespace {

constexpr int32_t kGeometryRow = 7;
constexpr int32_t kLayerRow = 6;
constexpr int32_t kMaxTextureWidth = 255;  // columns are kept in bytes

Job g_job;

struct FreeDeleter {
    void operator()(void* p) const { std::free(p); }
};
template <class T>
using Block = std::unique_ptr<T, FreeDeleter>;

template <class T>
Block<T> allocate(size_t bytes)
{
    return Block<T>(static_cast<T*>(std::malloc(std::max<size_t>(bytes, 1))));
}

// Window size from a float: limited so the cast stays defined.
int32_t windowSize(float v) { return int32_t(std::clamp(v, 0.0f, 65536.0f)); }

// Weighted sums of the D x D window whose top-left corner is D / 2 above and
// left of working pixel (x, y).
void gather(const Job& j, int32_t x, int32_t y, int32_t D, float& Q, float& R, float& G, float& B)
{
    Q = R = G = B = 0.0f;
    const int32_t half = D >> 1;
    const int32_t x0 = x - half, y0 = y - half;
    const float rs = float(j.th) * (1.0f / float(D));
    const float cs = float(j.tw) * (1.0f / float(D));
    const int64_t step = std::max<int64_t>(1, int64_t(cs * 65536.0f));
    const int64_t istep = int64_t(2147483648.0 / double(step));
    const int32_t i0 = y0 < 0 ? -y0 : 0;
    const int32_t i1 = y0 + D > j.wh ? j.wh - y0 : D;
    const int32_t c0 = x0 < 0 ? -x0 : 0;
    const int32_t ce = x0 + D > j.ww ? j.ww - x0 : D;
    const int32_t mce = int32_t(float(ce) * cs);
    const int32_t mc0 = int32_t(float(c0) * cs);
    const uint8_t* first = j.shape + size_t(j.th) * size_t(j.tw);
    const uint8_t* last = first + j.tw;
    for (int32_t i = i0; i < i1; ++i) {
        const int32_t tr = std::min(int32_t(float(i) * rs), j.th - 1);
        const int32_t fc = first[tr];
        if (fc >= j.tw) continue;
        const int32_t lc = last[tr];
        int64_t j0, pos;
        if (mc0 < fc) {
            j0 = c0 + ((int64_t(fc - mc0) * istep) >> 15);
            pos = int64_t(int32_t(float(j0) * cs)) << 16;
        } else {
            j0 = c0;
            pos = int64_t(mc0) << 16;
        }
        const int64_t j1 = mce > lc ? ce - ((int64_t(mce - lc) * istep) >> 15) : ce;
        const uint8_t* mask = j.shape + size_t(tr) * size_t(j.tw);
        const float* A = j.plane + int64_t(y0 + i) * j.ww * 4;
        for (int64_t c = j0; c < j1; ++c, pos += step) {
            const int32_t mv = mask[std::min<int64_t>(pos >> 16, j.tw - 1)];
            if (mv == 0) continue;
            const float* a = A + (x0 + c) * 4;
            const float q = float(mv) * a[3];
            Q += q;
            R += q * a[0];
            G += q * a[1];
            B += q * a[2];
        }
    }
}

// Rows r0..r1-1 of `rows` in passes; in each pass B tasks share the rows and
// take every B-th column.
void columnPasses(MP_TaskFunc worker, TaskFuncParams tmpl, int32_t rows)
{
    const int32_t threads = std::max(1, MP_UI_GetThreadCount());
    const int32_t bands = mp_colorunit::BandCount();
    const int32_t passes = std::max(1, int32_t(float(rows) / float(threads * 64)));
    for (int32_t p = 0; p < passes; ++p) {
        const int32_t r0 = std::min(int32_t(float(p) / float(passes) * float(rows)), rows);
        int32_t r1 = std::min(int32_t(float(p + 1) / float(passes) * float(rows)), rows);
        if (p == passes - 1) r1 = rows;
        if (r1 <= r0) continue;
        for (int32_t k = 0; k < bands; ++k) {
            MP_SetRows(tmpl, r0, r1);
            MP_SetPart(tmpl, k, bands);
            MP_AddTask(worker, &tmpl);
        }
        MP_WaitAll();
        MP_ReportKernelProgress(float(r1) / float(rows));
    }
}

template <typename PixelFn>
void forColumns(const TaskFuncParams& task, int32_t width, PixelFn&& pixel)
{
    const int32_t k = MP_PartIndex(task);
    const int32_t B = std::max(1, MP_PartCount(task));
    for (int32_t y = MP_FirstRow(task); y < MP_EndRow(task); ++y)
        for (int32_t x = k; x < width; x += B) pixel(x, y);
}

void prepareBlur(const Params& p, Job& job)
{
    mp_colorunit::MP_Job.exponent = 2.0f * p.p[3][0];
    job.ls = 0.0f;
}

}  // namespace

int32_t MP_BokehSlot(float choice) { return MP_BOKEH_FIRST_SLOT + int32_t(choice * 31.0f + 0.05f); }
int32_t MP_BokehLightSlot(float choice) { return MP_BOKEH_LIGHT_FIRST_SLOT + int32_t(choice * 17.0f + 0.05f); }

int32_t MP_BuildBokehShapeTable(const uint16_t* rotated, uint8_t* table, int32_t tw, int32_t th)
{
    if (rotated == nullptr || table == nullptr) return MP_ZEROPOINTER;
    if (tw < 1 || th < 1 || tw > kMaxTextureWidth || th > tw) return MP_OUTOFMEMORY;
    for (int32_t r = 0; r < th; ++r)
        for (int32_t c = 0; c < tw; ++c)
            table[(th - 1 - r) * tw + (tw - 1 - c)] = uint8_t(rotated[(int64_t(r) * tw + c) * 3 + 1] >> 8);
    for (int32_t tr = 0; tr < th; ++tr) {
        const uint8_t* row = table + tr * tw;
        int32_t fc = tw, lc = 0;
        for (int32_t c = 0; c < tw; ++c)
            if (row[c] >= 9) {
                fc = c;
                break;
            }
        for (int32_t c = tw - 1; c > 0; --c)
            if (row[c] >= 9) {
                lc = c;
                break;
            }
        table[th * tw + tr] = uint8_t(fc);
        table[(th + 1) * tw + tr] = uint8_t(lc);
    }
    return MP_SUCCESS;
}

void MP_MT_CalcBokehWeightPlane(TaskFuncParams task)
{
    const Job& j = *MP_GetPtr<const Job>(task, 6);
    const Params& p = *MP_GetPtr<const Params>(task, 5);
    const int32_t wr = int32_t(p.lumr * 16384.0f), wg = int32_t(p.lumg * 16384.0f), wb = int32_t(p.lumb * 16384.0f);
    for (int32_t y = MP_FirstRow(task); y < MP_EndRow(task); ++y) {
        const uint16_t* s = j.workSource + int64_t(y) * j.ww * 3;
        float* a = j.plane + int64_t(y) * j.ww * 4;
        for (int32_t x = 0; x < j.ww; ++x, s += 3, a += 4) {
            const int32_t l = (int32_t(s[0]) * wr + int32_t(s[1]) * wg + int32_t(s[2]) * wb) >> 14;
            a[0] = float(s[0]);
            a[1] = float(s[1]);
            a[2] = float(s[2]);
            a[3] = MP_SharedFloatLUT[std::clamp(l, 0, 65535)];
        }
    }
}

void MP_MT_BokehGatherFull(TaskFuncParams task)
{
    const Job& j = *MP_GetPtr<const Job>(task, 6);
    const Params& p = *MP_GetPtr<const Params>(task, 5);
    forColumns(task, j.ww, [&](int32_t x, int32_t y) {
        const int64_t i = (int64_t(y) * j.ww + x) * 3;
        const MP_Color o = mp_lens::Unit(j.workSource + i);
        const float g = mp_colorunit::MaskOpacity(p, x, y, j.ww, j.wh, kGeometryRow);
        const int32_t D = windowSize(float(j.tw) * g * g * j.gs) & ~1;
        uint16_t* d = j.workResult + i;
        if (D < 2) {
            mp_lens::Store(d, o);
            return;
        }
        float Q, R, G, B;
        gather(j, x, y, D, Q, R, G, B);
        MP_Color c = o;
        if (Q > 0.0f) {
            const float f = kUnit / Q;
            c = {R * f, G * f, B * f};
        }
        if (g < 1.0f) c = {g * c.r + (1.0f - g) * o.r, g * c.g + (1.0f - g) * o.g, g * c.b + (1.0f - g) * o.b};
        mp_lens::Store(d, c);
    });
}

void MP_MT_BokehGatherPlain(TaskFuncParams task)
{
    const Job& j = *MP_GetPtr<const Job>(task, 6);
    const int32_t D = windowSize(float(j.tw) * j.gs);
    forColumns(task, j.ww, [&](int32_t x, int32_t y) {
        const int64_t i = (int64_t(y) * j.ww + x) * 3;
        const uint16_t* s = j.workSource + i;
        uint16_t* d = j.workResult + i;
        float Q = 0.0f, R = 0.0f, G = 0.0f, B = 0.0f;
        if (D > 0) gather(j, x, y, D, Q, R, G, B);
        if (!(Q > 0.0f)) {
            d[0] = s[0];
            d[1] = s[1];
            d[2] = s[2];
            return;
        }
        d[0] = uint16_t(int32_t(std::clamp(R / Q, 0.0f, 65535.0f)));
        d[1] = uint16_t(int32_t(std::clamp(G / Q, 0.0f, 65535.0f)));
        d[2] = uint16_t(int32_t(std::clamp(B / Q, 0.0f, 65535.0f)));
    });
}

void MP_MT_BokehBlurFinal(TaskFuncParams task)
{
    const Job& j = *MP_GetPtr<const Job>(task, 6);
    const Params& p = *MP_GetPtr<const Params>(task, 5);
    const float fx = float(j.ww) / float(j.width);
    forColumns(task, j.width, [&](int32_t x, int32_t y) {
        const int64_t i = (int64_t(y) * j.width + x) * 3;
        const MP_Color o = mp_lens::Unit(j.source + i);
        uint16_t* d = j.destination + i;
        const float g = mp_colorunit::MaskOpacity(p, x, y, j.width, j.height, kGeometryRow);
        if (!(g > 0.0f)) {
            mp_lens::Store(d, o);
            return;
        }
        const MP_Color b =
            MP_getPixelBilinearFloat(float(x) * fx, float(y) * float(j.wh) / float(j.height), j.ww, j.wh, j.workResult);
        const float grey = (b.r + b.g + b.b) * 0.3333f * j.sat;
        const float k = 1.0f - j.sat;
        MP_Color e{k * b.r + grey, k * b.g + grey, k * b.b + grey};
        e = {e.r * g + (1.0f - g) * o.r, e.g * g + (1.0f - g) * o.g, e.b * g + (1.0f - g) * o.b};
        mp_lens::Store(d, mp_colorunit::ApplyEffect(o, e, j.method, j.opacity, g));
    });
}

namespace mp_bokeh {

int32_t Run(int32_t width, int32_t height, const uint16_t* src, uint16_t* dst, Params* params,
            const Variant& variant, void (*prepare)(const Params&, Job&))
{
    if (src == nullptr || dst == nullptr || params == nullptr) return MP_ZEROPOINTER;
    if (width <= 0 || height <= 0) return MP_SUCCESS;
    if (mp_filterunit::IsScratchBuffer(src) || mp_filterunit::IsScratchBuffer(dst)) return MP_INVALIDPARAMETER;
    const Params& p = *params;
    const float size = p.p[1][0] * p.previewscalingfactor * 5.0f;
    const float ra = (1.0f - p.p[2][0]) - 0.0166f;
    const float scale = MP_fclamp(p.p[5][0] * 0.2f + 0.3f, 0.01f, 1.0f);
    const int32_t ww = int32_t(float(width) * scale), wh = int32_t(float(height) * scale);

    const int32_t tw = MP_GetTextureSlotWidth(variant.slot), th = MP_GetTextureSlotHeight(variant.slot);
    const auto* texture = static_cast<const uint16_t*>(MP_GetTextureSlotData(variant.slot));
    // An empty slot, a texture the shape table cannot describe, or a working
    // picture of no pixels.
    if (texture == nullptr || tw < 1 || th < 1 || tw > kMaxTextureWidth || th > tw) return MP_OUTOFMEMORY;
    if (ww < 1 || wh < 1) return MP_OUTOFMEMORY;

    auto rotated = allocate<uint16_t>(size_t(tw) * size_t(th) * 6);
    auto shape = allocate<uint8_t>(size_t(th + 2) * size_t(tw));
    auto workSource = allocate<uint16_t>(mp_filterunit::PictureBytes(ww, wh));
    auto workResult = allocate<uint16_t>(mp_filterunit::PictureBytes(ww, wh));
    if (!rotated || !shape || !workSource || !workResult) return MP_OUTOFMEMORY;
    auto* plane = static_cast<float*>(MP_GetScratchBuffer(int64_t(ww) * int64_t(wh) * 16));
    if (plane == nullptr) return MP_OUTOFMEMORY;

    const int32_t rc = MP_MT_RotateTwirlRGB48(tw, th, texture, rotated.get(), ra, 0.0f, 0.0f, 0.5f, 0.5f, 0);
    if (rc == MP_ABORTED) return MP_SUCCESS;  // nothing written; the caller discards the result
    if (rc != MP_SUCCESS) return MP_OUTOFMEMORY;
    MP_BuildBokehShapeTable(rotated.get(), shape.get(), tw, th);
    MP_ResizeRGB48(float(ww), float(wh), float(ww), float(width), float(height), 0.0f, 0.0f, float(width),
                   float(height), src, workSource.get());

    Job& job = g_job;
    job = Job{};
    prepare(p, job);
    mp_filterunit::TableStep(variant.table, mp_colorunit::MakeTemplate(params), mp_filterunit::TableTasks::PerThread);

    // The working picture gets shapes of its own size; the row is put back
    // for the full size afterwards.
    float row[MP_MAX_PARAMETERSETS];
    std::memcpy(row, params->p[kGeometryRow], sizeof row);
    if (MP_PrepareGeometryMasks(ww, wh, kGeometryRow, params) == MP_OUTOFMEMORY) {
        std::memcpy(params->p[kGeometryRow], row, sizeof row);
        return MP_OUTOFMEMORY;
    }

    job.width = width;
    job.height = height;
    job.ww = ww;
    job.wh = wh;
    job.tw = tw;
    job.th = th;
    job.gs = scale * size;
    job.sat = (1.0f - p.p[4][0]) * 2.0f - 1.0f;
    job.method = int32_t(p.p[kLayerRow][0]);
    job.opacity = p.p[kLayerRow][1] * 0.01f;
    job.shape = shape.get();
    job.plane = plane;
    job.workSource = workSource.get();
    job.workResult = workResult.get();
    job.source = src;
    job.destination = dst;
    TaskFuncParams tmpl{};
    MP_SetPtr(tmpl, 5, params);
    MP_SetPtr(tmpl, 6, &job);
    mp_colorunit::SingleRowPass(MP_MT_CalcBokehWeightPlane, tmpl, wh, mp_colorunit::BandCount());

    const bool fullGather =
        variant.gatherPlain == nullptr || mp_colorunit::IsEffect(params, job.method, job.opacity);
    columnPasses(fullGather ? MP_MT_BokehGatherFull : variant.gatherPlain, tmpl, wh);

    std::memcpy(params->p[kGeometryRow], row, sizeof row);
    if (MP_PrepareGeometryMasks(width, height, kGeometryRow, params) == MP_OUTOFMEMORY) return MP_OUTOFMEMORY;
    const bool fullFinal = variant.finalPlain == nullptr || mp_colorunit::IsEffect(params, job.method, job.opacity);
    columnPasses(fullFinal ? variant.finalFull : variant.finalPlain, tmpl, height);
    return MP_SUCCESS;
}

}  // namespace mp_bokeh

int32_t MP_calcPixelBokehBlur(int32_t width, int32_t height, uint16_t* src, uint16_t* dst, int32_t, int32_t,
                              Params* params)
{
    const int32_t slot = params != nullptr ? MP_BokehSlot(params->p[0][0]) : 0;
    const mp_bokeh::Variant v{slot, MP_MT_FillBokehWeightLUT, nullptr, MP_MT_BokehBlurFinal, nullptr};
    return mp_bokeh::Run(width, height, src, dst, params, v, prepareBlur);
}
