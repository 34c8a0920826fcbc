// Add-ons: import into the per-user add-on folder, removal, the information
// box, and the start-up check that fills the add-on slots. Also the two
// history-folder helpers.
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>

#include <algorithm>

#include <iostream>

#include "engine/dispatch/mp_startup.h"
#include "engine/opencl/mp_opencl.h"
#include "gui/foundation/basedialogs.h"
#include "gui/foundation/modalseam.h"
#include "gui/foundation/plainsettings.h"
#include "gui/mainwindow/hdrmainwindow.h"
#include "gui/mainwindow/hdrstatistic.h"
#include "gui/options/hdroptionswindow.h"

namespace {

const char* const kSeparator = "_____________________________________________________________";
constexpr qint32 kProgramVersionNumber = 11603734;
const char* const kProgramVersionText = "V1.16.03734";
const QString kCrLf = QStringLiteral("\r\n");

QString ProductName()
{
    return QStringLiteral("%1 %2").arg(QCoreApplication::translate("Program", "VERSION_NAME_NEUTRAL BRIVEX"),
                                       QCoreApplication::translate("Program", "BRIVEX VERSION_PRO"));
}

QString AddonFilter() { return QStringLiteral("Addon") + QStringLiteral(" (*") + QStringLiteral(".praddon") + ")"; }

QString BaseName(const QString& strFileName)
{
    const int dot = int(strFileName.lastIndexOf(QLatin1Char('.')));
    return dot < 0 ? strFileName : strFileName.left(dot);
}

void MoveToEnd(QStringList& list, const QString& name)
{
    list.removeAll(name);
    list.append(name);
}

}  // namespace

// ---- checks ------------------------------------------------------------------------------

bool HDRMainWindow::IsPlainAddonKey(const QString& strValue)
{
    if (strValue.isEmpty()) return true;
    if (strValue.contains(QLatin1Char('/')) || strValue.contains(QLatin1Char('\\'))) return false;
    if (strValue.contains(QStringLiteral(".."))) return false;
    if (strValue.contains(QLatin1Char(':')) || QDir::isAbsolutePath(strValue)) return false;
    return true;
}

bool HDRMainWindow::HasPlainAddonKeys(const SAddonInfo& info)
{
    return IsPlainAddonKey(info.m_strPPXml) && IsPlainAddonKey(info.m_strXml) &&
           IsPlainAddonKey(info.m_strSettings) && IsPlainAddonKey(info.m_strTextures);
}

qint32 HDRMainWindow::AddonVersionNumber(const SAddonInfo& info)
{
    // 32-bit arithmetic as the add-on format defines it, wrapped instead of overflowing.
    const quint32 v = (quint32(info.m_iMajorVersion) * 100u + quint32(info.m_iMinorVersion)) * 100000u +
                      quint32(info.m_iBuildVersion);
    return qint32(v);
}

bool HDRMainWindow::IsInsideAddonFolder(const QString& strPath) const
{
    const QString root = QDir::cleanPath(GetSettingsFolder() + QStringLiteral("Addons"));
    QString path = QDir::cleanPath(strPath);
    if (!path.startsWith(root + QLatin1Char('/'))) return false;
    // Neither the entry nor a folder between it and the add-on folder may be a link.
    while (path.size() >= root.size()) {
        if (QFileInfo(path).isSymLink()) return false;
        if (path == root) break;
        path = QFileInfo(path).path();
    }
    return true;
}

void HDRMainWindow::ShowAddonBox(QMessageBox::Icon eIcon, const QString& strTitle, const QString& strText)
{
    HDRMessageBox box(this, eIcon, strTitle, strText, QString(), tr("Ok"));
    box.setStyleSheet(MP_UI_GetScreenWidth() < 3840 ? QStringLiteral("QPushButton{min-width:50px; min-height: 20px}")
                                                     : QStringLiteral("QPushButton{min-width:80px; min-height: 30px}"));
    GUI::ExecDialog(&box);
}

// ---- import ------------------------------------------------------------------------------

void HDRMainWindow::importAddonClicked()
{
    QString strFolder = LoadLastPath(QStringLiteral("lastDialogPath"));
    if (m_pOptionsWindow && !m_pOptionsWindow->GetResultVideosPath().isEmpty())
        strFolder = m_pOptionsWindow->GetPresetsPath();
    QString strFilter = AddonFilter();
    const QString strPath = GUI::GetOpenFileName(this, tr("Addon importieren"), strFolder, AddonFilter(), &strFilter, 0);
    ImportAddon(strPath);
}

void HDRMainWindow::ImportAddon(QString strPath)
{
    if (strPath.isEmpty()) return;
    if (m_pHDRStatistic) m_pHDRStatistic->Update(QStringLiteral("m_iAddonImported"), 1);
    strPath.replace(QLatin1Char('\\'), QLatin1Char('/'));

    SAddonInfo info;
    ReadAddonInfo(strPath, info);
    if (info.m_iFamily != 16 || info.m_iHash != kAddonIdentifier) {
        ShowAddonBox(QMessageBox::Warning, tr("Warnung"),
                     tr("Dieses Addon ist nicht kompatibel zu") + QStringLiteral(" ") + ProductName());
        return;
    }
    if (AddonVersionNumber(info) > kProgramVersionNumber) {
        ShowAddonBox(QMessageBox::Warning, tr("Warnung"),
                     tr("Dieses Addon benötigt mindestens die Programmversion") + QStringLiteral(" V") +
                         QString::asprintf("%d.%d.%d", info.m_iMajorVersion, info.m_iMinorVersion,
                                           info.m_iBuildVersion) +
                         kCrLf + kCrLf + tr("Ihre Programmversion ist") + QStringLiteral(" ") +
                         QLatin1String(kProgramVersionText));
        return;
    }
    // Folder names from the description must not lead out of the package or the add-on folder.
    if (!HasPlainAddonKeys(info)) {
        ShowAddonBox(QMessageBox::Warning, tr("Warnung"),
                     tr("Dieses Addon ist nicht kompatibel zu") + QStringLiteral(" ") + ProductName());
        std::cout << "Addon refused, folder or file names leave the Addon folder: " << strPath.toStdString()
                  << std::endl;
        return;
    }

    const int slash = int(strPath.lastIndexOf(QLatin1Char('/')));
    const QString strSource = strPath.left(slash + 1);
    const QString strName = strPath.mid(slash + 1);
    const QString strAddons = GetSettingsFolder() + QStringLiteral("Addons/");
    QDir().mkpath(strAddons);
    QDir().mkpath(strAddons + QStringLiteral("xml/"));

    QStringList installed;
    QList<bool> presetEntry;
    QStringList failed;
    auto copy = [&](const QString& from, const QString& to, bool bPreset) {
        QFile::remove(to);
        // Links are neither read through nor written through.
        const bool ok = IsInsideAddonFolder(to) && !QFileInfo(from).isSymLink() && QFile::copy(from, to);
        if (!ok) failed << QFileInfo(from).fileName();
        installed << to;
        presetEntry << bPreset;
    };
    copy(strPath, strAddons + strName, false);
    if (info.m_strPPXml.isEmpty()) {
        // Nothing to copy; the entry names the folder, as every file list has an entry 1.
        installed << strAddons + QStringLiteral("xml/");
        presetEntry << false;
    } else {
        copy(strSource + info.m_strXml + QStringLiteral("/") + info.m_strPPXml,
             strAddons + QStringLiteral("xml/") + info.m_strPPXml, false);
    }
    auto copyFolder = [&](const QString& sub, const char* pattern, const QString& dest, bool bPreset) {
        const QString from = strSource + sub + QStringLiteral("/");
        const QStringList names =
            QDir(from).entryList(QStringList{QLatin1String(pattern)}, QDir::Files | QDir::Hidden, QDir::Unsorted);
        QDir().mkpath(strAddons + dest);
        for (const QString& n : names) copy(from + n, strAddons + dest + n, bPreset);
    };
    copyFolder(info.m_strSettings, "*.ini", QStringLiteral("settings/"), true);
    copyFolder(info.m_strTextures, "*.dat", QStringLiteral("textures/"), false);

    {
        QSettings list(strAddons + BaseName(strName) + QStringLiteral(".ini"), QSettings::IniFormat);
        list.setValue(QStringLiteral("Amount"), int(installed.size()));
        for (int i = 0; i < installed.size(); ++i) {
            const QString& path = installed[i];
            qint64 size = 0;
            QFile f(path);
            if (IsInsideAddonFolder(path) && QFileInfo(path).isFile() && f.open(QIODevice::ReadOnly)) size = f.size();
            list.setValue(QString::asprintf("name%d", i), path);
            list.setValue(QString::asprintf("size%d", i), int(qint32(quint32(quint64(size)))));
            list.setValue(QString::asprintf("remove%d", i), i < 2);
            list.setValue(QString::asprintf("checksize%d", i), !presetEntry[i]);
        }
        list.sync();
        if (list.status() != QSettings::NoError) failed << BaseName(strName) + QStringLiteral(".ini");
    }

    if (!failed.isEmpty()) {
        ShowAddonBox(QMessageBox::Warning, tr("Warnung"),
                     tr("Dateien des Addons konnten nicht kopiert werden:") + kCrLf + kCrLf +
                         failed.join(kCrLf));
        return;
    }
    ShowAddonBox(QMessageBox::Information, tr("Addon importiert"),
                 tr("Das Addon wurde erfolgtreich importiert.") + kCrLf + kCrLf + kCrLf +
                     tr("NEUSTART erforderlich:") + kCrLf + kCrLf +
                     tr("Um das Addon nutzen zu können, schließen Sie bitte das Programm und starten es erneut."));
    MoveToEnd(m_AddonImports, strName);
}

// ---- start-up ----------------------------------------------------------------------------

void HDRMainWindow::RemoveUnusedAddonFiles()
{
    const QString strAddons = GetSettingsFolder() + QStringLiteral("Addons/");
    const QString folders[3] = {strAddons + QStringLiteral("textures/"), strAddons + QStringLiteral("settings/"),
                                strAddons + QStringLiteral("xml/")};
    QStringList candidates;
    for (int k = 0; k < 2; ++k) {
        if (!QFileInfo(folders[k]).isDir() || !IsInsideAddonFolder(folders[k] + QStringLiteral("x"))) continue;
        const QStringList names = QDir(folders[k]).entryList(QStringList{QStringLiteral("*.*")},
                                                             QDir::Files | QDir::Hidden | QDir::System);
        for (const QString& n : names) candidates << folders[k] + n;
    }
    std::cout << "Removing unused Addon files..." << std::endl;

    const QStringList lists = QDir(strAddons).entryList(QStringList{QStringLiteral("*.ini")}, QDir::Files);
    for (const QString& l : lists) {
        QSettings s(strAddons + l, QSettings::IniFormat);
        if (!s.contains(QStringLiteral("Amount"))) continue;
        const int amount = s.value(QStringLiteral("Amount")).toInt();
        for (int i = 0; i < amount; ++i) {
            QString name = s.value(QString::asprintf("name%d", i)).toString();
            if (name.isEmpty()) continue;
            candidates.removeAll(name);
            name.replace(QStringLiteral(".dat"), QStringLiteral(".jpg"));
            candidates.removeAll(name);
            name.replace(QStringLiteral(".jpg"), QStringLiteral(".tif"));
            candidates.removeAll(name);
        }
    }
    for (const QString& c : candidates) {
        std::cout << " Removing: " << c.toStdString() << std::endl;
        QFile::remove(c);
    }

    std::cout << "Removing unused Addon directories..." << std::endl;
    auto removeIfEmpty = [](const QString& folder) {
        QDir d(folder);
        if (!d.exists()) return;
        if (!d.entryList(QStringList{QStringLiteral("*.*")}, QDir::Files | QDir::Hidden | QDir::System).isEmpty())
            return;
        // rmdir leaves a folder that still holds anything and never follows a link.
        if (QDir().rmdir(folder)) std::cout << folder.toStdString() << std::endl;
    };
    for (const QString& f : folders) removeIfEmpty(f);
    removeIfEmpty(strAddons);
    std::cout << kSeparator << std::endl;
}

void HDRMainWindow::AddonLoadAllInformation()
{
    std::cout << "Loading Addons..." << std::endl;
    for (SAddonInfo& slot : m_aAddonInfo) slot = SAddonInfo();
    const QString strAddons = GetSettingsFolder() + QStringLiteral("Addons/");
    const QStringList files = QDir(strAddons).entryList(QStringList{QStringLiteral("*") + QStringLiteral(".praddon")},
                                                        QDir::Files, QDir::Unsorted);
    const int count = std::min<int>(kMaxAddons, int(files.size()));
    for (int i = 0; i < count; ++i) {
        SAddonInfo& slot = m_aAddonInfo[i];
        ReadAddonInfo(strAddons + files[i], slot);
        if (slot.m_iFamily != 16 || AddonVersionNumber(slot) > kProgramVersionNumber) {
            slot.m_iRejected = 1;
        } else if (HasPlainAddonKeys(slot)) {
            QSettings list(strAddons + BaseName(files[i]) + QStringLiteral(".ini"), QSettings::IniFormat);
            const int amount = list.value(QStringLiteral("Amount"), 0).toInt();
            if (list.contains(QStringLiteral("Amount")) && amount >= 1) {
                slot.m_bLoaded = true;
                for (int k = 0; k < amount; ++k) {
                    if (!list.value(QString::asprintf("checksize%d", k), false).toBool()) continue;
                    const QString path = list.value(QString::asprintf("name%d", k)).toString();
                    // A missing size key counts as changed.
                    const QVariant vExpected = list.value(QString::asprintf("size%d", k));
                    const qint32 expected = vExpected.isValid() ? qint32(vExpected.toLongLong()) : -1;
                    qint64 size = 0;
                    QFile f(path);
                    if (!path.isEmpty() && IsInsideAddonFolder(path) && QFileInfo(path).isFile() &&
                        f.open(QIODevice::ReadOnly))
                        size = f.size();
                    const qint32 actual = qint32(quint32(quint64(size)));
                    if (expected != actual) {
                        slot.m_bLoaded = false;
                        slot.m_iRejected = 2;
                        std::cout << " Addon File " << path.toStdString() << " -> wrong size: " << expected << "/"
                                  << actual << std::endl;
                        break;
                    }
                }
            }
        }
        std::cout << " Addon '" << slot.m_strName.toStdString() << "' " << (slot.m_bLoaded ? "accepted" : "rejected")
                  << std::endl;
    }
    std::cout << kSeparator << std::endl;
}

// ---- information and removal ---------------------------------------------------------------

void HDRMainWindow::infoAddonClicked()
{
    bool bAnyPresent = false;
    QString text;
    for (const SAddonInfo& slot : m_aAddonInfo) {
        if (!slot.m_bLoaded && slot.m_iRejected == 0) continue;
        bAnyPresent = true;
        text += (slot.m_bLoaded && slot.m_iRejected == 0) ? QStringLiteral("<font color=\"#5fbf5f\">")
                                                          : QStringLiteral("<font color=\"#bf5f5f\">");
        text += tr("Addon") + QStringLiteral(" -> ") + slot.m_strName + QStringLiteral(" - ");
        if (slot.m_iRejected == 0)
            text += QStringLiteral(" ") + tr("aktiv");
        else if (slot.m_iRejected == 1)
            text += QStringLiteral(" ") + tr("deaktiviert") + QStringLiteral(" - ") + tr("erfordert") +
                    QStringLiteral(" ") + ProductName() + QStringLiteral(" ") + QLatin1String(kProgramVersionText);
        else
            text += QStringLiteral(" ") + tr("deaktiviert") + QStringLiteral(" - ") +
                    tr("veränderte Dateien wurden festgestellt.");
        text += QStringLiteral("</font>") + QStringLiteral("<br/><br/>");
    }
    if (!bAnyPresent && m_AddonImports.isEmpty() && m_AddonRemovals.isEmpty()) {
        text = tr("Es konnten keine importierten Addons gefunden werden.");
    } else if (!m_AddonImports.isEmpty() || !m_AddonRemovals.isEmpty()) {
        text += QStringLiteral("<br/>") + QStringLiteral("<font color=\"#bfbf5f\">") + tr("NEUSTART erforderlich") +
                QStringLiteral("</font>") + QStringLiteral("<br/><br/>");
        for (const QString& n : m_AddonImports)
            text += QStringLiteral("<font color=\"#5fbf5f\">") + n + QStringLiteral(" - ") + tr("Aktivierung") +
                    QStringLiteral("</font>") + QStringLiteral("<br/><br/>");
        for (const QString& n : m_AddonRemovals)
            text += QStringLiteral("<font color=\"#bf5f5f\">") + n + QStringLiteral(" - ") + tr("Deaktivierung") +
                    QStringLiteral("</font>") + QStringLiteral("<br/><br/>");
    }
    HDRMessageBox box(this, QMessageBox::Information, tr("Addon Information"), text, QString(), tr("Ok"));
    box.setTextFormat(Qt::RichText);
    box.setObjectName(QStringLiteral("addon_information"));
    box.setStyleSheet(MP_UI_GetScreenWidth() < 3840 ? QStringLiteral("QPushButton{min-width:50px; min-height: 20px}")
                                                     : QStringLiteral("QPushButton{min-width:80px; min-height: 30px}"));
    GUI::ExecDialog(&box);
}

void HDRMainWindow::removeAddonClicked()
{
    const QString strAddons = GetSettingsFolder() + QStringLiteral("Addons/");
    bool bAnyPresent = false;
    for (const SAddonInfo& slot : m_aAddonInfo) bAnyPresent = bAnyPresent || slot.m_bLoaded || slot.m_iRejected != 0;
    const bool bAnyFile =
        !QDir(strAddons).entryList(QStringList{QStringLiteral("*") + QStringLiteral(".praddon")}, QDir::Files).isEmpty();
    if (!bAnyPresent || !bAnyFile) {
        ShowAddonBox(QMessageBox::Warning, tr("Warnung"), tr("Es konnten keine importierten Addons gefunden werden."));
        return;
    }
    QString strFilter = AddonFilter();
    QString strPath = GUI::GetOpenFileName(this, tr("Addon entfernen"), strAddons, AddonFilter(), &strFilter, 0);
    if (strPath.isEmpty()) return;
    if (m_pHDRStatistic) m_pHDRStatistic->Update(QStringLiteral("m_iAddonDeleted"), 1);
    strPath.replace(QLatin1Char('\\'), QLatin1Char('/'));
    const QString strName = strPath.mid(strPath.lastIndexOf(QLatin1Char('/')) + 1);

    HDRMessageBox ask(this, QMessageBox::Question, tr("Addon entfernen"),
                      strName + kCrLf + kCrLf + tr("Wollen Sie das Addon wirklich entfernen?"), tr("Ja"), tr("Nein"));
    ask.setStyleSheet(MP_UI_GetScreenWidth() < 3840 ? QStringLiteral("QPushButton{min-width:80px; min-height: 20px}")
                                                     : QStringLiteral("QPushButton{min-width:110px; min-height: 30px}"));
    GUI::ExecDialog(&ask);
    if (!ask.IsYesClicked()) return;

    const QString strList = strAddons + BaseName(strName) + QStringLiteral(".ini");
    QStringList failed;
    {
        QSettings list(strList, QSettings::IniFormat);
        const int amount = list.value(QStringLiteral("Amount"), 0).toInt();
        if (!QFileInfo(strList).isFile() || amount < 1) {
            failed << BaseName(strName) + QStringLiteral(".ini");
        } else {
            for (int i = 0; i < amount; ++i) {
                if (!list.value(QString::asprintf("remove%d", i), false).toBool()) continue;
                const QString path = list.value(QString::asprintf("name%d", i)).toString();
                if (path.isEmpty() || !QFileInfo::exists(path)) continue;
                // Only files of the add-on folder are ever deleted.
                if (!IsInsideAddonFolder(path) || !QFileInfo(path).isFile() || !QFile::remove(path))
                    failed << path;
            }
        }
    }
    if (!failed.contains(BaseName(strName) + QStringLiteral(".ini")) && !QFile::remove(strList)) failed << strList;
    if (!failed.isEmpty()) {
        ShowAddonBox(QMessageBox::Warning, tr("Warnung"),
                     tr("Das Addon konnte nicht vollständig entfernt werden:") + kCrLf + kCrLf + failed.join(kCrLf));
        return;
    }
    ShowAddonBox(QMessageBox::Information, tr("Addon entfernt"),
                 tr("Das Addon wurde erfolgtreich entfernt.") + kCrLf + kCrLf + kCrLf + tr("NEUSTART erforderlich:") +
                     kCrLf + kCrLf + tr("Diese Erweiterung wird mit dem nächsten Start der Hauptanwendung wirksam."));
    MoveToEnd(m_AddonRemovals, strName);
}

// ---- start-up texts ----------------------------------------------------------------------

QString HDRMainWindow::GetSystemText() const { return m_strSystemDescription; }

QString HDRMainWindow::GetOpenCLVersionText() const
{
    return QString::fromStdString(OpenCLManager::instance()->GetOpenCLVersion());
}

// ---- history folder ------------------------------------------------------------------------

QStringList HDRMainWindow::ReadHistoryImageList(QString strIniPath)
{
    const QSettings s(strIniPath, GUI::PlainIniFormat());
    // The count is the file's word: it cannot name more paths than the file has keys.
    const int count = std::min(s.value(QStringLiteral("Images"), 0).toInt(), int(s.allKeys().size()));
    QStringList list;
    for (int i = 0; i < count; ++i) list << s.value(QString::asprintf("ImagePath_%05d", i), QString()).toString();
    return list;
}

void HDRMainWindow::ClearHistoryFolder()
{
    const QString folder = GetHistoryFolder();
    for (const QString& n : QDir(folder).entryList(QStringList{QStringLiteral("*.*")}, QDir::Files | QDir::Hidden))
        QFile::remove(folder + n);
}
