// Preset files: round trips through the INI format and hostile input.
#include <gtest/gtest.h>

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QString>

#include <cmath>
#include <fstream>
#include <sstream>
#include <string>

#include "engine/chain/mp_postprocessing.h"
#include "engine/mp_types.h"
#include "engine/mp_values.h"
#include "tests/common/test_util.h"
#include "tests/engine/chain/chain_test_util.h"

namespace preset_test {

using namespace chaintest;

namespace {

std::string readText(const std::string& path)
{
    std::ifstream in(path);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

void writeText(const std::string& path, const std::string& text) { std::ofstream(path) << text; }

QString q(const std::string& s) { return QString::fromStdString(s); }

// Fixtures lie next to this source file.
std::string fixture(const std::string& name)
{
    // Not from __FILE__: a compiler cache may make that path relative.
    return testutil::SourceDir() + "/tests/engine/chain/data/" + name;
}

class Preset : public ::testing::Test {
protected:
    void SetUp() override
    {
        MP_InitValues(4);
        dir = testutil::MakeTempDir(::testing::UnitTest::GetInstance()->current_test_info()->name());
    }
    std::string dir;
};

TEST_F(Preset, ValuesAreStoredAsThousandthsAndReadBack)
{
    CPostProcessing pp;
    pp.setName("Detail");
    pp.setCategory("user");
    pp.setTimeStamp(1234);
    SPPOperator op = MakeOperator("MP_calcPixelHDSharpen", {0.35f, 0.0004f, 0.0f});
    op.iprecalcSmooth = 2;
    op.bCalcBW = true;
    op.Parameters.back().pfValues[255] = 0.5f;  // last geometry value
    op.Parameters.back().pfValues[0] = 1.0f;
    pp.Operators().push_back(op);
    const std::string path = dir + "/detail.ini";
    pp.setFileName(q(path));
    ASSERT_TRUE(pp.Save(false));
    // Nothing but the preset is left in the folder.
    EXPECT_EQ(QDir(q(dir)).entryList(QDir::Files | QDir::Hidden), QStringList{"detail.ini"});

    const std::string text = readText(path);
    EXPECT_NE(text.find("[Operator_000000]"), std::string::npos);
    EXPECT_NE(text.find("Parameter_0\\pfValues\\1\\uiValue=350\n"), std::string::npos) << text;
    EXPECT_NE(text.find("Parameter_0\\pfValues\\size=1\n"), std::string::npos);
    EXPECT_NE(text.find("Parameter_1\\pfValues\\1\\uiValue=0\n"), std::string::npos);
    EXPECT_NE(text.find("Parameter_2\\pfValues\\size=0\n"), std::string::npos);
    EXPECT_EQ(text.find("Parameter_2\\pfValues\\1\\"), std::string::npos);  // 0 writes no value
    EXPECT_NE(text.find("Parameter_3\\pfValues\\size=256\n"), std::string::npos);
    EXPECT_NE(text.find("Parameter_3\\pfValues\\256\\uiValue=500\n"), std::string::npos);
    EXPECT_EQ(text.find("Parameter_3\\pfValues\\257"), std::string::npos);
    EXPECT_NE(text.find("VersionFamily=16"), std::string::npos);
    EXPECT_NE(text.find("TimeStamp=1234"), std::string::npos);

    CPostProcessing back;
    back.setFileName(q(path));
    ASSERT_TRUE(back.Load());
    ASSERT_EQ(back.Operators().size(), 1u);
    const SPPOperator& r = back.Operators()[0];
    EXPECT_EQ(r.Kernel, QString("MP_calcPixelHDSharpen"));
    EXPECT_EQ(r.uiHash, static_cast<uint32_t>(qHash(r.Kernel)));
    EXPECT_EQ(r.iprecalcSmooth, 2);
    EXPECT_TRUE(r.bCalcBW);
    EXPECT_TRUE(r.bActive);
    ASSERT_EQ(r.Parameters.size(), 4u);
    EXPECT_EQ(r.Parameters[0].pfValues[0], 350.0f * 0.001f);
    EXPECT_EQ(r.Parameters[1].pfValues[0], 0.0f);
    EXPECT_EQ(r.Parameters[3].eType, eGEO);
    EXPECT_EQ(r.Parameters[3].pfValues[255], 0.5f);
    EXPECT_EQ(back.getTimeStamp(), 1234);
    EXPECT_EQ(back.getName(), QString("Detail"));
}

TEST_F(Preset, OperatorGroupsEndAtAGapOrAnotherGroup)
{
    const std::string op = "Kernel=MP_calcPixelHDSharpen\nbActive=true\n"
                           "Parameter_0\\eType=0\nParameter_0\\pfValues\\1\\uiValue=350\n"
                           "Parameter_0\\pfValues\\2\\uiValue=700\nParameter_0\\pfValues\\3\\uiValue=900\n"
                           "Parameter_0\\pfValues\\size=3\n";
    const std::string gap = dir + "/gap.ini";
    writeText(gap, "[General]\nDisplayName=Gap\n\n[Operator_000000]\n" + op + "\n[Operator_000002]\n" + op);
    CPostProcessing pp;
    pp.setFileName(q(gap));
    EXPECT_TRUE(pp.Load());
    ASSERT_EQ(pp.Operators().size(), 1u);
    // A slider keeps one value of three; the missing geometry parameter is added.
    const SPPOperator& r = pp.Operators()[0];
    ASSERT_EQ(r.Parameters.size(), 2u);
    EXPECT_EQ(r.Parameters[0].pfValues[0], 350.0f * 0.001f);
    EXPECT_EQ(r.Parameters[0].pfValues[1], 0.0f);
    EXPECT_EQ(r.Parameters[1].eType, eGEO);

    const std::string addon = dir + "/addon.ini";
    writeText(addon, "[Addon]\nName=x\n\n[Operator_000000]\n" + op);
    pp.setFileName(q(addon));
    EXPECT_TRUE(pp.Load());
    EXPECT_TRUE(pp.Operators().empty());

    // A missing file reads as an empty one.
    pp.setFileName(q(dir + "/none.ini"));
    EXPECT_TRUE(pp.Load());
    EXPECT_TRUE(pp.Operators().empty());
    EXPECT_EQ(pp.getTimeStamp(), 0);
    EXPECT_TRUE(pp.getName().isEmpty());
}

TEST_F(Preset, UserPresetGetsTheCurrentTimeWithoutChangingTheObject)
{
    CPostProcessing pp;
    pp.setName(QString::fromUtf8("Bäume & Wiesen"));
    pp.setCategory("natural");
    pp.setTimeStamp(1000);
    pp.Operators().push_back(MakeOperator("MP_calcPixelHDSharpen", {0.5f}));
    const std::string path = dir + "/natural.ini";
    pp.setFileName(q(path));
    const qint64 before = QDateTime::currentSecsSinceEpoch();
    ASSERT_TRUE(pp.Save(true));
    EXPECT_EQ(pp.getCategory(), QString("natural"));
    EXPECT_EQ(pp.getTimeStamp(), 1000);

    CPostProcessing back;
    back.setFileName(q(path));
    ASSERT_TRUE(back.Load());
    EXPECT_EQ(back.getCategory(), QString("user"));
    EXPECT_GE(back.getTimeStamp(), before);
    EXPECT_LE(back.getTimeStamp(), QDateTime::currentSecsSinceEpoch());
    EXPECT_EQ(back.getName(), QString::fromUtf8("Bäume & Wiesen"));
    EXPECT_TRUE(back.getSearchTag().isEmpty());

    // A user preset keeps its stamp; SaveTo leaves the object's path.
    back.setTimeStamp(77);
    const std::string other = dir + "/copy.ini";
    ASSERT_TRUE(back.SaveTo(q(other), true));
    EXPECT_EQ(back.getFileName(), q(path));
    CPostProcessing copy;
    copy.setFileName(q(other));
    ASSERT_TRUE(copy.Load());
    EXPECT_EQ(copy.getTimeStamp(), 77);
    EXPECT_EQ(copy.getCategory(), QString("user"));
}

TEST_F(Preset, AppendOperatorsKeepsIdentityAndPath)
{
    CPostProcessing two;
    two.setName("Two");
    two.Operators() = {MakeOperator("MP_calcPixelDeNoiseHD", {0.1f}), MakeOperator("MP_calcPixelPlastics", {0.2f})};
    const std::string twoPath = dir + "/two.ini";
    ASSERT_TRUE(two.SaveTo(q(twoPath), false));

    CPostProcessing pp;
    pp.setName("Three");
    pp.setFileName(q(dir + "/three.ini"));
    pp.Operators() = {MakeOperator("MP_calcPixelHDSharpen", {0.3f}), MakeOperator("MP_calcPixelHDSharpen", {0.4f}),
                      MakeOperator("MP_calcPixelHDSharpen", {0.5f})};
    pp.AppendOperators(q(twoPath));
    ASSERT_EQ(pp.Operators().size(), 5u);
    EXPECT_EQ(pp.Operators()[3].Kernel, QString("MP_calcPixelDeNoiseHD"));
    EXPECT_EQ(pp.Operators()[4].Parameters[0].pfValues[0], 200.0f * 0.001f);
    EXPECT_EQ(pp.getName(), QString("Three"));
    EXPECT_EQ(pp.getFileName(), q(dir + "/three.ini"));
}

TEST_F(Preset, HostileFileLoadsWithinTheValueRanges)
{
    Recorder rec;
    CPostProcessing pp;
    pp.setFileName(q(fixture("sixteen_parameters.ini")));
    ASSERT_TRUE(pp.Load());
    ASSERT_EQ(pp.Operators().size(), 2u);
    const SPPOperator& op = pp.Operators()[0];
    ASSERT_EQ(op.Parameters.size(), 16u);
    for (const SPPOperator& o : pp.Operators())
        for (const SPPParameter& p : o.Parameters)
            for (float v : p.pfValues) ASSERT_TRUE(std::isfinite(v) && v >= 0.0f);

    EXPECT_EQ(op.Parameters[0].pfValues[0], 0.0f);  // "-350"
    EXPECT_EQ(op.Parameters[1].pfValues[0], 1.0f);  // a wrapped negative: top of the slider
    EXPECT_EQ(op.Parameters[2].pfValues[0], 0.0f);  // "nan"
    EXPECT_EQ(op.Parameters[2].pfValues[1], 1.0f);  // "1e40"
    EXPECT_EQ(op.Parameters[2].pfValues[2], 200.0f * 0.001f);
    EXPECT_EQ(op.Parameters[2].pfValues[12], 0.0f);  // beyond the twelve spline values
    EXPECT_EQ(op.Parameters[3].pfValues[0], 47.0f);  // layer method
    EXPECT_EQ(op.Parameters[3].pfValues[1], 100.0f);  // opacity in percent
    EXPECT_EQ(op.Parameters[4].pfValues[0], 2.0f);   // direction
    EXPECT_EQ(op.Parameters[4].pfValues[1], 1.0f);
    EXPECT_EQ(op.Parameters[4].pfValues[7], 0.0f);
    EXPECT_EQ(op.Parameters[4].pfValues[8], 2.0f);
    EXPECT_EQ(op.Parameters[10].pfValues[0], 510.0f * 0.001f);
    EXPECT_EQ(op.Parameters[15].pfValues[0], 515.0f * 0.001f);

    // Unknown kinds are dropped, a missing geometry parameter is added.
    const SPPOperator& second = pp.Operators()[1];
    ASSERT_EQ(second.Parameters.size(), 3u);
    EXPECT_EQ(second.Parameters[0].pfValues[0], 0.0f);
    EXPECT_LE(second.Parameters[1].pfValues[0], 1.0f);
    EXPECT_EQ(second.Parameters[2].eType, eGEO);

    // Eleven rows reach the kernel; the rest stay in the preset.
    pp.Operators().resize(1);
    std::vector<uint16_t> pic = testutil::MakeRGB48(16, 16, 1);
    ASSERT_EQ(CPostProcessing::SetImage(pic.data(), 16, 16, 16, 16, false), MP_SUCCESS);
    ASSERT_EQ(pp.Process(16, 16, false), MP_SUCCESS);
    ASSERT_EQ(rec.calls.size(), 1u);
    EXPECT_EQ(Row(rec.calls[0], 10), 510.0f * 0.001f);
    EXPECT_EQ(Row(rec.calls[0], 3), 47.0f);
    CPostProcessing::FreeImages();

    // A re-saved preset keeps all sixteen and reads back the same.
    const std::string path = dir + "/resaved.ini";
    ASSERT_TRUE(pp.SaveTo(q(path), false));
    CPostProcessing back;
    back.setFileName(q(path));
    ASSERT_TRUE(back.Load());
    ASSERT_EQ(back.Operators()[0].Parameters.size(), 16u);
    for (size_t j = 0; j < 16; ++j)
        for (int k = 0; k < PP_PARAMETER_VALUES; ++k)
            ASSERT_EQ(back.Operators()[0].Parameters[j].pfValues[k], op.Parameters[j].pfValues[k]) << j << "/" << k;
}

TEST_F(Preset, OddValuesAreWrittenWithoutWrapping)
{
    CPostProcessing pp;
    SPPOperator op = MakeOperator("MP_calcPixelHDSharpen", {-0.5f, NAN, 1e12f, INFINITY});
    pp.Operators().push_back(op);
    const std::string path = dir + "/odd.ini";
    ASSERT_TRUE(pp.SaveTo(q(path), false));
    const std::string text = readText(path);
    EXPECT_NE(text.find("Parameter_0\\pfValues\\1\\uiValue=0\n"), std::string::npos) << text;
    EXPECT_NE(text.find("Parameter_1\\pfValues\\1\\uiValue=0\n"), std::string::npos);
    EXPECT_NE(text.find("Parameter_2\\pfValues\\1\\uiValue=4294967295\n"), std::string::npos);
    EXPECT_NE(text.find("Parameter_3\\pfValues\\1\\uiValue=4294967295\n"), std::string::npos);
}

TEST_F(Preset, SkippedOperatorsAndWriteErrorsAreReported)
{
    const std::string path = dir + "/mixed.ini";
    CPostProcessing pp;
    pp.Operators() = {MakeOperator("MP_calcPixelHDSharpen", {0.5f}), MakeOperator("MP_calcPixelNoSuchEffect", {0.5f}),
                      MakeOperator("MP_calcPixelPlastics", {0.5f})};
    ASSERT_TRUE(pp.SaveTo(q(path), false));

    // The dock leaves out what it does not offer, and only that.
    CPostProcessing back;
    back.setFileName(q(path));
    {
        TestHost host;
        host.unavailable = {"MP_calcPixelPlastics"};
        EXPECT_FALSE(back.Load());
        ASSERT_EQ(back.Operators().size(), 2u);
        EXPECT_EQ(back.Operators()[0].Kernel, QString("MP_calcPixelHDSharpen"));
        EXPECT_EQ(back.Operators()[1].Kernel, QString("MP_calcPixelNoSuchEffect"));
    }

    // No folder to write into: failure, and the old preset is untouched.
    EXPECT_FALSE(pp.SaveTo(q(dir + "/missing/folder/x.ini"), false));
    pp.setFileName(QString());
    EXPECT_FALSE(pp.Save(false));
    const std::string before = readText(path);
    pp.Operators().clear();
    ASSERT_TRUE(pp.SaveTo(q(path), false));
    EXPECT_NE(readText(path), before);
    EXPECT_FALSE(QFile::exists(q(path + ".lock")));
}

// A preset of a newer version, read and written back where no dock runs (a
// tool, the chain before the windows exist), keeps the operator this program
// cannot run; the chain passes over it and runs the others.
TEST_F(Preset, WithoutTheDockAnOperatorThisProgramLacksIsKept)
{
    const std::string newer = dir + "/newer.ini";
    writeText(newer,
              "[General]\nDisplayName=Newer\nCategory=natural\nVersionMajor=1\nVersionMinor=17\n"
              "VersionFamily=16\n\n"
              "[Operator_000000]\nKernel=MP_calcPixelHDSharpen\neType=1\nbActive=true\n"
              "Parameter_0\\eType=0\nParameter_0\\pfValues\\1\\uiValue=600\nParameter_0\\pfValues\\size=1\n"
              "Parameter_1\\eType=6\nParameter_1\\pfValues\\size=0\n\n"
              "[Operator_000001]\nKernel=MP_calcPixelFutureGlow\neType=6\nbActive=true\niprecalcSmooth=1\n"
              "bCalcBW=true\n"
              "Parameter_0\\eType=0\nParameter_0\\pfValues\\1\\uiValue=420\nParameter_0\\pfValues\\size=1\n"
              "Parameter_1\\eType=5\nParameter_1\\pfValues\\1\\uiValue=3000\n"
              "Parameter_1\\pfValues\\2\\uiValue=80000\nParameter_1\\pfValues\\size=2\n"
              "Parameter_2\\eType=6\nParameter_2\\pfValues\\size=0\n\n"
              "[Operator_000002]\nKernel=MP_calcPixelPlastics\neType=6\nbActive=true\n"
              "Parameter_0\\eType=0\nParameter_0\\pfValues\\1\\uiValue=500\nParameter_0\\pfValues\\size=1\n"
              "Parameter_1\\eType=6\nParameter_1\\pfValues\\size=0\n");
    CPostProcessing pp;
    pp.setFileName(q(newer));
    EXPECT_TRUE(pp.Load());
    ASSERT_EQ(pp.Operators().size(), 3u);
    const SPPOperator& future = pp.Operators()[1];
    EXPECT_EQ(future.Kernel, QString("MP_calcPixelFutureGlow"));
    EXPECT_EQ(future.iprecalcSmooth, 1);
    EXPECT_TRUE(future.bCalcBW);
    ASSERT_EQ(future.Parameters.size(), 3u);
    EXPECT_EQ(future.Parameters[0].pfValues[0], 420.0f * 0.001f);
    EXPECT_EQ(future.Parameters[1].pfValues[0], 3000.0f * 0.001f);
    EXPECT_EQ(future.Parameters[1].pfValues[1], 80000.0f * 0.001f);

    // Written back and read again: the same three operators.
    const std::string resaved = dir + "/resaved.ini";
    ASSERT_TRUE(pp.SaveTo(q(resaved), false));
    EXPECT_NE(readText(resaved).find("Kernel=MP_calcPixelFutureGlow"), std::string::npos);
    CPostProcessing back;
    back.setFileName(q(resaved));
    EXPECT_TRUE(back.Load());
    ASSERT_EQ(back.Operators().size(), 3u);
    for (size_t i = 0; i < 3; ++i) {
        const SPPOperator& a = pp.Operators()[i];
        const SPPOperator& b = back.Operators()[i];
        EXPECT_EQ(b.Kernel, a.Kernel);
        EXPECT_EQ(b.eType, a.eType);
        EXPECT_EQ(b.iprecalcSmooth, a.iprecalcSmooth);
        EXPECT_EQ(b.bCalcBW, a.bCalcBW);
        ASSERT_EQ(b.Parameters.size(), a.Parameters.size()) << i;
        for (size_t j = 0; j < a.Parameters.size(); ++j) {
            EXPECT_EQ(b.Parameters[j].eType, a.Parameters[j].eType);
            for (int k = 0; k < PP_PARAMETER_VALUES; ++k)
                ASSERT_EQ(b.Parameters[j].pfValues[k], a.Parameters[j].pfValues[k]) << i << "/" << j << "/" << k;
        }
    }

    // On the real kernels the stack gives what the two others give alone,
    // and the run reports success.
    constexpr int W = 24, H = 18;
    const std::vector<uint16_t> pic = testutil::MakeRGB48(W, H, 4);
    ASSERT_EQ(CPostProcessing::SetImage(pic.data(), W, H, W, H, false), MP_SUCCESS);
    ASSERT_EQ(pp.Process(W, H, false), MP_SUCCESS);
    const uint16_t* out = CPostProcessing::GetImage();
    const std::vector<uint16_t> withFuture(out, out + pic.size());
    CPostProcessing known;
    known.Operators() = {pp.Operators()[0], pp.Operators()[2]};
    ASSERT_EQ(CPostProcessing::SetImage(pic.data(), W, H, W, H, false), MP_SUCCESS);
    ASSERT_EQ(known.Process(W, H, false), MP_SUCCESS);
    out = CPostProcessing::GetImage();
    EXPECT_EQ(withFuture, std::vector<uint16_t>(out, out + pic.size()));
    EXPECT_NE(withFuture, pic);
    CPostProcessing::FreeImages();
}

TEST(PresetNames, ParameterGroupNames)
{
    EXPECT_EQ(CPostProcessing::getParameterGroupName(0), QString("Parameter_0"));
    EXPECT_EQ(CPostProcessing::getParameterGroupName(9), QString("Parameter_9"));
    EXPECT_EQ(CPostProcessing::getParameterGroupName(10), QString("Parameter_a"));
    EXPECT_EQ(CPostProcessing::getParameterGroupName(15), QString("Parameter_f"));
    EXPECT_TRUE(CPostProcessing::getParameterGroupName(16).isEmpty());
    EXPECT_TRUE(CPostProcessing::getParameterGroupName(-1).isEmpty());
}

}  // namespace

}  // namespace preset_test
