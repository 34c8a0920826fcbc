#include "gui/batch/info/benchmarkwindow.h"

#include <QCoreApplication>
#include <QDate>
#include <QHBoxLayout>
#include <QPainter>
#include <QPushButton>
#include <QTextBrowser>
#include <QTime>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/imaging/mp_convert.h"
#include "engine/dispatch/mp_startup.h"
#include "engine/mp_values.h"
#include "engine/opencl/mp_opencl.h"
#include "gui/foundation/gui_combobox.h"
#include "gui/foundation/gui_widgethooks.h"
#include "gui/foundation/threadsafepixmap.h"
#include "gui/foundation/windowhooks.h"

namespace {
constexpr int kTile = HDRBenchmarkWindow::kTile;
constexpr int64_t kFramePixels = int64_t(kTile) * kTile;

std::function<QString()>& SystemSource()
{
    static std::function<QString()> f;
    return f;
}
std::function<QString()>& OpenCLSource()
{
    static std::function<QString()> f;
    return f;
}

QString Tooltip(const QString& text) { return "<H4><p>" + text + "</p></H4><p></p>"; }
QString Tr(const char* pContext, const char* pKey) { return QCoreApplication::translate(pContext, pKey); }

const char* const kTitles[5] = {"Strukturbeleuchtung", "Geometrie", "Details extrahieren", "Farbtöne", "Skizze"};

// Spline rows: positions 0, 2, ... 10 at 0, 0.2, ... 1, the odd ones given.
void SplineRow(float* row, const float values[6])
{
    for (int k = 0; k < 6; ++k) {
        row[2 * k] = 0.2f * float(k);
        row[2 * k + 1] = values[k];
    }
}
float Sin(float k, float t) { return std::sin(k * t); }
float Cos(float k, float t) { return std::cos(k * t); }
float S(float k, float t) { return 0.5f + 0.5f * Sin(k, t); }
}  // namespace

// ---------------------------------------------------------------- speedometer

benchmarkQLabel::benchmarkQLabel(QWidget* pParent) : QLabel(pParent)
{
    m_Dial = QImage(QStringLiteral(":/images/Tacho.png"));
    setMouseTracking(false);
}

float benchmarkQLabel::TargetAngle(float fFrameMs)
{
    const float fps = fFrameMs > 0.0f ? 1000.0f / fFrameMs : 0.0f;
    return std::log(fps + 1.0f) / std::log(1.35f) * 10.0f - 120.0f;
}

QColor benchmarkQLabel::NeedleColor(float fAngle)
{
    const float u = std::clamp((fAngle + 120.0f) / 240.0f * 2.0f, 0.0f, 1.9999f);
    const int i = int(u);
    const float w = u - float(i);
    static const float R[3] = {255, 255, 0}, G[3] = {0, 255, 255};
    return QColor(int(R[i] * (1 - w) + R[i + 1] * w), int(G[i] * (1 - w) + G[i + 1] * w), 0, 255);
}

void benchmarkQLabel::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setCompositionMode(QPainter::CompositionMode_Source);
    const QPixmap pm = pixmap();
    if (!pm.isNull()) p.drawPixmap(rect(), pm);
    p.setCompositionMode(QPainter::CompositionMode_SourceOver);
    p.setRenderHint(QPainter::Antialiasing);
    p.drawImage(QPoint(4, 4), m_Dial);
    m_fTargetAngle = TargetAngle(m_fFrameTime);
    m_fAngle += (m_fTargetAngle - m_fAngle) * 0.075f;
    p.setPen(QPen(QColor(16, 16, 16), 1, Qt::SolidLine));
    p.setBrush(NeedleColor(m_fAngle));
    p.translate(m_Dial.width() / 2 + 4, m_Dial.height() / 2 + 4);
    p.rotate(m_fAngle);
    const QPoint needle[4] = {QPoint(0, -26), QPoint(-5, 10), QPoint(0, 5), QPoint(5, 10)};
    p.drawPolygon(needle, 4, Qt::OddEvenFill);
}

// ---------------------------------------------------------------- window

void HDRBenchmarkWindow::SetSystemTextSources(std::function<QString()> system, std::function<QString()> openclVersion)
{
    SystemSource() = std::move(system);
    OpenCLSource() = std::move(openclVersion);
}

HDRBenchmarkWindow::HDRBenchmarkWindow(QWidget* pParent) : HDRInfoDialog(pParent)
{
    setObjectName(QStringLiteral("benchmark_window"));
    const int iScreen = MP_UI_GetScreenWidth();
    const int W = 450 + (iScreen >= 2560 ? 40 : 0) + (iScreen >= 3840 ? 40 : 0);

    auto* pLayout = new QVBoxLayout;
    m_pLayout->addLayout(pLayout);
    pLayout->setAlignment(Qt::AlignTop | Qt::AlignHCenter);

    auto* pRow1 = new QHBoxLayout;
    pLayout->addLayout(pRow1);
    m_pTextSizeComboBox = new GUI::CComboBox(this, false);
    m_pTextSizeComboBox->setFixedSize(W, iScreen >= 3840 ? 32 : 24);
    m_pTextSizeComboBox->addItems({tr("textgröße: klein"), tr("textgröße: normal"), tr("textgröße: groß"),
                                   tr("textgröße: sehr groß")});
    m_pTextSizeComboBox->setCurrentIndex(1);
    m_pTextSizeComboBox->setToolTip(Tooltip(tr("tooltip BenchnarkWindow TextSize Combobox")));
    connect(m_pTextSizeComboBox, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &HDRBenchmarkWindow::textSizeComboBoxChanged);
    pRow1->addWidget(m_pTextSizeComboBox, 0, Qt::AlignRight | Qt::AlignVCenter);

    auto* pRow2 = new QHBoxLayout;
    pLayout->addLayout(pRow2);
    m_pSpeedometer = new benchmarkQLabel(this);
    m_pSpeedometer->setFixedSize(kTile, kTile);
    m_pSpeedometer->setScaledContents(true);
    pRow2->addWidget(m_pSpeedometer);
    m_pReport = new QTextBrowser(this);
    m_pReport->setFixedSize(W, kTile);
    m_pReport->setReadOnly(true);
    m_pReport->setContextMenuPolicy(Qt::NoContextMenu);
    m_pReport->setOpenExternalLinks(true);
    pRow2->addWidget(m_pReport);

    auto* pRow3 = new QHBoxLayout;
    pLayout->addLayout(pRow3);
    m_pExitButton = new QPushButton(tr("Benchmark Exit"), this);
    m_pExitButton->setFixedSize(iScreen >= 3840 ? 120 : 90, iScreen >= 3840 ? 42 : 34);
    GUI::Hooks::ApplyGreenButtonStyle(m_pExitButton);
    m_pExitButton->setToolTip(Tooltip(tr("tooltip BenchnarkWindow verlassen")));
    connect(m_pExitButton, &QPushButton::clicked, this, &HDRBenchmarkWindow::exitClicked);
    pRow3->addWidget(m_pExitButton, 0, Qt::AlignRight | Qt::AlignBottom);

    setWindowTitle(tr("Benchmark Window Title"));
    m_dStartTime = Now();
    m_pFrameBuffer = new (std::nothrow) uint16_t[size_t(kFramePixels) * 3];
    m_pDisplayBuffer = new (std::nothrow) uint32_t[size_t(kFramePixels)];
}

HDRBenchmarkWindow::~HDRBenchmarkWindow()
{
    delete[] m_pFrameBuffer;
    delete[] m_pDisplayBuffer;
}

double HDRBenchmarkWindow::Now() const { return m_Clock ? m_Clock() : MP_TimerElapsedMs(0.0); }

bool HDRBenchmarkWindow::SceneReady() const
{
    return m_pFrameBuffer && m_pDisplayBuffer && m_Scene.width() == kSceneWidth && m_Scene.height() == kTile &&
           m_Scene.depth() == 32;
}

void HDRBenchmarkWindow::showEvent(QShowEvent* e)
{
    if (m_Scene.isNull()) {
        const QImage scene(QStringLiteral(":/images/Benchmark1.png"));
        if (!scene.isNull())
            m_Scene = scene.scaledToHeight(kTile, Qt::SmoothTransformation).convertToFormat(QImage::Format_RGB32);
    }
    m_bFinished = false;
    m_dStartTime = Now();
    m_dElapsed = 0.0;
    std::memset(m_afAccu, 0, sizeof(m_afAccu));
    m_fPanOffset = m_fPanTarget = 0.0f;
    calcView();
    UpdateReport();
    m_fTimerInterval = 1.0f;
    delete m_pFrameTimer;
    m_pFrameTimer = new QTimer(this);
    connect(m_pFrameTimer, &QTimer::timeout, this, &HDRBenchmarkWindow::calcView);
    m_pFrameTimer->start(int(m_fTimerInterval));
    QDialog::showEvent(e);
}

void HDRBenchmarkWindow::done(int r)
{
    delete m_pFrameTimer;
    m_pFrameTimer = nullptr;
    QDialog::done(r);
}

void HDRBenchmarkWindow::exitClicked()
{
    if (!m_bFinished) GUI::Hooks::ReportUsageEvent(QStringLiteral("0582_BenchmarkCancelled"));
    m_pSpeedometer->m_fTargetAngle = m_pSpeedometer->m_fAngle = -120.0f;
    close();
}

void HDRBenchmarkWindow::textSizeComboBoxChanged(int) { UpdateReport(); }

void HDRBenchmarkWindow::SetGeometryToParams(Params* pParams, qint32 iRow, f32 f0, f32 f1, f32 f2, f32 f3, f32 f4,
                                             f32 f5, f32 f6, f32 f7)
{
    if (!pParams || iRow < 0 || iRow >= MP_MAX_PARAMETER) return;
    const float v[8] = {f0, f1, f2, f3, f4, f5, f6, f7};
    std::copy_n(v, 8, pParams->p[iRow]);
}

int HDRBenchmarkWindow::Kernel(const char* pName, Params* pParams)
{
    const int r = OpenCLManager::instance()->executeKernel(pName, kTile, kTile, m_pFrameBuffer, m_pFrameBuffer, 6, 6,
                                                           pParams, -1, 0.0f, 0.0f, true, true);
    m_LastKernels.emplace_back(QString::fromLatin1(pName), r);
    return r;
}

void HDRBenchmarkWindow::RunKernels(float t)
{
    Params prm;
    std::memset(&prm, 0, sizeof(prm));
    MP_GetLuminanceWeights(&prm.lumr, &prm.lumg, &prm.lumb);
    prm.lummin = 0.1f;
    prm.lummax = 0.9f;
    prm.previewscalingfactor = 1.0f;
    prm.kernel_exponent = MP_UI_GetKernelExponent();
    prm.loopstep = MP_UI_GetLoopstep();
    auto& p = prm.p;
    auto clear = [&](int row) { std::fill(std::begin(p[row]), std::end(p[row]), 0.0f); };
    auto rotate = [&](float a, float b, float c) {
        p[0][0] = a;
        p[1][0] = b;
        p[2][0] = c;
        p[3][0] = p[3][1] = 0.5f;
        p[4][0] = 0.0f;
        p[4][1] = 100.0f;
        clear(5);
        Kernel("MP_calcPixelRotate", &prm);
    };
    static const float kRamp[6] = {1, 1, 1, 1, 1, 1};
    if (t > 0.0f && t < 5000.0f) {
        m_fPanTarget = 0.0f;
        p[0][0] = 0.6f;
        p[1][0] = 0.85f + 0.15f * Sin(0.0017f, t);
        p[2][0] = 0.5f + 0.5f * Sin(0.0009f, t);
        p[2][1] = 0.5f + 0.5f * Cos(0.0009f, t);
        p[3][0] = 0.0f;
        p[3][1] = 100.0f;
        clear(4);
        Kernel("MP_calcPixelPlastics", &prm);
    } else if (t > 5000.0f && t < 10000.0f) {
        m_fPanTarget = 768.0f;
        rotate(0.5f + 0.05f * Sin(0.0017f, t), 0.5f + 0.15f * Sin(0.0025f, t), 0.2f + 0.1f * Sin(0.0011f, t));
    } else if (t > 10000.0f && t < 15000.0f) {
        m_fPanTarget = 1536.0f;
        p[0][0] = 0.1f;
        p[1][0] = 0.63f + 0.37f * Sin(0.0037f, t);
        SplineRow(p[2], kRamp);
        p[3][0] = 0.0f;
        p[3][1] = 100.0f;
        clear(4);
        Kernel("MP_calcPixelLocalContrast", &prm);
    } else if (t > 15000.0f && t < 20000.0f) {
        m_fPanTarget = 2304.0f;
        static const float kHue[6] = {0.0011f, 0.0012f, 0.0013f, 0.0014f, 0.0015f, 0.0016f};
        for (int r = 0; r < 6; ++r) p[r][0] = 0.5f + 0.35f * Sin(kHue[r], t);
        p[6][0] = 0.0f;
        p[6][1] = 100.0f;
        clear(7);
        Kernel("MP_calcPixelHueShift", &prm);
    } else if (t > 20000.0f && t < 25000.0f) {
        m_fPanTarget = 3072.0f;
        p[0][0] = 0.75f;
        p[1][0] = 0.5f + 0.25f * Sin(0.0027f, t);
        const float s[6] = {S(0.0011f, t), S(0.0013f, t), S(0.0015f, t), S(0.0017f, t), S(0.0019f, t), S(0.0021f, t)};
        SplineRow(p[2], s);
        p[3][0] = 0.0f;
        p[3][1] = 100.0f;
        clear(4);
        Kernel("MP_calcPixelPencilPaint", &prm);
    } else if (t > 25000.0f) {
        rotate(0.5f, 0.5f + 0.05f * Sin(0.00031f, t), 0.3f + 0.1f * Sin(0.00043f, t));
        p[0][0] = 0.4f;
        p[1][0] = 0.9f;
        p[2][0] = 0.5f + 0.35f * Sin(0.00051f, t);
        p[2][1] = 0.5f + 0.35f * Cos(0.00063f, t);
        SplineRow(p[3], kRamp);
        p[4][0] = 0.0f;
        p[4][1] = 100.0f;
        clear(5);
        Kernel("MP_calcPixelWarp", &prm);
    }
}

void HDRBenchmarkWindow::calcView()
{
    const float fSavedMultiplier = MP_UI_GetUnitKernelMultiplier();
    const float fSavedLoopstepFactor = MP_UI_GetGlobalLoopstepFactor();
    const float fSavedExponent = MP_UI_GetKernelExponent();
    const int iSavedPreSmooth = MP_UI_GetPreSmoothFlags();
    MP_UI_SetUnitKernelMultiplier(0.25f);
    MP_UI_SetGlobalLoopstepFactor(0.45f);
    MP_UI_SetKernelExponent(3.5f);
    MP_UI_SetLogOutput(0);
    MP_UI_SetPreSmoothFlags(0);

    const bool bReady = SceneReady();
    m_dElapsed = Now() - m_dStartTime;
    const float t = float(m_dElapsed);
    if (t > 25000.0f) {
        m_fPanOffset = m_fPanTarget = (0.5f + 0.5f * std::cos(0.000057f * (t - 25000.0f))) * 3071.0f;
    }
    if (bReady) {
        // The tile at the pan offset, 8-bit values shifted into 16 bits.
        const int x0 = std::clamp(int(m_fPanOffset), 0, kSceneWidth - kTile);
        for (int y = 0; y < kTile; ++y) {
            const auto* pIn = reinterpret_cast<const QRgb*>(m_Scene.constScanLine(y)) + x0;
            uint16_t* pOut = m_pFrameBuffer + size_t(y) * kTile * 3;
            for (int x = 0; x < kTile; ++x) {
                pOut[3 * x] = uint16_t(qRed(pIn[x]) << 8);
                pOut[3 * x + 1] = uint16_t(qGreen(pIn[x]) << 8);
                pOut[3 * x + 2] = uint16_t(qBlue(pIn[x]) << 8);
            }
        }
    }
    float f = 0.0f;
    m_LastKernels.clear();
    if (bReady) {
        const double t0 = Now();
        RunKernels(t);
        f = float(Now() - t0);
        MP_ConvertRGB48ToARGB32(kTile, kTile, m_pFrameBuffer, m_pDisplayBuffer);
        const QImage frame(reinterpret_cast<const uchar*>(m_pDisplayBuffer), kTile, kTile, kTile * 4,
                           QImage::Format_RGB32);
        CThreadSafePixmap pixmap(&frame);
        m_pSpeedometer->setPixmap(pixmap.m_Pixmap);
    }
    float d = (m_fPanTarget - m_fPanOffset) * 0.005f * f;
    if (d > 0.0f) {
        d = std::max(d, 1.0f);
        m_fPanOffset = std::min(m_fPanOffset + d, m_fPanTarget);
    } else if (d < 0.0f) {
        d = std::min(d, -1.0f);
        m_fPanOffset = std::max(m_fPanOffset + d, m_fPanTarget);
    }
    // Without a tile no kernel ran: the frame counts nowhere.
    for (int c = 0; c < 5 && bReady; ++c)
        if (t > 5000.0f * float(c) && t < 5000.0f * float(c + 1)) {
            m_afAccu[c][0] += 1.0f;
            m_afAccu[c][1] += f;
        }
    if (t < 25250.0f) UpdateReport();
    m_pSpeedometer->m_fFrameTime = f;
    m_pSpeedometer->update();

    MP_UI_SetLogOutput(1);
    MP_UI_SetGlobalLoopstepFactor(fSavedLoopstepFactor);
    MP_UI_SetKernelExponent(fSavedExponent);
    MP_UI_SetUnitKernelMultiplier(fSavedMultiplier);
    MP_UI_SetPreSmoothFlags(iSavedPreSmooth);
}

float HDRBenchmarkWindow::Rate(float fFrames, float fMillis)
{
    if (!(fFrames > 0.0f)) return 0.0f;
    return 2560.0f / (fMillis / fFrames + 0.001f) * float(kTile) * float(kTile) / 1000000.0f;
}

float HDRBenchmarkWindow::Score(const float afRates[5])
{
    return (afRates[0] + afRates[1] + afRates[2] + afRates[3] + afRates[4]) * 9.80665f * 1.414f;
}

QString HDRBenchmarkWindow::StarsHtml(float fScore, QString* pRating)
{
    static const struct
    {
        float m_fBelow;
        int m_iFull;
        int m_iPart;  // 0, 25, 50 or 75
        const char* m_pText;
    } kStars[] = {{1000, 1, 0, " (1/5)"},      {1300, 1, 25, " (1.25/5)"},  {1700, 1, 50, " (1.5/5)"},
                  {2200, 1, 75, " (1.75/5)"},  {2800, 2, 0, " (2/5)"},      {3500, 2, 25, " (2.25/5)"},
                  {4300, 2, 50, " (2.5/5)"},   {5200, 2, 75, " (2.75/5)"},  {6200, 3, 0, " (3/5)"},
                  {7300, 3, 25, " (3.25/5)"},  {8500, 3, 50, " (3.5/5)"},   {9800, 3, 75, " (3.75/5)"},
                  {11200, 4, 0, " (4/5)"},     {12700, 4, 25, " (4.25/5)"}, {14300, 4, 50, " (4.5/5)"},
                  {16000, 4, 75, " (4.75/5)"}, {INFINITY, 5, 0, " (5/5)"}};
    for (const auto& row : kStars) {
        if (!(fScore < row.m_fBelow)) continue;
        QStringList pictures;
        for (int k = 0; k < row.m_iFull; ++k) pictures << QStringLiteral("Star100");
        if (row.m_iPart) pictures << QString::asprintf("Star%03d", row.m_iPart);
        while (pictures.size() < 5) pictures << QStringLiteral("Star000");
        QString html;
        for (const QString& pic : pictures) html += "<img src=\":images/" + pic + ".png\">";
        if (pRating) *pRating = QString::fromLatin1(row.m_pText);
        return html;
    }
    return QString();
}

QString HDRBenchmarkWindow::ScoreUsageKey(float fScore)
{
    static const struct
    {
        float m_fBound;
        const char* m_pKey;
    } kBins[] = {{500, "0583_Benchmark_to00500pts"},   {1000, "0584_Benchmark_to01000pts"},
                 {1500, "0585_Benchmark_to01500pts"},  {2000, "0586_Benchmark_to02000pts"},
                 {3000, "0587_Benchmark_to03000pts"},  {4000, "0588_Benchmark_to04000pts"},
                 {5000, "0589_Benchmark_to05000pts"},  {7500, "0590_Benchmark_to07500pts"},
                 {10000, "0591_Benchmark_to10000pts"}, {12500, "0592_Benchmark_to12500pts"},
                 {15000, "0593_Benchmark_to15000pts"}, {20000, "0594_Benchmark_to20000pts"},
                 {25000, "0595_Benchmark_to25000pts"}};
    for (const auto& bin : kBins)
        if (fScore <= bin.m_fBound) return QString::fromLatin1(bin.m_pKey);
    return QStringLiteral("0596_Benchmark_MOREpts");
}

void HDRBenchmarkWindow::UpdateReport()
{
    const int k = m_pTextSizeComboBox ? m_pTextSizeComboBox->currentIndex() : 0;
    const float t = float(m_dElapsed);
    auto font = [](int size) { return QString::asprintf("<font size=\"%d\">", size); };
    const QString product = Tr("Program", "VERSION_NAME_NEUTRAL BRIVEX");
    QString r;
    r += "<center>";
    r += font(k + 3) + "<u>" +
         QStringLiteral("%1 %2 - %3%4").arg(product, Tr("Program", "BRIVEX VERSION_KAVO"), "V1.16.03734", QString()) +
         "</u>" + "<br/><br/>" + "</font>";
    r += font(k + 5) + Tr("Benchmark", "Benchmark") + "<br/>" + "</font>";
    r += font(k + 3);
    r += SystemSource() ? SystemSource()() : QString();
    const QString ocl = OpenCLSource() ? OpenCLSource()() : QString();
    if (!ocl.isEmpty() && MP_UI_GetCalcMode() == MP_CALCMODE_OPENCL_GPU)
        r += " - " + ocl;
    else
        r += " - " + Tr("Benchmark", "%1 logical cores").arg(MP_UI_GetThreadCount());
    r += "<br/>";
    r += QDate::currentDate().toString(QStringLiteral("dd.MMMM yyyy")) + " - " +
         QTime::currentTime().toString(Qt::TextDate);
    r += "<br/><br/>";
    r += "</font>";
    float rates[5] = {};
    for (int c = 0; c < 5; ++c) {
        rates[c] = Rate(m_afAccu[c][0], m_afAccu[c][1]);
        if (!(m_afAccu[c][0] > 0.0f)) continue;
        r += font(k + 3) + "<b>" + Tr("Benchmark", kTitles[c]) + "</b><br/>";
        const bool bRunning = t >= 5000.0f * float(c) && t < 5000.0f * float(c + 1);
        if (bRunning) r += "<font color=\"#4f0f0f\">";
        r += QString::asprintf("%6.2f ", double(rates[c])) + Tr("Statistic", "Megapixel/Sekunde") + "<br/>";
        if (bRunning) r += "</font>";
        r += "</font>";
        r += font(k + 2) + "<br/></font>";
    }
    if (t > 25000.0f) {
        const float score = Score(rates);
        QString rating;
        r += "<br/>";
        r += font(k + 4);
        r += "<b>" + Tr("Benchmark", "Ihr Ergebnis") + "</b><br/>";
        r += QString::asprintf("%6.0f ", double(score)) + " " + product + "-" + Tr("Benchmark", "Marks");
        r += "<br/>";
        r += StarsHtml(score, &rating) + rating;
        r += "<br/>";
        if (!m_bFinished) {
            m_bFinished = true;
            GUI::Hooks::ReportUsageEvent(QStringLiteral("0581_BenchmarkFinished"));
            GUI::Hooks::ReportUsageEvent(ScoreUsageKey(score));
        }
    }
    r += "</font>";
    r += "</center>";
    m_strReport = r;
    m_pReport->setHtml(m_strReport);
}
