// Layer record rules and layer files.
#include <gtest/gtest.h>

#include <QFile>
#include <QSettings>
#include <QSignalSpy>
#include <QTest>

#include <functional>

#include <cmath>

#include "engine/dispatch/mp_startup.h"
#include "gui/colormodule/cmcontrols.h"
#include "gui/colormodule/cmlayer.h"
#include "gui/colormodule/cmlayersettings.h"
#include "tests/common/modal_test_util.h"
#include "tests/common/test_util.h"
#include "tests/gui/colormodule/cm_test_util.h"

namespace cm_record_test {

using namespace ColorModule;

namespace {

const bool g_modalMode = testutil::InstallModalAnswerMode();

}  // namespace

TEST(CmRecord, SetSourceBuildsRangesAroundTheColour)
{
    struct Case {
        float h, s, v, dMin, dMax, sMin, sMax;
        float hueMin, hueMax, satMin, satMax, hue, sat;
    } cases[] = {
        // A range through red.
        {0.02f, 1.0f, 1.0f, -0.05f, 0.05f, -0.2f, 0.2f, 0.97f, 0.07f, 0.8f, 1.0f, 0.02f, 0.9f},
        // Saturation cut at 0.1: the centre moves to the middle of what is left.
        {0.5f, 0.05f, 0.5f, -0.05f, 0.05f, -0.2f, 0.2f, 0.45f, 0.55f, 0.1f, 0.25f, 0.5f, 0.175f},
        // Hue above 1 is clamped, then the range wraps.
        {1.5f, 0.6f, 2.0f, -0.1f, 0.1f, -0.1f, 0.1f, 0.9f, 0.1f, 0.5f, 0.7f, 0.0f, 0.6f},
    };
    for (const Case& c : cases) {
        SLayerSettings s;
        s.SetSource(c.h, c.s, c.v, c.dMin, c.dMax, c.sMin, c.sMax);
        EXPECT_NEAR(s.m_fSrcHueMin, c.hueMin, 1e-5) << c.h;
        EXPECT_NEAR(s.m_fSrcHueMax, c.hueMax, 1e-5) << c.h;
        EXPECT_NEAR(s.m_fSrcSatMin, c.satMin, 1e-5) << c.h;
        EXPECT_NEAR(s.m_fSrcSatMax, c.satMax, 1e-5) << c.h;
        EXPECT_NEAR(std::fmod(s.m_fSrcHue + 0.5f, 1.0f) - 0.5f, std::fmod(c.hue + 0.5f, 1.0f) - 0.5f, 1e-5) << c.h;
        EXPECT_NEAR(s.m_fSrcSat, c.sat, 1e-5) << c.h;
        EXPECT_LE(s.m_fSrcVal, 1.0f);
    }
}

TEST(CmRecord, PicksKeepTheirSideAndGreyStaysPickable)
{
    SLayerSettings s;
    s.m_fDstVal = 0.42f;
    s.SetPickedSource(QColor(128, 128, 128), QPointF(0.25, 0.75));
    EXPECT_NEAR(s.m_fSrcHueMin, 0.95f, 1e-5);
    EXPECT_NEAR(s.m_fSrcHueMax, 0.05f, 1e-5);
    EXPECT_NEAR(s.m_fSrcSatMin, 0.1f, 1e-6);
    EXPECT_NEAR(s.m_fSrcSatMax, 0.2f, 1e-6);
    EXPECT_NEAR(s.m_fSrcSat, 0.15f, 1e-6);
    EXPECT_EQ(s.m_pntSrcImagePosRel, QPointF(0.25, 0.75));

    s.SetPickedDestination(QColor::fromHsvF(0.6f, 0.5f, 0.9f), QPointF(0.5, 0.5));
    EXPECT_NEAR(s.m_fDstHue, 0.6f, 1e-3);
    EXPECT_NEAR(s.m_fDstSat, 0.5f, 1e-3);
    EXPECT_FLOAT_EQ(s.m_fDstVal, 0.42f);
    EXPECT_EQ(s.m_pntDstImagePosRel, QPointF(0.5, 0.5));
}

TEST(CmRecord, ColourEqualityIgnoresFlagsButNotColours)
{
    SLayerSettings a, b;
    EXPECT_TRUE(a.IsEqualColour(b));
    b.m_bActive = true;
    b.m_pntSrcImagePosRel = QPointF(0.1, 0.1);
    EXPECT_TRUE(a.IsEqualColour(b));
    b.m_bInverted = true;
    EXPECT_FALSE(a.IsEqualColour(b));
    b = a;
    b.m_fDstValContrast = 0.6f;
    EXPECT_FALSE(a.IsEqualColour(b));
}

class CmFiles : public testing::Test
{
protected:
    void SetUp() override
    {
        MP_UI_Exit();
        MP_UI_Init("", 2, 1920, 1080);
        m_strDir = QString::fromStdString(testutil::MakeTempDir("cmfiles"));
        list = std::make_unique<CColorControls>(nullptr, nullptr);
    }
    void TearDown() override
    {
        list.reset();
        MP_UI_Exit();
    }
    QString Path(const QString& name) const { return m_strDir + "/" + name; }
    void Load(const QString& path, bool bAsk)
    {
        if (bAsk) GUI::PushModalAnswer(testutil::ClickButton(CColorControls::tr("Ja")));
        GUI::PushModalAnswer(testutil::ChooseFile(GUI::SModalRequest::eOPEN_FILE_NAME, path));
        list->OnLoadLayerSettings();
    }
    // A layer file written as a user's editor would; group values per layer.
    void WriteFile(const QString& path, int major, int count, const std::function<void(QSettings&, int)>& fill)
    {
        QSettings s(path, QSettings::IniFormat);
        s.setValue("VersionMajor", major);
        s.setValue("VersionMinor", 0);
        s.setValue("Layer", count);
        for (int i = 0; i < count; ++i) {
            s.beginGroup(QStringLiteral("Layer%1").arg(i));
            SLayerSettings r;
            r.m_bActive = true;
            r.m_fDstHue = 0.01f * float(i + 1);
            r.Save(&s);
            if (fill) fill(s, i);
            s.endGroup();
        }
    }
    QString m_strDir;
    std::unique_ptr<CColorControls> list;
};

TEST_F(CmFiles, TwoLayersWriteTheHeaderAndLoadBackEqual)
{
    ASSERT_TRUE(list->AddLayer());
    ASSERT_TRUE(list->AddLayer());
    SLayerSettings& a = list->GetLayer(0)->Settings();
    a.SetPickedSource(QColor(40, 90, 200), QPointF(0.3, 0.6));
    a.m_bActive = true;
    a.m_bSrcFirstSet = false;
    a.m_bInverted = true;
    a.m_fDstSatContrast = 0.8f;
    SLayerSettings& b = list->GetLayer(1)->Settings();
    b.SetPickedDestination(QColor(200, 180, 20), QPointF(0.9, 0.1));
    b.m_bShowModifiedMask = true;
    b.m_fSrcSoftness = 0.123f;
    const SLayerSettings wantA = a, wantB = b;

    const QString path = Path("two.cml");
    GUI::SModalRequest seen;
    GUI::PushModalAnswer(testutil::ChoosePath(path, &seen));
    list->OnSaveLayerSettings();
    EXPECT_EQ(seen.m_strFilter, "*.cml");
    {
        QSettings s(path, QSettings::IniFormat);
        EXPECT_EQ(s.value("VersionMajor").toInt(), 1);
        EXPECT_EQ(s.value("VersionMinor").toInt(), 0);
        EXPECT_EQ(s.value("Layer").toInt(), 2);
        EXPECT_EQ(s.childGroups(), (QStringList{"Layer0", "Layer1"}));
        for (const char* g : {"Layer0", "Layer1"}) {
            s.beginGroup(g);
            EXPECT_EQ(s.childKeys().size(), SLayerSettings::kMemberCount) << g;
            EXPECT_TRUE(s.contains("m_bActive"));
            EXPECT_TRUE(s.contains("m_fDstValContrast"));
            s.endGroup();
        }
    }
    list->GetLayer(0)->Settings().Reset();
    list->RemoveLayer(1);

    QSignalSpy spy(list.get(), &CColorControls::SigUpdate);
    Load(path, true);
    ASSERT_EQ(list->GetLayerCount(), 2);
    EXPECT_TRUE(cmtest::SameRecord(list->GetLayer(0)->Settings(), wantA));
    EXPECT_TRUE(cmtest::SameRecord(list->GetLayer(1)->Settings(), wantB));
    ASSERT_FALSE(spy.isEmpty());
    EXPECT_EQ(spy.last().at(0).toUInt(), 35u);
}

TEST_F(CmFiles, MissingKeysKeepDefaultsAndTheCountIsCapped)
{
    const QString path = Path("many.cml");
    WriteFile(path, 1, 11, [](QSettings& s, int i) {
        if (i == 1) s.remove("m_fDstHue");
    });
    Load(path, false);
    ASSERT_EQ(list->GetLayerCount(), CColorControls::kMaxLayers);
    EXPECT_FLOAT_EQ(list->GetLayer(1)->Settings().m_fDstHue, SLayerSettings().m_fDstHue);
    EXPECT_NEAR(list->GetLayer(2)->Settings().m_fDstHue, 0.03f, 1e-6);
    EXPECT_TRUE(list->GetLayer(9)->Settings().m_bActive);

    // A count far beyond the list loads the same ten layers.
    QSettings(path, QSettings::IniFormat).setValue("Layer", 2000000000);
    Load(path, true);
    EXPECT_EQ(list->GetLayerCount(), CColorControls::kMaxLayers);
}

TEST_F(CmFiles, HostileValuesAreKeptOrBroughtIn)
{
    const QString path = Path("odd.cml");
    WriteFile(path, 1, 1, [](QSettings& s, int) {
        s.setValue("m_fSrcHueMin", "nan");
        s.setValue("m_fSrcVal", "inf");
        s.setValue("m_fDstHue", 1.25);
        s.setValue("m_fSrcHueMax", -0.25);
        s.setValue("m_fSrcSatMin", 0.01);
        s.setValue("m_fSrcSoftness", 7.0);
        s.setValue("m_fDstValContrast", -3.0);
        s.setValue("m_fSrcSat", "not a number");
    });
    Load(path, false);
    ASSERT_EQ(list->GetLayerCount(), 1);
    const SLayerSettings& r = list->GetLayer(0)->Settings();
    const SLayerSettings def;
    EXPECT_FLOAT_EQ(r.m_fSrcHueMin, def.m_fSrcHueMin);
    EXPECT_FLOAT_EQ(r.m_fSrcVal, def.m_fSrcVal);
    EXPECT_FLOAT_EQ(r.m_fSrcSat, def.m_fSrcSat);
    EXPECT_NEAR(r.m_fDstHue, 0.25f, 1e-6);
    EXPECT_NEAR(r.m_fSrcHueMax, 0.75f, 1e-6);
    EXPECT_FLOAT_EQ(r.m_fSrcSatMin, 0.1f);
    EXPECT_FLOAT_EQ(r.m_fSrcSoftness, 1.0f);
    EXPECT_FLOAT_EQ(r.m_fDstValContrast, 0.0f);
}

TEST_F(CmFiles, ForeignOrOversizedFilesChangeNothing)
{
    ASSERT_TRUE(list->AddLayer());
    list->GetLayer(0)->Settings().m_fDstHue = 0.33f;

    const QString v2 = Path("v2.cml");
    WriteFile(v2, 2, 3, nullptr);
    Load(v2, true);
    ASSERT_EQ(list->GetLayerCount(), 1);
    EXPECT_FLOAT_EQ(list->GetLayer(0)->Settings().m_fDstHue, 0.33f);

    const QString big = Path("big.cml");
    WriteFile(big, 1, 3, nullptr);
    {
        QFile f(big);
        ASSERT_TRUE(f.open(QIODevice::Append));
        const QByteArray line = "; " + QByteArray(1000, 'x') + "\n";
        for (int i = 0; i < 1100; ++i) f.write(line);
    }
    Load(big, true);
    ASSERT_EQ(list->GetLayerCount(), 1);
    EXPECT_FLOAT_EQ(list->GetLayer(0)->Settings().m_fDstHue, 0.33f);

    // "Nein" to the overwrite question opens no file dialog.
    GUI::PushModalAnswer(testutil::ClickButton(CColorControls::tr("Nein")));
    list->OnLoadLayerSettings();
    EXPECT_EQ(list->GetLayerCount(), 1);
}

}  // namespace cm_record_test
