#include "engine/superres/sr_driver.h"

#include <algorithm>
#include <atomic>
#include <bit>
#include <cmath>

#include "engine/mp_log.h"
#include "engine/mp_progress.h"
#include "engine/mp_taskpool.h"
#include "engine/mp_values.h"
#include "engine/superres/sr_build.h"
#include "engine/superres/sr_pass.h"
#include "engine/superres/sr_stack.h"
#include "engine/superres/sr_state.h"
#include "engine/superres/sr_tables.h"

namespace {

// Largest gamma-exposure count of a run.
constexpr int32_t kMaxGammaExposures = 256;

bool databaseReady(const uint16_t* image)
{
    return image && ScaledBase.level[0] && SRimage && PatchKey && PatchData && PatchCount && PatchClassValue &&
           PatchClassList;
}

void buildDatabase(int32_t pass, int32_t permutationCount, int32_t variationBase, int32_t variationLevel,
                   const uint16_t* image, int32_t w, int32_t h, int32_t shift, int32_t progressId, float start,
                   float range)
{
    if (ThreadedPatchMemoryValid && PatchThreads >= 2)
        MP_SR_MT_BuildThreadedPatchlists(pass, permutationCount, variationBase, variationLevel, w, h, shift, image,
                                         progressId, start, range);
    else
        MP_SR_BuildPatchlists(pass, permutationCount, variationBase, variationLevel, w, h, shift, image,
                              progressId, start, range);
}

// The pack loop shared by both launchers; returns the task count per pack.
int32_t runPacks(MP_TaskFunc worker, int32_t build, int32_t h, int32_t packs, int32_t tasks, int32_t progressId,
                 float start, float range)
{
    ReportProgress(progressId, start + 0.25f * range);
    TaskFuncParams tmpl{};
    MP_SetPtr(tmpl, 6, &PixelJob);
    for (int32_t p = 0; p < packs; ++p) {
        const int32_t y0 = std::max(0, int32_t(float(p) / float(packs) * float(h - 1)));
        const int32_t y1 = std::min(int32_t(float(p + 1) / float(packs) * float(h - 1)), h - 1);
        MP_SetRows(tmpl, y0, y1);
        // The pack's tasks share out its runs of columns through this counter.
        std::atomic<int32_t> nextRun{0};
        MP_SetPtr(tmpl, 0, &nextRun);
        if (worker) {
            for (int32_t t = 0; t < tasks; ++t) {
                MP_SetPart(tmpl, t, tasks);
                MP_AddTask(worker, &tmpl);
            }
        }
        MP_WaitAll();
        const float done = float(p + 1) / float(packs);
        ReportProgress(progressId, build ? start + 0.25f * range + 0.75f * range * done : start + range * done);
    }
    return tasks;
}

void fillJob(int32_t multiExpCount, int32_t first, int32_t last, const uint16_t* image, int32_t w, int32_t h,
             int32_t shift)
{
    PixelJob.dstWidth = SRwidth;
    PixelJob.dstHeight = SRheight;
    PixelJob.firstExposure = first;
    PixelJob.lastExposure = last;
    PixelJob.srcWidth = w;
    PixelJob.srcHeight = h;
    PixelJob.shift = shift;
    PixelJob.layers = multiExpCount;
    PixelJob.src = image;
}

}  // namespace

bool MP_SR_GetPatchType(int32_t patchType, SRPatchType* out)
{
    if (patchType < 0 || patchType >= patchTypeCount) return false;
    static constexpr int32_t kPermutations[4] = {1, 3, 6, 24};
    if (out) *out = {kPermutations[patchType / 10], 0, patchType % 10 + 1};
    return true;
}

int32_t MP_SR_PixelPassPacks(int32_t h, int32_t threads)
{
    threads = std::max(1, threads);
    return std::max(1, int32_t(int64_t(2) * h / (int64_t(64) * threads)));
}

int32_t MP_SR_PixelPassTasks(int32_t w, int32_t h, int32_t threads, int32_t packs, int32_t stacked)
{
    threads = std::max(1, threads);
    packs = std::max(1, packs);
    const int64_t pixels = int64_t(w) * h;
    int32_t n = threads;
    if (!stacked) {
        static constexpr struct {
            int64_t above;
            int32_t factor;
        } kSteps[] = {{1000000, 2}, {2000000, 4}, {4000000, 8}, {8000000, 16}, {16000000, 32}, {32000000, 64}};
        for (const auto& s : kSteps)
            if (pixels > s.above) n = s.factor * threads;
    } else {
        static constexpr struct {
            int64_t above;
            int32_t factor;
        } kSteps[] = {{250000, 2}, {500000, 4}, {1000000, 6}, {2000000, 8}};
        for (const auto& s : kSteps)
            if (pixels > s.above) n = std::max(threads, s.factor * threads / packs);
    }
    return n;
}

void MP_SR_MT_SuperResolution(int32_t pass, int32_t multiExpCount, int32_t build, int32_t searchtype,
                              int32_t permutationCount, int32_t variationBase, int32_t variationLevel,
                              const uint16_t* image, int32_t w, int32_t h, int32_t shift, int32_t progressId,
                              float progressStart, float progressRange)
{
    if (build)
        buildDatabase(pass, permutationCount, variationBase, variationLevel, image, w, h, shift, progressId,
                      progressStart, progressRange);
    if (!databaseReady(image)) return;

    const double start = MP_TimerStart();
    const int32_t threads = std::max(1, MP_UI_GetThreadCount());
    const int32_t packs = MP_SR_PixelPassPacks(h, threads);
    const int32_t tasks = MP_SR_PixelPassTasks(w, h, threads, packs, 0);
    fillJob(multiExpCount, 0, 0, image, w, h, shift);
    runPacks(MP_SR_PixelPassWorker(searchtype, 0), build, h, packs, tasks, progressId, progressStart, progressRange);
    const double ms = MP_TimerElapsedMs(start);
    SRStageTime[SR_STAGE_SUPERRES_PIXEL] += ms;
    MP_Log("%11.4f ms SuperResolution (Thr: %d, Packs: %d) \r\n\r\n", ms, tasks, packs);
}

void MP_SR_MT_SuperResolutionStacked(int32_t pass, int32_t multiExpCount, int32_t firstExposure,
                                     int32_t lastExposure, int32_t build, int32_t searchtype,
                                     int32_t permutationCount, int32_t variationBase, int32_t variationLevel,
                                     const uint16_t* image, int32_t w, int32_t h, int32_t shift,
                                     int32_t progressId, float progressStart, float progressRange)
{
    if (build)
        buildDatabase(pass, permutationCount, variationBase, variationLevel, image, w, h, shift, progressId,
                      progressStart, progressRange);
    if (!databaseReady(image)) return;

    const double start = MP_TimerStart();
    const int32_t threads = std::max(1, MP_UI_GetThreadCount());
    const int32_t packs = MP_SR_PixelPassPacks(h, threads);
    const int32_t tasks = MP_SR_PixelPassTasks(w, h, threads, packs, 1);
    fillJob(multiExpCount, firstExposure, lastExposure, image, w, h, shift);
    runPacks(MP_SR_PixelPassWorker(searchtype, 1), build, h, packs, tasks, progressId, progressStart, progressRange);
    const double ms = MP_TimerElapsedMs(start);
    SRStageTime[SR_STAGE_SUPERRES_PIXEL] += ms;
    MP_Log("%11.4f ms SuperResolution (Thr: %d, Packs: %d, %d/%d, PpT: %d) \r\n", ms, tasks, packs, w, h,
           int32_t(int64_t(w) * h / packs / tasks));
}

void CalcSuperResolution_doCalc(int32_t pass, int32_t multiExpCount, int32_t build, uint16_t* workImage, int32_t w,
                                int32_t h, int32_t searchtype, int32_t patchType, int32_t shift, int32_t progressId,
                                float progressStart, float progressRange)
{
    SRPatchType pt;
    if (MP_UI_GetAbort() || !MP_SR_GetPatchType(patchType, &pt)) return;

    const int32_t G = gammaalias;
    if (G == 1) {
        MP_SR_MT_SuperResolution(pass, multiExpCount, build, searchtype, pt.permutationCount, pt.variationBase,
                                 pt.variationLevel, workImage, w, h, shift, progressId, progressStart,
                                 progressRange);
        return;
    }
    if (G < 2 || G > kMaxGammaExposures || !std::has_single_bit(uint32_t(G))) return;
    const int32_t runShift = shift + std::countr_zero(uint32_t(G));

    // Exponents in pairs below and above 1, the wider pairs last.
    float e[kMaxGammaExposures];
    const auto g = [G](int32_t k) { return 1.0f + 0.13f * float(k) / float(G); };
    for (int32_t j = 0; j < G; j += 4) {
        e[j] = 1.0f / g(j + 2);
        e[j + 1] = g(j + 2);
        if (G >= 4) {
            e[j + 2] = 1.0f / g(G - j);
            e[j + 3] = g(G - j);
        }
    }

    if (gammaaliasps == 99) {
        for (int32_t i = 0; i < G; ++i) MP_SR_MT_CreateGammaTable(e[i], i);
        MP_SR_MT_SuperResolutionStacked(pass, multiExpCount, 0, G - 1, build, searchtype, pt.permutationCount,
                                        pt.variationBase, pt.variationLevel, workImage, w, h, runShift, progressId,
                                        progressStart, progressRange);
        return;
    }

    // One exposure after the other: the work image is mapped from each
    // exposure to the next and, after the last, back to the pass picture.
    const int32_t step = std::max(1, gammaaliasps);
    MP_SR_MT_CreateGammaTable(e[0], 0);
    MP_SR_MT_GammaImage(workImage, w, h, 0);
    for (int32_t i = 0; i < G; ++i) {
        MP_SR_MT_SuperResolution(pass, multiExpCount, i % step == 0 ? build : 0, searchtype, pt.permutationCount,
                                 pt.variationBase, pt.variationLevel, workImage, w, h, runShift, progressId,
                                 progressStart + float(i) * progressRange / float(G), progressRange / float(G));
        const float next = i + 1 < G ? e[i + 1] / e[i] : 1.0f / e[G - 1];
        MP_SR_MT_CreateGammaTable(next, i + 1);
        MP_SR_MT_GammaImage(workImage, w, h, i + 1);
    }
}

void MP_SR_CalcSuperResolution(int32_t pass, int32_t multiExpCount, int32_t build, uint32_t* stack,
                               uint16_t* workImage, int32_t w, int32_t h, int32_t searchtype, int32_t patchType,
                               int32_t shift, int32_t progressId, float progressStart, float progressRange)
{
    const int32_t runShift = stack ? shift : shift + qualityalias + denoisealias + SRpmal;

    const int32_t patchtype0 = patchtype;
    const int32_t SRpmthm0 = SRpmthm;
    const int32_t SRpm0 = SRpm;
    const int32_t SRpmt0 = SRpmt;
    const float SRpstp0 = SRpstp;
    const float SRpdn0 = SRpdn;
    const int32_t nM = 1 << std::clamp(SRpmal, 0, 30);
    const int32_t nD = 1 << std::clamp(denoisealias, 0, 30);
    const int32_t nQ = 1 << std::clamp(qualityalias, 0, 30);
    const float total = float(nM) * float(nD) * float(nQ);

    for (int32_t a = 0; a < nM; ++a) {
        SRpmthm = a;
        // Only the built patch-method tables exist.
        CurrentPatchMethodTable = PatchMethodTables[std::min(a, SR_PATCH_METHOD_TABLES - 1)];
        MP_Log("=====> PatchMethodMetric Alias: %02d \r\n", a);
        for (int32_t d = 0; d < nD; ++d) {
            SRpdn = float(d) * SRpdnv / float(std::max(1, nD - 1));
            MP_Log("=====> Denoise Alias: %02d -> SRpdn: %f \r\n", d, double(SRpdn));
            for (int32_t q = 0; q < nQ; ++q) {
                if (MP_UI_GetAbort()) break;
                const int32_t half = nQ / 2;
                const float k = float(q - half);
                const float div = float(std::max(1, half));
                const int32_t metricStep = int32_t(4.25f * k / div);
                SRpm = std::clamp(SRpm0 + metricStep, 1, 17);
                SRpmt = std::clamp(SRpmt0 + metricStep, 1, 17);
                SRpstp = std::clamp(SRpstp0 + 0.055f * k / div, 0.05f, 1.0f);
                const int32_t type = std::clamp(patchType + int32_t(40.0f * 0.125f * k / div), 0, patchTypeCount - 1);
                patchtype = type;
                MP_Log("=====> Quality Alias: %02d -> SRpm: %02d - SRpmt: %02d - SRpstp: %f - patchtype: %02d \r\n",
                       q, SRpm, SRpmt, double(SRpstp), type);
                const int32_t r = (a * nD + d) * nQ + q;
                CalcSuperResolution_doCalc(pass, multiExpCount, build, workImage, w, h, searchtype, type, runShift,
                                           progressId, progressStart + progressRange * float(r) / total,
                                           progressRange * 0.88f / total);
                if (stack) AddToSRstack(SRimage, stack, 2 * w, 2 * h);
            }
        }
    }

    patchtype = patchtype0;
    SRpmthm = SRpmthm0;
    SRpm = SRpm0;
    SRpmt = SRpmt0;
    SRpstp = SRpstp0;
    SRpdn = SRpdn0;
    CurrentPatchMethodTable = PatchMethodTables[std::clamp(SRpmthm, 0, SR_PATCH_METHOD_TABLES - 1)];
}
