#pragma once
// A file written whole or not at all. The bytes go to a temporary file in the
// target's folder; Commit() checks that every write reached the file (no
// write error, no short write, the size on disk), flushes it to the disk and
// only then renames it over the target. Until then, and after any failure,
// the target keeps its old contents and the temporary file is removed. A
// process killed in the middle leaves the old target and at most a stray
// hidden temporary file beside it (".NAME.<pid>.<hex>.<hex>"); the next
// Open() of the same target removes such files whose process no longer runs.
#include <cstddef>
#include <cstdint>
#include <string>

namespace platform {

class CAtomicFile {
public:
    // `target` in the file-system encoding (UTF-8 here).
    explicit CAtomicFile(std::string target);
    ~CAtomicFile();  // discards the temporary file unless committed
    CAtomicFile(const CAtomicFile&) = delete;
    CAtomicFile& operator=(const CAtomicFile&) = delete;

    // Creates the temporary file; false (with Error()) when the folder does
    // not exist or cannot be written.
    bool Open();

    // Writes at the current position; a failure is remembered and makes every
    // later call and Commit() fail.
    bool Write(const void* data, size_t bytes);
    // lseek semantics; -1 on failure.
    int64_t Seek(int64_t offset, int whence);
    int64_t Tell() const { return m_iPos; }
    // Size of what was written so far.
    int64_t Size() const { return m_iEnd; }
    // Reads back what was written (some encoders do); bytes read or -1.
    int64_t Read(void* data, size_t bytes);

    // Verifies, flushes and renames over the target. False when anything
    // failed on the way; the target is then untouched.
    bool Commit();
    // Gives up: removes the temporary file, the target stays.
    void Discard();

    bool Failed() const { return m_iError != 0; }
    // errno of the first failure (EIO for a size that does not match).
    int Error() const { return m_iError; }
    // "<target>: <reason>" for messages and logs.
    std::string ErrorText() const;
    const std::string& Target() const { return m_strTarget; }
    const std::string& TempPath() const { return m_strTemp; }

private:
    bool Fail(int error);

    std::string m_strTarget;
    std::string m_strTemp;
    int m_iFd = -1;
    int m_iError = 0;
    int64_t m_iPos = 0;
    int64_t m_iEnd = 0;  // highest offset written
    bool m_bCommitted = false;
    bool m_bIncomplete = false;  // the size on disk did not match
};

// The whole buffer as the new contents of `path`, through CAtomicFile. On
// failure `error` (when given) receives CAtomicFile::ErrorText().
bool WriteFileAtomic(const std::string& path, const void* data, size_t bytes, std::string* error = nullptr);

}  // namespace platform
