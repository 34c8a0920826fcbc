#pragma once
// Fetches one small remote text in the background of the GUI thread. The
// owner connects downloaded(), which comes in every case, and reads
// downloadedData(): the body of a successful reply, otherwise empty.
#include <QByteArray>
#include <QNetworkAccessManager>
#include <QObject>
#include <QUrl>

class QNetworkReply;

class FileDownloader : public QObject
{
    Q_OBJECT
public:
    // Bodies above this size are dropped: the texts fetched are small.
    static constexpr qint64 kMaxBytes = 1 << 20;

    FileDownloader(QUrl url, QObject* pParent);
    ~FileDownloader() override;

    QByteArray downloadedData() const;
    // Whether the reply came whole: no network error, HTTP 200 for http(s)
    // and within the size cap. An empty body can be a success.
    bool downloadSucceeded() const { return m_bSucceeded; }

signals:
    void downloaded();

private slots:
    void fileDownloaded(QNetworkReply* pReply);

private:
    QNetworkAccessManager m_NetworkAccessManager;
    QByteArray m_baDownloadedData;
    bool m_bSucceeded = false;
};
