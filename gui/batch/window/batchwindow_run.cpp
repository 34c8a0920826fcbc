// Members of the series list, the source scan and the batch run. Each one
// whose work has not landed yet says so once in the log.
#include <QSet>

#include <iostream>

#include "gui/batch/window/batchwindow.h"

namespace {

const char* const kPendingSlots[] = {
    "pathChanged",
    "recursiveClicked",
    "matchModeSelected",
    "calculatePreview",
    "allActiveClicked",
    "allInactiveClicked",
    "onepicSeriesClicked",
    "resortMaskLineEditTextChanged",
    "resortMaskDefaultButtonClicked",
    "stopClicked",
    "startClicked",
    "removeBatchExposure",
    "disableBatchExposure",
    "batchProcessFinished",
    "loadThreadFinished",
    "previewsThreadFinished",
    "progressCancelRequested",
    "contextMenuOpenSeriesAsProject",
    "contextMenuRemoveSeries",
    "contextCreateNewSeries",
    "contextMenuCutExposure",
    "contextMenuPasteExposure",
    "contextMenuRemoveExposure",
    "StartPreviews",
};

void Pending(const char* pszName)
{
    static QSet<QString> logged;
    if (logged.contains(QLatin1String(pszName))) return;
    logged.insert(QLatin1String(pszName));
    std::cout << "HDRBatchWindow::" << pszName << "() not available yet" << std::endl;
}

}  // namespace

QStringList HDRBatchWindow::PendingSlotNames()
{
    QStringList names;
    for (const char* p : kPendingSlots) names << QLatin1String(p);
    return names;
}

void HDRBatchWindow::pathChanged(QString) { Pending("pathChanged"); }
void HDRBatchWindow::recursiveClicked() { Pending("recursiveClicked"); }
void HDRBatchWindow::matchModeSelected(int) { Pending("matchModeSelected"); }
void HDRBatchWindow::calculatePreview(quint32) { Pending("calculatePreview"); }
void HDRBatchWindow::allActiveClicked() { Pending("allActiveClicked"); }
void HDRBatchWindow::allInactiveClicked() { Pending("allInactiveClicked"); }
void HDRBatchWindow::onepicSeriesClicked() { Pending("onepicSeriesClicked"); }
void HDRBatchWindow::resortMaskLineEditTextChanged() { Pending("resortMaskLineEditTextChanged"); }
void HDRBatchWindow::resortMaskDefaultButtonClicked() { Pending("resortMaskDefaultButtonClicked"); }
void HDRBatchWindow::stopClicked() { Pending("stopClicked"); }
void HDRBatchWindow::startClicked() { Pending("startClicked"); }
void HDRBatchWindow::removeBatchExposure(quint32) { Pending("removeBatchExposure"); }
void HDRBatchWindow::disableBatchExposure(quint32) { Pending("disableBatchExposure"); }
void HDRBatchWindow::batchProcessFinished() { Pending("batchProcessFinished"); }
void HDRBatchWindow::loadThreadFinished() { Pending("loadThreadFinished"); }
void HDRBatchWindow::previewsThreadFinished() { Pending("previewsThreadFinished"); }
void HDRBatchWindow::progressCancelRequested() { Pending("progressCancelRequested"); }
void HDRBatchWindow::contextMenuOpenSeriesAsProject() { Pending("contextMenuOpenSeriesAsProject"); }
void HDRBatchWindow::contextMenuRemoveSeries() { Pending("contextMenuRemoveSeries"); }
void HDRBatchWindow::contextCreateNewSeries(HDRExposureLabel*) { Pending("contextCreateNewSeries"); }
void HDRBatchWindow::contextMenuCutExposure(HDRExposureLabel*) { Pending("contextMenuCutExposure"); }
void HDRBatchWindow::contextMenuPasteExposure() { Pending("contextMenuPasteExposure"); }
void HDRBatchWindow::contextMenuRemoveExposure(HDRExposureLabel*) { Pending("contextMenuRemoveExposure"); }
void HDRBatchWindow::StartPreviews(int, int, bool) { Pending("StartPreviews"); }
