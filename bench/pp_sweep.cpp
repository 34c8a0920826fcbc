// The post-processing dock's real-time sweep of a texture slider over a 1 MP
// preview: each recalculation runs the real chain. Reported: sweep steps per
// second and the share of steps that skipped their recalculation. The peer is
// one bare chain run on the same preview; the program prints the ratio of one
// sweep step to it, measured in the same run.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QListWidgetItem>
#include <QPushButton>
#include <QTemporaryDir>

#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/chain/mp_postprocessing.h"
#include "engine/dispatch/mp_startup.h"
#include "engine/mp_values.h"
#include "gui/foundation/hdrmainwindowbase.h"
#include "gui/foundation/hdrslider.h"
#include "gui/postprocessing/postprocessingdocks.h"

namespace {

constexpr int kW = 1152, kH = 864;  // about 1 MP
constexpr int kSteps = 1500;

const char* const kAddon = R"(<?xml version="1.0" encoding="UTF-8"?>
<operators>
  <operator visible="1" version="2" name="Leinwand" kernel="MP_calcPixelColorTint" type="artistic" pano="1">
    <slider visible="1" version="1" hastexture="1" name="Gewebe" min="0" max="1000" default="0.25"/>
  </operator>
</operators>
)";

std::vector<quint16> MakePicture()
{
    std::vector<quint16> p(size_t(kW) * kH * 3);
    for (int y = 0; y < kH; ++y)
        for (int x = 0; x < kW; ++x) {
            quint16* q = &p[(size_t(y) * kW + x) * 3];
            q[0] = quint16(x * 50);
            q[1] = quint16(y * 70);
            q[2] = quint16((x ^ y) * 40);
        }
    return p;
}

struct Setup
{
    std::unique_ptr<HDRMainWindowBase> window;
    std::unique_ptr<HDRPostProcessingDockWidget> dock;
    CPostProcessing stack;
    std::vector<quint16> picture = MakePicture();
    Setup()
    {
        window = std::make_unique<HDRMainWindowBase>();
        const QString folder = window->GetSettingsFolder() + "Addons/xml/";
        QDir().mkpath(folder);
        QFile f(folder + "leinwand.xml");
        if (f.open(QIODevice::WriteOnly)) f.write(kAddon);
        f.close();
        window->m_aAddonInfo[0].m_strPPXml = QStringLiteral("leinwand.xml");
        window->m_aAddonInfo[0].m_bLoaded = true;
        dock = std::make_unique<HDRPostProcessingDockWidget>(QStringLiteral("Expertenmodus"), window.get());
        int iOp = -1;
        for (int i = 0; i < dock->m_vecOperatorItems.size(); ++i)
            if (dock->m_vecOperatorItems[i]->text() == QStringLiteral("Leinwand")) iOp = i;
        if (iOp < 0) return;
        SPPOperator op = dock->m_vecOperators[size_t(iOp)];
        op.bActive = true;
        SPPParameter p;
        p.eType = eSLIDER;
        p.pfValues[0] = 0.25f;
        op.Parameters.push_back(p);
        stack.Operators().push_back(op);
        dock->SetPostProcessing(&stack);
        dock->m_PPHost.previewSize = [] { return true; };
        CPostProcessing::SetImage(picture.data(), kW, kH, kW, kH, true);
    }
    QPushButton* Button() const
    {
        const int iPage = dock->PageOfRow(0);
        return iPage < 0 ? nullptr : dock->m_vecPages[size_t(iPage)]->textureButtons.value(0);
    }
    // One recalculation as the main window does it in preview-size mode.
    void Recalculate()
    {
        CPostProcessing::SetImage(picture.data(), kW, kH, kW, kH, true);
        stack.Process(kW, kH, true);
        stack.m_bModified = false;
    }
};

Setup* g_pSetup = nullptr;

void BM_Sweep(benchmark::State& state)
{
    Setup& s = *g_pSetup;
    QPushButton* pButton = s.Button();
    if (!pButton) {
        state.SkipWithError("no texture row");
        return;
    }
    long recalcs = 0;
    QObject::connect(s.dock.get(), &HDRPostProcessingDockWidget::updateCurrentPostProcessing, [&] {
        ++recalcs;
        s.Recalculate();
    });
    QObject::disconnect(pButton, &QPushButton::clicked, s.dock.get(), &HDRPostProcessingDockWidget::textureButtonPressed);
    QObject::connect(pButton, &QPushButton::clicked, s.dock.get(), &HDRPostProcessingDockWidget::sliderButtonPressed);
    long sweeps = 0;
    for (auto _ : state) {
        pButton->click();
        ++sweeps;
    }
    const double steps = double(sweeps) * kSteps;
    state.counters["steps_per_s"] = benchmark::Counter(steps, benchmark::Counter::kIsRate);
    state.counters["skipped_share"] = steps > 0 ? 1.0 - double(recalcs) / steps : 0.0;
}
BENCHMARK(BM_Sweep)->Unit(benchmark::kMillisecond)->Iterations(2);

void BM_BareRecalculation(benchmark::State& state)
{
    Setup& s = *g_pSetup;
    for (auto _ : state) s.Recalculate();
}
BENCHMARK(BM_BareRecalculation)->Unit(benchmark::kMillisecond);

class RatioReporter : public benchmark::ConsoleReporter
{
public:
    std::map<std::string, double> m_Times;
    std::map<std::string, double> m_Skipped;
    void ReportRuns(const std::vector<Run>& runs) override
    {
        for (const Run& r : runs) {
            m_Times[r.benchmark_name()] = r.GetAdjustedRealTime();
            auto it = r.counters.find("skipped_share");
            if (it != r.counters.end()) m_Skipped[r.benchmark_name()] = it->second.value;
        }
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
    MP_UI_Init("", 4, 1920, 1080);
    {
        Setup setup;
        g_pSetup = &setup;
        benchmark::Initialize(&argc, argv);
        RatioReporter reporter;
        benchmark::RunSpecifiedBenchmarks(&reporter);
        const std::string sweep = "BM_Sweep/iterations:2";
        const double sweepMs = reporter.m_Times[sweep];
        const double peer = reporter.m_Times["BM_BareRecalculation"];
        if (sweepMs > 0) {
            std::printf("sweep steps per second: %.0f\n", kSteps * 1000.0 / sweepMs);
            std::printf("skipped recalculations: %.1f %%\n", 100.0 * reporter.m_Skipped[sweep]);
        }
        if (peer > 0 && sweepMs > 0)
            std::printf("sweep step / bare recalculation: %.2f\n", sweepMs / kSteps / peer);
        g_pSetup = nullptr;
    }
    CPostProcessing::FreeImages();
    MP_UI_Exit();
    return 0;
}
