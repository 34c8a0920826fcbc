// Program entry. The window and the full start-up sequence grow here; for now
// the program brings the engine up, reports what it found and shuts it down.
#include <QCoreApplication>
#include <QThread>

#include <cstdio>

#include "engine/mp_values.h"
#include "platform/pl_sysinfo.h"

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setOrganizationName("Brivex Kavo");
    QCoreApplication::setApplicationName("Brivex Kavo");

    MP_InitValues(QThread::idealThreadCount());
    std::printf("Brivex Kavo: engine started with %d threads\n", MP_UI_GetThreadCount());

    uint64_t total = 0, avail = 0;
    if (platform::GetPhysicalMemory(&total, &avail))
        std::printf("Brivex Kavo: physical memory %llu MB, available %llu MB\n",
                    (unsigned long long)(total >> 20), (unsigned long long)(avail >> 20));
    const QStringList args = QCoreApplication::arguments();
    for (int i = 1; i < args.size(); ++i)
        std::printf("Brivex Kavo: argument %d: %s\n", i, args[i].toLocal8Bit().constData());

    std::printf("Brivex Kavo: engine shut down\n");
    return 0;
}
