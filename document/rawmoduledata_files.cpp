// The record in a profile file: the identity under "Header", one key per
// active value under "Param".
#include <QSettings>
#include <QVariant>

#include <cmath>

#include "document/rawmoduledata.h"
#include "engine/mp_log.h"

namespace {

const QString kHeader = QStringLiteral("Header");

QString ParamKey(const QString& strName) { return QStringLiteral("Param/") + strName; }

void LogLine(const QString& strLine) { MP_Log("%s\n", strLine.toUtf8().constData()); }

// Text that is no number, and a number that is not finite, read 0: either
// would otherwise pass the clamp or reach the RAW chain as it is.
float ToStoredFloat(const QVariant& value)
{
    bool bOk = false;
    const float f = value.toFloat(&bOk);
    if (!bOk || !std::isfinite(f)) return 0.0f;
    return SRawModuleData::ClampValue(f);
}

}  // namespace

void SRawModuleData::WriteToSettings(const SRawModuleData& data, EValueFloat eId, QSettings& settings)
{
    const QString strName = GetFloatValueName(unsigned(eId));
    if (!g_ActiveFloatValues.contains(int(eId))) {
        LogLine(QStringLiteral("  SRawModuleData::WriteToSettings() -> Skipping unused value '") + strName +
                QStringLiteral("'."));
        return;
    }
    const float* p = data.GetFloatValuePtr(unsigned(eId));
    settings.setValue(ParamKey(strName), QVariant(p ? ClampValue(*p) : 0.0f));
}

void SRawModuleData::WriteToSettings(const SRawModuleData& data, EValueBool eId, QSettings& settings)
{
    const QString strName = GetBoolValueName(unsigned(eId));
    if (!g_ActiveBoolValues.contains(int(eId))) {
        LogLine(QStringLiteral("  SRawModuleData::WriteToSettings() -> Skipping unused value '") + strName +
                QStringLiteral("'."));
        return;
    }
    const int32_t* p = data.GetBoolValuePtr(unsigned(eId));
    settings.setValue(ParamKey(strName), QVariant(p && *p != 0));
}

void SRawModuleData::ReadFromSettings(SRawModuleData& data, EValueFloat eId, QSettings& settings,
                                      const SRawModuleData& defaults)
{
    float* pTarget = data.GetFloatValuePtr(unsigned(eId));
    if (!pTarget) return;
    const float* pDefault = defaults.GetFloatValuePtr(unsigned(eId));
    float fValue = pDefault ? ClampValue(*pDefault) : 0.0f;
    if (g_ActiveFloatValues.contains(int(eId)))
        fValue = ToStoredFloat(settings.value(ParamKey(GetFloatValueName(unsigned(eId))), QVariant(fValue)));
    *pTarget = fValue;
}

void SRawModuleData::ReadFromSettings(SRawModuleData& data, EValueBool eId, QSettings& settings,
                                      const SRawModuleData& defaults)
{
    int32_t* pTarget = data.GetBoolValuePtr(unsigned(eId));
    if (!pTarget) return;
    const int32_t* pDefault = defaults.GetBoolValuePtr(unsigned(eId));
    bool bValue = pDefault && *pDefault != 0;
    if (g_ActiveBoolValues.contains(int(eId)))
        bValue = settings.value(ParamKey(GetBoolValueName(unsigned(eId))), QVariant(bValue)).toBool();
    *pTarget = bValue ? 1 : 0;
}

void SRawModuleData::Store(const SRawModuleData& data, QSettings& settings)
{
    settings.beginGroup(kHeader);
    settings.setValue(QStringLiteral("iVersionMajor"), data.iVersionMajor);
    settings.setValue(QStringLiteral("iVersionMinor"), data.iVersionMinor);
    settings.setValue(QStringLiteral("strName"), data.strName);
    settings.setValue(QStringLiteral("strHash"), data.strHash);
    settings.setValue(QStringLiteral("iType"), data.iType);
    settings.endGroup();
    LogLine(QStringLiteral("SRawModuleData::Store() -> File: ") + settings.fileName());
    for (int id = 0; id < eVALUE_FLOAT_COUNT; ++id) WriteToSettings(data, EValueFloat(id), settings);
    for (int id = 0; id < eVALUE_BOOL_COUNT; ++id) WriteToSettings(data, EValueBool(id), settings);
}

void SRawModuleData::Load(SRawModuleData& data, QSettings& settings, const SRawModuleData& defaults)
{
    data.Reset();
    settings.beginGroup(kHeader);
    data.iVersionMajor = settings.value(QStringLiteral("iVersionMajor"), 0).toInt();
    data.iVersionMinor = settings.value(QStringLiteral("iVersionMinor"), 0).toInt();
    data.strName = settings.value(QStringLiteral("strName"), QString()).toString();
    data.strHash = settings.value(QStringLiteral("strHash"), QString()).toString();
    data.iType = settings.value(QStringLiteral("iType"), 0).toInt();
    settings.endGroup();
    for (int id = 0; id < eVALUE_FLOAT_COUNT; ++id) ReadFromSettings(data, EValueFloat(id), settings, defaults);
    for (int id = 0; id < eVALUE_BOOL_COUNT; ++id) ReadFromSettings(data, EValueBool(id), settings, defaults);
}

bool SRawModuleData::IsValid(const SRawModuleData& data, const QString& strExpectedHash, int iExpectedType)
{
    if (data.strName.isEmpty() || data.strHash.isEmpty()) {
        LogLine(QStringLiteral("strName isn't valid: ") + data.strName);
        return false;
    }
    if (data.iType != iExpectedType) {
        LogLine(QStringLiteral("iType isn't valid: ") + QString::number(data.iType) + QStringLiteral(" - Expected: ") +
                QString::number(iExpectedType));
        return false;
    }
    if (data.strHash != strExpectedHash) {
        LogLine(QStringLiteral("strHash isn't valid: ") + data.strHash);
        return false;
    }
    if (data.iVersionMajor < 1) {
        LogLine(QStringLiteral("iVersionMajor isn't valid: ") + QString::number(data.iVersionMajor));
        return false;
    }
    return true;
}
