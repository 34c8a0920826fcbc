#pragma once
// Series of real files for window and dock tests.
#include <QStringList>

class CExposureSeries;

namespace testutil {

// Each file through the document's loading road, gathered into the first
// file's series in the given order (null when none loads).
CExposureSeries* OpenSeries(const QStringList& files);

}  // namespace testutil
