#pragma once
// One RAW development of a label's picture on a background thread; at most
// one runs in the whole process.
#include <QObject>
#include <QThread>

#include "document/rawmoduledata.h"

class CExposureSeries;

// RGB48 pixels (three 16-bit samples per pixel, rows packed), not owned.
struct SRawModuleImageRef
{
    unsigned short* pPixels = nullptr;
    int iWidth = -1;
    int iHeight = -1;

    bool IsEmpty() const { return !pPixels || iWidth < 1 || iHeight < 1; }
};

struct SRawModuleCalcJob
{
    SRawModuleImageRef source;
    SRawModuleImageRef result;
    SRawModuleData values;
    // Taken on the GUI thread when the job is built, so the worker reads no
    // window state.
    CExposureSeries* pSeries = nullptr;
};

// The window's input lock as the labels use it; the RAW adjust window
// provides it.
class IRawModuleInputLock
{
public:
    virtual ~IRawModuleInputLock() = default;
    // False when the lock is already held.
    virtual bool LockInput(QObject* pReceiver) = 0;
    virtual void UnlockInput() = 0;
};
extern IRawModuleInputLock* g_pRawModuleInputLock;

class CRawModuleCalcThread : public QThread
{
    Q_OBJECT
public:
    CRawModuleCalcThread(QObject* pParent, const SRawModuleCalcJob& job);
    ~CRawModuleCalcThread() override;

    const SRawModuleCalcJob& GetJob() const { return m_Job; }

protected:
    void run() override;

private:
    SRawModuleCalcJob m_Job;
};

// The running calculation; null when none runs. GUI thread only.
extern CRawModuleCalcThread* g_RawModuleCalcThread;
