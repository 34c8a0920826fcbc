#include "engine/superres/sr_zoom.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <initializer_list>
#include <iterator>
#include <utility>

#include "engine/kernels/mp_color_intensity.h"
#include "engine/kernels/mp_gradation_lagrange.h"
#include "engine/kernels/mp_localsharpen.h"
#include "engine/kernels/mp_nlm_rgb_denoise.h"
#include "engine/kernels/mp_nlm_rgb_sharpen.h"
#include "engine/mp_log.h"
#include "engine/mp_params.h"
#include "engine/mp_progress.h"
#include "engine/mp_values.h"
#include "engine/superres/sr_bigpattern.h"
#include "engine/superres/sr_colornorm.h"
#include "engine/superres/sr_deblur.h"
#include "engine/superres/sr_driver.h"
#include "engine/superres/sr_grain.h"
#include "engine/superres/sr_memory.h"
#include "engine/superres/sr_overdrive.h"
#include "engine/superres/sr_patchmem.h"
#include "engine/imaging/sr_resize.h"
#include "engine/superres/sr_split.h"
#include "engine/superres/sr_stack.h"
#include "engine/superres/sr_state.h"
#include "engine/superres/sr_tables.h"

namespace {

constexpr const char* kRule = "------------------------------------------------\r\n";
constexpr const char* kShortRule = "-----------------------------------------------\r\n";
// From this many pixels the de-blur and overdrive stages are skipped.
constexpr double kSharpenPixelLimit = 715827881.0;
// Runs per pass from which the runs add up in a 32-bit stack.
constexpr int32_t kStackRuns = 256;

// The summary lines, in the order of SRStage.
constexpr const char* kSummary[SR_STAGE_COUNT] = {
    "%11.4f ms (%5.1f) DeNoise \r\n",
    "%11.4f ms (%5.1f) Microdetail \r\n",
    "%11.4f ms (%5.1f) Brightness \r\n",
    "%11.4f ms (%5.1f) Deblur-sharpen \r\n",
    "%11.4f ms (%5.1f) Color \r\n",
    "%11.4f ms (%5.1f) Grain \r\n",
    "%11.4f ms (%5.1f) Alloc Patch Memory \r\n",
    "%11.4f ms (%5.1f) Clear Patch Memory \r\n",
    "%11.4f ms (%5.1f) Clear Threaded Patch Memory \r\n",
    "%11.4f ms (%5.1f) Create Scaled Base \r\n",
    "%11.4f ms (%5.1f) Create Scaled Materials \r\n",
    "%11.4f ms (%5.1f) Create Scaled TrainImages \r\n",
    "%11.4f ms (%5.1f) Gamma Table \r\n",
    "%11.4f ms (%5.1f) Gamma Images \r\n",
    "%11.4f ms (%5.1f) Flip Images \r\n",
    "%11.4f ms (%5.1f) Mirror Images \r\n",
    "%11.4f ms (%5.1f) RotateLeft Images \r\n",
    "%11.4f ms (%5.1f) RotateRight Images \r\n",
    "%11.4f ms (%5.1f) Stacking \r\n",
    "%11.4f ms (%5.1f) Create Main Patchlist \r\n",
    "%11.4f ms (%5.1f) Prepare Patchlist \r\n",
    "%11.4f ms (%5.1f) Base as Train to Patchlist \r\n",
    "%11.4f ms (%5.1f) Materials to Patchlist \r\n",
    "%11.4f ms (%5.1f) Trainimages to Patchlist \r\n",
    "%11.4f ms (%5.1f) Solid Patches \r\n",
    "%11.4f ms (%5.1f) Create Patch Classes \r\n",
    "%11.4f ms (%5.1f) Solid Patch Classes \r\n",
    "%11.4f ms (%5.1f) Linearize Patchclass List \r\n",
    "%11.4f ms (%5.1f) Merge Threaded Patchlists \r\n",
    "%11.4f ms (%5.1f) Calc Super-Resolution Pixel \r\n",
    "%11.4f ms (%5.1f) Color Normalization \r\n",
};

// The kernel record of one zoom: every stage sets the rows it uses and the
// common fields right before its call.
struct KernelParams {
    Params p{};

    Params* prepare()
    {
        MP_GetLuminanceWeights(&p.lumr, &p.lumg, &p.lumb);
        p.previewscalingfactor = 1.0f;
        return &p;
    }
    void row(int32_t r, std::initializer_list<float> values)
    {
        clear(r);
        int32_t i = 0;
        for (float v : values) p.p[r][i++] = v;
    }
    void clear(int32_t r) { std::fill(std::begin(p.p[r]), std::end(p.p[r]), 0.0f); }
};

// The weight curve of the colour stage: full effect in the mid-tones.
void colorRows(KernelParams& k, float saturation)
{
    k.row(0, {saturation});
    k.row(1, {0.0f, 0.5f, 0.2f, 1.0f, 0.4f, 1.0f, 0.6f, 1.0f, 0.8f, 1.0f, 1.0f, 0.5f});
    k.row(2, {0.0f, 100.0f});
    k.clear(3);
}

void addStage(SRStage stage, double start) { SRStageTime[stage] += MP_TimerElapsedMs(start); }

// Frees the resampled training images of the patch database.
void freeTrainImageLevels()
{
    for (auto& level : TrainImage)
        for (uint16_t*& p : level) {
            std::free(p);
            p = nullptr;
        }
}

struct Orientation {
    int32_t* w;
    int32_t* h;
    int32_t* outW;
    int32_t* outH;
};

// Mirror (left-right) or flip (top-bottom) of work image, result and stack.
void mirrorAll(int32_t w, int32_t h, bool flip)
{
    if (flip) {
        MP_SR_MT_FlipImage(SRinput, w, h);
        MP_SR_MT_FlipImage(SRimage, SRwidth, SRheight);
        if (SRstack) MP_SR_MT_FlipStack(SRstack, SRwidth, SRheight);
    } else {
        MP_SR_MT_MirrorImage(SRinput, w, h);
        MP_SR_MT_MirrorImage(SRimage, SRwidth, SRheight);
        if (SRstack) MP_SR_MT_MirrorStack(SRstack, SRwidth, SRheight);
    }
}

void halfTurnAll(int32_t w, int32_t h)
{
    MP_SR_MT_Rotate180Image(SRinput, w, h);
    MP_SR_MT_Rotate180Image(SRimage, SRwidth, SRheight);
    if (SRstack) MP_SR_MT_Rotate180Stack(SRstack, SRwidth, SRheight);
}

void swapSizes(Orientation& o)
{
    std::swap(*o.w, *o.h);
    std::swap(SRwidth, SRheight);
    std::swap(*o.outW, *o.outH);
}

// Quarter turn of result, work image and stack together. When one of them
// cannot be turned the others are turned back, so all three always share
// one orientation; false then.
bool quarterTurnAll(Orientation& o, bool right)
{
    const auto image = right ? MP_SR_RotateRightImage : MP_SR_RotateLeftImage;
    const auto undoImage = right ? MP_SR_RotateLeftImage : MP_SR_RotateRightImage;
    const auto stack = right ? MP_SR_RotateRightStack : MP_SR_RotateLeftStack;
    const int32_t w = *o.w, h = *o.h, W = SRwidth, H = SRheight;
    if (!image(SRimage, W, H)) return false;
    if (SRinput && !image(SRinput, w, h)) {
        undoImage(SRimage, H, W);
        return false;
    }
    if (SRstack && !stack(SRstack, W, H)) {
        undoImage(SRimage, H, W);
        if (SRinput) undoImage(SRinput, h, w);
        return false;
    }
    swapSizes(o);
    return true;
}

void fillBorder()
{
    const int64_t W = SRwidth, H = SRheight;
    if (!SRimage || W < 2 || H < 2) return;
    const double start = MP_TimerStart();
    for (int64_t y = 1; y < H - 1; ++y) {
        uint16_t* row = SRimage + y * W * 3;
        std::memcpy(row, row + 3, 6);
        std::memcpy(row + (W - 1) * 3, row + (W - 2) * 3, 6);
    }
    std::memcpy(SRimage, SRimage + W * 3, size_t(W) * 6);
    std::memcpy(SRimage + (H - 1) * W * 3, SRimage + (H - 2) * W * 3, size_t(W) * 6);
    MP_Log("%11.4f ms FillBorder \r\n", MP_TimerElapsedMs(start));
}

void logSummary()
{
    if (!MP_UI_GetLogOutput()) return;
    double total = 0.0;
    for (double t : SRStageTime) total += t;
    const double scale = total > 0.0 ? 100.0 / total : 0.0;
    MP_Log("%s", kRule);
    for (int32_t i = 0; i < SR_STAGE_COUNT; ++i) MP_Log(kSummary[i], SRStageTime[i], SRStageTime[i] * scale);
    MP_Log("%s", kShortRule);
    MP_Log("%11.4f ms (%5.1f) Gesamt              \r\n", total, 100.0);
    MP_Log("%s", kShortRule);
}

MP_Result checkArguments(const SRParams& a)
{
    if (a.image == nullptr) return MP_ZEROPOINTER;
    if (a.width <= 0 || a.height <= 0) return MP_INVALIDPARAMETER;
    // The zoom must give a picture of at least one pixel whose size fits the
    // integer sizes; anything else would be handed out as an empty or
    // negative-size result.
    const double longest = double(a.zoom) * double(std::max(a.width, a.height));
    if (!std::isfinite(a.zoom) || !(a.zoom > 0.0f) || !(longest < 1073741824.0)) return MP_INVALIDPARAMETER;
    const float z = MP_SR_CorrectZoom(a.zoom, a.width, a.height);
    if (int32_t(z * float(a.width) + 0.5f) < 1 || int32_t(z * float(a.height) + 0.5f) < 1)
        return MP_INVALIDPARAMETER;
    if (a.gammaalias < 1 || a.gammaalias > 256 || !std::has_single_bit(uint32_t(a.gammaalias)))
        return MP_INVALIDPARAMETER;
    if (a.patchtype < 0 || a.patchtype >= patchTypeCount) return MP_INVALIDPARAMETER;
    if (a.searchtype < 0 || a.searchtype > 2) return MP_INVALIDPARAMETER;
    return MP_SUCCESS;
}

// One zoom from set-up to the timing summary. Returns MP_SUCCESS or the
// first failure; the finishing stages run in either case.
class Zoom {
public:
    explicit Zoom(const SRParams& a) : a_(a) {}
    MP_Result run();

private:
    MP_Result setUp();
    void passes();
    void onePass(int32_t p);
    void preprocess(int32_t w, int32_t h);
    void deblur(int32_t p, int32_t w, int32_t h);
    void symmetryRuns(int32_t p, int32_t& w, int32_t& h, float pmul);
    void colorNormalization(int32_t w, int32_t h, float padd, float pmul);
    void finish();
    void fail(MP_Result r)
    {
        if (status_ == MP_SUCCESS) status_ = r;
    }
    bool aborted() const { return MP_UI_GetAbort() != 0; }
    // The stages of a single pass report in an order whose values would fall
    // once (colour 0.93, then de-blur 0.9); the display never goes back.
    void report(float f)
    {
        reported_ = std::max(reported_, f);
        ReportProgress(a_.progressid, reported_);
    }

    const SRParams& a_;
    SRDerived d_{};
    KernelParams k_;
    MP_Result status_ = MP_SUCCESS;
    double start_ = 0.0;
    float pSr_ = 0.99f, pOd_ = 0.0f, pGr_ = 0.0f, padd_ = 0.0f, reported_ = 0.0f;
};

MP_Result Zoom::run()
{
    start_ = MP_TimerStart();
    std::fill(std::begin(SRStageTime), std::end(SRStageTime), 0.0);
    if (setUp() == MP_SUCCESS) passes();
    finish();
    if (status_ == MP_SUCCESS && aborted()) status_ = MP_ABORTED;
    return status_;
}

MP_Result Zoom::setUp()
{
    d_ = MP_SR_SetParameters(a_);
    MP_SR_LogParameters(a_, d_);

    if (a_.sharpenodrv != 0) {
        pSr_ = 0.95f;
        pOd_ = 0.04f;
    }
    if (a_.grain >= 0.001f) {
        pGr_ = 0.0025f;
        pSr_ -= 0.0025f;
    }

    MP_SR_AllocPatchCacheMemory(d_.shifts);
    if (SRpclen >= 0) ++PatchCacheGeneration;

    const bool enlarge = d_.zoom > 1.0f;
    if (!MP_SR_ClearImageMemory(a_.width, a_.height, enlarge ? 1 : 0)) fail(MP_OUTOFMEMORY);
    if (!MP_SR_EnsureWorkBuffer(a_.width, a_.height)) fail(MP_OUTOFMEMORY);
    if (SRinput) MP_SR_MT_CopyImage(a_.image, SRinput, a_.width, a_.height);

    if (a_.sequenceMem == 0) {
        double t = MP_TimerStart();
        MP_SR_AllocThreadedPatchMemory();  // without it the database is built in one list
        MP_Log("%11.4f ms Alloc Threaded Patch Memory\r\n", MP_TimerElapsedMs(t));
        t = MP_TimerStart();
        const MP_Result r = MP_SR_AllocPatchMemory();
        addStage(SR_STAGE_ALLOC_PATCH_MEMORY, t);
        MP_Log("%11.4f ms Alloc Patch Memory\r\n", MP_TimerElapsedMs(t));
        if (r != MP_SUCCESS) fail(r);
    } else if (enlarge && !(PatchKey && PatchData && PatchCount && PatchClassValue && PatchClassList)) {
        // A sequence keeps the caller's patch memory; an enlargement needs it.
        fail(MP_ZEROPOINTER);
    }

    if (a_.recalcTable != 0) MP_SR_BuildLookupTables(a_.multiexp);
    report(0.005f);
    return status_;
}

void Zoom::passes()
{
    float sum = 0.0f;
    for (int32_t k = 1; k <= d_.passes; ++k) sum += std::pow(float(k), 1.37f);
    padd_ = 0.0f;
    int32_t w = a_.width, h = a_.height;
    for (int32_t p = 0; p < d_.passes; ++p) {
        const float pmul = std::pow(float(p + 1), 1.37f) * pSr_ / sum;
        MP_Log("%s", kRule);
        MP_Log("It:%d (x%d) - (%d|%d) -> (%d|%d) - Padd:%f - Pmul:%f\r\n", p, int32_t(std::pow(2.0, p + 1)), w, h,
               2 * w, 2 * h, double(padd_), double(pmul));

        int32_t t = std::min(SR_MAX_PATCH_THREADS, MP_UI_GetThreadCount());
        const int64_t area = int64_t(w) * h;
        if (t > 16 && area < 8000000 - patchtype * (4000000 / patchTypeCount)) t = 16;
        if (t > 8 && area < 4000000 - patchtype * (2000000 / patchTypeCount)) t = 8;
        if (t > 4 && area < 2000000 - patchtype * (2000000 / patchTypeCount)) t = 4;
        // Never more lists than were allocated.
        PatchThreads = ThreadedPatchMemoryValid ? std::min(t, std::max(1, ThreadedPatchMemory.slotCount)) : t;
        MP_Log("Patchthreads: %d - (patchtype: %d) \r\n", PatchThreads, patchtype);

        bool last = false;
        if (SRinput) {
            if (p == 0) preprocess(w, h);
            deblur(p, w, h);
            if (a_.grain >= 0.001f) {
                MP_SR_MT_AddGrain(SRinput, a_.grain * 0.1f / float(d_.passes), a_.grainspace, w, h);
                if (d_.zoom <= 1.0f) report(0.96f);
            }
            if (d_.zoom <= 1.0f) {
                SRwidth = w;
                SRheight = h;
                MP_SR_MT_CopyImage(SRinput, SRimage, w, h);
                report(0.97f);
            } else {
                symmetryRuns(p, w, h, pmul);
                if (!aborted()) fillBorder();
                if (!aborted()) colorNormalization(w, h, padd_, pmul);
                if (!aborted() && SRimage && SRbps > 0 && p == d_.passes - 1) MP_SR_BigPatternPass();
                if (!aborted() && p < d_.passes - 1) {
                    if (!MP_SR_EnsureWorkBuffer(SRwidth, SRheight)) {
                        fail(MP_OUTOFMEMORY);
                        last = true;
                    } else {
                        const double t0 = MP_TimerStart();
                        MP_SR_MT_CopyImage(SRimage, SRinput, SRwidth, SRheight);
                        MP_Log("%11.4f ms Remember SRimage \r\n", MP_TimerElapsedMs(t0));
                        w = SRwidth;
                        h = SRheight;
                        if (!MP_SR_ClearImageMemory(w, h, 1)) {
                            // The last pass result is only in the work image; the
                            // zoom cannot deliver the requested picture.
                            fail(MP_OUTOFMEMORY);
                            last = true;
                        }
                    }
                }
            }
        }
        padd_ += pmul;
        if (last) break;
    }
}

void Zoom::preprocess(int32_t w, int32_t h)
{
    const bool single = d_.zoom <= 1.0f;
    if (a_.artifacts > 0.0f) {
        const double t = MP_TimerStart();
        k_.row(0, {0.2f * a_.artifacts});
        k_.row(1, {0.223f});
        k_.row(2, {0.0f, 1.0f, 0.2f, 1.0f, 0.4f, 1.0f, 0.6f, 1.0f, 0.8f, 1.0f, 1.0f, 1.0f});
        k_.row(3, {0.0f, 100.0f});
        k_.clear(4);
        MP_calcPixelDeNoiseHD(w, h, SRinput, SRinput, 6, 6, k_.prepare());
        addStage(SR_STAGE_DENOISE, t);
        MP_Log("%11.4f ms DeNoise\r\n", MP_TimerElapsedMs(t));
        if (single) report(0.25f);
    }
    if (std::fabs(a_.contrast) > 0.001f) {
        const double t = MP_TimerStart();
        const float c = a_.contrast;
        const float strength = (c + std::pow(c, 1.8f) + std::pow(c, 2.5f)) / 3.0f;
        k_.row(0, {strength});
        k_.row(1, {0.112f});
        k_.row(2, {0.0f, 0.0f, 0.2f, 0.8f, 0.4f, 1.0f, 0.6f, 1.0f, 0.8f, 0.8f, 1.0f, 0.0f});
        k_.row(3, {0.0f, 100.0f});
        k_.clear(4);
        MP_calcPixelHDSharpen(w, h, SRinput, SRinput, 6, 6, k_.prepare());
        addStage(SR_STAGE_MICRODETAIL, t);
        MP_Log("%11.4f ms Contrast - %f \r\n", MP_TimerElapsedMs(t), double(strength));
        if (single) report(0.6f);
    }
    if (std::fabs(a_.tone - 0.5f) > 0.001f) {
        const double t = MP_TimerStart();
        const float v = 2.0f * (a_.tone - 0.5f);
        const bool darker = v < 0.0f;
        const float ca = darker ? 0.15f : 0.16f, cb = darker ? 0.24f : 0.21f;
        const float cc = darker ? 0.26f : 0.19f, cd = darker ? 0.19f : 0.14f;
        k_.row(0, {0.0f, 0.0f, 0.2f, 0.2f + ca * v, 0.4f, 0.4f + cb * v, 0.6f, 0.6f + cc * v, 0.8f, 0.8f + cd * v, 1.0f,
                   1.0f});
        k_.row(1, {0.0f, 100.0f});
        k_.clear(2);
        MP_calcPixelGradationLagrange(w, h, SRinput, SRinput, 6, 6, k_.prepare());
        addStage(SR_STAGE_BRIGHTNESS, t);
        MP_Log("%11.4f ms Brightness\r\n", MP_TimerElapsedMs(t));
        if (single) report(0.65f);
    }
    if (std::fabs(d_.saturation - 0.5f) > 0.001f && (single || a_.colornorm == 0)) {
        const double t = MP_TimerStart();
        colorRows(k_, d_.saturation);
        MP_calcPixelColorIntensity(w, h, SRinput, SRinput, 6, 6, k_.prepare());
        addStage(SR_STAGE_COLOR, t);
        MP_Log("%11.4f ms Color: %f \r\n", MP_TimerElapsedMs(t), double(d_.saturation));
        if (single) report(0.93f);
    }
}

void Zoom::deblur(int32_t p, int32_t w, int32_t h)
{
    if (!(a_.sharpen > 0.0f) || double(w) * double(h) >= kSharpenPixelLimit) return;
    const double t = MP_TimerStart();
    const float r = float(p) / float(d_.passes);
    const float rootSteps = std::sqrt(float(d_.passes));
    const int32_t sub = a_.subpixel;
    float radius, strength, mix;
    if (!MP_UI_GetBufferLock()) {
        static constexpr float kExponent[6] = {1.0f, 0.85f, 0.9f, 0.94f, 0.97f, 0.99f};
        const float e = sub >= 0 && sub <= 5 ? kExponent[sub] : 1.0f;
        radius = std::pow(0.25f, 1.0f + 0.9f * r);
        strength = std::pow(a_.sharpen, e) / rootSteps;
        mix = 0.5f;
    } else {
        // A video sequence: smaller kernels, stronger and less mixed.
        static constexpr float kExponent[6] = {1.0f, 0.8f, 0.86f, 0.91f, 0.95f, 0.98f};
        const float e = sub >= 0 && sub <= 5 ? kExponent[sub] : 1.0f;
        radius = std::pow(0.18f, 1.0f + 0.54f * r);
        strength = 2.4f * std::pow(a_.sharpen, e) / rootSteps;
        mix = 0.125f;
    }
    k_.row(0, {radius});
    k_.row(1, {0.0f});
    k_.row(2, {strength});
    k_.row(3, {mix});
    k_.row(4, {sub != 0 ? 0.75f : 0.5f});
    k_.row(5, {0.87f});
    k_.row(6, {0.5f});
    k_.row(7, {33.0f, 100.0f});
    k_.clear(8);
    MP_SR_DeblurInPlace(w, h, SRinput, k_.prepare());
    MP_Log("%11.4f ms DeBlur/Local (Px:%f, Str:%f) \r\n", MP_TimerElapsedMs(t), double(radius), double(strength));

    for (int32_t k = a_.sharpenlocal; k >= 1; --k) {
        const double tl = MP_TimerStart();
        k_.row(0, {float(k - 1) / 10.0f});
        k_.row(1, {a_.sharpen / float(a_.sharpenlocal) / rootSteps});
        k_.row(2, {0.87f});
        k_.row(3, {0.5f});
        k_.row(4, {33.0f, 100.0f});
        k_.clear(5);
        MP_SR_calcLocalKernelSharpen(w, h, SRinput, SRinput, 6, 6, k_.prepare());
        MP_Log("%11.4f ms LocalKernelSharpen (%d/%d) - LocalKernel: %d \r\n", MP_TimerElapsedMs(tl), w, h, k);
    }
    addStage(SR_STAGE_DEBLUR_SHARPEN, t);
    if (d_.zoom <= 1.0f) report(0.9f);
}

void Zoom::symmetryRuns(int32_t p, int32_t& w, int32_t& h, float pmul)
{
    const float padd = padd_;
    if (d_.shifts > kStackRuns) {
        const size_t n = size_t(SRwidth) * size_t(SRheight) * 3;
        SRstack = static_cast<uint32_t*>(std::calloc(n, sizeof(uint32_t)));  // none: the runs add into SRimage
    }

    const int32_t level = std::clamp(a_.symalias, 0, 3);
    const float f = 0.88f / float(1 << level);
    const int32_t shift = a_.multiexp + level;
    const int32_t layers = 1 << std::clamp(a_.multiexp, 0, 4);
    auto run = [&](int32_t index) {
        MP_SR_CalcSuperResolution(p, layers, 1, SRstack, SRinput, w, h, a_.searchtype, patchtype, shift,
                                  a_.progressid, padd + float(index) * f * pmul, f * pmul);
    };
    // Four runs under the identity, mirror, half turn and flip; each
    // sequence ends in the orientation it started in.
    auto fourRuns = [&](int32_t first) {
        run(first);
        mirrorAll(w, h, false);
        run(first + 1);
        mirrorAll(w, h, true);
        run(first + 2);
        mirrorAll(w, h, false);
        run(first + 3);
        mirrorAll(w, h, true);
    };

    if (level == 0) {
        run(0);
    } else if (level == 1) {
        run(0);
        halfTurnAll(w, h);
        run(1);
        halfTurnAll(w, h);
    } else {
        fourRuns(0);
        if (level == 3) {
            Orientation o{&w, &h, &d_.outWidth, &d_.outHeight};
            // Without a turn the last four runs see the unturned pictures.
            const bool turned = quarterTurnAll(o, true);
            fourRuns(4);
            if (turned) quarterTurnAll(o, false);
        }
    }

    if (SRstack) {
        const int32_t divisor = (1 << std::clamp(SRpmal, 0, 10)) * (1 << std::clamp(qualityalias, 0, 10)) *
                                (1 << std::clamp(denoisealias, 0, 10));
        SRstackToFinalImage(SRimage, SRstack, divisor, SRwidth, SRheight);
        std::free(SRstack);
        SRstack = nullptr;
    }
}

void Zoom::colorNormalization(int32_t w, int32_t h, float padd, float pmul)
{
    if (!SRimage || !SRinput) return;
    const uint16_t* reference = SRinput;
    int32_t rw = w, rh = h;
    if (a_.colornorm == 1) {
        reference = srcImage;
        rw = srcWidth;
        rh = srcHeight;
        if (std::fabs(d_.saturation - 0.5f) > 0.001f) {
            // The coloured source goes into the work image, which the next
            // pass overwrites anyway; the caller's picture stays as it is.
            const double t = MP_TimerStart();
            colorRows(k_, d_.saturation);
            MP_calcPixelColorIntensity(rw, rh, const_cast<uint16_t*>(srcImage), SRinput, 6, 6, k_.prepare());
            addStage(SR_STAGE_COLOR, t);
            MP_Log("%11.4f ms Color: %f \r\n", MP_TimerElapsedMs(t), double(d_.saturation));
            reference = SRinput;
        }
    }
    MP_SR_MT_ColorNormalization(reference, rw, rh, a_.progressid, padd + 0.88f * pmul, 0.12f * pmul);
}

void Zoom::finish()
{
    const double t1 = MP_TimerStart();
    freeTrainImageLevels();
    MP_Log("%11.4f ms Free Memory scaledtrain[i]\r\n", MP_TimerElapsedMs(t1));
    const double t2 = MP_TimerStart();
    if (a_.sequenceMem == 0) {
        MP_SR_FreePatchMemory();
        MP_SR_FreeThreadedPatchMemory();
    }
    MP_Log("%11.4f ms Free Memory patch/threadedpatch\r\n", MP_TimerElapsedMs(t2));

    padd_ += 0.005f;
    report(padd_);
    MP_Log("%s", kRule);
    MP_Log("%11.4f ms Calc Superresolution\r\n", MP_TimerElapsedMs(start_));

    const int32_t outW = d_.outWidth, outH = d_.outHeight;
    const float z = d_.zoom;
    if (status_ == MP_SUCCESS && !aborted() && (SRwidth != outW || SRheight != outH)) {
        const double t = MP_TimerStart();
        if (!MP_SR_EnsureWorkBuffer(outW, outH)) {
            fail(MP_OUTOFMEMORY);
        } else {
            const auto scale = z > 1.0f ? MP_SR_MT_zoomUpscaledPicture : MP_SR_MT_zoomDownscaledPicture;
            scale(float(outW), float(outH), float(outW), float(SRwidth), float(SRheight), 0.0f, 0.0f, float(SRwidth),
                  float(SRheight), SRimage, SRinput);
            MP_Log("%11.4f ms Scale (x %5.3f) to final size \r\n", MP_TimerElapsedMs(t),
                   double(outW) / double(std::max(1, SRwidth)));
            const double tc = MP_TimerStart();
            if (!MP_SR_ClearImageMemory(outW, outH, 0)) {
                fail(MP_OUTOFMEMORY);
            } else {
                MP_SR_MT_CopyImage(SRinput, SRimage, outW, outH);
                MP_Log("%11.4f ms Copy Image to ImageBuffer \r\n", MP_TimerElapsedMs(tc));
            }
            SRwidth = outW;
            SRheight = outH;
        }
    }

    if (SRimage && status_ == MP_SUCCESS) {
        if (z <= 1.0f && a_.sharpen >= 0.001f) {
            const double t = MP_TimerStart();
            k_.row(0, {0.15f});
            k_.row(1, {0.0f});
            k_.row(2, {0.5f * a_.sharpen});
            k_.row(3, {0.5f});
            k_.row(4, {0.25f});
            k_.row(5, {0.75f});
            k_.row(6, {1.0f});
            k_.row(7, {33.0f, 100.0f});
            k_.clear(8);
            MP_SR_DeblurInPlace(SRwidth, SRheight, SRimage, k_.prepare());
            addStage(SR_STAGE_DEBLUR_SHARPEN, t);
            MP_Log("%11.4f ms Sharpen (downscale, sharpen %f)\r\n", MP_TimerElapsedMs(t), double(a_.sharpen));
        }
        if (z > 1.0f && double(SRwidth) * double(SRheight) < kSharpenPixelLimit) {
            const double t = MP_TimerStart();
            if (a_.sharpenodrv == 1 || a_.sharpenodrv == 2) {
                const bool high = a_.sharpenodrv == 2;
                k_.row(0, {1.6f * std::pow(a_.sharpen, high ? 0.6f : 0.75f)});
                k_.row(1, {high ? 0.112f : 0.0f});
                k_.row(2, {0.0f, 0.0f, 0.2f, 0.8f, 0.4f, 1.0f, 0.6f, 1.0f, 0.8f, 0.8f, 1.0f, 0.0f});
                k_.row(3, {0.0f, 100.0f});
                k_.clear(4);
                MP_SR_HDSharpenInPlace(SRwidth, SRheight, SRimage, k_.prepare());
            }
            addStage(SR_STAGE_DEBLUR_SHARPEN, t);
            MP_Log("%11.4f ms Sharpen Overdrive: %d (%f) \r\n", MP_TimerElapsedMs(t), a_.sharpenodrv,
                   double(a_.sharpen));
            if (a_.sharpenodrv > 0) {
                for (int32_t k = a_.sharpenlocal; k >= 1; --k) {
                    const double tl = MP_TimerStart();
                    k_.row(0, {float(k - 1) / 10.0f});
                    k_.row(1, {a_.sharpen / float(a_.sharpenlocal)});
                    k_.row(2, {0.87f});
                    k_.row(3, {0.5f});
                    k_.row(4, {33.0f, 100.0f});
                    k_.clear(5);
                    MP_SR_calcLocalKernelSharpen(SRwidth, SRheight, SRimage, SRimage, 6, 6, k_.prepare());
                    addStage(SR_STAGE_DEBLUR_SHARPEN, tl);
                    MP_Log("%11.4f ms LocalKernelSharpen (%d/%d) - LocalKernel: %d \r\n", MP_TimerElapsedMs(tl),
                           SRwidth, SRheight, k);
                }
            }
        }
    }
    padd_ += pOd_;
    report(padd_);

    if (SRimage && status_ == MP_SUCCESS && a_.grain >= 0.001f)
        MP_SR_MT_AddGrain(SRimage, 0.1f * a_.grain, a_.grainspace, SRwidth, SRheight);
    report(padd_ + pGr_);

    if (SRimage && status_ == MP_SUCCESS && z >= 1.01f) {
        const double t = MP_TimerStart();
        if (a_.splitmask & 1) MP_SR_MT_SplitScreenAB(a_.splitmask);
        if (a_.splitmask & 2) MP_SR_MT_SplitScreenAA(a_.splitmask);
        if (a_.splitmask & 4) MP_SR_MT_SplitScreenInset(a_.splitmask);
        MP_Log("%11.4f ms CopySplitScreen \r\n", MP_TimerElapsedMs(t));
    }
    report(1.0f);
    logSummary();
}

}  // namespace

MP_Result MP_SR_Zoom(const SRParams& args)
{
    SRzoomFailed = 1;
    const MP_Result check = checkArguments(args);
    if (check != MP_SUCCESS) {
        MP_Log("SR_zoom: invalid arguments (%d)\r\n", int32_t(check));
        return check;
    }
    Zoom zoom(args);
    const MP_Result r = zoom.run();
    SRzoomFailed = r == MP_SUCCESS ? 0 : 1;
    return r;
}
