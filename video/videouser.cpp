// The registered answers of the windows to the video jobs: progress and
// questions.
#include <QUrl>
#include <atomic>

#include "video/videoprogress.h"
#include "video/videoquestions.h"

namespace Video {

namespace {
std::atomic<IProgress*> g_progress{nullptr};
std::atomic<IQuestions*> g_questions{nullptr};
}  // namespace

void SetProgress(IProgress* pProgress) { g_progress = pProgress; }

IProgressGuard* BeginProgress(int iExpectedSteps, unsigned uiDelay, QObject* pContext, std::function<void()> onStop)
{
    IProgress* p = g_progress.load();
    return p ? p->Begin(iExpectedSteps, uiDelay, pContext, std::move(onStop)) : nullptr;
}

void DeclareProgressStep(uint32_t uiStepID, bool bCloseList)
{
    if (IProgress* p = g_progress.load()) p->DeclareStep(uiStepID, bCloseList);
}

void SetProgressTitle(const QString& strText)
{
    if (IProgress* p = g_progress.load()) p->SetTitle(strText);
}

void SetQuestions(IQuestions* pQuestions) { g_questions = pQuestions; }

bool SecurityQuery(QWidget* pParent, const QString& strTitle, const QString& strText, const QString& strYes,
                   const QString& strNo, bool bShow, bool bSuppressible)
{
    IQuestions* q = g_questions.load();
    return q && q->SecurityQuery(pParent, strTitle, strText, strYes, strNo, bShow, bSuppressible);
}

void CriticalError(QWidget* pParent, const QString& strTitle, const QString& strText, const QString& strButton,
                   bool bShow)
{
    if (IQuestions* q = g_questions.load()) q->CriticalError(pParent, strTitle, strText, strButton, bShow);
}

bool OpenUrl(const QUrl& url)
{
    IQuestions* q = g_questions.load();
    return q && q->OpenUrl(url);
}

}  // namespace Video
