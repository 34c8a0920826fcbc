#include "gui/widgets/positionpicker.h"

#include <QApplication>
#include <QComboBox>
#include <QCursor>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QImage>
#include <QLabel>
#include <QMouseEvent>
#include <QPixmap>
#include <QPushButton>
#include <QSettings>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QStackedWidget>
#include <QVBoxLayout>
#include <QWindow>
#include <algorithm>
#include <cmath>
#include <cstring>
#include <iostream>
#include <new>
#include <vector>

#include "engine/imaging/mp_colorwheel.h"
#include "engine/imaging/mp_picker.h"
#include "engine/dispatch/mp_startup.h"
#include "engine/mp_values.h"
#include "gui/foundation/gui_combobox.h"
#include "gui/foundation/gui_slider.h"
#include "gui/foundation/hdrmainwindowbase.h"
#include "gui/foundation/helper.h"
#include "gui/foundation/icontheme.h"
#include "gui/foundation/plainsettings.h"
#include "gui/foundation/threadsafepixmap.h"

namespace {

struct SPresetRow
{
    const char* pszText;
    float aPoints[12];
};

// Control points 0..5 of every preset; points 6..127 are (0, 0).
const SPresetRow s_aPresets[2][HDRPositionPicker::kPresetCount] = {
    {
        {"eSplGradation linear", {0, 0, 0.2f, 0.2f, 0.4f, 0.4f, 0.6f, 0.6f, 0.8f, 0.8f, 1, 1}},
        {"eSplGradation over exposed", {0, 0, 0.2f, 0.27f, 0.4f, 0.52f, 0.6f, 0.74f, 0.8f, 0.9f, 1, 1}},
        {"eSplGradation under exposed", {0, 0, 0.2f, 0.08f, 0.4f, 0.2f, 0.6f, 0.39f, 0.8f, 0.7f, 1, 1}},
        {"eSplGradation compress", {0, 0, 0.2f, 0.26f, 0.4f, 0.45f, 0.6f, 0.55f, 0.8f, 0.75f, 1, 1}},
        {"eSplGradation expand", {0, 0, 0.2f, 0.1f, 0.4f, 0.35f, 0.6f, 0.65f, 0.8f, 0.9f, 1, 1}},
        {"eSplGradation compress intense", {0, 0, 0.2f, 0.4f, 0.4f, 0.49f, 0.6f, 0.51f, 0.8f, 0.6f, 1, 1}},
        {"eSplGradation overexpand", {0, 0.2f, 0.2f, 0, 0.4f, 0.3f, 0.6f, 0.7f, 0.8f, 1, 1, 0.8f}},
        {"eSplGradation bright light", {0, 0, 0.2f, 0.2f, 0.4f, 0.4f, 0.6f, 0.65f, 0.8f, 0.88f, 1, 1}},
        {"eSplGradation deep shadow", {0, 0, 0.2f, 0.12f, 0.4f, 0.35f, 0.6f, 0.6f, 0.8f, 0.8f, 1, 1}},
        {"eSplGradation Artwork", {0, 0, 0.2f, 0.16f, 0.27f, 0.33f, 0.73f, 0.67f, 0.8f, 0.84f, 1, 1}},
        {"eSplGradation inverted", {0, 1, 0.2f, 0.8f, 0.4f, 0.6f, 0.6f, 0.4f, 0.8f, 0.2f, 1, 0}},
    },
    {
        {"eSplEffect flat", {0, 1, 0.2f, 1, 0.4f, 1, 0.6f, 1, 0.8f, 1, 1, 1}},
        {"eSplEffect lights", {0, 0, 0.2f, 0.02f, 0.4f, 0.04f, 0.6f, 0.2f, 0.8f, 0.8f, 1, 1}},
        {"eSplEffect midtones", {0, 0, 0.2f, 0.15f, 0.4f, 0.85f, 0.6f, 0.85f, 0.8f, 0.15f, 1, 0}},
        {"eSplEffect shadows", {0, 1, 0.2f, 0.8f, 0.4f, 0.2f, 0.6f, 0.04f, 0.8f, 0.02f, 1, 0}},
        {"eSplEffect extremes", {0, 1, 0.15f, 0.8f, 0.3f, 0.3f, 0.7f, 0.3f, 0.85f, 0.8f, 1, 1}},
        {"eSplEffect constant low", {0, 0, 0.2f, 0.1f, 0.4f, 0.35f, 0.6f, 0.65f, 0.8f, 0.9f, 1, 1}},
        {"eSplEffect cut extremes", {0, 1, 0.2f, 0.9f, 0.4f, 0.65f, 0.6f, 0.35f, 0.8f, 0.1f, 1, 0}},
        {"eSplEffect protect light", {0, 1, 0.2f, 1, 0.4f, 1, 0.6f, 1, 0.8f, 0.8f, 1, 0}},
        {"eSplEffect protect shadow", {0, 0, 0.2f, 0.8f, 0.4f, 1, 0.6f, 1, 0.8f, 1, 1, 1}},
        {"eSplEffect protect light&shadow", {0, 0, 0.2f, 0.8f, 0.4f, 1, 0.6f, 1, 0.8f, 0.8f, 1, 0}},
        {"eSplEffect centered", {0, 0.5f, 0.2f, 0.9f, 0.4f, 1, 0.6f, 1, 0.8f, 0.9f, 1, 0.5f}},
    },
};

const char* const s_aCustomTexts[2] = {"eSplGradation custom", "eSplEffect custom"};

float Distance(HDRPositionPicker::SPoint a, float x, float y)
{
    return std::sqrt((a.x - x) * (a.x - x) + (a.y - y) * (a.y - y));
}

}  // namespace

HDRPositionPicker::SPoint HDRPositionPicker::PresetPoint(int iCategory, int iPreset, int i)
{
    if (iCategory < 0 || iCategory > 1 || iPreset < 0 || iPreset >= kPresetCount || i < 0 || i > 5)
        return {};
    const float* p = s_aPresets[iCategory][iPreset].aPoints;
    return {p[2 * i], p[2 * i + 1]};
}

const char* HDRPositionPicker::PresetText(int iCategory, int iComboIndex)
{
    if (iCategory < 0 || iCategory > 1 || iComboIndex < 0 || iComboIndex > kPresetCount)
        return "";
    return iComboIndex == 0 ? s_aCustomTexts[iCategory] : s_aPresets[iCategory][iComboIndex - 1].pszText;
}

namespace {

SPositionPickerHost& HostRef()
{
    static SPositionPickerHost s_host;
    return s_host;
}

int s_iOwnPickMode = -1;

SPositionPickerHost::SSeries CurrentSeries()
{
    const SPositionPickerHost& host = HostRef();
    return host.currentSeries ? host.currentSeries() : SPositionPickerHost::SSeries{};
}

bool LargeScreen() { return MP_UI_GetScreenWidth() >= 3840; }

QString Tip(const QString& strText) { return QStringLiteral("<H4><p>") + strText + QStringLiteral("</p></H4><p></p>"); }

const char* const kNoArrows =
    "QSpinBox::up-button { width: 0px; height: 0px; } QSpinBox::down-button { width: 0px; height: 0px; }";

// The program's pick cursors; the standard shapes while their images are not
// in the resources.
QCursor PickCursor(bool bColour)
{
    const QPixmap pixmap(bColour ? QStringLiteral(":/cursor/Cursor_Pipette.png")
                                 : QStringLiteral(":/cursor/Cursor_Cross.png"));
    if (pixmap.isNull()) return QCursor(Qt::CrossCursor);
    return bColour ? QCursor(pixmap, 0, 29) : QCursor(pixmap, 16, 15);
}

}  // namespace

HDRPositionPickerLabel::HDRPositionPickerLabel(QWidget* pParent) : QLabel(pParent) { setMouseTracking(true); }

void HDRPositionPickerLabel::Relative(const QPointF& pos, float& fx, float& fy) const
{
    const float w = float(width()), h = float(height());
    fx = w > 0.0f ? std::clamp(float(pos.x()) / w, 0.0f, 1.0f) : 0.0f;
    fy = h > 0.0f ? std::clamp(float(pos.y()) / h, 0.0f, 1.0f) : 0.0f;
}

void HDRPositionPickerLabel::mousePressEvent(QMouseEvent* e)
{
    QLabel::mousePressEvent(e);
    float fx = 0.0f, fy = 0.0f;
    Relative(e->position(), fx, fy);
    emit mousePress(fx, fy);
}

void HDRPositionPickerLabel::mouseReleaseEvent(QMouseEvent* e)
{
    QLabel::mouseReleaseEvent(e);
    float fx = 0.0f, fy = 0.0f;
    Relative(e->position(), fx, fy);
    emit mouseRelease(fx, fy);
}

void HDRPositionPickerLabel::mouseMoveEvent(QMouseEvent* e)
{
    QLabel::mouseMoveEvent(e);
    float fx = 0.0f, fy = 0.0f;
    Relative(e->position(), fx, fy);
    if (e->buttons() & Qt::LeftButton)
        emit mouseDrag(fx, fy);
    else
        emit mouseMove(fx, fy);
}

void HDRPositionPicker::SetHost(SPositionPickerHost host) { HostRef() = std::move(host); }

const SPositionPickerHost& HDRPositionPicker::Host() { return HostRef(); }

int HDRPositionPicker::PickerScale()
{
    const int w = MP_UI_GetScreenWidth();
    return w >= 3840 ? 150 : (w >= 2560 ? 100 : 50);
}

int HDRPositionPicker::PickMode()
{
    const int* p = HostRef().pPickMode;
    return p ? *p : s_iOwnPickMode;
}

namespace {
void SetPickModeValue(int v)
{
    int* p = HostRef().pPickMode;
    (p ? *p : s_iOwnPickMode) = v;
}
}  // namespace

HDRPositionPicker::HDRPositionPicker(int iMode, const QString& title, QWidget* pParent, int iCategory)
    : QWidget(pParent)
{
    const bool bLarge = LargeScreen();
    const int s = PickerScale();

    m_pLayout = new QVBoxLayout(this);
    m_pLayout->setSpacing(0);
    m_pLayout->setContentsMargins(0, 0, 0, 0);
    m_pLayout->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_pLayout->setSizeConstraint(QLayout::SetFixedSize);
    auto* pRow = new QHBoxLayout;
    pRow->setSpacing(0);
    pRow->setContentsMargins(0, 0, 0, 0);
    pRow->setSizeConstraint(QLayout::SetFixedSize);
    m_pLayout->addLayout(pRow);

    if (iMode != eModeGeometry)
    {
        m_pTitleLabel = new QLabel(title, this);
        m_pTitleLabel->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        m_pTitleLabel->setStyleSheet(bLarge ? QStringLiteral("font-size: 18px;") : QStringLiteral("font-size: 14px;"));
        pRow->addWidget(m_pTitleLabel, 1);
    }

    m_pStackedWidget = new QStackedWidget(this);
    m_pStackedWidget->setMaximumWidth(bLarge ? 220 : 120);
    pRow->addWidget(m_pStackedWidget, 2);
    m_pSpinBoxPage = new QWidget(m_pStackedWidget);
    auto* pPageLayout = new QHBoxLayout(m_pSpinBoxPage);
    pPageLayout->setSpacing(0);
    pPageLayout->setContentsMargins(2, 2, 2, 2);
    pPageLayout->setAlignment(Qt::AlignRight);
    m_pStackedWidget->addWidget(m_pSpinBoxPage);

    if (iMode != eModeCurve && iMode != eModeGeometry)
    {
        const int b = bLarge ? 30 : 22;
        auto makePick = [&](const char* pszIcon, const QString& strTip) {
            auto* pButton = new QPushButton(m_pSpinBoxPage);
            pButton->setIcon(GUI::ThemeIcon(QLatin1String(pszIcon)));
            pButton->setToolTip(Tip(strTip));
            pButton->setCheckable(true);
            pButton->setFixedSize(b, b);
            pButton->hide();
            pPageLayout->addWidget(pButton);
            return pButton;
        };
        m_pPipetteButton = makePick("Pipette", tr("Pipette"));
        m_pPositionButton = makePick("PositionPicker", tr("tooltip Position Picker Position Pick Button"));
        connect(m_pPipetteButton, &QPushButton::clicked, this, &HDRPositionPicker::pipetteButtonClicked);
        connect(m_pPositionButton, &QPushButton::clicked, this, &HDRPositionPicker::OnPositionButtonClicked);
    }

    if (iMode == eModePosition || iMode == eModeColor)
    {
        for (int k = 0; k < 3; ++k)
        {
            auto* pLabel = new QLabel(QStringLiteral("#:"), m_pSpinBoxPage);
            pLabel->setFixedWidth(20);
            pLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
            auto* pSpin = new GUI::CSpinBox(m_pSpinBoxPage);
            pSpin->setFixedWidth(bLarge ? 50 : 40);
            pSpin->setButtonSymbols(QAbstractSpinBox::NoButtons);
            pSpin->setRange(0, 255);
            pSpin->setContextMenuPolicy(Qt::NoContextMenu);
            pSpin->setKeyboardTracking(false);
            connect(pSpin, &QSpinBox::valueChanged, this, &HDRPositionPicker::spinboxEditingFinished);
            pPageLayout->addWidget(pLabel);
            pPageLayout->addWidget(pSpin);
            m_apSpinLabels[k] = pLabel;
            m_apSpinBoxes[k] = pSpin;
        }
    }

    if (iMode == eModeCurve && (iCategory == 0 || iCategory == 1))
    {
        auto* pCombo = new GUI::CComboBox(m_pStackedWidget, false);
        pCombo->setObjectName(iCategory == 0 ? "gradationPresetCombo" : "effectPresetCombo");
        for (int k = 0; k <= kPresetCount; ++k)
            pCombo->addItem(tr(PresetText(iCategory, k)));
        pCombo->setMaxVisibleItems(12);
        if (bLarge)
            pCombo->setFixedHeight(32);
        m_pStackedWidget->addWidget(pCombo);
        connect(pCombo, &QComboBox::currentIndexChanged, this, &HDRPositionPicker::comboBoxIndexChanged);
        m_apPresetCombos[iCategory] = pCombo;
    }

    if (iMode != eModeGeometry)
    {
        m_pPickerLabel = new HDRPositionPickerLabel(this);
        m_pPickerLabel->setMouseTracking(true);
        m_pLayout->addWidget(m_pPickerLabel);
        m_pPickerLabel->setFixedSize(s + 233, s + 233);
        m_pPickerLabel->setScaledContents(false);
        connect(m_pPickerLabel, &HDRPositionPickerLabel::mouseMove, this, &HDRPositionPicker::mouseMove);
        connect(m_pPickerLabel, &HDRPositionPickerLabel::mouseDrag, this, &HDRPositionPicker::mouseDrag);
        connect(m_pPickerLabel, &HDRPositionPickerLabel::mousePress, this, &HDRPositionPicker::mousePress);
        connect(m_pPickerLabel, &HDRPositionPickerLabel::mouseRelease, this, &HDRPositionPicker::mouseRelease);
    }

    if (iMode == eModeCurve)
    {
        auto* pTools = new QHBoxLayout;
        pTools->setContentsMargins(0, 0, 0, 0);
        m_pLayout->addLayout(pTools);
        auto makeTool = [&](const char* pszIcon, const char* pszTip, int w, int h) {
            auto* pButton = new QPushButton(this);
            pButton->setCheckable(false);
            pButton->setIcon(GUI::ThemeIcon(QLatin1String(pszIcon)));
            pButton->setToolTip(Tip(tr(pszTip)));
            pButton->setFixedSize(w, h);
            return pButton;
        };
        const int w = bLarge ? 40 : 30;
        const int h = bLarge ? 34 : 24;
        const int hFile = bLarge ? 32 : 24;
        m_pToClipboardButton = makeTool("Spline_toClipboard", "tooltip SplineToClipboard", w, h);
        m_pFromClipboardButton = makeTool("Spline_fromClipboard", "tooltip SplineFromClipboard", w, h);
        m_pHorMirrorButton = makeTool("Spline_MirrorHir", "tooltip HorMirror Button", w, h);
        m_pVerMirrorButton = makeTool("Spline_MirrorVer", "tooltip VerMirror Button", w, h);
        m_pSaveButton = makeTool("Spline_save", "tooltip SaveSpline", w, hFile);
        m_pLoadButton = makeTool("Spline_load", "tooltip LoadSpline", w, hFile);
        auto group = [&](QPushButton* a, QPushButton* b, Qt::Alignment align) {
            auto* pGroup = new QHBoxLayout;
            pGroup->setContentsMargins(0, 0, 0, 0);
            pGroup->setSpacing(0);
            pGroup->setAlignment(align);
            pGroup->addWidget(a);
            pGroup->addSpacing(2);
            pGroup->addWidget(b);
            pTools->addLayout(pGroup);
        };
        group(m_pToClipboardButton, m_pFromClipboardButton, Qt::AlignLeft | Qt::AlignVCenter);
        group(m_pHorMirrorButton, m_pVerMirrorButton, Qt::AlignCenter);
        group(m_pSaveButton, m_pLoadButton, Qt::AlignRight | Qt::AlignVCenter);
        connect(m_pToClipboardButton, &QPushButton::clicked, this, &HDRPositionPicker::toClipboardButtonClicked);
        connect(m_pFromClipboardButton, &QPushButton::clicked, this, &HDRPositionPicker::fromClipboardButtonClicked);
        connect(m_pHorMirrorButton, &QPushButton::clicked, this, &HDRPositionPicker::horMirrorButtonClicked);
        connect(m_pVerMirrorButton, &QPushButton::clicked, this, &HDRPositionPicker::verMirrorButtonClicked);
        connect(m_pSaveButton, &QPushButton::clicked, this, &HDRPositionPicker::saveButtonClicked);
        connect(m_pLoadButton, &QPushButton::clicked, this, &HDRPositionPicker::loadButtonClicked);
    }

    SetMode(iMode);
    m_bSizeAdjusted = false;
    if (iMode == eModeGeometry)
        hide();
}

HDRPositionPicker::~HDRPositionPicker()
{
    // A pick still running must not call a receiver that is gone.
    const bool bPicking = (m_pPipetteButton && m_pPipetteButton->isChecked()) ||
                          (m_pPositionButton && m_pPositionButton->isChecked());
    if (bPicking)
    {
        CGlobalState::Reset();
        SetPickModeValue(-1);
        if (QApplication::overrideCursor())
            QApplication::restoreOverrideCursor();
    }
}

QComboBox* HDRPositionPicker::PresetComboBox(int iCategory) const
{
    return iCategory == 0 || iCategory == 1 ? m_apPresetCombos[iCategory] : nullptr;
}

void HDRPositionPicker::SetMode(int iMode)
{
    const bool bLarge = LargeScreen();
    switch (iMode)
    {
    case eModePosition:
        for (int k = 0; k < 3; ++k)
        {
            m_apSpinBoxes[k]->setStyleSheet(QLatin1String(kNoArrows));
            m_apSpinLabels[k]->setStyleSheet(bLarge ? QStringLiteral("font-size: 14px;")
                                                    : QStringLiteral("font-size: 11px;"));
        }
        m_pStackedWidget->setCurrentIndex(0);
        m_apSpinLabels[0]->setText(QStringLiteral(" X:"));
        m_apSpinLabels[1]->setText(QStringLiteral(" Y:"));
        m_apSpinLabels[2]->hide();
        m_apSpinBoxes[2]->hide();
        m_pPositionButton->show();
        break;
    case eModeLine:
    case eModeThreePoints:
    case eModeGeometry:
        m_pStackedWidget->hide();
        break;
    case eModeCurve:
        if (m_pStackedWidget->count() > 1)
            m_pStackedWidget->setCurrentIndex(1);
        break;
    case eModeColor: {
        m_pStackedWidget->setCurrentIndex(0);
        m_pSpinBoxPage->setMinimumWidth(180);
        m_pPipetteButton->show();
        m_apSpinLabels[0]->setText(QStringLiteral(" "));
        m_apSpinLabels[0]->setStyleSheet(QStringLiteral("font-size: 11px;"));
        m_apSpinLabels[1]->hide();
        m_apSpinLabels[2]->hide();
        // Each framed in its channel's colour, in the shade that shows the field's edge.
        const char* const apColours[3] = {"red", "green", "blue"};
        for (int k = 0; k < 3; ++k)
            m_apSpinBoxes[k]->setStyleSheet(
                QStringLiteral("QSpinBox { border-style: solid; border-width: 2px; border-color: %1; } ")
                    .arg(GUI::FieldEdge(QColor(QLatin1String(apColours[k]))).name()) +
                QLatin1String(kNoArrows));
        break;
    }
    default:
        break;
    }
    // The spin-box page is wider than the preset list: let the stack grow to
    // it, else the last boxes are cut off.
    if (iMode == eModePosition || iMode == eModeColor)
        m_pStackedWidget->setMaximumWidth(std::max(m_pStackedWidget->maximumWidth(),
                                                   std::max(m_pSpinBoxPage->minimumWidth(),
                                                            m_pSpinBoxPage->minimumSizeHint().width())));
    m_iMode = iMode;
}

void HDRPositionPicker::showEvent(QShowEvent* e)
{
    if (m_pSpinBoxPage)
        m_pSpinBoxPage->setStyleSheet(GUI::PrepareStyleSheet(
            QStringLiteral(".QWidget { background-color: #STYLE_BOXCOLOR+1; } "
                           "QLabel, QCheckBox, QRadioButton, QGroupBox::title { color: #STYLE_TEXTON(BOXCOLOR+1); } "
                           "QLabel:disabled, QCheckBox:disabled, QRadioButton:disabled { "
                           "color: #STYLE_INACTIVETEXTON(BOXCOLOR+1); }")));
    if (!m_bSizeAdjusted)
    {
        m_bSizeAdjusted = true;
        adjustSize();
    }
    QWidget::showEvent(e);
}

void HDRPositionPicker::SetSpin(QSpinBox* pSpin, int v)
{
    if (!pSpin)
        return;
    const QSignalBlocker block(pSpin);
    pSpin->setValue(v);
}

void HDRPositionPicker::SetDefaultPosition(float x, float y, int i)
{
    if (ValidIndex(i))
        m_aDefaultPositions[i] = {x, y};
}

void HDRPositionPicker::SetDefaultColor(int r, int g, int b)
{
    if (m_iMode != eModeColor)
        return;
    const float fr = float(r) / 255.0f, fg = float(g) / 255.0f, fb = float(b) / 255.0f;
    float x = 0.5f, y = 0.5f;
    MP_ColorWheelPositionOf(fr, fg, fb, &x, &y);
    m_aDefaultPositions[0] = {x, y};
    m_aDefaultPositions[1] = {fr, fg};
    m_aDefaultPositions[2].x = fb;
}

void HDRPositionPicker::SetDefaultColorF(float r, float g, float b)
{
    SetDefaultColor(int(r * 255.0f), int(g * 255.0f), int(b * 255.0f));
}

void HDRPositionPicker::SetPosition(float x, float y, int i)
{
    if (m_iMode == eModeColor)
    {
        float r = 0.0f, g = 0.0f, b = 0.0f;
        MP_ColorWheelColorAt(x, y, &r, &g, &b);
        const int R = int(r * 255.0f), G = int(g * 255.0f), B = int(b * 255.0f);
        m_aPositions[0] = {x, y};
        m_aPositions[1] = {float(R) / 255.0f, float(G) / 255.0f};
        m_aPositions[2].x = float(B) / 255.0f;
        SetSpin(m_apSpinBoxes[0], R);
        SetSpin(m_apSpinBoxes[1], G);
        SetSpin(m_apSpinBoxes[2], B);
        return;
    }
    if (!ValidIndex(i))
        return;
    m_aPositions[i] = {x, y};
    if (m_iMode == eModePosition)
    {
        if (m_apSpinBoxes[0])
            SetSpin(m_apSpinBoxes[0], int(float(m_apSpinBoxes[0]->maximum() + 1) * x));
        if (m_apSpinBoxes[1])
            SetSpin(m_apSpinBoxes[1], int(float(m_apSpinBoxes[1]->maximum() + 1) * y));
    }
}

void HDRPositionPicker::SetColor(int r, int g, int b)
{
    if (m_iMode != eModeColor)
        return;
    const float fr = float(r) / 255.0f, fg = float(g) / 255.0f, fb = float(b) / 255.0f;
    float x = 0.5f, y = 0.5f;
    MP_ColorWheelPositionOf(fr, fg, fb, &x, &y);
    m_aPositions[0] = {x, y};
    m_aPositions[1] = {fr, fg};
    m_aPositions[2].x = fb;
    SetSpin(m_apSpinBoxes[0], r);
    SetSpin(m_apSpinBoxes[1], g);
    SetSpin(m_apSpinBoxes[2], b);
}

void HDRPositionPicker::SetColorF(float r, float g, float b)
{
    SetColor(int(r * 255.0f), int(g * 255.0f), int(b * 255.0f));
}

void HDRPositionPicker::MovePosition(float x, float y, int i)
{
    ConstrainPosition(x, y, i);
    SetPosition(x, y, i);
    UpdateDisplay();
}

void HDRPositionPicker::ConstrainPosition(float& x, float& y, int i) const
{
    if (!ValidIndex(i))
        return;
    switch (m_iMode)
    {
    case eModeColor: {
        const float dx = x - 0.5f, dy = y - 0.5f;
        const float d = std::sqrt(dx * dx + dy * dy);
        if (d > 0.5f)
        {
            x = 0.5f + 0.5f * dx / d;
            y = 0.5f + 0.5f * dy / d;
        }
        break;
    }
    case eModeLine:
        if (Distance(m_aPositions[i == 0 ? 1 : 0], x, y) <= 0.05f)
        {
            x = m_aPositions[i].x;
            y = m_aPositions[i].y;
        }
        break;
    case eModeThreePoints:
        if (i > 2)
            break;
        for (int k = 0; k < 3; ++k)
            if (k != i && Distance(m_aPositions[k], x, y) <= 0.05f)
            {
                x = m_aPositions[i].x;
                y = m_aPositions[i].y;
                break;
            }
        break;
    case eModeCurve:
        if (i > 5)
            break;
        if (i > 0 && x < m_aPositions[i - 1].x + 0.05f)
            x = m_aPositions[i].x;
        if (i < 5 && x > m_aPositions[i + 1].x - 0.05f)
            x = m_aPositions[i].x;
        if (i == 0)
            x = 0.0f;
        if (i == 5)
            x = 1.0f;
        break;
    default:
        break;
    }
}

void HDRPositionPicker::SetPositionGroup(float x0, float y0, float x1, float y1, float x2, float y2, float x3,
                                         float y3, int g)
{
    const float a[8] = {x0, y0, x1, y1, x2, y2, x3, y3};
    for (int k = 0; k < 4; ++k)
    {
        const long long i = 4LL * g + k;
        if (i >= 0 && i < kPointCount)
            SetPosition(a[2 * k], a[2 * k + 1], int(i));
    }
}

void HDRPositionPicker::GetPositionGroup(float* x0, float* y0, float* x1, float* y1, float* x2, float* y2, float* x3,
                                         float* y3, int g) const
{
    float* out[8] = {x0, y0, x1, y1, x2, y2, x3, y3};
    for (int k = 0; k < 4; ++k)
    {
        const long long i = 4LL * g + k;
        if (i < 0 || i >= kPointCount)
            continue;
        if (out[2 * k])
            *out[2 * k] = m_aPositions[i].x;
        if (out[2 * k + 1])
            *out[2 * k + 1] = m_aPositions[i].y;
    }
}

void HDRPositionPicker::GetPositions(void* pOut) const
{
    if (pOut)
        std::memcpy(pOut, m_aPositions, sizeof(m_aPositions));
}

void HDRPositionPicker::GetDefaultPositions(void* pOut) const
{
    if (pOut)
        std::memcpy(pOut, m_aDefaultPositions, sizeof(m_aDefaultPositions));
}

void HDRPositionPicker::SetCurveCategory(int iCategory, int iPreset)
{
    if (m_iMode == eModeCurve && (iCategory == 0 || iCategory == 1) && m_apPresetCombos[iCategory])
        m_apPresetCombos[iCategory]->setCurrentIndex(iPreset);  // a changed index applies the preset
    m_iCurveCategory = iCategory;
    m_iCurvePreset = iPreset;
    std::memcpy(m_aDefaultPositions, m_aPositions, sizeof(m_aPositions));
}

void HDRPositionPicker::comboBoxIndexChanged(int iIndex)
{
    if (m_iMode != eModeCurve || iIndex < 1 || iIndex > kPresetCount)
        return;
    // The category is the sending combo box's (the category field may not be
    // set yet while SetCurveCategory runs).
    int c = m_iCurveCategory == 1 ? 1 : 0;
    if (QObject* pSender = sender())
    {
        if (pSender == m_apPresetCombos[0])
            c = 0;
        else if (pSender == m_apPresetCombos[1])
            c = 1;
        else
            return;
    }
    for (int i = 0; i < kPointCount; ++i)
    {
        const SPoint p = PresetPoint(c, iIndex - 1, i);
        SetPosition(p.x, p.y, i);
    }
    UpdateDisplay();
    emit valueUpdated();
}

void HDRPositionPicker::SelectMatchingCurvePreset()
{
    if (m_iMode != eModeCurve)
        return;
    const int c = m_iCurveCategory;
    QComboBox* pCombo = PresetComboBox(c);
    if (!pCombo)
        return;
    int iIndex = 0;
    for (int p = 0; p < kPresetCount && iIndex == 0; ++p)
    {
        bool bMatch = true;
        for (int i = 0; i < kPointCount && bMatch; ++i)
        {
            const SPoint q = PresetPoint(c, p, i);
            // A NaN coordinate never matches.
            bMatch = std::fabs(q.x - m_aPositions[i].x) <= 0.05f && std::fabs(q.y - m_aPositions[i].y) <= 0.05f;
        }
        if (bMatch)
            iIndex = p + 1;
    }
    const QSignalBlocker block(pCombo);
    pCombo->setCurrentIndex(iIndex);
}

void HDRPositionPicker::ResetPositions(bool bRedraw)
{
    switch (m_iMode)
    {
    case eModePosition:
        SetPosition(m_aDefaultPositions[0].x, m_aDefaultPositions[0].y, 0);
        break;
    case eModeLine:
    case eModeThreePoints:
        for (int i = 0; i <= (m_iMode == eModeLine ? 1 : 2); ++i)
            SetPosition(m_aDefaultPositions[i].x, m_aDefaultPositions[i].y, i);
        break;
    case eModeCurve:
        SetCurveCategory(m_iCurveCategory, m_iCurvePreset);
        return;
    case eModeColor:
        m_aPositions[0] = m_aDefaultPositions[0];
        m_aPositions[1] = m_aDefaultPositions[1];
        m_aPositions[2].x = m_aDefaultPositions[2].x;
        SetSpin(m_apSpinBoxes[0], int(std::lround(m_aPositions[1].x * 255.0f)));
        SetSpin(m_apSpinBoxes[1], int(std::lround(m_aPositions[1].y * 255.0f)));
        SetSpin(m_apSpinBoxes[2], int(std::lround(m_aPositions[2].x * 255.0f)));
        break;
    case eModeGeometry:
        for (int i = 0; i < kPointCount; ++i)
            SetPosition(m_aDefaultPositions[i].x, m_aDefaultPositions[i].y, i);
        break;
    default:
        break;
    }
    if (bRedraw)
        UpdateDisplay();
}

void HDRPositionPicker::UpdateDisplay()
{
    // Geometry pickers have no picture.
    if (!m_pPickerLabel)
        return;
    const int w = m_pPickerLabel->width();
    const int h = m_pPickerLabel->height();
    if (w < 1 || h < 1)
        return;
    int iSrcW = 0, iSrcH = 0;
    const quint16* pSrc = nullptr;
    const SPositionPickerHost::SSeries series = CurrentSeries();
    if (m_iMode >= eModePosition && m_iMode <= eModeCurve && series.pPreview && series.iPreviewWidth > 0 &&
        series.iPreviewHeight > 0)
    {
        iSrcW = series.iPreviewWidth;
        iSrcH = series.iPreviewHeight;
        pSrc = series.pPreview;
    }
    std::vector<quint32> argb;
    try
    {
        argb.resize(size_t(w) * size_t(h));
    }
    catch (const std::bad_alloc&)
    {
        return;
    }
    const bool bSource = pSrc != nullptr;
    if (MP_RenderPositionPickerImage(iSrcW, iSrcH, pSrc, w, h, argb.data(), &m_aPositions[0].x, 0x2E00, 0x2E00,
                                     0x2E00, bSource ? 0 : 1, bSource ? 1 : 0, m_iMode == 0, m_iMode == 1,
                                     m_iMode == 2, m_iMode == 3, m_iMode == 4, m_iPositionType, m_iCurveColor,
                                     m_iCurveCategory == 0) != 0)
        return;
    const QImage image(reinterpret_cast<const uchar*>(argb.data()), w, h, w * 4, QImage::Format_ARGB32);
    const CThreadSafePixmap pixmap(&image);
    m_pPickerLabel->setPixmap(pixmap.m_Pixmap);
}

void HDRPositionPicker::UpdateSize()
{
    // Without a series (or with an empty one) there is no size to follow.
    const SPositionPickerHost::SSeries series = CurrentSeries();
    if (series.iWidth <= 0 || series.iHeight <= 0)
        return;
    if (m_iMode == eModePosition && m_apSpinBoxes[0] && m_apSpinBoxes[1])
    {
        const QSignalBlocker bx(m_apSpinBoxes[0]);
        const QSignalBlocker by(m_apSpinBoxes[1]);
        m_apSpinBoxes[0]->setMaximum(series.iWidth);
        m_apSpinBoxes[1]->setMaximum(series.iHeight);
    }
    if (!m_pPickerLabel)
        return;
    const float L = float(PickerScale() + 233);
    const int h = int(float(series.iHeight) / float(series.iWidth) * L);
    m_pPickerLabel->setFixedHeight(int(std::clamp(float(h), 0.75f * L, L)));
}

void HDRPositionPicker::SetCombosToCustom()
{
    for (GUI::CComboBox* pCombo : m_apPresetCombos)
        if (pCombo)
            pCombo->setCurrentIndex(0);
}

void HDRPositionPicker::spinboxEditingFinished()
{
    QObject* pSender = sender();
    if (m_iMode == eModePosition)
    {
        GUI::CSpinBox* pX = m_apSpinBoxes[0];
        GUI::CSpinBox* pY = m_apSpinBoxes[1];
        if (pSender && pSender == pX)
        {
            float x = pX->maximum() > 0 ? float(pX->value()) / float(pX->maximum()) : 0.0f;
            float y = m_aPositions[0].y;
            ConstrainPosition(x, y, 0);
            SetPosition(x, y, 0);
            UpdateDisplay();
        }
        else if (pSender && pSender == pY)
        {
            MovePosition(m_aPositions[0].x, pY->maximum() > 0 ? float(pY->value()) / float(pY->maximum()) : 0.0f,
                         0);
        }
        emit valueUpdated();
    }
    else if (m_iMode == eModeColor)
    {
        if (pSender && (pSender == m_apSpinBoxes[0] || pSender == m_apSpinBoxes[1] || pSender == m_apSpinBoxes[2]))
        {
            SetColor(m_apSpinBoxes[0]->value(), m_apSpinBoxes[1]->value(), m_apSpinBoxes[2]->value());
            UpdateDisplay();
        }
        emit valueUpdated();
    }
}

void HDRPositionPicker::mouseMove(float fx, float fy)
{
    m_iGrabbedPoint = -1;
    if (!m_pPickerLabel)
        return;
    int iCount = 0;
    switch (m_iMode)
    {
    case eModePosition:
    case eModeColor:
        iCount = 1;
        break;
    case eModeLine:
        iCount = 2;
        break;
    case eModeThreePoints:
        iCount = 3;
        break;
    case eModeCurve:
        iCount = 6;
        break;
    case eModeGeometry:
        iCount = kPointCount;
        break;
    default:
        break;
    }
    const float r = float(MP_UI_GetMarkerRadius());
    const float w = float(std::max(1, m_pPickerLabel->width()));
    const float h = float(std::max(1, m_pPickerLabel->height()));
    const float rx = 2.0f * r / w, ry = 2.0f * r / h;
    for (int i = 0; i < iCount; ++i)
    {
        const float px = m_aPositions[i].x;
        const float py = m_iMode == eModeCurve ? 1.0f - m_aPositions[i].y : m_aPositions[i].y;
        if (px - rx < fx && fx < px + rx && py - ry < fy && fy < py + ry)
        {
            m_iGrabbedPoint = i;
            return;
        }
    }
}

void HDRPositionPicker::mouseDrag(float fx, float fy)
{
    const int g = m_iGrabbedPoint;
    if (!ValidIndex(g))
        return;
    float x = fx;
    float y = m_iMode == eModeCurve ? 1.0f - fy : fy;
    const SPoint before = m_aPositions[g];
    ConstrainPosition(x, y, g);
    SetPosition(x, y, g);
    UpdateDisplay();
    if (m_iMode == eModeCurve && (x != before.x || y != before.y))
        SetCombosToCustom();
}

void HDRPositionPicker::mousePress(float fx, float fy)
{
    if (m_iMode != eModePosition && m_iMode != eModeColor)
        return;
    float x = fx, y = fy;
    ConstrainPosition(x, y, 0);
    SetPosition(x, y, 0);
    UpdateDisplay();
    mouseMove(x, y);
    if (m_iMode == eModeColor)
        m_iGrabbedPoint = 0;
}

void HDRPositionPicker::mouseRelease(float, float)
{
    if (m_iGrabbedPoint >= 0)
        emit valueUpdated();
}

void HDRPositionPicker::pipetteButtonClicked()
{
    if (!m_pPipetteButton)
        return;
    if (m_bPipetteEndedOnButton)
    {
        // The click that ended a pick does not start the next one.
        m_bPipetteEndedOnButton = false;
        m_pPipetteButton->setChecked(false);
        return;
    }
    if (m_pPipetteButton->isChecked())
        CGlobalState::SetReceiver(this);
}

void HDRPositionPicker::OnPositionButtonClicked()
{
    if (!m_pPositionButton)
        return;
    if (m_bPositionEndedOnButton)
    {
        m_bPositionEndedOnButton = false;
        m_pPositionButton->setChecked(false);
        return;
    }
    if (m_pPositionButton->isChecked())
        CGlobalState::SetReceiver(this);
}

void HDRPositionPicker::StartGlobalState()
{
    m_bPickPressConsumed = false;
    m_bEndPosKnown = false;
    if (m_pPipetteButton && m_pPipetteButton->isChecked())
    {
        QApplication::setOverrideCursor(PickCursor(true));
        SetPickModeValue(4);
    }
    if (m_pPositionButton && m_pPositionButton->isChecked())
    {
        QApplication::setOverrideCursor(PickCursor(false));
        SetPickModeValue(0);
    }
}

void HDRPositionPicker::EndGlobalState()
{
    const QPoint at = m_bEndPosKnown ? m_EndGlobalPos : QCursor::pos();
    auto over = [&](QPushButton* pButton) {
        return pButton && pButton->isVisible() && pButton->rect().contains(pButton->mapFromGlobal(at));
    };
    if (m_pPipetteButton)
        m_bPipetteEndedOnButton = over(m_pPipetteButton);
    if (m_pPositionButton)
        m_bPositionEndedOnButton = over(m_pPositionButton);
    int iCursors = 0;
    for (QPushButton* pButton : {m_pPipetteButton, m_pPositionButton})
        if (pButton && pButton->isChecked())
        {
            pButton->setChecked(false);
            ++iCursors;
        }
    SetPickModeValue(-1);
    // One override cursor was set per pick button that was on.
    for (int k = 0; k < iCursors && QApplication::overrideCursor(); ++k)
        QApplication::restoreOverrideCursor();
    m_bEndPosKnown = false;
}

bool HDRPositionPicker::GlobalEventFilter(QObject* pWatched, QEvent* pEvent) { return eventFilter(pWatched, pEvent); }

bool HDRPositionPicker::eventFilter(QObject* pWatched, QEvent* pEvent)
{
    const QEvent::Type type = pEvent->type();
    const bool bMouse = type == QEvent::MouseButtonPress || type == QEvent::MouseButtonRelease ||
                        type == QEvent::MouseButtonDblClick;
    QLabel* pPreview = HostRef().previewLabel ? HostRef().previewLabel() : nullptr;

    // A mouse event reaches the filter twice: at the window and at the widget
    // under the pointer. The window's copy decides, by that widget.
    QWidget* pTarget = nullptr;
    QPoint local;
    if (bMouse)
    {
        auto* pMouse = static_cast<QMouseEvent*>(pEvent);
        if (pWatched && pWatched->isWidgetType())
        {
            pTarget = static_cast<QWidget*>(pWatched);
            local = pMouse->position().toPoint();
        }
        else if (pWatched && pWatched->isWindowType())
        {
            for (QWidget* pTop : QApplication::topLevelWidgets())
                if (pTop->windowHandle() == pWatched)
                {
                    const QPoint inTop = pMouse->position().toPoint();
                    pTarget = pTop->childAt(inTop);
                    if (!pTarget)
                        pTarget = pTop;
                    local = pTarget->mapFrom(pTop, inTop);
                    break;
                }
        }
        m_EndGlobalPos = pMouse->globalPosition().toPoint();
        m_bEndPosKnown = true;
    }
    else
    {
        m_bEndPosKnown = false;
    }

    if (type == QEvent::MouseButtonPress && pPreview && pTarget == pPreview &&
        (static_cast<QMouseEvent*>(pEvent)->buttons() & Qt::LeftButton))
    {
        m_bPickPressConsumed = true;
        const int w = pPreview->width(), h = pPreview->height();
        if (m_iMode == eModeColor)
        {
            const QPixmap pixmap = pPreview->pixmap();
            if (!pixmap.isNull() && w > 0)
            {
                // One factor for both axes, from the widths; the pixel stays inside the pixmap.
                const float k = float(pixmap.width()) / float(w);
                const QImage image = pixmap.toImage();
                const int px = std::clamp(int(float(local.x()) * k), 0, image.width() - 1);
                const int py = std::clamp(int(float(local.y()) * k), 0, image.height() - 1);
                const QRgb rgb = image.pixel(px, py);
                SetColor(qRed(rgb), qGreen(rgb), qBlue(rgb));
                UpdateDisplay();
                emit valueUpdated();
            }
        }
        else if (m_iMode == eModePosition && w > 0 && h > 0)
        {
            MovePosition(std::clamp(float(local.x()) / float(w), 0.0f, 1.0f),
                         std::clamp(float(local.y()) / float(h), 0.0f, 1.0f), 0);
            emit valueUpdated();
        }
        m_bEndPosKnown = false;
        return false;
    }
    if (type == QEvent::MouseButtonRelease && m_bPickPressConsumed)
    {
        m_bPickPressConsumed = false;
        m_bEndPosKnown = false;
        return false;
    }
    return true;
}

QString HDRPositionPicker::ClipboardPath()
{
    const HDRMainWindowBase* pWindow = HDRMainWindowBase::Instance();
    const QString folder = pWindow ? pWindow->GetSettingsFolder() : Helper::GetUserFolder();
    return folder + QStringLiteral("spline.ini");
}

void HDRPositionPicker::horMirrorButtonClicked()
{
    SPoint old[6];
    std::copy(m_aPositions, m_aPositions + 6, old);
    for (int k = 0; k < 6; ++k)
        m_aPositions[k] = {1.0f - old[5 - k].x, old[5 - k].y};
    SetCombosToCustom();
    UpdateDisplay();
    emit valueUpdated();
}

void HDRPositionPicker::verMirrorButtonClicked()
{
    for (int k = 0; k < 6; ++k)
        m_aPositions[k].y = 1.0f - m_aPositions[k].y;
    SetCombosToCustom();
    UpdateDisplay();
    emit valueUpdated();
}

void HDRPositionPicker::toClipboardButtonClicked() { SavePointsToFile(ClipboardPath()); }

void HDRPositionPicker::fromClipboardButtonClicked()
{
    LoadPointsFromFile(ClipboardPath());
    UpdateDisplay();
    emit valueUpdated();
}

void HDRPositionPicker::saveButtonClicked()
{
    const QString path = HostRef().saveCurveFile ? HostRef().saveCurveFile() : QString();
    if (!path.isEmpty())
        SavePointsToFile(path);
}

void HDRPositionPicker::loadButtonClicked()
{
    const QString path = HostRef().loadCurveFile ? HostRef().loadCurveFile() : QString();
    if (path.isEmpty())
        return;
    LoadPointsFromFile(path);
    UpdateDisplay();
    emit valueUpdated();
}

void HDRPositionPicker::SavePointsToFile(const QString& strPath)
{
    QSettings settings(strPath, QSettings::IniFormat);
    for (int k = 1; k <= 6; ++k)
    {
        const SPoint p = m_aPositions[k - 1];
        settings.setValue(QStringLiteral("x%1").arg(k), QVariant(p.x));
        settings.setValue(QStringLiteral("y%1").arg(k), QVariant(p.y));
        std::cout << "x" << k << ": " << p.x << " - y" << k << ": " << p.y << std::endl;
    }
    settings.sync();
    if (settings.status() != QSettings::NoError)
        std::cout << "HDRPositionPicker::SavePointsToFile() -> Could not write " << strPath.toStdString()
                  << std::endl;
}

void HDRPositionPicker::LoadPointsFromFile(const QString& strPath)
{
    // Curve files come from anywhere: a size limit, and only finite values,
    // brought into the unit square the kernels expect.
    const QFileInfo info(strPath);
    if (info.exists() && info.size() > kMaxPointsFileBytes)
    {
        std::cout << "HDRPositionPicker::LoadPointsFromFile() -> File too large: " << strPath.toStdString()
                  << std::endl;
    }
    else if (info.isFile())
    {
        const QSettings settings(strPath, GUI::PlainIniFormat());
        auto read = [&](const QString& key, float& v) {
            const QVariant value = settings.value(key);
            if (!value.isValid())
                return false;
            bool bOk = false;
            v = value.toFloat(&bOk);
            if (!bOk || !std::isfinite(v))
                return false;
            v = std::clamp(v, 0.0f, 1.0f);
            return true;
        };
        for (int k = 1; k <= 6; ++k)
        {
            float x = 0.0f, y = 0.0f;
            if (read(QStringLiteral("x%1").arg(k), x) && read(QStringLiteral("y%1").arg(k), y))
                SetPosition(x, y, k - 1);
        }
    }
    SetCombosToCustom();
}
