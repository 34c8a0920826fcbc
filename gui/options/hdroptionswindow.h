#pragma once
// The options window. Each option is held by a control of the dialog and the
// control's state is the option's value; the rest of the program reads it
// through g_OptionsWindow at the moment of use (a getter, or the named
// control's checked state or current index). "options.ini" in the per-user
// folder stores 53 of them.
#include <QString>
#include <atomic>
#include <cstdint>

#include "gui/foundation/basedialogs.h"

class HDRSlider;
class QCheckBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QTabWidget;

namespace GUI {
class CComboBox;
class CDoubleSpinBox;
class CLineEdit;
}  // namespace GUI

class HDROptionsWindow : public HDRInfoDialog
{
    Q_OBJECT
public:
    static constexpr int kPathCount = 5;
    static constexpr int kExternalCount = 12;
    static constexpr int kSampleRateCount = 6;

    explicit HDROptionsWindow(QWidget* pParent);
    ~HDROptionsWindow() override;

    // "options.ini" in the per-user folder.
    static QString OptionsFilePath();

    void SetDefaultValues(bool bProgram, bool bExternal, bool bCalc, bool bFileFormat, bool bAutomatics);
    void ReadOptions();

    // Entry 0..4 of the default folders; a folder that does not exist gives
    // the current directory, an empty entry stays empty.
    QString GetDefaultPath(int iIndex) const;
    QString GetProjectFolder() const { return GetDefaultPath(0); }
    QString GetSeriesPath() const { return GetDefaultPath(1); }
    QString GetSinglePath() const { return GetDefaultPath(2); }
    QString GetResultVideosPath() const { return GetDefaultPath(3); }
    QString GetPresetsPath() const { return GetDefaultPath(4); }

    QString GetExportPrefix() const;
    QString GetExportSuffix() const;
    // Characters outside the allowed set of export names become "_".
    static QString CleanExportName(const QString& strName);

    int GetMaxUndoLevels() const;

    // What other windows read of the options. A control that is not built
    // reads as unchecked, the first entry or the given fallback.
    bool IsAutoSafeBox() const;
    bool IsAutoInfoBox() const;
    bool IsAutoUndoRAW() const;
    bool IsAutoUndoStencil() const;
    bool IsAutoRawDevOnImport() const;
    bool IsToolTipsShown() const;
    bool IsGammaView() const;
    bool IsExportOriginalPath() const;
    bool IsVideoSettingsReset() const;
    bool IsVideoTimelineReduced() const;
    int GetExportFormat() const;
    double GetUndoSafety() const;
    double GetGamma(double fFallback) const;
    void SelectCurrentLanguage();

    // Hands the weights of the three sliders to the engine (normalised
    // there). Any thread: it reads a copy the GUI thread keeps with the
    // sliders.
    void ApplyLuminanceWeights() const;
    // GUI thread: sets the sliders (no change signals), then hands their
    // values to the engine.
    void SetLuminanceWeights(float fRed, float fGreen, float fBlue);
    // The weights ApplyLuminanceWeights passes (slider fractions 0..1).
    void GetLuminanceWeights(float* pfRed, float* pfGreen, float* pfBlue) const;
    // GUI thread: hands the gamma value to the engine.
    void ApplyGammaToEngine() const;

    // External programs: the slot's program when it is an existing
    // executable regular file, else empty. Nothing here starts a program.
    QString GetExternalEditorPath(int iSlot) const;
    QString GetExternalProgramPath() const { return GetExternalEditorPath(m_iExternalIndex); }
    void SetExternalEditorIndex(int iSlot);
    static QString ExternalKeySuffix(int iSlot);

    // ---- members ------------------------------------------------------------
    bool m_bSettingsApplied = false;
    QWidget* m_pProgramPage = nullptr;
    QWidget* m_pExternalPage = nullptr;
    QWidget* m_pCalcPage = nullptr;
    QWidget* m_pFileFormatPage = nullptr;
    QWidget* m_pAutomaticsPage = nullptr;
    QLabel* m_pPathLabel[kPathCount] = {};
    GUI::CLineEdit* m_pPathLineEdit[kPathCount] = {};
    QPushButton* m_pPathButton[kPathCount] = {};
    int m_iExternalIndex = 0;
    QCheckBox* m_pExportOriginalPathCheckBox = nullptr;
    QLabel* m_pExportFormatLabel = nullptr;
    GUI::CComboBox* m_pExportFormatComboBox = nullptr;
    QString m_strExternalName[kExternalCount];
    QCheckBox* m_pExternalCheckBox[kExternalCount] = {};
    QPushButton* m_pExternalRenameButton[kExternalCount] = {};
    GUI::CLineEdit* m_pExternalPathLineEdit[kExternalCount] = {};
    QPushButton* m_pExternalBrowseButton[kExternalCount] = {};
    QLabel* m_pExportPrefixLabel = nullptr;
    GUI::CLineEdit* m_pExportPrefixLineEdit = nullptr;
    QLabel* m_pExportSuffixLabel = nullptr;
    GUI::CLineEdit* m_pExportSuffixLineEdit = nullptr;
    QLabel* m_pExportExampleLabel = nullptr;
    GUI::CDoubleSpinBox* m_pGammaSpinBox = nullptr;
    QCheckBox* m_pGammaViewCheckBox = nullptr;
    GUI::CDoubleSpinBox* m_pPreviewSizeSpinBox = nullptr;
    QPushButton* m_pPreviewOneToOneButton = nullptr;
    QPushButton* m_pPreviewFastButton = nullptr;
    QLabel* m_pLanguageLabel = nullptr;
    GUI::CComboBox* m_pLanguageComboBox = nullptr;
    QLabel* m_pRestartLabel = nullptr;
    QCheckBox* m_pOpenCLCheckBox = nullptr;
    HDRSlider* m_pCompressionSlider = nullptr;
    QCheckBox* m_pMultithreadCompressionCheckBox = nullptr;
    QCheckBox* m_pUndoSaveCheckBox = nullptr;
    GUI::CComboBox* m_pUndoMaxAmount = nullptr;
    GUI::CDoubleSpinBox* m_pUndoSafetySpinBox = nullptr;
    QCheckBox* m_pToolTipsCheckBox = nullptr;
    QLabel* m_pProgressBarLabel = nullptr;
    GUI::CComboBox* m_pProgressBarComboBox = nullptr;
    HDRSlider* m_pQualitySlider = nullptr;
    HDRSlider* m_pSuperquadricSlider = nullptr;
    QLabel* m_pQualityLabel = nullptr;
    QPushButton* m_pSampleRateButton[kSampleRateCount] = {};
    QLabel* m_pBlurModeLabel = nullptr;
    GUI::CComboBox* m_pBlurModeComboBox = nullptr;
    HDRSlider* m_pOptimizeSlider = nullptr;
    QLabel* m_pOptimizeLabel = nullptr;
    HDRSlider* m_pTM3dRSlider = nullptr;
    QLabel* m_pLuminancePresetsLabel = nullptr;
    GUI::CComboBox* m_pLuminancePresetsComboBox = nullptr;
    HDRSlider* m_pLuminanceRSlider = nullptr;
    HDRSlider* m_pLuminanceGSlider = nullptr;
    HDRSlider* m_pLuminanceBSlider = nullptr;
    QLabel* m_pLuminanceColorLabel = nullptr;
    QLabel* m_pLuminanceArrowLabel = nullptr;
    QLabel* m_pLuminanceGrayLabel = nullptr;
    uint32_t* m_pColorWheelImage = nullptr;
    HDRSlider* m_pJpegQualitySlider = nullptr;
    QCheckBox* m_pJpegProgressiveCheckBox = nullptr;
    QCheckBox* m_pJpegOptimizeCheckBox = nullptr;
    QLabel* m_pTiffCompressionLabel = nullptr;
    GUI::CComboBox* m_pTiffCompressionComboBox = nullptr;
    QLabel* m_pPngCompressionLabel = nullptr;
    GUI::CComboBox* m_pPngCompressionComboBox = nullptr;
    QCheckBox* m_pPngInterlacedCheckBox = nullptr;
    QLabel* m_pAutoFirstImageLabel = nullptr;
    GUI::CComboBox* m_pAutoFirstImageComboBox = nullptr;
    QCheckBox* m_pAutoSafeBoxCheckBox = nullptr;
    QCheckBox* m_pAutoInfoBoxCheckBox = nullptr;
    QCheckBox* m_pVideoSettingsResetCheckBox = nullptr;
    QCheckBox* m_pVideoTimelineReducedCheckBox = nullptr;
    QCheckBox* m_pAutoUndoRAWCheckBox = nullptr;
    QCheckBox* m_pAutoUndoHDRpaintCheckBox = nullptr;
    QCheckBox* m_pAutoUndoStencilCheckBox = nullptr;
    QCheckBox* m_pAutoUndoSelectivePaintCheckBox = nullptr;
    QCheckBox* m_pAutoUndoColorModuleCheckBox = nullptr;
    QCheckBox* m_pAutoRawDevOnImportCheckBox = nullptr;
    QPushButton* m_pDefaultButton = nullptr;
    QPushButton* m_pOkButton = nullptr;
    QPushButton* m_pCancelButton = nullptr;
    QPushButton* m_pApplyButton = nullptr;
    QTabWidget* m_pTabWidget = nullptr;

public slots:
    void selectPathClicked();
    void selectExternalCheckboxClicked();
    void selectRenameExternalClicked();
    void selectExternalClicked();
    void defaultClicked();
    void confirmClicked();
    void cancelClicked();
    void applyClicked();
    void CompressionLevelChanged();
    void UndoSaveChanged();
    void previewSizeClicked();
    void sampleRateClicked();
    void qualityChanged();
    void optimizeChanged();
    void TM3dChanged();
    void luminancePresetSelected();
    void luminanceSliderUpdated();
    void luminanceUpdated();
    void tabChanged(int iIndex);
    void anythingChanged();
    void done(int r) override;
    // Escape and the close button end here: the edits are dropped.
    void reject() override;

protected:
    void showEvent(QShowEvent* e) override;

private:
    void BuildProgramPage();
    void BuildExternalPage();
    void BuildCalcPage();
    void BuildFileFormatPage();
    void BuildAutomaticsPage();
    void BuildLanguageList();
    HDRSlider* MakeSlider(QWidget* pParent, const QString& strTitle, const QString& strLow, const QString& strHigh,
                          const QString& strUnit, int iMin, int iMax, int iStepMode, const QString& strStops,
                          int iReset, const QString& strToolTip);
    void ShowWarning(const QString& strText);
    // A "..." button that opens a file dialog for the field beside it.
    static QPushButton* BrowseButton(QWidget* pParent);
    void UpdateExportWidgets();
    void StoreMirrors();
    void ShowHelpText();
    void ShowPixmap(QLabel* pLabel, const uint32_t* pPixels, int iWidth, int iHeight);

    // Copies that other threads read instead of the widgets.
    std::atomic<float> m_afLuminance[3] = {1.0f / 3, 1.0f / 3, 1.0f / 3};
    std::atomic<int> m_iProgressBarMirror{3};
    std::atomic<bool> m_bSafeBoxMirror{true};
    std::atomic<bool> m_bInfoBoxMirror{true};

    QString m_strSavedInfoText;
    bool m_bClosingByButton = false;
    bool m_bInOwnProgramCheck = false;
};

// The one options window; set by its constructor, cleared by its destructor.
extern HDROptionsWindow* g_OptionsWindow;
