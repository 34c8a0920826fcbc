#pragma once
// What the document model asks of other parts at the moment of use: the
// run-time state's preview-size mode, the options window (display gamma,
// luminance weights) and the RAW import options window, which lives above the
// document and registers its answers (until then the neutral answers stated
// here hold). Also the one kernel entry of the document model.
#include <QImage>
#include <QPixmap>
#include <QRecursiveMutex>

#include <cstdint>

struct Params;
struct FIBITMAP;
class QString;

// Settings of the RAW import options window that the exposure processing
// reads at the moment of use. The initial values are the window's defaults.
struct SRawImportOptions
{
    bool m_bColorspaceGroup = false;
    int m_iColorspaceIndex = 1;
    bool m_bRAWNormalize = false;
    bool m_bRAWOptimize = false;
    bool m_bRAWjpgprvlum = true;
    bool m_bWhiteBalanceGroup = false;
    float m_fWhiteBalance = -1.0f;
    bool m_bDenoiseGroup = false;
    int m_iDenoiseQuality = 1;
    float m_fDenoiseRelative = 24.0f / 99.0f;
    bool m_bDenoiseDark = true;
    bool m_bDenoiseHotPixel = false;
    bool m_bOptimizeGroup = false;
    bool m_bOptimizeDarkGrey = false;
    bool m_bAlignmentGroup = false;
    bool m_bAlignmentDisplacement = false;
    bool m_bAlignmentRotate = false;
    bool m_bAlignmentZoom = false;
    bool m_bAlignmentDetail = false;
    bool m_bAlignmentMicroDetails = false;
    int m_iAlignmentQuality = 1;
    bool m_bDeGhostLocal = true;
    // Series preparation (relative slider values 0..1).
    float m_fAlignmentSearchRadius = 0.5f;
    float m_fAlignmentAccuracy = 0.5f;
    bool m_bAlignmentAutoCrop = false;
    int m_iAlignmentInterpolation = 1;
    bool m_bAlignmentGenetic = false;
    bool m_bOptimizeExposure = true;
    bool m_bDeGhostGroup = false;
    float m_fDeGhostStrength = 0.5f;
    float m_fDeGhostBlend = 0.5f;
    double m_dScalePercent = 100.0;
    int m_iScaleFilter = 4;
};

namespace Doc {

// ---- run-time state and options window ---------------------------------------
// The two options values are read through the registered options
// (document/docoptions.h).
// Preview-size mode of the run-time state: calculations and displays use the
// preview buffers.
bool PreviewSizeMode();
void SetPreviewSizeMode(bool bOn);
// The run-time state's real-time mode: inputs recalculate the result at once.
bool RealTimeMode();
// The options window's gamma display of pixmaps (false without the window).
bool GammaViewChecked();
// Hands the options window's luminance weights to the engine again (any
// thread; nothing without the window).
void ApplyLuminanceWeights();

// ---- RAW import options window ---------------------------------------------
// Fills the record from the window's controls (GUI thread). Unregistered:
// the defaults of SRawImportOptions.
void SetRawImportOptionsQuery(void (*pfn)(SRawImportOptions*));
SRawImportOptions RawImportOptions();
// "Kameradislay Anpassung", mirrored by the GUI thread so that loader threads
// never touch the widget. Initially on, as the window's default.
void SetCameraPreviewLuminance(bool bOn);
bool CameraPreviewLuminance();

// ---- main window ------------------------------------------------------------
// Services of the main window and its docks that the series' loading and
// result calculation use. The main window registers them; unregistered they
// answer neutrally (no dock, nothing visible, nothing to refresh or count).
struct SSeriesHost
{
    // Current index of the exposure dock's weight-method combo box; -1: no dock.
    int (*pfnWeightMethod)() = nullptr;
    // After a calculation outside the buffer lock: the save-project action,
    // the calculation counter, the timeline's label highlights, the title.
    void (*pfnCalculated)() = nullptr;
    bool (*pfnPostProcessingDockVisible)() = nullptr;
    void (*pfnRefreshCompareDock)() = nullptr;
    // A video is loaded and the RAW module exists: its current value block
    // (106 words) is copied out and true returned.
    bool (*pfnVideoRawValues)(uint32_t* pBlock) = nullptr;
    // The statistics object keeps the maximum of a counter.
    void (*pfnUpdateStatistic)(const char* szKey, int64_t iValue) = nullptr;
    // Reads one image file (any thread); the caller owns the bitmap.
    FIBITMAP* (*pfnLoadBitmap)(QString strPath, float* pPreviewLuminance) = nullptr;
};
// Null: back to the neutral answers.
void SetSeriesHost(const SSeriesHost* pHost);
int ExposureDockWeightMethod();
void NoteCalculation();
bool PostProcessingDockVisible();
void RefreshCompareDock();
bool VideoRawValues(uint32_t* pBlock);
void UpdateStatistic(const char* szKey, int64_t iValue);
// False when no main window reads files for the document.
bool LoadBitmap(const QString& strPath, FIBITMAP** ppBitmap, float* pPreviewLuminance);

// ---- pixmaps ------------------------------------------------------------------
// Builds the pixmap in the GUI thread; a caller on another thread waits.
QPixmap MakePixmap(const QImage& image);
// The same for an image the caller gives up: in the GUI thread its pixels
// become the pixmap's without another copy.
QPixmap MakePixmap(QImage&& image);

// ---- kernels -------------------------------------------------------------------
using DocKernelExecutor = int32_t (*)(const char* name, uint32_t width, uint32_t height, uint16_t* source,
                                      uint16_t* destination, uint32_t srcBpp, uint32_t dstBpp, Params* params,
                                      int32_t progressStep, float progressOffset, float progressScale,
                                      bool uploadSource, bool readBack);
// Null: back to the kernel executor of the OpenCL manager.
void SetKernelExecutor(DocKernelExecutor executor);
// Runs a kernel over an RGB48 picture (6 bytes per pixel, no progress step).
int32_t ExecuteKernel(const char* name, int32_t width, int32_t height, uint16_t* source, uint16_t* destination,
                      Params* params);
// The same, reporting into the progress window [offset, offset + scale] of
// the step (-1: none).
int32_t ExecuteKernel(const char* name, int32_t width, int32_t height, uint16_t* source, uint16_t* destination,
                      Params* params, int32_t progressStep, float progressOffset, float progressScale);

// Serialises the chains that switch engine-wide flags around their kernels
// (the exposure processing and the RAW adjustment chain); recursive, so one
// chain may run inside the other on the same thread.
QRecursiveMutex& ChainMutex();

}  // namespace Doc
