// Chromatic aberration correction: where the colours of a pixel's
// neighbourhood differ from its own by more than a small threshold, the
// pixel is pulled toward its own luminance (grey).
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

constexpr int32_t kLayerRow = 2;
constexpr int32_t kGeometryRow = 3;

template <bool Full>
void aberrationWorker(TaskFuncParams task)
{
    const MP_JobContext& job = *MP_GetPtr<const MP_JobContext>(task, 6);
    const Params& p = *MP_GetPtr<const Params>(task, 5);
    const EdgeJob& e = EdgeOf(task);
    const int32_t w = job.width;
    const uint16_t* L16 = job.luminance;
    const uint16_t* source = job.source;
    const float* range = MP_SharedFloatLUT + 65536;
    const float power = job.strength;
    ForBandRows(task, e, [&]<bool Inner>(int32_t x, int32_t y) {
        const size_t i = size_t(y) * size_t(w) + size_t(x);
        const uint16_t* sp = source + i * 3;
        uint16_t* d = job.destination + i * 3;
        const MP_Color o = ColorOf(sp);
        float g = 1.0f;
        int32_t c0[3] = {sp[0], sp[1], sp[2]};
        if constexpr (Full) {
            g = mp_colorunit::MaskOpacity(p, x, y, w, job.height, kGeometryRow);
            if (g <= 0.0f) {
                StoreSource(d, o);
                return;
            }
            c0[0] = int32_t(o.r * 65535.0f);
            c0[1] = int32_t(o.g * 65535.0f);
            c0[2] = int32_t(o.b * 65535.0f);
        }
        const int32_t L0 = L16[i];
        float W = 0.0f, D = 0.0f;
        MP_WalkWindow<Inner>(e.shape, x, y, [&](int64_t n, float k) {
            const uint16_t* c = source + n * 3;
            const float wt = k * range[int32_t(L16[n]) - L0];
            W += wt;
            D += wt * float(std::abs(c0[0] - int32_t(c[0])) + std::abs(c0[1] - int32_t(c[1])) +
                            std::abs(c0[2] - int32_t(c[2])));
        });
        if (!(W > 0.0f)) return Keep<Full>(d, sp, o);
        const float q = std::clamp((D * 5.085832e-06f / W - 0.02f) * power, 0.0f, 1.0f);
        if constexpr (Full) {
            const float Ln = float(L0) * kUnit;
            const MP_Color ec{o.r * (1.0f - q) + q * Ln, o.g * (1.0f - q) + q * Ln, o.b * (1.0f - q) + q * Ln};
            StoreFull(d, o, ec, job.method, job.opacity, g);
        } else {
            for (int c = 0; c < 3; ++c) d[c] = Store16(float(sp[c]) * (1.0f - q) + float(L0) * q);
        }
    });
}

}  // namespace

void MP_MT_ChromaticAberrationFull(TaskFuncParams task) { aberrationWorker<true>(task); }
void MP_MT_ChromaticAberrationPlain(TaskFuncParams task) { aberrationWorker<false>(task); }

int32_t MP_calcPixelChromaticAberration(int32_t width, int32_t height, uint16_t* src, uint16_t* dst, int32_t,
                                        int32_t, Params* params)
{
    if (const int32_t rc = CheckCall(width, height, src, dst, params); rc != kGo) return rc;
    const Params& p = *params;
    const int32_t k =
        std::clamp(RadiusOf(p.p[0][0] * 30.0f * p.previewscalingfactor * p.unit_kernel_multiplier), 1, 500);
    const float power = p.p[1][0] * 20.0f;
    const int32_t method = int32_t(p.p[kLayerRow][0]);
    const float opacity = p.p[kLayerRow][1] * 0.01f;

    // The luminance plane, then the result picture.
    auto* L16 = static_cast<uint16_t*>(MP_GetScratchBuffer(
        int64_t(mp_filterunit::PlaneBytes(width, height) + mp_filterunit::PictureBytes(width, height))));
    CallBlocks blocks;
    if (L16 == nullptr || !blocks.get(width, height, false)) return MP_OUTOFMEMORY;
    uint16_t* result = L16 + size_t(width) * size_t(height);
    if (MP_PrepareGeometryMasks(width, height, kGeometryRow, params) == MP_OUTOFMEMORY) return MP_OUTOFMEMORY;

    LuminancePass(src, L16, width, height, params);
    EdgeJob& e = SharedEdgeJob();
    const float scale = 65535.0f / (float(k) * float(k));
    PrepareDisc(e, p, width, height, k, 1, scale,
                mp_filterunit::TableTaskCount(mp_filterunit::TableTasks::UpTo16));
    const TaskFuncParams tmpl = mp_colorunit::MakeTemplate(params);
    mp_filterunit::TableStep(MP_MT_FillInvDiffLUT, tmpl, mp_filterunit::TableTasks::UpTo16);

    SetFinalJob(e, width, height, src, result, L16, method, opacity, blocks.rowsDone.get());
    MP_Job.strength = power;
    mp_colorunit::RowPasses(UseFull(params, method, opacity) ? MP_MT_ChromaticAberrationFull
                                                             : MP_MT_ChromaticAberrationPlain,
                            tmpl, height, mp_colorunit::Progress::EveryPass);
    CopyDoneRows(result, dst, width, height, blocks.rowsDone.get());
    MP_Job.own = nullptr;
    return MP_SUCCESS;
}
