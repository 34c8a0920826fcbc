#include "gui/postprocessing/presetsdock.h"

#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QContextMenuEvent>
#include <QHBoxLayout>
#include <QMenu>
#include <QResizeEvent>
#include <QScrollArea>
#include <QScrollBar>
#include <QSettings>
#include <QVBoxLayout>
#include <iostream>

#include "document/docservices.h"
#include "document/exposureseries.h"
#include "engine/chain/mp_postprocessing.h"
#include "engine/mp_values.h"
#include "gui/widgets/exposurelabel.h"
#include "gui/foundation/hdrmainwindowbase.h"
#include "gui/foundation/plainsettings.h"
#include "gui/foundation/presetpreviewpause.h"

HDRPresetsDockWidget* g_PresetsDockWidget = nullptr;
bool g_bPresetsFirstVisibilityPass = true;

namespace {

void LogStep(double& dStart, const char* szText)
{
    std::cout << " " << static_cast<long long>(MP_TimerElapsedMs(dStart)) << szText << std::endl;
    dStart = MP_TimerStart();
}

QString FileNameOf(const QString& strPath) { return strPath.mid(strPath.lastIndexOf(QLatin1Char('/')) + 1); }

}  // namespace

HDRPresetsDockWidget::HDRPresetsDockWidget(const QString& strTitle, QWidget* pParent, Qt::WindowFlags flags)
    : HDRDockWidget(strTitle, pParent, flags)
{
    setObjectName(QStringLiteral("m_pPresetsDockWidget"));
    double dStart = MP_TimerStart();
    const int w = PresetSizeStep();

    m_pContentLayout->setSizeConstraint(QLayout::SetFixedSize);
    m_pContentLayout->setContentsMargins(5, 11, 5, 11);
    m_pScrollArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_pScrollArea->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_pScrollArea->setStyleSheet(
        GUI::PrepareStyleSheet("QScrollArea { background-color: transparent; border: 0px solid #STYLE_MAINCOLOR-2; }",
                               2147483647));
    setMinimumHeight(300);

    auto* pTitle = new QWidget(this);
    pTitle->setFixedWidth(width() - 10);
    pTitle->setLayout(m_pInnerLayout);
    auto* pTitleRow = new QHBoxLayout;
    auto* pTitleButton = new QPushButton(tr("Preset Title"), pTitle);
    pTitleButton->setCheckable(true);
    pTitleButton->setChecked(true);
    pTitleButton->setFixedHeight(24);
    pTitleRow->addWidget(pTitleButton);
    m_pInnerLayout->addLayout(pTitleRow);
    setTitleBarWidget(pTitle);

    m_pFilterWidget = CreateFilterButtons();
    m_pContentLayout->addWidget(m_pFilterWidget);

    m_pPresetScrollArea = new QScrollArea(this);
    m_pPresetScrollArea->setObjectName(QStringLiteral("PresetScrollArea"));
    m_pPresetScrollArea->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_pPresetScrollArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_pPresetScrollArea->verticalScrollBar()->setContextMenuPolicy(Qt::NoContextMenu);
    m_pPresetScrollArea->horizontalScrollBar()->setContextMenuPolicy(Qt::NoContextMenu);
    auto* pGridWidget = new QWidget(this);
    m_pPresetGridLayout = new QGridLayout(pGridWidget);
    m_pPresetGridLayout->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_pPresetGridLayout->setSizeConstraint(QLayout::SetFixedSize);
    m_pPresetGridLayout->setContentsMargins(2, 2, 2, 2);
    m_pPresetGridLayout->setSpacing(5);
    m_pPresetScrollArea->setWidget(pGridWidget);
    m_pContentLayout->addWidget(m_pPresetScrollArea);
    Q_UNUSED(w);

    // Import, export, gallery and combining have no button of their own.
    m_pTileMenu = new QMenu(this);
    connect(m_pTileMenu->addAction(tr("Presets importieren")), &QAction::triggered, this,
            &HDRPresetsDockWidget::importButtonClicked);
    connect(m_pTileMenu->addAction(tr("Preset exportieren")), &QAction::triggered, this,
            &HDRPresetsDockWidget::exportButtonClicked);
    connect(m_pTileMenu->addAction(tr("Galerie erstellen")), &QAction::triggered, this,
            &HDRPresetsDockWidget::galleryButtonClicked);
    connect(m_pTileMenu->addAction(tr("Voreinstellungen kombinieren")), &QAction::triggered, this,
            &HDRPresetsDockWidget::combineButtonClicked);

    DiscoverPresets();
    dStart = MP_TimerStart();

    if (pParent) {
        const QMetaObject* pMeta = pParent->metaObject();
        if (pMeta->indexOfSlot("updatePostProcessing(CPostProcessing*,HDRPresetGroupBox*)") >= 0)
            connect(this, SIGNAL(updatePostProcessing(CPostProcessing*, HDRPresetGroupBox*)), pParent,
                    SLOT(updatePostProcessing(CPostProcessing*, HDRPresetGroupBox*)));
        if (pMeta->indexOfSlot("updatePostProcessing(CPostProcessing*,HDRPresetGroupBox*,bool)") >= 0)
            connect(this, SIGNAL(updatePostProcessing(CPostProcessing*, HDRPresetGroupBox*, bool)), pParent,
                    SLOT(updatePostProcessing(CPostProcessing*, HDRPresetGroupBox*, bool)));
    }
    connect(&m_PreviewTimer, &QTimer::timeout, this, &HDRPresetsDockWidget::createOnePreview);
    LogStep(dStart, " ms - Connect");
    LogStep(dStart, " ms - FillFilterTagComboBoxFromPresets");

    g_PresetsDockWidget = this;
    SetPresetPreviewTimer(&m_PreviewTimer);

    resetLabelHighlights();
    LogStep(dStart, " ms - resetLabelHighlights");
    EnableFilterButtons();
    LogStep(dStart, " ms - EnableFilterButtons");
    setAllVisibleStates();
    LogStep(dStart, " ms - ActivateFirstPresetInCategory");
}

HDRPresetsDockWidget::~HDRPresetsDockWidget()
{
    const double dStart = MP_TimerStart();
    m_PreviewTimer.stop();
    SetPresetPreviewTimer(nullptr);
    for (int i = m_PresetGroupBoxes.size() - 1; i >= 0; --i) {
        delete m_PresetGroupBoxes[i];
        m_PresetGroupBoxes[i] = nullptr;
    }
    m_PresetGroupBoxes.clear();
    CPostProcessing::FreeImages();
    std::cout << "~HDRPresetsDockWidget: " << static_cast<long long>(MP_TimerElapsedMs(dStart)) << " ms"
              << std::endl;
    if (g_PresetsDockWidget == this) g_PresetsDockWidget = nullptr;
}

void HDRPresetsDockWidget::GetHelpText(QString& strText)
{
    m_strHelpText = tr("HDRPresetsDockWidget brivex") + "</br>";
    strText = m_strHelpText;
}

// ---- tiles ----------------------------------------------------------------------

HDRPresetGroupBox* HDRPresetsDockWidget::CreatePresetGroupBox(const QString& strPath, bool bEditable)
{
    auto* pTile = new HDRPresetGroupBox(m_pPresetScrollArea, bEditable);
    pTile->setToolTip("<H4><p>" + tr("tooltip Preset Groupbox") + "</p></H4><p></p>");
    pTile->LoadPresetFile(strPath);
    pTile->hide();
    connect(pTile, qOverload<HDRPresetGroupBox*>(&HDRPresetGroupBox::labelClicked), this,
            &HDRPresetsDockWidget::labelClicked);
    connect(pTile, qOverload<HDRPresetGroupBox*>(&HDRPresetGroupBox::labelClicked), this,
            &HDRPresetsDockWidget::resetLabelHighlights);
    connect(pTile, &HDRPresetGroupBox::copyPresetClicked, this, &HDRPresetsDockWidget::copyPresetClicked);
    connect(pTile, &HDRPresetGroupBox::deletePresetClicked, this, &HDRPresetsDockWidget::deletePresetClicked);
    connect(pTile, &HDRPresetGroupBox::movePresetUpClicked, this, &HDRPresetsDockWidget::movePresetUpClicked);
    connect(pTile, &HDRPresetGroupBox::movePresetDownClicked, this, &HDRPresetsDockWidget::movePresetDownClicked);
    if (!m_PresetGroupBoxes.isEmpty()) {
        const HDRPresetGroupBox* pFirst = m_PresetGroupBoxes.first();
        pTile->setFixedSize(pFirst->width(), pFirst->height());
    }
    m_PresetGroupBoxes.append(pTile);
    return pTile;
}

void HDRPresetsDockWidget::ArrangePresetGroupBoxes()
{
    if (m_PresetGroupBoxes.isEmpty()) return;
    for (HDRPresetGroupBox* pTile : m_PresetGroupBoxes) m_pPresetGridLayout->removeWidget(pTile);
    // A floating dock narrower than one tile still shows one column.
    int iColumns = 1;
    if (isFloating()) iColumns = qMax(1, width() / (m_PresetGroupBoxes.first()->width() + 8));
    int k = 0;
    for (HDRPresetGroupBox* pTile : m_PresetGroupBoxes) {
        if (!pTile->m_bVisible) continue;
        // Placing a new tile moves it into the grid widget, which hides it.
        m_pPresetGridLayout->addWidget(pTile, k / iColumns, k % iColumns);
        pTile->show();
        ++k;
    }
    if (width() - 12 > 0) m_pPresetScrollArea->setFixedWidth(width() - 12);
    const int iHeight = height() - m_pFilterWidget->height() - 55 + (isFloating() ? 25 : 0);
    if (iHeight >= 1) m_pPresetScrollArea->setFixedHeight(iHeight);
}

void HDRPresetsDockWidget::ScrollToEnd()
{
    m_pPresetScrollArea->widget()->adjustSize();
    m_pPresetScrollArea->verticalScrollBar()->setValue(m_pPresetScrollArea->verticalScrollBar()->maximum());
    m_pPresetScrollArea->horizontalScrollBar()->setValue(m_pPresetScrollArea->horizontalScrollBar()->maximum());
}

HDRPresetGroupBox* HDRPresetsDockWidget::GetSelectedPresetGroupBox() const
{
    for (HDRPresetGroupBox* p : m_PresetGroupBoxes)
        if (p->m_pImageLabel->m_bHighlighted) return p;
    return nullptr;
}

HDRPresetGroupBox* HDRPresetsDockWidget::GetLastHighlightedPresetGroupBox() const
{
    for (auto it = m_PresetGroupBoxes.crbegin(); it != m_PresetGroupBoxes.crend(); ++it)
        if ((*it)->m_pImageLabel->m_bHighlighted) return *it;
    return nullptr;
}

void HDRPresetsDockWidget::ReloadAllPresets()
{
    for (HDRPresetGroupBox* p : m_PresetGroupBoxes) {
        p->m_pPostProcessing->Load();
        p->SetResetEnabled(false);
    }
}

void HDRPresetsDockWidget::resetLabelHighlights()
{
    for (HDRPresetGroupBox* p : m_PresetGroupBoxes) p->SetHighlighted(false);
}

void HDRPresetsDockWidget::resetCalculatedStates()
{
    for (HDRPresetGroupBox* p : m_PresetGroupBoxes) p->m_bCalculated = false;
}

void HDRPresetsDockWidget::SetGreyScale(float fColor, float fIntensity)
{
    for (HDRPresetGroupBox* p : m_PresetGroupBoxes) {
        p->m_pPostProcessing->setGreyScaleColor(fColor);
        p->m_pPostProcessing->setGreyScaleIntensity(fIntensity);
    }
}

void HDRPresetsDockWidget::SetFilmType(int iFilmType)
{
    for (HDRPresetGroupBox* p : m_PresetGroupBoxes) p->m_pPostProcessing->setFilmType(iFilmType);
}

void HDRPresetsDockWidget::SetStructure(int iType, float f1, float f2, float f3, float f4, float f5, uint8_t uiFlag,
                                        uint32_t c1, uint32_t c2, uint32_t c3, uint32_t c4)
{
    for (HDRPresetGroupBox* p : m_PresetGroupBoxes)
        p->m_pPostProcessing->setStructure(iType, f1, f2, f3, f4, f5, uiFlag, c1, c2, c3, c4);
}

// ---- clicks, copy, delete, move --------------------------------------------------

void HDRPresetsDockWidget::labelClicked(HDRPresetGroupBox* pPresetGroupBox)
{
    emit updatePostProcessing(pPresetGroupBox->m_pPostProcessing, pPresetGroupBox);
}

void HDRPresetsDockWidget::copyPresetClicked(HDRPresetGroupBox* pPresetGroupBox, QString DisplayName)
{
    const QString strPath = WritePresetCopy(pPresetGroupBox, DisplayName);
    if (strPath.isEmpty()) return;
    createNewPresetFromFilePath(strPath);
}

void HDRPresetsDockWidget::createNewPresetFromFilePath(QString strPath)
{
    HDRPresetGroupBox* pTile = CreatePresetGroupBox(strPath, true);
    EnableFilterButtons();
    if (!m_FilterButtons[0]->isChecked() && !m_FilterButtons[1]->isChecked()) {
        m_bAutoActivate = false;
        m_FilterButtons[1]->click();
        m_bAutoActivate = true;
    } else {
        ArrangePresetGroupBoxes();
    }
    pTile->reloadClicked(true, false);
    ScrollToEnd();
}

void HDRPresetsDockWidget::deletePresetClicked(HDRPresetGroupBox* pPresetGroupBox)
{
    const int i = m_PresetGroupBoxes.indexOf(pPresetGroupBox);
    if (i < 0) return;
    const bool bSelected = pPresetGroupBox->m_pImageLabel->m_bHighlighted;
    const QString strPath = pPresetGroupBox->m_pPostProcessing->getFileName();
    if (!QFile::remove(strPath)) std::cout << "Preset not removed: " << strPath.toStdString() << std::endl;
    m_PresetGroupBoxes.removeAt(i);
    m_pPresetGridLayout->removeWidget(pPresetGroupBox);
    // The slot runs inside the tile's own signal.
    pPresetGroupBox->hide();
    pPresetGroupBox->deleteLater();
    EnableFilterButtons();
    if (!m_FilterButtons[1]->isEnabled() && m_FilterButtons[1]->isChecked()) {
        m_FilterButtons[0]->click();
    } else {
        ArrangePresetGroupBoxes();
        if (bSelected) ActivateFirstVisiblePreset();
    }
}

void HDRPresetsDockWidget::movePresetUpClicked(HDRPresetGroupBox* pPresetGroupBox) { MovePreset(pPresetGroupBox, -1); }
void HDRPresetsDockWidget::movePresetDownClicked(HDRPresetGroupBox* pPresetGroupBox) { MovePreset(pPresetGroupBox, 1); }

void HDRPresetsDockWidget::MovePreset(HDRPresetGroupBox* pTile, int iDirection)
{
    const int i = m_PresetGroupBoxes.indexOf(pTile);
    if (i < 0) return;
    const int j = i + iDirection;
    if (j < 0 || j >= m_PresetGroupBoxes.size()) return;
    const QString strCategory = pTile->m_pPostProcessing->getCategory();
    bool bSameCategory = false;
    for (int k = j; k >= 0 && k < m_PresetGroupBoxes.size(); k += iDirection)
        if (m_PresetGroupBoxes[k]->m_pPostProcessing->getCategory() == strCategory) bSameCategory = true;
    if (!bSameCategory) return;
    HDRPresetGroupBox* pPartner = m_PresetGroupBoxes[j];
    if (!SwapPresetFiles(pTile, pPartner)) return;
    m_PresetGroupBoxes.swapItemsAt(i, j);
    ArrangePresetGroupBoxes();
}

void HDRPresetsDockWidget::combineButtonClicked()
{
    Doc::UpdateStatistic("m_iPresetCombinerOpened", 1);
    emit combineClicked();
}


// ---- dock events -----------------------------------------------------------------

void HDRPresetsDockWidget::showEvent(QShowEvent* event)
{
    if (isVisible()) {
        const int iWidth = 282 + PresetSizeStep();
        if (isFloating()) {
            setMinimumWidth(iWidth);
            setMaximumWidth(16777215);
        } else {
            setFixedWidth(iWidth);
        }
    }
    m_pContent->adjustSize();
    HDRDockWidget::showEvent(event);
}

void HDRPresetsDockWidget::contextMenuEvent(QContextMenuEvent* event)
{
    if (!m_pPresetScrollArea->rect().contains(m_pPresetScrollArea->mapFromGlobal(event->globalPos()))) {
        HDRDockWidget::contextMenuEvent(event);
        return;
    }
    m_pTileMenu->popup(event->globalPos());
    event->accept();
}

void HDRPresetsDockWidget::resizeEvent(QResizeEvent* event)
{
    HDRDockWidget::resizeEvent(event);
    ArrangePresetGroupBoxes();
}

// ---- pictures ----------------------------------------------------------------------

bool HDRPresetsDockWidget::HasOpenDocument()
{
    const CExposureSeries* pSeries = g_pCurrentExposureSeries;
    return pSeries && pSeries->m_pPreviewBuffer && pSeries->m_iPreviewWidth > 0 && pSeries->m_iPreviewHeight > 0;
}

void HDRPresetsDockWidget::CalculateTilePicture(HDRPresetGroupBox* pTile) { pTile->CalculatePreviewImage(); }

// Everything runs on the GUI thread, so a preview in progress here means the
// call comes from inside it: waiting could never end, so the running picture
// is told to stop and is thrown away.
void HDRPresetsDockWidget::StopPreviewCreation()
{
    m_PreviewTimer.stop();
    if (m_iPreviewBusy > 0) m_bStopPreviewRequested = true;
}

void HDRPresetsDockWidget::createOnePreview()
{
    if (m_iPreviewBusy > 0 || !HasOpenDocument()) return;
    ++m_iPreviewBusy;
    m_bStopPreviewRequested = false;
    if (!isVisible()) {
        --m_iPreviewBusy;
        return;
    }
    QString strKey;
    if (m_FilterButtons.size() >= 2)
        for (int i = 1; i < m_FilterButtons.size(); ++i)
            if (m_FilterButtons[i]->isChecked()) {
                strKey = m_FilterButtons[i]->m_strKey;
                break;
            }
    const QString keys[2] = {strKey, QString()};
    bool bAny = false;
    for (const QString& key : keys) {
        HDRPresetGroupBox* pTile = nullptr;
        for (HDRPresetGroupBox* p : m_PresetGroupBoxes)
            if (!p->m_bPreviewDone && (key.isEmpty() || p->m_pPostProcessing->getCategory() == key)) {
                pTile = p;
                break;
            }
        if (!pTile) continue;
        bAny = true;
        CalculateTilePicture(pTile);
        if (m_bStopPreviewRequested) {
            // Stopped from within: the picture may belong to a changed image.
            pTile->ClearPreviewImage();
            break;
        }
        pTile->m_bPreviewDone = true;
        m_PreviewTimer.start(20);
    }
    // Every tile has its picture: the ticks end until the next recalculation.
    if (!bAny) m_PreviewTimer.stop();
    --m_iPreviewBusy;
}

void HDRPresetsDockWidget::RecalculatePreviews(bool)
{
    StopPreviewCreation();
    emit previewsRecalculated();
    if (m_PresetGroupBoxes.isEmpty()) return;
    bool bAny = false;
    for (int i = m_PresetGroupBoxes.size() - 1; i >= 0; --i)
        if (m_PresetGroupBoxes[i]->m_bCalculated) {
            m_PresetGroupBoxes[i]->SetHighlighted(true);
            bAny = true;
        }
    if (!bAny)
        for (HDRPresetGroupBox* p : m_PresetGroupBoxes)
            if (p->m_bVisible) {
                p->SetHighlighted(true);
                break;
            }
    for (HDRPresetGroupBox* p : m_PresetGroupBoxes) p->m_bPreviewDone = false;
    int iSelected = 0;
    for (int i = 0; i < m_PresetGroupBoxes.size(); ++i)
        if (m_PresetGroupBoxes[i]->m_pImageLabel->m_bHighlighted) iSelected = i;
    HDRPresetGroupBox* pTile = m_PresetGroupBoxes[iSelected];
    emit updatePostProcessing(pTile->m_pPostProcessing, pTile, true);
    pTile->m_bPreviewDone = true;
    emit updatePostProcessing(pTile->m_pPostProcessing, pTile, false);
    if (g_iPresetPreviewPauseCount == 0) m_PreviewTimer.start(20);
    if (m_iSavedScrollVer >= 0) {
        m_pPresetScrollArea->verticalScrollBar()->setValue(m_iSavedScrollVer);
        m_iSavedScrollVer = -1;
    }
    if (m_iSavedScrollHor >= 0) {
        m_pPresetScrollArea->horizontalScrollBar()->setValue(m_iSavedScrollHor);
        m_iSavedScrollHor = -1;
    }
}

void HDRPresetsDockWidget::ClearPreviews()
{
    m_PreviewTimer.stop();
    for (HDRPresetGroupBox* p : m_PresetGroupBoxes) p->ClearPreviewImage();
}

// ---- project ---------------------------------------------------------------------

bool HDRPresetsDockWidget::SaveProject(QSettings& settings, const QString& strDataPath)
{
    int iSelected = -1;
    for (int i = 0; i < m_PresetGroupBoxes.size(); ++i)
        if (m_PresetGroupBoxes[i]->m_pImageLabel->m_bHighlighted) iSelected = i;
    settings.setValue("PresetsDock/Selected", iSelected);
    settings.setValue("PresetsDock/ScrollVerPos", m_pPresetScrollArea->verticalScrollBar()->value());
    settings.setValue("PresetsDock/ScrollHorPos", m_pPresetScrollArea->horizontalScrollBar()->value());
    for (int i = 0; i < m_FilterButtons.size(); ++i)
        settings.setValue(QStringLiteral("Filter/Button%1").arg(i), m_FilterButtons[i]->isChecked());

    QDir data(strDataPath);
    for (const QString& name : PresetFilesOfFolder(strDataPath + "/", QStringLiteral("brivexpp_*.ini")))
        data.remove(name);
    bool bOk = true;
    for (HDRPresetGroupBox* p : m_PresetGroupBoxes) {
        if (!p->m_pResetButton->isEnabled()) continue;
        const QString strFile = strDataPath + "/" + FileNameOf(p->m_pPostProcessing->getFileName());
        if (!p->m_pPostProcessing->SaveTo(strFile, false)) bOk = false;
    }
    return bOk;
}

bool HDRPresetsDockWidget::LoadProject(QSettings& settings, const QString& strDataPath)
{
    const int iSelected = settings.value("PresetsDock/Selected", 0).toInt();
    for (int i = 0; i < m_PresetGroupBoxes.size(); ++i) {
        m_PresetGroupBoxes[i]->m_bCalculated = (i == iSelected);
        m_PresetGroupBoxes[i]->SetHighlighted(false);
    }
    m_iSavedScrollVer = settings.value("PresetsDock/ScrollVerPos", 0).toInt();
    m_iSavedScrollHor = settings.value("PresetsDock/ScrollHorPos", 0).toInt();

    const QString strFolder = strDataPath + "/";
    QStringList files = PresetFilesOfFolder(strFolder, QStringLiteral("brivexpp_v%1_*.ini").arg(3));
    files += PresetFilesOfFolder(strFolder, QStringLiteral("brivexpp_vu_*.ini"));
    files += PresetFilesOfFolder(strFolder, QStringLiteral("*_va_*.ini"));
    for (const QString& f : files) {
        const QString strPath = strFolder + f;
        const auto stamp = [&strPath]() {
            const QSettings preset(strPath, GUI::PlainIniFormat());
            return static_cast<int32_t>(static_cast<uint32_t>(preset.value("TimeStamp", 0).toLongLong()));
        };
        HDRPresetGroupBox* pFound = nullptr;
        for (HDRPresetGroupBox* p : m_PresetGroupBoxes) {
            bool bMatch = false;
            if (f.contains(QLatin1String("_vu_")))
                bMatch = p->m_bUserPreset && p->m_pPostProcessing->getTimeStamp() == stamp();
            else if (f.contains(QLatin1String("_va_")))
                bMatch = p->m_pPostProcessing->getTimeStamp() == stamp();
            else
                bMatch = !p->m_bUserPreset && FileNameOf(p->m_pPostProcessing->getFileName()) == f;
            if (bMatch) {
                pFound = p;
                break;
            }
        }
        if (!pFound) continue;
        CPostProcessing* pStack = pFound->m_pPostProcessing;
        const QString strOwn = pStack->getFileName();
        pStack->setFileName(strPath);
        pStack->Load();
        pStack->setFileName(strOwn);
        pFound->m_pResetButton->setEnabled(true);
        if (pFound->m_pSaveButton) pFound->m_pSaveButton->setEnabled(true);
    }

    for (int i = 0; i < m_FilterButtons.size(); ++i)
        m_FilterButtons[i]->setChecked(settings.value(QStringLiteral("Filter/Button%1").arg(i), false).toBool());
    EnableFilterButtons();
    if (!m_FilterButtons[1]->isEnabled() && m_FilterButtons[1]->isChecked()) {
        m_FilterButtons[0]->setChecked(true);
        m_FilterButtons[1]->setChecked(false);
    }
    filterButtonClicked();
    return true;
}
