#pragma once
// Frames into a master image: loading in blocks, EXIF turning, for light
// frames the brightness matching, the 180-degree test and the alignment onto
// the first frame, then the sum and the mean. The work that lives above this
// layer (loading workers, bitmap conversion, kernels, alignment workers,
// progress, luminance weights) comes in through IStackHost.
#include <QString>
#include <QStringList>

#include <FreeImage.h>

#include <cstdint>
#include <cstdlib>
#include <memory>
#include <vector>

struct Params;

namespace Stacking {

// One frame aligned in place onto the first frame's reference bitmap.
struct SAlignment
{
    uint16_t* m_pBuffer = nullptr;
    int m_iWidth = 0;
    int m_iHeight = 0;
    float m_fAccuracy = 0.5f;
    float m_fRadius = 0.5f;
    const uint8_t* m_pReference = nullptr;
    int m_iInterpolation = 0;
    int m_iTaskList = 0;
    // The alignment worker's further settings of the same names.
    float m_fAlignParam4 = 0.9f;
    int m_iAlignParam3 = 64;
    int m_iAlignParam6 = 1;
};

class IStackHost
{
public:
    virtual ~IStackHost() = default;
    // Loads the frames [first, end) on up to iThreads workers into the slots:
    // the bitmap (null when unreadable) and the preview luminance of a
    // developed RAW frame (-1 when it has none).
    virtual void LoadFrames(const QStringList& frames, int iFirst, int iEnd, int iThreads,
                            std::vector<FIBITMAP*>& bitmaps, std::vector<float>& previewLum) = 0;
    // Top-down RGB48 pixels of the bitmap into a buffer of its size; false
    // when it could not convert them (the buffer is then not written).
    virtual bool ConvertToRGB48(FIBITMAP* pBitmap, uint16_t* pDestination) = 0;
    virtual void ExecuteKernel(const char* szName, int iWidth, int iHeight, uint16_t* pSource,
                               uint16_t* pDestination, Params* pParams) = 0;
    // The alignments of one block: collected after BeginAlignments, run on up
    // to iThreads workers by RunAlignments, which returns when all are done.
    virtual void BeginAlignments(int iThreads) = 0;
    virtual void AddAlignment(const SAlignment& alignment) = 0;
    virtual void RunAlignments() = 0;
    virtual void SetLuminanceWeights(float r, float g, float b) = 0;
    // The progress shown while the frames are read (values go through the
    // engine's SendProgressValue).
    virtual void BeginProgress() = 0;
    virtual void SetTitle(const QString& strTitle) = 0;
    virtual void ReportError(const QString& strText) = 0;
    virtual void EndProgress() = 0;
};

// The settings of a run and the texts it shows.
struct SStackSettings
{
    float m_fAlignmentRadius = 0.5f;
    float m_fAlignmentAccuracy = 0.5f;
    int m_iAlignmentQuality = 1;
    int m_iAlignmentInterpolation = 0;
    // Developed RAW frames are first brightened by their preview luminance.
    bool m_bPreviewLuminance = false;
    QString m_strTitle;
    QString m_strNoMemoryResult;
    QString m_strNoMemoryFrame;
};

struct SFreeDeleter
{
    void operator()(void* p) const { std::free(p); }
};
template <class T>
using FreePtr = std::unique_ptr<T, SFreeDeleter>;

// The mean of the frames that were added.
struct SStackResult
{
    int m_iWidth = 0;
    int m_iHeight = 0;
    int m_iFrames = 0;
    // The first frame of the result's size: the master is named after it.
    QString m_strNameSource;
    FreePtr<uint16_t> m_pRGB48;
    FreePtr<float> m_pRGBF;  // 0..1 per sample
};

// Frame kinds 1 bias, 2 dark, 3 flat, 4 and 5 light. Frames of another size
// than the first readable one are skipped. Returns false when no frame was
// added or the memory for the result is not there. The engine's luminance
// weights, alignment settings and log output are restored on return.
bool StackFrames(int iFrameKind, const QStringList& frames, const SStackSettings& settings, IStackHost& host,
                 SStackResult* pResult);

}  // namespace Stacking
