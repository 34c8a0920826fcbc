#include "gui/mainwindow/hdrstatisticwindow.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QTextBrowser>
#include <QVBoxLayout>

#include "engine/dispatch/mp_startup.h"
#include "gui/mainwindow/hdrmainwindow.h"
#include "gui/mainwindow/hdrstatistic.h"

HDRStatisticWindow::HDRStatisticWindow(QWidget* pParent) : HDRInfoDialog(pParent)
{
    setWindowModality(Qt::ApplicationModal);
    setWindowTitle(tr("Statistic Window Title"));
    const bool bLarge = MP_UI_GetScreenWidth() >= 3840;

    auto* pColumn = new QVBoxLayout();
    pColumn->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    m_pLayout->addLayout(pColumn);

    m_pTextBrowser = new QTextBrowser(this);
    pColumn->addWidget(m_pTextBrowser);
    m_pTextBrowser->setReadOnly(true);
    m_pTextBrowser->setFixedSize(bLarge ? 800 : 600, bLarge ? 800 : 600);
    m_pTextBrowser->setContextMenuPolicy(Qt::NoContextMenu);
    m_pTextBrowser->setOpenExternalLinks(true);

    auto* pButtons = new QHBoxLayout();
    pColumn->addLayout(pButtons);
    m_pExitButton = new QPushButton(tr("Statistic Exit"), this);
    pButtons->addWidget(m_pExitButton, 0, Qt::AlignRight | Qt::AlignBottom);
    m_pExitButton->setFixedSize(bLarge ? 106 : 76, bLarge ? 42 : 34);
    m_pExitButton->setToolTip(QStringLiteral("<H4><p>") + tr("tooltip StatistikWindow verlassen") +
                              QStringLiteral("</p></H4><p></p>"));
    connect(m_pExitButton, &QPushButton::clicked, this, &HDRStatisticWindow::exitClicked);
}

HDRStatisticWindow::~HDRStatisticWindow() = default;

void HDRStatisticWindow::exitClicked() { close(); }

// No help column here: skip the base dialog's bookkeeping of it.
void HDRStatisticWindow::done(int r) { QDialog::done(r); }

void HDRStatisticWindow::showEvent(QShowEvent* event)
{
    if (g_MainWindow && g_MainWindow->m_pHDRStatistic)
        m_pTextBrowser->setHtml(g_MainWindow->m_pHDRStatistic->ReportHtml());
    QDialog::showEvent(event);
}
