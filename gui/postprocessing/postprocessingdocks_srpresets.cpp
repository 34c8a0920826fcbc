// The super-resolution area's presets, its default state and the slots that
// open and close its groups.
#include <QPushButton>
#include <cstdio>

#include "engine/mp_values.h"
#include "gui/widgets/clicklabel.h"
#include "gui/foundation/gui_combobox.h"
#include "gui/foundation/hdrslider.h"
#include "gui/postprocessing/postprocessingdocks.h"
#include "gui/superres/srpaneltables.h"

namespace {

// Checks button iIndex of a row alone; no clicked() is emitted.
template <size_t N>
void CheckAlone(QPushButton* (&apRow)[N], int iIndex)
{
    for (size_t i = 0; i < N; ++i)
        if (apRow[i]) apRow[i]->setChecked(int(i) == iIndex);
}

}  // namespace

void HDRPostProcessingDockWidget::SRPresetComboBoxChanged(int)
{
    const int iData = m_pSRPresetComboBox->currentData().toInt();
    if (MP_UI_GetLogOutput()) {
        std::printf("SRPresetComboBoxChanged: %d \r\n", iData);
        std::fflush(stdout);
    }
    // The user entry (and a separator, which has no data) changes nothing.
    const SRPanel::SQualityPreset* pPreset = nullptr;
    if (iData >= 0)
        for (const auto& q : SRPanel::kQualityPresets)
            if (q.iData == iData) pPreset = &q;
    if (pPreset) {
        const SRPanel::SQualityCommon& c = SRPanel::kQualityCommon;
        m_pSRPatchTypeComboBox->SetCurrentIndex(pPreset->iPatchType, true);
        CheckAlone(m_pSRPatchDeepSearchButtons, c.iDeepSearch);
        CheckAlone(m_pSRPatchMetricButtons, c.iPatchMetric);
        CheckAlone(m_pSRPatchSteppingButtons, pPreset->iStepping);
        CheckAlone(m_pSRPatchChannelFindDifferenceButtons, c.iFindDifference);
        CheckAlone(m_pSRPatchChannelFindFactorButtons, c.iFindFactor);
        CheckAlone(m_pSRDenoiseAliasButtons, c.iDenoiseAlias);
        CheckAlone(m_pSRPatchMethodMetricAliasButtons, c.iMethodMetricAlias);
        CheckAlone(m_pSRQualityAliasButtons, c.iQualityAlias);
        CheckAlone(m_pSRGammaAliasButtons, pPreset->iGammaAlias);
        CheckAlone(m_pSRGammaAdaptiveButtons, pPreset->iGammaAdaptive);
        CheckAlone(m_pSRGammaAliasPatchStepButtons, c.iGammaPatchStepping);
        CheckAlone(m_pSRAliasButtons, c.iSymmetryAlias);
        CheckAlone(m_pSRMultiExponentButtons, c.iMultiExponent);
        CheckAlone(m_pSRSubPixelButtons, c.iSubPixel);
        CheckAlone(m_pSRReflectionsButtons, c.iReflections);
        m_pSRReflectionsMod2SkipButton->setChecked(c.bMod2Skip);
        CheckAlone(m_pSRPatchGaussPyramidButtons, c.iGaussPyramid);
        CheckAlone(m_pSRPatchAllowPerReflectionButtons, c.iAllowPerReflection);
    }
    UpdateSRDefaultButtonState();
}

void HDRPostProcessingDockWidget::SRAdvancedComboBoxChanged(int iIndex)
{
    // The advanced combo has no item data: its index is the preset.
    if (iIndex >= 1 && iIndex <= 3) {
        const SRPanel::SAdvancedPreset& a = SRPanel::kAdvancedPresets[iIndex];
        m_pSRContourSlider->SetValueRelative(a.fContour);
        m_pSRPrecisionSlider->SetValueRelative(a.fPrecision);
        m_pSRDenoiseSlider->SetValueRelative(a.fDenoise);
    }
    UpdateSRDefaultButtonState();
}

void HDRPostProcessingDockWidget::SRFotoSettingsComboBoxChanged(int)
{
    const int iData = m_pSRFotoSettingsComboBox->currentData().toInt();
    const SRPanel::SFotoPreset* pPreset = nullptr;
    if (iData > 0)
        for (const auto& f : SRPanel::kFotoPresets)
            if (f.iData == iData) pPreset = &f;
    if (pPreset) {
        m_pSRArtifactsSlider->SetValueRelative(pPreset->fArtifacts);
        m_pSRBrightnessSlider->SetValueRelative(0.5f);
        m_pSRColorSlider->SetValueRelative(0.5f);
        m_pSRContrastSlider->SetValueRelative(0.0f);
        m_pSRSharpenSlider->SetValueRelative(pPreset->fSharpen);
        m_pSRGrainSlider->SetValueRelative(0.0f);
        CheckAlone(m_pSRSharpenLocalKernelButtons, 0);
        CheckAlone(m_pSRSharpenOverdriveButtons, pPreset->iOverdrive);
        CheckAlone(m_pSRGrainSpaceButtons, 0);
    }
    UpdateSRDefaultButtonState();
}

void HDRPostProcessingDockWidget::SRDefaultButtonClicked()
{
    m_pSRPresetComboBox->setCurrentIndex(SRPanel::kDefaultQualityIndex);
    // Through the first item, so that the preset is applied even when it is
    // already selected.
    m_pSRAdvancedComboBox->setCurrentIndex(0);
    m_pSRAdvancedComboBox->setCurrentIndex(SRPanel::kDefaultAdvancedIndex);
    CheckAlone(m_pSRPatchMethodButtons, 0);
    m_pSRPatchSoftnessSlider->ResetValue();
    CheckAlone(m_pSRColorNormButtons, 1);
    m_pSRFotoSettingsComboBox->setCurrentIndex(0);
    m_pSRFotoSettingsComboBox->setCurrentIndex(SRPanel::kDefaultFotoIndex);
    for (QPushButton* p : {m_pSRPatchMethodPlusButton, m_pSRAdvancedPlusButton, m_pSRFotoSettingsPlusButton})
        if (p->isChecked()) p->click();
    UpdateSRDefaultButtonState();
}

void HDRPostProcessingDockWidget::UpdateSRDefaultButtonState()
{
    if (!m_pSRDefaultButton || !m_pSRPresetComboBox || !m_pSRAdvancedComboBox || !m_pSRFotoSettingsComboBox) return;
    const bool bDefault = m_pSRPresetComboBox->currentIndex() == SRPanel::kDefaultQualityIndex &&
                          m_pSRAdvancedComboBox->currentIndex() == SRPanel::kDefaultAdvancedIndex &&
                          m_pSRFotoSettingsComboBox->currentIndex() == SRPanel::kDefaultFotoIndex;
    m_pSRDefaultButton->setEnabled(!bDefault);
}

void HDRPostProcessingDockWidget::SRResetPatchCache()
{
    m_pSRPatchCacheLengthComboBox->SetCurrentIndex(0, true);
    CheckAlone(m_pSRPatchCacheMemorySizeButtons, 0);
    // 1.50 of the five precisions.
    CheckAlone(m_pSRPatchCachePrecisionButtons, 2);
}

void HDRPostProcessingDockWidget::SRPatchCacheAreaUpdate()
{
    m_pSRPatchCacheResetButton->setEnabled(m_pSRPatchCacheLengthComboBox->currentIndex() != 0);
    for (QPushButton* p : m_pSRPatchCacheMemorySizeButtons) p->setVisible(false);
    for (QPushButton* p : m_pSRPatchCachePrecisionButtons) p->setVisible(false);
    m_pSRPatchCacheMemoryFlushButton->setVisible(false);
    m_pSRPatchCacheMemorySaveButton->setVisible(false);
    m_pSRPatchCacheMemoryClearButton->setVisible(false);
}

void HDRPostProcessingDockWidget::SetSRAdvancedPlusButtonState()
{
    const bool bOpen = m_pSRAdvancedPlusButton->isChecked();
    m_pSRAdvancedPlusButton->setText(bOpen ? QStringLiteral("-") : QStringLiteral("+"));
    m_pSRDenoiseSlider->setVisible(bOpen);
    m_pSRContourSlider->setVisible(bOpen);
    m_pSRPrecisionSlider->setVisible(bOpen);
}

void HDRPostProcessingDockWidget::SetSRPatchMethodPlusButtonState()
{
    const bool bOpen = m_pSRPatchMethodPlusButton->isChecked();
    m_pSRPatchMethodPlusButton->setText(bOpen ? QStringLiteral("-") : QStringLiteral("+"));
    m_pSRPatchSoftnessSlider->setVisible(bOpen);
    m_pSRColorNormLabel->setVisible(bOpen);
    for (QPushButton* p : m_pSRColorNormButtons) p->setVisible(bOpen);
}

void HDRPostProcessingDockWidget::SetSRFotoSettingsPlusButtonState()
{
    const bool bOpen = m_pSRFotoSettingsPlusButton->isChecked();
    m_pSRFotoSettingsPlusButton->setText(bOpen ? QStringLiteral("-") : QStringLiteral("+"));
    for (QPushButton* p : m_pSRSharpenLocalKernelButtons) p->setVisible(false);
    for (QPushButton* p : m_pSRGrainSpaceButtons) p->setVisible(false);
    for (QWidget* p : {static_cast<QWidget*>(m_pSRArtifactsSlider), static_cast<QWidget*>(m_pSRContrastSlider),
                       static_cast<QWidget*>(m_pSRSharpenSlider), static_cast<QWidget*>(m_pSRBrightnessSlider),
                       static_cast<QWidget*>(m_pSRColorSlider), static_cast<QWidget*>(m_pSRGrainSlider),
                       static_cast<QWidget*>(m_pSRFotoSettingsSpacer1),
                       static_cast<QWidget*>(m_pSRFotoSettingsSpacer2)})
        p->setVisible(bOpen);
}

// A group's "+" button opens and closes it.
void HDRPostProcessingDockWidget::SRAdvancedPlusButtonClicked() { SetSRAdvancedPlusButtonState(); }
void HDRPostProcessingDockWidget::SRPatchMethodPlusButtonClicked() { SetSRPatchMethodPlusButtonState(); }
void HDRPostProcessingDockWidget::SRFotoSettingsPlusButtonClicked() { SetSRFotoSettingsPlusButtonState(); }
