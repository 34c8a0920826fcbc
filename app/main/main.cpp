// Program entry. The window and the full start-up sequence grow here; for now,
// after the single-instance check, the program brings the engine up as the real start-up will (engine, CPU
// mode with its allocation limit, OpenCL on the GPU or CPU fallback), reports
// what it found and shuts the engine down in order.
#include <QCoreApplication>
#include <QDir>
#include <QThread>

#include <cstdio>

#include "app/appstart.h"
#include "app/hdrapplication.h"
#include "engine/mp_startup.h"
#include "engine/mp_values.h"
#include "engine/opencl/mp_opencl.h"
#include "platform/pl_sysinfo.h"

int main(int argc, char** argv)
{
    ChooseHeadlessPlatformIfNeeded();
    HDRApplication app(argc, argv, InstanceKeyForVersion(1, 3));
    if (ForwardToRunningInstance(app, QCoreApplication::arguments())) return 0;
    QCoreApplication::setOrganizationName("Brivex Kavo");
    QCoreApplication::setApplicationName("Brivex Kavo");

    const QByteArray texturePath = QDir(QCoreApplication::applicationDirPath()).absoluteFilePath("textures").toUtf8();
    MP_UI_Init(texturePath.constData(), QThread::idealThreadCount(), 1920, 1080);
    std::printf("Brivex Kavo: engine started with %d threads\n", MP_UI_GetThreadCount());

    uint64_t total = 0, avail = 0;
    if (platform::GetPhysicalMemory(&total, &avail)) {
        std::printf("Brivex Kavo: physical memory %llu MB, available %llu MB\n",
                    (unsigned long long)(total >> 20), (unsigned long long)(avail >> 20));
        MP_UI_SetMaxMemAllocSize(MP_CALCMODE_CPU, double(avail));
    }
    MP_UI_SetCalcMode(MP_CALCMODE_CPU);

    OpenCLManager* ocl = OpenCLManager::instance();
    bool gpu = false;
    if (ocl && ocl->loadLibrary()) {
        ocl->setMaxMemAllocSize(MP_CALCMODE_OPENCL_GPU);
        gpu = ocl->init(MP_CALCMODE_OPENCL_GPU) == 0;
    }
    if (gpu) {
        MP_UI_SetCalcMode(MP_CALCMODE_OPENCL_GPU);
        if (!ocl->loadKernelIni()) {
            ocl->compareKernelSpeeds();
            ocl->saveKernelIni();
        }
    } else {
        MP_UI_SetCalcMode(MP_CALCMODE_CPU);
    }
    std::printf("Brivex Kavo: calculation mode %d (%s)\n", int(MP_UI_GetCalcMode()),
                gpu ? "OpenCL GPU" : "CPU");

    const QStringList args = QCoreApplication::arguments();
    for (int i = 1; i < args.size(); ++i)
        std::printf("Brivex Kavo: argument %d: %s\n", i, args[i].toLocal8Bit().constData());

    MP_UI_Exit();
    OpenCLManager::release();
    std::printf("Brivex Kavo: engine shut down\n");
    return 0;
}
