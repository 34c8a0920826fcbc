// The source scan, the grouping of loaded images into series rows, the name
// mask and the resort-only copy.
#include <QCheckBox>
#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QProgressBar>

#include <algorithm>
#include <iostream>

#include "engine/imaging/mp_luminance.h"
#include "engine/mp_values.h"
#include "gui/batch/window/batchrow.h"
#include "gui/batch/window/batchthreads.h"
#include "gui/batch/window/batchwindow.h"
#include "gui/foundation/gui_combobox.h"
#include "gui/foundation/lineedit.h"
#include "gui/foundation/progressthread.h"

namespace {

const char* const kExtensions[] = {
    ".jpg", ".jpeg", ".jif", ".jxr", ".hdp", ".wdp", ".tif", ".tiff", ".tif32", ".png", ".jp2",
    ".bmp", ".psd",  ".pcx", ".tga", ".pcd", ".ppm", ".koa", ".iff",  ".lbm",   ".pict", ".pct",
    ".pic", ".sgi",  ".exr", ".hdr", ".pfm", ".dng", ".cr2", ".cr3",  ".crw",   ".raf",  ".fff",
    ".3fr", ".iiq",  ".kdc", ".dcr", ".mrw", ".nef", ".nrw", ".nrf",  ".orf",   ".rw2",  ".raw",
    ".rwl", ".pef",  ".x3f", ".srw", ".sr2", ".srf", ".arw",
};

const QString kMaskCharacters =
    QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-+()_ #&$");

}  // namespace

bool HDRBatchWindow::HasImageExtension(const QString& strPath)
{
    for (const char* p : kExtensions)
        if (strPath.endsWith(QLatin1String(p), Qt::CaseInsensitive)) return true;
    return false;
}

// ------------------------------------------------------------------ triggers

void HDRBatchWindow::pathChanged(QString)
{
    const QString strPath = m_pSourceLineEdit->text();
    const QFileInfo info(strPath);
    if (!strPath.isEmpty() && info.isAbsolute() && info.isDir()) {
        if (strPath == m_strCurrentSourcePath) return;
        CancelLoadThreads();
        StopPreviewsThread();
        ClearSeriesRows();
        m_strCurrentSourcePath = strPath;
        ScanSourceFolder();
        return;
    }
    CancelLoadThreads();
    StopPreviewsThread();
    m_strCurrentSourcePath.clear();
    ClearSeriesRows();
    m_pStatusLabel->setText(tr("Bitte gültigen Quell & Zielordner wählen..."));
}

void HDRBatchWindow::matchModeSelected(int)
{
    g_BatchMatchMode = m_pMatchModeComboBox->currentData().toInt();
    CancelLoadThreads();
    StopPreviewsThread();
    ClearSeriesRows();
    ScanSourceFolder();
}

void HDRBatchWindow::recursiveClicked()
{
    CancelLoadThreads();
    StopPreviewsThread();
    ClearSeriesRows();
    ScanSourceFolder();
}

// ------------------------------------------------------------------ scan

void HDRBatchWindow::ScanSourceFolder()
{
    CancelLoadThreads();
    m_pStatusLabel->setText(tr("Der Quellordner wird nach Dateien durchsucht."));
    repaint();
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    const bool bLog = MP_UI_GetLogOutput() != 0;
    if (bLog) std::cout << "LoadPath: " << m_strCurrentSourcePath.toLatin1().constData() << std::endl;

    QStringList files;
    if (!m_strCurrentSourcePath.isEmpty()) {
        if (m_pRecursiveCheckBox->isChecked()) {
            // Links are not followed: a link to a parent folder would never end.
            QDirIterator it(QDir(m_strCurrentSourcePath).absolutePath(),
                            QDir::Files | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                            QDirIterator::Subdirectories);
            while (it.hasNext()) {
                const QString path = it.next();
                if (!it.fileInfo().isDir()) files << path;
            }
        } else {
            const QStringList names =
                QDir(m_strCurrentSourcePath).entryList({QStringLiteral("*.*")}, QDir::Files, QDir::Name);
            for (const QString& name : names) files << m_strCurrentSourcePath + "/" + name;
        }
    }
    std::sort(files.begin(), files.end(), [](const QString& a, const QString& b) { return b.toLower() < a.toLower(); });
    if (bLog) std::cout << "Batchfiles before Extension Filter: " << files.size() << std::endl;
    QStringList images;
    for (const QString& f : files)
        if (HasImageExtension(f)) images << f;
    if (bLog) std::cout << "Batchfiles after Extension Filter: " << images.size() << std::endl;
    if (images.isEmpty()) {
        m_pStatusLabel->setText(tr("Der Quellordner enthält keine Bilddateien."));
        return;
    }
    for (const QString& f : images) {
        auto* pThread = new HDRBatchLoadThread;
        pThread->m_strFilePath = f;
        connect(pThread, &QThread::finished, this, &HDRBatchWindow::loadThreadFinished);
        m_LoadThreads.append(pThread);
    }
    m_pStatusLabel->setText(tr("Order wird nach Belichtungsreihen durchsucht..."));
    m_bLoading = StartNextLoadThreads();
    if (m_bLoading) {
        m_pProgressBar->setValue(0);
        m_pProgressBar->setEnabled(true);
    }
}

// ------------------------------------------------------------------ grouping

void HDRBatchWindow::AssignLoadedBitmap(const QString& strPath, FIBITMAP* pBitmap)
{
    auto* pExposure = new CExposureBatch();
    if (!pBitmap || !pExposure->LoadFromFile(strPath, pBitmap) || !pExposure->Prepare(pBitmap, -1.0f)) {
        delete pExposure;
        return;
    }
    const int n = m_pMatchModeComboBox->currentData().toInt();
    HDRBatchExposureWidget* pChosen = nullptr;
    if (n != 0) {
        for (int i = m_Rows.size() - 1; i >= 0 && !pChosen; --i) {
            HDRBatchExposureWidget* pRow = m_Rows[i];
            if (pRow && pRow->m_pSeries && pRow->ImageCount() < n && pRow->m_pSeries->m_iWidth == pExposure->m_iWidth &&
                pRow->m_pSeries->m_iHeight == pExposure->m_iHeight)
                pChosen = pRow;
        }
    } else {
        pExposure->LoadCaptureTime(pBitmap);
        const bool bPreview = pExposure->m_pPreviewBuffer != nullptr;
        const float lum = MP_GetAverageLuminanceExact(
            float(bPreview ? pExposure->m_iPreviewWidth : pExposure->m_iWidth),
            float(bPreview ? pExposure->m_iPreviewHeight : pExposure->m_iHeight),
            bPreview ? pExposure->m_pPreviewBuffer : pExposure->m_pBuffer);
        if (lum < 0.01f || lum >= 0.95f) {
            delete pExposure;
            return;
        }
        float threshold = MP_UI_GetAlignMTBSize() == 6 ? 0.4f : 0.5f;
        if (lum >= 0.8f) threshold -= lum - 0.8f;
        if (lum <= 0.2f) threshold -= 0.2f - lum;
        for (int i = m_Rows.size() - 1; i >= 0; --i) {
            HDRBatchExposureWidget* pRow = m_Rows[i];
            if (!pRow || pRow->ImageCount() < 1) continue;
            const float s = pRow->GetSimilarity(pExposure);
            if (s >= 0.99f) {
                pChosen = pRow;
                break;
            }
            if (s > threshold) {
                threshold = s;
                pChosen = pRow;
            }
        }
    }
    if (pChosen) {
        if (!pChosen->AddExposure(pExposure)) delete pExposure;
        return;
    }
    AddSeriesRow(pExposure);
}

// ------------------------------------------------------------------ mask

QString HDRBatchWindow::CleanMask(const QString& strMask)
{
    QString out = strMask;
    for (QChar& c : out)
        if (!kMaskCharacters.contains(c)) c = QLatin1Char('_');
    return out;
}

QString HDRBatchWindow::MaskToFormat(const QString& strMask)
{
    QString out;
    int runs = 0;
    for (int i = 0; i < strMask.size();) {
        if (strMask[i] != QLatin1Char('#')) {
            out += strMask[i++];
            continue;
        }
        int k = 0;
        while (i + k < strMask.size() && strMask[i + k] == QLatin1Char('#')) ++k;
        // Two numbers exist (series and image); further runs stay as they are.
        out += runs < 2 ? QLatin1String("%0") + QString::number(k) + QLatin1Char('d') : QString(k, QLatin1Char('#'));
        ++runs;
        i += k;
    }
    if (runs == 0) out += QStringLiteral("_%03d");
    if (runs < 2) out += QStringLiteral("_%02d");
    return out;
}

QString HDRBatchWindow::FormatMaskName(const QString& strFormat, int iSeries, int iImage)
{
    const int values[2] = {iSeries, iImage};
    int used = 0;
    QString out;
    for (int i = 0; i < strFormat.size();) {
        // A field is "%0", digits, "d".
        if (used < 2 && strFormat[i] == QLatin1Char('%') && i + 1 < strFormat.size() &&
            strFormat[i + 1] == QLatin1Char('0')) {
            int j = i + 2;
            while (j < strFormat.size() && strFormat[j].isDigit()) ++j;
            if (j > i + 2 && j < strFormat.size() && strFormat[j] == QLatin1Char('d')) {
                const int width = strFormat.mid(i + 2, j - i - 2).toInt();
                out += QStringLiteral("%1").arg(values[used++], std::min(width, 64), 10, QLatin1Char('0'));
                i = j + 1;
                continue;
            }
        }
        out += strFormat[i++];
    }
    return out;
}

QString HDRBatchWindow::ResortFolderName(const QString& strTitle)
{
    QString name = strTitle;
    name.replace(QLatin1Char('/'), QLatin1Char('_')).replace(QLatin1Char('\\'), QLatin1Char('_'));
    if (name == QLatin1String(".") || name == QLatin1String("..")) return QString();
    return name;
}

void HDRBatchWindow::resortMaskLineEditTextChanged()
{
    const QSignalBlocker block(m_pMaskLineEdit);
    m_pMaskLineEdit->setText(CleanMask(m_pMaskLineEdit->text()));
}

void HDRBatchWindow::resortMaskDefaultButtonClicked() { m_pMaskLineEdit->setText(QStringLiteral("Name_###_##")); }

// ------------------------------------------------------------------ resort

void HDRBatchWindow::RunResort()
{
    // The mask is cleaned here too: a separator in it would leave the folder.
    const QString format = MaskToFormat(CleanMask(m_pMaskLineEdit->text()));
    QString target = m_pTargetLineEdit->text();
    target.replace(QLatin1Char('\\'), QLatin1Char('/'));
    const int count = m_Rows.size();
    for (int i = count - 1; i >= 0; --i) {
        HDRBatchExposureWidget* pRow = m_Rows[i];
        if (!pRow) continue;
        if (pRow->isChecked()) {
            QString folder = target + "/";
            bool bFolderOk = true;
            if (m_pSubfolderCheckBox->isChecked()) {
                const QString name = ResortFolderName(pRow->title());
                if (name.isEmpty()) {
                    SendProgressText(ePS_BATCH, tr("Ungültiger Ordnername") + ": " + pRow->title(), 2);
                    bFolderOk = false;
                } else {
                    folder += name + "/";
                    QDir().mkdir(folder);
                }
            }
            const VecSExp files = pRow->GetFileList();
            for (int j = 0; bFolderOk && j < files.size(); ++j) {
                const QString oldPath = files[j].m_strFilePath;
                const QString fileName = oldPath.mid(oldPath.lastIndexOf(QLatin1Char('/')) + 1);
                const int dot = fileName.lastIndexOf(QLatin1Char('.'));
                const QString extension = dot < 0 ? QString() : fileName.mid(dot);
                const QString newPath = folder + FormatMaskName(format, count - i, j + 1) + extension;
                if (QFile::copy(oldPath, newPath)) {
                    if (m_pDeleteOriginalsCheckBox->isChecked() &&
                        QFileInfo(newPath).absoluteFilePath() != QFileInfo(oldPath).absoluteFilePath())
                        QFile::remove(oldPath);
                } else {
                    SendProgressText(ePS_BATCH, tr("Datei konnte nicht kopiert werden") + ": " + newPath, 2);
                }
            }
        }
        pRow->UpdateFileList();
        pRow->DeleteSeries();
        removeBatchExposure(quint32(i));
        SendProgressValue(ePS_BATCH, 1.0f - float(i) / float(count));
    }
    SendProgressValue(ePS_BATCH, 1.0f);
    delete m_pProgressThread;
    m_pProgressThread = nullptr;
    defaultClicked();
}
