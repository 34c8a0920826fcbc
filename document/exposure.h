#pragma once
// The exposure model: every image of the document is an IExposure with a
// full-size and a preview-size RGB48 buffer (malloc'ed, owned). CExposure is
// one source image of a series with its file identity, metadata, flags and
// the four 16-bit maps of the HDR merge; CExposureBatch is the batch window's
// variant that keeps only the maps of the current size mode.
#include <QMap>
#include <QMutex>
#include <QPixmap>
#include <QString>

#include <FreeImage.h>

#include <cstdint>

class IExposure
{
public:
    IExposure();
    virtual ~IExposure();
    IExposure(const IExposure&) = delete;
    IExposure& operator=(const IExposure&) = delete;

    // Allocates both RGB48 buffers for the current sizes (the old ones must
    // be freed first) and makes the display buffer large enough for this
    // exposure; then ClearMaps. Reports a lack of memory and returns false.
    virtual bool AllocateBuffers();
    virtual void ClearMaps() {}

    // In preview-size mode frees the full-size buffer.
    void FreeFullBufferInPreviewMode();

    // ---- pixmaps (exposure_pixmap.cpp)
    // Any RGB48 buffer rendered at the requested size.
    static QPixmap BufferToPixmap(const uint16_t* pBuffer, int iBufferWidth, int iBufferHeight, int iWidth,
                                  int iHeight);
    // The current pixels fitted into the requested box (0 x 0: image size).
    QPixmap GetPixmap(int iWidth, int iHeight);
    QPixmap GetHistogramPixmap(int iWidth, int iHeight, bool bLum, bool bRed, bool bGreen, bool bBlue,
                               bool bCumulative);

    // Sizes and buffers of the current size mode.
    int CurrentWidth() const;
    int CurrentHeight() const;
    uint16_t* CurrentBuffer() const;

    int32_t m_iWidth = -1;
    int32_t m_iHeight = -1;
    uint16_t* m_pBuffer = nullptr;
    int32_t m_iPreviewWidth = -1;
    int32_t m_iPreviewHeight = -1;
    uint16_t* m_pPreviewBuffer = nullptr;

    static int32_t s_iInstanceCount;
    // ARGB32 buffer shared by all exposures and renderers; guarded by
    // s_DisplayMutex while it is grown, written or copied out.
    static uint8_t* s_pDisplayBuffer;
    static int64_t s_iDisplayBufferBytes;
    static QMutex s_DisplayMutex;
    static uint8_t s_ucBorderRed;
    static uint8_t s_ucBorderGreen;
    static uint8_t s_ucBorderBlue;

    // Makes the display buffer hold at least the given bytes; call under
    // s_DisplayMutex. False when it cannot grow (the old buffer stays).
    static bool EnsureDisplayBuffer(int64_t iBytes);
};

// Preview buffers a crop takes before it moves a pixel (none when the cropped
// preview fits the present ones); whatever no crop took is freed with it.
struct SCropBuffers
{
    SCropBuffers() = default;
    ~SCropBuffers();
    SCropBuffers(const SCropBuffers&) = delete;
    SCropBuffers& operator=(const SCropBuffers&) = delete;
    bool m_bPrepared = false;
    uint16_t* m_pPreview = nullptr;
    uint16_t* m_pWeightMapPreview = nullptr;
    int16_t* m_pMWMapPreview = nullptr;
};

class CExposure : public IExposure
{
public:
    CExposure();
    ~CExposure() override;

    bool AllocateBuffers() override;
    void ClearMaps() override;
    // Takes path, name and sizes of a loaded bitmap (reads no pixels).
    virtual bool LoadFromFile(const QString& strPath, FIBITMAP* pBitmap);
    // Allocates, processes (releasing the bitmap) and measures.
    virtual bool Prepare(FIBITMAP* pBitmap, float fPreviewLuminance);
    // The processing chain; releases the bitmap.
    virtual bool Process(FIBITMAP** ppBitmap, float fPreviewLuminance);

    void ApplyRawAutoAdjustments(float fPreviewLuminance);
    void ChangeExposureValue(float fNewValue);
    void BalanceShadowLight(float fStrength);
    bool ReExpose(CExposure* pMaster, float fExposureValue);
    bool Reload();

    QString GetFilePath() const { return m_strFilePath; }
    QString GetFileName() const { return m_strFileName; }
    QString GetCameraMake() const { return m_strMake; }
    QString GetCameraModel() const { return m_strModel; }
    void SetYResolution(int iDpi) { m_iYResolution = iDpi; }
    // Resolution in dots per inch meant for the written result.
    void SetOutputDpi(int iDpi) { m_iOutputDpi = iDpi; }
    int GetOutputDpi() const { return m_iOutputDpi; }

    // ---- metadata (exposure_metadata.cpp)
    void LoadExif();
    // Reads the metadata once per load of the file.
    void EnsureExifLoaded();
    void ReadMetadata(FIBITMAP* pBitmap);
    void ReadExifGroup(FIBITMAP* pBitmap, const char* szTitle, int iModel);
    void SetGPSData(const QString& strLatRef, const QString& strLonRef, const QString& strLat,
                    const QString& strLon);
    void LoadCaptureTime(FIBITMAP* pBitmap);
    QString GetGPSLatitudeDecimal() const;
    QString GetGPSLongitudeDecimal() const;
    // Exposure-time rule: stores the members, returns the text to show.
    QString ApplyExposureTime(const QString& strValue);

    // ---- geometry (exposure_geometry.cpp): pixels and correction maps, full
    // and preview size, in place; the weight maps are left to the merge.
    // Keeps columns left..right-1 and rows top..bottom-1; with the flag the
    // preview pixels and map are rebuilt from the cropped full size. A
    // rectangle outside the image or a failed allocation leaves the exposure
    // unchanged and returns false.
    bool Crop(int iLeft, int iTop, int iRight, int iBottom, bool bRebuildPreview);
    // The same crop in two steps, so that a series can have everything its
    // exposures' crops may fail on before it cuts the first one. The first
    // checks the rectangle and takes the larger preview buffers the cropped
    // preview needs, changing nothing (false: nothing taken); the second,
    // with the same rectangle, fails only on buffers no PrepareCrop filled.
    bool PrepareCrop(int iLeft, int iTop, int iRight, int iBottom, SCropBuffers& buffers) const;
    bool CropPrepared(int iLeft, int iTop, int iRight, int iBottom, bool bRebuildPreview, SCropBuffers& buffers);
    // False (exposure unchanged) when the work buffer cannot be allocated.
    bool Mirror();
    bool Flip();
    bool RotateLeft();
    bool RotateRight();

    // ---- pixmaps
    QPixmap GetWeightMapPixmap(int iWidth, int iHeight);

    QString m_strFilePath;
    QString m_strFileName;
    QMap<int, QString> m_mapExifGroupTitle;
    QMap<int, QString> m_mapExifGroupHtml;
    bool m_bExifLoaded = false;
    float m_fAvgLuminance = 0.0f;
    float m_fGlobalWeight = 0.5f;
    // Seconds since 1980-01-01; 64 bits, as dates after 2048 exceed 2^31 s.
    int64_t m_iCaptureTime = -1;
    int32_t m_iISO = -1;
    int32_t m_iXResolution = 0;
    int32_t m_iYResolution = 0;
    int32_t m_iOutputDpi = 0;
    QString m_strMake;
    QString m_strModel;
    QString m_strFNumber;
    float m_fExposureTime = 0.0f;
    QString m_strExposureTime;
    QString m_strGPSLatitudeRef;
    QString m_strGPSLongitudeRef;
    QString m_strGPSLatitude;
    QString m_strGPSLongitude;
    QString m_strDateTime;
    QString m_strDateTimeOriginal;
    QString m_strFocalLength;
    uint16_t* m_pWeightMap = nullptr;
    int16_t* m_pMWMap = nullptr;
    uint16_t* m_pWeightMapPreview = nullptr;
    int16_t* m_pMWMapPreview = nullptr;
    bool m_bMWMapsCleared = false;
    bool m_bMaster = false;
    bool m_bDark = false;
    bool m_bFlat = false;
    bool m_bActive = true;
    bool m_bSynthetic = false;
    float m_fExposureValue = 0.5f;
    bool m_bReExposedInPreviewMode = false;

protected:
    // Frees both RGB48 buffers and both weight maps.
    void FreePixelBuffers();
    bool TakeBitmapIdentity(const QString& strPath, FIBITMAP* pBitmap, float fPreviewMegapixels);
};

class CExposureBatch : public CExposure
{
public:
    CExposureBatch() = default;
    ~CExposureBatch() override = default;

    bool AllocateBuffers() override;
    void ClearMaps() override;
    bool LoadFromFile(const QString& strPath, FIBITMAP* pBitmap) override;
    bool Prepare(FIBITMAP* pBitmap, float fPreviewLuminance) override;
    // Does not release the bitmap; the caller does.
    bool Process(FIBITMAP** ppBitmap, float fPreviewLuminance) override;
};

// The file-name part of a path (either separator).
QString ExtractFileName(const QString& strPath);
// The smallest size of the 0.999 series above 160 x 120; null outputs are
// skipped.
void FitThumbnailSize(void* pContext, int iWidth, int iHeight, int* pOutWidth, int* pOutHeight);
// Sort predicate: case-insensitive, last name first.
bool CompareNamesNoCaseDescending(const QString& a, const QString& b);
// Fits a requested box to the image's aspect; a box larger than the image or
// none gives the image size. Returns whether a size was requested.
bool FitSizeKeepAspect(int& iWidth, int& iHeight, int iImageWidth, int iImageHeight);
// Histogram of any RGB48 buffer.
QPixmap RenderHistogramPixmap(const uint16_t* pBuffer, int iBufferWidth, int iBufferHeight, int iWidth,
                              int iHeight, bool bLum, bool bRed, bool bGreen, bool bBlue, bool bCumulative);
// Sends a progress text of the document model (translation context "IExposure").
void SendExposureText(unsigned uiStep, const QString& strFileName, const char* szKey, unsigned uiType);
