#include "tests/gui/batch/info/photo_util.h"

#include <QFile>
#include <QProcess>

#include <FreeImage.h>

#include "document/exposure.h"
#include "document/exposureseries.h"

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

CExposureSeries* OpenSeries(const QStringList& files)
{
    CExposureSeries* first = nullptr;
    for (const QString& f : files) {
        auto* s = new CExposureSeries();
        VecSExp v;
        SExp e;
        e.m_strFilePath = f;
        v.append(e);
        s->LoadImages(v);
        if (s->m_vecExposures.size() != 1) {
            delete s;
            continue;
        }
        if (!first) {
            first = s;
            continue;
        }
        CExposure* x = s->m_vecExposures.takeFirst();
        s->m_pMaster = nullptr;
        x->m_bMaster = false;
        delete s;
        first->m_vecExposures.append(x);
    }
    return first;
}

bool Exiv2(const QStringList& arguments, const QString& file)
{
    QProcess p;
    p.start(QStringLiteral("exiv2"), arguments + QStringList{file});
    return p.waitForFinished(30000) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
}

}  // namespace infotest
