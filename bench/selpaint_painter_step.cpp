// One stroke step of the selective painter on a 12 MP photo: the brush for
// the mouse position, the stamp into the selected mask with its partial
// overlay, and the result of the brush area only. Reported as a multiple of
// the fastest of three copies of the brush square's RGB48 pixels measured in
// the same run ("x_copy").
#include <benchmark/benchmark.h>

#include "bench/bench_util.h"

#include <FreeImage.h>

#include <chrono>
#include <cstring>
#include <iostream>
#include <vector>

#include "engine/mp_buffers.h"
#include "engine/dispatch/mp_startup.h"
#include "engine/mp_values.h"
#include "gui/selectivepainting/sepacontainer.h"
#include "gui/selectivepainting/sepaowner.h"
#include "gui/selectivepainting/sepapainter.h"

namespace {

constexpr int kW = 4000, kH = 3000;
constexpr int kDiameter = 120;

// A real photo at 12 MP as RGB48 (the ramp picture when it cannot be read).
std::vector<uint16_t> Photo()
{
    std::vector<uint16_t> out;
    FIBITMAP* src = FreeImage_Load(FIF_JPEG, "/usr/share/backgrounds/mate/nature/Garden.jpg", 0);
    if (src) {
        FIBITMAP* big = FreeImage_Rescale(src, kW, kH, FILTER_BILINEAR);
        FIBITMAP* rgb = big ? FreeImage_ConvertTo24Bits(big) : nullptr;
        if (rgb) {
            out.resize(size_t(kW) * kH * 3);
            for (int y = 0; y < kH; ++y) {
                const BYTE* row = FreeImage_GetScanLine(rgb, kH - 1 - y);
                for (int x = 0; x < kW; ++x) {
                    uint16_t* p = &out[(size_t(y) * kW + x) * 3];
                    p[0] = uint16_t(row[x * 3 + FI_RGBA_RED] * 257);
                    p[1] = uint16_t(row[x * 3 + FI_RGBA_GREEN] * 257);
                    p[2] = uint16_t(row[x * 3 + FI_RGBA_BLUE] * 257);
                }
            }
        }
        if (rgb) FreeImage_Unload(rgb);
        if (big) FreeImage_Unload(big);
        FreeImage_Unload(src);
    }
    if (out.empty()) out = bench::rampPicture<kW, kH>();
    return out;
}

class Owner : public ISePa_Owner
{
public:
    Owner() : m_Container(this), m_Painter(this)
    {
        m_Param.m_iMinDiameter = m_Param.m_iMaxDiameter = kDiameter;
        m_Param.m_Current.m_fOpacity = 0.8f;
        m_Param.m_Current.m_fSoftness = 0.3f;
    }
    quint16* GetPostProcessedImage(int* w, int* h) override { return Pic(w, h); }
    quint16* GetHDRImage(int* w, int* h) override { return Pic(w, h); }
    QString GetOpenImageFileName() override { return QString(); }
    int LoadImageIntoMask(QString, int, int, quint16*) override { return -1; }
    void LoadGradientTexture(int, quint16*, int, int, int) override {}
    void SaveMaskImage(int, int, const quint16*) override {}
    CSePa_MaskContainer* GetMaskContainer() override { return &m_Container; }
    CSePa_Painter* GetPainter() override { return &m_Painter; }
    CSePa_ImageContainer* GetImageContainer() override { return &m_Images; }
    CSePa_PaintParam& GetPaintParam(const CSePa_MaskDescription&) override { return m_Param; }
    QColor GetOverlayColor() override { return QColor(255, 40, 40); }

    quint16* Pic(int* w, int* h)
    {
        *w = kW;
        *h = kH;
        return m_Photo.data();
    }
    std::vector<uint16_t> m_Photo = Photo();
    CSePa_MaskContainer m_Container;
    CSePa_Painter m_Painter;
    CSePa_ImageContainer m_Images;
    CSePa_PaintParam m_Param;
};

void BM_PainterStep12MP(benchmark::State& state)
{
    const int threads = bench::threadsOf(state);
    MP_UI_Init("", threads, 1920, 1080);
    MP_UI_SetLogOutput(0);
    {
        Owner owner;
        owner.m_Painter.Start();
        owner.m_Container.OnSelectMask(CSePa_MaskDescription(0, 2));
        owner.m_Painter.SetActive(1, 0);
        owner.m_Painter.SetMouseState(1);
        // The peer: the brush square's pixels copied row by row.
        const int side = kDiameter + 40;
        std::vector<uint16_t> window(size_t(side) * side * 3), windowCopy(window.size());
        for (int r = 0; r < side; ++r)
            std::memcpy(&window[size_t(r) * side * 3], &owner.m_Photo[(size_t(kH / 2 + r) * kW + kW / 4) * 3],
                        size_t(side) * 6);
        double stepMs = 0.0, peerMs = 0.0;
        int x = kW / 4;
        // Log lines are not part of the step; keep them out of the timing.
        std::streambuf* out = std::cout.rdbuf(nullptr);
        for (auto _ : state) {
            x = x + 5 < kW * 3 / 4 ? x + 5 : kW / 4;
            const QPoint p(x, kH / 2);
            const auto t0 = std::chrono::steady_clock::now();
            owner.m_Painter.UpdateBrush(p, p);
            owner.m_Painter.Stamp();
            owner.m_Painter.CalcResult(owner.m_Painter.GetBrushArea());
            stepMs += bench::msSince(t0);
            peerMs += bench::copyMs(window, windowCopy);
        }
        std::cout.rdbuf(out);
        std::cout.clear();
        state.counters["threads"] = threads;
        state.counters["x_copy"] = peerMs > 0.0 ? stepMs / peerMs : 0.0;
    }
    MP_ClearBufferForced();
}

BENCHMARK(BM_PainterStep12MP)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
