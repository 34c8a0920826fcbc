#pragma once
// RAW profiles on disk: the folders, file names, keys and the hash that ties
// a profile file to its own file name.
#include <QMetaType>
#include <QString>

#include "document/rawmoduledata.h"

// A profile's file name without ".prf" and its record.
struct SRawModuleProfileEntry
{
    QString strName;
    SRawModuleData sData;
};

struct CRawModuleProfile
{
    // The identity of a profile in the list: key name and type.
    struct SDesc
    {
        QString strKeyName;
        int iType = 0;
        bool operator==(const SDesc& other) const { return iType == other.iType && strKeyName == other.strKeyName; }
    };
};
Q_DECLARE_METATYPE(CRawModuleProfile::SDesc)

namespace RawProfile {
inline constexpr const char* kExtension = ".prf";
inline constexpr const char* kVideoProfileName = "Video Profile";
inline constexpr int kUserProfileCount = 250;
}  // namespace RawProfile

// 32 lower-case hex digits: MD5 of the UTF-8 text followed by our tag.
QString CalcProfileHash(const QString& strFileName);
// The eight characters mixed into every profile hash.
QString ProfileHashTag();

QString GetProjectDataFolder();
QString GetCameraProfilesFolder();
QString GetUserCameraProfilesFolder();
QString GetProfileFolder(const SRawModuleProfileEntry& entry);
QString ToProfileKeyName(const QString& strName);
CRawModuleProfile::SDesc GetProfileKey(const SRawModuleProfileEntry& entry);
QString AddProfileExtension(const QString& strName);
QString StripProfileExtension(const QString& strFileName);
QString GetUserProfileFileName(int n);

// Write the entry's record into folder/name.prf; nothing without a name (or
// folder).
void SaveProfileEntryToFolder(const SRawModuleProfileEntry& entry, const QString& strFolder);
void SaveProfileEntry(const SRawModuleProfileEntry& entry);
// Read a profile file into data; values the file does not give come from
// defaults. Profiles are files the user may bring in: plain values only.
void LoadProfileData(const QString& strPath, SRawModuleData& data, const SRawModuleData& defaults);
