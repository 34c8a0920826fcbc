#include "platform/pl_atomicfile.h"

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>

namespace platform {

namespace {

std::string folderOf(const std::string& path)
{
    const size_t slash = path.rfind('/');
    if (slash == std::string::npos) return ".";
    if (slash == 0) return "/";
    return path.substr(0, slash);
}

std::string nameOf(const std::string& path)
{
    const size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// A name no other writer of the same target picks: pid, time and a counter.
std::string uniqueSuffix()
{
    static std::atomic<uint64_t> counter{0};
    const uint64_t n = counter.fetch_add(1) + 1;
    const uint64_t t = uint64_t(std::chrono::steady_clock::now().time_since_epoch().count());
    char buf[64];
    std::snprintf(buf, sizeof buf, ".%d.%llx.%llx", int(getpid()), static_cast<unsigned long long>(t & 0xffffffffffull),
                  static_cast<unsigned long long>(n));
    return buf;
}

// Digits of one field of a temporary name: decimal without a leading zero
// (the pid) or lower-case hex, at most `maxDigits` of them.
bool IsNumberField(const std::string& s, bool hex, size_t maxDigits)
{
    if (s.empty() || s.size() > maxDigits) return false;
    for (char c : s)
        if (!((c >= '0' && c <= '9') || (hex && c >= 'a' && c <= 'f'))) return false;
    return hex || s[0] != '0';
}

// The writer's pid when `entry` is the name of a temporary file of `name`
// exactly as uniqueSuffix() makes them (".NAME.<pid>.<hex>.<hex>"), else 0.
pid_t TemporaryOwner(const std::string& entry, const std::string& name)
{
    const std::string prefix = "." + name + ".";
    if (entry.size() <= prefix.size() || entry.compare(0, prefix.size(), prefix) != 0) return 0;
    const std::string rest = entry.substr(prefix.size());
    const size_t a = rest.find('.');
    const size_t b = a == std::string::npos ? a : rest.find('.', a + 1);
    if (b == std::string::npos || rest.find('.', b + 1) != std::string::npos) return 0;
    const std::string pid = rest.substr(0, a);
    if (!IsNumberField(pid, false, 10) || !IsNumberField(rest.substr(a + 1, b - a - 1), true, 10) ||
        !IsNumberField(rest.substr(b + 1), true, 16))
        return 0;
    const long long value = std::stoll(pid);
    return value > 0 && value <= 0x7fffffffLL ? pid_t(value) : 0;
}

// Temporaries that killed writers of the same target left behind: each can
// be as large as the file. A pid that still runs keeps its file, whichever
// process it belongs to now; only a pid that no longer exists frees it.
void RemoveStaleTemporaries(const std::string& target)
{
    const std::string name = nameOf(target);
    DIR* dir = ::opendir(folderOf(target).c_str());
    if (!dir) return;
    const pid_t self = getpid();
    while (const dirent* e = ::readdir(dir)) {
        const pid_t owner = TemporaryOwner(e->d_name, name);
        if (owner <= 0 || owner == self) continue;
        if (::kill(owner, 0) == 0 || errno != ESRCH) continue;
        struct stat st {};
        if (::fstatat(::dirfd(dir), e->d_name, &st, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISREG(st.st_mode)) continue;
        ::unlinkat(::dirfd(dir), e->d_name, 0);
    }
    ::closedir(dir);
}

}  // namespace

CAtomicFile::CAtomicFile(std::string target) : m_strTarget(std::move(target)) {}

CAtomicFile::~CAtomicFile()
{
    if (!m_bCommitted) Discard();
}

bool CAtomicFile::Fail(int error)
{
    if (m_iError == 0) m_iError = error ? error : EIO;
    return false;
}

bool CAtomicFile::Open()
{
    if (m_iFd >= 0 || m_bCommitted) return Fail(EINVAL);
    if (m_strTarget.empty() || m_strTarget.back() == '/') return Fail(EISDIR);
    RemoveStaleTemporaries(m_strTarget);
    const std::string base = folderOf(m_strTarget) + "/." + nameOf(m_strTarget);
    for (int attempt = 0; attempt < 16; ++attempt) {
        const std::string temp = base + uniqueSuffix();
        // 0666 less the umask, as a plain new file would get.
        const int fd = ::open(temp.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0) {
            m_iFd = fd;
            m_strTemp = temp;
            return true;
        }
        if (errno != EEXIST) return Fail(errno);
    }
    return Fail(EEXIST);
}

bool CAtomicFile::Write(const void* data, size_t bytes)
{
    if (m_iError) return false;
    if (m_iFd < 0) return Fail(EBADF);
    const char* p = static_cast<const char*>(data);
    while (bytes > 0) {
        const ssize_t n = ::write(m_iFd, p, bytes);
        if (n < 0) {
            if (errno == EINTR) continue;
            return Fail(errno);
        }
        // A write that takes nothing would loop for ever; the disk is full.
        if (n == 0) return Fail(ENOSPC);
        p += n;
        bytes -= size_t(n);
        m_iPos += n;
        if (m_iPos > m_iEnd) m_iEnd = m_iPos;
    }
    return true;
}

int64_t CAtomicFile::Seek(int64_t offset, int whence)
{
    if (m_iError) return -1;
    if (m_iFd < 0) return Fail(EBADF), -1;
    const off_t r = ::lseek(m_iFd, off_t(offset), whence);
    if (r < 0) return Fail(errno), -1;
    m_iPos = int64_t(r);
    return m_iPos;
}

int64_t CAtomicFile::Read(void* data, size_t bytes)
{
    if (m_iError) return -1;
    if (m_iFd < 0) return Fail(EBADF), -1;
    for (;;) {
        const ssize_t n = ::read(m_iFd, data, bytes);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return Fail(errno), -1;
        m_iPos += n;
        return int64_t(n);
    }
}

bool CAtomicFile::Commit()
{
    if (m_bCommitted) return true;
    if (m_iFd < 0 && !m_iError) Fail(EBADF);
    if (!m_iError) {
        struct stat st {};
        if (::fsync(m_iFd) != 0)
            Fail(errno);
        else if (::fstat(m_iFd, &st) != 0)
            Fail(errno);
        else if (int64_t(st.st_size) != m_iEnd) {
            m_bIncomplete = true;
            Fail(EIO);
        }
    }
    if (!m_iError) {
        // The new file keeps the rights of the one it replaces.
        struct stat old {};
        if (::stat(m_strTarget.c_str(), &old) == 0 && S_ISREG(old.st_mode)) ::fchmod(m_iFd, old.st_mode & 07777);
    }
    if (m_iFd >= 0) {
        if (::close(m_iFd) != 0) Fail(errno);
        m_iFd = -1;
    }
    if (!m_iError && ::rename(m_strTemp.c_str(), m_strTarget.c_str()) != 0) Fail(errno);
    if (m_iError) {
        Discard();
        return false;
    }
    m_bCommitted = true;
    // Make the rename itself durable; the data already is.
    const int dir = ::open(folderOf(m_strTarget).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
    return true;
}

void CAtomicFile::Discard()
{
    if (m_iFd >= 0) {
        ::close(m_iFd);
        m_iFd = -1;
    }
    if (!m_strTemp.empty() && !m_bCommitted) ::unlink(m_strTemp.c_str());
    m_strTemp.clear();
}

std::string CAtomicFile::ErrorText() const
{
    if (!m_iError) return std::string();
    if (m_bIncomplete) return m_strTarget + ": " + std::strerror(EIO) + " (incomplete write)";
    return m_strTarget + ": " + std::strerror(m_iError);
}

bool WriteFileAtomic(const std::string& path, const void* data, size_t bytes, std::string* error)
{
    CAtomicFile file(path);
    const bool ok = file.Open() && file.Write(data, bytes) && file.Commit();
    if (!ok && error) *error = file.ErrorText();
    return ok;
}

}  // namespace platform
