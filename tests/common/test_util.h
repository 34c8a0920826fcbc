#pragma once
// Helpers shared by the test programs.
#include <cstdint>
#include <string>
#include <vector>

namespace testutil {

// How long a test waits for a state it expects before it gives up and fails:
// long enough for a loaded two-core machine running several times slower than
// a quiet one. A wait ends on its condition; this is only its deadline.
constexpr int kPatienceMs = 120000;

void SetTestHome(const std::string& home);
// The temporary HOME of this test run.
const std::string& TestHome();

// What the test mains do first: HOME becomes a fresh folder in the temporary
// folder, and XDG_RUNTIME_DIR, when the session gives none, a private folder
// in it (else Qt and the instance channel fall back to folders of their own
// in the temporary folder that nobody removes). A child that a "threadsafe"
// death test starts (this program again, with gtest's internal flag) keeps
// its parent's HOME and runtime folder and gets a temporary folder inside
// that HOME: it ends without cleaning up, and what it leaves goes with the
// parent's HOME.
void SetUpTestHome(int argc, char** argv);
// Removes the HOME SetUpTestHome made, with everything in it; nothing in a
// death test's child.
void RemoveTestHome();
// A fresh empty folder below the test HOME.
std::string MakeTempDir(const std::string& name);

// While it lives, this process's temporary folder (TMPDIR) is a fresh folder
// below the test HOME (MakeTempDir(name)), which the run removes with the
// HOME: for a part of the program that keeps a folder of a fixed name in the
// temporary folder by design (the stacking's working folder), which a test
// must not leave in the system's. The folder before comes back after. Make
// it while no other thread of the test reads the environment.
class CTempFolderInHome
{
public:
    explicit CTempFolderInHome(const std::string& name);
    ~CTempFolderInHome();
    CTempFolderInHome(const CTempFolderInHome&) = delete;
    CTempFolderInHome& operator=(const CTempFolderInHome&) = delete;
    const std::string& Path() const { return m_strPath; }

private:
    std::string m_strPath;
    bool m_bHad = false;
    std::string m_strOld;
};
// What the test mains do before anything else: fontconfig reads the build's
// font set (cmake/FontSets.cmake) named by BRIVEX_FONT_SET, "dejavu" when it
// is unset, and nothing of the machine's own configuration or fonts; the
// programs a test starts inherit it. False, with a message, when the build
// has no such set: the main then ends the run.
bool PinFontSet();
// What the test mains do next: the program and the programs a test starts
// see a machine of kTestMachineMemoryMB with kTestMachineAvailableMB free
// (platform::kMachineMemoryVariable), whatever the machine has and whatever
// runs beside, so that no memory question or refusal depends on them. The
// process's own limits still apply.
constexpr unsigned kTestMachineMemoryMB = 16384;
constexpr unsigned kTestMachineAvailableMB = 12288;
void PinMachineMemory();
// And then: Qt's hashes keep one order in every run (QT_HASH_SEED=0, which
// the programs a test starts inherit), so that a reading that takes the
// first of equal counts from a QHash is the same in each run, not a matter
// of the process's random seed.
void PinHashOrder();
// The font set of this run and its folder in the build (fonts.conf, files.txt).
std::string FontSet();
std::string FontSetFolder();

// The source tree (for test data that is checked in).
std::string SourceDir();

// A deterministic RGB48 test picture: smooth gradients with some texture.
std::vector<uint16_t> MakeRGB48(int width, int height, uint32_t seed = 1);

// Writes an 8-bit RLE BMP of width x height with a colour palette whose
// first `rows` rows hold one short run each before the stream ends: a picture
// of any size in about a kilobyte (the decoder leaves the rest black). False
// when the file cannot be written.
bool WriteRle8Bmp(const std::string& path, uint32_t width, uint32_t height, uint32_t rows);

// Whether the memory mapping that holds `p` carries the huge-page advice
// (flag "hg" in /proc/self/smaps): 1 or 0, or -1 where the system has no
// transparent huge pages or cannot tell.
int HugePageAdvised(const void* p);

// Repeats each failed assertion (place and first lines) once more at the very
// end of the run: a log cut in its middle still shows why a test failed.
void InstallFailureSummary();

}  // namespace testutil
