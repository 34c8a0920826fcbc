#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "engine/superres/sr_candidates.h"
#include "engine/superres/sr_state.h"

namespace candidates_test {

namespace {

// A 2x2 low block and the 2x2 high block under its top-left pixel, stored
// in pictures of row length 2 (low) and 4 (high).
struct Block {
    std::array<uint16_t, 12> low{};   // 2 x 2 pixels
    std::array<uint16_t, 48> high{};  // 4 x 4 pixels, only the top-left 2 x 2 read
    void setLow(int c, std::array<uint16_t, 4> v)
    {
        for (int j = 0; j < 4; ++j) low[size_t(j * 3 + c)] = v[size_t(j)];
    }
    void setHigh(int c, std::array<uint16_t, 4> v)
    {
        const int at[4] = {0, 1, 4, 5};
        for (int j = 0; j < 4; ++j) high[size_t(at[j] * 3 + c)] = v[size_t(j)];
    }
};

struct Out {
    std::vector<uint32_t> low = std::vector<uint32_t>(SR_PATCH_CANDIDATES * 4, 0);
    std::vector<uint32_t> high = std::vector<uint32_t>(SR_PATCH_CANDIDATES * 4, 0);
    int32_t count = 0;
};

void run(const Block& b, Out& o, int32_t blendSteps)
{
    MP_SR_GetPatchCandidates(b.low.data(), o.low.data(), 2, b.high.data(), o.high.data(), 4, &o.count, blendSteps);
}

class Candidates : public ::testing::Test {
protected:
    void SetUp() override { SReq = 768; }
    void TearDown() override { SReq = 768; }
};

TEST_F(Candidates, GreyStructuredBlockGivesOneCandidate)
{
    Block b;
    for (int c = 0; c < 3; ++c) {
        b.setLow(c, {1000, 30000, 50000, 64000});
        b.setHigh(c, {900, 1100, 29000, 31000});
    }
    Out o;
    run(b, o, 10);
    ASSERT_EQ(o.count, 1);
    EXPECT_EQ((std::vector<uint32_t>(o.low.begin(), o.low.begin() + 4)), (std::vector<uint32_t>{1000, 30000, 50000, 64000}));
    EXPECT_EQ((std::vector<uint32_t>(o.high.begin(), o.high.begin() + 4)), (std::vector<uint32_t>{900, 1100, 29000, 31000}));
}

TEST_F(Candidates, SmoothBlockLeavesCountUnchanged)
{
    Block b;
    for (int c = 0; c < 3; ++c) {
        const uint16_t base = uint16_t(20000 + 5000 * c);  // not alike, deviation below 768
        b.setLow(c, {base, uint16_t(base + 1500), uint16_t(base + 100), base});
    }
    Out o;
    o.count = 7;
    run(b, o, 10);
    EXPECT_EQ(o.count, 7);
}

TEST_F(Candidates, ChannelsWithEqualHighBytesAreAlike)
{
    // G and B differ from R only in their low bytes: one candidate, no blends.
    Block b;
    b.setLow(0, {0x1000, 0x8000, 0xC000, 0x2000});
    b.setLow(1, {0x10FF, 0x8012, 0xC0AA, 0x2001});
    b.setLow(2, {0x1001, 0x80FE, 0xC000, 0x20FF});
    Out o;
    run(b, o, 10);
    EXPECT_EQ(o.count, 1);
}

TEST_F(Candidates, StructureOnlyInRedGivesRedAndItsBlends)
{
    Block b;
    b.setLow(0, {0, 65535, 0, 65535});  // range 65535: n = s
    b.setHigh(0, {0, 65535, 0, 65535});
    b.setLow(1, {100, 100, 100, 100});
    b.setHigh(1, {200, 200, 200, 200});
    b.setLow(2, {30000, 30000, 30000, 30000});
    b.setHigh(2, {40000, 40000, 40000, 40000});
    Out o;
    run(b, o, 2);  // s = 4: three blends per pair
    ASSERT_EQ(o.count, 1 + 3 + 3);
    // First R-G blend (k = 1 of n = 4): (G x 3 + R) / 4, from near G towards R.
    EXPECT_EQ(o.low[4 + 0], (100u * 3 + 0u) / 4);
    EXPECT_EQ(o.low[4 + 1], (100u * 3 + 65535u) / 4);
    EXPECT_EQ(o.high[4 + 1], (200u * 3 + 65535u) / 4);
    // Last R-B blend (k = 3): (B + R x 3) / 4.
    EXPECT_EQ(o.low[6 * 4 + 1], (30000u + 65535u * 3) / 4);
    EXPECT_EQ(o.high[6 * 4 + 0], (40000u + 0u) / 4);
}

TEST_F(Candidates, BlendCountFollowsTheCombinedRange)
{
    struct Case {
        uint16_t hi;  // R spans 0..hi, G and B are flat at 0
        int32_t blendSteps;
        int32_t expected;
    };
    // s = 20: n counts j with trunc(j x 65535 / 20) <= range; flat G/B
    // channels are alike each other and never smooth-vs-smooth with R.
    const Case cases[] = {
        {3275, 10, 1},       // below trunc(65535 / 20) = 3276: n = 1, no blends
        {3276, 10, 1 + 2},   // j = 1 fits: n = 2, one blend per pair
        {65535, 10, 1 + 38}, // n = 20: 19 blends per pair
        {65535, 1, 1 + 2},   // s = 2: one blend per pair
    };
    for (const Case& c : cases) {
        Block b;
        b.setLow(0, {0, c.hi, 0, c.hi});
        Out o;
        run(b, o, c.blendSteps);
        EXPECT_EQ(o.count, c.expected) << "range " << c.hi << " blendSteps " << c.blendSteps;
    }
}

TEST_F(Candidates, AtMostSixtyForBlendStepsTenAndNeverPastTheLimit)
{
    Block b;
    b.setLow(0, {0, 65535, 0, 65535});
    b.setLow(1, {65535, 0, 65535, 0});
    b.setLow(2, {0, 0, 65535, 65535});
    Out o;
    run(b, o, 10);
    EXPECT_EQ(o.count, 60);

    Out full;
    full.count = 1000;
    run(b, full, 10);
    EXPECT_EQ(full.count, SR_PATCH_CANDIDATE_LIMIT);
    full.count = SR_PATCH_CANDIDATE_LIMIT;
    run(b, full, 10);
    EXPECT_EQ(full.count, SR_PATCH_CANDIDATE_LIMIT);
}

}  // namespace

}  // namespace candidates_test
