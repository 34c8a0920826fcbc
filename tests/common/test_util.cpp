#include "tests/common/test_util.h"

#include <gtest/gtest.h>

#include <cmath>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string_view>

#include <sys/stat.h>

#include "platform/pl_sysinfo.h"

#include <QHashSeed>

namespace testutil {

namespace {
std::string g_home;
bool g_bOwnHome = false;

// gtest's flag is in argv before InitGoogleTest and in gtest's state after.
bool IsDeathTestChild(int argc, char** argv)
{
    if (!GTEST_FLAG_GET(internal_run_death_test).empty()) return true;
    constexpr std::string_view kFlag = "--gtest_internal_run_death_test";
    for (int i = 1; i < argc; ++i)
        if (std::string_view(argv[i]).substr(0, kFlag.size()) == kFlag) return true;
    return false;
}
}  // namespace

void SetTestHome(const std::string& home) { g_home = home; }
const std::string& TestHome() { return g_home; }

void SetUpTestHome(int argc, char** argv)
{
    const char* inherited = std::getenv("HOME");
    if (IsDeathTestChild(argc, argv) && inherited && *inherited) {
        g_home = inherited;
        std::string tmp = g_home + "/death-test-tmp-XXXXXX";
        if (mkdtemp(tmp.data())) setenv("TMPDIR", tmp.c_str(), 1);
        return;
    }
    std::string tmpl = (std::filesystem::temp_directory_path() / "brivex-test-home-XXXXXX").string();
    if (!mkdtemp(tmpl.data())) return;
    g_home = tmpl;
    g_bOwnHome = true;
    setenv("HOME", g_home.c_str(), 1);
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    if (!runtime || !*runtime) {
        const std::string folder = g_home + "/run";
        if (mkdir(folder.c_str(), 0700) == 0) setenv("XDG_RUNTIME_DIR", folder.c_str(), 1);
    }
}

void RemoveTestHome()
{
    if (!g_bOwnHome) return;
    std::error_code ec;
    std::filesystem::remove_all(g_home, ec);
}

std::string MakeTempDir(const std::string& name)
{
    std::filesystem::path p = std::filesystem::path(g_home.empty() ? "/tmp" : g_home) / name;
    std::filesystem::remove_all(p);
    std::filesystem::create_directories(p);
    return p.string();
}

CTempFolderInHome::CTempFolderInHome(const std::string& name) : m_strPath(MakeTempDir(name))
{
    if (const char* old = std::getenv("TMPDIR")) {
        m_bHad = true;
        m_strOld = old;
    }
    setenv("TMPDIR", m_strPath.c_str(), 1);
}

CTempFolderInHome::~CTempFolderInHome()
{
    if (m_bHad)
        setenv("TMPDIR", m_strOld.c_str(), 1);
    else
        unsetenv("TMPDIR");
}

bool PinFontSet()
{
    const std::string set = FontSet();
    const std::string file = FontSetFolder() + "/fonts.conf";
    if (!std::filesystem::is_regular_file(file)) {
        std::fprintf(stderr, "no font set \"%s\" in this build (%s is missing)\n", set.c_str(), file.c_str());
        return false;
    }
    setenv("BRIVEX_FONT_SET", set.c_str(), 1);
    setenv("FONTCONFIG_FILE", file.c_str(), 1);
    // Either would take fontconfig's paths elsewhere.
    unsetenv("FONTCONFIG_PATH");
    unsetenv("FONTCONFIG_SYSROOT");
    return true;
}

void PinMachineMemory()
{
    const std::string value = std::to_string(kTestMachineMemoryMB) + "," + std::to_string(kTestMachineAvailableMB);
    setenv(platform::kMachineMemoryVariable, value.c_str(), 1);
}

void PinHashOrder()
{
    // The variable is read once, maybe before main; the programs started later read it.
    setenv("QT_HASH_SEED", "0", 1);
    QHashSeed::setDeterministicGlobalSeed();
}

std::string FontSet()
{
    const char* set = std::getenv("BRIVEX_FONT_SET");
    return set && *set ? set : "dejavu";
}

std::string FontSetFolder() { return std::string(BRIVEX_FONTS_DIR) + "/" + FontSet(); }

std::string SourceDir()
{
    if (const char* s = std::getenv("BRIVEX_SOURCE_DIR")) return s;
    return BRIVEX_SOURCE_DIR;
}

std::vector<uint16_t> MakeRGB48(int width, int height, uint32_t seed)
{
    std::vector<uint16_t> img(size_t(width) * height * 3);
    uint32_t state = seed;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            state = state * 1664525u + 1013904223u;
            const double fx = width > 1 ? double(x) / (width - 1) : 0.0;
            const double fy = height > 1 ? double(y) / (height - 1) : 0.0;
            const double tex = 0.08 * std::sin(x * 0.7) * std::cos(y * 0.45);
            const double noise = ((state >> 16) & 0xFF) / 255.0 * 0.02;
            double c[3] = {0.1 + 0.8 * fx + tex + noise, 0.1 + 0.8 * fy - tex + noise,
                           0.5 + 0.3 * (fx - fy) + noise};
            for (int k = 0; k < 3; ++k) {
                double v = std::clamp(c[k], 0.0, 1.0);
                img[(size_t(y) * width + x) * 3 + k] = uint16_t(std::lround(v * 65535.0));
            }
        }
    return img;
}

bool WriteRle8Bmp(const std::string& path, uint32_t width, uint32_t height, uint32_t rows)
{
    std::string data;
    for (uint32_t y = 0; y < rows && y < height; ++y) {
        data += char(std::min<uint32_t>(width, 200));  // a run of up to 200 pixels
        data += char(y * 3);
        data += std::string("\0\0", 2);  // end of the row
    }
    data += std::string("\0\1", 2);  // end of the picture
    std::string palette;
    for (int i = 0; i < 256; ++i) palette += {char(i * 7), char(i * 13), char(i), '\0'};
    auto le = [](std::string& out, uint32_t v, int bytes) {
        for (int i = 0; i < bytes; ++i) out += char((v >> (8 * i)) & 0xFF);
    };
    const uint32_t offset = 14 + 40 + uint32_t(palette.size());
    std::string file = "BM";
    le(file, offset + uint32_t(data.size()), 4);
    le(file, 0, 4);
    le(file, offset, 4);
    le(file, 40, 4);
    le(file, width, 4);
    le(file, height, 4);
    le(file, 1, 2);  // planes
    le(file, 8, 2);  // bits per pixel
    le(file, 1, 4);  // RLE8
    le(file, uint32_t(data.size()), 4);
    le(file, 2835, 4);
    le(file, 2835, 4);
    le(file, 256, 4);
    le(file, 0, 4);
    std::ofstream f(path, std::ios::binary);
    f << file << palette << data;
    return bool(f.flush());
}

int HugePageAdvised(const void* p)
{
    if (!std::filesystem::exists("/sys/kernel/mm/transparent_hugepage/enabled")) return -1;
    std::ifstream smaps("/proc/self/smaps");
    if (!smaps) return -1;
    const uintptr_t at = reinterpret_cast<uintptr_t>(p);
    bool inside = false;
    std::string line;
    while (std::getline(smaps, line)) {
        // A mapping starts with "start-end perms ..." in hex.
        const size_t dash = line.find('-');
        const size_t space = line.find(' ');
        if (dash != std::string::npos && space != std::string::npos && dash < space &&
            line.find(':') > space) {
            const uintptr_t start = std::stoull(line.substr(0, dash), nullptr, 16);
            const uintptr_t end = std::stoull(line.substr(dash + 1, space - dash - 1), nullptr, 16);
            inside = at >= start && at < end;
            continue;
        }
        if (inside && line.rfind("VmFlags:", 0) == 0) {
            std::istringstream flags(line.substr(8));
            std::string flag;
            while (flags >> flag)
                if (flag == "hg") return 1;
            return 0;
        }
    }
    return -1;
}

namespace {

class CFailureSummary : public ::testing::EmptyTestEventListener
{
public:
    // gtest holds its lock while it reports a part result: the name is taken
    // when the test starts.
    void OnTestStart(const ::testing::TestInfo& info) override
    {
        m_strTest = std::string(info.test_suite_name()) + "." + info.name();
    }
    void OnTestEnd(const ::testing::TestInfo&) override { m_strTest = "(outside a test)"; }
    void OnTestPartResult(const ::testing::TestPartResult& result) override
    {
        if (!result.failed()) return;
        std::string line = m_strTest + " at " + std::string(result.file_name() ? result.file_name() : "?") + ":" +
                std::to_string(result.line_number()) + ":";
        // The first lines say what was expected; long program output follows.
        std::istringstream message(result.message());
        std::string part;
        for (int i = 0; i < 6 && std::getline(message, part); ++i) {
            if (part.size() > 240) part = part.substr(0, 240) + " ...";
            line += "\n    " + part;
        }
        m_lines.push_back(line);
    }
    void OnTestProgramEnd(const ::testing::UnitTest&) override
    {
        if (m_lines.empty()) return;
        std::printf("\nFailed assertions (%zu):\n", m_lines.size());
        const size_t shown = std::min<size_t>(m_lines.size(), 8);
        for (size_t i = 0; i < shown; ++i) std::printf("%s\n", m_lines[i].c_str());
        if (shown < m_lines.size()) std::printf("... and %zu more\n", m_lines.size() - shown);
        std::fflush(stdout);
    }

private:
    std::string m_strTest = "(outside a test)";
    std::vector<std::string> m_lines;
};

}  // namespace

void InstallFailureSummary()
{
    ::testing::UnitTest::GetInstance()->listeners().Append(new CFailureSummary);
}

}  // namespace testutil
