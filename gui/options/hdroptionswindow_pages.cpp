// The pages that never enter the window: external programs with the export
// naming, and the calculation page with the luminance weights and the curve
// previews.
#include <QCheckBox>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <memory>

#include "engine/imaging/mp_colorwheel.h"
#include "engine/imaging/mp_histogram.h"
#include "engine/mp_math.h"
#include "engine/dispatch/mp_startup.h"
#include "engine/mp_values.h"
#include "gui/foundation/gui_combobox.h"
#include "gui/foundation/hdrmainwindowbase.h"
#include "gui/foundation/hdrslider.h"
#include "gui/foundation/icontheme.h"
#include "gui/foundation/lineedit.h"
#include "gui/foundation/modalseam.h"
#include "gui/foundation/threadsafepixmap.h"
#include "gui/options/hdroptionswindow.h"

namespace {

bool LargeScreen() { return MP_UI_GetScreenWidth() >= 3840; }
int Sz(int iSmall, int iLarge) { return LargeScreen() ? iLarge : iSmall; }

const char* const kExportExtensions[] = {".tif", ".jpg", ".tiff"};

QLabel* PreviewLabel(int iWidth, int iHeight, QWidget* pParent)
{
    auto* l = new QLabel(pParent);
    l->setFixedSize(iWidth, iHeight);
    l->setAlignment(Qt::AlignCenter);
    l->setScaledContents(false);
    l->setStyleSheet(GUI::PrepareStyleSheet(
        QStringLiteral("border-style: inset; border-width: 2px; border-color: #STYLE_BORDERCOLOR; "
                       "background: rgb(%1,%1,%1);")
            .arg(46)));
    return l;
}

}  // namespace

// ------------------------------------------------------------ external page

void HDROptionsWindow::BuildExternalPage()
{
    auto tip = [this](const char* pKey) {
        return QStringLiteral("<H4><p>") + tr(pKey) + QStringLiteral("</p></H4><p></p>");
    };
    m_pExternalPage = new QWidget;
    m_pExternalPage->setObjectName(QStringLiteral("properties_program"));
    auto* pPage = new QVBoxLayout(m_pExternalPage);
    pPage->setContentsMargins(1, 1, 1, 1);

    auto* pGroup = new QGroupBox(tr("Externe Programme"), m_pExternalPage);
    auto* v = new QVBoxLayout(pGroup);

    auto* hFormat = new QHBoxLayout;
    m_pExportFormatLabel = new QLabel(tr("Exportformat:"), pGroup);
    m_pExportFormatLabel->setFixedWidth(Sz(164, 214));
    m_pExportFormatComboBox = new GUI::CComboBox(pGroup, false);
    m_pExportFormatComboBox->setFixedWidth(Sz(130, 180));
    m_pExportFormatComboBox->setToolTip(tip("tooltip Exportformat"));
    m_pExportFormatComboBox->addItem(tr("TIF 8-Bit (*.tif)"), QLatin1String(kExportExtensions[0]));
    m_pExportFormatComboBox->addItem(tr("Jpeg 8-Bit (*.jpg)"), QLatin1String(kExportExtensions[1]));
    m_pExportFormatComboBox->addItem(tr("TIFF 16-Bit (*.tiff)"), QLatin1String(kExportExtensions[2]));
    hFormat->addWidget(m_pExportFormatLabel);
    hFormat->addWidget(m_pExportFormatComboBox);
    v->addLayout(hFormat);

    m_pExportOriginalPathCheckBox = new QCheckBox(tr("Exportdateien im Originalpfad speichern"), pGroup);
    m_pExportOriginalPathCheckBox->setToolTip(tip("Tooltip im Originalpfad speichern"));
    v->addWidget(m_pExportOriginalPathCheckBox);

    auto* hName = new QHBoxLayout;
    m_pExportPrefixLabel = new QLabel(tr("Datei-Prefix:"), pGroup);
    m_pExportPrefixLabel->setFixedWidth(Sz(70, 110));
    m_pExportPrefixLineEdit = new GUI::CLineEdit(0, QString(), pGroup);
    m_pExportPrefixLineEdit->setFixedSize(Sz(110, 150), Sz(24, 32));
    m_pExportPrefixLineEdit->setContextMenuPolicy(Qt::NoContextMenu);
    m_pExportPrefixLineEdit->setToolTip(tip("Prefix eingeben"));
    m_pExportPrefixLineEdit->setText(QStringLiteral("Export"));
    m_pExportSuffixLabel = new QLabel(tr("Datei-Suffix:"), pGroup);
    m_pExportSuffixLabel->setFixedWidth(Sz(70, 110));
    m_pExportSuffixLineEdit = new GUI::CLineEdit(0, QString(), pGroup);
    m_pExportSuffixLineEdit->setFixedSize(Sz(110, 150), Sz(24, 32));
    m_pExportSuffixLineEdit->setContextMenuPolicy(Qt::NoContextMenu);
    m_pExportSuffixLineEdit->setToolTip(tip("Suffix eingeben"));
    m_pExportExampleLabel = new QLabel(pGroup);
    m_pExportExampleLabel->setFixedWidth(210);
    m_pExportExampleLabel->setToolTip(tip("Suffix Extend on FileExist"));
    hName->addWidget(m_pExportPrefixLabel);
    hName->addWidget(m_pExportPrefixLineEdit);
    hName->addWidget(m_pExportSuffixLabel);
    hName->addWidget(m_pExportSuffixLineEdit);
    hName->addWidget(m_pExportExampleLabel);
    v->addLayout(hName);

    for (int i = 0; i < kExternalCount; ++i) {
        auto* h = new QHBoxLayout;
        m_pExternalCheckBox[i] = new QCheckBox(pGroup);
        m_pExternalCheckBox[i]->setFixedWidth(Sz(160, 240));
        m_pExternalRenameButton[i] = new QPushButton(pGroup);
        m_pExternalRenameButton[i]->setFixedSize(Sz(24, 32), Sz(24, 32));
        const bool bFixedName = i >= 1 && i <= 3;
        m_pExternalRenameButton[i]->setIcon(
            GUI::ThemeIcon(bFixedName ? QStringLiteral("RenameExternalEditorNo") : QStringLiteral("RenameExternalEditor")));
        m_pExternalRenameButton[i]->setEnabled(!bFixedName);
        m_pExternalRenameButton[i]->setToolTip(bFixedName ? tip("tooltip Externe Anwendung kann nicht umbenannt werden")
                                                          : tip("tooltip Externe Anwendung umbenennen"));
        m_pExternalPathLineEdit[i] = new GUI::CLineEdit(0, QString(), pGroup);
        m_pExternalPathLineEdit[i]->setFixedSize(Sz(376, 466), Sz(24, 32));
        m_pExternalPathLineEdit[i]->setContextMenuPolicy(Qt::NoContextMenu);
        if (i == 0) m_pExternalPathLineEdit[i]->setToolTip(tip("EXTERNAL_EDITOR"));
        m_pExternalBrowseButton[i] = BrowseButton(pGroup);
        m_pExternalBrowseButton[i]->setToolTip(tip("Programm auswählen"));
        h->addWidget(m_pExternalCheckBox[i]);
        h->addWidget(m_pExternalRenameButton[i]);
        h->addWidget(m_pExternalPathLineEdit[i]);
        h->addWidget(m_pExternalBrowseButton[i]);
        v->addLayout(h);
        if (i > 0) {
            m_pExternalCheckBox[i]->hide();
            m_pExternalPathLineEdit[i]->hide();
            m_pExternalBrowseButton[i]->hide();
        }
        connect(m_pExternalPathLineEdit[i], &QLineEdit::textChanged, this, &HDROptionsWindow::anythingChanged);
        connect(m_pExternalCheckBox[i], &QCheckBox::clicked, this, &HDROptionsWindow::selectExternalCheckboxClicked);
        connect(m_pExternalRenameButton[i], &QPushButton::clicked, this, &HDROptionsWindow::selectRenameExternalClicked);
        connect(m_pExternalBrowseButton[i], &QPushButton::clicked, this, &HDROptionsWindow::selectExternalClicked);
    }
    pPage->addWidget(pGroup);
    pGroup->hide();

    connect(m_pExportFormatComboBox, &QComboBox::currentIndexChanged, this, &HDROptionsWindow::anythingChanged);
    connect(m_pExportOriginalPathCheckBox, &QCheckBox::clicked, this, &HDROptionsWindow::anythingChanged);
    connect(m_pExportPrefixLineEdit, &QLineEdit::textChanged, this, &HDROptionsWindow::anythingChanged);
    connect(m_pExportSuffixLineEdit, &QLineEdit::textChanged, this, &HDROptionsWindow::anythingChanged);
}

QString HDROptionsWindow::CleanExportName(const QString& strName)
{
    static const QString kAllowed =
        QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-+()_ #");
    QString out = strName;
    for (QChar& c : out)
        if (!kAllowed.contains(c, Qt::CaseSensitive)) c = QLatin1Char('_');
    return out;
}

void HDROptionsWindow::UpdateExportWidgets()
{
    if (!m_pExportOriginalPathCheckBox || !m_pExternalPathLineEdit[kExternalCount - 1]) return;
    const bool bShow = m_pExportOriginalPathCheckBox->isChecked();
    for (QWidget* w : std::initializer_list<QWidget*>{m_pExportPrefixLabel, m_pExportPrefixLineEdit,
                                                      m_pExportSuffixLabel, m_pExportSuffixLineEdit,
                                                      m_pExportExampleLabel})
        w->setVisible(bShow);

    for (GUI::CLineEdit* e : {m_pExportPrefixLineEdit, m_pExportSuffixLineEdit}) {
        const QString clean = CleanExportName(e->text());
        if (clean != e->text()) e->setText(clean);
    }

    const QString prefix = m_pExportPrefixLineEdit->text();
    const QString suffix = m_pExportSuffixLineEdit->text();
    QString example = QStringLiteral("-> <b>");
    if (!prefix.isEmpty()) example += prefix + QStringLiteral("_");
    example += tr("Dateiname");
    if (!suffix.isEmpty()) example += QStringLiteral("_") + suffix;
    const int iFormat = m_pExportFormatComboBox->currentIndex();
    if (iFormat >= 0 && iFormat < 3) example += QLatin1String(kExportExtensions[iFormat]);
    example += QStringLiteral("</b>");
    m_pExportExampleLabel->setText(example);

    for (int i = 0; i < kExternalCount; ++i) m_pExternalCheckBox[i]->setText(m_strExternalName[i]);

    // A slot must never start this program itself.
    if (m_bInOwnProgramCheck) return;
    m_bInOwnProgramCheck = true;
    const QString self = QCoreApplication::applicationFilePath().replace(QLatin1Char('\\'), QLatin1Char('/'));
    bool bCleared = false;
    for (GUI::CLineEdit* e : m_pExternalPathLineEdit) {
        const QString path = e->text().replace(QLatin1Char('\\'), QLatin1Char('/'));
        if (!self.isEmpty() && path.contains(self, Qt::CaseInsensitive)) {
            e->clear();
            bCleared = true;
        }
    }
    m_bInOwnProgramCheck = false;
    if (bCleared) ShowWarning(tr("Unzulässiger Export exe Pfad gefunden"));
}

void HDROptionsWindow::SetExternalEditorIndex(int iSlot)
{
    if (iSlot < 0 || iSlot >= kExternalCount) return;
    for (int i = 0; i < kExternalCount; ++i) m_pExternalCheckBox[i]->setChecked(i == iSlot);
    m_iExternalIndex = iSlot;
}

QString HDROptionsWindow::GetExternalEditorPath(int iSlot) const
{
    if (iSlot < 0 || iSlot >= kExternalCount) return QString();
    const QString path = m_pExternalPathLineEdit[iSlot]->text();
    if (path.isEmpty()) return QString();
    // Only an existing executable file counts; nothing here starts it.
    const QFileInfo info(path);
    return (info.isFile() && info.isExecutable()) ? path : QString();
}

void HDROptionsWindow::selectExternalCheckboxClicked()
{
    int iSlot = 0;
    for (int i = 0; i < kExternalCount; ++i)
        if (sender() == m_pExternalCheckBox[i]) iSlot = i;
    for (int i = 0; i < kExternalCount; ++i)
        if (i != iSlot) m_pExternalCheckBox[i]->setChecked(false);
    m_iExternalIndex = iSlot;
    // Clicking the selected slot's box unchecks it; it stays the selection.
    m_pExternalCheckBox[iSlot]->setChecked(true);
    anythingChanged();
}

void HDROptionsWindow::selectRenameExternalClicked()
{
    int iSlot = -1;
    for (int i = 0; i < kExternalCount; ++i)
        if (sender() == m_pExternalRenameButton[i]) iSlot = i;
    if (iSlot < 0) return;
    HDRInputDialog dialog(this, tr("Exportfeld umbenennen"), tr("Vergeben Sie einen Namen:"),
                          m_pExternalCheckBox[iSlot]->text(), tr("OK"), tr("Abbrechen"));
    dialog.setStyleSheet(LargeScreen()
                             ? QStringLiteral("QPushButton{min-width:110px; min-height: 30px} QLineEdit{min-height: 30px};")
                             : QStringLiteral("QPushButton{min-width:80px; min-height: 25px} QLineEdit{min-height: 22px};"));
    if (GUI::ExecDialog(&dialog) == QDialog::Accepted) {
        m_strExternalName[iSlot] = dialog.textValue();
        anythingChanged();
    }
}

void HDROptionsWindow::selectExternalClicked()
{
    int iSlot = -1;
    for (int i = 0; i < kExternalCount; ++i)
        if (sender() == m_pExternalBrowseButton[i]) iSlot = i;
    if (iSlot < 0) {
        iSlot = 0;
        for (int i = kExternalCount - 1; i >= 0; --i)
            if (m_pExternalCheckBox[i]->isChecked()) iSlot = i;
    }
    // Programs on this system carry no extension: the picker shows all files.
    const QString strPath = GUI::GetOpenFileName(this, tr("Programm auswählen"), m_pExternalPathLineEdit[iSlot]->text(),
                                                 QString(), nullptr, 0);
    if (!strPath.isEmpty()) m_pExternalPathLineEdit[iSlot]->setText(QDir::toNativeSeparators(strPath));
}

// --------------------------------------------------------- calculation page

void HDROptionsWindow::BuildCalcPage()
{
    auto tip = [this](const char* pKey) {
        return QStringLiteral("<H4><p>") + tr(pKey) + QStringLiteral("</p></H4><p></p>");
    };
    m_pCalcPage = new QWidget;
    m_pCalcPage->setObjectName(QStringLiteral("properties_calc"));
    auto* pPage = new QVBoxLayout(m_pCalcPage);
    pPage->setContentsMargins(1, 1, 1, 1);

    auto* pQuality = new QGroupBox(tr("Qualität"), m_pCalcPage);
    {
        auto* v = new QVBoxLayout(pQuality);
        v->addWidget(new QLabel(tr("Warnung CalcOptions"), pQuality));
        m_pQualitySlider = MakeSlider(pQuality, tr("Berechnungsqualität"), QStringLiteral("-"), QStringLiteral("+"),
                                      QStringLiteral("%"), 1, 200, 5, QString(), 100, tip("m_pQualitySlider"));
        m_pSuperquadricSlider = MakeSlider(pQuality, tr("Superquadrik"), QStringLiteral("-"), QStringLiteral("+"),
                                           QStringLiteral("%"), 1, 100, 5, QString(), 50, tip("m_pSuperquadricSlider"));
        m_pQualityLabel = PreviewLabel(101, 101, pQuality);
        m_pQualityLabel->setToolTip(tip("m_pQualityLabel"));
        v->addWidget(m_pQualitySlider);
        v->addWidget(m_pSuperquadricSlider);
        v->addWidget(m_pQualityLabel);
        auto* h = new QHBoxLayout;
        h->addWidget(new QLabel(tr("Abtastrate"), pQuality));
        const char* const kRates[kSampleRateCount] = {"niedrig", "normal", "hoch", "ultra", "extrem", "ultimativ"};
        for (int i = 0; i < kSampleRateCount; ++i) {
            m_pSampleRateButton[i] = new QPushButton(tr(kRates[i]), pQuality);
            m_pSampleRateButton[i]->setCheckable(true);
            m_pSampleRateButton[i]->setToolTip(tip("Tooltip Abtastrate low"));
            h->addWidget(m_pSampleRateButton[i]);
            if (i >= 4) m_pSampleRateButton[i]->hide();
            connect(m_pSampleRateButton[i], &QPushButton::clicked, this, &HDROptionsWindow::sampleRateClicked);
        }
        v->addLayout(h);
    }
    pPage->addWidget(pQuality);
    pQuality->hide();

    auto* pHdr = new QGroupBox(tr("HDR Optionen"), m_pCalcPage);
    {
        auto* v = new QVBoxLayout(pHdr);
        auto* h = new QHBoxLayout;
        m_pBlurModeLabel = new QLabel(tr("Glättungsmodus"), pHdr);
        m_pBlurModeComboBox = new GUI::CComboBox(pHdr, false);
        for (const char* k : {"Linear", "Bilinear", "Trilinear", "Quadlinear"}) m_pBlurModeComboBox->addItem(tr(k));
        m_pBlurModeComboBox->setToolTip(tip("m_pBlurModeComboBox"));
        h->addWidget(m_pBlurModeLabel);
        h->addWidget(m_pBlurModeComboBox);
        v->addLayout(h);
        m_pOptimizeSlider = MakeSlider(pHdr, tr("Belichtungskurve"), QStringLiteral("-"), QStringLiteral("+"),
                                       QStringLiteral("%"), -100, 100, 5, QString(), 0, tip("m_pOptimizeSlider"));
        m_pOptimizeLabel = PreviewLabel(101, 51, pHdr);
        m_pOptimizeLabel->setToolTip(tip("m_pOptimizeLabel"));
        v->addWidget(m_pOptimizeSlider);
        v->addWidget(m_pOptimizeLabel);
    }
    pPage->addWidget(pHdr);
    pHdr->hide();

    auto* pTm = new QGroupBox(tr("Tonemapping Optionen"), m_pCalcPage);
    {
        auto* v = new QVBoxLayout(pTm);
        m_pTM3dRSlider = MakeSlider(pTm, tr("Iterationen"), tr("keine"), tr("maximal"), QString(), 0, 20, 1, QString(),
                                    0, tip("Tooltip Options m_pTM3dRSlider"));
        v->addWidget(m_pTM3dRSlider);
    }
    pPage->addWidget(pTm);
    pTm->hide();

    auto* pLum = new QGroupBox(tr("Luminanzkonvertierung"), m_pCalcPage);
    {
        auto* v = new QVBoxLayout(pLum);
        auto* h = new QHBoxLayout;
        m_pLuminancePresetsLabel = new QLabel(tr("Voreinstellungen"), pLum);
        m_pLuminancePresetsLabel->setFixedWidth(160);
        m_pLuminancePresetsComboBox = new GUI::CComboBox(pLum, false);
        m_pLuminancePresetsComboBox->setFixedWidth(150);
        if (LargeScreen()) m_pLuminancePresetsComboBox->setFixedHeight(32);
        m_pLuminancePresetsComboBox->setToolTip(tip("m_pLuminancePresetsComboBox"));
        m_pLuminancePresetsComboBox->addItem(tr("Benutzer"), -1);
        m_pLuminancePresetsComboBox->addItem(tr("Linear"), 1);
        m_pLuminancePresetsComboBox->addItem(tr("SDTV"), 3);
        m_pLuminancePresetsComboBox->addItem(tr("HDTV"), 2);
        h->addWidget(m_pLuminancePresetsLabel);
        h->addWidget(m_pLuminancePresetsComboBox);
        v->addLayout(h);
        m_pLuminanceRSlider = MakeSlider(pLum, tr("Rot"), QString(), QString(), QStringLiteral("%"), 0, 100, 5,
                                         QStringLiteral("stop:0 #080000, stop:1 #f80000"), 50, tip("m_pLuminanceRSlider"));
        m_pLuminanceGSlider = MakeSlider(pLum, tr("Grün"), QString(), QString(), QStringLiteral("%"), 0, 100, 5,
                                         QStringLiteral("stop:0 #000800, stop:1 #00f800"), 50, tip("m_pLuminanceGSlider"));
        m_pLuminanceBSlider = MakeSlider(pLum, tr("Blau"), QString(), QString(), QStringLiteral("%"), 0, 100, 5,
                                         QStringLiteral("stop:0 #000008, stop:1 #0000f8"), 50, tip("m_pLuminanceBSlider"));
        v->addWidget(m_pLuminanceRSlider);
        v->addWidget(m_pLuminanceGSlider);
        v->addWidget(m_pLuminanceBSlider);
        auto* hw = new QHBoxLayout;
        m_pLuminanceColorLabel = PreviewLabel(101, 101, pLum);
        m_pLuminanceColorLabel->setToolTip(tip("m_pLuminanceColorLabel"));
        m_pLuminanceArrowLabel = new QLabel(pLum);
        m_pLuminanceArrowLabel->setFixedSize(34, 101);
        m_pLuminanceArrowLabel->setAlignment(Qt::AlignCenter);
        m_pLuminanceArrowLabel->setPixmap(GUI::ThemeIcon(QStringLiteral("PfeilRechts")).pixmap(32, 16));
        m_pLuminanceGrayLabel = PreviewLabel(101, 101, pLum);
        m_pLuminanceGrayLabel->setToolTip(tip("m_pLuminanceGrayLabel"));
        hw->addWidget(m_pLuminanceColorLabel);
        hw->addWidget(m_pLuminanceArrowLabel);
        hw->addWidget(m_pLuminanceGrayLabel);
        v->addLayout(hw);
    }
    pPage->addWidget(pLum);

    connect(m_pQualitySlider, &HDRSlider::valueUpdated, this, &HDROptionsWindow::qualityChanged);
    connect(m_pSuperquadricSlider, &HDRSlider::valueUpdated, this, &HDROptionsWindow::qualityChanged);
    connect(m_pOptimizeSlider, &HDRSlider::valueUpdated, this, &HDROptionsWindow::optimizeChanged);
    connect(m_pTM3dRSlider, &HDRSlider::valueUpdated, this, &HDROptionsWindow::TM3dChanged);
    connect(m_pBlurModeComboBox, &QComboBox::currentIndexChanged, this, &HDROptionsWindow::anythingChanged);
    connect(m_pLuminancePresetsComboBox, &QComboBox::currentIndexChanged, this,
            &HDROptionsWindow::luminancePresetSelected);
    for (HDRSlider* s : {m_pLuminanceRSlider, m_pLuminanceGSlider, m_pLuminanceBSlider})
        connect(s, &HDRSlider::valueUpdated, this, &HDROptionsWindow::luminanceSliderUpdated);
}

void HDROptionsWindow::ShowPixmap(QLabel* pLabel, const uint32_t* pPixels, int iWidth, int iHeight)
{
    const QImage image(reinterpret_cast<const uchar*>(pPixels), iWidth, iHeight, 4 * iWidth, QImage::Format_ARGB32);
    const CThreadSafePixmap pixmap(&image);
    pLabel->setPixmap(pixmap.m_Pixmap);
}

// ------------------------------------------------------- luminance weights

void HDROptionsWindow::ApplyLuminanceWeights() const
{
    MP_SetLuminanceWeights(m_afLuminance[0].load(), m_afLuminance[1].load(), m_afLuminance[2].load());
}

void HDROptionsWindow::ApplyGammaToEngine() const
{
    if (m_pGammaSpinBox) MP_UI_SetGamma(float(m_pGammaSpinBox->value()));
}

void HDROptionsWindow::GetLuminanceWeights(float* pfRed, float* pfGreen, float* pfBlue) const
{
    if (pfRed) *pfRed = m_afLuminance[0].load();
    if (pfGreen) *pfGreen = m_afLuminance[1].load();
    if (pfBlue) *pfBlue = m_afLuminance[2].load();
}

void HDROptionsWindow::SetLuminanceWeights(float fRed, float fGreen, float fBlue)
{
    m_pLuminanceRSlider->SetValueRelative(fRed);
    m_pLuminanceGSlider->SetValueRelative(fGreen);
    m_pLuminanceBSlider->SetValueRelative(fBlue);
    StoreMirrors();
    ApplyLuminanceWeights();
}

void HDROptionsWindow::luminancePresetSelected()
{
    if (m_pLuminancePresetsComboBox->currentIndex() == 0) return;
    const int iPreset = m_pLuminancePresetsComboBox->currentData().toInt();
    float r = 0.0f, g = 0.0f, b = 0.0f;
    MP_GetLuminanceWeightPreset(iPreset, &r, &g, &b);
    m_pLuminanceRSlider->SetValueRelative(r);
    m_pLuminanceGSlider->SetValueRelative(g);
    m_pLuminanceBSlider->SetValueRelative(b);
    luminanceUpdated();
}

void HDROptionsWindow::luminanceSliderUpdated()
{
    m_pLuminancePresetsComboBox->SetCurrentIndex(0, false);
    HDRSlider* s = qobject_cast<HDRSlider*>(sender());
    HDRSlider *a = nullptr, *b = nullptr;
    if (s == m_pLuminanceRSlider) {
        a = m_pLuminanceGSlider;
        b = m_pLuminanceBSlider;
    } else if (s == m_pLuminanceGSlider) {
        a = m_pLuminanceRSlider;
        b = m_pLuminanceBSlider;
    } else if (s == m_pLuminanceBSlider) {
        a = m_pLuminanceRSlider;
        b = m_pLuminanceGSlider;
    } else {
        return;
    }
    const float x = s->GetValueRelative();
    const float rest = 1.0f - x;
    const float sum = a->GetValueRelative() + b->GetValueRelative();
    float shareA = 0.5f, shareB = 0.5f;
    if (sum > 0.01f) {
        shareA = a->GetValueRelative() / sum;
        shareB = b->GetValueRelative() / sum;
    }
    a->SetValueRelative(shareA * rest);
    b->SetValueRelative(shareB * rest);
    s->SetValueRelative(1.0f - (b->GetValueRelative() + a->GetValueRelative()));
    luminanceUpdated();
}

void HDROptionsWindow::luminanceUpdated()
{
    const float r = m_pLuminanceRSlider->GetValueRelative();
    const float g = m_pLuminanceGSlider->GetValueRelative();
    const float b = m_pLuminanceBSlider->GetValueRelative();
    const int w = m_pLuminanceColorLabel->width();
    const int h = m_pLuminanceColorLabel->height();
    if (!m_pColorWheelImage) {
        m_pColorWheelImage = new uint32_t[size_t(w) * size_t(h)];
        MP_RenderColorWheelImage(m_pColorWheelImage, w, h, w);
        ShowPixmap(m_pLuminanceColorLabel, m_pColorWheelImage, w, h);
    }
    std::unique_ptr<uint32_t[]> grey(new uint32_t[size_t(w) * size_t(h)]);
    MP_RenderColorWheelLuminanceImage(grey.get(), w, h, w, r, g, b);
    ShowPixmap(m_pLuminanceGrayLabel, grey.get(), w, h);
    anythingChanged();
}

// ------------------------------------------------------------ curve previews

void HDROptionsWindow::qualityChanged()
{
    const float f = m_pQualitySlider->GetValueRelative() * 0.55f + 0.4f;
    const float e = (1.0f - m_pSuperquadricSlider->GetValueRelative()) * 7.0f;
    const int W = m_pQualityLabel->width();
    const int H = m_pQualityLabel->height();
    const int w = MP_iclamp(int(float(W) * f), 5, W);
    const int h = MP_iclamp(int(float(H) * f), 5, H);
    std::unique_ptr<uint32_t[]> pixels(new uint32_t[size_t(w) * size_t(h)]);
    MP_RenderQualityCurveImage(pixels.get(), w, h, w, e);
    ShowPixmap(m_pQualityLabel, pixels.get(), w, h);
    anythingChanged();
}

void HDROptionsWindow::optimizeChanged()
{
    const float p = (1.0f - m_pOptimizeSlider->GetValueRelative()) * 3.75f + 0.25f;
    const int W = m_pOptimizeLabel->width();
    const int H = m_pOptimizeLabel->height();
    std::unique_ptr<uint32_t[]> pixels(new uint32_t[size_t(W) * size_t(H)]);
    MP_RenderFalloffCurveImage(pixels.get(), W, H, W, p);
    ShowPixmap(m_pOptimizeLabel, pixels.get(), W, H);
    anythingChanged();
}
