#include "tests/common/gui_test_util.h"

#include "tests/common/test_util.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCursor>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QMouseEvent>
#include <QPixmap>
#include <QRegion>
#include <QSettings>
#include <QStyleHints>
#include <QTemporaryDir>
#include <QTest>
#include <QWidget>
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <map>

namespace testutil {

namespace {

// Takes the release of a button left held, so QTest sees it accepted.
class CPointerSink : public QWidget
{
protected:
    void mouseReleaseEvent(QMouseEvent* e) override { e->accept(); }
};

}  // namespace

bool WaitExposed(QWidget* widget)
{
    return QTest::qWaitForWindowExposed(widget, kPatienceMs);
}

bool WaitActive(QWidget* widget)
{
    return QTest::qWaitForWindowActive(widget, kPatienceMs);
}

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

void ResetPointer()
{
    // A button held in QTest's state or in the application's (a press or a
    // double click that QTest sends to a widget sets both) is let go the way
    // it was pressed: a release sent by QTest, to a widget of no test.
    Qt::MouseButtons held = QTestPrivate::qtestMouseButtons | QGuiApplication::mouseButtons();
    if (held != Qt::NoButton) {
        CPointerSink sink;
        for (Qt::MouseButton b : {Qt::LeftButton, Qt::RightButton, Qt::MiddleButton, Qt::BackButton, Qt::ForwardButton})
            if (held & b) QTest::mouseRelease(&sink, b);
        QTestPrivate::qtestMouseButtons = Qt::NoButton;
    }
    // The next press lies beyond any double-click interval of the last one.
    QTest::lastMouseTimestamp +=
        std::max(QTest::mouseDoubleClickInterval, QGuiApplication::styleHints()->mouseDoubleClickInterval()) + 1;
    // The cursor goes back where the first test found it: where an earlier
    // test left it, a window shown later may get enter, leave and move events.
    static const QPoint rest = QCursor::pos();
    if (QCursor::pos() != rest) {
        QCursor::setPos(rest);
        QApplication::processEvents();
    }
    if (QWidget* grabber = QWidget::mouseGrabber()) grabber->releaseMouse();
    if (QWidget* grabber = QWidget::keyboardGrabber()) grabber->releaseKeyboard();
    // A popup takes every mouse event of the application while it is open.
    for (int i = 0; i < 16 && QApplication::activePopupWidget(); ++i) QApplication::activePopupWidget()->close();
}

namespace {

class CPointerReset : public ::testing::EmptyTestEventListener
{
    void OnTestStart(const ::testing::TestInfo&) override { ResetPointer(); }
};

}  // namespace

void InstallPointerReset()
{
    ::testing::UnitTest::GetInstance()->listeners().Append(new CPointerReset);
}

QVariant StoredIniValue(const QString& path, const QString& key, const QVariant& defaultValue)
{
    // A copy under a name this process never read is parsed afresh.
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return defaultValue;
    const QByteArray bytes = file.readAll();
    QTemporaryDir dir;
    QFile copy(dir.filePath(QStringLiteral("copy.ini")));
    if (!dir.isValid() || !copy.open(QIODevice::WriteOnly) || copy.write(bytes) != bytes.size()) return defaultValue;
    copy.close();
    return QSettings(copy.fileName(), QSettings::IniFormat).value(key, defaultValue);
}

bool GiveOwnTimeStamp(const QString& path)
{
    static const QDateTime base = QDateTime::currentDateTimeUtc().addDays(-1);
    static int given = 0;
    QFile file(path);
    return file.open(QIODevice::ReadWrite) &&
           file.setFileTime(base.addSecs(given++), QFileDevice::FileModificationTime);
}

QRgb MostFrequentColour(const QImage& image, const QRegion& part)
{
    std::map<QRgb, int> count;
    for (const QRect& r : part)
        for (int y = r.top(); y <= r.bottom(); ++y)
            for (int x = r.left(); x <= r.right(); ++x)
                if (image.rect().contains(x, y)) ++count[image.pixel(x, y)];
    QRgb best = 0;
    int most = -1;
    for (const auto& [rgb, n] : count)
        if (n > most) {
            best = rgb;
            most = n;
        }
    return best;
}

double MostContrast(const QImage& image, const QRect& part, QRgb from)
{
    double best = 1.0;
    const QRect r = part.intersected(image.rect());
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x) best = std::max(best, ContrastRatio(image.pixel(x, y), from));
    return best;
}

CLookFile::CLookFile(const QString& folder, int iCode, int iColor) : m_strPath(folder + QStringLiteral("stylecode.ini"))
{
    QDir().mkpath(folder);
    QFile before(m_strPath);
    m_bHad = before.open(QIODevice::ReadOnly);
    if (m_bHad) m_Old = before.readAll();
    QSettings style(m_strPath, QSettings::IniFormat);
    style.setValue("stylecode", iCode);
    style.setValue("stylecolor", iColor);
    style.setValue("styleborder", false);
    style.setValue("stylefontsize", 2);
    style.setValue("stylefontfamily", QString());
    style.sync();
}

CLookFile::~CLookFile()
{
    QFile::remove(m_strPath);
    QFile after(m_strPath);
    if (m_bHad && after.open(QIODevice::WriteOnly)) after.write(m_Old);
}

}  // namespace testutil
