// The system textures of the program folder read as the loader reads them:
// TIFF rows to 8-bit slots, raw .dat rows to RGB48 slots, on as many threads
// as the loader's pool, every buffer kept until the round ends (as the slots
// keep them). Three ways, interleaved round by round:
//   read    plain read() of each whole file into a reused buffer (the peer)
//   bitmap  the decoder-bitmap route: a zeroed 16-bit buffer, the picture
//           loader's bitmap converted into it, then the 8-bit copy
//   direct  the direct readers the loader uses now
// Prints the medians of wall time, CPU time (all threads) and minor page
// faults, the ratios to the peer, the machine load before and after, and
// whether both routes gave the same bytes for every file.
//
//   bench_texture_load [--rounds=N] [--profile=read|bitmap|direct]
//
// --profile runs one way only, for a profiler, and prints its figures.
#include <sys/resource.h>
#include <fcntl.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QThread>

#include <FreeImage.h>
#include <tiffio.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "bench/bench_util.h"
#include "document/bitmapconvert.h"
#include "engine/dispatch/mp_startup.h"
#include "engine/imaging/mp_texturefile.h"
#include "gui/mainwindow/hdrmainwindow.h"

namespace {

struct SFile
{
    std::string path;
    int width = 0, height = 0;
    bool tiff = false;  // an 8-bit row; .dat rows stay RGB48
};

struct SBuffer
{
    void* data = nullptr;
    int bytesPerPixel = 0;
};

std::vector<SFile> ListTextures(const QString& dir)
{
    std::vector<SFile> files;
    for (const QFileInfo& fi : QDir(dir).entryInfoList(QDir::Files, QDir::Name)) {
        SFile f;
        f.path = QFile::encodeName(fi.absoluteFilePath()).toStdString();
        if (fi.suffix() == QLatin1String("tif")) {
            FIBITMAP* head = FreeImage_Load(FIF_TIFF, f.path.c_str(), FIF_LOAD_NOPIXELS);
            if (!head) continue;
            f.width = int(FreeImage_GetWidth(head));
            f.height = int(FreeImage_GetHeight(head));
            FreeImage_Unload(head);
            f.tiff = true;
        } else if (fi.suffix() == QLatin1String("dat") && fi.size() >= 6) {
            f.width = int(fi.size() / 6);  // the pixel count is all a raw read needs
            f.height = 1;
        } else {
            continue;
        }
        files.push_back(f);
    }
    return files;
}

SBuffer ReadPlain(const SFile& f, std::vector<char>& scratch)
{
    const int fd = ::open(f.path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return {};
    ssize_t n = 0;
    while ((n = ::read(fd, scratch.data(), scratch.size())) > 0) {
    }
    ::close(fd);
    return {};
}

SBuffer ReadBitmap(const SFile& f)
{
    const size_t samples = size_t(f.width) * size_t(f.height) * 3;
    auto* p16 = static_cast<uint16_t*>(std::calloc(samples, 2));
    if (!p16) return {};
    if (f.tiff) {
        if (FIBITMAP* dib = HDRMainWindow::LoadImageToFiBitmap(QFile::decodeName(f.path.c_str()), nullptr)) {
            (void)ConvertFiBitmapToRGB48(dib, p16, false);
            FreeImage_Unload(dib);
        }
        auto* p8 = static_cast<uint8_t*>(std::malloc(samples));
        if (p8) {
            for (size_t i = 0; i < samples; ++i) p8[i] = uint8_t(p16[i] >> 8);
            std::free(p16);
            return {p8, 3};
        }
    } else {
        QFile file(QFile::decodeName(f.path.c_str()));
        if (file.open(QIODevice::ReadOnly)) file.read(reinterpret_cast<char*>(p16), qint64(samples * 2));
    }
    return {p16, 6};
}

SBuffer ReadDirect(const SFile& f)
{
    MP_TextureBuffer t;
    if (f.tiff) {
        if (!MP_ReadTiffTexture(f.path.c_str(), f.width, f.height, true, &t)) return ReadBitmap(f);
    } else {
        t = MP_ReadRawTexture(f.path.c_str(), f.width, f.height, false);
    }
    return {t.data, t.bytesPerPixel};
}

struct SRound
{
    double wallMs = 0, cpuMs = 0, sysMs = 0, faults = 0;
};

double Ms(const timeval& t) { return double(t.tv_sec) * 1000.0 + double(t.tv_usec) / 1000.0; }

double CpuMs(const rusage& u) { return Ms(u.ru_utime) + Ms(u.ru_stime); }

SRound RunRound(const std::vector<SFile>& files, int threads, const std::function<SBuffer(const SFile&)>& read,
                std::vector<SBuffer>* keep)
{
    std::vector<SBuffer> out(files.size());
    rusage u0{}, u1{};
    getrusage(RUSAGE_SELF, &u0);
    const auto t0 = std::chrono::steady_clock::now();
    std::atomic<size_t> next{0};
    std::vector<std::thread> pool;
    for (int t = 0; t < threads; ++t)
        pool.emplace_back([&] {
            for (size_t i; (i = next.fetch_add(1)) < files.size();) out[i] = read(files[i]);
        });
    for (std::thread& t : pool) t.join();
    SRound r;
    r.wallMs = bench::msSince(t0);
    getrusage(RUSAGE_SELF, &u1);
    r.cpuMs = CpuMs(u1) - CpuMs(u0);
    r.sysMs = Ms(u1.ru_stime) - Ms(u0.ru_stime);
    r.faults = double(u1.ru_minflt - u0.ru_minflt);
    if (keep) {
        *keep = std::move(out);
    } else {
        for (SBuffer& b : out) std::free(b.data);
    }
    return r;
}

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    MP_UI_Init("", 4, 1920, 1080);
    int rounds = 5;
    std::string profile;
    for (int i = 1; i < argc; ++i) {
        if (std::strncmp(argv[i], "--rounds=", 9) == 0) rounds = std::max(1, std::atoi(argv[i] + 9));
        if (std::strncmp(argv[i], "--profile=", 10) == 0) profile = argv[i] + 10;
    }

    // FreeImage's header read asks libtiff about tags the files never hold.
    const TIFFErrorHandler oldHandler = TIFFSetErrorHandler(nullptr);
    const std::vector<SFile> files = ListTextures(QStringLiteral(BRIVEX_BIN_DIR "/textures"));
    TIFFSetErrorHandler(oldHandler);
    if (files.empty()) {
        std::fprintf(stderr, "no textures in %s/textures\n", BRIVEX_BIN_DIR);
        return 1;
    }
    // The loader's pool size.
    const int threads = std::clamp(QThread::idealThreadCount() / 2, 1, 4);
    const std::string loadBefore = bench::loadAverage();

    if (!profile.empty()) {
        const std::function<SBuffer(const SFile&)> reads[3] = {
            [](const SFile& f) {
                thread_local std::vector<char> s(size_t(8) << 20);
                return ReadPlain(f, s);
            },
            ReadBitmap, ReadDirect};
        const int k = profile == "read" ? 0 : profile == "bitmap" ? 1 : 2;
        for (int r = 0; r < rounds; ++r) {
            const SRound s = RunRound(files, threads, reads[k], nullptr);
            std::printf("%s: wall %.1f ms  cpu %.1f ms (system %.1f)  minor faults %.0f\n", profile.c_str(), s.wallMs,
                        s.cpuMs, s.sysMs, s.faults);
        }
        MP_UI_Exit();
        return 0;
    }

    // The same bytes from both routes, file by file.
    size_t same = 0;
    {
        std::vector<SBuffer> a, b;
        RunRound(files, threads, ReadBitmap, &a);
        RunRound(files, threads, ReadDirect, &b);
        for (size_t i = 0; i < files.size(); ++i) {
            const size_t bytes = size_t(files[i].width) * size_t(files[i].height) * size_t(a[i].bytesPerPixel);
            if (a[i].data && b[i].data && a[i].bytesPerPixel == b[i].bytesPerPixel &&
                std::memcmp(a[i].data, b[i].data, bytes) == 0)
                ++same;
            else
                std::fprintf(stderr, "differs: %s\n", files[i].path.c_str());
            std::free(a[i].data);
            std::free(b[i].data);
        }
    }

    std::vector<double> wall[3], cpu[3], sys[3], faults[3];
    for (int r = 0; r < rounds; ++r) {
        const SRound rs[3] = {
            RunRound(files, threads, [](const SFile& f) {
                thread_local std::vector<char> s(size_t(8) << 20);
                return ReadPlain(f, s);
            }, nullptr),
            RunRound(files, threads, ReadBitmap, nullptr),
            RunRound(files, threads, ReadDirect, nullptr)};
        for (int k = 0; k < 3; ++k) {
            wall[k].push_back(rs[k].wallMs);
            cpu[k].push_back(rs[k].cpuMs);
            sys[k].push_back(rs[k].sysMs);
            faults[k].push_back(rs[k].faults);
        }
    }
    const char* names[3] = {"read", "bitmap", "direct"};
    std::printf("%zu texture files, %d threads, %d rounds; same bytes from both routes: %zu of %zu\n",
                files.size(), threads, rounds, same, files.size());
    for (int k = 0; k < 3; ++k)
        std::printf("%-7s wall %8.1f ms  cpu %8.1f ms (system %8.1f)  minor faults %8.0f   x_read wall %5.2f cpu %5.2f\n",
                    names[k], bench::median(wall[k]), bench::median(cpu[k]), bench::median(sys[k]),
                    bench::median(faults[k]),
                    bench::median(wall[k]) / bench::median(wall[0]), bench::median(cpu[k]) / bench::median(cpu[0]));
    std::printf("direct / bitmap: wall %.2f  cpu %.2f\n", bench::median(wall[2]) / bench::median(wall[1]),
                bench::median(cpu[2]) / bench::median(cpu[1]));
    std::printf("load before: %s\nload after:  %s\n", loadBefore.c_str(), bench::loadAverage().c_str());
    MP_UI_Exit();
    return same == files.size() ? 0 : 2;
}
