// A batch run of N photos through the batch window (scan, load, previews,
// the processing thread with its full-size runs and the main window's
// enlarge-and-save), against N direct calls of the main window's batch save
// on a picture of the same size (the peer, measured in the same run).
// Prints batch run / N saves.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <QThread>

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/dispatch/mp_startup.h"
#include "gui/batch/window/batchrow.h"
#include "gui/batch/window/batchwindow.h"
#include "gui/foundation/gui_combobox.h"
#include "gui/foundation/gui_slider.h"
#include "gui/foundation/hdrslider.h"
#include "gui/foundation/helper.h"
#include "gui/foundation/lineedit.h"
#include "gui/foundation/modalseam.h"
#include "gui/foundation/runtimestate.h"
#include "gui/mainwindow/hdrmainwindow.h"
#include "gui/postprocessing/postprocessingdocks.h"

namespace {

constexpr int kPhotos = 4, kW = 640, kH = 400;
HDRMainWindow* g_pWindow = nullptr;
QTemporaryDir* g_pDir = nullptr;

void WaitFor(const std::function<bool()>& done)
{
    while (!done()) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        QThread::msleep(1);
    }
}

void WritePhotos(const QString& strFolder)
{
    const char* names[] = {"Dune.jpg", "Storm.jpg", "Garden.jpg", "LadyBird.jpg"};
    QDir().mkpath(strFolder);
    for (int i = 0; i < kPhotos; ++i) {
        QImage image(QStringLiteral("/usr/share/backgrounds/mate/nature/") + QLatin1String(names[i % 4]));
        if (image.isNull()) image = QImage(QStringLiteral("/usr/share/matplotlib/mpl-data/sample_data/grace_hopper.jpg"));
        image.scaled(kW, kH, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
            .save(strFolder + QStringLiteral("/p%1.jpg").arg(i), "JPG", 92);
    }
}

void BM_BatchRun(benchmark::State& state)
{
    HDRBatchWindow* w = g_pWindow->m_pBatchWindow;
    int run = 0;
    for (auto _ : state) {
        const QString target = g_pDir->path() + QStringLiteral("/out%1").arg(run++);
        QDir().mkpath(target);
        w->SetBrowserMode(false);
        w->SetHDR32Mode(false);
        w->show();
        w->m_pMatchModeComboBox->setCurrentIndex(1);
        w->m_pFormatComboBox->setCurrentIndex(w->m_pFormatComboBox->findData(QStringLiteral(".png")));
        w->m_pSourceLineEdit->setText(g_pDir->path() + "/in");
        WaitFor([w] { return !w->m_bLoading && w->m_bReady; });
        w->m_pTargetLineEdit->setText(target);
        w->startClicked();
        WaitFor([w] { return !w->IsProcessing(); });
        w->hide();
    }
}

void BM_SaveCalls(benchmark::State& state)
{
    std::vector<quint16> picture(size_t(kW) * kH * 3);
    const QImage image = QImage(g_pDir->path() + "/in/p0.jpg").convertToFormat(QImage::Format_RGB888);
    for (int y = 0; y < kH; ++y)
        for (int x = 0; x < 3 * kW; ++x) picture[size_t(y) * 3 * kW + x] = quint16(image.constScanLine(y)[x] * 257);
    int run = 0;
    for (auto _ : state) {
        const QString target = g_pDir->path() + QStringLiteral("/direct%1").arg(run++);
        QDir().mkpath(target);
        // The save asks the GUI thread for the panel's values, so it runs on a
        // thread of its own, as in a batch run.
        QThread* t = QThread::create([&] {
            for (int i = 0; i < kPhotos; ++i)
                g_pWindow->SaveBatchResult(target + QStringLiteral("/p%1.png").arg(i), picture.data(), 100, false, kW,
                                           kH, nullptr);
        });
        t->start();
        WaitFor([t] { return t->isFinished(); });
        t->wait();
        delete t;
    }
}

BENCHMARK(BM_BatchRun)->Unit(benchmark::kMillisecond)->Iterations(2);
BENCHMARK(BM_SaveCalls)->Unit(benchmark::kMillisecond)->Iterations(2);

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
    QTemporaryDir home;
    setenv("HOME", QFile::encodeName(home.path()).constData(), 1);
    QApplication app(argc, argv);
    // The main window reads its presets from the program folder; a modal box
    // would wait for a click nobody gives, so it is reported and cancelled.
    QDir::setCurrent(QCoreApplication::applicationDirPath() + "/../bin");
    GUI::SetModalAnswerMode([](const GUI::SModalRequest& r) {
        std::fprintf(stderr, "unanswered: %s\n", qPrintable(r.m_strCaption));
    });
    MP_UI_Init("", 4, 1920, 1080);
    QDir().mkpath(Helper::GetUserFolder());
    QTemporaryDir dir;
    g_pDir = &dir;
    WritePhotos(dir.path() + "/in");
    auto window = std::make_unique<HDRMainWindow>(-1, QString(), QStringLiteral("Linux (x64 Client)"));
    g_pWindow = window.get();
    window->m_pPostProcessingDockWidget->m_pSRZoomSlider->SetValueRelative(float((2.0 - 0.01) / 29.99));

    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    const double a = reporter.m_Times["BM_BatchRun/iterations:2"];
    const double b = reporter.m_Times["BM_SaveCalls/iterations:2"];
    if (a > 0 && b > 0) std::printf("batch run / %d saves: %.2f\n", kPhotos, a / b);
    window.reset();
    MP_UI_Exit();
    return 0;
}
