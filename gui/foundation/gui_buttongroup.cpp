#include "gui/foundation/gui_buttongroup.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QPixmap>
#include <QPushButton>
#include <iostream>

#include "gui/foundation/gui_paint.h"
#include "gui/foundation/gui_pushbutton.h"
#include "gui/foundation/gui_slider.h"
#include "gui/foundation/hdrmainwindowbase.h"

namespace GUI {

// ---- CButtonGroup -------------------------------------------------------------

CButtonGroup::CButtonGroup(bool bMayBeEmpty, QObject* pParent) : QObject(pParent), m_bMayBeEmpty(bMayBeEmpty) {}

void CButtonGroup::AddButton(QPushButton* pButton, int iId)
{
    if (!pButton) return;
    m_vecButtons.push_back({pButton, iId});
    connect(pButton, &QPushButton::clicked, this, &CButtonGroup::OnButtonClicked);
}

void CButtonGroup::SetEnabled(bool bEnabled)
{
    for (const SButtonGroupEntry& e : m_vecButtons) e.pButton->setEnabled(bEnabled);
}

bool CButtonGroup::CheckIndex(int iIndex)
{
    for (const SButtonGroupEntry& e : m_vecButtons) SetButtonChecked(e.pButton, false, true);
    if (iIndex < 0 || iIndex >= m_vecButtons.size()) return false;
    SetButtonChecked(m_vecButtons[iIndex].pButton, true, true);
    return true;
}

int CButtonGroup::GetIndexOfId(int iId) const
{
    for (int i = 0; i < m_vecButtons.size(); ++i)
        if (m_vecButtons[i].iId == iId) return i;
    return -1;
}

void CButtonGroup::SetCheckedId(int iId, bool bSilent)
{
    CheckIndex(GetIndexOfId(iId));
    if (!bSilent) emit SigButtonPressed(iId);
}

void CButtonGroup::OnButtonClicked()
{
    QObject* pSender = sender();
    int iIndex = -1;
    for (int i = 0; i < m_vecButtons.size(); ++i)
        if (m_vecButtons[i].pButton == pSender) {
            iIndex = i;
            break;
        }
    if (iIndex < 0) return;
    QPushButton* pButton = m_vecButtons[iIndex].pButton;
    const int iId = pButton->isChecked() ? m_vecButtons[iIndex].iId : -1;
    std::cout << "CButtonGroup::OnButtonClicked(): " << iId << std::endl;
    if (iId == -1 && !m_bMayBeEmpty) {
        std::cout << "CButtonGroup::OnButtonClicked(): -> Button cannot be disabled." << std::endl;
        SetButtonChecked(pButton, true, true);
        return;
    }
    CheckIndex(GetIndexOfId(iId));
    emit SigButtonPressed(iId);
}

// ---- CColorElement ------------------------------------------------------------

namespace {
const char* const kComponentBase =
    "QSpinBox::up-button { width: 0px; height: 0px; }QSpinBox::down-button { width: 0px; height: 0px; }"
    "QSpinBox { border-style: solid; border-width: 2px; }";
QString SolidBorder(QRgb rgb)
{
    return QStringLiteral("QSpinBox:enabled { border-color: %1; }").arg(QColor(rgb).name());
}
}  // namespace

CColorElement::CColorElement(int iMode, bool bShowColorField, QWidget* pParent) : QWidget(pParent)
{
    const int side = GUI::ScaleToScreen(20, 1.0f);
    Init(iMode, bShowColorField ? QSize(side, side) : QSize(0, 0));
}

CColorElement::CColorElement(int iMode, QSize sizeColorField, QWidget* pParent) : QWidget(pParent)
{
    Init(iMode, sizeColorField);
}

CColorElement::~CColorElement() { delete m_pColorFieldPixmap; }

void CColorElement::Init(int iMode, QSize sizeColorField)
{
    m_iMode = iMode;
    m_Color = QColor(0, 0, 0);
    setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Fixed);
    auto* pLayout = new QHBoxLayout(this);
    pLayout->setSpacing(0);
    pLayout->setContentsMargins(0, 0, 0, 0);

    if (iMode == 0) {
        m_pComponent0 = AddComponent(255, SolidBorder(0xbf2f2f));
        m_pComponent1 = AddComponent(255, SolidBorder(0x1f6f1f));
        m_pComponent2 = AddComponent(255, SolidBorder(0x3f3fdf));
        FillComponents();
    } else if (iMode == 1) {
        m_pComponent0 = AddComponent(
            359, QStringLiteral("QSpinBox:enabled { border-color: qlineargradient(x1: 0.0, y1: 0.5, x2: 0.5, y2: "
                                "1.0, stop: 0.00 #2f2faf, stop: 0.50 #2faf2f, stop: 1.00 #af2f2f); }"));
        m_pComponent1 = AddComponent(
            255, QStringLiteral("QSpinBox:enabled { border-color: qlineargradient(x1: 0.0, y1: 0.0, x2: 0.0, y2: "
                                "1.0, stop: 0.00 #3f3f3f, stop: 0.33 #3f3f7f, stop: 0.66 #3f7f3f, stop:1.00 "
                                "#7f1f1f); }"));
        m_pComponent2 = AddComponent(
            255, QStringLiteral("QSpinBox:enabled { border-color: qlineargradient(x1: 0.0, y1: 0.5, x2: 0.5, y2: "
                                "1.0, stop: 0.00 #3f3f3f, stop: 1.00 #bfbfbf); }"));
        FillComponents();
    }

    if (!sizeColorField.isEmpty()) {
        if (iMode != 2) pLayout->addSpacing(5);
        m_pColorFieldPixmap = new QPixmap(1, 1);
        m_pColorField = new CNestedColorFieldLabel(this);
        m_pColorField->setFixedSize(sizeColorField);
        m_pColorField->setScaledContents(true);
        pLayout->addWidget(m_pColorField);
        FillColorField();
    }
}

CSpinBoxExt* CColorElement::AddComponent(int iMaximum, const QString& strBorderRule)
{
    auto* p = new CSpinBoxExt(this, 0, iMaximum);
    p->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    p->setAlignment(Qt::AlignRight);
    p->SetBaseStyleSheet(QString::fromLatin1(kComponentBase) + strBorderRule);
    layout()->addWidget(p);
    connect(p, &CSpinBoxExt::SigValueChanged, this, &CColorElement::OnComponentChanged);
    return p;
}

void CColorElement::FillComponents()
{
    if (!m_pComponent0 || !m_pComponent1 || !m_pComponent2) return;
    if (m_iMode == 0) {
        m_pComponent0->SetValue(m_Color.red(), true);
        m_pComponent1->SetValue(m_Color.green(), true);
        m_pComponent2->SetValue(m_Color.blue(), true);
    } else if (m_iMode == 1) {
        m_pComponent0->SetValue(m_Color.hue(), true);
        m_pComponent1->SetValue(m_Color.saturation(), true);
        m_pComponent2->SetValue(m_Color.lightness(), true);
    }
}

void CColorElement::FillColorField()
{
    if (!m_pColorField || !m_pColorFieldPixmap) return;
    m_pColorFieldPixmap->fill(isEnabled() ? m_Color : QColor(Qt::black));
    m_pColorField->setPixmap(*m_pColorFieldPixmap);
}

void CColorElement::SetColor(QColor color)
{
    if (color == m_Color) return;
    m_Color = color;
    FillComponents();
    FillColorField();
}

void CColorElement::OnComponentChanged()
{
    std::cout << "GUI::CColorElement::OnComponentChanged()" << std::endl;
    if (m_pComponent0 && m_pComponent1 && m_pComponent2) {
        const int a = m_pComponent0->GetValue(), b = m_pComponent1->GetValue(), c = m_pComponent2->GetValue();
        m_Color = m_iMode == 1 ? QColor::fromHsl(a, b, c) : QColor(a, b, c);
    }
    FillColorField();
    emit SigValueChanged();
}

void CColorElement::SetReadOnly(bool bReadOnly)
{
    if (m_iMode == 2 || !m_pComponent0 || !m_pComponent1 || !m_pComponent2) return;
    m_pComponent0->setReadOnly(bReadOnly);
    m_pComponent1->setReadOnly(bReadOnly);
    m_pComponent2->setReadOnly(bReadOnly);
}

void CColorElement::SetEnabled(bool bEnabled) { setEnabled(bEnabled); }

void CColorElement::changeEvent(QEvent* e)
{
    if (e->type() == QEvent::EnabledChange) FillColorField();
    QWidget::changeEvent(e);
}

void CColorElement::CNestedColorFieldLabel::showEvent(QShowEvent* e)
{
    setStyleSheet(GUI::PrepareStyleSheet(QStringLiteral("border: 2px solid; border-color: #STYLE_BACKGROUND+1;")));
    QLabel::showEvent(e);
}

}  // namespace GUI
