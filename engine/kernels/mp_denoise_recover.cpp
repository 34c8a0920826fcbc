// Recover de-noise: brings luminance detail of the unprocessed picture (src)
// back into the current one (dst) where the current picture shows local
// luminance differences.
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

template <bool Full>
void recoverWorker(TaskFuncParams task)
{
    const MP_JobContext& job = *MP_GetPtr<const MP_JobContext>(task, 6);
    const Params& p = *MP_GetPtr<const Params>(task, 5);
    const EdgeJob& e = EdgeOf(task);
    const int32_t w = job.width;
    const uint16_t* L16 = job.luminance;
    const float s = job.strength;
    ForBandRows(task, e, [&]<bool Inner>(int32_t x, int32_t y) {
        const size_t i = size_t(y) * size_t(w) + size_t(x);
        const MP_Color o = ColorOf(e.current + i * 3);
        uint16_t* d = job.destination + i * 3;
        float g = 1.0f;
        if constexpr (Full) {
            g = mp_colorunit::MaskOpacity(p, x, y, w, job.height, kGeometryRow);
            if (g <= 0.0f) {
                StoreSource(d, o);
                return;
            }
        }
        const float Lf = e.lum[0] * o.r + e.lum[1] * o.g + e.lum[2] * o.b;
        const int32_t L0 = Index16(Lf * 65535.0f);
        float W = 0.0f, SD = 0.0f;
        MP_WalkWindow<Inner>(e.shape, x, y, [&](int64_t n, float k) {
            W += k;
            SD += k * float(std::abs(L0 - int32_t(L16[n])));
        });
        // A disc without samples measures no detail: the pixel keeps its value.
        const float D = W > 0.0f ? std::clamp(SD / W * kUnit * 4.0f, 0.0f, 1.0f) : 0.0f;
        const float a0 = D * s;
        const MP_Color u = ColorOf(job.source + i * 3);
        const float Lo = e.lum[0] * u.r + e.lum[1] * u.g + e.lum[2] * u.b;
        const float q = Lf > 0.0f ? Lo / Lf : Lo;
        const float Gv = MP_SplineLUT[L0];
        const float oc[3] = {o.r, o.g, o.b};
        float ec[3];
        for (int c = 0; c < 3; ++c) {
            const float m = a0 * oc[c];
            ec[c] = std::min((1.0f - m) * oc[c] + m * (q * oc[c]), 1.0f);
            ec[c] = ec[c] * Gv + (1.0f - Gv) * oc[c];
        }
        if constexpr (Full) {
            StoreFull(d, o, {ec[0], ec[1], ec[2]}, job.method, job.opacity, g);
        } else {
            for (int c = 0; c < 3; ++c) d[c] = Store16(ec[c] * 65535.0f);
        }
    });
}

}  // namespace

void MP_MT_DeNoiseRecoverFull(TaskFuncParams task) { recoverWorker<true>(task); }
void MP_MT_DeNoiseRecoverPlain(TaskFuncParams task) { recoverWorker<false>(task); }

int32_t MP_calcPixelDeNoiseRecover(int32_t width, int32_t height, uint16_t* src, uint16_t* dst, int32_t, int32_t,
                                   Params* params)
{
    if (const int32_t rc = CheckCall(width, height, src, dst, params); rc != kGo) return rc;
    const Params& p = *params;
    int32_t r = RadiusOf(p.p[0][0] * 50.0f * p.previewscalingfactor * p.unit_kernel_multiplier);
    r = std::clamp(r - r % 4, 1, 500);
    const int32_t step = 4;
    const float k = 65535.0f / (2.0f * float(r) * float(r));
    const float s = p.p[1][0];
    const int32_t method = int32_t(p.p[kLayerRow][0]);
    const float opacity = p.p[kLayerRow][1] * 0.01f;

    auto* result = static_cast<uint16_t*>(MP_GetScratchBuffer(int64_t(mp_filterunit::PictureBytes(width, height))));
    CallBlocks blocks;
    if (result == nullptr || !blocks.get(width, height, true)) return MP_OUTOFMEMORY;
    if (MP_PrepareGeometryMasks(width, height, kGeometryRow, params) == MP_OUTOFMEMORY) return MP_OUTOFMEMORY;

    EdgeJob& e = SharedEdgeJob();
    PrepareDisc(e, p, width, height, r, step, k, std::max(1, MP_UI_GetThreadCount()));
    LuminancePass(dst, blocks.plane.get(), width, height, params);
    const TaskFuncParams tmpl = mp_colorunit::MakeTemplate(params);
    mp_filterunit::TableStep(MP_MT_CalcSplineLUT, tmpl, mp_filterunit::TableTasks::PerThread);

    SetFinalJob(e, width, height, src, result, blocks.plane.get(), method, opacity, blocks.rowsDone.get());
    e.current = dst;
    MP_Job.strength = s;
    mp_colorunit::RowPasses(UseFull(params, method, opacity) ? MP_MT_DeNoiseRecoverFull : MP_MT_DeNoiseRecoverPlain,
                            tmpl, height, mp_colorunit::Progress::EveryPass);
    CopyDoneRows(result, dst, width, height, blocks.rowsDone.get());
    e.current = nullptr;
    MP_Job.own = nullptr;
    return MP_SUCCESS;
}
