#include "gui/tools/styleselectwindow.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QImage>
#include <QMouseEvent>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

#include "engine/imaging/mp_colorwheel.h"
#include "engine/dispatch/mp_startup.h"
#include "gui/foundation/gui_widgethooks.h"
#include "gui/foundation/threadsafepixmap.h"

namespace {
QString Tip(const QString& strText) { return QStringLiteral("<H4><p>") + strText + QStringLiteral("</p></H4><p></p>"); }

void ShowImage(QLabel* pLabel, const QImage& image)
{
    if (image.isNull()) return;
    CThreadSafePixmap pixmap(&image);
    pLabel->setPixmap(pixmap.m_Pixmap);
}
}  // namespace

// ---------------------------------------------------------------- colour label

QPointF HDRStyleColorLabel::PickPoint(QPointF pos, QSizeF size)
{
    const double x = size.width() > 0 ? pos.x() / size.width() : 0.0;
    const double y = size.height() > 0 ? pos.y() / size.height() : 0.0;
    return QPointF(std::clamp(x, 0.001, 0.999), std::clamp(y, 0.001, 0.999));
}

void HDRStyleColorLabel::Pick(QPointF pos)
{
    const QPointF p = PickPoint(pos, QSizeF(geometry().size()));
    emit valueSelected(float(p.x()), float(p.y()));
}

void HDRStyleColorLabel::mousePressEvent(QMouseEvent* e)
{
    Pick(e->position());
    QLabel::mousePressEvent(e);
}

void HDRStyleColorLabel::mouseMoveEvent(QMouseEvent* e)
{
    if (e->buttons() != Qt::NoButton) Pick(e->position());
    QLabel::mouseMoveEvent(e);
}

// ---------------------------------------------------------------- window

bool HDRStyleSelectWindow::Large() const { return MP_UI_GetScreenWidth() >= 3840; }

HDRStyleSelectWindow::HDRStyleSelectWindow(QWidget* pParent) : HDRInfoDialog(pParent)
{
    setObjectName(QStringLiteral("styleseelect_window"));
    setWindowTitle(tr("Interface Stil anpassen"));
    const bool bLarge = Large();

    auto* pColumn = new QVBoxLayout;
    pColumn->setAlignment(Qt::AlignTop | Qt::AlignHCenter);
    m_pLayout->addLayout(pColumn);
    auto* pGroup = new QGroupBox(tr("Stil anpassen"), this);
    pGroup->setFixedWidth(bLarge ? 825 : 550);
    auto* pGroupLayout = new QVBoxLayout(pGroup);
    pColumn->addWidget(pGroup);

    auto* pFirst = new QHBoxLayout;
    pGroupLayout->addLayout(pFirst);
    const QString frame = QStringLiteral("QLabel { border-style: solid; border-width: 1px; border-color: black; }");
    m_pColorField = new HDRStyleColorLabel(pGroup);
    m_pColorField->setFixedSize(bLarge ? QSize(525, 225) : QSize(350, 150));
    m_pColorPreview = new HDRStyleColorLabel(pGroup);
    m_pColorPreview->setFixedSize(bLarge ? QSize(225, 225) : QSize(150, 150));
    for (HDRStyleColorLabel* l : {m_pColorField, m_pColorPreview}) {
        l->setScaledContents(true);
        l->setStyleSheet(frame);
    }
    m_pColorField->setToolTip(Tip(tr("Tooltip ColorSelectLabel")));
    m_pColorPreview->setToolTip(Tip(tr("Tooltip ColorLabel")));
    pFirst->addWidget(m_pColorField, 0, Qt::AlignLeft | Qt::AlignVCenter);
    pFirst->addWidget(m_pColorPreview, 0, Qt::AlignRight | Qt::AlignVCenter);
    connect(m_pColorField, &HDRStyleColorLabel::valueSelected, this, &HDRStyleSelectWindow::styleColorSelected);

    auto* pSecond = new QHBoxLayout;
    pGroupLayout->addLayout(pSecond);
    m_pBrightCheckBox = new QCheckBox(tr("helles Design"), pGroup);
    m_pBrightCheckBox->setToolTip(Tip(tr("Tooltip helles Design")));
    m_pBrightCheckBox->setChecked(true);
    connect(m_pBrightCheckBox, &QCheckBox::clicked, this, &HDRStyleSelectWindow::brightCheckBoxClicked);
    m_pRoundCheckBox = new QCheckBox(tr("rundes Design"), pGroup);
    m_pRoundCheckBox->setToolTip(Tip(tr("Tooltip rundes Design")));
    m_pRoundCheckBox->setChecked(true);
    connect(m_pRoundCheckBox, &QCheckBox::clicked, this, &HDRStyleSelectWindow::borderCheckBoxClicked);
    pSecond->addWidget(m_pBrightCheckBox, 0, Qt::AlignLeft | Qt::AlignBottom);
    pSecond->addWidget(m_pRoundCheckBox, 0, Qt::AlignLeft | Qt::AlignBottom);

    auto* pButtons = new QHBoxLayout;
    pColumn->addLayout(pButtons);
    pButtons->addStretch(1);
    const QSize buttonSize = bLarge ? QSize(126, 42) : QSize(86, 34);
    m_pConfirmButton = new QPushButton(tr("Übernehmen"), this);
    m_pConfirmButton->setToolTip(Tip(tr("tooltip Übernehmen")));
    m_pDiscardButton = new QPushButton(tr("Verwerfen"), this);
    m_pDiscardButton->setToolTip(Tip(tr("tooltip Verwerfen")));
    GUI::Hooks::ApplyRedButtonStyle(m_pDiscardButton);
    for (QPushButton* b : {m_pConfirmButton, m_pDiscardButton}) {
        // The width is a minimum: the French texts run longer than the button.
        b->setFixedHeight(buttonSize.height());
        b->setMinimumWidth(buttonSize.width());
        b->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
        pButtons->addWidget(b, 0, Qt::AlignRight | Qt::AlignBottom);
    }
    connect(m_pConfirmButton, &QPushButton::clicked, this, &HDRStyleSelectWindow::confirmClicked);
    connect(m_pDiscardButton, &QPushButton::clicked, this, &HDRStyleSelectWindow::discardClicked);
}

HDRStyleSelectWindow::~HDRStyleSelectWindow() = default;

bool HDRStyleSelectWindow::IsLightColor(int iColor)
{
    return ((iColor >> 16) & 0xFF) + ((iColor >> 8) & 0xFF) + (iColor & 0xFF) >= 384;
}

void HDRStyleSelectWindow::SetStyle(int iColor, bool bRoundFrames)
{
    m_iColor = m_iPendingColor = iColor;
    m_bRoundFrames = m_bPendingRoundFrames = bRoundFrames;
    m_pRoundCheckBox->setChecked(bRoundFrames);
}

void HDRStyleSelectWindow::RenderColorField(float fX, float fY)
{
    const QSize field = m_pColorField->size();
    QImage image(field, QImage::Format_ARGB32);
    if (!image.isNull()) {
        m_iPendingColor = int(MP_RenderStyleColorField(reinterpret_cast<uint32_t*>(image.bits()), field.width(),
                                                       field.height(), int(image.bytesPerLine() / 4), fX, fY,
                                                       m_pBrightCheckBox->isChecked() ? 1 : 0));
        ShowImage(m_pColorField, image);
    }
    QImage preview(m_pColorPreview->size(), QImage::Format_ARGB32);
    if (!preview.isNull()) {
        preview.fill(QColor::fromRgba(0xFF000000u | (uint32_t(m_iPendingColor) & 0xFFFFFFu)));
        ShowImage(m_pColorPreview, preview);
    }
}

void HDRStyleSelectWindow::styleColorSelected(float fX, float fY)
{
    m_fX = fX;
    m_fY = fY;
    RenderColorField(fX, fY);
}

void HDRStyleSelectWindow::brightCheckBoxClicked() { RenderColorField(m_fX, m_fY); }

void HDRStyleSelectWindow::borderCheckBoxClicked() { m_bPendingRoundFrames = m_pRoundCheckBox->isChecked(); }

void HDRStyleSelectWindow::discardClicked() { close(); }

void HDRStyleSelectWindow::confirmClicked()
{
    m_iColor = m_iPendingColor;
    m_bRoundFrames = m_bPendingRoundFrames;
    close();
}

void HDRStyleSelectWindow::done(int r) { HDRInfoDialog::done(r); }

void HDRStyleSelectWindow::showEvent(QShowEvent* e)
{
    m_pBrightCheckBox->setChecked(IsLightColor(m_iColor));
    const int columns = Large() ? 675 : 400;
    MP_FindStyleColorFieldPosition(columns, 100, uint32_t(m_iColor) & 0xFFFFFFu,
                                   m_pBrightCheckBox->isChecked() ? 1 : 0, &m_fX, &m_fY);
    RenderColorField(m_fX, m_fY);
    QDialog::showEvent(e);
}
