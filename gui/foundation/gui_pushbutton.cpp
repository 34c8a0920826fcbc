#include "gui/foundation/gui_pushbutton.h"

#include <QAbstractButton>
#include <QContextMenuEvent>
#include <QPainter>
#include <QStyleOptionButton>
#include <QToolTip>
#include <QWheelEvent>
#include <iostream>

#include "gui/foundation/gui_widgethooks.h"
#include "gui/foundation/hdrmainwindowbase.h"
#include "gui/foundation/helper.h"

namespace GUI {

// ------------------------------------------------------------- CPushButton

CPushButton::CPushButton(QWidget* pParent, bool bWheelWhenDisabled)
    : QPushButton(pParent), m_bWheelWhenDisabled(bWheelWhenDisabled)
{
    setDefault(false);
    setAutoDefault(false);
}

CPushButton::CPushButton(QString strText, QWidget* pParent, bool bWheelWhenDisabled)
    : QPushButton(strText, pParent), m_bWheelWhenDisabled(bWheelWhenDisabled)
{
    setDefault(false);
    setAutoDefault(false);
}

void CPushButton::SetIcons(QIcon icon, QIcon iconDisabled)
{
    m_Icon = icon;
    m_IconDisabled = iconDisabled;
    m_iState = INT_MIN;
}

void CPushButton::SetMarked(bool bMarked)
{
    QString strSheet;
    if (bMarked) strSheet = QString("QPushButton { border: 2px solid COLOR_TAG; }").replace("COLOR_TAG", m_MarkColor.name());
    if (strSheet != styleSheet()) setStyleSheet(strSheet);
}

void CPushButton::UpdateIcon()
{
    if (m_Icon.isNull()) return;
    setIcon((!isEnabled() && !m_IconDisabled.isNull()) ? m_IconDisabled : m_Icon);
}

void CPushButton::AdjustText()
{
    if (!m_bAdjustText || text().isEmpty() || icon().isNull()) return;
    if (!text().startsWith(m_strTextPrefix, Qt::CaseSensitive)) {
        std::cout << "GUI::CPushButton::AdjustText -> Leading spaces added." << std::endl;
        setText(m_strTextPrefix + text().trimmed());
    }
}

bool CPushButton::event(QEvent* e)
{
    switch (e->type()) {
    case QEvent::Show:
    case QEvent::EnabledChange:
        UpdateIcon();
        AdjustText();
        break;
    case QEvent::Wheel:
        if (m_bWheelWhenDisabled && !isEnabled()) {
            wheelEvent(static_cast<QWheelEvent*>(e));
            return true;
        }
        break;
    case QEvent::ToolTip:
        if (!m_bToolTips) {
            if (QToolTip::isVisible()) QToolTip::hideText();
            e->accept();
            return true;
        }
        break;
    case QEvent::HoverEnter:
        if (isEnabled()) emit SigEnter();
        break;
    case QEvent::HoverLeave:
        if (isEnabled()) emit SigLeave();
        break;
    default:
        break;
    }
    return QPushButton::event(e);
}

// ------------------------------------------------------ COpacityPushButton

COpacityPushButton::COpacityPushButton(QWidget* pParent) : COpacityBase<QPushButton>(pParent) {}

void COpacityPushButton::paintEvent(QPaintEvent*)
{
    QStyleOptionButton option;
    initStyleOption(&option);
    QPainter painter(this);
    painter.setOpacity(m_fOpacity);
    style()->drawControl(QStyle::CE_PushButton, &option, &painter, this);
}

// -------------------------------------------------- CContextMenuPushButton

CContextMenuPushButton::CContextMenuPushButton(QWidget* pParent) : QPushButton(pParent) {}

void CContextMenuPushButton::contextMenuEvent(QContextMenuEvent* e)
{
    if (isEnabled() && m_iId != -1 && (!m_bOnlyWhenChecked || isChecked()))
        emit SigContextMenu(m_iId, e->globalPos());
    QWidget::contextMenuEvent(e);
}

// ---------------------------------------------------------- hide capsules

void HideCapsuleLogIndexOutOfRange()
{
    std::cout << "GUI::CHideCapsuleBase::GetObject() -> Index out of range!" << std::endl;
}

CPushButtonHideCapsule::CPushButtonHideCapsule(QWidget* pParent) : CHideCapsuleBase<QPushButton>(pParent) {}

void CPushButtonHideCapsule::SetItemEnabled(int iIndex, bool bEnabled)
{
    if (Helper::IsValidIndex(iIndex, uint(m_vecObjects.size()))) m_vecObjects[iIndex]->setEnabled(bEnabled);
}

bool CPushButtonHideCapsule::IsItemEnabled(int iIndex)
{
    return Helper::IsValidIndex(iIndex, uint(m_vecObjects.size())) && m_vecObjects[iIndex]->isEnabled();
}

// ------------------------------------------------------------ CScrollArea

CScrollArea::CScrollArea(QWidget* pParent, bool bBordered) : QScrollArea(pParent), m_bBordered(bBordered) {}

void CScrollArea::showEvent(QShowEvent* e)
{
    if (m_bBordered)
        setStyleSheet(GUI::PrepareStyleSheet("QScrollArea { border: 1px solid; border-color: #STYLE_BORDERCOLOR; }"));
    QWidget::showEvent(e);
}

// ---------------------------------------------------- CGlobalSectionFrame

CGlobalSectionFrame::CGlobalSectionFrame(QWidget* pParent) : QFrame(pParent, Qt::WindowFlags())
{
    setObjectName("GlobalFrame");
}

CLocalSectionFrame::CLocalSectionFrame(QWidget* pParent) : QFrame(pParent, Qt::WindowFlags())
{
}

// ------------------------------------------------------- free functions

void UpdateButtonStyle(QPushButton* pButton)
{
    if (!pButton) return;
    if (pButton->isCheckable())
        Hooks::ApplyCheckableButtonStyle(pButton);
    else
        Hooks::ApplyGreenButtonStyle(pButton);
}

bool SetButtonChecked(QAbstractButton* pButton, bool bChecked, bool bBlockSignals)
{
    if (!pButton) return false;
    pButton->blockSignals(bBlockSignals);
    pButton->setChecked(bChecked);
    return pButton->blockSignals(false);
}

void SetWidgetEnabled(QWidget* pWidget, bool bEnabled)
{
    if (pWidget) pWidget->setEnabled(bEnabled);
}

}  // namespace GUI
