#pragma once
// Worker threads of the document: one worker carries one job (a kind and a
// plain record its creator fills); the pool starts them in waves of at most
// 64 (1 with the engine's multithreading off), waits and deletes them.
#include <QString>
#include <QThread>
#include <QVector>

#include <FreeImage.h>

#include <cstdint>

class CExposure;
struct Params;
struct SCropBuffers;

class CAlignmentThread : public QThread
{
public:
    enum EJobType {
        eJOB_ALIGN_SCROLL = 1,
        eJOB_ALIGN_DETAIL = 2,
        eJOB_ALIGN_MIKRO = 3,
        eJOB_RESIZE = 4,
        eJOB_SCALE_PREVIEW = 5,
        eJOB_BLUR_PLANE = 6,
        eJOB_NORMALIZE_WEIGHTS = 7,
        eJOB_CLEAR_MAPS = 8,
        eJOB_BLUR_MAP = 9,
        eJOB_DEGHOST = 10,
        eJOB_MATCH_GAMMA = 11,
        eJOB_MATCH_EXPOSURE = 12,
        eJOB_SMOOTH_BRUSH = 13,
        eJOB_PAINT_BRUSH = 14,
        eJOB_SCALE_PREVIEW_MAP = 15,
        eJOB_SAVE_MAPS = 16,
        eJOB_LOAD_MAPS = 17,
        eJOB_WRITE_PIECE = 18,
        eJOB_SCALE_PREVIEW_LOAD = 19,
        eJOB_ROTATE_LEFT = 20,
        eJOB_ROTATE_RIGHT = 21,
        eJOB_MIRROR = 22,
        eJOB_FLIP = 23,
        eJOB_FALSE_COLOR = 24,
        eJOB_ALIGN_ROTATE = 25,
        eJOB_ALIGN_ZOOM = 26,
        eJOB_EFFECTIVE_WEIGHTS = 27,
        eJOB_RESIZE_PREVIEW = 28,
        eJOB_LOAD_BITMAP = 29,
        eJOB_ALIGN_ROTATE_FIRST = 30,
        eJOB_ALIGN_SCROLL_FIRST = 31,
        eJOB_WRITE_BUFFER = 32,
        eJOB_READ_BUFFER = 33,
        eJOB_SAVE_JPEG = 34,
        eJOB_LYCHREL = 35,
    };

    CAlignmentThread() = default;
    ~CAlignmentThread() override = default;

    int m_iJob = 0;
    int m_iResult = 0;
    CExposure* m_pExposure = nullptr;
    void* m_pSource = nullptr;
    uint16_t* m_pTarget = nullptr;
    uint16_t* m_pPreviewSource = nullptr;
    uint16_t* m_pPreviewTarget = nullptr;
    uint32_t m_uPieceOffset = 0;
    uint32_t m_uPieceSize = 0;
    int m_iWidth = 0;
    int m_iHeight = 0;
    int m_iPreviewWidth = 0;
    int m_iPreviewHeight = 0;
    float m_fAlignParam1 = 0.0f;
    float m_fAlignParam2 = 0.0f;
    int m_iAlignParam3 = 0;
    float m_fAlignParam4 = 0.0f;
    float m_fMatchBefore = 0.0f;
    float m_fMatchAfter = 1.0f;
    int m_iLeft = 0;
    int m_iTop = 0;
    int m_iRight = 0;
    int m_iBottom = 0;
    // A crop's buffers, taken before the pool ran (CExposure::PrepareCrop);
    // without them the worker takes its own.
    SCropBuffers* m_pCropBuffers = nullptr;
    void* m_pReference = nullptr;
    int m_iIndex = -1;
    int m_iTaskList = -1;
    Params* m_pParams = nullptr;
    void* m_pImage = nullptr;
    int m_iFirstRow = 0;
    int m_iEndRow = 0;
    int16_t* m_pMap = nullptr;
    int16_t* m_pMap2 = nullptr;
    float m_fDeGhostParam = 0.5f;
    float m_fMatchParam1 = 0.5f;
    float m_fMatchParam2 = 0.5f;
    float m_fBrushRadius = 1.0f;
    float m_fBrushX = 0.0f;
    float m_fBrushY = 0.0f;
    QString m_strMapFile;
    QString m_strWeightFile;
    float m_fBrushStrength = 0.0f;
    int m_iWeightFlag = 0;
    void* m_pBuffer = nullptr;
    int m_iAlignParam5 = 0;
    int m_iAlignParam6 = 0;
    float m_fPreviewLuminance = -1.0f;
    FIBITMAP* m_pBitmap = nullptr;
    QString m_strPath;
    int m_iBytesPerPixel = 0;

protected:
    void run() override;

private:
    void ResetRegion();
    int ScrollPass();
    int RotatePass(int iPass);
    int ZoomPass(int iPass);
    void ScalePreviewMap();
};

class CAlignmentThreadPool
{
public:
    // The count of the creators' memory estimate; the wave limit stays 64
    // (1 with multithreading off).
    explicit CAlignmentThreadPool(int iThreads);
    ~CAlignmentThreadPool();
    CAlignmentThreadPool(const CAlignmentThreadPool&) = delete;
    CAlignmentThreadPool& operator=(const CAlignmentThreadPool&) = delete;

    CAlignmentThread* AddJob(int iJob);
    void RunAll();

    int m_iMaxThreads = 1;
    QVector<CAlignmentThread*> m_vecThreads;
};

// How many worker copies of a width x height picture fit in memory (2..64;
// 1 when two do not).
int MP_GetMaxThreadsForMemory(int iWidth, int iHeight, int iBytesPerPixel);

// Lookup tables of the Lychrel search: index (x + y) * 2 + carry for two
// two-digit groups x, y (0..99); the pair sum gives the two result digits
// as a value 0..99, the carry table the outgoing carry.
enum { eLYCHREL_TABLE_SIZE = 400, eLYCHREL_WORK_DIGITS = 1000 };
void MakeLychrelTables(uint16_t* pPairSums, uint8_t* pCarries);
// Folder of the search's progress files (ends with a separator).
QString LychrelFolder();

// Reverse-and-add search over the numbers of `iDigits` digits whose three
// leading digits run from iIndex to iIndex + iRange - 1. Numbers that
// reach a palindrome after iReportThreshold or more steps (below the limit)
// are appended to a progress file, from which a later call resumes. Null
// tables: the ones of MakeLychrelTables. Digit counts of 3 up to the work
// area are served; others are refused (logged).
class CExposureSeries;
void CalcLychrelIterations(CExposureSeries* pSeries, int iIndex, int iIterationLimit, int iRange, int iDigits,
                           int iReportThreshold, const uint16_t* pPairSums, const uint8_t* pCarries);
