#include <QCloseEvent>
#include <QDir>
#include <QMainWindow>
#include <QScrollArea>
#include <QScrollBar>
#include <QTextBrowser>
#include <QVBoxLayout>

#include "gui/batch/info/infodocks.h"

HDRInfoDockWidget::HDRInfoDockWidget(const QString& strTitle, QWidget* pParent, Qt::WindowFlags flags)
    : HDRDockWidget(strTitle, pParent, flags)
{
    setObjectName(QStringLiteral("m_pInfoDockWidget"));
    setAllowedAreas(Qt::AllDockWidgetAreas);
    setFeatures(QDockWidget::DockWidgetClosable | QDockWidget::DockWidgetMovable |
                QDockWidget::DockWidgetFloatable);
    // Fixed-size mode starts off: the base dock's fixed width does not hold.
    setMinimumSize(1, 1);
    setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    m_pScrollArea->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);

    m_pTextBrowser = new QTextBrowser(this);
    m_pTextBrowser->setReadOnly(true);
    m_pTextBrowser->setOpenExternalLinks(true);
    m_pTextBrowser->setContextMenuPolicy(Qt::NoContextMenu);
    m_pContentLayout->setContentsMargins(0, 0, 0, 0);
    m_pContentLayout->addWidget(m_pTextBrowser);
}

HDRInfoDockWidget::~HDRInfoDockWidget() = default;

void HDRInfoDockWidget::GetHelpText(QString& strText) { strText = m_strHtml; }

void HDRInfoDockWidget::SetInfoText(const QString& strHtml)
{
    m_strHtml = strHtml;
    // Pictures of the pages lie in the program folder's "images".
    m_pTextBrowser->setSearchPaths({QDir::currentPath()});
    m_pTextBrowser->setHtml(strHtml);
}

void HDRInfoDockWidget::SetCenteredContent(bool bCentered) { m_bCentered = bCentered; }

void HDRInfoDockWidget::SetFixedSizeMode(bool bFixed)
{
    m_bFixedSize = bFixed;
    if (!bFixed) {
        setMinimumSize(1, 1);
        setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
        return;
    }
    ApplyFixedSizes();
}

void HDRInfoDockWidget::CentreScrollBars()
{
    for (QScrollBar* pBar : {m_pTextBrowser->horizontalScrollBar(), m_pTextBrowser->verticalScrollBar()}) {
        pBar->setValue(pBar->maximum() / 2);
        pBar->hide();
    }
    // The browser would show them again at its next layout.
    m_pTextBrowser->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_pTextBrowser->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
}

void HDRInfoDockWidget::ApplyFixedSizes()
{
    if (m_bCentered) CentreScrollBars();
    if (!m_bFixedSize || !isVisible()) return;
    if (isFloating()) {
        setMinimumSize(282, 200);
        setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
        return;
    }
    auto* pMain = qobject_cast<QMainWindow*>(parentWidget());
    const Qt::DockWidgetArea area = pMain ? pMain->dockWidgetArea(this) : Qt::NoDockWidgetArea;
    if (area == Qt::LeftDockWidgetArea || area == Qt::RightDockWidgetArea) {
        setFixedWidth(282);
        setMinimumHeight(200);
        setMaximumHeight(QWIDGETSIZE_MAX);
    } else if (area == Qt::TopDockWidgetArea || area == Qt::BottomDockWidgetArea) {
        setMinimumWidth(1);
        setMaximumWidth(QWIDGETSIZE_MAX);
        setFixedHeight(188);
    }
}

void HDRInfoDockWidget::showEvent(QShowEvent* e)
{
    ApplyFixedSizes();
    QDockWidget::showEvent(e);
}

void HDRInfoDockWidget::resizeEvent(QResizeEvent* e)
{
    const int w = width(), h = height();
    if (!m_bCentered) {
        m_pContent->setFixedSize(qMax(w - 10, 0), qMax(h - 30, 0));
        m_pTextBrowser->setFixedSize(qMax(m_pContent->width() - 10, 0), m_pContent->height());
    } else {
        m_pContent->setFixedSize(qMax(w - 10, 0), qMax(h - 10, 0));
        m_pTextBrowser->setFixedSize(m_pContent->width(), m_pContent->height() + 2);
        CentreScrollBars();
    }
    QDockWidget::resizeEvent(e);
}

void HDRInfoDockWidget::closeEvent(QCloseEvent* e)
{
    emit closeClicked();
    QDockWidget::closeEvent(e);
}
