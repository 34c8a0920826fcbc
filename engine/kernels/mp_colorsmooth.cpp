// Colour and sky smoothing: an edge-preserving bilateral mean, faded in by
// how closely the direction of the neighbourhood's mean colour matches a
// target colour.
#include <algorithm>
#include <cmath>

#include "engine/kernels/mp_edgeaware.h"
#include "engine/kernels/mp_edgeaware_frame.h"
#include "engine/mp_geometry.h"
#include "engine/mp_math.h"
#include "engine/mp_types.h"
#include "engine/mp_values.h"

using namespace mp_edgeaware;

namespace {

constexpr int32_t kLayerRow = 3;
constexpr int32_t kGeometryRow = 4;

enum class Match { Color, Sky };

template <bool Full, Match Kind>
void smoothWorker(TaskFuncParams task)
{
    const MP_JobContext& job = *MP_GetPtr<const MP_JobContext>(task, 6);
    const Params& p = *MP_GetPtr<const Params>(task, 5);
    const EdgeJob& e = EdgeOf(task);
    const int32_t w = job.width;
    const uint16_t* L16 = job.luminance;
    const uint16_t* source = job.source;
    const float* range = MP_SharedFloatLUT2 + 65536;
    const float* edge = MP_SharedFloatLUT + 65536;
    const float target[3] = {job.white[0], job.white[1], job.white[2]};
    ForBandRows(task, e, [&]<bool Inner>(int32_t x, int32_t y) {
        const size_t i = size_t(y) * size_t(w) + size_t(x);
        const uint16_t* sp = source + i * 3;
        uint16_t* d = job.destination + i * 3;
        const MP_Color o = ColorOf(sp);
        float g = 1.0f;
        if constexpr (Full) {
            g = mp_colorunit::MaskOpacity(p, x, y, w, job.height, kGeometryRow);
            if (g <= 0.0f) {
                StoreSource(d, o);
                return;
            }
        }
        const int32_t L0 = L16[i];
        float W = 0.0f, P = 0.0f, S[3] = {0.0f, 0.0f, 0.0f};
        MP_WalkWindow<Inner>(e.shape, x, y, [&](int64_t n, float k) {
            const int32_t dl = int32_t(L16[n]) - L0;
            const float wt = k * range[dl];
            const uint16_t* c = source + n * 3;
            W += wt;
            P += wt * edge[dl];
            S[0] += wt * float(c[0]);
            S[1] += wt * float(c[1]);
            S[2] += wt * float(c[2]);
        });
        if (!(W > 0.0f)) return Keep<Full>(d, sp, o);
        const float m0 = P / W;
        float dir[3] = {S[0] + 0.001f, S[1] + 0.001f, S[2] + 0.001f};
        float before[3];
        MP_Normalize3(before, dir);  // dir becomes the unit direction
        const float* n = dir;
        const float dsum = std::fabs(target[0] - n[0]) + std::fabs(target[1] - n[1]) + std::fabs(target[2] - n[2]);
        const int32_t j = Kind == Match::Sky && !Full ? Index16((3.0f - dsum) * 21845.0f)
                                                      : Index16((1.0f - dsum * 0.33333f) * 65535.0f);
        const float cm = MP_SplineLUT[j];
        const float oc[3] = {o.r, o.g, o.b};
        float ec[3];
        for (int c = 0; c < 3; ++c) {
            ec[c] = (1.0f - m0) * S[c] / W * kUnit + m0 * oc[c];
            ec[c] = ec[c] * cm + (1.0f - cm) * oc[c];
        }
        if constexpr (Full) {
            StoreFull(d, o, {ec[0], ec[1], ec[2]}, job.method, job.opacity, g);
        } else {
            for (int c = 0; c < 3; ++c) d[c] = Store16(ec[c] * 65535.0f);
        }
    });
}

int32_t runSmooth(int32_t width, int32_t height, uint16_t* src, uint16_t* dst, Params* params, MP_TaskFunc plain)
{
    if (const int32_t rc = CheckCall(width, height, src, dst, params); rc != kGo) return rc;
    const Params& p = *params;
    const auto [r, step] = SparseRadius(p.p[0][0] * 500.0f * p.previewscalingfactor * p.unit_kernel_multiplier, p);
    const float k = 65535.0f / (2.0f * float(r) * float(r));
    const float ex = (p.p[1][0] * 0.999f + 0.001f) * 2.0f;
    float t[3] = {p.p[2][2] + 0.001f, p.p[2][3] + 0.001f, p.p[2][4] + 0.001f};
    float before[3];
    MP_Normalize3(before, t);  // t becomes the unit direction
    const float* target = t;
    const int32_t method = int32_t(p.p[kLayerRow][0]);
    const float opacity = p.p[kLayerRow][1] * 0.01f;

    CallBlocks blocks;
    const bool own = blocks.get(width, height, true);
    auto* result = static_cast<uint16_t*>(MP_GetScratchBuffer(int64_t(mp_filterunit::PictureBytes(width, height))));
    if (!own || result == nullptr) return MP_OUTOFMEMORY;
    if (MP_PrepareGeometryMasks(width, height, kGeometryRow, params) == MP_OUTOFMEMORY) return MP_OUTOFMEMORY;

    EdgeJob& e = SharedEdgeJob();
    PrepareDisc(e, p, width, height, r, step, k, std::max(1, MP_UI_GetThreadCount()));
    MP_Job.exponent = ex;
    const TaskFuncParams tmpl = mp_colorunit::MakeTemplate(params);
    mp_filterunit::TableStep(MP_MT_CalcColorSmoothLUTs, tmpl, mp_filterunit::TableTasks::PerThread);
    LuminancePass(src, blocks.plane.get(), width, height, params);

    SetFinalJob(e, width, height, src, result, blocks.plane.get(), method, opacity, blocks.rowsDone.get());
    std::copy(target, target + 3, MP_Job.white);
    mp_colorunit::RowPasses(UseFull(params, method, opacity) ? MP_MT_ColorSmoothFull : plain, tmpl, height,
                            mp_colorunit::Progress::EveryPass);
    CopyDoneRows(result, dst, width, height, blocks.rowsDone.get());
    MP_Job.own = nullptr;
    return MP_SUCCESS;
}

}  // namespace

void MP_MT_CalcColorSmoothLUTs(TaskFuncParams task)
{
    const float ex = MP_GetPtr<const MP_JobContext>(task, 6)->exponent;
    int32_t first, end;
    TableRange(task, first, end);
    FillSigned(MP_SharedFloatLUT2, first, end, [](int32_t i) { return 1.0f / (float(i) * kUnit + 0.05f); });
    FillSigned(MP_SharedFloatLUT, first, end, [ex](int32_t i) { return std::pow(float(i) * kUnit, ex); });
    for (int32_t i = first; i < end; ++i) MP_SplineLUT[i] = std::pow(float(i) * kUnit, 24.0f);
}

void MP_MT_ColorSmoothFull(TaskFuncParams task) { smoothWorker<true, Match::Color>(task); }
void MP_MT_ColorSmoothPlain(TaskFuncParams task) { smoothWorker<false, Match::Color>(task); }
void MP_MT_SkySmoothPlain(TaskFuncParams task) { smoothWorker<false, Match::Sky>(task); }

int32_t MP_calcPixelColorSmooth(int32_t width, int32_t height, uint16_t* src, uint16_t* dst, int32_t, int32_t,
                                Params* params)
{
    return runSmooth(width, height, src, dst, params, MP_MT_ColorSmoothPlain);
}

int32_t MP_calcPixelSkySmooth(int32_t width, int32_t height, uint16_t* src, uint16_t* dst, int32_t, int32_t,
                              Params* params)
{
    return runSmooth(width, height, src, dst, params, MP_MT_SkySmoothPlain);
}
