// The background downloads against a local HTTP server started by the test:
// update notice, stored version file, news and logo, welcome hash.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QHash>
#include <QHostAddress>
#include <QLabel>
#include <QMap>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QSettings>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <functional>
#include <iostream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "engine/dispatch/mp_startup.h"
#include "gui/foundation/filedownloader.h"
#include "gui/foundation/helper.h"
#include "gui/foundation/modalseam.h"
#include "gui/foundation/runtimestate.h"
#include "gui/mainwindow/hdrmainwindow.h"
#include "gui/mainwindow/hdrwelcomewindow.h"
#include "tests/common/gui_test_util.h"
#include "tests/common/modal_test_util.h"
#include "tests/common/mouse_test_util.h"
#include "tests/common/test_util.h"

namespace window_downloads_test {

namespace {

class LogCapture
{
public:
    LogCapture() : m_pOld(std::cout.rdbuf(m_stream.rdbuf())) {}
    ~LogCapture() { std::cout.rdbuf(m_pOld); }
    QString Text() const { return QString::fromStdString(m_stream.str()); }

private:
    std::ostringstream m_stream;
    std::streambuf* m_pOld;
};

// Answers each path with its response; unknown paths get 404.
class LocalServer : public QObject
{
public:
    QMap<QByteArray, QByteArray> responses;
    QTcpServer server;
    LocalServer()
    {
        server.listen(QHostAddress::LocalHost);
        connect(&server, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket* s = server.nextPendingConnection()) {
                connect(s, &QTcpSocket::readyRead, s, [this, s] {
                    const QByteArray request = s->readAll();
                    if (!request.contains("\r\n\r\n")) return;
                    const QByteArray path = QByteArray::fromPercentEncoding(request.split(' ').value(1));
                    s->write(responses.value(path, Reply("404 Not Found", "<html>gone</html>")));
                    s->disconnectFromHost();
                });
            }
        });
    }
    QString Base() const { return QStringLiteral("http://127.0.0.1:%1/").arg(server.serverPort()); }
    // Whether a request of the test itself is answered (with 404).
    bool Answers()
    {
        QTcpSocket probe;
        probe.connectToHost(QHostAddress::LocalHost, server.serverPort());
        probe.write("GET /probe HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n");
        return QTest::qWaitFor([&probe] { return probe.state() == QAbstractSocket::UnconnectedState; },
                               testutil::kPatienceMs) &&
               probe.readAll().startsWith("HTTP/1.1 404");
    }
    static QByteArray Reply(const char* status, const QByteArray& body)
    {
        return QByteArray("HTTP/1.1 ") + status + "\r\nContent-Type: text/plain\r\nContent-Length: " +
               QByteArray::number(body.size()) + "\r\nConnection: close\r\n\r\n" + body;
    }
};

// A versions file as the endpoint's operator writes it.
QByteArray VersionsIni(int major, int minor, int build, const QMap<QString, QString>& news = {},
                       const QString& url = "https://www.norvane.example/download")
{
    QTemporaryDir dir;
    const QString path = dir.filePath("v.ini");
    {
        QSettings s(path, QSettings::IniFormat);
        const QString k = HDRMainWindow::ProductKey();
        s.setValue(k + "_major", major);
        s.setValue(k + "_minor", minor);
        s.setValue(k + "_build", build);
        s.setValue(k + "_win_url", url);
        for (auto it = news.begin(); it != news.end(); ++it) s.setValue(k + it.key(), it.value());
    }
    QFile f(path);
    f.open(QIODevice::ReadOnly);
    return f.readAll();
}

class DownloadsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        MP_UI_Init("", 2, 1920, 1080);
        // The window finds its presets in the program folder.
        m_strOldCurrent = QDir::currentPath();
        QDir::setCurrent(QStringLiteral(BRIVEX_BIN_DIR));
        ASSERT_TRUE(m_server.server.isListening());
        QDir().mkpath(Helper::GetUserFolder());
        for (const char* f : {"versiondownload.ini", "welcome.ini", "download.ini"})
            QFile::remove(Helper::GetUserFolder() + f);
        SetBase(m_server.Base());
        m_oldLocale = CRuntimeState::instance()->m_strLocale;
        CRuntimeState::instance()->m_strLocale = "de_DE";
        // Results count as in time unless a test says otherwise.
        HDRMainWindow::SetDownloadClock([](double) { return 0.0; });
    }
    void TearDown() override
    {
        m_pWindow.reset();
        HDRMainWindow::SetDownloadClock({});
        CRuntimeState::instance()->m_strLocale = m_oldLocale;
        for (const char* f : {"versiondownload.ini", "welcome.ini", "download.ini", "stylecode.ini"})
            QFile::remove(Helper::GetUserFolder() + f);
        QDir::setCurrent(m_strOldCurrent);
        MP_UI_Exit();
    }
    static void SetBase(const QString& base)
    {
        QSettings s(Helper::GetUserFolder() + "download.ini", QSettings::IniFormat);
        s.setValue("BaseUrl", base);
    }
    void ServeVersions(const QByteArray& response) { m_server.responses["/products/int/versions.ini"] = response; }
    // Makes a window and waits for its version result; returns the notice
    // shown (empty when none) and the log.
    QString RunVersionDownload(QString* pLog = nullptr)
    {
        QString notice;
        LogCapture log;
        m_pWindow = std::make_unique<HDRMainWindow>(-1, QString(), QStringLiteral("Linux (x64 Client)"));
        // The window chooses its language while it is made.
        if (!m_strLocale.isEmpty()) CRuntimeState::instance()->m_strLocale = m_strLocale;
        EXPECT_NE(m_pWindow->m_pVersionDownloader, nullptr);
        if (!m_pWindow->m_pVersionDownloader) return notice;
        QSignalSpy done(m_pWindow->m_pVersionDownloader, &FileDownloader::downloaded);
        GUI::PushModalAnswer([&notice](GUI::SModalRequest& q) {
            auto* pBox = qobject_cast<QMessageBox*>(q.m_pDialog);
            ASSERT_NE(pBox, nullptr);
            EXPECT_EQ(pBox->windowTitle(), QString("Update-Information"));
            notice = pBox->text();
            pBox->reject();
        });
        EXPECT_TRUE(QTest::qWaitFor([&done] { return !done.isEmpty(); }, testutil::kPatienceMs));
        // A result without notice leaves the answer unused.
        if (GUI::PendingModalAnswers() > 0) GUI::ClearModalAnswers();
        if (pLog) *pLog = log.Text();
        return notice;
    }
    // Information > "Updateprüfung" by mouse; returns the text of the box
    // shown, which `look` may look at first.
    QString CheckFromMenu(const QString& screenshot = QString(), const std::function<void(QMessageBox*)>& look = {})
    {
        HDRMainWindow* w = m_pWindow.get();
        w->resize(1200, 800);
        w->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(w, testutil::kPatienceMs));
        QString text;
        GUI::PushModalAnswer([&text, screenshot, look](GUI::SModalRequest& q) {
            auto* pBox = qobject_cast<QMessageBox*>(q.m_pDialog);
            ASSERT_NE(pBox, nullptr);
            EXPECT_EQ(pBox->windowTitle(), QString("Update-Information"));
            text = pBox->text();
            ASSERT_TRUE(QTest::qWaitForWindowExposed(pBox, testutil::kPatienceMs));
            if (look) look(pBox);
            if (!screenshot.isEmpty()) {
                EXPECT_FALSE(testutil::SaveScreen(pBox, screenshot).isEmpty());
                // The sentence is on screen, in a label the user sees.
                bool bShown = false;
                for (QLabel* l : pBox->findChildren<QLabel*>())
                    if (l->isVisible() && l->text() == text && !l->visibleRegion().isEmpty()) bShown = true;
                EXPECT_TRUE(bShown);
            }
            QAbstractButton* ok = testutil::FindButton(pBox, "Ok");
            ASSERT_NE(ok, nullptr);
            QTest::mouseClick(ok, Qt::LeftButton);
        });
        QMenuBar* bar = w->menuBar();
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(w->infoMenu->menuAction()).center());
        EXPECT_TRUE(QTest::qWaitFor([w] { return w->infoMenu->isVisible(); }, testutil::kPatienceMs));
        const QRect r = w->infoMenu->actionGeometry(w->updateCheckAct);
        EXPECT_FALSE(r.isEmpty());
        testutil::HoverTo(w->infoMenu, r.center());
        {
            LogCapture quiet;
            QTest::mouseClick(w->infoMenu, Qt::LeftButton, {}, r.center());
        }
        EXPECT_EQ(GUI::PendingModalAnswers(), 0);
        return text;
    }
    QByteArray StoredFile() const
    {
        QFile f(Helper::GetUserFolder() + "versiondownload.ini");
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
    }

    LocalServer m_server;
    std::unique_ptr<HDRMainWindow> m_pWindow;
    QString m_oldLocale;
    QString m_strLocale;
    QString m_strOldCurrent;
};

TEST(DownloadAddress, OnlyHttpsOrLoopbackHttp)
{
    const struct
    {
        const char* m_pBase;
        const char* m_pExpected;
    } cases[] = {
        {"", ""},
        {"https://updates.norvane.example", "https://updates.norvane.example/products/int/versions.ini"},
        {"https://updates.norvane.example/x/", "https://updates.norvane.example/x/products/int/versions.ini"},
        {"http://127.0.0.1:8080/", "http://127.0.0.1:8080/products/int/versions.ini"},
        {"http://localhost/", "http://localhost/products/int/versions.ini"},
        {"http://[::1]:81/", "http://[::1]:81/products/int/versions.ini"},
        {"http://updates.norvane.example/", ""},
        {"http://10.0.0.1/", ""},
        {"ftp://127.0.0.1/", ""},
        {"file:///tmp/", ""},
        {"not an address", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.m_pBase);
        EXPECT_EQ(HDRMainWindow::DownloadUrl(c.m_pBase, "versions.ini").toString(), QString(c.m_pExpected));
    }
}

TEST_F(DownloadsTest, NoAddressSendsNoRequest)
{
    SetBase("");
    int connections = 0;
    QObject::connect(&m_server.server, &QTcpServer::newConnection, [&connections] { ++connections; });
    {
        LogCapture quiet;
        m_pWindow = std::make_unique<HDRMainWindow>(-1, QString(), QStringLiteral("Linux (x64 Client)"));
    }
    EXPECT_EQ(m_pWindow->m_pVersionDownloader, nullptr);
    EXPECT_EQ(m_pWindow->m_pStatTextDownloader, nullptr);
    EXPECT_TRUE(m_pWindow->findChildren<FileDownloader*>().isEmpty());
    // What the window starts from its event loop runs while a request of the
    // test is answered. Once the window is gone nothing of it can connect any
    // more; the server takes waiting connections in the order they came, so
    // when it has answered a second request it has seen any of the window's.
    EXPECT_TRUE(m_server.Answers());
    m_pWindow.reset();
    EXPECT_TRUE(m_server.Answers());
    EXPECT_EQ(connections, 2) << "only the test's own";
}

TEST_F(DownloadsTest, NewerVersionsGiveANotice)
{
    const struct
    {
        int m_iMajor, m_iMinor, m_iBuild;
        const char* m_pNamed;  // null: no notice
    } cases[] = {
        {1, 17, 0, "V1.17.00000"},
        {1, 16, 3735, "V1.16.03735"},
        {1, 16, 3734, nullptr},
        {1, 15, 9999, nullptr},
        {22, 0, 0, "V22.00.00000"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.m_iMajor) + "." + std::to_string(c.m_iMinor) + "." + std::to_string(c.m_iBuild));
        const QByteArray body = VersionsIni(c.m_iMajor, c.m_iMinor, c.m_iBuild);
        ServeVersions(LocalServer::Reply("200 OK", body));
        QString log;
        const QString notice = RunVersionDownload(&log);
        if (c.m_pNamed) {
            EXPECT_TRUE(notice.contains(HDRMainWindow::ProductKey() + " " + c.m_pNamed)) << notice.toStdString();
            EXPECT_TRUE(notice.contains("<a href=\"https://www.norvane.example/download\">"));
        } else {
            EXPECT_TRUE(notice.isEmpty()) << notice.toStdString();
        }
        EXPECT_EQ(m_pWindow->m_strUpdateInformation, notice);
        EXPECT_TRUE(log.contains(" act: 101603734 - dwn: ")) << log.toStdString();
        // Stored as it arrived, with a line end.
        EXPECT_EQ(StoredFile(), body + "\n");
    }
}

TEST_F(DownloadsTest, LateOrFailedResultsKeepTheStoredFile)
{
    // An earlier run stored a newer version.
    ServeVersions(LocalServer::Reply("200 OK", VersionsIni(1, 17, 0)));
    ASSERT_FALSE(RunVersionDownload().isEmpty());
    const QByteArray stored = StoredFile();
    m_pWindow.reset();

    ServeVersions(LocalServer::Reply("200 OK", VersionsIni(1, 16, 3734)));
    HDRMainWindow::SetDownloadClock([](double) { return 2000.5; });
    QString log;
    QString notice = RunVersionDownload(&log);
    EXPECT_TRUE(log.contains("VersionText skipped (2000ms elapsed)"));
    EXPECT_EQ(StoredFile(), stored);
    EXPECT_TRUE(notice.contains("V1.17.00000"));
    m_pWindow.reset();
    HDRMainWindow::SetDownloadClock([](double) { return 2000.0; });

    // In time but no whole reply: an error page, an empty 204, a refused
    // connection. Each keeps the stored file and shows its notice.
    const QByteArray failures[] = {LocalServer::Reply("404 Not Found", "<html>gone</html>"),
                                   LocalServer::Reply("204 No Content", "")};
    for (const QByteArray& failure : failures) {
        ServeVersions(failure);
        notice = RunVersionDownload();
        EXPECT_EQ(StoredFile(), stored);
        EXPECT_TRUE(notice.contains("V1.17.00000"));
        m_pWindow.reset();
    }
    quint16 port = 0;
    {
        QTcpServer closed;
        ASSERT_TRUE(closed.listen(QHostAddress::LocalHost));
        port = closed.serverPort();
    }
    SetBase(QString("http://127.0.0.1:%1/").arg(port));
    notice = RunVersionDownload();
    EXPECT_EQ(StoredFile(), stored);
    EXPECT_TRUE(notice.contains("V1.17.00000"));
}

// The menu's update check says "current version" only after version
// information of this run said so; otherwise that no check could be made.
TEST_F(DownloadsTest, UpdateCheckFromTheMenuSaysWhetherItCouldCheck)
{
    const QString current = "Sie benutze die aktuelle Version";
    const QString notPossible = "Die Prüfung auf Updates war nicht möglich.";

    // No address: nothing is fetched, nothing known.
    SetBase("");
    {
        LogCapture quiet;
        m_pWindow = std::make_unique<HDRMainWindow>(-1, QString(), QStringLiteral("Linux (x64 Client)"));
    }
    ASSERT_EQ(m_pWindow->m_pVersionDownloader, nullptr);
    QString text = CheckFromMenu("update_check_not_possible");
    EXPECT_TRUE(text.contains(notPossible)) << text.toStdString();
    EXPECT_FALSE(text.contains(current));
    m_pWindow.reset();
    SetBase(m_server.Base());

    const struct
    {
        const char* m_pName;
        QByteArray m_Reply;
        double m_dElapsed;
        QString m_Expected;
    } cases[] = {
        {"answer without a newer version", LocalServer::Reply("200 OK", VersionsIni(1, 16, 3734)), 0.0, current},
        {"answer with a newer version", LocalServer::Reply("200 OK", VersionsIni(1, 17, 0)), 0.0, "V1.17.00000"},
        {"not found", LocalServer::Reply("404 Not Found", "<html>gone</html>"), 0.0, notPossible},
        {"a page that names no version", LocalServer::Reply("200 OK", "<html>Anmeldung</html>"), 0.0, notPossible},
        {"answer too late", LocalServer::Reply("200 OK", VersionsIni(1, 16, 3734)), 2500.0, notPossible},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.m_pName);
        // An earlier run left the answer "current version" behind.
        {
            QFile f(Helper::GetUserFolder() + "versiondownload.ini");
            ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
            f.write(VersionsIni(1, 16, 3734) + "\n");
        }
        const double elapsed = c.m_dElapsed;
        HDRMainWindow::SetDownloadClock([elapsed](double) { return elapsed; });
        ServeVersions(c.m_Reply);
        RunVersionDownload();
        text = CheckFromMenu();
        EXPECT_TRUE(text.contains(c.m_Expected)) << text.toStdString();
        if (c.m_Expected != current) {
            EXPECT_FALSE(text.contains(current)) << text.toStdString();
        }
        m_pWindow.reset();
    }

    // A refused connection in another run: a newer version stored earlier is still announced.
    ServeVersions(LocalServer::Reply("200 OK", VersionsIni(1, 17, 0)));
    HDRMainWindow::SetDownloadClock([](double) { return 0.0; });
    RunVersionDownload();
    m_pWindow.reset();
    quint16 port = 0;
    {
        QTcpServer closed;
        ASSERT_TRUE(closed.listen(QHostAddress::LocalHost));
        port = closed.serverPort();
    }
    SetBase(QString("http://127.0.0.1:%1/").arg(port));
    RunVersionDownload();
    text = CheckFromMenu();
    EXPECT_TRUE(text.contains("V1.17.00000")) << text.toStdString();
}

// The update box keeps its dark grey in every style, and its sentence reads
// on it as text (4.5:1): "not possible" and "current version", in the dark
// free style of the first start, the light style and the first style.
TEST_F(DownloadsTest, UpdateBoxSentenceReadsOnItsGreyInEveryStyle)
{
    const QString styleFile = Helper::GetUserFolder() + "stylecode.ini";
    QFile::remove(styleFile);
    const struct
    {
        int m_iAction;  // in the style menu; -1: the first start
        const char* m_pName;
    } styles[] = {{-1, "dark"}, {3, "light"}, {0, "style_1"}};
    for (const auto& style : styles) {
        SCOPED_TRACE(style.m_pName);
        for (const bool bCurrent : {false, true}) {
            SCOPED_TRACE(bCurrent ? "current version" : "not possible");
            if (bCurrent) {
                ServeVersions(LocalServer::Reply("200 OK", VersionsIni(1, 16, 3734)));
                RunVersionDownload();
            } else {
                SetBase("");
                LogCapture quiet;
                m_pWindow = std::make_unique<HDRMainWindow>(-1, QString(), QStringLiteral("Linux (x64 Client)"));
            }
            ASSERT_NE(m_pWindow, nullptr);
            // The style file outlives the window: the next one starts in it.
            if (style.m_iAction >= 0 && !bCurrent) {
                LogCapture quiet;
                m_pWindow->m_apStyleActions[style.m_iAction]->trigger();
            }
            EXPECT_EQ(m_pWindow->m_iStyleCode, style.m_iAction < 0 ? 99 : style.m_iAction);
            bool bLooked = false;
            const QString screen =
                bCurrent || style.m_iAction == 0 ? QString() : QString("update_box_style_") + style.m_pName;
            const QString text = CheckFromMenu(screen, [&](QMessageBox* pBox) {
                const QImage shot = pBox->grab().toImage();
                QHash<QRgb, int> counts;
                for (int y = 0; y < shot.height(); ++y)
                    for (int x = 0; x < shot.width(); ++x) ++counts[shot.pixel(x, y) & 0xffffff];
                QRgb fill = 0;
                for (auto it = counts.cbegin(); it != counts.cend(); ++it)
                    if (it.value() > counts.value(fill)) fill = it.key();
                EXPECT_EQ(fill, 0x5f5f5fu) << std::hex << fill;
                for (QLabel* l : pBox->findChildren<QLabel*>()) {
                    if (!l->isVisible() || l->text() != pBox->text()) continue;
                    bLooked = true;
                    // The best contrast of the sentence's pixels to the fill.
                    const QRect place(l->mapTo(pBox, QPoint(0, 0)), l->size());
                    double best = 1.0;
                    for (int y = place.top(); y <= place.bottom(); ++y)
                        for (int x = place.left(); x <= place.right(); ++x)
                            best = std::max(best, testutil::ContrastRatio(shot.pixel(x, y), fill));
                    EXPECT_GE(best, 4.5);
                }
            });
            EXPECT_TRUE(bLooked) << text.toStdString();
            EXPECT_TRUE(text.contains(bCurrent ? "Sie benutze die aktuelle Version"
                                               : "Die Prüfung auf Updates war nicht möglich."))
                << text.toStdString();
            m_pWindow.reset();
            SetBase(m_server.Base());
        }
    }
    QFile::remove(styleFile);
}

// The notice of a newer version and the news keep the boxes' dark grey in
// every style (the start style and the seven of the style menu); each line
// of their text, the link too, reads on it as text (4.5:1). Judged line by
// line on the boxes' pixels.
TEST_F(DownloadsTest, NoticeAndNewsReadOnTheirGreyInEveryStyle)
{
    const QString styleFile = Helper::GetUserFolder() + "stylecode.ini";
    QFile::remove(styleFile);
    ServeVersions(LocalServer::Reply("200 OK", VersionsIni(1, 17, 0, {{"_de_DE", "Neuigkeit: ein neues Werkzeug"}})));
    EXPECT_FALSE(RunVersionDownload().isEmpty());
    ASSERT_NE(m_pWindow, nullptr);
    ASSERT_FALSE(m_pWindow->m_strNewsText.isEmpty());
    m_pWindow->resize(1200, 800);
    m_pWindow->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(m_pWindow.get(), testutil::kPatienceMs));

    // The box's fill, and the rows of its label's text with the best
    // contrast each reaches on that fill.
    const auto look = [](QMessageBox* pBox, QRgb* pFill, std::vector<double>* pRows) {
        const QImage shot = pBox->grab().toImage();
        QHash<QRgb, int> counts;
        for (int y = 0; y < shot.height(); ++y)
            for (int x = 0; x < shot.width(); ++x) ++counts[shot.pixel(x, y) & 0xffffff];
        QRgb fill = 0;
        for (auto it = counts.cbegin(); it != counts.cend(); ++it)
            if (it.value() > counts.value(fill)) fill = it.key();
        *pFill = fill;
        for (QLabel* l : pBox->findChildren<QLabel*>()) {
            if (!l->isVisible() || l->text() != pBox->text()) continue;
            const QRect place(l->mapTo(pBox, QPoint(0, 0)), l->size());
            // A row of text: pixel rows that differ from the fill, one after another.
            double best = 0.0;
            for (int y = place.top(); y <= place.bottom() + 1; ++y) {
                double row = 1.0;
                if (y <= place.bottom())
                    for (int x = place.left(); x <= place.right(); ++x)
                        row = std::max(row, testutil::ContrastRatio(shot.pixel(x, y), fill | 0xff000000u));
                if (row > 1.0) {
                    best = std::max(best, row);
                } else if (best > 0.0) {
                    pRows->push_back(best);
                    best = 0.0;
                }
            }
        }
    };
    for (int action = -1; action < 7; ++action) {
        SCOPED_TRACE(action < 0 ? std::string("start") : "style " + std::to_string(action + 1));
        if (action >= 0) {
            LogCapture quiet;
            m_pWindow->m_apStyleActions[action]->trigger();
        }
        for (const bool bNews : {false, true}) {
            SCOPED_TRACE(bNews ? "news" : "notice");
            bool bSeen = false;
            GUI::PushModalAnswer([&](GUI::SModalRequest& q) {
                auto* pBox = qobject_cast<QMessageBox*>(q.m_pDialog);
                ASSERT_NE(pBox, nullptr);
                ASSERT_TRUE(QTest::qWaitForWindowExposed(pBox, testutil::kPatienceMs));
                bSeen = true;
                QRgb fill = 0;
                std::vector<double> rows;
                look(pBox, &fill, &rows);
                if (action == 3 || action < 0)
                    testutil::SaveScreen(pBox, QStringLiteral("%1_box_%2").arg(bNews ? "news" : "notice",
                                                                               action < 0 ? "start" : "light"));
                EXPECT_EQ(fill, 0x5f5f5fu) << std::hex << fill;
                // The notice: headline, version, the request and the link.
                EXPECT_GE(rows.size(), bNews ? 1u : 4u);
                for (size_t i = 0; i < rows.size(); ++i) EXPECT_GE(rows[i], 4.5) << "row " << i;
                pBox->accept();
            });
            if (bNews)
                m_pWindow->ostradaLogo();
            else
                m_pWindow->ShowUpdateInformation(false);
            EXPECT_TRUE(bSeen);
        }
    }
    QFile::remove(styleFile);
}

TEST_F(DownloadsTest, NewsFollowTheLocaleAndSwitchTheLogo)
{
    const QMap<QString, QString> news = {{"_de_DE", "Neuigkeit"}, {"_en_GB", "News <b>now</b>"}};
    const struct
    {
        const char* m_pLocale;
        const char* m_pNews;
    } cases[] = {{"de_DE", "Neuigkeit"}, {"en_US", "News <b>now</b>"}, {"en_GB", "News <b>now</b>"}, {"fr_FR", ""}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.m_pLocale);
        m_strLocale = c.m_pLocale;
        ServeVersions(LocalServer::Reply("200 OK", VersionsIni(1, 16, 3734, news)));
        EXPECT_TRUE(RunVersionDownload().isEmpty());
        EXPECT_EQ(m_pWindow->m_strNewsText, QString(c.m_pNews));
        EXPECT_EQ(m_pWindow->m_pLogoButton->icon().name(),
                  QString(*c.m_pNews ? "NeutralLogoNews" : "NeutralLogo"));
        m_pWindow.reset();
    }
}

// News with letters beyond ASCII, as the operator's settings tool writes them
// and as bytes of a hand-written file: they arrive whole, also read back from
// the stored file, not one odd letter per UTF-8 byte.
TEST_F(DownloadsTest, NewsWithUmlautsArriveWhole)
{
    const QString text = QStringLiteral("Neue Vorlagen und schnellere Vergr\u00f6\u00dferung");
    QByteArray handWritten = VersionsIni(1, 16, 3734, {{"_de_DE", "NEWS"}});
    handWritten.replace("NEWS", text.toUtf8());
    m_strLocale = "de_DE";
    for (const QByteArray& body : {VersionsIni(1, 16, 3734, {{"_de_DE", text}}), handWritten}) {
        ServeVersions(LocalServer::Reply("200 OK", body));
        EXPECT_TRUE(RunVersionDownload().isEmpty());
        EXPECT_EQ(m_pWindow->m_strNewsText, text);
        m_pWindow.reset();
    }
}

TEST_F(DownloadsTest, NoticeLinksOnlyAWebAddressAndEscapesIt)
{
    const struct
    {
        const char* m_pUrl;
        const char* m_pLink;
    } cases[] = {
        {"https://www.norvane.example/get?a=1&b=2", "<a href=\"https://www.norvane.example/get?a=1&amp;b=2\">"},
        {"javascript:alert(1)", "<a href=\"\">"},
        {"\"><img src=x>", "<a href=\"\">"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.m_pUrl);
        ServeVersions(LocalServer::Reply("200 OK", VersionsIni(1, 17, 0, {}, c.m_pUrl)));
        const QString notice = RunVersionDownload();
        EXPECT_TRUE(notice.contains(c.m_pLink)) << notice.toStdString();
        EXPECT_FALSE(notice.contains("<img"));
        m_pWindow.reset();
    }
}

TEST_F(DownloadsTest, WelcomeHashIsStoredWhileTheBoxIsTicked)
{
    const QByteArray text = "<p>Willkommen</p>";
    m_server.responses["/welcome.html"] = LocalServer::Reply("200 OK", text);
    ServeVersions(LocalServer::Reply("200 OK", VersionsIni(1, 16, 3734)));
    RunVersionDownload();
    HDRMainWindow* w = m_pWindow.get();
    const QString hash = QCryptographicHash::hash(text, QCryptographicHash::Md5).toHex();
    auto fetch = [&](QString* pLog) {
        w->m_pWelcomeDownloader = new FileDownloader(QUrl(m_server.Base() + "welcome.html"), w);
        QObject::connect(w->m_pWelcomeDownloader, &FileDownloader::downloaded, w,
                         &HDRMainWindow::getDownloadedWelcomeText);
        QSignalSpy done(w->m_pWelcomeDownloader, &FileDownloader::downloaded);
        LogCapture log;
        ASSERT_TRUE(QTest::qWaitFor([&done] { return !done.isEmpty(); }, testutil::kPatienceMs));
        *pLog = log.Text();
    };
    auto storedHash = [] {
        QSettings s(Helper::GetUserFolder() + "welcome.ini", QSettings::IniFormat);
        return s.value("Hash").toString();
    };
    QString log;
    ASSERT_TRUE(w->m_pWelcomeWindow->m_pShowAlwaysCheckBox->isChecked());
    fetch(&log);
    EXPECT_EQ(storedHash(), hash);
    // Ticked: an identical text is not skipped.
    fetch(&log);
    EXPECT_EQ(storedHash(), hash);
    EXPECT_FALSE(log.contains("skipped"));
    // Unticked: an identical text is skipped, a late one too.
    w->m_pWelcomeWindow->m_pShowAlwaysCheckBox->setChecked(false);
    fetch(&log);
    EXPECT_TRUE(log.contains("Welcome Window skipped (hash identical)"));
    HDRMainWindow::SetDownloadClock([](double) { return 5000.0; });
    fetch(&log);
    EXPECT_TRUE(log.contains("Welcome Window skipped (2000ms elapsed)"));
}

}  // namespace

}  // namespace window_downloads_test
