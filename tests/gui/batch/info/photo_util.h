#pragma once
// Real photos for the dock tests: small JPEG cuts and series loaded through
// the document model.
#include <QString>
#include <QStringList>

#include "tests/common/series_test_util.h"

namespace infotest {

using testutil::OpenSeries;

// A 160 x 120 JPEG cut from the photo at `source`, written as folder/name.
QString CutPhoto(const QString& folder, const QString& source, const QString& name);
// Runs the exiv2 tool with the arguments on the file; true on success.
bool Exiv2(const QStringList& arguments, const QString& file);

}  // namespace infotest
