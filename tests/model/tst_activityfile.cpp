/*
 * Checks the activity model: how samples enter segments, how averages, maxima, climbing and
 * distances are computed from them, how the riding part is cut out, and when a ride counts as
 * full. The helpers build a file from a few samples with a fixed UTC start, and the tests compare
 * its figures with values worked out by hand. Each test makes its own files, so the tests share no
 * state and do not depend on their order.
 */
#include "model/activityfile.h"

#include <QTest>

using velorin::model::ActivitySample;
using velorin::model::Course;

namespace {

// Riding is the default type; a test that needs warm-up or cool-down samples has to name it.
ActivitySample sampleAt(std::int64_t ms, int type = ActivitySample::RIDING)
{
    return ActivitySample::atTime(ms).setType(type);
}

// Samples go in through addSample, so the model's rule about repeated moments applies here too.
// The final true makes the file a real one.
ActivityFile fileWith(const std::vector<ActivitySample>& samples)
{
    ActivityFile file("Route", "Course", QDateTime(QDate(2026, 3, 1), QTime(10, 0), Qt::UTC), true);
    for (const auto& sample : samples)
        file.addSample(sample);
    return file;
}

// Two samples are enough for the full-ride check: the first gives the start on the track, the
// second the end and the laps done.
ActivityFile rideOnTrack(double first, double last, int lapsDone = 0)
{
    return fileWith({sampleAt(0).setDistanceOnTrack(first), sampleAt(1000).setDistanceOnTrack(last).setLapsDone(lapsDone)});
}

} // namespace

// Qt Test runs each private slot as a test, except that a slot ending in _data supplies the rows
// for the slot of the same name, which then runs once a row.
class ActivityFileTest : public QObject {
    Q_OBJECT

private slots:
    void newFileIsEmpty();
    void repeatedMomentIsDroppedInTheLastSegmentOnly();
    void emptyLastSegmentIsReused();
    void rrIntervalsFitSixteenBits_data();
    void rrIntervalsFitSixteenBits();
    void averagesSkipMissingValues_data();
    void averagesSkipMissingValues();
    void maximaAndClimbing();
    void figuresSpanEveryLap();
    void segmentQueries();
    void ridingPartIsRebased();
    void ridingPartOfAFileWithoutRiding();
    void fullRide_data();
    void fullRide();
    void fullRideLogLine();
};

void ActivityFileTest::newFileIsEmpty()
{
    const ActivityFile file("Route", "Course", false);
    // A new file already holds one segment, so lastSegment() has something to return before the
    // first sample. isEmpty() goes by samples, not by segments.
    QCOMPARE(file.segmentCount(), 1);
    QCOMPARE(file.lastSegment().trigger, int(ActivitySegment::LOCATION));
    QVERIFY(file.isEmpty());
    QVERIFY(file.rrIntervals().empty());
    QVERIFY(!file.lastSample().has_value());
    QCOMPARE(file.duration(), qint64(0));
    QCOMPARE(file.totalDistance(), 0.0);
    // With no samples at all the averages are 0; samples whose readings are all missing give -1
    // instead, as the "never a value" row shows.
    QCOMPARE(file.averagePower(), 0);
    QCOMPARE(file.averageHeartRate(), 0);
    QCOMPARE(file.maximumCadence(), 0);
    QCOMPARE(file.startTime().timeSpec(), Qt::UTC);
    QVERIFY(!file.real());
    QVERIFY(ActivityFile().real());
}

void ActivityFileTest::repeatedMomentIsDroppedInTheLastSegmentOnly()
{
    // The second sample repeats the moment 1000 ms and is dropped, so the first reading, 100,
    // stays and 999 is lost.
    ActivityFile file = fileWith({sampleAt(1000).setPower(100), sampleAt(1000).setPower(999)});
    QCOMPARE(file.allSamples().size(), std::size_t(1));
    QCOMPARE(file.allSamples().front().power(), 100);

    // The new segment is still empty, so the same moment is accepted there and the file holds it
    // twice.
    file.startNewSegment(ActivitySegment::MANUAL);
    file.addSample(sampleAt(1000));
    QCOMPARE(file.segmentCount(), 2);
    QCOMPARE(file.allSamples().size(), std::size_t(2));
    // Equality does not look at the power: one sample carries 7 and the other was given none.
    QVERIFY(sampleAt(5) == ActivitySample::atTime(5).setPower(7));
}

void ActivityFileTest::emptyLastSegmentIsReused()
{
    ActivityFile file = fileWith({});
    // The one segment is empty, so it takes over the new trigger and no second segment is added.
    file.startNewSegment(ActivitySegment::MANUAL);
    QCOMPARE(file.segmentCount(), 1);
    QCOMPARE(file.lastSegment().trigger, int(ActivitySegment::MANUAL));
    file.addSample(sampleAt(0));
    // The first call opens segment two, since segment one now has a sample; the second call finds
    // segment two empty and just changes its trigger.
    file.startNewSegment(ActivitySegment::LOCATION);
    file.startNewSegment(ActivitySegment::MANUAL);
    QCOMPARE(file.segmentCount(), 2);
    QCOMPARE(file.lastSegment().trigger, int(ActivitySegment::MANUAL));
}

void ActivityFileTest::rrIntervalsFitSixteenBits_data()
{
    QTest::addColumn<int>("value");
    QTest::addColumn<bool>("kept");
    // The kept range is 1 to 65534, with both of its ends and the values just outside tested. Cut
    // to sixteen bits, -800 would turn into 64736 and look valid, so the range has to be checked
    // on the int before it is narrowed.
    QTest::newRow("0") << 0 << false;
    QTest::newRow("negative") << -800 << false;
    QTest::newRow("65535") << 65535 << false;
    QTest::newRow("1") << 1 << true;
    QTest::newRow("65534") << 65534 << true;
    QTest::newRow("800") << 800 << true;
}

void ActivityFileTest::rrIntervalsFitSixteenBits()
{
    QFETCH(int, value);
    QFETCH(bool, kept);
    ActivityFile file;
    file.addRrInterval(value);
    QCOMPARE(file.rrIntervals().size(), std::size_t(kept ? 1 : 0));
    if (kept)
        QCOMPARE(int(file.rrIntervals().front()), value);
}

void ActivityFileTest::averagesSkipMissingValues_data()
{
    QTest::addColumn<QList<int>>("values");
    QTest::addColumn<int>("average");
    QTest::addColumn<int>("maximum");
    // (3 + 4 + 4) / 3 is 3.67, cut to 3 and not rounded to 4.
    QTest::newRow("truncated") << QList<int>{3, 4, 4} << 3 << 4;
    // A strap that drops out every other second must not halve the rider's average.
    QTest::newRow("dropouts do not count") << QList<int>{140, -1, 150, -1} << 145 << 150;
    // -1 means no reading and leaves both the sum and the count: 2 / 1 = 2. With no reading left
    // the result is -1, while a 0 does count, so 0 and 90 average 45.
    QTest::newRow("missing and a value") << QList<int>{-1, 2} << 2 << 2;
    QTest::newRow("never a value") << QList<int>{-1, -1} << -1 << -1;
    QTest::newRow("zero is a value") << QList<int>{0, 90} << 45 << 90;
}

void ActivityFileTest::averagesSkipMissingValues()
{
    QFETCH(QList<int>, values);
    QFETCH(int, average);
    QFETCH(int, maximum);
    std::vector<ActivitySample> samples;
    // The same values go into heart rate, cadence and power, so one table covers all three. Each
    // sample needs its own moment, or addSample would drop it as a repeat.
    for (int i = 0; i < values.size(); ++i)
        samples.push_back(sampleAt(i * 1000).setHeartRate(values[i]).setCadence(values[i]).setPower(values[i]));
    const ActivityFile file = fileWith(samples);
    QCOMPARE(file.averageHeartRate(), average);
    QCOMPARE(file.averageCadence(), average);
    QCOMPARE(file.averagePower(), average);
    QCOMPARE(file.maximumHeartRate(), maximum);
    QCOMPARE(file.maximumCadence(), maximum);
    QCOMPARE(file.maximumPower(), maximum);
}

// Laps, empty ones among them, are read as one run of samples: a lap change neither drops
// a sample nor restarts a figure.
void ActivityFileTest::figuresSpanEveryLap()
{
    // Segments 0 and 2 stay empty. The heart rates present are 120 and 141, whose mean 130.5 is
    // cut to 130; the powers 200 and 300 give 250. The altitudes 50, 48, 53.5 and 53 fall by 2,
    // rise by 5.5 and fall by 0.5, all but the first step across a segment border.
    std::vector<ActivitySegment> segments(5);
    segments[1].samples = {sampleAt(0).setHeartRate(-1).setPower(-1).setAltitude(50.0),
                           sampleAt(1000).setHeartRate(120).setPower(200).setAltitude(48.0)};
    segments[3].samples = {sampleAt(2000).setHeartRate(-1).setPower(300).setAltitude(53.5)};
    segments[4].samples = {sampleAt(3000).setHeartRate(141).setPower(-1).setAltitude(53.0)};
    ActivityFile file = fileWith({});
    // Setting the segments directly is what makes empty ones in the middle possible;
    // startNewSegment would reuse an empty last segment.
    file.setSegments(segments);
    QCOMPARE(file.averageHeartRate(), 130);
    QCOMPARE(file.averagePower(), 250);
    QCOMPARE(file.averageCadence(), 0); // no cadence set: 0, a value like any other
    QCOMPARE(file.maximumHeartRate(), 141);
    QCOMPARE(file.maximumPower(), 300);
    QCOMPARE(file.totalAscent(), 5.5);
    QCOMPARE(file.totalDescent(), 2.5);

    // Here the first two segments are empty and the third has no heart rate, so the result is
    // "missing", -1, and not the 0 of a file without samples.
    std::vector<ActivitySegment> missing(3);
    missing[2].samples = {sampleAt(0).setHeartRate(-1), sampleAt(1000).setHeartRate(-1)};
    file.setSegments(missing);
    QCOMPARE(file.averageHeartRate(), -1);
    QCOMPARE(file.maximumHeartRate(), -1);
    QCOMPARE(file.totalAscent(), 0.0);
}

void ActivityFileTest::maximaAndClimbing()
{
    // The altitudes 100, 105, 103 and 110 rise by 5, fall by 2 and rise by 7: 12 m up and 2 m
    // down.
    ActivityFile file = fileWith({sampleAt(0).setAltitude(100.0), sampleAt(1000).setAltitude(105.0)});
    file.startNewSegment(ActivitySegment::MANUAL);
    // The step across the segment border counts like any other.
    file.addSample(sampleAt(2000).setAltitude(103.0));
    // Distance and laps are set on this last sample alone, and the file's totals show them.
    file.addSample(sampleAt(3000).setAltitude(110.0).setDistanceTravelled(42.0).setLapsDone(2));
    QCOMPARE(file.totalAscent(), 12.0);
    QCOMPARE(file.totalDescent(), 2.0);
    QCOMPARE(file.totalDistance(), 42.0);
    QCOMPARE(file.duration(), qint64(3000));
    QCOMPARE(file.lapsDone(), 2);
    QCOMPARE(file.lastSample()->timeMs(), qint64(3000));

    // An empty last segment does not hide the last sample.
    file.startNewSegment(ActivitySegment::LOCATION);
    QCOMPARE(file.lastSample()->timeMs(), qint64(3000));
    QCOMPARE(file.lastSegment().samples.size(), std::size_t(0));
}

void ActivityFileTest::segmentQueries()
{
    ActivityFile file = fileWith({sampleAt(0).setDistanceTravelled(0.0).setHeartRate(120).setSpeed(5.0),
                                  sampleAt(60000).setDistanceTravelled(500.0).setHeartRate(150).setSpeed(9.0),
                                  sampleAt(61000).setDistanceTravelled(510.0).setHeartRate(130).setSpeed(7.0)});
    file.startNewSegment(ActivitySegment::MANUAL);
    file.addSample(sampleAt(90000).setDistanceTravelled(800.0));
    file.addSample(sampleAt(95000).setDistanceTravelled(850.0));

    // The highest heart rate and speed sit in the middle sample, so reading just the first or the
    // last sample would not give 150 and 9.0.
    QCOMPARE(file.segmentDistance(0), 510.0);
    QCOMPARE(file.segmentDuration(0), qint64(61000));
    QCOMPARE(file.segmentMaximumHeartRate(0), 150);
    QCOMPARE(file.segmentMaximumSpeed(0), 9.0);
    // A segment is measured from its own first sample: it starts at 90 s and covers 850 - 800 = 50
    // m. The 290 m between the two segments, from 510 to 800, count for neither.
    QCOMPARE(file.segmentStartTime(1), file.startTime().addSecs(90));
    QCOMPARE(file.segmentDistance(1), 50.0);
    QCOMPARE(file.firstSegment().samples.size(), std::size_t(3));

    // An index past the end or below 0 gives an empty segment and zeros, and its start time falls
    // back to the start of the file.
    for (int invalid : {5, -1}) {
        QVERIFY(file.segmentAt(invalid).samples.empty());
        QCOMPARE(file.segmentDistance(invalid), 0.0);
        QCOMPARE(file.segmentDuration(invalid), qint64(0));
        QCOMPARE(file.segmentMaximumHeartRate(invalid), 0);
        QCOMPARE(file.segmentMaximumSpeed(invalid), 0.0);
        QCOMPARE(file.segmentStartTime(invalid), file.startTime());
    }
}

void ActivityFileTest::ridingPartIsRebased()
{
    ActivityFile file("Route", "Course", QDateTime(QDate(2026, 3, 1), QTime(10, 0), Qt::UTC), false);
    // The warm-up covers 0 to 59 s. Riding then starts at 60 s and 300 m and goes on into the
    // manual segment, whose first sample is at 120 s and 780 m; its second is a cool-down.
    for (int s = 0; s < 60; ++s)
        file.addSample(sampleAt(s * 1000, ActivitySample::WARMING_UP).setDistanceTravelled(s * 5.0));
    file.startNewSegment(ActivitySegment::LOCATION);
    for (int s = 60; s < 120; ++s)
        file.addSample(sampleAt(s * 1000).setDistanceTravelled(300.0 + (s - 60) * 8.0).setDistanceOnTrack(1000.0 + s));
    file.startNewSegment(ActivitySegment::MANUAL);
    file.addSample(sampleAt(120000).setDistanceTravelled(780.0));
    file.addSample(sampleAt(121000, ActivitySample::COOLING_DOWN).setDistanceTravelled(785.0));
    file.addRrInterval(800);

    const ActivityFile riding = file.ridingSamplesRebased();
    // The warm-up segment loses all its samples and disappears. The manual segment stays with its
    // one riding sample and keeps its trigger.
    QCOMPARE(riding.segmentCount(), 2);
    QCOMPARE(riding.segmentAt(0).trigger, int(ActivitySegment::LOCATION));
    QCOMPARE(riding.segmentAt(1).trigger, int(ActivitySegment::MANUAL));
    QCOMPARE(riding.segmentAt(1).samples.size(), std::size_t(1));
    const ActivitySample first = riding.firstSegment().samples.front();
    // Time and distance travelled are shifted by the first riding sample, 60 s and 300 m, while
    // the position on the track stays 1000 + 60 = 1060. So the duration is 120 - 60 = 60 s, the
    // distance 780 - 300 = 480 m, and the start time moves 60 s later.
    QCOMPARE(first.timeMs(), qint64(0));
    QCOMPARE(first.distanceTravelled(), 0.0);
    QCOMPARE(first.distanceOnTrack(), 1060.0);
    QCOMPARE(riding.duration(), qint64(60000));
    QCOMPARE(riding.totalDistance(), 480.0);
    QCOMPARE(riding.startTime(), file.startTime().addSecs(60));
    QCOMPARE(riding.name(), QStringLiteral("Route"));
    QCOMPARE(riding.description(), QStringLiteral("Course"));
    // The RR intervals are carried over whole.
    QCOMPARE(riding.rrIntervals(), file.rrIntervals());
    QVERIFY(!riding.real());
    // The original is untouched.
    QCOMPARE(file.segmentCount(), 3);
    QCOMPARE(file.allSamples().front().type(), int(ActivitySample::WARMING_UP));
}

void ActivityFileTest::ridingPartOfAFileWithoutRiding()
{
    const ActivityFile file = fileWith({sampleAt(0, ActivitySample::WARMING_UP), sampleAt(1000, ActivitySample::COOLING_DOWN)});
    const ActivityFile riding = file.ridingSamplesRebased();
    // Nothing is left, not even the one segment of a new file, so code that reads the result must
    // cope with zero segments. Without a first riding sample there is nothing to shift by, and the
    // start time stays.
    QCOMPARE(riding.segmentCount(), 0);
    QVERIFY(riding.isEmpty());
    QVERIFY(!riding.lastSample().has_value());
    QCOMPARE(riding.startTime(), file.startTime());
}

void ActivityFileTest::fullRide_data()
{
    QTest::addColumn<ActivityFile>("file");
    QTest::addColumn<Course>("course");
    QTest::addColumn<bool>("full");
    const Course whole = Course::named("Whole", 10000.0);
    const Course part = Course::part("Climb", 2000.0, 6000.0);
    // A shortfall must stay below 50 m: 10000 - 9951 = 49 passes, and exactly 50 fails.
    QTest::newRow("49 m short") << rideOnTrack(0.0, 9951.0) << whole << true;
    QTest::newRow("50 m short") << rideOnTrack(0.0, 9950.0) << whole << false;
    QTest::newRow("started on the course start") << rideOnTrack(2000.0, 6000.0) << part << true;
    // The start has to match the course's start exactly: 0.1 m too early fails here, and a
    // billionth of a metre fails in the next row.
    QTest::newRow("started just before") << rideOnTrack(1999.9, 6000.0) << part << false;
    QTest::newRow("start 0 matches only 0") << rideOnTrack(1e-9, 10000.0) << whole << false;
    // Start and end both match, yet a resume course does not count as a full ride.
    QTest::newRow("resume course") << rideOnTrack(3000.0, 10000.0) << Course::resumeUnfinishedRide(3000.0, 10000.0)
                                   << false;
    // One completed lap rules the ride out, although the distance is complete.
    QTest::newRow("laps") << rideOnTrack(0.0, 10000.0, 1) << whole << false;
}

void ActivityFileTest::fullRide()
{
    QFETCH(ActivityFile, file);
    QFETCH(Course, course);
    QFETCH(bool, full);
    // This makes a row fail if the check logs any warning, whatever it returns.
    QTest::failOnWarning(QRegularExpression(".*"));
    QCOMPARE(file.isFullRide(course), full);
}

void ActivityFileTest::fullRideLogLine()
{
    // ignoreMessage also fails the test when the message does not arrive, so the whole text is
    // fixed here. It has to be set up before the call that logs.
    QTest::ignoreMessage(QtInfoMsg,
                         "isFullRide=true | real=true(informational; not a gate since 8.0.0.629) notResume=true"
                         "(courseType=1) startMatch=true(rideStart=0 courseStart=0) distOk=true(ridden=9951 "
                         "courseDist=10000 shortfall=49 tol=50)");
    QVERIFY(rideOnTrack(0.0, 9951.0).isFullRide(Course::named("Whole", 10000.0)));
    // With laps done a different line is expected, one that carries no start or distance figures.
    QTest::ignoreMessage(QtInfoMsg, "isFullRide=false (multi-track-lap activity, laps=3)");
    QVERIFY(!rideOnTrack(0.0, 9951.0, 3).isFullRide(Course::named("Whole", 10000.0)));
}

// Runs the tests without a GUI. The moc include after it is needed because the Q_OBJECT class is
// defined in this source file.
QTEST_GUILESS_MAIN(ActivityFileTest)
#include "tst_activityfile.moc"
