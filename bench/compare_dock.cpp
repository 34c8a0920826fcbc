// One mouse move over the compare dock's split view with two 12 MP pictures:
// the dock re-renders the compare picture and the luminance bar at dock size
// and repaints. The peer is the bare compare renderer at the same size; the
// program prints the ratio to it, measured in the same run.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QMainWindow>
#include <QMouseEvent>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/imaging/mp_compare.h"
#include "engine/dispatch/mp_startup.h"
#include "gui/views/comparedock.h"
#include "gui/views/viewhost.h"

namespace {

constexpr int kW = 4000, kH = 3000;

std::vector<quint16> MakePicture(int seed)
{
    std::vector<quint16> p(size_t(kW) * kH * 3);
    for (int y = 0; y < kH; ++y)
        for (int x = 0; x < kW; ++x) {
            quint16* q = &p[(size_t(y) * kW + x) * 3];
            q[0] = quint16(x * 16 + seed);
            q[1] = quint16(y * 21);
            q[2] = quint16((x ^ y) * 64 + seed);
        }
    return p;
}

std::vector<quint16>& First()
{
    static std::vector<quint16> v = MakePicture(0);
    return v;
}
std::vector<quint16>& Second()
{
    static std::vector<quint16> v = MakePicture(999);
    return v;
}

int g_iLabelW = 0, g_iLabelH = 0;

void BM_DockMouseMove(benchmark::State& state)
{
    SViewHost host;
    host.masterImage = [](int* w, int* h) -> const quint16* {
        *w = kW;
        *h = kH;
        return First().data();
    };
    host.hdrImage = [](int* w, int* h) -> const quint16* {
        *w = kW;
        *h = kH;
        return Second().data();
    };
    SetViewHost(host);
    QMainWindow mw;
    auto* dock = new CCompareDockWidget(&mw);
    mw.addDockWidget(Qt::LeftDockWidgetArea, dock);
    mw.show();
    dock->OnLuminanceEnable(true);
    CCompareLabel* label = dock->CompareLabel();
    g_iLabelW = label->width();
    g_iLabelH = label->height();
    int i = 0;
    for (auto _ : state) {
        const QPointF pos(20 + (i++ % 200), 100);
        QMouseEvent move(QEvent::MouseMove, pos, label->mapToGlobal(pos), Qt::NoButton, Qt::NoButton,
                         Qt::NoModifier);
        QApplication::sendEvent(label, &move);
    }
    state.counters["label_w"] = g_iLabelW;
    state.counters["label_h"] = g_iLabelH;
    SetViewHost(SViewHost());
}
BENCHMARK(BM_DockMouseMove)->Unit(benchmark::kMillisecond);

void BM_BareRender(benchmark::State& state)
{
    const int w = g_iLabelW > 0 ? g_iLabelW : 300, h = g_iLabelH > 0 ? g_iLabelH : 250;
    std::vector<uint32_t> out(size_t(w) * h);
    for (auto _ : state)
        MP_MT_RenderCompareImage(w, h, out.data(), kW, kH, First().data(), Second().data(), 0, 0, 0.5f, 0.0f, 0.5f,
                                 1.0f, 0, 1.0f / 22, 21.0f / 22, 1, 1);
}
BENCHMARK(BM_BareRender)->Unit(benchmark::kMillisecond);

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
    const double peer = reporter.m_Times["BM_BareRender"];
    if (peer > 0) std::printf("dock mouse move / bare render: %.2f\n", reporter.m_Times["BM_DockMouseMove"] / peer);
    MP_UI_Exit();
    return 0;
}
