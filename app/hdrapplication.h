#pragma once
// The program's QApplication: one instance per user, the input lock while
// engine runs that must not be disturbed are active, and the last handler of
// exceptions that escape an event handler.
#include <QApplication>
#include <QHash>
#include <QString>
#include <QStringList>
#include <functional>

class QLocalServer;
class QLocalSocket;

// Key of the single-instance channel; main forms it with InstanceKeyForVersion(1, 3).
QString InstanceKeyForVersion(int iMajor, int iMinor);

class HDRApplication : public QApplication
{
    Q_OBJECT
public:
    HDRApplication(int& argc, char** argv, const QString& strKey);
    ~HDRApplication() override;

    bool isRunning() const { return m_bIsRunning; }
    // Hands the text to the first instance; false when this is the first
    // instance or the text cannot be delivered.
    bool sendMessage(const QString& strText);

    // Name of the local socket: key plus a short hash of the per-user folder,
    // so that runs with different home folders never meet.
    static QString ChannelName(const QString& strKey, const QString& strSettingsFolder);
    // Folder of the channel: one that only this user can write into, so no
    // other user can take the name first or stand in for the first instance.
    // The runtime folder when it is private, else "brivex-<uid>" in the temp
    // folder (created 0700); empty when neither is private.
    static QString ChannelFolder(const QString& strRuntimeDir, const QString& strTempDir);
    // A real folder (no link), owned by this user, without group or other access.
    static bool IsPrivateFolder(const QString& strPath);
    // Largest message in UTF-8 bytes; longer ones are refused, never cut.
    static constexpr int kMaxMessageBytes = 64 * 1024;

    // Saves the recovery project after a fatal error; true only when a
    // project was saved. The main window installs its own saver.
    using RecoverySaver = std::function<bool(const QString& strPath)>;
    static void SetRecoverySaver(RecoverySaver saver);
    static bool SaveProjectToPath(const QString& strPath);

    QString m_strFileOpen;

signals:
    void messageAvailable(QString strMessage);

public slots:
    void checkForMessage();

protected:
    bool event(QEvent* e) override;
    bool eventFilter(QObject* pObject, QEvent* e) override;
    bool notify(QObject* pReceiver, QEvent* e) override;
    void connectNotify(const QMetaMethod& signal) override;

private:
    void acceptConnections();
    // Takes the complete messages of one client into the queue; emits nothing.
    void ReadClient(QLocalSocket* pSocket);
    // Emits the queued messages one after the other. A message that arrives
    // while one is handled (a load runs its own event loop) waits its turn
    // and follows when that handling returns.
    void DeliverMessages();
    void ShowFatalError(const QString& strHeadline, const QString& strDetail);

    bool m_bIsRunning = false;
    QString m_strChannel;
    QLocalServer* m_pServer = nullptr;
    QLocalSocket* m_pPeer = nullptr;  // second start: connection to the first
    QHash<QLocalSocket*, QByteArray> m_Clients;  // connected starts and their unfinished bytes
    QStringList m_PendingMessages;
    bool m_bDelivering = false;
    QString m_strOSName;
};
