#include "gui/superres/srcomparewindow.h"

#include <QApplication>
#include <QButtonGroup>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QShortcut>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>
#include <iostream>
#include <vector>

#include "engine/imaging/mp_compare.h"
#include "engine/imaging/mp_convert.h"
#include "engine/imaging/mp_resize.h"
#include "engine/mp_values.h"
#include "gui/foundation/gui_combobox.h"
#include "gui/foundation/gui_paint.h"
#include "gui/foundation/gui_widgethooks.h"
#include "gui/foundation/hdrmainwindowbase.h"
#include "gui/foundation/helper.h"
#include "gui/foundation/icontheme.h"
#include "gui/foundation/shortcutsettings.h"

namespace {

QString Tip(const QString& strText) { return "<H4><p>" + strText + "</p></H4><p></p>"; }

QColor Rgb(uint32_t c) { return QColor::fromRgb(QRgb(0xFF000000u | (c & 0xFFFFFFu))); }

QColor DarkBackground() { return Rgb(MP_UI_GetBackgroundColor()).darker(300); }

// Squares of 10 pixels in the background scaled by iPercent on the same
// colour scaled by iPercent - 10.
QImage Checkerboard(const QSize& size, int iPercent)
{
    if (size.isEmpty()) return {};
    QImage img(size, QImage::Format_ARGB32);
    img.fill(Rgb(MP_UI_GetBackgroundColorScaled(iPercent - 10)));
    QPainter p(&img);
    const QColor c = Rgb(MP_UI_GetBackgroundColorScaled(iPercent));
    for (int y = 0; y < size.height(); y += 10)
        for (int x = ((y / 10) & 1) * 10; x < size.width(); x += 20) p.fillRect(x, y, 10, 10, c);
    return img;
}

void DrawBevel(QPainter& p, const QRect& r)
{
    p.setPen(Qt::gray);
    p.drawLine(r.topLeft(), r.topRight());
    p.drawLine(r.topLeft(), r.bottomLeft());
    p.setPen(Qt::darkGray);
    p.drawLine(r.topRight(), r.bottomRight());
    p.drawLine(r.bottomLeft(), r.bottomRight());
}

void DrawSplitLine(QPainter& p, int iX, int iTop, int iBottom)
{
    QPen pen(Rgb(MP_UI_GetLineColor(1)), 3);
    pen.setCapStyle(Qt::FlatCap);
    p.setPen(pen);
    p.drawLine(iX, iTop, iX, iBottom);
    pen.setColor(Rgb(MP_UI_GetLineColor(2)));
    pen.setWidth(1);
    p.setPen(pen);
    p.drawLine(iX, iTop, iX, iBottom);
}

// The zoom modes' icons are drawn light for the dark styles. On a light
// style's buttons (the darkest of their fills, an inactive one's) they take
// a shade that stands out, and an inactive form that does too (Qt's own pales
// them further); where they stand out as drawn they stay as drawn.
QIcon ZoomModeIcon(const QString& strName)
{
    const QIcon drawn = GUI::ThemeIcon(strName);
    const QSize size(16, 16);
    const QColor fill(QLatin1Char('#') +
                      GUI::PrepareStyleSheet(QStringLiteral("STYLE_BACKGROUND+3"), eSTYLE_BACKGROUND));
    const QIcon shaded = GUI::ReadableIconOn(drawn, fill, size);
    if (shaded.cacheKey() == drawn.cacheKey()) return drawn;
    return GUI::ReadableWhenDisabled(shaded, fill, size);
}

const char* const kZoomModeIcons[2] = {"SRCompare_ZoomMode1", "SRCompare_ZoomMode2"};

}  // namespace

// ---- top bar -------------------------------------------------------------------

CSuRe_TopControls::CSuRe_TopControls(CSRCompareWindow* pWindow)
    : GUI::CGlobalSectionFrame(pWindow), m_pCompareWindow(pWindow)
{
    setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::Maximum);
    auto* pLayout = new QHBoxLayout(this);
    pLayout->addStretch(1);
    auto button = [&](int w, int h, const char* pIcon, const char* pTip) {
        auto* p = new QPushButton(this);
        p->setCheckable(true);
        p->setChecked(false);
        p->setFixedSize(GUI::ScaleToScreen(w), GUI::ScaleToScreen(h));
        p->setIcon(GUI::ThemeIcon(QString::fromLatin1(pIcon)));
        p->setToolTip(Tip(tr(pTip)));
        pLayout->addWidget(p);
        return p;
    };
    m_pDisplayModeGroup = new QButtonGroup(this);
    m_pDisplayModeGroup->setExclusive(true);
    const struct
    {
        int iId;
        const char* pIcon;
        const char* pTip;
    } modes[] = {{1, "SRCompare_DisplayType_1", "tooltip Super Resolution Compare Window Display Mode1"},
                 {0, "SRCompare_DisplayType_0", "tooltip Super Resolution Compare Window Display Mode0"},
                 {3, "SRCompare_DisplayType_3", "tooltip Super Resolution Compare Window Display Mode3"},
                 {2, "SRCompare_DisplayType_2", "tooltip Super Resolution Compare Window Display Mode2"}};
    for (const auto& m : modes) {
        if (m.iId == 3) pLayout->addSpacing(10);
        m_pDisplayModeGroup->addButton(button(50, 34, m.pIcon, m.pTip), m.iId);
    }
    connect(m_pDisplayModeGroup, &QButtonGroup::idPressed, this, &CSuRe_TopControls::OnDisplayModeChanged);
    pLayout->addSpacing(50);
    m_pQualityButton =
        button(34, 34, "SRCompare_DisplayQuality", "tooltip Super Resolution Compare Window Quality Mode");
    connect(m_pQualityButton, &QPushButton::toggled, this, &CSuRe_TopControls::OnQualityModeChanged);
    pLayout->addSpacing(10);
    m_pRadarButton = button(34, 34, "SRCompare_Radar", "tooltip Super Resolution Compare Window Radar");
    connect(m_pRadarButton, &QPushButton::toggled, this, &CSuRe_TopControls::OnRadarEnabled);
    pLayout->addSpacing(10);
    m_pZoomButton = button(34, 34, "SRCompare_Zoom", "tooltip Super Resolution Compare Window Zoom");
    connect(m_pZoomButton, &QPushButton::toggled, this, &CSuRe_TopControls::OnZoomEnabled);

    m_pZoomStrengthComboBox = new GUI::CComboBox(this, true);
    m_pZoomStrengthComboBox->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    m_pZoomStrengthComboBox->setToolTip(Tip(tr("tooltip Super Resolution Compare Window Zoom Strength")));
    for (int i = 0; i < 9; ++i)
        m_pZoomStrengthComboBox->addItem(tr(QStringLiteral("Zoom Strength %1").arg(i).toLatin1().constData()),
                                         i + 2);
    m_pZoomStrengthComboBox->setEnabled(false);
    pLayout->addWidget(m_pZoomStrengthComboBox);
    connect(m_pZoomStrengthComboBox, &QComboBox::currentIndexChanged, this, &CSuRe_TopControls::OnZoomStrength);

    m_pZoomModeGroup = new QButtonGroup(this);
    m_pZoomModeGroup->setExclusive(true);
    m_pZoomModeGroup->addButton(
        button(22, 22, kZoomModeIcons[0], "tooltip Super Resolution Compare Window Zoom Mode0"), 0);
    m_pZoomModeGroup->addButton(
        button(22, 22, kZoomModeIcons[1], "tooltip Super Resolution Compare Window Zoom Mode1"), 1);
    connect(m_pZoomModeGroup, &QButtonGroup::idPressed, this, &CSuRe_TopControls::OnZoomModeChanged);
    pLayout->addStretch(1);
}

int CSuRe_TopControls::FindZoomStrengthIndex(int iStrength) const
{
    for (int i = 0; i < m_pZoomStrengthComboBox->count(); ++i)
        if (m_pZoomStrengthComboBox->itemData(i).toInt() == iStrength) return i;
    return -1;
}

void CSuRe_TopControls::UpdateControls(quint32)
{
    // A button group does not let its last checked button go unchecked.
    const bool bExclusive = m_pDisplayModeGroup->exclusive();
    m_pDisplayModeGroup->setExclusive(false);
    for (QAbstractButton* p : m_pDisplayModeGroup->buttons())
        GUI::SetButtonChecked(p, m_pDisplayModeGroup->id(p) == m_iDisplayMode, true);
    m_pDisplayModeGroup->setExclusive(bExclusive);
    GUI::SetButtonChecked(m_pQualityButton, m_iQualityMode == 1, true);
    m_pRadarButton->setEnabled(m_pCompareWindow->m_pImage && m_pCompareWindow->m_pImage->m_bRadarAvailable);
    GUI::SetButtonChecked(m_pRadarButton, m_bRadar, true);
    m_pZoomButton->setEnabled(true);
    m_pZoomButton->setVisible(true);
    GUI::SetButtonChecked(m_pZoomButton, m_bZoom, true);
    m_pZoomStrengthComboBox->setEnabled(m_bZoom);
    const int i = FindZoomStrengthIndex(m_iZoomStrength);
    if (i >= 0) m_pZoomStrengthComboBox->setCurrentIndex(i);
    if (!m_pZoomStrengthComboBox->hasFocus()) m_pZoomStrengthComboBox->setFocus();
    m_pZoomModeGroup->setExclusive(false);
    for (QAbstractButton* p : m_pZoomModeGroup->buttons()) {
        // The style may have changed since the last showing.
        p->setIcon(ZoomModeIcon(QString::fromLatin1(kZoomModeIcons[m_pZoomModeGroup->id(p)])));
        p->setEnabled(m_bZoom);
        GUI::SetButtonChecked(p, m_pZoomModeGroup->id(p) == m_iZoomMode, true);
        p->setVisible(true);
    }
    m_pZoomModeGroup->setExclusive(true);
}

void CSuRe_TopControls::LoadShortcuts(CShortcutSettings* pSettings)
{
    if (!pSettings) return;
    if (QShortcut* p = pSettings->CreateShortcut(this, QStringLiteral("toggleZoom"), 0))
        connect(p, &QShortcut::activated, m_pZoomButton, &QPushButton::click);
}

void CSuRe_TopControls::OnDisplayModeChanged(int iId)
{
    std::cout << "CSuRe_TopControls::OnDisplayModeChanged() -> " << iId << std::endl;
    const bool bPairChange = (m_iDisplayMode >= 2) != (iId >= 2);
    m_iDisplayMode = iId;
    emit SigDisplayModeChanged();
    emit SigUpdate(bPairChange ? eUpdateView | eUpdateLayout : eUpdateView);
}

void CSuRe_TopControls::OnQualityModeChanged(bool bOn)
{
    std::cout << "CSuRe_TopControls::OnQualityModeChanged() -> " << bOn << std::endl;
    m_iQualityMode = bOn ? 1 : 0;
    emit SigUpdate(eUpdateView);
}

void CSuRe_TopControls::OnRadarEnabled(bool bOn)
{
    std::cout << "CSuRe_TopControls::OnRadarEnabled() -> " << bOn << std::endl;
    m_bRadar = bOn;
    emit SigUpdate(eUpdateView);
}

void CSuRe_TopControls::OnZoomEnabled(bool bOn)
{
    std::cout << "CSuRe_TopControls::OnZoomEnabled() -> " << bOn << std::endl;
    m_bZoom = bOn;
    emit SigUpdate(bOn ? eUpdateMagnifier | eUpdateHideMagnifier : eUpdateRepaint);
}

void CSuRe_TopControls::OnZoomModeChanged(int iId)
{
    std::cout << "CSuRe_TopControls::OnZoomModeChanged() -> " << iId << std::endl;
    if (iId == 0 || iId == 1) m_iZoomMode = iId;
}

void CSuRe_TopControls::OnZoomStrength(int iIndex)
{
    std::cout << "CSuRe_TopControls::OnZoomStrength() -> " << iIndex << std::endl;
    m_iZoomStrength = std::clamp(m_pZoomStrengthComboBox->itemData(iIndex).toInt(), 2, 10);
    std::cout << "CSuRe_TopControls::OnZoomStrength() -> Strength: " << m_iZoomStrength << std::endl;
    if (m_pCompareWindow->m_pImage && m_pCompareWindow->m_pImage->m_bMagnifierVisible)
        emit SigUpdate(eUpdateMagnifier | eUpdateRepaint);
}

// ---- captions and buttons ---------------------------------------------------------

CSuRe_InfoAera::CSuRe_InfoAera(CSRCompareWindow* pWindow) : QWidget(pWindow), m_pCompareWindow(pWindow)
{
    setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::Maximum);
    auto* pLayout = new QHBoxLayout(this);
    for (QLabel** pp : {&m_pLeftLabel, &m_pRightLabel}) {
        *pp = new QLabel(QStringLiteral("___EMPTY___"), this);
        (*pp)->setFont(QFont(QStringLiteral("Arial"), 20));
        (*pp)->setAlignment(Qt::AlignHCenter | Qt::AlignBottom);
        (*pp)->setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::Maximum);
        pLayout->addWidget(*pp);
    }
}

void CSuRe_InfoAera::OnSetInfo()
{
    const SCompareData& d = m_pCompareWindow->m_Data;
    const QString strOriginal = d.m_strOriginalCaption.isEmpty()
                                    ? tr("Compare Window Original Image FAMILY_BRIVEX")
                                    : d.m_strOriginalCaption;
    const QString strProcessed = d.m_strProcessedCaption.isEmpty()
                                     ? tr("Compare Window Processed Image FAMILY_BRIVEX")
                                     : d.m_strProcessedCaption;
    QString strLeft = QStringLiteral("___EMPTY___"), strRight = strLeft;
    switch (m_pCompareWindow->m_pTopControls->m_iDisplayMode) {
    case 0:
    case 2:
        strLeft = strProcessed;
        strRight = strOriginal;
        break;
    case 1:
    case 3:
        strLeft = strOriginal;
        strRight = strProcessed;
        break;
    default:
        break;
    }
    m_pLeftLabel->setText(strLeft);
    m_pRightLabel->setText(strRight);
}

void CSuRe_InfoAera::showEvent(QShowEvent* pEvent)
{
    QMargins m = layout()->contentsMargins();
    m.setBottom(0);
    layout()->setContentsMargins(m);
    OnSetInfo();
    QWidget::showEvent(pEvent);
}

CSuRe_PageControls::CSuRe_PageControls(CSRCompareWindow* pWindow) : QWidget(pWindow)
{
    setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::Maximum);
    auto* pLayout = new QHBoxLayout(this);
    pLayout->addStretch(1);
    const QSize size(2 * GUI::ScaleToScreen(76), GUI::ScaleToScreen(34));
    m_pDiscardButton = new QPushButton(tr("Compare Window Discard FAMILY_BRIVEX"), this);
    m_pDiscardButton->setToolTip(Tip(tr("tooltip Compare Window Discard FAMILY_BRIVEX")));
    m_pDiscardButton->setFixedSize(size);
    m_pDiscardButton->hide();
    connect(m_pDiscardButton, &QPushButton::clicked, pWindow, &CSRCompareWindow::OnDiscard);
    pLayout->addWidget(m_pDiscardButton);
    m_pAcceptButton = new QPushButton(tr("Compare Window Accept FAMILY_BRIVEX"), this);
    m_pAcceptButton->setToolTip(Tip(tr("tooltip Compare Window Accept FAMILY_BRIVEX")));
    m_pAcceptButton->setFixedSize(size);
    connect(m_pAcceptButton, &QPushButton::clicked, pWindow, &CSRCompareWindow::OnAccept);
    pLayout->addWidget(m_pAcceptButton);
}

void CSuRe_PageControls::showEvent(QShowEvent* pEvent)
{
    GUI::Hooks::ApplyRedButtonStyle(m_pDiscardButton);
    m_pDiscardButton->show();
    GUI::Hooks::ApplyGreenButtonStyle(m_pAcceptButton);
    QWidget::showEvent(pEvent);
}

// ---- the window ---------------------------------------------------------------------

CSRCompareWindow::CSRCompareWindow(QWidget* pParent) : GUI::CDialog(pParent)
{
    setObjectName(QStringLiteral("super_resolution_compare_window"));
    const QRect screen = QGuiApplication::primaryScreen() ? QGuiApplication::primaryScreen()->geometry()
                                                          : QRect(0, 0, 1920, 1080);
    m_FixedSize = QSize(int(float(screen.width()) * 0.85f), int(float(screen.height()) * 0.85f));
    setWindowFlags(Qt::WindowFlags(0x0A001103));
    setWindowModality(Qt::WindowModal);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    setFixedSize(m_FixedSize);

    auto* pLayout = new QVBoxLayout(this);
    m_pTopControls = new CSuRe_TopControls(this);
    m_pInfoArea = new CSuRe_InfoAera(this);
    m_pImage = new CSuRe_Image(this);
    m_pPageControls = new CSuRe_PageControls(this);
    pLayout->addWidget(m_pTopControls);
    pLayout->addWidget(m_pInfoArea);
    pLayout->addWidget(m_pImage, 1);
    pLayout->addWidget(m_pPageControls);
    connect(m_pTopControls, &CSuRe_TopControls::SigUpdate, this, &CSRCompareWindow::OnUpdate);
    connect(m_pTopControls, &CSuRe_TopControls::SigDisplayModeChanged, m_pInfoArea, &CSuRe_InfoAera::OnSetInfo);
}

CSRCompareWindow::~CSRCompareWindow() = default;

void CSRCompareWindow::ResetSettings()
{
    CSuRe_TopControls* t = m_pTopControls;
    t->m_iDisplayMode = 1;
    t->m_iQualityMode = 0;
    t->m_iZoomMode = 0;
    t->m_bRadar = true;
    t->m_bZoom = false;
    t->m_iZoomStrength = 4;
}

void CSRCompareWindow::LoadShortcuts(CShortcutSettings* pSettings)
{
    if (!pSettings) return;
    pSettings->SetGroup(QStringLiteral("SRCompareWindow"));
    m_pTopControls->LoadShortcuts(pSettings);
}

int CSRCompareWindow::Show(const SCompareData& data)
{
    setWindowTitle(data.m_strTitle.isEmpty() ? QStringLiteral("Compare view") : data.m_strTitle);
    m_Data = data;
    m_pTopControls->m_bZoom = false;
    m_pImage->Prepare();
    std::cout << "CSRCompareWindow::Show()-> Original: " << data.m_iOriginalWidth << " / "
              << data.m_iOriginalHeight << "    Zoomed: " << data.m_iProcessedWidth << " / "
              << data.m_iProcessedHeight << std::endl;
    const int r = GUI::CDialog::Show();
    m_pImage->Release();
    return r;
}

void CSRCompareWindow::OnAccept()
{
    std::cout << "CSRCompareWindow::OnAccept()" << std::endl;
    accept();
}

void CSRCompareWindow::OnDiscard()
{
    std::cout << "CSRCompareWindow::OnDiscard()" << std::endl;
    reject();
}

void CSRCompareWindow::OnUpdate(quint32 uFlags)
{
    m_pImage->Update(uFlags);
    m_pTopControls->UpdateControls(uFlags);
}

void CSRCompareWindow::showEvent(QShowEvent* pEvent)
{
    adjustSize();
    if (layout()) layout()->activate();
    m_pImage->Update(eUpdateLayout | eUpdateCenterFromData | eUpdateFrames | eUpdateView | eUpdateRadar);
    m_pTopControls->UpdateControls(0);
    GUI::CDialog::showEvent(pEvent);
}

// ---- the image view ----------------------------------------------------------------------

CSuRe_Image::CSuRe_Image(CSRCompareWindow* pWindow) : GUI::CBaseLabel(pWindow), m_pCompareWindow(pWindow)
{
    setMouseTracking(true);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    Prepare();
}

void CSuRe_Image::Prepare()
{
    m_rcClient = m_rcView = m_rcCanvas = m_rcSource = m_rcVisible = m_rcTarget = QRect();
    m_rcRadarFrame = m_rcRadarImage = m_rcRadarVisible = QRect();
    m_rcMagnifierFrame = m_rcMagnifierBox = m_rcMagnifierImage = QRect();
    m_rcfView = m_rcfMagnifier = QRectF();
    m_ptPress = m_ptOffset = m_ptMouse = QPoint();
    m_ptMagnifierSide = QPoint(1, 1);
    m_ptfCenter = QPointF(0.5, 0.5);
    m_iDragMode = 0;
    m_bMagnifierVisible = false;
    m_bRadarAvailable = false;
    m_iMagnifierSplit = 0;
}

void CSuRe_Image::Release()
{
    m_ViewBackground = m_View = m_Radar = m_Magnifier = m_BoxBackground = QImage();
}

bool CSuRe_Image::SideBySide() const { return m_pCompareWindow->m_pTopControls->m_iDisplayMode >= 2; }

int CSuRe_Image::CanvasImageWidth() const { return m_pCompareWindow->m_Data.m_iProcessedWidth; }

QPoint CSuRe_Image::DrawOrigin() const
{
    return QPoint(std::max(0, (m_rcView.width() - m_rcVisible.width()) / 2) + 6,
                  std::max(0, (m_rcView.height() - m_rcVisible.height()) / 2) + 6);
}

bool CSuRe_Image::Render(QImage& target, const QRectF& rcfWindow, int iSplit) const
{
    const SCompareData& d = m_pCompareWindow->m_Data;
    if (target.isNull()) return false;
    MP_CompareViewParams p{};
    p.pictureA = d.m_pOriginal;
    p.widthA = d.m_iOriginalWidth;
    p.heightA = d.m_iOriginalHeight;
    p.pictureB = d.m_pProcessed;
    p.widthB = d.m_iProcessedWidth;
    p.heightB = d.m_iProcessedHeight;
    p.output = reinterpret_cast<uint32_t*>(target.bits());
    p.outputWidth = target.width();
    p.outputHeight = target.height();
    p.splitColumn = iSplit;
    p.left = float(rcfWindow.left());
    p.top = float(rcfWindow.top());
    p.right = float(rcfWindow.right());
    p.bottom = float(rcfWindow.bottom());
    p.displayMode = m_pCompareWindow->m_pTopControls->m_iDisplayMode;
    p.bilinear = m_pCompareWindow->m_pTopControls->m_iQualityMode == 1 ? 1 : 0;
    return MP_MT_RenderCompareView(&p) == 0;
}

void CSuRe_Image::SetCenter(double dX, double dY)
{
    const SCompareData& d = m_pCompareWindow->m_Data;
    const int cw = d.m_iProcessedWidth, ch = d.m_iProcessedHeight;
    if (cw <= 0 || ch <= 0 || m_rcVisible.isEmpty()) return;
    // In the side-by-side modes each half shows one image's window.
    const int vw = SideBySide() ? std::max(1, m_rcVisible.width() / 2) : m_rcVisible.width();
    const int vh = m_rcVisible.height();
    const QPoint pt = Helper::ClampPoint(QPoint(Helper::RoundToInt(dX * cw), Helper::RoundToInt(dY * ch)),
                                         QPoint(0, 0), QPoint(cw - 1, ch - 1));
    const QPoint topLeft = Helper::ClampPoint(pt - QPoint(vw / 2, vh / 2), QPoint(0, 0),
                                              QPoint(std::max(0, cw - vw), std::max(0, ch - vh)));
    m_ptOffset = -topLeft;
    m_ptfCenter = QPointF(double(topLeft.x() + vw / 2) / cw, double(topLeft.y() + vh / 2) / ch);
}

void CSuRe_Image::Update(quint32 uFlags)
{
    const SCompareData& d = m_pCompareWindow->m_Data;
    const CSuRe_TopControls* t = m_pCompareWindow->m_pTopControls;
    bool bRepaint = uFlags & eUpdateRepaint;
    m_rcClient = rect();
    m_rcView = m_rcClient.adjusted(6, 6, -6, -6);
    m_rcMagnifierBox = QRect(0, 0, Helper::RoundToInt(0.34 * m_rcView.width()),
                             Helper::RoundToInt(0.34 * m_rcView.height()));
    const bool bImages = d.m_pProcessed && d.m_pOriginal && d.m_iProcessedWidth > 0 && d.m_iProcessedHeight > 0;

    if (uFlags & eUpdateFrames) {
        m_ViewBackground = Checkerboard(m_rcView.size(), 60);
        m_BoxBackground = Checkerboard(m_rcMagnifierBox.size(), 45);
        bRepaint = true;
    }
    if ((uFlags & eUpdateLayout) && bImages && !m_rcView.isEmpty()) {
        m_rcCanvas = QRect(0, 0, d.m_iProcessedWidth * (SideBySide() ? 2 : 1), d.m_iProcessedHeight);
        m_rcVisible = QRect(0, 0, std::min(m_rcCanvas.width(), m_rcView.width()),
                            std::min(m_rcCanvas.height(), m_rcView.height()));
        if (uFlags & eUpdateCenterFromData)
            SetCenter(d.m_fViewCenterX, d.m_fViewCenterY);
        else
            SetCenter(m_ptfCenter.x(), m_ptfCenter.y());
    }
    if (uFlags & eUpdateHideMagnifier) {
        m_bMagnifierVisible = false;
        m_rcMagnifierFrame = m_rcMagnifierImage = QRect();
        bRepaint = true;
    }
    if (bImages && !m_rcView.isEmpty()) {
        // The processed picture's aspect fitted into a quarter of the view.
        const double bw = Helper::RoundToInt(0.25 * m_rcView.width());
        const double bh = Helper::RoundToInt(0.25 * m_rcView.height());
        const double scale = std::min(bw / d.m_iProcessedWidth, bh / d.m_iProcessedHeight);
        const QSize radar(Helper::RoundToInt(d.m_iProcessedWidth * scale),
                          Helper::RoundToInt(d.m_iProcessedHeight * scale));
        const int x = (t->m_iDisplayMode == 0 || t->m_iDisplayMode == 2)
                          ? (m_rcView.width() - 1) - radar.width() - 29
                          : 42;
        m_rcRadarImage = QRect(QPoint(x, (m_rcView.height() - 1) - radar.height() - 29), radar);
        m_rcRadarFrame = m_rcRadarImage.adjusted(-6, -6, 6, 6);
        if ((uFlags & eUpdateRadar) && !radar.isEmpty()) {
            std::vector<uint16_t> small(size_t(radar.width()) * radar.height() * 3);
            MP_ResizeRGB48(float(radar.width()), float(radar.height()), float(radar.width()),
                           float(d.m_iProcessedWidth), float(d.m_iProcessedHeight), 0.0f, 0.0f,
                           float(d.m_iProcessedWidth), float(d.m_iProcessedHeight), d.m_pProcessed, small.data());
            m_Radar = QImage(radar, QImage::Format_ARGB32);
            MP_ConvertRGB48ToARGB32(radar.width(), radar.height(), small.data(),
                                    reinterpret_cast<uint32_t*>(m_Radar.bits()));
            bRepaint = true;
        }
    }
    if (bImages && !m_rcCanvas.isEmpty() && !m_rcVisible.isEmpty()) {
        m_rcSource = m_rcCanvas.translated(m_ptOffset);
        m_rcTarget = m_rcVisible;
        const double cw = d.m_iProcessedWidth, ch = d.m_iProcessedHeight;
        const double vw = SideBySide() ? m_rcVisible.width() / 2.0 : m_rcVisible.width();
        m_rcfView = QRectF(-m_ptOffset.x() / cw, -m_ptOffset.y() / ch, vw / cw, m_rcVisible.height() / ch);
        if (uFlags & eUpdateView) {
            if (m_View.size() != m_rcTarget.size()) m_View = QImage(m_rcTarget.size(), QImage::Format_ARGB32);
            QRectF rcfWindow = m_rcfView;
            // The renderer spans both halves with one window.
            if (SideBySide()) rcfWindow.setWidth(m_rcfView.width() * 2.0);
            Render(m_View, rcfWindow, std::clamp(m_rcVisible.width() / 2, 0, m_rcCanvas.width()));
            bRepaint = true;
        }
        m_rcRadarVisible = QRect(
            m_rcRadarImage.left() + Helper::RoundToInt(m_rcfView.left() * m_rcRadarImage.width()),
            m_rcRadarImage.top() + Helper::RoundToInt(m_rcfView.top() * m_rcRadarImage.height()),
            Helper::RoundToInt(m_rcfView.width() * m_rcRadarImage.width()),
            Helper::RoundToInt(m_rcfView.height() * m_rcRadarImage.height()));
        m_bRadarAvailable = std::min(m_rcfView.width(), m_rcfView.height()) < 0.95;
    }
    if (uFlags & eUpdateMagnifier) {
        PlaceMagnifier();
        bRepaint = true;
    }
    if (bRepaint) update();
}

void CSuRe_Image::PlaceMagnifier()
{
    const CSuRe_TopControls* t = m_pCompareWindow->m_pTopControls;
    m_bMagnifierVisible = false;
    if (m_View.isNull() || m_rcMagnifierBox.isEmpty()) return;
    const QRect shown(DrawOrigin(), m_rcVisible.size());
    if (!shown.contains(m_ptMouse)) return;
    if (m_bRadarAvailable && t->m_bRadar && m_rcRadarImage.contains(m_ptMouse)) return;

    const int bw = m_rcMagnifierBox.width(), bh = m_rcMagnifierBox.height();
    const int s = std::clamp(t->m_iZoomStrength, 2, 10);
    const bool bSbs = t->m_iDisplayMode >= 2;
    const int half = bSbs ? m_rcVisible.width() / 2 : m_rcVisible.width();
    // Position in the view picture and, side by side, within its half.
    QPoint p = m_ptMouse - shown.topLeft();
    const bool bRightHalf = bSbs && p.x() >= half;
    if (bRightHalf) p.rx() -= half;
    const int rw = std::max(1, bw / s), rh = std::max(1, bh / s);
    const QPoint tl = Helper::ClampPoint(p - QPoint(rw / 2, rh / 2), QPoint(0, 0),
                                         QPoint(std::max(0, half - rw), std::max(0, m_rcVisible.height() - rh)));
    const double fx = m_rcfView.width() / std::max(1, half), fy = m_rcfView.height() / m_rcVisible.height();
    m_rcfMagnifier = QRectF(m_rcfView.left() + tl.x() * fx, m_rcfView.top() + tl.y() * fy, rw * fx, rh * fy);
    if (bSbs) {
        // One side's picture alone: the split lies at an edge of the box.
        const bool bProcessedLeft = t->m_iDisplayMode == 2;
        const bool bProcessed = bRightHalf ? !bProcessedLeft : bProcessedLeft;
        m_iMagnifierSplit = bProcessed == bProcessedLeft ? bw : 0;
    } else {
        m_iMagnifierSplit = std::clamp((m_rcVisible.width() / 2 - tl.x()) * s, 0, bw);
    }
    if (m_Magnifier.size() != m_rcMagnifierBox.size())
        m_Magnifier = QImage(m_rcMagnifierBox.size(), QImage::Format_ARGB32);
    {
        // The split modes render the magnifier; side by side becomes the
        // split mode with the same image on the left.
        CSuRe_TopControls* pT = m_pCompareWindow->m_pTopControls;
        const int iMode = pT->m_iDisplayMode;
        pT->m_iDisplayMode = iMode & 1;
        Render(m_Magnifier, m_rcfMagnifier, m_iMagnifierSplit);
        pT->m_iDisplayMode = iMode;
    }

    const QSize frame(bw + 12, bh + 12);
    QPoint origin;
    if (t->m_iZoomMode == 0) {
        origin = m_ptMouse - QPoint(frame.width() / 2, frame.height() / 2);
    } else {
        const int gapX = bw + 62, gapY = bh + 62;
        if (m_ptMouse.x() > m_rcClient.right() - gapX) m_ptMagnifierSide.setX(-1);
        if (m_ptMouse.x() < m_rcClient.left() + gapX) m_ptMagnifierSide.setX(1);
        if (m_ptMouse.y() > m_rcClient.bottom() - gapY) m_ptMagnifierSide.setY(-1);
        if (m_ptMouse.y() < m_rcClient.top() + gapY) m_ptMagnifierSide.setY(1);
        origin.setX(m_ptMagnifierSide.x() > 0 ? m_ptMouse.x() + 20 : m_ptMouse.x() - 20 - frame.width());
        origin.setY(m_ptMagnifierSide.y() > 0 ? m_ptMouse.y() + 20 : m_ptMouse.y() - 20 - frame.height());
    }
    m_rcMagnifierFrame = QRect(origin, frame);
    m_rcMagnifierImage = QRect(origin + QPoint(6, 6), m_rcMagnifierBox.size());
    m_bMagnifierVisible = true;
}

void CSuRe_Image::mousePressEvent(QMouseEvent* pEvent)
{
    const QPoint pt = pEvent->position().toPoint();
    m_ptPress = m_ptMouse = pt;
    if (!m_rcView.contains(pt)) return;
    const CSuRe_TopControls* t = m_pCompareWindow->m_pTopControls;
    if (m_bRadarAvailable && t->m_bRadar && m_rcRadarFrame.contains(pt)) {
        if (m_rcRadarImage.contains(pt) && !m_rcRadarImage.isEmpty()) {
            SetCenter(double(pt.x() - m_rcRadarImage.left()) / m_rcRadarImage.width(),
                      double(pt.y() - m_rcRadarImage.top()) / m_rcRadarImage.height());
            Update(eUpdateView);
            m_iDragMode = 2;
        }
        return;
    }
    if (QRect(DrawOrigin(), m_rcVisible.size()).contains(pt)) m_iDragMode = 1;
}

void CSuRe_Image::mouseMoveEvent(QMouseEvent* pEvent)
{
    const QPoint pt = pEvent->position().toPoint();
    const QPoint prev = m_ptMouse;
    m_ptMouse = pt;
    const SCompareData& d = m_pCompareWindow->m_Data;
    if (m_iDragMode == 1 && d.m_iProcessedWidth > 0 && d.m_iProcessedHeight > 0) {
        const QPoint delta = prev - pt;
        SetCenter(m_ptfCenter.x() + double(delta.x()) / d.m_iProcessedWidth,
                  m_ptfCenter.y() + double(delta.y()) / d.m_iProcessedHeight);
        Update(eUpdateView);
    } else if (m_iDragMode == 2 && !m_rcRadarImage.isEmpty()) {
        SetCenter(double(pt.x() - m_rcRadarImage.left()) / m_rcRadarImage.width(),
                  double(pt.y() - m_rcRadarImage.top()) / m_rcRadarImage.height());
        Update(eUpdateView);
    } else if (m_pCompareWindow->m_pTopControls->m_bZoom) {
        Update(eUpdateMagnifier);
    }
}

void CSuRe_Image::mouseReleaseEvent(QMouseEvent* pEvent)
{
    m_ptMouse = pEvent->position().toPoint();
    quint32 u = 0;
    if (m_iDragMode != 0) {
        m_iDragMode = 0;
        u |= eUpdateView;
    }
    if (m_pCompareWindow->m_pTopControls->m_bZoom) u |= eUpdateMagnifier;
    if (u) Update(u);
}

void CSuRe_Image::mouseDoubleClickEvent(QMouseEvent* pEvent)
{
    const QPoint pt = pEvent->position().toPoint();
    const CSuRe_TopControls* t = m_pCompareWindow->m_pTopControls;
    if (!m_rcView.contains(pt)) return;
    if (m_bRadarAvailable && t->m_bRadar && m_rcRadarFrame.contains(pt)) return;
    SetCenter(0.5, 0.5);
    Update(eUpdateView);
}

void CSuRe_Image::leaveEvent(QEvent* pEvent)
{
    std::cout << "CSuRe_Image::leaveEvent()" << std::endl;
    if (m_pCompareWindow->m_pTopControls->m_bZoom && m_bMagnifierVisible) {
        m_bMagnifierVisible = false;
        update();
    }
    GUI::CBaseLabel::leaveEvent(pEvent);
}

void CSuRe_Image::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setCompositionMode(QPainter::CompositionMode_Source);
    const QColor dark = DarkBackground();
    p.fillRect(m_rcClient, dark);
    if (!m_ViewBackground.isNull()) p.drawImage(m_rcView.topLeft(), m_ViewBackground);
    if (!m_rcTarget.isEmpty() && !m_View.isNull()) {
        p.drawImage(DrawOrigin(), m_View);
        DrawSplitLine(p, m_rcClient.center().x(), m_rcClient.top(), m_rcClient.bottom());
        DrawBevel(p, m_rcClient);
    }
    const CSuRe_TopControls* t = m_pCompareWindow->m_pTopControls;
    if (m_bRadarAvailable && t->m_bRadar && !m_Radar.isNull()) {
        p.fillRect(m_rcRadarFrame, dark);
        p.drawImage(m_rcRadarImage.topLeft(), m_Radar);
        p.save();
        QRegion clip(m_rcRadarFrame);
        clip -= QRegion(m_rcRadarVisible);
        p.setClipRegion(clip);
        p.setCompositionMode(QPainter::CompositionMode_Multiply);
        p.fillRect(m_rcRadarFrame, QColor(128, 128, 128));
        p.restore();
        p.setCompositionMode(QPainter::CompositionMode_Source);
        GUI::DrawRect(&p, m_rcRadarVisible, Qt::white);
        DrawBevel(p, m_rcRadarFrame);
    }
    if (t->m_bZoom && m_bMagnifierVisible && m_iDragMode == 0 && !m_Magnifier.isNull()) {
        p.save();
        p.setClipRect(m_rcView);
        p.fillRect(m_rcMagnifierFrame, dark);
        if (!m_BoxBackground.isNull()) p.drawImage(m_rcMagnifierImage.topLeft(), m_BoxBackground);
        p.drawImage(m_rcMagnifierImage.topLeft(), m_Magnifier);
        DrawSplitLine(p, m_rcMagnifierFrame.center().x(), m_rcMagnifierFrame.top(), m_rcMagnifierFrame.bottom());
        DrawBevel(p, m_rcMagnifierFrame);
        p.restore();
    }
}
