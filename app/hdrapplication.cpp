#include "app/hdrapplication.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileOpenEvent>
#include <QKeyEvent>
#include <QLocalServer>
#include <QLocalSocket>
#include <QLockFile>
#include <QMessageBox>
#include <QMetaMethod>
#include <QSysInfo>
#include <QThread>

#include <sys/stat.h>
#include <unistd.h>

#include <iostream>
#include <new>
#include <typeinfo>

#include "engine/mp_values.h"
#include "gui/foundation/hdrmainwindowbase.h"
#include "gui/foundation/helper.h"
#include "gui/foundation/modalseam.h"

namespace {

constexpr int kConnectTimeoutMs = 1000;
constexpr int kWriteTimeoutMs = 5000;
constexpr int kLockTimeoutMs = 10000;
constexpr int kBusyTries = 20;

HDRApplication::RecoverySaver& Saver()
{
    static HDRApplication::RecoverySaver saver;
    return saver;
}

// Without a main window (no saver installed) nothing can be saved.
bool SaveNoProject(const QString& strPath)
{
    static bool bLogged = false;
    if (!bLogged) {
        bLogged = true;
        std::cout << "HDRApplication::SaveProjectToPath() no project to save: " << strPath.toLocal8Bit().constData()
                  << std::endl;
    }
    return false;
}

bool InputLockOn()
{
    return MP_UI_GetDeGhostOptimizing() != 0 || MP_UI_GetAnimMode() == 1 || MP_UI_GetPreviewCreationMode() > 0;
}

bool PassesInputLock(QEvent::Type t)
{
    switch (t) {
    case QEvent::Paint:
    case QEvent::Resize:
    case QEvent::UpdateRequest:
    case QEvent::UpdateLater:
    case QEvent::Close:
    case QEvent::Leave:
    case QEvent::Move:
    case QEvent::HoverLeave:
        return true;
    default:
        return false;
    }
}

bool IsEscapePress(QEvent* e)
{
    return e->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(e)->key() == Qt::Key_Escape;
}

}  // namespace

QString InstanceKeyForVersion(int iMajor, int iMinor)
{
    return QStringLiteral("BRIVEX_%1_%2_C77EF53D").arg(iMajor).arg(iMinor);
}

QString HDRApplication::ChannelName(const QString& strKey, const QString& strSettingsFolder)
{
    const QByteArray hash = QCryptographicHash::hash(strSettingsFolder.toUtf8(), QCryptographicHash::Sha256);
    return strKey + QStringLiteral("_") + QString::fromLatin1(hash.toHex().left(12));
}

bool HDRApplication::IsPrivateFolder(const QString& strPath)
{
    if (strPath.isEmpty()) return false;
    struct stat st;
    if (lstat(QFile::encodeName(strPath).constData(), &st) != 0) return false;
    return S_ISDIR(st.st_mode) && st.st_uid == geteuid() && (st.st_mode & 077) == 0;
}

QString HDRApplication::ChannelFolder(const QString& strRuntimeDir, const QString& strTempDir)
{
    if (IsPrivateFolder(strRuntimeDir)) return strRuntimeDir;
    if (strTempDir.isEmpty()) return QString();
    const QString folder = strTempDir + QStringLiteral("/brivex-") + QString::number(geteuid());
    // An existing entry is never changed or followed: it passes the check or
    // the channel is not used.
    mkdir(QFile::encodeName(folder).constData(), 0700);
    return IsPrivateFolder(folder) ? folder : QString();
}

HDRApplication::HDRApplication(int& argc, char** argv, const QString& strKey) : QApplication(argc, argv)
{
    installEventFilter(this);

    const QString folder = ChannelFolder(qEnvironmentVariable("XDG_RUNTIME_DIR"), QDir::tempPath());
    if (folder.isEmpty()) {
        std::cout << "HDRApplication::HDRApplication() no private folder for the instance channel" << std::endl;
        std::cout << "Unable to create single instance." << std::endl;
        m_strOSName = tr("Betriebssystem") + QStringLiteral(": ") + QSysInfo::prettyProductName();
        return;
    }
    m_strChannel = folder + QStringLiteral("/") + ChannelName(strKey, Helper::GetUserFolder());

    // Two starts at the same moment would both find nobody listening and
    // both listen: the look and the listen happen under a lock file. A lock
    // left by a crashed start is stale and taken over by QLockFile.
    QLockFile lock(m_strChannel + QStringLiteral(".lock"));
    if (!lock.tryLock(kLockTimeoutMs))
        std::cout << "HDRApplication::HDRApplication() instance lock not taken (" << int(lock.error())
                  << "), deciding without it" << std::endl;

    // A first instance answers at once; a name left by a crashed owner
    // refuses the connection and is taken over below. A first instance that
    // is busy (its connection queue full) is waited for, never replaced.
    auto* pPeer = new QLocalSocket(this);
    bool bConnected = false;
    QLocalSocket::LocalSocketError eError = QLocalSocket::UnknownSocketError;
    for (int iTry = 0; iTry < kBusyTries && !bConnected; ++iTry) {
        pPeer->connectToServer(m_strChannel, QIODevice::WriteOnly);
        bConnected = pPeer->waitForConnected(kConnectTimeoutMs);
        eError = pPeer->error();
        if (!bConnected) pPeer->abort();
        if (eError == QLocalSocket::ServerNotFoundError || eError == QLocalSocket::ConnectionRefusedError) break;
    }
    const bool bNobodyListens =
        eError == QLocalSocket::ServerNotFoundError || eError == QLocalSocket::ConnectionRefusedError;
    if (bConnected) {
        m_bIsRunning = true;
        m_pPeer = pPeer;
    } else if (!bNobodyListens) {
        std::cout << "HDRApplication::HDRApplication() the running instance does not answer (" << int(eError) << ")"
                  << std::endl;
        delete pPeer;
        m_bIsRunning = true;
    } else {
        std::cout << "HDRApplication::HDRApplication() no running instance (" << int(eError) << ")" << std::endl;
        delete pPeer;
        QLocalServer::removeServer(m_strChannel);
        m_pServer = new QLocalServer(this);
        m_pServer->setSocketOptions(QLocalServer::UserAccessOption);
        if (!m_pServer->listen(m_strChannel)) {
            std::cout << "Unable to create single instance." << std::endl;
            delete m_pServer;
            m_pServer = nullptr;
            return;
        }
        connect(m_pServer, &QLocalServer::newConnection, this, &HDRApplication::acceptConnections);
    }

    m_strOSName = tr("Betriebssystem") + QStringLiteral(": ") + QSysInfo::prettyProductName();
}

HDRApplication::~HDRApplication()
{
    if (m_pServer) m_pServer->close();
}

bool HDRApplication::sendMessage(const QString& strText)
{
    if (!m_bIsRunning || !m_pPeer) return false;
    const QByteArray utf8 = strText.toUtf8();
    if (utf8.size() > kMaxMessageBytes) {
        std::cout << "HDRApplication::sendMessage() message of " << utf8.size() << " bytes refused (limit "
                  << kMaxMessageBytes << ")" << std::endl;
        return false;
    }
    QByteArray packet = QByteArray("1") + utf8;
    packet.append('\0');
    m_pPeer->write(packet);
    bool bOk = m_pPeer->waitForBytesWritten(kWriteTimeoutMs) || m_pPeer->bytesToWrite() == 0;
    m_pPeer->disconnectFromServer();
    if (m_pPeer->state() != QLocalSocket::UnconnectedState) m_pPeer->waitForDisconnected(kWriteTimeoutMs);
    return bOk;
}

void HDRApplication::acceptConnections()
{
    while (QLocalSocket* pSocket = m_pServer->nextPendingConnection()) {
        m_Clients.insert(pSocket, QByteArray());
        // Messages are emitted from the event loop, never inside a socket's
        // own signal: their handling runs event loops that may delete it.
        connect(pSocket, &QLocalSocket::readyRead, this, [this, pSocket]() {
            ReadClient(pSocket);
            QMetaObject::invokeMethod(this, &HDRApplication::checkForMessage, Qt::QueuedConnection);
        });
        connect(pSocket, &QLocalSocket::disconnected, this, [this, pSocket]() {
            ReadClient(pSocket);
            m_Clients.remove(pSocket);
            pSocket->deleteLater();
            QMetaObject::invokeMethod(this, &HDRApplication::checkForMessage, Qt::QueuedConnection);
        });
        ReadClient(pSocket);
    }
    QMetaObject::invokeMethod(this, &HDRApplication::checkForMessage, Qt::QueuedConnection);
}

void HDRApplication::ReadClient(QLocalSocket* pSocket)
{
    const auto it = m_Clients.constFind(pSocket);
    if (it == m_Clients.constEnd()) return;
    QByteArray buffer = it.value() + pSocket->readAll();
    int end;
    while ((end = buffer.indexOf('\0')) >= 0) {
        const QByteArray packet = buffer.left(end);
        buffer.remove(0, end + 1);
        if (packet.startsWith('1')) m_PendingMessages.append(QString::fromUtf8(packet.mid(1)));
    }
    if (buffer.size() > kMaxMessageBytes + 1) {
        std::cout << "HDRApplication::checkForMessage() message over " << kMaxMessageBytes << " bytes refused"
                  << std::endl;
        m_Clients.insert(pSocket, QByteArray());
        pSocket->abort();  // may emit disconnected, which forgets the socket
        return;
    }
    m_Clients.insert(pSocket, buffer);
}

void HDRApplication::connectNotify(const QMetaMethod& signal)
{
    // Messages that came while nobody listened (during start-up) follow now.
    if (signal == QMetaMethod::fromSignal(&HDRApplication::messageAvailable))
        QMetaObject::invokeMethod(this, &HDRApplication::checkForMessage, Qt::QueuedConnection);
    QApplication::connectNotify(signal);
}

void HDRApplication::DeliverMessages()
{
    // Start-up runs event loops before the main window listens: a message
    // waits for its receiver.
    if (m_bDelivering || !isSignalConnected(QMetaMethod::fromSignal(&HDRApplication::messageAvailable))) return;
    m_bDelivering = true;
    struct SReset
    {
        bool& m_bFlag;
        ~SReset() { m_bFlag = false; }
    } reset{m_bDelivering};
    while (!m_PendingMessages.isEmpty()) emit messageAvailable(m_PendingMessages.takeFirst());
}

void HDRApplication::checkForMessage()
{
    for (QLocalSocket* pSocket : m_Clients.keys()) ReadClient(pSocket);
    DeliverMessages();
}

void HDRApplication::SetRecoverySaver(RecoverySaver saver) { Saver() = std::move(saver); }

bool HDRApplication::SaveProjectToPath(const QString& strPath)
{
    return Saver() ? Saver()(strPath) : SaveNoProject(strPath);
}

bool HDRApplication::event(QEvent* e)
{
    if (e->type() == QEvent::FileOpen) {
        m_strFileOpen = static_cast<QFileOpenEvent*>(e)->file();
        e->accept();
        return true;
    }
    return QApplication::event(e);
}

bool HDRApplication::eventFilter(QObject* pObject, QEvent* e)
{
    const bool r = QObject::eventFilter(pObject, e);

    if (InputLockOn()) {
        if (e->type() == QEvent::KeyPress) {
            if (IsEscapePress(e)) {
                MP_UI_SetCancelRequest(1);
                return true;
            }
        } else if (!PassesInputLock(e->type())) {
            return true;
        }
    }

    if (MP_UI_GetCalculationActive() != 0 && MP_UI_GetBatchMode() == 0 && MP_UI_GetAnimMode() == 0 &&
        IsEscapePress(e)) {
        std::cout << "ESC pressed during calculation -> CancelRequest" << std::endl;
        MP_UI_SetAbort(1);
        return true;
    }
    return r;
}

bool HDRApplication::notify(QObject* pReceiver, QEvent* e)
{
    try {
        return QApplication::notify(pReceiver, e);
    } catch (const std::bad_alloc& ex) {
        const QString detail = QString::asprintf("Error %s sending event %s to object %s (%s)", ex.what(),
                                                 typeid(*e).name(), pReceiver->objectName().toLocal8Bit().constData(),
                                                 typeid(*pReceiver).name());
        ShowFatalError(tr("Ein schwerwiegender Speicherfehler ist aufgetreten"), detail);
    } catch (...) {
        ShowFatalError(tr("Ein schwerwiegender Fehler ist aufgetreten"), QString());
    }
    return false;
}

void HDRApplication::ShowFatalError(const QString& strHeadline, const QString& strDetail)
{
    // A box belongs to the GUI thread: from any other thread the error is
    // logged and the box follows in the GUI thread.
    if (QThread::currentThread() != thread()) {
        std::cout << "HDRApplication::notify() " << strHeadline.toLocal8Bit().constData() << " "
                  << strDetail.toLocal8Bit().constData() << std::endl;
        QMetaObject::invokeMethod(this, [this, strHeadline, strDetail]() { ShowFatalError(strHeadline, strDetail); },
                                  Qt::QueuedConnection);
        return;
    }

    bool bSaved = false;
    if (HDRMainWindowBase* pMain = HDRMainWindowBase::Instance())
        bSaved = SaveProjectToPath(pMain->GetSettingsFolder() + QStringLiteral("Recover") +
                                   QStringLiteral(".brivexProject"));

    QString text = tr("Client Version") + QStringLiteral(": ") + QStringLiteral("V1.16.03734") +
                   QStringLiteral(" (64-Bit)") + QStringLiteral("\r\n") + m_strOSName + QStringLiteral("\r\n\r\n") +
                   strHeadline + QStringLiteral("\r\n\r\n");
    if (bSaved)
        text += tr("Eine Projektdatei wurde gespeichert - dieses Projekt wird mit dem nächsten regulären "
                   "Programmstart automatisch geladen.") +
                QStringLiteral("\r\n\r\n");
    if (!strDetail.isEmpty()) text += strDetail;

    QMessageBox box;
    box.setText(text);
    std::cout << "HDRApplication::notify() " << strHeadline.toLocal8Bit().constData() << std::endl;
    GUI::ExecDialog(&box);
    QCoreApplication::exit(0);
}
