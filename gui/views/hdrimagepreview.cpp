#include "gui/views/hdrimagepreview.h"

#include <QAction>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QToolBar>
#include <QVBoxLayout>

#include <algorithm>

#include "document/exposure.h"
#include "document/exposureseries.h"
#include "engine/dispatch/mp_startup.h"
#include "engine/mp_values.h"
#include "gui/foundation/hdrmainwindowbase.h"
#include "gui/foundation/hdrslider.h"
#include "gui/foundation/icontheme.h"
#include "gui/foundation/runtimestate.h"
#include "gui/widgets/customcursors.h"
#include "gui/views/previewlabel.h"
#include "gui/views/previewscrollarea.h"
#include "gui/views/previewzoom.h"

HDRImagePreview* g_pImagePreview = nullptr;
_QPreviewLabel* g_pPreviewLabel = nullptr;

namespace {

SPreviewHost g_Host;

QString Tip(const QString& strText) { return QStringLiteral("<H4><p>") + strText + QStringLiteral("</p></H4><p></p>"); }

int ButtonSide() { return MP_UI_GetScreenWidth() >= 3840 ? 48 : 40; }

QPushButton* SquareButton(QWidget* pParent, const char* pIcon, const QString& strTip, bool bCheckable)
{
    auto* b = new QPushButton(pParent);
    b->setIcon(GUI::ThemeIcon(QLatin1String(pIcon)));
    b->setToolTip(Tip(strTip));
    b->setFixedSize(ButtonSide(), ButtonSide());
    b->setCheckable(bCheckable);
    return b;
}

QWidget* TransparentSpacer()
{
    auto* w = new QWidget;
    w->setStyleSheet(QStringLiteral("QWidget { background: transparent; }"));
    w->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    return w;
}

void SetShown(QWidget* pButton, QAction* pAction, bool bShown)
{
    if (pAction) pAction->setVisible(bShown);
    if (pButton) pButton->setVisible(bShown);
}

}  // namespace

void HDRImagePreview::SetHost(const SPreviewHost& host) { g_Host = host; }
SPreviewHost& HDRImagePreview::Host() { return g_Host; }

HDRImagePreview::HDRImagePreview(QWidget* pParent, QToolBar* pToolBar, Qt::WindowFlags flags)
    : QWidget(pParent, flags)
{
    auto* pLayout = new QVBoxLayout(this);
    pLayout->setContentsMargins(2, 4, 2, 2);
    pLayout->setSpacing(4);
    if (!(pToolBar && flags)) {
        auto* pRow = new QHBoxLayout;
        pRow->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        pRow->setContentsMargins(0, 0, 0, 0);
        pRow->setSpacing(15);
        pLayout->addLayout(pRow);
    }
    QWidget* pButtonParent = pToolBar;
    QHBoxLayout* pButtonRow = nullptr;
    if (!pToolBar) {
        auto* pRowWidget = new QWidget(this);
        pButtonRow = new QHBoxLayout(pRowWidget);
        pButtonRow->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        pButtonRow->setSizeConstraint(QLayout::SetFixedSize);
        pButtonRow->setContentsMargins(0, 0, 0, 0);
        pButtonRow->setSpacing(2);
        pLayout->addWidget(pRowWidget);
        pButtonParent = pRowWidget;
    }
    auto place = [&](QWidget* pWidget) -> QAction* {
        if (pToolBar) return pToolBar->addWidget(pWidget);
        pButtonRow->addWidget(pWidget);
        return nullptr;
    };
    auto separator = [&] {
        if (pToolBar) pToolBar->addSeparator();
    };

    if (pToolBar) pToolBar->addWidget(TransparentSpacer());
    m_pPreviewModeButton = SquareButton(pButtonParent, "PreviewMode", tr("Vorschaumodus an/aus"), true);
    m_pPreviewModeButton->setObjectName(QStringLiteral("previewModeButton"));
    m_pPreviewModeButton->setChecked(CRuntimeState::instance()->m_bPreviewMode);
    m_pPreviewModeAction = place(m_pPreviewModeButton);
    // The owning window reacts to the mode through its slot of the same name.
    if (pParent && pParent->metaObject()->indexOfSlot("previewModeToggled(bool)") >= 0)
        connect(m_pPreviewModeButton, SIGNAL(toggled(bool)), pParent, SLOT(previewModeToggled(bool)));
    connect(m_pPreviewModeButton, &QPushButton::toggled, this, &HDRImagePreview::previewModeToggled);
    separator();

    m_ucBackground[0] = m_ucBackground[1] = m_ucBackground[2] = 46;

    m_pDisplayQualityButton = SquareButton(pButtonParent, "DisplayQuality", tr("Tooltip DisplayQuality"), true);
    m_pDisplayQualityButton->setChecked(false);
    MP_UI_SetSmoothPreview(0);
    m_pDisplayQualityAction = place(m_pDisplayQualityButton);
    connect(m_pDisplayQualityButton, &QPushButton::clicked, this, &HDRImagePreview::updateDisplayQuality);
    separator();

    m_pShowLimitsButton = SquareButton(pButtonParent, "BorderPixel", tr("Grenzpixel anzeigen"), true);
    m_pShowLimitsAction = place(m_pShowLimitsButton);
    SetShown(m_pShowLimitsButton, m_pShowLimitsAction, false);
    connect(m_pShowLimitsButton, &QPushButton::clicked, this, &HDRImagePreview::updateShowLimits);
    separator();

    // Zoom state: hidden controls that shortcuts, the wheel, double clicks
    // and the super-resolution panel drive.
    QWidget* pHiddenParent = pToolBar ? static_cast<QWidget*>(pToolBar) : this;
    m_pActualSizeButton = SquareButton(pHiddenParent, "Zoom1to1", tr("Originalgröße"), false);
    connect(m_pActualSizeButton, &QPushButton::clicked, this, &HDRImagePreview::actualSizeClicked);
    m_pActualSizeButton->hide();

    m_pZoomSlider = new HDRSlider(pHiddenParent, tr("Zoomfaktor"), tr("kleiner"), tr("größer"), QStringLiteral("%"), 1,
                                  3000, 0, 1, true, QString(), false, PreviewZoom::kDivisor);
    m_pZoomSlider->setFixedWidth(MP_UI_GetScreenWidth() >= 3840 ? 300 : 220);
    m_pZoomSlider->SetDefaultValue(PreviewZoom::kOne);
    m_pZoomSlider->SetValueSilent(PreviewZoom::kOne);
    m_pZoomSlider->SetTracking(true);
    m_pZoomSlider->SetDoubleClickReset(false);
    connect(m_pZoomSlider, &HDRSlider::valueUpdated, this, &HDRImagePreview::sliderValueUpdated);
    m_pZoomSlider->hide();

    m_pFitToScreenButton = SquareButton(pHiddenParent, "ZoomFit2Screen", tr("passende Größe"), true);
    connect(m_pFitToScreenButton, &QPushButton::clicked, this, &HDRImagePreview::fitToScreenClicked);
    m_pFitToScreenButton->hide();
    if (pToolBar) pToolBar->addWidget(TransparentSpacer());

    UpdatePreviewModeIcon();

    auto* pViewRow = new QHBoxLayout;
    pViewRow->setContentsMargins(0, 0, 0, 0);
    pLayout->addLayout(pViewRow, 1);
    m_pScrollArea = new _QScrollArea(this);
    m_pScrollArea->setAlignment(Qt::AlignCenter);
    m_pScrollArea->setCursor(CustomCursor(eCURSOR_OPENHAND));
    m_pScrollArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_pScrollArea->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    pViewRow->addWidget(m_pScrollArea);
    connect(m_pScrollArea, &_QScrollArea::cursorDrag, this, &HDRImagePreview::cursorDrag);
    connect(m_pScrollArea, &_QScrollArea::sizeUpdated, this, &HDRImagePreview::fitToScreenResize);
    connect(m_pScrollArea, &_QScrollArea::doubleClick, this, &HDRImagePreview::doubleClick);
    connect(m_pScrollArea, &_QScrollArea::drawQuit, this, &HDRImagePreview::weightDrawQuit);
    connect(m_pScrollArea, &_QScrollArea::SigSwapImage, this, &HDRImagePreview::OnSwapImage);

    m_pLabel = new _QPreviewLabel(m_pScrollArea);
    m_pLabel->setScaledContents(true);
    m_pScrollArea->setWidget(m_pLabel);
    m_pScrollArea->setWidgetResizable(false);
    g_pPreviewLabel = m_pLabel;
    connect(m_pLabel, &_QPreviewLabel::wheelZoom, this, &HDRImagePreview::wheelZoom);

    BuildStatusRow(pLayout);
    connect(m_pLabel, &_QPreviewLabel::moveSignal, this, &HDRImagePreview::updateStatusBar);
    connect(m_pLabel, &_QPreviewLabel::leaveSignal, this, &HDRImagePreview::clearStatusBar);
    m_pStatusRow->hide();

    g_pImagePreview = this;
}

HDRImagePreview::~HDRImagePreview()
{
    if (g_pImagePreview == this) g_pImagePreview = nullptr;
    if (g_pPreviewLabel == m_pLabel) g_pPreviewLabel = nullptr;
}

void HDRImagePreview::BuildStatusRow(QVBoxLayout* pLayout)
{
    m_pStatusRow = new QWidget(this);
    auto* pRow = new QHBoxLayout(m_pStatusRow);
    pRow->setContentsMargins(0, 0, 0, 0);
    auto* pLeft = new QHBoxLayout;
    pLeft->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    auto* pRight = new QHBoxLayout;
    pRight->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    pRow->addLayout(pLeft);
    pRow->addLayout(pRight);

    auto* pSpacer = new QLabel(m_pStatusRow);
    pSpacer->setFixedWidth(4);
    pLeft->addWidget(pSpacer);
    const int side = MP_UI_GetScreenWidth() >= 3840 ? 30 : 20;
    static const char* const kColours[3] = {"QLabel { color: #ff3f3f; }", "QLabel { color: #3fff3f; }",
                                            "QLabel { color: #4f4fff; }"};
    for (int i = 0; i < 8; ++i) {
        auto* l = new QLabel(m_pStatusRow);
        m_pStatusLabels[i] = l;
        if (i < 2) {
            l->setMinimumWidth(20);
            l->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
            pLeft->addWidget(l);
            continue;
        }
        l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        if (i == 2) l->setMinimumWidth(20);
        if (i == 3) l->setMinimumWidth(70);
        if (i >= 4) l->setFixedSize(side, side);
        if (i >= 4 && i < 7) l->setStyleSheet(QLatin1String(kColours[i - 4]));
        pRight->addWidget(l);
    }
    pLayout->addWidget(m_pStatusRow);
}

QPixmap HDRImagePreview::GetImage() const { return m_pLabel->pixmap(); }

// ---------------------------------------------------------------- zoom

void HDRImagePreview::NotifyZoomChanged()
{
    if (g_Host.m_fnZoomChanged) {
        g_Host.m_fnZoomChanged();
        return;
    }
    // The super-resolution panel lives above this library; reach it by name.
    QWidget* pTop = window();
    if (!pTop) return;
    for (QObject* pDock : pTop->findChildren<QObject*>()) {
        if (!pDock->inherits("HDRPostProcessingDockWidget")) continue;
        const QMetaObject* mo = pDock->metaObject();
        if (mo->indexOfMethod("SyncSRZoomFromPreview()") >= 0)
            QMetaObject::invokeMethod(pDock, "SyncSRZoomFromPreview", Qt::DirectConnection);
        if (mo->indexOfMethod("SRZoomSliderChanged()") >= 0)
            QMetaObject::invokeMethod(pDock, "SRZoomSliderChanged", Qt::DirectConnection);
        break;
    }
}

void HDRImagePreview::resizeLabel(bool bKeepRelative)
{
    QScrollBar* h = m_pScrollArea->horizontalScrollBar();
    QScrollBar* v = m_pScrollArea->verticalScrollBar();
    float fRelH = 0.5f, fRelV = 0.5f;
    if (bKeepRelative) {
        if (h->maximum() > 0) fRelH = float(h->value()) / float(h->maximum());
        if (v->maximum() > 0) fRelV = float(v->value()) / float(v->maximum());
    }
    m_pLabel->resize(PreviewZoom::LabelSize(QSize(m_iPictureWidth, m_iPictureHeight), m_pZoomSlider->GetValue()));
    h->setValue(int(float(h->maximum()) * fRelH));
    v->setValue(int(float(v->maximum()) * fRelV));
    NotifyZoomChanged();
}

void HDRImagePreview::sliderValueUpdated()
{
    m_pFitToScreenButton->setChecked(false);
    resizeLabel(true);
}

void HDRImagePreview::actualSizeClicked()
{
    m_pZoomSlider->ResetValue();
    m_pFitToScreenButton->setChecked(false);
    resizeLabel(true);
}

void HDRImagePreview::fitToScreenClicked()
{
    const auto raw = PreviewZoom::FitRaw(m_pScrollArea->size(), QSize(m_iPictureWidth, m_iPictureHeight));
    if (!raw) return;
    m_pZoomSlider->SetValueSilent(*raw);
    resizeLabel(false);
}

void HDRImagePreview::fitToScreenResize()
{
    if (m_pFitToScreenButton->isChecked()) fitToScreenClicked();
}

void HDRImagePreview::StepZoom(int iDelta)
{
    m_pZoomSlider->SetValueSilent(PreviewZoom::StepRaw(m_pZoomSlider->GetValue(), iDelta));
    m_pFitToScreenButton->setChecked(false);
    resizeLabel(true);
}

void HDRImagePreview::zoomInClicked() { StepZoom(1); }
void HDRImagePreview::zoomOutClicked() { StepZoom(-1); }
void HDRImagePreview::wheelZoom(qint32 iDelta, QPoint) { StepZoom(iDelta); }

void HDRImagePreview::doubleClick()
{
    if (m_pFitToScreenButton->isChecked())
        m_pActualSizeButton->click();
    else
        m_pFitToScreenButton->click();
}

void HDRImagePreview::cursorDrag(qint32 dx, qint32 dy, quint32 hStart, quint32 vStart)
{
    m_pScrollArea->horizontalScrollBar()->setValue(int(hStart) + dx);
    m_pScrollArea->verticalScrollBar()->setValue(int(vStart) + dy);
}

void HDRImagePreview::GetViewCenterRel(float* pX, float* pY) const
{
    const QScrollBar* h = m_pScrollArea->horizontalScrollBar();
    const QScrollBar* v = m_pScrollArea->verticalScrollBar();
    if (pX) *pX = PreviewZoom::CentreRel(m_pScrollArea->width(), h->maximum(), h->value());
    if (pY) *pY = PreviewZoom::CentreRel(m_pScrollArea->height(), v->maximum(), v->value());
}

void HDRImagePreview::SetViewCenterRel(float fX, float fY)
{
    QScrollBar* h = m_pScrollArea->horizontalScrollBar();
    QScrollBar* v = m_pScrollArea->verticalScrollBar();
    h->setValue(PreviewZoom::ScrollForCentre(fX, m_pScrollArea->width(), h->maximum()));
    v->setValue(PreviewZoom::ScrollForCentre(fY, m_pScrollArea->height(), v->maximum()));
}

void HDRImagePreview::CenterView()
{
    SetViewCenterRel(0.5f, 0.5f);
    resizeLabel(false);
}

void HDRImagePreview::StoreViewState()
{
    m_fStoredZoom = float(m_pZoomSlider->GetValue() - m_pZoomSlider->minimum()) /
                    float(m_pZoomSlider->maximum() - m_pZoomSlider->minimum());
    m_fStoredH = float(m_pScrollArea->horizontalScrollBar()->value());
    m_fStoredV = float(m_pScrollArea->verticalScrollBar()->value());
}

void HDRImagePreview::RestoreViewState()
{
    m_pZoomSlider->SetValueRelative(m_fStoredZoom);
    m_pFitToScreenButton->setChecked(false);
    resizeLabel(true);
    m_pScrollArea->horizontalScrollBar()->setValue(int(m_fStoredH));
    m_pScrollArea->verticalScrollBar()->setValue(int(m_fStoredV));
}

// ---------------------------------------------------------------- picture

void HDRImagePreview::SetImage(const QPixmap& pixmap)
{
    const QSize before = m_pLabel->size();
    const int iH = m_pScrollArea->horizontalScrollBar()->value();
    const int iV = m_pScrollArea->verticalScrollBar()->value();
    m_iPictureWidth = pixmap.width();
    m_iPictureHeight = pixmap.height();
    m_pLabel->setPixmap(pixmap);
    m_ucBackground[0] = IExposure::s_ucBorderRed;
    m_ucBackground[1] = IExposure::s_ucBorderGreen;
    m_ucBackground[2] = IExposure::s_ucBorderBlue;
    updateFrameColor(m_bCustomFrameColor);
    resizeLabel(false);
    if (m_pLabel->size() == before) {
        m_pScrollArea->horizontalScrollBar()->setValue(iH);
        m_pScrollArea->verticalScrollBar()->setValue(iV);
    } else {
        SetViewCenterRel(0.5f, 0.5f);
    }
    m_bHistogramShown = false;
}

void HDRImagePreview::ClearImage()
{
    m_pLabel->clear();
    m_pLabel->adjustSize();
    m_pZoomSlider->ResetValue();
    m_pFitToScreenButton->setChecked(false);
    clearStatusBar();
}

void HDRImagePreview::OnSwapImage(bool bOriginal)
{
    const auto& fn = bOriginal ? g_Host.m_fnOriginalPixmap : g_Host.m_fnResultPixmap;
    if (fn) SetImage(fn());
}

void HDRImagePreview::SetHistogramShown(bool bShown)
{
    if (bShown != m_bHistogramShown) fitToScreenClicked();
    m_bHistogramShown = bShown;
}

void HDRImagePreview::FinishCalculation(bool bChanged)
{
    if (bChanged) {
        if (QWidget* pTop = window()) {
            if (auto* pSave = pTop->findChild<QAction*>(QStringLiteral("saveProject"))) pSave->setEnabled(true);
        }
        ++m_iChangedResults;
        if (g_Host.m_fnResultChanged) g_Host.m_fnResultChanged();
        emit resultChanged();
    }
    m_bCalculationAborted = false;
}

// ---------------------------------------------------------------- switches

void HDRImagePreview::UpdatePreviewModeIcon()
{
    if (!m_pPreviewModeButton) return;
    m_pPreviewModeButton->setIcon(GUI::ThemeIcon(m_pPreviewModeButton->isChecked() ? QStringLiteral("PreviewMode")
                                                                                    : QStringLiteral("PreviewMode_off")));
}

void HDRImagePreview::previewModeToggled(bool) { UpdatePreviewModeIcon(); }

void HDRImagePreview::updateDisplayQuality()
{
    MP_UI_SetSmoothPreview(m_pDisplayQualityButton->isChecked() ? 1 : 0);
    m_pLabel->update();
}

void HDRImagePreview::updateShowLimits()
{
    const bool bOn = m_pShowLimitsButton->isChecked();
    MP_UI_SetShowBorderPixels(bOn ? 1 : 0);
    if (bOn && g_Host.m_fnStatistic) g_Host.m_fnStatistic("m_iBorderPixelViewed", 1);
    emit showLimitsClicked();
}

void HDRImagePreview::updateFrameColor(bool bCustom)
{
    QString strSheet =
        bCustom ? QStringLiteral("QScrollArea { border: 2px inset #STYLE_BORDERCOLOR; background-color: rgb(%1, %2, %3); }")
                      .arg(m_ucBackground[0])
                      .arg(m_ucBackground[1])
                      .arg(m_ucBackground[2])
                : QStringLiteral("QScrollArea { border: 2px inset #STYLE_BORDERCOLOR; background-color: #STYLE_BACKGROUND; }");
    if (auto* pBase = qobject_cast<HDRMainWindowBase*>(window())) strSheet = pBase->PrepareStyleSheet(strSheet);
    m_pScrollArea->setStyleSheet(strSheet);
    m_bCustomFrameColor = bCustom;
}

void HDRImagePreview::HidePreviewModeButton() { SetShown(m_pPreviewModeButton, m_pPreviewModeAction, false); }

bool HDRImagePreview::TogglePreviewModeButton()
{
    if (!m_pPreviewModeButton) return false;
    m_pPreviewModeButton->toggle();
    return true;
}

bool HDRImagePreview::IsPreviewModeButtonShown() const
{
    return m_pPreviewModeButton &&
           (m_pPreviewModeAction ? m_pPreviewModeAction->isVisible() : !m_pPreviewModeButton->isHidden());
}

void HDRImagePreview::ShowShowLimitsButton()
{
    SetShown(m_pShowLimitsButton, m_pShowLimitsAction, true);
}

void HDRImagePreview::HideShowLimitsButton()
{
    m_pShowLimitsButton->setChecked(false);
    MP_UI_SetShowBorderPixels(0);
    SetShown(m_pShowLimitsButton, m_pShowLimitsAction, false);
}

void HDRImagePreview::ResetButtons()
{
    SetShown(m_pPreviewModeButton, m_pPreviewModeAction, true);
    m_pPreviewModeButton->setChecked(CRuntimeState::instance()->m_bPreviewMode);
    m_pFitToScreenButton->setChecked(false);
    m_pDisplayQualityButton->setChecked(false);
    SetShown(m_pDisplayQualityButton, m_pDisplayQualityAction, true);
    MP_UI_SetSmoothPreview(m_pDisplayQualityButton->isChecked() ? 1 : 0);
    HideShowLimitsButton();
}

namespace {
void InvokeOnWindow(QWidget* pTop, const char* pSlot)
{
    if (!pTop) return;
    const QByteArray sig = QByteArray(pSlot) + "()";
    if (pTop->metaObject()->indexOfMethod(sig.constData()) >= 0)
        QMetaObject::invokeMethod(pTop, pSlot, Qt::DirectConnection);
}
}  // namespace

void HDRImagePreview::updateMirror() { InvokeOnWindow(window(), "Mirror"); }
void HDRImagePreview::updateFlip() { InvokeOnWindow(window(), "Flip"); }
void HDRImagePreview::updateRotateLeft() { InvokeOnWindow(window(), "RotateLeft"); }
void HDRImagePreview::updateRotateRight() { InvokeOnWindow(window(), "RotateRight"); }

// ---------------------------------------------------------------- status row

void HDRImagePreview::clearStatusBar()
{
    for (int i = 0; i < 7; ++i) m_pStatusLabels[i]->setText(QString());
    m_pStatusLabels[7]->setStyleSheet(QString());
}

void HDRImagePreview::updateStatusBar(QPoint pos, QRgb rgb)
{
    const CExposureSeries* s = g_pCurrentExposureSeries;
    if (!s) return;
    const CExposure* E = s->m_pMaster;
    const int W = s->m_iWidth, H = s->m_iHeight;
    QString strName = E ? E->GetFilePath() : QString();
    if (g_Host.m_fnVideoPath) {
        const QString strVideo = g_Host.m_fnVideoPath();
        if (!strVideo.isEmpty()) strName = strVideo;
    }
    const QString S = QString::asprintf(" (%.2f ", double(float(W) * float(H) / 1000000.0f)) +
                      tr("Abkürzung Megapixel") + QStringLiteral(")");
    const bool bDetails = E && (E->m_iISO >= 0 || !E->GetCameraModel().isEmpty());
    QString strFile, strDetails;
    if (bDetails) {
        strFile = strName.length() > 50 ? strName.left(24) + QStringLiteral(" ... ") + strName.right(24) : strName;
        if (s->m_vecExposures.size() > 1) strFile += QStringLiteral(" (+%1)").arg(s->m_vecExposures.size() - 1);
        strFile += QStringLiteral(" - %1x%2 ").arg(W).arg(H) + tr("Pixel") + S;
        if (E->m_iISO >= 0) strDetails += QStringLiteral(" - ") + tr("ISO") + QStringLiteral(" %1").arg(E->m_iISO);
        if (!E->GetCameraModel().isEmpty()) strDetails += QStringLiteral(" - ") + E->GetCameraModel();
    } else {
        strFile = QStringLiteral("%1x%2 ").arg(W).arg(H) + tr("Pixel") + S;
    }
    m_pStatusLabels[0]->setText(strFile);
    m_pStatusLabels[1]->setText(strDetails);
    m_pStatusLabels[2]->setText(tr("Position"));

    const bool bPreview = CRuntimeState::instance()->m_bPreviewMode;
    const int w = bPreview ? s->m_iPreviewWidth : W;
    const int h = bPreview ? s->m_iPreviewHeight : H;
    const double f = std::max(1, MP_UI_GetImageReductionFactor());
    const int x = w > 0 ? int(f * W * (pos.x() + 0.5) / w) : 0;
    const int y = h > 0 ? int(f * H * (pos.y() + 0.5) / h) : 0;
    m_pStatusLabels[3]->setText(QStringLiteral("(%1,%2)").arg(x).arg(y) + QStringLiteral(" -"));
    m_pStatusLabels[4]->setText(QString::number(qRed(rgb)));
    m_pStatusLabels[5]->setText(QString::number(qGreen(rgb)));
    m_pStatusLabels[6]->setText(QString::number(qBlue(rgb)));
    m_pStatusLabels[7]->setStyleSheet(QStringLiteral("QLabel { background: rgb(%1, %2, %3); border: 1px solid; "
                                                     "border-color: #6f6f7f; }")
                                          .arg(qRed(rgb))
                                          .arg(qGreen(rgb))
                                          .arg(qBlue(rgb)));
}
