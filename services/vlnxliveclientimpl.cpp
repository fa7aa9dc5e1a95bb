/*
 * Runs a WebSocket and its timers on a thread of its own and keeps the link up by itself. Public
 * calls are queued to that thread, so the socket and timers are touched only there once the
 * constructor is done. An attempt starts in connectToHostInternal and leads either to onConnected,
 * which starts the ping and time-sync timers, or to onDisconnected, which also handles the loss of
 * an open link and schedules the next attempt. Shutdown deletes socket and timers on the link's
 * thread; a null m_socket then tells queued calls that the link is gone.
 */
#include "services/vlnxliveclientimpl.h"

#include "buildsettings.h"
#include "core/logging.h"
#include "core/networkaccessmanager.h"
#include "services/liveframe.h"

#include <QDeadlineTimer>
#include <QJsonDocument>
#include <QMetaObject>
#include <QNetworkRequest>
#include <QSemaphore>
#include <QThread>
#include <QWebSocket>

#include <memory>

namespace velorin::network {

namespace {

util::time::DurationType ticksOf(std::chrono::milliseconds duration)
{
    return util::time::fromMilliseconds(duration.count());
}

// One line of JSON without whitespace, used for the wire as well as for the log.
QString compactText(const QJsonObject& object)
{
    return QString::fromUtf8(QJsonDocument(object).toJson(QJsonDocument::Compact));
}

} // namespace

VlNxLiveClientImpl::VlNxLiveClientImpl(QUrl url, QString clientId, QObject* parent, const util::time::Clock& clock,
                                       LiveLinkOptions options)
    : VlNxLiveClient(parent)
    , m_clock(clock)
    , m_options(std::move(options))
    , m_thread(new QThread)
    , m_url(std::move(url))
    , m_clientId(std::move(clientId))
    , m_socket(new QWebSocket(QString(), QWebSocketProtocol::Version13, this))
    , m_pingTimer(clock.createTimer(this))
    , m_pongTimeoutTimer(clock.createTimer(this))
    , m_timeSyncTimer(clock.createTimer(this))
    , m_reconnectTimer(clock.createTimer(this))
    , m_attemptTimer(clock.createTimer(this))
    , m_lastReceivedAt(clock.steadyNow())
    , m_backoff(m_options.reconnectInitial, m_options.reconnectMaximum)
{
    // The two duration signals cross to the manager's thread.
    qRegisterMetaType<std::chrono::milliseconds>("std::chrono::milliseconds");
    m_pingTimer->setInterval(ticksOf(m_options.pingInterval));
    m_pongTimeoutTimer->setInterval(ticksOf(m_options.pongTimeout));
    m_pongTimeoutTimer->setSingleShot(true);
    m_timeSyncTimer->setInterval(ticksOf(m_options.timeSyncInterval));
    // No interval is set here: onDisconnected passes each back-off delay to start().
    m_reconnectTimer->setSingleShot(true);
    m_attemptTimer->setInterval(ticksOf(m_options.deadLinkAfter));
    m_attemptTimer->setSingleShot(true);

    m_thread->setObjectName(QStringLiteral("VlNxLiveClientThread"));
    // The QThread object itself lives on the owner's thread, so this deletion waits for the
    // owner's event loop and cannot happen while the destructor is joining. The QPointer turns
    // null afterwards.
    connect(m_thread, &QThread::finished, m_thread, &QObject::deleteLater);
    m_thread->start(QThread::LowPriority);
    // The socket and timers are children of this object and move along with it. Qt refuses to move
    // an object that has a parent, so the link runs on its own thread only when parent is null.
    moveToThread(m_thread);

    connect(m_socket, &QWebSocket::connected, this, &VlNxLiveClientImpl::onConnected);
    connect(m_socket, &QWebSocket::disconnected, this, &VlNxLiveClientImpl::onDisconnected);
    connect(m_socket, &QWebSocket::stateChanged, this, &VlNxLiveClientImpl::onStateChanged);
    // error is both a getter and a signal in QWebSocket; the overload picks the signal.
    connect(m_socket, qOverload<QAbstractSocket::SocketError>(&QWebSocket::error), this,
            &VlNxLiveClientImpl::onError);
    connect(m_socket, &QWebSocket::sslErrors, this, &VlNxLiveClientImpl::onSslErrors);
    connect(m_socket, &QWebSocket::textMessageReceived, this, &VlNxLiveClientImpl::onTextMessageReceived);
    connect(m_socket, &QWebSocket::pong, this, &VlNxLiveClientImpl::onPong);
    connect(m_pingTimer, &util::time::Timer::timeout, this, &VlNxLiveClientImpl::sendPingMessage);
    connect(m_pongTimeoutTimer, &util::time::Timer::timeout, this, &VlNxLiveClientImpl::onPongTimeout);
    connect(m_timeSyncTimer, &util::time::Timer::timeout, this, &VlNxLiveClientImpl::sendTimeRequest);
    connect(m_reconnectTimer, &util::time::Timer::timeout, this, &VlNxLiveClientImpl::connectToHostInternal);
    connect(m_attemptTimer, &util::time::Timer::timeout, this, &VlNxLiveClientImpl::onAttemptTimeout);
}

VlNxLiveClientImpl::~VlNxLiveClientImpl()
{
    qCInfo(lcNetwork) << "RIDE TEARDOWN: live-client shutdown begin";
    // One deadline covers both waits below: with the default 1000 ms, a shutdown step that takes
    // 400 ms leaves 600 ms for the join.
    const auto begin = m_clock.steadyNow();
    // Joining a thread is a real wait whatever clock the link runs on.
    QDeadlineTimer deadline(m_options.shutdownWait);
    if (m_thread && m_thread->isRunning()) {
        // The link's thread may already be on its way out (closeConnectionInternal), so
        // the shutdown step is waited for within the same bound rather than blocked on.
        auto done = std::make_shared<QSemaphore>();
        QMetaObject::invokeMethod(
            this,
            [this, done] {
                shutDownOnClientThread();
                done->release();
            },
            Qt::QueuedConnection);
        done->tryAcquire(1, int(deadline.remainingTime()));
        m_thread->wait(deadline);
    }
    qCInfo(lcNetwork).nospace() << "RIDE TEARDOWN: live-client shutdown done in "
                                << util::time::toMilliseconds(m_clock.steadyNow() - begin) << " ms";
}

// Can run twice: the second time m_socket is null and only the quit is repeated. It must run on
// the link's thread, since it ends the event loop of whichever thread calls it.
void VlNxLiveClientImpl::shutDownOnClientThread()
{
    // Cleared before the close, whose disconnection would otherwise make onDisconnected schedule a
    // retry.
    m_reconnectEnabled = false;
    if (m_socket) {
        if (m_socket->state() == QAbstractSocket::ConnectedState) {
            m_socket->close(QWebSocketProtocol::CloseCodeNormal, QString());
            // Pushes the close frame out before the socket is deleted below.
            m_socket->flush();
        }
        stopTimers();
        // Deleted here, on their own thread, rather than by the destructor on the owner's.
        for (QObject* object : std::initializer_list<QObject*>{m_socket, m_pingTimer, m_pongTimeoutTimer,
                                                               m_timeSyncTimer, m_reconnectTimer, m_attemptTimer}) {
            // A signal from an object being destroyed must not reach slots that use the socket or
            // timers deleted in this loop.
            object->disconnect(this);
            delete object;
        }
        m_socket = nullptr;
        m_pingTimer = m_pongTimeoutTimer = m_timeSyncTimer = m_reconnectTimer = m_attemptTimer = nullptr;
    }
    QThread::currentThread()->quit();
}

// Compares whole domain labels: "invalid" and "live.invalid" are refused, "notinvalid" is
// accepted. An empty host is refused too.
bool VlNxLiveClientImpl::hasLiveHost(const QUrl& url)
{
    const QString host = url.host().toLower();
    return url.isValid() && !host.isEmpty() && host != QLatin1String("invalid")
        && !host.endsWith(QLatin1String(".invalid"));
}

void VlNxLiveClientImpl::connectToHost()
{
    if (!hasLiveHost(m_url)) {
        // Checked once here: every later attempt would be a retry of this one.
        qCInfo(lcNetwork) << "No live server in this build -- the live link stays off";
        return;
    }
    QMetaObject::invokeMethod(this, &VlNxLiveClientImpl::connectToHostInternal, Qt::QueuedConnection);
}

bool VlNxLiveClientImpl::sendTextMessage(const QJsonObject& textMessage)
{
    if (!m_thread || !m_thread->isRunning())
        return false;
    // The slot is looked up by name at run time, so renaming it or changing its parameter type
    // still compiles but stops messages from being sent.
    QMetaObject::invokeMethod(this, "sendTextMessageInternal", Qt::QueuedConnection,
                              Q_ARG(QJsonObject, textMessage));
    return true;
}

// Reached from connectToHost and from the reconnect timer. While an attempt, a connection or a
// close is in progress it only re-enables reconnecting.
void VlNxLiveClientImpl::connectToHostInternal()
{
    if (!m_socket)
        return;
    m_reconnectEnabled = true;
    if (m_socket->state() != QAbstractSocket::UnconnectedState)
        return;
    // A call during the back-off takes the place of the pending retry.
    m_reconnectTimer->stop();
    qCDebug(lcNetwork) << "Connecting to live server at" << urlForLog(m_url);
    const QString credential = m_options.credential.isEmpty() ? QString::fromUtf8(build::liveCredential)
                                                              : m_options.credential;
    QNetworkRequest request(m_url);
    request.setRawHeader("Authorization", QStringLiteral("Bearer %1").arg(credential).toLatin1());
    // Set before open(), because onDisconnected ignores an end reported while this flag is false.
    m_attemptOpen = true;
    m_attemptTimer->start();
    m_socket->open(request);
}

void VlNxLiveClientImpl::onConnected()
{
    qCDebug(lcNetwork) << "Connection to live server established.";
    m_attemptTimer->stop();
    // Time spent offline must not count as silence: after a 12 s gap, the first late pong would
    // otherwise exceed the 10 s limit and close the new link.
    m_lastReceivedAt = m_clock.steadyNow();
    m_backoff.reset();
    emit connected();
    m_pingTimer->start();
    // Sent at once, as the timer's first tick comes only after a full timeSyncInterval.
    sendTimeRequest();
    m_timeSyncTimer->start();
}

void VlNxLiveClientImpl::onStateChanged(QAbstractSocket::SocketState state)
{
    // An attempt refused before the handshake returns to the unconnected state without
    // a disconnection of its own.
    if (state == QAbstractSocket::UnconnectedState)
        onDisconnected();
}

void VlNxLiveClientImpl::onAttemptTimeout()
{
    if (!m_socket || m_socket->state() == QAbstractSocket::ConnectedState)
        return;
    qCDebug(lcNetwork) << "Live server did not answer the connection attempt. Will retry";
    // Ends in the unconnected state, and with it in the retry of a failed attempt.
    m_socket->abort();
}

// A closing connection can arrive here twice, through the socket's disconnected signal and through
// its state change. The first call clears m_attemptOpen and the second returns, so one retry is
// scheduled.
void VlNxLiveClientImpl::onDisconnected()
{
    if (!m_attemptOpen)
        return;
    m_attemptOpen = false;
    qCDebug(lcNetwork) << "Connection to live server closed.";
    // Has to come before the retry is started, because it stops the reconnect timer as well.
    stopTimers();
    emit disconnected();
    if (m_reconnectEnabled)
        m_reconnectTimer->start(ticksOf(m_backoff.next()));
}

// Only logs. ignoreSslErrors() is not called, so Qt fails the handshake and the attempt ends like
// any other failed one.
void VlNxLiveClientImpl::onSslErrors(const QList<QSslError>& errors)
{
    for (const QSslError& error : errors)
        qCWarning(lcNetwork, "Error: %s", qUtf8Printable(error.errorString()));
    if (!errors.isEmpty())
        qCWarning(lcNetwork) << "Unable to connect to Live Server because of SSL errors";
}

void VlNxLiveClientImpl::onError(QAbstractSocket::SocketError)
{
    qCDebug(lcNetwork) << "Error in connection" << m_socket->errorString();
    // A failed attempt returns to the unconnected state by itself; an open connection is aborted
    // so that it gets there too and is retried.
    if (m_socket->state() == QAbstractSocket::ConnectedState)
        m_socket->abort();
}

// Final for this object: the thread's loop ends and nothing here starts it again, so
// sendTextMessage returns false once the thread has stopped.
void VlNxLiveClientImpl::closeConnectionInternal()
{
    if (m_socket && m_socket->state() == QAbstractSocket::ConnectedState)
        qCDebug(lcNetwork) << "Live connection shutting down";
    qCDebug(lcNetwork) << "Stopping ping timer";
    shutDownOnClientThread();
}

// Messages are dropped, not kept for later, while the link is down. A queued call loses this
// result, so sendTextMessage cannot report the drop.
bool VlNxLiveClientImpl::sendTextMessageInternal(const QJsonObject& textMessage)
{
    if (!m_socket || m_socket->state() != QAbstractSocket::ConnectedState)
        return false;
    QJsonObject message = textMessage;
    // Replaces a "clientId" the caller may have set.
    message.insert(QStringLiteral("clientId"), m_clientId);
    m_socket->sendTextMessage(compactText(message));
    return true;
}

void VlNxLiveClientImpl::onTextMessageReceived(const QString& message)
{
    // Taken before parsing: even an unreadable frame proves that the link is alive.
    m_lastReceivedAt = m_clock.steadyNow();
    const LiveFrame frame = readLiveFrame(message);
    switch (frame.kind) {
    case LiveFrame::Kind::NotAnObject:
        return;
    case LiveFrame::Kind::TimeResponse:
        onTimeResponse(frame.message);
        return;
    case LiveFrame::Kind::Live:
        emit liveMessageReceived(frame.payload);
        return;
    case LiveFrame::Kind::LiveWithoutPayload:
        qCWarning(lcNetwork) << "Live message without payload received" << message;
        return;
    case LiveFrame::Kind::Other:
        qCDebug(lcNetwork) << "Message received" << compactText(frame.message);
        return;
    }
}

void VlNxLiveClientImpl::sendTimeRequest()
{
    // Uses the wall clock, not the steady one, because the offset compares the server's clock with
    // the local clock.
    sendTextMessageInternal(timeRequest(m_clock.now()));
}

void VlNxLiveClientImpl::onTimeResponse(const QJsonObject& message)
{
    const auto offset = serverTimeOffset(message, m_clock.now());
    // Without a usable offset no signal goes out, so listeners keep the last one they got.
    if (!offset) {
        qCWarning(lcNetwork) << "Invalid timeResponse received" << compactText(message);
        return;
    }
    emit serverTimeOffsetChanged(*offset);
}

void VlNxLiveClientImpl::sendPingMessage()
{
    if (m_socket->state() != QAbstractSocket::ConnectedState)
        return;
    const std::int64_t nowMs = util::time::toTicks(m_clock.now()) / util::time::ticksPerMillisecond;
    m_socket->ping(QByteArray::number(qint64(nowMs)));
    // With the defaults this runs out 1 s after the ping, before the next ping at 3 s restarts it.
    m_pongTimeoutTimer->start();
}

void VlNxLiveClientImpl::onPong(quint64 elapsedTime, const QByteArray&)
{
    m_lastReceivedAt = m_clock.steadyNow();
    m_pongTimeoutTimer->stop();
    // Integer division: a round trip of 85 ms is reported as 42 ms.
    emit pingTimeChanged(std::chrono::milliseconds(qint64(elapsedTime / 2)));
}

// With the defaults and nothing received since the connection opened at 0 s, pings go out at 3, 6,
// 9 and 12 s and this runs at 4, 7, 10 and 13 s. At 10 s the silence equals the limit and the link
// stays; at 13 s it is closed, and onDisconnected then schedules the reconnect.
void VlNxLiveClientImpl::onPongTimeout()
{
    if (m_clock.steadyNow() - m_lastReceivedAt <= ticksOf(m_options.deadLinkAfter))
        return;
    qCDebug(lcNetwork) << "Connection to live server seems to be lost. Will reconnect";
    m_socket->close(QWebSocketProtocol::CloseCodeNormal, QString());
}

void VlNxLiveClientImpl::stopTimers()
{
    m_pingTimer->stop();
    m_pongTimeoutTimer->stop();
    m_timeSyncTimer->stop();
    m_reconnectTimer->stop();
    m_attemptTimer->stop();
}

// No attempt is made yet: the caller can connect to the signals first and then call
// connectToHost().
VlNxLiveClientImpl* createLiveClient(const QString& clientId)
{
    return new VlNxLiveClientImpl(QUrl(QString::fromUtf8(build::liveEndpoint), QUrl::TolerantMode), clientId);
}

} // namespace velorin::network

#include "moc_vlnxliveclientimpl.cpp"
