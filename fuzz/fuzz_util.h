#pragma once
// Shared by the fuzz harnesses: the readers take paths, so each input is
// written to a file in memory-backed temporary storage first; a Qt
// application object exists for the readers that need one.
#include <QByteArray>
#include <QCoreApplication>
#ifdef BRIVEX_FUZZ_GUI_APP
#include <QGuiApplication>
#endif
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>
#include <QTemporaryDir>

#include <cstddef>
#include <cstdint>

namespace fuzzutil {

inline const QString& Dir()
{
    static QCoreApplication* app = [] {
        static int argc = 1;
        static char name[] = "fuzz";
        static char* argv[] = {name, nullptr};
#ifdef BRIVEX_FUZZ_GUI_APP
        // Readers that meet Qt's GUI types need a GUI application.
        qputenv("QT_QPA_PLATFORM", "offscreen");
        return static_cast<QCoreApplication*>(new QGuiApplication(argc, argv));
#else
        return new QCoreApplication(argc, argv);
#endif
    }();
    (void)app;
    static QTemporaryDir dir(QFileInfo::exists(QStringLiteral("/dev/shm")) ? QStringLiteral("/dev/shm/brivex-fuzz-XXXXXX")
                                                                        : QDir::tempPath() + "/brivex-fuzz-XXXXXX");
    static const QString path = dir.path();
    return path;
}

// Writes the input to NAME in the harness folder and returns its path.
inline QString Write(const char* name, const uint8_t* data, size_t size)
{
    const QString path = Dir() + QLatin1Char('/') + QString::fromLatin1(name);
    QFile f(path);
    if (f.open(QIODevice::WriteOnly | QIODevice::Truncate)) f.write(reinterpret_cast<const char*>(data), qint64(size));
    return path;
}

// A file of its own for each input, removed when it goes: QSettings keeps
// the files it parsed by path, and a new input under an old name of the same
// size and second would be answered from that cache.
class UniqueFile
{
public:
    UniqueFile(const char* ext, const uint8_t* data, size_t size)
    {
        static quint64 counter = 0;
        m_path = Write(QStringLiteral("input-%1.%2").arg(++counter).arg(QLatin1String(ext)).toLatin1().constData(),
                       data, size);
    }
    ~UniqueFile() { QFile::remove(m_path); }
    UniqueFile(const UniqueFile&) = delete;
    UniqueFile& operator=(const UniqueFile&) = delete;
    const QString& Path() const { return m_path; }

private:
    QString m_path;
};

}  // namespace fuzzutil
