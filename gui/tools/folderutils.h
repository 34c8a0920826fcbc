#pragma once
// Folder copying and removal for project data and undo snapshots. Symbolic
// links are never followed: a link is copied or removed as a link, so the
// folder it points to stays untouched.
#include <QString>

namespace FolderUtils {

// Copies the files and subfolders of source into target. The target folder
// itself comes into being with the first subfolder: a source that holds only
// files needs an existing target. Returns true when nothing failed.
bool CopyDir(const QString& strSource, const QString& strTarget, bool bOverwrite);
// Removes the folder with everything in it; a missing folder gives true.
bool RemoveDir(const QString& strFolder);
// Removes the files directly in the folder; subfolders stay.
bool RemoveAllFilesInDir(const QString& strFolder);
// Whether the path itself is a symbolic link (also a dangling one).
bool IsLink(const QString& strPath);

}  // namespace FolderUtils
