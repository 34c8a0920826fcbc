#pragma once
// Shared steps of the options tests: a clean per-user folder, the options
// file's keys, and translation files made with lrelease.
#include <QDir>
#include <QFile>
#include <QSettings>
#include <QString>
#include <QStringList>

#include "gui/foundation/helper.h"
#include "gui/options/hdroptionswindow.h"

namespace optionstest {

inline void RemoveUserFiles()
{
    QDir().mkpath(Helper::GetUserFolder());
    QFile::remove(HDROptionsWindow::OptionsFilePath());
    QFile::remove(Helper::GetUserFolder() + "language.ini");
}

inline QStringList StoredKeys()
{
    QSettings s(HDROptionsWindow::OptionsFilePath(), QSettings::IniFormat);
    return s.allKeys();
}

inline QVariant Stored(const QString& key)
{
    QSettings s(HDROptionsWindow::OptionsFilePath(), QSettings::IniFormat);
    return s.value(key);
}

inline void Store(const QList<QPair<QString, QVariant>>& values)
{
    QSettings s(HDROptionsWindow::OptionsFilePath(), QSettings::IniFormat);
    for (const auto& v : values) s.setValue(v.first, v.second);
}

}  // namespace optionstest
