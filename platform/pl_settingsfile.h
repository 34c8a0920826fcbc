#pragma once
// The program's own settings files (options.ini, window.ini, statistic.ini,
// ... in the per-user folder, kernel.ini, the desktop-class store) are
// opened here and nowhere else. QSettings reads a file that is no INI text
// (random bytes, a disk block of zeros) as odd keys and writes them back
// with every change, so such a file only grows and slows every start. A
// damaged file is moved aside to "NAME.damaged" (replacing an older one)
// before it is opened; the program then starts from its defaults and writes
// a clean file with its own values.
#include <QByteArray>
#include <QSettings>
#include <QString>

namespace platform {

// Whether these bytes are no settings text: a NUL byte, or more than a few
// lines that are neither "[group]", "key=value", a comment nor blank (text
// that is not UTF-8 or holds control characters counts as such a line), and
// at least as many of them as real settings lines. A line or two the user
// wrote by hand does not make a file damaged.
bool IsDamagedSettingsText(const QByteArray& bytes);

// Moves a damaged settings file at `path` aside; true when it did. A missing
// or readable file stays as it is.
bool SetAsideDamagedSettings(const QString& path);

// Whether the settings file exists, after a damaged one was moved aside
// (then it counts as missing: readers give their defaults).
bool SettingsFileExists(const QString& path);

// QSettings in INI format on one of the program's settings files.
class CSettingsFile : public QSettings
{
public:
    explicit CSettingsFile(const QString& path);
};

}  // namespace platform
