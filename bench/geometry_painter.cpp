// One mouse move over the geometry painter's picture with a 12 MP photo-sized
// picture: the label re-renders with two shapes applied and repaints its
// outlines. The peer is the plain render of the same picture without shapes;
// the program prints the ratio to it, measured in the same run.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QEnterEvent>
#include <QMouseEvent>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/imaging/mp_toolviews.h"
#include "engine/dispatch/mp_startup.h"
#include "engine/mp_values.h"
#include "gui/widgets/positionpicker.h"
#include "gui/views/geometry.h"
#include "gui/views/geometrypainter.h"

namespace {

constexpr int kW = 4000, kH = 3000;

std::vector<quint16>& Picture()
{
    static std::vector<quint16> v = [] {
        std::vector<quint16> p(size_t(kW) * kH * 3);
        for (int y = 0; y < kH; ++y)
            for (int x = 0; x < kW; ++x)
            {
                quint16* q = &p[(size_t(y) * kW + x) * 3];
                q[0] = quint16(x * 16);
                q[1] = quint16(y * 21);
                q[2] = quint16((x ^ y) * 64);
            }
        return p;
    }();
    return v;
}

void BM_PlainRender(benchmark::State& state)
{
    // The label's render area in the offscreen painter (80 % of 800 x 800, less the bars).
    const int w = int(state.range(0)), h = int(state.range(1));
    std::vector<uint32_t> out(size_t(w) * h);
    for (auto _ : state)
        MP_MT_RenderGeometryPreview(w, h, out.data(), kW, kH, Picture().data(), nullptr, 256, 0.5f);
}
BENCHMARK(BM_PlainRender)->Args({594, 434})->Unit(benchmark::kMillisecond);

void BM_PainterMouseMove(benchmark::State& state)
{
    CGeometryPainter::SetCurrentImageSource([](int* w, int* h) -> const quint16* {
        *w = kW;
        *h = kH;
        return Picture().data();
    });
    auto painter = std::make_unique<CGeometryPainter>(nullptr);
    painter->show();
    QEnterEvent enter(QPointF(10, 10), QPointF(10, 10), QPointF(10, 10));
    QApplication::sendEvent(painter.get(), &enter);
    painter->BottomControls()->OnDisplayGeometriesChanged(2);
    painter->Label()->AddGeometry(true);
    painter->Label()->AddGeometry(false);
    CGeometryLabel* label = painter->Label();
    int i = 0;
    for (auto _ : state)
    {
        const QPointF pos(100 + (i++ % 200), 200);
        QMouseEvent move(QEvent::MouseMove, pos, label->mapToGlobal(pos), Qt::NoButton, Qt::NoButton,
                         Qt::NoModifier);
        QApplication::sendEvent(label, &move);
        label->repaint();
    }
    state.counters["rendered_with_shapes"] = label->RenderedWithSets() ? 1 : 0;
    state.counters["label_w"] = label->width();
    painter->hide();
    CGeometryPainter::SetCurrentImageSource({});
}
BENCHMARK(BM_PainterMouseMove)->Unit(benchmark::kMillisecond);

class RatioReporter : public benchmark::ConsoleReporter
{
public:
    std::map<std::string, double> m_Times;
    void ReportRuns(const std::vector<Run>& runs) override
    {
        for (const Run& r : runs)
            m_Times[r.benchmark_name()] = r.GetAdjustedRealTime();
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
    const double peer = reporter.m_Times["BM_PlainRender/594/434"];
    for (const auto& [name, t] : reporter.m_Times)
        if (peer > 0 && name != "BM_PlainRender/594/434")
            std::printf("%s / plain render: %.1f\n", name.c_str(), t / peer);
    MP_UI_Exit();
    return 0;
}
