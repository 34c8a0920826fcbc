// The series list: rows in creation order (shown newest on top), their
// title count, the list buttons and the edits of a row's context menu.
#include <QLabel>
#include <QPushButton>
#include <QGroupBox>
#include <QScrollArea>
#include <QScrollBar>
#include <QTimer>
#include <QVBoxLayout>

#include "gui/batch/window/batchrow.h"
#include "gui/batch/window/batchwindow.h"

namespace {

// A row counts as shown unless it was hidden: a new row is not visible
// before the next layout pass, nor while the window is closed.
bool Shown(const HDRBatchExposureWidget* pRow)
{
    return pRow && !(pRow->isHidden() && pRow->testAttribute(Qt::WA_WState_ExplicitShowHide));
}

// Enabled in itself, whatever its parents are.
bool Enabled(const HDRBatchExposureWidget* pRow) { return pRow && !pRow->testAttribute(Qt::WA_Disabled); }

}  // namespace

void HDRBatchWindow::HideHover()
{
    if (g_BatchHoverPreview) g_BatchHoverPreview->hide();
    g_BatchHoverLabel = nullptr;
}

void HDRBatchWindow::ForgetCut()
{
    g_BatchCutRow = nullptr;
    g_BatchCutLabel = nullptr;
}

void HDRBatchWindow::SetListTitle(int iCount) { m_pListGroupBox->setTitle(m_strListTitle + QStringLiteral(": %1").arg(iCount)); }

int HDRBatchWindow::VisibleRowCount() const
{
    int n = 0;
    for (const HDRBatchExposureWidget* pRow : m_Rows)
        if (Shown(pRow)) ++n;
    return n;
}

int HDRBatchWindow::RowIndex(const QObject* pObject) const
{
    if (!pObject) return -1;
    for (int i = 0; i < m_Rows.size(); ++i)
        if (m_Rows[i] && m_Rows[i] == pObject) return i;
    return -1;
}

HDRBatchExposureWidget* HDRBatchWindow::AddSeriesRow(CExposure* pExposure)
{
    auto* pRow = new HDRBatchExposureWidget(m_bBrowserMode ? 1 : 0);
    m_pListLayout->addWidget(pRow);
    if (m_Rows.size() == m_Rows.capacity()) m_Rows.reserve(2 * m_Rows.capacity());
    m_Rows.append(pRow);
    if (!pRow->AddExposure(pExposure)) delete pExposure;
    // The new row is not shown before the next layout pass.
    SetListTitle(VisibleRowCount());
    if (m_Rows.size() <= 10) m_pListContent->adjustSize();
    HideHover();
    return pRow;
}

void HDRBatchWindow::ConnectRowSignals(HDRBatchExposureWidget* pRow)
{
    if (!pRow) return;
    if (!pRow->m_bConnected) {
        connect(pRow, &HDRBatchExposureWidget::openSeriesAsProject, this,
                &HDRBatchWindow::contextMenuOpenSeriesAsProject);
        connect(pRow, &HDRBatchExposureWidget::removeSeries, this, &HDRBatchWindow::contextMenuRemoveSeries);
        connect(pRow, &HDRBatchExposureWidget::createNewSeries, this, &HDRBatchWindow::contextCreateNewSeries);
        connect(pRow, &HDRBatchExposureWidget::cutExposure, this, &HDRBatchWindow::contextMenuCutExposure);
        connect(pRow, &HDRBatchExposureWidget::pasteExposure, this, &HDRBatchWindow::contextMenuPasteExposure);
        connect(pRow, &HDRBatchExposureWidget::removeExposure, this, &HDRBatchWindow::contextMenuRemoveExposure);
    }
    pRow->m_bConnected = true;
}

void HDRBatchWindow::ClearSeriesRows()
{
    m_bCancel = false;
    for (int i = m_Rows.size() - 1; i >= 0; --i) {
        if (!m_Rows[i]) continue;
        m_pListLayout->removeWidget(m_Rows[i]);
        delete m_Rows[i];
    }
    m_Rows.resize(0);
    m_pListGroupBox->setTitle(m_strListTitle);
    ForgetCut();
    HideHover();
    m_pAllActiveButton->setEnabled(false);
    m_pAllInactiveButton->setEnabled(false);
    m_pOnePicSeriesButton->setEnabled(false);
}

void HDRBatchWindow::removeBatchExposure(quint32 uiRow)
{
    if (uiRow >= quint32(m_Rows.size()) || !m_Rows[uiRow]) return;
    HDRBatchExposureWidget* pRow = m_Rows[uiRow];
    if (g_BatchCutRow == pRow) ForgetCut();
    m_pListLayout->removeWidget(pRow);
    m_Rows[uiRow] = nullptr;
    delete pRow;
    SetListTitle(VisibleRowCount());
}

void HDRBatchWindow::disableBatchExposure(quint32 uiRow)
{
    if (uiRow >= quint32(m_Rows.size()) || !m_Rows[uiRow]) return;
    HDRBatchExposureWidget* pRow = m_Rows[uiRow];
    if (g_BatchCutRow == pRow) ForgetCut();
    HideHover();
    pRow->setChecked(false);
    pRow->hide();
    pRow->DeleteSeries();
    SetListTitle(VisibleRowCount());
}

void HDRBatchWindow::allActiveClicked()
{
    for (HDRBatchExposureWidget* pRow : m_Rows)
        if (Enabled(pRow)) pRow->setChecked(true);
}

void HDRBatchWindow::allInactiveClicked()
{
    for (HDRBatchExposureWidget* pRow : m_Rows)
        if (Enabled(pRow)) pRow->setChecked(false);
}

void HDRBatchWindow::onepicSeriesClicked()
{
    for (int i = 0; i < m_Rows.size(); ++i) {
        HDRBatchExposureWidget* pRow = m_Rows[i];
        if (Enabled(pRow) && pRow->m_pSeries && pRow->ImageCount() == 1) disableBatchExposure(quint32(i));
    }
}

void HDRBatchWindow::contextMenuCutExposure(HDRExposureLabel* pLabel)
{
    const int row = RowIndex(sender());
    if (row < 0) return;
    if (g_BatchCutLabel) g_BatchCutLabel->setEnabled(true);
    if (pLabel) pLabel->setEnabled(false);
    g_BatchCutRow = m_Rows[row];
    g_BatchCutLabel = pLabel;
}

void HDRBatchWindow::contextMenuPasteExposure()
{
    const int target = RowIndex(sender());
    if (target < 0) return;
    HDRBatchExposureWidget* pTarget = m_Rows[target];
    HDRBatchExposureWidget* pSource = g_BatchCutRow;
    HDRExposureLabel* pLabel = g_BatchCutLabel;
    const int source = RowIndex(pSource);
    if (pLabel) pLabel->setEnabled(true);
    CExposure* pExposure = (source >= 0 && pLabel) ? pSource->RemoveExposure(pLabel, false) : nullptr;
    if (!pExposure) {
        ForgetCut();
        return;
    }
    if (!pTarget->AddExposure(pExposure)) {
        // The target refused it: the image goes back where it came from.
        if (!pSource->AddExposure(pExposure)) delete pExposure;
        pSource->UpdateLabels(true);
        ForgetCut();
        return;
    }
    pTarget->UpdateLabels(true);
    if (pSource->ImageCount() > 0)
        pSource->UpdateLabels(true);
    else
        disableBatchExposure(quint32(source));
    StartPreviews(source, target, true);
    ForgetCut();
}

void HDRBatchWindow::contextMenuRemoveExposure(HDRExposureLabel* pLabel)
{
    const int row = RowIndex(sender());
    if (row < 0) return;
    HDRBatchExposureWidget* pRow = m_Rows[row];
    if (g_BatchCutRow == pRow && g_BatchCutLabel == pLabel) ForgetCut();
    pRow->RemoveExposure(pLabel, true);
    if (pRow->ImageCount() > 0) {
        pRow->UpdateLabels(true);
        StartPreviews(row, -1, true);
    } else {
        disableBatchExposure(quint32(row));
    }
}

void HDRBatchWindow::contextCreateNewSeries(HDRExposureLabel* pLabel)
{
    const int row = RowIndex(sender());
    if (row < 0) return;
    HDRBatchExposureWidget* pRow = m_Rows[row];
    if (pLabel) pLabel->setEnabled(true);
    if (g_BatchCutLabel && g_BatchCutLabel == pLabel) ForgetCut();
    CExposure* pExposure = pRow->RemoveExposure(pLabel, false);
    if (!pExposure) return;
    pRow->UpdateLabels(true);
    HDRBatchExposureWidget* pNew = AddSeriesRow(pExposure);
    ConnectRowSignals(pNew);
    m_pListArea->verticalScrollBar()->setValue(0);
    StartPreviews(m_Rows.size() - 1, -1, true);
}

void HDRBatchWindow::contextMenuRemoveSeries()
{
    const int row = RowIndex(sender());
    if (row >= 0) disableBatchExposure(quint32(row));
}

void HDRBatchWindow::contextMenuOpenSeriesAsProject()
{
    const int row = RowIndex(sender());
    if (row >= 0) {
        m_Rows[row]->UpdateFileList();
        m_ChosenExposures = m_Rows[row]->GetFileList();
    }
    QTimer::singleShot(5, this, &QWidget::close);
}
