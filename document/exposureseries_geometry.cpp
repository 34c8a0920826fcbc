#include <QMutexLocker>

#include <cstdio>
#include <cstdlib>
#include <utility>
#include <vector>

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
    // Whatever a crop can fail on is checked and taken before the first
    // exposure is cut: cut pixels cannot come back, and a series whose size
    // and exposures disagree would be read past its buffers.
    std::vector<SCropBuffers> buffers(size_t(m_vecExposures.size()));
    for (qsizetype i = 0; i < m_vecExposures.size(); ++i) {
        CExposure* e = m_vecExposures[i];
        if (!e || !e->PrepareCrop(iLeft, iTop, iRight, iBottom, buffers[size_t(i)])) {
            MP_Log("CExposureSeries::Resize: exposure %d cannot be cut, the series stays\n", int(i));
            return MP_INVALIDPARAMETER;
        }
    }
    MP_ClearBuffer();
    {
        CAlignmentThreadPool pool(MP_GetMaxThreadsForMemory(m_iWidth, m_iHeight, 6));
        for (qsizetype i = 0; i < m_vecExposures.size(); ++i) {
            CAlignmentThread* t =
                pool.AddJob(bWithPreview ? CAlignmentThread::eJOB_RESIZE_PREVIEW : CAlignmentThread::eJOB_RESIZE);
            t->m_pExposure = m_vecExposures[i];
            t->m_pCropBuffers = &buffers[size_t(i)];
            t->m_iLeft = iLeft;
            t->m_iTop = iTop;
            t->m_iRight = iRight;
            t->m_iBottom = iBottom;
        }
        pool.RunAll();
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
    return 0;
}

namespace {

bool TransformOne(CExposure& e, int iJob)
{
    switch (iJob) {
    case CAlignmentThread::eJOB_MIRROR: return e.Mirror();
    case CAlignmentThread::eJOB_FLIP: return e.Flip();
    case CAlignmentThread::eJOB_ROTATE_LEFT: return e.RotateLeft();
    default: return e.RotateRight();
    }
}

int Inverse(int iJob)
{
    if (iJob == CAlignmentThread::eJOB_ROTATE_LEFT) return CAlignmentThread::eJOB_ROTATE_RIGHT;
    if (iJob == CAlignmentThread::eJOB_ROTATE_RIGHT) return CAlignmentThread::eJOB_ROTATE_LEFT;
    return iJob;
}

int TransformAll(CExposureSeries& series, int iJob, const char* szName)
{
    const double start = MP_TimerStart();
    MP_ClearBuffer();
    std::vector<CExposure*> done, failed;
    {
        const int n = MP_GetMaxThreadsForMemory(series.m_iWidth + 20, series.m_iHeight + 20, 6);
        if (MP_UI_GetLogOutput()) MP_Log("Using up to %d threads at 32BIT\n", n);
        CAlignmentThreadPool pool(n);
        for (CExposure* e : series.m_vecExposures) pool.AddJob(iJob)->m_pExposure = e;
        pool.RunAll();
        for (const CAlignmentThread* t : pool.m_vecThreads)
            if (t->m_pExposure) (t->m_iResult == 0 ? done : failed).push_back(t->m_pExposure);
    }
    // A worker without its work buffer left its exposure as it was: the
    // others turn back, one at a time (one buffer, where the pool needed
    // one per worker), so that the series and its exposures keep one shape.
    if (!failed.empty()) {
        int undone = 0;
        for (CExposure* e : done)
            if (TransformOne(*e, Inverse(iJob))) ++undone;
        MP_Log("%s: %d exposures without memory, %d of %d turned back\n", szName, int(failed.size()), undone,
               int(done.size()));
        return MP_OUTOFMEMORY;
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
