// The downloader against a local HTTP server (no internet).
#include <gtest/gtest.h>

#include <QHostAddress>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTcpSocket>
#include <QUrl>

#include "gui/foundation/filedownloader.h"
#include "tests/common/test_util.h"

namespace filedownloader_test {

namespace {

// Answers every request with one fixed HTTP response.
class TinyServer : public QObject
{
public:
    QByteArray response;
    QTcpServer server;
    TinyServer()
    {
        server.listen(QHostAddress::LocalHost);
        connect(&server, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket* s = server.nextPendingConnection()) {
                connect(s, &QTcpSocket::readyRead, s, [this, s] {
                    if (!s->readAll().contains("\r\n\r\n")) return;
                    s->write(response);
                    s->disconnectFromHost();
                });
            }
        });
    }
    QUrl Url(const char* path) const
    {
        return QUrl(QStringLiteral("http://127.0.0.1:%1%2").arg(server.serverPort()).arg(path));
    }
};

QByteArray Reply(const char* status, const QByteArray& body)
{
    return QByteArray("HTTP/1.1 ") + status + "\r\nContent-Type: text/plain\r\nContent-Length: " +
           QByteArray::number(body.size()) + "\r\nConnection: close\r\n\r\n" + body;
}

QByteArray Fetch(const QUrl& url, bool* pEmptyBefore = nullptr)
{
    FileDownloader d(url, nullptr);
    QSignalSpy done(&d, &FileDownloader::downloaded);
    if (pEmptyBefore) *pEmptyBefore = d.downloadedData().isEmpty();
    EXPECT_TRUE(done.wait(testutil::kPatienceMs));
    EXPECT_EQ(done.count(), 1);
    return d.downloadedData();
}

TEST(FileDownloader, KeepsTheBodyOfASuccessfulReplyOnly)
{
    TinyServer srv;
    ASSERT_TRUE(srv.server.isListening());
    struct Case
    {
        const char* status;
        QByteArray body;
        QByteArray expected;
    } cases[] = {
        {"200 OK", "version=16.1.300\n", "version=16.1.300\n"},
        {"404 Not Found", "<html>Not Found</html>", ""},
        {"500 Internal Server Error", "<html>oops</html>", ""},
    };
    for (const Case& c : cases) {
        srv.response = Reply(c.status, c.body);
        bool bEmptyBefore = false;
        EXPECT_EQ(Fetch(srv.Url("/version.txt"), &bEmptyBefore), c.expected) << c.status;
        EXPECT_TRUE(bEmptyBefore) << "data before the end of the reply";
    }
}

TEST(FileDownloader, RefusedConnectionStillSignalsWithEmptyData)
{
    quint16 port = 0;
    {
        QTcpServer s;
        ASSERT_TRUE(s.listen(QHostAddress::LocalHost));
        port = s.serverPort();
    }  // closed: nobody listens there now
    EXPECT_TRUE(Fetch(QUrl(QStringLiteral("http://127.0.0.1:%1/version.txt").arg(port))).isEmpty());
}

TEST(FileDownloader, OversizedBodyIsDropped)
{
    TinyServer srv;
    srv.response = Reply("200 OK", QByteArray(FileDownloader::kMaxBytes + 1, 'a'));
    EXPECT_TRUE(Fetch(srv.Url("/big.txt")).isEmpty());
}

}  // namespace

namespace {

TEST(FileDownloader, SuccessTellsAnEmptyReplyFromAFailure)
{
    TinyServer srv;
    ASSERT_TRUE(srv.server.isListening());
    const struct
    {
        QByteArray response;
        bool succeeded;
    } cases[] = {
        {Reply("200 OK", ""), true},
        {Reply("200 OK", "a=1\n"), true},
        {Reply("204 No Content", ""), false},
        {Reply("404 Not Found", ""), false},
        {Reply("200 OK", QByteArray(FileDownloader::kMaxBytes + 1, 'a')), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.response.left(20).toStdString());
        srv.response = c.response;
        FileDownloader d(srv.Url("/v.ini"), nullptr);
        QSignalSpy done(&d, &FileDownloader::downloaded);
        EXPECT_FALSE(d.downloadSucceeded());
        ASSERT_TRUE(done.wait(testutil::kPatienceMs));
        EXPECT_EQ(d.downloadSucceeded(), c.succeeded);
    }
    quint16 port = 0;
    {
        QTcpServer s;
        ASSERT_TRUE(s.listen(QHostAddress::LocalHost));
        port = s.serverPort();
    }
    FileDownloader refused(QUrl(QStringLiteral("http://127.0.0.1:%1/v.ini").arg(port)), nullptr);
    QSignalSpy done(&refused, &FileDownloader::downloaded);
    ASSERT_TRUE(done.wait(testutil::kPatienceMs));
    EXPECT_FALSE(refused.downloadSucceeded());
}

}  // namespace

}  // namespace filedownloader_test
