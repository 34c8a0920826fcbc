#pragma once
// Progress reporting of long operations. An HDRProgressThread on the stack of
// the GUI thread makes the operation's progress visible: it becomes the one
// current guard, owns the progress window, collects the declared steps and
// their fractions and shows the window after an initial delay. The engine
// reports through ReportProgress / SendProgressValue / SendProgressMessage
// (engine/mp_progress.h); the current guard is the engine's progress sink.
// Without a current guard every report is dropped.
#include <QMutex>
#include <QString>
#include <QThread>
#include <QVector>
#include <QWaitCondition>

#include "engine/mp_progress.h"
#include "gui/foundation/progresswindow.h"
#include "imageio/progresssteps.h"

struct SProgressStep
{
    uint32_t m_uiStepID = 0;
    float m_fProgress = 0.0f;
};

// The one path of every report: display switch, buffer lock, current guard.
// Returns whether the current guard accepted the message.
bool DispatchProgressMessage(const SMessage& message);

class HDRProgressThread : public QThread
{
    Q_OBJECT
public:
    HDRProgressThread(int iExpectedSteps, uint uiDelay);
    ~HDRProgressThread() override;

    // Marks the operation finished, shows the error prompt when an error was
    // reported (and waits for the continue button), waits for the thread.
    void Finish();
    void SetWindowHidden(bool bHidden);

    // Finds a declared step (null when not declared). Call under m_Mutex.
    SProgressStep* FindStep(uint uiStepID);
    void AddProgressStep(uint uiStepID);
    void UpdateProgress(const SMessage& message);
    static float GetStepWeight(uint uiStepID);

    // Current weighted total 0..1 (what the last message carried).
    float GetTotal() const;
    // Whether this guard is the current one (not inert).
    bool IsCurrent() const { return m_bCurrent; }

    QVector<SProgressStep> m_vSteps;
    int m_iExpectedSteps = 0;
    bool m_bStepsClosed = false;
    mutable QMutex m_Mutex;
    bool m_bFinished = false;
    bool m_bWaitForUser = false;
    uint m_uiDelay = 0;
    QWaitCondition m_WaitCondition;
    HDRProgressWindow* m_pWindow = nullptr;
    // Highest message type of the accepted messages (under m_Mutex), so the
    // error prompt does not depend on queued messages having arrived.
    uint32_t m_uiHighestType = 0;

signals:
    void showWindow();
    void repaintWindow();
    void sendMessage(SMessage message, f32 fTotal);
    void updateWindowTitle(QString strText);

public slots:
    void continueClicked();

protected:
    void run() override;

    // The part of construction that makes the guard current.
    void Init(int iExpectedSteps, const QString& strTitle, uint uiDelay);

private:
    void FinishImpl();
    // Steps 1-5 of a report; the caller holds the current-guard lock.
    // Returns whether the message was accepted.
    bool UpdateProgressLocked(const SMessage& message);

    friend bool DispatchProgressMessage(const SMessage& message);

    bool m_bCurrent = false;
    float m_fTotal = 0.0f;
};

// The current guard or null. Read it only on the GUI thread.
extern HDRProgressThread* g_pCurrentProgressThread;

void DeclareProgressStep(uint uiStepID, bool bCloseList);
void SetProgressTitle(const QString& strText);
void SendProgressText(uint uiStepID, const QString& strText, uint uiType);
void SendProgressMessage(uint uiStepID, const QString& strText, uint uiType, float fFraction);
void FinishProgress();

// Whether the progress display is switched off in the options.
bool IsProgressDisplayOff();
