#include "gui/tools/folderutils.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFileInfoList>

namespace FolderUtils {
namespace {

QFileInfoList Entries(const QString& strFolder, QDir::SortFlags sort)
{
    QDir dir(strFolder);
    return dir.entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, sort);
}

bool RemoveEntry(const QFileInfo& info)
{
    // unlink() removes a link to a folder as a link.
    return QFile::remove(info.absoluteFilePath());
}

}  // namespace

bool IsLink(const QString& strPath) { return QFileInfo(strPath).isSymLink(); }

bool CopyDir(const QString& strSource, const QString& strTarget, bool bOverwrite)
{
    if (IsLink(strSource) || !QFileInfo(strSource).isDir()) return false;
    bool bOk = true;
    const QFileInfoList entries = Entries(strSource, QDir::Unsorted);
    for (const QFileInfo& info : entries) {
        if (info.isSymLink() || !info.isDir()) continue;
        const QString target = strTarget + QStringLiteral("/") + info.fileName();
        if (!QDir().mkpath(target)) bOk = false;
        if (!CopyDir(info.absoluteFilePath(), target, bOverwrite)) bOk = false;
    }
    for (const QFileInfo& info : entries) {
        if (!info.isSymLink() && info.isDir()) continue;
        const QString target = strTarget + QStringLiteral("/") + info.fileName();
        const QFileInfo targetInfo(target);
        if ((targetInfo.exists() || targetInfo.isSymLink()) && bOverwrite) {
            if (targetInfo.isDir() && !targetInfo.isSymLink()) {
                bOk = false;
                continue;
            }
            QFile::remove(target);
        }
        if (info.isSymLink()) {
            // The link itself, pointing where it pointed.
            if (!QFile::link(info.symLinkTarget(), target)) bOk = false;
        } else if (!QFile::copy(info.absoluteFilePath(), target)) {
            bOk = false;
        }
    }
    return bOk;
}

bool RemoveDir(const QString& strFolder)
{
    if (IsLink(strFolder)) return QFile::remove(strFolder);
    const QFileInfo folder(strFolder);
    if (!folder.exists()) return true;
    if (!folder.isDir()) return false;
    for (const QFileInfo& info : Entries(strFolder, QDir::DirsFirst)) {
        const bool bOk = (info.isDir() && !info.isSymLink()) ? RemoveDir(info.absoluteFilePath()) : RemoveEntry(info);
        if (!bOk) return false;
    }
    return QDir().rmdir(strFolder);
}

bool RemoveAllFilesInDir(const QString& strFolder)
{
    if (IsLink(strFolder)) return false;
    const QFileInfo folder(strFolder);
    if (!folder.exists()) return true;
    for (const QFileInfo& info : Entries(strFolder, QDir::DirsFirst)) {
        if (info.isDir() && !info.isSymLink()) continue;
        if (!RemoveEntry(info)) return false;
    }
    return true;
}

}  // namespace FolderUtils
