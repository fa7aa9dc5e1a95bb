/*
 * Asks the desktop's screen-saver service over D-Bus to hold off, and takes that request back on
 * destruction. Construction sends the call and returns, and the reply handler later stores the
 * granted cookie. The request is therefore pending, granted or absent, and the destructor handles
 * each state differently. A missing bus or an error reply leaves neither a cookie nor a pending
 * call, so teardown then has nothing to do.
 */
#include "ride/screensaverblocker.h"

#include "core/appidentity.h"
#include "core/logging.h"

#include <QDBusConnection>
#include <QDBusError>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>

namespace velorin::ride {

namespace {

constexpr char inhibitReason[] = "A ride is on screen";

void logUnavailable(const QString& why)
{
    qCInfo(lcRide).noquote() << "Screen saver cannot be held off during the ride:" << why;
}

// Withdraws one granted request. Nothing waits for the answer: the service drops a client's
// requests by itself when its bus connection goes.
void releaseInhibition(const QDBusConnection& bus, std::uint32_t cookie)
{
    QDBusMessage call = QDBusMessage::createMethodCall(QString::fromLatin1(ScreenSaverBlocker::serviceName),
                                                       QString::fromLatin1(ScreenSaverBlocker::objectPath),
                                                       QString::fromLatin1(ScreenSaverBlocker::interfaceName),
                                                       QStringLiteral("UnInhibit"));
    call << cookie;
    bus.asyncCall(call);
    qCDebug(lcRide) << "Screen saver request withdrawn, cookie" << cookie;
}

} // namespace

ScreenSaverBlocker::ScreenSaverBlocker(QObject* parent)
    : ScreenSaverBlocker(QDBusConnection::sessionBus(), parent)
{
}

ScreenSaverBlocker::ScreenSaverBlocker(const QDBusConnection& bus, QObject* parent)
    : QObject(parent), m_busName(bus.name())
{
    requestInhibition(bus);
}

ScreenSaverBlocker::~ScreenSaverBlocker()
{
    // Looks up the existing connection by the name kept at construction; this opens no new one.
    const QDBusConnection bus(m_busName);
    // Tests for presence, not value, so a granted cookie of 0 is withdrawn too.
    if (m_cookie) {
        releaseInhibition(bus, *m_cookie);
        return;
    }
    if (!m_pendingInhibit)
        return;
    // The answer is still on its way: the watcher outlives the blocker and withdraws the
    // request as soon as the cookie arrives, so no request is left behind.
    QDBusPendingCallWatcher* watcher = m_pendingInhibit;
    // The reply must no longer reach handleInhibitReply, whose object is going away.
    watcher->disconnect(this);
    // As a child, the watcher would be deleted by the QObject destructor and the cookie lost with
    // it.
    watcher->setParent(nullptr);
    const QString busName = m_busName;
    // The lambda holds its own copy of the bus name because the blocker's members are gone by
    // then. An error reply granted nothing, so it is just cleaned up.
    QObject::connect(watcher, &QDBusPendingCallWatcher::finished, watcher, [busName](QDBusPendingCallWatcher* call) {
        const QDBusPendingReply<std::uint32_t> reply = *call;
        if (!reply.isError())
            releaseInhibition(QDBusConnection(busName), reply.value());
        call->deleteLater();
    });
}

void ScreenSaverBlocker::requestInhibition(const QDBusConnection& bus)
{
    if (!bus.isConnected()) {
        logUnavailable(QStringLiteral("no session bus (%1)").arg(bus.lastError().message()));
        return;
    }
    QDBusMessage call = QDBusMessage::createMethodCall(QString::fromLatin1(serviceName), QString::fromLatin1(objectPath),
                                                       QString::fromLatin1(interfaceName), QStringLiteral("Inhibit"));
    call << QString::fromLatin1(config::applicationName) << QString::fromLatin1(inhibitReason);
    m_pendingInhibit = new QDBusPendingCallWatcher(bus.asyncCall(call), this);
    connect(m_pendingInhibit, &QDBusPendingCallWatcher::finished, this, &ScreenSaverBlocker::handleInhibitReply);
}

void ScreenSaverBlocker::handleInhibitReply(QDBusPendingCallWatcher* watcher)
{
    const QDBusPendingReply<std::uint32_t> reply = *watcher;
    // Deletion is deferred because the watcher is still emitting the signal that led here.
    watcher->deleteLater();
    // Cleared by hand, since the QPointer stays set until the deferred deletion runs.
    m_pendingInhibit = nullptr;
    if (reply.isError()) {
        logUnavailable(QStringLiteral("no screen-saver service (%1)").arg(reply.error().message()));
        return;
    }
    m_cookie = reply.value();
    qCDebug(lcRide) << "Display kept awake for the ride, cookie" << *m_cookie;
}

} // namespace velorin::ride

#include "moc_screensaverblocker.cpp"
