// The exposure dock's series commands: they reach the main window's series
// operations by name, so the dock needs nothing of the window above it.
#include <QMetaObject>

#include "document/docservices.h"
#include "gui/batch/info/infodocks.h"

namespace {

void CallWindow(QObject* pWindow, const char* pszSignature, const char* pszName, const int* pArg = nullptr)
{
    if (!pWindow || pWindow->metaObject()->indexOfMethod(pszSignature) < 0) return;
    if (pArg)
        QMetaObject::invokeMethod(pWindow, pszName, Qt::DirectConnection, Q_ARG(int, *pArg));
    else
        QMetaObject::invokeMethod(pWindow, pszName, Qt::DirectConnection);
}

void SelectEveryNth(QObject* pWindow, int n)
{
    CallWindow(pWindow, "SelectEveryNthExposure(int)", "SelectEveryNthExposure", &n);
}

}  // namespace

void HDRExposureDockWidget::GetAnalyseExposureValues(float* pSharpnessTolerance, float* pDarkLimit,
                                                     float* pBrightLimit)
{
    if (pSharpnessTolerance) *pSharpnessTolerance = 0.25f;
    if (pDarkLimit) *pDarkLimit = 0.02f;
    if (pBrightLimit) *pBrightLimit = 0.9f;
}

void HDRExposureDockWidget::invertOrder() { CallWindow(parent(), "ReverseExposureOrder()", "ReverseExposureOrder"); }
void HDRExposureDockWidget::skipImagesNone() { SelectEveryNth(parent(), 1); }
void HDRExposureDockWidget::skipImagesSecond() { SelectEveryNth(parent(), 2); }
void HDRExposureDockWidget::skipImagesThird() { SelectEveryNth(parent(), 3); }
void HDRExposureDockWidget::resetAnalyseExposureSeries()
{
    CallWindow(parent(), "SelectAllExposures()", "SelectAllExposures");
}
void HDRExposureDockWidget::analyseExposureSeries()
{
    Doc::UpdateStatistic("m_iAnalyseExposureSeries", 1);
    CallWindow(parent(), "AnalyseExposureSeries()", "AnalyseExposureSeries");
}
void HDRExposureDockWidget::removeUnused() { CallWindow(parent(), "RemoveUnusedImages()", "RemoveUnusedImages"); }
