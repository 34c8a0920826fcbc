#include "gui/batch/window/batchwindow.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QCloseEvent>
#include <QFileDialog>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTextBrowser>
#include <QVBoxLayout>

#include <algorithm>
#include <iostream>
#include <string>

#include "engine/dispatch/mp_startup.h"
#include "engine/mp_values.h"
#include "gui/batch/window/batchrow.h"
#include "gui/batch/window/batchthreads.h"
#include "gui/foundation/presetpreviewpause.h"
#include "gui/foundation/progressthread.h"
#include "gui/foundation/gui_basecontrols.h"
#include "gui/foundation/gui_combobox.h"
#include "gui/foundation/gui_widgethooks.h"
#include "gui/foundation/hdrmainwindowbase.h"
#include "gui/foundation/icontheme.h"
#include "gui/foundation/lineedit.h"
#include "gui/foundation/modalseam.h"
#include "gui/foundation/runtimestate.h"
#include "gui/foundation/windowhooks.h"
#include "gui/hdr/hdroperatordockwidget.h"
#include "gui/options/hdroptionswindow.h"
#include "gui/postprocessing/presetsdock.h"
#include "gui/raw/importoptions/hdrrawdevelopmentwindow.h"

namespace {

QString ToolTip(const QString& strText) { return "<H4><p>" + strText + "</p></H4><p></p>"; }

int Large() { return MP_UI_GetScreenWidth() >= 3840 ? 1 : 0; }

QLabel* FieldLabel(const QString& strText, QWidget* pParent)
{
    auto* pLabel = new QLabel(strText, pParent);
    pLabel->setFixedWidth(100);
    return pLabel;
}

QHBoxLayout* Row(QVBoxLayout* pParent)
{
    auto* pRow = new QHBoxLayout;
    pRow->setAlignment(Qt::AlignLeft);
    pParent->addLayout(pRow);
    return pRow;
}

void LogSeparator(const char* pszName)
{
    std::cout << std::string(62, '-') << std::endl << pszName << std::endl;
}

}  // namespace

HDRBatchWindow::HDRBatchWindow(QWidget* pParent, HDROperatorDockWidget* pOperatorDock,
                               HDRPresetsDockWidget* pPresetsDock)
    : HDRInfoDialog(pParent), m_pOperatorDock(pOperatorDock), m_pPresetsDock(pPresetsDock)
{
    setObjectName(QStringLiteral("batch_window"));
    m_Rows.reserve(4096);
    const int k = Large();
    setWindowTitle(tr("Stapelverarbeitung"));
    setWindowIcon(GUI::ThemeIcon(QStringLiteral("batch")));
    setMouseTracking(true);

    auto* pMain = new QVBoxLayout;
    pMain->setAlignment(Qt::AlignTop | Qt::AlignHCenter);
    m_pLayout->addLayout(pMain);

    // ---- source and output
    auto* pTop = new QHBoxLayout;
    pMain->addLayout(pTop);

    auto* pSourceGroup = new QGroupBox(tr("Quelldaten"), this);
    auto* pSource = new QVBoxLayout(pSourceGroup);
    pSource->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    pTop->addWidget(pSourceGroup);
    QHBoxLayout* pRow = Row(pSource);
    pRow->addWidget(FieldLabel(tr("Quellordner:"), this));
    m_pSourceLineEdit = new GUI::CLineEdit(0, QString(), this);
    m_pSourceLineEdit->setFixedSize(200, 24 + 8 * k);
    pRow->addWidget(m_pSourceLineEdit);
    m_pSourceButton = new QPushButton(QStringLiteral("..."), this);
    m_pSourceButton->setFixedSize(64, 24 + 8 * k);
    m_pSourceButton->setToolTip(ToolTip(tr("Tooltip Quellpfad auswählen")));
    pRow->addWidget(m_pSourceButton);
    pRow = Row(pSource);
    pRow->addWidget(FieldLabel(tr("Zuordnung:"), this));
    m_pMatchModeComboBox = new GUI::CComboBox(this, false);
    m_pMatchModeComboBox->setFixedWidth(200);
    if (k) m_pMatchModeComboBox->setFixedHeight(32);
    m_pMatchModeComboBox->setMaxVisibleItems(52);
    m_pMatchModeComboBox->setToolTip(ToolTip(tr("Zuordnungsverfahren wählen")));
    m_pMatchModeComboBox->addItem(tr("Automatische Zuordnung"), 0);
    m_pMatchModeComboBox->addItem(tr("Einzelbilder"), 1);
    pRow->addWidget(m_pMatchModeComboBox);
    pRow = Row(pSource);
    pRow->addWidget(FieldLabel(QStringLiteral(" "), this));
    m_pRecursiveCheckBox = new QCheckBox(tr("Unterverzeichnisse einbeziehen"), this);
    m_pRecursiveCheckBox->setToolTip(ToolTip(tr("Checkbox rekursiv")));
    pRow->addWidget(m_pRecursiveCheckBox);

    m_pOutputGroupBox = new QGroupBox(tr("Ausgabedaten"), this);
    auto* pOutput = new QVBoxLayout(m_pOutputGroupBox);
    pOutput->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    pTop->addWidget(m_pOutputGroupBox);
    pRow = Row(pOutput);
    pRow->addWidget(FieldLabel(tr("Zielordner:"), this));
    m_pTargetLineEdit = new GUI::CLineEdit(0, QString(), this);
    m_pTargetLineEdit->setFixedSize(200, 24 + 8 * k);
    pRow->addWidget(m_pTargetLineEdit);
    m_pTargetButton = new QPushButton(QStringLiteral("..."), this);
    m_pTargetButton->setFixedSize(64, 24 + 8 * k);
    m_pTargetButton->setToolTip(ToolTip(tr("Tooltip Ausgabepfad auswählen")));
    pRow->addWidget(m_pTargetButton);
    pRow = Row(pOutput);
    m_pFormatLabel = FieldLabel(tr("Zielformat:"), this);
    pRow->addWidget(m_pFormatLabel);
    m_pFormatComboBox = new GUI::CComboBox(this, false);
    m_pFormatComboBox->setFixedWidth(200);
    if (k) m_pFormatComboBox->setFixedHeight(32);
    m_pFormatComboBox->setToolTip(ToolTip(tr("Speicherformat wählen")));
    pRow->addWidget(m_pFormatComboBox);

    pRow = Row(pOutput);
    m_pResortSpacerLabel = FieldLabel(QStringLiteral(" "), this);
    pRow->addWidget(m_pResortSpacerLabel);
    m_pResortCheckBox = new QCheckBox(tr("Dateien auf Festplatte umsortieren"), this);
    m_pResortCheckBox->setToolTip(ToolTip(tr("tooltip Dateien auf Festplatte umsortieren")));
    pRow->addWidget(m_pResortCheckBox, 0, Qt::AlignHCenter);
    m_pResortSpacerLabel->hide();
    m_pResortCheckBox->hide();
    pRow = Row(pOutput);
    m_pMaskLabel = FieldLabel(tr("Namensmaske:"), this);
    pRow->addWidget(m_pMaskLabel);
    m_pMaskLineEdit = new GUI::CLineEdit(0, QString(), this);
    m_pMaskLineEdit->setFixedSize(200, 24 + 8 * k);
    m_pMaskLineEdit->setToolTip(ToolTip(tr("tooltip Namensmaske LineEdit")));
    pRow->addWidget(m_pMaskLineEdit);
    m_pMaskDefaultButton = new QPushButton(this);
    m_pMaskDefaultButton->setFlat(true);
    m_pMaskDefaultButton->setIcon(GUI::ThemeIcon(QStringLiteral("BatchMaskDefault")));
    m_pMaskDefaultButton->setFixedSize(18 + 6 * k, 18 + 6 * k);
    m_pMaskDefaultButton->setToolTip(ToolTip(tr("Tooltip RenameMask Default Button")));
    pRow->addWidget(m_pMaskDefaultButton);
    pRow = Row(pOutput);
    m_pDeleteOriginalsSpacerLabel = FieldLabel(QStringLiteral(" "), this);
    pRow->addWidget(m_pDeleteOriginalsSpacerLabel);
    m_pDeleteOriginalsCheckBox = new QCheckBox(tr("Originaldateien löschen"), this);
    m_pDeleteOriginalsCheckBox->setToolTip(ToolTip(tr("tooltip Originaldateien löschen")));
    pRow->addWidget(m_pDeleteOriginalsCheckBox, 0, Qt::AlignHCenter);
    pRow = Row(pOutput);
    m_pSubfolderSpacerLabel = FieldLabel(QStringLiteral(" "), this);
    pRow->addWidget(m_pSubfolderSpacerLabel);
    m_pSubfolderCheckBox = new QCheckBox(tr("Unterverzeichnis pro Sequenz anlegen"), this);
    m_pSubfolderCheckBox->setToolTip(ToolTip(tr("tooltip Unterverzeichnis anlegen")));
    m_pSubfolderCheckBox->setChecked(true);
    pRow->addWidget(m_pSubfolderCheckBox, 0, Qt::AlignHCenter);

    // ---- processing
    m_pProcessingGroupBox = new QGroupBox(tr("Verarbeitung"), this);
    auto* pProcessing = new QVBoxLayout(m_pProcessingGroupBox);
    pMain->addWidget(m_pProcessingGroupBox);
    pRow = new QHBoxLayout;
    pProcessing->addLayout(pRow);
    auto* pHDRLabel = new QLabel(tr("HDR Voreinstellung:"), this);
    pHDRLabel->setFixedWidth(100);
    pHDRLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    pRow->addWidget(pHDRLabel);
    m_pHDRPresetComboBox = new GUI::CComboBox(this, false);
    m_pHDRPresetComboBox->setFixedWidth(250);
    if (k) m_pHDRPresetComboBox->setFixedHeight(32);
    m_pHDRPresetComboBox->setMaxVisibleItems(15);
    m_pHDRPresetComboBox->setToolTip(ToolTip(tr("Batch HDR Preset")));
    if (m_pOperatorDock) m_pHDRPresetComboBox->addItems(m_pOperatorDock->PresetNames());
    pRow->addWidget(m_pHDRPresetComboBox);
    m_pPPPresetLabel = new QLabel(tr("PP Voreinstellung Brivex:"), this);
    m_pPPPresetLabel->setFixedWidth(55);
    m_pPPPresetLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    pRow->addWidget(m_pPPPresetLabel);
    m_pPPPresetComboBox = new GUI::CComboBox(this, false);
    m_pPPPresetComboBox->setFixedWidth(195);
    if (k) m_pPPPresetComboBox->setFixedHeight(32);
    m_pPPPresetComboBox->setMaxVisibleItems(15);
    m_pPPPresetComboBox->setToolTip(ToolTip(tr("Batch PostProcessing Preset")));
    pRow->addWidget(m_pPPPresetComboBox);
    pRow = new QHBoxLayout;
    pProcessing->addLayout(pRow);
    m_pPanoramaCheckBox = new QCheckBox(tr("360 Grad Panorama mode"), this);
    m_pPanoramaCheckBox->setToolTip(ToolTip(tr("tooltip 360 Grad Panorama mode")));
    m_pPanoramaCheckBox->hide();
    pRow->addWidget(m_pPanoramaCheckBox);
    m_pOptimizerCheckBox = new QCheckBox(tr("automatische Bildoptimierung"), this);
    m_pOptimizerCheckBox->setToolTip(ToolTip(tr("tooltip automatische Bildoptimierung")));
    m_pOptimizerCheckBox->hide();
    pRow->addWidget(m_pOptimizerCheckBox);
    pProcessing->addSpacing(6);

    // ---- series list
    m_strListTitle = tr("Belichtungsreihen");
    m_pListGroupBox = new QGroupBox(m_strListTitle, this);
    m_pListGroupBox->setToolTip(ToolTip(tr("Batch Belichtungsreihenbereich")));
    auto* pList = new QVBoxLayout(m_pListGroupBox);
    pMain->addWidget(m_pListGroupBox);
    pRow = new QHBoxLayout;
    pRow->setAlignment(Qt::AlignHCenter);
    pRow->setSpacing(40);
    pList->addLayout(pRow);
    auto listButton = [&](const QString& strText, const QString& strTip) {
        auto* pButton = new QPushButton(strText, this);
        pButton->setFixedSize((4 + k) * 50, 18 + 8 * k);
        pButton->setToolTip(ToolTip(strTip));
        pRow->addWidget(pButton);
        return pButton;
    };
    m_pAllActiveButton = listButton(tr("Button alle Reihen aktivieren"), tr("alle Reihen aktivieren"));
    m_pAllInactiveButton = listButton(tr("Button alle Reihen deaktivieren"), tr("alle Reihen deaktivieren"));
    m_pOnePicSeriesButton = listButton(tr("Button 1-Bild Reihen entfernen"), tr("1-Bild Reihen entfernen"));
    m_pListArea = new QScrollArea(this);
    m_pListArea->setAlignment(Qt::AlignTop);
    m_pListArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_pListArea->verticalScrollBar()->setContextMenuPolicy(Qt::NoContextMenu);
    m_pListArea->setMinimumWidth(802);
    m_pListArea->setFixedHeight(405);
    m_pListContent = new QWidget(m_pListArea);
    m_pListLayout = new QVBoxLayout(m_pListContent);
    m_pListLayout->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_pListLayout->setSizeConstraint(QLayout::SetFixedSize);
    m_pListLayout->setDirection(QBoxLayout::BottomToTop);
    m_pListArea->setWidget(m_pListContent);
    {
        // Wide enough for a whole row beside the scroll bar.
        const HDRBatchExposureWidget probe(0);
        const QMargins margins = m_pListLayout->contentsMargins();
        const int needed = probe.sizeHint().width() + margins.left() + margins.right() +
                           m_pListArea->verticalScrollBar()->sizeHint().width() + 2 * m_pListArea->frameWidth();
        m_pListArea->setMinimumWidth(std::max(802, needed));
    }
    pList->addWidget(m_pListArea);

    // ---- status and buttons
    pMain->addSpacing(4);
    m_pStatusLabel = new QLabel(this);
    pMain->addWidget(m_pStatusLabel);
    m_pProgressBar = new QProgressBar(this);
    m_pProgressBar->setTextVisible(true);
    m_pProgressBar->setRange(0, 100);
    m_pProgressBar->setValue(0);
    m_pProgressBar->setEnabled(false);
    m_pProgressBar->setFixedHeight(24 + 8 * k);
    GUI::FollowChunkInk(m_pProgressBar);
    pMain->addWidget(m_pProgressBar);

    pRow = new QHBoxLayout;
    pMain->addLayout(pRow);
    m_pDefaultButton = new QPushButton(this);
    m_pDefaultButton->setIcon(GUI::ThemeIcon(QStringLiteral("SetDefault")));
    m_pDefaultButton->setFixedSize(34 + 8 * k, 34 + 8 * k);
    m_pDefaultButton->setToolTip(ToolTip(tr("Stapelverarbeitung auf Standardwerte zurücksetzen")));
    pRow->addWidget(m_pDefaultButton, 0, Qt::AlignLeft | Qt::AlignBottom);
    pRow->addStretch(1);
    const QSize buttonSize(76 + 40 * k, 34 + 8 * k);
    m_pCancelButton = new QPushButton(tr("Abbrechen"), this);
    m_pCancelButton->setFixedSize(buttonSize);
    m_pCancelButton->setToolTip(ToolTip(tr("Stapelverarbeitung Abbrechen")));
    GUI::Hooks::ApplyRedButtonStyle(m_pCancelButton);
    pRow->addWidget(m_pCancelButton);
    m_pStartButton = new QPushButton(this);
    m_pStartButton->setFixedSize(buttonSize);
    m_pStartButton->setToolTip(ToolTip(tr("Stapelverarbeitung starten")));
    GUI::Hooks::ApplyGreenButtonStyle(m_pStartButton);
    pRow->addWidget(m_pStartButton);
    m_pExitButton = new QPushButton(tr("Batchbutton Beenden"), this);
    m_pExitButton->setFixedSize(buttonSize);
    m_pExitButton->setToolTip(ToolTip(tr("Browser beenden")));
    m_pExitButton->hide();
    pRow->addWidget(m_pExitButton, 0, Qt::AlignRight | Qt::AlignBottom);

    connect(m_pSourceButton, &QPushButton::clicked, this, &HDRBatchWindow::selectSource);
    connect(m_pTargetButton, &QPushButton::clicked, this, &HDRBatchWindow::selectTarget);
    connect(m_pSourceLineEdit, &QLineEdit::textChanged, this, &HDRBatchWindow::pathChanged);
    connect(m_pTargetLineEdit, &QLineEdit::textChanged, this, &HDRBatchWindow::pathChanged);
    connect(m_pFormatComboBox, &QComboBox::currentIndexChanged, this, &HDRBatchWindow::formatComboBoxIndexChanged);
    connect(m_pRecursiveCheckBox, &QCheckBox::clicked, this, &HDRBatchWindow::recursiveClicked);
    connect(m_pMatchModeComboBox, &QComboBox::currentIndexChanged, this, &HDRBatchWindow::matchModeSelected);
    connect(m_pHDRPresetComboBox, &QComboBox::currentIndexChanged, this, &HDRBatchWindow::operatorSelected);
    connect(m_pPPPresetComboBox, &QComboBox::currentIndexChanged, this, &HDRBatchWindow::presetSelected);
    connect(m_pAllActiveButton, &QPushButton::clicked, this, &HDRBatchWindow::allActiveClicked);
    connect(m_pAllInactiveButton, &QPushButton::clicked, this, &HDRBatchWindow::allInactiveClicked);
    connect(m_pOnePicSeriesButton, &QPushButton::clicked, this, &HDRBatchWindow::onepicSeriesClicked);
    connect(m_pDefaultButton, &QPushButton::clicked, this, &HDRBatchWindow::defaultClicked);
    connect(m_pResortCheckBox, &QCheckBox::clicked, this, &HDRBatchWindow::resortOnlyClicked);
    connect(m_pMaskLineEdit, &GUI::CLineEdit::SigEditingFinished, this,
            &HDRBatchWindow::resortMaskLineEditTextChanged);
    connect(m_pMaskDefaultButton, &QPushButton::clicked, this, &HDRBatchWindow::resortMaskDefaultButtonClicked);
    connect(m_pCancelButton, &QPushButton::clicked, this, &HDRBatchWindow::cancelClicked);
    connect(m_pExitButton, &QPushButton::clicked, this, &HDRBatchWindow::cancelClicked);
    connect(m_pStartButton, &QPushButton::clicked, this, &HDRBatchWindow::startClicked);
    connect(m_pPanoramaCheckBox, &QCheckBox::clicked, this, &HDRBatchWindow::panoramaModeClicked);
    connect(m_pOptimizerCheckBox, &QCheckBox::clicked, this, &HDRBatchWindow::optimizerModeClicked);
    if (g_RAWDevelopmentWindow)
        connect(g_RAWDevelopmentWindow, &HDRRAWDevelopmentWindow::closed, this,
                &HDRBatchWindow::rawDevelopmentClosed);

    g_BatchHoverPreview = new QLabel(nullptr, Qt::SplashScreen | Qt::WindowStaysOnTopHint);
    g_BatchHoverPreview->setFixedSize(300, 300);
    g_BatchHoverPreview->hide();

    FillFormatComboBox();
    UpdateResortControls();
    CreateInfoButton();
}

HDRBatchWindow::~HDRBatchWindow()
{
    if (m_pProcessThread) {
        // The run may be waiting on the GUI thread (the writers ask it for
        // their settings), so events keep flowing while it ends.
        m_bCancel = true;
        while (!m_pProcessThread->wait(20)) QCoreApplication::processEvents();
        delete m_pProcessThread;
        m_pProcessThread = nullptr;
    }
    delete m_pProgressThread;
    m_pProgressThread = nullptr;
    CancelLoadThreads();
    StopPreviewsThread();
    delete g_BatchHoverPreview;
    g_BatchHoverPreview = nullptr;
    g_BatchHoverLabel = nullptr;
}

// ------------------------------------------------------------------ modes

void HDRBatchWindow::SetBrowserMode(bool bBrowser)
{
    m_bBrowserMode = bBrowser;
    setWindowTitle(bBrowser ? tr("Bilddaten-Browser") : tr("Stapelverarbeitung"));
    m_pSourceLineEdit->setFixedWidth(bBrowser ? 627 : 200);
    for (QWidget* p : std::initializer_list<QWidget*>{m_pProcessingGroupBox, m_pOutputGroupBox, m_pAllActiveButton,
                                                      m_pAllInactiveButton, m_pOnePicSeriesButton, m_pDefaultButton,
                                                      m_pCancelButton, m_pStartButton})
        p->setVisible(!bBrowser);
    m_pExitButton->setVisible(bBrowser);
    m_pStatusLabel->show();
    AdjustListHeight();
}

void HDRBatchWindow::SetHDR32Mode(bool bHDR32)
{
    m_bHDR32Mode = bHDR32;
    m_pPPPresetLabel->setVisible(!bHDR32);
    m_pPPPresetComboBox->setVisible(!bHDR32);
    UpdateResortControls();
}

void HDRBatchWindow::UpdateResortControls()
{
    const bool bResort = m_pResortCheckBox->isChecked();
    for (QWidget* p : std::initializer_list<QWidget*>{m_pDeleteOriginalsSpacerLabel, m_pSubfolderSpacerLabel,
                                                      m_pMaskLabel, m_pMaskLineEdit, m_pMaskDefaultButton,
                                                      m_pDeleteOriginalsCheckBox, m_pSubfolderCheckBox})
        p->setVisible(bResort);
    m_pFormatLabel->setVisible(!bResort);
    m_pFormatComboBox->setVisible(!bResort);
    m_pProcessingGroupBox->setVisible(!m_bBrowserMode && !bResort);
}

int HDRBatchWindow::ListHeight(int iMainWindowHeight, int iScreenWidth, bool bBrowser)
{
    const int n = (iScreenWidth >= 1920 ? 1 : 0) + (iScreenWidth >= 2560 ? 1 : 0) + (iScreenWidth >= 3840 ? 1 : 0);
    int h = bBrowser ? std::max(iMainWindowHeight - 320 - 50 * n, 265) : std::max(iMainWindowHeight - 440 - 50 * n, 120);
    if (iScreenWidth >= 3840) h -= 100;
    return h;
}

void HDRBatchWindow::AdjustListHeight()
{
    const HDRMainWindowBase* pMain = HDRMainWindowBase::Instance();
    const int H = pMain ? pMain->height() : (parentWidget() ? parentWidget()->height() : 0);
    m_pListArea->setFixedHeight(ListHeight(H, MP_UI_GetScreenWidth(), m_bBrowserMode));
}

// ------------------------------------------------------------------ show and leave

void HDRBatchWindow::showEvent(QShowEvent* e)
{
    DoShowBatchWindowActions();
    HDRInfoDialog::showEvent(e);
}

void HDRBatchWindow::DoShowBatchWindowActions()
{
    if (MP_UI_GetLogOutput()) LogSeparator("HDRBatchWindow::DoShowBatchWindowActions()");
    MP_UI_SetBatchMode(1);
    if (m_Host.ensureTexturesLoaded) m_Host.ensureTexturesLoaded();
    CRuntimeState::instance()->m_bPreviewMode = true;

    m_iSavedStructureType = m_Host.getStructureType ? m_Host.getStructureType() : 0;
    if (m_Host.setStructureType) m_Host.setStructureType(0);
    m_iSavedLogOutput = MP_UI_GetLogOutput();
    MP_UI_SetLogOutput(0);
    m_iSavedTonemappingMultipleMode = MP_UI_GetTonemappingMultipleMode();
    MP_UI_SetTonemappingMultipleMode(0);

    setStyleSheet(GUI::PrepareStyleSheet(QStringLiteral(".QScrollArea { background-color: #STYLE_BACKGROUND; }")));
    if (g_BatchHoverPreview)
        g_BatchHoverPreview->setStyleSheet(GUI::PrepareStyleSheet(
            QStringLiteral(".QLabel { border: 2px outset; border-color: #STYLE_MAINCOLOR-2; border-radius: 0px; }")));

    GUI::Hooks::SetInfoDockSavedText(GUI::Hooks::InfoDockHtml());
    GUI::Hooks::SetInfoDockText(m_bBrowserMode ? tr("HDRBatchWindowBrowser Infotext brivex")
                                               : tr("HDRBatchWindow Infotext brivex"));

    FillPPPresetComboBox();
    defaultClicked();
    m_ChosenExposures.clear();
    m_ChosenFiles.clear();

    m_iSavedPanoramaMode = MP_UI_GetPanoramaMode();
    m_pPanoramaCheckBox->setChecked(false);
    MP_UI_SetPanoramaMode(0);

    FillFormatComboBox();
    UpdateResortControls();
}

void HDRBatchWindow::FillPPPresetComboBox()
{
    const QSignalBlocker block(m_pPPPresetComboBox);
    m_pPPPresetComboBox->clear();
    if (!m_pPresetsDock) return;
    for (int i = 0; i < m_pPresetsDock->m_PresetGroupBoxes.size(); ++i) {
        const HDRPresetGroupBox* pTile = m_pPresetsDock->m_PresetGroupBoxes[i];
        if (!pTile || pTile->m_bInvalid) continue;
        m_pPPPresetComboBox->addItem(pTile->title(), i);
    }
}

void HDRBatchWindow::DoLeaveBatchWindowActions()
{
    if (!MP_UI_GetBatchMode()) return;
    if (MP_UI_GetLogOutput()) LogSeparator("HDRBatchWindow::DoLeaveBatchWindowActions()");
    MP_UI_SetLogOutput(m_iSavedLogOutput);
    MP_UI_SetPanoramaMode(m_iSavedPanoramaMode);
    if (m_Host.setStructureType) m_Host.setStructureType(m_iSavedStructureType);
    MP_UI_SetTonemappingMultipleMode(m_iSavedTonemappingMultipleMode);
    MP_UI_SetBatchMode(0);
}

void HDRBatchWindow::closeEvent(QCloseEvent* e)
{
    // A run ends through the progress window's stop button only.
    if (IsProcessing()) {
        e->ignore();
        return;
    }
    DoLeaveBatchWindowActions();
    HDRInfoDialog::closeEvent(e);
}

void HDRBatchWindow::reject()
{
    if (IsProcessing()) return;
    DoLeaveBatchWindowActions();
    HDRInfoDialog::reject();
}

void HDRBatchWindow::done(int r)
{
    if (IsProcessing()) return;
    GUI::Hooks::SetInfoDockText(GUI::Hooks::InfoDockSavedText());
    defaultClicked();
    MP_UI_SetAnimCount(0.0f);
    CRuntimeState::instance()->m_bPreviewMode = false;
    HDRInfoDialog::done(r);
}

void HDRBatchWindow::cancelClicked() { close(); }

// ------------------------------------------------------------------ folders

void HDRBatchWindow::SelectFolder(bool bSource)
{
    GUI::CLineEdit* pField = bSource ? m_pSourceLineEdit : m_pTargetLineEdit;
    QString strOptionsFolder;
    if (g_OptionsWindow)
        strOptionsFolder = bSource ? g_OptionsWindow->GetSeriesPath() : g_OptionsWindow->GetResultVideosPath();
    HDRMainWindowBase* pMain = HDRMainWindowBase::Instance();
    QString strStart = pField->text();
    if (strStart.isEmpty()) {
        strStart = pMain ? pMain->LoadLastPath(QStringLiteral("lastDialogPath")) : QString();
        if (!strOptionsFolder.isEmpty()) strStart = strOptionsFolder;
    }
    const QString strFolder = GUI::GetExistingDirectory(
        this, bSource ? tr("Quellpfad auswählen") : tr("Zielpfad auswählen"), strStart, int(QFileDialog::ShowDirsOnly));
    if (strFolder.isEmpty()) return;
    if (strOptionsFolder.isEmpty() && pMain) pMain->SaveLastPath(strFolder, QStringLiteral("lastDialogPath"), false);
    pField->setText(QString());
    pField->setText(strFolder);
}

void HDRBatchWindow::selectSource() { SelectFolder(true); }
void HDRBatchWindow::selectTarget() { SelectFolder(false); }

// ------------------------------------------------------------------ reset and presets

void HDRBatchWindow::defaultClicked()
{
    m_pSourceLineEdit->setText(QString());
    m_pRecursiveCheckBox->setChecked(false);
    m_pMatchModeComboBox->setCurrentIndex(0);
    m_pTargetLineEdit->setText(QString());
    m_pFormatComboBox->setCurrentIndex(ReadBatchSaveFormat());

    if (m_pOperatorDock) {
        const int own = m_pHDRPresetComboBox->findText(m_pOperatorDock->CurrentPresetName(),
                                                       Qt::MatchExactly | Qt::MatchCaseSensitive);
        if (own >= 0) m_pHDRPresetComboBox->setCurrentIndex(own);
        m_pOperatorDock->SelectPresetQuietly(m_pHDRPresetComboBox->currentText());
    }

    int position = 0;
    if (m_pPresetsDock) {
        int loaded = 0;
        for (const HDRPresetGroupBox* pTile : m_pPresetsDock->m_PresetGroupBoxes) {
            if (!pTile || pTile->m_bInvalid) continue;
            if (pTile->m_bCalculated) position = loaded;
            ++loaded;
        }
    }
    m_pPPPresetComboBox->setCurrentIndex(position);
    // Selecting the entry that is already current emits nothing; the rows
    // must still read the preset the combo shows.
    if (m_pPPPresetComboBox->count() > 0) g_BatchPresetIndex = m_pPPPresetComboBox->currentData().toInt();

    m_pPanoramaCheckBox->setChecked(false);
    m_pStatusLabel->setText(tr("Bitte gültigen Quell & Zielordner wählen..."));
    m_pResortCheckBox->setChecked(false);
    m_pStartButton->setText(tr("Starten"));
    m_pStartButton->setEnabled(true);
    if (g_BatchHoverPreview) g_BatchHoverPreview->hide();
    g_BatchHoverLabel = nullptr;
    m_pAllActiveButton->setEnabled(false);
    m_pAllInactiveButton->setEnabled(false);
    m_pOnePicSeriesButton->setEnabled(false);
    UpdateResortControls();
    m_bStartPending = false;
}

void HDRBatchWindow::operatorSelected(int)
{
    const QMutexLocker lock(&m_Mutex);
    if (m_pOperatorDock) m_pOperatorDock->SelectPresetQuietly(m_pHDRPresetComboBox->currentText());
    StartPreviews(-1, -1, true);
}

void HDRBatchWindow::presetSelected(int)
{
    const QMutexLocker lock(&m_Mutex);
    g_BatchPresetIndex = m_pPPPresetComboBox->currentData().toInt();
    StartPreviews(-1, -1, false);
}

void HDRBatchWindow::resortOnlyClicked()
{
    if (m_pResortCheckBox->isChecked()) {
        HDRMessageBox box(this, QMessageBox::Warning, tr("Warnung"), tr("Batch Dateisortierung wurde aktiviert."),
                          QString(), tr("Ok"));
        box.setStyleSheet(Large() ? QStringLiteral("QPushButton{min-width:80px; min-height: 30px}")
                                  : QStringLiteral("QPushButton{min-width:50px; min-height: 20px}"));
        GUI::ExecDialog(&box);
    }
    UpdateResortControls();
}

// ------------------------------------------------------------------ RAW options and small slots

void HDRBatchWindow::prepare()
{
    m_strSavedInfoText = GUI::Hooks::InfoDockSavedText();
    if (g_RAWDevelopmentWindow) g_RAWDevelopmentWindow->show();
}

void HDRBatchWindow::rawDevelopmentClosed()
{
    if (!isVisible()) return;
    GUI::Hooks::SetInfoDockSavedText(m_strSavedInfoText);
    GUI::Hooks::HideInfoDock();
    const bool bAction = GUI::Hooks::InfoActionChecked();
    if (m_pInfoButton && m_pInfoButton->isChecked() != bAction) {
        m_pInfoButton->setChecked(bAction);
        if (m_pHelpText) m_pHelpText->setVisible(bAction);
    }
    CenterOnMainWindow(false);
}

void HDRBatchWindow::panoramaModeClicked() { MP_UI_SetPanoramaMode(m_pPanoramaCheckBox->isChecked() ? 1 : 0); }
void HDRBatchWindow::optimizerModeClicked() {}
void HDRBatchWindow::loadSelectedClicked() {}
void HDRBatchWindow::filterTextChanged() {}
void HDRBatchWindow::extensionSelected(int) { recursiveClicked(); }
void HDRBatchWindow::reloadClicked() { recursiveClicked(); }
