#pragma once
// Screenshots of widget tests: <build>/screens/NAME.png; a clean pointer for
// every test of a window test program.
#include <QByteArray>
#include <QImage>
#include <QRegion>
#include <QRgb>
#include <QString>
#include <QVariant>

class QWidget;

namespace testutil {

// QTest's waits for a window, with the deadline of a loaded machine
// (kPatienceMs) in place of their five seconds.
bool WaitExposed(QWidget* widget);
bool WaitActive(QWidget* widget);

// The screens folder of the build tree (created on first use).
QString ScreensDir();
// Writes the image to ScreensDir()/name.png; returns the path, empty on failure.
QString SaveScreen(const QImage& image, const QString& name);
// Grabs the widget (shown or not) and writes it as above.
QString SaveScreen(QWidget* widget, const QString& name);

// WCAG contrast ratio of two colours (1 to 21), worked out here and not by
// the program, whose choices the tests check with it.
double ContrastRatio(QRgb a, QRgb b);
// The most frequent colour of the image within `part` (of equals, the lowest value).
QRgb MostFrequentColour(const QImage& image, const QRegion& part);
// The highest contrast ratio of a pixel of the image within `part` to
// `from` (1 when there is none): the core of a text's strokes, a frame's line.
double MostContrast(const QImage& image, const QRect& part, QRgb from);

// Leaves the pointer as a fresh process finds it: no button held in QTest's
// own state (QTest::mouseDClick on a widget sets one and never clears it, so
// a later QTest::mouseMove is sent as a drag instead of moving the cursor),
// no double click pending from earlier presses, the cursor where the first
// test found it, no mouse or keyboard grab, no popup open.
void ResetPointer();
// Calls ResetPointer() before every test: the window test mains install it,
// so no test depends on how an earlier one of the same process left the mouse.
void InstallPointerReset();

// A value of an INI file another process writes, as the file holds it now.
// QSettings keeps a file's contents per process and reads it again only when
// its size or time stamp changed: a counter rewritten from 6 to 7 within one
// tick of the file system's clock (milliseconds; a whole second on some file
// systems) reads 6 for good.
QVariant StoredIniValue(const QString& path, const QString& key, const QVariant& defaultValue = QVariant());

// Gives the file a modification time of its own, one no file got from here
// before in this process (a day back, a second apart), so that a reader in
// this process that keeps what it read while size and time stamp stay
// (QSettings) reads the file again after it was replaced. False when the
// time cannot be set.
bool GiveOwnTimeStamp(const QString& path);

// The look a main window made while this lives starts in: the style file in
// `folder` as the style menu stores it (the code and colour, no border, the
// middle font size, the default font). The file as it was before comes back
// after, or none when there was none.
class CLookFile
{
public:
    CLookFile(const QString& folder, int iCode, int iColor);
    ~CLookFile();
    CLookFile(const CLookFile&) = delete;
    CLookFile& operator=(const CLookFile&) = delete;

private:
    QString m_strPath;
    bool m_bHad = false;
    QByteArray m_Old;
};

}  // namespace testutil
