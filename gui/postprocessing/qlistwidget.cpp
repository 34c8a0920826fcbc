#include "gui/postprocessing/qlistwidget.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QMenu>

#include "gui/foundation/icontheme.h"

namespace {
// Shared by all stack lists; read by the dock when orderChanged() arrives.
QVector<int> g_aItemOrder;
}  // namespace

_QListWidget::_QListWidget(QWidget* pParent) : QListWidget(pParent)
{
    m_pActivateAct = MakeAction("aktivieren", "KontextMenuInactive");
    m_pDeactivateAct = MakeAction("deaktivieren", "KontextMenuActive");
    m_pFilterAllActivateAct = MakeAction("m_pFilterAllActivateAct", "StacklistAllActive");
    m_pFilterAllToggleAct = MakeAction("m_pFilterAllToggleAct", "StacklistUptothis");
    m_pFilterAllSingleAct = MakeAction("m_pFilterAllSingleAct", "StacklistOnlythis");
    m_pFilterAllDeactivateAct = MakeAction("m_pFilterAllDeactivateAct", "StacklistAllInActive");
    m_pCopyAct = MakeAction("kopieren", "KontextMenuDuplicate");
    m_pResetAct = MakeAction("zurücksetzen", "KontextMenuToDefault");
    m_pTopAct = MakeAction("zum Listenanfang", "KontextMenuTop");
    m_pBottomAct = MakeAction("zum Listenende", "KontextMenuBottom");
    m_pRemoveAct = MakeAction("entfernen", "KontextMenuDelete");
    m_pRemoveAllAct = MakeAction("alle entfernen", "KontextMenuDeleteAll");
}

QAction* _QListWidget::MakeAction(const char* pszText, const char* pszIcon)
{
    auto* pAct = new QAction(GUI::ThemeIcon(QString::fromLatin1(pszIcon)), tr(pszText), this);
    connect(pAct, &QAction::triggered, this, &_QListWidget::contextClick);
    return pAct;
}

QVector<QListWidgetItem*> _QListWidget::GetItems() const
{
    QVector<QListWidgetItem*> items;
    items.reserve(count());
    for (int i = 0; i < count(); ++i) items.push_back(item(i));
    return items;
}

const QVector<int>& _QListWidget::GetItemOrder() { return g_aItemOrder; }

void _QListWidget::CheckItemOrder(const QVector<QListWidgetItem*>& items)
{
    bool bChanged = items.size() != count();
    for (int k = 0; !bChanged && k < count(); ++k) bChanged = item(k) != items[k];
    g_aItemOrder.clear();
    for (int k = 0; k < count(); ++k) {
        const int j = items.indexOf(item(k));
        if (j >= 0) g_aItemOrder.push_back(j);
    }
    if (bChanged) emit orderChanged();
}

void _QListWidget::FillContextMenu(QMenu* pMenu, QListWidgetItem* pItem)
{
    if (pItem) {
        pMenu->addAction(pItem->checkState() == Qt::Checked ? m_pDeactivateAct : m_pActivateAct);
        pMenu->addSeparator();
    }
    pMenu->addAction(m_pFilterAllActivateAct);
    if (pItem) {
        pMenu->addAction(m_pFilterAllToggleAct);
        pMenu->addAction(m_pFilterAllSingleAct);
    }
    pMenu->addAction(m_pFilterAllDeactivateAct);
    if (pItem) {
        pMenu->addSeparator();
        pMenu->addAction(m_pResetAct);
    } else {
        pMenu->addSeparator();
    }
}

void _QListWidget::contextMenuEvent(QContextMenuEvent* e)
{
    m_pContextItem = itemAt(e->pos());
    QMenu menu(this);
    FillContextMenu(&menu, m_pContextItem);
    menu.exec(e->globalPos());
    QListWidget::contextMenuEvent(e);
}

void _QListWidget::dropEvent(QDropEvent* e)
{
    const QVector<QListWidgetItem*> items = GetItems();
    QListWidget::dropEvent(e);
    CheckItemOrder(items);
}

void _QListWidget::MoveContextItem(bool bToTop)
{
    const int row = m_pContextItem ? QListWidget::row(m_pContextItem) : -1;
    if (row < 0) return;
    const QVector<QListWidgetItem*> items = GetItems();
    const bool bWasBlocked = blockSignals(true);
    QListWidgetItem* pItem = takeItem(row);
    insertItem(bToTop ? 0 : count(), pItem);
    setCurrentRow(bToTop ? 0 : count() - 1);
    m_pContextItem = pItem;
    blockSignals(bWasBlocked);
    CheckItemOrder(items);
}

void _QListWidget::contextClick()
{
    QObject* s = sender();
    // Entry actions need the entry the menu was opened on; without one they
    // do nothing.
    const bool bItem = m_pContextItem && row(m_pContextItem) >= 0;
    if (s == m_pActivateAct) {
        if (bItem) m_pContextItem->setCheckState(Qt::Checked);
    } else if (s == m_pDeactivateAct) {
        if (bItem) m_pContextItem->setCheckState(Qt::Unchecked);
    } else if (s == m_pFilterAllActivateAct) {
        emit contextFilterAllActivate();
    } else if (s == m_pFilterAllToggleAct) {
        emit contextFilterAllToggle();
    } else if (s == m_pFilterAllSingleAct) {
        emit contextFilterAllSingle();
    } else if (s == m_pFilterAllDeactivateAct) {
        emit contextFilterAllDeactivate();
    } else if (s == m_pCopyAct) {
        if (bItem) emit itemContextCopyClicked(m_pContextItem);
    } else if (s == m_pResetAct) {
        if (bItem) emit itemContextResetClicked(m_pContextItem);
    } else if (s == m_pTopAct) {
        if (bItem) MoveContextItem(true);
    } else if (s == m_pBottomAct) {
        if (bItem) MoveContextItem(false);
    } else if (s == m_pRemoveAct) {
        if (bItem) emit itemContextRemoveClicked(m_pContextItem);
    } else if (s == m_pRemoveAllAct) {
        emit itemContextRemoveAllClicked();
    }
}
