#include "gui/seams/docseams.h"

#include <QAction>
#include <QCheckBox>

#include "document/docoptions.h"
#include "document/docprogress.h"
#include "document/docquestions.h"
#include "gui/foundation/dialog.h"
#include "gui/foundation/hdrmainwindowbase.h"
#include "gui/foundation/progressthread.h"
#include "gui/options/hdroptionswindow.h"

namespace {

class CDocProgress final : public Doc::IProgress
{
public:
    void DeclareStep(uint32_t uiStepID, bool bCloseList) override { ::DeclareProgressStep(uiStepID, bCloseList); }
    void SetTitle(const QString& strText) override { ::SetProgressTitle(strText); }
    void SendMessage(uint32_t uiStepID, const QString& strText, uint32_t uiType, float fFraction) override
    {
        ::SendProgressMessage(uiStepID, strText, uiType, fFraction);
    }
};

class CDocQuestions final : public Doc::IQuestions
{
public:
    void CriticalError(const QString& strTitle, const QString& strText, const QString& strButton) override
    {
        GUI::CriticalError(nullptr, strTitle, strText, strButton);
    }
    void ResultWithoutHost() override
    {
        if (HDRMainWindowBase* main = HDRMainWindowBase::Instance())
            if (auto* save = main->findChild<QAction*>("saveProject")) save->setEnabled(true);
    }
};

// Read at the moment of use: the windows come and go.
class CDocOptions final : public Doc::IOptions
{
public:
    bool GammaViewChecked() const override
    {
        const HDROptionsWindow* options = g_OptionsWindow;
        return options && options->m_pGammaViewCheckBox && options->m_pGammaViewCheckBox->isChecked();
    }
    void ApplyLuminanceWeights() const override
    {
        if (const HDROptionsWindow* options = g_OptionsWindow) options->ApplyLuminanceWeights();
    }
    bool MultithreadCompressionChecked() const override
    {
        const HDROptionsWindow* options = g_OptionsWindow;
        return !options || !options->m_pMultithreadCompressionCheckBox ||
               options->m_pMultithreadCompressionCheckBox->isChecked();
    }
    bool FilterPluginMode() const override
    {
        const HDRMainWindowBase* main = HDRMainWindowBase::Instance();
        return main && main->IsFilterPluginMode();
    }
    QString PluginHostName() const override
    {
        const HDRMainWindowBase* main = HDRMainWindowBase::Instance();
        return main ? main->GetPluginHostName() : QString();
    }
    int SaveMode() const override { return HDRMainWindowBase::CurrentSaveMode(); }
};

}  // namespace

namespace GUI {

void InstallDocumentSeams()
{
    static CDocProgress s_progress;
    static CDocQuestions s_questions;
    static const CDocOptions s_options;
    Doc::SetProgress(&s_progress);
    Doc::SetQuestions(&s_questions);
    Doc::SetOptions(&s_options);
}

}  // namespace GUI
