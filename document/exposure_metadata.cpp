// Metadata of an exposure's file: members, HTML tables per group, capture
// time and GPS position.
#include <QRegularExpression>

#include <cstdio>

#include "document/exposure.h"
#include "engine/mp_log.h"
#include "engine/mp_values.h"
#include "imageio/imagefiles.h"
#include "imageio/metatext.h"

namespace {

struct SModel
{
    int model;
    const char* title;  // null: the maker note, titled by the "Make" tag
};

constexpr SModel kModels[] = {
    {FIMD_COMMENTS, "Comments"},           {FIMD_EXIF_MAIN, "Exif - main info"},
    {FIMD_EXIF_EXIF, "Exif - advanced info"}, {FIMD_EXIF_GPS, "Exif GPS"},
    {FIMD_EXIF_INTEROP, "Exif interoperability"}, {FIMD_EXIF_MAKERNOTE, nullptr},
    {FIMD_IPTC, "IPTC/NAA"},               {FIMD_GEOTIFF, "GEOTIFF"},
};

// The shutter speed nearest to 1/inv within each range's snapping distance.
int SnapShutterSpeed(int inv)
{
    struct SRange
    {
        int from, to, step, distance;
    };
    constexpr SRange ranges[] = {
        {10, 100, 5, 2}, {100, 200, 10, 4}, {200, 500, 25, 12}, {500, 1000, 50, 24}, {1000, 10000, 500, 249}};
    for (const SRange& r : ranges)
        for (int c = r.from; c <= r.to; c += r.step)
            if (std::abs(inv - c) <= r.distance) inv = c;
    return inv;
}

}  // namespace

QString CExposure::ApplyExposureTime(const QString& strValue)
{
    m_strExposureTime = strValue;
    const int slash = strValue.indexOf('/');
    const int lastSpace = strValue.lastIndexOf(' ');
    int num = 0;
    int den = 0;
    if (slash >= 0) {
        num = strValue.left(slash).trimmed().toInt();
        den = strValue.mid(slash + 1, lastSpace > slash ? lastSpace - slash - 1 : -1).trimmed().toInt();
    } else {
        den = strValue.left(lastSpace >= 0 ? lastSpace : strValue.length()).trimmed().toInt();
    }
    if (num == 0)
        m_fExposureTime = static_cast<float>(den);
    else if (den != 0)
        m_fExposureTime = static_cast<float>(num) / static_cast<float>(den);
    else
        m_fExposureTime = 0.0f;

    if (num < 1 || den < 1) return strValue;
    const QString unit = lastSpace >= 0 ? strValue.mid(lastSpace + 1) : QString();
    if (num >= den) return QString::asprintf("%i ", num / den) + unit;
    const int inv = SnapShutterSpeed(static_cast<int>(1.0f / (static_cast<float>(num) / static_cast<float>(den))));
    return QString::asprintf("1/%i ", inv) + unit;
}

void CExposure::LoadExif()
{
    const double start = MP_TimerStart();
    FREE_IMAGE_FORMAT fif = ImageIO::FiGetFileTypeU(m_strFilePath, 0);
    if (fif == FIF_UNKNOWN) fif = ImageIO::FiGetFIFFromFilenameU(m_strFilePath);
    const bool wanted =
        fif == FIF_JPEG || fif == FIF_TIFF || fif == FIF_PNG || fif == FIF_GIF || fif == FIF_RAW;
    if (fif != FIF_UNKNOWN && FreeImage_FIFSupportsReading(fif) && wanted) {
        int flags = 0;
        if (fif == FIF_RAW)
            flags = RAW_PREVIEW;
        else if (FreeImage_FIFSupportsNoPixels(fif))
            flags = FIF_LOAD_NOPIXELS;
        if (FIBITMAP* dib = ImageIO::FiLoadU(fif, m_strFilePath, flags)) {
            ReadMetadata(dib);
            FreeImage_Unload(dib);
        }
    }
    m_bExifLoaded = true;
    MP_Log("%11.4f ms LoadExif()\n", MP_TimerElapsedMs(start));
}

void CExposure::EnsureExifLoaded()
{
    if (!m_bExifLoaded) LoadExif();
}

void CExposure::ReadMetadata(FIBITMAP* pBitmap)
{
    m_iXResolution = m_iYResolution = 72;
    const int dpiX = static_cast<int>(FreeImage_GetDotsPerMeterX(pBitmap) / 100.0 * 2.54 + 0.5);
    const int dpiY = static_cast<int>(FreeImage_GetDotsPerMeterY(pBitmap) / 100.0 * 2.54 + 0.5);
    const int dpi = std::max(dpiX, dpiY);
    if (dpi > 0) m_iXResolution = m_iYResolution = dpi;

    for (const SModel& m : kModels) {
        const auto model = static_cast<FREE_IMAGE_MDMODEL>(m.model);
        if (FreeImage_GetMetadataCount(model, pBitmap) == 0) continue;
        if (m.title) {
            ReadExifGroup(pBitmap, m.title, m.model);
            continue;
        }
        FITAG* make = nullptr;
        if (!FreeImage_GetMetadata(FIMD_EXIF_MAIN, pBitmap, "Make", &make) || !make) continue;
        std::string text;
        ImageIO::MetaTagText(FIMD_EXIF_MAIN, make, text);
        const QByteArray title = (QString::fromStdString(text) + " Makernote").toUtf8();
        ReadExifGroup(pBitmap, title.constData(), m.model);
    }
    // A file's result keeps its resolution until the user chooses otherwise.
    m_iOutputDpi = m_iXResolution;
}

void CExposure::ReadExifGroup(FIBITMAP* pBitmap, const char* szTitle, int iModel)
{
    const auto model = static_cast<FREE_IMAGE_MDMODEL>(iModel);
    FITAG* tag = nullptr;
    FIMETADATA* handle = FreeImage_FindFirstMetadata(model, pBitmap, &tag);
    if (!handle) {
        m_mapExifGroupTitle.insert(iModel, QString());
        m_mapExifGroupHtml.insert(iModel, QString());
        return;
    }
    QString html = "<table border=\"0\" cellspacing=\"0\" cellpadding=\"2\">";
    QString latRef, lonRef, lat, lon;
    do {
        // A value that cannot be read is left out.
        std::string rawValue;
        if (!ImageIO::MetaTagText(model, tag, rawValue)) continue;
        const char* rawKey = FreeImage_GetTagKey(tag);
        const char* rawDescription = FreeImage_GetTagDescription(tag);
        const QString value = QString::fromStdString(rawValue);
        const QString key = QString::fromUtf8(rawKey ? rawKey : "");
        QString shown = value;
        if (key == "ExposureTime") {
            shown = ApplyExposureTime(value);
        } else if (key == "XResolution" || key == "YResolution") {
            m_iXResolution = m_iYResolution = value.toInt();
        } else if (key == "ISOSpeedRatings" || key == "Tag 0x8832") {
            m_iISO = value.toInt();
        } else if (key == "Make") {
            m_strMake = value;
        } else if (key == "Model") {
            m_strModel = value;
        } else if (key == "FNumber") {
            m_strFNumber = value;
        } else if (key == "FocalLength") {
            m_strFocalLength = value;
        } else if (key == "DateTime") {
            m_strDateTime = value;
        } else if (key == "DateTimeOriginal") {
            m_strDateTimeOriginal = value;
        } else if (key == "GPSLatitudeRef") {
            latRef = value;
        } else if (key == "GPSLongitudeRef") {
            lonRef = value;
        } else if (key == "GPSLatitude") {
            lat = value;
        } else if (key == "GPSLongitude") {
            lon = value;
        }
        // Keys, values and descriptions come from the file: shown as text.
        if (rawDescription)
            html += QString("<TR><TD width=\"125\">%1</TD><TD width=\"200\">%2</TD><TD width=\"200\">%3</TD></TR>")
                        .arg(key.toHtmlEscaped(), shown.toHtmlEscaped(),
                             QString::fromUtf8(rawDescription).toHtmlEscaped());
        else
            html += QString("<TR><TD width=\"125\">%1</TD><TD width=\"200\">%2</TD><TD width=\"200\">&nbsp;</TD></TR>")
                        .arg(key.toHtmlEscaped(), value.toHtmlEscaped());
    } while (FreeImage_FindNextMetadata(handle, &tag));
    html += "</table>";
    FreeImage_FindCloseMetadata(handle);
    SetGPSData(latRef, lonRef, lat, lon);
    m_mapExifGroupTitle.insert(iModel, QString::fromUtf8(szTitle));
    m_mapExifGroupHtml.insert(iModel, html);
}

void CExposure::SetGPSData(const QString& strLatRef, const QString& strLonRef, const QString& strLat,
                           const QString& strLon)
{
    if (!strLatRef.isEmpty()) {
        m_strGPSLatitudeRef = strLatRef;
        if (strLatRef == "n") m_strGPSLatitudeRef = "N";
        if (strLatRef == "s") m_strGPSLatitudeRef = "S";
    }
    if (!strLonRef.isEmpty()) {
        m_strGPSLongitudeRef = strLonRef;
        if (strLonRef == "w") m_strGPSLongitudeRef = "W";
        if (strLonRef == "e") m_strGPSLongitudeRef = "E";
    }
    if (!strLat.isEmpty()) m_strGPSLatitude = strLat;
    if (!strLon.isEmpty()) m_strGPSLongitude = strLon;
}

namespace {

// Seconds since 1980-01-01 00:00:00 of an EXIF date text; -1 when the date
// lies outside 1980..2054 or a field is out of range.
int64_t CaptureTimeFromText(QString text)
{
    text.replace(' ', ':');
    int fields[6] = {0, 0, 0, 0, 0, 0};  // seconds, minutes, hours, day, month, year
    for (int& f : fields) {
        const int last = text.lastIndexOf(':');
        f = text.mid(last + 1).toInt();
        text = last >= 0 ? text.left(last) : QString();
    }
    const int seconds = fields[0], minutes = fields[1], hours = fields[2], day = fields[3], month = fields[4],
              year = fields[5];
    if (static_cast<unsigned>(year - 1980) > 74u) return -1;
    static constexpr int kMonthDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (month < 1 || month > 12) return -1;
    const bool leap = year % 4 == 0;
    const int monthLength = kMonthDays[month - 1] + (leap && month == 2 ? 1 : 0);
    if (day < 1 || day > monthLength || hours < 0 || hours > 23 || minutes < 0 || minutes > 59 || seconds < 0 ||
        seconds > 59)
        return -1;
    int64_t days = (year - 1980) * 365;
    for (int y = 1980; y < year; ++y)
        if (y % 4 == 0) ++days;
    if (leap && month >= 3) ++days;
    for (int m = 0; m < month - 1; ++m) days += kMonthDays[m];
    days += day - 1;
    return ((days * 24 + hours) * 60 + minutes) * 60 + seconds;
}

QString DecimalDegrees(QString text)
{
    if (text.isEmpty()) return QString();
    const float degrees = text.section(':', 0, 0).toFloat();
    text = text.section(':', 1);
    const float minutes = text.section(':', 0, 0).toFloat();
    text = text.section(':', 1);
    const float seconds = text.section('.', 0, 0).toFloat();
    const float hundredths = text.section('.', 1).toFloat();
    const float value = degrees + minutes / 60.0f + seconds / 3600.0f + hundredths / 360000.0f;
    return QString::asprintf("%.8f", value);
}

}  // namespace

void CExposure::LoadCaptureTime(FIBITMAP* pBitmap)
{
    FITAG* tag = nullptr;
    if (!pBitmap || !FreeImage_GetMetadata(FIMD_EXIF_MAIN, pBitmap, "DateTime", &tag) || !tag) {
        m_iCaptureTime = -1;
        return;
    }
    std::string text;
    ImageIO::MetaTagText(FIMD_EXIF_MAIN, tag, text);
    m_iCaptureTime = CaptureTimeFromText(QString::fromLatin1(text.c_str()));
}

QString CExposure::GetGPSLatitudeDecimal() const { return DecimalDegrees(m_strGPSLatitude); }
QString CExposure::GetGPSLongitudeDecimal() const { return DecimalDegrees(m_strGPSLongitude); }
