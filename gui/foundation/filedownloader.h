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

signals:
    void downloaded();

private slots:
    void fileDownloaded(QNetworkReply* pReply);

private:
    QNetworkAccessManager m_NetworkAccessManager;
    QByteArray m_baDownloadedData;
};
