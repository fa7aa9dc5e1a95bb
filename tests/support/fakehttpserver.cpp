/*
 * Listens on localhost, parses raw HTTP/1.1 requests and answers them from handlers that tests
 * register. Bytes from a client collect per socket in m_buffers until a whole request is there; it
 * is then recorded, announced and given to its route or to the fallback. The reply passes through
 * the rewriter and the range cut before its flags decide whether it is dropped, left hanging,
 * held, delayed or sent. A socket's entry in m_buffers also marks it as live, so code that runs
 * later, such as a timer, looks there before it writes.
 */
#include "tests/support/fakehttpserver.h"

#include <QHostAddress>
#include <QJsonDocument>
#include <QRegularExpression>
#include <QTcpSocket>
#include <QTimer>

namespace velorin::test {

namespace {

// The phrase is only for the status line; a status that is not listed still goes out with its own
// number, followed by the word "Status".
QByteArray reasonPhrase(int status)
{
    switch (status) {
    case 200: return "OK";
    case 201: return "Created";
    case 204: return "No Content";
    case 206: return "Partial Content";
    case 301: return "Moved Permanently";
    case 302: return "Found";
    case 304: return "Not Modified";
    case 400: return "Bad Request";
    case 401: return "Unauthorized";
    case 403: return "Forbidden";
    case 404: return "Not Found";
    case 416: return "Range Not Satisfiable";
    case 429: return "Too Many Requests";
    case 500: return "Internal Server Error";
    case 502: return "Bad Gateway";
    case 503: return "Service Unavailable";
    default: return "Status";
    }
}

bool hasHeaderNamed(const QList<QPair<QByteArray, QByteArray>>& headers, const QByteArray& name)
{
    for (const auto& header : headers) {
        if (header.first.compare(name, Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

// Applies a single "bytes=" range to a reply that serves ranges.
HttpReply applyRange(const HttpReply& full, const QByteArray& rangeHeader)
{
    // Both numbers are optional here, so "bytes=-" matches too and is sorted out below. A list
    // such as "bytes=0-1,4-5" does not match and gets the whole body.
    static const QRegularExpression pattern(QStringLiteral("^\\s*bytes\\s*=\\s*(\\d*)\\s*-\\s*(\\d*)\\s*$"));
    const auto match = pattern.match(QString::fromLatin1(rangeHeader));
    const qint64 total = full.body.size();
    HttpReply reply = full;
    // Added before the header is judged, so the full, the partial and the 416 reply all carry it.
    reply.headers.append(qMakePair(QByteArray("Accept-Ranges"), QByteArray("bytes")));
    if (!match.hasMatch() || (match.captured(1).isEmpty() && match.captured(2).isEmpty()))
        return reply;

    qint64 first = 0;
    qint64 last = total - 1;
    if (match.captured(1).isEmpty()) {
        // Without a first number the second one counts from the end: for a body of 10 bytes,
        // "bytes=-3" gives first 7 and last 9, and "bytes=-20" is held at 0 and gives everything.
        const qint64 suffix = match.captured(2).toLongLong();
        first = qMax<qint64>(0, total - suffix);
    } else {
        first = match.captured(1).toLongLong();
        if (!match.captured(2).isEmpty())
            last = qMin(match.captured(2).toLongLong(), total - 1);
    }
    // For 10 bytes both "bytes=10-" and "bytes=5-2" end here. An empty body has no first byte to
    // serve, so a range on it ends here as well.
    if (first >= total || first > last) {
        reply.status = 416;
        reply.body.clear();
        reply.headers.append({"Content-Range", "bytes */" + QByteArray::number(total)});
        return reply;
    }
    reply.status = 206;
    // Both ends are inclusive, hence the + 1: "bytes=2-4" sends 3 bytes and announces "bytes
    // 2-4/10".
    reply.body = full.body.mid(first, last - first + 1);
    reply.headers.append({"Content-Range", "bytes " + QByteArray::number(first) + '-' + QByteArray::number(last)
                                               + '/' + QByteArray::number(total)});
    return reply;
}

} // namespace

// An absent header and one with an empty value both come back empty; hasHeader() tells them apart.
QByteArray HttpRequestRecord::header(const QByteArray& name) const
{
    for (const auto& entry : headers) {
        if (entry.first.compare(name, Qt::CaseInsensitive) == 0)
            return entry.second;
    }
    return {};
}

bool HttpRequestRecord::hasHeader(const QByteArray& name) const
{
    return hasHeaderNamed(headers, name);
}

HttpReply HttpReply::withStatus(int status, const QByteArray& body)
{
    HttpReply reply;
    reply.status = status;
    reply.body = body;
    return reply;
}

HttpReply HttpReply::text(const QByteArray& body, const QByteArray& contentType)
{
    HttpReply reply;
    reply.body = body;
    reply.headers.append({"Content-Type", contentType});
    return reply;
}

HttpReply HttpReply::json(const QJsonDocument& document, int status)
{
    return json(document.toJson(QJsonDocument::Compact), status);
}

HttpReply HttpReply::json(const QByteArray& body, int status)
{
    HttpReply reply = text(body, "application/json");
    reply.status = status;
    return reply;
}

// The content is kept whole here; the range is cut per request in handleRequest(), so one routed
// reply can serve different ranges.
HttpReply HttpReply::file(const QByteArray& content, const QByteArray& contentType)
{
    HttpReply reply = text(content, contentType);
    reply.servesRanges = true;
    return reply;
}

HttpReply& HttpReply::withHeader(const QByteArray& name, const QByteArray& value)
{
    headers.append({name, value});
    return *this;
}

FakeHttpServer::FakeHttpServer(QObject* parent)
    : QObject(parent)
    , m_fallback([](const HttpRequestRecord&) { return HttpReply::withStatus(404, "not found"); })
{
    connect(&m_server, &QTcpServer::newConnection, this, &FakeHttpServer::onNewConnection);
}

// The sockets must go while m_buffers still exists, because their disconnected handlers remove
// entries from it.
FakeHttpServer::~FakeHttpServer()
{
    closeAllConnections();
}

// Once the server listens, a further call returns true and keeps the current port, whatever port
// it asks for.
bool FakeHttpServer::listen(quint16 port)
{
    return m_server.isListening() || m_server.listen(QHostAddress::LocalHost, port);
}

quint16 FakeHttpServer::port() const
{
    return m_server.serverPort();
}

QUrl FakeHttpServer::url(const QString& pathAndQuery) const
{
    // The path goes in last, so a percent escape in it such as "%20" is not taken for a place
    // marker. While the server does not listen the port is 0, so take the address before
    // stopListening().
    return QUrl(QStringLiteral("http://127.0.0.1:%1%2").arg(port()).arg(pathAndQuery));
}

void FakeHttpServer::route(const QByteArray& method, const QString& path, const HttpReply& reply)
{
    route(method, path, [reply](const HttpRequestRecord&) { return reply; });
}

// The path is compared with the decoded path of a request, so give it without escapes and without
// a query. Replacing a handler in place keeps a single route per method and path, and keeps its
// position in routes().
void FakeHttpServer::route(const QByteArray& method, const QString& path, HttpHandler handler)
{
    // A later route for the same request replaces the earlier one.
    for (Route& existing : m_routes) {
        if (existing.method == method && existing.path == path) {
            existing.handler = std::move(handler);
            return;
        }
    }
    m_routes.append({method, path, std::move(handler)});
}

// The handler is called without a check, so it has to be callable.
void FakeHttpServer::setFallback(HttpHandler handler)
{
    m_fallback = std::move(handler);
}

QList<QPair<QByteArray, QString>> FakeHttpServer::routes() const
{
    QList<QPair<QByteArray, QString>> routes;
    for (const Route& route : m_routes)
        routes.append({route.method, route.path});
    return routes;
}

void FakeHttpServer::setReplyRewriter(HttpReplyRewriter rewriter)
{
    m_rewriter = std::move(rewriter);
}

// The fallback and the rewriter stay in force.
void FakeHttpServer::clearRoutes()
{
    m_routes.clear();
}

QList<HttpRequestRecord> FakeHttpServer::requests(const QByteArray& method, const QString& path) const
{
    QList<HttpRequestRecord> matching;
    for (const HttpRequestRecord& request : m_requests) {
        if (request.method == method && request.path == path)
            matching.append(request);
    }
    return matching;
}

void FakeHttpServer::releaseHeldReplies()
{
    // The list is emptied before anything is sent, so a slot on replySent already sees a held
    // count without these replies.
    const QList<HeldReply> held = std::exchange(m_held, {});
    for (const HeldReply& entry : held) {
        // The pointer is null when the client's socket was deleted while the reply waited; that
        // reply is dropped silently.
        if (entry.socket)
            sendReply(entry.socket, entry.request, entry.reply);
    }
}

void FakeHttpServer::stopListening()
{
    m_server.close();
}

void FakeHttpServer::closeAllConnections()
{
    // The sockets are copied out and the shared state cleared first, so nothing that runs during
    // the aborts finds a connection that is going away.
    const auto sockets = m_buffers.keys();
    m_buffers.clear();
    m_held.clear();
    for (QTcpSocket* socket : sockets) {
        // Cuts the disconnected handler off before abort() can fire it, which is why deleteLater()
        // is called here by hand.
        socket->disconnect(this);
        socket->abort();
        socket->deleteLater();
    }
}

void FakeHttpServer::onNewConnection()
{
    // One signal can stand for several waiting connections, so the queue is read until it is
    // empty.
    while (QTcpSocket* socket = m_server.nextPendingConnection()) {
        m_buffers.insert(socket, {});
        connect(socket, &QTcpSocket::readyRead, this, [this, socket] { onReadyRead(socket); });
        connect(socket, &QTcpSocket::disconnected, this, [this, socket] {
            m_buffers.remove(socket);
            socket->deleteLater();
        });
    }
}

void FakeHttpServer::onReadyRead(QTcpSocket* socket)
{
    // Without this check the [] below would create a new entry for a socket that was already given
    // up.
    if (!m_buffers.contains(socket))
        return;
    QByteArray& buffer = m_buffers[socket];
    buffer += socket->readAll();

    // Requests on a kept-alive connection arrive one after the other.
    for (;;) {
        const qsizetype headerEnd = buffer.indexOf("\r\n\r\n");
        // The head is not complete yet; what has arrived stays in the buffer for the next
        // readyRead.
        if (headerEnd < 0)
            return;
        // Splitting at the line feed leaves a carriage return on each line, which trimmed() takes
        // off.
        const QList<QByteArray> lines = buffer.left(headerEnd).split('\n');
        HttpRequestRecord request;
        const QList<QByteArray> requestLine = lines.value(0).trimmed().split(' ');
        request.method = requestLine.value(0);
        request.target = requestLine.value(1);
        const QUrl target(QString::fromLatin1(request.target));
        request.path = target.path();
        request.query = QUrlQuery(target.query());
        qsizetype contentLength = 0;
        for (qsizetype i = 1; i < lines.size(); ++i) {
            const QByteArray line = lines.at(i).trimmed();
            const qsizetype colon = line.indexOf(':');
            if (colon <= 0)
                continue;
            const QByteArray name = line.left(colon).trimmed().toLower();
            const QByteArray value = line.mid(colon + 1).trimmed();
            request.headers.append({name, value});
            if (name == "content-length")
                contentLength = value.toLongLong();
        }
        const qsizetype bodyStart = headerEnd + 4;
        // Nothing is consumed until the whole body is there: with a length of 5 and 3 bytes
        // received, the head is simply parsed again when more arrives. A request is thus recorded
        // once and complete.
        if (buffer.size() - bodyStart < contentLength)
            return;
        request.body = buffer.mid(bodyStart, contentLength);
        // Whatever follows the body is the start of the next request, which the loop goes on with.
        buffer.remove(0, bodyStart + contentLength);

        // Recorded before the signal and before the handler, so both find the request in
        // requests() already.
        m_requests.append(request);
        emit requestReceived(request);
        handleRequest(socket, request);
        // A dropped reply has removed the socket's entry, and with it the bytes that buffer refers
        // to; going on would read freed memory.
        if (!m_buffers.contains(socket))
            return;
    }
}

void FakeHttpServer::handleRequest(QTcpSocket* socket, const HttpRequestRecord& request)
{
    const auto findRoute = [this, &request](const QByteArray& method) -> const Route* {
        for (const Route& route : m_routes) {
            if (route.method == method && route.path == request.path)
                return &route;
        }
        return nullptr;
    };
    const Route* route = findRoute(request.method);
    // HEAD is answered like GET, without the body.
    if (!route && request.method == "HEAD")
        route = findRoute("GET");
    const HttpHandler& handler = route ? route->handler : m_fallback;
    // The order matters: the rewriter sees the whole body and may change it or servesRanges, and
    // only then is the range cut from the result.
    HttpReply reply = handler(request);
    if (m_rewriter)
        m_rewriter(request, reply);
    if (reply.servesRanges && request.hasHeader("range"))
        reply = applyRange(reply, request.header("range"));
    else if (reply.servesRanges)
        reply.headers.append(qMakePair(QByteArray("Accept-Ranges"), QByteArray("bytes")));

    // The flags are tried in this order and the first one set wins: drop, hang, held, delay. A
    // held reply goes out at once on release, without waiting for its delayMs.
    if (reply.drop) {
        m_buffers.remove(socket);
        socket->disconnect(this);
        socket->abort();
        socket->deleteLater();
        return;
    }
    if (reply.hang)
        return;
    if (reply.held) {
        m_held.append({socket, request, reply});
        return;
    }
    if (reply.delayMs > 0) {
        // The client may leave before the timer fires: the guard covers a deleted socket, the
        // lookup in m_buffers one that is closed but not deleted yet.
        QPointer<QTcpSocket> guarded(socket);
        QTimer::singleShot(reply.delayMs, this, [this, guarded, request, reply] {
            if (guarded && m_buffers.contains(guarded))
                sendReply(guarded, request, reply);
        });
        return;
    }
    sendReply(socket, request, reply);
}

void FakeHttpServer::sendReply(QTcpSocket* socket, const HttpRequestRecord& request, const HttpReply& reply)
{
    // Emitted before the first byte is written, with the final status, so 206 or 416 after a range
    // cut.
    emit replySent(request, reply.status);
    const bool closeAfter = request.header("connection").compare("close", Qt::CaseInsensitive) == 0;
    QByteArray head = "HTTP/1.1 " + QByteArray::number(reply.status) + ' ' + reasonPhrase(reply.status) + "\r\n";
    for (const auto& header : reply.headers)
        head += header.first + ": " + header.second + "\r\n";
    if (reply.chunked)
        head += "Transfer-Encoding: chunked\r\n";
    else if (!hasHeaderNamed(reply.headers, "content-length"))
        head += "Content-Length: " + QByteArray::number(reply.body.size()) + "\r\n";
    head += closeAfter ? "Connection: close\r\n" : "Connection: keep-alive\r\n";
    head += "\r\n";
    socket->write(head);
    // HEAD ends after the headers, so the stall, cut and trickle settings have no effect on it.
    if (request.method != "HEAD") {
        if (reply.chunked) {
            // Stalling here means sending the chunks of the first bytes and never the last one.
            const QByteArray sent = reply.stallAfterBytes >= 0 ? reply.body.left(reply.stallAfterBytes) : reply.body;
            constexpr qsizetype chunkSize = 64 * 1024;
            // 150000 bytes go out as chunks of 65536, 65536 and 18928, their sizes written in hex
            // as 10000, 10000 and 49f0. An empty body writes no chunk here, since a chunk of size
            // 0 ends the body.
            for (qsizetype at = 0; at < sent.size(); at += chunkSize) {
                const QByteArray chunk = sent.mid(at, chunkSize);
                socket->write(QByteArray::number(chunk.size(), 16) + "\r\n" + chunk + "\r\n");
            }
            if (reply.stallAfterBytes >= 0) {
                socket->flush();
                return;
            }
            socket->write("0\r\n\r\n");
        } else if (reply.stallAfterBytes >= 0) {
            socket->write(reply.body.left(reply.stallAfterBytes));
            socket->flush();
            return;
        } else if (reply.cutAfterBytes >= 0) {
            socket->write(reply.body.left(reply.cutAfterBytes));
            socket->flush();
            socket->disconnectFromHost();
            return;
        } else if (reply.trickleIntervalMs > 0 && !reply.body.isEmpty()) {
            socket->flush();
            trickle(socket, reply.body, reply.trickleIntervalMs, closeAfter);
            return;
        } else {
            socket->write(reply.body);
        }
    }
    socket->flush();
    if (closeAfter)
        socket->disconnectFromHost();
}

void FakeHttpServer::trickle(QTcpSocket* socket, const QByteArray& rest, int intervalMs, bool closeAfter)
{
    QPointer<QTcpSocket> guarded(socket);
    // The first byte also waits one interval: 3 bytes at 20 ms go out after about 20, 40 and 60
    // ms. Each step starts the next one, so the chain ends by itself once the connection is gone.
    QTimer::singleShot(intervalMs, this, [this, guarded, rest, intervalMs, closeAfter] {
        if (!guarded || !m_buffers.contains(guarded))
            return;
        guarded->write(rest.left(1));
        guarded->flush();
        if (rest.size() > 1)
            trickle(guarded, rest.mid(1), intervalMs, closeAfter);
        else if (closeAfter)
            guarded->disconnectFromHost();
    });
}

} // namespace velorin::test
