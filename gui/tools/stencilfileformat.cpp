#include "gui/tools/stencilfileformat.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QPointF>
#include <QSettings>
#include <QVariant>

#include <cmath>
#include <utility>

#include "gui/foundation/plainsettings.h"

namespace StencilFiles {

namespace {

bool Finite(double v) { return std::isfinite(v); }

// Reads one group of a file; false when a value is not a finite number.
bool ReadChecked(QSettings& s, SStencilCorrection& rec)
{
    if (s.contains(kKeyBestMatch)) rec.bFindBestMatch = s.value(kKeyBestMatch).toBool();
    for (auto [key, field] : {std::pair{kKeyRadius, &rec.fRadiusRel}, std::pair{kKeyOpacity, &rec.fOpacity}}) {
        if (!s.contains(key)) continue;
        bool bOk = false;
        const double v = s.value(key).toDouble(&bOk);
        if (!bOk || !Finite(v) || !Finite(static_cast<float>(v))) return false;
        *field = static_cast<float>(v);
    }
    for (auto [key, field] : {std::pair{kKeyDst, &rec.fPntDstPosRel}, std::pair{kKeySrc, &rec.fPntSrcPosRel}}) {
        if (!s.contains(key)) continue;
        const QVariant v = s.value(key);
        if (!v.canConvert<QPointF>()) return false;
        const QPointF p = v.toPointF();
        if (!Finite(p.x()) || !Finite(p.y())) return false;
        *field = p;
    }
    return true;
}

QString NotACorrectionFile(const QString& strPath)
{
    return QObject::tr("Die Datei %1 ist keine gültige Korrekturdatei.").arg(QDir::toNativeSeparators(strPath));
}

}  // namespace

EImport Read(const QString& strPath, std::vector<SStencilCorrection>* pRecords, QString* pError)
{
    pRecords->clear();
    const QFileInfo info(strPath);
    if (!info.isFile() || !info.isReadable() || info.size() > kMaxFileBytes) {
        if (pError) *pError = NotACorrectionFile(strPath);
        return eREFUSED;
    }
    QSettings s(strPath, GUI::PlainIniFormat());
    if (s.status() != QSettings::NoError) {
        if (pError) *pError = NotACorrectionFile(strPath);
        return eREFUSED;
    }
    const int iMajor = s.value("VersionMajor", -1).toInt();
    (void)s.value("VersionMinor", -1).toInt();
    if (iMajor != 1) return eIGNORED;
    s.beginGroup("Stencils");
    const int iCount = s.value("eMAX_STENCILS", 0).toInt();
    // Every file written holds the full count; without it the slots stay.
    if (iCount < 1 || iCount > eMAX_STENCILS) return eIGNORED;
    for (int i = 0; i < eMAX_STENCILS; ++i) {
        s.beginGroup(GroupName(i));
        if (s.value(kKeyInUse, false).toBool()) {
            SStencilCorrection rec;
            if (ReadChecked(s, rec)) pRecords->push_back(rec);
        }
        s.endGroup();
    }
    s.endGroup();
    return eIMPORTED;
}

}  // namespace StencilFiles
