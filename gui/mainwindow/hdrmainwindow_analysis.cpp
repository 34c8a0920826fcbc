// The series analysis: finds unsharp, too dark and too bright images, reports
// them and offers to deactivate them.
#include <QCoreApplication>
#include <QMessageBox>
#include <QPushButton>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>

#include "document/exposureseries.h"
#include "engine/imaging/mp_luminance.h"
#include "engine/kernels/mask/mp_masklib.h"
#include "engine/mp_buffers.h"
#include "engine/mp_params.h"
#include "engine/mp_progress.h"
#include "engine/mp_values.h"
#include "gui/batch/info/infodocks.h"
#include "gui/foundation/modalseam.h"
#include "gui/foundation/progressthread.h"
#include "gui/foundation/runtimestate.h"
#include "gui/mainwindow/hdrmainwindow.h"
#include "gui/views/hdrimagepreview.h"

namespace {

const char* const kDashes = "------------------------------------ \r\n";

bool PreviewSize() { return CRuntimeState::instance()->m_bPreviewMode.load(); }

QString CS(const char* pszKey) { return QCoreApplication::translate("CExposureSeries", pszKey); }

// Luminance and detail planes of one RGB48 picture.
void FillPlanes(const quint16* pImage, quint16* pLum, quint16* pDetail, int w, int h)
{
    Params params;
    std::memset(&params, 0, sizeof(params));
    params.loopstep = 1;
    MP_GetLuminanceWeights(&params.lumr, &params.lumg, &params.lumb);
    params.previewscalingfactor = 1.0f;
    params.kernel_exponent = 2.0f;
    MP_MT_CalcMaskLuminance16(pImage, nullptr, pLum, w, h, &params);
    MP_MT_CalcDetailMask16(0.25f, 0.0f, 1.0f, 1, MP_BandsPerThread * MP_UI_GetThreadCount(), w, h, pLum, pDetail,
                           &params);
}

// Bounds of one cell of the overlapping 8 x 8 grid.
void GridCell(int i, int margin, int size, int* p0, int* p1)
{
    *p0 = std::clamp(int(int64_t(i) * size / 8) - margin, 0, size);
    *p1 = std::clamp(int(int64_t(i + 1) * size / 8) + margin, 0, size);
}

// Releases the planes and leaves the preview-size mode as it was found.
struct SAnalysisScope
{
    bool m_bSavedPreview;
    quint16* m_pLum = nullptr;
    quint16* m_pDetail = nullptr;
    ~SAnalysisScope()
    {
        std::free(m_pLum);
        std::free(m_pDetail);
    }
};

// Switches the preview-size mode through the preview's button when there is
// one, so that the button and the mode stay in step.
void TogglePreviewMode(HDRMainWindow* pWindow)
{
    if (pWindow->m_pImagePreview && pWindow->m_pImagePreview->m_pPreviewModeButton)
        pWindow->m_pImagePreview->m_pPreviewModeButton->toggle();
    else
        pWindow->previewModeToggled(!PreviewSize());
}

}  // namespace

double HDRMainWindow::MeasureRegionSharpness(const quint16* pRGB48, const quint16* pDetail, int iWidth, int iHeight,
                                             int x0, int x1, int y0, int y1)
{
    if (!pRGB48 || !pDetail || iWidth < 1 || iHeight < 1) return 0.0;
    if (!MP_GetScratchBuffer(int64_t(iWidth) * iHeight * 4)) return 0.0;
    const int64_t p = int64_t(iWidth) * iHeight;
    const int step = p < 1000000 ? 1 : p < 5000000 ? 2 : p < 10000000 ? 3 : p < 20000000 ? 4 : 5;
    if (y0 >= y1) return 0.0;
    auto sum = [&](int x, int y) {
        const quint16* q = pRGB48 + (int64_t(y) * iWidth + x) * 3;
        return int(q[0]) + int(q[1]) + int(q[2]);
    };
    double numerator = 0.0, denominator = 0.0;
    for (int y = y0; y < y1; y += step) {
        const int ym = std::max(0, y - 1), yp = std::min(iHeight - 1, y + 1);
        for (int x = x0; x < x1; x += step) {
            const int xm = std::max(0, x - 1), xp = std::min(iWidth - 1, x + 1);
            const int c = sum(x, y);
            const int contrast = std::abs(sum(xm, ym) - c) + std::abs(sum(x, ym) - c) + std::abs(sum(xp, ym) - c) +
                                 std::abs(sum(xm, y) - c) + std::abs(sum(xp, y) - c) + std::abs(sum(xm, yp) - c) +
                                 std::abs(sum(x, yp) - c) + std::abs(sum(xp, yp) - c);
            const float local = float(contrast) / 65535.0f * 0.33333f * 0.125f;
            const float lum = std::max(0.00001f, float(c) / 65535.0f);
            if (lum > 0.05f && lum < 0.95f) {
                const double weight = double(pDetail[int64_t(y) * iWidth + x]) / 65535.0;
                numerator += double(local / lum) * weight;
                denominator += weight;
            }
        }
    }
    return numerator / double(std::max(1.0f, float(denominator)));
}

void HDRMainWindow::ClassifyAnalysisEntries(QVector<SExposureAnalysisEntry>& entries, const QVector<bool>& active,
                                            float fTolerance, float fDarkLimit, float fBrightLimit,
                                            int* pLuminanceCount, int* pSharpnessCount)
{
    int lumCount = 0, sharpCount = 0;
    const int n = int(entries.size());
    for (int k = 0; k < n; ++k) {
        SExposureAnalysisEntry& e = entries[k];
        if (k >= active.size() || !active[k]) continue;
        // The luminance was measured in single precision; compared so, a
        // value at a limit is not flagged by rounding.
        const float L = float(e.m_dLuminance);
        if (L < 0.5f * fDarkLimit)
            e.m_iLuminanceClass = -2;
        else if (L < fDarkLimit)
            e.m_iLuminanceClass = -1;
        if (L > (fBrightLimit + 1.0f) * 0.5f)
            e.m_iLuminanceClass = 2;
        else if (L > fBrightLimit)
            e.m_iLuminanceClass = 1;
        if (e.m_iLuminanceClass != 0) ++lumCount;

        const bool bPrev = k >= 1 && entries[k - 1].m_dSharpness > 0.001;
        const bool bNext = k + 1 < n && entries[k + 1].m_dSharpness > 0.001;
        const double S = e.m_dSharpness;
        if (S <= 0.001 || (!bPrev && !bNext)) continue;
        auto allAbove = [&](float fPrev, float fNext) {
            if (bPrev && !(entries[k - 1].m_dSharpness > double(fPrev) * S)) return false;
            if (bNext && !(entries[k + 1].m_dSharpness > double(fNext) * S)) return false;
            return true;
        };
        if (allAbove(1.0f + fTolerance, 1.0f + 0.75f * fTolerance))
            e.m_iSharpnessClass = 2;
        else if (allAbove(1.0f + 0.5f * fTolerance, 1.0f + 0.25f * fTolerance))
            e.m_iSharpnessClass = 1;
        if (e.m_iSharpnessClass != 0) ++sharpCount;
    }
    if (pLuminanceCount) *pLuminanceCount = lumCount;
    if (pSharpnessCount) *pSharpnessCount = sharpCount;
}

QString HDRMainWindow::AnalysisReport(const QVector<SExposureAnalysisEntry>& entries, const QStringList& fileNames,
                                      int iActiveCount, int iLuminanceCount, int iSharpnessCount)
{
    QString s = tr("Belichtungsreihenanalyse: Einleitung") + "<br/>" + "<hr>";
    if (iActiveCount == 1) {
        s += "<br/>" + tr("Belichtungsreihenanalyse: Nur 1 Bild aktiv") + "<br/>" + "<hr>";
        return s;
    }
    if (iLuminanceCount == 0 && iSharpnessCount == 0) {
        s += "<br/>" +
             tr("Belichtungsreihenanalyse: Es wurden keine Auffälligkeiten in den aktiven Bildern der "
                "Belichtungsreihe gefunden.") +
             "<br/>" + "<hr>";
        return s;
    }
    int flagged = 0;
    for (const SExposureAnalysisEntry& e : entries) flagged += (e.m_iLuminanceClass || e.m_iSharpnessClass) ? 1 : 0;
    int j = 0;
    bool bEllipsis = false;
    for (int k = 0; k < entries.size(); ++k) {
        const SExposureAnalysisEntry& e = entries[k];
        if (!e.m_iLuminanceClass && !e.m_iSharpnessClass) continue;
        const int jj = j++;
        if (jj >= 5 && jj < flagged - 5) {
            if (!bEllipsis) s += "<br/>.<br/>.<br/>";
            bEllipsis = true;
            continue;
        }
        const QString name = k < fileNames.size() ? fileNames[k] : QString();
        s += "<br/>";
        s += "<b>" + tr("Belichtungsreihenanalyse: BildNr") + QString::asprintf(": %d - ", e.m_iExposureIndex + 1) +
             name + "</b>";
        s += "<br/>";
        s += "-> ";
        switch (e.m_iLuminanceClass) {
            case -2: s += tr("Belichtungsreihenanalyse: Lum -2"); break;
            case -1: s += tr("Belichtungsreihenanalyse: Lum -1"); break;
            case 1: s += tr("Belichtungsreihenanalyse: Lum 1"); break;
            case 2: s += tr("Belichtungsreihenanalyse: Lum 2"); break;
            default: break;
        }
        if (e.m_iLuminanceClass && e.m_iSharpnessClass) s += ", ";
        if (e.m_iSharpnessClass == 1) s += tr("Belichtungsreihenanalyse: Sharp 1");
        if (e.m_iSharpnessClass == 2) s += tr("Belichtungsreihenanalyse: Sharp 2");
        s += "<br/>";
    }
    s += "<hr>";
    s += "<br/>";
    s += tr("Belichtungsreihenanalyse: mind. 1 Bild aktiv");
    s += "<br/>";
    return s;
}

void HDRMainWindow::AnalyseExposureSeries()
{
    if (!m_pExposureSeries) return;
    CExposureSeries* series = m_pExposureSeries;
    float fTolerance = 0.25f, fDark = 0.02f, fBright = 0.9f;
    if (m_pExposureSeriesDock) m_pExposureSeriesDock->GetAnalyseExposureValues(&fTolerance, &fDark, &fBright);

    SAnalysisScope scope{PreviewSize()};
    if (scope.m_bSavedPreview) TogglePreviewMode(this);
    // Pictures and planes at one size: full size once the preview mode is
    // left, the preview size only when it could not be left.
    const bool bPreview = PreviewSize();
    const int w = bPreview ? series->m_iPreviewWidth : series->m_iWidth;
    const int h = bPreview ? series->m_iPreviewHeight : series->m_iHeight;
    auto imageOf = [bPreview](const CExposure* e) -> const quint16* {
        return bPreview ? e->m_pPreviewBuffer : e->m_pBuffer;
    };
    auto sizeFits = [bPreview, w, h](const CExposure* e) {
        return bPreview ? (e->m_iPreviewWidth == w && e->m_iPreviewHeight == h)
                        : (e->m_iWidth == w && e->m_iHeight == h);
    };

    bool bDialogClosed = false;
    const int64_t planeBytes = w > 0 && h > 0 ? int64_t(w) * h * 2 : 0;
    if (planeBytes > 0) {
        scope.m_pLum = static_cast<quint16*>(std::malloc(size_t(planeBytes)));
        scope.m_pDetail = static_cast<quint16*>(std::malloc(size_t(planeBytes)));
    }
    const int n = int(series->m_vecExposures.size());
    if (scope.m_pLum && scope.m_pDetail) {
        // Most detailed rectangle, on the master image.
        int rx0 = 0, ry0 = 0, rx1 = w, ry1 = h;
        std::printf("%s", kDashes);
        for (CExposure* e : series->m_vecExposures) {
            if (!e->m_bMaster || !imageOf(e) || !sizeFits(e)) continue;
            FillPlanes(imageOf(e), scope.m_pLum, scope.m_pDetail, w, h);
            double best = 0.0;
            const int my = (h / 8) / 2, mx = (w / 8) / 2;
            for (int r = 0; r < 8; ++r) {
                int y0, y1;
                GridCell(r, my, h, &y0, &y1);
                for (int c = 0; c < 8; ++c) {
                    int x0, x1;
                    GridCell(c, mx, w, &x0, &x1);
                    double total = 0.0;
                    for (int y = y0; y < y1; ++y)
                        for (int x = x0; x < x1; ++x)
                            total += double(float(scope.m_pDetail[int64_t(y) * w + x]) / 65535.0f);
                    const double mean = total / double(std::max<int64_t>(1, int64_t(x1 - x0) * (y1 - y0)));
                    if (mean > best) {
                        best = mean;
                        rx0 = x0, ry0 = y0, rx1 = x1, ry1 = y1;
                    }
                }
            }
        }
        std::printf("Most detailed rectangle: (%d,%d)-(%d,%d) \r\n", rx0, ry0, rx1, ry1);

        QVector<SExposureAnalysisEntry> entries;
        QStringList names;
        QVector<bool> active;
        int lumCount = 0, sharpCount = 0;
        {
            HDRProgressThread progress(1, 0);
            DeclareProgressStep(ePS_ANALYSE_SERIES, false);
            SetProgressTitle(QCoreApplication::translate("ProgressWindowTitle", "Belichtungsreihe analysieren"));
            std::printf("%s", kDashes);
            for (int i = 0; i < n; ++i) {
                CExposure* e = series->m_vecExposures[i];
                if (!e->m_bSynthetic) {
                    SExposureAnalysisEntry entry;
                    entry.m_iExposureIndex = i;
                    if (imageOf(e) && sizeFits(e)) {
                        FillPlanes(imageOf(e), scope.m_pLum, scope.m_pDetail, w, h);
                        entry.m_dSharpness = MeasureRegionSharpness(imageOf(e), scope.m_pDetail, w, h, rx0, rx1, ry0, ry1);
                        entry.m_dLuminance = double(MP_MT_GetAverageLuminance(float(w), float(h), imageOf(e)));
                    }
                    std::printf("Nr: %03d - S:%8.6f L:%6.6f \r\n", i + 1, entry.m_dSharpness, entry.m_dLuminance);
                    entries.append(entry);
                    names.append(e->GetFileName());
                    active.append(e->m_bActive);
                }
                SendProgressValue(ePS_ANALYSE_SERIES, float(i + 1) / float(n));
            }
            ClassifyAnalysisEntries(entries, active, fTolerance, fDark, fBright, &lumCount, &sharpCount);
            std::printf("%s", kDashes);
            for (int k = 0; k < entries.size(); ++k) {
                if (!active[k]) continue;
                const SExposureAnalysisEntry& e = entries[k];
                QString line = QString::asprintf("%03d: ", e.m_iExposureIndex + 1) + names[k];
                switch (e.m_iLuminanceClass) {
                    case -2: line += " - sehr dunkel"; break;
                    case -1: line += " - dunkel"; break;
                    case 2: line += " - sehr hell"; break;
                    case 1: line += " - hell"; break;
                    default: break;
                }
                if (e.m_iSharpnessClass == 1) line += " - leicht unscharf";
                if (e.m_iSharpnessClass == 2) line += " - unscharf";
                std::printf("%s \r\n", line.toLocal8Bit().constData());
            }
            std::printf("%s", kDashes);
            std::printf("luminance_count: %d - sharpness_count: %d \r\n", lumCount, sharpCount);
            std::fflush(stdout);

        }
        if (PreviewSize() != scope.m_bSavedPreview) TogglePreviewMode(this);

        int activeCount = 0;
        for (bool b : active) activeCount += b ? 1 : 0;
        const QString report = AnalysisReport(entries, names, activeCount, lumCount, sharpCount);

        QMessageBox box;
        box.setIcon(QMessageBox::Information);
        box.setText(tr("Belichtungsreihenanalyse: Window Caption"));
        box.setInformativeText(report);
        QPushButton* pSharp = nullptr;
        QPushButton* pLum = nullptr;
        QPushButton* pBoth = nullptr;
        if (sharpCount > 0)
            pSharp = box.addButton(CS("Belichtungsreihenanalyse: Unscharfe Bilder deaktivieren"),
                                   QMessageBox::ActionRole);
        if (lumCount > 0)
            pLum = box.addButton(CS("Belichtungsreihenanalyse; Belichtungsprobleme deaktivieren"),
                                 QMessageBox::ActionRole);
        if (lumCount > 0 && sharpCount > 0)
            pBoth = box.addButton(CS("Belichtungsreihenanalyse: Alle entfernen"), QMessageBox::ActionRole);
        QPushButton* pClose = box.addButton(CS("Belichtungsreihenanalyse: Schließen"), QMessageBox::RejectRole);
        SetGreenButtonStyle(pSharp);
        SetRedButtonStyle(pClose);
        const int nonZero = (lumCount > 0 ? 1 : 0) + (sharpCount > 0 ? 1 : 0);
        const int minWidth = nonZero == 0 ? 500 : nonZero == 1 ? 310 : 230;
        box.setStyleSheet(PrepareStyleSheet(
            QStringLiteral("QLabel{color: STYLE_TEXTCOLOR;} QMessageBox{background-color: STYLE_BACKGROUND;} "
                           "QPushButton{min-height: 32px; min-width: %1px;}")
                .arg(minWidth)));
        GUI::ExecDialog(&box);
        QAbstractButton* clicked = box.clickedButton();
        int action = 0;
        if (clicked && clicked == pLum) action = 1;
        if (clicked && clicked == pSharp) action = 2;
        if (clicked && clicked == pBoth) action = 3;
        if (!clicked || clicked == pClose) {
            bDialogClosed = true;
        } else if (action != 0) {
            int m = n / 2;
            for (int i = 0; i < n; ++i)
                if (series->m_vecExposures[i]->m_bMaster) m = i;
            int nearest = -1;
            for (const SExposureAnalysisEntry& e : entries) {
                CExposure* x = series->m_vecExposures[e.m_iExposureIndex];
                if (!x->m_bActive) continue;
                const bool bLum = e.m_iLuminanceClass != 0, bSharp = e.m_iSharpnessClass != 0;
                const bool bHit = (action == 1 && bLum) || (action == 2 && bSharp) || (action == 3 && (bLum || bSharp));
                if (!bHit) continue;
                x->m_bActive = false;
                if (nearest < 0 || std::abs(e.m_iExposureIndex - m) < std::abs(nearest - m)) nearest = e.m_iExposureIndex;
            }
            bool bAnyActive = false;
            for (const SExposureAnalysisEntry& e : entries)
                bAnyActive = bAnyActive || series->m_vecExposures[e.m_iExposureIndex]->m_bActive;
            if (!bAnyActive && nearest >= 0) series->m_vecExposures[nearest]->m_bActive = true;
        }
    }
    if (bDialogClosed) {
        if (PreviewSize() != scope.m_bSavedPreview) TogglePreviewMode(this);
        return;
    }
    if (PreviewSize() == scope.m_bSavedPreview)
        RecalculateSeries(true, false);
    else
        TogglePreviewMode(this);
}
