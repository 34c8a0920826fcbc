#pragma once
// How a video job reaches the progress display. The window that shows
// progress implements IProgress and registers it (the main window at
// start-up); unregistered, a job runs without a display. A step's fraction
// goes through the engine's SendProgressValue.
#include <QString>
#include <cstdint>
#include <functional>

#include "engine/mp_progress.h"

class QObject;

namespace Video {

// One running operation's display; deleting it ends the display.
class IProgressGuard
{
public:
    virtual ~IProgressGuard() = default;
    virtual void SetWindowHidden(bool bHidden) = 0;
};

class IProgress
{
public:
    virtual ~IProgress() = default;
    // Starts the display of an operation of iExpectedSteps steps, shown after
    // uiDelay ms. When the display has a stop button, a click calls onStop at
    // once (while pContext lives).
    virtual IProgressGuard* Begin(int iExpectedSteps, unsigned uiDelay, QObject* pContext,
                                  std::function<void()> onStop) = 0;
    virtual void DeclareStep(uint32_t uiStepID, bool bCloseList) = 0;
    virtual void SetTitle(const QString& strText) = 0;
};

// Null: back to running without a display.
void SetProgress(IProgress* pProgress);

// Null without a registered display.
IProgressGuard* BeginProgress(int iExpectedSteps, unsigned uiDelay, QObject* pContext, std::function<void()> onStop);
void DeclareProgressStep(uint32_t uiStepID, bool bCloseList);
void SetProgressTitle(const QString& strText);

}  // namespace Video
