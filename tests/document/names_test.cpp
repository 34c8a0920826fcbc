#include <gtest/gtest.h>

#include <QStringList>

#include "document/exposureseries.h"
#include "gui/foundation/hdrmainwindowbase.h"
#include "tests/document/doc_test_util.h"

namespace names_test {

namespace {

CExposure* Named(const QString& name, bool synthetic = false)
{
    auto* e = new CExposure();
    doctest::SetUpExposure(*e, 16, 16, 8, 8);
    e->m_strFileName = name;
    e->m_bSynthetic = synthetic;
    return e;
}

}  // namespace

TEST(SeriesNames, CameraNamesFromTheMaster)
{
    struct Case
    {
        const char* make;
        const char* model;
        int iso;
        bool master;
        const char* name;         // with ISO
        const char* plain;        // without ISO
        const char* profile;      // sanitised profile name
    };
    const Case cases[] = {
        {"NIKON CORPORATION", "NIKON D800", 200, true, "Nikon D800 - ISO 200", "Nikon D800", "Nikon D800 - ISO 200"},
        {"Panasonic Corporation", "DMC-GH4", -1, true, "Panasonic DMC-GH4", "Panasonic DMC-GH4", "Panasonic DMC-GH4"},
        {"", "", 100, true, "", "", "Unknown"},
        {"Canon", "Canon EOS 5D Mark III", 0, true, "Canon EOS 5D Mark III", "Canon EOS 5D Mark III",
         "Canon EOS 5D Mark III"},
        {"Sony Ericsson Mobile", "K800i", 0, true, "Sony Ericsson K800i", "Sony Ericsson K800i", "Sony Ericsson K800i"},
        {"  OLYMPUS IMAGING CORP.  ", "E-M5/II (a+b)", 400, true, "Olympus E-M5/II (a+b) - ISO 400",
         "Olympus E-M5/II (a+b)", "Olympus E-M5_II (a+b) - ISO 400"},
        {"Acme Optical Instruments Ltd", "ModelWithAVeryLongNameBeyondLimit", 0, true,
         "Acme Optical Instrum ModelWithAVeryLongNameBey", "Acme Optical Instrum ModelWithAVeryLongNameBey",
         "Acme Optical Instrum ModelWithAVeryLongNameBey"},
        {"NIKON CORPORATION", "NIKON D800", 200, false, "", "", "Unknown"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CExposureSeries series(true);
        CExposure* e = Named("x.nef");
        e->m_strMake = c.make;
        e->m_strModel = c.model;
        e->m_iISO = c.iso;
        e->m_bMaster = c.master;
        ASSERT_TRUE(series.AddBatchExposure(e));
        EXPECT_EQ(series.NormalizeCameraMake(true), c.name);
        EXPECT_EQ(series.NormalizeCameraMake(false), c.plain);
        EXPECT_EQ(series.GetCameraProfileName(true), c.profile);
    }
}

TEST(SeriesNames, ProposedResultNames)
{
    struct Case
    {
        QStringList files;
        bool suffix;
        bool lightroom;
        const char* name;
    };
    const Case cases[] = {
        {{"IMG_0001.jpg", "IMG_0002.jpg", "IMG_0003.jpg"}, false, false, "IMG_0001_2_3"},
        {{"IMG_0003.jpg", "IMG_0001.jpg", "IMG_0002.jpg"}, true, false, "IMG_0001_2_3"},
        {{"photo.tif"}, true, false, "photo_BRIVEX"},
        {{"photo.tif"}, false, false, "photo"},
        {{"a.jpg", "B.jpg"}, false, false, "a_B"},
        {{"a.jpg", "B.jpg"}, false, true, "B_a"},
        {{"archive.v2.tar"}, false, false, "archive.v2"},
        {{"noext"}, false, false, "noext"},
        // Too long joined: first, second and last.
        {{"AlphaFrame1.jpg", "BravoFrame2.jpg", "CharlieFrame3.jpg"}, false, false,
         "AlphaFrame1_BravoFrame2___CharlieFrame3"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        HDRMainWindowBase* window = nullptr;
        if (c.lightroom) {
            window = new HDRMainWindowBase;
            window->m_strPluginHostName = "Lightroom";
        }
        CExposureSeries series(true);
        for (const QString& f : c.files) series.m_vecExposures.append(Named(f));
        EXPECT_EQ(series.GetProposedResultName(30, c.suffix), c.name);
        delete window;
    }
}

TEST(SeriesNames, SyntheticExposuresGiveNoName)
{
    CExposureSeries series(true);
    EXPECT_EQ(series.GetProposedResultName(30, true), "");
    series.m_vecExposures.append(Named("computed.jpg", true));
    EXPECT_EQ(series.GetProposedResultName(30, true), "");
    series.m_vecExposures.append(Named("real.jpg"));
    EXPECT_EQ(series.GetProposedResultName(30, true), "real_BRIVEX");
}

}  // namespace names_test
