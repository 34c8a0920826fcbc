#include "gui/foundation/gui_combobox.h"

#include <QAbstractItemView>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QStandardItemModel>
#include <QWheelEvent>
#include <iostream>

#include "gui/foundation/gui_paint.h"
#include "gui/foundation/hdrmainwindowbase.h"
#include "gui/foundation/helper.h"

namespace GUI {

CComboBox::CComboBox(QWidget* pParent, bool bEmitIndexChanged) : QComboBox(pParent)
{
    setFocusPolicy(Qt::StrongFocus);
    setFixedHeight(GUI::ScaleToScreen(24, 1.25f));
    view()->viewport()->installEventFilter(this);
    view()->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(view(), &QAbstractItemView::customContextMenuRequested, this, &CComboBox::OnContextMenu);
    m_bEmitIndexChanged = bEmitIndexChanged;
    if (bEmitIndexChanged)
        connect(this, &QComboBox::currentIndexChanged, this, &CComboBox::OnCurrentIndexChanged);
}

void CComboBox::SetCurrentIndex(int iIndex, bool bBlockSignals)
{
    if (!Helper::IsValidIndex(iIndex, uint(count()))) return;
    const bool bWasBlocked = signalsBlocked();
    if (bWasBlocked != bBlockSignals) blockSignals(bBlockSignals);
    setCurrentIndex(iIndex);
    blockSignals(bWasBlocked);
}

void CComboBox::SetItemSelectable(int iIndex, bool bSelectable)
{
    if (!Helper::IsValidIndex(iIndex, uint(count()))) return;
    auto* pModel = qobject_cast<QStandardItemModel*>(model());
    if (!pModel) return;
    QStandardItem* pItem = pModel->item(iIndex, modelColumn());
    if (!pItem || pItem->isSelectable() == bSelectable) return;
    pItem->setSelectable(bSelectable);
    UpdateItemFonts();
    repaint();
}

void CComboBox::UpdateItemFonts()
{
    auto* pModel = qobject_cast<QStandardItemModel*>(model());
    if (!pModel) return;
    QFont italic = font();
    italic.setStyle(QFont::StyleItalic);
    for (int i = 0; i < count(); ++i) {
        QStandardItem* pItem = pModel->item(i, modelColumn());
        if (!pItem) continue;
        setItemData(i, pItem->isSelectable() ? QVariant() : QVariant(italic), Qt::FontRole);
    }
}

void CComboBox::UpdateItemColors()
{
    bool bOk = false;
    const uint uiRgb = GUI::PrepareStyleSheet("STYLE_SELECTCOLOR").toUInt(&bOk, 16);
    const int iCurrent = currentIndex();
    for (int i = 0; i < count(); ++i) {
        if (i == iCurrent && bOk)
            setItemData(i, QColor::fromRgb(QRgb(uiRgb)), Qt::ForegroundRole);
        else
            setItemData(i, QVariant(), Qt::ForegroundRole);
    }
}

void CComboBox::OnCurrentIndexChanged(int) { UpdateItemColors(); }

void CComboBox::OnContextMenu(const QPoint& pos)
{
    const int iRow = view()->indexAt(pos).row();
    if (!Helper::IsValidIndex(iRow, uint(count()))) return;
    std::cout << "GUI::CComboBox::OnContextMenu() -> Index: " << iRow << std::endl;
    emit SigContextMenu(iRow, view()->mapToGlobal(pos));
}

void CComboBox::showPopup()
{
    m_bPopupShown = true;
    if (Helper::IsValidIndex(currentIndex(), uint(count()))) emit highlighted(currentIndex());
    QComboBox::showPopup();
}

void CComboBox::hidePopup()
{
    if (m_bPopupShown) emit SigListClosed();
    m_bPopupShown = false;
    QComboBox::hidePopup();
}

void CComboBox::showEvent(QShowEvent* e)
{
    if (m_bMinimumWidthFromHint) {
        const QSize hint = minimumSizeHint();
        if (hint.width() >= 0 && hint.height() >= 0) setMinimumWidth(hint.width() + 10);
    }
    QComboBox::showEvent(e);
}

void CComboBox::wheelEvent(QWheelEvent* e)
{
    if (hasFocus()) {
        std::cout << "GUI::CComboBox::wheelEvent -> Proceed." << std::endl;
        QComboBox::wheelEvent(e);
    } else {
        std::cout << "GUI::CComboBox::wheelEvent -> Ignored." << std::endl;
        e->ignore();
    }
}

bool CComboBox::eventFilter(QObject* pObject, QEvent* e)
{
    if (e->type() == QEvent::MouseButtonRelease) {
        std::cout << "GUI::CComboBox::eventFilter() -> MouseButtonRelease." << std::endl;
        const auto* m = static_cast<QMouseEvent*>(e);
        if (m->button() == Qt::RightButton) {
            // The right button only asks for the context menu.
            std::cout << "GUI::CComboBox::eventFilter() -> RightButton." << std::endl;
            return true;
        }
        if (m->button() == Qt::LeftButton) std::cout << "GUI::CComboBox::eventFilter() -> LeftButton." << std::endl;
    }
    return QComboBox::eventFilter(pObject, e);
}

bool CComboBox::IsBlockedArrowKey(QKeyEvent* e) const
{
    return !m_bArrowKeys && (e->key() == Qt::Key_Up || e->key() == Qt::Key_Down);
}

void CComboBox::keyPressEvent(QKeyEvent* e)
{
    if (IsBlockedArrowKey(e)) {
        std::cout << "GUI::CComboBox::CheckKeyEvent() -> Qt::Key_Down or Qt::Key_Up not passed to parent."
                  << std::endl;
        e->accept();
        return;
    }
    QComboBox::keyPressEvent(e);
}

void CComboBox::keyReleaseEvent(QKeyEvent* e)
{
    if (IsBlockedArrowKey(e)) {
        std::cout << "GUI::CComboBox::CheckKeyEvent() -> Qt::Key_Down or Qt::Key_Up not passed to parent."
                  << std::endl;
        e->accept();
        return;
    }
    QComboBox::keyReleaseEvent(e);
}

}  // namespace GUI
