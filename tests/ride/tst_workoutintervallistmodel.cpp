/*
 * Checks the list model that turns a workout's intervals into rows of summary text and a mark for
 * the current interval. The tests pass a workout, a reference FTP and an interval number through
 * the setters, then compare the rows with the signals recorded on the way. A relative interval's
 * text depends on both the workout and the FTP, so a change of either must refresh it, while the
 * mark is kept apart from both. Reading the recorder empties it, so a test interested in one step
 * first drops what earlier steps left.
 */
#include "model/workout.h"
#include "ride/workoutintervallistmodel.h"
#include "tests/support/logcapture.h"
#include "tests/support/modelsignals.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QTest>

using velorin::model::Interval;
using velorin::model::Workout;
using velorin::ride::WorkoutIntervalListModel;
using velorin::test::LogCapture;
using velorin::test::ModelSignals;

namespace {

// These numbers must agree with the model's own roles; the tests check them against the names in
// roleNames().
constexpr int summaryRole = Qt::UserRole + 1;
constexpr int currentRole = Qt::UserRole + 2;
// A reference FTP a test leaves unset.
constexpr int notSet = -2;

Workout workoutOf(const QList<Interval>& intervals)
{
    return Workout::ownWorkout(QStringLiteral("Test workout"), {}, {}, {}, intervals);
}

// Builds the given number of identical rows, 60 s at 200 W, for tests where only the row count
// matters.
Workout workoutOf(int intervals)
{
    return workoutOf(QList<Interval>(intervals, Interval::steadyPower(60, 200, 0, 0)));
}

// The model with its tester attached for as long as the test runs.
struct TestedModel {
    // Must stay the first member: the tester and the recorder are built on it and must be
    // destroyed before it.
    WorkoutIntervalListModel model;
    QAbstractItemModelTester tester{&model, QAbstractItemModelTester::FailureReportingMode::QtTest};
    ModelSignals seen{model};
};

QString summaryOf(const WorkoutIntervalListModel& model, int row)
{
    return model.data(model.index(row), summaryRole).toString();
}

} // namespace

class WorkoutIntervalListModelTest : public QObject {
    Q_OBJECT

private slots:
    void summaries_data();
    void summaries();
    void summariesFollowTheReferenceFtp();
    void longestSummary_data();
    void longestSummary();
    void replacesItsRowsWithTheWorkout();
    void marksTheCurrentInterval();
};

void WorkoutIntervalListModelTest::summaries_data()
{
    QTest::addColumn<Interval>("interval");
    QTest::addColumn<int>("referenceFtp");
    QTest::addColumn<QString>("summary");

    // The third argument of steadyPower is 0 for watts and 1 for a share of the FTP; the fourth is
    // the cadence, left out of the text when 0.
    QTest::newRow("steady, leading blank trimmed") << Interval::steadyPower(300, 200, 0, 0) << 250 << "5:00 200 W";
    QTest::newRow("steady with cadence") << Interval::steadyPower(300, 200, 0, 90) << 250 << "5:00 200 W 90 RPM";
    QTest::newRow("ramp") << Interval::ramp(600, 150, 250, 0, 0) << 250 << "10:00 150 - 250 W";
    // With an FTP of 200, 0.5 gives 100 W and 0.755 gives 151 W; 605 s is written as 10:05.
    QTest::newRow("relative ramp at the FTP") << Interval::ramp(605, 0.5, 0.755, 1, 0) << 200 << "10:05 100 - 151 W";
    QTest::newRow("slope of an hour") << Interval::slopeInterval(3600, 2.5, 0) << 250 << "1:00:00 Free ride";
    QTest::newRow("slope above an hour, cadence")
        << Interval::slopeInterval(3725, -1.0, 85) << 250 << "1:02:05 Free ride 85 RPM";
    // The model starts with an FTP of -1, so 0.75 * -1 = -0.75 is shown rounded as -1 W.
    QTest::newRow("relative before the first FTP") << Interval::steadyPower(90, 0.75, 1, 0) << notSet << "1:30 -1 W";
}

void WorkoutIntervalListModelTest::summaries()
{
    QFETCH(Interval, interval);
    QFETCH(int, referenceFtp);
    TestedModel tested;
    tested.model.setWorkout(workoutOf({interval}));
    // Set after the workout, so the row has to pick up an FTP that arrives late.
    if (referenceFtp != notSet)
        tested.model.setReferenceFtp(referenceFtp);
    QTEST(summaryOf(tested.model, 0), "summary");
    QCOMPARE(tested.model.roleNames().value(summaryRole), QByteArray("summary"));
    // The text is served under its own role; the display role yields an invalid QVariant.
    QCOMPARE(tested.model.data(tested.model.index(0), Qt::DisplayRole), QVariant());
}

void WorkoutIntervalListModelTest::summariesFollowTheReferenceFtp()
{
    TestedModel tested;
    QSignalSpy longest(&tested.model, &WorkoutIntervalListModel::maxSummaryStringChanged);
    tested.model.setReferenceFtp(200);
    QCOMPARE(tested.seen.take(), QStringList());   // no rows, no row changes
    // The longest text is announced even though the model is empty.
    QCOMPARE(longest.count(), 1);

    tested.model.setWorkout(workoutOf({Interval::steadyPower(60, 0.5, 1, 0), Interval::steadyPower(60, 1.0, 1, 0),
                                       Interval::slopeInterval(60, 1.0, 0)}));
    // Drops the insertion, so that the next take holds nothing but the effect of the new FTP.
    tested.seen.take();
    longest.clear();
    QCOMPARE(summaryOf(tested.model, 1), QStringLiteral("1:00 200 W"));

    tested.model.setReferenceFtp(300);
    // One signal spans all three rows and names the summary role alone. The slope in row 2 is
    // included although its text has no watts.
    QCOMPARE(tested.seen.take(), QStringList{QStringLiteral("changed 0-2 [%1]").arg(summaryRole)});
    QCOMPARE(longest.count(), 1);
    QCOMPARE(summaryOf(tested.model, 0), QStringLiteral("1:00 150 W"));
    QCOMPARE(summaryOf(tested.model, 1), QStringLiteral("1:00 300 W"));
}

void WorkoutIntervalListModelTest::longestSummary_data()
{
    QTest::addColumn<QList<Interval>>("intervals");
    QTest::addColumn<QString>("longest");

    // The longest text stands in the middle, 17 characters against 10 before and 9 after it, so
    // neither the first nor the last row wins by position.
    QTest::newRow("longest") << QList<Interval>{Interval::steadyPower(60, 200, 0, 0), Interval::ramp(600, 150, 250, 0, 0),
                                                Interval::steadyPower(60, 90, 0, 0)}
                             << "10:00 150 - 250 W";
    // "5:00 200 W" and "5:00 300 W" both have 10 characters; the earlier one is kept.
    QTest::newRow("first of a tie") << QList<Interval>{Interval::steadyPower(60, 90, 0, 0),
                                                       Interval::steadyPower(300, 200, 0, 0),
                                                       Interval::steadyPower(300, 300, 0, 0)}
                                    << "5:00 200 W";
    QTest::newRow("no intervals") << QList<Interval>{} << "";
}

void WorkoutIntervalListModelTest::longestSummary()
{
    QFETCH(QList<Interval>, intervals);
    QFETCH(QString, longest);
    TestedModel tested;
    tested.model.setReferenceFtp(250);
    LogCapture logs;
    tested.model.setWorkout(workoutOf(intervals));
    QCOMPARE(tested.model.maximumSummaryString(), longest);
    QCOMPARE(tested.model.property("maximumSummaryString").toString(), longest);
    // last() needs a non-empty list, so the model must log the text for an empty workout too.
    QCOMPARE(logs.messages(QtDebugMsg, QStringLiteral("velorinox.qml")).last(), QStringLiteral("Max string = ") + longest);
}

void WorkoutIntervalListModelTest::replacesItsRowsWithTheWorkout()
{
    TestedModel tested;
    QSignalSpy longest(&tested.model, &WorkoutIntervalListModel::maxSummaryStringChanged);
    QCOMPARE(tested.model.referenceFtp(), -1);
    // Marked while there are no rows. The take below finds nothing but the insertion, so this may
    // not report a changed row.
    tested.model.setCurrentInterval(2);

    tested.model.setWorkout(workoutOf(3));
    QCOMPARE(tested.model.rowCount(), 3);
    // Filling an empty model is a plain insertion, with no reset and no removal of an empty range
    // before it.
    QCOMPARE(tested.seen.take(), QStringList{QStringLiteral("inserted 0-2")});
    QCOMPARE(longest.count(), 1);
    QCOMPARE(tested.model.maximumSummaryString(), QStringLiteral("1:00 200 W"));

    tested.model.setWorkout(workoutOf(0));
    QCOMPARE(tested.model.rowCount(), 0);
    // The reverse holds for an empty workout: a removal without an insertion after it.
    QCOMPARE(tested.seen.take(), QStringList{QStringLiteral("removed 0-2")});
    QCOMPARE(longest.count(), 2);
    QCOMPARE(tested.model.maximumSummaryString(), QString());
    QVERIFY(tested.model.workout().isEmpty());
    // A new workout keeps the mark and the FTP.
    QCOMPARE(tested.model.currentInterval(), 2);
    QCOMPARE(tested.model.referenceFtp(), -1);
}

void WorkoutIntervalListModelTest::marksTheCurrentInterval()
{
    TestedModel tested;
    tested.model.setWorkout(workoutOf(3));
    tested.seen.take();
    const QString current = QString::number(currentRole);
    QCOMPARE(tested.model.roleNames().value(currentRole), QByteArray("currentInterval"));

    tested.model.setCurrentInterval(1);
    tested.model.setCurrentInterval(1);
    // A call reports the row losing the mark, then the row gaining it. The mark starts on row 0,
    // giving 0 and 1; the repeated call has 1 on both sides and still reports twice.
    QCOMPARE(tested.seen.take(), (QStringList{QStringLiteral("changed 0-0 [%1]").arg(current),
                                              QStringLiteral("changed 1-1 [%1]").arg(current),
                                              QStringLiteral("changed 1-1 [%1]").arg(current),
                                              QStringLiteral("changed 1-1 [%1]").arg(current)}));
    QCOMPARE(tested.model.data(tested.model.index(1), currentRole).toBool(), true);
    QCOMPARE(tested.model.data(tested.model.index(0), currentRole).toBool(), false);

    // Past the last interval the workout player marks its closing entry, which is no row.
    tested.model.setCurrentInterval(3);
    QCOMPARE(tested.model.currentInterval(), 3);
    // Row 1 loses the mark and is reported; 3 lies outside rows 0 to 2, so no second signal
    // follows.
    QCOMPARE(tested.seen.take(), QStringList{QStringLiteral("changed 1-1 [%1]").arg(current)});
    QCOMPARE(tested.model.data(tested.model.index(2), currentRole).toBool(), false);
}

QTEST_GUILESS_MAIN(WorkoutIntervalListModelTest)
#include "tst_workoutintervallistmodel.moc"
