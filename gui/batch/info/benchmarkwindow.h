#pragma once
// The benchmark: five kernels animate over a scene of five 768 x 768 tiles
// for 25 s while the window counts frames and kernel time per segment; the
// report shows rates, a score and stars, a speedometer the frame rate.
#include <QImage>
#include <QLabel>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

#include "engine/mp_params.h"
#include "gui/foundation/basedialogs.h"

class QPushButton;
class QTextBrowser;
class QTimer;
namespace GUI {
class CComboBox;
}

using f32 = float;

// The frame with a speedometer over it.
class benchmarkQLabel : public QLabel
{
    Q_OBJECT
public:
    explicit benchmarkQLabel(QWidget* pParent);

    // Needle colour at an angle: red at -120, yellow at 0, green at +120.
    static QColor NeedleColor(float fAngle);
    // Angle the needle heads for at a frame time.
    static float TargetAngle(float fFrameMs);

    float m_fFrameTime = 1000.0f;
    QImage m_Dial;
    float m_fTargetAngle = -120.0f;
    float m_fAngle = -120.0f;

protected:
    void paintEvent(QPaintEvent* e) override;
};

class HDRBenchmarkWindow : public HDRInfoDialog
{
    Q_OBJECT
public:
    static constexpr int kTile = 768;
    static constexpr int kSceneWidth = 3840;

    explicit HDRBenchmarkWindow(QWidget* pParent);
    ~HDRBenchmarkWindow() override;

    void UpdateReport();

    // Clock in milliseconds; the engine's timer unless a test sets one.
    void SetClock(std::function<double()> now) { m_Clock = std::move(now); }
    // Texts of the report's system line; the main window sets them.
    static void SetSystemTextSources(std::function<QString()> system, std::function<QString()> openclVersion);

    // Rate of a category in megapixels per second, the score of five rates,
    // the star row and rating text of a score, the usage key of a score.
    static float Rate(float fFrames, float fMillis);
    static float Score(const float afRates[5]);
    static QString StarsHtml(float fScore, QString* pRating);
    static QString ScoreUsageKey(float fScore);

    benchmarkQLabel* m_pSpeedometer = nullptr;
    GUI::CComboBox* m_pTextSizeComboBox = nullptr;
    QTextBrowser* m_pReport = nullptr;
    QPushButton* m_pExitButton = nullptr;
    uint16_t* m_pFrameBuffer = nullptr;
    uint32_t* m_pDisplayBuffer = nullptr;
    double m_dStartTime = 0.0;
    double m_dElapsed = 0.0;
    QTimer* m_pFrameTimer = nullptr;
    float m_fTimerInterval = 1.0f;
    float m_fPanOffset = 0.0f;
    float m_fPanTarget = 0.0f;
    QImage m_Scene;
    QString m_strReport;
    bool m_bFinished = false;
    // Per category: frames counted, kernel milliseconds summed.
    float m_afAccu[5][2] = {};
    // Kernels of the last frame and what the executor returned for each.
    std::vector<std::pair<QString, int>> m_LastKernels;

public slots:
    void calcView();
    void textSizeComboBoxChanged(int iIndex);
    void exitClicked();
    void done(int r) override;
    void SetGeometryToParams(Params* pParams, qint32 iRow, f32 f0, f32 f1, f32 f2, f32 f3, f32 f4, f32 f5, f32 f6,
                             f32 f7);

protected:
    void showEvent(QShowEvent* e) override;

private:
    double Now() const;
    bool SceneReady() const;
    void RunKernels(float t);
    int Kernel(const char* pName, Params* pParams);

    std::function<double()> m_Clock;
};
