#include "platform/pl_privatefolder.h"

#include <sys/stat.h>
#include <sys/types.h>
#include <unistd.h>

namespace platform {

unsigned CurrentUserId() { return unsigned(geteuid()); }

bool EnsurePrivateFolder(const std::string& path)
{
    if (path.empty()) return false;
    mkdir(path.c_str(), 0700);
    struct stat st;
    if (lstat(path.c_str(), &st) != 0) return false;
    return S_ISDIR(st.st_mode) && st.st_uid == geteuid() && (st.st_mode & 077) == 0;
}

bool IsPlainRegularFile(const std::string& path)
{
    struct stat st;
    return lstat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

}  // namespace platform
