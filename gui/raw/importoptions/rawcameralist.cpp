// Kept apart from every file that includes the image library's header: both
// headers define INT64 differently.
#include "gui/raw/importoptions/rawcameralist.h"

#include <libraw/libraw.h>

namespace RawCameraList {

QStringList Models()
{
    QStringList models;
    const char** list = libraw_cameraList();
    const int count = libraw_cameraCount();
    for (int i = 0; list && i < count && list[i]; ++i) models << QString::fromUtf8(list[i]);
    return models;
}

QStringList Makers(const QStringList& lstModels)
{
    QStringList makers;
    for (const QString& model : lstModels) {
        const QString maker = model.section(QLatin1Char(' '), 0, 0);
        if (!maker.isEmpty() && !makers.contains(maker)) makers << maker;
    }
    return makers;
}

}  // namespace RawCameraList
