// The window title, the progress delay, the question before work is
// discarded and the boxes of commands refused in filter-plug-in mode.
#include <QAction>
#include <QCheckBox>
#include <QCoreApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QStringList>

#include <iterator>

#include "document/exposure.h"
#include "document/exposureseries.h"
#include "engine/dispatch/mp_startup.h"
#include "engine/mp_values.h"
#include "gui/foundation/basedialogs.h"
#include "gui/foundation/modalseam.h"
#include "gui/mainwindow/hdrmainwindow.h"
#include "gui/options/hdroptionswindow.h"
#include "gui/tools/toolwindows.h"

void HDRMainWindow::UpdateWindowTitle()
{
    if (MP_UI_GetBatchMode() != 0) return;

    QString document;
    if (IsFilterPluginMode()) {
        // The host's image is the document; the title names none.
    } else if (m_bVideoLoaded && !m_strVideoFilePath.isEmpty()) {
        document = QStringLiteral(" - ") + m_strVideoFilePath;
    } else if (!m_strProjectPath.isEmpty()) {
        document = QStringLiteral(" - ");
        if (saveProjectAct && saveProjectAct->isEnabled()) document += QStringLiteral("*");
        document += m_strProjectPath;
    } else if (g_pCurrentExposureSeries) {
        document = QStringLiteral(" - ");
        if (g_pCurrentExposureSeries->m_pMaster) document += g_pCurrentExposureSeries->m_pMaster->GetFilePath();
        const int count = int(g_pCurrentExposureSeries->m_vecExposures.size());
        if (count > 1) document += QStringLiteral(" (+%1)").arg(count - 1);
    }

    QString title = QCoreApplication::translate("Program", "VERSION_NAME_NEUTRAL BRIVEX") + QStringLiteral(" ") +
                    QCoreApplication::translate("Program", "BRIVEX VERSION_KAVO") + QStringLiteral(" ") +
                    QStringLiteral("(") + tr("64-Bit") + QStringLiteral(")") + QStringLiteral(" - ") +
                    QStringLiteral("V1.16.03734") + document;
    for (int i = 0; i < 5; ++i) title.replace(QStringLiteral("  "), QStringLiteral(" "));
    setWindowTitle(title);
}

void HDRMainWindow::NoteNewResult()
{
    if (saveProjectAct) saveProjectAct->setEnabled(true);
    ++m_iPostProcessingRuns;
    if (m_iPostProcessingRuns > 2 && m_pTimelineDock) m_pTimelineDock->ResetLabelHighlights();
    UpdateWindowTitle();
}

int HDRMainWindow::GetProgressDelay()
{
    if (!m_pExposureSeries) return 0;
    const int w = m_pExposureSeries->CurrentWidth();
    const int h = m_pExposureSeries->CurrentHeight();
    const float megapixels = float(h) * float(w) / 1000000.0f;
    return megapixels > MP_UI_GetPreviewMegapixels() ? 0 : 500;
}

int HDRMainWindow::AskDiscardCurrentWork(int)
{
    const bool bAsk = m_pOptionsWindow && m_pOptionsWindow->IsAutoSafeBox();
    if (m_bExampleProject || !bAsk) return 0;

    QMessageBox box;
    // Without a title the box would show the program file's name.
    QStringList title;
    for (const char* pKey : {"VERSION_NAME_NEUTRAL BRIVEX", "BRIVEX VERSION_KAVO"}) {
        const QString part = QCoreApplication::translate("Program", pKey).trimmed();
        if (!part.isEmpty()) title << part;
    }
    box.setWindowTitle(title.join(QLatin1Char(' ')));
    QPushButton* pYes = box.addButton(tr("Ja"), QMessageBox::ActionRole);
    QPushButton* pNo = box.addButton(tr("Nein"), QMessageBox::ActionRole);
    SetRedButtonStyle(pNo);
    box.setIcon(QMessageBox::Question);
    box.setText(tr("Warnung"));
    box.setInformativeText(tr("Wollen Sie Ihre aktuellen Bearbeitungsstand verwerfen?"));
    QString sheet = QStringLiteral(
        "QLabel { color: #STYLE_TEXTCOLOR; } QMessageBox { background-color: #STYLE_BACKGROUND; } QPushButton { "
        "min-width:85px; min-height: 20px;  background-color: qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1, stop: 0 "
        "#STYLE_BACKGROUND+3, stop: 1 #STYLE_BACKGROUND+2); border: 1px solid qlineargradient(x1: 0, y1: 0, x2: 0, "
        "y2: 1, stop: 0 #STYLE_BORDERCOLOR+1, stop: 1 #STYLE_BORDERCOLOR+3); border-radius: STYLE_BORDERRADIUS-1; "
        "color: #STYLE_TEXTON(BACKGROUND+3, BACKGROUND+2); } QPushButton:hover { background-color: "
        "qlineargradient(x1: 0, y1: 0, x2: 0, y2: "
        "1, stop: 0 #STYLE_MAINCOLOR-2, stop: 1 #STYLE_MAINCOLOR-2); border-radius: STYLE_BORDERRADIUS-1; border: 1px "
        "solid #STYLE_MAINCOLOR+3; color: #STYLE_TEXTON(MAINCOLOR-2); }");
    if (MP_UI_GetScreenWidth() >= 3840)
        sheet.replace(QStringLiteral("min-width:85px; min-height: 20px;"),
                      QStringLiteral("min-width:115px; min-height: 30px;"));
    box.setStyleSheet(PrepareStyleSheet(sheet, 0x7FFFFFFF));
    GUI::ExecDialog(&box);
    if (box.clickedButton() == pYes) return 1;
    // "Nein", or the box closed without an answer: the work stays.
    return -1;
}

void HDRMainWindow::ShowPluginModeMessage(unsigned int uiKind)
{
    static const char* const kTexts[] = {
        QT_TR_NOOP("Veränderungen an der Bildgröße können im Filter-Plugin-Modus nicht ausgeführt werden."),
        QT_TR_NOOP("Neue Bilddaten können im Filter-Plugin-Modus nicht eingeladen werden."),
        QT_TR_NOOP("Die Stapelverarbeitung kann im Filter-Plugin-Modus nicht gestartet werden."),
        QT_TR_NOOP("Bildbrowser können im Filter-Plugin-Modus nicht verwendet werden."),
        QT_TR_NOOP("Bilddaten aus dem Filter-Plugin können nicht im Stand-Alone-Modus geladen werden. Bitte schließen "
                   "Sie den Stand-Alone-Modus."),
        QT_TR_NOOP("Während des Filter-Plugin-Modus können Bilddaten nur exklusiv an das Filter-Plugin versandt "
                   "werden."),
    };
    if (uiKind >= std::size(kTexts)) return;
    auto* pBox = new HDRMessageBox(this, QMessageBox::Information, tr("Info"), tr(kTexts[uiKind]), QString(), tr("Ok"));
    pBox->setStyleSheet(MP_UI_GetScreenWidth() < 3840 ? QStringLiteral("QPushButton{min-width:50px; min-height: 20px}")
                                                      : QStringLiteral("QPushButton{min-width:80px; min-height: 30px}"));
    pBox->setWindowFlags(pBox->windowFlags() | Qt::WindowStaysOnTopHint);
    GUI::ExecDialog(pBox);
    delete pBox;
}
