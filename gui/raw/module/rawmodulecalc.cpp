#include "gui/raw/module/rawmodulecalc.h"

#include <cstring>

#include "document/exposureseries.h"
#include "document/rawadjust.h"

IRawModuleInputLock* g_pRawModuleInputLock = nullptr;
CRawModuleCalcThread* g_RawModuleCalcThread = nullptr;

CRawModuleCalcThread::CRawModuleCalcThread(QObject* pParent, const SRawModuleCalcJob& job)
    : QThread(pParent), m_Job(job)
{
}

CRawModuleCalcThread::~CRawModuleCalcThread()
{
    // Whoever deletes the thread object waits for the worker first.
    wait();
}

void CRawModuleCalcThread::run()
{
    const SRawModuleImageRef& src = m_Job.source;
    const SRawModuleImageRef& dst = m_Job.result;
    if (!m_Job.pSeries || src.IsEmpty() || dst.IsEmpty() || src.iWidth != dst.iWidth || src.iHeight != dst.iHeight)
        return;
    uint32_t block[SRawModuleData::eVALUE_WORDS];
    std::memcpy(block, m_Job.values.m_uValues, sizeof(block));
    CalcRAWAdjustOnBuffer(m_Job.pSeries, block, unsigned(src.iWidth), unsigned(src.iHeight), src.pPixels,
                          dst.pPixels, -1, 0.0f, 1.0f, 1.0f);
}
