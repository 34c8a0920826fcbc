// The windowed and resampling keys at their largest reach (p[0][0] = 1,
// unit kernel multiplier 2) on small pictures: windows far larger than the
// picture, buffers sized exactly, and the executor's row widths at both
// extremes. Run under the sanitizers, this is where a read past a table or
// a plane shows.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/dispatch/mp_dispatch.h"
#include "engine/mp_params.h"
#include "engine/dispatch/mp_startup.h"
#include "engine/mp_types.h"
#include "engine/mp_values.h"
#include "tests/common/test_util.h"

namespace window_keys_reach_test {

namespace {

struct KeyCase {
    const char* name;
    int dstChannels;  // 3 for RGB48, 1 for a 16-bit plane
    int srcChannels;
};

const KeyCase kKeys[] = {
    {"MP_calcPixelLocalWhitebalance", 3, 3},
    {"MP_calcPixelEnhance", 3, 3},
    {"MP_calcPixelColorEnhance", 3, 3},
    {"MP_calcPixelArtworkEnhance", 3, 3},
    {"MP_calcPixelRAWGeometry", 3, 3},
    {"MP_calcPixelHDRfocusstackmce", 1, 3},
    {"MP_calcPixelHDRfocusstackmse", 1, 3},
    {"MP_calcPixelHDRfocusstackvar", 1, 3},
    {"MP_calcPixelHDRfocusstackrgb", 1, 3},
    {"MP_calcPixelHDRfocusstackpyramidmce", 1, 3},
    {"MP_calcPixelHDRfocusstackpyramidmse", 1, 3},
    {"MP_calcPixelHDRfocusstackpyramidvar", 1, 3},
    {"MP_calcPixelHDRfocusstackpyramidrgb", 1, 3},
    {"MP_calcPixelHDRlinBlurHorVer", 1, 1},
};

class WindowKeysReach : public ::testing::Test {
protected:
    static void SetUpTestSuite() { MP_UI_Init("", 4, 1920, 1080); }
    void SetUp() override
    {
        MP_InitValues(4);
        MP_UI_SetAbort(0);
    }
    void TearDown() override { MP_UI_SetPanoramaMode(0); }
};

TEST_F(WindowKeysReach, LargestRadiusOnSmallPictures)
{
    for (int panorama : {0, 1}) {
        MP_UI_SetPanoramaMode(panorama);
        for (int widths : {0, 500}) {  // widths of an oversized radius (0), and the widest table rows
            for (auto [w, h] : {std::pair{37, 23}, std::pair{1, 9}, std::pair{9, 1}}) {
                for (const KeyCase& k : kKeys) {
                    SCOPED_TRACE(std::string(k.name) + " " + std::to_string(w) + " x " + std::to_string(h) +
                                 " widths " + std::to_string(widths) + (panorama ? " panorama" : ""));
                    auto p = std::make_unique<Params>();
                    *p = Params{};
                    p->lumr = 0.299f;
                    p->lumg = 0.587f;
                    p->lumb = 0.114f;
                    p->previewscalingfactor = 1.0f;
                    p->unit_kernel_multiplier = 2.0f;
                    p->kernel_exponent = 2.0f;
                    p->loopstep = 1;
                    p->cpu_loopstep_mulitplier = 17.5f;
                    for (int r = 0; r < MP_MAX_PARAMETER; ++r) p->p[r][0] = 0.5f;
                    for (int i = 0; i < 4; ++i) p->p[9][i] = 0.3f;
                    p->p[7][1] = 0.5f;
                    p->p[8][0] = 1.0f;  // automatic fit
                    p->p[0][0] = 1.0f;
                    p->p[1][0] = k.dstChannels == 1 && k.srcChannels == 1 ? 2.0f : 1.0f;
                    MP_calcKernelWidths(widths == 0 ? 1000 : 500, p.get());
                    const std::vector<uint16_t> rgb = testutil::MakeRGB48(w, h, 5);
                    std::vector<uint16_t> src(rgb.begin(), rgb.begin() + size_t(w) * h * k.srcChannels);
                    std::vector<uint16_t> dst(size_t(w) * h * k.dstChannels, 0);
                    const int32_t bpp = 2 * k.dstChannels;
                    EXPECT_EQ(MP_calcPixelByName(k.name, w, h, src.data(), dst.data(), 2 * k.srcChannels, bpp, p.get(),
                                                 -1, 0.0f, 1.0f),
                              MP_SUCCESS);
                }
            }
        }
    }
}

}  // namespace

}  // namespace window_keys_reach_test
