// sr_zoom end to end: the 16-bit TIFF it writes, the same pixels at every
// thread setting, and a failed write that keeps the old file and ends with a
// non-zero exit code and a message.
#include <gtest/gtest.h>

#include <FreeImage.h>

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "tests/common/test_util.h"

namespace sr_zoom_test {

namespace {

const std::string kTool = std::string(BRIVEX_BIN_DIR) + "/sr_zoom";
constexpr const char* kPhoto = "/usr/share/matplotlib/mpl-data/sample_data/grace_hopper.jpg";

struct SResult {
    int code = -1;
    std::string err;
};

// Runs the tool; with `sizeLimit` its files may not grow beyond that many
// bytes, as on a nearly full disk.
SResult run(const std::vector<std::string>& args, rlim_t sizeLimit = RLIM_INFINITY)
{
    const std::string errPath = testutil::MakeTempDir("sr_zoom_err") + "/stderr.txt";
    const pid_t pid = fork();
    if (pid == 0) {
        const int err = open(errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        const int null = open("/dev/null", O_WRONLY);
        dup2(err, STDERR_FILENO);
        dup2(null, STDOUT_FILENO);
        if (sizeLimit != RLIM_INFINITY) {
            // Writes past the limit then fail with EFBIG instead of a signal.
            signal(SIGXFSZ, SIG_IGN);
            rlimit r{sizeLimit, sizeLimit};
            setrlimit(RLIMIT_FSIZE, &r);
        }
        std::vector<char*> argv{const_cast<char*>(kTool.c_str())};
        for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
        argv.push_back(nullptr);
        execv(kTool.c_str(), argv.data());
        _exit(127);
    }
    int status = 0;
    waitpid(pid, &status, 0);
    SResult r;
    r.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    std::ifstream f(errPath);
    std::stringstream s;
    s << f.rdbuf();
    r.err = s.str();
    return r;
}

std::string readAll(const std::string& path)
{
    std::ifstream f(path, std::ios::binary);
    std::stringstream s;
    s << f.rdbuf();
    return s.str();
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

// A small real photo as the input.
std::string makeInput(const std::string& dir)
{
    const std::string path = dir + "/in.png";
    FIBITMAP* photo = FreeImage_Load(FIF_JPEG, kPhoto, 0);
    if (!photo) return {};
    FIBITMAP* small = FreeImage_Rescale(photo, 120, 140, FILTER_BILINEAR);
    FreeImage_Unload(photo);
    const bool ok = small && FreeImage_Save(FIF_PNG, small, path.c_str(), 0);
    if (small) FreeImage_Unload(small);
    return ok ? path : std::string();
}

// The result's samples, rows as FreeImage keeps them; empty unless RGB16.
std::vector<uint16_t> samples(const std::string& path, unsigned& w, unsigned& h)
{
    std::vector<uint16_t> out;
    FIBITMAP* bmp = FreeImage_Load(FIF_TIFF, path.c_str(), 0);
    if (!bmp) return out;
    w = FreeImage_GetWidth(bmp);
    h = FreeImage_GetHeight(bmp);
    if (FreeImage_GetImageType(bmp) == FIT_RGB16)
        for (unsigned y = 0; y < h; ++y) {
            const auto* line = reinterpret_cast<const uint16_t*>(FreeImage_GetScanLine(bmp, int(y)));
            out.insert(out.end(), line, line + size_t(w) * 3);
        }
    FreeImage_Unload(bmp);
    return out;
}

}  // namespace

TEST(SrZoomTool, WritesTheSameSixteenBitResultEveryRun)
{
    FreeImage_Initialise(FALSE);
    const std::string dir = testutil::MakeTempDir("sr_zoom_threads");
    const std::string in = makeInput(dir);
    ASSERT_FALSE(in.empty());
    // Each thread count has its own picture; a run of it, capped or not,
    // always gives that one, over an old result or into a new file.
    for (const char* threads : {"1", "3"}) {
        SCOPED_TRACE(threads);
        std::vector<uint16_t> first;
        for (int pass = 0; pass < 2; ++pass) {
            const std::string out = dir + "/out" + threads + ".tiff";
            const SResult r = run({in, out, "--zoom", "2", "--threads", threads});
            ASSERT_EQ(r.code, 0) << r.err;
            unsigned w = 0, h = 0;
            const std::vector<uint16_t> px = samples(out, w, h);
            EXPECT_EQ(w, 240u);
            EXPECT_EQ(h, 280u);
            ASSERT_EQ(px.size(), size_t(240) * 280 * 3);
            if (first.empty())
                first = px;
            else
                EXPECT_TRUE(px == first);
        }
    }
    // Thread settings the tool cannot keep are refused before any work.
    for (const char* bad : {"0", "65", "1.5"}) EXPECT_EQ(run({in, dir + "/bad.tiff", "--threads", bad}).code, 2);
}

TEST(SrZoomTool, AFailedWriteKeepsTheOldFileAndFails)
{
    FreeImage_Initialise(FALSE);
    const std::string dir = testutil::MakeTempDir("sr_zoom_full");
    const std::string in = makeInput(dir);
    ASSERT_FALSE(in.empty());
    const std::string out = dir + "/result.tiff";
    std::ofstream(out, std::ios::binary) << "old good file";
    // The result needs about 400 kB; the file system takes 100 kB.
    const SResult r = run({in, out, "--zoom", "2", "--threads", "2"}, 100000);
    EXPECT_EQ(r.code, 1);
    EXPECT_NE(r.err.find("cannot write " + out), std::string::npos) << r.err;
    EXPECT_EQ(readAll(out), "old good file");
    const std::vector<std::string> names = entries(dir);
    EXPECT_EQ(names.size(), 2u);  // the input and the old result, no temporary file
}

TEST(SrZoomTool, ASixteenBitTiffInputGivesWhatTheSamePictureAsPngGives)
{
    FreeImage_Initialise(FALSE);
    const std::string dir = testutil::MakeTempDir("sr_zoom_tiff_in");
    const std::string small = makeInput(dir);
    ASSERT_FALSE(small.empty());
    // One 16-bit picture in both files: the TIFF takes the straight road into
    // the working buffer, the PNG the general one.
    FIBITMAP* eight = FreeImage_Load(FIF_PNG, small.c_str(), 0);
    ASSERT_NE(eight, nullptr);
    FIBITMAP* sixteen = FreeImage_ConvertToRGB16(eight);
    FreeImage_Unload(eight);
    ASSERT_NE(sixteen, nullptr);
    const unsigned w = FreeImage_GetWidth(sixteen), h = FreeImage_GetHeight(sixteen);
    for (unsigned y = 0; y < h; ++y) {
        auto* line = reinterpret_cast<FIRGB16*>(FreeImage_GetScanLine(sixteen, int(y)));
        for (unsigned x = 0; x < w; ++x) line[x].green = uint16_t(line[x].green ^ (x * 37 + y * 11));
    }
    const std::string tiff = dir + "/in16.tif", png = dir + "/in16.png";
    ASSERT_TRUE(FreeImage_Save(FIF_TIFF, sixteen, tiff.c_str(), TIFF_LZW));
    ASSERT_TRUE(FreeImage_Save(FIF_PNG, sixteen, png.c_str(), 0));
    FreeImage_Unload(sixteen);
    std::vector<uint16_t> results[2];
    for (int i = 0; i < 2; ++i) {
        const std::string out = dir + "/out" + std::to_string(i) + ".tiff";
        const SResult r = run({i == 0 ? tiff : png, out, "--zoom", "2", "--threads", "3"});
        ASSERT_EQ(r.code, 0) << r.err;
        unsigned ow = 0, oh = 0;
        results[i] = samples(out, ow, oh);
        EXPECT_EQ(ow, 240u);
        EXPECT_EQ(oh, 280u);
    }
    ASSERT_EQ(results[0].size(), size_t(240) * 280 * 3);
    EXPECT_TRUE(results[0] == results[1]);
    // A cut TIFF is refused with the general load's reason, nothing written.
    const std::string bytes = readAll(tiff);
    const std::string cut = dir + "/cut.tif";
    std::ofstream(cut, std::ios::binary) << bytes.substr(0, bytes.size() / 3);
    const SResult r = run({cut, dir + "/never.tiff"});
    EXPECT_EQ(r.code, 1);
    EXPECT_NE(r.err.find("cannot read " + cut), std::string::npos) << r.err;
    std::ifstream never(dir + "/never.tiff");
    EXPECT_FALSE(never.good());
}
}  // namespace sr_zoom_test
