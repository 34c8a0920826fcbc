#pragma once
// Replays of the generated corpus: one folder per reader, the cases it holds
// (files, folders, links), and snapshots that show a reader left a case
// exactly as it found it.
#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QStringList>

#include <functional>

namespace hostile {

// The corpus folder of a reader in the build folder.
QString ReaderDir(const QString& strReader);
// Every entry of a reader's folder, links and folders included, by name.
QStringList Cases(const QString& strReader);
// Cases named "valid..." are files the program wrote or would accept.
bool IsValid(const QString& strCase);

struct SSnapshot
{
    bool bExists = false;
    bool bDir = false;
    QString strLinkTarget;
    qint64 iSize = -1;
    QByteArray hash;
    QDateTime modified;
    bool operator==(const SSnapshot&) const = default;
};
// A folder's snapshot covers every file below it.
SSnapshot Snap(const QString& strPath);

// Puts a case where a reader looks for its file: a copy of a file, a folder
// for a folder, the same link for a link (to a copy of a file, so a reader
// that writes back never writes into the corpus).
void PlaceAs(const QString& strCase, const QString& strDest);

// Runs fnRead on every case of the reader with a gtest trace of the case
// and checks that the case is unchanged afterwards. Returns the number of
// cases run; a reader whose folder is missing fails the test.
int ForEachCase(const QString& strReader, const std::function<void(const QString& strCase, const QString& strPath)>& fnRead);

}  // namespace hostile
