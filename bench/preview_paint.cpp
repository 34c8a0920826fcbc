// Paint of the central preview's label with a 24 MP picture in a 1000 x 600
// view: at fit and at 100 %, smooth and fast scaling. The peer is a plain
// unscaled copy of a 1000 x 600 part of the same pixmap; the program prints
// each case's ratio to it, measured in the same run.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>
#include <string>

#include "engine/dispatch/mp_startup.h"
#include "engine/mp_values.h"
#include "gui/views/hdrimagepreview.h"
#include "gui/views/previewlabel.h"
#include "gui/views/previewscrollarea.h"

namespace {

QPixmap& Picture()
{
    static QPixmap pm = [] {
        QImage image(6000, 4000, QImage::Format_RGB32);
        for (int y = 0; y < image.height(); ++y) {
            auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
            for (int x = 0; x < image.width(); ++x) line[x] = qRgb(x & 255, y & 255, (x * y) & 255);
        }
        return QPixmap::fromImage(image);
    }();
    return pm;
}

void BM_PlainCopy(benchmark::State& state)
{
    QImage target(1000, 600, QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        QPainter p(&target);
        p.drawPixmap(0, 0, Picture(), 2500, 1700, 1000, 600);
    }
}
BENCHMARK(BM_PlainCopy)->Unit(benchmark::kMillisecond);

// args: 0 fit, 1 100 %; smooth 0/1
void BM_LabelPaint(benchmark::State& state)
{
    auto preview = std::make_unique<HDRImagePreview>(nullptr, nullptr);
    preview->GetScrollArea()->setFixedSize(1000, 600);
    preview->show();
    preview->SetImage(Picture());
    if (state.range(0) == 0)
        preview->fitToScreenClicked();
    else
        preview->actualSizeClicked();
    MP_UI_SetSmoothPreview(int32_t(state.range(1)));
    _QPreviewLabel* label = preview->GetLabel();
    QImage target(1000, 600, QImage::Format_ARGB32_Premultiplied);
    const QPoint offset = label->mapFrom(preview->GetScrollArea()->viewport(), QPoint(0, 0));
    const QRegion visible(QRect(offset, QSize(1000, 600)) & label->rect());
    for (auto _ : state) label->render(&target, QPoint(), visible);
    MP_UI_SetSmoothPreview(0);
}
BENCHMARK(BM_LabelPaint)->Args({0, 0})->Args({0, 1})->Args({1, 0})->Args({1, 1})->Unit(benchmark::kMillisecond);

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
    const double peer = reporter.m_Times["BM_PlainCopy"];
    for (const auto& [name, t] : reporter.m_Times)
        if (peer > 0 && name != "BM_PlainCopy") std::printf("%s / plain copy: %.1f\n", name.c_str(), t / peer);
    MP_UI_Exit();
    return 0;
}
