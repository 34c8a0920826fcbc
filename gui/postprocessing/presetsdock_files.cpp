// Preset files: where the dock finds them, the header check of a foreign
// file, the name of a new user preset and writing copies and swaps.
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <system_error>

#include "engine/chain/mp_postprocessing.h"
#include "engine/mp_values.h"
#include "gui/foundation/dialog.h"
#include "gui/foundation/helper.h"
#include "gui/foundation/hdrmainwindowbase.h"
#include "gui/foundation/plainsettings.h"
#include "gui/postprocessing/presetsdock.h"

namespace {

void LogStep(double& dStart, const QString& strText)
{
    std::cout << " " << static_cast<long long>(MP_TimerElapsedMs(dStart)) << strText.toStdString() << std::endl;
    dStart = MP_TimerStart();
}

// Replaces the target in one step (QFile::rename refuses an existing one).
bool ReplaceFile(const QString& strFrom, const QString& strTo)
{
    std::error_code ec;
    std::filesystem::rename(QFile::encodeName(strFrom).constData(), QFile::encodeName(strTo).constData(), ec);
    return !ec;
}

struct SIdentity
{
    QString m_strTimeStamp;
    QString m_strDisplayName;
    QString m_strCategory;
    bool operator==(const SIdentity&) const = default;
};

SIdentity IdentityOf(const QString& strPath)
{
    const QSettings s(strPath, GUI::PlainIniFormat());
    return {s.value("TimeStamp").toString(), s.value("DisplayName").toString(), s.value("Category").toString()};
}

}  // namespace

QString HDRPresetsDockWidget::SystemPresetFolder() { return QDir::currentPath() + "/settings/"; }

QString HDRPresetsDockWidget::UserPresetFolder() { return Helper::GetUserFolder(); }

QStringList HDRPresetsDockWidget::PresetFilesOfFolder(const QString& strFolder, const QString& strPattern)
{
    QStringList files = QDir(strFolder).entryList({strPattern}, QDir::Files | QDir::CaseSensitive, QDir::NoSort);
    std::sort(files.begin(), files.end(), [](const QString& a, const QString& b) { return a.compare(b) < 0; });
    return files;
}

void HDRPresetsDockWidget::DiscoverPresets()
{
    double dStart = MP_TimerStart();
    const QString strSystem = SystemPresetFolder();
    const QStringList system = PresetFilesOfFolder(strSystem, QStringLiteral("brivexpp_v%1_*.ini").arg(3));
    LogStep(dStart, QStringLiteral(" ms - System getPresetsFromFolder"));
    if (system.isEmpty()) {
        GUI::CriticalError(nullptr, tr("Critical error"), tr("No post-processing presets found! Please reinstall..."),
                           tr("OK"));
        std::cout.flush();
        std::fflush(stdout);
        std::exit(-1);
    }
    for (const QString& name : system) CreatePresetGroupBox(strSystem + name, false);
    LogStep(dStart, QStringLiteral(" ms - System CreatePresetGroupBoxes"));

    if (const HDRMainWindowBase* pMain = HDRMainWindowBase::Instance()) {
        const QString strAddonFolder = pMain->GetSettingsFolder() + "Addons/" + "settings/";
        QStringList taken;
        for (int i = 0; i < 128; ++i) {
            const QString strPrefix = pMain->GetAddonPresets(i);
            if (!pMain->IsAddonLoaded(i) || strPrefix.isEmpty()) continue;
            for (const QString& name : PresetFilesOfFolder(strAddonFolder, strPrefix + "*.ini")) {
                const QString strPath = strAddonFolder + name;
                if (taken.contains(strPath)) continue;
                CreatePresetGroupBox(strPath, true);
                taken.append(strPath);
            }
            LogStep(dStart, " ms - Addon " + pMain->GetAddonPPXml(i) + " CreatePresetGroupBoxes");
        }
    }

    const QString strUser = UserPresetFolder();
    const QStringList user = PresetFilesOfFolder(strUser, QStringLiteral("brivexpp_vu_*.ini"));
    LogStep(dStart, QStringLiteral(" ms - User getPresetsFromFolder"));
    for (const QString& name : user) CreatePresetGroupBox(strUser + name, true);
    LogStep(dStart, QStringLiteral(" ms - User CreatePresetGroupBoxes"));
}

int HDRPresetsDockWidget::CheckPresetFile(const QString& strPath)
{
    int iResult = eVALID;
    {
        const QSettings s(strPath, GUI::PlainIniFormat());
        if (!s.contains("TimeStamp")) iResult = eNO_TIMESTAMP;
        if (!s.contains("DisplayName")) iResult = eNO_DISPLAYNAME;
        if (!s.contains("Category")) iResult = eNO_CATEGORY;
        if (s.contains("VersionFamily") && s.contains("VersionMajor") && s.contains("VersionMinor") &&
            s.contains("VersionBuild")) {
            const int32_t iFamily = s.value("VersionFamily").toInt();
            const uint32_t uiMajor = static_cast<uint32_t>(s.value("VersionMajor").toInt());
            const uint32_t uiMinor = static_cast<uint32_t>(s.value("VersionMinor").toInt());
            const uint32_t uiBuild = static_cast<uint32_t>(s.value("VersionBuild").toInt());
            // Wraps as the signed 32-bit sum would.
            const int32_t iVersion = static_cast<int32_t>((uiMajor * 100u + uiMinor) * 100000u + uiBuild);
            if (iFamily != 16) iResult = eINCOMPATIBLE;
            if (iVersion >= 11603735) iResult = eINCOMPATIBLE;
        }
    }
    if (iResult == eVALID && strPath.contains(QLatin1String("pp_va_"))) return eADDON_PRESET;
    if (iResult != eVALID) return iResult;

    const SIdentity own = IdentityOf(strPath);
    const QString folders[2] = {SystemPresetFolder(), UserPresetFolder()};
    const QString patterns[2] = {QStringLiteral("brivexpp_v%1_*.ini").arg(3), QStringLiteral("brivexpp_vu_*.ini")};
    for (int k = 0; k < 2; ++k)
        for (const QString& name : PresetFilesOfFolder(folders[k], patterns[k]))
            if (IdentityOf(folders[k] + name) == own) iResult = eALREADY_PRESENT;
    return iResult;
}

QString HDRPresetsDockWidget::createNewPresetFilePath()
{
    const QString strFolder = UserPresetFolder();
    QDir().mkpath(strFolder);
    const QStringList files = PresetFilesOfFolder(strFolder, QStringLiteral("brivexpp_vu_*.ini"));
    int n = 0;
    if (!files.isEmpty()) {
        QString strNumber = files.last();
        strNumber.remove(QStringLiteral("brivexpp_vu_")).remove(QStringLiteral(".ini"));
        n = strNumber.toInt() + 1;
    }
    // A name whose number part is no number (or too long for six digits) can
    // lead back to a name in use: take the next free one.
    QString strPath = strFolder + QString::asprintf("brivexpp_vu_%06i.ini", n);
    while (QFileInfo::exists(strPath) && n < 0x7fffffff) strPath = strFolder + QString::asprintf("brivexpp_vu_%06i.ini", ++n);
    return strPath;
}

QString HDRPresetsDockWidget::WritePresetCopy(HDRPresetGroupBox* pTile, const QString& strName)
{
    const QString strNewPath = createNewPresetFilePath();
    const QString strTemp = UserPresetFolder() + "temp.ini";
    CPostProcessing* pStack = pTile->m_pPostProcessing;

    // The copy gets its own time stamp; the source keeps the one its tile is
    // known by in projects.
    const int32_t iOwnStamp = pStack->getTimeStamp();
    pStack->setTimeStamp(static_cast<int32_t>(static_cast<uint32_t>(QDateTime::currentSecsSinceEpoch())));
    bool bOk = pStack->SaveTo(strTemp, false);
    pStack->setTimeStamp(iOwnStamp);
    if (bOk) {
        QSettings copy(strTemp, QSettings::IniFormat);
        copy.setValue("DisplayName", strName);
        copy.setValue("Category", QStringLiteral("user"));
        copy.sync();
        bOk = copy.status() == QSettings::NoError;
    }
    // Renamed only when complete, and never over another preset.
    if (bOk) bOk = !QFileInfo::exists(strNewPath) && QFile::rename(strTemp, strNewPath);
    if (!bOk) {
        QFile::remove(strTemp);
        std::cout << "Preset copy not written: " << strNewPath.toStdString() << std::endl;
        GUI::CriticalError(this, tr("Voreinstellung kopieren"),
                           tr("Die Voreinstellung konnte nicht kopiert werden:") + "\n" + strNewPath, tr("OK"));
        return QString();
    }
    return strNewPath;
}

bool HDRPresetsDockWidget::SwapPresetFiles(HDRPresetGroupBox* pFirst, HDRPresetGroupBox* pSecond)
{
    CPostProcessing* pA = pFirst->m_pPostProcessing;
    CPostProcessing* pB = pSecond->m_pPostProcessing;
    const QString strA = pA->getFileName();
    const QString strB = pB->getFileName();
    const QString strFolder = QFileInfo(strA).absolutePath();
    // Only presets of one folder trade places: a user preset never moves
    // into the program's folder or an add-on's.
    if (strFolder != QFileInfo(strB).absolutePath()) return false;
    const QString strTempA = strFolder + "/.swap_a.ini";
    const QString strTempB = strFolder + "/.swap_b.ini";
    // B's preset goes to A's name and A's to B's.
    if (!pB->SaveTo(strTempA, false) || !pA->SaveTo(strTempB, false)) {
        QFile::remove(strTempA);
        QFile::remove(strTempB);
        std::cout << "Presets not swapped: " << strA.toStdString() << " " << strB.toStdString() << std::endl;
        return false;
    }
    if (!ReplaceFile(strTempA, strA)) {
        QFile::remove(strTempA);
        QFile::remove(strTempB);
        return false;
    }
    if (!ReplaceFile(strTempB, strB)) {
        QFile::remove(strTempB);
        pA->SaveTo(strA, false);  // A's own file back
        return false;
    }
    pA->setFileName(strB);
    pB->setFileName(strA);
    return true;
}
