#include "gui/foundation/inputdialog.h"

#include <QApplication>
#include <QKeyEvent>
#include <iostream>

namespace GUI {

CInputDialog::CInputDialog(QWidget* pParent, QString strTitle, QString strLabel, QString strText, QString strOk,
                           QString strCancel)
    : QInputDialog(pParent), m_pParent(pParent)
{
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint);
    setInputMode(QInputDialog::TextInput);
    setWindowTitle(strTitle);
    setLabelText(strLabel);
    setTextValue(strText);
    setOkButtonText(strOk);
    setCancelButtonText(strCancel);
}

void CInputDialog::showEvent(QShowEvent* pEvent)
{
    std::cout << "CInputDialog::showEvent()" << std::endl;
    qApp->installEventFilter(this);
    QInputDialog::showEvent(pEvent);
}

void CInputDialog::hideEvent(QHideEvent* pEvent)
{
    std::cout << "CInputDialog::hideEvent()" << std::endl;
    qApp->removeEventFilter(this);
    QInputDialog::hideEvent(pEvent);
}

bool CInputDialog::eventFilter(QObject* pWatched, QEvent* pEvent)
{
    const QEvent::Type t = pEvent->type();
    if (t == QEvent::MouseButtonPress || t == QEvent::MouseButtonRelease || t == QEvent::MouseButtonDblClick) {
        const bool bPass = pWatched->inherits("QPushButton");
        std::cout << "CInputDialog::eventFilter() -> MouseButton -> Passed: " << (bPass ? 1 : 0) << std::endl;
        return !bPass;
    }
    if (t == QEvent::KeyPress) {
        m_strLastText = textValue();
        const int key = static_cast<QKeyEvent*>(pEvent)->key();
        bool bPass = key == Qt::Key_Left || key == Qt::Key_Right || key == Qt::Key_Backspace ||
                     key == Qt::Key_Return || key == Qt::Key_Enter;
        if (!bPass && key >= Qt::Key_0 && key <= Qt::Key_9) bPass = m_strLastText.length() < 12;
        std::cout << "CInputDialog::eventFilter() -> KeyPress -> Passed: " << (bPass ? 1 : 0) << std::endl;
        return !bPass;
    }
    // The text field keeps its key releases from reaching the dialog, so the
    // formatting also runs when the field's release passes the filter.
    if (t == QEvent::KeyRelease && pWatched->isWidgetType() &&
        static_cast<QWidget*>(pWatched)->window() == this && pWatched->inherits("QLineEdit")) {
        FormatAfterKey();
        return false;
    }
    return QDialog::eventFilter(pWatched, pEvent);
}

void CInputDialog::keyReleaseEvent(QKeyEvent* pEvent)
{
    FormatAfterKey();
    QInputDialog::keyReleaseEvent(pEvent);
}

void CInputDialog::FormatAfterKey()
{
    std::cout << "CInputDialog::keyReleaseEvent()" << std::endl;
    QString text = textValue();
    const int n = int(text.length()), m = int(m_strLastText.length());
    if (n > m) {
        if (n == 2 || n == 5)
            text += ':';
        else if (n == 8)
            text += '.';
    } else if (n < m) {
        if (n == 2 || n == 5 || n == 8) text.remove(n - 1, 1);
    }
    if (text != textValue()) setTextValue(text);
    m_strLastText = text;
}

}  // namespace GUI
