#pragma once
// Screenshots of widget tests: <build>/screens/NAME.png.
#include <QImage>
#include <QString>

class QWidget;

namespace testutil {

// The screens folder of the build tree (created on first use).
QString ScreensDir();
// Writes the image to ScreensDir()/name.png; returns the path, empty on failure.
QString SaveScreen(const QImage& image, const QString& name);
// Grabs the widget (shown or not) and writes it as above.
QString SaveScreen(QWidget* widget, const QString& name);

}  // namespace testutil
