#include "gui/foundation/globalstate.h"

#include <QApplication>
#include <QEvent>

CGlobalState* CGlobalState::s_pInstance = nullptr;

CGlobalState::~CGlobalState() = default;

void CGlobalState::SetReceiver(IGlobalStateReceiver* pReceiver)
{
    // A deleted filter drops out of the application's list by itself.
    Reset();
    s_pInstance = new CGlobalState();
    s_pInstance->m_pReceiver = pReceiver;
    if (pReceiver) pReceiver->StartGlobalState();
    if (qApp) qApp->installEventFilter(s_pInstance);
}

void CGlobalState::Reset()
{
    CGlobalState* p = s_pInstance;
    s_pInstance = nullptr;
    delete p;
}

bool CGlobalState::eventFilter(QObject* pWatched, QEvent* pEvent)
{
    switch (pEvent->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::Drop:
        break;
    default:
        return QObject::eventFilter(pWatched, pEvent);
    }
    if (!m_pReceiver) return QObject::eventFilter(pWatched, pEvent);
    if (!m_pReceiver->GlobalEventFilter(pWatched, pEvent)) return true;
    // The receiver may have started a new mode meanwhile (this is gone then):
    // only the current instance is touched from here on.
    if (s_pInstance) {
        if (s_pInstance->m_pReceiver) s_pInstance->m_pReceiver->EndGlobalState();
        if (qApp) qApp->removeEventFilter(s_pInstance);
    }
    return false;
}
