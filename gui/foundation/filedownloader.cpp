#include "gui/foundation/filedownloader.h"

#include <QNetworkReply>
#include <QNetworkRequest>

FileDownloader::FileDownloader(QUrl url, QObject* pParent) : QObject(pParent)
{
    connect(&m_NetworkAccessManager, &QNetworkAccessManager::finished, this, &FileDownloader::fileDownloaded);
    QNetworkRequest request(url);
    // Version texts are never cached or redirected to another host.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::SameOriginRedirectPolicy);
    QNetworkReply* pReply = m_NetworkAccessManager.get(request);
    // Stop reading once the body cannot be kept anyway.
    connect(pReply, &QNetworkReply::downloadProgress, pReply, [pReply](qint64 received, qint64) {
        if (received > kMaxBytes) pReply->abort();
    });
}

FileDownloader::~FileDownloader() = default;

QByteArray FileDownloader::downloadedData() const { return m_baDownloadedData; }

void FileDownloader::fileDownloaded(QNetworkReply* pReply)
{
    // An error page or a cut-off body is no text for the owner to judge.
    const int status = pReply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    const bool bHttp = pReply->url().scheme().startsWith(QLatin1String("http"));
    const bool bOk = pReply->error() == QNetworkReply::NoError && (!bHttp || (status >= 200 && status < 300));
    QByteArray body = pReply->readAll();
    m_baDownloadedData = (bOk && body.size() <= kMaxBytes) ? body : QByteArray();
    m_bSucceeded = pReply->error() == QNetworkReply::NoError && (!bHttp || status == 200) && body.size() <= kMaxBytes;
    pReply->deleteLater();
    emit downloaded();
}
