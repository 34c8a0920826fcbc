#include "gui/mainwindow/hdrwelcomewindow.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QSettings>
#include <QTextBrowser>
#include <QTextDocument>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <iostream>

#include "gui/foundation/hdrmainwindowbase.h"
#include "platform/pl_settingsfile.h"

namespace {

constexpr int kPageWidth = 640;
// Taller pages scroll.
constexpr int kPageMaxHeight = 670;

}  // namespace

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
    m_pTextBrowser->setFixedSize(kPageWidth, kPageMaxHeight);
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

    ApplyStyle();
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

void HDRWelcomeWindow::ApplyStyle()
{
    // The page's background and, for its links, the program's accent colour
    // made readable on it (the document's default blue is not on dark styles).
    const QColor link = GUI::ReadableLinkColour();
    m_pTextBrowser->setStyleSheet(GUI::PrepareStyleSheet(
        QStringLiteral("QTextBrowser { background-color: #STYLE_BACKGROUND+1; color: #STYLE_TEXTCOLOR; border: none; }"),
        eSTYLE_BACKGROUND | eSTYLE_TEXTCOLOR));
    // The default sheet counts when the text is read in.
    m_pTextBrowser->document()->setDefaultStyleSheet(QStringLiteral("a { color: %1; }").arg(link.name()));
    m_pTextBrowser->setHtml(m_strText);

    // As high as the page, so the window holds no empty panel.
    m_pTextBrowser->ensurePolished();
    const int iFrame = 2 * m_pTextBrowser->frameWidth();
    QTextDocument* pDocument = m_pTextBrowser->document();
    pDocument->setTextWidth(kPageWidth - iFrame);
    // A little room below the last line.
    const int iHeight = int(std::ceil(pDocument->size().height())) + iFrame + 8;
    m_pTextBrowser->setFixedSize(kPageWidth, std::min(kPageMaxHeight, iHeight));
}

void HDRWelcomeWindow::showEvent(QShowEvent* e)
{
    // The style or the page's fonts may have changed while it was hidden.
    ApplyStyle();
    HDRInfoDialog::showEvent(e);
}
