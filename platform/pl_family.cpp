#include "platform/pl_family.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSettings>

#include "platform/pl_settingsfile.h"

namespace platform {

std::string ChooseFamilyExecutable(const std::string& programDir, const std::string& ownExecutable)
{
    const QDir dir(QString::fromStdString(programDir));
    QStringList names = dir.entryList(QStringList{QStringLiteral("*.exe")}, QDir::Files, QDir::Name);
    const QString own = QString::fromStdString(ownExecutable);
    // A Linux program carries no ".exe"; it takes part under its own name.
    if (!own.isEmpty() && !names.contains(own) && QFileInfo(dir.filePath(own)).isFile()) {
        names << own;
        QStringList sorted = dir.entryList(QDir::Files, QDir::Name);
        QStringList ordered;
        for (const QString& n : sorted)
            if (names.contains(n)) ordered << n;
        names = ordered;
    }
    QString chosen;
    for (const QString& n : names) {
        if (n.contains(QStringLiteral("OpenCL"), Qt::CaseInsensitive)) continue;
        if (n.contains(QStringLiteral("unins"), Qt::CaseInsensitive)) continue;
        chosen = n;
    }
    return chosen.toStdString();
}

bool WriteFamilyRegistration(const std::string& iniPath, const FamilyRegistration& reg)
{
    const QString path = QString::fromStdString(iniPath);
    QDir().mkpath(QFileInfo(path).path());
    CSettingsFile s(path);
    const QString dir = QDir::fromNativeSeparators(QString::fromStdString(reg.programDir));
    s.setValue(QStringLiteral("Path"), dir);
    const QString exe = QString::fromStdString(ChooseFamilyExecutable(reg.programDir, reg.ownExecutable));
    if (!exe.isEmpty()) {
        QString display = exe;
        display.remove(QRegularExpression(QStringLiteral("\\.exe"), QRegularExpression::CaseInsensitiveOption));
        s.setValue(QStringLiteral("Display_Name"), display);
        s.setValue(QStringLiteral("Application"), dir + QStringLiteral("/") + exe);
    }
    s.setValue(QStringLiteral("Version_Family"), reg.family);
    s.setValue(QStringLiteral("Version_Version"), reg.program);
    s.setValue(QStringLiteral("Version_Major"), reg.major);
    s.setValue(QStringLiteral("Version_Minor"), reg.minor);
    s.setValue(QStringLiteral("Version_Build"), reg.build);
    s.sync();
    return s.status() == QSettings::NoError;
}

}  // namespace platform
