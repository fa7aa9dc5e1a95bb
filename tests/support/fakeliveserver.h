#pragma once

#include <QByteArray>
#include <QList>
#include <QNetworkRequest>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <QWebSocketProtocol>

class QTcpServer;
class QTcpSocket;
class QWebSocket;
class QWebSocketServer;

namespace velorin::test {

// A live server on 127.0.0.1 for the tests of the live link: it accepts WebSocket
// clients on "/live", keeps their handshakes, text frames and close codes, answers
// pings as any WebSocket peer does, and sends, closes or drops as the test says.
class FakeLiveServer : public QObject {
    Q_OBJECT

public:
    explicit FakeLiveServer(QObject* parent = nullptr);
    ~FakeLiveServer() override;

    // Listens on 127.0.0.1, on the given port or (0) on a free one.
    bool listen(quint16 port = 0);
    // Stops listening and drops every client, as a server that went away.
    void shutDown();
    quint16 port() const { return m_port; }
    // "ws://127.0.0.1:<port>/live", with the query given.
    QUrl url(const QString& query = {}) const;

    // Every handshake that was accepted, in order.
    QList<QNetworkRequest> handshakes() const { return m_handshakes; }
    QStringList origins() const { return m_origins; }
    int connectionCount() const { return int(m_handshakes.size()); }
    int connectedClientCount() const;
    // Text frames from every client, in arrival order.
    QStringList textMessages() const { return m_textMessages; }
    // Forgets the frames kept so far, for a test that follows a long session by the signal.
    void clearTextMessages() { m_textMessages.clear(); }
    // The close code of each client that went away, in order (1005 when it sent none).
    QList<QWebSocketProtocol::CloseCode> closeCodes() const { return m_closeCodes; }

    void sendText(const QString& text);
    void closeClients(QWebSocketProtocol::CloseCode code = QWebSocketProtocol::CloseCodeNormal);

signals:
    void clientConnected();
    void textMessageReceived(const QString& message);
    void clientDisconnected();

private:
    void onNewConnection();

    QWebSocketServer* m_server;
    quint16 m_port = 0;
    QList<QPointer<QWebSocket>> m_clients;
    QList<QNetworkRequest> m_handshakes;
    QStringList m_origins;
    QStringList m_textMessages;
    QList<QWebSocketProtocol::CloseCode> m_closeCodes;
};

// A peer that completes the WebSocket upgrade and then never sends another byte: no
// pong, no close reply. It keeps the frames it receives, unmasked, so a test can read
// the client's pings and its close frame.
class SilentWebSocketPeer : public QObject {
    Q_OBJECT

public:
    struct Frame {
        int opcode;
        QByteArray payload;
    };

    explicit SilentWebSocketPeer(QObject* parent = nullptr);
    ~SilentWebSocketPeer() override;

    bool listen();
    QUrl url() const;
    // Accepts the connection but never answers the upgrade, as a stalled server does.
    void holdUpgrade() { m_holdUpgrade = true; }
    int connectionCount() const { return m_connections; }
    bool clientGone() const { return m_clientGone; }
    QList<Frame> frames() const { return m_frames; }
    // The frames of one opcode (0x1 text, 0x8 close, 0x9 ping).
    QList<Frame> frames(int opcode) const;

signals:
    void frameReceived();

private:
    void onNewConnection();
    void onReadyRead(QTcpSocket* socket);
    void readFrames();

    QTcpServer* m_server;
    QByteArray m_buffer;
    bool m_upgraded = false;
    bool m_holdUpgrade = false;
    int m_connections = 0;
    bool m_clientGone = false;
    QList<Frame> m_frames;
};

} // namespace velorin::test
