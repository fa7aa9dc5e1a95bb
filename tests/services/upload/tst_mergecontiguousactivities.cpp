/*
 * Checks how several recorded parts of one ride are joined into a single activity file. Tables
 * describe parts as plain time and distance pairs; fileOf turns them into activity files, and
 * segmentsOf turns the merged file back into pairs for comparison. Further tests cover the fields
 * taken from the first part, the sample values carried over and input without samples.
 */
#include "services/upload/mergecontiguousactivities.h"
#include "tests/support/logcapture.h"

#include <QTest>

#include <utility>
#include <vector>

using velorin::model::ActivitySample;
using velorin::test::LogCapture;
using velorin::util::mergeContiguousActivities;

// A sample by its own time and distance travelled.
using Point = std::pair<qint64, double>;
using Segments = std::vector<std::vector<Point>>;

// One part: its start, seconds after the first part's, and its segments.
struct Part {
    // May be negative, for a part that starts before the first one.
    qint64 startSeconds = 0;
    Segments segments;
};
using Parts = std::vector<Part>;
// Test table columns need both types known to Qt's meta-type system. The macro has to stand
// outside any namespace, which is why the types are declared above the anonymous one.
Q_DECLARE_METATYPE(Parts)
Q_DECLARE_METATYPE(Segments)

namespace {

const QDateTime origin(QDate(2026, 5, 2), QTime(7, 30), Qt::UTC);

// The index leaves its mark on the name, description, power and RR interval, so a merged value can
// be traced back to its part.
ActivityFile fileOf(const Part& part, int index)
{
    ActivityFile file(QStringLiteral("part %1").arg(index), QStringLiteral("about part %1").arg(index),
                      origin.addSecs(part.startSeconds), true);
    std::vector<ActivitySegment> segments;
    for (const std::vector<Point>& points : part.segments) {
        ActivitySegment segment;
        // Alternates 0, 1, 0 within a part, as size() is read before the segment is added.
        segment.trigger = int(segments.size() % 2);
        // Power is the sample's time in whole seconds plus the part's index: the first sample of
        // part 1 has 1.
        for (const auto& [time, distance] : points)
            segment.samples.push_back(
                ActivitySample::atTime(time).setDistanceTravelled(distance).setPower(int(time / 1000) + index));
        segments.push_back(segment);
    }
    file.setSegments(segments);
    file.addRrInterval(800 + index);
    return file;
}

// The pairs are later compared with exact equality, so the tables use distances whose sums a
// double holds exactly.
Segments segmentsOf(const ActivityFile& file)
{
    Segments segments;
    for (const ActivitySegment& segment : file.segments()) {
        std::vector<Point> points;
        for (const ActivitySample& sample : segment.samples)
            points.emplace_back(sample.timeMs(), sample.distanceTravelled());
        segments.push_back(points);
    }
    return segments;
}

} // namespace

class MergeContiguousActivitiesTest : public QObject {
    Q_OBJECT

private slots:
    void layout_data();
    void layout();
    void keepsTheFirstPartsFieldsAndEveryOtherSampleValue();
    void emptyInputs();
};

void MergeContiguousActivitiesTest::layout_data()
{
    QTest::addColumn<Parts>("parts");
    QTest::addColumn<Segments>("expected");
    QTest::addColumn<qint64>("warnedOffsetMs");

    const Part fiveMinutes{0, {{{0, 0.0}, {150000, 1000.0}, {300000, 2000.0}}}};
    // The second part starts at 600 s, so its times move by 600000 ms, while its distance goes on
    // from the 2000 already covered.
    QTest::newRow("pause between parts stays in time, not in distance")
        << Parts{fiveMinutes, {600, {{{0, 0.0}, {60000, 500.0}}}}}
        << Segments{{{0, 0.0}, {150000, 1000.0}, {300000, 2000.0}}, {{600000, 2000.0}, {660000, 2500.0}}}
        << qint64(0);
    // Moved by 240000 ms the times would be 240000, 270000 and 310000. The first two do not lie
    // after 300000, so they become 300001 and 300002; the third does and stays.
    QTest::newRow("overlap gives rising times")
        << Parts{fiveMinutes, {240, {{{0, 0.0}, {30000, 100.0}, {70000, 300.0}}}}}
        << Segments{{{0, 0.0}, {150000, 1000.0}, {300000, 2000.0}}, {{300001, 2000.0}, {300002, 2100.0}, {310000, 2300.0}}}
        << qint64(0);
    // The offset of -60000 ms is raised to 0. The first two samples are then pushed past 300000 as
    // above, and 400000 stays where an unclamped offset would give 340000.
    QTest::newRow("part before the origin is clamped")
        << Parts{fiveMinutes, {-60, {{{0, 0.0}, {10000, 50.0}, {400000, 900.0}}}}}
        << Segments{{{0, 0.0}, {150000, 1000.0}, {300000, 2000.0}}, {{300001, 2000.0}, {300002, 2050.0}, {400000, 2900.0}}}
        << qint64(-60000);
    // The part at 5 s has no samples and adds neither time nor distance: the next one starts at
    // 10000 ms with distance 10.
    QTest::newRow("empty segments dropped, empty part moves nothing")
        << Parts{{0, {{}, {{0, 0.0}, {1000, 10.0}}, {}}}, {5, {{}}}, {10, {{{0, 0.0}}, {}, {{2000, 20.0}}, {}}}}
        << Segments{{{0, 0.0}, {1000, 10.0}}, {{10000, 10.0}}, {{12000, 30.0}}} << qint64(0);
    QTest::newRow("three parts carry the distance on")
        << Parts{{0, {{{0, 0.0}, {1000, 10.0}}}}, {2, {{{0, 0.0}, {1000, 7.0}}}}, {4, {{{0, 0.0}, {1000, 5.5}}}}}
        << Segments{{{0, 0.0}, {1000, 10.0}}, {{2000, 10.0}, {3000, 17.0}}, {{4000, 17.0}, {5000, 22.5}}} << qint64(0);
    // With a single part nothing is rebuilt: the starting distance of 3.0 and the empty segments
    // survive.
    QTest::newRow("one part stays as it is, empty segments too")
        << Parts{{0, {{}, {{0, 3.0}, {1000, 10.0}}, {}}}} << Segments{{}, {{0, 3.0}, {1000, 10.0}}, {}} << qint64(0);
}

void MergeContiguousActivitiesTest::layout()
{
    QFETCH(Parts, parts);
    QFETCH(Segments, expected);
    QFETCH(qint64, warnedOffsetMs);
    LogCapture logs;
    std::vector<ActivityFile> files;
    for (const Part& part : parts)
        files.push_back(fileOf(part, int(files.size())));
    // Copied before the merge, to show afterwards that the input files were left alone.
    const std::vector<ActivityFile> before = files;

    const ActivityFile merged = mergeContiguousActivities(files);

    QCOMPARE(segmentsOf(merged), expected);
    for (std::size_t index = 0; index < files.size(); ++index)
        QCOMPARE(segmentsOf(files[index]), segmentsOf(before[index]));
    const QString warning = QStringLiteral("mergeContiguousActivities: part \"\"part 1\"\" starts BEFORE the merged "
                                           "origin (%1 ms); clamping. The parts were not handed over in ride order.")
                                .arg(warnedOffsetMs);
    QCOMPARE(logs.count(QtWarningMsg, QStringLiteral("velorinox.ride"), warning), warnedOffsetMs < 0 ? 1 : 0);
    // The count above looks for one exact offset, so a warning with another number would slip past
    // it. This one counts any such warning.
    QCOMPARE(logs.count(QtWarningMsg, QStringLiteral("velorinox.ride"), QStringLiteral("BEFORE")),
             warnedOffsetMs < 0 ? 1 : 0);
}

void MergeContiguousActivitiesTest::keepsTheFirstPartsFieldsAndEveryOtherSampleValue()
{
    std::vector<ActivityFile> files{fileOf({0, {{{0, 0.0}, {4000, 40.0}}}}, 0), fileOf({10, {{{0, 0.0}}}}, 1),
                                    fileOf({20, {{{0, 0.0}}}}, 2)};
    // Differs from the other parts, which are real, so the merged flag can be traced to the first
    // part.
    files[0].setReal(false);
    // An interval of 0 is dropped in the merge, while the 1200 after it is kept.
    files[2].addRrInterval(0);
    files[2].addRrInterval(1200);
    const GeoPosition position(5.0, 90.0, QGeoCoordinate(46.5, 6.6, 400.0));
    // Works on a copy of the segments, which has to be handed back with setSegments to take
    // effect.
    std::vector<ActivitySegment> segments = files[1].segments();
    segments[0].samples[0].setHeartRate(151).setCadence(88).setGeoPosition(position).setAltitude(512.0);
    files[1].setSegments(segments);

    const ActivityFile merged = mergeContiguousActivities(files);

    QCOMPARE(merged.name(), QStringLiteral("part 0"));
    QCOMPARE(merged.description(), QStringLiteral("about part 0"));
    QCOMPARE(merged.startTime(), origin);
    QCOMPARE(merged.real(), false);
    QCOMPARE(merged.rrIntervals(), (std::vector<std::uint16_t>{800, 801, 802, 1200}));
    QCOMPARE(merged.segmentCount(), 3);
    QCOMPARE(merged.segments()[0].trigger, 0);
    // The trigger comes from the source segment. Numbered by its place in the merged file it would
    // be 1.
    QCOMPARE(merged.segments()[1].trigger, 0);
    const ActivitySample& carried = merged.segments()[1].samples[0];
    // Time 0 of the part that starts at 10 s; the other values pass through unchanged.
    QCOMPARE(carried.timeMs(), qint64(10000));
    QCOMPARE(carried.heartRate(), 151);
    QCOMPARE(carried.cadence(), 88);
    QCOMPARE(carried.power(), 1);
    QCOMPARE(carried.altitude(), 512.0);
    QCOMPARE(carried.geoPosition().coordinate(), position.coordinate());
}

void MergeContiguousActivitiesTest::emptyInputs()
{
    // Merging nothing gives a file with one segment and no samples, so lastSegment() has something
    // to return.
    const ActivityFile none = mergeContiguousActivities({});
    QCOMPARE(none.segmentCount(), 1);
    QVERIFY(none.isEmpty());

    // Parts without a sample still give a file with its one (empty) segment.
    const ActivityFile merged = mergeContiguousActivities({fileOf({0, {{}}}, 0), fileOf({5, {{}, {}}}, 1)});
    QCOMPARE(merged.segmentCount(), 1);
    QVERIFY(merged.lastSegment().samples.empty());
    // The name is taken from the first part even when that part holds no samples.
    QCOMPARE(merged.name(), QStringLiteral("part 0"));
}

QTEST_GUILESS_MAIN(MergeContiguousActivitiesTest)
#include "tst_mergecontiguousactivities.moc"
