// Image files written whole or not at all, and the 16-bit TIFF written
// straight from the picture: independent readers (libtiff, FreeImage, tiffcp)
// get back every sample, the file is no larger than FreeImage's, and a failed
// write keeps the old file.
#include <gtest/gtest.h>

#include <dirent.h>
#include <signal.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <tiffio.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "engine/imaging/mp_freeimage.h"
#include "engine/imaging/mp_imagefile.h"
#include "engine/mp_types.h"
#include "engine/mp_values.h"
#include "tests/common/test_util.h"

namespace imagefile_test {

namespace {

constexpr const char* kPhoto = "/usr/share/matplotlib/mpl-data/sample_data/grace_hopper.jpg";

struct Picture {
    int32_t w = 0, h = 0;
    std::vector<uint16_t> px;  // RGB48, rows top-down
};

// The photo with full 16-bit samples: the high byte from the photo, the low
// byte from the next pixel's sample, so no two neighbours repeat a pattern.
Picture photo16()
{
    static const Picture p = [] {
        Picture out;
        FreeImage_Initialise(FALSE);
        FIBITMAP* bmp = FreeImage_Load(FIF_JPEG, kPhoto, 0);
        if (!bmp) return out;
        out.w = int32_t(FreeImage_GetWidth(bmp));
        out.h = int32_t(FreeImage_GetHeight(bmp));
        out.px.resize(size_t(out.w) * size_t(out.h) * 3);
        MP_InitValues(4);
        if (MP_MT_ConvertFIBitmap8ToRGB48(out.w, out.h, bmp, int32_t(FreeImage_GetPitch(bmp)), out.px.data()) !=
            MP_SUCCESS)
            out.px.clear();
        FreeImage_Unload(bmp);
        for (size_t i = 0; i + 3 < out.px.size(); ++i) out.px[i] = uint16_t(out.px[i] | (out.px[i + 3] >> 8));
        return out;
    }();
    return p;
}

Picture synthetic(int32_t w, int32_t h)
{
    Picture p;
    p.w = w;
    p.h = h;
    p.px = testutil::MakeRGB48(w, h, uint32_t(w * 31 + h));
    return p;
}

std::string readAll(const std::string& path)
{
    std::ifstream f(path, std::ios::binary);
    std::stringstream s;
    s << f.rdbuf();
    return s.str();
}

off_t fileSize(const std::string& path)
{
    struct stat st {};
    return stat(path.c_str(), &st) == 0 ? st.st_size : -1;
}

std::vector<std::string> entries(const std::string& dir)
{
    std::vector<std::string> names;
    if (DIR* d = opendir(dir.c_str())) {
        while (dirent* e = readdir(d))
            if (std::string(e->d_name) != "." && std::string(e->d_name) != "..") names.push_back(e->d_name);
        closedir(d);
    }
    return names;
}

// Through libtiff's own decoder, scan line by scan line.
Picture readLibtiff(const std::string& path, uint16_t* compression = nullptr, uint16_t* predictor = nullptr)
{
    Picture p;
    TIFF* tif = TIFFOpen(path.c_str(), "r");
    if (!tif) return p;
    uint32_t w = 0, h = 0;
    uint16_t bits = 0, spp = 0, comp = 0, pred = 1;
    TIFFGetField(tif, TIFFTAG_IMAGEWIDTH, &w);
    TIFFGetField(tif, TIFFTAG_IMAGELENGTH, &h);
    TIFFGetField(tif, TIFFTAG_BITSPERSAMPLE, &bits);
    TIFFGetField(tif, TIFFTAG_SAMPLESPERPIXEL, &spp);
    TIFFGetField(tif, TIFFTAG_COMPRESSION, &comp);
    if (comp == COMPRESSION_LZW) TIFFGetFieldDefaulted(tif, TIFFTAG_PREDICTOR, &pred);
    if (compression) *compression = comp;
    if (predictor) *predictor = pred;
    if (bits == 16 && spp == 3) {
        p.w = int32_t(w);
        p.h = int32_t(h);
        p.px.resize(size_t(w) * h * 3);
        for (uint32_t y = 0; y < h; ++y)
            if (TIFFReadScanline(tif, p.px.data() + size_t(y) * w * 3, y, 0) < 0) {
                p.px.clear();
                break;
            }
    }
    TIFFClose(tif);
    return p;
}

// Through FreeImage, turned back to rows top-down.
Picture readFreeImage(const std::string& path)
{
    Picture p;
    FIBITMAP* bmp = FreeImage_Load(FIF_TIFF, path.c_str(), 0);
    if (!bmp) return p;
    if (FreeImage_GetImageType(bmp) == FIT_RGB16) {
        p.w = int32_t(FreeImage_GetWidth(bmp));
        p.h = int32_t(FreeImage_GetHeight(bmp));
        p.px.resize(size_t(p.w) * size_t(p.h) * 3);
        for (int32_t y = 0; y < p.h; ++y) {
            const auto* line = reinterpret_cast<const FIRGB16*>(FreeImage_GetScanLine(bmp, p.h - 1 - y));
            uint16_t* d = p.px.data() + size_t(y) * size_t(p.w) * 3;
            for (int32_t x = 0; x < p.w; ++x) {
                d[3 * x] = line[x].red;
                d[3 * x + 1] = line[x].green;
                d[3 * x + 2] = line[x].blue;
            }
        }
    }
    FreeImage_Unload(bmp);
    return p;
}

// FreeImage's own 16-bit TIFF of the picture (what the tools wrote before).
bool saveWithFreeImage(const Picture& p, const std::string& path, int flags)
{
    FIBITMAP* bmp = FreeImage_AllocateT(FIT_RGB16, p.w, p.h);
    if (!bmp) return false;
    for (int32_t y = 0; y < p.h; ++y) {
        auto* line = reinterpret_cast<FIRGB16*>(FreeImage_GetScanLine(bmp, p.h - 1 - y));
        const uint16_t* s = p.px.data() + size_t(y) * size_t(p.w) * 3;
        for (int32_t x = 0; x < p.w; ++x) line[x] = FIRGB16{s[3 * x], s[3 * x + 1], s[3 * x + 2]};
    }
    const bool ok = FreeImage_Save(FIF_TIFF, bmp, path.c_str(), flags) != 0;
    FreeImage_Unload(bmp);
    return ok;
}

// Runs `body` in a child whose files may not grow beyond `limit` bytes (the
// limit signal ignored, so writes fail as on a full disk); its exit code.
template <class F>
int inChildWithSizeLimit(rlim_t limit, F body)
{
    const pid_t pid = fork();
    if (pid == 0) {
        signal(SIGXFSZ, SIG_IGN);
        rlimit r{limit, limit};
        setrlimit(RLIMIT_FSIZE, &r);
        _exit(body());
    }
    int status = 0;
    waitpid(pid, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

class ImageFile : public ::testing::Test {
protected:
    void SetUp() override
    {
        FreeImage_Initialise(FALSE);
        MP_InitValues(8);
        MP_UI_SetAbort(0);
        // The checked writers print libtiff's complaints; keep the log short.
        TIFFSetWarningHandler(nullptr);
    }
    void TearDown() override
    {
        MP_UI_SetAbort(0);
        MP_InitValues(8);
    }
};

}  // namespace

TEST_F(ImageFile, EverySampleComesBackThroughIndependentReaders)
{
    const Picture photo = photo16();
    ASSERT_FALSE(photo.px.empty()) << kPhoto;
    const std::string dir = testutil::MakeTempDir("tiff16_roundtrip");
    struct SCase {
        Picture p;
        const char* name;
    };
    // Odd sizes: one pixel, one column, one strip, a short last strip.
    const SCase cases[] = {{synthetic(1, 1), "1x1"},      {synthetic(3, 2), "3x2"},
                           {synthetic(1, 700), "1x700"},  {synthetic(4001, 3), "4001x3"},
                           {synthetic(333, 4097), "tall"}, {photo, "photo"}};
    for (const SCase& c : cases)
        for (const int32_t compression : {int32_t(MP_TIFF_LZW), int32_t(MP_TIFF_UNCOMPRESSED)})
            for (const int32_t threads : {1, 8}) {
                SCOPED_TRACE(std::string(c.name) + " compression " + std::to_string(compression) + " threads " +
                             std::to_string(threads));
                MP_InitValues(threads);
                const std::string path = dir + "/" + c.name + ".tiff";
                std::string why;
                ASSERT_EQ(MP_WriteTIFFRGB48(path.c_str(), c.p.px.data(), c.p.w, c.p.h, compression, nullptr, &why),
                          MP_SUCCESS)
                    << why;
                uint16_t comp = 0, pred = 0;
                const Picture viaTiff = readLibtiff(path, &comp, &pred);
                EXPECT_EQ(comp, compression);
                EXPECT_EQ(pred, compression == MP_TIFF_LZW ? PREDICTOR_HORIZONTAL : PREDICTOR_NONE);
                EXPECT_EQ(viaTiff.w, c.p.w);
                EXPECT_EQ(viaTiff.h, c.p.h);
                EXPECT_TRUE(viaTiff.px == c.p.px);
                const Picture viaFreeImage = readFreeImage(path);
                EXPECT_EQ(viaFreeImage.w, c.p.w);
                EXPECT_TRUE(viaFreeImage.px == c.p.px);
            }
    EXPECT_EQ(entries(dir).size(), std::size(cases));

    // tiffcp decodes and re-encodes every strip and fails on a broken one.
    if (access("/usr/bin/tiffcp", X_OK) == 0) {
        const std::string cmd = "/usr/bin/tiffcp -c none '" + dir + "/photo.tiff' '" + dir + "/copy.tiff' 2>&1";
        MP_InitValues(8);
        ASSERT_EQ(MP_WriteTIFFRGB48((dir + "/photo.tiff").c_str(), photo.px.data(), photo.w, photo.h, MP_TIFF_LZW),
                  MP_SUCCESS);
        EXPECT_EQ(std::system(cmd.c_str()), 0);
        EXPECT_TRUE(readLibtiff(dir + "/copy.tiff").px == photo.px);
    }
}

TEST_F(ImageFile, NoLargerThanFreeImagesLzwTiff)
{
    const std::string dir = testutil::MakeTempDir("tiff16_size");
    const Picture photo = photo16();
    ASSERT_FALSE(photo.px.empty());
    Picture flat = synthetic(640, 480);
    for (uint16_t& v : flat.px) v = uint16_t(v & 0xFF00);  // 8-bit content, as from a JPEG
    for (const Picture* p : {&photo, static_cast<const Picture*>(&flat)}) {
        const std::string ours = dir + "/ours.tiff", theirs = dir + "/freeimage.tiff";
        ASSERT_EQ(MP_WriteTIFFRGB48(ours.c_str(), p->px.data(), p->w, p->h, MP_TIFF_LZW), MP_SUCCESS);
        ASSERT_TRUE(saveWithFreeImage(*p, theirs, TIFF_DEFAULT));
        EXPECT_LE(fileSize(ours), fileSize(theirs)) << p->w << " x " << p->h;
        EXPECT_GT(fileSize(ours), 0);
    }
}

TEST_F(ImageFile, ThumbnailIsAReducedSubImage)
{
    const std::string path = testutil::MakeTempDir("tiff16_thumb") + "/t.tiff";
    const Picture p = synthetic(300, 200);
    std::vector<uint8_t> thumb(size_t(100) * 67 * 3);
    for (size_t i = 0; i < thumb.size(); ++i) thumb[i] = uint8_t(i * 13);
    const MP_TiffThumbnail t{thumb.data(), 100, 67};
    ASSERT_EQ(MP_WriteTIFFRGB48(path.c_str(), p.px.data(), p.w, p.h, MP_TIFF_LZW, &t), MP_SUCCESS);
    EXPECT_TRUE(readLibtiff(path).px == p.px);

    TIFF* tif = TIFFOpen(path.c_str(), "r");
    ASSERT_TRUE(tif);
    uint16_t count = 0;
    toff_t* offsets = nullptr;
    ASSERT_TRUE(TIFFGetField(tif, TIFFTAG_SUBIFD, &count, &offsets));
    ASSERT_EQ(count, 1);
    const toff_t sub = offsets[0];
    ASSERT_TRUE(TIFFSetSubDirectory(tif, sub));
    uint32_t w = 0, h = 0, type = 0;
    uint16_t bits = 0;
    TIFFGetField(tif, TIFFTAG_IMAGEWIDTH, &w);
    TIFFGetField(tif, TIFFTAG_IMAGELENGTH, &h);
    TIFFGetField(tif, TIFFTAG_BITSPERSAMPLE, &bits);
    TIFFGetField(tif, TIFFTAG_SUBFILETYPE, &type);
    EXPECT_EQ(w, 100u);
    EXPECT_EQ(h, 67u);
    EXPECT_EQ(bits, 8);
    EXPECT_EQ(type, uint32_t(FILETYPE_REDUCEDIMAGE));
    std::vector<uint8_t> read(thumb.size());
    for (uint32_t y = 0; y < h; ++y) ASSERT_GE(TIFFReadScanline(tif, read.data() + y * 300, y, 0), 0);
    EXPECT_TRUE(read == thumb);
    TIFFClose(tif);
}

TEST_F(ImageFile, WrittenWholeWhileTheAbortFlagRefusesTasks)
{
    // Escape during a save must not cost the file its strips.
    const std::string path = testutil::MakeTempDir("tiff16_abort") + "/a.tiff";
    const Picture p = synthetic(700, 900);
    MP_UI_SetAbort(1);
    ASSERT_EQ(MP_WriteTIFFRGB48(path.c_str(), p.px.data(), p.w, p.h, MP_TIFF_LZW), MP_SUCCESS);
    MP_UI_SetAbort(0);
    EXPECT_TRUE(readLibtiff(path).px == p.px);
}

TEST_F(ImageFile, AFailedWriteKeepsTheOldFileAndSaysSo)
{
    const std::string dir = testutil::MakeTempDir("tiff16_full");
    const std::string tiff = dir + "/result.tiff", png = dir + "/result.png";
    for (const std::string& f : {tiff, png}) std::ofstream(f, std::ios::binary) << "old good file";
    const Picture p = synthetic(800, 600);

    // FreeImage alone reports success on a write that did not fit: the fault
    // the checked save is for.
    EXPECT_EQ(inChildWithSizeLimit(200000, [&] {
                  return saveWithFreeImage(p, dir + "/plain.tiff", TIFF_NONE) ? 0 : 1;
              }),
              0);
    EXPECT_LT(fileSize(dir + "/plain.tiff"), off_t(p.px.size() * 2));
    ::unlink((dir + "/plain.tiff").c_str());

    const int code = inChildWithSizeLimit(200000, [&] {
        std::string why;
        if (MP_WriteTIFFRGB48(tiff.c_str(), p.px.data(), p.w, p.h, MP_TIFF_UNCOMPRESSED, nullptr, &why) != MP_NOPATH)
            return 1;
        if (why.find(tiff) == std::string::npos) return 2;
        // The pool's threads are not in a forked child: the writer compresses
        // every strip itself, as it does while the abort flag refuses tasks.
        MP_UI_SetAbort(1);
        if (MP_WriteTIFFRGB48(tiff.c_str(), p.px.data(), p.w, p.h, MP_TIFF_LZW, nullptr, &why) != MP_NOPATH)
            return 3;
        FIBITMAP* bmp = FreeImage_AllocateT(FIT_RGB16, p.w, p.h);
        const bool saved = MP_SaveFreeImageChecked(FIF_PNG, bmp, png.c_str(), PNG_Z_NO_COMPRESSION, &why);
        FreeImage_Unload(bmp);
        if (saved) return 4;
        if (why.find(png) == std::string::npos) return 5;
        return 0;
    });
    EXPECT_EQ(code, 0);
    EXPECT_EQ(readAll(tiff), "old good file");
    EXPECT_EQ(readAll(png), "old good file");
    EXPECT_EQ(entries(dir).size(), 2u);

    // And the same save with room enough replaces the files.
    ASSERT_EQ(MP_WriteTIFFRGB48(tiff.c_str(), p.px.data(), p.w, p.h, MP_TIFF_LZW), MP_SUCCESS);
    EXPECT_TRUE(readLibtiff(tiff).px == p.px);
    FIBITMAP* bmp = FreeImage_AllocateT(FIT_RGB16, 10, 10);
    EXPECT_TRUE(MP_SaveFreeImageChecked(FIF_PNG, bmp, png.c_str(), 0));
    FreeImage_Unload(bmp);
    EXPECT_EQ(FreeImage_GetFileType(png.c_str(), 0), FIF_PNG);
}

// A TIFF with a thumbnail is two pictures in one file: when the first does
// not fit, the second must not be written on the first one's terms (which
// corrupted the heap), and the old file stays.
TEST_F(ImageFile, ATiffWithThumbnailThatDoesNotFitFailsCleanly)
{
    const std::string dir = testutil::MakeTempDir("tiff_thumb_full");
    const std::string path = dir + "/result.tif";
    std::ofstream(path, std::ios::binary) << "old good file";
    const Picture p = synthetic(600, 400);
    auto picture = [&](bool b16) {
        FIBITMAP* bmp = b16 ? FreeImage_AllocateT(FIT_RGB16, p.w, p.h) : FreeImage_Allocate(p.w, p.h, 24);
        for (int32_t y = 0; y < p.h; ++y) {
            BYTE* line = FreeImage_GetScanLine(bmp, p.h - 1 - y);
            const uint16_t* s = p.px.data() + size_t(y) * size_t(p.w) * 3;
            for (int32_t i = 0; i < p.w * 3; ++i) {
                if (b16)
                    reinterpret_cast<WORD*>(line)[i] = s[i];
                else
                    line[i] = BYTE(s[i] >> 8);
            }
        }
        FIBITMAP* thumb = FreeImage_MakeThumbnail(bmp, 100, TRUE);
        FreeImage_SetThumbnail(bmp, thumb);
        FreeImage_Unload(thumb);
        return bmp;
    };
    const int compressions[] = {TIFF_NONE, TIFF_DEFLATE, TIFF_LZW, TIFF_PACKBITS};
    for (const bool b16 : {false, true})
        for (const int flags : compressions) {
            SCOPED_TRACE(std::to_string(flags) + (b16 ? " 16-bit" : " 8-bit"));
            const int code = inChildWithSizeLimit(8000, [&] {
                FIBITMAP* bmp = picture(b16);
                std::string why;
                const bool saved = MP_SaveFreeImageChecked(FIF_TIFF, bmp, path.c_str(), flags, &why);
                FreeImage_Unload(bmp);
                if (saved) return 1;
                if (why.find(path) == std::string::npos || why.find("File too large") == std::string::npos) return 2;
                return 0;
            });
            EXPECT_EQ(code, 0);
            EXPECT_EQ(readAll(path), "old good file");
            EXPECT_EQ(entries(dir), std::vector<std::string>{"result.tif"});

            // With room the file is replaced by the picture and its thumbnail.
            FIBITMAP* bmp = picture(b16);
            ASSERT_TRUE(MP_SaveFreeImageChecked(FIF_TIFF, bmp, path.c_str(), flags));
            FreeImage_Unload(bmp);
            TIFF* tif = TIFFOpen(path.c_str(), "r");
            ASSERT_NE(tif, nullptr);
            uint32_t width = 0;
            uint16_t subs = 0;
            toff_t* offsets = nullptr;
            TIFFGetField(tif, TIFFTAG_IMAGEWIDTH, &width);
            EXPECT_EQ(width, uint32_t(p.w));
            EXPECT_EQ(TIFFGetField(tif, TIFFTAG_SUBIFD, &subs, &offsets), 1);
            EXPECT_EQ(subs, 1);
            TIFFClose(tif);
            std::ofstream(path, std::ios::binary | std::ios::trunc) << "old good file";
        }
}

TEST_F(ImageFile, AFullFileSystemKeepsTheOldFile)
{
    const std::string dir = testutil::MakeTempDir("tiff16_tmpfs");
    if (geteuid() != 0 || mount("tmpfs", dir.c_str(), "tmpfs", 0, "size=1m") != 0)
        GTEST_SKIP() << "no permission to mount a small file system";
    const std::string path = dir + "/result.tiff";
    std::ofstream(path, std::ios::binary) << "old good file";
    const Picture p = synthetic(1000, 1000);  // 6 MB of samples
    std::string why;
    const int32_t lzw = MP_WriteTIFFRGB48(path.c_str(), p.px.data(), p.w, p.h, MP_TIFF_LZW, nullptr, &why);
    const int32_t raw = MP_WriteTIFFRGB48(path.c_str(), p.px.data(), p.w, p.h, MP_TIFF_UNCOMPRESSED, nullptr, &why);
    FIBITMAP* bmp = FreeImage_AllocateT(FIT_RGB16, p.w, p.h);
    const bool png = MP_SaveFreeImageChecked(FIF_TIFF, bmp, path.c_str(), TIFF_NONE);
    FreeImage_Unload(bmp);
    const std::string old = readAll(path);
    const std::vector<std::string> left = entries(dir);
    umount2(dir.c_str(), MNT_DETACH);
    EXPECT_EQ(lzw, MP_NOPATH);
    EXPECT_EQ(raw, MP_NOPATH);
    EXPECT_FALSE(png);
    EXPECT_NE(why.find("No space left"), std::string::npos) << why;
    EXPECT_EQ(old, "old good file");
    EXPECT_EQ(left, std::vector<std::string>{"result.tiff"});
}

TEST_F(ImageFile, BadArgumentsWriteNothing)
{
    const std::string dir = testutil::MakeTempDir("tiff16_args");
    const std::vector<uint16_t> px(30, 1000);
    const std::string path = dir + "/x.tiff";
    struct SCase {
        const char* path;
        const uint16_t* image;
        int32_t w, h, compression, result;
    };
    const SCase cases[] = {
        {nullptr, px.data(), 5, 2, MP_TIFF_LZW, MP_ZEROPOINTER},
        {path.c_str(), nullptr, 5, 2, MP_TIFF_LZW, MP_ZEROPOINTER},
        {path.c_str(), px.data(), 0, 2, MP_TIFF_LZW, MP_INVALIDPARAMETER},
        {path.c_str(), px.data(), 5, -1, MP_TIFF_LZW, MP_INVALIDPARAMETER},
        {path.c_str(), px.data(), 5, 2, 8, MP_INVALIDPARAMETER},
    };
    for (const SCase& c : cases) EXPECT_EQ(MP_WriteTIFFRGB48(c.path, c.image, c.w, c.h, c.compression), c.result);
    std::string why;
    const std::string missing = dir + "/no/such/folder/x.tiff";
    EXPECT_EQ(MP_WriteTIFFRGB48(missing.c_str(), px.data(), 5, 2, MP_TIFF_LZW, nullptr, &why), MP_NOPATH);
    EXPECT_NE(why.find(missing), std::string::npos) << why;
    EXPECT_TRUE(entries(dir).empty());
}

namespace {

struct STiffLayout {
    const char* name;
    uint16_t bits = 16, spp = 3, compression = COMPRESSION_NONE, predictor = 1;
    bool bigEndian = false, tiled = false, separate = false;
    uint16_t orientation = ORIENTATION_TOPLEFT;
    uint32_t rowsPerStrip = 0;  // 0: libtiff's default
};

// The picture through libtiff in the given layout (extra samples opaque, 8-bit
// samples the high bytes).
bool writeLayout(const Picture& p, const std::string& path, const STiffLayout& l)
{
    TIFF* tif = TIFFOpen(path.c_str(), l.bigEndian ? "wb" : "wl");
    if (!tif) return false;
    TIFFSetField(tif, TIFFTAG_IMAGEWIDTH, uint32_t(p.w));
    TIFFSetField(tif, TIFFTAG_IMAGELENGTH, uint32_t(p.h));
    TIFFSetField(tif, TIFFTAG_BITSPERSAMPLE, l.bits);
    TIFFSetField(tif, TIFFTAG_SAMPLESPERPIXEL, l.spp);
    TIFFSetField(tif, TIFFTAG_PHOTOMETRIC, uint16_t(PHOTOMETRIC_RGB));
    TIFFSetField(tif, TIFFTAG_PLANARCONFIG, uint16_t(l.separate ? PLANARCONFIG_SEPARATE : PLANARCONFIG_CONTIG));
    TIFFSetField(tif, TIFFTAG_ORIENTATION, l.orientation);
    TIFFSetField(tif, TIFFTAG_COMPRESSION, l.compression);
    if (l.predictor != 1) TIFFSetField(tif, TIFFTAG_PREDICTOR, l.predictor);
    if (l.spp == 4) {
        const uint16_t extra = EXTRASAMPLE_ASSOCALPHA;
        TIFFSetField(tif, TIFFTAG_EXTRASAMPLES, uint16_t(1), &extra);
    }
    const size_t n = size_t(p.w) * l.spp;
    std::vector<uint8_t> row(n * (l.bits / 8));
    auto fill = [&](int32_t y, int plane) {
        for (int32_t x = 0; x < p.w; ++x)
            for (int c = 0; c < l.spp; ++c) {
                const int from = l.separate ? plane : c;
                const uint16_t v = from < 3 ? p.px[(size_t(y) * p.w + x) * 3 + from] : 0xffff;
                const size_t i = l.separate ? size_t(x) : size_t(x) * l.spp + c;
                if (l.bits == 16)
                    reinterpret_cast<uint16_t*>(row.data())[i] = v;
                else
                    row[i] = uint8_t(v >> 8);
            }
    };
    bool ok = true;
    if (l.tiled) {
        TIFFSetField(tif, TIFFTAG_TILEWIDTH, uint32_t(16));
        TIFFSetField(tif, TIFFTAG_TILELENGTH, uint32_t(16));
        std::vector<uint8_t> tile(TIFFTileSize(tif));
        for (uint32_t ty = 0; ty < uint32_t(p.h) && ok; ty += 16)
            for (uint32_t tx = 0; tx < uint32_t(p.w) && ok; tx += 16) {
                std::fill(tile.begin(), tile.end(), uint8_t(0));
                for (uint32_t y = ty; y < std::min(uint32_t(p.h), ty + 16); ++y) {
                    fill(int32_t(y), 0);
                    const size_t bytes = size_t(std::min(16u, uint32_t(p.w) - tx)) * l.spp * (l.bits / 8);
                    std::memcpy(tile.data() + (y - ty) * 16 * l.spp * (l.bits / 8),
                                row.data() + size_t(tx) * l.spp * (l.bits / 8), bytes);
                }
                ok = TIFFWriteTile(tif, tile.data(), tx, ty, 0, 0) >= 0;
            }
    } else {
        TIFFSetField(tif, TIFFTAG_ROWSPERSTRIP, l.rowsPerStrip ? l.rowsPerStrip : TIFFDefaultStripSize(tif, 0));
        for (int plane = 0; plane < (l.separate ? 3 : 1) && ok; ++plane)
            for (int32_t y = 0; y < p.h && ok; ++y) {
                fill(y, plane);
                ok = TIFFWriteScanline(tif, row.data(), uint32_t(y), uint16_t(plane)) >= 0;
            }
    }
    TIFFClose(tif);
    return ok;
}

// The picture as the general load gives it: MP_FI_Load, then the conversion.
Picture loadGeneral(const std::string& path)
{
    Picture p;
    MP_LoadReport report;
    FIBITMAP* bmp = MP_FI_Load(FIF_TIFF, path.c_str(), 0, &report);
    if (!bmp) return p;
    if (report.status == MP_LOAD_OK) {
        p.w = int32_t(FreeImage_GetWidth(bmp));
        p.h = int32_t(FreeImage_GetHeight(bmp));
        p.px.resize(size_t(p.w) * size_t(p.h) * 3);
        if (MP_MT_ConvertFIBitmapRGB16ToRGB48(p.w, p.h, bmp, 0, p.px.data()) != MP_SUCCESS) p.px.clear();
    }
    FreeImage_Unload(bmp);
    return p;
}

struct SAllocated {
    std::vector<std::unique_ptr<uint16_t[]>> blocks;
    size_t bytes = 0;
    bool refuse = false;
};

uint16_t* allocateInto(size_t bytes, void* user)
{
    auto& a = *static_cast<SAllocated*>(user);
    if (a.refuse) return nullptr;
    a.bytes = bytes;
    a.blocks.emplace_back(new uint16_t[bytes / sizeof(uint16_t)]);
    return a.blocks.back().get();
}

}  // namespace

TEST_F(ImageFile, PlainSixteenBitTiffReadsAsTheGeneralLoadGivesIt)
{
    const Picture p = photo16();
    ASSERT_FALSE(p.px.empty());
    const std::string dir = testutil::MakeTempDir("plain_tiff");
    // Whatever the strips hold and however they are coded, the same samples.
    const STiffLayout plain[] = {
        {"one strip", 16, 3, COMPRESSION_NONE, 1, false, false, false, ORIENTATION_TOPLEFT, uint32_t(p.h)},
        {"odd strips", 16, 3, COMPRESSION_NONE, 1, false, false, false, ORIENTATION_TOPLEFT, 7},
        {"big-endian", 16, 3, COMPRESSION_NONE, 1, true, false, false, ORIENTATION_TOPLEFT, 9},
        {"lzw, predictor", 16, 3, COMPRESSION_LZW, PREDICTOR_HORIZONTAL},
        {"deflate, big-endian", 16, 3, COMPRESSION_ADOBE_DEFLATE, PREDICTOR_HORIZONTAL, true},
    };
    for (const STiffLayout& l : plain) {
        SCOPED_TRACE(l.name);
        const std::string path = dir + "/plain.tiff";
        ASSERT_TRUE(writeLayout(p, path, l));
        SAllocated a;
        uint16_t* image = nullptr;
        int32_t w = 0, h = 0;
        ASSERT_EQ(MP_ReadPlainTIFFRGB48(path.c_str(), allocateInto, &a, &image, &w, &h), MP_LOAD_OK);
        EXPECT_EQ(w, p.w);
        EXPECT_EQ(h, p.h);
        ASSERT_EQ(a.bytes, p.px.size() * sizeof(uint16_t));
        ASSERT_EQ(image, a.blocks.back().get());
        const Picture general = loadGeneral(path);
        ASSERT_EQ(general.px.size(), p.px.size());
        EXPECT_TRUE(std::equal(general.px.begin(), general.px.end(), image));
        EXPECT_TRUE(std::equal(p.px.begin(), p.px.end(), image));
    }
    // Other layouts are left to the general load, before any buffer is taken.
    const STiffLayout other[] = {
        {"8 bits", 8},
        {"alpha", 16, 4},
        {"tiled", 16, 3, COMPRESSION_NONE, 1, false, true},
        {"planes", 16, 3, COMPRESSION_NONE, 1, false, false, true},
        {"bottom-up", 16, 3, COMPRESSION_NONE, 1, false, false, false, ORIENTATION_BOTLEFT},
    };
    for (const STiffLayout& l : other) {
        SCOPED_TRACE(l.name);
        const std::string path = dir + "/other.tiff";
        ASSERT_TRUE(writeLayout(p, path, l));
        SAllocated a;
        uint16_t* image = nullptr;
        int32_t w = 0, h = 0;
        EXPECT_EQ(MP_ReadPlainTIFFRGB48(path.c_str(), allocateInto, &a, &image, &w, &h), MP_LOAD_FAILED);
        EXPECT_TRUE(a.blocks.empty());
        EXPECT_EQ(image, nullptr);
    }
}

TEST_F(ImageFile, PlainTiffReaderRefusesWhatTheGeneralLoadReports)
{
    const Picture p = photo16();
    ASSERT_FALSE(p.px.empty());
    const std::string dir = testutil::MakeTempDir("plain_tiff_bad");
    const std::string good = dir + "/good.tiff";
    ASSERT_TRUE(writeLayout(p, good, {"lzw", 16, 3, COMPRESSION_LZW, PREDICTOR_HORIZONTAL}));
    const std::string bytes = readAll(good);
    uint16_t* image = nullptr;
    int32_t w = 0, h = 0;

    // A cut file and one with a damaged strip: failed here, damaged there.
    const std::string cut = dir + "/cut.tiff";
    std::ofstream(cut, std::ios::binary) << bytes.substr(0, bytes.size() / 2);
    std::string damaged = bytes;
    for (size_t i = 200; i < 4000; ++i) damaged[i] = char(0xff);
    const std::string broken = dir + "/broken.tiff";
    std::ofstream(broken, std::ios::binary) << damaged;
    for (const std::string& path : {cut, broken, dir + "/missing.tiff"}) {
        SCOPED_TRACE(path);
        SAllocated a;
        EXPECT_EQ(MP_ReadPlainTIFFRGB48(path.c_str(), allocateInto, &a, &image, &w, &h), MP_LOAD_FAILED);
        MP_LoadReport general;
        FIBITMAP* bmp = MP_FI_Load(FIF_TIFF, path.c_str(), 0, &general);
        EXPECT_NE(general.status, MP_LOAD_OK);
        if (bmp) FreeImage_Unload(bmp);
    }

    // The budget as the general load counts it, before a buffer is taken.
    {
        MP_ImageLoadSetMemory(MP_ImageLoadBytes(uint64_t(p.w), uint64_t(p.h), 48));
        SAllocated a;
        MP_LoadReport report;
        EXPECT_EQ(MP_ReadPlainTIFFRGB48(good.c_str(), allocateInto, &a, &image, &w, &h, &report), MP_LOAD_TOO_LARGE);
        MP_ImageLoadSetMemory(0);
        EXPECT_TRUE(a.blocks.empty());
        EXPECT_EQ(report.width, uint32_t(p.w));
        EXPECT_NE(MP_LoadReportText(report).find("GB"), std::string::npos);
    }
    SAllocated refused;
    refused.refuse = true;
    EXPECT_EQ(MP_ReadPlainTIFFRGB48(good.c_str(), allocateInto, &refused, &image, &w, &h), MP_LOAD_OUT_OF_MEMORY);
    EXPECT_EQ(image, nullptr);
}

namespace {

// The picture as the general load gives a JPEG: MP_FI_Load, then the conversion.
Picture loadGeneralJpeg(const std::string& path, MP_LoadStatus* status = nullptr)
{
    Picture p;
    MP_LoadReport report;
    FIBITMAP* bmp = MP_FI_Load(FIF_JPEG, path.c_str(), 0, &report);
    if (status) *status = report.status;
    if (!bmp) return p;
    p.w = int32_t(FreeImage_GetWidth(bmp));
    p.h = int32_t(FreeImage_GetHeight(bmp));
    p.px.resize(size_t(p.w) * size_t(p.h) * 3);
    if (MP_MT_ConvertFIBitmap8ToRGB48(p.w, p.h, bmp, 0, p.px.data()) != MP_SUCCESS) p.px.clear();
    FreeImage_Unload(bmp);
    return p;
}

}  // namespace

TEST_F(ImageFile, ColourJpegDecodesAsTheGeneralLoadGivesIt)
{
    const std::string dir = testutil::MakeTempDir("jpeg_read");
    FIBITMAP* photo = FreeImage_Load(FIF_JPEG, kPhoto, 0);
    ASSERT_NE(photo, nullptr);
    // Odd sizes leave partial blocks at the right and bottom edges.
    FIBITMAP* odd = FreeImage_Rescale(photo, 301, 203, FILTER_BILINEAR);
    FreeImage_Unload(photo);
    ASSERT_NE(odd, nullptr);
    struct SCase {
        const char* name;
        int flags;
    };
    const SCase colour[] = {
        {"4:2:0", JPEG_QUALITYGOOD | JPEG_SUBSAMPLING_420},
        {"4:4:4", JPEG_QUALITYSUPERB | JPEG_SUBSAMPLING_444},
        {"4:2:2 progressive", JPEG_QUALITYNORMAL | JPEG_SUBSAMPLING_422 | JPEG_PROGRESSIVE},
    };
    for (const SCase& c : colour) {
        SCOPED_TRACE(c.name);
        const std::string path = dir + "/colour.jpg";
        ASSERT_TRUE(FreeImage_Save(FIF_JPEG, odd, path.c_str(), c.flags));
        SAllocated a;
        uint16_t* image = nullptr;
        int32_t w = 0, h = 0;
        ASSERT_EQ(MP_ReadJPEGRGB48(path.c_str(), allocateInto, &a, &image, &w, &h), MP_LOAD_OK);
        EXPECT_EQ(w, 301);
        EXPECT_EQ(h, 203);
        const Picture general = loadGeneralJpeg(path);
        ASSERT_EQ(general.px.size(), size_t(301) * 203 * 3);
        ASSERT_EQ(a.bytes, general.px.size() * sizeof(uint16_t));
        EXPECT_TRUE(std::equal(general.px.begin(), general.px.end(), image));
    }
    // A grey JPEG is left to the general load; so are a cut and a damaged
    // file, which the general load reports.
    const std::string grey = dir + "/grey.jpg";
    FIBITMAP* g = FreeImage_ConvertToGreyscale(odd);
    ASSERT_TRUE(g && FreeImage_Save(FIF_JPEG, g, grey.c_str(), JPEG_QUALITYGOOD));
    FreeImage_Unload(g);
    const std::string good = dir + "/good.jpg";
    ASSERT_TRUE(FreeImage_Save(FIF_JPEG, odd, good.c_str(), JPEG_QUALITYGOOD));
    const std::string progressive = dir + "/progressive.jpg";
    ASSERT_TRUE(FreeImage_Save(FIF_JPEG, odd, progressive.c_str(), JPEG_QUALITYGOOD | JPEG_PROGRESSIVE));
    FreeImage_Unload(odd);
    const std::string bytes = readAll(good);
    const std::string cut = dir + "/cut.jpg", broken = dir + "/broken.jpg";
    std::ofstream(cut, std::ios::binary) << bytes.substr(0, bytes.size() / 2);
    std::string damaged = bytes;
    for (size_t i = bytes.size() / 2; i < bytes.size() / 2 + 400; ++i) damaged[i] = char(0xff);
    std::ofstream(broken, std::ios::binary) << damaged;
    for (const std::string& path : {grey, cut, broken, dir + "/missing.jpg", kPhoto + std::string(".none")}) {
        SCOPED_TRACE(path);
        SAllocated a;
        uint16_t* image = nullptr;
        int32_t w = 0, h = 0;
        EXPECT_EQ(MP_ReadJPEGRGB48(path.c_str(), allocateInto, &a, &image, &w, &h), MP_LOAD_FAILED);
        if (path == cut || path == broken) {
            MP_LoadStatus status = MP_LOAD_OK;
            loadGeneralJpeg(path, &status);
            EXPECT_NE(status, MP_LOAD_OK);
        }
    }
    // The budget as the general load counts the JPEG, before a buffer is taken.
    uint16_t* image = nullptr;
    int32_t w = 0, h = 0;
    {
        MP_ImageLoadSetMemory(MP_ImageLoadBytes(301, 203, 24));
        SAllocated a;
        MP_LoadReport report;
        EXPECT_EQ(MP_ReadJPEGRGB48(good.c_str(), allocateInto, &a, &image, &w, &h, &report), MP_LOAD_TOO_LARGE);
        MP_ImageLoadSetMemory(0);
        EXPECT_TRUE(a.blocks.empty());
        EXPECT_EQ(report.height, 203u);
    }
    {
        // libjpeg reads every scan of a progressive picture into the
        // coefficients of the whole picture first: they count as the general
        // load counts them, and refuse it where the sequential one fits.
        MP_ImageLoadSetMemory(2 * MP_ImageLoadBytes(301, 203, 24));
        MP_LoadReport general;
        EXPECT_EQ(MP_FI_CheckSize(FIF_JPEG, progressive.c_str(), &general), MP_LOAD_TOO_LARGE);
        SAllocated a;
        MP_LoadReport report;
        EXPECT_EQ(MP_ReadJPEGRGB48(progressive.c_str(), allocateInto, &a, &image, &w, &h, &report), MP_LOAD_TOO_LARGE);
        EXPECT_TRUE(a.blocks.empty());
        EXPECT_EQ(report.needBytes, general.needBytes);
        EXPECT_GT(report.needBytes, MP_ImageLoadBytes(301, 203, 24));
        SAllocated fits;
        EXPECT_EQ(MP_ReadJPEGRGB48(good.c_str(), allocateInto, &fits, &image, &w, &h), MP_LOAD_OK);
        MP_ImageLoadSetMemory(0);
    }
    SAllocated refused;
    refused.refuse = true;
    EXPECT_EQ(MP_ReadJPEGRGB48(good.c_str(), allocateInto, &refused, &image, &w, &h), MP_LOAD_OUT_OF_MEMORY);
    EXPECT_EQ(image, nullptr);
}
}  // namespace imagefile_test
