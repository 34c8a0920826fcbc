#include "platform/pl_osinfo.h"

#include <sys/utsname.h>

#include <cstdio>

namespace platform {

std::string SystemName()
{
    struct utsname u;
    if (uname(&u) != 0) return "Unknown";
    return u.sysname;
}

int SystemVersionNumber()
{
    struct utsname u;
    if (uname(&u) != 0) return 0;
    int major = 0, minor = 0;
    if (std::sscanf(u.release, "%d.%d", &major, &minor) != 2) return 0;
    return major * 100 + minor;
}

}  // namespace platform
