/*
 * Checks the value types a route is made of: the distance-sorted list, the height profile,
 * positions, courses and points of interest. The list remembers where its last lookup ended, and
 * that cursor decides which entry an exact key belongs to, so in the lookup tests the order of
 * calls is part of the input. The profile tests build on the same idea and ask for results that do
 * not depend on earlier lookups. The remaining tests pin down equality, ordering and text output,
 * with NaN, infinity and nearly equal distances as the hard cases.
 */
#include "model/course.h"
#include "model/distanceindexedlist.h"
#include "model/geoposition.h"
#include "model/pointofinterest.h"
#include "model/profile.h"
#include "tests/support/markingtranslator.h"

#include <QJsonObject>
#include <QTest>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <thread>
#include <vector>

using velorin::model::Course;
using velorin::model::PointOfInterest;

namespace {

// Carries nothing but its key, so a test can tell from the distance alone which entry a lookup
// found.
struct Keyed {
    double distance;
};
// Stands in the same namespace as Keyed, where argument-dependent lookup can find it from a
// template.
double distanceKey(const Keyed& entry) { return entry.distance; }

// Callers pass the distances in ascending order, which finding the entry at or before a distance
// relies on.
DistanceIndexedList<Keyed> listOf(std::initializer_list<double> distances)
{
    std::vector<Keyed> entries;
    for (double d : distances)
        entries.push_back({d});
    return DistanceIndexedList<Keyed>(std::move(entries));
}

// The entries agree with each other: 1000 m at 5 percent lift 100 to the 150 of the second entry.
// From there the slope of -2 has no further entry to end it.
Profile climbThenDescent()
{
    return Profile(1, {ProfileEntry(0.0, 5.0, 100.0), ProfileEntry(1000.0, -2.0, 150.0)});
}

} // namespace

class RouteValueTypesTest : public QObject {
    Q_OBJECT

private slots:
    void lookupFindsEntryAtOrBefore_data();
    void lookupFindsEntryAtOrBefore();
    void lookupOnEmptyListIsEnd();
    void copiesStartWithTheirOwnCursor();
    void lookupsFromManyThreadsStayInBounds();
    void otherThreadsLookUpWithCursorsOfTheirOwn();

    void profileAltitudeAndSlope_data();
    void profileAltitudeAndSlope();
    void profileAltitudeRange_data();
    void profileAltitudeRange();
    void elevationGainCountsOnlyRises();
    void emptyProfileIsFlatAtZero();

    void interpolatedBearingTurnsTheShortWay_data();
    void interpolatedBearingTurnsTheShortWay();
    void interpolationWithoutBearingUsesAzimuth();
    void interpolationBetweenEqualCoordinatesKeepsFirst();
    void geoPositionEquality();

    void courseFactories();
    void courseShownNames_data();
    void courseShownNames();
    void courseOrder_data();
    void courseOrder();
    void courseOrderIsStrictWeakWithNaNStarts();
    void courseEqualityIgnoresPrivateFlag();
    void courseEqualsItself_data();
    void courseEqualsItself();
    void courseJsonIsAlwaysPrivate();

    void poiTypeFromString_data();
    void poiTypeFromString();
    void poiToolTip_data();
    void poiToolTip();
    void poiEqualityIgnoresDisplayTime();
};

void RouteValueTypesTest::lookupFindsEntryAtOrBefore_data()
{
    // The keys build the list, the earlier lookups are played on it in order to place the cursor,
    // and only then is x looked up.
    QTest::addColumn<QList<double>>("keys");
    QTest::addColumn<QList<double>>("earlierLookups");
    QTest::addColumn<double>("x");
    QTest::addColumn<double>("found");

    const QList<double> three{0, 100, 200};
    const QList<double> four{0, 100, 200, 300};
    QTest::newRow("between, from the start") << three << QList<double>{} << 150.0 << 100.0;
    // 150 leaves the cursor on 100, and 40 lies before that entry, so the lookup has to go back.
    QTest::newRow("back after a hit at 100") << three << QList<double>{150.0} << 40.0 << 0.0;
    QTest::newRow("beyond the end") << three << QList<double>{150.0, 40.0} << 250.0 << 200.0;
    // A distance before the first key gives the first entry, not end().
    QTest::newRow("before the start") << three << QList<double>{250.0} << -5.0 << 0.0;
    QTest::newRow("exact first key") << three << QList<double>{} << 0.0 << 0.0;
    // With the cursor on an entry, the next entry's exact key still belongs to the cursor's.
    QTest::newRow("tie keeps the cursor entry") << three << QList<double>{} << 100.0 << 0.0;
    // 250 puts the cursor on 200. Since 100 lies behind it, a search runs, and a search gives an
    // exact key to its own entry.
    QTest::newRow("tie found by search") << three << QList<double>{250.0} << 100.0 << 100.0;
    // The cursor is on 100 and 200 is the very next key, so the tie stays with 100.
    QTest::newRow("150 moved the cursor to 100") << three << QList<double>{150.0} << 200.0 << 100.0;
    QTest::newRow("small forward step") << four << QList<double>{50.0} << 120.0 << 100.0;
    QTest::newRow("far forward jump") << four << QList<double>{50.0} << 320.0 << 300.0;
    // 300 is not the key right after the cursor's entry at 0, so the tie rule does not apply and
    // the entry at 300 itself is found.
    QTest::newRow("far forward jump onto a key") << four << QList<double>{50.0} << 300.0 << 300.0;
    QTest::newRow("backward search, exact key") << four << QList<double>{320.0} << 200.0 << 200.0;
    QTest::newRow("backward search, between") << four << QList<double>{320.0} << 199.0 << 100.0;
    QTest::newRow("last entry stays") << four << QList<double>{320.0} << 1e9 << 300.0;
    // The only entry answers for every distance, even for 10, which lies before it.
    QTest::newRow("single entry") << QList<double>{50.0} << QList<double>{} << 10.0 << 50.0;
}

void RouteValueTypesTest::lookupFindsEntryAtOrBefore()
{
    QFETCH(QList<double>, keys);
    QFETCH(QList<double>, earlierLookups);
    QFETCH(double, x);
    QFETCH(double, found);

    std::vector<Keyed> entries;
    for (double key : keys)
        entries.push_back({key});
    const DistanceIndexedList<Keyed> list(std::move(entries));
    // The results are dropped; these calls matter only for the cursor they leave behind, which
    // moves although the list is const.
    for (double earlier : earlierLookups)
        list.entryAt(earlier);
    const auto it = list.entryAt(x);
    // Has to come before the dereference below, since end() refers to no entry.
    QVERIFY(it != list.end());
    QCOMPARE(it->distance, found);
}

void RouteValueTypesTest::lookupOnEmptyListIsEnd()
{
    // A lookup in an empty list has no entry to fall back on, so a caller must compare with end()
    // before using the result.
    const DistanceIndexedList<Keyed> empty;
    QVERIFY(empty.isEmpty());
    QVERIFY(empty.entryAt(10.0) == empty.end());
}

void RouteValueTypesTest::copiesStartWithTheirOwnCursor()
{
    const auto list = listOf({0, 100, 200});
    list.entryAt(250.0);  // cursor at 200
    // Copied after the cursor has moved, so a cursor taken over by the copy would show: the tie at
    // 100 would then give 100.
    const DistanceIndexedList<Keyed> copy = list;
    // The copy's cursor is at the first entry, so the tie at 100 resolves to 0 there, while
    // the original's search from 200 finds the entry at 100.
    QCOMPARE(copy.entryAt(100.0)->distance, 0.0);
    // Also shows that the lookup in the copy did not move the original's cursor.
    QCOMPARE(list.entryAt(100.0)->distance, 100.0);
}

void RouteValueTypesTest::lookupsFromManyThreadsStayInBounds()
{
    // Keys run from 0 to 49990 in steps of 10, so the right answer can be computed from the
    // distance without a second search.
    std::vector<Keyed> entries;
    for (int i = 0; i < 5000; ++i)
        entries.push_back({i * 10.0});
    const DistanceIndexedList<Keyed> list(std::move(entries));

    // Each thread walks its own way (forward rides, backward jumps, random spots); every
    // answer must be the entry at or before its distance whatever the others did to the
    // cursor, allowing only the documented tie at an exact key.
    std::atomic<int> wrong{0};
    std::vector<std::thread> threads;
    // Six threads over three patterns, so each pattern runs on two threads at once.
    for (int t = 0; t < 6; ++t) {
        threads.emplace_back([&list, &wrong, t] {
            // A fixed seed per thread makes the random spots repeatable, and unsigned arithmetic
            // wraps on overflow by definition.
            std::uint32_t seed = 12345u + static_cast<std::uint32_t>(t);
            for (int i = 0; i < 100000; ++i) {
                double x;
                if (t % 3 == 0) {
                    // Climbs in steps of about 1 to just under 50149, past the last key, then
                    // jumps back to 0 when i reaches 50000.
                    x = (i % 50000) * 1.003;
                } else if (t % 3 == 1) {
                    // Walks down from 50000 to about 151 and then jumps up again.
                    x = 50000.0 - (i % 50000) * 0.997;
                } else {
                    seed = seed * 1664525u + 1013904223u;
                    // Gives distances from -100 to 51899.99, so both ends of the list are overrun.
                    x = static_cast<double>(seed % 5200000) / 100.0 - 100.0;
                }
                const auto it = list.entryAt(x);
                // An iterator outside the list must not be dereferenced, so it is counted and the
                // rest of the step skipped.
                if (it < list.begin() || it >= list.end()) {
                    ++wrong;
                    continue;
                }
                // Rounds down to a multiple of 10 and clamps to the keys: 127.3 gives 120, -40
                // gives 0 and 51000 gives 49990.
                const double expected = std::clamp(std::floor(x / 10.0) * 10.0, 0.0, 49990.0);
                // At x = 130 the entry at 120 is accepted as well, because the thread's cursor may
                // stand there. The sum is exact, as these keys are whole numbers.
                const bool exactTie = it->distance + 10.0 == x;
                if (it->distance != expected && !exactTie)
                    ++wrong;
            }
        });
    }
    for (auto& thread : threads)
        thread.join();
    // Checked after the joins on the test's own thread; a QCOMPARE inside a worker would only
    // return from its lambda.
    QCOMPARE(wrong.load(), 0);
}

void RouteValueTypesTest::otherThreadsLookUpWithCursorsOfTheirOwn()
{
    const auto list = listOf({0, 100, 200});
    // Starts a new thread for each call, so no cursor is left from an earlier one. A negative
    // first argument means no lookup before the one that counts.
    const auto onWorker = [&list](double earlier, double x) {
        double found = -1.0;
        std::thread worker([&] {
            if (earlier >= 0.0)
                list.entryAt(earlier);
            found = list.entryAt(x)->distance;
        });
        // The join makes the plain variable found readable here and keeps the captured references
        // alive until the worker has ended.
        worker.join();
        return found;
    };

    list.entryAt(250.0); // this thread's cursor at 200
    // A new thread starts from the first entry whatever this thread did: the tie at 100 is 0.
    QCOMPARE(onWorker(-1.0, 100.0), 0.0);
    // Its lookups, here at 40 (which would put a shared cursor on 0), leave this thread's
    // cursor at 200, from where the search finds 100.
    QCOMPARE(onWorker(40.0, 100.0), 0.0);
    // Both workers have run by now; had they moved this thread's cursor to 0, the answer would be
    // 0.
    QCOMPARE(list.entryAt(100.0)->distance, 100.0);

    // A worker keeps its own cursor from one lookup to the next, whatever this thread does.
    std::atomic<int> step{0};
    double tie = -1.0;
    // The two threads take turns through step: 1 says the worker has placed its cursor, 2 says
    // this thread has since moved its own. Without this order the test could pass by luck.
    std::thread worker([&] {
        list.entryAt(150.0); // the worker's cursor at 100
        step = 1;
        while (step.load() != 2)
            std::this_thread::yield();
        // 200 is the key right after the worker's entry at 100, so the tie stays there. A cursor
        // shared with the other thread would stand on 0, and the search would give 200.
        tie = list.entryAt(200.0)->distance;
    });
    // No check may stand between starting the worker and joining it: a failed one returns, and
    // destroying a joinable std::thread ends the program.
    while (step.load() != 1)
        std::this_thread::yield();
    list.entryAt(40.0); // this thread's cursor at 0
    step = 2;
    worker.join();
    QCOMPARE(tie, 100.0);
    // This thread's cursor is still on 0 from the lookup at 40, so the tie at 100 resolves to 0.
    QCOMPARE(list.entryAt(100.0)->distance, 0.0);
}

void RouteValueTypesTest::profileAltitudeAndSlope_data()
{
    QTest::addColumn<double>("distance");
    QTest::addColumn<double>("altitude");
    QTest::addColumn<double>("slope");
    QTest::newRow("first entry") << 0.0 << 100.0 << 5.0;
    // The slope is in percent: 100 + 500 * 5 / 100 = 125.
    QTest::newRow("along the climb") << 500.0 << 125.0 << 5.0;
    QTest::newRow("just before the turn") << 999.0 << 149.95 << 5.0;
    // The last slope runs on past the end: 150 - 100 * 2 / 100 = 148.
    QTest::newRow("beyond the end") << 1100.0 << 148.0 << -2.0;
    // The first slope is extended backwards in the same way: 100 - 100 * 5 / 100 = 95.
    QTest::newRow("before the start") << -100.0 << 95.0 << 5.0;
}

void RouteValueTypesTest::profileAltitudeAndSlope()
{
    QFETCH(double, distance);
    QFETCH(double, altitude);
    QFETCH(double, slope);
    const Profile profile = climbThenDescent();
    QCOMPARE(profile.altitudeAt(distance), altitude);
    QCOMPARE(profile.slopeAt(distance), slope);
    QCOMPARE(profile.totalDistance(), 1000.0);
}

void RouteValueTypesTest::profileAltitudeRange_data()
{
    QTest::addColumn<std::vector<ProfileEntry>>("entries");
    QTest::addColumn<double>("a");
    QTest::addColumn<double>("b");
    QTest::addColumn<double>("minimum");
    QTest::addColumn<double>("maximum");

    const std::vector<ProfileEntry> climb = {ProfileEntry(0.0, 5.0, 100.0), ProfileEntry(1000.0, -2.0, 150.0)};
    const std::vector<ProfileEntry> descent = {ProfileEntry(0.0, -5.0, 100.0), ProfileEntry(1000.0, 0.0, 50.0)};
    // Rises 10 m over 100 m, falls back over the next 100 m and ends flat, so its highest point is
    // an inner entry.
    const std::vector<ProfileEntry> hill = {ProfileEntry(0.0, 10.0, 100.0), ProfileEntry(100.0, -10.0, 110.0),
                                            ProfileEntry(200.0, 0.0, 100.0), ProfileEntry(300.0, 0.0, 100.0)};

    QTest::newRow("within one entry") << climb << 100.0 << 200.0 << 105.0 << 110.0;
    // On a descent the minimum belongs to b: 95 at 100 m, 90 at 200 m.
    QTest::newRow("descending") << descent << 100.0 << 200.0 << 90.0 << 95.0;
    // Here the bounds are clamped to the route, unlike altitudeAt(), which would follow the last
    // slope down to 130 and 110.
    QTest::newRow("past the end") << climb << 2000.0 << 3000.0 << 150.0 << 150.0;
    QTest::newRow("before the start") << climb << -300.0 << -100.0 << 100.0 << 100.0;
    // The ends lie at 105 and 100, so the 110 appears only if the entries between them are looked
    // at too.
    QTest::newRow("summit between a and b") << hill << 50.0 << 250.0 << 100.0 << 110.0;
    QTest::newRow("clamped to the route") << hill << -50.0 << 5000.0 << 100.0 << 110.0;
    QTest::newRow("whole climb profile") << climb << 0.0 << 1000.0 << 100.0 << 150.0;
}

void RouteValueTypesTest::profileAltitudeRange()
{
    QFETCH(std::vector<ProfileEntry>, entries);
    QFETCH(double, a);
    QFETCH(double, b);
    QFETCH(double, minimum);
    QFETCH(double, maximum);
    const Profile profile(1, entries);
    const Range range = profile.altitudeRange(a, b);
    QCOMPARE(range.minimum(), minimum);
    QCOMPARE(range.maximum(), maximum);
    // Without bounds, the whole route.
    if (a <= 0.0 && b >= profile.totalDistance())
        QCOMPARE(profile.altitudeRange(), range);
}

void RouteValueTypesTest::elevationGainCountsOnlyRises()
{
    // All slopes are 0 although the altitudes change, so a gain can come only from the altitudes:
    // 20 up, 10 down and 20 up make 40.
    const Profile profile(1, {ProfileEntry(0.0, 0.0, 100.0), ProfileEntry(100.0, 0.0, 120.0),
                              ProfileEntry(200.0, 0.0, 110.0), ProfileEntry(300.0, 0.0, 130.0)});
    QCOMPARE(profile.totalElevationGain(), 40.0);
    // Only entry altitudes count: from the entry at 150 (the one at 100) to the one at 300.
    QCOMPARE(profile.elevationGainBetween(150.0, 300.0), 20.0);
    // Both distances belong to the entry at 0, so there is no step between entries to count.
    QCOMPARE(profile.elevationGainBetween(50.0, 99.0), 0.0);
    // Beyond either end the lookups stop at the first and the last entry.
    QCOMPARE(profile.elevationGainBetween(-500.0, 1e6), 40.0);
    // Both ends resolve to the last entry, which leaves nothing to climb.
    QCOMPARE(profile.elevationGainBetween(400.0, 900.0), 0.0);
    QCOMPARE(Profile().totalElevationGain(), 0.0);

    // A course that starts or ends exactly on a profile point climbs the same wherever
    // the shared lookup cursor stands: the cursor sits on the first entry here, so the
    // start of 1000 m ties with the next key.
    const Profile hill(1, {ProfileEntry(0.0, 5.0, 100.0), ProfileEntry(1000.0, 0.0, 150.0),
                           ProfileEntry(5000.0, 0.0, 150.0)});
    // If the tie gave the start to the entry at 0, the 50 m climbed before the course would be
    // counted.
    QCOMPARE(hill.elevationGainBetween(1000.0, 5000.0), 0.0);
    // The same tie at the end of a course would lose the whole climb and give 0.
    QCOMPARE(hill.elevationGainBetween(0.0, 1000.0), 50.0);
    // Moves the cursor to the entry at 1000, after which both answers must be the same as before.
    hill.altitudeAt(4000.0);
    QCOMPARE(hill.elevationGainBetween(0.0, 1000.0), 50.0);
    QCOMPARE(hill.elevationGainBetween(1000.0, 5000.0), 0.0);
}

void RouteValueTypesTest::emptyProfileIsFlatAtZero()
{
    const Profile profile;
    QCOMPARE(profile.kind(), 1);
    QCOMPARE(profile.totalDistance(), 0.0);
    // There is no entry to read, so altitude, slope and both forms of the range have to fall back
    // on zero.
    QCOMPARE(profile.altitudeAt(10.0), 0.0);
    QCOMPARE(profile.slopeAt(10.0), 0.0);
    QCOMPARE(profile.altitudeRange(0.0, 10.0), Range(0.0, 0.0));
    QCOMPARE(profile.altitudeRange(), Range(0.0, 0.0));
}

void RouteValueTypesTest::interpolatedBearingTurnsTheShortWay_data()
{
    QTest::addColumn<double>("x");
    QTest::addColumn<double>("bearing");
    QTest::newRow("start") << 0.0 << 350.0;
    // From 350 to 10 the short way is 20 degrees through north: 350 + 0.25 * 20 = 355.
    QTest::newRow("quarter") << 25.0 << 355.0;
    // Exactly 360 stays as it is and does not become 0, so code using a bearing must accept both
    // ends of the circle.
    QTest::newRow("half does not wrap") << 50.0 << 360.0;
    // 350 + 0.75 * 20 = 365, which wraps to 5.
    QTest::newRow("three quarters wraps") << 75.0 << 5.0;
    // Extrapolating would give 348; before a the bearing is held instead.
    QTest::newRow("before a keeps the first bearing") << -10.0 << 350.0;
}

void RouteValueTypesTest::interpolatedBearingTurnsTheShortWay()
{
    QFETCH(double, x);
    QFETCH(double, bearing);
    // Both coordinates have an altitude, so the missing one in the result is a property of the
    // interpolation, not of the input.
    const GeoPosition a(0.0, 350.0, QGeoCoordinate(47.0, 8.0, 400.0));
    const GeoPosition b(100.0, 10.0, QGeoCoordinate(47.001, 8.0, 410.0));
    const GeoPosition p = GeoPosition::interpolate(a, b, x, a.bearing(), b.bearing());
    QCOMPARE(p.bearing(), bearing);
    QCOMPARE(p.distance(), x);
    // Unlike the bearing, the coordinate does run on before a: at x = -10 the latitude is 46.9999.
    QCOMPARE(p.latitude(), 47.0 + 0.001 * x / 100.0);
    // Interpolated positions carry no altitude; the simulation adds the profile's.
    QVERIFY(qIsNaN(p.altitude()));
}

void RouteValueTypesTest::interpolationWithoutBearingUsesAzimuth()
{
    const GeoPosition a(0.0, GeoPosition::noBearing, QGeoCoordinate(47.0, 8.0));
    const GeoPosition b(100.0, GeoPosition::noBearing, QGeoCoordinate(47.0, 8.001));
    const GeoPosition p = GeoPosition::interpolate(a, b, 50.0, GeoPosition::noBearing, GeoPosition::noBearing);
    // Without bearings the direction comes from the line between the two points, here roughly
    // east.
    QCOMPARE(p.bearing(), a.coordinate().azimuthTo(b.coordinate()));
    QCOMPARE(p.longitude(), 8.0005);
}

void RouteValueTypesTest::interpolationBetweenEqualCoordinatesKeepsFirst()
{
    const GeoPosition a(10.0, 90.0, QGeoCoordinate(47.0, 8.0));
    const GeoPosition b(20.0, 180.0, QGeoCoordinate(47.0, 8.0));
    const GeoPosition p = GeoPosition::interpolate(a, b, 15.0, 90.0, 180.0);
    // With no way between the points the first one is returned whole: distance 10 rather than 15,
    // bearing 90 rather than 135.
    QCOMPARE(p.distance(), 10.0);
    QCOMPARE(p.bearing(), 90.0);
}

void RouteValueTypesTest::geoPositionEquality()
{
    const GeoPosition a(100.0, 45.0, QGeoCoordinate(47.0, 8.0));
    // Distances are equal within a relative tolerance: a deviation of 1e-13 passes, and 1e-11 on
    // the next line does not.
    QVERIFY(a == GeoPosition(100.0 * (1 + 1e-13), 45.0, QGeoCoordinate(47.0, 8.0)));
    QVERIFY(a != GeoPosition(100.0 * (1 + 1e-11), 45.0, QGeoCoordinate(47.0, 8.0)));
    QVERIFY(a != GeoPosition(100.0, 45.0, QGeoCoordinate(47.0, 8.1)));
    QVERIFY(GeoPosition() == GeoPosition());
    QVERIFY(GeoPosition() != GeoPosition(1e-300, 0.0, QGeoCoordinate()));
    QCOMPARE(a.withAltitude(512.0).altitude(), 512.0);
    QCOMPARE(a.withAltitude(512.0).latitude(), 47.0);
    // Set in place on a position about to go, but never in a coordinate another one shares.
    GeoPosition shared = a;
    // On a moved-from position the altitude may be written in place, but QGeoCoordinate shares its
    // data between copies. The write must detach first, or a would change too, which the last
    // check rules out.
    const GeoPosition raised = std::move(shared).withAltitude(640.0);
    QCOMPARE(raised.altitude(), 640.0);
    QCOMPARE(raised.latitude(), 47.0);
    QCOMPARE(raised.distance(), 100.0);
    QCOMPARE(raised.bearing(), 45.0);
    QVERIFY(std::isnan(a.altitude()));
}

// The program's name of a whole route reads in the rider's language; the names that come with
// a route or from a rider stay as they came.
void RouteValueTypesTest::courseShownNames_data()
{
    QTest::addColumn<Course>("course");
    QTest::addColumn<QString>("shown");
    QTest::newRow("the whole route") << Course::named(QString::fromLatin1(Course::wholeRouteName), 5000.0)
                                     << "<Complete Distance>";
    // Being a whole route is not enough; only the program's own name for it is translated.
    QTest::newRow("a whole route named by its file") << Course::named("Stage 4", 5000.0) << "Stage 4";
    // The text alone is not enough either: a custom course with the same words keeps them as
    // entered.
    QTest::newRow("a custom course of that name") << Course::webCustom(QString::fromLatin1(Course::wholeRouteName), 0.0, 10.0)
                                                  << "Complete Distance";
    QTest::newRow("a rider's course") << Course::localCustom("Second quarter", 500.0, 1000.0) << "Second quarter";
}

void RouteValueTypesTest::courseShownNames()
{
    QFETCH(Course, course);
    QFETCH(QString, shown);
    // Must exist before shownName() is called. It marks translated text with angle brackets, so a
    // name without them was left alone.
    const velorin::test::MarkingTranslator translation({"Course"});
    QCOMPARE(course.shownName(), shown);
}

void RouteValueTypesTest::courseFactories()
{
    const Course whole = Course::named("Whole", 5000.0);
    QCOMPARE(whole.type(), 1);
    QCOMPARE(whole.startDistance(), 0.0);
    QCOMPARE(whole.id(), -1);
    QVERIFY(whole.isPrivate());

    QCOMPARE(Course::part(10.0, 20.0).type(), 2);
    QVERIFY(Course::part(10.0, 20.0).name().isEmpty());
    QVERIFY(Course::localCustom("a", 1.0, 2.0).isLocalCustom());
    QVERIFY(Course::localCustom("a", 1.0, 2.0).isCustom());
    QVERIFY(Course::webCustom("a", 1.0, 2.0).isWebCustom());
    QCOMPARE(Course::webCustom("a", 1.0, 2.0).id(), -1);

    // The overload with an id and a private flag keeps both, while courses made without an id
    // carry -1.
    const Course fromService = Course::webCustom(77, "b", 1.0, 2.0, false);
    QCOMPARE(fromService.id(), 77);
    QVERIFY(!fromService.isPrivate());

    const Course resume = Course::resumeUnfinishedRide(1234.0, 5000.0);
    QVERIFY(resume.isResume());
    // The resume course is the one that is not private without being told so; the whole route
    // above is private.
    QVERIFY(!resume.isPrivate());
    QCOMPARE(resume.name(), QStringLiteral("Resume unfinished ride"));
    QCOMPARE(Course::ofType("c", 5, 1.0, 2.0).type(), 5);
    QCOMPARE(Course().type(), 0);
}

void RouteValueTypesTest::courseOrder_data()
{
    QTest::addColumn<Course>("earlier");
    QTest::addColumn<Course>("later");
    // The type outranks the start: the part at 900 comes before the custom course at 0.
    QTest::newRow("type first") << Course::part("a", 900.0, 1000.0) << Course::localCustom("a", 0.0, 10.0);
    QTest::newRow("then start") << Course::part("z", 100.0, 200.0) << Course::part("a", 200.0, 300.0);
    // The first start is slightly larger, but the two count as equal, so the names decide.
    QTest::newRow("fuzzily equal starts order by name")
        << Course::part("a", 100.0 * (1 + 1e-13), 1.0) << Course::part("b", 100.0, 2.0);
    // Upper-case letters come before lower-case ones by code, so B precedes a; ignoring case would
    // reverse them.
    QTest::newRow("names compare case-sensitively") << Course::part("B", 0.0, 1.0) << Course::part("a", 0.0, 1.0);
    QTest::newRow("NaN start after every number") << Course::part("b", 1e9, 1.0) << Course::part("a", qQNaN(), 2.0);
    QTest::newRow("NaN start after infinity") << Course::part("b", qInf(), 1.0) << Course::part("a", qQNaN(), 2.0);
    QTest::newRow("NaN starts order by name") << Course::part("a", qQNaN(), 1.0) << Course::part("b", qQNaN(), 2.0);
    QTest::newRow("type before NaN start") << Course::part("a", qQNaN(), 1.0) << Course::localCustom("a", 0.0, 2.0);
}

void RouteValueTypesTest::courseOrder()
{
    QFETCH(Course, earlier);
    QFETCH(Course, later);
    QVERIFY(earlier < later);
    // Both directions are checked, since an order that calls each of two courses smaller than the
    // other would break sorting.
    QVERIFY(!(later < earlier));
}

// std::sort needs a strict weak order. With a plain < on the starts, NaN would be equivalent to
// both 100 and 200 although 100 < 200, which breaks that rule. The loops try every triple of the
// 14 courses.
void RouteValueTypesTest::courseOrderIsStrictWeakWithNaNStarts()
{
    std::vector<Course> courses;
    for (const double start : {qQNaN(), -1.0, 0.0, 100.0, 200.0, qInf()}) {
        for (const char* name : {"a", "b"})
            courses.push_back(Course::part(QString::fromLatin1(name), start, 1000.0));
    }
    courses.push_back(Course::localCustom("a", qQNaN(), 1000.0));
    courses.push_back(Course::localCustom("a", 50.0, 1000.0));

    const auto equivalent = [](const Course& x, const Course& y) { return !(x < y) && !(y < x); };
    for (const Course& x : courses) {
        QVERIFY(!(x < x));
        for (const Course& y : courses) {
            if (x < y)
                QVERIFY(!(y < x));
            for (const Course& z : courses) {
                if (x < y && y < z)
                    QVERIFY(x < z);
                // Equivalence has to carry over as well; this is the condition an unordered NaN
                // violates.
                if (equivalent(x, y) && equivalent(y, z))
                    QVERIFY(equivalent(x, z));
            }
        }
    }

    // Reversing first gives the sort real work to do.
    std::reverse(courses.begin(), courses.end());
    std::sort(courses.begin(), courses.end());
    QVERIFY(std::is_sorted(courses.begin(), courses.end()));
    QCOMPARE(courses.front().startDistance(), -1.0);
    // Twelve parts come before the custom courses: ten with ordered starts, then the NaN starts a
    // at index 10 and b at 11.
    QVERIFY(std::isnan(courses[11].startDistance()));
    QCOMPARE(courses[11].name(), QStringLiteral("b"));
    QCOMPARE(courses.back().type(), int(Course::LocalCustom));
    // Within the custom type the NaN start again comes after the number, here 50.
    QVERIFY(std::isnan(courses.back().startDistance()));
}

void RouteValueTypesTest::courseEqualityIgnoresPrivateFlag()
{
    QCOMPARE(Course::webCustom(5, "x", 10.0, 20.0, true), Course::webCustom(5, "x", 10.0, 20.0, false));
    QCOMPARE(Course::part("x", 10.0, 20.0), Course::part("x", 10.0 * (1 + 1e-13), 20.0));
    QVERIFY(Course::part("x", 10.0, 20.0) != Course::part("x", 10.0, 20.1));
    QVERIFY(Course::part("x", 10.0, 20.0) != Course::part("X", 10.0, 20.0));
    // The id does count, so courses alike in everything else remain different.
    QVERIFY(Course::webCustom(5, "x", 10.0, 20.0, true) != Course::webCustom(6, "x", 10.0, 20.0, true));
}

void RouteValueTypesTest::courseEqualsItself_data()
{
    QTest::addColumn<Course>("course");
    QTest::newRow("plain") << Course::part("a", 10.0, 20.0);
    QTest::newRow("default") << Course();
    // NaN is unequal to itself in floating-point arithmetic, so a plain comparison would make this
    // course differ from its own copy.
    QTest::newRow("NaN start") << Course::part("a", qQNaN(), 20.0);
    QTest::newRow("NaN end") << Course::localCustom("a", 10.0, qQNaN());
    // Infinity minus infinity is NaN, so a comparison built only on the difference would fail
    // here.
    QTest::newRow("infinite end") << Course::part("a", 0.0, qInf());
    QTest::newRow("negative infinite start") << Course::part("a", -qInf(), 5.0);
}

void RouteValueTypesTest::courseEqualsItself()
{
    QFETCH(Course, course);
    const Course copy = course;
    QVERIFY(course == copy);
    QVERIFY(!(course != copy));
    // Only an unknown distance equals an unknown one.
    QVERIFY(course != Course(course.id(), course.name(), course.type(), 1.5, course.endDistance(), true));
    // No row starts at 1.5 or ends at 2.5, so both inequalities hold for every row, NaN and
    // infinity included.
    QVERIFY(course != Course(course.id(), course.name(), course.type(), course.startDistance(), 2.5, true));
}

void RouteValueTypesTest::courseJsonIsAlwaysPrivate()
{
    const QJsonObject json = Course::webCustom(3, "Col", 100.5, 2000.0, false).toJson();
    QCOMPARE(json.value("courseName").toString(), QStringLiteral("Col"));
    QCOMPARE(json.value("startDistance").toDouble(), 100.5);
    QCOMPARE(json.value("endDistance").toDouble(), 2000.0);
    // The flag is written as a number, and as 1 although the course was created as not private.
    QCOMPARE(json.value("privateCourse").toInt(), 1);
    // Four keys are the three above and the flag, so the id 3 is not written.
    QCOMPARE(json.size(), 4);
}

void RouteValueTypesTest::poiTypeFromString_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("type");
    QTest::addColumn<bool>("warns");
    QTest::newRow("climb") << "climb" << 0 << false;
    QTest::newRow("bottom") << "climb_bot" << 1 << false;
    QTest::newRow("top") << "climb_top" << 2 << false;
    QTest::newRow("geographical") << "geographical" << 3 << false;
    // Unknown text maps to 4 and logs a warning; the match is case-sensitive.
    QTest::newRow("case matters") << "Climb" << 4 << true;
    QTest::newRow("empty") << "" << 4 << true;
}

void RouteValueTypesTest::poiTypeFromString()
{
    QFETCH(QString, text);
    QFETCH(int, type);
    QFETCH(bool, warns);
    // Has to be set before the call that warns. It also makes the row fail if the expected warning
    // never comes.
    if (warns)
        QTest::ignoreMessage(QtWarningMsg, qPrintable(QStringLiteral("Unknown POI type %1").arg(text)));
    QCOMPARE(PointOfInterest::typeFromString(text), type);
    // The constructor taking text must arrive at the same type as the static function.
    const PointOfInterest poi(text, 10.0, "t", "x", 5);
    QCOMPARE(poi.type(), type);
}

void RouteValueTypesTest::poiToolTip_data()
{
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("html");
    // Without a title the text takes its place in bold and is not repeated below.
    QTest::newRow("no title") << "" << "Hairpin" << "<center><b>Hairpin</b></center>";
    QTest::newRow("title, no text") << "Col" << "" << "<center><b>Col</b></center>";
    QTest::newRow("title and text") << "Col" << "2000 m" << "<center><b>Col</b></center>2000 m";
    QTest::newRow("markup from a route file is escaped")
        << "<img src=x>" << "a & b <script>"
        << "<center><b>&lt;img src=x&gt;</b></center>a &amp; b &lt;script&gt;";
    // Filling a template with chained arg() calls would replace the %2 of the title with the text,
    // so both must come through unchanged.
    QTest::newRow("placeholders in texts stay") << "%2" << "%1" << "<center><b>%2</b></center>%1";
}

void RouteValueTypesTest::poiToolTip()
{
    QFETCH(QString, title);
    QFETCH(QString, text);
    QFETCH(QString, html);
    QCOMPARE(PointOfInterest(PointOfInterest::Geographical, 10.0, title, text, 8).toolTipHtml(), html);
}

void RouteValueTypesTest::poiEqualityIgnoresDisplayTime()
{
    const PointOfInterest a(PointOfInterest::Climb, 100.0, "t", "x", 5);
    QCOMPARE(a, PointOfInterest(PointOfInterest::Climb, 100.0, "t", "x", 50));
    QVERIFY(a != a.withText("y"));
    QVERIFY(a != PointOfInterest(PointOfInterest::ClimbTop, 100.0, "t", "x", 5));
    QVERIFY(PointOfInterest().isEmpty());
    // A default point has the same type as one made from unknown text.
    QCOMPARE(PointOfInterest().type(), 4);
    QVERIFY(!a.isEmpty());
    // Needs a check of its own, because equality ignores this value and would not notice its loss.
    QCOMPARE(a.withText("y").extra(), 5);
}

QTEST_GUILESS_MAIN(RouteValueTypesTest)
#include "tst_routevaluetypes.moc"
