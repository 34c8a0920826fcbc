#include "tests/hostile/hostile_util.h"

#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

#include "tests/common/gui_test_util.h"

namespace hostile {

QString ReaderDir(const QString& strReader)
{
    return QStringLiteral(BRIVEX_HOSTILE_CORPUS) + QLatin1Char('/') + strReader;
}

QStringList Cases(const QString& strReader)
{
    return QDir(ReaderDir(strReader))
        .entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System | QDir::Hidden, QDir::Name);
}

bool IsValid(const QString& strCase) { return strCase.startsWith(QLatin1String("valid")); }

namespace {

void AddFile(QCryptographicHash& h, const QString& strPath)
{
    QFile f(strPath);
    if (f.open(QIODevice::ReadOnly)) h.addData(&f);
}

}  // namespace

SSnapshot Snap(const QString& strPath)
{
    SSnapshot s;
    const QFileInfo info(strPath);
    s.strLinkTarget = info.isSymLink() ? info.symLinkTarget() : QString();
    s.bExists = info.exists() || info.isSymLink();
    if (!info.exists()) return s;
    s.bDir = info.isDir();
    s.modified = info.lastModified();
    QCryptographicHash h(QCryptographicHash::Sha1);
    if (s.bDir) {
        QDirIterator it(strPath, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden, QDirIterator::Subdirectories);
        QStringList names;
        while (it.hasNext()) names << it.next();
        names.sort();
        for (const QString& n : names) {
            h.addData(n.toUtf8());
            AddFile(h, n);
        }
    } else {
        s.iSize = info.size();
        AddFile(h, strPath);
    }
    s.hash = h.result();
    return s;
}

void PlaceAs(const QString& strCase, const QString& strDest)
{
    QDir().mkpath(QFileInfo(strDest).absolutePath());
    const QFileInfo dest(strDest);
    if (dest.isDir() && !dest.isSymLink())
        QDir(strDest).removeRecursively();
    else
        QFile::remove(strDest);
    const QFileInfo info(strCase);
    if (info.isSymLink()) {
        // A reader that writes its file back writes through the link: it
        // points at a copy, an empty folder or a missing file beside the
        // destination, never into the corpus.
        const QFileInfo target(info.symLinkTarget());
        QString strTarget;
        if (target.isFile()) {
            strTarget = strDest + QStringLiteral(".linked");
            QFile::remove(strTarget);
            ASSERT_TRUE(QFile::copy(target.filePath(), strTarget));
        } else if (target.isDir()) {
            strTarget = strDest + QStringLiteral(".linkeddir");
            QDir(strTarget).removeRecursively();
            ASSERT_TRUE(QDir().mkpath(strTarget));
        } else {
            strTarget = strDest + QStringLiteral(".missing");
            QFile::remove(strTarget);
        }
        ASSERT_TRUE(QFile::link(strTarget, strDest));
    }
    else if (info.isDir())
        ASSERT_TRUE(QDir().mkpath(strDest));
    else
        ASSERT_TRUE(QFile::copy(strCase, strDest));
    // Cases placed one after the other at one path within a second would
    // otherwise be read as the one before.
    if (QFileInfo(strDest).isFile()) {
        EXPECT_TRUE(testutil::GiveOwnTimeStamp(strDest));
    }
}

int ForEachCase(const QString& strReader,
                const std::function<void(const QString& strCase, const QString& strPath)>& fnRead)
{
    const QStringList cases = Cases(strReader);
    EXPECT_FALSE(cases.isEmpty()) << "no corpus for " << strReader.toStdString();
    for (const QString& c : cases) {
        SCOPED_TRACE((strReader + QLatin1Char('/') + c).toStdString());
        const QString path = ReaderDir(strReader) + QLatin1Char('/') + c;
        const SSnapshot before = Snap(path);
        fnRead(c, path);
        EXPECT_TRUE(Snap(path) == before) << "the reader changed the file";
    }
    return int(cases.size());
}

}  // namespace hostile
