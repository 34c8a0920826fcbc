#include "gui/batch/batchwindows.h"


HDRBenchmarkWindow::HDRBenchmarkWindow(QWidget* pParent) : QDialog(pParent)
{
    setObjectName(QStringLiteral("benchmark_window"));
}
HDRBenchmarkWindow::~HDRBenchmarkWindow() = default;
