#include "gui/selectivepainting/sepamaskcontrols.h"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QScrollBar>
#include <QVBoxLayout>

#include <iostream>

#include "engine/mp_types.h"
#include "gui/foundation/dialog.h"
#include "gui/foundation/gui_combobox.h"
#include "gui/foundation/gui_slider.h"
#include "gui/foundation/icontheme.h"
#include "gui/selectivepainting/sepacontainer.h"
#include "gui/selectivepainting/sepahost.h"
#include "gui/selectivepainting/sepaowner.h"
#include "gui/selectivepainting/sepapainter.h"
#include "gui/selectivepainting/sepaselector.h"
#include "gui/selectivepainting/sepawheel.h"

namespace {

const CSePa_MaskParam::EFloat kComFields[CSePa_MaskControls::kComSliderCount] = {
    CSePa_MaskParam::eZOOM,          CSePa_MaskParam::eSCROLL_H,    CSePa_MaskParam::eSCROLL_V,
    CSePa_MaskParam::eCOM_LUMINANCE, CSePa_MaskParam::eCOM_CONTRAST, CSePa_MaskParam::eSATURATION,
    CSePa_MaskParam::eASPECT};
const CSePa_MaskParam::EFloat kTxtFields[CSePa_MaskControls::kTxtSliderCount] = {
    CSePa_MaskParam::eSCALE,         CSePa_MaskParam::eSCALE_H,         CSePa_MaskParam::eSCALE_V,
    CSePa_MaskParam::eOFFSET_H,      CSePa_MaskParam::eOFFSET_V,        CSePa_MaskParam::eSPECULARITY,
    CSePa_MaskParam::eTXT_LUMINANCE, CSePa_MaskParam::eTXT_CONTRAST,    CSePa_MaskParam::eGAMMA_R,
    CSePa_MaskParam::eGAMMA_G,       CSePa_MaskParam::eGAMMA_B,         CSePa_MaskParam::eIMAGE_STRUCTURE,
    CSePa_MaskParam::eDISTORT_H,     CSePa_MaskParam::eDISTORT_V,       CSePa_MaskParam::eCOLOR_SOURCE};
const char* const kComTitles[CSePa_MaskControls::kComSliderCount] = {
    QT_TRANSLATE_NOOP("CSePa_MaskControls", "Zoom"),       QT_TRANSLATE_NOOP("CSePa_MaskControls", "Horizontal"),
    QT_TRANSLATE_NOOP("CSePa_MaskControls", "Vertikal"),   QT_TRANSLATE_NOOP("CSePa_MaskControls", "Helligkeit"),
    QT_TRANSLATE_NOOP("CSePa_MaskControls", "Kontrast"),   QT_TRANSLATE_NOOP("CSePa_MaskControls", "Sättigung"),
    QT_TRANSLATE_NOOP("CSePa_MaskControls", "Seitenverhältnis")};
const char* const kTxtTitles[CSePa_MaskControls::kTxtSliderCount] = {
    QT_TRANSLATE_NOOP("CSePa_MaskControls", "Skalierung"),
    QT_TRANSLATE_NOOP("CSePa_MaskControls", "Skalierung horizontal"),
    QT_TRANSLATE_NOOP("CSePa_MaskControls", "Skalierung vertikal"),
    QT_TRANSLATE_NOOP("CSePa_MaskControls", "Versatz horizontal"),
    QT_TRANSLATE_NOOP("CSePa_MaskControls", "Versatz vertikal"),
    QT_TRANSLATE_NOOP("CSePa_MaskControls", "Glanz"),
    QT_TRANSLATE_NOOP("CSePa_MaskControls", "Helligkeit"),
    QT_TRANSLATE_NOOP("CSePa_MaskControls", "Kontrast"),
    QT_TRANSLATE_NOOP("CSePa_MaskControls", "Gamma Rot"),
    QT_TRANSLATE_NOOP("CSePa_MaskControls", "Gamma Grün"),
    QT_TRANSLATE_NOOP("CSePa_MaskControls", "Gamma Blau"),
    QT_TRANSLATE_NOOP("CSePa_MaskControls", "Bildstruktur"),
    QT_TRANSLATE_NOOP("CSePa_MaskControls", "Verzerrung horizontal"),
    QT_TRANSLATE_NOOP("CSePa_MaskControls", "Verzerrung vertikal"),
    QT_TRANSLATE_NOOP("CSePa_MaskControls", "Farbquelle")};
const char* const kTypeNames[CSePa_MaskControls::kTypeCount] = {
    QT_TRANSLATE_NOOP("CSePa_MaskControls", "Effekte"),   QT_TRANSLATE_NOOP("CSePa_MaskControls", "Bildmontage"),
    QT_TRANSLATE_NOOP("CSePa_MaskControls", "Texturen"),  QT_TRANSLATE_NOOP("CSePa_MaskControls", "3D"),
    QT_TRANSLATE_NOOP("CSePa_MaskControls", "Farbfilter"), QT_TRANSLATE_NOOP("CSePa_MaskControls", "Einfärben")};
// The effect of each slot of type 0, by the driver's effect id.
const char* const kEffectNames[15] = {
    QT_TRANSLATE_NOOP("CSePa_MaskControls", "Original"),
    QT_TRANSLATE_NOOP("CSePa_MaskControls", "Abdunkeln"),
    QT_TRANSLATE_NOOP("CSePa_MaskControls", "Aufhellen"),
    QT_TRANSLATE_NOOP("CSePa_MaskControls", "Farbintensität erhöhen"),
    QT_TRANSLATE_NOOP("CSePa_MaskControls", "Farbintensität verringern"),
    QT_TRANSLATE_NOOP("CSePa_MaskControls", "Farbverschiebung"),
    QT_TRANSLATE_NOOP("CSePa_MaskControls", "Schärfen"),
    QT_TRANSLATE_NOOP("CSePa_MaskControls", "Weichzeichnen"),
    QT_TRANSLATE_NOOP("CSePa_MaskControls", "Details verstärken"),
    QT_TRANSLATE_NOOP("CSePa_MaskControls", "Details verringern"),
    QT_TRANSLATE_NOOP("CSePa_MaskControls", "Kontrast erhöhen"),
    QT_TRANSLATE_NOOP("CSePa_MaskControls", "Kontrast verringern"),
    QT_TRANSLATE_NOOP("CSePa_MaskControls", "Rote Augen"),
    QT_TRANSLATE_NOOP("CSePa_MaskControls", "Haut glätten"),
    QT_TRANSLATE_NOOP("CSePa_MaskControls", "Effektmischung")};
const char* const kSlotNames[CSePa_MaskControls::kTypeCount] = {
    "", QT_TRANSLATE_NOOP("CSePa_MaskControls", "Bild %1"), QT_TRANSLATE_NOOP("CSePa_MaskControls", "Textur %1"),
    QT_TRANSLATE_NOOP("CSePa_MaskControls", "3D %1"), QT_TRANSLATE_NOOP("CSePa_MaskControls", "Farbfilter %1"),
    QT_TRANSLATE_NOOP("CSePa_MaskControls", "Einfärben %1")};

bool IsValidType(int i) { return i >= 0 && i < CSePa_MaskControls::kTypeCount; }

void SetSlider(GUI::CSlider* s, float t) { s->SetRelativeValue(t, true); }

}  // namespace

// ------------------------------------------------------------ CSePa_ScrollArea

CSePa_ScrollArea::CSePa_ScrollArea(QWidget* pParent) : GUI::CScrollArea(pParent, false)
{
    connect(verticalScrollBar(), &QScrollBar::rangeChanged, this, &CSePa_ScrollArea::VerticalRangeChanged);
}

void CSePa_ScrollArea::SetColumnEnabled(bool bEnabled)
{
    if (bEnabled == isEnabled()) return;
    std::cout << "CSePa_ScrollArea::setEnabled(): " << (bEnabled ? 1 : 0) << std::endl;
    if (!bEnabled) m_iStoredPosition = verticalScrollBar()->value();
    setEnabled(bEnabled);
    RestoreVisibleRegion();
}

void CSePa_ScrollArea::RestoreVisibleRegion()
{
    std::cout << "CSePa_ScrollArea::RestoreVisibleRegion()" << std::endl;
    QScrollBar* bar = verticalScrollBar();
    if (m_iStoredPosition < 0 || m_iStoredPosition < bar->minimum() || m_iStoredPosition > bar->maximum() ||
        m_iStoredPosition == bar->value())
        return;
    bar->setValue(m_iStoredPosition);
    std::cout << "CSePa_ScrollArea::RestoreVisibleRegion() -> Vertical scroll position restored." << std::endl;
}

void CSePa_ScrollArea::VerticalRangeChanged(int, int)
{
    std::cout << "CSePa_ScrollArea::VerticalRangeChanged()" << std::endl;
    m_iStoredPosition = -1;
}

// ------------------------------------------------------- CSePa_TypeControlStack

void CSePa_TypeControlStack::ShowPage(int iPage)
{
    if (iPage == currentIndex() || iPage < 0 || iPage >= count()) return;
    for (int i = 0; i < count(); ++i) {
        QSizePolicy::Policy p = i == iPage ? QSizePolicy::Preferred : QSizePolicy::Ignored;
        widget(i)->setSizePolicy(p, p);
    }
    setCurrentIndex(iPage);
    adjustSize();
}

void CSePa_TypeControlStack::enterEvent(QEnterEvent* pEvent)
{
    QStackedWidget::enterEvent(pEvent);
    emit SigEnter();
}

void CSePa_TypeControlStack::leaveEvent(QEvent* pEvent)
{
    QStackedWidget::leaveEvent(pEvent);
    emit SigLeave();
}

// ---------------------------------------------------------- CSePa_MaskControls

CSePa_MaskControls::CSePa_MaskControls(ISePa_Owner* pOwner, ISePa_Host* pHost, QWidget* pParent)
    : CSePa_ScrollArea(pParent), m_pOwner(pOwner), m_pHost(pHost)
{
    // Display order starts as the slot order; the names are translation keys.
    for (int t = 0; t < kTypeCount; ++t) {
        const int n = CSePa_MaskDescription::SubTypeCount(t);
        for (int i = 0; i < n; ++i) {
            m_Order[size_t(t)].push_back(i);
            m_Names[size_t(t)].push_back(t == 0 ? tr(kEffectNames[i]) : tr(kSlotNames[t]).arg(i + 1));
        }
    }
    m_IconInactive = GUI::ThemeIcon(QStringLiteral("SP_MaskInActive"));
    m_IconActive = GUI::ThemeIcon(QStringLiteral("SP_MaskActive"));
    BuildWidgets();
}

void CSePa_MaskControls::BuildWidgets()
{
    setWidgetResizable(true);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    auto* content = new QWidget();
    auto* layout = new QVBoxLayout(content);

    m_pTypeSelector = new QComboBox(content);
    for (const char* name : kTypeNames) m_pTypeSelector->addItem(tr(name));
    layout->addWidget(m_pTypeSelector);
    m_pSubTypeSelector = new GUI::CComboBox(content, false);
    layout->addWidget(m_pSubTypeSelector);
    m_pSubTypeSelector->view()->viewport()->installEventFilter(this);

    static const char* const texts[eCOMMAND_COUNT] = {
        QT_TRANSLATE_NOOP("CSePa_MaskControls", "Aktiv"),
        QT_TRANSLATE_NOOP("CSePa_MaskControls", "Entfernen"),
        QT_TRANSLATE_NOOP("CSePa_MaskControls", "Rückgängig"),
        QT_TRANSLATE_NOOP("CSePa_MaskControls", "Wiederholen"),
        QT_TRANSLATE_NOOP("CSePa_MaskControls", "Invertieren"),
        QT_TRANSLATE_NOOP("CSePa_MaskControls", "Leeren"),
        QT_TRANSLATE_NOOP("CSePa_MaskControls", "Kopieren"),
        QT_TRANSLATE_NOOP("CSePa_MaskControls", "Einfügen"),
        QT_TRANSLATE_NOOP("CSePa_MaskControls", "Addieren"),
        QT_TRANSLATE_NOOP("CSePa_MaskControls", "Subtrahieren"),
        QT_TRANSLATE_NOOP("CSePa_MaskControls", "Schnittmenge"),
        QT_TRANSLATE_NOOP("CSePa_MaskControls", "Verlauf"),
        QT_TRANSLATE_NOOP("CSePa_MaskControls", "Speichern"),
        QT_TRANSLATE_NOOP("CSePa_MaskControls", "Laden")};
    auto* grid = new QGridLayout();
    for (int i = 0; i < eCOMMAND_COUNT; ++i) {
        auto* b = new QPushButton(tr(texts[i]), content);
        b->setObjectName(QStringLiteral("sepa_command_%1").arg(i));
        m_apCommands[size_t(i)] = b;
        grid->addWidget(b, i / 2, i % 2);
    }
    m_apCommands[eACTIVATE]->setCheckable(true);
    layout->addLayout(grid);
    m_pIntensity = new GUI::CSlider(content, tr("Intensität"), QStringLiteral("0"), QStringLiteral("100"));
    layout->addWidget(m_pIntensity);

    m_pPages = new CSePa_TypeControlStack(content);
    m_pPages->addWidget(new QWidget());  // page 0: the type is off
    for (int t = 0; t < kTypeCount; ++t) {
        if (t == 1)
            m_pPages->addWidget(BuildCompositePage());
        else if (t == 2)
            m_pPages->addWidget(BuildTexturePage());
        else
            m_pPages->addWidget(new QWidget());
    }
    for (int i = 1; i < m_pPages->count(); ++i) m_pPages->widget(i)->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    layout->addWidget(m_pPages);
    layout->addStretch(1);
    setWidget(content);

    connect(m_pTypeSelector, qOverload<int>(&QComboBox::activated), this,
            qOverload<int>(&CSePa_MaskControls::OnTypeSelected));
    connect(m_pSubTypeSelector, qOverload<int>(&QComboBox::activated), this, &CSePa_MaskControls::OnSubTypeSelected);
    connect(m_pSubTypeSelector, &GUI::CComboBox::SigContextMenu, this, &CSePa_MaskControls::OnSubTypeContextMenu);
    connect(m_apCommands[eACTIVATE], &QPushButton::clicked, this, &CSePa_MaskControls::OnActivate);
    connect(m_apCommands[eREMOVE], &QPushButton::clicked, this, &CSePa_MaskControls::OnRemove);
    connect(m_apCommands[eUNDO], &QPushButton::clicked, this, &CSePa_MaskControls::OnUndo);
    connect(m_apCommands[eREDO], &QPushButton::clicked, this, &CSePa_MaskControls::OnRedo);
    connect(m_apCommands[eINVERT], &QPushButton::clicked, this, &CSePa_MaskControls::OnInvert);
    connect(m_apCommands[eCLEAR], &QPushButton::clicked, this, &CSePa_MaskControls::OnClear);
    connect(m_apCommands[eCOPY], &QPushButton::clicked, this, &CSePa_MaskControls::OnCopy);
    for (int n = 0; n < 4; ++n)
        connect(m_apCommands[size_t(ePASTE0 + n)], &QPushButton::clicked, this, [this, n] { OnPaste(n); });
    connect(m_apCommands[eADD_GRADIENT], &QPushButton::clicked, this, &CSePa_MaskControls::OnAddGradient);
    connect(m_apCommands[eSAVE], &QPushButton::clicked, this, &CSePa_MaskControls::OnSave);
    connect(m_apCommands[eLOAD], &QPushButton::clicked, this, &CSePa_MaskControls::OnLoad);
    connect(m_pIntensity, &GUI::CSlider::SigValueChanged, this, &CSePa_MaskControls::OnIntensity);
}

QWidget* CSePa_MaskControls::BuildCompositePage()
{
    auto* page = new QWidget();
    auto* layout = new QVBoxLayout(page);
    m_pImageButton = new CSePa_Thumbnail(page);
    m_pImageButton->SetCheckerboardWhenEmpty(true);
    m_pImageButton->setFixedHeight(120);
    layout->addWidget(m_pImageButton);
    using Slot = void (CSePa_MaskControls::*)();
    const Slot handlers[kComSliderCount] = {&CSePa_MaskControls::COM_OnZoom,       &CSePa_MaskControls::COM_OnScrollH,
                                         &CSePa_MaskControls::COM_OnScrollV,    &CSePa_MaskControls::COM_OnLuminance,
                                         &CSePa_MaskControls::COM_OnContrast,   &CSePa_MaskControls::COM_OnSaturation,
                                         &CSePa_MaskControls::COM_OnAspect};
    for (int i = 0; i < kComSliderCount; ++i) {
        auto* s = new GUI::CSlider(page, tr(kComTitles[i]), QString(), QString());
        s->SetTracking(false);
        m_apCom[size_t(i)] = s;
        layout->addWidget(s);
        connect(s, &GUI::CSlider::SigValueChanged, this, handlers[i]);
    }
    m_pTiling = new QCheckBox(tr("Kacheln"), page);
    m_pAutoAspect = new QCheckBox(tr("Automatisches Seitenverhältnis"), page);
    layout->addWidget(m_pTiling);
    layout->addWidget(m_pAutoAspect);
    auto* row = new QHBoxLayout();
    m_pFlipX = new QPushButton(tr("Horizontal spiegeln"), page);
    m_pFlipY = new QPushButton(tr("Vertikal spiegeln"), page);
    row->addWidget(m_pFlipX);
    row->addWidget(m_pFlipY);
    layout->addLayout(row);
    m_pComDefaults = new QPushButton(tr("Standardwerte"), page);
    layout->addWidget(m_pComDefaults);
    connect(m_pImageButton, &QPushButton::clicked, this, &CSePa_MaskControls::COM_OnImageClicked);
    connect(m_pTiling, &QCheckBox::clicked, this, &CSePa_MaskControls::COM_OnTiling);
    connect(m_pAutoAspect, &QCheckBox::clicked, this, &CSePa_MaskControls::COM_OnAutoAspect);
    connect(m_pFlipX, &QPushButton::clicked, this, &CSePa_MaskControls::COM_OnImageFlipX);
    connect(m_pFlipY, &QPushButton::clicked, this, &CSePa_MaskControls::COM_OnImageFlipY);
    connect(m_pComDefaults, &QPushButton::clicked, this, &CSePa_MaskControls::Common_OnDefaults);
    return page;
}

QWidget* CSePa_MaskControls::BuildTexturePage()
{
    auto* page = new QWidget();
    auto* layout = new QVBoxLayout(page);
    m_pTextureButton = new CSePa_Thumbnail(page);
    m_pTextureButton->SetCheckerboardWhenEmpty(true);
    m_pTextureButton->setFixedHeight(120);
    layout->addWidget(m_pTextureButton);
    using Slot = void (CSePa_MaskControls::*)();
    const Slot handlers[kTxtSliderCount] = {
        &CSePa_MaskControls::TXT_OnScale,         &CSePa_MaskControls::TXT_OnScaleH,
        &CSePa_MaskControls::TXT_OnScaleV,        &CSePa_MaskControls::TXT_OnOffsetH,
        &CSePa_MaskControls::TXT_OnOffsetV,       &CSePa_MaskControls::TXT_OnSpecularity,
        &CSePa_MaskControls::TXT_OnLuminance,     &CSePa_MaskControls::TXT_OnContrast,
        &CSePa_MaskControls::TXT_OnGammaR,        &CSePa_MaskControls::TXT_OnGammaG,
        &CSePa_MaskControls::TXT_OnGammaB,        &CSePa_MaskControls::TXT_OnImageStructure,
        &CSePa_MaskControls::TXT_OnDistortH,      &CSePa_MaskControls::TXT_OnDistortV,
        &CSePa_MaskControls::TXT_OnColorSource};
    for (int i = 0; i < kTxtSliderCount; ++i) {
        auto* s = new GUI::CSlider(page, tr(kTxtTitles[i]), QString(), QString());
        s->SetTracking(false);
        m_apTxt[size_t(i)] = s;
        layout->addWidget(s);
        connect(s, &GUI::CSlider::SigValueChanged, this, handlers[i]);
    }
    m_pTxtDefaults = new QPushButton(tr("Standardwerte"), page);
    layout->addWidget(m_pTxtDefaults);
    connect(m_pTextureButton, &QPushButton::clicked, this, &CSePa_MaskControls::TXT_OnTextureClicked);
    connect(m_pTxtDefaults, &QPushButton::clicked, this, &CSePa_MaskControls::Common_OnDefaults);
    return page;
}

bool CSePa_MaskControls::eventFilter(QObject* pObject, QEvent* pEvent)
{
    // A right click on an entry of the open list asks for its menu.
    if (pObject == m_pSubTypeSelector->view()->viewport() && pEvent->type() == QEvent::ContextMenu) {
        auto* e = static_cast<QContextMenuEvent*>(pEvent);
        const QModelIndex index = m_pSubTypeSelector->view()->indexAt(e->pos());
        if (index.isValid()) {
            OnSubTypeContextMenu(index.row(), e->globalPos());
            return true;
        }
    }
    return CSePa_ScrollArea::eventFilter(pObject, pEvent);
}

CSePa_MaskContainer* CSePa_MaskControls::Container() const { return m_pOwner->GetMaskContainer(); }

CSePa_MaskParam* CSePa_MaskControls::SelectedParam() const
{
    CSePa_MaskContainer* c = Container();
    if (!c || !c->IsSelectedValid()) return nullptr;
    return &c->GetParam(c->GetSelected());
}

void CSePa_MaskControls::Recalculate()
{
    if (CSePa_Painter* p = m_pOwner->GetPainter()) p->CalcResult(SBrushArea());
}

int CSePa_MaskControls::GetOrderedSlot(int iTypeIndex, int iPosition) const
{
    if (!IsValidType(iTypeIndex)) return -1;
    const std::vector<int>& order = m_Order[size_t(iTypeIndex)];
    if (iPosition < 0 || iPosition >= int(order.size())) return -1;
    return order[size_t(iPosition)];
}

QString CSePa_MaskControls::GetSubTypeName(int iTypeIndex, int iSlot) const
{
    if (!IsValidType(iTypeIndex)) return QStringLiteral("___UNKNOWN___");
    const int index = CSePa_MaskDescription::IdToIndex(iTypeIndex, CSePa_MaskDescription::IndexToId(iTypeIndex, iSlot));
    const std::vector<QString>& names = m_Names[size_t(iTypeIndex)];
    if (index < 0 || index >= int(names.size())) return QStringLiteral("___UNKNOWN___");
    return names[size_t(index)];
}

// ------------------------------------------------------- type and sub-type

void CSePa_MaskControls::OnTypeSelected(int iTypeIndex, bool bForced)
{
    if (!IsValidType(iTypeIndex)) return;
    if (!bForced && iTypeIndex == m_iTypeIndex) return;
    std::cout << "CSePa_MaskControls::OnTypeSelected() -> " << iTypeIndex << " - Forced: " << (bForced ? "Yes" : "No")
              << std::endl;
    m_iTypeIndex = iTypeIndex;
    if (m_pTypeSelector->currentIndex() != iTypeIndex) {
        const bool b = m_pTypeSelector->blockSignals(true);
        m_pTypeSelector->setCurrentIndex(iTypeIndex);
        m_pTypeSelector->blockSignals(b);
    }
    InitSubTypeSelector();
    if (iTypeIndex == 1) {
        m_ComSource.Clear();
        m_bComShown = false;
        m_pImageButton->SetNone();
    } else if (iTypeIndex == 2) {
        m_iTxtSource = -1;
        m_bTxtShown = false;
        m_pTextureButton->SetNone();
    }
    emit SigUpdate(16);
}

void CSePa_MaskControls::InitSubTypeSelector()
{
    const int open = m_OpenDescription.IsValid()
                         ? CSePa_MaskDescription::IdToIndex(int(m_OpenDescription.m_uiType),
                                                            int(m_OpenDescription.m_uiSubType))
                         : -1;
    std::cout << "CSePa_MaskControls::InitSubTypeSelector() -> Open index: " << open << std::endl;
    const bool blocked = m_pSubTypeSelector->blockSignals(true);
    m_pSubTypeSelector->clear();
    if (IsValidType(m_iTypeIndex)) {
        const int type = m_iTypeIndex;
        const int n = CSePa_MaskDescription::SubTypeCount(type);
        // Every slot of the type in the open list, without scrolling.
        m_pSubTypeSelector->setMaxVisibleItems(n);
        for (int p = 0; p < n; ++p) {
            const int slot = GetOrderedSlot(m_iTypeIndex, p);
            const int id = CSePa_MaskDescription::IndexToId(type, slot);
            if (id < 0 || !CSePa_MaskDescription::sIsEnabled(type, id)) continue;
            m_pSubTypeSelector->addItem(GetSubTypeName(m_iTypeIndex, slot), slot);
        }
        // The open mask's entry when it belongs to this type, else the first.
        int entry = -1;
        if (open >= 0 && int(m_OpenDescription.m_uiType) == type) entry = m_pSubTypeSelector->findData(open);
        if (entry < 0 && m_pSubTypeSelector->count() > 0) entry = 0;
        if (entry >= 0) {
            m_pSubTypeSelector->setCurrentIndex(entry);
            OnSubTypeSelected(entry);
        } else {
            // A type without masks leaves nothing selected, so no command
            // acts on a mask of the type shown before.
            m_OpenDescription = CSePa_MaskDescription();
            emit SigSelected(CSePa_MaskDescription());
        }
    }
    m_pSubTypeSelector->blockSignals(blocked);
}

void CSePa_MaskControls::OnSubTypeSelected(int iEntry)
{
    if (!IsValidType(m_iTypeIndex) || iEntry < 0 || iEntry >= m_pSubTypeSelector->count()) return;
    const int slot = m_pSubTypeSelector->itemData(iEntry).toInt();
    const int type = m_iTypeIndex;
    const int id = CSePa_MaskDescription::IndexToId(type, slot);
    CSePa_MaskDescription desc;
    if (id >= 0 && CSePa_MaskDescription::sIsEnabled(type, id)) desc = CSePa_MaskDescription(uint32_t(type), uint32_t(id));
    std::cout << "OCSePa_MaskControls::OnSubTypeSelected() -> Type: " << type << "   Index: " << slot << std::endl;
    m_OpenDescription = desc;
    emit SigSelected(desc);
    emit SigStopPainting();
}

void CSePa_MaskControls::OnSubTypeContextMenu(int iEntry, QPoint globalPos)
{
    std::cout << "CSePa_MaskControls::OnSubTypeContextMenu() -> iCBIdx: " << iEntry << std::endl;
    const int type = m_iTypeIndex;
    if (type != 1 && type != 2 && type != 5) return;
    std::cout << "CSePa_MaskControls::OnSubTypeContextMenu() -> TypeIdx: " << type << std::endl;
    const int count = m_pSubTypeSelector->count();
    if (iEntry < 0 || iEntry >= count) return;
    QMenu menu(this);
    struct SItem
    {
        const char* m_pszText;
        const char* m_pszIcon;
        bool m_bEnabled;
    };
    const SItem items[5] = {
        {QT_TRANSLATE_NOOP("CSePa_MaskControls", "Position Anfang"), "SP_KontextMenu_First", iEntry > 0},
        {QT_TRANSLATE_NOOP("CSePa_MaskControls", "Position Hoch"), "SP_KontextMenu_Up", iEntry > 0},
        {QT_TRANSLATE_NOOP("CSePa_MaskControls", "Position Runter"), "SP_KontextMenu_Down", iEntry < count - 1},
        {QT_TRANSLATE_NOOP("CSePa_MaskControls", "Position Ende"), "SP_KontextMenu_Last", iEntry < count - 1},
        {QT_TRANSLATE_NOOP("CSePa_MaskControls", "Umbenennen"), "SP_KontextMenu_Rename",
         type == 1 || type == 2 || type == 4 || type == 5}};
    for (int n = 0; n < 5; ++n) {
        QAction* a = menu.addAction(GUI::ThemeIcon(QString::fromLatin1(items[n].m_pszIcon)), tr(items[n].m_pszText));
        a->setData(n);
        a->setEnabled(items[n].m_bEnabled);
    }
    menu.adjustSize();
    m_pMenu = &menu;
    QAction* chosen = menu.exec(QPoint(globalPos.x(), globalPos.y() - menu.sizeHint().height()));
    m_pMenu = nullptr;
    if (!chosen) return;
    menu.hide();
    m_pSubTypeSelector->hidePopup();
    switch (chosen->data().toInt()) {
    case 0:
        SetSubTypeItemPos(type, iEntry, 0);
        break;
    case 1:
        ShiftSubTypeItem(type, iEntry, -1);
        break;
    case 2:
        ShiftSubTypeItem(type, iEntry, +1);
        break;
    case 3:
        SetSubTypeItemPos(type, iEntry, int(m_Order[size_t(type)].size()) - 1);
        break;
    case 4:
        RenameSubItem(type, iEntry);
        break;
    default:
        break;
    }
    OnTypeSelected(type, true);
}

void CSePa_MaskControls::ShiftSubTypeItem(int iTypeIndex, int iPosition, int iDirection)
{
    std::cout << "CSePa_MaskControls::ShiftSubTypeItem() - Type idx: " << iTypeIndex << "   SubType idx: " << iPosition
              << "   Dir: " << iDirection << std::endl;
    if (!IsValidType(iTypeIndex)) return;
    std::vector<int>& order = m_Order[size_t(iTypeIndex)];
    const int n = int(order.size());
    if (iPosition < 0 || iPosition >= n) return;
    if (iDirection > 0 && iPosition < n - 1)
        std::swap(order[size_t(iPosition)], order[size_t(iPosition + 1)]);
    else if (iDirection < 0 && iPosition >= 1)
        std::swap(order[size_t(iPosition)], order[size_t(iPosition - 1)]);
}

void CSePa_MaskControls::SetSubTypeItemPos(int iTypeIndex, int iFrom, int iTo)
{
    std::cout << "CSePa_MaskControls::SetSubTypeItemPos() - Type idx: " << iTypeIndex
              << "   Source SubType idx: " << iFrom << "   Dest SubType idx: " << iTo << std::endl;
    if (!IsValidType(iTypeIndex)) return;
    std::vector<int>& order = m_Order[size_t(iTypeIndex)];
    const int n = int(order.size());
    if (iFrom < 0 || iFrom >= n || iTo < 0 || iTo >= n || iFrom == iTo) return;
    const int v = order[size_t(iFrom)];
    order.erase(order.begin() + iFrom);
    order.insert(order.begin() + iTo, v);
}

void CSePa_MaskControls::RenameSubItem(int iTypeIndex, int iPosition)
{
    const int slot = GetOrderedSlot(iTypeIndex, iPosition);
    std::cout << "CSePa_MaskControls::RenameSubItem() - Type idx: " << iTypeIndex << "   SubType: " << slot << std::endl;
    if (!IsValidType(iTypeIndex)) return;
    std::vector<QString>& names = m_Names[size_t(iTypeIndex)];
    if (slot < 0 || slot >= int(names.size())) return;
    const QString name = GUI::GetText(this, tr("Maske umbenennen"), tr("Vergeben sie einen neuen Namen:"),
                                      names[size_t(slot)], tr("OK"), tr("Abbrechen"));
    if (!name.isEmpty()) names[size_t(slot)] = name;
}

// ---------------------------------------------------------------- commands

void CSePa_MaskControls::OnActivate()
{
    CSePa_MaskContainer* c = Container();
    if (c && c->IsSelectedValid()) {
        CSePa_Mask& m = c->GetSelectedMask();
        if (m.m_pState) m.m_pState->m_bActive = m_apCommands[eACTIVATE]->isChecked();
        c->RefreshOverlay();
    }
    Recalculate();
    emit SigUpdate(1);
}

void CSePa_MaskControls::OnIntensity()
{
    CSePa_MaskContainer* c = Container();
    if (c && c->IsSelectedValid()) {
        CSePa_Mask& m = c->GetSelectedMask();
        if (m.m_pState) m.m_pState->m_fIntensity = m_pIntensity->GetRelativeValue();
    }
    Recalculate();
    emit SigUpdate(1);
}

void CSePa_MaskControls::OnRemove()
{
    CSePa_MaskContainer* c = Container();
    if (!c || !c->IsSelectedValid()) return;
    CSePa_Mask& m = c->GetSelectedMask();
    const bool bMain = m.m_pState && m.m_pState->m_bMain;
    const QString text = bMain ? tr("Soll die Maske inklusive aller Einstellungen gelöscht werden?")
                               : tr("Soll die untergeordnete Maske wirklich gelöscht werden?");
    if (!GUI::SecurityQuery(this, tr("Maske Löschen"), text, tr("Ja"), tr("Nein"), true, true)) return;
    RemoveImage();
    m_ComSource.Clear();
    m_bComShown = false;
    m_pImageButton->SetNone();
    m_iTxtSource = -1;
    m_bTxtShown = false;
    m_pTextureButton->SetNone();
    c->ClearHistory();
    c->ClearSelectedMask();
    if (m.m_pState) {
        // The state keeps which mask leads its type.
        m.m_pState->Reset();
        m.m_pState->m_bMain = bMain;
    }
    if (bMain) c->GetParam(c->GetSelected()).FullReset();
    c->RefreshOverlay();
    Recalculate();
    emit SigUpdate(1);
}

void CSePa_MaskControls::OnUndo()
{
    std::cout << "CSePa_MaskControls::OnUndo()" << std::endl;
    CSePa_MaskContainer* c = Container();
    const bool ok = c && c->UndoRedo(0);
    if (ok) Recalculate();
    emit SigUpdate(ok ? 1 : 0);
}

void CSePa_MaskControls::OnRedo()
{
    std::cout << "CSePa_MaskControls::OnRedo()" << std::endl;
    CSePa_MaskContainer* c = Container();
    const bool ok = c && c->UndoRedo(1);
    if (ok) Recalculate();
    emit SigUpdate(ok ? 1 : 0);
}

void CSePa_MaskControls::OnInvert()
{
    if (CSePa_MaskContainer* c = Container()) {
        c->ClearUndoRedo(true);
        c->InvertSelectedMask();
    }
    Recalculate();
    emit SigUpdate(1);
}

void CSePa_MaskControls::OnClear()
{
    if (CSePa_MaskContainer* c = Container()) {
        c->ClearUndoRedo(true);
        c->ClearSelectedMask();
    }
    Recalculate();
    emit SigUpdate(1);
}

void CSePa_MaskControls::OnCopy()
{
    if (CSePa_MaskContainer* c = Container()) c->CopyToClipboard();
    emit SigUpdate(0);
}

void CSePa_MaskControls::OnPaste(int n)
{
    CSePa_MaskContainer* c = Container();
    if (c) c->ClearUndoRedo(true);
    const bool ok = c && n >= 0 && n <= 3 && c->PasteToSelectedMask(n);
    if (ok) Recalculate();
    emit SigUpdate(ok ? 1 : 0);
}

void CSePa_MaskControls::OnAddGradient()
{
    std::cout << "CSePa_MaskControls::OnAddGradient()" << std::endl;
    // The chosen number stays from one showing to the next.
    static CGradientDialog* s_pDialog = nullptr;
    if (!s_pDialog) s_pDialog = new CGradientDialog(nullptr);
    if (s_pDialog->Show() != GUI::CDialog::eACCEPTED) return;
    if (CSePa_MaskContainer* c = Container()) {
        c->ClearUndoRedo(true);
        c->AddGradientToSelectedMask(s_pDialog->GetGradient());
    }
    Recalculate();
    emit SigUpdate(1);
}

void CSePa_MaskControls::OnSave()
{
    if (CSePa_MaskContainer* c = Container()) c->SaveSelectedMask();
    emit SigUpdate(0);
}

void CSePa_MaskControls::OnLoad()
{
    CSePa_MaskContainer* c = Container();
    if (c) c->ClearUndoRedo(true);
    const bool ok = c && c->LoadToSelectedMask();
    if (ok) Recalculate();
    emit SigUpdate(ok ? 1 : 0);
}

// -------------------------------------------------------- parameter slots

void CSePa_MaskControls::StoreSlider(CSePa_MaskParam::EFloat eField, GUI::CSlider* pSlider)
{
    if (CSePa_MaskParam* p = SelectedParam()) p->m_Values[size_t(eField)] = pSlider->GetRelativeValue();
    Recalculate();
    emit SigUpdate(1);
}

void CSePa_MaskControls::COM_OnZoom() { StoreSlider(kComFields[0], m_apCom[0]); }
void CSePa_MaskControls::COM_OnScrollH() { StoreSlider(kComFields[1], m_apCom[1]); }
void CSePa_MaskControls::COM_OnScrollV() { StoreSlider(kComFields[2], m_apCom[2]); }
void CSePa_MaskControls::COM_OnLuminance() { StoreSlider(kComFields[3], m_apCom[3]); }
void CSePa_MaskControls::COM_OnContrast() { StoreSlider(kComFields[4], m_apCom[4]); }
void CSePa_MaskControls::COM_OnSaturation() { StoreSlider(kComFields[5], m_apCom[5]); }
void CSePa_MaskControls::COM_OnAspect() { StoreSlider(kComFields[6], m_apCom[6]); }
void CSePa_MaskControls::TXT_OnScale() { StoreSlider(kTxtFields[0], m_apTxt[0]); }
void CSePa_MaskControls::TXT_OnScaleH() { StoreSlider(kTxtFields[1], m_apTxt[1]); }
void CSePa_MaskControls::TXT_OnScaleV() { StoreSlider(kTxtFields[2], m_apTxt[2]); }
void CSePa_MaskControls::TXT_OnOffsetH() { StoreSlider(kTxtFields[3], m_apTxt[3]); }
void CSePa_MaskControls::TXT_OnOffsetV() { StoreSlider(kTxtFields[4], m_apTxt[4]); }
void CSePa_MaskControls::TXT_OnSpecularity() { StoreSlider(kTxtFields[5], m_apTxt[5]); }
void CSePa_MaskControls::TXT_OnLuminance() { StoreSlider(kTxtFields[6], m_apTxt[6]); }
void CSePa_MaskControls::TXT_OnContrast() { StoreSlider(kTxtFields[7], m_apTxt[7]); }
void CSePa_MaskControls::TXT_OnGammaR() { StoreSlider(kTxtFields[8], m_apTxt[8]); }
void CSePa_MaskControls::TXT_OnGammaG() { StoreSlider(kTxtFields[9], m_apTxt[9]); }
void CSePa_MaskControls::TXT_OnGammaB() { StoreSlider(kTxtFields[10], m_apTxt[10]); }
void CSePa_MaskControls::TXT_OnImageStructure() { StoreSlider(kTxtFields[11], m_apTxt[11]); }
void CSePa_MaskControls::TXT_OnDistortH() { StoreSlider(kTxtFields[12], m_apTxt[12]); }
void CSePa_MaskControls::TXT_OnDistortV() { StoreSlider(kTxtFields[13], m_apTxt[13]); }
void CSePa_MaskControls::TXT_OnColorSource() { StoreSlider(kTxtFields[14], m_apTxt[14]); }

void CSePa_MaskControls::COM_OnTiling()
{
    if (CSePa_MaskParam* p = SelectedParam()) p->m_bTiling = m_pTiling->isChecked();
    Recalculate();
    emit SigUpdate(1);
}

void CSePa_MaskControls::COM_OnAutoAspect()
{
    if (CSePa_MaskParam* p = SelectedParam()) p->m_bAutoAspect = m_pAutoAspect->isChecked();
    Recalculate();
    emit SigUpdate(1);
}

void CSePa_MaskControls::COM_OnImageClicked()
{
    if (!LoadImage()) return;
    Recalculate();
    emit SigUpdate(17);
}

void CSePa_MaskControls::COM_OnImageFlipX()
{
    std::cout << "CSePa_MaskControls::COM_OnImageFlipX()" << std::endl;
    CSePa_MaskContainer* c = Container();
    if (c && c->IsSelectedValid() && c->GetSelected().m_uiType == 1)
        if (CSePa_ImageContainer* ic = m_pOwner->GetImageContainer())
            ic->FlipHorizontal(CSePa_MaskDescription::IdToIndex(1, int(c->GetSelected().m_uiSubType)));
    Recalculate();
    emit SigUpdate(17);
}

void CSePa_MaskControls::COM_OnImageFlipY()
{
    std::cout << "CSePa_MaskControls::COM_OnImageFlipY()" << std::endl;
    CSePa_MaskContainer* c = Container();
    if (c && c->IsSelectedValid() && c->GetSelected().m_uiType == 1)
        if (CSePa_ImageContainer* ic = m_pOwner->GetImageContainer())
            ic->FlipVertical(CSePa_MaskDescription::IdToIndex(1, int(c->GetSelected().m_uiSubType)));
    Recalculate();
    emit SigUpdate(17);
}

void CSePa_MaskControls::TXT_OnTextureClicked()
{
    const CSePa_MaskParam* p = SelectedParam();
    emit SigSelectTexture(p ? p->m_iTextureSlot : -1);
}

void CSePa_MaskControls::TXT_OnSelect(int iSlot)
{
    std::cout << "CSePa_MaskControls::TXT_OnSelect() -> Index: " << iSlot << std::endl;
    if (CSePa_MaskParam* p = SelectedParam()) p->m_iTextureSlot = iSlot;
    Recalculate();
    emit SigUpdate(17);
}

void CSePa_MaskControls::Common_OnDefaults()
{
    std::cout << "CSePa_MaskControls::Common_OnDefaults()" << std::endl;
    CSePa_MaskParam* p = SelectedParam();
    if (!p) return;
    if (!GUI::SecurityQuery(this, tr("Einstellungen zurücksetzen"),
                            tr("Sollen die Einstellungen für diesen Bereich wirklich zurückgesetzt werden?"), tr("Ja"),
                            tr("Nein"), true, true))
        return;
    p->SetDefaults();
    Recalculate();
    emit SigUpdate(1);
}

// ------------------------------------------------------ composite image

bool CSePa_MaskControls::LoadImage()
{
    CSePa_MaskContainer* c = Container();
    if (!c || !c->IsSelectedValid() || c->GetSelected().m_uiType != 1 || !m_pHost) return false;
    const QString file = m_pHost->GetOpenImageFileName();
    if (file.isEmpty()) return false;
    CSePa_MaskParam& param = c->GetParam(c->GetSelected());
    // A failed load leaves the slot's picture as it was, so the record keeps
    // naming that one; the controls are enabled by the name.
    const QString previousFile = param.m_strImageFile;
    param.m_strImageFile = file;
    CSePa_ImageContainer* ic = m_pOwner->GetImageContainer();
    const int index = CSePa_MaskDescription::IdToIndex(1, int(c->GetSelected().m_uiSubType));
    int result = MP_ZEROPOINTER;
    if (ic) {
        Helper::CRGB48Buffer& buffer = ic->GetImage(index);
        if (buffer.m_pData && buffer.m_Size.width() >= 1 && buffer.m_Size.height() >= 1) {
            int iw = 0, ih = 0;
            result = m_pHost->LoadImageIntoBuffer(file, buffer.m_Size.width(), buffer.m_Size.height(),
                                                  buffer.GetData(), &iw, &ih, true);
            if (result == 0) {
                param.m_iImageWidth = iw;
                param.m_iImageHeight = ih;
                ic->GetState(index).m_bHasContent = true;
            }
        }
    }
    QString text;
    switch (result) {
    case 0:
        text = QStringLiteral("Size: %1 / %2   File: %3").arg(param.m_iImageWidth).arg(param.m_iImageHeight).arg(file);
        break;
    case -1:
        text = QStringLiteral("MP_OUTOFMEMORY");
        break;
    case -2:
        text = QStringLiteral("MP_ZEROPOINTER");
        break;
    case -7:
        text = QStringLiteral("MP_NORESOLUTION");
        break;
    case -8:
        text = QStringLiteral("MP_NOPATH");
        break;
    default:
        text = QStringLiteral("___UNKNOWN___");
        break;
    }
    std::cout << "CSePa_MaskControls::LoadImage() -> " << text.toStdString() << std::endl;
    if (result != 0) {
        param.m_strImageFile = previousFile;
        GUI::Information(this, tr("Bild einladen"),
                         tr("Das Bild %1 konnte nicht eingeladen werden.").arg(QFileInfo(file).fileName()), tr("OK"));
    }
    return result == 0;
}

void CSePa_MaskControls::RemoveImage()
{
    CSePa_MaskContainer* c = Container();
    if (!c || !c->IsSelectedValid() || c->GetSelected().m_uiType != 1) return;
    CSePa_ImageContainer* ic = m_pOwner->GetImageContainer();
    if (!ic) return;
    Helper::CRGB48Buffer& buffer = ic->GetImage(CSePa_MaskDescription::IdToIndex(1, int(c->GetSelected().m_uiSubType)));
    if (!buffer.m_pData || buffer.m_Size.width() < 1 || buffer.m_Size.height() < 1) return;
    std::cout << "CSePa_MaskControls::RemoveImage()" << std::endl;
    buffer.SetCheckerboard();
}

void CSePa_MaskControls::UpdateImageParam()
{
    m_ComSource.Clear();
    const CSePa_MaskParam* p = SelectedParam();
    if (!p || p->m_uiKind != 2) return;
    std::cout << "CSePa_MaskControls::UpdateImageParam()" << std::endl;
    if (p->m_strImageFile.isEmpty()) return;
    CSePa_MaskContainer* c = Container();
    CSePa_ImageContainer* ic = m_pOwner->GetImageContainer();
    if (!ic) return;
    Helper::CRGB48Buffer& buffer = ic->GetImage(CSePa_MaskDescription::IdToIndex(1, int(c->GetSelected().m_uiSubType)));
    const SImageView view(buffer.m_pData, buffer.m_Size);
    if (view.IsValid()) {
        m_ComSource = view;
        m_bComShown = false;
    }
}

void CSePa_MaskControls::UpdateTextureParam()
{
    m_iTxtSource = -1;
    const CSePa_MaskParam* p = SelectedParam();
    if (!p || p->m_uiKind != 3) return;
    std::cout << "CSePa_MaskControls::UpdateTextureParam()" << std::endl;
    if (p->m_iTextureSlot >= 0) {
        m_iTxtSource = p->m_iTextureSlot;
        m_bTxtShown = false;
    }
}

// ----------------------------------------------------------------- refresh

void CSePa_MaskControls::UpdateControls()
{
    CSePa_MaskContainer* c = Container();
    if (!c) return;
    const CSePa_MaskDescription sel = c->GetSelected();
    const bool valid = c->IsSelectedValid();
    CSePa_Mask& mask = c->GetSelectedMask();
    const CSePa_MaskState* state = valid ? mask.m_pState : nullptr;
    const bool active = state && state->m_bActive;
    const bool hasContent = state && state->m_bHasContent;

    // 1. The mask's own state.
    GUI::SetButtonChecked(m_apCommands[eACTIVATE], active, true);
    m_apCommands[eACTIVATE]->setIcon(active ? m_IconActive : m_IconInactive);
    m_pIntensity->SetRelativeValue(state ? state->m_fIntensity : 0.0f, true);
    if (IsValidType(m_iTypeIndex)) {
        for (int e = 0; e < m_pSubTypeSelector->count(); ++e) {
            const CSePa_MaskDescription d =
                CSePa_MaskDescription::ForSlot(m_iTypeIndex, m_pSubTypeSelector->itemData(e).toInt());
            const CSePa_MaskState* s = d.IsValid() ? c->GetMask(d).m_pState : nullptr;
            m_pSubTypeSelector->SetItemSelectable(e, (s && s->m_bMain) || (d.IsValid() && c->GetDisplayState(d).m_bActive));
        }
    }

    // 2. The type is on while its main mask is active.
    const bool typeOn = valid && c->GetDisplayState(sel).m_bActive;
    m_pIntensity->SetEnabled(typeOn);
    m_pPages->ShowPage(typeOn ? int(sel.m_uiType) + 1 : 0);

    // 3. Command buttons.
    m_apCommands[eUNDO]->setEnabled(active && c->CanUndoRedo(0));
    m_apCommands[eREDO]->setEnabled(active && c->CanUndoRedo(1));
    m_apCommands[eINVERT]->setEnabled(active);
    m_apCommands[eCLEAR]->setEnabled(active && hasContent);
    m_apCommands[eCOPY]->setEnabled(active && hasContent);
    m_apCommands[eSAVE]->setEnabled(active && hasContent);
    for (int n = 0; n < 4; ++n) m_apCommands[size_t(ePASTE0 + n)]->setEnabled(c->HasClipboard());
    m_apCommands[eADD_GRADIENT]->setEnabled(true);
    m_apCommands[eLOAD]->setEnabled(true);
    m_apCommands[eACTIVATE]->setEnabled(true);

    // 4. Type 3 has no intensity.
    m_pIntensity->setVisible(m_iTypeIndex != 3);

    const CSePa_MaskParam* param = valid ? &c->GetParam(sel) : nullptr;
    CSePa_MaskParam reset;
    reset.FullReset();
    // 5. Composite page.
    if (m_iTypeIndex == 1) {
        if (!m_ComSource.IsValid()) {
            m_pImageButton->SetNone();
        } else if (!m_bComShown) {
            m_pImageButton->SetPicture(m_ComSource);
            m_bComShown = true;
        }
        const bool withImage = typeOn && param && !param->m_strImageFile.isEmpty();
        for (int i = 0; i < kComSliderCount; ++i) {
            if (param) SetSlider(m_apCom[size_t(i)], param->m_Values[size_t(kComFields[i])]);
            m_apCom[size_t(i)]->SetEnabled(withImage);
        }
        if (param) {
            GUI::SetButtonChecked(m_pTiling, param->m_bTiling, true);
            GUI::SetButtonChecked(m_pAutoAspect, param->m_bAutoAspect, true);
        }
        m_apCom[6]->SetEnabled(withImage && param && !param->m_bAutoAspect);
        m_pTiling->setEnabled(withImage);
        m_pAutoAspect->setEnabled(withImage);
        m_pFlipX->setEnabled(withImage);
        m_pFlipY->setEnabled(withImage);
        m_pImageButton->setEnabled(typeOn);
        m_pComDefaults->setEnabled(param && param->DiffersFrom(reset));
    }
    // 6. Texture page.
    if (m_iTypeIndex == 2) {
        if (m_iTxtSource < 0) {
            m_pTextureButton->SetNone();
        } else if (!m_bTxtShown) {
            m_pTextureButton->SetTexture(m_iTxtSource, false, true);
            m_bTxtShown = true;
        }
        const bool withTexture = typeOn && param && param->m_iTextureSlot >= 0;
        for (int i = 0; i < kTxtSliderCount; ++i) {
            if (param) SetSlider(m_apTxt[size_t(i)], param->m_Values[size_t(kTxtFields[i])]);
            m_apTxt[size_t(i)]->SetEnabled(withTexture);
        }
        m_pTextureButton->setEnabled(typeOn);
        m_pTxtDefaults->setEnabled(typeOn && param && param->DiffersFrom(reset));
    }
}

void CSePa_MaskControls::Update(quint32 uiFlags)
{
    if (CSePa_MaskContainer* c = Container()) {
        for (int e = 0; e < m_pSubTypeSelector->count() && IsValidType(m_iTypeIndex); ++e) {
            const CSePa_MaskDescription d =
                CSePa_MaskDescription::ForSlot(m_iTypeIndex, m_pSubTypeSelector->itemData(e).toInt());
            if (!d.IsValid()) continue;
            CSePa_Mask& m = c->GetMask(d);
            if (!m.IsValid()) continue;
            m_pSubTypeSelector->setItemIcon(e, m.m_pState && m.m_pState->m_bActive ? m_IconActive : m_IconInactive);
        }
    }
    if (uiFlags & 16u) {
        UpdateImageParam();
        UpdateTextureParam();
    }
    UpdateControls();
    CSePa_Painter* p = m_pOwner->GetPainter();
    SetColumnEnabled((!p || p->GetMode() != CSePa_Painter::ePIPETTE) && m_pOwner->GetCentralPage() == 0);
}
