// kernel.ini: the start counter, the flags read back, and the re-measure
// every twentieth start (HOME is a fresh temporary folder).
#include <gtest/gtest.h>

#include <QFile>
#include <QSettings>
#include <QString>

#include <filesystem>

#include "engine/dispatch/mp_kerneltable.h"
#include "engine/mp_values.h"
#include "engine/opencl/mp_opencl.h"

namespace kernelini_test {

namespace {

QString iniPath() { return QString::fromStdString(MP_KernelIniPath()); }

void writeIni(uint32_t counter, uint32_t sharpen, uint32_t hdrLinear)
{
    std::filesystem::create_directories(std::filesystem::path(MP_KernelIniPath()).parent_path());
    QSettings s(iniPath(), QSettings::IniFormat);
    s.clear();
    s.setValue("forceCPU_MP_loaded", counter);
    s.setValue("forceCPU_MP_calcPixelSharpen", sharpen);
    s.setValue("forceCPU_MP_calcPixelHDRlinear", hdrLinear);
}

uint32_t iniValue(const char* key)
{
    QSettings s(iniPath(), QSettings::IniFormat);
    return s.value(key, 999u).toUInt();
}

void clearFlags()
{
    for (const char* k : MP_GetKernelTables().forceCPUFlags) MP_SetForceCPUFlag(k, 0);
}

class KernelIni : public ::testing::Test {
protected:
    void SetUp() override
    {
        MP_InitValues(4);
        MP_UI_SetLogOutput(0);
        clearFlags();
        QFile::remove(iniPath());
        m = OpenCLManager::instance();
    }
    void TearDown() override
    {
        clearFlags();
        QFile::remove(iniPath());
    }
    OpenCLManager* m = nullptr;
};

TEST_F(KernelIni, PathIsInThePerUserFolder)
{
    EXPECT_NE(MP_KernelIniPath().find("/Brivex Kavo/kernel.ini"), std::string::npos);
}

TEST_F(KernelIni, MissingFileAsksForAMeasurement)
{
    EXPECT_FALSE(m->loadKernelIni());
    EXPECT_FALSE(QFile::exists(iniPath()));
}

TEST_F(KernelIni, CounterEighteenBecomesNineteenAndFlagsAreRead)
{
    writeIni(18, 1, 1);
    EXPECT_TRUE(m->loadKernelIni());
    EXPECT_EQ(MP_GetKernelIniCounter(), 19u);
    EXPECT_EQ(iniValue("forceCPU_MP_loaded"), 19u);
    EXPECT_EQ(MP_GetForceCPUFlag("MP_calcPixelSharpen"), 1u);
    // The HDR flags are written but never read.
    EXPECT_EQ(MP_GetForceCPUFlag("MP_calcPixelHDRlinear"), 0u);
}

TEST_F(KernelIni, CounterNineteenMeasuresAgainAndWritesZero)
{
    writeIni(19, 1, 1);
    EXPECT_FALSE(m->loadKernelIni());
    EXPECT_EQ(MP_GetKernelIniCounter(), 0u);
    EXPECT_EQ(iniValue("forceCPU_MP_loaded"), 19u) << "the file is not written on that start";
    EXPECT_EQ(MP_GetForceCPUFlag("MP_calcPixelSharpen"), 0u);

    m->compareKernelSpeeds();
    m->saveKernelIni();
    EXPECT_EQ(iniValue("forceCPU_MP_loaded"), 0u);
    QSettings s(iniPath(), QSettings::IniFormat);
    EXPECT_EQ(s.allKeys().size(), 15);
    for (const char* k : MP_GetKernelTables().forceCPUFlags) {
        const QString key = QStringLiteral("forceCPU_") + k;
        ASSERT_TRUE(s.contains(key)) << k;
        EXPECT_EQ(s.value(key).toUInt(), MP_GetForceCPUFlag(k)) << k;
    }
    EXPECT_EQ(s.value("forceCPU_MP_calcPixelHDRlinear").toUInt(), 0u);
    // The measurement ends unforced, with log output on, and leaves no
    // image on the device.
    EXPECT_EQ(MP_UI_GetCalcForceMode(), 0);
    EXPECT_EQ(MP_UI_GetLogOutput(), 1);
    EXPECT_FALSE(m->deviceHoldsImage());
}

}  // namespace

}  // namespace kernelini_test
