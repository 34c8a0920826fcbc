#include "gui/foundation/windowhooks.h"

#include <atomic>

#include "imageio/imagefiles.h"

namespace GUI::Hooks {

namespace {
std::atomic<int (*)()> g_progressOption{nullptr};
std::atomic<bool (*)()> g_autoSafe{nullptr};
std::atomic<bool (*)()> g_autoInfo{nullptr};
std::atomic<bool (*)()> g_infoChecked{nullptr};
std::atomic<void (*)(bool)> g_setInfoChecked{nullptr};
std::atomic<QString (*)()> g_dockHtml{nullptr};
std::atomic<void (*)(const QString&)> g_dockSetText{nullptr};
std::atomic<void (*)()> g_dockHide{nullptr};
std::atomic<QString (*)()> g_dockSavedGet{nullptr};
std::atomic<void (*)(const QString&)> g_dockSavedSet{nullptr};
}  // namespace

void SetProgressBarOption(int (*pfn)()) { g_progressOption = pfn; }
int ProgressBarOption()
{
    auto f = g_progressOption.load();
    return f ? f() : ePROGRESS_NO_OPTIONS;
}

void SetAutoSafeBoxChecked(bool (*pfn)()) { g_autoSafe = pfn; }
bool AutoSafeBoxChecked()
{
    auto f = g_autoSafe.load();
    return f ? f() : true;
}

void SetAutoInfoBoxChecked(bool (*pfn)()) { g_autoInfo = pfn; }
bool AutoInfoBoxChecked()
{
    auto f = g_autoInfo.load();
    return f ? f() : true;
}

void SetInfoActionCheckedQuery(bool (*pfn)()) { g_infoChecked = pfn; }
bool InfoActionChecked()
{
    auto f = g_infoChecked.load();
    return f ? f() : false;
}

void SetInfoActionCheckedSetter(void (*pfn)(bool)) { g_setInfoChecked = pfn; }
void SetInfoActionChecked(bool bChecked)
{
    if (auto f = g_setInfoChecked.load()) f(bChecked);
}

void SetInfoDockHooks(QString (*pfnGetHtml)(), void (*pfnSetInfoText)(const QString&), void (*pfnHide)())
{
    g_dockHtml = pfnGetHtml;
    g_dockSetText = pfnSetInfoText;
    g_dockHide = pfnHide;
}
QString InfoDockHtml()
{
    auto f = g_dockHtml.load();
    return f ? f() : QString();
}
void SetInfoDockText(const QString& strHtml)
{
    if (auto f = g_dockSetText.load()) f(strHtml);
}
void HideInfoDock()
{
    if (auto f = g_dockHide.load()) f();
}

void SetInfoDockSavedTextHooks(QString (*pfnGet)(), void (*pfnSet)(const QString&))
{
    g_dockSavedGet = pfnGet;
    g_dockSavedSet = pfnSet;
}
QString InfoDockSavedText()
{
    auto f = g_dockSavedGet.load();
    return f ? f() : QString();
}
void SetInfoDockSavedText(const QString& strHtml)
{
    if (auto f = g_dockSavedSet.load()) f(strHtml);
}

// The image files below the windows read the answer.
void SetAutoRotateChecked(bool (*pfn)()) { ImageIO::SetAutoRotateQuery(pfn); }
bool AutoRotateChecked() { return ImageIO::AutoRotate(); }

namespace {
std::atomic<void (*)(const QString&)> g_usageEvent{nullptr};
}
void SetUsageEventHook(void (*pfn)(const QString&)) { g_usageEvent = pfn; }
void ReportUsageEvent(const QString& strKey)
{
    if (auto f = g_usageEvent.load()) f(strKey);
}

}  // namespace GUI::Hooks
