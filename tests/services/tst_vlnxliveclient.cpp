/*
 * Runs the live WebSocket link against servers on the local machine, with a hand-moved clock in
 * place of real time. init builds log capture, clock and server; makeClient adds the link and a
 * relay that brings its signals to the test's thread; cleanup takes them down and searches the
 * captured log for the two secrets. The link works on a thread of its own, so a test first waits
 * with the QTRY_ macros until the link has reached a state and then advances the clock. Timers
 * follow that clock, while sockets and threads still need real time.
 */
#include "core/timeformat.h"
#include "services/vlnxliveclientimpl.h"
#include "tests/support/fakeliveserver.h"
#include "tests/support/logcapture.h"
#include "tests/support/manualclock.h"

#include <QElapsedTimer>
#include <QJsonDocument>
#include <QSignalSpy>
#include <QTest>

#include <chrono>
#include <memory>

using namespace velorin::network;
using namespace std::chrono_literals;
using velorin::test::FakeLiveServer;
using velorin::test::LogCapture;
using velorin::test::ManualClock;
using velorin::test::SilentWebSocketPeer;
namespace vtime = velorin::util::time;

namespace {

// The Bearer token handed to the link. cleanup searches the log for this text and for querySecret,
// so both have to stay distinctive enough not to turn up in an ordinary log line.
const QString credential = QStringLiteral("ZHOigWbVrWVtJ7OjCLEvdMsemJGf");
const QString querySecret = QStringLiteral("q5ecretInTheQuery");
const QString clientId = QStringLiteral("0f3c9d1e2a4b4c5d8e6f7a8b9c0d1e2f");
// The logging category under which the link's lines are looked up.
const QString network = QStringLiteral("velorinox.network");

// Text that is not a JSON object gives an empty object, so a malformed frame shows up as a failed
// comparison of its fields.
QJsonObject jsonOf(const QString& text)
{
    return QJsonDocument::fromJson(text.toUtf8()).object();
}

QString textOf(const QJsonObject& object)
{
    return QString::fromUtf8(QJsonDocument(object).toJson(QJsonDocument::Compact));
}


// The pending reconnection: the one single-shot timer of a link that is down.
std::chrono::milliseconds pendingRetry(const ManualClock& clock)
{
    // Any other set of timers gives -1ms. No expected delay equals that, so a QTRY_COMPARE on the
    // result keeps polling until the link's thread has armed its retry.
    const auto timers = clock.runningTimers();
    if (timers.size() != 1 || !timers.front().singleShot)
        return -1ms;
    return std::chrono::milliseconds(vtime::toMilliseconds(timers.front().interval));
}

// The link's signals, re-emitted on the test's thread: a QSignalSpy on the link itself
// would record on the link's thread while the test reads it.
class LinkEvents : public QObject {
    Q_OBJECT

public:
    explicit LinkEvents(VlNxLiveClient* link)
    {
        // Queued is spelled out so that an emission on the link's thread becomes an event for the
        // thread this object lives in. It is delivered when the test runs its event loop, as the
        // QTRY_ macros do.
        connect(link, &VlNxLiveClient::connected, this, &LinkEvents::connected, Qt::QueuedConnection);
        connect(link, &VlNxLiveClient::disconnected, this, &LinkEvents::disconnected, Qt::QueuedConnection);
        connect(link, &VlNxLiveClient::pingTimeChanged, this, &LinkEvents::pingTimeChanged, Qt::QueuedConnection);
        connect(link, &VlNxLiveClient::serverTimeOffsetChanged, this, &LinkEvents::serverTimeOffsetChanged,
                Qt::QueuedConnection);
        connect(link, &VlNxLiveClient::liveMessageReceived, this, &LinkEvents::liveMessageReceived,
                Qt::QueuedConnection);
    }

signals:
    void connected();
    void disconnected();
    void pingTimeChanged(std::chrono::milliseconds pingTime);
    void serverTimeOffsetChanged(std::chrono::milliseconds serverTimeOffset);
    void liveMessageReceived(const QJsonObject& payload);
};

} // namespace

// Qt Test runs init and cleanup around each test function, and around each row where a _data
// partner exists, so no row inherits a link, clock or log from the one before.
class VlNxLiveClientTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void handshakeAndFirstFrame();
    void sentFramesCarryOwnClientIdAndVanishWhileDown();
    void timeResponseGivesOffset_data();
    void timeResponseGivesOffset();
    void badFramesAreLoggedAndIgnored_data();
    void badFramesAreLoggedAndIgnored();
    void pongGivesHalfTheRoundTrip();
    void silentPeerIsClosedOnlyPastTheDeadLinkRule();
    void reconnectsWithBackoff();
    void attemptLeftUnansweredIsEndedAndRetried();
    void destructionClosesTheLinkPromptly();
    void noLiveHostMakesNoAttempt_data();
    void noLiveHostMakesNoAttempt();

private:
    std::unique_ptr<VlNxLiveClientImpl> makeClient(const QUrl& url);
    void connectClient();

    // Declared in the order they are built. Members are destroyed in reverse, which is the order
    // cleanup follows too.
    std::unique_ptr<LogCapture> m_logs;
    std::unique_ptr<ManualClock> m_clock;
    std::unique_ptr<FakeLiveServer> m_server;
    std::unique_ptr<VlNxLiveClientImpl> m_client;
    std::unique_ptr<LinkEvents> m_events;
};

void VlNxLiveClientTest::init()
{
    // The capture comes first so that it is in place for whatever the others log.
    m_logs = std::make_unique<LogCapture>();
    m_clock = std::make_unique<ManualClock>();
    m_server = std::make_unique<FakeLiveServer>();
    // A failure here makes Qt Test skip the test function, so no test runs without its server.
    QVERIFY(m_server->listen());
}

void VlNxLiveClientTest::cleanup()
{
    // The relay goes first, which also drops signals still queued for it. The link follows while
    // its clock and server still exist. The logs stay until last, so that lines written during the
    // shutdown are searched as well.
    m_events.reset();
    m_client.reset();
    m_server.reset();
    m_clock.reset();
    const QString everything = [this] {
        QStringList lines;
        for (const LogCapture::Entry& entry : m_logs->entries())
            lines << entry.message;
        return lines.join(QLatin1Char('\n'));
    }();
    QVERIFY2(!everything.contains(credential), "the live credential reached the log");
    QVERIFY2(!everything.contains(querySecret), "the endpoint's query reached the log");
    m_logs.reset();
}

// Replaces m_events together with building the link, so a QSignalSpy has to be created after this
// call; an earlier one would watch a relay that is gone. The relay is connected before
// connectToHost runs, so the first signal is caught too.
std::unique_ptr<VlNxLiveClientImpl> VlNxLiveClientTest::makeClient(const QUrl& url)
{
    LiveLinkOptions options;
    options.credential = credential;
    auto client = std::make_unique<VlNxLiveClientImpl>(url, clientId, nullptr, *m_clock, options);
    m_events = std::make_unique<LinkEvents>(client.get());
    return client;
}

// A client on the fake server, connected, whose first time request has arrived.
void VlNxLiveClientTest::connectClient()
{
    m_client = makeClient(m_server->url(QStringLiteral("token=") + querySecret));
    QSignalSpy connected(m_events.get(), &LinkEvents::connected);
    m_client->connectToHost();
    QTRY_COMPARE(connected.size(), 1);
    // Without this wait the time request could still be under way when a test clears the log or
    // moves the clock.
    QTRY_COMPARE(m_server->textMessages().size(), 1);
}

void VlNxLiveClientTest::handshakeAndFirstFrame()
{
    m_client = makeClient(m_server->url(QStringLiteral("token=") + querySecret));
    QSignalSpy connected(m_events.get(), &LinkEvents::connected);
    m_client->connectToHost();
    // The second call must not open another connection: the count below stays at 1.
    m_client->connectToHost();
    QTRY_COMPARE(connected.size(), 1);
    QTRY_COMPARE(m_server->textMessages().size(), 1);

    QCOMPARE(m_server->connectionCount(), 1);
    QCOMPARE(m_server->handshakes().front().rawHeader("Authorization"), ("Bearer " + credential).toLatin1());
    // Qt treats a null and an empty string as equal here, so this holds whenever the handshake
    // named no origin.
    QCOMPARE(m_server->origins().front(), QString());

    const QJsonObject request = jsonOf(m_server->textMessages().front());
    QCOMPARE(request.value("type").toString(), QStringLiteral("time-request"));
    QCOMPARE(request.value("clientId").toString(), clientId);
    // The clock has not been moved yet, so the stamp is its start time, written in UTC with
    // milliseconds.
    QCOMPARE(request.value("requestTimestamp").toString(), QStringLiteral("2026-01-01T00:00:00.000Z"));
    // The endpoint is logged without its query, although the link was given a URL that carries
    // querySecret.
    QVERIFY(m_logs->contains(QtDebugMsg, network, m_server->url().toString()));
}

void VlNxLiveClientTest::sentFramesCarryOwnClientIdAndVanishWhileDown()
{
    m_client = makeClient(m_server->url());
    // Before the first connection the call returns true and the frame is dropped all the same, so
    // true does not mean delivered. The loop further down shows that the frame is not kept back
    // and sent later.
    QVERIFY(m_client->sendTextMessage(QJsonObject{{"type", "sentWhileDown"}}));
    QSignalSpy connected(m_events.get(), &LinkEvents::connected);
    m_client->connectToHost();
    QTRY_COMPARE(connected.size(), 1);

    QVERIFY(m_client->sendTextMessage(QJsonObject{{"type", "hello"}, {"clientId", "somebody else"}}));
    // Two frames: the link's own time request, then this one.
    QTRY_COMPARE(m_server->textMessages().size(), 2);
    const QJsonObject hello = jsonOf(m_server->textMessages().back());
    // The whole object is compared: the link's id has replaced "somebody else" and nothing else
    // was added.
    QCOMPARE(hello, (QJsonObject{{"type", "hello"}, {"clientId", clientId}}));
    for (const QString& message : m_server->textMessages())
        QVERIFY(!message.contains("sentWhileDown"));

    // Posted by name to the thread the link object lives in, so the close happens some time after
    // this line. The next check therefore polls until sendTextMessage returns false.
    QMetaObject::invokeMethod(m_client.get(), "closeConnectionInternal", Qt::QueuedConnection);
    QTRY_VERIFY(!m_client->sendTextMessage(QJsonObject{{"type", "afterClose"}}));
    QTRY_COMPARE(m_server->closeCodes(), QList{QWebSocketProtocol::CloseCodeNormal});
}

void VlNxLiveClientTest::timeResponseGivesOffset_data()
{
    // The offset is the response time minus the midpoint of request and receipt. In the first row
    // the midpoint is 00.100 and 05.100 - 00.100 gives 5000 ms; in the second it is 00.150, and
    // 11:59:58.000 lies 2150 ms before it.
    QTest::addColumn<QString>("request");
    QTest::addColumn<QString>("response");
    QTest::addColumn<QString>("receivedAt");
    QTest::addColumn<qint64>("offsetMs");
    QTest::newRow("server ahead") << "2026-12-15T12:00:00.000Z" << "2026-12-15T12:00:05.100Z"
                                  << "2026-12-15T12:00:00.200Z" << qint64(5000);
    QTest::newRow("server behind") << "2026-12-15T12:00:00.000Z" << "2026-12-15T11:59:58.000Z"
                                   << "2026-12-15T12:00:00.300Z" << qint64(-2150);
    // 13:00 at +01:00 is 12:00 UTC, so the round trip is zero and 1 ms remains. Ignoring the zone
    // would move the midpoint by half an hour.
    QTest::newRow("other zone") << "2026-12-15T13:00:00.000+01:00" << "2026-12-15T12:00:00.001Z"
                                << "2026-12-15T12:00:00.000Z" << qint64(1);
}

void VlNxLiveClientTest::timeResponseGivesOffset()
{
    QFETCH(QString, request);
    QFETCH(QString, response);
    QFETCH(QString, receivedAt);
    QFETCH(qint64, offsetMs);
    connectClient();
    QSignalSpy offsets(m_events.get(), &LinkEvents::serverTimeOffsetChanged);
    // The receipt time is read from the clock, so it has to be set before the answers go out. The
    // request time is taken from the answer itself: the link's real request was stamped with the
    // clock's start time.
    m_clock->setNow(vtime::isoDateTimeStringToTicks(receivedAt));
    const QString answer = textOf(QJsonObject{
        {"type", "time-response"}, {"requestTimestamp", request}, {"responseTimestamp", response}});
    // Every valid answer is passed on, the same offset too.
    m_server->sendText(answer);
    m_server->sendText(answer);
    QTRY_COMPARE(offsets.size(), 2);
    QCOMPARE(offsets.at(0).at(0).value<std::chrono::milliseconds>(), std::chrono::milliseconds(offsetMs));
    QCOMPARE(offsets.at(1).at(0).value<std::chrono::milliseconds>(), std::chrono::milliseconds(offsetMs));
}

void VlNxLiveClientTest::badFramesAreLoggedAndIgnored_data()
{
    QTest::addColumn<QString>("frame");
    QTest::addColumn<int>("level");
    QTest::addColumn<QString>("logged");
    // Marks rows that must log nothing. 0 would not do, because QtDebugMsg has that value.
    const int none = -1;
    QTest::newRow("array") << "[{\"type\":\"live\",\"payload\":{\"a\":1}}]" << none << QString();
    QTest::newRow("not json") << "type=live" << none << QString();
    QTest::newRow("empty") << "" << none << QString();
    QTest::newRow("live without payload") << "{\"type\":\"live\"}" << int(QtWarningMsg)
                                          << "Live message without payload received";
    // An empty payload is treated like a missing one, and so is a payload that is not an object.
    QTest::newRow("live with empty payload") << "{\"type\":\"live\",\"payload\":{}}" << int(QtWarningMsg)
                                             << "Live message without payload received";
    QTest::newRow("live with a number") << "{\"type\":\"live\",\"payload\":7}" << int(QtWarningMsg)
                                        << "Live message without payload received";
    QTest::newRow("other type") << "{\"type\":\"news\",\"payload\":{\"a\":1}}" << int(QtDebugMsg)
                                << "Message received";
    // The type is matched with its case, so this ends up with the unknown types.
    QTest::newRow("upper case") << "{\"type\":\"LIVE\",\"payload\":{\"a\":1}}" << int(QtDebugMsg)
                                << "Message received";
    QTest::newRow("no type") << "{\"payload\":{\"a\":1}}" << int(QtDebugMsg) << "Message received";
    QTest::newRow("time without response")
        << "{\"type\":\"time-response\",\"requestTimestamp\":\"2026-01-01T00:00:00.000Z\"}" << int(QtWarningMsg)
        << "Invalid timeResponse received";
    QTest::newRow("time without request")
        << "{\"type\":\"time-response\",\"responseTimestamp\":\"2026-01-01T00:00:00.000Z\"}" << int(QtWarningMsg)
        << "Invalid timeResponse received";
    // A timestamp that cannot be parsed ends the same way as a missing one.
    QTest::newRow("time unparsable")
        << "{\"type\":\"time-response\",\"requestTimestamp\":\"yesterday\","
           "\"responseTimestamp\":\"2026-01-01T00:00:00.000Z\"}"
        << int(QtWarningMsg) << "Invalid timeResponse received";
}

void VlNxLiveClientTest::badFramesAreLoggedAndIgnored()
{
    QFETCH(QString, frame);
    QFETCH(int, level);
    QFETCH(QString, logged);
    connectClient();
    QSignalSpy live(m_events.get(), &LinkEvents::liveMessageReceived);
    QSignalSpy offsets(m_events.get(), &LinkEvents::serverTimeOffsetChanged);
    // Drops the lines written while connecting, so the counts below cover just the two frames sent
    // next.
    m_logs->clear();

    m_server->sendText(frame);
    // Frames are handled in order, so once the next one is through the first is too.
    m_server->sendText(QStringLiteral("{\"type\":\"live\",\"payload\":{\"after\":true}}"));
    QTRY_COMPARE(live.size(), 1);
    // The one payload received is that of the second frame, so the bad frame emitted nothing.
    QCOMPARE(live.front().front().toJsonObject(), (QJsonObject{{"after", true}}));
    QCOMPARE(offsets.size(), 0);

    const QStringList warnings = m_logs->messages(QtWarningMsg, network);
    const QStringList debugs = m_logs->messages(QtDebugMsg, network);
    // Other debug lines are allowed in these rows; ruled out are warnings and the line for unknown
    // types.
    if (level == -1) {
        QCOMPARE(warnings, QStringList());
        QVERIFY(debugs.filter("Message received").isEmpty());
    } else {
        QCOMPARE(m_logs->count(QtMsgType(level), network, logged), 1);
    }
}

void VlNxLiveClientTest::pongGivesHalfTheRoundTrip()
{
    connectClient();
    QSignalSpy pingTimes(m_events.get(), &LinkEvents::pingTimeChanged);
    // The first ping is due 3 s after connecting: nothing at 2999 ms, and one more millisecond
    // sends it. The server's pong then brings the signal.
    m_clock->advance(2999ms);
    QCOMPARE(pingTimes.size(), 0);
    m_clock->advance(1ms);
    QTRY_COMPARE(pingTimes.size(), 1);
    const auto pingTime = pingTimes.front().front().value<std::chrono::milliseconds>();
    // The pong travels over a real socket, so the value is bounded and not fixed.
    QVERIFY2(pingTime >= 0ms && pingTime < 1000ms, "half a round trip to 127.0.0.1");
}

void VlNxLiveClientTest::silentPeerIsClosedOnlyPastTheDeadLinkRule()
{
    // This peer completes the upgrade but answers no ping. It records frames by WebSocket opcode:
    // 0x1 is text, 0x9 ping, 0x8 close.
    SilentWebSocketPeer peer;
    QVERIFY(peer.listen());
    m_client = makeClient(peer.url());
    QSignalSpy connected(m_events.get(), &LinkEvents::connected);
    QSignalSpy disconnected(m_events.get(), &LinkEvents::disconnected);
    m_client->connectToHost();
    QTRY_COMPARE(connected.size(), 1);
    QTRY_COMPARE(peer.frames(0x1).size(), 1);

    // The ping carries the wall-clock time in milliseconds since the epoch.
    m_clock->advance(3000ms);
    QTRY_COMPARE(peer.frames(0x9).size(), 1);
    // The clock stands still after the advance, so now() is still the moment of the ping.
    const qint64 pingedAt = vtime::toTicks(m_clock->now()) / vtime::ticksPerMillisecond;
    QCOMPARE(peer.frames(0x9).front().payload, QByteArray::number(pingedAt));

    // The pong of the ping at 9 s is late at 10 s, exactly 10 s after the last frame: no
    // verdict yet.
    m_clock->advance(7000ms);
    // Pings went out at 3, 6 and 9 s.
    QTRY_COMPARE(peer.frames(0x9).size(), 3);
    // A close frame sent too early needs real time to arrive; without this pause the zeros below
    // would be read before it could.
    QTest::qWait(50);
    QCOMPARE(peer.frames(0x8).size(), 0);
    QCOMPARE(disconnected.size(), 0);

    // At 13 s the next late pong closes the link normally, and it comes up again.
    m_clock->advance(3000ms);
    // The ping of 12 s has gone unanswered for a second, and 13 s of silence is past the 10 s
    // limit.
    QTRY_COMPARE(peer.frames(0x8).size(), 1);
    // The payload of a close frame starts with its status code in two big-endian bytes: 0x03e8 is
    // 1000, a normal closure.
    const QByteArray code = peer.frames(0x8).front().payload.left(2);
    QCOMPARE(code, QByteArray::fromHex("03e8"));
    QTRY_COMPARE(disconnected.size(), 1);
    QTRY_COMPARE(pendingRetry(*m_clock), 250ms);
    m_clock->advance(250ms);
    QTRY_COMPARE(connected.size(), 2);
    QCOMPARE(peer.connectionCount(), 2);
}

void VlNxLiveClientTest::reconnectsWithBackoff()
{
    connectClient();
    QSignalSpy connected(m_events.get(), &LinkEvents::connected);
    QSignalSpy disconnected(m_events.get(), &LinkEvents::disconnected);
    // The link keeps dialling the address it was built with, so the server has to come back on
    // this port.
    const quint16 port = m_server->port();
    m_server->shutDown();

    // The delay doubles from 250 ms and is capped at 5000 ms: after 4000 ms doubling would give
    // 8000 ms.
    const QList<std::chrono::milliseconds> delays{250ms, 500ms, 1000ms, 2000ms, 4000ms, 5000ms, 5000ms};
    for (qsizetype i = 0; i < delays.size(); ++i) {
        // The shutdown gives the first signal and each failed attempt one more, so i + 1 have
        // arrived before delay i starts.
        QTRY_COMPARE(disconnected.size(), int(i + 1));
        QTRY_COMPARE(pendingRetry(*m_clock), delays[i]);
        m_clock->advance(delays[i] - 1ms);
        QCOMPARE(disconnected.size(), int(i + 1));
        m_clock->advance(1ms);
    }

    // The server is back on its port: the next attempt gets through, and the delays
    // start over after the next drop.
    QTRY_COMPARE(disconnected.size(), int(delays.size() + 1));
    QVERIFY(m_server->listen(port));
    QTRY_COMPARE(pendingRetry(*m_clock), 5000ms);
    m_clock->advance(5000ms);
    // The spy was created after connectClient, so the first connection is not counted.
    QTRY_COMPARE(connected.size(), 1);
    m_server->closeClients(QWebSocketProtocol::CloseCodeGoingAway);
    QTRY_COMPARE(disconnected.size(), int(delays.size() + 2));
    QTRY_COMPARE(pendingRetry(*m_clock), 250ms);
}

// A server that takes the connection and then says nothing must not hold the link in its
// attempt for the rest of the run: no ping runs there, and no retry would follow.
void VlNxLiveClientTest::attemptLeftUnansweredIsEndedAndRetried()
{
    SilentWebSocketPeer peer;
    peer.holdUpgrade();
    QVERIFY(peer.listen());
    m_client = makeClient(peer.url());
    QSignalSpy disconnected(m_events.get(), &LinkEvents::disconnected);
    m_client->connectToHost();
    // The clock is moved only once the attempt has reached the peer, so the time that passes falls
    // within the attempt.
    QTRY_COMPARE(peer.connectionCount(), 1);

    // An attempt may last 10 s. At 9999 ms it is still waiting; the next millisecond ends it,
    // which counts as a disconnect and starts the back-off at 250 ms.
    m_clock->advance(9999ms);
    QTest::qWait(50);
    QCOMPARE(disconnected.size(), 0);
    m_clock->advance(1ms);
    QTRY_COMPARE(disconnected.size(), 1);
    QTRY_COMPARE(pendingRetry(*m_clock), 250ms);
    m_clock->advance(250ms);
    QTRY_COMPARE(peer.connectionCount(), 2);
}

void VlNxLiveClientTest::destructionClosesTheLinkPromptly()
{
    connectClient();
    // Real time is measured here, since the manual clock stands still while the thread shuts down.
    QElapsedTimer elapsed;
    elapsed.start();
    m_client.reset();
    QVERIFY2(elapsed.elapsed() < 1500, "the link's thread is waited for about a second at most");
    QTRY_COMPARE(m_server->closeCodes(), QList{QWebSocketProtocol::CloseCodeNormal});
    QVERIFY(m_logs->contains(QtInfoMsg, network, "RIDE TEARDOWN: live-client shutdown done in"));
}

void VlNxLiveClientTest::noLiveHostMakesNoAttempt_data()
{
    QTest::addColumn<QUrl>("endpoint");
    // A host under the reserved top-level name "invalid", or that name alone in whatever case,
    // counts as no server. So does an empty URL.
    QTest::newRow("the build's placeholder") << QUrl(QStringLiteral("wss://live.invalid/live"));
    QTest::newRow("the reserved name itself") << QUrl(QStringLiteral("wss://INVALID/live"));
    QTest::newRow("no address") << QUrl();
}

void VlNxLiveClientTest::noLiveHostMakesNoAttempt()
{
    QFETCH(QUrl, endpoint);
    m_client = makeClient(endpoint);
    QSignalSpy disconnected(m_events.get(), &LinkEvents::disconnected);
    m_client->connectToHost();
    // A minute of the back-off's rule passes: nothing is tried, and the link says so once.
    for (int second = 0; second < 60; ++second) {
        // The event loop runs after each second, so a retry or a signal would come through and be
        // counted.
        m_clock->advance(1s);
        QCoreApplication::processEvents();
    }
    QCOMPARE(m_clock->activeTimerCount(), 0);
    QCOMPARE(disconnected.size(), 0);
    QCOMPARE(m_logs->count(QtInfoMsg, network, QStringLiteral("No live server in this build -- the live link stays off")),
             1);
    // The counter-check: the fake server's own address does count as a live host.
    QVERIFY(VlNxLiveClientImpl::hasLiveHost(m_server->url(QString())));
}

// The class is defined in a .cpp, so moc's output is included after it. The guiless main provides
// a QCoreApplication, whose event loop the queued signals need.
QTEST_GUILESS_MAIN(VlNxLiveClientTest)
#include "tst_vlnxliveclient.moc"
