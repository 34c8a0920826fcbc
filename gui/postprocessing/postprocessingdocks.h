#pragma once
// The post-processing dock (the operator stack in expert mode), the presets
// dock and the window that combines presets.
#include <QDialog>
#include <QColor>
#include <QList>
#include <QMap>
#include <QStringList>
#include <QTimer>
#include <QVarLengthArray>
#include <QXmlStreamAttributes>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/chain/mp_postprocessing.h"

#include "engine/superres/sr_args.h"
#include "gui/foundation/basedialogs.h"
#include "gui/postprocessing/presetcombinewindow.h"
#include "gui/postprocessing/presetsdock.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QHBoxLayout;
class QLabel;
class QListWidgetItem;
class QPushButton;
class QStackedWidget;
class HDRSlider;
class CTextureSelector;
class CExposureSeries;
class HDRAlgorithmBrowser;
class HDRCollapsible;
class HDRPositionPicker;
class HDRTonemappingListWidget;
class HDRPostProcessListWidget;
class _QLabel;
class _QListWidget;
namespace GUI {
class CComboBox;
class CDoubleSpinBox;
class CSpinBox;
}  // namespace GUI
class HDRPresetGroupBox;

// One parsed operator definition document: the operator elements in
// document order, each with its parameter elements.
struct SOperatorElement
{
    QString strTag;
    QXmlStreamAttributes attributes;
    QVector<SOperatorElement> children;
};
struct SOperatorDocument
{
    QVector<SOperatorElement> operators;
};
// Parses a document; on failure the message, line and column of the error
// and an empty document.
bool ParseOperatorDocument(const QByteArray& data, SOperatorDocument& doc, QString& strError, int& iLine,
                           int& iColumn);

// The controls of one operator page, by kind, in document order. The four
// geometry button lists hold null for a hidden geometry element.
struct SPPOperatorPage
{
    QVarLengthArray<GUI::CComboBox*, 256> layerModeComboBoxes;
    QVarLengthArray<GUI::CDoubleSpinBox*, 256> opacitySpinBoxes;
    QVarLengthArray<HDRSlider*, 256> sliders;
    QVarLengthArray<QPushButton*, 256> textureButtons;
    QVarLengthArray<HDRPositionPicker*, 256> positionPickers;
    QVarLengthArray<HDRPositionPicker*, 256> linePickers;
    QVarLengthArray<HDRPositionPicker*, 256> colorPickers;
    QVarLengthArray<HDRPositionPicker*, 256> splinePickers;
    QVarLengthArray<HDRPositionPicker*, 256> geometryPickers;
    QVarLengthArray<QPushButton*, 256> geometryEditButtons;
    QVarLengthArray<QPushButton*, 256> geometryCopyButtons;
    QVarLengthArray<QPushButton*, 256> geometryPasteButtons;
    QVarLengthArray<QPushButton*, 256> geometryDeleteButtons;
};

// Colours of the enlargement area's choice buttons, from the interface
// background.
struct SFilterButtonColors
{
    QColor base, hover, hoverChecked, green;
};
SFilterButtonColors FilterButtonColors(uint32_t uiBackground);

// The 32-bit identity of an operator: the hash of its kernel name.
uint32_t OperatorHash(const QString& strKernel);

// Background colours of the operator list items by category (alpha 28);
// the dock recognises an item's category by its background.
inline constexpr int kOperatorCategoryCount = 9;
const QColor& OperatorCategoryColor(int iCategory);
// The operator list's recorded item order.
extern QList<int> g_OperatorItemOrder;

class HDRPostProcessingDockWidget : public HDRDockWidget
{
    Q_OBJECT
public:
    HDRPostProcessingDockWidget(const QString& strTitle, QWidget* pParent, Qt::WindowFlags flags = {});
    ~HDRPostProcessingDockWidget() override;
    void GetHelpText(QString& strText) override;
    void SetSettingsFolder(const QString& strFolder) { m_strSettingsFolder = strFolder; }
    QString GetSettingsFolder() const { return m_strSettingsFolder; }
    void SetDynamicStyleSheets();

    // ---- frame: modes, title bar, style refresh, small queries
    void SetupDockWidgetByMode();
    void SetFilterButtonStyleSheets();
    void SetPluginExportMode(const QString& strHost, const QString& strMode);
    void SetHomepageURL(const QString& strText) { m_sHomepageURL = strText; }
    void ShowAllFilters();
    int GetVideoSplitMode() const { return 0; }
    int GetVideoSplitFrameInterval() const { return 1; }
    int GetVideoSplitOption() const { return 0; }

    // ---- operator definitions
    // Reads one document's accepted operators into the table, items and pages.
    void AddEffectsToStackedWidget(const SOperatorDocument& doc);
    // Sorts the items into the tone-mapping and post-processing lists.
    void AddEffectsToListWidgets();
    bool IsOperatorAvailable(const QString& strKernel) const;
    // Index of the operator with the hash; -1 when no item carries it.
    int FindOperatorIndex(uint32_t uiHash) const;
    int GetPageIndexOfRow(int iRow) const;
    void FillLayerModeComboBox(QComboBox* pComboBox) const;
    // The resource, then the add-ons; then the lists (construction steps).
    void ReadOperatorResource();
    void ReadOperatorAddons();

    QString m_sHelpText;
    QString m_sHomepageURL;
    QPushButton* m_pExpertButton = nullptr;
    QPushButton* m_pFinishButton = nullptr;
    QWidget* m_pTitleBarWidget = nullptr;
    QHBoxLayout* m_pTitleBarLayout = nullptr;
    QGroupBox* m_pChosenFilterGroupBox = nullptr;
    HDRCollapsible* m_pTonemappingGroupBox = nullptr;
    HDRCollapsible* m_pPostProcessGroupBox = nullptr;
    HDRTonemappingListWidget* m_pTonemappingList = nullptr;
    HDRPostProcessListWidget* m_pPostProcessList = nullptr;
    _QListWidget* m_pStackList = nullptr;
    int m_iStackListRows = 30;
    QCheckBox* m_pPanoramaCheckBox = nullptr;
    QPushButton* m_pRadiusDisplayButton = nullptr;
    QPushButton* m_pFilterAllButton = nullptr;
    QPushButton* m_pFilterEnhanceButton = nullptr;
    QPushButton* m_pFilterGeometryButton = nullptr;
    QPushButton* m_pFilterExposureButton = nullptr;
    QPushButton* m_pFilterColorButton = nullptr;
    QPushButton* m_pFilterSmoothButton = nullptr;
    QPushButton* m_pFilterArtisticButton = nullptr;
    QPushButton* m_pFilterMaskButton = nullptr;
    QPushButton* m_pFilterPanoramaButton = nullptr;
    QPushButton* m_pFilterNoneButton = nullptr;
    QPushButton* m_pStackAllActiveButton = nullptr;
    QPushButton* m_pStackUpToThisButton = nullptr;
    QPushButton* m_pStackOnlyThisButton = nullptr;
    QPushButton* m_pStackAllInactiveButton = nullptr;
    QStackedWidget* m_pParameterPages = nullptr;
    QPushButton* m_pExportLRButton = nullptr;
    QPushButton* m_pExportPSButton = nullptr;
    QPushButton* m_pExportPSEButton = nullptr;
    QPushButton* m_pExportCancelButton = nullptr;
    QWidget* m_pVideoSplitWidgets[4] = {};

    // Filled by the operator reading; index = operator = item = page.
    QStringList m_lstKernels;
    QStringList m_lstTypes;
    QMap<QString, QList<QListWidgetItem*>> m_mapTypeItems;
    QVarLengthArray<QListWidgetItem*, 256> m_vecOperatorItems;
    std::vector<SPPOperator> m_vecOperators;
    QVarLengthArray<bool, 256> m_vecActive;
    std::vector<std::unique_ptr<SPPOperatorPage>> m_vecPages;
    // Geometry controls' scratch block.
    unsigned char m_aGeometryBlock[1024] = {};
    float m_afStructureWeights[11][4] = {};
    float m_afOptimizerTrends[5] = {};

    // ---- used by the main window's calculation flow
    // Makes the stack the edited one (the dock never owns it) and rebuilds
    // the rows from its operators.
    void SetPostProcessing(CPostProcessing* pStack);
    CPostProcessing* GetPostProcessing() const { return m_pPostProcessing; }
    // With a stack set: raises the requested change flags and asks the main
    // window to recalculate. Without a stack nothing happens.
    void RequestRecalculation(bool bModified, bool bSkipTileButtons);
    // Header texts of the three lists and the stack list's height.
    void updateListHeader();
    // Removes all rows and operators.
    void ClearOperatorStack();
    CPostProcessing* m_pPostProcessing = nullptr;
    // One entry per stack row: whether it was checked after the last change.
    QVector<bool> m_vecCheckStates;

    // ---- parameter controls
    // Loads the operator's parameters into the page's controls (per kind,
    // the k-th parameter of a kind on the k-th control of that kind).
    void ShowParameterValues(int iPage, const SPPOperator& op);
    // Writes the controls' defaults into the operator and shows them.
    void ResetParameterValues(int iPage, SPPOperator& op);
    // The slider in the texture button's row (null for another sender).
    HDRSlider* TextureButtonSlider(QObject* pButton) const;
    // The main window's texture selector; the dock makes its own when none
    // was handed over.
    CTextureSelector* m_pTextureSelector = nullptr;
    // The main window's variant browser; the dock makes its own when none
    // was handed over.
    HDRAlgorithmBrowser* m_pAlgorithmBrowser = nullptr;
    // What the dock needs of the main window and its image preview; unset
    // parts do nothing.
    struct SPPHost
    {
        std::function<bool()> previewSize;        // preview-size mode is on
        std::function<void()> togglePreviewMode;  // the preview's mode button
        std::function<void()> saveView, restoreView;
        std::function<quint16*(int*, int*)> currentImage;  // 16-bit RGB shown now
        std::function<void(const QString&)> infoText;
        std::function<void()> calcSeriesHDR;  // the current series' HDR result, if any
        std::function<void()> sweepUsed;      // usage count of the sweep
        std::function<void()> newResult;      // bookkeeping for a new result
        std::function<CExposureSeries*()> series;  // the current series, if any
        std::function<void()> recalculateSeries;   // its HDR result, under the progress window
    } m_PPHost;
    // Steps of the last sweep and how many of them recalculated.
    int m_iSweepSteps = 0;
    int m_iSweepRecalcs = 0;
    bool PreviewSizeMode() const { return m_PPHost.previewSize && m_PPHost.previewSize(); }
    void TogglePreviewMode()
    {
        if (m_PPHost.togglePreviewMode) m_PPHost.togglePreviewMode();
    }
    // 32 groups of four points, filled by a geometry Copy.
    float m_afGeometryClipboard[256] = {};
    // Layer icon and tooltip of every row.
    void UpdateStackItemIcons();
    void SetStackItemLayerIcon(QListWidgetItem* pItem, int iChannel);
    // Page index of a stack row; -1 for a row whose kernel no page knows.
    int PageOfRow(int iRow) const;

signals:
    void updateCurrentPostProcessing();

public slots:
    void modeButtonClicked();
    void finishModeButtonClicked();
    void VideoSplitButtonClicked() {}
    void exportLRButtonClicked();
    void exportPSButtonClicked();
    void exportPSEButtonClicked();
    void exportCancelButtonClicked();
    // Appends a checked copy of an operator item as a stack row; the caller
    // keeps the stack's operators in step.
    QListWidgetItem* addOperator(QListWidgetItem* pItem, bool bSelect);
    QListWidgetItem* addOperator(QListWidgetItem* pItem) { return addOperator(pItem, true); }
    // Stacks are edited through presets: adding, copying and removing single
    // operators change nothing.
    QListWidgetItem* addNewOperator(QListWidgetItem*) { return nullptr; }
    QListWidgetItem* copyOperator(QListWidgetItem*) { return nullptr; }
    void removeOperator(QListWidgetItem*) {}
    void removeAllOperators();
    void resetOperator(QListWidgetItem* pItem);
    void operatorItemChanged(QListWidgetItem* pItem);
    void selectOperator(int iRow);
    void operatorOrderChanged();
    void layermodeTypBrowserButtonClicked();
    void textureButtonPressed();
    void geometryButtonPressed();
    void opactiySpinBoxValueChanged();
    void parameterValueChanged();
    void updateFilterTMList();
    void filterButtonClicked();
    void updateFilterList();
    void choosenFilterButtonClicked();
    void listItemEntered(QListWidgetItem* pItem);
    void removeFilterButtonMargins();
    // Sweeps the slider of the sender's texture row through its range while
    // recalculating (no button of the dock is connected to it).
    void sliderButtonPressed();
    void panoramaModeClicked();
    void radiusDisplayClicked();
    // Writes the current result into the source exposures and switches the
    // stack off, so that further work starts from the result.
    void copyToOriginalClicked();

private:
    void InitializeEditingMode();
    void InitializeExportArea();
    void InitializeTonemappingPostprocessList();
    void InitializeFilterStack();
    void RememberCheckStates();
    QHBoxLayout* m_pFilterButtonLayout = nullptr;

    // ---- Super-resolution area ----
public:
    // Builds the area once (from the constructor) and ends in its default state.
    void InitializeSRArea();

    // The engine arguments the area's controls stand for.
    float GetSRZoomFactor() const;
    float GetSRZoomFromDestWidth(int iSourceWidth) const;
    float GetSRMicroDetails() const;
    float GetSRBrightness() const;
    float GetSRColor() const;
    float GetSRArtifacts() const;
    float GetSRSharpen() const;
    int GetSRSharpenLocalKernel() const;
    int GetSRSharpenOverdrive() const;
    float GetSRGrain() const;
    int GetSRGrainSpace() const;
    int GetSRMode() const;
    int GetSRPatchCacheLength() const;
    int GetSRPatchCacheBits() const;
    int GetSRPatchCachePrecision() const;
    int GetSRPatchDeepSearch() const;
    int GetSRPatchType() const;
    int GetSRPatchChannelFindDifference() const;
    float GetSRPatchChannelFindFactor() const;
    int GetSRDenoiseAlias() const;
    float GetSRPatchDenoiseMax() const;
    int GetSRQualityAlias() const;
    int GetSRGammaAlias() const;
    int GetSRGammaAdaptive() const;
    int GetSRGammaPatchStepping() const;
    int GetSRSymmetryAlias() const;
    int GetSRMultiExponentAlias() const;
    int GetSRSubPixel() const;
    int GetSRPrecision() const;
    int GetSRDenoise() const;
    int GetSRContours() const;
    int GetSRPrecisionBits() const;
    int GetSRPatchMethod() const;
    int GetSRPatchMethodMetricAlias() const;
    int GetSRPatchSearch() const;
    int GetSRColorNorm() const;
    int GetSRPatchSoftness() const;
    int GetSRReflections() const;
    int GetSRReflectionSkip() const;
    int GetSRPatchAllowPerReflection() const;
    int GetSRPatchGaussPyramid() const;
    int GetSRPatchMetric() const;
    int GetSRMultiExponentRange() const;
    float GetSRPatchStepping() const;
    int GetSRMaterialMask() const;
    int GetSRBigPatternSizeMask() const;
    int GetSRBigPatternGlobalStep() const;
    int GetSRBigPatternPixelVarMax() const;
    int GetSRBigPatternPixelVarMin() const;
    int GetSRBigPatternPixelWeight() const;
    int GetSRBigPatternBaseWeight() const;
    int GetSRBigPatternBlendMode() const;
    int GetSRBigPatternImageType() const;
    int GetSRSplitMode() const;

    // The three kinds of run that enlarge with the panel's values.
    enum class ESRRun { Picture, BatchItem, VideoFrame };
    // All 59 arguments for a run over an RGB48 image (rows packed). A video
    // frame turns the patch-cache length into frames at dFramesPerSecond and
    // rebuilds the engine's tables only for the job's first frame.
    SRParams GetSRParams(ESRRun eRun, const uint16_t* pImage, int iWidth, int iHeight,
                         double dFramesPerSecond = 0.0, bool bFirstFrame = true) const;

    void UpdateSRDefaultButtonState();
    void ResetSRZoomPreset();
    // Zoom slider and destination size from the preview's zoom slider.
    void SyncSRZoomFromPreview();
    // Enables the quality controls for enlargements; checks the size button
    // that matches the destination size.
    void UpdateSRSizeButtons();
    QString GetSRPresetName() const;
    // Megabytes the planned run needs; 0.0 without a series.
    double EstimateSRMemory() const;
    bool GetSRPatchCacheMemoryFlushButtonActive() const;

    // What the area needs of the windows above the dock; the main window
    // fills it in. Unset entries mean: no picture, no series, no preview.
    struct SSRHost
    {
        std::function<void(int&, int&)> sourceSize;    // size of the image shown
        std::function<bool(int&, int&)> seriesSize;    // false without a series
        std::function<HDRSlider*()> previewSlider;     // the preview's zoom slider
        std::function<void()> previewRescale;          // rescale after a slider change
        std::function<void()> saveResult;
        std::function<void()> cropImage;
        std::function<void()> batchProcessing;
        std::function<void()> outputDpiToSource;       // master exposure's output dpi
        std::function<QString()> patchCacheFolder;     // start folder of the ".stm" dialog
    };
    SSRHost m_SRHost;

public slots:
    void SRZoomDefaultButtonClicked();
    void SRZoomSizeButtonClicked();
    void SRZoomPresetComboBoxChanged(int iIndex);
    void SRZoomSliderChanged();
    void SRWidthSpinboxUpdated();
    void SRHeightSpinboxUpdated();
    void SRSaveButtonClicked();
    void SRSplitButtonClicked();
    void SRModeButtonClicked();
    void SRResetPatchCache();
    void SRPatchCacheAreaUpdate();
    void SRPatchCacheResetButtonClicked();
    void SRPatchCacheLengthComboBoxChanged(int iIndex);
    void SRPatchCacheMemorySizeButtonClicked();
    void SRPatchCachePrecisionButtonClicked();
    void SRPatchCacheMemorySaveButtonClicked();
    void SRPatchCacheMemoryClearButtonClicked();
    void SRDefaultButtonClicked();
    void SRPresetComboBoxChanged(int iIndex);
    void SRPatchTypeComboBoxChanged(int iIndex);
    void SRPatchDeepSearchButtonClicked();
    void SRPatchChannelFindDifferenceButtonClicked();
    void SRPatchChannelFindFactorButtonClicked();
    void SRQualityAliasButtonClicked();
    void SRDenoiseAliasButtonClicked();
    void SRPatchMethodMetricAliasButtonClicked();
    void SRGammaAliasButtonClicked();
    void SRGammaAdaptiveButtonClicked();
    void SRGammaAliasPatchStepButtonClicked();
    void SRAliasButtonClicked();
    void SRMultiExponentButtonClicked();
    void SRSearchMetricButtonClicked();
    void SRPatchMetricButtonClicked();
    void SRPatchSteppingButtonClicked();
    void SRSubPixelButtonClicked();
    void SRReflectionsButtonClicked();
    void SRPatchAllowPerReflectionButtonClicked();
    void SRPatchGaussPyramidButtonClicked();
    void SRBigPatternSizeButtonClicked();
    void SRBigPatternGlobalStepButtonClicked();
    void SRBigPatternPixelVarMaxButtonClicked();
    void SRBigPatternPixelVarMinButtonClicked();
    void SRBigPatternPixelWeightButtonClicked();
    void SRBigPatternBaseWeightButtonClicked();
    void SRBigPatternBlendModeButtonClicked();
    void SRBigPatternImageTypeButtonClicked();
    void SetSRAdvancedPlusButtonState();
    void SRAdvancedPlusButtonClicked();
    void SRAdvancedComboBoxChanged(int iIndex);
    void SRAdvancedSlilderChanged();
    void SetSRPatchMethodPlusButtonState();
    void SRPatchMethodPlusButtonClicked();
    void SRPatchMethodButtonClicked();
    void SRPatchMaskButtonClicked();
    void SRPatchSearchButtonClicked();
    void SRColorNormButtonClicked();
    void SetSRFotoSettingsPlusButtonState();
    void SRFotoSettingsPlusButtonClicked();
    void SRFotoSettingsComboBoxChanged(int iIndex);
    void SRFotoSettingsSliderChanged();
    void SRSharpenLocalKernelButtonClicked();
    void SRSharpenOverdriveButtonClicked();
    void SRGrainSpaceButtonClicked();
    void SRMaterialDefaultButtonClicked();
    void SRMaterialButtonClicked();
    void SRCropButtonClicked();
    void SRBatchButtonClicked();
    void SRAssistButtonClicked() {}
    void SRSourceDpiSpinboxUpdated() {}
    void SRDestDpiSpinboxUpdated() {}
    void SRAnyLengthSpinboxUpdated() {}
    void SetSRFormatPlusButtonState() {}
    void SRFormatPlusButtonClicked() {}
    void SRFormatComboBoxChanged(int) {}

public:
    // The area's controls; hidden rows are real widgets that hold arguments.
    bool m_bSRSizeUpdating = false;
    QGroupBox* m_pSRGroupBox = nullptr;
    QPushButton* m_pSRZoomDefaultButton = nullptr;
    QPushButton* m_pSRZoomSizeHDButton = nullptr;
    QPushButton* m_pSRZoomSizeUHDButton = nullptr;
    QPushButton* m_pSRZoomSizeUHD2Button = nullptr;
    QPushButton* m_pSRZoomSizeUHD3Button = nullptr;
    GUI::CComboBox* m_pSRZoomPresetComboBox = nullptr;
    HDRSlider* m_pSRZoomSlider = nullptr;
    GUI::CSpinBox* m_pSRSourceWidthSpinBox = nullptr;
    GUI::CSpinBox* m_pSRSourceHeightSpinBox = nullptr;
    GUI::CSpinBox* m_pSRDestWidthSpinBox = nullptr;
    GUI::CSpinBox* m_pSRDestHeightSpinBox = nullptr;
    QPushButton* m_pSRSaveButton = nullptr;
    QPushButton* m_pSRSplitButtons[5] = {};
    QWidget* m_pSRModeSeparator = nullptr;
    QPushButton* m_pSRModeColorButton = nullptr;
    QPushButton* m_pSRModeMonoButton = nullptr;
    _QLabel* m_pSRPatchCacheLabel = nullptr;
    QPushButton* m_pSRPatchCacheResetButton = nullptr;
    GUI::CComboBox* m_pSRPatchCacheLengthComboBox = nullptr;
    QPushButton* m_pSRPatchCacheMemorySizeButtons[2] = {};
    QPushButton* m_pSRPatchCachePrecisionButtons[5] = {};
    QPushButton* m_pSRPatchCacheMemoryFlushButton = nullptr;
    QPushButton* m_pSRPatchCacheMemorySaveButton = nullptr;
    QPushButton* m_pSRPatchCacheMemoryClearButton = nullptr;
    QPushButton* m_pSRDefaultButton = nullptr;
    GUI::CComboBox* m_pSRPresetComboBox = nullptr;
    GUI::CComboBox* m_pSRPatchTypeComboBox = nullptr;

    QPushButton* m_pSRPatchDeepSearchButtons[5] = {};
    QPushButton* m_pSRPatchChannelFindDifferenceButtons[5] = {};
    QPushButton* m_pSRPatchChannelFindFactorButtons[9] = {};
    QPushButton* m_pSRQualityAliasButtons[6] = {};
    QPushButton* m_pSRDenoiseAliasButtons[7] = {};
    HDRSlider* m_pSRPatchDenoiseMaxSlider = nullptr;
    QPushButton* m_pSRPatchMethodMetricAliasButtons[4] = {};
    QPushButton* m_pSRGammaAliasButtons[9] = {};
    QPushButton* m_pSRGammaAdaptiveButtons[5] = {};
    QPushButton* m_pSRGammaAliasPatchStepButtons[3] = {};
    QPushButton* m_pSRAliasButtons[4] = {};
    QPushButton* m_pSRMultiExponentButtons[3] = {};
    QPushButton* m_pSRPatchMetricButtons[17] = {};

    QPushButton* m_pSRPatchSteppingButtons[20] = {};
    QPushButton* m_pSRSubPixelButtons[6] = {};
    QPushButton* m_pSRReflectionsButtons[5] = {};
    QPushButton* m_pSRReflectionsMod2SkipButton = nullptr;
    QPushButton* m_pSRPatchGaussPyramidButtons[3] = {};
    QPushButton* m_pSRPatchAllowPerReflectionButtons[2] = {};
    QPushButton* m_pSRBigPatternSizeButtons[14] = {};
    QPushButton* m_pSRBigPatternGlobalStepButtons[4] = {};
    QPushButton* m_pSRBigPatternPixelVarMaxButtons[4] = {};
    QPushButton* m_pSRBigPatternPixelVarMinButtons[4] = {};
    QPushButton* m_pSRBigPatternPixelWeightButtons[2] = {};
    QPushButton* m_pSRBigPatternBaseWeightButtons[5] = {};
    QPushButton* m_pSRBigPatternBlendModeButtons[4] = {};
    QPushButton* m_pSRBigPatternImageTypeButtons[3] = {};
    QPushButton* m_pSRPatchMethodPlusButton = nullptr;
    _QLabel* m_pSRPatchMethodLabel = nullptr;
    QPushButton* m_pSRPatchMethodButtons[2] = {};
    _QLabel* m_pSRPatchMaskLabel = nullptr;
    QPushButton* m_pSRPatchMaskButtons[2] = {};
    HDRSlider* m_pSRPatchSoftnessSlider = nullptr;
    _QLabel* m_pSRColorNormLabel = nullptr;
    QPushButton* m_pSRColorNormButtons[2] = {};
    _QLabel* m_pSRPatchSearchLabel = nullptr;
    QPushButton* m_pSRPatchSearchButtons[3] = {};
    QPushButton* m_pSRAdvancedPlusButton = nullptr;
    _QLabel* m_pSRAdvancedLabel = nullptr;
    GUI::CComboBox* m_pSRAdvancedComboBox = nullptr;
    HDRSlider* m_pSRDenoiseSlider = nullptr;
    HDRSlider* m_pSRPrecisionSlider = nullptr;
    HDRSlider* m_pSRContourSlider = nullptr;
    _QLabel* m_pSRMultiExponentRangeLabel = nullptr;
    QPushButton* m_pSRSearchMetricButtons[3] = {};

    QPushButton* m_pSRFotoSettingsPlusButton = nullptr;
    _QLabel* m_pSRFotoSettingsLabel = nullptr;
    GUI::CComboBox* m_pSRFotoSettingsComboBox = nullptr;
    HDRSlider* m_pSRArtifactsSlider = nullptr;
    HDRSlider* m_pSRSharpenSlider = nullptr;
    _QLabel* m_pSRSharpenOverdriveLabel = nullptr;
    QPushButton* m_pSRSharpenOverdriveButtons[3] = {};
    QPushButton* m_pSRSharpenLocalKernelButtons[4] = {};
    QLabel* m_pSRFotoSettingsSpacer1 = nullptr;
    HDRSlider* m_pSRContrastSlider = nullptr;
    HDRSlider* m_pSRBrightnessSlider = nullptr;
    HDRSlider* m_pSRColorSlider = nullptr;
    QLabel* m_pSRFotoSettingsSpacer2 = nullptr;
    HDRSlider* m_pSRGrainSlider = nullptr;
    QPushButton* m_pSRGrainSpaceButtons[3] = {};
    QWidget* m_pSRMaterialSeparator = nullptr;
    QPushButton* m_pSRMaterialDefaultButton = nullptr;
    QPushButton* m_pSRMaterialButtons[8] = {};
    // ---- end of the super-resolution area ----

private:
    QString m_strSettingsFolder;
};
extern HDRPostProcessingDockWidget* g_PostProcessingDockWidget;

