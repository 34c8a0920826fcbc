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

#include <cstdlib>
#include <fstream>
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

}  // namespace imagefile_test
