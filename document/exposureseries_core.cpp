#include <QFileInfo>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <limits>

#include "document/docprogress.h"
#include "document/docservices.h"
#include "document/exposureseries.h"
#include "engine/imaging/mp_imagefile.h"
#include "engine/imaging/mp_resize.h"
#include "engine/kernels/mp_align_bitmap.h"
#include "engine/mp_log.h"
#include "engine/mp_values.h"

CExposureSeries* g_pCurrentExposureSeries = nullptr;

namespace {

constexpr size_t kMemoryReserveBytes = 168000000;

QString Extension(const QString& strName)
{
    const qsizetype dot = strName.lastIndexOf('.');
    return dot < 0 ? QString() : strName.mid(dot + 1);
}

}  // namespace

// ---------------------------------------------------------------- SHDRCalcState

SHDRCalcState::SHDRCalcState() { Clear(); }

void SHDRCalcState::Clear()
{
    m_pExposure.clear();
    m_fAvgLuminance.clear();
    m_fGlobalWeight.clear();
    m_bActive.clear();
    m_bMaster.clear();
    m_bSynthetic.clear();
    m_fExposureValue.clear();
    m_strOperatorName.clear();
    std::memset(m_fOperatorParams, 0, sizeof(m_fOperatorParams));
}

void SHDRCalcState::Store(const CExposureSeries& series)
{
    const qsizetype n = series.m_vecExposures.size();
    m_pExposure.resize(n);
    m_fAvgLuminance.resize(n);
    m_fGlobalWeight.resize(n);
    m_bActive.resize(n);
    m_bMaster.resize(n);
    m_bSynthetic.resize(n);
    m_fExposureValue.resize(n);
    for (qsizetype i = 0; i < n; ++i) {
        const CExposure* e = series.m_vecExposures[i];
        m_pExposure[i] = series.m_vecExposures[i];
        m_fAvgLuminance[i] = e->m_fAvgLuminance;
        m_fGlobalWeight[i] = e->m_fGlobalWeight;
        m_bActive[i] = e->m_bActive;
        m_bMaster[i] = e->m_bMaster;
        m_bSynthetic[i] = e->m_bSynthetic;
        m_fExposureValue[i] = e->m_fExposureValue;
    }
    m_strOperatorName = series.GetOperatorName();
    std::memcpy(m_fOperatorParams, series.m_fOperatorParams, sizeof(m_fOperatorParams));
}

bool SHDRCalcState::Equals(const CExposureSeries& series) const
{
    const qsizetype n = series.m_vecExposures.size();
    // A record of another exposure count describes another series.
    if (m_pExposure.size() != n) return false;
    for (qsizetype i = 0; i < n; ++i) {
        const CExposure* e = series.m_vecExposures[i];
        if (m_pExposure[i] != e) return false;
        if (!(m_fAvgLuminance[i] == e->m_fAvgLuminance)) return false;
        if (!(m_fGlobalWeight[i] == e->m_fGlobalWeight)) return false;
        if (m_bActive[i] != e->m_bActive) return false;
        if (m_bMaster[i] != e->m_bMaster) return false;
        if (m_bSynthetic[i] != e->m_bSynthetic) return false;
        if (!(m_fExposureValue[i] == e->m_fExposureValue)) return false;
    }
    if (m_strOperatorName != series.GetOperatorName()) return false;
    for (int r = 0; r < eOPERATOR_PARAM_ROWS; ++r)
        for (int c = 0; c < eOPERATOR_PARAM_COLUMNS; ++c)
            if (!(m_fOperatorParams[r][c] == series.m_fOperatorParams[r][c])) return false;
    return true;
}

// ---------------------------------------------------------------- CExposureSeries

CExposureSeries::CExposureSeries(bool bBatchRow) : IExposure(), IProject(!bBatchRow), m_bBatchRow(bBatchRow)
{
    m_vecExposures.reserve(1);
    if (!bBatchRow) g_pCurrentExposureSeries = this;
}

CExposureSeries::~CExposureSeries()
{
    for (CExposure* e : m_vecExposures) delete e;
    m_vecExposures.clear();
    m_pMaster = nullptr;
    std::free(m_pDepthMap);
    m_pDepthMap = nullptr;
    // A block still held would be lost with the series.
    std::free(m_pMemoryReserve);
    m_pMemoryReserve = nullptr;
    m_iMemoryReserveRefs = 0;
    if (g_pCurrentExposureSeries == this) g_pCurrentExposureSeries = nullptr;
}

void CExposureSeries::TakeSize(const CExposure* e)
{
    m_iWidth = e->m_iWidth;
    m_iHeight = e->m_iHeight;
    m_iPreviewWidth = e->m_iPreviewWidth;
    m_iPreviewHeight = e->m_iPreviewHeight;
}

bool CExposureSeries::AddImage(const SExp& file)
{
    if (m_vecExposures.size() == 1) {
        Doc::SendProgressText(ePS_GENERAL, tr("Die maximale Anzahl ladbarer Bilddateien ist erreicht."), 1);
        return true;
    }
    auto refuse = [this](CExposure* e, bool bMemoryMessage) {
        if (bMemoryMessage)
            Doc::SendProgressText(ePS_PREPARE_IMAGES,
                             QCoreApplication::translate("IExposure",
                                                         "Es steht nicht genug Arbeitsspeicher zur Verfügung."),
                             2);
        delete e;
        return m_vecExposures.size() == 1;
    };
    CExposure* e = new CExposure();
    if (!e->LoadFromFile(file.m_strFilePath, file.m_pBitmap)) return refuse(e, file.m_pBitmap != nullptr);
    if (m_vecExposures.isEmpty()) {
        if (e->m_iWidth < MP_kLoadMinWorkingSide || e->m_iHeight < MP_kLoadMinWorkingSide) {
            Doc::SendProgressText(ePS_LOAD_IMAGES,
                             e->m_strFileName + ": " + tr("Die geladene Bilddatei hat eine zu geringe Auflösung."), 2);
            FreeImage_Unload(file.m_pBitmap);
            return refuse(e, false);
        }
        TakeSize(e);
    } else {
        if (MP_UI_GetLogOutput())
            MP_Log("  Size Match (Series - New Image): %d,%d - %d,%d\n", m_iWidth, m_iHeight, e->m_iWidth,
                   e->m_iHeight);
        if (e->m_iWidth != m_iWidth || e->m_iHeight != m_iHeight) {
            Doc::SendProgressText(ePS_LOAD_IMAGES,
                             e->m_strFileName + ": " + tr("Die geladene Bilddatei hat nicht die passene Auflösung."),
                             2);
            FreeImage_Unload(file.m_pBitmap);
            return refuse(e, false);
        }
    }
    if (!e->Prepare(file.m_pBitmap, file.m_fPreviewLuminance)) return refuse(e, file.m_pBitmap != nullptr);
    m_vecExposures.append(e);
    return m_vecExposures.size() == 1;
}

bool CExposureSeries::AddBatchExposure(CExposure* pExposure)
{
    if (!pExposure) return false;
    if (m_vecExposures.isEmpty()) TakeSize(pExposure);
    if (m_vecExposures.size() >= 3) return false;
    m_vecExposures.append(pExposure);
    SortByLuminance();
    return true;
}

int CExposureSeries::GetActiveExposureCount() const
{
    int n = 0;
    for (const CExposure* e : m_vecExposures)
        if (e->m_bActive) ++n;
    return n;
}

void CExposureSeries::SwapExposures(int i, int j)
{
    if (i < 0 || j < 0 || i >= m_vecExposures.size() || j >= m_vecExposures.size()) return;
    std::swap(m_vecExposures[i], m_vecExposures[j]);
}

void CExposureSeries::SortByLuminance()
{
    const qsizetype n = m_vecExposures.size();
    for (qsizetype pass = 0; pass < n; ++pass)
        for (qsizetype j = 0; j + 1 < n; ++j)
            if (m_vecExposures[j]->m_fAvgLuminance > m_vecExposures[j + 1]->m_fAvgLuminance)
                std::swap(m_vecExposures[j], m_vecExposures[j + 1]);
}

float CExposureSeries::CalcMatchScore(CExposure* pCandidate)
{
    if (!pCandidate || m_vecExposures.isEmpty()) return 0.0f;
    if (pCandidate->m_iWidth != m_iWidth || pCandidate->m_iHeight != m_iHeight) return 0.0f;
    if (Extension(pCandidate->m_strFileName) != Extension(m_vecExposures[0]->m_strFileName)) return 0.0f;

    double x = 1.0;
    if (pCandidate->m_iCaptureTime >= 0 && m_vecExposures.size() >= 3) {
        int64_t tMin = std::numeric_limits<int32_t>::max();
        int64_t tMax = 0;
        for (const CExposure* e : m_vecExposures) {
            if (e->m_iCaptureTime < 0) continue;
            tMin = std::min(tMin, e->m_iCaptureTime);
            tMax = std::max(tMax, e->m_iCaptureTime);
        }
        const int64_t t = pCandidate->m_iCaptureTime;
        if (t < tMin || t > tMax) {
            if (t < tMin) x = 1.0 - double(tMin - t) / 1200.0;
            if (t > tMax) x = 1.0 - double(t - tMax) / 1200.0;
            if (x < 0.0) x = 0.0;
        }
    }

    const int32_t pw = m_iPreviewWidth, ph = m_iPreviewHeight;
    if (pw <= 0 || ph <= 0 || !pCandidate->m_pPreviewBuffer) return 0.0f;
    const size_t bytes = size_t(pw) * size_t(ph);
    uint8_t* a = static_cast<uint8_t*>(std::malloc(bytes));
    uint8_t* b = static_cast<uint8_t*>(std::malloc(bytes));
    uint8_t* temp = static_cast<uint8_t*>(std::malloc(bytes));
    if (!a || !b || !temp) {
        std::free(a);
        std::free(b);
        std::free(temp);
        return 0.0f;
    }
    const int32_t oldMtb = MP_UI_GetAlignMTBSize();
    MP_UI_SetAlignMTBSize(4);
    MP_AlignBuildBitmap(-1, pCandidate->m_pPreviewBuffer, a, pw, ph, nullptr, nullptr, nullptr);
    const qsizetype n = m_vecExposures.size();
    const qsizetype step = std::max<qsizetype>(1, qsizetype(std::sqrt(double(n))));
    double sum = 0.0;
    int comparisons = 0;
    for (qsizetype i = 0; i < n; i += step) {
        const CExposure* e = m_vecExposures[i];
        if (!e->m_pPreviewBuffer) continue;
        sum += MP_AlignCompareBitmaps(-1, a, temp, b, e->m_pPreviewBuffer, pw, ph);
        ++comparisons;
    }
    MP_UI_SetAlignMTBSize(oldMtb);
    std::free(a);
    std::free(b);
    std::free(temp);
    return float(sum / std::max(1, comparisons) * std::sqrt(x));
}

bool CExposureSeries::TakeMemoryReserve()
{
    if (!m_pMemoryReserve) {
        m_pMemoryReserve = std::malloc(kMemoryReserveBytes);
        if (!m_pMemoryReserve) return false;
    }
    ++m_iMemoryReserveRefs;
    return true;
}

void CExposureSeries::ReleaseMemoryReserve()
{
    if (m_iMemoryReserveRefs <= 0) return;
    if (--m_iMemoryReserveRefs == 0) {
        std::free(m_pMemoryReserve);
        m_pMemoryReserve = nullptr;
    }
}

void CExposureSeries::UpdateSyntheticExposures()
{
    if (!m_pMaster) return;
    for (CExposure* e : m_vecExposures)
        if (e->m_bSynthetic && e != m_pMaster) e->ReExpose(m_pMaster, e->m_fExposureValue);
}

void CExposureSeries::UpdatePreviewBuffers()
{
    for (CExposure* e : m_vecExposures) {
        if (!e->m_pBuffer || !e->m_pPreviewBuffer) continue;
        MP_ResizeRGB48(float(m_iPreviewWidth), float(m_iPreviewHeight), float(m_iPreviewWidth), float(m_iWidth),
                       float(m_iHeight), 0.0f, 0.0f, float(m_iWidth), float(m_iHeight), e->m_pBuffer,
                       e->m_pPreviewBuffer);
    }
}

CExposure* CExposureSeries::GetExposure(int iIndex) const
{
    if (m_vecExposures.isEmpty()) return nullptr;
    const int last = int(m_vecExposures.size()) - 1;
    return m_vecExposures[std::clamp(iIndex, 0, last)];
}

uint16_t* CExposureSeries::GetExposureBuffer(int iIndex) const
{
    CExposure* e = GetExposure(iIndex);
    if (!e) return nullptr;
    return Doc::PreviewSizeMode() ? e->m_pPreviewBuffer : e->m_pBuffer;
}

uint16_t* CExposureSeries::GetExposureWeightMap(int iIndex) const
{
    CExposure* e = GetExposure(iIndex);
    if (!e) return nullptr;
    return Doc::PreviewSizeMode() ? e->m_pWeightMapPreview : e->m_pWeightMap;
}

int16_t* CExposureSeries::GetExposureMWMap(int iIndex) const
{
    CExposure* e = GetExposure(iIndex);
    if (!e) return nullptr;
    return Doc::PreviewSizeMode() ? e->m_pMWMapPreview : e->m_pMWMap;
}

QString CExposureSeries::GetExposureFileName(int iIndex) const
{
    CExposure* e = GetExposure(iIndex);
    return e ? e->m_strFileName : QString();
}
