// The stack the dock edits: rows and their check states, selection, reset,
// order, the stack buttons, the category filter of the post-processing list
// and the list headers.
#include <QCoreApplication>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QListWidget>
#include <QStackedWidget>
#include <QPushButton>

#include <algorithm>
#include <cmath>

#include "engine/chain/mp_postprocessing.h"
#include "engine/dispatch/mp_startup.h"
#include "engine/mp_values.h"
#include "gui/foundation/collapsible.h"
#include "gui/foundation/dialog.h"
#include "gui/foundation/gui_combobox.h"
#include "gui/foundation/hdrslider.h"
#include "gui/postprocessing/operatorlists.h"
#include "gui/postprocessing/postprocessingdocks.h"
#include "gui/postprocessing/qlistwidget.h"
#include "gui/widgets/positionpicker.h"

namespace {
using Dock = HDRPostProcessingDockWidget;

int ScreenClass()
{
    const int w = MP_UI_GetScreenWidth();
    return int(w >= 2560) + int(w >= 3840);
}
}  // namespace

int Dock::PageOfRow(int iRow) const
{
    if (!m_pStackList || iRow < 0 || iRow >= m_pStackList->count()) return -1;
    const int i = FindOperatorIndex(m_pStackList->item(iRow)->data(Qt::UserRole).toUInt());
    return i >= 0 && i < m_pParameterPages->count() && size_t(i) < m_vecPages.size() ? i : -1;
}

void Dock::RememberCheckStates()
{
    m_vecCheckStates.resize(m_pStackList->count());
    for (int i = 0; i < m_pStackList->count(); ++i)
        m_vecCheckStates[i] = m_pStackList->item(i)->checkState() == Qt::Checked;
}

void Dock::SetPostProcessing(CPostProcessing* pStack)
{
    setWindowTitle(tr("Expertenmodus") + QStringLiteral(": ") + (pStack ? pStack->getName() : QString()));
    SetActive(false);
    m_pPostProcessing = pStack;
    if (!pStack) {
        ClearOperatorStack();
        return;
    }
    // The grey conversion and film type travel with the stack.
    pStack->setGreyScaleColor(m_pGreyScaleColorSlider->GetValueRelative());
    pStack->setGreyScaleIntensity(m_pGreyScaleIntensitySlider->GetValueRelative());
    pStack->setFilmType(GetFilmTypeNumber());

    std::vector<SPPOperator>& ops = pStack->Operators();
    {
        const QSignalBlocker block(m_pStackList);
        m_pStackList->clear();
    }
    for (size_t i = 0; i < ops.size(); ++i) {
        const bool bLast = i + 1 == ops.size();
        const int iOp = FindOperatorIndex(ops[i].uiHash);
        if (iOp >= 0) {
            addOperator(m_vecOperatorItems[iOp], bLast);
        } else {
            // A kernel no page knows keeps its own name and parameters.
            QListWidgetItem item(ops[i].Label.isEmpty() ? ops[i].Kernel : ops[i].Label);
            item.setData(Qt::UserRole, ops[i].uiHash);
            addOperator(&item, bLast);
        }
    }
    {
        const QSignalBlocker block(m_pStackList);
        for (int i = 0; i < m_pStackList->count() && size_t(i) < ops.size(); ++i) {
            if (FindOperatorIndex(ops[size_t(i)].uiHash) >= 0) ops[size_t(i)].Label = m_pStackList->item(i)->text();
            if (!ops[size_t(i)].bActive) m_pStackList->item(i)->setCheckState(Qt::Unchecked);
        }
    }
    if (m_vecPages.empty()) {
        const QSignalBlocker block(m_pStackList);
        m_pStackList->setCurrentRow(0);
        RememberCheckStates();
        updateListHeader();
        return;
    }
    for (const auto& page : m_vecPages)
        for (const auto* list : {&page->positionPickers, &page->linePickers, &page->splinePickers, &page->geometryPickers})
            for (HDRPositionPicker* p : *list)
                if (p) {
                    p->UpdateSize();
                    p->SetPostProcessing(pStack);
                }
    selectOperator(0);
    if (m_pStackList->count() == 0) RememberCheckStates();
    UpdateStackItemIcons();
    updateListHeader();
}

QListWidgetItem* Dock::addOperator(QListWidgetItem* pItem, bool bSelect)
{
    if (!pItem) return nullptr;
    auto* pRow = new QListWidgetItem(*pItem);
    pRow->setFlags(pRow->flags() | Qt::ItemIsUserCheckable);
    pRow->setCheckState(Qt::Checked);
    {
        const QSignalBlocker block(m_pStackList);
        m_pStackList->addItem(pRow);
    }
    if (bSelect) {
        selectOperator(m_pStackList->count() - 1);
        if (m_pExpertButton && m_pExpertButton->isChecked()) m_pParameterPages->setVisible(m_pStackList->count() > 0);
    }
    UpdateStackItemIcons();
    return pRow;
}

void Dock::removeAllOperators()
{
    if (!GUI::SecurityQuery(this, tr("Alle Operatoren entfernen"),
                            tr("Sollen alle Operatoren aus der Liste entfernt werden?"), tr("Ja"), tr("Nein"), true,
                            true))
        return;
    ClearOperatorStack();
}

void Dock::ClearOperatorStack()
{
    for (int i = m_pStackList->count() - 1; i >= 0; --i) {
        {
            const QSignalBlocker block(m_pStackList);
            delete m_pStackList->takeItem(i);
        }
        if (m_pPostProcessing && size_t(i) < m_pPostProcessing->Operators().size())
            m_pPostProcessing->Operators().erase(m_pPostProcessing->Operators().begin() + i);
        if (m_pExpertButton && m_pExpertButton->isChecked()) m_pParameterPages->setVisible(m_pStackList->count() > 0);
    }
    if (m_pExpertButton && m_pExpertButton->isChecked() && m_pStackList->count() == 0) m_pParameterPages->hide();
    RequestRecalculation(true, false);
    RememberCheckStates();
    updateListHeader();
}

void Dock::resetOperator(QListWidgetItem* pItem)
{
    if (!pItem || !m_pPostProcessing) return;
    const int iRow = m_pStackList->row(pItem);
    std::vector<SPPOperator>& ops = m_pPostProcessing->Operators();
    if (iRow < 0 || size_t(iRow) >= ops.size()) return;
    const int iPage = PageOfRow(iRow);
    if (iPage >= 0) {
        ResetParameterValues(iPage, ops[size_t(iRow)]);
        if (pItem->checkState() == Qt::Checked) RequestRecalculation(true, false);
    }
    UpdateStackItemIcons();
    updateListHeader();
}

void Dock::operatorItemChanged(QListWidgetItem* pItem)
{
    if (!pItem || !m_pPostProcessing) return;
    const int iRow = m_pStackList->row(pItem);
    std::vector<SPPOperator>& ops = m_pPostProcessing->Operators();
    if (iRow < 0 || size_t(iRow) >= ops.size()) return;
    const bool bChecked = pItem->checkState() == Qt::Checked;
    ops[size_t(iRow)].bActive = bChecked;
    if (m_vecCheckStates.size() != m_pStackList->count()) RememberCheckStates();
    if (m_vecCheckStates[iRow] != bChecked) {
        m_vecCheckStates[iRow] = bChecked;
        RequestRecalculation(true, false);
    }
    RememberCheckStates();
    updateListHeader();
}

void Dock::selectOperator(int iRow)
{
    if (iRow < 0 && sender() == m_pStackList) return;
    if (m_pStackList->count() > 0) {
        iRow = qBound(0, iRow, m_pStackList->count() - 1);
        const int iPage = PageOfRow(iRow);
        if (iPage >= 0) {
            m_pParameterPages->setCurrentIndex(iPage);
            if (m_pExpertButton && m_pExpertButton->isChecked()) m_pParameterPages->show();
        } else if (m_pExpertButton && m_pExpertButton->isChecked()) {
            m_pParameterPages->hide();
        }
        {
            const QSignalBlocker block(m_pStackList);
            m_pStackList->setCurrentRow(iRow);
        }
        if (iPage >= 0 && m_pPostProcessing && size_t(iRow) < m_pPostProcessing->Operators().size())
            ShowParameterValues(iPage, m_pPostProcessing->Operators()[size_t(iRow)]);
    } else if (m_pExpertButton && m_pExpertButton->isChecked()) {
        m_pParameterPages->hide();
    }
    RememberCheckStates();
    // The content, not the scroll area: the dock's layout alone sizes the
    // scroll area, and a scroll area shrunk to its cached hint stays empty.
    if (m_pContent) m_pContent->adjustSize();
}

void Dock::operatorOrderChanged()
{
    if (!m_pPostProcessing) return;
    std::vector<SPPOperator>& ops = m_pPostProcessing->Operators();
    const std::vector<SPPOperator> old = ops;
    const QVector<int>& order = _QListWidget::GetItemOrder();
    ops.clear();
    for (int i = 0; i < order.size(); ++i)
        if (order[i] >= 0 && size_t(order[i]) < old.size()) ops.push_back(old[size_t(order[i])]);
    RememberCheckStates();
    QListWidgetItem* pCurrent = m_pStackList->currentItem();
    if (!pCurrent || pCurrent->checkState() != Qt::Unchecked) RequestRecalculation(true, false);
}

void Dock::choosenFilterButtonClicked()
{
    QObject* s = sender();
    const int n = m_pStackList->count();
    {
        const QSignalBlocker block(m_pStackList);
        int iLast = 0;
        for (int i = 0; i < n; ++i)
            if (m_pStackList->item(i)->isSelected()) iLast = i;
        for (int i = 0; i < n; ++i) {
            QListWidgetItem* p = m_pStackList->item(i);
            bool bOn = false;
            if (s == m_pStackAllActiveButton)
                bOn = true;
            else if (s == m_pStackUpToThisButton)
                bOn = i <= iLast;
            else if (s == m_pStackOnlyThisButton)
                bOn = p->isSelected();
            else if (s != m_pStackAllInactiveButton)
                return;
            p->setCheckState(bOn ? Qt::Checked : Qt::Unchecked);
        }
    }
    RememberCheckStates();
    if (m_pPostProcessing) {
        std::vector<SPPOperator>& ops = m_pPostProcessing->Operators();
        for (int i = 0; i < n && size_t(i) < ops.size(); ++i) ops[size_t(i)].bActive = m_vecCheckStates[i];
    }
    RequestRecalculation(true, false);
    updateListHeader();
}

void Dock::filterButtonClicked()
{
    // "All" and "none" set the seven categories; Panorama keeps its state.
    QObject* s = sender();
    if (s == m_pFilterAllButton || s == m_pFilterNoneButton)
        for (QPushButton* p : {m_pFilterEnhanceButton, m_pFilterGeometryButton, m_pFilterExposureButton,
                               m_pFilterColorButton, m_pFilterSmoothButton, m_pFilterArtisticButton, m_pFilterMaskButton})
            p->setChecked(s == m_pFilterAllButton);
    updateFilterList();
}

void Dock::updateFilterList()
{
    const std::pair<int, QPushButton*> categories[] = {
        {eENHANCE, m_pFilterEnhanceButton},     {eGEOMETRY, m_pFilterGeometryButton}, {eEXPOSURE, m_pFilterExposureButton},
        {eCOLOR_OPERATOR, m_pFilterColorButton}, {eSMOOTH, m_pFilterSmoothButton},     {eARTWORK, m_pFilterArtisticButton},
        {eMASK, m_pFilterMaskButton}};
    const bool bPano = m_pFilterPanoramaButton->isChecked();
    for (int i = 0; i < m_pPostProcessList->count(); ++i) {
        QListWidgetItem* pItem = m_pPostProcessList->item(i);
        const QColor c = pItem->background().color();
        for (const auto& [iCat, pButton] : categories)
            if (c == OperatorCategoryColor(iCat)) pItem->setHidden(!pButton->isChecked());
        if (bPano) {
            const int iOp = FindOperatorIndex(pItem->data(Qt::UserRole).toUInt());
            if (iOp >= 0 && !m_vecOperators[size_t(iOp)].bPano) pItem->setHidden(true);
        }
    }
    updateListHeader();
}

void Dock::updateFilterTMList()
{
    int iShown = 0;
    for (int i = 0; i < m_pTonemappingList->count(); ++i) {
        m_pTonemappingList->item(i)->setHidden(false);
        ++iShown;
    }
    const int k = ScreenClass();
    m_pTonemappingList->setFixedHeight(std::max((18 + 5 * k) * iShown - 2, 70 + 20 * k));
    updateListHeader();
}

void Dock::updateListHeader()
{
    auto counts = [](QListWidget* pList) {
        int iHidden = 0;
        for (int i = 0; i < pList->count(); ++i) iHidden += pList->item(i)->isHidden() ? 1 : 0;
        return QStringLiteral(" (%1/%2)").arg(pList->count() - iHidden).arg(pList->count());
    };
    if (m_pTonemappingGroupBox && m_pTonemappingList)
        m_pTonemappingGroupBox->SetTitle(tr("Tonemapping") + counts(m_pTonemappingList));
    if (m_pPostProcessGroupBox && m_pPostProcessList)
        m_pPostProcessGroupBox->SetTitle(tr("Post-Processing Filter") + counts(m_pPostProcessList));
    if (!m_pStackList) return;
    int iChecked = 0;
    for (int i = 0; i < m_pStackList->count(); ++i) iChecked += m_pStackList->item(i)->checkState() == Qt::Checked ? 1 : 0;
    if (m_pChosenFilterGroupBox)
        m_pChosenFilterGroupBox->setTitle(
            tr("gewählte Filter") + QStringLiteral(" (%1/%2)").arg(iChecked).arg(m_pStackList->count()));
    const int k = ScreenClass();
    const float fRow = 17.9f + 5.0f * float(k);
    const int iRows = std::max(1, std::min(m_pStackList->count() + 1, m_iStackListRows));
    m_pStackList->setFixedHeight(int(fRow * float(iRows)) + 2);
}

void Dock::listItemEntered(QListWidgetItem* pItem)
{
    auto* pList = qobject_cast<QListWidget*>(sender());
    if (!pItem || !pList) return;
    const int iOp = FindOperatorIndex(pItem->data(Qt::UserRole).toUInt());
    // The key holds the untranslated name, the same in every language.
    const QString strName = iOp >= 0 ? m_vecOperatorItems[iOp]->data(Qt::UserRole + 2).toString() : pItem->text();
    const QByteArray key = (QStringLiteral("tooltip ") + strName).toUtf8();
    pList->setToolTip(QStringLiteral("<H4><p>") + QCoreApplication::translate("PPOperators.xml", key.constData()) +
                      QStringLiteral("</p></H4><p></p>"));
}

void Dock::removeFilterButtonMargins()
{
    if (!m_pFilterButtonLayout) return;
    m_pFilterButtonLayout->setSpacing(0);
    m_pFilterButtonLayout->setContentsMargins(0, 0, 0, 0);
}
