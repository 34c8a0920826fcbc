#include "gui/colormodule/cmlayer.h"

#include <QFontMetrics>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QSettings>
#include <QSpacerItem>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <iostream>

#include "engine/dispatch/mp_startup.h"
#include "gui/colormodule/cmcolorimage.h"
#include "gui/colormodule/cmcontrols.h"
#include "gui/foundation/dialog.h"
#include "gui/foundation/gui_basecontrols.h"
#include "gui/foundation/gui_buttongroup.h"
#include "gui/foundation/gui_paint.h"
#include "gui/foundation/gui_slider.h"
#include "gui/foundation/hdrmainwindowbase.h"

namespace ColorModule {

namespace {

constexpr float kHueFactor = 1.0027856f;  // 360 / 359

int S(int n) { return GUI::ScaleToScreen(n, 1.0f); }

QIcon Icon(const char* name) { return QIcon::fromTheme(QString::fromLatin1(name)); }

GUI::CPushButton* SquareButton(QWidget* pParent, int iSide, const char* icon, const QString& strTip, bool bCheckable)
{
    auto* b = new GUI::CPushButton(pParent, false);
    b->setFixedSize(iSide, iSide);
    if (icon) b->setIcon(Icon(icon));
    b->setCheckable(bCheckable);
    b->setToolTip(ToolTipText(strTip));
    return b;
}

bool Ask(QWidget* pParent, const QString& strTitle, const QString& strText)
{
    return GUI::SecurityQuery(pParent, strTitle, strText, CColorLayer::tr("Ja"), CColorLayer::tr("Nein"), true,
                              true);
}

}  // namespace

int LayerPanelWidth()
{
    const int w = MP_UI_GetScreenWidth();
    if (w < 2560) return 430;
    if (w < 3840) return 480;
    return 530;
}

QString ToolTipText(const QString& strText) { return "<H4><p>" + strText + "</p></H4><p></p>"; }

float HueFromSlider(const GUI::CSlider* p) { return ClampUnit(p->GetRelativeValue() / kHueFactor); }

void SetHueSlider(GUI::CSlider* p, float fHue) { p->SetRelativeValue(fHue * kHueFactor, true); }

float FractionFromSlider(const GUI::CSlider* p)
{
    const int iMax = p->GetSlider()->maximum();
    return iMax > 0 ? ClampUnit(float(p->GetValue()) / float(iMax)) : 0.0f;
}

void SetFractionSlider(GUI::CSlider* p, float fValue)
{
    p->SetValue(int(float(p->GetSlider()->maximum()) * fValue), true);
}

// ---- CColorBaseControls ------------------------------------------------------

CColorBaseControls::CColorBaseControls(int iMode, QWidget* pParent) : QWidget(pParent), m_iMode(iMode)
{
    setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Maximum);
    auto* pLayout = new QVBoxLayout(this);
    pLayout->setSizeConstraint(QLayout::SetNoConstraint);
    const QMargins m = pLayout->contentsMargins();
    pLayout->setContentsMargins(0, m.top(), 0, m.bottom());
    CreateControls();
}

// The slider tooltips below are these keys: "tooltip Color Adjust Window " and the title key.
[[maybe_unused]] constexpr const char* kSliderTipKeys[] = {
    QT_TRANSLATE_NOOP("ColorModule::CColorBaseControls", "tooltip Color Adjust Window Quell Farbton"),
    QT_TRANSLATE_NOOP("ColorModule::CColorBaseControls", "tooltip Color Adjust Window Ziel Farbton"),
    QT_TRANSLATE_NOOP("ColorModule::CColorBaseControls", "tooltip Color Adjust Window Quell Sättigung"),
    QT_TRANSLATE_NOOP("ColorModule::CColorBaseControls", "tooltip Color Adjust Window Ziel Sättigung"),
    QT_TRANSLATE_NOOP("ColorModule::CColorBaseControls", "tooltip Color Adjust Window Quell Belichtung"),
    QT_TRANSLATE_NOOP("ColorModule::CColorBaseControls", "tooltip Color Adjust Window Ziel Belichtung")};

void CColorBaseControls::CreateControls()
{
    if (m_iMode != 0 && m_iMode != 1) return;
    const bool bSrc = m_iMode == 0;
    const int iWidth = LayerPanelWidth() - S(58);
    auto make = [&](const QString& strTitleKey, const QString& strTitle, const QString& strUnit, int iMin, int iMax,
                    const char* gradient, float fReset) {
        auto* s = new GUI::CSlider(this, strTitle, QString(), QString(), strUnit, iMin, iMax, -1);
        s->SetGrooveGradient(QString::fromLatin1(gradient));
        s->setFixedWidth(iWidth);
        s->setToolTip(ToolTipText(tr(("tooltip Color Adjust Window " + strTitleKey).toUtf8().constData())));
        s->SetResetValueRelative(fReset);
        s->SetTracking(false);
        return s;
    };
    const QString hueKey =
        bSrc ? QStringLiteral(QT_TRANSLATE_NOOP("ColorModule::CColorBaseControls", "Quell Farbton"))
             : QStringLiteral(QT_TRANSLATE_NOOP("ColorModule::CColorBaseControls", "Ziel Farbton"));
    const QString satKey =
        bSrc ? QStringLiteral(QT_TRANSLATE_NOOP("ColorModule::CColorBaseControls", "Quell Sättigung"))
             : QStringLiteral(QT_TRANSLATE_NOOP("ColorModule::CColorBaseControls", "Ziel Sättigung"));
    const QString valKey =
        bSrc ? QStringLiteral(QT_TRANSLATE_NOOP("ColorModule::CColorBaseControls", "Quell Belichtung"))
             : QStringLiteral(QT_TRANSLATE_NOOP("ColorModule::CColorBaseControls", "Ziel Belichtung"));
    const int iLow = bSrc ? 10 : 0;
    m_pHue = make(hueKey, tr(hueKey.toUtf8().constData()), QStringLiteral("°"), 0, 359,
                  "stop:0.0 #ff0000, stop:0.16 #ffff00, stop:0.33 #00ff00, stop:0.5 #00ffff, stop:0.66 #0000ff, "
                  "stop:0.83 #ff00ff, stop:1.0 #ff0000",
                  0.0f);
    m_pSat = make(satKey, tr(satKey.toUtf8().constData()), QStringLiteral("%"), iLow, 100,
                  "stop:0 #8f7f7f, stop:0.125 #7f8f7f, stop:0.249 #7f7f8f, stop:0.25 #af7f7f, stop:0.375 #7faf7f, "
                  "stop:0.499 #7f7faf, stop:0.5 #cf7f7f, stop:0.625 #7fcf7f, stop:0.749 #7f7fcf, stop:0.75 #ef7f7f, "
                  "stop:0.875 #7fef7f, stop:1 #7f7fef",
                  1.0f);
    m_pVal = make(valKey, tr(valKey.toUtf8().constData()), QStringLiteral("%"), iLow, 100,
                  "stop:0 #0f0f0f, stop:1 #efefef", 1.0f);
    m_pHue->setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::Maximum);
    layout()->addWidget(m_pHue);
    static_cast<QVBoxLayout*>(layout())->setStretchFactor(m_pHue, 1);
    layout()->addWidget(m_pSat);
    layout()->addWidget(m_pVal);
    for (auto* s : {m_pHue, m_pSat, m_pVal}) layout()->setAlignment(s, Qt::AlignHCenter);
    connect(m_pHue, &GUI::CSlider::SigControlFinished, this, &CColorBaseControls::OnHue);
    connect(m_pSat, &GUI::CSlider::SigControlFinished, this, &CColorBaseControls::OnSat);
    connect(m_pVal, &GUI::CSlider::SigControlFinished, this, &CColorBaseControls::OnVal);
}

void CColorBaseControls::OnHue() { emit SigHueFinished(); }
void CColorBaseControls::OnSat() { emit SigSatFinished(); }
void CColorBaseControls::OnVal() { emit SigValFinished(); }

// ---- CHeadlineButton -----------------------------------------------------------

CHeadlineButton::CHeadlineButton(QWidget* pParent) : GUI::CPushButton(pParent, true)
{
    setFlat(true);
    setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    setFixedHeight(S(22));
}

void CHeadlineButton::showEvent(QShowEvent* e)
{
    GUI::UpdateButtonStyle(this);
    QWidget::showEvent(e);
}

// ---- CColorLayer ------------------------------------------------------------------

CColorLayer::CNestedAreaBaseWidget::CNestedAreaBaseWidget(QWidget* pParent) : QWidget(pParent)
{
    setObjectName(QStringLiteral("AreaBaseWidget"));
}

void CColorLayer::CNestedAreaBaseWidget::showEvent(QShowEvent* e)
{
    // The layer's number is a few thin strokes: the ink of small text.
    setStyleSheet(GUI::PrepareStyleSheet(
        QStringLiteral("#AreaBaseWidget { background-color:#STYLE_BACKGROUND+2; color: #STYLE_TEXTON(BACKGROUND+2); } "
                       "QLabel, QCheckBox, QRadioButton, QGroupBox::title { color: #STYLE_TEXTON(BACKGROUND+2); } "
                       "QLabel:disabled, QCheckBox:disabled, QRadioButton:disabled { "
                       "color: #STYLE_INACTIVETEXTON(BACKGROUND+2); } QLabel#LayerNumber { color: %1; }")
            .arg(GUI::SmallTextInk().name())));
    QWidget::showEvent(e);
}

CColorLayer::CColorLayer(CColorControls* pOwner) : QWidget(pOwner), m_pOwner(pOwner)
{
    m_Settings.Reset();
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Maximum);
    auto* pLayout = new QVBoxLayout(this);
    pLayout->setContentsMargins(0, 0, 0, 0);
    pLayout->setSpacing(0);
    CreateHeadline();
    CreateParameterArea();
    ResetLayer();
}

CColorLayer::~CColorLayer()
{
    // The wheel goes first: it releases the shared pictures.
    delete m_pColorImage;
    m_pColorImage = nullptr;
}

void CColorLayer::CreateHeadline()
{
    const int W = LayerPanelWidth();
    m_pHeader = new CNestedAreaBaseWidget(this);
    m_pHeader->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Maximum);
    m_pHeader->setFixedWidth(W - S(32));
    auto* h = new QHBoxLayout(m_pHeader);
    h->setSpacing(0);
    static_cast<QVBoxLayout*>(layout())->addWidget(m_pHeader, 0, Qt::AlignLeft);

    m_pOpenButton = SquareButton(m_pHeader, S(26), nullptr, tr("tooltip Color Adjust Window Open Layer"), true);
    connect(m_pOpenButton, &QPushButton::toggled, this, &CColorLayer::OnOpen);
    h->addWidget(m_pOpenButton);
    h->addSpacing(10);
    auto* pNumber = new GUI::CFullInkLabel(QString(), m_pHeader);
    // A few thin strokes: in their full ink.
    pNumber->SetFullInk(true);
    m_pNumberLabel = pNumber;
    m_pNumberLabel->setObjectName(QStringLiteral("LayerNumber"));
    QFont font(QStringLiteral("Arial"));
    font.setPointSize(10);
    m_pNumberLabel->setFont(font);
    m_pNumberLabel->setFixedWidth(QFontMetrics(font).horizontalAdvance(QStringLiteral("100.")));
    m_pNumberLabel->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Maximum);
    m_pNumberLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    h->addWidget(m_pNumberLabel);
    h->addSpacing(10);
    m_pActive = new GUI::CCheckBox(m_pHeader);
    m_pActive->setToolTip(ToolTipText(tr("tooltip Color Adjust Window Layer Active")));
    connect(m_pActive, &QCheckBox::toggled, this, &CColorLayer::OnLayerActive);
    h->addWidget(m_pActive);
    h->addItem(new QSpacerItem(0, 1, QSizePolicy::Expanding, QSizePolicy::Fixed));
    m_pPickSrcButton = SquareButton(m_pHeader, S(26), "CM_PickFromImage",
                                    tr("tooltip Color Adjust Window Pick Source Color"), true);
    connect(m_pPickSrcButton, &QPushButton::toggled, this, &CColorLayer::OnPickSrcColor);
    h->addWidget(m_pPickSrcButton);
    h->addSpacing(2);
    const QSize field(int(float(S(26)) * 1.5f), S(26));
    m_pSrcColor = new GUI::CColorElement(2, field, m_pHeader);
    h->addWidget(m_pSrcColor);
    h->addSpacing(2);
    auto* pArrow = new QLabel(m_pHeader);
    pArrow->setFixedSize(16, 16);
    pArrow->setScaledContents(true);
    pArrow->setPixmap(Icon("CM_Arrow").pixmap(16, 16));
    h->addWidget(pArrow);
    h->addSpacing(2);
    m_pDstColor = new GUI::CColorElement(2, field, m_pHeader);
    h->addWidget(m_pDstColor);
    h->addSpacing(2);
    m_pPickDstButton = SquareButton(m_pHeader, S(26), "CM_PickColor",
                                    tr("tooltip Color Adjust Window Pick Destination Color"), true);
    connect(m_pPickDstButton, &QPushButton::toggled, this, &CColorLayer::OnPickDstColor);
    h->addWidget(m_pPickDstButton);
    h->addItem(new QSpacerItem(0, 1, QSizePolicy::Expanding, QSizePolicy::Fixed));
    m_pRemoveButton = SquareButton(m_pHeader, S(26), "CM_DeleteLayer",
                                   tr("tooltip Color Adjust Window Remove Layer"), false);
    connect(m_pRemoveButton, &QPushButton::clicked, this, &CColorLayer::OnRemove);
    h->addWidget(m_pRemoveButton);
    h->addSpacing(8);
    auto* v = new QVBoxLayout();
    v->setSpacing(2);
    v->addItem(new QSpacerItem(1, 0, QSizePolicy::Fixed, QSizePolicy::Expanding));
    m_pMoveUpButton = SquareButton(m_pHeader, 14, "CM_LayerMoveUp",
                                   tr("tooltip Color Adjust Window Move Layer Up"), false);
    v->addWidget(m_pMoveUpButton, 0, Qt::AlignTop);
    m_pMoveDownButton = SquareButton(m_pHeader, 14, "CM_LayerMoveDown",
                                     tr("tooltip Color Adjust Window Move Layer Down"), false);
    v->addWidget(m_pMoveDownButton, 0, Qt::AlignBottom);
    v->addItem(new QSpacerItem(1, 0, QSizePolicy::Fixed, QSizePolicy::Expanding));
    connect(m_pMoveUpButton, &QPushButton::clicked, this, &CColorLayer::OnMoveUp);
    connect(m_pMoveDownButton, &QPushButton::clicked, this, &CColorLayer::OnMoveDown);
    h->addLayout(v);
}

namespace {

GUI::CSlider* MakeSlider(QWidget* pParent, const QString& strTitle, const QString& strMin, const QString& strMax,
                         int iMin, int iMax, const char* gradient, const QString& strTip)
{
    auto* s = new GUI::CSlider(pParent, strTitle, strMin, strMax, QStringLiteral("%"), iMin, iMax, -1);
    s->SetGrooveGradient(QString::fromLatin1(gradient));
    s->setFixedWidth(LayerPanelWidth() - S(58));
    s->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Maximum);
    s->setToolTip(ToolTipText(strTip));
    s->SetResetValueRelative(0.5f);
    s->SetRelativeValue(0.5f, true);
    s->SetTracking(false);
    return s;
}

}  // namespace

void CColorLayer::CreateParameterArea()
{
    const int W = LayerPanelWidth();
    auto* pMain = static_cast<QVBoxLayout*>(layout());

    m_pToolRow = new CNestedAreaBaseWidget(this);
    m_pToolRow->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Maximum);
    m_pToolRow->setFixedWidth(W - S(32));
    auto* t = new QHBoxLayout(m_pToolRow);
    const QMargins m = t->contentsMargins();
    t->setContentsMargins(m.left(), 0, m.right(), 0);
    pMain->addWidget(m_pToolRow, 0, Qt::AlignLeft);
    m_pInvertButton = SquareButton(m_pToolRow, S(34), "CM_Invert",
                                   tr("tooltip Color Adjust Window Invert Source Color"), true);
    connect(m_pInvertButton, &QPushButton::toggled, this, &CColorLayer::OnInvert);
    t->addWidget(m_pInvertButton);
    t->addItem(new QSpacerItem(0, 1, QSizePolicy::Expanding, QSizePolicy::Fixed));
    m_pCopyButton = SquareButton(m_pToolRow, S(34), "CM_Copy", tr("tooltip Color Adjust Window Copy Layer Data"),
                                 false);
    connect(m_pCopyButton, &QPushButton::pressed, this, &CColorLayer::OnCopy);
    t->addWidget(m_pCopyButton);
    m_pPasteButton = SquareButton(m_pToolRow, S(34), "CM_Paste", tr("tooltip Color Adjust Window Paste Layer Data"),
                                  false);
    connect(m_pPasteButton, &QPushButton::pressed, this, &CColorLayer::OnPaste);
    t->addWidget(m_pPasteButton);
    t->addItem(new QSpacerItem(0, 1, QSizePolicy::Expanding, QSizePolicy::Fixed));
    m_pShowMaskButton = SquareButton(m_pToolRow, S(34), nullptr,
                                     tr("tooltip Color Adjust Window Show Modified Mask"), true);
    connect(m_pShowMaskButton, &QPushButton::toggled, this, &CColorLayer::OnShowModifiedMask);
    t->addWidget(m_pShowMaskButton);
    m_pSaveMaskButton = SquareButton(m_pToolRow, S(34), "CM_SaveMask",
                                     tr("tooltip Color Adjust Window Save Modified Mask"), false);
    connect(m_pSaveMaskButton, &QPushButton::pressed, this, &CColorLayer::OnSaveModifiedMask);
    t->addWidget(m_pSaveMaskButton);

    m_pParamArea = new CNestedAreaBaseWidget(this);
    m_pParamArea->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Maximum);
    m_pParamArea->setFixedWidth(W - S(32));
    auto* p = new QVBoxLayout(m_pParamArea);
    pMain->addWidget(m_pParamArea, 0, Qt::AlignLeft);

    p->addSpacing(10);
    auto* pTitle = new QLabel(tr("Parameterbereich"), m_pParamArea);
    QFont font(QStringLiteral("Arial"));
    font.setPointSize(10);
    pTitle->setFont(font);
    pTitle->setAlignment(Qt::AlignCenter);
    pTitle->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    pTitle->setToolTip(ToolTipText(tr("tooltip Color Adjust Window Parameters Area")));
    p->addWidget(pTitle);
    p->addSpacing(2);

    int iSide = W - S(58);
    if (iSide % 2) --iSide;
    m_pColorImage = new CColorImage(this);
    m_pColorImage->setFixedSize(iSide, iSide);
    connect(m_pColorImage, &CColorImage::SigUpdate, this, &CColorLayer::OnUpdate);
    p->addWidget(m_pColorImage, 0, Qt::AlignHCenter);
    p->addSpacing(10);

    m_pSrcHeadline = new CHeadlineButton(m_pParamArea);
    m_pSrcHeadline->setText(tr("Quell Parameter"));
    m_pSrcHeadline->setToolTip(ToolTipText(tr("tooltip Color Adjust Window Show Source Base Parameters")));
    connect(m_pSrcHeadline, &QPushButton::pressed, this, &CColorLayer::OnSrcHeadline);
    p->addWidget(m_pSrcHeadline);
    m_pSrcControls = new CColorBaseControls(0, m_pParamArea);
    connect(m_pSrcControls, &CColorBaseControls::SigHueFinished, this, &CColorLayer::OnSrcHue);
    connect(m_pSrcControls, &CColorBaseControls::SigSatFinished, this, &CColorLayer::OnSrcSat);
    connect(m_pSrcControls, &CColorBaseControls::SigValFinished, this, &CColorLayer::OnSrcVal);
    p->addWidget(m_pSrcControls, 0, Qt::AlignHCenter);
    p->addSpacing(10);
    m_pSoftness = MakeSlider(m_pParamArea, tr("Quell Weichheit"), tr("niedrig"), tr("hoch"), 0, 100,
                             "stop:0 #3f3f3f, stop:0.05 #bfbfbf, stop:0.11 #3f3f3f, stop:0.18 #bfbfbf, stop:0.26 "
                             "#3f3f3f, stop:0.35 #bfbfbf, stop:0.45 #3f3f3f, stop:0.56 #bfbfbf, stop:0.68 #3f3f3f, "
                             "stop:0.82 #bfbfbf, stop:1 #3f3f3f",
                             tr("tooltip Color Adjust Window Source Softness"));
    connect(m_pSoftness, &GUI::CSlider::SigControlFinished, this, &CColorLayer::OnSrcSoftness);
    p->addWidget(m_pSoftness, 0, Qt::AlignHCenter);
    p->addSpacing(15);

    m_pDstHeadline = new CHeadlineButton(m_pParamArea);
    m_pDstHeadline->setIcon(Icon("CM_DestParamCopy"));
    m_pDstHeadline->setText(tr("Ziel Parameter"));
    m_pDstHeadline->setToolTip(ToolTipText(tr("tooltip Color Adjust Window Copy Source Parameters To Destination")));
    m_pDstHeadline->setFocusPolicy(Qt::NoFocus);
    connect(m_pDstHeadline, &QPushButton::pressed, this, &CColorLayer::OnDstHeadline);
    p->addWidget(m_pDstHeadline);
    m_pDstControls = new CColorBaseControls(1, m_pParamArea);
    connect(m_pDstControls, &CColorBaseControls::SigHueFinished, this, &CColorLayer::OnDstHue);
    connect(m_pDstControls, &CColorBaseControls::SigSatFinished, this, &CColorLayer::OnDstSat);
    connect(m_pDstControls, &CColorBaseControls::SigValFinished, this, &CColorLayer::OnDstVal);
    p->addWidget(m_pDstControls, 0, Qt::AlignHCenter);
    p->addSpacing(15);
    m_pSatContrast = MakeSlider(m_pParamArea, tr("Ziel Sättigungs Kontrast"), QString(), QString(), -100, 100,
                                "stop:0 #877f7f, stop:0.125 #7f8f7f, stop:0.250 #7f7f9f, stop:0.375 #af7f7f, "
                                "stop:0.500 #7fbf7f, stop:0.675 #7f7fcf, stop:0.750 #df7f7f, stop:0.875 #7fef7f, "
                                "stop:1.000 #7f7fff",
                                tr("tooltip Color Adjust Window Destination Saturation Contrast"));
    connect(m_pSatContrast, &GUI::CSlider::SigControlFinished, this, &CColorLayer::OnDstSatContrast);
    p->addWidget(m_pSatContrast, 0, Qt::AlignHCenter);
    m_pValContrast = MakeSlider(m_pParamArea, tr("Ziel Belichtungs Kontrast"), QString(), QString(), -100, 100,
                                "stop:0 #7f7f7f, stop:0.2 #7f7f7f, stop:0.201 #737373, stop:0.4 #737373, stop:0.401 "
                                "#8f8f8f, stop:0.6 #8f8f8f, stop:0.601 #5f5f5f, stop:0.8 #5f5f5f, stop:0.801 "
                                "#afafaf, stop:1.0 #afafaf",
                                tr("tooltip Color Adjust Window Destination Value Contrast"));
    connect(m_pValContrast, &GUI::CSlider::SigControlFinished, this, &CColorLayer::OnDstValContrast);
    p->addWidget(m_pValContrast, 0, Qt::AlignHCenter);
    p->addSpacing(10);
    m_pResetButton = SquareButton(m_pParamArea, S(34), "CM_Reset",
                                  tr("tooltip Color Adjust Window Reset Color Settings"), false);
    connect(m_pResetButton, &QPushButton::pressed, this, &CColorLayer::OnReset);
    p->addWidget(m_pResetButton, 0, Qt::AlignLeft);
}

void CColorLayer::ResetLayer()
{
    m_bOpen = m_bPickingSource = m_bPickingDestination = false;
    m_pSrcColor->SetColor(Qt::black);
    m_pDstColor->SetColor(Qt::black);
    m_Settings.Reset();
}

QString CColorLayer::GetGroupName() const
{
    return m_iIndex < 0 ? QString() : QStringLiteral("Layer%1").arg(m_iIndex);
}

QString CColorLayer::GetNumberText(int iIndex) const
{
    const int i = iIndex < 0 ? m_iIndex : iIndex;
    return i < 0 ? QString() : QStringLiteral("%1.").arg(i + 1);
}

void CColorLayer::LoadSettings(QSettings* pSettings)
{
    const QString strGroup = GetGroupName();
    if (strGroup.isEmpty()) return;
    pSettings->beginGroup(strGroup);
    m_Settings.Load(pSettings);
    pSettings->endGroup();
}

void CColorLayer::SetSrcResetValues()
{
    std::cout << "ColorModule::CColorLayer::SetSrcResetValues()" << std::endl;
    m_Settings.SetSrcResetValues();
}

void CColorLayer::SetDstResetValues()
{
    std::cout << "ColorModule::CColorLayer::SetDstResetValues()" << std::endl;
    m_Settings.SetDstResetValues();
}

void CColorLayer::SetPickingShortcut(bool bEnabled)
{
    if (m_pOwner) m_pOwner->SetPickingShortcutEnabled(bEnabled);
}

void CColorLayer::StopPicking()
{
    if (m_bPickingSource) {
        SetPickingShortcut(false);
        m_bPickingSource = false;
        emit SigUpdate(99);
    }
    if (m_bPickingDestination) {
        SetPickingShortcut(false);
        m_bPickingDestination = false;
        if (m_pOwner) m_pOwner->SetDestinationPicking(false);
        emit SigUpdate(99);
    }
}

void CColorLayer::StartPicking(bool bDestination)
{
    if (m_pOwner) m_pOwner->StopPicking();
    SetPickingShortcut(true);
    if (bDestination) {
        m_bPickingDestination = true;
        if (m_pOwner) m_pOwner->SetDestinationPicking(true);
    } else {
        m_bPickingSource = true;
    }
    emit SigUpdate(99);
}

void CColorLayer::Open()
{
    if (m_bOpen) return;
    if (m_pOwner)
        for (int i = 0; i < m_pOwner->GetLayerCount(); ++i)
            if (m_pOwner->GetLayer(i) != this) m_pOwner->GetLayer(i)->OnOpen(false);
    m_bOpen = true;
    emit SigUpdate(m_Settings.m_bShowModifiedMask ? 115 : 51);
    adjustSize();
}

void CColorLayer::OnOpen(bool bOn)
{
    if (bOn == m_bOpen) return;
    if (bOn && m_pOwner)
        for (int i = 0; i < m_pOwner->GetLayerCount(); ++i)
            if (m_pOwner->GetLayer(i) != this) m_pOwner->GetLayer(i)->OnOpen(false);
    m_bOpen = bOn;
    uint uiCode = bOn ? 51 : 35;
    if (bOn && m_Settings.m_bShowModifiedMask) uiCode |= 64;
    emit SigUpdate(uiCode);
    adjustSize();
}

void CColorLayer::OnPickSrcColor(bool bOn)
{
    if (bOn == m_bPickingSource) return;
    if (bOn) {
        if (m_pOwner) m_pOwner->StopPicking();
        SetPickingShortcut(true);
    } else {
        SetPickingShortcut(false);
    }
    m_bPickingSource = bOn;
    emit SigUpdate(99);
}

void CColorLayer::OnPickDstColor(bool bOn)
{
    if (bOn == m_bPickingDestination) return;
    if (bOn) {
        if (m_pOwner) m_pOwner->StopPicking();
        SetPickingShortcut(true);
    } else {
        SetPickingShortcut(false);
    }
    m_bPickingDestination = bOn;
    if (m_pOwner) m_pOwner->SetDestinationPicking(bOn);
    emit SigUpdate(99);
}

void CColorLayer::OnLayerActive(bool bOn)
{
    if (bOn == m_Settings.m_bActive) return;
    m_Settings.m_bActive = bOn;
    if (!bOn && m_bPickingSource) {
        SetPickingShortcut(false);
        m_bPickingSource = false;
        emit SigUpdate(99);
    }
    emit SigUpdate(99);
}

void CColorLayer::OnInvert(bool bOn)
{
    m_Settings.m_bInverted = bOn;
    emit SigUpdate(115);
}

void CColorLayer::OnShowModifiedMask(bool bOn)
{
    m_Settings.m_bShowModifiedMask = bOn;
    emit SigUpdate(bOn ? 64 : 4);
}

void CColorLayer::OnSaveModifiedMask() { emit SigSaveModifiedMask(); }
void CColorLayer::OnMoveUp() { emit SigMoveUp(m_iIndex); }
void CColorLayer::OnMoveDown() { emit SigMoveDown(m_iIndex); }
void CColorLayer::OnRemove() { emit SigRemoveLayer(m_iIndex); }

void CColorLayer::OnCopy()
{
    if (m_pOwner) {
        m_pOwner->m_Clipboard = m_Settings;
        m_pOwner->m_bClipboardValid = true;
    }
    emit SigUpdate(0);
}

void CColorLayer::OnPaste()
{
    if (!m_pOwner || !m_pOwner->m_bClipboardValid) return;
    if (!Ask(this, tr("Layer kopieren"), tr("Soll dieser Layer wirklich durch die kopierten Daten ersetzt werden?")))
        return;
    m_Settings = m_pOwner->m_Clipboard;
    if (m_pColorImage) m_pColorImage->MarkGreyStale();
    emit SigUpdate(115);
}

void CColorLayer::OnReset()
{
    if (!Ask(this, tr("Farbeinstellungen zurücksetzen"), tr("Sollen die Farbeinstellungen wirklich zurückgesetzt werden?")))
        return;
    m_Settings.AssignColour(SLayerSettings());
    emit SigUpdate(115);
}

void CColorLayer::OnUpdate(uint uiCode) { emit SigUpdate(uiCode); }

void CColorLayer::OnSrcHeadline()
{
    m_Settings.m_bShowSrcBaseCtrls = !m_Settings.m_bShowSrcBaseCtrls;
    emit SigUpdate(0);
    adjustSize();
}

void CColorLayer::OnSrcHue()
{
    SLayerSettings& s = m_Settings;
    const float h = HueFromSlider(m_pSrcControls->m_pHue);
    s.SetSource(h, s.m_fSrcSat, s.m_fSrcVal, -s.GetHueMinDistance(), s.GetHueMaxDistance(),
                -ClampUnit(s.m_fSrcSat - s.m_fSrcSatMin), ClampUnit(s.m_fSrcSatMax - s.m_fSrcSat));
    emit SigUpdate(115);
}

void CColorLayer::OnSrcSat()
{
    SLayerSettings& s = m_Settings;
    const float hs = ClampUnit(s.m_fSrcSatMax - s.m_fSrcSatMin) * 0.5f;
    const float v = ClampBetween(FractionFromSlider(m_pSrcControls->m_pSat), hs + 0.1f, 1.0f - hs);
    s.SetSource(s.m_fSrcHue, v, s.m_fSrcVal, -s.GetHueMinDistance(), s.GetHueMaxDistance(), -hs, hs);
    emit SigUpdate(115);
}

void CColorLayer::OnSrcVal()
{
    SLayerSettings& s = m_Settings;
    const float v = FractionFromSlider(m_pSrcControls->m_pVal);
    s.SetSource(s.m_fSrcHue, s.m_fSrcSat, v, -s.GetHueMinDistance(), s.GetHueMaxDistance(),
                -ClampUnit(s.m_fSrcSat - s.m_fSrcSatMin), ClampUnit(s.m_fSrcSatMax - s.m_fSrcSat));
    emit SigUpdate(115);
}

void CColorLayer::OnSrcSoftness()
{
    m_Settings.m_fSrcSoftness = ClampUnit(m_pSoftness->GetRelativeValue());
    emit SigUpdate(115);
}

void CColorLayer::OnDstHeadline()
{
    if (!Ask(this, tr("Quell Farbe kopieren"), tr("Soll die Quell Farbe wirklich ins Ziel kopiert werden?"))) return;
    SLayerSettings& s = m_Settings;
    auto copy = [&] {
        s.m_fDstHue = ClampUnit(s.m_fSrcHue);
        s.m_fDstSat = ClampUnit(s.m_fSrcSat);
        s.m_fDstVal = ClampUnit(s.m_fSrcVal);
    };
    if (s.m_bDstFirstSet) {
        copy();
        SetDstResetValues();
        s.m_bDstFirstSet = false;
    } else {
        SetDstResetValues();
        copy();
    }
    emit SigUpdate(35);
}

void CColorLayer::OnDstHue()
{
    m_Settings.m_fDstHue = HueFromSlider(m_pDstControls->m_pHue);
    emit SigUpdate(99);
}

void CColorLayer::OnDstSat()
{
    m_Settings.m_fDstSat = FractionFromSlider(m_pDstControls->m_pSat);
    emit SigUpdate(99);
}

void CColorLayer::OnDstVal()
{
    m_Settings.m_fDstVal = FractionFromSlider(m_pDstControls->m_pVal);
    emit SigUpdate(99);
}

void CColorLayer::OnDstSatContrast()
{
    m_Settings.m_fDstSatContrast = ClampUnit(m_pSatContrast->GetRelativeValue());
    emit SigUpdate(99);
}

void CColorLayer::OnDstValContrast()
{
    m_Settings.m_fDstValContrast = ClampUnit(m_pValContrast->GetRelativeValue());
    emit SigUpdate(99);
}

namespace {

QString ColorTip(const QString& strKeyText, const QColor& c)
{
    return "<H4><p>" + QStringLiteral("<p style='white-space:pre'>") +
           strKeyText.arg(c.red(), 0, 10).arg(c.green(), 0, 10).arg(c.blue(), 0, 10) + "</p></H4><p></p>";
}

}  // namespace

void CColorLayer::UpdateControls()
{
    const SLayerSettings& s = m_Settings;
    QColor src, dst;
    src.setHsvF(s.m_fSrcHue, s.m_fSrcSat, s.m_fSrcVal, 1.0f);
    dst.setHsvF(s.m_fDstHue, s.m_fDstSat, s.m_fDstVal, 1.0f);
    m_pSrcColor->SetEnabled(s.m_bActive);
    m_pSrcColor->SetColor(src);
    m_pSrcColor->setToolTip(ColorTip(tr("tooltip Source Color<br/>R: %1<br/>G: %2<br/>B: %3"), src));
    m_pDstColor->SetEnabled(s.m_bActive);
    m_pDstColor->SetColor(dst);
    m_pDstColor->setToolTip(ColorTip(tr("tooltip Destination Color<br/>R: %1<br/>G: %2<br/>B: %3"), dst));

    GUI::SetButtonChecked(m_pOpenButton, m_bOpen, true);
    m_pOpenButton->setIcon(Icon(m_bOpen ? "CM_CloseLayer" : "CM_OpenLayer"));
    m_pNumberLabel->setText(GetNumberText(-1));
    m_pActive->SetChecked(s.m_bActive, true);
    GUI::SetButtonChecked(m_pPickSrcButton, m_bPickingSource, true);

    m_pPickDstButton->setEnabled(s.m_bActive);
    GUI::SetButtonChecked(m_pPickDstButton, m_bPickingDestination, true);
    const int iCount = m_pOwner ? m_pOwner->GetLayerCount() : 1;
    m_pMoveUpButton->setEnabled(m_iIndex > 0);
    m_pMoveDownButton->setEnabled(m_iIndex < std::max(iCount - 1, 0));

    m_pToolRow->setVisible(m_bOpen);
    m_pParamArea->setVisible(m_bOpen);
    m_pParamArea->setEnabled(s.m_bActive);

    if (!m_bOpen) return;
    m_pInvertButton->setEnabled(s.m_bActive);
    GUI::SetButtonChecked(m_pInvertButton, s.m_bInverted, true);
    m_pPasteButton->setEnabled(m_pOwner && m_pOwner->m_bClipboardValid);
    m_pShowMaskButton->setEnabled(s.m_bActive);
    GUI::SetButtonChecked(m_pShowMaskButton, s.m_bShowModifiedMask, true);
    m_pShowMaskButton->setIcon(Icon(s.m_bShowModifiedMask ? "CM_ShowMask" : "CM_ShowMask_disabled"));
    m_pSaveMaskButton->setEnabled(s.m_bActive);
    m_pSrcHeadline->setIcon(Icon(s.m_bShowSrcBaseCtrls ? "CM_SourceShowValues_on" : "CM_SourceShowValues_off"));
    m_pSrcControls->setVisible(s.m_bShowSrcBaseCtrls);

    SetHueSlider(m_pSrcControls->m_pHue, s.m_fSrcHue);
    SetFractionSlider(m_pSrcControls->m_pSat, s.m_fSrcSat);
    SetFractionSlider(m_pSrcControls->m_pVal, s.m_fSrcVal);
    m_pSrcControls->m_pHue->SetResetValueRelative(s.m_fSrcHueReset * kHueFactor);
    m_pSrcControls->m_pSat->SetResetValue(int(float(m_pSrcControls->m_pSat->GetSlider()->maximum()) * s.m_fSrcSatReset));
    m_pSrcControls->m_pVal->SetResetValue(int(float(m_pSrcControls->m_pVal->GetSlider()->maximum()) * s.m_fSrcValReset));
    m_pSoftness->SetRelativeValue(s.m_fSrcSoftness, true);

    // The destination headline copies the source: useful only while they differ.
    const bool bDiffer = HueFromSlider(m_pSrcControls->m_pHue) != HueFromSlider(m_pDstControls->m_pHue) ||
                         FractionFromSlider(m_pSrcControls->m_pSat) != FractionFromSlider(m_pDstControls->m_pSat) ||
                         FractionFromSlider(m_pSrcControls->m_pVal) != FractionFromSlider(m_pDstControls->m_pVal);
    m_pDstHeadline->setEnabled(bDiffer);
    SetHueSlider(m_pDstControls->m_pHue, s.m_fDstHue);
    SetFractionSlider(m_pDstControls->m_pSat, s.m_fDstSat);
    SetFractionSlider(m_pDstControls->m_pVal, s.m_fDstVal);
    m_pDstControls->m_pHue->SetResetValueRelative(s.m_fDstHueReset * kHueFactor);
    m_pDstControls->m_pSat->SetResetValue(int(float(m_pDstControls->m_pSat->GetSlider()->maximum()) * s.m_fDstSatReset));
    m_pDstControls->m_pVal->SetResetValue(int(float(m_pDstControls->m_pVal->GetSlider()->maximum()) * s.m_fDstValReset));
    m_pSatContrast->SetRelativeValue(s.m_fDstSatContrast, false);
    m_pValContrast->SetRelativeValue(s.m_fDstValContrast, false);
    m_pResetButton->setEnabled(!s.IsEqualColour(SLayerSettings()));
}

}  // namespace ColorModule
