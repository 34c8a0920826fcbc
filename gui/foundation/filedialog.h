#pragma once
// Asks for a file name to save to, never the operation's source file.
#include <QFileDialog>
#include <QString>

namespace GUI {

class CFileDialog
{
public:
    // The chosen path, empty when cancelled. *pstrExtension (without dot) is
    // the proposed extension and the dialog's selected filter.
    static QString GetSaveFileName(QWidget* pParent, QString strCaption, QString strPathWithoutExtension,
                                   QString strFilter, QString* pstrExtension, QString strSourcePath,
                                   QFileDialog::Options options = {});
    // "Name 2.ext" (bSearch false) or the first "Name N.ext" (N = 2, 3, ...)
    // that does not exist; empty when folder, name or extension is missing.
    static QString MakeUniqueFileName(QString strPath, bool bSearch);
    static QString BuildNumberedFileName(QString strFolder, QString strName, QString strExtension, int iNumber);
};

}  // namespace GUI
