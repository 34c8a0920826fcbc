// RAW window pictures: painting the view with a display gamma against the
// same paint without one, showing a 24 MP picture against copying its bytes,
// and developing a thumbnail against developing the full exposure.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QImage>
#include <QPainter>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "document/exposure.h"
#include "document/exposureseries.h"
#include "engine/dispatch/mp_startup.h"
#include "gui/raw/module/rawmoduleimage.h"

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

std::vector<unsigned short> Gradient(int w, int h)
{
    std::vector<unsigned short> px(size_t(w) * size_t(h) * 3);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            unsigned short* p = &px[(size_t(y) * size_t(w) + size_t(x)) * 3];
            p[0] = uint16_t(x * 65535 / w);
            p[1] = uint16_t(y * 65535 / h);
            p[2] = uint16_t((x + y) * 32767 / (w + h));
        }
    return px;
}

void Paint(benchmark::State& state, float brightness)
{
    std::vector<unsigned short> px = Gradient(3840, 2160);
    CRawModuleImage view(nullptr);
    view.resize(3846, 2166);
    view.SetImage(SRawModuleImageRef{px.data(), 3840, 2160});
    view.SetBrightness(brightness);
    QImage target(view.size(), QImage::Format_RGB32);
    for (auto _ : state) {
        QPainter p(&target);
        view.render(&p);
    }
}
void BM_ViewPaintGamma(benchmark::State& state) { Paint(state, 1.0f); }
void BM_ViewPaintPlain(benchmark::State& state) { Paint(state, 0.5f); }
BENCHMARK(BM_ViewPaintGamma)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ViewPaintPlain)->Unit(benchmark::kMillisecond);

void BM_SetImage24MP(benchmark::State& state)
{
    std::vector<unsigned short> px = Gradient(6000, 4000);
    CRawModuleImage view(nullptr);
    for (auto _ : state) view.SetImage(SRawModuleImageRef{px.data(), 6000, 4000});
}
void BM_Copy24MP(benchmark::State& state)
{
    std::vector<unsigned short> px = Gradient(6000, 4000);
    std::vector<unsigned short> dst(px.size());
    for (auto _ : state) {
        std::memcpy(dst.data(), px.data(), px.size() * sizeof(unsigned short));
        benchmark::DoNotOptimize(dst.data());
    }
}
BENCHMARK(BM_SetImage24MP)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Copy24MP)->Unit(benchmark::kMillisecond);

class Thumb : public CRawModuleLabel
{
public:
    explicit Thumb(bool bSmall) : CRawModuleLabel(nullptr, bSmall) {}
    Helper::CGrowingBuffer<unsigned short>& GetCalcBuffer() override
    {
        static Helper::CGrowingBuffer<unsigned short> a, b;
        return m_bSmall ? a : b;
    }
    void OnImageSet(const SRawModuleImageRef&) override {}
};

class NoLock : public IRawModuleInputLock
{
public:
    bool LockInput(QObject*) override { return true; }
    void UnlockInput() override {}
};

void Develop(benchmark::State& state, bool bSmall)
{
    NoLock lock;
    g_pRawModuleInputLock = &lock;
    CExposureSeries series;
    auto* e = new CExposure();
    e->m_iWidth = 1600;
    e->m_iHeight = 1200;
    e->m_iPreviewWidth = 800;
    e->m_iPreviewHeight = 600;
    e->AllocateBuffers();
    std::vector<unsigned short> full = Gradient(1600, 1200), preview = Gradient(800, 600);
    std::memcpy(e->m_pBuffer, full.data(), full.size() * 2);
    std::memcpy(e->m_pPreviewBuffer, preview.data(), preview.size() * 2);
    series.m_vecExposures.push_back(e);
    series.m_iWidth = 1600;
    series.m_iHeight = 1200;
    SRawModuleData values;
    *values.GetFloatValuePtr(SRawModuleData::eEXPOSE_EV) = 0.55f;
    Thumb label(bSmall);
    for (auto _ : state) {
        label.RequestRecalculation();
        CRawModuleLabel::StartCalculation(&label, 0, values);
        while (label.m_bCalculating) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
    }
    g_pRawModuleInputLock = nullptr;
}
void BM_DevelopThumbnail(benchmark::State& state) { Develop(state, true); }
void BM_DevelopFull(benchmark::State& state) { Develop(state, false); }
BENCHMARK(BM_DevelopThumbnail)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DevelopFull)->Unit(benchmark::kMillisecond);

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
    ratio("BM_ViewPaintGamma", "BM_ViewPaintPlain", "view paint gamma / without gamma");
    ratio("BM_SetImage24MP", "BM_Copy24MP", "SetImage 24 MP / copy of its bytes");
    ratio("BM_DevelopThumbnail", "BM_DevelopFull", "thumbnail / full exposure");
    MP_UI_Exit();
    return 0;
}
