#include "gui/raw/crawmodule.h"

#include <QApplication>
#include <QEvent>

#include <iostream>

#include "gui/raw/module/rawmoduledesccontainer.h"

CRawModule::CRawModule(QWidget* pParent) : QDialog(pParent)
{
    setObjectName(QStringLiteral("raw_adjust_window"));
    m_pValueContainer = new CRawModuleValueContainer(this);
    SetUpDefaultData();
    g_RawModule = this;
    g_pRawModuleInputLock = this;
}

CRawModule::~CRawModule()
{
    UnlockInput();
    if (g_RawModule == this) g_RawModule = nullptr;
    if (g_pRawModuleInputLock == this) g_pRawModuleInputLock = nullptr;
}

CRawModule* g_RawModule = nullptr;

bool CRawModule::LockInput(QObject* pReceiver)
{
    if (m_bInputLocked) return false;
    m_pLockReceiver = pReceiver;
    qApp->installEventFilter(this);
    QApplication::setOverrideCursor(Qt::ForbiddenCursor);
    m_bOverrideCursorSet = true;
    if (pReceiver) connect(this, SIGNAL(SigAbort()), pReceiver, SLOT(OnAbort()));
    m_bInputLocked = true;
    return true;
}

void CRawModule::UnlockInput()
{
    // Only a held lock is released, so an unbalanced call cannot pop an
    // override cursor that belongs to someone else.
    if (!m_bInputLocked) return;
    if (m_pLockReceiver) disconnect(this, SIGNAL(SigAbort()), m_pLockReceiver, SLOT(OnAbort()));
    m_pLockReceiver = nullptr;
    qApp->removeEventFilter(this);
    if (m_bOverrideCursorSet) QApplication::restoreOverrideCursor();
    m_bOverrideCursorSet = false;
    m_bInputLocked = false;
}

bool CRawModule::eventFilter(QObject* pObject, QEvent* pEvent)
{
    switch (pEvent->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseMove:
        // The window's own object hands the event on to the widget under the
        // mouse, where it is checked again; swallowing it there would keep
        // it from the receiver too.
        if (m_pLockReceiver && pObject->isWindowType()) return false;
        return !(m_pLockReceiver && pObject == m_pLockReceiver);
    case QEvent::MouseButtonDblClick:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::FocusIn:
    case QEvent::Wheel:
    case QEvent::ToolTip:
    case QEvent::HoverEnter:
    case QEvent::HoverMove:
        return true;
    default:
        return QDialog::eventFilter(pObject, pEvent);
    }
}

bool CRawModule::Show() { return false; }

void CRawModule::Clear()
{
    std::cout << "CRawModule::Clear()" << std::endl;
    m_sCurrentData = m_sDefaultData;
}

void CRawModule::SetUpDefaultData()
{
    auto setFloat = [this](const SRawModuleValueFloatDesc& d) {
        if (float* p = m_sDefaultData.GetFloatValuePtr(unsigned(d.eValue))) *p = d.RelativeDefault();
    };
    const CRawModuleSliderDescContainer& sliders = m_pValueContainer->m_sliderDescs;
    for (int i = 0; i < sliders.Count(); ++i) setFloat(sliders.At(i));
    const CRawModuleSpinBoxDescContainer& spinBoxes = m_pValueContainer->m_spinBoxDescs;
    for (int i = 0; i < spinBoxes.Count(); ++i) setFloat(spinBoxes.At(i));
    const CRawModuleCheckBoxDescContainer& checkBoxes = m_pValueContainer->m_checkBoxDescs;
    for (int i = 0; i < checkBoxes.Count(); ++i) {
        const SRawModuleCheckBoxDesc& d = checkBoxes.At(i);
        if (int32_t* p = m_sDefaultData.GetBoolValuePtr(unsigned(d.eValue))) *p = d.bDefault ? 1 : 0;
    }
    std::cout << "CRawModule::SetUpDefaultData()" << std::endl;
}
