#include "gui/tools/panoramaview.h"

#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QImage>
#include <QMouseEvent>
#include <QPushButton>
#include <QScreen>
#include <QSettings>
#include <QTimer>
#include <QVBoxLayout>
#include <QWheelEvent>
#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/imaging/mp_toolviews.h"
#include "engine/mp_buffers.h"
#include "engine/dispatch/mp_startup.h"
#include "engine/mp_values.h"
#include "gui/foundation/gui_widgethooks.h"
#include "gui/foundation/icontheme.h"
#include "gui/foundation/threadsafepixmap.h"
#include "platform/pl_settingsfile.h"

namespace {
HDRPanoramaView::CurrentImageFn& ImageSource()
{
    static HDRPanoramaView::CurrentImageFn fn;
    return fn;
}

QString Tip(const QString& strText) { return QStringLiteral("<H4><p>") + strText + QStringLiteral("</p></H4><p></p>"); }

constexpr float kPitchLimit = 1.5707963f;
}  // namespace

// ---------------------------------------------------------------- arithmetic

namespace PanoramaMath {

QSize ViewSize(int iScreenWidth, int iScreenHeight)
{
    const float W = float(iScreenWidth);
    int w = 0, h = 0;
    for (float f = 0.9f;; f -= 0.05f) {
        w = int(W * f) / 32 * 32;
        h = int(W * f * 0.5f) / 32 * 32;
        if (h < iScreenHeight) break;
        if (f - 0.05f <= 0.05f) break;
    }
    return QSize(w, h);
}

float Period(float fRenderMs) { return fRenderMs * 1.5f + 1.0f; }

float WheelTarget(int iDelta, float fViewFactor)
{
    return std::clamp((float(iDelta) * 0.004f + 1.0f) * fViewFactor, 0.5f, 5.0f);
}

void DragSpeeds(SPanoramaCamera& c, int iDx, int iDy, bool bInvertHorizontal, bool bInvertVertical)
{
    const float s = std::sqrt(c.m_fViewFactor);
    c.m_fYawSpeed = float(iDx) / (bInvertHorizontal ? -15000.0f : 15000.0f) / s;
    c.m_fPitchSpeed = float(iDy) / (bInvertVertical ? 7500.0f : -7500.0f) / s;
}

bool Step(SPanoramaCamera& c, float f)
{
    if (std::fabs(c.m_fViewFactor - c.m_fViewFactorTarget) < 0.01f && std::fabs(c.m_fYawSpeed) < 0.0001f &&
        std::fabs(c.m_fPitchSpeed) < 0.0001f && !c.m_bRedraw && !c.m_bAutomatic)
        return false;
    const float k = f / 30.0f;
    c.m_fYaw += f * c.m_fYawSpeed / 30.0f;
    c.m_fPitch += f * c.m_fPitchSpeed / 30.0f;
    if (c.m_fPitch <= -kPitchLimit) {
        c.m_fPitch = -kPitchLimit;
        c.m_fPitchSpeed = 0.0f;
    }
    if (c.m_fPitch >= kPitchLimit) {
        c.m_fPitch = kPitchLimit;
        c.m_fPitchSpeed = 0.0f;
    }
    if (c.m_bAutomatic) {
        c.m_iTourCounter += 2;
        const float t = float(c.m_iTourCounter);
        const float pi = std::numbers::pi_v<float>;
        c.m_fYaw = std::cos(t * 1.3f * 0.000179f * k) * pi * 0.7721f + std::sin(t * 1.3f * 0.000473f * k) * pi;
        c.m_fPitch = std::cos(t * 1.2f * 0.0037f * k) * 0.12f + std::sin(t * 1.2f * 0.0017f * k) * 0.12f;
    } else {
        const float d = 1.0f - f * 0.05f / 30.0f;
        c.m_fYawSpeed *= d;
        c.m_fPitchSpeed *= d;
    }
    c.m_fViewFactor += (c.m_fViewFactorTarget - c.m_fViewFactor) * 0.1f * k;
    return true;
}

}  // namespace PanoramaMath

// ---------------------------------------------------------------- view area

void panoviewQScrollArea::mousePressEvent(QMouseEvent* e)
{
    m_iPressX = int(e->position().x());
    m_iPressY = int(e->position().y());
    QScrollArea::mousePressEvent(e);
}

void panoviewQScrollArea::mouseMoveEvent(QMouseEvent* e)
{
    emit cursorDrag(m_iPressX - int(e->position().x()), m_iPressY - int(e->position().y()));
    QScrollArea::mouseMoveEvent(e);
}

void panoviewQScrollArea::wheelEvent(QWheelEvent* e)
{
    if (!(e->buttons() & Qt::LeftButton)) emit wheelZoom(e->angleDelta().y());
    e->accept();
}

// ---------------------------------------------------------------- dialog

void HDRPanoramaView::SetCurrentImageSource(CurrentImageFn fn) { ImageSource() = std::move(fn); }

QString HDRPanoramaView::SettingsPath()
{
    return QDir::homePath() + QStringLiteral("/Brivex Kavo/panorama.ini");
}

HDRPanoramaView::HDRPanoramaView(QWidget* pParent) : HDRInfoDialog(pParent)
{
    setObjectName(QStringLiteral("panorama_window"));
    m_bInvertVertical = m_bInvertHorizontal = false;
    m_fPeriod = 1.0f;
    const QScreen* pScreen = QGuiApplication::primaryScreen();
    const QSize screen = pScreen ? pScreen->geometry().size() : QSize(1920, 1080);
    const QSize view = PanoramaMath::ViewSize(screen.width(), screen.height());
    m_iViewWidth = view.width();
    m_iViewHeight = view.height();
    setWindowTitle(tr("Panorama Viewer"));

    auto* pColumn = new QVBoxLayout;
    pColumn->setAlignment(Qt::AlignTop | Qt::AlignHCenter);
    m_pLayout->addLayout(pColumn);
    m_pScrollArea = new panoviewQScrollArea(this);
    m_pScrollArea->setAlignment(Qt::AlignCenter);
    m_pScrollArea->setCursor(QCursor(QPixmap(QStringLiteral(":/cursor/Cursor_DragDirection.png"))));
    m_pScrollArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_pScrollArea->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_pScrollArea->setFixedSize(view);
    m_pScrollArea->setMouseTracking(true);
    pColumn->addWidget(m_pScrollArea);
    connect(m_pScrollArea, &panoviewQScrollArea::wheelZoom, this, &HDRPanoramaView::wheelZoom);
    connect(m_pScrollArea, &panoviewQScrollArea::cursorDrag, this, &HDRPanoramaView::cursorDrag);

    m_pViewLabel = new panoviewQLabel(m_pScrollArea);
    m_pViewLabel->setMouseTracking(false);
    m_pViewLabel->setScaledContents(true);
    m_pViewLabel->setFixedSize(view);
    m_pScrollArea->setWidget(m_pViewLabel);

    const bool bLarge = MP_UI_GetScreenWidth() >= 3840;
    auto* pRow = new QHBoxLayout;
    pColumn->addLayout(pRow);
    auto button = [&](const QString& text, const char* pIcon, QSize small, QSize large, const char* pTip,
                      Qt::Alignment align, bool bCheckable) {
        auto* b = new QPushButton(text, this);
        if (pIcon) b->setIcon(GUI::ThemeIcon(QString::fromLatin1(pIcon)));
        b->setFixedSize(bLarge ? large : small);
        b->setToolTip(Tip(tr(pTip)));
        b->setCheckable(bCheckable);
        b->setChecked(false);
        pRow->addWidget(b, 0, align);
        return b;
    };
    m_pResetButton = button(tr("Panorama Reset"), nullptr, {120, 34}, {150, 42}, "tooltip Panoramaview reset",
                            Qt::AlignLeft | Qt::AlignBottom, false);
    m_pVerticalInvertButton = button(QString(), "MouseInvertVertikal", {34, 34}, {42, 42},
                                     "tooltip Panoramaview MouseVertikalInvert", Qt::AlignRight | Qt::AlignBottom, true);
    m_pHorizontalInvertButton = button(QString(), "MouseInvertHorizontal", {34, 34}, {42, 42},
                                       "tooltip Panoramaview MouseHorizontalInvert", Qt::AlignLeft | Qt::AlignBottom,
                                       true);
    m_pAutoButton = button(tr("Panorama Automatic"), nullptr, {90, 34}, {120, 42}, "tooltip Panoramaview automatic",
                           Qt::AlignLeft | Qt::AlignBottom, true);
    m_pExitButton = button(tr("Panorama Exit"), nullptr, {90, 34}, {120, 42}, "tooltip Panoramaview verlassen",
                           Qt::AlignRight | Qt::AlignBottom, false);
    GUI::Hooks::ApplyGreenButtonStyle(m_pExitButton);
    connect(m_pResetButton, &QPushButton::clicked, this, &HDRPanoramaView::resetClicked);
    connect(m_pVerticalInvertButton, &QPushButton::clicked, this, &HDRPanoramaView::mouseVertikalInvertClicked);
    connect(m_pHorizontalInvertButton, &QPushButton::clicked, this, &HDRPanoramaView::mouseHorizontalInvertClicked);
    connect(m_pAutoButton, &QPushButton::clicked, this, &HDRPanoramaView::autoClicked);
    connect(m_pExitButton, &QPushButton::clicked, this, &HDRPanoramaView::exitClicked);

    resetClicked();
    m_iTourCounter = 0;
}

HDRPanoramaView::~HDRPanoramaView() = default;

void HDRPanoramaView::resetClicked()
{
    const int32_t counter = m_iTourCounter;
    static_cast<SPanoramaCamera&>(*this) = SPanoramaCamera{};
    m_iTourCounter = counter;
    if (m_pAutoButton) m_pAutoButton->setChecked(false);
}

void HDRPanoramaView::autoClicked()
{
    m_bAutomatic = m_pAutoButton->isChecked();
    if (m_bAutomatic) {
        m_fViewFactorTarget = 1.0f;
        m_fYawSpeed = m_fPitchSpeed = 0.0f;
    }
}

void HDRPanoramaView::wheelZoom(qint32 iDelta)
{
    m_fViewFactorTarget = PanoramaMath::WheelTarget(iDelta, m_fViewFactor);
    m_bAutomatic = false;
    m_pAutoButton->setChecked(false);
}

void HDRPanoramaView::cursorDrag(qint32 iDx, qint32 iDy)
{
    PanoramaMath::DragSpeeds(*this, iDx, iDy, m_bInvertHorizontal, m_bInvertVertical);
    m_bAutomatic = false;
    m_pAutoButton->setChecked(false);
}

void HDRPanoramaView::mouseVertikalInvertClicked()
{
    m_bInvertVertical = m_pVerticalInvertButton->isChecked();
    WriteSettings();
}

void HDRPanoramaView::mouseHorizontalInvertClicked()
{
    m_bInvertHorizontal = m_pHorizontalInvertButton->isChecked();
    WriteSettings();
}

void HDRPanoramaView::exitClicked() { close(); }

void HDRPanoramaView::done(int r)
{
    delete m_pTimer;
    m_pTimer = nullptr;
    QDialog::done(r);
}

void HDRPanoramaView::ReadSettings()
{
    const QString path = SettingsPath();
    if (!platform::SettingsFileExists(path)) return;
    const platform::CSettingsFile s(path);
    m_bInvertVertical = s.value(QStringLiteral("mousevertikalinvert"), false).toBool();
    m_bInvertHorizontal = s.value(QStringLiteral("mousehorizontalinvert"), false).toBool();
    m_pVerticalInvertButton->setChecked(m_bInvertVertical);
    m_pHorizontalInvertButton->setChecked(m_bInvertHorizontal);
}

void HDRPanoramaView::WriteSettings() const
{
    QDir().mkpath(QFileInfo(SettingsPath()).absolutePath());
    platform::CSettingsFile s(SettingsPath());
    s.setValue(QStringLiteral("mousevertikalinvert"), m_bInvertVertical);
    s.setValue(QStringLiteral("mousehorizontalinvert"), m_bInvertHorizontal);
}

void HDRPanoramaView::calcView()
{
    const double start = MP_TimerStart();
    if (!PanoramaMath::Step(*this, m_fPeriod)) return;
    int w = 0, h = 0;
    const quint16* pSource = ImageSource() ? ImageSource()(&w, &h) : nullptr;
    auto* pDest = static_cast<uint32_t*>(MP_GetScratchBuffer(int64_t(m_iViewWidth) * m_iViewHeight * 4));
    if (pSource && pDest && w > 0 && h > 0) {
        MP_MT_RenderPanoramaView(m_fYaw, m_fPitch, m_fViewFactor, m_iViewWidth, m_iViewHeight, m_iViewWidth, w, h,
                                 pSource, pDest);
        const QImage image(reinterpret_cast<const uchar*>(pDest), m_iViewWidth, m_iViewHeight, m_iViewWidth * 4,
                           QImage::Format_RGB32);
        CThreadSafePixmap pixmap(&image);
        m_pViewLabel->setPixmap(pixmap.m_Pixmap);
    }
    m_pViewLabel->m_fRenderMs = float(MP_TimerElapsedMs(start));
    m_bRedraw = false;
}

void HDRPanoramaView::showEvent(QShowEvent* e)
{
    m_bRedraw = true;
    calcView();
    m_fPeriod = PanoramaMath::Period(m_pViewLabel->m_fRenderMs);
    delete m_pTimer;
    m_pTimer = new QTimer(this);
    connect(m_pTimer, &QTimer::timeout, this, &HDRPanoramaView::calcView);
    m_pTimer->start(int(m_fPeriod));
    ReadSettings();
    QDialog::showEvent(e);
}
