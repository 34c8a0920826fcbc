#pragma once
// Questions that foundation code asks windows built above it (options
// window, main window's info action, info dock, RAW development window).
// Each window registers its answer once it exists; until then every question
// has a fixed neutral answer, stated below. Hooks are plain function
// pointers so that worker threads can read them without locking.
#include <QString>

namespace GUI::Hooks {

// ---- options window -------------------------------------------------------
// Progress display setting: the index of the progress-bar combo box (0 never,
// 1 after 1/2 s, 2 after 1 s, 3 always), ePROGRESS_NO_COMBO when the window
// exists without the combo box. Unregistered: ePROGRESS_NO_OPTIONS.
enum EProgressOption : int { ePROGRESS_NO_OPTIONS = -2, ePROGRESS_NO_COMBO = -1 };
void SetProgressBarOption(int (*pfn)());
int ProgressBarOption();

// "always ask security questions" / "always show information dialogs".
// Unregistered: true (nothing is suppressed).
void SetAutoSafeBoxChecked(bool (*pfn)());
bool AutoSafeBoxChecked();
void SetAutoInfoBoxChecked(bool (*pfn)());
bool AutoInfoBoxChecked();

// ---- main window info action ---------------------------------------------
// Checked state of the action that shows the info dock. Unregistered: false.
void SetInfoActionCheckedQuery(bool (*pfn)());
bool InfoActionChecked();
// Carries an info dialog's help state to the main window. Unregistered: nothing.
void SetInfoActionCheckedSetter(void (*pfn)(bool));
void SetInfoActionChecked(bool bChecked);

// ---- info dock ------------------------------------------------------------
// Unregistered: the HTML is empty, texts are dropped, hiding does nothing.
void SetInfoDockHooks(QString (*pfnGetHtml)(), void (*pfnSetInfoText)(const QString&), void (*pfnHide)());
QString InfoDockHtml();
void SetInfoDockText(const QString& strHtml);
void HideInfoDock();
// The dock's saved text: a dialog that shows its own help keeps the dock's
// text there and puts it back when it closes. Unregistered: empty, dropped.
void SetInfoDockSavedTextHooks(QString (*pfnGet)(), void (*pfnSet)(const QString&));
QString InfoDockSavedText();
void SetInfoDockSavedText(const QString& strHtml);

// ---- RAW development window ------------------------------------------------
// The check box "automatische Drehung". Unregistered: false.
void SetAutoRotateChecked(bool (*pfn)());
bool AutoRotateChecked();

// ---- usage events -----------------------------------------------------------
// Fixed keys such as "0581_BenchmarkFinished" go to the main window's usage
// hook. Unregistered: dropped.
void SetUsageEventHook(void (*pfn)(const QString&));
void ReportUsageEvent(const QString& strKey);

}  // namespace GUI::Hooks
