#include "dadozarev/workouts/workoutfacts.h"

#include "model/interval.h"
#include "model/workout.h"

#include <QElapsedTimer>
#include <QTest>

#include <functional>

using velorin::dadozarev::intervalBoundsPowerGraph;
using velorin::dadozarev::mostPowerGraphPoints;
using velorin::dadozarev::perSecondPowerGraph;
using velorin::dadozarev::WorkoutPowerPoint;
using velorin::model::Interval;
using velorin::model::Workout;

// The power graphs the pages draw of a workout: every point of an ordinary one, and of one of
// tens of thousands of intervals or a day of seconds no more points than the graph's columns
// show, made in a moment, with its shape kept.
class WorkoutGraphsTest : public QObject {
    Q_OBJECT

private slots:
    void hugeWorkoutsKeepToTheColumns_data();
    void hugeWorkoutsKeepToTheColumns();
    void ordinaryWorkoutsKeepEveryPoint_data();
    void ordinaryWorkoutsKeepEveryPoint();
};

namespace {

constexpr int ftp = 200;
constexpr double spikeWatts = 1000.0;
constexpr double dipWatts = 0.0;

// Either graph of a workout, as points.
enum class Graph { IntervalBounds, PerSecond };

struct Drawn {
    QList<WorkoutPowerPoint> points;
    int maximumPower = 0;
    std::int64_t seconds = 0;
};

} // namespace

Q_DECLARE_METATYPE(Graph)

namespace {

Drawn draw(Graph graph, const Workout& workout)
{
    if (graph == Graph::IntervalBounds) {
        const auto drawn = intervalBoundsPowerGraph(workout, ftp);
        return {drawn.samples, drawn.maximumPower, drawn.seconds};
    }
    const auto drawn = perSecondPowerGraph(workout, ftp);
    Drawn points{{}, drawn.maximumPower, drawn.seconds};
    for (const QVariant& sample : drawn.samples) {
        const QVariantMap point = sample.toMap();
        points.points.append({point.value(QStringLiteral("t")).toLongLong(), point.value(QStringLiteral("p")).toInt()});
    }
    return points;
}

// Intervals of that many seconds, alternately 100 W and 300 W, but for one of 1000 W a third
// of the way in and one of 0 W two thirds in.
QList<Interval> alternating(qsizetype count, std::int64_t seconds)
{
    QList<Interval> intervals;
    intervals.reserve(count);
    for (qsizetype i = 0; i < count; ++i) {
        const double watts = i == count / 3 ? spikeWatts : i == 2 * count / 3 ? dipWatts : i % 2 ? 300.0 : 100.0;
        intervals.append(Interval::steadyPower(seconds, watts, 0, 0));
    }
    return intervals;
}

Workout workoutOf(QList<Interval> intervals)
{
    return Workout::ownWorkout(QStringLiteral("Graph"), {}, {}, {}, std::move(intervals));
}

bool holds(const QList<WorkoutPowerPoint>& points, int watts, std::int64_t from, std::int64_t to)
{
    return std::any_of(points.begin(), points.end(),
                       [=](const WorkoutPowerPoint& point) { return point.p == watts && point.t >= from && point.t <= to; });
}

} // namespace

void WorkoutGraphsTest::hugeWorkoutsKeepToTheColumns_data()
{
    QTest::addColumn<Graph>("graph");
    QTest::addColumn<qsizetype>("count");
    QTest::addColumn<qint64>("seconds");

    // The most intervals a workout file may give.
    QTest::newRow("two points an interval, 50,000 intervals") << Graph::IntervalBounds << qsizetype(50'000) << qint64(1);
    QTest::newRow("two points an interval, 50,000 long intervals")
        << Graph::IntervalBounds << qsizetype(50'000) << qint64(3600);
    // Every second of a day.
    QTest::newRow("per second, a day of 2 s intervals") << Graph::PerSecond << qsizetype(43'200) << qint64(2);
    // Points spread over more than a day, each second's interval found among 50,000.
    QTest::newRow("per second, 50,000 intervals over two days") << Graph::PerSecond << qsizetype(50'000) << qint64(4);
}

void WorkoutGraphsTest::hugeWorkoutsKeepToTheColumns()
{
    QFETCH(Graph, graph);
    QFETCH(qsizetype, count);
    QFETCH(qint64, seconds);
    const Workout workout = workoutOf(alternating(count, seconds));
    QElapsedTimer took;
    took.start();
    const Drawn drawn = draw(graph, workout);
    // Far more than it takes (a few milliseconds), far less than a page may wait.
    QVERIFY2(took.elapsed() < 1000, qPrintable(QStringLiteral("drawn in %1 ms").arg(took.elapsed())));
    QVERIFY2(drawn.points.size() <= mostPowerGraphPoints, qPrintable(QString::number(drawn.points.size())));

    const std::int64_t total = count * seconds;
    QCOMPARE(drawn.seconds, total);
    QCOMPARE(drawn.points.constFirst().t, 0);
    QCOMPARE(drawn.points.constLast().t, total);
    QVERIFY(std::is_sorted(drawn.points.begin(), drawn.points.end(),
                           [](const WorkoutPowerPoint& a, const WorkoutPowerPoint& b) { return a.t < b.t; }));
    // The single interval far above and the one far below the rest stand where they were.
    QCOMPARE(drawn.maximumPower, int(spikeWatts));
    const std::int64_t spike = count / 3 * seconds;
    const std::int64_t dip = 2 * count / 3 * seconds;
    QVERIFY(holds(drawn.points, int(spikeWatts), spike, spike + seconds));
    QVERIFY(holds(drawn.points, int(dipWatts), dip, dip + seconds));
    // Everywhere else the graph is the band between 100 W and 300 W, not one of them.
    for (int tenth = 0; tenth < 10; ++tenth) {
        const std::int64_t from = total * tenth / 10;
        const std::int64_t to = total * (tenth + 1) / 10;
        QVERIFY2(holds(drawn.points, 100, from, to) && holds(drawn.points, 300, from, to),
                 qPrintable(QStringLiteral("between %1 s and %2 s").arg(from).arg(to)));
    }
}

void WorkoutGraphsTest::ordinaryWorkoutsKeepEveryPoint_data()
{
    QTest::addColumn<Graph>("graph");
    QTest::addColumn<QList<Interval>>("intervals");
    QTest::addColumn<QList<WorkoutPowerPoint>>("expected");

    // As many intervals as the graph keeps whole: each one's start and its last millisecond.
    const QList<Interval> many = alternating(mostPowerGraphPoints / 2, 5);
    QList<WorkoutPowerPoint> bounds;
    for (qsizetype i = 0; i < many.size(); ++i) {
        const int watts = int(many[i].startPower());
        bounds.append({i * 5, watts});
        bounds.append({(i + 1) * 5, watts});
    }
    QTest::newRow("two points an interval, as many as it keeps") << Graph::IntervalBounds << many << bounds;

    // As many seconds as the graph keeps whole, ramps among steady stretches: every second.
    const std::int64_t seconds = mostPowerGraphPoints - 1;
    const QList<Interval> ride{Interval::ramp(seconds / 4, 0.4, 0.8, 1, 0),
                               Interval::steadyPower(seconds / 4, 1.1, 1, 0),
                               Interval::ramp(seconds / 4, 1.2, 0.3, 1, 0),
                               Interval::steadyPower(seconds - 3 * (seconds / 4), 0.5, 1, 0)};
    const Workout workout = workoutOf(ride);
    QList<WorkoutPowerPoint> everySecond;
    for (std::int64_t t = 0; t <= seconds; ++t)
        everySecond.append({t, int(workout.effortAt(t * 1000, ftp))});
    QTest::newRow("per second, as many seconds as it keeps") << Graph::PerSecond << ride << everySecond;
}

void WorkoutGraphsTest::ordinaryWorkoutsKeepEveryPoint()
{
    QFETCH(Graph, graph);
    QFETCH(QList<Interval>, intervals);
    QFETCH(QList<WorkoutPowerPoint>, expected);
    QCOMPARE(draw(graph, workoutOf(intervals)).points, expected);
}

QTEST_GUILESS_MAIN(WorkoutGraphsTest)

#include "tst_workoutgraphs.moc"
