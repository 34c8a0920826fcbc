#pragma once
// The operator stack list of the post-processing dock: one checkable row per
// operator of the edited stack, with a context menu that switches rows and
// groups of rows on and off and resets a row. The list only turns menu
// choices into signals; the dock acts on them.
#include <QListWidget>
#include <QVector>

class QAction;
class QMenu;

class _QListWidget : public QListWidget
{
    Q_OBJECT
public:
    explicit _QListWidget(QWidget* pParent);

    // The items in row order.
    QVector<QListWidgetItem*> GetItems() const;
    // Compares the rows with a snapshot taken before a change, records the
    // order table and emits orderChanged() when the order changed.
    void CheckItemOrder(const QVector<QListWidgetItem*>& items);
    // For every current row, the row its item had before the last change.
    static const QVector<int>& GetItemOrder();

    // Fills the context menu for the item under the mouse (may be null).
    void FillContextMenu(QMenu* pMenu, QListWidgetItem* pItem);

    QAction* m_pActivateAct = nullptr;
    QAction* m_pDeactivateAct = nullptr;
    QAction* m_pFilterAllActivateAct = nullptr;
    QAction* m_pFilterAllToggleAct = nullptr;
    QAction* m_pFilterAllSingleAct = nullptr;
    QAction* m_pFilterAllDeactivateAct = nullptr;
    QAction* m_pCopyAct = nullptr;
    QAction* m_pResetAct = nullptr;
    QAction* m_pTopAct = nullptr;
    QAction* m_pBottomAct = nullptr;
    QAction* m_pRemoveAct = nullptr;
    QAction* m_pRemoveAllAct = nullptr;
    QListWidgetItem* m_pContextItem = nullptr;

signals:
    void orderChanged();
    void contextFilterAllActivate();
    void contextFilterAllToggle();
    void contextFilterAllSingle();
    void contextFilterAllDeactivate();
    void itemContextCopyClicked(QListWidgetItem* pItem);
    void itemContextResetClicked(QListWidgetItem* pItem);
    void itemContextRemoveClicked(QListWidgetItem* pItem);
    void itemContextRemoveAllClicked();

public slots:
    void contextClick();

protected:
    void contextMenuEvent(QContextMenuEvent* e) override;
    void dropEvent(QDropEvent* e) override;

private:
    QAction* MakeAction(const char* pszText, const char* pszIcon);
    void MoveContextItem(bool bToTop);
};
