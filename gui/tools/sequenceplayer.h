#pragma once
// The sequence player: plays the exposures of the open series one after
// another, with an optional blend of neighbours and a seekable strip.
#include <QRectF>
#include <QSize>
#include <cstdint>

#include "gui/foundation/dialog.h"
#include "gui/foundation/gui_baselabel.h"
#include "gui/foundation/gui_pushbutton.h"
#include "gui/foundation/helper_buffers.h"

class CExposureSeries;
class CSequencePlayer;
class HDRSlider;
class QButtonGroup;
class QPushButton;
class QTimer;
namespace GUI {
class CSlider;
}

// The user's settings and the play position.
struct SSequencePlayerState
{
    int32_t m_iMode = 0;  // 0 ping-pong, 1 forward, 2 backward
    bool m_bBlendEnabled = true;
    float m_fSpeed = 0.0f;
    float m_fDirection = 1.0f;
    float m_fPosition = 0.0f;
    float m_fBlendWeight = 0.75f;
    float m_fMinSpeed = 0.2f;
    float m_fMaxSpeed = 500.0f;
    float m_fDefaultSpeed = 0.0f;
};

// What is shown for the current position.
struct SSequenceFrame
{
    uint32_t m_uiFirst = 0;
    uint32_t m_uiSecond = 0;
    float m_fFraction = 0.0f;
    float m_fStep = 0.0f;
    uint32_t m_uiTotal = 0;
};

// The player's arithmetic, free of any widget or clock.
namespace SequenceMath {
// 80 % of the screen, truncated.
QSize PlayerSize(QSize screen);
// Speed range for n >= 2 images; the speed is brought into it.
void SetupSpeedRange(SSequencePlayerState& s, int n);
float RelativeSpeed(const SSequencePlayerState& s, float fSpeed);
float SpeedFromRelative(const SSequencePlayerState& s, float fRelative);
// Step and total for n images (n > 1), neighbours at the start.
void PrepareFrame(SSequenceFrame& f, int n);
// Neighbours and fraction of a position; nothing changes for n <= 1 or total 0.
void UpdateFrame(SSequenceFrame& f, int n, float fPosition);
// The position after dt milliseconds of playing.
void Advance(SSequencePlayerState& s, const SSequenceFrame& f, double dDeltaMs);
bool IsDefaultState(const SSequencePlayerState& s);
}  // namespace SequenceMath

class CSequenceImageLabel : public GUI::CBaseLabel
{
    Q_OBJECT
public:
    explicit CSequenceImageLabel(CSequencePlayer* pPlayer);
    void UpdateImage();

    CSequencePlayer* m_pPlayer = nullptr;
    bool m_bShowFileName = false;
    QRectF m_rectImage;
    Helper::CGrowingBuffer<unsigned int> m_bufPixels;

public slots:
    void OnShowFileName(bool bShow);

protected:
    void enterEvent(QEnterEvent* e) override;
    void leaveEvent(QEvent* e) override;
    void paintEvent(QPaintEvent* e) override;
};

class CSequenceTimelineLabel : public GUI::CBaseLabel
{
    Q_OBJECT
public:
    explicit CSequenceTimelineLabel(CSequencePlayer* pPlayer);
    void UpdateTimeline();

    CSequencePlayer* m_pPlayer = nullptr;
    bool m_bRebuild = true;
    bool m_bDragging = false;
    QRectF m_rectImage;
    Helper::CGrowingBuffer<unsigned int> m_bufPixels;

signals:
    void SigShowFileName(bool bShow);
    void SigSequencePosRel(float fPosition);

public slots:
    void OnUpdateTimeline();

protected:
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void enterEvent(QEnterEvent* e) override;
    void leaveEvent(QEvent* e) override;
    void paintEvent(QPaintEvent* e) override;

private:
    float RelativeX(double dX) const;
};

class CSePlTopControls : public GUI::CGlobalSectionFrame
{
    Q_OBJECT
public:
    explicit CSePlTopControls(CSequencePlayer* pPlayer);

    CSequencePlayer* m_pPlayer = nullptr;
    QPushButton* m_pBlendButton = nullptr;
    GUI::CSlider* m_pWeightSlider = nullptr;

signals:
    void SigUpdate(bool bWithControls);
    void SigUpdateTimeline();

public slots:
    void OnEnableImageBlend(bool bOn);
    void OnWeightBlendUpdated();
};

class CSePlBottomControls : public GUI::CGlobalSectionFrame
{
    Q_OBJECT
public:
    explicit CSePlBottomControls(CSequencePlayer* pPlayer);

    CSequencePlayer* m_pPlayer = nullptr;
    QPushButton* m_pDefaultButton = nullptr;
    QPushButton* m_pCloseButton = nullptr;
};

class CSequencePlayer : public GUI::CDialog
{
    Q_OBJECT
public:
    explicit CSequencePlayer(QWidget* pParent);
    ~CSequencePlayer() override;

    void Reset();
    // The series played: the current one.
    CExposureSeries* Series() const;
    int ImageCount() const;
    void Prepare();
    void UpdateFrame();
    void UpdateControls();

    int32_t m_iWidth = 0;
    int32_t m_iHeight = 0;
    bool m_bPlaying = false;
    double m_dLastTick = 0.0;
    float m_fTimeSinceImage = 0.0f;
    SSequencePlayerState m_sState;
    SSequenceFrame m_sFrame;
    QTimer* m_pTimer = nullptr;
    CSequenceImageLabel* m_pImageLabel = nullptr;
    CSequenceTimelineLabel* m_pTimelineLabel = nullptr;
    QButtonGroup* m_pModeGroup = nullptr;
    QPushButton* m_pPlayButton = nullptr;
    QPushButton* m_pModeButtons[3] = {};
    HDRSlider* m_pSpeedSlider = nullptr;
    CSePlTopControls* m_pTopControls = nullptr;
    CSePlBottomControls* m_pBottomControls = nullptr;

public slots:
    void OnUpdate(bool bWithControls);
    void OnTimer();
    // The timer's step for a measured interval (milliseconds).
    void Tick(double dDeltaMs);
    void OnDefault();
    void OnFinish();
    void OnPlay();
    void OnModeChanged(int iId);
    void OnSpeedUpdated();
    void OnSequencePosRel(float fPosition);

protected:
    void showEvent(QShowEvent* e) override;
    void hideEvent(QHideEvent* e) override;

private:
    void UpdateAll();
};
