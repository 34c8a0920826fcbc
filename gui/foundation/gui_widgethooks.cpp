#include "gui/foundation/gui_widgethooks.h"

#include <utility>

namespace GUI::Hooks {

namespace {
std::function<void(const QString&)> g_sliderTitleHook;
std::function<void(QWidget*)> g_checkableButtonStyleHook;
std::function<void(QWidget*)> g_greenButtonStyleHook;
std::function<void(QWidget*)> g_redButtonStyleHook;
}  // namespace

void SetSliderTitleHook(std::function<void(const QString&)> hook) { g_sliderTitleHook = std::move(hook); }

void ReportSliderTitle(const QString& strTitle)
{
    if (g_sliderTitleHook) g_sliderTitleHook(strTitle);
}

void SetButtonStyleHooks(std::function<void(QWidget*)> checkable, std::function<void(QWidget*)> green)
{
    g_checkableButtonStyleHook = std::move(checkable);
    g_greenButtonStyleHook = std::move(green);
}

void ApplyCheckableButtonStyle(QWidget* pButton)
{
    if (pButton && g_checkableButtonStyleHook) g_checkableButtonStyleHook(pButton);
}

void ApplyGreenButtonStyle(QWidget* pButton)
{
    if (pButton && g_greenButtonStyleHook) g_greenButtonStyleHook(pButton);
}

void SetRedButtonStyleHook(std::function<void(QWidget*)> red) { g_redButtonStyleHook = std::move(red); }

void ApplyRedButtonStyle(QWidget* pButton)
{
    if (pButton && g_redButtonStyleHook) g_redButtonStyleHook(pButton);
}

}  // namespace GUI::Hooks
