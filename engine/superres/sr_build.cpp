#include "engine/superres/sr_build.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "engine/mp_buffers.h"
#include "engine/mp_log.h"
#include "engine/mp_progress.h"
#include "engine/mp_taskpool.h"
#include "engine/mp_values.h"
#include "engine/superres/sr_finalize.h"
#include "engine/superres/sr_memory.h"
#include "engine/superres/sr_patchdb.h"
#include "engine/imaging/sr_resize.h"
#include "engine/superres/sr_scaledimage.h"
#include "engine/superres/sr_stack.h"
#include "engine/superres/sr_tables.h"

namespace {

enum class Worker { Create, Add };

// One record per task: the single build reuses record 0 band after band,
// the threaded build gives slot t record t.
SRPatchListJob listJobs[SR_PATCH_SLOT_TABLE];

struct Build {
    bool threaded = false;
    int32_t slots = 1;  // tasks of a level in the threaded build
    int32_t symmetryCount = 1;
    int32_t blendSteps = 1;
    bool stepTableFailed = false;
};

bool mainMemoryReady()
{
    return PatchKey && PatchQuota && PatchData && PatchCount && PatchClassValue && PatchSlotLength > 0 &&
           PatchMemoryEntries >= 16 * int64_t(PatchSlotLength);
}

bool slotMemoryReady(int32_t slots)
{
    const SRThreadedPatchMemory& m = ThreadedPatchMemory;
    if (slots < 1 || slots > m.slotCount) return false;
    for (int32_t t = 0; t < slots; ++t)
        if (!m.PatchKey[t] || !m.PatchQuota[t] || !m.PatchData[t] || !m.PatchCount[t] || !m.PatchClassValue[t])
            return false;
    return true;
}

bool targetReady(const Build& b) { return b.threaded ? slotMemoryReady(b.slots) : mainMemoryReady(); }

void setTarget(SRPatchListJob& job, const Build& b, int32_t slot)
{
    if (b.threaded) {
        const SRThreadedPatchMemory& m = ThreadedPatchMemory;
        job.patchKey = m.PatchKey[slot];
        job.patchQuota = m.PatchQuota[slot];
        job.patchData = m.PatchData[slot];
        job.patchCount = m.PatchCount[slot];
        job.patchClassValue = m.PatchClassValue[slot];
        // Counts written without marks make the marks incomplete.
        job.touched = MP_SR_SlotMarksUsable(slot) ? m.PatchTouched[slot] : nullptr;
        if (!job.touched) ThreadedPatchMemory.touchedValid[slot] = 0;
    } else {
        job.patchKey = PatchKey;
        job.patchQuota = PatchQuota;
        job.patchData = PatchData;
        job.patchCount = PatchCount;
        job.patchClassValue = PatchClassValue;
        job.touched = nullptr;
        PatchTouchedMainValid = 0;
    }
}

// Low-picture rows of band t of n; the last row is never a block origin.
void bandRows(int32_t t, int32_t n, int32_t lowH, int32_t& first, int32_t& end)
{
    const float rows = float(lowH - 1);
    first = std::max(0, int32_t(float(t) * rows / float(n)));
    end = std::min(int32_t(float(t + 1) * rows / float(n)), lowH - 1);
}

// Progress hook of a level: called after each band of the single build
// (t of n) and once after all tasks of a threaded level were added (t = -1).
struct Progress {
    virtual void band(int32_t t, int32_t n) = 0;
    virtual ~Progress() = default;
};

// Stores the blocks of one pyramid level. False only when the stepping
// table could not be allocated, which ends the build.
bool runLevel(Build& b, Worker worker, const uint16_t* high, int32_t highW, const uint16_t* low, int32_t lowW,
              int32_t lowH, Progress* progress)
{
    if (lowW < 2 || lowH < 2) {
        if (progress && !b.threaded) progress->band(0, 1);
        return true;
    }
    auto* table = static_cast<uint32_t*>(std::malloc(size_t(lowW) * sizeof(uint32_t)));
    if (!table) {
        b.stepTableFailed = true;
        return false;
    }
    const int32_t columns = CreatePatchSteppingTable(table, SRpstm, lowW, SRpstp);
    const MP_TaskFunc task = worker == Worker::Create ? MP_SR_CreatePatchlistRows : MP_SR_AddToPatchlistRows;

    SRPatchListJob base{};
    base.highImage = high;
    base.highWidth = highW;
    base.lowImage = low;
    base.lowWidth = lowW;
    base.stepTable = table;
    base.stepCount = std::max(columns, 0);
    base.symmetryCount = b.symmetryCount;
    base.blendSteps = b.blendSteps;

    if (b.threaded) {
        for (int32_t t = 0; t < b.slots; ++t) {
            int32_t first, end;
            bandRows(t, b.slots, lowH, first, end);
            listJobs[t] = base;
            setTarget(listJobs[t], b, t);
            if (end <= first) continue;
            TaskFuncParams p{};
            MP_SetRows(p, first, end);
            MP_SetPart(p, t, b.slots);
            MP_SetPtr(p, 6, &listJobs[t]);
            MP_AddTask(task, &p);
        }
        if (progress) progress->band(-1, b.slots);
        MP_WaitAll();
    } else {
        // Every band writes the main memory: one task at a time.
        const int32_t n = std::max(1, MP_BandsPerThread * MP_UI_GetThreadCount());
        listJobs[0] = base;
        setTarget(listJobs[0], b, 0);
        for (int32_t t = 0; t < n; ++t) {
            int32_t first, end;
            bandRows(t, n, lowH, first, end);
            if (end > first) {
                TaskFuncParams p{};
                MP_SetRows(p, first, end);
                MP_SetPart(p, t, n);
                MP_SetPtr(p, 6, &listJobs[0]);
                MP_AddTask(task, &p);
                MP_WaitAll();
            }
            if (progress) progress->band(t, n);
        }
    }
    std::free(table);
    return true;
}

// The three levels of one source: (full, half), (half, quarter),
// (quarter, eighth). The half is already made; the quarter and the eighth
// are made here from the level above.
struct LevelSet {
    uint16_t* half;
    uint16_t* quarter;
    uint16_t* eighth;
};

struct SourceStage {
    Worker worker[3];
    const char* label[3];  // log label, "%d" replaced by `index`
    int32_t index;
    SRStage stage;
};

void logLevel(const SourceStage& s, int32_t level, double ms)
{
    char text[96];
    std::snprintf(text, sizeof(text), s.label[level], s.index);
    MP_Log("%11.4f ms %s\r\n", ms, text);
}

bool runSource(Build& b, const SourceStage& s, const uint16_t* full, int32_t w, int32_t h, const LevelSet& set,
               Progress* progress11)
{
    if (!full || !set.half || !SRimage || !targetReady(b)) return true;
    const int32_t hw = w / 2, hh = h / 2;
    double start = MP_TimerStart();
    if (!runLevel(b, s.worker[0], full, w, set.half, hw, hh, progress11)) return false;
    double ms = MP_TimerElapsedMs(start);
    SRStageTime[s.stage] += ms;
    logLevel(s, 0, ms);

    const int32_t qw = hw / 2, qh = hh / 2;
    if (SRpgpd >= 1 && set.quarter && !MP_UI_GetAbort()) {
        start = MP_TimerStart();
        if (qw > 0 && qh > 0)
            MP_SR_MT_CreateScaledImage(float(qw), float(qh), float(qw), float(hw), float(hh), 0.0f, 0.0f, float(hw),
                                       float(hh), set.half, set.quarter);
        if (!runLevel(b, s.worker[1], set.half, hw, set.quarter, qw, qh, nullptr)) return false;
        ms = MP_TimerElapsedMs(start);
        SRStageTime[s.stage] += ms;
        logLevel(s, 1, ms);
    }
    const int32_t ew = qw / 2, eh = qh / 2;
    if (SRpgpd >= 2 && set.quarter && set.eighth && !MP_UI_GetAbort()) {
        start = MP_TimerStart();
        if (ew > 0 && eh > 0)
            MP_SR_MT_CreateScaledImage(float(ew), float(eh), float(ew), float(qw), float(qh), 0.0f, 0.0f, float(qw),
                                       float(qh), set.quarter, set.eighth);
        if (!runLevel(b, s.worker[2], set.quarter, qw, set.eighth, ew, eh, nullptr)) return false;
        ms = MP_TimerElapsedMs(start);
        SRStageTime[s.stage] += ms;
        logLevel(s, 2, ms);
    }
    return true;
}

// A private copy of a source in a given orientation. The caller's picture is
// never written; the copy follows the orientations one change at a time.
struct OrientedCopy {
    uint16_t* pixels = nullptr;
    uint64_t capacity = 0;
    bool valid = false;  // holds the current source
    bool mirrored = false;
    bool flipped = false;

    ~OrientedCopy() { std::free(pixels); }
    void reset() { valid = false; }

    // The source under the orientation, or null when no copy can be had.
    const uint16_t* get(const uint16_t* src, int32_t w, int32_t h, bool mirror, bool flip)
    {
        if (!mirror && !flip) return src;
        if (!valid) {
            const uint64_t bytes = uint64_t(w) * uint64_t(h) * 6u;
            if (bytes > capacity) {
                std::free(pixels);
                pixels = static_cast<uint16_t*>(std::malloc(size_t(bytes)));
                capacity = pixels ? bytes : 0;
                if (!pixels) return nullptr;
            }
            MP_SR_MT_CopyImage(src, pixels, w, h);
            valid = true;
            mirrored = flipped = false;
        }
        if (mirrored != mirror) {
            MP_SR_MT_MirrorImage(pixels, w, h);
            mirrored = mirror;
        }
        if (flipped != flip) {
            MP_SR_MT_FlipImage(pixels, w, h);
            flipped = flip;
        }
        return pixels;
    }
};

// Orientation s of a builder: the single build takes mirror, flip, both;
// the threaded one mirror, both, flip (each step changes one transform).
void orientation(bool threaded, int32_t s, bool& mirror, bool& flip)
{
    if (threaded) {
        mirror = s == 1 || s == 2;
        flip = s == 2 || s == 3;
    } else {
        mirror = s == 1 || s == 3;
        flip = s == 2 || s == 3;
    }
}

// A material texture as RGB48: slots of 6 bytes a pixel are used as they
// are, 8-bit RGB is widened (x 256) into `converted`; other pixel sizes are
// not usable.
const uint16_t* materialPixels(int32_t m, int32_t& w, int32_t& h, uint16_t*& converted, uint64_t& convertedCapacity)
{
    const MP_TextureSlot* slot = MP_GetTextureSlot(SR_MATERIAL_FIRST_SLOT + m);
    if (!slot || !slot->data || slot->width < 1 || slot->height < 1) return nullptr;
    w = slot->width;
    h = slot->height;
    if (slot->bytesPerPixel == 6) return static_cast<const uint16_t*>(slot->data);
    if (slot->bytesPerPixel != 3) return nullptr;
    const uint64_t samples = uint64_t(w) * uint64_t(h) * 3u;
    if (samples * 2 > convertedCapacity) {
        std::free(converted);
        converted = static_cast<uint16_t*>(std::malloc(size_t(samples * 2)));
        convertedCapacity = converted ? samples * 2 : 0;
        if (!converted) return nullptr;
    }
    const auto* bytes = static_cast<const uint8_t*>(slot->data);
    for (uint64_t i = 0; i < samples; ++i) converted[i] = uint16_t(bytes[i] << 8);
    return converted;
}

bool materialSelected(int32_t m) { return (uint32_t(materialmask) >> m) & 1u; }

int32_t usableTrainImages()
{
    int32_t n = 0;
    for (int32_t i = 0; i < SR_TRAIN_IMAGES; ++i)
        if (scaledtrain[i] && scaledtrainWidth[i] >= 1 && scaledtrainHeight[i] >= 1) ++n;
    return n;
}

void clearCountsTask(TaskFuncParams p)
{
    const int32_t first = MP_FirstRow(p);
    std::memset(PatchCount + first, 0, size_t(MP_EndRow(p) - first) * sizeof(int32_t));
}

void clearMarkedCountsTask(TaskFuncParams p)
{
    const int32_t end = MP_EndRow(p);
    for (int32_t w = MP_FirstRow(p); w < end; ++w) {
        uint64_t bits = PatchTouchedMain[w];
        if (!bits) continue;
        PatchTouchedMain[w] = 0;
        while (bits) {
            PatchCount[int64_t(w) * 64 + __builtin_ctzll(bits)] = 0;
            bits &= bits - 1;
        }
    }
}

void clearMainCounts()
{
    const double start = MP_TimerStart();
    // The counts' pages are first touched here; faulting them in on one
    // thread took longer than the whole merge. The pool starts nothing once
    // the run is aborted; the counts are still cleared then.
    if (PatchCount && PatchSlotLength > 0 && PatchMemoryEntries >= 16 * int64_t(PatchSlotLength)) {
        const bool marks = MP_SR_MainMarksUsable();
        const int32_t words = MP_SR_TouchedWords(PatchSlotLength);
        TaskFuncParams all{};
        MP_SetRows(all, 0, words);
        if (marks && PatchTouchedMainValid) {
            // Only the keys of the previous build hold counts.
            if (MP_UI_GetAbort())
                clearMarkedCountsTask(all);
            else
                MP_RunRangeParts(clearMarkedCountsTask, TaskFuncParams{}, words, std::max(1, MP_UI_GetThreadCount()));
        } else {
            if (MP_UI_GetAbort())
                std::memset(PatchCount, 0, size_t(PatchSlotLength) * sizeof(int32_t));
            else
                MP_RunRangeParts(clearCountsTask, TaskFuncParams{}, PatchSlotLength,
                                 std::max(1, MP_UI_GetThreadCount()));
            if (marks) std::memset(PatchTouchedMain, 0, size_t(words) * sizeof(uint64_t));
        }
        // Parts the pool skipped for an abort leave counts unknown.
        PatchTouchedMainValid = marks && !MP_UI_GetAbort() ? 1 : 0;
    } else {
        PatchTouchedMainValid = 0;
    }
    const double ms = MP_TimerElapsedMs(start);
    SRStageTime[SR_STAGE_CLEAR_PATCH_MEMORY] += ms;
    MP_Log("%11.4f ms Clear Patch Memory\r\n", ms);
}

// Main quotas of the single build before an add stage: the count limit for
// an empty key, else the room left under it shared by the orientations.
int32_t quotaDivisor = 2;

void mainQuotaTask(TaskFuncParams p)
{
    const int32_t limit = std::clamp(SRavg, 0, 0xFFFF);
    const int32_t end = MP_EndRow(p);
    for (int32_t k = MP_FirstRow(p); k < end; ++k) {
        const int32_t c = PatchCount[k];
        PatchQuota[k] = uint16_t(c == 0 ? limit : std::max(0, limit - c) / quotaDivisor);
    }
}

void setMainQuotas(int32_t reflections)
{
    if (!mainMemoryReady()) return;
    quotaDivisor = 2 * std::max(1, reflections);  // SRrefl 0 is a valid setting
    MP_RunRangeParts(mainQuotaTask, TaskFuncParams{}, PatchSlotLength, std::max(1, MP_UI_GetThreadCount()));
}

struct ProgressRange {
    int32_t id;
    float start;
    float range;
    void report(float fraction) const { ReportProgress(id, start + range * std::min(fraction, 0.25f)); }
};

// Single build, pass picture: a share of 1 / (ntrain + 1) of the quarter.
struct ImageBandProgress : Progress {
    ProgressRange r;
    int32_t ntrain;
    void band(int32_t t, int32_t n) override
    {
        r.report((0.25f / float(ntrain + 1)) * float(t + 1) / float(n));
    }
};

// Single build, last orientation of a training image or material.
struct ExtraBandProgress : Progress {
    ProgressRange r;
    int32_t k;
    int32_t parts;
    void band(int32_t t, int32_t n) override
    {
        r.report(0.25f * (float(k) + float(t + 1) / float(n)) / float(parts));
    }
};

// Threaded build, pass picture: reported once its tasks are queued.
struct QueuedProgress : Progress {
    ProgressRange r;
    float fraction;
    void band(int32_t, int32_t) override { r.report(fraction); }
};

const SourceStage kImageSingle = {{Worker::Create, Worker::Create, Worker::Create},
                                  {"Create Patchlist (1/1 Image)", "Create Patchlist (1/2 Image) ",
                                   "Create Patchlist (1/4 Image) "},
                                  0,
                                  SR_STAGE_CREATE_MAIN_PATCHLIST};
const SourceStage kImageThreaded = {{Worker::Create, Worker::Create, Worker::Create},
                                    {"Create Threaded Patchlists (1/1 image)", "Create Threaded Patchlists (1/2 image)",
                                     "Create Threaded Patchlists (1/4 image)"},
                                    0,
                                    SR_STAGE_CREATE_MAIN_PATCHLIST};
const char* const kBaseLabels[3] = {"Add to Patchlist (1/1 Base as Train) ", "Add to Patchlist (1/2 Base as Train) ",
                                    "Add to Patchlist (1/4 Base as Train) "};
const char* const kTrainLabels[3] = {"Add to Patchlist (1/1 TrainImage: %d) ",
                                     "Add to Patchlist (1/2 TrainImage: %d) ",
                                     "Add to Patchlist (1/4 TrainImage: %d) "};
const char* const kMaterialLabels[3] = {"Add to Patchlist (1/1 Material: %d) ", "Add to Patchlist (1/2 Material: %d) ",
                                        "Add to Patchlist (1/4 Material: %d) "};

SourceStage extraStage(const char* const labels[3], int32_t index, SRStage stage, Worker w11, Worker w12)
{
    return {{w11, w12, w12}, {labels[0], labels[1], labels[2]}, index, stage};
}

int32_t clampedReflections() { return std::clamp(SRrefl, 0, 4); }

// Threaded build: orientation s of a w x h source is left out when it would
// give keys the symmetry rows already store.
bool skippedOrientation(int32_t s, int32_t w, int32_t h)
{
    if (patchtype < 10 || SRrskp != 1) return false;
    const bool evenW = (w % 2) == 0, evenH = (h % 2) == 0;
    if (s == 1) return evenW;
    if (s == 3) return evenH;
    if (s == 2) return patchtype >= 20 && evenW && evenH;
    return false;
}

struct BuildArgs {
    int32_t pass;
    int32_t width, height;
    int32_t shift;
    const uint16_t* image;
    ProgressRange progress;
};

// The stages both builders share; the threaded one differs in its target,
// its workers for the extra sources, its quotas and its orientation order.
bool buildSources(Build& b, const BuildArgs& a)
{
    const int32_t ntrain = usableTrainImages();
    MP_SR_CreateScaledBase(a.width, a.height, a.width / 2, a.height / 2, a.image);

    // Pass picture.
    if (b.threaded) {
        QueuedProgress p;
        p.r = a.progress;
        p.fraction = 0.25f / float(ntrain + 1);
        const LevelSet set = {ScaledBase.level[0], ScaledBase.level[1], ScaledBase.level[2]};
        if (!runSource(b, kImageThreaded, a.image, a.width, a.height, set, &p)) return false;
    } else {
        ImageBandProgress p;
        p.r = a.progress;
        p.ntrain = ntrain;
        if (a.image && ScaledBase.level[0] && SRimage && targetReady(b)) a.progress.report(0.0f);
        const LevelSet set = {ScaledBase.level[0], ScaledBase.level[1], ScaledBase.level[2]};
        if (!runSource(b, kImageSingle, a.image, a.width, a.height, set, &p)) return false;
    }

    const int32_t R = clampedReflections();
    const int32_t extraOrientations = std::max(1, R);
    const Worker addOr = b.threaded ? Worker::Add : Worker::Create;  // levels 1/2 and 1/4
    bool quotasPrepared = false;
    // Quotas before level 1/1 of an orientation: in the threaded build per
    // orientation with SRpapr, else once before the first add stage.
    auto prepareQuotas = [&](int32_t reflections) {
        if (!b.threaded) {
            setMainQuotas(reflections);
        } else if (SRpapr || !quotasPrepared) {
            MP_SR_MT_PrepareUsedPatchlist();
        }
        quotasPrepared = true;
    };

    int32_t nmat = 0;
    for (int32_t m = 0; m < SR_MATERIALS; ++m)
        if (materialSelected(m)) ++nmat;
    // Threaded progress: the rest of the quarter over the extra orientations.
    const float imageShare = 0.25f / float(ntrain + 1);
    const int32_t planned = std::max(1, (ntrain + nmat) * extraOrientations);
    int32_t doneExtra = 0;
    auto threadedStep = [&]() {
        if (!b.threaded) return;
        ++doneExtra;
        a.progress.report(imageShare + (0.25f - imageShare) * float(std::min(doneExtra, planned)) / float(planned));
    };

    OrientedCopy copy;

    // The zoom's input picture as training image.
    if (srcImage && srcWidth >= 1 && srcHeight >= 1 && R >= 1) {
        const SourceStage stage = extraStage(kBaseLabels, 0, SR_STAGE_BASE_AS_TRAIN, Worker::Add, addOr);
        copy.reset();
        for (int32_t s = 0; s < R && !MP_UI_GetAbort(); ++s) {
            if (s == 0 && a.pass == 0) continue;  // the pass picture is the input picture
            if (b.threaded && skippedOrientation(s, srcWidth, srcHeight)) continue;
            bool mirror, flip;
            orientation(b.threaded, s, mirror, flip);
            const uint16_t* pixels = copy.get(srcImage, srcWidth, srcHeight, mirror, flip);
            if (!pixels) continue;
            MP_SR_CreateScaledBaseAsTrain(srcWidth, srcHeight, srcWidth / 2, srcHeight / 2, pixels);
            prepareQuotas(R);
            const LevelSet set = {BaseAsTrain.level[0], BaseAsTrain.level[1], BaseAsTrain.level[2]};
            if (!runSource(b, stage, pixels, srcWidth, srcHeight, set, nullptr)) return false;
        }
    }

    // Training images.
    int32_t trainHandled = 0;
    for (int32_t i = 0; i < SR_TRAIN_IMAGES && !MP_UI_GetAbort(); ++i) {
        const uint16_t* src = scaledtrain[i];
        const int32_t w = scaledtrainWidth[i], h = scaledtrainHeight[i];
        if (!src || w < 1 || h < 1) continue;
        const SourceStage stage = extraStage(kTrainLabels, i, SR_STAGE_TRAINIMAGES, Worker::Add, addOr);
        copy.reset();
        for (int32_t s = 0; s < extraOrientations && !MP_UI_GetAbort(); ++s) {
            if (b.threaded && skippedOrientation(s, w, h)) {
                threadedStep();
                continue;
            }
            bool mirror, flip;
            orientation(b.threaded, s, mirror, flip);
            const uint16_t* pixels = copy.get(src, w, h, mirror, flip);
            if (!pixels) continue;
            MP_SR_CreateScaledTrainImage(i, w, h, w / 2, h / 2, pixels);
            prepareQuotas(extraOrientations);
            ExtraBandProgress p;
            p.r = a.progress;
            p.k = 1 + trainHandled;
            p.parts = ntrain + 1;
            const bool last = s == extraOrientations - 1;
            const LevelSet set = {TrainImage[0][i], TrainImage[1][i], TrainImage[2][i]};
            if (!runSource(b, stage, pixels, w, h, set, (!b.threaded && last) ? &p : nullptr)) return false;
            ++trainHandled;
            threadedStep();
        }
    }

    // Material textures.
    uint16_t* converted = nullptr;
    uint64_t convertedCapacity = 0;
    int32_t materialHandled = 0;
    bool ok = true;
    for (int32_t m = 0; m < SR_MATERIALS && ok && !MP_UI_GetAbort(); ++m) {
        if (!materialSelected(m)) continue;
        int32_t w = 0, h = 0;
        const uint16_t* src = materialPixels(m, w, h, converted, convertedCapacity);
        if (!src) continue;
        const SourceStage stage = extraStage(kMaterialLabels, m, SR_STAGE_MATERIALS, Worker::Add, Worker::Add);
        copy.reset();
        for (int32_t s = 0; s < extraOrientations && ok && !MP_UI_GetAbort(); ++s) {
            if (b.threaded && skippedOrientation(s, w, h)) {
                threadedStep();
                continue;
            }
            bool mirror, flip;
            orientation(b.threaded, s, mirror, flip);
            const uint16_t* pixels = copy.get(src, w, h, mirror, flip);
            if (!pixels) continue;
            MP_SR_CreateScaledMaterial(w, h, w / 2, h / 2, pixels);
            prepareQuotas(extraOrientations);
            ExtraBandProgress p;
            p.r = a.progress;
            p.k = 1 + materialHandled;
            p.parts = nmat + 1;
            const bool last = s == extraOrientations - 1;
            const LevelSet set = {MaterialImage.level[0], MaterialImage.level[1], MaterialImage.level[2]};
            ok = runSource(b, stage, pixels, w, h, set, (!b.threaded && last) ? &p : nullptr);
            ++materialHandled;
            threadedStep();
        }
    }
    std::free(converted);
    return ok;
}

void mergeSlots()
{
    const double start = MP_TimerStart();
    const int32_t n = std::max(1, MP_UI_GetThreadCount());
    // Marked keys only, when the main counts are all 0 and every slot's
    // counts are marked.
    const SRThreadedPatchMemory& tm = ThreadedPatchMemory;
    bool marked = MP_SR_MainMarksUsable() && PatchTouchedMainValid;
    const int32_t slots = std::clamp(std::min(PatchThreads, tm.slotCount), 0, SR_PATCH_SLOT_TABLE);
    for (int32_t t = 0; t < slots && marked; ++t) marked = MP_SR_SlotMarksUsable(t) && tm.touchedValid[t];
    if (!marked) PatchTouchedMainValid = 0;
    const int32_t L = marked ? MP_SR_TouchedWords(PatchSlotLength) : PatchSlotLength;
    for (int32_t t = 0; t < n; ++t) {
        const int32_t first = std::max(0, int32_t(float(t) * float(L) / float(n)));
        const int32_t end = std::min(int32_t(float(t + 1) * float(L) / float(n)), L);
        if (end <= first) continue;
        TaskFuncParams p{};
        MP_SetRows(p, first, end);
        MP_SetPart(p, t, n);
        MP_AddTask(marked ? MP_SR_MergeMarkedPatchlistsRange : MP_SR_MergeThreadedPatchlistsRange, &p);
    }
    MP_WaitAll();
    const double ms = MP_TimerElapsedMs(start);
    SRStageTime[SR_STAGE_MERGE_THREADED_PATCHLISTS] += ms;
    MP_Log("%11.4f ms Merge Threaded Patchlists (thr: %d) \r\n", ms, n);
}

Build makeBuild(bool threaded, int32_t permutationCount, int32_t variationLevel)
{
    Build b;
    b.threaded = threaded;
    b.symmetryCount = permutationCount;
    b.blendSteps = std::clamp(variationLevel, 1, 10);
    return b;
}

}  // namespace

void MP_SR_BuildPatchlists(int32_t pass, int32_t permutationCount, int32_t /*variationBase*/, int32_t variationLevel,
                           int32_t width, int32_t height, int32_t shift, const uint16_t* image, int32_t progressId,
                           float progressStart, float progressRange)
{
    Build b = makeBuild(false, permutationCount, variationLevel);
    clearMainCounts();
    patchcount = 0;
    const BuildArgs a = {pass, width, height, shift, image, {progressId, progressStart, progressRange}};
    if (!buildSources(b, a)) return;  // no stepping table: no finalising
    MP_SR_FinalizePatches(shift);
}

void MP_SR_MT_BuildThreadedPatchlists(int32_t pass, int32_t permutationCount, int32_t /*variationBase*/,
                                      int32_t variationLevel, int32_t width, int32_t height, int32_t shift,
                                      const uint16_t* image, int32_t progressId, float progressStart,
                                      float progressRange)
{
    Build b = makeBuild(true, permutationCount, variationLevel);
    b.slots = std::clamp(std::min(PatchThreads, ThreadedPatchMemory.slotCount), 1, SR_PATCH_SLOT_TABLE);

    // Each slot takes a share of the count limit so that a merged count
    // stays near SRavg.
    const int32_t savedAvg = SRavg;
    const int32_t capT = std::max(1, SRavg / b.slots);
    SRavg = capT;
    const int32_t divisor = SRpapr ? 2 * std::max(1, SRrefl) : 1;
    for (int32_t c = 0; c < SR_PATCH_COUNT_LIMITS; ++c)
        PatchCountLimit[c] = c == 0 ? uint32_t(capT) : c <= capT ? uint32_t((capT - c) / divisor) : 0u;

    clearMainCounts();
    {
        const double start = MP_TimerStart();
        MP_SR_MT_ClearUsedPatchMemory();
        const double ms = MP_TimerElapsedMs(start);
        SRStageTime[SR_STAGE_CLEAR_THREADED_PATCH_MEMORY] += ms;
        MP_Log("%11.4f ms Clear Threaded Patch Memory\r\n", ms);
    }
    patchcount = 0;

    const BuildArgs a = {pass, width, height, shift, image, {progressId, progressStart, progressRange}};
    if (buildSources(b, a)) {
        if (mainMemoryReady() && slotMemoryReady(b.slots)) mergeSlots();
        MP_SR_FinalizePatches(shift);
    }
    SRavg = savedAvg;
}
