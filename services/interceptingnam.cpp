/*
 * Puts a transfer timeout on every request of the sign-in and logs failed replies from one family
 * of hosts. createRequest connects logFailedReply to the reply's finished signal before handing
 * the reply out, so the body is logged before slots connected later can read it.
 */
#include "services/interceptingnam.h"

#include "core/logging.h"
#include "core/networkaccessmanager.h"

#include <QNetworkReply>

namespace velorin::services {

InterceptingNAM::InterceptingNAM(QString apiDomain, QObject* parent)
    : QNetworkAccessManager(parent)
    , m_apiDomain(std::move(apiDomain))
{
    // Without it a token request to a server that stops answering would wait forever.
    setTransferTimeout(network::NetworkAccessManager::transferTimeoutMs);
}

QNetworkReply* InterceptingNAM::createRequest(Operation operation, const QNetworkRequest& request,
                                              QIODevice* outgoingData)
{
    QNetworkReply* reply = QNetworkAccessManager::createRequest(operation, request, outgoingData);
    // Every string ends with the empty string, so without the first test an empty domain would
    // match all hosts. QUrl gives hosts in lower case and the match is case-sensitive.
    if (!m_apiDomain.isEmpty() && request.url().host(QUrl::FullyDecoded).endsWith(m_apiDomain))
        connect(reply, &QNetworkReply::finished, reply, [this, reply] { logFailedReply(reply); });
    return reply;
}

void InterceptingNAM::logFailedReply(QNetworkReply* reply)
{
    // A reply that got no HTTP answer has no status; toInt makes that 0, which counts as failed.
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (status >= 200 && status < 300)
        return;
    // Peeking leaves the body for the OAuth flow, which reads it after this.
    const QByteArray body = reply->peek(loggedBodyLimit);
    qCWarning(lcNetworkOauth).noquote() << "GoogleOAuthHandler[NAM]: reply for" << network::urlForLog(reply->url())
                                        << "-- HTTP" << status << "-- error()"
                                        << network::networkErrorName(reply->error()) << "-- body:" << body;
}

} // namespace velorin::services

#include "moc_interceptingnam.cpp"
