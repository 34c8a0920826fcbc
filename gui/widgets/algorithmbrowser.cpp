// The variant browser: an animated grid of tiles drawn frame by frame into
// the engine's scratch buffer.
#include "gui/widgets/algorithmbrowser.h"

#include <QCursor>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QImage>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QShortcut>
#include <QTimer>
#include <QVBoxLayout>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>

#include "engine/mp_buffers.h"
#include "engine/mp_log.h"
#include "engine/dispatch/mp_startup.h"
#include "engine/mp_values.h"
#include "gui/foundation/hdrmainwindowbase.h"
#include "gui/foundation/shortcutsettings.h"
#include "gui/foundation/threadsafepixmap.h"

namespace {
using BrowserSlot = void (HDRAlgorithmBrowser::*)();
// The browser's keys in "shortcuts.ini" and what they do.
const struct
{
    const char* m_pKey;
    BrowserSlot m_pSlot;
} kKeys[12] = {{"zoomIn", &HDRAlgorithmBrowser::shortcutZoomIn},   {"zoomOut", &HDRAlgorithmBrowser::shortcutZoomOut},
               {"moveLeft", &HDRAlgorithmBrowser::shortcutMoveLeft}, {"moveRight", &HDRAlgorithmBrowser::shortcutMoveRight},
               {"moveUp", &HDRAlgorithmBrowser::shortcutMoveUp},     {"moveDown", &HDRAlgorithmBrowser::shortcutMoveDown},
               {"toStart", &HDRAlgorithmBrowser::shortcutToStart},   {"toCenter", &HDRAlgorithmBrowser::shortcutToCenter},
               {"select", &HDRAlgorithmBrowser::shortcutSelect},     {"delete", &HDRAlgorithmBrowser::shortcutDelete},
               {"compress", &HDRAlgorithmBrowser::compressClicked},  {"reset", &HDRAlgorithmBrowser::resetClicked}};

// The sequences the program read for the browser: a browser made later (the
// preset browser a dock makes for itself) takes the same keys.
QKeySequence g_aProgramKeys[12];

// Return and keypad Enter are one key to the user: a sequence of one of them
// also answers to the other, with the same modifiers.
QList<QKeySequence> WithEnterTwin(const QKeySequence& sequence)
{
    QList<QKeySequence> keys{sequence};
    if (sequence.count() != 1) return keys;
    const QKeyCombination c = sequence[0];
    if (c.key() == Qt::Key_Return) keys << QKeySequence(QKeyCombination(c.keyboardModifiers(), Qt::Key_Enter));
    if (c.key() == Qt::Key_Enter)
        keys << QKeySequence(QKeyCombination(c.keyboardModifiers() & ~Qt::KeypadModifier, Qt::Key_Return));
    return keys;
}

// Columns x rows; the first entry whose capacity holds the tiles wins.
constexpr int kLandscape[][2] = {
    {1, 1},   {2, 1},   {2, 2},   {3, 2},   {4, 2},   {4, 3},   {5, 3},   {6, 3},   {5, 4},   {6, 4},   {6, 5},
    {7, 5},   {8, 5},   {9, 5},   {8, 6},   {9, 6},   {10, 6},  {11, 6},  {12, 6},  {12, 7},  {14, 7},  {15, 7},
    {15, 8},  {16, 8},  {17, 8},  {18, 8},  {18, 9},  {19, 9},  {20, 9},  {21, 10}, {22, 10}, {22, 11}, {23, 11},
    {25, 12}, {26, 12}, {26, 13}, {27, 13}, {27, 14}, {28, 14}, {30, 15}, {32, 16}};
constexpr int kPortrait[][2] = {
    {1, 1},  {2, 1},  {3, 1},  {4, 1},  {4, 2},  {5, 2},  {6, 2},   {7, 2},   {7, 3},   {8, 3},
    {9, 3},  {10, 3}, {10, 4}, {12, 4}, {14, 4}, {15, 4}, {15, 5},  {16, 5},  {18, 5},  {20, 6},
    {25, 7}, {25, 8}, {30, 9}, {35, 9}, {35, 10}, {40, 10}, {40, 11}, {40, 12}, {42, 13}};

template <size_t N>
QSize Pick(const int (&table)[N][2], int n)
{
    for (const auto& g : table)
        if (g[0] * g[1] >= n) return QSize(g[0], g[1]);
    return QSize(table[N - 1][0], table[N - 1][1]);
}

// A style token resolved to a colour; false when it is not a hex number.
bool StyleColor(const char* pToken, QRgb& rgb)
{
    bool ok = false;
    const uint v = GUI::PrepareStyleSheet(QLatin1String(pToken)).trimmed().toUInt(&ok, 16);
    if (ok) rgb = qRgb(int((v >> 16) & 255), int((v >> 8) & 255), int(v & 255));
    return ok;
}

QString Tooltip(const QString& text) { return "<H4><p>" + text + "</p></H4><p></p>"; }
}  // namespace

// ---------------------------------------------------------------- view input

algorithmviewQScrollArea::algorithmviewQScrollArea(QWidget* pParent) : QScrollArea(pParent) {}

void algorithmviewQScrollArea::mousePressEvent(QMouseEvent* e)
{
    const QPoint pos = e->position().toPoint();
    if (e->button() == Qt::LeftButton) {
        m_PreviousPos = pos;
        m_iPressScrollX = horizontalScrollBar()->value();
        m_iPressScrollY = verticalScrollBar()->value();
        if (!m_bDragging) {
            m_bDragging = true;
            m_PressPos = pos;
        }
        emit mousePressed(pos.x(), pos.y());
    } else if (e->button() == Qt::RightButton) {
        m_bRightButton = true;
    }
    QScrollArea::mousePressEvent(e);
}

void algorithmviewQScrollArea::mouseMoveEvent(QMouseEvent* e)
{
    const QPoint pos = e->position().toPoint();
    m_LatestPos = pos;
    if (m_bDragging) {
        emit cursorDrag(m_PreviousPos.x() - pos.x(), m_PreviousPos.y() - pos.y());
        emit mousePressed(pos.x(), pos.y());
    }
    m_PreviousPos = pos;
    QScrollArea::mouseMoveEvent(e);
}

void algorithmviewQScrollArea::mouseReleaseEvent(QMouseEvent* e)
{
    const QPoint pos = e->position().toPoint();
    if (e->button() == Qt::LeftButton) {
        m_bDragging = false;
        if (std::abs(pos.x() - m_PressPos.x()) < 5 && std::abs(pos.y() - m_PressPos.y()) < 5)
            emit mouseReferenceReleased(pos.x(), pos.y());
    } else if (e->button() == Qt::RightButton) {
        m_bRightButton = false;
    }
    QScrollArea::mouseReleaseEvent(e);
}

void algorithmviewQScrollArea::mouseDoubleClickEvent(QMouseEvent* e)
{
    emit doubleClick();
    QScrollArea::mouseDoubleClickEvent(e);
}

void algorithmviewQScrollArea::wheelEvent(QWheelEvent* e)
{
    if (!(e->buttons() & Qt::LeftButton)) emit wheelZoom(e->angleDelta().y());
    e->accept();
}

void algorithmviewQScrollArea::resizeEvent(QResizeEvent* e) { QScrollArea::resizeEvent(e); }

void algorithmviewQLabel::paintEvent(QPaintEvent*)
{
    const QPixmap pm = pixmap();
    if (pm.isNull()) return;
    QPainter p(this);
    p.setCompositionMode(QPainter::CompositionMode_Source);
    p.drawPixmap(rect(), pm);
}

// ---------------------------------------------------------------- browser

QSize HDRAlgorithmBrowser::ViewSizeForScreen(QSize screen)
{
    float f = 0.9f;
    int w = 0, h = 0;
    do {
        w = int(float(screen.width()) * f);
        h = int(float(screen.width()) * f * 0.5f);
        f -= 0.05f;
    } while (h >= screen.height() && f > 0.05f);
    return QSize(w, h);
}

float HDRAlgorithmBrowser::SyncTimeForMeanFrame(float fMeanMs)
{
    const float t = fMeanMs * 1.5f;
    if (t < 16.0f) return 16.66f;
    if (t < 32.0f) return 33.33f;
    if (t < 49.0f) return 50.0f;
    if (t < 65.0f) return 66.66f;
    return 100.0f;
}

QSize HDRAlgorithmBrowser::GridFor(int n, bool bLandscape) { return bLandscape ? Pick(kLandscape, n) : Pick(kPortrait, n); }

QRgb HDRAlgorithmBrowser::MarkColour(QRgb fill)
{
    // A part of a control: 3:1 to what it lies on.
    constexpr double kMarkContrast = 3.0;
    const QColor ground = QColor::fromRgb(fill);
    const QColor drawn((128 + ground.red()) / 2, (255 + ground.green()) / 2, (128 + ground.blue()) / 2);
    if (HDRMainWindowBase::ContrastRatio(drawn.rgb(), fill) >= kMarkContrast) return drawn.rgb();
    // Half over a light or a saturated fill the green takes the fill's hue
    // and brightness: the green itself moves instead, keeping its hue.
    return GUI::ReadableOn(QColor(128, 255, 128), ground, kMarkContrast).rgb();
}

HDRAlgorithmBrowser::HDRAlgorithmBrowser(QWidget* pParent) : HDRInfoDialog(pParent)
{
    setObjectName(QStringLiteral("HDRalgorithmbrowser"));
    for (float& s : m_fState) s = 0.5f;
    for (float& a : m_fAppear) a = 0.05f;
    const QScreen* pScreen = QGuiApplication::primaryScreen();
    const QSize view = ViewSizeForScreen(pScreen ? pScreen->geometry().size() : QSize(1920, 1080));
    m_iViewWidth = view.width();
    m_iViewHeight = view.height();
    setWindowTitle(tr("Varianten-Browser"));

    auto* pLayout = new QVBoxLayout;
    m_pLayout->insertLayout(0, pLayout);
    pLayout->setAlignment(Qt::AlignTop | Qt::AlignHCenter);

    m_pView = new algorithmviewQScrollArea(this);
    m_pView->setAlignment(Qt::AlignCenter);
    // The program's open hand (its image lives with the image views); Qt's
    // own where that resource is not linked in.
    const QPixmap hand(QStringLiteral(":/cursor/Cursor_OpenHand.png"));
    m_pView->setCursor(hand.isNull() ? QCursor(Qt::OpenHandCursor) : QCursor(hand, 9, 9));
    m_pView->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_pView->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Without a frame the viewport is the view, so mouse positions are the
    // frame's pixel positions.
    m_pView->setFrameShape(QFrame::NoFrame);
    m_pView->setFixedSize(m_iViewWidth, m_iViewHeight);
    m_pView->setMouseTracking(true);
    m_pView->viewport()->setMouseTracking(true);
    connect(m_pView, &algorithmviewQScrollArea::doubleClick, this, &HDRAlgorithmBrowser::doubleClick);
    connect(m_pView, &algorithmviewQScrollArea::wheelZoom, this, &HDRAlgorithmBrowser::wheelZoom);
    connect(m_pView, &algorithmviewQScrollArea::cursorDrag, this, &HDRAlgorithmBrowser::cursorDrag);
    connect(m_pView, &algorithmviewQScrollArea::mousePressed, this, &HDRAlgorithmBrowser::mousePressed);
    connect(m_pView, &algorithmviewQScrollArea::mouseReferenceReleased, this,
            &HDRAlgorithmBrowser::mouseReferenceReleased);
    pLayout->addWidget(m_pView);

    m_pViewLabel = new algorithmviewQLabel(m_pView);
    m_pView->setWidget(m_pViewLabel);
    m_pViewLabel->setScaledContents(true);
    m_pViewLabel->setFixedSize(m_iViewWidth, m_iViewHeight);
    m_pViewLabel->setMouseTracking(true);

    auto* pRow = new QHBoxLayout;
    pLayout->addLayout(pRow);
    auto* pHint = new QLabel(tr("Taste [Entf] zum Entfernen einer Variante"), this);
    pRow->addWidget(pHint, 1, Qt::AlignLeft | Qt::AlignBottom);
    const bool bLarge = MP_UI_GetScreenWidth() >= 3840;
    auto makeButton = [&](const QString& text, const QString& tip, Qt::Alignment align) {
        auto* b = new QPushButton(text, this);
        // The text decides the width where it needs more than the fixed one.
        b->setMinimumWidth(std::max(bLarge ? 156 : 106, b->sizeHint().width()));
        b->setFixedHeight(bLarge ? 42 : 34);
        b->setToolTip(Tooltip(tip));
        pRow->addWidget(b, 0, align);
        return b;
    };
    m_pCompressButton = makeButton(tr("Komprimieren"), tr("tooltip VariantenBrowser komprimieren"),
                                   Qt::AlignRight | Qt::AlignBottom);
    m_pResetButton = makeButton(tr("Zurücksetzen"), tr("tooltip VariantenBrowser zurücksetzen"),
                                Qt::AlignLeft | Qt::AlignBottom);
    m_pCloseButton = makeButton(tr("Browser schließen"), tr("tooltip VariantenBrowser schließen"),
                                Qt::AlignRight | Qt::AlignBottom);
    connect(m_pCompressButton, &QPushButton::clicked, this, &HDRAlgorithmBrowser::compressClicked);
    connect(m_pResetButton, &QPushButton::clicked, this, &HDRAlgorithmBrowser::resetClicked);
    connect(m_pCloseButton, &QPushButton::clicked, this, &HDRAlgorithmBrowser::exitClicked);
    ApplyShortcuts();
    // Its makers fill the browser while the program's input lock holds, and
    // the lock swallows the polish of a widget with the other events. A
    // render of the window meanwhile (the icon fitting does one) asks the
    // browser for its size and so for its polish, which then never comes:
    // the browser would keep the system's fill under the program's style.
    // Polished now, it is polished once and for all.
    ensurePolished();
}

HDRAlgorithmBrowser::~HDRAlgorithmBrowser() = default;

void HDRAlgorithmBrowser::SetVariantImage(const unsigned char* pPicture, int i, int iWidth, int iHeight)
{
    // The fit divides by the sides, so a picture without area is no picture.
    if (!pPicture || i < 0 || i >= kMaxVariants || iWidth < 1 || iHeight < 1) return;
    m_pImages[i] = pPicture;
    m_iImageWidth[i] = iWidth;
    m_iImageHeight[i] = iHeight;
    m_fAppear[i] = 0.05f;
}

void HDRAlgorithmBrowser::SetNumberOfVariants(int n)
{
    m_iNumVariants = std::clamp(n, 0, kMaxVariants);
    for (int i = 0; i < kMaxVariants; ++i) m_fState[i] = i < m_iNumVariants ? 100.0f : 0.5f;
}

void HDRAlgorithmBrowser::SetVariantNames(const QStringList& names) { m_Names = names; }

void HDRAlgorithmBrowser::CreateShortcuts(CShortcutSettings* pSettings)
{
    if (!pSettings) return;
    pSettings->SetGroup(QStringLiteral("HDRAlgorithmBrowser"));
    // Read (and so listed in the shortcut overview) as every window's keys are.
    for (int k = 0; k < 12; ++k) g_aProgramKeys[k] = pSettings->GetKeySequence(QLatin1String(kKeys[k].m_pKey), 0);
    ApplyShortcuts();
}

void HDRAlgorithmBrowser::ApplyShortcuts()
{
    for (int k = 0; k < 12; ++k) {
        delete m_pShortcuts[k];
        m_pShortcuts[k] = nullptr;
        if (g_aProgramKeys[k].isEmpty()) continue;
        m_pShortcuts[k] = new QShortcut(this);
        m_pShortcuts[k]->setKeys(WithEnterTwin(g_aProgramKeys[k]));
        m_pShortcuts[k]->setContext(Qt::WindowShortcut);
        connect(m_pShortcuts[k], &QShortcut::activated, this, kKeys[k].m_pSlot);
    }
}

void HDRAlgorithmBrowser::CancelSelection()
{
    m_iSelectedVariant = -2;
    reject();
}

int HDRAlgorithmBrowser::CountShownVariants() const
{
    int n = 0;
    for (int i = 0; i < m_iNumVariants; ++i)
        if (m_fState[i] > 0.5f) ++n;
    return n;
}

QRect HDRAlgorithmBrowser::TileRect(int i) const { return i >= 0 && i < kMaxVariants ? m_TileRects[i] : QRect(); }

int HDRAlgorithmBrowser::TileAt(QPoint pos) const
{
    int hit = -1;
    for (int i = 0; i < m_iNumVariants; ++i)
        if (m_TileRects[i].contains(pos)) hit = i;
    return hit;
}

void HDRAlgorithmBrowser::showEvent(QShowEvent* e)
{
    m_iHovered = -1;
    m_iSelectedVariant = -1;
    m_pView->m_bRightButton = false;
    m_fMaxZoom = 2.2f;
    m_fZoom = m_fShownZoom = 1.0f;
    m_fOffsetX = m_fOffsetY = m_fShownOffsetX = m_fShownOffsetY = 0.5f;
    calcView();
    const double start = MP_TimerStart();
    for (int k = 0; k < 5; ++k) calcView();
    const float fMeasured = float(MP_TimerElapsedMs(start) / 5.0 * 1.5);
    m_fSyncTime = SyncTimeForMeanFrame(fMeasured / 1.5f);
    if (MP_UI_GetLogOutput()) MP_Log("Synctime %f to %f\r\n", double(fMeasured), double(m_fSyncTime));
    delete m_pFrameTimer;
    m_pFrameTimer = new QTimer(this);
    connect(m_pFrameTimer, &QTimer::timeout, this, &HDRAlgorithmBrowser::calcView);
    m_pFrameTimer->start(int(m_fSyncTime));
    QDialog::showEvent(e);
}

void HDRAlgorithmBrowser::done(int r)
{
    delete m_pFrameTimer;
    m_pFrameTimer = nullptr;
    QDialog::done(r);
}

void HDRAlgorithmBrowser::calcView()
{
    const int w = m_iViewWidth, h = m_iViewHeight;
    const float T = m_fSyncTime;
    m_fShownZoom += (m_fZoom - m_fShownZoom) * T * 0.005f;
    m_fShownOffsetX += (m_fOffsetX - m_fShownOffsetX) * T * 0.008f;
    m_fShownOffsetY += (m_fOffsetY - m_fShownOffsetY) * T * 0.008f;
    if (w < 1 || h < 1) return;

    auto* pBuffer = static_cast<uchar*>(MP_GetScratchBuffer(int64_t(w) * h * 4));
    if (!pBuffer) return;
    QImage frame(pBuffer, w, h, w * 4, QImage::Format_RGB32);
    QRgb background = qRgb(46, 46, 46), border = qRgb(46, 46, 46);
    QRgb styleBackground = background;
    const bool bBackground = StyleColor("STYLE_BACKGROUND+1", styleBackground);
    const bool bBorder = StyleColor("STYLE_BORDERCOLOR", border);
    if (bBorder && bBackground) background = styleBackground;
    frame.fill(background);

    bool bLandscape = true;
    for (int i = 0; i < m_iNumVariants; ++i)
        if (m_pImages[i]) {
            bLandscape = m_iImageWidth[i] >= m_iImageHeight[i];
            break;
        }
    const int n = CountShownVariants();
    const QSize grid = GridFor(n, bLandscape);
    m_iColumns = grid.width();
    m_iRows = grid.height();
    m_fMarginX = 0.5f / float(std::max(1, m_iColumns));
    m_fMarginY = 0.5f / float(std::max(1, m_iRows));

    const int iCellW = w / m_iColumns, iCellH = h / m_iRows;
    const int iShadow = MP_UI_GetScreenWidth() >= 3840 ? 3 : 2;
    const int iPrevHovered = m_iHovered;
    const bool bCompare = m_pView->m_bRightButton;
    int iHovered = -1;
    // Size of the tile drawn last, which a placeholder takes; the cell before any.
    int iLastW = iCellW, iLastH = iCellH;
    QPainter p(&frame);
    int v = 0;
    for (int i = 0; i < m_iNumVariants; ++i) {
        m_TileRects[i] = QRect();
        float& state = m_fState[i];
        if (state <= 0.5f) continue;
        if (state >= 25.0f && state < 100.0f) state -= (state - 25.0f) * 0.1f;
        if (state < 25.0f) state -= state * 0.1f;
        const int col = v % m_iColumns, row = v / m_iColumns;
        ++v;
        const float ux = (float(col) + 0.5f) / float(m_iColumns);
        const float uy = (float(row) + 0.5f) / float(m_iRows);
        const float cx = ((ux + m_fShownOffsetX - 1.0f) * m_fShownZoom + 0.5f) * float(w);
        const float cy = ((uy + m_fShownOffsetY - 1.0f) * m_fShownZoom + 0.5f) * float(h);
        const float opacity = state / 100.0f;

        if (!m_pImages[i]) {
            const int left = int(cx - float(iLastW) / 2), top = int(cy - float(iLastH) / 2);
            p.setCompositionMode(QPainter::CompositionMode_SourceOver);
            p.setOpacity(0.1);
            p.fillRect(left, top, iLastW, iLastH, Qt::black);
            p.setOpacity(1.0);
            p.setPen(QColor(border));
            p.setBrush(Qt::NoBrush);
            p.drawRect(left, top, iLastW, iLastH);
            continue;
        }
        const int iw = m_iImageWidth[i], ih = m_iImageHeight[i];
        const float s = std::min(float(iCellW) / float(iw), float(iCellH) / float(ih));
        m_fMaxZoom = 1.0f / (0.95f * s);
        float scale = std::clamp(0.95f * s * m_fShownZoom, 0.0f, 1.0f);
        const float np = float(m_iNumVariants);
        m_fAppear[i] = std::clamp(m_fAppear[i] + std::pow((np - float(i)) / np, 0.2f) * T * 0.002f, 0.05f, 1.0f);
        scale *= m_fAppear[i];
        const int tw = int(float(iw) * scale), th = int(float(ih) * scale);
        const int left = int(cx - float(tw) / 2), top = int(cy - float(th) / 2);
        iLastW = tw;
        iLastH = th;
        const QPoint mouse = m_pView->m_LatestPos;
        const bool bHovered = mouse.x() >= left && mouse.x() < int(cx + float(tw) / 2) && mouse.y() >= top &&
                              mouse.y() < int(cy + float(th) / 2);
        if (bHovered) iHovered = i;
        if (left + tw < 0 || left > w || top + th < 0 || top > h) continue;
        m_TileRects[i] = QRect(left, top, tw, th);

        const bool bCompared = bCompare && i == iPrevHovered && m_iCurrent >= 0 && m_iCurrent != i &&
                               m_iCurrent < kMaxVariants;
        p.setCompositionMode(QPainter::CompositionMode_Source);
        p.setOpacity(opacity);
        const QRect target(left, top, tw, th);
        p.drawImage(target, QImage(m_pImages[i], iw, ih, 3 * iw, QImage::Format_RGB888));
        if (bCompared && m_pImages[m_iCurrent]) {
            const int cw = m_iImageWidth[m_iCurrent], ch = m_iImageHeight[m_iCurrent];
            p.drawImage(target, QImage(m_pImages[m_iCurrent], cw, ch, 3 * cw, QImage::Format_RGB888));
        }
        p.setOpacity(1.0);
        if (m_iCurrent == i) {
            p.setPen(QPen(QColor::fromRgb(MarkColour(background)), 2, Qt::DashLine));
            p.setBrush(Qt::NoBrush);
            p.drawRect(QRect(QPoint(left - 4, top - 4), QPoint(left + tw + 3, top + th + 3)));
        }
        float c = std::min(12.0f, float(tw) / 70.0f);
        int grey = 255;
        if (bHovered) {
            p.setOpacity(0.75);
            p.setPen(QPen(Qt::white, 2));
            p.setBrush(Qt::NoBrush);
            p.drawRect(target);
            c = std::min(14.0f, float(tw) / 70.0f);
            grey = 176;
        }
        p.setOpacity(1.0);

        const int iCaption = bCompared ? m_iCurrent : i;
        const QString caption = iCaption < m_Names.size() ? m_Names[iCaption] : QString();
        if (!caption.isEmpty()) {
            p.setCompositionMode(QPainter::CompositionMode_SourceOver);
            p.setRenderHint(QPainter::TextAntialiasing, false);
            QFont font(QStringLiteral("Arial"));
            font.setPointSize(std::max(1, int(float(w) / 240.0f + c)));
            p.setFont(font);
            p.setOpacity(opacity);
            const int bx = int(cx) - int(0.4f * float(w));
            const int by = int(cy - 0.45f * float(th)) - int(0.05f * float(h));
            const QRect band(bx, by, int(0.8f * float(w)), int(0.1f * float(h)));
            p.setPen(QColor(16, 16, 16));
            p.drawText(band.translated(iShadow, iShadow), Qt::AlignCenter, caption);
            p.setPen(bCompared ? QColor(128, 255, 128) : QColor(grey, grey, grey));
            p.drawText(band, Qt::AlignCenter, caption);
            p.setOpacity(1.0);
        }
    }
    p.end();
    m_iHovered = iHovered;
    CThreadSafePixmap pixmap(&frame);
    if (!pixmap.m_Pixmap.isNull()) m_pViewLabel->setPixmap(pixmap.m_Pixmap);

    bool bMarked = false;
    for (int i = 0; i < m_iNumVariants; ++i)
        if (m_fState[i] >= 25.0f && m_fState[i] < 100.0f) bMarked = true;
    m_pCompressButton->setEnabled(bMarked);
}

void HDRAlgorithmBrowser::compressClicked()
{
    if (!m_pCompressButton->isEnabled() || m_iNumVariants < 1) return;
    bool bCurrentLeft = false;
    for (int i = 0; i < m_iNumVariants; ++i)
        if (m_fState[i] >= 25.0f && m_fState[i] < 100.0f) {
            m_fState[i] = 24.999f;
            if (i == m_iCurrent) bCurrentLeft = true;
        }
    if (bCurrentLeft)
        for (int i = 0; i < m_iNumVariants; ++i)
            if (m_fState[i] >= 100.0f) {
                m_iCurrent = i;
                break;
            }
}

void HDRAlgorithmBrowser::resetClicked()
{
    for (int i = 0; i < m_iNumVariants; ++i) m_fState[i] = 100.0f;
    m_fZoom = 1.0f;
    m_fOffsetX = m_fOffsetY = 0.5f;
}

void HDRAlgorithmBrowser::exitClicked() { close(); }

void HDRAlgorithmBrowser::doubleClick()
{
    m_iSelectedVariant = m_iHovered;
    if (m_iSelectedVariant >= 0) accept();
}

void HDRAlgorithmBrowser::shortcutSelect()
{
    // The key chooses as a double click on the tile under the mouse; with the
    // mouse off the tiles it chooses the current (framed) tile, which the
    // keyboard alone can reach.
    if (m_iHovered < 0 && m_iCurrent >= 0 && m_iCurrent < m_iNumVariants && m_fState[m_iCurrent] > 0.5f) {
        m_iSelectedVariant = m_iCurrent;
        accept();
        return;
    }
    doubleClick();
}

void HDRAlgorithmBrowser::wheelZoom(qint32 iDelta)
{
    m_fZoom = std::clamp(m_fZoom + float(iDelta) * m_fSyncTime * 0.0001f, 1.0f, std::max(1.0f, m_fMaxZoom));
}

void HDRAlgorithmBrowser::cursorDrag(qint32 iDx, qint32 iDy)
{
    if (m_iViewWidth < 1 || m_iViewHeight < 1) return;
    m_fOffsetX = std::clamp(m_fOffsetX - (float(iDx) / float(m_iViewWidth)) / m_fShownZoom, m_fMarginX, 1.0f - m_fMarginX);
    m_fOffsetY = std::clamp(m_fOffsetY - (float(iDy) / float(m_iViewHeight)) / m_fShownZoom, m_fMarginY, 1.0f - m_fMarginY);
}

void HDRAlgorithmBrowser::mousePressed(qint32, qint32) {}

void HDRAlgorithmBrowser::mouseReferenceReleased(qint32, qint32)
{
    if (m_iHovered >= 0) m_iCurrent = m_iHovered;
}

void HDRAlgorithmBrowser::shortcutZoomIn()
{
    const float k = m_iNumVariants <= 150 ? 0.5f : 0.25f;
    m_fZoom = std::clamp(m_fZoom + (m_fMaxZoom - 1.0f) * k, 1.0f, std::max(1.0f, m_fMaxZoom));
}

void HDRAlgorithmBrowser::shortcutZoomOut()
{
    const float k = m_iNumVariants <= 150 ? 0.5f : 0.25f;
    m_fZoom = std::clamp(m_fZoom - (m_fMaxZoom - 1.0f) * k, 1.0f, std::max(1.0f, m_fMaxZoom));
}

void HDRAlgorithmBrowser::shortcutMoveLeft()
{
    m_fOffsetX = std::clamp(m_fOffsetX + 1.0f / float(std::max(1, m_iColumns)), m_fMarginX, 1.0f - m_fMarginX);
}
void HDRAlgorithmBrowser::shortcutMoveRight()
{
    m_fOffsetX = std::clamp(m_fOffsetX - 1.0f / float(std::max(1, m_iColumns)), m_fMarginX, 1.0f - m_fMarginX);
}
void HDRAlgorithmBrowser::shortcutMoveUp()
{
    m_fOffsetY = std::clamp(m_fOffsetY + 1.0f / float(std::max(1, m_iRows)), m_fMarginY, 1.0f - m_fMarginY);
}
void HDRAlgorithmBrowser::shortcutMoveDown()
{
    m_fOffsetY = std::clamp(m_fOffsetY - 1.0f / float(std::max(1, m_iRows)), m_fMarginY, 1.0f - m_fMarginY);
}

void HDRAlgorithmBrowser::shortcutToStart()
{
    m_fZoom = 1.0f;
    m_fOffsetX = m_fOffsetY = 0.5f;
}

void HDRAlgorithmBrowser::shortcutToCenter() { m_fOffsetX = m_fOffsetY = 0.5f; }

void HDRAlgorithmBrowser::shortcutDelete()
{
    const int h = m_iHovered;
    if (h < 0 || h >= m_iNumVariants) return;
    int a = 0;
    for (int i = 0; i < m_iNumVariants; ++i)
        if (m_fState[i] >= 100.0f) ++a;
    if (a > 1)
        m_fState[h] = m_fState[h] == 100.0f ? 99.999f : 100.0f;
    else if (m_fState[h] < 100.0f)
        m_fState[h] = 100.0f;
}
