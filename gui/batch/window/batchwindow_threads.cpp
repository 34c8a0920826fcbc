// Loading in waves, the previews runs, and the start, cancel and end of a
// batch run.
#include <QCheckBox>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>

#include "engine/mp_values.h"
#include "gui/batch/window/batchrow.h"
#include "gui/batch/window/batchthreads.h"
#include "gui/batch/window/batchwindow.h"
#include "gui/foundation/gui_combobox.h"
#include "gui/foundation/gui_slider.h"
#include "gui/foundation/lineedit.h"
#include "gui/foundation/presetpreviewpause.h"
#include "gui/foundation/progressthread.h"
#include "gui/options/hdroptionswindow.h"

// ------------------------------------------------------------------ loading

bool HDRBatchWindow::StartNextLoadThreads()
{
    const QMutexLocker lock(&m_Mutex);
    int wave = m_pMatchModeComboBox->currentData().toInt();
    if (wave <= 0) wave = std::max(1, int(MP_UI_GetThreadCount()));
    int started = 0;
    for (HDRBatchLoadThread* pThread : m_LoadThreads) {
        if (started >= wave) break;
        if (pThread->isRunning() || pThread->isFinished()) continue;
        pThread->start(QThread::IdlePriority);
        ++started;
    }
    m_uiRunningCount += quint32(started);
    return started > 0;
}

void HDRBatchWindow::CancelLoadThreads()
{
    const QMutexLocker lock(&m_Mutex);
    // No thread is cut off: running loads end by themselves, none is started
    // any more, and each object frees what it loaded.
    for (HDRBatchLoadThread* pThread : m_LoadThreads) {
        pThread->blockSignals(true);
        pThread->wait();
        delete pThread;
    }
    m_LoadThreads.clear();
    m_uiLoadedCount = 0;
    m_uiRunningCount = 0;
    m_bLoading = false;
    m_pProgressBar->setValue(0);
    m_pProgressBar->setEnabled(false);
}

void HDRBatchWindow::loadThreadFinished()
{
    const QMutexLocker lock(&m_Mutex);
    if (!m_bLoading) return;
    auto* pThread = static_cast<HDRBatchLoadThread*>(nullptr);
    for (HDRBatchLoadThread* p : m_LoadThreads)
        if (p == sender()) pThread = p;
    // A request of a thread that is gone, never started or was handled
    // already counts nothing.
    if (pThread && (pThread->isRunning() || pThread->isFinished()) && !pThread->m_bHandled) {
        pThread->wait();
        pThread->m_bHandled = true;
        FIBITMAP* pBitmap = pThread->TakeBitmap();
        AssignLoadedBitmap(pThread->m_strFilePath, pBitmap);
        for (int i = m_Rows.size() - 1; i >= 0; --i)
            if (m_Rows[i] && m_Rows[i]->m_pSeries) m_Rows[i]->m_pSeries->FreeFullBufferInPreviewMode();
        if (pBitmap) FreeImage_Unload(pBitmap);
        ++m_uiLoadedCount;
        m_pProgressBar->setValue(int(m_pProgressBar->maximum() * 0.8 * m_uiLoadedCount / m_LoadThreads.size()));
        if (m_uiRunningCount > 0) --m_uiRunningCount;
    }
    if (m_uiRunningCount != 0) return;
    StartNextLoadThreads();
    if (m_uiRunningCount != 0) return;
    for (HDRBatchExposureWidget* pRow : m_Rows)
        if (pRow) pRow->UpdateLabels(true);
    m_pProgressBar->setValue(int(m_pProgressBar->maximum() * 0.8));
    m_bLoading = false;
    for (HDRBatchExposureWidget* pRow : m_Rows) ConnectRowSignals(pRow);
    StartPreviews(-1, -1, true);
}

// ------------------------------------------------------------------ previews

void HDRBatchWindow::StartPreviews(int iFirst, int iLast, bool bWithHDR)
{
    if (m_bLoading) return;
    m_bPreviewHDR = bWithHDR;
    if (!m_Rows.isEmpty()) {
        m_pAllActiveButton->setEnabled(true);
        m_pAllInactiveButton->setEnabled(true);
        m_pOnePicSeriesButton->setEnabled(true);
        StopPreviewsThread();
        m_iPreviewFirst = iFirst;
        m_iPreviewLast = iLast;
        m_pStatusLabel->setText(tr("Previews der gefundenen Belichtungsreihen werden erzeugt..."));
        m_pPreviewsThread = new HDRBatchPreviewsThread(quint32(m_Rows.size()), ++m_uiPreviewGeneration);
        connect(m_pPreviewsThread, &HDRBatchPreviewsThread::calculatePreview, this,
                &HDRBatchWindow::previewRequested);
        connect(m_pPreviewsThread, &QThread::finished, this, &HDRBatchWindow::previewsThreadFinished);
        m_pPreviewsThread->start(QThread::IdlePriority);
    } else {
        m_pStatusLabel->setText(tr("Der Quellordner enthält keine Bilddateien."));
        m_pProgressBar->setValue(0);
        m_bReady = true;
        m_pStartButton->setText(tr("Starten"));
        m_pStartButton->setEnabled(true);
    }
}

void HDRBatchWindow::StopPreviewsThread()
{
    m_bReady = false;
    if (m_pPreviewsThread) {
        m_pPreviewsThread->m_bStop = true;
        m_pPreviewsThread->disconnect(this);
        m_pPreviewsThread->wait();
        delete m_pPreviewsThread;
        m_pPreviewsThread = nullptr;
    }
    // Requests still queued belong to a finished run now.
    ++m_uiPreviewGeneration;
    m_iPreviewFirst = -1;
    m_iPreviewLast = -1;
}

void HDRBatchWindow::previewRequested(quint32 uiGeneration, quint32 uiRow)
{
    if (uiGeneration != m_uiPreviewGeneration) return;
    calculatePreview(uiRow);
}

void HDRBatchWindow::calculatePreview(quint32 uiRow)
{
    if (uiRow >= quint32(m_Rows.size())) return;
    HDRBatchExposureWidget* pRow = m_Rows[uiRow];
    const bool bAll = m_iPreviewFirst == -1 && m_iPreviewLast == -1;
    if (pRow && (bAll || int(uiRow) == m_iPreviewFirst || int(uiRow) == m_iPreviewLast))
        pRow->CalculatePreview(m_bPreviewHDR);
    const int max = m_pProgressBar->maximum();
    m_pProgressBar->setValue(int(max * 0.8 + max * 0.2 * (uiRow + 1) / m_Rows.size()));
}

void HDRBatchWindow::previewsThreadFinished()
{
    if (sender() != m_pPreviewsThread) return;
    m_pProgressBar->setValue(m_pProgressBar->maximum());
    m_iPreviewFirst = -1;
    m_iPreviewLast = -1;
    m_pStatusLabel->setText(m_bBrowserMode ? tr("Bildersuche abgeschlossen")
                                           : tr("Belichtungsreihen anpassen oder Berechnung starten"));
    const QMutexLocker lock(&m_Mutex);
    m_bReady = true;
    if (m_bStartPending) StartBatch();
}

// ------------------------------------------------------------------ start and end

void HDRBatchWindow::startClicked()
{
    if (IsProcessing()) return;
    if (m_strCurrentSourcePath.isEmpty() || VisibleRowCount() == 0) {
        selectSource();
        if (m_strCurrentSourcePath.isEmpty()) return;
    }
    auto targetOk = [this] {
        const QFileInfo info(m_pTargetLineEdit->text());
        return !m_pTargetLineEdit->text().isEmpty() && info.isAbsolute() && info.isDir();
    };
    if (!targetOk()) {
        selectTarget();
        if (!targetOk()) return;
    }
    const QMutexLocker lock(&m_Mutex);
    m_bStartPending = true;
    if (m_bLoading || !m_bReady) {
        m_pStartButton->setEnabled(false);
        m_pStartButton->setText(tr("starte..."));
        return;
    }
    StartBatch();
}

void HDRBatchWindow::SetControlsEnabled(bool bEnabled)
{
    for (QWidget* p : std::initializer_list<QWidget*>{m_pSourceLineEdit, m_pSourceButton, m_pMatchModeComboBox,
                                                      m_pRecursiveCheckBox, m_pOutputGroupBox, m_pProcessingGroupBox,
                                                      m_pListGroupBox, m_pDefaultButton, m_pCancelButton,
                                                      m_pStartButton, m_pExitButton})
        p->setEnabled(bEnabled);
}

void HDRBatchWindow::StartBatch()
{
    if (IsProcessing()) return;
    m_bStartPending = false;
    delete m_pProgressThread;
    m_pProgressThread = new HDRProgressThread(1, 0);
    m_bCancel = false;
    DeclareProgressStep(ePS_BATCH, true);
    SendProgressText(ePS_BATCH, tr("Progress Stapelverarbeitung starten"), 1);
    SetProgressTitle(QCoreApplication::translate("ProgressWindowTitle", "Stapelverarbeitung"));

    // The run reads only this snapshot; the rows' preview series go to make
    // room for the full-size runs.
    SBatchRunInput input;
    for (int i = 0; i < m_Rows.size(); ++i) {
        HDRBatchExposureWidget* pRow = m_Rows[i];
        SBatchRunRow row;
        row.m_uiIndex = quint32(i);
        if (pRow) {
            pRow->PrepareRun();
            pRow->DeleteSeries();
            row.m_bChecked = pRow->isChecked();
            row.m_strTitle = pRow->title();
            row.m_pRow = pRow;
        }
        input.m_Rows.append(row);
    }

    if (m_pResortCheckBox->isChecked()) {
        RunResort();
        return;
    }

    input.m_strExtension = m_pFormatComboBox->currentData().toString();
    input.m_strTargetFolder = m_pTargetLineEdit->text();
    input.m_bHDR32 = m_bHDR32Mode;
    input.m_fGamma = g_OptionsWindow ? float(g_OptionsWindow->GetGamma(double(MP_UI_GetGamma()))) : MP_UI_GetGamma();
    input.saveResult = m_Host.saveBatchResult;
    input.saveHDR32Result = m_Host.saveHDR32Result;

    if (m_pProgressThread->m_pWindow) {
        QPushButton* pStop = m_pProgressThread->m_pWindow->EnableStop(true);
        if (pStop) connect(pStop, &QPushButton::clicked, this, &HDRBatchWindow::progressCancelRequested);
    }
    m_pPreviewPause = std::make_unique<CPresetPreviewPause>();
    SetControlsEnabled(false);
    m_pProcessThread = new HDRBatchProcessThread(std::move(input), &m_bCancel);
    connect(m_pProcessThread, &HDRBatchProcessThread::removeBatchExposure, this,
            &HDRBatchWindow::disableBatchExposure);
    connect(m_pProcessThread, &QThread::finished, this, &HDRBatchWindow::batchProcessFinished);
    m_pProcessThread->start(QThread::InheritPriority);
}

void HDRBatchWindow::progressCancelRequested()
{
    if (m_bCancel) return;
    SendProgressText(ePS_BATCH, tr("Wird abgebrochen"), 1);
    m_bCancel = true;
}

void HDRBatchWindow::batchProcessFinished()
{
    if (!m_pProcessThread || sender() != m_pProcessThread) return;
    delete m_pProgressThread;
    m_pProgressThread = nullptr;
    m_pProcessThread->wait();
    delete m_pProcessThread;
    m_pProcessThread = nullptr;
    m_pPreviewPause.reset();
    SetControlsEnabled(true);
    defaultClicked();
}

void HDRBatchWindow::stopClicked()
{
    CancelLoadThreads();
    for (HDRBatchExposureWidget* pRow : m_Rows) ConnectRowSignals(pRow);
    // The rows loaded so far get their previews, and the window gets ready.
    StartPreviews(-1, -1, true);
}
