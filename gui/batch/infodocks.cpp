#include "gui/batch/infodocks.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>
#include <QDir>
#include <QTextBrowser>

#include "document/exposureseries.h"

HDRExposureDockWidget::HDRExposureDockWidget(const QString& strTitle, QWidget* pParent, Qt::WindowFlags flags)
    : HDRDockWidget(strTitle, pParent, flags)
{
    setObjectName(QStringLiteral("m_pExposureSeriesDock"));
}
HDRExposureDockWidget::~HDRExposureDockWidget() = default;
void HDRExposureDockWidget::GetHelpText(QString& strText) { strText = tr("Belichtungsreihe"); }
void HDRExposureDockWidget::UpdateFromSeries(CExposureSeries* pSeries, bool)
{
    m_iExposureCount = pSeries ? int(pSeries->m_vecExposures.size()) : 0;
}

HDRExifDockwidget::HDRExifDockwidget(const QString& strTitle, QWidget* pParent, Qt::WindowFlags flags)
    : QDockWidget(strTitle, pParent, flags)
{
    setObjectName(QStringLiteral("m_pExifDock"));
}
HDRExifDockwidget::~HDRExifDockwidget() = default;
void HDRExifDockwidget::closeEvent(QCloseEvent* e)
{
    QDockWidget::closeEvent(e);
    emit closeClicked();
}

HDRHistogramDockWidget::HDRHistogramDockWidget(const QString& strTitle, QWidget* pParent, Qt::WindowFlags flags)
    : QDockWidget(strTitle, pParent, flags)
{
    setObjectName(QStringLiteral("m_pHistogramDock"));
    auto* pContent = new QWidget(this);
    auto* pLayout = new QVBoxLayout(pContent);
    m_pHistogramLabel = new QLabel(pContent);
    m_pHistogramLabel->setFixedSize(m_HistogramSize);
    pLayout->addWidget(m_pHistogramLabel);
    auto* pRow = new QHBoxLayout();
    const char* const texts[5] = {"Luminanz", "R", "G", "B", "kumulativ"};
    for (int i = 0; i < 5; ++i) {
        m_pChannelCheckBoxes[i] = new QCheckBox(tr(texts[i]), pContent);
        m_pChannelCheckBoxes[i]->setChecked(i < 4);
        connect(m_pChannelCheckBoxes[i], &QCheckBox::toggled, this, &HDRHistogramDockWidget::updateHistogram);
        pRow->addWidget(m_pChannelCheckBoxes[i]);
    }
    pLayout->addLayout(pRow);
    setWidget(pContent);
}

void HDRHistogramDockWidget::SetHistogramPixmap(const QPixmap& pixmap) { m_pHistogramLabel->setPixmap(pixmap); }
HDRHistogramDockWidget::~HDRHistogramDockWidget() = default;
void HDRHistogramDockWidget::closeEvent(QCloseEvent* e)
{
    QDockWidget::closeEvent(e);
    emit closeClicked();
}

HDRInfoDockWidget::HDRInfoDockWidget(const QString& strTitle, QWidget* pParent, Qt::WindowFlags flags)
    : QDockWidget(strTitle, pParent, flags)
{
    setObjectName(QStringLiteral("m_pInfoDockWidget"));
    m_pTextBrowser = new QTextBrowser(this);
    m_pTextBrowser->setReadOnly(true);
    m_pTextBrowser->setOpenLinks(false);
    m_pTextBrowser->setFrameShape(QFrame::NoFrame);
    setWidget(m_pTextBrowser);
}
HDRInfoDockWidget::~HDRInfoDockWidget() = default;

void HDRInfoDockWidget::SetInfoText(const QString& strHtml)
{
    m_strHtml = strHtml;
    // Pictures of the pages lie in the program folder's "images".
    m_pTextBrowser->setSearchPaths({QDir::currentPath()});
    m_pTextBrowser->setHtml(strHtml);
    if (m_bCentered) {
        QTextCursor cursor(m_pTextBrowser->document());
        cursor.select(QTextCursor::Document);
        QTextBlockFormat format;
        format.setAlignment(Qt::AlignHCenter);
        cursor.mergeBlockFormat(format);
    }
}

void HDRInfoDockWidget::SetCenteredContent(bool bCentered)
{
    m_bCentered = bCentered;
    SetInfoText(m_strHtml);
}

void HDRInfoDockWidget::SetFixedSizeMode(bool bFixed)
{
    m_bFixedSize = bFixed;
    if (!bFixed) {
        setMinimumSize(0, 0);
        setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
        return;
    }
    const QSize s = size();
    setFixedSize(s);
}

void HDRInfoDockWidget::closeEvent(QCloseEvent* e)
{
    QDockWidget::closeEvent(e);
    emit closeClicked();
}
