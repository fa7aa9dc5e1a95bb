#pragma once

#include "tests/support/fakehttpserver.h"

#include <QList>
#include <QNetworkAccessManager>
#include <QObject>
#include <QString>
#include <QUrl>
#include <QUrlQuery>

#include <functional>

namespace velorin::test {

// An OAuth 2.0 authorisation server on the fake HTTP server (127.0.0.1): its consent
// page sends the browser back to the redirect address with a code and the state it
// was given, and its token endpoint answers with what the test sets. Every request
// is recorded by the HTTP server underneath.
class FakeAuthorizationServer : public QObject {
    Q_OBJECT
public:
    static constexpr char authorizationPath[] = "/o/oauth2/auth";
    static constexpr char tokenPath[] = "/token";

    explicit FakeAuthorizationServer(QObject* parent = nullptr);

    bool listen() { return m_http.listen(); }
    FakeHttpServer& http() { return m_http; }
    QUrl authorizationUrl() const { return m_http.url(QString::fromLatin1(authorizationPath)); }
    QUrl tokenUrl() const { return m_http.url(QString::fromLatin1(tokenPath)); }

    // The code the consent page hands out.
    void setCode(const QString& code) { m_code = code; }
    QString code() const { return m_code; }
    // What the consent page puts into the redirect's query, given the authorisation
    // request; by default the code (percent-encoded) and the state it was sent.
    void setConsent(std::function<QString(const QUrlQuery& authorizationQuery)> redirectQuery);
    void setTokenReply(const HttpReply& reply);

    QList<HttpRequestRecord> authorizationRequests() const;
    QList<HttpRequestRecord> tokenRequests() const;
    // The form fields of a token request, decoded.
    static QUrlQuery formOf(const HttpRequestRecord& request);

private:
    HttpReply answerConsent(const HttpRequestRecord& request) const;

    FakeHttpServer m_http;
    QString m_code = QStringLiteral("4/0Ab-Code_with/slash");
    std::function<QString(const QUrlQuery&)> m_redirectQuery;
};

// The rider's browser in a test: opens an address like a browser does, following the
// authorisation server's redirect to the program's loopback listener, and keeps the
// page that came back at the end.
class ScriptedBrowser : public QObject {
    Q_OBJECT
public:
    explicit ScriptedBrowser(QObject* parent = nullptr);

    // An opener for the code under test; every call is recorded and visited.
    std::function<void(const QUrl&)> opener();
    void open(const QUrl& url);

    QList<QUrl> openedUrls() const { return m_opened; }
    // Every address requested, redirects included, in order.
    QList<QUrl> visitedUrls() const { return m_visited; }
    // The last page shown: its status (0 when none arrived) and body.
    int lastStatus() const { return m_lastStatus; }
    QByteArray lastPage() const { return m_lastPage; }
    bool isIdle() const { return m_pending == 0; }

signals:
    void pageLoaded(int status);

private:
    void visit(const QUrl& url, int redirectsLeft);

    QNetworkAccessManager m_network;
    QList<QUrl> m_opened;
    QList<QUrl> m_visited;
    int m_lastStatus = 0;
    QByteArray m_lastPage;
    int m_pending = 0;
};

} // namespace velorin::test
