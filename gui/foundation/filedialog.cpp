#include "gui/foundation/filedialog.h"

#include <QFileInfo>

#include "gui/foundation/helper.h"
#include "gui/foundation/modalseam.h"

namespace GUI {

QString CFileDialog::GetSaveFileName(QWidget* pParent, QString strCaption, QString strPathWithoutExtension,
                                     QString strFilter, QString* pstrExtension, QString strSourcePath,
                                     QFileDialog::Options options)
{
    const QString strProposed = strPathWithoutExtension + "." + (pstrExtension ? *pstrExtension : QString());
    QString strStart = strPathWithoutExtension;
    if (!strProposed.isEmpty() && !strSourcePath.isEmpty() && strProposed == strSourcePath)
        strStart = MakeUniqueFileName(strProposed, false);

    QString strResult;
    if (!strStart.isEmpty())
        strResult = GUI::GetSaveFileName(pParent, strCaption, strStart, strFilter, pstrExtension, int(options));
    if (!strResult.isEmpty() && !strSourcePath.isEmpty() && strResult == strSourcePath)
        strResult = MakeUniqueFileName(strResult, true);
    return strResult;
}

QString CFileDialog::MakeUniqueFileName(QString strPath, bool bSearch)
{
    if (strPath.isEmpty()) return QString();
    const QString strFolder = Helper::GetFolderOfPath(strPath);
    const QString strName = Helper::RemoveExtension(Helper::GetFileNameOfPath(strPath));
    const QString strExt = Helper::GetExtension(strPath);
    if (strFolder.isEmpty() || strName.isEmpty() || strExt.isEmpty()) return QString();
    if (!bSearch) return BuildNumberedFileName(strFolder, strName, strExt, 2);
    for (int n = 2;; ++n) {
        const QString p = BuildNumberedFileName(strFolder, strName, strExt, n);
        if (!QFileInfo::exists(p)) return p;
    }
}

QString CFileDialog::BuildNumberedFileName(QString strFolder, QString strName, QString strExtension, int iNumber)
{
    return strFolder + "/" + strName + " " + QString::number(iNumber) + "." + strExtension;
}

}  // namespace GUI
