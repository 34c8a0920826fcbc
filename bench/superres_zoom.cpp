// MP_SR_Zoom x2 and x4 of a 1 MP picture at the panel's default settings on
// one and on all engine threads: time per zoom, peak resident memory during
// the zoom, the speed-up over one thread, and the ratio to a plain bicubic
// enlargement of the same picture measured in the same run.
//
// The 12 MP case: a real photo brought to 4000 x 3000, enlarged x2 on 1, 2, 4
// and all engine threads. After the runs a table gives the engine time (the
// sum of the zoom's own stage timers), the main stages, the speed-up, peak
// memory and, when built with OpenCV (bench/install-bench-deps.sh), the ratio
// to cv::resize of the same 16-bit picture with INTER_CUBIC and
// INTER_LANCZOS4. With --benchmark_repetitions=N the table gives the median
// run of each setting; BRIVEX_ZOOM_LOG=1 prints the zoom's own log.
#include <FreeImage.h>
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <cstdio>
#include <fstream>
#include <map>
#include <string>
#include <thread>
#include <vector>

#include "bench/bench_photo.h"
#include "engine/imaging/mp_freeimage.h"
#include "engine/dispatch/mp_startup.h"
#include "engine/mp_values.h"
#include "engine/superres/sr_memory.h"
#include "engine/superres/sr_state.h"
#include "engine/superres/sr_zoom.h"
#include "tools/sr_compare.h"
#include "tools/sr_defaults.h"

// After the engine headers: Qt's "slots" keyword would clash with a field name.
#include <QThreadPool>

#ifdef BRIVEX_BENCH_OPENCV
#include <opencv2/imgproc.hpp>
#endif

namespace {

constexpr int32_t W = 1152, H = 864;  // about 1 MP

const srtools::Picture& picture()
{
    static const srtools::Picture p = srtools::MakeChart(W, H);
    return p;
}

// Peak resident memory since the last reset, in MiB (Linux).
void resetPeak()
{
    std::ofstream("/proc/self/clear_refs") << "5";
}
double peakMiB()
{
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmHWM:", 0) == 0) return std::stod(line.substr(6)) / 1024.0;
    return 0.0;
}

int32_t allThreads() { return int32_t(std::max(1u, std::thread::hardware_concurrency())); }

void initEngine()
{
    static const bool done = [] {
        MP_UI_Init("", allThreads(), 1920, 1080);
        MP_UI_SetLogOutput(0);
        return true;
    }();
    (void)done;
}

// Bicubic time per zoom factor, measured once.
double bicubicMs(int32_t zoom)
{
    static std::map<int32_t, double> ms;
    auto it = ms.find(zoom);
    if (it != ms.end()) return it->second;
    const auto t0 = std::chrono::steady_clock::now();
    const srtools::Picture out = srtools::ResizeBicubic(picture(), W, H, W * zoom, H * zoom);
    benchmark::DoNotOptimize(out.data());
    const double t = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
    return ms[zoom] = t;
}

std::map<int32_t, double> g_oneThreadMs;

void BM_Zoom(benchmark::State& state)
{
    initEngine();
    const int32_t zoom = int32_t(state.range(0));
    const int32_t threads = state.range(1) ? allThreads() : 1;
    MP_InitValues(threads);
    SRParams a = srtools::DefaultParams(float(zoom));
    a.image = picture().data();
    a.width = W;
    a.height = H;
    const double bicubic = bicubicMs(zoom);

    double total = 0.0, peak = 0.0;
    int64_t n = 0;
    for (auto _ : state) {
        resetPeak();
        const auto t0 = std::chrono::steady_clock::now();
        if (MP_SR_Zoom(a) != MP_SUCCESS) state.SkipWithError("zoom failed");
        total += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
        peak = std::max(peak, peakMiB());
        ++n;
    }
    const double ms = total / double(std::max<int64_t>(1, n));
    if (threads == 1) g_oneThreadMs[zoom] = ms;
    state.counters["threads"] = threads;
    state.counters["peak_MiB"] = peak;
    state.counters["x_bicubic"] = ms / bicubic;
    state.counters["bicubic_ms"] = bicubic;
    if (g_oneThreadMs.count(zoom)) state.counters["speedup"] = g_oneThreadMs[zoom] / ms;
    MP_SR_ReleaseBuffers();
}

// Arguments: zoom, all threads (0 = one thread). One-thread runs come first
// so the all-thread runs can report their speed-up.
BENCHMARK(BM_Zoom)
    ->Args({2, 0})
    ->Args({2, 1})
    ->Args({4, 0})
    ->Args({4, 1})
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

// ---- 12 MP ----------------------------------------------------------------

using bench::kPhoto;
constexpr int32_t BigW = 4000, BigH = 3000;

// The photo as RGB48 at 4000 x 3000; empty when it cannot be read.
const srtools::Picture& bigPicture()
{
    static const srtools::Picture p = [] {
        FreeImage_Initialise(FALSE);
        srtools::Picture out = bench::PhotoRGB48(BigW, BigH);
        FreeImage_DeInitialise();
        return out;
    }();
    return p;
}

struct BigRun {
    int32_t threads;
    int32_t poolThreads;  // the global pool's cap during the run
    double wallMs, engineMs, peakMiB;
    double stages[SR_STAGE_COUNT];
    double cpuMs;      // user and system time of all threads
    double minFaults;  // page faults served without I/O
};

// Process CPU time in ms and minor page faults so far. With other work on
// the machine the wall time of a run says little about its thread layout;
// the CPU time and the fault count still do.
void usage(double& cpuMs, double& faults)
{
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    cpuMs = (double(u.ru_utime.tv_sec) + double(u.ru_stime.tv_sec)) * 1e3 +
            (double(u.ru_utime.tv_usec) + double(u.ru_stime.tv_usec)) * 1e-3;
    faults = double(u.ru_minflt);
}
std::vector<BigRun> g_bigRuns;

// Names of the stage timers, in the order of SRStage.
constexpr const char* kStageNames[SR_STAGE_COUNT] = {
    "DeNoise", "Microdetail", "Brightness", "Deblur-sharpen", "Color", "Grain", "Alloc Patch Memory",
    "Clear Patch Memory", "Clear Threaded Patch Memory", "Create Scaled Base", "Create Scaled Materials",
    "Create Scaled TrainImages", "Gamma Table", "Gamma Images", "Flip Images", "Mirror Images",
    "RotateLeft Images", "RotateRight Images", "Stacking", "Create Main Patchlist", "Prepare Patchlist",
    "Base as Train to Patchlist", "Materials to Patchlist", "Trainimages to Patchlist", "Solid Patches",
    "Create Patch Classes", "Solid Patch Classes", "Linearize Patchclass List", "Merge Threaded Patchlists",
    "Calc Super-Resolution Pixel", "Color Normalization"};

void BM_Zoom12MP(benchmark::State& state)
{
    initEngine();
    const srtools::Picture& pic = bigPicture();
    if (pic.empty()) {
        state.SkipWithError("cannot read the photo");
        return;
    }
    const int32_t threads = state.range(0) ? int32_t(state.range(0)) : allThreads();
    MP_InitValues(threads);
    // BRIVEX_ZOOM_LOG=1 prints the zoom's own log: a time for every step.
    MP_UI_SetLogOutput(std::getenv("BRIVEX_ZOOM_LOG") ? 1 : 0);
    // Some stages start more tasks than engine threads (the overdrive runs
    // five bands a thread), so with the pool uncapped a "1 thread" zoom uses
    // several cores. The capped runs give the speed-up over one real core.
    QThreadPool* pool = QThreadPool::globalInstance();
    const int32_t poolBefore = pool->maxThreadCount();
    const int32_t poolThreads = state.range(1) ? threads : poolBefore;
    pool->setMaxThreadCount(poolThreads);
    SRParams a = srtools::DefaultParams(2.0f);
    a.image = pic.data();
    a.width = BigW;
    a.height = BigH;
    for (auto _ : state) {
        resetPeak();
        double cpu0, faults0, cpu1, faults1;
        usage(cpu0, faults0);
        const auto t0 = std::chrono::steady_clock::now();
        if (MP_SR_Zoom(a) != MP_SUCCESS) state.SkipWithError("zoom failed");
        const double wall = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
        usage(cpu1, faults1);
        BigRun r{threads, poolThreads, wall, 0.0, peakMiB(), {}, cpu1 - cpu0, faults1 - faults0};
        for (int32_t i = 0; i < SR_STAGE_COUNT; ++i) {
            r.stages[i] = SRStageTime[i];
            r.engineMs += SRStageTime[i];
        }
        g_bigRuns.push_back(r);
        state.counters["engine_ms"] = r.engineMs;
        state.counters["peak_MiB"] = r.peakMiB;
    }
    state.counters["threads"] = threads;
    state.counters["pool"] = poolThreads;
    pool->setMaxThreadCount(poolBefore);
    MP_SR_ReleaseBuffers();
}

// Arguments: engine threads (0 = all), pool capped at the engine threads (1) or not (0).
BENCHMARK(BM_Zoom12MP)
    ->Args({1, 0})
    ->Args({2, 0})
    ->Args({4, 0})
    ->Args({0, 0})
    ->Args({1, 1})
    ->Args({2, 1})
    ->Args({4, 1})
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

#ifdef BRIVEX_BENCH_OPENCV
// Best of three cv::resize x2 of the 12 MP picture, in ms.
double openCvMs(int interpolation)
{
    const srtools::Picture& pic = bigPicture();
    const cv::Mat src(BigH, BigW, CV_16UC3, const_cast<uint16_t*>(pic.data()));
    cv::Mat dst;
    double best = 1e300;
    for (int i = 0; i < 3; ++i) {
        const auto t0 = std::chrono::steady_clock::now();
        cv::resize(src, dst, cv::Size(2 * BigW, 2 * BigH), 0.0, 0.0, interpolation);
        best = std::min(best, std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count());
        benchmark::DoNotOptimize(dst.data);
    }
    return best;
}
#endif

// The run with the median engine time of each setting, in the order the
// settings first ran. With other work on the machine, or cores of unequal
// speed, single runs of one setting differ by a third
// (--benchmark_repetitions=N runs each setting N times).
std::vector<BigRun> medianRuns(int32_t& repeats)
{
    std::vector<std::vector<BigRun>> groups;
    for (const BigRun& r : g_bigRuns) {
        auto it = std::find_if(groups.begin(), groups.end(), [&](const std::vector<BigRun>& g) {
            return g.front().threads == r.threads && g.front().poolThreads == r.poolThreads;
        });
        if (it == groups.end())
            groups.push_back({r});
        else
            it->push_back(r);
    }
    repeats = 0;
    std::vector<BigRun> out;
    for (std::vector<BigRun>& g : groups) {
        std::sort(g.begin(), g.end(), [](const BigRun& a, const BigRun& b) { return a.engineMs < b.engineMs; });
        out.push_back(g[g.size() / 2]);
        repeats = std::max(repeats, int32_t(g.size()));
    }
    return out;
}

void printBigTable()
{
    if (g_bigRuns.empty()) return;
    int32_t repeats = 1;
    const std::vector<BigRun> runs = medianRuns(repeats);
    double cubic = 0.0, lanczos = 0.0;
#ifdef BRIVEX_BENCH_OPENCV
    cubic = openCvMs(cv::INTER_CUBIC);
    lanczos = openCvMs(cv::INTER_LANCZOS4);
    std::printf("\ncv::resize x2 of the same 16-bit picture (%d threads): INTER_CUBIC %.1f ms, INTER_LANCZOS4 %.1f ms\n",
                cv::getNumThreads(), cubic, lanczos);
#else
    std::printf("\nbuilt without OpenCV: no peer ratio\n");
#endif
    // Speed-up against the one-thread run of the same pool setting; the
    // all-threads run counts for both.
    double oneFree = 0.0, oneCapped = 0.0;
    for (const BigRun& r : runs)
        if (r.threads == 1) (r.poolThreads == 1 ? oneCapped : oneFree) = r.engineMs;
    double load[3] = {};
    if (std::FILE* f = std::fopen("/proc/loadavg", "r")) {
        if (std::fscanf(f, "%lf %lf %lf", &load[0], &load[1], &load[2]) != 3) load[0] = load[1] = load[2] = 0.0;
        std::fclose(f);
    }
    std::printf("\n12 MP x2 (%s at %d x %d), engine time from the zoom's stage timers, median of %d run%s; load %.1f "
                "%.1f %.1f on %d cores\n",
                kPhoto, BigW, BigH, repeats, repeats == 1 ? "" : "s", load[0], load[1], load[2], allThreads());
    std::printf("%7s %5s %10s %10s %14s %11s %8s %9s %9s %9s %9s %9s\n", "threads", "pool", "wall ms", "engine ms",
                "deblur+odrv ms", "pixel ms", "speedup", "peak MiB", "cpu ms", "faults", "x_cubic", "x_lanczos");
    const int32_t all = allThreads();
    for (const BigRun& r : runs) {
        const bool capped = r.poolThreads == r.threads && r.threads < all;
        const double one = capped ? oneCapped : oneFree;
        std::printf("%7d %5d %10.0f %10.0f %14.0f %11.0f %8.2f %9.0f %9.0f %9.0f", r.threads, r.poolThreads, r.wallMs,
                    r.engineMs, r.stages[SR_STAGE_DEBLUR_SHARPEN], r.stages[SR_STAGE_SUPERRES_PIXEL],
                    one > 0.0 ? one / r.engineMs : 0.0, r.peakMiB, r.cpuMs, r.minFaults);
        if (cubic > 0.0)
            std::printf(" %9.1f %9.1f\n", r.engineMs / cubic, r.engineMs / lanczos);
        else
            std::printf(" %9s %9s\n", "-", "-");
    }
    for (const BigRun& r : runs)
        if (r.threads == all && oneCapped > 0.0)
            std::printf("%d threads against one thread on one core (pool capped): %.2f\n", all, oneCapped / r.engineMs);
    std::printf("\nstage times in ms (stages over 1 ms)\n%-30s", "stage \\ threads");
    for (const BigRun& r : runs) std::printf(" %9d", r.threads);
    std::printf("\n");
    for (int32_t i = 0; i < SR_STAGE_COUNT; ++i) {
        bool shown = false;
        for (const BigRun& r : runs) shown = shown || r.stages[i] >= 1.0;
        if (!shown) continue;
        std::printf("%-30s", kStageNames[i]);
        for (const BigRun& r : runs) std::printf(" %9.1f", r.stages[i]);
        std::printf("\n");
    }
}

}  // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    printBigTable();
    benchmark::Shutdown();
    return 0;
}
