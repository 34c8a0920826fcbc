#include "gui/seams/video/videoseams.h"

#include <QPushButton>
#include <QUrl>

#include "gui/foundation/dialog.h"
#include "gui/foundation/modalseam.h"
#include "gui/foundation/progressthread.h"
#include "video/videoprogress.h"
#include "video/videoquestions.h"

namespace {

class CVideoProgressGuard final : public Video::IProgressGuard
{
public:
    CVideoProgressGuard(int iExpectedSteps, unsigned uiDelay) : m_Thread(iExpectedSteps, uiDelay) {}
    void SetWindowHidden(bool bHidden) override { m_Thread.SetWindowHidden(bHidden); }

    HDRProgressThread m_Thread;
};

class CVideoProgress final : public Video::IProgress
{
public:
    Video::IProgressGuard* Begin(int iExpectedSteps, unsigned uiDelay, QObject* pContext,
                                 std::function<void()> onStop) override
    {
        auto* pGuard = new CVideoProgressGuard(iExpectedSteps, uiDelay);
        if (pGuard->m_Thread.m_pWindow && onStop) {
            QPushButton* pStop = pGuard->m_Thread.m_pWindow->EnableStop(false);
            if (pStop)
                QObject::connect(pStop, &QPushButton::clicked, pContext ? pContext : pStop, std::move(onStop),
                                 Qt::DirectConnection);
        }
        return pGuard;
    }
    void DeclareStep(uint32_t uiStepID, bool bCloseList) override { ::DeclareProgressStep(uiStepID, bCloseList); }
    void SetTitle(const QString& strText) override { ::SetProgressTitle(strText); }
};

class CVideoQuestions final : public Video::IQuestions
{
public:
    bool SecurityQuery(QWidget* pParent, const QString& strTitle, const QString& strText, const QString& strYes,
                       const QString& strNo, bool bShow, bool bSuppressible) override
    {
        return GUI::SecurityQuery(pParent, strTitle, strText, strYes, strNo, bShow, bSuppressible);
    }
    void CriticalError(QWidget* pParent, const QString& strTitle, const QString& strText, const QString& strButton,
                       bool bShow) override
    {
        GUI::CriticalError(pParent, strTitle, strText, strButton, bShow);
    }
    bool OpenUrl(const QUrl& url) override { return GUI::OpenUrl(url); }
};

}  // namespace

namespace GUI {

void InstallVideoSeams()
{
    static CVideoProgress s_progress;
    static CVideoQuestions s_questions;
    Video::SetProgress(&s_progress);
    Video::SetQuestions(&s_questions);
}

}  // namespace GUI
