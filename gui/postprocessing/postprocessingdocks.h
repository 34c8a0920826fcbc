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

#include "document/project.h"
#include "engine/chain/mp_postprocessing.h"
#include "engine/chain/pp_host.h"

#include "engine/superres/sr_args.h"
#include "gui/foundation/basedialogs.h"
#include "gui/postprocessing/operatordocument.h"
#include "gui/postprocessing/presetcombinewindow.h"
#include "gui/postprocessing/presetsdock.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class CStencilPainter;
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

class HDRPostProcessingDockWidget : public HDRDockWidget, public IProject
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
    // The last class values of each structure type.
    float m_afStructureWeights[11][4] = {};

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

    // ---- assistant areas: built with the dock, hidden in both modes; their
    // controls still hold state that slots, projects and the engine use.
public:
    // Recalculation of an assistant area: the presets dock stops its
    // pictures, the edited stack is recalculated, the pictures start anew.
    void AreaRecalculation();
    // Hands the usage key to the main window's usage hook.
    void ReportUsage(const char* pszKey);

    // Film types: 512 records of PP_FILMTYPE_VALUES floats, read once.
    static constexpr int kFilmTypeCount = 512;
    // "settings/filmtypes_brivex.xml" below the program folder.
    static QString FilmTypeFilePath();
    // Empties table and combo box and reads the file (missing: no entries).
    void LoadFilmTypes(const QString& strPath);
    // The film type number of the current entry; 0 for a separator or none.
    int GetFilmTypeNumber() const;
    float GetFilmTypeIntensity() const;
    float GetFilmTypeGraining() const;
    // False for a number outside the table.
    bool GetFilmTypeRecord(int iType, float* pValues) const;
    void handleFilmTypIndexChanged();
    void SetFilmTypPrePost();
    QGroupBox* m_pFilmTypGroupBox = nullptr;
    QPushButton* m_pFilmTypResetButton = nullptr;
    QPushButton* m_pFilmTypBrowserButton = nullptr;
    GUI::CComboBox* m_pFilmTypComboBox = nullptr;
    QPushButton* m_pFilmTypPreButton = nullptr;
    QPushButton* m_pFilmTypPostButton = nullptr;
    HDRSlider* m_pFilmTypIntensitySlider = nullptr;
    HDRSlider* m_pFilmTypGrainingSlider = nullptr;
    std::vector<float> m_vecFilmTypes;  // kFilmTypeCount x PP_FILMTYPE_VALUES

    // Colour tones.
    void UpdateColorTonesControls();
    // The tone colour and its complementary colour (0..1) of the current hue.
    void GetColorTonesColours(float* r, float* g, float* b, float* cr, float* cg, float* cb) const;
    QGroupBox* m_pColorTonesGroupBox = nullptr;
    QPushButton* m_pColorTonesResetButton = nullptr;
    QPushButton* m_pColorTonesButtons[8] = {};
    HDRSlider* m_pColorTonesOpacitySlider = nullptr;
    HDRSlider* m_pColorTonesSaturationSlider = nullptr;
    HDRSlider* m_pColorTonesHueSlider = nullptr;

    // Grey conversion.
    void UpdateGreyScaleResetButton();
    QGroupBox* m_pGreyScaleGroupBox = nullptr;
    QPushButton* m_pFarbfilterResetButton = nullptr;
    // White, red, orange, yellow, green, cyan, blue, violet.
    QPushButton* m_pFarbfilterButtons[8] = {};
    HDRSlider* m_pGreyScaleColorSlider = nullptr;
    HDRSlider* m_pGreyScaleIntensitySlider = nullptr;

    // Optimizer.
    struct SOptimizerTrend
    {
        QPushButton* pButton = nullptr;
        HDRSlider* pSlider = nullptr;
        float fTrend = 0.5f;
        float fOffset = 0.0f;
        float fStoredOffset = 0.0f;
    };
    // Denoise, gamma, contrast, colour, sharpen.
    SOptimizerTrend m_aOptimizerTrends[5];
    void ResetOptimizerTrends();
    void SetDenoiseTrend(float fTrend) { SetOptimizerTrend(0, fTrend); }
    void SetGammaTrend(float fTrend) { SetOptimizerTrend(1, fTrend); }
    void SetContrastTrend(float fTrend) { SetOptimizerTrend(2, fTrend); }
    void SetColorTrend(float fTrend) { SetOptimizerTrend(3, fTrend); }
    void SetSharpenTrend(float fTrend) { SetOptimizerTrend(4, fTrend); }
    static QString BuildTrendGradient(float fTrend, float fCurrent);
    QGroupBox* m_pOptimizeGroupBox = nullptr;
    QPushButton* m_pOptimizeTypBrowserButton = nullptr;
    GUI::CComboBox* m_pOptimizeTypComboBox = nullptr;
    QPushButton* m_pOptimizeResetButton = nullptr;
    QPushButton* m_pOptimizeAllActiveButton = nullptr;
    QPushButton* m_pOptimizeAllInActiveButton = nullptr;
    HDRSlider* m_pOptimizeOpacitySlider = nullptr;

    // Structure (the per-type class values are m_afStructureWeights).
    void SetStructureType(int iType);
    int GetStructureType() const;
    void SetStructureSlidersSilent(float fSmooth, float f1, float f2, float f3, float f4);
    QGroupBox* m_pStructureGroupBox = nullptr;
    QPushButton* m_pStructureTypButtons[11] = {};
    QPushButton* m_pStructureShowDetectionButton = nullptr;
    QPushButton* m_pStructureToZeroButton = nullptr;
    QPushButton* m_pStructureToFullButton = nullptr;
    QWidget* m_pStructureSeparators[2] = {};
    HDRSlider* m_pStructureValueSliders[4] = {};
    HDRSlider* m_pStructureSmoothingSlider = nullptr;
    uint32_t m_aStructureColors[4] = {0xFFFFFF, 0xFFFFFF, 0xFFFFFF, 0xFFFFFF};

    // Light effect.
    void SyncTonemappingMultipleButtons();
    QGroupBox* m_pLightGroupBox = nullptr;
    QPushButton* m_pLightButtons[3] = {};
    HDRSlider* m_pEdgeProtectSlider = nullptr;

    // Web animation.
    QGroupBox* m_pWebAnimGroupBox = nullptr;
    QLineEdit* m_pWebAnimTitleEdit = nullptr;
    QLineEdit* m_pWebAnimAuthorEdit = nullptr;
    HDRSlider* m_pWebAnimQualitySlider = nullptr;
    QPushButton* m_pWebAnimSaveButton = nullptr;

    // Manual corrections.
    QGroupBox* m_pStencilGroupBox = nullptr;
    QWidget* m_pStencilInfoWidget = nullptr;  // never set here; the modes skip it
    QPushButton* m_pStencilOpenButton = nullptr;
    QPushButton* m_pStencilActiveButton = nullptr;
    QPushButton* m_pRAWInfoButton = nullptr;
    QPushButton* m_pSelectivePainterInfoButton = nullptr;
    QPushButton* m_pStencilInfoButton = nullptr;

    // What the areas need of the main window; unset entries do nothing.
    struct SAreaHost
    {
        std::function<bool()> postProcessingActive;  // the "Tonemapping/Post-Processing" action
        std::function<void(int, const QString&, const QString&)> webAnimation;  // quality, author, title
        std::function<void(int, const QString&, const QString&)> video3D;
        std::function<CStencilPainter*()> stencilPainter;
        std::function<quint16*(int*, int*)> postProcessedImage;
        std::function<bool()> autoUndoStencil;  // options: undo level before corrections
        std::function<void()> saveUndo;
        std::function<void(const char*)> countUse;  // usage statistics, when there are any
    } m_AreaHost;

    // Project keys under "PostProcessingDock/".
    bool SaveProject(QSettings& settings, const QString& strDataPath) override;
    bool LoadProject(QSettings& settings, const QString& strDataPath) override;

public slots:
    void filmTypResetButtonClicked();
    void filmTypIndexChanged();
    void filmTypPreButtonClicked();
    void filmTypPostButtonClicked();
    void filmTypIntensitySliderChanged();
    void filmTypGrainingSliderChanged();
    void filmTypeTypBrowserButtonClicked();
    void colortonesButtonClicked();
    void ColorTonesChanged();
    void farbfilterButtonClicked();
    void greyScaleColorSliderChanged();
    void greyScaleIntensitySliderChanged();
    void GreyScaleChanged();
    void greyScaleColorSpaceBrowserButtonClicked() {}
    void greycolorspaceButtonClicked() {}
    void farbspektrumSliderRedChanged() {}
    void farbspektrumSliderOrangeChanged() {}
    void farbspektrumSliderYellowChanged() {}
    void farbspektrumSliderGreenChanged() {}
    void farbspektrumSliderCyanChanged() {}
    void farbspektrumSliderBlueChanged() {}
    void farbspektrumSliderPurpleChanged() {}
    void farbspektrumSliderMagentaChanged() {}
    void farbspektrumSliderChanged() {}
    void farbspectrumButtonClicked() {}
    void farbspectrumResetButtonClicked() {}
    void optimizeDenoiseButtonClicked() { OptimizerButtonClicked(0); }
    void optimizeGammaButtonClicked() { OptimizerButtonClicked(1); }
    void optimizeContrastButtonClicked() { OptimizerButtonClicked(2); }
    void optimizeColorButtonClicked() { OptimizerButtonClicked(3); }
    void optimizeSharpenButtonClicked() { OptimizerButtonClicked(4); }
    void optimizeDenoiseSliderChanged() { OptimizerSliderChanged(0); }
    void optimizeGammaSliderChanged() { OptimizerSliderChanged(1); }
    void optimizeContrastSliderChanged() { OptimizerSliderChanged(2); }
    void optimizeColorSliderChanged() { OptimizerSliderChanged(3); }
    void optimizeSharpenSliderChanged() { OptimizerSliderChanged(4); }
    void optimizeAllActiveButtonClicked();
    void optimizeAllInActiveButtonClicked();
    void optimizeOpacitySliderChanged();
    void optimizeTypComboBoxChanged(int iIndex);
    void optimizeResetButtonClicked();
    void optimizeTypBrowserButtonClicked();
    void structureTypButtonClicked();
    void structureTypToZeroButtonClicked();
    void structureTypToFullButtonClicked();
    void structureSliderChanged();
    void tonemappingMultipleButtonClicked();
    void tonemappingEdgeProtectSliderClicked();
    void webAnimSaveButtonClicked();
    void webAnimVideoSaveButtonClicked();
    void webAnimResetButtonClicked() {}
    void webAnimDetailsButtonClicked() {}
    void webAnimAnaglyphButtonClicked() {}
    void webAnimLightButtonClicked() {}
    void webAnim3DButtonClicked() {}
    void webAnimFocusButtonClicked() {}
    void vrmlResetButtonClicked() {}
    void vrmlExportButtonClicked() {}
    void stencilActiveButtonClicked();
    void stencilOpenButtonClicked();
    void combinedRAWSelectiveStencilInfoButtonClicked();
    void rawOpenButtonClicked() {}

private:
    void InitializeFilmtypes();
    void InitializeColorTones();
    void InitializeGreyConversion();
    void InitializeOptimizerArea();
    void InitializeStructureDetection();
    void InitializeMultipleTonemapping();
    void InitializeWebAnimArea();
    void InitializeStencilPainter();
    void SetOptimizerTrend(int iRecord, float fTrend);
    void OptimizerButtonClicked(int iRecord);
    void OptimizerSliderChanged(int iRecord);
    void ApplyStructureSettings();
    void StoreStructureValues(int iType);

private:
    QString m_strSettingsFolder;
};
extern HDRPostProcessingDockWidget* g_PostProcessingDockWidget;

