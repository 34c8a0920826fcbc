#include "gui/batch/window/batchthreads.h"

#include <QCoreApplication>
#include <QFileInfo>

#include <cmath>

#include "engine/mp_values.h"
#include "gui/batch/window/batchrow.h"
#include "gui/foundation/hdrmainwindowbase.h"
#include "gui/foundation/progressthread.h"

namespace {

QString Tr(const char* pszKey) { return QCoreApplication::translate("HDRBatchProcessThread", pszKey); }

}  // namespace

// ------------------------------------------------------------------ loading

HDRBatchLoadThread::~HDRBatchLoadThread()
{
    wait();
    if (m_pBitmap) FreeImage_Unload(m_pBitmap);
    m_pBitmap = nullptr;
}

FIBITMAP* HDRBatchLoadThread::TakeBitmap()
{
    FIBITMAP* p = m_pBitmap;
    m_pBitmap = nullptr;
    return p;
}

void HDRBatchLoadThread::run()
{
    FREE_IMAGE_FORMAT fif = HDRMainWindowBase::FiGetFileTypeU(m_strFilePath, 0);
    if (fif == FIF_UNKNOWN) fif = HDRMainWindowBase::FiGetFIFFromFilenameU(m_strFilePath);
    if (fif == FIF_UNKNOWN || !FreeImage_FIFSupportsReading(fif)) return;
    // RAW files give their embedded preview, JPEG files decode fast.
    const int flags = (fif == FIF_RAW || fif == FIF_JPEG) ? 1 : 0;
    FIBITMAP* pBitmap = HDRMainWindowBase::FiLoadU(fif, m_strFilePath, flags);
    if (!pBitmap) return;
    m_pBitmap = HDRMainWindowBase::ApplyExifOrientation(pBitmap);
}

// ------------------------------------------------------------------ previews

HDRBatchPreviewsThread::HDRBatchPreviewsThread(quint32 uiRowCount, quint32 uiGeneration)
    : m_uiRowCount(uiRowCount), m_uiGeneration(uiGeneration)
{
}

HDRBatchPreviewsThread::~HDRBatchPreviewsThread()
{
    m_bStop = true;
    wait();
}

void HDRBatchPreviewsThread::run()
{
    for (quint32 i = 0; i < m_uiRowCount; ++i) {
        if (m_bStop) return;
        emit calculatePreview(m_uiGeneration, i);
    }
}

// ------------------------------------------------------------------ processing

HDRBatchProcessThread::HDRBatchProcessThread(SBatchRunInput input, const std::atomic<bool>* pCancel)
    : m_Input(std::move(input)), m_pCancel(pCancel)
{
}

HDRBatchProcessThread::~HDRBatchProcessThread() { wait(); }

QString HDRBatchProcessThread::ProgressText(int iProcessed, int iTotal, double dRemainingMs)
{
    const int minutes = int(std::trunc(dRemainingMs / 60000.0));
    const int seconds = int(std::trunc(dRemainingMs / 1000.0)) % 60;
    QString text = QStringLiteral("%1/%2 ").arg(iProcessed).arg(iTotal) + Tr("abgeschlossen");
    if (minutes >= 1 || seconds >= 1) {
        text += " - " + Tr("geschätze Restzeit") + ": ";
        if (minutes > 1)
            text += QString::number(minutes) + " " + Tr("Minuten") + " ";
        else if (minutes == 1)
            text += "1 " + Tr("Minute") + " ";
        if (seconds > 1)
            text += QString::number(seconds) + " " + Tr("Sekunden");
        else if (seconds == 1)
            text += "1 " + Tr("Sekunde");
    }
    return text;
}

QString HDRBatchProcessThread::FreeResultName(const QString& strFolder, const QString& strTitle,
                                              const QString& strExtension)
{
    QString name = strTitle + strExtension;
    for (qint64 n = 0; QFileInfo::exists(strFolder + "/" + name); ++n)
        name = QStringLiteral("%1_%2%3").arg(strTitle).arg(n).arg(strExtension);
    return name;
}

void HDRBatchProcessThread::run()
{
    int total = 0;
    for (const SBatchRunRow& row : m_Input.m_Rows)
        if (row.m_bChecked) ++total;
    MP_UI_SetAnimCount(0.0f);
    double accumulated = 0.0;
    int processed = 0;
    const int rowCount = m_Input.m_Rows.size();
    for (int i = rowCount - 1; i >= 0; --i) {
        if (m_pCancel && *m_pCancel) return;
        const SBatchRunRow& row = m_Input.m_Rows[i];
        if (row.m_bChecked && row.m_pRow) {
            MP_UI_SetGamma(m_Input.m_fGamma);
            MP_AdvanceRandomSeed();
            MP_UI_SetAnimCount(MP_UI_GetAnimCount() + 1.0f);
            const double start = MP_TimerStart();
            if (m_Input.m_bHDR32) {
                const QString name = row.m_strTitle + m_Input.m_strExtension;
                FIBITMAP* pBitmap = row.m_pRow->CalculateHDR32Result();
                if (pBitmap) {
                    SendProgressText(ePS_BATCH, Tr("Speichere") + " " + name, 0);
                    if (m_Input.saveHDR32Result)
                        m_Input.saveHDR32Result(m_Input.m_strTargetFolder + "/" + name, row.m_pRow->m_iRunWidth,
                                                row.m_pRow->m_iRunHeight, pBitmap);
                    FreeImage_Unload(pBitmap);
                } else {
                    SendProgressText(ePS_BATCH, Tr("Zu wenig Arbeitsspeicher"), 2);
                }
            } else {
                quint16* pResult = row.m_pRow->CalculateResult();
                if (pResult) {
                    const QString name =
                        FreeResultName(m_Input.m_strTargetFolder, row.m_strTitle, m_Input.m_strExtension);
                    SendProgressText(ePS_BATCH, Tr("Speichere") + " " + name, 0);
                    if (m_Input.saveResult)
                        m_Input.saveResult(m_Input.m_strTargetFolder + "/" + name, pResult, row.m_pRow->m_iRunWidth,
                                           row.m_pRow->m_iRunHeight);
                }
            }
            ++processed;
            accumulated += MP_TimerElapsedMs(start);
            const double remaining = double(total - processed) * accumulated / double(processed);
            SendProgressText(ePS_BATCH, ProgressText(processed, total, remaining), 1);
        }
        emit removeBatchExposure(quint32(i));
        SendProgressValue(ePS_BATCH, 1.0f - float(i) / float(rowCount));
    }
}
