#include "tests/common/gui_test_util.h"

#include <QDir>
#include <QPixmap>
#include <QWidget>
#include <cstdlib>

namespace testutil {

QString ScreensDir()
{
    QString dir = QString::fromUtf8(BRIVEX_SCREENS_DIR);
    if (const char* s = std::getenv("BRIVEX_SCREENS_DIR")) dir = QString::fromUtf8(s);
    QDir().mkpath(dir);
    return dir;
}

QString SaveScreen(const QImage& image, const QString& name)
{
    const QString path = ScreensDir() + QStringLiteral("/") + name + QStringLiteral(".png");
    return (!image.isNull() && image.save(path, "PNG")) ? path : QString();
}

QString SaveScreen(QWidget* widget, const QString& name)
{
    if (!widget) return QString();
    if (!widget->testAttribute(Qt::WA_WState_Polished)) widget->ensurePolished();
    return SaveScreen(widget->grab().toImage(), name);
}

}  // namespace testutil
