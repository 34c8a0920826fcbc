// Metadata of exposures: files tagged with the exiv2 tool, and the text
// rules for exposure time, capture time and GPS position.
#include <gtest/gtest.h>

#include <QDateTime>
#include <QFile>
#include <QTimeZone>

#include <random>

#include "document/exposure.h"
#include "engine/dispatch/mp_startup.h"
#include "imageio/imagefiles.h"
#include "imageio/metatext.h"
#include "tests/common/test_util.h"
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

// The panel's text of every tag of a camera file with sound values is the
// one FreeImage's own conversion gives (for such values it is safe): the
// conversion of our own changes nothing a user sees of a good file.
TEST(Metadata, TextOfSoundTagsIsFreeImagesText)
{
    const QString path = doctest::SaveBitmap(doctest::SolidBitmap(32, 24, 90, 120, 150), FIF_JPEG,
                                             doctest::TempDir("soundtags") + "/camera.jpg");
    QStringList set;
    for (const char* tag :
         {"Exif.Image.Make Brivex", "Exif.Image.Model Kamera 1", "Exif.Image.Orientation 6",
          "Exif.Image.XResolution 300/1", "Exif.Image.YResolution 240/1", "Exif.Image.ResolutionUnit 2",
          "Exif.Image.YCbCrPositioning 1", "Exif.Image.Software Brivex 1.0", "Exif.Image.DateTime 2024:05:06 07:08:09",
          "Exif.Image.ReferenceBlackWhite 0/1 255/1 128/1 255/1 128/1 255/1", "Exif.Photo.ExposureTime 1/250",
          "Exif.Photo.FNumber 28/10", "Exif.Photo.ExposureProgram 2", "Exif.Photo.ISOSpeedRatings 40",
          "Exif.Photo.ShutterSpeedValue 8/1", "Exif.Photo.ApertureValue 3/1", "Exif.Photo.BrightnessValue 5/2",
          "Exif.Photo.ExposureBiasValue -2/3", "Exif.Photo.MaxApertureValue 2/1", "Exif.Photo.SubjectDistance 5/2",
          "Exif.Photo.MeteringMode 5", "Exif.Photo.LightSource 1", "Exif.Photo.Flash 25",
          "Exif.Photo.FocalLength 50/1", "Exif.Photo.ColorSpace 1", "Exif.Photo.FocalPlaneXResolution 4000/3",
          "Exif.Photo.FocalPlaneResolutionUnit 3", "Exif.Photo.SensingMethod 2", "Exif.Photo.FileSource 3",
          "Exif.Photo.SceneType 1", "Exif.Photo.CustomRendered 1", "Exif.Photo.ExposureMode 2",
          "Exif.Photo.WhiteBalance 1", "Exif.Photo.FocalLengthIn35mmFilm 75", "Exif.Photo.SceneCaptureType 3",
          "Exif.Photo.GainControl 2", "Exif.Photo.Contrast 1", "Exif.Photo.Saturation 2", "Exif.Photo.Sharpness 9",
          "Exif.Photo.SubjectDistanceRange 3", "Exif.Photo.UserComment charset=Ascii Hallo Welt",
          "Exif.Photo.CompressedBitsPerPixel 4/1", "Exif.Photo.DateTimeOriginal 2024:05:06 07:08:09",
          "Exif.Photo.ComponentsConfiguration 1 2 3 0", "Exif.GPSInfo.GPSVersionID 2 2 0 0",
          "Exif.GPSInfo.GPSLatitudeRef N", "Exif.GPSInfo.GPSLatitude 48/1 51/1 2988/100",
          "Exif.GPSInfo.GPSLongitudeRef E", "Exif.GPSInfo.GPSLongitude 2/1 17/1 4020/100",
          "Exif.GPSInfo.GPSAltitude 35/1", "Exif.GPSInfo.GPSTimeStamp 7/1 8/1 9/1",
          "Exif.Iop.InteroperabilityIndex R98", "Iptc.Application2.Caption Eine Bildunterschrift",
          "Iptc.Application2.Keywords Brivex", "Xmp.dc.title Titel"})
        set << "-M" << QStringLiteral("set ") + tag;
    ASSERT_TRUE(doctest::Exiv2(set, path));
    MP_LoadReport report;
    FIBITMAP* dib = ImageIO::FiLoadU(FIF_JPEG, path, FIF_LOAD_NOPIXELS, &report);
    ASSERT_NE(dib, nullptr);
    int compared = 0;
    for (int model = FIMD_COMMENTS; model <= FIMD_EXIF_RAW; ++model) {
        const auto m = FREE_IMAGE_MDMODEL(model);
        if (m == FIMD_XMP || m == FIMD_EXIF_RAW || FreeImage_GetMetadataCount(m, dib) == 0) continue;
        FITAG* tag = nullptr;
        FIMETADATA* handle = FreeImage_FindFirstMetadata(m, dib, &tag);
        do {
            std::string ours;
            EXPECT_TRUE(ImageIO::MetaTagText(m, tag, ours)) << FreeImage_GetTagKey(tag);
            const char* theirs = FreeImage_TagToString(m, tag);
            EXPECT_EQ(ours, theirs ? theirs : "") << model << " " << FreeImage_GetTagKey(tag);
            ++compared;
        } while (FreeImage_FindNextMetadata(handle, &tag));
        FreeImage_FindCloseMetadata(handle);
    }
    EXPECT_GE(compared, 50);
    FreeImage_Unload(dib);
}

// The report's three JPEGs (data/metadata: rationals and counts at the
// ends of their ranges, GPS too; a first directory cut short with its
// resolution tags past the segment; resolution tags of the wrong type and
// count) fill the panel without a fault: the camera's name and the values
// that can be read are there, the others are left out or shown raw.
TEST(Metadata, HostileExifFillsThePanel)
{
    MP_UI_Init("", 4, 1920, 1080);
    const QString data = QString::fromStdString(testutil::SourceDir()) + "/tests/engine/imaging/data/metadata/";
    struct SCase
    {
        const char* name;
        int resolution;
        const char* exposureTime;
    };
    const SCase cases[] = {{"exif_extreme_rationals.jpg", 72, "1 sec"},
                           {"exif_cut_directory.jpg", 72, ""},
                           {"exif_broken_resolution.jpg", 300, ""}};
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.name);
        CExposure e;
        e.m_strFilePath = data + c.name;
        e.LoadExif();
        EXPECT_TRUE(e.m_bExifLoaded);
        EXPECT_EQ(e.m_strMake, "Brivextest");
        EXPECT_EQ(e.m_iXResolution, c.resolution);
        EXPECT_EQ(e.m_strExposureTime, c.exposureTime);
        EXPECT_TRUE(e.m_mapExifGroupHtml.value(FIMD_EXIF_MAIN).contains("Brivextest"));
    }
    // The extremes as text: the bias of INT_MIN / INT_MAX; a GPS position
    // of 0xFFFFFFFF degrees, minutes and seconds, beyond the numbers of a
    // position, raw.
    CExposure e;
    e.m_strFilePath = data + "exif_extreme_rationals.jpg";
    e.LoadExif();
    EXPECT_TRUE(e.m_mapExifGroupHtml.value(FIMD_EXIF_EXIF).contains("-2147483648/2147483647"));
    EXPECT_EQ(e.m_strGPSLatitudeRef, "N");
    EXPECT_EQ(e.m_strGPSLatitude, "4294967295/1 4294967295/1 4294967295/1");
}

}  // namespace

}  // namespace metadata_test
