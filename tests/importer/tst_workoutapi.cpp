/*
 * Runs a workout client against a local fake HTTP server and checks what it sends, what it reads
 * back and what it leaves in a cache folder on disk. Qt Test calls init and cleanup around each
 * data row, so a row starts with a new fixture, server and client, and request counts begin at
 * zero. Functions ending in _data supply the rows that the function of the same base name fetches
 * by column name. File downloads go through fetchZwo, which copies the results out of a reply
 * before the client deletes it. Time-outs are triggered by moving the fixture's clock, while the
 * waits for network events use real time.
 */
#include "importer/workoutapi.h"

#include "core/urlfilename.h"
#include "tests/importer/workoutfixtures.h"
#include "tests/support/logcapture.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSignalSpy>
#include <QTest>

#include <functional>
#include <memory>

using namespace velorin::network;
using velorin::model::Workout;
using velorin::test::describeIntervals;
using velorin::test::FakeHttpServer;
using velorin::test::HttpReply;
using velorin::test::HttpRequestRecord;
using velorin::test::LogCapture;
using velorin::test::WorkoutServiceFixture;

namespace {

const QString dummyKey = QLatin1String(velorin::test::WorkoutServiceFixture::apiKey);
const QString dummyToken = QLatin1String(velorin::test::WorkoutServiceFixture::token);
const QString network = QStringLiteral("velorinox.network");
// Upper limit in real milliseconds for waiting on the event loop. It is separate from the
// fixture's clock, which the tests advance by hand to trigger the client's own time-outs.
constexpr int waitMs = 10000;

// The two files differ in name, duration and power, so a single comparison tells whether a workout
// came from the cache (60 s at 0.5) or from the server (90 s at 0.7).
const QByteArray cachedZwo = "<workout_file><name>Cached</name><workout>"
                             "<SteadyState Duration=\"60\" Power=\"0.5\"/></workout></workout_file>";
const QByteArray freshZwo = "<workout_file><name>Fresh</name><workout>"
                            "<SteadyState Duration=\"90\" Power=\"0.7\"/></workout></workout_file>";

QByteArray fileContent(const QString& path)
{
    QFile file(path);
    // The marker keeps a file that can't be opened distinct from one that exists but is empty, so
    // a comparison with expected content fails with a readable value.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

// What a ZWO reply held when it finished; the client deletes the reply right after.
struct ZwoOutcome {
    // Stays false if the wait ran out, in which case the fields below, apart from preFilled, keep
    // their defaults.
    bool finished = false;
    QString preFilled; // the workout's name before the answer came
    QString name;
    QStringList intervals;
    bool isLibraryWorkout = false;
    // The bytes the reply reports as received. The tests expect it to be empty when the workout
    // came from the cached copy, even if the server sent a body with an error status.
    QByteArray body;
};

} // namespace

// Holds the fixture and client for the current row, plus one log capture that outlives the rows.
// Private slots are what Qt Test runs as test functions; the helpers below them are ordinary
// members, so they aren't run as tests.
class WorkoutApiTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void cleanupTestCase();

    void requestsCarryTheirHeadersAndTimeOuts_data();
    void requestsCarryTheirHeadersAndTimeOuts();
    void listEntriesWithAndWithoutFile_data();
    void listEntriesWithAndWithoutFile();
    void serviceWorkoutIsRead();
    void cachedCopyIsAskedForByItsTime();
    void cachedWorkoutSurvives_data();
    void cachedWorkoutSurvives();
    void freshDownloadReplacesTheCache();
    void emptyDownloadWritesNothing();
    void filesOfOneNameKeepTheirOwnCachedCopy_data();
    void filesOfOneNameKeepTheirOwnCachedCopy();
    void suspiciousFileNamesAreRefused_data();
    void suspiciousFileNamesAreRefused();
    void cachePathsStayInTheCacheFolder_data();
    void cachePathsStayInTheCacheFolder();
    void onlyHttpAddressesAreFetched_data();
    void onlyHttpAddressesAreFetched();
    void plainHttpGoesOnlyToTheServicesHost();

private:
    // The reply once it has finished; null (and a failure) when it did not in time.
    template <typename Reply>
    Reply* finish(Reply* reply);
    QString cacheFolder() const { return m_service->environment.filePath(QStringLiteral("cache/Workouts")); }
    QString writeCachedCopy(const QString& name, const QByteArray& content, const QDateTime& time);
    // The name the cache gives the file of the URL.
    QString cachedName(const QUrl& url) const
    {
        // Cached names include a fingerprint of the address, so a test can't spell them out by
        // hand. Asking the client's own path function keeps planted files and lookups in step.
        return QFileInfo(WorkoutApiImpl::cacheFilePath(url, cacheFolder())).fileName();
    }
    // Fetches the file through the cache folder, moving the clock on by advanceMs once the
    // request is out.
    ZwoOutcome fetchZwo(const QUrl& url, int advanceMs = 0);

    // Spans the whole run, from initTestCase to cleanupTestCase, unlike the members below, which
    // are replaced for each row.
    std::unique_ptr<LogCapture> m_logs;
    std::unique_ptr<WorkoutServiceFixture> m_service;
    // Points into m_service and owns nothing, so it is valid only while the fixture lives.
    FakeHttpServer* m_server = nullptr;
    // Declared after m_service so that it is also destroyed before it if cleanup doesn't get to
    // run.
    std::unique_ptr<WorkoutApiImpl> m_api;
};

void WorkoutApiTest::initTestCase()
{
    // Every line of the run is kept and scanned for the secrets at the end.
    m_logs = std::make_unique<LogCapture>();
}

void WorkoutApiTest::init()
{
    m_service = std::make_unique<WorkoutServiceFixture>();
    m_server = &m_service->server;
    // A failed check in init makes Qt Test skip the test function, so no row goes on to use a
    // server without a port.
    QVERIFY(m_server->port() != 0);
    m_api = m_service->makeApi();
}

void WorkoutApiTest::cleanup()
{
    // The client goes before the fixture that made it and whose server and clock it works with.
    m_api.reset();
    m_server = nullptr;
    m_service.reset();
}

void WorkoutApiTest::cleanupTestCase()
{
    // Runs after the last row, so it covers what the tests above caused to be logged, including
    // their failure and refusal paths.
    for (const LogCapture::Entry& entry : m_logs->entries()) {
        QVERIFY2(!entry.message.contains(dummyKey), qPrintable(entry.message));
        QVERIFY2(!entry.message.contains(dummyToken), qPrintable(entry.message));
    }
    m_logs.reset();
}

template <typename Reply>
Reply* WorkoutApiTest::finish(Reply* reply)
{
    // A spy sees only signals emitted after it is created, so a reply that is already done must be
    // returned at once; waiting for it would use up the full limit and report a failure. No events
    // are processed between this check and the wait, so a signal can't slip through there.
    if (!reply->isFinished()) {
        QSignalSpy finished(reply, &NetworkReply::finished);
        if (!finished.wait(waitMs))
            return nullptr;
    }
    return reply;
}

QString WorkoutApiTest::writeCachedCopy(const QString& name, const QByteArray& content, const QDateTime& time)
{
    const QString path = m_service->environment.writeFile(QStringLiteral("cache/Workouts/") + name, content);
    // The time is set after the content is written, because writing would move it again. ReadWrite
    // gives the open handle that setFileTime needs without truncating the file, which WriteOnly
    // would do.
    QFile file(path);
    if (file.open(QIODevice::ReadWrite))
        file.setFileTime(time, QFileDevice::FileModificationTime);
    return path;
}

ZwoOutcome WorkoutApiTest::fetchZwo(const QUrl& url, int advanceMs)
{
    ZwoOutcome outcome;
    // Taken before the fetch, so that an earlier request in the same test isn't mistaken for this
    // one.
    const int before = m_server->requestCount();
    // The guarded pointer turns null when the client deletes the reply, which makes the delete at
    // the end harmless in both cases: it frees a reply that is still there and does nothing for
    // one that is gone.
    QPointer<ZwoWorkoutReply> reply = m_api->fetchZwoFile(url, cacheFolder());
    // Read before the event loop runs, so it shows what the reply took from the cache without any
    // answer from the server.
    outcome.preFilled = reply->workout().name();
    // The values are copied inside the signal because the reply may be gone once control returns
    // to the event loop. The connection is made after the fetch has returned, so even a refused
    // address has to report its end later, not from within fetchZwoFile.
    connect(reply.data(), &NetworkReply::finished, this, [&outcome, raw = reply.data()] {
        outcome.finished = true;
        outcome.name = raw->workout().name();
        outcome.intervals = describeIntervals(raw->workout());
        outcome.isLibraryWorkout = raw->workout().isLibraryWorkout();
        outcome.body = raw->responseBody();
    });
    if (advanceMs > 0) {
        if (!QTest::qWaitFor([&] { return m_server->requestCount() > before; }, waitMs))
            qWarning("the ZWO request did not reach the server in time");
        m_service->clock.advanceMs(advanceMs);
    }
    if (!QTest::qWaitFor([&] { return outcome.finished; }, waitMs))
        qWarning("the ZWO reply did not finish in time");
    // After a time-out the reply still exists and its connection refers to the local outcome.
    // Deleting it here cuts that connection before outcome goes out of scope.
    delete reply.data();
    return outcome;
}

void WorkoutApiTest::requestsCarryTheirHeadersAndTimeOuts_data()
{
    QTest::addColumn<std::function<NetworkReply*(WorkoutApi&, const QUrl&)>>("call");
    QTest::addColumn<QString>("path");
    QTest::addColumn<bool>("throughTheApi");
    QTest::addColumn<int>("timeoutMs");

    using Call = std::function<NetworkReply*(WorkoutApi&, const QUrl&)>;
    // Each lambda is wrapped in Call because the row's value must have exactly the column's type;
    // a bare lambda has a type of its own and wouldn't match.
    QTest::newRow("rider's list") << Call([](WorkoutApi& api, const QUrl&) { return api.listWorkouts(); })
                                  << QStringLiteral("/api/workout/42") << true << 10000;
    QTest::newRow("service workout") << Call([](WorkoutApi& api, const QUrl&) { return api.fetchWorkout(7031); })
                                     << QStringLiteral("/api/workout/7031/data") << true << 10000;
    QTest::newRow("training library")
        << Call([](WorkoutApi& api, const QUrl&) { return api.fetchTrainingLibrary(); })
        << QStringLiteral("/api/training/workouts") << true << 10000;
    // The empty folder means there is no cached copy to ask about, which is why the shared check
    // for a missing If-Modified-Since header holds for this row too.
    QTest::newRow("zwo file") << Call([](WorkoutApi& api, const QUrl& url) { return api.fetchZwoFile(url, {}); })
                              << QStringLiteral("/files/intervals.zwo") << false << 5000;
}

void WorkoutApiTest::requestsCarryTheirHeadersAndTimeOuts()
{
    QFETCH(std::function<NetworkReply*(WorkoutApi&, const QUrl&)>, call);
    QFETCH(QString, path);
    QFETCH(bool, throughTheApi);
    QFETCH(int, timeoutMs);

    // An answer that never comes keeps the reply open, so that only the advancing clock can end
    // it.
    HttpReply hang;
    hang.hang = true;
    m_server->route("GET", path, hang);
    // The ZWO reply is deleted by the client once it has finished.
    QPointer<NetworkReply> reply = call(*m_api, m_server->url(path + QStringLiteral("?sig=abc")));
    // The clock must not move until the request has arrived; otherwise there would be no recorded
    // request to inspect below.
    QTRY_COMPARE_WITH_TIMEOUT(m_server->requestCount(), 1, waitMs);

    const HttpRequestRecord request = m_server->requests().constFirst();
    QCOMPARE(request.method, QByteArray("GET"));
    QCOMPARE(request.path, path);
    // The three API calls must carry the key and the token. The file download must carry neither,
    // since a file's address comes from a list entry and can name a different host.
    QCOMPARE(request.header("X-Velorinox-Api-Key"), throughTheApi ? dummyKey.toLatin1() : QByteArray());
    QCOMPARE(request.header("Authorization"), throughTheApi ? ("Bearer " + dummyToken).toLatin1() : QByteArray());
    QVERIFY(!request.hasHeader("If-Modified-Since"));

    bool failed = false;
    QSignalSpy finished(reply.data(), &NetworkReply::finished);
    // The flag is read inside the signal because a ZWO reply may no longer exist when the check
    // below runs. Both the spy and this lambda are called during the same emission, so once the
    // spy has its entry, failed is up to date.
    connect(reply.data(), &NetworkReply::finished, this, [&failed, raw = reply.data()] { failed = raw->hasFailed(); });
    // Pins the limit to the millisecond: for the file download the clock moves 4999 ms, pending
    // events are handled and nothing may have finished, then 1 ms more must end the reply as
    // failed.
    m_service->clock.advanceMs(timeoutMs - 1);
    QCoreApplication::processEvents();
    QVERIFY(finished.isEmpty());
    m_service->clock.advanceMs(1);
    QTRY_COMPARE_WITH_TIMEOUT(finished.size(), 1, waitMs);
    QVERIFY(failed);
    delete reply.data();
}

void WorkoutApiTest::listEntriesWithAndWithoutFile_data()
{
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<QList<WorkoutListReply::Entry>>("entries");

    using E = QList<WorkoutListReply::Entry>;
    // Five elements give three entries. The empty object and the string are dropped, while 13 is
    // kept with an empty URL. An object whose values have the wrong type or aren't whole numbers
    // is also kept, with id 0 and an empty URL, so callers can meet an entry with id 0.
    QTest::newRow("entries") << QByteArray(R"({"Workouts":[{"workoutID":12,"WorkoutFile":"https://files.example/w/12.zwo"},
                                               {}, {"workoutID":13}, {"workoutID":14.5,"WorkoutFile":5}, "x"]})")
                             << E{{12, QUrl(QStringLiteral("https://files.example/w/12.zwo"))}, {13, {}}, {0, {}}};
    // Valid JSON of the wrong shape, text that isn't JSON and an object in place of the array all
    // give an empty list, not a missing reply.
    QTest::newRow("no object") << QByteArray(R"([{"workoutID":12}])") << E{};
    QTest::newRow("not json") << QByteArray("<html/>") << E{};
    QTest::newRow("no array") << QByteArray(R"({"Workouts":{"workoutID":12}})") << E{};
}

void WorkoutApiTest::listEntriesWithAndWithoutFile()
{
    QFETCH(QByteArray, body);
    QFETCH(QList<WorkoutListReply::Entry>, entries);

    m_server->route("GET", QStringLiteral("/api/workout/42"), HttpReply::json(body));
    // List and service workout replies are owned by the caller, unlike ZWO replies, so the
    // unique_ptr takes over the finished one.
    std::unique_ptr<WorkoutListReply> reply(finish(m_api->listWorkouts()));
    QVERIFY(reply);
    QCOMPARE(reply->workouts(), entries);
}

void WorkoutApiTest::serviceWorkoutIsRead()
{
    m_server->route("GET", QStringLiteral("/api/workout/9/data"),
                    HttpReply::json(QByteArray(R"({"name":"Over-unders","workout":[
                        {"type":"STEADY_STATE","onDuration":120,"startPowerRelative":0.95}]})")));
    std::unique_ptr<WorkoutReply> reply(finish(m_api->fetchWorkout(9)));
    QVERIFY(reply);
    QCOMPARE(reply->workout().name(), QStringLiteral("Over-unders"));
    // onDuration becomes the interval's seconds, and startPowerRelative is kept as a fraction: 120
    // and 0.95 give "steady 120s 0.95".
    QCOMPARE(describeIntervals(reply->workout()), QStringList{"steady 120s 0.95"});
    QVERIFY(reply->workout().isLibraryWorkout());
    QVERIFY(m_logs->contains(QtDebugMsg, network, QStringLiteral("Received workout with name \"Over-unders\"")));
}

void WorkoutApiTest::cachedCopyIsAskedForByItsTime()
{
    // Whole seconds in UTC, because an HTTP date carries no finer unit and the comparison below
    // has to be exact.
    const QDateTime time(QDate(2026, 3, 5), QTime(14, 7, 9), Qt::UTC);
    writeCachedCopy(cachedName(m_server->url(QStringLiteral("/plan.zwo"))), cachedZwo, time);
    QCOMPARE(WorkoutApiImpl::cachedFileTime(m_server->url(QStringLiteral("/plan.zwo")), cacheFolder()), time);

    m_server->route("GET", QStringLiteral("/plan.zwo"), HttpReply::withStatus(304));
    QVERIFY(fetchZwo(m_server->url(QStringLiteral("/plan.zwo"))).finished);
    // The cached file's modification time is the sole record of its age: 14:07:09 UTC on disk must
    // come out as the same moment in the header.
    QCOMPARE(m_server->requests().constFirst().header("If-Modified-Since"), QByteArray("Thu, 05 Mar 2026 14:07:09 GMT"));
    // A time with an offset is converted, not just labelled GMT: 03:04:05 at one hour ahead
    // becomes 02:04:05. Day 1 is also padded to two digits.
    QCOMPARE(WorkoutApiImpl::httpDate(QDateTime(QDate(2026, 12, 1), QTime(3, 4, 5), Qt::OffsetFromUTC, 3600)),
             QByteArray("Tue, 01 Dec 2026 02:04:05 GMT"));
}

void WorkoutApiTest::cachedWorkoutSurvives_data()
{
    QTest::addColumn<HttpReply>("answer");
    QTest::addColumn<int>("advanceMs");

    HttpReply hang;
    hang.hang = true;
    QTest::newRow("not modified") << HttpReply::withStatus(304) << 0;
    // 5000 ms is the file download's time-out, so advancing by that much ends the hanging request.
    // The other rows are answered by the server and need no clock movement.
    QTest::newRow("time-out") << hang << 5000;
    // The error carries a readable workout on purpose: its body must neither replace the one shown
    // nor reach the disk.
    QTest::newRow("server error") << HttpReply::withStatus(500, freshZwo) << 0;
    QTest::newRow("not found") << HttpReply::withStatus(404) << 0;
}

void WorkoutApiTest::cachedWorkoutSurvives()
{
    QFETCH(HttpReply, answer);
    QFETCH(int, advanceMs);

    const QDateTime time(QDate(2026, 3, 5), QTime(14, 7, 9), Qt::UTC);
    const QString cached = writeCachedCopy(cachedName(m_server->url(QStringLiteral("/plan.zwo"))), cachedZwo, time);
    m_server->route("GET", QStringLiteral("/plan.zwo"), answer);

    const ZwoOutcome outcome = fetchZwo(m_server->url(QStringLiteral("/plan.zwo")), advanceMs);
    QVERIFY(outcome.finished);
    QCOMPARE(outcome.preFilled, QStringLiteral("Cached"));
    QCOMPARE(outcome.name, QStringLiteral("Cached"));
    QVERIFY(outcome.isLibraryWorkout);
    QCOMPARE(outcome.intervals, QStringList{"steady 60s 0.5"});
    QVERIFY(outcome.body.isEmpty());
    QCOMPARE(fileContent(cached), cachedZwo);
    // The time must stay as it was, because the next request's If-Modified-Since is built from it.
    // A newer time could make the server answer 304 for a change the cache doesn't hold.
    QCOMPARE(QFileInfo(cached).lastModified().toUTC(), time);
}

void WorkoutApiTest::freshDownloadReplacesTheCache()
{
    const QString cached =
        writeCachedCopy(cachedName(m_server->url(QStringLiteral("/plan.zwo"))), cachedZwo,
                        QDateTime(QDate(2026, 3, 5), QTime(14, 7, 9), Qt::UTC));
    m_server->route("GET", QStringLiteral("/plan.zwo"), HttpReply::file(freshZwo));

    const ZwoOutcome outcome = fetchZwo(m_server->url(QStringLiteral("/plan.zwo")));
    // One reply shows two workouts in turn: the cached one straight after the call and the
    // downloaded one when it finishes.
    QCOMPARE(outcome.preFilled, QStringLiteral("Cached"));
    QCOMPARE(outcome.name, QStringLiteral("Fresh"));
    QVERIFY(outcome.isLibraryWorkout);
    QCOMPARE(outcome.body, freshZwo);
    QCOMPARE(fileContent(cached), freshZwo);
    // Exactly one file may remain, hidden ones included. This shows that the new content took over
    // the old name and that no temporary file was left beside it.
    QCOMPARE(QDir(cacheFolder()).entryList(QDir::Files | QDir::Hidden),
             QStringList{cachedName(m_server->url(QStringLiteral("/plan.zwo")))});

    // Without a cached copy the first download makes one.
    m_server->route("GET", QStringLiteral("/new.zwo"), HttpReply::file(freshZwo));
    const ZwoOutcome first = fetchZwo(m_server->url(QStringLiteral("/new.zwo")));
    // With nothing cached the workout has no name until the answer arrives.
    QVERIFY(first.preFilled.isEmpty());
    QCOMPARE(first.name, QStringLiteral("Fresh"));
    QCOMPARE(fileContent(cacheFolder() + QLatin1Char('/') + cachedName(m_server->url(QStringLiteral("/new.zwo")))),
             freshZwo);
}

void WorkoutApiTest::emptyDownloadWritesNothing()
{
    const QString cached =
        writeCachedCopy(cachedName(m_server->url(QStringLiteral("/plan.zwo"))), cachedZwo,
                        QDateTime(QDate(2026, 3, 5), QTime(14, 7, 9), Qt::UTC));
    // A success status with no body differs from 304: the reply ends with no intervals, yet the
    // stored file keeps its old content and isn't truncated.
    m_server->route("GET", QStringLiteral("/plan.zwo"), HttpReply::withStatus(200));
    const ZwoOutcome outcome = fetchZwo(m_server->url(QStringLiteral("/plan.zwo")));
    QVERIFY(outcome.finished);
    QVERIFY(outcome.intervals.isEmpty());
    QCOMPARE(fileContent(cached), cachedZwo);
}

void WorkoutApiTest::filesOfOneNameKeepTheirOwnCachedCopy_data()
{
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("second");
    QTest::newRow("two folders") << QStringLiteral("/12/workout.zwo") << QStringLiteral("/13/workout.zwo");
    QTest::newRow("two queries") << QStringLiteral("/download?id=12") << QStringLiteral("/download?id=13");
}

// The service may name the files of two workouts alike: the second must not be answered
// with the first one's copy.
void WorkoutApiTest::filesOfOneNameKeepTheirOwnCachedCopy()
{
    QFETCH(QString, first);
    QFETCH(QString, second);
    // Just the first address gets a file. The second gets 304, which would make the client show a
    // cached workout if it wrongly looked up the first one's copy. The comparison uses the request
    // target, which includes the query, because the second row's addresses differ in nothing else.
    m_server->setFallback([first](const HttpRequestRecord& request) {
        return QString::fromLatin1(request.target) == first ? HttpReply::file(freshZwo) : HttpReply::withStatus(304);
    });
    const QString root = m_server->url(QStringLiteral("/")).toString(QUrl::RemovePath);
    // The other cache tests get the folder from writeCachedCopy; this one plants nothing, so it
    // creates the folder itself.
    QVERIFY(QDir().mkpath(cacheFolder()));

    QCOMPARE(fetchZwo(QUrl(root + first)).name, QStringLiteral("Fresh"));
    const ZwoOutcome other = fetchZwo(QUrl(root + second));
    QVERIFY(other.finished);
    QVERIFY2(other.name.isEmpty(), qPrintable(other.name));
    QVERIFY(other.intervals.isEmpty());
    // The header would reveal a wrong cache lookup even if the workout came out empty.
    QVERIFY(!m_server->requests().constLast().hasHeader("If-Modified-Since"));
    // Shows that the first copy was really stored and is still found, so the empty result for the
    // second address isn't due to a cache that saves nothing.
    QCOMPARE(fetchZwo(QUrl(root + first)).preFilled, QStringLiteral("Fresh"));
}

void WorkoutApiTest::suspiciousFileNamesAreRefused_data()
{
    QTest::addColumn<QString>("path");
    QTest::newRow("trailing slash") << QStringLiteral("/files/");
    QTest::newRow("dots") << QStringLiteral("/files/..zwo");
    QTest::newRow("encoded dots") << QStringLiteral("/files/%2E%2E");
    QTest::newRow("encoded dots after a separator") << QStringLiteral("/files/a%2F%2E%2E");
}

void WorkoutApiTest::suspiciousFileNamesAreRefused()
{
    QFETCH(QString, path);
    LogCapture logs;
    // Planted under the raw name, without a fingerprint. A client that used the "/files/..zwo"
    // name as it stands would find this file, send its time and overwrite it.
    writeCachedCopy(QStringLiteral("..zwo"), cachedZwo, QDateTime(QDate(2026, 3, 5), QTime(14, 7, 9), Qt::UTC));
    m_server->setFallback([](const HttpRequestRecord&) { return HttpReply::file(freshZwo); });

    const QUrl url(m_server->url(QStringLiteral("/")).toString(QUrl::RemovePath) + path + QStringLiteral("?key=1"),
                   QUrl::StrictMode);
    const ZwoOutcome outcome = fetchZwo(url);
    // Refusing the name turns off caching, not the download: the workout still arrives and is
    // shown.
    QCOMPARE(outcome.name, QStringLiteral("Fresh"));
    QVERIFY(!m_server->requests().constFirst().hasHeader("If-Modified-Since"));
    // QDir::Hidden is needed because a name with a leading dot counts as hidden on Unix, and the
    // planted file would be missing from the list.
    QCOMPARE(QDir(cacheFolder()).entryList(QDir::Files | QDir::Hidden), QStringList{"..zwo"});
    QCOMPARE(fileContent(cacheFolder() + QStringLiteral("/..zwo")), cachedZwo);

    const QStringList warnings = logs.messages(QtWarningMsg, network);
    QVERIFY(!warnings.isEmpty());
    for (const QString& warning : warnings) {
        QVERIFY2(warning.startsWith(QLatin1String("WorkoutApiImpl: rejecting suspicious filename from url")),
                 qPrintable(warning));
        // The query can hold credentials, so the logged address must leave it out.
        QVERIFY2(!warning.contains(QLatin1String("key=1")), qPrintable(warning));
    }
}

void WorkoutApiTest::cachePathsStayInTheCacheFolder_data()
{
    QTest::addColumn<QString>("url");
    QTest::addColumn<QString>("folder");
    QTest::addColumn<QString>("path");

    QTest::newRow("plain") << "https://files.example/w/plan.zwo" << "/cache/Workouts" << "/cache/Workouts/plan.zwo";
    QTest::newRow("folder with trailing separator")
        << "https://files.example/w/plan.zwo" << "/cache/Workouts/" << "/cache/Workouts/plan.zwo";
    QTest::newRow("folder with dot segments")
        << "https://files.example/w/plan.zwo" << "/cache/./x/../Workouts" << "/cache/Workouts/plan.zwo";
    // The name is decoded before it is split, so "sub%2Fplan.zwo" becomes "sub/plan.zwo" and just
    // "plan.zwo" is kept. An encoded separator therefore can't add a folder level.
    QTest::newRow("encoded separator keeps the last part")
        << "https://files.example/w/sub%2Fplan.zwo" << "/cache/Workouts" << "/cache/Workouts/plan.zwo";
    QTest::newRow("encoded backslash keeps the last part")
        << "https://files.example/w/sub%5Cplan.zwo" << "/cache/Workouts" << "/cache/Workouts/plan.zwo";
    QTest::newRow("decoded name") << "https://files.example/w/my%20plan.zwo?v=2" << "/cache/Workouts"
                                  << "/cache/Workouts/my plan.zwo";
    // An empty path stands for "no caching". It results both from a missing folder and from an
    // address that ends in a slash.
    QTest::newRow("no folder") << "https://files.example/w/plan.zwo" << "" << "";
    QTest::newRow("no name") << "https://files.example/w/" << "/cache/Workouts" << "";
}

void WorkoutApiTest::cachePathsStayInTheCacheFolder()
{
    QFETCH(QString, url);
    QFETCH(QString, folder);
    QFETCH(QString, path);
    const QUrl address(url, QUrl::TolerantMode);
    // The file's name carries a fingerprint of the whole address before its suffix.
    if (!path.isEmpty())
        path.insert(path.lastIndexOf(QLatin1Char('.')), QLatin1Char('-') + velorin::util::urlFingerprint(address));
    QCOMPARE(WorkoutApiImpl::cacheFilePath(address, folder), path);
}

void WorkoutApiTest::onlyHttpAddressesAreFetched_data()
{
    QTest::addColumn<QString>("scheme");
    QTest::newRow("file") << QStringLiteral("file");
    QTest::newRow("qrc") << QStringLiteral("qrc");
    QTest::newRow("ftp") << QStringLiteral("ftp");
}

void WorkoutApiTest::onlyHttpAddressesAreFetched()
{
    QFETCH(QString, scheme);
    // A real, readable workout file, so a client that followed the file address would succeed and
    // the checks below would notice.
    const QString local = m_service->environment.writeFile(QStringLiteral("secret/plan.zwo"), freshZwo);
    QUrl url = QUrl::fromLocalFile(local);
    url.setScheme(scheme);
    // A copy is also planted under the name the cache gives this address. A refused scheme must
    // not even show a cached workout, which is why preFilled has to be empty below.
    const QString cached =
        writeCachedCopy(cachedName(url), cachedZwo, QDateTime(QDate(2026, 3, 5), QTime(14, 7, 9), Qt::UTC));

    const ZwoOutcome outcome = fetchZwo(url);
    QVERIFY(outcome.finished);
    QVERIFY(outcome.preFilled.isEmpty());
    QVERIFY(outcome.intervals.isEmpty());
    QVERIFY(outcome.body.isEmpty());
    QCOMPARE(m_server->requestCount(), 0);
    QCOMPARE(fileContent(cached), cachedZwo);
}

void WorkoutApiTest::plainHttpGoesOnlyToTheServicesHost()
{
    m_server->route("GET", QStringLiteral("/files/plan.zwo"), HttpReply::text(freshZwo, "application/xml"));
    // The same server by another name, then by the service's own.
    QUrl elsewhere = m_server->url(QStringLiteral("/files/plan.zwo"));
    elsewhere.setHost(QStringLiteral("localhost"));
    const ZwoOutcome refused = fetchZwo(elsewhere);
    QVERIFY(refused.finished);
    QVERIFY(refused.body.isEmpty());
    // The refusal has to come before anything is sent. Since localhost leads to the same server, a
    // request that did go out would be counted here.
    QCOMPARE(m_server->requestCount(), 0);
    // The same path on the service's own host must work over plain HTTP, which shows that the
    // refusal above was due to the host and not to the scheme or the route.
    const ZwoOutcome fetched = fetchZwo(m_server->url(QStringLiteral("/files/plan.zwo")));
    QCOMPARE(fetched.body, freshZwo);
    QCOMPARE(m_server->requestCount(), 1);
}

// Runs with a QCoreApplication, which provides the event loop that the signals and waits need
// without requiring a display.
QTEST_GUILESS_MAIN(WorkoutApiTest)
#include "tst_workoutapi.moc"
