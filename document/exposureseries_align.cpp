// Multi-pass alignment of a series: cycles of rotation, displacement, zoom,
// detail and micro-detail searches against the master, each pass one worker
// job per exposure.
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

#include "document/alignmentthread.h"
#include "document/docprogress.h"
#include "document/docservices.h"
#include "document/exposureseries.h"
#include "engine/imaging/mp_luminance.h"
#include "engine/kernels/mp_align_bitmap.h"
#include "engine/mp_buffers.h"
#include "engine/mp_log.h"
#include "engine/mp_math.h"
#include "engine/mp_params.h"
#include "engine/mp_values.h"

namespace {

const char* const kSeparator = "_____________________________________________________________\n";

// Switches the engine log on for the scope and gives the caller's value back
// on every way out.
class LogOnScope
{
public:
    LogOnScope() : m_iOld(MP_UI_GetLogOutput()) { MP_UI_SetLogOutput(1); }
    ~LogOnScope() { MP_UI_SetLogOutput(m_iOld); }
    LogOnScope(const LogOnScope&) = delete;
    LogOnScope& operator=(const LogOnScope&) = delete;

private:
    int32_t m_iOld;
};

// Re-exposes a w x h RGB48 picture from exposure value a to b.
void ReExposePicture(int w, int h, uint16_t* source, uint16_t* destination, Params& params, float a, float b)
{
    params.p[0][0] = a;
    params.p[1][0] = b;
    Doc::ExecuteKernel("MP_calcPixelReExposePicture", w, h, source, destination, &params);
}

struct SPassKind
{
    int m_iJob;
    const char* m_szText;
    const char* m_szTimeLine;
    bool m_bCrop;
    bool m_bDetail;  // excluded on -4 too, and goes stale
};

const SPassKind kPassKinds[5] = {
    {CAlignmentThread::eJOB_ALIGN_ROTATE, QT_TRANSLATE_NOOP("CExposureSeries", "Berechne Rotate-Bildausrichtung"),
     "%11.4f ms AlignRotate Gesamt\n", true, false},
    {CAlignmentThread::eJOB_ALIGN_SCROLL,
     QT_TRANSLATE_NOOP("CExposureSeries", "Berechne Verschiebungs-Bildausrichtung"), "%11.4f ms AlignScroll Gesamt\n",
     true, false},
    {CAlignmentThread::eJOB_ALIGN_ZOOM, QT_TRANSLATE_NOOP("CExposureSeries", "Berechne Zoom-Bildausrichtung"),
     "%11.4f ms AlignZoom Gesamt\n", true, false},
    {CAlignmentThread::eJOB_ALIGN_DETAIL, QT_TRANSLATE_NOOP("CExposureSeries", "Berechne Detail-Bildausrichtung"),
     "%11.4f ms AlignDetail Gesamt\n", false, true},
    {CAlignmentThread::eJOB_ALIGN_MIKRO,
     QT_TRANSLATE_NOOP("CExposureSeries", "Berechne Mikrodetail-Bildausrichtung"), "%11.4f ms AlignMikro Gesamt\n",
     false, true},
};

}  // namespace

int CExposureSeries::WidenCropRectangle(int& iLeft, int& iTop, int& iRight, int& iBottom, int iWidth, int iHeight)
{
    int steps = 0;
    while (steps < 1000 && !(iRight - iLeft > 31 && iBottom - iTop > 31)) {
        if (iRight - iLeft <= 31) {
            --iLeft;
            ++iRight;
        }
        if (iBottom - iTop <= 31) {
            --iTop;
            ++iBottom;
        }
        iLeft = std::max(iLeft, 0);
        iTop = std::max(iTop, 0);
        iRight = std::min(iRight, iWidth);
        iBottom = std::min(iBottom, iHeight);
        ++steps;
    }
    return steps;
}

void CExposureSeries::AlignExposures(int iFirstDetailCycle, bool bDisplacement, bool bRotate, bool bZoom,
                                     bool bDetail, bool bMicroDetails, float fRadius, float fAccuracy,
                                     bool bAutoCrop, int iInterpolation, bool bMultiPass, CExposure* pOnlyExposure)
{
    Doc::DeclareProgressStep(ePS_ALIGN, false);
    Doc::SetProgressTitle(QCoreApplication::translate("ProgressWindowTitle", "Bildausrichtung"));
    MP_AlignSettings(Doc::RawImportOptions().m_iAlignmentQuality);
    Params params{};
    const LogOnScope logOn;

    MP_UI_CalcZoomTable(iInterpolation);
    int w = m_iWidth, h = m_iHeight;
    int pw = m_iPreviewWidth, ph = m_iPreviewHeight;
    MP_Log("%s", kSeparator);
    MP_Log("Alignment -> Radius: %f Quality: %f\n", double(fRadius), double(fAccuracy));
    Doc::SendProgressText(ePS_ALIGN, tr("Berechne Bildausrichtung"), 0);

    const int count = int(m_vecExposures.size());
    // The last exposure flagged as master is the reference.
    CExposure* master = nullptr;
    for (CExposure* e : m_vecExposures)
        if (e->m_bMaster) master = e;
    uint16_t* masterBuffer = master ? master->m_pBuffer : nullptr;

    const bool passOn[5] = {bRotate, bDisplacement, bZoom, bDetail, bMicroDetails};
    const int passCount = int(std::count(passOn, passOn + 5, true));
    const float share = (bDisplacement ? 0.85f : 0.95f) / float(std::max(1, passCount));
    MP_ClearBuffer();
    Doc::ApplyLuminanceWeights();
    if (!masterBuffer || w < 1 || h < 1) return;

    // Bitmap and smoothing space before the master is touched, so a failure
    // leaves it as it was.
    const size_t pixels = size_t(w) * size_t(h);
    uint8_t* masterBitmap = static_cast<uint8_t*>(std::malloc(pixels * 2));
    if (!masterBitmap) return;
    uint8_t* smoothTemp = masterBitmap + pixels;

    Doc::SendProgressText(ePS_ALIGN, tr("Masterbild wird temporär umbelichtet"), 0);
    const float masterLum = MP_UI_GetAverageLuminance(float(w), float(h), masterBuffer);
    ReExposePicture(w, h, masterBuffer, masterBuffer, params, 0.5f, 1.0f - masterLum);

    auto eligible = [&](const CExposure* e) {
        return (!pOnlyExposure || e == pOnlyExposure) && !e->m_bSynthetic && e != master;
    };
    int N = 0;
    int candidates = 0;
    for (const CExposure* e : m_vecExposures) {
        if (eligible(e)) ++N;
        if (!e->m_bSynthetic && e != master) ++candidates;
    }
    MP_Log("%d Pictures found for alignment\n", N);

    // Per-exposure state, one entry per position of the series.
    std::vector<float> reExposed(size_t(count), -1.0f);
    std::vector<bool> excluded(size_t(count), false);
    std::vector<bool> changed(size_t(count), false);
    const bool searching = passCount > 0 && N > 0;
    if (searching) {
        const double t0 = MP_TimerStart();
        for (int i = 0; i < count; ++i) {
            CExposure* e = m_vecExposures[i];
            if (!eligible(e) || !e->m_pBuffer) continue;
            const float Le = MP_UI_GetAverageLuminance(float(w), float(h), e->m_pBuffer);
            if (Le <= 0.02f || Le >= 0.98f) {
                const float v = MP_pow(1.0f - Le, 2.0f);
                reExposed[size_t(i)] = v;
                MP_Log("Umbelichtung von %f auf %f0\n", double(Le), double(v));
                Doc::SendProgressText(ePS_ALIGN, e->GetFileName() + " " + tr("wird temporär umbelichtet"), 0);
                ReExposePicture(w, h, e->m_pBuffer, e->m_pBuffer, params, 0.5f, v);
            }
        }
        MP_Log("%11.4f ms Umbelichtung\n", MP_TimerElapsedMs(t0));
    }

    MP_UI_SetAlignMultiPass(bMultiPass ? 1 : 0);
    int minCycles = 1, maxCycles = 1;
    if (MP_UI_GetAlignMultiPass()) {
        minCycles = 2;
        maxCycles = MP_align_max_passes;
    }

    const double overallStart = MP_TimerStart();
    int cycle = 0;
    float avg[5] = {1.0f, 1.0f, 1.0f, 1.0f, 1.0f};  // R, S, Z, D, M
    bool stale[2] = {false, false};                  // detail, micro-detail
    double overall = 0.0;
    float progress = 0.0f;

    const int threads = MP_GetMaxThreadsForMemory(w, h, 8);
    MP_Log("Using up to %d threads at 32BIT\n", threads);
    const int B = std::min(candidates, 64);
    std::vector<uint8_t*> workBuffers(size_t(B), nullptr);
    for (uint8_t*& p : workBuffers) p = static_cast<uint8_t*>(std::malloc(pixels * 8));

    auto sum5 = [&avg] { return avg[0] + avg[1] + avg[2] + avg[3] + avg[4]; };
    while (cycle < minCycles || (cycle < maxCycles && sum5() > MP_align_pass_threshold)) {
        ++cycle;
        MP_AlignBuildBitmap(-1, masterBuffer, masterBitmap, w, h, nullptr, nullptr, nullptr);
        // The searches smooth the exposure's bitmap; the reference must match.
        MP_AlignSmoothBitmap(-1, 2, w, h, masterBitmap, smoothTemp);
        std::fill(changed.begin(), changed.end(), false);
        int left = 0, top = 0, right = w, bottom = h;

        for (int k = 0; k < 5; ++k) {
            const SPassKind& kind = kPassKinds[k];
            avg[k] = 0.0f;
            if (!passOn[k]) continue;
            if (kind.m_bDetail && (cycle < iFirstDetailCycle || stale[k - 3])) continue;

            CAlignmentThreadPool pool(threads);
            Doc::SendProgressText(ePS_ALIGN, tr(kind.m_szText), 0);
            const double t0 = MP_TimerStart();
            int jobs = 0;
            for (int i = 0; i < count; ++i) {
                CExposure* e = m_vecExposures[i];
                if (!eligible(e) || excluded[size_t(i)]) continue;
                CAlignmentThread* t = pool.AddJob(kind.m_iJob);
                t->m_pExposure = e;
                t->m_pSource = masterBuffer;
                t->m_pTarget = e->m_pBuffer;
                t->m_iWidth = w;
                t->m_iHeight = h;
                t->m_pReference = masterBitmap;
                t->m_iIndex = i;
                t->m_iTaskList = i;
                t->m_iAlignParam5 = iInterpolation;
                t->m_iAlignParam6 = cycle;
                t->m_pBuffer = B > 0 ? workBuffers[size_t(jobs % B)] : nullptr;
                if (kind.m_iJob != CAlignmentThread::eJOB_ALIGN_MIKRO) {
                    t->m_fAlignParam1 = fAccuracy;
                    t->m_fAlignParam2 = fRadius;
                }
                if (kind.m_iJob == CAlignmentThread::eJOB_ALIGN_ROTATE ||
                    kind.m_iJob == CAlignmentThread::eJOB_ALIGN_ZOOM ||
                    kind.m_iJob == CAlignmentThread::eJOB_ALIGN_DETAIL)
                    t->m_fAlignParam4 = 0.9f;
                if (kind.m_iJob == CAlignmentThread::eJOB_ALIGN_DETAIL) t->m_iAlignParam3 = 64;
                ++jobs;
            }
            pool.RunAll();
            if (kind.m_bDetail) stale[k - 3] = true;

            float sum = 0.0f;
            for (int j = 0; j < int(pool.m_vecThreads.size()); ++j) {
                const CAlignmentThread* t = pool.m_vecThreads[j];
                if (kind.m_bCrop) {
                    left = std::max(left, t->m_iLeft);
                    top = std::max(top, t->m_iTop);
                    right = std::min(right, t->m_iRight);
                    bottom = std::min(bottom, t->m_iBottom);
                }
                SendAlignResult(t->m_pExposure, t->m_iResult, progress);
                if (t->m_iResult == 0) {
                    sum += t->m_fMatchAfter - t->m_fMatchBefore;
                    changed[size_t(t->m_iIndex)] = true;
                    if (kind.m_bDetail) stale[k - 3] = false;
                }
                if (t->m_iResult == -3 || (kind.m_bDetail && t->m_iResult == -4)) excluded[size_t(t->m_iIndex)] = true;
                MP_Log("%d to Master - from %f to %f - Error:%d\n", j, double(t->m_fMatchBefore),
                       double(t->m_fMatchAfter), t->m_iResult);
            }
            avg[k] = N > 0 ? sum / float(N) : 0.0f;
            MP_Log(kind.m_szTimeLine, MP_TimerElapsedMs(t0));
            progress += share / float(maxCycles);
            SendProgressValue(ePS_ALIGN, progress);
        }

        if (MP_align_skip_on_no_change)
            for (int i = 0; i < count; ++i)
                if (!changed[size_t(i)]) excluded[size_t(i)] = true;

        if (bAutoCrop && (left > 0 || top > 0 || right < w || bottom < h)) {
            MP_StopwatchStart();
            Doc::SendProgressText(ePS_ALIGN, tr("Unnötige Bereiche werden entfernt"), 0);
            MP_Log("Cropping Images\n");
            MP_Log("Old size: %d/%d - %d/%d\n", w, h, pw, ph);
            MP_Log("Planned Size: %d,%d - %d,%d\n", left, top, right, bottom);
            const int steps = WidenCropRectangle(left, top, right, bottom, w, h);
            MP_Log("Count: %d Cropped Size: %d,%d - %d,%d\n", steps, left, top, right, bottom);
            if (Resize(left, top, right, bottom, false) == 0) {
                w = m_iWidth;
                h = m_iHeight;
                pw = m_iPreviewWidth;
                ph = m_iPreviewHeight;
                MP_Log("New size: %d/%d - %d/%d\n", w, h, pw, ph);
                // The bitmap and work buffers keep their larger sizes.
                masterBuffer = master->m_pBuffer;
            }
            progress += 0.1f / float(maxCycles);
            SendProgressValue(ePS_ALIGN, progress);
            MP_Log("%11.4f ms Alignment Rescale\n", MP_StopwatchElapsedMs());
        }

        MP_Log("Alignment Pass %d - avg.Improvement S:%8.6f R:%8.6f Z:%8.6f D:%8.6f M:%8.6f\n", cycle,
               double(avg[1]), double(avg[0]), double(avg[2]), double(avg[3]), double(avg[4]));
        overall += double(sum5());
    }

    MP_Log("Overall Improvement: %7.5f\n", overall);
    for (uint8_t* p : workBuffers) std::free(p);
    workBuffers.clear();

    if (searching) {
        const double t0 = MP_TimerStart();
        for (int i = 0; i < count; ++i) {
            CExposure* e = m_vecExposures[i];
            if (reExposed[size_t(i)] >= 0.0f && e->m_pBuffer)
                ReExposePicture(w, h, e->m_pBuffer, e->m_pBuffer, params, reExposed[size_t(i)], 0.5f);
        }
        MP_Log("%11.4f ms Zurückbelichtung\n", MP_TimerElapsedMs(t0));
    }
    MP_Log("%11.4f ms Alignment Full\n", MP_TimerElapsedMs(overallStart));

    masterBuffer = master->m_pBuffer;
    if (masterBuffer) {
        Doc::SendProgressText(ePS_ALIGN, tr("Masterbild wird wieder hergestellt"), 0);
        ReExposePicture(w, h, masterBuffer, masterBuffer, params, 1.0f - masterLum, 0.5f);
    }

    Doc::SendProgressText(ePS_ALIGN, tr("Erstelle Preview Belichtungsreihe"), 0);
    MP_StopwatchStart();
    {
        const int previewThreads = MP_GetMaxThreadsForMemory(w, h, 0);
        MP_Log("Using up to %d threads at 32BIT\n", previewThreads);
        CAlignmentThreadPool pool(previewThreads);
        for (CExposure* e : m_vecExposures) {
            if (e->m_bSynthetic && e != master && masterBuffer && e->m_pBuffer)
                ReExposePicture(w, h, masterBuffer, e->m_pBuffer, params, 0.5f, e->m_fExposureValue);
            pool.AddJob(CAlignmentThread::eJOB_SCALE_PREVIEW)->m_pExposure = e;
        }
        pool.RunAll();
    }
    MP_Log("%11.4f ms build Preview exposure\n", MP_StopwatchElapsedMs());

    std::free(masterBitmap);
    SendProgressValue(ePS_ALIGN, 1.0f);
}

void CExposureSeries::SendAlignResult(const CExposure* pExposure, int iResult, float fProgress)
{
    const char* text = nullptr;
    uint type = 0;
    switch (iResult) {
    case 0: text = QT_TR_NOOP("wurde erfolgreich ausgerichtet"); type = 0; break;
    case -1: text = QT_TR_NOOP("nicht genug freier Speicher verfügbar"); type = 2; break;
    case -2: text = QT_TR_NOOP("enthält einen Leerzeiger"); type = 2; break;
    case -3: text = QT_TR_NOOP("enthält zu wenig Information"); type = 1; break;
    case -4: text = QT_TR_NOOP("benötigt keine Ausrichtung"); type = 1; break;
    case -5: text = QT_TR_NOOP("erreichte keine Verbesserung"); type = 1; break;
    default: return;
    }
    const QString name = pExposure ? pExposure->GetFileName() : QString();
    Doc::SendProgressMessage(ePS_ALIGN, name + " " + tr(text), type, fProgress);
}
