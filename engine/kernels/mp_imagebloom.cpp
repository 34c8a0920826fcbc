// Image bloom: a soft glow from the weighted mean luminance of a disc, in
// the pixel's own hue where it is bright and grey where it is dark, tinted by
// a colour temperature and shown where the gradation curve allows.
#include <algorithm>

#include "engine/imaging/mp_whitevalue.h"
#include "engine/kernels/mp_edgeaware.h"
#include "engine/kernels/mp_edgeaware_frame.h"
#include "engine/mp_geometry.h"
#include "engine/mp_lookuptables.h"
#include "engine/mp_types.h"
#include "engine/mp_values.h"

using namespace mp_edgeaware;

namespace {

constexpr int32_t kLayerRow = 4;
constexpr int32_t kGeometryRow = 5;

template <bool Full>
void bloomWorker(TaskFuncParams task)
{
    const MP_JobContext& job = *MP_GetPtr<const MP_JobContext>(task, 6);
    const Params& p = *MP_GetPtr<const Params>(task, 5);
    const EdgeJob& e = EdgeOf(task);
    const int32_t w = job.width;
    const uint16_t* L16 = job.luminance;
    const float s = job.strength;
    const float tint[3] = {job.white[0], job.white[1], job.white[2]};
    const float v = 1.0f + (tint[0] + tint[1] + tint[2]) * 0.33333f;
    ForBandRows(task, e, [&]<bool Inner>(int32_t x, int32_t y) {
        const size_t i = size_t(y) * size_t(w) + size_t(x);
        const uint16_t* src = job.source + i * 3;
        uint16_t* d = job.destination + i * 3;
        const MP_Color o = ColorOf(src);
        float g = 1.0f;
        if constexpr (Full) {
            g = mp_colorunit::MaskOpacity(p, x, y, w, job.height, kGeometryRow);
            if (g <= 0.0f) {
                StoreSource(d, o);
                return;
            }
        }
        float W = 0.0f, S = 0.0f;
        MP_WalkWindow<Inner>(e.shape, x, y, [&](int64_t n, float k) {
            W += k;
            S += k * float(L16[n]);
        });
        if (!(W > 0.0f)) return Keep<Full>(d, src, o);
        const float A = S / W * kUnit;
        const int32_t L = L16[i];
        const float q = MP_SqrtLUT[L];
        const float Ln = float(L) * kUnit + 0.001f;
        const float oc[3] = {o.r, o.g, o.b};
        const float G = MP_SplineLUT[L];
        float out[3];
        for (int c = 0; c < 3; ++c) {
            float glow = A * (oc[c] * q / Ln + (1.0f - q));
            glow = glow * (v - tint[c]);
            const float ec = 1.7f * glow * glow * s + (1.0f - s) * oc[c];
            out[c] = ec * G + oc[c] * (1.0f - G);
        }
        if constexpr (Full) {
            StoreFull(d, o, {out[0], out[1], out[2]}, job.method, job.opacity, g);
        } else {
            for (int c = 0; c < 3; ++c) d[c] = Store16(std::min(out[c], 1.0f) * 65535.0f);
        }
    });
}

}  // namespace

void MP_MT_CalcBloomLuminance16(TaskFuncParams task)
{
    const MP_JobContext& job = *MP_GetPtr<const MP_JobContext>(task, 6);
    const auto* p = MP_GetPtr<const Params>(task, 5);
    if (job.presmooth == nullptr) {
        MP_MT_CalcLuminancePlane16(task);
        return;
    }
    (void)p;
    const int64_t w = job.width;
    const int32_t end = std::min(MP_EndRow(task), job.height);
    for (int32_t y = std::max(0, MP_FirstRow(task)); y < end; ++y) {
        const uint16_t* s = job.source + y * w * 3;
        const uint16_t* q = job.presmooth + y * w * 3;
        uint16_t* d = job.luminance + y * w;
        for (int64_t x = 0; x < w; ++x, s += 3, q += 3) {
            const uint32_t v = uint32_t(s[0]) * q[0] + uint32_t(s[1]) * q[1] + uint32_t(s[2]) * q[2];
            d[x] = uint16_t(std::min<uint32_t>(v >> 15, 65535u));
        }
    }
}

void MP_MT_ImageBloomFull(TaskFuncParams task) { bloomWorker<true>(task); }
void MP_MT_ImageBloomPlain(TaskFuncParams task) { bloomWorker<false>(task); }

int32_t MP_calcPixelImageBloom(int32_t width, int32_t height, uint16_t* src, uint16_t* dst, int32_t srcBpp,
                               int32_t dstBpp, Params* params)
{
    if (const int32_t rc = CheckCall(width, height, src, dst, params); rc != kGo) return rc;
    const Params& p = *params;
    const auto [r, step] =
        SparseRadius(p.p[0][0] * 500.0f * p.previewscalingfactor * p.unit_kernel_multiplier, p);
    const float k = 65535.0f / (float(r) * float(r));
    const float s = p.p[1][0] * 0.5f;
    const float T = p.p[2][0] * 15500.0f + 1000.0f;
    const int32_t method = int32_t(p.p[kLayerRow][0]);
    const float opacity = p.p[kLayerRow][1] * 0.01f;

    // Result picture, then the luminance plane, in the scratch block.
    auto* result = static_cast<uint16_t*>(MP_GetScratchBuffer(
        int64_t(mp_filterunit::PictureBytes(width, height) + mp_filterunit::PlaneBytes(width, height))));
    CallBlocks blocks;
    bool weightsFailed = false;
    Block<uint16_t> weights(mp_colorunit::PreSmooth(p.p[0][0], src, width, height, srcBpp, dstBpp, &weightsFailed));
    if (result == nullptr || weightsFailed || !blocks.get(width, height, false)) return MP_OUTOFMEMORY;
    uint16_t* L16 = result + size_t(width) * size_t(height) * 3;
    if (MP_PrepareGeometryMasks(width, height, kGeometryRow, params) == MP_OUTOFMEMORY) return MP_OUTOFMEMORY;

    EdgeJob& e = SharedEdgeJob();
    const int32_t threads = std::max(1, MP_UI_GetThreadCount());
    PrepareDisc(e, p, width, height, r, step, k, threads);
    const TaskFuncParams tmpl = mp_colorunit::MakeTemplate(params);
    mp_filterunit::TableStep(MP_MT_CalcSplineLUTRow3, tmpl, mp_filterunit::TableTasks::PerThread);
    MP_Job.width = width;
    MP_Job.height = height;
    MP_Job.source = src;
    MP_Job.luminance = L16;
    MP_Job.presmooth = weights.get();
    mp_colorunit::SingleRowPass(MP_MT_CalcBloomLuminance16, tmpl, height, threads);
    MP_Job.presmooth = nullptr;

    MP_GetWhiteValueFromTemperature(T, &MP_Job.white[0], &MP_Job.white[1], &MP_Job.white[2]);
    SetFinalJob(e, width, height, src, result, L16, method, opacity, blocks.rowsDone.get());
    MP_Job.strength = s;
    mp_colorunit::RowPasses(UseFull(params, method, opacity) ? MP_MT_ImageBloomFull : MP_MT_ImageBloomPlain, tmpl,
                            height, mp_colorunit::Progress::EveryPass);
    CopyDoneRows(result, dst, width, height, blocks.rowsDone.get());
    MP_Job.own = nullptr;
    return MP_SUCCESS;
}
