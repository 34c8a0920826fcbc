#include "tests/common/gui_test_util.h"

#include <QDir>
#include <QPixmap>
#include <QWidget>
#include <algorithm>
#include <cmath>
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

double ContrastRatio(QRgb a, QRgb b)
{
    const auto luminance = [](QRgb c) {
        const auto channel = [](int v) {
            const double s = v / 255.0;
            return s <= 0.03928 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
        };
        return 0.2126 * channel(qRed(c)) + 0.7152 * channel(qGreen(c)) + 0.0722 * channel(qBlue(c));
    };
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

}  // namespace testutil
