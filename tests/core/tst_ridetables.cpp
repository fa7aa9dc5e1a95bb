#include "core/downloadregion.h"
#include "core/ridetables.h"
#include "tests/support/markingtranslator.h"

#include <QTest>

namespace cfg = velorin::config;
using velorin::model::DownloadRegion;

class RideTablesTest : public QObject {
    Q_OBJECT

private slots:
    void trainingZonesInWatts_data();
    void trainingZonesInWatts();
    void relativePowerColour_data();
    void relativePowerColour();
    void trainingZoneNamesAndColours();
    void downloadRegions_data();
    void downloadRegions();
    void hudThemeNames_data();
    void hudThemeNames();
    void rideViewControlNames();
    void columnHeaders();
    void liveCompetitorColours_data();
    void liveCompetitorColours();
    void furtherConstants();
};

void RideTablesTest::trainingZonesInWatts_data()
{
    QTest::addColumn<int>("threshold");
    QTest::addColumn<QList<int>>("bounds"); // lower, upper per zone

    QTest::newRow("200 W") << 200 << QList<int>{0, 110, 111, 150, 151, 180, 181, 210, 211, 242, 243, 20000};
    QTest::newRow("100 W") << 100 << QList<int>{0, 55, 56, 75, 76, 90, 91, 105, 106, 121, 122, 10000};
    QTest::newRow("rounded down") << 257 << QList<int>{0, 141, 142, 192, 193, 231, 232, 269, 270, 310, 311, 25700};
    QTest::newRow("no threshold") << 0 << QList<int>{0, 0, 1, 0, 1, 0, 1, 0, 1, 0, 1, 0};
}

void RideTablesTest::trainingZonesInWatts()
{
    QFETCH(int, threshold);
    QFETCH(QList<int>, bounds);

    const QList<cfg::TrainingZoneRange> ranges = cfg::trainingZoneRanges(threshold);
    QCOMPARE(ranges.size(), 6);
    QList<int> actual;
    for (const cfg::TrainingZoneRange& range : ranges)
        actual << range.lowerWatts << range.upperWatts;
    QCOMPARE(actual, bounds);
    QCOMPARE(ranges.at(3).name, QStringLiteral("4 Lactate Treshold"));
    QCOMPARE(ranges.at(3).colour, QColor(255, 103, 56));
}

void RideTablesTest::relativePowerColour_data()
{
    QTest::addColumn<double>("relativePower");
    QTest::addColumn<int>("zone");

    QTest::newRow("nothing") << 0.0 << 0;
    QTest::newRow("top of recovery") << 0.55 << 0;
    QTest::newRow("exactly 0.75") << 0.75 << 1;
    QTest::newRow("just above 0.75") << 0.7501 << 2;
    QTest::newRow("threshold") << 1.0 << 3;
    QTest::newRow("exactly 1.21") << 1.21 << 4;
    QTest::newRow("above 1.21") << 1.2101 << 5;
    QTest::newRow("far above") << 250.0 << 5;
    QTest::newRow("negative") << -1.0 << 0;
}

void RideTablesTest::relativePowerColour()
{
    QFETCH(double, relativePower);
    QFETCH(int, zone);
    QCOMPARE(cfg::trainingZoneIndex(relativePower), zone);
    QCOMPARE(cfg::trainingZoneColour(relativePower), cfg::trainingZones().at(zone).colour);
}

void RideTablesTest::trainingZoneNamesAndColours()
{
    const auto& zones = cfg::trainingZones();
    QCOMPARE(zones.size(), 6);
    const QStringList names{"1 Active Recovery", "2 Endurance", "3 Tempo", "4 Lactate Treshold", "5 VO2Max",
                            "6 Anaerobic"};
    const QList<QColor> colours{QColor(50, 139, 255), QColor(89, 192, 87), QColor(255, 204, 63),
                                QColor(255, 103, 56), QColor(255, 49, 17), QColor(128, 0, 128)};
    const QList<double> bounds{0.55, 0.75, 0.9, 1.05, 1.21, 100};
    for (int i = 0; i < zones.size(); ++i) {
        QCOMPARE(zones.at(i).name, names.at(i));
        QCOMPARE(zones.at(i).colour, colours.at(i));
        QCOMPARE(zones.at(i).colour.alpha(), 255);
        QCOMPARE(zones.at(i).upperBound, bounds.at(i));
    }
}

void RideTablesTest::downloadRegions_data()
{
    QTest::addColumn<int>("region");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("code");

    QTest::newRow("none chosen") << 0 << "Unknown" << "eu";
    QTest::newRow("Europe") << 1 << "Europe" << "eu";
    QTest::newRow("North America") << 2 << "North America" << "us";
    QTest::newRow("Australia") << 3 << "Australia/NZ" << "au";
    QTest::newRow("4") << 4 << "Unknown" << "eu";
    QTest::newRow("negative") << -2 << "Unknown" << "eu";
}

void RideTablesTest::downloadRegions()
{
    QFETCH(int, region);
    QFETCH(QString, name);
    QFETCH(QString, code);
    const DownloadRegion value = velorin::model::downloadRegionFromInt(region);
    QCOMPARE(velorin::model::enumToInt(value), region);
    QCOMPARE(velorin::model::downloadRegionCode(value), code);
    // The pages show the name in the rider's language; the log keeps the program's own.
    const velorin::test::MarkingTranslator translation({"DownloadRegion"});
    QCOMPARE(velorin::model::downloadRegionName(value), name);
    QCOMPARE(velorin::model::shownDownloadRegionName(value), velorin::test::MarkingTranslator::marked(name));
}

void RideTablesTest::hudThemeNames_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("theme");

    QTest::newRow("modern") << "modern" << "modern";
    QTest::newRow("classic") << "classic" << "classic";
    QTest::newRow("daylight") << "daylight" << "daylight";
    QTest::newRow("Classic") << "Classic" << "modern";
    QTest::newRow("empty") << "" << "modern";
}

void RideTablesTest::hudThemeNames()
{
    QFETCH(QString, name);
    QFETCH(QString, theme);
    QCOMPARE(cfg::hudThemeName(name), theme);
}

void RideTablesTest::rideViewControlNames()
{
    const QStringList views{"all", "allProfileOnTop", "profileAndVideo", "dialsAndVideo", "onlyVideo", "all"};
    for (int mode = 0; mode < views.size(); ++mode)
        QCOMPARE(cfg::mainViewModeName(mode), views.at(mode));
    QCOMPARE(cfg::mainViewModeName(-1), QStringLiteral("all"));

    const QStringList route{"default", "onlyComplete", "onlyZoomed", "default", "default"};
    const QStringList workout{"workout", "onlyComplete", "workout", "workout", "workoutAndCompleteProfile"};
    for (int mode = 0; mode < route.size(); ++mode) {
        QCOMPARE(cfg::profileModeName(mode, false), route.at(mode));
        QCOMPARE(cfg::profileModeName(mode, true), workout.at(mode));
    }

    QCOMPARE(cfg::mapModeName(false), QStringLiteral("off"));
    QCOMPARE(cfg::mapModeName(true), QStringLiteral("street"));

    const QStringList backgrounds{"#33353839", "#66353839", "#99353839", "#CC353839", "#FF353839", "#99353839"};
    for (int opacity = 0; opacity < backgrounds.size(); ++opacity)
        QCOMPARE(cfg::metricsBackgroundColorName(opacity), backgrounds.at(opacity));
}

void RideTablesTest::columnHeaders()
{
    const QStringList activities{"Rank", "Rider", "Date", "Finish Time", "Power", "Watt/Kg", "Speed"};
    for (int column = 0; column < activities.size(); ++column)
        QCOMPARE(cfg::previousActivitiesColumnHeader(column), activities.at(column));
    QCOMPARE(cfg::previousActivitiesColumnHeader(7), QString());
    QCOMPARE(cfg::previousActivitiesColumnHeader(-1), QString());

    const QStringList workouts{"Name", "Author", "Duration", "Tags"};
    for (int column = 0; column < workouts.size(); ++column)
        QCOMPARE(cfg::workoutListColumnHeader(column), workouts.at(column));
    QCOMPARE(cfg::workoutListColumnHeader(4), QString());
}

void RideTablesTest::liveCompetitorColours_data()
{
    QTest::addColumn<int>("competitor");
    QTest::addColumn<QColor>("colour");

    QTest::newRow("0") << 0 << QColor(Qt::red);
    QTest::newRow("5") << 5 << QColor(Qt::yellow);
    QTest::newRow("11") << 11 << QColor(Qt::darkYellow);
    QTest::newRow("12 wraps") << 12 << QColor(Qt::red);
    QTest::newRow("13 is green") << 13 << QColor(Qt::green);
    QTest::newRow("negative stays in the table") << -1 << QColor(Qt::darkYellow);
}

void RideTablesTest::liveCompetitorColours()
{
    QFETCH(int, competitor);
    QFETCH(QColor, colour);
    QCOMPARE(cfg::liveCompetitorColour(competitor), colour);
}

void RideTablesTest::furtherConstants()
{
    QCOMPARE(cfg::sha1DigestLength(), 20);
    QCOMPARE(QString::fromUtf16(cfg::missingValueText), QString(QChar(0x2014)));
    QCOMPARE(qstrlen(cfg::dialWidthText), 8u);
    QCOMPARE(QByteArray(cfg::routeDescriptionImageToken), QByteArray("<img src=\""));
    QCOMPARE(QByteArray(cfg::routeDescriptionTextToken), QByteArray("TEXT(\""));
    QCOMPARE(cfg::tenthOfAMileMetres, 2 * cfg::twentiethOfAMileMetres);

    const QDateTime time(QDate(2026, 5, 4), QTime(7, 8, 9, 12), Qt::UTC);
    QCOMPARE(time.toString(QLatin1String(cfg::tcxTimeFormat)), QStringLiteral("2026-05-04T07:08:09"));
    QCOMPARE(time.toString(QLatin1String(cfg::tcxTimeFormatWithMilliseconds)), QStringLiteral("2026-05-04T07:08:09.012"));
}

QTEST_GUILESS_MAIN(RideTablesTest)
#include "tst_ridetables.moc"
