// The preset browser (every shown preset applied to the open image, picked
// from the variant browser) and the HTML gallery written to a folder.
#include <QCoreApplication>
#include <QDate>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QTextStream>
#include <QTime>
#include <iostream>
#include <vector>

#include "document/docservices.h"
#include "document/exposure.h"
#include "document/exposureseries.h"
#include "engine/chain/mp_postprocessing.h"
#include "engine/dispatch/mp_startup.h"
#include "engine/mp_values.h"
#include "gui/widgets/algorithmbrowser.h"
#include "gui/widgets/exposurelabel.h"
#include "gui/foundation/hdrmainwindowbase.h"
#include "gui/foundation/modalseam.h"
#include "gui/foundation/runtimestate.h"
#include "gui/foundation/windowhooks.h"
#include "gui/postprocessing/presetsdock.h"
#include "gui/views/hdrimagepreview.h"
#include "platform/pl_atomicfile.h"

// The footer link of the gallery page.
const char* const kPresetGalleryMakerAddress = "";

namespace {

QString Tr(const char* szText) { return QCoreApplication::translate("HDRPresetsDockWidget", szText); }
QString TrProgram(const char* szText) { return QCoreApplication::translate("Program", szText); }
bool LargeScreen() { return MP_UI_GetScreenWidth() >= 3840; }

bool AskYesNo(QWidget* pParent, const QString& strTitle, const QString& strText)
{
    HDRMessageBox box(pParent, QMessageBox::Question, strTitle, strText, Tr("Ja"), Tr("Nein"));
    box.setStyleSheet(LargeScreen() ? "QPushButton{min-width:110px; min-height: 30px}"
                                    : "QPushButton{min-width:80px; min-height: 20px}");
    GUI::ExecDialog(&box);
    return box.IsYesClicked();
}

bool PreviewSizeMode() { return CRuntimeState::instance()->m_bPreviewMode.load(); }

}  // namespace

QString HDRPresetsDockWidget::GetCheckedFilterLabel() const
{
    QString strLabel;
    for (const _QPushButton* p : m_FilterButtons)
        if (p->isChecked()) strLabel = p->m_strLabel;
    return strLabel;
}

QVector<int> HDRPresetsDockWidget::ShownTiles() const
{
    QVector<int> shown;
    for (int i = 0; i < m_PresetGroupBoxes.size(); ++i)
        if (m_PresetGroupBoxes[i]->isVisible()) shown.append(i);
    return shown;
}

void HDRPresetsDockWidget::SelectTile(HDRPresetGroupBox* pTile)
{
    for (HDRPresetGroupBox* p : m_PresetGroupBoxes) p->SetHighlighted(false);
    emit updatePostProcessing(pTile->m_pPostProcessing, pTile);
    pTile->SetHighlighted(true);
    EnsureSelectedPresetVisible();
}

HDRImagePreview* HDRPresetsDockWidget::ImagePreview() const
{
    return m_RunHost.m_ImagePreview ? m_RunHost.m_ImagePreview() : nullptr;
}

void HDRPresetsDockWidget::TogglePreviewMode()
{
    HDRImagePreview* pPreview = ImagePreview();
    if (!pPreview || !pPreview->TogglePreviewModeButton())
        CRuntimeState::instance()->m_bPreviewMode = !PreviewSizeMode();
}

void HDRPresetsDockWidget::presetBrowserButtonClicked()
{
    if (!HasOpenDocument() || !m_RunHost.m_CurrentImage) return;
    QVector<int> shown = ShownTiles();
    if (shown.size() > HDRAlgorithmBrowser::kMaxVariants) shown.resize(HDRAlgorithmBrowser::kMaxVariants);
    if (shown.isEmpty()) {
        HDRMessageBox box(this, QMessageBox::Information, Tr("Leere Auswahl"),
                          Tr("Aktuell sind keine Voreinstellungen ausgewählt"), QString(), Tr("Ok"));
        box.setStyleSheet(LargeScreen() ? "QPushButton{min-width:80px; min-height: 30px}"
                                        : "QPushButton{min-width:50px; min-height: 20px}");
        GUI::ExecDialog(&box);
        return;
    }
    if (GUI::Hooks::AutoSafeBoxChecked() && shown.size() > 100 &&
        !AskYesNo(this, Tr("Viele Bilder zur Berechnung"),
                  Tr("Aktuell sind sehr viele Voreinstellungen für den Browser aktiv. Wollen Sie diese wirklich "
                     "berechnen lassen?")))
        return;

    const bool bPreviewMode = PreviewSizeMode();
    StopPreviewCreation();
    if (HDRImagePreview* pPreview = ImagePreview()) pPreview->StoreViewState();
    if (!bPreviewMode) TogglePreviewMode();
    HDRPresetGroupBox* pBefore = GetLastHighlightedPresetGroupBox();

    HDRAlgorithmBrowser browser(this);
    std::vector<std::vector<unsigned char>> pictures(shown.size());
    QStringList names;
    MP_UI_SetPreviewCreationMode(1);
    MP_UI_SetPreviewCreationTime(0.0f);
    const double dStart = MP_TimerStart();
    for (int k = 0; k < shown.size(); ++k) {
        HDRPresetGroupBox* pTile = m_PresetGroupBoxes[shown[k]];
        SelectTile(pTile);
        MP_UI_SetPreviewCreationProgress(float(k + 1) / float(shown.size()));
        MP_UI_SetPreviewCreationTime(float(MP_TimerElapsedMs(dStart)));
        int w = 0, h = 0;
        const quint16* pImage = m_RunHost.m_CurrentImage(&w, &h);
        if (pImage && w > 0 && h > 0) {
            std::vector<unsigned char>& rgb = pictures[k];
            const size_t n = size_t(w) * size_t(h) * 3;
            try {
                rgb.resize(n);
                for (size_t i = 0; i < n; ++i) rgb[i] = static_cast<unsigned char>(pImage[i] >> 8);
            } catch (const std::bad_alloc&) {
                rgb.clear();
            }
            browser.SetVariantImage(rgb.empty() ? nullptr : rgb.data(), k, w, h);
        }
        names << pTile->m_pPostProcessing->getFullName();
        if (pTile == pBefore) browser.m_iCurrent = k;
    }
    MP_UI_SetPreviewCreationMode(0);
    StopPreviewCreation();
    std::cout << "Create Images: " << static_cast<long long>(MP_TimerElapsedMs(dStart)) << " ms" << std::endl;

    browser.SetNumberOfVariants(int(shown.size()));
    browser.SetVariantNames(names);
    GUI::ExecDialog(&browser);
    const int iChosen = browser.m_iSelectedVariant;
    pictures.clear();
    if (iChosen == -2) return;

    HDRPresetGroupBox* pApply = nullptr;
    if (iChosen >= 0 && iChosen < shown.size())
        pApply = m_PresetGroupBoxes[shown[iChosen]];
    else
        pApply = pBefore;
    // Closed without a choice and nothing selected before: nothing is applied.
    if (pApply) SelectTile(pApply);
    if (PreviewSizeMode() != bPreviewMode) TogglePreviewMode();
    if (HDRImagePreview* pPreview = ImagePreview()) pPreview->RestoreViewState();
    if (isVisible()) RecalculatePreviews(true);
}

// ---- gallery --------------------------------------------------------------------------

QString PresetGalleryFileName(int iNumber, const QString& strFullName)
{
    QString strName = strFullName;
    for (QChar& c : strName)
        if (c == QLatin1Char('/') || c.category() == QChar::Other_Control) c = QLatin1Char('_');
    return QString::asprintf("%03d_", iNumber) + strName + ".jpg";
}

QString PresetGalleryEscape(const QString& strText) { return strText.toHtmlEscaped(); }

QStringList PresetGalleryPage(const QString& strCategory, const QStringList& files, const QStringList& captions,
                              const QString& strCamera, const QString& strDate)
{
    const QString V = QStringLiteral("%1 %2").arg(TrProgram("VERSION_NAME_NEUTRAL BRIVEX"),
                                                  TrProgram("BRIVEX VERSION_PRO"));
    const QString G = Tr("Gallery");
    const QString N = PresetGalleryEscape(strCategory);
    const QString R = "images/" + N + "/";
    QStringList lines;
    lines << "<!DOCTYPE html>"
          << "    <html>"
          << "    <font face=\"Arial\">"
          << "    <head>"
          << "        <title>" + V + " - " + G + "</title>"
          << "    </head>"
          << ""
          << "    <h1 align=\"center\">" + V + " - " + G + " '" + N + "'" + "</h1>"
          << "    <hr>"
          << "";
    if (!strCamera.isEmpty())
        lines << "    <p align=\"center\">" + Tr("Kamera") + ": " + PresetGalleryEscape(strCamera) + "</p>" << "";
    lines << "    <body bgcolor=\"#bebebe\">";
    for (int i = 0; i < files.size(); ++i) {
        const QString F = PresetGalleryEscape(files[i]);
        const QString D = PresetGalleryEscape(captions[i]);
        if (i % 4 == 0) {
            if (i != 0) lines << "";
            lines << "        <table border=\"2\" bordercolor=\"#2e2e2e\" cellspacing=\"4\" align=\"center\">"
                  << "            <tr>";
        }
        lines << "                <td align=\"center\">" + ("<a href=\"" + R + F + "\">") +
                     ("<img border=\"0\" src=\"" + R + F + "\" alt=\"" + F + "\" width=\"400\">") + "</a>";
        lines << "                    <br/> <a href=\"" + R + F + "\">" + D + "</a>";
        lines << "                </td>";
        if (i % 4 == 3 || i == files.size() - 1) lines << "            </tr>" << "        </table>";
    }
    lines << "    </body>"
          << ""
          << "    <hr>"
          << "    <p align=\"center\">" + Tr("created with") + " <a href=\"" +
                 PresetGalleryEscape(QString::fromUtf8(kPresetGalleryMakerAddress)) + "\">" + V + " " +
                 "V1.16.03734" + "</a>" + " - " + strDate + "</p>"
          << ""
          << "</font>"
          << "</html>";
    return lines;
}

void HDRPresetsDockWidget::galleryButtonClicked()
{
    Doc::UpdateStatistic("m_iPresetGalleryCreated", 1);
    if (!HasOpenDocument() || !m_RunHost.m_CurrentImage || !m_RunHost.m_MasterImage || !m_RunHost.m_SaveImage)
        return;
    const bool bPreviewMode = PreviewSizeMode();
    if (HDRImagePreview* pPreview = ImagePreview()) pPreview->StoreViewState();
    if (GUI::Hooks::AutoSafeBoxChecked() && !bPreviewMode &&
        AskYesNo(this, Tr("Vorschaumodus?"), Tr("Soll die Gallerie in der Vorschaugröße erzeugt werden?")) &&
        !PreviewSizeMode())
        TogglePreviewMode();
    QString strLast;
    if (HDRMainWindowBase* pMain = HDRMainWindowBase::Instance())
        strLast = pMain->LoadLastPath(QStringLiteral("lastDialogPath"));
    const QString strFolder =
        GUI::GetExistingDirectory(this, Tr("Speicherpfad auswählen"), strLast, int(QFileDialog::ShowDirsOnly));
    if (strFolder.isEmpty()) {
        if (PreviewSizeMode() != bPreviewMode) TogglePreviewMode();
        return;
    }
    const QDate today = QDate::currentDate();
    const QString strGallery = TrProgram("VERSION_NAME_NEUTRAL BRIVEX") + " Gallery " +
                               QString::asprintf("%04d%02d%02d", today.year(), today.month(), today.day()) + "_" +
                               QTime::currentTime().toString(Qt::TextDate).remove(QLatin1Char(':'));

    StopPreviewCreation();
    MP_UI_SetPreviewCreationMode(2);
    MP_UI_SetCancelRequest(0);
    HDRPresetGroupBox* pBefore = GetLastHighlightedPresetGroupBox();
    const QVector<int> shown = ShownTiles();
    const int n = int(shown.size());
    QString strCategory = GetCheckedFilterLabel();
    if (strCategory.size() < 2) strCategory = QStringLiteral("gallery");
    // The category names a folder: no separator may lead out of the gallery.
    QString strCategoryFolder = strCategory;
    strCategoryFolder.replace(QLatin1Char('/'), QLatin1Char('_'));
    const QString strImages = strFolder + "/" + strGallery + "/images/" + strCategoryFolder + "/";
    QDir().mkpath(strImages);

    QStringList files, captions;
    {
        int w = 0, h = 0;
        const quint16* pMaster = m_RunHost.m_MasterImage(&w, &h);
        const QString strOriginal = Tr("Originalbild");
        const QString strFile = "000_" + strOriginal + ".jpg";
        if (pMaster) m_RunHost.m_SaveImage(strImages + strFile, pMaster, w, h);
        files << strFile;
        captions << strOriginal;
    }
    MP_UI_SetPreviewCreationTime(0.0f);
    const double dStart = MP_TimerStart();
    double dPaused = 0.0;
    int k = 0;
    for (int iTile : shown) {
        MP_UI_SetPreviewCreationProgress(n > 0 ? float(k) / float(n) : 0.0f);
        ++k;
        HDRPresetGroupBox* pTile = m_PresetGroupBoxes[iTile];
        SelectTile(pTile);
        const QString strFull = pTile->m_pPostProcessing->getFullName();
        const QString strFile = PresetGalleryFileName(k, strFull);
        files << strFile;
        captions << strFull;
        int w = 0, h = 0;
        const quint16* pImage = m_RunHost.m_CurrentImage(&w, &h);
        if (pImage) m_RunHost.m_SaveImage(strImages + strFile, pImage, w, h);
        QCoreApplication::processEvents();
        MP_UI_SetPreviewCreationTime(float(MP_TimerElapsedMs(dStart) - dPaused));
        if (MP_UI_GetCancelRequest()) {
            const double dAsk = MP_TimerStart();
            MP_UI_SetPreviewCreationMode(0);
            if (AskYesNo(this, Tr("Berechnung abbrechen?"),
                         Tr("Soll die Berechnung der Galerie wirklich abgebrochen werden?")))
                break;
            MP_UI_SetCancelRequest(0);
            MP_UI_SetPreviewCreationMode(2);
            dPaused += MP_TimerElapsedMs(dAsk);
        }
    }
    MP_UI_SetPreviewCreationMode(0);
    if (pBefore) SelectTile(pBefore);
    if (PreviewSizeMode() != bPreviewMode) TogglePreviewMode();
    if (HDRImagePreview* pPreview = ImagePreview()) pPreview->RestoreViewState();
    RecalculatePreviews(true);

    QString strCamera;
    if (const CExposureSeries* pSeries = g_pCurrentExposureSeries; pSeries && pSeries->m_pMaster) {
        const QString strModel = pSeries->m_pMaster->GetCameraModel();
        const int iIso = pSeries->m_pMaster->m_iISO;
        if (strModel.size() > 1) strCamera = strModel;
        if (strModel.size() > 1 && iIso > 0) strCamera += " - ";
        if (iIso > 0) strCamera += Tr("ISO") + " " + QString::number(iIso);
    }
    const QString strPage = strFolder + "/" + strGallery + "/" + strCategoryFolder + ".html";
    QString strText;
    for (const QString& line :
         PresetGalleryPage(strCategory, files, captions, strCamera, QDate::currentDate().toString(Qt::TextDate)))
        strText += line + QLatin1Char('\n');
    const QByteArray pageBytes = strText.toUtf8();
    platform::WriteFileAtomic(QFile::encodeName(strPage).toStdString(), pageBytes.constData(), size_t(pageBytes.size()));
    GUI::OpenUrl(QUrl::fromLocalFile(strPage));
}
