#include "gui/tools/tmstylewindow.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "engine/dispatch/mp_startup.h"
#include "gui/foundation/icontheme.h"

HDRTMStyleWindow::HDRTMStyleWindow(QWidget* pParent) : HDRInfoDialog(pParent)
{
    setObjectName(QStringLiteral("tmstyle_window"));
    setWindowTitle(tr("Select a TMStyle Preset"));
    m_iSelectedStyle = -1;
    const bool bLarge = MP_UI_GetScreenWidth() >= 3840;

    auto* pColumn = new QVBoxLayout;
    pColumn->setAlignment(Qt::AlignTop | Qt::AlignHCenter);
    m_pLayout->addLayout(pColumn);
    m_pHeadline = new QLabel(tr("Welchen HDR-Stil bevorzugen Sie?"), this);
    m_pHeadline->setAlignment(Qt::AlignCenter);
    m_pHeadline->setStyleSheet(bLarge ? QStringLiteral("QLabel { font: bold 24px; }")
                                      : QStringLiteral("QLabel { font: bold 16px; }"));
    pColumn->addWidget(m_pHeadline, 0, Qt::AlignHCenter);
    pColumn->addSpacing(10);

    QHBoxLayout* pRow = nullptr;
    for (int i = 0; i < 5; ++i) {
        if (i == 0 || i == 3) {
            pRow = new QHBoxLayout;
            pRow->setAlignment(Qt::AlignHCenter);
            pColumn->addLayout(pRow);
        }
        auto* pStyle = new QVBoxLayout;
        pRow->addLayout(pStyle);
        const QByteArray key = QStringLiteral("TMStyle %1 Name").arg(i + 1).toLatin1();
        m_apStyleNames[i] = new QLabel(tr(key.constData()), this);
        m_apStyleNames[i]->setAlignment(Qt::AlignCenter);
        m_apStyleNames[i]->setStyleSheet(bLarge ? QStringLiteral("QLabel { font: bold 20px; }")
                                                : QStringLiteral("QLabel { font: bold 14px; }"));
        pStyle->addWidget(m_apStyleNames[i], 0, Qt::AlignHCenter);
        QPushButton* b = m_apStyleButtons[i] = new QPushButton(this);
        b->setFixedSize(370, 250);
        b->setToolTip(QStringLiteral("<H4><p>") + tr("Tooltip TMStyleButtonPreset auswählen") +
                      QStringLiteral("</p></H4><p></p>"));
        b->setIcon(GUI::ThemeIcon(QStringLiteral("TMStyle%1").arg(i + 1, 2, 10, QLatin1Char('0'))));
        // The pictures fill their buttons.
        b->setIconSize(QSize(360, 240));
        pStyle->addWidget(b, 0, Qt::AlignRight | Qt::AlignBottom);
        connect(b, &QPushButton::clicked, this, &HDRTMStyleWindow::tmstyleButtonClicked);
    }
}

HDRTMStyleWindow::~HDRTMStyleWindow() = default;

void HDRTMStyleWindow::showEvent(QShowEvent* e)
{
    m_iSelectedStyle = -1;
    QDialog::showEvent(e);
}

void HDRTMStyleWindow::tmstyleButtonClicked()
{
    const QObject* pSender = sender();
    for (int i = 0; i < 5; ++i)
        if (pSender == m_apStyleButtons[i]) {
            m_iSelectedStyle = i;
            break;
        }
    close();
}

void HDRTMStyleWindow::confirmClicked() { close(); }

void HDRTMStyleWindow::done(int r) { HDRInfoDialog::done(r); }
