#pragma once
// The HDR operator dock: the merge operator with its parameters, presets,
// smoothing, de-ghosting, depth map, HDR method and HDR dynamic compression.
#include <QListWidget>
#include <QString>
#include <QStringList>

#include "document/project.h"
#include "gui/foundation/basedialogs.h"

class HDRSlider;
class QAction;
class QCheckBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QStackedWidget;
namespace GUI {
class CComboBox;
}

// The operator list: its context menu over an item offers the reset.
class _QListWidgetWithContextMenu : public QListWidget
{
    Q_OBJECT
public:
    explicit _QListWidgetWithContextMenu(QWidget* pParent);

    QAction* m_pResetAction = nullptr;
    QListWidgetItem* m_pContextItem = nullptr;

signals:
    void itemContextResetClicked(QListWidgetItem* pItem);

public slots:
    void contextClick();

protected:
    void contextMenuEvent(QContextMenuEvent* e) override;
};

// Operator row and relative values for parameter slots 0..4; row 0 is "no preset".
extern const float HDROperatorPresetTable[79][6];

class HDROperatorDockWidget : public HDRDockWidget, public IProject
{
    Q_OBJECT
public:
    HDROperatorDockWidget(const QString& strTitle, QWidget* pParent, Qt::WindowFlags flags = {});
    ~HDROperatorDockWidget() override;

    // Definitions file read by the constructor; tests point it at fixtures.
    static QString s_strDefinitionsPath;

    void GetHelpText(QString& strText) override;
    bool SaveProject(QSettings& settings, const QString& strDataPath) override;
    bool LoadProject(QSettings& settings, const QString& strDataPath) override;
    void CreatePluginExportButtons();

    // Kernel key of the current operator row; empty while none is current.
    QString GetCurrentKernel() const;
    // Zeroes the 11 x 256 block and puts the relative value of the current
    // row's slider in slot k into [k][0].
    void GetOperatorParameters(float (*pParams)[11][256]) const;
    void ResetOperatorParameters(int iRow);
    void ResetAllOperators();

    void UpdateDeGhostLocalComboState();
    void UpdateFusionModeButtons();

    bool IsPresetModified() const;
    void UpdateSmoothingGroup();
    void SelectDefaultPreset();

    void UpdateSigmoidCurve();
    void UpdateStyleSheet();
    void UpdateButtonStyles();
    void SetPluginHostApplication(const QString& strApplication, const QString& strType);
    // Takes over the de-ghosting settings of the RAW import dialog.
    void SetDeGhostValuesFromRAWDevelopment();
    // The compression slider's fraction (0..1); the quiet setter emits nothing.
    float GetCompression() const;
    void SetCompressionQuietly(float fValue);
    // The depth map's smoothing, erosion and inversion back to their defaults.
    void ResetDepthMap();
    // The preset names in the dock's order, the current one, and a quiet
    // choice by name (no signal; an unknown name changes nothing).
    QStringList PresetNames() const;
    QString CurrentPresetName() const;
    void SelectPresetQuietly(const QString& strName);
    // Shows the current series' dynamic range.
    void UpdateDynamicRangeLabel();
    // Searches the compression that brings the HDR result's mean luminance
    // L to the slider value (1 - L)^target; up to 10 recalculations.
    void OptimizeHDRDynamic(float fTarget);

    // The main window's HDR result (RGB48 pixels, width, height by the
    // preview-size mode); null and 0 x 0 without one. Registered by the main
    // window; unregistered there is no result.
    using HDRImageSource = quint16* (*)(int* pWidth, int* pHeight);
    static void SetHDRImageSource(HDRImageSource pfnSource);

    QGroupBox* m_pPresetGroupBox = nullptr;
    GUI::CComboBox* m_pPresetComboBox = nullptr;
    _QListWidgetWithContextMenu* m_pOperatorListWidget = nullptr;
    QGroupBox* m_pSmoothingGroupBox = nullptr;
    GUI::CComboBox* m_pSmoothingComboBox = nullptr;
    QGroupBox* m_pParameterGroupBox = nullptr;
    QStackedWidget* m_pParameterStack = nullptr;
    HDRSlider*** m_ppOperatorSliders = nullptr;
    quint32 m_iOperatorCount = 0;

    QPushButton* m_pExportLRButton = nullptr;
    QPushButton* m_pExportPSButton = nullptr;
    QPushButton* m_pExportPSEButton = nullptr;
    QPushButton* m_pExportCancelButton = nullptr;

    QGroupBox* m_pHDRMethodGroupBox = nullptr;
    QPushButton* m_pHDRMode1Button = nullptr;
    QPushButton* m_pHDRMode2Button = nullptr;
    QLabel* m_pScenarioLabel = nullptr;
    GUI::CComboBox* m_pFusionMetricComboBox = nullptr;
    GUI::CComboBox* m_pFusionComboBox = nullptr;

    QGroupBox* m_pFusionSumGroupBox = nullptr;
    QPushButton* m_pFusionSum1Button = nullptr;
    QPushButton* m_pFusionSum2Button = nullptr;
    QPushButton* m_pFusionSum3Button = nullptr;
    QPushButton* m_pFusionSharpButton = nullptr;

    QGroupBox* m_pDeGhostGroupBox = nullptr;
    QCheckBox* m_pDeGhostLocalCheckBox = nullptr;
    GUI::CComboBox* m_pDeGhostLocalComboBox = nullptr;
    HDRSlider* m_pDeGhostBlendSlider = nullptr;
    HDRSlider* m_pDeGhostSlider = nullptr;
    QCheckBox* m_pDeGhostPanoramaCheckBox = nullptr;

    QGroupBox* m_pDepthMapGroupBox = nullptr;
    QPushButton* m_pDepthInvertButton = nullptr;
    HDRSlider* m_pDepthSmoothSlider = nullptr;
    HDRSlider* m_pDepthErodeSlider = nullptr;
    QPushButton* m_pDepthSaveButton = nullptr;

    QGroupBox* m_pDynamicGroupBox = nullptr;
    HDRSlider* m_pSigmoidSlider = nullptr;
    QLabel* m_pSigmoidCurveLabel = nullptr;
    QPushButton* m_pSigmoidDarkButton = nullptr;
    QPushButton* m_pSigmoidOptimalButton = nullptr;
    QPushButton* m_pSigmoidBrightButton = nullptr;
    QLabel* m_pDynamicRangeLabel = nullptr;

    QString m_strPluginApplication;
    QString m_strPluginType;

signals:
    void operatorUpdated();
    void operatorUpdatedForced();

public slots:
    void deGhostGroupBoxClicked();
    void deGhostLocalCheckBoxClicked();
    void deGhostLocalComboBoxIndexChanged(int iIndex);
    void deGhostPanoramaCheckBoxClicked();
    void deGhostSliderValueChanged();
    void deGhostBlendSliderValueChanged();
    void deghostOptimizeButtonClicked();
    void hdrFusionButtonClicked();
    void fusionMetricComboBoxIndexChanged(int iIndex);
    void fusionComboBoxIndexChanged(int iIndex);
    void comboBoxIndexChanged(int iIndex);
    void hdrFusionSumButtonClicked();
    void operatorSelected(int iRow);
    void parameterSliderValueChanged();
    void depthmapSmoothSliderValueChanged();
    void depthmapErodeSliderValueChanged();
    void depthmapInvertButtonClicked();
    void depthmapSaveButtonClicked();
    void sigmoidSliderValueChanged();
    void sigmoidDarkButtonClicked();
    void sigmoidOptimalButtonClicked();
    void sigmoidBrightButtonClicked();
    void bwCheckBoxChanged();
    void itemDoubleClicked(QListWidgetItem* pItem);
    void listItemEntered(QListWidgetItem* pItem);
    void smoothingSelected(int iIndex);
    void exportLRButtonClicked();
    void exportPSButtonClicked();
    void exportPSEButtonClicked();
    void exportCancelButtonClicked();

private:
    void RecheckPreset();
    void MirrorDeGhostToRAWDevelopment();
    bool AskPreviewModeForOptimization();
    bool AskDeGhostSwitch(const QString& strTitle, const QString& strText);
};

// The dock of the running program; set at the end of its constructor.
extern HDROperatorDockWidget* g_pHDROperatorDock;
