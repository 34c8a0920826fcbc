// Animation steps of the tool windows: one panorama step (1728 x 864 view of
// a 24 MP picture) and one sequence frame (the picture area of a player at
// 80 % of 1920 x 1080), each against copying its output's bytes.
#include <benchmark/benchmark.h>

#include <QApplication>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "document/exposure.h"
#include "document/exposureseries.h"
#include "engine/dispatch/mp_startup.h"
#include "gui/tools/panoramaview.h"
#include "gui/tools/sequenceplayer.h"

namespace {

class RatioReporter : public benchmark::ConsoleReporter
{
public:
    std::map<std::string, double> m_Times;
    void ReportRuns(const std::vector<Run>& runs) override
    {
        for (const Run& r : runs) m_Times[r.benchmark_name()] = r.GetAdjustedRealTime();
        ConsoleReporter::ReportRuns(runs);
    }
};

std::vector<unsigned short> Gradient(int w, int h, int seed)
{
    std::vector<unsigned short> px(size_t(w) * size_t(h) * 3);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            unsigned short* p = &px[(size_t(y) * size_t(w) + size_t(x)) * 3];
            p[0] = uint16_t((x * 65535 / w + seed * 9000) & 0xFFFF);
            p[1] = uint16_t(y * 65535 / h);
            p[2] = uint16_t((x + y) * 32767 / (w + h));
        }
    return px;
}

void CopyBytes(benchmark::State& state, size_t bytes)
{
    std::vector<unsigned char> a(bytes, 7), b(bytes);
    for (auto _ : state) {
        std::memcpy(b.data(), a.data(), bytes);
        benchmark::DoNotOptimize(b.data());
    }
}

void BM_PanoramaStep(benchmark::State& state)
{
    static const std::vector<unsigned short> px = Gradient(6000, 4000, 0);
    HDRPanoramaView::SetCurrentImageSource([](int* pW, int* pH) -> const quint16* {
        *pW = 6000;
        *pH = 4000;
        return px.data();
    });
    HDRPanoramaView view(nullptr);
    view.m_iViewWidth = 1728;
    view.m_iViewHeight = 864;
    view.m_fPeriod = 30.0f;
    for (auto _ : state) {
        view.m_fYawSpeed = 0.01f;
        view.calcView();
    }
    HDRPanoramaView::SetCurrentImageSource(nullptr);
}
void BM_PanoramaCopy(benchmark::State& state) { CopyBytes(state, size_t(1728) * 864 * 4); }
BENCHMARK(BM_PanoramaStep)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PanoramaCopy)->Unit(benchmark::kMillisecond);

void BM_SequenceFrame(benchmark::State& state)
{
    CExposureSeries series;
    for (int i = 0; i < 2; ++i) {
        auto* e = new CExposure();
        e->m_iWidth = e->m_iPreviewWidth = 3000;
        e->m_iHeight = e->m_iPreviewHeight = 2000;
        e->AllocateBuffers();
        const std::vector<unsigned short> px = Gradient(3000, 2000, i);
        std::memcpy(e->m_pBuffer, px.data(), px.size() * 2);
        std::memcpy(e->m_pPreviewBuffer, px.data(), px.size() * 2);
        series.m_vecExposures.push_back(e);
    }
    series.m_iWidth = series.m_iPreviewWidth = 3000;
    series.m_iHeight = series.m_iPreviewHeight = 2000;
    CSequencePlayer player(nullptr);
    SequenceMath::PrepareFrame(player.m_sFrame, 2);
    SequenceMath::UpdateFrame(player.m_sFrame, 2, 0.3f);
    // The picture area of a 1536 x 864 player.
    player.m_pImageLabel->resize(1510, 640);
    for (auto _ : state) player.m_pImageLabel->UpdateImage();
    state.counters["pixels"] = player.m_pImageLabel->m_rectImage.width() * player.m_pImageLabel->m_rectImage.height();
}
void BM_SequenceCopy(benchmark::State& state) { CopyBytes(state, size_t(960) * 640 * 4); }
BENCHMARK(BM_SequenceFrame)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SequenceCopy)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv)
{
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication app(argc, argv);
    MP_UI_Init("", 4, 1920, 1080);
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    auto ratio = [&](const char* a, const char* b, const char* text) {
        const double x = reporter.m_Times[a], y = reporter.m_Times[b];
        if (x > 0 && y > 0) std::printf("%s: %.2f\n", text, x / y);
    };
    ratio("BM_PanoramaStep", "BM_PanoramaCopy", "panorama step 1728 x 864 from 24 MP / copy of the view's bytes");
    ratio("BM_SequenceFrame", "BM_SequenceCopy", "sequence frame / copy of the frame's bytes");
    MP_UI_Exit();
    return 0;
}
