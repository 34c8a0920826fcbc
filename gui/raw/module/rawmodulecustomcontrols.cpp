#include "gui/raw/module/rawmodulecustomcontrols.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QScreen>
#include <QVBoxLayout>

#include "gui/foundation/gui_paint.h"
#include "gui/foundation/hdrmainwindowbase.h"
#include "gui/foundation/icontheme.h"

namespace {

QString HtmlToolTip(const char* context, const char* text)
{
    return "<H4><p>" + QCoreApplication::translate(context, text) + "</p></H4><p></p>";
}

GUI::CPushButton* IconButton(QWidget* pParent, const char* icon, int iSize)
{
    auto* p = new GUI::CPushButton(pParent, false);
    p->setFlat(true);
    p->setFixedSize(iSize, iSize);
    p->setIcon(GUI::ThemeIcon(QString::fromLatin1(icon)));
    return p;
}

QWidget* Gap(QWidget* pParent, int iWidth)
{
    auto* p = new QWidget(pParent);
    p->setFixedSize(iWidth, 0);
    return p;
}

}  // namespace

CRawModuleCustomControl::CRawModuleCustomControl(CRawModuleControls* pPanel, int iGroup,
                                                 const SRawModuleCustomControlDesc& desc)
    : CRawModuleControl(iGroup, desc, pPanel)
{
}

// ---- colour picker ----------------------------------------------------------

CRawModuleColorPicker::CRawModuleColorPicker(CRawModuleControls* pPanel, int iGroup,
                                             const SRawModuleCustomControlDesc& desc)
    : CRawModuleCustomControl(pPanel, iGroup, desc), m_pPanel(pPanel)
{
    const int s26 = GUI::ScaleToScreen(26, 1.0f), s20 = GUI::ScaleToScreen(20, 1.0f);
    auto* pLayout = new QHBoxLayout(this);
    pLayout->setSpacing(0);
    pLayout->setContentsMargins(0, 0, 0, 0);
    pLayout->addWidget(new QLabel(QCoreApplication::translate("CRawModuleColorPicker", "Farbe"), this), 1,
                       Qt::AlignLeft);
    m_pPickButton = IconButton(this, "Pipette", s26);
    m_pPickButton->setCheckable(true);
    m_pPickButton->setToolTip(
        HtmlToolTip("CRawModuleColorPicker", "tooltip Raw Adjust Window Weißabgleich Farbe Pipette"));
    pLayout->addWidget(m_pPickButton, 0, Qt::AlignRight);
    connect(m_pPickButton, &QPushButton::toggled, this, &CRawModuleColorPicker::OnPickColor);
    pLayout->addWidget(Gap(this, 22), 0, Qt::AlignRight);
    m_pResetButton = IconButton(this, "Reset", s26);
    m_pResetButton->setToolTip(
        HtmlToolTip("CRawModuleColorPicker", "tooltip Raw Adjust Window Weißabgleich Farbe Zurücksetzen"));
    pLayout->addWidget(m_pResetButton, 0, Qt::AlignRight);
    connect(m_pResetButton, &QPushButton::clicked, this, &CRawModuleColorPicker::OnResetColor);
    pLayout->addWidget(Gap(this, 10), 0, Qt::AlignRight);
    for (int i = 0; i < 3; ++i) {
        m_pSpinBoxes[i] = pPanel->CreateSpinBox(1 + i, iGroup);
        if (!m_pSpinBoxes[i]) continue;
        m_pSpinBoxes[i]->setParent(this);
        pLayout->addWidget(m_pSpinBoxes[i], 0, Qt::AlignRight);
        connect(m_pSpinBoxes[i], &GUI::CSpinBoxExt::SigValueChanged, this, &CRawModuleColorPicker::OnControlUpdated);
    }
    pLayout->addWidget(Gap(this, 5), 0, Qt::AlignRight);
    m_pSwatch = new QLabel(this);
    m_pSwatch->setFixedSize(s20, s20);
    m_pSwatch->setScaledContents(true);
    m_pSwatch->setStyleSheet(GUI::PrepareStyleSheet(
        QStringLiteral("border: 2px solid; border-color: #STYLE_BACKGROUND+1;")));
    pLayout->addWidget(m_pSwatch, 0, Qt::AlignRight);
    m_pSwatchPixmap = new QPixmap(4, 4);
    ShowColor(QColor(0, 0, 0, 255));
    setTabOrder(m_pResetButton, m_pPickButton);
}

CRawModuleColorPicker::~CRawModuleColorPicker() { delete m_pSwatchPixmap; }

void CRawModuleColorPicker::ShowColor(const QColor& color)
{
    m_pSwatchPixmap->fill(color);
    m_pSwatch->setPixmap(*m_pSwatchPixmap);
    m_Color = color;
}

void CRawModuleColorPicker::UpdateControl()
{
    int rgb[3] = {0, 0, 0};
    bool bOffReset = false;
    for (int i = 0; i < 3; ++i)
        if (m_pSpinBoxes[i]) {
            rgb[i] = m_pSpinBoxes[i]->GetValue();
            if (!m_pSpinBoxes[i]->IsResetValue()) bOffReset = true;
        }
    m_pResetButton->setEnabled(bOffReset);
    const QColor color(rgb[0], rgb[1], rgb[2], 255);
    if (color != m_Color) ShowColor(color);
}

void CRawModuleColorPicker::OnControlUpdated() { emit SigControlUpdate(); }

void CRawModuleColorPicker::OnPickColor(bool bOn)
{
    if (m_pPickButton->isChecked() != bOn) GUI::SetButtonChecked(m_pPickButton, bOn, true);
    // Only the user's own toggle is reported; the panel's echo just moves it.
    if (sender() == m_pPickButton) emit SigPickColor(bOn);
}

void CRawModuleColorPicker::OnSetColor(QColor color)
{
    const int rgb[3] = {color.red(), color.green(), color.blue()};
    for (int i = 0; i < 3; ++i)
        if (m_pSpinBoxes[i]) m_pSpinBoxes[i]->SetValue(rgb[i], true);
    emit SigControlUpdate();
}

void CRawModuleColorPicker::OnResetColor()
{
    for (CRawModuleSpinBox* p : m_pSpinBoxes)
        if (p) p->ResetValue(true);
    emit SigControlUpdate();
}

// ---- grid -------------------------------------------------------------------

CRawModuleGridControl::CRawModuleGridControl(CRawModuleControls* pPanel, int iGroup,
                                             const SRawModuleCustomControlDesc& desc)
    : CRawModuleCustomControl(pPanel, iGroup, desc), m_pPanel(pPanel)
{
    const int s26 = GUI::ScaleToScreen(26, 1.0f);
    auto* pLayout = new QHBoxLayout(this);
    pLayout->setSpacing(0);
    pLayout->setContentsMargins(0, 0, 0, 0);
    auto* pLeft = new QVBoxLayout;
    pLeft->setContentsMargins(0, 0, 0, 0);
    m_pEnableButton = new GUI::CPushButton(this, false);
    m_pEnableButton->setFlat(true);
    m_pEnableButton->setFixedSize(s26, 2 * s26);
    m_pEnableButton->setIcon(GUI::ThemeIcon(QStringLiteral("RAWadjust_grid")));
    m_pEnableButton->setCheckable(true);
    m_pEnableButton->setToolTip(HtmlToolTip("CRawModuleGridControl", "tooltip Raw Adjust Window Grid"));
    pLeft->addWidget(m_pEnableButton, 0, Qt::AlignLeft | Qt::AlignVCenter);
    connect(m_pEnableButton, &QPushButton::toggled, this, &CRawModuleGridControl::OnGridEnable);
    pLayout->addLayout(pLeft);
    auto* pRight = new QVBoxLayout;
    pRight->setContentsMargins(0, 0, 0, 0);
    auto makeSlider = [&](const char* title, const char* tip) {
        auto* pRow = new QHBoxLayout;
        pRow->setContentsMargins(0, 0, 0, 0);
        pRow->addWidget(Gap(this, 12), 0, Qt::AlignLeft);
        auto* p = new GUI::CSlider(this, QCoreApplication::translate("CRawModuleGridControl", title),
                                   QCoreApplication::translate("CRawModuleGridControl", "-"),
                                   QCoreApplication::translate("CRawModuleGridControl", "+"));
        p->setToolTip(HtmlToolTip("CRawModuleGridControl", tip));
        p->SetGrooveGradient(QStringLiteral("stop:0 #3f3f3f, stop:1 #dfdfdf"));
        p->setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::Maximum);
        p->SetResetValueRelative(0.5f);
        p->SetRelativeValue(0.5f, true);
        p->SetTracking(true);
        pRow->addWidget(p);
        pRight->addLayout(pRow);
        return p;
    };
    m_pSizeSlider = makeSlider("Größe", "tooltip Raw Adjust Window Grid Size");
    m_pOpacitySlider = makeSlider("Sichtbarkeit", "tooltip Raw Adjust Window Grid Visibility");
    connect(m_pSizeSlider, &GUI::CSlider::SigValueChanged, this, &CRawModuleGridControl::OnGridSize);
    connect(m_pOpacitySlider, &GUI::CSlider::SigValueChanged, this, &CRawModuleGridControl::OnGridOpacity);
    pLayout->addLayout(pRight);
}

void CRawModuleGridControl::ResetControl()
{
    m_bEnabled = false;
    m_fSize = 0.5f;
    m_fOpacity = 0.5f;
}

void CRawModuleGridControl::UpdateControl()
{
    if (m_pEnableButton->isChecked() != m_bEnabled) GUI::SetButtonChecked(m_pEnableButton, m_bEnabled, true);
    m_pSizeSlider->SetEnabled(m_bEnabled);
    m_pOpacitySlider->SetEnabled(m_bEnabled);
    m_pSizeSlider->SetRelativeValue(m_fSize, true);
    m_pOpacitySlider->SetRelativeValue(m_fOpacity, true);
}

void CRawModuleGridControl::OnGridEnable(bool bOn)
{
    m_bEnabled = bOn;
    emit SigUpdate(4);
}

void CRawModuleGridControl::OnGridSize()
{
    m_fSize = m_pSizeSlider->GetRelativeValue();
    emit SigUpdate(4);
}

void CRawModuleGridControl::OnGridOpacity()
{
    m_fOpacity = m_pOpacitySlider->GetRelativeValue();
    emit SigUpdate(4);
}

// ---- rotation picker --------------------------------------------------------

CRawModuleRotatePicker::CRawModuleRotatePicker(CRawModuleControls* pPanel, int iGroup,
                                               const SRawModuleCustomControlDesc& desc)
    : CRawModuleCustomControl(pPanel, iGroup, desc), m_pPanel(pPanel)
{
    const int s26 = GUI::ScaleToScreen(26, 1.0f);
    auto* pLayout = new QHBoxLayout(this);
    pLayout->setSpacing(0);
    pLayout->setContentsMargins(0, 0, 0, 0);
    m_pPickButton = IconButton(this, "RAWhorizon", s26);
    m_pPickButton->setCheckable(true);
    m_pPickButton->setToolTip(
        HtmlToolTip("CRawModuleRotatePicker", "tooltip Raw Adjust Window Verzeichnung Drehung Picker"));
    pLayout->addWidget(m_pPickButton, 0, Qt::AlignLeft);
    connect(m_pPickButton, &QPushButton::toggled, this, &CRawModuleRotatePicker::OnPickRotate);
    pLayout->addWidget(Gap(this, 15), 0, Qt::AlignLeft);
    m_pSlider = pPanel->CreateSlider(71, iGroup);
    if (m_pSlider) {
        m_pSlider->setParent(this);
        pLayout->addWidget(m_pSlider);
        connect(m_pSlider, &GUI::CSlider::SigValueChanged, this, &CRawModuleRotatePicker::OnControlUpdated);
    }
    pLayout->addWidget(Gap(this, 15), 0, Qt::AlignRight);
    m_pCircleButton = IconButton(this, "RAWShowAngle", s26);
    m_pCircleButton->setCheckable(true);
    m_pCircleButton->setToolTip(HtmlToolTip("CRawModuleRotatePicker",
                                            "tooltip Raw Adjust Window Verzeichnung Drehung Picker Rotate-Circle"));
    pLayout->addWidget(m_pCircleButton, 0, Qt::AlignRight);
    connect(m_pCircleButton, &QPushButton::toggled, this, &CRawModuleRotatePicker::OnRotateCircle);
}

void CRawModuleRotatePicker::ResetControl()
{
    m_bCircle = true;
    const QScreen* pScreen = QGuiApplication::primaryScreen();
    const QRect geometry = pScreen ? pScreen->geometry() : QRect();
    m_iLineWidth = geometry.width() > 1920 && geometry.height() > 1080 ? 3 : 1;
}

void CRawModuleRotatePicker::UpdateControl()
{
    if (m_pCircleButton->isChecked() != m_bCircle) GUI::SetButtonChecked(m_pCircleButton, m_bCircle, true);
}

void CRawModuleRotatePicker::OnControlUpdated() { emit SigControlUpdate(); }

void CRawModuleRotatePicker::OnPickRotate(bool bOn)
{
    if (m_pPickButton->isChecked() != bOn) GUI::SetButtonChecked(m_pPickButton, bOn, true);
    if (sender() == m_pPickButton) emit SigPickRotate(bOn);
}

void CRawModuleRotatePicker::OnSetRotate(int iValue)
{
    if (auto* p = dynamic_cast<CRawModuleSlider*>(m_pPanel->FindControlById(71))) p->SetValue(iValue, true);
    emit SigControlUpdate();
}

void CRawModuleRotatePicker::OnRotateCircle(bool bOn)
{
    std::cout << "CRawModuleRotatePicker::OnRotateCircle: " << (bOn ? 1 : 0) << std::endl;
    m_bCircle = bOn;
    emit SigUpdate(4);
}
