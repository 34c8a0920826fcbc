#pragma once
// The window classes of the program's sources: every class that becomes a
// window, found in the source text so that a window added later needs no
// list. The readability test checks that the crawl opened each of them.
#include <QString>
#include <QStringList>

#include <map>
#include <vector>

namespace readability {

struct SSourceFile
{
    QString m_strPath;  // relative to the source tree
    QString m_strText;
};

// The .h and .cpp files under `folders` of the tree at `root`.
std::vector<SSourceFile> SourceFiles(const QString& root, const QStringList& folders);

// The window classes of the files: class -> the file that declares it.
std::map<QString, QString> WindowClasses(const std::vector<SSourceFile>& files);

}  // namespace readability
