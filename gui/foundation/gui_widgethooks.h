#pragma once
// Hooks through which widgets of the library reach windows built above the
// foundation. A window registers its hook when it exists; until then the
// call has a neutral answer (nothing happens). GUI thread only.
#include <QString>
#include <functional>

class QWidget;

namespace GUI::Hooks {

// The image preview keeps the title of the radius slider being adjusted.
void SetSliderTitleHook(std::function<void(const QString&)> hook);
void ReportSliderTitle(const QString& strTitle);

// The main window's push-button styles: one for checkable buttons, one (the
// green style) for all others. Unregistered: the button's sheet stays.
void SetButtonStyleHooks(std::function<void(QWidget*)> checkable, std::function<void(QWidget*)> green);
void ApplyCheckableButtonStyle(QWidget* pButton);
void ApplyGreenButtonStyle(QWidget* pButton);
// The main window's red push-button style (cancel buttons). Unregistered:
// the button's sheet stays.
void SetRedButtonStyleHook(std::function<void(QWidget*)> red);
void ApplyRedButtonStyle(QWidget* pButton);

}  // namespace GUI::Hooks
