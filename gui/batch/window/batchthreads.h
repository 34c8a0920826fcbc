#pragma once
// The batch window's worker threads: one load per image file, the pacing of
// the row previews, and the full-size run over the rows.
#include <QString>
#include <QThread>
#include <QVector>

#include <FreeImage.h>

#include <atomic>
#include <cstdint>
#include <functional>

class HDRBatchExposureWidget;

// Reads one image file into a bitmap, upright by its EXIF orientation. The
// bitmap belongs to the thread object until the window takes it; whatever
// is left is freed with the object.
class HDRBatchLoadThread : public QThread
{
    Q_OBJECT
public:
    HDRBatchLoadThread() = default;
    ~HDRBatchLoadThread() override;

    // The bitmap, handing it over to the caller (null when none).
    FIBITMAP* TakeBitmap();

    QString m_strFilePath;
    FIBITMAP* m_pBitmap = nullptr;
    // Set once the window has handled the thread's end.
    bool m_bHandled = false;

protected:
    void run() override;
};

// Asks the window for one preview per row, in index order. Each request
// carries the run's number, so requests still queued from a stopped run can
// be told apart.
class HDRBatchPreviewsThread : public QThread
{
    Q_OBJECT
public:
    HDRBatchPreviewsThread(quint32 uiRowCount, quint32 uiGeneration);
    ~HDRBatchPreviewsThread() override;

    quint32 m_uiRowCount = 0;
    quint32 m_uiGeneration = 0;
    std::atomic<bool> m_bStop{false};

signals:
    void calculatePreview(quint32 uiGeneration, quint32 uiRow);

protected:
    void run() override;
};

// What a run needs, taken on the GUI thread before it starts: the thread
// reads no widget.
struct SBatchRunRow
{
    quint32 m_uiIndex = 0;
    bool m_bChecked = false;
    QString m_strTitle;
    // The row's prepared run (files, operator, preset chain); never touched
    // as a widget by the thread.
    HDRBatchExposureWidget* m_pRow = nullptr;
};

struct SBatchRunInput
{
    QVector<SBatchRunRow> m_Rows;  // by index, 0 first
    QString m_strExtension;
    QString m_strTargetFolder;
    bool m_bHDR32 = false;
    float m_fGamma = 2.2f;
    // The main window's writers; empty ones write nothing.
    std::function<void(const QString& strPath, quint16* pImage, int iWidth, int iHeight)> saveResult;
    std::function<void(const QString& strPath, int iWidth, int iHeight, FIBITMAP* pBitmap)> saveHDR32Result;
};

class HDRBatchProcessThread : public QThread
{
    Q_OBJECT
public:
    HDRBatchProcessThread(SBatchRunInput input, const std::atomic<bool>* pCancel);
    ~HDRBatchProcessThread() override;

    // "3/10 abgeschlossen", with the remaining time when it is a second or more.
    static QString ProgressText(int iProcessed, int iTotal, double dRemainingMs);
    // The first of Title.ext, Title_0.ext, Title_1.ext ... not present in the folder.
    static QString FreeResultName(const QString& strFolder, const QString& strTitle, const QString& strExtension);

signals:
    void removeBatchExposure(quint32 uiRow);

protected:
    void run() override;

private:
    SBatchRunInput m_Input;
    const std::atomic<bool>* m_pCancel;
};
