// The dock's keys in a project file. Saving writes the whole table; loading
// restores the lists, categories, switches, grey conversion and film order
// and puts the other areas to fixed values.
#include <QCheckBox>
#include <QPushButton>
#include <QSettings>

#include "engine/mp_values.h"
#include "gui/foundation/collapsible.h"
#include "gui/foundation/gui_combobox.h"
#include "gui/foundation/hdrslider.h"
#include "gui/postprocessing/postprocessingdocks.h"

extern HDRPresetsDockWidget* g_PresetsDockWidget;

namespace {
using Dock = HDRPostProcessingDockWidget;
QString Key(const char* pszName) { return QStringLiteral("PostProcessingDock/") + QLatin1String(pszName); }
}  // namespace

bool Dock::SaveProject(QSettings& settings, const QString&)
{
    auto put = [&settings](const char* pszName, const QVariant& v) { settings.setValue(Key(pszName), v); };
    put("ToneMapping", m_pTonemappingGroupBox->IsExpanded());
    put("PostProcess", m_pPostProcessGroupBox->IsExpanded());
    put("EnhanceButton", m_pFilterEnhanceButton->isChecked());
    put("GeometryButton", m_pFilterGeometryButton->isChecked());
    put("ExposureButton", m_pFilterExposureButton->isChecked());
    put("ColorizeButton", m_pFilterColorButton->isChecked());
    put("SmoothButton", m_pFilterSmoothButton->isChecked());
    put("ArtisticButton", m_pFilterArtisticButton->isChecked());
    put("MaskButton", m_pFilterMaskButton->isChecked());
    put("PanoramaButton", m_pFilterPanoramaButton->isChecked());
    put("ParnoramaMode", m_pPanoramaCheckBox->isChecked());
    put("RadiusDisplay", m_pRadiusDisplayButton->isChecked());
    put("GreyScaleColor", m_pGreyScaleColorSlider->GetValueRelative());
    put("GreyScaleSaturation", m_pGreyScaleIntensitySlider->GetValueRelative());
    put("FilmTyp", m_pFilmTypComboBox->currentIndex());
    put("FilmTypPrePost", MP_UI_GetFilmTypPrePost());
    put("FilmTypIntensitySlider", m_pFilmTypIntensitySlider->GetValueRelative());
    put("FilmTypGrainingSlider", m_pFilmTypGrainingSlider->GetValueRelative());
    put("TonemappingMultipleMode", MP_UI_GetTonemappingMultipleMode());
    put("TonemappingEdgeProtectExponent", m_pEdgeProtectSlider->GetValueRelative());
    put("StructureDetectionTyp", GetStructureType());
    put("StructureDetectionValueSmooth", m_pStructureSmoothingSlider->GetValueRelative());
    for (int k = 0; k < 4; ++k)
        settings.setValue(Key("StructureDetectionValue") + QString::number(k + 1),
                          m_pStructureValueSliders[k]->GetValueRelative());
    for (int t = 0; t < 11; ++t)
        for (int k = 0; k < 4; ++k)
            settings.setValue(QString::asprintf("PostProcessingDock/StructureDetectionRecoverTyp%d/", t) +
                                  QStringLiteral("Value") + QString::number(k + 1),
                              m_afStructureWeights[t][k]);
    put("m_pOptimizeOpacitySlider", m_pOptimizeOpacitySlider->GetValueRelative());
    const char* const checked[5] = {"OptimizerDeNoiseChecked", "OptimizerGammaChecked", "OptimizerContrastChecked",
                                    "OptimizerColorChecked", "OptimizerSharpenChecked"};
    const char* const trends[5] = {"OptimizerDeNoiseTrend", "OptimizerGammaTrend", "OptimizerContrastTrend",
                                   "OptimizerColorTrend", "OptimizerSharpenTrend"};
    for (int r = 0; r < 5; ++r) put(checked[r], m_aOptimizerTrends[r].pButton->isChecked());
    for (int r = 0; r < 5; ++r) put(trends[r], m_aOptimizerTrends[r].fOffset);
    return true;
}

bool Dock::LoadProject(QSettings& settings, const QString&)
{
    auto has = [&settings](const char* pszName) { return settings.contains(Key(pszName)); };
    auto flag = [&settings](const char* pszName) { return settings.value(Key(pszName), false).toBool(); };

    m_pTonemappingGroupBox->SetExpanded(flag("ToneMapping"));
    m_pPostProcessGroupBox->SetExpanded(flag("PostProcess"));

    const struct
    {
        const char* pszKey;
        QPushButton* pButton;
    } categories[] = {{"EnhanceButton", m_pFilterEnhanceButton}, {"GeometryButton", m_pFilterGeometryButton},
                      {"ExposureButton", m_pFilterExposureButton}, {"ColorizeButton", m_pFilterColorButton},
                      {"SmoothButton", m_pFilterSmoothButton},     {"ArtisticButton", m_pFilterArtisticButton}};
    for (const auto& c : categories)
        if (!flag(c.pszKey)) c.pButton->click();
    if (has("MaskButton") && !flag("MaskButton")) m_pFilterMaskButton->click();
    m_pFilterPanoramaButton->setChecked(false);
    if (flag("PanoramaButton")) m_pFilterPanoramaButton->click();

    m_pPanoramaCheckBox->setChecked(false);
    if (has("ParnoramaMode") && flag("ParnoramaMode")) m_pPanoramaCheckBox->setChecked(true);
    MP_UI_SetPanoramaMode(m_pPanoramaCheckBox->isChecked() ? 1 : 0);
    m_pRadiusDisplayButton->setChecked(false);
    if (has("RadiusDisplay") && flag("RadiusDisplay")) m_pRadiusDisplayButton->setChecked(true);
    MP_UI_SetRadiusDisplay(m_pRadiusDisplayButton->isChecked() ? 1 : 0);

    {
        const QSignalBlocker blockHue(m_pGreyScaleColorSlider);
        const QSignalBlocker blockIntensity(m_pGreyScaleIntensitySlider);
        if (has("GreyScaleColor") && has("GreyScaleSaturation")) {
            m_pGreyScaleColorSlider->SetValueRelative(settings.value(Key("GreyScaleColor")).toFloat());
            m_pGreyScaleIntensitySlider->SetValueRelative(settings.value(Key("GreyScaleSaturation")).toFloat());
        } else {
            m_pGreyScaleColorSlider->SetValueRelative(0.5f);
            m_pGreyScaleIntensitySlider->SetValueRelative(0.0f);
        }
        UpdateGreyScaleResetButton();
        if (g_PresetsDockWidget)
            g_PresetsDockWidget->SetGreyScaleForAllPresets(m_pGreyScaleColorSlider->GetValueRelative(),
                                                           m_pGreyScaleIntensitySlider->GetValueRelative());
    }

    {
        const QSignalBlocker block(m_pFilmTypComboBox);
        m_pFilmTypComboBox->setCurrentIndex(0);
        const int n = GetFilmTypeNumber();
        if (g_PresetsDockWidget) g_PresetsDockWidget->SetFilmTypeForAllPresets(n);
        m_pFilmTypResetButton->setEnabled(n != 0);
    }
    float afRecord[PP_FILMTYPE_VALUES] = {};
    GetFilmTypeRecord(GetFilmTypeNumber(), afRecord);
    m_pFilmTypGrainingSlider->SetDefaultValueRelative(afRecord[6]);
    m_pFilmTypGrainingSlider->ResetValue();

    MP_UI_SetTonemappingMultipleMode(0);
    m_pEdgeProtectSlider->ResetValue();
    SyncTonemappingMultipleButtons();
    MP_UI_SetTMEdgeProtect(m_pEdgeProtectSlider->GetValueRelative());

    {
        // 0 is before, 1 after; what is no number reads as missing.
        bool bOk = false;
        const int iPrePost = settings.value(Key("FilmTypPrePost"), 1).toInt(&bOk);
        MP_UI_SetFilmTypPrePost(bOk && iPrePost == 0 ? 0 : 1);
    }
    {
        const QSignalBlocker blockPre(m_pFilmTypPreButton);
        const QSignalBlocker blockPost(m_pFilmTypPostButton);
        const bool bPost = MP_UI_GetFilmTypPrePost() != 0;
        m_pFilmTypPostButton->setChecked(bPost);
        m_pFilmTypPreButton->setChecked(!bPost);
    }

    SetStructureType(0);
    SetStructureSlidersSilent(0.25f, 1.0f, 1.0f, 1.0f, 1.0f);

    if (has("SplittedModeExpertChecked")) m_pExpertButton->setChecked(flag("SplittedModeExpertChecked"));
    if (has("SplittedModeFinishChecked")) m_pFinishButton->setChecked(flag("SplittedModeFinishChecked"));
    SetupDockWidgetByMode();
    return true;
}
