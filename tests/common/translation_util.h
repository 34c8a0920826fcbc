#pragma once
// Translation files for tests, made with lrelease (its path comes from the
// test program's BRIVEX_LRELEASE definition).
#include <QDir>
#include <QFile>
#include <QList>
#include <QPair>
#include <QProcess>
#include <QString>

#include "tests/common/test_util.h"

namespace testutil {

// Writes folder/translation_<locale>.qm translating the program keys (and
// the extra source/translation pairs of context "HDROptionsWindow").
inline bool MakeTranslation(const QString& folder, const QString& locale, const QString& programName,
                            const QList<QPair<QString, QString>>& extra = {})
{
    QDir().mkpath(folder);
    const QString ts = folder + "/translation_" + locale + ".ts";
    QFile f(ts);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) return false;
    QString xml = "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<!DOCTYPE TS>\n<TS version=\"2.1\" language=\"" +
                  locale + "\">\n<context><name>Program</name>\n";
    for (const char* key : {"VERSION_NAME BRIVEX", "VERSION_NAME_NEUTRAL BRIVEX"})
        xml += QString("<message><source>%1</source><translation>%2</translation></message>\n")
                   .arg(QLatin1String(key), programName);
    xml += "</context>\n<context><name>HDROptionsWindow</name>\n";
    for (const auto& e : extra)
        xml += QString("<message><source>%1</source><translation>%2</translation></message>\n")
                   .arg(e.first.toHtmlEscaped(), e.second.toHtmlEscaped());
    xml += "</context>\n</TS>\n";
    f.write(xml.toUtf8());
    f.close();
    QProcess p;
    p.start(QStringLiteral(BRIVEX_LRELEASE), {"-silent", ts, "-qm", folder + "/translation_" + locale + ".qm"});
    return p.waitForFinished(kPatienceMs) && p.exitCode() == 0 && QFile::exists(folder + "/translation_" + locale + ".qm");
}

}  // namespace testutil
