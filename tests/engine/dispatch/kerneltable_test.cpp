#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstring>
#include <limits>
#include <map>
#include <set>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/dispatch/mp_kerneltable.h"

namespace kerneltable_test {

namespace {

const MP_KernelTables& T() { return MP_GetKernelTables(); }

bool startsWith(const std::string& s, const std::string& prefix)
{
    return s.compare(0, prefix.size(), prefix) == 0;
}

std::set<std::string> keySet()
{
    std::set<std::string> keys;
    for (const MP_KernelEntry& e : T().kernels) keys.insert(e.name);
    return keys;
}

Params zeroParams()
{
    Params p;
    std::memset(&p, 0, sizeof(p));
    return p;
}

class ForceCPUFlags : public ::testing::Test {
protected:
    void TearDown() override
    {
        for (const char* k : T().forceCPUFlags) MP_SetForceCPUFlag(k, 0);
    }
};

}  // namespace

TEST(KernelTable, KeysAreUniqueAndNoneIsTheBeginningOfAnother)
{
    ASSERT_EQ(T().kernels.size(), 326u);
    ASSERT_EQ(T().names3d.size(), 11u);
    std::vector<std::string> all;
    for (const MP_KernelEntry& e : T().kernels) all.push_back(e.name);
    for (const char* n : T().names3d) {
        EXPECT_TRUE(startsWith(n, "MP_calcPixel3d")) << n;
        all.push_back(n);
    }
    for (const std::string& a : all) {
        EXPECT_TRUE(startsWith(a, "MP_calcPixel")) << a;
        EXPECT_GT(a.size(), std::strlen("MP_calcPixel")) << a;
        for (const std::string& b : all)
            if (&a != &b) {
                EXPECT_FALSE(startsWith(b, a)) << a << " begins " << b;
            }
    }
    // Table order anchors and the one entry with a pass count.
    EXPECT_STREQ(T().kernels[0].name, "MP_calcPixelCombinedPrePass");
    EXPECT_STREQ(T().kernels[110].name, "MP_calcPixelSharpen");
    EXPECT_STREQ(T().kernels[280].name, "MP_calcPixelpercentbwpoint");
    EXPECT_STREQ(T().kernels[325].name, "MP_calcPixelHDRlinBlurHorVer");
    int withPasses = 0;
    for (const MP_KernelEntry& e : T().kernels) {
        if (e.passes == 0) continue;
        ++withPasses;
        EXPECT_STREQ(e.name, "MP_calcPixelGaussAura");
        EXPECT_EQ(e.passes, 4);
        EXPECT_EQ(e.run, nullptr);  // reached only through runWithPasses
    }
    EXPECT_EQ(withPasses, 1);
    for (const MP_KernelEntry& e : T().kernels) EXPECT_EQ(MP_FindKernel(e.name), &e);
}

TEST(KernelTable, PropertyTablesHaveTheirSizesAndNameOnlyKeys)
{
    const std::set<std::string> keys = keySet();
    std::set<std::string> names3d(T().names3d.begin(), T().names3d.end());
    auto checkNames = [&](const char* table, auto list, size_t size, bool allow3d) {
        EXPECT_EQ(list.size(), size) << table;
        std::set<std::string> seen;
        for (const auto& item : list) {
            std::string n;
            if constexpr (std::is_same_v<std::decay_t<decltype(item)>, const char*>) n = item;
            else n = item.name;
            EXPECT_TRUE(seen.insert(n).second) << table << " twice: " << n;
            EXPECT_TRUE(keys.count(n) || (allow3d && names3d.count(n))) << table << ": " << n;
        }
    };
    checkNames("active", T().active, 33, false);
    checkNames("unsplittable", T().unsplittable, 59, false);
    checkNames("forceCPUGroup", T().forceCPUGroup, 10, false);
    checkNames("openCL", T().openCL, 12, false);
    checkNames("mask", T().mask, 21, false);
    checkNames("toneMapping", T().toneMapping, 14, false);
    checkNames("originalImage", T().originalImage, 2, false);
    checkNames("radius", T().radius, 325, false);
    checkNames("splineRow", T().splineRow, 92, false);
    checkNames("geometryRow", T().geometryRow, 302, true);
    checkNames("loopstepReduced", T().loopstepReduced, 10, false);
    checkNames("forceCPUFlags", T().forceCPUFlags, 14, false);

    // Every 3d name has a geometry row; every key but one has a radius.
    for (const std::string& n : names3d) EXPECT_NE(MP_getGeometryParamRow(n.c_str()), -1) << n;
    std::set<std::string> withRadius;
    for (const MP_KernelRadiusEntry& e : T().radius) withRadius.insert(e.name);
    for (const std::string& k : keys)
        if (!withRadius.count(k)) {
            EXPECT_EQ(k, "MP_calcPixelGradationLagrange");
        }
}

// Rows that the kernels read where the grouped lists would put them
// elsewhere. The executor takes geometry_needed and the spline coefficients,
// the chain's smoothing pre-pass the geometry sets from them, so another row
// would lose a mask or read a slider as a curve.
TEST(KernelTable, RowsTheKernelsThemselvesRead)
{
    struct Row {
        const char* kernel;
        int32_t geometry;
        int32_t spline;
    };
    const Row rows[] = {
        {"MP_calcPixelAging", 4, -1},
        {"MP_calcPixelBokehBlur", 7, -1},
        {"MP_calcPixelBokehLight", 7, -1},
        {"MP_calcPixelSoftAstroDetail", 3, -1},
        {"MP_calcPixelStructureStone", 7, -1},
        {"MP_calcPixelSubSharpen", 2, -1},
        {"MP_calcPixelMaskLocalContrast", 9, 7},
        {"MP_calcPixelSoftBorderlight", 8, 6},
    };
    for (const Row& r : rows) {
        EXPECT_EQ(MP_getGeometryParamRow(r.kernel), r.geometry) << r.kernel;
        EXPECT_EQ(MP_getSplineParamRow(r.kernel), r.spline) << r.kernel;
    }
}

TEST(KernelTable, RowsAndRadiiGroupIntoTheTableCounts)
{
    std::map<int, int> spline, geometry;
    for (const MP_KernelRowEntry& e : T().splineRow) ++spline[e.row];
    for (const MP_KernelRowEntry& e : T().geometryRow) ++geometry[e.row];
    EXPECT_EQ(spline, (std::map<int, int>{{0, 5}, {1, 11}, {2, 36}, {3, 10}, {4, 2}, {5, 18}, {6, 1}, {7, 9}}));
    EXPECT_EQ(geometry, (std::map<int, int>{{1, 3}, {2, 19}, {3, 42}, {4, 76}, {5, 53}, {6, 31},
                                            {7, 42}, {8, 10}, {9, 24}, {10, 2}}));
    int keysWithoutGeometry = 0;
    for (const MP_KernelEntry& e : T().kernels)
        if (MP_getGeometryParamRow(e.name) == -1) ++keysWithoutGeometry;
    EXPECT_EQ(keysWithoutGeometry, 35);

    std::map<std::pair<int, int>, int> radius;
    for (const MP_KernelRadiusEntry& e : T().radius) ++radius[{static_cast<int>(e.rule), e.factor}];
    const int fixed = static_cast<int>(MP_RadiusRule::Fixed);
    const int slider = static_cast<int>(MP_RadiusRule::SizeSlider);
    const int scale = static_cast<int>(MP_RadiusRule::PreviewScale);
    const std::map<std::pair<int, int>, int> expected{
        {{fixed, 0}, 175},   {{fixed, 1}, 27},   {{fixed, 2}, 3},    {{fixed, 10}, 4},
        {{fixed, 25}, 3},    {{fixed, 80}, 11},  {{fixed, 100}, 3},  {{fixed, 256}, 2},
        {{slider, 500}, 35}, {{slider, 50}, 33}, {{slider, 30}, 1},  {{slider, 200}, 1},
        {{static_cast<int>(MP_RadiusRule::SizeSliderThird), 50}, 1},
        {{static_cast<int>(MP_RadiusRule::Slider), 1}, 1},
        {{scale, 5}, 2},     {{scale, 25}, 8},   {{scale, 50}, 1},   {{scale, 80}, 1},
        {{scale, 100}, 2},   {{scale, 500}, 11},
    };
    EXPECT_EQ(radius, expected);
}

TEST_F(ForceCPUFlags, CPUTableGroups)
{
    int cpu = 0;
    for (const MP_KernelEntry& e : T().kernels) cpu += MP_isCPUKernel(e.name);
    EXPECT_EQ(cpu, 304);  // all flags 0
    for (const char* k : T().forceCPUFlags) EXPECT_EQ(MP_SetForceCPUFlag(k, 1), 1) << k;
    cpu = 0;
    for (const MP_KernelEntry& e : T().kernels) cpu += MP_isCPUKernel(e.name);
    EXPECT_EQ(cpu, 314);

    // Flags that exist but do not change the answer.
    MP_SetForceCPUFlag("MP_calcPixelSharpen", 0);
    EXPECT_EQ(MP_isCPUKernel("MP_calcPixelSharpen"), 1);
    MP_SetForceCPUFlag("MP_calcPixelDeNoiseLumHD", 0);
    EXPECT_EQ(MP_isCPUKernel("MP_calcPixelDeNoiseLumIterHD"), 1);
    EXPECT_EQ(MP_isCPUKernel("MP_calcPixelDeNoiseLumHD"), 0);
    // The answer is the flag value as stored.
    MP_SetForceCPUFlag("MP_calcPixelHDLumSharpen", 0);
    EXPECT_EQ(MP_isCPUKernel("MP_calcPixelHDLumSharpen"), 0);
    MP_SetForceCPUFlag("MP_calcPixelHDLumSharpen", 7);
    EXPECT_EQ(MP_isCPUKernel("MP_calcPixelHDLumSharpen"), 7);

    EXPECT_EQ(MP_isCPUKernel("MP_calcPixelWarp"), 0);
    EXPECT_EQ(MP_isCPUKernel("MP_calcPixel3ddof"), 0);
    EXPECT_EQ(MP_isCPUKernel("MP_calcPixelNoSuchKernel"), 0);
    EXPECT_EQ(MP_SetForceCPUFlag("MP_calcPixelWarp", 1), 0);
    EXPECT_EQ(MP_GetForceCPUFlag("MP_calcPixelWarp"), 0u);
    EXPECT_STREQ(T().forceCPUFlags[0], "MP_calcPixelReExposePicture");
    EXPECT_STREQ(T().forceCPUFlags[13], "MP_calcPixelHDRsatlig");
}

TEST(KernelTable, ClassesAndPrefixMatching)
{
    EXPECT_EQ(MP_isMaskKernel("MP_calcPixelMaskSky"), 1);
    EXPECT_EQ(MP_isMaskKernel("MP_calcPixelMaskLocalContrast"), 0);
    EXPECT_EQ(MP_isMaskKernel("MP_calcPixelMaskHDLumSharpen"), 0);
    EXPECT_EQ(MP_isMaskKernel("MP_calcPixelMask"), 1);  // a shortened name matches entries
    EXPECT_EQ(MP_isTMKernel("MP_calcPixelRetinex"), 1);
    EXPECT_EQ(MP_isTMKernel("MP_calcPixelColorContrast"), 0);
    EXPECT_EQ(MP_needsOriginalImage("MP_calcPixelDeNoiseRecover"), 1);
    EXPECT_EQ(MP_needsOriginalImage("MP_calcPixelDeNoiseColor"), 0);
    EXPECT_EQ(MP_isKernelUnsplittable("MP_calcPixelLightPaint"), 1);
    EXPECT_EQ(MP_isKernelUnsplittable("MP_calcPixelLightShadow"), 0);
    EXPECT_EQ(MP_getLoopstepFactor("MP_calcPixelTMfattal"), 0.9f);
    EXPECT_EQ(MP_getLoopstepFactor("MP_calcPixelTMsigmoid"), 1.0f);
    EXPECT_EQ(MP_getLoopstepFactor("MP_calcPixelTMintense"), 1.0f);
    EXPECT_EQ(MP_getSplineParamRow("MP_calcPixelRetinex"), 5);
    EXPECT_EQ(MP_getSplineParamRow("MP_calcPixelSharpen"), 1);
    EXPECT_EQ(MP_getSplineParamRow("MP_calcPixelMandelbrot"), -1);
    EXPECT_EQ(MP_getGeometryParamRow("MP_calcPixelTMfattal"), 7);
    EXPECT_EQ(MP_getGeometryParamRow("MP_calcPixelRGBTransform"), 10);
    EXPECT_EQ(MP_getGeometryParamRow("MP_calcPixelHDRaverage"), -1);

    // A 3d name is only known to the geometry table.
    const Params p = zeroParams();
    const char* dof = "MP_calcPixel3ddof";
    EXPECT_EQ(MP_getGeometryParamRow(dof), 9);
    EXPECT_EQ(MP_getSplineParamRow(dof), -1);
    EXPECT_EQ(MP_getKernelRadius(dof, &p), 500);
    EXPECT_EQ(MP_isKernelActive(dof, &p), 1);
    EXPECT_EQ(MP_isKernelUnsplittable(dof), 0);
    EXPECT_EQ(MP_getLoopstepFactor(dof), 1.0f);

    // Case matters; a wrong case gets every default.
    const char* const oddNames[] = {"MP_calcPixelmaskSky", "MP_calcPixelBWPoint", "MP_calcPixelSHARPEN",
                                   nullptr};
    for (const char* n : oddNames) {
        SCOPED_TRACE(n ? n : "(null)");
        EXPECT_EQ(MP_isMaskKernel(n), 0);
        EXPECT_EQ(MP_isCPUKernel(n), 0);
        EXPECT_EQ(MP_getKernelRadius(n, &p), 500);
        EXPECT_EQ(MP_getSplineParamRow(n), -1);
        EXPECT_EQ(MP_getGeometryParamRow(n), -1);
        EXPECT_EQ(MP_isKernelActive(n, &p), 1);
    }
    EXPECT_EQ(MP_getGeometryParamRow("MP_calcPixelbwpoint"), -1);
    EXPECT_EQ(MP_getGeometryParamRow("MP_calcPixelmanualbwpoint"), 3);
    EXPECT_EQ(MP_getGeometryParamRow("MP_calcPixelManualRGBpoint"), 7);
}

TEST(KernelTable, Radius)
{
    Params p = zeroParams();
    struct Case {
        const char* name;
        float size;
        float scale;
        int32_t radius;
    };
    const Case cases[] = {
        {"MP_calcPixelLocalContrast", 0.5f, 0.25f, 62},
        {"MP_calcPixelDeNoiseColor", 1.0f, 1.0f, 16},
        {"MP_calcPixelHDRlinBlurHorVer", 7.9f, 1.0f, 7},
        {"MP_calcPixelHDRlinBlurHorVer", -7.9f, 1.0f, -7},  // toward zero; the executor raises it
        {"MP_calcPixelChromaticAberration", 1.0f, 0.5f, 15},
        {"MP_calcPixelRadialBlur", 0.5f, 0.5f, 50},
        {"MP_calcPixelHDRdetail", 0.3f, 1.0f, 15},
        {"MP_calcPixelPaintbrush", 0.0f, 0.5f, 2},
        {"MP_calcPixelStyleCross", 0.0f, 0.25f, 125},
        {"MP_calcPixelSharpen", 1.0f, 1.0f, 1},
        {"MP_calcPixelBokehBlur", 0.0f, 0.0f, 256},
        {"MP_calcPixelU2HDLumSharpen", 0.0f, 0.0f, 100},
        {"MP_calcPixelGaussAura", 1.0f, 1.0f, 0},
        {"MP_calcPixelGradationLagrange", 1.0f, 1.0f, 500},
        {"MP_calcPixelNoSuchKernel", 1.0f, 1.0f, 500},
        // Slider values far outside 0..1 saturate instead of overflowing.
        {"MP_calcPixelLocalContrast", 1e30f, 1.0f, std::numeric_limits<int32_t>::max()},
        {"MP_calcPixelLocalContrast", -1e30f, 1.0f, std::numeric_limits<int32_t>::min()},
        {"MP_calcPixelLocalContrast", std::nanf(""), 1.0f, 0},
    };
    for (const Case& c : cases) {
        p.p[0][0] = c.size;
        p.previewscalingfactor = c.scale;
        EXPECT_EQ(MP_getKernelRadius(c.name, &p), c.radius) << c.name << " " << c.size;
    }
    // Fixed radii need no record; parameter-dependent ones answer the widest reach.
    EXPECT_EQ(MP_getKernelRadius("MP_calcPixelDeNoiseHD", nullptr), 80);
    EXPECT_EQ(MP_getKernelRadius("MP_calcPixelLocalContrast", nullptr), 500);
}

TEST(KernelTable, KernelActive)
{
    struct Case {
        const char* what;
        const char* name;
        std::vector<std::pair<std::pair<int, int>, float>> values;  // (row, column) = value
        int32_t active;
    };
    const float neutralTemperature = std::bit_cast<float>(0x3EB52C12u);
    const std::vector<Case> cases = {
        {"soft contrast inside the tolerance", "MP_calcPixelSoftContrast", {{{1, 0}, 0.5005f}}, 0},
        {"soft contrast outside", "MP_calcPixelSoftContrast", {{{1, 0}, 0.502f}}, 1},
        {"soft contrast with a layer method", "MP_calcPixelSoftContrast",
         {{{1, 0}, 0.5f}, {{3, 0}, 1.0f}}, 1},
        {"colour mix bound is 0", "MP_calcPixelColorMix", {{{0, 0}, 0.0005f}}, 1},
        {"colour mix at 0", "MP_calcPixelColorMix", {}, 0},
        {"sharpen at 0.001", "MP_calcPixelSharpen", {{{0, 0}, 0.001f}}, 0},
        {"sharpen above", "MP_calcPixelSharpen", {{{0, 0}, 0.0011f}}, 1},
        {"sharpen with layer", "MP_calcPixelSharpen", {{{2, 0}, 2.0f}}, 1},
        {"no entry, all zero", "MP_calcPixelEnhance", {}, 1},
        {"white balance equal knots", "MP_calcPixelWhitebalance",
         {{{0, 2}, 0.5f}, {{0, 3}, 0.5f}, {{0, 4}, 0.5f}}, 0},
        {"white balance one knot off", "MP_calcPixelWhitebalance",
         {{{0, 2}, 0.5f}, {{0, 3}, 0.5f}, {{0, 4}, 0.502f}}, 1},
        {"temperature neutral", "MP_calcPixelColorTemperature", {{{0, 0}, neutralTemperature}}, 0},
        {"temperature moved", "MP_calcPixelColorTemperature", {{{0, 0}, 0.36f}}, 1},
        {"gradation on the diagonal", "MP_calcPixelGradationLagrange",
         {{{0, 0}, 0.1f}, {{0, 1}, 0.1f}, {{0, 10}, 0.9f}, {{0, 11}, 0.9f}}, 0},
        {"gradation bent", "MP_calcPixelLogGradationLagrange", {{{0, 11}, 0.9f}}, 1},
        {"local contrast neutral", "MP_calcPixelLocalContrast", {{{1, 0}, 0.25f}}, 0},
        {"rgb soft contrast neutral", "MP_calcPixelSoftRGBContrast", {}, 0},
        {"light shadow neutral", "MP_calcPixelLightShadow",
         {{{0, 0}, 1.0f}, {{2, 0}, 0.5f}, {{3, 0}, 0.499f}}, 0},
        {"light shadow moved", "MP_calcPixelLightShadow",
         {{{0, 0}, 1.0f}, {{2, 0}, 0.5f}, {{3, 0}, 0.4985f}}, 1},
        {"HSL ignores row 3", "MP_calcPixelHSL",
         {{{0, 0}, 0.5f}, {{1, 0}, 0.5f}, {{2, 0}, 0.5f}, {{3, 0}, 0.9f}}, 0},
        {"BW correction narrow band", "MP_calcPixelBWcorrection",
         {{{0, 0}, 0.5f}, {{1, 0}, 0.5f}, {{2, 0}, 0.5f}, {{3, 0}, 0.5f}, {{4, 0}, 0.5f},
          {{5, 0}, 0.5f}, {{6, 0}, 0.5f}, {{7, 0}, 0.5003f}}, 1},
        {"manual bw point neutral", "MP_calcPixelmanualbwpoint", {{{1, 0}, 0.999f}}, 0},
        {"prefix of neutral entries", "MP_calcPixelDeNoise", {}, 0},
    };
    for (const Case& c : cases) {
        Params p = zeroParams();
        for (const auto& [rc, v] : c.values) p.p[rc.first][rc.second] = v;
        EXPECT_EQ(MP_isKernelActive(c.name, &p), c.active) << c.what;
    }
    // Without a record every kernel counts as active.
    EXPECT_EQ(MP_isKernelActive("MP_calcPixelSharpen", nullptr), 1);
}

}  // namespace kerneltable_test
