#pragma once

#include "tests/support/fakehttpserver.h"

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QPair>
#include <QString>
#include <QTcpSocket>
#include <QUrl>

#include <functional>
#include <memory>

namespace velorin::test {

// An OAuth 2.0 authorization server on a FakeHttpServer: its consent page redirects
// to the redirect_uri it was given with a code (or the rider's refusal) and the state,
// and its token endpoint answers whatever the test sets. Token requests are recorded
// by the server like any other request.
class FakeOAuthServer {
public:
    explicit FakeOAuthServer(FakeHttpServer& server, QString authorizePath = QStringLiteral("/oauth/authorize"),
                             QString tokenPath = QStringLiteral("/oauth/token"));

    QUrl authorizeUrl() const { return m_server.url(m_authorizePath); }
    QUrl tokenUrl() const { return m_server.url(m_tokenPath); }

    // The code the consent page hands back (any text; it is percent-encoded in the redirect).
    void setCode(const QString& code) { m_code = code; }
    // The rider declines: the redirect carries "error=access_denied" and no code.
    void setDeclines(bool declines) { m_declines = declines; }
    // The token endpoint's answer to every following request.
    void setTokenReply(const HttpReply& reply);
    // A token endpoint answer with these members (a JSON object).
    static HttpReply tokenAnswer(const QList<QPair<QString, QJsonValue>>& members, int status = 200);

    QList<HttpRequestRecord> tokenRequests() const;
    // The items of a form-encoded body, decoded, in order.
    static QList<QPair<QString, QString>> formItems(const QByteArray& body);

private:
    HttpReply consent(const HttpRequestRecord& request) const;

    FakeHttpServer& m_server;
    QString m_authorizePath;
    QString m_tokenPath;
    QString m_code = QStringLiteral("fake-code");
    bool m_declines = false;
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

private:
    QTcpSocket m_socket;
    QByteArray m_received;
    bool m_closed = false;
    bool m_connected = false;
};

// The rider's browser: remembers what the program opened, follows the consent page's
// redirect and visits the loopback listener the redirect names.
class ScriptedBrowser {
public:
    // For the program's browser opener.
    std::function<bool(const QUrl&)> opener();
    QList<QUrl> opened() const { return *m_opened; }

    // GETs the page (at most a few seconds) and returns its redirect's target; an empty
    // URL when there was none.
    static QUrl followRedirect(const QUrl& page);
    // The request a browser sends for the URL to its host's port on 127.0.0.1.
    static std::unique_ptr<LoopbackVisit> visit(const QUrl& url);
    // The latest opened page's consent, then the visit of its redirect.
    std::unique_ptr<LoopbackVisit> consentAndReturn();

private:
    std::shared_ptr<QList<QUrl>> m_opened = std::make_shared<QList<QUrl>>();
};

} // namespace velorin::test
