#include "gui/foundation/dialog.h"

#include <iostream>

#include "engine/dispatch/mp_startup.h"
#include "gui/foundation/basedialogs.h"
#include "gui/foundation/inputdialog.h"
#include "gui/foundation/modalseam.h"
#include "gui/foundation/windowhooks.h"

namespace GUI {

namespace {
const char* ResultName(int r)
{
    switch (r) {
    case CDialog::eACCEPTED: return "eACCEPTED";
    case CDialog::eREJECTED: return "eREJECTED";
    case CDialog::eCONTROLLED_CLOSED: return "eCONTROLLED_CLOSED";
    default: return "Unknown";
    }
}

const char* TextSheet()
{
    return IsLargeScreen() ? "QPushButton{min-width:110px; min-height: 30px} QLineEdit{min-height: 30px};"
                           : "QPushButton{min-width:80px; min-height: 25px} QLineEdit{min-height: 22px};";
}

void ShowSingleButtonBox(QWidget* pParent, QMessageBox::Icon eIcon, const QString& strTitle,
                         const QString& strText, const QString& strButton)
{
    HDRMessageBox box(pParent, eIcon, strTitle, strText, QString(), strButton);
    box.setStyleSheet(IsLargeScreen() ? "QPushButton{min-width:80px; min-height: 30px}"
                                      : "QPushButton{min-width:50px; min-height: 20px}");
    ExecDialog(&box);
}
}  // namespace

bool IsLargeScreen() { return MP_UI_GetScreenWidth() >= 3840; }

CDialog::CDialog(QWidget* pParent) : QDialog(pParent) {}

CDialog::EResult CDialog::Show()
{
    m_bControlledClose = false;
    const int r = ExecDialog(this);
    EResult e = eCONTROLLED_CLOSED;
    if (!m_bControlledClose) {
        if (r == QDialog::Rejected)
            e = eREJECTED;
        else if (r == QDialog::Accepted)
            e = eACCEPTED;
    }
    std::cout << "GUI::CDialog::Show() -> Return value: " << ResultName(e) << std::endl;
    return e;
}

void CDialog::CloseControlled()
{
    if (!isVisible()) return;
    m_bControlledClose = true;
    reject();
    std::cout << "GUI::CDialog::CloseControlled() -> Window closed." << std::endl;
}

bool SecurityQuery(QWidget* pParent, const QString& strTitle, const QString& strText, const QString& strYes,
                   const QString& strNo, bool bShow, bool bSuppressible)
{
    if (!bShow) return true;
    if (!Hooks::AutoSafeBoxChecked() && bSuppressible) {
        std::cout << "GUI::SecurityQuery() -> Security query suppressed." << std::endl;
        return true;
    }
    HDRMessageBox box(pParent, QMessageBox::Question, strTitle, strText, strYes, strNo);
    box.setStyleSheet(IsLargeScreen() ? "QPushButton{min-width:110px; min-height: 30px}"
                                      : "QPushButton{min-width:80px; min-height: 20px}");
    ExecDialog(&box);
    return box.IsYesClicked();
}

void Information(QWidget* pParent, const QString& strTitle, const QString& strText, const QString& strButton,
                 bool bShow, bool bSuppressible)
{
    if (!bShow) return;
    if (!Hooks::AutoInfoBoxChecked() && bSuppressible) {
        std::cout << "GUI::Information() -> Information suppressed." << std::endl;
        return;
    }
    ShowSingleButtonBox(pParent, QMessageBox::Information, strTitle, strText, strButton);
}

void CriticalError(QWidget* pParent, const QString& strTitle, const QString& strText, const QString& strButton,
                   bool bShow)
{
    if (!bShow) return;
    ShowSingleButtonBox(pParent, QMessageBox::Critical, strTitle, strText, strButton);
}

void ShowSystemError(const std::exception& e)
{
    CriticalError(nullptr, "Critical Error",
                  QString("A system error has occurred: %1").arg(QString::fromLocal8Bit(e.what())), "Ok", true);
}

QString GetText(QWidget* pParent, const QString& strTitle, const QString& strLabel, const QString& strText,
                const QString& strOk, const QString& strCancel)
{
    HDRInputDialog dlg(pParent, strTitle, strLabel, strText, strOk, strCancel);
    dlg.setStyleSheet(TextSheet());
    if (ExecDialog(&dlg) == QDialog::Accepted) return dlg.textValue();
    return QString();
}

QString CInputDialog::GetText(QWidget* pParent, const QString& strTitle, const QString& strLabel,
                              const QString& strText, const QString& strOk, const QString& strCancel)
{
    CInputDialog dlg(pParent, strTitle, strLabel, strText, strOk, strCancel);
    dlg.setStyleSheet(TextSheet());
    if (ExecDialog(&dlg) == QDialog::Accepted) return dlg.textValue();
    return strText;
}

}  // namespace GUI
