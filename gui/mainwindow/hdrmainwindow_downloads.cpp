// The two small background downloads at start: the version information
// with its update notice and news, and the statistics text for the log.
#include <QCheckBox>
#include <QCoreApplication>
#include <QCryptographicHash>
#include <QFile>
#include <QHostAddress>
#include <QPushButton>
#include <QSettings>
#include <QTextStream>
#include <QUrl>

#include <iostream>
#include <string>

#include "engine/mp_values.h"
#include "gui/foundation/filedownloader.h"
#include "gui/foundation/icontheme.h"
#include "gui/foundation/runtimestate.h"
#include "gui/mainwindow/hdrmainwindow.h"
#include "gui/mainwindow/hdrwelcomewindow.h"
#include "platform/pl_atomicfile.h"
#include "platform/pl_settingsfile.h"

namespace {

constexpr double kDownloadLimitMs = 2000.0;
constexpr qint32 kOwnVersionNumber = 101603734;

std::function<double(double)> g_downloadClock;

}  // namespace

void HDRMainWindow::SetDownloadClock(std::function<double(double)> elapsedMs) { g_downloadClock = std::move(elapsedMs); }

bool HDRMainWindow::DownloadTimeOver() const
{
    const double elapsed = g_downloadClock ? g_downloadClock(m_fInitDoneTime) : MP_TimerElapsedMs(m_fInitDoneTime);
    return elapsed > kDownloadLimitMs;
}

QString HDRMainWindow::ProductKey()
{
    QString key = QCoreApplication::translate("Program", "VERSION_NAME_NEUTRAL BRIVEX") + QStringLiteral(" ") +
                  QCoreApplication::translate("Program", "BRIVEX VERSION_PRO");
    return key.remove(QLatin1Char('#'));
}

QString HDRMainWindow::DownloadBaseUrl() const
{
    platform::CSettingsFile settings(m_strSettingsFolder + QStringLiteral("download.ini"));
    return settings.value(QStringLiteral("BaseUrl")).toString().trimmed();
}

QUrl HDRMainWindow::DownloadUrl(const QString& strBase, const QString& strFile)
{
    if (strBase.isEmpty()) return QUrl();
    QString base = strBase;
    if (!base.endsWith(QLatin1Char('/'))) base += QLatin1Char('/');
    QUrl url(base + QStringLiteral("products/int/") + strFile);
    if (!url.isValid() || url.host().isEmpty()) return QUrl();
    const QString scheme = url.scheme().toLower();
    if (scheme == QLatin1String("https")) return url;
    // Plain http only to this machine.
    const QString host = url.host().toLower();
    const bool bLoopback = host == QLatin1String("localhost") || QHostAddress(host).isLoopback();
    return scheme == QLatin1String("http") && bLoopback ? url : QUrl();
}

void HDRMainWindow::StartDownloads()
{
    const QString base = DownloadBaseUrl();
    if (base.isEmpty()) return;
    const QUrl versionUrl = DownloadUrl(base, QString(QStringLiteral("versions") + QStringLiteral(".ini")).remove(QLatin1Char('#')));
    const QString statName = QStringLiteral("%1 %2")
                                 .arg(QCoreApplication::translate("Program", "VERSION_NAME_NEUTRAL BRIVEX"),
                                      QCoreApplication::translate("Program", "BRIVEX VERSION_PRO"))
                                 .remove(QLatin1Char('#')) +
                             QStringLiteral("_Windows") + QStringLiteral(" 64-Bit") + QStringLiteral(".txt");
    const QUrl statUrl = DownloadUrl(base, statName);
    if (versionUrl.isEmpty() || statUrl.isEmpty()) {
        std::cout << "Download address refused: " << base.toStdString() << std::endl;
        return;
    }
    std::cout << "Starting Download: " << versionUrl.toString().toStdString() << std::endl;
    m_pVersionDownloader = new FileDownloader(versionUrl, this);
    connect(m_pVersionDownloader, &FileDownloader::downloaded, this, &HDRMainWindow::getDownloadedVersionText);
    std::cout << "Starting Download: " << statUrl.toString().toStdString() << std::endl;
    m_pStatTextDownloader = new FileDownloader(statUrl, this);
    connect(m_pStatTextDownloader, &FileDownloader::downloaded, this, &HDRMainWindow::getDownloadedStatText);
}

void HDRMainWindow::getDownloadedVersionText()
{
    const QString key = ProductKey();
    const QString path = m_strSettingsFolder + QStringLiteral("versiondownload.ini");
    bool bFresh = false;
    if (DownloadTimeOver()) {
        std::cout << "VersionText skipped (2000ms elapsed)" << std::endl;
    } else if (m_pVersionDownloader && m_pVersionDownloader->downloadSucceeded()) {
        // Only a whole reply replaces what an earlier run stored.
        // The endpoint's settings text is UTF-8, as the settings files write it.
        m_strVersionText = QString::fromUtf8(m_pVersionDownloader->downloadedData());
        if (MP_UI_GetLogOutput()) std::cout << "Writing File: " << path.toStdString() << std::endl;
        // Replaced whole or kept: a torn file would hide the stored versions.
        const QByteArray bytes = (m_strVersionText + QLatin1Char('\n')).toUtf8();
        std::string why;
        bFresh = platform::WriteFileAtomic(QFile::encodeName(path).toStdString(), bytes.constData(),
                                           size_t(bytes.size()), &why);
        if (!bFresh) std::cout << "Writing File failed: " << why << std::endl;
    }

    m_strUpdateInformation.clear();
    m_strNewsText.clear();
    platform::CSettingsFile versions(path);
    const int iMajor = versions.value(key + QStringLiteral("_major"), 0).toInt();
    const int iMinor = versions.value(key + QStringLiteral("_minor"), 0).toInt();
    const int iBuild = versions.value(key + QStringLiteral("_build"), 0).toInt();
    const QString address = versions.value(key + QStringLiteral("_win_url")).toString();
    // A reply that names no version of this product (an error page sent as a
    // success, an empty body) says nothing about updates.
    m_bUpdateCheckDone = bFresh && versions.contains(key + QStringLiteral("_major"));
    const QString locale = CRuntimeState::instance()->m_strLocale;
    const QString newsKey = key + (locale == QLatin1String("de_DE")   ? QStringLiteral("_de_DE")
                                   : locale == QLatin1String("fr_FR") ? QStringLiteral("_fr_FR")
                                                                      : QStringLiteral("_en_GB"));
    if (versions.contains(newsKey)) m_strNewsText = versions.value(newsKey).toString();

    // Computed wide: numbers past the 32-bit range count as newer.
    const qint64 downloaded = (qint64(iMajor) * 1000 + iMinor) * 100000 + iBuild;
    std::cout << "|" << key.toStdString() << "| act: " << kOwnVersionNumber << " - dwn: " << downloaded << std::endl;
    if (downloaded > kOwnVersionNumber) {
        // The address is a link only when it is a web address; it is escaped either way.
        const QUrl url(address, QUrl::StrictMode);
        const bool bWeb = url.isValid() && (url.scheme() == QLatin1String("https") || url.scheme() == QLatin1String("http"));
        const QString shown = bWeb ? address.toHtmlEscaped() : QString();
        m_strUpdateInformation = QStringLiteral("<center>") + QStringLiteral("<p>") +
                                 QStringLiteral("<font size=\"5\">") + QStringLiteral("<b>") +
                                 tr("Eine neue Version ist verfügbar") + QStringLiteral("</b>") +
                                 QStringLiteral("<br/>") + key.toHtmlEscaped() +
                                 QString::asprintf(" V%d.%02d.%05d", iMajor, iMinor, iBuild) +
                                 QStringLiteral("<br/><br/>") + tr("Zum Download bitte den Link anklicken") +
                                 QStringLiteral("</font><br/>") + QStringLiteral("<font size=\"5\">") +
                                 QStringLiteral("<a href=\"") + shown + QStringLiteral("\">") +
                                 QStringLiteral("<span style=\"color:%1\">").arg(GUI::GreyBoxLinkColour().name()) +
                                 shown + QStringLiteral("</span></a></font><br/>") + QStringLiteral("</p>") +
                                 QStringLiteral("</center>");
    }
    ShowUpdateInformation(false);
    if (m_pLogoButton)
        m_pLogoButton->setIcon(GUI::ThemeIcon(m_strNewsText.isEmpty() ? QStringLiteral("NeutralLogo")
                                                                       : QStringLiteral("NeutralLogoNews")));
}

void HDRMainWindow::getDownloadedStatText()
{
    if (DownloadTimeOver()) {
        std::cout << "StatText skipped (2000ms elapsed)" << std::endl;
        return;
    }
    std::cout << "---------- downloaded stat/*.txt ------------" << std::endl;
    if (m_pStatTextDownloader)
        std::cout << QString::fromLatin1(m_pStatTextDownloader->downloadedData()).toStdString() << std::endl;
    std::cout << "------ end downloaded stat/*.txt ------------" << std::endl;
}

void HDRMainWindow::getDownloadedText()
{
    std::cout << (DownloadTimeOver() ? "StatText skipped (2000ms elapsed)" : "---------- downloaded stat/*.txt ------------")
              << std::endl;
}

void HDRMainWindow::getDownloadedWelcomeText()
{
    if (!m_pWelcomeDownloader || !m_pWelcomeWindow) return;
    const bool bShowAlways = m_pWelcomeWindow->m_pShowAlwaysCheckBox->isChecked();
    if (!bShowAlways && DownloadTimeOver()) {
        std::cout << "Welcome Window skipped (2000ms elapsed)" << std::endl;
        return;
    }
    const QString text = QString::fromLatin1(m_pWelcomeDownloader->downloadedData());
    const QString hash =
        QString::fromLatin1(QCryptographicHash::hash(text.toUtf8(), QCryptographicHash::Md5).toHex());
    platform::CSettingsFile settings(m_strSettingsFolder + QStringLiteral("welcome.ini"));
    const QString stored = settings.value(QStringLiteral("Hash")).toString();
    if (!bShowAlways && hash == stored) {
        std::cout << "Welcome Window skipped (hash identical)" << std::endl;
        return;
    }
    settings.setValue(QStringLiteral("Hash"), hash);
}
