/*
 * Tests three pieces of the ride screen on their own: the shortcut help text, the ride object and
 * the airbrake level suggested for a Wattbike. The help text is taken apart with regular
 * expressions and compared key by key for route and workout rides. For the airbrake, a route with
 * a small made-up profile goes into a RideWrapper, the indicator gets that ride and the rider's
 * distance, and updateValue() works out the level. Setting the inputs alone does not change the
 * level.
 */
#include "dadozarev/overlays/wattbikeindicator.h"
#include "dadozarev/ridescreen/helpmessage.h"
#include "dadozarev/ridescreen/ridewrapper.h"

#include <QRegularExpression>
#include <QTextDocument>
#include <QSignalSpy>
#include <QTest>

#include <memory>

using velorin::dadozarev::HelpMessage;
using velorin::dadozarev::RideWrapper;
using velorin::dadozarev::WattBikeIndicator;

namespace {

// Builds a route in which only the profile varies from test to test. An empty list of entries
// gives the route without a profile that airbrakeWithoutProfileStays() needs.
RealLifeVideo routeWithProfile(std::vector<ProfileEntry> entries)
{
    return RealLifeVideo(RideInformation(QStringLiteral("hill.rlv"), QStringLiteral("Hill"), QString(), RideTypeTacx),
                         {VideoInformation::fromUrl(QUrl::fromLocalFile(QStringLiteral("/videos/hill.mp4")))}, {},
                         {DistanceMappingEntry(0.0, 0, 0.5)}, Profile(1, std::move(entries)), {}, {}, {});
}

// "key=action" for each key of the help table, in reading order: down its first column, then
// down its second.
QStringList helpRows(const QString& text)
{
    // The lazy match ends at the nearest closing tag. A greedy one would run on to the last row
    // and return the table as a single match.
    static const QRegularExpression row(QStringLiteral("<tr>(.*?)</tr>"));
    static const QRegularExpression key(QStringLiteral("<td><b>([^<]*)</b></td><td>&nbsp;</td><td>([^<]*)</td>"));
    QStringList columns[2];
    for (const QRegularExpressionMatch& line : row.globalMatch(text)) {
        // Cells alternate between the two columns, so the first key of a row goes to columns[0]
        // and the second to columns[1]. Joining the lists afterwards restores the reading order:
        // in the route ride the first table row holds E and R, yet R comes eleventh in the result.
        int column = 0;
        for (const QRegularExpressionMatch& match : key.globalMatch(line.captured(1)))
            columns[column++ % 2] << match.captured(1) + QLatin1Char('=') + match.captured(2);
    }
    return columns[0] + columns[1];
}

} // namespace

// The help tests and the airbrake tests share no state; each builds its own objects.
class RideScreenElementsTest : public QObject {
    Q_OBJECT

private slots:
    void helpListsTheKeysOfTheRide_data();
    void helpListsTheKeysOfTheRide();
    void helpWorkoutFlagAnnouncedOnChange();
    void airbrakeFollowsTheRoadAhead_data();
    void airbrakeFollowsTheRoadAhead();
    void airbrakeWithoutProfileStays();
};

// The first "=" after the key separates it from the action, except that in "Q/==Increase Coach
// Power" the key itself is "Q/=". A workout ride leaves out E, C, Q/=, A/- and T, gains TAB, and
// gives R another meaning, which takes the 19 keys to 15.
void RideScreenElementsTest::helpListsTheKeysOfTheRide_data()
{
    QTest::addColumn<bool>("workout");
    QTest::addColumn<QStringList>("rows");
    QTest::newRow("route ride") << false
                                << QStringList{"E=Toggle ERG mode",
                                               "UP=Increase Target power",
                                               "DOWN=Decrease Target power",
                                               "C=Turn on Coach",
                                               "Q/==Increase Coach Power",
                                               "A/-=Decrease Coach Power",
                                               "F=Toggle Fullscreen",
                                               "V=Toggle Views",
                                               "P=Toggle Profile views",
                                               "O=Toggle Profile as Overlay",
                                               "R=Toggle Ranking view",
                                               "M=Toggle Map display",
                                               "Z=Change Map size",
                                               "SPACE=Mark lap",
                                               "ESC=Stop ride",
                                               "L=Toggle Lap display",
                                               "T=Toggle Queue totals (ride queue)",
                                               "S=Take Screenshot",
                                               "H=Toggle Shortcut Keys"};
    QTest::newRow("workout ride") << true
                                  << QStringList{"UP=Increase Target power",
                                                 "DOWN=Decrease Target power",
                                                 "F=Toggle Fullscreen",
                                                 "V=Toggle Views",
                                                 "P=Toggle Profile views",
                                                 "O=Toggle Profile as Overlay",
                                                 "R=Toggle Workout cues",
                                                 "M=Toggle Map display",
                                                 "Z=Change Map size",
                                                 "SPACE=Mark lap",
                                                 "ESC=Stop ride",
                                                 "TAB=Skip to next interval",
                                                 "L=Toggle Lap display",
                                                 "S=Take Screenshot",
                                                 "H=Toggle Shortcut Keys"};
}

void RideScreenElementsTest::helpListsTheKeysOfTheRide()
{
    QFETCH(bool, workout);
    HelpMessage help;
    // Set before the text is read, because the text depends on the kind of ride.
    help.setProperty("workoutActive", workout);
    const QString text = help.property("text").toString();
    QVERIFY(text.startsWith(QStringLiteral("<h3 style=\"margin:0 0 6px 0;\">Shortcut keys</h3>"
                                           "<table cellpadding=\"6\" cellspacing=\"0\"><tr>")));
    QVERIFY(text.endsWith(QStringLiteral("</tr></table>")));
    // Qt shows a text as formatted only if it recognises it as rich text; otherwise the tags
    // themselves would appear.
    QVERIFY(Qt::mightBeRichText(text));
    QTEST(helpRows(text), "rows");
    // Two keys a row, the first column the longer where the count is odd.
    QCOMPARE(text.count(QStringLiteral("<tr>")), (helpRows(text).size() + 1) / 2);
}

// The flag starts as false, so the first call is silent, the second is the one change, and the
// third repeats it.
void RideScreenElementsTest::helpWorkoutFlagAnnouncedOnChange()
{
    HelpMessage help;
    QSignalSpy changed(&help, &HelpMessage::workoutActiveChanged);
    help.setWorkoutActive(false);
    help.setWorkoutActive(true);
    help.setWorkoutActive(true);
    QCOMPARE(changed.size(), 1);
    QCOMPARE(changed.first().at(0).toBool(), true);
}

// The level is the climb in metres over the next 100 m, rounded with halves away from zero and
// kept within 1 to 10. With the rider at 1000 and a 12 % slope from 1050, half of that stretch
// climbs: 50 m at 12 % is 6 m, so level 6. Past the last point its slope carries on: 7.2 % gives
// 7.2 m and level 7.
void RideScreenElementsTest::airbrakeFollowsTheRoadAhead_data()
{
    // The profile as (distance, slope %, altitude) points, the rider's distance, the level.
    QTest::addColumn<QList<QPointF>>("slopes");
    QTest::addColumn<double>("riderDistance");
    QTest::addColumn<int>("level");
    QTest::newRow("4.6 m up") << QList<QPointF>{{0.0, 4.6}} << 0.0 << 5;
    QTest::newRow("1.5 m up, half away from zero") << QList<QPointF>{{0.0, 1.5}} << 0.0 << 2;
    QTest::newRow("4.5 m up, half away from zero") << QList<QPointF>{{0.0, 4.5}} << 300.0 << 5;
    QTest::newRow("flat") << QList<QPointF>{{0.0, 0.0}} << 0.0 << 1;
    QTest::newRow("down") << QList<QPointF>{{0.0, -6.0}} << 0.0 << 1;
    QTest::newRow("14 m up is the top") << QList<QPointF>{{0.0, 14.0}} << 0.0 << 10;
    QTest::newRow("the climb starts ahead") << QList<QPointF>{{0.0, 0.0}, {1050.0, 12.0}} << 1000.0 << 6;
    QTest::newRow("beyond the last point") << QList<QPointF>{{0.0, 0.0}, {500.0, 7.2}} << 2000.0 << 7;
}

void RideScreenElementsTest::airbrakeFollowsTheRoadAhead()
{
    QFETCH(QList<QPointF>, slopes);
    QFETCH(double, riderDistance);
    QFETCH(int, level);
    std::vector<ProfileEntry> entries;
    double altitude = 200.0;
    for (int i = 0; i < slopes.size(); ++i) {
        // Each altitude follows from the slope and length of the stretch before it, so that slopes
        // and altitudes agree. In the row with the climb ahead, the first 1050 m are flat and the
        // second point stays at 200 m.
        if (i > 0)
            altitude += slopes.at(i - 1).y() * 0.01 * (slopes.at(i).x() - slopes.at(i - 1).x());
        entries.emplace_back(slopes.at(i).x(), slopes.at(i).y(), altitude);
    }
    RideWrapper ride;
    ride.setRlv(routeWithProfile(entries));
    WattBikeIndicator indicator;
    QCOMPARE(indicator.value(), 1);
    // As the page sets it up.
    indicator.setProperty("ride", QVariant::fromValue(&ride));
    indicator.setProperty("riderDistance", riderDistance);
    // Still the starting level: setting the ride and the distance does not recalculate, so whoever
    // changes them has to call updateValue() as well.
    QCOMPARE(indicator.value(), 1);
    QSignalSpy changed(&indicator, &WattBikeIndicator::valueChanged);
    QVERIFY(QMetaObject::invokeMethod(&indicator, "updateValue"));
    QCOMPARE(indicator.property("value").toInt(), level);
    // Level 1 is also the starting value, so the flat and downhill rows must send no signal.
    QCOMPARE(changed.size(), level == 1 ? 0 : 1);
    // Nothing has changed since the last call, so the signal count must stay as it was.
    indicator.updateValue();
    QCOMPARE(changed.size(), level == 1 ? 0 : 1);
}

// Brings the level to 8 first, a value unlike the starting 1, so that a reset would show. Each
// later updateValue() then lacks a profile in a different way and must leave the 8 in place
// without a signal.
void RideScreenElementsTest::airbrakeWithoutProfileStays()
{
    RideWrapper climb;
    climb.setRlv(routeWithProfile({ProfileEntry(0.0, 8.0, 100.0)}));
    WattBikeIndicator indicator;
    indicator.setRide(&climb);
    indicator.updateValue();
    QCOMPARE(indicator.value(), 8);

    // The ride goes: its profile goes with it, the last value stays.
    indicator.setRide(nullptr);
    QCOMPARE(indicator.ride(), nullptr);
    indicator.setRiderDistance(0.0);
    QSignalSpy changed(&indicator, &WattBikeIndicator::valueChanged);
    indicator.updateValue();
    QCOMPARE(indicator.value(), 8);

    // A route without a profile, and a ride object that has gone away.
    auto empty = std::make_unique<RideWrapper>();
    empty->setRlv(routeWithProfile({}));
    indicator.setRide(empty.get());
    indicator.updateValue();
    empty.reset();
    // The indicator notices that the ride object was deleted and reports no ride. Otherwise the
    // next updateValue() would follow a dangling pointer.
    QCOMPARE(indicator.ride(), nullptr);
    indicator.updateValue();
    QCOMPARE(indicator.value(), 8);
    QCOMPARE(changed.size(), 0);
}

// No window is opened here; the indicator and the help message are used as plain objects, so no
// GUI application is needed.
QTEST_GUILESS_MAIN(RideScreenElementsTest)
#include "tst_ridescreenelements.moc"
