#include <QCheckBox>
#include <QCloseEvent>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include "engine/dispatch/mp_startup.h"
#include "gui/foundation/hdrmainwindowbase.h"
#include "gui/widgets/clicklabel.h"
#include "gui/batch/info/infodocks.h"

namespace {

QString FramedTooltip(const QString& strText) { return "<H4><p>" + strText + "</p></H4><p></p>"; }

// The switches in order: name, tooltip, font size, the hue of a colour
// channel's name (none for the others), on at the start.
struct SSwitch
{
    const char* pszText;
    const char* pszTooltip;
    int iFontPx;
    QRgb hue;
    bool bOn;
};
constexpr QRgb kNoHue = 0;
const SSwitch kSwitches[5] = {
    {"Luminanz", "tooltip Histogramm Luminanz", 16, kNoHue, true},
    {"R", "tooltip Histogramm Rotanteil", 16, qRgb(255, 0, 0), true},
    {"G", "tooltip Histogramm Grünanteil", 16, qRgb(0, 128, 0), true},
    {"B", "tooltip Histogramm Blauanteil", 16, qRgb(0, 0, 255), true},
    {"kumulativ", "tooltip Histogramm kumulativ", 14, kNoHue, false},
};

}  // namespace

HDRHistogramDockWidget::HDRHistogramDockWidget(const QString& strTitle, QWidget* pParent, Qt::WindowFlags flags)
    : HDRDockWidget(strTitle, pParent, flags)
{
    setObjectName(QStringLiteral("m_pHistogramDock"));
    setFeatures(QDockWidget::DockWidgetClosable | QDockWidget::DockWidgetMovable |
                QDockWidget::DockWidgetFloatable);
    m_pContentLayout->setSizeConstraint(QLayout::SetFixedSize);

    auto* pRow = new QHBoxLayout();
    pRow->setSpacing(0);
    for (int i = 0; i < 5; ++i) {
        const SSwitch& s = kSwitches[i];
        m_pChannelCheckBoxes[i] = new QCheckBox(tr(s.pszText), m_pContent);
        m_pChannelCheckBoxes[i]->setToolTip(FramedTooltip(tr(s.pszTooltip)));
        m_pChannelCheckBoxes[i]->setChecked(s.bOn);
        connect(m_pChannelCheckBoxes[i], &QCheckBox::toggled, this, &HDRHistogramDockWidget::checkBoxToggled);
        pRow->addWidget(m_pChannelCheckBoxes[i]);
    }
    ColourChannelNames();
    m_pContentLayout->addLayout(pRow);

    m_pHistogramLabel = new _QLabel(m_pContent);
    const int sw = MP_UI_GetScreenWidth();
    const int s = sw < 2560 ? 50 : sw < 3840 ? 100 : 150;
    m_pHistogramLabel->setFixedSize(s + 248, s * 3 / 4 + 150);
    connect(m_pHistogramLabel, &_QLabel::clicked, this, &HDRHistogramDockWidget::labelClicked);
    m_pContentLayout->addWidget(m_pHistogramLabel);

    m_pContent->adjustSize();
    setFixedHeight(m_pContent->height() + 25);
}

HDRHistogramDockWidget::~HDRHistogramDockWidget() = default;

void HDRHistogramDockWidget::GetHelpText(QString& strText) { strText = tr("HDRHistogramDockWidget Infotext"); }

QSize HDRHistogramDockWidget::HistogramSize() const { return m_pHistogramLabel->size(); }

bool HDRHistogramDockWidget::IsChannelShown(int i) const
{
    return i >= 0 && i < 5 && m_pChannelCheckBoxes[i] && m_pChannelCheckBoxes[i]->isChecked();
}

void HDRHistogramDockWidget::SetHistogramPixmap(const QPixmap& pixmap) { m_pHistogramLabel->setPixmap(pixmap); }

void HDRHistogramDockWidget::checkBoxToggled() { emit updateHistogram(); }

void HDRHistogramDockWidget::labelClicked() { emit showHistogram(); }

void HDRHistogramDockWidget::ColourChannelNames()
{
    // Pure red, green and blue hardly read on the dark fills, nor red and
    // green on the light ones: each keeps its hue, lightened or darkened.
    const QColor fill(QLatin1Char('#') + GUI::PrepareStyleSheet(QStringLiteral("STYLE_BACKGROUND"), eSTYLE_BACKGROUND));
    for (int i = 0; i < 5; ++i) {
        const SSwitch& s = kSwitches[i];
        QString sheet = QStringLiteral("QCheckBox { font: %1px; ").arg(s.iFontPx);
        if (s.hue != kNoHue)
            sheet += QStringLiteral("color: %1; ").arg(GUI::ReadableTextOn(QColor(s.hue), {fill}).name());
        m_pChannelCheckBoxes[i]->setStyleSheet(sheet + QLatin1Char('}'));
    }
}

void HDRHistogramDockWidget::changeEvent(QEvent* e)
{
    HDRDockWidget::changeEvent(e);
    if (e->type() == QEvent::StyleChange && m_pChannelCheckBoxes[4]) ColourChannelNames();
}

void HDRHistogramDockWidget::closeEvent(QCloseEvent* e)
{
    emit closeClicked();
    QDockWidget::closeEvent(e);
}
