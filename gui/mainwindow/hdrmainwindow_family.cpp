// The other programs of the product family as send-to targets, and the
// stored choice among them.
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QSettings>

#include <algorithm>
#include <iostream>
#include <vector>

#include "gui/foundation/gui_combobox.h"
#include "gui/mainwindow/hdrmainwindow.h"
#include "platform/pl_settingsfile.h"

namespace {

const char* const kSeparator = "_____________________________________________________________";

struct SFamilyEntry
{
    QString m_strApplication;
    QString m_strPath;
    QString m_strDisplayName;
    int m_iFamily = 0;
    int m_iProgram = 0;
};

}  // namespace

void HDRMainWindow::LoadAllProductSeriesIniInformation()
{
    const QString folder = QDir::homePath() + QStringLiteral("/") + QStringLiteral("ProjectData") + QStringLiteral("/");
    const QStringList files =
        QDir(folder).entryList(QStringList{QStringLiteral("*.ini")}, QDir::Files, QDir::Unsorted);
    std::vector<SFamilyEntry> entries;
    for (const QString& f : files) {
        QSettings s(folder + f, QSettings::IniFormat);
        SFamilyEntry e;
        e.m_strApplication = s.value(QStringLiteral("Application")).toString();
        e.m_strPath = s.value(QStringLiteral("Path")).toString();
        e.m_strDisplayName = s.value(QStringLiteral("Display_Name")).toString();
        e.m_iFamily = s.value(QStringLiteral("Version_Family")).toInt();
        e.m_iProgram = s.value(QStringLiteral("Version_Version")).toInt();
        if (e.m_iFamily < 0 || e.m_iProgram < 0 || e.m_iProgram > 4) continue;
        if (e.m_iFamily == 16 && e.m_iProgram == 3) continue;
        if (e.m_strDisplayName.contains(QStringLiteral("Video"), Qt::CaseInsensitive)) continue;
        // Linux programs carry no ".exe"; the file to start must be the one the check found.
        const QString program = e.m_strPath + QStringLiteral("/") + e.m_strDisplayName;
        if (e.m_strDisplayName.isEmpty() || !QFileInfo(program).isFile()) continue;
        if (QDir::cleanPath(e.m_strApplication) != QDir::cleanPath(program)) continue;
        entries.push_back(e);
    }
    // Family ascending, program number 4 down to 0, equal pairs in folder order.
    std::stable_sort(entries.begin(), entries.end(), [](const SFamilyEntry& a, const SFamilyEntry& b) {
        if (a.m_iFamily != b.m_iFamily) return a.m_iFamily < b.m_iFamily;
        return a.m_iProgram > b.m_iProgram;
    });
    for (const SFamilyEntry& e : entries) {
        m_FamilyApplicationNames << e.m_strDisplayName;
        m_FamilyApplicationPaths << e.m_strApplication;
    }
    std::cout << kSeparator << std::endl;
    std::cout << "Looking for other installed products" << std::endl;
    for (const QString& n : m_FamilyApplicationNames) std::cout << n.toStdString() << std::endl;
    std::cout << kSeparator << std::endl;
}

void HDRMainWindow::SaveSelectedExternalProduct()
{
    if (!m_pSelectedKelvaraBox) return;
    const QString file = QDir::homePath() + QStringLiteral("/") + QStringLiteral("Brivex Kavo") + QStringLiteral("/") +
                         QStringLiteral("selectedexternal.ini");
    const int index = m_pSelectedKelvaraBox->currentIndex();
    if (m_FamilyApplicationNames.isEmpty() || index < 0 || index >= m_FamilyApplicationNames.size()) return;
    platform::CSettingsFile s(file);
    s.setValue(QStringLiteral("Selected"), m_FamilyApplicationNames[index]);
}
