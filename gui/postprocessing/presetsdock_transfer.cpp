// Import of foreign preset files into the per-user folder and export of the
// selected preset as a user preset file.
#include <QCoreApplication>
#include <QFile>
#include <QFileDialog>

#include "document/docservices.h"
#include "engine/chain/mp_postprocessing.h"
#include "engine/dispatch/mp_startup.h"
#include "gui/widgets/exposurelabel.h"
#include "gui/foundation/hdrmainwindowbase.h"
#include "gui/foundation/modalseam.h"
#include "gui/options/hdroptionswindow.h"
#include "gui/postprocessing/presetsdock.h"

namespace {

QString Tr(const char* szText) { return QCoreApplication::translate("HDRPresetsDockWidget", szText); }

const char* const kFilter = "ini (*.ini)";

}  // namespace

QString HDRPresetsDockWidget::TransferStartFolder()
{
    QString strFolder;
    if (HDRMainWindowBase* pMain = HDRMainWindowBase::Instance())
        strFolder = pMain->LoadLastPath(QStringLiteral("lastDialogPath"));
    if (g_OptionsWindow && !g_OptionsWindow->GetPresetsPath().isEmpty()) strFolder = g_OptionsWindow->GetPresetsPath();
    return strFolder;
}

void HDRPresetsDockWidget::exportButtonClicked()
{
    HDRPresetGroupBox* pTile = GetLastHighlightedPresetGroupBox();
    if (!pTile) return;
    QString strName = pTile->m_pPostProcessing->getFullName();
    if (strName.isEmpty()) strName = Tr("MyPreset");
    QString strFilter = QString::fromLatin1(kFilter);
    // Without a folder the name alone: joined to nothing it would name a
    // file in the root folder, where the dialog would open.
    const QString strFolder = TransferStartFolder();
    const QString strPath = GUI::GetSaveFileName(this, Tr("Preset exportieren"),
                                                 strFolder.isEmpty() ? strName : strFolder + "/" + strName, strFilter,
                                                 &strFilter, 0);
    if (strPath.isEmpty()) return;
    Doc::UpdateStatistic("m_iPresetsExported", 1);
    pTile->m_pPostProcessing->SaveTo(strPath, true);
}

void HDRPresetsDockWidget::importButtonClicked()
{
    QString strFilter = QString::fromLatin1(kFilter);
    const QStringList paths =
        GUI::GetOpenFileNames(this, Tr("Presets importieren"), TransferStartFolder(), strFilter, &strFilter, 0);
    if (paths.isEmpty()) return;

    struct SGroup
    {
        QString m_strText;
        const char* m_szEntry;
        int m_iCount;
    };
    const QString red = QStringLiteral("<font color=\"#bf5f5f\">");
    SGroup groups[5] = {
        {QStringLiteral("<font color=\"#5fbf5f\">") + Tr("Importierte Presets:"), "<br/> - ", 0},
        {red + Tr("Bereits vorhandene Presets:"), "<br/> - ", 0},
        {red + Tr("Inkompatible Presets:"), "<br/> -  ", 0},
        {red + Tr("Fehlerhafte Presets:"), "<br/> - ", 0},
        {red + Tr("Zu Addons gehörende Presets:"), "<br/> - ", 0},
    };
    const auto add = [&groups](int iGroup, const QString& strName) {
        groups[iGroup].m_strText += QString::fromLatin1(groups[iGroup].m_szEntry) + strName;
        ++groups[iGroup].m_iCount;
    };

    for (const QString& strPath : paths) {
        // The name shown is the part after the last separator of either kind;
        // the file itself is read under the path as chosen.
        QString strShown = strPath;
        strShown.replace(QLatin1Char('\\'), QLatin1Char('/'));
        strShown = strShown.mid(strShown.lastIndexOf(QLatin1Char('/')) + 1);
        const int iResult = CheckPresetFile(strPath);
        switch (iResult) {
        case eVALID: break;
        case eALREADY_PRESENT: add(1, strShown); continue;
        case eINCOMPATIBLE: add(2, strShown); continue;
        case eADDON_PRESET: add(4, strShown); continue;
        default: add(3, strShown); continue;
        }
        Doc::UpdateStatistic("m_iPresetsImported", 1);
        const QString strNew = createNewPresetFilePath();
        if (!QFile::copy(strPath, strNew)) {
            // No tile for a preset that is not on disk.
            QFile::remove(strNew);
            add(3, strShown);
            continue;
        }
        createNewPresetFromFilePath(strNew);
        add(0, strShown);
    }

    QString strMessage;
    for (int i = 0; i < 5; ++i) {
        if (groups[i].m_iCount == 0) continue;
        strMessage += groups[i].m_strText + "</font>";
        for (int j = i + 1; j < 5; ++j)
            if (groups[j].m_iCount > 0) {
                strMessage += "<br/><br/>";
                break;
            }
    }
    HDRMessageBox box(this, QMessageBox::Information, Tr("Preset Import Messagetitle"), strMessage, QString(),
                      Tr("Ok"));
    box.setStyleSheet(MP_UI_GetScreenWidth() < 3840 ? "QPushButton{min-width:50px; min-height: 20px}"
                                                    : "QPushButton{min-width:80px; min-height: 30px}");
    GUI::ExecDialog(&box);
}
