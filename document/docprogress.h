#pragma once
// How the document's long work reaches the progress display. The window that
// shows progress implements IProgress and registers it (the main window at
// start-up); unregistered, every report is dropped. A step's fraction alone
// goes through the engine's SendProgressValue.
#include <QString>
#include <cstdint>

#include "engine/mp_progress.h"
#include "imageio/progresssteps.h"

namespace Doc {

class IProgress
{
public:
    virtual ~IProgress() = default;
    // Adds a step to the running operation; bCloseList: no further steps.
    virtual void DeclareStep(uint32_t uiStepID, bool bCloseList) = 0;
    virtual void SetTitle(const QString& strText) = 0;
    // uiType: 0 note, 1 warning, 2 error; a fraction below 0 leaves the
    // step's progress as it is.
    virtual void SendMessage(uint32_t uiStepID, const QString& strText, uint32_t uiType, float fFraction) = 0;
};

// Null: back to dropping every report.
void SetProgress(IProgress* pProgress);

void DeclareProgressStep(uint32_t uiStepID, bool bCloseList);
void SetProgressTitle(const QString& strText);
void SendProgressText(uint32_t uiStepID, const QString& strText, uint32_t uiType);
void SendProgressMessage(uint32_t uiStepID, const QString& strText, uint32_t uiType, float fFraction);

}  // namespace Doc
