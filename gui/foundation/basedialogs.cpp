#include "gui/foundation/basedialogs.h"

#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTextBrowser>
#include <QVBoxLayout>

#include "engine/dispatch/mp_startup.h"
#include "gui/foundation/hdrmainwindowbase.h"
#include "gui/foundation/icontheme.h"
#include "gui/foundation/modalseam.h"
#include "gui/foundation/windowhooks.h"

namespace GUI {
QPoint MainWindowCentre()
{
    if (HDRMainWindowBase* w = HDRMainWindowBase::Instance()) return w->geometry().center();
    if (QScreen* s = QGuiApplication::primaryScreen()) return s->geometry().center();
    return QPoint(0, 0);
}
}  // namespace GUI

// ---------------------------------------------------------------- info dialog

HDRInfoDialog::HDRInfoDialog(QWidget* pParent) : QDialog(pParent)
{
    Init(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::CustomizeWindowHint |
             Qt::WindowCloseButtonHint,
         true);
}

void HDRInfoDialog::Init(Qt::WindowFlags flags, bool bModal)
{
    setWindowFlags(flags);
    if (bModal) setWindowModality(Qt::WindowModal);
    setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Minimum);
    m_pLayout = new QHBoxLayout(this);
    m_pLayout->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_pLayout->setSizeConstraint(QLayout::SetFixedSize);
}

namespace {
// Shows the help column's separator exactly while the column is shown: the
// windows show and hide the column themselves, and a separator without its
// column is a black line along the window's edge.
class CSeparatorFollower : public QObject
{
public:
    CSeparatorFollower(QWidget* pSeparator, QWidget* pColumn) : QObject(pSeparator), m_pSeparator(pSeparator)
    {
        // Until the column is shown or hidden on purpose both follow the window.
        pColumn->installEventFilter(this);
    }
    bool eventFilter(QObject* pWatched, QEvent* pEvent) override
    {
        if (pEvent->type() == QEvent::ShowToParent) m_pSeparator->setVisible(true);
        if (pEvent->type() == QEvent::HideToParent) m_pSeparator->setVisible(false);
        return QObject::eventFilter(pWatched, pEvent);
    }

private:
    QWidget* m_pSeparator;
};
}  // namespace

void HDRInfoDialog::CreateInfoButton()
{
    auto* pSeparator = new QWidget(this);
    pSeparator->setFixedWidth(2);
    pSeparator->setStyleSheet("border: 2px solid black;");
    m_pLayout->addWidget(pSeparator);

    m_pInfoLayout = new QVBoxLayout;
    m_pLayout->addLayout(m_pInfoLayout);
    m_pLayout->setAlignment(m_pInfoLayout, Qt::AlignLeft | Qt::AlignTop);

    m_pInfoButton = new QPushButton(this);
    m_pInfoButton->setIcon(GUI::ThemeIcon("help"));
    m_pInfoButton->setFixedSize(34, 34);
    m_pInfoButton->setCheckable(true);
    m_pInfoButton->setToolTip("<H4><p>" + QCoreApplication::translate("HDRInfoDialog", "Informationen") +
                              "</p></H4><p></p>");
    connect(m_pInfoButton, &QPushButton::clicked, this, &HDRInfoDialog::infoButtonClicked);
    m_pInfoButton->hide();

    m_pHelpText = new QTextBrowser(this);
    m_pHelpText->setFixedWidth(300);
    // Links go through the one modal seam instead of QTextBrowser's own call.
    m_pHelpText->setOpenExternalLinks(false);
    m_pHelpText->setOpenLinks(false);
    connect(m_pHelpText, &QTextBrowser::anchorClicked, this, [](const QUrl& url) { GUI::OpenUrl(url); });
    m_pHelpText->verticalScrollBar()->setContextMenuPolicy(Qt::NoContextMenu);
    m_pInfoLayout->addWidget(m_pHelpText);
    new CSeparatorFollower(pSeparator, m_pHelpText);

    QWidget* pParent = parentWidget();
    if (pParent && pParent->metaObject()->indexOfSlot("showInfoClickedExternal(bool)") >= 0)
        connect(this, SIGNAL(showInfo(bool)), pParent, SLOT(showInfoClickedExternal(bool)));
}

void HDRInfoDialog::CenterOnMainWindow(bool bCenter)
{
    adjustSize();
    if (!bCenter) return;
    adjustSize();
    MoveToMainWindowCentre();
}

void HDRInfoDialog::MoveToMainWindowCentre()
{
    QRect frame = frameGeometry();
    frame.moveCenter(GUI::MainWindowCentre());
    move(frame.topLeft());
}

void HDRInfoDialog::showEvent(QShowEvent* event)
{
    const bool bInfo = GUI::Hooks::InfoActionChecked();
    if (m_pInfoButton) m_pInfoButton->setChecked(bInfo);
    if (m_pHelpText) {
        m_pHelpText->setHtml(GUI::Hooks::InfoDockHtml());
        m_pHelpText->setVisible(bInfo);
    }
    GUI::Hooks::HideInfoDock();
    adjustSize();
    adjustSize();
    MoveToMainWindowCentre();
    QDialog::showEvent(event);
}

void HDRInfoDialog::infoButtonClicked()
{
    const bool bChecked = m_pInfoButton && m_pInfoButton->isChecked();
    if (m_pHelpText) m_pHelpText->setVisible(bChecked);
    emit showInfo(bChecked);
    adjustSize();
}

void HDRInfoDialog::done(int r)
{
    GUI::Hooks::SetInfoActionChecked(m_pInfoButton && m_pInfoButton->isChecked());
    QDialog::done(r);
}

// ---------------------------------------------------------------- message box

HDRMessageBox::HDRMessageBox(QWidget* pParent, QMessageBox::Icon eIcon, const QString& strTitle,
                             const QString& strText, const QString& strYes, const QString& strNo)
    : QMessageBox(pParent)
{
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint);
    setIcon(eIcon);
    setWindowTitle(strTitle);
    setText(strText);
    setStyleSheet("QPushButton{min-width:50px; min-height: 20px}");
    if (!strYes.isEmpty()) m_pYesButton = addButton(strYes, QMessageBox::YesRole);
    m_pNoButton = addButton(strNo, QMessageBox::NoRole);
    setDefaultButton(m_pNoButton);
    // Escape and the close button end the box as the no button would.
    setEscapeButton(m_pNoButton);
}

void HDRMessageBox::SetYesDefault()
{
    if (m_pYesButton) setDefaultButton(m_pYesButton);
}

bool HDRMessageBox::IsYesClicked() const
{
    return m_pYesButton && clickedButton() == m_pYesButton;
}

// ---------------------------------------------------------------- input dialog

HDRInputDialog::HDRInputDialog(QWidget* pParent, const QString& strTitle, const QString& strLabel,
                               const QString& strText, const QString& strOk, const QString& strCancel)
    : QInputDialog(pParent)
{
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint);
    setInputMode(QInputDialog::TextInput);
    setWindowTitle(strTitle);
    setLabelText(strLabel + QString(50, QChar(' ')));
    setTextValue(strText);
    setOkButtonText(strOk);
    setCancelButtonText(strCancel);
}

// ---------------------------------------------------------------- dock

HDRDockWidget::HDRDockWidget(const QString& strTitle, QWidget* pParent, Qt::WindowFlags flags)
    : QDockWidget(strTitle, pParent, flags)
{
    setAllowedAreas(Qt::LeftDockWidgetArea | Qt::RightDockWidgetArea);
    setFeatures(QDockWidget::DockWidgetMovable | QDockWidget::DockWidgetFloatable);
    const int sw = MP_UI_GetScreenWidth();
    setFixedWidth(282 + (sw < 2560 ? 50 : sw < 3840 ? 100 : 150));
    m_strTitle = strTitle;

    m_pContent = new QWidget;
    m_pContent->setFixedWidth(width() - 10);
    m_pScrollArea = new QScrollArea;
    m_pScrollArea->setWidget(m_pContent);
    m_pScrollArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_pScrollArea->verticalScrollBar()->setContextMenuPolicy(Qt::NoContextMenu);
    m_pScrollArea->horizontalScrollBar()->setContextMenuPolicy(Qt::NoContextMenu);
    m_pContentLayout = new QVBoxLayout(m_pContent);
    setWidget(m_pScrollArea);
    m_pInnerLayout = new QVBoxLayout;
    m_pInnerLayout->setContentsMargins(4, 5, 4, 5);
    setWindowTitle(m_strTitle);
}

HDRDockWidget::~HDRDockWidget()
{
    // The inner layout belongs to nobody until a subclass places it.
    if (m_pInnerLayout && !m_pInnerLayout->parent()) delete m_pInnerLayout;
}

void HDRDockWidget::SetActive(bool bActive)
{
    if (bActive) {
        setWindowTitle(">> " + m_strTitle + " <<");
        QString strText;
        GetHelpText(strText);
        GUI::Hooks::SetInfoDockText(strText);
    } else {
        setWindowTitle(m_strTitle);
    }
}
