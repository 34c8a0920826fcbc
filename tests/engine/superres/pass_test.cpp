// The frame of the pixel pass: block walk, flat blocks, colour shortcuts,
// stacked exposures, patch cache, tasks and packs.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "engine/superres/sr_memory.h"
#include "engine/superres/sr_patchmem.h"
#include "engine/superres/sr_tables.h"
#include "tests/engine/superres/pass_fixture.h"

namespace pass_test {

namespace {

using namespace passtest;

std::vector<uint16_t> uniformPicture(int32_t w, int32_t h, uint16_t r, uint16_t g, uint16_t b)
{
    std::vector<uint16_t> src(size_t(w) * h * 3);
    for (size_t i = 0; i < src.size(); i += 3) {
        src[i] = r;
        src[i + 1] = g;
        src[i + 2] = b;
    }
    return src;
}

// Textured picture; with `step` 1024 every sample is a multiple of 1024,
// so two blocks share a cache key exactly when they share their samples.
std::vector<uint16_t> texturedPicture(int32_t w, int32_t h, uint32_t seed, int32_t step = 1)
{
    std::vector<uint16_t> src(size_t(w) * h * 3);
    uint32_t state = seed;
    for (int32_t y = 0; y < h; ++y)
        for (int32_t x = 0; x < w; ++x)
            for (int32_t c = 0; c < 3; ++c) {
                state = state * 1664525u + 1013904223u;
                const int32_t wave = ((x * 2100 + y * 1300 + c * 7000) % 40000) + 8000;
                int32_t v = wave + int32_t((state >> 16) % 16000) - 8000;
                v = std::clamp(v, 0, 65535);
                src[(size_t(y) * w + x) * 3 + c] = uint16_t(v / step * step);
            }
    return src;
}

// A database with a few candidates in every class, keys around the class
// brightness so that most blocks find something.
std::vector<Candidate> denseDatabase(uint32_t seed)
{
    std::vector<Candidate> db;
    uint32_t state = seed;
    auto next = [&](int32_t range) {
        state = state * 1103515245u + 12345u;
        return int32_t((state >> 8) % uint32_t(range));
    };
    for (int32_t cls = 0; cls < SR_PATCH_CLASSES; cls += 8) {
        const int32_t centre = cls >> 6;  // top byte of the class brightness
        for (int32_t k = 0; k < 3; ++k) {
            Candidate c;
            c.cls = cls;
            for (int j = 0; j < 4; ++j) {
                c.key[j] = std::clamp(centre + next(120) - 60, 0, 255);
                c.data[j] = next(20000);
            }
            db.push_back(c);
        }
    }
    return db;
}

class PassFrame : public PassFixture {};

TEST_F(PassFrame, NoBlockInAPictureOfWidthOrHeightOne)
{
    SRpds = 2;
    const std::vector<std::pair<int32_t, int32_t>> sizes = {{1, 5}, {5, 1}, {1, 1}};
    for (const NamedWorker& w : allWorkers()) {
        for (auto [width, height] : sizes) {
            SCOPED_TRACE(std::string(w.name) + " " + std::to_string(width) + "x" + std::to_string(height));
            const std::vector<uint16_t> src = texturedPicture(width, height, 7);
            clearImage(width, height, 0x1234);
            const std::vector<uint16_t> before = image_;
            run(w.fn, src, width, height, 0, 1, 2);
            EXPECT_EQ(image_, before);
        }
    }
}

TEST_F(PassFrame, UniformPictureIsInterpolatedExactlyEverywhere)
{
    // Flat blocks add the interpolation once per run with the flat shift
    // (S - 1 for two layers), whatever the database holds; the outer frame
    // is left to the driver. Stacked: exposure 0 stands for the whole range.
    setDatabase(denseDatabase(3));
    setIdentityClasses();
    SRpds = 3;
    const int32_t w = 9, h = 7;
    struct Colour {
        uint16_t r, g, b;
        int32_t pfcd;
        float pfcf;
    } colours[] = {{20000, 30000, 40000, 0, 0.0f}, {12800, 12800, 12800, 512, 0.008f}};
    for (const NamedWorker& wk : allWorkers()) {
        for (const Colour& col : colours) {
            SCOPED_TRACE(std::string(wk.name) + " grey " + std::to_string(col.r == col.g));
            SRpfcd = col.pfcd;
            SRpfcf = col.pfcf;
            const std::vector<uint16_t> src = uniformPicture(w, h, col.r, col.g, col.b);
            const int32_t exposures = wk.stacked ? 4 : 1;
            clearImage(w, h);
            run(wk.fn, src, w, h, 3, 2, 3, 2, 0, exposures - 1);
            const uint16_t rgb[3] = {col.r, col.g, col.b};
            bool exact = true;
            for (int32_t y = 0; y < 2 * h; ++y)
                for (int32_t x = 0; x < 2 * w; ++x)
                    for (int32_t c = 0; c < 3; ++c) {
                        const bool inner = x >= 1 && x <= 2 * w - 2 && y >= 1 && y <= 2 * h - 2;
                        const int32_t want = inner ? (rgb[c] >> 2) * exposures : 0;
                        exact = exact && image_[(size_t(y) * 2 * w + x) * 3 + c] == want;
                    }
            EXPECT_TRUE(exact);
        }
    }
}

TEST_F(PassFrame, SamePassTwiceAndAnyTaskSplitGiveIdenticalBytes)
{
    setDatabase(denseDatabase(11));
    setIdentityClasses();
    MP_SR_CreateMultiExponentTable(2.0f, 0);
    MP_SR_CreateMultiExponentTable(1.5f, 1);
    for (int g = 0; g < 4; ++g) setGammaOffset(g, 300 * g);
    SRbc = 25;
    SRmse = 0x4000;
    SRpfcd = 512;
    SRpfcf = 0.008f;
    // Wide enough for several runs of columns per pack.
    const int32_t w = 150, h = 29;
    const std::vector<uint16_t> src = texturedPicture(w, h, 99);
    const std::vector<uint16_t> srcCopy = src;
    for (int32_t limit : {0, 5}) {
        SRpds = limit;
        for (const NamedWorker& wk : allWorkers()) {
            if (wk.deep != (limit != 0)) continue;
            SCOPED_TRACE(wk.name);
            const int32_t last = wk.stacked ? 3 : 0;
            clearImage(w, h);
            run(wk.fn, src, w, h, 2, 2, 1, 1, 0, last);
            const std::vector<uint16_t> first = image_;
            clearImage(w, h);
            run(wk.fn, src, w, h, 2, 2, 1, 1, 0, last);
            EXPECT_EQ(image_, first);
            clearImage(w, h);
            run(wk.fn, src, w, h, 2, 2, 7, 3, 0, last);
            EXPECT_EQ(image_, first);
            clearImage(w, h);
            run(wk.fn, src, w, h, 2, 2, 5, 2, 0, last, true);
            EXPECT_EQ(image_, first);
            size_t touched = 0;
            for (uint16_t v : first) touched += v != 0;
            EXPECT_GT(touched, first.size() / 2);
        }
    }
    EXPECT_EQ(src, srcCopy);
}

TEST_F(PassFrame, ColourShortcutsDeriveLaterChannels)
{
    // Channel 1 differs from channel 0 by 600..800 (no offset shortcut);
    // channel 2 is close to both and takes channel 0, its preferred
    // reference: outputs channel 0 + 300. The empty database leaves the
    // interpolation quad for searched channels.
    const Quad s0 = {0x1000, 0x8000, 0x3000, 0xC000};
    std::vector<uint16_t> src(12);
    const int32_t d1[4] = {600, 700, 600, 800};
    for (int j = 0; j < 4; ++j) {
        src[j * 3] = uint16_t(s0[j]);
        src[j * 3 + 1] = uint16_t(s0[j] + d1[j]);
        src[j * 3 + 2] = uint16_t(s0[j] + 300);
    }
    const Quad iq0 = interpolation(s0, 0);
    const Quad iq1 = interpolation({s0[0] + 600, s0[1] + 700, s0[2] + 600, s0[3] + 800}, 0);
    const Quad iq2 = interpolation({s0[0] + 300, s0[1] + 300, s0[2] + 300, s0[3] + 300}, 0);

    SRpfcd = 512;
    clearImage(2, 2);
    run(MP_SR_PixelPass_Simple, src, 2, 2, 0, 1);
    EXPECT_EQ(quad(0, 0, 1), iq1);
    EXPECT_EQ(quad(0, 0, 2), (Quad{iq0[0] + 300, iq0[1] + 300, iq0[2] + 300, iq0[3] + 300}));

    // Shortcuts off: every channel is searched on its own.
    SRpfcd = 0;
    clearImage(2, 2);
    run(MP_SR_PixelPass_Simple, src, 2, 2, 0, 1);
    EXPECT_EQ(quad(0, 0, 2), iq2);

    // A sample below 1024 in the channel switches the shortcuts off.
    SRpfcd = 512;
    src[2] = 1000;
    clearImage(2, 2);
    run(MP_SR_PixelPass_Simple, src, 2, 2, 0, 1);
    EXPECT_EQ(quad(0, 0, 2), interpolation({1000, s0[1] + 300, s0[2] + 300, s0[3] + 300}, 0));
}

TEST_F(PassFrame, RatioShortcutOnlyWhenGammaStepsRunOnce)
{
    // Channel 1 is about twice channel 0; the offset shortcut is off.
    const Quad s0 = {0x1000, 0x4000, 0x3000, 0x6000};
    std::vector<uint16_t> src(12);
    for (int j = 0; j < 4; ++j) {
        src[j * 3] = uint16_t(s0[j]);
        src[j * 3 + 1] = uint16_t(2 * s0[j] + 128);
        src[j * 3 + 2] = 0;
    }
    SRpfcf = 0.01f;
    const Quad iq0 = interpolation(s0, 0);
    clearImage(2, 2);
    run(MP_SR_PixelPass_Simple, src, 2, 2, 0, 1);
    const Quad q1 = quad(0, 0, 1);
    for (int j = 0; j < 4; ++j) EXPECT_EQ(q1[j], int32_t(float(iq0[j]) * 2.0f)) << j;

    gammaaliasps = 1;
    clearImage(2, 2);
    run(MP_SR_PixelPass_Simple, src, 2, 2, 0, 1);
    EXPECT_EQ(quad(0, 0, 1), interpolation({2 * s0[0] + 128, 2 * s0[1] + 128, 2 * s0[2] + 128, 2 * s0[3] + 128}, 0));
}

TEST_F(PassFrame, StackedExposuresAndAdaptiveThinning)
{
    // Exposure g adds 256 x g to every sample. A block with deviation
    // between F and 2F is searched per exposure; with gammaadaptive 256 it
    // passes the first thinning level (span 3), so only exposures 0 and 1
    // run, each with the shift lowered by one.
    for (int g = 0; g < 4; ++g) setGammaOffset(g, 256 * g);
    const Quad s = {20000, 22000, 19000, 21000};  // deviation 1118
    const std::vector<uint16_t> src = blockSource(s);
    SReq = 600;  // F = 1110: the block is searched, and 1118 <= 2F thins it
    auto mapped = [&](int32_t g, int32_t shift) {
        return interpolation({s[0] + 256 * g, s[1] + 256 * g, s[2] + 256 * g, s[3] + 256 * g}, shift);
    };
    clearImage(2, 2);
    run(MP_SR_PixelPassStacked_Simple, src, 2, 2, 3, 1, 1, 1, 0, 3);
    Quad all = {0, 0, 0, 0};
    for (int g = 0; g < 4; ++g)
        for (int j = 0; j < 4; ++j) all[j] += mapped(g, 3)[j];
    EXPECT_EQ(quad(0, 0, 0), all);

    gammaadaptive = 256;
    clearImage(2, 2);
    run(MP_SR_PixelPassStacked_Simple, src, 2, 2, 3, 1, 1, 1, 0, 3);
    Quad thin = {0, 0, 0, 0};
    for (int g = 0; g < 2; ++g)
        for (int j = 0; j < 4; ++j) thin[j] += mapped(g, 2)[j];
    EXPECT_EQ(quad(0, 0, 0), thin);

    // A flat block at exposure 0 adds the raw interpolation once for every
    // exposure of the range and skips the rest.
    gammaadaptive = 0;
    const Quad flat = {20000, 20010, 20020, 20030};
    clearImage(2, 2);
    run(MP_SR_PixelPassStacked_Simple, blockSource(flat), 2, 2, 3, 1, 1, 1, 0, 3);
    const Quad iq = interpolation(flat, 3);
    EXPECT_EQ(quad(0, 0, 0), (Quad{4 * iq[0], 4 * iq[1], 4 * iq[2], 4 * iq[3]}));
}

class PassCache : public PassFixture {
protected:
    void SetUp() override
    {
        PassFixture::SetUp();
        generation_ = PatchCacheGeneration;
        MP_SR_FreePatchCacheMemory();
        SRpclen = 0;
        SRpcbit = 6;
        MP_SR_AllocPatchCacheMemory(1);
        ASSERT_NE(PatchCacheStamp, nullptr);
        ASSERT_NE(PatchCacheDelta, nullptr);
    }
    void TearDown() override
    {
        MP_SR_FreePatchCacheMemory();
        PatchCacheGeneration = generation_;
        PassFixture::TearDown();
    }
    int32_t generation_ = 0;
};

TEST_F(PassCache, EntriesServeTheirGenerationAndSRpclenMore)
{
    // Samples are multiples of 1024 (one key, one block content) and every
    // searched block is cached (SRpcmp 100).
    setIdentityClasses();
    MP_SR_CreateMultiExponentTable(2.0f, 0);
    SRbc = 25;
    SRmse = 0x4000;
    SRpcmp = 100;
    const int32_t w = 24, h = 18;
    const std::vector<uint16_t> src = texturedPicture(w, h, 5, 1024);
    auto pass = [&](uint32_t dbSeed) {
        setDatabase(denseDatabase(dbSeed));
        clearImage(w, h);
        run(MP_SR_PixelPass_Simple, src, w, h, 0, 1, 4);
        return image_;
    };
    const int32_t saveLen = SRpclen;
    SRpclen = -1;
    const std::vector<uint16_t> fromA = pass(1), fromB = pass(2);
    ASSERT_NE(fromA, fromB);
    SRpclen = saveLen;

    // Generation 0 fills the cache with A's results; B in the same call
    // finds them all (flat blocks are not cached, but equal under A and B).
    EXPECT_EQ(pass(1), fromA);
    EXPECT_EQ(pass(2), fromA);
    // Next call: SRpclen 0 lets the entries lapse, 1 keeps them.
    ++PatchCacheGeneration;
    SRpclen = 1;
    EXPECT_EQ(pass(2), fromA);
    SRpclen = 0;
    EXPECT_EQ(pass(2), fromB);
    // Off: neither read nor written.
    ++PatchCacheGeneration;
    SRpclen = -1;
    EXPECT_EQ(pass(1), fromA);
    SRpclen = 0;
    EXPECT_EQ(pass(2), fromB);
}

TEST_F(PassCache, ConcurrentTasksShareTheCacheWithoutChangingResults)
{
    // Samples are multiples of 1024, so one key means one block content and
    // every cached delta equals what the block would compute itself.
    setIdentityClasses();
    setDatabase(denseDatabase(8));
    MP_SR_CreateMultiExponentTable(2.0f, 0);
    MP_SR_CreateMultiExponentTable(1.0f, 1);
    SRbc = 25;
    SRmse = 0x4000;
    SRpcmp = 50;  // some flat blocks go through the cache too
    const int32_t w = 96, h = 64;
    // A picture of repeated tiles gives many equal keys in all tasks.
    std::vector<uint16_t> tile = texturedPicture(6, 5, 21, 1024);
    std::vector<uint16_t> src(size_t(w) * h * 3);
    for (int32_t y = 0; y < h; ++y)
        for (int32_t x = 0; x < w; ++x)
            for (int32_t c = 0; c < 3; ++c) src[(size_t(y) * w + x) * 3 + c] = tile[(size_t(y % 5) * 6 + x % 6) * 3 + c];

    SRpds = 5;
    for (const NamedWorker& wk : allWorkers()) {
        SCOPED_TRACE(wk.name);
        const int32_t last = wk.stacked ? 1 : 0;
        const int32_t len = SRpclen;
        SRpclen = -1;
        clearImage(w, h);
        run(wk.fn, src, w, h, 1, 2, 1, 1, 0, last);
        const std::vector<uint16_t> reference = image_;
        SRpclen = len;
        for (int round = 0; round < 3; ++round) {
            ++PatchCacheGeneration;
            clearImage(w, h);
            run(wk.fn, src, w, h, 1, 2, 16, 2, 0, last);
            EXPECT_EQ(image_, reference) << "round " << round;
        }
    }
}

}  // namespace

}  // namespace pass_test
