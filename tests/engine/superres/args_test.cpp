#include <gtest/gtest.h>

#include <string>

#include "engine/mp_values.h"
#include "engine/superres/sr_args.h"
#include "engine/superres/sr_state.h"

namespace args_test {

namespace {

class SRArgs : public ::testing::Test {
protected:
    void SetUp() override { MP_InitValues(4); }
    void TearDown() override
    {
        // The default block carries the start values; later tests in this
        // program rely on them.
        MP_SR_SetParameters(SRParams{});
        MP_UI_SetLogOutput(0);
    }
};

TEST_F(SRArgs, ZoomCorrectionOutputSizeAndPasses)
{
    struct Case {
        float zoom;
        int32_t w, h, subpixel;
        float z;
        int32_t outW, outH, passes;
    };
    const Case cases[] = {
        {2.0f, 1000, 600, 0, 2.0f, 2000, 1200, 1},
        {2.0f, 1000, 600, 2, 2.0f, 2000, 1200, 3},
        {1.5f, 1001, 1000, 0, 1502.0f / 1001.0f, 1502, 1500, 1},
        {1.5f, 1000, 1001, 0, 1502.0f / 1001.0f, 1500, 1502, 1},  // the taller side decides
        {0.5f, 1000, 600, 3, 0.5f, 500, 300, 1},                 // no enlargement: subpixel not added
        {1.0f, 640, 480, 2, 1.0f, 640, 480, 1},
        {3.0f, 100, 100, 0, 3.0f, 300, 300, 2},
        {4.0f, 100, 100, 1, 4.0f, 400, 400, 3},
        {4.01f, 100, 100, 0, 4.01f, 401, 401, 3},
        {1.0f, 0, 0, 0, 0.0f, 0, 0, 1},  // empty picture: no division by zero
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.zoom << " on " << c.w << "x" << c.h << " subpixel " << c.subpixel);
        SRParams a;
        a.zoom = c.zoom;
        a.width = c.w;
        a.height = c.h;
        a.subpixel = c.subpixel;
        const SRDerived d = MP_SR_SetParameters(a);
        EXPECT_EQ(d.zoom, c.z);
        EXPECT_EQ(d.outWidth, c.outW);
        EXPECT_EQ(d.outHeight, c.outH);
        EXPECT_EQ(d.passes, c.passes);
    }
}

TEST_F(SRArgs, SaturationAboveNeutralIsCompressed)
{
    for (auto [in, out] : {std::pair{1.0f, 0.625f}, {0.3f, 0.3f}, {0.5f, 0.5f}, {0.9f, 0.6f}}) {
        SRParams a;
        a.saturation = in;
        EXPECT_FLOAT_EQ(MP_SR_SetParameters(a).saturation, out) << in;
    }
}

TEST_F(SRArgs, MonochromeDeepensSearchAndRootsStepping)
{
    struct Case {
        int32_t mode, pds;
        float pstp;
        int32_t wantPds;
        float wantPstp;
    };
    for (const Case& c : {Case{1, 0, 0.25f, 2, 0.5f}, Case{1, 99, 1.0f, 198, 1.0f},
                          Case{1, 20000, 0.5f, 32767, 0.70710677f},
                          Case{1, 0x7fffffff, 0.5f, 32767, 0.70710677f}, Case{0, 99, 0.25f, 99, 0.25f},
                          Case{0, 0, 0.05f, 0, 0.05f}}) {
        SRParams a;
        a.mode = c.mode;
        a.SRpds = c.pds;
        a.SRpstp = c.pstp;
        MP_SR_SetParameters(a);
        EXPECT_EQ(mode, c.mode);
        EXPECT_EQ(SRpds, c.wantPds) << c.mode << " " << c.pds;
        EXPECT_FLOAT_EQ(SRpstp, c.wantPstp);
    }
}

TEST_F(SRArgs, PresetsAndResolvedValues)
{
    SRParams a;
    a.metricrange = 2;
    MP_SR_SetParameters(a);
    EXPECT_EQ(SRmet1, 2.0f);
    EXPECT_EQ(SRmet2, 0.5f);
    a.metricrange = 5;  // unknown preset keeps the previous range
    MP_SR_SetParameters(a);
    EXPECT_EQ(SRmet2, 0.5f);
    a.metricrange = 1;
    MP_SR_SetParameters(a);
    EXPECT_EQ(SRmet2, 1.0f);

    a.SRpr = 0xFC00;
    MP_SR_SetParameters(a);
    EXPECT_EQ(PatchSlotLength, 0x1000000);
    EXPECT_EQ(SRprPair, 0xFC00FC00u);
    a.SRpr = 0xF000;  // other masks leave the slot length alone
    MP_SR_SetParameters(a);
    EXPECT_EQ(PatchSlotLength, 0x1000000);
    EXPECT_EQ(SRpr, 0xF000);
    a.SRpr = 0xF800;
    MP_SR_SetParameters(a);
    EXPECT_EQ(PatchSlotLength, 0x100000);

    a.SRbpvh = 255;
    for (auto [select, want] : {std::pair{0, 0}, {1, 63}, {2, 127}, {3, 255}, {4, 0}, {-1, 0}}) {
        a.bpvlselect = select;
        MP_SR_SetParameters(a);
        EXPECT_EQ(SRbpvl, want) << select;
    }
    a.SRbpvh = -8;  // shifts are arithmetic
    a.bpvlselect = 1;
    MP_SR_SetParameters(a);
    EXPECT_EQ(SRbpvl, -2);

    a.SRavg = 300;
    a.SRpm = 7;
    a.SRmse = 0x4000;
    MP_SR_SetParameters(a);
    EXPECT_EQ(SRavg, 255);
    EXPECT_EQ(SRpm, 7);
    EXPECT_EQ(SRpmt, 7);
    EXPECT_EQ(SRmset, 0xC000);
    a.SRavg = 128;
    MP_SR_SetParameters(a);
    EXPECT_EQ(SRavg, 128);

    static const uint16_t pixel[3] = {1, 2, 3};
    a.image = pixel;
    a.width = 1;
    a.height = 1;
    MP_SR_SetParameters(a);
    EXPECT_EQ(srcImage, pixel);
    EXPECT_EQ(srcWidth, 1);
    EXPECT_EQ(srcHeight, 1);
}

TEST_F(SRArgs, RunCountMultipliesAllAliasLevels)
{
    EXPECT_EQ(MP_SR_RunCount(0, 2, 0, 0, 0, 1), 4);
    EXPECT_EQ(MP_SR_RunCount(0, 0, 0, 1, 0, 1), 2);  // one more symmetry level doubles the key
    EXPECT_EQ(MP_SR_RunCount(3, 5, 6, 3, 2, 256), 134217728);
    EXPECT_EQ(MP_SR_RunCount(1, 1, 1, 1, 1, 2), 64);
    EXPECT_EQ(MP_SR_RunCount(40, 40, 0, 0, 0, 256), 0x7fffffff);  // beyond the ranges: saturates

    SRParams a;
    a.SRpmal = 1;
    a.qualityalias = 0;
    a.gammaalias = 8;
    a.multiexp = 2;
    EXPECT_EQ(MP_SR_SetParameters(a).shifts, 64);
}

TEST_F(SRArgs, DefaultBlockRestoresStartValues)
{
    // SRmset alone is derived from SRmse instead of taking its start value.
    SRParams a;
    a.SRpcbit = 7;
    a.SRpclen = 5;
    a.SRpr = 0xFC00;
    a.metricrange = 2;
    a.bpvlselect = 3;
    MP_SR_SetParameters(a);
    MP_SR_SetParameters(SRParams{});
    EXPECT_EQ(SRpcbit, 6);
    EXPECT_EQ(SRpclen, -1);
    EXPECT_EQ(PatchSlotLength, 0x100000);
    EXPECT_EQ(SRprPair, 0xF800F800u);
    EXPECT_EQ(SRmet1, 2.0f);
    EXPECT_EQ(SRmet2, 1.5f);
    EXPECT_EQ(SRbpvl, 0);
    EXPECT_EQ(SRavg, 255);
    EXPECT_EQ(SRmset, 0x4000 + 0x8000);  // derived, unlike its start value 0x8000
    EXPECT_EQ(qualityalias, 2);
    EXPECT_EQ(gammaaliasps, 99);
    EXPECT_FLOAT_EQ(SRpfcf, 0.008f);
    EXPECT_EQ(srcImage, nullptr);
}

TEST_F(SRArgs, ParameterLogBlock)
{
    SRParams a;
    a.zoom = 1.5f;
    a.width = 1001;
    a.height = 1000;
    a.contrast = 0.3f;
    a.tone = 0.6f;
    a.saturation = 1.0f;
    a.artifacts = 0.25f;
    a.sharpen = 0.5f;
    a.sharpenlocal = 2;
    a.sharpenodrv = 1;
    a.grain = 0.125f;
    a.grainspace = 1;
    a.mode = 1;
    a.SRpclen = 10;
    a.SRpcbit = 7;
    a.SRpcmp = 115;
    a.SRpds = 99;
    a.patchtype = 12;
    a.SRpfcd = 768;
    a.SRpfcf = 0.016f;
    a.denoisealias = 1;
    a.SRpdnv = 0.3f;
    a.qualityalias = 3;
    a.gammaalias = 4;
    a.gammaadaptive = 256;
    a.gammaaliasps = 2;
    a.symalias = 2;
    a.multiexp = 1;
    a.subpixel = 1;
    a.SRmse = 0x8000;
    a.SReq = 0x500;
    a.SRbc = 17;
    a.SRpr = 0xFC00;
    a.SRpmthd = 1;
    a.SRpmal = 2;
    a.searchtype = 2;
    a.colornorm = 1;
    a.SRavg = 300;
    a.SRrefl = 2;
    a.SRrskp = 0;
    a.SRpapr = 1;
    a.SRpgpd = 2;
    a.SRpm = 5;
    a.metricrange = 1;
    a.SRpstp = 0.25f;
    a.SRbps = 6;
    a.bpglobalstep = 3;
    a.SRbpvh = 511;
    a.bpvlselect = 2;
    a.SRbppw = 1;
    a.SRbpbw = 5;
    a.SRbpbm = 9;
    a.SRbpty = 7;
    a.sequenceMem = 1;
    a.recalcTable = 0;
    const SRDerived d = MP_SR_SetParameters(a);

    const std::string golden =
        "SR_zoom 1.500000 corrected to 1.500499 \r\n"
        "------------------------------------------------\r\n"
        "zoom         = 1.500499\r\n"
        "tone         = 0.600000\r\n"
        "saturation   = 0.625000\r\n"
        "artifacts    = 0.250000\r\n"
        "sharpen      = 0.500000\r\n"
        "sharpenlocal = 2\r\n"
        "sharpenodrv  = 1\r\n"
        "contrast     = 0.300000\r\n"
        "grain        = 0.125000\r\n"
        "grainspace   = 1\r\n"
        "mode         = 1\r\n"
        "patchtype    = 12\r\n"
        "searchtype   = 2\r\n"
        "denoisealias = 1\r\n"
        "qualityalias = 3\r\n"
        "gammaalias   = 4\r\n"
        "gammaadaptive= 0x0100\r\n"
        "gammaaliasps = 2\r\n"
        "symalias     = 2 (x4)\r\n"
        "multiexp     = 1 (x2)\r\n"
        "subpixel     = 1\r\n"
        "colornorm    = 1\r\n"
        "SRpdn        = 0.00\r\n"
        "SRpdnv       = 0.30\r\n"
        "SRpclen      = 10\r\n"
        "SRpcbit      = 7\r\n"
        "SRpcmp       = 115\r\n"
        "SRpmthd      = 1\r\n"
        "SRpmthm      = 0\r\n"
        "SRpmal       = 2\r\n"
        "SRpds        = 198\r\n"
        "SRpfcd       = 0x0300\r\n"
        "SRpfcf       = 0.016\r\n"
        "SRmse        = 0x8000\r\n"
        "SRmset       = 0x10000\r\n"
        "SReq         = 0x0500\r\n"
        "SRbc         = 17\r\n"
        "SRpr         = 0xFC00\r\n"
        "SRavg        = 255\r\n"
        "SRrefl       = 2\r\n"
        "SRrskp       = 0\r\n"
        "SRpapr       = 1\r\n"
        "SRpgpd       = 2\r\n"
        "SRpm         = 5\r\n"
        "SRpmt        = 5\r\n"
        "SRmet1       = 2.0\r\n"
        "SRmet2       = 1.0\r\n"
        "SRpstm       = 100\r\n"
        "SRpstp       = 0.50\r\n"
        "SRbps        = 6\r\n"
        "SRibpgs      = 1\r\n"
        "SRbppw       = 1\r\n"
        "SRbpbw       = 5\r\n"
        "SRbpvh       = 511\r\n"
        "SRbpvl       = 255\r\n"
        "SRbpbm       = 9\r\n"
        "SRbpty       = 7\r\n"
        "sequenceMem  = 1\r\n"
        "recalcTable  = 0\r\n";
    EXPECT_EQ(MP_SR_FormatParameterLog(a, d), golden);

    testing::internal::CaptureStdout();
    MP_UI_SetLogOutput(0);
    MP_SR_LogParameters(a, d);
    MP_UI_SetLogOutput(1);
    MP_SR_LogParameters(a, d);
    MP_UI_SetLogOutput(0);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), golden);
}

TEST_F(SRArgs, VideoPatchCacheLengthInFrames)
{
    EXPECT_EQ(MP_SR_PatchCacheFrames(25.0, 2.0), 50);
    EXPECT_EQ(MP_SR_PatchCacheFrames(29.97, 1.0), 30);
    EXPECT_EQ(MP_SR_PatchCacheFrames(30.0, 0.0166), 0);  // 0.498 + 0.499
    EXPECT_EQ(MP_SR_PatchCacheFrames(0.2, 3.0), 3);      // fps below 1 counts as 1
    EXPECT_EQ(MP_SR_PatchCacheFrames(25.0, -1.0), -1);
    EXPECT_EQ(MP_SR_PatchCacheFrames(20000.0, 1.0), 10000);
}

}  // namespace

}  // namespace args_test
