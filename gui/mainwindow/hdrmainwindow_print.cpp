// Printing the result on one page, copying the preview to the clipboard and
// opening the batch window from the main window.
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QCoreApplication>
#include <QImage>
#include <QMessageBox>
#include <QPainter>
#include <QPixmap>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>

#include <algorithm>
#include <iostream>
#include <memory>
#include <new>

#include "document/exposureseries.h"
#include "engine/chain/mp_postprocessing.h"
#include "engine/imaging/mp_convert.h"
#include "engine/mp_buffers.h"
#include "engine/mp_progress.h"
#include "engine/dispatch/mp_startup.h"
#include "engine/mp_values.h"
#include "gui/widgets/algorithmbrowser.h"
#include "gui/batch/window/batchwindow.h"
#include "gui/foundation/basedialogs.h"
#include "gui/foundation/modalseam.h"
#include "gui/foundation/progressthread.h"
#include "gui/foundation/runtimestate.h"
#include "gui/mainwindow/hdrmainwindow.h"
#include "gui/mainwindow/hdrstatistic.h"
#include "gui/postprocessing/postprocessingdocks.h"
#include "gui/views/hdrimagepreview.h"

namespace {

constexpr unsigned kPrintStep = 31;
// Cleared by the first batch call of the program run.
bool g_bBatchInfoPending = true;

}  // namespace

void HDRMainWindow::SetBatchInfoPending(bool bPending) { g_bBatchInfoPending = bPending; }

QRect HDRMainWindow::PrintTargetRect(const QRect& viewport, int iWidth, int iHeight)
{
    if (iWidth <= 0 || iHeight <= 0 || viewport.width() <= 0 || viewport.height() <= 0) return {};
    const QSize fitted = QSize(iWidth, iHeight).scaled(viewport.size(), Qt::KeepAspectRatio);
    const qint64 sw = fitted.width(), sh = fitted.height();
    const qint64 x = viewport.x() + (viewport.width() - sw) / 2 + sw * 5 / 100;
    const qint64 y = viewport.y() + (viewport.height() - sh) / 2 + sh * 5 / 100;
    return QRect(int(x), int(y), int(sw * 90 / 100), int(sh * 90 / 100));
}

void HDRMainWindow::printResultImage()
{
    QPushButton* pModeButton = m_pImagePreview ? m_pImagePreview->m_pPreviewModeButton : nullptr;
    const bool bWasChecked = pModeButton && pModeButton->isChecked();
    if (m_pImagePreview) m_pImagePreview->StoreViewState();
    if (bWasChecked) pModeButton->toggle();
    const bool bPresets = postProcessingAct && postProcessingAct->isChecked() && m_pPresetsDockWidget;
    if (bPresets) m_pPresetsDockWidget->StopPreviewCreation();

    QPrinter printer(QPrinter::ScreenResolution);
    int iWidth = 0, iHeight = 0;
    const quint16* pSource = nullptr;
    if (m_pExposureSeries) {
        iWidth = m_pExposureSeries->CurrentWidth();
        iHeight = m_pExposureSeries->CurrentHeight();
        pSource = m_pExposureSeries->CurrentBuffer();
        if (IsPostProcessingStepShown())
            if (const quint16* pPost = CPostProcessing::GetImage(false)) pSource = pPost;
        if (iWidth > iHeight) printer.setPageOrientation(QPageLayout::Landscape);
    }
    // The layout below is computed in the printer's own device units.
    const qint64 pixels = qint64(std::max(iWidth, 0)) * qint64(std::max(iHeight, 0));
    std::unique_ptr<quint32[]> argb(pixels > 0 ? new (std::nothrow) quint32[size_t(pixels)] : nullptr);

    QPrintDialog dialog(&printer, nullptr);
    if (GUI::ExecDialog(&dialog) == QDialog::Accepted) {
        if (!argb || !pSource) {
            HDRMessageBox box(this, QMessageBox::Warning, tr("Warnung"), tr("Nicht genug Arbeitsspeicher vorhanden."),
                              QString(), tr("Ok"));
            box.setStyleSheet(MP_UI_GetScreenWidth() < 3840
                                  ? QStringLiteral("QPushButton{min-width:50px; min-height: 20px}")
                                  : QStringLiteral("QPushButton{min-width:80px; min-height: 30px}"));
            GUI::ExecDialog(&box);
        } else {
            HDRProgressThread progress(1, 0);
            DeclareProgressStep(kPrintStep, true);
            SetProgressTitle(QCoreApplication::translate("ProgressWindowTitle", "Druck wird vorbereitet"));
            SendProgressValue(kPrintStep, 0.0f);
            MP_ConvertRGB48ToARGB32(iWidth, iHeight, pSource, argb.get());
            SendProgressValue(kPrintStep, 0.05f);
            const QImage image(reinterpret_cast<const uchar*>(argb.get()), iWidth, iHeight, qsizetype(iWidth) * 4,
                               QImage::Format_ARGB32);
            const QPixmap pixmap = QPixmap::fromImage(image);
            SendProgressValue(kPrintStep, 0.1f);
            QPainter painter;
            if (painter.begin(&printer)) {
                painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
                painter.setViewport(PrintTargetRect(painter.viewport(), iWidth, iHeight));
                painter.setWindow(pixmap.rect());
                SendProgressValue(kPrintStep, 0.15f);
                painter.drawPixmap(0, 0, pixmap);
                SendProgressValue(kPrintStep, 0.95f);
                painter.end();
            } else {
                std::cout << "printResultImage: the printer could not be opened" << std::endl;
                SendProgressText(kPrintStep, tr("Drucken fehlgeschlagen"), 2);
            }
            SendProgressValue(kPrintStep, 1.0f);
        }
    }

    argb.reset();
    if (bWasChecked && pModeButton && !pModeButton->isChecked()) pModeButton->toggle();
    if (m_pImagePreview) m_pImagePreview->RestoreViewState();
    if (postProcessingAct && postProcessingAct->isChecked() && m_pPresetsDockWidget)
        m_pPresetsDockWidget->RecalculatePreviews(true);
}

void HDRMainWindow::clipboardResultImage()
{
    if (!m_pImagePreview) return;
    const QPixmap pixmap = m_pImagePreview->GetImage();
    if (QClipboard* pClipboard = QApplication::clipboard()) pClipboard->setPixmap(pixmap, QClipboard::Clipboard);
}

void HDRMainWindow::batchProcessing()
{
    if (MP_UI_GetLogOutput()) std::cout << "HDRMainWindow::batchProcessing()" << std::endl;
    if (IsFilterPluginMode()) {
        ShowPluginModeMessage(2);
        return;
    }
    if (g_bBatchInfoPending) {
        g_bBatchInfoPending = false;
        QMessageBox box;
        box.setIcon(QMessageBox::Information);
        box.setText(tr("Stapelverarbeitung Infobox Überschrift"));
        box.setInformativeText(tr("Stapelverarbeitung Infobox Text bei erstem Aufruf"));
        QPushButton* pContinue = box.addButton(tr("Weiter"), QMessageBox::AcceptRole);
        SetGreenButtonStyle(pContinue);
        box.setStyleSheet(PrepareStyleSheet(QStringLiteral(
            "QLabel { color: #STYLE_TEXTCOLOR; } QMessageBox { background-color: #STYLE_BACKGROUND; } QPushButton { "
            "min-width:180px; min-height: 30px;  background-color: qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1, stop: 0 "
            "#STYLE_BACKGROUND+3, stop: 1 #STYLE_BACKGROUND+2); border: 1px solid qlineargradient(x1: 0, y1: 0, x2: 0, "
            "y2: 1, stop: 0 #STYLE_BORDERCOLOR+1, stop: 1 #STYLE_BORDERCOLOR+3); border-radius: STYLE_BORDERRADIUS-1; "
            "color: #STYLE_TEXTON(BACKGROUND+3, BACKGROUND+2); } QPushButton:hover { background-color: "
            "qlineargradient(x1: 0, y1: 0, x2: 0, "
            "y2: 1, stop: 0 #STYLE_MAINCOLOR-2, stop: 1 #STYLE_MAINCOLOR-2); border-radius: STYLE_BORDERRADIUS-1; "
            "border: 1px solid #STYLE_MAINCOLOR+3; color: #STYLE_TEXTON(MAINCOLOR-2); }")));
        GUI::ExecDialog(&box);
    }
    RunBatchWindow(false);
}

void HDRMainWindow::batchProcessingHDR32()
{
    if (IsFilterPluginMode()) {
        ShowPluginModeMessage(2);
        return;
    }
    if (MP_UI_GetLogOutput()) std::cout << "HDRMainWindow::batchProcessingHDR32()" << std::endl;
    RunBatchWindow(true);
}

void HDRMainWindow::RunBatchWindow(bool bHDR32)
{
    if (m_pExposureSeries && !newProject()) return;
    if (m_pHDRStatistic) m_pHDRStatistic->Update(QStringLiteral("m_iBatchProcessingOpened"), 1);
    if (!m_pBatchWindow) return;
    m_pBatchWindow->SetBrowserMode(false);
    m_pBatchWindow->SetHDR32Mode(bHDR32);
    m_pBatchWindow->m_ChosenExposures.clear();
    m_pBatchWindow->m_ChosenFiles.clear();
    GUI::ExecDialog(m_pBatchWindow);
    MP_ClearBuffer();
    VecSExp exposures = m_pBatchWindow->m_ChosenExposures;
    const QStringList files = m_pBatchWindow->m_ChosenFiles;
    if (!exposures.isEmpty()) {
        loadExposureLatitudeVecSExp(exposures, true);
    } else if (!files.isEmpty()) {
        loadExposureLatitude(files, true);
    } else {
        if (saveProjectAct) saveProjectAct->setEnabled(false);
        newProject();
    }
}
