// Files that hold no picture, under every ending the program or the tools
// take: a few lengths of zeros, of 0xFF bytes and of seeded random bytes,
// each format chosen as the program chooses it (from the content, then from
// the ending) and loaded through MP_FI_Load, whole and header-only. Every
// load ends; a file is refused with a one-line cause, or, where its bytes
// make a picture (they carry the format's mark, or the format has none),
// gives the same picture each time (a picture read from memory nobody wrote
// does not: the heap is filled differently before each load).
#include <gtest/gtest.h>

#include <FreeImage.h>

#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <mutex>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "engine/imaging/mp_imagefile.h"
#include "tests/common/test_util.h"

namespace imagesweep_test {

namespace {

// The endings of the program's open dialog and series; the tools take
// whatever FreeImage reads.
const char* const kProgramEndings[] = {
    "ppm", "pfm", "jpg", "jpe", "jpeg", "jif", "tiff", "tif", "tif32", "bmp", "png", "psd", "pcx",
    "tga", "exr", "hdr", "cr2", "crw", "raf", "fff", "3fr", "dng", "kdc", "dcr", "mrw", "nef",
    "nrw", "nrf", "orf", "rw2", "raw", "rwl", "pef", "srw", "sr2", "srf", "arw", "pcd", "koa",
    "iff", "lbm", "pict", "pct", "pic", "sgi", "jp2", "jxr", "hdp", "wdp", "iiq", "x3f", "cr3"};

const size_t kLengths[] = {0, 1, 8, 30, 100, 300, 520, 1000, 5000};

enum class EFill { eZeros, eOnes, eRandom };

std::vector<std::string> Endings()
{
    std::set<std::string> all(std::begin(kProgramEndings), std::end(kProgramEndings));
    for (int i = 0; i < FreeImage_GetFIFCount(); ++i) {
        const auto fif = FREE_IMAGE_FORMAT(i);
        if (!FreeImage_FIFSupportsReading(fif)) continue;
        std::stringstream list(FreeImage_GetFIFExtensionList(fif) ? FreeImage_GetFIFExtensionList(fif) : "");
        for (std::string ending; std::getline(list, ending, ',');)
            if (!ending.empty()) all.insert(ending);
    }
    return {all.begin(), all.end()};
}

std::string Bytes(EFill fill, size_t length)
{
    std::string b(length, fill == EFill::eOnes ? '\xFF' : '\0');
    if (fill == EFill::eRandom) {
        std::mt19937 random(uint32_t(length) * 2654435761u + 17);
        for (char& c : b) c = char(random() & 0xFF);
    }
    return b;
}

// Ends the program, naming the file, when a load does not end in time: a
// hung decoder cannot be stopped from outside its thread.
class CWatchdog
{
public:
    CWatchdog() : m_thread([this] { Watch(); }) {}
    ~CWatchdog()
    {
        {
            const std::lock_guard<std::mutex> lock(m_mutex);
            m_bStop = true;
        }
        m_changed.notify_all();
        m_thread.join();
    }
    void Arm(const std::string& what)
    {
        const std::lock_guard<std::mutex> lock(m_mutex);
        m_what = what;
        m_deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(testutil::kPatienceMs);
        ++m_armed;
        m_changed.notify_all();
    }
    void Disarm()
    {
        const std::lock_guard<std::mutex> lock(m_mutex);
        m_what.clear();
        m_changed.notify_all();
    }

private:
    void Watch()
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        while (!m_bStop) {
            if (m_what.empty()) {
                m_changed.wait(lock);
                continue;
            }
            const uint64_t armed = m_armed;
            if (m_changed.wait_until(lock, m_deadline, [&] { return m_bStop || m_armed != armed || m_what.empty(); }))
                continue;
            std::fprintf(stderr, "FAILED: loading %s did not end within %d s\n", m_what.c_str(), testutil::kPatienceMs / 1000);
            std::fflush(stderr);
            std::_Exit(1);
        }
    }

    std::mutex m_mutex;
    std::condition_variable m_changed;
    std::string m_what;
    std::chrono::steady_clock::time_point m_deadline;
    uint64_t m_armed = 0;
    bool m_bStop = false;
    std::thread m_thread;
};

volatile uint8_t g_sink;

// Blocks of many sizes filled with `fill` and freed again: the next
// allocations of a decoder get them back with these bytes in them.
void FillHeap(uint8_t fill)
{
    std::vector<void*> blocks;
    for (size_t n = 32; n <= (size_t(1) << 20); n = n * 3 / 2) {
        auto* p = static_cast<uint8_t*>(std::malloc(n));
        if (!p) continue;
        std::memset(p, fill, n);
        g_sink = p[n / 2];
        blocks.push_back(p);
    }
    for (void* p : blocks) std::free(p);
}

// Formats whose files FreeImage cannot tell by their bytes (no mark, or
// one only some versions carry): any bytes under their ending may be a
// picture. Every other format's picture carries its mark.
bool Markless(FREE_IMAGE_FORMAT fif)
{
    return fif == FIF_KOALA || fif == FIF_PCD || fif == FIF_TARGA || fif == FIF_WBMP || fif == FIF_CUT ||
           fif == FIF_RAW || fif == FIF_PICT;
}

struct SLoad
{
    FIBITMAP* dib = nullptr;
    MP_LoadReport report;
    ~SLoad()
    {
        if (dib) FreeImage_Unload(dib);
    }
};

bool SamePicture(FIBITMAP* a, FIBITMAP* b)
{
    const unsigned w = FreeImage_GetWidth(a), h = FreeImage_GetHeight(a);
    if (w != FreeImage_GetWidth(b) || h != FreeImage_GetHeight(b) || FreeImage_GetBPP(a) != FreeImage_GetBPP(b) ||
        FreeImage_GetImageType(a) != FreeImage_GetImageType(b))
        return false;
    const unsigned line = FreeImage_GetLine(a);
    for (unsigned y = 0; y < h; ++y)
        if (std::memcmp(FreeImage_GetScanLine(a, int(y)), FreeImage_GetScanLine(b, int(y)), line) != 0) return false;
    if (FreeImage_GetColorsUsed(a) != FreeImage_GetColorsUsed(b)) return false;
    return FreeImage_GetColorsUsed(a) == 0 ||
           std::memcmp(FreeImage_GetPalette(a), FreeImage_GetPalette(b), FreeImage_GetColorsUsed(a) * 4) == 0;
}

// Every ending and length of one kind of bytes; returns what went wrong.
std::vector<std::string> Sweep(EFill fill, const std::string& dir)
{
    static const uint8_t kHeapFill[3] = {0, 0xA5, 0x3C};
    std::vector<std::string> faults;
    CWatchdog watchdog;
    for (const std::string& ending : Endings()) {
        for (const size_t length : kLengths) {
            const std::string path = dir + "/" + std::to_string(length) + "." + ending;
            const std::string bytes = Bytes(fill, length);
            std::ofstream(path, std::ios::binary | std::ios::trunc).write(bytes.data(), std::streamsize(bytes.size()));
            const std::string name = std::to_string(length) + "-byte ." + ending;
            FREE_IMAGE_FORMAT fif = FreeImage_GetFileType(path.c_str(), 0);
            if (fif == FIF_UNKNOWN) fif = FreeImage_GetFIFFromFilename(path.c_str());
            if (fif == FIF_UNKNOWN || !FreeImage_FIFSupportsReading(fif)) continue;  // "not an image file"
            const int flags = fif == FIF_JPEG ? JPEG_ACCURATE | JPEG_EXIFROTATE : 0;
            SLoad loads[3];
            for (int i = 0; i < 3; ++i) {
                if (i > 0) FillHeap(kHeapFill[i]);
                watchdog.Arm(path);
                loads[i].dib = MP_FI_Load(fif, path.c_str(), flags, &loads[i].report);
                watchdog.Disarm();
                if (!loads[0].dib) break;
            }
            // Header-only, as the stacking's memory report reads the first
            // frame: it ends too, and gives pixels only where the whole load
            // gives a picture (some formats FreeImage decodes whole anyway).
            SLoad head;
            watchdog.Arm(path + " (header only)");
            head.dib = MP_FI_Load(fif, path.c_str(), flags | FIF_LOAD_NOPIXELS, &head.report);
            watchdog.Disarm();
            if (!head.dib) {
                const std::string text = MP_LoadReportText(head.report);
                if (head.report.status == MP_LOAD_OK || text.empty() || text.find('\n') != std::string::npos)
                    faults.push_back(name + ": refused header-only without a one-line cause (\"" + text + "\")");
            } else if (FreeImage_HasPixels(head.dib) && !loads[0].dib) {
                faults.push_back(name + ": a header-only load gives " + std::to_string(FreeImage_GetWidth(head.dib)) +
                                 " x " + std::to_string(FreeImage_GetHeight(head.dib)) +
                                 " pixels the whole load refuses");
            }
            if (!loads[0].dib) {
                const std::string text = MP_LoadReportText(loads[0].report);
                if (loads[0].report.status == MP_LOAD_OK || text.empty() || text.find('\n') != std::string::npos)
                    faults.push_back(name + ": refused without a one-line cause (\"" + text + "\")");
                continue;
            }
            if (FreeImage_GetFileType(path.c_str(), 0) != fif && !Markless(fif)) {
                faults.push_back(name + ": loads as " + std::to_string(FreeImage_GetWidth(loads[0].dib)) + " x " +
                                 std::to_string(FreeImage_GetHeight(loads[0].dib)) +
                                 " pixels by its ending alone, without its format's mark");
                continue;
            }
            for (int i = 1; i < 3; ++i) {
                if (!loads[i].dib || loads[i].report.status != loads[0].report.status ||
                    !SamePicture(loads[0].dib, loads[i].dib)) {
                    faults.push_back(name + ": loads as " + std::to_string(FreeImage_GetWidth(loads[0].dib)) + " x " +
                                     std::to_string(FreeImage_GetHeight(loads[0].dib)) +
                                     " pixels, another picture each time");
                    break;
                }
            }
        }
    }
    return faults;
}

std::string Lines(const std::vector<std::string>& faults)
{
    std::string text;
    for (const std::string& f : faults) text += "\n  " + f;
    return text;
}

TEST(ImageSweep, ZeroBytesEndAndAreRefusedOrLoadTheSame)
{
    const std::vector<std::string> faults = Sweep(EFill::eZeros, testutil::MakeTempDir("sweep_zeros"));
    EXPECT_TRUE(faults.empty()) << Lines(faults);
}

TEST(ImageSweep, FFBytesEndAndAreRefusedOrLoadTheSame)
{
    const std::vector<std::string> faults = Sweep(EFill::eOnes, testutil::MakeTempDir("sweep_ff"));
    EXPECT_TRUE(faults.empty()) << Lines(faults);
}

TEST(ImageSweep, RandomBytesEndAndAreRefusedOrLoadTheSame)
{
    const std::vector<std::string> faults = Sweep(EFill::eRandom, testutil::MakeTempDir("sweep_random"));
    EXPECT_TRUE(faults.empty()) << Lines(faults);
}

// The IFF decoder reads the form's 12 bytes whatever the file holds: a
// shorter file reaches no decoder.
TEST(ImageSweep, IffFilesShorterThanTheirFormReachNoDecoder)
{
    const std::string dir = testutil::MakeTempDir("sweep_iff");
    const std::string form("FORM\0\0\0\x20ILBM", 12), zeros(12, '\0');
    for (const std::string* head : {&form, &zeros}) {
        for (const size_t length : {size_t(0), size_t(4), size_t(8), size_t(11)}) {
            const std::string name = std::to_string(length) + (head == &form ? "-form" : "-zeros");
            const std::string path = dir + "/" + name + ".iff";
            std::ofstream(path, std::ios::binary | std::ios::trunc).write(head->data(), std::streamsize(length));
            MP_LoadReport report;
            EXPECT_EQ(MP_FI_Load(FIF_IFF, path.c_str(), 0, &report), nullptr) << name;
            EXPECT_EQ(report.status, MP_LOAD_DAMAGED) << name;
            EXPECT_NE(MP_LoadReportText(report).find("the header needs 12 bytes"), std::string::npos)
                << name << ": " << MP_LoadReportText(report);
        }
    }
}

// A version 2 PICT: the gap, the frame, the version and header opcodes;
// the caller adds opcodes, then End().
class CPict
{
public:
    CPict(unsigned w, unsigned h) : m_w(w), m_h(h)
    {
        U16(0);
        Frame();
        U16(0x0011);
        U16(0x02FF);
        U16(0x0C00);
        U16(0xFFFE);
        U16(0);
        U32(0x00480000);
        U32(0x00480000);
        Frame();
        U32(0);
    }
    void U8(uint32_t v) { m_b.push_back(char(v)); }
    void U16(uint32_t v)
    {
        U8(v >> 8);
        U8(v);
    }
    void U32(uint32_t v)
    {
        U16(v >> 16);
        U16(v);
    }
    void Frame()
    {
        U16(0);
        U16(0);
        U16(m_h);
        U16(m_w);
    }
    // PackBitsRect of 8 bits through a table of `colours` grey entries
    // (their indices in order), up to the rows.
    void Pixmap8(uint32_t colours)
    {
        U16(0x0098);
        U16(0x8000 | m_w);
        Frame();
        U16(0);  // version
        U16(0);  // pack type
        U32(0);  // pack size
        U32(0x00480000);
        U32(0x00480000);
        U16(0);  // pixel type: indexed
        U16(8);  // bits per pixel
        U16(1);  // components
        U16(8);  // bits per component
        U32(0);
        U32(0);
        U32(0);
        U32(0);  // colour table: seed, flags, entries - 1
        U16(0);
        U16(colours - 1);
        for (uint32_t i = 0; i < colours; ++i) {
            U16(i % 256);
            for (int c = 0; c < 3; ++c) U16((i % 256) * 257);
        }
        Frame();  // source
        Frame();  // destination
        U16(0);   // mode
    }
    // A row of PackBits data behind its byte count.
    void Row(const std::string& packed)
    {
        U8(uint32_t(packed.size()));
        m_b += packed;
    }
    std::string End()
    {
        if (m_b.size() % 2) U8(0);
        U16(0x00FF);
        return m_b;
    }

private:
    unsigned m_w, m_h;
    std::string m_b = std::string(512, '\0');
};

// A literal PackBits row of the values `first`, first + 1, ...
std::string Literal(unsigned w, unsigned first)
{
    std::string row(1, char(w - 1));
    for (unsigned x = 0; x < w; ++x) row.push_back(char(first + x));
    return row;
}

// The bytes as NAME.pct, loaded under the watchdog.
FIBITMAP* LoadPict(CWatchdog& watchdog, const std::string& dir, const std::string& name, const std::string& bytes,
                   MP_LoadReport& report, int flags = 0)
{
    const std::string path = dir + "/" + name + ".pct";
    std::ofstream(path, std::ios::binary | std::ios::trunc).write(bytes.data(), std::streamsize(bytes.size()));
    watchdog.Arm(path);
    FIBITMAP* dib = MP_FI_Load(FIF_PICT, path.c_str(), flags, &report);
    watchdog.Disarm();
    return dib;
}

// The PICT reader reads what PackBits rows and opcode lengths say: a whole
// file loads (also one of JPEG data), one whose lengths lead back, whose
// colour table overruns the reader's, whose rows unpack past the picture or
// that is cut is refused, by a whole and a header-only load.
TEST(ImageSweep, PictFilesAreWalkedAsTheReaderWalksThem)
{
    const std::string dir = testutil::MakeTempDir("sweep_pict");
    const unsigned w = 16, h = 10;
    CWatchdog watchdog;
    {
        CPict p(w, h);
        p.Pixmap8(256);
        for (unsigned y = 0; y < h; ++y) p.Row(Literal(w, y * 16));
        MP_LoadReport report;
        FIBITMAP* dib = LoadPict(watchdog, dir, "whole", p.End(), report);
        ASSERT_NE(dib, nullptr) << MP_LoadReportText(report);
        EXPECT_EQ(report.status, MP_LOAD_OK);
        ASSERT_EQ(FreeImage_GetWidth(dib), w);
        ASSERT_EQ(FreeImage_GetHeight(dib), h);
        for (unsigned y = 0; y < h; ++y) {
            BYTE index = 0;
            FreeImage_GetPixelIndex(dib, 3, h - 1 - y, &index);
            EXPECT_EQ(index, y * 16 + 3) << "row " << y;
        }
        FreeImage_Unload(dib);
    }
    {
        // QuickTime JPEG data, read by libjpeg in buffers the end of the
        // file cuts short: that is no cut picture.
        FIBITMAP* grey = FreeImage_Allocate(int(w), int(h), 24);
        ASSERT_NE(grey, nullptr);
        for (unsigned y = 0; y < h; ++y) std::memset(FreeImage_GetScanLine(grey, int(y)), int(y * 20), w * 3);
        FIMEMORY* memory = FreeImage_OpenMemory();
        ASSERT_TRUE(FreeImage_SaveToMemory(FIF_JPEG, grey, memory, JPEG_QUALITYSUPERB));
        FreeImage_Unload(grey);
        BYTE* data = nullptr;
        DWORD size = 0;
        FreeImage_AcquireMemory(memory, &data, &size);
        CPict p(w, h);
        p.U16(0x8200);
        p.U32(size);
        for (DWORD i = 0; i < size; ++i) p.U8(data[i]);
        FreeImage_CloseMemory(memory);
        MP_LoadReport report;
        FIBITMAP* dib = LoadPict(watchdog, dir, "jpeg", p.End(), report);
        ASSERT_NE(dib, nullptr) << MP_LoadReportText(report);
        EXPECT_EQ(report.status, MP_LOAD_OK) << MP_LoadReportText(report);
        EXPECT_EQ(FreeImage_GetWidth(dib), w);
        EXPECT_EQ(FreeImage_GetHeight(dib), h);
        FreeImage_Unload(dib);
    }
    struct SCase
    {
        const char* name;
        std::string bytes;
        const char* cause;
    };
    std::vector<SCase> cases;
    {
        // Two reserved opcodes, the second's length back to the first.
        CPict p(w, h);
        p.U16(0x00D0);
        p.U32(0);
        p.U16(0x00D0);
        p.U32(uint32_t(-12));
        cases.push_back({"loop", p.End(), "leads back"});
    }
    {
        // 290 colours: the reader copies them into a table of 256.
        CPict p(w, h);
        p.Pixmap8(290);
        for (unsigned y = 0; y < h; ++y) p.Row(Literal(w, y));
        cases.push_back({"colours", p.End(), "290 colours"});
    }
    {
        // The last row a run of 128 bytes into a row of 16.
        CPict p(w, h);
        p.Pixmap8(256);
        for (unsigned y = 0; y + 1 < h; ++y) p.Row(Literal(w, y));
        p.Row(std::string("\x81\x07", 2));
        cases.push_back({"run", p.End(), "row 9"});
    }
    {
        // Cut inside its rows.
        CPict p(w, h);
        p.Pixmap8(256);
        for (unsigned y = 0; y < h; ++y) p.Row(Literal(w, y));
        const std::string whole = p.End();
        cases.push_back({"cut", whole.substr(0, whole.size() - 40), "the file ends after"});
    }
    // The reader decodes the whole file also when asked for the header
    // alone: a header-only load is refused alike (a run past the row
    // corrupted the heap there).
    {
        CPict p(w, h);
        p.Pixmap8(256);
        p.Row(std::string("\x81\x07", 2));
        for (unsigned y = 1; y < h; ++y) p.Row(Literal(w, y));
        cases.push_back({"first_run", p.End(), "row 0"});
    }
    for (const SCase& c : cases) {
        for (const int flags : {0, FIF_LOAD_NOPIXELS}) {
            SCOPED_TRACE(flags ? "header only" : "whole");
            MP_LoadReport report;
            FIBITMAP* dib = LoadPict(watchdog, dir, c.name, c.bytes, report, flags);
            EXPECT_EQ(dib, nullptr) << c.name;
            if (dib) FreeImage_Unload(dib);
            EXPECT_EQ(report.status, MP_LOAD_DAMAGED) << c.name;
            EXPECT_NE(MP_LoadReportText(report).find(c.cause), std::string::npos)
                << c.name << ": " << MP_LoadReportText(report);
        }
    }
}

}  // namespace

}  // namespace imagesweep_test
