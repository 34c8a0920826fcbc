// The result writer: every ending read back by independent readers (tiffinfo,
// the file headers, Qt's own decoders), the options window's flags, crop and
// caption, failures and names with umlauts.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

#include <signal.h>
#include <sys/resource.h>

#include <FreeImage.h>

#include <cmath>
#include <csignal>
#include <cstring>
#include <memory>
#include <vector>

#include "engine/dispatch/mp_startup.h"
#include "document/exposureseries.h"
#include "engine/mp_values.h"
#include "gui/foundation/runtimestate.h"
#include "gui/foundation/gui_combobox.h"
#include "gui/foundation/helper.h"
#include "gui/foundation/hdrslider.h"
#include "gui/foundation/progressthread.h"
#include "gui/mainwindow/hdrmainwindow.h"
#include "gui/options/hdroptionswindow.h"
#include "gui/views/viewwindows.h"
#include "tests/common/test_util.h"
#include "tests/gui/mainwindow/file_size_limit.h"
#include "tests/gui/mainwindow/window_flow_test_util.h"
#include "tests/gui/mainwindow/window_wait_util.h"

namespace window_writer_test {

namespace {

const QString kBin = QStringLiteral(BRIVEX_BIN_DIR);
constexpr int kW = 64, kH = 48;

std::vector<quint16> Gradient(int w, int h)
{
    std::vector<quint16> p(size_t(w) * h * 3);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            quint16* q = &p[(size_t(y) * w + x) * 3];
            q[0] = quint16(x * 1000);
            q[1] = quint16(y * 1300);
            q[2] = quint16(65535 - x * 500);
        }
    // Truncation, not rounding, makes the 8-bit value.
    p[0] = p[1] = p[2] = 0x01FF;
    return p;
}

QByteArray Read(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

QString TiffInfo(const QString& path)
{
    QProcess p;
    p.start(QStringLiteral("tiffinfo"), {path});
    p.waitForFinished(testutil::kPatienceMs);
    return QString::fromLatin1(p.readAllStandardOutput());
}

// Bit depth and colour type of a PNG's IHDR.
std::pair<int, int> PngDepth(const QByteArray& d)
{
    if (d.size() < 26 || !d.startsWith("\x89PNG")) return {-1, -1};
    return {int(uchar(d[24])), int(uchar(d[25]))};
}

// First value of the main picture's first quantisation table (the
// thumbnail inside an APP segment has its own tables).
int JpegFirstQuant(const QByteArray& d)
{
    int i = 2;
    while (i + 5 < d.size() && uchar(d[i]) == 0xFF) {
        const int marker = uchar(d[i + 1]);
        const int length = uchar(d[i + 2]) << 8 | uchar(d[i + 3]);
        if (marker == 0xDB) return uchar(d[i + 5]);
        i += 2 + length;
    }
    return -1;
}

// Header and samples of a 16-bit binary PPM.
struct SPpm
{
    int w = 0, h = 0, max = 0;
    std::vector<quint16> samples;
};

SPpm ReadPpm(const QByteArray& d)
{
    SPpm r;
    QList<QByteArray> fields;
    int pos = 0;
    while (fields.size() < 4 && pos < d.size()) {
        while (pos < d.size() && QChar(d[pos]).isSpace()) ++pos;
        int end = pos;
        while (end < d.size() && !QChar(d[end]).isSpace()) ++end;
        fields << d.mid(pos, end - pos);
        pos = end;
    }
    if (fields.size() < 4 || fields[0] != "P6") return r;
    r.w = fields[1].toInt();
    r.h = fields[2].toInt();
    r.max = fields[3].toInt();
    ++pos;
    const int n = r.w * r.h * 3;
    if (d.size() - pos < n * 2) return r;
    r.samples.resize(size_t(n));
    for (int i = 0; i < n; ++i) r.samples[size_t(i)] = quint16(uchar(d[pos + 2 * i]) << 8 | uchar(d[pos + 2 * i + 1]));
    return r;
}

// The 16-bit samples of a TIFF as FreeImage reads them, rows top-down.
std::vector<quint16> ReadTiff16(const QString& path)
{
    std::vector<quint16> out;
    FIBITMAP* bmp = FreeImage_Load(FIF_TIFF, QFile::encodeName(path).constData(), 0);
    if (!bmp) return out;
    const int w = int(FreeImage_GetWidth(bmp)), h = int(FreeImage_GetHeight(bmp));
    if (FreeImage_GetImageType(bmp) == FIT_RGB16)
        for (int y = h - 1; y >= 0; --y) {
            const auto* line = reinterpret_cast<const quint16*>(FreeImage_GetScanLine(bmp, y));
            out.insert(out.end(), line, line + size_t(w) * 3);
        }
    FreeImage_Unload(bmp);
    return out;
}

class WriterTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        MP_UI_Init("", 2, 1920, 1080);
        m_oldCurrent = QDir::currentPath();
        QDir::setCurrent(kBin);
        QDir().mkpath(Helper::GetUserFolder());
        m_pWindow = std::make_unique<HDRMainWindow>(-1, QString(), QStringLiteral("Linux (x64 Client)"));
        ASSERT_TRUE(m_dir.isValid());
        m_pOptions = m_pWindow->m_pOptionsWindow;
        m_pOptions->m_pTiffCompressionComboBox->setCurrentIndex(0);
        m_pOptions->m_pPngCompressionComboBox->setCurrentIndex(2);
    }
    void TearDown() override
    {
        m_pWindow.reset();
        QDir::setCurrent(m_oldCurrent);
        MP_UI_Exit();
    }
    QString Path(const QString& name) const { return m_dir.path() + "/" + name; }
    bool Save(const QString& path, const std::vector<quint16>& p, int w, int h, int quality = 100,
              const SCropData* crop = nullptr)
    {
        return m_pWindow->SaveImageBuffer(path, p.data(), quality, false, nullptr, w, h, crop);
    }
    std::unique_ptr<HDRMainWindow> m_pWindow;
    HDROptionsWindow* m_pOptions = nullptr;
    QTemporaryDir m_dir;
    QString m_oldCurrent;
};

TEST_F(WriterTest, EveryEndingIsWrittenInItsFormat)
{
    const auto picture = Gradient(kW, kH);
    struct SRow
    {
        const char* m_pszName;      // name given to the writer
        const char* m_pszWritten;   // file that must appear
        const char* m_pszCheck;     // what the independent reader finds
    };
    const SRow rows[] = {
        {"a.tif", "a.tif", "tiff 8"},     {"b.pn8", "b.png", "png 8"},   {"c.jpg", "c.jpg", "jpeg"},
        {"d.tiff", "d.tiff", "tiff 16"},  {"e.png", "e.png", "png 16"},  {"f.jp2", "f.jp2", "jp2"},
        {"g.ppm", "g.ppm", "ppm"},        {"h.hdr", "h.hdr", "radiance"}, {"i.exr", "i.exr", "exr"},
        {"j.tif32", "j.tif", "tiff 32"},  {"k.pfm", "k.pfm", "pfm"},     {"L.JPG", "L.JPG", "jpeg"},
    };
    for (const SRow& r : rows) {
        SCOPED_TRACE(r.m_pszName);
        flowtest::ProgressCapture progress({ePS_SAVE_IMAGE});
        EXPECT_TRUE(Save(Path(r.m_pszName), picture, kW, kH));
        EXPECT_EQ(progress.Errors(), 0);
        const QString written = Path(r.m_pszWritten);
        ASSERT_TRUE(QFile::exists(written));
        const QByteArray d = Read(written);
        const QString check = r.m_pszCheck;
        if (check.startsWith("tiff")) {
            const QString info = TiffInfo(written);
            EXPECT_TRUE(info.contains("Bits/Sample: " + check.mid(5))) << info.toStdString();
            EXPECT_TRUE(info.contains("Compression Scheme: None")) << info.toStdString();
            EXPECT_TRUE(info.contains(QString("Image Width: %1 Image Length: %2").arg(kW).arg(kH)));
            if (check == "tiff 32") {
                EXPECT_TRUE(info.contains("IEEE floating point")) << info.toStdString();
            }
        } else if (check.startsWith("png")) {
            EXPECT_EQ(PngDepth(d), std::make_pair(check.mid(4).toInt(), 2));
        } else if (check == "jpeg") {
            EXPECT_TRUE(d.startsWith("\xFF\xD8"));
        } else if (check == "jp2") {
            EXPECT_TRUE(d.startsWith(QByteArray("\x00\x00\x00\x0CjP  ", 8)));
        } else if (check == "ppm") {
            const SPpm ppm = ReadPpm(d);
            EXPECT_EQ(ppm.w, kW);
            EXPECT_EQ(ppm.h, kH);
            EXPECT_EQ(ppm.max, 65535);
            EXPECT_EQ(ppm.samples, picture);
        } else if (check == "radiance") {
            EXPECT_TRUE(d.startsWith("#?RADIANCE"));
        } else if (check == "exr") {
            EXPECT_TRUE(d.startsWith(QByteArray("\x76\x2F\x31\x01", 4)));
        } else if (check == "pfm") {
            EXPECT_TRUE(d.startsWith("PF"));
        }
    }
    // The replaced endings leave no file under the given name.
    EXPECT_FALSE(QFile::exists(Path("b.pn8")));
    EXPECT_FALSE(QFile::exists(Path("j.tif32")));
    // The 8-bit value is the high byte: 0x01FF becomes 0x01.
    const QImage png(Path("b.png"));
    ASSERT_FALSE(png.isNull());
    EXPECT_EQ(png.pixel(0, 0) & 0xFFFFFF, 0x010101u);
    EXPECT_EQ(png.pixel(kW - 1, kH - 1) & 0xFFFFFF,
              qRgb((kW - 1) * 1000 >> 8, (kH - 1) * 1300 >> 8, (65535 - (kW - 1) * 500) >> 8) & 0xFFFFFF);
}

TEST_F(WriterTest, OptionsWindowFlagsReachTheFiles)
{
    const auto picture = Gradient(kW, kH);
    // TIFF compression by the combo box.
    const char* const schemes[] = {"None", "PackBits", "Deflate", "LZW"};
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        m_pOptions->m_pTiffCompressionComboBox->setCurrentIndex(i);
        const QString path = Path(QString("t%1.tiff").arg(i));
        ASSERT_TRUE(Save(path, picture, kW, kH));
        EXPECT_TRUE(TiffInfo(path).contains(QString("Compression Scheme: ") + schemes[i])) << TiffInfo(path).toStdString();
    }
    // JPEG quality: 1..99 from the caller, anything else from the slider.
    m_pOptions->m_pJpegQualitySlider->SetValueRelative(0.0f);  // quality 10
    ASSERT_TRUE(Save(Path("q98.jpg"), picture, kW, kH, 98));
    ASSERT_TRUE(Save(Path("q100.jpg"), picture, kW, kH, 100));
    ASSERT_TRUE(Save(Path("q0.jpg"), picture, kW, kH, 0));
    EXPECT_EQ(JpegFirstQuant(Read(Path("q98.jpg"))), 1);
    EXPECT_EQ(JpegFirstQuant(Read(Path("q100.jpg"))), 80);
    EXPECT_EQ(JpegFirstQuant(Read(Path("q0.jpg"))), 80);
    // Progressive: a progressive frame marker instead of the baseline one.
    m_pOptions->m_pJpegProgressiveCheckBox->setChecked(true);
    ASSERT_TRUE(Save(Path("prog.jpg"), picture, kW, kH, 90));
    EXPECT_TRUE(Read(Path("prog.jpg")).contains(QByteArray("\xFF\xC2", 2)));
    EXPECT_FALSE(Read(Path("q98.jpg")).contains(QByteArray("\xFF\xC2", 2)));
    // Interlaced PNG: the IHDR's last byte.
    m_pOptions->m_pPngInterlacedCheckBox->setChecked(true);
    ASSERT_TRUE(Save(Path("inter.png"), picture, kW, kH));
    EXPECT_EQ(uchar(Read(Path("inter.png"))[28]), 1);
    ASSERT_TRUE(Save(Path("inter8.pn8"), picture, kW, kH));
    EXPECT_EQ(uchar(Read(Path("inter8.png"))[28]), 1);
    // While previews are made, .pn8 ignores the options.
    MP_UI_SetPreviewCreationMode(2);
    ASSERT_TRUE(Save(Path("gallery.pn8"), picture, kW, kH));
    MP_UI_SetPreviewCreationMode(0);
    EXPECT_EQ(uchar(Read(Path("gallery.png"))[28]), 0);
}

TEST_F(WriterTest, ThumbnailsOnlyInTifJpgAndTiff)
{
    const auto picture = Gradient(640, 480);
    struct SRow
    {
        const char* m_pszName;
        bool m_bThumbnail;
    };
    for (const SRow& r : {SRow{"a.tif", true}, SRow{"b.tiff", true}, SRow{"c.jpg", true}, SRow{"d.png", false},
                          SRow{"e.pn8", false}, SRow{"f.tif32", false}}) {
        SCOPED_TRACE(r.m_pszName);
        const QString path = Path(r.m_pszName);
        ASSERT_TRUE(Save(path, picture, 640, 480));
        const QString written = path.endsWith("pn8") ? Path("e.png") : path.endsWith("tif32") ? Path("f.tif") : path;
        const QByteArray d = Read(written);
        if (written.endsWith(".jpg")) {
            // A JFIF extension segment carries the thumbnail.
            EXPECT_EQ(d.contains("JFXX"), r.m_bThumbnail);
        } else if (written.endsWith(".png")) {
            EXPECT_FALSE(d.contains("JFXX"));
        } else {
            const QString info = TiffInfo(written);
            EXPECT_EQ(info.count("TIFF Directory"), r.m_bThumbnail ? 2 : 1) << info.toStdString();
        }
    }
}

TEST_F(WriterTest, UnknownEndingsWriteNothingAndReportOneError)
{
    const auto picture = Gradient(kW, kH);
    for (const char* name : {"a.jpeg", "b.bmp", "noending"}) {
        SCOPED_TRACE(name);
        flowtest::ProgressCapture progress({ePS_SAVE_IMAGE});
        EXPECT_FALSE(Save(Path(name), picture, kW, kH));
        EXPECT_EQ(progress.Errors(), 1);
    }
    EXPECT_TRUE(QDir(m_dir.path()).entryList(QDir::Files | QDir::Hidden).isEmpty());
}

TEST_F(WriterTest, AFailedWriteKeepsTheOldFile)
{
    const QString path = Path("keep.jpg");
    {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("old content");
    }
    // JPEG cannot hold a picture this wide.
    const int w = 70000;
    std::vector<quint16> wide(size_t(w) * 3, 30000);
    flowtest::ProgressCapture progress({ePS_SAVE_IMAGE});
    EXPECT_FALSE(Save(path, wide, w, 1, 90));
    EXPECT_EQ(progress.Errors(), 1);
    EXPECT_EQ(Read(path), QByteArray("old content"));
    EXPECT_EQ(QDir(m_dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList({"keep.jpg"}));
}

TEST_F(WriterTest, AFullDiskKeepsEveryOldFileAndIsReported)
{
    const int w = 600, h = 400;
    const std::vector<quint16> picture = testutil::MakeRGB48(w, h);
    struct SRow
    {
        const char* m_pszName;     // name given to the writer
        const char* m_pszWritten;  // file it would replace
        int m_iTiffCompression;    // options window index
    };
    const SRow rows[] = {
        {"lzw.tiff", "lzw.tiff", 3},  {"none.tiff", "none.tiff", 0}, {"deflate.tiff", "deflate.tiff", 2},
        {"eight.tif", "eight.tif", 3}, {"sixteen.png", "sixteen.png", 0}, {"photo.jpg", "photo.jpg", 0},
        {"eight.pn8", "eight.png", 0}, {"float.exr", "float.exr", 0},  {"float.tif32", "float.tif", 0},
    };
    QStringList names;
    for (const SRow& r : rows) {
        QFile f(Path(r.m_pszWritten));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("old good file");
        names << r.m_pszWritten;
    }
    names.sort();
    for (const SRow& r : rows) {
        SCOPED_TRACE(r.m_pszName);
        m_pOptions->m_pTiffCompressionComboBox->setCurrentIndex(r.m_iTiffCompression);
        flowtest::ProgressCapture progress({ePS_SAVE_IMAGE});
        bool bSaved = true;
        {
            const flowtest::CFileSizeLimit limit(8000);
            bSaved = Save(Path(r.m_pszName), picture, w, h);
        }
        EXPECT_FALSE(bSaved);
        EXPECT_EQ(progress.Errors(), 1);
        EXPECT_EQ(Read(Path(r.m_pszWritten)), QByteArray("old good file"));
        QStringList left = QDir(m_dir.path()).entryList(QDir::Files | QDir::Hidden);
        left.sort();
        EXPECT_EQ(left, names);
    }
    // The plain uncompressed TIFF of the export tools as well.
    {
        const flowtest::CFileSizeLimit limit(8000);
        EXPECT_FALSE(HDRMainWindowBase::SaveTiff(Path("none.tiff"), picture.data(), nullptr, nullptr, w, h, false));
    }
    EXPECT_EQ(Read(Path("none.tiff")), QByteArray("old good file"));

    // With room the same saves replace the files; the 16-bit TIFFs hold every sample.
    for (const int i : {3, 0}) {
        m_pOptions->m_pTiffCompressionComboBox->setCurrentIndex(i);
        const QString path = Path(i == 3 ? "lzw.tiff" : "none.tiff");
        ASSERT_TRUE(Save(path, picture, w, h));
        EXPECT_TRUE(ReadTiff16(path) == picture);
    }
}

TEST_F(WriterTest, CropAndCaptionGoIntoTheSavedPicture)
{
    const int w = 400, h = 300;
    std::vector<quint16> grey(size_t(w) * h * 3, 10000);
    // Crop only: the rectangle, unchanged samples.
    SCropData crop;
    crop.cropRect.SetValues(0.25f, 0.5f, 0.75f, 1.0f);
    ASSERT_TRUE(Save(Path("crop.ppm"), grey, w, h, 100, &crop));
    SPpm ppm = ReadPpm(Read(Path("crop.ppm")));
    EXPECT_EQ(ppm.w, 200);
    EXPECT_EQ(ppm.h, 150);
    EXPECT_EQ(ppm.samples, std::vector<quint16>(size_t(200) * 150 * 3, 10000));

    // With a caption at the bottom: text pixels are lightened, their
    // surroundings shadowed, the top half untouched.
    SCropData caption;
    caption.strText = QStringLiteral("Brivex 42");
    caption.iTextSize = 2;
    caption.strFont = QStringLiteral("DejaVu Sans");
    ASSERT_TRUE(Save(Path("caption.ppm"), grey, w, h, 100, &caption));
    ppm = ReadPpm(Read(Path("caption.ppm")));
    ASSERT_EQ(ppm.samples.size(), size_t(w) * h * 3);
    const quint16 text = quint16((10000 * 76 + 65535 * 180) >> 8);
    int textPixels = 0, shadowPixels = 0, other = 0;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const quint16 v = ppm.samples[(size_t(y) * w + x) * 3];
            if (v == text) {
                ++textPixels;
                EXPECT_GE(y, h / 2);
            } else if (v < 10000) {
                ++shadowPixels;
            } else if (v != 10000) {
                ++other;
            }
        }
    EXPECT_GT(textPixels, 20);
    EXPECT_GT(shadowPixels, 20);
    EXPECT_EQ(other, 0);
    // The caller's picture stays as it was.
    EXPECT_EQ(grey, std::vector<quint16>(size_t(w) * h * 3, 10000));
}

TEST_F(WriterTest, NamesWithUmlautsAndBlanks)
{
    const auto picture = Gradient(kW, kH);
    const QString path = Path(QStringLiteral("Bild ä 1.png"));
    ASSERT_TRUE(Save(path, picture, kW, kH));
    const QImage image(path);
    ASSERT_FALSE(image.isNull());
    EXPECT_EQ(image.size(), QSize(kW, kH));
    EXPECT_EQ(image.depth(), 64);
}

TEST_F(WriterTest, FloatSourcesFollowThePictureTheyBelongTo)
{
    // Prepared floats: each value raised to the engine gamma.
    std::vector<float> floats(size_t(kW) * kH * 3, 0.5f);
    const auto picture = Gradient(kW, kH);
    ASSERT_TRUE(m_pWindow->SaveImageBuffer(Path("prepared.pfm"), picture.data(), 100, true, floats.data(), kW, kH,
                                           nullptr));
    const QByteArray pfm = Read(Path("prepared.pfm"));
    ASSERT_TRUE(pfm.startsWith("PF"));
    float first = 0.0f;
    std::memcpy(&first, pfm.constData() + pfm.size() - 4, 4);
    EXPECT_NEAR(first, std::pow(0.5f, MP_UI_GetGamma()), 1e-5f);

    // Fusion of the open series: only for a picture of the series' size.
    CRuntimeState::instance()->m_bPreviewMode = true;
    m_pWindow->m_pExposureSeries = flowtest::OpenPhoto();
    const int sw = m_pWindow->m_pExposureSeries->m_iPreviewWidth, sh = m_pWindow->m_pExposureSeries->m_iPreviewHeight;
    const auto same = Gradient(sw, sh);
    QString log;
    {
        flowtest::StdoutCapture capture;
        ASSERT_TRUE(m_pWindow->SaveImageBuffer(Path("fused.pfm"), same.data(), 100, true, nullptr, sw, sh, nullptr));
        log = capture.Text();
    }
    EXPECT_TRUE(log.contains("32bit image from HDR fusion")) << log.toStdString();
    // Another size: the RGB48 picture itself, as without the flag.
    ASSERT_TRUE(m_pWindow->SaveImageBuffer(Path("other.pfm"), picture.data(), 100, true, nullptr, kW, kH, nullptr));
    ASSERT_TRUE(m_pWindow->SaveImageBuffer(Path("plain.pfm"), picture.data(), 100, false, nullptr, kW, kH, nullptr));
    EXPECT_EQ(Read(Path("other.pfm")), Read(Path("plain.pfm")));
    delete m_pWindow->m_pExposureSeries;
    m_pWindow->m_pExposureSeries = nullptr;
}

TEST_F(WriterTest, AWorkerThreadReadsTheOptionsThroughTheGuiThread)
{
    const auto picture = Gradient(kW, kH);
    m_pOptions->m_pJpegQualitySlider->SetValueRelative(0.0f);  // quality 10
    bool bSaved = false;
    std::unique_ptr<QThread> worker(QThread::create([&]() {
        bSaved = m_pWindow->SaveImageBuffer(Path("batch.jpg"), picture.data(), 0, false, nullptr, kW, kH, nullptr);
    }));
    // The GUI thread keeps serving events meanwhile.
    windowtest::RunToEnd(worker.get());
    EXPECT_TRUE(bSaved);
    EXPECT_EQ(JpegFirstQuant(Read(Path("batch.jpg"))), 80);
}

}  // namespace

}  // namespace window_writer_test
