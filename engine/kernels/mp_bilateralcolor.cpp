// Veiling glare, local contour, colour contrast and colour clouds: the
// local-contrast neighbourhood (distance and luminance-range weights over
// the disc) applied to the source colours directly.
#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "engine/kernels/mp_edgeaware.h"
#include "engine/kernels/mp_edgeaware_frame.h"
#include "engine/mp_geometry.h"
#include "engine/mp_types.h"
#include "engine/mp_values.h"

using namespace mp_edgeaware;

namespace {

constexpr int32_t kLayerRow = 3;
constexpr int32_t kGeometryRow = 4;

enum class Op { VeilingGlare, LocalContour, ColorContrast, ColorClouds };

template <bool Full, Op K>
void colourWorker(TaskFuncParams task)
{
    const MP_JobContext& job = *MP_GetPtr<const MP_JobContext>(task, 6);
    const Params& p = *MP_GetPtr<const Params>(task, 5);
    const EdgeJob& e = EdgeOf(task);
    const int32_t w = job.width;
    const uint16_t* L16 = job.luminance;
    const uint16_t* source = job.source;
    const float k = job.strength;
    const float c = kUnit;
    const float* signedRange = (K == Op::ColorContrast ? MP_SharedFloatLUT : MP_SharedFloatLUT2) + 65536;
    ForBandRows(task, e, [&]<bool Inner>(int32_t x, int32_t y) {
        const size_t i = size_t(y) * size_t(w) + size_t(x);
        const uint16_t* sp = source + i * 3;
        uint16_t* d = job.destination + i * 3;
        const uint16_t s0[3] = {sp[0], sp[1], sp[2]};  // LocalContour may write over its source
        const MP_Color on = ColorOf(s0);
        float g = 1.0f;
        if constexpr (Full) {
            g = mp_colorunit::MaskOpacity(p, x, y, w, job.height, kGeometryRow);
            if (g <= 0.0f) {
                StoreSource(d, on);
                return;
            }
        }
        const int32_t L0 = L16[i];
        float sumW = 0.0f, sumL = 0.0f, sumA = 0.0f, sum[3] = {0.0f, 0.0f, 0.0f};
        MP_WalkWindow<Inner>(e.shape, x, y, [&](int64_t n, float kw) {
            const int32_t L = L16[n];
            float wt;
            if constexpr (K == Op::ColorClouds) {
                const int32_t dl = std::abs(L0 - L);
                wt = MP_SharedFloatLUT3[dl] * kw;
                sumA += wt * float(dl);
            } else {
                wt = signedRange[L - L0] * kw;
            }
            sumW += wt;
            if constexpr (K == Op::LocalContour) {
                sumL += wt * float(L);
            } else {
                const uint16_t* cs = source + n * 3;
                sum[0] += wt * float(cs[0]);
                sum[1] += wt * float(cs[1]);
                sum[2] += wt * float(cs[2]);
            }
        });
        if (!(sumW > 0.0f)) return Keep<Full>(d, s0, on);
        const float S = MP_SplineLUT[L0];
        const float oc[3] = {on.r, on.g, on.b};
        const float L0n = float(L0) * c;
        float ec[3];  // the effect on 0..1 (full) or the stored 16-bit value (plain)
        if constexpr (K == Op::VeilingGlare) {
            for (int ch = 0; ch < 3; ++ch) {
                if constexpr (Full) {
                    const float m = sum[ch] / sumW * c;
                    const float v = MP_SharedFloatLUT[Index16(std::fabs(m - oc[ch]) * 65535.0f)];
                    float n = m > oc[ch] ? oc[ch] - v : v + oc[ch];
                    n = std::clamp((1.0f - k) * oc[ch] + k * n, 0.0f, 1.0f);
                    ec[ch] = S * n + (1.0f - S) * oc[ch];
                } else {
                    const float o16 = float(s0[ch]);
                    const float m = sum[ch] * (1.0f / sumW);
                    float n = m > o16 ? o16 - MP_SharedFloatLUT[Index16(m - o16)] * 65535.0f
                                      : MP_SharedFloatLUT[Index16(o16 - m)] * 65535.0f + o16;
                    n = std::clamp((1.0f - k) * o16 + k * n, 0.0f, 65535.0f);
                    ec[ch] = S * n + (1.0f - S) * o16;
                }
            }
        } else if constexpr (K == Op::LocalContour) {
            float a = std::fabs(L0n - sumL * c / sumW) * (20.0f * k);
            a = 1.0f - (1.0f - a);
            for (int ch = 0; ch < 3; ++ch) {
                const float n = std::clamp(a * oc[ch] * oc[ch] + oc[ch], 0.0f, 1.0f);
                ec[ch] = n * S + (1.0f - S) * oc[ch];
                if constexpr (!Full) ec[ch] *= 65535.0f;
            }
        } else if constexpr (K == Op::ColorContrast) {
            const float inv = 1.0f / sumW * c;
            for (int ch = 0; ch < 3; ++ch) {
                const float m = sum[ch] * inv;
                const float dd = oc[ch] - m;
                float a = m * (k / 7.0f) + (1.0f - k / 7.0f) * L0n;
                if (dd < 0.0f)
                    a -= MP_SharedFloatLUT2[uint16_t(int32_t(dd * -65535.0f))];
                else
                    a += MP_SharedFloatLUT2[uint16_t(int32_t(dd * 65535.0f))];
                const float ev = std::clamp(a * oc[ch] * (1.0f / (L0n + 0.001f)), 0.0f, 1.0f);
                if constexpr (Full)
                    ec[ch] = S * ev + (1.0f - S) * oc[ch];
                else
                    ec[ch] = (65535.0f - 65535.0f * S) * oc[ch] + ev * 65535.0f * S;
            }
        } else {
            const float q = 1.0f / sumW;
            if constexpr (Full) {
                const float det = std::min(sumA * q * c * 32.0f * 65535.0f, 65535.0f);
                const float D = MP_SharedFloatLUT[Index16(det)];
                for (int ch = 0; ch < 3; ++ch) ec[ch] = oc[ch] * D + sum[ch] * q * c * (1.0f - D);
                const float lumE = ec[1] * e.lum[1] + ec[0] * e.lum[0] + ec[2] * e.lum[2] + 0.001f;
                for (int ch = 0; ch < 3; ++ch) {
                    const float v = std::min(ec[ch] * L0n / lumE, 1.0f);
                    ec[ch] = S * v + (1.0f - S) * oc[ch];
                }
            } else {
                const float det = std::min(sumA * q * 32.0f, 65535.0f);
                const float D = MP_SharedFloatLUT[Index16(det)];
                for (int ch = 0; ch < 3; ++ch) ec[ch] = float(s0[ch]) * D + sum[ch] * q * (1.0f - D);
                const float lumE = ec[1] * e.lum[1] + ec[0] * e.lum[0] + ec[2] * e.lum[2] + 0.001f;
                const float f = float(L0) / lumE * S;
                for (int ch = 0; ch < 3; ++ch) ec[ch] = std::min((1.0f - S) * float(s0[ch]) + f * ec[ch], 65535.0f);
            }
        }
        if constexpr (Full) {
            StoreFull(d, on, {ec[0], ec[1], ec[2]}, job.method, job.opacity, g);
        } else {
            for (int ch = 0; ch < 3; ++ch) d[ch] = Store16(ec[ch]);
        }
    });
}

struct Setup {
    Op op;
    float strength;
    MP_TaskFunc tables;
    MP_TaskFunc full, plain;
};

int32_t runColour(int32_t width, int32_t height, uint16_t* src, uint16_t* dst, Params* params, const Setup& su)
{
    if (const int32_t rc = CheckCall(width, height, src, dst, params); rc != kGo) return rc;
    const Params& p = *params;
    // Plain names, not a structured binding: the lambda below captures them.
    const SparseSize sparse =
        SparseRadius(p.p[0][0] * 500.0f * p.previewscalingfactor * p.unit_kernel_multiplier, p);
    const int32_t r = sparse.radius, step = sparse.step;
    const float gs = 65535.0f / (2.0f * float(r) * float(r));
    const int32_t method = int32_t(p.p[kLayerRow][0]);
    const float opacity = p.p[kLayerRow][1] * 0.01f;
    const bool direct = su.op == Op::LocalContour;  // reads neighbours only through the plane

    CallBlocks blocks;
    uint16_t* plane = nullptr;
    uint16_t* result = dst;
    if (direct) {
        plane = static_cast<uint16_t*>(MP_GetScratchBuffer(int64_t(mp_filterunit::PlaneBytes(width, height))));
        if (plane == nullptr) return MP_OUTOFMEMORY;
    } else {
        const bool own = blocks.get(width, height, true);
        result = static_cast<uint16_t*>(MP_GetScratchBuffer(int64_t(mp_filterunit::PictureBytes(width, height))));
        if (!own || result == nullptr) return MP_OUTOFMEMORY;
        plane = blocks.plane.get();
    }
    if (MP_PrepareGeometryMasks(width, height, kGeometryRow, params) == MP_OUTOFMEMORY) return MP_OUTOFMEMORY;

    const bool clouds = su.op == Op::ColorClouds;
    const auto tasks = clouds ? mp_filterunit::TableTasks::UpTo16 : mp_filterunit::TableTasks::PerThread;
    EdgeJob& e = SharedEdgeJob();
    const TaskFuncParams tmpl = mp_colorunit::MakeTemplate(params);
    auto rowsAndTables = [&] {
        PrepareDisc(e, p, width, height, r, step, gs, mp_filterunit::TableTaskCount(tasks));
        MP_Job.strength = su.strength;
        mp_filterunit::TableStep(su.tables, tmpl, tasks);
    };
    if (su.op == Op::ColorContrast) {
        rowsAndTables();
        LuminancePass(src, plane, width, height, params);
    } else {
        LuminancePass(src, plane, width, height, params);
        rowsAndTables();
    }

    SetFinalJob(e, width, height, src, result, plane, method, opacity, direct ? nullptr : blocks.rowsDone.get());
    MP_Job.strength = su.strength;
    mp_colorunit::RowPasses(UseFull(params, method, opacity) ? su.full : su.plain, tmpl, height,
                            mp_colorunit::Progress::EveryPass);
    if (!direct) CopyDoneRows(result, dst, width, height, blocks.rowsDone.get());
    MP_Job.own = nullptr;
    return MP_SUCCESS;
}

inline float rangeWeight(int32_t i) { return 1.0f / (float(i) * kUnit + 0.010000001f); }

}  // namespace

void MP_MT_CalcVeilingGlareLUTs(TaskFuncParams task)
{
    SplineRow(task, 2);
    const float k = MP_GetPtr<const MP_JobContext>(task, 6)->strength;
    int32_t first, end;
    TableRange(task, first, end);
    for (int32_t i = first; i < end; ++i) MP_SharedFloatLUT[i] = std::pow(float(i) * kUnit, 1.0f - k * 0.5f);
    FillSigned(MP_SharedFloatLUT2, first, end, rangeWeight);
}

void MP_MT_CalcLocalContourLUTs(TaskFuncParams task)
{
    SplineRow(task, 2);
    int32_t first, end;
    TableRange(task, first, end);
    FillSigned(MP_SharedFloatLUT2, first, end, rangeWeight);
}

void MP_MT_CalcColorContrastLUTs(TaskFuncParams task)
{
    SplineRow(task, 2);
    const float k = MP_GetPtr<const MP_JobContext>(task, 6)->strength;
    int32_t first, end;
    TableRange(task, first, end);
    FillSigned(MP_SharedFloatLUT, first, end, rangeWeight);
    for (int32_t i = first; i < end; ++i) {
        const float v = float(i) * kUnit;
        MP_SharedFloatLUT2[i] = k * std::pow(v, float(i) * 4.0f * kUnit + 1.0f);
    }
}

void MP_MT_CalcColorCloudsLUTs(TaskFuncParams task)
{
    SplineRow(task, 2);
    const float k = MP_GetPtr<const MP_JobContext>(task, 6)->strength;
    int32_t first, end;
    TableRange(task, first, end);
    for (int32_t i = first; i < end; ++i) {
        const float v = std::pow(float(i) * kUnit, 0.05f + 1.95f * k);
        MP_SharedFloatLUT[i] = v * v;
        MP_SharedFloatLUT3[i] = rangeWeight(i);
    }
}

void MP_MT_VeilingGlareFull(TaskFuncParams task) { colourWorker<true, Op::VeilingGlare>(task); }
void MP_MT_VeilingGlarePlain(TaskFuncParams task) { colourWorker<false, Op::VeilingGlare>(task); }
void MP_MT_LocalContourFull(TaskFuncParams task) { colourWorker<true, Op::LocalContour>(task); }
void MP_MT_LocalContourPlain(TaskFuncParams task) { colourWorker<false, Op::LocalContour>(task); }
void MP_MT_ColorContrastFull(TaskFuncParams task) { colourWorker<true, Op::ColorContrast>(task); }
void MP_MT_ColorContrastPlain(TaskFuncParams task) { colourWorker<false, Op::ColorContrast>(task); }
void MP_MT_ColorCloudsFull(TaskFuncParams task) { colourWorker<true, Op::ColorClouds>(task); }
void MP_MT_ColorCloudsPlain(TaskFuncParams task) { colourWorker<false, Op::ColorClouds>(task); }

int32_t MP_calcPixelVeilingGlare(int32_t width, int32_t height, uint16_t* src, uint16_t* dst, int32_t, int32_t,
                                 Params* params)
{
    if (params == nullptr) return MP_ZEROPOINTER;
    return runColour(width, height, src, dst, params,
                     {Op::VeilingGlare, params->p[1][0], MP_MT_CalcVeilingGlareLUTs, MP_MT_VeilingGlareFull,
                      MP_MT_VeilingGlarePlain});
}

int32_t MP_calcPixelLocalContour(int32_t width, int32_t height, uint16_t* src, uint16_t* dst, int32_t, int32_t,
                                 Params* params)
{
    if (params == nullptr) return MP_ZEROPOINTER;
    return runColour(width, height, src, dst, params,
                     {Op::LocalContour, (params->p[1][0] - 0.5f) * 3.0f, MP_MT_CalcLocalContourLUTs,
                      MP_MT_LocalContourFull, MP_MT_LocalContourPlain});
}

int32_t MP_calcPixelColorContrast(int32_t width, int32_t height, uint16_t* src, uint16_t* dst, int32_t, int32_t,
                                  Params* params)
{
    if (params == nullptr) return MP_ZEROPOINTER;
    return runColour(width, height, src, dst, params,
                     {Op::ColorContrast, (params->p[1][0] - 0.25f) * 8.0f, MP_MT_CalcColorContrastLUTs,
                      MP_MT_ColorContrastFull, MP_MT_ColorContrastPlain});
}

int32_t MP_calcPixelColorClouds(int32_t width, int32_t height, uint16_t* src, uint16_t* dst, int32_t, int32_t,
                                Params* params)
{
    if (params == nullptr) return MP_ZEROPOINTER;
    return runColour(width, height, src, dst, params,
                     {Op::ColorClouds, params->p[1][0], MP_MT_CalcColorCloudsLUTs, MP_MT_ColorCloudsFull,
                      MP_MT_ColorCloudsPlain});
}
