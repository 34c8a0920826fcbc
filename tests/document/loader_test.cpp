// Rescaling of loaded bitmaps and the image loader on real files.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QFile>
#include <QTest>

#include <algorithm>
#include <cstdlib>

#include "document/docservices.h"
#include "document/exposureseries.h"
#include "document/imageloader.h"
#include "engine/dispatch/mp_startup.h"
#include "engine/imaging/mp_imagefile.h"
#include "engine/mp_values.h"
#include "gui/foundation/gui_slider.h"
#include "gui/raw/hdrrawdevelopmentwindow.h"
#include "imageio/imagefiles.h"
#include "tests/document/doc_test_util.h"
#include "tests/common/mouse_test_util.h"
#include "tests/common/test_util.h"
#include "tests/document/dng_writer.h"

namespace loader_test {

namespace {

class Loading : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { MP_UI_Init("", 4, 1920, 1080); }
};

TEST_F(Loading, RescaleFollowsTheWorkingSize)
{
    struct Case
    {
        int w, h;
        double percent;
        float factor;
        int tw, th;
        int ow, oh;
    };
    const Case cases[] = {
        {20, 10, 100.0, -1.0f, -1, -1, 64, 32},         // smaller side raised to 32.25
        {4000, 3000, 100.0, -1.0f, -1, -1, 4000, 3000},  // unchanged
        {400, 300, 25.0, -1.0f, -1, -1, 200, 150},       // sqrt of the pixel share per side
        {400, 300, 100.0, 0.5f, -1, -1, 200, 150},       // size factor
        {400, 300, 100.0, -1.0f, 123, 77, 123, 77},      // forced target
    };
    HDRRAWDevelopmentWindow raw(nullptr);
    for (const Case& c : cases) {
        raw.m_pScaleSpinBox->setValue(c.percent);
        FIBITMAP* in = doctest::SolidBitmap(c.w, c.h, 10, 20, 30);
        FIBITMAP* out = CExposureSeries::RescaleBitmap(in, c.factor, c.tw, c.th);
        ASSERT_NE(out, nullptr);
        EXPECT_EQ(int(FreeImage_GetWidth(out)), c.ow) << c.w << "x" << c.h << " " << c.percent;
        EXPECT_EQ(int(FreeImage_GetHeight(out)), c.oh) << c.w << "x" << c.h << " " << c.percent;
        if (c.ow == c.w && c.oh == c.h) {
            EXPECT_EQ(out, in);
        }
        FreeImage_Unload(out);
    }
}

TEST_F(Loading, RescaleOfNullLogsNothing)
{
    MP_UI_SetLogOutput(1);
    testing::internal::CaptureStdout();
    FIBITMAP* out = CExposureSeries::RescaleBitmap(nullptr, -1.0f, -1, -1);
    const std::string printed = testing::internal::GetCapturedStdout();
    EXPECT_EQ(out, nullptr);
    EXPECT_EQ(printed, "");
}

TEST_F(Loading, RescaleKeepsMetadata)
{
    const QString path = doctest::SaveBitmap(doctest::SolidBitmap(200, 100, 1, 2, 3), FIF_JPEG,
                                             doctest::TempDir("rescalemeta") + "/m.jpg");
    ASSERT_TRUE(doctest::Exiv2({"-M", "set Exif.Image.Make Brivextest"}, path));
    FIBITMAP* in = FreeImage_Load(FIF_JPEG, QFile::encodeName(path).constData(), 0);
    HDRRAWDevelopmentWindow raw(nullptr);
    raw.m_pScaleSpinBox->setValue(25.0);
    FIBITMAP* out = CExposureSeries::RescaleBitmap(in, -1.0f, -1, -1);
    ASSERT_NE(out, in);
    EXPECT_EQ(FreeImage_GetWidth(out), 100u);
    FITAG* tag = nullptr;
    ASSERT_TRUE(FreeImage_GetMetadata(FIMD_EXIF_MAIN, out, "Make", &tag));
    EXPECT_STREQ(FreeImage_TagToString(FIMD_EXIF_MAIN, tag), "Brivextest");
    FreeImage_Unload(out);
}

TEST_F(Loading, EmptyLoaderReturnsAtOnce)
{
    doctest::ProgressCapture progress;
    CImageLoader loader;
    loader.Run();
    EXPECT_TRUE(loader.m_vecBitmaps.isEmpty());
    EXPECT_TRUE(loader.m_vecPreviewLuminance.isEmpty());
    EXPECT_EQ(progress.Texts(), QStringList{"Ladevorgang"});
}

TEST_F(Loading, FilesStartInWavesOfTheThreadLimit)
{
    const QString dir = doctest::TempDir("waves");
    CImageLoader loader;
    loader.m_iMaxThreads = 8;
    QStringList paths;
    for (int i = 0; i < 20; ++i) {
        paths << doctest::SaveBitmap(doctest::SolidBitmap(8 + i, 8, uint8_t(i * 10), 0, 0), FIF_PNG,
                                     dir + QString("/f%1.png").arg(i));
        loader.AddFile(paths.last(), true);
    }
    // How many loads had ended when each file was announced: a wave starts
    // only when the one before has ended, so the counts step at 8 and 16.
    // (Whether loads of one wave end before the next announcement is
    // up to the scheduler, so only the wave boundaries are exact.)
    doctest::ProgressCapture progress;
    QVector<int> finishedAtStart;
    progress.m_OnMessage = [&](const SMessage& m) {
        if (!m.m_strText.startsWith("Lade Bild: ")) return;
        int finished = 0;
        for (CLoadThread* t : loader.m_vecThreads) finished += t->isFinished() ? 1 : 0;
        finishedAtStart.append(finished);
    };
    loader.Run();

    ASSERT_EQ(finishedAtStart.size(), 20);
    for (int i = 0; i < 20; ++i) {
        SCOPED_TRACE(i);
        const int waveStart = (i / 8) * 8;
        EXPECT_GE(finishedAtStart[i], waveStart);
        EXPECT_LE(finishedAtStart[i], i);
    }
    EXPECT_EQ(finishedAtStart[8], 8);
    EXPECT_EQ(finishedAtStart[16], 16);

    ASSERT_EQ(loader.m_vecBitmaps.size(), 20);
    for (int i = 0; i < 20; ++i) {
        ASSERT_NE(loader.m_vecBitmaps[i], nullptr);
        EXPECT_EQ(int(FreeImage_GetWidth(loader.m_vecBitmaps[i])), 8 + i);  // order of AddFile
        EXPECT_FLOAT_EQ(loader.m_vecPreviewLuminance[i], -1.0f);
        FreeImage_Unload(loader.m_vecBitmaps[i]);
    }
    EXPECT_TRUE(loader.m_vecThreads.isEmpty());
}

TEST_F(Loading, TestModeReportsReadabilityWithoutBitmaps)
{
    const QString dir = doctest::TempDir("testmode");
    const QString good = doctest::SaveBitmap(doctest::SolidBitmap(4, 4, 1, 2, 3), FIF_PNG, dir + "/gut.png");
    const QString bad = dir + "/kaputt.txt";
    const QString fakeJpeg = dir + "/falsch.jpg";
    for (const QString& path : {bad, fakeJpeg}) {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("kein Bild, nur Text");
    }
    CImageLoader loader;
    loader.AddFile(good, false);
    loader.AddFile(bad, false);
    loader.AddFile(bad, true);
    loader.AddFile(fakeJpeg, true);
    doctest::ProgressCapture progress;
    loader.Run();
    ASSERT_EQ(loader.m_vecBitmaps.size(), 4);
    EXPECT_EQ(loader.m_vecBitmaps[0], nullptr);
    EXPECT_EQ(loader.m_vecReadable, (QVector<bool>{true, false, false, false}));
    EXPECT_EQ(loader.m_vecBitmaps[2], nullptr);
    // Known by its name only: the load fails, in the decoder's words.
    EXPECT_EQ(loader.m_vecBitmaps[3], nullptr);
    const QStringList texts = progress.Texts();
    EXPECT_TRUE(texts.contains("Prüfe Datei: gut.png"));
    EXPECT_EQ(texts.count("kaputt.txt: Datei ist kein Bild"), 2);
    const QStringList fake = texts.filter("falsch.jpg");
    ASSERT_EQ(fake.size(), 2) << fake.join('\n').toStdString();
    EXPECT_EQ(fake[0], "Lade Bild: falsch.jpg");
    EXPECT_TRUE(fake[1].startsWith("falsch.jpg: Datei kann nicht gelesen werden (JPEG: ")) << fake[1].toStdString();
    EXPECT_EQ(loader.m_listProblems, QStringList{fake[1]});
    bool errorType = false;
    for (const SMessage& m : progress.Messages())
        if (m.m_strText.endsWith("Datei ist kein Bild")) errorType = m.m_uiType == 2 && m.m_uiStepID == 1;
    EXPECT_TRUE(errorType);
}

// A file its decoder refuses without a word is a problem of the loader
// all the same, with the cause its header shows: the main window's box
// lists it, not only the series' "not loaded".
TEST_F(Loading, ASilentlyRefusedFileIsAProblemThatNamesItsCause)
{
    const QString dir = doctest::TempDir("silent");
    QFile fixture(QString::fromStdString(testutil::SourceDir()) + "/tests/engine/imaging/data/causes/pal.iff");
    ASSERT_TRUE(fixture.open(QIODevice::ReadOnly));
    QByteArray bytes = fixture.readAll();
    ASSERT_EQ(bytes.mid(12, 4), QByteArray("BMHD"));
    bytes.replace(12, 4, "BMHd");
    const QString path = dir + "/palette.iff";
    {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    CImageLoader loader;
    loader.AddFile(path, true);
    loader.Run();
    ASSERT_EQ(loader.m_vecBitmaps.size(), 1);
    EXPECT_EQ(loader.m_vecBitmaps[0], nullptr);
    EXPECT_EQ(loader.m_listProblems,
              QStringList{"palette.iff: Datei kann nicht gelesen werden (IFF: the file has no bitmap header)"});
}

TEST_F(Loading, JpegComesBackUprightAndOddNamesLoad)
{
    const QString dir = doctest::TempDir("orient");
    const QString turned = doctest::SaveBitmap(doctest::SolidBitmap(40, 20, 200, 0, 0), FIF_JPEG, dir + "/turned.jpg");
    ASSERT_TRUE(doctest::Exiv2({"-M", "set Exif.Image.Orientation 6"}, turned));
    const QString odd = doctest::SaveBitmap(doctest::SolidBitmap(30, 10, 0, 200, 0), FIF_PNG,
                                            dir + QString::fromUtf8("/Bär am Fluss.png"));
    ASSERT_FALSE(odd.isEmpty());
    CImageLoader loader;
    loader.AddFile(turned, true);
    loader.AddFile(odd, true);
    loader.Run();
    ASSERT_EQ(loader.m_vecBitmaps.size(), 2);
    ASSERT_NE(loader.m_vecBitmaps[0], nullptr);
    EXPECT_EQ(FreeImage_GetWidth(loader.m_vecBitmaps[0]), 20u);
    EXPECT_EQ(FreeImage_GetHeight(loader.m_vecBitmaps[0]), 40u);
    ASSERT_NE(loader.m_vecBitmaps[1], nullptr);
    EXPECT_EQ(FreeImage_GetWidth(loader.m_vecBitmaps[1]), 30u);
    for (FIBITMAP* b : loader.m_vecBitmaps) FreeImage_Unload(b);
}

// The loader decides from the declared size before decoding: a sliver whose
// working picture the series would refuse as too small (raised to 32 pixels
// across and lowered to the working limit it is 13 or 18 pixels across), and
// a picture whose road needs more than the budget at the import options'
// scale. A DDS header tells the loader no size: the same checks follow its
// decode.
TEST_F(Loading, SliversAndRoadsBeyondTheBudgetAreRefusedBeforeDecoding)
{
    const char* const kThin = "Die geladene Bilddatei hat eine zu geringe Auflösung.";
    const char* const kLarge = "Bild ist zu groß für den Arbeitsspeicher dieses Rechners";
    constexpr uint64_t kMB = uint64_t(1) << 20;
    struct Case
    {
        const char* name;
        uint32_t w, h, rows;
        double percent;
        uint64_t machine;
        const char* says;  // null: loaded
    };
    const Case cases[] = {
        {"stehend.bmp", 1, 4000000, 10, 100.0, 65536 * kMB, kThin},
        {"liegend.bmp", 4000000, 1, 1, 100.0, 65536 * kMB, kThin},
        {"schmal.bmp", 1, 600000, 10, 100.0, 65536 * kMB, nullptr},  // 32 pixels across once raised
        {"stehend.dds", 1, 1000000, 0, 100.0, 65536 * kMB, kThin},
        // 0.84 GB for the decoded bitmap and the working buffers, 1.12 GB with the writer's copy
        {"breit.bmp", 1000000, 40, 40, 100.0, 2048 * kMB, kLarge},
        {"klein.bmp", 2000, 1000, 10, 100.0, 600 * kMB, nullptr},
        {"klein.bmp", 2000, 1000, 10, 900.0, 600 * kMB, kLarge},  // nine times the pixels
    };
    HDRRAWDevelopmentWindow raw(nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.name) + " at " + std::to_string(c.percent));
        const QString path = doctest::TempDir("road") + "/" + c.name;
        if (QString(c.name).endsWith(".dds")) {
            // The mark, the 124-byte header (size, width, height, pitch, a
            // 32-bit BGRA pixel format, texture caps) and the pixels.
            QByteArray dds("DDS ", 4);
            auto le = [&dds](uint32_t v) { dds.append(reinterpret_cast<const char*>(&v), 4); };
            for (uint32_t v : {124u, 0x100Fu, c.h, c.w, c.w * 4, 0u, 0u}) le(v);
            dds.append(QByteArray(44, 0));
            for (uint32_t v : {32u, 0x41u, 0u, 32u, 0x00FF0000u, 0x0000FF00u, 0x000000FFu, 0xFF000000u, 0x1000u})
                le(v);
            dds.append(QByteArray(16, 0));
            dds.append(QByteArray(int(c.w * c.h * 4), char(0x60)));
            QFile f(path);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            ASSERT_EQ(f.write(dds), 128 + int64_t(c.w) * c.h * 4);
        } else {
            ASSERT_TRUE(testutil::WriteRle8Bmp(QFile::encodeName(path).toStdString(), c.w, c.h, c.rows));
        }
        raw.m_pScaleSpinBox->setValue(c.percent);
        MP_ImageLoadSetMemory(c.machine);
        CImageLoader loader;
        loader.AddFile(path, true);
        loader.Run();
        MP_ImageLoadSetMemory(0);
        ASSERT_EQ(loader.m_vecBitmaps.size(), 1);
        if (!c.says) {
            ASSERT_NE(loader.m_vecBitmaps[0], nullptr);
            EXPECT_EQ(FreeImage_GetWidth(loader.m_vecBitmaps[0]), c.w);
            EXPECT_TRUE(loader.m_listProblems.isEmpty()) << loader.m_listProblems.join('\n').toStdString();
            FreeImage_Unload(loader.m_vecBitmaps[0]);
            continue;
        }
        EXPECT_EQ(loader.m_vecBitmaps[0], nullptr);
        EXPECT_EQ(loader.m_listProblems, QStringList{QString(c.name) + ": " + QString::fromUtf8(c.says)});
    }
    raw.m_pScaleSpinBox->setValue(100.0);
}

}  // namespace

namespace {

TEST_F(Loading, CameraPreviewLuminanceOnlyWhileTheBoxIsOn)
{
    const QString dng = doctest::TempDir("dng") + "/kamera.dng";
    ASSERT_TRUE(doctest::WriteDng(dng, 200, 3000));
    const QString png = doctest::SaveBitmap(doctest::SolidBitmap(8, 8, 1, 2, 3), FIF_PNG, doctest::TempDir("dngpng") + "/p.png");
    HDRRAWDevelopmentWindow raw(nullptr);
    raw.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&raw, testutil::kPatienceMs));
    for (bool on : {true, false}) {
        if (raw.m_pRAWjpgprvlumCheckBox->isChecked() != on)
            testutil::ClickAsUser(raw.m_pRAWjpgprvlumCheckBox);
        ASSERT_EQ(raw.m_pRAWjpgprvlumCheckBox->isChecked(), on);
        CImageLoader loader;
        loader.AddFile(dng, true);
        loader.AddFile(png, true);
        loader.Run();
        ASSERT_EQ(loader.m_vecBitmaps.size(), 2);
        ASSERT_NE(loader.m_vecBitmaps[0], nullptr);
        EXPECT_EQ(FreeImage_GetWidth(loader.m_vecBitmaps[0]), 32u);  // the raw image, not the preview
        if (on)
            EXPECT_NEAR(loader.m_vecPreviewLuminance[0], 200.0f / 255.0f, 0.02f);
        else
            EXPECT_FLOAT_EQ(loader.m_vecPreviewLuminance[0], -1.0f);
        EXPECT_FLOAT_EQ(loader.m_vecPreviewLuminance[1], -1.0f);
        for (FIBITMAP* b : loader.m_vecBitmaps) FreeImage_Unload(b);
    }
}

// The camera raw decoder takes a plain TIFF with a maker's name (16-bit
// grey from a thermal camera) for raw data, and FreeImage asks it about
// every TIFF: such a file is a TIFF and loads as its samples, unless its
// name has a raw ending. A DNG stays raw whatever its name.
TEST_F(Loading, APlainTiffWithAMakersNameIsATiffAndRawDataStaysRaw)
{
    const QString dir = doctest::TempDir("plain_or_raw");
    const std::string data = testutil::SourceDir() + "/tests/engine/imaging/data/tiff/";
    const QString thermal = QString::fromStdString(data + "thermal.tif");
    ASSERT_TRUE(QFile::copy(thermal, dir + "/thermal.tif"));
    ASSERT_TRUE(QFile::copy(thermal, dir + "/thermal_no_ending"));
    ASSERT_TRUE(QFile::copy(thermal, dir + "/thermal.nef"));
    ASSERT_TRUE(doctest::WriteDng(dir + "/camera.dng", 200, 3000));
    ASSERT_TRUE(doctest::WriteDng(dir + "/camera.tif", 200, 3000));
    const struct
    {
        const char* name;
        FREE_IMAGE_FORMAT fif;
    } cases[] = {{"thermal.tif", FIF_TIFF},
                 {"thermal_no_ending", FIF_TIFF},
                 {"thermal.nef", FIF_RAW},
                 {"camera.dng", FIF_RAW},
                 {"camera.tif", FIF_RAW}};
    for (const auto& c : cases) EXPECT_EQ(ImageIO::FiGetFileTypeU(dir + "/" + c.name, 0), c.fif) << c.name;

    FIBITMAP* png = FreeImage_Load(FIF_PNG, (data + "thermal.png").c_str(), 0);
    ASSERT_NE(png, nullptr);
    CImageLoader loader;
    loader.AddFile(dir + "/thermal.tif", true);
    loader.AddFile(dir + "/camera.tif", true);
    loader.Run();
    ASSERT_EQ(loader.m_vecBitmaps.size(), 2);
    FIBITMAP* grey = loader.m_vecBitmaps[0];
    ASSERT_NE(grey, nullptr);
    ASSERT_EQ(FreeImage_GetImageType(grey), FIT_UINT16);
    ASSERT_EQ(FreeImage_GetImageType(png), FIT_UINT16);
    int largest = 0;
    for (unsigned y = 0; y < FreeImage_GetHeight(png); ++y) {
        const auto* a = reinterpret_cast<const uint16_t*>(FreeImage_GetScanLine(grey, int(y)));
        const auto* b = reinterpret_cast<const uint16_t*>(FreeImage_GetScanLine(png, int(y)));
        for (unsigned x = 0; x < FreeImage_GetWidth(png); ++x)
            largest = std::max(largest, std::abs(int(a[x]) - int(b[x])));
    }
    EXPECT_EQ(largest, 0);
    // The DNG's raw image, not its preview.
    ASSERT_NE(loader.m_vecBitmaps[1], nullptr);
    EXPECT_EQ(FreeImage_GetWidth(loader.m_vecBitmaps[1]), 32u);
    for (FIBITMAP* b : loader.m_vecBitmaps) FreeImage_Unload(b);
    FreeImage_Unload(png);
}

}  // namespace

}  // namespace loader_test
