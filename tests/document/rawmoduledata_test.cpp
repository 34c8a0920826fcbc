// The RAW value record: word layout of the block the RAW chain reads, names,
// reset, copies, value comparison and the content report of the id lists.
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <cstring>
#include <functional>
#include <limits>
#include <string>

#include "document/rawadjust.h"
#include "engine/mp_values.h"

namespace rawmoduledata_test {

namespace {

using R = SRawModuleData;

// Byte offset of a value pointer inside the record.
long Offset(const R& d, const void* p) { return static_cast<const char*>(p) - reinterpret_cast<const char*>(&d); }

float Word(const R& d, int w)
{
    float f;
    std::memcpy(&f, d.m_uValues + w, sizeof f);
    return f;
}

// Runs of consecutive float ids in the block, with the names at both ends.
struct FloatRun
{
    unsigned first, last;
    int word;
    const char* firstName;
    const char* lastName;
};

const FloatRun kFloatRuns[] = {
    {0, 3, 3, "eWHITEBALANCE_TEMPERATURE", "eWHITEBALANCE_BLUE"},
    {4, 11, 7, "eDENOISE_QUALITY", "eDENOISE_SHARPEN"},
    {12, 22, 15, "eCOLORBALANCE_CR", "eCOLORBALANCE_BLACK_YB"},
    {23, 35, 26, "eEXPOSE_EV", "eEXPOSE_WHITEPOINT"},
    {36, 44, 39, "eDETAIL_CLARITY", "eDETAIL_SOFTDETAIL"},
    {45, 58, 48, "eCOLOR_CA_GREEN", "eCOLOR_HUE"},
    {59, 66, 62, "ePALETTE_RED", "ePALETTE_MAGENTA"},
    {93, 100, 70, "eCOLORFILTER_RED", "eCOLORFILTER_PURPLE"},
    {67, 79, 78, "eDISTORTION_VIGNETTE", "eDISTORTION_SCROLLV"},
    {80, 83, 92, "eFX_FOG", "eFX_POLFILTER"},
    {86, 88, 96, "eFX_SEPIA", "eFX_FRACTALGRAIN"},
    {84, 85, 99, "eFX_GAUSS_BLUR", "eFX_AURA"},
    {89, 92, 101, "eFX_ND_TOP", "eFX_ND_RIGHT"},
};

TEST(RawModuleData, EveryValueSitsAtItsWord)
{
    R d;
    bool seen[R::eVALUE_WORDS] = {};
    unsigned floats = 0;
    for (const FloatRun& run : kFloatRuns) {
        SCOPED_TRACE(run.firstName);
        EXPECT_EQ(R::GetFloatValueName(run.first), run.firstName);
        EXPECT_EQ(R::GetFloatValueName(run.last), run.lastName);
        for (unsigned id = run.first; id <= run.last; ++id) {
            const int word = run.word + int(id - run.first);
            ASSERT_NE(d.GetFloatValuePtr(id), nullptr) << id;
            EXPECT_EQ(Offset(d, d.GetFloatValuePtr(id)), 4 * word) << id;
            EXPECT_FALSE(seen[word]) << word;
            seen[word] = true;
            // What a control writes is what the RAW chain reads.
            *d.GetFloatValuePtr(id) = 0.001f * float(id + 1);
            EXPECT_EQ(R::GetFloat(d.m_uValues, int(id)), 0.001f * float(id + 1)) << id;
            ++floats;
        }
    }
    EXPECT_EQ(floats, 101u);
    EXPECT_EQ(Offset(d, d.GetBoolValuePtr(R::eDISTORTION_AUTOFIT)), 4 * 91);
    EXPECT_EQ(Offset(d, d.GetBoolValuePtr(R::ePANORAMA_MODE)), 4 * 105);
    for (int w : {0, 1, 2, 91, 105}) EXPECT_FALSE(seen[w]) << w;
    EXPECT_EQ(sizeof(d.m_uValues), 424u);

    // The neighbours named in the layout: ids 66 | 93 and 88 | 84.
    EXPECT_EQ(Offset(d, d.GetFloatValuePtr(66)), 4 * 69);
    EXPECT_EQ(Offset(d, d.GetFloatValuePtr(93)), 4 * 70);
    EXPECT_EQ(Offset(d, d.GetFloatValuePtr(88)), 4 * 98);
    EXPECT_EQ(Offset(d, d.GetFloatValuePtr(84)), 4 * 99);
}

TEST(RawModuleData, SwitchesReadNonZeroAsTrue)
{
    R d;
    *d.GetBoolValuePtr(R::ePANORAMA_MODE) = 1;
    EXPECT_TRUE(d.GetBool(R::ePANORAMA_MODE));
    EXPECT_FALSE(d.GetBool(R::eDISTORTION_AUTOFIT));
    d.SetBool(R::eDISTORTION_AUTOFIT, true);
    EXPECT_EQ(*d.GetBoolValuePtr(R::eDISTORTION_AUTOFIT), 1);
    *d.GetBoolValuePtr(R::eDISTORTION_AUTOFIT) = 7;
    EXPECT_TRUE(R::GetBool(d.m_uValues, R::eDISTORTION_AUTOFIT));
}

TEST(RawModuleData, IdsOutOfRangeHaveNoValueAndNoName)
{
    R d;
    const R& c = d;
    for (unsigned id : {101u, 102u, unsigned(INT_MAX), UINT_MAX}) {
        EXPECT_EQ(d.GetFloatValuePtr(id), nullptr) << id;
        EXPECT_EQ(c.GetFloatValuePtr(id), nullptr) << id;
        EXPECT_EQ(R::GetFloatValueName(id), "___UNKNOWN___") << id;
    }
    const struct
    {
        unsigned id;
        const char* name;
        bool valid;
    } bools[] = {{0, "eDISTORTION_AUTOFIT", true}, {1, "ePANORAMA_MODE", true}, {2, "___UNKNOWN___", false},
                 {UINT_MAX, "___UNKNOWN___", false}};
    for (const auto& b : bools) {
        EXPECT_EQ(R::GetBoolValueName(b.id), b.name) << b.id;
        EXPECT_EQ(d.GetBoolValuePtr(b.id) != nullptr, b.valid) << b.id;
    }
}

// A record with every field away from its reset state.
R Dirty()
{
    R d;
    for (int w = 0; w < R::eVALUE_WORDS; ++w) {
        const float f = 0.5f + 0.001f * float(w);
        std::memcpy(d.m_uValues + w, &f, sizeof f);
    }
    d.strName = "Camera A";
    d.strHash = "0123456789abcdef0123456789abcdef";
    d.iType = 1;
    d.iVersionMajor = 3;
    d.iVersionMinor = 4;
    return d;
}

void ExpectReset(const R& d)
{
    EXPECT_EQ(d.m_uValues[0], 0u);
    EXPECT_EQ(d.m_uValues[1], 0u);
    EXPECT_EQ(Word(d, 2), 0.05f);
    for (unsigned id = 0; id < 101; ++id) EXPECT_EQ(*d.GetFloatValuePtr(id), 0.0f) << id;
    EXPECT_EQ(*d.GetBoolValuePtr(0), 0);
    EXPECT_EQ(*d.GetBoolValuePtr(1), 0);
    EXPECT_TRUE(d.strName.isEmpty());
    EXPECT_TRUE(d.strHash.isEmpty());
    EXPECT_EQ(d.iType, 0);
    EXPECT_EQ(d.iVersionMajor, 1);
    EXPECT_EQ(d.iVersionMinor, 0);
}

TEST(RawModuleData, ConstructionAndResetGiveTheEmptyRecord)
{
    ExpectReset(R());
    R d = Dirty();
    d.Reset();
    ExpectReset(d);
}

TEST(RawModuleData, CopiesTakeTheWholeRecord)
{
    const R source = Dirty();
    R copied(source);
    R assigned;
    assigned = source;
    for (const R* d : {&copied, &assigned}) {
        EXPECT_EQ(std::memcmp(d->m_uValues, source.m_uValues, sizeof source.m_uValues), 0);
        EXPECT_EQ(d->strName, source.strName);
        EXPECT_EQ(d->strHash, source.strHash);
        EXPECT_EQ(d->iType, 1);
        EXPECT_EQ(d->iVersionMajor, 3);
        EXPECT_EQ(d->iVersionMinor, 4);
    }
    // Copies are independent.
    *copied.GetFloatValuePtr(R::eEXPOSE_EV) = 0.9f;
    EXPECT_NE(*source.GetFloatValuePtr(R::eEXPOSE_EV), 0.9f);
    R& self = assigned;
    assigned = self;
    EXPECT_EQ(assigned.strName, "Camera A");
    EXPECT_EQ(std::memcmp(assigned.m_uValues, source.m_uValues, sizeof source.m_uValues), 0);
}

TEST(RawModuleData, HasEqualValuesComparesClampedValuesAndSwitches)
{
    const float nan = std::numeric_limits<float>::quiet_NaN();
    auto setF = [](unsigned id, float f) { return [id, f](R& d) { *d.GetFloatValuePtr(id) = f; }; };
    const struct
    {
        const char* what;
        std::function<void(R&)> a, b;
        bool equal;
    } cases[] = {
        {"name only", {}, [](R& d) { d.strName = "Other"; }, true},
        {"header only", {}, [](R& d) { d.iType = 1; d.iVersionMajor = 2; d.strHash = "ff"; }, true},
        {"reserved word", {}, [](R& d) { d.m_uValues[2] = 0; d.m_uValues[0] = 5; }, true},
        {"float under the tolerance", setF(R::eEXPOSE_EV, 0.5f), setF(R::eEXPOSE_EV, 0.5f + 1.0e-6f), true},
        {"both above 1", setF(R::eCOLOR_HUE, 1.5f), setF(R::eCOLOR_HUE, 1.0f), true},
        {"both below 0", setF(R::eCOLOR_HUE, -0.3f), {}, true},
        {"NaN against 0", setF(R::eDENOISE_NOISE, nan), {}, true},
        {"switch word 7 against 1", [](R& d) { *d.GetBoolValuePtr(1) = 7; }, [](R& d) { *d.GetBoolValuePtr(1) = 1; },
         true},
        {"float 1e-5 apart", setF(R::eEXPOSE_EV, 0.5f), setF(R::eEXPOSE_EV, 0.50001f), false},
        {"NaN against 1", setF(R::eDENOISE_NOISE, nan), setF(R::eDENOISE_NOISE, 1.0f), false},
        {"first float", setF(0, 0.25f), {}, false},
        {"last float", setF(100, 0.25f), {}, false},
        {"a float of the distortion run", setF(R::eDISTORTION_SCROLLV, 0.75f), {}, false},
        {"first switch", [](R& d) { d.SetBool(R::eDISTORTION_AUTOFIT, true); }, {}, false},
        {"second switch", {}, [](R& d) { d.SetBool(R::ePANORAMA_MODE, true); }, false},
    };
    for (const auto& c : cases) {
        R a, b;
        if (c.a) c.a(a);
        if (c.b) c.b(b);
        EXPECT_EQ(R::HasEqualValues(a, b), c.equal) << c.what;
        EXPECT_EQ(R::HasEqualValues(b, a), c.equal) << c.what;
    }
}

TEST(RawModuleData, ClampValueKeepsEveryReadInsideTheUnitRange)
{
    const float inf = std::numeric_limits<float>::infinity();
    const struct
    {
        float in, out;
    } cases[] = {{0.25f, 0.25f}, {0.0f, 0.0f}, {1.0f, 1.0f},  {1.7f, 1.0f},  {-0.3f, 0.0f},
                 {inf, 1.0f},    {-inf, 0.0f}, {-0.0f, 0.0f}, {std::numeric_limits<float>::quiet_NaN(), 0.0f}};
    for (const auto& c : cases) EXPECT_EQ(R::ClampValue(c.in), c.out) << c.in;
}

class RawModuleContent : public testing::Test
{
protected:
    void SetUp() override
    {
        m_iOldLog = MP_UI_GetLogOutput();
        MP_UI_SetLogOutput(1);
        for (QVector<int>* l : Lists()) {
            m_Saved.append(*l);
            l->clear();
        }
    }
    void TearDown() override
    {
        QVector<QVector<int>*> lists = Lists();
        for (int i = 0; i < lists.size(); ++i) *lists[i] = m_Saved[i];
        MP_UI_SetLogOutput(m_iOldLog);
    }
    static QVector<QVector<int>*> Lists()
    {
        return {&g_AvailableItems,      &g_ActiveItems,      &g_AvailableFloatValues, &g_ActiveFloatValues,
                &g_AvailableBoolValues, &g_ActiveBoolValues, &g_AvailableGroups,      &g_ActiveGroups};
    }

    int m_iOldLog = 0;
    QVector<QVector<int>> m_Saved;
};

TEST_F(RawModuleContent, ReportsEveryListAgainstItsTotal)
{
    g_AvailableItems = {0, 5, 83};
    g_ActiveItems = {0};
    g_AvailableFloatValues = {0, 4};
    g_ActiveFloatValues = {};
    g_AvailableBoolValues = {0, 1};
    g_ActiveBoolValues = {1};
    g_AvailableGroups = {0, 1, 2, 3, 4};
    g_ActiveGroups = {3, 4};
    testing::internal::CaptureStdout();
    CRawModuleContentManagement();
    EXPECT_EQ(testing::internal::GetCapturedStdout(),
              "CRawModuleContentManagement() -> Available items: 3/106\n"
              "CRawModuleContentManagement() -> Active items: 1/3\n"
              "CRawModuleContentManagement() -> Available float-values: 2/101\n"
              "CRawModuleContentManagement() -> Active float-values: 0/2\n"
              "CRawModuleContentManagement() -> Available bool-values: 2/2\n"
              "CRawModuleContentManagement() -> Active bool-values: 1/2\n"
              "CRawModuleContentManagement() -> Available groups: 5/11\n"
              "CRawModuleContentManagement() -> Active groups: 2/5\n");
}

}  // namespace

}  // namespace rawmoduledata_test
