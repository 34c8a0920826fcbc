// The variant browser: a grid of tiles with captions; a click picks one.
#include <QEvent>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QImage>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

#include <algorithm>

#include "gui/batch/batchwindows.h"

namespace {
// Grid sizes for landscape tiles: the first entry whose capacity holds the
// tiles.
constexpr int kGrid[][2] = {{1, 1},  {2, 1},  {2, 2},  {3, 2},  {4, 2},  {4, 3},  {5, 3},  {6, 3},  {5, 4},
                            {6, 4},  {6, 5},  {7, 5},  {8, 5},  {9, 5},  {8, 6},  {9, 6},  {10, 6}, {11, 6},
                            {12, 6}, {12, 7}, {14, 7}, {15, 7}, {15, 8}, {16, 8}, {17, 8}, {18, 8}, {18, 9},
                            {19, 9}, {20, 9}, {21, 10}, {22, 10}, {22, 11}, {23, 11}, {25, 12}, {26, 12},
                            {26, 13}, {27, 13}, {27, 14}, {28, 14}, {30, 15}, {32, 16}};
}  // namespace

HDRAlgorithmBrowser::HDRAlgorithmBrowser(QWidget* pParent) : QDialog(pParent)
{
    setObjectName(QStringLiteral("HDRalgorithmbrowser"));
    setWindowTitle(tr("Varianten-Browser"));
    const QScreen* pScreen = QGuiApplication::primaryScreen();
    const QRect screen = pScreen ? pScreen->geometry() : QRect(0, 0, 1920, 1080);
    float f = 0.9f;
    do {
        m_iViewWidth = int(float(screen.width()) * f);
        m_iViewHeight = int(float(screen.width()) * f * 0.5f);
        f -= 0.05f;
    } while (m_iViewHeight >= screen.height() && f > 0.05f);
    auto* pLayout = new QVBoxLayout(this);
    pLayout->setAlignment(Qt::AlignTop | Qt::AlignHCenter);
    m_pViewLabel = new QLabel(this);
    m_pViewLabel->setFixedSize(m_iViewWidth, m_iViewHeight);
    m_pViewLabel->setMouseTracking(true);
    m_pViewLabel->installEventFilter(this);
    pLayout->addWidget(m_pViewLabel);
    auto* pRow = new QHBoxLayout;
    pLayout->addLayout(pRow);
    pRow->addStretch(1);
    auto* pClose = new QPushButton(tr("Browser schließen"), this);
    // The text decides the width: a fixed one clipped it under other fonts.
    pClose->setMinimumWidth(106);
    pClose->setFixedHeight(34);
    connect(pClose, &QPushButton::clicked, this, &QDialog::reject);
    pRow->addWidget(pClose, 0, Qt::AlignRight | Qt::AlignBottom);
}
HDRAlgorithmBrowser::~HDRAlgorithmBrowser() = default;

void HDRAlgorithmBrowser::SetVariantImage(const unsigned char* pPicture, int i, int iWidth, int iHeight)
{
    if (!pPicture || i < 0 || i >= kMaxVariants) return;
    m_pImages[i] = pPicture;
    m_iImageWidth[i] = iWidth;
    m_iImageHeight[i] = iHeight;
}

void HDRAlgorithmBrowser::SetNumberOfVariants(int n) { m_iNumVariants = std::clamp(n, 0, kMaxVariants); }
void HDRAlgorithmBrowser::SetVariantNames(const QStringList& names) { m_Names = names; }

void HDRAlgorithmBrowser::CancelSelection()
{
    m_iSelectedVariant = -2;
    reject();
}

QRect HDRAlgorithmBrowser::TileRect(int i) const
{
    const int c = i % std::max(1, m_iColumns), r = i / std::max(1, m_iColumns);
    const int w = m_iViewWidth / std::max(1, m_iColumns), h = m_iViewHeight / std::max(1, m_iRows);
    return QRect(c * w, r * h, w, h);
}

int HDRAlgorithmBrowser::TileAt(QPoint pos) const
{
    for (int i = 0; i < m_iNumVariants; ++i)
        if (TileRect(i).contains(pos)) return i;
    return -1;
}

void HDRAlgorithmBrowser::Render()
{
    m_iColumns = m_iRows = 1;
    for (const auto& g : kGrid) {
        m_iColumns = g[0];
        m_iRows = g[1];
        if (g[0] * g[1] >= m_iNumVariants) break;
    }
    QImage frame(m_iViewWidth, m_iViewHeight, QImage::Format_RGB32);
    frame.fill(QColor(46, 46, 46));
    QPainter p(&frame);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    const int iCaption = 16;
    for (int i = 0; i < m_iNumVariants; ++i) {
        const QRect tile = TileRect(i).adjusted(3, 3, -3, -3);
        const QRect pic = tile.adjusted(0, 0, 0, -iCaption);
        if (m_pImages[i] && m_iImageWidth[i] > 0 && m_iImageHeight[i] > 0) {
            const QImage img(m_pImages[i], m_iImageWidth[i], m_iImageHeight[i], 3 * m_iImageWidth[i],
                             QImage::Format_RGB888);
            const QSize fit = img.size().scaled(pic.size(), Qt::KeepAspectRatio);
            p.drawImage(QRect(pic.center() - QPoint(fit.width() / 2, fit.height() / 2), fit), img);
        }
        if (i == m_iCurrent) {
            p.setPen(QPen(Qt::white, 1, Qt::DashLine));
            p.drawRect(tile.adjusted(-2, -2, 1, 1));
        }
        p.setPen(QColor(220, 220, 220));
        p.drawText(QRect(tile.left(), tile.bottom() - iCaption, tile.width(), iCaption), Qt::AlignCenter,
                   i < m_Names.size() ? m_Names[i] : QString());
    }
    p.end();
    m_pViewLabel->setPixmap(QPixmap::fromImage(frame));
}

void HDRAlgorithmBrowser::showEvent(QShowEvent* e)
{
    m_iSelectedVariant = -1;
    Render();
    QDialog::showEvent(e);
}

bool HDRAlgorithmBrowser::eventFilter(QObject* pObject, QEvent* e)
{
    if (pObject == m_pViewLabel && e->type() == QEvent::MouseButtonRelease) {
        auto* m = static_cast<QMouseEvent*>(e);
        const int i = m->button() == Qt::LeftButton ? TileAt(m->position().toPoint()) : -1;
        if (i >= 0) {
            m_iSelectedVariant = i;
            accept();
            return true;
        }
    }
    return QDialog::eventFilter(pObject, e);
}
