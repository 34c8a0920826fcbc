// Analyses of a series before the merge: latitude optimisation, automatic
// de-ghosting and the global HDR weights.
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "document/alignmentthread.h"
#include "document/docprogress.h"
#include "document/docservices.h"
#include "document/exposureseries.h"
#include "engine/imaging/mp_luminance.h"
#include "engine/kernels/mp_align_bitmap.h"
#include "engine/kernels/mp_hdr_deghost.h"
#include "engine/mp_buffers.h"
#include "engine/mp_log.h"
#include "engine/mp_params.h"
#include "engine/mp_values.h"

namespace {

const char* const kSeparator = "_____________________________________________________________\n";

// The last exposure flagged as master, or -1.
int LastMasterIndex(const QVector<CExposure*>& exposures)
{
    int m = -1;
    for (int i = 0; i < int(exposures.size()); ++i)
        if (exposures[i]->m_bMaster) m = i;
    return m;
}

// Keeps the engine's MTB size for the scope and sets another.
class MtbSizeScope
{
public:
    explicit MtbSizeScope(int32_t size) : m_iOld(MP_UI_GetAlignMTBSize())
    {
        if (m_iOld != size) MP_UI_SetAlignMTBSize(size);
    }
    ~MtbSizeScope()
    {
        if (MP_UI_GetAlignMTBSize() != m_iOld) MP_UI_SetAlignMTBSize(m_iOld);
    }
    MtbSizeScope(const MtbSizeScope&) = delete;
    MtbSizeScope& operator=(const MtbSizeScope&) = delete;

private:
    int32_t m_iOld;
};

}  // namespace

// ---------------------------------------------------------------- latitude

void CExposureSeries::OptimizeLatitude()
{
    const int32_t oldLog = MP_UI_GetLogOutput();
    MP_UI_SetLogOutput(0);
    const double start = MP_TimerStart();
    Doc::DeclareProgressStep(ePS_OPTIMIZE_LATITUDE, false);
    Doc::SetProgressTitle(QCoreApplication::translate("ProgressWindowTitle", "Belichtungsoptimierung"));

    const float exponent = MP_UI_GetOptimizeLatitudeExponent();
    MP_Log("%s", kSeparator);
    MP_Log("OptimizeLatitude (GammaCorrection)-> Exponent: %f\n", double(exponent));
    Doc::SendProgressMessage(ePS_OPTIMIZE_LATITUDE, tr("Berechne Belichtungsreihen Optimierung"), 0, 0.0f);
    Doc::SendProgressText(ePS_OPTIMIZE_LATITUDE, tr("Belichtungen werden ermittelt"), 0);

    const int pw = m_iPreviewWidth, ph = m_iPreviewHeight;
    const int count = int(m_vecExposures.size());
    auto measured = [](const CExposure* e) { return !e->m_bSynthetic && e->m_pPreviewBuffer; };
    auto luminance = [pw, ph](const CExposure* e) {
        return MP_GetAverageLuminanceExact(float(pw), float(ph), e->m_pPreviewBuffer);
    };

    float lo = 1.0f, hi = 0.0f;
    int n = 0;
    for (int i = 0; i < count; ++i) {
        const CExposure* e = m_vecExposures[i];
        if (measured(e)) {
            const float L = luminance(e);
            lo = std::min(lo, L);
            hi = std::max(hi, L);
            ++n;
        }
        SendProgressValue(ePS_OPTIMIZE_LATITUDE, 0.1f * float(i + 1) / float(count));
    }
    MP_Log("Bilder:%d Min: %f Max:%f\n", n, double(lo), double(hi));
    if (hi - lo < 0.1f) {
        lo = std::pow(lo, 1.6666666f);
        hi = std::pow(hi, 0.6f);
        MP_Log("Belichtungsdistanz vergrößern Min: %f Max:%f\n", double(lo), double(hi));
    }

    void* scratch = MP_GetScratchBuffer(int64_t(pw) * ph * 6);
    if (n >= 3 && scratch) {
        CAlignmentThreadPool pool(MP_GetMaxThreadsForMemory(pw, ph, 7));
        int k = 0;
        for (int i = 0; i < count; ++i) {
            CExposure* e = m_vecExposures[i];
            if (measured(e)) {
                const float L = luminance(e);
                if (lo <= L && L <= hi) {
                    const float target = lo + std::pow(float(k) / float(n - 1), exponent) * (hi - lo);
                    MP_Log("%s: %6.4f dlum: %6.4f\n", qUtf8Printable(e->m_strFileName), double(L), double(target));
                    CAlignmentThread* t = pool.AddJob(CAlignmentThread::eJOB_MATCH_GAMMA);
                    t->m_pExposure = e;
                    t->m_iWidth = m_iWidth;
                    t->m_iHeight = m_iHeight;
                    t->m_iPreviewWidth = pw;
                    t->m_iPreviewHeight = ph;
                    t->m_pSource = e->m_pBuffer;
                    t->m_pTarget = e->m_pBuffer;
                    t->m_pPreviewSource = e->m_pPreviewBuffer;
                    t->m_pPreviewTarget = e->m_pPreviewBuffer;
                    t->m_fMatchParam1 = L;
                    t->m_fMatchParam2 = target;
                    ++k;
                }
            }
            SendProgressValue(ePS_OPTIMIZE_LATITUDE, 0.1f + 0.7f * float(i + 1) / float(count));
        }
        pool.RunAll();
        for (const CExposure* e : m_vecExposures)
            if (measured(e)) MP_Log("%s: %6.4f\n", qUtf8Printable(e->m_strFileName), double(luminance(e)));
    }

    Doc::SendProgressMessage(ePS_OPTIMIZE_LATITUDE, tr("Belichtungsreihen Optimierung abgeschlossen"), 0, 1.0f);
    MP_Log("%6.2f ms OptimizeLatitude Full\n", MP_TimerElapsedMs(start));
    // The flag as the caller had it (the engine-wide settings rule).
    MP_UI_SetLogOutput(oldLog);
}

// ---------------------------------------------------------------- de-ghosting

void CExposureSeries::ClearMWMaps()
{
    for (CExposure* e : m_vecExposures) {
        if (e->m_pMWMap && e->m_iWidth > 0 && e->m_iHeight > 0)
            std::memset(e->m_pMWMap, 0, size_t(e->m_iWidth) * size_t(e->m_iHeight) * sizeof(int16_t));
        if (e->m_pMWMapPreview && e->m_iPreviewWidth > 0 && e->m_iPreviewHeight > 0)
            std::memset(e->m_pMWMapPreview, 0,
                        size_t(e->m_iPreviewWidth) * size_t(e->m_iPreviewHeight) * sizeof(int16_t));
    }
}

void CExposureSeries::AutoDeGhost(float fStrength)
{
    Doc::DeclareProgressStep(ePS_DEGHOST, false);
    Doc::SetProgressTitle(QCoreApplication::translate("ProgressWindowTitle", "Geisterbildkorrektur"));
    Doc::SendProgressMessage(ePS_DEGHOST, tr("Ermittle Geisterbilder"), 0, 0.0f);
    MP_Log("%s", kSeparator);
    MP_Log("Automatic De-Ghosting\n");
    MP_ClearBuffer();

    const MtbSizeScope mtb(4);
    Doc::ApplyLuminanceWeights();
    MP_UI_SetDeGhostLocalMTB(Doc::RawImportOptions().m_bDeGhostLocal ? 1 : 0);
    MP_SetDeGhostLocalMethod(0);

    const int w = m_iWidth, h = m_iHeight, pw = m_iPreviewWidth, ph = m_iPreviewHeight;
    const int count = int(m_vecExposures.size());
    uint8_t* reference = pw > 0 && ph > 0 ? static_cast<uint8_t*>(std::malloc(size_t(pw) * size_t(ph))) : nullptr;
    // The reference: the (last) master, else the first exposure.
    const int master = LastMasterIndex(m_vecExposures);
    const int best = master >= 0 ? master : 0;
    // Without the reference's pixels there is nothing to compare with.
    if (reference && count > 0 && m_vecExposures[best]->m_pPreviewBuffer) {
        double start = MP_TimerStart();
        MP_Log("Find best exposure:\n");
        MP_Log("Best Exposure is %d: %d\n", best, 0);
        const uint16_t* bestPreview = m_vecExposures[best]->m_pPreviewBuffer;
        if (MP_UI_GetDeGhostLocalMTB())
            MP_DeGhostBuildLocalBitmap(bestPreview, reference, pw, ph, nullptr, nullptr);
        else
            MP_DeGhostBuildBitmap(bestPreview, reference, pw, ph, nullptr, nullptr);
        MP_Log("%11.4f ms Reference MTB\n", MP_TimerElapsedMs(start));
        SendProgressValue(ePS_DEGHOST, 0.2f);

        std::vector<bool> ghosts(size_t(count), false);
        start = MP_TimerStart();
        {
            const int threads = MP_GetMaxThreadsForMemory(w, h, 1);
            MP_Log("Using up to %d threads at 32BIT\n", threads);
            CAlignmentThreadPool pool(threads);
            for (int i = 0; i < count; ++i) {
                CExposure* e = m_vecExposures[i];
                if (e->m_bSynthetic || i == best) continue;
                CAlignmentThread* t = pool.AddJob(CAlignmentThread::eJOB_DEGHOST);
                t->m_pExposure = e;
                t->m_iWidth = w;
                t->m_iHeight = h;
                t->m_iPreviewWidth = pw;
                t->m_iPreviewHeight = ph;
                t->m_pTarget = e->m_pPreviewBuffer;
                t->m_pReference = reference;
                t->m_pMap = e->m_pMWMap;
                t->m_pMap2 = e->m_pMWMapPreview;
                t->m_fDeGhostParam = fStrength;
                t->m_iIndex = i;
            }
            pool.RunAll();
            for (const CAlignmentThread* t : pool.m_vecThreads)
                if (t->m_iResult == 1) ghosts[size_t(t->m_iIndex)] = true;
        }
        MP_Log("%11.4f ms CalcDeGhostWeights()\n", MP_TimerElapsedMs(start));
        Doc::SendProgressMessage(ePS_DEGHOST, tr("Glätte Geisterbildbereiche"), 0, 0.7f);

        // Both passes share one read-only record each.
        auto smooth = [&](bool preview) {
            const int sw = preview ? pw : w, sh = preview ? ph : h;
            Params params{};
            params.p[0][0] = float(std::max(sw, sh)) * (0.5f - 0.48f * fStrength) * 0.48f - 1.0f;
            params.p[1][0] = 2.0f;
            const double t0 = MP_TimerStart();
            const int threads = MP_GetMaxThreadsForMemory(sw, sh, 2);
            MP_Log("Using up to %d threads at 32BIT\n", threads);
            CAlignmentThreadPool pool(threads);
            for (int i = 0; i < count; ++i) {
                CExposure* e = m_vecExposures[i];
                int16_t* map = preview ? e->m_pMWMapPreview : e->m_pMWMap;
                if (!ghosts[size_t(i)] || !map) continue;
                CAlignmentThread* t = pool.AddJob(CAlignmentThread::eJOB_BLUR_MAP);
                t->m_pExposure = e;
                t->m_iWidth = sw;
                t->m_iHeight = sh;
                t->m_pMap = map;
                t->m_pParams = &params;
            }
            pool.RunAll();
            MP_Log(preview ? "%11.4f ms CalcDeGhostBlur()-Preview\n" : "%11.4f ms CalcDeGhostBlur()-Fullsize\n",
                   MP_TimerElapsedMs(t0));
        };
        smooth(false);
        smooth(true);
    }
    SendProgressValue(ePS_DEGHOST, 1.0f);
    std::free(reference);
}

// ---------------------------------------------------------------- global weights

void CExposureSeries::CalcGlobalHDRWeights(int iMethod)
{
    if (iMethod < 1 || iMethod > 8) return;
    const double start = MP_TimerStart();
    const MtbSizeScope mtb(4);
    const int n = int(m_vecExposures.size());
    const int pw = m_iPreviewWidth, ph = m_iPreviewHeight;
    auto luminance = [pw, ph](const CExposure* e) {
        return e->m_pPreviewBuffer ? MP_MT_GetAverageLuminance(float(pw), float(ph), e->m_pPreviewBuffer) : 0.0f;
    };
    auto clamp01 = [](float v) { return std::clamp(v, 0.0f, 1.0f); };
    const int master = LastMasterIndex(m_vecExposures);

    if (iMethod == 3 || iMethod == 4) {
        // Similarity with the master through the alignment bitmaps.
        std::vector<float> similarity(size_t(n), 1.0f);
        if (master >= 0 && m_vecExposures[master]->m_pPreviewBuffer && pw > 0 && ph > 0) {
            MP_Log("%s", kSeparator);
            MP_Log("Global HDR Weights\n");
            const size_t bytes = size_t(pw) * size_t(ph);
            uint8_t* a = static_cast<uint8_t*>(std::malloc(bytes));
            uint8_t* b = static_cast<uint8_t*>(std::malloc(bytes));
            if (!a || !b) {
                std::free(a);
                std::free(b);
                return;
            }
            MP_AlignBuildBitmap(-1, m_vecExposures[master]->m_pPreviewBuffer, a, pw, ph, nullptr, nullptr, nullptr);
            for (int i = 0; i < n; ++i) {
                const CExposure* e = m_vecExposures[i];
                if (i == master || e->m_bMaster || e->m_bSynthetic) continue;
                if (!e->m_pPreviewBuffer) {
                    similarity[size_t(i)] = 0.0f;
                    continue;
                }
                MP_AlignBuildBitmap(-1, e->m_pPreviewBuffer, b, pw, ph, nullptr, nullptr, nullptr);
                similarity[size_t(i)] = MP_AlignBitmapError(a, b, pw, ph);
            }
            std::free(a);
            std::free(b);
        }
        for (int i = 0; i < n; ++i) {
            CExposure* e = m_vecExposures[i];
            if (master < 0 || e->m_bMaster || e->m_bSynthetic) {
                e->m_fGlobalWeight = 1.0f;
                continue;
            }
            const float E = similarity[size_t(i)];
            float weight = E * E;
            if (iMethod == 4)
                weight *= 0.5f + 0.5f * std::pow(2.0f * std::fabs(0.5f - luminance(e)), 0.25f);
            e->m_fGlobalWeight = weight;
        }
    } else {
        std::vector<float> L(size_t(n), 0.0f);
        float lo = 1.0f, hi = 0.0f;
        if (iMethod != 1 && iMethod != 5)
            for (int i = 0; i < n; ++i) {
                L[size_t(i)] = luminance(m_vecExposures[i]);
                lo = std::min(lo, L[size_t(i)]);
                hi = std::max(hi, L[size_t(i)]);
            }
        if (!(lo < hi)) hi = lo + 0.001f;
        const int m = master >= 0 ? master : n / 2;
        for (int i = 0; i < n; ++i) {
            const float l = L[size_t(i)];
            float weight = 0.5f;
            switch (iMethod) {
            case 2: weight = clamp01(1.0f - std::pow(std::fabs(0.4f - l), 0.5f)); break;
            case 5: weight = 1.0f - std::pow(float(std::abs(m - i)) / float(n), 0.75f); break;
            case 6: weight = clamp01(1.0f - (l - lo) / (hi + 0.1f - lo)); break;
            case 7: weight = clamp01(std::pow(1.0f - 2.0f * std::fabs(0.5f - l), 0.5f)); break;
            case 8: weight = clamp01(std::pow((l - lo) / (hi - lo) * 0.999f + 0.001f, 0.25f)); break;
            default: break;
            }
            m_vecExposures[i]->m_fGlobalWeight = weight;
        }
    }
    MP_Log("%11.4f ms - CalcGlobalHDRWeights, Index %d \r\n", MP_TimerElapsedMs(start), iMethod);
}
