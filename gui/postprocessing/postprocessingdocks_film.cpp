// Film types: the table read from the film-type file, the combo box with
// reset, browser, order buttons and the intensity and graining sliders, and
// what the engine's film pass reads of them.
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>
#include <QXmlStreamReader>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <iostream>
#include <vector>

#include "engine/chain/pp_host.h"
#include "engine/dispatch/mp_startup.h"
#include "engine/mp_values.h"
#include "gui/widgets/algorithmbrowser.h"
#include "gui/foundation/dialog.h"
#include "gui/foundation/gui_combobox.h"
#include "gui/foundation/hdrslider.h"
#include "gui/foundation/icontheme.h"
#include "gui/foundation/modalseam.h"
#include "gui/postprocessing/postprocessingdocks.h"

extern HDRPresetsDockWidget* g_PresetsDockWidget;

namespace {
using Dock = HDRPostProcessingDockWidget;

QString Tip(const QString& strText) { return QStringLiteral("<H4><p>") + strText + QStringLiteral("</p></H4><p></p>"); }

int ExtraWidth()
{
    const int w = MP_UI_GetScreenWidth();
    return w < 2560 ? 50 : w < 3840 ? 100 : 150;
}

// The file is outside input: a larger one is refused as a whole.
constexpr qint64 kMaxFilmTypeFileBytes = 16 * 1024 * 1024;

const char* const kFilmAttributes[PP_FILMTYPE_VALUES] = {
    "gradation", "brightness", "contrast", "denoisesharp", "saturation", "temperature", "grainstrength",
    "grainsize", "pal_red",    "pal_ora",  "pal_yel",      "pal_grn",    "pal_cya",     "pal_blu",
    "pal_pur",   "pal_mag",    "infrared", "colorize_i",   "colorize_r", "colorize_g",  "colorize_b",
    "aura",      "vignette",   "blackpoint", "whitepoint"};
constexpr int kGrainStrength = 6;

struct SFilmEntry
{
    QString strName;
    bool bSeparator = false;
    float afValues[PP_FILMTYPE_VALUES] = {};
};

float ReadNumber(const QXmlStreamAttributes& a, const char* pszName)
{
    bool bOk = false;
    const float f = a.value(QLatin1String(pszName)).toFloat(&bOk);
    return bOk && std::isfinite(f) ? f : 0.0f;
}

// The entries that pass visibility, version and count, in file order. On a
// parse error: the error line and no entries.
std::vector<SFilmEntry> ParseFilmTypes(const QByteArray& data)
{
    std::vector<SFilmEntry> entries;
    QXmlStreamReader xml(data);
    int iTaken = 0;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement || xml.name() != QLatin1String("operator")) continue;
        const QXmlStreamAttributes a = xml.attributes();
        bool bOk = false;
        int iVersion = a.value(QLatin1String("version")).toInt(&bOk);
        if (!bOk) iVersion = 0;
        if (a.value(QLatin1String("visible")) != QLatin1String("1") || iVersion > 300 || iTaken >= Dock::kFilmTypeCount)
            continue;
        SFilmEntry e;
        e.strName = a.value(QLatin1String("name")).toString();
        e.bSeparator = e.strName.contains(QLatin1String("Separator"));
        if (!e.bSeparator) {
            for (int k = 0; k < PP_FILMTYPE_VALUES; ++k) e.afValues[k] = ReadNumber(a, kFilmAttributes[k]);
            ++iTaken;
        }
        entries.push_back(e);
    }
    if (xml.hasError()) {
        std::cout << "ERROR in filmtypes.xml: " << xml.errorString().toStdString() << " at line " << xml.lineNumber()
                  << " column " << xml.columnNumber() << std::endl;
        entries.clear();
    }
    return entries;
}

bool ReadControlsOfDock(int32_t* pType, float* pStrength, float* pGraining)
{
    const Dock* d = g_PostProcessingDockWidget;
    if (!d) return false;
    if (pType) *pType = d->GetFilmTypeNumber();
    if (pStrength) *pStrength = d->GetFilmTypeIntensity();
    if (pGraining) *pGraining = d->GetFilmTypeGraining();
    return true;
}

bool ReadRecordOfDock(int32_t iType, float* pValues)
{
    const Dock* d = g_PostProcessingDockWidget;
    return d && d->GetFilmTypeRecord(iType, pValues);
}

HDRSlider* MakeSlider(QWidget* pParent, const QString& strTitle, const QString& strLow, const QString& strHigh,
                      const QString& strUnit, int iMin, int iMax, const char* pszStops, const QString& strTip)
{
    auto* p = new HDRSlider(pParent, strTitle, strLow, strHigh, strUnit, iMin, iMax, 10, 1, false,
                            QString::fromLatin1(pszStops), false, 1);
    p->setToolTip(Tip(strTip));
    p->GetSlider()->m_dKeyInterval = 400.0;
    return p;
}

}  // namespace

// ---------------------------------------------------------------- common

void Dock::ReportUsage(const char* pszKey)
{
    if (parent() && parent()->metaObject()->indexOfMethod("ReportUsage(QString)") >= 0)
        QMetaObject::invokeMethod(parent(), "ReportUsage", Qt::DirectConnection,
                                  Q_ARG(QString, QString::fromLatin1(pszKey)));
}

void Dock::AreaRecalculation()
{
    if (g_PresetsDockWidget) g_PresetsDockWidget->StopPreviewCreation();
    RequestRecalculation(true, true);
    if (g_PresetsDockWidget) g_PresetsDockWidget->RecalculatePreviews(true);
}

// ---------------------------------------------------------------- film types

QString Dock::FilmTypeFilePath()
{
    return QCoreApplication::applicationDirPath() + QStringLiteral("/settings/filmtypes_brivex.xml");
}

void Dock::InitializeFilmtypes()
{
    const int e = ExtraWidth();
    const bool bBig = MP_UI_GetScreenWidth() >= 3840;
    m_pFilmTypGroupBox = new QGroupBox(tr("Filmtyp"), this);
    m_pFilmTypGroupBox->setMinimumWidth(254 + e);
    m_pFilmTypGroupBox->setMaximumWidth(254 + e);
    m_pContentLayout->addWidget(m_pFilmTypGroupBox);
    auto* pLayout = new QVBoxLayout(m_pFilmTypGroupBox);
    pLayout->setContentsMargins(11, 11, 11, 11);

    m_pFilmTypResetButton = new QPushButton(m_pFilmTypGroupBox);
    m_pFilmTypResetButton->setFixedSize(18, bBig ? 24 : 20);
    m_pFilmTypResetButton->setIcon(GUI::ThemeIcon(QStringLiteral("FilmTypeToDefault")));
    m_pFilmTypResetButton->setToolTip(Tip(tr("Tooltip Filmtyp ResetButton")));
    m_pFilmTypResetButton->setCheckable(false);
    m_pFilmTypResetButton->setEnabled(false);
    connect(m_pFilmTypResetButton, &QPushButton::clicked, this, &Dock::filmTypResetButtonClicked);

    m_pFilmTypBrowserButton = new QPushButton(m_pFilmTypGroupBox);
    m_pFilmTypBrowserButton->setFixedSize(32, bBig ? 32 : 26);
    m_pFilmTypBrowserButton->setIcon(GUI::ThemeIcon(QStringLiteral("HDRBrowser")));
    m_pFilmTypBrowserButton->setToolTip(Tip(tr("Tooltip FilmType Browser Button")));
    m_pFilmTypBrowserButton->setCheckable(false);
    m_pFilmTypBrowserButton->setFlat(false);
    connect(m_pFilmTypBrowserButton, &QPushButton::clicked, this, &Dock::filmTypeTypBrowserButtonClicked);

    m_pFilmTypComboBox = new GUI::CComboBox(m_pFilmTypGroupBox, false);
    m_pFilmTypComboBox->setToolTip(Tip(tr("Tooltip Filmtyp")));

    auto makeOrder = [&](QPushButton*& p, const char* icon, const char* tip, bool bChecked, void (Dock::*slot)()) {
        p = new QPushButton(m_pFilmTypGroupBox);
        p->setFixedSize(18, bBig ? 24 : 20);
        p->setIcon(GUI::ThemeIcon(QString::fromLatin1(icon)));
        p->setToolTip(Tip(tr(tip)));
        p->setCheckable(true);
        p->setChecked(bChecked);
        connect(p, &QPushButton::clicked, this, slot);
    };
    const bool bPre = MP_UI_GetFilmTypPrePost() == 0;
    makeOrder(m_pFilmTypPreButton, "FilmTypPre", "Tooltip Filmtyp PreButton", bPre, &Dock::filmTypPreButtonClicked);
    makeOrder(m_pFilmTypPostButton, "FilmTypPost", "Tooltip Filmtyp PostButton", !bPre, &Dock::filmTypPostButtonClicked);
    m_pFilmTypPostButton->hide();

    m_vecFilmTypes.assign(size_t(kFilmTypeCount) * PP_FILMTYPE_VALUES, 0.0f);
    LoadFilmTypes(FilmTypeFilePath());
    m_pFilmTypComboBox->setMaxVisibleItems(70);
    m_pFilmTypComboBox->setFixedHeight(bBig ? 32 : 24);
    connect(m_pFilmTypComboBox, &QComboBox::currentIndexChanged, this, &Dock::filmTypIndexChanged);

    auto* pRow = new QHBoxLayout;
    pRow->addWidget(m_pFilmTypBrowserButton);
    pRow->addWidget(m_pFilmTypResetButton);
    pRow->addWidget(m_pFilmTypComboBox, 1);
    pRow->addWidget(m_pFilmTypPreButton);
    pRow->addWidget(m_pFilmTypPostButton);
    pLayout->insertLayout(0, pRow);

    m_pFilmTypIntensitySlider =
        MakeSlider(m_pFilmTypGroupBox, tr("Intensität"), tr("schwach"), tr("stark"), QStringLiteral("%"), 0, 100,
                   "stop:0 #1f1f1f, stop:1 #dfdfdf", tr("tooltip Filmtype Intensity Slider"));
    m_pFilmTypIntensitySlider->SetDefaultValueRelative(1.0f);
    m_pFilmTypIntensitySlider->SetValueRelative(1.0f);
    m_pFilmTypIntensitySlider->hide();
    connect(m_pFilmTypIntensitySlider, &HDRSlider::valueUpdated, this, &Dock::filmTypIntensitySliderChanged);
    pLayout->addWidget(m_pFilmTypIntensitySlider);
    m_pFilmTypGrainingSlider = MakeSlider(
        m_pFilmTypGroupBox, tr("Körnung"), tr("gering"), tr("hoch"), QStringLiteral("%"), 0, 100,
        "stop:0 #6f6f6f, stop:0.1 #8f8f8f, stop:0.2 #5f5f5f, stop:0.3 #9f9f9f, stop:0.4 #5f5f5f, stop:0.5 #afafaf, "
        "stop:0.6 #4f4f4f, stop:0.7 #bfbfbf, stop:0.8 #3f3f3f, stop:0.9 #cfcfcf, stop:1 #2f2f2f",
        tr("tooltip Filmtype Graining Slider"));
    m_pFilmTypGrainingSlider->SetDefaultValueRelative(0.2f);
    m_pFilmTypGrainingSlider->SetValueRelative(0.2f);
    m_pFilmTypGrainingSlider->hide();
    connect(m_pFilmTypGrainingSlider, &HDRSlider::valueUpdated, this, &Dock::filmTypGrainingSliderChanged);
    pLayout->addWidget(m_pFilmTypGrainingSlider);
    m_pFilmTypGroupBox->hide();
    PP_SetFilmTypeSource(&ReadControlsOfDock, &ReadRecordOfDock);
}

void Dock::LoadFilmTypes(const QString& strPath)
{
    m_vecFilmTypes.assign(size_t(kFilmTypeCount) * PP_FILMTYPE_VALUES, 0.0f);
    {
        const QSignalBlocker block(m_pFilmTypComboBox);
        m_pFilmTypComboBox->clear();
    }
    QByteArray data;
    QFile file(strPath);
    if (file.open(QIODevice::ReadOnly)) {
        data = file.read(kMaxFilmTypeFileBytes + 1);
        if (data.size() > kMaxFilmTypeFileBytes) {
            std::cout << "ERROR in filmtypes.xml: file larger than " << kMaxFilmTypeFileBytes
                      << " bytes at line 0 column 0" << std::endl;
            data.clear();
        }
    }
    const std::vector<SFilmEntry> entries = data.isEmpty() ? std::vector<SFilmEntry>() : ParseFilmTypes(data);
    const QSignalBlocker block(m_pFilmTypComboBox);
    std::string strLog = "filmtypes: ";
    int iNumber = 0;
    for (const SFilmEntry& e : entries) {
        if (e.bSeparator) {
            m_pFilmTypComboBox->insertSeparator(m_pFilmTypComboBox->count());
        } else {
            // The file keeps the names as stored; the list shows them translated.
            m_pFilmTypComboBox->addItem(QIcon(), tr(qUtf8Printable(e.strName)), iNumber);
            std::copy(std::begin(e.afValues), std::end(e.afValues),
                      m_vecFilmTypes.begin() + ptrdiff_t(iNumber) * PP_FILMTYPE_VALUES);
            ++iNumber;
        }
        strLog += e.strName.toStdString() + ", ";
    }
    std::cout << strLog << std::endl;
}

int Dock::GetFilmTypeNumber() const
{
    if (!m_pFilmTypComboBox) return 0;
    const QVariant v = m_pFilmTypComboBox->currentData();
    return v.isValid() ? v.toInt() : 0;
}

float Dock::GetFilmTypeIntensity() const
{
    return m_pFilmTypIntensitySlider ? m_pFilmTypIntensitySlider->GetValueRelative() : 1.0f;
}

float Dock::GetFilmTypeGraining() const
{
    return m_pFilmTypGrainingSlider ? m_pFilmTypGrainingSlider->GetValueRelative() : 0.2f;
}

bool Dock::GetFilmTypeRecord(int iType, float* pValues) const
{
    if (iType < 0 || iType >= kFilmTypeCount || !pValues ||
        m_vecFilmTypes.size() != size_t(kFilmTypeCount) * PP_FILMTYPE_VALUES)
        return false;
    std::copy_n(m_vecFilmTypes.begin() + ptrdiff_t(iType) * PP_FILMTYPE_VALUES, PP_FILMTYPE_VALUES, pValues);
    return true;
}

void Dock::handleFilmTypIndexChanged()
{
    const int n = GetFilmTypeNumber();
    m_pFilmTypResetButton->setEnabled(n != 0);
    m_pFilmTypIntensitySlider->SetValueRelative(1.0f);
    float afRecord[PP_FILMTYPE_VALUES] = {};
    GetFilmTypeRecord(n, afRecord);
    m_pFilmTypGrainingSlider->SetDefaultValueRelative(afRecord[kGrainStrength]);
    m_pFilmTypGrainingSlider->ResetValue();
    if (g_PresetsDockWidget) g_PresetsDockWidget->SetFilmTypeForAllPresets(n);
    if (m_pPostProcessing) m_pPostProcessing->setFilmType(n);
}

void Dock::filmTypIndexChanged()
{
    ReportUsage("0411_FotofilmChanged");
    handleFilmTypIndexChanged();
    AreaRecalculation();
}

void Dock::filmTypResetButtonClicked() { m_pFilmTypComboBox->setCurrentIndex(0); }

void Dock::filmTypIntensitySliderChanged() { AreaRecalculation(); }

void Dock::filmTypGrainingSliderChanged() { AreaRecalculation(); }

void Dock::filmTypPreButtonClicked()
{
    m_pFilmTypPostButton->setChecked(!m_pFilmTypPreButton->isChecked());
    SetFilmTypPrePost();
}

void Dock::filmTypPostButtonClicked()
{
    m_pFilmTypPreButton->setChecked(!m_pFilmTypPostButton->isChecked());
    SetFilmTypPrePost();
}

void Dock::SetFilmTypPrePost()
{
    MP_UI_SetFilmTypPrePost(m_pFilmTypPreButton->isChecked() ? 0 : 1);
    if (GetFilmTypeNumber() > 0) AreaRecalculation();
}

void Dock::filmTypeTypBrowserButtonClicked()
{
    if (!m_pAlgorithmBrowser) m_pAlgorithmBrowser = new HDRAlgorithmBrowser(this);
    const bool bPreviewSize = PreviewSizeMode();
    if (m_PPHost.saveView) m_PPHost.saveView();
    ReportUsage("0410_FotofilmBrowser");
    if (g_PresetsDockWidget) g_PresetsDockWidget->StopPreviewCreation();
    if (!bPreviewSize) TogglePreviewMode();

    MP_UI_SetPreviewCreationMode(1);
    MP_UI_SetPreviewCreationTime(0.0f);
    QElapsedTimer timer;
    timer.start();
    const int iRemembered = m_pFilmTypComboBox->currentIndex();
    std::vector<std::vector<unsigned char>> tiles;
    std::vector<int> entryOfTile;
    QStringList names;
    const int n = m_pFilmTypComboBox->count();
    for (int i = 0; i < n && int(tiles.size()) < HDRAlgorithmBrowser::kMaxVariants; ++i) {
        MP_UI_SetPreviewCreationProgress(float(i + 1) / float(n));
        if (m_pFilmTypComboBox->itemText(i).isEmpty()) continue;
        m_pFilmTypComboBox->SetCurrentIndex(i, true);
        handleFilmTypIndexChanged();
        RequestRecalculation(true, true);
        MP_UI_SetPreviewCreationTime(float(timer.elapsed()));
        int w = 0, h = 0;
        const quint16* pImage = m_PPHost.currentImage ? m_PPHost.currentImage(&w, &h) : nullptr;
        std::vector<unsigned char> rgb;
        if (pImage && w > 0 && h > 0) {
            rgb.resize(size_t(w) * size_t(h) * 3);
            for (size_t k = 0; k < rgb.size(); ++k) rgb[k] = static_cast<unsigned char>(pImage[k] >> 8);
        }
        tiles.push_back(std::move(rgb));
        const int k = int(tiles.size()) - 1;
        m_pAlgorithmBrowser->SetVariantImage(tiles.back().empty() ? nullptr : tiles.back().data(), k, w, h);
        names << m_pFilmTypComboBox->itemText(i);
        if (i == iRemembered) m_pAlgorithmBrowser->m_iCurrent = k;
        entryOfTile.push_back(i);
    }
    MP_UI_SetPreviewCreationMode(0);
    std::printf("Create Images: %lld ms\n", static_cast<long long>(timer.elapsed()));
    std::fflush(stdout);
    if (g_PresetsDockWidget) g_PresetsDockWidget->StopPreviewCreation();
    m_pAlgorithmBrowser->SetNumberOfVariants(int(tiles.size()));
    m_pAlgorithmBrowser->SetVariantNames(names);
    GUI::ExecDialog(m_pAlgorithmBrowser);
    const int iResult = m_pAlgorithmBrowser->m_iSelectedVariant;
    for (int k = 0; k < int(tiles.size()); ++k) m_pAlgorithmBrowser->m_pImages[k] = nullptr;
    tiles.clear();

    // A reset (-2) still puts entry, preview-size mode and view back, so the
    // project that follows starts from a consistent dock.
    const int iEntry =
        iResult >= 0 && size_t(iResult) < entryOfTile.size() ? entryOfTile[size_t(iResult)] : iRemembered;
    m_pFilmTypComboBox->SetCurrentIndex(iEntry, true);
    handleFilmTypIndexChanged();
    if (PreviewSizeMode() == bPreviewSize) {
        if (iResult != -2) RequestRecalculation(true, true);
    } else {
        TogglePreviewMode();
    }
    if (m_PPHost.restoreView) m_PPHost.restoreView();
    if (iResult != -2 && g_PresetsDockWidget && g_PresetsDockWidget->isVisible())
        g_PresetsDockWidget->RecalculatePreviews(true);
}
