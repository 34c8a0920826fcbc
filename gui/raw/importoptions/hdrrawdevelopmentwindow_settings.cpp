// "rawdev.ini": the import options from one run to the next. All keys sit at
// the top level, each named after the control it stores.
#include <QAbstractButton>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QPushButton>
#include <QSettings>

#include <cmath>
#include <vector>

#include "engine/mp_log.h"
#include "engine/mp_values.h"
#include "gui/foundation/gui_combobox.h"
#include "gui/foundation/hdrslider.h"
#include "gui/raw/importoptions/hdrrawdevelopmentwindow.h"
#include "platform/pl_settingsfile.h"

namespace {

enum EKind { eBUTTON, eGROUP, eCOMBO, eDOUBLE, eSLIDER };

struct SKey
{
    const char* name;
    EKind kind;
    QObject* control;
};

// The stored controls in file order.
std::vector<SKey> Keys(const HDRRAWDevelopmentWindow& w)
{
    return {
        {"Typ1Button", eBUTTON, w.Typ1Button},
        {"Typ2Button", eBUTTON, w.Typ2Button},
        {"Typ3Button", eBUTTON, w.Typ3Button},
        {"Typ4Button", eBUTTON, w.Typ4Button},
        {"Typ5Button", eBUTTON, w.Typ5Button},
        {"Typ6Button", eBUTTON, w.Typ6Button},
        {"Typ7Button", eBUTTON, w.Typ7Button},
        {"Typ8Button", eBUTTON, w.Typ8Button},
        {"Typ9Button", eBUTTON, w.Typ9Button},
        {"m_pColorspaceGroupBox", eGROUP, w.m_pColorspaceGroupBox},
        {"m_pColorspaceComboBox", eCOMBO, w.m_pColorspaceComboBox},
        {"m_pOrientationCheckBox", eBUTTON, w.m_pOrientationCheckBox},
        {"m_pRAWjpgprvlumCheckBox", eBUTTON, w.m_pRAWjpgprvlumCheckBox},
        {"m_pRAWOptimizeCheckBox", eBUTTON, w.m_pRAWOptimizeCheckBox},
        {"m_pRAWNormalizeCheckBox", eBUTTON, w.m_pRAWNormalizeCheckBox},
        {"m_pScaleSpinBox", eDOUBLE, w.m_pScaleSpinBox},
        {"m_pScaleComboBox", eCOMBO, w.m_pScaleComboBox},
        {"m_pWhiteBalanceGroupBox", eGROUP, w.m_pWhiteBalanceGroupBox},
        {"m_pDenoiseGroupBox", eGROUP, w.m_pDenoiseGroupBox},
        {"m_pDenoiseQualityButton1", eBUTTON, w.m_pDenoiseQualityButton1},
        {"m_pDenoiseQualityButton2", eBUTTON, w.m_pDenoiseQualityButton2},
        {"m_pDenoiseQualityButton3", eBUTTON, w.m_pDenoiseQualityButton3},
        {"m_pDenoiseSlider", eSLIDER, w.m_pDenoiseSlider},
        {"m_pDenoiseDarkCheckBox", eBUTTON, w.m_pDenoiseDarkCheckBox},
        {"m_pDenoiseHotPixelCheckBox", eBUTTON, w.m_pDenoiseHotPixelCheckBox},
        {"m_pOptimizeGroupBox", eGROUP, w.m_pOptimizeGroupBox},
        {"m_pOptimizeExposureCheckBox", eBUTTON, w.m_pOptimizeExposureCheckBox},
        {"m_pOptimizeDarkGreyCheckBox", eBUTTON, w.m_pOptimizeDarkGreyCheckBox},
        {"m_pOptimizeLightsCheckBox", eBUTTON, w.m_pOptimizeLightsCheckBox},
        {"m_pOptimizeUseSensorDataCheckBox", eBUTTON, w.m_pOptimizeUseSensorDataCheckBox},
        {"m_pAlignmentGroupBox", eGROUP, w.m_pAlignmentGroupBox},
        {"m_pAlignmentQualityButton1", eBUTTON, w.m_pAlignmentQualityButton1},
        {"m_pAlignmentQualityButton2", eBUTTON, w.m_pAlignmentQualityButton2},
        {"m_pAlignmentQualityButton3", eBUTTON, w.m_pAlignmentQualityButton3},
        {"m_pAlignmentQualityButton4", eBUTTON, w.m_pAlignmentQualityButton4},
        {"m_pAlignmentQualityButton5", eBUTTON, w.m_pAlignmentQualityButton5},
        {"m_pAlignmentMTBsizeComboBox", eCOMBO, w.m_pAlignmentMTBsizeComboBox},
        {"m_pAlignmentAutoCropCheckBox", eBUTTON, w.m_pAlignmentAutoCropCheckBox},
        {"m_pAlignmentReduceArtifactsComboBox", eCOMBO, w.m_pAlignmentReduceArtifactsComboBox},
        {"m_pAlignmentDisplacementCheckBox", eBUTTON, w.m_pAlignmentDisplacementCheckBox},
        {"m_pAlignmentRotateCheckBox", eBUTTON, w.m_pAlignmentRotateCheckBox},
        {"m_pAlignmentZoomCheckBox", eBUTTON, w.m_pAlignmentZoomCheckBox},
        {"m_pAlignmentDetailCheckBox", eBUTTON, w.m_pAlignmentDetailCheckBox},
        {"m_pAlignmentMicroDetailsCheckBox", eBUTTON, w.m_pAlignmentMicroDetailsCheckBox},
        {"m_pAlignmentAlignGeneticCheckBox", eBUTTON, w.m_pAlignmentAlignGeneticCheckBox},
        {"m_pDeGhostGroupBox", eGROUP, w.m_pDeGhostGroupBox},
        {"m_pDeGhostLocalCheckBox", eBUTTON, w.m_pDeGhostLocalCheckBox},
        {"m_pDeGhostLocalComboBox", eCOMBO, w.m_pDeGhostLocalComboBox},
        {"m_pDeGhostBlendSlider", eSLIDER, w.m_pDeGhostBlendSlider},
        {"m_pDeGhostSlider", eSLIDER, w.m_pDeGhostSlider},
        {"m_pDeGhostPanoramaCheckBox", eBUTTON, w.m_pDeGhostPanoramaCheckBox},
        {"m_pShowAgainCheckBox", eBUTTON, w.m_pAlwaysShowCheckBox},
    };
}

// The engine's alignment block size from the combo: 0 -> 2, 2 -> 6, else 4.
void SetEngineMTBSize(const GUI::CComboBox* pCombo)
{
    MP_UI_SetAlignMTBSize(4);
    if (pCombo->currentIndex() == 0) MP_UI_SetAlignMTBSize(2);
    if (pCombo->currentIndex() == 2) MP_UI_SetAlignMTBSize(6);
}

}  // namespace

QString HDRRAWDevelopmentWindow::SettingsPath()
{
    return QDir::homePath() + QStringLiteral("/Brivex Kavo/") + QStringLiteral("rawdev") + QStringLiteral(".ini");
}

void HDRRAWDevelopmentWindow::WriteSettings()
{
    const QString path = SettingsPath();
    platform::CSettingsFile settings(path);
    for (const SKey& k : Keys(*this)) {
        const QString key = QString::fromLatin1(k.name);
        switch (k.kind) {
            case eBUTTON:
                settings.setValue(key, static_cast<QAbstractButton*>(k.control)->isChecked());
                break;
            case eGROUP:
                settings.setValue(key, static_cast<QGroupBox*>(k.control)->isChecked());
                break;
            case eCOMBO:
                settings.setValue(key, static_cast<GUI::CComboBox*>(k.control)->currentIndex());
                if (k.control == m_pAlignmentMTBsizeComboBox) SetEngineMTBSize(m_pAlignmentMTBsizeComboBox);
                break;
            case eDOUBLE:
                settings.setValue(key, static_cast<GUI::CDoubleSpinBox*>(k.control)->value());
                break;
            case eSLIDER:
                settings.setValue(key, static_cast<HDRSlider*>(k.control)->GetValueRelative());
                break;
        }
    }
    settings.sync();
    if (settings.status() != QSettings::NoError)
        MP_Log("HDRRAWDevelopmentWindow::WriteSettings() -> Could not write %s\n", qUtf8Printable(path));
}

void HDRRAWDevelopmentWindow::ReadSettings()
{
    const QString path = SettingsPath();
    if (platform::SettingsFileExists(path)) {
        platform::CSettingsFile settings(path);
        for (const SKey& k : Keys(*this)) {
            const QString key = QString::fromLatin1(k.name);
            if (!settings.contains(key)) continue;
            const QVariant value = settings.value(key);
            switch (k.kind) {
                case eBUTTON:
                    static_cast<QAbstractButton*>(k.control)->setChecked(value.toBool());
                    break;
                case eGROUP:
                    static_cast<QGroupBox*>(k.control)->setChecked(value.toBool());
                    break;
                case eCOMBO: {
                    // The file is outside input: an index the combo lacks keeps its default.
                    auto* combo = static_cast<GUI::CComboBox*>(k.control);
                    const int index = value.toInt();
                    if (index >= 0 && index < combo->count()) combo->setCurrentIndex(index);
                    break;
                }
                case eDOUBLE: {
                    const double d = value.toDouble();
                    if (std::isfinite(d)) static_cast<GUI::CDoubleSpinBox*>(k.control)->setValue(d);
                    break;
                }
                case eSLIDER:
                    static_cast<HDRSlider*>(k.control)->SetValueRelative(value.toFloat());
                    break;
            }
        }
    }
    SetEngineMTBSize(m_pAlignmentMTBsizeComboBox);
    deGhostLocalClicked();
}
