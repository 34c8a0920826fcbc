// Files written whole or not at all: a failed or interrupted write leaves the
// old file, a finished one replaces it with the old rights.
#include <gtest/gtest.h>

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <iterator>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "platform/pl_atomicfile.h"
#include "tests/common/test_util.h"

namespace atomicfile_test {

namespace {

std::string readAll(const std::string& path)
{
    std::ifstream f(path, std::ios::binary);
    std::stringstream s;
    s << f.rdbuf();
    return s.str();
}

void writePlain(const std::string& path, const std::string& text)
{
    std::ofstream(path, std::ios::binary | std::ios::trunc) << text;
}

std::vector<std::string> entries(const std::string& dir)
{
    std::vector<std::string> names;
    if (DIR* d = opendir(dir.c_str())) {
        while (dirent* e = readdir(d))
            if (std::string(e->d_name) != "." && std::string(e->d_name) != "..") names.push_back(e->d_name);
        closedir(d);
    }
    return names;
}

std::string pattern(size_t bytes)
{
    std::string s(bytes, '\0');
    for (size_t i = 0; i < bytes; ++i) s[i] = char('a' + (i * 7 + i / 251) % 26);
    return s;
}

// Runs `body` in a child with the file size limited to `limit` bytes (the
// limit signal ignored, so writes fail with EFBIG) and returns its exit code.
template <class F>
int inChildWithSizeLimit(rlim_t limit, F body)
{
    const pid_t pid = fork();
    if (pid == 0) {
        signal(SIGXFSZ, SIG_IGN);
        rlimit r{limit, limit};
        setrlimit(RLIMIT_FSIZE, &r);
        _exit(body());
    }
    int status = 0;
    waitpid(pid, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

}  // namespace

TEST(AtomicFile, CommitReplacesTheFileAndKeepsItsRights)
{
    const std::string dir = testutil::MakeTempDir("atomic_commit");
    const std::string path = dir + "/result.bin";
    writePlain(path, "old");
    ASSERT_EQ(chmod(path.c_str(), 0640), 0);

    const std::string data = pattern(3 << 20);
    platform::CAtomicFile f(path);
    ASSERT_TRUE(f.Open());
    // Nothing reaches the target before the commit.
    for (size_t off = 0; off < data.size(); off += 65536) ASSERT_TRUE(f.Write(data.data() + off, 65536));
    EXPECT_EQ(readAll(path), "old");
    // Encoders seek back to patch headers.
    ASSERT_EQ(f.Seek(0, SEEK_SET), 0);
    ASSERT_TRUE(f.Write("HEAD", 4));
    ASSERT_EQ(f.Seek(0, SEEK_END), int64_t(data.size()));
    ASSERT_TRUE(f.Commit());

    EXPECT_EQ(readAll(path), "HEAD" + data.substr(4));
    struct stat st {};
    ASSERT_EQ(stat(path.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0640u);
    EXPECT_EQ(entries(dir), std::vector<std::string>{"result.bin"});

    // A new file gets the rights a plain new file would get.
    const mode_t mask = umask(022);
    ASSERT_TRUE(platform::WriteFileAtomic(dir + "/new.bin", "x", 1));
    umask(mask);
    ASSERT_EQ(stat((dir + "/new.bin").c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0644u);
}

TEST(AtomicFile, FailuresKeepTheOldFileAndRemoveTheTemporaryOne)
{
    const std::string dir = testutil::MakeTempDir("atomic_fail");
    const std::string path = dir + "/keep.bin";
    writePlain(path, "old good file");

    // The file system refuses the bytes half way (a full disk looks the same
    // to the writer): every size of write hits it.
    for (const size_t chunk : {size_t(1), size_t(4096), size_t(1 << 20)}) {
        SCOPED_TRACE(chunk);
        const int code = inChildWithSizeLimit(100000, [&] {
            platform::CAtomicFile f(path);
            if (!f.Open()) return 10;
            const std::string data = pattern(300000);
            bool ok = true;
            for (size_t off = 0; off < data.size() && ok; off += chunk)
                ok = f.Write(data.data() + off, std::min(chunk, data.size() - off));
            if (f.Commit()) return 11;
            if (f.Error() != EFBIG) return 12;
            if (f.ErrorText().find(path) == std::string::npos) return 13;
            // Writes after a failure fail too.
            if (f.Write("x", 1)) return 14;
            return 0;
        });
        EXPECT_EQ(code, 0);
        EXPECT_EQ(readAll(path), "old good file");
        EXPECT_EQ(entries(dir), std::vector<std::string>{"keep.bin"});
    }

    // No folder: nothing is created, the reason is given.
    std::string why;
    EXPECT_FALSE(platform::WriteFileAtomic(dir + "/missing/x.bin", "x", 1, &why));
    EXPECT_NE(why.find("missing/x.bin"), std::string::npos) << why;
    // A folder in the target's place stays a folder.
    ASSERT_EQ(mkdir((dir + "/sub").c_str(), 0755), 0);
    EXPECT_FALSE(platform::WriteFileAtomic(dir + "/sub", "x", 1));
    EXPECT_EQ(entries(dir).size(), 2u);

    // Discarding on purpose leaves the target alone as well.
    {
        platform::CAtomicFile f(path);
        ASSERT_TRUE(f.Open());
        ASSERT_TRUE(f.Write("new", 3));
        f.Discard();
        EXPECT_FALSE(f.Commit());
    }
    EXPECT_EQ(readAll(path), "old good file");
    EXPECT_EQ(entries(dir).size(), 2u);
}

TEST(AtomicFile, AWriterKilledAtAnyPointLeavesTheOldFile)
{
    const std::string dir = testutil::MakeTempDir("atomic_kill");
    const std::string path = dir + "/target.bin";
    const std::string old = pattern(50000);
    const std::string next = pattern(4 << 20).substr(7);
    for (const int percent : {0, 25, 50, 75, 99, 100}) {
        SCOPED_TRACE(percent);
        writePlain(path, old);
        int ready[2];
        ASSERT_EQ(pipe(ready), 0);
        const pid_t pid = fork();
        if (pid == 0) {
            close(ready[0]);
            platform::CAtomicFile f(path);
            if (!f.Open()) _exit(1);
            const size_t stop = next.size() * size_t(percent) / 100;
            if (!f.Write(next.data(), stop)) _exit(1);
            // At 100 % the kill comes between the last write and the commit.
            if (write(ready[1], "k", 1) != 1) _exit(1);
            pause();
            f.Write(next.data() + stop, next.size() - stop);
            f.Commit();
            _exit(0);
        }
        close(ready[1]);
        char c = 0;
        ASSERT_EQ(read(ready[0], &c, 1), 1);
        close(ready[0]);
        kill(pid, SIGKILL);
        int status = 0;
        waitpid(pid, &status, 0);
        EXPECT_TRUE(WIFSIGNALED(status));
        EXPECT_EQ(readAll(path), old);
    }
    // What a killed writer leaves is a hidden temporary file, never the target.
    for (const std::string& name : entries(dir))
        EXPECT_TRUE(name == "target.bin" || name.rfind(".target.bin.", 0) == 0) << name;
}

// Every kill during a write leaves a temporary as large as the file; the next
// write of the same target clears those whose writer no longer runs.
TEST(AtomicFile, StaleTemporariesOfEndedWritersGoWithTheNextWrite)
{
    const std::string dir = testutil::MakeTempDir("atomic_stale");
    const std::string path = dir + "/target.bin";
    const pid_t ended = fork();
    if (ended == 0) _exit(0);
    ASSERT_GT(ended, 0);
    ASSERT_EQ(waitpid(ended, nullptr, 0), ended);
    int ready[2];
    ASSERT_EQ(pipe(ready), 0);
    const pid_t living = fork();
    if (living == 0) {
        close(ready[0]);
        pause();
        _exit(0);
    }
    ASSERT_GT(living, 0);
    close(ready[1]);

    const std::string dead = std::to_string(ended);
    const std::string gone[] = {".target.bin." + dead + ".1a2b3c4d5e.1", ".target.bin." + dead + ".0.ffffffffffffffff"};
    const std::string kept[] = {
        ".target.bin." + std::to_string(living) + ".1a2b3c4d5e.1",  // a writer that still runs
        ".target.bin." + std::to_string(getpid()) + ".1a2b3c4d5e.2",  // this process
        // names that only look alike, all with the ended writer's pid
        ".target.bin." + dead + ".1a2b3c4d5e",
        ".target.bin." + dead + ".1a2b3c4d5e.1.x",
        ".target.bin." + dead + ".1A2B.1",
        ".target.bin." + dead + ".1a2b.1g",
        ".target.bin.0" + dead + ".1a2b.1",
        ".target.bin.-" + dead + ".1a2b.1",
        ".target.bin.5." + dead + ".1a2b.1",  // a temporary of "target.bin.5"
        ".other.bin." + dead + ".1a2b.1",
        ".target.binx." + dead + ".1a2b.1",
        "target.bin." + dead + ".1a2b.1",
        ".target.bin.0.1a2b.1",
        ".target.bin.99999999999.1a2b.1",
    };
    for (const std::string& name : gone) writePlain(dir + "/" + name, pattern(1000));
    for (const std::string& name : kept) writePlain(dir + "/" + name, "not ours to remove");
    // A folder of the same pattern is no temporary file either.
    const std::string folder = ".target.bin." + dead + ".1a2b.7";
    ASSERT_EQ(mkdir((dir + "/" + folder).c_str(), 0755), 0);

    ASSERT_TRUE(platform::WriteFileAtomic(path, "new", 3));
    EXPECT_EQ(readAll(path), "new");
    std::vector<std::string> expected(std::begin(kept), std::end(kept));
    expected.push_back(folder);
    expected.push_back("target.bin");
    std::vector<std::string> left = entries(dir);
    std::sort(expected.begin(), expected.end());
    std::sort(left.begin(), left.end());
    EXPECT_EQ(left, expected);

    kill(living, SIGKILL);
    waitpid(living, nullptr, 0);
}

TEST(AtomicFile, AWriteAfterAKilledLargeWriteLeavesNoTemporary)
{
    const std::string dir = testutil::MakeTempDir("atomic_killed_large");
    const std::string path = dir + "/picture.tif";
    writePlain(path, "old");
    const std::string chunk = pattern(1 << 20);
    int ready[2];
    ASSERT_EQ(pipe(ready), 0);
    const pid_t pid = fork();
    if (pid == 0) {
        close(ready[0]);
        platform::CAtomicFile f(path);
        if (!f.Open()) _exit(1);
        for (int i = 0; i < 64; ++i)
            if (!f.Write(chunk.data(), chunk.size())) _exit(1);
        if (write(ready[1], "k", 1) != 1) _exit(1);
        // Still writing when the kill comes.
        for (;;) f.Write(chunk.data(), chunk.size()), f.Seek(int64_t(64) << 20, SEEK_SET);
    }
    close(ready[1]);
    char c = 0;
    ASSERT_EQ(read(ready[0], &c, 1), 1);
    close(ready[0]);
    kill(pid, SIGKILL);
    int status = 0;
    waitpid(pid, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status));
    std::vector<std::string> left = entries(dir);
    ASSERT_EQ(left.size(), 2u);
    const std::string temp = left[0] == "picture.tif" ? left[1] : left[0];
    struct stat st {};
    ASSERT_EQ(stat((dir + "/" + temp).c_str(), &st), 0);
    EXPECT_GE(st.st_size, 64 << 20) << temp;

    ASSERT_TRUE(platform::WriteFileAtomic(path, "new picture", 11));
    EXPECT_EQ(readAll(path), "new picture");
    EXPECT_EQ(entries(dir), std::vector<std::string>{"picture.tif"});
}

}  // namespace atomicfile_test
