// Loading image files within the memory budget, with the decoders'
// complaints: real photos, cut copies of them and headers that lie.
#include <gtest/gtest.h>

#include <FreeImage.h>
#include <jpeglib.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "engine/imaging/mp_imagefile.h"
#include "engine/imaging/mp_imagelength.h"
#include "tests/common/test_util.h"
#include "tests/engine/imaging/formatfiles.h"

namespace imageload_test {

namespace {

const char* const kPhoto = "/usr/share/matplotlib/mpl-data/sample_data/grace_hopper.jpg";

std::vector<char> ReadAll(const std::string& path)
{
    std::ifstream f(path, std::ios::binary);
    return std::vector<char>(std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>());
}

std::string WriteFile(const std::string& name, const std::vector<char>& bytes)
{
    const std::string path = testutil::MakeTempDir("imagefile") + "/" + name;
    std::ofstream(path, std::ios::binary).write(bytes.data(), std::streamsize(bytes.size()));
    return path;
}

// Sets the machine's memory for one test, and back.
struct MachineMemory
{
    explicit MachineMemory(uint64_t bytes) { MP_ImageLoadSetMemory(bytes); }
    ~MachineMemory() { MP_ImageLoadSetMemory(0); }
};

constexpr uint64_t kGB = uint64_t(1) << 30;
constexpr uint64_t kMB = uint64_t(1) << 20;

// How libjpeg lays out a JPEG it writes: grey or colour, the first
// component's sampling (the others 1 x 1), progressive or sequential,
// Huffman or arithmetic codes, and a sequential picture in one scan or
// in one scan per component.
struct SJpegLayout
{
    int components = 3;
    int hLuma = 1, vLuma = 1;
    bool progressive = false;
    bool arithmetic = false;
    bool scanPerComponent = false;

    std::vector<MP_JpegSampling> Sampling() const
    {
        std::vector<MP_JpegSampling> s(static_cast<size_t>(components));
        s[0] = {uint32_t(hLuma), uint32_t(vLuma)};
        return s;
    }
    // The bitmap FreeImage gives.
    uint32_t Bpp() const { return components == 1 ? 8 : 24; }
};

// A picture of smooth ramps written by libjpeg in the layout given.
std::string WriteJpeg(const std::string& path, uint32_t width, uint32_t height, const SJpegLayout& layout)
{
    std::FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) return path;
    jpeg_compress_struct c;
    jpeg_error_mgr err;
    c.err = jpeg_std_error(&err);
    jpeg_create_compress(&c);
    jpeg_stdio_dest(&c, f);
    c.image_width = width;
    c.image_height = height;
    c.input_components = layout.components;
    c.in_color_space = layout.components == 1 ? JCS_GRAYSCALE : JCS_RGB;
    jpeg_set_defaults(&c);
    jpeg_set_quality(&c, 90, TRUE);
    c.comp_info[0].h_samp_factor = layout.hLuma;
    c.comp_info[0].v_samp_factor = layout.vLuma;
    for (int i = 1; i < layout.components; ++i) c.comp_info[i].h_samp_factor = c.comp_info[i].v_samp_factor = 1;
    c.arith_code = layout.arithmetic ? TRUE : FALSE;
    jpeg_scan_info scans[MAX_COMPS_IN_SCAN] = {};
    if (layout.progressive) {
        jpeg_simple_progression(&c);
    } else if (layout.scanPerComponent) {
        for (int i = 0; i < layout.components; ++i) {
            scans[i].comps_in_scan = 1;
            scans[i].component_index[0] = i;
            scans[i].Se = 63;
        }
        c.scan_info = scans;
        c.num_scans = layout.components;
    }
    jpeg_start_compress(&c, TRUE);
    std::vector<JSAMPLE> row(size_t(width) * size_t(layout.components));
    while (c.next_scanline < height) {
        const uint32_t y = c.next_scanline;
        for (uint32_t x = 0; x < width; ++x)
            for (int k = 0; k < layout.components; ++k)
                row[size_t(x) * size_t(layout.components) + size_t(k)] =
                    JSAMPLE((x * uint32_t(k + 1) + y * uint32_t(3 - k)) / 8);
        JSAMPROW line = row.data();
        jpeg_write_scanlines(&c, &line, 1);
    }
    jpeg_finish_compress(&c);
    jpeg_destroy_compress(&c);
    std::fclose(f);
    return path;
}

struct SLoad
{
    FIBITMAP* dib = nullptr;
    MP_LoadReport report;
    SLoad(const std::string& path, int flags) { dib = MP_FI_Load(FIF_JPEG, path.c_str(), flags, &report); }
    ~SLoad()
    {
        if (dib) FreeImage_Unload(dib);
    }
    SLoad(const SLoad&) = delete;
    SLoad& operator=(const SLoad&) = delete;
};

}  // namespace

TEST(ImageLoadBudget, CountsEveryBufferOfTheLoad)
{
    struct Case
    {
        uint64_t w, h;
        uint32_t bpp;
        double bytes;
    } cases[] = {
        // decoded + working buffers
        {4000, 3000, 24, 12e6 * (3 + 20)},
        {4000, 3000, 48, 12e6 * (6 + 20)},
        // beyond the working limit the rescaled copy joins the decoded one
        {30000, 30000, 48, 9e8 * 6 + MP_kLoadMaxWorkingPixels * (6 + 20)},
        {65500, 65500, 24, 65500.0 * 65500 * 3 + MP_kLoadMaxWorkingPixels * (3 + 20)},
        // 1-bit pictures still need their working buffers
        {1000, 1000, 1, 1e6 * (1 + 20)},
    };
    for (const Case& c : cases) {
        const double got = double(MP_ImageLoadBytes(c.w, c.h, c.bpp));
        EXPECT_NEAR(got, c.bytes, c.bytes * 1e-6) << c.w << " x " << c.h << " @ " << c.bpp;
    }
    // The 30000^2 16-bit picture (24 GB) fits a 64 GB machine, not a 24 GB one.
    EXPECT_TRUE(MP_ImageLoadFits(MP_ImageLoadBytes(30000, 30000, 48), 64 * kGB));
    EXPECT_FALSE(MP_ImageLoadFits(MP_ImageLoadBytes(30000, 30000, 48), 24 * kGB));
    EXPECT_TRUE(MP_ImageLoadFits(UINT64_MAX, 0)) << "memory unknown: no refusal on a guess";
    {
        const MachineMemory machine(8 * kGB);
        EXPECT_EQ(MP_ImageLoadBudget(), 4 * kGB);
    }
    EXPECT_GT(MP_ImageLoadBudget(), 0u);
}

TEST(ImageLoadBudget, WorkingSizeOfTheLoadingRescale)
{
    struct Case
    {
        uint64_t w, h;
        double percent;
        int64_t ow, oh;
        bool rescaled;
    } cases[] = {
        {4000, 3000, 100.0, 4000, 3000, false},
        {20, 10, 100.0, 64, 32, true},     // the shorter side raised to 32.25
        {400, 300, 25.0, 200, 150, true},  // the root of the pixel share per side
        {1000, 1000, 900.0, 3000, 3000, true},
        // A sliver raised to 32.25 pixels across, then lowered below the
        // working limit: the rescale a real load of such an icon made.
        {1, 75793663, 100.0, 3, 232909651, true},
        {75793663, 1, 100.0, 232909651, 3, true},
    };
    for (const Case& c : cases) {
        const MP_LoadWorkingSize s = MP_ImageLoadWorkingSize(c.w, c.h, c.percent);
        EXPECT_EQ(s.width, c.ow) << c.w << " x " << c.h << " at " << c.percent;
        EXPECT_EQ(s.height, c.oh) << c.w << " x " << c.h << " at " << c.percent;
        EXPECT_EQ(s.rescaled, c.rescaled) << c.w << " x " << c.h << " at " << c.percent;
    }
    const MP_LoadWorkingSize big = MP_ImageLoadWorkingSize(30000, 30000);
    EXPECT_TRUE(big.rescaled);
    EXPECT_EQ(big.width, big.height);
    EXPECT_LE(double(big.width) * double(big.height), MP_kLoadMaxWorkingPixels);
    EXPECT_GE(double(big.width) * double(big.height), MP_kLoadMaxWorkingPixels * 0.98);
}

// The road's estimate against what real runs of open_series took (peak
// resident memory; for the sliver the sum of FreeImage's rescale tables,
// output and intermediate bitmap a heap profile showed): each is covered,
// and those above half of a 24 GB machine do not fit it, although the
// decoded bitmap and the working buffers alone would.
TEST(ImageLoadBudget, TheRoadCoversWhatRealRunsTook)
{
    struct Case
    {
        uint64_t w, h;
        uint32_t bpp;
        double measured;
        bool fits24GB;
    } cases[] = {
        {1, 75793663, 32, 3.7e9 + 11.2e9 + 2.8e9 + 0.93e9, false},  // an icon 1 pixel wide
        {8388704, 64, 8, 11.7e9, false},                             // 9 KB of RLE
        {2293760, 40, 8, 2.08e9, true},
        {4000000, 1, 8, 5.7e9, false},  // until the series refused the 13-row result
    };
    for (const Case& c : cases) {
        const double road = double(MP_ImageRoadBytes(c.w, c.h, c.bpp));
        EXPECT_GE(road, c.measured) << c.w << " x " << c.h;
        EXPECT_EQ(MP_ImageLoadFits(uint64_t(road), 24 * kGB), c.fits24GB) << c.w << " x " << c.h;
    }
    EXPECT_TRUE(MP_ImageLoadFits(MP_ImageLoadBytes(8388704, 64, 8), 24 * kGB));
    // The scale of the import options changes the working picture and with it the road.
    EXPECT_LT(MP_ImageRoadBytes(30000, 30000, 48, 10.0), MP_ImageRoadBytes(30000, 30000, 48));
    EXPECT_GT(double(MP_ImageRoadBytes(4000, 3000, 24, 900.0)), 8.5 * double(MP_ImageRoadBytes(4000, 3000, 24)));
}

// What libjpeg keeps of a progressive JPEG or one of several scans while it
// reads them (the coefficients of the whole picture, 2 bytes a sample of
// each component at its sampling, in whole MCUs) against the peak resident
// memory of real loads through FreeImage of 8000 x 8000 pictures written
// by libjpeg and one of odd sides (less that of a 64 x 64 picture, the
// decoder's own tables): the header-only read takes the coefficients and
// no more, the whole load the bitmap beside them. The estimates cover each,
// and are not guesses so large that they refuse pictures that would load.
// A sequential picture in one scan takes nothing of its size for its header.
TEST(ImageLoadBudget, TheJpegCoefficientsCoverWhatRealLoadsTook)
{
    struct SCase
    {
        const char* name;
        uint32_t w, h;
        SJpegLayout layout;
        double header, whole;  // measured
    } cases[] = {
        {"progressive 4:4:4", 8000, 8000, {3, 1, 1, true, false, false}, 383.81e6, 575.97e6},
        {"progressive 4:2:0", 8000, 8000, {3, 2, 2, true, false, false}, 191.79e6, 384.09e6},
        {"arithmetic progressive 4:4:4", 8000, 8000, {3, 1, 1, true, true, false}, 383.81e6, 576.04e6},
        {"a scan per component 4:4:4", 8000, 8000, {3, 1, 1, false, false, true}, 383.84e6, 575.97e6},
        {"progressive grey", 8000, 8000, {1, 1, 1, true, false, false}, 127.85e6, 191.79e6},
        {"progressive 4:2:0 of odd sides", 8001, 6003, {3, 2, 2, true, false, false}, 144.40e6, 288.73e6},
        {"sequential 4:4:4 in one scan", 8000, 8000, {3, 1, 1, false, false, false}, 0.0, 192.09e6},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.name);
        const bool coefficients = c.layout.progressive || c.layout.scanPerComponent;
        const std::vector<MP_JpegSampling> sampling = c.layout.Sampling();
        const uint64_t decoder = coefficients ? MP_JpegCoefficientBytes(c.w, c.h, sampling.data(), sampling.size()) : 0;
        EXPECT_GE(double(decoder), c.header);
        EXPECT_LE(double(decoder), c.header * 1.01);
        EXPECT_GE(double(MP_ImageLoadBytes(c.w, c.h, c.layout.Bpp(), decoder)), c.whole);
        EXPECT_GE(double(MP_ImageRoadBytes(c.w, c.h, c.layout.Bpp(), 100.0, decoder)), c.whole);
    }
    // libjpeg refuses these frames before it allocates anything.
    const MP_JpegSampling colour[3] = {{1, 1}, {1, 1}, {1, 1}};
    const MP_JpegSampling five[3] = {{5, 1}, {1, 1}, {1, 1}};
    EXPECT_EQ(MP_JpegCoefficientBytes(65501, 16, colour, 3), 0u);
    EXPECT_EQ(MP_JpegCoefficientBytes(65500, 16, colour, 3), 8188ull * 2 * 3 * 128);
    EXPECT_EQ(MP_JpegCoefficientBytes(16, 16, five, 3), 0u);
}

// The header check of the road reads the declared size without decoding: a
// kilobyte of RLE that declares 8,388,704 x 64 pixels passes the load's own
// check but not the road's on a 24 GB machine.
TEST(ImageLoad, TheRoadIsCheckedFromTheHeader)
{
    const MachineMemory machine(24 * kGB);
    const std::string dir = testutil::MakeTempDir("roadheader");
    const std::string wide = dir + "/wide.bmp";
    ASSERT_TRUE(testutil::WriteRle8Bmp(wide, 8388704, 64, 64));
    MP_LoadReport size;
    EXPECT_EQ(MP_FI_CheckSize(FIF_BMP, wide.c_str(), &size), MP_LOAD_OK);
    MP_LoadReport road;
    EXPECT_EQ(MP_FI_CheckRoad(FIF_BMP, wide.c_str(), 100.0, &road), MP_LOAD_TOO_LARGE);
    EXPECT_EQ(road.width, 8388704u);
    EXPECT_EQ(road.height, 64u);
    EXPECT_EQ(road.budgetBytes, 12 * kGB);
    EXPECT_EQ(road.needBytes, MP_ImageRoadBytes(8388704, 64, 8));
    // At a tenth of the pixels the road fits.
    EXPECT_EQ(MP_FI_CheckRoad(FIF_BMP, wide.c_str(), 10.0, &road), MP_LOAD_OK);
}

TEST(ImageLoad, WholeCutAndLyingFiles)
{
    const std::vector<char> photo = ReadAll(kPhoto);
    ASSERT_GT(photo.size(), 10000u);
    const MachineMemory machine(4 * kGB);

    {
        MP_LoadReport r;
        FIBITMAP* dib = MP_FI_Load(FIF_JPEG, kPhoto, 0, &r);
        ASSERT_NE(dib, nullptr);
        EXPECT_EQ(r.status, MP_LOAD_OK);
        EXPECT_EQ(r.messageCount, 0);
        EXPECT_EQ(MP_LoadReportText(r), "");
        FreeImage_Unload(dib);
    }
    {
        // Cut in the scan: what could be read comes back, named as damaged.
        const std::string cut = WriteFile("cut.jpg", std::vector<char>(photo.begin(), photo.begin() + photo.size() / 2));
        MP_LoadReport r;
        FIBITMAP* dib = MP_FI_Load(FIF_JPEG, cut.c_str(), 0, &r);
        ASSERT_NE(dib, nullptr);
        EXPECT_EQ(r.status, MP_LOAD_DAMAGED);
        EXPECT_NE(r.message.find("Premature end"), std::string::npos) << r.message;
        EXPECT_NE(MP_LoadReportText(r).find("damaged"), std::string::npos);
        FreeImage_Unload(dib);
    }
    {
        // The photo's header claims 65500 x 65500: refused before decoding.
        std::vector<char> lying = photo;
        for (size_t i = 0; i + 9 < lying.size(); ++i) {
            if (uint8_t(lying[i]) == 0xFF && uint8_t(lying[i + 1]) == 0xC0) {
                lying[i + 5] = lying[i + 7] = char(0xFF);
                lying[i + 6] = lying[i + 8] = char(0xDC);
                break;
            }
        }
        const std::string path = WriteFile("lying.jpg", lying);
        MP_LoadReport r;
        EXPECT_EQ(MP_FI_Load(FIF_JPEG, path.c_str(), 0, &r), nullptr);
        EXPECT_EQ(r.status, MP_LOAD_TOO_LARGE);
        EXPECT_EQ(r.width, 65500u);
        EXPECT_EQ(r.budgetBytes, 2 * kGB);
        EXPECT_GT(r.needBytes, r.budgetBytes);
        EXPECT_NE(MP_LoadReportText(r).find("65500 x 65500"), std::string::npos);
    }
}

// FreeImage's header read of a progressive JPEG, or of one of several
// scans, starts the decode, and libjpeg reads every scan into the
// coefficients of the whole picture there (6 bytes a pixel in 4:4:4: 9.6 GB
// for a valid file of 40000 x 40000). Real files on a machine whose budget
// lies between their bitmap and their coefficients are refused as too large
// from their frame header, header-only, whole and for the road, without
// that read; the same picture in one sequential scan is judged as before,
// after a header read that costs nothing of its size, and a small
// progressive picture loads both ways.
TEST(ImageLoad, AJpegDecodedIntoItsCoefficientsIsJudgedByThemBeforeTheHeaderRead)
{
    const std::string dir = testutil::MakeTempDir("jpegcoefficients");
    struct SCase
    {
        const char* name;
        uint32_t w, h;
        SJpegLayout layout;
    } cases[] = {
        // 32 MiB of coefficients a component: malloc maps blocks this
        // large afresh whatever it freed before, so they show in the peak.
        {"progressive_444.jpg", 4096, 4096, {3, 1, 1, true, false, false}},
        {"progressive_422.jpg", 2048, 2048, {3, 2, 1, true, false, false}},
        {"progressive_grey.jpg", 3072, 3072, {1, 1, 1, true, false, false}},
        {"arithmetic_progressive_444.jpg", 2048, 2048, {3, 1, 1, true, true, false}},
        {"scan_per_component_444.jpg", 2048, 2048, {3, 1, 1, false, false, true}},
        {"arithmetic_scan_per_component_444.jpg", 2048, 2048, {3, 1, 1, false, true, true}},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string path = WriteJpeg(dir + "/" + c.name, c.w, c.h, c.layout);
        const std::vector<MP_JpegSampling> sampling = c.layout.Sampling();
        const uint64_t coefficients = MP_JpegCoefficientBytes(c.w, c.h, sampling.data(), sampling.size());
        EXPECT_EQ(MP_CheckImageLength(FIF_JPEG, path.c_str(), 0, true).decoderBytes, coefficients);
        const uint64_t bitmap = uint64_t(c.w) * c.h * c.layout.Bpp() / 8;
        const MachineMemory machine(bitmap + coefficients);
        ASSERT_LT(bitmap, MP_ImageLoadBudget());
        ASSERT_GT(coefficients, MP_ImageLoadBudget());
        for (const int flags : {FIF_LOAD_NOPIXELS, 0}) {
            SCOPED_TRACE(flags);
            formatfiles::ResetPeakMemory();
            const uint64_t before = formatfiles::PeakMemory();
            const SLoad load(path, flags);
            const uint64_t after = formatfiles::PeakMemory();
            EXPECT_EQ(load.dib, nullptr);
            EXPECT_EQ(load.report.status, MP_LOAD_TOO_LARGE) << MP_LoadReportText(load.report);
            EXPECT_EQ(load.report.width, c.w);
            EXPECT_EQ(load.report.height, c.h);
            EXPECT_EQ(load.report.needBytes,
                      flags ? coefficients : MP_ImageLoadBytes(c.w, c.h, c.layout.Bpp(), coefficients));
            EXPECT_NE(MP_LoadReportText(load.report).find(std::to_string(c.w) + " x " + std::to_string(c.h)),
                      std::string::npos);
            if (before > 0) { EXPECT_LT(after - before, 8 * kMB) << "the coefficients were allocated"; }
        }
        MP_LoadReport road;
        formatfiles::ResetPeakMemory();
        const uint64_t before = formatfiles::PeakMemory();
        EXPECT_EQ(MP_FI_CheckRoad(FIF_JPEG, path.c_str(), 100.0, &road), MP_LOAD_TOO_LARGE);
        const uint64_t after = formatfiles::PeakMemory();
        EXPECT_EQ(road.width, c.w);
        EXPECT_EQ(road.needBytes, MP_ImageRoadBytes(c.w, c.h, c.layout.Bpp(), 100.0, coefficients));
        if (before > 0) { EXPECT_LT(after - before, 8 * kMB) << "the coefficients were allocated"; }

        // The same picture in one scan: FreeImage reads its header, which
        // costs nothing of its size, and it is judged by its bitmap and
        // working buffers alone, as before.
        SJpegLayout oneScan = c.layout;
        oneScan.progressive = oneScan.scanPerComponent = false;
        const std::string baseline = WriteJpeg(dir + "/one_scan_" + c.name, c.w, c.h, oneScan);
        EXPECT_EQ(MP_CheckImageLength(FIF_JPEG, baseline.c_str(), 0, true).decoderBytes, 0u);
        for (const int flags : {FIF_LOAD_NOPIXELS, 0}) {
            SCOPED_TRACE(flags);
            formatfiles::ResetPeakMemory();
            const uint64_t before = formatfiles::PeakMemory();
            const SLoad load(baseline, flags);
            const uint64_t after = formatfiles::PeakMemory();
            EXPECT_EQ(load.report.status, MP_LOAD_TOO_LARGE) << MP_LoadReportText(load.report);
            EXPECT_EQ(load.report.needBytes, MP_ImageLoadBytes(c.w, c.h, c.layout.Bpp()));
            if (before > 0) { EXPECT_LT(after - before, 8 * kMB); }
        }
    }
    // A small progressive picture fits: it loads both ways, whole as its
    // sequential twin does.
    const MachineMemory machine(64 * kMB);
    const SJpegLayout progressive{3, 2, 2, true, false, false};
    const SJpegLayout sequential{3, 2, 2, false, false, false};
    const std::string small = WriteJpeg(dir + "/small_progressive.jpg", 640, 480, progressive);
    const std::string twin = WriteJpeg(dir + "/small_sequential.jpg", 640, 480, sequential);
    const SLoad head(small, FIF_LOAD_NOPIXELS);
    ASSERT_NE(head.dib, nullptr) << MP_LoadReportText(head.report);
    EXPECT_EQ(FreeImage_GetWidth(head.dib), 640u);
    const SLoad whole(small, 0);
    const SLoad reference(twin, 0);
    ASSERT_NE(whole.dib, nullptr) << MP_LoadReportText(whole.report);
    ASSERT_NE(reference.dib, nullptr) << MP_LoadReportText(reference.report);
    EXPECT_EQ(whole.report.status, MP_LOAD_OK);
    EXPECT_EQ(FreeImage_GetHeight(whole.dib), 480u);
    // Quantised alike, the two codings give the same samples.
    double worst = 0.0;
    for (unsigned y = 0; y < 480; y += 7)
        for (unsigned x = 0; x < 640; x += 5)
            worst = std::max(worst, std::abs(formatfiles::Brightness(whole.dib, x, y) -
                                             formatfiles::Brightness(reference.dib, x, y)));
    EXPECT_LT(worst, 0.02);
}

// The whole load counts the coefficients beside the bitmap and the working
// buffers: on a machine whose budget lies between the two, the picture in
// one sequential scan loads, and the progressive one is refused before it
// is decoded, whole and header-only alike (its header read, which takes the
// coefficients alone, fits). The road's peak is elsewhere: it does not change.
TEST(ImageLoad, AWholeProgressiveJpegCountsItsCoefficients)
{
    const std::string dir = testutil::MakeTempDir("jpegwhole");
    const uint32_t w = 2048, h = 1536;
    const std::string progressive = WriteJpeg(dir + "/progressive.jpg", w, h, {3, 1, 1, true, false, false});
    const std::string sequential = WriteJpeg(dir + "/sequential.jpg", w, h, {3, 1, 1, false, false, false});
    const MP_JpegSampling sampling[3];
    const uint64_t coefficients = MP_JpegCoefficientBytes(w, h, sampling, 3);
    EXPECT_EQ(coefficients, uint64_t(w) * h * 6);
    EXPECT_EQ(MP_CheckImageLength(FIF_JPEG, progressive.c_str(), 0, true).decoderBytes, coefficients);
    const MachineMemory machine(2 * MP_ImageLoadBytes(w, h, 24) + coefficients);
    for (const int flags : {FIF_LOAD_NOPIXELS, 0}) {
        SCOPED_TRACE(flags);
        const SLoad one(sequential, flags);
        EXPECT_EQ(one.report.status, MP_LOAD_OK) << MP_LoadReportText(one.report);
        EXPECT_NE(one.dib, nullptr);
        const SLoad load(progressive, flags);
        EXPECT_EQ(load.dib, nullptr);
        EXPECT_EQ(load.report.status, MP_LOAD_TOO_LARGE) << MP_LoadReportText(load.report);
        EXPECT_EQ(load.report.needBytes, MP_ImageLoadBytes(w, h, 24) + coefficients);
    }
    MP_LoadReport road;
    EXPECT_EQ(MP_FI_CheckRoad(FIF_JPEG, progressive.c_str(), 100.0, &road),
              MP_FI_CheckRoad(FIF_JPEG, sequential.c_str(), 100.0, nullptr));
    EXPECT_EQ(road.needBytes, MP_ImageRoadBytes(w, h, 24));
}

TEST(ImageLoad, MessagesOutsideACatcherAreNotCounted)
{
    MP_DecoderMessages outer;
    {
        MP_DecoderMessages inner;
        MP_DecoderMessagesAdd("inner");
        EXPECT_EQ(inner.Count(), 1);
        EXPECT_EQ(inner.First(), "inner");
    }
    EXPECT_EQ(outer.Count(), 0);
    MP_DecoderMessagesAdd("a");
    MP_DecoderMessagesAdd("b");
    EXPECT_EQ(outer.Count(), 2);
    EXPECT_EQ(outer.First(), "a");
}

}  // namespace imageload_test
