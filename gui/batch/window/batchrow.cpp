#include "gui/batch/window/batchrow.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QMenu>
#include <QVBoxLayout>

#include "engine/chain/mp_postprocessing.h"
#include "engine/dispatch/mp_startup.h"
#include "gui/foundation/hdrmainwindowbase.h"
#include "gui/foundation/runtimestate.h"
#include "gui/hdr/hdroperatordockwidget.h"

int g_BatchMatchMode = 0;
int g_BatchPresetIndex = 0;
HDRBatchExposureWidget* g_BatchCutRow = nullptr;
HDRExposureLabel* g_BatchCutLabel = nullptr;
QLabel* g_BatchHoverPreview = nullptr;
HDRExposureLabel* g_BatchHoverLabel = nullptr;
bool g_BatchContextMenuOpen = false;

namespace {

QString ToolTip(const QString& strText) { return "<H4><p>" + strText + "</p></H4><p></p>"; }

const char* const kActionTexts[HDRBatchExposureWidget::eACTION_COUNT] = {
    QT_TRANSLATE_NOOP("HDRBatchExposureWidget", "Als Projekt öffnen"),
    QT_TRANSLATE_NOOP("HDRBatchExposureWidget", "Belichtungsreihe deaktivieren"),
    QT_TRANSLATE_NOOP("HDRBatchExposureWidget", "Belichtungsreihe entfernen"),
    QT_TRANSLATE_NOOP("HDRBatchExposureWidget", "Bild in neue Reihe verschieben"),
    QT_TRANSLATE_NOOP("HDRBatchExposureWidget", "Bild ausschneiden"),
    QT_TRANSLATE_NOOP("HDRBatchExposureWidget", "Bild einfügen"),
    QT_TRANSLATE_NOOP("HDRBatchExposureWidget", "Bild entfernen"),
};
const char* const kActionIcons[HDRBatchExposureWidget::eACTION_COUNT] = {
    "BatchSeriesLoad", "BatchSeriesDeactivate", "BatchSeriesDelete", "BatchSeriesNew",
    "BatchImageCut",   "BatchImagePaste",       "BatchImageDelete",
};

const char* const kThumbnailSheet =
    "QLabel { border: 2px solid #STYLE_BORDERCOLOR; border-radius: STYLE_BORDERRADIUS; background: rgb(%1, %2, %3); "
    "} QLabel:hover { border-color: #STYLE_MAINCOLOR+1;  background: #STYLE_MAINCOLOR-2; color: "
    "#STYLE_TEXTON(MAINCOLOR-2); } QLabel:disabled { "
    "border-color: #STYLE_BORDERCOLOR+3; }";

// Step of the thumbnail refresh by image count.
int RefreshStep(int n)
{
    if (n < 10) return 1;
    if (n < 16) return 3;
    if (n < 25) return 4;
    if (n < 36) return 5;
    if (n < 50) return 6;
    if (n < 75) return 10;
    if (n < 100) return 15;
    if (n < 150) return 25;
    return 50;
}

}  // namespace

HDRBatchExposureWidget::HDRBatchExposureWidget(int iBrowserMode) : QGroupBox(nullptr), m_bBrowserMode(iBrowserMode)
{
    setCheckable(!m_bBrowserMode);
    if (isCheckable()) setChecked(true);
    setToolTip(ToolTip(m_bBrowserMode ? tr("gefundene Belichtungsreihe brivex Browser")
                                      : tr("gefundene Belichtungsreihe brivex")));

    auto* pLayout = new QHBoxLayout(this);
    pLayout->setContentsMargins(4, MP_UI_GetScreenWidth() >= 3840 ? 10 : 2, 4, 4);
    auto* pColumn = new QVBoxLayout;
    pColumn->setSpacing(0);
    pLayout->addLayout(pColumn);
    auto* pStrip = new QHBoxLayout;
    pStrip->setSpacing(0);
    pStrip->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    pColumn->addLayout(pStrip);

    for (int i = 0; i < kTiles; ++i) {
        auto* pTile = new _HDRExposureLabel(this);
        pTile->setScaledContents(true);
        pTile->setFixedSize(44, 34);
        pTile->setLineWidth(0);
        pTile->m_bHighlightable = false;
        pStrip->addWidget(pTile);
        m_Labels.append(pTile);
        connect(pTile, &HDRExposureLabel::entered, this, &HDRBatchExposureWidget::labelEntered, Qt::DirectConnection);
        connect(pTile, &HDRExposureLabel::left, this, &HDRBatchExposureWidget::labelLeft, Qt::DirectConnection);
    }

    pLayout->addSpacing(57);
    m_pPreviewLabel = new HDRPreviewLabel(this);
    m_pPreviewLabel->setScaledContents(true);
    m_pPreviewLabel->setFixedSize(84, 68);
    m_pPreviewLabel->m_bHighlightable = false;
    m_pPreviewLabel->setStyleSheet(GUI::PrepareStyleSheet(
        "QLabel { border: 1px solid #STYLE_BORDERCOLOR; border-radius: STYLE_BORDERRADIUS; background: "
        "#STYLE_BACKGROUND; } QLabel:hover { border-color: #STYLE_MAINCOLOR+1; background: #STYLE_MAINCOLOR-2; "
        "color: #STYLE_TEXTON(MAINCOLOR-2); }"));
    pLayout->addWidget(m_pPreviewLabel);
    connect(m_pPreviewLabel, &HDRExposureLabel::entered, this, &HDRBatchExposureWidget::labelEntered);
    connect(m_pPreviewLabel, &HDRExposureLabel::left, this, &HDRBatchExposureWidget::labelLeft);
    connect(m_pPreviewLabel, &HDRPreviewLabel::SigDoubleClicked, this,
            &HDRBatchExposureWidget::OnPreviewDoubleClicked);

    for (int i = 0; i < eACTION_COUNT; ++i) {
        m_pActions[i] = new QAction(QIcon::fromTheme(QLatin1String(kActionIcons[i]), QIcon()),
                                    tr(kActionTexts[i]), this);
        connect(m_pActions[i], &QAction::triggered, this, &HDRBatchExposureWidget::contextMenuClicked);
    }

    m_pSeries = new CExposureSeries(true);
}

HDRBatchExposureWidget::~HDRBatchExposureWidget()
{
    if (g_BatchHoverLabel && (g_BatchHoverLabel == m_pPreviewLabel || m_Labels.contains(g_BatchHoverLabel)))
        HideHoverPreview();
    if (g_BatchCutRow == this) {
        g_BatchCutRow = nullptr;
        g_BatchCutLabel = nullptr;
    }
    delete m_pSeries;
    m_pSeries = nullptr;
}

int HDRBatchExposureWidget::ImageCount() const { return m_pSeries ? int(m_pSeries->m_vecExposures.size()) : 0; }

bool HDRBatchExposureWidget::AddExposure(CExposure* pExposure)
{
    if (!m_pSeries || !pExposure) return false;
    const int before = ImageCount();
    m_pSeries->AddBatchExposure(pExposure);
    if (ImageCount() <= before) return false;
    UpdateLabels(false);
    return true;
}

CExposure* HDRBatchExposureWidget::RemoveExposure(HDRExposureLabel* pLabel, bool bDeleteImage)
{
    const int n = ImageCount();
    if (n == 0) return nullptr;
    int index = -1;
    for (int i = 0; i < n && i < m_Labels.size(); ++i)
        if (m_Labels[i] == pLabel) index = i;
    if (index < 0) return nullptr;
    CExposure* pExposure = m_pSeries->m_vecExposures[index];
    if (g_BatchHoverLabel == pLabel) HideHoverPreview();
    m_pSeries->RemoveExposure(pExposure, bDeleteImage, true);
    UpdateLabels(false);
    return bDeleteImage ? nullptr : pExposure;
}

void HDRBatchExposureWidget::UpdateTitle()
{
    if (!m_pSeries || m_pSeries->m_vecExposures.isEmpty() || !m_pSeries->m_vecExposures[0]) return;
    const QString strFile = m_pSeries->m_vecExposures[0]->m_strFileName;
    const int dot = strFile.lastIndexOf(QLatin1Char('.'));
    const QString strExtension = dot < 0 ? strFile : strFile.mid(dot + 1);
    const QString strName = m_pSeries->GetProposedResultName(30, false);
    setTitle(g_BatchMatchMode == 0 ? strName + "_" + strExtension : strName);
}

void HDRBatchExposureWidget::UpdateLabels(bool bForce)
{
    const int n = ImageCount();
    if (n % RefreshStep(n) != 0 && !bForce) {
        if (n != 0) UpdateTitle();
        return;
    }
    for (int i = 0; i < 3; ++i) {
        m_Labels[i]->setStyleSheet(QString());
        m_Labels[i]->clear();
        m_Labels[i]->setLineWidth(0);
        m_Labels[i]->setVisible(i < 2);
    }
    const QString strSheet = GUI::PrepareStyleSheet(QString::fromLatin1(kThumbnailSheet).arg(46).arg(46).arg(46));
    for (int i = 0; i < n && i < m_Labels.size(); ++i) {
        CExposure* pExposure = m_pSeries->m_vecExposures[i];
        if (!pExposure) continue;
        m_Labels[i]->setPixmap(pExposure->GetPixmap(pExposure->m_iPreviewWidth, pExposure->m_iPreviewHeight));
        m_Labels[i]->setStyleSheet(strSheet);
        m_Labels[i]->setLineWidth(2);
        m_Labels[i]->show();
    }
    if (n > 0) {
        ApplyHDROperator();
        const bool bPreview = CRuntimeState::instance()->m_bPreviewMode;
        const uint16_t* pResult = bPreview ? m_pSeries->m_pPreviewBuffer : m_pSeries->m_pBuffer;
        if (pResult) {
            const QPixmap pm = m_pSeries->GetPixmap(m_pSeries->m_iPreviewWidth, m_pSeries->m_iPreviewHeight);
            if (!pm.isNull()) m_pPreviewLabel->setPixmap(pm);
        }
        UpdateTitle();
    }
}

void HDRBatchExposureWidget::ApplyHDROperator()
{
    if (!m_pSeries) return;
    if (g_pHDROperatorDock) {
        m_pSeries->m_strOperatorName = g_pHDROperatorDock->GetCurrentKernel();
        g_pHDROperatorDock->GetOperatorParameters(&m_pSeries->m_fOperatorParams);
    }
    m_pSeries->CalcHDR(false, true);
}

void HDRBatchExposureWidget::UpdateFileList()
{
    m_Files.clear();
    if (!m_pSeries) return;
    for (const CExposure* pExposure : m_pSeries->m_vecExposures) {
        if (!pExposure) continue;
        SExp file;
        file.m_strFilePath = pExposure->m_strFilePath;
        m_Files.append(file);
    }
}

VecSExp HDRBatchExposureWidget::GetFileList() const { return m_Files; }

void HDRBatchExposureWidget::DeleteSeries()
{
    if (g_BatchHoverLabel && (g_BatchHoverLabel == m_pPreviewLabel || m_Labels.contains(g_BatchHoverLabel)))
        HideHoverPreview();
    delete m_pSeries;
    m_pSeries = nullptr;
}

float HDRBatchExposureWidget::GetSimilarity(CExposure* pExposure)
{
    if (!m_pSeries || m_pSeries->m_vecExposures.isEmpty() || !pExposure) return 0.0f;
    return m_pSeries->CalcMatchScore(pExposure);
}

HDRExposureLabel* HDRBatchExposureWidget::FindLabel(QObject* pObject) const
{
    if (!pObject) return nullptr;
    const int n = ImageCount();
    for (int i = 0; i < n && i < m_Labels.size(); ++i)
        if (m_Labels[i] == pObject) return m_Labels[i];
    if (m_pPreviewLabel == pObject) return m_pPreviewLabel;
    return nullptr;
}

void HDRBatchExposureWidget::contextMenuClicked()
{
    QObject* pSender = sender();
    int index = -1;
    for (int i = 0; i < eACTION_COUNT; ++i)
        if (m_pActions[i] == pSender) index = i;
    switch (index) {
    case eACTION_OPEN_PROJECT: emit openSeriesAsProject(); break;
    case eACTION_DEACTIVATE: setChecked(false); break;
    case eACTION_REMOVE_SERIES: emit removeSeries(); break;
    case eACTION_NEW_SERIES: emit createNewSeries(m_pContextLabel); break;
    case eACTION_CUT: emit cutExposure(m_pContextLabel); break;
    case eACTION_PASTE: emit pasteExposure(); break;
    case eACTION_REMOVE_IMAGE: emit removeExposure(m_pContextLabel); break;
    default: break;
    }
}

void HDRBatchExposureWidget::HideHoverPreview()
{
    if (g_BatchHoverPreview) {
        g_BatchHoverPreview->clear();
        g_BatchHoverPreview->hide();
    }
    g_BatchHoverLabel = nullptr;
}

void HDRBatchExposureWidget::contextMenuEvent(QContextMenuEvent* e)
{
    HideHoverPreview();
    g_BatchContextMenuOpen = true;
    if (isCheckable()) setChecked(true);

    QMenu menu(this);
    if (!m_bConnected) {
        if (!m_bBrowserMode) menu.addAction(m_pActions[eACTION_DEACTIVATE]);
    } else {
        const int n = ImageCount();
        m_pContextLabel = nullptr;
        for (int i = 0; i < n && i < m_Labels.size(); ++i) {
            if (m_Labels[i]->isVisible() && m_Labels[i]->geometry().contains(e->pos())) {
                m_pContextLabel = m_Labels[i];
                break;
            }
        }
        const bool bTile = m_pContextLabel != nullptr;
        menu.addAction(m_pActions[eACTION_OPEN_PROJECT]);
        menu.addSeparator();
        if (!m_bBrowserMode) {
            menu.addAction(m_pActions[eACTION_DEACTIVATE]);
            menu.addAction(m_pActions[eACTION_REMOVE_SERIES]);
        }
        menu.addSeparator();
        m_pActions[eACTION_NEW_SERIES]->setEnabled(bTile && n > 1);
        menu.addAction(m_pActions[eACTION_NEW_SERIES]);
        menu.addSeparator();
        m_pActions[eACTION_CUT]->setEnabled(bTile);
        menu.addAction(m_pActions[eACTION_CUT]);
        // A full row cannot take the image: the paste would fail after the
        // cut image had left its row.
        const CExposureSeries* pCutSeries = g_BatchCutRow ? g_BatchCutRow->m_pSeries : nullptr;
        const bool bPaste = g_BatchCutRow && g_BatchCutLabel && g_BatchCutRow != this && n != 1 && n < 3 &&
                            m_pSeries && pCutSeries && m_pSeries->m_iWidth == pCutSeries->m_iWidth &&
                            m_pSeries->m_iHeight == pCutSeries->m_iHeight;
        m_pActions[eACTION_PASTE]->setEnabled(bPaste);
        menu.addAction(m_pActions[eACTION_PASTE]);
        m_pActions[eACTION_REMOVE_IMAGE]->setEnabled(bTile);
        menu.addAction(m_pActions[eACTION_REMOVE_IMAGE]);
    }
    menu.exec(e->globalPos());
    g_BatchContextMenuOpen = false;
    QWidget::contextMenuEvent(e);
}

void HDRBatchExposureWidget::labelEntered()
{
    if (!m_bConnected || g_BatchContextMenuOpen || !g_BatchHoverPreview) return;
    HDRExposureLabel* pLabel = FindLabel(sender());
    if (!pLabel || pLabel == g_BatchHoverLabel) return;
    const QPixmap pm = pLabel->pixmap();
    if (pm.isNull()) return;
    g_BatchHoverPreview->setPixmap(pm);
    g_BatchHoverPreview->setFixedSize(pm.size());
    g_BatchHoverPreview->show();
    const QPoint topLeft = pLabel->mapToGlobal(QPoint(0, 0));
    g_BatchHoverPreview->move(topLeft.x() + pLabel->width() / 2 - pm.width() / 2,
                              topLeft.y() - pm.height() - 10);
    g_BatchHoverLabel = pLabel;
}

void HDRBatchExposureWidget::labelLeft()
{
    if (!m_bConnected || g_BatchContextMenuOpen) return;
    if (sender() && sender() == g_BatchHoverLabel) HideHoverPreview();
}

void HDRBatchExposureWidget::OnPreviewDoubleClicked()
{
    if (m_bConnected) emit openSeriesAsProject();
}
