/*
 * Checks a table model of rides through its public interface: which rides it keeps, how it ranks,
 * sorts and formats them, which roles it answers and how it behaves under a sorting proxy. Each
 * test builds its own model with the name of the own rider, feeds it rides made by one helper and
 * compares whole columns or rows of text. The model therefore has no state that passes from one
 * test to the next. Item model testers watch the models during the tests, so a broken signal or
 * index fails a test even where no comparison looks for it.
 */
#include "dadozarev/ridestart/previousactivitiestablemodel.h"
#include "tests/support/modelsignals.h"
#include "tests/support/unithome.h"

#include <QAbstractItemModelTester>
#include <QBrush>
#include <QFont>
#include <QGuiApplication>
#include <QPalette>
#include <QSortFilterProxyModel>
#include <QTest>

using velorin::test::ModelSignals;
using velorin::test::UnitHome;

namespace {

// Qt::UserRole is 256, so this is 265, one past the last role that roleNames() lists. The number
// is repeated here by hand and must change together with the model's.
constexpr int sortValueRole = Qt::UserRole + 9;
constexpr int powerColumn = 4;

// A fixed time in UTC keeps the calendar day the same on every machine; the expected "1 Apr 2026"
// texts depend on it.
const QDateTime morning(QDate(2026, 4, 1), QTime(9, 30), Qt::UTC);

// A ride of the route: 10 km in the given number of seconds.
ActivitySummary ride(const QString& rider, std::int64_t seconds, int power = 200,
                     const QDateTime& start = morning, double weight = 80.0)
{
    // The distance is fixed, so the duration alone decides the speed: 3600 seconds give 10.0 km/h,
    // 1800 would give 20.0.
    return ActivitySummary()
        .setRiderName(rider)
        .setStartTime(start)
        .setRideDuration(seconds)
        .setDistanceRidden(10000.0)
        .setMetrics(ActivitySummaryMetrics(power, weight));
}

// One column's display texts, row by row.
QStringList texts(const QAbstractItemModel& model, int column, int role = Qt::DisplayRole)
{
    // Takes the abstract base class so that the same helper reads the model and a proxy over it.
    // Numbers such as the rank are turned into text, so a comparison through this helper says
    // nothing about the type of the value.
    QStringList list;
    for (int row = 0; row < model.rowCount(); ++row)
        list << model.index(row, column).data(role).toString();
    return list;
}

} // namespace

// Qt Test runs the private slots in order of declaration and feeds a slot from the one with the
// same name plus "_data". Renaming one of such a pair without the other cuts the test off from its
// rows.
class PreviousActivitiesTableModelTest : public QObject {
    Q_OBJECT

private slots:
    void sameRideOnlyOnce_data();
    void sameRideOnlyOnce();
    void rankIsThePlaceByFinishTime();
    void ownRowsByExactName();
    void displayTexts_data();
    void displayTexts();
    void sortOnlyByKnownColumns();
    void rolesAndHeaders();
    void sortsUnderAProxyByRawValues();
};

void PreviousActivitiesTableModelTest::sameRideOnlyOnce_data()
{
    // The type of each value streamed into a row must be exactly that of its column, hence
    // qint64(1800) and not a bare 1800.
    QTest::addColumn<bool>("oneCall");
    QTest::addColumn<QDateTime>("secondStart");
    QTest::addColumn<qint64>("secondSeconds");
    QTest::addColumn<QStringList>("powers");
    const QDateTime evening(morning.date(), QTime(19, 0), Qt::UTC);
    // Same rider, same day and same 1800 seconds count as one ride, although the start moves from
    // 9:30 to 19:00. The second one wins, so only its 250 W is left.
    QTest::newRow("in one call: the later") << true << evening << qint64(1800) << QStringList{"250 W"};
    QTest::newRow("in two calls: the later") << false << evening << qint64(1800) << QStringList{"250 W"};
    // One second more or another day is enough to make a second ride, and both rows stay.
    QTest::newRow("another duration") << true << morning << qint64(1801) << QStringList{"200 W", "250 W"};
    QTest::newRow("another day") << false << morning.addDays(1) << qint64(1800) << QStringList{"200 W", "250 W"};
}

void PreviousActivitiesTableModelTest::sameRideOnlyOnce()
{
    QFETCH(bool, oneCall);
    QFETCH(QDateTime, secondStart);
    QFETCH(qint64, secondSeconds);
    const UnitHome home(false);
    PreviousActivitiesTableModel model(QStringLiteral("Jan"));
    // Declared after the model, so it is destroyed before the model it watches.
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    const ActivitySummary first = ride(QStringLiteral("Anna"), 1800, 200);
    const ActivitySummary second = ride(QStringLiteral("Anna"), secondSeconds, 250, secondStart);
    // Both branches must end in the same rows: duplicates are dropped within one list as well as
    // against rides added earlier.
    if (oneCall) {
        model.addActivities({first, second});
    } else {
        model.addActivities({first});
        model.addActivities({second});
    }
    QTEST(texts(model, powerColumn), "powers");
}

void PreviousActivitiesTableModelTest::rankIsThePlaceByFinishTime()
{
    PreviousActivitiesTableModel model(QStringLiteral("Jan"));
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    // Created before the first load so that it records both resets. take() also empties the
    // record, so each check sees only what happened since the last one.
    ModelSignals seen(model);
    model.addActivities({ride("Bea", 2000, 180), ride("Anna", 1900, 300)});
    model.addActivities({ride("Cor", 1800, 150)});
    // The extra parentheses are needed: the preprocessor would split the braced list at its comma
    // and pass too many arguments to the macro.
    QCOMPARE(seen.take(), (QStringList{"reset", "reset"}));
    // Every call keeps what was added before; the rows stand by finish time.
    QCOMPARE(texts(model, 1), (QStringList{"Cor", "Anna", "Bea"}));
    QCOMPARE(texts(model, 0), (QStringList{"1", "2", "3"}));

    // Sorting moves the rows but not the ranks. By power the order is Anna 300 W, Bea 180 W, Cor
    // 150 W, while their times of 1900, 2000 and 1800 seconds keep them at 2, 3 and 1.
    model.sort(powerColumn, Qt::DescendingOrder);
    QCOMPARE(texts(model, 1), (QStringList{"Anna", "Bea", "Cor"}));
    QCOMPARE(texts(model, 0), (QStringList{"2", "3", "1"}));
    // activities() follows the sorted order too, so a row number can be used as an index into it.
    QCOMPARE(model.activities().front().riderName(), QStringLiteral("Anna"));
    model.sort(1, Qt::AscendingOrder);
    QCOMPARE(texts(model, 0, PreviousActivitiesTableModel::RankRole), (QStringList{"2", "3", "1"}));

    // A new load starts the ranking over.
    model.reset();
    // Bea had rank 3 with this same time, so rank 1 shows that the earlier rides no longer count.
    model.addActivities({ride("Bea", 2000)});
    QCOMPARE(texts(model, 0), QStringList{"1"});
    QCOMPARE(model.rowCount(), 1);
}

void PreviousActivitiesTableModelTest::ownRowsByExactName()
{
    PreviousActivitiesTableModel model(QStringLiteral("Jan Smit"));
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    // The names differ only in case, and the second must not be taken for the own rider. The times
    // put the own ride in row 0.
    model.addActivities({ride("Jan Smit", 1800), ride("jan smit", 1900)});
    QCOMPARE(model.index(0, 0).data(PreviousActivitiesTableModel::IsOwnRiderRole), QVariant(true));
    QCOMPARE(model.index(1, 0).data(PreviousActivitiesTableModel::IsOwnRiderRole), QVariant(false));
    for (int column = 0; column < model.columnCount(); ++column) {
        QCOMPARE(model.index(0, column).data(Qt::FontRole).value<QFont>().weight(), QFont::Bold);
        QCOMPARE(model.index(1, column).data(Qt::FontRole).value<QFont>().weight(), QFont().weight());
        // The expected colour is built from the application's palette, so the check holds under
        // any theme.
        QColor highlight = QGuiApplication::palette().color(QPalette::Highlight);
        highlight.setAlpha(60);
        QCOMPARE(model.index(0, column).data(Qt::BackgroundRole).value<QBrush>(), QBrush(highlight));
        QVERIFY(!model.index(1, column).data(Qt::BackgroundRole).isValid());
        QVERIFY(!model.index(0, column).data(Qt::ForegroundRole).isValid());
    }
}

void PreviousActivitiesTableModelTest::displayTexts_data()
{
    QTest::addColumn<bool>("imperial");
    QTest::addColumn<ActivitySummary>("activity");
    QTest::addColumn<QStringList>("row");
    // 3725 seconds are 1 h, 2 min and 5 s; 250 W over 75 kg is 3.33, shown as 3.3; 10 km in that
    // time is 9.66 km/h, shown as 9.7.
    QTest::newRow("over an hour") << false << ride("Anna", 3725, 250, morning, 75.0)
                                  << QStringList{"1", "Anna", "1 Apr 2026", "1:02:05", "250 W", "3.3 W/Kg", "9.7 km/h"};
    // Below an hour the hours are left out and one-digit minutes get a leading space, which is
    // part of the expected text.
    QTest::newRow("minutes") << false << ride("Anna", 307, 250, morning, 75.0)
                             << QStringList{"1", "Anna", "1 Apr 2026", " 5:07", "250 W", "3.3 W/Kg", "117.3 km/h"};
    QTest::newRow("seconds") << false << ride("Anna", 42, 250, morning, 75.0)
                             << QStringList{"1", "Anna", "1 Apr 2026", " 0:42", "250 W", "3.3 W/Kg", "857.1 km/h"};
    // Zero power and zero weight show as "-". The next row has power but no weight, so only the
    // ratio, which would divide by zero, is dashed.
    QTest::newRow("no power, no weight") << false << ride("Anna", 3600, 0, morning, 0.0)
                                         << QStringList{"1", "Anna", "1 Apr 2026", "1:00:00", "-", "-", "10.0 km/h"};
    QTest::newRow("power without weight") << false << ride("Anna", 3600, 210, morning, 0.0)
                                          << QStringList{"1", "Anna", "1 Apr 2026", "1:00:00", "210 W", "-", "10.0 km/h"};
    // A zero duration must not be divided by: the speed is shown as 0.0.
    QTest::newRow("no duration: speed 0") << false << ride("Anna", 0, 210, morning, 70.0)
                                          << QStringList{"1", "Anna", "1 Apr 2026", " 0:00", "210 W", "3.0 W/Kg", "0.0 km/h"};
    // The service's largest whole number of seconds: the longest time the table tells.
    QTest::newRow("a time beyond any ride") << false << ride("Anna", 9007199254740992, 210, morning, 70.0)
                                            << QStringList{"1", "Anna", "1 Apr 2026", "256204778:48:05", "210 W",
                                                           "3.0 W/Kg", "0.0 km/h"};
    QTest::newRow("imperial") << true << ride("Anna", 3600, 210, morning, 70.0)
                              << QStringList{"1", "Anna", "1 Apr 2026", "1:00:00", "210 W", "3.0 W/Kg", "6.2 mph"};
}

void PreviousActivitiesTableModelTest::displayTexts()
{
    QFETCH(bool, imperial);
    QFETCH(ActivitySummary, activity);
    QFETCH(QStringList, row);
    // A named object, so the chosen units stay in force until the test ends; it must exist before
    // the speed text is read.
    const UnitHome home(imperial);
    PreviousActivitiesTableModel model(QStringLiteral("Jan"));
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    model.addActivities({activity});
    QStringList shown;
    for (int column = 0; column < model.columnCount(); ++column)
        shown << model.index(0, column).data().toString();
    QCOMPARE(shown, row);
    // The named roles give the same texts, whatever column the index names.
    QStringList named;
    // Relies on the role numbers running without gaps from rank to speed in column order. Column 6
    // is used throughout to show that the role, not the column, picks the value.
    for (int role = PreviousActivitiesTableModel::RankRole; role <= PreviousActivitiesTableModel::SpeedRole; ++role)
        named << model.index(0, 6).data(role).toString();
    QCOMPARE(named, row);
    // The loops above compare text only; this makes sure the rank is delivered as an int.
    QCOMPARE(model.index(0, 0).data().typeId(), QMetaType::Int);
}

void PreviousActivitiesTableModelTest::sortOnlyByKnownColumns()
{
    PreviousActivitiesTableModel model(QStringLiteral("Jan"));
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    ModelSignals seen(model);
    // Sorting an empty model is allowed and still announces a reset.
    model.sort(1);
    QCOMPARE(seen.take(), QStringList{"reset"});
    model.addActivities({ride("Cor", 1800), ride("Anna", 1900), ride("Bea", 2000)});
    seen.take();
    // Valid columns are 0 to 6. Any other falls back to ascending finish time and ignores the
    // requested descending order. The names are out of alphabetical order in either direction, so
    // a sort by rider would show.
    for (int column : {7, 12, -1}) {
        model.sort(column, Qt::DescendingOrder);
        QCOMPARE(seen.take(), QStringList{"reset"});
        QCOMPARE(texts(model, 1), (QStringList{"Cor", "Anna", "Bea"}));
    }
    model.sort(PreviousActivitiesTableModel::finishTimeColumn(), Qt::DescendingOrder);
    QCOMPARE(texts(model, 1), (QStringList{"Bea", "Anna", "Cor"}));
}

void PreviousActivitiesTableModelTest::rolesAndHeaders()
{
    PreviousActivitiesTableModel model(QStringLiteral("Jan"));
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    // The numbers are spelled out so that inserting or reordering a role fails here.
    QCOMPARE(model.roleNames(), (QHash<int, QByteArray>{{257, "rankRole"},
                                                         {258, "riderRole"},
                                                         {259, "dateRole"},
                                                         {260, "finishTimeRole"},
                                                         {261, "powerRole"},
                                                         {262, "wattPerKgRole"},
                                                         {263, "speedRole"},
                                                         {264, "isOwnRiderRole"}}));
    QStringList headers;
    // Section 7 is one past the last column and must give an empty text.
    for (int section = 0; section < 8; ++section)
        headers << model.headerData(section, Qt::Horizontal).toString();
    QCOMPARE(headers, (QStringList{"Rank", "Rider", "Date", "Finish Time", "Power", "Watt/Kg", "Speed", ""}));
    QVERIFY(!model.headerData(0, Qt::Vertical).isValid());
    QVERIFY(!model.headerData(0, Qt::Horizontal, Qt::ToolTipRole).isValid());

    model.addActivities({ride("Anna", 1900), ride("Bea", 1800)});
    // Role 265 gives what a proxy sorts by: the duration, not the rank, in the rank column.
    QCOMPARE(model.index(0, 0).data(sortValueRole), QVariant(qint64(1800)));
    QCOMPARE(model.index(1, 2).data(sortValueRole), QVariant(morning));
    QVERIFY(!model.index(0, 0).data(Qt::ToolTipRole).isValid());
    // Row 2 does not exist, so index() returns an invalid index, whose data is an invalid
    // QVariant.
    QVERIFY(!model.index(2, 0).data().isValid());
    // In a flat table a cell has no children, so both counts must be 0 for a valid parent.
    QCOMPARE(model.rowCount(model.index(0, 0)), 0);
    QCOMPARE(model.columnCount(model.index(0, 0)), 0);
}

void PreviousActivitiesTableModelTest::sortsUnderAProxyByRawValues()
{
    const UnitHome home(false);
    PreviousActivitiesTableModel model(QStringLiteral("Jan"));
    QSortFilterProxyModel proxy;
    proxy.setSourceModel(&model);
    proxy.setSortRole(sortValueRole);
    // The filter looks at the rider names, the sort at whichever column sort() names.
    proxy.setFilterKeyColumn(1);
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    QAbstractItemModelTester proxyTester(&proxy, QAbstractItemModelTester::FailureReportingMode::QtTest);
    const QDateTime march(QDate(2026, 3, 2), QTime(8, 0), Qt::UTC);
    model.addActivities({ride("Anna", 600, 200, march), ride("Bea", 3725, 200), ride("Cor", 42, 200)});

    // By their texts " 0:42" < "1:02:05" < "10:00" and "1 Apr" < "2 Mar"; by their values not.
    proxy.sort(3, Qt::AscendingOrder);
    QCOMPARE(texts(proxy, 1), (QStringList{"Cor", "Anna", "Bea"}));
    proxy.sort(2, Qt::AscendingOrder);
    QCOMPARE(texts(proxy, 1).first(), QStringLiteral("Anna"));
    // The first row of the proxy shows rank 2: the rank comes from the source model and is not the
    // position in the view. Filtering for Bea below likewise leaves her at 3.
    QCOMPARE(texts(proxy, 0).first(), QStringLiteral("2"));

    proxy.setFilterFixedString(QStringLiteral("Bea"));
    QCOMPARE(texts(proxy, 1), QStringList{"Bea"});
    QCOMPARE(texts(proxy, 0), QStringList{"3"});
    // The source resets while the proxy is filtered and sorted, and the proxy must apply both
    // again. The two Bea rides share a date, the current sort column, so they keep the source's
    // order by finish time.
    model.addActivities({ride("Bea", 30, 200)});
    QCOMPARE(texts(proxy, 3), (QStringList{" 0:30", "1:02:05"}));
}

QTEST_MAIN(PreviousActivitiesTableModelTest)
#include "tst_previousactivitiestablemodel.moc"
