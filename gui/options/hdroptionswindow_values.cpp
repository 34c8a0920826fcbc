// Option values: defaults, reading and writing "options.ini", getters.
#include <QCheckBox>
#include <QDir>
#include <QPushButton>
#include <QSettings>

#include <cmath>

#include "engine/mp_values.h"
#include "gui/foundation/gui_combobox.h"
#include "gui/foundation/gui_slider.h"
#include "gui/foundation/hdrslider.h"
#include "gui/foundation/helper.h"
#include "gui/foundation/lineedit.h"
#include "gui/foundation/runtimestate.h"
#include "gui/options/hdroptionswindow.h"
#include "platform/pl_settingsfile.h"

namespace {

const char* const kPathKeys[HDROptionsWindow::kPathCount] = {"paths/projects", "paths/series", "paths/single",
                                                             "paths/results", "paths/presets"};

int CheckState(const QCheckBox* c) { return c->isChecked() ? 2 : 0; }

}  // namespace

void HDROptionsWindow::SetDefaultValues(bool bProgram, bool bExternal, bool bCalc, bool bFileFormat, bool bAutomatics)
{
    if (bProgram) {
        for (GUI::CLineEdit* e : m_pPathLineEdit) e->clear();
        m_pOpenCLCheckBox->setChecked(m_pOpenCLCheckBox->isEnabled());
        m_pGammaSpinBox->setValue(2.2);
        m_pGammaViewCheckBox->setChecked(false);
        m_pCompressionSlider->SetValueRelative(0.2f);
        m_pMultithreadCompressionCheckBox->setChecked(true);
        m_pUndoSaveCheckBox->setChecked(true);
        double total = -1.0, avail = -1.0;
        MP_GetDiskSpaceGB(Helper::GetUserFolder().toLocal8Bit().constData(), &total, &avail);
        if (total > 0.0) m_pUndoSafetySpinBox->setValue(std::trunc(total / 10.0));
        m_pUndoMaxAmount->setCurrentIndex(5);
        m_pPreviewSizeSpinBox->setValue(1.0);
        m_pPreviewSizeSpinBox->setEnabled(true);
        m_pPreviewOneToOneButton->setChecked(false);
        m_pPreviewFastButton->setChecked(false);
        m_pToolTipsCheckBox->setChecked(true);
        m_pProgressBarComboBox->SetCurrentIndex(3, true);
    }
    if (bExternal) {
        m_pExportFormatComboBox->setCurrentIndex(2);
        m_pExportOriginalPathCheckBox->setChecked(true);
        for (GUI::CLineEdit* e : m_pExternalPathLineEdit) e->clear();
        m_strExternalName[0] = tr("Bildbearbeiter");
        m_strExternalName[1] = tr("Bildbearbeiter CS6");
        m_strExternalName[2] = tr("Bildbearbeiter LR4");
        m_strExternalName[3] = tr("Bildbearbeiter ELE11");
        for (int i = 4; i < kExternalCount; ++i) m_strExternalName[i] = QStringLiteral("---");
        for (int i = 0; i < kExternalCount; ++i) m_pExternalCheckBox[i]->setText(m_strExternalName[i]);
        SetExternalEditorIndex(0);
        m_pExportPrefixLineEdit->clear();
        m_pExportSuffixLineEdit->setText(QStringLiteral("Brivex"));
        UpdateExportWidgets();
    }
    if (bCalc) {
        m_pQualitySlider->ResetValue();
        m_pSuperquadricSlider->ResetValue();
        for (int i = 0; i < kSampleRateCount; ++i) m_pSampleRateButton[i]->setChecked(i == 1);
        qualityChanged();
        m_pBlurModeComboBox->setCurrentIndex(1);
        m_pOptimizeSlider->ResetValue();
        optimizeChanged();
        m_pTM3dRSlider->SetValueSilent(0);
        m_pLuminancePresetsComboBox->setCurrentIndex(1);
    }
    if (bFileFormat) {
        m_pJpegQualitySlider->ResetValue();
        m_pJpegOptimizeCheckBox->setChecked(false);
        m_pJpegProgressiveCheckBox->setChecked(false);
        m_pTiffCompressionComboBox->setCurrentIndex(0);
        m_pPngCompressionComboBox->setCurrentIndex(2);
        m_pPngInterlacedCheckBox->setChecked(false);
    }
    if (bAutomatics) {
        m_pAutoFirstImageComboBox->setCurrentIndex(1);
        m_pAutoSafeBoxCheckBox->setChecked(true);
        m_pAutoInfoBoxCheckBox->setChecked(true);
        for (QCheckBox* c : {m_pAutoUndoRAWCheckBox, m_pAutoUndoHDRpaintCheckBox, m_pAutoUndoStencilCheckBox,
                             m_pAutoUndoSelectivePaintCheckBox, m_pAutoUndoColorModuleCheckBox})
            c->setChecked(false);
        m_pAutoRawDevOnImportCheckBox->setChecked(true);
        m_pVideoSettingsResetCheckBox->setChecked(true);
        m_pVideoTimelineReducedCheckBox->setChecked(false);
    }
    StoreMirrors();
}

void HDROptionsWindow::applyClicked()
{
    m_bSettingsApplied = true;
    {
        platform::CSettingsFile s(OptionsFilePath());
        s.clear();
        for (int i = 0; i < kPathCount; ++i) s.setValue(QLatin1String(kPathKeys[i]), m_pPathLineEdit[i]->text());
        s.setValue(QStringLiteral("external/useoriginalpath"), m_pExportOriginalPathCheckBox->isChecked());
        s.setValue(QStringLiteral("external/saveformat"), m_pExportFormatComboBox->currentIndex());
        for (int i = 0; i < kExternalCount; ++i)
            s.setValue(QStringLiteral("external/editor") + ExternalKeySuffix(i), m_pExternalPathLineEdit[i]->text());
        for (int i = 0; i < kExternalCount; ++i)
            s.setValue(QStringLiteral("external/editorname") + ExternalKeySuffix(i), m_strExternalName[i]);
        for (int i = 0; i < kExternalCount; ++i) m_pExternalCheckBox[i]->setText(m_strExternalName[i]);
        s.setValue(QStringLiteral("external/index"), m_iExternalIndex);
        s.setValue(QStringLiteral("external/exportprefix"), m_pExportPrefixLineEdit->text());
        s.setValue(QStringLiteral("external/exportsuffix"), m_pExportSuffixLineEdit->text());
        s.setValue(QStringLiteral("gamma/value"), m_pGammaSpinBox->value());
        MP_UI_SetGamma(float(m_pGammaSpinBox->value()));
        s.setValue(QStringLiteral("gamma/view"), m_pGammaViewCheckBox->isChecked());
        CRuntimeState::instance()->SetLocale(m_pLanguageComboBox->currentData().toString());
        MP_UI_SetCalcForceMode(m_pOpenCLCheckBox->isChecked() ? 0 : 1);
        s.setValue(QStringLiteral("OpenCL/activated"), CheckState(m_pOpenCLCheckBox));
        s.setValue(QStringLiteral("compression/undosave"), m_pUndoSaveCheckBox->isChecked());
        MP_UI_SetSaveUndoWithProject(0);
        anythingChanged();
        s.setValue(QStringLiteral("compression/undoamountindex"), m_pUndoMaxAmount->currentIndex());
        s.setValue(QStringLiteral("compression/undosafetymem"), m_pUndoSafetySpinBox->value());
        s.setValue(QStringLiteral("ToolTips/enabled"), CheckState(m_pToolTipsCheckBox));
        s.setValue(QStringLiteral("ProgressBar/m_pProgressBarComboBox"), m_pProgressBarComboBox->currentIndex());
        s.setValue(QStringLiteral("automatics/m_pAutoFirstImageComboBox"), m_pAutoFirstImageComboBox->currentIndex());
        const struct
        {
            const char* m_pKey;
            QCheckBox* m_pBox;
        } kAuto[] = {
            {"automatics/m_pAutoSafeBoxCheckBox", m_pAutoSafeBoxCheckBox},
            {"automatics/m_pAutoInfoBoxCheckBox", m_pAutoInfoBoxCheckBox},
            {"automatics/m_pAutoUndoRAWCheckBox", m_pAutoUndoRAWCheckBox},
            {"automatics/m_pAutoUndoHDRpaintCheckBox", m_pAutoUndoHDRpaintCheckBox},
            {"automatics/m_pAutoUndoStencilCheckBox", m_pAutoUndoStencilCheckBox},
            {"automatics/m_pAutoUndoSelectivePaintCheckBox", m_pAutoUndoSelectivePaintCheckBox},
            {"automatics/m_pAutoUndoColorModuleCheckBox", m_pAutoUndoColorModuleCheckBox},
            {"automatics/m_pAutoRawDevOnImportCheckBox", m_pAutoRawDevOnImportCheckBox},
            {"automatics/m_pVideoSettingsResetCheckBox", m_pVideoSettingsResetCheckBox},
            {"automatics/m_pVideoTimelineReducedCheckBox", m_pVideoTimelineReducedCheckBox},
        };
        for (const auto& a : kAuto) s.setValue(QLatin1String(a.m_pKey), a.m_pBox->isChecked());
    }
    m_pApplyButton->setEnabled(false);
}

void HDROptionsWindow::ReadOptions()
{
    platform::CSettingsFile s(OptionsFilePath());
    auto has = [&s](const char* pKey) { return s.contains(QLatin1String(pKey)); };
    auto val = [&s](const char* pKey) { return s.value(QLatin1String(pKey)); };

    for (int i = 0; i < kPathCount; ++i) m_pPathLineEdit[i]->setText(val(kPathKeys[i]).toString());
    if (has("external/useoriginalpath")) m_pExportOriginalPathCheckBox->setChecked(val("external/useoriginalpath").toBool());
    if (has("external/saveformat")) m_pExportFormatComboBox->setCurrentIndex(val("external/saveformat").toInt());

    m_iExternalIndex = 0;
    for (int i = 0; i < kExternalCount; ++i) {
        const QString key = QStringLiteral("external/editor") + ExternalKeySuffix(i);
        if (i == 0 || s.contains(key)) m_pExternalPathLineEdit[i]->setText(s.value(key).toString());
    }
    for (int i = 0; i < kExternalCount; ++i) {
        const QString key = QStringLiteral("external/editorname") + ExternalKeySuffix(i);
        if (s.contains(key)) m_strExternalName[i] = s.value(key).toString();
    }
    // The stored slot comes back, bounded to the twelve slots.
    int iIndex = 0;
    if (has("external/index")) {
        bool bOk = false;
        iIndex = val("external/index").toInt(&bOk);
        if (!bOk || iIndex < 0 || iIndex >= kExternalCount) iIndex = 0;
    }
    SetExternalEditorIndex(iIndex);

    if (has("external/exportprefix")) m_pExportPrefixLineEdit->setText(val("external/exportprefix").toString());
    if (has("external/exportsuffix")) m_pExportSuffixLineEdit->setText(val("external/exportsuffix").toString());

    if (has("gamma/value")) m_pGammaSpinBox->setValue(double(val("gamma/value").toFloat()));
    m_pGammaViewCheckBox->setChecked(has("gamma/view") && val("gamma/view").toBool());

    SelectCurrentLanguage();

    if (m_pOpenCLCheckBox->isEnabled())
        m_pOpenCLCheckBox->setChecked(val("OpenCL/activated").toBool());
    else
        m_pOpenCLCheckBox->setChecked(false);
    if (MP_UI_GetCalcForceMode() == 0) m_pOpenCLCheckBox->setChecked(true);

    if (has("compression/undosave")) {
        m_pUndoSaveCheckBox->setChecked(val("compression/undosave").toBool());
        MP_UI_SetSaveUndoWithProject(0);
        anythingChanged();
    }
    if (has("compression/undoamountindex")) m_pUndoMaxAmount->setCurrentIndex(val("compression/undoamountindex").toInt());
    if (has("compression/undosafetymem")) m_pUndoSafetySpinBox->setValue(val("compression/undosafetymem").toDouble());
    if (has("ToolTips/enabled")) m_pToolTipsCheckBox->setChecked(val("ToolTips/enabled").toBool());

    m_pProgressBarComboBox->SetCurrentIndex(
        has("ProgressBar/m_pProgressBarComboBox") ? val("ProgressBar/m_pProgressBarComboBox").toInt() : 3, true);

    if (has("automatics/m_pAutoFirstImageComboBox"))
        m_pAutoFirstImageComboBox->setCurrentIndex(val("automatics/m_pAutoFirstImageComboBox").toInt());
    if (has("automatics/m_pAutoSafeBoxCheckBox"))
        m_pAutoSafeBoxCheckBox->setChecked(val("automatics/m_pAutoSafeBoxCheckBox").toBool());
    m_pAutoInfoBoxCheckBox->setChecked(!has("automatics/m_pAutoInfoBoxCheckBox") ||
                                       val("automatics/m_pAutoInfoBoxCheckBox").toBool());
    const struct
    {
        const char* m_pKey;
        QCheckBox* m_pBox;
    } kAuto[] = {
        {"automatics/m_pAutoUndoRAWCheckBox", m_pAutoUndoRAWCheckBox},
        {"automatics/m_pAutoUndoHDRpaintCheckBox", m_pAutoUndoHDRpaintCheckBox},
        {"automatics/m_pAutoUndoStencilCheckBox", m_pAutoUndoStencilCheckBox},
        {"automatics/m_pAutoUndoSelectivePaintCheckBox", m_pAutoUndoSelectivePaintCheckBox},
        {"automatics/m_pAutoUndoColorModuleCheckBox", m_pAutoUndoColorModuleCheckBox},
        {"automatics/m_pAutoRawDevOnImportCheckBox", m_pAutoRawDevOnImportCheckBox},
        {"automatics/m_pVideoSettingsResetCheckBox", m_pVideoSettingsResetCheckBox},
        {"automatics/m_pVideoTimelineReducedCheckBox", m_pVideoTimelineReducedCheckBox},
    };
    for (const auto& a : kAuto)
        if (has(a.m_pKey)) a.m_pBox->setChecked(val(a.m_pKey).toBool());
    StoreMirrors();
}

QString HDROptionsWindow::GetDefaultPath(int iIndex) const
{
    if (iIndex < 0 || iIndex >= kPathCount) return QString();
    const QString strPath = m_pPathLineEdit[iIndex]->text();
    if (strPath.isEmpty()) return strPath;
    return QDir(strPath).exists() ? strPath : QDir::currentPath();
}

QString HDROptionsWindow::GetExportPrefix() const { return m_pExportPrefixLineEdit->text(); }
QString HDROptionsWindow::GetExportSuffix() const { return m_pExportSuffixLineEdit->text(); }

int HDROptionsWindow::GetMaxUndoLevels() const
{
    static const int kLevels[] = {1, 5, 10, 20, 50, 134217727};
    const int i = m_pUndoMaxAmount->currentIndex();
    return (i >= 0 && i < 6) ? kLevels[i] : 1;
}

namespace {
bool Checked(const QCheckBox* p) { return p && p->isChecked(); }
}  // namespace

bool HDROptionsWindow::IsAutoSafeBox() const { return Checked(m_pAutoSafeBoxCheckBox); }
bool HDROptionsWindow::IsAutoInfoBox() const { return Checked(m_pAutoInfoBoxCheckBox); }
bool HDROptionsWindow::IsAutoUndoRAW() const { return Checked(m_pAutoUndoRAWCheckBox); }
bool HDROptionsWindow::IsAutoUndoStencil() const { return Checked(m_pAutoUndoStencilCheckBox); }
bool HDROptionsWindow::IsAutoRawDevOnImport() const { return Checked(m_pAutoRawDevOnImportCheckBox); }
bool HDROptionsWindow::IsToolTipsShown() const { return Checked(m_pToolTipsCheckBox); }
bool HDROptionsWindow::IsGammaView() const { return Checked(m_pGammaViewCheckBox); }
bool HDROptionsWindow::IsExportOriginalPath() const { return Checked(m_pExportOriginalPathCheckBox); }
bool HDROptionsWindow::IsVideoSettingsReset() const { return Checked(m_pVideoSettingsResetCheckBox); }
bool HDROptionsWindow::IsVideoTimelineReduced() const { return Checked(m_pVideoTimelineReducedCheckBox); }

int HDROptionsWindow::GetExportFormat() const
{
    return m_pExportFormatComboBox ? m_pExportFormatComboBox->currentIndex() : 0;
}

double HDROptionsWindow::GetUndoSafety() const { return m_pUndoSafetySpinBox ? m_pUndoSafetySpinBox->value() : 0.0; }

double HDROptionsWindow::GetGamma(double fFallback) const
{
    return m_pGammaSpinBox ? m_pGammaSpinBox->value() : fFallback;
}

void HDROptionsWindow::SelectCurrentLanguage()
{
    const QString strLocale = CRuntimeState::instance()->m_strLocale;
    for (int i = 0; i < m_pLanguageComboBox->count(); ++i) {
        if (m_pLanguageComboBox->itemData(i).toString() == strLocale) {
            m_pLanguageComboBox->setCurrentIndex(i);
            return;
        }
    }
}
