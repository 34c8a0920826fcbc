// One frame of the variant browser with 512 tiles and one frame of the
// history view with eleven covers, at their full view sizes. The peer is a
// plain fill of a frame of the same size with QImage; the program prints the
// ratio of each frame to it, measured in the same run.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDate>
#include <QDir>
#include <QImage>
#include <QSettings>
#include <QTemporaryDir>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/dispatch/mp_startup.h"
#include "gui/widgets/algorithmbrowser.h"
#include "gui/batch/info/historyview.h"

namespace {

void BM_BrowserFrame512(benchmark::State& state)
{
    HDRAlgorithmBrowser b(nullptr);
    std::vector<std::vector<unsigned char>> pictures;
    QStringList names;
    for (int i = 0; i < 512; ++i) {
        pictures.emplace_back(size_t(96) * 64 * 3, static_cast<unsigned char>(i % 251));
        b.SetVariantImage(pictures.back().data(), i, 96, 64);
        names << QStringLiteral("Variante %1").arg(i);
    }
    b.SetNumberOfVariants(512);
    b.SetVariantNames(names);
    b.m_fSyncTime = 16.66f;
    for (int i = 0; i < 100; ++i) b.calcView();
    for (auto _ : state) b.calcView();
    state.counters["w"] = b.m_iViewWidth;
}
BENCHMARK(BM_BrowserFrame512)->Unit(benchmark::kMillisecond);

void BM_HistoryFrame(benchmark::State& state)
{
    QTemporaryDir dir;
    QImage thumb(160, 107, QImage::Format_RGB32);
    thumb.fill(Qt::darkCyan);
    QStringList entries;
    for (int n = 0; n < 20; ++n) {
        const QString path = dir.filePath(QString::asprintf("hist%05d.ini", n));
        QSettings s(path, QSettings::IniFormat);
        s.setValue("NumberOfDay", int(QDate::currentDate().toJulianDay()));
        s.setValue("Images", 1);
        s.setValue("ImagePath_00000", QStringLiteral("/fotos/bild%1.jpg").arg(n));
        s.setValue("Width", 4000);
        s.setValue("Height", 3000);
        s.sync();
        thumb.save(dir.filePath(QString::asprintf("image%05d.png", n)));
        entries << path;
    }
    HDRHistoryView v(nullptr);
    v.m_AllImages = entries;
    v.filterEntryLists();
    v.m_fTarget[0] = 10.3f;
    v.m_pView->m_LatestPos = QPoint(v.m_iWidth / 2, v.m_iHeight / 2);
    for (int i = 0; i < 50; ++i) v.calcView();
    for (auto _ : state) v.calcView();
    state.counters["w"] = v.m_iWidth;
}
BENCHMARK(BM_HistoryFrame)->Unit(benchmark::kMillisecond);

// The peer: filling and converting a frame of the browser's size.
void BM_PlainFrame(benchmark::State& state)
{
    HDRAlgorithmBrowser b(nullptr);
    QImage frame(b.m_iViewWidth, b.m_iViewHeight, QImage::Format_RGB32);
    for (auto _ : state) {
        frame.fill(QColor(46, 46, 46));
        QPixmap pm = QPixmap::fromImage(frame);
        benchmark::DoNotOptimize(pm);
    }
}
BENCHMARK(BM_PlainFrame)->Unit(benchmark::kMillisecond);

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
    const double peer = reporter.m_Times["BM_PlainFrame"];
    if (peer > 0) {
        std::printf("browser frame (512 tiles) / plain frame: %.2f\n", reporter.m_Times["BM_BrowserFrame512"] / peer);
        std::printf("history frame / plain frame: %.2f\n", reporter.m_Times["BM_HistoryFrame"] / peer);
    }
    MP_UI_Exit();
    return 0;
}
