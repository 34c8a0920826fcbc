#pragma once
// Screenshots of widget tests: <build>/screens/NAME.png.
#include <QImage>
#include <QRgb>
#include <QString>

class QWidget;

namespace testutil {

// The screens folder of the build tree (created on first use).
QString ScreensDir();
// Writes the image to ScreensDir()/name.png; returns the path, empty on failure.
QString SaveScreen(const QImage& image, const QString& name);
// Grabs the widget (shown or not) and writes it as above.
QString SaveScreen(QWidget* widget, const QString& name);

// WCAG contrast ratio of two colours (1 to 21), worked out here and not by
// the program, whose choices the tests check with it.
double ContrastRatio(QRgb a, QRgb b);

}  // namespace testutil
