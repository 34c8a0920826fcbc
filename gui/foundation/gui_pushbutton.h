#pragma once
// Button-like controls of the widget library and two containers: push buttons
// with a disabled icon, text indent, switchable tool tips and a marking frame;
// a button painted with an opacity; a button reporting context-menu requests
// with an id; a stack showing one of several alternative buttons; a scroll
// area with an optional style frame; the frame of the tool windows' bars.
#include <QColor>
#include <QFrame>
#include <QIcon>
#include <QPoint>
#include <QPushButton>
#include <QScrollArea>
#include <QStackedWidget>
#include <QString>
#include <QVector>
#include <climits>

#include "gui/foundation/gui_basecontrols.h"

class QAbstractButton;

namespace GUI {

// Writes the hide capsule's index-out-of-range log line.
void HideCapsuleLogIndexOutOfRange();

class CPushButton : public QPushButton
{
    Q_OBJECT
public:
    CPushButton(QWidget* pParent, bool bWheelWhenDisabled);
    CPushButton(QString strText, QWidget* pParent, bool bWheelWhenDisabled);

    // Icons for the enabled and the disabled state (null: the enabled one).
    void SetIcons(QIcon icon, QIcon iconDisabled);
    void SetState(int iState) { m_iState = iState; }
    int GetState() const { return m_iState; }
    // The colour of the marking frame.
    void SetColor(const QColor& color) { m_MarkColor = color; }
    void SetMarked(bool bMarked);
    void SetToolTipsEnabled(bool bEnabled) { m_bToolTips = bEnabled; }
    void SetAdjustTextEnabled(bool bEnabled) { m_bAdjustText = bEnabled; }
    void UpdateIcon();
    // Puts the indent prefix before the text while an icon is shown.
    void AdjustText();

signals:
    void SigEnter();
    void SigLeave();

protected:
    bool event(QEvent* e) override;

    bool m_bWheelWhenDisabled = false;
    bool m_bToolTips = true;
    bool m_bAdjustText = true;
    QColor m_MarkColor = Qt::red;
    QString m_strTextPrefix = "  ";
    QIcon m_Icon;
    QIcon m_IconDisabled;
    int m_iState = 0;
};

class COpacityPushButton : public COpacityBase<QPushButton>
{
    Q_OBJECT
public:
    explicit COpacityPushButton(QWidget* pParent);

protected:
    void paintEvent(QPaintEvent* e) override;
};

class CContextMenuPushButton : public QPushButton
{
    Q_OBJECT
public:
    explicit CContextMenuPushButton(QWidget* pParent);
    void SetId(int iId) { m_iId = iId; }
    int GetId() const { return m_iId; }
    void SetOnlyWhenChecked(bool bOnly) { m_bOnlyWhenChecked = bOnly; }

signals:
    void SigContextMenu(int iId, QPoint posGlobal);

protected:
    void contextMenuEvent(QContextMenuEvent* e) override;

    int m_iId = -1;
    bool m_bOnlyWhenChecked = false;
};

// A stack that shows one of several alternative widgets in one place, or an
// empty placeholder (page 0); only the shown one is enabled.
template <typename T>
class CHideCapsuleBase : public QStackedWidget
{
public:
    explicit CHideCapsuleBase(QWidget* pParent) : QStackedWidget(pParent)
    {
        setAttribute(Qt::WA_NoSystemBackground);
        setAttribute(Qt::WA_TranslucentBackground);
    }

    // Adds an alternative; its index, -1 for null, the old index if known.
    int AddObject(T* pObject)
    {
        if (!pObject) return -1;
        const int iKnown = m_vecObjects.indexOf(pObject);
        if (iKnown >= 0) return iKnown;
        if (m_vecObjects.isEmpty() && count() == 0) {
            // The capsule takes the size of its alternatives; page 0 stays empty.
            setSizePolicy(pObject->sizePolicy());
            setMinimumSize(pObject->minimumSize());
            setMaximumSize(pObject->maximumSize());
            auto* pPlaceholder = new QWidget();
            pPlaceholder->setAttribute(Qt::WA_NoSystemBackground);
            pPlaceholder->setAttribute(Qt::WA_TranslucentBackground);
            pPlaceholder->setSizePolicy(pObject->sizePolicy());
            pPlaceholder->setMinimumSize(pObject->minimumSize());
            pPlaceholder->setMaximumSize(pObject->maximumSize());
            pPlaceholder->setVisible(true);
            addWidget(pPlaceholder);
        }
        m_vecObjects.append(pObject);
        pObject->setVisible(true);
        addWidget(pObject);
        return int(m_vecObjects.size()) - 1;
    }

    // Null (and one log line) for an index outside the alternatives.
    T* GetObject(int iIndex) const
    {
        if (!IsValidObjectIndex(iIndex)) {
            HideCapsuleLogIndexOutOfRange();
            return nullptr;
        }
        return m_vecObjects[iIndex];
    }
    int GetObjectCount() const { return int(m_vecObjects.size()); }

    // Shows alternative iIndex, or the placeholder for an invalid index.
    void SetCurrentItem(int iIndex)
    {
        for (int i = 0; i < int(m_vecObjects.size()); ++i) {
            const bool bEnabled = (i == iIndex);
            if (IsItemEnabled(i) != bEnabled) SetItemEnabled(i, bEnabled);
        }
        const int iPage = IsValidObjectIndex(iIndex) ? iIndex + 1 : 0;
        if (iPage != currentIndex() && iPage >= 0 && iPage < count()) setCurrentIndex(iPage);
    }

    virtual void SetItemEnabled(int iIndex, bool bEnabled) = 0;
    virtual bool IsItemEnabled(int iIndex) = 0;

protected:
    bool IsValidObjectIndex(int iIndex) const { return iIndex >= 0 && iIndex < int(m_vecObjects.size()); }

    QVector<T*> m_vecObjects;
};

class CPushButtonHideCapsule : public CHideCapsuleBase<QPushButton>
{
    Q_OBJECT
public:
    explicit CPushButtonHideCapsule(QWidget* pParent);

    void SetItemEnabled(int iIndex, bool bEnabled) override;
    bool IsItemEnabled(int iIndex) override;
};

class CScrollArea : public QScrollArea
{
    Q_OBJECT
public:
    CScrollArea(QWidget* pParent, bool bBordered);

protected:
    void showEvent(QShowEvent* e) override;

    bool m_bBordered = false;
};

// Styled by the application sheet through its object name "GlobalFrame".
class CGlobalSectionFrame : public QFrame
{
    Q_OBJECT
public:
    explicit CGlobalSectionFrame(QWidget* pParent);
};

// Frame base of the panels inside a window (as opposed to its control bars).
class CLocalSectionFrame : public QFrame
{
    Q_OBJECT
public:
    explicit CLocalSectionFrame(QWidget* pParent);
};

// The main window's style for checkable buttons, its green style for others.
void UpdateButtonStyle(QPushButton* pButton);
// Sets the state with the given signal blocking, then unblocks; returns the
// blocking that was in force just before unblocking.
bool SetButtonChecked(QAbstractButton* pButton, bool bChecked, bool bBlockSignals);
void SetWidgetEnabled(QWidget* pWidget, bool bEnabled);

}  // namespace GUI
