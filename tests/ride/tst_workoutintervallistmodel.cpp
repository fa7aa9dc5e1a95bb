#include "model/workout.h"
#include "ride/workoutintervallistmodel.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QTest>

using velorin::model::Interval;
using velorin::model::Workout;
using velorin::ride::WorkoutIntervalListModel;

namespace {

Workout workoutOf(int intervals)
{
    QList<Interval> list;
    for (int i = 0; i < intervals; ++i)
        list.append(Interval::steadyPower(60, 200, 0, 0));
    return Workout::ownWorkout(QStringLiteral("Test workout"), {}, {}, {}, list);
}

QList<int> changedRows(const QSignalSpy& spy)
{
    QList<int> rows;
    for (const QList<QVariant>& arguments : spy) {
        const auto topLeft = arguments.at(0).value<QModelIndex>();
        const auto bottomRight = arguments.at(1).value<QModelIndex>();
        rows.append(topLeft == bottomRight ? topLeft.row() : -1);
    }
    return rows;
}

} // namespace

class WorkoutIntervalListModelTest : public QObject {
    Q_OBJECT

private slots:
    void replacesItsRowsWithTheWorkout();
    void marksTheCurrentInterval();
};

void WorkoutIntervalListModelTest::replacesItsRowsWithTheWorkout()
{
    WorkoutIntervalListModel model;
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    QSignalSpy removed(&model, &WorkoutIntervalListModel::rowsRemoved);
    QSignalSpy inserted(&model, &WorkoutIntervalListModel::rowsInserted);
    QCOMPARE(model.referenceFtp(), -1);

    model.setWorkout(workoutOf(3));
    QCOMPARE(model.rowCount(), 3);
    QCOMPARE(removed.count(), 0);
    QCOMPARE(inserted.count(), 1);
    QCOMPARE(inserted.first().at(2).toInt(), 2);

    model.setWorkout(workoutOf(0));
    QCOMPARE(model.rowCount(), 0);
    QCOMPARE(removed.count(), 1);
    QCOMPARE(inserted.count(), 1);
    QVERIFY(model.workout().isEmpty());

    model.setReferenceFtp(240);
    QCOMPARE(model.referenceFtp(), 240);
}

void WorkoutIntervalListModelTest::marksTheCurrentInterval()
{
    WorkoutIntervalListModel model;
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    model.setWorkout(workoutOf(3));
    QSignalSpy changed(&model, &WorkoutIntervalListModel::dataChanged);
    const int currentRole = model.roleNames().key("currentInterval");

    model.setCurrentInterval(1);
    model.setCurrentInterval(1);
    QCOMPARE(changedRows(changed), (QList<int>{0, 1, 1, 1}));
    QCOMPARE(changed.first().at(2).value<QList<int>>(), QList<int>{currentRole});
    QCOMPARE(model.data(model.index(1), currentRole).toBool(), true);
    QCOMPARE(model.data(model.index(0), currentRole).toBool(), false);

    // Past the last interval the workout player marks its closing entry, which is no row.
    changed.clear();
    model.setCurrentInterval(3);
    QCOMPARE(model.currentInterval(), 3);
    QCOMPARE(changedRows(changed), QList<int>{1});
    QCOMPARE(model.data(model.index(2), currentRole).toBool(), false);
}

QTEST_GUILESS_MAIN(WorkoutIntervalListModelTest)
#include "tst_workoutintervallistmodel.moc"
