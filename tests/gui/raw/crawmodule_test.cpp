// The RAW module window's default record, built from the value tables.
#include <gtest/gtest.h>

#include <cstring>

#include "gui/raw/crawmodule.h"
#include "gui/raw/module/rawmoduledesccontainer.h"

namespace crawmodule_test {

namespace {

using R = SRawModuleData;

TEST(RawModuleDefaults, DefaultRecordComesFromTheTables)
{
    testing::internal::CaptureStdout();
    CRawModule module(nullptr);
    const std::string log = testing::internal::GetCapturedStdout();
    EXPECT_NE(log.find("CRawModule::SetUpDefaultData()\n"), std::string::npos) << log;

    const R& d = module.m_sDefaultData;
    const struct
    {
        int id;
        float value;
    } floats[] = {
        {R::eWHITEBALANCE_TEMPERATURE, 4700.0f / 13500.0f},
        {R::eDENOISE_QUALITY, 2.0f / 9.0f},
        {R::eWHITEBALANCE_RED, 1.0f},
        {R::eWHITEBALANCE_GREEN, 1.0f},
        {R::eWHITEBALANCE_BLUE, 1.0f},
        {R::eEXPOSE_WHITEPOINT, 1.0f},
        {R::eDETAIL_CLARITY, 0.25f},
        {R::eDETAIL_CLARITY_SHADOWS, 0.5f},
        {R::eCOLOR_DYNAMIC, 0.5f},
        {R::eDISTORTION_LENS, 0.5f},
        {R::eDISTORTION_ROTATE, 0.5f},
        {R::eDISTORTION_ZOOM, 0.5f},
        {R::eDENOISE_NOISE, 0.0f},
        {R::eEXPOSE_BLACKPOINT, 0.0f},
        {R::eCOLOR_INTENSITY, 0.5f},
    };
    for (const auto& f : floats) EXPECT_FLOAT_EQ(*d.GetFloatValuePtr(unsigned(f.id)), f.value) << f.id;
    for (unsigned id = 80; id <= 100; ++id) EXPECT_EQ(*d.GetFloatValuePtr(id), 0.0f) << id;
    EXPECT_TRUE(d.GetBool(R::eDISTORTION_AUTOFIT));
    EXPECT_FALSE(d.GetBool(R::ePANORAMA_MODE));
    EXPECT_EQ(d.m_uValues[0], 0u);
    EXPECT_EQ(d.m_uValues[1], 0u);
    float reserved;
    std::memcpy(&reserved, d.m_uValues + 2, sizeof reserved);
    EXPECT_EQ(reserved, 0.05f);
    EXPECT_TRUE(d.strName.isEmpty());
    EXPECT_EQ(d.iVersionMajor, 1);
    EXPECT_EQ(d.iVersionMinor, 0);

    // Every value with a control sits at its control's default mark.
    const CRawModuleValueContainer& tables = *module.m_pValueContainer;
    for (int i = 0; i < tables.m_sliderDescs.Count(); ++i) {
        const SRawModuleSliderDesc& s = tables.m_sliderDescs.At(i);
        EXPECT_EQ(s.ToControl(*d.GetFloatValuePtr(unsigned(s.eValue))), s.iDefault) << s.iItemId;
    }
    for (int i = 0; i < tables.m_spinBoxDescs.Count(); ++i) {
        const SRawModuleSpinBoxDesc& s = tables.m_spinBoxDescs.At(i);
        EXPECT_EQ(s.ToControl(*d.GetFloatValuePtr(unsigned(s.eValue))), s.iDefault) << s.iItemId;
    }
    EXPECT_EQ(module.m_pValueContainer->parent(), &module);
}

TEST(RawModuleDefaults, ClearReturnsTheCurrentRecordToTheDefaults)
{
    CRawModule module(nullptr);
    *module.m_sCurrentData.GetFloatValuePtr(R::eEXPOSE_EV) = 0.9f;
    module.m_sCurrentData.strName = "Profile";
    EXPECT_FALSE(R::HasEqualValues(module.m_sCurrentData, module.m_sDefaultData));
    module.Clear();
    EXPECT_TRUE(R::HasEqualValues(module.m_sCurrentData, module.m_sDefaultData));
    EXPECT_TRUE(module.m_sCurrentData.strName.isEmpty());
}

}  // namespace

}  // namespace crawmodule_test
