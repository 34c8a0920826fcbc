// Finds images of the series that add almost nothing to the merge and takes
// them out on request.
#include <QCoreApplication>
#include <QMessageBox>
#include <QPushButton>

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "document/exposureseries.h"
#include "engine/imaging/mp_estimators.h"
#include "engine/mp_progress.h"
#include "engine/dispatch/mp_startup.h"
#include "engine/mp_values.h"
#include "gui/foundation/basedialogs.h"
#include "gui/foundation/modalseam.h"
#include "gui/foundation/progressthread.h"
#include "gui/foundation/runtimestate.h"
#include "gui/mainwindow/hdrmainwindow.h"

namespace {

QString CS(const char* pszKey) { return QCoreApplication::translate("CExposureSeries", pszKey); }

QString QuestionSheet()
{
    return MP_UI_GetScreenWidth() < 3840
               ? QStringLiteral("QMessageBox{background-color: STYLE_BACKGROUND;} QLabel{color: STYLE_TEXTCOLOR;} "
                                "QPushButton{min-width:250px; min-height: 24px}")
               : QStringLiteral("QMessageBox{background-color: STYLE_BACKGROUND;} QLabel{color: STYLE_TEXTCOLOR;} "
                                "QPushButton{min-width:250px; min-height: 30px}");
}

// The pixels and weights one exposure is judged by, at the working size.
struct SScored
{
    const quint16* m_pImage;
    const quint16* m_pWeights;
};

}  // namespace

double HDRMainWindow::CalcBufferMean(const quint16* pPlane, int iWidth, int iHeight)
{
    if (!pPlane || iWidth < 1 || iHeight < 1) return 0.0;
    const int64_t n = int64_t(iWidth) * iHeight;
    uint64_t total = 0;
    for (int y = 0; y < iHeight; ++y) {
        const quint16* row = pPlane + int64_t(y) * iWidth;
        for (int x = 0; x < iWidth; ++x) total += row[x];
    }
    return double(total) / double(n);
}

double HDRMainWindow::SignificanceLimit(int iExaminedCount)
{
    return 655.35 / double(std::max(1.0f, std::sqrt(float(iExaminedCount))));
}

void HDRMainWindow::RemoveUnusedImages()
{
    CExposureSeries* series = m_pExposureSeries;
    if (!series || series->m_vecExposures.isEmpty()) return;
    const bool bPreview = CRuntimeState::instance()->m_bPreviewMode.load();
    const int w = bPreview ? series->m_iPreviewWidth : series->m_iWidth;
    const int h = bPreview ? series->m_iPreviewHeight : series->m_iHeight;
    auto examined = [](const CExposure* e) { return e->m_bActive && !e->m_bSynthetic; };
    auto sourceOf = [bPreview](const CExposure* e) {
        return SScored{bPreview ? e->m_pPreviewBuffer : e->m_pBuffer,
                       bPreview ? e->m_pWeightMapPreview : e->m_pWeightMap};
    };

    int N = 0;
    for (const CExposure* e : series->m_vecExposures) N += examined(e) ? 1 : 0;
    const double limit = SignificanceLimit(N);

    int method = 0;
    {
        QMessageBox box;
        box.setIcon(QMessageBox::Question);
        box.setText(CS("Methode auswählen?"));
        box.setInformativeText(CS("Welche Methode wollen Sie für die Signifikanzprüfung anwenden?"));
        QPushButton* pWeight = box.addButton(CS("Gewichtsbasiert"), QMessageBox::ActionRole);
        QPushButton* pContent = box.addButton(CS("Inhaltsbasiert"), QMessageBox::ActionRole);
        QPushButton* pCancel = box.addButton(CS("Abbrechen"), QMessageBox::RejectRole);
        SetGreenButtonStyle(pContent);
        SetRedButtonStyle(pCancel);
        box.setStyleSheet(PrepareStyleSheet(QuestionSheet()));
        GUI::ExecDialog(&box);
        if (box.clickedButton() == pWeight)
            method = 0;
        else if (box.clickedButton() == pContent)
            method = 1;
        else
            return;
    }

    auto score = [&](const CExposure* e, double* pWeightMean, double* pDetail) {
        const SScored s = sourceOf(e);
        const double weightMean = method == 0 ? CalcBufferMean(s.m_pWeights, w, h) : 65535.0;
        const double detail = method == 1 && s.m_pImage && s.m_pWeights
                                  ? MP_UI_CalcWeightedDetailScore(s.m_pImage, s.m_pWeights, w, h)
                                  : 65535.0;
        if (pWeightMean) *pWeightMean = weightMean;
        if (pDetail) *pDetail = detail;
        return method == 0 ? weightMean : detail;
    };

    const int count = int(series->m_vecExposures.size());
    int found = 0;
    // The best-scoring examined exposure stays when every one is below the limit.
    const CExposure* best = nullptr;
    double bestScore = -1.0;
    {
        HDRProgressThread progress(1, 0);
        DeclareProgressStep(ePS_ANALYSE_SERIES, false);
        SetProgressTitle(QCoreApplication::translate("ProgressWindowTitle", "Signifikanz-Prüfung"));
        for (int j = 0; j < count; ++j) {
            const CExposure* e = series->m_vecExposures[j];
            if (examined(e)) {
                const double start = MP_TimerStart();
                double weightMean = 0.0, detail = 0.0;
                const double s = score(e, &weightMean, &detail);
                std::printf("Nr: %03d - %8.2f | %8.2f - %8.2f/%8.2f - %11.4f ms", j + 1, weightMean, detail, s, limit,
                            MP_TimerElapsedMs(start));
                if (s < limit) {
                    std::printf(" (*) %s", e->GetFileName().toLocal8Bit().constData());
                    ++found;
                }
                std::printf(" \r\n");
                if (s > bestScore) {
                    bestScore = s;
                    best = e;
                }
            }
            SendProgressValue(ePS_ANALYSE_SERIES, float(j + 1) / float(count));
        }
        std::fflush(stdout);
    }
    if (found == N && best) --found;

    if (found == 0) {
        HDRMessageBox box(this, QMessageBox::Information, CS("Keine ungenutzten Bilder gefunden"),
                          CS("Es konnten keine ungenutzten Bilder gefunden werden."), QString(), CS("Ok"));
        box.setStyleSheet(MP_UI_GetScreenWidth() < 3840 ? QStringLiteral("QPushButton{min-width:50px; min-height: 20px}")
                                                        : QStringLiteral("QPushButton{min-width:80px; min-height: 30px}"));
        GUI::ExecDialog(&box);
        return;
    }

    {
        QMessageBox box;
        box.setIcon(QMessageBox::Question);
        box.setText(found == 1 ? CS("Ungenutztes Bild entfernen?") : CS("Ungenutzte Bilder entfernen?"));
        // The German texts name no numbers; a translation may place both.
        QString info = found == 1 ? CS("Wollen Sie das ermittelte ungenutzte Bild aus dem Speicher entfernen?")
                                  : CS("Wollen Sie die ermittelten ungenutzten Bilder aus dem Speicher entfernen?");
        if (info.contains(QLatin1String("%1"))) info = info.arg(found);
        if (info.contains(QLatin1String("%2"))) info = info.arg(count);
        box.setInformativeText(info);
        QPushButton* pRemove = box.addButton(CS("Entfernen"), QMessageBox::ActionRole);
        QPushButton* pCancel = box.addButton(CS("Abbrechen"), QMessageBox::RejectRole);
        SetGreenButtonStyle(pRemove);
        SetRedButtonStyle(pCancel);
        box.setStyleSheet(PrepareStyleSheet(QuestionSheet()));
        GUI::ExecDialog(&box);
        if (box.clickedButton() != pRemove) return;
    }

    QStringList kept;
    {
        HDRProgressThread progress(1, 0);
        DeclareProgressStep(ePS_REMOVE_UNUSED, false);
        SetProgressTitle(QCoreApplication::translate("ProgressWindowTitle", "Nicht signifikante Bilder entfernen..."));
        int removed = 0;
        for (int j = count - 1; j >= 0; --j) {
            CExposure* e = series->m_vecExposures[j];
            if (!examined(e)) continue;
            if (e != best && removed < found && score(e, nullptr, nullptr) < limit) {
                series->RemoveExposureQuiet(e, true, true);
                ++removed;
                SendProgressValue(ePS_REMOVE_UNUSED, float(removed) / float(found));
            } else {
                kept.append(e->GetFilePath());
            }
        }
    }

    if (m_pExposureSeries) {
        m_pExposureSeries->CalcHDR(true, false);
        updateExposureDisplay(false, true, false);
        SetWorkflowStep(1);
    }

    QMessageBox box;
    box.setIcon(QMessageBox::Question);
    box.setText(CS("Reduzierte Bildasequenz laden?"));
    box.setInformativeText(CS("Wollen Sie die reduzierte Bildsequenz erneut einladen?"));
    QPushButton* pReload = box.addButton(CS("Neu Laden"), QMessageBox::ActionRole);
    QPushButton* pNo = box.addButton(CS("Nicht neu laden"), QMessageBox::RejectRole);
    SetGreenButtonStyle(pNo);
    box.setStyleSheet(PrepareStyleSheet(QuestionSheet()));
    GUI::ExecDialog(&box);
    if (box.clickedButton() != pReload) return;
    const int ask = MP_UI_GetAskDiscardWork();
    MP_UI_SetAskDiscardWork(0);
    loadExposureLatitude(kept, true);
    MP_UI_SetAskDiscardWork(ask);
}
