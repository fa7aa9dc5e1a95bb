#pragma once

#include <QObject>
#include <QPointer>
#include <QString>

#include <cstdint>
#include <optional>

class QDBusConnection;
class QDBusPendingCallWatcher;

namespace velorin::ride {

// Keeps the display from blanking and the computer from going to sleep while a ride is on
// screen: the desktop's screen-saver service is asked to hold off from construction until
// destruction. Without a session bus or without that service the ride goes on as it is and
// one info line says so.
//
// The request is asynchronous, so making the ride view never waits on the bus. A blocker
// destroyed before the service answered still withdraws its request once the answer (the
// cookie) arrives.
class ScreenSaverBlocker : public QObject {
    Q_OBJECT

public:
    // On the session bus.
    explicit ScreenSaverBlocker(QObject* parent = nullptr);
    // On the given bus connection.
    ScreenSaverBlocker(const QDBusConnection& bus, QObject* parent);
    ~ScreenSaverBlocker() override;

    ScreenSaverBlocker(const ScreenSaverBlocker&) = delete;
    ScreenSaverBlocker& operator=(const ScreenSaverBlocker&) = delete;

    // Whether the service has granted the request (false while it is still on its way).
    bool isInhibiting() const { return m_cookie.has_value(); }

    static constexpr char serviceName[] = "org.freedesktop.ScreenSaver";
    static constexpr char objectPath[] = "/org/freedesktop/ScreenSaver";
    static constexpr char interfaceName[] = "org.freedesktop.ScreenSaver";

private:
    void requestInhibition(const QDBusConnection& bus);
    void handleInhibitReply(QDBusPendingCallWatcher* watcher);

    QString m_busName;
    std::optional<std::uint32_t> m_cookie;
    QPointer<QDBusPendingCallWatcher> m_pendingInhibit;
};

} // namespace velorin::ride
