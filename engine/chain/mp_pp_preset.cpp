// Preset files: one INI file per preset, read and written through QSettings.
// Parameter values are stored as unsigned integers of value x 1000.
#include <QByteArray>
#include <QCoreApplication>
#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QSettings>
#include <QStringList>
#include <QTemporaryFile>

#include <algorithm>
#include <cmath>

#include "engine/chain/mp_postprocessing.h"
#include "engine/chain/pp_host.h"
#include "engine/mp_log.h"
#include "engine/mp_math.h"
#include "platform/pl_plainini.h"

namespace {

// Values a file keeps per parameter kind.
int32_t valuesOfKind(int32_t kind)
{
    static const int32_t counts[] = {1, 2, 12, 5, 4, 2, 256};
    return (kind >= eSLIDER && kind <= eGEO) ? counts[kind] : -1;
}

// The range a stored value may take: a layer method 0..47 and an opacity in
// percent for the layer row, a direction 0..2 in each geometry set, 0..1 for
// everything else the controls produce.
void valueRange(int32_t kind, int32_t k, float* lo, float* hi)
{
    *lo = 0.0f;
    *hi = 1.0f;
    if (kind == eCOMBO) *hi = (k == 0) ? 47.0f : 100.0f;
    if (kind == eGEO && k % 8 == 0) *hi = 2.0f;
}

// A preset file comes from outside: a value that is negative, not a number or
// beyond the 32-bit range is limited to its range before it is used.
float decodeValue(const QVariant& stored, int32_t kind, int32_t k)
{
    float lo = 0.0f, hi = 1.0f;
    valueRange(kind, k, &lo, &hi);
    const QString text = stored.toString().trimmed();
    bool ok = false;
    const uint u = text.toUInt(&ok);
    float value = lo;
    if (ok) {
        value = static_cast<float>(u) * 0.001f;
    } else {
        const double d = text.toDouble(&ok);
        if (ok && d > 4294967295.0)
            value = hi;
        else if (ok && d >= 0.0)
            value = static_cast<float>(static_cast<uint32_t>(d)) * 0.001f;
        // negative, NaN or no number: the lower end
    }
    return MP_fclamp(value, lo, hi);
}

// trunc(v x 1000) in single precision; the format has no sign, so negative
// values and NaN are stored as 0 and values beyond the 32-bit range saturate.
uint32_t encodeValue(float v)
{
    const float x = v * 1000.0f;
    if (!(x > 0.0f)) return 0;
    if (x >= 4294967296.0f) return 0xFFFFFFFFu;
    return static_cast<uint32_t>(x);
}

QString operatorGroupName(int32_t index) { return QString::asprintf("Operator_%06i", index); }

}  // namespace

QString CPostProcessing::getParameterGroupName(int32_t index)
{
    if (index < 0 || index >= PP_MAX_FILE_PARAMETERS) return QString();
    return QStringLiteral("Parameter_") + QString::number(index, 16);
}

bool CPostProcessing::Load()
{
    QSettings settings(m_sFileName, platform::PlainIniFormat());
    IPostProcessingHost& host = PP_Host();
    const bool dock = host.HasPostProcessingDock();
    bool result = true;

    if (!m_bAppend) {
        m_Operators.clear();
        // Written unsigned, read as a signed 32-bit number.
        m_iTimeStamp = static_cast<int32_t>(static_cast<uint32_t>(settings.value("TimeStamp", 0).toLongLong()));
        m_sDisplayName = settings.value("DisplayName").toString();
        m_sCategory = settings.value("Category").toString();
        if (settings.contains("SearchTag")) {
            m_sSearchTag = settings.value("SearchTag").toString();
            m_sSearchTagTranslated =
                QCoreApplication::translate("PPPresetCategory", m_sSearchTag.toUtf8().constData());
        } else {
            m_sSearchTag.clear();
            m_sSearchTagTranslated.clear();
        }
    }

    QStringList groups = settings.childGroups();
    groups.sort();
    for (int32_t i = 0; i < groups.size(); ++i) {
        if (groups[i] != operatorGroupName(i)) break;
        settings.beginGroup(groups[i]);

        SPPOperator op;
        op.Kernel = settings.value("Kernel").toString();
        const QByteArray kernel = op.Kernel.toUtf8();
        // Only the dock decides which operators a preset may hold. Without it
        // every operator is kept, also one this program cannot run (a preset
        // of a newer version), so that saving the preset again loses nothing;
        // Process passes over such an operator.
        if (dock && !host.IsOperatorAvailable(op.Kernel)) {
            MP_Log("%s - Missing Effect: %s\n", m_sFileName.toUtf8().constData(), kernel.constData());
            result = false;
            settings.endGroup();
            continue;
        }
        op.uiHash = PP_KernelHash(op.Kernel);
        op.eType = settings.value("eType", 0).toInt();
        op.bActive = settings.value("bActive", false).toBool();
        op.iprecalcSmooth = settings.value("iprecalcSmooth", 0).toInt();
        op.bReadBWPoint = settings.value("bReadBWPoint", false).toBool();
        op.bCalcBW = settings.value("bCalcBW", false).toBool();
        op.bCalcGradation = settings.value("bCalcGradation", false).toBool();

        QStringList parameterGroups = settings.childGroups();
        parameterGroups.sort();
        bool geometry = false;
        for (int32_t j = 0; j < parameterGroups.size(); ++j) {
            if (parameterGroups[j] != getParameterGroupName(j)) break;
            settings.beginGroup(parameterGroups[j]);
            SPPParameter parameter;
            parameter.eType = settings.value("eType", 0).toInt();
            const int32_t kept = valuesOfKind(parameter.eType);
            const int32_t size = settings.beginReadArray("pfValues");
            if (kept >= 0) {
                const int32_t n = std::clamp(size, 0, kept);
                for (int32_t k = 0; k < n; ++k) {
                    settings.setArrayIndex(k);
                    if (settings.contains("uiValue"))
                        parameter.pfValues[k] = decodeValue(settings.value("uiValue"), parameter.eType, k);
                }
            }
            settings.endArray();
            settings.endGroup();
            if (kept < 0) continue;  // a kind this program does not know
            if (parameter.eType == eGEO) geometry = true;
            op.Parameters.push_back(parameter);
        }
        if (!geometry) {
            MP_Log("%s - added missing eGEO Param\n", kernel.constData());
            SPPParameter parameter;
            parameter.eType = eGEO;
            op.Parameters.push_back(parameter);
        }
        if (op.Parameters.size() > size_t(MP_MAX_PARAMETER))
            MP_Log("%s - %s has %d parameters, the first %d are used\n", m_sFileName.toUtf8().constData(),
                   kernel.constData(), static_cast<int32_t>(op.Parameters.size()), MP_MAX_PARAMETER);
        m_Operators.push_back(std::move(op));
        settings.endGroup();
    }
    return result;
}

void CPostProcessing::AppendOperators(const QString& path)
{
    const QString own = m_sFileName;
    m_sFileName = path;
    m_bAppend = true;
    Load();
    m_bAppend = false;
    m_sFileName = own;
}

bool CPostProcessing::Save(bool makeUserPreset) { return writeFile(m_sFileName, makeUserPreset); }

bool CPostProcessing::SaveTo(const QString& path, bool makeUserPreset) { return writeFile(path, makeUserPreset); }

// The preset is written into a temporary file next to it and then replaces
// the old file in one step, so a failed write never leaves half a preset.
bool CPostProcessing::writeFile(const QString& path, bool makeUserPreset) const
{
    const QByteArray pathText = path.toUtf8();
    if (path.isEmpty()) {
        MP_Log("Preset not saved: no file name\n");
        return false;
    }
    const QFileInfo info(path);
    QTemporaryFile temp(info.absolutePath() + QStringLiteral("/.") + info.fileName() + QStringLiteral(".XXXXXX"));
    if (!temp.open()) {
        MP_Log("%s - preset not saved: %s\n", pathText.constData(), temp.errorString().toUtf8().constData());
        return false;
    }
    const QString tempPath = temp.fileName();
    temp.close();

    {
        QSettings settings(tempPath, QSettings::IniFormat);
        settings.clear();
        if (makeUserPreset && m_sCategory != QLatin1String("user")) {
            settings.setValue("TimeStamp", static_cast<uint>(QDateTime::currentSecsSinceEpoch()));
            settings.setValue("Category", QStringLiteral("user"));
        } else {
            settings.setValue("TimeStamp", static_cast<uint>(static_cast<uint32_t>(m_iTimeStamp)));
            settings.setValue("Category", m_sCategory);
        }
        settings.setValue("DisplayName", m_sDisplayName);
        settings.setValue("SearchTag", m_sSearchTag);
        settings.setValue("VersionMajor", 1);
        settings.setValue("VersionMinor", 16);
        settings.setValue("VersionBuild", 3734);
        settings.setValue("VersionFamily", 16);

        for (size_t i = 0; i < m_Operators.size(); ++i) {
            const SPPOperator& op = m_Operators[i];
            settings.beginGroup(operatorGroupName(static_cast<int32_t>(i)));
            settings.setValue("Kernel", op.Kernel);
            settings.setValue("eType", op.eType);
            settings.setValue("bActive", op.bActive);
            settings.setValue("iprecalcSmooth", op.iprecalcSmooth);
            settings.setValue("bReadBWPoint", op.bReadBWPoint);
            settings.setValue("bCalcBW", op.bCalcBW);
            settings.setValue("bCalcGradation", op.bCalcGradation);
            for (size_t j = 0; j < op.Parameters.size(); ++j) {
                const QString name = getParameterGroupName(static_cast<int32_t>(j));
                if (name.isEmpty()) {
                    MP_Log("%s - %s: parameters from %d on are not saved\n", pathText.constData(),
                           op.Kernel.toUtf8().constData(), PP_MAX_FILE_PARAMETERS);
                    break;
                }
                const SPPParameter& parameter = op.Parameters[j];
                settings.beginGroup(name);
                settings.setValue("eType", parameter.eType);
                int32_t n = 0;
                for (int32_t k = 0; k < PP_PARAMETER_VALUES; ++k)
                    if (parameter.pfValues[k] != 0.0f) n = k + 1;  // NaN counts as set
                settings.beginWriteArray("pfValues", n);
                for (int32_t k = 0; k < n; ++k) {
                    if (parameter.pfValues[k] == 0.0f) continue;
                    settings.setArrayIndex(k);
                    settings.setValue("uiValue", static_cast<uint>(encodeValue(parameter.pfValues[k])));
                }
                settings.endArray();
                settings.endGroup();
            }
            settings.endGroup();
        }
        settings.sync();
        if (settings.status() != QSettings::NoError) {
            MP_Log("%s - preset not saved: the settings file could not be written\n", pathText.constData());
            return false;
        }
    }

    QFile written(tempPath);
    if (!written.open(QIODevice::ReadOnly)) {
        MP_Log("%s - preset not saved: %s\n", pathText.constData(), written.errorString().toUtf8().constData());
        return false;
    }
    const QByteArray bytes = written.readAll();
    written.close();

    QSaveFile out(path);
    if (!out.open(QIODevice::WriteOnly) || out.write(bytes) != bytes.size() || !out.commit()) {
        MP_Log("%s - preset not saved: %s\n", pathText.constData(), out.errorString().toUtf8().constData());
        return false;
    }
    return true;
}
