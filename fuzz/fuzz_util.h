#pragma once
// Shared by the fuzz harnesses: the readers take paths, so each input is
// written to a file in memory-backed temporary storage first; a Qt
// application object exists for the readers that need one.
#include <QByteArray>
#include <QCoreApplication>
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
        return new QCoreApplication(argc, argv);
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

}  // namespace fuzzutil
