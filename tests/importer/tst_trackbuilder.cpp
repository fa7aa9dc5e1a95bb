/*
 * Checks how recorded position points become a route, one step at a time and then as a whole.
 * Points are resampled by time, pruned to positions with a running distance, smoothed in altitude
 * and turned into slope entries, while a separate table ties distances to video frames. Most tests
 * take their rows from a data slot and build their input with the small helpers at the top, which
 * count times in milliseconds from one fixed start. The last test joins the steps again and
 * expects the full build to give exactly what the single steps give.
 */
#include "importer/trackbuilder.h"

#include <QRegularExpression>
#include <QTest>

#include <algorithm>
#include <cmath>

namespace track = velorin::importer::track;
using track::TrackPoints;

namespace {

// This marks a point without a timestamp in the lists of times. It takes the place of the real
// offset -1 ms, so no row can ask for a point one millisecond before the start; other negative
// offsets, such as -5000, work.
constexpr qint64 noTime = -1;
// Fixed in UTC, so the results don't depend on the time zone or the clock changes of the machine
// that runs the tests.
const QDateTime start(QDate(2024, 6, 1), QTime(8, 0), Qt::UTC);

// With the defaults each point lies at the same place, so any distance between two of them has to
// come from a speed.
QGeoPositionInfo point(qint64 ms, double latitude = 45.0, double altitude = 0.0, double speed = 0.0)
{
    QGeoPositionInfo info(QGeoCoordinate(latitude, 6.0, altitude), ms == noTime ? QDateTime() : start.addMSecs(ms));
    // A speed of 0 leaves the attribute out instead of storing 0. In the rows below, 0 therefore
    // means "no speed recorded", and the length of the stretch falls back to the coordinates.
    if (speed > 0.0)
        info.setAttribute(QGeoPositionInfo::GroundSpeed, speed);
    return info;
}

// Points at the given times, each moving 10 m/s, so every second is 10 m.
TrackPoints timed(const QList<qint64>& times)
{
    TrackPoints points;
    for (qint64 ms : times)
        points.push_back(point(ms, 45.0, 0.0, 10.0));
    return points;
}

// The reverse of point(): valid timestamps become offsets from the start again and invalid ones
// become noTime, so input and result can be compared as plain lists.
QList<qint64> timesOf(const TrackPoints& points)
{
    QList<qint64> times;
    for (const auto& p : points)
        times.append(p.timestamp().isValid() ? start.msecsTo(p.timestamp()) : noTime);
    return times;
}

// The positions share one latitude and longitude, and only the stored distance grows. A step that
// measured the coordinates instead of reading the distance would find a length of 0.
std::vector<GeoPosition> positionsAt(const QList<double>& altitudes, double spacing = 10.0)
{
    std::vector<GeoPosition> positions;
    for (qsizetype i = 0; i < altitudes.size(); ++i)
        positions.emplace_back(spacing * double(i), -1.0, QGeoCoordinate(45.0, 6.0, altitudes[i]));
    return positions;
}

// Compares with an absolute tolerance, because sums and means of thirds may differ in their last
// bits. On failure the Qt Test macros return from this helper only, so the calling test runs on to
// its next line although it is already marked as failed.
void compareValues(const QList<double>& actual, const QList<double>& expected)
{
    // The sizes come first, since the loop indexes both lists with the same i.
    QCOMPARE(actual.size(), expected.size());
    for (qsizetype i = 0; i < actual.size(); ++i)
        QVERIFY2(std::abs(actual[i] - expected[i]) < 1e-9,
                 qPrintable(QStringLiteral("at %1: %2, expected %3").arg(i).arg(actual[i]).arg(expected[i])));
}

} // namespace

// Qt Test runs the private slots as tests. A slot whose name ends in _data is not a test itself:
// it fills the table for the slot of the same name, which then runs once for each row.
class TrackBuilderTest : public QObject {
    Q_OBJECT

private slots:
    void gapFillingByTime_data();
    void gapFillingByTime();
    void filledPointsLieOnTheLine();
    void pruningOfNearPoints();
    void altitudeSmoothing_data();
    void altitudeSmoothing();
    void slopeLimits_data();
    void slopeLimits();
    void profileEntriesSkipStandstill();
    void distanceMapping_data();
    void distanceMapping();
    void unusableTracks_data();
    void unusableTracks();
    void emptyTrackGivesEmptyRoute();
    void speedsBesideThePointsBuildTheSameRoute_data();
    void speedsBesideThePointsBuildTheSameRoute();
};

// Each row lists the times that go in and the times that must come out. Filled points stand at
// whole seconds after the point before the gap, and the last stretch may be longer or shorter than
// a second.
void TrackBuilderTest::gapFillingByTime_data()
{
    QTest::addColumn<QList<qint64>>("times");
    QTest::addColumn<QList<qint64>>("expected");

    QTest::newRow("3000 ms gains two points") << QList<qint64>{0, 3000} << QList<qint64>{0, 1000, 2000, 3000};
    // The new point at 1000 leaves a rest of 500 ms. One millisecond less, as in the next row, and
    // the stretch stays whole.
    QTest::newRow("1500 ms gains one") << QList<qint64>{0, 1500} << QList<qint64>{0, 1000, 1500};
    QTest::newRow("1499 ms gains none") << QList<qint64>{0, 1499} << QList<qint64>{0, 1499};
    // The limit lies above 5 ms and at most at 10 ms, as the next row shows. The dropped point
    // doesn't become the new reference: 1000 is measured from 0 and needs no filling.
    QTest::newRow("5 ms after is dropped") << QList<qint64>{0, 5, 1000} << QList<qint64>{0, 1000};
    QTest::newRow("10 ms after stays") << QList<qint64>{0, 10} << QList<qint64>{0, 10};
    // The point at 2000 is measured from 1000, the last one kept. Measured from the dropped 500 it
    // would be 1500 ms away and would gain a point at 1500.
    QTest::newRow("earlier point is dropped") << QList<qint64>{0, 1000, 500, 2000} << QList<qint64>{0, 1000, 2000};
    QTest::newRow("untimed after a timed point is dropped") << QList<qint64>{0, noTime, 1000} << QList<qint64>{0, 1000};
    // Untimed points are dropped only once a timed point has come before them; until then there is
    // no time to measure against.
    QTest::newRow("untimed before the first timed point stay")
        << QList<qint64>{noTime, noTime, 0, 1000} << QList<qint64>{noTime, noTime, 0, 1000};
    QTest::newRow("no times at all pass") << QList<qint64>{noTime, noTime} << QList<qint64>{noTime, noTime};
}

void TrackBuilderTest::gapFillingByTime()
{
    QFETCH(QList<qint64>, times);
    QFETCH(QList<qint64>, expected);
    QCOMPARE(timesOf(track::resampleTrackPoints(timed(times))), expected);
}

// The gap of 4000 ms is cut into four equal parts, so filled point i must lie i/4 of the way
// along: 0.001 degrees and 10 m of altitude for each step.
void TrackBuilderTest::filledPointsLieOnTheLine()
{
    const TrackPoints points{point(0, 45.0, 100.0, 7.0), point(4000, 45.004, 140.0)};
    const TrackPoints filled = track::resampleTrackPoints(points);
    // Two recorded points and three filled ones. A wrong size ends the test here, before the loop
    // indexes the result.
    QCOMPARE(filled.size(), std::size_t(5));
    for (int i = 1; i < 4; ++i) {
        const QGeoPositionInfo& p = filled[std::size_t(i)];
        QCOMPARE(p.coordinate().latitude(), 45.0 + 0.001 * i);
        QCOMPARE(p.coordinate().altitude(), 100.0 + 10.0 * i);
        // The speed belonged to the recorded point, not to the stretch after a gap.
        QVERIFY(!p.hasAttribute(QGeoPositionInfo::GroundSpeed));
    }
}

void TrackBuilderTest::pruningOfNearPoints()
{
    // 0.05 m from the first point the second is pruned, but its length stays in the running
    // distance; the third is measured from the first (0.05 m/s for 2 s).
    const TrackPoints points{point(0, 45.0, 0.0, 0.05), point(1000, 45.0, 0.0, 0.05), point(2000, 45.0, 0.0, 3.0),
                             point(3000)};
    const std::vector<GeoPosition> positions = track::prunePositions(points);

    QCOMPARE(positions.size(), std::size_t(3));
    QCOMPARE(positions[0].distance(), 0.0);
    // The pruned point leaves its 0.05 m behind, and the stretch from the first point to the third
    // adds 0.05 m/s * 2 s = 0.10 m, which gives 0.15 m. The first second thus counts in both
    // parts.
    QCOMPARE(positions[1].distance(), 0.15);
    // The speed of the point where a stretch begins decides its length: 3.0 m/s for 1 s on top of
    // 0.15 m. The last point has no speed and needs none.
    QCOMPARE(positions[2].distance(), 3.15);
    for (const auto& p : positions)
        QCOMPARE(p.bearing(), -1.0);

    // Without a speed the great-circle distance counts: 0.001 degrees of latitude is about 111 m.
    const auto apart = track::prunePositions({point(0, 45.0), point(1000, 45.001), point(2000, 45.001)});
    // The third point lies exactly on the second, so it is pruned and two remain.
    QCOMPARE(apart.size(), std::size_t(2));
    QVERIFY(std::abs(apart[1].distance() - 111.2) < 0.1);
}

// The window reaches two positions to each side and is cut off at the ends, and the sum is divided
// by the number of positions really in it. In the first row the first value is (100 + 100 + 110) /
// 3 and the middle one is 510 / 5 = 102.
void TrackBuilderTest::altitudeSmoothing_data()
{
    QTest::addColumn<QList<double>>("altitudes");
    QTest::addColumn<QList<double>>("smoothed");

    QTest::newRow("windows of 3, 4, 5, 4, 3") << QList<double>{100, 100, 110, 100, 100}
                                              << QList<double>{310.0 / 3, 102.5, 102, 102.5, 310.0 / 3};
    QTest::newRow("one position") << QList<double>{42} << QList<double>{42};
    QTest::newRow("two positions") << QList<double>{10, 20} << QList<double>{15, 15};
    // The missing altitude still counts in the divisor: (0 + 30 + 30) / 3 = 20. Left in as NaN, it
    // would make each of the three means NaN.
    QTest::newRow("no altitude counts as 0") << QList<double>{std::nan(""), 30, 30} << QList<double>{20, 20, 20};
}

void TrackBuilderTest::altitudeSmoothing()
{
    QFETCH(QList<double>, altitudes);
    QFETCH(QList<double>, smoothed);

    QList<double> actual;
    const auto positions = positionsAt(altitudes);
    for (const GeoPosition& p : track::smoothAltitudes(positions))
        actual.append(p.altitude());
    compareValues(actual, smoothed);
}

// Slopes are in percent and are held between -15 and 25 before the window mean is taken. The
// altitudes are then rebuilt from the smoothed slopes: the first one is kept, and each later one
// adds the slope of the entry before it over 100 m.
void TrackBuilderTest::slopeLimits_data()
{
    QTest::addColumn<QList<double>>("altitudes");  // of positions 100 m apart
    QTest::addColumn<QList<double>>("slopes");
    QTest::addColumn<QList<double>>("derivedAltitudes");

    // Climbing 30 m in 100 m is held at 25 %, so the rebuilt altitudes rise by 25 m each and end
    // at 50 instead of 60. The last position begins no stretch and repeats the slope before it.
    QTest::newRow("30 % enters as 25 %") << QList<double>{0, 30, 60} << QList<double>{25, 25, 25}
                                         << QList<double>{0, 25, 50};
    QTest::newRow("-20 % enters as -15 %") << QList<double>{100, 80, 60} << QList<double>{-15, -15, -15}
                                           << QList<double>{100, 85, 70};
    // Raw slopes 10, 0, 40 (clamped 25), closing 25: window means 35/3, 60/4, 60/4, 50/3.
    QTest::newRow("mixed stretch") << QList<double>{0, 10, 10, 50}
                                   << QList<double>{35.0 / 3, 15, 15, 50.0 / 3}
                                   << QList<double>{0, 35.0 / 3, 35.0 / 3 + 15, 35.0 / 3 + 30};
}

void TrackBuilderTest::slopeLimits()
{
    QFETCH(QList<double>, altitudes);
    QFETCH(QList<double>, slopes);
    QFETCH(QList<double>, derivedAltitudes);

    // Runs both steps in a row, so the expected values are those of the pair: limited slopes,
    // their means and the altitudes that follow from them.
    const auto entries = track::smoothSlopes(track::buildProfileEntries(positionsAt(altitudes, 100.0)));
    QList<double> actualSlopes;
    QList<double> actualAltitudes;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        QCOMPARE(entries[i].distance, 100.0 * double(i));
        actualSlopes.append(entries[i].slope);
        actualAltitudes.append(entries[i].altitude);
    }
    compareValues(actualSlopes, slopes);
    compareValues(actualAltitudes, derivedAltitudes);
}

void TrackBuilderTest::profileEntriesSkipStandstill()
{
    // A position at the same distance as its predecessor adds no entry (and no division by 0).
    std::vector<GeoPosition> positions{{0, -1, QGeoCoordinate(45, 6, 10)},
                                       {0, -1, QGeoCoordinate(45, 6, 20)},
                                       {50, -1, QGeoCoordinate(45, 6, 25)}};
    const auto entries = track::buildProfileEntries(positions);
    QCOMPARE(entries.size(), std::size_t(2));
    QCOMPARE(entries[0].distance, 0.0);
    // Of the two positions at distance 0 the later one counts, so the altitude is 20 and not 10.
    QCOMPARE(entries[0].altitude, 20.0);
    // (25 - 20) m over 50 m is 10 %. Taken from the first position, the rise would be 15 m, or 30
    // %, and would be held at the limit.
    QCOMPARE(entries[0].slope, 10.0);
    QCOMPARE(entries[1].distance, 50.0);
    QCOMPARE(entries[1].altitude, 25.0);
    // A single position has no stretch to take a slope from, so it gives no entry at all.
    QVERIFY(track::buildProfileEntries(positionsAt({5})).empty());
}

// An expected entry holds the distance in metres, the frame number and the metres per frame of the
// stretch that starts there. The last entry starts no stretch and repeats the rate before it.
void TrackBuilderTest::distanceMapping_data()
{
    QTest::addColumn<TrackPoints>("points");
    QTest::addColumn<double>("frameRate");
    QTest::addColumn<std::vector<DistanceMappingEntry>>("expected");

    const double third = 10.0 / 30;
    QTest::newRow("30 fps, 10 m in a second")
        << timed({0, 1000}) << 30.0 << std::vector<DistanceMappingEntry>{{0, 0, third}, {10, 30, third}};
    // The coordinates are a whole degree apart, but the recorded speed wins: 5 m/s for 2 s is 10 m
    // over 50 frames.
    QTest::newRow("speed decides the length")
        << TrackPoints{point(0, 45.0, 0.0, 5.0), point(2000, 46.0)} << 25.0
        << std::vector<DistanceMappingEntry>{{0, 0, 0.2}, {10, 50, 0.2}};
    // 1020 ms at 25 fps is frame 25.5, stored as 26, and 2050 ms is 51.25, stored as 51. The rates
    // use the unrounded frame counts, 10.2 m over 25.5 frames and 10.3 m over 25.75, so rounding
    // doesn't creep into the speed.
    QTest::newRow("frames round half away from zero, the last is truncated")
        << timed({0, 1020, 2050}) << 25.0
        << std::vector<DistanceMappingEntry>{{0, 0, 10.2 / 25.5}, {10.2, 26, 10.3 / 25.75}, {20.5, 51, 10.3 / 25.75}};
    // Between 1000 and 2000 ms the point has no speed and doesn't move. The entry at 10 m
    // therefore carries frame 20, where the movement starts again, and not frame 10, where it
    // stopped.
    QTest::newRow("standing still adds no entry")
        << TrackPoints{point(0, 45.0, 0, 10), point(1000), point(2000, 45.0, 0, 10), point(3000)} << 10.0
        << std::vector<DistanceMappingEntry>{{0, 0, 1}, {10, 20, 1}, {20, 30, 1}};
    // A frame rate that is zero, negative or infinite gives an empty mapping, as do tracks without
    // a first time or without a second point.
    QTest::newRow("frame rate 0") << timed({0, 1000}) << 0.0 << std::vector<DistanceMappingEntry>{};
    QTest::newRow("negative frame rate") << timed({0, 1000}) << -25.0 << std::vector<DistanceMappingEntry>{};
    QTest::newRow("infinite frame rate") << timed({0, 1000}) << double(INFINITY) << std::vector<DistanceMappingEntry>{};
    QTest::newRow("first point without time") << timed({noTime, 1000, 2000}) << 30.0 << std::vector<DistanceMappingEntry>{};
    QTest::newRow("one point") << timed({0}) << 30.0 << std::vector<DistanceMappingEntry>{};
    // The pair at one moment is merged: the second point is measured from the first.
    QTest::newRow("equal times are merged")
        << timed({0, 1000, 1000, 2000}) << 10.0 << std::vector<DistanceMappingEntry>{{0, 0, 1}, {10, 10, 1}, {20, 20, 1}};
    // An untimed point in the middle would otherwise tie the next stretch to frame 0.
    QTest::newRow("untimed point in the middle is left out")
        << timed({0, 1000, noTime, 2000}) << 10.0 << std::vector<DistanceMappingEntry>{{0, 0, 1}, {10, 10, 1}, {20, 20, 1}};
    // A point before the start would otherwise give a negative frame number.
    QTest::newRow("point before the start is left out")
        << timed({0, 1000, -5000, 2000}) << 10.0 << std::vector<DistanceMappingEntry>{{0, 0, 1}, {10, 10, 1}, {20, 20, 1}};
    // 47 hours at a million frames a second is about 1.7e11 frames. The span itself is allowed, so
    // it is the frame number that fails, and the whole mapping comes back empty instead of ending
    // early.
    QTest::newRow("frames beyond 32 bits") << timed({0, 47 * 3600 * 1000LL}) << 1e6 << std::vector<DistanceMappingEntry>{};
}

void TrackBuilderTest::distanceMapping()
{
    QFETCH(TrackPoints, points);
    QFETCH(double, frameRate);
    QFETCH(std::vector<DistanceMappingEntry>, expected);

    // Only the row with the huge rate logs this warning. An announced message that never arrives
    // fails the test, so the call must not be made for the other rows, and a new row that
    // overflows at another rate needs this condition widened.
    if (frameRate == 1e6)
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("does not fit a frame number")));
    const auto mapping = track::buildDistanceMapping(frameRate, points);
    QCOMPARE(mapping.size(), expected.size());
    for (std::size_t i = 0; i < mapping.size(); ++i) {
        QCOMPARE(mapping[i].distance, expected[i].distance);
        QCOMPARE(mapping[i].frame, expected[i].frame);
        QCOMPARE(mapping[i].metresPerFrame, expected[i].metresPerFrame);
    }
}

// An empty reason means that the track is usable. The point numbers in the texts count from 0.
void TrackBuilderTest::unusableTracks_data()
{
    QTest::addColumn<TrackPoints>("points");
    QTest::addColumn<QString>("reason");

    QTest::newRow("usable") << timed({0, 1000}) << QString();
    // A coordinate without altitude reports NaN for it and is still accepted, while an infinite
    // altitude is refused two rows below the next.
    QTest::newRow("2D coordinates are usable")
        << TrackPoints{QGeoPositionInfo(QGeoCoordinate(45, 6), start)} << QString();
    QTest::newRow("47 hours are usable") << timed({0, 47 * 3600 * 1000LL}) << QString();
    QTest::newRow("off the globe") << TrackPoints{point(0), point(1000, 91.0)} << "point 1 has no valid coordinate";
    QTest::newRow("longitude not a number")
        << TrackPoints{QGeoPositionInfo(QGeoCoordinate(45, std::nan("")), start)} << "point 0 has no valid coordinate";
    QTest::newRow("altitude infinite") << TrackPoints{point(0, 45, double(INFINITY))}
                                       << "point 0 lies at an altitude of inf m";
    QTest::newRow("altitude above 100 km") << TrackPoints{point(0, 45, 100'001)}
                                           << "point 0 lies at an altitude of 100001 m";
    QTest::newRow("speed above 1000 m/s") << TrackPoints{point(0, 45, 0, 1500)}
                                          << "point 0 has a ground speed of 1500 m/s";
    // The last point is exactly 48 hours before the first, which alone doesn't exceed the limit.
    // It lies 48 hours and one second from the point at 1000 ms, so the check has to look at the
    // whole span and not just at the first point.
    QTest::newRow("span above 48 hours") << timed({0, 1000, -48 * 3600 * 1000LL})
                                         << "point 2 lies more than 48 hours from another point in time";
}

void TrackBuilderTest::unusableTracks()
{
    QFETCH(TrackPoints, points);
    QFETCH(QString, reason);

    const auto actual = track::unusableTrackReason(points);
    // No reason is compared as an empty string, which lets one column serve both usable and
    // unusable rows.
    QCOMPARE(actual.value_or(QString()), reason);
    if (!reason.isEmpty()) {
        // The warning must be announced before the build that logs it. It names the track file and
        // repeats the reason, so the text is checked here as well.
        QTest::ignoreMessage(QtWarningMsg, qPrintable(QStringLiteral("buildRealLifeVideo: unusable track in [t.gpx]: ") + reason));
        const RealLifeVideo route = track::buildRealLifeVideo(RideInformation(QStringLiteral("t.gpx"), QStringLiteral("t"), {}, 4),
                                                              points, {}, {VideoInformation::fromUrlRateAndSize(QUrl(), 30, 1)});
        QVERIFY(!route.isValid());
        QVERIFY(route.track().isEmpty());
    }
}

void TrackBuilderTest::emptyTrackGivesEmptyRoute()
{
    QTest::ignoreMessage(QtWarningMsg, "buildRealLifeVideo: No trackpoints found for [t.gpx]");
    const RealLifeVideo route =
        track::buildRealLifeVideo(RideInformation(QStringLiteral("t.gpx"), QStringLiteral("t"), {}, 4), {}, {}, {});
    QVERIFY(!route.isValid());
    // The given name "t" doesn't survive: an empty track yields a default route, not a named one
    // without points.
    QVERIFY(route.name().isNull());
}

void TrackBuilderTest::speedsBesideThePointsBuildTheSameRoute_data()
{
    QTest::addColumn<TrackPoints>("points");
    QTest::addColumn<QString>("reason");

    // Speeds that disagree with the coordinates, so a speed read from the wrong point or lost
    // in the gap filling moves every distance.
    TrackPoints mixed;
    for (int i = 0; i < 40; ++i) {
        // Every seventh point is 2600 ms late, which opens a gap and puts its followers in the
        // past. Point 3 comes at 5600 ms, so the stretch from 2000 is filled, points 4 (4000) and
        // 5 (5004) are dropped, and point 6 (6000) is kept.
        const qint64 ms = i * 1000 + (i % 7 == 3 ? 2600 : 0) + (i % 11 == 5 ? 4 : 0);
        mixed.push_back(point(ms, 45.0 + i * 0.00007 + (i % 5) * 0.00002, 100.0 + (i % 9) * 3.0,
                              i % 4 == 1 ? 0.0 : 3.0 + i % 6));
    }
    QTest::newRow("speeds on some points, gaps, repeats") << mixed << QString();
    QTest::newRow("sparse points filled in") << TrackPoints{point(0, 45.0, 10, 4.0), point(5000, 45.001, 30, 7.0),
                                                             point(9000, 45.002, 20), point(15000, 45.004, 60, 2.5)}
                                             << QString();
    // Points 2 and 3 are dropped during resampling and their speeds of 9 and 5 must go with them.
    // If only the points went, the point at 2000 ms would be given the speed of another one.
    QTest::newRow("untimed and earlier points between")
        << TrackPoints{point(0, 45.0, 0, 6.0), point(1000, 45.0001, 5, 8.0), point(noTime, 45.0002, 9, 9.0),
                       point(500, 45.0003, 3, 5.0), point(2000, 45.0004, 1, 4.0), point(3000, 45.0005, 7, 3.0)}
        << QString();
    QTest::newRow("no speeds at all") << TrackPoints{point(0, 45.0, 10), point(1000, 45.0001, 12), point(2000, 45.0003, 11)}
                                      << QString();
    QTest::newRow("speed out of all reason")
        << TrackPoints{point(0, 45.0, 0, 10.0), point(1000, 45.0001, 0, 1500.0)} << "point 1 has a ground speed of 1500 m/s";
}

// The GPX reader keeps the speeds beside its points; the route must be the one the same
// speeds give from the points' attributes.
void TrackBuilderTest::speedsBesideThePointsBuildTheSameRoute()
{
    QFETCH(TrackPoints, points);
    QFETCH(QString, reason);

    TrackPoints bare;
    track::GroundSpeeds speeds;
    for (const QGeoPositionInfo& withSpeed : points) {
        bare.emplace_back(withSpeed.coordinate(), withSpeed.timestamp());
        // A point without a speed still gets an entry, so that speeds[i] always belongs to
        // points[i].
        speeds.push_back(withSpeed.hasAttribute(QGeoPositionInfo::GroundSpeed)
                             ? std::optional<double>(withSpeed.attribute(QGeoPositionInfo::GroundSpeed))
                             : std::nullopt);
    }
    const RideInformation information(QStringLiteral("t.gpx"), QStringLiteral("t"), {}, 4);
    const std::vector<VideoInformation> videos{VideoInformation::fromUrlRateAndSize(QUrl(), 25, 1)};
    if (!reason.isEmpty()) {
        // Both builds below log the refusal, and each announcement covers one message only.
        for (int i = 0; i < 2; ++i)
            QTest::ignoreMessage(QtWarningMsg, qPrintable(QStringLiteral("buildRealLifeVideo: unusable track in [t.gpx]: ") + reason));
    }
    const RealLifeVideo expected = track::buildRealLifeVideo(information, points, {}, videos);
    const RealLifeVideo actual = track::buildRealLifeVideo(information, bare, speeds, {}, videos);

    QCOMPARE(actual.isValid(), expected.isValid());
    QCOMPARE(actual.isValid(), reason.isEmpty());
    // Equal sizes are needed before the loop, which moves the second iterator along without
    // checking for its end.
    QCOMPARE(actual.track().size(), expected.track().size());
    auto position = expected.track().begin();
    for (const GeoPosition& built : actual.track()) {
        QCOMPARE(built.distance(), position->distance());
        QCOMPARE(built.coordinate(), position->coordinate());
        QCOMPARE(built.altitude(), position->altitude());
        ++position;
    }
    // These entries, like the mapping below, are compared with plain == and must be identical.
    QVERIFY(actual.profile().entries().entries() == expected.profile().entries().entries());
    const std::vector<DistanceMappingEntry>& mapping = actual.distanceMapping().entries();
    QVERIFY(mapping == expected.distanceMapping().entries());
    if (reason.isEmpty()) {
        // And the one the steps give one by one, each reading the speeds from the points.
        const std::vector<GeoPosition> steps =
            track::smoothAltitudes(track::prunePositions(track::resampleTrackPoints(points)));
        QCOMPARE(actual.track().size(), steps.size());
        for (std::size_t i = 0; i < steps.size(); ++i) {
            QCOMPARE(actual.track().entries()[i].distance(), steps[i].distance());
            QCOMPARE(actual.track().entries()[i].altitude(), steps[i].altitude());
        }
        // The mapping is made from the points as recorded, not from the resampled ones, at the
        // frame rate of the video.
        QVERIFY(mapping == track::buildDistanceMapping(25, points));
        // Two empty mappings would be equal too, so the comparison above counts only if there is
        // something in them.
        QVERIFY(!mapping.empty());
        // The speeds are what the distances come from: without them the route is another one.
        const RealLifeVideo withoutSpeeds = track::buildRealLifeVideo(information, bare, {}, {}, videos);
        // In the row without speeds, leaving out the list must change nothing; in the other usable
        // rows it must change the total length.
        const bool anySpeed = std::any_of(speeds.begin(), speeds.end(), [](const auto& speed) { return speed.has_value(); });
        QCOMPARE(withoutSpeeds.track().entries().back().distance() != actual.track().entries().back().distance(),
                 anySpeed);
    }
}

// The class with Q_OBJECT is defined in this source file, so its generated meta-object code has to
// be included after it.
QTEST_GUILESS_MAIN(TrackBuilderTest)
#include "tst_trackbuilder.moc"
