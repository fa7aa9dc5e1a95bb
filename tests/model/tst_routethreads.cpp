#include "model/reallifevideo.h"

#include <QTest>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <thread>
#include <vector>

using velorin::model::Course;

namespace {

constexpr int pointCount = 2000;
constexpr double spacing = 10.0; // metres between profile, mapping and track points

// Slopes that change at every point, with altitudes that join up, so a lookup that lands on
// the wrong entry shows in the slope and an altitude can be checked anywhere.
double slopeOf(int i) { return double(i % 7) - 3.0; }

std::vector<double> altitudes()
{
    std::vector<double> a{500.0};
    for (int i = 0; i + 1 < pointCount; ++i)
        a.push_back(a.back() + slopeOf(i) * 0.01 * spacing);
    return a;
}

RealLifeVideo longRoute()
{
    const std::vector<double> altitude = altitudes();
    std::vector<ProfileEntry> profile;
    std::vector<DistanceMappingEntry> mapping;
    std::vector<GeoPosition> track;
    for (int i = 0; i < pointCount; ++i) {
        profile.emplace_back(i * spacing, slopeOf(i), altitude[std::size_t(i)]);
        mapping.emplace_back(i * spacing, std::uint32_t(i * 30), spacing / 30.0);
        track.emplace_back(i * spacing, 0.0, QGeoCoordinate(46.0 + i * 1e-4, 7.0));
    }
    return RealLifeVideo(RideInformation("hammer.rlv", "Hammer", "Shared on every thread", RideTypeTacx),
                         {VideoInformation::fromVideoFile(1, 1920, "h264", 30.0, pointCount * 30, 1, 100)},
                         {Course::named("Whole", (pointCount - 1) * spacing)}, std::move(mapping),
                         Profile(1, std::move(profile)), {}, std::move(track), {});
}

Course customCourse(int n) { return Course::localCustom(QStringLiteral("c%1").arg(n), n * 1.0, 5000.0); }

// What a reader checks of one course list it took: sorted, the whole route first, the custom
// courses c0, c1, ... without a gap, at most one resume course, at the end. A list the GUI
// thread was halfway through changing fails one of these or reads freed memory.
QString courseListFault(const std::vector<Course>& courses)
{
    if (!std::is_sorted(courses.begin(), courses.end()))
        return QStringLiteral("not sorted");
    if (courses.empty() || courses.front().type() != Course::WholeRoute)
        return QStringLiteral("whole route missing");
    std::size_t i = 1;
    int custom = 0;
    for (; i < courses.size() && courses[i].isLocalCustom(); ++i, ++custom) {
        if (courses[i] != customCourse(custom))
            return QStringLiteral("custom course %1 is %2").arg(custom).arg(courses[i].name());
    }
    if (i < courses.size() && courses[i].isResume())
        ++i;
    if (i != courses.size())
        return QStringLiteral("unexpected course %1").arg(courses[i].name());
    return {};
}

struct ReaderReport {
    std::atomic<long> rounds{0};
    std::atomic<bool> stopped{false};
    QString fault; // read after the reader has been joined
};

// A ride's reader: walks the route forward in small steps, as the race thread does, and reads
// the courses and flags as a view model would.
void readUntilDone(RealLifeVideo route, const std::atomic<bool>& done, ReaderReport& report, double step)
{
    const std::vector<double> altitude = altitudes();
    const double end = (pointCount - 1) * spacing;
    double x = 0.0;
    bool last = false;
    while (report.fault.isEmpty() && !last) {
        // Read once more after the GUI thread has finished, to see its last change.
        last = done.load(std::memory_order_acquire);
        ++report.rounds;
        for (int n = 0; n < 50; ++n) {
            x += step;
            if (x > end)
                x = std::fmod(x, end);
            const int i = std::min(int(x / spacing), pointCount - 1);
            const bool onPoint = x == i * spacing;
            if (!onPoint && route.slopeAt(x) != slopeOf(i)) {
                report.fault = QStringLiteral("slope at %1 is %2").arg(x).arg(route.slopeAt(x));
                break;
            }
            const double expectedAltitude = altitude[std::size_t(i)] + slopeOf(i) * 0.01 * (x - i * spacing);
            if (std::abs(route.altitudeAt(x) - expectedAltitude) > 1e-6) {
                report.fault = QStringLiteral("altitude at %1 is %2").arg(x).arg(route.altitudeAt(x));
                break;
            }
            if (!onPoint && route.mappingEntryAt(x).distance != i * spacing) {
                report.fault = QStringLiteral("mapping at %1 is %2").arg(x).arg(route.mappingEntryAt(x).distance);
                break;
            }
            if (std::abs(route.geoPositionAt(x).latitude() - (46.0 + x / spacing * 1e-4)) > 1e-9) {
                report.fault = QStringLiteral("position at %1").arg(x);
                break;
            }
        }
        // The tie at an exact point stays with the entry this thread's last lookup found,
        // whatever the GUI thread looks up meanwhile.
        const int k = int(x / spacing) % (pointCount - 2);
        route.mappingEntryAt(k * spacing + 5.0);
        if (route.mappingEntryAt((k + 1) * spacing).distance != k * spacing) {
            report.fault = QStringLiteral("tie at %1 moved").arg((k + 1) * spacing);
            break;
        }

        const std::vector<Course> courses = route.courses();
        const QString fault = courseListFault(courses);
        if (!fault.isEmpty()) {
            report.fault = fault;
            break;
        }
        if (!courses.empty() && !route.hasCourse(courses.front())) {
            report.fault = QStringLiteral("course from the list not found");
            break;
        }
        const RealLifeVideo copy = route;
        const RideInformation information = copy.information();
        if (information.name != QLatin1String("Hammer") || !copy.isValid() || copy != route) {
            report.fault = QStringLiteral("information changed");
            break;
        }
        // Flags read on this thread while the GUI thread sets them; ThreadSanitizer watches.
        copy.isFavorite();
        copy.alreadyCompleted();
        copy.scheduled();
    }
    if (report.fault.isEmpty() && !(route.isFavorite() && route.scheduled() && route.courses().size() == 2))
        report.fault = QStringLiteral("the last change did not reach this thread");
    report.stopped = true;
}

// Each reader has read the route many times while it changed, or one has stopped early.
bool readEnough(const ReaderReport& a, const ReaderReport& b)
{
    constexpr long enough = 3000;
    return a.stopped || b.stopped || (a.rounds >= enough && b.rounds >= enough);
}

} // namespace

class RouteThreadsTest : public QObject {
    Q_OBJECT

private slots:
    void readersOnOtherThreadsWhileTheGuiThreadChangesTheRoute();
};

void RouteThreadsTest::readersOnOtherThreadsWhileTheGuiThreadChangesTheRoute()
{
    RealLifeVideo route = longRoute();
    std::atomic<bool> done{false};
    ReaderReport race;
    ReaderReport viewModel;
    // The race walks forward as a rider does; the other reader jumps about the route.
    std::thread raceThread(readUntilDone, route, std::cref(done), std::ref(race), 0.37);
    std::thread viewModelThread(readUntilDone, route, std::cref(done), std::ref(viewModel), 1234.5678);

    // The GUI thread adds and removes courses, moves the resume point and flips the flags,
    // many times over, and looks the route up itself in between.
    const double end = (pointCount - 1) * spacing;
    int lookupsOnOwnTie = 0;
    int round = 0;
    for (; round < 6 || !readEnough(race, viewModel); ++round) {
        constexpr int perRound = 120;
        for (int n = 0; n < perRound; ++n) {
            route.addCourse(customCourse(n));
            route.setFavorite(n % 2 == 0);
            route.setScheduled(n % 3 == 0);
            route.setAlreadyCompleted(n % 5 == 0);
            if (n % 10 == 0)
                route.setResumeCourse(Course::resumeUnfinishedRide(n * 10.0, end));
            const int k = (n * 97 + round * 13) % (pointCount - 2);
            route.altitudeAt(k * spacing + 5.0);
            route.mappingEntryAt(k * spacing + 5.0);
            if (route.mappingEntryAt((k + 1) * spacing).distance == k * spacing)
                ++lookupsOnOwnTie;
        }
        for (int n = perRound - 1; n >= 0; --n) {
            route.removeCourse(customCourse(n));
            route.setFavorite(n % 2 == 1);
            if (n == perRound / 2)
                route.removeCourse(route.courses().back());
        }
    }
    route.setResumeCourse(Course::resumeUnfinishedRide(100.0, end));
    route.removeCourse(Course::resumeUnfinishedRide(100.0, end));
    route.setFavorite(true);
    route.setScheduled(true);
    route.addCourse(customCourse(0));
    done.store(true, std::memory_order_release);
    raceThread.join();
    viewModelThread.join();

    QVERIFY2(race.fault.isEmpty(), qPrintable(race.fault));
    QVERIFY2(viewModel.fault.isEmpty(), qPrintable(viewModel.fault));
    QVERIFY(race.rounds > 1);
    QVERIFY(viewModel.rounds > 1);
    qInfo("%d rounds of changes; %ld and %ld rounds read", round, race.rounds.load(), viewModel.rounds.load());
    // The GUI thread's own ties stay with its own cursor, too.
    QCOMPARE(lookupsOnOwnTie, round * 120);
    QCOMPARE(route.courses().size(), std::size_t(2));
}

QTEST_GUILESS_MAIN(RouteThreadsTest)
#include "tst_routethreads.moc"
