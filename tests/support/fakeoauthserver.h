#pragma once

#include "tests/support/fakehttpserver.h"

#include <QByteArray>
#include <QList>
#include <QNetworkAccessManager>
#include <QObject>
#include <QPair>
#include <QString>
#include <QTcpSocket>
#include <QUrl>
#include <QUrlQuery>

#include <functional>
#include <memory>

namespace velorin::test {

// An OAuth 2.0 authorization server on a FakeHttpServer (127.0.0.1): its consent page
// redirects to the redirect_uri it was given with a code (or the rider's refusal) and
// the state, and its token endpoint answers whatever the test sets. Every request is
// recorded by the HTTP server underneath.
class FakeOAuthServer {
public:
    explicit FakeOAuthServer(FakeHttpServer& server, QString authorizePath = QStringLiteral("/oauth/authorize"),
                             QString tokenPath = QStringLiteral("/oauth/token"));

    QUrl authorizeUrl() const { return m_server.url(m_authorizePath); }
    QUrl tokenUrl() const { return m_server.url(m_tokenPath); }
    QString authorizePath() const { return m_authorizePath; }

    // The code the consent page hands back (any text; it is percent-encoded in the
    // redirect, as the real services do, "/" included).
    void setCode(const QString& code) { m_code = code; }
    QString code() const { return m_code; }
    // The rider declines: the redirect carries "error=access_denied" and no code.
    void setDeclines(bool declines) { m_declines = declines; }
    // What the consent page puts into the redirect's query instead, given the
    // authorization request's query.
    void setConsent(std::function<QString(const QUrlQuery& authorizationQuery)> redirectQuery);
    // The token endpoint's answer to every following request.
    void setTokenReply(const HttpReply& reply);
    // A token endpoint answer with these members (a JSON object).
    static HttpReply tokenAnswer(const QList<QPair<QString, QJsonValue>>& members, int status = 200);

    QList<HttpRequestRecord> authorizationRequests() const;
    QList<HttpRequestRecord> tokenRequests() const;
    // The items of a form-encoded body, decoded ("+" is a space), in order.
    static QList<QPair<QString, QString>> formItems(const QByteArray& body);
    // The same items as a query, for lookups by name.
    static QUrlQuery formOf(const HttpRequestRecord& request);

private:
    HttpReply consent(const HttpRequestRecord& request) const;

    FakeHttpServer& m_server;
    QString m_authorizePath;
    QString m_tokenPath;
    QString m_code = QStringLiteral("4/0Ab-Code_with/slash");
    bool m_declines = false;
    std::function<QString(const QUrlQuery&)> m_redirectQuery;
};

// One visit of the browser to a loopback listener: the raw request goes out, the whole
// answer is collected until the listener closes the connection.
class LoopbackVisit : public QObject {
    Q_OBJECT
public:
    LoopbackVisit(quint16 port, const QByteArray& request, QObject* parent = nullptr);

    QByteArray received() const { return m_received; }
    bool isClosed() const { return m_closed; }
    // The request went out (the connection was made).
    bool isConnected() const { return m_connected; }
    // More of the request, for a visit that opened its connection with nothing
    // (a browser's spare connection, used later or never).
    void send(const QByteArray& bytes) { m_socket.write(bytes); }
    // The browser closes its side.
    void close() { m_socket.disconnectFromHost(); }

private:
    QTcpSocket m_socket;
    QByteArray m_received;
    bool m_closed = false;
    bool m_connected = false;
};

// The rider's browser in a test. What the program opens is recorded and, unless the
// test drives each step itself, loaded like a browser does: redirects followed (the
// consent page's one to the program's loopback listener), the last page kept.
class ScriptedBrowser : public QObject {
    Q_OBJECT
public:
    explicit ScriptedBrowser(QObject* parent = nullptr);

    // For the program's browser opener; it outlives the browser safely (it then only
    // records nothing).
    std::function<bool(const QUrl&)> opener();
    // Off: opened pages are only recorded, for tests that send each request themselves.
    void setLoadsOpenedPages(bool loads) { m_loadsOpenedPages = loads; }
    // Off: the desktop cannot start the browser (none installed, no desktop): the opener
    // reports failure and keeps the address it was given (refused), and the page is loaded
    // only when the test opens it by hand (open).
    void setStarts(bool starts) { m_starts = starts; }
    QList<QUrl> refused() const { return m_refused; }
    void open(const QUrl& url);

    QList<QUrl> opened() const { return m_opened; }
    // Every address loaded, redirects included, in order.
    QList<QUrl> visitedUrls() const { return m_visited; }
    // The last page shown: its status (0 when none arrived) and body.
    int lastStatus() const { return m_lastStatus; }
    QByteArray lastPage() const { return m_lastPage; }
    bool isIdle() const { return m_pending == 0; }

    // GETs the page (at most a few seconds) and returns its redirect's target; an empty
    // URL when there was none.
    static QUrl followRedirect(const QUrl& page);
    // The request a browser sends for the URL to its host's port on 127.0.0.1.
    static std::unique_ptr<LoopbackVisit> visit(const QUrl& url);
    // The request line and headers that visit sends for the URL.
    static QByteArray requestFor(const QUrl& url);
    // The latest opened page's consent, then the visit of its redirect.
    std::unique_ptr<LoopbackVisit> consentAndReturn();

signals:
    void pageLoaded(int status);

private:
    void load(const QUrl& url, int redirectsLeft);

    QNetworkAccessManager m_network;
    QList<QUrl> m_opened;
    QList<QUrl> m_visited;
    bool m_loadsOpenedPages = true;
    bool m_starts = true;
    QList<QUrl> m_refused;
    int m_lastStatus = 0;
    QByteArray m_lastPage;
    int m_pending = 0;
};

} // namespace velorin::test
