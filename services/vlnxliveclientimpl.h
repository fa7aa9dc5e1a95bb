#pragma once

#include "core/clock.h"
#include "services/reconnectbackoff.h"
#include "services/vlnxliveclient.h"

#include <QAbstractSocket>
#include <QList>
#include <QPointer>
#include <QSslError>
#include <QString>
#include <QUrl>

#include <chrono>

class QThread;
class QWebSocket;

namespace velorin::network {

// How the link keeps itself healthy. The defaults are the live server's; tests shorten
// nothing but run them on a manual clock.
struct LiveLinkOptions {
    std::chrono::milliseconds pingInterval{3000};
    std::chrono::milliseconds pongTimeout{1000};
    std::chrono::milliseconds timeSyncInterval{15000};
    // A late pong closes the link only when nothing at all arrived for longer than this.
    std::chrono::milliseconds deadLinkAfter{10000};
    std::chrono::milliseconds reconnectInitial{250};
    std::chrono::milliseconds reconnectMaximum{5000};
    // How long destruction waits for the link's thread.
    std::chrono::milliseconds shutdownWait{1000};
    // Bearer credential of the handshake; empty takes the deployment's build setting.
    QString credential;
};

// The live link on a WebSocket, on a thread of its own ("VlNxLiveClientThread"). Build it
// on the owner's thread, which must also destroy it; connectToHost and sendTextMessage
// may be called from any thread. Once connected it reconnects by itself, with back-off,
// for as long as it lives. A build without a live host (no address, or one in the
// reserved "invalid" domain, which never resolves) makes no attempt at all.
class VlNxLiveClientImpl final : public VlNxLiveClient {
    Q_OBJECT

public:
    VlNxLiveClientImpl(QUrl url, QString clientId, QObject* parent = nullptr,
                       const util::time::Clock& clock = util::time::currentClock(), LiveLinkOptions options = {});
    ~VlNxLiveClientImpl() override;

    static bool hasLiveHost(const QUrl& url);

public slots:
    void connectToHost();
    bool sendTextMessage(const QJsonObject& textMessage) override;

private slots:
    void onConnected();
    void onDisconnected();
    void onSslErrors(const QList<QSslError>& errors);
    void onError(QAbstractSocket::SocketError error);
    void connectToHostInternal();
    void closeConnectionInternal();
    bool sendTextMessageInternal(const QJsonObject& textMessage);
    void onTextMessageReceived(const QString& message);
    void sendPingMessage();
    void onPongTimeout();

private:
    void onPong(quint64 elapsedTime, const QByteArray& payload);
    void onStateChanged(QAbstractSocket::SocketState state);
    void onAttemptTimeout();
    void sendTimeRequest();
    void onTimeResponse(const QJsonObject& message);
    void stopTimers();
    // On the link's thread: closes the socket, deletes it and the timers there and ends
    // the thread's event loop.
    void shutDownOnClientThread();

    const util::time::Clock& m_clock;
    const LiveLinkOptions m_options;
    QPointer<QThread> m_thread;
    bool m_reconnectEnabled = false;
    const QUrl m_url;
    const QString m_clientId;
    QWebSocket* m_socket = nullptr;
    util::time::Timer* m_pingTimer = nullptr;
    util::time::Timer* m_pongTimeoutTimer = nullptr;
    util::time::Timer* m_timeSyncTimer = nullptr;
    util::time::Timer* m_reconnectTimer = nullptr;
    // Bounds an attempt that the server took but never answered.
    util::time::Timer* m_attemptTimer = nullptr;
    // Steady time of the last frame or pong: the dead-link rule must not be stretched or
    // cut short when the wall clock is set.
    util::time::DurationType m_lastReceivedAt;
    ReconnectBackoff m_backoff;
    // An attempt is under way or a connection is up: its end is reported once, whether
    // the socket tells it as a disconnection or only as a return to the unconnected state.
    bool m_attemptOpen = false;
};

// The one link of the program, to the deployment's live endpoint; the caller owns it.
VlNxLiveClientImpl* createLiveClient(const QString& clientId);

} // namespace velorin::network
