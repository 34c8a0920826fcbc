#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "document/exposureseries.h"
#include "document/rawadjust.h"
#include "engine/dispatch/mp_startup.h"
#include "engine/mp_values.h"
#include "tests/document/doc_test_util.h"

namespace master_test {

namespace {

CExposure* WithLuminance(float luminance, const char* name)
{
    auto* e = new CExposure();
    doctest::SetUpExposure(*e, 40, 30, 20, 15);
    e->m_fAvgLuminance = luminance;
    e->m_strFileName = name;
    return e;
}

// A series in the given order (not sorted).
void Fill(CExposureSeries& series, const std::vector<float>& luminances)
{
    int i = 0;
    for (float l : luminances) series.m_vecExposures.append(WithLuminance(l, std::to_string(i++).c_str()));
    series.m_iWidth = 40;
    series.m_iHeight = 30;
    series.m_iPreviewWidth = 20;
    series.m_iPreviewHeight = 15;
}

int MasterCount(const CExposureSeries& s)
{
    int n = 0;
    for (const CExposure* e : s.m_vecExposures) n += e->m_bMaster ? 1 : 0;
    return n;
}

class SeriesMaster : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { MP_UI_Init("", 4, 1920, 1080); }
};

}  // namespace

TEST_F(SeriesMaster, ClosestToTheBaseOfTheUsableExposures)
{
    // Equal distances: a and c lie as far below as above the base.
    const float a = 0.25f, b = 0.75f;
    const float base = 0.7f * a + 0.3f * b;
    float c = base + std::fabs(a - base);
    while (std::fabs(c - base) > std::fabs(a - base)) c = std::nextafter(c, 0.0f);
    while (std::fabs(c - base) < std::fabs(a - base)) c = std::nextafter(c, 1.0f);
    ASSERT_EQ(std::fabs(c - base), std::fabs(a - base));
    struct Case
    {
        std::vector<float> luminances;
        float master;
    };
    const Case cases[] = {
        {{0.95f, 0.3f, 0.05f, 0.6f}, 0.3f},  // base 0.39 of 0.3 and 0.6
        {{0.97f, 0.02f}, 0.02f},             // none usable: base 0.25
        {{0.99f}, 0.99f},                    // one is always the master
        {{b, c, a}, a},                      // a tie goes to the darker
    };
    for (const Case& k : cases) {
        CExposureSeries series(true);
        Fill(series, k.luminances);
        series.UpdateMaster();
        ASSERT_NE(series.m_pMaster, nullptr);
        EXPECT_EQ(series.m_pMaster->m_fAvgLuminance, k.master) << k.luminances.size();
        EXPECT_EQ(MasterCount(series), 1);
        // The series keeps its order.
        for (size_t i = 0; i < k.luminances.size(); ++i)
            EXPECT_EQ(series.m_vecExposures[qsizetype(i)]->m_fAvgLuminance, k.luminances[i]);
    }
}

TEST_F(SeriesMaster, SyntheticExposuresNeverBecomeMasterAndFollowANewOne)
{
    {
        CExposureSeries series(true);
        Fill(series, {0.4f, 0.5f});
        for (CExposure* e : series.m_vecExposures) e->m_bSynthetic = true;
        CExposure* before = series.m_vecExposures[0];
        series.m_pMaster = before;
        before->m_bMaster = true;
        series.UpdateMaster();
        EXPECT_EQ(series.m_pMaster, before);
        EXPECT_TRUE(before->m_bMaster);
    }
    CExposureSeries series(true);
    Fill(series, {0.3f, 0.5f, 0.45f});
    CExposure* synthetic = series.m_vecExposures[2];
    synthetic->m_bSynthetic = true;
    synthetic->m_fExposureValue = 0.7f;
    series.m_pMaster = series.m_vecExposures[1];
    series.m_vecExposures[1]->m_bMaster = true;
    doctest::KernelRecorder rec;
    series.UpdateMaster();
    EXPECT_EQ(series.m_pMaster, series.m_vecExposures[0]);
    EXPECT_FALSE(series.m_vecExposures[1]->m_bMaster);
    EXPECT_FALSE(synthetic->m_bMaster);
    ASSERT_EQ(rec.calls.size(), 1u);
    EXPECT_EQ(rec.calls[0].source, series.m_vecExposures[0]->m_pBuffer);
    EXPECT_EQ(rec.calls[0].destination, synthetic->m_pBuffer);
    // The same master again: nothing is recomputed.
    series.UpdateMaster();
    EXPECT_EQ(rec.calls.size(), 1u);
}

TEST_F(SeriesMaster, RawDevelopmentSkipsSyntheticDarkAndFlatFrames)
{
    SRawModuleData values;
    for (int id = 0; id < SRawModuleData::eVALUE_FLOAT_COUNT; ++id) values.SetFloat(id, 0.5f);
    values.SetFloat(SRawModuleData::eEXPOSE_WHITEPOINT, 1.0f);
    for (int id : {SRawModuleData::eDENOISE_NOISE, SRawModuleData::eDENOISE_COLOR, SRawModuleData::eDENOISE_COLORCLOUDS,
                   SRawModuleData::eDENOISE_BANDING, SRawModuleData::eDENOISE_SMOOTH, SRawModuleData::eDENOISE_HOTPIXEL,
                   SRawModuleData::eDENOISE_SHARPEN, SRawModuleData::eCOLOR_ABERRATION,
                   SRawModuleData::eEXPOSE_BRILLIANCE, SRawModuleData::eEXPOSE_BALANCE_SHADOWS,
                   SRawModuleData::eEXPOSE_BALANCE_LIGHTS, SRawModuleData::eEXPOSE_BLACKPOINT,
                   SRawModuleData::eCOLOR_GAMMA_RED, SRawModuleData::eCOLOR_GAMMA_GREEN,
                   SRawModuleData::eCOLOR_GAMMA_BLUE, SRawModuleData::eCOLOR_PASTELL, SRawModuleData::eCOLOR_BLEACHBYPASS})
        values.SetFloat(id, 0.0f);
    for (int id = SRawModuleData::eCOLORFILTER_RED; id <= SRawModuleData::eCOLORFILTER_PURPLE; ++id)
        values.SetFloat(id, 0.0f);
    values.SetFloat(SRawModuleData::eDETAIL_CLARITY, 0.25f);
    values.SetFloat(SRawModuleData::eDETAIL_MICRODETAIL, 0.25f);
    values.SetFloat(SRawModuleData::eWHITEBALANCE_TEMPERATURE, 0.34814814f);
    values.SetFloat(SRawModuleData::eCOLOR_INTENSITY, 0.7f);

    struct Case
    {
        const char* what;
        std::vector<int> kinds;  // 0 real, 1 synthetic, 2 dark, 3 flat
        int developed;
    };
    const Case cases[] = {{"real and synthetic", {0, 1}, 1}, {"dark and flat", {0, 2, 3, 0}, 2}};
    for (const Case& c : cases) {
        CExposureSeries series(true);
        std::vector<float> l(c.kinds.size(), 0.4f);
        Fill(series, l);
        for (size_t i = 0; i < c.kinds.size(); ++i) {
            CExposure* e = series.m_vecExposures[qsizetype(i)];
            e->m_bSynthetic = c.kinds[i] == 1;
            e->m_bDark = c.kinds[i] == 2;
            e->m_bFlat = c.kinds[i] == 3;
        }
        series.m_pMaster = series.m_vecExposures[0];
        series.m_pMaster->m_bMaster = true;
        MP_UI_SetLogOutput(1);
        doctest::KernelRecorder rec;
        doctest::ProgressCapture capture({ePS_RAW_DEVELOPMENT});
        testing::internal::CaptureStdout();
        series.ApplyRAWAdjust(values.m_uValues);
        const std::string log = testing::internal::GetCapturedStdout();
        EXPECT_EQ(MP_UI_GetLogOutput(), 1) << c.what;
        std::vector<const uint16_t*> developed;
        for (const doctest::KernelCall& k : rec.calls)
            if (k.name == "MP_calcPixelColorIntensity") developed.push_back(k.destination);
        ASSERT_EQ(int(developed.size()), c.developed) << c.what;
        for (size_t i = 0, d = 0; i < c.kinds.size(); ++i) {
            if (c.kinds[i] == 0) {
                EXPECT_EQ(developed[d++], series.m_vecExposures[qsizetype(i)]->m_pBuffer) << c.what;
            }
        }
        EXPECT_EQ(rec.calls[0].progressStep, int(ePS_RAW_DEVELOPMENT));
        const std::string last = "RAW-Adjust " + std::to_string(c.developed) + "/" + std::to_string(c.developed) + ": ";
        EXPECT_NE(log.find(last), std::string::npos) << log;
        if (c.kinds[1] == 1) {
            // The synthetic exposure is made anew from the developed master.
            EXPECT_EQ(rec.calls.back().name, "MP_calcPixelReExposePicture");
            EXPECT_EQ(rec.calls.back().destination, series.m_vecExposures[1]->m_pBuffer);
        }
    }
}

}  // namespace master_test
