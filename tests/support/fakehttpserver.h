#pragma once

#include <QByteArray>
#include <QList>
#include <QMetaType>
#include <QObject>
#include <QPair>
#include <QPointer>
#include <QString>
#include <QTcpServer>
#include <QUrl>
#include <QUrlQuery>

#include <functional>

class QJsonDocument;
class QTcpSocket;

namespace velorin::test {

// One request as the fake server saw it.
struct HttpRequestRecord {
    QByteArray method;
    QString path;   // decoded, without the query
    QByteArray target;   // the request line's target as sent: path and query, still encoded
    QUrlQuery query;
    QList<QPair<QByteArray, QByteArray>> headers;   // names in lower case, in arrival order
    QByteArray body;

    // The first header of that name (any letter case); empty when absent.
    QByteArray header(const QByteArray& name) const;
    bool hasHeader(const QByteArray& name) const;
};

// What the fake server answers to one request.
struct HttpReply {
    int status = 200;
    QList<QPair<QByteArray, QByteArray>> headers;
    QByteArray body;
    // Answer "Range: bytes=..." requests from body with 206 and Content-Range
    // (416 for a range beyond the end), like a file server.
    bool servesRanges = false;
    // Wait this long before answering (real milliseconds: keep it short).
    int delayMs = 0;
    // Never answer; the connection stays open until the client gives up or the
    // server goes away.
    bool hang = false;
    // Close the connection without a word once the request has arrived.
    bool drop = false;
    // Send the headers and this many body bytes, then stall with the connection open.
    qsizetype stallAfterBytes = -1;
    // Send the headers (announcing the whole body) and this many body bytes, then close
    // the connection: a transfer cut short.
    qsizetype cutAfterBytes = -1;
    // Keep the reply until releaseHeldReplies() is called.
    bool held = false;
    // Send the body one byte at a time with this many milliseconds between bytes,
    // like a slow server that never quite stops.
    int trickleIntervalMs = 0;
    // Send the body in chunks (Transfer-Encoding: chunked), announcing no length; with
    // stallAfterBytes, the chunks of that many bytes and then nothing more.
    bool chunked = false;

    static HttpReply withStatus(int status, const QByteArray& body = {});
    static HttpReply text(const QByteArray& body, const QByteArray& contentType = "text/plain");
    static HttpReply json(const QJsonDocument& document, int status = 200);
    static HttpReply json(const QByteArray& body, int status = 200);
    static HttpReply file(const QByteArray& content, const QByteArray& contentType = "application/octet-stream");

    HttpReply& withHeader(const QByteArray& name, const QByteArray& value);
};

using HttpHandler = std::function<HttpReply(const HttpRequestRecord&)>;
// Changes a handler's reply before it goes out.
using HttpReplyRewriter = std::function<void(const HttpRequestRecord&, HttpReply&)>;

// A small HTTP/1.1 server on 127.0.0.1 for network tests. Routes are matched by
// method and exact path (query ignored); anything unrouted gets 404. Every
// request is recorded, answered or not.
class FakeHttpServer : public QObject {
    Q_OBJECT
public:
    explicit FakeHttpServer(QObject* parent = nullptr);
    ~FakeHttpServer() override;

    // Listens on 127.0.0.1, on an ephemeral port unless one is given; false when that fails.
    bool listen(quint16 port = 0);
    quint16 port() const;
    // "http://127.0.0.1:<port>" followed by the path (and query, if given).
    QUrl url(const QString& pathAndQuery = QStringLiteral("/")) const;

    void route(const QByteArray& method, const QString& path, const HttpReply& reply);
    void route(const QByteArray& method, const QString& path, HttpHandler handler);
    // The handler for requests that match no route; the default answers 404.
    void setFallback(HttpHandler handler);
    // Every reply, routed or not, passes through this once its handler has made it, before a
    // range is cut from it; none by default.
    void setReplyRewriter(HttpReplyRewriter rewriter);
    void clearRoutes();
    // The method and path of every route, in the order they were first set.
    QList<QPair<QByteArray, QString>> routes() const;

    QList<HttpRequestRecord> requests() const { return m_requests; }
    QList<HttpRequestRecord> requests(const QByteArray& method, const QString& path) const;
    int requestCount() const { return int(m_requests.size()); }
    void clearRequests() { m_requests.clear(); }

    // Sends every reply marked held, in arrival order. Only what has arrived is held: a
    // client on another thread may not have sent its request yet, so wait for the count.
    void releaseHeldReplies();
    int heldReplyCount() const { return int(m_held.size()); }
    // Drops every open connection, like a server going down.
    void closeAllConnections();
    // Takes no new connection (the open ones stay), like a server that has gone away.
    void stopListening();

signals:
    void requestReceived(const velorin::test::HttpRequestRecord& request);
    // The answer to the request goes out with this status (not for a dropped or hanging one).
    void replySent(const velorin::test::HttpRequestRecord& request, int status);

private:
    struct Route {
        QByteArray method;
        QString path;
        HttpHandler handler;
    };
    struct Connection;
    struct HeldReply {
        QPointer<QTcpSocket> socket;
        HttpRequestRecord request;
        HttpReply reply;
    };

    void onNewConnection();
    void onReadyRead(QTcpSocket* socket);
    void handleRequest(QTcpSocket* socket, const HttpRequestRecord& request);
    void sendReply(QTcpSocket* socket, const HttpRequestRecord& request, const HttpReply& reply);
    void trickle(QTcpSocket* socket, const QByteArray& rest, int intervalMs, bool closeAfter);

    QTcpServer m_server;
    QList<Route> m_routes;
    HttpHandler m_fallback;
    HttpReplyRewriter m_rewriter;
    QList<HttpRequestRecord> m_requests;
    QList<HeldReply> m_held;
    QHash<QTcpSocket*, QByteArray> m_buffers;
};

} // namespace velorin::test

Q_DECLARE_METATYPE(velorin::test::HttpReply)
