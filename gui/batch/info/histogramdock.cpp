#include <QCheckBox>
#include <QCloseEvent>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include "engine/dispatch/mp_startup.h"
#include "gui/widgets/clicklabel.h"
#include "gui/batch/info/infodocks.h"

namespace {

QString FramedTooltip(const QString& strText) { return "<H4><p>" + strText + "</p></H4><p></p>"; }

}  // namespace

HDRHistogramDockWidget::HDRHistogramDockWidget(const QString& strTitle, QWidget* pParent, Qt::WindowFlags flags)
    : HDRDockWidget(strTitle, pParent, flags)
{
    setObjectName(QStringLiteral("m_pHistogramDock"));
    setFeatures(QDockWidget::DockWidgetClosable | QDockWidget::DockWidgetMovable |
                QDockWidget::DockWidgetFloatable);
    m_pContentLayout->setSizeConstraint(QLayout::SetFixedSize);

    struct Switch {
        const char* pszText;
        const char* pszTooltip;
        const char* pszStyle;
        bool bOn;
    };
    static const Switch kSwitches[5] = {
        {"Luminanz", "tooltip Histogramm Luminanz", "QCheckBox { font: 16px; }", true},
        {"R", "tooltip Histogramm Rotanteil", "QCheckBox { color: red; font: 16px; }", true},
        {"G", "tooltip Histogramm Grünanteil", "QCheckBox { color: green; font: 16px; }", true},
        {"B", "tooltip Histogramm Blauanteil", "QCheckBox { color: blue; font: 16px; }", true},
        {"kumulativ", "tooltip Histogramm kumulativ", "QCheckBox { font: 14px; }", false},
    };
    auto* pRow = new QHBoxLayout();
    pRow->setSpacing(0);
    for (int i = 0; i < 5; ++i) {
        const Switch& s = kSwitches[i];
        m_pChannelCheckBoxes[i] = new QCheckBox(tr(s.pszText), m_pContent);
        m_pChannelCheckBoxes[i]->setToolTip(FramedTooltip(tr(s.pszTooltip)));
        m_pChannelCheckBoxes[i]->setStyleSheet(QString::fromUtf8(s.pszStyle));
        m_pChannelCheckBoxes[i]->setChecked(s.bOn);
        connect(m_pChannelCheckBoxes[i], &QCheckBox::toggled, this, &HDRHistogramDockWidget::checkBoxToggled);
        pRow->addWidget(m_pChannelCheckBoxes[i]);
    }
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

void HDRHistogramDockWidget::closeEvent(QCloseEvent* e)
{
    emit closeClicked();
    QDockWidget::closeEvent(e);
}
