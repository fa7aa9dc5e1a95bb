#include "dadozarev/profile/profilerulers.h"
#include "dadozarev/ridescreen/combinedprofileitem.h"
#include "tests/support/modelsignals.h"
#include "tests/support/unithome.h"

#include <QAbstractItemModelTester>
#include <QTest>

using velorin::dadozarev::profileAltitudeToY;
using velorin::dadozarev::profileDistanceToX;
using velorin::dadozarev::ProfileRulersItem;
using velorin::dadozarev::ProfileRulerText;
using velorin::dadozarev::ProfileRulerTextModel;
using velorin::model::quantities::Quantity;
using velorin::test::ModelSignals;
using velorin::test::UnitHome;

namespace {

constexpr double mile = 1609.344;
constexpr double foot = 0.3048;

// Rulers as the profile item makes them, each model watched by the tester through every
// update that follows.
struct Rulers {
    Rulers()
    {
        rulers.setProfileHeight(150.0);
        rulers.setTotalSize(QSizeF(1000.0, 200.0));
    }

    ProfileRulersItem rulers{profileDistanceToX, profileAltitudeToY};
    QAbstractItemModelTester distanceTester{rulers.distanceTextModel(),
                                            QAbstractItemModelTester::FailureReportingMode::QtTest};
    QAbstractItemModelTester altitudeTester{rulers.altitudeTextModel(),
                                            QAbstractItemModelTester::FailureReportingMode::QtTest};
};

QList<double> values(const ProfileRulerTextModel& model)
{
    QList<double> list;
    for (int row = 0; row < model.rowCount(); ++row)
        list << model.index(row).data(ProfileRulerTextModel::DistanceRole).toDouble();
    return list;
}

QList<double> xs(const ProfileRulerTextModel& model)
{
    QList<double> list;
    for (int row = 0; row < model.rowCount(); ++row)
        list << model.index(row).data(ProfileRulerTextModel::PosRole).toPointF().x();
    return list;
}

QStringList texts(const ProfileRulerTextModel& model)
{
    QStringList list;
    for (int row = 0; row < model.rowCount(); ++row)
        list << model.index(row).data(ProfileRulerTextModel::TextRole).toString();
    return list;
}

bool fuzzyEqual(const QList<double>& a, const QList<double>& b)
{
    if (a.size() != b.size())
        return false;
    for (qsizetype i = 0; i < a.size(); ++i) {
        if (std::abs(a[i] - b[i]) > 1e-3)
            return false;
    }
    return true;
}

QString shown(const QList<double>& list)
{
    QStringList parts;
    for (double value : list)
        parts << QString::number(value, 'f', 4);
    return parts.join(QLatin1Char(' '));
}

} // namespace

// Where the gridlines of the in-ride profile go and what their labels say.
class ProfileRulersTest : public QObject {
    Q_OBJECT

private slots:
    void distanceStep_data();
    void distanceStep();
    void distanceMarkers_data();
    void distanceMarkers();
    void firstAltitudeLine_data();
    void firstAltitudeLine();
    void altitudeStepHoldsWhileMoving();
    void damagedRoutesKeepFewLines_data();
    void damagedRoutesKeepFewLines();
    void labelTexts_data();
    void labelTexts();
    void rowsReplacedInPlace();
    void rolesAndRowsOutside();
};

void ProfileRulersTest::distanceStep_data()
{
    QTest::addColumn<bool>("imperial");
    QTest::addColumn<bool>("moving");
    QTest::addColumn<bool>("fullWidth");
    QTest::addColumn<double>("length");
    QTest::addColumn<double>("step");

    QTest::newRow("moving") << false << true << false << 1000.0 << 200.0;
    QTest::newRow("moving, full width") << false << true << true << 1000.0 << 100.0;
    QTest::newRow("moving, imperial") << true << true << false << 804.672 << 0.1 * mile;
    QTest::newRow("moving, imperial, full width") << true << true << true << 804.672 << 0.05 * mile;
    QTest::newRow("whole ride, a sixth on a step") << false << false << false << 6000.0 << 1000.0;
    QTest::newRow("whole ride, just over a step") << false << false << false << 6001.0 << 2000.0;
    QTest::newRow("whole ride, full width") << false << false << true << 6000.0 << 500.0;
    QTest::newRow("whole ride, short") << false << false << false << 300.0 << 100.0;
    // Past the table's 50 units the steps go on in round decades: a line per 50 km of a
    // 10^9 m ride would be 20,000 rows.
    QTest::newRow("whole ride, beyond the table") << false << false << false << 1.0e6 << 200000.0;
    QTest::newRow("whole ride, 10^9 m") << false << false << false << 1.0e9 << 2.0e8;
    QTest::newRow("whole ride, 10^9 m, imperial") << true << false << false << 1.0e9 << 200000.0 * mile;
    QTest::newRow("whole ride, imperial") << true << false << false << 10000.0 << 2.0 * mile;
    QTest::newRow("whole ride, imperial, full width") << true << false << true << 10000.0 << 1.0 * mile;
}

void ProfileRulersTest::distanceStep()
{
    QFETCH(bool, imperial);
    QFETCH(bool, moving);
    QFETCH(bool, fullWidth);
    QFETCH(double, length);
    QFETCH(double, step);
    const UnitHome home(imperial);
    Rulers made;
    made.rulers.setMoving(moving);
    made.rulers.setFullWidth(fullWidth);
    made.rulers.setDistanceRange(Range(0.0, length));
    QVERIFY2(qAbs(made.rulers.distanceStep() - step) < 1e-9, qPrintable(QString::number(made.rulers.distanceStep())));

    // The lines are that far apart.
    const QList<double> lines = values(*made.rulers.distanceTextModel());
    QVERIFY(lines.size() >= 2);
    QVERIFY(qAbs(lines[1] - lines[0] - step) < 1e-6);
}

void ProfileRulersTest::distanceMarkers_data()
{
    QTest::addColumn<double>("courseStart");
    QTest::addColumn<Range>("range");
    QTest::addColumn<QList<double>>("expectedValues");
    QTest::addColumn<QList<double>>("expectedXs");

    // The rulers are 1000 px wide: a metre of the 1000 m windows is a pixel.
    QTest::newRow("from the route's start") << 0.0 << Range(4800.0, 5800.0)
                                            << QList<double>{4800, 5000, 5200, 5400, 5600}
                                            << QList<double>{0, 200, 400, 600, 800};
    QTest::newRow("counted from the course start") << 1250.0 << Range(1250.0, 2250.0)
                                                   << QList<double>{0, 200, 400, 600, 800}
                                                   << QList<double>{0, 200, 400, 600, 800};
    // The window begins between two lines: the first one lies just left of it.
    QTest::newRow("window between two lines") << 1250.0 << Range(1300.0, 2300.0)
                                              << QList<double>{0, 200, 400, 600, 800, 1000}
                                              << QList<double>{-50, 150, 350, 550, 750, 950};
    QTest::newRow("no ride yet") << 0.0 << Range() << QList<double>{} << QList<double>{};
}

void ProfileRulersTest::distanceMarkers()
{
    QFETCH(double, courseStart);
    QFETCH(Range, range);
    QFETCH(QList<double>, expectedValues);
    QFETCH(QList<double>, expectedXs);
    const UnitHome home(false);
    Rulers made;
    made.rulers.setMoving(true);
    made.rulers.setCourseStartDistance(courseStart);
    made.rulers.setDistanceRange(range);
    const ProfileRulerTextModel& model = *made.rulers.distanceTextModel();
    QVERIFY2(fuzzyEqual(values(model), expectedValues), qPrintable(shown(values(model))));
    QVERIFY2(fuzzyEqual(xs(model), expectedXs), qPrintable(shown(xs(model))));
    for (int row = 0; row < model.rowCount(); ++row)
        QCOMPARE(model.index(row).data(ProfileRulerTextModel::PosRole).toPointF().y(), 0.0);
}

void ProfileRulersTest::firstAltitudeLine_data()
{
    QTest::addColumn<Range>("range");
    QTest::addColumn<QList<double>>("expected");

    // A span of 20 m gives a 5 m step.
    QTest::newRow("positive floor: a line below it") << Range(7.0, 27.0) << QList<double>{5, 10, 15, 20, 25};
    QTest::newRow("negative floor: a line above it") << Range(-7.0, 13.0) << QList<double>{-5, 0, 5, 10};
    QTest::newRow("floor on a step") << Range(10.0, 30.0) << QList<double>{10, 15, 20, 25};
    QTest::newRow("no altitudes yet") << Range() << QList<double>{};
}

void ProfileRulersTest::firstAltitudeLine()
{
    QFETCH(Range, range);
    QFETCH(QList<double>, expected);
    const UnitHome home(false);
    Rulers made;
    made.rulers.setAltitudeRange(range);
    const ProfileRulerTextModel& model = *made.rulers.altitudeTextModel();
    QVERIFY2(fuzzyEqual(values(model), expected), qPrintable(shown(values(model))));

    // Each line at its altitude in the band at the bottom: 150 px of the 200 px rulers.
    for (int row = 0; row < model.rowCount(); ++row) {
        const QPointF pos = model.index(row).data(ProfileRulerTextModel::PosRole).toPointF();
        const double altitude = expected[row];
        QCOMPARE(pos.x(), 0.0);
        QVERIFY(qAbs(pos.y() - (50.0 + 150.0 - (altitude - range.minimum()) / range.length() * 150.0)) < 1e-3);
    }
}

void ProfileRulersTest::altitudeStepHoldsWhileMoving()
{
    const UnitHome home(false);
    struct Step {
        double span;
        double movingStep;
        double standingStep;
    };
    // A quarter of the span is the target: a span of 105 m is within a tenth of the one
    // that chose 25 m, 120 m is not.
    const Step steps[] = {{100.0, 25.0, 25.0}, {105.0, 25.0, 40.0}, {120.0, 40.0, 40.0}, {110.0, 40.0, 40.0},
                          {60.0, 20.0, 20.0}};
    Rulers moving;
    moving.rulers.setMoving(true);
    Rulers standing;
    for (const Step& step : steps) {
        const Range range(300.0, 300.0 + step.span);
        moving.rulers.setAltitudeRange(range);
        standing.rulers.setAltitudeRange(range);
        const QList<double> movingLines = values(*moving.rulers.altitudeTextModel());
        const QList<double> standingLines = values(*standing.rulers.altitudeTextModel());
        QVERIFY(movingLines.size() >= 2 && standingLines.size() >= 2);
        QCOMPARE(movingLines[1] - movingLines[0], step.movingStep);
        QCOMPARE(standingLines[1] - standingLines[0], step.standingStep);
    }
}

void ProfileRulersTest::damagedRoutesKeepFewLines_data()
{
    QTest::addColumn<bool>("moving");
    QTest::addColumn<bool>("fullWidth");
    QTest::addColumn<Range>("distances");
    QTest::addColumn<Range>("altitudes");
    QTest::newRow("an ordinary ride") << false << false << Range(0.0, 3000.0) << Range(99.0, 430.0);
    QTest::newRow("10^9 m long") << false << false << Range(0.0, 1e9) << Range(99.0, 430.0);
    QTest::newRow("10^9 m long, full width") << false << true << Range(0.0, 1e9) << Range(99.0, 430.0);
    QTest::newRow("a million metres up and down") << false << false << Range(0.0, 3000.0) << Range(-1e6, 1e6);
    QTest::newRow("moving through a million metres") << true << false << Range(5e8, 5e8 + 1000.0) << Range(-1e6, 1e6);
    // The ride screen's profile is handed the whole route before its window: its lines of 200 m
    // over 10^9 m held the ride's start for seconds and took gigabytes.
    QTest::newRow("moving, handed the whole of 10^9 m") << true << true << Range(0.0, 1e9) << Range(99.0, 430.0);
    QTest::newRow("to the ends of a double") << false << false << Range(0.0, 1e308) << Range(-1e308, 1e308);
}

void ProfileRulersTest::damagedRoutesKeepFewLines()
{
    QFETCH(bool, moving);
    QFETCH(bool, fullWidth);
    QFETCH(Range, distances);
    QFETCH(Range, altitudes);
    const UnitHome home(false);
    Rulers made;
    made.rulers.setMoving(moving);
    made.rulers.setFullWidth(fullWidth);
    made.rulers.setDistanceRange(distances);
    made.rulers.setAltitudeRange(altitudes);
    // About six distance lines (twelve across the full width) and four altitude lines, one
    // more where the first lies just outside, however long or high the road.
    const int distanceRows = made.rulers.distanceTextModel()->rowCount();
    const int altitudeRows = made.rulers.altitudeTextModel()->rowCount();
    QVERIFY2(distanceRows >= 1 && distanceRows <= (fullWidth ? 13 : 7), qPrintable(QString::number(distanceRows)));
    QVERIFY2(altitudeRows <= 5, qPrintable(QString::number(altitudeRows)));
    for (const double x : xs(*made.rulers.distanceTextModel()))
        QVERIFY(std::isfinite(x));
}

void ProfileRulersTest::labelTexts_data()
{
    QTest::addColumn<bool>("imperial");
    QTest::addColumn<int>("quantity");
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("text");

    QTest::newRow("distance below 10 km") << false << int(Quantity::Distance) << 4800.0 << QStringLiteral(" 4.80 km ");
    QTest::newRow("distance of two digits") << false << int(Quantity::Distance) << 12500.0
                                            << QStringLiteral("12.50 km ");
    QTest::newRow("distance in miles") << true << int(Quantity::Distance) << 0.1 * mile << QStringLiteral(" 0.10 mi ");
    QTest::newRow("altitude") << false << int(Quantity::Altitude) << 120.0 << QStringLiteral("120 m ");
    QTest::newRow("altitude below zero") << false << int(Quantity::Altitude) << -5.0 << QStringLiteral("-5 m ");
    QTest::newRow("altitude in feet") << true << int(Quantity::Altitude) << 100.0 * foot << QStringLiteral("100 ft ");
}

void ProfileRulersTest::labelTexts()
{
    QFETCH(bool, imperial);
    QFETCH(int, quantity);
    QFETCH(double, value);
    QFETCH(QString, text);
    const UnitHome home(imperial);
    ProfileRulerTextModel model{Quantity(quantity)};
    model.setTexts({{value, QPointF()}});
    QCOMPARE(model.index(0).data(ProfileRulerTextModel::TextRole).toString(), text);
    QCOMPARE(model.index(0).data(Qt::DisplayRole).toString(), text);
}

void ProfileRulersTest::rowsReplacedInPlace()
{
    const UnitHome home(false);
    Rulers made;
    made.rulers.setMoving(true);
    made.rulers.setDistanceRange(Range(4800.0, 5800.0));
    ModelSignals seen(*made.rulers.distanceTextModel());

    // The same lines again: nothing to tell.
    made.rulers.setTotalSize(QSizeF(1000.0, 200.0));
    QCOMPARE(seen.take(), QStringList());

    // A narrower item: the same lines, each but the one at the left edge moved, told as one range.
    made.rulers.setTotalSize(QSizeF(800.0, 200.0));
    QCOMPARE(seen.take(), QStringList({"changed 1-4 [258]"}));
    QVERIFY(fuzzyEqual(xs(*made.rulers.distanceTextModel()), {0, 160, 320, 480, 640}));

    // A step further on, the same count: every row holds another value now.
    made.rulers.setDistanceRange(Range(5000.0, 6000.0));
    QCOMPARE(seen.take(), QStringList({"changed 0-4 []"}));
    QCOMPARE(texts(*made.rulers.distanceTextModel()),
             QStringList({" 5.00 km ", " 5.20 km ", " 5.40 km ", " 5.60 km ", " 5.80 km "}));

    // A partly changed list: only the rows that differ.
    ProfileRulerTextModel model(Quantity::Altitude);
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    model.setTexts({{100.0, QPointF(0, 10)}, {110.0, QPointF(0, 20)}, {120.0, QPointF(0, 30)}});
    ModelSignals altitudes(model);
    model.setTexts({{100.0, QPointF(0, 10)}, {110.0, QPointF(0, 25)}, {125.0, QPointF(0, 30)}});
    QCOMPARE(altitudes.take(), QStringList({"changed 1-1 [258]", "changed 2-2 []"}));

    // Another number of lines: the lines there were are taken in place (the first, at 5 km,
    // unchanged), the new ones added at the end, so that a view makes no delegate anew for them.
    made.rulers.setFullWidth(true);
    QCOMPARE(seen.take(), QStringList({"changed 1-4 []", "inserted 5-9"}));
    QCOMPARE(texts(*made.rulers.distanceTextModel()).mid(4, 2), QStringList({" 5.40 km ", " 5.50 km "}));
    // And fewer: only the rows past the new end go.
    made.rulers.setFullWidth(false);
    QCOMPARE(seen.take(), QStringList({"removed 5-9", "changed 1-4 []"}));
    model.setTexts({});
    QCOMPARE(altitudes.take(), QStringList({"removed 0-2"}));
    model.setTexts({{100.0, QPointF()}});
    QCOMPARE(altitudes.take(), QStringList({"inserted 0-0"}));
}

void ProfileRulersTest::rolesAndRowsOutside()
{
    ProfileRulerTextModel model(Quantity::Distance);
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    model.setTexts({{200.0, QPointF(20.0, 0.0)}, {400.0, QPointF(40.0, 0.0)}});
    QCOMPARE(model.roleNames().value(ProfileRulerTextModel::DistanceRole), QByteArray("distance"));
    QCOMPARE(model.roleNames().value(ProfileRulerTextModel::PosRole), QByteArray("pos"));
    QCOMPARE(model.roleNames().value(ProfileRulerTextModel::TextRole), QByteArray("text"));
    QCOMPARE(int(ProfileRulerTextModel::DistanceRole), 257);
    QCOMPARE(model.index(1).data(ProfileRulerTextModel::PosRole).toPointF(), QPointF(40.0, 0.0));
    // A role the model does not serve, and rows that are not there: nothing.
    QVERIFY(!model.index(0).data(300).isValid());
    QVERIFY(!model.data(model.index(-1), ProfileRulerTextModel::TextRole).isValid());
    QVERIFY(!model.data(model.index(2), ProfileRulerTextModel::TextRole).isValid());
}

QTEST_MAIN(ProfileRulersTest)
#include "tst_profilerulers.moc"
