#pragma once

#include "core/clock.h"

#include <QByteArray>
#include <QList>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QObject>
#include <QPointer>
#include <QSslError>
#include <QString>

class QHttpMultiPart;
class QJsonDocument;
class QNetworkAccessManager;

namespace velorin::network {

// The program's HTTP client. Every request gets the program's user agent, HTTP/2,
// a start stamp for the timing line and an optional time-out that bounds the whole
// request (kept on the clock it was handed, so a test runs a two-minute limit in no
// time); a transport failure rebuilds the underlying manager so a dead connection
// pool does not poison later requests; certificate errors abort the request; a 401
// is announced through unauthorized().
//
// Replies belong to the underlying manager that issued them. Handle a reply when it
// finishes and delete it later; do not keep it past that turn of the event loop,
// because a retired manager takes its finished replies with it.
class NetworkAccessManager : public QObject {
    Q_OBJECT
public:
    // A transfer that moves no data for this long is aborted by the network layer. That
    // rule runs on the network layer's own timer, not on the clock: a manual clock does
    // not move it.
    static constexpr int transferTimeoutMs = 30000;

    explicit NetworkAccessManager(QObject* parent = nullptr,
                                  const util::time::Clock& clock = util::time::currentClock());
    ~NetworkAccessManager() override;

    // A time-out of 0 or less means none beyond the transfer time-out.
    QNetworkReply* get(QNetworkRequest request, qint64 timeoutMs = 0);
    QNetworkReply* get(QNetworkRequest request, int timeoutMs) { return get(std::move(request), qint64(timeoutMs)); }
    QNetworkReply* head(QNetworkRequest request, qint64 timeoutMs = 0);
    // The bytes go out as they are; no content type is added.
    QNetworkReply* post(QNetworkRequest request, const QByteArray& body, qint64 timeoutMs = 0);
    QNetworkReply* postJson(QNetworkRequest request, const QJsonDocument& document, qint64 timeoutMs = 0);
    // The multipart body must outlive the reply (parent it to the reply).
    QNetworkReply* postMultiPart(QNetworkRequest request, QHttpMultiPart* multiPart, qint64 timeoutMs = 0);
    QNetworkReply* putJson(QNetworkRequest request, const QJsonDocument& document, qint64 timeoutMs = 0);
    QNetworkReply* put(QNetworkRequest request, const QByteArray& body, qint64 timeoutMs = 0);
    // Waits in a local event loop until the reply has finished.
    QNetworkReply* getBlocking(QNetworkRequest request);

    // On by default. A component that retries its own failures switches it off, so
    // that one failed request does not take its other requests in flight with it.
    void setRecreateOnReplyError(bool recreate) { m_recreateOnReplyError = recreate; }

    // The body of a successful reply (no error, status 200 to 399); empty otherwise.
    static QByteArray readReplyData(QNetworkReply* reply);

    QString userAgent() const { return m_userAgent; }
    // The manager new requests go to; replaced after a transport failure.
    QNetworkAccessManager* currentManager() const { return m_manager; }

signals:
    void sslErrors();
    void unauthorized();

public slots:
    void handleSslErrors(QNetworkReply* reply, const QList<QSslError>& errors);
    void logRequestTime(QNetworkReply* reply);

private:
    void setupManager();
    void retireManager(QNetworkAccessManager* manager);
    static void deleteManagerWhenIdle(QNetworkAccessManager* manager);
    void prepare(QNetworkRequest& request) const;
    QNetworkReply* track(QNetworkReply* reply, qint64 timeoutMs);
    void startReplyTimeout(QNetworkReply* reply, qint64 timeoutMs);
    void watchReplyErrors(QNetworkReply* reply);

    const util::time::Clock& m_clock;
    QNetworkAccessManager* m_manager = nullptr;
    QString m_userAgent;
    bool m_recreateOnReplyError = true;
};

// The URL as it may appear in a log line: without its query, which can carry a
// signature or a key, and without user information.
QString urlForLog(const QUrl& url);

// The reply's error text for a log line or a report: the framework quotes the URL in
// it, query and all, so every form of the requested and the answered URL is replaced by
// its log form and a bare query by "...".
QString errorTextForLog(const QNetworkReply* reply);

// The framework's name of a network error ("ConnectionRefusedError"), or its number when
// it has none, for log lines.
QString networkErrorName(QNetworkReply::NetworkError error);

} // namespace velorin::network
