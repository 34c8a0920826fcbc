// The whole sr_zoom process on the 12 MP case: a real photo brought to
// 4000 x 3000 (as in bench_superres_zoom), saved as an uncompressed 16-bit
// TIFF, enlarged x2 by the tool into a 16-bit LZW TIFF. Each repetition runs,
// interleaved: the tool as a process; the same zoom inside this process (the
// engine time); the result written by the parallel TIFF writer and by
// FreeImage's single-threaded save of a copied bitmap (the writer before);
// and the peer, `vips resize` of the same input into a 16-bit LZW TIFF with
// predictor, as a whole process (bench/install-bench-deps.sh installs vips).
// Prints the medians, the tool's ratio to its engine time and to the peer,
// and the machine load.
//
//   bench_sr_zoom_process [--repetitions=N] [--threads=N] [--cap-check]
//
// --cap-check also runs `sr_zoom --threads 1` on the cores this benchmark may
// use and under `taskset -c C` (C the first of them) and prints the CPU times:
// a capped tool keeps to one core either way.
#include <FreeImage.h>
#include <fcntl.h>
#include <sched.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

#include "bench/bench_photo.h"
#include "engine/dispatch/mp_startup.h"
#include "engine/imaging/mp_freeimage.h"
#include "engine/imaging/mp_imagefile.h"
#include "engine/mp_values.h"
#include "engine/superres/sr_memory.h"
#include "engine/superres/sr_zoom.h"
#include "tools/sr_compare.h"
#include "tools/sr_defaults.h"

extern char** environ;

namespace {

using bench::kPhoto;
constexpr int32_t BigW = 4000, BigH = 3000;

double msSince(std::chrono::steady_clock::time_point t0)
{
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
}

struct SRun {
    double wallMs = -1.0, cpuMs = -1.0;
    int code = -1;
};

// Runs a program to its end; wall time and the CPU time of the child.
SRun runProcess(const std::vector<std::string>& args)
{
    std::vector<char*> argv;
    for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    SRun r;
    pid_t pid = 0;
    const auto t0 = std::chrono::steady_clock::now();
    if (posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ) == 0) {
        int status = 0;
        rusage u{};
        if (wait4(pid, &status, 0, &u) == pid) {
            r.wallMs = msSince(t0);
            r.cpuMs = (double(u.ru_utime.tv_sec) + double(u.ru_stime.tv_sec)) * 1e3 +
                      (double(u.ru_utime.tv_usec) + double(u.ru_stime.tv_usec)) * 1e-3;
            r.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        }
    }
    posix_spawn_file_actions_destroy(&actions);
    return r;
}

// The first core this process may run on (0 when that cannot be read).
int firstAllowedCore()
{
    cpu_set_t set;
    CPU_ZERO(&set);
    if (sched_getaffinity(0, sizeof(set), &set) != 0) return 0;
    for (int c = 0; c < CPU_SETSIZE; ++c)
        if (CPU_ISSET(c, &set)) return c;
    return 0;
}

bool haveProgram(const char* name)
{
    const std::string cmd = std::string("command -v ") + name + " >/dev/null 2>&1";
    return std::system(cmd.c_str()) == 0;
}

double median(std::vector<double> v)
{
    if (v.empty()) return -1.0;
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

long long fileSize(const std::string& path)
{
    struct stat st {};
    return stat(path.c_str(), &st) == 0 ? static_cast<long long>(st.st_size) : -1;
}

srtools::Picture bigPicture() { return bench::PhotoRGB48(BigW, BigH); }

// The writer before: a per-pixel copy into a FreeImage bitmap, then
// FreeImage's LZW TIFF on one thread.
bool saveLikeBefore(const uint16_t* img, int32_t w, int32_t h, const std::string& path)
{
    FIBITMAP* bmp = FreeImage_AllocateT(FIT_RGB16, w, h);
    if (!bmp) return false;
    for (int32_t y = 0; y < h; ++y) {
        auto* line = reinterpret_cast<FIRGB16*>(FreeImage_GetScanLine(bmp, h - 1 - y));
        const uint16_t* src = img + size_t(y) * size_t(w) * 3;
        for (int32_t x = 0; x < w; ++x) line[x] = FIRGB16{src[3 * x], src[3 * x + 1], src[3 * x + 2]};
    }
    const bool ok = FreeImage_Save(FIF_TIFF, bmp, path.c_str(), TIFF_DEFAULT) != 0;
    FreeImage_Unload(bmp);
    return ok;
}

}  // namespace

int main(int argc, char** argv)
{
    int repetitions = 3;
    int threads = int(std::max(1u, std::thread::hardware_concurrency()));
    bool capCheck = false;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (a.rfind("--repetitions=", 0) == 0)
            repetitions = std::max(1, std::atoi(a.c_str() + 14));
        else if (a.rfind("--threads=", 0) == 0)
            threads = std::clamp(std::atoi(a.c_str() + 10), 1, 64);
        else if (a == "--cap-check")
            capCheck = true;
        else {
            std::fprintf(stderr, "usage: %s [--repetitions=N] [--threads=N] [--cap-check]\n", argv[0]);
            return 2;
        }
    }
    FreeImage_Initialise(FALSE);
    MP_UI_Init("", threads, 1920, 1080);
    MP_UI_SetLogOutput(0);

    char folder[] = "/tmp/bench_sr_zoom_process.XXXXXX";
    if (!mkdtemp(folder)) return 1;
    const std::string dir = folder;
    const std::string in = dir + "/in.tiff", out = dir + "/out.tiff", peerOut = dir + "/vips.tif";
    const std::string inProcess = dir + "/inprocess.tiff", before = dir + "/before.tiff";
    {
        const srtools::Picture pic = bigPicture();
        if (pic.empty() || MP_WriteTIFFRGB48(in.c_str(), pic.data(), BigW, BigH, MP_TIFF_UNCOMPRESSED) != MP_SUCCESS) {
            std::fprintf(stderr, "cannot make the 12 MP input from %s\n", kPhoto);
            return 1;
        }
    }
    const bool peer = haveProgram("vips");
    const std::string tool = BRIVEX_SR_ZOOM;
    const std::string threadArg = std::to_string(threads);

    std::vector<double> toolMs, toolCpu, engineMs, writeMs, beforeMs, peerMs;
    long long newBytes = -1, beforeBytes = -1;
    for (int r = 0; r < repetitions; ++r) {
        const SRun t = runProcess({tool, in, out, "--zoom", "2", "--threads", threadArg});
        if (t.code != 0) {
            std::fprintf(stderr, "sr_zoom failed (%d)\n", t.code);
            return 1;
        }
        toolMs.push_back(t.wallMs);
        toolCpu.push_back(t.cpuMs);

        // The same zoom in this process: load as the tool does, then the engine alone.
        FIBITMAP* bmp = FreeImage_Load(FIF_TIFF, in.c_str(), 0);
        if (!bmp) return 1;
        srtools::Picture img(size_t(BigW) * BigH * 3);
        MP_MT_ConvertFIBitmapRGB16ToRGB48(BigW, BigH, bmp, int32_t(FreeImage_GetPitch(bmp)), img.data());
        FreeImage_Unload(bmp);
        SRParams a = srtools::DefaultParams(2.0f);
        a.image = img.data();
        a.width = BigW;
        a.height = BigH;
        auto t0 = std::chrono::steady_clock::now();
        if (MP_SR_Zoom(a) != MP_SUCCESS) return 1;
        engineMs.push_back(msSince(t0));
        int32_t ow = 0, oh = 0;
        const uint16_t* result = MP_SR_GetResultImage(&ow, &oh);
        t0 = std::chrono::steady_clock::now();
        if (MP_WriteTIFFRGB48(inProcess.c_str(), result, ow, oh, MP_TIFF_LZW) != MP_SUCCESS) return 1;
        writeMs.push_back(msSince(t0));
        t0 = std::chrono::steady_clock::now();
        if (!saveLikeBefore(result, ow, oh, before)) return 1;
        beforeMs.push_back(msSince(t0));
        MP_SR_ReleaseBuffers();
        newBytes = fileSize(inProcess);
        beforeBytes = fileSize(before);

        if (peer) {
            const SRun p = runProcess({"vips", "resize", in, peerOut + "[compression=lzw,predictor=horizontal]", "2"});
            if (p.code == 0) peerMs.push_back(p.wallMs);
        }
    }

    double load[3] = {};
    if (std::FILE* f = std::fopen("/proc/loadavg", "r")) {
        if (std::fscanf(f, "%lf %lf %lf", &load[0], &load[1], &load[2]) != 3) load[0] = load[1] = load[2] = 0.0;
        std::fclose(f);
    }
    const double tool50 = median(toolMs), engine50 = median(engineMs);
    std::printf("sr_zoom 12 MP x2 -> 16-bit LZW TIFF (%s at %d x %d), %d thread%s, median of %d; load %.1f %.1f %.1f "
                "on %u cores\n",
                kPhoto, BigW, BigH, threads, threads == 1 ? "" : "s", repetitions, load[0], load[1], load[2],
                std::thread::hardware_concurrency());
    std::printf("  whole process        %9.0f ms wall %9.0f ms cpu\n", tool50, median(toolCpu));
    std::printf("  engine (MP_SR_Zoom)  %9.0f ms      process / engine %.2f\n", engine50, tool50 / engine50);
    std::printf("  TIFF writer          %9.0f ms      %lld bytes\n", median(writeMs), newBytes);
    std::printf("  writer before        %9.0f ms      %lld bytes      before / now %.2f\n", median(beforeMs),
                beforeBytes, median(beforeMs) / median(writeMs));
    if (!peerMs.empty())
        std::printf("  peer: vips resize    %9.0f ms      sr_zoom / vips %.2f\n", median(peerMs), tool50 / median(peerMs));
    else
        std::printf("  no vips: no peer ratio (bench/install-bench-deps.sh)\n");

    if (capCheck) {
        const bool taskset = haveProgram("taskset");
        const std::string core = std::to_string(firstAllowedCore());
        std::vector<double> free1, pinned1;
        for (int r = 0; r < repetitions; ++r) {
            free1.push_back(runProcess({tool, in, out, "--zoom", "2", "--threads", "1"}).cpuMs);
            if (taskset)
                pinned1.push_back(
                    runProcess({"taskset", "-c", core, tool, in, out, "--zoom", "2", "--threads", "1"}).cpuMs);
        }
        std::printf("  --threads 1: %9.0f ms cpu", median(free1));
        if (taskset)
            std::printf(", under taskset -c %s: %9.0f ms cpu, ratio %.3f", core.c_str(), median(pinned1),
                        median(free1) / median(pinned1));
        std::printf("\n");
    }

    for (const std::string& f : {in, out, peerOut, inProcess, before}) ::unlink(f.c_str());
    ::rmdir(dir.c_str());
    MP_UI_Exit();
    FreeImage_DeInitialise();
    return 0;
}
