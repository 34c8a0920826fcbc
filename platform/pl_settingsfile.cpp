#include "platform/pl_settingsfile.h"

#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>

#include <cstdio>
#include <cstring>
#include <iostream>

namespace platform {

namespace {

// Lines a person may have typed into a file by hand without damaging it.
constexpr qsizetype kOddLinesTolerated = 2;

bool IsUtf8(const char* p, qsizetype n)
{
    // Stateless: a sequence cut at the end of the line is an error, not kept
    // for more input. The decoder only decodes when its result is taken.
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString text = utf8.decode(QByteArrayView(p, n));
    return !utf8.hasError();
}

bool HasControlCharacter(const char* p, qsizetype n)
{
    for (qsizetype i = 0; i < n; ++i) {
        const uchar c = uchar(p[i]);
        if ((c < 0x20 && c != '\t') || c == 0x7F) return true;
    }
    return false;
}

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

}  // namespace

bool IsDamagedSettingsText(const QByteArray& bytes)
{
    if (bytes.contains('\0')) return true;
    const char* data = bytes.constData();
    qsizetype pos = bytes.startsWith("\xEF\xBB\xBF") ? 3 : 0;
    qsizetype odd = 0, good = 0;
    // QSettings ends a line at CR as well as at LF.
    while (pos < bytes.size()) {
        qsizetype end = pos;
        while (end < bytes.size() && data[end] != '\n' && data[end] != '\r') ++end;
        qsizetype a = pos, b = end;
        pos = end + 1;
        while (a < b && IsBlank(data[a])) ++a;
        while (b > a && IsBlank(data[b - 1])) --b;
        if (a == b) continue;
        const char* line = data + a;
        const qsizetype n = b - a;
        if (!IsUtf8(line, n) || HasControlCharacter(line, n)) {
            ++odd;
        } else if (line[0] == ';' || line[0] == '#') {
            // a comment
        } else if ((line[0] == '[' && line[n - 1] == ']') || (n > 1 && std::memchr(line + 1, '=', size_t(n - 1)))) {
            ++good;
        } else {
            ++odd;
        }
    }
    return odd > kOddLinesTolerated && odd >= good;
}

bool SetAsideDamagedSettings(const QString& path)
{
    if (!QFileInfo(path).isFile()) return false;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return false;
    const QByteArray bytes = file.readAll();
    file.close();
    if (!IsDamagedSettingsText(bytes)) return false;
    const QString aside = path + QStringLiteral(".damaged");
    // rename() replaces an older copy in one step.
    const bool moved = std::rename(QFile::encodeName(path).constData(), QFile::encodeName(aside).constData()) == 0;
    std::cout << "platform::SetAsideDamagedSettings -> " << path.toStdString()
              << (moved ? " is no settings file, moved to " : " is no settings file, could not be moved to ")
              << aside.toStdString() << std::endl;
    return moved;
}

bool SettingsFileExists(const QString& path)
{
    SetAsideDamagedSettings(path);
    return QFile::exists(path);
}

namespace {

const QString& Checked(const QString& path)
{
    SetAsideDamagedSettings(path);
    return path;
}

}  // namespace

CSettingsFile::CSettingsFile(const QString& path) : QSettings(Checked(path), QSettings::IniFormat) {}

}  // namespace platform
