/*
 * Checks the texts and signals of the ranking table model: shortened names, speeds, gaps, power
 * per kilogram and the widest name. Most tests build a ranking with one entry of interest, hand it
 * to setRanking and compare the text of one role with a column of the data table. Where units
 * matter, a UnitHome is set up first and kept for the whole test, with its flag choosing imperial
 * or metric. Name widths depend on the font loaded once in initTestCase, before the other tests
 * run.
 */
#include "dadozarev/ridescreen/rankinglistmodel.h"
#include "tests/support/modelsignals.h"
#include "tests/support/unithome.h"

#include <QAbstractItemModelTester>
#include <QFontDatabase>
#include <QScopeGuard>
#include <QTest>

#include <optional>

using velorin::dadozarev::RankingListModel;
using velorin::test::ModelSignals;
using velorin::test::UnitHome;
using velorin::util::time::DurationType;

namespace {

constexpr std::int64_t ticksPerSecond = velorin::util::time::ticksPerSecond;

const QDate raceDay(2026, 4, 1);

// Serves both as the owner of a ranking and as the rider's own row. The default name is the one
// that other rows must match to count as an earlier ride of the rider.
Competitor rider(const QString& name = QStringLiteral("Jan van Dijk"))
{
    return Competitor(Competitor::selfId, name, 75.0, raceDay, Qt::blue, Competitor::Self);
}

Competitor other(int id, const QString& name, int type = Competitor::Recorded, double weight = 70.0)
{
    return Competitor(id, name, weight, raceDay, Qt::red, type);
}

// The ranking with the rider's row first and one row of the given entry after it.
Ranking withRow(const RankingEntry& entry)
{
    // The entry of interest is row 1, which is why the tests using this helper read their texts
    // from there.
    return Ranking(rider(), {RankingEntry(1, rider(), 1000.0, 8.0, 200), entry});
}

QString text(const RankingListModel& model, int row, int role)
{
    return model.index(row).data(role).toString();
}

// The running number is rank and competitor id at once, starting at 1. All rows share distance,
// speed and power, so only the names, ids and ranks tell them apart.
Ranking namedRows(const QStringList& names)
{
    std::vector<RankingEntry> entries;
    int id = 0;
    for (const QString& name : names) {
        ++id;
        entries.emplace_back(id, other(id, name), 100.0, 8.0, 200);
    }
    return Ranking(rider(), entries);
}

} // namespace

class RankingListModelTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();

    void nameTexts_data();
    void nameTexts();
    void nameDateInTheChosenLanguage();
    void speedTexts_data();
    void speedTexts();
    void gapTexts_data();
    void gapTexts();
    void wattsPerKilogram_data();
    void wattsPerKilogram();
    void rolesOfTheRow();
    void sameCountChangesTheDataOnly();
    void longestName_data();
    void longestName();
};

void RankingListModelTest::initTestCase()
{
    // The face the table draws names with, which the program loads at start.
    QVERIFY2(QFontDatabase::addApplicationFont(QStringLiteral(":/res/fonts/Roboto-Medium.ttf")) >= 0,
             "the shipped Roboto Medium face is missing (scripts/install-deps)");
}

void RankingListModelTest::nameTexts_data()
{
    QTest::addColumn<Competitor>("competitor");
    QTest::addColumn<QString>("name");
    // The C locale's short date.
    QTest::newRow("recorded") << other(1, QStringLiteral("Anna Berg")) << QStringLiteral("A Berg");
    QTest::newRow("one word") << other(1, QStringLiteral("Anna")) << QStringLiteral("Anna");
    QTest::newRow("empty name: the date alone") << other(1, QString()) << QStringLiteral("1 Apr 2026");
    // A row with the rider's name that is not the rider's own gets the date, to tell the rides
    // apart. The names are compared with case, so the lower-case row below gets none.
    QTest::newRow("the rider's earlier ride") << other(1, QStringLiteral("Jan van Dijk"))
                                              << QStringLiteral("Jv Dijk 1 Apr 2026");
    QTest::newRow("same name in other case") << other(1, QStringLiteral("jan van dijk")) << QStringLiteral("jv dijk");
    QTest::newRow("the rider's own row") << rider() << QStringLiteral("Jv Dijk");
    QTest::newRow("blanks simplified") << other(1, QStringLiteral("Anna\tBerg  ")) << QStringLiteral("AB");
}

void RankingListModelTest::nameTexts()
{
    QFETCH(Competitor, competitor);
    // Metric units, held in a named variable because a temporary would be gone before the model is
    // used.
    const UnitHome home(false);
    RankingListModel model;
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    // The first argument is the rider whose name the rows are compared with, so the data rows
    // depend on the default name of rider().
    model.setRanking(Ranking(rider(), {RankingEntry(1, competitor, 100.0, 8.0, 200)}));
    QTEST(text(model, 0, RankingListModel::NameRole), "name");
}

// The date behind a name is in the formats of the language the rider chose, not the system's.
void RankingListModelTest::nameDateInTheChosenLanguage()
{
    const UnitHome home(false);
    const QLocale before;
    // QCOMPARE leaves the function when it fails. The guard puts the old locale back on that path
    // too, so that later tests do not see French dates.
    auto restore = qScopeGuard([&before] { QLocale::setDefault(before); });
    QLocale::setDefault(QLocale(QStringLiteral("fr_FR")));
    RankingListModel model;
    model.setRanking(Ranking(rider(), {RankingEntry(1, other(1, QStringLiteral("Jan van Dijk")), 100.0, 8.0, 200)}));
    QCOMPARE(text(model, 0, RankingListModel::NameRole), QStringLiteral("Jv Dijk 01/04/2026"));
}

void RankingListModelTest::speedTexts_data()
{
    QTest::addColumn<bool>("imperial");
    QTest::addColumn<double>("speed");
    QTest::addColumn<QString>("text");
    // Speeds come in metres per second: 9.0 times 3.6 is 32.4 km/h, and the same speed is 20.1
    // mph. A speed of zero gives an empty text instead of 0.0.
    QTest::newRow("metric") << false << 9.0 << QStringLiteral("32.4 km/h");
    QTest::newRow("imperial") << true << 9.0 << QStringLiteral("20.1 mph");
    QTest::newRow("fast, no padding") << false << 30.0 << QStringLiteral("108.0 km/h");
    QTest::newRow("standing") << false << 0.0 << QString();
}

void RankingListModelTest::speedTexts()
{
    QFETCH(bool, imperial);
    QFETCH(double, speed);
    const UnitHome home(imperial);
    RankingListModel model;
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    model.setRanking(withRow(RankingEntry(2, other(1, QStringLiteral("Anna")), 500.0, speed, 200)));
    QTEST(text(model, 1, RankingListModel::SpeedRole), "text");
}

void RankingListModelTest::gapTexts_data()
{
    QTest::addColumn<bool>("imperial");
    QTest::addColumn<int>("type");
    // An empty optional means that the entry has no gap at all, which is not the same as a gap of
    // zero seconds.
    QTest::addColumn<std::optional<double>>("timeGapSeconds");
    QTest::addColumn<double>("distanceGap");
    QTest::addColumn<double>("distance");
    QTest::addColumn<QString>("timeText");
    QTest::addColumn<QString>("distanceText");
    // The column holds int, and Qt Test wants the streamed type to match its column, so the enum
    // value is converted once here.
    const int recorded = Competitor::Recorded;
    // Seconds are cut off, 38.9 to 38, while metres are rounded, 0.8 to 1. A negative gap means
    // ahead, and the minus is written apart from the number.
    QTest::newRow("ahead") << false << recorded << std::optional(-38.9) << -0.8 << 900.0 << "- 0m38s" << "- 1 m";
    // Without a sign the time keeps a blank in front, the distance does not.
    QTest::newRow("level: no sign") << false << recorded << std::optional(0.4) << 0.3 << 900.0 << " 0m00s" << "0 m";
    // 3735 s is one hour, 2 minutes and 15 seconds. The hours appear only when there are some, and
    // the minutes then have two digits. 1500 m is already written in kilometres.
    QTest::newRow("behind by an hour") << false << recorded << std::optional(3735.0) << 1500.0 << 900.0
                                       << "+ 1h02m15s" << "+ 1.50 km";
    QTest::newRow("just under the sign") << false << recorded << std::optional(1.0) << 0.49 << 900.0 << "+ 0m01s"
                                         << "0 m";
    // The distance gets its sign where it rounds to 1: 0.49 gives 0 m without one, 0.5 gives + 1
    // m.
    QTest::newRow("just over the sign") << false << recorded << std::optional(1.0) << 0.5 << 900.0 << "+ 0m01s"
                                        << "+ 1 m";
    QTest::newRow("just under, ahead") << false << recorded << std::optional(-1.0) << -0.49 << 900.0 << "- 0m01s"
                                       << "0 m";
    // With no gap the time column shows the distance covered instead and the distance column stays
    // empty. At 0 m, two rows down, both are empty.
    QTest::newRow("no gap: distance covered") << false << recorded << std::optional<double>() << 0.0 << 850.0
                                              << "850 m" << "";
    QTest::newRow("no gap, kilometres") << false << recorded << std::optional<double>() << 0.0 << 12340.0
                                        << "12.34 km" << "";
    QTest::newRow("no gap, not started") << false << recorded << std::optional<double>() << 0.0 << 0.0 << ""
                                         << "";
    // Two miles in metres, 3218.688, so the result is exactly 2.00 mi. Shorter distances are in
    // yards: 100 m is 109.4 and shows as 109, 800 m is 874.9 and shows as 875.
    QTest::newRow("imperial gap") << true << recorded << std::optional(60.0) << 2 * 1609.344 << 900.0 << "+ 1m00s"
                                  << "+ 2.00 mi";
    QTest::newRow("imperial small gap") << true << recorded << std::optional(-5.0) << -100.0 << 900.0 << "- 0m05s"
                                        << "- 109 y";
    QTest::newRow("imperial distance covered") << true << recorded << std::optional<double>() << 0.0 << 800.0
                                               << "875 y" << "";
    // An unset type blanks both texts, whether the entry has a gap or not.
    QTest::newRow("type unset") << false << int(Competitor::Unset) << std::optional(10.0) << 50.0 << 900.0 << ""
                                << "";
    QTest::newRow("type unset, no gap") << false << int(Competitor::Unset) << std::optional<double>() << 0.0
                                        << 900.0 << "" << "";
}

void RankingListModelTest::gapTexts()
{
    QFETCH(bool, imperial);
    QFETCH(int, type);
    QFETCH(std::optional<double>, timeGapSeconds);
    QFETCH(double, distanceGap);
    QFETCH(double, distance);
    const UnitHome home(imperial);
    const Competitor anna = other(1, QStringLiteral("Anna"), type);
    // The two constructors differ in the gap: the longer one takes time and distance gap ahead of
    // the distance, the shorter one leaves the entry without either. The seconds become whole
    // ticks, with any rest cut off by the cast.
    const RankingEntry entry = timeGapSeconds
        ? RankingEntry(2, anna, DurationType(std::int64_t(*timeGapSeconds * ticksPerSecond)), distanceGap, distance,
                       8.0, 200)
        : RankingEntry(2, anna, distance, 8.0, 200);
    RankingListModel model;
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    model.setRanking(withRow(entry));
    QTEST(text(model, 1, RankingListModel::TimeDifferenceRole), "timeText");
    QTEST(text(model, 1, RankingListModel::DistanceDifferenceRole), "distanceText");
}

void RankingListModelTest::wattsPerKilogram_data()
{
    QTest::addColumn<double>("weight");
    QTest::addColumn<int>("power");
    QTest::addColumn<QString>("text");
    // 250 W over 75 kg is 3.33, shown with one decimal. Below one kilogram the weight is not
    // divided by and the text is -1.0, which also covers a weight of zero; exactly 1.0 counts as a
    // weight.
    QTest::newRow("250 W at 75 kg") << 75.0 << 250 << QStringLiteral("3.3");
    QTest::newRow("no weight") << 0.0 << 250 << QStringLiteral("-1.0");
    QTest::newRow("under a kilogram") << 0.9 << 250 << QStringLiteral("-1.0");
    QTest::newRow("one kilogram") << 1.0 << 250 << QStringLiteral("250.0");
}

void RankingListModelTest::wattsPerKilogram()
{
    QFETCH(double, weight);
    QFETCH(int, power);
    RankingListModel model;
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    model.setRanking(withRow(RankingEntry(2, other(1, QStringLiteral("Anna"), Competitor::Recorded, weight), 500.0,
                                          8.0, power)));
    QTEST(text(model, 1, RankingListModel::WattsPerKilogramRole), "text");
}

void RankingListModelTest::rolesOfTheRow()
{
    RankingListModel model;
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    // The first entry is built without a rank and must report -1. The second has rank 4 in row 1,
    // so the rank is that of the entry and not derived from the row.
    model.setRanking(Ranking(rider(), {RankingEntry(rider(), 1000.0, 8.0, 200),
                                       RankingEntry(4, other(1, QStringLiteral("Anna")), 900.0, 8.0, 200)}));
    QCOMPARE(model.roleNames(), (QHash<int, QByteArray>{{257, "name"},
                                                         {258, "color"},
                                                         {259, "rank"},
                                                         {260, "wpkg"},
                                                         {261, "speed"},
                                                         {262, "timeDifference"},
                                                         {263, "distDifference"},
                                                         {264, "thisRider"}}));
    // Compared as QVariant, so the type counts along with the number.
    QCOMPARE(model.index(0).data(RankingListModel::RankRole), QVariant(-1));
    QCOMPARE(model.index(1).data(RankingListModel::RankRole), QVariant(4));
    QCOMPARE(model.index(0).data(RankingListModel::ThisRiderRole), QVariant(true));
    QCOMPARE(model.index(1).data(RankingListModel::ThisRiderRole), QVariant(false));
    QCOMPARE(model.index(0).data(RankingListModel::ColorRole).value<QColor>(), QColor(Qt::blue));
    QVERIFY(!model.index(0).data(Qt::DisplayRole).isValid());
    // There are rows 0 and 1 only, so row 2 is the first past the end.
    QVERIFY(!model.index(2).data(RankingListModel::NameRole).isValid());
    QCOMPARE(model.rowCount(model.index(0)), 0);
}

void RankingListModelTest::sameCountChangesTheDataOnly()
{
    RankingListModel model;
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    ModelSignals seen(model);
    model.setRanking(Ranking());
    QCOMPARE(seen.take(), QStringList());
    model.setRanking(namedRows({"Anna", "Bea", "Cor"}));
    QCOMPARE(seen.take(), QStringList{"inserted 0-2"});
    model.setRanking(namedRows({"Dirk", "Eva", "Fien"}));
    // All roles are named, even though only the names, not the numbers, are new. The rows stay, so
    // a view can keep its delegates.
    QCOMPARE(seen.take(), QStringList{"changed 0-2 []"});
    QCOMPARE(text(model, 2, RankingListModel::NameRole), QStringLiteral("Fien"));
    model.setRanking(namedRows({"Dirk", "Eva"}));
    // A different count replaces the whole table: all three old rows go, then two are inserted,
    // although Dirk and Eva were there before.
    QCOMPARE(seen.take(), (QStringList{"removed 0-2", "inserted 0-1"}));

    // An empty ranking empties the table.
    model.setRanking(Ranking(rider(QStringLiteral("Someone Else")), {}));
    QCOMPARE(seen.take(), QStringList{"removed 0-1"});
    QCOMPARE(model.rowCount(), 0);
    QCOMPARE(model.longestName(), QString());
}

void RankingListModelTest::longestName_data()
{
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<QString>("longest");
    // Roboto draws every digit equally wide: these names are of equal width.
    QTest::newRow("equal widths: the later") << QStringList{"Lap 12", "Lap 21"} << QStringLiteral("L 21");
    QTest::newRow("equal widths, other order") << QStringList{"Lap 21", "Lap 12"} << QStringLiteral("L 12");
    // Measured, not counted: four wide letters outrun ten narrow ones.
    QTest::newRow("widest, not longest") << QStringList{"iiiiiiiiii", "WWWW", "iii"} << QStringLiteral("WWWW");
    QTest::newRow("one row") << QStringList{"Anna"} << QStringLiteral("Anna");
}

void RankingListModelTest::longestName()
{
    QFETCH(QStringList, names);
    RankingListModel model;
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    model.setRanking(namedRows(names));
    QTEST(model.longestName(), "longest");
}

// Loading and measuring fonts needs a GUI application, which this macro sets up and the guiless
// one does not.
QTEST_MAIN(RankingListModelTest)
#include "tst_rankinglistmodel.moc"
