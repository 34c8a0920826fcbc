#include "gui/raw/module/rawmoduleprofile.h"

#include <QCryptographicHash>
#include <QDir>
#include <QSettings>

#include "gui/foundation/plainsettings.h"

namespace {
// Profiles hashed with another tag do not validate here.
const char kHashTag[] = "5c3e91ab";
}  // namespace

QString ProfileHashTag() { return QString::fromLatin1(kHashTag); }

QString CalcProfileHash(const QString& strFileName)
{
    const QByteArray bytes = strFileName.toUtf8() + QByteArray(kHashTag);
    return QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Md5).toHex());
}

QString GetProjectDataFolder() { return QDir::homePath() + QStringLiteral("/ProjectData"); }
QString GetCameraProfilesFolder() { return GetProjectDataFolder() + QStringLiteral("/Camera Profiles"); }
QString GetUserCameraProfilesFolder() { return GetProjectDataFolder() + QStringLiteral("/User Camera Profiles"); }

QString GetProfileFolder(const SRawModuleProfileEntry& entry)
{
    return entry.sData.iType == 1 ? GetUserCameraProfilesFolder() : GetCameraProfilesFolder();
}

QString ToProfileKeyName(const QString& strName)
{
    QString key = strName;
    return key.replace(QLatin1Char(' '), QLatin1Char('_'));
}

CRawModuleProfile::SDesc GetProfileKey(const SRawModuleProfileEntry& entry)
{
    return CRawModuleProfile::SDesc{ToProfileKeyName(entry.strName), entry.sData.iType};
}

QString AddProfileExtension(const QString& strName) { return strName + QLatin1String(RawProfile::kExtension); }

QString StripProfileExtension(const QString& strFileName)
{
    const qsizetype dot = strFileName.lastIndexOf(QLatin1Char('.'));
    if (dot <= 0) return strFileName;
    return strFileName.left(dot) + strFileName.mid(dot + 4);
}

QString GetUserProfileFileName(int n) { return QStringLiteral("UserProfile") + QString::number(n) + QStringLiteral(".prf"); }

void SaveProfileEntryToFolder(const SRawModuleProfileEntry& entry, const QString& strFolder)
{
    if (strFolder.isEmpty() || entry.strName.isEmpty()) return;
    QSettings settings(strFolder + QLatin1Char('/') + AddProfileExtension(entry.strName), QSettings::IniFormat);
    SRawModuleData::Store(entry.sData, settings);
}

void SaveProfileEntry(const SRawModuleProfileEntry& entry)
{
    if (entry.strName.isEmpty()) return;
    SaveProfileEntryToFolder(entry, GetProfileFolder(entry));
}

void LoadProfileData(const QString& strPath, SRawModuleData& data, const SRawModuleData& defaults)
{
    QSettings settings(strPath, GUI::PlainIniFormat());
    SRawModuleData::Load(data, settings, defaults);
}
