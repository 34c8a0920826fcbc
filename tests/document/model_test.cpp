// The exposure model: defaults, allocation of buffers and maps, the shared
// display buffer, and the small document utilities.
#include <gtest/gtest.h>

#include <QStringList>

#include <algorithm>
#include <cstring>

#include "document/docservices.h"
#include "gui/foundation/runtimestate.h"
#include "document/exposure.h"
#include "gui/foundation/hdrmainwindowbase.h"
#include "tests/document/doc_test_util.h"

namespace model_test {

namespace {

TEST(ExposureModel, NewExposureDefaults)
{
    CExposure e;
    EXPECT_EQ(e.m_iWidth, -1);
    EXPECT_EQ(e.m_iHeight, -1);
    EXPECT_EQ(e.m_iPreviewWidth, -1);
    EXPECT_EQ(e.m_iPreviewHeight, -1);
    EXPECT_EQ(e.m_pBuffer, nullptr);
    EXPECT_EQ(e.m_pPreviewBuffer, nullptr);
    EXPECT_FLOAT_EQ(e.m_fGlobalWeight, 0.5f);
    EXPECT_FLOAT_EQ(e.m_fExposureValue, 0.5f);
    EXPECT_TRUE(e.m_bActive);
    EXPECT_FALSE(e.m_bMaster || e.m_bDark || e.m_bFlat || e.m_bSynthetic || e.m_bExifLoaded ||
                 e.m_bMWMapsCleared || e.m_bReExposedInPreviewMode);
    EXPECT_EQ(e.m_iCaptureTime, -1);
    EXPECT_EQ(e.m_iISO, -1);
    EXPECT_EQ(e.m_iXResolution, 0);
    EXPECT_EQ(e.m_iYResolution, 0);
    EXPECT_FLOAT_EQ(e.m_fExposureTime, 0.0f);
}

TEST(ExposureModel, CorrectionMapsAreZeroedOnlyByTheFirstAllocation)
{
    CExposure e;
    doctest::SetUpExposure(e, 40, 30, 20, 15);
    ASSERT_NE(e.m_pMWMap, nullptr);
    ASSERT_NE(e.m_pMWMapPreview, nullptr);
    EXPECT_TRUE(std::all_of(e.m_pMWMap, e.m_pMWMap + 40 * 30, [](int16_t v) { return v == 0; }));
    EXPECT_TRUE(std::all_of(e.m_pMWMapPreview, e.m_pMWMapPreview + 20 * 15, [](int16_t v) { return v == 0; }));

    // The user's painting survives a second allocation (re-processing).
    e.m_pMWMap[7] = 1234;
    e.m_pMWMapPreview[3] = -77;
    int16_t* painted = e.m_pMWMap;
    ASSERT_TRUE(e.AllocateBuffers());
    EXPECT_EQ(e.m_pMWMap, painted);
    EXPECT_EQ(e.m_pMWMap[7], 1234);
    EXPECT_EQ(e.m_pMWMapPreview[3], -77);
    EXPECT_NE(e.m_pWeightMap, nullptr);
    EXPECT_NE(e.m_pWeightMapPreview, nullptr);
}

TEST(ExposureModel, BatchExposureKeepsOnlyTheMapsOfTheSizeMode)
{
    CRuntimeState::instance()->m_bPreviewMode = true;
    CExposureBatch b;
    b.m_iWidth = 64;
    b.m_iHeight = 48;
    b.m_iPreviewWidth = 32;
    b.m_iPreviewHeight = 24;
    ASSERT_TRUE(b.AllocateBuffers());
    EXPECT_EQ(b.m_pWeightMap, nullptr);
    EXPECT_EQ(b.m_pMWMap, nullptr);
    ASSERT_NE(b.m_pMWMapPreview, nullptr);
    b.m_pMWMapPreview[5] = 9;
    b.ClearMaps();
    EXPECT_EQ(b.m_pMWMapPreview[5], 0);  // zeroed on every call

    b.FreeFullBufferInPreviewMode();
    EXPECT_EQ(b.m_pBuffer, nullptr);
    EXPECT_NE(b.m_pPreviewBuffer, nullptr);
    CRuntimeState::instance()->m_bPreviewMode = false;

    CExposure full;
    doctest::SetUpExposure(full, 8, 8, 4, 4);
    full.FreeFullBufferInPreviewMode();
    EXPECT_NE(full.m_pBuffer, nullptr);
}

TEST(ExposureModel, DisplayBufferLivesWithTheExposuresAndGrows)
{
    ASSERT_EQ(IExposure::s_iInstanceCount, 0);
    {
        CExposure small;
        doctest::SetUpExposure(small, 10, 10, 5, 5);
        EXPECT_EQ(IExposure::s_iInstanceCount, 1);
        ASSERT_NE(IExposure::s_pDisplayBuffer, nullptr);
        EXPECT_GE(IExposure::s_iDisplayBufferBytes, 10 * 10 * 4);
        CExposure large;
        doctest::SetUpExposure(large, 300, 200, 30, 20);
        EXPECT_GE(IExposure::s_iDisplayBufferBytes, 300 * 200 * 4);
    }
    EXPECT_EQ(IExposure::s_iInstanceCount, 0);
    EXPECT_EQ(IExposure::s_pDisplayBuffer, nullptr);
}

TEST(DocumentUtilities, ExtractFileNameTakesTheShorterLastSection)
{
    struct Case
    {
        const char* path;
        const char* name;
    };
    const Case cases[] = {
        {"C:\\Bilder\\Urlaub\\a.jpg", "a.jpg"}, {"/home/u/b.png", "b.png"},
        {"C:\\x/y\\z.tif", "z.tif"},           {"C:/x\\y/zz.tif", "zz.tif"},
        {"bare.jpg", "bare.jpg"},              {"/tmp/Grüße mit Blank.jpg", "Grüße mit Blank.jpg"},
    };
    for (const Case& c : cases) EXPECT_EQ(ExtractFileName(QString::fromUtf8(c.path)), QString::fromUtf8(c.name)) << c.path;
}

TEST(DocumentUtilities, FitThumbnailSize)
{
    struct Case
    {
        int w, h, ow, oh;
    };
    const Case cases[] = {{160, 120, 160, 120}, {100, 1000, 100, 1000}, {1600, 1200, 160, 120}, {4000, 3000, 160, 120}};
    for (const Case& c : cases) {
        int w = 0, h = 0;
        FitThumbnailSize(nullptr, c.w, c.h, &w, &h);
        EXPECT_EQ(w, c.ow) << c.w << "x" << c.h;
        EXPECT_EQ(h, c.oh) << c.w << "x" << c.h;
    }
    int onlyHeight = 0;
    FitThumbnailSize(nullptr, 1600, 1200, nullptr, &onlyHeight);
    EXPECT_EQ(onlyHeight, 120);
}

TEST(DocumentUtilities, NamesSortCaseInsensitiveLastFirst)
{
    QStringList names{"b.jpg", "A.jpg", "c.jpg", "B2.jpg"};
    std::sort(names.begin(), names.end(), CompareNamesNoCaseDescending);
    EXPECT_EQ(names, (QStringList{"c.jpg", "B2.jpg", "b.jpg", "A.jpg"}));
}

TEST(DocumentUtilities, FilterPluginModeIsAnExactComparison)
{
    HDRMainWindowBase main;
    EXPECT_FALSE(main.IsFilterPluginMode());
    EXPECT_TRUE(main.GetPluginHostName().isEmpty());
    for (const char* text : {"filter", "FILTER ", "Filter", ""}) {
        main.m_strPluginMode = text;
        EXPECT_FALSE(main.IsFilterPluginMode()) << text;
    }
    main.m_strPluginMode = "FILTER";
    main.m_strPluginHostName = "Photoshop";
    EXPECT_TRUE(main.IsFilterPluginMode());
    EXPECT_EQ(main.GetPluginHostName(), "Photoshop");
}

}  // namespace

}  // namespace model_test
