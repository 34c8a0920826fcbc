#include "gui/selectivepainting/sepawindow.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QPushButton>
#include <QShortcut>
#include <QVBoxLayout>

#include <algorithm>
#include <iostream>

#include "gui/foundation/gui_buttongroup.h"
#include "gui/foundation/hdrmainwindowbase.h"
#include "gui/foundation/gui_paint.h"
#include "gui/foundation/helper.h"
#include "gui/selectivepainting/sepahost.h"
#include "gui/selectivepainting/sepaimage.h"
#include "gui/selectivepainting/sepamaskcontrols.h"
#include "gui/selectivepainting/sepaselector.h"
#include "gui/selectivepainting/sepawheel.h"

// --------------------------------------------------------- CSePa_SliderCapsule

void CSePa_SliderCapsule::SetItemEnabled(int iIndex, bool bEnabled)
{
    if (IsValidObjectIndex(iIndex)) m_vecObjects[iIndex]->SetEnabled(bEnabled);
}

bool CSePa_SliderCapsule::IsItemEnabled(int iIndex)
{
    return IsValidObjectIndex(iIndex) && m_vecObjects[iIndex]->GetSlider()->isEnabled();
}

// --------------------------------------------------- CSePa_MaskDisplayControls

CSePa_MaskDisplayControls::CSePa_MaskDisplayControls(QWidget* pParent) : GUI::CGlobalSectionFrame(pParent)
{
    auto* layout = new QHBoxLayout(this);
    m_pColor = new QComboBox(this);
    static const char* const names[kColorCount] = {
        QT_TRANSLATE_NOOP("CSePa_MaskDisplayControls", "Weiß"),  QT_TRANSLATE_NOOP("CSePa_MaskDisplayControls", "Rot"),
        QT_TRANSLATE_NOOP("CSePa_MaskDisplayControls", "Orange"), QT_TRANSLATE_NOOP("CSePa_MaskDisplayControls", "Gelb"),
        QT_TRANSLATE_NOOP("CSePa_MaskDisplayControls", "Grün"),  QT_TRANSLATE_NOOP("CSePa_MaskDisplayControls", "Cyan"),
        QT_TRANSLATE_NOOP("CSePa_MaskDisplayControls", "Blau"),  QT_TRANSLATE_NOOP("CSePa_MaskDisplayControls", "Violett")};
    for (int i = 0; i < kColorCount; ++i) {
        QPixmap swatch(12, 12);
        swatch.fill(OverlayColor(i));
        m_pColor->addItem(QIcon(swatch), tr(names[i]));
    }
    m_pColor->setCurrentIndex(m_iColorIndex);
    layout->addWidget(m_pColor);
    m_pMin = new QPushButton(QStringLiteral("0"), this);
    m_pMin->setToolTip(tr("Maske ausblenden"));
    layout->addWidget(m_pMin);
    m_pOpacity = new GUI::CSlider(this, tr("Maskendeckkraft"), QString(), QString());
    m_pOpacity->SetTracking(true);
    m_pOpacity->SetRelativeValue(m_fOpacity, true);
    layout->addWidget(m_pOpacity, 1);
    m_pMax = new QPushButton(QStringLiteral("1"), this);
    m_pMax->setToolTip(tr("Maske voll deckend"));
    layout->addWidget(m_pMax);
    // A lone digit is a stroke or two, in many fonts too thin at this size
    // to show its ink: bold, it reads.
    for (QPushButton* pDigit : {m_pMin, m_pMax}) {
        QFont font = pDigit->font();
        font.setBold(true);
        pDigit->setFont(font);
    }
    connect(m_pOpacity, &GUI::CSlider::SigValueChanged, this, &CSePa_MaskDisplayControls::OnMaskOpacity);
    connect(m_pMin, &QPushButton::clicked, this, &CSePa_MaskDisplayControls::OnOpacityOverwriteMin);
    connect(m_pMax, &QPushButton::clicked, this, &CSePa_MaskDisplayControls::OnOpacityOverwriteMax);
    connect(m_pColor, qOverload<int>(&QComboBox::activated), this, [this](int i) {
        m_iColorIndex = i;
        emit SigUpdate(0);
    });
}

QColor CSePa_MaskDisplayControls::OverlayColor(int iIndex)
{
    static const QColor colors[kColorCount] = {QColor(255, 255, 255), QColor(255, 32, 32),  QColor(255, 165, 32),
                                               QColor(224, 224, 32),  QColor(32, 192, 32),  QColor(48, 224, 224),
                                               QColor(64, 64, 255),   QColor(192, 32, 192)};
    if (iIndex < 0 || iIndex >= kColorCount) return QColor(Qt::white);
    return colors[iIndex];
}

QString CSePa_MaskDisplayControls::GrooveGradient() const
{
    const QColor c = GetOverlayColor();
    return QStringLiteral("stop:0 #3f3f3f, stop:1 #ColorEnd")
        .replace(QStringLiteral("ColorEnd"), HDRMainWindowBase::ColorToHex(c.red(), c.green(), c.blue(), 0.75f));
}

void CSePa_MaskDisplayControls::Update()
{
    m_pOpacity->SetRelativeValue(m_fOpacity, true);
    m_pOpacity->SetEnabled(!m_bOverwrite);
    m_pOpacity->SetGrooveGradient(GrooveGradient());
    if (m_pColor->currentIndex() != m_iColorIndex && m_iColorIndex < kColorCount) {
        const bool b = m_pColor->blockSignals(true);
        m_pColor->setCurrentIndex(m_iColorIndex);
        m_pColor->blockSignals(b);
    }
}

void CSePa_MaskDisplayControls::OnMaskOpacity()
{
    m_fOpacity = m_pOpacity->GetRelativeValue();
    emit SigUpdate(0);
}

void CSePa_MaskDisplayControls::OnOpacityOverwriteMin()
{
    std::cout << "CSePa_MaskDisplayControls::OnOpacityOverwriteMin(): " << std::endl;
    if (!m_bOverwrite || !Helper::FloatEqual(m_fOverwriteValue, 0.0f)) {
        m_bOverwrite = true;
        m_fOverwriteValue = 0.0f;
    } else {
        m_bOverwrite = false;
    }
    emit SigUpdate(0);
}

void CSePa_MaskDisplayControls::OnOpacityOverwriteMax()
{
    std::cout << "CSePa_MaskDisplayControls::OnOpacityOverwriteMax(): " << std::endl;
    if (!m_bOverwrite || !Helper::FloatEqual(m_fOverwriteValue, 1.0f)) {
        m_bOverwrite = true;
        m_fOverwriteValue = 1.0f;
    } else {
        m_bOverwrite = false;
    }
    emit SigUpdate(0);
}

// --------------------------------------------------------- CSePa_PaintControls

CSePa_PaintControls::CSePa_PaintControls(ISePa_Owner* pOwner, QWidget* pParent)
    : GUI::CGlobalSectionFrame(pParent), m_pOwner(pOwner)
{
    for (CSePa_PaintParam& p : m_Params) {
        p.Reset();
        p.m_iMinDiameter = 2;
        p.m_iMaxDiameter = 200;
    }
    m_Fallback.Reset();

    auto* layout = new QVBoxLayout(this);
    auto* editRow = new QGridLayout();
    static const char* const editTexts[kEditCount] = {
        QT_TRANSLATE_NOOP("CSePa_PaintControls", "Malen"),
        QT_TRANSLATE_NOOP("CSePa_PaintControls", "Malen bis"),
        QT_TRANSLATE_NOOP("CSePa_PaintControls", "Radieren"),
        QT_TRANSLATE_NOOP("CSePa_PaintControls", "Radieren bis"),
        QT_TRANSLATE_NOOP("CSePa_PaintControls", "Glätten"),
        QT_TRANSLATE_NOOP("CSePa_PaintControls", "Auswahl"),
        QT_TRANSLATE_NOOP("CSePa_PaintControls", "Füllen")};
    m_pEditGroup = new GUI::CButtonGroup(true, this);
    for (int i = 0; i < kEditCount; ++i) {
        auto* b = new QPushButton(tr(editTexts[i]), this);
        b->setObjectName(QStringLiteral("sepa_edit_%1").arg(i));
        b->setCheckable(true);
        m_apEdit[size_t(i)] = b;
        m_pEditGroup->AddButton(b, i);
        // Two a row: the German texts need the width of half the panel.
        editRow->addWidget(b, i / 2, i % 2);
    }
    layout->addLayout(editRow);

    // Option buttons: two brush shapes, three pick kinds.
    static const char* const brushTexts[2] = {QT_TRANSLATE_NOOP("CSePa_PaintControls", "Pinsel eckig"),
                                              QT_TRANSLATE_NOOP("CSePa_PaintControls", "Pinsel rund")};
    static const char* const pickTexts[3] = {QT_TRANSLATE_NOOP("CSePa_PaintControls", "Farbe"),
                                             QT_TRANSLATE_NOOP("CSePa_PaintControls", "Helligkeit"),
                                             QT_TRANSLATE_NOOP("CSePa_PaintControls", "Details")};
    m_pBrushGroup = new GUI::CButtonGroup(false, this);
    m_pPickGroup = new GUI::CButtonGroup(false, this);
    auto* optionRow = new QGridLayout();
    for (int i = 0; i < 3; ++i) {
        auto* capsule = new GUI::CPushButtonHideCapsule(this);
        m_apOptionCapsules[size_t(i)] = capsule;
        m_aiBrushItem[size_t(i)] = -1;
        if (i < 2) {
            auto* b = new QPushButton(tr(brushTexts[i]));
            b->setCheckable(true);
            m_apBrushOptions[size_t(i)] = b;
            m_aiBrushItem[size_t(i)] = capsule->AddObject(b);
            m_pBrushGroup->AddButton(b, i);
        }
        auto* p = new QPushButton(tr(pickTexts[i]));
        p->setCheckable(true);
        m_apPickOptions[size_t(i)] = p;
        m_aiPickItem[size_t(i)] = capsule->AddObject(p);
        m_pPickGroup->AddButton(p, i);
        optionRow->addWidget(capsule, i / 2, i % 2);
    }
    layout->addLayout(optionRow);

    static const char* const sliderTexts[eCAPSULE_COUNT] = {
        QT_TRANSLATE_NOOP("CSePa_PaintControls", "Pinselgröße"),
        QT_TRANSLATE_NOOP("CSePa_PaintControls", "Deckkraft"),
        QT_TRANSLATE_NOOP("CSePa_PaintControls", "Kantenerkennung"),
        QT_TRANSLATE_NOOP("CSePa_PaintControls", "Weichheit")};
    for (int i = 0; i < eCAPSULE_COUNT; ++i) {
        auto* capsule = new CSePa_SliderCapsule(this);
        auto* s = new GUI::CSlider(nullptr, tr(sliderTexts[i]), QString(), QString());
        s->SetTracking(false);
        capsule->AddObject(s);
        m_apSliderCapsules[size_t(i)] = capsule;
        layout->addWidget(capsule);
    }
    auto* tolerance = new GUI::CSlider(nullptr, tr("Toleranz"), QString(), QString());
    tolerance->SetTracking(false);
    m_apSliderCapsules[eSIZE_TOLERANCE]->AddObject(tolerance);

    m_pStop = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    m_pStop->setContext(Qt::WindowShortcut);
    m_pStop->setEnabled(false);

    connect(m_pEditGroup, &GUI::CButtonGroup::SigButtonPressed, this, &CSePa_PaintControls::OnEdit);
    connect(m_pBrushGroup, &GUI::CButtonGroup::SigButtonPressed, this, &CSePa_PaintControls::OnBrushMode);
    connect(m_pPickGroup, &GUI::CButtonGroup::SigButtonPressed, this, &CSePa_PaintControls::OnPickMode);
    connect(m_pStop, &QShortcut::activated, this, &CSePa_PaintControls::OnStopPainting);
    connect(GetSlider(eSIZE_TOLERANCE, 0), &GUI::CSlider::SigValueChanged, this, &CSePa_PaintControls::OnBrushSize);
    connect(GetSlider(eSIZE_TOLERANCE, 1), &GUI::CSlider::SigValueChanged, this, &CSePa_PaintControls::OnTolerance);
    connect(GetSlider(eOPACITY, 0), &GUI::CSlider::SigValueChanged, this, &CSePa_PaintControls::OnOpacity);
    connect(GetSlider(eEDGE, 0), &GUI::CSlider::SigValueChanged, this, &CSePa_PaintControls::OnEdgeDetect);
    connect(GetSlider(eSOFTNESS, 0), &GUI::CSlider::SigValueChanged, this, &CSePa_PaintControls::OnSoftness);
}

QPushButton* CSePa_PaintControls::GetOptionButton(int iPage, int i) const
{
    if (i < 0 || i > 2) return nullptr;
    return iPage == 0 ? m_apBrushOptions[size_t(i)] : m_apPickOptions[size_t(i)];
}

GUI::CSlider* CSePa_PaintControls::GetSlider(int iCapsule, int iItem) const
{
    if (iCapsule < 0 || iCapsule >= eCAPSULE_COUNT) return nullptr;
    return m_apSliderCapsules[size_t(iCapsule)]->GetObject(iItem);
}

float CSePa_PaintControls::SliderValue(int iCapsule, int iItem) const
{
    // No slider to read: the value stays at the lower end.
    const GUI::CSlider* s = GetSlider(iCapsule, iItem);
    return s ? std::clamp(s->GetRelativeValue(), 0.0f, 1.0f) : 0.0f;
}

CSePa_PaintParam& CSePa_PaintControls::GetParam(const CSePa_MaskDescription& desc)
{
    if (!desc.IsValid()) {
        m_Fallback.Reset();
        return m_Fallback;
    }
    const int type = int(desc.m_uiType);
    const int slot = CSePa_MaskDescription::FirstSlot(type) + CSePa_MaskDescription::IdToIndex(type, int(desc.m_uiSubType));
    if (slot < 0 || slot >= CSePa_MaskDescription::kMaskCount) {
        m_Fallback.Reset();
        return m_Fallback;
    }
    return m_Params[size_t(slot)];
}

int CSePa_PaintControls::ModeOfButton(int iId)
{
    if (iId >= 0 && iId <= 4) return iId + 1;
    if (iId == 5) return CSePa_Painter::ePICK;
    if (iId == 6) return CSePa_Painter::eFILL;
    return CSePa_Painter::eNONE;
}

quint32 CSePa_PaintControls::FlagsOfButton(int iId)
{
    if (iId >= 0 && iId <= 4) return 4u;
    if (iId == 5) return 8u;
    return 0u;
}

void CSePa_PaintControls::OnEdit(int iId)
{
    std::cout << "CSePa_PaintControls::OnEdit() -> Button id: " << iId << std::endl;
    m_bEditing = false;
    const int mode = ModeOfButton(iId);
    if (CSePa_Painter* p = m_pOwner->GetPainter()) p->SetActive(mode, -1);
    m_pStop->setEnabled(mode != 0);
    emit SigUpdate(FlagsOfButton(iId));
}

void CSePa_PaintControls::OnStopPainting()
{
    std::cout << "CSePa_PaintControls::OnStopPainting()" << std::endl;
    m_bEditing = false;
    m_pStop->setEnabled(false);
    m_pEditGroup->SetCheckedId(-1, false);
}

void CSePa_PaintControls::OnRestoreEditFocus()
{
    std::cout << "CSePa_PaintControls::OnRestoreEditFocus()" << std::endl;
    for (QPushButton* b : m_apEdit)
        if (b->isChecked()) {
            b->setFocus(Qt::OtherFocusReason);
            return;
        }
}

void CSePa_PaintControls::OnBrushMode(int iId)
{
    std::cout << "CSePa_PaintControls::OnBrushMode()" << std::endl;
    CSePa_MaskContainer* c = m_pOwner->GetMaskContainer();
    GetParam(c ? c->GetSelected() : CSePa_MaskDescription()).m_Current.m_bBrushMode = iId == 1;
    emit SigUpdate(4);
}

void CSePa_PaintControls::OnPickMode(int iId)
{
    std::cout << "CSePa_PaintControls::OnPickMode()" << std::endl;
    if (iId < 0 || iId > 2) return;
    CSePa_MaskContainer* c = m_pOwner->GetMaskContainer();
    GetParam(c ? c->GetSelected() : CSePa_MaskDescription()).m_Current.m_iPickMode = iId + 1;
    emit SigUpdate(0);
}

void CSePa_PaintControls::OnBrushSize()
{
    std::cout << "CSePa_PaintControls::OnBrushSize()" << std::endl;
    CSePa_MaskContainer* c = m_pOwner->GetMaskContainer();
    GetParam(c ? c->GetSelected() : CSePa_MaskDescription()).SetBrushSizeRel(SliderValue(eSIZE_TOLERANCE, 0));
    emit SigUpdate(36);
}

void CSePa_PaintControls::OnTolerance()
{
    std::cout << "CSePa_PaintControls::OnTolerance()" << std::endl;
    CSePa_MaskContainer* c = m_pOwner->GetMaskContainer();
    GetParam(c ? c->GetSelected() : CSePa_MaskDescription()).m_Current.m_fTolerance = SliderValue(eSIZE_TOLERANCE, 1);
    emit SigUpdate(44);
}

void CSePa_PaintControls::OnOpacity()
{
    std::cout << "CSePa_PaintControls::OnOpacity()" << std::endl;
    CSePa_MaskContainer* c = m_pOwner->GetMaskContainer();
    GetParam(c ? c->GetSelected() : CSePa_MaskDescription()).m_Current.m_fOpacity = SliderValue(eOPACITY, 0);
    emit SigUpdate(36);
}

void CSePa_PaintControls::OnEdgeDetect()
{
    std::cout << "CSePa_PaintControls::OnEdgeDetect()" << std::endl;
    CSePa_MaskContainer* c = m_pOwner->GetMaskContainer();
    GetParam(c ? c->GetSelected() : CSePa_MaskDescription()).m_Current.m_fEdge = SliderValue(eEDGE, 0);
    emit SigUpdate(36);
}

void CSePa_PaintControls::OnSoftness()
{
    std::cout << "CSePa_PaintControls::OnSoftness()" << std::endl;
    CSePa_MaskContainer* c = m_pOwner->GetMaskContainer();
    GetParam(c ? c->GetSelected() : CSePa_MaskDescription()).m_Current.m_fSoftness = SliderValue(eSOFTNESS, 0);
    emit SigUpdate(36);
}

void CSePa_PaintControls::UpdateFromParam()
{
    CSePa_MaskContainer* c = m_pOwner->GetMaskContainer();
    const CSePa_PaintParam& p = GetParam(c ? c->GetSelected() : CSePa_MaskDescription());
    auto set = [](GUI::CSlider* s, float current, float reset) {
        if (!s) return;
        s->SetRelativeValue(current, true);
        s->SetResetValueRelative(reset);
    };
    set(GetSlider(eSIZE_TOLERANCE, 0), p.m_Current.m_fBrushSize, p.m_Default.m_fBrushSize);
    set(GetSlider(eSIZE_TOLERANCE, 1), p.m_Current.m_fTolerance, p.m_Default.m_fTolerance);
    set(GetSlider(eOPACITY, 0), p.m_Current.m_fOpacity, p.m_Default.m_fOpacity);
    set(GetSlider(eEDGE, 0), p.m_Current.m_fEdge, p.m_Default.m_fEdge);
    set(GetSlider(eSOFTNESS, 0), p.m_Current.m_fSoftness, p.m_Default.m_fSoftness);
    m_pBrushGroup->CheckIndex(p.m_Current.m_bBrushMode ? 1 : 0);
    m_pPickGroup->CheckIndex(p.m_Current.m_iPickMode - 1);
    UpdateEnabled();
}

void CSePa_PaintControls::UpdateEnabled()
{
    const int page = m_pOwner->GetCentralPage();
    CSePa_Painter* painter = m_pOwner->GetPainter();
    const int mode = painter ? painter->GetMode() : 0;
    const bool brush = page == 0 && CSePa_Painter::IsBrushMode(mode);
    const bool pick = page == 0 && mode == CSePa_Painter::ePICK;
    const bool fill = page == 0 && mode == CSePa_Painter::eFILL;
    CSePa_MaskContainer* c = m_pOwner->GetMaskContainer();
    m_pEditGroup->SetEnabled(!m_bEditing && page == 0 && c && c->IsSelectedValid());
    for (int i = 0; i < 3; ++i)
        m_apOptionCapsules[size_t(i)]->SetCurrentItem(brush ? m_aiBrushItem[size_t(i)]
                                                            : (pick ? m_aiPickItem[size_t(i)] : -1));
    m_apSliderCapsules[eSIZE_TOLERANCE]->SetCurrentItem(brush ? 0 : (pick ? 1 : -1));
    m_apSliderCapsules[eOPACITY]->SetCurrentItem(brush || fill ? 0 : -1);
    m_apSliderCapsules[eEDGE]->SetCurrentItem(brush ? 0 : -1);
    m_apSliderCapsules[eSOFTNESS]->SetCurrentItem(brush ? 0 : -1);
}

// ------------------------------------------------------- CSePa_CentralControls

CSePa_CentralControls::CSePa_CentralControls(ISePa_Owner* pOwner, ISePa_Host* pHost, QWidget* pParent)
    : GUI::CLocalSectionFrame(pParent)
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    m_pStack = new QStackedWidget(this);
    m_pImage = new CSePa_Image(pOwner, m_pStack);
    m_pSelector = new CSePa_Selector(pHost, m_pStack);
    m_pWheel = new CSePa_ColorWheel(m_pStack);
    m_pStack->addWidget(m_pImage);
    m_pStack->addWidget(m_pSelector);
    m_pStack->addWidget(m_pWheel);
    layout->addWidget(m_pStack);
    m_pClose = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    m_pClose->setContext(Qt::WindowShortcut);
    m_pClose->setEnabled(false);
    connect(m_pClose, &QShortcut::activated, this, &CSePa_CentralControls::OnCloseCentralControls);
    connect(m_pSelector, &CSePa_Selector::SigClose, this, &CSePa_CentralControls::OnCloseCentralControls);
    connect(m_pWheel, &CSePa_ColorWheel::SigClose, this, &CSePa_CentralControls::OnCloseCentralControls);
    connect(this, &CSePa_CentralControls::SigZoomMin, m_pImage, &CSePa_Image::OnZoomMin);
}

void CSePa_CentralControls::OnOpenSelector(int iSlot)
{
    m_pSelector->SetSelectedSlot(iSlot);
    m_pSelector->Update();
    m_pClose->setEnabled(true);
    m_pStack->setCurrentIndex(1);
    emit SigStopPainting();
    emit SigUpdate(0);
}

void CSePa_CentralControls::OnOpenColorWheel(int iIndex, QColor color)
{
    m_pWheel->SetIndex(iIndex);
    m_pWheel->SetColor(color);
    m_pClose->setEnabled(true);
    m_pStack->setCurrentIndex(2);
    emit SigStopPainting();
    emit SigUpdate(0);
}

void CSePa_CentralControls::OnCloseCentralControls()
{
    m_pClose->setEnabled(false);
    m_pStack->setCurrentIndex(0);
    emit SigUpdate(0);
}

void CSePa_CentralControls::OnResetSelector()
{
    std::cout << "CSePa_CentralControls::OnResetSelector()" << std::endl;
    m_pSelector->CloseAllMenus();
}

// ---------------------------------------------------------- CSelectivePainter

CSelectivePainter::CSelectivePainter(ISePa_Host* pHost, QWidget* pParent)
    : GUI::CDialog(pParent), m_pHost(pHost), m_Container(this), m_Painter(this)
{
    setWindowTitle(tr("Selektives Malen"));
    m_Container.SetUndoEnabled(true);
    auto* main = new QHBoxLayout(this);

    m_pCentral = new CSePa_CentralControls(this, pHost, this);
    m_pMaskControls = new CSePa_MaskControls(this, pHost, this);
    m_pMaskControls->setMinimumWidth(GUI::ScaleToScreen(300));

    auto* left = new QVBoxLayout();
    m_pMainControls = new CSePa_MainControls(this, m_pCentral->GetImage(), this);
    m_pMainControls->setFixedWidth(GUI::ScaleToScreen(240));
    m_pPaintControls = new CSePa_PaintControls(this, this);
    m_pPaintControls->setFixedWidth(GUI::ScaleToScreen(240));
    left->addWidget(m_pMainControls);
    left->addWidget(m_pPaintControls);
    left->addStretch(1);
    main->addLayout(left);

    auto* centre = new QVBoxLayout();
    centre->addWidget(m_pCentral, 1);
    m_pDisplayControls = new CSePa_MaskDisplayControls(this);
    centre->addWidget(m_pDisplayControls);
    m_pPageControls = new GUI::CGlobalSectionFrame(this);
    auto* pageRow = new QHBoxLayout(m_pPageControls);
    m_pShowSource = new QCheckBox(tr("Original zeigen"), m_pPageControls);
    pageRow->addWidget(m_pShowSource);
    pageRow->addStretch(1);
    auto* close = new QPushButton(tr("Schließen"), m_pPageControls);
    pageRow->addWidget(close);
    centre->addWidget(m_pPageControls);
    main->addLayout(centre, 1);
    main->addWidget(m_pMaskControls);

    // Every part reports through SigUpdate; the window refreshes from the model.
    connect(&m_Container, &CSePa_MaskContainer::SigUpdate, this, &CSelectivePainter::OnUpdate);
    connect(&m_Painter, &CSePa_Painter::SigUpdate, this, &CSelectivePainter::OnUpdate);
    connect(m_pCentral->GetImage(), &CSePa_Image::SigUpdate, this, &CSelectivePainter::OnUpdate);
    connect(m_pMainControls, &CSePa_MainControls::SigUpdate, this, &CSelectivePainter::OnUpdate);
    connect(m_pMainControls->GetRadar(), &CSePa_Radar::SigUpdate, this, &CSelectivePainter::OnUpdate);
    connect(m_pDisplayControls, &CSePa_MaskDisplayControls::SigUpdate, this, &CSelectivePainter::OnUpdate);
    connect(m_pPaintControls, &CSePa_PaintControls::SigUpdate, this, &CSelectivePainter::OnUpdate);
    connect(m_pMaskControls, &CSePa_MaskControls::SigUpdate, this, &CSelectivePainter::OnUpdate);
    connect(m_pCentral, &CSePa_CentralControls::SigUpdate, this, &CSelectivePainter::OnUpdate);

    connect(m_pMaskControls, &CSePa_MaskControls::SigSelected, &m_Container, &CSePa_MaskContainer::OnSelectMask);
    connect(m_pMaskControls, &CSePa_MaskControls::SigSelectTexture, m_pCentral, &CSePa_CentralControls::OnOpenSelector);
    connect(m_pMaskControls, &CSePa_MaskControls::SigOpenColorWheel, m_pCentral,
            &CSePa_CentralControls::OnOpenColorWheel);
    connect(m_pCentral->GetSelector(), &CSePa_Selector::SigTextureSelect, m_pMaskControls,
            &CSePa_MaskControls::TXT_OnSelect);
    connect(m_pMaskControls, &CSePa_MaskControls::SigStopPainting, m_pPaintControls,
            &CSePa_PaintControls::OnStopPainting);
    connect(m_pCentral, &CSePa_CentralControls::SigStopPainting, m_pPaintControls,
            &CSePa_PaintControls::OnStopPainting);
    connect(&m_Painter, &CSePa_Painter::SigStopPainting, m_pPaintControls, &CSePa_PaintControls::OnStopPainting);
    connect(&m_Painter, &CSePa_Painter::SigRestoreEditFocus, m_pPaintControls,
            &CSePa_PaintControls::OnRestoreEditFocus);
    connect(m_pCentral->GetImage(), &CSePa_Image::SigImageEntered, m_pMaskControls,
            &CSePa_MaskControls::OnImageEntered);
    connect(this, &CSelectivePainter::SigResetSelector, m_pCentral, &CSePa_CentralControls::OnResetSelector);
    connect(m_pShowSource, &QCheckBox::toggled, this, [this](bool b) {
        m_pCentral->GetImage()->SetShowSource(b);
        OnUpdate(1);
    });
    connect(close, &QPushButton::clicked, this, &CSelectivePainter::OnClose);
}

CSelectivePainter::~CSelectivePainter()
{
    // The panels use the model members; they go before the members do.
    qDeleteAll(findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly));
    m_pCentral = nullptr;
    m_pMainControls = nullptr;
    m_pDisplayControls = nullptr;
    m_pPaintControls = nullptr;
    m_pMaskControls = nullptr;
    m_pPageControls = nullptr;
}

quint16* CSelectivePainter::GetPostProcessedImage(int* pWidth, int* pHeight)
{
    if (!m_pHost) {
        *pWidth = *pHeight = 0;
        return nullptr;
    }
    return m_pHost->GetPostProcessedImage(pWidth, pHeight);
}

quint16* CSelectivePainter::GetHDRImage(int* pWidth, int* pHeight)
{
    if (!m_pHost) {
        *pWidth = *pHeight = 0;
        return nullptr;
    }
    return m_pHost->GetHDRImage(pWidth, pHeight);
}

QString CSelectivePainter::GetOpenImageFileName() { return m_pHost ? m_pHost->GetOpenImageFileName() : QString(); }

int CSelectivePainter::LoadImageIntoMask(QString strPath, int iWidth, int iHeight, quint16* pMask)
{
    return m_pHost ? m_pHost->LoadImageIntoMask(strPath, iWidth, iHeight, pMask) : -2;
}

void CSelectivePainter::LoadGradientTexture(int iIndex, quint16* pMask, int iWidth, int iHeight, int iMode)
{
    if (m_pHost) m_pHost->LoadGradientTexture(iIndex, pMask, iWidth, iHeight, iMode);
}

void CSelectivePainter::SaveMaskImage(int iWidth, int iHeight, const quint16* pMask)
{
    if (m_pHost) m_pHost->SaveMaskImage(iWidth, iHeight, pMask);
}

CSePa_PaintParam& CSelectivePainter::GetPaintParam(const CSePa_MaskDescription& desc)
{
    if (!m_pPaintControls) {
        static CSePa_PaintParam s_Fallback;
        s_Fallback.Reset();
        return s_Fallback;
    }
    return m_pPaintControls->GetParam(desc);
}

QColor CSelectivePainter::GetOverlayColor()
{
    return m_pDisplayControls ? m_pDisplayControls->GetOverlayColor() : QColor(Qt::white);
}

int CSelectivePainter::GetOrderedSlot(int iType, int iPosition)
{
    return m_pMaskControls ? m_pMaskControls->GetOrderedSlot(iType, iPosition) : iPosition;
}

int CSelectivePainter::GetCentralPage() { return m_pCentral ? m_pCentral->GetPage() : 0; }

float CSelectivePainter::GetOverlayOpacity()
{
    return m_pDisplayControls ? m_pDisplayControls->GetShownOpacity() : 0.6f;
}

bool CSelectivePainter::Open()
{
    const bool ok = m_Painter.Start();
    m_pCentral->OnCloseCentralControls();
    emit SigResetSelector();
    if (ok) {
        m_pMaskControls->OnTypeSelected(m_pMaskControls->GetTypeIndex(), true);
        m_Painter.CalcResult(SBrushArea());
    }
    OnUpdate(1 | 2 | 16);
    return ok;
}

void CSelectivePainter::showEvent(QShowEvent* pEvent)
{
    GUI::CDialog::showEvent(pEvent);
    Open();
}

void CSelectivePainter::OnUpdate(quint32 uiFlags)
{
    if (!m_pMaskControls || !m_pPageControls) return;
    m_pCentral->GetImage()->Update(uiFlags);
    m_pMainControls->Update(uiFlags);
    m_pDisplayControls->Update();
    m_pPaintControls->UpdateFromParam();
    m_pMaskControls->Update(uiFlags);
    CSePa_Painter* p = GetPainter();
    m_pPageControls->setEnabled(p->GetMode() != CSePa_Painter::ePIPETTE && GetCentralPage() == 0);
}

void CSelectivePainter::OnClose()
{
    m_pPaintControls->OnStopPainting();
    accept();
}

void CSelectivePainter::reject()
{
    m_pPaintControls->OnStopPainting();
    GUI::CDialog::reject();
}
