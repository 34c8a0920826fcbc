// Colour de-noise (the bilateral mean colour of a small disc at the pixel's
// own luminance) and flatten de-noise (the pixel rescaled to the disc's mean
// luminance where the neighbourhood is quiet).
#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "engine/kernels/mp_edgeaware.h"
#include "engine/kernels/mp_edgeaware_frame.h"
#include "engine/mp_geometry.h"
#include "engine/mp_progress.h"
#include "engine/mp_types.h"
#include "engine/mp_values.h"

using namespace mp_edgeaware;

namespace {

constexpr int32_t kLayerRow = 3;
constexpr int32_t kGeometryRow = 4;

// ---- Colour ---------------------------------------------------------------

inline int32_t firstColumn(const TaskFuncParams& t) { return int32_t(uint32_t(t.v[0])); }
inline int32_t endColumn(const TaskFuncParams& t) { return int32_t(uint32_t(t.v[0] >> 32)); }

template <bool Full>
void colorWorker(TaskFuncParams task)
{
    const MP_JobContext& job = *MP_GetPtr<const MP_JobContext>(task, 6);
    const Params& p = *MP_GetPtr<const Params>(task, 5);
    const EdgeJob& e = EdgeOf(task);
    const int32_t w = job.width;
    const uint16_t* L16 = job.luminance;
    const uint16_t* source = job.source;
    const float s = job.strength;
    const float* range = MP_SharedFloatLUT2 + 65536;
    const int32_t x0 = std::max(0, firstColumn(task));
    const int32_t x1 = std::min(endColumn(task), w);
    const int32_t a = e.shape.innerFirst(), b = e.shape.innerEnd();
    auto pixel = [&]<bool Inner>(int32_t x, int32_t y) {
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
        float W = 0.0f, SR = 0.0f, SG = 0.0f, SB = 0.0f;
        MP_WalkWindow<Inner>(e.shape, x, y, [&](int64_t n, float k) {
            const float wt = k * range[int32_t(L16[n]) - L0];
            const uint16_t* c = source + n * 3;
            W += wt;
            SR += wt * float(c[0]);
            SG += wt * float(c[1]);
            SB += wt * float(c[2]);
        });
        if (!(W > 0.0f)) return Keep<Full>(d, sp, o);
        const float Gv = MP_SplineLUT[L0];
        if constexpr (Full) {
            const float M[3] = {SR / W * kUnit, SG / W * kUnit, SB / W * kUnit};
            const float Lm = e.lum[0] * M[0] + e.lum[1] * M[1] + e.lum[2] * M[2] + 0.001f;
            const float f = float(L0) * kUnit / Lm;
            const float oc[3] = {o.r, o.g, o.b};
            float ec[3];
            for (int c = 0; c < 3; ++c) {
                ec[c] = std::min(f * s * M[c] + (1.0f - s) * oc[c], 1.0f);
                if (Gv < 1.0f) ec[c] = Gv * ec[c] + (1.0f - Gv) * oc[c];
            }
            StoreFull(d, o, {ec[0], ec[1], ec[2]}, job.method, job.opacity, g);
        } else {
            const float M[3] = {SR / W, SG / W, SB / W};
            const float Lm16 = e.lum[0] * M[0] + e.lum[1] * M[1] + e.lum[2] * M[2];
            const float keep = 1.0f - Gv + (1.0f - s) * Gv;
            const float f = Gv * s * float(L0) / (Lm16 + 0.001f);
            for (int c = 0; c < 3; ++c) d[c] = Store16(std::min(float(sp[c]) * keep + f * M[c], 65535.0f));
        }
    };
    const int32_t end = std::min(MP_EndRow(task), job.height);
    for (int32_t y = std::max(0, MP_FirstRow(task)); y < end; ++y) {
        for (int32_t x = x0; x < std::min(x1, a); ++x) pixel.template operator()<false>(x, y);
        for (int32_t x = std::max(x0, a); x < std::min(x1, b); ++x) pixel.template operator()<true>(x, y);
        for (int32_t x = std::max(x0, b); x < x1; ++x) pixel.template operator()<false>(x, y);
        // Tiles of one row finish in any order: count them.
        if (e.rowsDone) __atomic_fetch_add(&e.rowsDone[y], uint8_t(1), __ATOMIC_RELAXED);
    }
}

// Passes of rows cut into column tiles; returns the tiles a row gets.
int32_t runColumnTiles(MP_TaskFunc worker, TaskFuncParams tmpl, int32_t width, int32_t height)
{
    const int32_t threads = std::max(1, MP_UI_GetThreadCount());
    const int32_t P = std::max(1, int32_t(float(height) / float(threads * 64)));
    const int32_t B = MP_BandsPerThread * threads;
    int32_t tiles = 0;
    for (int32_t t = 0; t < B; ++t) {
        const int32_t c0 = std::max(int32_t(float(t) / float(B) * float(width)), 0);
        const int32_t c1 = t == B - 1 ? width : std::min(int32_t(float(t + 1) / float(B) * float(width)), width);
        if (c1 > c0) ++tiles;
    }
    for (int32_t j = 0; j < P; ++j) {
        const int32_t r0 = std::max(int32_t(float(j) / float(P) * float(height)), 0);
        const int32_t r1 =
            j == P - 1 ? height : std::min(int32_t(float(j + 1) / float(P) * float(height)), height);
        if (r1 > r0) {
            for (int32_t t = 0; t < B; ++t) {
                const int32_t c0 = std::max(int32_t(float(t) / float(B) * float(width)), 0);
                const int32_t c1 =
                    t == B - 1 ? width : std::min(int32_t(float(t + 1) / float(B) * float(width)), width);
                if (c1 <= c0) continue;
                tmpl.v[0] = uint64_t(uint32_t(c0)) | (uint64_t(uint32_t(c1)) << 32);
                MP_SetRows(tmpl, r0, r1);
                MP_AddTask(worker, &tmpl);
            }
        }
        MP_WaitAll();
        if ((j & 3) == 0) MP_ReportKernelProgress(float(r1) / float(height));
    }
    return tiles;
}

// ---- Flatten --------------------------------------------------------------

template <bool Full>
void flattenWorker(TaskFuncParams task)
{
    const MP_JobContext& job = *MP_GetPtr<const MP_JobContext>(task, 6);
    const Params& p = *MP_GetPtr<const Params>(task, 5);
    const EdgeJob& e = EdgeOf(task);
    const int32_t w = job.width;
    const uint16_t* L16 = job.luminance;
    ForBandRows(task, e, [&]<bool Inner>(int32_t x, int32_t y) {
        const size_t i = size_t(y) * size_t(w) + size_t(x);
        const uint16_t* sp = job.source + i * 3;
        uint16_t* d = job.destination + i * 3;
        const uint16_t s0[3] = {sp[0], sp[1], sp[2]};  // src may be dst
        const MP_Color o = ColorOf(s0);
        float g = 1.0f;
        int32_t L0 = L16[i];
        float Lf = float(L0) * kUnit;
        if constexpr (Full) {
            g = mp_colorunit::MaskOpacity(p, x, y, w, job.height, kGeometryRow);
            if (g <= 0.0f) {
                StoreSource(d, o);
                return;
            }
            Lf = e.lum[0] * o.r + e.lum[1] * o.g + e.lum[2] * o.b;
            L0 = Index16(Lf * 65535.0f);
        }
        int64_t N = 0, SL = 0, SD = 0;
        MP_WalkWindow<Inner>(e.shape, x, y, [&](int64_t n, float) {
            const int32_t L1 = L16[n];
            ++N;
            SL += L1;
            SD += std::abs(L0 - L1);
        });
        if (N == 0) return Keep<Full>(d, s0, o);
        const float D = std::min(float(double(SD) / double(N)) * 16.0f, 65535.0f);
        const float t = MP_SharedFloatLUT[Index16(D)];
        const float A = (float(double(SL) / double(N)) * kUnit) / (Lf + 0.001f);
        const float Gv = MP_SplineLUT[L0];
        const float v = (A * (1.0f - t) + t) * Gv + (1.0f - Gv);
        if constexpr (Full) {
            StoreFull(d, o, {std::min(v * o.r, 1.0f), std::min(v * o.g, 1.0f), std::min(v * o.b, 1.0f)}, job.method,
                      job.opacity, g);
        } else {
            for (int c = 0; c < 3; ++c) d[c] = Store16(std::min(float(s0[c]) * v, 65535.0f));
        }
    });
}

}  // namespace

void MP_MT_CalcDeNoiseColorLUTs(TaskFuncParams task)
{
    SplineRow(task, 2);
    int32_t first, end;
    TableRange(task, first, end);
    FillSigned(MP_SharedFloatLUT2, first, end, [](int32_t i) { return 1.0f / (float(i) * kUnit + 0.001f); });
}

void MP_MT_DeNoiseColorFull(TaskFuncParams task) { colorWorker<true>(task); }
void MP_MT_DeNoiseColorPlain(TaskFuncParams task) { colorWorker<false>(task); }

void MP_MT_CalcDeNoiseFlattenLUTs(TaskFuncParams task)
{
    SplineRow(task, 2);
    const float ex = MP_GetPtr<const MP_JobContext>(task, 6)->exponent;
    int32_t first, end;
    TableRange(task, first, end);
    for (int32_t i = first; i < end; ++i) MP_SharedFloatLUT[i] = std::pow(float(i) * kUnit, ex);
}

void MP_MT_DeNoiseFlattenFull(TaskFuncParams task) { flattenWorker<true>(task); }
void MP_MT_DeNoiseFlattenPlain(TaskFuncParams task) { flattenWorker<false>(task); }

int32_t MP_calcPixelDeNoiseColor(int32_t width, int32_t height, uint16_t* src, uint16_t* dst, int32_t, int32_t,
                                 Params* params)
{
    if (const int32_t rc = CheckCall(width, height, src, dst, params); rc != kGo) return rc;
    const Params& p = *params;
    int32_t r = RadiusOf(p.p[0][0] * 50.0f / 3.0f * p.previewscalingfactor * p.unit_kernel_multiplier);
    r = std::min(r - r % 4, 500);
    if (r <= 0) r = 1;
    const int32_t step = r == 1 ? 1 : 4;
    const float k = 65535.0f / (2.0f * float(r) * float(r));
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
    const TaskFuncParams tmpl = mp_colorunit::MakeTemplate(params);
    mp_filterunit::TableStep(MP_MT_CalcDeNoiseColorLUTs, tmpl, mp_filterunit::TableTasks::UpTo16);

    SetFinalJob(e, width, height, src, result, blocks.plane.get(), method, opacity, blocks.rowsDone.get());
    MP_Job.strength = s;
    const int32_t tiles = runColumnTiles(
        UseFull(params, method, opacity) ? MP_MT_DeNoiseColorFull : MP_MT_DeNoiseColorPlain, tmpl, width, height);
    CopyDoneRows(result, dst, width, height, blocks.rowsDone.get(), uint8_t(tiles));
    MP_Job.own = nullptr;
    return MP_SUCCESS;
}

int32_t MP_calcPixelDeNoiseFlatten(int32_t width, int32_t height, uint16_t* src, uint16_t* dst, int32_t, int32_t,
                                   Params* params)
{
    if (const int32_t rc = CheckCall(width, height, src, dst, params); rc != kGo) return rc;
    const Params& p = *params;
    const auto [r, step] = SparseRadius(p.p[0][0] * 50.0f * p.previewscalingfactor * p.unit_kernel_multiplier, p);
    const float s = p.p[1][0];
    const int32_t method = int32_t(p.p[kLayerRow][0]);
    const float opacity = p.p[kLayerRow][1] * 0.01f;

    auto* plane = static_cast<uint16_t*>(MP_GetScratchBuffer(int64_t(mp_filterunit::PlaneBytes(width, height))));
    if (plane == nullptr) return MP_OUTOFMEMORY;
    if (MP_PrepareGeometryMasks(width, height, kGeometryRow, params) == MP_OUTOFMEMORY) return MP_OUTOFMEMORY;

    LuminancePass(src, plane, width, height, params);
    EdgeJob& e = SharedEdgeJob();
    PrepareDisc(e, p, width, height, r, step, 0.0f, 1, false);
    MP_Job.exponent = 0.01f + 1.49f * s;
    const TaskFuncParams tmpl = mp_colorunit::MakeTemplate(params);
    mp_filterunit::TableStep(MP_MT_CalcDeNoiseFlattenLUTs, tmpl, mp_filterunit::TableTasks::PerThread);

    SetFinalJob(e, width, height, src, dst, plane, method, opacity, nullptr);
    MP_Job.strength = s;
    mp_colorunit::RowPasses(UseFull(params, method, opacity) ? MP_MT_DeNoiseFlattenFull : MP_MT_DeNoiseFlattenPlain,
                            tmpl, height, mp_colorunit::Progress::EveryPass);
    MP_Job.own = nullptr;
    return MP_SUCCESS;
}
