#pragma once
// Import options for RAW files and exposure series. The document model reads
// the controls at the moment of use; the window registers those answers
// (document/docservices.h, the foundation's "automatische Drehung" hook) and
// mirrors the two check boxes that loader threads need into atomics.
#include "gui/foundation/basedialogs.h"

class QCheckBox;
class QGroupBox;
class QPushButton;
class HDRSlider;
namespace GUI {
class CComboBox;
class CDoubleSpinBox;
}  // namespace GUI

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

class HDRRAWDevelopmentWindow : public HDRInfoDialog
{
    Q_OBJECT
public:
    explicit HDRRAWDevelopmentWindow(QWidget* pParent);
    ~HDRRAWDevelopmentWindow() override;

    // 2 for button 3, 1 for button 2 or none, 0 for button 1.
    int GetDenoiseQuality() const;
    // 4..0 for buttons 5..1; 1 when none is checked.
    int GetAlignmentQuality() const;
    // Colour temperature in kelvin, -1 for automatic.
    // The HDR operator dock lives above this window: while it exists it
    // registers how its de-ghosting values are read and how it takes over
    // this window's. Unregistered: nothing is copied.
    static void SetOperatorDockMirror(bool (*pfnReadDock)(SDeGhostValues*), void (*pfnDockTakeOver)());
    // Copies the dock's de-ghosting values into this window's controls.
    void SetDeGhostValuesFromOperatorDock();
    SDeGhostValues GetDeGhostValues() const;

    float GetWhiteBalanceTemperature() const { return m_fWhiteBalance; }
    void SetWhiteBalanceTemperature(float fKelvin) { m_fWhiteBalance = fKelvin; }

    GUI::CDoubleSpinBox* m_pScaleSpinBox = nullptr;
    GUI::CComboBox* m_pScaleComboBox = nullptr;
    QGroupBox* m_pColorspaceGroupBox = nullptr;
    GUI::CComboBox* m_pColorspaceComboBox = nullptr;
    QGroupBox* m_pRAWOptionsGroupBox = nullptr;
    QCheckBox* m_pRAWNormalizeCheckBox = nullptr;
    QCheckBox* m_pRAWOptimizeCheckBox = nullptr;
    QCheckBox* m_pOrientationCheckBox = nullptr;
    QCheckBox* m_pRAWjpgprvlumCheckBox = nullptr;
    QGroupBox* m_pWhiteBalanceGroupBox = nullptr;
    float m_fWhiteBalance = -1.0f;
    QGroupBox* m_pDenoiseGroupBox = nullptr;
    QPushButton* m_pDenoiseQualityButton1 = nullptr;
    QPushButton* m_pDenoiseQualityButton2 = nullptr;
    QPushButton* m_pDenoiseQualityButton3 = nullptr;
    HDRSlider* m_pDenoiseSlider = nullptr;
    QCheckBox* m_pDenoiseDarkCheckBox = nullptr;
    QCheckBox* m_pDenoiseHotPixelCheckBox = nullptr;
    QGroupBox* m_pOptimizeGroupBox = nullptr;
    QCheckBox* m_pOptimizeExposureCheckBox = nullptr;
    QCheckBox* m_pOptimizeDarkGreyCheckBox = nullptr;
    QGroupBox* m_pAlignmentGroupBox = nullptr;
    QPushButton* m_pAlignmentQualityButton1 = nullptr;
    QPushButton* m_pAlignmentQualityButton2 = nullptr;
    QPushButton* m_pAlignmentQualityButton3 = nullptr;
    QPushButton* m_pAlignmentQualityButton4 = nullptr;
    QPushButton* m_pAlignmentQualityButton5 = nullptr;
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
    QGroupBox* m_pDeGhostGroupBox = nullptr;
    // The user confirmed the import dialog; "Fenster immer anzeigen".
    bool m_bConfirmed = true;
    QCheckBox* m_pAlwaysShowCheckBox = nullptr;
    QCheckBox* m_pDeGhostLocalCheckBox = nullptr;
    HDRSlider* m_pDeGhostBlendSlider = nullptr;
    HDRSlider* m_pDeGhostSlider = nullptr;
    GUI::CComboBox* m_pDeGhostLocalComboBox = nullptr;
    QCheckBox* m_pDeGhostPanoramaCheckBox = nullptr;

    // Closing by any route hands the de-ghosting values to the dock.
    void done(int r) override;

public slots:
    void defaultClicked();
    void denoiseQualityClicked();
    void alignQualityClicked();
    void deGhostLocalClicked();
};

extern HDRRAWDevelopmentWindow* g_RAWDevelopmentWindow;
