/*
 * Runs the network client against a fake HTTP server on this machine and checks the requests it
 * sends, the bodies it hands back, its log lines and when it replaces its inner Qt manager. Each
 * test sets up routes, sends requests through the client, turns the event loop until the reply has
 * finished, then compares the reply with what the server recorded and what the log capture holds.
 * Server, client and capture are made anew for each test, so routes have to be registered inside
 * the test and before its requests. Time-out tests build a client of their own on a manual clock.
 */
#include "core/networkaccessmanager.h"
#include "tests/support/fakehttpserver.h"
#include "tests/support/logcapture.h"
#include "tests/support/manualclock.h"

#include <QCoreApplication>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLoggingCategory>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QPointer>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QProcess>
#include <QSslServer>
#include <QSslKey>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QTest>

#include <optional>

using velorin::network::NetworkAccessManager;
using velorin::test::FakeHttpServer;
using velorin::test::HttpReply;
using velorin::test::LogCapture;
using velorin::test::ManualClock;
using namespace std::chrono_literals;

namespace {

// A port on 127.0.0.1 that nobody listens on: connecting is refused at once.
quint16 closedPort()
{
    // Port 0 lets the system choose a free port. The number has to be read before close(), because
    // a server that no longer listens reports port 0.
    QTcpServer server;
    server.listen(QHostAddress::LocalHost, 0);
    const quint16 port = server.serverPort();
    server.close();
    return port;
}

// Turns the event loop until the reply has finished and returns the same pointer, so calls can be
// nested. It also returns when timeoutMs runs out, without failing the test, so callers check the
// reply's state or error themselves.
QNetworkReply* finish(QNetworkReply* reply, int timeoutMs = 10000)
{
    // A spy sees only signals emitted after it was created. For a reply that has already finished,
    // wait() would sit out the whole time-out.
    if (!reply->isFinished()) {
        QSignalSpy finished(reply, &QNetworkReply::finished);
        finished.wait(timeoutMs);
    }
    return reply;
}

} // namespace

// Qt Test runs the private slots in the order they are declared. initTestCase() runs once; init()
// and cleanup() run around each test, and for tests with a _data slot around each row, so rows
// share no server, client or log.
class NetworkAccessManagerTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void stampsEveryRequest();
    void sendsJsonBodies_data();
    void sendsJsonBodies();
    void setsTheTransferTimeout();
    void requestTimeoutAbortsASlowReply_data();
    void requestTimeoutAbortsASlowReply();
    void finishedRequestKeepsNoTimer();
    void readsOnlySuccessfulBodies_data();
    void readsOnlySuccessfulBodies();
    void signalsUnauthorizedOncePerReply();
    void transportFailureRebuildsTheManager_data();
    void transportFailureRebuildsTheManager();
    void secondFailureOfTheOldManagerDoesNotRebuildAgain();
    void transportFailureKeepsTheManagerWhenRebuildIsOff();
    void retiredManagerFinishesItsRepliesFirst();
    void timingLineLeavesOutTheQuery();
    void getBlockingWaitsForTheReply();
    void certificateErrorsAbortTheRequest();

private:
    FakeHttpServer* m_server = nullptr;
    NetworkAccessManager* m_client = nullptr;
    // Optional so that the capture can begin in init() and end in cleanup(), while the test object
    // itself lives through the whole run. The two helpers below dereference it and so work only
    // between those calls.
    std::optional<LogCapture> m_log;

    QStringList networkLines() const { return m_log->messages(QStringLiteral("velorinox.network")); }
    // The filter is case-sensitive and matches anywhere in the line. readsOnlySuccessfulBodies()
    // relies on this to tell "Reply on" from "Error reply on".
    QStringList linesContaining(const QString& part) const { return networkLines().filter(part); }
};

void NetworkAccessManagerTest::initTestCase()
{
    // Name and version are set before any client exists. Joined by a slash they give the user
    // agent that stampsEveryRequest() expects.
    QCoreApplication::setApplicationName(QStringLiteral("Velorinox"));
    QCoreApplication::setApplicationVersion(QStringLiteral("8.0.1.300"));
}

void NetworkAccessManagerTest::init()
{
    // Switches on debug lines of the network category, which the tests of timing lines need.
    // Filter rules hold for the whole process, so this also undoes what
    // signalsUnauthorizedOncePerReply() changes.
    QLoggingCategory::setFilterRules(QStringLiteral("velorinox.network.debug=true"));
    m_log.emplace();
    m_server = new FakeHttpServer(this);
    QVERIFY(m_server->listen());
    m_client = new NetworkAccessManager(this);
}

void NetworkAccessManagerTest::cleanup()
{
    // Both objects have the test object as parent, which would keep them until the end of the run.
    // Deleting them here takes them off the parent and gives the next test fresh ones. The capture
    // goes last, having been started first.
    delete m_client;
    delete m_server;
    m_log.reset();
    QLoggingCategory::setFilterRules(QString());
}

void NetworkAccessManagerTest::stampsEveryRequest()
{
    m_server->route("GET", "/rides", HttpReply::text("[]"));
    m_server->route("HEAD", "/video.mp4", HttpReply::withStatus(200));
    QNetworkRequest request(m_server->url("/rides"));
    finish(m_client->get(request));
    finish(m_client->head(QNetworkRequest(m_server->url("/video.mp4"))));
    // No route is registered for /raw. That does not matter here, since only the recorded request
    // is checked and not the answer.
    finish(m_client->post(QNetworkRequest(m_server->url("/raw")), "a=1"));

    QCOMPARE(m_client->userAgent(), QStringLiteral("Velorinox/8.0.1.300"));
    QCOMPARE(m_server->requestCount(), 3);
    for (const auto& recorded : m_server->requests())
        QCOMPARE(recorded.header("user-agent"), QByteArray("Velorinox/8.0.1.300"));
    QCOMPARE(m_server->requests().at(1).method, QByteArray("HEAD"));
    QCOMPARE(m_server->requests().at(2).body, QByteArray("a=1"));
    // The caller's request is not changed.
    QVERIFY(!request.hasRawHeader("User-Agent"));
}

void NetworkAccessManagerTest::sendsJsonBodies_data()
{
    QTest::addColumn<QByteArray>("method");
    QTest::newRow("post") << QByteArray("POST");
    QTest::newRow("put") << QByteArray("PUT");
}

void NetworkAccessManagerTest::sendsJsonBodies()
{
    QFETCH(QByteArray, method);
    m_server->route(method, "/api/user/log/save", HttpReply::json(QByteArray("{}")));
    const QJsonDocument document(QJsonObject{{"logEntry", "App started"}, {"userID", 12}});
    QNetworkRequest request(m_server->url("/api/user/log/save"));
    QNetworkReply* reply = method == "POST" ? m_client->postJson(request, document, 5000)
                                            : m_client->putJson(request, document, 5000);
    finish(reply);
    QCOMPARE(reply->error(), QNetworkReply::NoError);
    // value(0) gives a default-constructed record if nothing arrived, so the comparisons below
    // fail with a message where at(0) would assert.
    const auto recorded = m_server->requests().value(0);
    QCOMPARE(recorded.method, method);
    QCOMPARE(recorded.header("content-type"), QByteArray("application/json"));
    // The text can be compared byte for byte because QJsonObject keeps its keys sorted: "logEntry"
    // comes before "userID" whatever the order of insertion.
    QCOMPARE(recorded.body, QByteArray(R"({"logEntry":"App started","userID":12})"));
    QCOMPARE(NetworkAccessManager::readReplyData(reply), QByteArray("{}"));
}

void NetworkAccessManagerTest::setsTheTransferTimeout()
{
    // Qt's own limit in milliseconds, 30 s, which counts time without any data moving. It is
    // separate from the limit passed with a single request, which covers the request as a whole.
    QCOMPARE(m_client->currentManager()->transferTimeout(), 30000);
}

void NetworkAccessManagerTest::requestTimeoutAbortsASlowReply_data()
{
    QTest::addColumn<HttpReply>("slowReply");
    // Tells the test whether to wait for body bytes before it moves the clock. The row without an
    // answer never delivers any, so waiting there would fail.
    QTest::addColumn<bool>("bodyBegins");
    HttpReply stalled = HttpReply::text(QByteArray(1000, 'x'));
    stalled.stallAfterBytes = 10;
    QTest::newRow("stalled mid-body") << stalled << true;
    HttpReply hanging;
    hanging.hang = true;
    QTest::newRow("no answer") << hanging << false;
    // Data keeps flowing, yet the time-out bounds the whole request.
    HttpReply trickling = HttpReply::text(QByteArray(1000, 'x'));
    trickling.trickleIntervalMs = 20;
    QTest::newRow("trickling") << trickling << true;
}

void NetworkAccessManagerTest::requestTimeoutAbortsASlowReply()
{
    QFETCH(HttpReply, slowReply);
    QFETCH(bool, bodyBegins);
    m_server->route("GET", "/slow", slowReply);
    ManualClock clock;
    // This client takes its time from the manual clock, so its two-minute limit passes only
    // through advance(). Its lines still reach m_log, which is read by category and not by client.
    NetworkAccessManager client(nullptr, clock);
    QNetworkAccessManager* before = client.currentManager();
    QNetworkReply* reply = client.get(QNetworkRequest(m_server->url("/slow?key=secret")), 120000);
    // Makes sure the request has reached the server before the clock moves, so the abort hits a
    // request in progress and not one still waiting to be sent.
    QTRY_COMPARE(m_server->requestCount(), 1);
    if (bodyBegins)
        QTRY_VERIFY(reply->bytesAvailable() > 0);

    // Two minutes on the clock, in no time.
    clock.advance(2min - 1ms);
    // Gives an abort that came too early the chance to show itself. The clock stands at 119,999 ms
    // of 120,000 here, so the reply must still be running; the next millisecond ends it.
    QCoreApplication::processEvents();
    QVERIFY(!reply->isFinished());
    clock.advance(1ms);
    finish(reply);

    QVERIFY(reply->isFinished());
    QCOMPARE(reply->error(), QNetworkReply::OperationCanceledError);
    // In the rows where a body had begun, some bytes had already arrived. A cut-off body must read
    // as empty and not as a partial result.
    QVERIFY(NetworkAccessManager::readReplyData(reply).isEmpty());
    // The request carried ?key=secret, yet the expected line ends the address at /slow: the query
    // must not reach the log.
    const QString expected =
        QStringLiteral(R"(download of "%1" cancelled due to timeout.)").arg(m_server->url("/slow").toString());
    QCOMPARE(linesContaining("cancelled due to timeout"), QStringList{expected});
    // An abort is no transport failure.
    QCOMPARE(client.currentManager(), before);
}

void NetworkAccessManagerTest::finishedRequestKeepsNoTimer()
{
    m_server->route("GET", "/quick", HttpReply::text("ok"));
    ManualClock clock;
    NetworkAccessManager client(nullptr, clock);
    QNetworkReply* reply = client.get(QNetworkRequest(m_server->url("/quick")), 5000);
    // Checked before the event loop has run, so the timer has to be started inside get() itself
    // and not on a later turn.
    QCOMPARE(clock.activeTimerCount(), 1);
    finish(reply);
    QCOMPARE(NetworkAccessManager::readReplyData(reply), QByteArray("ok"));
    // The timer must be stopped as soon as finish() returns, but the timer object may go a little
    // later, which is why the next check retries.
    QCOMPARE(clock.activeTimerCount(), 0);
    QTRY_COMPARE(clock.timerCount(), 0);
    // Its time would have come now: nothing is aborted, nothing logged.
    clock.advance(5s);
    QCOMPARE(reply->error(), QNetworkReply::NoError);
    QVERIFY(linesContaining("cancelled due to timeout").isEmpty());
}

void NetworkAccessManagerTest::readsOnlySuccessfulBodies_data()
{
    QTest::addColumn<int>("status");
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<QByteArray>("read");
    QTest::addColumn<QString>("timingWords");
    QTest::newRow("200") << 200 << QByteArray("data") << QByteArray("data") << "Reply on";
    // A 304 carries no body, so its read is empty just as for an error. What sets it apart is the
    // wording of the timing line.
    QTest::newRow("304 counts as success") << 304 << QByteArray() << QByteArray() << "Reply on";
    QTest::newRow("404") << 404 << QByteArray("missing") << QByteArray() << "Error reply on";
    QTest::newRow("500") << 500 << QByteArray("broken") << QByteArray() << "Error reply on";
}

void NetworkAccessManagerTest::readsOnlySuccessfulBodies()
{
    QFETCH(int, status);
    QFETCH(QByteArray, body);
    QFETCH(QByteArray, read);
    QFETCH(QString, timingWords);
    m_server->route("GET", "/thing", HttpReply::withStatus(status, body));
    QNetworkAccessManager* before = m_client->currentManager();
    QNetworkReply* reply = finish(m_client->get(QNetworkRequest(m_server->url("/thing"))));
    QCOMPARE(reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(), status);
    QCOMPARE(NetworkAccessManager::readReplyData(reply), read);
    // The added space and quote tie the match to the start of the quoted address. For status 200
    // this looks for: Reply on "
    QCOMPARE(linesContaining(timingWords + " \"").size(), 1);
    // An HTTP error status is still an answer from a working connection, so neither 404 nor 500
    // may lead to a new manager, unlike the failures in transportFailureRebuildsTheManager().
    QCOMPARE(m_client->currentManager(), before);
    QVERIFY(linesContaining("RESETUP").isEmpty());
}

void NetworkAccessManagerTest::signalsUnauthorizedOncePerReply()
{
    // The signal does not depend on debug output.
    QLoggingCategory::setFilterRules(QStringLiteral("velorinox.network.debug=false"));
    m_server->route("GET", "/api/user", HttpReply::json(QByteArray("{}"), 401));
    m_server->route("GET", "/api/rides", HttpReply::json(QByteArray("[]")));
    QSignalSpy unauthorized(m_client, &NetworkAccessManager::unauthorized);
    finish(m_client->get(QNetworkRequest(m_server->url("/api/user?token=abc"))));
    // The counts go 1, 1, 2 for the statuses 401, 200, 401: a good reply adds nothing, and a later
    // 401 signals again even for the same path.
    QCOMPARE(unauthorized.count(), 1);
    finish(m_client->get(QNetworkRequest(m_server->url("/api/rides"))));
    QCOMPARE(unauthorized.count(), 1);
    finish(m_client->get(QNetworkRequest(m_server->url("/api/user"))));
    QCOMPARE(unauthorized.count(), 2);
    const QString expected = QStringLiteral(R"(Unauthorized (401) on "%1" -- requesting a token refresh)")
                                 .arg(m_server->url("/api/user").toString());
    // Both lines appear although debug output is off, so they must be logged above debug level.
    // The first request had a token in its query, yet both lines are the same and show none of it.
    QCOMPARE(linesContaining("Unauthorized"), (QStringList{expected, expected}));
}

void NetworkAccessManagerTest::transportFailureRebuildsTheManager_data()
{
    QTest::addColumn<bool>("refused");
    QTest::newRow("connection refused") << true;
    QTest::newRow("connection dropped") << false;
}

void NetworkAccessManagerTest::transportFailureRebuildsTheManager()
{
    QFETCH(bool, refused);
    HttpReply dropped;
    dropped.drop = true;
    m_server->route("GET", "/gone", dropped);
    m_server->route("GET", "/fine", HttpReply::text("fine"));
    const QUrl failing = refused ? QUrl(QStringLiteral("http://127.0.0.1:%1/x").arg(closedPort()))
                                 : m_server->url("/gone");
    // A QPointer turns null when its object is deleted, which lets the end of the test see that
    // the old manager is really gone.
    QPointer<QNetworkAccessManager> before = m_client->currentManager();

    QNetworkReply* reply = finish(m_client->get(QNetworkRequest(failing)));
    QVERIFY(reply->error() != QNetworkReply::NoError);
    QVERIFY(NetworkAccessManager::readReplyData(reply).isEmpty());
    QCOMPARE(linesContaining("RESETUP Networkmanager cause of").size(), 1);
    QVERIFY(linesContaining("network error").value(0).contains("occurred when trying to extract reply from"));
    QNetworkAccessManager* after = m_client->currentManager();
    QVERIFY(after != before);
    // The replacement must be set up like the first manager; without this check the 30 s limit
    // could get lost on a rebuild.
    QCOMPARE(after->transferTimeout(), 30000);

    QNetworkReply* next = finish(m_client->get(QNetworkRequest(m_server->url("/fine"))));
    QCOMPARE(next->manager(), after);
    QCOMPARE(NetworkAccessManager::readReplyData(next), QByteArray("fine"));
    // Retried because the old manager may outlive the switch for a few turns of the event loop.
    QTRY_VERIFY(before.isNull());
}

void NetworkAccessManagerTest::secondFailureOfTheOldManagerDoesNotRebuildAgain()
{
    const QUrl refused(QStringLiteral("http://127.0.0.1:%1/x").arg(closedPort()));
    QNetworkAccessManager* before = m_client->currentManager();
    QNetworkReply* first = m_client->get(QNetworkRequest(refused));
    // Both requests start before the event loop runs, so both belong to the same manager. The
    // first failure replaces it; the second then comes from a manager that is no longer current
    // and must leave the new one alone.
    QNetworkReply* second = m_client->get(QNetworkRequest(refused));
    finish(first);
    finish(second);
    QCOMPARE(first->error(), QNetworkReply::ConnectionRefusedError);
    QCOMPARE(second->error(), QNetworkReply::ConnectionRefusedError);
    QCOMPARE(linesContaining("RESETUP").size(), 1);
    QVERIFY(m_client->currentManager() != before);
}

void NetworkAccessManagerTest::transportFailureKeepsTheManagerWhenRebuildIsOff()
{
    HttpReply held = HttpReply::text("still coming");
    held.held = true;
    m_server->route("GET", "/held", held);
    m_client->setRecreateOnReplyError(false);
    QNetworkAccessManager* before = m_client->currentManager();
    QNetworkReply* running = m_client->get(QNetworkRequest(m_server->url("/held")));
    // The held request has to be under way before the other one fails, otherwise the test would
    // not show that a running transfer survives the failure.
    QTRY_COMPARE(m_server->requestCount(), 1);

    QNetworkReply* failed = finish(m_client->get(QNetworkRequest(QUrl(QStringLiteral("http://127.0.0.1:%1/x").arg(closedPort())))));
    QCOMPARE(failed->error(), QNetworkReply::ConnectionRefusedError);
    QVERIFY(linesContaining("RESETUP").isEmpty());
    QCOMPARE(m_client->currentManager(), before);

    m_server->releaseHeldReplies();
    // The reply that was open during the failure still arrives whole, as its manager was left in
    // place.
    QCOMPARE(NetworkAccessManager::readReplyData(finish(running)), QByteArray("still coming"));
}

void NetworkAccessManagerTest::retiredManagerFinishesItsRepliesFirst()
{
    HttpReply held = HttpReply::text("late but whole");
    held.held = true;
    m_server->route("GET", "/held", held);
    // Watches the manager without owning it. Its replies are its children in Qt, so deleting it
    // too early would destroy the running reply as well.
    QPointer<QNetworkAccessManager> old = m_client->currentManager();
    QNetworkReply* running = m_client->get(QNetworkRequest(m_server->url("/held")));
    QTRY_COMPARE(m_server->requestCount(), 1);

    finish(m_client->get(QNetworkRequest(QUrl(QStringLiteral("http://127.0.0.1:%1/x").arg(closedPort())))));
    QVERIFY(m_client->currentManager() != old);
    // Handles posted deferred deletes at once, so that the check below does not pass merely
    // because a deletion was still waiting in the queue.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!old.isNull());

    QString body;
    // The body is read inside the finished handler because the old manager may be deleted soon
    // after, and the reply with it. The local string outlives the handler, since the test waits
    // below until it is filled.
    connect(running, &QNetworkReply::finished, this,
            [&body, running] { body = QString::fromUtf8(NetworkAccessManager::readReplyData(running)); });
    m_server->releaseHeldReplies();
    QTRY_COMPARE(body, QStringLiteral("late but whole"));
    QTRY_VERIFY(old.isNull());
}

void NetworkAccessManagerTest::timingLineLeavesOutTheQuery()
{
    m_server->route("GET", "/segment", HttpReply::text("x"));
    finish(m_client->get(QNetworkRequest(m_server->url("/segment?sv=1&sig=secretsignature"))));
    const QStringList lines = linesContaining("received after");
    QCOMPARE(lines.size(), 1);
    // The anchors leave no room for anything beyond this text, so a query after /segment would
    // break the match. A fitting line ends, for instance, in: received after 7 ms [http2= false
    // status= 200 ]
    const QString pattern = QStringLiteral(R"(^Reply on "%1" received after \d+ ms \[http2= false status= 200 \]$)")
                                .arg(QRegularExpression::escape(m_server->url("/segment").toString()));
    // The address is escaped above because its dots would otherwise match any character. first()
    // may be called since the size check has already returned from the test for an empty list.
    QVERIFY2(QRegularExpression(pattern).match(lines.first()).hasMatch(), qPrintable(lines.first()));
    for (const QString& line : networkLines())
        QVERIFY2(!line.contains("secretsignature"), qPrintable(line));
}

void NetworkAccessManagerTest::getBlockingWaitsForTheReply()
{
    HttpReply late = HttpReply::text("done");
    // The delay makes sure the answer is not there yet when the call begins, so a call that
    // returned without waiting would fail the next check. finish() is left out on purpose for the
    // same reason.
    late.delayMs = 50;
    m_server->route("GET", "/blocking", late);
    QNetworkReply* reply = m_client->getBlocking(QNetworkRequest(m_server->url("/blocking")));
    QVERIFY(reply->isFinished());
    QCOMPARE(NetworkAccessManager::readReplyData(reply), QByteArray("done"));
}

void NetworkAccessManagerTest::certificateErrorsAbortTheRequest()
{
    // A self-signed certificate, made for this test.
    QTemporaryDir dir;
    const QString keyFile = dir.filePath("key.pem");
    const QString certificateFile = dir.filePath("cert.pem");
    QProcess openssl;
    // Needs the openssl program on the search path. With -nodes the key is written without a
    // passphrase, so QSslKey can read it below; the key type given there, Ec, has to match the
    // "ec" asked for here.
    openssl.start("openssl", {"req", "-x509", "-newkey", "ec", "-pkeyopt", "ec_paramgen_curve:prime256v1", "-nodes",
                              "-keyout", keyFile, "-out", certificateFile, "-days", "1", "-subj", "/CN=127.0.0.1"});
    QVERIFY2(openssl.waitForFinished(30000) && openssl.exitCode() == 0, openssl.readAllStandardError().constData());
    QFile keyData(keyFile);
    QFile certificateData(certificateFile);
    QVERIFY(keyData.open(QIODevice::ReadOnly) && certificateData.open(QIODevice::ReadOnly));
    QSslConfiguration configuration = QSslConfiguration::defaultConfiguration();
    configuration.setPrivateKey(QSslKey(keyData.readAll(), QSsl::Ec));
    configuration.setLocalCertificate(QSslCertificate(certificateData.readAll()));
    QSslServer tlsServer;
    tlsServer.setSslConfiguration(configuration);
    // This server lives in the test's own thread, so its side of the handshake moves on only while
    // finish() turns the event loop.
    QVERIFY(tlsServer.listen(QHostAddress::LocalHost, 0));

    QSignalSpy sslErrors(m_client, &NetworkAccessManager::sslErrors);
    QNetworkAccessManager* before = m_client->currentManager();
    QNetworkReply* reply =
        finish(m_client->get(QNetworkRequest(QUrl(QStringLiteral("https://127.0.0.1:%1/").arg(tlsServer.serverPort())))));
    QVERIFY(reply->isFinished());
    // This is the error abort() leaves on a reply, which shows that the client itself cancelled
    // the request. The inner manager stays, as it does after a time-out.
    QCOMPARE(reply->error(), QNetworkReply::OperationCanceledError);
    QCOMPARE(sslErrors.count(), 1);
    QCOMPARE(linesContaining("Certificate error").size(), 1);
    QVERIFY(!linesContaining("https error").isEmpty());
    QCOMPARE(m_client->currentManager(), before);
}

// Starts the tests with a QCoreApplication, which gives an event loop but needs no display. The
// moc output is included after it because the Q_OBJECT class is declared in a source file and not
// in a header.
QTEST_GUILESS_MAIN(NetworkAccessManagerTest)
#include "tst_networkaccessmanager.moc"
