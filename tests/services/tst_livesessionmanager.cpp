/*
 * Runs a LiveSessionManager against a scripted client and a hand-driven clock, then checks both
 * directions: the JSON messages it sends out and the signals and stored state that result from
 * JSON fed in. Incoming text is turned into an object and handed to the client, and a signal log
 * flattens what the manager emits into strings, so expected results also fix the order. Most tests
 * share one clock, client and manager, rebuilt around each run. The last test swaps the scripted
 * client for the real one and talks to a local fake server, with the clock advanced by hand to
 * bring on the reconnection.
 */
#include "core/timeformat.h"
#include "services/livesessionmanager.h"
#include "services/vlnxliveclientimpl.h"
#include "tests/support/fakeliveserver.h"
#include "tests/support/logcapture.h"
#include "tests/support/manualclock.h"
#include "tests/support/scriptedliveclient.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QSignalSpy>
#include <QTest>

#include <chrono>
#include <memory>

using namespace velorin::network;
using namespace std::chrono_literals;
using velorin::model::ActivitySample;
using velorin::model::LiveCompetitorServerSample;
using velorin::model::LiveServerSample;
using velorin::model::LiveSession;
using velorin::services::ApiUserProfile;
using velorin::services::FullUserProfile;
using velorin::services::SavedUserProfile;
using velorin::test::FakeLiveServer;
using velorin::test::LogCapture;
using velorin::test::ManualClock;
using velorin::test::ScriptedLiveClient;
namespace vtime = velorin::util::time;

namespace {

// The scripts write this id out as "uid":7, so sessions with that uid stand for the rider's own.
// Changing it here means changing those literals too.
constexpr int riderId = 7;
// Equals the 13:00:00.000Z written in the scripts and expected payloads; times in the tests are
// worked out from it.
const auto start = vtime::isoDateTimeStringToTicks(QStringLiteral("2026-12-15T13:00:00.000Z"));

// Text that is not valid JSON becomes an empty object rather than an error, so a typo in a script
// reaches the manager as a message without a type.
QJsonObject jsonOf(const QString& text)
{
    return QJsonDocument::fromJson(text.toUtf8()).object();
}

// Only the sharing flag varies between tests; the id and the name "Anna" are what the session
// message is checked against.
FullUserProfile rider(bool activitySharing)
{
    return FullUserProfile(ApiUserProfile(riderId, QStringLiteral("Anna"), {}, true, false, {}, 1, 200, 1, false, 0,
                                          activitySharing),
                           SavedUserProfile());
}

// Speed and power are fixed so that a test can predict the outgoing record: 9.876 m/s is expected
// as 987 cm/s, cut and not rounded, and 250 goes out unchanged.
ActivitySample sampleAt(vtime::TimestampType at, double distanceOnTrack, int type = ActivitySample::RIDING)
{
    ActivitySample sample;
    sample.setTimestamp(at).setDistanceOnTrack(distanceOnTrack).setSpeed(9.876).setPower(250).setType(type);
    return sample;
}

QString ids(const std::vector<Competitor>& competitors)
{
    QStringList list;
    for (const auto& competitor : competitors) {
        list << QString::number(competitor.id());
    }
    return list.join(u',');
}

QString positionsText(const std::vector<LiveCompetitorServerSample>& samples)
{
    QStringList list;
    for (const auto& sample : samples) {
        list << QStringLiteral("%1@%2").arg(sample.competitor().id()).arg(sample.sample().distance());
    }
    return list.join(u',');
}

// Every signal of the manager as one line, in the order emitted.
class SignalLog {
public:
    // Connects on construction, so signals emitted earlier are not in the log. Tests create it
    // after their set-up when those lines would only be noise. The lambdas hold this, so the
    // object must stay in place while the manager emits.
    explicit SignalLog(LiveSessionManager& manager)
    {
        QObject::connect(&manager, &LiveSessionManager::liveSessionsChanged, [this](const auto& sessions) {
            QStringList list;
            for (const auto& session : sessions) {
                list << QString::number(session.sessionId());
            }
            lines << QStringLiteral("sessions ") + list.join(u',');
        });
        QObject::connect(&manager, &LiveSessionManager::samplesReceived,
                         [this](const auto& samples) { lines << QStringLiteral("samples ") + positionsText(samples); });
        QObject::connect(&manager, &LiveSessionManager::competitorsChanged,
                         [this](const auto& competitors) { lines << QStringLiteral("competitors ") + ids(competitors); });
        // Records the size of the history and not its samples; their conversion is checked
        // separately in historicalSamplesRead.
        QObject::connect(&manager, &LiveSessionManager::competitorAdded,
                         [this](const Competitor& competitor, const auto& history) {
                             lines << QStringLiteral("added %1 %2kg history %3")
                                          .arg(competitor.id())
                                          .arg(competitor.weight())
                                          .arg(history.size());
                         });
        QObject::connect(&manager, &LiveSessionManager::competitorRemoved,
                         [this](const Competitor& competitor) { lines << QStringLiteral("removed %1").arg(competitor.id()); });
        QObject::connect(&manager, &LiveSessionManager::nrOfSessionsForRideChanged, [this](int rideId, int count) {
            lines << QStringLiteral("ride %1=%2").arg(rideId).arg(count);
        });
        QObject::connect(&manager, &LiveSessionManager::currentPositionsReceived, [this](int rideId, const auto& samples) {
            lines << QStringLiteral("positions %1: ").arg(rideId) + positionsText(samples);
        });
    }

    QStringList lines;
};

} // namespace

// Qt Test calls init and cleanup around each test function and, for those with a _data partner,
// around each data row, so no state carries over from one row to the next.
class TestLiveSessionManager : public QObject {
    Q_OBJECT

private slots:
    // The manager is given the client's pointer and the clock by reference, so both must exist
    // before it. A new client starts with nothing sent and its link not yet brought up.
    void init()
    {
        m_clock = std::make_unique<ManualClock>(start);
        m_client = std::make_unique<ScriptedLiveClient>();
        m_manager = std::make_unique<LiveSessionManager>(m_client.get(), nullptr, *m_clock);
    }

    // Goes in the reverse order of init: the manager is destroyed while the client and clock it
    // was given still exist. Qt Test runs this even when a QCOMPARE has returned early from the
    // test.
    void cleanup()
    {
        m_manager.reset();
        m_client.reset();
        m_clock.reset();
    }

    void sessionGoesOutOnSignInAndOnEveryConnectionOnceRiderIsKnown()
    {
        m_client->bringUp();
        // The link is up but no profile has arrived, so there is no rider to name and nothing goes
        // out. The profile then triggers the first session message, and the reconnection below the
        // second.
        QCOMPARE(m_client->sentTypes(), QStringList{});

        m_manager->onUserProfileChanged(rider(true));
        const auto session = m_client->sentPayloads().value(0);
        QCOMPARE(session.value("type").toString(), QStringLiteral("session"));
        QCOMPARE(session.value("userId").toInt(), riderId);
        QCOMPARE(session.value("username").toString(), QStringLiteral("Anna"));
        QCOMPARE(session.value("activitySharingEnabled").toBool(), true);
        QCOMPARE(session.value("webRidingEnabled").toBool(), true);
        // Three dots mean a version of four parts; the numbers themselves are left open so that
        // the test survives a new version.
        QVERIFY(session.value("version").toString().count(u'.') == 3);

        m_client->bringDown();
        m_client->bringUp();
        QCOMPARE(m_client->sentTypes(), (QStringList{"session", "session"}));
    }

    // With sharing off the session message still goes out and other riders are still listed and
    // counted, but the own activity is not announced, competitors are not taken in and their
    // samples are not passed on.
    void withoutSharingNothingIsSentOrKept()
    {
        m_client->bringUp();
        m_manager->onUserProfileChanged(rider(false));
        m_client->clearSent();
        SignalLog log(*m_manager);

        m_manager->setActivityStarted(5, 70.0);
        m_manager->setUpdatedSample(sampleAt(start, 10.0));
        m_client->receive(jsonOf(R"({"type":"sessionAdded","sid":12,"uid":3,"name":"Bo","rideId":5})"));
        m_client->receive(jsonOf(R"({"type":"competitorAdded","sessionId":12,"riderWeight":80})"));
        m_client->receive(jsonOf(R"({"type":"update","timestamp":"2026-12-15T13:00:00.000Z","samples":[{"sid":12,"dtrCm":100}]})"));
        m_client->bringDown();
        m_client->bringUp();

        // The session sent at sign-in was cleared above, so this one comes from the reconnection.
        // No activityStarted follows it, although an activity was started while the link was up.
        QCOMPARE(m_client->sentTypes(), QStringList{"session"});
        // The competitorAdded message yields an empty "competitors " line and the update yields no
        // "samples" line at all. The last two entries come from the link drop.
        QCOMPARE(log.lines, (QStringList{"sessions 12", "ride 5=1", "competitors ", "sessions ", "ride 5=0"}));
    }

    void everySampleIsSentButTheKeptListIsThinned()
    {
        m_manager->onUserProfileChanged(rider(true));
        m_client->bringUp();
        m_manager->setActivityStarted(5, 70.0);
        m_client->clearSent();
        // One sample a second at 5 m per second: the last is taken at 59 s and 295 m, which is the
        // 29500 cm expected below.
        for (int second = 0; second < 60; ++second) {
            m_manager->setUpdatedSample(sampleAt(start + vtime::fromMilliseconds(second * 1000), second * 5.0));
        }
        const auto types = m_client->sentTypes();
        QCOMPARE(types.size(), 60);
        QVERIFY(types.count(QStringLiteral("sample")) == 60);
        const auto last = m_client->sentPayloads().constLast();
        QCOMPARE(last.value("ts").toString(), QStringLiteral("2026-12-15T13:00:59.000Z"));
        QCOMPARE(last.value("dtrCm").toInt(), 29500);

        // The kept list cannot be read directly, so the link is dropped and raised to make the
        // manager send it as the history of the ride.
        m_client->clearSent();
        m_client->bringDown();
        m_client->bringUp();
        QCOMPARE(m_client->sentTypes(), (QStringList{"session", "activityStarted"}));
        const auto history = m_client->sentPayloads().value(1).value("historicalSamples").toObject();
        QCOMPARE(history.value("startTimestamp").toString(), QStringLiteral("2026-12-15T13:00:00.000Z"));
        // Offsets are milliseconds from startTimestamp. Of 60 samples, eight remain: one every 9 s
        // up to 54 s, and the newest at 59 s although it follows by just 5 s. At 5 m/s a 9 s step
        // is 4500 cm, which gives the distances below.
        QCOMPARE(history.value("offsets").toArray(),
                 (QJsonArray{0, 9000, 18000, 27000, 36000, 45000, 54000, 59000}));
        QCOMPARE(history.value("dtrCm").toArray(), (QJsonArray{0, 4500, 9000, 13500, 18000, 22500, 27000, 29500}));
    }

    void reconnectionSendsOnlyTheLastFourHours()
    {
        m_manager->onUserProfileChanged(rider(true));
        // The server's clock offset is added to outgoing times, hence the .040 in both timestamps
        // expected below. The offsets inside the history are differences and stay free of it.
        m_manager->onServerTimeOffsetReceived(40ms);
        m_manager->setActivityStarted(5, 70.0);
        const auto hour = vtime::fromMilliseconds(3600 * 1000);
        // Samples at 13:00, 15:00, 17:00 and 17:59. The link has not been up yet, so they are
        // merely kept until bringUp.
        for (const auto at : {start, start + 2 * hour, start + 4 * hour, start + 5 * hour - vtime::fromMilliseconds(60000)}) {
            m_manager->setUpdatedSample(sampleAt(at, 1.0));
        }
        m_clock->setNow(start + 5 * hour);
        m_client->bringUp();
        // Payload 0 is the session and payload 1 the activityStarted that follows it.
        const auto started = m_client->sentPayloads().value(1);
        QCOMPARE(started.value("timestamp").toString(), QStringLiteral("2026-12-15T18:00:00.040Z"));
        QCOMPARE(started.value("rideId").toInt(), 5);
        QCOMPARE(started.value("riderWeight").toDouble(), 70.0);
        const auto history = started.value("historicalSamples").toObject();
        QCOMPARE(history.value("startTimestamp").toString(), QStringLiteral("2026-12-15T13:00:00.040Z"));
        // At 18:00 the four hours reach back to 14:00, so the 13:00 sample is left out. Even so,
        // 13:00 remains the base: the first offset is 2 h, for 15:00, and not 0.
        QCOMPARE(history.value("offsets").toArray(), (QJsonArray{qint64(2) * 3600000, qint64(4) * 3600000,
                                                                 qint64(5) * 3600000 - 60000}));
    }

    void linkDropTearsDownInOrderAndKeepsTheActivity()
    {
        m_manager->onUserProfileChanged(rider(true));
        m_client->bringUp();
        m_manager->setActivityStarted(5, 70.0);
        m_manager->setUpdatedSample(sampleAt(start, 12.0));
        // Session 41 names no ride, so it adds no ride line to the log when the link drops. Rides
        // 5 and 8 have two riders and one, and each is reported once, straight at zero.
        m_client->receive(jsonOf(R"({"type":"allSessions","sessions":[
            {"sid":33,"uid":3,"name":"Bo","rideId":5},{"sid":25,"uid":4,"name":"Cy","rideId":5},
            {"sid":40,"uid":5,"name":"Di","rideId":8},{"sid":41,"uid":6,"name":"Ed"}]})"));
        m_client->receive(jsonOf(R"({"type":"competitorAdded","sessionId":33,"riderWeight":80})"));
        m_client->receive(jsonOf(R"({"type":"competitorAdded","sessionId":25,"riderWeight":60})"));
        SignalLog log(*m_manager);
        m_client->clearSent();

        // Listeners see the sessions go first, then the ride counts, then the competitors, and
        // last an empty sample list. Session 33 was named first and holds 100000, so the removals
        // do not follow the order of arrival.
        m_client->bringDown();
        QCOMPARE(log.lines, (QStringList{"sessions ", "ride 5=0", "ride 8=0", "removed 100001", "removed 100000",
                                         "samples "}));
        QVERIFY(m_manager->competitors().empty());

        // The own ride outlasts the drop: it is announced again right after the session, now with
        // the sample recorded before the drop as its history.
        m_client->bringUp();
        QCOMPARE(m_client->sentTypes(), (QStringList{"session", "activityStarted"}));
        QVERIFY(m_client->sentPayloads().value(1).contains("historicalSamples"));
    }

    void onlyTheSignedInRiderIsAnnounced_data()
    {
        QTest::addColumn<int>("signedIn");
        QTest::addColumn<QStringList>("sent");
        // The first activityStarted comes from starting the ride, the next two messages from the
        // reconnection. In the other rows even the session is held back, since the last known
        // profile is not that of the rider signed in.
        QTest::newRow("still signed in") << riderId << QStringList{"activityStarted", "session", "activityStarted"};
        QTest::newRow("signed out") << -1 << QStringList{};
        QTest::newRow("another rider's profile") << 8 << QStringList{};
    }

    // A new ride and every reconnection speak for the rider signed in now, who may not be
    // the one of the last sign-in: sign-outs are not announced.
    void onlyTheSignedInRiderIsAnnounced()
    {
        QFETCH(int, signedIn);
        QFETCH(QStringList, sent);
        // Declared before the manager, whose callback reads it by reference, so changing it later
        // changes who is signed in without telling the manager.
        int current = riderId;
        // The fixture's own manager listens to the same client but has been given no profile, so
        // it sends nothing and the messages counted here come from this one.
        LiveSessionManager manager(m_client.get(), nullptr, *m_clock, [&current] { return current; });
        m_client->bringUp();
        manager.onUserProfileChanged(rider(true));
        m_client->clearSent();

        current = signedIn;
        manager.setActivityStarted(5, 70.0);
        m_client->bringDown();
        m_client->bringUp();
        QCOMPARE(m_client->sentTypes(), sent);
    }

    // A script holds one JSON message per line, because the test splits it at newlines; a message
    // must therefore not be broken over lines inside a raw string. The expected list is the
    // complete log, so an extra signal fails the row.
    void incomingMessages_data()
    {
        QTest::addColumn<QString>("script");
        QTest::addColumn<QStringList>("expected");

        const QString known = R"({"type":"sessionAdded","sid":12,"uid":3,"name":"Bo","rideId":5})";
        QTest::newRow("own session neither stored nor counted")
            << R"({"type":"allSessions","sessions":[{"sid":9,"uid":7,"name":"Anna","rideId":5},{"sid":12,"uid":3,"name":"Bo","rideId":5}]})"
            << QStringList{"sessions 12", "ride 5=1"};
        // The list names 12, which is known already, and 13, which is new. The ride goes from 1 to
        // 2 and not to 3, so a repeated session is not added twice.
        QTest::newRow("known id kept but counted again")
            << known + "\n" + R"({"type":"allSessions","sessions":[{"sid":12,"uid":3,"name":"Other","rideId":5},{"sid":13,"uid":4,"name":"Cy","rideId":5}]})"
                     + "\n" + R"({"type":"competitorAdded","sessionId":12,"riderWeight":80})"
            << QStringList{"sessions 12", "ride 5=1", "sessions 12,13", "ride 5=2", "added 100000 80kg history 0",
                           "competitors 100000"};
        // A ride line appears only when that ride's count changes. Moving from 5 to 8 reports the
        // ride that was left first, "ride 5=0" and then "ride 8=1"; the closing rename from Bo to
        // Bob changes no count and gives just a sessions line.
        QTest::newRow("added, replaced and moved")
            << known + "\n" + R"({"type":"sessionAdded","sid":12,"uid":3,"name":"Bo","rideId":8})" + "\n"
                   + R"({"type":"sessionUpdated","sid":12,"uid":3,"name":"Bo","rideId":5})" + "\n"
                   + R"({"type":"sessionUpdated","sid":12,"uid":3,"name":"Bob","rideId":5})"
            << QStringList{"sessions 12", "ride 5=1", "sessions 12", "ride 5=0", "ride 8=1", "sessions 12", "ride 8=0",
                           "ride 5=1", "sessions 12"};
        // One reason per line: session id 0, an empty name, the rider's own uid 7, and an update
        // for an id not known. None of them may even repeat the current list.
        QTest::newRow("invalid, own and unknown sessions ignored")
            << R"({"type":"sessionAdded","sid":0,"uid":3,"name":"Bo","rideId":5})" "\n"
               R"({"type":"sessionAdded","sid":12,"uid":3,"name":"","rideId":5})" "\n"
               R"({"type":"sessionAdded","sid":9,"uid":7,"name":"Anna","rideId":5})" "\n"
               R"({"type":"sessionUpdated","sid":14,"uid":3,"name":"Bo","rideId":5})"
            << QStringList{};
        // Removing the unknown 99 still emits the unchanged list, but no ride line, as no count
        // moved.
        QTest::newRow("removed unknown and known")
            << known + "\n" + R"({"type":"sessionRemoved","sid":99})" + "\n" + R"({"type":"sessionRemoved","sid":12})"
            << QStringList{"sessions 12", "ride 5=1", "sessions 12", "sessions ", "ride 5=0"};
        // The early message is not remembered: it emits the empty list, and Bo joins only when
        // competitorAdded comes again after his session. The two offsets then give a history of 2.
        QTest::newRow("competitor before its session")
            << R"({"type":"competitorAdded","sessionId":12,"riderWeight":80})" "\n" + known + "\n"
                   + R"({"type":"competitorAdded","sessionId":12,"riderWeight":80,"historicalSamples":{"startTimestamp":"2026-12-15T12:00:00.000Z","offsets":[0,1000],"dtrCm":[5,6]}})"
            << QStringList{"competitors ", "sessions 12", "ride 5=1", "added 100000 80kg history 2", "competitors 100000"};
        // The end of a session does not end the competitor, which needs its own competitorRemoved.
        // A second one finds nobody and emits nothing, unlike the removal of an unknown session.
        QTest::newRow("competitor stays after its session is removed")
            << known + "\n" + R"({"type":"competitorAdded","sessionId":12,"riderWeight":80})" + "\n"
                   + R"({"type":"sessionRemoved","sid":12})" + "\n" + R"({"type":"competitorRemoved","sessionId":12})"
                   + "\n" + R"({"type":"competitorRemoved","sessionId":12})"
            << QStringList{"sessions 12", "ride 5=1", "added 100000 80kg history 0", "competitors 100000", "sessions ",
                           "ride 5=0", "removed 100000", "competitors "};
        // Rider 13 is on the ride but was not added as a competitor, so the 100 cm sample is
        // dropped, as is the one for id 0. Both samples of 12 pass in order: 250 cm as 2.5 and 300
        // cm as 3. The update with an unreadable time still emits, with an empty list.
        QTest::newRow("updates kept only for competitors")
            << known + "\n" + R"({"type":"sessionAdded","sid":13,"uid":4,"name":"Cy","rideId":5})" + "\n"
                   + R"({"type":"competitorAdded","sessionId":12,"riderWeight":80})" + "\n"
                   + R"({"type":"update","timestamp":"2026-12-15T13:00:00.000Z","samples":[{"sid":13,"dtrCm":100},{"sid":12,"dtrCm":250},{"sid":12,"dtrCm":300},{"sid":0,"dtrCm":1}]})"
                   + "\n" + R"({"type":"update","timestamp":"not a time","samples":[{"sid":12,"off":0,"dtrCm":400}]})"
            << QStringList{"sessions 12", "ride 5=1", "sessions 12,13", "ride 5=2", "added 100000 80kg history 0",
                           "competitors 100000", "samples 100000@2.5,100000@3", "samples "};
        // Positions need just a known session, not a competitor: Bo gets the id 100000 here
        // without a competitorAdded. Session 77 is unknown and is left out.
        QTest::newRow("positions of known sessions only")
            << known + "\n"
                   + R"({"type":"currentPositionsReply","rideId":5,"positions":[{"sid":12,"dtrCm":12345},{"sid":77,"dtrCm":1}]})"
            << QStringList{"sessions 12", "ride 5=1", "positions 5: 100000@123.45"};
        // Positions are emitted again, one rider shorter, when 12 is removed and when 13 moves to
        // ride 8. The rename of 14 leaves the ride's riders as they were, so no positions line
        // follows. The remaining riders keep their ids.
        QTest::newRow("positions lose the riders who leave the ride")
            << known + "\n" + R"({"type":"sessionAdded","sid":13,"uid":4,"name":"Cy","rideId":5})" + "\n"
                   + R"({"type":"sessionAdded","sid":14,"uid":5,"name":"Di","rideId":5})" + "\n"
                   + R"({"type":"currentPositionsReply","rideId":5,"positions":[{"sid":12,"dtrCm":100},{"sid":13,"dtrCm":200},{"sid":14,"dtrCm":300}]})"
                   + "\n" + R"({"type":"sessionRemoved","sid":12})" + "\n"
                   + R"({"type":"sessionUpdated","sid":13,"uid":4,"name":"Cy","rideId":8})" + "\n"
                   + R"({"type":"sessionUpdated","sid":14,"uid":5,"name":"Dina","rideId":5})"
            << QStringList{"sessions 12", "ride 5=1", "sessions 12,13", "ride 5=2", "sessions 12,13,14", "ride 5=3",
                           "positions 5: 100000@1,100001@2,100002@3", "sessions 13,14", "ride 5=2",
                           "positions 5: 100001@2,100002@3", "sessions 13,14", "ride 5=1", "ride 8=1",
                           "positions 5: 100002@3", "sessions 13,14"};
        // Types are matched with their case, so "SessionRemoved" does not remove 12. All three
        // lines after the first are logged as unknown.
        QTest::newRow("unknown and missing types change nothing")
            << known + "\n" + R"({"type":"ping"})" + "\n" + R"({"sid":12})" + "\n" + R"({"type":"SessionRemoved","sid":12})"
            << QStringList{"sessions 12", "ride 5=1"};
    }

    void incomingMessages()
    {
        QFETCH(QString, script);
        QFETCH(QStringList, expected);
        m_manager->onUserProfileChanged(rider(true));
        m_manager->onServerTimeOffsetReceived(40ms);
        m_manager->setActivityStarted(5, 70.0);
        m_manager->setUpdatedSample(sampleAt(start, 1.0));
        SignalLog log(*m_manager);
        LogCapture logs;

        // Messages are handed over without bringUp; the manager handles what the client passes on
        // whether or not the link was raised in the test.
        for (const auto& line : script.split(u'\n')) {
            m_client->receive(jsonOf(line));
        }

        QCOMPARE(log.lines, expected);
        const auto unknown = logs.messages(QtWarningMsg, QStringLiteral("velorinox.network"));
        // The row's name decides how many warnings are expected. A row whose name starts with
        // "unknown" must cause exactly three, and a row with another name none, so take care when
        // naming new ones.
        QCOMPARE(unknown.size(), QString(QTest::currentDataTag()).startsWith(u"unknown") ? 3 : 0);
        for (const auto& line : unknown) {
            QVERIFY2(line.contains(u"Unknown message received"), qPrintable(line));
        }
    }

    // The message names no ride: one the server sent while the rider still rode the previous
    // ride can arrive after the next ride has started.
    void competitorsJoinOnlyTheRideTheirSessionRides_data()
    {
        QTest::addColumn<int>("competitorRide");
        QTest::addColumn<QStringList>("added");
        QTest::newRow("late, of the previous ride") << 5 << QStringList{};
        QTest::newRow("of the ride now ridden") << 7 << QStringList{"added 100000 80kg history 2"};
    }

    void competitorsJoinOnlyTheRideTheirSessionRides()
    {
        QFETCH(int, competitorRide);
        QFETCH(QStringList, added);
        m_manager->onUserProfileChanged(rider(true));
        m_manager->setActivityStarted(5, 70.0);
        m_client->receive(jsonOf(QStringLiteral(R"({"type":"sessionAdded","sid":12,"uid":3,"name":"Bo","rideId":%1})")
                                     .arg(competitorRide)));
        // Bo's session was stored during ride 5. Ending that and starting ride 7 leaves it in the
        // list, so the ride of the session is what tells a late competitorAdded from a current
        // one.
        m_manager->setCurrentActivityEnded();
        m_manager->setActivityStarted(7, 70.0);
        SignalLog log(*m_manager);

        m_client->receive(jsonOf(R"({"type":"competitorAdded","sessionId":12,"riderWeight":80,"historicalSamples":{
            "startTimestamp":"2026-12-15T12:00:00.000Z","offsets":[0,1000],"dtrCm":[500000,500900]}})"));

        // Other lines, such as the competitor list, are left out of the comparison. At most one
        // rider can be added, so the number of expected lines also serves as the expected number
        // of competitors.
        QCOMPARE(log.lines.filter(QStringLiteral("added")), added);
        QCOMPARE(m_manager->competitors().size(), std::size_t(added.size()));
    }

    void positionsAnswerOnlyForTheLastRide()
    {
        m_manager->onUserProfileChanged(rider(true));
        m_client->bringUp();
        // Nobody is known to ride 5 yet, so this request is not sent. The same call after
        // sessionAdded is, which leaves a single currentPositionsRequest in the list.
        m_manager->requestCurrentPositionsOnRide(5);
        m_client->receive(jsonOf(R"({"type":"sessionAdded","sid":25,"uid":3,"name":"Bo","rideId":5})"));
        m_manager->requestCurrentPositionsOnRide(5);
        QCOMPARE(m_client->sentTypes(), (QStringList{"session", "currentPositionsRequest"}));
        QCOMPARE(m_client->sentPayloads().constLast().value("rideId").toInt(), 5);

        m_clock->advanceMs(1500);
        m_client->receive(jsonOf(R"({"type":"currentPositionsReply","rideId":5,"positions":[{"sid":25,"dtrCm":250}]})"));
        const auto positions = m_manager->currentPositionsForRide(5);
        QCOMPARE(positions.size(), std::size_t(1));
        QCOMPARE(positions[0].competitor().weight(), 9.0);
        // The reply carries no time, so the sample is stamped with the clock at its arrival, start
        // plus 1500 ms. The 250 cm become 2.5 m, and speed and power, which are not in the reply,
        // are 0.
        QCOMPARE(positions[0].sample(), LiveServerSample(start + vtime::fromMilliseconds(1500), 25, 2.5, 0.0, 0));
        QVERIFY(m_manager->currentPositionsForRide(6).empty());
        // Nobody is known to ride anything once the link is down.
        SignalLog log(*m_manager);
        m_client->bringDown();
        QVERIFY(m_manager->currentPositionsForRide(5).empty());
        QCOMPARE(log.lines, (QStringList{"sessions ", "ride 5=0", "positions 5: "}));
    }

    // The link comes up before the sign-in has answered, so the first session list can hold the
    // rider's own session (one left by the previous run, or this one before it is named).
    void ownSessionNeverCountsAsALiveRider_data()
    {
        QTest::addColumn<QString>("beforeSignIn");
        QTest::addColumn<QString>("afterSignIn");
        const QString other = R"({"sid":12,"uid":3,"name":"Bo","rideId":5})";
        QTest::newRow("listed before the sign-in")
            << R"({"type":"allSessions","sessions":[{"sid":9,"uid":7,"name":"Anna","rideId":5},)" + other + "]}"
            << QString();
        QTest::newRow("added before the sign-in")
            << R"({"type":"sessionAdded","sid":9,"uid":7,"name":"Anna","rideId":5})" "\n"
               R"({"type":"sessionAdded","sid":12,"uid":3,"name":"Bo","rideId":5})"
            << QString();
        // Here the session has no owner when it is listed and becomes the rider's through the
        // later update, so filtering at sign-in alone would let it stay.
        QTest::newRow("named ours by an update")
            << R"({"type":"allSessions","sessions":[{"sid":9,"uid":0,"name":"","rideId":5},)" + other + "]}"
            << R"({"type":"sessionUpdated","sid":9,"uid":7,"name":"Anna","rideId":5})";
    }

    void ownSessionNeverCountsAsALiveRider()
    {
        QFETCH(QString, beforeSignIn);
        QFETCH(QString, afterSignIn);
        SignalLog log(*m_manager);
        for (const auto& line : beforeSignIn.split(u'\n', Qt::SkipEmptyParts)) {
            m_client->receive(jsonOf(line));
        }
        m_manager->onUserProfileChanged(rider(true));
        // Two rows have nothing to send after the sign-in. Without SkipEmptyParts the split would
        // yield one empty string, and the manager would receive a message without a type.
        for (const auto& line : afterSignIn.split(u'\n', Qt::SkipEmptyParts)) {
            m_client->receive(jsonOf(line));
        }
        m_manager->setActivityStarted(5, 70.0);
        // Even an explicit competitorAdded for the own session 9 must not make the rider a
        // competitor of himself.
        m_client->receive(jsonOf(R"({"type":"competitorAdded","sessionId":9,"riderWeight":70})"));

        QCOMPARE(m_manager->competitors().size(), std::size_t(0));
        QCOMPARE(m_manager->nrOfSessionsForRide(5), 1);
        // Earlier counts may have included the own session, so just the last signal is checked. It
        // has to agree with the getter above, or listeners would be left with a stale number.
        QCOMPARE(log.lines.filter(QStringLiteral("ride 5=")).constLast(), QStringLiteral("ride 5=1"));
        QCOMPARE(m_manager->sessions(), (std::vector<LiveSession>{LiveSession(12, 3, "Bo", 5)}));
    }

    void historicalSamplesRead()
    {
        // Three offsets but two distances give two samples: the shorter array sets the length.
        // Incoming times have the server offset taken off, the reverse of sending, so 0 becomes
        // -40 ms and 250 becomes +210 ms. The distance 12.5 is not a whole number and reads as 0.
        const auto history = LiveSessionManager::historicalSamplesFromJson(
            jsonOf(R"({"startTimestamp":"2026-12-15T13:00:00.000Z","offsets":[0,250,900],"dtrCm":[100,12.5]})"), 12,
            40ms);
        const std::vector<LiveServerSample> expected{
            {start - vtime::fromMilliseconds(40), 12, 1.0, 0.0, 0},
            {start + vtime::fromMilliseconds(210), 12, 0.0, 0.0, 0}};
        QCOMPARE(history, expected);
        // A start time that cannot be read counts as zero ticks, so the sample falls at 1000 - 40
        // = 960 ms.
        const auto unparsed = LiveSessionManager::historicalSamplesFromJson(
            jsonOf(R"({"startTimestamp":"never","offsets":[1000],"dtrCm":[1]})"), 12, 40ms);
        QCOMPARE(vtime::toTicks(unparsed.at(0).timestamp()), 960 * vtime::ticksPerMillisecond);
    }

    void recordWriters()
    {
        // Two kinds of empty are told apart: without samples there is no record at all, while
        // samples that are all too old give a record with empty arrays. A sample exactly four
        // hours old already counts as too old.
        QVERIFY(!LiveSessionManager::historicalSamplesJson({}, start, 0ms));
        const auto old = LiveSessionManager::historicalSamplesJson(
            {sampleAt(start - vtime::fromMilliseconds(4 * 3600 * 1000), 1.0)}, start, 0ms);
        QVERIFY(old);
        QCOMPARE(old->value("offsets").toArray(), QJsonArray{});

        // Values are cut, not rounded: 1234.567 m is 123456.7 cm and goes out as 123456. The
        // negative offset moves the time back 1.5 s, across the full hour.
        const auto riding = LiveSessionManager::sampleJson(sampleAt(start, 1234.567), -1500ms);
        QCOMPARE(riding, jsonOf(R"({"ts":"2026-12-15T12:59:58.500Z","dtrCm":123456,"spdCm":987,"pwr":250})"));
        // A sample that is not of type RIDING goes out with speed 0, although 9.876 was set; its
        // power is kept.
        const auto paused = LiveSessionManager::sampleJson(sampleAt(start, 2.0, ActivitySample::OTHER), 0ms);
        QCOMPARE(paused.value("spdCm").toInt(), 0);
        QCOMPARE(paused.value("pwr").toInt(), 250);
        // A sample without a power reading tells the others the rider puts out none.
        ActivitySample unread = sampleAt(start, 2.0);
        unread.setPower(-1);
        // The fallback of -7 would show up if "pwr" were absent or not a number, so this proves
        // that a real 0 is written.
        QCOMPARE(LiveSessionManager::sampleJson(unread, 0ms).value("pwr").toInt(-7), 0);

        LiveSessionManager manager(nullptr);
        // Ids count up in the order competitors are made, while colours do not: both results match
        // the session id's remainder by 11 as an index into the list in
        // liveRidersGetIdsOfTheirOwn. 25 leaves 3, cyan, and 33 leaves 0, red.
        const auto cyan = manager.makeLiveCompetitor(LiveSession(25, 3, "Bo", 5), 80.0, QDate(2026, 5, 2));
        QCOMPARE(cyan->id(), Competitor::firstLiveId);
        QCOMPARE(cyan->colour(), QColor(Qt::cyan));
        QCOMPARE(cyan->type(), int(Competitor::Live));
        const auto red = manager.makeLiveCompetitor(LiveSession(33, 3, "Bo", 5), 80.0, QDate(2026, 5, 2));
        QCOMPARE(red->id(), Competitor::firstLiveId + 1);
        QCOMPARE(red->colour(), QColor(Qt::red));
    }

    // The server's session ids are 64-bit and its own; the competitor ids the race keys by are
    // ours, and the rider, the pacers and the recorded activities hold some of them.
    void liveRidersGetIdsOfTheirOwn_data()
    {
        // The rows hold session ids that would collide if a competitor id were computed from them.
        // Adding 10000 to the "offset" ids gives an id already in use. Cut to 32 bits, 2^32 + 25
        // becomes 25, the session of the other rider, and 2^32 + 1 - 10000 plus 10000 becomes 1.
        QTest::addColumn<qint64>("sessionId");
        QTest::newRow("ordinary") << qint64(12);
        QTest::newRow("offset onto the rider") << qint64(Competitor::selfId - 10000);
        QTest::newRow("offset onto the fastest lap") << qint64(Competitor::fastestLapPacerId - 10000);
        QTest::newRow("offset onto the coach") << qint64(Competitor::coachPacerId - 10000);
        QTest::newRow("offset onto the first recorded") << qint64(1 - 10000);
        QTest::newRow("wraps onto the first recorded") << (qint64(1) << 32) + 1 - 10000;
        QTest::newRow("wraps onto the other rider") << (qint64(1) << 32) + 25;
        QTest::newRow("above 32 bits") << (qint64(1) << 40) + 7;
        QTest::newRow("negative") << qint64(-10);
        // Session id 0 is accepted from a full list, although a sessionAdded with that id is
        // ignored.
        QTest::newRow("zero") << qint64(0);
    }

    void liveRidersGetIdsOfTheirOwn()
    {
        QFETCH(qint64, sessionId);
        m_manager->onUserProfileChanged(rider(true));
        m_manager->setActivityStarted(5, 70.0);
        m_client->receive(jsonOf(QStringLiteral(R"({"type":"allSessions","sessions":[
            {"sid":%1,"uid":3,"name":"Bo","rideId":5},{"sid":25,"uid":4,"name":"Cy","rideId":5}]})")
                                     .arg(sessionId)));
        m_client->receive(jsonOf(QStringLiteral(R"({"type":"competitorAdded","sessionId":25,"riderWeight":60})")));
        m_client->receive(
            jsonOf(QStringLiteral(R"({"type":"competitorAdded","sessionId":%1,"riderWeight":80})").arg(sessionId)));

        const auto competitors = m_manager->competitors();
        QCOMPARE(competitors.size(), std::size_t(2));
        // The weights 60 and 80 tell the two riders apart, so the test does not depend on the
        // order in which competitors() returns them.
        const Competitor other = competitors[0].weight() == 60.0 ? competitors[0] : competitors[1];
        const Competitor tested = competitors[0].weight() == 60.0 ? competitors[1] : competitors[0];
        // Above every id the program gives itself: the recorded ones count up from 1.
        QVERIFY2(tested.id() > Competitor::selfId, qPrintable(QString::number(tested.id())));
        QVERIFY(tested.id() != other.id());
        QCOMPARE(tested.type(), int(Competitor::Live));
        const QList<QColor> liveColours{Qt::red,     Qt::green,   Qt::blue,     Qt::cyan,     Qt::magenta,    Qt::yellow,
                                        Qt::darkRed, Qt::darkGreen, Qt::darkBlue, Qt::darkCyan, Qt::darkMagenta};
        // In C++ the remainder of a negative number is negative, -10 % 11 being -10, so the
        // "negative" row also shows that the colour still comes from this list.
        QVERIFY(liveColours.contains(tested.colour()));

        // The same session keeps its id after the link drops, on the start screen as in the ride.
        m_client->bringUp();
        // The drop clears the sessions and competitors, so both have to be sent again before the
        // ids can be compared. The link between a session and its id must therefore outlast those
        // lists.
        m_client->bringDown();
        m_client->bringUp();
        m_client->receive(jsonOf(QStringLiteral(R"({"type":"allSessions","sessions":[
            {"sid":%1,"uid":3,"name":"Bo","rideId":5}]})")
                                     .arg(sessionId)));
        m_client->receive(
            jsonOf(QStringLiteral(R"({"type":"competitorAdded","sessionId":%1,"riderWeight":80})").arg(sessionId)));
        QCOMPARE(m_manager->competitors().at(0).id(), tested.id());
        m_client->receive(jsonOf(QStringLiteral(R"({"type":"currentPositionsReply","rideId":5,"positions":[
            {"sid":%1,"dtrCm":100}]})")
                                     .arg(sessionId)));
        QCOMPARE(m_manager->currentPositionsForRide(5).at(0).competitor().id(), tested.id());
    }

    void deletedClientIsNeverReached()
    {
        m_client->bringUp();
        // The client goes while its link is up and the manager still lives. The calls that follow
        // would each have something to send, so the real check is that they run through without
        // touching the deleted object.
        m_client.reset();
        m_manager->onUserProfileChanged(rider(true));
        m_manager->setActivityStarted(5, 70.0);
        m_manager->setUpdatedSample(sampleAt(start, 1.0));
        m_manager->setCurrentActivityEnded();
        QVERIFY(m_manager->competitors().empty());
    }

    void droppedLinkComesBackWithSessionThenActivity()
    {
        FakeLiveServer server;
        QVERIFY(server.listen());
        ManualClock clock(start);
        VlNxLiveClientImpl client(server.url(), QStringLiteral("0f3c9d1e2a4b4c5d8e6f7a8b9c0d1e2f"), nullptr, clock);
        LiveSessionManager manager(&client, nullptr, clock);
        manager.onUserProfileChanged(rider(true));
        manager.setActivityStarted(5, 70.0);
        // The server sees each message wrapped as {"type":"live","payload":{...}}; this unwraps it
        // and skips messages of other types, so the lists hold just what the manager sent.
        const auto liveTypes = [&server] {
            QStringList types;
            for (const auto& text : server.textMessages()) {
                const auto message = jsonOf(text);
                if (message.value("type").toString() == QLatin1String("live")) {
                    types << message.value("payload").toObject().value("type").toString();
                }
            }
            return types;
        };

        client.connectToHost();
        QTRY_COMPARE(liveTypes(), (QStringList{"session", "activityStarted"}));
        manager.setUpdatedSample(sampleAt(start, 3.0));
        // Waits until the sample has reached the server. Closing the connection sooner could lose
        // it and change the sequence expected at the end.
        QTRY_COMPARE(liveTypes().size(), 3);

        server.closeClients(QWebSocketProtocol::CloseCodeGoingAway);
        QTRY_COMPARE(server.connectedClientCount(), 0);
        // The client runs on the manual clock, so time must be advanced for it to reconnect, while
        // qWait lets the sockets work. The loop ends at the second connection or after 100 rounds,
        // which is 25 s on that clock and about 2 s of real time.
        for (int i = 0; i < 100 && server.connectionCount() < 2; ++i) {
            clock.advanceMs(250);
            QTest::qWait(20);
        }
        QTRY_COMPARE(liveTypes(), (QStringList{"session", "activityStarted", "sample", "session", "activityStarted"}));
        // The last message is the repeated activityStarted, which must carry the sample taken
        // before the drop.
        const auto last = jsonOf(server.textMessages().constLast());
        QVERIFY(last.value("payload").toObject().contains("historicalSamples"));
    }

private:
    // Declared in the order init creates them, so plain member destruction would also take the
    // manager first and the clock last.
    std::unique_ptr<ManualClock> m_clock;
    std::unique_ptr<ScriptedLiveClient> m_client;
    std::unique_ptr<LiveSessionManager> m_manager;
};

// The class with Q_OBJECT is defined in this .cpp, so the moc output has to be included here,
// after the class, for the slots to be found and run.
QTEST_MAIN(TestLiveSessionManager)
#include "tst_livesessionmanager.moc"
