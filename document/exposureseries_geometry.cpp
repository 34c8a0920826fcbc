#include <QMutexLocker>

#include <cstdio>
#include <cstdlib>
#include <utility>

#include "document/alignmentthread.h"
#include "document/exposureseries.h"
#include "engine/imaging/mp_whitevalue.h"
#include "engine/mp_buffers.h"
#include "engine/mp_log.h"
#include "engine/mp_types.h"
#include "engine/mp_values.h"

namespace {

// Frees and allocates a result buffer of the given pixels (contents
// undefined until the next merge); null when it cannot be had.
void ReallocResult(uint16_t*& p, int w, int h)
{
    if (!p) return;
    std::free(p);
    p = static_cast<uint16_t*>(std::malloc(size_t(w) * size_t(h) * 6));
}

}  // namespace

int CExposureSeries::Resize(int iLeft, int iTop, int iRight, int iBottom, bool bWithPreview)
{
    if (iLeft < 0 || iTop < 0 || iLeft >= iRight || iTop >= iBottom || iRight > m_iWidth || iBottom > m_iHeight)
        return MP_INVALIDPARAMETER;
    const double start = MP_TimerStart();
    MP_ClearBuffer();
    int result = 0;
    {
        CAlignmentThreadPool pool(MP_GetMaxThreadsForMemory(m_iWidth, m_iHeight, 6));
        for (CExposure* e : m_vecExposures) {
            CAlignmentThread* t =
                pool.AddJob(bWithPreview ? CAlignmentThread::eJOB_RESIZE_PREVIEW : CAlignmentThread::eJOB_RESIZE);
            t->m_pExposure = e;
            t->m_iLeft = iLeft;
            t->m_iTop = iTop;
            t->m_iRight = iRight;
            t->m_iBottom = iBottom;
        }
        pool.RunAll();
        for (const CAlignmentThread* t : pool.m_vecThreads)
            if (t->m_iResult != 0) result = t->m_iResult;
    }
    m_iWidth = iRight - iLeft;
    m_iHeight = iBottom - iTop;
    ReallocResult(m_pBuffer, m_iWidth, m_iHeight);
    {
        // The shared display buffer only grows: renders of other images may
        // still need its old size.
        QMutexLocker lock(&s_DisplayMutex);
        EnsureDisplayBuffer(int64_t(m_iWidth) * m_iHeight * 4);
    }
    float pw = 0.0f, ph = 0.0f;
    MP_UI_CalcPreviewSize(float(m_iWidth), float(m_iHeight), MP_UI_GetPreviewMegapixels(), &pw, &ph, nullptr);
    m_iPreviewWidth = int(pw);
    m_iPreviewHeight = int(ph);
    ReallocResult(m_pPreviewBuffer, m_iPreviewWidth, m_iPreviewHeight);
    if (MP_UI_GetLogOutput()) MP_Log("CExposureSeries::Resize: %.0f ms\n", MP_TimerElapsedMs(start));
    return result;
}

namespace {

int TransformAll(CExposureSeries& series, int iJob, const char* szName)
{
    const double start = MP_TimerStart();
    MP_ClearBuffer();
    {
        const int n = MP_GetMaxThreadsForMemory(series.m_iWidth + 20, series.m_iHeight + 20, 6);
        if (MP_UI_GetLogOutput()) MP_Log("Using up to %d threads at 32BIT\n", n);
        CAlignmentThreadPool pool(n);
        for (CExposure* e : series.m_vecExposures) pool.AddJob(iJob)->m_pExposure = e;
        pool.RunAll();
    }
    if (iJob == CAlignmentThread::eJOB_ROTATE_LEFT || iJob == CAlignmentThread::eJOB_ROTATE_RIGHT) {
        std::swap(series.m_iWidth, series.m_iHeight);
        std::swap(series.m_iPreviewWidth, series.m_iPreviewHeight);
    }
    printf("%11.4f ms %s\n", MP_TimerElapsedMs(start), szName);
    return 0;
}

}  // namespace

int CExposureSeries::Mirror() { return TransformAll(*this, CAlignmentThread::eJOB_MIRROR, "Mirror"); }
int CExposureSeries::Flip() { return TransformAll(*this, CAlignmentThread::eJOB_FLIP, "Flip"); }
int CExposureSeries::RotateLeft() { return TransformAll(*this, CAlignmentThread::eJOB_ROTATE_LEFT, "RotateLeft"); }
int CExposureSeries::RotateRight() { return TransformAll(*this, CAlignmentThread::eJOB_ROTATE_RIGHT, "RotateRight"); }
