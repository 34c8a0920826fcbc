// Banding de-noise: a bilateral mean of the disc that gives way to the
// pixel's own colour where the neighbourhood's mean luminance difference
// shows detail.
#include <algorithm>
#include <cmath>

#include "engine/kernels/mp_edgeaware.h"
#include "engine/kernels/mp_edgeaware_frame.h"
#include "engine/mp_geometry.h"
#include "engine/mp_types.h"
#include "engine/mp_values.h"

using namespace mp_edgeaware;

namespace {

constexpr int32_t kLayerRow = 3;
constexpr int32_t kGeometryRow = 4;

template <bool Full>
void bandingWorker(TaskFuncParams task)
{
    const MP_JobContext& job = *MP_GetPtr<const MP_JobContext>(task, 6);
    const Params& p = *MP_GetPtr<const Params>(task, 5);
    const EdgeJob& e = EdgeOf(task);
    const int32_t w = job.width;
    const uint16_t* L16 = job.luminance;
    const uint16_t* source = job.source;
    ForBandRows(task, e, [&]<bool Inner>(int32_t x, int32_t y) {
        const size_t i = size_t(y) * size_t(w) + size_t(x);
        const uint16_t* sp = source + i * 3;
        uint16_t* d = job.destination + i * 3;
        const MP_Color o = ColorOf(sp);
        float g = 1.0f;
        int32_t L0 = L16[i];
        if constexpr (Full) {
            g = mp_colorunit::MaskOpacity(p, x, y, w, job.height, kGeometryRow);
            if (g <= 0.0f) {
                StoreSource(d, o);
                return;
            }
            L0 = Index16((e.lum[0] * o.r + e.lum[1] * o.g + e.lum[2] * o.b) * 65535.0f);
        }
        float W = 0.0f, SR = 0.0f, SG = 0.0f, SB = 0.0f, SD = 0.0f;
        MP_WalkWindow<Inner>(e.shape, x, y, [&](int64_t n, float k) {
            const int32_t dl = std::abs(L0 - int32_t(L16[n]));
            const float wt = k * MP_SharedFloatLUT3[dl];
            const uint16_t* c = source + n * 3;
            W += wt;
            SR += wt * float(c[0]);
            SG += wt * float(c[1]);
            SB += wt * float(c[2]);
            SD += wt * float(dl);
        });
        if (!(W > 0.0f)) return Keep<Full>(d, sp, o);
        const float D = std::min(SD / W * 32.0f, 65535.0f);
        const float t = MP_SharedFloatLUT[Index16(D)];
        const float M[3] = {SR / W, SG / W, SB / W};
        const float Gv = MP_SplineLUT[L0];
        if constexpr (Full) {
            const float oc[3] = {o.r, o.g, o.b};
            float ec[3];
            for (int c = 0; c < 3; ++c)
                ec[c] = ((1.0f - t) * M[c] * kUnit + t * oc[c]) * Gv + (1.0f - Gv) * oc[c];
            StoreFull(d, o, {ec[0], ec[1], ec[2]}, job.method, job.opacity, g);
        } else {
            const float keep = 1.0f - Gv + Gv * t;
            const float mix = (1.0f - t) * Gv;
            for (int c = 0; c < 3; ++c) d[c] = Store16(float(sp[c]) * keep + M[c] * mix);
        }
    });
}

}  // namespace

void MP_MT_CalcDeNoiseBandingLUTs(TaskFuncParams task)
{
    SplineRow(task, 2);
    const MP_JobContext& job = *MP_GetPtr<const MP_JobContext>(task, 6);
    const float ex = job.exponent;
    int32_t first, end;
    TableRange(task, first, end);
    for (int32_t i = first; i < end; ++i) {
        const float v = float(i) * kUnit;
        MP_SharedFloatLUT3[i] = 1.0f / (v + 0.01f);
        MP_SharedFloatLUT[i] = std::pow(v, ex);
    }
}

void MP_MT_DeNoiseBandingFull(TaskFuncParams task) { bandingWorker<true>(task); }
void MP_MT_DeNoiseBandingPlain(TaskFuncParams task) { bandingWorker<false>(task); }

int32_t MP_calcPixelDeNoiseBanding(int32_t width, int32_t height, uint16_t* src, uint16_t* dst, int32_t,
                                   int32_t, Params* params)
{
    if (const int32_t rc = CheckCall(width, height, src, dst, params); rc != kGo) return rc;
    const Params& p = *params;
    const auto [r, step] =
        SparseRadius(p.p[0][0] * 500.0f * p.previewscalingfactor * p.unit_kernel_multiplier, p);
    const float k = 65535.0f / (float(r) * 2.0f * float(r));
    const float s = p.p[1][0];
    const int32_t method = int32_t(p.p[kLayerRow][0]);
    const float opacity = p.p[kLayerRow][1] * 0.01f;

    auto* result = static_cast<uint16_t*>(MP_GetScratchBuffer(int64_t(mp_filterunit::PictureBytes(width, height))));
    CallBlocks blocks;
    if (result == nullptr || !blocks.get(width, height, true)) return MP_OUTOFMEMORY;
    if (MP_PrepareGeometryMasks(width, height, kGeometryRow, params) == MP_OUTOFMEMORY) return MP_OUTOFMEMORY;

    LuminancePass(src, blocks.plane.get(), width, height, params);
    EdgeJob& e = SharedEdgeJob();
    PrepareDisc(e, p, width, height, r, step, k, mp_filterunit::TableTaskCount(mp_filterunit::TableTasks::UpTo16));
    MP_Job.exponent = 0.05f + 1.45f * s;
    const TaskFuncParams tmpl = mp_colorunit::MakeTemplate(params);
    mp_filterunit::TableStep(MP_MT_CalcDeNoiseBandingLUTs, tmpl, mp_filterunit::TableTasks::UpTo16);

    SetFinalJob(e, width, height, src, result, blocks.plane.get(), method, opacity, blocks.rowsDone.get());
    MP_Job.strength = s;
    mp_colorunit::RowPasses(UseFull(params, method, opacity) ? MP_MT_DeNoiseBandingFull : MP_MT_DeNoiseBandingPlain,
                            tmpl, height, mp_colorunit::Progress::EveryPass);
    CopyDoneRows(result, dst, width, height, blocks.rowsDone.get());
    MP_Job.own = nullptr;
    return MP_SUCCESS;
}
