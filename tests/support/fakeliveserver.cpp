/*
 * Provides two WebSocket servers on localhost for testing a client. FakeLiveServer runs on
 * QWebSocketServer, which handles the protocol, and keeps handshakes, origins, text messages and
 * close codes while it can send to or close its clients. SilentWebSocketPeer works on a bare TCP
 * socket: it answers the upgrade by hand, then only decodes and stores the frames it gets. Ping
 * and close frames therefore get no reply from it, which a normal WebSocket server would send.
 * Both start with listen(), and url() is useful only after that.
 */
#include "tests/support/fakeliveserver.h"

#include <QCryptographicHash>
#include <QHostAddress>
#include <QTcpServer>
#include <QTcpSocket>
#include <QWebSocket>
#include <QWebSocketServer>

namespace velorin::test {

FakeLiveServer::FakeLiveServer(QObject* parent)
    : QObject(parent), m_server(new QWebSocketServer(QStringLiteral("fake live server"),
                                                     QWebSocketServer::NonSecureMode, this))
{
    connect(m_server, &QWebSocketServer::newConnection, this, &FakeLiveServer::onNewConnection);
}

// Done while the members still exist, as aborting a client can run its disconnected handler, which
// appends to m_closeCodes.
FakeLiveServer::~FakeLiveServer()
{
    shutDown();
}

bool FakeLiveServer::listen(quint16 port)
{
    if (!m_server->listen(QHostAddress::LocalHost, port))
        return false;
    // Kept apart from the server so that url() still names the same port after shutDown(), and a
    // later listen() can ask for it again.
    m_port = m_server->serverPort();
    return true;
}

void FakeLiveServer::shutDown()
{
    m_server->close();
    for (const QPointer<QWebSocket>& client : std::as_const(m_clients)) {
        // abort() drops the connection without a closing handshake, unlike closeClients(), which
        // sends the client a close code.
        if (client)
            client->abort();
    }
}

QUrl FakeLiveServer::url(const QString& query) const
{
    QUrl url(QStringLiteral("ws://127.0.0.1:%1/live").arg(m_port));
    if (!query.isEmpty())
        url.setQuery(query);
    return url;
}

// Entries stay in m_clients after a disconnect and turn null once the socket is deleted, so the
// list's size is no measure; the state is checked for each.
int FakeLiveServer::connectedClientCount() const
{
    int count = 0;
    for (const QPointer<QWebSocket>& client : m_clients)
        count += client && client->state() == QAbstractSocket::ConnectedState ? 1 : 0;
    return count;
}

void FakeLiveServer::sendText(const QString& text)
{
    for (const QPointer<QWebSocket>& client : std::as_const(m_clients)) {
        if (client && client->state() == QAbstractSocket::ConnectedState)
            client->sendTextMessage(text);
    }
}

void FakeLiveServer::closeClients(QWebSocketProtocol::CloseCode code)
{
    for (const QPointer<QWebSocket>& client : std::as_const(m_clients)) {
        if (client)
            client->close(code);
    }
}

void FakeLiveServer::onNewConnection()
{
    while (QWebSocket* client = m_server->nextPendingConnection()) {
        // The server object now owns the socket, which goes with it unless the disconnected
        // handler has deleted it earlier.
        client->setParent(this);
        m_clients.append(client);
        m_handshakes.append(client->request());
        m_origins.append(client->origin());
        connect(client, &QWebSocket::textMessageReceived, this, [this](const QString& message) {
            m_textMessages.append(message);
            emit textMessageReceived(message);
        });
        connect(client, &QWebSocket::disconnected, this, [this, client] {
            // Stored before the signal goes out, so a slot on clientDisconnected already finds the
            // code.
            m_closeCodes.append(client->closeCode());
            client->deleteLater();
            emit clientDisconnected();
        });
        emit clientConnected();
    }
}

SilentWebSocketPeer::SilentWebSocketPeer(QObject* parent) : QObject(parent), m_server(new QTcpServer(this))
{
    connect(m_server, &QTcpServer::newConnection, this, &SilentWebSocketPeer::onNewConnection);
}

SilentWebSocketPeer::~SilentWebSocketPeer() = default;

bool SilentWebSocketPeer::listen()
{
    return m_server->listen(QHostAddress::LocalHost);
}

QUrl SilentWebSocketPeer::url() const
{
    return QUrl(QStringLiteral("ws://127.0.0.1:%1/live").arg(m_server->serverPort()));
}

// Opcodes are the protocol's own: 1 for text, 8 for close, 9 for ping, 10 for pong. The order of
// arrival is kept.
QList<SilentWebSocketPeer::Frame> SilentWebSocketPeer::frames(int opcode) const
{
    QList<Frame> matching;
    for (const Frame& frame : m_frames) {
        if (frame.opcode == opcode)
            matching.append(frame);
    }
    return matching;
}

void SilentWebSocketPeer::onNewConnection()
{
    while (QTcpSocket* socket = m_server->nextPendingConnection()) {
        socket->setParent(this);
        ++m_connections;
        // There is one parse state for the peer, not one per socket, so each new connection starts
        // it over. The frames already collected and the connection count carry on.
        m_buffer.clear();
        m_upgraded = false;
        m_clientGone = false;
        connect(socket, &QTcpSocket::readyRead, this, [this, socket] { onReadyRead(socket); });
        connect(socket, &QTcpSocket::disconnected, this, [this, socket] {
            m_clientGone = true;
            socket->deleteLater();
        });
    }
}

void SilentWebSocketPeer::onReadyRead(QTcpSocket* socket)
{
    m_buffer += socket->readAll();
    if (!m_upgraded) {
        // While the upgrade is held back the request just collects in m_buffer, and the client
        // stays in its opening handshake.
        if (m_holdUpgrade)
            return;
        const qsizetype end = m_buffer.indexOf("\r\n\r\n");
        if (end < 0)
            return;
        QByteArray key;
        for (const QByteArray& line : m_buffer.left(end).split('\n')) {
            const qsizetype colon = line.indexOf(':');
            if (colon > 0 && line.left(colon).trimmed().toLower() == "sec-websocket-key")
                key = line.mid(colon + 1).trimmed();
        }
        // The client checks this value and refuses the connection if it is wrong. The WebSocket
        // standard sets it as the Base64 form of the SHA-1 over the client's key followed by this
        // fixed text.
        const QByteArray accept
            = QCryptographicHash::hash(key + "258EAFA5-E914-47DA-95CA-C5AB0DC85B11", QCryptographicHash::Sha1)
                  .toBase64();
        socket->write("HTTP/1.1 101 Switching Protocols\r\nUpgrade: websocket\r\nConnection: Upgrade\r\n"
                      "Sec-WebSocket-Accept: "
                      + accept + "\r\n\r\n");
        // Only the request is removed: frames sent right behind it stay in the buffer and are read
        // below.
        m_buffer.remove(0, end + 4);
        m_upgraded = true;
    }
    readFrames();
}

// Client frames are always masked; the fake needs no fragmentation.
void SilentWebSocketPeer::readFrames()
{
    while (m_buffer.size() >= 2) {
        const auto byte = [this](qsizetype i) { return quint8(m_buffer.at(i)); };
        // The low four bits hold the opcode; the top bit, which marks a final fragment, is not
        // looked at.
        const int opcode = byte(0) & 0x0f;
        quint64 length = byte(1) & 0x7f;
        qsizetype at = 2;
        // Lengths up to 125 stand in the second byte itself. 126 means that the next two bytes
        // hold it, high byte first: 0x01 0x2c gives 300. 127 means that the next eight do.
        if (length == 126) {
            if (m_buffer.size() < 4)
                return;
            length = (quint64(byte(2)) << 8) | byte(3);
            at = 4;
        } else if (length == 127) {
            if (m_buffer.size() < 10)
                return;
            length = 0;
            for (int i = 0; i < 8; ++i)
                length = (length << 8) | byte(2 + i);
            at = 10;
        }
        const bool masked = byte(1) & 0x80;
        // The four mask bytes sit between length and payload. For a masked text of 5 bytes the
        // mask starts at 2 and the payload at 6, 11 bytes in all.
        const qsizetype maskAt = at;
        if (masked)
            at += 4;
        if (quint64(m_buffer.size() - at) < length)
            return;
        QByteArray payload = m_buffer.mid(at, qsizetype(length));
        if (masked) {
            // The mask is still read from m_buffer here, so the frame may be removed only after
            // this loop.
            for (qsizetype i = 0; i < payload.size(); ++i)
                payload[i] = char(quint8(payload[i]) ^ byte(maskAt + (i % 4)));
        }
        m_buffer.remove(0, at + qsizetype(length));
        m_frames.append({opcode, payload});
        emit frameReceived();
    }
}

} // namespace velorin::test
