// Operator definitions: the resource and add-on documents become available
// operators with list items and pages of controls.
#include <QComboBox>
#include <QCoreApplication>
#include <QFile>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidgetItem>
#include <QPushButton>
#include <QStackedWidget>
#include <QVBoxLayout>
#include <QXmlStreamReader>
#include <algorithm>
#include <iostream>

#include "engine/chain/pp_host.h"
#include "engine/mp_buffers.h"
#include "engine/dispatch/mp_startup.h"
#include "engine/mp_values.h"
#include "gui/foundation/gui_combobox.h"
#include "gui/foundation/gui_slider.h"
#include "gui/foundation/hdrmainwindowbase.h"
#include "gui/foundation/hdrslider.h"
#include "gui/foundation/icontheme.h"
#include "gui/postprocessing/operatorlists.h"
#include "gui/postprocessing/postprocessingdocks.h"
#include "gui/postprocessing/qlistwidget.h"
#include "gui/widgets/positionpicker.h"

namespace {

// Add-on files larger than this are refused unread.
constexpr qint64 kMaxAddonBytes = kMaxAddonOperatorBytes;
// Engine texture slots an add-on may mark as required.
constexpr int kTextureSlotCount = MP_MAX_TEXTURE_SLOTS;

struct SCategory
{
    const char* pszWord;
    int iValue;
};
constexpr SCategory kCategories[] = {{"tonemapping", 0}, {"enhance", 1}, {"geometry", 2}, {"exposure", 3},
                                     {"color", 4},       {"smooth", 5},  {"artwork", 6},  {"mask", 7}};
// Category of a first operator whose word is unknown.
constexpr int kUnknownFirstCategory = 1;

int CategoryOf(const QString& strWord, int iPrevious)
{
    for (const SCategory& c : kCategories)
        if (strWord == QLatin1String(c.pszWord)) return c.iValue;
    return iPrevious;
}

struct SBlendMode
{
    int iMethod;  // -1: separator
    const char* pszKey;
};
constexpr SBlendMode kBlendModes[] = {
    {0, "Blendmode Normal"}, {1, "Blendmode Aufhellen"}, {2, "Blendmode Abdunkeln"}, {4, "Blendmode Durchschnitt"},
    {-1, nullptr}, {45, "Blendmode Addieren"}, {46, "Blendmode begrenzt Addieren"}, {47, "Blendmode Differenz Addieren"},
    {-1, nullptr}, {3, "Blendmode Multiplizieren"}, {5, "Blendmode Länge"}, {6, "Blendmode Doppelte Stärke"},
    {26, "Blendmode Kubisch"}, {27, "Blendmode Euklidisch"}, {30, "Blendmode Überblenden"},
    {-1, nullptr}, {7, "Blendmode Differenz"}, {8, "Blendmode Negation"}, {10, "Blendmode Ausschluss"},
    {31, "Blendmode Invers Addieren"},
    {-1, nullptr}, {9, "Blendmode Negativ Multiplizieren"}, {12, "Blendmode Weiches Licht"},
    {13, "Blendmode Hartes Licht"}, {18, "Blendmode Lineares Licht"}, {19, "Blendmode Strahlendes Licht"},
    {20, "Blendmode Lichtpunkt"},
    {-1, nullptr}, {14, "Blendmode Farbig abwedeln"}, {15, "Blendmode Farbig nachbelichten"},
    {16, "Blendmode Linear abwedeln"}, {17, "Blendmode Linear nachbelichten"},
    {-1, nullptr}, {22, "Blendmode Reflektieren"}, {23, "Blendmode Leuchten"}, {28, "Blendmode Farbe expandieren"},
    {29, "Blendmode Farbe komprimieren"}, {21, "Blendmode Harte Mischung"},
    {-1, nullptr}, {11, "Blendmode Quadratische Division"}, {24, "Blendmode Phoenix"}, {25, "Blendmode Division"},
    {-1, nullptr}, {43, "Blendmode tiefe Schatten"}, {32, "Blendmode Schatten dominieren"},
    {33, "Blendmode Mitteltöne dominieren"}, {34, "Blendmode Lichter dominieren"}, {44, "Blendmode helle Lichter"},
    {-1, nullptr}, {35, "Blendmode Graustufen dominieren"}, {36, "Blendmode Farben dominieren"},
    {-1, nullptr}, {37, "Blendmode Rotkanal"}, {38, "Blendmode Grünkanal"}, {39, "Blendmode Blaukanal"},
    {-1, nullptr}, {40, "Blendmode kein Rotkanal"}, {41, "Blendmode kein Grünkanal"}, {42, "Blendmode kein Blaukanal"},
};

QString OpText(const QString& str)
{
    return QCoreApplication::translate("PPOperators.xml", str.toUtf8().constData());
}
QString Tip(const QString& strText) { return QStringLiteral("<H4><p>") + strText + QStringLiteral("</p></H4><p></p>"); }

struct SAttr
{
    const QXmlStreamAttributes& a;
    QString Text(const char* key) const { return a.value(QLatin1String(key)).toString(); }
    bool Is1(const char* key) const { return a.value(QLatin1String(key)) == QLatin1String("1"); }
    int Int(const char* key) const { return a.value(QLatin1String(key)).toInt(); }
    float Float(const char* key) const { return a.value(QLatin1String(key)).toFloat(); }
    QString Tr(const char* key) const { return OpText(Text(key)); }
    bool Shown() const { return Is1("visible") && Int("version") <= 3; }
};

struct STimer
{
    double ms[9] = {};
    int count[9] = {};
};

}  // namespace

uint32_t OperatorHash(const QString& strKernel) { return PP_KernelHash(strKernel); }

void HDRPostProcessingDockWidget::FillLayerModeComboBox(QComboBox* pComboBox) const
{
    if (!pComboBox) return;
    for (const SBlendMode& m : kBlendModes) {
        if (m.iMethod < 0)
            pComboBox->insertSeparator(pComboBox->count());
        else
            pComboBox->addItem(tr(m.pszKey), m.iMethod);
    }
}

bool HDRPostProcessingDockWidget::IsOperatorAvailable(const QString& strKernel) const
{
    return m_lstKernels.contains(strKernel, Qt::CaseInsensitive);
}

int HDRPostProcessingDockWidget::FindOperatorIndex(uint32_t uiHash) const
{
    for (int i = 0; i < m_vecOperatorItems.size(); ++i)
        if (m_vecOperatorItems[i]->data(Qt::UserRole).toUInt() == uiHash) return i;
    return -1;
}

int HDRPostProcessingDockWidget::GetPageIndexOfRow(int iRow) const
{
    const QListWidgetItem* pItem = m_pStackList ? m_pStackList->item(iRow) : nullptr;
    return pItem ? FindOperatorIndex(pItem->data(Qt::UserRole).toUInt()) : -1;
}

void HDRPostProcessingDockWidget::AddEffectsToStackedWidget(const SOperatorDocument& doc)
{
    const int w = MP_UI_GetScreenWidth();
    const int s = w < 2560 ? 50 : w < 3840 ? 100 : 150;
    const bool bTall = w >= 3840;
    const int hRow = bTall ? 32 : 24;
    enum { eInit, eBase, eCombo, eGeo, eSlider, eSpline, eLine, ePos, eColor };
    STimer t;
    int iCategory = kUnknownFirstCategory;

    for (const SOperatorElement& opElement : doc.operators) {
        double start = MP_TimerStart();
        ++t.count[eInit];
        const SAttr a{opElement.attributes};
        if (!a.Is1("visible") || a.Int("version") > 3) {
            t.ms[eInit] += MP_TimerElapsedMs(start);
            continue;
        }
        const QString strName = a.Tr("name");
        const QString strKernel = a.Text("kernel");
        if (m_lstKernels.contains(strKernel, Qt::CaseInsensitive)) {
            t.ms[eInit] += MP_TimerElapsedMs(start);
            continue;
        }
        m_lstKernels << strKernel;
        const uint32_t uiHash = OperatorHash(strKernel);
        const QString strType = a.Text("type");
        iCategory = CategoryOf(strType, iCategory);
        t.ms[eInit] += MP_TimerElapsedMs(start);

        start = MP_TimerStart();
        ++t.count[eBase];
        auto* pItem = new QListWidgetItem(strName);
        pItem->setData(Qt::UserRole, uiHash);
        // The untranslated name: the operator's tooltip key is built from it.
        pItem->setData(Qt::UserRole + 2, a.Text("name"));
        pItem->setBackground(OperatorCategoryColor(iCategory));
        m_vecOperatorItems.append(pItem);
        if (!m_lstTypes.contains(strType)) {
            m_lstTypes << strType;
            m_mapTypeItems.insert(strType, {});
        }
        m_mapTypeItems[strType].append(pItem);

        SPPOperator op;
        op.Kernel = strKernel;
        op.uiHash = uiHash;
        op.Label = strName;
        op.eType = iCategory;
        op.bActive = true;
        op.iprecalcSmooth = a.Int("precalcSmooth");
        op.bReadBWPoint = a.Is1("readBWpoint");
        op.bCalcBW = a.Is1("calcBW");
        op.bCalcGradation = a.Is1("calcGradation");
        op.bPano = a.Is1("pano");
        op.Parameters.reserve(256);
        m_vecOperators.push_back(std::move(op));
        m_vecActive.append(true);

        auto* pPage = new QGroupBox(strName, this);
        m_pParameterPages->addWidget(pPage);
        auto* pLayout = new QVBoxLayout(pPage);
        pLayout->setAlignment(Qt::AlignTop | Qt::AlignHCenter);
        pLayout->setSizeConstraint(QLayout::SetFixedSize);
        pLayout->setContentsMargins(9, 4 * (int(w >= 2560) + int(w >= 3840)), 10, 11);
        pLayout->addSpacing(5);
        auto record = std::make_unique<SPPOperatorPage>();
        bool bControls = false;
        t.ms[eBase] += MP_TimerElapsedMs(start);

        for (const SOperatorElement& e : opElement.children) {
            const SAttr p{e.attributes};
            const bool bShown = p.Shown();
            start = MP_TimerStart();
            if (e.strTag == QLatin1String("combo")) {
                ++t.count[eCombo];
                auto* pRow = new QHBoxLayout;
                pLayout->addLayout(pRow);
                if (bShown) {
                    auto* pBrowser = new QPushButton(pPage);
                    pBrowser->setFlat(true);
                    pBrowser->setCheckable(false);
                    pBrowser->setIcon(GUI::ThemeIcon(QStringLiteral("HDRBrowser")));
                    pBrowser->setToolTip(Tip(tr("Tooltip LayerMode Browser Button")));
                    pBrowser->setFixedSize(32, bTall ? 32 : 26);
                    connect(pBrowser, &QPushButton::clicked, this, &HDRPostProcessingDockWidget::layermodeTypBrowserButtonClicked);
                    pRow->addWidget(pBrowser);
                }
                auto* pCombo = new GUI::CComboBox(pPage, true);
                FillLayerModeComboBox(pCombo);
                auto* pSpin = new GUI::CDoubleSpinBox(this);
                if (bShown) {
                    pCombo->setToolTip(Tip(p.Tr("tooltip")));
                    pCombo->setMaxVisibleItems(pCombo->count());
                    pCombo->setFixedSize(136 + s * 45 / 60, hRow);
                    pSpin->setToolTip(Tip(tr("Tooltip LayerEffekt SpinBox")));
                    pSpin->setFixedSize(55 + s * 13 / 60, hRow);
                    pSpin->setDecimals(0);
                    pSpin->setRange(0, 100);
                    pSpin->setSingleStep(10);
                    pSpin->setAccelerated(true);
                    pSpin->setValue(100);
                    pSpin->setSuffix(QStringLiteral("%"));
                    pSpin->setContextMenuPolicy(Qt::NoContextMenu);
                    pSpin->setKeyboardTracking(false);
                    bControls = true;
                } else {
                    pCombo->hide();
                    pSpin->hide();
                }
                pRow->addWidget(pCombo);
                pRow->addWidget(pSpin);
                connect(pCombo, &QComboBox::currentIndexChanged, this, &HDRPostProcessingDockWidget::parameterValueChanged);
                connect(pSpin, &QDoubleSpinBox::valueChanged, this, &HDRPostProcessingDockWidget::opactiySpinBoxValueChanged);
                record->layerModeComboBoxes.append(pCombo);
                record->opacitySpinBoxes.append(pSpin);
                t.ms[eCombo] += MP_TimerElapsedMs(start);
            } else if (e.strTag == QLatin1String("geometry")) {
                ++t.count[eGeo];
                auto* pPicker = new HDRPositionPicker(HDRPositionPicker::eModeGeometry, p.Tr("name"), pPage);
                pPicker->setFixedWidth(230 + s);
                pPicker->setToolTip(Tip(p.Tr("tooltip")));
                pPicker->hide();
                pPicker->setEnabled(bShown);
                for (int i = 0; i < HDRPositionPicker::kPointCount; ++i) pPicker->SetDefaultPosition(0.0f, 0.0f, i);
                pPicker->ResetPositions(false);
                connect(pPicker, &HDRPositionPicker::valueUpdated, this, &HDRPostProcessingDockWidget::parameterValueChanged);
                pLayout->addWidget(pPicker);
                record->geometryPickers.append(pPicker);
                QPushButton* apButtons[4] = {};
                if (bShown) {
                    auto* pRow = new QHBoxLayout;
                    pLayout->addLayout(pRow);
                    const struct
                    {
                        const char* icon;
                        const char* tip;
                        int width;
                        Qt::Alignment align;
                        bool enabled;
                    } defs[4] = {{"GeometryEdit", "Tooltip GeometryButton Select", s / 8 + 52, Qt::AlignLeft, true},
                                 {"GeometryCopy", "Tooltip GeometryButtonCopy Select", s / 8 + 32, Qt::AlignRight, true},
                                 {"GeometryPaste", "Tooltip GeometryButtonPaste Select", s / 8 + 32, Qt::AlignLeft, false},
                                 {"GeometryDelete", "Tooltip GeometryButtonClear Select", s / 8 + 40, Qt::AlignRight, true}};
                    for (int i = 0; i < 4; ++i) {
                        auto* pButton = new QPushButton(pPage);
                        pButton->setIcon(GUI::ThemeIcon(QString::fromLatin1(defs[i].icon)));
                        pButton->setToolTip(Tip(tr(defs[i].tip)));
                        pButton->setFixedSize(defs[i].width, bTall ? 40 : 32);
                        pButton->setEnabled(defs[i].enabled);
                        connect(pButton, &QPushButton::clicked, this, &HDRPostProcessingDockWidget::geometryButtonPressed);
                        pRow->addWidget(pButton, 0, defs[i].align | Qt::AlignVCenter);
                        apButtons[i] = pButton;
                    }
                    bControls = true;
                }
                record->geometryEditButtons.append(apButtons[0]);
                record->geometryCopyButtons.append(apButtons[1]);
                record->geometryPasteButtons.append(apButtons[2]);
                record->geometryDeleteButtons.append(apButtons[3]);
                t.ms[eGeo] += MP_TimerElapsedMs(start);
            } else if (e.strTag == QLatin1String("slider")) {
                ++t.count[eSlider];
                auto* pRow = new QHBoxLayout;
                pLayout->addLayout(pRow);
                const int iMin = p.Int("min");
                const int iMax = p.Int("max");
                const bool bTexture = p.Is1("hastexture");
                if (bTexture) {
                    // Add-on ranges are outside input: only real slots, and
                    // nothing for a reversed range.
                    if (iMin <= iMax)
                        for (int slot = std::max(iMin, 0); slot <= std::min(iMax, kTextureSlotCount - 1); ++slot)
                            MP_SetTextureSlotRequired(slot, 1);
                    auto* pTexture = new QPushButton(pPage);
                    pTexture->setToolTip(Tip(tr("Tooltip SliderButton Texture Select")));
                    pTexture->setIcon(GUI::ThemeIcon(bTall ? QStringLiteral("TextureSelect_150")
                                                     : w < 2560 ? QStringLiteral("TextureSelect_050")
                                                                : QStringLiteral("TextureSelect_100")));
                    pTexture->setFixedHeight(bTall ? 48 : 40);
                    if (!bShown) pTexture->hide();
                    connect(pTexture, &QPushButton::clicked, this, &HDRPostProcessingDockWidget::textureButtonPressed);
                    pRow->addWidget(pTexture);
                    record->textureButtons.append(pTexture);
                }
                auto* pSlider = new HDRSlider(pPage, p.Tr("name"), p.Tr("low"), p.Tr("high"), p.Text("unit"), iMin, iMax, 5,
                                              p.Int("grating"), true, p.Tr("style"), false, 1);
                pSlider->setFixedWidth(230 + s);
                pSlider->setToolTip(Tip(p.Tr("tooltip")));
                if (!bShown || bTexture) pSlider->hide();
                pSlider->SetEnabledSilent(bShown);
                const float fDefault = p.Float("default");
                pSlider->SetDefaultValueRelative(fDefault);
                pSlider->InitValueRelative(fDefault);
                pSlider->SetIsRadius(p.Is1("isradius"));
                connect(pSlider, &HDRSlider::valueUpdated, this, &HDRPostProcessingDockWidget::parameterValueChanged);
                pRow->addWidget(pSlider);
                if (bTexture) record->textureButtons.back()->setProperty("ppSlider", QVariant::fromValue<QObject*>(pSlider));
                record->sliders.append(pSlider);
                bControls = true;
                t.ms[eSlider] += MP_TimerElapsedMs(start);
            } else {
                int iMode = -1, iKind = -1;
                if (e.strTag == QLatin1String("line")) iMode = HDRPositionPicker::eModeLine, iKind = eLine;
                else if (e.strTag == QLatin1String("position")) iMode = HDRPositionPicker::eModePosition, iKind = ePos;
                else if (e.strTag == QLatin1String("spline")) iMode = HDRPositionPicker::eModeCurve, iKind = eSpline;
                else if (e.strTag == QLatin1String("color")) iMode = HDRPositionPicker::eModeColor, iKind = eColor;
                if (iMode < 0) continue;
                ++t.count[iKind];
                const int iCurveCategory = iKind == eSpline ? p.Int("category") : 0;
                auto* pPicker = new HDRPositionPicker(iMode, p.Tr("name"), pPage, iCurveCategory);
                pPicker->setFixedWidth(230 + s);
                pPicker->setToolTip(Tip(p.Tr("tooltip")));
                if (!bShown) {
                    pPicker->hide();
                    pPicker->setEnabled(false);
                }
                switch (iKind) {
                case eLine:
                    pPicker->SetDefaultPosition(p.Float("x1"), p.Float("y1"), 0);
                    pPicker->SetDefaultPosition(p.Float("x2"), p.Float("y2"), 1);
                    pPicker->ResetPositions(false);
                    record->linePickers.append(pPicker);
                    break;
                case ePos:
                    pPicker->SetPositionType(p.Int("type"));
                    pPicker->SetDefaultPosition(p.Float("x"), p.Float("y"), 0);
                    pPicker->ResetPositions(false);
                    record->positionPickers.append(pPicker);
                    break;
                case eSpline:
                    pPicker->SetCurveCategory(iCurveCategory, p.Int("default"));
                    pPicker->SetCurveColor(p.Int("color"));
                    record->splinePickers.append(pPicker);
                    break;
                default:
                    pPicker->SetDefaultColorF(p.Float("r"), p.Float("g"), p.Float("b"));
                    pPicker->ResetPositions(false);
                    record->colorPickers.append(pPicker);
                    break;
                }
                connect(pPicker, &HDRPositionPicker::valueUpdated, this, &HDRPostProcessingDockWidget::parameterValueChanged);
                pLayout->addWidget(pPicker);
                bControls = true;
                t.ms[iKind] += MP_TimerElapsedMs(start);
            }
        }
        m_vecPages.push_back(std::move(record));
        if (!bControls) {
            auto* pLabel = new QLabel(tr("keine Parameter verfügbar"), pPage);
            pLabel->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
            pLabel->setStyleSheet(QStringLiteral("font: italic"));
            pLabel->setFixedSize(s + 233, 15);
            pLayout->addWidget(pLabel);
        }
    }
    static const char* const kLabels[9] = {" init    ", " base    ", " eCOMBO  ", " eGEO    ", " eSLIDER ",
                                           " eSPLINE ", " eLINE   ", " ePOS    ", " eCOLOR  "};
    double total = 0.0;
    for (int i = 0; i < 9; ++i) {
        std::cout << kLabels[i] << int(t.ms[i]) << " ms (" << t.count[i] << ")" << std::endl;
        total += t.ms[i];
    }
    std::cout << " total   " << int(total) << " ms" << std::endl;
}

void HDRPostProcessingDockWidget::AddEffectsToListWidgets()
{
    for (const QString& strWord : m_lstTypes) {
        QList<QListWidgetItem*> items = m_mapTypeItems.value(strWord);
        std::stable_sort(items.begin(), items.end(), [](const QListWidgetItem* a, const QListWidgetItem* b) {
            return a->text().toLower() < b->text().toLower();
        });
        QListWidget* pList = strWord == QLatin1String("tonemapping") ? static_cast<QListWidget*>(m_pTonemappingList)
                                                                      : m_pPostProcessList;
        for (QListWidgetItem* pItem : items)
            if (!pItem->listWidget()) pList->addItem(pItem);
    }
}

void HDRPostProcessingDockWidget::ReadOperatorResource()
{
    SOperatorDocument doc;
    QFile file(QStringLiteral(":/operators/PPOperators.xml"));
    if (file.open(QIODevice::ReadOnly)) {
        QString strError;
        int iLine = 0, iColumn = 0;
        if (!ParseOperatorDocument(file.readAll(), doc, strError, iLine, iColumn))
            std::cout << "ERROR in PPOperators.xml: " << strError.toStdString() << " at line " << iLine << " column "
                      << iColumn << std::endl;
    }
    AddEffectsToStackedWidget(doc);
}

void HDRPostProcessingDockWidget::ReadOperatorAddons()
{
    const HDRMainWindowBase* pMain = HDRMainWindowBase::Instance();
    if (!pMain) return;
    for (int i = 0; i < HDRMainWindowBase::kMaxAddons; ++i) {
        const QString strName = pMain->GetAddonPPXml(i);
        if (strName.isEmpty() || !pMain->IsAddonLoaded(i)) continue;
        const QString strPath = pMain->GetSettingsFolder() + QStringLiteral("Addons/xml/") + strName;
        // The name comes from the add-on's description: it must stay in the folder.
        if (strName.contains(QLatin1Char('/')) || strName.contains(QLatin1Char('\\')) ||
            strName.contains(QLatin1String(".."))) {
            std::cout << "ERROR in " << strPath.toStdString() << ": file name leaves the add-on folder at line 0 column 0"
                      << std::endl;
            continue;
        }
        QFile file(strPath);
        if (!file.open(QIODevice::ReadOnly)) continue;
        if (file.size() > kMaxAddonBytes) {
            std::cout << "ERROR in " << strPath.toStdString() << ": file larger than 4 MiB at line 0 column 0" << std::endl;
            continue;
        }
        SOperatorDocument doc;
        QString strError;
        int iLine = 0, iColumn = 0;
        if (ParseOperatorDocument(file.read(kMaxAddonBytes), doc, strError, iLine, iColumn))
            std::cout << "Addon XML " << strPath.toStdString() << " successful" << std::endl;
        else
            std::cout << "ERROR in " << strPath.toStdString() << ": " << strError.toStdString() << " at line " << iLine
                      << " column " << iColumn << std::endl;
        AddEffectsToStackedWidget(doc);
    }
}
