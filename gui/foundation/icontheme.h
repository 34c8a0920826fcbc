#pragma once
// The compiled-in icon theme "silk" (":/icons/silk/16x16/NAME.png").
#include <QIcon>
#include <QString>

namespace GUI {
// Makes "silk" the icon theme (once) and returns QIcon::fromTheme(name).
QIcon ThemeIcon(const QString& strName);
// Only the theme set-up.
void UseIconTheme();
}  // namespace GUI
