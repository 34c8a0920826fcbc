// The tools behind an operator page's buttons (blend-mode browser, geometry
// Edit, Copy, Paste and Delete, the real-time sweep), the panorama and radius
// switches and the copy of the result into the source exposures.
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QListWidget>
#include <QPushButton>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <vector>

#include "document/exposure.h"
#include "document/exposureseries.h"
#include "engine/imaging/mp_resize.h"

#include "engine/chain/mp_postprocessing.h"
#include "engine/mp_values.h"
#include "gui/widgets/algorithmbrowser.h"
#include "gui/foundation/dialog.h"
#include "gui/foundation/gui_combobox.h"
#include "gui/foundation/hdrslider.h"
#include "gui/foundation/modalseam.h"
#include "gui/postprocessing/postprocessingdocks.h"
#include "gui/postprocessing/qlistwidget.h"
#include "gui/widgets/positionpicker.h"
#include "gui/views/geometrypainter.h"

extern HDRPresetsDockWidget* g_PresetsDockWidget;

namespace {
using Dock = HDRPostProcessingDockWidget;

void StopPresetPreviews()
{
    // Not there yet during start-up.
    if (g_PresetsDockWidget) g_PresetsDockWidget->StopPreviewCreation();
}
}  // namespace

void Dock::layermodeTypBrowserButtonClicked()
{
    const int iPage = PageOfRow(m_pStackList->currentRow());
    if (iPage < 0 || m_vecPages[size_t(iPage)]->layerModeComboBoxes.isEmpty()) return;
    GUI::CComboBox* pCombo = m_vecPages[size_t(iPage)]->layerModeComboBoxes[0];
    if (!pCombo) return;
    if (!m_pAlgorithmBrowser) m_pAlgorithmBrowser = new HDRAlgorithmBrowser(this);

    const bool bPreviewSize = PreviewSizeMode();
    if (m_PPHost.saveView) m_PPHost.saveView();
    StopPresetPreviews();
    if (!bPreviewSize) TogglePreviewMode();
    const int iRemembered = pCombo->currentIndex();
    MP_UI_SetPreviewCreationMode(1);
    MP_UI_SetPreviewCreationTime(0.0f);
    QElapsedTimer timer;
    timer.start();

    std::vector<std::vector<unsigned char>> tiles;
    std::vector<int> rowOfTile;
    QStringList names;
    const int n = pCombo->count();
    for (int i = 0; i < n && int(tiles.size()) < HDRAlgorithmBrowser::kMaxVariants; ++i) {
        MP_UI_SetPreviewCreationProgress(float(i + 1) / float(n));
        if (pCombo->itemText(i).isEmpty()) continue;
        pCombo->setCurrentIndex(i);
        MP_UI_SetPreviewCreationTime(float(timer.elapsed()));
        int w = 0, h = 0;
        const quint16* pImage = m_PPHost.currentImage ? m_PPHost.currentImage(&w, &h) : nullptr;
        std::vector<unsigned char> rgb;
        if (pImage && w > 0 && h > 0) {
            rgb.resize(size_t(w) * size_t(h) * 3);
            for (size_t k = 0; k < rgb.size(); ++k) rgb[k] = static_cast<unsigned char>(pImage[k] >> 8);
        }
        tiles.push_back(std::move(rgb));
        const int k = int(tiles.size()) - 1;
        m_pAlgorithmBrowser->SetVariantImage(tiles.back().empty() ? nullptr : tiles.back().data(), k, w, h);
        names << pCombo->itemText(i);
        if (i == iRemembered) m_pAlgorithmBrowser->m_iCurrent = k;
        rowOfTile.push_back(i);
    }
    MP_UI_SetPreviewCreationMode(0);
    std::printf("Create Images: %lld ms\n", static_cast<long long>(timer.elapsed()));
    std::fflush(stdout);
    StopPresetPreviews();
    m_pAlgorithmBrowser->SetNumberOfVariants(int(tiles.size()));
    m_pAlgorithmBrowser->SetVariantNames(names);
    GUI::ExecDialog(m_pAlgorithmBrowser);
    const int iResult = m_pAlgorithmBrowser->m_iSelectedVariant;
    for (int k = 0; k < int(tiles.size()); ++k) m_pAlgorithmBrowser->m_pImages[k] = nullptr;
    tiles.clear();

    // A reset (-2) puts method, preview mode and view back as they were, as
    // does closing without a choice.
    const int iRow = iResult >= 0 && size_t(iResult) < rowOfTile.size() ? rowOfTile[size_t(iResult)] : iRemembered;
    pCombo->setCurrentIndex(iRow);
    if (iResult != -2 && PreviewSizeMode() == bPreviewSize) {
        if (m_pPostProcessing) {
            m_pPostProcessing->m_bModified = true;
            m_pPostProcessing->m_bSkipTileButtons = true;
            emit updateCurrentPostProcessing();
        }
    } else if (PreviewSizeMode() != bPreviewSize) {
        TogglePreviewMode();
    }
    if (m_PPHost.restoreView) m_PPHost.restoreView();
}

void Dock::geometryButtonPressed()
{
    const int iRow = m_pStackList->currentRow();
    const int iPage = PageOfRow(iRow);
    if (iPage < 0) return;
    const SPPOperatorPage& page = *m_vecPages[size_t(iPage)];
    QObject* s = sender();
    int k = -1, iButton = -1;
    const QVarLengthArray<QPushButton*, 256>* lists[4] = {&page.geometryEditButtons, &page.geometryCopyButtons,
                                                          &page.geometryPasteButtons, &page.geometryDeleteButtons};
    for (int b = 0; b < 4; ++b)
        for (int i = 0; i < lists[b]->size(); ++i)
            if ((*lists[b])[i] && (*lists[b])[i] == s) k = i, iButton = b;
    HDRPositionPicker* pPicker = k >= 0 && k < page.geometryPickers.size() ? page.geometryPickers[k] : nullptr;
    if (!pPicker) return;
    std::printf("corresponding GeometryPicker found\n");
    std::fflush(stdout);
    switch (iButton) {
    case 0: {
        const bool bPreviewSize = PreviewSizeMode();
        if (!bPreviewSize) TogglePreviewMode();
        const QString strTitle = m_pPostProcessing && size_t(iRow) < m_pPostProcessing->Operators().size()
                                     ? m_pPostProcessing->Operators()[size_t(iRow)].Label
                                     : QString();
        if (CGeometryPainter::Instance() && CGeometryPainter::Instance()->Show(pPicker, strTitle)) {
            if (PreviewSizeMode() != bPreviewSize) TogglePreviewMode();
            UpdateStackItemIcons();
        }
        break;
    }
    case 1:
        for (const auto& p : m_vecPages)
            for (QPushButton* b : p->geometryPasteButtons)
                if (b) b->setEnabled(true);
        for (int g = 0; g < 32; ++g) {
            float* c = m_afGeometryClipboard + 8 * g;
            pPicker->GetPositionGroup(c, c + 1, c + 2, c + 3, c + 4, c + 5, c + 6, c + 7, g);
        }
        break;
    case 2:
        if (!GUI::SecurityQuery(this, tr("Geometrien einfügen"),
                                tr("Sollen alle Geometrien aus dem Zwischenspeicher eingefügt werden?"), tr("Ja"),
                                tr("Nein"), true, true))
            return;
        for (int g = 0; g < 32; ++g) {
            const float* c = m_afGeometryClipboard + 8 * g;
            pPicker->SetPositionGroup(c[0], c[1], c[2], c[3], c[4], c[5], c[6], c[7], g);
        }
        pPicker->EmitValueUpdated();
        UpdateStackItemIcons();
        break;
    case 3:
        if (GUI::SecurityQuery(this, tr("Alle Geometrien löschen"),
                               tr("Sollen alle Geometrien für diesen Effekt entfernt werden?"), tr("Ja"), tr("Nein"),
                               true, true)) {
            pPicker->ResetPositions(true);
            pPicker->EmitValueUpdated();
        }
        UpdateStackItemIcons();
        break;
    default: break;
    }
}

void Dock::panoramaModeClicked()
{
    MP_UI_SetPanoramaMode(m_pPanoramaCheckBox->isChecked() ? 1 : 0);
    if (m_PPHost.calcSeriesHDR) m_PPHost.calcSeriesHDR();
    RequestRecalculation(true, true);
}

void Dock::radiusDisplayClicked()
{
    MP_UI_SetRadiusDisplay(m_pRadiusDisplayButton->isChecked() ? 1 : 0);
    RequestRecalculation(true, true);
}

void Dock::copyToOriginalClicked()
{
    if (parent() && parent()->metaObject()->indexOfMethod("ReportUsage(QString)") >= 0)
        QMetaObject::invokeMethod(parent(), "ReportUsage", Qt::DirectConnection,
                                  Q_ARG(QString, QStringLiteral("0117_CopyResultToSource")));
    const bool bPreviewSize = PreviewSizeMode();
    if (m_PPHost.saveView) m_PPHost.saveView();
    StopPresetPreviews();
    // The copy needs the full-size result.
    if (bPreviewSize) TogglePreviewMode();

    int w = 0, h = 0;
    const quint16* pImage = m_PPHost.currentImage ? m_PPHost.currentImage(&w, &h) : nullptr;
    CExposureSeries* pSeries = m_PPHost.series ? m_PPHost.series() : nullptr;
    if (pImage && pSeries) {
        // Another size (an enlarged result) would not fit the exposures'
        // buffers: nothing is copied and nothing switched off.
        if (w != pSeries->m_iWidth || h != pSeries->m_iHeight || w <= 0 || h <= 0) {
            std::printf("copyToOriginalClicked: result %d x %d differs from the series' full size %d x %d, nothing copied\n",
                        w, h, pSeries->m_iWidth, pSeries->m_iHeight);
            std::fflush(stdout);
            if (PreviewSizeMode() != bPreviewSize) TogglePreviewMode();
            if (m_PPHost.restoreView) m_PPHost.restoreView();
            return;
        }
        const size_t nValues = size_t(w) * size_t(h) * 3;
        for (CExposure* e : pSeries->m_vecExposures) {
            if (!e || !e->m_pBuffer || !e->m_pPreviewBuffer || e->m_bSynthetic || e->m_bDark || e->m_bFlat) continue;
            if (e->m_iWidth != w || e->m_iHeight != h) continue;
            std::memcpy(e->m_pBuffer, pImage, nValues * sizeof(quint16));
            MP_ResizeRGB48(float(pSeries->m_iPreviewWidth), float(pSeries->m_iPreviewHeight),
                           float(pSeries->m_iPreviewWidth), float(pSeries->m_iWidth), float(pSeries->m_iHeight), 0.0f,
                           0.0f, float(pSeries->m_iWidth), float(pSeries->m_iHeight), e->m_pBuffer,
                           e->m_pPreviewBuffer);
        }
        pSeries->UpdateSyntheticExposures();
        for (CExposure* e : pSeries->m_vecExposures)
            if (e && e->m_bSynthetic && e->m_pBuffer) e->m_bActive = false;
    }
    m_pStackAllInactiveButton->click();
    if (m_PPHost.recalculateSeries) m_PPHost.recalculateSeries();
    if (PreviewSizeMode() != bPreviewSize)
        TogglePreviewMode();
    else
        RequestRecalculation(true, false);
    if (m_PPHost.restoreView) m_PPHost.restoreView();
    if (g_PresetsDockWidget && g_PresetsDockWidget->isVisible()) g_PresetsDockWidget->RecalculatePreviews(true);
}

void Dock::sliderButtonPressed()
{
    if (!PreviewSizeMode()) {
        if (!GUI::SecurityQuery(this, tr("Titel Echtzeit-Wiedergabe"), tr("Message Echtzeit-Wiedergabe nur im Preview Mode"),
                                tr("Ja"), tr("Nein")))
            return;
        TogglePreviewMode();
    }
    if (m_PPHost.sweepUsed) m_PPHost.sweepUsed();
    const float fFactor = MP_UI_GetGlobalLoopstepFactor();
    const float fExponent = MP_UI_GetKernelExponent();
    auto restore = [&] {
        MP_UI_SetGlobalLoopstepFactor(fFactor);
        MP_UI_SetKernelExponent(fExponent);
        MP_UI_SetAnimMode(0);
    };
    MP_UI_SetGlobalLoopstepFactor(0.45f);
    if (fExponent < 3.5f) MP_UI_SetKernelExponent(3.5f);
    if (m_PPHost.newResult) m_PPHost.newResult();
    QCoreApplication::processEvents();
    MP_UI_SetAnimMode(1);
    MP_UI_SetCancelRequest(0);
    m_iSweepSteps = m_iSweepRecalcs = 0;

    const int iRow = m_pStackList->currentRow();
    const int iPage = PageOfRow(iRow);
    if (iPage < 0 || m_vecPages[size_t(iPage)]->textureButtons.isEmpty() || !m_pPostProcessing) {
        restore();
        return;
    }
    HDRSlider* pSlider = TextureButtonSlider(sender());
    const SPPOperatorPage& page = *m_vecPages[size_t(iPage)];
    const int iSlider = pSlider ? int(std::find(page.sliders.begin(), page.sliders.end(), pSlider) - page.sliders.begin()) : -1;
    std::vector<SPPOperator>& ops = m_pPostProcessing->Operators();
    if (iSlider < 0 || iSlider >= page.sliders.size() || size_t(iRow) >= ops.size() ||
        size_t(iSlider) >= ops[size_t(iRow)].Parameters.size() || ops[size_t(iRow)].Parameters[size_t(iSlider)].eType != eSLIDER) {
        restore();
        return;
    }
    const float s0 = pSlider->GetValueRelative();
    double dLastMs = 0.0;
    bool bCancelled = false;
    float t = s0;
    for (int step = 0; step < 1500; ++step) {
        QCoreApplication::processEvents();
        bool bLast = step == 1499;
        if (MP_UI_GetCancelRequest() != 0 || MP_UI_GetAnimMode() == 0) {
            bCancelled = MP_UI_GetCancelRequest() != 0 || bCancelled;
            bLast = true;
        }
        t += 1.0f / 750.0f;
        const float v = t <= 1.0f ? t : t <= 2.0f ? 2.0f - t : t - 2.0f;
        pSlider->SetValueRelative(v);
        ++m_iSweepSteps;
        if (bLast) {
            restore();
            if (!bCancelled) pSlider->SetValueRelative(s0);
            QCoreApplication::processEvents();
        }
        if (dLastMs < 3.5 || bLast) {
            SPPParameter& par = ops[size_t(iRow)].Parameters[size_t(iSlider)];
            par.pfValues[0] = pSlider->GetValueRelative();
            QElapsedTimer timer;
            timer.start();
            if (m_pStackList->item(iRow)->checkState() == Qt::Checked) {
                m_pPostProcessing->m_bModified = true;
                m_pPostProcessing->m_bSkipTileButtons = true;
                emit updateCurrentPostProcessing();
            }
            dLastMs = double(timer.nsecsElapsed()) / 1e6;
            ++m_iSweepRecalcs;
            if (m_PPHost.infoText) {
                // The slider's own value: min + fraction x range in floats can
                // truncate to the value below.
                m_PPHost.infoText(pSlider->GetTitle() + QStringLiteral(" %1").arg(pSlider->GetValue()) + pSlider->GetUnit());
            }
        } else {
            dLastMs -= 3.5;
        }
        if (bLast) break;
    }
    restore();
    if (m_PPHost.infoText) m_PPHost.infoText(QString());
}
