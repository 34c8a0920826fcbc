#pragma once
// Helpers of the calculation-flow and writer tests: a real photo opened as
// the window's series, progress capture and standard-output capture.
#include <QByteArray>
#include <QImage>
#include <QRect>
#include <QMap>
#include <QMutex>
#include <QString>
#include <QStringList>
#include <QVector>

#include <memory>

#include "gui/foundation/progresswindow.h"

class CExposureSeries;
class CPostProcessing;
class HDRProgressThread;

namespace flowtest {

// Mean colourfulness of a rectangle (the whole picture but a 4-pixel
// border when none is given): |r-g| + |g-b| + |b-r| per pixel, near 0 for
// a grey picture.
double Chroma(const QImage& image, const QRect& r);
double Chroma(const QImage& image);

// A small JPEG cut from a real photo (made once per run).
QString SmallPhoto();
// The photo opened through the document model: loaded, prepared, merged.
CExposureSeries* OpenPhoto();
// A stack of one active Plastics operator with a slider and a geometry row.
std::unique_ptr<CPostProcessing> MakeStack();

// Gives the per-user folder back as it found it: the usage statistics
// (loading raises the largest image), the window state (docks and view
// switches) and no new undo snapshots.
class CUserFolderKeeper
{
public:
    CUserFolderKeeper();
    ~CUserFolderKeeper();

private:
    QString m_strFolder;
    QMap<QString, QByteArray> m_Files;  // file name -> contents; missing files are not listed
    QStringList m_Snapshots;
};

// Catches the messages of the progress guard it opens (hidden window).
class ProgressCapture
{
public:
    explicit ProgressCapture(std::initializer_list<unsigned> steps);
    ~ProgressCapture();
    QVector<SMessage> Messages() const;
    int Errors() const;

private:
    std::unique_ptr<HDRProgressThread> m_pGuard;
    mutable QMutex m_Mutex;
    QVector<SMessage> m_Messages;
};

// Standard output at the file-descriptor level (printf and std::cout).
class StdoutCapture
{
public:
    StdoutCapture();
    ~StdoutCapture();
    QString Text();

private:
    int m_iSaved = -1;
    QString m_strPath;
};

}  // namespace flowtest
