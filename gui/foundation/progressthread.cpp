#include "gui/foundation/progressthread.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QMetaType>
#include <QPushButton>
#include <iostream>
#include <algorithm>
#include <mutex>

#include "engine/mp_values.h"
#include "gui/foundation/hdrmainwindowbase.h"
#include "gui/foundation/windowhooks.h"

HDRProgressThread* g_pCurrentProgressThread = nullptr;

namespace {

// Guards g_pCurrentProgressThread and g_dLastProgressRepaint. Reporters hold
// it while they work on the guard; the guard's end takes it before the guard
// goes away, so a report racing with the end is dropped.
QMutex g_CurrentMutex;
double g_dLastProgressRepaint = 0.0;

void EngineSendValue(int32_t stepID, float fraction)
{
    if (stepID < 0) return;
    SMessage m;
    m.m_uiStepID = uint32_t(stepID);
    m.m_fProgress = fraction;
    DispatchProgressMessage(m);
}

void EngineSendMessage(int32_t stepID, const char* text, int32_t kind, float fraction)
{
    if (stepID < 0) return;
    SMessage m;
    m.m_uiStepID = uint32_t(stepID);
    m.m_strText = QString::fromUtf8(text ? text : "");
    m.m_uiType = uint32_t(kind);
    m.m_fProgress = fraction;
    DispatchProgressMessage(m);
}

void InstallEngineSink()
{
    static std::once_flag once;
    std::call_once(once, [] {
        static const MP_ProgressSink sink{&EngineSendValue, &EngineSendMessage};
        MP_SetProgressSink(&sink);
    });
}

void RegisterTypes()
{
    static std::once_flag once;
    std::call_once(once, [] {
        qRegisterMetaType<SMessage>("SMessage");
        qRegisterMetaType<f32>("f32");
    });
}

bool PassesBufferLock(uint32_t stepID)
{
    return !MP_UI_GetBufferLock() || (stepID >= ePS_VIDEO_CONVERT && stepID <= ePS_VIDEO_METADATA);
}

void ProcessReportEvents()
{
    QCoreApplication::processEvents(MP_UI_GetBatchMode() ? QEventLoop::ExcludeUserInputEvents
                                                         : QEventLoop::AllEvents);
}

}  // namespace

bool IsProgressDisplayOff() { return GUI::Hooks::ProgressBarOption() == 0; }

// One path for every report: display switch, buffer lock, current guard.
bool DispatchProgressMessage(const SMessage& message)
{
    if (IsProgressDisplayOff() || !PassesBufferLock(message.m_uiStepID)) return false;
    bool bAccepted = false;
    {
        QMutexLocker lock(&g_CurrentMutex);
        HDRProgressThread* g = g_pCurrentProgressThread;
        if (!g) return false;
        bAccepted = g->UpdateProgressLocked(message);
    }
    if (bAccepted) ProcessReportEvents();
    return bAccepted;
}

// ---------------------------------------------------------------- the guard

HDRProgressThread::HDRProgressThread(int iExpectedSteps, uint uiDelay)
{
    if (IsProgressDisplayOff()) return;
    Init(iExpectedSteps, QCoreApplication::translate("HDRProgressThread", "Fortschritt"), uiDelay);
}

void HDRProgressThread::Init(int iExpectedSteps, const QString& strTitle, uint uiDelay)
{
    {
        QMutexLocker lock(&g_CurrentMutex);
        if (g_pCurrentProgressThread) return;
        g_pCurrentProgressThread = this;
        m_bCurrent = true;
    }
    InstallEngineSink();
    RegisterTypes();
    {
        QMutexLocker lock(&m_Mutex);
        m_iExpectedSteps = iExpectedSteps;
        m_bStepsClosed = false;
        m_bFinished = false;
        m_bWaitForUser = false;
        m_uiDelay = uiDelay;
        const int option = GUI::Hooks::ProgressBarOption();
        if (option == GUI::Hooks::ePROGRESS_NO_COMBO || option == 1)
            m_uiDelay = 500;
        else if (option == 2)
            m_uiDelay = 1000;
    }

    m_pWindow = new HDRProgressWindow;
    m_pWindow->m_strTitle = strTitle;
    m_pWindow->setWindowTitle(strTitle);
    m_pWindow->setStyleSheet(GUI::PrepareStyleSheet("QWidget { background-color: #STYLE_BACKGROUND; }"));

    connect(this, &HDRProgressThread::showWindow, m_pWindow, &QWidget::show, Qt::QueuedConnection);
    connect(this, &HDRProgressThread::repaintWindow, m_pWindow, qOverload<>(&QWidget::update), Qt::QueuedConnection);
    connect(this, &HDRProgressThread::sendMessage, m_pWindow, &HDRProgressWindow::receiveMessage,
            Qt::QueuedConnection);
    connect(this, &HDRProgressThread::updateWindowTitle, m_pWindow, &HDRProgressWindow::updateWindowTitle,
            Qt::QueuedConnection);
    connect(m_pWindow->m_pContinueButton, &QPushButton::clicked, this, &HDRProgressThread::continueClicked,
            Qt::QueuedConnection);

    if (m_uiDelay == 0) {
        emit showWindow();
        emit repaintWindow();
        QCoreApplication::processEvents();
    }
    start(QThread::InheritPriority);
}

HDRProgressThread::~HDRProgressThread()
{
    if (!m_bCurrent) return;
    FinishImpl();
    {
        QMutexLocker lock(&g_CurrentMutex);
        g_pCurrentProgressThread = nullptr;
    }
    m_bCurrent = false;
    const double t0 = MP_TimerStart();
    delete m_pWindow;
    m_pWindow = nullptr;
    if (MP_UI_GetLogOutput())
        std::cout << "ProgressBar->hide(): " << MP_TimerElapsedMs(t0) << " ms" << std::endl;
}

void HDRProgressThread::run()
{
    if (IsProgressDisplayOff() || !m_bCurrent) return;
    QMutexLocker lock(&m_Mutex);
    if (m_bFinished && !m_bWaitForUser) return;
    QDeadlineTimer deadline(m_uiDelay);
    while (!m_bFinished && !deadline.hasExpired()) m_WaitCondition.wait(&m_Mutex, deadline);
    if (m_bFinished && !m_bWaitForUser) return;
    if (m_pWindow) emit showWindow();
    while (!m_bFinished) m_WaitCondition.wait(&m_Mutex, 250);
    while (m_bWaitForUser) m_WaitCondition.wait(&m_Mutex, 250);
}

void HDRProgressThread::Finish()
{
    if (IsProgressDisplayOff()) return;
    FinishImpl();
}

// Also used by the destructor, which must end the thread even when the
// display was switched off meanwhile.
void HDRProgressThread::FinishImpl()
{
    if (!m_bCurrent) return;
    bool bWait = false;
    {
        QMutexLocker lock(&m_Mutex);
        if (!m_bFinished) {
            m_bFinished = true;
            const uint32_t highest =
                std::max(m_uiHighestType, m_pWindow ? m_pWindow->m_uiHighestType : uint32_t(0));
            if (m_pWindow && highest >= 2) {
                m_pWindow->ShowErrorPrompt();
                m_bWaitForUser = true;
            }
        }
        bWait = m_bWaitForUser;
        m_WaitCondition.wakeAll();
    }
    if (bWait && isRunning()) {
        while (!wait(50)) QCoreApplication::processEvents();
    }
    wait();
}

void HDRProgressThread::continueClicked()
{
    QMutexLocker lock(&m_Mutex);
    m_bWaitForUser = false;
    m_WaitCondition.wakeAll();
}

void HDRProgressThread::SetWindowHidden(bool bHidden)
{
    if (m_pWindow && m_pWindow->isVisible() == bHidden) m_pWindow->setVisible(!bHidden);
}

SProgressStep* HDRProgressThread::FindStep(uint uiStepID)
{
    for (SProgressStep& s : m_vSteps)
        if (s.m_uiStepID == uiStepID) return &s;
    return nullptr;
}

void HDRProgressThread::AddProgressStep(uint uiStepID)
{
    if (FindStep(uiStepID)) return;
    SProgressStep s;
    s.m_uiStepID = uiStepID;
    m_vSteps.append(s);
}

float HDRProgressThread::GetStepWeight(uint uiStepID)
{
    switch (uiStepID) {
    case 3: case 12: case 32: return 0.5f;
    case 33: return 1.5f;
    case 34: return 4.0f;
    case 35: case 36: return 0.25f;
    case 39: case 41: return 0.1f;
    case 42: return 0.001f;
    case 43: return 0.01f;
    case 46: return 2.0f;
    default: return 1.0f;
    }
}

float HDRProgressThread::GetTotal() const
{
    QMutexLocker lock(&m_Mutex);
    return m_fTotal;
}

bool HDRProgressThread::UpdateProgressLocked(const SMessage& message)
{
    float total = 0.0f;
    {
        QMutexLocker lock(&m_Mutex);
        SProgressStep* step = FindStep(message.m_uiStepID);
        if (!step) return false;
        if (message.m_fProgress >= 0 && message.m_fProgress >= step->m_fProgress)
            step->m_fProgress = message.m_fProgress;
        float s = 0.0f, w = 0.0f;
        for (const SProgressStep& st : m_vSteps) {
            const float weight = GetStepWeight(st.m_uiStepID);
            s += weight * st.m_fProgress;
            w += weight;
        }
        if (m_vSteps.size() < m_iExpectedSteps) w += float(m_iExpectedSteps - m_vSteps.size());
        total = std::clamp(s / std::max(0.001f, w), 0.0f, 1.0f);
        m_fTotal = total;
        if (message.m_uiType > m_uiHighestType) m_uiHighestType = message.m_uiType;
    }
    emit sendMessage(message, total);
    if (MP_TimerElapsedMs(g_dLastProgressRepaint) >= double(MP_UI_GetProgressBarUpdateDelayTime())) {
        emit repaintWindow();
        g_dLastProgressRepaint = MP_TimerStart();
    }
    return true;
}

void HDRProgressThread::UpdateProgress(const SMessage& message)
{
    bool bAccepted = false;
    {
        QMutexLocker lock(&g_CurrentMutex);
        bAccepted = UpdateProgressLocked(message);
    }
    if (bAccepted) ProcessReportEvents();
}

// ---------------------------------------------------------------- globals

void DeclareProgressStep(uint uiStepID, bool bCloseList)
{
    if (IsProgressDisplayOff()) return;
    QMutexLocker lock(&g_CurrentMutex);
    HDRProgressThread* g = g_pCurrentProgressThread;
    if (!g) return;
    QMutexLocker stepLock(&g->m_Mutex);
    if (g->m_bStepsClosed) return;
    g->AddProgressStep(uiStepID);
    g->m_bStepsClosed = bCloseList;
}

void SetProgressTitle(const QString& strText)
{
    if (IsProgressDisplayOff()) return;
    QMutexLocker lock(&g_CurrentMutex);
    HDRProgressThread* g = g_pCurrentProgressThread;
    if (!g) return;
    emit g->updateWindowTitle(strText);
    emit g->repaintWindow();
}

void SendProgressText(uint uiStepID, const QString& strText, uint uiType)
{
    SendProgressMessage(uiStepID, strText, uiType, -1.0f);
}

void SendProgressMessage(uint uiStepID, const QString& strText, uint uiType, float fFraction)
{
    SMessage m;
    m.m_uiStepID = uiStepID;
    m.m_strText = strText;
    m.m_uiType = uiType;
    m.m_fProgress = fFraction;
    DispatchProgressMessage(m);
}

void FinishProgress()
{
    if (IsProgressDisplayOff()) return;
    HDRProgressThread* g = nullptr;
    {
        QMutexLocker lock(&g_CurrentMutex);
        g = g_pCurrentProgressThread;
    }
    if (g) g->Finish();
}
