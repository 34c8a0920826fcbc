#include "gui/postprocessing/presetcombinewindow.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QFile>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QTextBrowser>
#include <QVBoxLayout>
#include <algorithm>
#include <memory>
#include <utility>

#include "document/docservices.h"
#include "engine/chain/mp_postprocessing.h"
#include "engine/dispatch/mp_startup.h"
#include "gui/widgets/exposurelabel.h"
#include "gui/foundation/gui_combobox.h"
#include "gui/foundation/gui_widgethooks.h"
#include "gui/foundation/hdrmainwindowbase.h"
#include "gui/foundation/icontheme.h"
#include "gui/foundation/modalseam.h"
#include "gui/foundation/windowhooks.h"
#include "gui/postprocessing/presetsdock.h"

namespace {

bool LargeScreen() { return MP_UI_GetScreenWidth() >= 3840; }
QString ToolTip(const QString& strText) { return "<H4><p>" + strText + "</p></H4><p></p>"; }

}  // namespace

HDRPresetCombineWindow::HDRPresetCombineWindow(QWidget* pParent, HDRPresetsDockWidget* pPresetsDock)
    : HDRInfoDialog(pParent), m_pPresetsDock(pPresetsDock)
{
    setObjectName(QStringLiteral("preset_combine_window"));
    setWindowIcon(GUI::ThemeIcon(QStringLiteral("PresetCombine")));
    setWindowTitle(tr("Voreinstellungen kombinieren"));
    const bool bLarge = LargeScreen();

    auto* pMain = new QVBoxLayout;
    m_pLayout->addLayout(pMain);

    auto* pPage = new QWidget;
    pPage->setObjectName(QStringLiteral("combine_addition"));
    pPage->setStyleSheet(GUI::PrepareStyleSheet(".QWidget { background: #STYLE_BACKGROUND+1; }"));
    auto* pPageLayout = new QVBoxLayout(pPage);
    pPageLayout->setSizeConstraint(QLayout::SetFixedSize);

    const auto column = [&](GUI::CComboBox*& pCombo, HDRPresetGroupBox*& pTile, const char* szCombo,
                             const char* szTile) {
        auto* pColumn = new QVBoxLayout;
        auto* pComboRow = new QHBoxLayout;
        pComboRow->setContentsMargins(0, 0, 0, 0);
        pCombo = new GUI::CComboBox(pPage, true);
        pCombo->setMaxVisibleItems(15);
        pCombo->setFixedHeight(bLarge ? 32 : 24);
        pCombo->setToolTip(ToolTip(tr(szCombo)));
        connect(pCombo, qOverload<int>(&QComboBox::currentIndexChanged), this,
                &HDRPresetCombineWindow::presetSelected);
        pComboRow->addWidget(pCombo);
        pColumn->addLayout(pComboRow);
        pTile = new HDRPresetGroupBox(pPage, true);
        pTile->m_pImageLabel->m_bHighlightable = false;
        pTile->HideButtons();
        pTile->setToolTip(ToolTip(tr(szTile)));
        pColumn->addWidget(pTile);
        return pColumn;
    };
    auto* pRow1 = new QHBoxLayout;
    pRow1->addLayout(column(m_pComboPresetA, m_pPresetGroupBoxA, "PostProcessing Preset A",
                            "tooltip Preset Groupbox A"));
    pRow1->addSpacing(10);
    auto* pPlus = new QLabel(pPage);
    pPlus->setPixmap(GUI::ThemeIcon(QStringLiteral("PresetCombineAdd")).pixmap(32, 32));
    pPlus->setAlignment(Qt::AlignCenter);
    pPlus->setScaledContents(false);
    pRow1->addWidget(pPlus);
    pRow1->addSpacing(10);
    pRow1->addLayout(column(m_pComboPresetB, m_pPresetGroupBoxB, "PostProcessing Preset B",
                            "tooltip Preset Groupbox B"));
    pPageLayout->addLayout(pRow1);

    auto* pRow2 = new QHBoxLayout;
    pRow2->setAlignment(Qt::AlignCenter);
    m_pPresetGroupBoxResult = new HDRPresetGroupBox(pPage, true);
    m_pPresetGroupBoxResult->m_pImageLabel->m_bHighlightable = false;
    m_pPresetGroupBoxResult->m_pImageLabel->SetFixedSize(504, 320);
    m_pPresetGroupBoxResult->HideButtons();
    m_pPresetGroupBoxResult->setToolTip(ToolTip(tr("tooltip Preset Groupbox Result")));
    pRow2->addWidget(m_pPresetGroupBoxResult);
    pPageLayout->addLayout(pRow2);

    m_pTabWidget = new QTabWidget(this);
    m_pTabWidget->setObjectName(QStringLiteral("combine_presets_tab"));
    m_pTabWidget->addTab(pPage, tr("Addieren"));
    connect(m_pTabWidget, &QTabWidget::currentChanged, this, &HDRPresetCombineWindow::tabChanged);
    pMain->addWidget(m_pTabWidget);

    auto* pButtons = new QHBoxLayout;
    pButtons->addWidget(new QWidget(this));
    m_pCombineButton = new QPushButton(tr("Kombinieren"), this);
    m_pCombineButton->setToolTip(tr("Kombinieren ausführen"));
    GUI::Hooks::ApplyGreenButtonStyle(m_pCombineButton);
    m_pCancelButton = new QPushButton(tr("Abbrechen"), this);
    m_pCancelButton->setToolTip(tr("Kombinieren abbrechen"));
    GUI::Hooks::ApplyRedButtonStyle(m_pCancelButton);
    // At least their usual size, wider where a language's word and the
    // style's padding need it.
    for (QPushButton* p : {m_pCombineButton, m_pCancelButton}) {
        const QSize size = bLarge ? QSize(136, 40) : QSize(76, 34);
        p->setFixedHeight(size.height());
        p->setMinimumWidth(size.width());
        p->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
        pButtons->addWidget(p);
    }
    connect(m_pCombineButton, &QPushButton::clicked, this, &HDRPresetCombineWindow::confirmClicked);
    connect(m_pCancelButton, &QPushButton::clicked, this, &HDRPresetCombineWindow::cancelClicked);
    m_pCombineButton->setFocus();
    pMain->addLayout(pButtons);

    CreateInfoButton();
}

HDRPresetCombineWindow::~HDRPresetCombineWindow() = default;

QString HDRPresetCombineWindow::TempFilePath(bool bB)
{
    return HDRPresetsDockWidget::UserPresetFolder() + (bB ? "_tempB.ini" : "_tempA.ini");
}

void HDRPresetCombineWindow::showEvent(QShowEvent* event)
{
    m_strSavedInfoText = GUI::Hooks::InfoDockHtml();
    if (m_pTabWidget->currentIndex() == 0)
        tabChanged(0);
    else
        m_pTabWidget->setCurrentIndex(0);

    m_strResultFilePath = m_pPresetsDock->createNewPresetFilePath();
    m_bConfirmed = false;

    m_pComboPresetA->blockSignals(true);
    m_pComboPresetB->blockSignals(true);
    m_pComboPresetA->clear();
    m_pComboPresetB->clear();
    int iCurrentA = 0;
    const QVector<HDRPresetGroupBox*>& tiles = m_pPresetsDock->m_PresetGroupBoxes;
    for (int i = 0; i < tiles.size(); ++i) {
        if (tiles[i]->m_bInvalid) continue;
        m_pComboPresetA->addItem(tiles[i]->title(), i);
        m_pComboPresetB->addItem(tiles[i]->title(), i);
        if (tiles[i]->m_pImageLabel->m_bHighlighted) iCurrentA = m_pComboPresetA->count() - 1;
    }
    if (m_pComboPresetA->count() > 0) m_pComboPresetA->setCurrentIndex(iCurrentA);
    m_pComboPresetA->blockSignals(false);
    m_pComboPresetB->blockSignals(false);
    presetSelected(0);

    m_pComboPresetA->setFixedWidth(m_pPresetGroupBoxA->width());
    m_pComboPresetB->setFixedWidth(m_pPresetGroupBoxB->width());
    HDRInfoDialog::showEvent(event);
}

void HDRPresetCombineWindow::tabChanged(int index)
{
    if (index == 0) GUI::Hooks::SetInfoDockText(tr("HDRPresetCombineWindow Addition"));
    if (m_pHelpText) m_pHelpText->setHtml(GUI::Hooks::InfoDockHtml());
}

void HDRPresetCombineWindow::presetSelected(int)
{
    // Nothing to combine without a valid preset.
    if (m_pComboPresetA->count() == 0 || m_pComboPresetB->count() == 0) return;
    const QVector<HDRPresetGroupBox*>& tiles = m_pPresetsDock->m_PresetGroupBoxes;
    const int a = m_pComboPresetA->currentData().toInt();
    const int b = m_pComboPresetB->currentData().toInt();
    if (a < 0 || a >= tiles.size() || b < 0 || b >= tiles.size()) return;
    CPostProcessing* pA = tiles[a]->m_pPostProcessing;
    CPostProcessing* pB = tiles[b]->m_pPostProcessing;
    const QString strA = TempFilePath(false), strB = TempFilePath(true);
    pA->SaveTo(strA, false);
    pB->SaveTo(strB, false);
    for (auto [pTile, strPath] : {std::pair{m_pPresetGroupBoxA, strA}, std::pair{m_pPresetGroupBoxB, strB}}) {
        pTile->LoadPresetFile(strPath);
        pTile->HideButtons();
        pTile->CalculatePreviewImage();
    }
    QFile::remove(m_strResultFilePath);

    // The stamp tells the new preset from every other user preset.
    qint64 iStamp = QDateTime::currentSecsSinceEpoch();
    for (const HDRPresetGroupBox* p : tiles)
        if (p->m_bUserPreset) iStamp = std::max<qint64>(iStamp, qint64(p->m_pPostProcessing->getTimeStamp()) + 1);
    auto pResult = std::make_unique<CPostProcessing>();
    pResult->AppendOperators(strA);
    pResult->AppendOperators(strB);
    pResult->setName(pA->getName() + " + " + pB->getName());
    pResult->setCategory(QStringLiteral("user"));
    pResult->setTimeStamp(static_cast<int32_t>(iStamp));
    pResult->SaveTo(m_strResultFilePath, false);
    m_pPresetGroupBoxResult->LoadPresetFile(m_strResultFilePath);
    m_pPresetGroupBoxResult->HideButtons();
    m_pPresetGroupBoxResult->CalculatePreviewImage();
}

void HDRPresetCombineWindow::confirmClicked()
{
    if (m_pComboPresetA->count() == 0) return;
    HDRInputDialog dialog(this, tr("Voreinstellungen kombinieren"), tr("Vergeben sie einen Namen:"),
                          m_pPresetGroupBoxResult->m_pPostProcessing->getName(), tr("OK"), tr("Abbrechen"));
    dialog.setStyleSheet(LargeScreen()
                             ? "QPushButton{min-width:110px; min-height: 30px} QLineEdit{min-height: 30px};"
                             : "QPushButton{min-width:80px; min-height: 25px} QLineEdit{min-height: 22px};");
    if (GUI::ExecDialog(&dialog) != 1) return;
    CPostProcessing* pResult = m_pPresetGroupBoxResult->m_pPostProcessing;
    pResult->setName(dialog.textValue());
    pResult->Save(false);
    m_bConfirmed = true;
    close();
    Doc::UpdateStatistic("m_iPresetCreated", 1);
    m_pPresetsDock->createNewPresetFromFilePath(m_strResultFilePath);
}

void HDRPresetCombineWindow::cancelClicked() { close(); }

void HDRPresetCombineWindow::done(int r)
{
    GUI::Hooks::SetInfoDockText(m_strSavedInfoText);
    QFile::remove(TempFilePath(false));
    QFile::remove(TempFilePath(true));
    if (!m_bConfirmed) QFile::remove(m_strResultFilePath);
    HDRInfoDialog::done(r);
}
