#pragma once
// Drop-down list of all windows: takes the wheel only while focused, reports
// context-menu requests per entry and the closing of its list, can keep the
// arrow keys from changing the selection, marks the current entry in the
// selection colour and shows unselectable entries in italics.
#include <QComboBox>
#include <QPoint>
#include <climits>

namespace GUI {

class CComboBox : public QComboBox
{
    Q_OBJECT
public:
    CComboBox(QWidget* pParent, bool bEmitIndexChanged);

    // Valid indexes only; the caller's signal blocking is restored afterwards.
    void SetCurrentIndex(int iIndex, bool bBlockSignals);
    void SetItemSelectable(int iIndex, bool bSelectable);
    void UpdateItemFonts();
    void UpdateItemColors();

    void SetArrowKeysEnabled(bool bEnabled) { m_bArrowKeys = bEnabled; }
    void SetMinimumWidthFromHint(bool bFromHint) { m_bMinimumWidthFromHint = bFromHint; }
    void SetId(int iId) { m_iId = iId; }
    int GetId() const { return m_iId; }
    bool IsPopupShown() const { return m_bPopupShown; }

    void showPopup() override;
    void hidePopup() override;

signals:
    void SigListClosed();
    void SigContextMenu(int iIndex, QPoint posGlobal);

public slots:
    void OnCurrentIndexChanged(int iIndex);
    void OnContextMenu(const QPoint& pos);

protected:
    bool eventFilter(QObject* pObject, QEvent* e) override;
    void wheelEvent(QWheelEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void keyReleaseEvent(QKeyEvent* e) override;
    void showEvent(QShowEvent* e) override;
    bool IsBlockedArrowKey(QKeyEvent* e) const;

    bool m_bEmitIndexChanged = false;
    bool m_bArrowKeys = true;
    bool m_bPopupShown = false;
    bool m_bMinimumWidthFromHint = false;
    int m_iId = INT_MIN;
};

}  // namespace GUI
