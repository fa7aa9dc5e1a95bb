/*
 * Sends HTTP requests through a Qt network manager that it replaces when a transfer fails without
 * an HTTP answer. The request methods stamp and label their own copy of the request, issue it on
 * the current manager, and hand the reply on to get its time-out and error watch. When a reply
 * finishes, the manager's signal leads to the timing line and, for a 401, to the unauthorized
 * signal. A replaced manager stays connected and alive until its last running reply has ended, so
 * requests in flight are still logged. The file also holds the helpers that strip URLs and error
 * texts for the log.
 */
#include "core/networkaccessmanager.h"

#include "core/clock.h"
#include "core/logging.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QHttpMultiPart>
#include <QJsonDocument>
#include <QMetaEnum>
#include <QNetworkAccessManager>
#include <QNetworkReply>

namespace velorin::network {

namespace {

const QNetworkRequest::Attribute startStampAttribute =
    static_cast<QNetworkRequest::Attribute>(QNetworkRequest::User + 1);

qint64 millisecondsOf(util::time::TimestampType timestamp)
{
    return util::time::toMilliseconds(timestamp.time_since_epoch());
}

// Gives 0 when no HTTP answer arrived, because an unset attribute converts to 0; callers therefore
// treat 0 as a failure through their "below 200" test.
int httpStatus(const QNetworkReply* reply)
{
    return reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
}

} // namespace

QString urlForLog(const QUrl& url)
{
    return url.toString(QUrl::RemoveQuery | QUrl::RemoveFragment | QUrl::RemoveUserInfo);
}

QString errorTextForLog(const QNetworkReply* reply)
{
    QString text = reply->errorString();
    // After a redirect the reply's URL differs from the requested one, so both are searched for.
    for (const QUrl& url : {reply->request().url(), reply->url()}) {
        const QString safe = urlForLog(url);
        // The whole URL goes first and the bare query after it: with the query already cut out,
        // the full forms would no longer match and any user information in them would stay in the
        // text.
        for (const QString& form : {url.toString(), url.toString(QUrl::FullyEncoded), url.toDisplayString()})
            text.replace(form, safe);
        if (!url.query().isEmpty())
            text.replace(url.query(QUrl::FullyEncoded), QStringLiteral("..."));
    }
    return text;
}

QString networkErrorName(QNetworkReply::NetworkError error)
{
    const char* key = QMetaEnum::fromType<QNetworkReply::NetworkError>().valueToKey(error);
    return key ? QString::fromLatin1(key) : QString::number(int(error));
}

NetworkAccessManager::NetworkAccessManager(QObject* parent, const util::time::Clock& clock)
    : QObject(parent)
    , m_clock(clock)
{
    setupManager();
    // Name and version are read once here, so the application must have set both before this
    // object is created.
    m_userAgent = QStringLiteral("%1/%2").arg(QCoreApplication::applicationName(),
                                              QCoreApplication::applicationVersion());
}

NetworkAccessManager::~NetworkAccessManager() = default;

void NetworkAccessManager::setupManager()
{
    // Null only on the call from the constructor; later calls come from the error watch and retire
    // the manager being replaced.
    if (m_manager)
        retireManager(m_manager);
    m_manager = new QNetworkAccessManager(this);
    // Qt 6.4 has no default: without this a stalled transfer would hang forever.
    m_manager->setTransferTimeout(transferTimeoutMs);
    connect(m_manager, &QNetworkAccessManager::sslErrors, this, &NetworkAccessManager::handleSslErrors);
    connect(m_manager, &QNetworkAccessManager::finished, this, &NetworkAccessManager::logRequestTime);
}

void NetworkAccessManager::retireManager(QNetworkAccessManager* manager)
{
    // Queued, so every direct handler of the last reply's finished signal has run
    // before the manager and its replies go.
    connect(manager, &QNetworkAccessManager::finished, manager,
            [manager] { deleteManagerWhenIdle(manager); }, Qt::QueuedConnection);
    // This direct call covers a manager with nothing in flight, which would never emit finished
    // again and so never reach the queued check.
    deleteManagerWhenIdle(manager);
}

void NetworkAccessManager::deleteManagerWhenIdle(QNetworkAccessManager* manager)
{
    // Qt makes replies children of their manager, so one that is still running keeps the manager
    // alive, while finished ones are deleted along with it.
    const QList<QNetworkReply*> replies = manager->findChildren<QNetworkReply*>(Qt::FindDirectChildrenOnly);
    for (const QNetworkReply* reply : replies) {
        if (reply->isRunning())
            return;
    }
    manager->deleteLater();
}

// Must run before the request is issued, because the reply keeps its own copy of the request and
// logRequestTime reads the stamp back from there. A User-Agent set by the caller is overwritten.
void NetworkAccessManager::prepare(QNetworkRequest& request) const
{
    request.setRawHeader("User-Agent", m_userAgent.toUtf8());
    request.setAttribute(QNetworkRequest::Http2AllowedAttribute, true);
    request.setAttribute(startStampAttribute, millisecondsOf(m_clock.now()));
}

QNetworkReply* NetworkAccessManager::track(QNetworkReply* reply, qint64 timeoutMs)
{
    startReplyTimeout(reply, timeoutMs);
    watchReplyErrors(reply);
    return reply;
}

QNetworkReply* NetworkAccessManager::get(QNetworkRequest request, qint64 timeoutMs)
{
    prepare(request);
    return track(m_manager->get(request), timeoutMs);
}

QNetworkReply* NetworkAccessManager::head(QNetworkRequest request, qint64 timeoutMs)
{
    prepare(request);
    return track(m_manager->head(request), timeoutMs);
}

QNetworkReply* NetworkAccessManager::post(QNetworkRequest request, const QByteArray& body, qint64 timeoutMs)
{
    prepare(request);
    return track(m_manager->post(request, body), timeoutMs);
}

QNetworkReply* NetworkAccessManager::postJson(QNetworkRequest request, const QJsonDocument& document,
                                              qint64 timeoutMs)
{
    request.setRawHeader("Content-Type", "application/json");
    return post(std::move(request), document.toJson(QJsonDocument::Compact), timeoutMs);
}

QNetworkReply* NetworkAccessManager::postMultiPart(QNetworkRequest request, QHttpMultiPart* multiPart,
                                                   qint64 timeoutMs)
{
    // No content type is set here: Qt derives it, boundary included, from the multipart body.
    prepare(request);
    return track(m_manager->post(request, multiPart), timeoutMs);
}

QNetworkReply* NetworkAccessManager::putJson(QNetworkRequest request, const QJsonDocument& document,
                                             qint64 timeoutMs)
{
    request.setRawHeader("Content-Type", "application/json");
    return put(std::move(request), document.toJson(QJsonDocument::Compact), timeoutMs);
}

QNetworkReply* NetworkAccessManager::put(QNetworkRequest request, const QByteArray& body, qint64 timeoutMs)
{
    prepare(request);
    return track(m_manager->put(request, body), timeoutMs);
}

QNetworkReply* NetworkAccessManager::getBlocking(QNetworkRequest request)
{
    // No limit of its own is set, so a stalled server is given up only through the manager's
    // transfer time-out.
    QNetworkReply* reply = get(std::move(request), qint64(0));
    // A reply that has already finished does not emit finished again, and the loop would then
    // never quit.
    if (!reply->isFinished()) {
        QEventLoop loop;
        connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
        // User input is held back, but timers, other replies and queued calls still run, so the
        // caller's state can change during the wait.
        loop.exec(QEventLoop::ExcludeUserInputEvents);
    }
    return reply;
}

// Bounds the whole request, even while data is flowing: with 120000 a download still running after
// two minutes is aborted. The abort shows up as OperationCanceledError, which watchReplyErrors
// passes over and readReplyData logs as a time-out.
void NetworkAccessManager::startReplyTimeout(QNetworkReply* reply, qint64 timeoutMs)
{
    if (timeoutMs <= 0)
        return;
    util::time::Timer* timer = m_clock.createTimer(this);
    timer->setSingleShot(true);
    // The reply may be deleted by its user before the timer fires; the guard then reads as null.
    QPointer<QNetworkReply> guarded(reply);
    connect(timer, &util::time::Timer::timeout, this, [timer, guarded] {
        if (guarded && guarded->isRunning())
            guarded->abort();
        timer->deleteLater();
    });
    // Whichever comes first, the reply's end or its deletion, stops the timer. An abort from the
    // time-out also ends up here, and asking twice for deleteLater does no harm.
    const auto done = [timer] {
        timer->stop();
        timer->deleteLater();
    };
    connect(reply, &QNetworkReply::finished, timer, done);
    connect(reply, &QObject::destroyed, timer, done);
    timer->start(util::time::fromMilliseconds(timeoutMs));
}

void NetworkAccessManager::watchReplyErrors(QNetworkReply* reply)
{
    // Remembers which manager issued the reply. If five requests fail together on one manager, the
    // first failure replaces it and the other four find a different current manager and leave the
    // new one alone.
    QPointer<QNetworkAccessManager> issuer(m_manager);
    connect(reply, &QNetworkReply::errorOccurred, this, [this, reply, issuer](QNetworkReply::NetworkError code) {
        if (code == QNetworkReply::NoError || code == QNetworkReply::OperationCanceledError || !m_recreateOnReplyError)
            return;
        // The server answered: the connection pool is fine.
        if (reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).isValid())
            return;
        // That manager has been replaced already by an earlier failure.
        if (!issuer || issuer != m_manager)
            return;
        qCDebug(lcNetwork) << "RESETUP Networkmanager cause of" << reply->errorString();
        setupManager();
    });
}

void NetworkAccessManager::handleSslErrors(QNetworkReply* reply, const QList<QSslError>& errors)
{
    for (const QSslError& error : errors)
        qCDebug(lcNetwork) << "https error" << int(error.error()) << error.errorString();
    // Certificate problems are never ignored.
    qCWarning(lcNetwork) << "Certificate error";
    // The abort ends the reply with OperationCanceledError, so a bad certificate does not lead to
    // a new manager.
    reply->abort();
    emit sslErrors();
}

void NetworkAccessManager::logRequestTime(QNetworkReply* reply)
{
    const QVariant start = reply->request().attribute(startStampAttribute);
    // Both stamps come from the same clock, so their difference is the request's duration; a reply
    // without a stamp is logged with 0.
    const qint64 elapsed = start.isValid() ? millisecondsOf(m_clock.now()) - start.toLongLong() : 0;
    const QString url = urlForLog(reply->request().url());
    const bool http2 = reply->attribute(QNetworkRequest::Http2WasUsedAttribute).toBool();
    const int status = httpStatus(reply);
    // A refused connection has status 0 and a 404 has status 404, so both count as errors; a 304
    // does not.
    const bool errorReply = reply->error() != QNetworkReply::NoError || status < 200 || status > 399;
    qCDebug(lcNetwork) << (errorReply ? "Error reply on" : "Reply on") << url << "received after" << elapsed
                       << "ms [http2=" << http2 << "status=" << status << "]";
    if (status == 401) {
        qCWarning(lcNetwork) << "Unauthorized (401) on" << url << "-- requesting a token refresh";
        emit unauthorized();
    }
}

QByteArray NetworkAccessManager::readReplyData(QNetworkReply* reply)
{
    const QString url = urlForLog(reply->request().url());
    if (reply->error() != QNetworkReply::NoError) {
        if (reply->error() == QNetworkReply::OperationCanceledError)
            qCDebug(lcNetwork) << "download of" << url << "cancelled due to timeout.";
        else
            qCDebug(lcNetwork) << "network error" << networkErrorName(reply->error())
                               << "occurred when trying to extract reply from" << url;
        return {};
    }
    const int status = httpStatus(reply);
    if (status < 200 || status > 399)
        return {};
    // Reading consumes the body, so a second call on the same reply returns nothing.
    return reply->readAll();
}

} // namespace velorin::network

#include "moc_networkaccessmanager.cpp"
