#include "gui/raw/importoptions/hdrrawformatwindow.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QHBoxLayout>
#include <QPushButton>
#include <QSaveFile>
#include <QTextEdit>
#include <QTextStream>
#include <QUrl>
#include <QVBoxLayout>

#include "engine/mp_log.h"
#include "gui/foundation/gui_widgethooks.h"
#include "gui/foundation/hdrmainwindowbase.h"
#include "gui/foundation/icontheme.h"
#include "gui/foundation/modalseam.h"
#include "gui/raw/importoptions/rawcameralist.h"

namespace {
const char* const kProgramVersionText = "V1.16.03734";
}  // namespace

HDRRawformatWindow::HDRRawformatWindow(QWidget* pParent) : HDRInfoDialog(pParent)
{
    setWindowIcon(GUI::ThemeIcon(QStringLiteral("rawdevelopment")));
    setWindowTitle(tr("Rawformat Title"));
    auto* column = new QVBoxLayout;
    m_pLayout->insertLayout(0, column);

    m_pProducerComboBox = new QComboBox(this);
    m_pProducerComboBox->setMaxVisibleItems(24);
    column->addWidget(m_pProducerComboBox);
    m_pTextEdit = new QTextEdit(this);
    m_pTextEdit->setReadOnly(true);
    m_pTextEdit->setFixedSize(560, 640);
    column->addWidget(m_pTextEdit);

    auto* bottom = new QHBoxLayout;
    m_pBrowserButton = new QPushButton(tr("im Browser anzeigen"), this);
    m_pBrowserButton->setToolTip("<H4><p>" + tr("Tooltip Rawformat Browser") + "</p></H4><p></p>");
    m_pConfirmButton = new QPushButton(this);
    m_pConfirmButton->setIcon(GUI::ThemeIcon(QStringLiteral("Continue")));
    m_pConfirmButton->setFixedSize(34, 34);
    GUI::Hooks::ApplyGreenButtonStyle(m_pConfirmButton);
    bottom->addWidget(m_pBrowserButton);
    bottom->addStretch(1);
    bottom->addWidget(m_pConfirmButton);
    column->addLayout(bottom);

    connect(m_pBrowserButton, &QPushButton::clicked, this, &HDRRawformatWindow::browserClicked);
    connect(m_pConfirmButton, &QPushButton::clicked, this, &HDRRawformatWindow::confirmClicked);
    connect(m_pProducerComboBox, &QComboBox::currentIndexChanged, this, &HDRRawformatWindow::producerSelected);

    SetModels(RawCameraList::Models());
    CreateInfoButton();
}

void HDRRawformatWindow::SetModels(const QStringList& lstModels)
{
    m_lstModels = lstModels;
    m_lstProducers = RawCameraList::Makers(lstModels);
    {
        const QSignalBlocker block(m_pProducerComboBox);
        m_pProducerComboBox->clear();
        m_pProducerComboBox->addItem(tr("alle Hersteller"));
        m_pProducerComboBox->insertSeparator(1);
        for (const QString& maker : m_lstProducers) m_pProducerComboBox->addItem(maker);
        m_pProducerComboBox->setCurrentIndex(0);
    }
    producerSelected(0);
}

QString HDRRawformatWindow::HtmlPath()
{
    QString folder = QDir::homePath() + QStringLiteral("/Brivex Kavo/");
    if (const HDRMainWindowBase* w = HDRMainWindowBase::Instance()) folder = w->GetSettingsFolder();
    return folder + QStringLiteral("rawformat.html");
}

void HDRRawformatWindow::producerSelected(int)
{
    int k = m_pProducerComboBox->currentIndex();
    // The separator and anything outside the makers stand for all makers.
    if (k < 2 || k >= m_lstProducers.size() + 2) k = 0;

    m_strHtml.clear();
    const QString product = QStringLiteral("%1 %2 -%3 %4%5")
                                .arg(QCoreApplication::translate("Program", "VERSION_NAME_NEUTRAL BRIVEX"),
                                     QCoreApplication::translate("Program", "BRIVEX VERSION_KAVO"), QString(),
                                     QString::fromLatin1(kProgramVersionText), QString());
    m_strHtml += "<center><p><font size=6><b>" + tr("Rawformat Title") + " (" + QString::number(m_lstModels.size()) +
                 ")" + "</b></font></p></center>";
    m_strHtml += "<center><p><font size=5>" + product + "</font></p></center>";
    if (k != 0)
        m_strHtml += "<br><center><p><font size=6><i>" + tr("Suchfilter") + ": " +
                     m_lstProducers[k - 2].toHtmlEscaped() + "</i></font></p></center>";

    for (int i = 0; i < m_lstProducers.size(); ++i) {
        if (k != 0 && i + 2 != k) continue;
        const QString& maker = m_lstProducers[i];
        const QString placeholder = QString::asprintf("KEY_MODEL_%d", i);
        QString section = "<br><center><p><font size=6><u>" + maker.toHtmlEscaped() + " (" + placeholder + ")" +
                          "</u></font></p></center>";
        section += "<center><font size=5>";
        const QString prefix = maker.section(QLatin1Char(' '), 0, 0);
        int count = 0;
        for (const QString& model : m_lstModels) {
            if (!model.startsWith(prefix, Qt::CaseSensitive)) continue;
            QString rest = model;
            const int blank = model.indexOf(QLatin1Char(' '));
            // Every occurrence of the maker's word with its blank goes.
            if (blank >= 0) rest.remove(model.left(blank + 1), Qt::CaseInsensitive);
            section += "<p>" + rest.toHtmlEscaped() + "</p>";
            ++count;
        }
        section.replace(placeholder, QString::number(count), Qt::CaseInsensitive);
        section += "</font></center>";
        m_strHtml += section;
    }
    m_pTextEdit->setHtml(m_strHtml);
}

void HDRRawformatWindow::browserClicked()
{
    const QString path = HtmlPath();
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Text)) {
        MP_Log("HDRRawformatWindow::browserClicked() -> Could not write %s\n", qUtf8Printable(path));
        return;
    }
    {
        QTextStream out(&file);
        out << "<font face=Arial,Verdana>" << m_strHtml << Qt::endl;
    }
    if (!file.commit()) {
        MP_Log("HDRRawformatWindow::browserClicked() -> Could not write %s\n", qUtf8Printable(path));
        return;
    }
    GUI::OpenUrl(QUrl::fromLocalFile(path));
}

void HDRRawformatWindow::confirmClicked() { accept(); }

void HDRRawformatWindow::done(int r) { HDRInfoDialog::done(r); }
