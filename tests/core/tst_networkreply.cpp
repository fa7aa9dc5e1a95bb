#include "core/networkaccessmanager.h"
#include "core/networkreply.h"
#include "tests/support/fakehttpserver.h"
#include "tests/support/logcapture.h"

#include <QJsonObject>
#include <QJsonParseError>
#include <QNetworkReply>
#include <QPointer>
#include <QSignalSpy>
#include <QTest>

#include <memory>
#include <optional>

using velorin::network::NetworkAccessManager;
using velorin::network::NetworkReply;
using velorin::test::FakeHttpServer;
using velorin::test::HttpReply;
using velorin::test::LogCapture;

namespace {

// Records which of its two outcomes the base handed over.
class RecordingReply : public NetworkReply {
public:
    using NetworkReply::NetworkReply;
    QStringList calls;

protected:
    void handleSuccess() override
    {
        calls.append(QStringLiteral("success %1").arg(statusCode()));
    }
    void handleFailure() override
    {
        calls.append(QStringLiteral("failure %1").arg(statusCode()));
        NetworkReply::handleFailure();
    }
};

} // namespace

class NetworkReplyTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void judgesTheOutcome_data();
    void judgesTheOutcome();
    void failureLogLeavesTheQueryOut();
    void readsJsonBodies_data();
    void readsJsonBodies();
    void withoutTransferFinishesOnTheNextTurn();
    void deletingARunningReplyDeletesItsTransfer();
    void transferDestroyedElsewhereIsAbandoned();
    void abortEndsAsFailure();
    void timingTexts_data();
    void timingTexts();

private:
    void routeHangingRequest()
    {
        HttpReply hanging = HttpReply::text("late");
        hanging.hang = true;
        m_server.route("GET", "/slow", hanging);
    }

    QStringList networkLines() const { return m_log->messages(QStringLiteral("velorinox.network")); }

    FakeHttpServer m_server;
    std::unique_ptr<NetworkAccessManager> m_manager;
    std::optional<LogCapture> m_log;
};

void NetworkReplyTest::initTestCase()
{
    QVERIFY(m_server.listen());
}

void NetworkReplyTest::init()
{
    m_server.clearRoutes();
    m_server.clearRequests();
    m_manager = std::make_unique<NetworkAccessManager>();
    m_log.emplace();
}

void NetworkReplyTest::cleanup()
{
    m_log.reset();
    m_manager.reset();
}

void NetworkReplyTest::judgesTheOutcome_data()
{
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("call");
    QTest::addColumn<bool>("failed");
    QTest::newRow("200") << 200 << "success 200" << false;
    QTest::newRow("206") << 206 << "success 206" << false;
    QTest::newRow("299") << 299 << "success 299" << false;
    QTest::newRow("304 parses but counts as failed") << 304 << "success 304" << true;
    QTest::newRow("404") << 404 << "failure 404" << true;
    QTest::newRow("500") << 500 << "failure 500" << true;
}

void NetworkReplyTest::judgesTheOutcome()
{
    QFETCH(int, status);
    QFETCH(QString, call);
    QFETCH(bool, failed);
    m_server.route("GET", "/thing", HttpReply::withStatus(status, status == 304 ? QByteArray() : "body"));
    RecordingReply reply(m_manager->get(QNetworkRequest(m_server.url("/thing"))));
    QSignalSpy finished(&reply, &NetworkReply::finished);
    QVERIFY(finished.wait(10000));
    QCOMPARE(finished.count(), 1);
    QCOMPARE(reply.calls, QStringList{call});
    QCOMPARE(reply.statusCode(), status);
    QCOMPARE(reply.hasFailed(), failed);
    QVERIFY(reply.isFinished());
}

void NetworkReplyTest::failureLogLeavesTheQueryOut()
{
    m_server.route("GET", "/video.mp4", HttpReply::withStatus(403));
    NetworkReply reply(m_manager->get(QNetworkRequest(m_server.url("/video.mp4?Signature=s3cr3t"))));
    QSignalSpy finished(&reply, &NetworkReply::finished);
    QVERIFY(finished.wait(10000));
    const QStringList lines = networkLines().filter(QStringLiteral("Request to"));
    QCOMPARE(lines.size(), 1);
    QVERIFY(lines.first().contains(QStringLiteral("/video.mp4")));
    QVERIFY(lines.first().contains(QStringLiteral("with status code 403")));
    for (const QString& line : networkLines())
        QVERIFY2(!line.contains(QStringLiteral("s3cr3t")), qPrintable(line));
}

void NetworkReplyTest::readsJsonBodies_data()
{
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<bool>("isNull");
    QTest::addColumn<bool>("parseError");
    QTest::newRow("object") << QByteArray(R"({"a":1})") << false << false;
    QTest::newRow("empty body is a null document") << QByteArray() << true << false;
    QTest::newRow("not JSON") << QByteArray("<html>") << true << true;
}

void NetworkReplyTest::readsJsonBodies()
{
    QFETCH(QByteArray, body);
    QFETCH(bool, isNull);
    QFETCH(bool, parseError);
    m_server.route("GET", "/json", HttpReply::json(body));
    NetworkReply reply(m_manager->get(QNetworkRequest(m_server.url("/json"))));
    QSignalSpy finished(&reply, &NetworkReply::finished);
    QVERIFY(finished.wait(10000));
    QJsonParseError error{};
    error.error = QJsonParseError::NoError;
    const QJsonDocument document = reply.readJson(&error);
    QCOMPARE(document.isNull(), isNull);
    QCOMPARE(error.error != QJsonParseError::NoError, parseError);
    if (!isNull)
        QCOMPARE(document.object().value("a").toInt(), 1);
}

void NetworkReplyTest::withoutTransferFinishesOnTheNextTurn()
{
    RecordingReply reply(nullptr);
    QSignalSpy finished(&reply, &NetworkReply::finished);
    QCOMPARE(finished.count(), 0);
    QVERIFY(finished.wait(1000));
    QCOMPARE(finished.count(), 1);
    QVERIFY(reply.calls.isEmpty());
    QVERIFY(reply.hasFailed());
    QCOMPARE(reply.statusCode(), 0);
}

void NetworkReplyTest::deletingARunningReplyDeletesItsTransfer()
{
    routeHangingRequest();
    auto* reply = new NetworkReply(m_manager->get(QNetworkRequest(m_server.url("/slow"))));
    QPointer<QNetworkReply> transfer(reply->reply());
    QSignalSpy abandoned(reply, &NetworkReply::abandoned);
    QTRY_COMPARE_WITH_TIMEOUT(m_server.requestCount(), 1, 10000);
    delete reply;
    QVERIFY(transfer.isNull());
    QCOMPARE(abandoned.count(), 0);
}

void NetworkReplyTest::transferDestroyedElsewhereIsAbandoned()
{
    routeHangingRequest();
    NetworkReply reply(m_manager->get(QNetworkRequest(m_server.url("/slow"))));
    QSignalSpy abandoned(&reply, &NetworkReply::abandoned);
    QSignalSpy finished(&reply, &NetworkReply::finished);
    delete reply.reply();
    QCOMPARE(abandoned.count(), 1);
    QCOMPARE(finished.count(), 0);
    QCOMPARE(reply.reply(), nullptr);
    QVERIFY(reply.hasFailed());
}

void NetworkReplyTest::abortEndsAsFailure()
{
    routeHangingRequest();
    RecordingReply reply(m_manager->get(QNetworkRequest(m_server.url("/slow"))));
    QSignalSpy finished(&reply, &NetworkReply::finished);
    QTRY_COMPARE_WITH_TIMEOUT(m_server.requestCount(), 1, 10000);
    reply.abort();
    QTRY_COMPARE_WITH_TIMEOUT(finished.count(), 1, 10000);
    QCOMPARE(reply.calls, QStringList{QStringLiteral("failure 0")});
    QVERIFY(reply.hasFailed());
}

void NetworkReplyTest::timingTexts_data()
{
    QTest::addColumn<qint64>("headersAtMs");
    QTest::addColumn<qint64>("totalMs");
    QTest::addColumn<qint64>("received");
    QTest::addColumn<qint64>("total");
    QTest::addColumn<QString>("text");
    QTest::newRow("complete") << qint64(1234) << qint64(5678) << qint64(2097152) << qint64(2097152)
                              << "server 1.2s, download 4.4s, 2048 KB of 2048 KB";
    QTest::newRow("no headers") << qint64(-1) << qint64(30000) << qint64(0) << qint64(-1)
                                << "no response headers after 30.0s";
    QTest::newRow("length unknown") << qint64(100) << qint64(300) << qint64(500) << qint64(-1)
                                    << "server 0.1s, download 0.2s, 0 KB received (length unknown)";
    QTest::newRow("length 0 counts as unknown") << qint64(100) << qint64(300) << qint64(4096) << qint64(0)
                                                << "server 0.1s, download 0.2s, 4 KB received (length unknown)";
}

void NetworkReplyTest::timingTexts()
{
    QFETCH(qint64, headersAtMs);
    QFETCH(qint64, totalMs);
    QFETCH(qint64, received);
    QFETCH(qint64, total);
    QFETCH(QString, text);
    QCOMPARE(NetworkReply::timingText(headersAtMs, totalMs, received, total), text);
}

QTEST_GUILESS_MAIN(NetworkReplyTest)
#include "tst_networkreply.moc"
