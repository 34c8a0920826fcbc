// Crop records as pixel rectangles, and cropping the source images.
#include <QAction>

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "document/exposureseries.h"
#include "engine/dispatch/mp_startup.h"
#include "engine/mp_values.h"
#include "gui/foundation/basedialogs.h"
#include "gui/foundation/modalseam.h"
#include "gui/foundation/progressthread.h"
#include "gui/mainwindow/hdrmainwindow.h"
#include "gui/mainwindow/hdrstatistic.h"
#include "gui/postprocessing/postprocessingdocks.h"
#include "gui/views/hdrimagepreview.h"
#include "gui/views/viewwindows.h"

namespace {

constexpr int kMinCropSize = 32;

void Store(int* p, int v)
{
    if (p) *p = v;
}

}  // namespace

int HDRMainWindow::CalcCropRect(const SCropData* pCropData, int iWidth, int iHeight, int* pX0, int* pX1, int* pY0,
                                int* pY1, int* pWidth, int* pHeight)
{
    const float W = float(iWidth), H = float(iHeight);
    int x0 = 0, x1 = iWidth, y0 = 0, y1 = iHeight;
    float aspect = -1.0f;
    if (pCropData) {
        const auto rel = pCropData->cropRect.GetValues();
        x0 = std::clamp(int(W * rel[0]), 0, iWidth - 1);
        x1 = std::clamp(int(W * rel[2]), 1, iWidth);
        y0 = std::clamp(int(H * rel[1]), 0, iHeight - 1);
        y1 = std::clamp(int(H * rel[3]), 1, iHeight);
        aspect = pCropData->fAspect;
    }
    if (aspect > 0.0f) {
        const float dx = float(x1 - x0), dy = float(y1 - y0);
        const float cx = float(x0 + x1) * 0.5f, cy = float(y0 + y1) * 0.5f;
        if (std::fabs(aspect - 1.0f) < 0.001f) {
            if (dx > dy) {
                x0 = int(cx - dy * 0.5f);
                x1 = int(cx + dy * 0.5f);
            } else if (dy > dx) {
                y0 = int(cy - dx * 0.5f);
                y1 = int(cy + dx * 0.5f);
            }
        } else if (dy > 0.0f) {
            const float r = dx / dy;
            if (r > aspect) {
                const float h = dy * 0.5f * aspect;
                x0 = int(cx - h);
                x1 = int(cx + h);
            } else if (aspect > r) {
                const float h = dx * 0.5f / aspect;
                y0 = int(cy - h);
                y1 = int(cy + h);
            }
        }
        if (x0 < 0) {
            x1 -= x0;
            x0 = 0;
        }
        if (x1 > iWidth) {
            x0 += iWidth - x1;
            x1 = iWidth;
        }
        if (y0 < 0) {
            y1 -= y0;
            y0 = 0;
        }
        if (y1 > iHeight) {
            y0 += iHeight - y1;
            y1 = iHeight;
        }
        x0 = std::clamp(x0, 0, iWidth);
        x1 = std::clamp(x1, 0, iWidth);
        y0 = std::clamp(y0, 0, iHeight);
        y1 = std::clamp(y1, 0, iHeight);
    }
    Store(pX0, x0);
    Store(pX1, x1);
    Store(pY0, y0);
    Store(pY1, y1);
    Store(pWidth, x1 - x0);
    Store(pHeight, y1 - y0);
    return y1 - y0;
}

void HDRMainWindow::CalcCropSize(const SCropData* pCropData, int* pWidth, int* pHeight)
{
    if (!m_pExposureSeries) return;
    CalcCropRect(pCropData, m_pExposureSeries->m_iWidth, m_pExposureSeries->m_iHeight, nullptr, nullptr, nullptr,
                 nullptr, pWidth, pHeight);
}

int HDRMainWindow::CalcCropRectCoordsFromCropData(SCropData* pCropData, qint32* pX0, qint32* pX1, qint32* pY0,
                                                  qint32* pY1)
{
    if (!pCropData || !m_pExposureSeries) {
        Store(pX0, 0);
        Store(pX1, kMinCropSize);
        Store(pY0, 0);
        Store(pY1, kMinCropSize);
        return -2;
    }
    const int W = m_pExposureSeries->m_iWidth, H = m_pExposureSeries->m_iHeight;
    int x0 = 0, x1 = 0, y0 = 0, y1 = 0;
    CalcCropRect(pCropData, W, H, &x0, &x1, &y0, &y1, nullptr, nullptr);
    x0 = std::max(x0, 0);
    y0 = std::max(y0, 0);
    x1 = std::min(x1, W);
    y1 = std::min(y1, H);
    const int result = (x1 - x0 < kMinCropSize || y1 - y0 < kMinCropSize) ? -9 : 0;
    // A picture under the minimum size ends the growing at its edges.
    while (x1 - x0 < kMinCropSize && (x0 > 0 || x1 < W)) {
        x0 = std::max(x0 - 1, 0);
        x1 = std::min(x1 + 1, W);
    }
    while (y1 - y0 < kMinCropSize && (y0 > 0 || y1 < H)) {
        y0 = std::max(y0 - 1, 0);
        y1 = std::min(y1 + 1, H);
    }
    Store(pX0, x0);
    Store(pX1, x1);
    Store(pY0, y0);
    Store(pY1, y1);
    return result;
}

void HDRMainWindow::CropExposureSeriesFromCropData(SCropData* pCropData)
{
    if (!pCropData || !m_pExposureSeries) return;
    qint32 x0 = 0, x1 = 0, y0 = 0, y1 = 0;
    const int result = CalcCropRectCoordsFromCropData(pCropData, &x0, &x1, &y0, &y1);
    std::printf("Crop to (%d,%d) - (%d,%d) \r\n", x0, y0, x1, y1);
    std::fflush(stdout);
    if (result == -9) {
        HDRMessageBox box(this, QMessageBox::Warning, tr("Warnung"),
                          tr("Gewählter Ausschnitt unterschreitet die Mindestgröße. Ausschnitt wird anpasst")
                              .arg(kMinCropSize),
                          QString(), tr("Ok"));
        box.setStyleSheet(MP_UI_GetScreenWidth() < 3840 ? QStringLiteral("QPushButton{min-width:50px; min-height: 20px}")
                                                        : QStringLiteral("QPushButton{min-width:80px; min-height: 30px}"));
        GUI::ExecDialog(&box);
    }
    if (result == -2) return;
    if (m_pExposureSeries->Resize(x0, y0, x1, y1, true) == 0) {
        m_pExposureSeries->UpdateSyntheticExposures();
        if (m_pImagePreview) m_pImagePreview->HidePreviewModeButton();
    } else {
        // The series stays whole and uncut: the user is told, not left
        // looking for a crop that did not happen.
        SendProgressText(ePS_CROP, tr("Die Bilddaten konnten nicht zugeschnitten werden; sie bleiben unverändert."),
                         2);
    }
}

void HDRMainWindow::OnImageCrop()
{
    if (IsFilterPluginMode()) {
        ShowPluginModeMessage(0);
        return;
    }
    if (m_pHDRStatistic) m_pHDRStatistic->Update(QStringLiteral("m_iOriginalImageCropOpened"), 1);
    const bool bPost = postProcessingAct && postProcessingAct->isChecked() && m_pPresetsDockWidget;
    if (bPost) m_pPresetsDockWidget->StopPreviewCreation();
    if (!m_pCropWindow) return;
    SCropWindowResult result = m_pCropWindow->Show(1);
    if (result.bCancelled == 0) {
        {
            HDRProgressThread progress(1, 0);
            DeclareProgressStep(ePS_CROP, false);
            SetProgressTitle(tr("Bilddaten werden zugeschnitten"));
            SendProgressValue(ePS_CROP, 0.0f);
            SendProgressValue(ePS_CROP, 0.01f);
            CropExposureSeriesFromCropData(&result.data);
            SendProgressValue(ePS_CROP, 1.0f);
        }
        geometryClicked();
    } else if (bPost) {
        m_pPresetsDockWidget->RecalculatePreviews(true);
    }
}
