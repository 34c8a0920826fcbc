// The parameter controls of the operator pages: showing an operator's values,
// resetting them, writing a control's change back, and the layer icons of the
// stack rows.
#include <QCoreApplication>
#include <QDoubleSpinBox>
#include <QListWidget>
#include <QPushButton>

#include <cmath>
#include <cstdio>

#include "engine/chain/mp_postprocessing.h"
#include "engine/mp_values.h"
#include "gui/foundation/gui_combobox.h"
#include "gui/foundation/gui_slider.h"
#include "gui/foundation/hdrslider.h"
#include "gui/foundation/icontheme.h"
#include "gui/postprocessing/postprocessingdocks.h"
#include "gui/postprocessing/qlistwidget.h"
#include "gui/widgets/positionpicker.h"
#include "gui/tools/toolwindows.h"

namespace {
using Dock = HDRPostProcessingDockWidget;

// Picker kinds in parameter order, with the points that make up the value
// a user sees.
struct SPickerKind
{
    int32_t eType;
    QVarLengthArray<HDRPositionPicker*, 256> SPPOperatorPage::*list;
    int iCompared;  // leading values compared for a change
};
const SPickerKind kPickerKinds[] = {{ePOS, &SPPOperatorPage::positionPickers, 2},
                                    {eLINE, &SPPOperatorPage::linePickers, 4},
                                    {eSPLINE, &SPPOperatorPage::splinePickers, 12},
                                    {eCOLOR, &SPPOperatorPage::colorPickers, 5}};

void ShowPicker(HDRPositionPicker* p, int32_t eType, const float* v)
{
    switch (eType) {
    case ePOS: p->SetPosition(v[0], v[1], 0); break;
    case eLINE:
        p->SetPosition(v[0], v[1], 0);
        p->SetPosition(v[2], v[3], 1);
        break;
    case eSPLINE:
        for (int i = 0; i < 6; ++i) p->SetPosition(v[2 * i], v[2 * i + 1], i);
        p->SelectMatchingCurvePreset();
        break;
    case eCOLOR: p->SetColorF(v[2], v[3], v[4]); break;
    case eGEO:
        for (int i = 0; i < 128; ++i) p->SetPosition(v[2 * i], v[2 * i + 1], i);
        break;
    default: break;
    }
    p->UpdateDisplay();
    p->update();
}

void ShowLayer(GUI::CComboBox* pCombo, GUI::CDoubleSpinBox* pSpin, const float* v)
{
    if (pCombo) {
        const QSignalBlocker block(pCombo);
        const int iMethod = int(std::trunc(v[0]));
        for (int r = 0; r < pCombo->count(); ++r) {
            pCombo->setCurrentIndex(r);
            if (pCombo->itemData(r).toInt() == iMethod && !pCombo->itemText(r).isEmpty()) break;
        }
    }
    if (pSpin) {
        const QSignalBlocker block(pSpin);
        pSpin->setValue(double(v[1]));
    }
}

template <typename T>
T* At(const QVarLengthArray<T*, 256>& list, int i)
{
    return i >= 0 && i < list.size() ? list[i] : nullptr;
}
}  // namespace

void Dock::ShowParameterValues(int iPage, const SPPOperator& op)
{
    if (iPage < 0 || size_t(iPage) >= m_vecPages.size()) return;
    const SPPOperatorPage& page = *m_vecPages[size_t(iPage)];
    int aCounter[7] = {};
    for (const SPPParameter& par : op.Parameters) {
        if (par.eType < 0 || par.eType > 6) continue;
        const int k = aCounter[par.eType]++;
        switch (par.eType) {
        case eSLIDER:
            if (HDRSlider* s = At(page.sliders, k)) s->InitValueRelative(par.pfValues[0]);
            break;
        case eCOMBO:
            ShowLayer(At(page.layerModeComboBoxes, k), At(page.opacitySpinBoxes, k), par.pfValues);
            break;
        case eGEO:
            if (HDRPositionPicker* p = At(page.geometryPickers, k)) ShowPicker(p, eGEO, par.pfValues);
            break;
        default:
            for (const SPickerKind& kind : kPickerKinds)
                if (kind.eType == par.eType)
                    if (HDRPositionPicker* p = At(page.*kind.list, k)) ShowPicker(p, par.eType, par.pfValues);
            break;
        }
    }
}

void Dock::ResetParameterValues(int iPage, SPPOperator& op)
{
    if (iPage < 0 || size_t(iPage) >= m_vecPages.size()) return;
    const SPPOperatorPage& page = *m_vecPages[size_t(iPage)];
    int aCounter[7] = {};
    for (SPPParameter& par : op.Parameters) {
        if (par.eType < 0 || par.eType > 6) continue;
        const int k = aCounter[par.eType]++;
        switch (par.eType) {
        case eSLIDER:
            if (HDRSlider* s = At(page.sliders, k)) {
                par.pfValues[0] = s->GetDefaultValueRelative();
                s->InitValueRelative(par.pfValues[0]);
            }
            break;
        case eCOMBO: {
            GUI::CComboBox* pCombo = At(page.layerModeComboBoxes, k);
            GUI::CDoubleSpinBox* pSpin = At(page.opacitySpinBoxes, k);
            if (pCombo) {
                const QSignalBlocker block(pCombo);
                pCombo->setCurrentIndex(0);
                par.pfValues[0] = pCombo->currentData().toFloat();
            }
            if (pSpin) {
                const QSignalBlocker block(pSpin);
                pSpin->setValue(100.0);
            }
            par.pfValues[1] = 100.0f;
            break;
        }
        default: {
            HDRPositionPicker* p = nullptr;
            if (par.eType == eGEO) p = At(page.geometryPickers, k);
            for (const SPickerKind& kind : kPickerKinds)
                if (kind.eType == par.eType) p = At(page.*kind.list, k);
            if (!p) break;
            p->GetDefaultPositions(par.pfValues);
            ShowPicker(p, par.eType, par.pfValues);
            break;
        }
        }
    }
}

void Dock::parameterValueChanged()
{
    if (!m_pStackList || m_pStackList->count() == 0 || !m_pPostProcessing) return;
    const int iRow = m_pStackList->currentRow();
    const int iPage = PageOfRow(iRow);
    std::vector<SPPOperator>& ops = m_pPostProcessing->Operators();
    if (iPage < 0 || size_t(iRow) >= ops.size()) return;
    const SPPOperatorPage& page = *m_vecPages[size_t(iPage)];
    SPPOperator& op = ops[size_t(iRow)];
    QObject* s = sender();

    // Index of the sender among the page's controls in parameter order.
    int iIndex = -1, iLocal = -1;
    int32_t eKind = -1;
    int iBase = 0;
    auto look = [&](auto& list, int32_t eType) {
        if (iIndex >= 0) return;
        for (int i = 0; i < list.size(); ++i)
            if (list[i] && static_cast<QObject*>(list[i]) == s) {
                iIndex = iBase + i;
                iLocal = i;
                eKind = eType;
            }
        iBase += list.size();
    };
    look(page.sliders, eSLIDER);
    look(page.positionPickers, ePOS);
    look(page.linePickers, eLINE);
    look(page.splinePickers, eSPLINE);
    look(page.colorPickers, eCOLOR);
    if (iIndex < 0) {
        for (int i = 0; i < page.layerModeComboBoxes.size(); ++i)
            if (s == page.layerModeComboBoxes[i] || (i < page.opacitySpinBoxes.size() && s == page.opacitySpinBoxes[i])) {
                iIndex = iBase + i;
                iLocal = i;
                eKind = eCOMBO;
            }
        iBase += page.layerModeComboBoxes.size();
    }
    look(page.geometryPickers, eGEO);
    if (iIndex < 0) return;
    // A preset written for other controls may be shorter or ordered
    // differently: such a control writes nothing.
    if (size_t(iIndex) >= op.Parameters.size() || op.Parameters[size_t(iIndex)].eType != eKind) {
        std::printf("parameterValueChanged: parameter %d of %s does not fit its control\n", iIndex,
                    op.Kernel.toUtf8().constData());
        std::fflush(stdout);
        return;
    }
    SPPParameter& par = op.Parameters[size_t(iIndex)];
    const bool bChecked = m_pStackList->item(iRow)->checkState() == Qt::Checked;
    bool bChanged = false;
    if (eKind == eSLIDER) {
        const float f = static_cast<HDRSlider*>(s)->GetValueRelative();
        bChanged = std::fabs(f - par.pfValues[0]) >= 0.0002f;
        par.pfValues[0] = f;
    } else if (eKind == eCOMBO) {
        GUI::CComboBox* pCombo = At(page.layerModeComboBoxes, iLocal);
        GUI::CDoubleSpinBox* pSpin = At(page.opacitySpinBoxes, iLocal);
        const float fMethod = pCombo ? pCombo->currentData().toFloat() : par.pfValues[0];
        const float fOpacity = pSpin ? float(pSpin->value()) : par.pfValues[1];
        bChanged = std::fabs(fMethod - par.pfValues[0]) >= 0.002f || std::fabs(fOpacity - par.pfValues[1]) >= 0.001f;
        par.pfValues[0] = fMethod;
        par.pfValues[1] = fOpacity;
    } else {
        float afNew[PP_PARAMETER_VALUES] = {};
        static_cast<HDRPositionPicker*>(s)->GetPositions(afNew);
        int iCompared = 256;
        for (const SPickerKind& kind : kPickerKinds)
            if (kind.eType == eKind) iCompared = kind.iCompared;
        for (int i = 0; i < iCompared; ++i) bChanged = bChanged || afNew[i] != par.pfValues[i];
        std::copy(afNew, afNew + PP_PARAMETER_VALUES, par.pfValues);
    }
    if (bChanged && bChecked) m_pPostProcessing->m_bModified = true;
    if (eKind == eCOMBO) UpdateStackItemIcons();
    if (bChecked) emit updateCurrentPostProcessing();
}

void Dock::opactiySpinBoxValueChanged()
{
    if (MP_UI_GetCalculationActive() == 1) return;
    parameterValueChanged();
}

void Dock::UpdateStackItemIcons()
{
    if (!m_pStackList || !m_pPostProcessing) return;
    const QSignalBlocker block(m_pStackList);
    for (int i = 0; i < m_pStackList->count(); ++i)
        if (QListWidgetItem* p = m_pStackList->item(i)) SetStackItemLayerIcon(p, m_pPostProcessing->GetLayerModeChannel(i));
}

void Dock::SetStackItemLayerIcon(QListWidgetItem* pItem, int iChannel)
{
    if (!pItem) return;
    QString strIcon = QStringLiteral("Layer_xx_impossible");
    QString strStatus = tr("nicht verfügbar");
    switch (iChannel) {
    case 0:
        strIcon = QStringLiteral("Layer_00_normal");
        strStatus = tr("normal");
        break;
    case 1:
    case 2:
    case 3:
    case 4:
        strIcon = QStringLiteral("Layer_0%1_lighten").arg(iChannel);
        strStatus = tr("aktiv");
        break;
    default: break;
    }
    pItem->setIcon(GUI::ThemeIcon(strIcon));
    pItem->setData(Qt::UserRole + 1, strIcon);
    const int iOp = FindOperatorIndex(pItem->data(Qt::UserRole).toUInt());
    // The key holds the untranslated name, the same in every language.
    const QString strName = iOp >= 0 ? m_vecOperatorItems[iOp]->data(Qt::UserRole + 2).toString() : pItem->text();
    const QByteArray key = (QStringLiteral("tooltip ") + strName).toUtf8();
    pItem->setToolTip(QStringLiteral("<H4><p>") + tr("Layer Effekt: ") + strStatus + QStringLiteral("<br/><br/>") +
                      QCoreApplication::translate("PPOperators.xml", key.constData()) +
                      QStringLiteral("</p></H4><p></p>"));
}

HDRSlider* Dock::TextureButtonSlider(QObject* pButton) const
{
    const int iPage = PageOfRow(m_pStackList->currentRow());
    if (iPage < 0 || !pButton) return nullptr;
    for (QPushButton* b : m_vecPages[size_t(iPage)]->textureButtons)
        if (b == pButton) return qobject_cast<HDRSlider*>(b->property("ppSlider").value<QObject*>());
    return nullptr;
}

void Dock::textureButtonPressed()
{
    HDRSlider* pSlider = TextureButtonSlider(sender());
    if (!pSlider) return;
    if (!m_pTextureSelector) m_pTextureSelector = new CTextureSelector(this);
    const int iTexture = m_pTextureSelector->Show(pSlider);
    if (iTexture < 0) return;
    pSlider->SetValueSilent(iTexture);
    emit pSlider->valueUpdated();
}
