// Per-kernel CPU flags: kept in kernel.ini and measured again every twenty
// starts by timing a few kernels on the CPU and on OpenCL.
#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QString>

#include <cstring>
#include <memory>
#include <new>

#include "engine/mp_kernelprops.h"
#include "engine/mp_log.h"
#include "engine/mp_types.h"
#include "engine/mp_values.h"
#include "engine/opencl/mp_opencl.h"
#include "platform/pl_settingsfile.h"

namespace {

constexpr const char* kSeparator = "_____________________________________________________________";
constexpr const char* kCounterKey = "forceCPU_MP_loaded";
// Flags read back at start: the first eight of the table.
constexpr size_t kFlagsReadBack = 8;
constexpr uint32_t kRemeasureEvery = 20;
constexpr uint32_t kTestSize = 700;
constexpr uint32_t kDeNoiseTestSize = 500;
constexpr size_t kTestSamples = size_t(kTestSize) * kTestSize * 3;

uint32_t g_kernelIniCounter = 0;

QString iniPath() { return QString::fromStdString(MP_KernelIniPath()); }

QString flagKey(const char* kernel) { return QStringLiteral("forceCPU_") + QString::fromLatin1(kernel); }

void baseParams(Params* p)
{
    std::memset(p, 0, sizeof(Params));
    p->loopstep = MP_UI_GetLoopstep();
    MP_GetLuminanceWeights(&p->lumr, &p->lumg, &p->lumb);
    p->lummin = 0.1f;
    p->lummax = 0.9f;
    p->previewscalingfactor = 1.0f;
    p->kernel_exponent = MP_UI_GetKernelExponent();
    p->p[0][0] = 0.4f;
    const float knots[12] = {0.0f, 0.0f, 0.2f, 0.2f, 0.4f, 0.4f, 0.6f, 0.6f, 0.8f, 0.8f, 1.0f, 1.0f};
    std::memcpy(p->p[1], knots, sizeof(knots));
    p->p[2][0] = 0.0f;
    p->p[2][1] = 100.0f;
    p->p[4][0] = 0.0f;
    p->p[4][1] = 100.0f;
}

}  // namespace

void MP_SetKernelIniCounter(uint32_t counter) { g_kernelIniCounter = counter; }
uint32_t MP_GetKernelIniCounter() { return g_kernelIniCounter; }

std::string MP_KernelIniPath()
{
    return (QDir::homePath() + QStringLiteral("/Brivex Kavo/kernel.ini")).toStdString();
}

bool OpenCLManager::loadKernelIni()
{
    const QString path = iniPath();
    if (!platform::SettingsFileExists(path)) return false;
    platform::CSettingsFile settings(path);
    const uint32_t counter = settings.value(QString::fromLatin1(kCounterKey), 0u).toUInt() + 1;
    if (counter >= kRemeasureEvery) {
        MP_SetKernelIniCounter(0);
        return false;
    }
    MP_SetKernelIniCounter(counter);
    settings.setValue(QString::fromLatin1(kCounterKey), counter);
    const auto flags = MP_GetKernelPropertyTables().forceCPUFlags;
    for (size_t i = 0; i < flags.size() && i < kFlagsReadBack; ++i)
        MP_SetForceCPUFlag(flags[i], settings.value(flagKey(flags[i]), 0u).toUInt());
    return true;
}

void OpenCLManager::saveKernelIni()
{
    const QString path = iniPath();
    QDir().mkpath(QFileInfo(path).absolutePath());
    platform::CSettingsFile settings(path);
    settings.setValue(QString::fromLatin1(kCounterKey), MP_GetKernelIniCounter());
    for (const char* kernel : MP_GetKernelPropertyTables().forceCPUFlags)
        settings.setValue(flagKey(kernel), MP_GetForceCPUFlag(kernel));
    settings.sync();
    if (settings.status() != QSettings::NoError) MP_Log("ERROR kernel.ini could not be written\n");
}

int32_t OpenCLManager::compareKernelSpeed(const char* name, uint32_t width, uint32_t height,
                                          uint16_t* source, uint16_t* destination, uint32_t srcBpp,
                                          uint32_t dstBpp, Params* params, bool uploadSource,
                                          bool readBack, double copyTime)
{
    MP_UI_SetLogOutput(0);
    const Params given = *params;

    // Copies between host and device are kept out of both timed runs: the
    // CPU run starts from the host image, the OpenCL run from the device's.
    syncHostSource(source, width, height, srcBpp);
    MP_UI_SetCalcForceMode(MP_CALCMODE_CPU);
    double start = MP_TimerStart();
    executeKernel(name, width, height, source, destination, srcBpp, dstBpp, params, -1, 0.0f, 0.0f,
                  uploadSource, readBack);
    const double cpuTime = MP_TimerElapsedMs(start);

    MP_UI_SetCalcForceMode(0);
    *params = given;
    if (!uploadSource) {
        const double pixels = double(width) * double(height);
        const int32_t mode = chooseMode(name, double(srcBpp + dstBpp) * pixels);
        if (mode == MP_CALCMODE_OPENCL_CPU || mode == MP_CALCMODE_OPENCL_GPU)
            primeSourceSlot(mode, source, size_t(width) * height * srcBpp, size_t(width) * height * dstBpp);
    }
    start = MP_TimerStart();
    executeKernel(name, width, height, source, destination, srcBpp, dstBpp, params, -1, 0.0f, 0.0f,
                  uploadSource, readBack);
    const double openclTime = MP_TimerElapsedMs(start);

    MP_UI_SetLogOutput(1);
    int32_t result = 0;
    if (0.98f > (cpuTime + copyTime) / openclTime) {
        result = 1;
        MP_Log("%s --> CPU: %f vs GPU: %f\n", name, cpuTime, openclTime);
    } else {
        MP_Log("%s --> GPU: %f vs CPU: %f\n", name, openclTime, cpuTime);
    }
    return result;
}

void OpenCLManager::compareKernelSpeeds()
{
    const double start = MP_TimerStart();
    MP_Log("%s\n", kSeparator);
    MP_Log("Checking kernel specific execution speeds\n");

    std::unique_ptr<uint16_t[]> source(new (std::nothrow) uint16_t[kTestSamples]);
    std::unique_ptr<uint16_t[]> destination(new (std::nothrow) uint16_t[kTestSamples]);
    if (source && destination) {
        for (size_t i = 0; i < kTestSamples; ++i) source[i] = static_cast<uint16_t>(MP_Rand() % 32767);
        Params params;
        MP_Log("Calulating GPU buffer copy time ...\n");

        const char* copyKernel = "MP_calcPixelColorIntensity";
        auto run = [&](bool upload, bool readBack) {
            baseParams(&params);
            executeKernel(copyKernel, kTestSize, kTestSize, source.get(), destination.get(), 6, 6, &params,
                          -1, 0.0f, 0.0f, upload, readBack);
        };
        run(true, true);
        MP_UI_SetCalcForceMode(0);
        double t = MP_TimerStart();
        run(true, true);
        const double withCopy = MP_TimerElapsedMs(t);
        run(true, false);
        t = MP_TimerStart();
        run(false, false);
        const double withoutCopy = MP_TimerElapsedMs(t);
        const double copyTime = withCopy - withoutCopy;
        MP_Log("Time with Buffercopy: %f\n", withCopy);
        MP_Log("Time without Buffercopy: %f\n", withoutCopy);
        MP_Log("Time Buffercopy: %f\n", copyTime);

        auto measure = [&](const char* name, uint32_t size) {
            return compareKernelSpeed(name, size, size, source.get(), destination.get(), 6, 6, &params,
                                      false, false, copyTime);
        };
        baseParams(&params);
        params.p[0][0] = 0.5f;
        params.p[1][0] = 0.5f;
        MP_SetForceCPUFlag("MP_calcPixelReExposePicture", measure("MP_calcPixelReExposePicture", kTestSize));

        baseParams(&params);
        params.p[0][0] = 0.4f;
        params.p[1][0] = 0.5f;
        MP_SetForceCPUFlag("MP_calcPixelSyntheticExposePicture",
                           measure("MP_calcPixelSyntheticExposePicture", kTestSize));

        baseParams(&params);
        MP_SetForceCPUFlag("MP_calcPixelColorIntensity", measure("MP_calcPixelColorIntensity", kTestSize));

        baseParams(&params);
        params.p[0][0] = 0.5f;
        MP_SetForceCPUFlag("MP_calcPixelDeNoiseMedian", measure("MP_calcPixelDeNoiseMedian", kTestSize));

        baseParams(&params);
        params.p[0][0] = 0.5f;
        MP_SetForceCPUFlag("MP_calcPixelSharpen", measure("MP_calcPixelSharpen", kTestSize));

        baseParams(&params);
        for (int i = 0; i < 9; ++i) params.p[0][i] = 0.5f;
        MP_SetForceCPUFlag("MP_calcPixelColorSpaceConversion",
                           measure("MP_calcPixelColorSpaceConversion", kTestSize));

        baseParams(&params);
        for (int i = 0; i < 9; ++i) params.p[0][i] = 0.5f;
        params.p[1][0] = 0.445f;
        const float knots[12] = {0.0f, 0.0f, 0.2f, 0.2f, 0.4f, 0.4f, 0.6f, 0.6f, 0.8f, 0.8f, 1.0f, 1.0f};
        std::memcpy(params.p[2], knots, sizeof(knots));
        std::memset(params.p[3], 0, sizeof(params.p[3]));
        params.p[3][1] = 100.0f;
        std::memset(params.p[4], 0, sizeof(params.p[4]));
        const uint32_t lumHD = static_cast<uint32_t>(measure("MP_calcPixelDeNoiseLumHD", kDeNoiseTestSize));
        MP_SetForceCPUFlag("MP_calcPixelDeNoiseLumHD", lumHD);
        MP_SetForceCPUFlag("MP_calcPixelHDLumSharpen", lumHD);
    }
    // The device image belongs to the test buffers freed below: it must
    // never be taken for a caller's image.
    releaseSlots();
    MP_Log("compareKernelSpeeds: %f ms\n", MP_TimerElapsedMs(start));
}
