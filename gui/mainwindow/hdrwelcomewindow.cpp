#include "gui/mainwindow/hdrwelcomewindow.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QSettings>
#include <QTextBrowser>
#include <QVBoxLayout>

#include <iostream>

#include "platform/pl_settingsfile.h"

HDRWelcomeWindow::HDRWelcomeWindow(const QString& strText, const QString& strSettingsFolder, QWidget* pParent)
    : HDRInfoDialog(pParent), m_strText(strText), m_strSettingsFolder(strSettingsFolder)
{
    setWindowTitle(tr("Willkommen"));

    auto* pColumn = new QVBoxLayout();
    pColumn->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    m_pLayout->addLayout(pColumn);

    m_pTextBrowser = new QTextBrowser(this);
    pColumn->addWidget(m_pTextBrowser);
    m_pTextBrowser->setReadOnly(true);
    m_pTextBrowser->setContextMenuPolicy(Qt::NoContextMenu);
    m_pTextBrowser->setHtml(m_strText);
    m_pTextBrowser->setFixedSize(640, 670);
    m_pTextBrowser->setOpenExternalLinks(true);

    auto* pRow = new QHBoxLayout();
    pColumn->addLayout(pRow);
    m_pShowAlwaysCheckBox = new QCheckBox(tr("Fenster immer anzeigen"), this);
    m_pShowAlwaysCheckBox->setToolTip(QStringLiteral("<H4><p>") + tr("tooltip Checkbox immer anzeigen") +
                                      QStringLiteral("</p></H4><p></p>"));
    pRow->addWidget(m_pShowAlwaysCheckBox);
    m_pCloseButton = new QPushButton(tr("Schließen"), this);
    m_pCloseButton->setFixedSize(76, 34);
    m_pCloseButton->setToolTip(QStringLiteral("<H4><p>") + tr("Welcome verlassen") +
                               QStringLiteral("</p></H4><p></p>"));
    pRow->addWidget(m_pCloseButton, 0, Qt::AlignRight | Qt::AlignBottom);

    ReadShowAlways();
    connect(m_pShowAlwaysCheckBox, &QCheckBox::clicked, this, &HDRWelcomeWindow::showAlwaysClicked);
    connect(m_pCloseButton, &QPushButton::clicked, this, &HDRWelcomeWindow::confirmClicked);
}

void HDRWelcomeWindow::ReadShowAlways()
{
    platform::CSettingsFile settings(IniPath());
    if (settings.contains(QStringLiteral("ShowAlways"))) {
        const bool bShow = settings.value(QStringLiteral("ShowAlways")).toBool();
        std::cout << "WelcomeShowAlways " << (bShow ? 1 : 0) << std::endl;
        m_pShowAlwaysCheckBox->setChecked(bShow);
    } else {
        m_pShowAlwaysCheckBox->setChecked(true);
    }
}

void HDRWelcomeWindow::showAlwaysClicked()
{
    platform::CSettingsFile settings(IniPath());
    settings.setValue(QStringLiteral("ShowAlways"), m_pShowAlwaysCheckBox->isChecked());
}

void HDRWelcomeWindow::ResetShowAlways()
{
    m_pShowAlwaysCheckBox->setChecked(true);
    showAlwaysClicked();
}

void HDRWelcomeWindow::confirmClicked() { close(); }
