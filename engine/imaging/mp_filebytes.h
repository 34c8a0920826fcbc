#pragma once
// Reading an image file's own fields before a decoder sees it: byte order
// helpers, a file read at offsets that fails on any short read, and a
// buffered byte reader. Counts saturate in 64 bits, so a hostile header only
// ever asks for more than the file holds. Shared by the imaging files only.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <vector>

namespace mp_filebytes {

inline uint64_t Add(uint64_t a, uint64_t b)
{
    uint64_t r;
    return __builtin_add_overflow(a, b, &r) ? UINT64_MAX : r;
}

inline uint64_t Mul(uint64_t a, uint64_t b)
{
    uint64_t r;
    return __builtin_mul_overflow(a, b, &r) ? UINT64_MAX : r;
}

inline uint16_t LE16(const uint8_t* p) { return uint16_t(p[0] | p[1] << 8); }
inline uint32_t LE32(const uint8_t* p)
{
    return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24;
}
inline uint16_t BE16(const uint8_t* p) { return uint16_t(p[0] << 8 | p[1]); }
inline uint32_t BE32(const uint8_t* p)
{
    return uint32_t(p[0]) << 24 | uint32_t(p[1]) << 16 | uint32_t(p[2]) << 8 | uint32_t(p[3]);
}
inline uint64_t BE64(const uint8_t* p) { return uint64_t(BE32(p)) << 32 | BE32(p + 4); }

// A regular file read at offsets; a read that does not get every byte fails.
class CFile
{
public:
    explicit CFile(const char* path) : m_fd(path ? ::open(path, O_RDONLY | O_CLOEXEC) : -1)
    {
        struct stat st;
        if (m_fd >= 0 && (::fstat(m_fd, &st) != 0 || !S_ISREG(st.st_mode))) {
            ::close(m_fd);
            m_fd = -1;
        }
        if (m_fd >= 0) m_size = uint64_t(st.st_size);
    }
    ~CFile()
    {
        if (m_fd >= 0) ::close(m_fd);
    }
    CFile(const CFile&) = delete;
    CFile& operator=(const CFile&) = delete;

    bool Open() const { return m_fd >= 0; }
    uint64_t Size() const { return m_size; }
    // Only the header is asked for: the walks through the data are left out.
    void SetHeaderOnly() { m_bHeaderOnly = true; }
    bool HeaderOnly() const { return m_bHeaderOnly; }
    bool Read(uint64_t at, void* buffer, uint64_t bytes) const
    {
        if (at > m_size || bytes > m_size - at) return false;
        auto* p = static_cast<uint8_t*>(buffer);
        while (bytes > 0) {
            const ssize_t n = ::pread(m_fd, p, size_t(bytes), off_t(at));
            if (n < 0 && errno == EINTR) continue;
            if (n <= 0) return false;
            p += n;
            at += uint64_t(n);
            bytes -= uint64_t(n);
        }
        return true;
    }

private:
    int m_fd;
    uint64_t m_size = 0;
    bool m_bHeaderOnly = false;
};

// Reads a file from an offset on, a buffer at a time.
class CReader
{
public:
    CReader(const CFile& f, uint64_t at) : m_file(f), m_pos(at) {}
    uint64_t Pos() const { return m_pos; }
    // False at the end of the file.
    bool Byte(uint8_t& b)
    {
        if (m_pos < m_at || m_pos - m_at >= m_bytes) {
            if (m_pos >= m_file.Size()) return false;
            m_at = m_pos;
            m_bytes = std::min<uint64_t>(m_buffer.size(), m_file.Size() - m_pos);
            if (!m_file.Read(m_at, m_buffer.data(), m_bytes)) {
                m_bytes = 0;
                return false;
            }
        }
        b = m_buffer[size_t(m_pos++ - m_at)];
        return true;
    }
    void Skip(uint64_t bytes) { m_pos = Add(m_pos, bytes); }
    void Seek(uint64_t at) { m_pos = at; }

private:
    const CFile& m_file;
    std::vector<uint8_t> m_buffer = std::vector<uint8_t>(size_t(1) << 16);
    uint64_t m_pos, m_at = 0, m_bytes = 0;
};

}  // namespace mp_filebytes
