#include "gui/selectivepainting/sepawheel.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

#include <cmath>
#include <iostream>

#include "gui/foundation/helper.h"
#include "gui/foundation/helper_exceptions.h"
#include "gui/foundation/icontheme.h"

// ------------------------------------------------------ CSePa_ColorWheelLabel

CSePa_ColorWheelLabel::CSePa_ColorWheelLabel(CSePa_ColorWheel* pWheel, QWidget* pParent)
    : GUI::iCBaseLabel(pParent), m_pWheel(pWheel)
{
    setMinimumSize(64, 64);
}

void CSePa_ColorWheelLabel::CreateImage()
{
    std::cout << "CSePa_ColorWheelLabel::CreateImage()" << std::endl;
    const int s = std::min(width(), height());
    if (s < 1) throw Helper::CExceptionInvalidParameter();
    const QColor red(255, 0, 0), green(0, 255, 0), blue(0, 0, 255), white(255, 255, 255);
    for (int i = 0; i < 2; ++i) {
        const uint32_t count = uint32_t(s) * uint32_t(s);
        if (!m_aBuffers[i].tCreate(count, Helper::eCP_ON_CREATE) && !m_aImages[i].isNull()) continue;
        unsigned int* data = m_aBuffers[i].GetData();
        std::fill(data, data + count, 0u);
        m_aImages[i] = QImage(reinterpret_cast<uchar*>(data), s, s, s * 4, QImage::Format_ARGB32);
        m_iRadius = s / 2 - 16;
        m_Center = QPoint(width() / 2, height() / 2);
        const QPointF centre(m_Center);
        for (int y = 0; y < s; ++y) {
            for (int x = 0; x < s; ++x) {
                const QPointF pt(x, y);
                const float d = Helper::Distance(pt, centre);
                float t = m_iRadius > 0 ? 1.0f - d / float(m_iRadius) : -1.0f;
                if (t < 0.0f) continue;
                if (i == 1) t = float(std::round(std::trunc(t * 5.5f))) / 5.0f;
                float a = Helper::NormalizeAngle(Helper::AngleBetweenPoints(centre, pt) - 90.0f);
                if (i == 1) a = float(std::round(std::trunc(a) / 12.0f) * 12.0f);
                const float h = a / 120.0f;
                QColor hue;
                if (h < 1.0f)
                    hue = Helper::InterpolateColor(red, blue, h);
                else if (h < 2.0f)
                    hue = Helper::InterpolateColor(blue, green, h - 1.0f);
                else
                    hue = Helper::InterpolateColor(green, red, h - 2.0f);
                hue = Helper::SaturateColor(hue);
                // Written straight into the picture (a Source-mode point each).
                data[size_t(y) * size_t(s) + size_t(x)] = Helper::InterpolateColor(hue, white, t).rgba();
            }
        }
    }
    SetCurrentColorPos();
}

void CSePa_ColorWheelLabel::UpdateImage()
{
    try {
        CreateImage();
    } catch (const std::exception& e) {
        std::cout << "CSePa_ColorWheelLabel::UpdateImage() -> " << e.what() << std::endl;
    }
}

void CSePa_ColorWheelLabel::SetCurrentColorPos()
{
    m_CurrentPos = QPoint(0, 0);
    if (!m_pWheel) return;
    QColor c = m_pWheel->GetColor();
    if (c.red() < 1 && c.green() < 1 && c.blue() < 1) return;
    const int g = m_pWheel->GetGrating();
    if (g != 0 && g != 1) return;
    const QImage& img = m_aImages[g];
    if (img.isNull()) return;
    if (g == 1) c = Helper::SaturateColor(c);
    uint best = UINT_MAX;
    qint64 sumX = 0, sumY = 0, n = 0;
    for (int y = 0; y < img.height(); ++y) {
        const QRgb* row = reinterpret_cast<const QRgb*>(img.constScanLine(y));
        for (int x = 0; x < img.width(); ++x) {
            if (qAlpha(row[x]) == 0) continue;
            const uint d = Helper::ColorDistance(QColor::fromRgb(row[x]), c);
            if (d < best) {
                best = d;
                sumX = sumY = n = 0;
            }
            if (d == best) {
                sumX += x;
                sumY += y;
                ++n;
            }
        }
    }
    if (n < 1) return;
    m_CurrentPos = QPoint(Helper::RoundToInt(double(sumX) / double(n)), Helper::RoundToInt(double(sumY) / double(n)));
    std::cout << "CSePa_ColorWheelLabel::SetCurrentColorPos() -> Found color with distance of: " << best << std::endl;
}

void CSePa_ColorWheelLabel::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    const int g = m_pWheel ? m_pWheel->GetGrating() : 0;
    if (g < 0 || g > 1 || m_aImages[g].isNull()) return;
    p.drawImage(0, 0, m_aImages[g]);
    if (m_CurrentPos != QPoint(0, 0)) {
        p.setRenderHint(QPainter::Antialiasing);
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(QColor(0x2E, 0x2E, 0x2E), 3));
        p.drawEllipse(QPointF(m_CurrentPos), 6.0, 6.0);
        p.setPen(QPen(Qt::white, 1));
        p.drawEllipse(QPointF(m_CurrentPos), 6.0, 6.0);
    }
}

void CSePa_ColorWheelLabel::resizeEvent(QResizeEvent* pEvent)
{
    GUI::iCBaseLabel::resizeEvent(pEvent);
    UpdateImage();
}

void CSePa_ColorWheelLabel::mousePressEvent(QMouseEvent* pEvent)
{
    if (pEvent->button() != Qt::LeftButton || !m_pWheel) return;
    const int g = m_pWheel->GetGrating();
    if (g < 0 || g > 1) return;
    const QImage& img = m_aImages[g];
    const QPoint pos = pEvent->position().toPoint();
    if (!img.valid(pos)) return;
    const QRgb px = img.pixel(pos);
    if (qAlpha(px) == 0) return;
    emit SigColorSelect(QColor(qRed(px), qGreen(px), qBlue(px)));
}

// ------------------------------------------------------------ CSePa_ColorWheel

CSePa_ColorWheel::CSePa_ColorWheel(QWidget* pParent) : QWidget(pParent)
{
    auto* layout = new QVBoxLayout(this);
    m_pArea = new QWidget(this);
    m_pArea->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    m_pLabel = new CSePa_ColorWheelLabel(this, m_pArea);
    layout->addWidget(m_pArea, 1);
    auto* row = new QHBoxLayout();
    m_pGrating = new QCheckBox(tr("Raster"), this);
    row->addWidget(m_pGrating);
    row->addStretch(1);
    auto* close = new QPushButton(tr("Schließen"), this);
    row->addWidget(close);
    layout->addLayout(row);
    connect(m_pGrating, &QCheckBox::toggled, this, &CSePa_ColorWheel::OnGrating);
    connect(close, &QPushButton::clicked, this, &CSePa_ColorWheel::OnClose);
    connect(m_pLabel, &CSePa_ColorWheelLabel::SigColorSelect, this, &CSePa_ColorWheel::OnColorSelect);
}

void CSePa_ColorWheel::resizeEvent(QResizeEvent* pEvent)
{
    QWidget::resizeEvent(pEvent);
    // The label stays square in the middle of its area.
    const int s = std::max(1, std::min(m_pArea->width(), m_pArea->height()));
    m_pLabel->setGeometry((m_pArea->width() - s) / 2, (m_pArea->height() - s) / 2, s, s);
}

void CSePa_ColorWheel::SetColor(const QColor& c)
{
    m_Color = c;
    m_pLabel->SetCurrentColorPos();
    m_pLabel->update();
}

void CSePa_ColorWheel::OnClose() { emit SigClose(); }

void CSePa_ColorWheel::OnGrating()
{
    const int g = m_pGrating->isChecked() ? 1 : 0;
    if (g == m_iGrating) return;
    m_iGrating = g;
    m_pLabel->UpdateImage();
    m_pLabel->SetCurrentColorPos();
    m_pLabel->update();
}

void CSePa_ColorWheel::OnColorSelect(QColor color)
{
    emit SigColorSelect(m_iIndex, color);
    emit SigClose();
}

// ------------------------------------------------------------- CGradientDialog

CGradientDialog::CGradientDialog(QWidget* pParent) : GUI::CDialog(pParent)
{
    setWindowTitle(tr("Verlauf hinzufügen"));
    auto* layout = new QVBoxLayout(this);
    auto* grid = new QGridLayout();
    grid->setSpacing(4);
    for (int n = 1; n <= kCount; ++n) {
        auto* b = new QPushButton(this);
        b->setObjectName(QStringLiteral("gradient_%1").arg(n));
        b->setIcon(GUI::ThemeIcon(QStringLiteral("Gradient%1").arg(n, 2, 10, QLatin1Char('0'))));
        b->setIconSize(QSize(64, 64));
        b->setFixedSize(72, 72);
        b->setToolTip(QString::number(n));
        grid->addWidget(b, (n - 1) / 8, (n - 1) % 8);
        connect(b, &QPushButton::clicked, this, [this, n] { OnItem(n); });
    }
    layout->addLayout(grid);
    auto* row = new QHBoxLayout();
    row->addStretch(1);
    auto* close = new QPushButton(tr("Abbrechen"), this);
    row->addWidget(close);
    layout->addLayout(row);
    connect(close, &QPushButton::clicked, this, &CGradientDialog::OnClose);
}

QPushButton* CGradientDialog::GetItemButton(int n) const
{
    return findChild<QPushButton*>(QStringLiteral("gradient_%1").arg(n));
}

void CGradientDialog::OnItem(int n)
{
    std::cout << "CGradientDialog::OnItem(): " << n << std::endl;
    m_iGradient = n;
    accept();
}

void CGradientDialog::OnClose()
{
    std::cout << "CGradientDialog::OnClose(): " << std::endl;
    reject();
}
