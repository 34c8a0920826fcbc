#pragma once
// One series row of the batch window: up to three images of a series as
// thumbnail tiles, a preview of the finished result and a context menu. The
// row owns the series it shows and the file list its full-size run reloads.
#include <QGroupBox>
#include <QString>
#include <QVarLengthArray>

#include <FreeImage.h>

#include <cstdint>
#include <memory>

#include "document/exposureseries.h"
#include "gui/widgets/exposurelabel.h"

class CPostProcessing;
class HDRBatchExposureWidget;
class QAction;
class QLabel;

// State the batch window shares with its rows.
extern int g_BatchMatchMode;
extern int g_BatchPresetIndex;
extern HDRBatchExposureWidget* g_BatchCutRow;
extern HDRExposureLabel* g_BatchCutLabel;
extern QLabel* g_BatchHoverPreview;
extern HDRExposureLabel* g_BatchHoverLabel;
extern bool g_BatchContextMenuOpen;

class HDRBatchExposureWidget : public QGroupBox
{
    Q_OBJECT
public:
    enum EAction {
        eACTION_OPEN_PROJECT,
        eACTION_DEACTIVATE,
        eACTION_REMOVE_SERIES,
        eACTION_NEW_SERIES,
        eACTION_CUT,
        eACTION_PASTE,
        eACTION_REMOVE_IMAGE,
        eACTION_COUNT
    };
    static constexpr int kTiles = 15;

    explicit HDRBatchExposureWidget(int iBrowserMode);
    ~HDRBatchExposureWidget() override;

    // False when the series was full; the caller then keeps the exposure.
    bool AddExposure(CExposure* pExposure);
    // The removed exposure when it is not deleted (the caller owns it), else
    // null; null and no change for a tile that shows no image of the row.
    CExposure* RemoveExposure(HDRExposureLabel* pLabel, bool bDeleteImage);
    void UpdateLabels(bool bForce);
    void UpdateTitle();
    void ApplyHDROperator();
    void ApplyBatchPreset();
    void CalculatePreview(bool bRecomputeHDR);
    void UpdateFileList();
    VecSExp GetFileList() const;
    void DeleteSeries();
    float GetSimilarity(CExposure* pExposure);
    HDRExposureLabel* FindLabel(QObject* pObject) const;
    int ImageCount() const;

    // GUI thread, before a run: keeps what the run may read (file list,
    // title, the operator dock's kernel and parameters, a copy of the batch
    // preset's chain), so the run touches no widget, dock or the row's series.
    void PrepareRun();
    // Batch thread. Loads the row's files at full size into a series of the
    // run's own (never current, never registered) and finishes it with the
    // preset: the post-processing's full-size result, or null.
    uint16_t* CalculateResult();
    // Batch thread. The 32-bit fusion of the same series as a FIT_RGBF
    // bitmap the caller unloads, or null.
    FIBITMAP* CalculateHDR32Result();
    // One fusion slot per active exposure (pixels, weight map, MW map) at
    // full size; returns the number of slots filled.
    static int FillFusionInput(const CExposureSeries& series, FIBITMAP* pBitmap, SMergeInput& merge);
    // Width and height of the last run's series (0 before a run).
    int m_iRunWidth = 0;
    int m_iRunHeight = 0;

    QVarLengthArray<HDRExposureLabel*, 256> m_Labels;
    HDRPreviewLabel* m_pPreviewLabel = nullptr;
    CExposureSeries* m_pSeries = nullptr;
    VecSExp m_Files;
    QAction* m_pActions[eACTION_COUNT] = {};
    bool m_bConnected = false;
    HDRExposureLabel* m_pContextLabel = nullptr;
    int m_bBrowserMode = 0;

signals:
    void openSeriesAsProject();
    void removeSeries();
    void createNewSeries(HDRExposureLabel* pLabel);
    void cutExposure(HDRExposureLabel* pLabel);
    void pasteExposure();
    void removeExposure(HDRExposureLabel* pLabel);

public slots:
    void contextMenuClicked();
    void labelEntered();
    void labelLeft();
    void OnPreviewDoubleClicked();

protected:
    void contextMenuEvent(QContextMenuEvent* e) override;

private:
    // The run's series loaded from the handed file list; null (with the
    // failure line) when nothing loads.
    std::unique_ptr<CExposureSeries> LoadRunSeries();
    void HideHoverPreview();

    VecSExp m_RunFiles;
    QString m_strRunTitle;
    QString m_strRunKernel;
    float m_fRunParams[eOPERATOR_PARAM_ROWS][eOPERATOR_PARAM_COLUMNS] = {};
    std::unique_ptr<CPostProcessing> m_pRunChain;
};
