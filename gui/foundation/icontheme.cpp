#include "gui/foundation/icontheme.h"

#include <QStringList>
#include <mutex>

namespace GUI {

void UseIconTheme()
{
    static std::once_flag once;
    std::call_once(once, [] {
        QStringList paths = QIcon::themeSearchPaths();
        if (!paths.contains(":/icons")) paths.prepend(":/icons");
        QIcon::setThemeSearchPaths(paths);
        QIcon::setThemeName("silk");
    });
}

QIcon ThemeIcon(const QString& strName)
{
    UseIconTheme();
    return QIcon::fromTheme(strName);
}

}  // namespace GUI
