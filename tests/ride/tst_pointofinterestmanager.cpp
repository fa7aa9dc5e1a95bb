/*
 * Tests how PointOfInterestManager obtains a route's points and when it announces them. For a web
 * route, loadPoi fetches JSON from a stubbed API, and the climb markers in it gain a summary and
 * distance notes computed from the route's profile; a GPX route keeps the points it came with. The
 * announcement tests feed setDistance with a simulated ride and count the showPoiMessage signals.
 * Environment, clock and account are rebuilt around each test.
 */
#include "ride/pointofinterestmanager.h"

#include "model/unitconverter.h"
#include "services/velorinapiclient.h"
#include "tests/support/accountfixture.h"
#include "tests/support/manualclock.h"
#include "tests/support/tempenvironment.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSettings>
#include <QSignalSpy>
#include <QTest>

#include <memory>

using velorin::model::PointOfInterest;
using velorin::ride::PointOfInterestManager;
using velorin::test::AccountFixture;
using velorin::test::HttpReply;

namespace {

// Goes into the route's information and into the stubbed URL. Both have to agree, or the manager's
// request would not meet the prepared reply.
constexpr int routeId = 4711;

// 10 km: flat at 100 m, a climb of 6 % from 2 km to 5 km (180 m up), flat again; every
// altitude a whole number so the sums are exact.
RealLifeVideo climbRoute(int rideType = RideTypeWeb, std::vector<PointOfInterest> ownPoints = {})
{
    std::vector<ProfileEntry> entries;
    for (int metres = 0; metres <= 10000; metres += 100) {
        // The slope holds for the stretch that begins at an entry, so 5000 m already has slope 0
        // while its altitude is the full 280 m. The clamp below keeps the altitude at 100 before
        // the climb and 280 after it; at 3500 m it gives 100 + 6 * 15 = 190.
        const bool climbing = metres >= 2000 && metres < 5000;
        const int altitude = 100 + 6 * std::clamp((metres - 2000) / 100, 0, 30);
        entries.emplace_back(metres, climbing ? 6.0 : 0.0, altitude);
    }
    // The ride type decides where the points come from: RideTypeWeb makes loadPoi ask the service,
    // RideTypeGpx makes it keep ownPoints.
    RideInformation information(QStringLiteral("climb.vlrt"), QStringLiteral("Climb"), QString(), rideType);
    information.id = routeId;
    return RealLifeVideo(information, {}, {}, {}, Profile(1, std::move(entries)), std::move(ownPoints), {}, {});
}

QJsonObject servicePoint(const QString& type, double metres, const QString& name, const QString& description = {})
{
    return QJsonObject { { QStringLiteral("type"), type }, { QStringLiteral("meterMarker"), metres },
        { QStringLiteral("name"), name }, { QStringLiteral("description"), description },
        { QStringLiteral("duration"), 15 } };
}

// Wraps the points in an object under the key "poi", the shape in which the manager receives them.
QByteArray poiBody(const QJsonArray& points)
{
    return QJsonDocument(QJsonObject { { QStringLiteral("poi"), points } }).toJson();
}

// The service's climb, deliberately out of order, with a sight on the way up.
const QJsonArray climbPoints { servicePoint(QStringLiteral("climb_top"), 5000, QStringLiteral("Col")),
    servicePoint(QStringLiteral("geographical"), 7000, QStringLiteral("Lake"), QStringLiteral("<b>blue</b>")),
    servicePoint(QStringLiteral("climb_bot"), 2000, QStringLiteral("Col"), QStringLiteral("service text")),
    servicePoint(QStringLiteral("geographical"), 3500, QStringLiteral("Chapel")) };

struct Texts {
    double distance;
    int type;
    QString text;
};

} // namespace

class PointOfInterestManagerTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void servicePointsGetClimbNotes_data();
    void servicePointsGetClimbNotes();
    void climbsWithoutLengthOrPartnerStayAsTheyAre();
    void climbMarkersOffTheRouteGetOnlyReachableNotes_data();
    void climbMarkersOffTheRouteGetOnlyReachableNotes();
    void failedRequestLeavesNoPoints();
    void localRouteKeepsItsOwnPoints();
    void eachPointIsAnnouncedOnceInItsWindow();
    void lapWrapAnnouncesThePointsAgain();
    void smallBackwardMovesDoNotRepeat();

private:
    std::vector<PointOfInterest> loadedPoints(const QJsonArray& points, bool imperial = false);

    // Declared in the order they are built. The account is constructed with the clock, so cleanup
    // releases them in reverse and the clock outlasts the account.
    std::unique_ptr<velorin::test::TempEnvironment> m_environment;
    std::unique_ptr<velorin::test::ManualClock> m_clock;
    std::unique_ptr<AccountFixture> m_account;
};

// QTest runs this before each test function and again for each data row, so stubbed replies and
// recorded requests do not carry over from one row to the next.
void PointOfInterestManagerTest::init()
{
    m_environment = std::make_unique<velorin::test::TempEnvironment>();
    m_clock = std::make_unique<velorin::test::ManualClock>();
    m_account = std::make_unique<AccountFixture>(velorin::services::SignInHandlerFactory {}, *m_clock);
    QVERIFY(m_account->isValid());
}

void PointOfInterestManagerTest::cleanup()
{
    m_account.reset();
    m_clock.reset();
    m_environment.reset();
    // The unit system is shared static state. Without the reset, an imperial row could leave its
    // choice behind for the tests that follow.
    UnitConverter::resetUnitSystem();
}

// Takes service points through the complete load and returns what the manager made of them. The
// result is returned by value because the manager lives no longer than this call.
std::vector<PointOfInterest> PointOfInterestManagerTest::loadedPoints(const QJsonArray& points, bool imperial)
{
    // The setting has to be written before the reset, so that the converter takes up the new
    // choice when it next needs a unit system.
    QSettings().setValue("units", imperial ? "Imperial" : "Metric");
    UnitConverter::resetUnitSystem();
    m_account->api().route("GET", QStringLiteral("/api/ride/%1/poi").arg(routeId), HttpReply::json(poiBody(points)));
    PointOfInterestManager manager(climbRoute());
    // The spy is connected before loadPoi so that the signal cannot be missed. If none arrives
    // within 5 s, the caller gets an empty list.
    QSignalSpy loaded(&manager, &PointOfInterestManager::pointsOfInterestLoaded);
    manager.loadPoi(m_account->client());
    if (!loaded.wait(5000))
        return {};
    return manager.pointsOfInterest();
}

// Notes are counted back from the top in whole kilometres or miles and stay strictly above the
// bottom. In metric, 5000 m gives 4000 and 3000; 2000 is the bottom itself and carries the summary
// instead. In imperial, the second mile back would be at about 1781 m, below the bottom, so one
// note is left.
void PointOfInterestManagerTest::servicePointsGetClimbNotes_data()
{
    QTest::addColumn<bool>("imperial");
    QTest::addColumn<QList<double>>("distances");
    // Matches distances entry by entry. An empty string stands for a point without text, such as
    // the chapel or the climb's top, and the lake's markup is expected back unchanged.
    QTest::addColumn<QStringList>("texts");
    // The summary's length is right-aligned in five characters.
    QTest::newRow("metric: a note every kilometre")
        << false << QList<double> { 2000, 3000, 3500, 4000, 5000, 7000 }
        << QStringList { QStringLiteral(" 3.00km to go, 180m to climb, average grade 6.0%"),
               QStringLiteral("2km to go, 120m to climb, next km 6.0%"), QString(),
               QStringLiteral("1km to go, 60m to climb, next km 6.0%"), QString(), QStringLiteral("<b>blue</b>") };
    // One mile before the top lies 3390.656 m along; the profile counts the rises of the
    // 100 m stretches from there, 17 of 6 m, and 102 m is 335 ft.
    QTest::newRow("imperial: a note every mile")
        << true << QList<double> { 2000, 5000 - 1609.344, 3500, 5000, 7000 }
        << QStringList { QStringLiteral(" 1.86mi to go, 591ft to climb, average grade 6.0%"),
               QStringLiteral("1mi to go, 335ft to climb, next mi 6.0%"), QString(), QString(),
               QStringLiteral("<b>blue</b>") };
}

void PointOfInterestManagerTest::servicePointsGetClimbNotes()
{
    QFETCH(bool, imperial);
    QFETCH(QList<double>, distances);
    QFETCH(QStringList, texts);
    const std::vector<PointOfInterest> points = loadedPoints(climbPoints, imperial);
    // Checked first because the loop indexes points by the expected count. The expected distances
    // ascend although climbPoints does not, so this covers the sorting too.
    QCOMPARE(int(points.size()), distances.size());
    for (int i = 0; i < distances.size(); ++i) {
        QCOMPARE(points[i].distance(), distances[i]);
        QCOMPARE(points[i].text(), texts[i]);
    }
    // The notes carry the climb's title and a display time of their own.
    const auto note = std::find_if(
        points.begin(), points.end(), [](const PointOfInterest& p) { return p.type() == PointOfInterest::Climb; });
    // Must pass before note is dereferenced; a failed QVERIFY leaves the test function.
    QVERIFY(note != points.end());
    QCOMPARE(note->title(), QStringLiteral("Col"));
    QCOMPARE(note->extra(), PointOfInterestManager::climbNoteSeconds);
}

void PointOfInterestManagerTest::climbsWithoutLengthOrPartnerStayAsTheyAre()
{
    // A top on its bottom's spot, then a bottom whose top never comes: no summary, no note.
    const QJsonArray points { servicePoint(
                                  QStringLiteral("climb_bot"), 3000, QStringLiteral("Flat"), QStringLiteral("kept")),
        servicePoint(QStringLiteral("climb_top"), 3000, QStringLiteral("Flat")),
        servicePoint(QStringLiteral("climb_bot"), 6000, QStringLiteral("Open"), QStringLiteral("open end")) };
    const std::vector<PointOfInterest> loaded = loadedPoints(points);
    // Three points in, three out: no note was added. Index 0 is the bottom at 3000 m with its own
    // text, so it stays ahead of the top on the same spot, and the climb of zero length gets no
    // summary with an average grade.
    QCOMPARE(loaded.size(), std::size_t(3));
    QCOMPARE(loaded[0].text(), QStringLiteral("kept"));
    QCOMPARE(loaded[2].text(), QStringLiteral("open end"));
}

void PointOfInterestManagerTest::climbMarkersOffTheRouteGetOnlyReachableNotes_data()
{
    QTest::addColumn<double>("bottom");
    QTest::addColumn<double>("top");
    // Notes are wanted where they lie above the bottom and on the route. Counting back from 2e7 m
    // in steps of 1000 passes nearly 20000 places, of which 9000 down to 3000 remain; 10000, the
    // very end, is left out.
    QTest::addColumn<QList<double>>("notes");
    // The route is 10 km long and starts at 0.
    QTest::newRow("top far beyond the end")
        << 2000.0 << 2e7 << QList<double> { 3000, 4000, 5000, 6000, 7000, 8000, 9000 };
    // The start of the route does count, so 0 is in the list although the end is not.
    QTest::newRow("bottom far before the start") << -2e7 << 5000.0 << QList<double> { 0, 1000, 2000, 3000, 4000 };
    // At 1e300 neighbouring doubles lie much further apart than 1000, so subtracting a kilometre
    // changes nothing and counting back would never reach the route. No note is expected.
    QTest::newRow("top beyond any count") << 2000.0 << 1e300 << QList<double> {};
}

void PointOfInterestManagerTest::climbMarkersOffTheRouteGetOnlyReachableNotes()
{
    QFETCH(double, bottom);
    QFETCH(double, top);
    QFETCH(QList<double>, notes);
    const QJsonArray points { servicePoint(QStringLiteral("climb_bot"), bottom, QStringLiteral("Wall")),
        servicePoint(QStringLiteral("climb_top"), top, QStringLiteral("Wall")) };
    QList<double> made;
    for (const PointOfInterest& point : loadedPoints(points)) {
        // Bottom and top come back as points too; the type filter leaves just the generated notes,
        // in the order the manager holds them.
        if (point.type() == PointOfInterest::Climb)
            made.append(point.distance());
    }
    QCOMPARE(made, notes);
}

void PointOfInterestManagerTest::failedRequestLeavesNoPoints()
{
    m_account->api().route("GET", QStringLiteral("/api/ride/%1/poi").arg(routeId), HttpReply::withStatus(500));
    PointOfInterestManager manager(climbRoute());
    QSignalSpy loaded(&manager, &PointOfInterestManager::pointsOfInterestLoaded);
    QSignalSpy shown(&manager, &PointOfInterestManager::showPoiMessage);
    manager.loadPoi(m_account->client());
    // The loaded signal is also sent when the server answers with status 500, so whoever waits for
    // it can go on without points.
    QVERIFY(loaded.wait(5000));
    QVERIFY(manager.pointsOfInterest().empty());
    for (double d = 0; d < 10000; d += 10)
        manager.setDistance(d);
    QCOMPARE(shown.size(), 0);
}

void PointOfInterestManagerTest::localRouteKeepsItsOwnPoints()
{
    const std::vector<PointOfInterest> own { PointOfInterest(
                                                 PointOfInterest::ClimbTop, 5000, QStringLiteral("Col"), {}, 5),
        PointOfInterest(PointOfInterest::ClimbBottom, 2000, QStringLiteral("Col"), QStringLiteral("own text"), 5) };
    PointOfInterestManager manager(climbRoute(RideTypeGpx, own));
    manager.loadPoi(m_account->client());
    // The top is deliberately listed before the bottom. Equality with the input shows that local
    // points are neither sorted nor given notes or a summary, and the request count shows that the
    // service was not asked.
    QCOMPARE(manager.pointsOfInterest(), own);
    QCOMPARE(m_account->api().requests().size(), 0);
}

void PointOfInterestManagerTest::eachPointIsAnnouncedOnceInItsWindow()
{
    const std::vector<PointOfInterest> own { PointOfInterest(PointOfInterest::Geographical, 1000, "Bridge", "a", 5),
        PointOfInterest(PointOfInterest::Geographical, 1030, "Mill", "b", 5),
        PointOfInterest(PointOfInterest::Geographical, 4000, "Tower", "c", 5) };
    PointOfInterestManager manager(climbRoute(RideTypeGpx, own));
    manager.loadPoi(m_account->client());
    QSignalSpy shown(&manager, &PointOfInterestManager::showPoiMessage);
    // Steps of 2.5 m put many updates near each point, so a point announced on more than one of
    // them would appear repeatedly in titles.
    for (double d = 0; d <= 6000; d += 2.5)
        manager.setDistance(d);
    QStringList titles;
    for (const QList<QVariant>& call : shown)
        titles.append(call.at(0).value<PointOfInterest>().title());
    // The mill, 30 m on, takes over from the bridge as soon as it is passed.
    QCOMPARE(titles, (QStringList { "Bridge", "Mill", "Tower" }));
}

void PointOfInterestManagerTest::lapWrapAnnouncesThePointsAgain()
{
    const std::vector<PointOfInterest> own { PointOfInterest(PointOfInterest::Geographical, 500, "Start arch", "a", 5),
        PointOfInterest(PointOfInterest::Geographical, 9800, "Last bend", "b", 5) };
    PointOfInterestManager manager(climbRoute(RideTypeGpx, own));
    manager.loadPoi(m_account->client());
    QSignalSpy shown(&manager, &PointOfInterestManager::showPoiMessage);
    for (int lap = 0; lap < 3; ++lap) {
        for (double d = 0; d < 10000; d += 4)
            manager.setDistance(d);
    }
    // Two points in three laps. Each lap ends at 9996 m and the next begins at 0, a jump back of
    // almost the whole route, which makes the points due again. The signals alternate between arch
    // and bend, so index 4 is the arch in the third lap.
    QCOMPARE(shown.size(), 6);
    QCOMPARE(shown.at(4).at(0).value<PointOfInterest>().title(), QStringLiteral("Start arch"));
}

void PointOfInterestManagerTest::smallBackwardMovesDoNotRepeat()
{
    const std::vector<PointOfInterest> own { PointOfInterest(PointOfInterest::Geographical, 1000, "Bridge", "a", 5) };
    PointOfInterestManager manager(climbRoute(RideTypeGpx, own));
    manager.loadPoi(m_account->client());
    QSignalSpy shown(&manager, &PointOfInterestManager::showPoiMessage);
    // The first update is already 10 m past the bridge. Going back to 900 m is a step of 110 m,
    // against 5000 m for half the route, so passing the bridge again at 1005 and 1020 m must not
    // add a second signal.
    manager.setDistance(1010);
    // Rolling back before the point and on again: far less than half the route.
    manager.setDistance(900);
    manager.setDistance(1005);
    manager.setDistance(1020);
    QCOMPARE(shown.size(), 1);
}

QTEST_GUILESS_MAIN(PointOfInterestManagerTest)
#include "tst_pointofinterestmanager.moc"
