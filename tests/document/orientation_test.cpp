// One picture stored in each of the eight orientations, as a JPEG with an
// EXIF tag and as TIFFs with their own tag: sr_zoom, open_series and the
// program's loader all give it upright.
#include <gtest/gtest.h>

#include <QFile>
#include <QString>

#include <FreeImage.h>
#include <tiffio.h>

#include <functional>
#include <string>
#include <vector>

#include "document/imageloader.h"
#include "engine/dispatch/mp_startup.h"
#include "gui/raw/hdrrawdevelopmentwindow.h"
#include "imageio/imagefiles.h"
#include "tests/document/doc_test_util.h"
#include "tests/tools/tool_child.h"

namespace orientation_test {

namespace {

constexpr int kW = 64, kH = 48;

// The upright picture: red, green / blue, white quadrants. Each of the eight
// orientations gives another picture, and the wider side tells a swap.
void UprightRGB(int y, int x, uint8_t rgb[3])
{
    static const uint8_t quadrants[4][3] = {{255, 0, 0}, {0, 255, 0}, {0, 0, 255}, {255, 255, 255}};
    const uint8_t* q = quadrants[(y >= kH / 2 ? 2 : 0) + (x >= kW / 2 ? 1 : 0)];
    rgb[0] = q[0], rgb[1] = q[1], rgb[2] = q[2];
}

// Where the stored pixel (row r, column c) stands in the upright picture.
void UprightAt(int orientation, int r, int c, int& y, int& x)
{
    switch (orientation) {
    case 2: y = r, x = kW - 1 - c; break;
    case 3: y = kH - 1 - r, x = kW - 1 - c; break;
    case 4: y = kH - 1 - r, x = c; break;
    case 5: y = c, x = r; break;
    case 6: y = c, x = kW - 1 - r; break;
    case 7: y = kH - 1 - c, x = kW - 1 - r; break;
    case 8: y = kH - 1 - c, x = r; break;
    default: y = r, x = c; break;
    }
}

int StoredWidth(int orientation) { return orientation >= 5 ? kH : kW; }
int StoredHeight(int orientation) { return orientation >= 5 ? kW : kH; }

// Stored row r as 8-bit RGB.
std::vector<uint8_t> StoredRow(int orientation, int r)
{
    std::vector<uint8_t> row(size_t(StoredWidth(orientation)) * 3);
    for (int c = 0; c < StoredWidth(orientation); ++c) {
        int y = 0, x = 0;
        UprightAt(orientation, r, c, y, x);
        UprightRGB(y, x, &row[size_t(c) * 3]);
    }
    return row;
}

// A JPEG of the stored pixels with an APP1 EXIF block holding only the tag.
bool WriteJpeg(const QString& path, int orientation)
{
    const int w = StoredWidth(orientation), h = StoredHeight(orientation);
    FIBITMAP* dib = FreeImage_Allocate(w, h, 24);
    if (!dib) return false;
    for (int r = 0; r < h; ++r) {
        const std::vector<uint8_t> row = StoredRow(orientation, r);
        BYTE* line = FreeImage_GetScanLine(dib, h - 1 - r);
        for (int c = 0; c < w; ++c) {
            line[c * 3 + FI_RGBA_RED] = row[size_t(c) * 3];
            line[c * 3 + FI_RGBA_GREEN] = row[size_t(c) * 3 + 1];
            line[c * 3 + FI_RGBA_BLUE] = row[size_t(c) * 3 + 2];
        }
    }
    FIMEMORY* mem = FreeImage_OpenMemory();
    const bool saved = FreeImage_SaveToMemory(FIF_JPEG, dib, mem, 95);
    FreeImage_Unload(dib);
    BYTE* data = nullptr;
    DWORD size = 0;
    FreeImage_AcquireMemory(mem, &data, &size);
    const QByteArray jpeg(reinterpret_cast<const char*>(data), int(size));
    FreeImage_CloseMemory(mem);
    if (!saved || jpeg.size() < 2) return false;
    // Little-endian TIFF header, one IFD entry: Orientation, SHORT, 1 value.
    const unsigned char ifd[] = {'I', 'I', 0x2A, 0, 8, 0, 0, 0, 1, 0, 0x12, 0x01, 3, 0, 1, 0, 0, 0,
                                 static_cast<unsigned char>(orientation), 0, 0, 0, 0, 0, 0, 0};
    const QByteArray exif = QByteArray("Exif\0\0", 6) + QByteArray(reinterpret_cast<const char*>(ifd), sizeof ifd);
    const int length = int(exif.size()) + 2;
    const QByteArray app1 = QByteArray("\xFF\xE1", 2) + char(length >> 8) + char(length & 0xFF) + exif;
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(jpeg.left(2) + app1 + jpeg.mid(2)) > 0;
}

enum class ETiff { RGB16, YCbCrJpeg };

// libtiff writes the stored rows and the tag: 16-bit RGB (the kind sr_zoom
// reads straight into its buffer when upright), or JPEG-compressed YCbCr
// (which FreeImage reads through libtiff's RGBA reader).
bool WriteTiff(const QString& path, int orientation, ETiff kind)
{
    const QByteArray name = QFile::encodeName(path);
    TIFF* tif = TIFFOpen(name.constData(), "w");
    if (!tif) return false;
    const int w = StoredWidth(orientation), h = StoredHeight(orientation);
    TIFFSetField(tif, TIFFTAG_IMAGEWIDTH, uint32_t(w));
    TIFFSetField(tif, TIFFTAG_IMAGELENGTH, uint32_t(h));
    TIFFSetField(tif, TIFFTAG_SAMPLESPERPIXEL, uint16_t(3));
    TIFFSetField(tif, TIFFTAG_PLANARCONFIG, uint16_t(PLANARCONFIG_CONTIG));
    TIFFSetField(tif, TIFFTAG_ORIENTATION, uint16_t(orientation));
    const bool sixteen = kind == ETiff::RGB16;
    TIFFSetField(tif, TIFFTAG_BITSPERSAMPLE, uint16_t(sixteen ? 16 : 8));
    if (sixteen) {
        TIFFSetField(tif, TIFFTAG_PHOTOMETRIC, uint16_t(PHOTOMETRIC_RGB));
        TIFFSetField(tif, TIFFTAG_COMPRESSION, uint16_t(COMPRESSION_NONE));
        TIFFSetField(tif, TIFFTAG_ROWSPERSTRIP, uint32_t(h));
    } else {
        TIFFSetField(tif, TIFFTAG_COMPRESSION, uint16_t(COMPRESSION_JPEG));
        TIFFSetField(tif, TIFFTAG_PHOTOMETRIC, uint16_t(PHOTOMETRIC_YCBCR));
        TIFFSetField(tif, TIFFTAG_JPEGCOLORMODE, int(JPEGCOLORMODE_RGB));
        TIFFSetField(tif, TIFFTAG_JPEGQUALITY, 95);
        TIFFSetField(tif, TIFFTAG_ROWSPERSTRIP, uint32_t(16));
    }
    bool ok = true;
    for (int r = 0; r < h && ok; ++r) {
        const std::vector<uint8_t> row = StoredRow(orientation, r);
        std::vector<uint16_t> wide(row.begin(), row.end());
        for (uint16_t& v : wide) v = uint16_t(v * 257);
        ok = TIFFWriteScanline(tif, sixteen ? static_cast<void*>(wide.data()) : const_cast<uint8_t*>(row.data()),
                               uint32_t(r), 0) == 1;
    }
    TIFFClose(tif);
    return ok;
}

struct SFile
{
    const char* kind;
    std::function<bool(const QString&, int)> write;
    const char* ending;
    // Every orientation then gives the very samples of the plain one.
    bool lossless;
};

const SFile kFiles[] = {
    {"JPEG", WriteJpeg, ".jpg", false},
    {"TIFF 16-bit RGB", [](const QString& p, int o) { return WriteTiff(p, o, ETiff::RGB16); }, ".tif", true},
    {"TIFF YCbCr", [](const QString& p, int o) { return WriteTiff(p, o, ETiff::YCbCrJpeg); }, ".tif", false},
};

// The bitmap's pixel bytes, row by row.
std::vector<uint8_t> Bytes(FIBITMAP* dib)
{
    std::vector<uint8_t> bytes;
    if (!dib) return bytes;
    const unsigned line = FreeImage_GetLine(dib);
    for (unsigned y = 0; y < FreeImage_GetHeight(dib); ++y) {
        const BYTE* p = FreeImage_GetScanLine(dib, int(y));
        bytes.insert(bytes.end(), p, p + line);
    }
    return bytes;
}

// What a picture shows: its size and the colours at the centres of its
// quadrants, top left, top right, bottom left, bottom right ('?' for none of
// the four).
std::string Shows(FIBITMAP* dib)
{
    if (!dib) return "no picture";
    FIBITMAP* rgb = FreeImage_ConvertTo24Bits(dib);
    if (!rgb) return "no 24-bit conversion";
    const int w = int(FreeImage_GetWidth(rgb)), h = int(FreeImage_GetHeight(rgb));
    std::string s = std::to_string(w) + "x" + std::to_string(h) + " ";
    for (int qy : {1, 3})
        for (int qx : {1, 3}) {
            const BYTE* p = FreeImage_GetScanLine(rgb, h - 1 - qy * h / 4) + (qx * w / 4) * 3;
            const bool r = p[FI_RGBA_RED] > 128, g = p[FI_RGBA_GREEN] > 128, b = p[FI_RGBA_BLUE] > 128;
            s += r && g && b ? 'W' : r && !g && !b ? 'R' : !r && g && !b ? 'G' : !r && !g && b ? 'B' : '?';
        }
    FreeImage_Unload(rgb);
    return s;
}

std::string Expected(int scale) { return std::to_string(kW * scale) + "x" + std::to_string(kH * scale) + " RGBW"; }

// Checks one result: upright, and for a lossless file the plain one's bytes.
void ExpectUpright(const SFile& file, int orientation, FIBITMAP* dib, int scale, std::vector<uint8_t>& plain)
{
    EXPECT_EQ(Shows(dib), Expected(scale));
    if (!file.lossless) return;
    if (orientation == 1)
        plain = Bytes(dib);
    else
        EXPECT_TRUE(Bytes(dib) == plain) << "not the samples of the plain file";
}

// Runs the tool on every file and orientation and reads what it wrote.
void ExpectToolUpright(const std::string& tool, const std::vector<std::string>& extra, int scale)
{
    const QString dir = doctest::TempDir("orientation_tool");
    for (const SFile& file : kFiles) {
        std::vector<uint8_t> plain;
        for (int orientation = 1; orientation <= 8; ++orientation) {
            SCOPED_TRACE(std::string(file.kind) + ", orientation " + std::to_string(orientation));
            const QString in = dir + QString("/in%1%2").arg(orientation).arg(file.ending);
            ASSERT_TRUE(file.write(in, orientation));
            const std::string out = (dir + "/out.tiff").toStdString();
            std::vector<std::string> args{in.toStdString(), out};
            args.insert(args.end(), extra.begin(), extra.end());
            const toolchild::SRun run = toolchild::Run(tool, args);
            ASSERT_EQ(run.m_iCode, 0) << run.m_strErr;
            FIBITMAP* result = FreeImage_Load(FIF_TIFF, out.c_str(), 0);
            ExpectUpright(file, orientation, result, scale, plain);
            if (result) FreeImage_Unload(result);
        }
    }
}

#ifdef BRIVEX_SR_ZOOM
TEST(Orientation, SrZoomGivesEveryOrientationUpright)
{
    ExpectToolUpright(BRIVEX_SR_ZOOM, {"--zoom", "2", "--threads", "2"}, 2);
}
#endif

#ifdef BRIVEX_OPEN_SERIES
TEST(Orientation, OpenSeriesGivesEveryOrientationUpright) { ExpectToolUpright(BRIVEX_OPEN_SERIES, {}, 1); }
#endif

// The document's loader, with the RAW window's rotation switch off (as a
// new user has it) and on: a file's own orientation counts either way, and
// never twice.
TEST(Orientation, TheLoaderGivesEveryOrientationUprightWithTheSwitchOffAndOn)
{
    MP_UI_Init("", 2, 1920, 1080);
    const QString dir = doctest::TempDir("orientation_loader");
    HDRRAWDevelopmentWindow raw(nullptr);
    for (bool on : {false, true}) {
        raw.m_pOrientationCheckBox->setChecked(on);
        ASSERT_EQ(ImageIO::AutoRotate(), on);
        for (const SFile& file : kFiles) {
            std::vector<uint8_t> plain;
            for (int orientation = 1; orientation <= 8; ++orientation) {
                SCOPED_TRACE(std::string(file.kind) + ", orientation " + std::to_string(orientation) +
                             (on ? ", switch on" : ", switch off"));
                const QString in = dir + QString("/in%1%2").arg(orientation).arg(file.ending);
                ASSERT_TRUE(file.write(in, orientation));
                CImageLoader loader;
                loader.AddFile(in, true);
                loader.Run();
                ASSERT_EQ(loader.m_vecBitmaps.size(), 1);
                ExpectUpright(file, orientation, loader.m_vecBitmaps[0], 1, plain);
                if (loader.m_vecBitmaps[0]) FreeImage_Unload(loader.m_vecBitmaps[0]);
            }
        }
    }
    MP_UI_Exit();
}

}  // namespace

}  // namespace orientation_test
