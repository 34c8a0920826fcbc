#include "tests/gui/batch/info/photo_util.h"

#include <QFile>
#include <QProcess>

#include <FreeImage.h>

#include "tests/common/test_util.h"

namespace infotest {

QString CutPhoto(const QString& folder, const QString& source, const QString& name)
{
    FIBITMAP* photo = FreeImage_Load(FIF_JPEG, QFile::encodeName(source).constData(), 0);
    if (!photo) return QString();
    FIBITMAP* small = FreeImage_Rescale(photo, 160, 120, FILTER_BILINEAR);
    FreeImage_Unload(photo);
    const QString path = folder + "/" + name;
    FreeImage_Save(FIF_JPEG, small, QFile::encodeName(path).constData(), JPEG_QUALITYGOOD);
    FreeImage_Unload(small);
    return path;
}

bool Exiv2(const QStringList& arguments, const QString& file)
{
    QProcess p;
    p.start(QStringLiteral("exiv2"), arguments + QStringList{file});
    return p.waitForFinished(testutil::kPatienceMs) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
}

}  // namespace infotest
