#include "gui/tools/sequenceplayer.h"

#include <QButtonGroup>
#include <QEnterEvent>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QImage>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>
#include <iostream>
#include <vector>

#include "document/docservices.h"
#include "document/exposureseries.h"
#include "engine/imaging/mp_player.h"
#include "engine/mp_values.h"
#include "gui/foundation/gui_paint.h"
#include "gui/foundation/gui_slider.h"
#include "gui/foundation/hdrslider.h"
#include "gui/foundation/helper.h"
#include "gui/foundation/icontheme.h"
#include "gui/foundation/threadsafepixmap.h"

namespace {
QString Tip(const char* pKey)
{
    return QStringLiteral("<H4><p>") + QCoreApplication::translate("CSequencePlayer", pKey) +
           QStringLiteral("</p></H4><p></p>");
}

int BaseSize() { return GUI::ScaleToScreen(34, 1.0f); }

QPushButton* IconButton(QWidget* pParent, const char* pIcon, const char* pTip, int w, int h, bool bCheckable)
{
    auto* b = new QPushButton(pParent);
    b->setIcon(GUI::ThemeIcon(QString::fromLatin1(pIcon)));
    b->setToolTip(Tip(pTip));
    b->setFixedSize(w, h);
    b->setCheckable(bCheckable);
    b->setChecked(false);
    return b;
}

void ShowBuffer(QLabel* pLabel, const unsigned int* pPixels, int w, int h)
{
    const QImage image(reinterpret_cast<const uchar*>(pPixels), w, h, 4 * w, QImage::Format_ARGB32);
    CThreadSafePixmap pixmap(&image);
    pLabel->setPixmap(pixmap.m_Pixmap);
}

void PaintPixmap(GUI::CBaseLabel* pLabel, QPainter& p, const QRectF& rect)
{
    const QPixmap pixmap = pLabel->pixmap();
    if (pixmap.isNull()) return;
    p.setCompositionMode(QPainter::CompositionMode_Source);
    pLabel->DrawFrame(&p);
    if (rect.width() > 0 && rect.height() > 0) p.drawPixmap(rect, pixmap, QRectF(pixmap.rect()));
}

QSizeF SeriesSize(const CExposureSeries* s)
{
    if (Doc::PreviewSizeMode()) return QSizeF(s->m_iPreviewWidth, s->m_iPreviewHeight);
    return QSizeF(s->m_iWidth, s->m_iHeight);
}
}  // namespace

// ---------------------------------------------------------------- arithmetic

namespace SequenceMath {

QSize PlayerSize(QSize screen) { return QSize(int(0.8 * screen.width()), int(0.8 * screen.height())); }

void SetupSpeedRange(SSequencePlayerState& s, int n)
{
    const float r = float(n) / 2.5f;
    s.m_fMinSpeed = std::clamp(0.2f * r, 0.2f, 1.0f);
    s.m_fMaxSpeed = std::clamp(5.0f * r, 5.0f, 500.0f);
    s.m_fDefaultSpeed = std::clamp(r, s.m_fMinSpeed, s.m_fMaxSpeed);
    if (s.m_fSpeed < 0.2f) s.m_fSpeed = s.m_fDefaultSpeed;
    s.m_fSpeed = std::clamp(s.m_fSpeed, s.m_fMinSpeed, s.m_fMaxSpeed);
}

float RelativeSpeed(const SSequencePlayerState& s, float fSpeed)
{
    const float range = s.m_fMaxSpeed - s.m_fMinSpeed;
    if (!(range > 0.0f)) return 0.0f;
    const float v = std::clamp(fSpeed, s.m_fMinSpeed, s.m_fMaxSpeed);
    return std::clamp((v - s.m_fMinSpeed) / range, 0.0f, 1.0f);
}

float SpeedFromRelative(const SSequencePlayerState& s, float fRelative)
{
    const float v = s.m_fMinSpeed + (s.m_fMaxSpeed - s.m_fMinSpeed) * fRelative;
    return std::clamp(v, s.m_fMinSpeed, std::max(s.m_fMinSpeed, s.m_fMaxSpeed));
}

void PrepareFrame(SSequenceFrame& f, int n)
{
    if (n <= 1) return;
    f.m_uiFirst = f.m_uiSecond = 0;
    f.m_fFraction = 0.0f;
    f.m_fStep = (1.0f / float(n)) * 0.001f;
    f.m_uiTotal = uint32_t(n - 1) * 255u + 1u;
}

void UpdateFrame(SSequenceFrame& f, int n, float fPosition)
{
    if (n <= 1 || f.m_uiTotal == 0) return;
    const float p = std::isfinite(fPosition) ? std::clamp(fPosition, 0.0f, 1.0f) : 0.0f;
    const uint32_t s = std::min(uint32_t(float(f.m_uiTotal) * p), f.m_uiTotal);
    const uint32_t last = uint32_t(n - 1);
    f.m_uiFirst = std::min(s / 255u, last);
    f.m_uiSecond = std::min(s / 255u + 1u, last);
    if (f.m_uiFirst < f.m_uiSecond) {
        f.m_fFraction = float(s % 255u) / 256.0f;
    } else {
        f.m_uiFirst = last - 1;
        f.m_uiSecond = last;
        f.m_fFraction = 1.0f;
    }
}

void Advance(SSequencePlayerState& s, const SSequenceFrame& f, double dDeltaMs)
{
    const float p = float(f.m_fStep * s.m_fSpeed * dDeltaMs * s.m_fDirection + s.m_fPosition);
    if (p > 1.0f) {
        if (s.m_iMode == 0) {
            s.m_fDirection = -1.0f;
            s.m_fPosition = 1.0f;
        } else {
            s.m_fPosition = 0.0f;
        }
    } else if (p < 0.0f) {
        if (s.m_iMode == 0) {
            s.m_fDirection = 1.0f;
            s.m_fPosition = 0.0f;
        } else {
            s.m_fPosition = 1.0f;
        }
    } else {
        s.m_fPosition = p;
    }
}

bool IsDefaultState(const SSequencePlayerState& s)
{
    return s.m_iMode == 0 && s.m_bBlendEnabled &&
           std::fabs(s.m_fSpeed - s.m_fDefaultSpeed) <= (s.m_fMaxSpeed - s.m_fMinSpeed) * 0.01f &&
           std::fabs(s.m_fBlendWeight - 0.75f) <= 0.01f;
}

}  // namespace SequenceMath

// ---------------------------------------------------------------- image label

CSequenceImageLabel::CSequenceImageLabel(CSequencePlayer* pPlayer) : GUI::CBaseLabel(pPlayer), m_pPlayer(pPlayer)
{
    SetFrameWidth(3.0f);
    setMouseTracking(true);
}

void CSequenceImageLabel::OnShowFileName(bool bShow)
{
    if (m_bShowFileName == bShow) return;
    m_bShowFileName = bShow;
    update();
}

void CSequenceImageLabel::enterEvent(QEnterEvent* e)
{
    OnShowFileName(true);
    GUI::CBaseLabel::enterEvent(e);
}

void CSequenceImageLabel::leaveEvent(QEvent* e)
{
    OnShowFileName(false);
    GUI::CBaseLabel::leaveEvent(e);
}

void CSequenceImageLabel::UpdateImage()
{
    const QRectF area = GetImageAreaF();
    m_rectImage = area;
    if (area.isEmpty()) {
        m_rectImage = QRectF();
        return;
    }
    CExposureSeries* pSeries = m_pPlayer->Series();
    if (!pSeries) return;
    const QSizeF src = SeriesSize(pSeries);
    const QSizeF fit = Helper::AdjustAspectRatioF(area.size(), src, 0);
    m_rectImage = QRectF(area.x() + std::max(0.0, (area.width() - fit.width()) / 2),
                         area.y() + std::max(0.0, (area.height() - fit.height()) / 2), fit.width(), fit.height());
    const int w = int(std::lround(m_rectImage.width())), h = int(std::lround(m_rectImage.height()));
    if (w < 1 || h < 1) return;
    m_bufPixels.tCreate(uint32_t(w) * uint32_t(h), Helper::eCP_NO_CLEAR);
    unsigned int* pOut = m_bufPixels.GetData();
    const SSequenceFrame& f = m_pPlayer->m_sFrame;
    const uint32_t n = uint32_t(m_pPlayer->ImageCount());
    if (!pOut || !(f.m_uiFirst < f.m_uiSecond && f.m_uiSecond < n)) return;
    const int a = int(f.m_uiFirst), b = int(f.m_uiSecond);
    const uint16_t* pA = pSeries->GetExposureBuffer(a);
    const uint16_t* pB = pSeries->GetExposureBuffer(b);
    const uint16_t* pWA = pSeries->GetExposureWeightMap(a);
    const uint16_t* pWB = pSeries->GetExposureWeightMap(b);
    const int16_t* pMA = pSeries->GetExposureMWMap(a);
    const int16_t* pMB = pSeries->GetExposureMWMap(b);
    if (!pA || !pB || !pWA || !pWB || !pMA || !pMB) return;
    const SSequencePlayerState& s = m_pPlayer->m_sState;
    if (MP_MT_RenderSequenceFrame(int(src.width()), int(src.height()), pA, pWA, pMA, pB, pWB, pMB, w, h, pOut,
                                  f.m_fFraction, s.m_fBlendWeight, 1, s.m_bBlendEnabled ? 1 : 0) != 0)
        return;
    ShowBuffer(this, pOut, w, h);
}

void CSequenceImageLabel::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    PaintPixmap(this, p, m_rectImage);
    const SSequenceFrame& f = m_pPlayer->m_sFrame;
    const uint32_t n = uint32_t(m_pPlayer->ImageCount());
    CExposureSeries* pSeries = m_pPlayer->Series();
    if (!m_bShowFileName || !pSeries || !(f.m_uiFirst < f.m_uiSecond && f.m_uiSecond < n)) return;
    const QString name = pSeries->GetExposureFileName(int(f.m_fFraction < 0.5f ? f.m_uiFirst : f.m_uiSecond));
    p.setCompositionMode(QPainter::CompositionMode_SourceOver);
    p.setFont(QFont(QStringLiteral("Arial"), 16));
    const QRect r = contentsRect().adjusted(16, 16, -16, -16);
    p.setPen(QColor(0x2E2E2E));
    p.drawText(r.translated(1, 1), Qt::AlignBottom | Qt::AlignHCenter, name);
    p.setPen(Qt::white);
    p.drawText(r, Qt::AlignBottom | Qt::AlignHCenter, name);
}

// ---------------------------------------------------------------- timeline

CSequenceTimelineLabel::CSequenceTimelineLabel(CSequencePlayer* pPlayer)
    : GUI::CBaseLabel(pPlayer), m_pPlayer(pPlayer)
{
    SetFrameWidth(3.0f);
}

void CSequenceTimelineLabel::OnUpdateTimeline()
{
    std::cout << "CSequenceTimelineLabel::OnUpdateTimeline:" << std::endl;
    m_bRebuild = true;
}

void CSequenceTimelineLabel::UpdateTimeline()
{
    m_rectImage = GetImageAreaF();
    if (m_rectImage.isEmpty()) return;
    const int w = int(std::lround(m_rectImage.width())), h = int(std::lround(m_rectImage.height()));
    m_bufPixels.tCreate(uint32_t(std::max(w, 1)) * uint32_t(std::max(h, 1)), Helper::eCP_NO_CLEAR);
    const int n = m_pPlayer->ImageCount();
    CExposureSeries* pSeries = m_pPlayer->Series();
    if (m_bRebuild && n > 1 && pSeries && m_bufPixels.GetData()) {
        std::vector<const uint16_t*> frames(size_t(n), nullptr);
        for (int i = 0; i < n; ++i) frames[size_t(i)] = pSeries->GetExposureBuffer(i);
        const QSizeF src = SeriesSize(pSeries);
        if (MP_RenderSequenceTimeline(int(src.width()), int(src.height()), w, h, n, frames.data(),
                                      m_bufPixels.GetData(), m_pPlayer->m_sState.m_bBlendEnabled ? 1 : 0) == 0)
            ShowBuffer(this, m_bufPixels.GetData(), w, h);
    }
    m_bRebuild = false;
    update();
}

float CSequenceTimelineLabel::RelativeX(double dX) const
{
    if (!(m_rectImage.width() > 0)) return 0.0f;
    return std::clamp(float((dX - m_rectImage.left()) / m_rectImage.width()), 0.0f, 1.0f);
}

void CSequenceTimelineLabel::mousePressEvent(QMouseEvent* e)
{
    if (m_rectImage.contains(e->position())) {
        m_bDragging = true;
        emit SigSequencePosRel(RelativeX(e->position().x()));
    }
    GUI::CBaseLabel::mousePressEvent(e);
}

void CSequenceTimelineLabel::mouseMoveEvent(QMouseEvent* e)
{
    if (m_bDragging) emit SigSequencePosRel(RelativeX(e->position().x()));
    GUI::CBaseLabel::mouseMoveEvent(e);
}

void CSequenceTimelineLabel::mouseReleaseEvent(QMouseEvent* e)
{
    m_bDragging = false;
    GUI::CBaseLabel::mouseReleaseEvent(e);
}

void CSequenceTimelineLabel::enterEvent(QEnterEvent* e)
{
    emit SigShowFileName(true);
    GUI::CBaseLabel::enterEvent(e);
}

void CSequenceTimelineLabel::leaveEvent(QEvent* e)
{
    emit SigShowFileName(false);
    GUI::CBaseLabel::leaveEvent(e);
}

void CSequenceTimelineLabel::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    PaintPixmap(this, p, m_rectImage);
    if (m_rectImage.isEmpty()) return;
    const double x = std::clamp(m_rectImage.left() + m_pPlayer->m_sState.m_fPosition * m_rectImage.width(),
                                m_rectImage.left(), m_rectImage.right());
    p.setCompositionMode(QPainter::CompositionMode_SourceOver);
    p.setPen(QPen(Qt::white, 1));
    p.drawLine(QPointF(x, m_rectImage.top()), QPointF(x, m_rectImage.bottom()));
}

// ---------------------------------------------------------------- control rows

CSePlTopControls::CSePlTopControls(CSequencePlayer* pPlayer) : GUI::CGlobalSectionFrame(pPlayer), m_pPlayer(pPlayer)
{
    const int S = BaseSize();
    setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::Fixed);
    auto* pRow = new QHBoxLayout(this);
    pRow->addSpacerItem(new QSpacerItem(0, S, QSizePolicy::MinimumExpanding, QSizePolicy::Fixed));
    m_pBlendButton = IconButton(this, "SequenceEnableBlend", "tooltip Sequence Player Window Enable Image Blend", S, S,
                                true);
    pRow->addWidget(m_pBlendButton, 0, Qt::AlignHCenter);
    pRow->addSpacing(S);
    m_pWeightSlider = new GUI::CSlider(this, tr("Gewichtung"), tr("-"), tr("+"));
    m_pWeightSlider->SetGrooveGradient(QStringLiteral("stop:0 #3f3f3f, stop:1 #dfdfdf"));
    m_pWeightSlider->setFixedWidth(8 * S);
    m_pWeightSlider->SetResetValueRelative(0.75f);
    m_pWeightSlider->SetTracking(true);
    m_pWeightSlider->setToolTip(Tip("tooltip Sequence Player Window Weight Blend"));
    pRow->addWidget(m_pWeightSlider, 0, Qt::AlignHCenter);
    pRow->addSpacerItem(new QSpacerItem(0, S, QSizePolicy::MinimumExpanding, QSizePolicy::Fixed));
    connect(m_pBlendButton, &QPushButton::toggled, this, &CSePlTopControls::OnEnableImageBlend);
    connect(m_pWeightSlider, &GUI::CSlider::SigValueChanged, this, &CSePlTopControls::OnWeightBlendUpdated);
}

void CSePlTopControls::OnEnableImageBlend(bool bOn)
{
    std::cout << "CSePlTopControls::OnEnableImageBlend:" << bOn << std::endl;
    m_pPlayer->m_sState.m_bBlendEnabled = bOn;
    emit SigUpdate(true);
    emit SigUpdateTimeline();
}

void CSePlTopControls::OnWeightBlendUpdated()
{
    std::cout << "CSePlTopControls::OnWeightBlendUpdated" << std::endl;
    m_pPlayer->m_sState.m_fBlendWeight = m_pWeightSlider->GetRelativeValue();
    emit SigUpdate(true);
}

CSePlBottomControls::CSePlBottomControls(CSequencePlayer* pPlayer)
    : GUI::CGlobalSectionFrame(pPlayer), m_pPlayer(pPlayer)
{
    const int S = BaseSize();
    const int w = 2 * GUI::ScaleToScreen(76, 1.0f);
    setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::Fixed);
    auto* pRow = new QHBoxLayout(this);
    m_pDefaultButton = IconButton(this, "SetDefault", "tooltip Sequence Player Window Defaults", w, S, false);
    pRow->addWidget(m_pDefaultButton, 0, Qt::AlignLeft);
    m_pCloseButton = new QPushButton(tr("Schließen"), this);
    m_pCloseButton->setFixedSize(w, S);
    m_pCloseButton->setToolTip(Tip("tooltip Sequence Player Window Close"));
    pRow->addWidget(m_pCloseButton, 0, Qt::AlignRight);
}

// ---------------------------------------------------------------- player

CSequencePlayer::CSequencePlayer(QWidget* pParent) : GUI::CDialog(pParent)
{
    setObjectName(QStringLiteral("sequence_player_window"));
    Reset();
    const QScreen* pScreen = QGuiApplication::primaryScreen();
    const QSize size = SequenceMath::PlayerSize(pScreen ? pScreen->geometry().size() : QSize(1920, 1080));
    m_iWidth = size.width();
    m_iHeight = size.height();

    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::CustomizeWindowHint |
                   Qt::WindowCloseButtonHint);
    setWindowModality(Qt::WindowModal);
    setFixedSize(m_iWidth, m_iHeight);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    setWindowTitle(tr("Sequence Player"));

    const int S = BaseSize();
    auto* pMain = new QVBoxLayout(this);
    pMain->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_pTopControls = new CSePlTopControls(this);
    pMain->addWidget(m_pTopControls);
    pMain->addSpacing(S / 2);
    m_pImageLabel = new CSequenceImageLabel(this);
    m_pImageLabel->setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::MinimumExpanding);
    pMain->addWidget(m_pImageLabel);

    auto* pModes = new QHBoxLayout;
    pModes->addSpacerItem(new QSpacerItem(0, S, QSizePolicy::MinimumExpanding, QSizePolicy::Fixed));
    m_pModeGroup = new QButtonGroup(this);
    m_pModeGroup->setExclusive(true);
    const char* const icons[3] = {"SequenceFlipFlop", "SequenceForward", "SequenceBackward"};
    const char* const tips[3] = {"tooltip Sequence Player Window Mode PingPong",
                                 "tooltip Sequence Player Window Mode Forward",
                                 "tooltip Sequence Player Window Mode Backward"};
    for (int i = 0; i < 3; ++i) {
        m_pModeButtons[i] = IconButton(this, icons[i], tips[i], S, S, true);
        m_pModeGroup->addButton(m_pModeButtons[i], i);
        pModes->addWidget(m_pModeButtons[i], 0, Qt::AlignLeft);
    }
    pModes->addSpacing(S);
    m_pPlayButton = IconButton(this, "SequencePlay", "tooltip Sequence Player Window Play Pause", 2 * S, S, false);
    pModes->addWidget(m_pPlayButton, 0, Qt::AlignHCenter);
    pModes->addSpacing(S);
    m_pSpeedSlider = new HDRSlider(this, tr("Geschwindigkeit"), tr("-"), tr("+"), false);
    m_pSpeedSlider->SetGrooveGradient(QStringLiteral("stop:0 #3f3f3f, stop:1 #dfdfdf"));
    m_pSpeedSlider->setFixedWidth(8 * S);
    m_pSpeedSlider->SetSpinBoxVisible(false);
    m_pSpeedSlider->SetTracking(true);
    m_pSpeedSlider->setToolTip(Tip("tooltip Sequence Player Window Speed"));
    pModes->addWidget(m_pSpeedSlider);
    pModes->addSpacerItem(new QSpacerItem(0, S, QSizePolicy::MinimumExpanding, QSizePolicy::Fixed));
    pMain->addLayout(pModes);

    m_pTimelineLabel = new CSequenceTimelineLabel(this);
    m_pTimelineLabel->setFixedHeight(m_iHeight / 16);
    m_pTimelineLabel->setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::Fixed);
    pMain->addWidget(m_pTimelineLabel);
    pMain->addSpacing(S / 2);
    m_pBottomControls = new CSePlBottomControls(this);
    pMain->addWidget(m_pBottomControls);

    m_pTimer = new QTimer(this);
    m_pTimer->setSingleShot(false);

    connect(m_pTimer, &QTimer::timeout, this, &CSequencePlayer::OnTimer);
    connect(m_pModeGroup, &QButtonGroup::idPressed, this, &CSequencePlayer::OnModeChanged);
    connect(m_pPlayButton, &QPushButton::clicked, this, &CSequencePlayer::OnPlay);
    connect(m_pSpeedSlider, &HDRSlider::valueUpdated, this, &CSequencePlayer::OnSpeedUpdated, Qt::DirectConnection);
    connect(m_pTopControls, &CSePlTopControls::SigUpdate, this, &CSequencePlayer::OnUpdate);
    connect(m_pTopControls, &CSePlTopControls::SigUpdateTimeline, m_pTimelineLabel,
            &CSequenceTimelineLabel::OnUpdateTimeline);
    connect(m_pTimelineLabel, &CSequenceTimelineLabel::SigShowFileName, m_pImageLabel,
            &CSequenceImageLabel::OnShowFileName);
    connect(m_pTimelineLabel, &CSequenceTimelineLabel::SigSequencePosRel, this, &CSequencePlayer::OnSequencePosRel);
    connect(m_pBottomControls->m_pDefaultButton, &QPushButton::clicked, this, &CSequencePlayer::OnDefault);
    connect(m_pBottomControls->m_pCloseButton, &QPushButton::clicked, this, &CSequencePlayer::OnFinish);

    Reset();
}

CSequencePlayer::~CSequencePlayer() = default;

void CSequencePlayer::Reset()
{
    m_sState = SSequencePlayerState{};
    m_bPlaying = false;
    m_fTimeSinceImage = 0.0f;
    m_sFrame = SSequenceFrame{};
}

CExposureSeries* CSequencePlayer::Series() const { return g_pCurrentExposureSeries; }

int CSequencePlayer::ImageCount() const
{
    const CExposureSeries* s = Series();
    return s ? int(s->m_vecExposures.size()) : 0;
}

void CSequencePlayer::Prepare()
{
    const int n = ImageCount();
    if (n <= 1) return;
    SequenceMath::SetupSpeedRange(m_sState, n);
    m_pSpeedSlider->SetDefaultValueRelativeRounded(SequenceMath::RelativeSpeed(m_sState, m_sState.m_fDefaultSpeed));
    SequenceMath::PrepareFrame(m_sFrame, n);
    UpdateFrame();
    m_pImageLabel->UpdateImage();
    m_pTimelineLabel->UpdateTimeline();
    UpdateControls();
    m_pTimelineLabel->OnUpdateTimeline();
}

void CSequencePlayer::UpdateFrame() { SequenceMath::UpdateFrame(m_sFrame, ImageCount(), m_sState.m_fPosition); }

void CSequencePlayer::UpdateControls()
{
    const int mode = std::clamp(m_sState.m_iMode, 0, 2);
    m_pModeButtons[mode]->setChecked(true);
    {
        const QSignalBlocker block(m_pSpeedSlider);
        m_pSpeedSlider->SetValueRelativeRounded(SequenceMath::RelativeSpeed(m_sState, m_sState.m_fSpeed));
    }
    GUI::SetButtonChecked(m_pTopControls->m_pBlendButton, m_sState.m_bBlendEnabled, true);
    m_pTopControls->m_pWeightSlider->SetRelativeValue(m_sState.m_fBlendWeight, true);
    m_pBottomControls->m_pDefaultButton->setEnabled(!SequenceMath::IsDefaultState(m_sState));
}

void CSequencePlayer::UpdateAll()
{
    UpdateFrame();
    m_pImageLabel->UpdateImage();
    m_pTimelineLabel->UpdateTimeline();
    UpdateControls();
}

void CSequencePlayer::OnUpdate(bool bWithControls)
{
    std::cout << "CSequencePlayer::OnUpdate: " << bWithControls << std::endl;
    UpdateFrame();
    m_pImageLabel->UpdateImage();
    m_pTimelineLabel->UpdateTimeline();
    if (bWithControls) UpdateControls();
}

void CSequencePlayer::OnTimer()
{
    if (!isVisible()) return;
    const double dt = MP_TimerElapsedMs(m_dLastTick);
    m_dLastTick = MP_TimerStart();
    Tick(dt);
}

void CSequencePlayer::Tick(double dDeltaMs)
{
    if (m_bPlaying && !m_pTimelineLabel->m_bDragging) SequenceMath::Advance(m_sState, m_sFrame, dDeltaMs);
    m_fTimeSinceImage += float(dDeltaMs);
    bool bImage = false;
    if (m_fTimeSinceImage >= 50.0f) {
        m_fTimeSinceImage = std::max(0.0f, m_fTimeSinceImage - 50.0f);
        bImage = true;
    }
    UpdateFrame();
    if (bImage) m_pImageLabel->UpdateImage();
    m_pTimelineLabel->UpdateTimeline();
}

void CSequencePlayer::OnDefault()
{
    m_sState.m_bBlendEnabled = true;
    m_sState.m_fBlendWeight = 0.75f;
    m_sState.m_fSpeed = m_sState.m_fDefaultSpeed;
    m_sState.m_iMode = 0;
    m_sState.m_fDirection = m_sState.m_fDirection < 0.0f ? -1.0f : 1.0f;
    UpdateAll();
}

void CSequencePlayer::OnFinish() { accept(); }

void CSequencePlayer::OnPlay()
{
    m_bPlaying = !m_bPlaying;
    if (m_bPlaying) m_dLastTick = MP_TimerStart();
    UpdateAll();
}

void CSequencePlayer::OnModeChanged(int iId)
{
    if (iId >= 0 && iId <= 2) {
        m_sState.m_iMode = iId;
        if (iId == 0)
            m_sState.m_fDirection = m_sState.m_fDirection < 0.0f ? -1.0f : 1.0f;
        else
            m_sState.m_fDirection = iId == 1 ? 1.0f : -1.0f;
    }
    UpdateAll();
}

void CSequencePlayer::OnSpeedUpdated()
{
    m_sState.m_fSpeed = SequenceMath::SpeedFromRelative(m_sState, m_pSpeedSlider->GetValueRelative());
    UpdateAll();
}

void CSequencePlayer::OnSequencePosRel(float fPosition)
{
    const uint32_t n = uint32_t(ImageCount());
    if (m_sFrame.m_uiFirst < m_sFrame.m_uiSecond && m_sFrame.m_uiSecond < n)
        m_sState.m_fPosition = std::clamp(fPosition, 0.0f, 1.0f);
}

void CSequencePlayer::showEvent(QShowEvent* e)
{
    m_bPlaying = false;
    m_fTimeSinceImage = 0.0f;
    m_sFrame = SSequenceFrame{};
    Prepare();
    UpdateAll();
    m_dLastTick = MP_TimerStart();
    m_pTimer->start(10);
    setFocus();
    GUI::CDialog::showEvent(e);
}

void CSequencePlayer::hideEvent(QHideEvent* e)
{
    m_pTimer->stop();
    GUI::CDialog::hideEvent(e);
}
