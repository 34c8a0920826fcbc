#pragma once
// Modal dialog base that tells the user's accept or reject apart from a close
// ordered by the program, and the message functions of the program.
#include <QDialog>
#include <QString>
#include <exception>

namespace GUI {

class CDialog : public QDialog
{
    Q_OBJECT
public:
    enum EResult { eACCEPTED = 0, eREJECTED = 1, eCONTROLLED_CLOSED = 2 };

    explicit CDialog(QWidget* pParent);

    // Runs the dialog modally.
    EResult Show();
    // Closes a visible dialog on the program's behalf.
    void CloseControlled();

    bool m_bControlledClose = false;
};

// Yes/no question; true for yes. Not shown (true) when bShow is false, or
// when it is suppressible and the user switched security questions off.
bool SecurityQuery(QWidget* pParent, const QString& strTitle, const QString& strText, const QString& strYes,
                   const QString& strNo, bool bShow = true, bool bSuppressible = false);
void Information(QWidget* pParent, const QString& strTitle, const QString& strText, const QString& strButton,
                 bool bShow = true, bool bSuppressible = false);
void CriticalError(QWidget* pParent, const QString& strTitle, const QString& strText, const QString& strButton,
                   bool bShow = true);
void ShowSystemError(const std::exception& e);
// The entered text, or an empty text when cancelled.
QString GetText(QWidget* pParent, const QString& strTitle, const QString& strLabel, const QString& strText,
                const QString& strOk, const QString& strCancel);

// Large-screen sizes from this engine screen width on.
bool IsLargeScreen();

}  // namespace GUI
