#include "tests/support/fakeoauthserver.h"

#include <QDeadlineTimer>
#include <QEventLoop>
#include <QHostAddress>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QTimer>
#include <QUrlQuery>

namespace velorin::test {

FakeOAuthServer::FakeOAuthServer(FakeHttpServer& server, QString authorizePath, QString tokenPath)
    : m_server(server)
    , m_authorizePath(std::move(authorizePath))
    , m_tokenPath(std::move(tokenPath))
{
    m_server.route("GET", m_authorizePath, [this](const HttpRequestRecord& request) { return consent(request); });
    setTokenReply(HttpReply::withStatus(500));
}

void FakeOAuthServer::setTokenReply(const HttpReply& reply)
{
    m_server.route("POST", m_tokenPath, reply);
}

HttpReply FakeOAuthServer::tokenAnswer(const QList<QPair<QString, QJsonValue>>& members, int status)
{
    QJsonObject object;
    for (const auto& [key, value] : members)
        object.insert(key, value);
    return HttpReply::json(QJsonDocument(object), status);
}

QList<HttpRequestRecord> FakeOAuthServer::tokenRequests() const
{
    return m_server.requests("POST", m_tokenPath);
}

QList<QPair<QString, QString>> FakeOAuthServer::formItems(const QByteArray& body)
{
    QList<QPair<QString, QString>> items;
    for (const QByteArray& item : body.split('&')) {
        if (item.isEmpty())
            continue;
        const qsizetype equals = item.indexOf('=');
        const QByteArray key = equals < 0 ? item : item.left(equals);
        const QByteArray value = equals < 0 ? QByteArray() : item.mid(equals + 1);
        items.append({QUrl::fromPercentEncoding(key), QUrl::fromPercentEncoding(value)});
    }
    return items;
}

HttpReply FakeOAuthServer::consent(const HttpRequestRecord& request) const
{
    QUrl target(request.query.queryItemValue(QStringLiteral("redirect_uri"), QUrl::FullyDecoded));
    if (target.path().isEmpty())
        target.setPath(QStringLiteral("/"));
    QUrlQuery back;
    if (m_declines)
        back.addQueryItem(QStringLiteral("error"), QStringLiteral("access_denied"));
    else
        back.addQueryItem(QStringLiteral("code"), QString::fromLatin1(QUrl::toPercentEncoding(m_code)));
    back.addQueryItem(QStringLiteral("state"), request.query.queryItemValue(QStringLiteral("state")));
    target.setQuery(back);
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
    connect(&m_socket, &QTcpSocket::errorOccurred, this, [this](QAbstractSocket::SocketError error) {
        if (error != QAbstractSocket::RemoteHostClosedError)
            m_closed = true;
    });
    m_socket.connectToHost(QHostAddress::LocalHost, port);
}

std::function<bool(const QUrl&)> ScriptedBrowser::opener()
{
    return [opened = m_opened](const QUrl& url) {
        opened->append(url);
        return true;
    };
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
    const QUrl target = reply->isFinished()
        ? reply->attribute(QNetworkRequest::RedirectionTargetAttribute).toUrl()
        : QUrl();
    delete reply;
    return target;
}

std::unique_ptr<LoopbackVisit> ScriptedBrowser::visit(const QUrl& url)
{
    const QByteArray target = url.toEncoded(QUrl::RemoveScheme | QUrl::RemoveAuthority);
    const QByteArray request = "GET " + (target.isEmpty() ? QByteArray("/") : target)
        + " HTTP/1.1\r\nHost: localhost:" + QByteArray::number(url.port()) + "\r\nAccept: text/html\r\n\r\n";
    return std::make_unique<LoopbackVisit>(quint16(url.port()), request);
}

std::unique_ptr<LoopbackVisit> ScriptedBrowser::consentAndReturn()
{
    if (m_opened->isEmpty())
        return nullptr;
    const QUrl redirect = followRedirect(m_opened->last());
    if (!redirect.isValid())
        return nullptr;
    return visit(redirect);
}

} // namespace velorin::test

#include "moc_fakeoauthserver.cpp"
