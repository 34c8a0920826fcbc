// Bilateral image and channel smoothing: each pixel becomes the mean of its
// disc, weighted by distance and by luminance difference, so edges survive.
#include <algorithm>
#include <cmath>

#include "engine/kernels/mp_edgeaware.h"
#include "engine/kernels/mp_edgeaware_frame.h"
#include "engine/mp_geometry.h"
#include "engine/mp_types.h"
#include "engine/mp_values.h"

using namespace mp_edgeaware;

namespace {

enum class Kind { Image, Channel };

template <bool Full, Kind K>
void smoothWorker(TaskFuncParams task)
{
    constexpr int32_t kGeometryRow = K == Kind::Image ? 4 : 5;
    const MP_JobContext& job = *MP_GetPtr<const MP_JobContext>(task, 6);
    const Params& p = *MP_GetPtr<const Params>(task, 5);
    const EdgeJob& e = EdgeOf(task);
    const int32_t w = job.width;
    const uint16_t* L16 = job.luminance;
    const uint16_t* source = job.source;
    const float* range = MP_SharedFloatLUT2 + 65536;
    const float* power = MP_SharedFloatLUT + 65536;
    const float a[3] = {job.white[0], job.white[1], job.white[2]};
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
        float W = 0.0f, P = 0.0f, Q[3] = {0.0f, 0.0f, 0.0f};
        MP_WalkWindow<Inner>(e.shape, x, y, [&](int64_t n, float k) {
            const int32_t dl = int32_t(L16[n]) - L0;
            const float wt = k * range[dl];
            const uint16_t* c = source + n * 3;
            W += wt;
            if constexpr (K == Kind::Image) P += wt * power[dl];
            Q[0] += wt * float(c[0]);
            Q[1] += wt * float(c[1]);
            Q[2] += wt * float(c[2]);
        });
        if (!(W > 0.0f)) return Keep<Full>(d, sp, o);
        const float oc[3] = {o.r, o.g, o.b};
        if constexpr (K == Kind::Image) {
            const float M = P / W;
            const float c = MP_SplineLUT[L0];
            if constexpr (Full) {
                const float inv = 1.0f / W;
                float ec[3];
                for (int ch = 0; ch < 3; ++ch) {
                    const float mean = Q[ch] * inv * kUnit;
                    ec[ch] = mean * (1.0f - M) + oc[ch] * M;
                    ec[ch] = c * ec[ch] + (1.0f - c) * oc[ch];
                }
                StoreFull(d, o, {ec[0], ec[1], ec[2]}, job.method, job.opacity, g);
            } else {
                const float keep = (1.0f - c) + c * M;
                const float mix = c * (1.0f - M);
                for (int ch = 0; ch < 3; ++ch) d[ch] = Store16(float(sp[ch]) * keep + mix * Q[ch] / W);
            }
        } else {
            if constexpr (Full) {
                const float inv = W > 0.0f ? 1.0f / W : 0.0f;
                float ec[3];
                for (int ch = 0; ch < 3; ++ch) ec[ch] = (1.0f - a[ch]) * oc[ch] + Q[ch] * inv * kUnit * a[ch];
                StoreFull(d, o, {ec[0], ec[1], ec[2]}, job.method, job.opacity, g);
            } else {
                for (int ch = 0; ch < 3; ++ch) d[ch] = Store16(float(sp[ch]) * (1.0f - a[ch]) + a[ch] * Q[ch] / W);
            }
        }
    });
}

template <Kind K>
int32_t runSmooth(int32_t width, int32_t height, uint16_t* src, uint16_t* dst, Params* params)
{
    constexpr int32_t kLayerRow = K == Kind::Image ? 3 : 4;
    constexpr int32_t kGeometryRow = kLayerRow + 1;
    if (const int32_t rc = CheckCall(width, height, src, dst, params); rc != kGo) return rc;
    const Params& p = *params;
    const auto [r, step] = SparseRadius(p.p[0][0] * 500.0f * p.previewscalingfactor * p.unit_kernel_multiplier, p);
    const int32_t method = int32_t(p.p[kLayerRow][0]);
    const float opacity = p.p[kLayerRow][1] * 0.01f;

    CallBlocks blocks;
    const bool own = blocks.get(width, height, true);
    auto* result = static_cast<uint16_t*>(MP_GetScratchBuffer(int64_t(mp_filterunit::PictureBytes(width, height))));
    if (!own || result == nullptr) return MP_OUTOFMEMORY;
    if (MP_PrepareGeometryMasks(width, height, kGeometryRow, params) == MP_OUTOFMEMORY) return MP_OUTOFMEMORY;

    EdgeJob& e = SharedEdgeJob();
    const float k = 65535.0f / (float(r) * 2.0f * float(r));
    PrepareDisc(e, p, width, height, r, step, k, std::max(1, MP_UI_GetThreadCount()));
    const TaskFuncParams tmpl = mp_colorunit::MakeTemplate(params);
    if constexpr (K == Kind::Image) {
        MP_Job.exponent = (p.p[1][0] * 0.999f + 0.001f) * 2.0f;
        mp_filterunit::TableStep(MP_MT_CalcSmoothLUTs, tmpl, mp_filterunit::TableTasks::PerThread);
    } else {
        mp_filterunit::TableStep(MP_MT_FillInvDiffLUT2, tmpl, mp_filterunit::TableTasks::PerThread);
    }
    LuminancePass(src, blocks.plane.get(), width, height, params);

    SetFinalJob(e, width, height, src, result, blocks.plane.get(), method, opacity, blocks.rowsDone.get());
    if constexpr (K == Kind::Channel) {
        MP_Job.white[0] = p.p[1][0];
        MP_Job.white[1] = p.p[2][0];
        MP_Job.white[2] = p.p[3][0];
    }
    const bool full = UseFull(params, method, opacity);
    MP_TaskFunc worker = K == Kind::Image ? (full ? MP_MT_ImageSmoothFull : MP_MT_ImageSmoothPlain)
                                          : (full ? MP_MT_ChannelSmoothFull : MP_MT_ChannelSmoothPlain);
    mp_colorunit::RowPasses(worker, tmpl, height, mp_colorunit::Progress::EveryPass);
    CopyDoneRows(result, dst, width, height, blocks.rowsDone.get());
    MP_Job.own = nullptr;
    return MP_SUCCESS;
}

inline float invDiff(int32_t i) { return 1.0f / (float(i) * kUnit + 0.05f); }

}  // namespace

void MP_MT_CalcSmoothLUTs(TaskFuncParams task)
{
    SplineRow(task, 2);
    const float ex = MP_GetPtr<const MP_JobContext>(task, 6)->exponent;
    int32_t first, end;
    TableRange(task, first, end);
    FillSigned(MP_SharedFloatLUT, first, end, [ex](int32_t i) { return std::pow(float(i) * kUnit, ex); });
    FillSigned(MP_SharedFloatLUT2, first, end, invDiff);
}

void MP_MT_FillInvDiffLUT2(TaskFuncParams task)
{
    int32_t first, end;
    TableRange(task, first, end);
    FillSigned(MP_SharedFloatLUT2, first, end, invDiff);
}

void MP_MT_FillInvDiffLUT(TaskFuncParams task)
{
    int32_t first, end;
    TableRange(task, first, end);
    FillSigned(MP_SharedFloatLUT, first, end, invDiff);
}

void MP_MT_ImageSmoothFull(TaskFuncParams task) { smoothWorker<true, Kind::Image>(task); }
void MP_MT_ImageSmoothPlain(TaskFuncParams task) { smoothWorker<false, Kind::Image>(task); }
void MP_MT_ChannelSmoothFull(TaskFuncParams task) { smoothWorker<true, Kind::Channel>(task); }
void MP_MT_ChannelSmoothPlain(TaskFuncParams task) { smoothWorker<false, Kind::Channel>(task); }

int32_t MP_calcPixelImageSmooth(int32_t width, int32_t height, uint16_t* src, uint16_t* dst, int32_t, int32_t,
                                Params* params)
{
    return runSmooth<Kind::Image>(width, height, src, dst, params);
}

int32_t MP_calcPixelChannelSmooth(int32_t width, int32_t height, uint16_t* src, uint16_t* dst, int32_t, int32_t,
                                  Params* params)
{
    return runSmooth<Kind::Channel>(width, height, src, dst, params);
}
