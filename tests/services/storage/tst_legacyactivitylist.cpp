/*
 * Checks how the old JSON list of rides is turned into ActivitySummary objects, and that damaged,
 * missing or oversized lists yield no rides and a log message instead of a failure. Most tests
 * write Velo-Rin/activitydb.json into a temporary environment of their own and pass the folder,
 * not the file, to readLegacyActivityList(). One test calls legacyActivityFromJson() directly to
 * see what absent keys turn into. The tests share nothing but the constant sample list, so their
 * order doesn't matter.
 */
#include "services/storage/legacyactivitylist.h"
#include "tests/support/logcapture.h"
#include "tests/support/tempenvironment.h"

#include <QFile>
#include <QTest>

using namespace velorin::ride;
using velorin::test::LogCapture;
using velorin::test::TempEnvironment;

namespace {

// The first ride has all the keys that the tests read back. The second lacks most of them and
// gives its time without hours, so one list covers both the full and the sparse case.
const QByteArray twoRides = R"({"rides": [
  {"rideId": 88, "riderId": 7, "riderName": "Ann", "startTime": "2019-06-01T07:30:00Z", "rideTime": "01:02:03",
   "rlvName": "Col du Test", "courseName": "Summit", "startDistance": 1200.5, "endDistance": 6200.5,
   "rideFilePath": "/rides/a.tcx",
   "metrics": {"averagePower": 210, "averageCadence": 88, "averageHeartRate": 141, "maxPower": 620,
               "maxCadence": 112, "maxHeartRate": 178, "elevationGain": 512.5, "elevationLoss": 20.25,
               "riderWeight": 70}},
  {"rideId": 0, "riderName": "Bob", "rideTime": "12:34", "rlvName": "Harbour loop"}
]})";

} // namespace

class LegacyActivityListTest : public QObject {
    Q_OBJECT

private slots:
    void readsEveryRideInOrder();
    void missingKeysReadAsZeroOrEmpty();
    void unreadableListsGiveNothing_data();
    void unreadableListsGiveNothing();
    void missingFileGivesNothing();
    void oversizedFileIsNotRead();
};

void LegacyActivityListTest::readsEveryRideInOrder()
{
    TempEnvironment env;
    env.writeFile("Velo-Rin/activitydb.json", twoRides);
    const std::vector<ActivitySummary> rides = readLegacyActivityList(env.filePath("Velo-Rin"));
    // Has to stand before the indexing below: on a mismatch QCOMPARE leaves the test, so rides[1]
    // is never read from a shorter list.
    QCOMPARE(rides.size(), std::size_t(2));

    const ActivitySummary& first = rides[0];
    QCOMPARE(first.velorinoxRideId(), 88);
    QCOMPARE(first.riderAccountId(), 7);
    QCOMPARE(first.riderName(), QStringLiteral("Ann"));
    QCOMPARE(first.startTime(), QDateTime(QDate(2019, 6, 1), QTime(7, 30), Qt::UTC));
    // 01:02:03 is 1 * 3600 + 2 * 60 + 3 = 3723 seconds.
    QCOMPARE(first.rideDuration(), qint64(3723));
    QCOMPARE(first.rideName(), QStringLiteral("Col du Test"));
    QCOMPARE(first.courseName(), QStringLiteral("Summit"));
    QCOMPARE(first.startDistance(), 1200.5);
    // The list stores no distance ridden. It follows from the end minus the start, 6200.5 - 1200.5
    // = 5000.
    QCOMPARE(first.distanceRidden(), 5000.0);
    QCOMPARE(first.activityFilePath(), QStringLiteral("/rides/a.tcx"));
    // The JSON says nothing about completion, ride kind or workout, so these three show the
    // defaults of an imported ride.
    QCOMPARE(first.completionType(), ActivitySummary::UNKNOWN);
    QCOMPARE(first.rideKind(), 0);
    QVERIFY(!first.hasWorkout());
    QCOMPARE(first.metrics().averagePower(), 210);
    QCOMPARE(first.metrics().averageCadence(), 88);
    QCOMPARE(first.metrics().averageHeartRate(), 141);
    QCOMPARE(first.metrics().maximumPower(), 620);
    QCOMPARE(first.metrics().maximumCadence(), 112);
    QCOMPARE(first.metrics().maximumHeartRate(), 178);
    QCOMPARE(first.metrics().elevationGain(), 512.5);
    QCOMPARE(first.metrics().elevationLoss(), 20.25);
    // Derived from two stored values: 210 W over 70 kg gives 3.0.
    QCOMPARE(first.metrics().averageWattsPerKg(), 3.0);

    QCOMPARE(rides[1].riderName(), QStringLiteral("Bob"));
    // A time of two parts is read as minutes and seconds: 12 * 60 + 34 = 754.
    QCOMPARE(rides[1].rideDuration(), qint64(754));
}

void LegacyActivityListTest::missingKeysReadAsZeroOrEmpty()
{
    // The only key present holds an unreadable time. It must count as a duration of zero that is
    // still valid, just like the other missing numbers.
    const ActivitySummary ride = legacyActivityFromJson(QJsonObject{{"rideTime", "not a time"}});
    QCOMPARE(ride.velorinoxRideId(), 0);
    QCOMPARE(ride.riderAccountId(), 0);
    QCOMPARE(ride.rideDuration(), qint64(0));
    QVERIFY(ride.isDurationValid());
    // Texts are empty, not null: the database takes no NULL for them.
    QVERIFY(!ride.riderName().isNull() && ride.riderName().isEmpty());
    QVERIFY(!ride.rideName().isNull() && ride.rideName().isEmpty());
    QVERIFY(!ride.courseName().isNull() && ride.courseName().isEmpty());
    // Unlike the texts and numbers, a missing start time gets no substitute and stays invalid.
    QVERIFY(!ride.startTime().isValid());
    QCOMPARE(ride.distanceRidden(), 0.0);
    QCOMPARE(ride.metrics().riderWeight(), 0.0);
    QCOMPARE(ride.completionType(), ActivitySummary::UNKNOWN);
}

void LegacyActivityListTest::unreadableListsGiveNothing_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("logged");
    // The number of rides expected, since one row below still yields a ride.
    QTest::addColumn<int>("rides");
    QTest::newRow("empty file") << QByteArray() << "Unable to read legacy activity list" << 0;
    // The first 200 bytes end within the first ride. A list that doesn't parse as a whole gives no
    // rides at all, not the part before the cut.
    QTest::newRow("cut off") << twoRides.left(200) << "Unable to read legacy activity list" << 0;
    QTest::newRow("not JSON") << QByteArray("\x89PNG\r\n\x1a\n") << "Unable to read legacy activity list" << 0;
    // This row and the next are valid JSON, so they get past the parser and fail on the missing
    // array under "rides", with a message of their own.
    QTest::newRow("an array") << QByteArray("[1, 2]") << "Legacy activity list holds no rides" << 0;
    QTest::newRow("rides not an array") << QByteArray(R"({"rides": {"rideId": 1}})")
                                        << "Legacy activity list holds no rides" << 0;
    // Three of the four entries are skipped and the object with rideId 4 is kept, so a bad entry
    // doesn't cost its neighbours.
    QTest::newRow("rides that are no objects") << QByteArray(R"({"rides": [1, "two", null, {"rideId": 4}]})")
                                               << "Skipping a legacy activity that is no JSON object" << 1;
}

void LegacyActivityListTest::unreadableListsGiveNothing()
{
    QFETCH(QByteArray, content);
    QFETCH(QString, logged);
    QFETCH(int, rides);
    TempEnvironment env;
    env.writeFile("Velo-Rin/activitydb.json", content);
    LogCapture log;
    QCOMPARE(int(readLegacyActivityList(env.filePath("Velo-Rin")).size()), rides);
    // The rows name the text but not its level, so either warning or info is accepted.
    QVERIFY(log.contains(QtWarningMsg, "velorinox.ride", logged) || log.contains(QtInfoMsg, "velorinox.ride", logged));
}

void LegacyActivityListTest::missingFileGivesNothing()
{
    TempEnvironment env;
    LogCapture log;
    QVERIFY(readLegacyActivityList(env.filePath("Velo-Rin")).empty());
    // Logged at debug level only, as having no old list is an ordinary case.
    QVERIFY(log.contains(QtDebugMsg, "velorinox.ride", "No legacy activity list to import"));
}

void LegacyActivityListTest::oversizedFileIsNotRead()
{
    TempEnvironment env;
    const QString path = env.writeFile("Velo-Rin/activitydb.json", twoRides);
    QFile file(path);
    // One byte over the limit is the smallest size that must be refused.
    QVERIFY(file.resize(maximumLegacyListSize + 1));  // sparse: no real disk use
    LogCapture log;
    QVERIFY(readLegacyActivityList(env.filePath("Velo-Rin")).empty());
    // The message matters here: the added zero bytes could also make the parser give up, and an
    // empty result alone would not show that the size was the reason.
    QVERIFY(log.contains(QtWarningMsg, "velorinox.ride", "Legacy activity list is too large to import"));
}

QTEST_GUILESS_MAIN(LegacyActivityListTest)
#include "tst_legacyactivitylist.moc"
