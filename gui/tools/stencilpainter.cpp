#include "gui/tools/stencilpainter.h"

#include <QCoreApplication>
#include <QCursor>
#include <QElapsedTimer>
#include <QEnterEvent>
#include <QFileInfo>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QImage>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

#include <algorithm>
#include <cstring>
#include <iostream>

#include "engine/imaging/mp_convert.h"
#include "engine/kernels/mp_stencil.h"
#include "gui/foundation/gui_basecontrols.h"
#include "gui/foundation/gui_combobox.h"
#include "gui/foundation/gui_paint.h"
#include "gui/foundation/gui_pushbutton.h"
#include "gui/foundation/gui_slider.h"
#include "gui/foundation/hdrmainwindowbase.h"
#include "gui/foundation/hdrslider.h"
#include "gui/foundation/helper.h"
#include "gui/foundation/icontheme.h"
#include "gui/foundation/modalseam.h"
#include "gui/foundation/progressthread.h"
#include "gui/tools/stencillabel.h"

namespace {
const char* const kGroove = "stop:0 #3f3f3f, stop:1 #dfdfdf";
constexpr float kMinRadius = 0.009f;
constexpr float kMaxRadius = 0.05f;

QString Tip(const char* key)
{
    return QStringLiteral("<H4><p>") + CStencilPainter::tr(key) + QStringLiteral("</p></H4><p></p>");
}

QPushButton* IconButton(QWidget* pParent, const QString& strIcon, int w, int h)
{
    auto* p = new QPushButton(pParent);
    p->setObjectName(strIcon);
    p->setIcon(GUI::ThemeIcon(strIcon));
    p->setCheckable(false);
    p->setFixedSize(GUI::ScaleToScreen(w), GUI::ScaleToScreen(h));
    return p;
}
}  // namespace

float CStencilPainter::RadiusToRelative(float r)
{
    return std::clamp((std::clamp(r, kMinRadius, kMaxRadius) - kMinRadius) / 0.041f, 0.0f, 1.0f);
}

float CStencilPainter::RelativeToRadius(float t)
{
    return std::clamp(0.041f * std::clamp(t, 0.0f, 1.0f) + kMinRadius, kMinRadius, kMaxRadius);
}

CStencilPainter::CStencilPainter(QWidget* pParent) : GUI::CDialog(pParent)
{
    qRegisterMetaType<CStencilPainter::EQualities>("CStencilPainter::EQualities");
    setObjectName(QStringLiteral("stencil_painter_window"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint |
                   Qt::MSWindowsFixedSizeDialogHint);
    setWindowModality(Qt::WindowModal);
    const QRect screen = QGuiApplication::primaryScreen() ? QGuiApplication::primaryScreen()->geometry() : QRect(0, 0, 1280, 1024);
    m_WindowSize = QSize(static_cast<int>((screen.right() - screen.left() + 1) * 0.85),
                         static_cast<int>((screen.bottom() - screen.top() + 1) * 0.85));
    setFixedSize(m_WindowSize);
    setWindowTitle(tr("Stencil Painter"));

    const int G = GUI::ScaleToScreen(76) * 4 + GUI::ScaleToScreen(40);
    auto* pMain = new QHBoxLayout(this);
    pMain->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_pView = new CStencilLabel(this, this);
    m_pView->setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::MinimumExpanding);
    pMain->addWidget(m_pView);
    pMain->addSpacing(3);
    auto* pColumn = new QVBoxLayout();
    pMain->addLayout(pColumn);

    // General elements.
    m_pGeneralGroup = new QGroupBox(tr("Allgemeine Elemente"), this);
    m_pGeneralGroup->setFixedWidth(G);
    auto* pGen = new QVBoxLayout(m_pGeneralGroup);
    m_pRadar = new CStencilPainterRadarLabel(this, m_pGeneralGroup);
    m_pRadar->setFixedSize(G - 20, Helper::RoundToInt(float(G - 20) * m_WindowSize.height() / m_WindowSize.width()));
    pGen->addWidget(m_pRadar);
    m_pZoomSlider = new GUI::CSlider(m_pGeneralGroup, tr("Zoom"), tr("-"), tr("+"));
    m_pZoomSlider->SetTracking(true);
    m_pZoomSlider->setToolTip(Tip("tooltip Stencil Window Zoom"));
    pGen->addWidget(m_pZoomSlider);
    pGen->addSpacing(20);
    auto* pVarRow = new QHBoxLayout();
    m_pShowVariation = IconButton(m_pGeneralGroup, QStringLiteral("StencilShowVariation"), 34, 34);
    m_pShowVariation->setCheckable(true);
    m_pShowVariation->setToolTip(Tip("tooltip Stencil Window Show Variation"));
    m_pVariationSlider = new HDRSlider(m_pGeneralGroup, tr("-"), tr("+"));
    m_pVariationSlider->SetGrooveGradient(kGroove);
    m_pVariationSlider->SetSpinBoxVisible(false);
    m_pVariationSlider->SetDefaultValueRelative(0.5f);
    m_pVariationSlider->InitValueRelative(0.5f);
    m_pVariationSlider->SetTracking(true);
    m_pVariationSlider->setFixedWidth(std::max(10, G - 20 - 2 * 34));
    m_pVariationSlider->setToolTip(Tip("tooltip Stencil Window Variation Intensity"));
    pVarRow->addWidget(m_pShowVariation);
    pVarRow->addWidget(m_pVariationSlider);
    pGen->addLayout(pVarRow);
    pGen->addSpacing(4);
    auto* pShowRow = new QHBoxLayout();
    m_pStencilActive = IconButton(m_pGeneralGroup, QStringLiteral("StencilActive"), 76, 34);
    m_pStencilActive->setCheckable(true);
    m_pStencilActive->setToolTip(Tip("tooltip Stencil Window Stencil Active"));
    m_pShowSources = IconButton(m_pGeneralGroup, QStringLiteral("StencilShowSources"), 76, 34);
    m_pShowSources->setCheckable(true);
    m_pShowSources->setToolTip(Tip("tooltip Stencil Window Show Sources"));
    pShowRow->addWidget(m_pStencilActive);
    pShowRow->addWidget(m_pShowSources);
    pGen->addLayout(pShowRow);
    pColumn->addWidget(m_pGeneralGroup);

    // Matching quality.
    m_pParamGroup = new GUI::COpacityGroupBox(this);
    m_pParamGroup->setTitle(tr("Stencil Parameter"));
    m_pParamGroup->setFixedWidth(G);
    auto* pPar = new QVBoxLayout(m_pParamGroup);
    m_pQuality = new GUI::CComboBox(m_pParamGroup, true);
    m_pQuality->setObjectName(QStringLiteral("StencilQuality"));
    const char* const kQualities[] = {"StencilQualityFast", "StencilQualityGood", "StencilQualityExcellent",
                                      "StencilQualityWiderange", "StencilQualityUltrawiderange"};
    for (int i = 0; i < 5; ++i) m_pQuality->addItem(tr(kQualities[i]), QVariant::fromValue(EQualities(i)));
    m_pQuality->setMaxVisibleItems(5);
    m_pQuality->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    m_pQuality->setToolTip(Tip("tooltip Stencil Window Qualities"));
    pPar->addWidget(m_pQuality);
    pColumn->addWidget(m_pParamGroup);

    // Correction units.
    m_pUnitsGroup = new GUI::COpacityGroupBox(this);
    m_pUnitsGroup->setFixedWidth(G);
    auto* pUnits = new QVBoxLayout(m_pUnitsGroup);
    auto* pNewRow = new QHBoxLayout();
    m_pNewStencil = IconButton(m_pUnitsGroup, QStringLiteral("StencilNew"), 34, 34);
    m_pNewStencil->setCheckable(true);
    m_pNewStencil->setToolTip(Tip("tooltip Stencil Window New Stencil"));
    m_pNewSize = new GUI::CSlider(m_pUnitsGroup, tr("Größe"), tr("-"), tr("+"));
    m_pNewSize->setObjectName(QStringLiteral("StencilNewSize"));
    m_pNewSize->SetGrooveGradient(kGroove);
    m_pNewSize->setFixedWidth(std::max(10, G - 20 - 2 * 34));
    m_pNewSize->SetResetValueRelative(RadiusToRelative(m_Template.fRadiusRel));
    m_pNewSize->SetTracking(true);
    m_pNewSize->setToolTip(Tip("tooltip Stencil Window New Stencil Size"));
    pNewRow->addWidget(m_pNewStencil);
    pNewRow->addWidget(m_pNewSize);
    pUnits->addLayout(pNewRow);
    auto* pAllRow = new QHBoxLayout();
    m_pRecalcAll = IconButton(m_pUnitsGroup, QStringLiteral("StencilRecalcAll"), 76, 34);
    m_pRecalcAll->setToolTip(Tip("tooltip Stencil Window Recalc All"));
    m_pDeleteAll = IconButton(m_pUnitsGroup, QStringLiteral("StencilDeleteAll"), 76, 34);
    m_pDeleteAll->setToolTip(Tip("tooltip Stencil Window Delete All"));
    pAllRow->addWidget(m_pRecalcAll);
    pAllRow->addWidget(m_pDeleteAll);
    pUnits->addLayout(pAllRow);
    pColumn->addWidget(m_pUnitsGroup);

    // Selected correction.
    m_pSelectionGroup = new GUI::COpacityGroupBox(this);
    m_pSelectionGroup->setTitle(tr("Selektierter Bereich"));
    m_pSelectionGroup->setFixedWidth(G);
    auto* pSel = new QVBoxLayout(m_pSelectionGroup);
    m_pSize = new GUI::CSlider(m_pSelectionGroup, tr("Größe"), tr("-"), tr("+"));
    m_pSize->setObjectName(QStringLiteral("StencilSize"));
    m_pSize->SetGrooveGradient(kGroove);
    m_pSize->setFixedWidth(G - 20);
    m_pSize->SetResetValueRelative(RadiusToRelative(m_Template.fRadiusRel));
    m_pSize->SetTracking(true);
    m_pSize->setToolTip(Tip("tooltip Stencil Window Stencil Size"));
    pSel->addWidget(m_pSize);
    auto* pSelRow = new QHBoxLayout();
    m_pBestMatch = IconButton(m_pSelectionGroup, QStringLiteral("StencilBestMatch"), 76, 34);
    m_pBestMatch->setToolTip(Tip("tooltip Stencil Window Best Match"));
    m_pDelete = IconButton(m_pSelectionGroup, QStringLiteral("StencilDelete"), 76, 34);
    m_pDelete->setToolTip(Tip("tooltip Stencil Window Delete"));
    pSelRow->addWidget(m_pBestMatch);
    pSelRow->addWidget(m_pDelete);
    pSel->addLayout(pSelRow);
    pColumn->addWidget(m_pSelectionGroup);
    pColumn->addStretch(1);

    // Data exchange.
    auto* pExchange = new QGroupBox(tr("Datenaustausch"), this);
    pExchange->setFixedWidth(G);
    auto* pEx = new QHBoxLayout(pExchange);
    m_pExport = new GUI::CPushButton(tr("Export"), pExchange, false);
    m_pExport->setObjectName(QStringLiteral("Export"));
    m_pExport->setIcon(GUI::ThemeIcon(QStringLiteral("Stencil_Export")));
    m_pExport->setFixedHeight(34);
    m_pExport->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    m_pExport->setToolTip(Tip("tooltip Stencil Window Export"));
    m_pImport = new GUI::CPushButton(tr("Import"), pExchange, false);
    m_pImport->setObjectName(QStringLiteral("Import"));
    m_pImport->setIcon(GUI::ThemeIcon(QStringLiteral("Stencil_Import")));
    m_pImport->setFixedHeight(34);
    m_pImport->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    m_pImport->setToolTip(Tip("tooltip Stencil Window Import"));
    pEx->addWidget(m_pExport);
    pEx->addSpacing(20);
    pEx->addWidget(m_pImport);
    pColumn->addWidget(pExchange);

    auto* pFinishFrame = new GUI::CGlobalSectionFrame(this);
    auto* pFin = new QVBoxLayout(pFinishFrame);
    m_pFinish = new QPushButton(tr("Beenden"), pFinishFrame);
    m_pFinish->setObjectName(QStringLiteral("Beenden"));
    m_pFinish->setFixedSize(G - 20, 34);
    m_pFinish->setToolTip(Tip("tooltip Stencil Window Finish"));
    pFin->addWidget(m_pFinish);
    pColumn->addWidget(pFinishFrame);

    connect(m_pRadar, &CStencilPainterRadarLabel::SigSetZoomCenter, m_pView, &CStencilLabel::OnSetZoomCenter);
    connect(m_pRadar, &CStencilPainterRadarLabel::SigWheel, m_pView, &CStencilLabel::OnWheel);
    connect(m_pView, &CStencilLabel::SigUpdate, this, &CStencilPainter::OnUpdate);
    connect(m_pView, &CStencilLabel::SigSetNewStencil, this, &CStencilPainter::OnSetNewStencil, Qt::DirectConnection);
    connect(m_pView, &CStencilLabel::SigToggleBestMatch, this, &CStencilPainter::OnToggleBestMatch);
    connect(m_pView, &CStencilLabel::SigCreatePixmap, this, &CStencilPainter::OnCreatePixmap, Qt::DirectConnection);
    connect(m_pZoomSlider, &GUI::CSlider::SigValueChanged, this, &CStencilPainter::OnZoomUpdated);
    connect(m_pShowVariation, &QPushButton::toggled, this, &CStencilPainter::OnEnableVariation);
    connect(m_pVariationSlider, &HDRSlider::valueUpdated, this, &CStencilPainter::OnVariationIntensityUpdated);
    connect(m_pStencilActive, &QPushButton::toggled, this, &CStencilPainter::OnEnableStencils);
    connect(m_pShowSources, &QPushButton::toggled, this, &CStencilPainter::OnShowSources);
    connect(m_pQuality, qOverload<int>(&QComboBox::currentIndexChanged), this, &CStencilPainter::OnQualitySelected);
    connect(m_pNewStencil, &QPushButton::toggled, this, &CStencilPainter::OnNewStencil);
    connect(m_pNewSize, &GUI::CSlider::SigValueChanged, this, &CStencilPainter::OnNewSizeUpdated);
    connect(m_pRecalcAll, &QPushButton::clicked, this, &CStencilPainter::OnRecalcAll);
    connect(m_pDeleteAll, &QPushButton::clicked, this, &CStencilPainter::OnDeleteAll);
    connect(m_pSize, &GUI::CSlider::SigValueChanged, this, &CStencilPainter::OnSizeUpdated);
    connect(m_pSize, &GUI::CSlider::SigControlFinished, this, &CStencilPainter::OnSizeUpdateFinished);
    connect(m_pBestMatch, &QPushButton::clicked, this, &CStencilPainter::OnBestMatch);
    connect(m_pDelete, &QPushButton::clicked, this, &CStencilPainter::OnDeleteSelected);
    connect(m_pExport, &QPushButton::clicked, this, &CStencilPainter::OnExport);
    connect(m_pImport, &QPushButton::clicked, this, &CStencilPainter::OnImport);
    connect(m_pFinish, &QPushButton::clicked, this, &CStencilPainter::OnFinish);

    Reset();
}

CStencilPainter::~CStencilPainter() { ReleaseBuffers(); }

void CStencilPainter::ReleaseBuffers()
{
    m_bufWork.Destroy();
    m_bufDisplay.Destroy();
    for (CThreadSafePixmap*& p : m_pPixmaps) {
        delete p;
        p = nullptr;
    }
}

void CStencilPainter::Reset()
{
    m_pView->ResetStencils();
    m_fVariationStrength = 0.5f;
    m_Template = SStencilCorrection();
    m_bVariation = false;
    m_pShowVariation->setChecked(false);
    m_bStencilsShown = true;
    m_pStencilActive->setChecked(true);
    m_bSourcesShown = false;
    m_pShowSources->setChecked(false);
    m_pView->ResetView();
    m_bRecalcPending = true;
    m_bNewStencil = false;
    m_pNewStencil->setChecked(false);
}

bool CStencilPainter::Show(quint16* pPicture, int iWidth, int iHeight)
{
    bool bResult = false;
    if (pPicture && iWidth > 0 && iHeight > 0) {
        ReleaseBuffers();
        const quint64 px = quint64(iWidth) * quint64(iHeight);
        bool bOk = px * 3 <= 0xffffffffull;
        if (bOk) {
            m_bufWork.tCreate(static_cast<uint32_t>(px * 3), Helper::eCP_ON_CREATE);
            m_bufDisplay.tCreate(static_cast<uint32_t>(px), Helper::eCP_ON_CREATE);
            bOk = m_bufWork.GetData() && m_bufDisplay.GetData();
        }
        if (bOk) {
            m_pPixmaps[0] = new CThreadSafePixmap();
            m_pPixmaps[1] = new CThreadSafePixmap();
            m_Picture.Set(pPicture, QSize(iWidth, iHeight));
            bResult = GUI::CDialog::Show() != eCONTROLLED_CLOSED;
        }
        ReleaseBuffers();
    }
    std::cout << "CStencilPainter::Show() -> Return value: " << (bResult ? "true" : "false") << std::endl;
    return bResult;
}

void CStencilPainter::showEvent(QShowEvent* e)
{
    m_pView->ResetView();
    m_bRecalcPending = true;
    m_bNewStencil = false;
    m_pNewStencil->setChecked(false);
    m_pView->UpdateGeometry();
    m_pView->FitInitialZoom();
    m_pView->UpdateGeometry();
    m_pZoomSlider->SetResetValueRelative(m_pView->GetZoomRelative());
    UpdateView();
    setFocus();
    GUI::CDialog::showEvent(e);
}

QPixmap* CStencilPainter::GetPixmap(int iWhich)
{
    if (iWhich < 0 || iWhich > 1) return nullptr;
    if (!m_bufWork.m_pData || !m_bufDisplay.m_pData || !m_pPixmaps[0] || !m_pPixmaps[1] || !m_Picture.IsValid())
        return nullptr;
    const int w = m_Picture.m_Size.width(), h = m_Picture.m_Size.height();
    for (int i = 0; i < 2; ++i) {
        if (!m_bRecalcPending && !m_pPixmaps[i]->m_Pixmap.isNull()) continue;
        std::memcpy(m_bufWork.m_pData, static_cast<const quint16*>(m_Picture.m_pData), size_t(w) * size_t(h) * 6);
        if (i == 0) {
            if (m_bStencilsShown && !m_pView->IsShowingUnchanged()) {
                const SPackedStencils& pk = m_pView->GetPackedStencils();
                MP_StencilApply(static_cast<int32_t>(pk.uiCount), pk.fDstX, pk.fDstY, pk.fRadius, pk.fSrcX, pk.fSrcY,
                                uint32_t(w), uint32_t(h), m_bufWork.m_pData, static_cast<const quint16*>(m_Picture.m_pData));
            }
            if (m_bVariation) MP_StencilCalcEdgeImage(m_fVariationStrength, uint32_t(w), h, m_bufWork.m_pData, m_bufWork.m_pData);
        }
        MP_ConvertRGB48ToARGB32(w, h, m_bufWork.m_pData, m_bufDisplay.m_pData);
        const QImage img(reinterpret_cast<const uchar*>(m_bufDisplay.m_pData), w, h, 4 * w, QImage::Format_ARGB32);
        m_pPixmaps[i]->Create(&img);
    }
    m_bRecalcPending = false;
    return &m_pPixmaps[iWhich]->m_Pixmap;
}

void CStencilPainter::UpdateView()
{
    m_pView->UpdateGeometry();
    for (int i = 0; i < eMAX_STENCILS; ++i) m_pView->Slot(i)->ClampToPicture();
    m_pView->update();
    m_pRadar->UpdateGeometry();
    m_pRadar->update();
    UpdateControls();
}

void CStencilPainter::UpdateControls()
{
    const QRectF d = m_pView->GetDisplayedRect();
    const bool bEdit = std::min(d.width(), d.height()) * kMinRadius >= 6.0;
    const float fOpacity = bEdit ? 1.0f : 0.25f;
    m_pUnitsGroup->SetOpacity(fOpacity);
    m_pParamGroup->SetOpacity(fOpacity);
    m_pSelectionGroup->SetOpacity(fOpacity);
    m_pNewSize->SetOpacity(fOpacity);
    m_pSize->SetOpacity(fOpacity);
    for (QPushButton* b : {m_pNewStencil, m_pBestMatch, m_pDelete, m_pRecalcAll, m_pDeleteAll})
        b->setWindowOpacity(fOpacity);

    const int n = m_pView->GetUsedStencilCount();
    m_pNewStencil->setEnabled(bEdit && n < eMAX_STENCILS);
    m_pNewSize->SetEnabled(bEdit && m_bNewStencil);
    const int s = m_pView->GetSelectedStencil();
    if (bEdit && !m_bNewStencil && s >= 0) {
        const SStencilCorrection* pRec = m_pView->GetStencil(s);
        m_pSize->SetRelativeValue(RadiusToRelative(pRec->fRadiusRel), true);
        m_pSize->SetEnabled(true);
        m_pDelete->setEnabled(true);
        m_pBestMatch->setEnabled(!pRec->bFindBestMatch);
    } else {
        m_pSize->SetEnabled(false);
        m_pDelete->setEnabled(false);
        m_pBestMatch->setEnabled(false);
    }
    m_pRecalcAll->setEnabled(n > 0);
    m_pDeleteAll->setEnabled(n > 0);
    m_pExport->setEnabled(n > 0);

    m_pZoomSlider->SetRelativeValue(m_pView->GetZoomRelative(), true);
    {
        const QSignalBlocker block(m_pVariationSlider);
        m_pVariationSlider->SetEnabledSilent(m_bVariation);
        m_pVariationSlider->SetValueRelative(m_fVariationStrength);
    }
    m_pQuality->SetCurrentIndex(m_iQuality, true);
    m_pNewSize->SetRelativeValue(RadiusToRelative(m_Template.fRadiusRel), true);
    m_pUnitsGroup->setTitle(tr("Korrektureinheiten") + QStringLiteral("  ") +
                            QString::asprintf("( %i/%i )", n, eMAX_STENCILS));
}

// ---- slots --------------------------------------------------------------------

void CStencilPainter::OnUpdate() { UpdateView(); }

void CStencilPainter::OnSetNewStencil(bool b)
{
    m_bNewStencil = b;
    const QSignalBlocker block(m_pNewStencil);
    m_pNewStencil->setChecked(b);
}

void CStencilPainter::OnCreatePixmap() { m_bRecalcPending = true; }

void CStencilPainter::OnZoomUpdated()
{
    m_pView->SetZoomRelative(m_pZoomSlider->GetRelativeValue());
    UpdateView();
}

void CStencilPainter::OnEnableVariation(bool b)
{
    m_bVariation = b;
    m_bRecalcPending = true;
    UpdateView();
}

void CStencilPainter::OnVariationIntensityUpdated()
{
    const int lo = m_pVariationSlider->minimum(), hi = m_pVariationSlider->maximum();
    m_fVariationStrength = hi > lo ? float(m_pVariationSlider->value() - lo) / float(hi - lo) : 0.0f;
    m_bRecalcPending = true;
    UpdateView();
}

void CStencilPainter::OnEnableStencils(bool b)
{
    m_bStencilsShown = b;
    m_bRecalcPending = true;
    UpdateView();
}

void CStencilPainter::OnShowSources(bool b)
{
    m_bSourcesShown = b;
    m_bRecalcPending = true;
    UpdateView();
}

void CStencilPainter::OnRecalcAll()
{
    const int n = m_pView->GetUsedStencilCount();
    if (n > 0) {
        HDRProgressThread progress(1, 0);
        DeclareProgressStep(ePS_RECALCULATE, true);
        SetProgressTitle(QCoreApplication::translate("ProgressWindowTitle", "Neuberechnung"));
        QElapsedTimer timer;
        timer.start();
        int iDone = 0;
        for (int i = 0; i < eMAX_STENCILS; ++i) {
            if (!m_pView->Slot(i)->m_bInUse) continue;
            m_pView->FindBestMatch(i);
            m_pView->RematchOverlapping(i);
            SendProgressValue(ePS_RECALCULATE, float(++iDone) / float(n));
        }
        std::cout << "OnRecalcAll: " << timer.elapsed() << " ms" << std::endl;
        Helper::Sleep(250, true);
        progress.Finish();
    }
    UpdateView();
}

void CStencilPainter::OnDeleteAll()
{
    if (GUI::SecurityQuery(this, tr("Alle Korrekturen löschen"), tr("Sollen alle Korrekturen wirklich gelöscht werden?"),
                           tr("Ja"), tr("Nein"))) {
        m_pView->ResetStencils();
        m_bRecalcPending = true;
    }
    UpdateView();
}

void CStencilPainter::OnNewStencil(bool b)
{
    if (b) m_pView->DeselectAll();
    m_bNewStencil = b;
    UpdateView();
}

void CStencilPainter::OnNewSizeUpdated()
{
    m_Template.fRadiusRel = RelativeToRadius(m_pNewSize->GetRelativeValue());
    UpdateView();
}

void CStencilPainter::OnSizeUpdated()
{
    ApplySelectedSize(false);
    UpdateView();
}

void CStencilPainter::OnSizeUpdateFinished()
{
    ApplySelectedSize(true);
    UpdateView();
}

void CStencilPainter::ApplySelectedSize(bool bFinished)
{
    const int s = m_pView->GetSelectedStencil();
    if (s < 0) return;
    SStencilCorrection* pRec = m_pView->GetStencil(s);
    pRec->fRadiusRel = RelativeToRadius(m_pSize->GetRelativeValue());
    pRec->bFindBestMatch = true;
    m_bRecalcPending = true;
    if (bFinished) {
        m_pView->FindBestMatch(s);
        m_pView->RematchOverlapping(s);
        m_pView->SortByRadius();
    }
}

void CStencilPainter::OnBestMatch()
{
    ApplyBestMatchFlag(false);
    UpdateView();
}

void CStencilPainter::OnToggleBestMatch()
{
    ApplyBestMatchFlag(true);
    UpdateView();
}

void CStencilPainter::ApplyBestMatchFlag(bool bToggle)
{
    const int s = m_pView->GetSelectedStencil();
    if (s < 0) return;
    SStencilCorrection* pRec = m_pView->GetStencil(s);
    pRec->bFindBestMatch = bToggle ? !pRec->bFindBestMatch : true;
    m_bRecalcPending = true;
    if (pRec->bFindBestMatch) {
        m_pView->FindBestMatch(s);
        m_pView->RematchOverlapping(s);
    }
}

void CStencilPainter::OnDeleteSelected()
{
    if (GUI::SecurityQuery(this, tr("Korrektur löschen"), tr("Soll die ausgewählte Korrektur wirklich gelöscht werden?"),
                           tr("Ja"), tr("Nein")))
        m_pView->DeleteSelected();
    UpdateView();
}

void CStencilPainter::OnExport()
{
    std::cout << "CStencilPainter::OnExport()" << std::endl;
    try {
        const QString strFile = GUI::GetSaveFileName(this, tr("Korrekturen speichern"),
                                                     GetDefaultDialogFolder() + "/" + tr("Meine Korrekturen"),
                                                     QStringLiteral("*.%1").arg("sec"), nullptr, 0);
        if (strFile.isEmpty()) return;
        if (HDRMainWindowBase* pMain = HDRMainWindowBase::Instance())
            pMain->SaveLastPath(strFile, QStringLiteral("lastDialogPath"), true);
        const QString strError = StencilFiles::Export(*m_pView, strFile);
        if (!strError.isEmpty())
            GUI::CriticalError(this, tr("Korrekturen speichern"), strError, tr("Ok"));
    } catch (const std::exception& e) {
        GUI::ShowSystemError(e);
    }
}

void CStencilPainter::OnImport()
{
    std::cout << "CStencilPainter::OnImport()" << std::endl;
    try {
        if (m_pView->GetUsedStencilCount() > 0 &&
            !GUI::SecurityQuery(this, tr("Korrekturen laden"),
                                tr("Sollen bestehende Korrekturen wirklich überschrieben werden?"), tr("Ja"), tr("Nein")))
            return;
        const QString strFile = GUI::GetOpenFileName(this, tr("Korrekturen laden"), GetDefaultDialogFolder(),
                                                     QStringLiteral("*.%1").arg("sec"), nullptr, 0);
        if (strFile.isEmpty()) return;
        if (HDRMainWindowBase* pMain = HDRMainWindowBase::Instance())
            pMain->SaveLastPath(strFile, QStringLiteral("lastDialogPath"), true);
        QString strError;
        const StencilFiles::EImport e = StencilFiles::Import(*m_pView, strFile, &strError);
        if (e == StencilFiles::eREFUSED) {
            GUI::CriticalError(this, tr("Korrekturen laden"), strError, tr("Ok"));
            return;
        }
        if (e == StencilFiles::eIMPORTED) {
            m_bRecalcPending = true;
            UpdateView();
        }
    } catch (const std::exception& e) {
        GUI::ShowSystemError(e);
    }
}

void CStencilPainter::OnFinish() { accept(); }

void CStencilPainter::OnSelectOther(int iForward)
{
    m_pView->SelectNeighbour(m_pView->GetSelectedStencil(), iForward != 0);
    UpdateView();
}

void CStencilPainter::OnMoveStencil(int iDirection)
{
    static const QPoint kOffsets[] = {{-1, 0}, {1, 0}, {0, -1}, {0, 1}, {-5, 0}, {5, 0},
                                      {0, -5}, {0, 5}, {-10, 0}, {10, 0}, {0, -10}, {0, 10}};
    const QPoint d = iDirection >= 0 && iDirection < 12 ? kOffsets[iDirection] : QPoint();
    m_pView->MoveSelectedBy(d);
    m_bRecalcPending = true;
    UpdateView();
}

void CStencilPainter::OnSizePlus()
{
    m_pNewSize->SingleStepPlus();
    m_pSize->SingleStepPlus();
    UpdateView();
}

void CStencilPainter::OnSizeMinus()
{
    m_pNewSize->SingleStepMinus();
    m_pSize->SingleStepMinus();
    UpdateView();
}

void CStencilPainter::OnQualitySelected(int iIndex)
{
    std::cout << "CStencilPainter::OnQualitySelected(): " << iIndex << std::endl;
    if (iIndex >= 0 && iIndex < m_pQuality->count()) m_iQuality = iIndex;
}

void CStencilPainter::enterEvent(QEnterEvent* e)
{
    m_bMouseInside = true;
    UpdateView();
    GUI::CDialog::enterEvent(e);
}

void CStencilPainter::leaveEvent(QEvent* e)
{
    if (!geometry().contains(QCursor::pos())) {
        m_bMouseInside = false;
        UpdateView();
    }
    GUI::CDialog::leaveEvent(e);
}
