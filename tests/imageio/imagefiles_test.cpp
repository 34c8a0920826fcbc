// Image file wrappers and the simple writers, read back through FreeImage.
#include <gtest/gtest.h>

#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QTextEdit>
#include <QTransform>
#include <atomic>
#include <cstring>
#include <thread>
#include <vector>

#include "engine/dispatch/mp_startup.h"
#include "imageio/imagefiles.h"
#include "gui/foundation/progressthread.h"
#include "tests/common/test_util.h"

namespace imagefiles_test {

namespace {

const char* kPhoto = "/usr/share/matplotlib/mpl-data/sample_data/grace_hopper.jpg";

bool g_autoRotate = true;
bool AutoRotate() { return g_autoRotate; }

class ImageFiles : public ::testing::Test
{
protected:
    void SetUp() override
    {
        MP_UI_Init("", 2, 1920, 1080);
        m_strDir = QString::fromStdString(testutil::MakeTempDir("imagefiles"));
        g_autoRotate = true;
        ImageIO::SetAutoRotateQuery(&AutoRotate);
    }
    void TearDown() override
    {
        ImageIO::SetAutoRotateQuery(nullptr);
        MP_UI_Exit();
    }
    QString m_strDir;
};

struct Loaded {
    FIBITMAP* dib = nullptr;
    explicit Loaded(FIBITMAP* d) : dib(d) {}
    ~Loaded()
    {
        if (dib) FreeImage_Unload(dib);
    }
};

// Top-down pixel (x, y) of a 32-bit or RGBA16 bitmap as 16-bit R, G, B, A.
std::array<int, 4> PixelAt(FIBITMAP* dib, int x, int y)
{
    const int h = int(FreeImage_GetHeight(dib));
    BYTE* line = FreeImage_GetScanLine(dib, h - 1 - y);
    if (FreeImage_GetImageType(dib) == FIT_RGBA16) {
        const FIRGBA16* p = reinterpret_cast<FIRGBA16*>(line) + x;
        return {p->red, p->green, p->blue, p->alpha};
    }
    const int bpp = int(FreeImage_GetBPP(dib)) / 8;
    const BYTE* p = line + x * bpp;
    return {p[FI_RGBA_RED], p[FI_RGBA_GREEN], p[FI_RGBA_BLUE], bpp == 4 ? p[FI_RGBA_ALPHA] : 255};
}

TEST_F(ImageFiles, TiffDepthByEndingAlphaAndOrientation)
{
    const int w = 5, h = 3;
    std::vector<uint16_t> rgb = testutil::MakeRGB48(w, h, 7);
    std::vector<uint16_t> alphaU(w * h, 30000);
    std::vector<int16_t> alphaS(w * h, 0);
    alphaU[0] = 65000, alphaS[0] = 1000;  // top-left: clamps to 65535
    alphaU[1] = 100, alphaS[1] = -500;    // clamps to 0
    alphaU[w * h - 1] = 1000, alphaS[w * h - 1] = 2000;

    struct Case {
        const char* name;
        bool withAlpha;
        bool sixteen;
    } cases[] = {
        {"a.tif", true, false},
        {"b.TIFF", true, true},
        {"c.Tif", false, false},
        {"d.tiff", false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = m_strDir + "/" + c.name;
        ASSERT_TRUE(ImageIO::SaveTiff(path, rgb.data(), alphaU.data(), alphaS.data(), w, h, c.withAlpha));
        EXPECT_EQ(ImageIO::FiGetFileTypeU(path, 0), FIF_TIFF);
        Loaded l(ImageIO::FiLoadU(FIF_TIFF, path, 0));
        ASSERT_NE(l.dib, nullptr);
        ASSERT_EQ(FreeImage_GetWidth(l.dib), unsigned(w));
        ASSERT_EQ(FreeImage_GetHeight(l.dib), unsigned(h));
        EXPECT_EQ(FreeImage_GetImageType(l.dib), c.sixteen ? FIT_RGBA16 : FIT_BITMAP);
        if (!c.sixteen) {
            EXPECT_EQ(FreeImage_GetBPP(l.dib), 32u);
        }
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                const size_t i = size_t(y) * w + x;
                const int a = c.withAlpha ? std::clamp(int(alphaU[i]) + alphaS[i], 0, 65535) : 65535;
                const std::array<int, 4> px = PixelAt(l.dib, x, y);
                const int shift = c.sixteen ? 0 : 8;
                EXPECT_EQ(px[0], rgb[i * 3] >> shift);
                EXPECT_EQ(px[1], rgb[i * 3 + 1] >> shift);
                EXPECT_EQ(px[2], rgb[i * 3 + 2] >> shift);
                EXPECT_EQ(px[3], a >> shift);
            }
        if (c.withAlpha) {
            EXPECT_EQ(PixelAt(l.dib, 0, 0)[3], c.sixteen ? 65535 : 255);
            EXPECT_EQ(PixelAt(l.dib, 1, 0)[3], 0);
        }
    }
}

TEST_F(ImageFiles, TiffErrorsGoToTheProgressLog)
{
    std::vector<uint16_t> rgb = testutil::MakeRGB48(4, 4);
    HDRProgressThread guard(1, 60000);
    DeclareProgressStep(ePS_SAVE_IMAGE, false);
    struct Case { const char* name; QString path; } cases[] = {
        {"ending it cannot write", m_strDir + "/bild.png"},
        {"folder missing", m_strDir + "/fehlt/bild.tif"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_FALSE(ImageIO::SaveTiff(c.path, rgb.data(), nullptr, nullptr, 4, 4, false));
        EXPECT_FALSE(QFile::exists(c.path));
        QCoreApplication::processEvents();
        EXPECT_TRUE(guard.m_pWindow->m_pLog->toPlainText().contains("Dateifehler: " + c.path +
                                                                    " konnte nicht erstellt werden"));
    }
    // The prompt at the end is not part of this test.
    guard.m_pWindow->m_uiHighestType = 0;
    QMutexLocker lock(&guard.m_Mutex);
    guard.m_uiHighestType = 0;
}

TEST_F(ImageFiles, JpegOnlyForJpgEnding)
{
    const int w = 40, h = 24;
    std::vector<uint16_t> rgb(size_t(w) * h * 3, 0);
    for (int x = 0; x < w; ++x)  // top row white, the rest black
        for (int k = 0; k < 3; ++k) rgb[x * 3 + k] = 65535;
    struct Case { const char* name; bool written; } cases[] = {
        {"A.JPG", true}, {"b.jpg", true}, {"c.jpeg", false}, {"d.png", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = m_strDir + "/" + c.name;
        EXPECT_EQ(ImageIO::SaveJpeg(path, rgb.data(), 90, w, h), c.written);
        EXPECT_EQ(QFile::exists(path), c.written);
        if (!c.written) continue;
        Loaded l(ImageIO::FiLoadU(FIF_JPEG, path, 0));
        ASSERT_NE(l.dib, nullptr);
        EXPECT_EQ(FreeImage_GetWidth(l.dib), unsigned(w));
        EXPECT_GT(PixelAt(l.dib, w / 2, 0)[0], 200);
        EXPECT_LT(PixelAt(l.dib, w / 2, h - 1)[0], 50);
    }
}

// The series loader reads its files in several threads, and a file whose
// contents say nothing is known by its ending: each thread must get its own.
TEST_F(ImageFiles, EndingsAreKnownFromManyThreadsAtOnce)
{
    const std::vector<std::pair<QString, FREE_IMAGE_FORMAT>> names = {
        {"a.png", FIF_PNG},    {"b.tiff", FIF_TIFF}, {"c.jpeg", FIF_JPEG}, {"d.exr", FIF_EXR},
        {"e.cr2", FIF_RAW},    {"f.psd", FIF_PSD},   {"g.tga", FIF_TARGA}, {"h.webp", FIF_WEBP},
        {"i.unknown", FIF_UNKNOWN}};
    std::atomic<int> wrong{0};
    std::vector<std::thread> threads;
    for (int t = 0; t < 8; ++t)
        threads.emplace_back([&names, &wrong, t] {
            for (int i = 0; i < 3000; ++i) {
                const auto& [name, fif] = names[size_t(t + i) % names.size()];
                if (ImageIO::FiGetFIFFromFilenameU("/photos/" + name) != fif) ++wrong;
            }
        });
    for (std::thread& t : threads) t.join();
    EXPECT_EQ(wrong.load(), 0);
}

TEST_F(ImageFiles, PathsWithUmlautAndBlank)
{
    const QString dir = m_strDir + "/Bilder ä ß";
    ASSERT_TRUE(QDir().mkpath(dir));
    const QString photo = dir + "/Grace Hopper ä.jpg";
    ASSERT_TRUE(QFile::copy(kPhoto, photo));

    EXPECT_EQ(ImageIO::FiGetFileTypeU(photo, 0), FIF_JPEG);
    EXPECT_EQ(ImageIO::FiGetFIFFromFilenameU(dir + "/Kopie ä.tiff"), FIF_TIFF);
    Loaded l(ImageIO::FiLoadU(FIF_JPEG, photo, JPEG_ACCURATE));
    ASSERT_NE(l.dib, nullptr);
    const unsigned w = FreeImage_GetWidth(l.dib), h = FreeImage_GetHeight(l.dib);
    EXPECT_GT(w, 100u);
    const QString copy = dir + "/Kopie ä.png";
    EXPECT_NE(ImageIO::FiSaveU(FIF_PNG, l.dib, copy, 0), 0);
    Loaded back(ImageIO::FiLoadU(ImageIO::FiGetFileTypeU(copy, 0), copy, 0));
    ASSERT_NE(back.dib, nullptr);
    EXPECT_EQ(FreeImage_GetWidth(back.dib), w);
    EXPECT_EQ(FreeImage_GetHeight(back.dib), h);
    EXPECT_EQ(std::memcmp(FreeImage_GetScanLine(back.dib, 7), FreeImage_GetScanLine(l.dib, 7), w * 3), 0);
}

// ---------------------------------------------------------------- EXIF orientation

// Upright picture: four coloured quadrants, wider than high.
QImage Upright()
{
    QImage img(48, 32, QImage::Format_RGB32);
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 48; ++x) {
            const bool left = x < 24, top = y < 16;
            img.setPixel(x, y, left ? (top ? qRgb(255, 0, 0) : qRgb(0, 0, 255)) : (top ? qRgb(0, 255, 0) : qRgb(255, 255, 255)));
        }
    return img;
}

// A JPEG whose stored pixels need `orientation` to be shown as Upright().
QByteArray JpegWithOrientation(int orientation)
{
    QImage stored = Upright();
    if (orientation == 2 || orientation == 5 || orientation == 7) stored = stored.mirrored(true, false);
    if (orientation == 3) stored = stored.transformed(QTransform().rotate(180));
    if (orientation == 4) stored = stored.mirrored(false, true);
    // 5 and 7 store the mirrored picture as 6 and 8 store the picture.
    if (orientation == 6 || orientation == 5) stored = stored.transformed(QTransform().rotate(-90));
    if (orientation == 8 || orientation == 7) stored = stored.transformed(QTransform().rotate(90));
    QByteArray jpeg;
    QBuffer buf(&jpeg);
    buf.open(QIODevice::WriteOnly);
    stored.save(&buf, "JPG", 95);

    // APP1 "Exif": little-endian TIFF header and one IFD entry 0x0112.
    QByteArray exif("Exif\0\0", 6);
    const unsigned char tiff[] = {'I', 'I', 0x2A, 0, 8, 0, 0, 0,  // header, IFD at 8
                                  1, 0,                             // one entry
                                  0x12, 0x01, 3, 0, 1, 0, 0, 0,     // Orientation, SHORT, count 1
                                  (unsigned char)orientation, 0, 0, 0,
                                  0, 0, 0, 0};                      // no next IFD
    exif.append(reinterpret_cast<const char*>(tiff), sizeof(tiff));
    QByteArray app1("\xFF\xE1", 2);
    const int len = int(exif.size()) + 2;
    app1.append(char(len >> 8)).append(char(len & 0xFF)).append(exif);
    return jpeg.left(2) + app1 + jpeg.mid(2);
}

int OrientationTag(FIBITMAP* dib)
{
    FITAG* tag = nullptr;
    if (!FreeImage_GetMetadata(FIMD_EXIF_MAIN, dib, "Orientation", &tag) || !tag) return 0;
    return *static_cast<const WORD*>(FreeImage_GetTagValue(tag));
}

// Whether the bitmap shows Upright() (JPEG tolerance).
bool IsUpright(FIBITMAP* dib, QString* why)
{
    if (FreeImage_GetWidth(dib) != 48 || FreeImage_GetHeight(dib) != 32) {
        *why = QString("size %1 x %2").arg(FreeImage_GetWidth(dib)).arg(FreeImage_GetHeight(dib));
        return false;
    }
    const QImage ref = Upright();
    for (QPoint p : {QPoint(12, 8), QPoint(36, 8), QPoint(12, 24), QPoint(36, 24)}) {
        const std::array<int, 4> px = PixelAt(dib, p.x(), p.y());
        const QRgb r = ref.pixel(p);
        if (std::abs(px[0] - qRed(r)) > 60 || std::abs(px[1] - qGreen(r)) > 60 || std::abs(px[2] - qBlue(r)) > 60) {
            *why = QString("colour at %1,%2: %3 %4 %5").arg(p.x()).arg(p.y()).arg(px[0]).arg(px[1]).arg(px[2]);
            return false;
        }
    }
    return true;
}

TEST_F(ImageFiles, ExifOrientationTurnsUprightOnce)
{
    for (int orientation = 1; orientation <= 8; ++orientation) {
        const QString path = m_strDir + QString("/orient%1.jpg").arg(orientation);
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(JpegWithOrientation(orientation));
        f.close();
        for (int flags : {0, int(JPEG_EXIFROTATE)}) {
            SCOPED_TRACE(QString("orientation %1, flags %2").arg(orientation).arg(flags).toStdString());
            FIBITMAP* loaded = ImageIO::FiLoadU(FIF_JPEG, path, flags);
            ASSERT_NE(loaded, nullptr);
            if (flags == 0) {
                EXPECT_EQ(OrientationTag(loaded), orientation);
            }
            Loaded l(ImageIO::ApplyExifOrientation(loaded));
            QString why;
            EXPECT_TRUE(IsUpright(l.dib, &why)) << why.toStdString();
            EXPECT_EQ(OrientationTag(l.dib), 1);
            // A second pass leaves it alone.
            FIBITMAP* again = ImageIO::ApplyExifOrientation(l.dib);
            EXPECT_EQ(again, l.dib);
        }
    }
}

TEST_F(ImageFiles, ExifOrientationLeftAlone)
{
    struct Case { const char* name; int orientation; bool hook; } cases[] = {
        {"switch off", 6, false},
        {"switch off, mirrored", 2, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        g_autoRotate = c.hook;
        const QString path = m_strDir + QString("/left%1.jpg").arg(c.orientation);
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(JpegWithOrientation(c.orientation));
        f.close();
        FIBITMAP* loaded = ImageIO::FiLoadU(FIF_JPEG, path, 0);
        ASSERT_NE(loaded, nullptr);
        const unsigned w = FreeImage_GetWidth(loaded);
        Loaded l(ImageIO::ApplyExifOrientation(loaded));
        EXPECT_EQ(l.dib, loaded);
        EXPECT_EQ(FreeImage_GetWidth(l.dib), w);
        EXPECT_EQ(OrientationTag(l.dib), c.orientation);
    }
    EXPECT_EQ(ImageIO::ApplyExifOrientation(nullptr), nullptr);
}

}  // namespace

}  // namespace imagefiles_test
