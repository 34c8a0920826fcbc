// Loading image files within the memory budget, with the decoders'
// complaints: real photos, cut copies of them and headers that lie.
#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "engine/imaging/mp_imagefile.h"
#include "tests/common/test_util.h"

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
