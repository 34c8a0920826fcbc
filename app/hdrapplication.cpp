#include "app/hdrapplication.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileOpenEvent>
#include <QKeyEvent>
#include <QLocalServer>
#include <QLocalSocket>
#include <QMessageBox>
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
const char* const kBufferProperty = "brivexMessageBuffer";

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

    // A first instance answers at once; a name left by a crashed owner
    // refuses the connection and is taken over below.
    auto* pPeer = new QLocalSocket(this);
    pPeer->connectToServer(m_strChannel, QIODevice::WriteOnly);
    if (pPeer->waitForConnected(kConnectTimeoutMs)) {
        m_bIsRunning = true;
        m_pPeer = pPeer;
    } else {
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
        m_Clients.append(pSocket);
        connect(pSocket, &QLocalSocket::readyRead, this, &HDRApplication::checkForMessage);
        connect(pSocket, &QLocalSocket::disconnected, this, [this, pSocket]() {
            checkForMessage();
            m_Clients.removeAll(pSocket);
            pSocket->deleteLater();
        });
    }
    checkForMessage();
}

void HDRApplication::checkForMessage()
{
    for (QLocalSocket* pSocket : QList<QLocalSocket*>(m_Clients)) {
        QByteArray buffer = pSocket->property(kBufferProperty).toByteArray() + pSocket->readAll();
        int end;
        while ((end = buffer.indexOf('\0')) >= 0) {
            const QByteArray packet = buffer.left(end);
            buffer.remove(0, end + 1);
            if (packet.startsWith('1')) emit messageAvailable(QString::fromUtf8(packet.mid(1)));
        }
        if (buffer.size() > kMaxMessageBytes + 1) {
            std::cout << "HDRApplication::checkForMessage() message over " << kMaxMessageBytes
                      << " bytes refused" << std::endl;
            buffer.clear();
            pSocket->abort();
        }
        pSocket->setProperty(kBufferProperty, buffer);
    }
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
