#pragma once
// The exposure series, the open document: its exposures (darkest first after
// sorting), the master, the HDR operator's name and parameters. Its IExposure
// part is the series size and the merged result.
#include <QCoreApplication>
#include <QString>
#include <QStringList>
#include <QVector>

#include <FreeImage.h>

#include <cstdint>

#include "document/exposure.h"
#include "document/project.h"
#include "engine/kernels/mp_hdr_merge.h"

enum { eMAX_SERIES_IMAGES = 1 };
enum { eOPERATOR_PARAM_ROWS = 11, eOPERATOR_PARAM_COLUMNS = 256 };

class CExposureSeries;

// Inputs of the last HDR calculation. The per-exposure records follow the
// exposure count of the stored series (a batch row holds up to three).
struct SHDRCalcState
{
    SHDRCalcState();
    void Clear();
    void Store(const CExposureSeries& series);
    bool Equals(const CExposureSeries& series) const;

    QVector<CExposure*> m_pExposure;
    QVector<float> m_fAvgLuminance;
    QVector<float> m_fGlobalWeight;
    QVector<bool> m_bActive;
    QVector<bool> m_bMaster;
    QVector<bool> m_bSynthetic;
    QVector<float> m_fExposureValue;
    QString m_strOperatorName;
    float m_fOperatorParams[eOPERATOR_PARAM_ROWS][eOPERATOR_PARAM_COLUMNS];
};

// One file read by a loader thread.
struct SExp
{
    QString m_strFilePath;
    FIBITMAP* m_pBitmap = nullptr;
    float m_fPreviewLuminance = -1.0f;
};
using VecSExp = QVector<SExp>;

class CExposureSeries : public IExposure, public IProject
{
    Q_DECLARE_TR_FUNCTIONS(CExposureSeries)

public:
    // bBatchRow: a batch row's series; it neither becomes the current series
    // nor joins the project registry.
    explicit CExposureSeries(bool bBatchRow = false);
    ~CExposureSeries() override;

    // The keys "ExposureSeries/..." and "Exposure%04i/...", the map files
    // "CMap%04i.dat" and "MWMap%04i.dat" of the stored exposures. False when
    // a file could not be written, or when the project could not be loaded
    // (the series is then empty).
    bool SaveProject(QSettings& settings, const QString& strDataPath) override;
    bool LoadProject(QSettings& settings, const QString& strDataPath) override;

    // ---- names (exposureseries_names.cpp)
    // Maker and model of the master (optionally " - ISO n"), empty without one.
    QString NormalizeCameraMake(bool bWithISO) const;
    // The camera name with ISO, "Unknown" when empty; sanitised: characters
    // outside letters, digits, "-+()_ " become "_".
    QString GetCameraProfileName(bool bSanitize) const;
    // The source file names joined without their common prefix, as a save
    // dialog proposes them; empty when every exposure is synthetic.
    QString GetProposedResultName(int iMaxLength, bool bWithSuffix) const;

    // Accepts one loaded file; true when the series holds exactly one
    // exposure afterwards. The bitmap is the series' once an exposure was
    // made of it, refused or not; refused at the limit it stays the caller's.
    bool AddImage(const SExp& file);
    // Appends a prepared batch exposure (up to three); returns whether it was
    // taken (otherwise it stays the caller's).
    bool AddBatchExposure(CExposure* pExposure);
    int GetActiveExposureCount() const;
    void SwapExposures(int i, int j);
    // Stable, ascending by average luminance.
    void SortByLuminance();
    // Similarity 0..1 of a loaded candidate with this non-empty series.
    float CalcMatchScore(CExposure* pCandidate);
    QString GetOperatorName() const { return m_strOperatorName; }

    // The 168 MB block held while images are loaded; false when it could not
    // be allocated (nothing is counted then).
    bool TakeMemoryReserve();
    void ReleaseMemoryReserve();

    void UpdateSyntheticExposures();
    void UpdatePreviewBuffers();

    // Geometry of every exposure, one worker each; the merged result is not
    // transformed. Resize keeps columns left..right-1 and rows top..bottom-1.
    // Each returns 0, or non-zero when an exposure could not be transformed
    // (a rectangle outside it, no memory): the series and every exposure
    // then stay as they were.
    int Resize(int iLeft, int iTop, int iRight, int iBottom, bool bWithPreview);
    int Mirror();
    int Flip();
    int RotateLeft();
    int RotateRight();

    // ---- analyses before the merge (exposureseries_analysis.cpp)
    // Spreads the average luminances of three or more measured exposures
    // over an even curve by a gamma correction of each (irreversible).
    void OptimizeLatitude();
    // Marks areas that moved against the master (else exposure 0) with
    // negative, smoothed values in each other exposure's MW maps.
    void AutoDeGhost(float fStrength);
    void ClearMWMaps();
    // One merge weight per exposure by method 1..8; others change nothing.
    void CalcGlobalHDRWeights(int iMethod);

    // ---- master and RAW development (exposureseries_master.cpp)
    // Flags as master the file-based exposure closest to a base luminance
    // of the usable ones (0.07..0.9); synthetic exposures never.
    void UpdateMaster();
    // Develops every exposure that is neither synthetic, dark nor flat with
    // the RAW module's value block (106 words), then the synthetic ones
    // follow the master.
    void ApplyRAWAdjust(const uint32_t* pValueBlock);

    // ---- preparation and result (exposureseries_calc.cpp)
    // The preparation chosen in the RAW import options: alignment, latitude
    // optimisation, synthetic exposures again, de-ghosting (whole series only).
    // pOnlyExposure: align only that one.
    void PrepareExposures(CExposure* pOnlyExposure);
    // The result image: a copy of the base exposure per pass (preview size,
    // full size), the video frame's RAW adjustment, a light sharpening at
    // preview size, the luminance map when the engine asks for it. False when
    // skipped (inputs unchanged, unless forced) or when the result buffers
    // cannot be allocated.
    bool CalcHDR(bool bForce, bool bFullOnlyUnderLock);
    void StoreCalcState();
    // The inputs differ from the stored ones; bClear clears the stored state.
    bool NeedsRecalculation(bool bClear);
    // The merge record of one pass: one slot per active exposure in series
    // order, as many as the record holds; the base as CalcHDR chooses it.
    void FillMergeInput(SMergeInput& merge, bool bPreviewSize) const;
    // Pixels of the base exposure of a merge (pass size), null when none is
    // active: the last active master, else the last active one darker than
    // 0.5, else the middle active one.
    uint16_t* ChooseBase(bool bPreviewSize) const;

    // ---- loading (exposureseries_load.cpp)
    // Decodes the files, adapts near-equal sizes to the first, adds them
    // until the series is full, then master, order, preparation, result.
    void LoadImages(VecSExp& vecFiles);
    // Null: a new exposure from the master at the exposure value (none for a
    // one-image series); otherwise toggles the exposure between computed and
    // file-based. True when the series holds exactly one exposure.
    bool AddSyntheticExposure(CExposure* pExposure, float fExposureValue, bool bAppend, bool bRecalculate);
    // The master only with bForce. Recalculates the result.
    void RemoveExposure(CExposure* pExposure, bool bDelete, bool bForce);
    // The same without recalculation; a new master only with bForce.
    void RemoveExposureQuiet(CExposure* pExposure, bool bDelete, bool bForce);

    // ---- alignment (exposureseries_align.cpp)
    // Brings every exposure (or only pOnlyExposure) into register with the
    // master in cycles of the enabled search passes; optionally crops the
    // series to the area all exposures still cover after each cycle.
    void AlignExposures(int iFirstDetailCycle, bool bDisplacement, bool bRotate, bool bZoom, bool bDetail,
                        bool bMicroDetails, float fRadius, float fAccuracy, bool bAutoCrop, int iInterpolation,
                        bool bMultiPass, CExposure* pOnlyExposure);
    // Widens a crop rectangle (right and bottom exclusive) symmetrically
    // until it is more than 31 pixels each way, clamped to the image, in at
    // most 1000 steps; returns the steps taken.
    static int WidenCropRectangle(int& iLeft, int& iTop, int& iRight, int& iBottom, int iWidth, int iHeight);

    // Index clamped to the exposures; null for an empty series.
    CExposure* GetExposure(int iIndex) const;
    uint16_t* GetExposureBuffer(int iIndex) const;
    uint16_t* GetExposureWeightMap(int iIndex) const;
    int16_t* GetExposureMWMap(int iIndex) const;
    QString GetExposureFileName(int iIndex) const;

    // The share of the pixel count a loaded picture is scaled to (the RAW
    // import options' scale; 100 in the filter plug-in).
    static double LoadScalePercent();
    // Scales a freshly read bitmap to the working size of the RAW import
    // options (MP_ImageLoadWorkingSize; factor <= 0: none; both targets > 0
    // force that size). Returns
    // the bitmap to use: the argument when nothing changed or the rescale
    // failed, otherwise a new one (the argument is then unloaded).
    static FIBITMAP* RescaleBitmap(FIBITMAP* pBitmap, float fFactor, int iTargetWidth, int iTargetHeight);

    QVector<CExposure*> m_vecExposures;
    // Lines about files of the last LoadImages that were damaged or refused
    // (file name, ": ", the reason); the opener tells the user.
    QStringList m_listLoadProblems;
    CExposure* m_pMaster = nullptr;
    QString m_strOperatorName;
    float m_fOperatorParams[eOPERATOR_PARAM_ROWS][eOPERATOR_PARAM_COLUMNS] = {};
    void* m_pMemoryReserve = nullptr;
    int32_t m_iMemoryReserveRefs = 0;
    float m_fDynamicRange = 1.0f;
    int32_t m_iDepthMapWidth = 0;
    int32_t m_iDepthMapHeight = 0;
    uint16_t* m_pDepthMap = nullptr;
    SHDRCalcState m_sCalcState;
    const bool m_bBatchRow;
    // Counter value at the start of the last calculation pass.
    static double s_dLastHDRTime;

private:
    // Steps 1 to 4 of a removal; true when the series still holds exposures.
    bool TakeOutExposure(CExposure* pExposure, bool bDelete, bool bForce);
    void TakeSize(const CExposure* pExposure);
    // The progress line of one search result (nothing for unknown codes).
    void SendAlignResult(const CExposure* pExposure, int iResult, float fProgress);
};

extern CExposureSeries* g_pCurrentExposureSeries;
