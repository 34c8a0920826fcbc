#pragma once
// What the document asks or tells the user. The windows implement IQuestions
// and register it (the main window at start-up); unregistered, nothing is
// shown.
#include <QString>

namespace Doc {

class IQuestions
{
public:
    virtual ~IQuestions() = default;
    // A modal error message with one button.
    virtual void CriticalError(const QString& strTitle, const QString& strText, const QString& strButton) = 0;
    // A result is ready and no series host took note of it: the main
    // window's save action still learns of the result.
    virtual void ResultWithoutHost() = 0;
};

// Null: back to showing nothing.
void SetQuestions(IQuestions* pQuestions);

void CriticalError(const QString& strTitle, const QString& strText, const QString& strButton);
void ResultWithoutHost();

}  // namespace Doc
