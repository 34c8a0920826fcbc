// The generated system texture sets as the build leaves them in the program
// folder: sizes, repeatability and what each set gives its kernels.
#include <gtest/gtest.h>

#include <FreeImage.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <stdexcept>
#include <string>
#include <unistd.h>
#include <vector>

#include "tools/texture_sets.h"

namespace texture_sets_test {

namespace {

namespace fs = std::filesystem;
using texturesets::EFamily;
using texturesets::SSet;

const fs::path kDir = fs::path(BRIVEX_BIN_DIR) / "textures";

// A texture as the kernels see it: 16-bit samples, 8-bit texels b as b x 256.
struct Picture {
    int w = 0, h = 0;
    std::vector<uint16_t> px;
    uint16_t At(int x, int y, int c) const { return px[(size_t(y) * size_t(w) + size_t(x)) * 3 + size_t(c)]; }
};

std::string ReadBytes(const fs::path& p)
{
    std::ifstream f(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(f), {});
}

Picture Load(const SSet& s, int i)
{
    Picture pic;
    const fs::path path = kDir / texturesets::FileName(s, i);
    if (s.eightBit) {
        FIBITMAP* dib = FreeImage_Load(FIF_TIFF, path.c_str(), 0);
        if (!dib) return pic;
        pic.w = int(FreeImage_GetWidth(dib));
        pic.h = int(FreeImage_GetHeight(dib));
        if (FreeImage_GetBPP(dib) == 24) {
            pic.px.resize(size_t(pic.w) * size_t(pic.h) * 3);
            for (int y = 0; y < pic.h; ++y) {
                const BYTE* row = FreeImage_GetScanLine(dib, pic.h - 1 - y);
                for (int x = 0; x < pic.w; ++x) {
                    uint16_t* p = &pic.px[(size_t(y) * size_t(pic.w) + size_t(x)) * 3];
                    p[0] = uint16_t(row[x * 3 + FI_RGBA_RED] << 8);
                    p[1] = uint16_t(row[x * 3 + FI_RGBA_GREEN] << 8);
                    p[2] = uint16_t(row[x * 3 + FI_RGBA_BLUE] << 8);
                }
            }
        }
        FreeImage_Unload(dib);
        return pic;
    }
    const std::string bytes = ReadBytes(path);
    pic.w = texturesets::Width(s, i);
    pic.h = texturesets::Height(s, i);
    if (bytes.size() != size_t(pic.w) * size_t(pic.h) * 6) return Picture{};
    pic.px.resize(bytes.size() / 2);
    for (size_t k = 0; k < pic.px.size(); ++k)
        pic.px[k] = uint16_t(uint8_t(bytes[2 * k]) | (uint8_t(bytes[2 * k + 1]) << 8));
    return pic;
}

double Mean(const Picture& p, int c)
{
    double s = 0;
    for (size_t k = size_t(c); k < p.px.size(); k += 3) s += p.px[k];
    return s / double(p.px.size() / 3);
}

// Largest sample of channel c in the rectangle, and the smallest.
uint16_t MaxIn(const Picture& p, int x0, int y0, int x1, int y1, int c)
{
    uint16_t m = 0;
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) m = std::max(m, p.At(x, y, c));
    return m;
}
uint16_t MinIn(const Picture& p, int x0, int y0, int x1, int y1, int c)
{
    uint16_t m = 65535;
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) m = std::min(m, p.At(x, y, c));
    return m;
}
uint16_t MaxAll(const Picture& p, int x0, int y0, int x1, int y1)
{
    return std::max({MaxIn(p, x0, y0, x1, y1, 0), MaxIn(p, x0, y0, x1, y1, 1), MaxIn(p, x0, y0, x1, y1, 2)});
}

// Mean step across the wrap seams against the mean step between all
// neighbours inside and against the step across the middle lines (where a
// woven pattern has its cell borders as at the seams): a seamless tile has
// no larger step at its edges.
void ExpectTiles(const Picture& p, const std::string& name)
{
    double inside = 0, middle = 0, seam = 0;
    auto step = [&](int x0, int y0, int x1, int y1) { return std::abs(int(p.At(x0, y0, 1)) - int(p.At(x1, y1, 1))); };
    for (int y = 0; y < p.h; ++y) {
        seam += step(p.w - 1, y, 0, y);
        middle += step(p.w / 2 - 1, y, p.w / 2, y);
        for (int x = 1; x < p.w; ++x) inside += step(x, y, x - 1, y);
    }
    for (int x = 0; x < p.w; ++x) {
        seam += step(x, p.h - 1, x, 0);
        middle += step(x, p.h / 2 - 1, x, p.h / 2);
        for (int y = 1; y < p.h; ++y) inside += step(x, y, x, y - 1);
    }
    seam /= double(p.w + p.h);
    middle /= double(p.w + p.h);
    inside /= double(p.h * (p.w - 1) + p.w * (p.h - 1));
    EXPECT_LE(seam, std::max(inside * 2.0, middle * 1.5) + 256.0) << name << " has a seam";
}

// Green mean as the kernels read it: 0..1 of 65535.
double GreenMean(const Picture& p) { return Mean(p, 1) / 65535.0; }

void CheckFamily(const SSet& s, int i, const Picture& p)
{
    const std::string name = texturesets::BaseName(s, i);
    const int w = p.w, h = p.h;
    switch (s.family) {
    case EFamily::Material:
        ExpectTiles(p, name);
        if (s.greenMean > 0) {
            EXPECT_NEAR(GreenMean(p), s.greenMean, 0.005) << name;
        }
        EXPECT_GT(MaxIn(p, 0, 0, w, h, 1) - MinIn(p, 0, 0, w, h, 1), 40 * 256) << name << " is flat";
        break;
    case EFamily::Relief:
    case EFamily::Paper:
        for (int c : {0, 2}) EXPECT_NEAR(Mean(p, c) / 256.0, 128.0, 3.0) << name << " channel " << c;
        EXPECT_GT(std::max(MaxIn(p, 0, 0, w, h, 0) - MinIn(p, 0, 0, w, h, 0),
                           MaxIn(p, 0, 0, w, h, 2) - MinIn(p, 0, 0, w, h, 2)),
                  40 * 256)
            << name << " has no slope";
        EXPECT_NEAR(GreenMean(p), s.greenMean, s.family == EFamily::Paper ? 0.005 : 0.03) << name;
        break;
    case EFamily::Light: {
        const int m = std::max(2, w * 3 / 100);
        for (auto [x0, y0] : {std::pair{0, 0}, {w - m, 0}, {0, h - m}, {w - m, h - m}})
            EXPECT_EQ(MaxAll(p, x0, y0, x0 + m, y0 + m), 0) << name << " corner " << x0 << "," << y0;
        EXPECT_GT(MaxAll(p, 0, 0, w, h), 150 * 256) << name << " has no light";
        break;
    }
    case EFamily::EdgeLight:
        EXPECT_EQ(MaxAll(p, w * 45 / 100, h * 45 / 100, w * 55 / 100, h * 55 / 100), 0) << name;
        EXPECT_GT(MaxAll(p, 0, 0, w, h), 120 * 256) << name << " has no light";
        break;
    case EFamily::OnWhite: {
        const int m = w / 20;
        for (auto [x0, y0] : {std::pair{0, 0}, {w - m, 0}, {0, h - m}, {w - m, h - m}})
            for (int c = 0; c < 3; ++c) EXPECT_GE(MinIn(p, x0, y0, x0 + m, y0 + m, c), 250 * 256) << name;
        EXPECT_LT(MinIn(p, 0, 0, w, h, 1), 64 * 256) << name << " has no outline";
        break;
    }
    case EFamily::Overlay:
        for (int c = 0; c < 3; ++c)
            if (MaxIn(p, 0, 0, w, h, c) > MinIn(p, 0, 0, w, h, c) + 20 * 256) return;
        ADD_FAILURE() << name << " is flat";
        break;
    case EFamily::Aperture: {
        double sum = 0, sx = 0, sy = 0;
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                const double g = p.At(x, y, 1);
                sum += g;
                sx += g * (x + 0.5);
                sy += g * (y + 0.5);
            }
        ASSERT_GT(sum, 0.0) << name;
        EXPECT_NEAR(sx / sum, w / 2.0, 0.75) << name;
        EXPECT_NEAR(sy / sum, h / 2.0, 0.75) << name;
        EXPECT_GT(sum / 65535.0, 0.2 * w * h) << name << " is too small";
        for (auto [x0, y0] : {std::pair{0, 0}, {w - 3, 0}, {0, h - 3}, {w - 3, h - 3}})
            EXPECT_EQ(MaxAll(p, x0, y0, x0 + 3, y0 + 3), 0) << name;
        break;
    }
    case EFamily::Brush:
        EXPECT_EQ(MaxAll(p, 0, 0, w, 2), 0) << name;
        EXPECT_EQ(MaxAll(p, 0, h - 2, w, h), 0) << name;
        EXPECT_EQ(MaxAll(p, 0, 0, 2, h), 0) << name;
        EXPECT_EQ(MaxAll(p, w - 2, 0, w, h), 0) << name;
        EXPECT_GT(MaxIn(p, w / 4, h / 4, w * 3 / 4, h * 3 / 4, 1), 128 * 256) << name << " covers nothing";
        break;
    case EFamily::Moon:
        EXPECT_EQ(MaxAll(p, 0, 0, 20, 20), 0);
        EXPECT_GT(Mean(p, 1), 40 * 256);
        break;
    default:
        break;  // atlases and the bubble set have their own tests
    }
}

TEST(TextureSets, EveryFileHasItsRowsSize)
{
    int files = 0;
    for (const SSet& s : texturesets::kSets)
        for (int i = 0; i < s.count; ++i, ++files) {
            const fs::path path = kDir / texturesets::FileName(s, i);
            const int w = texturesets::Width(s, i), h = texturesets::Height(s, i);
            ASSERT_TRUE(fs::exists(path)) << path;
            if (!s.eightBit) {
                EXPECT_EQ(fs::file_size(path), uintmax_t(w) * uintmax_t(h) * 6) << path;
                continue;
            }
            FIBITMAP* dib = FreeImage_Load(FIF_TIFF, path.c_str(), FIF_LOAD_NOPIXELS);
            ASSERT_NE(dib, nullptr) << path;
            EXPECT_EQ(int(FreeImage_GetWidth(dib)), w) << path;
            EXPECT_EQ(int(FreeImage_GetHeight(dib)), h) << path;
            EXPECT_EQ(FreeImage_GetBPP(dib), 24u) << path;
            FreeImage_Unload(dib);
        }
    EXPECT_EQ(files, 565 + 62);
}

TEST(TextureSets, TheGeneratorGivesTheSameBytesAgain)
{
    const fs::path out = fs::temp_directory_path() / ("texture_sets_again_" + std::to_string(::getpid()));
    fs::create_directories(out);
    std::string command = std::string("\"") + BRIVEX_BIN_DIR + "/make_textures\" sets \"" + out.string() + "\"";
    std::vector<std::string> names;
    for (const SSet& s : texturesets::kSets) {
        const int i = (s.count - 1) * 2 / 3;  // one member of every set
        names.push_back(texturesets::FileName(s, i));
        command += " " + texturesets::BaseName(s, i);
    }
    ASSERT_EQ(std::system((command + " 2>/dev/null").c_str()), 0) << command;
    for (const std::string& n : names) {
        const std::string again = ReadBytes(out / n), built = ReadBytes(kDir / n);
        EXPECT_FALSE(again.empty()) << n;
        EXPECT_TRUE(again == built) << n << " differs";
    }
    // A name that is no texture is refused.
    EXPECT_NE(std::system(("\"" + std::string(BRIVEX_BIN_DIR) + "/make_textures\" sets \"" + out.string() +
                           "\" 2d_nothing01 2>/dev/null").c_str()),
              0);
    fs::remove_all(out);
}

TEST(TextureSets, EachSetGivesItsKernelsWhatTheyRead)
{
    for (const SSet& s : texturesets::kSets)
        for (int i = 0; i < s.count; ++i) {
            const Picture p = Load(s, i);
            ASSERT_FALSE(p.px.empty()) << texturesets::BaseName(s, i);
            CheckFamily(s, i, p);
        }
}

const SSet& SetOf(const char* prefix)
{
    for (const SSet& s : texturesets::kSets)
        if (std::string(s.prefix) == prefix) return s;
    throw std::runtime_error(prefix);
}

TEST(TextureSets, SnowShapesKeepToTheirLevelsSquares)
{
    const Picture p = Load(SetOf("nat_snow"), 0);
    ASSERT_EQ(p.w, 576);
    for (int level = 0; level < 10; ++level)
        for (int k = 0; k < 8; ++k) {
            const int s = 3 * level, x0 = 64 * k, y0 = 64 * level;
            uint16_t outside = 0;
            for (int y = 0; y < 64; ++y)
                for (int x = 0; x < 64; ++x)
                    if (x < s || x >= 64 - s || y < s || y >= 64 - s) outside = std::max(outside, p.At(x0 + x, y0 + y, 1));
            EXPECT_EQ(outside, 0) << "level " << level << " column " << k;
            EXPECT_GT(p.At(x0 + 32, y0 + 32, 1), 100 * 256) << "level " << level << " column " << k;
        }
    for (int m = 0; m < 10; ++m) EXPECT_GT(MaxIn(p, 512, 64 * m, 576, 64 * m + 64, 1), 128 * 256) << "mask " << m;
}

TEST(TextureSets, DustCellsHoldSpecksOnWhite)
{
    const SSet& s = SetOf("an_Staub");
    for (int i = 0; i < s.count; ++i) {
        const Picture p = Load(s, i);
        for (int k = 0; k < 16; ++k) {
            const int x0 = (k % 4) * 128, y0 = (k / 4) * 128;
            EXPECT_LT(MinIn(p, x0, y0, x0 + 128, y0 + 128, 1), 65000) << i << " cell " << k;
            // The cell's rim is ground, so no speck runs into its neighbour.
            EXPECT_GE(MinIn(p, x0, y0, x0 + 128, y0 + 4, 1), 65000) << i << " cell " << k;
            EXPECT_GE(MinIn(p, x0, y0, x0 + 4, y0 + 128, 1), 65000) << i << " cell " << k;
            EXPECT_GE(MinIn(p, x0 + 124, y0, x0 + 128, y0 + 128, 1), 65000) << i << " cell " << k;
            EXPECT_GE(MinIn(p, x0, y0 + 124, x0 + 128, y0 + 128, 1), 65000) << i << " cell " << k;
        }
    }
}

TEST(TextureSets, CubeBandsHoldOpaqueSpritesFromTheirCorners)
{
    const Picture p = Load(SetOf("2d_cubes"), 0);
    for (int s = 1; s <= 8; ++s) {
        const int y0 = 64 * (s - 1), n = 4 * s + 18;  // the largest cell of size s
        EXPECT_GT(MinIn(p, 0, y0, n, y0 + n, 0), 0) << "band " << s;
        EXPECT_EQ(MaxIn(p, n, y0, 512, y0 + 64, 0), 0) << "band " << s;
        EXPECT_EQ(MaxIn(p, 0, y0 + n, 512, y0 + 64, 0), 0) << "band " << s;
    }
}

TEST(TextureSets, BubblesShareOneCentredSize)
{
    const SSet& s = SetOf("2d_bubble");
    std::set<std::vector<int>> boxes;
    for (int i = 0; i < s.count; ++i) {
        const Picture p = Load(s, i);
        int x0 = p.w, y0 = p.h, x1 = -1, y1 = -1;
        for (int y = 0; y < p.h; ++y)
            for (int x = 0; x < p.w; ++x)
                if (p.At(x, y, 0) || p.At(x, y, 1) || p.At(x, y, 2)) {
                    x0 = std::min(x0, x), x1 = std::max(x1, x), y0 = std::min(y0, y), y1 = std::max(y1, y);
                }
        EXPECT_EQ(x0 + x1 + 1, p.w) << i;  // centred
        EXPECT_GT(x1 - x0, p.w * 3 / 4) << i;
        boxes.insert({x0, y0, x1, y1});
    }
    EXPECT_EQ(boxes.size(), 1u);
}

TEST(TextureSets, ThemeGridsHoldThirtySixPictures)
{
    const SSet& s = SetOf("2d_theme");
    for (int i = 0; i < s.count; ++i) {
        const Picture p = Load(s, i);
        std::set<std::vector<int>> cells;
        for (int k = 0; k < 36; ++k) {
            std::vector<int> mean(3, 0);
            for (int c = 0; c < 3; ++c) {
                double sum = 0;
                for (int y = 0; y < 64; ++y)
                    for (int x = 0; x < 64; ++x) sum += p.At((k % 6) * 64 + x, (k / 6) * 64 + y, c);
                mean[size_t(c)] = int(sum / 4096.0 / 512.0);
            }
            cells.insert(mean);
        }
        EXPECT_GE(cells.size(), 30u) << "theme " << i;
    }
}

}  // namespace

}  // namespace texture_sets_test
