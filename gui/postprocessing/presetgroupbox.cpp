#include <QHBoxLayout>
#include <QImage>
#include <QPixmap>

#include "document/docservices.h"
#include "document/exposureseries.h"
#include "engine/chain/mp_postprocessing.h"
#include "engine/dispatch/mp_startup.h"
#include "gui/widgets/exposurelabel.h"
#include "gui/foundation/icontheme.h"
#include "gui/foundation/modalseam.h"
#include "gui/foundation/windowhooks.h"
#include "gui/postprocessing/presetsdock.h"

namespace {

bool LargeScreen() { return MP_UI_GetScreenWidth() >= 3840; }

QString ToolTip(const QString& strText) { return "<H4><p>" + strText + "</p></H4><p></p>"; }

QString InputSheet()
{
    return LargeScreen() ? "QPushButton{min-width:110px; min-height: 30px} QLineEdit{min-height: 30px};"
                         : "QPushButton{min-width:80px; min-height: 25px} QLineEdit{min-height: 22px};";
}

QString QuestionSheet()
{
    return LargeScreen() ? "QPushButton{min-width:110px; min-height: 30px}"
                         : "QPushButton{min-width:80px; min-height: 20px}";
}

QString Tr(const char* szText) { return QCoreApplication::translate("HDRPresetGroupBox", szText); }

// The entered text, or a null text when the dialog was not accepted.
QString AskText(QWidget* pParent, const QString& strTitle, const QString& strLabel, const QString& strText)
{
    HDRInputDialog dialog(pParent, strTitle, strLabel, strText, Tr("OK"), Tr("Abbrechen"));
    dialog.setStyleSheet(InputSheet());
    if (GUI::ExecDialog(&dialog) != 1) return QString();
    const QString strValue = dialog.textValue();
    return strValue.isNull() ? QStringLiteral("") : strValue;
}

// Asked only while the safety questions are switched on.
bool AskYes(QWidget* pParent, const QString& strTitle, const QString& strText)
{
    if (!GUI::Hooks::AutoSafeBoxChecked()) return true;
    HDRMessageBox box(pParent, QMessageBox::Question, strTitle, strText, Tr("Ja"), Tr("Nein"));
    box.setStyleSheet(QuestionSheet());
    GUI::ExecDialog(&box);
    return box.IsYesClicked();
}

}  // namespace

int PresetSizeStep()
{
    const int sw = MP_UI_GetScreenWidth();
    return sw < 2560 ? 50 : sw < 3840 ? 100 : 150;
}

QSize HDRPresetGroupBox::PictureSize(int iSizeStep) { return QSize(iSizeStep + 234, iSizeStep * 3 / 4 + 170); }

HDRPresetGroupBox::HDRPresetGroupBox(QWidget* pParent, bool bEditable) : QGroupBox(pParent), m_bEditable(bEditable)
{
    m_pPostProcessing = new CPostProcessing();

    auto* pLayout = new QHBoxLayout(this);
    pLayout->setSizeConstraint(QLayout::SetFixedSize);
    m_pImageLabel = new HDRExposureLabel(this);
    const QSize size = PictureSize(PresetSizeStep());
    m_pImageLabel->SetFixedSize(size.width(), size.height());
    m_pImageLabel->m_bKeepHighlight = true;
    m_pImageLabel->m_iBorderWidth = 3;
    m_pImageLabel->UpdateStyleSheet(false);
    pLayout->addWidget(m_pImageLabel);
    connect(m_pImageLabel, &HDRExposureLabel::clicked, this, qOverload<>(&HDRPresetGroupBox::labelClicked));

    m_pCopyButton = CreateButton("PresetCopy", "Duplizieren");
    connect(m_pCopyButton, &QPushButton::clicked, this, &HDRPresetGroupBox::copyClicked);
    m_pResetButton = CreateButton("PresetToDefault", "Zurücksetzen");
    connect(m_pResetButton, &QPushButton::clicked, this, &HDRPresetGroupBox::reloadButtonClicked);
    if (bEditable) {
        m_pSaveButton = CreateButton("PresetSave", "Einstellungen speichern");
        connect(m_pSaveButton, &QPushButton::clicked, this, &HDRPresetGroupBox::saveClicked);
        m_pRenameButton = CreateButton("PresetEdit", "Umbenennen");
        connect(m_pRenameButton, &QPushButton::clicked, this, &HDRPresetGroupBox::renameClicked);
        m_pDeleteButton = CreateButton("PresetDelete", "Löschen");
        connect(m_pDeleteButton, &QPushButton::clicked, this, &HDRPresetGroupBox::deleteClicked);
    }
    m_pMoveUpButton = nullptr;
    m_pMoveDownButton = nullptr;
    HideButtons();

    setStyleSheet(QString(LargeScreen() ? "QGroupBox {  padding-top: 13px;  padding-bottom: -7px; }"
                                        : "QGroupBox {  padding-top: 10px;  padding-bottom: -7px; }") +
                  "QGroupBox::title { subcontrol-origin: margin; left: 6px; }");
}

HDRPresetGroupBox::~HDRPresetGroupBox() { delete m_pPostProcessing; }

QPushButton* HDRPresetGroupBox::CreateButton(const char* szIcon, const char* szToolTip)
{
    auto* pButton = new QPushButton(this);
    pButton->setObjectName(QString::fromLatin1(szIcon));
    pButton->setIcon(GUI::ThemeIcon(QString::fromLatin1(szIcon)));
    pButton->setMaximumSize(18, LargeScreen() ? 26 : 18);
    pButton->setToolTip(ToolTip(Tr(szToolTip)));
    return pButton;
}

void HDRPresetGroupBox::HideButtons()
{
    for (QPushButton* p : {m_pRenameButton, m_pResetButton, m_pSaveButton, m_pCopyButton, m_pDeleteButton,
                           m_pMoveUpButton, m_pMoveDownButton})
        if (p) p->hide();
    m_pImageLabel->UpdateStyleSheet(false);
}

void HDRPresetGroupBox::LoadPresetFile(const QString& strPath)
{
    m_bUserPreset = strPath.contains(QLatin1String("_vu_"));
    if (m_pRenameButton) m_pRenameButton->hide();
    m_pResetButton->setEnabled(false);
    if (m_pSaveButton) {
        m_pSaveButton->setEnabled(false);
        m_pSaveButton->hide();
    }
    for (QPushButton* p : {m_pDeleteButton, m_pMoveUpButton, m_pMoveDownButton})
        if (p) p->hide();
    m_pPostProcessing->setFileName(strPath);
    m_bInvalid = !m_pPostProcessing->Load();
    setTitle(m_pPostProcessing->getFullName());
}

void HDRPresetGroupBox::CalculatePreviewImage()
{
    CExposureSeries* pSeries = g_pCurrentExposureSeries;
    if (!pSeries || !pSeries->m_pPreviewBuffer || pSeries->m_iPreviewWidth < 1 || pSeries->m_iPreviewHeight < 1)
        return;
    m_pPostProcessing->SetExposureSeries(pSeries);
    const QSize size = m_pImageLabel->size();
    if (CPostProcessing::SetImage(pSeries->m_pPreviewBuffer, pSeries->m_iPreviewWidth, pSeries->m_iPreviewHeight,
                                  size.width(), size.height(), true) != 0)
        return;
    m_pPostProcessing->Process(pSeries->m_iWidth, pSeries->m_iHeight, true);
    UpdatePreviewImage();
}

void HDRPresetGroupBox::UpdatePreviewImage()
{
    int w = 0, h = 0;
    CPostProcessing::GetImageSize(&w, &h, true);
    const uint16_t* p = CPostProcessing::GetImage(true);
    if (!p || w < 1 || h < 1) return;
    QImage image(w, h, QImage::Format_RGB32);
    for (int y = 0; y < h; ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        const uint16_t* src = p + size_t(y) * size_t(w) * 3;
        for (int x = 0; x < w; ++x) line[x] = qRgb(src[3 * x] >> 8, src[3 * x + 1] >> 8, src[3 * x + 2] >> 8);
    }
    m_pImageLabel->setPixmap(QPixmap::fromImage(image));
}

void HDRPresetGroupBox::ClearPreviewImage() { m_pImageLabel->clear(); }
void HDRPresetGroupBox::SetHighlighted(bool bOn) { m_pImageLabel->SetHighlighted(bOn); }
void HDRPresetGroupBox::SetResetEnabled(bool bOn) { m_pResetButton->setEnabled(bOn); }

void HDRPresetGroupBox::labelClicked() { emit labelClicked(this); }

void HDRPresetGroupBox::saveClicked()
{
    m_pPostProcessing->Save(false);
    m_pResetButton->setEnabled(false);
    if (m_pSaveButton) m_pSaveButton->setEnabled(false);
}

void HDRPresetGroupBox::renameClicked()
{
    const QString strName = AskText(this, Tr("Voreinstellung umbenennen"), Tr("Vergeben sie einen neuen Namen:"),
                                    m_pPostProcessing->getName());
    if (strName.isNull()) return;
    Doc::UpdateStatistic("m_iPresetRenamed", 1);
    m_pPostProcessing->setName(strName);
    m_pPostProcessing->Save(false);
    setTitle(m_pPostProcessing->getFullName());
    m_pResetButton->setEnabled(false);
    if (m_pSaveButton) m_pSaveButton->setEnabled(false);
}

void HDRPresetGroupBox::copyClicked()
{
    const QString strName = AskText(this, Tr("Voreinstellung kopieren"), Tr("Vergeben sie einen Namen:"),
                                    m_pPostProcessing->getName() + " (" + Tr("Kopie") + ")");
    if (strName.isNull()) return;
    Doc::UpdateStatistic("m_iPresetCreated", 1);
    emit copyPresetClicked(this, strName);
}

void HDRPresetGroupBox::deleteClicked()
{
    if (!AskYes(this, Tr("Voreinstellung löschen"),
                Tr("Soll die Voreinstellung \"%1\" wirklich gelöscht werden?").arg(m_pPostProcessing->getName())))
        return;
    Doc::UpdateStatistic("m_iPresetDeleted", 1);
    emit deletePresetClicked(this);
}

void HDRPresetGroupBox::reloadButtonClicked() { reloadClicked(true, true); }

void HDRPresetGroupBox::reloadClicked(bool bForceUpdate, bool askforreload)
{
    if (askforreload &&
        !AskYes(this, Tr("Voreinstellung zurücksetzen"),
                Tr("Soll die Voreinstellung \"%1\" wirklich zurückgesetzt werden?").arg(m_pPostProcessing->getName())))
        return;
    m_bInvalid = !m_pPostProcessing->Load();
    m_pPostProcessing->m_bForceRecalculation = bForceUpdate;
    m_pResetButton->setEnabled(false);
    if (m_pSaveButton) m_pSaveButton->setEnabled(false);
    emit labelClicked(this);
    m_pImageLabel->SetHighlighted(true);
}

void HDRPresetGroupBox::moveUpClicked()
{
    Doc::UpdateStatistic("m_iPresetResorted", 1);
    emit movePresetUpClicked(this);
}

void HDRPresetGroupBox::moveDownClicked()
{
    Doc::UpdateStatistic("m_iPresetResorted", 1);
    emit movePresetDownClicked(this);
}
