// The search cores of the pixel pass on one hand-made 2x2 block.
#include <gtest/gtest.h>

#include "tests/engine/superres/pass_fixture.h"

namespace pass_cores_test {

namespace {

using namespace passtest;

// The block: top bytes 16, 128, 48, 192; mean 24576; deviation 17617 (far
// above the flat threshold); match threshold 2947 at SRmse 1000.
const Quad kBlock = {0x1000, 0x8000, 0x3000, 0xC000};
const Quad kExact = {16, 128, 48, 192};

class PassCores : public PassFixture {
protected:
    Quad runBlock(MP_TaskFunc worker, int32_t layers = 1, int32_t shift = 0, uint16_t fill = 0,
                  const Quad& block = kBlock)
    {
        clearImage(2, 2, fill);
        run(worker, blockSource(block), 2, 2, shift, layers);
        return quad(0, 0, 0);
    }
};

TEST_F(PassCores, NoCandidateAddsTheInterpolationPerLayerInEveryWorker)
{
    SRpds = 4;
    for (const NamedWorker& w : allWorkers()) {
        SCOPED_TRACE(w.name);
        setDistanceScale(1, 1000);
        const Quad q = runBlock(w.fn, 2, 1);
        const Quad iq = interpolation(kBlock, 1);
        EXPECT_EQ(q, (Quad{2 * iq[0], 2 * iq[1], 2 * iq[2], 2 * iq[3]}));
        EXPECT_EQ(quad(0, 0, 1), (Quad{0, 0, 0, 0}));
    }
}

TEST_F(PassCores, IdentityBestMatchTiesAndMeanRule)
{
    // Two exact matches: the first in list order wins.
    setDatabase({{100, {17, 128, 48, 192}, {1, 2, 3, 4}},
                 {100, kExact, {100, 200, 300, 400}},
                 {100, kExact, {7, 7, 7, 7}}});
    EXPECT_EQ(runBlock(MP_SR_PixelPass_Simple), (Quad{100, 200, 300, 400}));

    // A patch whose mean lies 32768 or more from the block mean is moved to
    // the block mean (and clamped); below that it is added as it is.
    const Quad bright = {0xF000, 0xA000, 0xD000, 0x8000};  // mean 47104
    setDatabase({{100, {240, 160, 208, 128}, {100, 200, 300, 400}}});
    EXPECT_EQ(runBlock(MP_SR_PixelPass_Simple, 1, 0, 0, bright), (Quad{46954, 47054, 47154, 47254}));
    EXPECT_EQ(runBlock(MP_SR_PixelPass_Simple, 1, 1, 0, bright), (Quad{23402, 23502, 23602, 23702}));
    EXPECT_EQ(runBlock(MP_SR_PixelPass_Simple, 1, 0, 30000, bright), (Quad{65535, 65535, 65535, 65535}));
    EXPECT_EQ(runBlock(MP_SR_PixelPass_Simple, 1, 0, 30000), (Quad{30100, 30200, 30300, 30400}));
}

TEST_F(PassCores, IdentitySpiralVisitsNeighbourClassesInOrder)
{
    SRbc = 3;  // span 4: classes cb, cb - 1, cb + 1
    setDatabase({{99, {17, 128, 48, 192}, {1, 1, 1, 1}},  // d = 1000
                 {101, kExact, {2, 2, 2, 2}},           // d = 0
                 {102, kExact, {3, 3, 3, 3}}});         // outside the span
    EXPECT_EQ(runBlock(MP_SR_PixelPass_Simple), (Quad{2, 2, 2, 2}));

    // An exact match in cb - 1 ends the spiral before cb + 1.
    setDatabase({{99, kExact, {1, 1, 1, 1}}, {101, kExact, {2, 2, 2, 2}}});
    EXPECT_EQ(runBlock(MP_SR_PixelPass_Simple), (Quad{1, 1, 1, 1}));

    // Around class 0 the missing class -1 is skipped.
    setClassOfAll(0);
    setDatabase({{1, {17, 128, 48, 192}, {5, 5, 5, 5}}});
    EXPECT_EQ(runBlock(MP_SR_PixelPass_Simple), (Quad{5, 5, 5, 5}));
}

TEST_F(PassCores, AveragingAcceptsTheFirstLAndCarriesOverLayers)
{
    const Candidate c1 = {100, {17, 128, 48, 192}, {1000, 2000, 3000, 4000}};    // d = 1000
    const Candidate c2 = {100, kExact, {5000, 6000, 7000, 8000}};              // d = 0
    const Candidate c3 = {100, {16, 129, 48, 192}, {9000, 10000, 11000, 12000}};  // d = 1000
    struct Case {
        const char* name;
        int32_t limit, layers;
        uint32_t scale;
        std::vector<Candidate> db;
        Quad expected;
    } cases[] = {
        {"L1 takes the first accepted", 1, 1, 1000, {c1, c2, c3}, {1000, 2000, 3000, 4000}},
        {"L1 second layer repeats it", 1, 2, 1000, {c1, c2, c3}, {2000, 4000, 6000, 8000}},
        {"L2 first two", 2, 1, 1000, {c1, c2, c3}, {3000, 4000, 5000, 6000}},
        {"L3 all three", 3, 1, 1000, {c1, c2, c3}, {5000, 6000, 7000, 8000}},
        {"all at or above ta: the best only", 5, 1, 40000, {c1, c3}, {1000, 2000, 3000, 4000}},
        {"all at or above ta, N2: best once per layer", 5, 2, 40000, {c1, c3}, {2000, 4000, 6000, 8000}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SRpds = c.limit;
        setDistanceScale(0, c.scale);
        setDistanceScale(1, c.scale);
        setDatabase(c.db);
        EXPECT_EQ(runBlock(MP_SR_PixelPass_SimpleDeep, c.layers), c.expected);
    }
}

TEST_F(PassCores, SecondLayerAddsTheMeanOverBothLayersInEveryDeepCore)
{
    // c2 is at or above ta under table 0 and accepted under table 1, so the
    // second layer adds (2 c1 + c2) / 3 after the first added c1.
    SRpds = 8;
    setDistanceScale(0, 1000);
    setDistanceScale(1, 300);
    setDatabase({{100, {16, 129, 48, 192}, {1000, 2000, 3000, 4000}},
                 {100, {16, 128, 48, 232}, {4000, 5000, 6000, 7000}}});
    for (MP_TaskFunc fn : {MP_SR_PixelPass_SimpleDeep, MP_SR_PixelPass_MirrorDeep, MP_SR_PixelPass_PermutationDeep}) {
        EXPECT_EQ(runBlock(fn, 2), (Quad{3000, 5000, 7000, 9000}));
    }
}

TEST_F(PassCores, MirrorFindsTurnedCandidatesAndTurnsTheirData)
{
    // Key values read through row 5 (2 0 3 1) equal the block's top bytes.
    setDatabase({{100, {128, 192, 16, 48}, {100, 200, 300, 400}}});
    EXPECT_EQ(runBlock(MP_SR_PixelPass_Mirror), (Quad{300, 100, 400, 200}));
    SRpds = 1;
    EXPECT_EQ(runBlock(MP_SR_PixelPass_MirrorDeep), (Quad{300, 100, 400, 200}));
    SRpds = 0;

    // The diagonal mirror is no orientation: the near identity match wins.
    setDatabase({{100, {16, 48, 128, 192}, {100, 200, 300, 400}}, {100, {17, 128, 48, 192}, {1, 2, 3, 4}}});
    EXPECT_EQ(runBlock(MP_SR_PixelPass_Mirror), (Quad{1, 2, 3, 4}));

    // Four equal key values: orientation 0 first, the equal distances of the
    // others never replace it.
    setDatabase({{100, {96, 96, 96, 96}, {100, 200, 300, 400}}});
    EXPECT_EQ(runBlock(MP_SR_PixelPass_Mirror), (Quad{100, 200, 300, 400}));
}

TEST_F(PassCores, MirrorEndsTheClassAtTOrAtSRmseByOrientation)
{
    // Candidate A matches under orientation o at distance 1200 (SRmse 1000 <
    // 1200 <= t 2947); B follows with 600 as stored. Orientations 2 and 4
    // end the class only at SRmse, so B is still reached.
    SRmse = 1000;
    setDistanceScale(0, 600);
    const Candidate b = {100, {17, 128, 48, 192}, {1, 2, 3, 4}};
    struct Case {
        int32_t orientation;
        Quad key;
        Quad expected;
    } cases[] = {
        {1, {128, 18, 192, 48}, {20, 10, 40, 30}}, {2, {48, 192, 18, 128}, {1, 2, 3, 4}},
        {3, {192, 48, 128, 18}, {40, 30, 20, 10}}, {4, {48, 18, 192, 128}, {1, 2, 3, 4}},
        {5, {128, 192, 18, 48}, {30, 10, 40, 20}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.orientation);
        setDatabase({{100, c.key, {10, 20, 30, 40}}, b});
        EXPECT_EQ(runBlock(MP_SR_PixelPass_Mirror), c.expected);
    }
}

TEST_F(PassCores, MirrorAveragingAcceptsEachOrientationSeparately)
{
    // Four equal key values give six equal distances under ta: each
    // orientation enters the sums with the data turned its way.
    setDistanceScale(0, 10);
    setDatabase({{100, {96, 96, 96, 96}, {100, 200, 300, 400}}, {100, kExact, {9000, 9000, 9000, 9000}}});
    struct Case {
        int32_t limit;
        Quad expected;
    } cases[] = {{1, {100, 200, 300, 400}}, {3, {200, 233, 266, 300}}, {6, {250, 250, 250, 250}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.limit);
        SRpds = c.limit;
        EXPECT_EQ(runBlock(MP_SR_PixelPass_MirrorDeep), c.expected);
    }

    // Nothing under ta: each layer adds the best orientation once.
    SRpds = 4;
    setDistanceScale(0, 40000);
    setDistanceScale(1, 40000);
    setDatabase({{100, {128, 192, 17, 48}, {100, 200, 300, 400}}});
    EXPECT_EQ(runBlock(MP_SR_PixelPass_MirrorDeep, 2), (Quad{600, 200, 800, 400}));
}

TEST_F(PassCores, PermutationFindsTheReversedKeyUnderTheLastRow)
{
    setDatabase({{100, {192, 48, 128, 16}, {100, 200, 300, 400}}});
    EXPECT_EQ(runBlock(MP_SR_PixelPass_Permutation), (Quad{400, 300, 200, 100}));
    SRpds = 1;
    EXPECT_EQ(runBlock(MP_SR_PixelPass_PermutationDeep), (Quad{400, 300, 200, 100}));
    SRpds = 0;

    // Equal key values: row 0, the data as stored.
    setDatabase({{100, {96, 96, 96, 96}, {100, 200, 300, 400}}});
    EXPECT_EQ(runBlock(MP_SR_PixelPass_Permutation), (Quad{100, 200, 300, 400}));
}

TEST_F(PassCores, PermutationBestMatchStopsAtTheFirstMatchUnderT)
{
    // The first candidate matches under row 1 (0 1 3 2) at 1200 <= t; the
    // exact second candidate is never looked at.
    SRmse = 1000;
    setDistanceScale(0, 600);
    setDatabase({{100, {18, 128, 192, 48}, {10, 20, 30, 40}}, {100, kExact, {1, 2, 3, 4}}});
    EXPECT_EQ(runBlock(MP_SR_PixelPass_Permutation), (Quad{10, 20, 40, 30}));
    // Without the stop (t = 0) the exact candidate wins.
    SRmse = 0;
    EXPECT_EQ(runBlock(MP_SR_PixelPass_Permutation), (Quad{1, 2, 3, 4}));
}

TEST_F(PassCores, PermutationAveragingOnlyAcceptsRowsOfMeasuredGroups)
{
    // After the exact first candidate (best 0) every group of the second
    // one starts at or above the best and is skipped, though its row 0
    // lies under ta; the identity averaging core does take it.
    SRpds = 4;
    setDatabase({{100, kExact, {1000, 1000, 1000, 1000}}, {100, {16, 129, 48, 192}, {3000, 3000, 3000, 3000}}});
    EXPECT_EQ(runBlock(MP_SR_PixelPass_PermutationDeep), (Quad{1000, 1000, 1000, 1000}));
    EXPECT_EQ(runBlock(MP_SR_PixelPass_SimpleDeep), (Quad{2000, 2000, 2000, 2000}));
    // The best carried into the second layer skips those groups there too.
    EXPECT_EQ(runBlock(MP_SR_PixelPass_PermutationDeep, 2), (Quad{2000, 2000, 2000, 2000}));

    // Equal key values: every row has the same distance under ta and every
    // group's first term lies below it; rows enter in table order up to L.
    setDistanceScale(0, 10);
    setDatabase({{100, {96, 96, 96, 96}, {100, 200, 300, 400}}});
    struct Case {
        int32_t limit;
        Quad expected;
    } cases[] = {{2, {100, 200, 350, 350}}, {3, {100, 233, 300, 366}}, {24, {250, 250, 250, 250}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.limit);
        SRpds = c.limit;
        EXPECT_EQ(runBlock(MP_SR_PixelPass_PermutationDeep), c.expected);
    }
}

TEST_F(PassCores, WorkerChoice)
{
    SRpds = 0;
    EXPECT_EQ(MP_SR_PixelPassWorker(0, 0), &MP_SR_PixelPass_Simple);
    EXPECT_EQ(MP_SR_PixelPassWorker(1, 1), &MP_SR_PixelPassStacked_Mirror);
    EXPECT_EQ(MP_SR_PixelPassWorker(2, 0), &MP_SR_PixelPass_Permutation);
    SRpds = 3;
    EXPECT_EQ(MP_SR_PixelPassWorker(0, 1), &MP_SR_PixelPassStacked_SimpleDeep);
    EXPECT_EQ(MP_SR_PixelPassWorker(1, 0), &MP_SR_PixelPass_MirrorDeep);
    EXPECT_EQ(MP_SR_PixelPassWorker(2, 1), &MP_SR_PixelPassStacked_PermutationDeep);
    EXPECT_EQ(MP_SR_PixelPassWorker(3, 0), nullptr);
    EXPECT_EQ(MP_SR_PixelPassWorker(-1, 1), nullptr);
}

}  // namespace

}  // namespace pass_cores_test
