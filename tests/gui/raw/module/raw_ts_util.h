#pragma once
// A translation file of one context for the language tests, made with
// lrelease (its path comes from BRIVEX_LRELEASE).
#include <QDir>
#include <QFile>
#include <QList>
#include <QPair>
#include <QProcess>
#include <QString>

#include "tests/common/test_util.h"

namespace rawtables {

// Writes a .ts with the given context and pairs and compiles it.
inline bool MakeQm(const QString& folder, const QString& context, const QList<QPair<QString, QString>>& pairs,
            QString* pQm)
{
    QDir().mkpath(folder);
    const QString ts = folder + "/raw.ts";
    QFile f(ts);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) return false;
    QString xml = "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<!DOCTYPE TS>\n<TS version=\"2.1\" language=\"en_GB\">\n"
                  "<context><name>" + context + "</name>\n";
    for (const auto& e : pairs)
        xml += QString("<message><source>%1</source><translation>%2</translation></message>\n")
                   .arg(e.first.toHtmlEscaped(), e.second.toHtmlEscaped());
    xml += "</context>\n</TS>\n";
    f.write(xml.toUtf8());
    f.close();
    *pQm = folder + "/raw.qm";
    QProcess p;
    p.start(QStringLiteral(BRIVEX_LRELEASE), {"-silent", ts, "-qm", *pQm});
    return p.waitForFinished(testutil::kPatienceMs) && p.exitCode() == 0 && QFile::exists(*pQm);
}

}  // namespace rawtables
