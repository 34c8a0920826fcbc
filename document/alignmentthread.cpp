#include "document/alignmentthread.h"

#include <cstdint>

#include "document/docoptions.h"
#include "document/docservices.h"
#include "document/exposure.h"
#include "document/mapfiles.h"
#include "engine/imaging/mp_blur.h"
#include "engine/imaging/mp_resize.h"
#include "engine/kernels/mp_align_search.h"
#include "engine/kernels/mp_exposure_match.h"
#include "engine/kernels/mp_hdr_deghost.h"
#include "engine/kernels/mp_hdr_falsecolor.h"
#include "engine/kernels/mp_hdr_weightmaps.h"
#include "engine/kernels/mp_hdrmerge.h"
#include "engine/mp_log.h"
#include "engine/mp_types.h"
#include "engine/mp_values.h"
#include "imageio/imagefiles.h"
#include "platform/pl_memory.h"

void CAlignmentThread::ResetRegion()
{
    m_iLeft = 0;
    m_iTop = 0;
    m_iRight = m_iWidth;
    m_iBottom = m_iHeight;
}

int CAlignmentThread::ScrollPass()
{
    return MP_AlignScroll(m_iTaskList, static_cast<uint8_t*>(m_pBuffer), m_pSource, m_pTarget, m_iWidth, m_iHeight,
                          m_fAlignParam1, m_fAlignParam2, &m_fMatchBefore, &m_fMatchAfter, &m_iLeft, &m_iTop,
                          &m_iRight, &m_iBottom, static_cast<const uint8_t*>(m_pReference));
}

int CAlignmentThread::RotatePass(int iPass)
{
    return MP_AlignRotate(iPass, m_iTaskList, static_cast<uint8_t*>(m_pBuffer), m_pSource, m_pTarget, m_iWidth,
                          m_iHeight, m_iAlignParam5, m_fAlignParam1, 0.1f, m_fAlignParam4, &m_fMatchBefore,
                          &m_fMatchAfter, &m_iLeft, &m_iTop, &m_iRight, &m_iBottom,
                          static_cast<const uint8_t*>(m_pReference));
}

int CAlignmentThread::ZoomPass(int iPass)
{
    return MP_AlignZoom(iPass, m_iTaskList, static_cast<uint8_t*>(m_pBuffer), m_pSource, m_pTarget, m_iWidth,
                        m_iHeight, m_iAlignParam5, m_fAlignParam1, 0.1f, m_fAlignParam4, &m_fMatchBefore,
                        &m_fMatchAfter, &m_iLeft, &m_iTop, &m_iRight, &m_iBottom,
                        static_cast<const uint8_t*>(m_pReference));
}

void CAlignmentThread::ScalePreviewMap()
{
    CExposure* e = m_pExposure;
    if (!e || !e->m_pMWMap || !e->m_pMWMapPreview) return;
    MP_ResizeMap16(float(e->m_iPreviewWidth), float(e->m_iPreviewHeight), float(e->m_iPreviewWidth),
                   float(e->m_iWidth), float(e->m_iHeight), 0.0f, 0.0f, float(e->m_iWidth), float(e->m_iHeight),
                   e->m_pMWMap, e->m_pMWMapPreview);
}

void CAlignmentThread::run()
{
    CExposure* e = m_pExposure;
    const auto* merge = static_cast<const SMergeInput*>(m_pImage);
    switch (m_iJob) {
    case eJOB_ALIGN_SCROLL:
        ResetRegion();
        m_iResult = ScrollPass();
        break;
    case eJOB_ALIGN_DETAIL:
        m_iResult = MP_AlignDetail(m_iTaskList, static_cast<uint8_t*>(m_pBuffer), m_pSource, m_pTarget, m_iWidth,
                                   m_iHeight, m_iAlignParam5, m_fAlignParam1, m_fAlignParam2, m_iAlignParam3,
                                   m_fAlignParam4, &m_fMatchBefore, &m_fMatchAfter,
                                   static_cast<const uint8_t*>(m_pReference));
        break;
    case eJOB_ALIGN_MIKRO:
        m_iResult = MP_AlignMikro(m_iTaskList, static_cast<uint8_t*>(m_pBuffer), m_pSource, m_pTarget, m_iWidth,
                                  m_iHeight, m_iAlignParam5, &m_fMatchBefore, &m_fMatchAfter,
                                  static_cast<const uint8_t*>(m_pReference));
        break;
    case eJOB_RESIZE:
    case eJOB_RESIZE_PREVIEW:
        if (!e || !(m_pCropBuffers ? e->CropPrepared(m_iLeft, m_iTop, m_iRight, m_iBottom,
                                                     m_iJob == eJOB_RESIZE_PREVIEW, *m_pCropBuffers)
                                   : e->Crop(m_iLeft, m_iTop, m_iRight, m_iBottom, m_iJob == eJOB_RESIZE_PREVIEW)))
            m_iResult = MP_INVALIDPARAMETER;
        break;
    case eJOB_SCALE_PREVIEW:
    case eJOB_SCALE_PREVIEW_LOAD:
        if (e && e->m_pBuffer && e->m_pPreviewBuffer)
            MP_ResizeRGB48Simple(float(e->m_iPreviewWidth), float(e->m_iPreviewHeight), float(e->m_iPreviewWidth),
                                 float(e->m_iWidth), float(e->m_iHeight), 0.0f, 0.0f, float(e->m_iWidth),
                                 float(e->m_iHeight), e->m_pBuffer, e->m_pPreviewBuffer);
        ScalePreviewMap();
        break;
    case eJOB_SCALE_PREVIEW_MAP:
        ScalePreviewMap();
        break;
    case eJOB_BLUR_PLANE:
        m_iResult = MP_calcPixelHDRlinBlurHorVer(m_iWidth, m_iHeight, static_cast<uint16_t*>(m_pSource), m_pTarget, 2,
                                                 2, m_pParams);
        break;
    case eJOB_NORMALIZE_WEIGHTS:
        MP_NormalizeExposureWeights(merge, m_iFirstRow, m_iEndRow);
        break;
    case eJOB_CLEAR_MAPS:
        // The base operation, which clears nothing.
        if (m_pImage) static_cast<IExposure*>(m_pImage)->IExposure::ClearMaps();
        break;
    case eJOB_BLUR_MAP:
        if (MP_UI_GetSeriesPanoramaMode() == 1)
            MP_BlurGrey16Panorama(m_iWidth, m_iHeight, m_pMap, m_pMap, 2, 2, m_pParams);
        else
            MP_BlurGrey16(m_iWidth, m_iHeight, m_pMap, m_pMap, 2, 2, m_pParams);
        break;
    case eJOB_DEGHOST:
        m_iResult = MP_DeGhost(m_iPreviewWidth, m_iPreviewHeight, m_iWidth, m_iHeight, m_pTarget,
                               static_cast<const uint8_t*>(m_pReference), m_pMap2, m_pMap, m_fDeGhostParam);
        break;
    case eJOB_MATCH_GAMMA:
        m_iResult = MP_MatchLuminanceByGamma(m_iWidth, m_iHeight, m_iPreviewWidth, m_iPreviewHeight, m_fMatchParam1,
                                             m_fMatchParam2, static_cast<uint16_t*>(m_pSource), m_pTarget,
                                             m_pPreviewSource, m_pPreviewTarget);
        break;
    case eJOB_MATCH_EXPOSURE:
        m_iResult = MP_MatchLuminanceByExposure(m_iWidth, m_iHeight, m_iPreviewWidth, m_iPreviewHeight,
                                                m_fMatchParam1, m_fMatchParam2, static_cast<uint16_t*>(m_pSource),
                                                m_pTarget, m_pPreviewSource, m_pPreviewTarget);
        break;
    case eJOB_SMOOTH_BRUSH:
        MP_SmoothWeightMapCircle(m_iWidth, m_iHeight, m_fBrushX, m_fBrushY, m_pMap, m_fBrushRadius);
        if (MP_UI_GetSeriesPanoramaMode() == 1) {
            MP_SmoothWeightMapCircle(m_iWidth, m_iHeight, m_fBrushX - float(m_iWidth), m_fBrushY, m_pMap,
                                     m_fBrushRadius);
            MP_SmoothWeightMapCircle(m_iWidth, m_iHeight, m_fBrushX + float(m_iWidth), m_fBrushY, m_pMap,
                                     m_fBrushRadius);
        }
        break;
    case eJOB_PAINT_BRUSH:
        MP_PaintWeightMapCircle(m_iWidth, m_iHeight, m_fBrushX, m_fBrushY, m_pMap, m_fBrushRadius, m_fBrushStrength);
        if (MP_UI_GetSeriesPanoramaMode() == 1) {
            MP_PaintWeightMapCircle(m_iWidth, m_iHeight, m_fBrushX - float(m_iWidth), m_fBrushY, m_pMap,
                                    m_fBrushRadius, m_fBrushStrength);
            MP_PaintWeightMapCircle(m_iWidth, m_iHeight, m_fBrushX + float(m_iWidth), m_fBrushY, m_pMap,
                                    m_fBrushRadius, m_fBrushStrength);
        }
        break;
    case eJOB_SAVE_MAPS:
        m_iResult |= SaveExposureMaps(e, m_strMapFile, m_strWeightFile, Doc::CurrentSaveMode());
        break;
    case eJOB_LOAD_MAPS:
        // The project reader checks the result: a damaged file fails the load.
        m_iResult = LoadExposureMaps(e, m_strMapFile, m_strWeightFile, Doc::CurrentSaveMode()) ? 0 : 1;
        break;
    case eJOB_WRITE_PIECE:
        m_iResult |= WriteBufferChunk(m_pBuffer, m_uPieceOffset, m_uPieceSize, m_strPath);
        break;
    case eJOB_ROTATE_LEFT:
        if (e && !e->RotateLeft()) m_iResult = MP_OUTOFMEMORY;
        break;
    case eJOB_ROTATE_RIGHT:
        if (e && !e->RotateRight()) m_iResult = MP_OUTOFMEMORY;
        break;
    case eJOB_MIRROR:
        if (e && !e->Mirror()) m_iResult = MP_OUTOFMEMORY;
        break;
    case eJOB_FLIP:
        if (e && !e->Flip()) m_iResult = MP_OUTOFMEMORY;
        break;
    case eJOB_FALSE_COLOR:
        MP_FalseColorRGB48(merge, m_iFirstRow, m_iEndRow);
        break;
    case eJOB_ALIGN_ROTATE:
        ResetRegion();
        m_iResult = RotatePass(m_iAlignParam6);
        break;
    case eJOB_ALIGN_ZOOM:
        ResetRegion();
        m_iResult = ZoomPass(m_iAlignParam6);
        break;
    case eJOB_EFFECTIVE_WEIGHTS:
        MP_CalcEffectiveWeightMap(merge, m_iFirstRow, m_iEndRow, m_iWeightFlag);
        break;
    case eJOB_LOAD_BITMAP:
        m_pBitmap = nullptr;
        m_fPreviewLuminance = -1.0f;
        // The main window installs its reader; without a window there is
        // nothing to read with, and the job fails without a bitmap.
        if (!Doc::LoadBitmap(m_strPath, &m_pBitmap, &m_fPreviewLuminance)) {
            m_iResult = MP_NOPATH;
            MP_Log("CAlignmentThread: no image reader for %s\n", m_strPath.toLocal8Bit().constData());
        }
        break;
    case eJOB_ALIGN_ROTATE_FIRST:
        ResetRegion();
        m_iResult = RotatePass(m_iAlignParam6);
        if (m_iResult != MP_ALIGN_NO_CHANGE) m_iResult = RotatePass(m_iAlignParam6 + 1);
        m_iResult = ScrollPass();
        m_iResult = ZoomPass(m_iAlignParam6);
        break;
    case eJOB_ALIGN_SCROLL_FIRST:
        ResetRegion();
        m_iResult = ScrollPass();
        if (m_iResult != MP_ALIGN_NO_CHANGE) m_iResult = ScrollPass();
        m_iResult = RotatePass(m_iAlignParam6);
        m_iResult = ZoomPass(m_iAlignParam6);
        break;
    case eJOB_WRITE_BUFFER:
        m_iResult |= WriteBufferToFiles(m_pBuffer, MapFileBytes(m_iWidth, m_iHeight, m_iBytesPerPixel), m_strPath);
        break;
    case eJOB_READ_BUFFER:
        m_iResult = ReadBufferChunks(m_pBuffer, MapFileBytes(m_iWidth, m_iHeight, m_iBytesPerPixel), m_strPath) ? 0 : 1;
        break;
    case eJOB_SAVE_JPEG:
        ImageIO::SaveJpeg(m_strMapFile, static_cast<const uint16_t*>(m_pSource), 90, uint(m_iWidth),
                                    uint(m_iHeight));
        break;
    case eJOB_LYCHREL:
        CalcLychrelIterations(nullptr, m_iTaskList, m_iFirstRow, m_iEndRow, m_iBytesPerPixel, m_iAlignParam6,
                              static_cast<const uint16_t*>(m_pSource), static_cast<const uint8_t*>(m_pBuffer));
        break;
    default:
        break;
    }
}

// ---------------------------------------------------------------- pool

CAlignmentThreadPool::CAlignmentThreadPool(int) : m_iMaxThreads(MP_UI_GetMultiThreading() ? 64 : 1) {}

CAlignmentThreadPool::~CAlignmentThreadPool()
{
    for (CAlignmentThread* t : m_vecThreads) {
        t->wait();
        delete t;
    }
    m_vecThreads.clear();
}

CAlignmentThread* CAlignmentThreadPool::AddJob(int iJob)
{
    auto* t = new CAlignmentThread();
    t->m_iJob = iJob;
    m_vecThreads.append(t);
    return t;
}

void CAlignmentThreadPool::RunAll()
{
    for (;;) {
        if (m_vecThreads.isEmpty()) return;
        bool allFinished = true;
        for (CAlignmentThread* t : m_vecThreads)
            if (!t->isFinished()) allFinished = false;
        if (allFinished) return;
        int started = 0;
        for (CAlignmentThread* t : m_vecThreads) {
            if (started >= m_iMaxThreads) break;
            if (t->isRunning() || t->isFinished()) continue;
            t->start(QThread::InheritPriority);
            ++started;
        }
        for (CAlignmentThread* t : m_vecThreads)
            if (t->isRunning()) t->wait();
    }
}

int MP_GetMaxThreadsForMemory(int iWidth, int iHeight, int iBytesPerPixel)
{
    const uint64_t b = uint64_t(uint32_t(iWidth)) * uint64_t(uint32_t(iHeight)) * uint64_t(uint32_t(iBytesPerPixel));
    int best = 1;
    for (int k = 2; k <= 64; ++k) {
        const uint64_t bytes = uint64_t(k) * b + 65536;
        if (bytes > SIZE_MAX) break;
        if (!platform::CanAllocate(size_t(bytes))) break;
        best = k;
    }
    return best;
}
