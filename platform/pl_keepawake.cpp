#include "platform/pl_keepawake.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusUnixFileDescriptor>
#include <QString>
#include <QVariant>
#include <unistd.h>

namespace platform {

namespace {
// The descriptor logind hands out; the lock lasts while it is open.
int g_iInhibitFd = -1;
}  // namespace

bool InhibitSleep(const char* who, const char* why)
{
    ReleaseSleepInhibit();
    QDBusConnection bus = QDBusConnection::systemBus();
    if (!bus.isConnected()) return false;
    QDBusMessage msg = QDBusMessage::createMethodCall(
        QStringLiteral("org.freedesktop.login1"), QStringLiteral("/org/freedesktop/login1"),
        QStringLiteral("org.freedesktop.login1.Manager"), QStringLiteral("Inhibit"));
    msg << QStringLiteral("sleep:idle") << QString::fromUtf8(who) << QString::fromUtf8(why)
        << QStringLiteral("block");
    const QDBusMessage reply = bus.call(msg, QDBus::Block, 5000);
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty()) return false;
    const QDBusUnixFileDescriptor fd = reply.arguments().constFirst().value<QDBusUnixFileDescriptor>();
    if (!fd.isValid()) return false;
    // The message's descriptor closes with it: keep a copy of our own.
    g_iInhibitFd = ::dup(fd.fileDescriptor());
    return g_iInhibitFd >= 0;
}

void ReleaseSleepInhibit()
{
    if (g_iInhibitFd >= 0) {
        ::close(g_iInhibitFd);
        g_iInhibitFd = -1;
    }
}

bool SleepInhibited() { return g_iInhibitFd >= 0; }

}  // namespace platform
