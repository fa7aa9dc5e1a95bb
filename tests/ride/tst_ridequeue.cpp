/*
 * Tests a queue of rides that moves forward from its first entry to a finished state past the last
 * one. The made-up routes head east and share one height profile, so lengths, climbs and gaps can
 * be worked out by hand. threeRides builds the usual queue, and QueueLog records the signals, so a
 * test can check both what a step emits and the state it leaves. Table-driven tests then cover the
 * entries themselves: whether one continues into the next, how neighbours are grouped, and which
 * name is shown.
 */
#include "ride/ridequeue.h"

#include <QSignalSpy>
#include <QTest>

using velorin::model::Course;
using velorin::ride::RideQueue;

namespace {

// Routes, apart from the far-away one, are placed from here by metres to the east, so that a gap
// between two rides is a plain number in the test.
const QGeoCoordinate alpe(45.0, 6.0);

// A valid route of the given length heading east from its start. Its profile climbs 20 m
// over the first kilometre, falls 10 m over the second and climbs 40 m over the third.
RealLifeVideo route(const QString& name, const QGeoCoordinate& start = alpe, double length = 3000.0)
{
    // Two points are enough for a track: the start at 0 m and the end at length, both on a bearing
    // of 90 degrees.
    const std::vector<GeoPosition> track{GeoPosition(0.0, 90.0, start),
                                         GeoPosition(length, 90.0, start.atDistanceAndAzimuth(length, 90.0))};
    // Each slope holds from its distance on: 2 % lifts 100 m to 120 m, -1 % brings that down to
    // 110 m, and 4 % ends at 150 m. The profile stays 3000 m long even for the 2000 m lake, whose
    // course therefore meets just the 20 m climb and the 10 m fall.
    const Profile profile(1, {ProfileEntry(0.0, 2.0, 100.0), ProfileEntry(1000.0, -1.0, 120.0),
                              ProfileEntry(2000.0, 4.0, 110.0), ProfileEntry(3000.0, 0.0, 150.0)});
    return RealLifeVideo(RideInformation(name + ".rlv", name, "", RideTypeTacx),
                         {VideoInformation::fromUrl(QUrl::fromLocalFile("/videos/" + name + ".mp4"))}, {},
                         {DistanceMappingEntry(0.0, 0, 0.5)}, profile, {}, track, {});
}

RideQueueEntry entry(const RealLifeVideo& rlv, const Course& course)
{
    return RideQueueEntry{rlv, course};
}

// Three rides: the whole Col, its climb, and the lake that starts 2 km away from the Col's end.
std::vector<RideQueueEntry> threeRides()
{
    // The second entry repeats the route of the first with a shorter course, so the two are told
    // apart by display name: Col and Col — Climb.
    return {entry(route("Col"), Course::named("Col", 3000.0)),
            entry(route("Col"), Course::part("Climb", 2000.0, 3000.0)),
            entry(route("Lake", alpe.atDistanceAndAzimuth(5000.0, 90.0), 2000.0), Course::named("Lake", 2000.0))};
}

// Every signal of a queue, in the order emitted, as short texts.
class QueueLog : public QObject {
public:
    explicit QueueLog(RideQueue& queue)
    {
        // The log is the context object of each connection, so the connections end with the log
        // and no lambda runs on a destroyed list.
        connect(&queue, &RideQueue::currentIndexChanged, this, [this] { m_events << "index"; });
        connect(&queue, &RideQueue::segmentBoundaryReached, this,
                [this](int upcoming) { m_events << QStringLiteral("boundary %1").arg(upcoming); });
        connect(&queue, &RideQueue::queueCompleted, this, [this] { m_events << "completed"; });
    }

    // Hands over the texts and leaves the list empty, so each call returns just the signals since
    // the call before.
    QStringList take() { return std::exchange(m_events, {}); }

private:
    QStringList m_events;
};

} // namespace

// Qt Test runs the private slots in the order declared. A slot ending in _data is not a test of
// its own: it fills the table for its namesake, which then runs once per row.
class RideQueueTest : public QObject {
    Q_OBJECT

private slots:
    void emptyQueueIsComplete();
    void stepsMoveOnlyForward_data();
    void stepsMoveOnlyForward();
    void totalsAreFixedAndRemainingFollowsTheQueue();
    void entriesJoinWithinTheGap_data();
    void entriesJoinWithinTheGap();
    void groupsRunsOfJoinedEntries_data();
    void groupsRunsOfJoinedEntries();
    void displayNameNamesTheCourseWhenItDiffers_data();
    void displayNameNamesTheCourseWhenItDiffers();
};

void RideQueueTest::emptyQueueIsComplete()
{
    RideQueue queue({});
    QueueLog log(queue);
    QCOMPARE(queue.count(), 0);
    // With no entries, index 0 already equals the count, so the queue is complete from the start.
    QVERIFY(queue.isComplete());
    QVERIFY(!queue.hasNext());
    QCOMPARE(queue.humanCurrentPosition(), 0);
    QVERIFY(queue.currentRideName().isEmpty());
    QVERIFY(queue.nextRideName().isEmpty());
    QCOMPARE(queue.totalDistanceMeters(), 0.0);
    QCOMPARE(queue.totalElevationMeters(), 0.0);
    QCOMPARE(queue.remainingDistanceMeters(), 0.0);
    QVERIFY(!queue.currentEntry().isValid());
    QVERIFY(!queue.nextEntry());

    // Steps on a complete queue change nothing: the index stays 0 and not even queueCompleted is
    // emitted, so a listener must not wait for that signal from an empty queue.
    queue.advance();
    queue.skip();
    queue.end();
    QVERIFY(log.take().isEmpty());
    QCOMPARE(queue.currentIndex(), 0);
}

void RideQueueTest::stepsMoveOnlyForward_data()
{
    QTest::addColumn<QStringList>("steps");
    // Per step: the signals it emits, then the state after it as
    // "index position hasNext complete current | next".
    QTest::addColumn<QStringList>("expected");

    // The third advance leaves the last ride: the index becomes 3, equal to the count, while the
    // position stays at 3 and both names go empty. The two steps after it emit nothing, so
    // completion is signalled once.
    QTest::newRow("advance to the end")
        << QStringList{"advance", "advance", "advance", "advance", "end"}
        << QStringList{"index,boundary 1;1 2 1 0 Col — Climb | Lake", "index,boundary 2;2 3 0 0 Lake | ",
                       "index,completed;3 3 0 1  | ", ";3 3 0 1  | ", ";3 3 0 1  | "};
    QTest::newRow("skip is a step") << QStringList{"advance", "skip"}
                                    << QStringList{"index,boundary 1;1 2 1 0 Col — Climb | Lake",
                                                   "index,boundary 2;2 3 0 0 Lake | "};
    // end goes from index 1 straight to 3, with a single index signal and no boundary for the Lake
    // it passes over.
    QTest::newRow("end mid-queue") << QStringList{"advance", "end", "advance"}
                                   << QStringList{"index,boundary 1;1 2 1 0 Col — Climb | Lake",
                                                  "index,completed;3 3 0 1  | ", ";3 3 0 1  | "};
    QTest::newRow("end at the start") << QStringList{"end", "skip"}
                                      << QStringList{"index,completed;3 3 0 1  | ", ";3 3 0 1  | "};
}

void RideQueueTest::stepsMoveOnlyForward()
{
    QFETCH(QStringList, steps);
    QFETCH(QStringList, expected);

    RideQueue queue(threeRides());
    QueueLog log(queue);
    const auto state = [&queue] {
        return QStringLiteral("%1 %2 %3 %4 %5 | %6")
            .arg(queue.currentIndex())
            .arg(queue.humanCurrentPosition())
            .arg(int(queue.hasNext()))
            .arg(int(queue.isComplete()))
            .arg(queue.currentRideName(), queue.nextRideName());
    };
    // The index counts from 0 and the position from 1, hence "0 1" for the first ride.
    QCOMPARE(state(), QString("0 1 1 0 Col | Col — Climb"));

    // steps and expected run in parallel, so a row needs one expected text per step. A step text
    // other than advance or skip counts as end.
    for (int i = 0; i < steps.size(); ++i) {
        if (steps[i] == "advance")
            queue.advance();
        else if (steps[i] == "skip")
            queue.skip();
        else
            queue.end();
        // The signals are compared in the order emitted, so a boundary signal sent before the
        // index signal fails the row even if the final state is right.
        QCOMPARE(log.take().join(',') + ';' + state(), expected[i]);
    }
}

void RideQueueTest::totalsAreFixedAndRemainingFollowsTheQueue()
{
    std::vector<RideQueueEntry> entries = threeRides();
    // An entry without a valid route still counts its course length, but climbs nothing.
    entries.push_back(entry(RealLifeVideo(), Course::part(0.0, 500.0)));
    RideQueue queue(std::move(entries));

    // Whole Col 3000 m climbing 60 m, its last kilometre climbing 40 m, the lake 2000 m
    // climbing 20 m, the invalid ride 500 m.
    QCOMPARE(queue.totalDistanceMeters(), 6500.0);
    QCOMPARE(queue.totalElevationMeters(), 120.0);
    // Remaining counts the rides after the current one and leaves out the current one itself: 1000
    // + 2000 + 500 m, climbing 40 + 20 + 0 m.
    QCOMPARE(queue.remainingDistanceMeters(), 3500.0);
    QCOMPARE(queue.remainingElevationMeters(), 60.0);

    queue.advance();
    QCOMPARE(queue.remainingDistanceMeters(), 2500.0);
    QCOMPARE(queue.remainingElevationMeters(), 20.0);
    queue.advance();
    QCOMPARE(queue.remainingDistanceMeters(), 500.0);
    // QCOMPARE allows doubles a relative difference, which shrinks to nothing against 0.0. The
    // result must be exactly zero here; a rounding leftover such as 1e-13 would fail.
    QCOMPARE(queue.remainingElevationMeters(), 0.0);
    queue.advance();
    QCOMPARE(queue.remainingDistanceMeters(), 0.0);
    QCOMPARE(queue.remainingElevationMeters(), 0.0);
    queue.advance();
    QVERIFY(queue.isComplete());
    QCOMPARE(queue.remainingDistanceMeters(), 0.0);
    QCOMPARE(queue.remainingElevationMeters(), 0.0);
    QVERIFY(!queue.currentEntry().isValid());

    QCOMPARE(queue.totalDistanceMeters(), 6500.0);
    QCOMPARE(queue.totalElevationMeters(), 120.0);
}

void RideQueueTest::entriesJoinWithinTheGap_data()
{
    QTest::addColumn<RideQueueEntry>("first");
    QTest::addColumn<RideQueueEntry>("next");
    QTest::addColumn<double>("maximumGap");
    QTest::addColumn<bool>("joined");

    // The Col ends 3000 m east of its start; the next ride starts a little further east.
    const QGeoCoordinate colEnd = alpe.atDistanceAndAzimuth(3000.0, 90.0);
    const RideQueueEntry col = entry(route("Col"), Course::named("Col", 3000.0));
    const auto startingAfter = [&](double gap) {
        return entry(route("Next", colEnd.atDistanceAndAzimuth(gap, 90.0)), Course::named("Next", 3000.0));
    };
    // Going 50 m out and measuring back need not give exactly 50.0. The limit is therefore
    // measured the same way as the gap, so the first row tests true equality and shows that the
    // limit itself still joins.
    const double gapOf50 = colEnd.distanceTo(colEnd.atDistanceAndAzimuth(50.0, 90.0));

    QTest::newRow("exactly the gap") << col << startingAfter(50.0) << gapOf50 << true;
    QTest::newRow("within 50 m") << col << startingAfter(49.9) << 50.0 << true;
    QTest::newRow("just beyond 50 m") << col << startingAfter(50.1) << 50.0 << false;
    QTest::newRow("same spot") << col << startingAfter(0.0) << 0.0 << true;
    // The gap runs from the end of the course, not of the route: this course stops at 2000 m, 1000
    // m short of the next start.
    QTest::newRow("part course ends mid-route")
        << entry(route("Col"), Course::part("Climb", 0.0, 2000.0)) << startingAfter(0.0) << 50.0 << false;
    // The route starts 1000 m west of the Col's end, but its course starts 1000 m along it. That
    // is the same spot, so the two join.
    QTest::newRow("course starts mid-route")
        << col << entry(route("Next", colEnd.atDistanceAndAzimuth(-1000.0, 90.0)), Course::part(1000.0, 3000.0))
        << 50.0 << true;
    QTest::newRow("invalid route before") << entry(RealLifeVideo(), Course::named("Col", 3000.0))
                                          << startingAfter(0.0) << 50.0 << false;
    QTest::newRow("invalid route after") << col << entry(RealLifeVideo(), Course::named("Next", 3000.0)) << 50.0
                                         << false;
    // The range given would end right at the next start, so it is the NoCourse type that has to
    // keep the two apart.
    QTest::newRow("no course before") << entry(route("Col"), Course(-1, "", Course::NoCourse, 0.0, 3000.0, true))
                                      << startingAfter(0.0) << 50.0 << false;
    QTest::newRow("no course after") << col
                                     << entry(route("Next", colEnd), Course(-1, "", Course::NoCourse, 0.0, 0.0, true))
                                     << 50.0 << false;
    // Without a track there is no position to measure a gap from, and that counts as not joined.
    QTest::newRow("no track")
        << col << entry(route("Next", colEnd).withTrack({}, {}), Course::named("Next", 3000.0)) << 50.0 << false;
}

void RideQueueTest::entriesJoinWithinTheGap()
{
    QFETCH(RideQueueEntry, first);
    QFETCH(RideQueueEntry, next);
    QFETCH(double, maximumGap);
    QFETCH(bool, joined);
    QCOMPARE(first.continuesInto(next, maximumGap), joined);
}

void RideQueueTest::groupsRunsOfJoinedEntries_data()
{
    QTest::addColumn<std::vector<RideQueueEntry>>("entries");
    QTest::addColumn<QString>("groups");

    // Starts are measured from alpe along one great circle, while each leg sets off due east again
    // from its own start. The end of leg 1 and the start of leg 2 thus lie a metre or so apart,
    // well inside the 50 m the test allows.
    const auto leg = [](int n) {
        // Leg n runs from n × 3000 m to (n + 1) × 3000 m east of the start.
        return entry(route(QStringLiteral("Leg %1").arg(n), alpe.atDistanceAndAzimuth(n * 3000.0, 90.0)),
                     Course::named("", 3000.0));
    };
    const auto farAway = entry(route("Far", QGeoCoordinate(46.0, 7.0)), Course::named("Far", 3000.0));
    const auto invalid = entry(RealLifeVideo(), Course::named("", 3000.0));

    QTest::newRow("empty") << std::vector<RideQueueEntry>{} << "";
    QTest::newRow("one") << std::vector<RideQueueEntry>{leg(0)} << "0";
    QTest::newRow("all joined") << std::vector<RideQueueEntry>{leg(0), leg(1), leg(2)} << "0 1 2";
    QTest::newRow("first two joined") << std::vector<RideQueueEntry>{leg(0), leg(1), farAway} << "0 1|2";
    QTest::newRow("last two joined") << std::vector<RideQueueEntry>{farAway, leg(0), leg(1)} << "0|1 2";
    QTest::newRow("none joined") << std::vector<RideQueueEntry>{leg(0), farAway, leg(2)} << "0|1|2";
    // Legs 0 and 1 would meet, but an entry is compared with its neighbour in the list, so the
    // ride between them leaves three groups.
    QTest::newRow("invalid breaks a run") << std::vector<RideQueueEntry>{leg(0), invalid, leg(1)} << "0|1|2";
}

void RideQueueTest::groupsRunsOfJoinedEntries()
{
    QFETCH(std::vector<RideQueueEntry>, entries);
    QFETCH(QString, groups);

    QStringList texts;
    for (const auto& group : groupContiguousQueueEntries(entries, 50.0)) {
        // Spaces join the indexes of a group and bars join the groups: "0 1|2" means entries 0 and
        // 1 together, then 2 alone.
        QStringList indexes;
        for (int index : group)
            indexes << QString::number(index);
        texts << indexes.join(' ');
    }
    QCOMPARE(texts.join('|'), groups);
}

void RideQueueTest::displayNameNamesTheCourseWhenItDiffers_data()
{
    QTest::addColumn<RideQueueEntry>("entry");
    QTest::addColumn<QString>("name");

    const RealLifeVideo col = route("Col");
    // A course over the whole route adds nothing to the name, even when its own name differs from
    // the route's.
    QTest::newRow("whole route") << entry(col, Course::named("Whole Col", 3000.0)) << "Col";
    QTest::newRow("part") << entry(col, Course::part("Climb", 2000.0, 3000.0)) << "Col — Climb";
    // A part's name is left out when it equals the route's, which avoids Col — Col.
    QTest::newRow("part named like the route") << entry(col, Course::part("Col", 2000.0, 3000.0)) << "Col";
    QTest::newRow("unnamed part") << entry(col, Course::part(2000.0, 3000.0)) << "Col";
    QTest::newRow("custom course") << entry(col, Course::localCustom("Top", 2500.0, 3000.0)) << "Col — Top";
    QTest::newRow("resumed ride") << entry(col, Course::ofType("Resume", Course::ResumeUnfinishedRide, 900.0, 3000.0))
                                  << "Col — Resume";
    QTest::newRow("no course") << entry(col, Course()) << "Col";
    QTest::newRow("invalid route") << entry(RealLifeVideo(), Course::part("Climb", 0.0, 10.0)) << "";
}

void RideQueueTest::displayNameNamesTheCourseWhenItDiffers()
{
    QFETCH(RideQueueEntry, entry);
    QFETCH(QString, name);
    QCOMPARE(entry.displayName(), name);
}

// Runs the tests under a QCoreApplication, without a GUI. The moc output is included below because
// the Q_OBJECT class is declared in a source file instead of a header.
QTEST_GUILESS_MAIN(RideQueueTest)
#include "tst_ridequeue.moc"
