// Filling a series with exposures and taking them out again.
#include <QCoreApplication>

#include <algorithm>
#include <cmath>

#include "document/docprogress.h"
#include "document/docservices.h"
#include "document/exposureseries.h"
#include "document/imageloader.h"
#include "engine/mp_log.h"

namespace {

QString OutOfMemoryText()
{
    return QCoreApplication::translate("IExposure", "Es steht nicht genug Arbeitsspeicher zur Verfügung.");
}

}  // namespace

void CExposureSeries::LoadImages(VecSExp& vecFiles)
{
    Doc::DeclareProgressStep(ePS_LOAD_IMAGES, false);
    Doc::SetProgressTitle(QCoreApplication::translate("ProgressWindowTitle", "Ladevorgang"));
    if (!TakeMemoryReserve()) {
        Doc::SendProgressText(ePS_PREPARE_IMAGES, OutOfMemoryText(), 2);
        ReleaseMemoryReserve();
        return;
    }
    m_listLoadProblems.clear();
    const qsizetype before = m_vecExposures.size();
    CImageLoader loader;
    for (const SExp& file : vecFiles)
        if (!file.m_strFilePath.isEmpty()) loader.AddFile(file.m_strFilePath, true);
    loader.Run();
    m_listLoadProblems = loader.m_listProblems;

    Doc::DeclareProgressStep(ePS_PREPARE_IMAGES, false);
    Doc::SetProgressTitle(QCoreApplication::translate("ProgressWindowTitle", "Bildvorbereitung"));
    int fw = -1, fh = -1;
    qsizetype k = 0;
    int i = 0;
    bool full = false;
    int lost = 0;
    const int count = int(vecFiles.size());
    for (SExp& file : vecFiles) {
        ++i;
        if (file.m_strFilePath.isEmpty()) continue;
        Doc::SendProgressMessage(ePS_PREPARE_IMAGES, ExtractFileName(file.m_strFilePath) + ": " + tr("Bild wird vorbereitet"),
                            0, float(i) / float(count));
        FIBITMAP* bitmap = k < loader.m_vecBitmaps.size() ? loader.m_vecBitmaps[k] : nullptr;
        const int w = bitmap ? int(FreeImage_GetWidth(bitmap)) : 0;
        const int h = bitmap ? int(FreeImage_GetHeight(bitmap)) : 0;
        double q = 1.0, af = 1.0, aa = 1.0;
        if (fw > 0 || fh > 0) {
            q = w > 0 && h > 0 ? double(fw) * double(fh) / (double(w) * double(h)) : 0.0;
            af = double(fw) / double(std::max(1, fh));
            aa = double(w) / double(std::max(1, h));
        }
        MP_Log("Size Fixed: %d,%d - Actual: %d,%d\n", fw, fh, w, h);
        MP_Log("  Quotient: %f -> Scale: %d -> Aspect fixed: %f - Actual: %f\n", q, -1, af, aa);
        if (fw > 0 && fh > 0 && q >= 0.5 && q <= 2.0 && std::fabs(af - aa) < 0.25)
            file.m_pBitmap = RescaleBitmap(bitmap, -1.0f, fw, fh);
        else
            file.m_pBitmap = RescaleBitmap(bitmap, -1.0f, -1, -1);
        if (fw < 0 && fh < 0 && file.m_pBitmap) {
            fw = int(FreeImage_GetWidth(file.m_pBitmap));
            fh = int(FreeImage_GetHeight(file.m_pBitmap));
        }
        file.m_fPreviewLuminance = k < loader.m_vecPreviewLuminance.size() ? loader.m_vecPreviewLuminance[k] : -1.0f;
        // The bitmap has passed to the entry (and from there to the series).
        if (k < loader.m_vecBitmaps.size()) loader.m_vecBitmaps[k] = nullptr;
        ++k;
        const bool wasFull = m_vecExposures.size() >= eMAX_SERIES_IMAGES;
        const bool nowFull = AddImage(file);
        // Refused at the limit, the bitmap is still the entry's; otherwise
        // the series has taken or released it. No entry keeps a stale pointer.
        if (nowFull && wasFull && file.m_pBitmap) {
            FreeImage_Unload(file.m_pBitmap);
            lost = 1;
        }
        file.m_pBitmap = nullptr;
        if (nowFull) {
            // The series is full once its one image is in; the limit is news
            // only to a file it turns away, this one or a later one.
            const bool bTurnedAway =
                wasFull || std::any_of(vecFiles.begin() + i, vecFiles.end(),
                                       [](const SExp& later) { return !later.m_strFilePath.isEmpty(); });
            if (bTurnedAway)
                Doc::SendProgressText(ePS_PREPARE_IMAGES, tr("Die maximale Anzahl ladbarer Bilddateien ist erreicht."),
                                      1);
            full = true;
            break;
        }
    }
    lost += full ? 1 : 0;
    if (full) {
        for (qsizetype j = k; j < loader.m_vecBitmaps.size(); ++j) {
            if (!loader.m_vecBitmaps[j]) continue;
            FreeImage_Unload(loader.m_vecBitmaps[j]);
            loader.m_vecBitmaps[j] = nullptr;
            ++lost;
        }
    }
    if (lost > 1 || loader.HasWaitingThreads())
        Doc::SendProgressText(ePS_PREPARE_IMAGES, tr("Es konnten nicht alle Bilder geladen werden."), 2);
    UpdateMaster();
    bool released = false;
    if (m_vecExposures.size() > before) {
        SortByLuminance();
        ReleaseMemoryReserve();
        released = true;
        PrepareExposures(nullptr);
        Doc::UpdateStatistic("m_iLargestImageLoaded", int64_t(m_iWidth) * int64_t(m_iHeight));
        CalcHDR(false, true);
    }
    if (!released) ReleaseMemoryReserve();
}

bool CExposureSeries::AddSyntheticExposure(CExposure* pExposure, float fExposureValue, bool bAppend,
                                           bool bRecalculate)
{
    auto single = [this] { return m_vecExposures.size() == 1; };
    if (!pExposure) {
        if (single()) return true;
        if (!TakeMemoryReserve()) {
            Doc::SendProgressText(ePS_PREPARE_IMAGES, OutOfMemoryText(), 2);
            ReleaseMemoryReserve();
            return false;
        }
        auto* e = new CExposure();
        const bool ok = e->ReExpose(m_pMaster, fExposureValue);
        ReleaseMemoryReserve();
        if (!ok) {
            delete e;
            return single();
        }
        if (bAppend)
            m_vecExposures.append(e);
        else
            m_vecExposures.prepend(e);
    } else {
        if (pExposure == m_pMaster || !m_vecExposures.contains(pExposure)) return single();
        if (pExposure->m_bSynthetic) {
            if (!pExposure->ReExpose(nullptr, -1.0f)) {
                RemoveExposure(pExposure, true, false);
                return single();
            }
            UpdateMaster();
            SortByLuminance();
        } else if (!pExposure->ReExpose(m_pMaster, -1.0f)) {
            RemoveExposure(pExposure, true, false);
            return single();
        }
    }
    if (Doc::RealTimeMode() && bRecalculate) CalcHDR(false, true);
    return single();
}

bool CExposureSeries::TakeOutExposure(CExposure* pExposure, bool bDelete, bool bForce)
{
    if (!bForce && pExposure == m_pMaster) return false;
    const qsizetype at = m_vecExposures.indexOf(pExposure);
    if (at < 0) return false;
    if (bDelete) {
        if (pExposure == m_pMaster) m_pMaster = nullptr;
        delete pExposure;
    }
    m_vecExposures.remove(at);
    return !m_vecExposures.isEmpty();
}

void CExposureSeries::RemoveExposure(CExposure* pExposure, bool bDelete, bool bForce)
{
    if (!TakeOutExposure(pExposure, bDelete, bForce)) return;
    UpdateMaster();
    CalcHDR(false, true);
}

void CExposureSeries::RemoveExposureQuiet(CExposure* pExposure, bool bDelete, bool bForce)
{
    if (TakeOutExposure(pExposure, bDelete, bForce) && bForce) UpdateMaster();
}
