#pragma once
// Background decoding of image files: one CLoadThread per file, started in
// waves of at most m_iMaxThreads, reporting into the progress window. The
// bitmaps come back in the order the files were added and belong to the
// caller.
#include <QString>
#include <QStringList>
#include <QThread>
#include <QVector>

#include <FreeImage.h>

class CLoadThread : public QThread
{
    Q_OBJECT
public:
    CLoadThread(const QString& strFilePath, bool bLoad);
    ~CLoadThread() override = default;

    QString m_strFilePath;
    // true: decode; false: only test that FreeImage can read the file.
    bool m_bLoad;
    // The loaded bitmap (null when not loaded, always null when testing).
    FIBITMAP* m_pBitmap = nullptr;
    // The scale of the RAW import options when the thread was made: the
    // working picture the memory and size checks count with.
    double m_dScalePercent;
    // Average luminance of a RAW file's embedded preview, -1 when not measured.
    float m_fPreviewLuminance = -1.0f;
    // Testing mode: FreeImage can read the file.
    bool m_bReadable = false;
    // Why the load did not give the whole picture (file name, ": ", the
    // reason, and the decoder's own words in brackets when it gave any);
    // empty for a good load. The same line went to the progress log.
    QString m_strProblem;

protected:
    void run() override;
};

class CImageLoader
{
public:
    CImageLoader();
    ~CImageLoader();
    CImageLoader(const CImageLoader&) = delete;
    CImageLoader& operator=(const CImageLoader&) = delete;

    void AddFile(const QString& strFilePath, bool bLoad);
    // Runs every thread to its end, fills the result vectors, deletes the threads.
    void Run();
    bool HasWaitingThreads() const;
    void UpdateProgress();
    void DeleteThreads();

    int m_iMaxThreads;
    QVector<CLoadThread*> m_vecThreads;
    QVector<FIBITMAP*> m_vecBitmaps;
    QVector<float> m_vecPreviewLuminance;
    // Testing mode results, same order.
    QVector<bool> m_vecReadable;
    // m_strProblem of every thread that has one, in the order of AddFile.
    QStringList m_listProblems;
};
