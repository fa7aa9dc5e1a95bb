/*
 * Checks a table model over a map of workouts through its public calls: a test builds the model
 * from literal workouts and compares rows, cell values and signals, in part after add, change and
 * remove calls. Initial rows come in the order of the map's keys, while a later addition goes to
 * the end. A small foreign model makes the indexes that the model's own index() refuses, so that
 * its handling of rows and columns outside the table can be reached.
 */
#include "importer/workoutitemmodel.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QTest>

using velorin::model::Interval;
using velorin::model::Workout;
using velorin::util::WorkoutItemModel;

namespace {

// The single steady interval carries the whole duration, so the seconds passed here are what the
// Duration column shows.
Workout workout(const QString& name, std::int64_t seconds, const QStringList& tags = {}, const QString& author = {})
{
    return Workout::ownWorkout(name, {}, author, tags, {Interval::steadyPower(seconds, 0.5, 1, 0)});
}

// The entries stand out of key order. std::map sorts them to a, b, c, which gives the rows First,
// Second, Third.
std::map<QString, Workout> threeWorkouts()
{
    return {{QStringLiteral("b"), workout(QStringLiteral("Second"), 60)},
            {QStringLiteral("a"), workout(QStringLiteral("First"), 120)},
            {QStringLiteral("c"), workout(QStringLiteral("Third"), 180)}};
}

// Indexes of any row and column, as another model (or a stale proxy) may hand them over.
class ForeignIndexes : public QAbstractTableModel {
public:
    // createIndex() makes an index without a range check and does not consult the row and column
    // counts, so those may stay 0.
    QModelIndex at(int row, int column) const { return createIndex(row, column); }
    int rowCount(const QModelIndex& = {}) const override { return 0; }
    int columnCount(const QModelIndex& = {}) const override { return 0; }
    QVariant data(const QModelIndex&, int) const override { return {}; }
};

// Reads column 0 in row order, so one comparison covers both the names and their order.
QStringList names(const WorkoutItemModel& model)
{
    QStringList names;
    for (int row = 0; row < model.rowCount(); ++row)
        names.append(model.data(model.index(row, 0)).toString());
    return names;
}

} // namespace

class WorkoutItemModelTest : public QObject {
    Q_OBJECT

private slots:
    void emptyModelHasItsColumnsAndHeaders();
    void roleNamesAreTheFiveOwnRoles();
    // QTest pairs this with valuesPerColumn by the _data suffix and does not run it as a test of
    // its own.
    void valuesPerColumn_data();
    void valuesPerColumn();
    void valuesOutsideTheTableAreInvalid();
    void rowsFollowTheLibrary();
    void unknownIdsChangeNothing();
    void workoutAtAnyColumn();
};

void WorkoutItemModelTest::emptyModelHasItsColumnsAndHeaders()
{
    WorkoutItemModel model({});
    // Checks the model's consistency now and again after its signals. In QtTest mode a breach
    // fails the running test.
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    QCOMPARE(model.rowCount(), 0);
    QCOMPARE(model.columnCount(), 4);
    QStringList headers;
    for (int section = 0; section < 4; ++section)
        headers.append(model.headerData(section, Qt::Horizontal).toString());
    QCOMPARE(headers, QStringList({"Name", "Author", "Duration", "Tags"}));
    // A section outside 0 to 3 gives an empty string, while an unsupported role gives an invalid
    // variant.
    QCOMPARE(model.headerData(4, Qt::Horizontal), QVariant(QString()));
    QCOMPARE(model.headerData(-1, Qt::Horizontal), QVariant(QString()));
    QVERIFY(!model.headerData(0, Qt::Horizontal, Qt::ToolTipRole).isValid());
    WorkoutItemModel three(threeWorkouts());
    // Row headers count from 1: section 0 reads 1 and section 2 reads 3.
    QCOMPARE(three.headerData(0, Qt::Vertical).toInt(), 1);
    QCOMPARE(three.headerData(2, Qt::Vertical).toInt(), 3);
    // Cells have no children. A count above 0 here would turn the table into a tree.
    QCOMPARE(three.rowCount(three.index(0, 0)), 0);
    QCOMPARE(three.columnCount(three.index(0, 0)), 0);
}

void WorkoutItemModelTest::roleNamesAreTheFiveOwnRoles()
{
    // Qt::UserRole is 256, so the own roles start there without a gap. Comparing the whole hash
    // also shows that Qt's default role names are left out.
    const QHash<int, QByteArray> expected{
        {256, "sortRole"}, {257, "nameRole"}, {258, "authorRole"}, {259, "durationRole"}, {260, "tagsRole"}};
    QCOMPARE(WorkoutItemModel({}).roleNames(), expected);
}

void WorkoutItemModelTest::valuesPerColumn_data()
{
    QTest::addColumn<std::int64_t>("seconds");
    QTest::addColumn<QStringList>("tags");
    QTest::addColumn<QString>("durationText");
    QTest::addColumn<QString>("tagsText");

    // A streamed value must have exactly its column's type, hence the cast. Minutes below ten get
    // a leading space, so " 0:00" is as wide as "45:00".
    QTest::newRow("zero, no tags") << std::int64_t(0) << QStringList{} << " 0:00" << "";
    QTest::newRow("minutes") << std::int64_t(309) << QStringList{"b", "a"} << " 5:09" << "a, b";
    // Tags sort by character code: B (66) comes before a (97).
    QTest::newRow("upper case first") << std::int64_t(2700) << QStringList{"b", "B", "a"} << "45:00" << "B, a, b";
    // 3599 is 59 * 60 + 59, the last value without an hour part.
    QTest::newRow("just below an hour") << std::int64_t(3599) << QStringList{"x"} << "59:59" << "x";
    QTest::newRow("one hour") << std::int64_t(3600) << QStringList{} << "1:00:00" << "";
    // 3909 is 3600 + 5 * 60 + 9. Behind an hour the minutes are padded with a zero, not a space.
    QTest::newRow("hours") << std::int64_t(3909) << QStringList{} << "1:05:09" << "";
}

void WorkoutItemModelTest::valuesPerColumn()
{
    QFETCH(std::int64_t, seconds);
    QFETCH(QStringList, tags);
    QFETCH(QString, durationText);
    QFETCH(QString, tagsText);

    const Workout entry = workout(QStringLiteral("Name"), seconds, tags, QStringLiteral("Author"));
    WorkoutItemModel model({{QStringLiteral("id"), entry}});
    const QList<QVariant> display{"Name", "Author", durationText, tagsText};
    // Only the duration sorts by another value than it shows. As text "1:00:00" would come before
    // "45:00"; as seconds 3600 comes after 2700.
    const QList<QVariant> sort{"Name", "Author", int(seconds), tagsText};
    for (int column = 0; column < 4; ++column) {
        const QModelIndex index = model.index(0, column);
        QCOMPARE(model.data(index, Qt::DisplayRole), display.at(column));
        QCOMPARE(model.data(index, WorkoutItemModel::SortRole), sort.at(column));
        // The named roles depend on the row alone, so they give the same answer in each column.
        QCOMPARE(model.data(index, WorkoutItemModel::NameRole), QVariant("Name"));
        QCOMPARE(model.data(index, WorkoutItemModel::AuthorRole), QVariant("Author"));
        QCOMPARE(model.data(index, WorkoutItemModel::DurationRole), QVariant(durationText));
        QCOMPARE(model.data(index, WorkoutItemModel::TagsRole), QVariant(tagsText));
    }
    // QVariant compares numbers across types, so a 64-bit value would pass the loop above.
    QCOMPARE(model.data(model.index(0, 2), WorkoutItemModel::SortRole).typeId(), QMetaType::Int);
}

void WorkoutItemModelTest::valuesOutsideTheTableAreInvalid()
{
    WorkoutItemModel model(threeWorkouts());
    const ForeignIndexes foreign;
    QVERIFY(!model.data(model.index(3, 0)).isValid());
    QVERIFY(!model.data(foreign.at(-1, 0)).isValid());
    // This index is valid in itself, unlike the one from model.index(3, 0), so the model's own row
    // check has to catch it.
    QVERIFY(!model.data(foreign.at(3, 0)).isValid());
    QVERIFY(!model.data(model.index(0, 0), Qt::DecorationRole).isValid());
    QVERIFY(!model.data(model.index(0, 0), Qt::ToolTipRole).isValid());
    QVERIFY(!model.data(model.index(0, 0), Qt::EditRole).isValid());
    // An unknown column in a known row gives an empty string, not an invalid variant, and the
    // named roles still work there.
    QCOMPARE(model.data(foreign.at(0, 7)), QVariant(QString()));
    QCOMPARE(model.data(foreign.at(0, 7), WorkoutItemModel::SortRole), QVariant(QString()));
    QCOMPARE(model.data(foreign.at(0, 7), WorkoutItemModel::NameRole), QVariant("First"));
    QVERIFY(!(model.flags(model.index(0, 0)) & Qt::ItemIsEditable));
}

void WorkoutItemModelTest::rowsFollowTheLibrary()
{
    WorkoutItemModel model(threeWorkouts());
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    QCOMPARE(names(model), QStringList({"First", "Second", "Third"}));

    QSignalSpy inserted(&model, &QAbstractItemModel::rowsInserted);
    QSignalSpy removed(&model, &QAbstractItemModel::rowsRemoved);
    QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
    QSignalSpy reset(&model, &QAbstractItemModel::modelReset);

    // The id would sort before "a" in a map, yet the row goes to the end and the others keep their
    // places.
    model.onWorkoutAdded(QStringLiteral("0 sorts first"), workout(QStringLiteral("Added"), 30));
    QCOMPARE(names(model), QStringList({"First", "Second", "Third", "Added"}));
    QCOMPARE(inserted.size(), 1);
    // Arguments 1 and 2 of the signal are the first and last row.
    QCOMPARE(inserted.at(0).at(1).toInt(), 3);
    QCOMPARE(inserted.at(0).at(2).toInt(), 3);

    model.onWorkoutRemoved(QStringLiteral("a"));
    QCOMPARE(names(model), QStringList({"Second", "Third", "Added"}));
    QCOMPARE(removed.size(), 1);
    QCOMPARE(removed.at(0).at(1).toInt(), 0);
    QCOMPARE(removed.at(0).at(2).toInt(), 0);

    model.onWorkoutChanged(QStringLiteral("c"), workout(QStringLiteral("Third, longer"), 3600));
    QCOMPARE(names(model), QStringList({"Second", "Third, longer", "Added"}));
    QCOMPARE(changed.size(), 1);
    const QModelIndex topLeft = changed.at(0).at(0).value<QModelIndex>();
    const QModelIndex bottomRight = changed.at(0).at(1).value<QModelIndex>();
    QVERIFY(topLeft.isValid() && bottomRight.isValid());
    QCOMPARE(topLeft, model.index(1, 0));
    QCOMPARE(bottomRight, model.index(1, 3));
    // An empty role list tells views that any role may have changed.
    QVERIFY(changed.at(0).at(2).value<QList<int>>().isEmpty());
    QCOMPARE(model.data(model.index(1, 2)), QVariant("1:00:00"));
    // The counts are still 1 from the steps above: a change is neither a removal with an insertion
    // nor a reset, so views can keep their selection.
    QCOMPARE(inserted.size(), 1);
    QCOMPARE(removed.size(), 1);
    QVERIFY(reset.isEmpty());
}

void WorkoutItemModelTest::unknownIdsChangeNothing()
{
    WorkoutItemModel model(threeWorkouts());
    // The signals that announce a change are watched, since these come even before a row is
    // touched.
    QSignalSpy removed(&model, &QAbstractItemModel::rowsAboutToBeRemoved);
    QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
    QSignalSpy inserted(&model, &QAbstractItemModel::rowsAboutToBeInserted);
    // Ids are compared exactly: "A" differs from "a" in case and "a " by a space.
    model.onWorkoutRemoved(QStringLiteral("A"));
    model.onWorkoutChanged(QStringLiteral("a "), workout(QStringLiteral("Other"), 10));
    QCOMPARE(names(model), QStringList({"First", "Second", "Third"}));
    QVERIFY(removed.isEmpty());
    QVERIFY(changed.isEmpty());
    QVERIFY(inserted.isEmpty());
}

void WorkoutItemModelTest::workoutAtAnyColumn()
{
    WorkoutItemModel model(threeWorkouts());
    const ForeignIndexes foreign;
    QCOMPARE(model.workoutAt(model.index(2, 3)).name(), QStringLiteral("Third"));
    QCOMPARE(model.workoutAt(model.index(1, 0)).duration(), 60);
    // A row outside the table gives an empty workout.
    QVERIFY(model.workoutAt(foreign.at(-1, 0)).isEmpty());
    QVERIFY(model.workoutAt(foreign.at(3, 0)).isEmpty());
    // An index of another model is read by its row alone.
    QCOMPARE(model.workoutAt(foreign.at(0, 9)).name(), QStringLiteral("First"));
}

// Needs no GUI platform. The moc include below is required because the Q_OBJECT class is defined
// in a source file.
QTEST_GUILESS_MAIN(WorkoutItemModelTest)
#include "tst_workoutitemmodel.moc"
