#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <vector>

#include "engine/superres/sr_build.h"
#include "tests/engine/superres/patchdb_fixture.h"

namespace build_test {

namespace {

using patchdbtest::checksum;
using patchdbtest::makePicture;
using patchdbtest::PatchDbFixture;
using patchdbtest::Snapshot;

constexpr int32_t kW = 160, kH = 120;        // pass picture
constexpr int32_t kInW = 80, kInH = 60;      // the zoom's input picture
constexpr int32_t kTrainW = 64, kTrainH = 48;

class Build : public PatchDbFixture {
protected:
    std::vector<uint16_t> pass = makePicture(kW, kH, 1);
    std::vector<uint16_t> input = makePicture(kInW, kInH, 2);

    // Input picture, one training image and two materials (RGB48 and 8-bit RGB).
    void setSources()
    {
        srcImage = input.data();
        srcWidth = kInW;
        srcHeight = kInH;
        const std::vector<uint16_t> train = makePicture(kTrainW, kTrainH, 3);
        MP_SR_FreeScaledTrainImages();
        scaledtrain[0] = static_cast<uint16_t*>(std::malloc(train.size() * 2));
        std::memcpy(scaledtrain[0], train.data(), train.size() * 2);
        scaledtrainWidth[0] = kTrainW;
        scaledtrainHeight[0] = kTrainH;

        const std::vector<uint16_t> mat = makePicture(48, 40, 4);
        ASSERT_EQ(MP_AllocTextureSlot(990, 48, 40, 6, 0), MP_SUCCESS);
        std::memcpy(MP_GetTextureSlotData(990), mat.data(), mat.size() * 2);
        const std::vector<uint16_t> mat8 = makePicture(40, 32, 5);
        ASSERT_EQ(MP_AllocTextureSlot(991, 40, 32, 3, 0), MP_SUCCESS);
        auto* bytes = static_cast<uint8_t*>(MP_GetTextureSlotData(991));
        for (size_t i = 0; i < mat8.size(); ++i) bytes[i] = uint8_t(mat8[i] >> 8);
        materialmask = 0x3;
        ASSERT_EQ(MP_SR_ClearImageMemory(kW, kH, 0), 1);
    }
    void single(int32_t pass_ = 1, int32_t symmetry = 6, int32_t level = 3, int32_t progressId = -1)
    {
        MP_SR_BuildPatchlists(pass_, symmetry, 0, level, kW, kH, 1, pass.data(), progressId, 0.0f, 1.0f);
    }
    void threaded(int32_t pass_ = 1, int32_t symmetry = 6, int32_t level = 3, int32_t progressId = -1)
    {
        MP_SR_MT_BuildThreadedPatchlists(pass_, symmetry, 0, level, kW, kH, 1, pass.data(), progressId, 0.0f, 1.0f);
    }
    uint64_t sourceSums() const
    {
        uint64_t h = checksum(input.data(), input.size() * 2) ^ (checksum(pass.data(), pass.size() * 2) << 1);
        h ^= checksum(scaledtrain[0], size_t(kTrainW) * kTrainH * 6) << 2;
        h ^= checksum(MP_GetTextureSlotData(990), 48 * 40 * 6) << 3;
        h ^= checksum(MP_GetTextureSlotData(991), 40 * 32 * 3) << 4;
        return h;
    }
};

TEST_F(Build, SingleBuildIsTheSameWithOneAndEightThreads)
{
    std::vector<Snapshot> results;
    for (int32_t threads : {1, 8}) {
        reset(threads);
        setSources();
        SRpgpd = 2;
        SRrefl = 2;
        single();
        results.push_back(Snapshot::take());
    }
    EXPECT_GT(results[0].patchcount, 1000);
    EXPECT_TRUE(results[0] == results[1]);
}

TEST_F(Build, ThreadedBuildsWithEqualSlotsAreReproducible)
{
    reset(8);
    ASSERT_EQ(ThreadedPatchMemoryValid, 1);
    setSources();
    SRpgpd = 2;
    SRrefl = 2;
    SRpapr = 1;
    PatchThreads = 4;
    SRavg = 10;  // capT = 2 per slot
    threaded();
    const Snapshot first = Snapshot::take();
    EXPECT_EQ(SRavg, 10);
    int32_t highest = 0;
    for (int32_t k = 0; k < (1 << 20); ++k) highest = std::max(highest, PatchCount[k]);
    EXPECT_GT(highest, 2);
    EXPECT_LE(highest, 4 * 2);

    threaded();
    EXPECT_TRUE(Snapshot::take() == first);
    EXPECT_GT(first.patchcount, 1000);
}

// The memory of a video is kept from frame to frame: a build after builds
// of other pictures, with fewer or more slots, another class cap or a single
// build in between gives the database a build on fresh memory gives.
TEST_F(Build, KeptMemoryGivesTheDatabaseOfFreshMemory)
{
    struct Step {
        uint32_t seed;
        int32_t slots;
        int32_t avg;
        bool single;
    };
    const std::vector<Step> steps = {{11, 8, 255, false}, {12, 8, 255, false}, {13, 4, 255, false},
                                     {14, 8, 10, false},  {15, 8, 10, true},   {16, 8, 10, false},
                                     {11, 2, 255, false}, {12, 8, 255, false}};
    auto prepare = [&] {
        reset(8);
        setSources();
        SRpgpd = 2;
        SRrefl = 2;
        SRpapr = 1;  // quotas again for every orientation
    };
    auto run = [&](const Step& s) {
        pass = makePicture(kW, kH, s.seed);
        PatchThreads = s.slots;
        SRavg = s.avg;
        if (s.single)
            single();
        else
            threaded();
        return Snapshot::take();
    };
    prepare();
    std::vector<Snapshot> kept;
    for (const Step& s : steps) kept.push_back(run(s));
    for (size_t i = 0; i < steps.size(); ++i) {
        prepare();
        const Snapshot fresh = run(steps[i]);
        EXPECT_GT(fresh.patchcount, 1000) << "step " << i;
        EXPECT_TRUE(fresh == kept[i]) << "step " << i;
    }
}

// Each slot may keep a share of the class cap: capT = max(1, SRavg / slots),
// count c allows (capT - c) / d more (d = 2 * max(1, SRrefl) with SRpapr,
// else 1), count 0 allows capT. Worked out by hand for four cases.
TEST_F(Build, SlotQuotasFollowTheLoweredClassCap)
{
    const struct {
        int32_t avg, slots, papr, refl;
        std::vector<uint32_t> limits;  // PatchCountLimit[0..]
    } cases[] = {
        {10, 4, 0, 0, {2, 1, 0, 0}},
        {10, 4, 1, 2, {2, 0, 0}},
        {100, 4, 1, 1, {25, 12, 11, 11, 10, 10, 9, 9}},
        {3, 8, 0, 0, {1, 0, 0}},  // a share below 1 still keeps one patch per class
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.avg);
        reset(8);
        ASSERT_EQ(ThreadedPatchMemoryValid, 1);
        setSources();
        SRpapr = c.papr;
        SRrefl = c.refl;
        PatchThreads = c.slots;
        SRavg = c.avg;
        threaded();
        EXPECT_EQ(SRavg, c.avg);
        for (size_t k = 0; k < c.limits.size(); ++k) EXPECT_EQ(PatchCountLimit[k], c.limits[k]) << "count " << k;
        // No class ever holds more than every slot's share together.
        const int32_t capT = std::max(1, c.avg / c.slots);
        int32_t highest = 0;
        for (int32_t k = 0; k < (1 << 20); ++k) highest = std::max(highest, PatchCount[k]);
        EXPECT_LE(highest, c.slots * capT);
    }
}

TEST_F(Build, SourcesStayUnchangedAlsoWhenAborted)
{
    reset(4);
    setSources();
    SRpgpd = 2;
    SRrefl = 4;
    const uint64_t before = sourceSums();
    single();
    EXPECT_EQ(sourceSums(), before);
    threaded();
    EXPECT_EQ(sourceSums(), before);

    // Abort from the progress display in the middle of the extra sources.
    static std::atomic<int> calls;
    static int abortAt;
    MP_ProgressSink sink{[](int32_t, float) {
                             if (++calls == abortAt) MP_UI_SetAbort(1);
                         },
                         nullptr};
    MP_SetProgressSink(&sink);
    for (int32_t at : {2, 3}) {
        calls = 0;
        abortAt = at;
        single(1, 6, 3, 0);
        EXPECT_GE(calls.load(), at);
        EXPECT_EQ(sourceSums(), before);
        MP_UI_SetAbort(0);

        calls = 0;
        SRavg = 200;
        threaded(1, 6, 3, 0);
        EXPECT_GE(calls.load(), at);
        EXPECT_EQ(sourceSums(), before);
        EXPECT_EQ(SRavg, 200);
        EXPECT_EQ(patchcount, 0);  // an aborted finalisation leaves an empty database
        MP_UI_SetAbort(0);
    }
}

TEST_F(Build, EightBitMaterialsAreWidenedAndOtherPixelSizesSkipped)
{
    reset(4);
    setSources();
    materialmask = 0x2;  // only the 8-bit material
    single();
    const Snapshot widened = Snapshot::take();

    // The same texture as RGB48 (x 256) gives the same database.
    std::vector<uint16_t> wide(40 * 32 * 3);
    const auto* bytes = static_cast<const uint8_t*>(MP_GetTextureSlotData(991));
    for (size_t i = 0; i < wide.size(); ++i) wide[i] = uint16_t(bytes[i] << 8);
    ASSERT_EQ(MP_AllocTextureSlot(992, 40, 32, 6, 0), MP_SUCCESS);
    std::memcpy(MP_GetTextureSlotData(992), wide.data(), wide.size() * 2);
    materialmask = 0x4;
    single();
    EXPECT_TRUE(Snapshot::take() == widened);

    // A slot of another pixel size adds nothing.
    materialmask = 0;
    single();
    const Snapshot none = Snapshot::take();
    EXPECT_FALSE(none == widened);
    ASSERT_EQ(MP_AllocTextureSlot(993, 20, 20, 4, 0), MP_SUCCESS);
    std::memset(MP_GetTextureSlotData(993), 0x5A, 20 * 20 * 4);
    materialmask = 0x8;
    single();
    EXPECT_TRUE(Snapshot::take() == none);
}

TEST_F(Build, InputPictureAsTrainingImageByPassAndOrientation)
{
    reset(4);
    setSources();
    materialmask = 0;
    MP_SR_FreeScaledTrainImages();
    SRrefl = 1;
    single(0);
    const Snapshot withInput = Snapshot::take();
    srcImage = nullptr;
    single(0);
    EXPECT_TRUE(Snapshot::take() == withInput);  // pass 0 skips the only orientation
    single(1);
    const Snapshot without = Snapshot::take();
    srcImage = input.data();
    single(1);
    EXPECT_FALSE(Snapshot::take() == without);  // pass 1 takes it unchanged

    // Threaded: patch type 25 with an even input leaves orientations 1..3 out.
    reset(4);
    setSources();
    materialmask = 0;
    MP_SR_FreeScaledTrainImages();
    patchtype = 25;
    SRrskp = 1;
    SRrefl = 1;
    threaded(1, 6, 6);
    const Snapshot one = Snapshot::take();
    SRrefl = 4;
    threaded(1, 6, 6);
    EXPECT_TRUE(Snapshot::take() == one);
    SRrskp = 0;
    threaded(1, 6, 6);
    EXPECT_FALSE(Snapshot::take() == one);
}

TEST_F(Build, NarrowPictureGivesNoExamples)
{
    reset(4);
    std::vector<uint16_t> narrow = makePicture(3, 40, 9);
    ASSERT_EQ(MP_SR_ClearImageMemory(3, 40, 0), 1);
    SRpgpd = 2;
    MP_SR_BuildPatchlists(0, 24, 0, 10, 3, 40, 0, narrow.data(), -1, 0.0f, 1.0f);
    EXPECT_EQ(patchcount, 0);
}

}  // namespace

}  // namespace build_test
