// The stencil painter's two costly steps on a 6 MP picture: one automatic
// source search per matching quality, and rebuilding the corrected view with
// 100 corrections. The peer is a plain copy and conversion of the same
// picture (what every rebuild does anyway); the ratios to it are printed.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/imaging/mp_convert.h"
#include "engine/kernels/mp_stencil.h"
#include "engine/dispatch/mp_startup.h"
#include "gui/foundation/modalseam.h"
#include "gui/tools/stencillabel.h"
#include "gui/tools/stencilpainter.h"

namespace {

constexpr int kW = 3000, kH = 2000;

std::vector<quint16>& Picture()
{
    static std::vector<quint16> v = [] {
        std::vector<quint16> p(size_t(kW) * kH * 3);
        uint32_t s = 12345;
        for (size_t i = 0; i < p.size(); i += 3) {
            const size_t x = (i / 3) % kW, y = (i / 3) / kW;
            s = s * 1664525u + 1013904223u;
            p[i] = quint16(x * 20 + (s >> 24));
            p[i + 1] = quint16(y * 30 + ((s >> 16) & 0xff));
            p[i + 2] = quint16((x * y) & 0xffff);
        }
        return p;
    }();
    return v;
}

void BM_CopyAndConvert(benchmark::State& state)
{
    std::vector<quint16> work(Picture().size());
    std::vector<uint32_t> out(size_t(kW) * kH);
    for (auto _ : state) {
        std::memcpy(work.data(), Picture().data(), work.size() * 2);
        MP_ConvertRGB48ToARGB32(kW, kH, work.data(), out.data());
    }
}
BENCHMARK(BM_CopyAndConvert)->Unit(benchmark::kMillisecond);

void BM_FindBestMatch(benchmark::State& state)
{
    const float dx[] = {0.4f, 0.6f}, dy[] = {0.5f, 0.3f}, r[] = {0.025f, 0.02f};
    for (auto _ : state) {
        MP_SetStencilMatchPreset(int(state.range(0)));
        float x = 0, y = 0;
        benchmark::DoNotOptimize(MP_StencilFindBestMatch(1.0f, 2, 0, dx, dy, r, kW, kH, Picture().data(), &x, &y));
    }
}
BENCHMARK(BM_FindBestMatch)->DenseRange(0, 4)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_GetPixmap100(benchmark::State& state)
{
    auto painter = std::make_unique<CStencilPainter>(nullptr);
    for (int i = 0; i < 100; ++i) {
        CStencilSlot* s = painter->View()->Slot(i);
        s->m_bInUse = true;
        s->m_Record.fPntDstPosRel = QPointF(0.05 + 0.09 * (i % 10), 0.05 + 0.09 * (i / 10));
        s->m_Record.fPntSrcPosRel = QPointF(0.95 - 0.09 * (i % 10), 0.95 - 0.09 * (i / 10));
        s->m_Record.fRadiusRel = 0.02f;
        s->m_Record.bFindBestMatch = false;
    }
    // The buffers exist while the painter is shown; the run happens then.
    GUI::SetModalAnswerMode([](const GUI::SModalRequest&) {});
    GUI::PushModalAnswer([&](GUI::SModalRequest& req) {
        auto* p = static_cast<CStencilPainter*>(req.m_pDialog);
        for (auto _ : state) {
            p->m_bRecalcPending = true;
            benchmark::DoNotOptimize(p->GetPixmap(0));
        }
        p->accept();
    });
    std::vector<quint16> pic = Picture();
    painter->Show(pic.data(), kW, kH);
    GUI::SetModalAnswerMode({});
}
BENCHMARK(BM_GetPixmap100)->Unit(benchmark::kMillisecond);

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

}  // namespace

int main(int argc, char** argv)
{
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication app(argc, argv);
    MP_UI_Init("", 4, 1920, 1080);
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    const double peer = reporter.m_Times["BM_CopyAndConvert"];
    for (const auto& [name, t] : reporter.m_Times)
        if (peer > 0 && name != "BM_CopyAndConvert") std::printf("%s / copy and convert: %.1f\n", name.c_str(), t / peer);
    MP_UI_Exit();
    return 0;
}
