// Master selection and RAW development of the exposures of a series.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

#include "document/docprogress.h"
#include "document/exposureseries.h"
#include "document/rawadjust.h"
#include "engine/imaging/mp_resize.h"
#include "engine/mp_log.h"
#include "engine/mp_values.h"

void CExposureSeries::UpdateMaster()
{
    std::vector<CExposure*> list;
    for (CExposure* e : m_vecExposures) {
        if (e->m_bSynthetic) continue;
        e->m_bMaster = false;
        list.push_back(e);
    }
    if (list.empty()) return;
    const size_t n = list.size();
    for (size_t pass = 0; pass < n; ++pass)
        for (size_t j = 0; j + 1 < n; ++j)
            if (list[j]->m_fAvgLuminance > list[j + 1]->m_fAvgLuminance) std::swap(list[j], list[j + 1]);

    size_t p = n / 2;
    MP_Log("UpdateMaster()\n");
    float lmin = 1.0f, lmax = 0.0f;
    for (size_t i = 0; i < n; ++i) {
        const float l = list[i]->m_fAvgLuminance;
        if (l >= 0.07f && l <= 0.9f) {
            lmin = std::min(lmin, l);
            lmax = std::max(lmax, l);
            MP_Log("->Exposure: %d - Lum: %f\n", int(i), double(l));
        } else {
            MP_Log("  Exposure: %d - Lum: %f\n", int(i), double(l));
        }
    }
    const float base = lmax >= lmin ? 0.7f * lmin + 0.3f * lmax : 0.25f;
    MP_Log("MinLum: %f - MaxLum: %f -> BaseLum: %f\n", double(lmin), double(lmax), double(base));
    float d = 1.0f;
    for (size_t i = 0; i < n; ++i) {
        const float distance = std::fabs(list[i]->m_fAvgLuminance - base);
        if (distance < d) {
            d = distance;
            p = i;
        }
    }
    MP_Log("Masterindex: %d - Lum: %f\n", int(p), double(list[p]->m_fAvgLuminance));

    CExposure* old = m_pMaster;
    if (old) old->m_bMaster = false;
    m_pMaster = list[p];
    m_pMaster->m_bMaster = true;
    if (m_pMaster != old) {
        UpdateSyntheticExposures();
        m_pMaster->EnsureExifLoaded();
    }
}

void CExposureSeries::ApplyRAWAdjust(const uint32_t* pValueBlock)
{
    const int32_t oldLog = MP_UI_GetLogOutput();
    MP_UI_SetLogOutput(0);
    auto developed = [](const CExposure* e) { return !e->m_bSynthetic && !e->m_bDark && !e->m_bFlat; };
    int n = 0;
    for (const CExposure* e : m_vecExposures)
        if (developed(e)) ++n;
    n = std::max(n, 1);
    int k = 1;
    for (CExposure* e : m_vecExposures) {
        if (!developed(e)) continue;
        const double start = MP_TimerStart();
        const QString title =
            QCoreApplication::translate("ProgressWindowTitle", "RAW-Entwicklung") + QString::asprintf(" %d/%d", k, n);
        Doc::SetProgressTitle(title);
        if (e->m_pBuffer && pValueBlock) {
            SRawModuleData copy;
            std::copy(pValueBlock, pValueBlock + SRawModuleData::eVALUE_WORDS, copy.m_uValues);
            CalcRAWAdjustOnBuffer(this, copy.m_uValues, unsigned(m_iWidth), unsigned(m_iHeight), e->m_pBuffer,
                                  e->m_pBuffer, ePS_RAW_DEVELOPMENT, float(k - 1) / float(n), 1.0f / float(n),
                                  float(n));
            if (e->m_pPreviewBuffer)
                MP_ResizeRGB48(float(m_iPreviewWidth), float(m_iPreviewHeight), float(m_iPreviewWidth),
                               float(m_iWidth), float(m_iHeight), 0.0f, 0.0f, float(m_iWidth), float(m_iHeight),
                               e->m_pBuffer, e->m_pPreviewBuffer);
        }
        Doc::SetProgressTitle(title);
        SendProgressValue(ePS_RAW_DEVELOPMENT, float(k) / float(n));
        // Written whatever the engine's log flag says.
        std::printf("RAW-Adjust %d/%d: %f ms\n", k, n, MP_TimerElapsedMs(start));
        std::fflush(stdout);
        ++k;
    }
    UpdateSyntheticExposures();
    MP_UI_SetLogOutput(oldLog);
}
