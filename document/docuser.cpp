// The registered answers of the windows to the document: progress, questions
// and option values.
#include <atomic>

#include "document/docoptions.h"
#include "document/docprogress.h"
#include "document/docquestions.h"
#include "document/docservices.h"

namespace Doc {

namespace {
std::atomic<IProgress*> g_progress{nullptr};
std::atomic<IQuestions*> g_questions{nullptr};
std::atomic<const IOptions*> g_options{nullptr};
}  // namespace

void SetProgress(IProgress* pProgress) { g_progress = pProgress; }

void DeclareProgressStep(uint32_t uiStepID, bool bCloseList)
{
    if (IProgress* p = g_progress.load()) p->DeclareStep(uiStepID, bCloseList);
}

void SetProgressTitle(const QString& strText)
{
    if (IProgress* p = g_progress.load()) p->SetTitle(strText);
}

void SendProgressText(uint32_t uiStepID, const QString& strText, uint32_t uiType)
{
    SendProgressMessage(uiStepID, strText, uiType, -1.0f);
}

void SendProgressMessage(uint32_t uiStepID, const QString& strText, uint32_t uiType, float fFraction)
{
    if (IProgress* p = g_progress.load()) p->SendMessage(uiStepID, strText, uiType, fFraction);
}

void SetQuestions(IQuestions* pQuestions) { g_questions = pQuestions; }

void CriticalError(const QString& strTitle, const QString& strText, const QString& strButton)
{
    if (IQuestions* q = g_questions.load()) q->CriticalError(strTitle, strText, strButton);
}

void ResultWithoutHost()
{
    if (IQuestions* q = g_questions.load()) q->ResultWithoutHost();
}

void SetOptions(const IOptions* pOptions) { g_options = pOptions; }

bool GammaViewChecked()
{
    const IOptions* o = g_options.load();
    return o && o->GammaViewChecked();
}

void ApplyLuminanceWeights()
{
    if (const IOptions* o = g_options.load()) o->ApplyLuminanceWeights();
}

bool MultithreadCompressionChecked()
{
    const IOptions* o = g_options.load();
    return !o || o->MultithreadCompressionChecked();
}

bool FilterPluginMode()
{
    const IOptions* o = g_options.load();
    return o && o->FilterPluginMode();
}

QString PluginHostName()
{
    const IOptions* o = g_options.load();
    return o ? o->PluginHostName() : QString();
}

int CurrentSaveMode()
{
    const IOptions* o = g_options.load();
    return o ? o->SaveMode() : 8;
}

}  // namespace Doc
