// Preparation of a loaded series and the calculation of its result image.
#include <QCoreApplication>
#include <QThread>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>

#include "document/alignmentthread.h"
#include "document/docprogress.h"
#include "document/docquestions.h"
#include "document/docservices.h"
#include "document/exposureseries.h"
#include "document/rawadjust.h"
#include "engine/imaging/mp_resize.h"
#include "engine/mp_buffers.h"
#include "engine/mp_inspect.h"
#include "engine/mp_log.h"
#include "engine/mp_params.h"
#include "engine/mp_powtables.h"
#include "engine/mp_values.h"

double CExposureSeries::s_dLastHDRTime = 0.0;

namespace {

// Engine and run-time flags that a calculation switches for its duration;
// put back on every way out.
class CalcFlagScope
{
public:
    CalcFlagScope()
        : m_iPanorama(MP_UI_GetPanoramaMode()),
          m_iActive(MP_UI_GetCalculationActive()),
          m_bPreview(Doc::PreviewSizeMode())
    {
        if (MP_UI_GetSeriesPanoramaMode() == 1) MP_UI_SetPanoramaMode(1);
    }
    ~CalcFlagScope()
    {
        Doc::SetPreviewSizeMode(m_bPreview);
        MP_UI_SetCalculationActive(m_iActive);
        MP_UI_SetPanoramaMode(m_iPanorama);
    }
    CalcFlagScope(const CalcFlagScope&) = delete;
    CalcFlagScope& operator=(const CalcFlagScope&) = delete;

private:
    int32_t m_iPanorama;
    int32_t m_iActive;
    bool m_bPreview;
};

QString CalcText(const char* szKey) { return QCoreApplication::translate("CExposureSeries", szKey); }

void SharpenPreview(int w, int h, uint16_t* pResult, const Params& base)
{
    Params p = base;
    std::memset(p.p, 0, sizeof(p.p));
    p.p[0][0] = 0.4f;
    for (int k = 0; k < 6; ++k) {
        p.p[1][2 * k] = 0.2f * float(k);
        p.p[1][2 * k + 1] = 1.0f;
    }
    p.p[2][0] = 0.0f;
    p.p[2][1] = 100.0f;
    Doc::ExecuteKernel("MP_calcPixelSharpen", w, h, pResult, pResult, &p);
}

}  // namespace

void CExposureSeries::StoreCalcState() { m_sCalcState.Store(*this); }

bool CExposureSeries::NeedsRecalculation(bool bClear)
{
    const bool differ = !m_sCalcState.Equals(*this);
    if (bClear) m_sCalcState.Clear();
    return differ;
}

void CExposureSeries::PrepareExposures(CExposure* pOnlyExposure)
{
    Doc::ApplyLuminanceWeights();
    const SRawImportOptions o = Doc::RawImportOptions();
    bool aligned = false;
    if (o.m_bAlignmentGroup && (o.m_bAlignmentDisplacement || o.m_bAlignmentRotate || o.m_bAlignmentZoom ||
                                o.m_bAlignmentDetail || o.m_bAlignmentMicroDetails)) {
        // The lower half of both sliders is squeezed into 0.2..0.5.
        auto squeeze = [](float v) { return v < 0.5f ? v * 0.6f + 0.2f : v; };
        AlignExposures(2, o.m_bAlignmentDisplacement, o.m_bAlignmentRotate, o.m_bAlignmentZoom, o.m_bAlignmentDetail,
                       o.m_bAlignmentMicroDetails, squeeze(o.m_fAlignmentSearchRadius),
                       squeeze(o.m_fAlignmentAccuracy), o.m_bAlignmentAutoCrop, o.m_iAlignmentInterpolation,
                       o.m_bAlignmentGenetic, pOnlyExposure);
        aligned = true;
    }
    if (o.m_bOptimizeGroup && o.m_bOptimizeExposure) OptimizeLatitude();
    if (aligned || o.m_bOptimizeGroup) UpdateSyntheticExposures();
    if (o.m_bDeGhostGroup && !pOnlyExposure) AutoDeGhost(o.m_fDeGhostStrength);
}

uint16_t* CExposureSeries::ChooseBase(bool bPreviewSize) const
{
    auto pixels = [bPreviewSize](const CExposure* e) { return bPreviewSize ? e->m_pPreviewBuffer : e->m_pBuffer; };
    std::vector<const CExposure*> active;
    for (const CExposure* e : m_vecExposures)
        if (e->m_bActive) active.push_back(e);
    if (active.empty()) return nullptr;
    for (auto it = active.rbegin(); it != active.rend(); ++it)
        if ((*it)->m_bMaster) return pixels(*it);
    for (auto it = active.rbegin(); it != active.rend(); ++it)
        if ((*it)->m_fAvgLuminance < 0.5f) return pixels(*it);
    return pixels(active[active.size() / 2]);
}

void CExposureSeries::FillMergeInput(SMergeInput& merge, bool bPreviewSize) const
{
    std::memset(&merge, 0, sizeof(merge));
    merge.m_iWidth = bPreviewSize ? m_iPreviewWidth : m_iWidth;
    merge.m_iHeight = bPreviewSize ? m_iPreviewHeight : m_iHeight;
    merge.m_fPreviewScale = bPreviewSize ? MP_UI_GetPreviewScalingFactor() : 1.0f;
    merge.m_fDeGhostBlend = Doc::RawImportOptions().m_fDeGhostBlend;
    int k = 0;
    for (const CExposure* e : m_vecExposures) {
        if (!e->m_bActive) continue;
        // A batch row may hold more active exposures than the record has slots.
        if (k >= SMergeInput::kSlots) break;
        merge.m_pBuffer[k] = bPreviewSize ? e->m_pPreviewBuffer : e->m_pBuffer;
        merge.m_pWeightMap[k] = bPreviewSize ? e->m_pWeightMapPreview : e->m_pWeightMap;
        merge.m_pMWMap[k] = bPreviewSize ? e->m_pMWMapPreview : e->m_pMWMap;
        merge.m_iSynthetic[k] = e->m_bSynthetic ? 1 : 0;
        merge.m_fGlobalWeight[k] = e->m_fGlobalWeight;
        merge.m_fAvgLuminance[k] = e->m_fAvgLuminance;
        ++k;
    }
    merge.m_pBase = ChooseBase(bPreviewSize);
    merge.m_pResult = bPreviewSize ? m_pPreviewBuffer : m_pBuffer;
    for (int r = 0; r < 5; ++r) merge.m_fOperatorParams[r][0] = m_fOperatorParams[r][0];
    merge.m_pOutputBitmap = nullptr;
}

bool CExposureSeries::CalcHDR(bool bForce, bool bFullOnlyUnderLock)
{
    const CalcFlagScope flags;
    if (!bForce) {
        const bool equal = m_sCalcState.Equals(*this);
        m_sCalcState.Clear();
        if (equal) return false;
    }
    MP_UI_SetCalculationActive(1);
    if (!MP_UI_GetBatchMode()) {
        const int method = Doc::ExposureDockWeightMethod();
        if (method >= 0) CalcGlobalHDRWeights(method);
    }
    MP_UI_SetSeriesLoadFactor(0.0f);
    MP_UI_SetHDRWeightMode(0);
    const bool locked = MP_UI_GetBufferLock() != 0;
    if (!locked) Doc::NoteCalculation();

    const double totalStart = MP_TimerStart();
    const SRawImportOptions options = Doc::RawImportOptions();
    if (!locked) {
        Doc::DeclareProgressStep(ePS_CALC_HDR, false);
        Doc::SetProgressTitle(QCoreApplication::translate("ProgressWindowTitle", "Bildvorbereitung"));
        MP_MT_CalcSignedPowLUT(options.m_fDeGhostBlend);
    }

    std::vector<int> passes;
    if (Doc::PreviewSizeMode()) {
        passes.push_back(0);
    } else {
        if (!(locked && bFullOnlyUnderLock)) passes.push_back(0);
        passes.push_back(1);
    }

    // The record is large; one per calculation, zeroed for each pass.
    std::unique_ptr<SMergeInput> merge(new SMergeInput);
    for (const int pass : passes) {
        const bool preview = pass == 0;
        const bool last = pass == passes.back();
        Doc::SetPreviewSizeMode(preview);
        if (last) Doc::SendProgressMessage(ePS_CALC_HDR, CalcText("Berechne HDR-Bild"), 0, 0.0f);
        MP_Log("_____________________________________________________________\n");
        MP_Log("%11.4f ms Time since last HDR - MP_buffer_size: %lld\n", MP_TimerElapsedMs(s_dLastHDRTime),
               static_cast<long long>(MP_GetScratchBufferSize()));
        s_dLastHDRTime = MP_TimerStart();

        // Without a master a synthetic exposure has nothing to follow (a null
        // master would turn it back into its file).
        if (m_pMaster)
            for (CExposure* e : m_vecExposures)
                if (e->m_bSynthetic && e != m_pMaster && e->m_bReExposedInPreviewMode != preview)
                    e->ReExpose(m_pMaster, e->m_fExposureValue);

        if (!m_pBuffer && !m_pPreviewBuffer && !AllocateBuffers()) {
            // Half an allocation would pass the test above next time.
            std::free(m_pBuffer);
            std::free(m_pPreviewBuffer);
            m_pBuffer = nullptr;
            m_pPreviewBuffer = nullptr;
            // Unsaved work survives: the box instead of ending the program.
            // Only the GUI thread may show it; elsewhere the allocation's own
            // error line stands.
            if (QCoreApplication::instance() && QThread::currentThread() == QCoreApplication::instance()->thread())
                Doc::CriticalError(QCoreApplication::translate("IExposure", "Kritischer Fehler"),
                                   QCoreApplication::translate("IExposure",
                                                               "Es steht nicht genug Arbeitsspeicher zur Verfügung."),
                                   "Ok");
            MP_Log("CalcHDR: the result buffers could not be allocated\n");
            return false;
        }
        FillMergeInput(*merge, preview);
        const int w = merge->m_iWidth, h = merge->m_iHeight;
        uint16_t* result = merge->m_pResult;

        Doc::ApplyLuminanceWeights();
        Params params;
        std::memset(&params, 0, sizeof(params));
        params.loopstep = MP_UI_GetLoopstep();
        params.previewscalingfactor = merge->m_fPreviewScale;
        params.kernel_exponent = MP_UI_GetKernelExponent();
        MP_GetLuminanceWeights(&params.lumr, &params.lumg, &params.lumb);
        MP_Log("Resolution (%d,%d) - Megapixel: %f - Preview scaling: %f\n", w, h, double(w) * double(h) / 1e6,
               double(merge->m_fPreviewScale));
        if (last) {
            Doc::SendProgressMessage(ePS_CALC_HDR, CalcText("Erzeuge Gewichtungsmaps"), 0, 0.01f);
            Doc::SendProgressMessage(ePS_CALC_HDR, CalcText("Fusioniere Belichtungsreihe"), 0, 0.7f);
        }

        MP_StopwatchStart();
        MP_ClearBuffer();
        if (result && w > 0 && h > 0) {
            if (merge->m_pBase) {
                MP_MT_CopyRGB48(merge->m_pBase, result, w, h);
            } else {
                // Nothing active: a black result rather than a read of a missing buffer.
                std::memset(result, 0, size_t(w) * size_t(h) * 6);
                MP_Log("Warning: no active exposure, the result is black\n");
            }
        }
        MP_Log("%11.4f ms copy image to HDR\n", MP_StopwatchElapsedMs());

        SRawModuleData video;
        if (Doc::VideoRawValues(video.m_uValues)) {
            const int32_t oldLog = MP_UI_GetLogOutput();
            MP_UI_SetLogOutput(0);
            if (result)
                CalcRAWAdjustOnBuffer(this, video.m_uValues, unsigned(w), unsigned(h), result, result, -1, 0.0f, 1.0f,
                                      1.0f);
            MP_UI_SetLogOutput(oldLog);
        }

        if (preview && result && w > 0 && h > 0) SharpenPreview(w, h, result, params);

        const double ms = MP_TimerElapsedMs(totalStart);
        MP_Log("%11.4f ms HDR calculation time - MP_buffer_size: %lld (%5.2f Megapixel/s)\n", ms,
               static_cast<long long>(MP_GetScratchBufferSize()),
               ms > 0.0 ? double(w) * double(h) / ms / 1000.0 : 0.0);

        if (MP_UI_GetCreateLuminanceMap() && result && h > 0) {
            MP_StopwatchStart();
            if (last) Doc::SendProgressMessage(ePS_CALC_HDR, CalcText("Erzeuge Luminanz-Karte"), 0, 0.94f);
            CAlignmentThreadPool pool(64);
            int start = 0;
            for (int k = 0; k < 64; ++k) {
                const int end = std::min(h, int(float(k + 1) * float(h) * (1.0f / 64.0f)));
                CAlignmentThread* t = pool.AddJob(CAlignmentThread::eJOB_FALSE_COLOR);
                t->m_pImage = merge.get();
                t->m_iFirstRow = start;
                t->m_iEndRow = std::max(start, end);
                start = std::max(start, end);
            }
            pool.RunAll();
            MP_Log("%11.4f ms Luminance Map\n", MP_StopwatchElapsedMs());
        }
        if (last) Doc::SendProgressMessage(ePS_CALC_HDR, CalcText("HDR-Berechnung abgeschlossen"), 0, 1.0f);
    }
    if (!Doc::PostProcessingDockVisible()) Doc::RefreshCompareDock();
    return true;
}
