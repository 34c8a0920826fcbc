#include "gui/views/geometrypainter.h"

#include <QButtonGroup>
#include <QCursor>
#include <QEnterEvent>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <QVBoxLayout>
#include <cmath>

#include "engine/mp_log.h"
#include "engine/mp_values.h"
#include "gui/foundation/gui_paint.h"
#include "gui/foundation/gui_slider.h"
#include "gui/foundation/helper.h"
#include "gui/foundation/icontheme.h"
#include "gui/widgets/positionpicker.h"
#include "gui/views/geometry.h"

namespace {

CGeometryPainter* s_pPainter = nullptr;
CGeometryPainter::CurrentImageFn& ImageSource()
{
    static CGeometryPainter::CurrentImageFn s_fn;
    return s_fn;
}

QString FramedTip(const QString& strText)
{
    return "<H4><p>" + strText + "</p></H4><p></p>";
}

}  // namespace

// ---- top controls ---------------------------------------------------------------

CGePaTopControls::CGePaTopControls(CGeometryPainter* pPainter) : GUI::CGlobalSectionFrame(pPainter), m_pPainter(pPainter)
{
    QHBoxLayout* pLayout = new QHBoxLayout(this);
    const int s = std::max(20, Helper::RoundToInt(double(pPainter->width()) * 0.026));
    pLayout->addSpacerItem(new QSpacerItem(0, 1, QSizePolicy::MinimumExpanding, QSizePolicy::Fixed));
    struct SDef
    {
        GUI::CSlider** ppSlider;
        const char* pszTitle;
        const char* pszMin;
        const char* pszMax;
        const char* pszTip;
    } defs[] = {
        {&m_pExponent, "Rundung", "Raute", "Rechteck", "tooltip Geometry Window Exponent"},
        {&m_pSharpness, "Schärfe", "Weich", "Scharf", "tooltip Geometry Window Sharpness"},
        {&m_pIntensity, "Stärke", "Gering", "Hoch", "tooltip Geometry Window Intensity"},
    };
    bool bFirst = true;
    for (const SDef& d : defs)
    {
        if (!bFirst)
            pLayout->addSpacing(s);
        bFirst = false;
        GUI::CSlider* p = new GUI::CSlider(this, tr(d.pszTitle), tr(d.pszMin), tr(d.pszMax), "%", 0, 100, 0);
        p->SetGrooveGradient("stop:0 #3f3f3f, stop:1 #dfdfdf");
        p->setFixedWidth(GUI::ScaleToScreen(300, 1.0f));
        p->SetResetValueRelative(0.5f);
        p->SetTracking(true);
        p->setToolTip(FramedTip(tr(d.pszTip)));
        connect(p, &GUI::CSlider::SigValueChanged, this, &CGePaTopControls::OnSliderControlUpdated);
        connect(p, &GUI::CSlider::SigControlFinished, this, &CGePaTopControls::OnSliderControlFinished);
        pLayout->addWidget(p, 0, Qt::AlignHCenter);
        *d.ppSlider = p;
    }
    pLayout->addSpacerItem(new QSpacerItem(0, 1, QSizePolicy::MinimumExpanding, QSizePolicy::Fixed));
}

void CGePaTopControls::CopyToSelection()
{
    CGeometryLabel* pLabel = m_pPainter->Label();
    const int s = pLabel ? pLabel->FirstSelected() : -1;
    if (s < 0)
        return;
    GeometryShapeData& d = pLabel->Shape(s)->m_Data;
    d.SetValue(3, m_pExponent->GetRelativeValue());
    d.SetValue(2, m_pSharpness->GetRelativeValue());
    d.SetValue(4, m_pIntensity->GetRelativeValue());
}

void CGePaTopControls::OnSliderControlUpdated()
{
    MP_Log("CGePaTopControls::OnSliderControlUpdated()\n");
    CopyToSelection();
    emit SigUpdate();
}

void CGePaTopControls::OnSliderControlFinished()
{
    MP_Log("CGePaTopControls::OnSliderControlFinished()\n");
    CopyToSelection();
    emit SigUpdateGeometry();
}

void CGePaTopControls::LoadFromSelection()
{
    CGeometryLabel* pLabel = m_pPainter->Label();
    const int s = pLabel ? pLabel->FirstSelected() : -1;
    if (s < 0)
        return;
    const GeometryShapeData& d = pLabel->Shape(s)->m_Data;
    m_pExponent->SetRelativeValue(d.Value(3), true);
    m_pSharpness->SetRelativeValue(d.Value(2), true);
    m_pIntensity->SetRelativeValue(d.Value(4), true);
}

void CGePaTopControls::UpdateEnabled()
{
    const bool b = m_pPainter->Label() && m_pPainter->Label()->FirstSelected() >= 0;
    m_pExponent->SetEnabled(b);
    m_pSharpness->SetEnabled(b);
    m_pIntensity->SetEnabled(b);
}

// ---- bottom controls --------------------------------------------------------------

CGePaBottomControls::CGePaBottomControls(CGeometryPainter* pPainter)
    : GUI::CGlobalSectionFrame(pPainter), m_pPainter(pPainter)
{
    QHBoxLayout* pLayout = new QHBoxLayout(this);
    pLayout->addSpacing(4);
    const int b = GUI::ScaleToScreen(34, 1.0f);
    m_pReset = new QPushButton(tr("Reset"), this);
    m_pReset->setObjectName("geometryReset");
    m_pReset->setFixedSize(2 * GUI::ScaleToScreen(76, 1.0f), b);
    m_pReset->setToolTip(FramedTip(tr("tooltip Geometry Window Reset")));
    pLayout->addWidget(m_pReset, 1, Qt::AlignLeft);
    connect(m_pReset, &QPushButton::clicked, pPainter, &CGeometryPainter::OnReset);

    QHBoxLayout* pRow = new QHBoxLayout();
    auto make = [&](QPushButton* p, const char* pszIcon, const char* pszTip) {
        p->setObjectName(pszIcon);
        p->setFixedSize(b, b);
        p->setIcon(GUI::ThemeIcon(pszIcon));
        p->setToolTip(FramedTip(tr(pszTip)));
        pRow->addWidget(p, 0, Qt::AlignHCenter);
        return p;
    };
    m_pAddPos = make(new QPushButton(this), "GeometryAddPositive", "tooltip Geometry Window Add Positive");
    m_pAddNeg = make(new QPushButton(this), "GeometryAddNegative", "tooltip Geometry Window Add Negative");
    pRow->addSpacing(10);
    m_pInvertSelected = make(new QPushButton(this), "GeometryInvert", "tooltip Geometry Window Invert Selected");
    m_pDuplicate = make(new QPushButton(this), "GeometryDuplicate", "tooltip Geometry Window Duplicate Selected");
    m_pDelete = make(new QPushButton(this), "GeometrySingleDelete", "tooltip Geometry Window Delete Selected");
    pRow->addSpacing(10);
    m_pInvertAll = make(new QPushButton(this), "GeometryInvertAll", "tooltip Geometry Window Invert All");
    pRow->addSpacing(50);
    m_pDisplayGroup = new QButtonGroup(this);
    m_pDisplayGroup->setExclusive(true);
    const char* const apszDisplay[3][2] = {
        {"GeometryShowNone", "tooltip Geometry Window Display Geometries None"},
        {"GeometryShowSingle", "tooltip Geometry Window Display Geometries Single"},
        {"GeometryShowAll", "tooltip Geometry Window Display Geometries All"},
    };
    for (int i = 0; i < 3; ++i)
    {
        GUI::CContextMenuPushButton* p = new GUI::CContextMenuPushButton(this);
        p->setCheckable(true);
        p->SetOnlyWhenChecked(true);
        p->SetId(i);
        make(p, apszDisplay[i][0], apszDisplay[i][1]);
        m_pDisplayGroup->addButton(p, i);
        m_apDisplay[i] = p;
    }
    pRow->addSpacing(50);
    m_pSelectNext = make(new QPushButton(this), "GeometrySelectNext", "tooltip Geometry Window Select Next Geometry");
    m_pSelectPrevious =
        make(new QPushButton(this), "GeometrySelectPrevious", "tooltip Geometry Window Select Previous Geometry");
    pLayout->addLayout(pRow);

    m_pFinish = new QPushButton(tr("Beenden"), this);
    m_pFinish->setObjectName("geometryFinish");
    m_pFinish->setFixedSize(m_pReset->size());
    m_pFinish->setToolTip(FramedTip(tr("tooltip Geometry Window Beenden")));
    pLayout->addWidget(m_pFinish, 1, Qt::AlignRight);
    pLayout->addSpacing(4);

    connect(m_pAddPos, &QPushButton::clicked, this, &CGePaBottomControls::OnAddPos);
    connect(m_pAddNeg, &QPushButton::clicked, this, &CGePaBottomControls::OnAddNeg);
    connect(m_pInvertSelected, &QPushButton::clicked, this, &CGePaBottomControls::OnInvertSelected);
    connect(m_pDuplicate, &QPushButton::clicked, this, &CGePaBottomControls::OnDuplicateSelected);
    connect(m_pDelete, &QPushButton::clicked, this, &CGePaBottomControls::OnDeleteSelected);
    connect(m_pInvertAll, &QPushButton::clicked, this, &CGePaBottomControls::OnInvertAll);
    connect(m_pDisplayGroup, &QButtonGroup::idPressed, this, &CGePaBottomControls::OnDisplayGeometriesChanged);
    connect(m_pSelectNext, &QPushButton::clicked, this, [this] { OnSelectOther(1); });
    connect(m_pSelectPrevious, &QPushButton::clicked, this, [this] { OnSelectOther(0); });
    connect(m_pFinish, &QPushButton::clicked, pPainter, &CGeometryPainter::OnFinish);
}

void CGePaBottomControls::OnAddPos()
{
    m_pPainter->Label()->AddGeometry(true);
    emit SigUpdateGeometry();
}

void CGePaBottomControls::OnAddNeg()
{
    m_pPainter->Label()->AddGeometry(false);
    emit SigUpdateGeometry();
}

void CGePaBottomControls::OnSelectOther(int iNext)
{
    m_pPainter->Label()->SelectOther(iNext != 0);
    emit SigUpdate();
}

void CGePaBottomControls::OnInvertSelected()
{
    CGeometryLabel* pLabel = m_pPainter->Label();
    const int s = pLabel->FirstSelected();
    if (s >= 0)
        pLabel->InvertGeometry(s);
    emit SigUpdateGeometry();
}

void CGePaBottomControls::OnDuplicateSelected()
{
    m_pPainter->Label()->DuplicateSelected();
    emit SigUpdateGeometry();
}

void CGePaBottomControls::OnDeleteSelected()
{
    m_pPainter->Label()->DeleteSelected();
    emit SigUpdateGeometry();
}

void CGePaBottomControls::OnInvertAll()
{
    for (int i = 0; i < CGeometryLabel::kShapes; ++i)
        m_pPainter->Label()->InvertGeometry(i);
    emit SigUpdateGeometry();
}

void CGePaBottomControls::OnDisplayGeometriesChanged(int iId)
{
    m_iDisplayMode = (iId == 1 || iId == 2) ? iId : 0;
    emit SigUpdate();
}

void CGePaBottomControls::UpdateEnabled()
{
    CGeometryLabel* pLabel = m_pPainter->Label();
    const int n = pLabel->CountGeometries();
    const bool bFree = n < CGeometryLabel::kShapes;
    const bool bSel = pLabel->FirstSelected() >= 0;
    m_pReset->setEnabled(n > 0);
    m_pInvertAll->setEnabled(n > 0);
    m_pAddPos->setEnabled(bFree);
    m_pAddNeg->setEnabled(bFree);
    m_pInvertSelected->setEnabled(bSel);
    m_pDelete->setEnabled(bSel);
    m_pDuplicate->setEnabled(bSel && bFree);
    m_pSelectNext->setEnabled(n >= 2);
    m_pSelectPrevious->setEnabled(n >= 2);
}

// ---- painter ------------------------------------------------------------------------

CGeometryPainter* CGeometryPainter::Instance()
{
    return s_pPainter;
}

void CGeometryPainter::SetCurrentImageSource(CurrentImageFn fn)
{
    ImageSource() = std::move(fn);
}

const quint16* CGeometryPainter::CurrentImage(int* pWidth, int* pHeight)
{
    *pWidth = *pHeight = 0;
    return ImageSource() ? ImageSource()(pWidth, pHeight) : nullptr;
}

CGeometryPainter::CGeometryPainter(QWidget* pParent) : GUI::CDialog(pParent)
{
    s_pPainter = this;
    setObjectName(QStringLiteral("geometry_painter_window"));
    const QScreen* pScreen = QGuiApplication::primaryScreen();
    const QRect screen = pScreen ? pScreen->geometry() : QRect(0, 0, 1280, 800);
    m_iWindowWidth = int(screen.width() * 0.8);
    m_iWindowHeight = int(screen.height() * 0.8);
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::CustomizeWindowHint |
                   Qt::WindowCloseButtonHint);
    setWindowModality(Qt::WindowModal);
    setFixedSize(m_iWindowWidth, m_iWindowHeight);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    setWindowTitle(tr("Geometry Painter"));

    QVBoxLayout* pLayout = new QVBoxLayout(this);
    pLayout->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_pTimer = new QTimer(this);
    connect(m_pTimer, &QTimer::timeout, this, &CGeometryPainter::OnTimer);

    QHBoxLayout* pTitleRow = new QHBoxLayout();
    m_pTitleLabel = new QLabel(this);
    QFont font = m_pTitleLabel->font();
    font.setPointSizeF(font.pointSizeF() * 1.5);
    font.setUnderline(true);
    m_pTitleLabel->setFont(font);
    pTitleRow->addWidget(m_pTitleLabel, 0, Qt::AlignHCenter);
    pLayout->addLayout(pTitleRow);
    pLayout->addSpacing(10);

    m_pTopControls = new CGePaTopControls(this);
    connect(m_pTopControls, &CGePaTopControls::SigUpdate, this, &CGeometryPainter::OnUpdate);
    connect(m_pTopControls, &CGePaTopControls::SigUpdateGeometry, this, &CGeometryPainter::OnUpdateGeometry);
    pLayout->addWidget(m_pTopControls);

    QHBoxLayout* pLabelRow = new QHBoxLayout();
    m_pLabel = new CGeometryLabel(this);
    m_pLabel->setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::MinimumExpanding);
    connect(m_pLabel, &CGeometryLabel::SigUpdate, this, &CGeometryPainter::OnUpdate);
    pLabelRow->addWidget(m_pLabel);
    pLayout->addLayout(pLabelRow, 1);

    m_pBottomControls = new CGePaBottomControls(this);
    connect(m_pBottomControls, &CGePaBottomControls::SigUpdate, this, &CGeometryPainter::OnUpdate);
    connect(m_pBottomControls, &CGePaBottomControls::SigUpdateGeometry, this, &CGeometryPainter::OnUpdateGeometry);
    pLayout->addWidget(m_pBottomControls);

    m_pTopControls->m_pExponent->SetRelativeValue(0.5f, true);
    m_pTopControls->m_pSharpness->SetRelativeValue(0.5f, true);
    m_pTopControls->m_pIntensity->SetRelativeValue(0.5f, true);
    m_pBottomControls->m_iDisplayMode = 0;
    m_pBottomControls->m_apDisplay[0]->setChecked(true);
}

CGeometryPainter::~CGeometryPainter()
{
    if (s_pPainter == this)
        s_pPainter = nullptr;
}

int CGeometryPainter::DisplayMode() const
{
    return m_pBottomControls ? m_pBottomControls->m_iDisplayMode : 0;
}

float CGeometryPainter::RenderValue() const
{
    return m_pBottomControls ? m_pBottomControls->m_fRenderValue : 0.5f;
}

bool CGeometryPainter::Show(HDRPositionPicker* pPicker, const QString& strTitle)
{
    bool bResult = false;
    if (pPicker)
    {
        m_pPicker = pPicker;
        m_pTitleLabel->setText(strTitle);
        for (int i = 0; i < CGeometryLabel::kShapes; ++i)
            m_pLabel->Shape(i)->SetFromPositionGroup(pPicker);
        bResult = GUI::CDialog::Show() != eCONTROLLED_CLOSED;
    }
    MP_Log("CGeometryPainter::Show() -> Return value: %d\n", bResult ? 1 : 0);
    return bResult;
}

bool CGeometryPainter::UpdateIfVisible()
{
    if (!isVisible())
        return false;
    Refresh();
    return true;
}

void CGeometryPainter::Refresh()
{
    m_pLabel->RenderPicture();
    m_pTopControls->UpdateEnabled();
    m_pBottomControls->UpdateEnabled();
    update();
    m_pLabel->update();
}

void CGeometryPainter::OnUpdate()
{
    Refresh();
}

void CGeometryPainter::OnUpdateGeometry()
{
    MP_Log("CGeometryPainter::OnUpdateGeometry\n");
    if (!m_pPicker)
        return;
    m_pPicker->ResetPositions(true);
    for (int i = 0; i < CGeometryLabel::kShapes; ++i)
        m_pLabel->Shape(i)->WriteToPositionGroup(m_pPicker);
    m_pPicker->EmitValueUpdated();
    // The buttons follow the list at once, not only after the recalculation.
    Refresh();
}

void CGeometryPainter::OnReset()
{
    if (!m_pPicker)
        return;
    if (!GUI::SecurityQuery(this, tr("Alle Geometrien löschen"), tr("Sollen alle Geometrien wirklich gelöscht werden?"),
                            tr("Ja"), tr("Nein")))
        return;
    m_pPicker->ResetPositions(true);
    for (int i = 0; i < CGeometryLabel::kShapes; ++i)
        m_pLabel->Shape(i)->SetFromPositionGroup(m_pPicker);
    OnUpdateGeometry();
}

void CGeometryPainter::OnMoveGeometry(int iStep)
{
    static const int aSteps[12][2] = {{-1, 0}, {1, 0}, {0, -1}, {0, 1}, {-5, 0},  {5, 0},
                                      {0, -5}, {0, 5}, {-10, 0}, {10, 0}, {0, -10}, {0, 10}};
    const int s = m_pLabel->FirstSelected();
    if (s >= 0 && m_pLabel->Shape(s)->m_uiState == CGeometry::eSelected && iStep >= 0 && iStep < 12)
    {
        CGeometry* p = m_pLabel->Shape(s);
        p->SetCenter(p->Center() + QPoint(aSteps[iStep][0], aSteps[iStep][1]));
    }
    OnUpdateGeometry();
}

void CGeometryPainter::OnFinish()
{
    accept();
}

void CGeometryPainter::OnTimer()
{
    if (!m_pPicker || !isVisible())
        return;
    m_pLabel->AdvancePhase(MP_TimerElapsedMs(m_dTimerStamp));
    m_dTimerStamp = MP_TimerStart();
    update();
    m_pLabel->update();
}

void CGeometryPainter::OnSelectionChanged()
{
    m_pTopControls->LoadFromSelection();
}

void CGeometryPainter::showEvent(QShowEvent* pEvent)
{
    int w = 0, h = 0;
    CurrentImage(&w, &h);
    m_pLabel->SetExpectedPictureSize(w, h);
    m_dTimerStamp = MP_TimerStart();
    m_pTimer->start(100);
    Refresh();
    setFocus();
    GUI::CDialog::showEvent(pEvent);
}

void CGeometryPainter::hideEvent(QHideEvent* pEvent)
{
    m_pLabel->SetExpectedPictureSize(0, 0);
    m_pTimer->stop();
    GUI::CDialog::hideEvent(pEvent);
}

void CGeometryPainter::enterEvent(QEnterEvent* pEvent)
{
    m_bMouseInside = true;
    Refresh();
    GUI::CDialog::enterEvent(pEvent);
}

void CGeometryPainter::leaveEvent(QEvent* pEvent)
{
    if (!geometry().contains(QCursor::pos()))
    {
        m_bMouseInside = false;
        Refresh();
    }
    GUI::CDialog::leaveEvent(pEvent);
}
