/*
 * Plays both ends of an OAuth sign-in over HTTP: the server's consent and token routes, and the
 * browser that walks from one address to the next. A consent request is answered with a 302 to its
 * own redirect_uri, with a query from the test's function or the default code and state. The
 * browser follows that Location itself, hop by hop, and emits pageLoaded once a reply is not
 * followed further.
 */
#include "tests/support/fakeauthorizationserver.h"

#include <QNetworkReply>
#include <QNetworkRequest>

namespace velorin::test {

FakeAuthorizationServer::FakeAuthorizationServer(QObject* parent)
    : QObject(parent)
{
    m_http.route("GET", QString::fromLatin1(authorizationPath),
                 [this](const HttpRequestRecord& request) { return answerConsent(request); });
    setTokenReply(HttpReply::withStatus(500));
}

void FakeAuthorizationServer::setConsent(std::function<QString(const QUrlQuery&)> redirectQuery)
{
    m_redirectQuery = std::move(redirectQuery);
}

void FakeAuthorizationServer::setTokenReply(const HttpReply& reply)
{
    m_http.route("POST", QString::fromLatin1(tokenPath), reply);
}

HttpReply FakeAuthorizationServer::answerConsent(const HttpRequestRecord& request) const
{
    QString query;
    if (m_redirectQuery) {
        query = m_redirectQuery(request.query);
    } else {
        // Like the real services: the code percent-encoded, "/" included.
        query = QStringLiteral("state=%1&code=%2")
                    .arg(QString::fromLatin1(QUrl::toPercentEncoding(request.query.queryItemValue(
                             QStringLiteral("state"), QUrl::FullyDecoded))),
                         QString::fromLatin1(QUrl::toPercentEncoding(m_code)));
    }
    QUrl redirect(request.query.queryItemValue(QStringLiteral("redirect_uri"), QUrl::FullyDecoded));
    // The query is encoded already, so it is set as it stands. The code "a/b" travels as "a%2Fb".
    redirect.setQuery(query, QUrl::StrictMode);
    return HttpReply::withStatus(302).withHeader("Location", redirect.toEncoded());
}

QList<HttpRequestRecord> FakeAuthorizationServer::authorizationRequests() const
{
    return m_http.requests("GET", QString::fromLatin1(authorizationPath));
}

QList<HttpRequestRecord> FakeAuthorizationServer::tokenRequests() const
{
    return m_http.requests("POST", QString::fromLatin1(tokenPath));
}

QUrlQuery FakeAuthorizationServer::formOf(const HttpRequestRecord& request)
{
    // In a form body "+" stands for a space; QUrlQuery would keep it as "+".
    QByteArray body = request.body;
    // Only a raw "+" is replaced. "a+b%2Bc" becomes "a%20b%2Bc", which decodes to "a b+c".
    body.replace('+', "%20");
    return QUrlQuery(QString::fromLatin1(body));
}

ScriptedBrowser::ScriptedBrowser(QObject* parent)
    : QObject(parent)
{
    // Redirects come back as ordinary replies, so visit can record each address before requesting
    // it.
    m_network.setRedirectPolicy(QNetworkRequest::ManualRedirectPolicy);
    m_network.setTransferTimeout(10000);
}

std::function<void(const QUrl&)> ScriptedBrowser::opener()
{
    return [this](const QUrl& url) { open(url); };
}

void ScriptedBrowser::open(const QUrl& url)
{
    m_opened.append(url);
    visit(url, 5);
}

void ScriptedBrowser::visit(const QUrl& url, int redirectsLeft)
{
    m_visited.append(url);
    ++m_pending;
    QNetworkReply* reply = m_network.get(QNetworkRequest(url));
    connect(reply, &QNetworkReply::finished, this, [this, reply, redirectsLeft] {
        reply->deleteLater();
        --m_pending;
        const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        const QByteArray location = reply->rawHeader("Location");
        // Starting from 5, one open makes at most six requests; a further redirect is then kept as
        // the last page.
        if (status >= 300 && status < 400 && !location.isEmpty() && redirectsLeft > 0) {
            visit(reply->url().resolved(QUrl::fromEncoded(location)), redirectsLeft - 1);
            return;
        }
        // A transfer without an HTTP answer has no status attribute, which toInt turns into 0.
        m_lastStatus = status;
        m_lastPage = reply->readAll();
        emit pageLoaded(status);
    });
}

} // namespace velorin::test
