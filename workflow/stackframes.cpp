#include "workflow/stackframes.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>

#include <QFile>

#include "engine/dispatch/mp_startup.h"
#include "engine/imaging/mp_estimators.h"
#include "engine/imaging/mp_luminance.h"
#include "engine/imaging/mp_resize.h"
#include "engine/kernels/mp_align_bitmap.h"
#include "engine/kernels/mp_exposure_synth.h"
#include "engine/mp_buffers.h"
#include "engine/mp_params.h"
#include "engine/mp_progress.h"
#include "engine/mp_types.h"
#include "engine/mp_values.h"
#include "imageio/imagefiles.h"
#include "imageio/progresssteps.h"
#include "workflow/stacking.h"

namespace Stacking {

namespace {

int ThreadCount() { return std::min(std::max(1, int(MP_UI_GetThreadCount())), 64); }

void Print(const QString& text) { std::fputs(text.toLocal8Bit().constData(), stdout); }

template <class T>
T* AllocSamples(int64_t count)
{
    if (count <= 0) return nullptr;
    return static_cast<T*>(std::malloc(size_t(count) * sizeof(T)));
}

// Restores what a run switched for itself, on every way out.
class CRunScope
{
public:
    explicit CRunScope(std::function<void()> restore) : m_Restore(std::move(restore)) {}
    ~CRunScope() { m_Restore(); }
    CRunScope(const CRunScope&) = delete;
    CRunScope& operator=(const CRunScope&) = delete;

private:
    std::function<void()> m_Restore;
};

}  // namespace

bool StackFrames(int iFrameKind, const QStringList& frames, const SStackSettings& settings, IStackHost& host,
                 SStackResult* pResult)
{
    const bool bLight = iFrameKind == 4 || iFrameKind == 5;
    const int n = int(std::min<qsizetype>(Stacking::kMaxFrames, frames.size()));
    int T = ThreadCount();

    // 1. Set-up; what is switched here is switched back on every way out.
    float savedR = 0.0f, savedG = 0.0f, savedB = 0.0f;
    MP_GetLuminanceWeights(&savedR, &savedG, &savedB);
    auto setWeights = [&host](float r, float g, float b) { host.SetLuminanceWeights(r, g, b); };
    setWeights(1.0f / 3.0f, 1.0f / 3.0f, 1.0f / 3.0f);
    auto relaxed = [](float v) { return v < 0.5f ? v * 0.6f + 0.2f : v; };
    const float radius = relaxed(settings.m_fAlignmentRadius);
    const float accuracy = relaxed(settings.m_fAlignmentAccuracy);
    const int quality = settings.m_iAlignmentQuality;
    const int interpolation = settings.m_iAlignmentInterpolation;
    MP_AlignSettings(quality);
    MP_UI_CalcZoomTable(interpolation);
    const int32_t oldLog = MP_UI_GetLogOutput();
    MP_UI_SetLogOutput(1);
    const CRunScope restore([&] {
        MP_AlignSettings(quality);
        setWeights(savedR, savedG, savedB);
        MP_UI_SetLogOutput(oldLog);
    });

    double tLoad = 0, tExif = 0, tConvert = 0, tPrvLum = 0, tLum = 0, tRotate = 0, tCA = 0, tAlign = 0,
           tDrizzle = 0, tMemory = 0;
    const double tRun = MP_TimerStart();
    int c = 0;
    Params params{};

    std::vector<FIBITMAP*> bitmaps(size_t(n), nullptr);
    std::vector<FreePtr<uint16_t>> buffers(static_cast<size_t>(n));
    std::vector<float> previewLum(size_t(n), -1.0f);
    auto freeBitmaps = [&] {
        for (FIBITMAP*& dib : bitmaps)
            if (dib) {
                FreeImage_Unload(dib);
                dib = nullptr;
            }
    };

    // 2. Memory report.
    if (n > 0) {
        FREE_IMAGE_FORMAT fif = ImageIO::FiGetFileTypeU(frames.first(), 0);
        if (fif == FIF_UNKNOWN) fif = ImageIO::FiGetFIFFromFilenameU(frames.first());
        if (fif != FIF_UNKNOWN && FreeImage_FIFSupportsReading(fif)) {
            if (FIBITMAP* header = ImageIO::FiLoadU(fif, frames.first(), FIF_LOAD_NOPIXELS)) {
                const int w = int(FreeImage_GetWidth(header));
                const int h = int(FreeImage_GetHeight(header));
                const double M = double(int64_t(w) * h * 6) / 1000000.0;
                const QString dashes(52, QLatin1Char('-'));
                Print(dashes + QStringLiteral("\r\n"));
                std::printf("Threads: %d \r\n", T);
                std::printf("ImageSize: %d/%d - %8.2f MB \r\n", w, h, M);
                std::printf("Needed RAM: %8.2f MB \r\n", std::min(T, n) * M * 2.0);
                std::printf("Needed HD:  %8.2f MB \r\n", n * M);
                float totalMB = 0.0f, availMB = 0.0f;
                MP_GetPhysicalMemoryMB(&totalMB, &availMB);
                std::printf("RAM Available %8.2f MB of %8.2f MB \r\n", double(availMB), double(totalMB));
                const int e = M > 0.0 ? int(std::min(double(availMB) / (M * 2.0), 1e9)) : T;
                std::printf("Enough RAM for %d images \r\n", e);
                if (e < T) {
                    T = std::max(1, e);
                    std::printf("Reduced to %d threads \r\n", T);
                }
                Print(dashes + QStringLiteral("\r\n"));
                double totalGB = 0.0, freeGB = 0.0;
                MP_GetDiskSpaceGB(QFile::encodeName(Stacking::WorkingFolder()).constData(), &totalGB, &freeGB);
                if (totalGB > 0.0 && freeGB > 0.0) {
                    std::printf("Total HD:  %8.2f GB \r\n", totalGB);
                    std::printf("Free HD:   %8.2f GB \r\n", freeGB);
                }
                Print(dashes + QStringLiteral("\r\n"));
                FreeImage_Unload(header);
            }
        }
    }

    int W = 0, H = 0;
    FreePtr<uint32_t> sums;
    QString nameSource;
    FreePtr<uint8_t> B1, B2, B3, B4;
    FreePtr<uint16_t> scratch;
    float reference = 0.0f;
    int group = 0;
    const bool bPrvLum = settings.m_bPreviewLuminance;
    auto reExpose = [&](uint16_t* buffer, float from, float to) {
        Params p{};
        p.p[0][0] = from;
        p.p[1][0] = to;
        host.ExecuteKernel("MP_calcPixelReExposePicture", W, H, buffer, buffer, &p);
    };

    // 3.-10. Frame loop.
    {
        host.BeginProgress();
        const QString& base = settings.m_strTitle;
        host.SetTitle(base);
        SendProgressValue(ePS_LOAD_IMAGES, 0.0f);
        for (int k = 0; k < n; ++k) {
            host.SetTitle(base + QString::asprintf(" - %d/%d", k, n));
            SendProgressValue(ePS_LOAD_IMAGES, float(k) / float(n));
            if (k % T == 0) {
                const int end = std::min(k + T, n);
                double t0 = MP_TimerStart();
                MP_ClearBuffer();
                std::printf("\n");
                host.LoadFrames(frames, k, end, T, bitmaps, previewLum);
                tLoad += MP_TimerElapsedMs(t0);
                host.BeginAlignments(T);

                for (int f = k; f < end; ++f) {
                    FIBITMAP*& dib = bitmaps[size_t(f)];
                    if (!dib) continue;
                    t0 = MP_TimerStart();
                    dib = ImageIO::ApplyExifOrientation(dib);
                    tExif += MP_TimerElapsedMs(t0);
                    if (!dib) continue;
                    const int w = int(FreeImage_GetWidth(dib));
                    const int h = int(FreeImage_GetHeight(dib));
                    if (W == 0 && H == 0) {
                        t0 = MP_TimerStart();
                        W = w;
                        H = h;
                        sums.reset(static_cast<uint32_t*>(std::calloc(size_t(int64_t(W) * H * 3), sizeof(uint32_t))));
                        if (!sums)
                            host.ReportError(settings.m_strNoMemoryResult);
                        nameSource = frames[f];
                        tMemory += MP_TimerElapsedMs(t0);
                    }
                    if (!sums || w != W || h != H) {
                        FreeImage_Unload(dib);
                        dib = nullptr;
                        continue;
                    }
                    t0 = MP_TimerStart();
                    buffers[size_t(f)].reset(AllocSamples<uint16_t>(int64_t(W) * H * 3));
                    tMemory += MP_TimerElapsedMs(t0);
                    uint16_t* buffer = buffers[size_t(f)].get();
                    if (!buffer) {
                        host.ReportError(settings.m_strNoMemoryFrame);
                        FreeImage_Unload(dib);
                        dib = nullptr;
                        continue;
                    }
                    std::printf("---------------------------- convert to buffer \r\n");
                    t0 = MP_TimerStart();
                    if (!host.ConvertToRGB48(dib, buffer)) {
                        // No copy to convert from: the frame is left out.
                        host.ReportError(settings.m_strNoMemoryFrame);
                        buffers[size_t(f)].reset();
                        FreeImage_Unload(dib);
                        dib = nullptr;
                        continue;
                    }
                    tConvert += MP_TimerElapsedMs(t0);

                    if (bLight) {
                        // Preview-luminance correction of developed RAW frames.
                        const float p = previewLum[size_t(f)];
                        if (bPrvLum && p >= 0.0f) {
                            t0 = MP_TimerStart();
                            const float d = p - MP_UI_GetAverageLuminance(float(W), float(H), buffer);
                            const float sign = d > 0.0f ? 1.0f : (d < 0.0f ? -1.0f : 0.0f);
                            const float strength =
                                std::clamp(0.5f + 0.5f * sign * std::pow(std::fabs(d), 0.175f), 0.01f, 1.0f);
                            reExpose(buffer, 0.5f, strength);
                            tPrvLum += MP_TimerElapsedMs(t0);
                        }

                        // Brightness matching to the first frame.
                        t0 = MP_TimerStart();
                        if (c == 0) {
                            reference = MP_GetAverageLuminanceExact(float(W), float(H), buffer);
                            Print(frames[f] + QString::asprintf(" - %f", double(reference)));
                        } else {
                            if (!scratch) scratch.reset(AllocSamples<uint16_t>(int64_t(W) * H * 3));
                            if (scratch) {
                                const int rw = std::max(32, W / 4);
                                const int rh = std::max(32, H / 4);
                                FreePtr<uint16_t> reduced(AllocSamples<uint16_t>(int64_t(rw) * rh * 3));
                                if (reduced) {
                                    MP_ResizeRGB48(float(rw), float(rh), float(rw), float(W), float(H), 0.0f, 0.0f,
                                                   float(W), float(H), buffer, reduced.get());
                                    float last = 0.0f;
                                    const float s = Stacking::SearchMatchingStrength(
                                        reference,
                                        [&](float strength) {
                                            params.p[0][0] = 0.5f;
                                            params.p[1][0] = strength;
                                            MP_calcPixelReExposePicture(rw, rh, reduced.get(), scratch.get(), 6, 6,
                                                                        &params);
                                            const float l =
                                                MP_MT_GetAverageLuminance(float(rw), float(rh), scratch.get());
                                            std::printf(" %f ", double(l));
                                            return l;
                                        },
                                        &last);
                                    params.p[0][0] = 0.5f;
                                    params.p[1][0] = s;
                                    MP_calcPixelReExposePicture(W, H, buffer, buffer, 6, 6, &params);
                                    std::printf("-> %f (changed)", double(last));
                                }
                            }
                        }
                        const double ms = MP_TimerElapsedMs(t0);
                        tLum += ms;
                        std::printf(" -> %f ms \r\n", ms);

                        // Reference bitmaps, 180-degree test and the alignment job.
                        const size_t pixels = size_t(int64_t(W) * H);
                        float lo = 0.0f, mid = 0.0f, hi = 0.0f;
                        if (c == 0) {
                            B1.reset(AllocSamples<uint8_t>(int64_t(pixels)));
                            B2.reset(AllocSamples<uint8_t>(int64_t(pixels)));
                            B3.reset(AllocSamples<uint8_t>(int64_t(pixels)));
                            B4.reset(AllocSamples<uint8_t>(int64_t(pixels)));
                            if (B2 && B3) {
                                MP_AlignBuildBitmap(0, buffer, B2.get(), W, H, &lo, &mid, &hi);
                                MP_AlignSmoothBitmap(0, 2, W, H, B2.get(), B3.get());
                            }
                            const float L = MP_UI_GetAverageLuminance(float(W), float(H), buffer);
                            reExpose(buffer, 0.5f, 1.0f - L);
                            if (B1 && B3) {
                                MP_AlignBuildBitmap(0, buffer, B1.get(), W, H, &lo, &mid, &hi);
                                MP_AlignSmoothBitmap(0, 2, W, H, B1.get(), B3.get());
                            }
                            reExpose(buffer, 1.0f - L, 0.5f);
                        } else if (B1) {
                            t0 = MP_TimerStart();
                            float straight = 0.0f, turned = 0.0f;
                            bool flipped = false;
                            if (B2 && B3 && B4) {
                                MP_AlignBuildBitmap(0, buffer, B4.get(), W, H, &lo, &mid, &hi);
                                MP_AlignSmoothBitmap(0, 2, W, H, B4.get(), B3.get());
                                MP_MT_CompareBitmapsTurned(B2.get(), B4.get(), W, H, &straight, &turned);
                                if (turned > straight) {
                                    MP_MT_MirrorRGB48Horizontal(buffer, W, H);
                                    MP_MT_MirrorRGB48Vertical(buffer, W, H);
                                    flipped = true;
                                }
                            }
                            Print(frames[f] + QStringLiteral(": 180 Congruence: ") + QString::number(straight) +
                                  QStringLiteral(" - ") + QString::number(turned) +
                                  (flipped ? QStringLiteral(" - flipped") : QStringLiteral(" - not flipped")));
                            const double rms = MP_TimerElapsedMs(t0);
                            tRotate += rms;
                            std::printf(" -> %f ms \r\n", rms);

                            SAlignment job;
                            job.m_pBuffer = buffer;
                            job.m_iWidth = W;
                            job.m_iHeight = H;
                            job.m_fAccuracy = accuracy;
                            job.m_fRadius = radius;
                            job.m_pReference = B1.get();
                            job.m_iInterpolation = interpolation;
                            job.m_iTaskList = group;
                            job.m_fAlignParam4 = 0.9f;
                            job.m_iAlignParam3 = 64;
                            job.m_iAlignParam6 = 1;
                            host.AddAlignment(job);
                            group = group + 1 >= T ? 0 : group + 1;
                        }
                    }
                    ++c;
                    t0 = MP_TimerStart();
                    FreeImage_Unload(dib);
                    dib = nullptr;
                    tMemory += MP_TimerElapsedMs(t0);
                }

                // 10. Finish the block.
                t0 = MP_TimerStart();
                host.RunAlignments();
                tAlign += MP_TimerElapsedMs(t0);
                t0 = MP_TimerStart();
                tCA += MP_TimerElapsedMs(t0);
                if (sums) {
                    for (int f = k; f < end; ++f) {
                        if (!buffers[size_t(f)]) continue;
                        const double ta = MP_TimerStart();
                        MP_MT_AddToStack(W, H, sums.get(), buffers[size_t(f)].get());
                        std::printf("Add to Stack: %f ms\n", MP_TimerElapsedMs(ta));
                        host.SetTitle(base + QString::asprintf(" - %d/%d", f + 1, n));
                        SendProgressValue(ePS_LOAD_IMAGES, float(f + 1) / float(n));
                    }
                }
                Stacking::MakeWorkingFolder();
                t0 = MP_TimerStart();
                for (int f = k; f < end; ++f) buffers[size_t(f)].reset();
                tMemory += MP_TimerElapsedMs(t0);
            }
            SendProgressValue(ePS_LOAD_IMAGES, float(k + 1) / float(n));
        }

        // 11. Clean up and report the times.
        const double t0 = MP_TimerStart();
        freeBitmaps();
        for (auto& b : buffers) b.reset();
        host.EndProgress();
        B1.reset();
        B2.reset();
        B3.reset();
        B4.reset();
        scratch.reset();
        tMemory += MP_TimerElapsedMs(t0);
    }
    MP_ClearBuffer();
    std::printf("-------------------------------------\n");
    std::printf("%10.3f sec - Load Images\n", tLoad / 1000.0);
    std::printf("%10.3f sec - Exif Rotation\n", tExif / 1000.0);
    std::printf("%10.3f sec - Convert to 16-Bit\n", tConvert / 1000.0);
    std::printf("%10.3f sec - PrvLum Correction\n", tPrvLum / 1000.0);
    std::printf("%10.3f sec - Luminance Correction\n", tLum / 1000.0);
    std::printf("%10.3f sec - Biasframe Calibration\n", 0.0);
    std::printf("%10.3f sec - Darkframe Calibration\n", 0.0);
    std::printf("%10.3f sec - Flatframe Calibration\n", 0.0);
    std::printf("%10.3f sec - 180° Rotation\n", tRotate / 1000.0);
    std::printf("%10.3f sec - CA + Erosion\n", tCA / 1000.0);
    std::printf("%10.3f sec - Alignment\n", tAlign / 1000.0);
    std::printf("%10.3f sec - Drizzling\n", tDrizzle / 1000.0);
    std::printf("%10.3f sec - Sigma-Clipping\n", 0.0);
    std::printf("%10.3f sec - Temp-File handling\n", 0.0);
    std::printf("%10.3f sec - Memory handling\n", tMemory / 1000.0);
    std::printf("-------------------------------------\n");
    std::printf("%10.3f sec - Full Stacking Time\n", MP_TimerElapsedMs(tRun) / 1000.0);
    std::fflush(stdout);

    // 12. Mean; a run that added no frame has nothing to save.
    if (!sums || c == 0) return false;
    const int64_t samples = int64_t(W) * H * 3;
    FreePtr<uint16_t> result16(AllocSamples<uint16_t>(samples));
    FreePtr<float> result32(AllocSamples<float>(samples));
    if (!result16 || !result32) return false;
    for (int64_t i = 0; i < samples; ++i) {
        const uint32_t s = sums.get()[i];
        result16.get()[i] = uint16_t(s / uint32_t(c));
        result32.get()[i] = float(double(s) / 65535.0 / double(c));
    }
    sums.reset();
    pResult->m_iWidth = W;
    pResult->m_iHeight = H;
    pResult->m_iFrames = c;
    pResult->m_strNameSource = nameSource;
    pResult->m_pRGB48 = std::move(result16);
    pResult->m_pRGBF = std::move(result32);
    return true;
}

}  // namespace Stacking
