/*
 * Runs a local FakeHttpServer against a real QNetworkAccessManager and checks each way the server
 * can answer or misbehave. A test registers an HttpReply for a method and path, sends a request to
 * the URL the server hands out, and waits in finish() before reading the reply. Some tests then
 * look at the requests the server recorded, to see what really reached it. Server and manager are
 * made anew by init() and deleted by cleanup() around every test and data row, so routes, counts
 * and rewriters do not carry over.
 */
#include "tests/support/fakehttpserver.h"

#include <QElapsedTimer>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QSignalSpy>
#include <QTest>

using velorin::test::FakeHttpServer;
using velorin::test::HttpReply;

class FakeHttpServerTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void recordsTheRequest();
    void answersRangeRequests_data();
    void answersRangeRequests();
    void delaysTheReply();
    void dropsTheConnection();
    void stallsMidBody();
    void cutsTheBodyShort();
    void holdsRepliesUntilReleased();
    void tricklesTheBody();
    void sendsTheBodyInChunks();
    void unroutedRequestsGet404();
    void rewritesEveryReply_data();
    void rewritesEveryReply();

private:
    // Returns the same reply whether it finished or the time ran out, so a caller that depends on
    // completion has to check isFinished() or the outcome itself.
    QNetworkReply* finish(QNetworkReply* reply, int timeoutMs = 5000);

    FakeHttpServer* m_server = nullptr;
    QNetworkAccessManager* m_manager = nullptr;
};

void FakeHttpServerTest::init()
{
    m_server = new FakeHttpServer(this);
    // A failed check in init() makes Qt Test skip the test function, so no request goes to a
    // server that is not listening.
    QVERIFY(m_server->listen());
    m_manager = new QNetworkAccessManager(this);
}

void FakeHttpServerTest::cleanup()
{
    // Replies are children of their manager, so this also frees those the tests leave undeleted,
    // while the server still exists.
    delete m_manager;
    delete m_server;
}

QNetworkReply* FakeHttpServerTest::finish(QNetworkReply* reply, int timeoutMs)
{
    QSignalSpy finished(reply, &QNetworkReply::finished);
    // A reply that has already finished does not emit the signal again, and waiting for it would
    // use up the whole timeout. The wait runs the event loop, which client and server both need as
    // they share this thread.
    if (!reply->isFinished())
        finished.wait(timeoutMs);
    return reply;
}

void FakeHttpServerTest::recordsTheRequest()
{
    m_server->route("POST", "/api/user", HttpReply::json(QByteArray(R"({"ok":true})")));
    // The route is registered without a query, so this also shows that the query plays no part in
    // finding it.
    QNetworkRequest request(m_server->url("/api/user?a=1&b=two"));
    request.setRawHeader("X-Velorinox-Api-Key", "dummy");
    request.setHeader(QNetworkRequest::ContentTypeHeader, "application/json");
    QNetworkReply* reply = finish(m_manager->post(request, QByteArray(R"({"name":"x"})")));

    QCOMPARE(reply->error(), QNetworkReply::NoError);
    QCOMPARE(reply->readAll(), QByteArray(R"({"ok":true})"));
    QCOMPARE(m_server->requestCount(), 1);
    const auto recorded = m_server->requests().first();
    QCOMPARE(recorded.method, QByteArray("POST"));
    // The path is the target without its query; the target keeps the request line's text as it was
    // sent.
    QCOMPARE(recorded.path, QStringLiteral("/api/user"));
    QCOMPARE(recorded.target, QByteArray("/api/user?a=1&b=two"));
    QCOMPARE(recorded.query.queryItemValue(QStringLiteral("b")), QStringLiteral("two"));
    // Set in mixed case and asked for in lower case: header names are matched without regard to
    // case.
    QCOMPARE(recorded.header("x-velorinox-api-key"), QByteArray("dummy"));
    QCOMPARE(recorded.header("Content-Type"), QByteArray("application/json"));
    QCOMPARE(recorded.body, QByteArray(R"({"name":"x"})"));
}

void FakeHttpServerTest::answersRangeRequests_data()
{
    QTest::addColumn<QByteArray>("range");
    QTest::addColumn<int>("status");
    QTest::addColumn<QByteArray>("contentRange");
    QTest::addColumn<QByteArray>("body");

    // Both ends are inclusive, so 2-5 is four bytes.
    QTest::newRow("closed range") << QByteArray("bytes=2-5") << 206 << QByteArray("bytes 2-5/10") << QByteArray("2345");
    QTest::newRow("open end") << QByteArray("bytes=7-") << 206 << QByteArray("bytes 7-9/10") << QByteArray("789");
    // A suffix counts from the end: the last 3 of 10 bytes start at 10 - 3 = 7.
    QTest::newRow("suffix") << QByteArray("bytes=-3") << 206 << QByteArray("bytes 7-9/10") << QByteArray("789");
    QTest::newRow("end clipped") << QByteArray("bytes=8-100") << 206 << QByteArray("bytes 8-9/10") << QByteArray("89");
    // The last valid offset is 9, so a range starting at 10 has nothing to send. The answer is
    // 416, with the size alone in Content-Range.
    QTest::newRow("beyond the end") << QByteArray("bytes=10-20") << 416 << QByteArray("bytes */10") << QByteArray();
    QTest::newRow("no range") << QByteArray() << 200 << QByteArray() << QByteArray("0123456789");
}

void FakeHttpServerTest::answersRangeRequests()
{
    QFETCH(QByteArray, range);
    QFETCH(int, status);
    QFETCH(QByteArray, contentRange);
    QFETCH(QByteArray, body);

    m_server->route("GET", "/video.mp4", HttpReply::file("0123456789"));
    QNetworkRequest request(m_server->url("/video.mp4"));
    // An empty range stands for no header at all, which is a different request from one with an
    // empty Range header.
    if (!range.isEmpty())
        request.setRawHeader("Range", range);
    QNetworkReply* reply = finish(m_manager->get(request));

    QCOMPARE(reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(), status);
    QCOMPARE(reply->rawHeader("Content-Range"), contentRange);
    QCOMPARE(reply->readAll(), body);
    QCOMPARE(m_server->requests().first().header("range"), range);
}

void FakeHttpServerTest::delaysTheReply()
{
    HttpReply slow = HttpReply::text("late");
    slow.delayMs = 150;
    m_server->route("GET", "/slow", slow);
    QElapsedTimer timer;
    timer.start();
    QNetworkReply* reply = finish(m_manager->get(QNetworkRequest(m_server->url("/slow"))));
    QCOMPARE(reply->readAll(), QByteArray("late"));
    // The bound is 10 ms under the delay, leaving room for a timer that fires slightly early.
    QVERIFY2(timer.elapsed() >= 140, qPrintable(QString::number(timer.elapsed())));
}

void FakeHttpServerTest::dropsTheConnection()
{
    HttpReply gone;
    gone.drop = true;
    m_server->route("GET", "/gone", gone);
    QNetworkReply* reply = finish(m_manager->get(QNetworkRequest(m_server->url("/gone"))));
    QVERIFY(reply->isFinished());
    QVERIFY(reply->error() != QNetworkReply::NoError);
    // No status line arrived, so the attribute is an invalid QVariant, which converts to 0.
    QCOMPARE(reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(), 0);
    // Not exactly one: the client may send the request again when a connection closes without an
    // answer.
    QVERIFY(m_server->requestCount() >= 1);
}

void FakeHttpServerTest::stallsMidBody()
{
    HttpReply stalled = HttpReply::file(QByteArray(1000, 'x'));
    stalled.stallAfterBytes = 100;
    m_server->route("GET", "/stall", stalled);
    QNetworkRequest request(m_server->url("/stall"));
    // The client gives up after 200 ms without data, well inside the 5000 ms of finish(), so the
    // error comes from the stall and not from the test's own wait.
    request.setTransferTimeout(200);
    QNetworkReply* reply = finish(m_manager->get(request));
    QCOMPARE(reply->error(), QNetworkReply::OperationCanceledError);
}

void FakeHttpServerTest::cutsTheBodyShort()
{
    HttpReply cut = HttpReply::file(QByteArray(1000, 'x'));
    cut.cutAfterBytes = 100;
    m_server->route("GET", "/cut", cut);
    QNetworkReply* reply = finish(m_manager->get(QNetworkRequest(m_server->url("/cut"))));
    QVERIFY(reply->isFinished());
    QCOMPARE(reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(), 200);
    // The header still promises all 1000 bytes; the gap between that and what arrives is what the
    // client reports as an error.
    QCOMPARE(reply->header(QNetworkRequest::ContentLengthHeader).toLongLong(), 1000);
    QVERIFY2(reply->error() != QNetworkReply::NoError, qPrintable(reply->errorString()));
    QVERIFY(reply->readAll().size() <= 100);
}

void FakeHttpServerTest::holdsRepliesUntilReleased()
{
    HttpReply held = HttpReply::text("now");
    held.held = true;
    m_server->route("GET", "/held", held);
    QNetworkReply* reply = m_manager->get(QNetworkRequest(m_server->url("/held")));
    // The release must come after the request has arrived, or there would be no held reply to let
    // go.
    QTRY_COMPARE(m_server->requestCount(), 1);
    // Gives a reply that was wrongly sent at once the time to arrive and fail the next check.
    QTest::qWait(50);
    QVERIFY(!reply->isFinished());
    m_server->releaseHeldReplies();
    finish(reply);
    QCOMPARE(reply->readAll(), QByteArray("now"));
}

void FakeHttpServerTest::tricklesTheBody()
{
    HttpReply slow = HttpReply::text("abcdef");
    slow.trickleIntervalMs = 30;
    m_server->route("GET", "/trickle", slow);
    QElapsedTimer timer;
    timer.start();
    QNetworkReply* reply = m_manager->get(QNetworkRequest(m_server->url("/trickle")));
    QByteArray received;
    connect(reply, &QNetworkReply::readyRead, this, [&] { received += reply->readAll(); });
    finish(reply);
    // Picks up what is left after the last readyRead was handled.
    received += reply->readAll();
    QCOMPARE(received, QByteArray("abcdef"));
    // Six waits of 30 ms make 180 ms and five only 150, so the bound asks for a wait before the
    // first byte too.
    QVERIFY2(timer.elapsed() >= 170, qPrintable(QString::number(timer.elapsed())));
}

void FakeHttpServerTest::sendsTheBodyInChunks()
{
    HttpReply chunked = HttpReply::file(QByteArray(200000, 'x'));
    chunked.chunked = true;
    m_server->route("GET", "/chunked", chunked);
    QNetworkReply* reply = finish(m_manager->get(QNetworkRequest(m_server->url("/chunked"))));
    QCOMPARE(reply->error(), QNetworkReply::NoError);
    // A chunked body is sent without a Content-Length; its end is marked by the last chunk.
    QVERIFY(!reply->header(QNetworkRequest::ContentLengthHeader).isValid());
    QCOMPARE(reply->readAll(), QByteArray(200000, 'x'));
}

void FakeHttpServerTest::unroutedRequestsGet404()
{
    QNetworkReply* reply = finish(m_manager->get(QNetworkRequest(m_server->url("/nowhere"))));
    QCOMPARE(reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(), 404);
}

void FakeHttpServerTest::rewritesEveryReply_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QByteArray>("range");
    QTest::addColumn<int>("status");
    QTest::addColumn<QByteArray>("body");

    // A range is cut from what the rewriter made, not from the handler's body.
    QTest::newRow("routed") << QStringLiteral("/file") << QByteArray() << 200 << QByteArray("rewritten /file 0123456789");
    QTest::newRow("range of the rewritten body")
        << QStringLiteral("/file") << QByteArray("bytes=0-8") << 206 << QByteArray("rewritten");
    // The server's own 404 passes through the rewriter too, with "not found" as the body it starts
    // from.
    QTest::newRow("unrouted") << QStringLiteral("/nowhere") << QByteArray() << 404
                              << QByteArray("rewritten /nowhere not found");
}

void FakeHttpServerTest::rewritesEveryReply()
{
    QFETCH(QString, path);
    QFETCH(QByteArray, range);
    QFETCH(int, status);
    QFETCH(QByteArray, body);

    m_server->route("GET", "/file", HttpReply::file("0123456789"));
    // Set after the route, yet it applies to it: the reply is rewritten when a request is
    // answered, not when it is registered.
    m_server->setReplyRewriter([](const velorin::test::HttpRequestRecord& request, HttpReply& reply) {
        reply.body = "rewritten " + request.path.toUtf8() + ' ' + reply.body;
    });
    QNetworkRequest request(m_server->url(path));
    if (!range.isEmpty())
        request.setRawHeader("Range", range);
    QNetworkReply* reply = finish(m_manager->get(request));

    QCOMPARE(reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(), status);
    QCOMPARE(reply->readAll(), body);
}

QTEST_GUILESS_MAIN(FakeHttpServerTest)
#include "tst_fakehttpserver.moc"
