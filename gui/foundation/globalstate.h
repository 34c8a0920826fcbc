#pragma once
// One application-wide pick mode: while it is active a single receiver sees
// every mouse button, key and drop event before the widget under the cursor
// does, and may swallow it. Starting a new mode replaces the old one.
#include <QObject>

class QEvent;

class IGlobalStateReceiver
{
public:
    virtual ~IGlobalStateReceiver() = default;
    virtual void StartGlobalState() = 0;
    virtual void EndGlobalState() = 0;
    // false: the event is consumed; true: the mode ends and the event goes on.
    virtual bool GlobalEventFilter(QObject* pWatched, QEvent* pEvent) = 0;
};

class CGlobalState : public QObject
{
    Q_OBJECT
public:
    ~CGlobalState() override;

    // Begins a pick mode; an active one is dropped without EndGlobalState().
    static void SetReceiver(IGlobalStateReceiver* pReceiver);
    // Destroys the current instance, if any.
    static void Reset();

    bool eventFilter(QObject* pWatched, QEvent* pEvent) override;

private:
    CGlobalState() = default;

    IGlobalStateReceiver* m_pReceiver = nullptr;
    static CGlobalState* s_pInstance;
};
