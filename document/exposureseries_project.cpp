// The series' share of a project: its keys in the settings file and the two
// map files of each stored exposure in the data folder.
#include <QDir>
#include <QFile>
#include <QSettings>

#include <cmath>
#include <cstdint>

#include "document/alignmentthread.h"
#include "document/docprogress.h"
#include "document/exposureseries.h"
#include "document/mapfiles.h"
#include "engine/mp_buffers.h"
#include "engine/mp_log.h"
#include "engine/mp_values.h"

namespace {

const char* const kRule = "_____________________________________________________________\n";

QString GroupKey(int i, const char* szKey)
{
    return QString::asprintf("Exposure%04i/", i) + QLatin1String(szKey);
}

QString DataFile(const QString& strDataPath, const char* szPattern, int i)
{
    return strDataPath + QDir::separator() + QString::asprintf(szPattern, i);
}

int StoredExposures(qsizetype count)
{
    return int(std::min<qsizetype>(count, eMAX_SERIES_IMAGES));
}

void LogThreads(int n)
{
    if (MP_UI_GetLogOutput()) MP_Log("Using up to %d threads at 32BIT\n", n);
}

// A size key as a signed value, so that a negative or oversized entry is
// seen as such instead of wrapping.
int32_t ReadSize(QSettings& settings, const char* szKey, bool& ok)
{
    const qlonglong v = settings.value(QLatin1String(szKey), 0).toLongLong();
    if (v < INT32_MIN || v > INT32_MAX) {
        ok = false;
        return 0;
    }
    return int32_t(v);
}

}  // namespace

bool CExposureSeries::SaveProject(QSettings& settings, const QString& strDataPath)
{
    Doc::SendProgressText(ePS_SAVE_PROJECT, tr("Speichere Projektdatei."), 0);
    const qsizetype count = m_vecExposures.size();
    settings.setValue("ExposureSeries/Size", uint(count));
    settings.setValue("ExposureSeries/Width", uint(m_iWidth));
    settings.setValue("ExposureSeries/Height", uint(m_iHeight));
    settings.setValue("ExposureSeries/WidthPrev", uint(m_iPreviewWidth));
    settings.setValue("ExposureSeries/HeightPrev", uint(m_iPreviewHeight));
    settings.setValue("ExposureSeries/ScalingFactor", MP_UI_GetPreviewScalingFactor());

    const double start = MP_TimerStart();
    MP_Log("%s", kRule);
    MP_Log("Save Project\n");
    MP_ClearBuffer();
    // Read here, on the GUI thread, for the writing workers.
    ParallelMapWriting();

    const int threads = MP_GetMaxThreadsForMemory(m_iWidth, m_iHeight, 14);
    LogThreads(threads);
    bool ok = true;
    {
        CAlignmentThreadPool pool(threads);
        const int stored = StoredExposures(count);
        for (int i = 0; i < stored; ++i) {
            const CExposure* e = m_vecExposures[i];
            const QString mapFile = DataFile(strDataPath, "CMap%04i.dat", i);
            const QString weightFile = DataFile(strDataPath, "MWMap%04i.dat", i);
            QFile::remove(mapFile);
            QFile::remove(weightFile);
            settings.setValue(GroupKey(i, "FileName"), e->m_strFileName);
            settings.setValue(GroupKey(i, "FilePath"), e->m_strFilePath);
            settings.setValue(GroupKey(i, "Active"), e->m_bActive);
            settings.setValue(GroupKey(i, "Master"), e->m_bMaster);
            settings.setValue(GroupKey(i, "Dark"), e->m_bDark);
            settings.setValue(GroupKey(i, "Flat"), e->m_bFlat);
            settings.setValue(GroupKey(i, "Synthetic"), e->m_bSynthetic);
            settings.setValue(GroupKey(i, "GlobalWeight"), e->m_fGlobalWeight);
            settings.setValue(GroupKey(i, "ExposureValue"), e->m_fExposureValue);
            settings.setValue(GroupKey(i, "AvgLuminance"), e->m_fAvgLuminance);
            CAlignmentThread* job = pool.AddJob(CAlignmentThread::eJOB_SAVE_MAPS);
            job->m_pExposure = m_vecExposures[i];
            job->m_strMapFile = mapFile;
            job->m_strWeightFile = weightFile;
            Doc::SendProgressMessage(ePS_SAVE_PROJECT,
                                tr("Belichtungsreihenbild wird komprimiert") +
                                    QString(" ... %1/%2").arg(i + 1).arg(count),
                                0, float(i + 1) * 0.75f / float(count));
        }
        Doc::SendProgressText(ePS_SAVE_PROJECT, tr("Bitte Geduld"), 1);
        pool.RunAll();
        for (const CAlignmentThread* job : pool.m_vecThreads) {
            if (job->m_iResult == 0) continue;
            ok = false;
            Doc::SendProgressText(ePS_SAVE_PROJECT,
                             tr("Dateifehler:") + " " + tr("Eine Datei konnte nicht geschrieben werden"), 2);
        }
        if (ok) Doc::SendProgressText(ePS_SAVE_PROJECT, tr("Projekt gespeichert"), 0);
        if (MP_UI_GetLogOutput()) MP_Log("%11.4f ms Save Project time\n", MP_TimerElapsedMs(start));
    }
    return ok;
}

bool CExposureSeries::LoadProject(QSettings& settings, const QString& strDataPath)
{
    Doc::SendProgressText(ePS_LOAD_PROJECT, tr("Lade Projektdatei."), 0);
    const uint count = settings.value("ExposureSeries/Size", 0).toUInt();
    bool sizesOk = true;
    m_iWidth = ReadSize(settings, "ExposureSeries/Width", sizesOk);
    m_iHeight = ReadSize(settings, "ExposureSeries/Height", sizesOk);
    m_iPreviewWidth = ReadSize(settings, "ExposureSeries/WidthPrev", sizesOk);
    m_iPreviewHeight = ReadSize(settings, "ExposureSeries/HeightPrev", sizesOk);
    const float scaling = settings.value("ExposureSeries/ScalingFactor", 0.0f).toFloat();
    if (std::isfinite(scaling)) MP_UI_SetPreviewScalingFactor(scaling);

    double start = MP_TimerStart();
    MP_Log("%s", kRule);
    MP_Log("Load Project\n");
    MP_ClearBuffer();

    auto fail = [this]() {
        for (CExposure* e : m_vecExposures) delete e;
        m_vecExposures.clear();
        m_pMaster = nullptr;
        Doc::SendProgressText(ePS_LOAD_PROJECT, tr("Projekt could not be loaded"), 2);
        return false;
    };

    const int stored = StoredExposures(qsizetype(count));
    // The keys are outside input: the sizes must describe pictures whose
    // files fit the 32-bit offsets of a map file set.
    if (stored > 0) {
        sizesOk = sizesOk && m_iWidth > 0 && m_iHeight > 0 && m_iPreviewWidth > 0 && m_iPreviewHeight > 0 &&
                  m_iPreviewWidth <= m_iWidth && m_iPreviewHeight <= m_iHeight &&
                  MapFileBytes(m_iWidth, m_iHeight, 6) != 0;
        if (!sizesOk) return fail();
    }
    for (int i = 0; i < stored; ++i) {
        auto* e = new CExposure();
        m_vecExposures.append(e);
        e->m_strFileName = settings.value(GroupKey(i, "FileName")).toString();
        e->m_strFilePath = settings.value(GroupKey(i, "FilePath")).toString();
        e->m_bActive = settings.value(GroupKey(i, "Active"), false).toBool();
        e->m_bMaster = settings.value(GroupKey(i, "Master"), false).toBool();
        e->m_bDark = settings.contains(GroupKey(i, "Dark")) && settings.value(GroupKey(i, "Dark")).toBool();
        e->m_bFlat = settings.contains(GroupKey(i, "Flat")) && settings.value(GroupKey(i, "Flat")).toBool();
        e->m_bSynthetic = settings.value(GroupKey(i, "Synthetic"), false).toBool();
        e->m_fGlobalWeight = settings.value(GroupKey(i, "GlobalWeight"), 0.0f).toFloat();
        e->m_fExposureValue = settings.value(GroupKey(i, "ExposureValue"), 0.0f).toFloat();
        e->m_fAvgLuminance = settings.value(GroupKey(i, "AvgLuminance"), 0.0f).toFloat();
        e->m_iWidth = m_iWidth;
        e->m_iHeight = m_iHeight;
        e->m_iPreviewWidth = m_iPreviewWidth;
        e->m_iPreviewHeight = m_iPreviewHeight;
        if (!e->AllocateBuffers()) return fail();
        e->ClearMaps();
        if (e->m_bMaster) m_pMaster = e;
    }

    bool readOk = true;
    {
        const int threads = MP_GetMaxThreadsForMemory(m_iWidth, m_iHeight, 14);
        LogThreads(threads);
        CAlignmentThreadPool pool(threads);
        for (int i = 0; i < stored; ++i) {
            CAlignmentThread* job = pool.AddJob(CAlignmentThread::eJOB_LOAD_MAPS);
            job->m_pExposure = m_vecExposures[i];
            job->m_strMapFile = DataFile(strDataPath, "CMap%04i.dat", i);
            job->m_strWeightFile = DataFile(strDataPath, "MWMap%04i.dat", i);
            Doc::SendProgressMessage(ePS_LOAD_PROJECT,
                                tr("Belichtungsreihenbild wird dekomprimiert") +
                                    QString(" ... %1/%2").arg(i + 1).arg(count),
                                0, float(i + 1) * 0.8f / float(count));
        }
        Doc::SendProgressText(ePS_LOAD_PROJECT, tr("Bitte Geduld"), 1);
        pool.RunAll();
        for (const CAlignmentThread* job : pool.m_vecThreads)
            if (job->m_iResult != 0) readOk = false;
    }
    if (!readOk) return fail();

    Doc::SendProgressMessage(ePS_LOAD_PROJECT, tr("Erzeuge Previewbilder"), 0, 0.8f);
    if (MP_UI_GetLogOutput()) MP_Log("%11.4f ms time for Load\n", MP_TimerElapsedMs(start));

    start = MP_TimerStart();
    {
        const int threads = MP_GetMaxThreadsForMemory(m_iWidth, m_iHeight, 1);
        LogThreads(threads);
        CAlignmentThreadPool pool(threads);
        for (CExposure* e : m_vecExposures) pool.AddJob(CAlignmentThread::eJOB_SCALE_PREVIEW_LOAD)->m_pExposure = e;
        pool.RunAll();
    }
    Doc::SendProgressMessage(ePS_LOAD_PROJECT, tr("Erzeuge synthetische Bilder"), 0, 0.92f);
    UpdateSyntheticExposures();
    Doc::SendProgressMessage(ePS_LOAD_PROJECT, tr("Projekt geladen"), 0, 1.0f);
    if (MP_UI_GetLogOutput()) MP_Log("%11.4f ms time for Previews\n", MP_TimerElapsedMs(start));
    return true;
}
