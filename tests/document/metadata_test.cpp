// Metadata of exposures: files tagged with the exiv2 tool, and the text
// rules for exposure time, capture time and GPS position.
#include <gtest/gtest.h>

#include <QDateTime>
#include <QFile>
#include <QTimeZone>

#include <random>

#include "document/exposure.h"
#include "engine/dispatch/mp_startup.h"
#include "tests/document/doc_test_util.h"

namespace metadata_test {

namespace {

// Sets the EXIF main "DateTime" tag of the bitmap.
void SetDateTime(FIBITMAP* dib, const QByteArray& text)
{
    FITAG* tag = FreeImage_CreateTag();
    FreeImage_SetTagKey(tag, "DateTime");
    FreeImage_SetTagID(tag, 0x0132);
    FreeImage_SetTagType(tag, FIDT_ASCII);
    FreeImage_SetTagCount(tag, DWORD(text.size() + 1));
    FreeImage_SetTagLength(tag, DWORD(text.size() + 1));
    FreeImage_SetTagValue(tag, text.constData());
    FreeImage_SetMetadata(FIMD_EXIF_MAIN, dib, "DateTime", tag);
    FreeImage_DeleteTag(tag);
}

int64_t CaptureTime(const QByteArray& text)
{
    FIBITMAP* dib = FreeImage_Allocate(1, 1, 24);
    SetDateTime(dib, text);
    CExposure e;
    e.LoadCaptureTime(dib);
    FreeImage_Unload(dib);
    return e.m_iCaptureTime;
}

TEST(Metadata, ExposureTimeTexts)
{
    struct Case
    {
        const char* text;
        float seconds;
        const char* shown;
    };
    const Case cases[] = {
        {"1/250 sec", 0.004f, "1/250 sec"}, {"1/249 sec", 1.0f / 249.0f, "1/250 sec"},
        {"1/1234 sec", 1.0f / 1234.0f, "1/1000 sec"}, {"13/10 sec", 1.3f, "1 sec"},
        {"2 sec", 2.0f, "2 sec"},           {"1/0 sec", 0.0f, "1/0 sec"},
        {"1/62 sec", 1.0f / 62.0f, "1/60 sec"}, {"10/40 sec", 0.25f, "1/4 sec"},
    };
    for (const Case& c : cases) {
        CExposure e;
        EXPECT_EQ(e.ApplyExposureTime(c.text), c.shown) << c.text;
        EXPECT_FLOAT_EQ(e.m_fExposureTime, c.seconds) << c.text;
        EXPECT_EQ(e.m_strExposureTime, c.text);
    }
}

TEST(Metadata, CaptureTimeCountsFrom1980)
{
    struct Case
    {
        const char* text;
        int64_t seconds;
    };
    const Case cases[] = {
        {"1980:01:01 00:00:00", 0},        {"1980:03:01 00:00:00", 5184000},
        {"2055:01:01 00:00:00", -1},       {"1979:12:31 23:59:59", -1},
        {"2001:13:01 00:00:00", -1},       {"2001:02:29 00:00:00", -1},
        {"2001:02:03 24:00:00", -1},       {"2001:02:03 10:60:00", -1},
        {"2001:00:10 10:00:00", -1},       {"2054:12:31 23:59:59", 2366841599},
    };
    for (const Case& c : cases) EXPECT_EQ(CaptureTime(c.text), c.seconds) << c.text;

    FIBITMAP* none = FreeImage_Allocate(1, 1, 24);
    CExposure e;
    e.m_iCaptureTime = 5;
    e.LoadCaptureTime(none);
    EXPECT_EQ(e.m_iCaptureTime, -1);
    FreeImage_Unload(none);
}

TEST(Metadata, CaptureTimeAgreesWithTheCalendar)
{
    const QDateTime epoch(QDate(1980, 1, 1), QTime(0, 0), QTimeZone::utc());
    const int64_t span = epoch.secsTo(QDateTime(QDate(2055, 1, 1), QTime(0, 0), QTimeZone::utc()));
    std::mt19937_64 rng(1980);
    for (int i = 0; i < 300; ++i) {
        const QDateTime t = epoch.addSecs(int64_t(rng() % uint64_t(span)));
        const QByteArray text = t.toString("yyyy:MM:dd HH:mm:ss").toLatin1();
        ASSERT_EQ(CaptureTime(text), epoch.secsTo(t)) << text.constData();
    }
}

TEST(Metadata, GpsDecimalDegrees)
{
    CExposure e;
    EXPECT_EQ(e.GetGPSLatitudeDecimal(), "");
    e.SetGPSData("n", "w", "48:51:29.88", "2:17:40.20");
    EXPECT_EQ(e.m_strGPSLatitudeRef, "N");
    EXPECT_EQ(e.m_strGPSLongitudeRef, "W");
    EXPECT_EQ(e.GetGPSLatitudeDecimal(), "48.85829926");
    EXPECT_NEAR(e.GetGPSLongitudeDecimal().toDouble(), 2.2945, 1e-6);
    e.SetGPSData("", "", "", "");  // empty texts keep the values
    EXPECT_EQ(e.m_strGPSLatitude, "48:51:29.88");
}

TEST(Metadata, TaggedJpegFillsMembersAndEscapedTables)
{
    MP_UI_Init("", 4, 1920, 1080);
    const QString path = doctest::SaveBitmap(doctest::SolidBitmap(64, 48, 90, 90, 90), FIF_JPEG,
                                             doctest::TempDir("exif") + "/tagged.jpg");
    ASSERT_TRUE(doctest::Exiv2({"-M", "set Exif.Image.Make Brivex&Co", "-M", "set Exif.Image.Model <b>&",
                                "-M", "set Exif.Photo.ExposureTime 1/249", "-M", "set Exif.Photo.ISOSpeedRatings 400",
                                "-M", "set Exif.Image.DateTime 1980:03:01 00:00:00", "-M",
                                "set Exif.GPSInfo.GPSLatitudeRef N", "-M",
                                "set Exif.GPSInfo.GPSLatitude 48/1 51/1 2988/100"},
                               path));
    CExposure e;
    e.m_strFilePath = path;
    e.EnsureExifLoaded();
    EXPECT_TRUE(e.m_bExifLoaded);
    EXPECT_EQ(e.m_strMake, "Brivex&Co");
    EXPECT_EQ(e.m_strModel, "<b>&");
    EXPECT_EQ(e.m_iISO, 400);
    EXPECT_EQ(e.m_strDateTime, "1980:03:01 00:00:00");
    EXPECT_NEAR(e.m_fExposureTime, 1.0f / 249.0f, 1e-7);
    EXPECT_EQ(e.m_strGPSLatitudeRef, "N");
    EXPECT_EQ(e.GetGPSLatitudeDecimal(), "48.85829926");
    EXPECT_EQ(e.m_mapExifGroupTitle.value(FIMD_EXIF_MAIN), "Exif - main info");
    EXPECT_EQ(e.m_mapExifGroupTitle.value(FIMD_EXIF_GPS), "Exif GPS");
    const QString main = e.m_mapExifGroupHtml.value(FIMD_EXIF_MAIN);
    EXPECT_TRUE(main.startsWith("<table border=\"0\" cellspacing=\"0\" cellpadding=\"2\">"));
    EXPECT_TRUE(main.endsWith("</table>"));
    EXPECT_TRUE(main.contains("&lt;b&gt;&amp;"));
    EXPECT_FALSE(main.contains("<b>&"));
    EXPECT_TRUE(main.contains("Brivex&amp;Co"));
    EXPECT_TRUE(e.m_mapExifGroupHtml.value(FIMD_EXIF_EXIF).contains("1/250 sec"));

    FIBITMAP* dib = FreeImage_Load(FIF_JPEG, QFile::encodeName(path).constData(), 0);
    e.LoadCaptureTime(dib);
    FreeImage_Unload(dib);
    EXPECT_EQ(e.m_iCaptureTime, 5184000);

    // Read once per load of the file.
    e.m_strMake = "geändert";
    e.EnsureExifLoaded();
    EXPECT_EQ(e.m_strMake, "geändert");
}

TEST(Metadata, PngWithoutMetadata)
{
    const QString path = doctest::SaveBitmap(doctest::SolidBitmap(8, 8, 1, 1, 1), FIF_PNG,
                                             doctest::TempDir("plainpng") + "/plain.png");
    CExposure e;
    e.m_strFilePath = path;
    e.LoadExif();
    EXPECT_TRUE(e.m_bExifLoaded);
    EXPECT_TRUE(e.m_mapExifGroupHtml.isEmpty());
    EXPECT_GE(e.m_iXResolution, 72);
    EXPECT_EQ(e.m_iXResolution, e.m_iYResolution);

    CExposure missing;
    missing.m_strFilePath = doctest::TempDir("nofile") + "/fehlt.jpg";
    missing.LoadExif();
    EXPECT_TRUE(missing.m_bExifLoaded);
    EXPECT_EQ(missing.m_iXResolution, 0);
}

}  // namespace

}  // namespace metadata_test
