#pragma once
// Import options for RAW files and exposure series. The document model reads
// the controls at the moment of use; the window registers those answers
// (document/docservices.h, the foundation's "automatische Drehung" hook) and
// mirrors the two check boxes that loader threads need into atomics.
// The options persist in "rawdev.ini" of the per-user folder.
#include <QLabel>
#include <QString>

#include "gui/foundation/basedialogs.h"
#include "gui/foundation/gui_slider.h"

class QCheckBox;
class QGroupBox;
class QListWidget;
class QListWidgetItem;
class QPushButton;
class HDRSlider;
namespace GUI {
class CComboBox;
}  // namespace GUI

using f32 = float;

// The six de-ghosting values that this window and the HDR operator dock
// keep in step.
struct SDeGhostValues
{
    bool m_bGroup = false;
    bool m_bLocal = false;
    int m_iLocalMethod = 2;
    float m_fBlend = 0.5f;
    float m_fSharpness = 0.5f;
    bool m_bPanorama = false;
};

// The colour-temperature bar: a press or a drag reports the temperature under
// the mouse, unclamped (a drag may leave the bar).
class HDRWhiteBalanceLabel : public QLabel
{
    Q_OBJECT
public:
    explicit HDRWhiteBalanceLabel(QWidget* pParent);

signals:
    void valueSelected(f32 fKelvin);

protected:
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;

private:
    void Report(QMouseEvent* e);
};

// The typed temperature; tells when it takes the focus.
class HDRWhiteBalanceSpinBox : public GUI::CSpinBox
{
    Q_OBJECT
public:
    explicit HDRWhiteBalanceSpinBox(QWidget* pParent);

signals:
    void gotFocus();

protected:
    void focusInEvent(QFocusEvent* e) override;
};

class HDRRAWDevelopmentWindow : public HDRInfoDialog
{
    Q_OBJECT
public:
    explicit HDRRAWDevelopmentWindow(QWidget* pParent);
    ~HDRRAWDevelopmentWindow() override;

    // 1..9 for the first checked type button, 0 for none.
    int GetImageType() const;
    // 2 for button 3, 1 for button 2 or none, 0 for button 1.
    int GetDenoiseQuality() const;
    // 4..0 for buttons 5..1; 1 when none is checked.
    int GetAlignmentQuality() const;
    // What other windows read of the import choices. A control that is not
    // built reads as the slider middle (0.5), the first entry or unchecked.
    float GetAlignmentSearchRadius() const;
    float GetAlignmentAccuracy() const;
    int GetAlignmentInterpolation() const;
    bool IsPreviewLuminanceUsed() const;
    float GetDeGhostStrength() const;
    bool IsAlwaysShown() const;

    // The checked states of the seven option groups, kept around imports
    // that must not run the group-gated steps. Nothing else is touched.
    void SaveGroupStates();
    void RestoreGroupStates();
    void UncheckAllGroups();

    // The HDR operator dock lives above this window: while it exists it
    // registers how its de-ghosting values are read and how it takes over
    // this window's. Unregistered: nothing is copied.
    static void SetOperatorDockMirror(bool (*pfnReadDock)(SDeGhostValues*), void (*pfnDockTakeOver)());
    // Copies the dock's de-ghosting values into this window's controls.
    void SetDeGhostValuesFromOperatorDock();
    SDeGhostValues GetDeGhostValues() const;

    // Colour temperature in kelvin, -1 for automatic.
    float GetWhiteBalanceTemperature() const { return m_fWhiteBalance; }
    // Stores the temperature and draws the bar with its marker.
    void SetWhiteBalanceTemperature(f32 fKelvin);
    static QListWidgetItem* CreateWhiteBalanceItem(const QString& strCaption, int iKelvin);

    // "rawdev.ini" in the per-user folder; both hand the MTB size to the engine.
    static QString SettingsPath();
    void WriteSettings();
    void ReadSettings();

    GUI::CDoubleSpinBox* m_pScaleSpinBox = nullptr;
    GUI::CComboBox* m_pScaleComboBox = nullptr;
    QGroupBox* m_pScaleGroupBox = nullptr;
    bool m_bColorspaceGroupState = false;
    QGroupBox* m_pColorspaceGroupBox = nullptr;
    GUI::CComboBox* m_pColorspaceComboBox = nullptr;
    bool m_bRAWOptionsGroupState = false;
    QGroupBox* m_pRAWOptionsGroupBox = nullptr;
    QCheckBox* m_pRAWNormalizeCheckBox = nullptr;
    QCheckBox* m_pRAWOptimizeCheckBox = nullptr;
    QCheckBox* m_pOrientationCheckBox = nullptr;
    QCheckBox* m_pRAWjpgprvlumCheckBox = nullptr;
    bool m_bWhiteBalanceGroupState = false;
    QGroupBox* m_pWhiteBalanceGroupBox = nullptr;
    QListWidget* m_pWhiteBalanceListWidget = nullptr;
    QLabel* m_pWhiteBalanceMinLabel = nullptr;
    QLabel* m_pWhiteBalanceTitleLabel = nullptr;
    HDRWhiteBalanceSpinBox* m_pWhiteBalanceSpinBox = nullptr;
    QLabel* m_pWhiteBalanceMaxLabel = nullptr;
    HDRWhiteBalanceLabel* m_pWhiteBalanceLabel = nullptr;
    float m_fWhiteBalance = -1.0f;
    bool m_bDenoiseGroupState = false;
    QGroupBox* m_pDenoiseGroupBox = nullptr;
    QPushButton* m_pDenoiseQualityButton1 = nullptr;
    QPushButton* m_pDenoiseQualityButton2 = nullptr;
    QPushButton* m_pDenoiseQualityButton3 = nullptr;
    HDRSlider* m_pDenoiseSlider = nullptr;
    QCheckBox* m_pDenoiseDarkCheckBox = nullptr;
    QCheckBox* m_pDenoiseHotPixelCheckBox = nullptr;
    bool m_bOptimizeGroupState = false;
    QGroupBox* m_pOptimizeGroupBox = nullptr;
    QCheckBox* m_pOptimizeExposureCheckBox = nullptr;
    QCheckBox* m_pOptimizeDarkGreyCheckBox = nullptr;
    QCheckBox* m_pOptimizeLightsCheckBox = nullptr;
    QCheckBox* m_pOptimizeUseSensorDataCheckBox = nullptr;
    bool m_bAlignmentGroupState = false;
    QGroupBox* m_pAlignmentGroupBox = nullptr;
    QPushButton* m_pAlignmentQualityButton1 = nullptr;
    QPushButton* m_pAlignmentQualityButton2 = nullptr;
    QPushButton* m_pAlignmentQualityButton3 = nullptr;
    QPushButton* m_pAlignmentQualityButton4 = nullptr;
    QPushButton* m_pAlignmentQualityButton5 = nullptr;
    GUI::CComboBox* m_pAlignmentMTBsizeComboBox = nullptr;
    QCheckBox* m_pAlignmentDisplacementCheckBox = nullptr;
    QCheckBox* m_pAlignmentRotateCheckBox = nullptr;
    QCheckBox* m_pAlignmentZoomCheckBox = nullptr;
    QCheckBox* m_pAlignmentDetailCheckBox = nullptr;
    QCheckBox* m_pAlignmentMicroDetailsCheckBox = nullptr;
    HDRSlider* m_pAlignmentSearchRadiusSlider = nullptr;
    HDRSlider* m_pAlignmentAccuracySlider = nullptr;
    QCheckBox* m_pAlignmentAlignGeneticCheckBox = nullptr;
    QCheckBox* m_pAlignmentAutoCropCheckBox = nullptr;
    GUI::CComboBox* m_pAlignmentReduceArtifactsComboBox = nullptr;
    bool m_bDeGhostGroupState = false;
    QGroupBox* m_pDeGhostGroupBox = nullptr;
    QCheckBox* m_pDeGhostLocalCheckBox = nullptr;
    GUI::CComboBox* m_pDeGhostLocalComboBox = nullptr;
    HDRSlider* m_pDeGhostBlendSlider = nullptr;
    HDRSlider* m_pDeGhostSlider = nullptr;
    QCheckBox* m_pDeGhostPanoramaCheckBox = nullptr;
    QPushButton* m_pConfirmButton = nullptr;
    QPushButton* m_pDefaultButton = nullptr;
    QGroupBox* m_pImageTypeGroupBox = nullptr;
    QPushButton* Typ1Button = nullptr;
    QPushButton* Typ2Button = nullptr;
    QPushButton* Typ3Button = nullptr;
    QPushButton* Typ4Button = nullptr;
    QPushButton* Typ5Button = nullptr;
    QPushButton* Typ6Button = nullptr;
    QPushButton* Typ7Button = nullptr;
    QPushButton* Typ8Button = nullptr;
    QPushButton* Typ9Button = nullptr;
    // "Fenster immer anzeigen" (stored as "m_pShowAgainCheckBox").
    QCheckBox* m_pAlwaysShowCheckBox = nullptr;
    // Confirm pressed since the window was last shown.
    bool m_bConfirmed = false;

signals:
    void closed();

public slots:
    void whiteBalanceSelected(int iRow);
    void whiteBalanceSelected(f32 fKelvin);
    void whiteBalanceSpinboxUpdated();
    void whiteBalanceSpinboxChanged();
    void alignmentAlgorithmSelected();
    void confirmClicked();
    void defaultClicked();
    void imageTypeClicked();
    void deGhostLocalClicked();
    void denoiseQualityClicked();
    void alignQualityClicked();
    // Closing by any route: help text back, "rawdev.ini" written, the
    // de-ghosting values handed to the dock, closed() emitted.
    void done(int r) override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    QGroupBox* Groups(int i) const;
    bool* GroupStates(int i);
};

extern HDRRAWDevelopmentWindow* g_RAWDevelopmentWindow;
