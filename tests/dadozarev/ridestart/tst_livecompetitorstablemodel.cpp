/*
 * Checks the table of live competitors, a flat model of names and distances that keeps itself
 * sorted. Each test fills it through setCompetitors() and reads the rows back by role or by
 * column, with the units fixed before the printer that formats the distances is made. A model
 * tester watches nearly every step and fails the test when the model breaks Qt's rules, for
 * instance by announcing rows it does not have. The chosen order belongs to the model and has to
 * survive each refresh of the list.
 */
#include "dadozarev/ridestart/livecompetitorstablemodel.h"
#include "model/quantityprinter.h"
#include "tests/support/modelsignals.h"
#include "tests/support/unithome.h"

#include <QAbstractItemModelTester>
#include <QTest>

using velorin::maingui::LiveCompetitorsTableModel;
using velorin::model::LiveCompetitorServerSample;
using velorin::model::LiveServerSample;
using velorin::test::ModelSignals;
using velorin::test::UnitHome;

namespace {

// The session number also makes the competitor's id, so riders in one list need different
// sessions, and a rider keeps the same one from refresh to refresh. The distance is in metres.
LiveCompetitorServerSample rider(const QString& name, double distance, int session = 1)
{
    return LiveCompetitorServerSample(
        Competitor(Competitor::firstLiveId + session, name, 70.0, QDate(2026, 4, 1), Qt::red, Competitor::Live),
        LiveServerSample(velorin::util::time::timestampFromTicks(1), session, distance, 8.0, 200));
}

// Reads column 0 for either role, which works because the roles give the same value in both
// columns.
QStringList column(const LiveCompetitorsTableModel& model, int role)
{
    QStringList texts;
    for (int row = 0; row < model.rowCount(); ++row)
        texts << model.index(row, 0).data(role).toString();
    return texts;
}

} // namespace

class LiveCompetitorsTableModelTest : public QObject {
    Q_OBJECT

private slots:
    void namesInOrderWhateverTheirCase();
    void descendingDistanceOutlastsRefreshes();
    void distanceTexts_data();
    void distanceTexts();
    void rolesAndHeaders();
};

void LiveCompetitorsTableModelTest::namesInOrderWhateverTheirCase()
{
    // False stands for metric. The object is kept for the whole test, so the units hold until its
    // end.
    const UnitHome home(false);
    QuantityPrinter printer;
    LiveCompetitorsTableModel model(&printer);
    // Rechecks the model at each change signal and reports a breach as a failure of the running
    // test.
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    ModelSignals seen(model);
    model.setCompetitors({rider("bob", 100.0, 1), rider("Alice", 300.0, 2), rider("carl", 200.0, 3)});
    // A new list is announced as one reset, not as rows removed and inserted.
    QCOMPARE(seen.take(), QStringList{"reset"});
    QCOMPARE(column(model, LiveCompetitorsTableModel::NameRole), (QStringList{"Alice", "bob", "carl"}));

    // The names as stored, not shortened.
    model.setCompetitors({rider("Jan van Dijk", 100.0)});
    QCOMPARE(column(model, LiveCompetitorsTableModel::NameRole), QStringList{"Jan van Dijk"});
    // An empty list clears the table instead of leaving the last riders standing.
    model.setCompetitors({});
    QCOMPARE(model.rowCount(), 0);
}

// The order is picked once and the list then replaced, as happens while riders move. Column 0
// sorts by name and column 1 by distance.
void LiveCompetitorsTableModelTest::descendingDistanceOutlastsRefreshes()
{
    const UnitHome home(false);
    QuantityPrinter printer;
    LiveCompetitorsTableModel model(&printer);
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    model.setCompetitors({rider("Bea", 1500.0, 1), rider("Anna", 900.0, 2), rider("Cor", 5200.0, 3)});
    ModelSignals seen(model);
    model.sort(1, Qt::DescendingOrder);
    QCOMPARE(seen.take(), QStringList{"reset"});
    QCOMPARE(column(model, LiveCompetitorsTableModel::NameRole), (QStringList{"Cor", "Bea", "Anna"}));

    // No new call to sort(): the new distances of 6000, 5300, 1000 and 100 m have to fall into the
    // descending order chosen before, the newcomer included.
    model.setCompetitors({rider("Bea", 6000.0, 1), rider("Anna", 1000.0, 2), rider("Cor", 5300.0, 3),
                          rider("Dirk", 100.0, 4)});
    QCOMPARE(column(model, LiveCompetitorsTableModel::NameRole), (QStringList{"Bea", "Cor", "Anna", "Dirk"}));

    model.sort(0, Qt::DescendingOrder);
    QCOMPARE(column(model, LiveCompetitorsTableModel::NameRole), (QStringList{"Dirk", "Cor", "Bea", "Anna"}));
    model.sort(1, Qt::AscendingOrder);
    QCOMPARE(column(model, LiveCompetitorsTableModel::NameRole), (QStringList{"Dirk", "Anna", "Cor", "Bea"}));
}

void LiveCompetitorsTableModelTest::distanceTexts_data()
{
    QTest::addColumn<bool>("imperial");
    QTest::addColumn<double>("distance");
    QTest::addColumn<QString>("text");
    // Padded to five, so the right-aligned column lines up.
    QTest::newRow("leading blank") << false << 1234.0 << QStringLiteral(" 1.23 km");
    // 40 m stays in kilometres, so the column does not mix units.
    QTest::newRow("short ride: in km") << false << 40.0 << QStringLiteral(" 0.04 km");
    QTest::newRow("no blank left") << false << 12340.0 << QStringLiteral("12.34 km");
    // 1.5 x 1609.344 = 2414.016 m, exactly a mile and a half.
    QTest::newRow("imperial") << true << 1.5 * 1609.344 << QStringLiteral(" 1.50 mi");
}

void LiveCompetitorsTableModelTest::distanceTexts()
{
    QFETCH(bool, imperial);
    QFETCH(double, distance);
    const UnitHome home(imperial);
    QuantityPrinter printer;
    LiveCompetitorsTableModel model(&printer);
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    model.setCompetitors({rider("Anna", distance)});
    // The text is the same whether asked for by column, as a table view does, or by role, as a QML
    // delegate does.
    QTEST(model.index(0, 1).data().toString(), "text");
    QTEST(model.index(0, 0).data(LiveCompetitorsTableModel::DistanceRole).toString(), "text");
}

void LiveCompetitorsTableModelTest::rolesAndHeaders()
{
    const UnitHome home(false);
    QuantityPrinter printer;
    LiveCompetitorsTableModel model(&printer);
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    // The header ignores the orientation: section 0 is the name and section 1 the distance either
    // way.
    for (Qt::Orientation orientation : {Qt::Horizontal, Qt::Vertical}) {
        QCOMPARE(model.headerData(0, orientation).toString(), QStringLiteral("Name"));
        QCOMPARE(model.headerData(1, orientation).toString(), QStringLiteral("Current Distance"));
        QVERIFY(!model.headerData(0, orientation, Qt::ToolTipRole).isValid());
    }
    // Qt::UserRole is 256, so the roles start right after it. QML delegates bind to these role
    // names, so a renamed role breaks them without a compile error.
    QCOMPARE(model.roleNames(), (QHash<int, QByteArray>{{257, "nameRole"}, {258, "distanceRole"}}));

    model.setCompetitors({rider("Anna", 900.0)});
    QCOMPARE(model.columnCount(), 2);
    QCOMPARE(model.index(0, 1).data(LiveCompetitorsTableModel::NameRole).toString(), QStringLiteral("Anna"));
    QCOMPARE(model.index(0, 0).data().toString(), QStringLiteral("Anna"));
    // 130 is Qt::AlignRight (2) together with Qt::AlignVCenter (128).
    for (int column : {0, 1})
        QCOMPARE(model.index(0, column).data(Qt::TextAlignmentRole).toInt(), 130);
    QVERIFY(!model.index(0, 0).data(Qt::ToolTipRole).isValid());
    // Row -1 and the row just past the end give an empty value and no read outside the list.
    QVERIFY(!model.index(-1, 0).data().isValid());
    QVERIFY(!model.index(1, 0).data().isValid());
    // A cell has no children. A table model has to answer 0 here, or views would take it for a
    // tree.
    QCOMPARE(model.rowCount(model.index(0, 0)), 0);
    QCOMPARE(model.columnCount(model.index(0, 0)), 0);
}

// The model needs no window system, so a core application is enough.
QTEST_GUILESS_MAIN(LiveCompetitorsTableModelTest)
#include "tst_livecompetitorstablemodel.moc"
