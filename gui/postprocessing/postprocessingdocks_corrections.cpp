// The web-animation area (title, author, JPG quality, export through the
// main window) and the manual corrections (the stencil painter on the
// result and the switch of the stored corrections).
#include <QCoreApplication>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

#include "engine/dispatch/mp_startup.h"
#include "engine/mp_values.h"
#include "gui/foundation/basedialogs.h"
#include "gui/foundation/dialog.h"
#include "gui/foundation/hdrmainwindowbase.h"
#include "gui/foundation/hdrslider.h"
#include "gui/foundation/icontheme.h"
#include "gui/foundation/modalseam.h"
#include "gui/foundation/lineedit.h"
#include "gui/postprocessing/postprocessingdocks.h"
#include "gui/tools/stencilpainter.h"

extern HDRPresetsDockWidget* g_PresetsDockWidget;

namespace {
using Dock = HDRPostProcessingDockWidget;

QString Tip(const QString& strText) { return QStringLiteral("<H4><p>") + strText + QStringLiteral("</p></H4><p></p>"); }

int ExtraWidth()
{
    const int w = MP_UI_GetScreenWidth();
    return w < 2560 ? 50 : w < 3840 ? 100 : 150;
}

bool Big() { return MP_UI_GetScreenWidth() >= 3840; }

bool PresetsShown() { return g_PresetsDockWidget && g_PresetsDockWidget->isVisible(); }
}  // namespace

// ---------------------------------------------------------------- web animation

void Dock::InitializeWebAnimArea()
{
    const int e = ExtraWidth();
    m_pWebAnimGroupBox = new QGroupBox(tr("Web-Animationen"), this);
    m_pWebAnimGroupBox->setMinimumWidth(254 + e);
    m_pWebAnimGroupBox->setMaximumWidth(254 + e);
    m_pWebAnimGroupBox->setToolTip(Tip(tr("tooltip Web-Animationen")));
    m_pContentLayout->addWidget(m_pWebAnimGroupBox);
    auto* pLayout = new QVBoxLayout(m_pWebAnimGroupBox);
    auto addRow = [&](const char* label, QLineEdit*& pEdit, const char* tip) {
        auto* pLabel = new QLabel(tr(label), m_pWebAnimGroupBox);
        pLabel->setFixedWidth(50 + e / 3);
        auto* p = new GUI::CLineEdit(GUI::CLineEdit::eCLEAR_BUTTON, QString(), m_pWebAnimGroupBox);
        p->setText(QString());
        p->setToolTip(Tip(tr(tip)));
        p->setFixedHeight(Big() ? 32 : 22);
        auto* pRow = new QHBoxLayout;
        pRow->addWidget(pLabel);
        pRow->addWidget(p);
        pLayout->addLayout(pRow);
        pEdit = p;
    };
    addRow("Titel:", m_pWebAnimTitleEdit, "Tooltip WebAnim Title");
    addRow("Autor:", m_pWebAnimAuthorEdit, "Tooltip WebAnim Autor");
    auto* pSeparator = new QWidget(m_pWebAnimGroupBox);
    pSeparator->setFixedHeight(1);
    const QString strSheet = QStringLiteral("border: 1px solid #STYLE_BORDERCOLOR+1;");
    const HDRMainWindowBase* pMain = HDRMainWindowBase::Instance();
    pSeparator->setStyleSheet(pMain ? pMain->PrepareStyleSheet(strSheet) : strSheet);
    pLayout->addWidget(pSeparator);
    m_pWebAnimQualitySlider = new HDRSlider(
        m_pWebAnimGroupBox, tr("Jpg-Qualität"), tr("gering"), tr("hoch"), QStringLiteral("%"), 10, 100, 10, 1, false,
        QStringLiteral("stop:0 #af3f3f, stop:0.25 #af3f3f, stop:0.35 #afaf3f, stop:0.65 #afaf3f, stop:0.75 #3faf3f, "
                       "stop:1 #3faf3f"),
        false, 1);
    m_pWebAnimQualitySlider->setToolTip(Tip(tr("tooltip Jpg-Qualität")));
    m_pWebAnimQualitySlider->SetDefaultValueRelative(0.778f);
    m_pWebAnimQualitySlider->SetValueRelative(0.778f);
    pLayout->addWidget(m_pWebAnimQualitySlider);
    m_pWebAnimSaveButton =
        new QPushButton(GUI::ThemeIcon(QStringLiteral("AnimWeb")), tr("Web-Animation speichern"), m_pWebAnimGroupBox);
    m_pWebAnimSaveButton->setToolTip(Tip(tr("tooltip Web-Animation speichern")));
    m_pWebAnimSaveButton->setCheckable(false);
    m_pWebAnimSaveButton->setFixedHeight(Big() ? 40 : 32);
    connect(m_pWebAnimSaveButton, &QPushButton::clicked, this, &Dock::webAnimSaveButtonClicked);
    pLayout->addWidget(m_pWebAnimSaveButton);
    m_pWebAnimGroupBox->hide();
}

namespace {
int WebAnimQuality(const HDRSlider* pSlider)
{
    return int(std::clamp(pSlider->GetValueRelative() * 90.0f + 10.0f, 1.0f, 100.0f));
}
}  // namespace

void Dock::webAnimSaveButtonClicked()
{
    ReportUsage("0460_WebAnimAsHtml");
    const int iQuality = WebAnimQuality(m_pWebAnimQualitySlider);
    if (m_AreaHost.webAnimation)
        m_AreaHost.webAnimation(iQuality, m_pWebAnimAuthorEdit->text(), m_pWebAnimTitleEdit->text());
}

void Dock::webAnimVideoSaveButtonClicked()
{
    ReportUsage("0461_WebAnimAsMov");
    const int iQuality = WebAnimQuality(m_pWebAnimQualitySlider);
    if (m_AreaHost.video3D) m_AreaHost.video3D(iQuality, m_pWebAnimAuthorEdit->text(), m_pWebAnimTitleEdit->text());
}

// ---------------------------------------------------------------- manual corrections

void Dock::InitializeStencilPainter()
{
    m_pStencilInfoWidget = nullptr;
    const int e = ExtraWidth();
    m_pStencilGroupBox = new QGroupBox(tr("Kratzer/Sensorverunreinigungen"), this);
    m_pStencilGroupBox->setMinimumWidth(254 + e);
    m_pStencilGroupBox->setMaximumWidth(254 + e);
    m_pStencilGroupBox->setToolTip(Tip(tr("tooltip Kratzer & Sensorfehler")));
    m_pContentLayout->addWidget(m_pStencilGroupBox);
    auto* pLayout = new QVBoxLayout(m_pStencilGroupBox);
    m_pStencilOpenButton = new QPushButton(tr("Korrekturfenster Öffnen"), m_pStencilGroupBox);
    m_pStencilOpenButton->setToolTip(Tip(tr("tooltip Korrekturfenster Öffnen")));
    m_pStencilOpenButton->setFixedHeight(Big() ? 40 : 32);
    connect(m_pStencilOpenButton, &QPushButton::clicked, this, &Dock::stencilOpenButtonClicked);
    m_pStencilActiveButton = new QPushButton(m_pStencilGroupBox);
    m_pStencilActiveButton->setIcon(GUI::ThemeIcon(QStringLiteral("StencilView")));
    m_pStencilActiveButton->setToolTip(Tip(tr("tooltip Stencil an/aus")));
    m_pStencilActiveButton->setFixedSize(Big() ? QSize(28, 28) : QSize(22, 22));
    m_pStencilActiveButton->setCheckable(true);
    m_pStencilActiveButton->setChecked(true);
    connect(m_pStencilActiveButton, &QPushButton::clicked, this, &Dock::stencilActiveButtonClicked);
    auto* pRow = new QHBoxLayout;
    pRow->addWidget(m_pStencilOpenButton);
    pRow->addWidget(m_pStencilActiveButton);
    pLayout->addLayout(pRow);
    m_pStencilGroupBox->hide();
}

void Dock::stencilActiveButtonClicked()
{
    MP_UI_SetStencilActive(m_pStencilActiveButton->isChecked() ? 1 : 0);
    RequestRecalculation(true, true);
}

void Dock::stencilOpenButtonClicked()
{
    if (m_AreaHost.autoUndoStencil && m_AreaHost.autoUndoStencil() && m_AreaHost.saveUndo) m_AreaHost.saveUndo();
    if (m_AreaHost.countUse) m_AreaHost.countUse("m_iStencilWindowOpened");
    ReportUsage("0403_SensorCorrection");
    const int iStencil = MP_UI_GetStencilActive();
    MP_UI_SetStencilActive(0);
    const int iEditMode = MP_UI_GetStencilEditMode();
    MP_UI_SetStencilEditMode(1);
    const bool bPreviewSize = PreviewSizeMode();
    if (m_PPHost.saveView) m_PPHost.saveView();
    if (bPreviewSize)
        RequestRecalculation(true, true);
    else
        TogglePreviewMode();
    QCoreApplication::processEvents(QEventLoop::AllEvents);
    if (PresetsShown()) g_PresetsDockWidget->StopPreviewCreation();
    MP_UI_SetStencilEditMode(iEditMode);
    MP_UI_SetStencilActive(iStencil);

    int w = 0, h = 0;
    quint16* pImage = m_AreaHost.postProcessedImage ? m_AreaHost.postProcessedImage(&w, &h) : nullptr;
    CStencilPainter* pPainter = m_AreaHost.stencilPainter ? m_AreaHost.stencilPainter() : nullptr;
    const bool bNormalEnd = pPainter && pPainter->Show(pImage, pImage ? w : 0, pImage ? h : 0);
    m_pStencilActiveButton->setChecked(true);
    MP_UI_SetStencilActive(1);
    if (bNormalEnd) {
        if (m_pPostProcessing) {
            m_pPostProcessing->m_bModified = true;
            m_pPostProcessing->m_bSkipTileButtons = true;
        }
        if (PreviewSizeMode() != bPreviewSize)
            TogglePreviewMode();
        else if (m_pPostProcessing)
            emit updateCurrentPostProcessing();
    }
    if (m_PPHost.restoreView) m_PPHost.restoreView();
    if (PresetsShown()) g_PresetsDockWidget->RecalculatePreviews(true);
}

void Dock::combinedRAWSelectiveStencilInfoButtonClicked()
{
    QObject* s = sender();
    const QString strTitle = tr("combinedRAWSelectiveStencil Info Message Box Title");
    QString strText;
    if (s && s == m_pRAWInfoButton) strText = tr("combinedRAWSelectiveStencil Info RAW Message Text");
    if (s && s == m_pSelectivePainterInfoButton)
        strText = tr("combinedRAWSelectiveStencil Info SelectivePainter Message Text");
    if (s && s == m_pStencilInfoButton) strText = tr("combinedRAWSelectiveStencil Info StencilPainter Message Text");
    if (strText.isEmpty()) return;
    HDRMessageBox box(this, QMessageBox::Information, strTitle, strText, QString(), tr("Ok"));
    box.setStyleSheet(Big() ? QStringLiteral("QPushButton{min-width:80px; min-height: 30px}")
                            : QStringLiteral("QPushButton{min-width:50px; min-height: 20px}"));
    box.setWindowFlags(box.windowFlags() | Qt::WindowStaysOnTopHint);
    GUI::ExecDialog(&box);
}
