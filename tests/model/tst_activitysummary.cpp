/*
 * Checks how a stored ride summary computes its figures, converts its completion type to text,
 * decides whether it covers a course, compares with another summary and takes fresh figures from a
 * recorded activity. Most checks are table driven: a data function fills rows and the test of the
 * same name fetches one row per run. The equality, copy, debug text and activity file tests start
 * from one fully filled summary built anew on every call, so a change made in one place cannot
 * leak into another. Its literal values are therefore tied to the expected results further down.
 */
#include "model/activityfile.h"
#include "model/activitysummary.h"
#include "model/course.h"
#include "model/reallifevideo.h"
#include "tests/support/logcapture.h"

#include <QJsonObject>
#include <QTest>

#include <functional>

using velorin::model::ActivitySample;
using velorin::model::Course;
using velorin::test::LogCapture;

using SummaryChange = std::function<void(ActivitySummary&)>;
// QTest keeps table cells as metatypes, so a std::function can only be a column type, and be
// fetched again, once it is declared here. The declaration has to stand at global scope and ahead
// of the first addColumn that uses the type.
Q_DECLARE_METATYPE(SummaryChange)

namespace {

RealLifeVideo catalogueRoute(int id, const QString& name)
{
    RideInformation info(QStringLiteral("route.vlrt"), name, QString(), RideTypeWeb);
    // The id is not among the constructor arguments, so it is set on the ride information before
    // the route is built from it. The course rows compare this id with the one stored in the
    // summary.
    info.id = id;
    return RealLifeVideo(info, {}, {}, {}, Profile(), {}, {}, {});
}

// A summary with every member that takes part in equality set to something other than
// its default.
ActivitySummary storedSummary()
{
    // Other tests rely on these exact values. The equality rows change the id to 13 and the
    // duration to 901, which only proves something while 12 and 900 stand here. The activity file
    // test expects the 80 kg rider weight to survive and puts back 900 s and 5000 m before it
    // compares.
    ActivitySummary summary;
    summary.setId(12)
        .setVelorinoxActivityId(3456)
        .setRideKind(1)
        .setRiderAccountId(7)
        .setRiderName(QStringLiteral("Ann"))
        .setVelorinoxRideId(88)
        .setStartTime(QDateTime(QDate(2026, 5, 2), QTime(7, 30), Qt::UTC))
        .setRideName(QStringLiteral("Col du Test"))
        .setCourseName(QStringLiteral("Summit"))
        .setStartDistance(1200.0)
        .setDistanceRidden(5000.0)
        .setCompletionType(ActivitySummary::FULL_RIDE)
        .setRideDuration(900)
        .setActivityFilePath(QStringLiteral("/rides/a.tcx"))
        .setMetrics(ActivitySummaryMetrics(200, 80.0))
        .setWorkoutName(QStringLiteral("Sweet spot"));
    return summary;
}

} // namespace

// Qt Test runs the private slots in the order of their declaration. A slot whose name ends in
// _data is not run as a test but supplies the rows for the slot with the same name without that
// ending, so both names must be changed together.
class ActivitySummaryTest : public QObject {
    Q_OBJECT

private slots:
    void defaultSummaryStandsForNoActivity();
    void completionTypeTexts_data();
    void completionTypeTexts();
    void unknownCompletionTextReadsAsUnfinishedWithAWarning_data();
    void unknownCompletionTextReadsAsUnfinishedWithAWarning();
    void averageSpeed_data();
    void averageSpeed();
    void wattsPerKilogram_data();
    void wattsPerKilogram();
    void matchesCourseWithinFiveMetres_data();
    void matchesCourseWithinFiveMetres();
    void equalityIgnoresAccountFiguresAndStats_data();
    void equalityIgnoresAccountFiguresAndStats();
    void copiesWithOneMemberReplaced();
    void debugText();
    void figuresTakenFromTheActivityFile();
};

void ActivitySummaryTest::defaultSummaryStandsForNoActivity()
{
    ActivitySummary summary;
    // A duration of -1 marks one that was never set. It makes isDurationValid() false, and the
    // average speed is then 0 instead of a negative figure.
    QCOMPARE(summary.rideDuration(), qint64(-1));
    QVERIFY(!summary.isDurationValid());
    QCOMPARE(summary.averageSpeed(), 0.0);
    QCOMPARE(summary.completionType(), ActivitySummary::NOT_FINISHED);
    QVERIFY(!summary.startTime().isValid());
    QVERIFY(summary.riderName().isNull());
    QVERIFY(!summary.hasWorkout());
    QVERIFY(!summary.isUploaded());
    QVERIFY(summary.stats().isEmpty());
    QCOMPARE(summary.metrics().averageWattsPerKg(), 0.0);

    // Only the untouched default is invalid. A negative value passed to the setter is raised to 0,
    // and 0 counts as a valid duration, so -1 cannot be restored through this setter.
    summary.setRideDuration(-5);
    QCOMPARE(summary.rideDuration(), qint64(0));
    QVERIFY(summary.isDurationValid());

    summary.setWorkoutName(QLatin1String(""));
    QVERIFY(summary.hasWorkout());
    summary.setVelorinoxActivityId(1);
    QVERIFY(summary.isUploaded());
    // The end is derived from the two stored distances: 1200 m + 5000 m = 6200 m. The setters
    // return the summary itself, which is what lets the calls be chained.
    QCOMPARE(summary.setStartDistance(1200).setDistanceRidden(5000).endDistance(), 6200.0);
}

void ActivitySummaryTest::completionTypeTexts_data()
{
    // The column holds a plain int, which QTest can store without the enum being declared as a
    // metatype. The test casts it back.
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("text");
    QTest::newRow("not finished") << int(ActivitySummary::NOT_FINISHED) << "NOT_FINISHED";
    QTest::newRow("full ride") << int(ActivitySummary::FULL_RIDE) << "FULL_RIDE";
    QTest::newRow("laps") << int(ActivitySummary::MULTIPLE_TRACK_LAPS) << "MULTIPLE_TRACK_LAPS";
}

void ActivitySummaryTest::completionTypeTexts()
{
    QFETCH(int, type);
    QFETCH(QString, text);
    // The capture has to exist before the conversions run, since the last check is that neither
    // direction logged anything for a known type.
    LogCapture log;
    const auto completion = ActivitySummary::CompletionType(type);
    QCOMPARE(ActivitySummary::completionTypeToString(completion), text);
    QCOMPARE(ActivitySummary::completionTypeFromString(text), completion);
    QVERIFY(log.entries().isEmpty());
}

void ActivitySummaryTest::unknownCompletionTextReadsAsUnfinishedWithAWarning_data()
{
    QTest::addColumn<QString>("text");
    // Older releases stored this one; it is written, but never read back as itself.
    QTest::newRow("UNKNOWN") << "UNKNOWN";
    // The lookup is case sensitive: "full_ride" differs from the stored "FULL_RIDE" only in case
    // and still reads as NOT_FINISHED.
    QTest::newRow("lower case") << "full_ride";
    QTest::newRow("empty") << "";
}

void ActivitySummaryTest::unknownCompletionTextReadsAsUnfinishedWithAWarning()
{
    QFETCH(QString, text);
    LogCapture log;
    QCOMPARE(ActivitySummary::completionTypeFromString(text), ActivitySummary::NOT_FINISHED);
    // The warning carries the rejected text at its end, so a bad stored value can be found from
    // the log. The expected message is built from the row for that reason.
    QVERIFY(log.contains(QtWarningMsg, "velorinox.util", "Unknown ActivitySummary::CompletionType " + text));

    // The two directions are not symmetrical here. UNKNOWN is written as "UNKNOWN", which reads
    // back as NOT_FINISHED, and a number without a name of its own, such as 9, is written as
    // "UNKNOWN" too.
    QCOMPARE(ActivitySummary::completionTypeToString(ActivitySummary::UNKNOWN), QStringLiteral("UNKNOWN"));
    QCOMPARE(ActivitySummary::completionTypeToString(ActivitySummary::CompletionType(9)), QStringLiteral("UNKNOWN"));
}

void ActivitySummaryTest::averageSpeed_data()
{
    QTest::addColumn<double>("distance");
    QTest::addColumn<qint64>("seconds");
    QTest::addColumn<double>("speed");
    // Metres over seconds: 12000 / 1800 is about 6.67 m/s, with no conversion to km/h.
    QTest::newRow("12 km in 30 min") << 12000.0 << qint64(1800) << 12000.0 / 1800.0;
    QTest::newRow("no time") << 12000.0 << qint64(0) << 0.0;
    // The setter turns -10 into 0, so this row ends in the same zero-time case as the one above
    // and expects 0, not the -50 m/s a plain division would give.
    QTest::newRow("negative duration stored as 0") << 500.0 << qint64(-10) << 0.0;
}

void ActivitySummaryTest::averageSpeed()
{
    QFETCH(double, distance);
    QFETCH(qint64, seconds);
    QFETCH(double, speed);
    ActivitySummary summary;
    summary.setDistanceRidden(distance).setRideDuration(seconds);
    QCOMPARE(summary.averageSpeed(), speed);
}

void ActivitySummaryTest::wattsPerKilogram_data()
{
    QTest::addColumn<int>("power");
    QTest::addColumn<double>("weight");
    QTest::addColumn<double>("wattsPerKg");
    QTest::newRow("250 W at 80 kg") << 250 << 80.0 << 3.125;
    // Without a usable weight the ratio is 0. Dividing would give infinity here, and about -3.57
    // W/kg for the -70 kg row below.
    QTest::newRow("no weight") << 250 << 0.0 << 0.0;
    QTest::newRow("negative weight") << 250 << -70.0 << 0.0;
}

void ActivitySummaryTest::wattsPerKilogram()
{
    QFETCH(int, power);
    QFETCH(double, weight);
    QFETCH(double, wattsPerKg);
    QCOMPARE(ActivitySummaryMetrics(power, weight).averageWattsPerKg(), wattsPerKg);

    // The arguments are average power, cadence and heart rate, then the three maxima in the same
    // order, then elevation gain, elevation loss and weight. The fixed figures all differ, so two
    // swapped arguments would show up in the getters.
    const ActivitySummaryMetrics full(power, 90, 140, 600, 110, 175, 320.5, 310.25, weight);
    QCOMPARE(full.averageWattsPerKg(), wattsPerKg);
    QCOMPARE(full.averageCadence(), 90);
    QCOMPARE(full.averageHeartRate(), 140);
    QCOMPARE(full.maximumPower(), 600);
    QCOMPARE(full.maximumCadence(), 110);
    QCOMPARE(full.maximumHeartRate(), 175);
    QCOMPARE(full.elevationGain(), 320.5);
    QCOMPARE(full.elevationLoss(), 310.25);
    // The weight is kept as given, even at 0 or -70. Only the ratio treats such a weight as
    // missing.
    QCOMPARE(full.riderWeight(), weight);
}

void ActivitySummaryTest::matchesCourseWithinFiveMetres_data()
{
    QTest::addColumn<bool>("catalogue");
    QTest::addColumn<QString>("rideName");
    QTest::addColumn<int>("rideId");
    QTest::addColumn<double>("start");
    QTest::addColumn<double>("ridden");
    QTest::addColumn<bool>("matches");
    // The course runs from 1000 m to 6000 m of "Col du Test", route 88 of the catalogue or a
    // local route.
    QTest::newRow("exact") << true << "Col du Test" << 88 << 1000.0 << 5000.0 << true;
    // Both deviations stay under 5 m. The ride ends at 1003 + 4996 = 5999 m, 1 m before the end of
    // the course.
    QTest::newRow("3 m late, 4 m short") << true << "Col du Test" << 88 << 1003.0 << 4996.0 << true;
    QTest::newRow("4.9 m early") << true << "Col du Test" << 88 << 995.1 << 5000.0 << true;
    // The tolerance is exclusive: 4.9 m off still matches, exactly 5 m off does not.
    QTest::newRow("5 m late") << true << "Col du Test" << 88 << 1005.0 << 5000.0 << false;
    QTest::newRow("5 m early") << true << "Col du Test" << 88 << 995.0 << 5000.0 << false;
    QTest::newRow("5 m short") << true << "Col du Test" << 88 << 1000.0 << 4995.0 << false;
    // Only falling short counts against a ride. This one runs on to 1000 + 9000 = 10000 m, far
    // past the course end at 6000 m, and still covers it.
    QTest::newRow("longer") << true << "Col du Test" << 88 << 1000.0 << 9000.0 << true;
    QTest::newRow("other route id") << true << "Col du Test" << 89 << 1000.0 << 5000.0 << false;
    // For a catalogue route the id decides and the name is not compared, so a renamed route keeps
    // its earlier rides.
    QTest::newRow("ridden before the service renamed it") << true << "Col du Rest" << 88 << 1000.0 << 5000.0 << true;
    QTest::newRow("local, exact") << false << "Col du Test" << 0 << 1000.0 << 5000.0 << true;
    QTest::newRow("local, other name") << false << "Col du Rest" << 0 << 1000.0 << 5000.0 << false;
    // A local route is matched by name, but only with a summary whose ride id is 0. Id 88 ties
    // this ride to the catalogue, so the equal name is not enough.
    QTest::newRow("local, a catalogue ride's") << false << "Col du Test" << 88 << 1000.0 << 5000.0 << false;
}

void ActivitySummaryTest::matchesCourseWithinFiveMetres()
{
    QFETCH(bool, catalogue);
    QFETCH(QString, rideName);
    QFETCH(int, rideId);
    QFETCH(double, start);
    QFETCH(double, ridden);
    QFETCH(bool, matches);
    ActivitySummary summary;
    // No course name is set, although the course below is called "Summit". The rows that match
    // show that a course is recognised by its distances and not by its name.
    summary.setRideName(rideName).setVelorinoxRideId(rideId).setStartDistance(start).setDistanceRidden(ridden);
    const Course course = Course::part(QStringLiteral("Summit"), 1000.0, 6000.0);
    const RealLifeVideo route = catalogue
        ? catalogueRoute(88, QStringLiteral("Col du Test"))
        : RealLifeVideo(RideInformation(QStringLiteral("route.gpx"), QStringLiteral("Col du Test"), QString(), RideTypeGpx),
                        {}, {}, {}, Profile(), {}, {}, {});
    QCOMPARE(summary.matchesCourse(route, course), matches);
}

void ActivitySummaryTest::equalityIgnoresAccountFiguresAndStats_data()
{
    QTest::addColumn<SummaryChange>("change");
    QTest::addColumn<bool>("equal");
    QTest::newRow("account") << SummaryChange([](ActivitySummary& s) { s.setRiderAccountId(99); }) << true;
    QTest::newRow("metrics") << SummaryChange([](ActivitySummary& s) { s.setMetrics(ActivitySummaryMetrics(1, 2)); })
                             << true;
    // withStats() returns a changed copy and leaves its object alone, so the result has to be
    // assigned back for the change to take effect.
    QTest::newRow("stats") << SummaryChange([](ActivitySummary& s) { s = s.withStats({{"kudos", 4}}); }) << true;
    // Distances are compared with a relative tolerance. 1e-10 on 5000 is a ratio of 2e-14 and
    // passes as equal, while the 0.01 m of the next row is 2e-6 and does not.
    QTest::newRow("distance below twelve digits")
        << SummaryChange([](ActivitySummary& s) { s.setDistanceRidden(5000.0 + 1e-10); }) << true;
    QTest::newRow("distance") << SummaryChange([](ActivitySummary& s) { s.setDistanceRidden(5000.01); }) << false;
    QTest::newRow("start") << SummaryChange([](ActivitySummary& s) { s.setStartDistance(0.0); }) << false;
    QTest::newRow("id") << SummaryChange([](ActivitySummary& s) { s.setId(13); }) << false;
    QTest::newRow("service id") << SummaryChange([](ActivitySummary& s) { s.setVelorinoxActivityId(0); }) << false;
    QTest::newRow("kind") << SummaryChange([](ActivitySummary& s) { s.setRideKind(0); }) << false;
    QTest::newRow("rider") << SummaryChange([](ActivitySummary& s) { s.setRiderName("Bob"); }) << false;
    QTest::newRow("time") << SummaryChange([](ActivitySummary& s) { s.setStartTime(s.startTime().addSecs(1)); })
                          << false;
    QTest::newRow("route id") << SummaryChange([](ActivitySummary& s) { s.setVelorinoxRideId(0); }) << false;
    QTest::newRow("route") << SummaryChange([](ActivitySummary& s) { s.setRideName("Other"); }) << false;
    QTest::newRow("course") << SummaryChange([](ActivitySummary& s) { s.setCourseName("Other"); }) << false;
    QTest::newRow("workout") << SummaryChange([](ActivitySummary& s) { s.setWorkoutName(QString()); }) << false;
    QTest::newRow("completion")
        << SummaryChange([](ActivitySummary& s) { s.setCompletionType(ActivitySummary::UNKNOWN); }) << false;
    QTest::newRow("duration") << SummaryChange([](ActivitySummary& s) { s.setRideDuration(901); }) << false;
    QTest::newRow("path") << SummaryChange([](ActivitySummary& s) { s.setActivityFilePath("/b.tcx"); }) << false;
}

void ActivitySummaryTest::equalityIgnoresAccountFiguresAndStats()
{
    QFETCH(SummaryChange, change);
    QFETCH(bool, equal);
    ActivitySummary changed = storedSummary();
    change(changed);
    // The comparison is made with the operands both ways round and once through !=, so the two
    // operators cannot drift apart and neither side is favoured.
    QCOMPARE(changed == storedSummary(), equal);
    QCOMPARE(storedSummary() == changed, equal);
    QCOMPARE(changed != storedSummary(), !equal);
}

void ActivitySummaryTest::copiesWithOneMemberReplaced()
{
    const ActivitySummary original = storedSummary();
    const QJsonObject stats{{"distance", 5000}};
    QCOMPARE(original.withId(40).id(), 40);
    QCOMPARE(original.withVelorinoxActivityId(-1).velorinoxActivityId(), -1);
    QCOMPARE(original.withStats(stats).stats(), stats);
    // Id 12 is the one the original already has, so the copy differs from it in its stats alone,
    // and stats take no part in equality.
    QCOMPARE(original.withStats(stats).withId(12), original);
    // The with functions must work on a copy. These two lines would fail if one of them had
    // written to the summary it was called on.
    QCOMPARE(original.id(), 12);
    QVERIFY(original.stats().isEmpty());
}

void ActivitySummaryTest::debugText()
{
    // The start is moved to 1200.5 to show that a fraction is printed, while the whole distance
    // 5000.0 appears without decimals. The UTC start time ends in Z.
    QCOMPARE(storedSummary().setStartDistance(1200.5).toString(),
             QStringLiteral("Ride:{ rider: Annid: 12,vlnxId: 3456,datetime: 2026-05-02T07:30:00Z,rideId: 88"
                            "name: Col du Test,course: Summit,start: 1200.5,distanceRidden: 5000,"
                            "path: /rides/a.tcx}"));
}

void ActivitySummaryTest::figuresTakenFromTheActivityFile()
{
    ActivityFile file(QStringLiteral("Col du Test"), QStringLiteral("Summit"),
                      QDateTime(QDate(2026, 5, 2), QTime(7, 30), Qt::UTC), true);
    // The samples are chosen for easy totals. Altitude goes 100, 110, 104 m, which gives 10 m of
    // gain and 6 m of loss, and the distance counter ends at 20 m. The last sample, at 2999 ms,
    // would give 3 s if the duration were rounded.
    file.addSample(ActivitySample::atTime(0).setType(ActivitySample::RIDING).setPower(100).setCadence(80)
                       .setHeartRate(120).setAltitude(100.0).setDistanceTravelled(0.0));
    file.addSample(ActivitySample::atTime(1000).setType(ActivitySample::RIDING).setPower(300).setCadence(90)
                       .setHeartRate(140).setAltitude(110.0).setDistanceTravelled(8.0));
    file.addSample(ActivitySample::atTime(2999).setType(ActivitySample::RIDING).setPower(200).setCadence(100)
                       .setHeartRate(160).setAltitude(104.0).setDistanceTravelled(20.0));

    const ActivitySummary refreshed = summaryWithActivityFigures(storedSummary(), file);
    QCOMPARE(refreshed.rideDuration(), qint64(2));  // whole seconds, cut
    QCOMPARE(refreshed.distanceRidden(), 20.0);
    // The averages are compared with what the file itself reports, so this test fixes where they
    // come from and not how the samples are weighted.
    QCOMPARE(refreshed.metrics().averagePower(), file.averagePower());
    QCOMPARE(refreshed.metrics().averageCadence(), file.averageCadence());
    QCOMPARE(refreshed.metrics().averageHeartRate(), file.averageHeartRate());
    QCOMPARE(refreshed.metrics().maximumPower(), 300);
    QCOMPARE(refreshed.metrics().maximumCadence(), 100);
    QCOMPARE(refreshed.metrics().maximumHeartRate(), 160);
    QCOMPARE(refreshed.metrics().elevationGain(), 10.0);
    QCOMPARE(refreshed.metrics().elevationLoss(), 6.0);
    // The samples are given no weight, so the 80 kg has to be carried over from the stored summary
    // when the metrics are replaced. The watts per kilogram below depend on it.
    QCOMPARE(refreshed.metrics().riderWeight(), 80.0);
    QCOMPARE(refreshed.metrics().averageWattsPerKg(), file.averagePower() / 80.0);
    // Everything else stays as it was.
    ActivitySummary rest = refreshed;
    // With the two refreshed members put back, the summary must equal the stored one. The new
    // metrics need no such step because equality does not look at them.
    QCOMPARE(rest.setRideDuration(900).setDistanceRidden(5000.0), storedSummary());
}

// The generated main creates a QCoreApplication, so the test runs without a display. The moc file
// has to be included below because the Q_OBJECT class is defined in this source file and not in a
// header.
QTEST_GUILESS_MAIN(ActivitySummaryTest)
#include "tst_activitysummary.moc"
