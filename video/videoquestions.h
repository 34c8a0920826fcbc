#pragma once
// What a video job asks or tells the user. The windows implement IQuestions
// and register it (the main window at start-up); unregistered, a question is
// answered no and nothing is shown or opened.
#include <QString>

class QUrl;
class QWidget;

namespace Video {

class IQuestions
{
public:
    virtual ~IQuestions() = default;
    // Yes/no question; true for yes (see GUI::SecurityQuery for bShow and
    // bSuppressible).
    virtual bool SecurityQuery(QWidget* pParent, const QString& strTitle, const QString& strText,
                               const QString& strYes, const QString& strNo, bool bShow, bool bSuppressible) = 0;
    virtual void CriticalError(QWidget* pParent, const QString& strTitle, const QString& strText,
                               const QString& strButton, bool bShow) = 0;
    // Opens the link in the desktop's program for it; true when opened.
    virtual bool OpenUrl(const QUrl& url) = 0;
};

// Null: back to the answers without windows.
void SetQuestions(IQuestions* pQuestions);

bool SecurityQuery(QWidget* pParent, const QString& strTitle, const QString& strText, const QString& strYes,
                   const QString& strNo, bool bShow, bool bSuppressible);
void CriticalError(QWidget* pParent, const QString& strTitle, const QString& strText, const QString& strButton,
                   bool bShow);
bool OpenUrl(const QUrl& url);

}  // namespace Video
