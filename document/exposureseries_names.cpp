// Camera names of the master and result names proposed by the save dialogs.
#include <QStringList>

#include <algorithm>

#include "document/docoptions.h"
#include "document/exposureseries.h"

namespace {

const char* const kMakers[] = {"Canon",      "Fujifilm", "Leica",           "Nikon",          "Olympus", "Panasonic",
                               "Pentax",     "Ricoh",    "Samsung",         "Sigma",          "Sony",    "Apple",
                               "Asus",       "BenQ",     "Casio",           "Epson",          "Hewlett Packard",
                               "HTC",        "JVC",      "Kodak",           "Konica",         "Kyocera",
                               "LG Electronics", "Maxell", "Medion",        "Minolta",        "Motorola",
                               "Sanyo",      "Sony Ericsson", "Toshiba"};

const QString kProfileCharacters =
    QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-+()_ ");

}  // namespace

QString CExposureSeries::NormalizeCameraMake(bool bWithISO) const
{
    QString result;
    for (const CExposure* e : m_vecExposures) {
        if (!e || !e->m_bMaster) continue;
        QString model = e->GetCameraModel().trimmed();
        QString make = e->GetCameraMake().trimmed();
        // Matched against the make as read, so that a later, longer name
        // ("Sony Ericsson") wins over an earlier one it contains ("Sony").
        const QString exifMake = make;
        for (const char* maker : kMakers)
            if (exifMake.contains(QLatin1String(maker), Qt::CaseInsensitive)) make = QLatin1String(maker);
        for (const char* maker : kMakers)
            if (model.contains(QLatin1String(maker), Qt::CaseInsensitive)) make.clear();
        if (model.size() > 25) model.truncate(25);
        if (make.size() > 20) make.truncate(20);
        if (make.size() > 1) result += make + ' ';
        if (model.size() > 1) {
            result += model;
            if (bWithISO && e->m_iISO > 0) result += " - ISO " + QString::number(e->m_iISO);
        }
    }
    for (const char* maker : kMakers) {
        const QString name = QLatin1String(maker);
        result.replace(name.toUpper(), name, Qt::CaseSensitive);
    }
    return result;
}

QString CExposureSeries::GetCameraProfileName(bool bSanitize) const
{
    QString name = NormalizeCameraMake(true);
    if (name.isEmpty()) return QStringLiteral("Unknown");
    if (bSanitize) {
        for (qsizetype i = 0; i < name.size(); ++i) {
            const QChar c = name.at(i);
            if (!kProfileCharacters.contains(c, Qt::CaseSensitive)) name.replace(c, QLatin1Char('_'));
        }
        name = name.trimmed();
    }
    return name;
}

QString CExposureSeries::GetProposedResultName(int iMaxLength, bool bWithSuffix) const
{
    QStringList names;
    for (const CExposure* e : m_vecExposures) {
        if (!e || e->m_bSynthetic) continue;
        const QString file = e->GetFileName();
        const qsizetype dot = file.lastIndexOf('.');
        names.append(dot < 0 ? file : file.left(dot));
    }
    if (names.isEmpty()) return QString();

    if (Doc::PluginHostName() == QLatin1String("Lightroom"))
        std::stable_sort(names.begin(), names.end(), CompareNamesNoCaseDescending);
    else
        std::stable_sort(names.begin(), names.end(),
                         [](const QString& a, const QString& b) { return a.toLower() < b.toLower(); });

    qsizetype shortest = names.first().size();
    for (const QString& n : names) shortest = std::min(shortest, n.size());
    qsizetype prefix = 0;
    for (qsizetype k = shortest; k > 0; --k) {
        const QString head = names.first().left(k);
        if (std::all_of(names.begin(), names.end(), [&](const QString& n) { return n.startsWith(head); })) {
            prefix = k;
            break;
        }
    }
    // The first name stays whole; the others lose the shared start.
    for (qsizetype i = 1; i < names.size(); ++i) names[i] = names[i].mid(prefix);

    QString result = names.join(QLatin1Char('_'));
    if (bWithSuffix && names.size() == 1) result += QStringLiteral("_BRIVEX");
    if (result.size() > iMaxLength) {
        result = names.first();
        if (names.size() >= 2) result += '_' + names.at(1);
        if (names.size() >= 3) result += "___" + names.last();
    }
    return result;
}
