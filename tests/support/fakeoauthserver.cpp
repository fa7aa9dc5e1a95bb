/*
 * Plays both outer parts of an OAuth sign-in: the provider's consent and token endpoints, set up
 * as routes on an HTTP server, and the browser that goes from there to a loopback listener. An
 * address given to the opener is recorded and, by default, loaded, with redirects followed to the
 * redirect_uri. A test that drives the steps itself uses consentAndReturn(), which fetches the
 * redirect and returns a raw socket visit. Loads and visits progress only while an event loop
 * runs; followRedirect() runs its own.
 */
#include "tests/support/fakeoauthserver.h"

#include <QDeadlineTimer>
#include <QEventLoop>
#include <QHostAddress>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QPointer>
#include <QTimer>
#include <QUrlQuery>

namespace velorin::test {

FakeOAuthServer::FakeOAuthServer(FakeHttpServer& server, QString authorizePath, QString tokenPath)
    : m_server(server)
    , m_authorizePath(std::move(authorizePath))
    , m_tokenPath(std::move(tokenPath))
{
    // The handler runs anew for each request, so later setCode(), setDeclines() and setConsent()
    // calls take effect. It captures this, so the object must live as long as the route can be
    // hit.
    m_server.route("GET", m_authorizePath, [this](const HttpRequestRecord& request) { return consent(request); });
    // Until a test sets a reply, token requests fail with 500.
    setTokenReply(HttpReply::withStatus(500));
}

void FakeOAuthServer::setConsent(std::function<QString(const QUrlQuery&)> redirectQuery)
{
    m_redirectQuery = std::move(redirectQuery);
}

void FakeOAuthServer::setTokenReply(const HttpReply& reply)
{
    m_server.route("POST", m_tokenPath, reply);
}

HttpReply FakeOAuthServer::tokenAnswer(const QList<QPair<QString, QJsonValue>>& members, int status)
{
    // A name given twice keeps its last value.
    QJsonObject object;
    for (const auto& [key, value] : members)
        object.insert(key, value);
    return HttpReply::json(QJsonDocument(object), status);
}

QList<HttpRequestRecord> FakeOAuthServer::authorizationRequests() const
{
    return m_server.requests("GET", m_authorizePath);
}

QList<HttpRequestRecord> FakeOAuthServer::tokenRequests() const
{
    return m_server.requests("POST", m_tokenPath);
}

QUrlQuery FakeOAuthServer::formOf(const HttpRequestRecord& request)
{
    // In a form body "+" stands for a space; QUrlQuery would keep it as "+".
    QByteArray body = request.body;
    // A literal plus arrives as "%2B" and is untouched: "a+b%2Bc" becomes "a%20b%2Bc" and decodes
    // to "a b+c".
    body.replace('+', "%20");
    return QUrlQuery(QString::fromLatin1(body));
}

QList<QPair<QString, QString>> FakeOAuthServer::formItems(const QByteArray& body)
{
    HttpRequestRecord request;
    request.body = body;
    return formOf(request).queryItems(QUrl::FullyDecoded);
}

HttpReply FakeOAuthServer::consent(const HttpRequestRecord& request) const
{
    const auto encoded = [](const QString& text) { return QString::fromLatin1(QUrl::toPercentEncoding(text)); };
    // Decoded and then encoded again so that a state containing "&" or "=" stays one parameter:
    // "a&b" goes out as "a%26b".
    const QString state = encoded(request.query.queryItemValue(QStringLiteral("state"), QUrl::FullyDecoded));
    // A function from setConsent() wins over setDeclines(), and its text is used without further
    // encoding. In the default answer both values go into one arg() call: with chained calls, the
    // "%2" of an encoded "/" ("%2F") in the code would be taken for the second place marker.
    QString query;
    if (m_redirectQuery)
        query = m_redirectQuery(request.query);
    else if (m_declines)
        query = QStringLiteral("error=access_denied&state=") + state;
    else
        query = QStringLiteral("code=%1&state=%2").arg(encoded(m_code), state);
    QUrl target(request.query.queryItemValue(QStringLiteral("redirect_uri"), QUrl::FullyDecoded));
    // A redirect_uri of only scheme, host and port gets "/" as its path.
    if (target.path().isEmpty())
        target.setPath(QStringLiteral("/"));
    // Replaces any query the redirect_uri already carried.
    target.setQuery(query, QUrl::StrictMode);
    return HttpReply::withStatus(302).withHeader("Location", target.toEncoded());
}

LoopbackVisit::LoopbackVisit(quint16 port, const QByteArray& request, QObject* parent)
    : QObject(parent)
{
    connect(&m_socket, &QTcpSocket::connected, this, [this, request] {
        m_connected = true;
        m_socket.write(request);
    });
    connect(&m_socket, &QTcpSocket::readyRead, this, [this] { m_received += m_socket.readAll(); });
    connect(&m_socket, &QTcpSocket::disconnected, this, [this] { m_closed = true; });
    // A refused connection never emits disconnected, so the error has to mark the visit closed. A
    // close by the remote side is left to the disconnected signal.
    connect(&m_socket, &QTcpSocket::errorOccurred, this, [this](QAbstractSocket::SocketError error) {
        if (error != QAbstractSocket::RemoteHostClosedError)
            m_closed = true;
    });
    m_socket.connectToHost(QHostAddress::LocalHost, port);
}

ScriptedBrowser::ScriptedBrowser(QObject* parent)
    : QObject(parent)
{
    // Redirects are left to load(), so that each hop is recorded in m_visited.
    m_network.setRedirectPolicy(QNetworkRequest::ManualRedirectPolicy);
    m_network.setTransferTimeout(10000);
}

std::function<bool(const QUrl&)> ScriptedBrowser::opener()
{
    // The guarded pointer lets the function outlive the browser; it then returns true and does
    // nothing.
    return [browser = QPointer<ScriptedBrowser>(this)](const QUrl& url) {
        if (browser && !browser->m_starts) {
            browser->m_refused.append(url);
            return false;
        }
        if (browser)
            browser->open(url);
        return true;
    };
}

void ScriptedBrowser::open(const QUrl& url)
{
    m_opened.append(url);
    // Five redirects allow six requests at most; a sixth answer that redirects again is kept as
    // the last page.
    if (m_loadsOpenedPages)
        load(url, 5);
}

void ScriptedBrowser::load(const QUrl& url, int redirectsLeft)
{
    m_visited.append(url);
    ++m_pending;
    QNetworkReply* reply = m_network.get(QNetworkRequest(url));
    connect(reply, &QNetworkReply::finished, this, [this, reply, redirectsLeft] {
        reply->deleteLater();
        // A followed redirect raises the count again within this same handler, so code waiting in
        // the event loop for isIdle() sees no gap between hops.
        --m_pending;
        // Without an HTTP answer, as after a time-out, the attribute is missing and the status
        // becomes 0.
        const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        const QByteArray location = reply->rawHeader("Location");
        if (status >= 300 && status < 400 && !location.isEmpty() && redirectsLeft > 0) {
            // Location may be relative, so it is resolved against the address that sent it.
            load(reply->url().resolved(QUrl::fromEncoded(location)), redirectsLeft - 1);
            return;
        }
        m_lastStatus = status;
        m_lastPage = reply->readAll();
        emit pageLoaded(status);
    });
}

QUrl ScriptedBrowser::followRedirect(const QUrl& page)
{
    QNetworkAccessManager manager;
    QNetworkRequest request(page);
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    QNetworkReply* reply = manager.get(request);
    QEventLoop loop;
    QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    QTimer::singleShot(5000, &loop, &QEventLoop::quit);
    if (!reply->isFinished())
        loop.exec();
    // After the five-second limit the reply is still unfinished, and the result is an empty URL.
    const QUrl target = reply->isFinished()
        ? reply->attribute(QNetworkRequest::RedirectionTargetAttribute).toUrl()
        : QUrl();
    delete reply;
    return target;
}

QByteArray ScriptedBrowser::requestFor(const QUrl& url)
{
    // Leaves the path and query, such as "/cb?code=x". The URL must name its port, since port()
    // gives -1 without one.
    const QByteArray target = url.toEncoded(QUrl::RemoveScheme | QUrl::RemoveAuthority);
    return "GET " + (target.isEmpty() ? QByteArray("/") : target) + " HTTP/1.1\r\nHost: localhost:"
        + QByteArray::number(url.port()) + "\r\nAccept: text/html\r\n\r\n";
}

std::unique_ptr<LoopbackVisit> ScriptedBrowser::visit(const QUrl& url)
{
    return std::make_unique<LoopbackVisit>(quint16(url.port()), requestFor(url));
}

std::unique_ptr<LoopbackVisit> ScriptedBrowser::consentAndReturn()
{
    // Null means that no page was opened or that the latest one gave no redirect. The consent page
    // is requested here even if open() has already loaded it.
    if (m_opened.isEmpty())
        return nullptr;
    const QUrl redirect = followRedirect(m_opened.last());
    if (!redirect.isValid())
        return nullptr;
    return visit(redirect);
}

} // namespace velorin::test

#include "moc_fakeoauthserver.cpp"
